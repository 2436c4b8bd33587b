#pragma once
#include "FilterPanels.h"

#include <QList>
#include <QObject>

#include <map>
#include <utility>

namespace Ui {
class Tafrm;
}
class QWidget;
class TSkinFMXDateEdit;
class TSkinFMXTimeEdit;

// The filter bar of the main window: the date-filter panels (one shown per
// tab), the cash report's user list and the search edit with its button.
// It owns those controls of the window's layout. It says when the list
// should be searched or refreshed (Search): the button, a click into the
// search edit, Enter or Tab in it, a closed calendar or account list, and a
// user's change of a car-filter time; the window decides what is listed.
class TFilterBar : public QObject
{
    Q_OBJECT
public:
    TFilterBar(Ui::Tafrm &ui, QObject *parent = nullptr);

    // The values of the filter edits; setting them starts no search.
    TFilterDates Filters() const;
    void SetFilters(const TFilterDates &filters);

    // Hides every panel, then shows the one given (None: none).
    void ShowPanel(TFilterPanel panel);

    QString SearchText() const;
    void ClearSearch();

    // The start time of the car filter becomes now (hours and minutes); a
    // time set this way is no user change.
    void StartCarRangeAt(const QTime &now);
    // The user list of the cash report, made from the names. Each entry
    // keeps its user id (ids, parallel to names) as item data: the report
    // asks for that id, never for a name. The chosen user stays chosen while
    // the id is still listed (also under a new name), else the first entry.
    void FillUsers(const QStringList &names, const QList<int> &ids);
    // The monthly summary's range as the search snapped it.
    void SetMonths(const QDate &first, const QDate &last);

    // A change of a car-filter time edit: searches only after the user
    // entered the edit or pressed the mouse on it (its Tag 1).
    void edtSaatChange(TSkinFMXTimeEdit *edit);

signals:
    void Search();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::Tafrm &ui;
    // Each filter field once: its value in TFilterDates and its edit.
    QList<std::pair<QDate TFilterDates::*, TSkinFMXDateEdit *>> m_dates;
    QList<std::pair<QTime TFilterDates::*, TSkinFMXTimeEdit *>> m_times;
    std::map<TFilterPanel, QWidget *> m_panels;
    QList<QObject *> m_popups; // the calendars and the user list
};
