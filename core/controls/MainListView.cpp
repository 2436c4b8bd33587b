#include "MainListView.h"

#include "MainListDelegate.h"

#include <QKeyEvent>

TMainListView::TMainListView(QWidget *parent)
    : QListView(parent)
    , m_model(new TMainListModel(this))
    , m_delegate(new TMainListDelegate(this))
{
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
    if (choose && currentIndex().isValid() && !isRowHidden(currentIndex().row())) {
        emit ClickItem(currentIndex().row());
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}
