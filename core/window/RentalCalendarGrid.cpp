#include "RentalCalendarGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace {

// Days with a cell text stand out from the free ones.
const QColor BusyCell(0xFF, 0xE3, 0xC2);

QTableWidgetItem *Cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// A plate reads left to right in every language: in a right-to-left row
// "06 QV 303" would otherwise show as "QV 303 06".
QString LeftToRightIsolated(const QString &text)
{
    return QChar(0x2066) + text + QChar(0x2069);
}

} // namespace

TRentalCalendarGrid::TRentalCalendarGrid(QTableWidget *grid, QObject *parent)
    : QObject(parent), m_grid(grid)
{
    QFont font = m_grid->font();
    font.setPointSize(FontPointSize);
    m_grid->setFont(font);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setShowGrid(true);
    m_grid->verticalHeader()->hide();
    QHeaderView *header = m_grid->horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumSectionSize(DayColumnWidth);
    header->setSectionsClickable(true);
    m_grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
    // The header row lists every car; any cell of a row lists its car.
    connect(header, &QHeaderView::sectionClicked, this, [this] { emit HeaderClicked(); });
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row >= 0 && row < m_calendar.Cars.size())
            emit CarClicked(m_calendar.Cars.at(row).Plate);
    });
}

void TRentalCalendarGrid::Fill(const TRentalCalendar &calendar, const QString &carsCaption)
{
    m_calendar = calendar;
    m_grid->setUpdatesEnabled(false);
    m_grid->clear();
    m_grid->setColumnCount(int(calendar.Days.size()) + 1);
    m_grid->setRowCount(int(calendar.Cars.size()));

    QStringList headers{carsCaption};
    for (const QDate &day : calendar.Days)
        headers << QString::number(day.day());
    m_grid->setHorizontalHeaderLabels(headers);
    for (int c = 1; c < m_grid->columnCount(); ++c) {
        m_grid->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignCenter);
        m_grid->setColumnWidth(c, DayColumnWidth);
    }
    // Plates longer than the column's 70 pixels (a "34 KLM 218" is) widen it
    // so that two cars never read the same.
    const QFontMetrics metrics(m_grid->font());
    int carWidth = CarColumnWidth;
    for (const TCalendarCar &car : calendar.Cars)
        carWidth = std::max(carWidth, metrics.horizontalAdvance(car.Plate) + CarColumnPadding);
    m_grid->setColumnWidth(0, carWidth);

    const bool rightToLeft = m_grid->layoutDirection() == Qt::RightToLeft;
    for (int r = 0; r < calendar.Cars.size(); ++r) {
        const TCalendarCar &car = calendar.Cars.at(r);
        m_grid->setItem(r, 0, Cell(rightToLeft ? LeftToRightIsolated(car.Plate) : car.Plate));
        for (int d = 0; d < car.Cells.size(); ++d) {
            if (car.Cells.at(d).isEmpty())
                continue;
            QTableWidgetItem *item = Cell(car.Cells.at(d));
            item->setBackground(BusyCell);
            m_grid->setItem(r, d + 1, item);
        }
    }
    m_grid->setUpdatesEnabled(true);
}
