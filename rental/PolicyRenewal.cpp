/*
 * Works out what saving a policy means for next year's policy and reads the policies for the
 * frame's lists. DecideRenewal uses no database: it gets the follow-up that FollowUpOf found and
 * returns a step for the caller to upload. FollowUpOf therefore runs first, and Failed must be
 * checked before its nullopt is taken as "none", or a failed read would lead to a second
 * follow-up. Follow-ups are hidden and brought back through their status alone; no row is deleted
 * here.
 */
#include "PolicyRenewal.h"

#include "Database.h"
#include "LanguageLists.h"
#include "ListRows.h"
#include "SqlText.h"

namespace {

constexpr int RenewalDays = 365;
constexpr int SearchLimit = 250;

bool Renews(int status)
{
    return status == PolicyContinues || status == PolicyCompleted;
}

QString Assignment(int status)
{
    return QStringLiteral("DURUM=") + QString::number(status) + QLatin1Char(',');
}

// The list's status text: messages 167 ("IT`S TIME"), 168 ("CONTINUES"),
// 169 ("COMPLETED"); any other status, none included, reads "Diğer".
QString RangeStatusText(const QVariant &status, const TLanguageLists &lists)
{
    // Null is tested first because toInt would turn it into 0, which is PolicyDue, and the row
    // would read as due.
    if (!status.isNull()) {
        switch (status.toInt()) {
        case PolicyDue: return lists.Message(167);
        case PolicyContinues: return lists.Message(168);
        case PolicyCompleted: return lists.Message(169);
        default: break;
        }
    }
    return QString::fromUtf8("Diğer");
}

// The search list's status texts are Turkish in every language.
QString SearchStatusText(const QVariant &status)
{
    // As in RangeStatusText, a Null must not reach toInt, where it would pass for PolicyDue.
    if (!status.isNull()) {
        switch (status.toInt()) {
        case PolicyDue: return QString::fromUtf8("BAŞLAMADI");
        case PolicyContinues: return QString::fromUtf8("DEVAM EDİYOR");
        case PolicyCompleted: return QStringLiteral("TAMANLANDI");
        default: break;
        }
    }
    return QStringLiteral(" ");
}

} // namespace

QDate RenewalDate(const QDate &expiry)
{
    return expiry.addDays(RenewalDays);
}

TRenewalStep DecideRenewal(int status, int policy, int car, const QDate &expiry,
                           const std::optional<TFollowUp> &followUp)
{
    TRenewalStep step;
    if (Renews(status)) {
        // For policy 12 of car 7 expiring on 01.03.2023 the values are 7, the date 29.02.2024, an
        // empty text, 0 and 12. A follow-up in any status but PolicyNoStatus gets no step, so
        // saving the policy again neither adds a second one nor resets its progress.
        if (!followUp) {
            step.Kind = TRenewalStep::Insert;
            // car, expiry, an empty note (not Null), due, the policy renewed
            step.Values = QString::number(car) + QLatin1Char(',') + SqlDate(RenewalDate(expiry)) + QLatin1Char(',')
                          + SqlQuoted(QString()) + QLatin1Char(',') + QString::number(PolicyDue) + QLatin1Char(',')
                          + QString::number(policy);
        } else if (followUp->Status == PolicyNoStatus) {
            step.Kind = TRenewalStep::Update;
            step.Assignment = Assignment(PolicyDue);
            step.FollowUpId = followUp->Id;
        }
    } else if (status == PolicyDontFollow && followUp) {
        // Hides the follow-up whatever its present status, even one already completed; a later
        // save as continuing or completed brings it back as due.
        step.Kind = TRenewalStep::Update;
        step.Assignment = Assignment(PolicyNoStatus);
        step.FollowUpId = followUp->Id;
    }
    return step;
}

std::optional<TFollowUp> TPolicyQuery::FollowUpOf(int policy)
{
    // Cleared on each call, so Failed speaks of the latest FollowUpOf alone; the list methods
    // below do not set it.
    m_failed = false;
    // Ordering by ID makes the choice repeatable should several rows carry the same OID: the
    // oldest id wins.
    const int rows = m_db.OpenList(QStringLiteral("SELECT FIRST 1 ID, DURUM FROM BAKIM WHERE OID = ? ORDER BY ID"),
                                   {policy});
    if (rows == 0) {
        // Zero rows can mean no follow-up or a failed statement; only LastFailure tells them
        // apart.
        m_failed = m_db.LastFailure() != TDbFailure::None;
        return std::nullopt;
    }
    const TListResult &row = m_db.SQLListe();
    const QVariant status = row.Value(QStringLiteral("DURUM"));
    // Both values are copied before the shared list is closed, and a Null status becomes
    // PolicyNoStatus so that it is treated as hidden.
    TFollowUp followUp{row.Value(QStringLiteral("ID")).toInt(), status.isNull() ? int(PolicyNoStatus) : status.toInt()};
    m_db.SQLListe().Close();
    return followUp;
}

QVector<TListRow> TPolicyQuery::RangeRows(const QDate &first, const QDate &last, const QString &search,
                                          const TLanguageLists &lists)
{
    return ListRowsOf(m_db, QStringLiteral("SELECT ID, ARAC, TARIH, DURUM FROM BAKIMBUL(?, ?, ?)"),
                      {first, last, search.trimmed().toUpper()}, [&lists](const TListResult &r) {
                          TListRow row = RecordRow(r);
                          row.Caption = r.Text(QStringLiteral("ARAC"));
                          row.Detail = RangeStatusText(r.Value(QStringLiteral("DURUM")), lists);
                          row.Details[1] = r.Text(QStringLiteral("TARIH"));
                          return row;
                      });
}

QVector<TListRow> TPolicyQuery::SearchRows()
{
    // The limit counts after filtering and sorting, so hidden policies do not use up any of the
    // 250 places.
    return ListRowsOf(m_db,
                      QStringLiteral("SELECT FIRST %1 ID, TARIH, DURUM FROM BAKIM "
                                     "WHERE NOT BAKIM_GIZLI(DURUM, OID) ORDER BY ID DESC")
                          .arg(SearchLimit),
                      {}, [](const TListResult &r) {
                          TListRow row = RecordRow(r);
                          row.Caption = r.Text(QStringLiteral("ID")) + QStringLiteral(". ") + r.Text(QStringLiteral("TARIH"));
                          row.Details[0] = SearchStatusText(r.Value(QStringLiteral("DURUM")));
                          return row;
                      });
}
