#include "StatusPictures.h"

namespace {

// By meaning: done or free, out, waiting to be handed over, due back,
// running, and the rental statuses mapped onto those where they mean the
// same.
constexpr QRgb Green = 0xFF2FA36B;
constexpr QRgb Red = 0xFFD64545;
constexpr QRgb Orange = 0xFFE08A1E;
constexpr QRgb Blue = 0xFF0199FF;
constexpr QRgb Purple = 0xFF8E5CD9;
constexpr QRgb Amber = 0xFFF2C14E;
constexpr QRgb DarkRed = 0xFF8B2E2E;
constexpr QRgb Grey = 0xFF9AA0AE;
constexpr QRgb Olive = 0xFFA8A21C;
constexpr QRgb Magenta = 0xFFC2185B;

constexpr QRgb Colours[] = {
    Green,   // Free
    Red,     // Out
    Orange,  // ToDeliver
    Blue,    // ToReturn
    Purple,  // Running
    Amber,   // pre-reservation: not binding yet
    Orange,  // reservation: to be handed over
    Red,     // delivered: the car is out
    Green,   // returned
    DarkRed, // returned with defects
    Grey,    // cancelled
    Olive,   // partly paid
    Magenta, // money owed
};

} // namespace

QColor StatusColour(int picture)
{
    if (picture < 0 || picture >= int(std::size(Colours)))
        return {};
    return QColor::fromRgba(Colours[picture]);
}

int CarStatePicture(int d)
{
    switch (d) {
    case 10: return StatusPicture::Free;
    case 11: return StatusPicture::Out;
    case 12: return StatusPicture::ToDeliver;
    default: return StatusPicture::None;
    }
}

int PaymentStatePicture(int tid)
{
    switch (tid) {
    case 2: return StatusPicture::Free;
    case 1: return StatusPicture::PaidPartly;
    case -1: return StatusPicture::Unpaid;
    default: return StatusPicture::None;
    }
}
