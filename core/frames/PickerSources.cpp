/*
 * Turns a list code and its arguments into the rows of one picker list, with no widgets involved.
 * Load chooses the builder by code. A builder adds its fixed rows first (footers, header, status
 * counts) and then the records, so the fixed rows stay in the list when the statement fails or
 * finds nothing. Apart from the car list, which asks TCarAvailability, the builders run one
 * statement through Open and walk the database's own list result, m_db.SQLListe(). They all share
 * that result, so each loop reads it to the end and closes it.
 */
#include "PickerSources.h"

#include "MessageNumbers.h"
#include "PaintedPictures.h"
#include "StatusPictures.h"
#include "StatusNames.h"

#include "CarAvailability.h"
#include "Database.h"
#include "ListRead.h"
#include "Platform.h"
#include "SqlText.h"


namespace {

constexpr int FooterHeight = 40;
// Rental statuses up to this one (pre-reservation, reservation, out) are
// not finished yet.
constexpr int LastRunningStatus = 2;

// Gives for example "05.03.2024 14:07"; in the format MM is the month and mm the minute. An
// invalid moment, such as an unset From or To of TPickerArgs, gives an empty text.
QString Period(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}

// Matches the text anywhere in a column: "ali" becomes "%ali%". The pattern is handed over as a
// bound value and so never becomes part of the statement's own text.
QString Like(const QString &search)
{
    return QLatin1Char('%') + search + QLatin1Char('%');
}

// Meant for tests against zero and for the balance of a statement. The other amounts are formatted
// straight from the column's text.
double Number(const TListResult &r, const QString &column)
{
    return NumberOfText(r.Text(column));
}

} // namespace

// The two text lists, the database and the platform are kept as references, so they must outlive
// this object, and a change to either list shows in the next Load. The language is a copy and
// stays as it was given here.
TPickerSources::TPickerSources(TDatabase &db, const QStringList &msgList, const QStringList &transList,
                               int language, const TPlatform &platform)
    : m_db(db), m_msgList(msgList), m_transList(transList), m_language(language), m_platform(platform)
{
}

// What args.Id means depends on the code: a country for states and cities, otherwise the customer,
// car, driver, broker or cash account whose records are listed. The search text reaches only the
// customer and cash account lists.
TPickerList TPickerSources::Load(int code, const TPickerArgs &args, const QString &search)
{
    TPickerList list;
    switch (code) {
    case PickerCode::Customer:
    case PickerCode::AccountCustomer: Customers(list, search); break;
    // The same rows as for the other two car codes; only the flags differ, which put the period
    // fields in the place of the search.
    case PickerCode::RentalCar:
        list.SearchShown = false;
        list.PeriodShown = true;
        Cars(list, args.From, args.To);
        break;
    case PickerCode::FineCar:
    case PickerCode::PolicyCar: Cars(list, args.From, args.To); break;
    case PickerCode::CashAccount: CashAccounts(list, search); break;
    case PickerCode::Place: Places(list); break;
    case PickerCode::PlaceCountry:
    case PickerCode::RegisterCountry: Countries(list); break;
    // RegisterCity lists the states of the country, exactly as PlaceState does; only PlaceCity
    // reads XCITIES.
    case PickerCode::PlaceState:
    case PickerCode::RegisterCity: States(list, args.Id); break;
    case PickerCode::PlaceCity: Cities(list, args.Id, args.StateId); break;
    case PickerCode::AccountStatement:
    case PickerCode::RentalStatement: list.SearchShown = false; Statement(list, args.Id); break;
    case PickerCode::CashBook: list.SearchShown = false; CashBook(list, args.Id); break;
    case PickerCode::CustomerRentals:
    case PickerCode::RentalCustomerRentals: list.SearchShown = false; CustomerRentals(list, args.Id); break;
    case PickerCode::RentalCarRentals:
    case PickerCode::CarRentals: list.SearchShown = false; CarRentals(list, args.Id); break;
    // The column chooses whose transfers are listed. It must be one of the four names Transfers
    // accepts, otherwise the list holds the header alone.
    case PickerCode::CustomerTransfers: list.SearchShown = false; Transfers(list, QStringLiteral("MID"), args.Id); break;
    case PickerCode::CarTransfers: list.SearchShown = false; Transfers(list, QStringLiteral("AID"), args.Id); break;
    case PickerCode::DriverTransfers: list.SearchShown = false; Transfers(list, QStringLiteral("OID"), args.Id); break;
    case PickerCode::BrokerTransfers: list.SearchShown = false; Transfers(list, QStringLiteral("KID"), args.Id); break;
    // An unknown code gives a list without rows and with the default flags.
    default: break;
    }
    return list;
}

// After true the rows wait in m_db.SQLListe() and the caller closes it; after false there is
// nothing to read.
bool TPickerSources::Open(const QString &sql, const QVariantList &binds)
{
    return OpenListLogged(m_db, sql, binds);
}

bool TPickerSources::PlaceNeverSaved(int placeId)
{
    const QString sid = m_db.QueryScalar(QStringLiteral("SELECT SID FROM TYER WHERE ID = ?"), {placeId}).trimmed();
    return sid.isEmpty() || sid == QLatin1String("-1");
}

// The tag is a PickerFooter code and not a record id. EditPlaces gets the edit picture, any other
// tag the add picture. Choice stays empty, as the row has no text to hand back.
void TPickerSources::Footer(TPickerList &list, const QString &caption, int tag)
{
    TPickerRow row;
    row.Row.Kind = sitFooter;
    row.Row.Caption = caption;
    row.Row.Tag = tag;
    row.Row.ImageIndex = tag == PickerFooter::EditPlaces ? RowIcon::EditRecords : RowIcon::AddRecord;
    row.Row.Height = FooterHeight;
    row.Look = TPickerLook::Footer;
    list.Rows << row;
}

void TPickerSources::Header(TPickerList &list, const QString &text)
{
    TPickerRow row;
    row.Row = TMainListModel::HeaderRow(text);
    list.Rows << row;
}

// The footer for a new customer comes before the statement, so it is offered even when the search
// finds nobody. Without a search text the WHERE part is left out and all customers are listed.
void TPickerSources::Customers(TPickerList &list, const QString &search)
{
    Footer(list, Caption(147), PickerFooter::NewCustomer);
    // The database upper-cases both sides of each comparison, so that the
    // text matches by one rule (Qt's own would turn ß into SS).
    const QString text = search.trimmed();
    QString sql = QStringLiteral("SELECT ID, ADI, CEP1 FROM MUSTERI ");
    QVariantList binds;
    if (!text.isEmpty()) {
        // Seven columns are compared, each with its own question mark. The loop below must bind
        // the pattern just as often, so a column added here needs its count raised too.
        sql += QStringLiteral("WHERE UPPER(ADI) LIKE UPPER(?) OR UPPER(KODU) LIKE UPPER(?) "
                              "OR UPPER(ADRES) LIKE UPPER(?) OR UPPER(EHLIYET) LIKE UPPER(?) "
                              "OR UPPER(NOTU) LIKE UPPER(?) OR UPPER(TC) LIKE UPPER(?) OR UPPER(CEP1) LIKE UPPER(?) ");
        for (int i = 0; i < 7; ++i)
            binds << Like(text);
    }
    sql += QStringLiteral("ORDER BY ADI");
    if (!Open(sql, binds))
        return;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        TPickerRow row;
        // The row shows ADI and CEP1, but the opening control takes ADI alone.
        row.Row.Caption = r.Text(QStringLiteral("ADI")) + QStringLiteral(", ") + r.Text(QStringLiteral("CEP1"));
        row.Choice = r.Text(QStringLiteral("ADI"));
        row.Row.Tag = r.Value(QStringLiteral("ID")).toInt();
        row.Row.Height = 35;
        list.Rows << row;
    }
    m_db.SQLListe().Close();
}

// The rows come in a fixed order: footer, today's counts, a header with the period, then the cars.
// The counts cover today from 00:00 to 23:59, while the cars follow from and to.
void TPickerSources::Cars(TPickerList &list, const QDateTime &from, const QDateTime &to)
{
    Footer(list, Caption(155), PickerFooter::NewCar);
    TCarAvailability cars(m_db);
    // The status row counts today whatever period is listed.
    const QDate today = m_platform.Now().date();
    // Without counts the row is left out and the rest of the list is built as usual.
    if (const std::optional<TListRow> counts =
            cars.CountsRow(QDateTime(today, QTime(0, 0)), QDateTime(today, QTime(23, 59)))) {
        TPickerRow row;
        row.Row = *counts;
        list.Rows << row;
    }
    Header(list, Period(from) + QStringLiteral(" - ") + Period(to) + QLatin1Char(' ') + Caption(6));
    const TStatusNames owners = ParseStatusFragment(Message(Msg::CarOwnerKinds));
    // Message(155) here and Caption(155) above share only the number: one indexes m_msgList, the
    // other m_transList. The choice is the model alone, whatever else the row shows.
    for (const TCarAvailability::TCarRow &car : cars.CarRows(from, to, owners, Message(155), m_platform.Now())) {
        TPickerRow row;
        row.Row = car.Row;
        row.Choice = car.Model;
        list.Rows << row;
    }
}

void TPickerSources::CashAccounts(TPickerList &list, const QString &search)
{
    Header(list, Message(86));
    const QString text = search.trimmed().toUpper();
    // The WHERE part is always there, so that a search can simply be added with AND.
    QString sql = QStringLiteral("SELECT ID, HESAP, HESAPAD FROM KASAHESAP WHERE ID > 0 AND HESAP IS NOT NULL ");
    QVariantList binds;
    if (!text.isEmpty()) {
        // The brackets are needed because AND binds tighter than OR. Without them a match in
        // HESAPAD would also list accounts with an ID of zero or below, or without a HESAP.
        sql += QStringLiteral("AND (UPPER(HESAP) LIKE ? OR UPPER(HESAPAD) LIKE ?) ");
        binds << Like(text) << Like(text);
    }
    sql += QStringLiteral("ORDER BY HESAP, HESAPAD");
    if (!Open(sql, binds))
        return;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        TPickerRow row;
        row.Row.Caption = r.Text(QStringLiteral("HESAP")) + QStringLiteral(", ") + r.Text(QStringLiteral("HESAPAD"));
        // The row shows HESAP and HESAPAD, the opening control takes HESAPAD only.
        row.Choice = r.Text(QStringLiteral("HESAPAD"));
        row.Row.Tag = r.Value(QStringLiteral("ID")).toInt();
        row.Row.Height = TMainListModel::HeaderHeight;
        list.Rows << row;
    }
    m_db.SQLListe().Close();
}

void TPickerSources::Places(TPickerList &list)
{
    Footer(list, Caption(203), PickerFooter::NewPlace);
    Footer(list, Caption(204), PickerFooter::EditPlaces);
    // Rows without a METIN are left out, since that text is both the caption and the choice.
    if (!Open(QStringLiteral("SELECT ID, METIN FROM TYER WHERE METIN IS NOT NULL ORDER BY ID"), {}))
        return;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        TPickerRow row;
        row.Row.Caption = row.Choice = r.Text(QStringLiteral("METIN"));
        row.Row.Tag = r.Value(QStringLiteral("ID")).toInt();
        row.Row.Height = 35;
        list.Rows << row;
    }
    m_db.SQLListe().Close();
}

// The shared loop of countries, states and cities. The statement must deliver the columns ID,
// METIN, NAME and SAYI: METIN is what the row shows, NAME what is handed back in its stored
// spelling, SAYI the number of entries below.
void TPickerSources::Countable(TPickerList &list, const QString &sql, const QVariantList &binds)
{
    if (!Open(sql, binds))
        return;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        TPickerRow row;
        // The database upper-cases the Latin letters; Qt does every alphabet.
        row.Row.Caption = r.Text(QStringLiteral("METIN")).toUpper();
        row.SubEntries = r.Value(QStringLiteral("SAYI")).toInt();
        row.Choice = r.Text(QStringLiteral("NAME"));
        row.Row.Tag = r.Value(QStringLiteral("ID")).toInt();
        row.Row.Height = 30;
        list.Rows << row;
    }
    m_db.SQLListe().Close();
}

void TPickerSources::Countries(TPickerList &list)
{
    Countable(list,
              QStringLiteral("SELECT ID, UPPER(EMOJI || ' ' || NAME || ' ' || CURRENCY_SYMBOL || ' ' || NATIVE) AS METIN, "
                             "NAME, SAYI FROM XCOUNTRIES ORDER BY ID"),
              {});
}

void TPickerSources::States(TPickerList &list, int country)
{
    // States with the same FIPS_CODE are ordered by ID, which keeps their order the same from one
    // call to the next.
    Countable(list,
              QStringLiteral("SELECT ID, UPPER(ISO2 || ' ' || NAME) AS METIN, NAME, SAYI FROM XSTATES "
                             "WHERE COUNTRY_ID = ? ORDER BY FIPS_CODE, ID"),
              {country});
}

// Nothing lies below a city, so the statement supplies a constant 0 as SAYI to suit Countable. The
// binds must keep the order of the question marks, country before state.
void TPickerSources::Cities(TPickerList &list, int country, int state)
{
    Countable(list,
              QStringLiteral("SELECT ID, UPPER(NAME) AS METIN, NAME, 0 AS SAYI FROM XCITIES "
                             "WHERE COUNTRY_ID = ? AND STATE_ID = ? ORDER BY ID"),
              {country, state});
}

// Each row has three columns: the date, the amount of the entry and the balance after it in
// GTUTAR. The sign tests on ALACAK and BORC decide both the amount shown and the look of the row.
void TPickerSources::Statement(TPickerList &list, int customer)
{
    Header(list, Message(92));
    if (!Open(QStringLiteral("SELECT * FROM MUSCARIRAPOR(?, NULL, NULL)"), {customer}))
        return;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        TPickerRow row;
        row.Row.Kind = sitItem3;
        row.Row.Height = 32;
        // Ten characters hold a date such as 05.03.2024; a time behind it is cut off.
        row.Row.Details[0] = r.Text(QStringLiteral("STARIH")).left(10);
        // ALACAK is tested first, so a row with both amounts above zero shows as a credit. With
        // neither above zero the amount stays empty and the row gets the neutral look.
        if (Number(r, QStringLiteral("ALACAK")) > 0) {
            row.Look = TPickerLook::Credit;
            row.Row.Details[1] = FormatNumberText(r.Text(QStringLiteral("ALACAK")));
        } else if (Number(r, QStringLiteral("BORC")) > 0) {
            row.Look = TPickerLook::Debit;
            row.Row.Details[1] = FormatNumberText(r.Text(QStringLiteral("BORC")));
        } else {
            row.Look = TPickerLook::Statement;
        }
        // Only a balance above zero is written: 250 is shown, while 0 and -250 leave the column
        // empty.
        if (const double balance = Number(r, QStringLiteral("GTUTAR")); balance > 0)
            row.Row.Details[2] = MoneyText(balance);
        row.Row.ImageIndex = r.Value(QStringLiteral("ISLEMTIPI")).toInt();
        // The flag tells a real 0 from a text that is no number: "0" gives picture 0, an empty
        // DURUM gives -1.
        bool ok = false;
        const int state = r.Text(QStringLiteral("DURUM")).toInt(&ok);
        row.Row.PictureIndex = ok ? state : -1;
        row.Row.Tag = r.Value(QStringLiteral("ID")).toInt();
        list.Rows << row;
    }
    m_db.SQLListe().Close();
}

void TPickerSources::CashBook(TPickerList &list, int account)
{
    Header(list, Message(76));
    // The language goes to the procedure as its second parameter, after the account.
    if (!Open(QStringLiteral("SELECT * FROM KASADEFTERHESAP(?, ?)"), {account, m_language}))
        return;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        TPickerRow row;
        row.Row.Kind = sitItem3;
        row.Look = TPickerLook::Statement;
        row.Row.Height = 32;
        row.Row.Details[0] = r.Text(QStringLiteral("TARIH")).left(10) + QLatin1Char(' ') + r.Text(QStringLiteral("METIN"));
        // CIKIS is tested before GIRIS and wins if both are above zero. With neither, the column
        // stays empty.
        if (Number(r, QStringLiteral("CIKIS")) > 0)
            row.Row.Details[1] = FormatNumberText(r.Text(QStringLiteral("CIKIS")));
        else if (Number(r, QStringLiteral("GIRIS")) > 0)
            row.Row.Details[1] = FormatNumberText(r.Text(QStringLiteral("GIRIS")));
        row.Row.Details[2] = FormatNumberText(r.Text(QStringLiteral("MEBLA")));
        row.Row.PictureIndex = r.Value(QStringLiteral("DURUM")).toInt();
        row.Row.Tag = r.Value(QStringLiteral("ID")).toInt();
        list.Rows << row;
    }
    m_db.SQLListe().Close();
}

void TPickerSources::CarRentals(TPickerList &list, int car)
{
    Rentals(list, true, car);
}

void TPickerSources::CustomerRentals(TPickerList &list, int customer)
{
    Rentals(list, false, customer);
}

// Serves both histories. A car's list names the customers and a customer's list the cars; both
// statements deliver that name as CAPTION, so the loop need not know which one ran.
void TPickerSources::Rentals(TPickerList &list, bool ofCar, int id)
{
    Header(list, Message(ofCar ? 184 : 185));
    list.StatusImageShown = true;
    // The state comes as its code; its name is the language's.
    const TStatusNames states = ParseStatusFragment(Message(Msg::RentalStates));
    // Only the states 1 to 4 are read. The latest TTARIH comes first, so the row limit cuts off
    // the oldest rentals. The LEFT JOIN keeps a rental whose customer or car row no longer exists.
    const QString sql = ofCar
        ? QStringLiteral("SELECT FIRST 590 K.ID, M.ADI AS CAPTION, K.TARIH1, K.TTARIH, K.TOPLAM, K.DURUM "
                         "FROM KIRALAMA K LEFT JOIN MUSTERI M ON M.ID = K.MID "
                         "WHERE K.AID = ? AND K.DURUM BETWEEN 1 AND 4 ORDER BY K.TTARIH DESC")
        : QStringLiteral("SELECT FIRST 500 K.ID, A.MODEL || ' ' || A.PLAKA AS CAPTION, K.TARIH1, K.TTARIH, K.TOPLAM, K.DURUM "
                         "FROM KIRALAMA K LEFT JOIN ARABA A ON A.ID = K.AID "
                         "WHERE K.MID = ? AND K.DURUM BETWEEN 1 AND 4 ORDER BY K.TTARIH DESC");
    if (!Open(sql, {id}))
        return;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        TPickerRow row;
        row.Row.Caption = r.Text(QStringLiteral("CAPTION"));
        // Counts calendar dates, not hours: from the 1st at 23:00 to the 2nd at 01:00 is 1 day,
        // from the 1st to the 4th is 3. A rental within one date counts 0 and is shown as 1 below;
        // so is one with an unreadable date, since daysTo then gives 0.
        const qint64 days = r.Value(QStringLiteral("TARIH1")).toDateTime().date().daysTo(
            r.Value(QStringLiteral("TTARIH")).toDateTime().date());
        row.Row.Details[0] = r.Text(QStringLiteral("TARIH1")).left(10) + QStringLiteral(" - ")
                             + r.Text(QStringLiteral("TTARIH")).left(10) + QStringLiteral(" / ")
                             + QString::number(days == 0 ? 1 : days);
        const int state = r.Value(QStringLiteral("DURUM")).toInt();
        if (ofCar)
            row.Row.Detail = states.Name(state).trimmed();
        row.Row.Details[1] = FormatNumberText(r.Text(QStringLiteral("TOPLAM")));
        // Among the states read here, 1 and 2 get the running picture, 3 and 4 the free one.
        row.Row.PictureIndex = state > LastRunningStatus ? StatusPicture::Free : StatusPicture::Running;
        row.Row.Tag = r.Value(QStringLiteral("ID")).toInt();
        row.Row.Height = TMainListModel::RecordHeight;
        list.Rows << row;
    }
    m_db.SQLListe().Close();
}

void TPickerSources::Transfers(TPickerList &list, const QString &column, int id)
{
    Header(list, QString::fromUtf8("Taksi Transfer Geçmişi"));
    list.StatusImageShown = false;
    // A column name cannot be bound as a parameter and has to go into the statement's text, so
    // only these four names are let through.
    static const QStringList columns{QStringLiteral("MID"), QStringLiteral("AID"), QStringLiteral("OID"),
                                     QStringLiteral("KID")};
    if (!columns.contains(column))
        return;
    // The customer is joined for every column, as the caption shows ADI even in the list of a car,
    // driver or broker. The LEFT JOIN keeps transfers without a customer row.
    if (!Open(QStringLiteral("SELECT FIRST 500 T.ID, M.ADI, T.TARIH1, T.TARIH2, T.TOPLAM, T.TUTAR1, T.TUTAR2 "
                             "FROM TRANSFER T LEFT JOIN MUSTERI M ON M.ID = T.MID WHERE T.")
                  + column + QStringLiteral(" = ? ORDER BY T.TARIH2 DESC"),
              {id}))
        return;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        TPickerRow row;
        row.Row.Caption = r.Text(QStringLiteral("ADI"));
        row.Row.Details[0] = r.Text(QStringLiteral("TARIH1")).left(10) + QStringLiteral(" - ")
                             + r.Text(QStringLiteral("TARIH2")).left(10);
        row.Row.Details[1] = FormatNumberText(r.Text(QStringLiteral("TOPLAM")));
        // Detail holds the two part amounts TUTAR1 and TUTAR2, Details[1] the total in TOPLAM.
        row.Row.Detail = FormatNumberText(r.Text(QStringLiteral("TUTAR1"))) + QStringLiteral(" - ")
                         + FormatNumberText(r.Text(QStringLiteral("TUTAR2")));
        row.Row.Tag = r.Value(QStringLiteral("ID")).toInt();
        row.Row.Height = TMainListModel::RecordHeight;
        list.Rows << row;
    }
    m_db.SQLListe().Close();
}
