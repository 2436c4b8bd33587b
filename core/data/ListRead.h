#pragma once
#include <QString>
#include <QVariantList>

class TDatabase;

// OpenList for the builders of lists: true when the statement gave rows
// (in SQLListe). A statement that fails is written to the debug output as
// "TDatabase error raised, with message : " and the engine's message; the
// list then shows what it has without it. No row is no message.
bool OpenListLogged(TDatabase &db, const QString &sql, const QVariantList &binds = {});
