/*
 * Reads and updates the account rows of KASAHESAP. A change exists in two forms, the bound
 * statement that Write runs here and the text that UpdatePayload builds; both take bank and days
 * from the same helpers, so the card-only columns follow one rule. The readers share the
 * database's single list result and close it once their values are copied out.
 */
#include "AccountSlots.h"

#include "Database.h"
#include "RecordId.h"
#include "SqlText.h"

namespace {

// GUN is a SMALLINT.
constexpr int MaxDays = 32767;

bool IsCard(const TAccountSlot &slot)
{
    return slot.Kind == TAccountKind::Card;
}

// Null unless the slot is a card with a real bank id: a cash slot still carrying BankId 5 is
// stored with an empty BID.
QVariant BankValue(const TAccountSlot &slot)
{
    return IsCard(slot) && slot.BankId > 0 ? QVariant(slot.BankId) : QVariant();
}

QVariant DaysValue(const TAccountSlot &slot)
{
    // Days is tested for a value before it is read; 0 days is stored as Null, the same as no days.
    return IsCard(slot) && slot.Days && *slot.Days > 0 ? QVariant(*slot.Days) : QVariant();
}

QString NumberLiteral(const QVariant &value)
{
    // A null QVariant would turn into empty text and leave "BID= ,GUN=", which is no valid SQL, so
    // the word Null is written out.
    return value.isNull() ? QStringLiteral("Null") : value.toString();
}

TAccountKind KindOf(const QString &tid)
{
    if (tid == QLatin1String("1"))
        return TAccountKind::Bank;
    if (tid == QLatin1String("2"))
        return TAccountKind::Card;
    // Every other text, an empty one included, counts as cash.
    return TAccountKind::Cash;
}

QVariant TextValue(const QString &text)
{
    // Blank text is stored as Null, not as an empty string; this is what marks a slot as not in
    // use.
    const QString t = text.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

} // namespace

TAccountSlots::TAccountSlots(TDatabase &db)
    : m_db(db)
{
}

QList<TAccountSlotLine> TAccountSlots::Lines()
{
    QList<TAccountSlotLine> lines;
    // In SQL, joining with Null gives Null, so a slot lacking its code or name gets an empty METIN
    // without a test here.
    if (m_db.OpenList(QStringLiteral("SELECT ID, HESAP||', '||HESAPAD as METIN FROM KASAHESAP WHERE ID > 0 ORDER BY ID"))
        <= 0)
        return lines;
    TListResult &r = m_db.SQLListe();
    for (r.First(); !r.Eof(); r.Next())
        lines << TAccountSlotLine{r.Value(QStringLiteral("ID")).toInt(), r.Text(QStringLiteral("METIN"))};
    r.Close();
    return lines;
}

std::optional<TAccountSlot> TAccountSlots::Slot(int id)
{
    if (m_db.OpenList(QStringLiteral("Select ID, HESAP, HESAPAD, TID, BID, GUN FROM KASAHESAP WHERE ID=?"), {id})
        <= 0)
        return std::nullopt;
    TListResult &r = m_db.SQLListe();
    TAccountSlot slot;
    slot.Id = r.Value(QStringLiteral("ID")).toInt();
    slot.Code = r.Text(QStringLiteral("HESAP"));
    slot.Name = r.Text(QStringLiteral("HESAPAD"));
    slot.Kind = KindOf(r.Text(QStringLiteral("TID")));
    slot.BankId = r.Value(QStringLiteral("BID")).toInt();
    slot.Days = DaysOfText(r.Text(QStringLiteral("GUN")));
    r.Close();
    return slot;
}

bool TAccountSlots::CodeTakenByOther(const QString &code, int id)
{
    // Leaving out the slot's own id lets it be saved again with its code unchanged.
    const QString count = m_db.QueryScalar(
        QStringLiteral("SELECT COUNT(*) FROM KASAHESAP WHERE UPPER(HESAP)=UPPER(?) AND ID<>?"), {code.trimmed(), id});
    // A failed read counts as taken: nothing is saved on a guess.
    return count == SqlFailed || IntegerOfText(count) != 0;
}

bool TAccountSlots::Write(const TAccountSlot &slot)
{
    // The values are bound by position, so their order must follow the question marks, with the id
    // last.
    return m_db.ExecuteSql(QStringLiteral("UPDATE KASAHESAP SET HESAP=?, HESAPAD=?, TID=?, BID=?, GUN=? WHERE ID=?"),
                           {TextValue(slot.Code), TextValue(slot.Name), int(slot.Kind), BankValue(slot),
                            DaysValue(slot), slot.Id})
        == SqlOk;
}

QString TAccountSlots::UpdatePayload(const TAccountSlot &slot)
{
    return QStringLiteral("HESAP = ") + SqlString(slot.Code) + QStringLiteral(",HESAPAD = ") + SqlString(slot.Name)
        + QStringLiteral(", TID=") + QString::number(int(slot.Kind)) + QStringLiteral(" ,BID=")
        + NumberLiteral(BankValue(slot)) + QStringLiteral(" ,GUN=") + NumberLiteral(DaysValue(slot))
        + QStringLiteral(" WHERE ID=") + QString::number(slot.Id);
}

std::optional<int> TAccountSlots::DaysOfText(const QString &text)
{
    const std::optional<qlonglong> days = WholeNumber(text.trimmed());
    // The limit is checked on the 64-bit value, before the cast to int could cut it: 32767 passes,
    // 32768 gives nothing.
    if (!days || *days > MaxDays)
        return std::nullopt;
    return int(*days);
}
