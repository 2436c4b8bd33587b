/*
 * Ties a list view to its own model and delegate, and turns a click or the Enter key into one
 * ClickItem signal with the row number. When the model is empty, paintEvent adds the line that
 * QuietLine fetches from EmptyText.
 */
#include "MainListView.h"

#include "MainListDelegate.h"

#include <QKeyEvent>
#include <QPainter>

TMainListView::TMainListView(QWidget *parent)
    : QListView(parent)
    , m_model(new TMainListModel(this))
    , m_delegate(new TMainListDelegate(this))
{
    // Setting a model or delegate does not hand over ownership; both go with the view because it
    // is their parent.
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setResizeMode(QListView::Adjust);
    connect(this, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit ClickItem(index.row());
    });
}

void TMainListView::keyPressEvent(QKeyEvent *event)
{
    const bool choose = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The current row can be hidden, and a row nobody sees must not be chosen.
    if (choose && currentIndex().isValid() && !isRowHidden(currentIndex().row())) {
        emit ClickItem(currentIndex().row());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

QString TMainListView::QuietLine() const
{
    // Calling a std::function without a target throws, so EmptyText is tested first.
    if (m_model->Count() > 0 || m_model->Updating() || !EmptyText)
        return {};
    return EmptyText();
}

void TMainListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    const QString line = QuietLine();
    if (line.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const QRect band = viewport()->rect().adjusted(8, 12, -8, 0);
    painter.drawText(QRect(band.topLeft(), QSize(band.width(), fontMetrics().height() * 2)),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, line);
}
