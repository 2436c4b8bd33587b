#pragma once
#include <QColor>

// The pictures in the status place of list rows (TListRow::PictureIndex)
// and in the fleet counts, with the colour each is drawn in. One table, one
// colour per meaning: a free car looks the same in the fleet counts, the
// picker and the car list; a reservation the same as a car waiting to be
// handed over.
namespace StatusPicture {
enum : int {
    None = -1,
    Free = 0,      // a free car; the fleet's free count; a finished rental; a settled account
    Out = 1,       // a car out with a customer; the count of cars out
    ToDeliver = 2, // a reserved car, to be handed over; the count of hand-overs due
    ToReturn = 3,  // the count of returns due
    Running = 4,   // a rental not finished yet, in a history
    // A rental's status s (0 pre-reservation .. 5 cancelled) shows picture
    // RentalFirst + s.
    RentalFirst = 5,
    RentalLast = 10,
    PaidPartly = 11, // a rental's account: partly paid
    Unpaid = 12,     // a rental's account: nothing collected and money owed
};
} // namespace StatusPicture

// The colour of a status picture; an invalid colour for None and for a
// number without a picture.
QColor StatusColour(int picture);

// The picture of a car's state as the car search gives it (ARABABUL's D:
// 10 free, 11 out, 12 reserved); None for any other value.
int CarStatePicture(int d);
// The picture of a rental's payment state as the rental search gives it
// (KIRALIKBUL's TID: 2 settled, 1 partly paid, -1 owed); None for -10 (no
// account) and any other value.
int PaymentStatePicture(int tid);
