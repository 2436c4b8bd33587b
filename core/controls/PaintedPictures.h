#pragma once
#include <QColor>
#include <QPixmap>

class QPainter;
class QRectF;

// The program's pictures, painted rather than shipped as files: the logo,
// the backdrop's lock, the add button's plus, the icon menu's icons and the
// list rows' status pictures and icons.

// The window fill during the start animation.
inline constexpr QRgb StartFill = 0xFF372C7C;
// The window fill afterwards.
inline constexpr QRgb WorkFill = 0xFFEBEEF1;

// The logo at the given stage of its animation (0 = start, 1 = complete).
void PaintLogo(QPainter &painter, const QRectF &area, qreal progress);
QPixmap LockPicture(int size = 64);
QPixmap PlusPicture(bool pressed, int size = 64);
// The footer's add-picture image: a camera with a plus.
QPixmap AddPicturePicture(int size = 60);
// The delete button's bin.
QPixmap TrashPicture(int size = 33);
// The icon of an icon-menu row by its tab code; a null pixmap for spacers.
QPixmap MenuIcon(int code, int size = 64);
// Status pictures (the list's picture index): a disc in the colour of the
// status table (StatusPictures.h); nothing for a number without a picture.
void PaintStatusPicture(QPainter &painter, const QRectF &area, int index);

// Row icons (the list's image index): 0 to 7 the kinds of account and cash
// lines, and the picker's footer rows.
namespace RowIcon {
enum : int {
    AddRecord = 12,   // "Add new customer record.", "Add new car record.", "Add new record"
    EditRecords = 13, // "Editing an existing record"
};
} // namespace RowIcon
void PaintRowIcon(QPainter &painter, const QRectF &area, int index);
