/*
 * Fills a running session with a small rental office: a cash account, cars, customers, rentals,
 * one collection and some cash movements. Each helper of TDemo turns its arguments into a list of
 * SQL literals, hands it to the session's Insert and returns the new record's id, which later
 * calls use as a reference. The cash account takes its own way through the sync channel and a
 * local update. Order matters for that reason: the account, cars and customers must exist before
 * the rentals and payments naming them. A failure is remembered and reported at the end.
 */
#include "DemoCompany.h"

#include "DBModul.h"
#include "Program.h"
#include "RentalStatus.h"
#include "ScreenSession.h"
#include "SqlText.h"

#include <QStringList>

namespace {

// Values in the table's column order, each already a literal.
QString Values(const QStringList &literals)
{
    // Nothing is escaped here, so text has to pass through SqlString first. No column names go
    // along: a value left out shifts all that follow it into the wrong columns.
    return literals.join(QLatin1Char(','));
}

QString Number(double value)
{
    // QString::number writes a decimal point whatever the locale, as an SQL literal needs; a
    // decimal comma would split the value in two.
    return NormalizeNumberText(QString::number(value, 'f', 2));
}

QString Whole(int value)
{
    return QString::number(value);
}

class TDemo
{
public:
    // The day is read once, so all offsets count from the same date even if midnight passes while
    // the records are uploaded.
    explicit TDemo(TScreenSession &s) : m_s(s), m_today(s.Now().date()) {}

    // ARABA: AID,KODU,MODEL,PLAKA,KIRA,KIRA7,KIRA15,KIRA30,GKIRA,SAHIBI,SINIF,
    // VITES,KISI,BAG,YAKIT,ACIKLAMA,NOTU,SKAYDI,YILI,DURUM
    QString Car(const QString &code, const QString &model, const QString &plate, double daily, int year)
    {
        // The longer-term prices are derived from the daily one: 1500 gives 1350, 1200 and 1050
        // for KIRA7, KIRA15 and KIRA30. The twenty values match the columns named above one by
        // one.
        return Saved(m_s.Insert(QStringLiteral("ARABA"),
                                Values({Whole(0), SqlString(code), SqlString(model), SqlString(plate), Number(daily),
                                        Number(daily * 0.9), Number(daily * 0.8), Number(daily * 0.7), Number(0),
                                        Whole(1), Whole(0), Whole(0), Whole(5), Whole(2), Whole(0), SqlString({}),
                                        SqlString({}), SqlString({}), Whole(year), Whole(0)})));
    }

    // MUSTERI: KODU,ADI,TC,VERGI,VDAIRE,CEP1,CEP2,EMAIL,EHLIYET,ADRES,NOTU,
    // ALACAK,BORC,CARITIPI
    QString Customer(const QString &code, const QString &name, const QString &mobile, const QString &email)
    {
        return Saved(m_s.Insert(QStringLiteral("MUSTERI"),
                                Values({SqlString(code), SqlString(name), SqlString({}), SqlString({}), SqlString({}),
                                        SqlString(mobile), SqlString({}), SqlString(email), SqlString({}),
                                        SqlString({}), SqlString({}), Number(0), Number(0), Number(0)})));
    }

    // KIRALAMA: TARIH1,TARIH2,MID,AID,GKIRA,EKMASRAF,GEK,SIGORTA,INDIRIM,EK1,
    // EK2,EK3,EK4,YER1,YER2,DURUM,NOTU,CID,TID,TTARIH,HID. From day `from`
    // to day `to` (offsets from today) at 10:00; a returned rental's final
    // return is its planned one.
    QString Rental(const QString &customer, const QString &car, int from, int to, double daily, int status)
    {
        // Customer and car are ids returned by earlier calls and go into the list as they are,
        // without quotes.
        const QDateTime start(m_today.addDays(from), QTime(10, 0));
        const QDateTime end(m_today.addDays(to), QTime(10, 0));
        return Saved(m_s.Insert(QStringLiteral("KIRALAMA"),
                                Values({SqlDateTime(start), SqlDateTime(end), customer, car, Number(daily), Number(0),
                                        Number(0), Number(0), Number(0), Whole(0), Whole(0), Whole(0), Whole(0),
                                        Whole(1), Whole(1), Whole(status), SqlString({}), Whole(0), Whole(-1),
                                        SqlDateTime(end), Whole(0)})));
    }

    // CARI: TARIH1,TARIH2,MID,NOTU,CID,OID,MEBLA,TID,TTARIH,HID. A collection
    // (kind 1) in cash for a rental, settled at once.
    QString Collection(const QString &customer, const QString &rental, double amount, int day, const QString &account)
    {
        // Half an hour after the 10:00 at which rentals end, so a payment on the day of return
        // falls after the return. The rental's id goes into TID and the cash account's into HID.
        const QDateTime when(m_today.addDays(day), QTime(10, 30));
        return Saved(m_s.Insert(QStringLiteral("CARI"),
                                Values({SqlDateTime(when), SqlDateTime(when), customer, SqlString(QStringLiteral("Rental")),
                                        Whole(1), Whole(0), Number(amount), rental, SqlDateTime(when), account})));
    }

    // KASA: HID,TARIH,NOTU,GIRIS,CIKIS,CID. A movement entered by hand.
    QString Cash(const QString &account, int day, const QString &note, double in, double out)
    {
        // One of the two amounts is expected to be zero: money comes in or goes out, with the note
        // telling why.
        const QDateTime when(m_today.addDays(day), QTime(9, 15));
        return Saved(m_s.Insert(QStringLiteral("KASA"),
                                Values({account, SqlDateTime(when), SqlString(note), Number(in), Number(out),
                                        SqlString({})})));
    }

    // A cash account slot as the settings page saves it: the server first,
    // then the local row.
    QString CashAccount(int slot, const QString &code, const QString &name)
    {
        TSyncModule &sync = m_s.Program().Sync();
        // The channel takes the statement's tail as text, so code and name are quoted here, while
        // the local statement below binds them. Both set the same columns for the same ID, which
        // keeps server and local row alike.
        sync.Channel.NetGenelUpdate(QStringLiteral("7"), QStringLiteral("HESAP = ") + SqlQuoted(code)
                                                              + QStringLiteral(",HESAPAD = ") + SqlQuoted(name)
                                                              + QStringLiteral(", TID=0 ,BID=Null ,GUN=Null WHERE ID=")
                                                              + Whole(slot));
        const bool written = m_s.DMod().Db.ExecuteSql(
                                 QStringLiteral("UPDATE KASAHESAP SET HESAP=?, HESAPAD=?, TID=0, BID=NULL, GUN=NULL WHERE ID=?"),
                                 {code, name, slot})
                             == SqlOk;
        // The slot number itself serves as the id, as the row is updated and not inserted. An
        // empty id marks a failed local write for Saved.
        return Saved(written ? Whole(slot) : QString());
    }

    bool Failed() const { return m_failed; }

private:
    // Passes the id through and notes an empty one as a failure. The flag is not reset, so later
    // successes do not hide an earlier failure, and the callers need no check after each record.
    QString Saved(const QString &id)
    {
        if (id.isEmpty())
            m_failed = true;
        return id;
    }

    TScreenSession &m_s;
    QDate m_today;
    bool m_failed = false;
};

} // namespace

bool AddDemoCompany(TScreenSession &session)
{
    TDemo d(session);
    // Comes first because the collection and the cash movements below need the account's id.
    const QString office = d.CashAccount(1, QStringLiteral("K01"), QStringLiteral("Office cash"));

    const QString egea = d.Car(QStringLiteral("C01"), QStringLiteral("Fiat Egea"), QStringLiteral("34 QV 101"), 1500, 2024);
    const QString clio = d.Car(QStringLiteral("C02"), QStringLiteral("Renault Clio"), QStringLiteral("34 QV 202"), 1400, 2023);
    const QString corolla = d.Car(QStringLiteral("C03"), QStringLiteral("Toyota Corolla"), QStringLiteral("06 QV 303"), 1900, 2024);
    const QString polo = d.Car(QStringLiteral("C04"), QStringLiteral("VW Polo"), QStringLiteral("35 QV 404"), 1600, 2022);
    const QString i20 = d.Car(QStringLiteral("C05"), QStringLiteral("Hyundai i20"), QStringLiteral("16 QV 505"), 1300, 2023);
    const QString duster = d.Car(QStringLiteral("C06"), QStringLiteral("Dacia Duster"), QStringLiteral("07 QV 606"), 2100, 2024);
    // The id is dropped on purpose: no rental uses this car, so the lists also have one that is
    // free.
    d.Car(QStringLiteral("C07"), QStringLiteral("Peugeot 208"), QStringLiteral("34 QV 707"), 1450, 2025);

    const QString maria = d.Customer(QStringLiteral("M01"), QStringLiteral("MARIA LOPES"), QStringLiteral("0532 410 22 10"),
                                     QStringLiteral("maria.lopes@example.com"));
    const QString omar = d.Customer(QStringLiteral("M02"), QStringLiteral("OMAR HADDAD"), QStringLiteral("0533 512 40 41"),
                                    QStringLiteral("omar.haddad@example.com"));
    const QString elif = d.Customer(QStringLiteral("M03"), QStringLiteral("ELIF SAHIN"), QStringLiteral("0535 220 61 18"),
                                    QStringLiteral("elif.sahin@example.com"));
    const QString jonas = d.Customer(QStringLiteral("M04"), QStringLiteral("JONAS BERG"), QStringLiteral("0536 903 75 02"),
                                     QStringLiteral("jonas.berg@example.com"));
    const QString karim = d.Customer(QStringLiteral("M05"), QStringLiteral("KARIM NASSER"), QStringLiteral("0537 118 09 33"),
                                     QStringLiteral("karim.nasser@example.com"));

    // Rentals in every state: ahead, out, late, back with and without the
    // money, called off.
    d.Rental(maria, egea, 3, 7, 1500, StatusPreReservation);
    d.Rental(omar, clio, 1, 4, 1400, StatusReservation);
    // Went out two days ago and is due in twelve, so it is out and on time.
    d.Rental(elif, corolla, -2, 12, 1900, StatusOut);
    // Was due back yesterday and still has the status out, which makes it the late one.
    d.Rental(jonas, polo, -6, -1, 1600, StatusOut);
    // Returned four days ago with no collection booked for it, so its money is still open.
    d.Rental(karim, i20, -9, -4, 1300, StatusReturned);
    // Its id is kept because the collection below settles this rental.
    const QString paid = d.Rental(maria, duster, -5, -1, 2100, StatusReturned);
    d.Rental(omar, duster, 5, 6, 2100, StatusCancelled);
    // From day -5 to day -1 are four days at 2100, so 8400 covers the whole rental.
    d.Collection(maria, paid, 4 * 2100, -1, office);

    d.Cash(office, -1, QStringLiteral("Fuel"), 0, 850);
    d.Cash(office, 0, QStringLiteral("Car wash"), 0, 300);
    d.Cash(office, 0, QStringLiteral("Deposit"), 2500, 0);
    // A failed record does not stop the ones after it; the result covers them all.
    return !d.Failed();
}
