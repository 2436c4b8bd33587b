#pragma once
#include "FilterPanels.h"
#include "FrameKind.h"
#include "ListArgs.h"

#include <QList>
#include <QString>
#include <QVector>

#include <utility>

struct TLanguageLists;

// What a tab is, in one table: a row per tab code. The main window (which
// frame to show, its title, whether edit mode can lock the list), its filter
// bar (which panel), its search and row click (what to list, what a row
// opens), edit mode (the add button, the payment button) and the tests read
// the rows; nothing else decides by a tab's number. A new screen is a row
// here and its frame, registered with the frame factory under the row's
// frame kind.
//
// Tab codes: 1 rentals, 2 cars, 3 customers, 4 current accounts,
// 5 insurance policies, 6 fines, 7 cash box, 8 transfers (the record tabs);
// 11 cash report of a day, 12 rental income by car, 13 rental calendar,
// 14 monthly account income (the report tabs). 30 and 31 (settings) and 101
// (close) are menu actions, never a tab. Tab codes differ from record type
// codes in 1 and 2.

// The rentals: the tab the working screens start on after the login, and
// the one the settings' back button returns to.
inline constexpr int RentalsTab = 1;

enum class TTabKind {
    None,   // no tab: a code without a row (0 before the login)
    Record, // a record frame: edit mode, the add button, the backdrop and the record deletion act on it
    Report, // the report frame: no editing state
};

// The screen title of a tab: entry Number of MsgList or of TransList.
struct TTabTitle
{
    enum TSource { None, Message, Caption };
    TSource Source = None;
    int Number = 0;

    static constexpr TTabTitle Msg(int n) { return {Message, n}; }
    static constexpr TTabTitle Cap(int n) { return {Caption, n}; }
};

// What the search button and every refresh of the filter bar run.
enum class TListOp {
    None,
    SearchOrRange,   // record frame: a search text that is not blank lists its matches (KayitListe), else the range (Liste)
    Range,           // record frame: Liste over the range
    CashReport,      // report frame: KasaRaporu for the account chosen in cbKasa
    IncomeByCar,     // report frame: KiraGelirleri (it reads its own range)
    Calendar,        // the calendar grid and the report frame's rental details over the range
    MonthlyAccounts, // report frame: AylikCari over the whole months of the range
};

// The filter dates a tab lists over (TFilterDates).
enum class TDateRange {
    None,     // customers: no dates
    Rentals,  // KTarih1 .. KTarih2 (rentals, transfers)
    Cars,     // ATarih1 ASaat1 .. ATarih2 ASaat2, passed as date-time texts
    Accounts, // CTarih1 .. CTarih2
    Books,    // Tarih1 .. Tarih2 (policies, fines, cash box)
    CashDay,  // Tarih and the account of cbKasa
    Income,   // GTarih1 .. GTarih2
    Calendar, // MTarih1 .. MTarih2
    Monthly,  // AyTarih1 .. AyTarih2
};

struct TTabList
{
    TListOp Op = TListOp::None;
    TDateRange Range = TDateRange::None;
    // Liste receives the upper-case search text; the rentals and transfers
    // take a list kind instead.
    bool TakesText = false;
    // The Status argument: "0" for the cars' availability list (which does
    // not use it) and for the calendar's rental details (all cars).
    const char *Status = nullptr;
};

// What a click on a row of the tab's list opens.
enum class TRowClick {
    None,          // nothing (the calendar)
    Record,        // the row's record (Tag)
    RecordOfOwner, // the row's record (Tag) with its customer or cash account (Tag1)
    RecordOrMonth, // a month row (item 2: Tag month, Tag1 year) lists its month, any other its record
    RentalRows,    // as RecordOrMonth; the car-status row lists the cars and their state, a car row (Tag 0, Tag1 the car) begins a rental for that car
    CarIncome,     // the income of the row's car (Tag)
    MonthReport,   // the summary of the row's month (Tag month, Tag1 year)
    OtherTabs,     // the cash report: a row opens its record (Tag) in the frame of the tab its Tag1 names
};

struct TTabRow
{
    int Code = 0;
    TTabKind Kind = TTabKind::None;
    TFrameKind Frame = TFrameKind::None;
    TTabTitle Title;
    TFilterPanel Panel = TFilterPanel::None;
    TTabList List;
    // The floating add button is shown while the tab is chosen.
    bool AddButton = false;
    // The frame has a payment button (btnOdeme) that edit mode disables.
    bool Payments = false;
    TRowClick Click = TRowClick::None;
    // Choosing the tab again, while no sub-form is open, lists its range
    // again (rentals).
    bool ReloadWhenChosenAgain = false;
    // Each choice of the tab sets the range's start time to now and runs
    // the frame's show even when the frame is on top already (cars).
    bool StartsNow = false;
    // The calendar grid takes the list's place.
    bool Grid = false;

    // Edit mode locks the list on every tab but a report tab, which has no
    // editing state (also before the login, when no tab is chosen).
    bool EditLocksList() const { return Kind != TTabKind::Report; }
};

// Every row, in tab code order.
const QVector<TTabRow> &TabRows();
// The row of a code; a row of kind None for a code without one.
const TTabRow &TabRow(int code);

bool IsRecordTab(int tab);
bool IsReportTab(int tab);
// The frame a tab shows: the record frame of a record tab, the report frame
// for a report tab, none otherwise.
TFrameKind FrameOfTab(int tab);
// The screen title of a tab; empty for a code without a row.
QString TabTitle(int tab, const TLanguageLists &lists);
// The filter panel of a tab; None for customers and codes without a row.
TFilterPanel FilterPanelOfTab(int tab);

// The record tab whose frame is of that kind; 0 for none (the report
// frame belongs to several tabs, a sub-form only frame to none).
int TabOfFrame(TFrameKind kind);
// The record tab of a record type code (the origin of a generated row):
// they differ in 1 and 2 (record type 1 cars is tab 2, 2 rentals tab 1);
// 0 for a code without a record tab.
int TabOfRecordType(int recordType);

// The record frames: those of the record tabs and the place form, which
// opens as a sub-form only.
QList<TFrameKind> RecordFrameKinds();

// The first and last date of a range (invalid dates for None; the cash
// report's day twice).
std::pair<QDate, QDate> RangeDates(TDateRange range, const TFilterDates &filters);
// What the tab's Liste is asked for over its range, with search as the
// search text when the list takes one.
TListArgs TabListArgs(const TTabRow &row, const TFilterDates &filters, const QString &search = QString());

// What choosing a tab does to the hosted frames.
struct TTabSwitchPlan
{
    TFrameKind Hide = TFrameKind::None;  // the old tab's record frame
    TFrameKind Show = TFrameKind::None;  // the new tab's frame
    bool ReloadList = false;             // the tab chosen again lists its range again

    bool operator==(const TTabSwitchPlan &) const = default;
};

// oldTab is the current tab; subFormOpen tells whether a sub-form lies over
// the record frame. The report frame of an old report tab stays where it
// is: the next frame is raised over it.
TTabSwitchPlan PlanTabSwitch(int oldTab, int newTab, bool subFormOpen);
