/*
 * Describes the main window's tabs as rows of one constant table and derives the answers about a
 * tab from its row: frame, title, filter panel, list arguments. TabRow is the common way in by tab
 * code. TabListArgs combines a row with the filter values and the search text, and PlanTabSwitch
 * compares two tabs and returns what to hide, show or reload. Nothing here keeps state between
 * calls, so a new tab begins with a new row.
 */
#include "TabTable.h"

#include "LanguageLists.h"
#include "MessageNumbers.h"
#include "SqlText.h"

#include <algorithm>

const QVector<TTabRow> &TabRows()
{
    using K = TFrameKind;
    using P = TFilterPanel;
    // Built on the first call and shared afterwards, so references to rows stay valid. Designated
    // initialisers must follow the order in which TTabRow declares its fields, and a field left
    // out keeps its default. The row order shows in RecordFrameKinds, which lists the frames in
    // it.
    static const QVector<TTabRow> rows = {
        {.Code = RentalsTab, .Kind = TTabKind::Record, .Frame = K::Kiralama,
         .Title = TTabTitle::Msg(Msg::RentalCar), .Panel = P::pLeftKiralama,
         .List = {.Op = TListOp::SearchOrRange, .Range = TDateRange::Rentals},
         .AddButton = true, .Payments = true, .Click = TRowClick::RentalRows, .ReloadWhenChosenAgain = true},
        {.Code = 2, .Kind = TTabKind::Record, .Frame = K::Araba,
         .Title = TTabTitle::Msg(5) /* "Cars" */, .Panel = P::pLeftAraba,
         .List = {.Op = TListOp::SearchOrRange, .Range = TDateRange::Cars, .TakesText = true, .Status = "0"},
         .AddButton = true, .Click = TRowClick::Record, .StartsNow = true},
        {.Code = 3, .Kind = TTabKind::Record, .Frame = K::Musteri,
         .Title = TTabTitle::Msg(6) /* "Client Information" */, .Panel = P::None,
         .List = {.Op = TListOp::Range, .Range = TDateRange::None, .TakesText = true},
         .AddButton = true, .Click = TRowClick::Record},
        {.Code = 4, .Kind = TTabKind::Record, .Frame = K::Cari,
         .Title = TTabTitle::Msg(7) /* "Money Transactions" */, .Panel = P::pLeftCari,
         .List = {.Op = TListOp::Range, .Range = TDateRange::Accounts, .TakesText = true},
         .AddButton = true, .Click = TRowClick::RecordOfOwner},
        {.Code = 5, .Kind = TTabKind::Record, .Frame = K::Bakim,
         .Title = TTabTitle::Cap(148) /* "Insurance policy" */, .Panel = P::pLeftUst,
         .List = {.Op = TListOp::Range, .Range = TDateRange::Books, .TakesText = true},
         .AddButton = true, .Click = TRowClick::Record},
        {.Code = 6, .Kind = TTabKind::Record, .Frame = K::ArabaCeza,
         .Title = TTabTitle::Msg(9) /* "Car Fines" */, .Panel = P::pLeftUst,
         .List = {.Op = TListOp::Range, .Range = TDateRange::Books, .TakesText = true},
         .AddButton = true, .Click = TRowClick::Record},
        // The cash box lists each account's totals over its range; a search
        // text lists the movements it finds.
        {.Code = 7, .Kind = TTabKind::Record, .Frame = K::Kasa,
         .Title = TTabTitle::Msg(10) /* "Case Processes" */, .Panel = P::pLeftUst,
         .List = {.Op = TListOp::SearchOrRange, .Range = TDateRange::Books, .TakesText = true},
         .AddButton = true, .Click = TRowClick::RecordOfOwner},
        // The transfers list their date range; a search text is not used.
        {.Code = 8, .Kind = TTabKind::Record, .Frame = K::Transfer,
         .Title = TTabTitle::Cap(200) /* "Taxi Transfer" */, .Panel = P::pLeftKiralama,
         .List = {.Op = TListOp::Range, .Range = TDateRange::Rentals},
         .AddButton = true, .Payments = true, .Click = TRowClick::RecordOrMonth},
        {.Code = 11, .Kind = TTabKind::Report, .Frame = K::List,
         .Title = TTabTitle::Msg(153) /* "Cash Register Reports" */, .Panel = P::PLeftKasa,
         .List = {.Op = TListOp::CashReport, .Range = TDateRange::CashDay},
         .Click = TRowClick::OtherTabs},
        {.Code = 12, .Kind = TTabKind::Report, .Frame = K::List,
         .Title = TTabTitle::Msg(154) /* "Rental Income" */, .Panel = P::PLeftGelir,
         .List = {.Op = TListOp::IncomeByCar, .Range = TDateRange::Income},
         .Click = TRowClick::CarIncome},
        {.Code = 13, .Kind = TTabKind::Report, .Frame = K::List,
         .Title = TTabTitle::Msg(161) /* "Car Calendar" */, .Panel = P::PLeftMuait,
         .List = {.Op = TListOp::Calendar, .Range = TDateRange::Calendar, .Status = "0"},
         .Click = TRowClick::None, .Grid = true},
        {.Code = 14, .Kind = TTabKind::Report, .Frame = K::List,
         .Title = TTabTitle::Cap(162) /* "Monthly Current Income" */, .Panel = P::PLeftAylik,
         .List = {.Op = TListOp::MonthlyAccounts, .Range = TDateRange::Monthly},
         .Click = TRowClick::MonthReport},
    };
    return rows;
}

const TTabRow &TabRow(int code)
{
    // Gives an unknown code, such as 9, a default row that outlives the call, so callers can read
    // the returned reference without testing for a missing tab.
    static const TTabRow none;
    const QVector<TTabRow> &rows = TabRows();
    const auto row = std::find_if(rows.cbegin(), rows.cend(), [code](const TTabRow &r) { return r.Code == code; });
    return row == rows.cend() ? none : *row;
}

bool IsRecordTab(int tab)
{
    return TabRow(tab).Kind == TTabKind::Record;
}

bool IsReportTab(int tab)
{
    return TabRow(tab).Kind == TTabKind::Report;
}

TFrameKind FrameOfTab(int tab)
{
    return TabRow(tab).Frame;
}

QString TabTitle(int tab, const TLanguageLists &lists)
{
    const TTabTitle &title = TabRow(tab).Title;
    // The number means nothing without its source, since messages and captions are looked up
    // separately: tab 5 asks for caption 148, tab 6 for message 9. A row without a title gives an
    // empty string.
    switch (title.Source) {
    case TTabTitle::Message: return lists.Message(title.Number);
    case TTabTitle::Caption: return lists.Caption(title.Number);
    case TTabTitle::None: break;
    }
    return {};
}

int TabOfFrame(TFrameKind kind)
{
    // Only record rows are considered, because the four report tabs share the List frame and it
    // could not name one tab. List therefore gives 0, as does Konum, which has no row.
    for (const TTabRow &row : TabRows())
        if (row.Kind == TTabKind::Record && row.Frame == kind)
            return row.Code;
    return 0;
}

int TabOfRecordType(int recordType)
{
    // Cars and rentals are numbered the other way round as record types: type 1 is tab 2 and type
    // 2 is RentalsTab, while 3 to 8 equal their tabs. The check below turns a number without a
    // record tab into 0, for example 11, which is a report.
    const int tab = recordType == 1 ? 2 : recordType == 2 ? RentalsTab : recordType;
    return IsRecordTab(tab) ? tab : 0;
}

TFilterPanel FilterPanelOfTab(int tab)
{
    return TabRow(tab).Panel;
}

QList<TFrameKind> RecordFrameKinds()
{
    QList<TFrameKind> kinds;
    for (const TTabRow &row : TabRows())
        if (row.Kind == TTabKind::Record && !kinds.contains(row.Frame))
            kinds << row.Frame;
    // Added by hand because no tab row names this frame, so the loop cannot find it.
    kinds << TFrameKind::Konum;
    return kinds;
}

std::pair<QDate, QDate> RangeDates(TDateRange range, const TFilterDates &f)
{
    switch (range) {
    case TDateRange::Rentals: return {f.KTarih1, f.KTarih2};
    case TDateRange::Cars: return {f.ATarih1, f.ATarih2};
    case TDateRange::Accounts: return {f.CTarih1, f.CTarih2};
    case TDateRange::Books: return {f.Tarih1, f.Tarih2};
    // A single day is passed as a range with both ends equal.
    case TDateRange::CashDay: return {f.Tarih, f.Tarih};
    case TDateRange::Income: return {f.GTarih1, f.GTarih2};
    case TDateRange::Calendar: return {f.MTarih1, f.MTarih2};
    case TDateRange::Monthly: return {f.AyTarih1, f.AyTarih2};
    case TDateRange::None: break;
    }
    // Two null dates stand for no range; TabListArgs recognises them by the invalid first date.
    return {};
}

namespace {

QString DateTimeArg(const QDate &date, const QTime &time)
{
    return DateText(date) + QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm"));
}

} // namespace

TListArgs TabListArgs(const TTabRow &row, const TFilterDates &f, const QString &search)
{
    TListArgs args;
    if (row.List.TakesText)
        args.Search = search;
    if (row.List.Status)
        args.Status = QString::fromLatin1(row.List.Status);
    // Cars are handled ahead of RangeDates because their range also carries times, which that
    // function does not return. The arguments become texts such as "15.03.2024 14:35".
    if (row.List.Range == TDateRange::Cars) {
        args.First = DateTimeArg(f.ATarih1, f.ASaat1);
        args.Last = DateTimeArg(f.ATarih2, f.ASaat2);
    } else if (const auto [first, last] = RangeDates(row.List.Range, f); first.isValid()) {
        // Reached only with a valid first date, so the customers' tab, whose range is None, leaves
        // First and Last empty.
        args.First = DateText(first);
        args.Last = DateText(last);
    }
    return args;
}

TTabSwitchPlan PlanTabSwitch(int oldTab, int newTab, bool subFormOpen)
{
    TTabSwitchPlan plan;
    if (newTab != oldTab) {
        // Only a record tab's frame is marked for hiding. Going from tab 2 to 11 hides Araba and
        // shows List; going from 11 to 12 hides nothing, as both use List.
        if (IsRecordTab(oldTab))
            plan.Hide = FrameOfTab(oldTab);
        plan.Show = FrameOfTab(newTab);
    } else if (TabRow(newTab).ReloadWhenChosenAgain && !subFormOpen) {
        // Choosing the same tab again reloads only where the row asks for it, which is the
        // rentals' row, and an open sub-form prevents even that.
        plan.ReloadList = true;
    }
    return plan;
}
