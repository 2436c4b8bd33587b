/*
 * Feeds the rentals tab by handing each list request to a TRentalLists built for that one call.
 * Show clears the form first and then refills the main list through Liste, with the range taken
 * from the window's filters.
 */
#include "RentalListFrame.h"

#include "DBModul.h"
#include "RentalLists.h"
#include "TabTable.h"

namespace {

QDate DateOf(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
}

TRentalLists Lists(TWindowServices &window)
{
    TDMod &dmod = window.DMod();
    return TRentalLists(dmod.Db, dmod.Lang, dmod.Platform());
}

} // namespace

TRentalListFrame::TRentalListFrame(TWindowServices &window, QWidget *parent)
    : TStandInRecordFrame(TFrameKind::Kiralama, window, parent)
{
}

void TRentalListFrame::Show()
{
    FormClear();
    // With a sub-form open the main list is left as it stands.
    if (!Window().SubFormOpen())
        Liste(TabListArgs(TabRow(TabOfFrame(Kind())), Window().Filters()), Window().ListItems());
}

void TRentalListFrame::Liste(const TListArgs &args, TMainListModel &list)
{
    Lists(Window()).Liste(args.Kind, DateOf(args.First), DateOf(args.Last), list);
}

void TRentalListFrame::KayitListe(const QString &search, TMainListModel &list)
{
    Lists(Window()).KayitListe(search, list);
}

void TRentalListFrame::ArabaListe(TMainListModel &list)
{
    Lists(Window()).ArabaListe(list);
}
