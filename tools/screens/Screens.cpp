#include "Screens.h"

#include "InterposerObject.h"
#include "MainListView.h"
#include "ScreenSession.h"
#include "anaFrm.h"
#include "frmArabaCeza.h"
#include "frmAdd.h"
#include "frmAyarlar.h"
#include "frmBakim.h"
#include "frmCari.h"
#include "frmKiralama.h"
#include "frmListe.h"
#include "frmTransfer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

constexpr int RentalsTab = 1;
constexpr int PoliciesTab = 5;
constexpr int AccountsTab = 4;
constexpr int CashReportTab = 11;
constexpr int FinesTab = 6;
constexpr int TransfersTab = 8;
constexpr int CalendarTab = 13;
constexpr int SettingsEntry = 31;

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

// A click on the row of the open picker whose choice holds text; true when
// the choice closed the picker.
bool Pick(TScreenSession &s, const QString &text)
{
    auto *picker = s.FrameAs<TfmListe>(TFrameKind::Picker);
    if (!picker || picker->isHidden())
        return false;
    const QVector<TPickerRow> &rows = picker->Rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).Choice.contains(text, Qt::CaseInsensitive))
            continue;
        TMainListView *list = picker->List();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(i, 0)).center());
        s.Settle();
        return picker->isHidden();
    }
    return false;
}

// A traffic fine of yesterday afternoon for the car that was out: picking
// the car finds the customer who had it at that moment and locks the
// customer field; saved with its amount and note.
bool Fine(TScreenSession &s)
{
    s.ChooseInMenu(FinesTab);
    auto *form = s.FrameAs<TfmArabaCeza>(TFrameKind::ArabaCeza);
    if (!form)
        return false;
    form->edtTarih->setFocus();
    form->edtTarih->setDate(s.Now().date().addDays(-1));
    form->edtSaat->setTime(QTime(14, 30));
    s.Click(form->edtAraba);
    if (!Pick(s, QStringLiteral("Corolla")) || form->edtMusteri->isEnabled())
        return false;
    s.Click(form->edtTutar);
    s.Type(form->edtTutar, QStringLiteral("850"));
    s.Click(form->edtNotlar);
    s.Type(form->edtNotlar, QStringLiteral("Speed camera, E-5 highway"));
    s.Click(form->btnKaydet);
    return s.WaitForUpload() && form->FormID.toInt() > 0 && !form->edtMusteri->isEnabled();
}

// A transfer job with two legs saved as a reservation and taken through
// its states: each finished leg stamps its actual time, and the month rows
// above the list sum what was collected and what remains.
bool Transfer(TScreenSession &s)
{
    s.ChooseInMenu(TransfersTab);
    auto *form = s.FrameAs<TfmTransfer>(TFrameKind::Transfer);
    if (!form)
        return false;
    const std::pair<TSkinFMXEdit *, const char *> picks[] = {
        {form->edtMusteri, "OMAR"}, {form->edtAraba, "Clio"}, {form->edtSofer, "JONAS"}};
    for (const auto &[field, choice] : picks) {
        s.Click(field);
        if (!Pick(s, QString::fromLatin1(choice)))
            return false;
    }
    const std::pair<TSkinFMXEdit *, const char *> typed[] = {
        {form->edtPara1, "500"}, {form->edtPara2, "400"}, {form->edtkisi, "3"},
        {form->edtkonum, "Hilton Izmir, Alsancak"}};
    for (const auto &[field, text] : typed) {
        s.Click(field);
        s.Type(field, QString::fromLatin1(text));
    }
    s.Click(form->edtNotlar);
    s.Type(form->edtNotlar, QStringLiteral("Flight TK 2324, 2 suitcases"));
    // From no status to the reservation, then the two legs done.
    s.Key(form->cbDurumu, Qt::Key_Down);
    s.Key(form->cbDurumu, Qt::Key_Down);
    s.Click(form->btnKaydet);
    if (!s.WaitForUpload() || form->FormID.toInt() <= 0)
        return false;
    for (int status : {2, 3}) {
        s.Key(form->cbDurumu, Qt::Key_Down);
        s.Click(form->btnEdit);
        if (!s.WaitForUpload() || form->cbDurumu->currentIndex() != status)
            return false;
    }
    return true;
}

// The settings over the rentals tab: the kilometre allowances, the price
// per kilometre over them and the extras' daily prices typed field by field
// (each is stored, and sent to the company's other devices, as it is left).
bool Settings(TScreenSession &s)
{
    s.ChooseInMenu(RentalsTab);
    s.ChooseInMenu(SettingsEntry);
    auto *settings = s.FrameAs<TfmAyarlar>(TFrameKind::Ayarlar);
    if (!settings || settings->isHidden())
        return false;
    const std::pair<const char *, const char *> fields[] = {
        {"edtKM0", "150"},  {"edtKM1", "200"},        {"edtKM2", "250"},      {"edtKM3", "300"},
        {"edtKM4", "350"},  {"edtKM5", "400"},        {"edtKMT", "2.50"},     {"edtNavigasyon", "150"},
        {"edtEkSurucu", "75"}, {"edtBebek", "50"},    {"edtOzel", "25"},
    };
    for (const auto &[name, value] : fields) {
        auto *field = settings->findChild<QLineEdit *>(QLatin1String(name));
        if (!field)
            return false;
        s.Click(field);
        s.Key(field, Qt::Key_End);
        while (!field->text().isEmpty() && field->cursorPosition() > 0)
            s.Key(field, Qt::Key_Backspace);
        s.Type(field, QString::fromLatin1(value));
        s.Key(field, Qt::Key_Tab);
    }
    s.Settle();
    return !settings->isHidden();
}

// The users' rights page of the same settings: the company's users as the
// server lists them, the clerk made passive by the owner.
bool UserRights(TScreenSession &s)
{
    auto *settings = s.FrameAs<TfmAyarlar>(TFrameKind::Ayarlar);
    if (!settings || settings->isHidden())
        return false;
    QAbstractButton *entry = nullptr;
    for (QAbstractButton *button : settings->findChildren<QAbstractButton *>())
        if (button->property("Tag").toInt() == TfmAyarlar::PageUsers)
            entry = button;
    if (!entry)
        return false;
    s.Click(entry);
    auto *users = settings->findChild<QListWidget *>(QStringLiteral("lbYetki"));
    if (!users || !s.WaitUntil([&] { return users->count() > 1; }))
        return false;
    QListWidgetItem *clerk = users->item(users->count() - 1);
    QTest::mouseClick(users->viewport(), Qt::LeftButton, {}, users->visualItemRect(clerk).center());
    s.Settle();
    auto *active = settings->findChild<QCheckBox *>(QStringLiteral("edtDurum"));
    if (!active || !active->isChecked())
        return false;
    s.Click(active);
    return s.WaitUntil([&] {
        return users->count() > 1 && users->item(users->count() - 1)->text().contains(QStringLiteral("Passive"));
    });
}

// The settings closed with their back button (a page first goes back to
// the list): they lock the menu while they are shown.
void LeaveSettings(TScreenSession &s)
{
    auto *settings = s.FrameAs<TfmAyarlar>(TFrameKind::Ayarlar);
    auto *back = settings ? settings->findChild<QAbstractButton *>(QStringLiteral("btnGeri")) : nullptr;
    for (int i = 0; back && i < 2 && !settings->isHidden(); ++i)
        s.Click(back);
}

// The day's cash report of all users: today's movements of the office cash,
// its totals under them.
bool CashReport(TScreenSession &s)
{
    LeaveSettings(s);
    s.ChooseInMenu(CashReportTab);
    return s.Window().ListItems().Count() > 2;
}

// The current accounts, a customer's row clicked in the list: her rental's
// debit and its payment in the statement, the balance settled.
bool Statement(TScreenSession &s)
{
    LeaveSettings(s);
    s.ChooseInMenu(AccountsTab);
    auto *list = s.Window().findChild<TMainListView *>(QStringLiteral("Liste"));
    auto *form = s.FrameAs<TfmCari>(TFrameKind::Cari);
    if (!list || !form)
        return false;
    const TMainListModel &rows = s.Window().ListItems();
    int maria = -1;
    for (int i = 0; i < rows.Count(); ++i)
        if (rows.Row(i).Caption == QStringLiteral("MARIA LOPES"))
            maria = i;
    if (maria < 0)
        return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(maria, 0)).center());
    return s.WaitUntil([&] { return form->CList->Items().Count() > 1; });
}

// The rental calendar of the default range: a row per car, the busy days
// with their rental's status; the row of the car that is out is clicked,
// which names the car and the range over the report column.
bool Calendar(TScreenSession &s)
{
    s.ChooseInMenu(CalendarTab);
    auto *grid = s.Window().findChild<QTableWidget *>(QStringLiteral("sgMusait"));
    if (!grid || grid->isHidden() || grid->rowCount() == 0)
        return false;
    const QList<QTableWidgetItem *> found = grid->findItems(QStringLiteral("06 QV 303"), Qt::MatchContains);
    if (found.isEmpty())
        return false;
    QTableWidgetItem *day = grid->item(found.first()->row(), 3);
    if (!day)
        return false;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(day).center());
    s.Settle();
    return grid->selectionModel()->isRowSelected(day->row(), {});
}

// A click on the round add button.
void ClickAdd(TScreenSession &s)
{
    auto *add = s.Window().findChild<TfmNewAdd *>();
    if (auto *button = add ? add->findChild<QPushButton *>(QStringLiteral("btnAdd")) : nullptr)
        s.Click(button);
    s.Settle();
}

// The choice in an open picker: from its search field down to the first
// row that stands for a record, taken with the return key.
bool ChooseFirst(TScreenSession &s)
{
    auto *picker = s.FrameAs<TfmListe>(TFrameKind::Picker);
    if (!picker || picker->isHidden())
        return false;
    s.Key(picker->edtArama(), Qt::Key_Down);
    s.Key(picker->List(), Qt::Key_Return);
    s.Settle();
    return picker->isHidden();
}

// The status box moved down with the keyboard to a status (one key per
// step, as many as there are statuses at most).
void ChooseStatus(TScreenSession &s, TfmKiralama &form, int status)
{
    for (int i = 0; i < form.cbDurumu->count() && form.cbDurumu->currentIndex() < status; ++i)
        s.Key(form.cbDurumu, Qt::Key_Down);
}

// A new rental booked in the rental form: the add button, a customer and a
// free car from the pickers, three days, an insurance, saved as a
// reservation.
bool NewRental(TScreenSession &s)
{
    s.ChooseInMenu(RentalsTab);
    auto *form = s.FrameAs<TfmKiralama>(TFrameKind::Kiralama);
    if (!form)
        return false;
    ClickAdd(s);
    if (form->FormID != QStringLiteral("0"))
        return false;
    s.Click(form->edtMusteri);
    if (!ChooseFirst(s))
        return false;
    s.Click(form->edtAraba);
    if (!ChooseFirst(s))
        return false;
    s.Click(form->btnTarih2);
    s.Click(form->btnTarih2);
    s.Click(form->edtsigorta);
    s.Type(form->edtsigorta, QStringLiteral("200"));
    s.Key(form->edtsigorta, Qt::Key_Tab);
    ChooseStatus(s, *form, 1);
    s.Click(form->btnKaydet);
    return s.WaitForUpload() && form->FormID.toInt() > 0;
}

// The same rental handed over: its start moves to now.
bool RentalOut(TScreenSession &s)
{
    auto *form = s.FrameAs<TfmKiralama>(TFrameKind::Kiralama);
    if (!form || form->FormID.toInt() <= 0)
        return false;
    ChooseStatus(s, *form, 2);
    s.Click(form->btnEdit);
    return s.WaitForUpload() && form->cbDurumu->currentIndex() == 2;
}

// The same rental taken back with its kilometres: the final return is now,
// the price follows the days it was out.
bool RentalReturned(TScreenSession &s)
{
    auto *form = s.FrameAs<TfmKiralama>(TFrameKind::Kiralama);
    if (!form || form->FormID.toInt() <= 0)
        return false;
    ChooseStatus(s, *form, 3);
    s.Click(form->edtKM);
    s.Key(form->edtKM, Qt::Key_End);
    while (!form->edtKM->text().isEmpty() && form->edtKM->cursorPosition() > 0)
        s.Key(form->edtKM, Qt::Key_Backspace);
    s.Type(form->edtKM, QStringLiteral("15420"));
    s.Key(form->edtKM, Qt::Key_Tab);
    s.Click(form->btnEdit);
    return s.WaitForUpload() && form->cbDurumu->currentIndex() == 3;
}

} // namespace

const QVector<TScreen> &Screens()
{
    static const QVector<TScreen> screens = {
        {QStringLiteral("rentals"), Rentals},
        {QStringLiteral("rental"), NewRental},
        {QStringLiteral("rental-out"), RentalOut},
        {QStringLiteral("rental-returned"), RentalReturned},
        {QStringLiteral("picker"), CarPicker},
        {QStringLiteral("policy"), NewPolicy},
        {QStringLiteral("fines"), Fine},
        {QStringLiteral("transfers"), Transfer},
        {QStringLiteral("calendar"), Calendar},
        {QStringLiteral("settings"), Settings},
        {QStringLiteral("settings-users"), UserRights},
        {QStringLiteral("cash-report"), CashReport},
        {QStringLiteral("customer-statement"), Statement},
    };
    return screens;
}
