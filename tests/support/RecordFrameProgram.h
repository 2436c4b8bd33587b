#pragma once
// A logged-in program around one record frame: its own database copy, the
// data module and sync side aimed at a fake server, and the main window on
// the frame's tab (stand-ins for every other frame).
#include "DBModul.h"
#include "FakePlatform.h"
#include "FakeSyncServer.h"
#include "InterposerObject.h"
#include "LanguageLists.h"
#include "MainListView.h"
#include "RecordFrame.h"
#include "RequestLine.h"
#include "StandInFrame.h"
#include "SyncModule.h"
#include "SyncStartupNetwork.h"
#include "TestDatabase.h"
#include "Toast.h"
#include "anaFrm.h"
#include "frmListe.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// What the header buttons of a record frame show: "browse", "new" (a new
// record's edit) or "edit".
inline QString EditLook(const TRecordFrame &f)
{
    if (f.btncancel->isHidden())
        return QStringLiteral("browse");
    return f.btnKaydet->isHidden() ? QStringLiteral("edit") : QStringLiteral("new");
}

struct TRecordFrameProgram
{
    TRecordFrameProgram(TFrameKind kind, TFrameFactory::TMaker maker, int tab)
    {
        QVERIFY(server.Listen());
        QVERIFY(file.IsValid());
        file.Db().Disconnect();
        dmod.Db.SetCredentials(QStringLiteral("sysdba"), QStringLiteral("masterkey"));
        dmod.Db.SetDatabaseFile(file.File());
        FillLanguageLists(2, dmod.Lang);
        dmod.PlatformName = QStringLiteral("WIN");
        dmod.ServerHost = QStringLiteral("127.0.0.1");
        dmod.RequestOp = QStringLiteral("1");
        sync.Ctx.ServerPort = server.Port();
        RegisterStandInFrames(frames);
        frames.Register(kind, std::move(maker));
        w = std::make_unique<Tafrm>(dmod, frames);
        SetToastHost(w->Host().Panel());
        // As after the login of user 7 of company 12.
        dmod.SessionFID = QStringLiteral("12");
        dmod.SessionUID = QStringLiteral("7");
        dmod.SessionPass = QStringLiteral("pw");
        sync.Upload.Cancel = [this] { w->Cancel(); };
        sync.Ctx.Toast = ShowToast;
        w->show();
        // The start screen has run its course: the frame panel is shown.
        w->saiAnimatedLogoAnimationFinished();
        w->fanFadeOutTransitionFinish();
        w->tLogin.stop();
        w->tLogin2Timer();
        w->tTitle.stop();
        w->TabMenu(tab);
        w->tTitle.stop();
    }
    ~TRecordFrameProgram()
    {
        // Frames go before the sync side they registered with.
        SetToastHost(nullptr);
        w.reset();
    }

    template <class T> T *Frame(TFrameKind kind) const { return w->Host().FrameAs<T>(kind); }
    bool Wait(TWorker &worker)
    {
        QSignalSpy finished(&worker, &TWorker::Finished);
        return finished.wait(10000);
    }
    bool WaitInsert() { return Wait(sync.Upload.thNetInstall); }
    bool WaitUpdate() { return Wait(sync.Upload.thNetUpdate); }
    // The payloads of the uploads the server received.
    QStringList Inserts() const
    {
        QStringList payloads;
        for (const TRequestLine &r : server.Requests(TOperation::InsertUpload))
            payloads << r.Payload;
        return payloads;
    }
    // The SET lists of the updates, each after its "id=Nº".
    QStringList Updates() const
    {
        QStringList payloads;
        for (const TRequestLine &r : server.Requests(TOperation::UpdateUpload))
            payloads << r.Payload;
        return payloads;
    }
    QString Row(const QString &sql) { return dmod.Db.QueryScalar(sql); }
    // After a save of the changed columns of record id: the one SET list the
    // server received and the frame back on the record in browse mode, or,
    // for an empty sent, nothing sent and the edit button left off.
    void ExpectUpdate(const TRecordFrame &frame, const QString &id, const QString &sent)
    {
        if (sent.isEmpty()) {
            QTest::qWait(100);
            QVERIFY(Updates().isEmpty());
            QVERIFY(!frame.btnEdit->isEnabled());
            return;
        }
        QVERIFY(WaitUpdate());
        QCOMPARE(Updates(), QStringList{QStringLiteral("id=") + id + UpdateIdMark + sent});
        QCOMPARE(frame.FormID, id);
        QVERIFY(frame.btnEdit->isEnabled());
        QVERIFY(!w->BackdropShown());
    }
    bool Editing(const TRecordFrame &frame) const { return frame.btncancel && !frame.btncancel->isHidden(); }
    // The window as the user has it: the start animation over (the frames
    // shown, the window's border back), the window active.
    bool Shown()
    {
        w->saiAnimatedLogoAnimationFinished();
        w->fanFadeOutTransitionFinish();
        w->activateWindow();
        return QTest::qWaitForWindowActive(w.get());
    }
    // A real mouse click on the open picker's row of the given Tag (a
    // footer's code, a record's id); the picker closes on it.
    void ClickPickerRow(int tag)
    {
        auto *picker = w->Host().FrameAs<TfmListe>(TFrameKind::Picker);
        QVERIFY(picker && !picker->isHidden());
        int row = -1;
        for (int i = 0; i < picker->Rows().size(); ++i)
            if (picker->Rows().at(i).Row.Tag == tag)
                row = i;
        QVERIFY(row >= 0);
        TMainListView *list = picker->List();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
        QVERIFY(picker->isHidden());
    }
    // A field typed into as the user does and left again (an empty text
    // empties it); focus moves send their events only in the active window.
    void TypeInto(QLineEdit *field, const QString &text)
    {
        if (!w->isActiveWindow())
            QVERIFY(Shown());
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
        field->clearFocus();
    }

    TFakeSyncServer server;
    TTestDatabase file;
    TFakePlatform platform; // 21.12.2026 10:00
    TSyncStartupNetwork network;
    TDMod dmod{platform, network};
    TSyncModule sync{dmod, network};
    TFrameFactory frames;
    std::unique_ptr<Tafrm> w;
};
