#include "Screens.h"

#include "InterposerObject.h"
#include "MainListView.h"
#include "ScreenSession.h"
#include "anaFrm.h"
#include "frmBakim.h"
#include "frmListe.h"

namespace {

constexpr int RentalsTab = 1;
constexpr int PoliciesTab = 5;

// The rentals tab with the company's rentals: choosing it again lists it
// again.
bool Rentals(TScreenSession &s)
{
    s.ChooseInMenu(RentalsTab);
    return s.Window().ListItems().Count() > 0;
}

// The policy form, its car field clicked: the picker lists the cars around
// the policy's date with the fleet's counts.
bool CarPicker(TScreenSession &s)
{
    s.ChooseInMenu(PoliciesTab);
    auto *form = s.FrameAs<TfmBakim>(TFrameKind::Bakim);
    if (!form)
        return false;
    s.Click(form->edtAraba);
    auto *picker = s.FrameAs<TfmListe>(TFrameKind::Picker);
    return picker && !picker->isHidden() && picker->Rows().size() > 2;
}

// A new policy entered with the keyboard from the open picker and saved:
// the form shows it as the server stored it.
bool NewPolicy(TScreenSession &s)
{
    auto *picker = s.FrameAs<TfmListe>(TFrameKind::Picker);
    auto *form = s.FrameAs<TfmBakim>(TFrameKind::Bakim);
    if (!picker || !form || picker->isHidden())
        return false;
    // From the search field down into the rows: the first car is current.
    s.Key(picker->edtArama(), Qt::Key_Down);
    s.Key(picker->List(), Qt::Key_Return);
    form->edtTarih->setFocus();
    form->edtTarih->setDate(s.Now().date().addMonths(11));
    s.Click(form->edtNotlar);
    s.Type(form->edtNotlar, QStringLiteral("Full cover, renewed yearly"));
    s.Key(form->edtNotlar, Qt::Key_Tab);
    s.Key(form->cbDurumu, Qt::Key_Down);
    s.Key(form->cbDurumu, Qt::Key_Down);
    s.Click(form->btnKaydet);
    return s.WaitForUpload() && form->FormID.toInt() > 0;
}

} // namespace

const QVector<TScreen> &Screens()
{
    static const QVector<TScreen> screens = {
        {QStringLiteral("rentals"), Rentals},
        {QStringLiteral("picker"), CarPicker},
        {QStringLiteral("policy"), NewPolicy},
    };
    return screens;
}
