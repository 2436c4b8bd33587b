#pragma once
#include "Platform.h"

#include <QStringList>

// A machine and desktop under the test's control: fixed clock and device
// facts, a scripted random source, and dialogs and shell calls that are only
// recorded.
class TFakePlatform : public TPlatform
{
public:
    QDateTime now = QDateTime(QDate(2026, 12, 21), QTime(10, 0));
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QList<quint32> randomValues; // taken in turn (modulo the bound); 0 when used up
    QString machineId = QStringLiteral("0123456789abcdef0123456789abcdef");
    bool hasCpuId = true;
    std::array<quint32, 4> cpuIdWords{0x000906EA, 0x01100800, 0x7FFAFBBF, 0xBFEBFBFF};
    QString computerName = QStringLiteral("office");
    QString exeFolder = QStringLiteral("/nonexistent/");
    bool yesNoAnswer = true;
    QList<bool> yesNoAnswers; // answers of the next questions in turn; then yesNoAnswer
    // The open-file dialog's answer (empty: cancelled) and the filters it
    // was opened with.
    QString chosenFile;
    QStringList fileFilters;

    QStringList shellOpened;
    QStringList messages;
    QStringList questions;

    QDateTime Now() const override { return now; }
    QLocale UserLocale() const override { return locale; }
    quint32 Random(quint32 bound) override;
    QString MachineId() const override { return machineId; }
    bool HasCpuId() const override { return hasCpuId; }
    std::array<quint32, 4> CpuIdLeaf1() const override { return cpuIdWords; }
    QString ComputerName() const override { return computerName; }
    QString ExeFolder() const override { return exeFolder; }
    bool ShellOpen(const QString &target) override;
    void ShowMessage(const QString &text) override;
    void AskYesNo(const QString &text, std::function<void(bool yes)> answer) override;
    QString ChooseFileToOpen(const QString &filter) override;
};
