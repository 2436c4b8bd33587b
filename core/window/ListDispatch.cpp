#include "ListDispatch.h"

#include "SqlText.h"
#include "TabTable.h"

namespace {

QString DateTimeArg(const QDate &date, const QTime &time)
{
    return DateText(date) + QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm"));
}

TSearchCall RecordCall(int tab, TSearchOp op, const QString &search,
                       const QDate &first = QDate(), const QDate &last = QDate(), int kind = 0)
{
    TSearchCall call;
    call.Op = op;
    call.Frame = FrameOfTab(tab);
    call.Args.Kind = kind;
    call.Args.Search = search;
    if (first.isValid())
        call.Args.First = DateText(first);
    if (last.isValid())
        call.Args.Last = DateText(last);
    return call;
}

// The first and last day of month "month" of year "year" (the day 15 only
// makes a valid date to start from).
std::pair<QDate, QDate> MonthOf(int month, int year)
{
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

} // namespace

TSearchCall SearchCall(int tab, const QString &text, const TFilterDates &f)
{
    const QString upper = text.toUpper();
    const bool blank = text.trimmed().isEmpty();
    switch (tab) {
    case 1:
        if (!blank)
            return RecordCall(tab, TSearchOp::KayitListe, upper);
        return RecordCall(tab, TSearchOp::Liste, QString(), f.KTarih1, f.KTarih2, 0);
    case 2: {
        if (!blank)
            return RecordCall(tab, TSearchOp::KayitListe, upper);
        TSearchCall call = RecordCall(tab, TSearchOp::Liste, upper);
        call.Args.Status = QStringLiteral("0");
        call.Args.First = DateTimeArg(f.ATarih1, f.ASaat1);
        call.Args.Last = DateTimeArg(f.ATarih2, f.ASaat2);
        return call;
    }
    case 3:
        return RecordCall(tab, TSearchOp::Liste, upper);
    case 4:
        return RecordCall(tab, TSearchOp::Liste, upper, f.CTarih1, f.CTarih2);
    case 5: case 6: case 7:
        return RecordCall(tab, TSearchOp::Liste, upper, f.Tarih1, f.Tarih2);
    case 8:
        // The transfers list their date range; a search text is not used.
        return RecordCall(tab, TSearchOp::Liste, QString(), f.KTarih1, f.KTarih2, 0);
    case 11: {
        TSearchCall call;
        call.Op = TSearchOp::KasaRaporu;
        call.Frame = TFrameKind::List;
        call.KasaIndex = f.KasaIndex;
        return call;
    }
    case 12: {
        TSearchCall call;
        call.Op = TSearchOp::KiraGelirleri;
        call.Frame = TFrameKind::List;
        return call;
    }
    case 13: {
        TSearchCall call;
        call.Op = TSearchOp::Calendar;
        call.Frame = TFrameKind::List;
        call.First = f.MTarih1;
        call.Last = f.MTarih2;
        call.Args.First = DateText(f.MTarih1);
        call.Args.Last = DateText(f.MTarih2);
        call.Args.Status = QStringLiteral("0");
        return call;
    }
    case 14: {
        TSearchCall call;
        call.Op = TSearchOp::AylikCari;
        call.Frame = TFrameKind::List;
        call.First = FirstOfMonth(f.AyTarih1);
        call.Last = LastOfMonth(f.AyTarih2);
        return call;
    }
    default:
        return {};
    }
}

TClickCall ClickCall(int tab, const TListRow &row)
{
    TClickCall call;
    const bool reacts = row.Kind == sitDefault || row.Kind == sitItem2
                        || row.Kind == sitSearchBar || row.Kind == sitItem4;
    if (!reacts || (row.Tag == 0 && row.Tag1 == 0))
        return call;
    call.Frame = FrameOfTab(tab);
    const QString id = QString::number(row.Tag);
    switch (tab) {
    case 1:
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
    case 2: case 3: case 5: case 6:
        call.Op = TClickOp::DetayGetir;
        call.Id = id;
        return call;
    case 4: case 7:
        call.Op = TClickOp::DetayGetir;
        call.Id = id;
        call.Second = QString::number(row.Tag1);
        return call;
    case 8:
        if (row.Kind == sitItem2) {
            MonthList(call, row);
        } else {
            call.Op = TClickOp::DetayGetir;
            call.Id = id;
        }
        return call;
    case 12:
        call.Op = TClickOp::KiraGelirliste;
        call.Id = id;
        return call;
    case 14: {
        const auto [first, last] = MonthOf(row.Tag, row.Tag1);
        call.Op = TClickOp::AylikCariRapor;
        call.First = first;
        call.Last = last;
        return call;
    }
    default:
        return TClickCall{};
    }
}

TClickCall CashRowClickCall(const TListRow &row)
{
    TClickCall call;
    if (!CashRowSwitchesFrame(row) || row.Tag == 0)
        return call;
    call.Op = TClickOp::DetayGetir;
    call.Frame = FrameOfTab(row.Tag1);
    call.Id = QString::number(row.Tag);
    return call;
}

bool CashRowSwitchesFrame(const TListRow &row)
{
    return IsRecordTab(row.Tag1);
}
