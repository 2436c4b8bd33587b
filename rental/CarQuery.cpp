/*
 * Runs short SELECTs on ARABA and ARABALAR and turns the answers into strings, a yes or no, or
 * list rows. Reads of several rows go through the database's shared SQLListe result, so each loop
 * copies what it needs and closes the result before returning. Single values come as text from
 * QueryScalar, and WholeNumber decides whether that text is usable.
 */
#include "CarQuery.h"

#include "Database.h"
#include "ListRead.h"
#include "RecordId.h"


namespace {

// An id that is no number becomes 0, and ID <> 0 then leaves out no car with a positive id.
qlonglong OwnId(const QString &id)
{
    return WholeNumber(id).value_or(0);
}

} // namespace

QStringList TCarQuery::Models(const QString &brand)
{
    QStringList models;
    if (m_db.OpenList(QStringLiteral("SELECT MODEL FROM ARABALAR WHERE MARKA = ? ORDER BY ID"), {brand}) == 0)
        return models;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next())
        models << r.Text(QStringLiteral("MODEL"));
    m_db.SQLListe().Close();
    return models;
}

QString TCarQuery::CatalogueId(const QString &brand, const QString &model)
{
    const QString id =
        m_db.QueryScalar(QStringLiteral("SELECT FIRST 1 ID FROM ARABALAR WHERE MARKA = ? AND MODEL = ? ORDER BY ID"),
                         {brand, model});
    // Text that is not a whole number becomes the empty id, so callers have one case to test.
    return WholeNumber(id) ? id : QString();
}

bool TCarQuery::Taken(const QString &column, const QString &value, const QString &ownId)
{
    // A column name cannot be bound, so it is joined into the statement; PlateTaken and CodeTaken
    // pass fixed names.
    const QString count = m_db.QueryScalar(QStringLiteral("SELECT COUNT(*) FROM ARABA WHERE ID <> ? AND TRIM(")
                                               + column + QStringLiteral(") = ?"),
                                           {OwnId(ownId), value.trimmed()});
    // Just the exact count "0" means free: "2" is taken, and so is an answer that is no number.
    return !WholeNumber(count) || count != QLatin1String("0");
}

bool TCarQuery::PlateTaken(const QString &plate, const QString &ownId)
{
    return Taken(QStringLiteral("PLAKA"), plate, ownId);
}

bool TCarQuery::CodeTaken(const QString &code, const QString &ownId)
{
    return Taken(QStringLiteral("KODU"), code, ownId);
}

QVector<TListRow> TCarQuery::SearchRows(const QString &text, const QString &header)
{
    // The header goes in first, so a failed read still returns a list with its header.
    QVector<TListRow> rows{TMainListModel::HeaderRow(header)};
    // The database upper-cases both sides, so that the text matches by one
    // rule.
    const QString pattern = QLatin1Char('%') + text + QLatin1Char('%');
    if (!OpenListLogged(m_db,
                        QStringLiteral("SELECT FIRST %1 ID, KODU, MODEL, PLAKA FROM ARABA "
                                       "WHERE UPPER(PLAKA) LIKE UPPER(?) OR UPPER(MODEL) LIKE UPPER(?) "
                                       "ORDER BY ID DESC")
                            .arg(SearchRowLimit),
                        {pattern, pattern}))
        return rows;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        TListRow row;
        row.Caption = r.Text(QStringLiteral("MODEL")) + QLatin1Char(' ') + r.Text(QStringLiteral("PLAKA"));
        row.Details[0] = r.Text(QStringLiteral("ID")) + QStringLiteral(", ") + r.Text(QStringLiteral("KODU"));
        row.Tag = r.Value(QStringLiteral("ID")).toInt();
        row.Height = TMainListModel::RecordHeight;
        rows << row;
    }
    m_db.SQLListe().Close();
    return rows;
}
