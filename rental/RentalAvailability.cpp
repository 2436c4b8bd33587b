/*
 * Checks whether a car is free for a rental's period and has the user settle the borderline cases.
 * Check reads the car's other rentals through Clashes, DecideAvailability turns them into a
 * refusal, a list of questions or neither, and AskInOrder puts the questions one after another. A
 * real overlap refuses at once, while rentals that meet the period only on its first or last day
 * become questions, and one "no" ends the check. The outcome arrives through the done callback,
 * not as a return value.
 */
#include "RentalAvailability.h"

#include "Database.h"
#include "LanguageLists.h"
#include "Platform.h"
#include "RentalColumns.h"
#include "RentalPrice.h"
#include "SqlText.h"

#include <algorithm>
#include <memory>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

QDateTime ToTheMinute(const QDateTime &moment, int second)
{
    return WallClock(moment.date(), QTime(moment.time().hour(), moment.time().minute(), second));
}

QString MomentText(const QDateTime &moment)
{
    // An invalid moment gives an empty text, so a refusal shows a blank on that side of the dash.
    return moment.isValid() ? DateTimeText(moment) : QString();
}

// The other rental's customer and status, as both messages show them.
QString WhoAndStatus(const TRentalClash &clash, const TAvailabilityTexts &texts)
{
    return clash.CustomerName + QLatin1Char(' ') + texts.StatusNames.Name(clash.Status).trimmed();
}

QString QuestionText(const TRentalClash &clash, TClashKind kind, const TAvailabilityTexts &texts)
{
    // The time shown is the one that touches the request: the other rental's return when it ends
    // on the start day, else its start.
    const QDateTime &at = kind == TClashKind::ReturnsOnStartDay ? clash.PlannedReturn : clash.Start;
    return texts.CarText + LineBreak + WhoAndStatus(clash, texts) + LineBreak
        + at.time().toString(QStringLiteral("hh:mm")) + QLatin1Char(' ') + texts.OtherRecordAtTime
        + LineBreak + texts.RecordThisWay;
}

QString RefusalText(const TRentalClash &clash, const TAvailabilityTexts &texts)
{
    return texts.CarText + LineBreak + WhoAndStatus(clash, texts) + LineBreak
        + MomentText(clash.Start) + QStringLiteral(" - ") + MomentText(clash.PlannedReturn) + LineBreak;
}

bool EarlierStart(const TRentalClash &a, const TRentalClash &b)
{
    if (a.Start != b.Start)
        return a.Start < b.Start;
    // The id breaks ties, so rentals with the same start are always asked about in the same order.
    return a.Id < b.Id;
}

// State shared by the successive questions. Platform is held by reference and must outlive the
// last answer; Next is the index of the question to ask.
struct TQuestionChain
{
    TPlatform &Platform;
    QList<TAvailabilityQuestion> Questions;
    std::function<void(bool)> Done;
    qsizetype Next = 0;
};

void AskNext(const std::shared_ptr<TQuestionChain> &chain)
{
    // Reached after the last "yes", and at once for an empty list: no question left means
    // available.
    if (chain->Next >= chain->Questions.size()) {
        if (chain->Done)
            chain->Done(true);
        return;
    }
    const QString text = chain->Questions.at(chain->Next).Text;
    // The callback holds its own share of the chain, which keeps questions and Done alive until
    // the user answers, even after AskInOrder has returned.
    chain->Platform.AskYesNo(text, [chain](bool yes) {
        if (!yes) {
            if (chain->Done)
                chain->Done(false);
            return;
        }
        // Has to move on before the call below, or the same question would be asked again.
        ++chain->Next;
        AskNext(chain);
    });
}

} // namespace

// The start gets second 1 and the end second 0. A rental starting at 10:00 is checked from
// 10:00:01, so another one returning at 10:00:00 lies before the range and the car can go out in
// the same minute.
QDateTime ClashRangeStart(const QDateTime &start)
{
    return ToTheMinute(start, 1);
}

QDateTime ClashRangeEnd(const QDateTime &plannedReturn)
{
    return ToTheMinute(plannedReturn, 0);
}

// nullopt means that the rentals could not be read, an empty list that nothing clashes;
// DecideAvailability refuses on the first and allows on the second.
std::optional<QList<TRentalClash>> TRentalClashQuery::Clashes(const TAvailabilityRequest &request)
{
    if (!m_db.Connect())
        return std::nullopt;
    // The list helpers give no rows for a failed statement; a new error
    // text tells the failure from an empty answer.
    const QString errorBefore = m_db.LastError();
    // The rental being saved is left out by its id, or it would clash with its own stored period.
    // The LEFT JOIN keeps a rental whose customer row is missing, so it still counts, only without
    // a name.
    const int count = m_db.OpenList2(
        QStringLiteral("SELECT K.ID, K.MID, M.ADI, K.DURUM, "
                       "CAST(K.TARIH1 AS DATE) AS D1, CAST(K.TARIH1 AS TIME) AS T1, "
                       "CAST(K.TARIH2 AS DATE) AS D2, CAST(K.TARIH2 AS TIME) AS T2 "
                       "FROM KIRALAMA K LEFT JOIN MUSTERI M ON M.ID = K.MID "
                       "WHERE K.AID = ? AND K.DURUM < ? AND K.ID <> ? "
                       "AND KIRA_CAKISIR(K.TARIH1, K.TARIH2, ?, ?) "
                       "ORDER BY K.TARIH1, K.ID"),
        {request.CarId, int(StatusReturned), request.RentalId, ClashRangeStart(request.Start),
         ClashRangeEnd(request.PlannedReturn)});
    TListResult &rows = m_db.SQLListe2();
    if (count == 0 && m_db.LastError() != errorBefore)
        return std::nullopt;
    QList<TRentalClash> clashes;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        TRentalClash clash;
        clash.Id = rows.Value(QStringLiteral("ID")).toInt();
        clash.CustomerId = rows.Value(QStringLiteral("MID")).toInt();
        clash.CustomerName = rows.Text(QStringLiteral("ADI"));
        clash.Start = WallClockColumn(rows, QStringLiteral("D1"), QStringLiteral("T1"));
        clash.PlannedReturn = WallClockColumn(rows, QStringLiteral("D2"), QStringLiteral("T2"));
        clash.Status = rows.Value(QStringLiteral("DURUM")).toInt();
        clashes << clash;
    }
    rows.Close();
    return clashes;
}

// The order of the tests matters, and only dates are compared. For a request from 5 May 10:00 to
// 10 May, a rental returning on 5 May at 14:00 is ReturnsOnStartDay despite the shared hours, one
// starting on 10 May is StartsOnReturnDay, and one from 6 to 8 May is Overlap. A rental that fits
// both days counts as returning.
TClashKind ClassifyClash(const TRentalClash &clash, const TAvailabilityRequest &request)
{
    if (!BlocksCar(clash.Status))
        return TClashKind::NoBlock;
    if (clash.PlannedReturn.isValid() && clash.PlannedReturn.date() == request.Start.date())
        return TClashKind::ReturnsOnStartDay;
    if (clash.Start.isValid() && clash.Start.date() == request.PlannedReturn.date())
        return TClashKind::StartsOnReturnDay;
    // Also the result for a blocking rental whose dates are invalid, so unclear data refuses
    // instead of asking.
    return TClashKind::Overlap;
}

TAvailabilityTexts TAvailabilityTexts::Of(const TLanguageLists &lists, const QString &carText)
{
    TAvailabilityTexts texts;
    texts.CarText = carText;
    texts.StatusNames = lists.StatusNames(MsgRentalStatusNames);
    texts.OtherRecordAtTime = lists.Message(MsgOtherRecordAtTime);
    texts.RecordThisWay = lists.Message(MsgRecordThisWay);
    texts.ProcessError = lists.Message(MsgProcessError);
    return texts;
}

TAvailabilityDecision DecideAvailability(const TAvailabilityRequest &request,
                                         const std::optional<QList<TRentalClash>> &clashes,
                                         const TAvailabilityTexts &texts)
{
    TAvailabilityDecision decision;
    decision.Checked = NeedsAvailabilityCheck(request.NewStatus);
    if (!decision.Checked)
        return decision;
    // A failed read refuses the save, since nothing is known about the car.
    if (!clashes) {
        decision.Refused = true;
        decision.Toast = texts.ProcessError;
        return decision;
    }
    // Sorted here as well, so the order of the questions and the choice of the refusing rental do
    // not depend on how the caller got the list.
    QList<TRentalClash> byStart = *clashes;
    std::stable_sort(byStart.begin(), byStart.end(), EarlierStart);
    for (const TRentalClash &clash : byStart) {
        const TClashKind kind = ClassifyClash(clash, request);
        if (kind == TClashKind::NoBlock)
            continue;
        if (kind == TClashKind::Overlap) {
            decision.Refused = true;
            decision.RefusingClash = clash;
            decision.Toast = RefusalText(clash, texts);
            // Questions gathered from earlier rentals are dropped: a refused decision carries
            // none, as no answer could change it.
            decision.Questions.clear();
            return decision;
        }
        decision.Questions << TAvailabilityQuestion{clash, kind, QuestionText(clash, kind, texts)};
    }
    return decision;
}

void AskInOrder(TPlatform &platform, const QList<TAvailabilityQuestion> &questions,
                std::function<void(bool yes)> done)
{
    // The chain gets its own copy of the questions, because the decision they come from is a local
    // of Check and may be gone before the first answer.
    AskNext(std::make_shared<TQuestionChain>(TQuestionChain{platform, questions, std::move(done)}));
}

void TRentalAvailability::Check(const TAvailabilityRequest &request, const TAvailabilityTexts &texts,
                                const std::function<void(const QString &toast)> &showToast,
                                std::function<void(bool available)> done)
{
    // Without a car there is nothing to look up, so the save may go on, as it may for a status
    // that needs no check.
    if (!NeedsAvailabilityCheck(request.NewStatus) || request.CarId <= 0) {
        if (done)
            done(true);
        return;
    }
    TRentalClashQuery query(m_db);
    const TAvailabilityDecision decision = DecideAvailability(request, query.Clashes(request), texts);
    if (decision.Refused) {
        if (showToast)
            showToast(decision.Toast);
        if (done)
            done(false);
        return;
    }
    // With no questions, done(true) is called before Check returns; otherwise it waits for the
    // answers. Each path ends in a single call of done.
    AskInOrder(m_platform, decision.Questions, std::move(done));
}
