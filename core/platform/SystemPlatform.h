#pragma once
#include "Platform.h"

#include <QRandomGenerator>

// The real machine: clock, locale, random source, device facts and the
// program folder. What needs the desktop session (the shell's open and the
// dialogs) is left to TDesktopPlatform (controls/DesktopPlatform.h), so that
// this part runs without widgets.
class TSystemPlatform : public TPlatform
{
public:
    QDateTime Now() const override;
    QLocale UserLocale() const override;
    quint32 Random(quint32 bound) override;
    QByteArray RandomBytes(int n) override;
    QString MachineId() const override;
    bool HasCpuId() const override;
    std::array<quint32, 4> CpuIdLeaf1() const override;
    QString ComputerName() const override;
    QString ExeFolder() const override;
};
