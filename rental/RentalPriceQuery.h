#pragma once
#include "Money.h"
#include "RentalPrice.h"

#include <array>
#include <optional>

class TDatabase;

// What the price of a rental reads from the local database: the car's daily
// price of a tier and its odometer, and the settings row's kilometre
// allowances, price per extra kilometre and the daily prices of the extras.
// Ids are bound; column names come from the fixed sets of RentalPrice.h.
// A read that fails, finds no row or finds no number gives the empty value
// stated with each call, never an error.
class TRentalPriceQuery
{
public:
    explicit TRentalPriceQuery(TDatabase &db) : m_db(db) {}

    // The car's daily price of the tier (KIRA, KIRA7, KIRA15 or KIRA30);
    // nullopt for no car or an empty column. The form shows it in edtKira
    // as price->EditText(), and empties the edit for nullopt.
    std::optional<TMoney> CarDailyPrice(int carId, TPriceTier tier);
    // The car's odometer (ARABA.KM), the hand-over kilometres a chosen car
    // brings along; nullopt for no car.
    std::optional<qint64> CarKm(int carId);

    // Kilometres allowed per day for the bracket (KM0 .. KM5 of the settings
    // row); 0 when empty or no whole number.
    int KmPerDay(int bracket);
    // The price of one kilometre beyond the allowance (KMT); 0 when none.
    TMoney PricePerExcessKm();
    // The daily price of an extra (S1 .. S4); 0 when none.
    TMoney ExtraPrice(TRentalExtra extra);

private:
    TDatabase &m_db;
};

// The allowances as the price computation keeps them for the program's run
// (KmPerDay): an entry is read the first time it is needed and kept; one
// stored as 0 is read again each time. The settings page calls Forget after
// it saves an allowance, so that the next computation reads the new values.
// The excess-kilometre charge reads its allowance afresh instead.
class TKmPerDay
{
public:
    int PerDay(TRentalPriceQuery &query, int bracket);
    void Forget() { m_perDay.fill(0); }

private:
    std::array<int, KmBracketCount> m_perDay{};
};

// The program's one instance (main thread only, like every reader of the
// database).
TKmPerDay &ProgramKmPerDay();
