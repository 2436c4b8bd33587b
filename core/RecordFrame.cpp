/*
 * Holds the editing state common to record frames and passes its changes to the main window.
 * SetForm marks a record as not yet edited, StartEditMode picks new or edit mode from FormID, and
 * cancelling reloads the stored record.
 */
#include "RecordFrame.h"

#include "DBModul.h"
#include "anaFrm.h"

#include <QAbstractButton>

TRecordFrame::TRecordFrame(TFrameKind kind, Tafrm &window, QWidget *parent)
    : THostedFrame(kind, parent), m_window(window)
{
}

void TRecordFrame::SetForm(const QString &id)
{
    FormID = id;
    Changing = true;
    OpenFrm = false;
}

void TRecordFrame::KayitListe(const QString &, TMainListModel &)
{
}

void TRecordFrame::StartEditMode()
{
    Changing = false;
    if (FormID == QLatin1String("0"))
        m_window.New();
    else
        m_window.Edit();
}

void TRecordFrame::cCancel()
{
    // Copied first, since each frame's own FormClear may change FormID.
    const QString id = FormID;
    FormClear();
    m_window.Cancel();
    bool ok = false;
    // "0" and an empty id have no stored record to reload.
    if (id.toInt(&ok) > 0 && ok)
        DetayGetir(id);
}

void TRecordFrame::fopenYeni(QWidget *sender)
{
    ESender = sender;
    FormClear();
    SetForm(QStringLiteral("0"));
    m_window.BackState = 3;
    if (btnKaydet2) {
        btnKaydet2->setEnabled(true);
        btnKaydet2->show();
    }
    if (btncancel2)
        btncancel2->show();
    if (btnGeri)
        btnGeri->hide();
}

void TRecordFrame::btncancel2Click()
{
    m_window.Host().HideFrame(Kind());
    if (btnKaydet2)
        btnKaydet2->hide();
    if (btncancel2)
        btncancel2->hide();
    m_window.SubFormClosed(this);
}
