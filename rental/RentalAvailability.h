#pragma once
#include "RentalStatus.h"
#include "StatusNames.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class TDatabase;
class TPlatform;
struct TLanguageLists;

// Whether a rental may have its car for its start and planned return
// (ArabaMusaitMi), checked before it is saved. Other rentals of the same car
// whose time span touches this one's are the clashes. A pre-reservation
// never blocks the car. A reservation or a car out that only touches this
// rental on a hand-over or return day (it comes back on this rental's start
// date, or leaves on this rental's planned return date) may be accepted by
// the user, one question per such clash; any other clash with a
// reservation or a car out refuses the save with a toast naming it.
//
// The rules are split so that each can be tested alone: the query reads the
// clashing rows, DecideAvailability turns them into questions or a refusal
// (data: texts from the language lists), AskInOrder puts the questions to
// the user through the platform's dialog, and TRentalAvailability runs the
// whole check for the rental form.

// Message numbers the check shows.
constexpr int MsgOtherRecordAtTime = 171; // "there is another record"
constexpr int MsgRecordThisWay = 172;     // "Does it record this way?"
constexpr int MsgProcessError = 80;       // "An error has been explored in the process"
constexpr int MsgRentalStatusNames = 24;  // the case fragment naming the statuses

// The rental being saved.
struct TAvailabilityRequest
{
    int CarId = 0;
    int RentalId = 0; // RentalIdOf(FormID): 0 for a new rental
    QDateTime Start;  // wall-clock times (WallClock, RentalPrice.h)
    QDateTime PlannedReturn;
    int NewStatus = StatusNone;
};

// Another rental of the car whose span clashes with the request's.
struct TRentalClash
{
    int Id = 0;
    int CustomerId = 0;
    QString CustomerName;
    QDateTime Start; // wall-clock times; invalid for an empty column
    QDateTime PlannedReturn;
    int Status = StatusNone;

    bool operator==(const TRentalClash &) const = default;
};

// The span a clash query compares: from one second after the start minute
// (a rental that ends on the minute another starts does not clash) to the
// planned return, both to the minute as the form holds them, as wall-clock
// times.
QDateTime ClashRangeStart(const QDateTime &start);
QDateTime ClashRangeEnd(const QDateTime &plannedReturn);

// Reads the clashes of a request: rentals of the same car with a status
// below "returned", other than the rental itself, that span the range,
// start or end inside it, start on its last day before its end, or end on
// its first day after its start (the database's rule KIRA_CAKISIR, which
// the free-car list uses too). Ordered by start, then id. nullopt when the
// read fails.
class TRentalClashQuery
{
public:
    explicit TRentalClashQuery(TDatabase &db) : m_db(db) {}
    std::optional<QList<TRentalClash>> Clashes(const TAvailabilityRequest &request);

private:
    TDatabase &m_db;
};

// How a clash meets the request, in this order: a pre-reservation (or any
// status that does not block) never blocks; the other rental's planned
// return falls on this rental's start date; its start falls on this
// rental's planned return date; otherwise the two overlap.
enum class TClashKind { NoBlock, ReturnsOnStartDay, StartsOnReturnDay, Overlap };
TClashKind ClassifyClash(const TRentalClash &clash, const TAvailabilityRequest &request);

// The texts the check shows, taken from the language lists.
struct TAvailabilityTexts
{
    QString CarText;              // the car edit's text (model and plate)
    TStatusNames StatusNames;     // names of the statuses (message 24)
    QString OtherRecordAtTime;    // message 171
    QString RecordThisWay;        // message 172
    QString ProcessError;         // message 80

    static TAvailabilityTexts Of(const TLanguageLists &lists, const QString &carText);
};

// A question to the user: accept the touching clash? Yes goes on, No
// refuses the save.
struct TAvailabilityQuestion
{
    TRentalClash Clash;
    TClashKind Kind = TClashKind::ReturnsOnStartDay;
    // Car, line break, customer and status, line break, the other rental's
    // return time (or start time) "hh:mm" and message 171, line break,
    // message 172; line breaks CR LF.
    QString Text;
};

struct TAvailabilityDecision
{
    // The new status asked for a check (NeedsAvailabilityCheck).
    bool Checked = false;
    // A refusal with its toast: the first overlapping reservation or car out
    // by start (car, customer and status, its start and planned return), or
    // message 80 when the clashes could not be read. Questions are not asked
    // when the save is refused anyway.
    bool Refused = false;
    std::optional<TRentalClash> RefusingClash;
    QString Toast;
    // Otherwise the touching clashes by start; the car is free when every
    // one is answered Yes (at once when there are none).
    QList<TAvailabilityQuestion> Questions;
};

// clashes: as the query reads them (sorted here again by start, then id);
// nullopt for a failed read.
TAvailabilityDecision DecideAvailability(const TAvailabilityRequest &request,
                                         const std::optional<QList<TRentalClash>> &clashes,
                                         const TAvailabilityTexts &texts);

// Puts the questions to the user one after another through the platform's
// yes/no dialog: done(true) once every one was answered Yes (at once when
// there are none), done(false) at the first No (the rest are not asked).
// Works whether the dialog answers at once or later.
void AskInOrder(TPlatform &platform, const QList<TAvailabilityQuestion> &questions,
                std::function<void(bool yes)> done);

// The whole check for a save: reads the clashes, shows the refusal's toast
// through showToast, or asks the questions, and tells done whether the car
// is free. A request whose new status needs no check, or without a car, is
// free at once.
class TRentalAvailability
{
public:
    TRentalAvailability(TDatabase &db, TPlatform &platform) : m_db(db), m_platform(platform) {}
    void Check(const TAvailabilityRequest &request, const TAvailabilityTexts &texts,
               const std::function<void(const QString &toast)> &showToast,
               std::function<void(bool available)> done);

private:
    TDatabase &m_db;
    TPlatform &m_platform;
};
