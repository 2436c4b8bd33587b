// The settings frame against the project's sync server: the list page and
// its number fields (local write and general-table update on leaving a
// field), the allowance reaching the rental price, the language change, the
// links, the back button, the remember switch, the users' rights with the
// list asked for again, the cash account slots, the password change and the
// account deletion with its three questions.
#include "FakeWindowServices.h"
#include "LoginRows.h"
#include "PasswordHash.h"
#include "RentalFrames.h"
#include "RentalPriceQuery.h"
#include "RequestLine.h"
#include "ServerProgram.h"
#include "SyncTestSession.h"
#include "Toast.h"
#include "frmAyarlar.h"
#include "frmLogin.h"
#include "ui_frmAyarlar.h"
#include "ui_frmLogin.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Shared by the administrator and by each user AddUser creates. At eight characters it passes the
// length check, so a refused change in passwordTable has another cause.
const QString Password = QStringLiteral("secret77");
// What SessionPass holds when the session does not know the real password. It must not be stored
// as a remembered one, and it is what the deletion leaves behind.
const QString Placeholder = QString::fromLatin1(BuildSettings::PlaceholderPassword);

// Puts the settings and login frames into a fake window on top of the server program, and adds
// what a test does as a user: log in, open a page, type into a field, click a row.
// LogInAdministrator comes before AddUser, which needs fid, and Open comes before ui(), which
// reads through f.
struct TSettingsProgram : TServerProgram
{
    TSettingsProgram()
    {
        RegisterSettingsFrame(frames);
        RegisterLoginFrame(frames);
        // Ties the rental settings to the database and to the sync round.
        // allowanceReachesTheRentalPrice relies on this for a value that arrives from another
        // device.
        BindRentalSettings(dmod, sync.Round);
        window = std::make_unique<TFakeWindowServices>(dmod, frames);
        SetToastHost(&window->panel);
        window->panel.show();
        window->panel.activateWindow();
        // Keyboard focus and the signals for leaving a field need an active window, so the tests
        // wait for it before they type.
        QVERIFY(QTest::qWaitForWindowActive(&window->panel));
    }
    ~TSettingsProgram()
    {
        // The toast host is taken back before the panel it points to is destroyed.
        SetToastHost(nullptr);
        // The window was built on dmod and frames, which belong to the base, so it is destroyed
        // while they still exist.
        window.reset();
    }

    // The company's administrator, logged in on this device; further users
    // of the company are on the server only.
    void LogInAdministrator()
    {
        // AddAdmin creates the company and gives its id. The session fields are then filled by
        // hand instead of through the login page, with the ids kept as text.
        fid = AddAdmin(true, Password);
        uid = AdminUid;
        dmod.SessionFID = QString::number(fid);
        dmod.SessionUID = QString::number(uid);
        dmod.SessionPass = Password;
        // Role 10 is an administrator and 1 an ordinary user, the same numbers that the rights
        // change sends.
        dmod.SessionYetki = QStringLiteral("10");
        dmod.SessionEmail = QStringLiteral("owner@example.com");
    }
    // The user is added on the server, in the company of fid. The device learns of him when it
    // asks for the user list.
    int AddUser(const QString &name, const QString &email, int yetki, int durum)
    {
        TFakeAccounts::TUser u;
        u.Fid = fid;
        u.Name = name;
        u.Email = email;
        u.Yetki = yetki;
        u.Durum = durum;
        return server.Accounts().AddUser(u, Password);
    }
    // The result points into the copy kept in users, which every call replaces. Use it at once and
    // do not hold it over a second call; it is nullptr when the id is unknown.
    const TFakeAccounts::TUser *ServerUser(int id)
    {
        users = server.Accounts().Users();
        // as_const keeps the loop from detaching the list, which would copy it if it is shared.
        for (const TFakeAccounts::TUser &u : std::as_const(users))
            if (u.Uid == id)
                return &u;
        return nullptr;
    }

    // Shows the frame and then selects the page through fopen, as the program's menu would by
    // number. A test may call it again on the same program, as passwordTable does after a changed
    // password.
    TfmAyarlar *Open(int page)
    {
        f = qobject_cast<TfmAyarlar *>(window->Host().ShowFrame(TFrameKind::Ayarlar));
        f->fopen(page);
        return f;
    }
    Ui::TfmAyarlar &ui() { return f->Ui(); }
    // Types into a field as a user does: a click into it, the text over
    // what it held, then the key that leaves it.
    void TypeInto(QLineEdit *field, const QString &text, Qt::Key leave = Qt::Key_Tab)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->hasFocus());
        // Selecting all makes the typed text replace the old one. keyClicks with an empty text
        // would press no key and leave the old value standing, hence Delete in that case.
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
        // The key that leaves the field is what starts the save, so the checks belong after this
        // call.
        QTest::keyClick(field, leave);
    }
    // visualItemRect is in the viewport's coordinates, so the click has to go to the viewport and
    // not to the list widget around it.
    void ClickRow(QListWidget *list, int row)
    {
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Searches by the id stored with the item, because the list is filled again after each rights
    // change and a row number from before may no longer fit. Gives -1 when the user is not listed.
    int RowOfUser(int id)
    {
        for (int i = 0; i < ui().lbYetki->count(); ++i)
            if (ui().lbYetki->item(i)->data(TfmAyarlar::UserIdRole).toInt() == id)
                return i;
        return -1;
    }

    std::unique_ptr<TFakeWindowServices> window;
    TfmAyarlar *f = nullptr;
    int fid = 0;
    int uid = 0;
    // Holds the users that ServerUser points into, so it has to live as long as such a pointer is
    // used.
    QList<TFakeAccounts::TUser> users;
};

} // namespace

// Qt Test runs the private slots as test functions and calls each once per row of its _data
// partner. Every run creates a new TSettingsProgram, so a row's scripted replies and stored values
// stay its own.
class TestFrmAyarlar : public QObject
{
    Q_OBJECT
private slots:
    void listPageShowsTheRow();
    void numberFieldsSaveOnLeaving_data();
    void numberFieldsSaveOnLeaving();
    void allowanceReachesTheRentalPrice_data();
    void allowanceReachesTheRentalPrice();
    void languageChangeEndsTheProgram();
    void languageRowsOrder_data();
    void languageRowsOrder();
    void supportSiteLink_data();
    void supportSiteLink();
    void fixedLinks();
    void backButton_data();
    void backButton();
    void rememberSwitch();
    void rightsChangeLines();
    void rightsPanelByRoleAndRow_data();
    void rightsPanelByRoleAndRow();
    void cashAccountSlots();
    void passwordTable_data();
    void passwordTable();
    void deletionAnswers_data();
    void deletionAnswers();
    void deletionOnlyByAnAdministrator();
    void deletionDropsALateRound();
};

// --- The list page ------------------------------------------------------------

void TestFrmAyarlar::listPageShowsTheRow()
{
    TSettingsProgram p;
    p.LogInAdministrator();
    // One value for each way of showing a number: whole kilometres, a zero, a rate with decimals,
    // a large price and a price with cents.
    p.dmod.Db.ExecuteSql("UPDATE ZAYARLAR SET KM0=150, KM3=0, KMT=2.5, S1=1500, S4=12.35 WHERE ID=1");
    p.Open(0);
    QCOMPARE(p.window->log, QStringList{QStringLiteral("NewAddButtonHide")});
    QCOMPARE(p.f->Page(), int(TfmAyarlar::PageList));
    QCOMPARE(p.ui().Title->text(), QStringLiteral("Settings"));
    // Kilometres show without decimals, rates and prices with two, and prices with a thousands
    // comma: 1500 reads "1,500.00". A zero shows as an empty field.
    QCOMPARE(p.ui().edtKM0->text(), QStringLiteral("150"));
    QCOMPARE(p.ui().edtKM3->text(), QString());
    QCOMPARE(p.ui().edtKMT->text(), QStringLiteral("2.50"));
    QCOMPARE(p.ui().edtNavigasyon->text(), QStringLiteral("1,500.00"));
    QCOMPARE(p.ui().edtOzel->text(), QStringLiteral("12.35"));
    QCOMPARE(p.ui().edtEkSurucu->text(), QString());
    QCOMPARE(p.ui()._lbl6->text(), QStringLiteral("Firm  No: ") + p.server.Accounts().Companies().first().Code);
    QVERIFY(!p.ui().Switch1->isChecked());
    // The captions speak English, the password entry reads message 175.
    QCOMPARE(p.ui().ListBoxItem20->text(), QStringLiteral("Change language"));
    QCOMPARE(p.ui().ListBoxItem3->text(), QStringLiteral("Deleting an Account"));
    QCOMPARE(p.ui()._lbl3->text(), QStringLiteral("Change Password"));
}

// Lets addColumn and QFETCH carry a Qt::Key. It has to stand at file level, ahead of its first use
// as a column type.
Q_DECLARE_METATYPE(Qt::Key)

void TestFrmAyarlar::numberFieldsSaveOnLeaving_data()
{
    // A payload is a 9, the assignment and the WHERE clause. "shown" is the field after leaving it
    // and "stored" the raw column, which may differ: 2.5 is stored but shown and sent as 2.50.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before"); // the row's value before, as SQL
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::Key>("leave");
    QTest::addColumn<QString>("payload"); // "" when nothing is sent
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    QTest::newRow("KM0") << "edtKM0" << "0" << "150" << Qt::Key_Tab << "9KM0 = '150' WHERE ID=1" << "150" << "150";
    QTest::newRow("KM1 left with Return") << "edtKM1" << "0" << "200" << Qt::Key_Return << "9KM1 = '200' WHERE ID=1"
                                          << "200" << "200";
    // Kilometres are rounded, not cut off: 99.6 is sent, shown and stored as 100.
    QTest::newRow("KM2 decimals: whole km") << "edtKM2" << "0" << "99.6" << Qt::Key_Tab << "9KM2 = '100' WHERE ID=1"
                                            << "100" << "100";
    QTest::newRow("KM3") << "edtKM3" << "0" << "250" << Qt::Key_Tab << "9KM3 = '250' WHERE ID=1" << "250" << "250";
    QTest::newRow("KM4") << "edtKM4" << "0" << "300" << Qt::Key_Tab << "9KM4 = '300' WHERE ID=1" << "300" << "300";
    // A zero is a real value and is sent as '0', although the field then looks empty.
    QTest::newRow("KM5 from 150 to 0") << "edtKM5" << "150" << "0" << Qt::Key_Tab << "9KM5 = '0' WHERE ID=1" << ""
                                       << "0";
    QTest::newRow("KMT") << "edtKMT" << "0" << "2.5" << Qt::Key_Tab << "9KMT = '2.50' WHERE ID=1" << "2.50" << "2.5";
    QTest::newRow("S1 navigation") << "edtNavigasyon" << "0" << "1500" << Qt::Key_Tab
                                   << "9S1 = '1500.00' WHERE ID=1" << "1,500.00" << "1500";
    // The comma key gives a decimal point here, so "12,5" is twelve and a half and not 125.
    QTest::newRow("S2 driver, comma typed as point") << "edtEkSurucu" << "0" << "12,5" << Qt::Key_Tab
                                                     << "9S2 = '12.50' WHERE ID=1" << "12.50" << "12.5";
    QTest::newRow("S3 baby seat") << "edtBebek" << "0" << "75" << Qt::Key_Tab << "9S3 = '75.00' WHERE ID=1"
                                  << "75.00" << "75";
    // An emptied price counts as zero and is sent as plain '0', without the decimals other prices
    // get.
    QTest::newRow("S4 emptied") << "edtOzel" << "25" << "" << Qt::Key_Tab << "9S4 = '0' WHERE ID=1" << "" << "0";
    // The comparison is on the value, not on the text: the field held "1,500.00" and "1500" was
    // typed. Nothing is sent, but the field goes back to the formatted text.
    QTest::newRow("the same value: nothing sent") << "edtNavigasyon" << "1500" << "1500" << Qt::Key_Tab << ""
                                                  << "1,500.00" << "1500";
    // The field refuses the letters, so the selected 120 is not replaced and leaving it finds no
    // change.
    QTest::newRow("letters are not typed: nothing sent") << "edtKM0" << "120" << "abc" << Qt::Key_Tab << ""
                                                         << "120" << "120";
}

void TestFrmAyarlar::numberFieldsSaveOnLeaving()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(Qt::Key, leave);
    QFETCH(QString, payload);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    TSettingsProgram p;
    p.LogInAdministrator();
    // The four price fields have names of their own; the others carry their column after "edt", so
    // "edtKM0" gives "KM0".
    const QString column = field == QLatin1String("edtNavigasyon") ? QStringLiteral("S1")
        : field == QLatin1String("edtEkSurucu")                 ? QStringLiteral("S2")
        : field == QLatin1String("edtBebek")                    ? QStringLiteral("S3")
        : field == QLatin1String("edtOzel")                     ? QStringLiteral("S4")
                                                                : field.mid(3);
    // Written before Open, since the page shows the row as it stands when it is opened.
    p.dmod.Db.ExecuteSql(QStringLiteral("UPDATE ZAYARLAR SET %1=%2 WHERE ID=1").arg(column, before));
    p.Open(0);
    auto *edit = p.f->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    p.TypeInto(edit, typed, leave);
    // Leaving it once more (the focus moves on) changes nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(p.Row(QStringLiteral("select %1 from ZAYARLAR where ID=1").arg(column)), stored);
    const QList<TRequestLine> sent = p.Sent(TOperation::GeneralTableUpdate);
    // Rows with an empty payload expect silence on the network and end here.
    if (payload.isEmpty()) {
        QVERIFY(sent.isEmpty());
        return;
    }
    QCOMPARE(sent.size(), 1);
    // The same text comes back in the change log with a colon after the table number: "9KM0 =
    // '150' WHERE ID=1" is logged as "9:KM0 = '150' WHERE ID=1", which is why mid(1) drops the 9.
    QCOMPARE(sent.first().Payload, payload);
    QCOMPARE(sent.first().Op, QStringLiteral("5"));
    QCOMPARE(sent.first().Company, QString::number(p.fid));
    QCOMPARE(sent.first().Password, Password);
    // The server took it and hands it on to the company's devices.
    QCOMPARE(p.server.ChangeLog(QString::number(p.fid)).last(),
             TFakeSyncServer::ChangeLine(5, 0, 1, QStringLiteral("9:") + payload.mid(1)));
}

void TestFrmAyarlar::allowanceReachesTheRentalPrice_data()
{
    QTest::addColumn<bool>("here");
    QTest::newRow("saved here") << true;
    // It arrives with a round; the next price reads it, not the one kept
    // from before.
    QTest::newRow("saved on another device") << false;
}

void TestFrmAyarlar::allowanceReachesTheRentalPrice()
{
    QFETCH(bool, here);
    TSettingsProgram p;
    p.LogInAdministrator();
    // Starts at 100 so that the first price reads and keeps a value different from the 320 that
    // follows.
    p.dmod.Db.ExecuteSql("UPDATE ZAYARLAR SET KM1=100 WHERE ID=1");
    TRentalPriceQuery query(p.dmod.Db);
    // The kept allowances belong to the whole program and outlive a single TSettingsProgram, so a
    // value from an earlier row has to go first.
    ProgramKmPerDay().Forget();
    // A rental of 3 days (allowance KM1) reads it and keeps it for the run.
    QCOMPARE(ProgramKmPerDay().PerDay(query, KmBracketOfDays(3)), 100);
    if (here) {
        p.Open(0);
        p.TypeInto(p.ui().edtKM1, QStringLiteral("320"));
    } else {
        // Puts the change into the company's log as another device would have done; the round then
        // fetches it and applies it to the local row.
        p.server.AddChange(QString::number(p.fid), 5, 0, QStringLiteral("9:KM1 = '320' WHERE ID=1"));
        QVERIFY(RunRound(p.sync.Round));
    }
    QCOMPARE(p.Row("select KM1 from ZAYARLAR where ID=1"), QStringLiteral("320"));
    // The same query object and the same three days as before, so 320 shows that the kept 100 was
    // dropped and the row read again.
    QCOMPARE(ProgramKmPerDay().PerDay(query, KmBracketOfDays(3)), 320);
}

// --- Languages ----------------------------------------------------------------

void TestFrmAyarlar::languageChangeEndsTheProgram()
{
    TSettingsProgram p;
    p.LogInAdministrator();
    p.Open(0);
    QTest::mouseClick(p.ui().ListBoxItem20, Qt::LeftButton);
    QCOMPARE(p.f->Page(), int(TfmAyarlar::PageLanguages));
    // The row's D is still 0 while English is already marked, so the mark follows the language in
    // use and not the stored column.
    QVERIFY(p.ui().rbEN->isChecked());
    // The language spoken now: nothing happens.
    QTest::mouseClick(p.ui().rbEN, Qt::LeftButton);
    QVERIFY(p.platform.messages.isEmpty());
    QVERIFY(!p.window->log.contains(QStringLiteral("CloseProgram")));
    QCOMPARE(p.Row("select D from ZAYARLAR where ID=1"), QStringLiteral("0"));
    // Another one: stored, the lists refilled, the page locked, "RESTARTING",
    // the end of the program.
    QTest::mouseClick(p.ui().rbAR, Qt::LeftButton);
    // D, DilIndex and Lang all have to move to 7. The column is for the next start, the other two
    // for what still runs until the program ends.
    QCOMPARE(p.Row("select D from ZAYARLAR where ID=1"), QStringLiteral("7"));
    QCOMPARE(p.dmod.DilIndex, 7);
    QCOMPARE(p.dmod.Lang.Language, 7);
    QCOMPARE(p.platform.messages, QStringList{QStringLiteral("RESTARTING")});
    QCOMPARE(p.window->log.last(), QStringLiteral("CloseProgram"));
    // The panel covers the page, and list and tool bar are disabled, so no second language can be
    // chosen while the program is closing.
    QVERIFY(p.ui().pnlReset->isVisible());
    QVERIFY(!p.ui().vsDil->isEnabled());
    QVERIFY(!p.ui().pToolBar->isEnabled());
    // Nothing switches live.
    QCOMPARE(p.ui().ListBoxItem20->text(), QStringLiteral("Change language"));
}

void TestFrmAyarlar::languageRowsOrder_data()
{
    // "first" is the object name of the row expected on top. The desktop's language and the
    // current one both influence the order.
    QTest::addColumn<QLocale::Language>("desktop");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("first");
    QTest::newRow("English desktop, English: the layout's order") << QLocale::English << 2 << "lEN";
    QTest::newRow("English desktop, French: the current one first") << QLocale::English << 4 << "lFR";
    // The desktop's language moves up although another one is in use; the mark stays on the
    // current language.
    QTest::newRow("German desktop: German first") << QLocale::German << 2 << "lDE";
    QTest::newRow("Portuguese desktop") << QLocale::Portuguese << 2 << "lPo";
}

void TestFrmAyarlar::languageRowsOrder()
{
    QFETCH(QLocale::Language, desktop);
    QFETCH(int, current);
    QFETCH(QString, first);
    TSettingsProgram p;
    // Desktop locale and current language are set before the page is opened, since the order of
    // the rows depends on both.
    p.platform.locale = QLocale(desktop);
    p.dmod.DilIndex = current;
    p.Open(0);
    QTest::mouseClick(p.ui().ListBoxItem20, Qt::LeftButton);
    QCOMPARE(p.ui().lyvsDil->itemAt(0)->widget()->objectName(), first);
    // Moving a row to the top must not lose or double one, so the layout still holds 21 items.
    QCOMPARE(p.ui().lyvsDil->count(), 21);
    // Checked by Tag over all radio buttons, so exactly the current language is marked wherever
    // its row now stands.
    for (QRadioButton *radio : p.ui().vsDil->findChildren<QRadioButton *>())
        QCOMPARE(radio->isChecked(), radio->property("Tag").toInt() == current);
}

// --- Links --------------------------------------------------------------------

void TestFrmAyarlar::supportSiteLink_data()
{
    QTest::addColumn<int>("action"); // 0 the server's own, 1 a scripted reply, 2 no reply
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("opened");
    const QString maker = QString::fromLatin1(BuildSettings::MakerWebAddress);
    // With no scripted reply the server answers itself, and its address ends in 2, the language
    // number the request carried.
    QTest::newRow("the server's site for the language") << 0 << "" << maker + "support/2";
    QTest::newRow("an https link") << 1 << "https://help.quelvarin.example/en" << "https://help.quelvarin.example/en";
    QTest::newRow("an http link") << 1 << "http://help.quelvarin.example" << "http://help.quelvarin.example";
    // The scheme is right but the host is empty, with three slashes in a row. Such a link is
    // replaced by the maker's address, so a path on the local machine is not opened.
    QTest::newRow("no host") << 1 << "https:///etc/passwd" << maker;
    QTest::newRow("a file") << 1 << "file:///tmp/setup.sh" << maker;
    QTest::newRow("another scheme") << 1 << "ftp://files.quelvarin.example/" << maker;
    // Scheme and host are both there, but ten characters are below the accepted length.
    QTest::newRow("too short") << 1 << "http://a.b" << maker;
    // A reply of "0" is the server's refusal and is treated like a lost connection: the maker's
    // address opens instead.
    QTest::newRow("refused") << 1 << "0" << maker;
    QTest::newRow("no connection") << 2 << "" << maker;
}

void TestFrmAyarlar::supportSiteLink()
{
    QFETCH(int, action);
    QFETCH(QString, reply);
    QFETCH(QString, opened);
    TSettingsProgram p;
    p.LogInAdministrator();
    if (action == 1)
        p.server.SetReply(TOperation::SupportSiteRequest, TFakeSyncServer::Reply(reply));
    else if (action == 2)
        p.server.SetReply(TOperation::SupportSiteRequest, TFakeSyncServer::CloseWithoutReply());
    p.Open(0);
    QTest::mouseClick(p.ui().lblSatinAl, Qt::LeftButton);
    // No wait is needed between the click and the checks, so the request, its answer and the
    // opened link are all done when the click returns.
    QCOMPARE(p.Sent(TOperation::SupportSiteRequest).size(), 1);
    QCOMPARE(p.Sent(TOperation::SupportSiteRequest).first().Payload, QStringLiteral("2"));
    QCOMPARE(p.platform.shellOpened, QStringList{opened});
    QCOMPARE(p.f->Page(), int(TfmAyarlar::PageList));
}

void TestFrmAyarlar::fixedLinks()
{
    // No one is logged in here: these links come from the build settings and the page itself,
    // without a request to the server.
    TSettingsProgram p;
    p.Open(0);
    QTest::mouseClick(p.ui().ListBoxItem2, Qt::LeftButton);
    QCOMPARE(p.platform.shellOpened, QStringList{QString::fromLatin1(BuildSettings::SupportChatLink)});
    // Emptied so that the second comparison holds just the links of the new-user page.
    p.platform.shellOpened.clear();
    p.f->fopen(TfmAyarlar::PageNewUser);
    QCOMPARE(p.f->Page(), int(TfmAyarlar::PageNewUser));
    QCOMPARE(p.ui().lblYeniUser->text(), QStringLiteral("Add New User for Free"));
    QCOMPARE(p.ui().Title->text(), QString());
    // The order of the clicks is the order of the expected list below: three stores, the maker's
    // address, then the address made from the label.
    for (QPushButton *image : {p.ui().Image1, p.ui().Image2, p.ui().Image3, p.ui().Image4, p.ui().lblWebsite})
        QTest::mouseClick(image, Qt::LeftButton);
    const QString maker = QString::fromLatin1(BuildSettings::MakerWebAddress);
    QVERIFY(!p.ui().lblWebsite->text().contains(QLatin1Char('/')));
    QCOMPARE(p.platform.shellOpened,
             (QStringList{QString::fromLatin1(BuildSettings::AppStorePage),
                          QString::fromLatin1(BuildSettings::DesktopStorePage),
                          QString::fromLatin1(BuildSettings::AndroidStorePage), maker,
                          QStringLiteral("https://") + p.ui().lblWebsite->text()}));
    QVERIFY(maker.startsWith(p.platform.shellOpened.last()));
}

// --- Back ---------------------------------------------------------------------

void TestFrmAyarlar::backButton_data()
{
    // "opened" is the page number given to fopen. Pages opened directly close the frame on back,
    // while a page reached through a list entry goes back to the list first.
    QTest::addColumn<int>("opened");
    QTest::addColumn<QString>("entry"); // a list entry chosen first, or ""
    QTest::addColumn<bool>("closes");
    QTest::newRow("the list page") << 0 << "" << true;
    QTest::newRow("adding a user or device") << 11 << "" << true;
    QTest::newRow("the cash accounts") << 12 << "" << true;
    QTest::newRow("a page of the list: back to the list") << 0 << "_lbl3" << false;
    QTest::newRow("the privacy page of the list") << 0 << "ListBoxItem24" << false;
}

void TestFrmAyarlar::backButton()
{
    QFETCH(int, opened);
    QFETCH(QString, entry);
    QFETCH(bool, closes);
    TSettingsProgram p;
    p.LogInAdministrator();
    p.Open(opened);
    if (!entry.isEmpty())
        QTest::mouseClick(p.f->findChild<QPushButton *>(entry), Qt::LeftButton);
    // Plants a leftover result so that the back button can be seen to clear it before another page
    // shows.
    p.ui().lTitle->setText(QStringLiteral("a result"));
    QTest::mouseClick(p.ui().btnGeri, Qt::LeftButton);
    QCOMPARE(p.ui().lTitle->text(), QString());
    QCOMPARE(p.window->Host().IsShown(TFrameKind::Ayarlar), !closes);
    // Closing the frame also asks the window for tab 1. A step back to the list must not do so.
    QCOMPARE(p.window->log.contains(QStringLiteral("TabMenu(1)")), closes);
    if (closes)
        return;
    QCOMPARE(p.f->Page(), int(TfmAyarlar::PageList));
    QCOMPARE(p.ui().Title->text(), QStringLiteral("Settings"));
    // From the list page the second press closes the frame, so two presses leave from any of the
    // list's pages tried here.
    QTest::mouseClick(p.ui().btnGeri, Qt::LeftButton);
    QVERIFY(!p.window->Host().IsShown(TFrameKind::Ayarlar));
    QVERIFY(p.window->log.contains(QStringLiteral("TabMenu(1)")));
}

// --- Remember password --------------------------------------------------------

void TestFrmAyarlar::rememberSwitch()
{
    TSettingsProgram p;
    p.LogInAdministrator();
    p.Open(0);
    QTest::mouseClick(p.ui().Switch1, Qt::LeftButton);
    QVERIFY(p.ui().Switch1->isChecked());
    // The switch is stored as -1 for on and 0 for off. The password sits in YUSERS and must be
    // there just while the switch is on.
    QCOMPARE(p.Row("select LOGIN from ZAYARLAR where ID=1"), QStringLiteral("-1"));
    QCOMPARE(p.Row("select PASS from YUSERS"), Password);
    QTest::mouseClick(p.ui().Switch1, Qt::LeftButton);
    QVERIFY(!p.ui().Switch1->isChecked());
    QCOMPARE(p.Row("select LOGIN from ZAYARLAR where ID=1"), QStringLiteral("0"));
    QCOMPARE(p.Row("select PASS from YUSERS"), QString());
    // A session that does not hold this login's password stores none.
    p.dmod.SessionPass = Placeholder;
    QTest::mouseClick(p.ui().Switch1, Qt::LeftButton);
    // The click is taken back: the switch returns to off, and neither LOGIN nor PASS is written
    // with the placeholder.
    QVERIFY(!p.ui().Switch1->isChecked());
    QCOMPARE(p.Row("select LOGIN from ZAYARLAR where ID=1"), QStringLiteral("0"));
    QCOMPARE(p.Row("select PASS from YUSERS"), QString());
}

// --- Users' rights ------------------------------------------------------------

void TestFrmAyarlar::rightsChangeLines()
{
    TSettingsProgram p;
    p.LogInAdministrator();
    const int can = p.AddUser(QStringLiteral("Can Demir"), QStringLiteral("can@example.com"), 1, 1);
    p.Open(0);
    QTest::mouseClick(p.ui()._lbl2, Qt::LeftButton);
    QCOMPARE(p.f->Page(), int(TfmAyarlar::PageUsers));
    QCOMPARE(p.ui().Title->text(), QStringLiteral("User Authorizations"));
    // Opening the page asks the server for the users, so one request is already counted before any
    // change.
    QCOMPARE(p.Sent(TOperation::UserListRequest).size(), 1);
    QCOMPARE(p.ui().lbYetki->count(), 2);
    const int row = p.RowOfUser(can);
    QCOMPARE(p.ui().lbYetki->item(row)->text(), QStringLiteral("Can Demir  Users\ncan@example.com  Active"));
    p.ClickRow(p.ui().lbYetki, row);
    QVERIFY(p.ui().pYetki->isEnabled());
    QCOMPARE(p.ui().lblusers->text(), QStringLiteral("can@example.com"));
    QCOMPARE(p.ui().lblDurum->text(), QStringLiteral("Active"));
    // The box holds an empty item at 0, the administrator at 1 and the user at 2.
    QCOMPARE(p.ui().cbyetki->currentIndex(), 2);
    QVERIFY(p.ui().edtDurum->isChecked());

    // Made an administrator: the line, then the list asked for again at
    // once (within the duplicate window) and showing the server's rights.
    p.platform.now = p.platform.now.addSecs(2);
    // The keyboard is used so that the box changes as by a user: one step up from 2 reaches the
    // administrator.
    p.ui().cbyetki->setFocus();
    QTest::keyClick(p.ui().cbyetki, Qt::Key_Up);
    QList<TRequestLine> rights = p.Sent(TOperation::UserRightsChange);
    QCOMPARE(rights.size(), 1);
    QCOMPARE(rights.last().Payload, QString::number(can) + QStringLiteral("; yetki=10 "));
    QCOMPARE(rights.last().User, QString::number(p.uid));
    QCOMPARE(p.ServerUser(can)->Yetki, 10);
    // Every rights change is followed by a new list, so the page shows what the server holds and
    // not what was clicked.
    QCOMPARE(p.Sent(TOperation::UserListRequest).size(), 2);
    QCOMPARE(p.ui().lbYetki->item(p.RowOfUser(can))->text(), QStringLiteral("Can Demir  Admin\ncan@example.com  Active"));
    // The chosen user stays chosen although the list was filled again; otherwise the next key
    // would change nothing or someone else.
    QCOMPARE(p.ui().cbyetki->currentIndex(), 1);
    QCOMPARE(p.Row(QStringLiteral("select YETKI from TUSERS where ID=%1").arg(can)), QStringLiteral("10"));

    // The empty item makes a user.
    QTest::keyClick(p.ui().cbyetki, Qt::Key_Up);
    rights = p.Sent(TOperation::UserRightsChange);
    // One more step up lands on the empty item, which is sent as role 1. The refreshed panel then
    // stands on 2, the user's own item.
    QCOMPARE(rights.last().Payload, QString::number(can) + QStringLiteral("; yetki=1 "));
    QCOMPARE(p.ServerUser(can)->Yetki, 1);
    QCOMPARE(p.ui().cbyetki->currentIndex(), 2);

    // Passive, and active again.
    QTest::mouseClick(p.ui().edtDurum, Qt::LeftButton);
    rights = p.Sent(TOperation::UserRightsChange);
    // A passive user is durum=-1, not 0, and an active one is 1.
    QCOMPARE(rights.last().Payload, QString::number(can) + QStringLiteral("; durum=-1 "));
    QCOMPARE(p.ServerUser(can)->Durum, -1);
    QCOMPARE(p.ui().lbYetki->item(p.RowOfUser(can))->text(), QStringLiteral("Can Demir  Users\ncan@example.com  Passive"));
    QCOMPARE(p.ui().lblDurum->text(), QStringLiteral("Passive"));
    QVERIFY(!p.ui().edtDurum->isChecked());
    QTest::mouseClick(p.ui().edtDurum, Qt::LeftButton);
    QCOMPARE(p.Sent(TOperation::UserRightsChange).last().Payload, QString::number(can) + QStringLiteral("; durum=1 "));
    QCOMPARE(p.ServerUser(can)->Durum, 1);
    // One request on opening the page and one after each of the four changes: administrator, user,
    // passive, active.
    QCOMPARE(p.Sent(TOperation::UserListRequest).size(), 5);
}

void TestFrmAyarlar::rightsPanelByRoleAndRow_data()
{
    QTest::addColumn<QString>("session"); // the session user's role
    QTest::addColumn<QString>("chosen");  // "own" or "other"
    QTest::addColumn<bool>("enabled");
    QTest::newRow("administrator, another user") << "10" << "other" << true;
    // An administrator cannot change his own row, so he cannot take his own rights away here.
    QTest::newRow("administrator, his own row") << "10" << "own" << false;
    QTest::newRow("a user") << "1" << "other" << false;
}

// The panel reads the chosen user's role and state from the row's data,
// never from its text (here a name with "Admin" in it).
void TestFrmAyarlar::rightsPanelByRoleAndRow()
{
    QFETCH(QString, session);
    QFETCH(QString, chosen);
    QFETCH(bool, enabled);
    TSettingsProgram p;
    p.LogInAdministrator();
    // Name and address contain "Admin" and "Active" while the role is 1 and the state is -1.
    // Reading either from the row's text would give the opposite of the truth.
    const int other = p.AddUser(QStringLiteral("Admin Lee"), QStringLiteral("Active@example.com"), 1, -1);
    // Set after the login, which had put 10 there, and before Open, so the page works with the
    // row's role.
    p.dmod.SessionYetki = session;
    p.Open(0);
    QTest::mouseClick(p.ui()._lbl2, Qt::LeftButton);
    p.ClickRow(p.ui().lbYetki, p.RowOfUser(chosen == QLatin1String("own") ? p.uid : other));
    QCOMPARE(p.ui().pYetki->isEnabled(), enabled);
    if (chosen == QLatin1String("other")) {
        QCOMPARE(p.ui().cbyetki->currentIndex(), 2);
        QVERIFY(!p.ui().edtDurum->isChecked());
        QCOMPARE(p.ui().lblDurum->text(), QStringLiteral("Passive"));
        QCOMPARE(p.ui().lblusers->text(), QStringLiteral("Active@example.com"));
    } else {
        // The administrator's own role is still shown, though the panel is locked.
        QCOMPARE(p.ui().cbyetki->currentIndex(), 1);
    }
    // Filling the panel sets the box and the switch from code, and this must not be taken for a
    // change by the user and sent.
    QVERIFY(p.Sent(TOperation::UserRightsChange).isEmpty());
}

// --- Cash accounts ------------------------------------------------------------

void TestFrmAyarlar::cashAccountSlots()
{
    TSettingsProgram p;
    p.LogInAdministrator();
    // Slot 2 becomes the bank account that the card refers to further down.
    p.dmod.Db.ExecuteSql("UPDATE KASAHESAP SET HESAP='B', HESAPAD='Bank', TID=1 WHERE ID=2");
    // The row was written straight into the database, so the account lists have to be loaded again
    // before the page uses them.
    p.dmod.Lookups.LoadAccountListType1();
    p.dmod.Lookups.LoadAccountListType2();
    p.Open(TfmAyarlar::PageAccounts);
    QCOMPARE(p.ui().Title->text(), QStringLiteral("Cash Calculations"));
    QListWidget *list = p.ui().lbHesap;
    // A heading and 20 slots. Since the heading takes row 0, a slot's row equals its ID in
    // KASAHESAP.
    QCOMPARE(list->count(), 21);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Account Code, Account Name"));
    // Slots are filled in order: the first empty one invites a click, while a later empty one
    // shows no text.
    QCOMPARE(list->item(1)->text(), QStringLiteral("Click to change"));
    QCOMPARE(list->item(2)->text(), QStringLiteral("2, B, Bank"));
    QCOMPARE(list->item(3)->text(), QString());
    QVERIFY(!p.ui().pnlKUst->isVisible());

    // The first empty slot becomes a card credited to the bank after 3 days.
    p.ClickRow(list, 1);
    QVERIFY(p.ui().pnlKUst->isVisible());
    QVERIFY(p.ui().edtHesap->hasFocus());
    QTest::keyClicks(p.ui().edtHesap, QStringLiteral("V1"));
    QTest::mouseClick(p.ui().edtHesapAd, Qt::LeftButton);
    QTest::keyClicks(p.ui().edtHesapAd, QStringLiteral("O'Neil Visa"));
    // Bank and days belong to a card, so their panel appears when that kind is chosen.
    QVERIFY(!p.ui().pnlK4->isVisible());
    QTest::mouseClick(p.ui().rbKartlar, Qt::LeftButton);
    QVERIFY(p.ui().pnlK4->isVisible());
    QTest::mouseClick(p.ui().edtGun, Qt::LeftButton);
    QTest::keyClicks(p.ui().edtGun, QStringLiteral("3"));
    p.ui().cbHesaplar->setFocus();
    // Two entries, so one stands before "Bank" and a single step down reaches it.
    QCOMPARE(p.ui().cbHesaplar->count(), 2);
    QTest::keyClick(p.ui().cbHesaplar, Qt::Key_Down);
    QCOMPARE(p.ui().cbHesaplar->currentText(), QStringLiteral("Bank"));
    QTest::mouseClick(p.ui().btnHEkle, Qt::LeftButton);

    const QList<TRequestLine> sent = p.Sent(TOperation::GeneralTableUpdate);
    QCOMPARE(sent.size(), 1);
    // TID=2 marks a card, BID is the slot number of its bank and GUN the days. The quote in the
    // name is doubled in the sent text and single again in the stored row.
    QCOMPARE(sent.first().Payload,
             QStringLiteral("7HESAP = 'V1',HESAPAD = 'O''Neil Visa', TID=2 ,BID=2 ,GUN=3 WHERE ID=1"));
    QCOMPARE(p.server.ChangeLog(QString::number(p.fid)).size(), 1);
    p.dmod.Db.OpenList(QStringLiteral("Select HESAP, HESAPAD, TID, BID, GUN from KASAHESAP where ID=1"));
    TListResult &l = p.dmod.Db.SQLListe();
    QCOMPARE(QStringList({l.Text("HESAP"), l.Text("HESAPAD"), l.Text("TID"), l.Text("BID"), l.Text("GUN")}),
             (QStringList{"V1", "O'Neil Visa", "2", "2", "3"}));
    QVERIFY(!p.ui().pnlKUst->isVisible());
    QCOMPARE(list->item(1)->text(), QStringLiteral("1, V1, O'Neil Visa"));
    // Slot 1 is now taken and slot 2 was before, so the invitation moves on to slot 3.
    QCOMPARE(list->item(3)->text(), QStringLiteral("Click to change"));
    QCOMPARE(p.ui().Title->text(), QStringLiteral("Cash Calculations"));
    // The forms' card accounts know it now.
    QVERIFY(p.dmod.Lookups.AccountNames2().contains(QStringLiteral("O'Neil Visa")));

    // Read back into the editor.
    p.ClickRow(list, 1);
    QCOMPARE(p.ui().edtHesap->text(), QStringLiteral("V1"));
    QVERIFY(p.ui().rbKartlar->isChecked());
    QCOMPARE(p.ui().edtGun->text(), QStringLiteral("3"));
    QCOMPARE(p.ui().cbHesaplar->currentText(), QStringLiteral("Bank"));
    // Another slot's code, in another case, and an empty code: message 87,
    // nothing saved or sent.
    for (const QString &code : {QStringLiteral("b"), QString()}) {
        // "b" clashes with the "B" of slot 2, so codes are compared without regard to case. The
        // empty code gets the same refusal, and the stored V1 and the count of sent lines stay as
        // they were.
        p.ui().edtHesap->setText(code);
        QTest::mouseClick(p.ui().btnHEkle, Qt::LeftButton);
        QCOMPARE(p.ui().Title->text(), QStringLiteral("Account Code exists"));
        QCOMPARE(p.Sent(TOperation::GeneralTableUpdate).size(), 1);
        QCOMPARE(p.Row("select HESAP from KASAHESAP where ID=1"), QStringLiteral("V1"));
    }
    // Made a cash account: a card's bank and days go.
    p.ui().edtHesap->setText(QStringLiteral("V1"));
    QTest::mouseClick(p.ui().rbKasa, Qt::LeftButton);
    QTest::mouseClick(p.ui().btnHEkle, Qt::LeftButton);
    // Bank and days are sent as Null, so the slot does not keep values of the card it used to be.
    QCOMPARE(p.Sent(TOperation::GeneralTableUpdate).last().Payload,
             QStringLiteral("7HESAP = 'V1',HESAPAD = 'O''Neil Visa', TID=0 ,BID=Null ,GUN=Null WHERE ID=1"));
    QCOMPARE(p.Row("select BID from KASAHESAP where ID=1"), QString());
    // A later empty slot hides the editor; the back button of the editor too.
    p.ClickRow(list, 2);
    // Slot 2 is filled, so its row opens the editor although it is not the inviting one.
    QVERIFY(p.ui().pnlKUst->isVisible());
    QTest::mouseClick(p.ui().btnKIptal, Qt::LeftButton);
    QVERIFY(!p.ui().pnlKUst->isVisible());
    p.ClickRow(list, 2);
    QVERIFY(p.ui().pnlKUst->isVisible());
    p.ClickRow(list, 4);
    // Slot 4 is empty but slot 3 comes first, so the click opens nothing and also closes the
    // editor of slot 2.
    QVERIFY(!p.ui().pnlKUst->isVisible());
    // Still the two saves from above: opening, leaving and hiding the editor send nothing.
    QCOMPARE(p.Sent(TOperation::GeneralTableUpdate).size(), 2);
}

// --- Password -------------------------------------------------------------------

void TestFrmAyarlar::passwordTable_data()
{
    // "sent" and "changed" are separate because a password can reach the server and still be
    // refused. In that case everything on the device must stay as it was.
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("new1");
    QTest::addColumn<QString>("new2");
    QTest::addColumn<int>("server"); // 0 its own answer, 1 refuses, 2 no connection
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("changed");
    QTest::newRow("changed") << Password << "better88" << "better88" << 0 << false << "The password was changed." << true << true;
    QTest::newRow("changed while remembered") << Password << "better88" << "better88" << 0 << true
                                              << "The password was changed." << true << true;
    QTest::newRow("old password wrong") << "wrong999" << "better88" << "better88" << 0 << false
                                        << "Old Password Incorrect" << false << false;
    // Both entries have eight characters and differ in the last one, so a comparison of lengths
    // would let them through.
    QTest::newRow("same length, other letters") << Password << "better88" << "better89" << 0 << false
                                                << "Different from Entered Passwords" << false << false;
    QTest::newRow("too short") << Password << "abc12" << "abc12" << 0 << false
                               << "The password should be 6 characters at least" << false << false;
    // The old password is wrong, the new ones differ and both are too short. All checks run, and
    // the last message stays.
    QTest::newRow("different and short: the last check wins") << "wrong999" << "abc" << "abd" << 0 << false
                                                               << "The password should be 6 characters at least"
                                                               << false << false;
    // The semicolon and the ¡ of the next row are separators in the request line, so a password
    // containing one is stopped before it is sent. The message shows the two signs.
    QTest::newRow("a field mark") << Password << "bet;ter88" << "bet;ter88" << 0 << false << "\u00A1  ;" << false
                                  << false;
    QTest::newRow("the line's mark") << Password << "bet\u00A1ter88" << "bet\u00A1ter88" << 0 << false
                                     << "\u00A1  ;" << false << false;
    QTest::newRow("the server refuses") << Password << "better88" << "better88" << 1 << false
                                        << "Transaction Failed!!" << true << false;
    QTest::newRow("no connection") << Password << "better88" << "better88" << 2 << false << "Transaction Failed!!"
                                   << true << false;
}

void TestFrmAyarlar::passwordTable()
{
    QFETCH(QString, old);
    QFETCH(QString, new1);
    QFETCH(QString, new2);
    QFETCH(int, server);
    QFETCH(bool, remember);
    QFETCH(QString, title);
    QFETCH(bool, sent);
    QFETCH(bool, changed);
    TSettingsProgram p;
    p.LogInAdministrator();
    // Stores the old password first, so the row can show that a change reaches the remembered copy
    // too.
    if (remember)
        QVERIFY(TLoginRows(p.dmod.Db, p.platform).SetRemember(true, Password));
    if (server == 1)
        p.server.SetReply(TOperation::PasswordChange, TFakeSyncServer::Reply(QStringLiteral("0")));
    else if (server == 2)
        p.server.SetReply(TOperation::PasswordChange, TFakeSyncServer::CloseWithoutReply());
    p.Open(0);
    QTest::mouseClick(p.ui()._lbl3, Qt::LeftButton);
    QCOMPARE(p.f->Page(), int(TfmAyarlar::PagePassword));
    QCOMPARE(p.ui().Title->text(), QStringLiteral("Change Password"));
    // The texts are typed key by key into the three fields, so a restriction in a field would take
    // part in the result.
    for (const auto &[field, text] : {std::pair{p.ui().edtPasEski, old}, std::pair{p.ui().edtPas1, new1},
                                      std::pair{p.ui().edtPas2, new2}}) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, text);
    }
    QTest::mouseClick(p.ui().PasKaydet, Qt::LeftButton);
    QCOMPARE(p.ui().lTitle->text(), title);
    // The button must be usable again after every outcome, so that a failed attempt can be
    // repeated.
    QVERIFY(p.ui().PasKaydet->isEnabled());
    const QList<TRequestLine> lines = p.Sent(TOperation::PasswordChange);
    QCOMPARE(lines.size(), sent ? 1 : 0);
    if (sent) {
        // The new password as the payload, the old one in the password field.
        QCOMPARE(lines.first().Payload, new1);
        QCOMPARE(lines.first().Password, old);
        QCOMPARE(lines.first().User, QString::number(p.uid));
    }
    // YUSERS keeps a derived key, not the password, so the test asks whether the expected password
    // fits it.
    const QString key = p.Row("select PHASH from YUSERS");
    const QString now = changed ? new1 : Password;
    QVERIFY(VerifyPassword(now, key));
    QCOMPARE(p.dmod.SessionPass, now);
    // The readable copy exists just while the password is remembered, and then it follows the
    // change. Without the switch it stays empty even after a success.
    QCOMPARE(p.Row("select PASS from YUSERS"), remember ? now : QString());
    // The entries are emptied after a success and kept after a failure, so the user can correct
    // them.
    QCOMPARE(p.ui().edtPas1->text().isEmpty(), changed);
    // The server's key follows: its own check with the new password.
    QCOMPARE(VerifyPassword(new1, p.ServerUser(p.uid)->PassKey), changed && server == 0);
    // The session's next line carries the new password, and the server
    // takes it.
    if (changed) {
        // The frame is left and opened again, so the next request is built anew from the session.
        QTest::mouseClick(p.ui().btnGeri, Qt::LeftButton);
        p.Open(0);
        QTest::mouseClick(p.ui()._lbl2, Qt::LeftButton);
        QCOMPARE(p.Sent(TOperation::UserListRequest).last().Password, new1);
        QCOMPARE(p.ui().lbYetki->count(), 1);
    }
}

// --- Account deletion -------------------------------------------------------------

void TestFrmAyarlar::deletionAnswers_data()
{
    // One answer for each question expected. The questions stop at the first no, so two answers
    // mean that the third was not asked.
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("refused"); // the server refuses the deletion
    QTest::addColumn<bool>("deleted");
    QTest::newRow("no at the first question") << QList<bool>{false} << 1 << false << false;
    QTest::newRow("no at the second") << QList<bool>{true, false} << 2 << false << false;
    QTest::newRow("no at the third") << QList<bool>{true, true, false} << 3 << false << false;
    QTest::newRow("yes three times") << QList<bool>{true, true, true} << 3 << false << true;
    // The user agreed to everything, but the server said no. The device must then keep its data,
    // session and page as if nothing had been asked.
    QTest::newRow("yes, but the server refuses") << QList<bool>{true, true, true} << 3 << true << false;
}

void TestFrmAyarlar::deletionAnswers()
{
    QFETCH(QList<bool>, answers);
    QFETCH(int, questions);
    QFETCH(bool, refused);
    QFETCH(bool, deleted);
    TSettingsProgram p;
    p.LogInAdministrator();
    TDatabase &db = p.dmod.Db;
    // The password is remembered beforehand, so LOGIN reads -1 and its reset to 0 can be seen.
    QVERIFY(TLoginRows(db, p.platform).SetRemember(true, Password));
    // Language and allowance belong to the device, so these two values have to survive the
    // deletion.
    db.ExecuteSql("UPDATE ZAYARLAR SET D=2, KM0=150 WHERE ID=1");
    db.ExecuteSql("INSERT INTO MUSTERI (ID, KODU, ADI, UID) VALUES (1, 'K1', 'Customer', 1)");
    db.ExecuteSql("INSERT INTO TUSERS (ID, ADI, EMAIL, YETKI, DURUM) VALUES (?, 'Ayse Kaya', 'x', 10, 1)", {p.uid});
    // An account of the user's own in slot 5, to show that the cash accounts go back to their
    // first state instead of staying.
    db.ExecuteSql("UPDATE KASAHESAP SET HESAP='Z', HESAPAD='Own' WHERE ID=5");
    // A download position other than 0, so its reset can be seen. Left at 40, a new login would go
    // on from the old company's place in the log.
    db.ExecuteSql("update TUPDATE SET KID=40 where TID=0");
    p.dmod.Lookups.LoadAll();
    if (refused)
        p.server.SetReply(TOperation::AccountDeletion, TFakeSyncServer::Reply(QStringLiteral("0")));
    // Kept for both outcomes: a refused deletion must leave this number alone and a completed one
    // must raise it.
    const quint64 session = p.dmod.SessionEpoch;
    // Set before the click, because the questions are asked and answered while the click is being
    // handled.
    p.platform.yesNoAnswers = answers;
    p.Open(0);
    QTest::mouseClick(p.ui().ListBoxItem3, Qt::LeftButton);
    QCOMPARE(p.platform.questions.size(), questions);
    QCOMPARE(p.platform.questions.first(), QStringLiteral("Should account registration information be deleted?"));
    if (questions == 3)
        QVERIFY(p.platform.questions.at(2).startsWith(QStringLiteral("Your requests have been received")));
    const QList<TRequestLine> lines = p.Sent(TOperation::AccountDeletion);
    // The request goes out after the third yes; any no ends the matter without a line to the
    // server.
    const bool allYes = answers == QList<bool>({true, true, true});
    QCOMPARE(lines.size(), allYes ? 1 : 0);
    if (!lines.isEmpty()) {
        QCOMPARE(lines.first().Payload, QString::fromLatin1(BuildSettings::AccountDeletionCode));
        QCOMPARE(lines.first().Payload.size(), 8);
        QCOMPARE(lines.first().Password, Password);
    }
    QCOMPARE(p.server.Accounts().Companies().isEmpty(), deleted);
    // Shared check for a no and for the server's refusal: login, customer, remembered password and
    // session are all still there and the page stays open.
    if (!deleted) {
        QCOMPARE(p.Row("select count(*) from YUSERS"), QStringLiteral("1"));
        QCOMPARE(p.Row("select count(*) from MUSTERI"), QStringLiteral("1"));
        QCOMPARE(p.Row("select LOGIN from ZAYARLAR where ID=1"), QStringLiteral("-1"));
        QCOMPARE(p.dmod.SessionFID, QString::number(p.fid));
        QCOMPARE(p.dmod.SessionEpoch, session);
        QVERIFY(!p.window->log.contains(QStringLiteral("ReturnToLogin")));
        QVERIFY(p.window->Host().IsShown(TFrameKind::Ayarlar));
        return;
    }
    // The device as at a first start, its language and settings kept.
    for (const char *table : {"YUSERS", "YFIRMA", "TUSERS", "MUSTERI"})
        QCOMPARE(p.Row(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))), QStringLiteral("0"));
    QCOMPARE(p.Row("select KID from TUPDATE where TID=0"), QStringLiteral("0"));
    // Slot 1 holds its starting account again and slot 5 is empty, so the table is put back to its
    // defaults and not just cleared.
    QCOMPARE(p.Row("select HESAP from KASAHESAP where ID=1"), QStringLiteral("T"));
    QCOMPARE(p.Row("select HESAP from KASAHESAP where ID=5"), QString());
    QCOMPARE(p.Row("select LOGIN from ZAYARLAR where ID=1"), QStringLiteral("0"));
    QCOMPARE(p.Row("select D from ZAYARLAR where ID=1"), QStringLiteral("2"));
    QCOMPARE(p.Row("select KM0 from ZAYARLAR where ID=1"), QStringLiteral("150"));
    // A new session with the start identity (the login page of a device
    // without a login then sets the company to "0").
    QCOMPARE(p.dmod.SessionFID, QStringLiteral("0"));
    QCOMPARE(p.dmod.SessionUID, QStringLiteral("0"));
    QCOMPARE(p.dmod.SessionPass, Placeholder);
    QCOMPARE(p.dmod.RequestOp, QStringLiteral("1"));
    QCOMPARE(p.dmod.SessionYetki, QString());
    // Compared with "greater" because the exact count does not matter. A raised number marks work
    // begun under the old session as outdated.
    QVERIFY(p.dmod.SessionEpoch > session);
    // One entry is left although TUSERS is empty, so this list is not expected to be empty even
    // without users.
    QCOMPARE(p.dmod.Lookups.UserNames().size(), 1);
    // The login frame, emptied, as on a device without a login.
    QVERIFY(!p.window->Host().IsShown(TFrameKind::Ayarlar));
    QCOMPARE(p.window->log.last(), QStringLiteral("ReturnToLogin"));
    auto *login = p.window->Host().FrameAs<TfmLogin>(TFrameKind::Login);
    QVERIFY(login && !login->isHidden());
    QCOMPARE(login->Page(), int(TfmLogin::PageLogin));
    QCOMPARE(login->Ui().edtEmail->text(), QString());
    QCOMPARE(login->Ui().edtPass->text(), QString());
    QCOMPARE(login->Ui().lblbilgi->text(), QString());
    // isVisibleTo asks whether the button would show within the login frame, whatever the state of
    // the windows around it.
    QVERIFY(login->Ui().btnKLogin->isVisibleTo(login));
    // The account is gone on the server too: its login is refused.
    QVERIFY(p.server.Accounts().Users().isEmpty());
}

void TestFrmAyarlar::deletionOnlyByAnAdministrator()
{
    TSettingsProgram p;
    p.LogInAdministrator();
    // Only the stored row is changed while SessionYetki stays "10", so the refusal has to come
    // from YUSERS.
    p.dmod.Db.ExecuteSql("update YUSERS set YETKI=1");
    p.Open(0);
    QTest::mouseClick(p.ui().ListBoxItem3, Qt::LeftButton);
    // The role is checked before the first question, so the user gets the toast and no dialogue.
    QVERIFY(p.platform.questions.isEmpty());
    QCOMPARE(Toast().Text(), QStringLiteral("You are not authorized to delete this account."));
    QVERIFY(p.Sent(TOperation::AccountDeletion).isEmpty());
    QCOMPARE(p.Row("select count(*) from YUSERS"), QStringLiteral("1"));
}

// A round on its way when the account goes: what it brings later never
// reaches the wiped database.
void TestFrmAyarlar::deletionDropsALateRound()
{
    TSettingsProgram p;
    p.LogInAdministrator();
    const QString company = QString::number(p.fid);
    p.server.AddChange(company, 0, 3, QStringLiteral("1,'K1','Late customer',Null,Null,Null,Null,Null,Null,Null,Null,Null,0,0,0,1"));
    // The reply is put together now, from the log that already holds the customer. It therefore
    // still brings him when the company is gone by the time it arrives.
    p.server.SetReply(TOperation::DownloadRequest,
                      TFakeSyncServer::Reply(p.server.ChangeLog(company).join(QLatin1Char('\r')), 500));
    // The spy is in place before the round starts, so its end cannot be missed.
    QSignalSpy ended(&p.sync.Round, &TSyncRound::RoundEnded);
    p.sync.Round.ALLNetUpload();
    // Waits until the download request has reached the server, so the deletion really falls into a
    // running round.
    QTRY_VERIFY_WITH_TIMEOUT(p.Sent(TOperation::DownloadRequest).size() == 1, 5000);
    p.platform.yesNoAnswers = {true, true, true};
    p.Open(0);
    QTest::mouseClick(p.ui().ListBoxItem3, Qt::LeftButton);
    QVERIFY(p.server.Accounts().Companies().isEmpty());
    // wait() sees just signals that come after its call. It would time out had the round ended
    // during the click, so it also shows that the round was still under way.
    QVERIFY(ended.wait(5000));
    // Lets events still queued after the end of the round run, so that a late write would show in
    // the checks.
    QTest::qWait(100);
    QCOMPARE(p.Row("select count(*) from MUSTERI"), QStringLiteral("0"));
    // The position stays at 0 as well. Had the round moved it on, a new login on this device could
    // skip the start of its log.
    QCOMPARE(p.Row("select KID from TUPDATE where TID=0"), QStringLiteral("0"));
}

// Supplies main() with an application object for the widgets. The moc include below it is needed
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestFrmAyarlar)
#include "testFrmAyarlar.moc"
