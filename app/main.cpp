#include "DBModul.h"
#include "DesktopPlatform.h"
#include "QuitOnSignal.h"
#include "RentalFrames.h"
#include "SyncModule.h"
#include "SyncProgressTitle.h"
#include "SyncStartupNetwork.h"
#include "Toast.h"
#include "anaFrm.h"
#include "frmAyarlar.h"
#include "frmListe.h"
#include "frmLogin.h"
#include "frmResim.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quelvarin"));
    // Every number and date text follows the program's own formats, never
    // the desktop's locale.
    QLocale::setDefault(QLocale::c());

    TDesktopPlatform platform;
    TSyncStartupNetwork network;
    TDMod dmod(platform, network);
    // The sync side is bound before the creation sequence, so that start-up's
    // reports and the upgrade's count request go through the channel.
    TSyncModule sync(dmod, network);
    dmod.DataModuleCreate();
    QuitOnTerminationSignals();

    RegisterRentalFrames();
    RegisterPickerFrame();
    RegisterLoginFrame();
    RegisterSettingsFrame();
    RegisterPictureFrame();
    BindRentalSettings(dmod, sync.Round);
    Tafrm afrm(dmod);
    // Toasts show over the window's frame panel.
    SetToastHost(afrm.Host().Panel());
    // The window and the sync side meet only through these hooks.
    afrm.AutoNetUploading = [&sync] { sync.Round.AutoNetUploading(); };
    sync.Upload.Cancel = [&afrm] { afrm.Cancel(); };
    sync.Ctx.Toast = ShowToast;
    // A long apply shows its count in the window's caption.
    TSyncProgressTitle syncProgress(afrm);
    sync.Ctx.ApplyProgress = [&syncProgress](qsizetype applied, qsizetype total) {
        syncProgress.Show(applied, total);
    };
    afrm.show();
    return app.exec();
}
