// Fills the main list with 10,000 rows and scrolls it through once:
// prints the time of the fill (with the view's layout) and of the scroll.
#include "MainList.h"
#include "MainListView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TMainListView view;
    view.resize(344, 700);
    view.show();
    // Handles the events of the first show before the clock starts, so they don't count towards
    // the fill.
    QApplication::processEvents();

    constexpr int Rows = 10000;
    QElapsedTimer timer;
    timer.start();
    TMainListModel &items = view.Items();
    items.BeginUpdate();
    items.Clear();
    for (int i = 0; i < Rows; ++i) {
        TListRow row;
        // Rows 0, 31, 62 and so on are headers, each followed by up to 30 records: 323 headers
        // among the 10,000 rows.
        const bool header = i % 31 == 0;
        row.Kind = header ? sitHeader : sitDefault;
        row.Height = header ? TMainListModel::HeaderHeight : TMainListModel::RecordHeight;
        row.Caption = QStringLiteral("34 ABC %1").arg(i);
        row.Detail = QStringLiteral("21.12.2026 10:00 - 28.12.2026 10:00");
        row.Details[0] = QStringLiteral("1,250.00");
        row.Details[1] = QStringLiteral("7 Day");
        row.PictureIndex = i % 4;
        row.Tag = i;
        items.Add(row);
    }
    items.EndUpdate();
    // Forces the layout now, inside the measured time, rather than leaving it to a later event.
    view.doItemsLayout();
    view.repaint();
    const qint64 fill = timer.elapsed();

    timer.restart();
    QScrollBar *bar = view.verticalScrollBar();
    int pages = 0;
    // Moves by one viewport height. With a height of 700 and a maximum of 1500 it stops at 0, 700
    // and 1400, which makes three pages.
    for (int y = 0; y <= bar->maximum(); y += view.viewport()->height(), ++pages) {
        bar->setValue(y);
        // repaint draws at once; update would only queue a paint, and the loop would measure
        // little drawing.
        view.viewport()->repaint();
    }
    const qint64 scroll = timer.elapsed();

    QTextStream(stdout) << "main list: " << Rows << " rows filled and laid out in " << fill
                        << " ms; scrolled through " << pages << " pages in " << scroll << " ms ("
                        << QString::number(double(scroll) / qMax(1, pages), 'f', 2) << " ms a page)\n";
    return 0;
}
