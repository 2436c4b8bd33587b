#pragma once
#include <QDate>
#include <QString>

class TDatabase;
class TMainListModel;
class TPlatform;
struct TLanguageLists;

// The lists of the rentals tab, filled into the main list: the fleet's
// counts of today, the rental income month by month, and the rentals of a
// range grouped by what has to happen next; one month's returned rentals;
// the rentals a search finds; today's cars. What a click on each row does is
// the main window's (the rows' tags say what they stand for):
//
//   fleet counts   search-bar kind, Tag = Tag1 = -100     today's cars
//   month          item 2, Tag month, Tag1 year           the month's returned rentals
//   group header   header, tags 0                         nothing
//   rental         default, Tag the rental                the rental
//   today's car    default, Tag its rental or 0, Tag1 it  that rental, or a new one for the car
//
// Each list is filled between one begin and end of the model's update; a
// failing statement is logged and the list keeps what it had added.
class TRentalLists
{
public:
    TRentalLists(TDatabase &db, const TLanguageLists &lists, const TPlatform &platform);

    // Kind 0: the range first..last (the rentals tab's dates); kind 1: the
    // rentals returned between first and last (a month).
    void Liste(int kind, const QDate &first, const QDate &last, TMainListModel &list);
    // The rentals whose customer (name, mobile, national id, e-mail, note) or
    // car (model, plate) contains the text, newest first, at most 250.
    void KayitListe(const QString &search, TMainListModel &list);
    // The cars and their state today, reserved first, then out, then free.
    void ArabaListe(TMainListModel &list);

    static constexpr int FleetCountsTag = -100;
    static constexpr int SearchRows = 250;
    static constexpr int MonthRows = 590;

private:
    void FleetCounts(TMainListModel &list);
    void Months(const QDate &first, const QDate &last, TMainListModel &list);
    void RangeRentals(const QDate &first, const QDate &last, TMainListModel &list);
    void MonthReturns(const QDate &first, const QDate &last, TMainListModel &list);
    QString Message(int n) const;

    TDatabase &m_db;
    const TLanguageLists &m_lists;
    const TPlatform &m_platform;
};
