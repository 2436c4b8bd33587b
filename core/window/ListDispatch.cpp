/*
 * Decides which list to load or which record to open, without doing either: the functions turn a
 * tab, the filters and a clicked row into a call description for the caller to carry out. The
 * tab's row in the tab table picks the case. SearchCall and ChoiceCall share ListCall, while
 * clicks have their own switch. What a row's Tag and Tag1 mean depends on the tab and the row's
 * kind, so the same pair may be a record, a car or a month.
 */
#include "ListDispatch.h"

#include "SqlText.h"
#include "TabTable.h"

namespace {

// The first and last day of month "month" of year "year" (the day 15 only
// makes a valid date to start from).
std::pair<QDate, QDate> MonthOf(int month, int year)
{
    // Month 2 of 2024 starts from 15 February and gives 1 to 29 February.
    const QDate mid(year, month, 15);
    return {FirstOfMonth(mid), LastOfMonth(mid)};
}

// A month row (Tag month, Tag1 year) lists that month (list kind 1).
void MonthList(TClickCall &call, const TListRow &row)
{
    const auto [first, last] = MonthOf(row.Tag, row.Tag1);
    call.Op = TClickOp::Liste;
    call.Args.Kind = 1;
    call.Args.First = DateText(first);
    call.Args.Last = DateText(last);
}

// The list of a tab's row; search is the search text (blank lists the range).
TSearchCall ListCall(const TTabRow &row, const QString &text, const TFilterDates &f)
{
    TSearchCall call;
    call.Frame = row.Frame;
    const QString upper = text.toUpper();
    switch (row.List.Op) {
    case TListOp::SearchOrRange:
        // Only the test is trimmed; the search text itself keeps its outer spaces. A blank text
        // falls through to the range below.
        if (!text.trimmed().isEmpty()) {
            call.Op = TSearchOp::KayitListe;
            call.Args.Search = upper;
            return call;
        }
        [[fallthrough]];
    case TListOp::Range:
        call.Op = TSearchOp::Liste;
        call.Args = TabListArgs(row, f, upper);
        return call;
    case TListOp::CashReport:
        call.Op = TSearchOp::KasaRaporu;
        call.KasaUser = f.KasaUser;
        return call;
    case TListOp::IncomeByCar:
        call.Op = TSearchOp::KiraGelirleri;
        return call;
    case TListOp::Calendar:
        call.Op = TSearchOp::Calendar;
        // Dates go out twice: as First and Last, and within the arguments, which here are built
        // without the search text.
        std::tie(call.First, call.Last) = RangeDates(row.List.Range, f);
        call.Args = TabListArgs(row, f);
        return call;
    case TListOp::MonthlyAccounts:
        call.Op = TSearchOp::AylikCari;
        std::tie(call.First, call.Last) = RangeDates(row.List.Range, f);
        return call;
    case TListOp::None:
        break;
    }
    // A fresh call, so the Frame set above is not handed on with an empty operation.
    return {};
}

} // namespace

TSearchCall SearchCall(int tab, const QString &text, const TFilterDates &f)
{
    TSearchCall call = ListCall(TabRow(tab), text, f);
    // The monthly report covers whole months: 10 March to 5 May becomes 1 March to 31 May.
    // SetMonths marks that the range was changed, so the date edits can follow.
    if (call.Op == TSearchOp::AylikCari) {
        call.First = FirstOfMonth(call.First);
        call.Last = LastOfMonth(call.Last);
        call.SetMonths = true;
    }
    return call;
}

TSearchCall ChoiceCall(int tab, const TFilterDates &f)
{
    const TTabRow &row = TabRow(tab);
    // Tabs of other kinds get an empty call, so a choice there loads nothing.
    if (row.Kind != TTabKind::Report)
        return {};
    // An empty text means the filters alone decide; the snapping to whole months belongs to
    // SearchCall and is not applied here.
    TSearchCall call = ListCall(row, QString(), f);
    call.ClearETitle = call.Op == TSearchOp::KasaRaporu;
    return call;
}

TClickCall ClickCall(int tab, const TListRow &row)
{
    TClickCall call;
    const bool reacts = row.Kind == sitDefault || row.Kind == sitItem2
                        || row.Kind == sitSearchBar || row.Kind == sitItem4;
    // A row with both tags 0 names no record, car or month. One tag is enough to go on, as a
    // rental row for a free car has only Tag1.
    if (!reacts || (row.Tag == 0 && row.Tag1 == 0))
        return call;
    const TTabRow &tabRow = TabRow(tab);
    call.Frame = tabRow.Frame;
    const QString id = QString::number(row.Tag);
    switch (tabRow.Click) {
    case TRowClick::RentalRows:
        // The order of the tests matters: a month row also has a Tag other than 0 and would
        // otherwise be opened as a record. Of the plain rows, Tag 40 opens record "40", while Tag
        // 0 with Tag1 12 starts a new record for car 12.
        if (row.Kind == sitItem2) {
            MonthList(call, row);
        } else if (row.Kind == sitSearchBar) {
            call.Op = TClickOp::ArabaListe;
        } else if (row.Tag != 0) {
            call.Op = TClickOp::DetayGetir;
            call.Id = id;
        } else {
            call.Op = TClickOp::NewForCar;
            call.CarId = row.Tag1;
        }
        return call;
    case TRowClick::Record:
        call.Op = TClickOp::DetayGetir;
        call.Id = id;
        return call;
    case TRowClick::RecordOfOwner:
        call.Op = TClickOp::DetayGetir;
        call.Id = id;
        // Here the record is named by two ids, its own in Tag and a second one in Tag1.
        call.Second = QString::number(row.Tag1);
        return call;
    case TRowClick::RecordOrMonth:
        if (row.Kind == sitItem2) {
            MonthList(call, row);
        } else {
            call.Op = TClickOp::DetayGetir;
            call.Id = id;
        }
        return call;
    case TRowClick::CarIncome:
        call.Op = TClickOp::KiraGelirliste;
        call.Id = id;
        return call;
    case TRowClick::MonthReport: {
        // Tag is the month and Tag1 the year, as in MonthList, but the dates go out as dates, not
        // as text.
        const auto [first, last] = MonthOf(row.Tag, row.Tag1);
        call.Op = TClickOp::AylikCariRapor;
        call.First = first;
        call.Last = last;
        return call;
    }
    case TRowClick::OtherTabs:
    case TRowClick::None:
        break;
    }
    // A fresh call again, dropping the Frame already filled in.
    return TClickCall{};
}

TClickCall CashRowClickCall(const TListRow &row)
{
    TClickCall call;
    // In a cash row Tag1 is a tab code and Tag the record's id; both must be usable before
    // anything opens.
    if (!CashRowSwitchesFrame(row) || row.Tag == 0)
        return call;
    call.Op = TClickOp::DetayGetir;
    // The frame comes from the row and not from the current tab, so a click can lead to another
    // tab's record.
    call.Frame = FrameOfTab(row.Tag1);
    call.Id = QString::number(row.Tag);
    return call;
}

bool CashRowSwitchesFrame(const TListRow &row)
{
    return IsRecordTab(row.Tag1);
}
