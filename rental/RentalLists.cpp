#include "RentalLists.h"

#include "CarAvailability.h"
#include "Database.h"
#include "ListRead.h"
#include "LanguageLists.h"
#include "MainList.h"
#include "MessageNumbers.h"
#include "Platform.h"
#include "RentalStatus.h"
#include "SqlText.h"
#include "StatusPictures.h"

#include <algorithm>
#include <cmath>

namespace {

// The groups of the range's rentals (KIRALIKBUL's D) and their headers.
enum TRentalGroup : int {
    GroupPreReservations = 0,
    GroupReservations = 1,
    GroupOut = 2,
    GroupOverdue = 3,
    GroupDueBack = 4,
    GroupReturned = 5,
    GroupCancelled = 6,
    GroupOwing = 7,
};

int GroupMessage(int group)
{
    switch (group) {
    case GroupPreReservations: return 130; // "WAITING FOR APPROVAL"
    case GroupReservations: return 27;     // "TO BE DELIVERED"
    case GroupOut: return 28;              // "DELIVERED"
    case GroupOverdue: return 164;         // "LATE DELIVERY"
    case GroupDueBack: return 29;          // "TO BE RECEIVED"
    case GroupReturned: return 30;         // "RECEIVED"
    case GroupCancelled: return 131;       // "IT IS CANCELLED"
    case GroupOwing: return 181;           // "PAYMENT WAITING"
    default: return -1;
    }
}

constexpr int DailyCaption = 91; // "Daily"
constexpr int DayMessage = 155;  // "Day"

// The list is filled in one update, also when a statement fails on the way.
class TFilling
{
public:
    explicit TFilling(TMainListModel &list) : m_list(list)
    {
        m_list.BeginUpdate();
        m_list.Clear();
    }
    ~TFilling() { m_list.EndUpdate(); }

private:
    TMainListModel &m_list;
};


} // namespace

TRentalLists::TRentalLists(TDatabase &db, const TLanguageLists &lists, const TPlatform &platform)
    : m_db(db), m_lists(lists), m_platform(platform)
{
}

QString TRentalLists::Message(int n) const
{
    return m_lists.Message(n);
}

void TRentalLists::Liste(int kind, const QDate &first, const QDate &last, TMainListModel &list)
{
    const TFilling filling(list);
    TListTemplates &t = list.Templates();
    t.AltCaptionWidth = t.AltDetayWidth = 115;
    t.SearchBar = TSearchBarTemplate::itemDurum;
    t.TotalsSign = QLatin1Char('+');
    list.TemplatesChanged();
    FleetCounts(list);
    Months(first, last, list);
    if (kind == 0)
        RangeRentals(first, last, list);
    else
        MonthReturns(first, last, list);
}

void TRentalLists::FleetCounts(TMainListModel &list)
{
    const QDate today = m_platform.Now().date();
    std::optional<TListRow> row =
        TCarAvailability(m_db).CountsRow(QDateTime(today, QTime(0, 0)), QDateTime(today, QTime(23, 59)));
    if (!row)
        return;
    row->Tag = row->Tag1 = FleetCountsTag;
    list.Add(*row);
}

void TRentalLists::Months(const QDate &first, const QDate &last, TMainListModel &list)
{
    // From two months before the range's month to the month after it.
    const QDate from = QDate(first.year(), first.month(), 1).addDays(-33);
    const QDate to = QDate(last.year(), last.month(), last.daysInMonth()).addDays(10);
    if (!OpenListLogged(m_db, QStringLiteral("SELECT GUN, AY, YIL, TAHSILAT, KALAN, TOPLAM FROM KIRAAYLIK(?, ?)"),
                {QDate(from.year(), from.month(), 1), QDate(to.year(), to.month(), 1)}))
        return;
    const QLocale locale = m_platform.UserLocale();
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        const int month = r.Value(QStringLiteral("AY")).toInt();
        const int year = r.Value(QStringLiteral("YIL")).toInt();
        TListRow row;
        row.Kind = sitItem2;
        row.Height = TMainListModel::RecordHeight;
        row.Caption = QStringLiteral("1-") + r.Text(QStringLiteral("GUN")) + QLatin1Char('.')
                      + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) + QLatin1Char('.')
                      + QString::number(year) + QLatin1Char(' ') + locale.monthName(month, QLocale::LongFormat);
        row.Details[0] = MoneyText(TextToFloat(r.Text(QStringLiteral("TAHSILAT"))));
        row.Details[1] = MoneyText(TextToFloat(r.Text(QStringLiteral("KALAN"))));
        row.Details[2] = MoneyText(TextToFloat(r.Text(QStringLiteral("TOPLAM"))));
        row.Tag = month;
        row.Tag1 = year;
        list.Add(row);
    }
    m_db.SQLListe().Close();
}

void TRentalLists::RangeRentals(const QDate &first, const QDate &last, TMainListModel &list)
{
    if (!OpenListLogged(m_db,
                QStringLiteral("SELECT ID, TARIH, ADI, ARABA, D, TID, DURUM FROM KIRALIKBUL(?, ?) WHERE D IS NOT NULL"),
                {QDateTime(first, QTime(0, 0)), QDateTime(last, QTime(0, 0))}))
        return;
    // The rows are read before the balances below run their statements.
    const TListResult rows = m_db.SQLListe();
    m_db.SQLListe().Close();
    const QDateTime now = m_platform.Now();
    const QString day = Message(DayMessage);
    QString group;
    for (TListResult r = rows; !r.Eof(); r.Next()) {
        const QString d = r.Text(QStringLiteral("D"));
        if (d != group) {
            group = d;
            list.AddHeader(Message(GroupMessage(d.toInt())));
        }
        const int id = r.Value(QStringLiteral("ID")).toInt();
        TListRow row;
        row.Height = TMainListModel::RecordHeight;
        row.Caption = r.Text(QStringLiteral("ADI"));
        row.Details[0] = r.Text(QStringLiteral("ARABA"));
        if (d.toInt() == GroupOwing) {
            row.Detail = FormatNumberText(m_db.QueryScalar(QStringLiteral("SELECT TOPLAM FROM KIRALAMA WHERE ID=?"), {id}));
            // Collections plus, debits minus, of the entries linked to it.
            const QString balance = m_db.QueryScalar(
                QStringLiteral("SELECT SUM(CASE CID WHEN 1 THEN MEBLA WHEN 2 THEN -MEBLA END) FROM CARI "
                               "WHERE KID=? OR KID=?"),
                {-id, id});
            row.Details[1] = MoneyTextOrEmpty(std::fabs(TextToFloat(balance)));
            row.PictureIndex = PaymentStatePicture(r.Value(QStringLiteral("TID")).toInt());
        } else {
            const QDateTime moment = r.Value(QStringLiteral("TARIH")).toDateTime();
            row.Detail = DurationText(moment, now, day);
            // What lies behind: the time since, without its sign.
            if (d.toInt() == GroupOut || d.toInt() == GroupReturned)
                row.Detail = row.Detail.mid(1);
            row.Details[1] = r.Text(QStringLiteral("TARIH")).left(16);
            row.PictureIndex = StatusImageIndex(r.Value(QStringLiteral("DURUM")).toInt());
        }
        row.Tag = id;
        list.Add(row);
    }
}

void TRentalLists::MonthReturns(const QDate &first, const QDate &last, TMainListModel &list)
{
    list.AddHeader(DateText(first) + QStringLiteral(" - ") + DateText(last));
    if (!OpenListLogged(m_db,
                QStringLiteral("SELECT FIRST %1 K.ID, A.MODEL || ' ' || A.PLAKA AS ADI, K.TARIH1, K.TTARIH, K.TOPLAM, "
                               "K.TID, K.DURUM, CAST(K.TTARIH AS DATE) - CAST(K.TARIH1 AS DATE) AS TOPTARIH "
                               "FROM KIRALAMA K JOIN ARABA A ON A.ID = K.AID "
                               "WHERE CAST(K.TTARIH AS DATE) BETWEEN ? AND ? ORDER BY K.TTARIH DESC")
                    .arg(MonthRows),
                {first, last}))
        return;
    const QString daily = m_lists.Caption(DailyCaption);
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        TListRow row;
        row.Height = TMainListModel::RecordHeight;
        row.Caption = r.Text(QStringLiteral("ADI"));
        row.Details[0] = r.Text(QStringLiteral("TARIH1")).left(10) + QStringLiteral(" - ")
                         + r.Text(QStringLiteral("TTARIH")).left(10);
        const int days = r.Value(QStringLiteral("TOPTARIH")).toInt();
        row.Detail = QString::number(days == 0 ? 1 : days) + QLatin1Char(' ') + daily;
        row.Details[1] = FormatNumberText(r.Text(QStringLiteral("TOPLAM")));
        const int status = r.Value(QStringLiteral("DURUM")).toInt();
        const int payment = r.Value(QStringLiteral("TID")).toInt();
        if (status >= StatusReturned)
            row.PictureIndex = StatusPicture::Free;
        else if (payment == 1 || payment == 2)
            row.PictureIndex = PaymentStatePicture(payment);
        else
            row.PictureIndex = StatusPicture::Running;
        row.Tag = r.Value(QStringLiteral("ID")).toInt();
        list.Add(row);
    }
    m_db.SQLListe().Close();
}

void TRentalLists::KayitListe(const QString &search, TMainListModel &list)
{
    const TFilling filling(list);
    list.AddHeader(Message(31)); // "Register Sequencing"
    const QString pattern = QLatin1Char('%') + search.toUpper() + QLatin1Char('%');
    QVariantList binds;
    for (int i = 0; i < 7; ++i)
        binds << pattern;
    if (!OpenListLogged(m_db,
                QStringLiteral("SELECT FIRST %1 K.ID, CAST(K.TARIH1 AS DATE) AS TARIH, M.ADI, A.MODEL, A.PLAKA "
                               "FROM KIRALAMA K LEFT JOIN MUSTERI M ON M.ID = K.MID LEFT JOIN ARABA A ON A.ID = K.AID "
                               "WHERE UPPER(M.ADI) LIKE ? OR M.CEP1 LIKE ? OR M.TC LIKE ? OR UPPER(M.EMAIL) LIKE ? "
                               "OR UPPER(M.NOTU) LIKE ? OR UPPER(A.MODEL) LIKE ? OR UPPER(A.PLAKA) LIKE ? "
                               "ORDER BY K.ID DESC")
                    .arg(SearchRows),
                binds))
        return;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next()) {
        TListRow row;
        row.Height = TMainListModel::RecordHeight;
        row.Caption = r.Text(QStringLiteral("ID")) + QStringLiteral(". ") + r.Text(QStringLiteral("ADI"));
        row.Details[0] = r.Text(QStringLiteral("MODEL")) + QLatin1Char(' ') + r.Text(QStringLiteral("PLAKA"));
        row.Details[1] = r.Text(QStringLiteral("TARIH"));
        row.Tag = r.Value(QStringLiteral("ID")).toInt();
        list.Add(row);
    }
    m_db.SQLListe().Close();
}

void TRentalLists::ArabaListe(TMainListModel &list)
{
    const TFilling filling(list);
    const QDate today = m_platform.Now().date();
    const QDateTime from(today, QTime(0, 0));
    const QDateTime to(today, QTime(23, 59));
    list.AddHeader(DateText(today) + QStringLiteral(" 00:00 - ") + DateText(today) + QStringLiteral(" 23:59 ")
                   + m_lists.Caption(6)); // "Status"
    QVector<TCarAvailability::TCarRow> cars = TCarAvailability(m_db).CarRows(
        from, to, m_lists.StatusNames(Msg::CarOwnerKinds), Message(DayMessage), m_platform.Now());
    // Reserved cars first, then those out, then the free ones.
    std::stable_sort(cars.begin(), cars.end(), [](const TCarAvailability::TCarRow &a, const TCarAvailability::TCarRow &b) {
        return a.Row.PictureIndex > b.Row.PictureIndex;
    });
    for (const TCarAvailability::TCarRow &car : cars) {
        TListRow row = car.Row;
        row.Tag = car.Rental;
        row.Tag1 = car.Row.Tag;
        list.Add(row);
    }
}
