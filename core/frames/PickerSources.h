#pragma once
#include "MainList.h"
#include "PickerArgs.h"

#include <QStringList>
#include <QVector>

class TDatabase;
class TPlatform;

// List codes of the picker: the Tag of the control that opens it.
namespace PickerCode {
enum : int {
    Customer = 1, RentalCar = 2, CashAccount = 3, FineCar = 4, PolicyCar = 5, AccountCustomer = 6,
    Place = 7, PlaceCountry = 8, PlaceState = 9, PlaceCity = 10, RegisterCountry = 11, RegisterCity = 12,
    AccountStatement = 21, CashBook = 22, RentalStatement = 23, CustomerRentals = 24,
    RentalCustomerRentals = 25, RentalCarRentals = 26, CarRentals = 27, CustomerTransfers = 28,
    CarTransfers = 29, DriverTransfers = 30, BrokerTransfers = 31,
};
}

// Tags of the footer rows that open a record form instead of choosing.
namespace PickerFooter {
enum : int { NewCustomer = -100, NewCar = -200, NewPlace = -300, EditPlaces = -301 };
}

// How a statement row is drawn beside the main list's row kinds.
enum class TPickerLook { Plain, Footer, Credit, Debit, Statement };

struct TPickerRow
{
    TListRow Row;
    QString Choice;     // the text handed back on a choice
    int SubEntries = 0; // countries and states: entries of the level below
    TPickerLook Look = TPickerLook::Plain;
};

struct TPickerList
{
    QVector<TPickerRow> Rows;
    bool SearchShown = true;    // histories and statements hide the search
    bool PeriodShown = false;   // the car list of a rental shows its period fields
    bool StatusImageShown = true;
};

// The statements and rows of every picker list, without widgets. A failing
// statement is logged; the list keeps the rows added before it.
class TPickerSources
{
public:
    TPickerSources(TDatabase &db, const QStringList &msgList, const QStringList &transList, int language,
                   const TPlatform &platform);

    // The list for a code; search is the typed text (customers and cash
    // accounts).
    TPickerList Load(int code, const TPickerArgs &args, const QString &search);

    void Customers(TPickerList &list, const QString &search);
    void Cars(TPickerList &list, const QDateTime &from, const QDateTime &to);
    void CashAccounts(TPickerList &list, const QString &search);
    void Places(TPickerList &list);
    void Countries(TPickerList &list);
    void States(TPickerList &list, int country);
    void Cities(TPickerList &list, int country, int state);
    void Statement(TPickerList &list, int customer);
    void CashBook(TPickerList &list, int account);
    void CarRentals(TPickerList &list, int car);
    void CustomerRentals(TPickerList &list, int customer);
    // column: MID, AID, OID or KID of the transfer.
    void Transfers(TPickerList &list, const QString &column, int id);

    // A place row never saved by the place form (its SID Null, empty or
    // -1): choosing it opens the form, so that it is completed. False for a
    // saved place and when the place cannot be read.
    bool PlaceNeverSaved(int placeId);

private:
    void Footer(TPickerList &list, const QString &caption, int tag);
    void Header(TPickerList &list, const QString &text);
    void Rentals(TPickerList &list, bool ofCar, int id);
    void Countable(TPickerList &list, const QString &sql, const QVariantList &binds);
    bool Open(const QString &sql, const QVariantList &binds);
    QString Message(int n) const { return m_msgList.value(n); }
    QString Caption(int n) const { return m_transList.value(n); }

    TDatabase &m_db;
    const QStringList &m_msgList;
    const QStringList &m_transList;
    int m_language;
    const TPlatform &m_platform;
};
