#pragma once
#include "Platform.h"

#include <QRandomGenerator>

// The real machine and desktop.
class TSystemPlatform : public TPlatform
{
public:
    QDateTime Now() const override;
    QLocale UserLocale() const override;
    quint32 Random(quint32 bound) override;
    QString MachineId() const override;
    bool HasCpuId() const override;
    std::array<quint32, 4> CpuIdLeaf1() const override;
    QString ComputerName() const override;
    QString ExeFolder() const override;
    bool ShellOpen(const QString &target) override;
    void ShowMessage(const QString &text) override;
    void AskYesNo(const QString &text, std::function<void(bool yes)> answer) override;
};
