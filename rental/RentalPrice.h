#pragma once
#include "Money.h"
#include "RentalStatus.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

// The price of a rental, as pure rules over the form's values: the days
// charged, the car's price tier for the planned length, the kilometre
// allowance, the total with the formula the form shows, the charge for the
// kilometres beyond the allowance and the daily extras. The rental form
// reads its controls, calls these and puts the results back; nothing here
// touches the database (RentalPriceQuery.h reads the car and settings
// values).
//
// The database computes the stored total (KIRALAMA.TOPLAM) by the same rule
// (procedure KIRAHASAPLA with KIRA_GUN): days by calendar dates between the
// start and the final return, the same sum, in exact decimals. What the
// form shows is what the books hold.

// --- Days ------------------------------------------------------------------

// Days charged from start to end: the whole calendar days between the two
// dates without sign (times of day and clock changes do not count); a
// same-day rental, or an invalid date, counts as one day.
int RentalDays(const QDate &start, const QDate &end);

// --- The car's price tiers -------------------------------------------------

// The car's daily price columns: KIRA for rentals under 7 days, KIRA7 for 7
// to 14, KIRA15 for 15 to 29, KIRA30 for 30 and more.
enum class TPriceTier { Daily, Days7, Days15, Days30 };

TPriceTier PriceTierOfDays(int days);
// The tier of the planned length, derived from the current planned dates
// every time it is used (never kept between uses, so that a car saved
// through the sub-form on a loaded rental gets its planned tier).
TPriceTier PriceTierOf(const QDate &start, const QDate &plannedReturn);
// The column's suffix ("", "7", "15", "30") and the column name itself; both
// come from this fixed set, so they may stand in statement text.
QString PriceTierSuffix(TPriceTier tier);
QString PriceTierColumn(TPriceTier tier);
// The car form's default for an empty longer tier: the daily price less
// 10 % (7 days), 20 % (15 days) or 30 % (30 days); the daily tier itself
// for Daily. 1,000 gives 900.00, 800.00 and 700.00.
TMoney DefaultTierPrice(TMoney daily, TPriceTier tier);

// --- Kilometre allowance ---------------------------------------------------

// The six allowances of the settings row (ZAYARLAR.KM0 .. KM5), kilometres
// per day for rentals of 1 day, 2-3, 4-7, 8-14, 15-30 and 31 days or more.
constexpr int KmBracketCount = 6;
int KmBracketOfDays(int days);
QString KmBracketColumn(int bracket); // "KM0" .. "KM5"

// --- The total ---------------------------------------------------------------

// The amounts of the form, each read from its edit with TMoney::OfText.
struct TPriceInputs
{
    TMoney DailyRent;      // P, GKIRA: the car's daily price
    TMoney DailyExtras;    // X, GEK: the daily price of the extras
    TMoney AdditionalCost; // E, EKMASRAF: one-off
    TMoney Insurance;      // S, SIGORTA: one-off
    TMoney ExcessKm;       // K, KMT: the charge for kilometres beyond the allowance
    TMoney Discount;       // I, INDIRIM: one-off, subtracted
};

struct TRentalPrice
{
    int Days = 1;
    TMoney Daily;  // P + X
    TMoney OneOff; // M = S + E + K - I
    TMoney Total;  // T = d × P + d × X + E + K + S - I
};

TRentalPrice ComputePrice(const TPriceInputs &inputs, int days);
// The formula under the dates (label edtTutar):
//   M = 0:  "1,100 * 3 = 3,300.00"
//   else:   "( 1,100 * 3) + 150 = 3,450.00"
// The daily sum and M in whole units, the total with two decimals; a total
// of 0 shows nothing after the last " = ".
QString PriceFormulaText(const TRentalPrice &price);
// "3 Day" (lbGun): the days and the language's word for a day (message 155).
QString DaysText(int days, const QString &dayWord);
// "900 km" (lbKM): the allowance of the whole rental.
QString AllowanceText(int days, int kmPerDay);

// --- Status indicators -------------------------------------------------------

// The looks of the two step buttons beside the days (pictures of the data
// module).
enum class TStepLook { Arti, Eksi, Teslim, Iade };

// The time to the next step (lbTarihSaat) and the two step buttons
// (btnArtiEksi, btnTIdurum).
struct TStatusIndicators
{
    QString TimeText;
    bool ArtiEksiVisible = false;
    TStepLook ArtiEksiLook = TStepLook::Arti;
    bool TIdurumVisible = false;
    TStepLook TIdurumLook = TStepLook::Teslim;
};

// Pre-reservation and reservation count down to the start (hand the car
// over), a car out to the planned return (take it back); the +/- button
// appears once that moment has passed. A returned or cancelled rental shows
// neither button and no time. nullopt without a status: the form leaves the
// indicators as they are.
std::optional<TStatusIndicators> StatusIndicators(int status, const QDateTime &start,
                                                  const QDateTime &plannedReturn,
                                                  const QDateTime &now, const QString &dayWord);

// --- Dates -------------------------------------------------------------------

// The moments of a rental are wall-clock times, as the database's TIMESTAMP
// columns hold them (no zone). They are QDateTimes in UTC spec made from a
// date and a time, so that an hour skipped or repeated by a clock change
// neither invalidates nor shifts them (a local QDateTime in the skipped hour
// is invalid), and binding one stores its date and time as they stand.
QDateTime WallClock(const QDate &date, const QTime &time);
// The date and time a moment shows (the platform's clock, a date edit's
// value), as a wall-clock time.
QDateTime WallClock(const QDateTime &moment);

// The three moments of the form (wall-clock times): start (edtTarih1/edtSaat1), planned return
// (edtTarih2/edtSaat2) and final return (edtTTarih/edtTSaat).
struct TRentalDates
{
    QDateTime Start;
    QDateTime PlannedReturn;
    QDateTime FinalReturn;

    bool operator==(const TRentalDates &) const = default;
};

struct TDateChange
{
    TRentalDates Dates;
    // The tier of the planned length as the user set it, before the planned
    // return was moved up to the start: a start moved 10 days past the
    // planned return gives "7". A new rental takes its car's price of this
    // tier.
    TPriceTier Tier = TPriceTier::Daily;
    bool PlannedReturnMoved = false;
};

// A change of the dates (edtTarihChange): the tier of the planned length;
// a planned return dated before the start moves to the start's date (its
// time stays); then, unless the rental is returned, the final return takes
// the planned return's date (its time stays). Clamping first means the
// final return never lies before the start, so the days charged never count
// the gap.
TDateChange ApplyDateChange(const TRentalDates &dates, int status);

// The date checks of a save, by dates only (times do not count), each
// refused with message 21 ("Given Date is Wrong") and its own field's glow:
// a planned return before the start, and, while the final-return row is
// shown (a returned rental), a final return before the start. The second
// keeps a returned rental from being charged for the days between.
bool PlannedReturnBeforeStart(const TRentalDates &dates);
bool FinalReturnBeforeStart(const TRentalDates &dates);

// The dates after a status step, before ApplyDateChange runs on them: the
// hand-over moves the start to now, the return moves the final return to
// now (its wall-clock time to the minute: the time edits and the stored
// values carry minutes).
// Any other step leaves the dates as they are.
TRentalDates ApplyStatusStep(const TRentalDates &dates, TStatusStep step, const QDateTime &now);

// --- Kilometres beyond the allowance -----------------------------------------

// The text a kilometre edit holds as a whole number: "," removed and blanks
// ignored; 0 when it is empty or no whole number.
qint64 KmOfText(const QString &text);

// The toast that asks for the hand-over kilometres; Turkish in every
// language.
QString HandOverKmMissingToast();

struct TExcessKm
{
    enum class TOutcome {
        Nothing,          // no return kilometres: the charge stays as it is
        AskHandOverKm,    // no hand-over kilometres: toast, the charge stays
        WithinAllowance,  // the charge is emptied
        Charged,          // the charge and its toast
    };
    TOutcome Outcome = TOutcome::Nothing;
    qint64 Driven = 0;  // D
    qint64 Allowed = 0; // L = d × A
    TMoney Charge;      // (D - L) × F
    // The charge edit's new text (its plain number; empty within the
    // allowance) and the toast: "(1300 - 900 = 400) * 2= 800".
    QString ChargeText;
    QString Toast;
};

// Leaving the return kilometres (edtKMExit) with a car chosen: the distance
// driven from the hand-over to the return kilometres (the return value
// itself when it is below the hand-over value), against days × allowance
// per day, each kilometre beyond charged at pricePerKm.
TExcessKm ComputeExcessKm(qint64 returnKm, qint64 handOverKm, int days, int kmPerDay,
                          TMoney pricePerKm);

// --- The daily extras --------------------------------------------------------

// The four extra boxes, each with its rental column (EK1..EK4) and the
// settings column of its daily price (S1..S4).
enum class TRentalExtra { Navigation, BabySeat, AdditionalDriver, AdditionalCost };
constexpr std::array<TRentalExtra, 4> RentalExtras{TRentalExtra::Navigation, TRentalExtra::BabySeat,
                                                   TRentalExtra::AdditionalDriver,
                                                   TRentalExtra::AdditionalCost};
QString ExtraRentalColumn(TRentalExtra extra);   // EK1 navigation, EK2 baby seat, EK3 driver, EK4 cost
QString ExtraSettingsColumn(TRentalExtra extra); // S1 navigation, S2 driver, S3 baby seat, S4 cost

// The daily extras after a box was turned on (+ price) or off (- price).
// A negative daily extras value counts as 0, and the result never goes
// below 0 (the price in the settings may have risen since the box was
// turned on). nullopt when the extra has no price in the settings: the box
// stays unchecked, the daily extras stay, and the title asks for a price
// (message 32).
std::optional<TMoney> DailyExtrasAfterToggle(TMoney dailyExtras, TMoney price, bool turnedOn);
