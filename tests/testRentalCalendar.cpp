// The rental calendar of tab 13: the grid built as a pure function over the
// procedure's rows (ranges across a month end, one day, reversed, cells
// outside the days), the rows the procedure gives for real rentals, and the
// grid in the program's window with its clicks listing the details.
#include "BookRows.h"
#include "DBModul.h"
#include "FakePlatform.h"
#include "LanguageLists.h"
#include "RecorderFrames.h"
#include "RentalCalendar.h"
#include "RentalCalendarGrid.h"
#include "StartupNetwork.h"
#include "TestDatabase.h"
#include "anaFrm.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QtTest>

namespace {

QDate D(int day, int month, int year = 2026)
{
    return QDate(year, month, day);
}

// "30 31 1 2" and one "PLATE:cell|cell|..." per car ("." for an empty cell).
QString Text(const TRentalCalendar &c)
{
    QStringList days;
    for (const QDate &d : c.Days)
        days << QString::number(d.day());
    QStringList out{days.join(' ')};
    for (const TCalendarCar &car : c.Cars) {
        QStringList cells;
        for (const QString &cell : car.Cells)
            cells << (cell.isEmpty() ? QStringLiteral(".") : cell);
        out << car.Plate + ':' + cells.join('|');
    }
    return out.join(" / ");
}

TCalendarRow R(const char *plate, int car, int sira, const char *gun = "")
{
    return {QString::fromLatin1(plate), car, sira, QString::fromLatin1(gun)};
}

QDateTime Moment(int day, int month, int hour = 10)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, 0));
}

// A logged-in window over recorder frames, on a database of its own, on the
// calendar tab.
struct TCalendarWindow
{
    TCalendarWindow()
    {
        QVERIFY(file.IsValid());
        file.Db().Disconnect();
        dmod.Db.SetCredentials(QStringLiteral("sysdba"), QStringLiteral("masterkey"));
        dmod.Db.SetDatabaseFile(file.File());
        FillLanguageLists(2, dmod.Lang);
        frames = RecorderFrames(log);
        w = std::make_unique<Tafrm>(dmod, frames);
        w->show();
        w->tLogin.stop();
        w->tLogin2Timer();
        w->tTitle.stop();
        w->saiAnimatedLogoAnimationFinished();
        w->fanFadeOutTransitionFinish();
    }
    ~TCalendarWindow()
    {
        w.reset();
        dmod.Db.Disconnect();
    }
    QTableWidget *Grid() const { return w->findChild<QTableWidget *>("sgMusait"); }
    QString Cell(int row, int column) const
    {
        const QTableWidgetItem *item = Grid()->item(row, column);
        return item ? item->text() : QString();
    }

    TTestDatabase file;
    TFakePlatform platform; // 21.12.2026 10:00
    TNoStartupNetwork network;
    TDMod dmod{platform, network};
    QStringList log;
    TFrameFactory frames;
    std::unique_ptr<Tafrm> w;
};

} // namespace

Q_DECLARE_METATYPE(TCalendarRow)

class TestRentalCalendar : public QObject
{
    Q_OBJECT
private slots:
    void builtFromRows_data();
    void builtFromRows();
    void theProceduresRowsAcrossAMonthEnd();
    void gridShowsOneRowPerCarAndClicksList();
    void aLongPlateShowsWhole();
    void platesReadLeftToRightInARightToLeftWindow();
};

void TestRentalCalendar::builtFromRows_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QList<TCalendarRow>>("rows");
    QTest::addColumn<QString>("grid");

    const QList<TCalendarRow> twoCars{R("AA 1", 6, 1), R("AA 1", 6, 3, "2"), R("AA 1", 6, 4, "2"),
                                      R("BB 2", 5, 1), R("BB 2", 5, 2, "1"), R("BB 2", 5, 5, "0")};
    QTest::newRow("across a month end") << D(30, 1) << D(2, 2) << twoCars
                                        << "30 31 1 2 / AA 1:.|2|2|. / BB 2:1|.|.|0";
    QTest::newRow("across a year end") << D(30, 12) << D(2, 1, 2027) << twoCars
                                       << "30 31 1 2 / AA 1:.|2|2|. / BB 2:1|.|.|0";
    QTest::newRow("February of a leap year") << D(27, 2, 2028) << D(1, 3, 2028) << QList<TCalendarRow>{R("AA 1", 6, 1), R("AA 1", 6, 4, "3")}
                                             << "27 28 29 1 / AA 1:.|.|3|.";
    QTest::newRow("one day") << D(21, 12) << D(21, 12) << QList<TCalendarRow>{R("AA 1", 6, 1), R("AA 1", 6, 2, "2")}
                             << "21 / AA 1:2";
    QTest::newRow("reversed: empty") << D(21, 12) << D(20, 12) << twoCars << "";
    QTest::newRow("an invalid date: empty") << QDate() << D(20, 12) << twoCars << "";
    QTest::newRow("cells outside the days are ignored")
        << D(1, 3) << D(3, 3)
        << QList<TCalendarRow>{R("AA 1", 6, 1, "x"), R("AA 1", 6, 0, "y"), R("AA 1", 6, -4, "z"),
                               R("AA 1", 6, 2, "1"), R("AA 1", 6, 5, "2"), R("AA 1", 6, 99, "3")}
        << "1 2 3 / AA 1:1|.|.";
    QTest::newRow("a car without a busy day keeps its row")
        << D(1, 3) << D(2, 3) << QList<TCalendarRow>{R("AA 1", 6, 1), R("BB 2", 5, 1), R("BB 2", 5, 3, "4")}
        << "1 2 / AA 1:.|. / BB 2:.|4";
    QTest::newRow("two cars of one plate are two rows")
        << D(1, 3) << D(1, 3) << QList<TCalendarRow>{R("AA 1", 6, 1), R("AA 1", 6, 2, "1"), R("AA 1", 7, 1), R("AA 1", 7, 2, "2")}
        << "1 / AA 1:1 / AA 1:2";
    QTest::newRow("no cars") << D(1, 3) << D(2, 3) << QList<TCalendarRow>{} << "1 2";
}

void TestRentalCalendar::builtFromRows()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QList<TCalendarRow>, rows);
    QFETCH(QString, grid);
    QCOMPARE(Text(BuildRentalCalendar(first, last, rows)), grid);
}

void TestRentalCalendar::theProceduresRowsAcrossAMonthEnd()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Car(5, "BB 2"));
    QVERIFY(b.Car(6, "AA 1"));
    QVERIFY(b.Car(7, "CC 3", 4)); // passive, no rental: not in the calendar
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Rental(100, 9, 5, Moment(30, 1), Moment(1, 2), 100, 1));   // reserved over the month end
    QVERIFY(b.Rental(101, 9, 6, Moment(2, 2, 9), Moment(5, 2), 100, 0)); // pre-reserved, from the last day on
    QVERIFY(b.Rental(102, 9, 6, Moment(31, 1), Moment(1, 2), 100, 5));   // cancelled
    TRentalCalendarQuery query(t.Db());
    const TRentalCalendar calendar = BuildRentalCalendar(D(29, 1), D(2, 2), query.Rows(D(29, 1), D(2, 2)));
    QCOMPARE(Text(calendar), QStringLiteral("29 30 31 1 2 / AA 1:.|.|.|.|0 / BB 2:.|1|1|1|."));
    QCOMPARE(query.CarTitle("BB 2"), QStringLiteral("Clio BB 2"));
    QCOMPARE(query.CarTitle("ZZ 9"), QString());

    // The longest range the procedure looks at: no column beyond it.
    const TRentalCalendar year = BuildRentalCalendar(D(1, 1), D(31, 12, 2027), query.Rows(D(1, 1), D(31, 12, 2027)));
    QCOMPARE(year.Days.size(), CalendarMaxDays);
    QCOMPARE(year.Cars.size(), 2);
    QCOMPARE(year.Cars.at(1).Cells.at(D(1, 1).daysTo(D(31, 1))), QStringLiteral("1"));
}

void TestRentalCalendar::gridShowsOneRowPerCarAndClicksList()
{
    TCalendarWindow t;
    TBookRows b(t.dmod.Db);
    QVERIFY(b.Car(5, "BB 2"));
    QVERIFY(b.Car(6, "AA 1"));
    QVERIFY(b.Customer(9, "ALI"));
    // Today is 21.12.2026: the default range is 19.12.2026 to 02.01.2027.
    QVERIFY(b.Rental(100, 9, 5, Moment(20, 12), Moment(22, 12), 100, 1));
    QVERIFY(b.Exec("INSERT INTO KIRALAMA (ID, TARIH1, TARIH2, MID, AID, GKIRA, DURUM, CID, TID, TTARIH, HID, UID) "
                   "VALUES (101, ?, ?, 9, 6, 100, 1, 0, -1, ?, 0, 1)",
                   {QDateTime(D(31, 12), QTime(9, 0)), QDateTime(D(1, 1, 2027), QTime(9, 0)), QDateTime(D(1, 1, 2027), QTime(9, 0))}));

    t.w->TabMenu(13);
    QTableWidget *grid = t.Grid();
    QVERIFY(grid->isVisible());
    // One column for the cars and 15 days across the year's end.
    QCOMPARE(grid->columnCount(), 16);
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Cars"));
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("19"));
    QCOMPARE(grid->horizontalHeaderItem(13)->text(), QStringLiteral("31"));
    QCOMPARE(grid->horizontalHeaderItem(14)->text(), QStringLiteral("1"));
    QCOMPARE(grid->columnWidth(0), TRentalCalendarGrid::CarColumnWidth);
    QCOMPARE(grid->columnWidth(1), TRentalCalendarGrid::DayColumnWidth);
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(t.Cell(0, 0), QStringLiteral("AA 1"));
    QCOMPARE(t.Cell(1, 0), QStringLiteral("BB 2"));
    // Reserved from the 20th to the 22nd, and over the year's end.
    QStringList aa, bb, aaWanted(15), bbWanted(15);
    for (int c = 1; c < 16; ++c) {
        aa << t.Cell(0, c);
        bb << t.Cell(1, c);
    }
    aaWanted[12] = aaWanted[13] = QStringLiteral("1");
    bbWanted[1] = bbWanted[2] = bbWanted[3] = QStringLiteral("1");
    QCOMPARE(aa, aaWanted);
    QCOMPARE(bb, bbWanted);
    // Tab 13 lists the details of all cars with the grid.
    QVERIFY(t.log.contains("List.KiralamaDetay(19.12.2026|02.01.2027|0)"));

    // A car's row lists that car, titled with the car and the range.
    t.log.clear();
    const QRect cell = grid->visualItemRect(grid->item(1, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(t.log, (QStringList{"List.KiralamaDetay(19.12.2026|02.01.2027|BB 2)",
                                 "List.SetETitle(Clio BB 2\r\n19.12.2026 - 02.01.2027)"}));
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
    // The header row lists every car again.
    t.log.clear();
    QHeaderView *header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(3) + 5, header->height() / 2));
    QCOMPARE(t.log, QStringList{"List.KiralamaDetay(19.12.2026|02.01.2027|0)"});

    // A search with a reversed range leaves an empty grid.
    TFilterDates f = t.w->Filters();
    f.MTarih1 = D(5, 1, 2027);
    f.MTarih2 = D(1, 1, 2027);
    t.w->SetFilters(f);
    t.w->btnAramaClick();
    QCOMPARE(grid->rowCount(), 0);
    QCOMPARE(grid->columnCount(), 1);
    t.log.clear();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(5, header->height() / 2));
    QVERIFY(t.log.isEmpty());
}

void TestRentalCalendar::aLongPlateShowsWhole()
{
    TCalendarWindow t;
    TBookRows b(t.dmod.Db);
    QVERIFY(b.Car(5, "34 KLM 2187"));
    QVERIFY(b.Car(6, "AA 1"));
    t.w->TabMenu(13);
    QTableWidget *grid = t.Grid();
    QCOMPARE(t.Cell(0, 0), QStringLiteral("34 KLM 2187"));
    // The plate is shown whole, not cut to "34 KL...", in a column no
    // narrower than its usual width.
    const int plate = QFontMetrics(grid->font()).horizontalAdvance(QStringLiteral("34 KLM 2187"));
    QVERIFY2(grid->columnWidth(0) >= plate + TRentalCalendarGrid::CarColumnPadding,
             qPrintable(QString::number(grid->columnWidth(0))));
    QVERIFY(grid->columnWidth(0) > TRentalCalendarGrid::CarColumnWidth);
    QCOMPARE(grid->columnWidth(1), TRentalCalendarGrid::DayColumnWidth);
}

void TestRentalCalendar::platesReadLeftToRightInARightToLeftWindow()
{
    TCalendarWindow t;
    TBookRows b(t.dmod.Db);
    QVERIFY(b.Car(5, "06 QV 303"));
    t.w->setLayoutDirection(Qt::RightToLeft);
    t.w->TabMenu(13);
    QTableWidget *grid = t.Grid();
    QCOMPARE(grid->layoutDirection(), Qt::RightToLeft);
    // Shown isolated as left-to-right text, so that the digits stay in front.
    QCOMPARE(t.Cell(0, 0), QChar(0x2066) + QStringLiteral("06 QV 303") + QChar(0x2069));
    // The click still names the car by its plate.
    t.log.clear();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 0)).center());
    QCOMPARE(t.log.value(0), QStringLiteral("List.KiralamaDetay(19.12.2026|02.01.2027|06 QV 303)"));
}

QTEST_MAIN(TestRentalCalendar)
#include "testRentalCalendar.moc"
