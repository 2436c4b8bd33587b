#pragma once
// The program of the account frames (login, settings) against the project's
// sync server in real mode: its own database copy, the data module in
// English with the login identity of the start, and the sync side aimed at
// the server. A test adds its frames to the factory and its window.
#include "DBModul.h"
#include "FakePlatform.h"
#include "FakeSyncServer.h"
#include "FrameHost.h"
#include "PasswordHash.h"
#include "SyncModule.h"
#include "SyncStartupNetwork.h"
#include "TestDatabase.h"

#include <QtTest>

struct TServerProgram
{
    TServerProgram()
    {
        QVERIFY(server.Listen());
        server.SetRealMode(true);
        QVERIFY(file.IsValid());
        file.Db().Disconnect();
        dmod.Db.SetCredentials(QStringLiteral("sysdba"), QStringLiteral("masterkey"));
        dmod.Db.SetDatabaseFile(file.File());
        dmod.DilIndex = 2;
        FillLanguageLists(2, dmod.Lang);
        dmod.PlatformName = QStringLiteral("WIN");
        dmod.ClientVersion1 = dmod.ClientVersion2 = QStringLiteral("4");
        dmod.ServerHost = QStringLiteral("127.0.0.1");
        dmod.ResetLoginIdentity();
        dmod.LastRequestTime = platform.now.addSecs(-3600);
        sync.Ctx.ServerPort = server.Port();
    }
    ~TServerProgram() { dmod.Db.Disconnect(); }

    // A company on the server with its administrator Ayse Kaya
    // (owner@example.com); with local, this device's login rows of that
    // administrator too. Returns the company id; AdminUid is the user's.
    int AddAdmin(bool local, const QString &password)
    {
        TFakeAccounts::TCompany c;
        c.Name = QStringLiteral("Rent Ltd");
        const int fid = server.Accounts().AddCompany(c);
        TFakeAccounts::TUser u;
        u.Fid = fid;
        u.Name = QStringLiteral("Ayse Kaya");
        u.Email = QStringLiteral("owner@example.com");
        u.Yetki = 10;
        u.Durum = 1;
        AdminUid = server.Accounts().AddUser(u, password);
        if (local) {
            dmod.Db.ExecuteSql("INSERT INTO YFIRMA (FID, FKODU, FIRMA, DURUM) VALUES (?, ?, 'Rent Ltd', 1)",
                               {fid, QStringLiteral("QV%1").arg(fid, 10, 10, QLatin1Char('0'))});
            dmod.Db.ExecuteSql("INSERT INTO YUSERS (UID, FID, ADI, EMAIL, PHASH, YETKI, DURUM) "
                               "VALUES (?, ?, 'Ayse Kaya', 'owner@example.com', ?, 10, 1)",
                               {AdminUid, fid, HashPasswordWith(password, "salt", 1000)});
        }
        return fid;
    }

    QString Row(const QString &sql) { return dmod.Db.QueryScalar(sql); }
    // The requests of an operation, as the server read them.
    QList<TRequestLine> Sent(TOperation op) const { return server.Requests(op); }

    TFakeSyncServer server;
    TTestDatabase file;
    TFakePlatform platform; // 21.12.2026 10:00
    TSyncStartupNetwork network;
    TDMod dmod{platform, network};
    TSyncModule sync{dmod, network};
    TFrameFactory frames;
    int AdminUid = 0;
};
