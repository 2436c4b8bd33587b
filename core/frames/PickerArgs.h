#pragma once
#include <QDateTime>
#include <QString>

#include <functional>

class QWidget;

// What the form that opens the picker tells it besides the list code (the
// opening control's Tag): the record a history, statement or cash book is
// for (the help context of the form's field), the country and state of a
// state or city list, and the period of a car list.
struct TPickerArgs
{
    int Id = 0;        // customer, car, driver, broker, cash account; the country of states and cities
    int StateId = 0;   // cities: their state
    QDateTime From;    // car lists: the period
    QDateTime To;

    // A car list around a moment: one day before to one day after.
    static TPickerArgs Around(const QDateTime &moment)
    {
        TPickerArgs args;
        args.From = moment.addDays(-1);
        args.To = moment.addDays(1);
        return args;
    }
};

// The row the user chose, handed to the opening form after the picker has
// written the row's text and id into the opening control.
struct TPickerChoice
{
    int Code = 0;       // the list code the picker was opened with
    int Id = 0;         // the row's record id (0 for header and status rows)
    QString Text;       // the text the opening control took
    int SubEntries = 0; // countries and states: how many entries lie below
    QDateTime From;     // car lists: the picker's period as the user left it
    QDateTime To;
    QWidget *Sender = nullptr;
};

// The opening form's own action on a choice.
using TPickerAction = std::function<void(const TPickerChoice &)>;
