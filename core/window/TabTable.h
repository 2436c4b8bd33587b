#pragma once
#include "FrameHost.h"

#include <QString>

struct TLanguageLists;

// The tab codes: 1 rentals, 2 cars, 3 customers, 4 current accounts,
// 5 insurance policies, 6 fines, 7 cash box, 8 transfers (the record tabs);
// 11 cash report of a day, 12 rental income by car, 13 rental calendar,
// 14 monthly account income (the report tabs). 30 and 31 (settings) and
// 101 (close) are menu actions, never a tab.
bool IsRecordTab(int tab);
bool IsReportTab(int tab);

// The frame a tab shows: the record frame of tabs 1 to 8, the report frame
// for 11 to 14, none otherwise.
TFrameKind FrameOfTab(int tab);

// The screen title of a tab; empty for other codes.
QString TabTitle(int tab, const TLanguageLists &lists);

// What choosing a tab does to the hosted frames.
struct TTabSwitchPlan
{
    TFrameKind Hide = TFrameKind::None;  // the old tab's record frame
    TFrameKind Show = TFrameKind::None;  // the new tab's frame
    bool ReloadRentals = false;          // tab 1 chosen again

    bool operator==(const TTabSwitchPlan &) const = default;
};

// oldTab is the current tab, windowTag the main window's sub-form flag.
// The report frame of an old report tab stays where it is: the next frame
// is raised over it.
TTabSwitchPlan PlanTabSwitch(int oldTab, int newTab, int windowTag);
