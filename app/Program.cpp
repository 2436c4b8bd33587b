#include "Program.h"

#include "RentalFrames.h"
#include "SyncProgressTitle.h"
#include "Toast.h"
#include "anaFrm.h"
#include "frmAyarlar.h"
#include "frmListe.h"
#include "frmLogin.h"
#include "frmResim.h"

TProgram::TProgram(TPlatform &platform, quint16 syncPort)
    : m_dmod(platform, m_network)
    // The sync side is bound before the creation sequence, so that
    // start-up's reports and the upgrade's count request go through the
    // channel.
    , m_sync(m_dmod, m_network)
{
    m_sync.Ctx.ServerPort = syncPort;
    m_dmod.DataModuleCreate();

    RegisterRentalFrames();
    RegisterPickerFrame();
    RegisterLoginFrame();
    RegisterSettingsFrame();
    RegisterPictureFrame();
    BindRentalSettings(m_dmod, m_sync.Round);
    m_window = std::make_unique<Tafrm>(m_dmod);
    // Toasts show over the window's frame panel.
    SetToastHost(m_window->Host().Panel());
    // The window and the sync side meet only through these hooks.
    m_window->AutoNetUploading = [this] { m_sync.Round.AutoNetUploading(); };
    m_sync.Upload.Cancel = [this] { m_window->Cancel(); };
    m_sync.Ctx.Toast = ShowToast;
    // A long apply shows its count in the window's caption.
    m_syncProgress = std::make_unique<TSyncProgressTitle>(*m_window);
    m_sync.Ctx.ApplyProgress = [this](qsizetype applied, qsizetype total) { m_syncProgress->Show(applied, total); };
}

TProgram::~TProgram()
{
    // The frames go before the sync side they registered with.
    SetToastHost(nullptr);
    m_sync.Upload.Cancel = nullptr;
    m_sync.Ctx.ApplyProgress = nullptr;
    m_syncProgress.reset();
    m_window.reset();
}
