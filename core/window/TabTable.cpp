/*
 * Maps a tab code to its kind, frame and title, and works out which frames a change of tab hides
 * and shows. The functions keep no state; a code outside the tables gives no frame and an empty
 * title.
 */
#include "TabTable.h"

#include "LanguageLists.h"
#include "MessageNumbers.h"

bool IsRecordTab(int tab)
{
    return tab >= 1 && tab <= 8;
}

bool IsReportTab(int tab)
{
    return tab >= 11 && tab <= 14;
}

TFrameKind FrameOfTab(int tab)
{
    switch (tab) {
    case 1: return TFrameKind::Kiralama;
    case 2: return TFrameKind::Araba;
    case 3: return TFrameKind::Musteri;
    case 4: return TFrameKind::Cari;
    case 5: return TFrameKind::Bakim;
    case 6: return TFrameKind::ArabaCeza;
    case 7: return TFrameKind::Kasa;
    case 8: return TFrameKind::Transfer;
    // The report tabs share one frame, so a change between them still plans to show it.
    case 11: case 12: case 13: case 14: return TFrameKind::List;
    default: return TFrameKind::None;
    }
}

QString TabTitle(int tab, const TLanguageLists &lists)
{
    switch (tab) {
    case 1: return lists.Message(Msg::RentalCar);
    case 2: return lists.Message(5);    // "Cars"
    case 3: return lists.Message(6);    // "Client Information"
    case 4: return lists.Message(7);    // "Money Transactions"
    case 5: return lists.Caption(148);  // "Insurance policy"
    case 6: return lists.Message(9);    // "Car Fines"
    case 7: return lists.Message(10);   // "Case Processes"
    case 8: return lists.Caption(200);  // "Taxi Transfer"
    case 11: return lists.Message(153); // "Cash Register Reports"
    case 12: return lists.Message(154); // "Rental Income"
    case 13: return lists.Message(161); // "Car Calendar"
    case 14: return lists.Caption(162); // "Monthly Current Income"
    default: return {};
    }
}

TTabSwitchPlan PlanTabSwitch(int oldTab, int newTab, int windowTag)
{
    TTabSwitchPlan plan;
    // From 2 to 12 the car frame is hidden and the report frame shown; from 12 to 2 nothing is
    // hidden. Choosing the current tab again leaves the plan empty, except for tab 1 without a
    // sub-form.
    if (newTab != oldTab) {
        if (IsRecordTab(oldTab))
            plan.Hide = FrameOfTab(oldTab);
        plan.Show = FrameOfTab(newTab);
    } else if (newTab == 1 && windowTag == 0) {
        plan.ReloadRentals = true;
    }
    return plan;
}
