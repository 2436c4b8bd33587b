/*
 * Turns a server value list, which arrives as text, into values ready to bind. The caller picks
 * one of the table descriptions; ServerRowValues splits the text with ReadLiteralList and passes
 * each literal, with the column at the same position, to ValueOf, while InsertStatement builds a
 * statement whose placeholders stand in that same column order. One literal that does not fit
 * discards the whole list, so a row is never half filled.
 */
#include "ServerRows.h"

#include "StatementCheck.h"

#include <QDateTime>
#include <QStringList>

namespace {

std::optional<QVariant> ValueOf(const TSqlLiteral &l, const TServerColumn &column)
{
    // Null is settled before the kind, so the cases below never see one. A nullable column gets an
    // optional that holds an empty QVariant, which is not the same as nullopt: the first is a
    // value to bind, the second refuses the list.
    if (l.kind == TSqlLiteral::Null)
        return column.Required ? std::nullopt : std::optional<QVariant>(QVariant());
    switch (column.Kind) {
    case TValueKind::Integer:
        if (const std::optional<qlonglong> n = l.Integer())
            return QVariant(*n);
        return std::nullopt;
    case TValueKind::Decimal: {
        if (l.kind != TSqlLiteral::Number)
            return std::nullopt;
        bool ok = false;
        const double d = l.text.toDouble(&ok);
        return ok ? std::optional<QVariant>(QVariant(d)) : std::nullopt;
    }
    case TValueKind::Text:
        // A number sent for a text column keeps its spelling, so 90 for PHONECODE is bound as the
        // text "90".
        return QVariant(l.kind == TSqlLiteral::Text ? l.TextValue() : l.text);
    case TValueKind::Timestamp: {
        if (l.kind != TSqlLiteral::Text)
            return std::nullopt;
        const QString text = l.TextValue().trimmed();
        // fromString must match the whole text, so the short formats do not cut off a longer one;
        // "05.03.2024" fails the first two and becomes midnight of that day through the third.
        for (const char *format : {"dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm", "dd.MM.yyyy"}) {
            const QDateTime moment = QDateTime::fromString(text, QString::fromLatin1(format));
            if (moment.isValid())
                return QVariant(moment);
        }
        return std::nullopt;
    }
    }
    return std::nullopt;
}

} // namespace

QString TServerTable::ColumnList() const
{
    QStringList names;
    for (const TServerColumn &c : Columns)
        names << QString::fromLatin1(c.Name);
    return names.join(QStringLiteral(", "));
}

QString TServerTable::InsertStatement() const
{
    QStringList marks;
    for (qsizetype i = 0; i < Columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(QString::fromLatin1(Name), ColumnList(), marks.join(QLatin1Char(',')));
}

const TServerTable &CompanyRowTable()
{
    using K = TValueKind;
    // Columns are matched to the server's list by position alone, so their order here must be the
    // server's; swapping two of the same kind would go unnoticed and store values in the wrong
    // columns.
    static const TServerTable table{
        "YFIRMA",
        {{"FID", K::Integer}, {"FKODU", K::Text}, {"RKODU", K::Text}, {"FIRMA", K::Text}, {"ADI", K::Text},
         {"EMAIL", K::Text}, {"WEB", K::Text}, {"CEP", K::Text}, {"TEL", K::Text}, {"DIL", K::Text},
         {"DURUM", K::Integer}, {"KTARIH", K::Timestamp}, {"BTARIH", K::Timestamp}}};
    return table;
}

const TServerTable &UserRowTable()
{
    using K = TValueKind;
    static const TServerTable table{
        "YUSERS",
        {{"UID", K::Integer}, {"FID", K::Integer}, {"TELID", K::Text}, {"ADI", K::Text}, {"EMAIL", K::Text},
         {"PASS", K::Text}, {"CEP", K::Text}, {"DIL", K::Text}, {"ULKE", K::Text}, {"SEHIR", K::Text},
         {"ULKEKODU", K::Text}, {"TIMEZONE", K::Text}, {"TIMEKODU", K::Text}, {"YETKI", K::Integer},
         {"DURUM", K::Integer}, {"KTARIH", K::Timestamp}, {"BTARIH", K::Timestamp}}};
    return table;
}

const TServerTable &CountryRowTable()
{
    using K = TValueKind;
    static const TServerTable table{
        "XCOUNTRIES",
        {{"ID", K::Integer, true}, {"NAME", K::Text, true}, {"ISO3", K::Text}, {"NUMERIC_CODE", K::Text}, {"ISO2", K::Text},
         {"PHONECODE", K::Text}, {"CAPITAL", K::Text}, {"CURRENCY", K::Text}, {"CURRENCY_SYMBOL", K::Text},
         {"TLD", K::Text}, {"NATIVE", K::Text}, {"REGION", K::Text}, {"SUBREGION", K::Text},
         {"LATITUDE", K::Decimal}, {"LONGITUDE", K::Decimal}, {"EMOJI", K::Text}, {"WIKIDATAID", K::Text},
         {"SAYI", K::Integer}}};
    return table;
}

const TServerTable &StateRowTable()
{
    using K = TValueKind;
    static const TServerTable table{
        "XSTATES",
        {{"ID", K::Integer, true}, {"NAME", K::Text, true}, {"COUNTRY_ID", K::Integer, true}, {"FIPS_CODE", K::Text},
         {"ISO2", K::Text}, {"LATITUDE", K::Decimal}, {"LONGITUDE", K::Decimal}, {"WIKIDATAID", K::Text},
         {"SAYI", K::Integer}}};
    return table;
}

const TServerTable &CityRowTable()
{
    using K = TValueKind;
    static const TServerTable table{
        "XCITIES",
        {{"ID", K::Integer, true}, {"NAME", K::Text, true}, {"STATE_ID", K::Integer, true}, {"COUNTRY_ID", K::Integer, true},
         {"LATITUDE", K::Decimal}, {"LONGITUDE", K::Decimal}, {"WIKIDATAID", K::Text}}};
    return table;
}

std::optional<QVariantList> ServerRowValues(const TServerTable &table, const QString &literals)
{
    const std::optional<QList<TSqlLiteral>> read = ReadLiteralList(literals);
    // The counts must agree before the loop, which indexes Columns with the literal's position; a
    // list of 12 values for YFIRMA's 13 columns is refused here.
    if (!read || read->size() != table.Columns.size())
        return std::nullopt;
    QVariantList values;
    for (qsizetype i = 0; i < read->size(); ++i) {
        const std::optional<QVariant> v = ValueOf(read->at(i), table.Columns.at(i));
        if (!v)
            return std::nullopt;
        values << *v;
    }
    return values;
}
