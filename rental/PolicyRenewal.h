#pragma once
#include "MainList.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

class TDatabase;
struct TLanguageLists;

// The yearly renewal of insurance policies (BAKIM). Saving a stored policy
// as continuing or completed creates next year's policy for the same car,
// 365 days later and linked to it by OID (its follow-up); saving it with
// "don't follow next year" hides that follow-up again, and continuing or
// completed brings a hidden one back. A policy has at most one follow-up.

// Status codes (DURUM, the item index of the policy form's status box).
enum TPolicyStatus : int {
    PolicyNoStatus = -1,   // saved without a status; on a follow-up: hidden
    PolicyDue = 0,         // it's time for the insurance
    PolicyContinues = 1,
    PolicyCompleted = 2,
    PolicyDontFollow = 3,  // don't follow this car next year
};

// The follow-up's expiry: 365 days on, not one calendar year (a policy of
// 29.02.2024 renews to 28.02.2025, one of 01.03.2023 to 29.02.2024).
QDate RenewalDate(const QDate &expiry);

// The follow-up of a policy as the local database holds it.
struct TFollowUp
{
    int Id = 0;
    int Status = PolicyDue; // its DURUM; a Null status counts as PolicyNoStatus
};

// What a save does for next year, decided by the status the form shows at
// the save and the follow-up that exists.
struct TRenewalStep
{
    enum TKind {
        None,   // no renewal upload
        Insert, // a new follow-up: StageSyncInsert(Values)
        Update, // the follow-up's status: StageSyncUpdate(Assignment, FollowUpId)
    };
    TKind Kind = None;
    QString Values;     // Insert: the VALUES list without ID and UID
    QString Assignment; // Update: "DURUM=n,"
    int FollowUpId = 0;

    bool operator==(const TRenewalStep &) const = default;
};

// status: the form's status index at the save; policy, car and expiry: the
// policy saved. Continuing or completed: a follow-up for the car in status
// due, with an empty note, when none exists; a hidden one back to due; any
// other left alone. Don't follow: an existing follow-up hidden. Due or no
// status: nothing.
TRenewalStep DecideRenewal(int status, int policy, int car, const QDate &expiry,
                           const std::optional<TFollowUp> &followUp);

// The statements of the policy frame (tab 5), without widgets.
class TPolicyQuery
{
public:
    explicit TPolicyQuery(TDatabase &db) : m_db(db) {}

    // The follow-up of a policy (the first row with OID = policy). nullopt
    // for none; Failed tells a failed read from none.
    std::optional<TFollowUp> FollowUpOf(int policy);
    bool Failed() const { return m_failed; }

    // The policies expiring in the range that are not hidden (BAKIMBUL),
    // search text upper-cased and trimmed. Rows: caption the car, detail the
    // status text, detail 2 the expiry; Tag the id.
    QVector<TListRow> RangeRows(const QDate &first, const QDate &last, const QString &search,
                                const TLanguageLists &lists);
    // The 250 newest policies that are not hidden, newest id first. Rows:
    // caption "id. expiry", detail 1 the status's fixed Turkish text.
    QVector<TListRow> SearchRows();

private:
    TDatabase &m_db;
    bool m_failed = false;
};
