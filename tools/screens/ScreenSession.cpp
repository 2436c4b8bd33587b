/*
 * Runs the whole program against a fake sync server in a temporary folder and drives its window
 * with simulated clicks and keys, so that screens can be grabbed as pictures. TScreenPlatform
 * passes machine queries on to the desktop platform but answers dialogs itself and writes them to
 * the console. Start has to succeed first: it prepares the database, server and accounts, creates
 * the program and logs in, and the other calls work on the program it made. Everything runs on the
 * main thread, so each wait turns the event loop instead of sleeping.
 */
#include "ScreenSession.h"

#include "Database.h"
#include "DesktopPlatform.h"
#include "Program.h"
#include "RecordFrame.h"
#include "anaFrm.h"
#include "frmLogin.h"
#include "ui_frmLogin.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>

namespace {

// The demo company's owner.
constexpr const char *OwnerEmail = "owner@demo.example";
// Used both to register the owner on the server and to type the login, so the two cannot differ.
constexpr const char *OwnerPassword = "demo-2026";

QTextStream &Console()
{
    // Created at the first call and shared by both classes, so their messages appear in the order
    // they were written.
    static QTextStream err(stderr);
    return err;
}

} // namespace

// --- The machine ------------------------------------------------------------

TScreenPlatform::TScreenPlatform(const QString &folder, const QLocale &locale)
    : m_machine(std::make_unique<TDesktopPlatform>()), m_folder(folder), m_locale(locale)
{
}

// Time, randomness and machine identity are the real machine's, so the session's dates follow the
// actual day.
QDateTime TScreenPlatform::Now() const { return m_machine->Now(); }
quint32 TScreenPlatform::Random(quint32 bound) { return m_machine->Random(bound); }
QByteArray TScreenPlatform::RandomBytes(int n) { return m_machine->RandomBytes(n); }
QString TScreenPlatform::MachineId() const { return m_machine->MachineId(); }
bool TScreenPlatform::HasCpuId() const { return m_machine->HasCpuId(); }
std::array<quint32, 4> TScreenPlatform::CpuIdLeaf1() const { return m_machine->CpuIdLeaf1(); }
QString TScreenPlatform::ComputerName() const { return m_machine->ComputerName(); }

// Nothing is started, and false tells the program so; another application would cover the screens
// or outlive the session.
bool TScreenPlatform::ShellOpen(const QString &target)
{
    Console() << "the program asked to open " << target << Qt::endl;
    return false;
}

// Written out instead of shown, because a message box would wait for a click that no script gives.
void TScreenPlatform::ShowMessage(const QString &text)
{
    Console() << "the program says: " << text << Qt::endl;
}

void TScreenPlatform::AskYesNo(const QString &text, std::function<void(bool)> answer)
{
    Console() << "the program asks (answered yes): " << text << Qt::endl;
    // The answer is given before AskYesNo returns, so the caller's follow-up runs inside this
    // call.
    if (answer)
        answer(true);
}

QString TScreenPlatform::ChooseFileToOpen(const QString &filter)
{
    Console() << "the program asked for a file (" << filter << "), none chosen" << Qt::endl;
    // An empty name stands for a dialog closed without a choice.
    return {};
}

// --- The session ------------------------------------------------------------

TScreenSession::TScreenSession(int language, const QString &code, const QLocale &locale)
    : m_language(language), m_code(code)
{
    // The path is handed over with its closing slash, since Start appends file names to the folder
    // directly.
    m_platform = std::make_unique<TScreenPlatform>(m_folder.path() + QLatin1Char('/'), locale);
}

TScreenSession::~TScreenSession()
{
    // The program goes first, while the server, platform and folder it works with still exist.
    m_program.reset();
}

Tafrm &TScreenSession::Window()
{
    // Valid only once Start has created the program; before that the pointer is null.
    return m_program->Window();
}

TDMod &TScreenSession::DMod()
{
    return m_program->DMod();
}

THostedFrame *TScreenSession::Frame(TFrameKind kind)
{
    return Window().Host().Frame(kind);
}

bool TScreenSession::Start(const QString &loginPicture)
{
    const QString folder = m_platform->ExeFolder();
    const QString file = folder + QStringLiteral("ADBY.GDB");
    // QFile::copy does not overwrite, so a second Start in the same folder stops here.
    if (!m_folder.isValid() || !QFile::copy(QStringLiteral(QUELVARIN_SHIPPED_DB), file)) {
        Console() << "cannot make the demo folder" << Qt::endl;
        return false;
    }
    // The copy takes over the source's permissions, and a read-only shipped database would leave
    // the program unable to write.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    QDir(folder).mkpath(QStringLiteral("Image/small"));
    {
        // The language as the settings store it, so that the program starts
        // in it as a user's does.
        TDatabase db(QStringLiteral("screens"));
        db.SetCredentials(QStringLiteral("sysdba"), QStringLiteral("masterkey"));
        db.SetDatabaseFile(file);
        if (db.ExecuteSql(QStringLiteral("Update ZAYARLAR set D=? where ID=1"), {m_language}) != SqlOk) {
            Console() << "cannot store the language: " << db.LastError() << Qt::endl;
            return false;
        }
        // Releases the file before the program opens it with its own connection.
        db.Disconnect();
    }
    m_server.SetRealMode(true);
    // The server must listen before the program is made, because the program is given its port.
    if (!m_server.Listen()) {
        Console() << "the sync server cannot listen" << Qt::endl;
        return false;
    }
    // The company and its owner as a registration leaves them on the
    // server; this device is new to them.
    TFakeAccounts::TCompany company;
    company.Name = QStringLiteral("Quelvarin Demo Rentals");
    company.Owner = QStringLiteral("Demo Owner");
    company.Email = QString::fromLatin1(OwnerEmail);
    TFakeAccounts::TUser owner;
    // AddCompany returns the company's id. The clerk below is a copy of the owner and so gets the
    // same Fid, which puts both in one company.
    owner.Fid = m_server.Accounts().AddCompany(company);
    owner.Name = company.Owner;
    owner.Email = company.Email;
    owner.Yetki = 10;
    owner.Durum = 1;
    m_server.Accounts().AddUser(owner, QString::fromLatin1(OwnerPassword));
    // A clerk of the same company, whose rights the owner manages.
    TFakeAccounts::TUser clerk = owner;
    clerk.Name = QStringLiteral("Demo Clerk");
    clerk.Email = QStringLiteral("clerk@demo.example");
    clerk.Yetki = 1;
    m_server.Accounts().AddUser(clerk, QStringLiteral("clerk-2026"));

    m_program = std::make_unique<TProgram>(*m_platform, m_server.Port());
    Tafrm &w = Window();
    // A fixed size gives all pictures the same dimensions.
    w.resize(772, 812);
    w.show();
    // The start screen runs its course; 150 ms after the show the login.
    if (!WaitUntil([&] { return w.Host().IsShown(TFrameKind::Login); })
        || !WaitUntil([&] { return !w.findChild<QWidget *>(QStringLiteral("saiAnimatedLogo"))->isVisible(); })) {
        Console() << "the login did not come" << Qt::endl;
        return false;
    }
    // The owner signs in on this new device with the account's e-mail and
    // password; the login's own restore and check lead to the working
    // screens.
    auto *login = FrameAs<TfmLogin>(TFrameKind::Login);
    if (!login) {
        Console() << "no login frame" << Qt::endl;
        return false;
    }
    // Input goes through simulated mouse and key events, so the form's own handlers run as they do
    // for a user.
    Click(login->Ui().edtEmail);
    Type(login->Ui().edtEmail, QString::fromLatin1(OwnerEmail));
    Click(login->Ui().edtPass);
    Type(login->Ui().edtPass, QString::fromLatin1(OwnerPassword));
    // A new device first takes the account's rows from the server, then
    // the login button logs in.
    if (login->Ui().btnKLogin->isVisible()) {
        Click(login->Ui().btnKLogin);
        // The result is not needed here: if the button does not come, the wait for pListe below
        // ends the start with a message.
        WaitUntil([&] { return login->Ui().btnLogin->isVisible(); });
    }
    if (!loginPicture.isEmpty()) {
        // The login page as a user meets it after a mistyped password: the
        // server refuses it and the page says so (in the reading direction
        // of the language, which a login attempt sets).
        login->Ui().edtPass->clear();
        Click(login->Ui().edtPass);
        Type(login->Ui().edtPass, QStringLiteral("not-the-password"));
        Click(login->Ui().btnLogin);
        // The message alone is not enough. The button being enabled again shows that the attempt
        // is over, and a click on a disabled button would be lost.
        if (!WaitUntil([&] { return login->Ui().lbldurum->isVisible() && login->Ui().btnLogin->isEnabled(); })) {
            Console() << "the wrong password was not refused" << Qt::endl;
            return false;
        }
        if (!Grab(loginPicture))
            return false;
        // Removes the wrong password first, as typing would add to it; the login then goes on as
        // it does without a picture.
        login->Ui().edtPass->clear();
        Click(login->Ui().edtPass);
        Type(login->Ui().edtPass, QString::fromLatin1(OwnerPassword));
    }
    Click(login->Ui().btnLogin);
    // Allows 30 seconds, since the login has its own work with the server to do first. isHidden
    // looks at the widget's own flag, regardless of whether its parents are visible.
    if (!WaitUntil([&] { return !w.findChild<QWidget *>(QStringLiteral("pListe"))->isHidden(); }, 30000)) {
        Console() << "the login did not hand over" << Qt::endl;
        return false;
    }
    Settle();
    return true;
}

void TScreenSession::ChooseInMenu(int tag)
{
    auto *menu = Window().findChild<QListWidget *>(QStringLiteral("lbMenu"));
    for (int i = 0; i < menu->count(); ++i) {
        // Entries are found by the tag in their user data, not by text or position, so the choice
        // works in every language. An unknown tag clicks nothing.
        if (menu->item(i)->data(Qt::UserRole).toInt() != tag)
            continue;
        // The rectangle is in viewport coordinates, so the click has to go to the viewport and not
        // to the list widget.
        const QRect row = menu->visualItemRect(menu->item(i));
        QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, row.center());
        Settle();
        return;
    }
}

void TScreenSession::Click(QWidget *widget)
{
    // A null widget is skipped, but the events are still given their time; Key and Type do the
    // same.
    if (widget)
        QTest::mouseClick(widget, Qt::LeftButton);
    Settle(100);
}

void TScreenSession::Key(QWidget *widget, int key)
{
    if (widget)
        QTest::keyClick(widget, Qt::Key(key));
    Settle(50);
}

void TScreenSession::Type(QWidget *widget, const QString &text)
{
    if (widget)
        QTest::keyClicks(widget, text);
    Settle(50);
}

void TScreenSession::Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // Runs for the full time even when nothing is pending, so that timers and network answers get
    // their turn. Each pass is limited to 20 ms of events.
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool TScreenSession::WaitUntil(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds succeeds without
    // handling any events.
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

QString TScreenSession::Insert(const QString &table, const QString &values)
{
    TRecordUpload &upload = m_program->Sync().Upload;
    // Connected before staging, so the signal cannot be missed however quickly the upload ends.
    QSignalSpy finished(&upload.thNetInstall, &TWorker::Finished);
    // If staging is refused no thread was started, and the wait is skipped instead of running out
    // its 15 seconds.
    if (!upload.StageSyncInsert(values, table) || !finished.wait(15000)) {
        Console() << "no upload of " << table << ": " << values << Qt::endl;
        return {};
    }
    // Finished tells that the thread has ended, not that the server accepted the record; the state
    // decides that.
    if (upload.UploadState != TRecordUpload::StateDone) {
        Console() << "the " << table << " record was refused: " << values << Qt::endl;
        return {};
    }
    return upload.PendingRecordId;
}

bool TScreenSession::WaitForUpload()
{
    TRecordUpload &upload = m_program->Sync().Upload;
    // With no upload running there is no signal to wait for, so the state the last one left is the
    // answer.
    if (!upload.Busy())
        return upload.UploadState == TRecordUpload::StateDone;
    // Either of the two threads may carry the current upload, so both are watched and the first to
    // finish ends the wait.
    QSignalSpy insert(&upload.thNetInstall, &TWorker::Finished);
    QSignalSpy update(&upload.thNetUpdate, &TWorker::Finished);
    const bool done = WaitUntil([&] { return !insert.isEmpty() || !update.isEmpty(); }, 15000);
    // Lets the program handle the end of the upload before its state is read.
    Settle();
    return done && upload.UploadState == TRecordUpload::StateDone;
}

bool TScreenSession::Grab(const QString &file)
{
    // Lets outstanding repaints and layout changes happen first, so the picture shows the finished
    // screen.
    Settle();
    // The picture format follows from the file name's extension.
    const bool saved = Window().grab().save(file);
    Console() << (saved ? "wrote " : "could not write ") << file << Qt::endl;
    return saved;
}
