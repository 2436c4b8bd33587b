#pragma once
#include "MainList.h"

#include <QString>
#include <QStringList>
#include <QVector>

class TDatabase;

// What the car form reads besides its record: the model catalogue, whether
// a plate or code belongs to another car, and the search list of the car
// tab. Every value is bound; a failed read gives the empty value stated
// with each call.
class TCarQuery
{
public:
    // The newest cars the search list shows.
    static constexpr int SearchRowLimit = 250;

    explicit TCarQuery(TDatabase &db) : m_db(db) {}

    // The catalogue's models of a brand, in catalogue order.
    QStringList Models(const QString &brand);
    // The catalogue id of a brand's model; empty when the catalogue has none.
    QString CatalogueId(const QString &brand, const QString &model);

    // Another car than ownId (a saved car's id; "0" for a new one) has this
    // plate / code, both compared trimmed. A look-up that fails counts as
    // taken, so that a save is never let through unchecked.
    bool PlateTaken(const QString &plate, const QString &ownId);
    bool CodeTaken(const QString &code, const QString &ownId);

    // The search list (KayitListe): a header " " + header, then the newest
    // cars whose plate or model contains text in any case, at most
    // SearchRowLimit; an empty text matches every car. Rows: caption
    // "MODEL PLAKA", detail 1 "ID, KODU", Tag the id.
    QVector<TListRow> SearchRows(const QString &text, const QString &header);

private:
    bool Taken(const QString &column, const QString &value, const QString &ownId);

    TDatabase &m_db;
};
