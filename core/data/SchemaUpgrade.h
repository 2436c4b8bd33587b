#pragma once
#include <QString>

#include <functional>

class TDatabase;

// The schema version this program works with.
inline constexpr int CurrentSchemaVersion = 24;

// Asks the sync server for the company's change count; gets the company id,
// user id and password of the device's login row and returns the reply text.
using TServerCountRequest =
    std::function<QString(const QString &fid, const QString &uid, const QString &pass)>;

// Brings a database file from an older release to the current schema in
// place, step by step from the given version. A statement that fails (an
// object that exists already) is skipped; the version row is written at the
// end of every step that ran, so a half-applied step is never repeated.
// Versions without a step (14, above 22) run nothing.
void UpgradeSchema(TDatabase &db, int version, const TServerCountRequest &countRequest);

// Sees every statement of the upgrade with its result ("ok" or "x").
using TUpgradeObserver = std::function<void(const QString &statement, const QString &result)>;

// The same, stopping once the version has reached stopAt (to make files of
// older releases), and telling the observer about each statement.
void UpgradeSchemaUntil(TDatabase &db, int version, int stopAt,
                        const TServerCountRequest &countRequest,
                        const TUpgradeObserver &observer = {});

// Change counter after the upgrade to version 16: the last tenth of the
// server's changes is fetched and applied again.
int ChangeCounterAfterReset(int serverCount);
