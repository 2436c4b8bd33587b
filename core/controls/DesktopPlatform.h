#pragma once
#include "SystemPlatform.h"

// The program's platform: the real machine with the desktop session's shell
// and dialogs.
class TDesktopPlatform final : public TSystemPlatform
{
public:
    bool ShellOpen(const QString &target) override;
    void ShowMessage(const QString &text) override;
    void AskYesNo(const QString &text, std::function<void(bool yes)> answer) override;
    QString ChooseFileToOpen(const QString &filter) override;
};
