/*
 * Turns the values of the rental form into day counts, prices, dates and display texts; no
 * function here keeps state, and the current time comes in as an argument. The day count links the
 * parts: it picks the price tier and the kilometre bracket, multiplies the daily sum in
 * ComputePrice and sets the allowance in ComputeExcessKm. ApplyStatusStep has to run before
 * ApplyDateChange, which derives the tier and the dependent dates from the moments it is given.
 */
#include "RentalPrice.h"

#include "SqlText.h"

#include <cstdlib>

int RentalDays(const QDate &start, const QDate &end)
{
    if (!start.isValid() || !end.isValid())
        return 1;
    // daysTo is negative when the end lies before the start; 20.04 to 15.04 counts as 5 days.
    const qint64 n = std::llabs(start.daysTo(end));
    return n == 0 ? 1 : int(n);
}

TPriceTier PriceTierOfDays(int days)
{
    // The tests build on each other, so the limits must stay ascending: 14 fails only the first
    // and gives Days7, 15 gives Days15. Zero or a negative count ends in Daily.
    if (days < 7)
        return TPriceTier::Daily;
    if (days < 15)
        return TPriceTier::Days7;
    if (days < 30)
        return TPriceTier::Days15;
    return TPriceTier::Days30;
}

TPriceTier PriceTierOf(const QDate &start, const QDate &plannedReturn)
{
    return PriceTierOfDays(RentalDays(start, plannedReturn));
}

QString PriceTierSuffix(TPriceTier tier)
{
    switch (tier) {
    case TPriceTier::Daily:
        return {};
    case TPriceTier::Days7:
        return QStringLiteral("7");
    case TPriceTier::Days15:
        return QStringLiteral("15");
    case TPriceTier::Days30:
        return QStringLiteral("30");
    }
    // Reached only by a value outside the enumerators, which then reads as the daily tier, as in
    // DefaultTierPrice.
    return {};
}

QString PriceTierColumn(TPriceTier tier)
{
    return QStringLiteral("KIRA") + PriceTierSuffix(tier);
}

TMoney DefaultTierPrice(TMoney daily, TPriceTier tier)
{
    switch (tier) {
    case TPriceTier::Daily:
        return daily;
    case TPriceTier::Days7:
        return daily.LessPercent(10);
    case TPriceTier::Days15:
        return daily.LessPercent(20);
    case TPriceTier::Days30:
        return daily.LessPercent(30);
    }
    return daily;
}

int KmBracketOfDays(int days)
{
    // The limits are inclusive here, unlike those of the price tiers: 30 days is still bracket 4
    // while its tier is already Days30.
    if (days <= 1)
        return 0;
    if (days <= 3)
        return 1;
    if (days <= 7)
        return 2;
    if (days <= 14)
        return 3;
    if (days <= 30)
        return 4;
    return 5;
}

QString KmBracketColumn(int bracket)
{
    // The clamp keeps the name among the existing columns, because it becomes part of statement
    // text: -1 gives KM0 and 9 gives KM5.
    return QStringLiteral("KM%1").arg(qBound(0, bracket, KmBracketCount - 1));
}

TRentalPrice ComputePrice(const TPriceInputs &in, int days)
{
    TRentalPrice price;
    price.Days = days;
    price.Daily = in.DailyRent + in.DailyExtras;
    price.OneOff = in.Insurance + in.AdditionalCost + in.ExcessKm - in.Discount;
    // Equals Days * Daily + OneOff multiplied out, so the formula text adds up: rent 1,000, extras
    // 100, 3 days and insurance 150 give 3,300 + 150 = 3,450. A new amount has to enter both this
    // sum and Daily or OneOff.
    price.Total = days * in.DailyRent + days * in.DailyExtras + in.AdditionalCost + in.ExcessKm
        + in.Insurance - in.Discount;
    return price;
}

QString PriceFormulaText(const TRentalPrice &price)
{
    const QString days = QString::number(price.Days);
    const QString total = price.Total.TextOrEmpty();
    // Also true when a discount exactly cancels the one-off charges; the short formula still adds
    // up then.
    if (price.OneOff.IsZero())
        return price.Daily.WholeText() + QStringLiteral(" * ") + days + QStringLiteral(" = ") + total;
    return QStringLiteral("( ") + price.Daily.WholeText() + QStringLiteral(" * ") + days
        + QStringLiteral(") + ") + price.OneOff.WholeText() + QStringLiteral(" = ") + total;
}

QString DaysText(int days, const QString &dayWord)
{
    return QString::number(days) + QLatin1Char(' ') + dayWord;
}

QString AllowanceText(int days, int kmPerDay)
{
    // Widened before the multiplication, so that the product is not computed in int.
    return QString::number(qint64(days) * kmPerDay) + QStringLiteral(" km");
}

std::optional<TStatusIndicators> StatusIndicators(int status, const QDateTime &start,
                                                  const QDateTime &plannedReturn,
                                                  const QDateTime &now, const QString &dayWord)
{
    if (status < 0)
        return std::nullopt;
    // The moments compared below are all rebuilt from the date and time they show, so a zone
    // offset of the platform's clock cannot shift the result.
    const QDateTime at = WallClock(now);
    TStatusIndicators shown;
    if (status == StatusPreReservation || status == StatusReservation) {
        shown.TimeText = DurationText(start, now, dayWord);
        shown.ArtiEksiVisible = WallClock(start) <= at;
        shown.ArtiEksiLook = TStepLook::Arti;
        shown.TIdurumVisible = true;
        shown.TIdurumLook = TStepLook::Teslim;
    } else if (status == StatusOut) {
        shown.TimeText = DurationText(plannedReturn, now, dayWord);
        shown.ArtiEksiVisible = WallClock(plannedReturn) <= at;
        shown.ArtiEksiLook = TStepLook::Eksi;
        shown.TIdurumVisible = true;
        shown.TIdurumLook = TStepLook::Iade;
    }
    return shown;
}

QDateTime WallClock(const QDate &date, const QTime &time)
{
    // A missing time becomes midnight. An invalid date still gives an invalid moment.
    return QDateTime(date, time.isValid() ? time : QTime(0, 0), Qt::UTC);
}

QDateTime WallClock(const QDateTime &moment)
{
    return WallClock(moment.date(), moment.time());
}

namespace {

bool DateBefore(const QDateTime &moment, const QDateTime &start)
{
    // An invalid moment on either side answers false, so a missing date is not reported as a wrong
    // order.
    return moment.isValid() && start.isValid() && moment.date() < start.date();
}

} // namespace

bool PlannedReturnBeforeStart(const TRentalDates &dates)
{
    return DateBefore(dates.PlannedReturn, dates.Start);
}

bool FinalReturnBeforeStart(const TRentalDates &dates)
{
    return DateBefore(dates.FinalReturn, dates.Start);
}

TDateChange ApplyDateChange(const TRentalDates &dates, int status)
{
    TDateChange change;
    change.Dates = dates;
    // Uses the incoming dates on purpose: after the clamp below, a return that was moved would be
    // a same-day rental and give Daily.
    change.Tier = PriceTierOf(dates.Start.date(), dates.PlannedReturn.date());
    if (PlannedReturnBeforeStart(dates)) {
        change.Dates.PlannedReturn.setDate(dates.Start.date());
        change.PlannedReturnMoved = true;
    }
    // Copies from change.Dates and not from dates, so that the final return follows the planned
    // return as clamped above.
    if (status != StatusReturned)
        change.Dates.FinalReturn.setDate(change.Dates.PlannedReturn.date());
    return change;
}

// Changes one moment only. A hand-over after the planned date leaves the planned return before the
// start until ApplyDateChange moves it.
TRentalDates ApplyStatusStep(const TRentalDates &dates, TStatusStep step, const QDateTime &now)
{
    const QDateTime minute = WallClock(now.date(), QTime(now.time().hour(), now.time().minute()));
    TRentalDates out = dates;
    if (step == TStatusStep::HandOver)
        out.Start = minute;
    else if (step == TStatusStep::Return)
        out.FinalReturn = minute;
    return out;
}

qint64 KmOfText(const QString &text)
{
    QString t = text;
    // Commas count as thousands separators: "12,500" gives 12500. Text such as "12.5" fails the
    // conversion and gives 0, which ComputeExcessKm takes as no reading.
    t.remove(QLatin1Char(','));
    t = t.trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? n : 0;
}

QString HandOverKmMissingToast()
{
    return QStringLiteral("Arabanın son kilometresini girin.");
}

TExcessKm ComputeExcessKm(qint64 returnKm, qint64 handOverKm, int days, int kmPerDay,
                          TMoney pricePerKm)
{
    TExcessKm km;
    // Tested before the hand-over value, so that the toast asks for that one only once a return
    // reading exists.
    if (returnKm <= 0)
        return km;
    if (handOverKm == 0) {
        km.Outcome = TExcessKm::TOutcome::AskHandOverKm;
        km.Toast = HandOverKmMissingToast();
        return km;
    }
    km.Driven = returnKm >= handOverKm ? returnKm - handOverKm : returnKm;
    km.Allowed = qint64(days) * kmPerDay;
    // Reaching the allowance exactly costs nothing: 3 days at 300 allow 900, and 900 driven leaves
    // ChargeText empty.
    if (km.Allowed >= km.Driven) {
        km.Outcome = TExcessKm::TOutcome::WithinAllowance;
        return km;
    }
    const qint64 beyond = km.Driven - km.Allowed;
    km.Outcome = TExcessKm::TOutcome::Charged;
    km.Charge = pricePerKm * beyond;
    km.ChargeText = km.Charge.PlainText();
    // Both money texts go in through one arg call, which fills %4 and %5 in a single pass.
    km.Toast = QStringLiteral("(%1 - %2 = %3) * %4= %5")
                   .arg(km.Driven)
                   .arg(km.Allowed)
                   .arg(beyond)
                   .arg(pricePerKm.PlainText(), km.ChargeText);
    return km;
}

namespace {

// Each extra with its rental column and the settings column of its price.
struct TExtraColumns
{
    TRentalExtra Extra;
    const char *Rental;
    const char *Settings;
};
// The column numbers do not run in parallel: the baby seat is EK2 but S3, the additional driver
// EK3 but S2. Neither name can be derived from the other.
constexpr TExtraColumns ExtraColumns[] = {
    {TRentalExtra::Navigation, "EK1", "S1"},
    {TRentalExtra::BabySeat, "EK2", "S3"},
    {TRentalExtra::AdditionalDriver, "EK3", "S2"},
    {TRentalExtra::AdditionalCost, "EK4", "S4"},
};

const TExtraColumns &ColumnsOf(TRentalExtra extra)
{
    for (const TExtraColumns &columns : ExtraColumns)
        if (columns.Extra == extra)
            return columns;
    return ExtraColumns[0];
}

} // namespace

QString ExtraRentalColumn(TRentalExtra extra)
{
    return QString::fromLatin1(ColumnsOf(extra).Rental);
}

QString ExtraSettingsColumn(TRentalExtra extra)
{
    return QString::fromLatin1(ColumnsOf(extra).Settings);
}

std::optional<TMoney> DailyExtrasAfterToggle(TMoney dailyExtras, TMoney price, bool turnedOn)
{
    // Tested before the direction, so turning a box off without a price gives nullopt too.
    if (price.IsZero())
        return std::nullopt;
    const TMoney base = dailyExtras.IsNegative() ? TMoney() : dailyExtras;
    const TMoney result = turnedOn ? base + price : base - price;
    // With extras of 50 and a price since raised to 80, turning the box off gives -30, returned as
    // 0.
    return result.IsNegative() ? TMoney() : result;
}
