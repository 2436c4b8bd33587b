#pragma once
#include "Database.h"
#include "ListRead.h"
#include "MainList.h"

#include <QVector>

// The rows of a list statement of a frame's list, one per result row as
// makeRow (const TListResult &) -> TListRow makes it. None when the
// statement fails; the failure goes to the debug log (OpenListLogged).
template <class TMakeRow>
QVector<TListRow> ListRowsOf(TDatabase &db, const QString &sql, const QVariantList &binds, TMakeRow makeRow)
{
    QVector<TListRow> rows;
    if (!OpenListLogged(db, sql, binds))
        return rows;
    for (TListResult &r = db.SQLListe(); !r.Eof(); r.Next())
        rows << makeRow(static_cast<const TListResult &>(r));
    db.SQLListe().Close();
    return rows;
}

// A record row of a list: height 41, Tag the record's id (column ID).
inline TListRow RecordRow(const TListResult &r)
{
    TListRow row;
    row.Height = TMainListModel::RecordHeight;
    row.Tag = r.Value(QStringLiteral("ID")).toInt();
    return row;
}

// A record list of a frame as the main list shows it, built in one update
// of the list: a header row (" " + header) above the rows.
inline void ShowListRows(TMainListModel &list, const QString &header, const QVector<TListRow> &rows)
{
    list.Fill(QVector<TListRow>{TMainListModel::HeaderRow(header)} + rows);
}
