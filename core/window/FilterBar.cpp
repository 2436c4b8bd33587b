/*
 * Ties the filter controls to the fields of TFilterDates and signals Search when the user has
 * asked for a new list. The tables filled in the constructor drive both Filters and SetFilters, so
 * reading and writing cover the same fields. Popups and the search edit are watched through one
 * event filter. Changes made by code are kept silent in two ways: blocked signals, or the Tag of a
 * time edit, which is 1 only between the user's entering it and the next change.
 */
#include "FilterBar.h"

#include "InterposerObject.h"
#include "UpperCaseInput.h"
#include "ui_anaFrm.h"

#include <QCalendarWidget>
#include <QKeyEvent>

#include <memory>
#include <vector>

TFilterBar::TFilterBar(Ui::Tafrm &form, QObject *parent)
    : QObject(parent), ui(form)
{
    // Each entry pairs a pointer to member with its edit. A date added here is read, written and
    // watched for its calendar's closing without further code.
    m_dates = {
        {&TFilterDates::KTarih1, ui.edtKTarih1},   {&TFilterDates::KTarih2, ui.edtKTarih2},
        {&TFilterDates::ATarih1, ui.edtATarih1},   {&TFilterDates::ATarih2, ui.edtATarih2},
        {&TFilterDates::CTarih1, ui.edtCTarih1},   {&TFilterDates::CTarih2, ui.edtCTarih2},
        {&TFilterDates::Tarih1, ui.edtTarih1},     {&TFilterDates::Tarih2, ui.edtTarih2},
        {&TFilterDates::Tarih, ui.edtTarih},       {&TFilterDates::GTarih1, ui.edtGTarih1},
        {&TFilterDates::GTarih2, ui.edtGTarih2},   {&TFilterDates::MTarih1, ui.edtMTarih1},
        {&TFilterDates::MTarih2, ui.edtMTarih2},   {&TFilterDates::AyTarih1, ui.edtAyTarih1},
        {&TFilterDates::AyTarih2, ui.edtAyTarih2},
    };
    m_times = {{&TFilterDates::ASaat1, ui.edtASaat1}, {&TFilterDates::ASaat2, ui.edtASaat2}};
    m_panels = {
        {TFilterPanel::pLeftKiralama, ui.pLeftKiralama}, {TFilterPanel::pLeftAraba, ui.pLeftAraba},
        {TFilterPanel::pLeftCari, ui.pLeftCari},         {TFilterPanel::pLeftUst, ui.pLeftUst},
        {TFilterPanel::PLeftKasa, ui.PLeftKasa},         {TFilterPanel::PLeftGelir, ui.PLeftGelir},
        {TFilterPanel::PLeftMuait, ui.PLeftMuait},       {TFilterPanel::PLeftAylik, ui.PLeftAylik},
    };

    InstallUpperCaseInput(ui.edtArama);
    ui.edtArama->installEventFilter(this);
    connect(ui.btnArama, &QToolButton::clicked, this, &TFilterBar::Search);

    // Closing a date picker refreshes the list, changed or not.
    for (const auto &[field, edit] : std::as_const(m_dates)) {
        // A date reads left to right in every language.
        edit->setLayoutDirection(Qt::LeftToRight);
        // Must come before calendarWidget(), which returns null while the popup is off.
        edit->setCalendarPopup(true);
        edit->calendarWidget()->installEventFilter(this);
        // Remembered so that eventFilter can tell these popups from the other watched objects.
        m_popups << edit->calendarWidget();
    }
    ui.cbKasa->view()->installEventFilter(this);
    m_popups << ui.cbKasa->view();

    for (const auto &[field, edit] : std::as_const(m_times)) {
        edit->setLayoutDirection(Qt::LeftToRight);
        edit->installEventFilter(this);
        connect(edit, &QTimeEdit::timeChanged, this, [this, e = edit] { edtSaatChange(e); });
    }
}

TFilterDates TFilterBar::Filters() const
{
    TFilterDates f;
    for (const auto &[field, edit] : m_dates)
        f.*field = edit->date();
    for (const auto &[field, edit] : m_times)
        f.*field = edit->time();
    // With no user chosen the index is -1 and the id becomes 0, as an invalid QVariant converts to
    // 0.
    f.KasaIndex = ui.cbKasa->currentIndex();
    f.KasaUser = ui.cbKasa->currentData().toInt();
    return f;
}

void TFilterBar::SetFilters(const TFilterDates &f)
{
    // Values set by code start no search.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    // Covers every widget below pnlToolBar, however deep. The blockers live in the vector until
    // the function returns, so all the setters below run silent.
    for (QWidget *edit : ui.pnlToolBar->findChildren<QWidget *>())
        blockers.push_back(std::make_unique<QSignalBlocker>(edit));
    for (const auto &[field, edit] : std::as_const(m_dates))
        edit->setDate(f.*field);
    for (const auto &[field, edit] : std::as_const(m_times))
        edit->setTime(f.*field);
    // The user is found by id: the list may have been made again since.
    if (f.KasaIndex >= 0)
        if (const int at = ui.cbKasa->findData(f.KasaUser); at >= 0)
            ui.cbKasa->setCurrentIndex(at);
}

void TFilterBar::ShowPanel(TFilterPanel shown)
{
    for (const auto &[panel, widget] : m_panels)
        widget->hide();
    // A value without an entry in the map leaves all the panels hidden.
    if (const auto panel = m_panels.find(shown); panel != m_panels.end())
        panel->second->show();
}

QString TFilterBar::SearchText() const
{
    return ui.edtArama->text();
}

void TFilterBar::ClearSearch()
{
    ui.edtArama->clear();
}

void TFilterBar::StartCarRangeAt(const QTime &now)
{
    // Must precede setTime, which emits timeChanged at once: a Tag still 1 from an earlier focus
    // would pass for a user's change and start a search.
    ui.edtASaat1->SetTag(0);
    // Seconds are dropped: 14:37:52 becomes 14:37:00.
    ui.edtASaat1->setTime(QTime(now.hour(), now.minute()));
}

void TFilterBar::FillUsers(const QStringList &names, const QList<int> &ids)
{
    // Read before clear() discards the item data.
    const QVariant chosen = ui.cbKasa->currentData();
    const QSignalBlocker blocker(ui.cbKasa);
    ui.cbKasa->clear();
    // value() gives 0 where ids is shorter than names, instead of reading past its end.
    for (qsizetype i = 0; i < names.size(); ++i)
        ui.cbKasa->addItem(names.at(i), ids.value(i));
    const int at = chosen.isValid() ? ui.cbKasa->findData(chosen) : -1;
    // With ids 3, 7, 9 and 7 chosen, a new list of 9, 7 selects index 1; a new list of 3, 9 falls
    // back to index 0, and an empty one to -1.
    ui.cbKasa->setCurrentIndex(at >= 0 ? at : (ui.cbKasa->count() > 0 ? 0 : -1));
}

void TFilterBar::SetMonths(const QDate &first, const QDate &last)
{
    // Writing the snapped months back must not signal a change, since this follows a search.
    const QSignalBlocker b1(ui.edtAyTarih1), b2(ui.edtAyTarih2);
    ui.edtAyTarih1->setDate(first);
    ui.edtAyTarih2->setDate(last);
}

void TFilterBar::edtSaatChange(TSkinFMXTimeEdit *edit)
{
    const bool byUser = edit->Tag() == 1;
    // The mark serves one change only; the next focus or mouse press on the edit sets it again.
    edit->SetTag(0);
    if (byUser)
        emit Search();
}

bool TFilterBar::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == ui.edtArama) {
        if (type == QEvent::MouseButtonPress) {
            emit Search();
        } else if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
                emit Search();
                // Tab is swallowed, so the focus stays in the search edit; Enter goes on to the
                // edit as usual.
                return key == Qt::Key_Tab;
            }
        }
    } else if (watched == ui.edtASaat1 || watched == ui.edtASaat2) {
        // Either event comes before the change it leads to, so edtSaatChange finds the mark in
        // place.
        if (type == QEvent::FocusIn || type == QEvent::MouseButtonPress)
            static_cast<TSkinFMXTimeEdit *>(watched)->SetTag(1);
    } else if (type == QEvent::Hide && m_popups.contains(watched)) {
        // A calendar of the filter bar or the user list closed.
        emit Search();
    }
    return QObject::eventFilter(watched, event);
}
