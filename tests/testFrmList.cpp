// The reports frame on real books: the day's cash report of all users and
// of one (chosen by id, whatever its name), rental income by car and of one
// car, the monthly account summary and one month's movements, and the
// rentals behind the calendar.
#include "BookRows.h"
#include "MainList.h"
#include "MainListView.h"
#include "RecordFrameProgram.h"
#include "frmList.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

namespace {

// Starts the program on a small set of books that the expected figures below are worked out from.
// Changing an amount, date or id here shifts the totals, row counts and captions in several tests
// at once.
struct TProgram : TRecordFrameProgram
{
    TProgram()
        : TRecordFrameProgram(TFrameKind::List, [](TWindowServices &w, QWidget *p) { return new TfmList(w, p); }, 12)
    {
        TBookRows b(dmod.Db);
        // QVERIFY returns from the function it stands in, so a row that fails to insert ends the
        // constructor early and f stays null.
        QVERIFY(b.ThreeAccounts()); // 1 Office, 2 Bank, 3 Card
        QVERIFY(b.Customer(8, "Ayse Kaya"));
        QVERIFY(b.Customer(9, "Mehmet Oz"));
        QVERIFY(b.Car(5, "34 AB 12"));
        QVERIFY(b.Car(6, "06 CD 34"));
        // Only car 5 gets a model here. Car 6 keeps the one the row helper gave it, which the
        // reports show as Clio.
        QVERIFY(b.Exec("UPDATE ARABA SET MODEL='Fiat Egea' WHERE ID=5"));
        // Car 6 costs 20 a day.
        QVERIFY(b.Exec("UPDATE ARABA SET GKIRA=20 WHERE ID=6"));
        // Two users of one name.
        for (const auto &[id, name] : {std::pair{3, "Ali"}, std::pair{5, "Ali"}, std::pair{7, "Zeynep"}})
            QVERIFY(b.Exec("INSERT INTO TUSERS (ID, ADI, DURUM) VALUES (?, ?, 1)", {id, QString(name)}));
        // Each amount is days times the daily price: 1 to 4 December is 3 days at 500, so 1,500.
        // The last argument tells the returned rentals (3) from the one still out (2).
        QVERIFY(b.Rental(31, 8, 5, At(1, 12, 2026), At(4, 12, 2026), 500, 3));   // 1,500 returned
        QVERIFY(b.Rental(32, 9, 6, At(10, 12, 2026), At(12, 12, 2026), 300, 3)); // 600 returned
        QVERIFY(b.Rental(33, 9, 5, At(20, 12, 2026), At(23, 12, 2026), 400, 2)); // 1,200 out
        // Today: Ali (3) takes 1,350 cash for rental 31, Ali (5) 600 by
        // transfer for rental 32 and pays 250 out of the office cash.
        QVERIFY(b.Entry(40, 8, 1, 1350, At(21, 12, 2026, 9), 31, 0, 0, 3));
        QVERIFY(b.Entry(41, 9, 1, 600, At(21, 12, 2026, 11), 32, 1, 2, 5));
        QVERIFY(b.Cash(20, 1, At(21, 12, 2026, 15), 0, 250, 5));
        // Dated a week after the other movements, so the day's cash report leaves it out, while
        // December's summary counts its 75.50 as still to be charged.
        QVERIFY(b.Entry(42, 9, 3, 75.5, At(28, 12, 2026, 12)));
        // Loaded after the inserts so that the lookups are read from the finished books, and
        // before the frame is taken for the tests.
        dmod.Lookups.LoadAll();
        f = Frame<TfmList>(TFrameKind::List);
    }
    // Flattens each row to Kind|Caption|Detail|Details, then the two picture indexes and two tags,
    // so that one comparison covers a whole list and a failure prints readable text. Empty cells
    // still leave their bar, so a value in the wrong column shows up as a difference.
    QStringList Rows(const TMainListModel &list, bool withTags = true) const
    {
        QStringList rows;
        for (int i = 0; i < list.Count(); ++i) {
            const TListRow &r = list.Row(i);
            QString row = QString::number(r.Kind) + '|' + r.Caption + '|' + r.Detail + '|'
                          + QStringList(r.Details.begin(), r.Details.end()).join('|');
            if (withTags)
                row += QString("|%1|%2|%3|%4").arg(r.ImageIndex).arg(r.PictureIndex).arg(r.Tag).arg(r.Tag1);
            rows << row;
        }
        return rows;
    }
    // Looked up by object name on every call. It gives null if the window has no such combo box,
    // and the callers use the result unchecked.
    QComboBox *Users() const { return w->findChild<QComboBox *>("cbKasa"); }
    // Set by the last line of the constructor, so it is null if any row before that failed to
    // insert.
    TfmList *f = nullptr;
};

} // namespace

// Every test builds its own TProgram, so clicks, filters and changed rows don't carry over from
// one test to the next. Qt Test runs a slot ending in _data first and then calls the slot of the
// same name once for each row.
class TestFrmList : public QObject
{
    Q_OBJECT
private slots:
    void registeredForTheReportTabs();
    void cashReportOfAllUsers();
    void cashReportOfOneUser_data();
    void cashReportOfOneUser();
    void cashReportRowOpensItsOrigin();
    void userListFollowsTheUsers_data();
    void userListFollowsTheUsers();
    void incomeByCarAndOfOneCar();
    void monthlySummaryAndOneMonth();
    void rentalsBehindTheCalendar();
    void anotherReportDropsTheMonthsMovements_data();
    void anotherReportDropsTheMonthsMovements();
    void showAndHide();
};

void TestFrmList::registeredForTheReportTabs()
{
    TProgram p;
    QVERIFY(p.f);
    // The window must hand out this very frame as its report frame, not merely one of the same
    // kind.
    QCOMPARE(p.w->ReportFrame(), p.f);
    QVERIFY(p.f->btnGeri->isHidden());
    QCOMPARE(p.f->Title->text(), QString("Rental Income"));
}

// The unfiltered report: 1,350 and 600 come in and 250 goes out, so the totals row reads 1,950,
// 250 and 1,700.00. The combo box holds one entry for all registers and one for each of the three
// users.
void TestFrmList::cashReportOfAllUsers()
{
    TProgram p;
    p.w->TabMenu(11);
    QCOMPARE(p.Users()->count(), 4);
    QCOMPARE(p.Users()->currentText(), QString("All registers"));
    QCOMPARE(p.f->Title->text(), QString("Cash Register Reports"));
    QVERIFY(p.f->ETitle->text().isEmpty());
    const int bar = int(sitSearchBar);
    // The last two numbers of a movement are the record's id and the tab it opens: 41 and 4 for an
    // account entry, 20 and 7 for a movement of the cash box. The header and the totals carry 0
    // and 0.
    QCOMPARE(p.Rows(p.w->ListItems()),
             (QStringList{QString("%1| Cash Report||||||-1|-1|0|0").arg(int(sitHeader)),
                          QString("%1|Bank: Mehmet Oz note|600|||||1|2|41|4").arg(bar),
                          QString("%1|Office: Ayse Kaya note|1,350|||||0|2|40|4").arg(bar),
                          QString("%1|Office: by hand|-250|||||0|1|20|7").arg(bar),
                          QString("%1|||1,950|250|1,700.00||-1|2|0|0").arg(int(sitItem3))}));
    const TListTemplates &t = p.w->ListItems().Templates();
    QCOMPARE(t.SearchBar, TSearchBarTemplate::itemKasa2);
    QCOMPARE(t.AltDetayWidth, 150);
}

// The entry is a position in the combo box, where 0 means all users, so 1 and 2 are the two users
// named Ali with ids 3 and 5. The second one's total is 600 less the 250 paid out. Matching by
// name would mix the two, and would find nobody after the rename.
void TestFrmList::cashReportOfOneUser_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("total");
    QTest::newRow("the first Ali") << 1 << false << QStringList{"40"} << "1,350.00";
    QTest::newRow("the second Ali") << 2 << false << QStringList{"41", "20"} << "350.00";
    QTest::newRow("the second Ali, renamed since") << 2 << true << QStringList{"41", "20"} << "350.00";
    QTest::newRow("Zeynep: nothing today") << 3 << false << QStringList{} << "";
}

void TestFrmList::cashReportOfOneUser()
{
    QFETCH(int, entry);
    QFETCH(bool, renamed);
    QFETCH(QStringList, ids);
    QFETCH(QString, total);
    TProgram p;
    p.w->TabMenu(11);
    if (renamed)
        TBookRows(p.dmod.Db).Exec("UPDATE TUSERS SET ADI='Veli' WHERE ID=5");
    // The combo box was filled before the rename and still shows the old name, so the search can
    // only find the right rows through the id behind the entry.
    p.Users()->setCurrentIndex(entry);
    p.w->btnAramaClick();
    const TMainListModel &list = p.w->ListItems();
    QStringList shown;
    // Starts at 1 to pass over the header. The kind check leaves out the totals row, whose tag is
    // 0.
    for (int i = 1; i < list.Count(); ++i)
        if (list.Row(i).Kind == sitSearchBar)
            shown << QString::number(list.Row(i).Tag);
    // With movements there are two rows more than ids, the header and the totals: ids 41 and 20
    // make four rows.
    QCOMPARE(shown, ids);
    // A day without movements of the user shows the header alone.
    QCOMPARE(list.Count(), ids.isEmpty() ? 1 : ids.size() + 2);
    if (!ids.isEmpty())
        QCOMPARE(list.Row(list.Count() - 1).Details[2], total);
}

// Covers what happens to the combo box and its choice when the users change while another report
// is open. A choice survives as long as its id is still listed, and otherwise falls back to 0, all
// users.
void TestFrmList::userListFollowsTheUsers_data()
{
    QTest::addColumn<int>("entry");       // chosen before the users change
    QTest::addColumn<QString>("change");  // what came to the users since
    QTest::addColumn<QString>("fetched"); // what the server's list brings
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("chosenId");
    QTest::addColumn<int>("fetches");
    const QString deniz = "INSERT INTO TUSERS (ID, ADI, DURUM) VALUES (11, 'Deniz', 1)";
    QTest::newRow("a user who came since is offered")
        << 0 << deniz << QString() << QStringList{"All registers", "Ali", "Ali", "Zeynep", "Deniz"} << 0 << 0;
    QTest::newRow("the chosen user renamed stays chosen")
        << 2 << "UPDATE TUSERS SET ADI='Veli' WHERE ID=5" << QString()
        << QStringList{"All registers", "Ali", "Veli", "Zeynep"} << 5 << 0;
    QTest::newRow("the chosen user gone: all users")
        << 3 << "UPDATE TUSERS SET DURUM=0 WHERE ID=7" << QString()
        << QStringList{"All registers", "Ali", "Ali"} << 0 << 0;
    QTest::newRow("no user yet: the server's list is asked for")
        << 0 << "DELETE FROM TUSERS" << deniz << QStringList{"All registers", "Deniz"} << 0 << 1;
}

void TestFrmList::userListFollowsTheUsers()
{
    QFETCH(int, entry);
    QFETCH(QString, change);
    QFETCH(QString, fetched);
    QFETCH(QStringList, names);
    QFETCH(int, chosenId);
    QFETCH(int, fetches);
    TProgram p;
    int asked = 0;
    // Stands in for the request to the server and counts its calls. The rows expect one call when
    // the user table is empty and none while it still holds a user.
    p.dmod.Lookups.RefetchUserList = [&] {
        ++asked;
        if (!fetched.isEmpty())
            QVERIFY(TBookRows(p.dmod.Db).Exec(fetched));
    };
    p.w->TabMenu(11);
    p.Users()->setCurrentIndex(entry);
    QVERIFY(TBookRows(p.dmod.Db).Exec(change));
    // Going to another report and back makes the frame fill its combo box again. The changes are
    // written straight to the database, so nothing else tells the frame about them.
    p.w->TabMenu(12);
    p.w->TabMenu(11);
    QStringList shown;
    for (int i = 0; i < p.Users()->count(); ++i)
        shown << p.Users()->itemText(i);
    QCOMPARE(shown, names);
    QCOMPARE(p.Users()->currentData().toInt(), chosenId);
    QCOMPARE(asked, fetches);
    // The report asks for the user shown as chosen.
    QCOMPARE(p.w->Filters().KasaUser, chosenId);
}

// Row numbers follow the list checked in cashReportOfAllUsers: 1 is entry 41, 3 is cash movement
// 20 and 4 the totals. The second and third clicks rely on the cash report staying in the main
// list after a row has opened another tab.
void TestFrmList::cashReportRowOpensItsOrigin()
{
    TProgram p;
    p.w->TabMenu(11);
    // The transfer's cash row stands for account entry 41.
    p.w->ListeClickItem(1);
    QCOMPARE(p.dmod.ActiveTab, 4);
    QCOMPARE(p.Frame<TRecordFrame>(TFrameKind::Cari)->FormID, QString("41"));
    // The office's own movement opens in the cash box.
    p.w->ListeClickItem(3);
    QCOMPARE(p.dmod.ActiveTab, 7);
    QCOMPARE(p.Frame<TRecordFrame>(TFrameKind::Kasa)->FormID, QString("20"));
    // The totals row opens nothing.
    p.w->ListeClickItem(4);
    QCOMPARE(p.dmod.ActiveTab, 7);
}

// Car 5 earns 1,500 and 1,200, the second from a rental still out, so income doesn't wait for the
// return. Car 6 earns 600 and costs 2 days at 20, which leaves 560.
void TestFrmList::incomeByCarAndOfOneCar()
{
    TProgram p;
    p.w->btnAramaClick();
    QCOMPARE(p.f->ETitle->text(), QString("\n01.10.2026 - 31.01.2027"));
    const int item = int(sitItem2), footer = int(sitFooter);
    // The number before each model matches the car's rentals in the range, two for car 5 and one
    // for car 6. The first footer holds the sums and the second their captions.
    QCOMPARE(p.Rows(p.w->ListItems()),
             (QStringList{QString("%1|2. Fiat Egea 34 AB 12||2,700.00|0.00|2,700.00||-1|-1|5|0").arg(item),
                          QString("%1|1. Clio 06 CD 34||600.00|40.00|560.00||-1|-1|6|0").arg(item),
                          QString("%1|||3,300.00|40.00|3,260.00||-1|-1|0|0").arg(footer),
                          QString("%1|||Hire|Cost|Income||-1|-1|0|0").arg(footer)}));
    QVERIFY(!p.w->ListItems().Templates().UstVisible);
    // The sign fits the columns: here the third is the first less the second, while the monthly
    // summary sets a plus because it adds them.
    QCOMPARE(p.w->ListItems().Templates().TotalsSign, QLatin1Char('-'));
    // A car's rentals in the frame's own list.
    p.w->ListeClickItem(1);
    QCOMPARE(p.f->ETitle->text(), QString("Clio 06 CD 34\n01.10.2026 - 31.01.2027"));
    // A rental's row carries its own id, 32, as its tag, where the rows of the main list carry the
    // car's id.
    QCOMPARE(p.Rows(p.f->Liste->Items()),
             (QStringList{QString("%1|2 Day     10.12.2026  -  12.12.2026||600.00|40.00|560.00|Mehmet Oz|-1|-1|32|0").arg(item),
                          QString("%1|||600.00|40.00|560.00||-1|-1|0|0").arg(footer)}));
    QVERIFY(p.f->Liste->Items().Templates().UstVisible);
}

// December takes in 1,350 and 600 and expects 75.50, which makes 2,025.50. The 250 paid out of the
// office cash isn't part of this summary. Months without movements still get a row of zeros.
void TestFrmList::monthlySummaryAndOneMonth()
{
    TProgram p;
    p.w->TabMenu(14);
    const int item = int(sitItem2), footer = int(sitFooter);
    // The tags of a month's row are its month and year, so January 2027 stays distinct in a range
    // that crosses the year.
    QCOMPARE(p.Rows(p.w->ListItems()),
             (QStringList{QString("%1|1-31.10.2026 October||0.00|0.00|0.00||-1|-1|10|2026").arg(item),
                          QString("%1|1-30.11.2026 November||0.00|0.00|0.00||-1|-1|11|2026").arg(item),
                          QString("%1|1-31.12.2026 December||1,950.00|75.50|2,025.50||-1|-1|12|2026").arg(item),
                          QString("%1|1-31.01.2027 January||0.00|0.00|0.00||-1|-1|1|2027").arg(item),
                          QString("%1|||1,950.00|75.50|2,025.50||-1|-1|0|0").arg(footer),
                          QString("%1|||Received money|To be charged|Total||-1|-1|0|0").arg(footer)}));
    QCOMPARE(p.w->ListItems().Templates().TotalsSign, QLatin1Char('+'));
    // December's movements: debits, then the collections and the plan.
    p.w->ListeClickItem(2);
    QCOMPARE(p.f->ETitle->text(), QString("\n01.12.2026 - 31.12.2026"));
    QStringList kinds;
    const TMainListModel &month = p.f->Liste->Items();
    for (int i = 0; i < month.Count(); ++i)
        kinds << QString::number(month.Row(i).Kind) + ':' + month.Row(i).Details[1];
    // Kind 6 marks the three rentals as debits and kind 5 the money, with the planned 75.50 last.
    QCOMPARE(kinds, (QStringList{QString::number(sitHeader) + ":", "6:1,500.00", "6:600.00", "6:1,200.00",
                                 "5:1,350.00", "5:600.00", "5:75.50"}));
    // The balance of the customer after each line.
    QCOMPARE(month.Row(4).Details[2], QString("150.00"));
    // The balance runs for each customer separately: Mehmet owes 600 and 1,200 and has paid 600,
    // which leaves 1,200, untouched by Ayse's 150.
    QCOMPARE(month.Row(5).Details[2], QString("1,200.00"));
    // The search snaps the range to whole months.
    p.w->SetFilters([&] {
        TFilterDates f = p.w->Filters();
        f.AyTarih1 = QDate(2026, 12, 15);
        f.AyTarih2 = QDate(2027, 1, 10);
        return f;
    }());
    p.w->btnAramaClick();
    QCOMPARE(p.w->Filters().AyTarih1, QDate(2026, 12, 1));
    QCOMPARE(p.w->Filters().AyTarih2, QDate(2027, 1, 31));
    // December and January make two rows, and the two footers bring the count to four.
    QCOMPARE(p.w->ListItems().Count(), 4);
}

void TestFrmList::anotherReportDropsTheMonthsMovements_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("rental income") << 12;
    QTest::newRow("the day's cash") << 11;
    QTest::newRow("the months searched again") << 14;
}

// One month's movements sit in the frame's own list, apart from the main list, so they have to be
// cleared whenever the main list gets another report.
void TestFrmList::anotherReportDropsTheMonthsMovements()
{
    QFETCH(int, tab);
    TProgram p;
    p.w->TabMenu(14);
    p.w->ListeClickItem(2);
    // More than the header must be there first, or the empty list expected at the end would prove
    // nothing.
    QVERIFY(p.f->Liste->Items().Count() > 1);
    // The summary is already the open tab in this case, so the search button stands in for a
    // change of tab.
    if (tab == 14)
        p.w->btnAramaClick();
    else
        p.w->TabMenu(tab);
    QCOMPARE(p.w->Host().CurrentKind(), TFrameKind::List);
    // December's movements are not left under another list.
    QCOMPARE(p.f->Liste->Items().Count(), 0);
}

// Of the three rentals only 33, from 20 to 23 December, falls in the range. The other two ended on
// 4 and 12 December, before it begins.
void TestFrmList::rentalsBehindTheCalendar()
{
    TProgram p;
    p.w->TabMenu(13);
    QCOMPARE(p.f->ETitle->text(), QString("\n19.12.2026 - 02.01.2027"));
    // Compared without pictures and tags; the tag that matters, the rental's id, is checked on its
    // own below.
    QCOMPARE(p.Rows(p.f->Liste->Items(), false),
             (QStringList{QString("%1| CARS FOR RENT|||||").arg(int(sitHeader)),
                          QString("%1|Fiat Egea 34 AB 12|20.12.2026 10:00  -  23.12.2026 10:00|IT IS DELIVERED|||")
                              .arg(int(sitDefault))}));
    QCOMPARE(p.f->Liste->Items().Row(1).Tag, 33);
    QVERIFY(!p.f->Liste->Items().Templates().AltDetayVisible);
    // One car by its plate.
    p.f->KiralamaDetay("19.12.2026", "02.01.2027", "06 CD 34");
    // Car 6 has no rental in these days, so only the header is left.
    QCOMPARE(p.f->Liste->Items().Count(), 1);
    // A click on a car's row of the grid lists its rentals and names the
    // car over them.
    auto *grid = p.w->findChild<QTableWidget *>("sgMusait");
    QVERIFY(grid && grid->isVisible());
    int row = -1;
    // A cell without an item gives null, so the item is tested before its text is read.
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0) && grid->item(r, 0)->text().contains(QLatin1String("34 AB 12")))
            row = r;
    QVERIFY(row >= 0);
    // The click goes to the viewport because visualItemRect gives its rectangle in viewport
    // coordinates. The title is then awaited rather than read at once, so the list may also be
    // filled a little later.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 0)).center());
    QTRY_COMPARE(p.f->ETitle->text(), QString("Fiat Egea 34 AB 12\n19.12.2026 - 02.01.2027"));
    QCOMPARE(p.f->Liste->Items().Count(), 2);
}

// The income report switches off the upper detail in the templates of the main list, which other
// frames use as well. Hiding the frame has to switch it back on, and coming back must not bring up
// the old car's rentals.
void TestFrmList::showAndHide()
{
    TProgram p;
    p.w->btnAramaClick();
    p.w->ListeClickItem(1);
    QVERIFY(p.f->Liste->Items().Count() > 0);
    QVERIFY(!p.w->ListItems().Templates().UstVisible);
    // Another frame over it: the main list's rows show their upper detail again.
    p.w->TabMenu(4);
    p.w->Host().HideFrame(TFrameKind::List);
    QVERIFY(p.w->ListItems().Templates().UstVisible);
    p.w->TabMenu(12);
    QCOMPARE(p.f->Liste->Items().Count(), 0);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(TestFrmList)
#include "testFrmList.moc"
