// The rentals tab's lists on a small fleet: the fleet's counts, the months,
// the range's rentals by what has to happen next, a month's returns, the
// search and today's cars; and the tab in the main window.
#include "BookRows.h"
#include "DBModul.h"
#include "FakePlatform.h"
#include "LanguageLists.h"
#include "MainList.h"
#include "MainListView.h"
#include "RecorderFrames.h"
#include "RentalFrames.h"
#include "RentalLists.h"
#include "RentalStatus.h"
#include "StartupNetwork.h"
#include "StatusPictures.h"
#include "anaFrm.h"

#include <QtTest>

namespace {

// The database judges "late" by its own clock, so the rentals lie around
// the real day.
const QDate Today = QDate::currentDate();

QDateTime Day(int offset, int hour = 10)
{
    return QDateTime(Today.addDays(offset), QTime(hour, 0));
}

// Customers 1 and 2; cars 1 to 6; rentals by what has to happen next.
bool AddFleet(TDatabase &db)
{
    TBookRows rows(db);
    bool ok = rows.Customer(1, QStringLiteral("ALI VEFA"), "K1", "0532 111")
              && rows.Customer(2, QStringLiteral("BERK CAN"), "K2", "0533 222");
    for (int car = 1; car <= 6; ++car)
        ok = ok && rows.Car(car, QStringLiteral("34 AB %1").arg(car));
    return ok
           // A pre-reservation and a reservation in the range.
           && rows.Rental(10, 1, 1, Day(2), Day(4), 100, StatusPreReservation)
           && rows.Rental(11, 2, 2, Day(1), Day(3), 100, StatusReservation)
           // Out until after the range; out and overdue.
           && rows.Rental(12, 1, 3, Day(-2), Day(30), 100, StatusOut)
           && rows.Rental(13, 2, 4, Day(-5), Day(-1), 100, StatusOut)
           // Cancelled in the range.
           && rows.Rental(14, 1, 5, Day(5), Day(6), 100, StatusCancelled)
           // Returned yesterday without a payment: money is owed.
           && rows.Rental(15, 2, 6, Day(-3), Day(-1), 100, StatusReturned);
}

QList<int> Tags(const TMainListModel &list, TListItemType kind)
{
    QList<int> tags;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Row(i).Kind == kind)
            tags << list.Row(i).Tag;
    return tags;
}

QStringList Headers(const TMainListModel &list)
{
    QStringList headers;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Row(i).Kind == sitHeader)
            headers << list.Row(i).Caption.trimmed();
    return headers;
}

int RowOf(const TMainListModel &list, int tag)
{
    for (int i = 0; i < list.Count(); ++i)
        if (list.Row(i).Kind == sitDefault && list.Row(i).Tag == tag)
            return i;
    return -1;
}

} // namespace

class TestRentalLists : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rangeListsByWhatComesNext();
    void monthRows();
    void aMonthsReturns();
    void searchFindsCustomersAndCars_data();
    void searchFindsCustomersAndCars();
    void todaysCars();
    void theTabInTheWindow();

private:
    std::unique_ptr<TTestDatabase> m_db;
    TFakePlatform m_platform;
    TLanguageLists m_lang;
};

void TestRentalLists::initTestCase()
{
    m_db = std::make_unique<TTestDatabase>(20);
    QVERIFY(m_db->IsValid());
    QVERIFY(AddFleet(m_db->Db()));
    m_platform.now = QDateTime(Today, QTime(10, 0));
    FillLanguageLists(2, m_lang);
}

void TestRentalLists::rangeListsByWhatComesNext()
{
    TMainListModel list;
    TRentalLists(m_db->Db(), m_lang, m_platform).Liste(0, Today.addDays(-1), Today.addDays(9), list);
    // First the fleet's counts of today.
    QCOMPARE(list.Row(0).Kind, sitSearchBar);
    QCOMPARE(list.Row(0).Tag, TRentalLists::FleetCountsTag);
    QCOMPARE(list.Row(0).Tag1, TRentalLists::FleetCountsTag);
    // Out today: car 3 (car 4 was due back yesterday).
    QCOMPARE(list.Row(0).Details[1], QStringLiteral("1"));
    // Then the rentals in the search's order (group by group), a header
    // where the group changes.
    QCOMPARE(Headers(list), (QStringList{"WAITING FOR APPROVAL", "TO BE DELIVERED", "DELIVERED", "LATE DELIVERY",
                                         "IT IS CANCELLED", "PAYMENT WAITING"}));
    QCOMPARE(Tags(list, sitDefault), (QList<int>{10, 11, 12, 13, 14, 15}));

    const TListRow &reservation = list.Row(RowOf(list, 11));
    QCOMPARE(reservation.Caption, QStringLiteral("BERK CAN"));
    QCOMPARE(reservation.Details[0], QStringLiteral("Clio 34 AB 2"));
    QCOMPARE(reservation.Details[1], Day(1).toString("dd.MM.yyyy hh:mm"));
    QCOMPARE(reservation.PictureIndex, StatusImageIndex(StatusReservation));
    // A car out: the time since its start, without the sign of the past.
    const TListRow &out = list.Row(RowOf(list, 12));
    QVERIFY(!out.Detail.startsWith('-'));
    QVERIFY(out.Detail.startsWith(QStringLiteral("2 Day")));
    // Owing: the rental's total and what is open of it, the payment state.
    const TListRow &owing = list.Row(RowOf(list, 15));
    QCOMPARE(owing.Detail, QStringLiteral("200"));
    QCOMPARE(owing.Details[1], QStringLiteral("200.00"));
    QCOMPARE(owing.PictureIndex, int(StatusPicture::Unpaid));
    // The months add their two totals.
    QCOMPARE(list.Templates().TotalsSign, QLatin1Char('+'));
    QCOMPARE(list.Templates().AltCaptionWidth, 115);
}

void TestRentalLists::monthRows()
{
    TMainListModel list;
    TRentalLists(m_db->Db(), m_lang, m_platform).Liste(0, QDate(2026, 3, 15), QDate(2026, 4, 20), list);
    // From two months before the range's month to the month after it.
    QList<int> months;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Row(i).Kind == sitItem2)
            months << list.Row(i).Tag;
    QCOMPARE(months, (QList<int>{1, 2, 3, 4, 5}));
    const int april = 1 + months.indexOf(4);
    QCOMPARE(list.Row(april).Tag1, 2026);
    QCOMPARE(list.Row(april).Caption, QStringLiteral("1-30.04.2026 April"));
    QCOMPARE(list.Row(april).Details[2], QStringLiteral("0.00"));
}

void TestRentalLists::aMonthsReturns()
{
    TMainListModel list;
    const QDate first(Today.year(), Today.month(), 1);
    const QDate last(Today.year(), Today.month(), Today.daysInMonth());
    TRentalLists(m_db->Db(), m_lang, m_platform).Liste(1, first, last, list);
    QVERIFY(Headers(list).contains(first.toString("dd.MM.yyyy") + " - " + last.toString("dd.MM.yyyy")));
    const int row = RowOf(list, 15);
    if (Today.addDays(-1).month() != Today.month())
        QSKIP("yesterday lies in another month");
    QVERIFY(row >= 0);
    QCOMPARE(list.Row(row).Caption, QStringLiteral("Clio 34 AB 6"));
    QCOMPARE(list.Row(row).Detail, QStringLiteral("2 Daily"));
    QCOMPARE(list.Row(row).PictureIndex, int(StatusPicture::Free));
}

void TestRentalLists::searchFindsCustomersAndCars_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QList<int>>("tags");
    QTest::newRow("a customer, lower case") << "berk" << QList<int>{15, 13, 11};
    QTest::newRow("a plate") << "ab 3" << QList<int>{12};
    QTest::newRow("a mobile number") << "0532" << QList<int>{14, 12, 10};
    QTest::newRow("nothing") << "zzz" << QList<int>{};
    QTest::newRow("a quote is a character") << "a'b" << QList<int>{};
}

void TestRentalLists::searchFindsCustomersAndCars()
{
    QFETCH(QString, search);
    QFETCH(QList<int>, tags);
    TMainListModel list;
    TRentalLists(m_db->Db(), m_lang, m_platform).KayitListe(search, list);
    QCOMPARE(Headers(list), QStringList{"Register Sequencing"});
    QCOMPARE(Tags(list, sitDefault), tags);
    if (!tags.isEmpty()) {
        const TListRow &row = list.Row(1);
        QCOMPARE(row.Caption.section(". ", 0, 0), QString::number(tags.first()));
    }
}

void TestRentalLists::todaysCars()
{
    TMainListModel list;
    TRentalLists(m_db->Db(), m_lang, m_platform).ArabaListe(list);
    QCOMPARE(list.Row(0).Kind, sitHeader);
    QVERIFY(list.Row(0).Caption.contains(Today.toString("dd.MM.yyyy") + " 00:00"));
    // Reserved or out first, then the free cars; Tag the rental, Tag1 the car.
    QList<int> pictures;
    for (int i = 1; i < list.Count(); ++i)
        pictures << list.Row(i).PictureIndex;
    QCOMPARE(pictures.first(), int(StatusPicture::Out));
    QCOMPARE(pictures.last(), int(StatusPicture::Free));
    const int out = 1;
    QCOMPARE(list.Row(out).Tag, 12);
    QCOMPARE(list.Row(out).Tag1, 3);
    const TListRow &free = list.Row(list.Count() - 1);
    QCOMPARE(free.Tag, 0);
    QVERIFY(free.Tag1 > 0);
    QCOMPARE(free.Details[0], QStringLiteral("FIRM"));
}

// The rentals tab lists itself when the window hands over to it; its rows
// open what they stand for.
void TestRentalLists::theTabInTheWindow()
{
    TNoStartupNetwork network;
    TDMod dmod{m_platform, network};
    FillLanguageLists(2, dmod.Lang);
    dmod.Db.SetCredentials(QStringLiteral("sysdba"), QStringLiteral("masterkey"));
    dmod.Db.SetDatabaseFile(m_db->File());
    m_db->Db().Disconnect();
    QStringList log;
    TFrameFactory frames = RecorderFrames(log);
    RegisterRentalFrames(frames);
    Tafrm w(dmod, frames);
    w.show();
    w.saiAnimatedLogoAnimationFinished();
    w.fanFadeOutTransitionFinish();
    w.tLogin.stop();
    w.tLogin2Timer();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    TMainListModel &list = w.ListItems();
    QCOMPARE(Tags(list, sitDefault), (QList<int>{10, 11, 12, 13, 14, 15}));

    // A click on the fleet's counts lists today's cars.
    auto *view = w.findChild<TMainListView *>("Liste");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(list.index(0)).center());
    QCOMPARE(list.Row(0).Kind, sitHeader);
    QVERIFY(list.Row(0).Caption.contains("00:00"));
    // Back to the range, then a month row: that month's returns.
    w.btnAramaClick();
    int month = -1;
    for (int i = 0; i < list.Count() && month < 0; ++i)
        if (list.Row(i).Kind == sitItem2 && list.Row(i).Tag == Today.month())
            month = i;
    QVERIFY(month >= 0);
    view->scrollTo(list.index(month));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(list.index(month)).center());
    QVERIFY(Headers(list).contains(QDate(Today.year(), Today.month(), 1).toString("dd.MM.yyyy") + " - "
                                   + QDate(Today.year(), Today.month(), Today.daysInMonth()).toString("dd.MM.yyyy")));
    dmod.Db.Disconnect();
}

QTEST_MAIN(TestRentalLists)
#include "testRentalLists.moc"
