/*
 * Runs a report query for a period, turns the result into rows in the interface language and hands
 * them to one of two list models. KasaRaporu, KiraGelirleri and AylikCari set the templates of the
 * list passed in, replace its rows and call TemplatesChanged last. KiraGelirliste, AylikCariRapor
 * and KiralamaDetay fill the model behind the frame's own view, reached through Own(). Template
 * flags outlive the report that set them, so each report sets what it depends on and Hide puts the
 * upper part back.
 */
#include "frmList.h"
#include "ui_frmList.h"

#include "DBModul.h"
#include "FilterPanels.h"
#include "MainList.h"
#include "MainListView.h"
#include "MoneyLists.h"
#include "MoneyQueries.h"
#include "Platform.h"
#include "StatementListDelegate.h"

#include <QLabel>

namespace {

// The cash report widens the two right-hand texts of the rows.
constexpr int CashReportAltWidth = 150;

QDate DateOfText(const QString &text)
{
    // Text in another form, empty text included, gives an invalid QDate and no error.
    return QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
}

} // namespace

TfmList::TfmList(TWindowServices &window, QWidget *parent)
    : TReportFrame(TFrameKind::List, parent), ui(std::make_unique<Ui::TfmList>()), m_window(window)
{
    // The public pointers below are aliases of the widgets this call creates, so it has to come
    // first.
    ui->setupUi(this);
    Title = ui->Title;
    ETitle = ui->ETitle;
    Liste = ui->Liste;
    btnGeri = ui->btnGeri;
    btnGeri->hide();
    // The month's movements: credit rows sitItem3, debit rows sitItem4.
    Liste->setItemDelegate(new TStatementListDelegate(sitItem3, sitItem4, Liste));
}

TfmList::~TfmList() = default;

TMainListModel &TfmList::Own() const
{
    return ui->Liste->Items();
}

void TfmList::Show()
{
    Own().SetRows({});
}

void TfmList::Hide()
{
    TMainListModel &list = m_window.ListItems();
    // KiraGelirleri and AylikCari switch this off in the shared templates; left so, the next
    // content of the main list would inherit it.
    list.Templates().UstVisible = true;
    list.TemplatesChanged();
}

void TfmList::SetTitle(const QString &text)
{
    Title->setText(text);
}

void TfmList::ClearETitle()
{
    ETitle->clear();
}

void TfmList::SetETitle(const QString &text)
{
    // A label breaks at "\n" only.
    ETitle->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TfmList::KasaRaporu(int user, TMainListModel &list)
{
    Own().SetRows({});
    TListTemplates &t = list.Templates();
    t.SearchBar = TSearchBarTemplate::itemKasa2;
    t.AltDetayVisible = true;
    t.AltCaptionWidth = CashReportAltWidth;
    t.AltDetayWidth = CashReportAltWidth;
    TDMod &dmod = m_window.DMod();
    list.SetRows(CashReportRows(TReportQueries(dmod.Db).CashReport(m_window.Filters().Tarih, user), dmod.Lang));
    list.TemplatesChanged();
}

void TfmList::KiraGelirleri(TMainListModel &list)
{
    Own().SetRows({});
    const TFilterDates f = m_window.Filters();
    ETitle->setText(ReportPeriod(f.GTarih1, f.GTarih2));
    list.Templates().UstVisible = false;
    // Set here to minus and in AylikCari to plus: both reports use the same templates, so neither
    // can rely on the sign it finds.
    list.Templates().TotalsSign = QLatin1Char('-');
    TDMod &dmod = m_window.DMod();
    list.SetRows(CarIncomeRows(TReportQueries(dmod.Db).CarIncome(f.GTarih1, f.GTarih2), dmod.Lang));
    list.TemplatesChanged();
}

void TfmList::KiraGelirliste(const QString &carId)
{
    const TFilterDates f = m_window.Filters();
    TDMod &dmod = m_window.DMod();
    const int car = carId.toInt();
    const std::optional<TLookupRow> found = dmod.Lookups.Lookup(TLookupKind::Car, LookupByTypedId, car);
    // A car the lookup does not find leaves the period alone as heading; the rows are queried all
    // the same.
    ETitle->setText((found ? found->Text : QString()) + ReportPeriod(f.GTarih1, f.GTarih2));
    Own().Templates().UstVisible = true;
    Own().SetRows(RentalIncomeRows(TReportQueries(dmod.Db).RentalIncome(car, f.GTarih1, f.GTarih2), dmod.Lang));
}

void TfmList::AylikCari(TMainListModel &list, const QDate &first, const QDate &last)
{
    Own().SetRows({});
    ETitle->setText(ReportPeriod(first, last));
    list.Templates().UstVisible = false;
    list.Templates().TotalsSign = QLatin1Char('+');
    TDMod &dmod = m_window.DMod();
    // The query is widened to whole months while the heading keeps the days as given: 10 May to 3
    // June asks for 1 May to 30 June.
    list.SetRows(MonthRows(TReportQueries(dmod.Db).Months(FirstOfMonth(first), LastOfMonth(last)), dmod.Lang,
                           dmod.Platform().UserLocale()));
    list.TemplatesChanged();
}

void TfmList::AylikCariRapor(const QDate &first, const QDate &last)
{
    ETitle->setText(ReportPeriod(first, last));
    TDMod &dmod = m_window.DMod();
    Own().SetRows(
        MonthMovementRows(TCariQueries(dmod.Db).MonthMovements(FirstOfMonth(first), LastOfMonth(last)), dmod.Lang));
}

void TfmList::KiralamaDetay(const QString &first, const QString &last, const QString &car)
{
    const QDate from = DateOfText(first);
    const QDate to = DateOfText(last);
    ETitle->setText(ReportPeriod(from, to));
    TListTemplates &t = Own().Templates();
    t.AltDetayVisible = false;
    t.AltCaptionVisible = true;
    TDMod &dmod = m_window.DMod();
    Own().SetRows(RentalDetailRows(TReportQueries(dmod.Db).RentalDetails(from, to, car), dmod.Lang));
}
