#pragma once
#include "FilterPanels.h"
#include "FrameKind.h"
#include "ListArgs.h"
#include "MainList.h"

#include <QString>

// What the search button (and every refresh of the filter bar) runs, by the
// list of the tab whose list is shown (its row in the tab table), and what
// a click on a row of that list opens.
enum class TSearchOp {
    None,
    KayitListe,     // record frame: search list
    Liste,          // record frame: list of the filter
    KasaRaporu,     // report frame: cash report of the day
    KiraGelirleri,  // report frame: income by car
    Calendar,       // calendar grid rebuilt, report frame: rental details
    AylikCari,      // report frame: monthly summary
};

struct TSearchCall
{
    TSearchOp Op = TSearchOp::None;
    TFrameKind Frame = TFrameKind::None;
    TListArgs Args;       // Liste / KayitListe (Search), KiralamaDetay (First, Last, Status = car)
    int KasaUser = 0;     // KasaRaporu: the user id, 0 for all
    QDate First, Last;    // Calendar, AylikCari
    // AylikCari: the search writes the whole months back into the filter.
    bool SetMonths = false;
    // KasaRaporu: the report frame's second title is cleared.
    bool ClearETitle = false;

    bool operator==(const TSearchCall &) const = default;
};

// The search: text is the search edit's text. The monthly summary runs
// over the whole months of its range.
TSearchCall SearchCall(int tab, const QString &text, const TFilterDates &filters);
// What a report tab lists when it is chosen: its list as the search with an
// empty text, the monthly summary over its dates as they stand, the cash
// report with its second title cleared. Nothing for other tabs (their
// frames list themselves when shown).
TSearchCall ChoiceCall(int tab, const TFilterDates &filters);

// What a click on a row of the main list opens, by the current tab.
enum class TClickOp {
    None,
    Liste,           // record frame: a month of the list
    ArabaListe,      // rental frame: the cars and their state
    DetayGetir,      // record frame: the row's record
    NewForCar,       // rental frame: a new rental for the row's car
    KiraGelirliste,  // report frame: the income of one car
    AylikCariRapor,  // report frame: one month
};

struct TClickCall
{
    TClickOp Op = TClickOp::None;
    TFrameKind Frame = TFrameKind::None;
    QString Id;          // DetayGetir, KiraGelirliste
    QString Second;      // DetayGetir of current accounts and the cash box
    int CarId = 0;       // NewForCar
    TListArgs Args;      // Liste
    QDate First, Last;   // AylikCariRapor

    bool operator==(const TClickCall &) const = default;
};

// By the tab's row click.
TClickCall ClickCall(int tab, const TListRow &row);

// A row of the cash report, once its frame is shown: the record the row
// stands for (Tag) in the frame of tab Tag1. Tag1 is the row's origin, not
// a customer or account id, so no second id goes along.
TClickCall CashRowClickCall(const TListRow &row);

// A row of the cash report opens its record in the frame of the tab its
// Tag1 names; only record tabs qualify (header and totals rows carry 0).
bool CashRowSwitchesFrame(const TListRow &row);
