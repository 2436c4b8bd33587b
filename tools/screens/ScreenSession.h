#pragma once
#include "FakeSyncServer.h"
#include "FrameKind.h"
#include "Platform.h"

#include <QTemporaryDir>

#include <memory>

class QWidget;
class TDMod;
class TProgram;
class Tafrm;
class THostedFrame;

// The machine of a screenshot run: the real one, except that the program
// folder is the demo folder, the desktop's locale is that of the language
// shown, and dialogs and the shell only write to the console.
class TScreenPlatform : public TPlatform
{
public:
    TScreenPlatform(const QString &folder, const QLocale &locale);

    QDateTime Now() const override;
    QLocale UserLocale() const override { return m_locale; }
    quint32 Random(quint32 bound) override;
    QByteArray RandomBytes(int n) override;
    QString MachineId() const override;
    bool HasCpuId() const override;
    std::array<quint32, 4> CpuIdLeaf1() const override;
    QString ComputerName() const override;
    QString ExeFolder() const override { return m_folder; }
    bool ShellOpen(const QString &target) override;
    void ShowMessage(const QString &text) override;
    void AskYesNo(const QString &text, std::function<void(bool yes)> answer) override;
    QString ChooseFileToOpen(const QString &filter) override;

private:
    std::unique_ptr<TPlatform> m_machine;
    QString m_folder;
    QLocale m_locale;
};

// One run of the real program for the pictures of one language: a demo
// folder with a fresh copy of the shipped database file whose settings row
// names the language, the project's sync server on a port of its own, and
// the program started as the user starts it (start screen, login hand-over,
// rentals tab). The screens drive it with real mouse and key events.
class TScreenSession
{
public:
    // language: the language number (2 English, 7 Arabic, ...); code: the
    // pictures' file suffix.
    TScreenSession(int language, const QString &code, const QLocale &locale);
    ~TScreenSession();

    // The folder, the server and the program, up to the rentals tab; false
    // (with the reason on the console) when a step fails. With a file name
    // the login page is written there after a mistyped password, before the
    // owner signs in.
    bool Start(const QString &loginPicture = {});

    QString Code() const { return m_code; }
    TProgram &Program() { return *m_program; }
    Tafrm &Window();
    TDMod &DMod();
    THostedFrame *Frame(TFrameKind kind);
    template <class T> T *FrameAs(TFrameKind kind) { return qobject_cast<T *>(Frame(kind)); }
    QDateTime Now() const { return m_platform->Now(); }

    // --- What a user does -------------------------------------------------
    // A click on the icon menu's row of a tab code (or settings, exit).
    void ChooseInMenu(int tag);
    void Click(QWidget *widget);
    void Key(QWidget *widget, int key);
    void Type(QWidget *widget, const QString &text);
    // Lets timers run and the window paint.
    void Settle(int ms = 300);
    // Waits until the condition holds (events run meanwhile).
    bool WaitUntil(const std::function<bool()> &condition, int ms = 10000);

    // --- The program's own save path ----------------------------------------
    // Stages a new record of a table with its values as a frame builds them
    // (the table's sync columns without ID and UID, as literals) and waits
    // until the server gave the id and the row is written locally. The new
    // id; empty when the save failed.
    QString Insert(const QString &table, const QString &values);
    // Waits for the upload a frame started (its save button).
    bool WaitForUpload();

    // Writes the window as it shows now to file.
    bool Grab(const QString &file);

private:
    int m_language;
    QString m_code;
    QTemporaryDir m_folder;
    TFakeSyncServer m_server;
    std::unique_ptr<TScreenPlatform> m_platform;
    std::unique_ptr<TProgram> m_program;
};
