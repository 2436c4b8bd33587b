#pragma once
#include <QString>

// The life cycle of a rental (KIRALAMA.DURUM, the item index of the rental
// form's status box) and the rules that hang on the status: which rentals
// block their car, when a save checks the car's availability, and what a
// change of the status does to the form's dates. The form may store any
// transition; these rules only say what follows from one.

enum TRentalStatus : int {
    StatusNone = -1,             // no status chosen yet (a cleared form)
    StatusPreReservation = 0,    // never blocks the car
    StatusReservation = 1,       // blocks the car
    StatusOut = 2,               // the car is with the customer; blocks it
    StatusReturned = 3,          // taken back
    StatusReturnedDefective = 4, // taken back with defects
    StatusCancelled = 5,
};
constexpr int RentalStatusCount = 6;

// Only a reservation and a car out keep other rentals off the car.
bool BlocksCar(int status);
// A save checks the car's availability only for a rental that will be a
// pre-reservation, a reservation or a car out: a returned or cancelled
// rental can always be saved.
bool NeedsAvailabilityCheck(int newStatus);
// The return kilometres and the excess charge are open from a loaded status
// above "out" (and after the change from out to returned).
bool ReturnFieldsOpen(int loadedStatus);
// The final-return row is shown, and the planned return locked, for a
// returned rental only.
bool ShowsFinalReturn(int status);
// The status picture (StatusPictures.h): RentalFirst + status; None without
// a status.
int StatusImageIndex(int status);

// What a change of the status box does beyond edit mode and the price.
enum class TStatusStep {
    None,
    // A pre-reservation or reservation (or a new rental, loaded status 0)
    // becomes a car out: the start moves to now.
    HandOver,
    // A car out comes back: the final return becomes now, the return
    // kilometres open prefilled with the hand-over kilometres, the planned
    // return is locked and the final-return row shown.
    Return,
};
TStatusStep StatusStepOf(int loadedStatus, int newStatus);

// The record id in a rental form's FormID: a positive whole number below
// 2^31 (an INTEGER id), anything else (a new rental "0", the empty text of a
// save on its way or answered without an id, stray text) is 0. Statements
// take this number, never the text.
int RentalIdOf(const QString &formId);
