// The login frame against the project's sync server: the pages LoginOpen
// chooses, every login reply, the offline rules, registration of a company
// and of a joining user with their request lines and rows, approval both
// ways, the restore on a new device, the local reset, the language page and
// the country import of a fresh file.
#include "AccountRequests.h"
#include "FakePlaces.h"
#include "FakeWindowServices.h"
#include "LoginRows.h"
#include "PasswordHash.h"
#include "RequestLine.h"
#include "ServerProgram.h"
#include "SqlText.h"
#include "Toast.h"
#include "frmListe.h"
#include "frmLogin.h"
#include "ui_frmLogin.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The account helpers below store this password and most tests type it back, so a login with it
// matches. Tests that need a mismatch type another text, such as changed99.
const QString Password = QStringLiteral("secret77");

// Adds the login and picker frames and a fake window to the server program. A test that needs the
// running program constructs its own local one, so it sets up the rows and server replies it
// depends on itself.
struct TLoginProgram : TServerProgram
{
    TLoginProgram()
    {
        // Both frames come from the same host: the country and state fields of the company page
        // open the picker through it, so the login frame alone would not be enough.
        RegisterLoginFrame(frames);
        RegisterPickerFrame(frames);
        window = std::make_unique<TFakeWindowServices>(dmod, frames);
        SetToastHost(&window->panel);
        window->panel.show();
        // A login frame the host already holds is used first. ShowFrame is asked only when there
        // is none of that type, so the tests act on the frame the host knows.
        f = window->Host().FrameAs<TfmLogin>(TFrameKind::Login);
        if (!f)
            f = qobject_cast<TfmLogin *>(window->Host().ShowFrame(TFrameKind::Login));
        // In milliseconds, and well below the 8000 that WaitCheck allows. A server that stays
        // silent therefore ends in the frame's own offline handling and not in a failed wait.
        f->Check().SetReplyTimeout(1500);
    }
    // The toast host points at the window's panel, so it is cleared before the window goes. The
    // window was built from dmod and frames and is destroyed here, ahead of the base part. The
    // frame pointer must not be used after the reset.
    ~TLoginProgram()
    {
        SetToastHost(nullptr);
        window.reset();
    }

    Ui::TfmLogin &ui() { return f->Ui(); }
    // Waits for the login worker to end and returns false after eight seconds. The spy is new on
    // each call and sees only a Finished emitted from then on, so call this directly after the
    // step that starts the check, with no event processing between.
    bool WaitCheck()
    {
        QSignalSpy done(&f->Check().thcLogin, &TWorker::Finished);
        return done.wait(8000);
    }
    TLoginRows Rows() { return TLoginRows(dmod.Db, platform); }
    // Reads the fake window's log, which these tests do not clear. Once true it stays true, so a
    // false after two logins means that neither of them went on to the working screens.
    bool HandedOver() const { return window->log.contains(QStringLiteral("LoginHandOver")); }

    // With true the device has the administrator's rows as well and LoginOpen shows the normal
    // login page. With false the account exists at the server only, as on a new or joining device.
    // The result is the company id.
    int AddAdmin(bool local) { return TServerProgram::AddAdmin(local, Password); }
    // Puts the user at the server only, with no row on this device. Fields other than the three
    // set here keep the defaults of TUser. The result is the user id, which the approval answer
    // must name.
    int AddWaitingUser(int fid, const QString &name, const QString &email)
    {
        TFakeAccounts::TUser u;
        u.Fid = fid;
        u.Name = name;
        u.Email = email;
        return server.Accounts().AddUser(u, Password);
    }
    // Call LoginOpen first: it fills in the e-mail and shows the button, and a click on a disabled
    // button would do nothing. The answer comes from a worker, so follow this with WaitCheck
    // before looking at the result.
    void LogInTyping(const QString &pass)
    {
        ui().edtPass->setText(pass);
        QTest::mouseClick(ui().btnLogin, Qt::LeftButton);
    }

    std::unique_ptr<TFakeWindowServices> window;
    // Not owned: the frame belongs to the window's host and is gone once window is reset.
    TfmLogin *f = nullptr;
};

} // namespace

// Qt Test runs the private slots and pairs them by name: a slot ending in _data fills the table,
// and its partner runs once for each row. The class has no fields, so no test may count on what an
// earlier one left behind.
class TestFrmLogin : public QObject
{
    Q_OBJECT
private slots:
    void loginOpenChoosesByLocalRows_data();
    void loginOpenChoosesByLocalRows();
    void loginReplies_data();
    void loginReplies();
    void unmatchedPasswordNeedsTheServer_data();
    void unmatchedPasswordNeedsTheServer();
    void oldFileIsConvertedAtFirstLogin();
    void rememberPasswordKeepsItOnlyWhileOn();
    void newCompanyRegistration();
    void registrationRefusesPasswords_data();
    void registrationRefusesPasswords();
    void failedConnectionIsNoTakenEmail();
    void joiningAndApprovalBothWays_data();
    void joiningAndApprovalBothWays();
    // Shares the approve table, so the administrator's side is tried with the same two answers as
    // the joining side.
    void adminAnswersBothWays_data() { joiningAndApprovalBothWays_data(); }
    void adminAnswersBothWays();
    void aFurtherWaitingUserIsOfferedAfterAnApproval();
    void joiningStopsWithoutTheCompanyRow();
    void restoreOnANewDevice();
    void failedRestoreShowsWhyAndReenables_data();
    void failedRestoreShowsWhyAndReenables();
    void dbClearPostconditions();
    void languagePageTranslatesAtOnceAndAgain();
    void rightToLeftAfterThePrivacyPage();
    void countryImportOnAFreshFile();
    void aCountryOfTheCompanyPageBringsItsStates();
    void serverRowsAreCheckedAgainstTheirColumns_data();
    void serverRowsAreCheckedAgainstTheirColumns();
};

// --- LoginOpen ---------------------------------------------------------------

void TestFrmLogin::loginOpenChoosesByLocalRows_data()
{
    // The rows column names the local rows to insert, and tag is put into dmod.Tag before
    // LoginOpen. The newDevice column stands for both the restore button and the registration
    // button, which appear together or not at all.
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("newDevice");
    QTest::newRow("nothing: new-device login") << "" << 0 << int(TfmLogin::PageLogin) << true;
    QTest::newRow("nothing, first start in English: language page") << "" << 1 << int(TfmLogin::PageLanguage) << false;
    QTest::newRow("a waiting row: waiting page") << "waiting" << 0 << int(TfmLogin::PageWaiting) << false;
    // The tag is 1 here on purpose: an active local row must win over the language page, which the
    // same tag brings up on an empty file.
    QTest::newRow("an active row: login page") << "active" << 1 << int(TfmLogin::PageLogin) << false;
}

void TestFrmLogin::loginOpenChoosesByLocalRows()
{
    QFETCH(QString, rows);
    QFETCH(int, tag);
    QFETCH(int, page);
    QFETCH(bool, newDevice);
    TLoginProgram p;
    if (rows == QLatin1String("active"))
        p.AddAdmin(true);
    if (rows == QLatin1String("waiting")) {
        // The company is active while its user has DURUM 0, and it is the user's 0 that makes
        // LoginOpen choose the waiting page. The company row is needed too, since that page shows
        // the company's name.
        p.dmod.Db.ExecuteSql("INSERT INTO YFIRMA (FID, FKODU, FIRMA, DURUM) VALUES (5, 'QV0000000005', 'Rent Ltd', 1)");
        p.dmod.Db.ExecuteSql("INSERT INTO YUSERS (UID, FID, EMAIL, DURUM) VALUES (9, 5, 'new@example.com', 0)");
    }
    p.dmod.Tag = tag;
    p.f->LoginOpen();
    QCOMPARE(p.f->Page(), page);
    // isVisibleTo leaves the visibility of the frame itself out of the question but still counts
    // hidden pages in between. Buttons of a page that is not current therefore read as not
    // visible.
    QCOMPARE(p.ui().btnKLogin->isVisibleTo(p.f), newDevice);
    QCOMPARE(p.ui().btnYeni->isVisibleTo(p.f), newDevice);
    if (rows == QLatin1String("active")) {
        QCOMPARE(p.ui().edtEmail->text(), QStringLiteral("owner@example.com"));
        QVERIFY(p.ui().btnLogin->isVisibleTo(p.f));
        QVERIFY(p.ui().lblbilgi->text().contains(QStringLiteral("Ayse Kaya")));
        QCOMPARE(p.dmod.Tag, 1); // the language page is only for a device without a login
    }
    if (rows == QLatin1String("waiting"))
        QVERIFY(p.ui().lbBasvuru->text().contains(QStringLiteral("Rent Ltd")));
    // Showing the language page uses the tag up, so a later LoginOpen does not bring it back. With
    // an active row the tag was left at 1.
    if (tag == 1 && rows.isEmpty())
        QCOMPARE(p.dmod.Tag, 0);
}

// --- The login check ------------------------------------------------------

void TestFrmLogin::loginReplies_data()
{
    // A reply has two characters that are judged apart. The first decides the login: 1 goes on, 9
    // refuses, 0 waits, and an unknown one goes on. The second concerns the client version: 1 is
    // silent, 2 asks a question, 3 blocks saving. So 03 both waits and blocks.
    QTest::addColumn<int>("action"); // 0 reply, 1 closed without reply, 2 never answers
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("status");
    QTest::newRow("1: working screens") << 0 << "11" << true << 0 << "";
    QTest::newRow("9: wrong password") << 0 << "91" << false << 0 << "Email or Password is Wrong";
    QTest::newRow("0: waiting page, row waits") << 0 << "01" << false << int(TfmLogin::PageWaiting) << "";
    QTest::newRow("12: update asked, goes on") << 0 << "12" << true << 0 << "";
    QTest::newRow("03: saving blocked, waiting") << 0 << "03" << false << int(TfmLogin::PageWaiting) << "";
    QTest::newRow("unknown letter: goes on") << 0 << "Z1" << true << 0 << "";
    // Going on without a reply is allowed here because the typed password matches the local row.
    // The same two failures with a password that does not match are in
    // unmatchedPasswordNeedsTheServer.
    QTest::newRow("no reply: offline on local data") << 1 << "" << true << 0 << "";
    QTest::newRow("no answer in time: offline") << 2 << "" << true << 0 << "";
}

void TestFrmLogin::loginReplies()
{
    QFETCH(int, action);
    QFETCH(QString, reply);
    QFETCH(bool, handedOver);
    QFETCH(int, page);
    QFETCH(QString, status);
    TLoginProgram p;
    p.AddAdmin(true);
    // Only the login check is overridden. The third case leaves the connection unanswered and
    // relies on the reply timeout set in the constructor.
    p.server.SetReply(TOperation::LoginCheck, action == 0   ? TFakeSyncServer::Reply(reply)
                                              : action == 1 ? TFakeSyncServer::CloseWithoutReply()
                                                            : TFakeSyncServer::NeverAnswer());
    p.f->LoginOpen();
    p.LogInTyping(Password);
    // The worker must finish for refused, closed and silent connections too, not only for a good
    // reply.
    QVERIFY(p.WaitCheck());
    QCOMPARE(p.HandedOver(), handedOver);
    QCOMPARE(p.f->Page(), page);
    if (!status.isEmpty())
        QCOMPARE(p.ui().lbldurum->text(), status);
    // Holds for each row: whatever the outcome, the user must be able to try again.
    QVERIFY(p.ui().btnLogin->isEnabled());
    // The check's line: operation 0, the client versions, the session.
    const QList<TRequestLine> sent = p.Sent(TOperation::LoginCheck);
    // One line even when the connection was closed or timed out: the check is not repeated by
    // itself.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().Payload, QStringLiteral("44"));
    QCOMPARE(sent.first().Password, Password);
    QCOMPARE(sent.first().User, p.dmod.SessionUID);
    // The login count and date are written for each outcome in the table, a refused password
    // included. Starting from a fresh file, one attempt gives 1.
    QCOMPARE(p.Row("select LSAY from ZAYARLAR where ID=1"), QStringLiteral("1"));
    QCOMPARE(p.Row("select LTARIH from ZAYARLAR where ID=1"), QStringLiteral("21.12.2026"));
    // The reply 0 turns the active local row back to DURUM 0. That is the state in which LoginOpen
    // picks the waiting page, so the next start shows it as well.
    if (page == TfmLogin::PageWaiting)
        QCOMPARE(p.Row("select DURUM from YUSERS"), QStringLiteral("0"));
    // These three follow the second character. For 12 there is one question, no message and
    // VersionCurrent stays -1; for 03 there is no question, one message and VersionCurrent becomes
    // 0.
    QCOMPARE(p.platform.questions.size(), reply == QLatin1String("12") ? 1 : 0);
    QCOMPARE(p.dmod.VersionCurrent, reply == QLatin1String("03") ? 0 : -1);
    QCOMPARE(p.platform.messages.size(), reply == QLatin1String("03") ? 1 : 0);
}

void TestFrmLogin::unmatchedPasswordNeedsTheServer_data()
{
    QTest::addColumn<int>("action"); // 0 reply, 1 closed, 2 never answers
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<bool>("stored");
    // Only a positive reply may let in a password that the local hash does not confirm. Being
    // offline is no substitute here, unlike for a password that matches.
    QTest::newRow("accepted: the new password is the account's") << 0 << "11" << true << true;
    QTest::newRow("refused") << 0 << "91" << false << false;
    QTest::newRow("unreachable: never in") << 1 << "" << false << false;
    QTest::newRow("no answer in time: never in") << 2 << "" << false << false;
}

void TestFrmLogin::unmatchedPasswordNeedsTheServer()
{
    QFETCH(int, action);
    QFETCH(QString, reply);
    QFETCH(bool, handedOver);
    QFETCH(bool, stored);
    TLoginProgram p;
    p.AddAdmin(true);
    p.server.SetReply(TOperation::LoginCheck, action == 0   ? TFakeSyncServer::Reply(reply)
                                              : action == 1 ? TFakeSyncServer::CloseWithoutReply()
                                                            : TFakeSyncServer::NeverAnswer());
    p.f->LoginOpen();
    // Differs from the password AddAdmin stored, so the local match fails and the decision is the
    // server's alone.
    p.LogInTyping(QStringLiteral("changed99"));
    QVERIFY(p.WaitCheck());
    QCOMPARE(p.HandedOver(), handedOver);
    // The typed text goes out as it is, even though it failed against the local hash. Otherwise a
    // password changed on another device could not be accepted here.
    QCOMPARE(p.Sent(TOperation::LoginCheck).first().Password, QStringLiteral("changed99"));
    // Exactly one of the two passwords verifies afterwards. An accepted login replaces the hash,
    // so changed99 passes and the old one fails. In the other rows the old hash must survive, or a
    // mistyped password would lock the user out offline.
    const QString key = p.Row("select PHASH from YUSERS");
    QCOMPARE(VerifyPassword(QStringLiteral("changed99"), key), stored);
    QCOMPARE(VerifyPassword(Password, key), !stored);
    if (!handedOver)
        QVERIFY(p.ui().Layout4->isVisibleTo(p.f));
    if (action != 0)
        QCOMPARE(p.ui().lbldurum->text(), QStringLiteral("No Internet connection"));
    // The password is never on disk while remembering is off.
    QCOMPARE(p.Row("select PASS from YUSERS"), QString());
}

void TestFrmLogin::oldFileIsConvertedAtFirstLogin()
{
    TLoginProgram p;
    // The row as an old file has it: the password in plain text in PASS and no PHASH given.
    p.dmod.Db.ExecuteSql("INSERT INTO YUSERS (UID, FID, EMAIL, PASS, YETKI, DURUM) "
                         "VALUES (3, 12, 'old@example.com', 'plain99', 1, 1)");
    TLoginRows rows = p.Rows();
    // A failed match must leave the old row alone. Clearing PASS here would lose the only copy of
    // the password before a hash exists.
    QVERIFY(!rows.Match(QStringLiteral("old@example.com"), QStringLiteral("other")));
    QCOMPARE(p.Row("select PASS from YUSERS"), QStringLiteral("plain99"));
    // The first successful match does the conversion: it writes the hash and empties PASS, and
    // still returns the user id the login goes on with.
    const std::optional<TLoginRows::TLogin> match = rows.Match(QStringLiteral("old@example.com"), QStringLiteral("plain99"));
    QVERIFY(match);
    QCOMPARE(match->Uid, QStringLiteral("3"));
    QCOMPARE(p.Row("select PASS from YUSERS"), QString());
    QVERIFY(VerifyPassword(QStringLiteral("plain99"), p.Row("select PHASH from YUSERS")));
    // PASS is empty by now, so this match can only succeed through the new hash.
    QVERIFY(rows.Match(QStringLiteral("old@example.com"), QStringLiteral("plain99")));
}

void TestFrmLogin::rememberPasswordKeepsItOnlyWhileOn()
{
    TLoginProgram p;
    p.AddAdmin(true);
    // The file is opened up to group and others first, so that the later check shows that turning
    // the option on takes these rights away. From then on the file holds a readable password.
    QFile::setPermissions(p.file.File(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    p.f->LoginOpen();
    // A wrong password cannot turn it on.
    p.ui().edtPass->setText(QStringLiteral("wrong123"));
    QTest::mouseClick(p.ui().sbPass, Qt::LeftButton);
    // The button must spring back and LOGIN must stay 0, or a wrong password would be kept and
    // filled in at the next start.
    QVERIFY(!p.ui().sbPass->isChecked());
    QCOMPARE(p.Row("select LOGIN from ZAYARLAR where ID=1"), QStringLiteral("0"));
    p.ui().edtPass->setText(Password);
    QTest::mouseClick(p.ui().sbPass, Qt::LeftButton);
    QVERIFY(p.ui().sbPass->isChecked());
    // LOGIN holds -1 for on and 0 for off.
    QCOMPARE(p.Row("select LOGIN from ZAYARLAR where ID=1"), QStringLiteral("-1"));
    QCOMPARE(p.Row("select PASS from YUSERS"), Password);
    // Of the rights given above, the read rights of group and others must both be gone. The mask
    // leaves the owner's rights out of the comparison.
    QCOMPARE(QFile::permissions(p.file.File()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // The next start fills it in, unchanged: the login matches locally.
    p.f->LoginOpen();
    QCOMPARE(p.ui().edtPass->text(), Password);
    // A password filled in by the program must not count as typed by the user.
    QVERIFY(!p.ui().edtPass->Changed());
    QTest::mouseClick(p.ui().sbPass, Qt::LeftButton);
    // Turning the option off removes the plain copy but leaves the hash, so the user can still log
    // in by typing the password.
    QCOMPARE(p.Row("select LOGIN from ZAYARLAR where ID=1"), QStringLiteral("0"));
    QCOMPARE(p.Row("select PASS from YUSERS"), QString());
    QVERIFY(VerifyPassword(Password, p.Row("select PHASH from YUSERS")));
}

// --- Registration -------------------------------------------------------------

void TestFrmLogin::newCompanyRegistration()
{
    TLoginProgram p;
    p.f->LoginOpen();
    // Goes through the pages in the order a user meets them: registration, privacy, user, company.
    // Nothing is registered until the last click; the user page only asks whether the address is
    // taken.
    QTest::mouseClick(p.ui().btnYeni, Qt::LeftButton);
    QCOMPARE(p.f->Page(), int(TfmLogin::PageRegistration));
    QTest::mouseClick(p.ui().btnYenikayit, Qt::LeftButton);
    QCOMPARE(p.f->Page(), int(TfmLogin::PagePrivacy));
    // The button opens only after the consent box is ticked, so the privacy page cannot be passed
    // without it.
    QVERIFY(!p.ui().btnGizlilik->isEnabled());
    QTest::mouseClick(p.ui().cbOnay, Qt::LeftButton);
    QTest::mouseClick(p.ui().btnGizlilik, Qt::LeftButton);
    QCOMPARE(p.f->Page(), int(TfmLogin::PageUser));
    // No name is asked here for a new company, as the owner enters it on the company page. A
    // joining user gives it on this page.
    QVERIFY(!p.ui().lblAdi->isVisibleTo(p.f));
    // The blanks and capitals are deliberate. The taken check, both registration lines and the
    // local row must all hold the trimmed, lower-case form, otherwise one address could count as
    // two.
    p.ui().edtUEmail->setText(QStringLiteral(" Owner@Example.com "));
    p.ui().edtUPas1->setText(Password);
    p.ui().edtUPas2->setText(Password);
    QTest::mouseClick(p.ui().btnEkUser, Qt::LeftButton);
    QCOMPARE(p.f->Page(), int(TfmLogin::PageCompany));
    QCOMPARE(p.Sent(TOperation::EmailTakenCheck).first().Payload, QStringLiteral("owner@example.com"));
    // The country import of the fresh file.
    QTRY_VERIFY_WITH_TIMEOUT(p.Row("select count(*) from XCOUNTRIES").toInt() > 200, 10000);
    // The id comes from the imported rows, so this must follow the wait above. It is read from the
    // table and not written into the test as a number.
    const QString germany = p.Row("select ID from XCOUNTRIES where ISO2='DE'");
    p.ui().edtUlke->setText(QStringLiteral("Germany"));
    // The field carries the country twice: its text for the user and its id as the help context.
    // Setting the text alone would leave the id unset.
    p.ui().edtUlke->SetHelpContext(germany.toInt());
    p.ui().edtFirmaadi->setText(QStringLiteral("Rent Ltd"));
    // The apostrophe checks the quoting: it is doubled in the request payload but must reach the
    // local row as a single one.
    p.ui().edtFAdi->setText(QStringLiteral("Ayse O'Kaya"));
    p.ui().edtFirmaCep->setText(QStringLiteral("5321234567"));
    QTest::mouseClick(p.ui().btnfirmakayitson, Qt::LeftButton);
    // No wait is needed: both registrations and the writing of the local rows are done when the
    // click returns.
    QVERIFY(p.HandedOver());

    const TRequestLine company = p.Sent(TOperation::CompanyRegistration).first();
    // The device has no company yet, so the line carries -1 and the placeholder password in place
    // of a real session.
    QCOMPARE(company.Company, QStringLiteral("-1"));
    QCOMPARE(company.Password, QString::fromLatin1(BuildSettings::PlaceholderPassword));
    // The payload is a list of SQL literals in a fixed order. Fields left empty go out as Null and
    // not as an empty text, so the positions of the others do not shift.
    QCOMPARE(company.Payload,
             QStringLiteral("'Rent Ltd','Ayse O''Kaya','owner@example.com',Null,'5321234567',Null,1,1"));
    const TRequestLine user = p.Sent(TOperation::UserRegistration).first();
    // The user registration has fixed texts in the user and password fields of the line. The
    // chosen password travels inside the payload, as checked below.
    QCOMPARE(user.User, QStringLiteral("2"));
    QCOMPARE(user.Password, QStringLiteral("2"));
    // The server gives out the company id. It must be in the local row before the user is
    // registered, because the user's line and the first value of its payload both carry it.
    const QString fid = p.Row("select FID from YFIRMA");
    QCOMPARE(user.Company, fid);
    QVERIFY(user.Payload.startsWith(fid + QStringLiteral(",'")));
    QVERIFY(user.Payload.endsWith(QStringLiteral(",'Germany',Null,'EN','") + germany + QStringLiteral("','WIN',10,1"))
            || user.Payload.contains(QStringLiteral("'Germany',Null,")));
    QVERIFY(user.Payload.contains(QStringLiteral(",'owner@example.com','secret77',")));
    QVERIFY(user.Payload.endsWith(QStringLiteral(",10,1")));

    // The company code is QV and the id padded with zeros to ten digits: id 5 gives QV0000000005.
    QCOMPARE(p.Row("select FKODU from YFIRMA"), QStringLiteral("QV%1").arg(fid.toInt(), 10, 10, QLatin1Char('0')));
    QCOMPARE(p.Row("select ADI from YFIRMA"), QStringLiteral("Ayse O'Kaya"));
    // The founder gets YETKI 10 and is active at once. A joining user gets 1,0 and has to wait.
    QCOMPARE(p.Row("select YETKI || ',' || DURUM from YUSERS"), QStringLiteral("10,1"));
    QCOMPARE(p.Row("select EMAIL from YUSERS"), QStringLiteral("owner@example.com"));
    QCOMPARE(p.Row("select PASS from YUSERS"), QString());
    QVERIFY(VerifyPassword(Password, p.Row("select PHASH from YUSERS")));
    // The session is filled from the registration itself; no login check has run in this test.
    QCOMPARE(p.dmod.SessionFID, fid);
    QCOMPARE(p.dmod.SessionPass, Password);
    QCOMPARE(p.dmod.SessionUID, p.Row("select UID from YUSERS"));
}

void TestFrmLogin::registrationRefusesPasswords_data()
{
    QTest::addColumn<QString>("password");
    // Each row puts one character between the same abc and def, so the rows differ only in the
    // character that must be refused.
    QTest::newRow("¡") << QStringLiteral("abc¡def");
    QTest::newRow(";") << QStringLiteral("abc;def");
    QTest::newRow("CR") << QStringLiteral("abc\rdef");
    QTest::newRow("LF") << QStringLiteral("abc\ndef");
}

void TestFrmLogin::registrationRefusesPasswords()
{
    QFETCH(QString, password);
    TLoginProgram p;
    // The page is opened directly, so the origin that the buttons would have set has to be given
    // by hand. It tells the user page whether a company is being founded or joined.
    p.f->RegistrationOrigin = TfmLogin::PageRegistration;
    p.f->SetPage(TfmLogin::PageUser);
    p.ui().edtUEmail->setText(QStringLiteral("owner@example.com"));
    p.ui().edtUPas1->setText(password);
    p.ui().edtUPas2->setText(password);
    p.f->btnEkUserClick();
    QCOMPARE(p.f->Page(), int(TfmLogin::PageUser));
    QVERIFY(!p.ui().lblHata3->text().isEmpty());
    // The refusal comes before any request, so such a password does not get as far as a request
    // line.
    QVERIFY(p.Sent(TOperation::EmailTakenCheck).isEmpty());
}

void TestFrmLogin::failedConnectionIsNoTakenEmail()
{
    TLoginProgram p;
    // A closed connection and a reply of 0 must lead to different texts. Taking the first for the
    // second would tell users that a free address is taken.
    p.server.SetReply(TOperation::EmailTakenCheck, TFakeSyncServer::CloseWithoutReply());
    p.f->RegistrationOrigin = TfmLogin::PageRegistration;
    p.f->SetPage(TfmLogin::PageUser);
    p.ui().edtUEmail->setText(QStringLiteral("owner@example.com"));
    p.ui().edtUPas1->setText(Password);
    p.ui().edtUPas2->setText(Password);
    p.f->btnEkUserClick();
    QCOMPARE(p.ui().lblHata3->text(), QStringLiteral("No Internet connection"));
    QCOMPARE(p.f->Page(), int(TfmLogin::PageUser));
    // The server's own "0" is the registered address.
    p.server.SetReply(TOperation::EmailTakenCheck, TFakeSyncServer::Reply(QStringLiteral("0")));
    // The second click sends the same line as the first. Moving the last request a minute back
    // takes it out of the duplicate window, so it is really sent again.
    p.dmod.LastRequestTime = p.platform.now.addSecs(-60);
    p.f->btnEkUserClick();
    QVERIFY(p.ui().lblHata3->text().startsWith(QStringLiteral("owner@example.com Mail has been registered")));
    QVERIFY(p.ui().btnEkUser->isEnabled());
}

// Joins the administrator's company from a second device's frame.
static void Join(TLoginProgram &p, const QString &code, const QString &name, const QString &email)
{
    // Expects a device without local rows and a company known to the server. It stops after the
    // last click without checking the outcome, so callers can use it both for a join that works
    // and for one that must stop.
    p.f->LoginOpen();
    // Consent is given beforehand, and the inquiry page follows directly without the privacy page
    // in between.
    p.ui().cbOnay->setChecked(true);
    p.f->btnMevcutClick();
    QCOMPARE(p.f->Page(), int(TfmLogin::PageInquiry));
    p.ui().edtFirmaKodu->setText(code);
    QTest::mouseClick(p.ui().btnFirmaSorgula, Qt::LeftButton);
    // The name comes from the server's answer to the code and lets the user confirm the right
    // company before joining.
    QCOMPARE(p.ui().lblFirmabul->text(), QStringLiteral("Rent Ltd"));
    QTest::mouseClick(p.ui().btnFirmaBuma, Qt::LeftButton);
    QCOMPARE(p.f->Page(), int(TfmLogin::PageUser));
    p.ui().edtAdi->setText(name);
    p.ui().edtKulTelfon->setText(QStringLiteral("555"));
    p.ui().edtUEmail->setText(email);
    p.ui().edtUPas1->setText(Password);
    p.ui().edtUPas2->setText(Password);
    QTest::mouseClick(p.ui().btnEkUser, Qt::LeftButton);
}

void TestFrmLogin::joiningAndApprovalBothWays_data()
{
    QTest::addColumn<bool>("approve");
    QTest::newRow("approved") << true;
    QTest::newRow("rejected") << false;
}

void TestFrmLogin::joiningAndApprovalBothWays()
{
    QFETCH(bool, approve);
    // The joining device.
    TLoginProgram joiner;
    // The company is set up at the server only, so this device starts empty and has to fetch the
    // company row while joining.
    const int fid = joiner.AddAdmin(false);
    const QString code = QStringLiteral("QV%1").arg(fid, 10, 10, QLatin1Char('0'));
    Join(joiner, code, QStringLiteral("Mehmet Demir"), QStringLiteral("mehmet@example.com"));
    QCOMPARE(joiner.f->Page(), int(TfmLogin::PageWaiting));
    QCOMPARE(joiner.Row("select FID from YFIRMA"), QString::number(fid));
    // YETKI 1 and DURUM 0: an ordinary user who is still waiting. With this row the next LoginOpen
    // would show the waiting page.
    QCOMPARE(joiner.Row("select YETKI || ',' || DURUM from YUSERS"), QStringLiteral("1,0"));
    const TRequestLine reg = joiner.Sent(TOperation::UserRegistration).first();
    QCOMPARE(reg.Payload.left(reg.Payload.indexOf(QLatin1Char(','))), QString::number(fid));
    // The tail ends in the same two values as the local row, 1 and 0, where the founder's line
    // ends in 10 and 1.
    QVERIFY(reg.Payload.endsWith(QStringLiteral(",Null,'WIN',1,0")));
    // Not approved yet.
    joiner.f->btnOnaytestClick();
    QVERIFY(joiner.ui().lbBasvuru->text().contains(QStringLiteral("waiting to be confirmed")));

    // The administrator answers (through the server; the administrator's
    // own page is adminAnswersBothWays).
    const QString pending = QString::number(joiner.server.Accounts().Users().last().Uid);
    // The line is handed straight to the fake accounts, without a connection or an administrator's
    // frame. The pending user is the last one in the list, having registered just before. The
    // payload is 1 to approve and -1 to reject.
    QCOMPARE(*joiner.server.Accounts().Reply(TRequestLine{QStringLiteral("8"), RequestTag10(), QString::number(fid),
                                                           RequestTag10(), approve ? QStringLiteral("1") : QStringLiteral("-1"),
                                                           pending, Password}),
             QStringLiteral("ok"));

    // The joining device asks again.
    joiner.dmod.LastRequestTime = joiner.platform.now.addSecs(-60);
    joiner.f->btnOnaytestClick();
    // The device asks about itself by the user id the server gave it, so that id must have been
    // kept since the registration.
    QCOMPARE(joiner.Sent(TOperation::ApprovalTest).last().Payload, pending);
    if (approve) {
        // Approval makes the local row active, fills in the password and starts the timer that
        // logs the user in, without the password being typed again.
        QCOMPARE(joiner.Row("select DURUM from YUSERS"), QStringLiteral("1"));
        QCOMPARE(joiner.ui().edtPass->text(), Password);
        QVERIFY(joiner.f->AutoLogin.isActive());
        QCOMPARE(joiner.dmod.SessionPass, Password);
    } else {
        // A rejection changes nothing in the local row: it stays at 0 and no automatic login
        // starts.
        QCOMPARE(joiner.Row("select DURUM from YUSERS"), QStringLiteral("0"));
        QVERIFY(!joiner.f->AutoLogin.isActive());
    }
}

void TestFrmLogin::adminAnswersBothWays()
{
    QFETCH(bool, approve);
    TLoginProgram p;
    const int fid = p.AddAdmin(true);
    // The waiting user must belong to the administrator's own company to be offered after the
    // login.
    const int pending = p.AddWaitingUser(fid, QStringLiteral("Mehmet Demir"), QStringLiteral("mehmet@example.com"));
    p.f->LoginOpen();
    p.LogInTyping(Password);
    QVERIFY(p.WaitCheck());
    // With somebody waiting, a good login stops at the confirmation page first; the working
    // screens come only after the answer.
    QCOMPARE(p.f->Page(), int(TfmLogin::PageConfirmation));
    QCOMPARE(p.ui().lblUseronay->text(), QStringLiteral("Mehmet Demir"));
    QCOMPARE(p.ui().btnOnayla->text(), QStringLiteral("Confirm User"));
    QTest::mouseClick(approve ? p.ui().btnOnayla : p.ui().btnOnayiptal, Qt::LeftButton);
    // The user field names the one being decided on, while company and password are the
    // administrator's. The payload is 1 or -1, and the server stores that value as the user's
    // DURUM.
    const TRequestLine answer = p.Sent(TOperation::ApprovalAnswer).first();
    QCOMPARE(answer.Payload, approve ? QStringLiteral("1") : QStringLiteral("-1"));
    QCOMPARE(answer.User, QString::number(pending));
    QCOMPARE(answer.Company, QString::number(fid));
    QCOMPARE(answer.Password, Password);
    QCOMPARE(p.server.Accounts().Users().last().Durum, approve ? 1 : -1);
    // The administrator's own login runs again with the password held in
    // memory and, with nobody else waiting, goes on.
    QVERIFY(p.WaitCheck());
    QCOMPARE(p.Sent(TOperation::LoginCheck).last().Password, Password);
    QVERIFY(p.HandedOver());
}

void TestFrmLogin::aFurtherWaitingUserIsOfferedAfterAnApproval()
{
    TLoginProgram p;
    const int fid = p.AddAdmin(true);
    // The order matters: the one added first is offered first, and the second appears only after
    // the first has been answered.
    p.AddWaitingUser(fid, QStringLiteral("First Waiting"), QStringLiteral("w1@example.com"));
    p.AddWaitingUser(fid, QStringLiteral("Second Waiting"), QStringLiteral("w2@example.com"));
    p.f->LoginOpen();
    p.LogInTyping(Password);
    QVERIFY(p.WaitCheck());
    QCOMPARE(p.ui().lblUseronay->text(), QStringLiteral("First Waiting"));
    QTest::mouseClick(p.ui().btnOnayla, Qt::LeftButton);
    QVERIFY(p.WaitCheck());
    // The same query line within the duplicate window: still asked.
    QCOMPARE(p.f->Page(), int(TfmLogin::PageConfirmation));
    QCOMPARE(p.ui().lblUseronay->text(), QStringLiteral("Second Waiting"));
    // One query for each login. If the second were dropped as a repeat, the second user would go
    // unnoticed and the login would be handed over.
    QCOMPARE(p.Sent(TOperation::PendingApprovalQuery).size(), 2);
    QVERIFY(!p.HandedOver());
}

void TestFrmLogin::joiningStopsWithoutTheCompanyRow()
{
    TLoginProgram p;
    const int fid = p.AddAdmin(false);
    // Only the company record is refused. The inquiry by code still works, so the test gets as far
    // as the user page before it stops.
    p.server.SetReply(TOperation::CompanyRecordRequest, TFakeSyncServer::Reply(QStringLiteral("0")));
    Join(p, QStringLiteral("QV%1").arg(fid, 10, 10, QLatin1Char('0')), QStringLiteral("Mehmet Demir"),
         QStringLiteral("mehmet@example.com"));
    QCOMPARE(p.f->Page(), int(TfmLogin::PageUser));
    // The company row comes first and the user second. Without the row nothing may be sent or
    // stored, or the server would have a user whose device knows no company.
    QVERIFY(p.Sent(TOperation::UserRegistration).isEmpty());
    QCOMPARE(p.Row("select count(*) from YUSERS"), QStringLiteral("0"));
    QVERIFY(p.ui().btnEkUser->isEnabled());
}

// --- New device ------------------------------------------------------------------

void TestFrmLogin::restoreOnANewDevice()
{
    TLoginProgram p;
    const int fid = p.AddAdmin(false);
    p.f->LoginOpen();
    QVERIFY(p.ui().btnKLogin->isVisibleTo(p.f));
    p.ui().edtEmail->setText(QStringLiteral("owner@example.com"));
    p.ui().edtPass->setText(Password);
    QTest::mouseClick(p.ui().btnKLogin, Qt::LeftButton);
    // The device knows no ids yet, so the line carries company 0 and has the e-mail address in the
    // user field.
    const TRequestLine restore = p.Sent(TOperation::AccountRestore).first();
    QCOMPARE(restore.Company, QStringLiteral("0"));
    QCOMPARE(restore.User, QStringLiteral("owner@example.com"));
    QCOMPARE(restore.Password, Password);
    QCOMPARE(p.Row("select FID from YFIRMA"), QString::number(fid));
    QCOMPARE(p.Row("select FIRMA from YFIRMA"), QStringLiteral("Rent Ltd"));
    QCOMPARE(p.Row("select YETKI || ',' || DURUM from YUSERS"), QStringLiteral("10,1"));
    QVERIFY(VerifyPassword(Password, p.Row("select PHASH from YUSERS")));
    QCOMPARE(p.Row("select PASS from YUSERS"), QString());
    // The restore itself does not open the working screens. It writes the rows, fills the session
    // and leaves the rest to an ordinary login started by the timer.
    QVERIFY(p.f->AutoLogin.isActive());
    QVERIFY(p.dmod.tLogin.isActive());
    // With rows in place the frame changes from the restore button to the normal login button, as
    // LoginOpen does for an active row.
    QVERIFY(p.ui().btnLogin->isVisibleTo(p.f));
    QVERIFY(!p.ui().btnKLogin->isVisibleTo(p.f));
    QCOMPARE(p.dmod.SessionFID, QString::number(fid));
    // Stopped so that this timer cannot act while the test waits below. The automatic login is
    // then called directly instead of waiting for its own timer.
    p.dmod.tLogin.stop();
    // The automatic login matches the restored row.
    p.f->AutoLoginTimer();
    QVERIFY(p.WaitCheck());
    QVERIFY(p.HandedOver());
}

void TestFrmLogin::failedRestoreShowsWhyAndReenables_data()
{
    QTest::addColumn<int>("action"); // 0 reply, 1 closed
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("reason");
    QTest::newRow("wrong e-mail or password") << 0 << "2" << "The E-Mail or Password is wrong";
    QTest::newRow("no connection") << 1 << "" << "No Internet connection";
    // The reply contains the separator, but neither side of it is a list of values. It must end as
    // an error with nothing run and nothing written.
    QTest::newRow("rows that are no value lists") << 0 << "1);DROP TABLE YUSERS[;}x)" << "An error has been explored in the process";
}

void TestFrmLogin::failedRestoreShowsWhyAndReenables()
{
    QFETCH(int, action);
    QFETCH(QString, reply);
    QFETCH(QString, reason);
    TLoginProgram p;
    p.server.SetReply(TOperation::AccountRestore,
                      action == 0 ? TFakeSyncServer::Reply(reply) : TFakeSyncServer::CloseWithoutReply());
    p.f->LoginOpen();
    p.ui().edtEmail->setText(QStringLiteral("owner@example.com"));
    p.ui().edtPass->setText(Password);
    QTest::mouseClick(p.ui().btnKLogin, Qt::LeftButton);
    // After a failure the button works again and the reason is shown, so the user can correct the
    // entry and retry.
    QVERIFY(p.ui().btnKLogin->isEnabled());
    QVERIFY(!p.ui().lyLust->isVisibleTo(p.f));
    QVERIFY(p.ui().lblHata->isVisibleTo(p.f));
    QCOMPARE(p.ui().lblHata->text(), reason);
    QCOMPARE(p.Row("select count(*) from YUSERS"), QStringLiteral("0"));
    QVERIFY(!p.f->AutoLogin.isActive());
}

// --- Local reset -----------------------------------------------------------------

void TestFrmLogin::dbClearPostconditions()
{
    TLoginProgram p;
    p.AddAdmin(true);
    TDatabase &db = p.dmod.Db;
    // Each statement here moves a value away from its reset state; without them the checks below
    // could pass although DBClear did nothing.
    db.ExecuteSql("INSERT INTO TUSERS (ID, ADI) VALUES (4, 'x')");
    db.ExecuteSql("update TUPDATE SET UID=7, KID=99");
    db.ExecuteSql("update TYER SET METIN='Airport', DURUM=-1, SID=0 WHERE ID=2");
    db.ExecuteSql("update ZAYARLAR SET D=2, LSAY=5 WHERE ID=1");
    p.f->DBClear();
    for (const char *table : {"ARABA", "KIRALAMA", "MUSTERI", "TUSERS", "YFIRMA", "YUSERS", "TKONTROL"})
        QCOMPARE(p.Row(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))), QStringLiteral("0"));
    // This table is not emptied but set back: KID 99 and UID 7 become 0. Both must be 0 in each
    // row, or the maximum would show it.
    QCOMPARE(p.Row("select max(KID) || ',' || max(UID) from TUPDATE"), QStringLiteral("0,0"));
    QCOMPARE(p.Row("select count(*) from TYER where ID>1 and METIN is not null"), QStringLiteral("0"));
    QCOMPARE(p.Row("select METIN from TYER where ID=1"), QStringLiteral("OFFICE"));
    // Joining a null to a text gives null in SQL, so one comparison also shows that none of the
    // three columns was left empty.
    QCOMPARE(p.Row("select HESAP || HESAPAD || TID from KASAHESAP where ID=1"), QStringLiteral("TTest0"));
    QCOMPARE(p.Row("select HESAPAD || BID || GUN from KASAHESAP where ID=3"), QStringLiteral("ING Viza22"));
    QCOMPARE(p.Row("select count(*) from KASAHESAP where ID>3 and HESAP is not null"), QStringLiteral("0"));
    // The count set to 5 above survives, as the reset leaves the device's own settings alone.
    QCOMPARE(p.Row("select LSAY from ZAYARLAR where ID=1"), QStringLiteral("5"));
    // The name of the first place depends on the language index passed in: 1 gives the Turkish
    // text, whereas the reset above left OFFICE.
    QCOMPARE(TLoginRows::ClearStatements(1).last(), QStringLiteral("update TYER SET METIN='OFİSTEN' WHERE ID=1"));
}

// --- Language and right to left ---------------------------------------------------

void TestFrmLogin::languagePageTranslatesAtOnceAndAgain()
{
    TLoginProgram p;
    p.dmod.Tag = 1;
    p.f->LoginOpen();
    QCOMPARE(p.f->Page(), int(TfmLogin::PageLanguage));
    // Finds a language button by its object name, so renaming one in the form breaks these lookups
    // at run time and not when compiling.
    const auto radio = [&](const char *name) { return p.f->findChild<QRadioButton *>(QLatin1String(name)); };
    QTest::mouseClick(radio("rbDE"), Qt::LeftButton);
    // The choice must reach three places that have to agree: the index and the code in memory, and
    // column D for the next start.
    QCOMPARE(p.dmod.DilIndex, 3);
    QCOMPARE(p.dmod.DilCode, QStringLiteral("DE"));
    QCOMPARE(p.Row("select D from ZAYARLAR where ID=1"), QStringLiteral("3"));
    QCOMPARE(p.f->Page(), int(TfmLogin::PageLogin));
    // Texts are compared with the language table by number, so a changed translation does not
    // break the test while a wrong number does.
    QCOMPARE(p.ui().btnYeni->text(), p.dmod.Lang.Caption(56));
    QCOMPARE(p.ui().edtPass->placeholderText(), p.dmod.Lang.Caption(213));
    const QString german = p.ui().btnYeni->text();
    // A second change finds every caption again.
    p.f->SetPage(TfmLogin::PageLanguage);
    QTest::mouseClick(radio("rbFR"), Qt::LeftButton);
    QCOMPARE(p.dmod.DilIndex, 4);
    // Shows that the text really changed. The comparison with the table alone would also pass if
    // neither the table nor the button had moved on from German.
    QVERIFY(p.ui().btnYeni->text() != german);
    QCOMPARE(p.ui().btnYeni->text(), p.dmod.Lang.Caption(56));
    QCOMPARE(p.ui().cbOnay->text(), p.dmod.Lang.Caption(226));
    QCOMPARE(p.ui().edtFirmaadi->placeholderText(), p.dmod.Lang.Caption(215));
    // This button takes its text from the messages and not from the captions, so it has to be
    // translated by another lookup.
    QCOMPARE(p.ui().btnMevcut->text(), p.dmod.Lang.Message(128));
    QTest::mouseClick(radio("rbMY"), Qt::LeftButton);
    QCOMPARE(p.dmod.DilIndex, 12);
    QCOMPARE(p.ui().lblGizlilik->text(), p.dmod.Lang.Caption(227));
}

void TestFrmLogin::rightToLeftAfterThePrivacyPage()
{
    TLoginProgram p;
    p.dmod.Tag = 1;
    p.f->LoginOpen();
    QTest::mouseClick(p.f->findChild<QRadioButton *>(QStringLiteral("rbAR")), Qt::LeftButton);
    // The language is switched at once, but the direction of the layout is a separate step that
    // comes later.
    QCOMPARE(p.dmod.DilIndex, 7);
    // The choice translates, the layout stays until the privacy page.
    QVERIFY(!p.window->log.contains(QStringLiteral("ArapcaSetting")));
    QCOMPARE(p.ui().btnYeni->text(), p.dmod.Lang.Caption(56));
    p.f->btnYeniClick();
    p.f->btnYenikayitClick();
    QCOMPARE(p.f->Page(), int(TfmLogin::PagePrivacy));
    QTest::mouseClick(p.ui().cbOnay, Qt::LeftButton);
    QTest::mouseClick(p.ui().btnGizlilik, Qt::LeftButton);
    // Set only when the privacy page is left. The window has been told by then too, so the user
    // page already appears in the new direction.
    QVERIFY(p.dmod.RightToLeft);
    QVERIFY(p.window->log.contains(QStringLiteral("ArapcaSetting")));
    QCOMPARE(p.f->Page(), int(TfmLogin::PageUser));
}

// --- Country import ------------------------------------------------------------

void TestFrmLogin::countryImportOnAFreshFile()
{
    TLoginProgram p;
    QVERIFY(p.sync.Places.CountriesMissing());
    // Connected before the page is opened, since opening it starts the import and the end of it
    // could otherwise be missed.
    QSignalSpy done(&p.sync.Places.thlocal, &TWorker::Finished);
    p.f->OpenCompanyPage();
    // One import at a time.
    QVERIFY(!p.sync.Places.StartCountries());
    QVERIFY(done.wait(10000));
    // Countries are needed before a company exists, so the request goes out with company -1, user
    // 0 and the placeholder password.
    const TRequestLine line = p.Sent(TOperation::CountryListRequest).first();
    QCOMPARE(line.Company, QStringLiteral("-1"));
    QCOMPARE(line.User, QStringLiteral("0"));
    QCOMPARE(line.Password, QString::fromLatin1(BuildSettings::PlaceholderPassword));
    QCOMPARE(p.Row("select count(*) from XCOUNTRIES"), QString::number(TFakePlaces::CountryRows().size()));
    // The flag and the accented letter show that text beyond ASCII comes through the connection
    // and the database unharmed.
    QCOMPARE(p.Row("select NAME || ' ' || EMOJI from XCOUNTRIES where ISO2='TR'"), QStringLiteral("Türkiye 🇹🇷"));
    // A country's own name is the one of its main language.
    QCOMPARE(p.Row("select NATIVE from XCOUNTRIES where ISO2='DE'"), QStringLiteral("Deutschland"));
    QCOMPARE(p.Row("select NATIVE from XCOUNTRIES where ISO2='TR'"), QStringLiteral("Türkiye"));
    // Opened again: nothing to import.
    p.f->OpenCompanyPage();
    // Checked directly after opening the page: with the table filled, no worker is started at all.
    QVERIFY(!p.sync.Places.Running());

    // A reply's records are read as literals: a record that is anything
    // else is skipped, the rest go in.
    p.dmod.Db.ExecuteSql("delete from XCOUNTRIES");
    // The text holds four records parted by CR: a good one, one with statements behind its values,
    // and two empty ones. Only the first is written, so the result is 1.
    const QString good = TFakePlaces::CountryRows().first();
    QCOMPARE(p.sync.Places.WriteRows(TPlaceLevel::AllCountries(), good + QStringLiteral("\r1,'x');DELETE FROM YUSERS;--\r\r")), 1);
    QCOMPARE(p.Row("select count(*) from XCOUNTRIES"), QStringLiteral("1"));
}

void TestFrmLogin::aCountryOfTheCompanyPageBringsItsStates()
{
    TLoginProgram p;
    // One spy serves both imports, as each wait asks for a further Finished: first the countries,
    // then the states of the chosen one.
    QSignalSpy done(&p.sync.Places.thlocal, &TWorker::Finished);
    p.f->OpenCompanyPage();
    QVERIFY(done.wait(10000));
    const int germany = p.Row("select ID from XCOUNTRIES where ISO2='DE'").toInt();

    // The country field's picker: Germany has states, so the state field
    // opens and Germany's states come, as a device without a company.
    QTest::mouseClick(p.ui().edtUlke, Qt::LeftButton);
    auto *picker = p.window->Host().FrameAs<TfmListe>(TFrameKind::Picker);
    QVERIFY(picker && picker->isVisible());
    // The row is found by the country id in its tag, not by the text shown. Its distance from the
    // start is the index the picker expects for a click.
    const auto row = std::find_if(picker->Rows().cbegin(), picker->Rows().cend(),
                                  [&](const TPickerRow &r) { return r.Row.Tag == germany; });
    QVERIFY(row != picker->Rows().cend());
    picker->ListClickItem(int(row - picker->Rows().cbegin()));
    QVERIFY(done.wait(10000));
    // The state field opens only for a country that has states.
    QVERIFY(p.ui().edtSehir->isEnabled());
    const TRequestLine line = p.Sent(TOperation::StateListRequest).first();
    QCOMPARE(line.Payload, QString::number(germany));
    QCOMPARE(line.Company, QStringLiteral("-1"));
    QCOMPARE(p.Row("select count(*) from XSTATES where COUNTRY_ID = " + QString::number(germany)), QStringLiteral("16"));

    // The same picker frame is used again with other rows, so the pointer from above stays good.
    // It must now hold the 16 states and none of the countries.
    QTest::mouseClick(p.ui().edtSehir, Qt::LeftButton);
    QCOMPARE(picker->Rows().size(), 16);
    QCOMPARE(picker->Rows().at(0).Choice, QString::fromUtf8("Brandenburg"));
}

void TestFrmLogin::serverRowsAreCheckedAgainstTheirColumns_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("read");
    // A restore reply is a company list and a user list with [;} between them; each ends in a
    // closing bracket without an opening one. The rows below each spoil one thing in this good
    // pair.
    const QString company = QStringLiteral("5,'QV0000000005','R5','Rent','Owner','a@b.c',Null,'1',Null,'1',1,'21.12.2026 10:00',Null)");
    const QString user = QStringLiteral("9,5,'dev','Name','a@b.c',Null,'1','en',Null,Null,'EN',Null,'WIN',1,0,'21.12.2026',Null)");
    QTest::newRow("13 and 17 values") << company + "[;}" + user << true;
    // Cutting up to the first comma drops the leading id, which leaves 12 values. All later ones
    // then stand one column too early, so the count has to be exact.
    QTest::newRow("12 company values") << company.mid(company.indexOf(',') + 1) + "[;}" + user << false;
    QTest::newRow("16 user values") << company + "[;}" + user.mid(user.indexOf(',') + 1) << false;
    QTest::newRow("an id that is no whole number") << QStringLiteral("5.5") + company.mid(1) + "[;}" + user << false;
    // Replaces a quoted name with a query in brackets. The number of values stays 17, so only the
    // check that each value is a plain literal can catch it.
    QTest::newRow("a subquery") << company + "[;}" + QString(user).replace(QStringLiteral("'Name'"), QStringLiteral("(select 1 from rdb$database)")) << false;
    // The text is a proper literal, but its column holds a date, so each value must also fit the
    // type of its column.
    QTest::newRow("a date that is none") << QString(company).replace(QStringLiteral("'21.12.2026 10:00'"), QStringLiteral("'soon'")) + "[;}" + user << false;
    QTest::newRow("no separator") << company << false;
}

void TestFrmLogin::serverRowsAreCheckedAgainstTheirColumns()
{
    QFETCH(QString, reply);
    QFETCH(bool, read);
    // A static call on the reply text alone, so neither a server nor a database is needed here.
    const std::optional<TAccountRequests::TRestoredRows> rows = TAccountRequests::RestoredRows(reply);
    QCOMPARE(bool(rows), read);
    if (read) {
        QCOMPARE(rows->Company.size(), 13);
        QCOMPARE(rows->User.size(), 17);
        // Position 11, counted from zero, is the twelfth company value. The text 21.12.2026 10:00
        // is read day first and comes back as a date with time, not as text.
        QCOMPARE(rows->Company.at(11).toDateTime(), QDateTime(QDate(2026, 12, 21), QTime(10, 0)));
    }
}

// Creates the application object and runs the slots. The moc file is included because the class
// with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestFrmLogin)
#include "testFrmLogin.moc"
