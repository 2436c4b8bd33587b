/*
 * Runs the SELECT statements of the current accounts, the cash box and the reports, and copies
 * their rows into plain line structs that no longer depend on the database. A method hands its SQL
 * and binds to Open, reads the columns by name and closes the list before it returns. The result
 * belongs to the TDatabase and is shared by these methods, so one statement has to be read to its
 * end and closed before the next is opened. A failed statement and one without rows look alike to
 * the caller: a zero amount, no value or an empty list.
 */
#include "MoneyQueries.h"

#include "Database.h"

#include <QDebug>

namespace {

// Opens a list statement; a failure goes to the debug log as the list
// loaders write it, and the caller lists nothing.
TListResult *Open(TDatabase &db, const QString &sql, const QVariantList &binds)
{
    // A null return covers both a failure and a statement that found nothing. Methods that want a
    // single value read it without testing Eof and rely on this check.
    if (db.OpenList(sql, binds) > 0)
        return &db.SQLListe();
    // Finding nothing is no failure and is not logged. noquote() keeps Qt from putting the message
    // in quotes and escaping it.
    if (db.LastFailure() != TDbFailure::None)
        qDebug().noquote() << QStringLiteral("TDatabase error raised, with message : ") + db.LastError();
    return nullptr;
}

TMoney Money(const TListResult &r, const QString &column)
{
    return TMoney::OfColumn(r.Value(column));
}

// The fallback lets a caller tell a missing value from a real 0: ids use 0, states pass -1.
int Int(const TListResult &r, const QString &column, int none = 0)
{
    const QVariant v = r.Value(column);
    bool ok = false;
    const int n = v.toInt(&ok);
    // Both tests are needed: a null of an integer type converts to 0 and still reports success,
    // and a text that is no number is not null but fails to convert.
    return v.isNull() || !ok ? none : n;
}

// The column may hold a date or a date with a time; the time is dropped. A value that is neither
// gives an invalid date.
QDate Date(const TListResult &r, const QString &column)
{
    const QVariant v = r.Value(column);
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

// The statement must name its result N and take the key as its one parameter.
std::optional<int> MaxId(TDatabase &db, const QString &sql, int key)
{
    TListResult *r = Open(db, sql, {key});
    if (!r)
        return std::nullopt;
    const QVariant v = r->Value(QStringLiteral("N"));
    r->Close();
    // MAX over no records still returns one row, holding null. Without this test a customer or
    // account without records would seem to have a record with id 0.
    if (v.isNull())
        return std::nullopt;
    return v.toInt();
}

} // namespace

// --- Current accounts ------------------------------------------------------

TMoney TCariQueries::CustomerBalance(int customer)
{
    // BORC less ALACAK: 1,000 against 1,250 is -250, and CustomerBalanceText picks its word by
    // that sign. An unknown customer gives zero, the same as a settled one.
    TListResult *r = Open(m_db, QStringLiteral("SELECT BORC, ALACAK FROM MUSTERI WHERE ID = ?"), {customer});
    if (!r)
        return {};
    const TMoney balance = Money(*r, QStringLiteral("BORC")) - Money(*r, QStringLiteral("ALACAK"));
    r->Close();
    return balance;
}

std::optional<int> TCariQueries::NewestEntry(int customer)
{
    // Newest means the highest id, not the latest date.
    return MaxId(m_db, QStringLiteral("SELECT MAX(ID) AS N FROM CARI WHERE MID = ?"), customer);
}

// The sign comes from CID: 1 adds, 2 subtracts, other kinds count as 0. For record 12, an entry of
// 500 with CID 2 and KID -12 and one of 350 with CID 1 and KID 12 sum to -150, which
// OpenAmountText turns into 150.
TMoney TCariQueries::OpenAmount(int record)
{
    // The rule of the database's KIRA_ODEME (an executable procedure, which
    // a list statement cannot read): the entries linked to the record
    // (KID = its id) and those generated from it (KID = its id negated).
    TListResult *r = Open(m_db,
                          QStringLiteral("SELECT SUM(CASE CID WHEN 1 THEN MEBLA WHEN 2 THEN -MEBLA ELSE 0 END) AS N "
                                         "FROM CARI WHERE KID = ? OR KID = ?"),
                          {record, -record});
    if (!r)
        return {};
    const TMoney open = Money(*r, QStringLiteral("N"));
    r->Close();
    return open;
}

std::optional<TLinkedRental> TCariQueries::LinkedRental(int rental)
{
    // The left join still finds a rental whose car record is gone. TTARIH is taken as the end
    // where it is filled, else TARIH2.
    TListResult *r = Open(m_db,
                          QStringLiteral("SELECT K.TARIH1, COALESCE(K.TTARIH, K.TARIH2) AS BITIS, A.MODEL, A.PLAKA "
                                         "FROM KIRALAMA K LEFT JOIN ARABA A ON A.ID = K.AID WHERE K.ID = ?"),
                          {rental});
    if (!r)
        return std::nullopt;
    TLinkedRental linked;
    const QDateTime start = r->Value(QStringLiteral("TARIH1")).toDateTime();
    const QDateTime end = r->Value(QStringLiteral("BITIS")).toDateTime();
    // Whole days between the two moments; a rental shorter than a day
    // counts one.
    const qint64 days = start.isValid() && end.isValid() ? qAbs(start.secsTo(end)) / 86400 : 0;
    // Part days are dropped: 2 days and 23 hours are 255,600 seconds and count 2. Five hours give
    // 0 and become 1, and so does a rental with a missing moment.
    linked.Days = days == 0 ? 1 : int(days);
    linked.Model = r->Text(QStringLiteral("MODEL"));
    linked.Plate = r->Text(QStringLiteral("PLAKA"));
    r->Close();
    return linked;
}

// Shared by Statement and MonthMovements, so both statements must deliver these seven column
// names. The order is kept as delivered, because the running balance in GTUTAR makes sense only in
// that order.
QVector<TStatementLine> TCariQueries::StatementLines(const QString &sql, const QVariantList &binds)
{
    QVector<TStatementLine> lines;
    TListResult *r = Open(m_db, sql, binds);
    if (!r)
        return lines;
    for (; !r->Eof(); r->Next()) {
        TStatementLine line;
        line.Id = Int(*r, QStringLiteral("ID"));
        line.Date = Date(*r, QStringLiteral("STARIH"));
        line.Kind = Int(*r, QStringLiteral("ISLEMTIPI"));
        line.Credit = Money(*r, QStringLiteral("ALACAK"));
        line.Debit = Money(*r, QStringLiteral("BORC"));
        line.Balance = Money(*r, QStringLiteral("GTUTAR"));
        // A state of -1 marks a null column, so it is not mistaken for state 0.
        line.State = Int(*r, QStringLiteral("DURUM"), -1);
        lines << line;
    }
    r->Close();
    return lines;
}

QVector<TStatementLine> TCariQueries::Statement(int customer)
{
    return StatementLines(QStringLiteral("SELECT ID, STARIH, ISLEMTIPI, ALACAK, BORC, GTUTAR, DURUM "
                                         "FROM MUSCARIRAPOR(?, 1, NULL)"),
                          {customer});
}

QVector<TStatementLine> TCariQueries::MonthMovements(const QDate &first, const QDate &last)
{
    // Same columns as the customer's statement from another procedure, so the one reader serves
    // both.
    return StatementLines(QStringLiteral("SELECT ID, STARIH, ISLEMTIPI, ALACAK, BORC, GTUTAR, DURUM "
                                         "FROM CARIAYLIKRAPOR(?, ?)"),
                          {first, last});
}

QVector<TAccountListLine> TCariQueries::AccountList(const QDate &first, const QDate &last, const QString &pattern,
                                                    int language)
{
    QVector<TAccountListLine> lines;
    TListResult *r = Open(m_db, QStringLiteral("SELECT ID, MID, ADI, TARIH, MEBLA, DURUM, T FROM MUSCARI(?, ?, ?, ?)"),
                          {first, last, pattern, language});
    if (!r)
        return lines;
    for (; !r->Eof(); r->Next()) {
        TAccountListLine line;
        line.Id = Int(*r, QStringLiteral("ID"));
        line.CustomerId = Int(*r, QStringLiteral("MID"));
        line.Name = r->Text(QStringLiteral("ADI"));
        line.Date = Date(*r, QStringLiteral("TARIH"));
        line.Amount = Money(*r, QStringLiteral("MEBLA"));
        line.State = Int(*r, QStringLiteral("DURUM"), -1);
        // AccountListRows opens a header where this number changes, so lines of one group have to
        // arrive together.
        line.Group = Int(*r, QStringLiteral("T"));
        lines << line;
    }
    r->Close();
    return lines;
}

// The pattern is compared with upper-cased columns as it stands, so the caller must pass it in
// upper case and with its wildcards. A null column matches nothing but leaves the other four tests
// in force. The markers are positional, hence the same pattern five times. Entries without a
// customer record are left out by the inner join.
QVector<TEntrySearchLine> TCariQueries::SearchEntries(const QString &pattern)
{
    QVector<TEntrySearchLine> lines;
    TListResult *r = Open(m_db,
                          QStringLiteral("SELECT FIRST 250 C.ID, C.TARIH1, M.ADI, C.MEBLA, C.CID "
                                         "FROM CARI C JOIN MUSTERI M ON M.ID = C.MID "
                                         "WHERE UPPER(M.ADI) LIKE ? OR UPPER(M.CEP1) LIKE ? OR UPPER(M.TC) LIKE ? "
                                         "OR UPPER(M.EMAIL) LIKE ? OR UPPER(M.NOTU) LIKE ? "
                                         "ORDER BY C.ID DESC"),
                          {pattern, pattern, pattern, pattern, pattern});
    if (!r)
        return lines;
    for (; !r->Eof(); r->Next()) {
        TEntrySearchLine line;
        line.Id = Int(*r, QStringLiteral("ID"));
        // Moment and amount are kept as text because the search list shows them unchanged.
        line.Made = r->Text(QStringLiteral("TARIH1"));
        line.Name = r->Text(QStringLiteral("ADI"));
        line.Amount = r->Text(QStringLiteral("MEBLA"));
        line.Kind = Int(*r, QStringLiteral("CID"));
        lines << line;
    }
    r->Close();
    return lines;
}

// --- Cash box ----------------------------------------------------------------

std::optional<TCashAccount> TKasaQueries::Account(int account)
{
    TListResult *r = Open(m_db, QStringLiteral("SELECT HESAPAD, TID FROM KASAHESAP WHERE ID = ?"), {account});
    if (!r)
        return std::nullopt;
    // Built before Close, while the columns can still be read.
    const TCashAccount found{r->Text(QStringLiteral("HESAPAD")), Int(*r, QStringLiteral("TID"))};
    r->Close();
    return found;
}

TMoney TKasaQueries::AccountBalance(int account)
{
    // COALESCE keeps movements with one side empty: 100 less null would be null, and SUM would
    // skip the whole movement.
    TListResult *r = Open(m_db,
                          QStringLiteral("SELECT SUM(COALESCE(GIRIS, 0) - COALESCE(CIKIS, 0)) AS N "
                                         "FROM KASA WHERE HID = ?"),
                          {account});
    if (!r)
        return {};
    const TMoney balance = Money(*r, QStringLiteral("N"));
    r->Close();
    return balance;
}

std::optional<int> TKasaQueries::NewestMovement(int account)
{
    return MaxId(m_db, QStringLiteral("SELECT MAX(ID) AS N FROM KASA WHERE HID = ?"), account);
}

QVector<TCashTotalsLine> TKasaQueries::Totals(const QDate &first, const QDate &last)
{
    QVector<TCashTotalsLine> lines;
    // The id as second sort key gives accounts of the same name a fixed order. The values below
    // fill the struct by position; the last two are both TMoney, so exchanging them would compile
    // and swap inflow and outflow.
    TListResult *r = Open(m_db,
                          QStringLiteral("SELECT B.HID, H.HESAPAD, B.GIRIS, B.CIKIS FROM KASABLANCO(?, ?) B "
                                         "JOIN KASAHESAP H ON H.ID = B.HID ORDER BY H.HESAPAD, B.HID"),
                          {first, last});
    if (!r)
        return lines;
    for (; !r->Eof(); r->Next())
        lines << TCashTotalsLine{Int(*r, QStringLiteral("HID")), r->Text(QStringLiteral("HESAPAD")),
                                 Money(*r, QStringLiteral("GIRIS")), Money(*r, QStringLiteral("CIKIS"))};
    r->Close();
    return lines;
}

QVector<TCashSearchLine> TKasaQueries::SearchMovements(const QString &pattern)
{
    QVector<TCashSearchLine> lines;
    // A generated movement is found by what the lists show of it (the
    // names of its origin), not only by the note it keeps.
    TListResult *r = Open(m_db,
                          QStringLiteral("SELECT FIRST 250 K.ID, K.TARIH, H.HESAPAD, K.GIRIS, K.CIKIS "
                                         "FROM KASA K LEFT JOIN KASAHESAP H ON H.ID = K.HID "
                                         "WHERE UPPER(H.HESAPAD) LIKE ? "
                                         "OR UPPER(TURETILEN_METIN(K.ID, K.UID, K.KID, K.NOTU)) LIKE ? "
                                         "ORDER BY K.TARIH DESC, K.ID DESC"),
                          {pattern, pattern});
    if (!r)
        return lines;
    // The left join keeps movements without an account, which can still match by their text. The
    // amounts stay texts; CashSearchRows formats them.
    for (; !r->Eof(); r->Next())
        lines << TCashSearchLine{Int(*r, QStringLiteral("ID")), r->Text(QStringLiteral("TARIH")),
                                 r->Text(QStringLiteral("HESAPAD")), r->Text(QStringLiteral("GIRIS")),
                                 r->Text(QStringLiteral("CIKIS"))};
    r->Close();
    return lines;
}

// --- Reports -----------------------------------------------------------------

QVector<TCashReportLine> TReportQueries::CashReport(const QDate &day, int user)
{
    QVector<TCashReportLine> lines;
    // A user id below 1 selects the procedure that takes no user. Both deliver the same columns,
    // so one loop reads either, but the binds must fit the procedure chosen.
    TListResult *r = user < 1
        ? Open(m_db, QStringLiteral("SELECT ID, CID, FID, STR, SIN, SOUT, DURUM FROM KASARAPORUY(?)"), {day})
        : Open(m_db, QStringLiteral("SELECT ID, CID, FID, STR, SIN, SOUT, DURUM FROM KASARAPORUYID(?, ?)"),
               {day, user});
    if (!r)
        return lines;
    for (; !r->Eof(); r->Next()) {
        TCashReportLine line;
        line.Id = Int(*r, QStringLiteral("ID"));
        // Int would turn a null into 0, which is an image number for CashReportRows. The empty
        // optional keeps the difference and leads to -1 there.
        if (const QVariant kind = r->Value(QStringLiteral("CID")); !kind.isNull())
            line.AccountKind = kind.toInt();
        line.Origin = Int(*r, QStringLiteral("FID"));
        line.Text = r->Text(QStringLiteral("STR"));
        line.In = Money(*r, QStringLiteral("SIN"));
        line.Out = Money(*r, QStringLiteral("SOUT"));
        line.State = Int(*r, QStringLiteral("DURUM"), -1);
        lines << line;
    }
    r->Close();
    return lines;
}

QVector<TCarIncomeLine> TReportQueries::CarIncome(const QDate &first, const QDate &last)
{
    QVector<TCarIncomeLine> lines;
    TListResult *r = Open(m_db,
                          QStringLiteral("SELECT ARABAID, ARABA, MASRAF, TUTAR, KALAN, SAYI FROM ARABAKAZANC(?, ?)"),
                          {first, last});
    if (!r)
        return lines;
    // Filled by position: cost, hire and income are three TMoney in a row, so this order must
    // follow the struct's fields, not the order of the columns on screen, where the hire comes
    // first.
    for (; !r->Eof(); r->Next())
        lines << TCarIncomeLine{Int(*r, QStringLiteral("ARABAID")), r->Text(QStringLiteral("ARABA")),
                                Money(*r, QStringLiteral("MASRAF")), Money(*r, QStringLiteral("TUTAR")),
                                Money(*r, QStringLiteral("KALAN")), Int(*r, QStringLiteral("SAYI"))};
    r->Close();
    return lines;
}

QVector<TRentalIncomeLine> TReportQueries::RentalIncome(int car, const QDate &first, const QDate &last)
{
    QVector<TRentalIncomeLine> lines;
    TListResult *r = Open(m_db,
                          QStringLiteral("SELECT ID, TAR1, TAR2, MUSTERI, MASRAF, TUTAR, KALAN, GUN "
                                         "FROM ARABAKAZANCLISTE(?, ?, ?)"),
                          {car, first, last});
    if (!r)
        return lines;
    for (; !r->Eof(); r->Next()) {
        TRentalIncomeLine line;
        line.Id = Int(*r, QStringLiteral("ID"));
        // Both moments are reduced to their dates, and GUN brings the number of days from the
        // procedure; nothing recalculates it from the two dates.
        line.Start = Date(*r, QStringLiteral("TAR1"));
        line.End = Date(*r, QStringLiteral("TAR2"));
        line.Customer = r->Text(QStringLiteral("MUSTERI"));
        line.Cost = Money(*r, QStringLiteral("MASRAF"));
        line.Hire = Money(*r, QStringLiteral("TUTAR"));
        line.Income = Money(*r, QStringLiteral("KALAN"));
        line.Days = Int(*r, QStringLiteral("GUN"));
        lines << line;
    }
    r->Close();
    return lines;
}

QVector<TMonthLine> TReportQueries::Months(const QDate &first, const QDate &last)
{
    QVector<TMonthLine> lines;
    TListResult *r = Open(m_db,
                          QStringLiteral("SELECT GUN, AY, YIL, TAHSILAT, KALAN, TOPLAM FROM CARIAYLIK(?, ?)"),
                          {first, last});
    if (!r)
        return lines;
    // Three numbers and then three amounts, again by position, so a changed field order in the
    // struct would mix up day, month and year without an error.
    for (; !r->Eof(); r->Next())
        lines << TMonthLine{Int(*r, QStringLiteral("GUN")), Int(*r, QStringLiteral("AY")),
                            Int(*r, QStringLiteral("YIL")), Money(*r, QStringLiteral("TAHSILAT")),
                            Money(*r, QStringLiteral("KALAN")), Money(*r, QStringLiteral("TOPLAM"))};
    r->Close();
    return lines;
}

QVector<TRentalDetailLine> TReportQueries::RentalDetails(const QDate &first, const QDate &last, const QString &car)
{
    QVector<TRentalDetailLine> lines;
    // The state comes as its code: the frame names it in the user's language.
    TListResult *r = Open(m_db,
                          QStringLiteral("SELECT ID, MODEL, PLAKA, DURUM, METIN FROM KIRALAMARAPORDETAY(?, ?, ?)"),
                          {first, last, car});
    if (!r)
        return lines;
    // METIN is passed on untouched because RentalDetailPeriod cuts the two moments out of it at
    // fixed positions; trimming or reformatting it here would shift them.
    for (; !r->Eof(); r->Next())
        lines << TRentalDetailLine{Int(*r, QStringLiteral("ID")), r->Text(QStringLiteral("MODEL")),
                                   r->Text(QStringLiteral("PLAKA")), Int(*r, QStringLiteral("DURUM"), -1),
                                   r->Text(QStringLiteral("METIN"))};
    r->Close();
    return lines;
}
