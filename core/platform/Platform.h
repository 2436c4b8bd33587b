#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>
#include <functional>

// What the program asks of the machine and the user's desktop: the clock,
// the user's locale, a random source, device facts, dialogs and the shell.
// The program runs on TSystemPlatform; tests pass a fake so that they are
// deterministic and never launch anything.
class TPlatform
{
public:
    virtual ~TPlatform() = default;

    virtual QDateTime Now() const = 0;
    // The user's locale (language and country of the desktop session).
    virtual QLocale UserLocale() const = 0;
    // A random whole number in [0, bound).
    virtual quint32 Random(quint32 bound) = 0;
    // n random bytes for secrets such as password salts. The default draws
    // them from Random; the desktop takes the system's random source.
    virtual QByteArray RandomBytes(int n)
    {
        QByteArray bytes(n, Qt::Uninitialized);
        for (int i = 0; i < n; ++i)
            bytes[i] = char(Random(256));
        return bytes;
    }

    // Device facts. The machine id is the raw id of this machine; callers
    // hash it before it leaves the machine.
    virtual QString MachineId() const = 0;
    virtual bool HasCpuId() const = 0;
    // Processor identification leaf 1: registers A, B, C, D.
    virtual std::array<quint32, 4> CpuIdLeaf1() const = 0;
    virtual QString ComputerName() const = 0;

    // The folder of the program file, with a trailing "/".
    virtual QString ExeFolder() const = 0;

    // Asks the desktop to open a document, link or script; true when the
    // request was handed over.
    virtual bool ShellOpen(const QString &target) = 0;
    // A blocking message box.
    virtual void ShowMessage(const QString &text) = 0;
    // A yes/no question that answers through a callback.
    virtual void AskYesNo(const QString &text, std::function<void(bool yes)> answer) = 0;
    // The open-file dialog: the path of the file the user chose, empty when
    // none. filter names the file extensions offered ("*.jpg *.bmp").
    virtual QString ChooseFileToOpen(const QString &filter) = 0;
};
