/*
 * Carries out the platform's shell and dialog calls with Qt's desktop services and modal boxes,
 * titled with the application's name.
 */
#include "DesktopPlatform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

bool TDesktopPlatform::ShellOpen(const QString &target)
{
    const QFileInfo file(target);
    // An absolute path needs the file scheme; parsed as a plain URL, the drive letter of
    // "C:/a.pdf" would be taken for the scheme.
    const QUrl url = file.isAbsolute() ? QUrl::fromLocalFile(target) : QUrl(target);
    return QDesktopServices::openUrl(url);
}

void TDesktopPlatform::ShowMessage(const QString &text)
{
    QMessageBox::information(nullptr, QCoreApplication::applicationName(), text);
}

void TDesktopPlatform::AskYesNo(const QString &text, std::function<void(bool yes)> answer)
{
    // The box is modal, so answer runs before this method returns.
    const auto choice = QMessageBox::question(nullptr, QCoreApplication::applicationName(), text,
                                              QMessageBox::Yes | QMessageBox::No);
    if (answer)
        answer(choice == QMessageBox::Yes);
}

QString TDesktopPlatform::ChooseFileToOpen(const QString &filter)
{
    // Cancelling gives a null string.
    return QFileDialog::getOpenFileName(nullptr, QCoreApplication::applicationName(), QString(), filter);
}
