/*
 * Paints the program's logo, menu tiles, buttons and row marks with QPainter calls, so they stay
 * sharp at any size. The glyph functions draw in a 24 x 24 grid with the pen and brush the caller
 * has set; ToGrid maps that grid onto the target area and must come before them. Functions that
 * return a QPixmap make their own canvas and painter, while PaintLogo, PaintStatusPicture and
 * PaintRowIcon draw with the caller's painter and restore its state.
 */
#include "PaintedPictures.h"

#include "StatusPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

QPixmap Canvas(int size)
{
    QPixmap pixmap(size, size);
    // A new QPixmap has undefined contents, so it must be cleared before anything is drawn on it.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void Antialiased(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The glyphs are drawn on a 24 x 24 grid scaled into the area.
void ToGrid(QPainter &p, const QRectF &area)
{
    // The change adds to the painter's present transform and stays in force, so anything meant in
    // pixels has to be drawn before this call. An area 48 wide doubles every length, pen widths
    // too; an area that is not square stretches the glyph.
    p.translate(area.topLeft());
    p.scale(area.width() / 24.0, area.height() / 24.0);
}

void Car(QPainter &p)
{
    QPainterPath body;
    body.moveTo(3, 15);
    body.lineTo(4.5, 10);
    body.lineTo(8, 7);
    body.lineTo(16, 7);
    body.lineTo(19.5, 10);
    body.lineTo(21, 15);
    body.closeSubpath();
    p.drawPath(body);
    p.drawRoundedRect(QRectF(2, 12, 20, 5), 1.5, 1.5);
    p.drawEllipse(QPointF(7, 17.5), 2, 2);
    p.drawEllipse(QPointF(17, 17.5), 2, 2);
}

void Plane(QPainter &p)
{
    QPainterPath path;
    path.moveTo(12, 2);
    path.lineTo(13.5, 9);
    path.lineTo(22, 13);
    path.lineTo(13.5, 12.5);
    path.lineTo(13, 19);
    path.lineTo(16, 21);
    path.lineTo(8, 21);
    path.lineTo(11, 19);
    path.lineTo(10.5, 12.5);
    path.lineTo(2, 13);
    path.lineTo(10.5, 9);
    path.closeSubpath();
    p.drawPath(path);
}

void Calendar(QPainter &p)
{
    p.drawRoundedRect(QRectF(3, 5, 18, 16), 2, 2);
    p.drawLine(QPointF(3, 9.5), QPointF(21, 9.5));
    p.drawLine(QPointF(8, 3), QPointF(8, 7));
    p.drawLine(QPointF(16, 3), QPointF(16, 7));
    // Two rows of three day marks, at x 6, 11 and 16 and y 12 and 16.5.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawRect(QRectF(6 + c * 5, 12 + r * 4.5, 2, 2));
}

void Bars(QPainter &p)
{
    p.drawLine(QPointF(3, 21), QPointF(21, 21));
    p.drawRect(QRectF(5, 13, 3, 8));
    p.drawRect(QRectF(10.5, 8, 3, 13));
    p.drawRect(QRectF(16, 4, 3, 17));
}

void Cash(QPainter &p)
{
    p.drawRoundedRect(QRectF(2, 6, 20, 12), 1.5, 1.5);
    p.drawEllipse(QPointF(12, 12), 3, 3);
    p.drawLine(QPointF(5, 9), QPointF(5, 15));
    p.drawLine(QPointF(19, 9), QPointF(19, 15));
}

void People(QPainter &p, bool two)
{
    p.drawEllipse(QPointF(10, 8), 3.5, 3.5);
    QPainterPath body;
    body.moveTo(3, 21);
    // Both control points lie at y 13, but the curve only rises to y 15 at its middle, which gives
    // the shoulders below the head.
    body.cubicTo(3, 13, 17, 13, 17, 21);
    p.drawPath(body);
    if (two) {
        p.drawArc(QRectF(14, 5, 6, 6), 90 * 16, -180 * 16);
        p.drawLine(QPointF(19, 14.5), QPointF(22, 20));
    }
}

void Page(QPainter &p, bool shield)
{
    if (shield) {
        QPainterPath path;
        path.moveTo(12, 2);
        path.lineTo(20, 5);
        path.cubicTo(20, 13, 17, 19, 12, 22);
        path.cubicTo(7, 19, 4, 13, 4, 5);
        path.closeSubpath();
        p.drawPath(path);
        p.drawLine(QPointF(8.5, 12), QPointF(11, 15));
        p.drawLine(QPointF(11, 15), QPointF(16, 9));
        return;
    }
    p.drawRoundedRect(QRectF(5, 3, 14, 18), 1.5, 1.5);
    p.drawLine(QPointF(12, 7), QPointF(12, 13));
    p.drawPoint(QPointF(12, 16.5));
}

void Gear(QPainter &p)
{
    p.drawEllipse(QPointF(12, 12), 3, 3);
    p.drawEllipse(QPointF(12, 12), 7, 7);
    for (int i = 0; i < 8; ++i) {
        // Eight teeth, 45 degrees apart, each reaching from the outer circle at radius 7 to radius
        // 10.
        const qreal a = i * M_PI / 4;
        p.drawLine(QPointF(12 + 7 * qCos(a), 12 + 7 * qSin(a)),
                   QPointF(12 + 10 * qCos(a), 12 + 10 * qSin(a)));
    }
}

void UserPlus(QPainter &p)
{
    People(p, false);
    p.drawLine(QPointF(19, 5), QPointF(19, 11));
    p.drawLine(QPointF(16, 8), QPointF(22, 8));
}

void Power(QPainter &p)
{
    // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 120 and sweeping 300 ends at 60, which leaves a 60 degree gap at the top for the upright
    // stroke.
    p.drawArc(QRectF(4, 4, 16, 16), 120 * 16, 300 * 16);
    p.drawLine(QPointF(12, 2), QPointF(12, 11));
}

// A key: renting out is handing over the keys.
void Key(QPainter &p)
{
    p.drawEllipse(QPointF(7.5, 12), 4, 4);
    p.drawEllipse(QPointF(7.5, 12), 1.3, 1.3);
    p.drawLine(QPointF(11.5, 12), QPointF(21, 12));
    p.drawLine(QPointF(17, 12), QPointF(17, 15.5));
    p.drawLine(QPointF(20, 12), QPointF(20, 15));
}

// A till receipt: the report of a day's cash.
void Receipt(QPainter &p)
{
    QPainterPath path;
    path.moveTo(5, 3);
    path.lineTo(19, 3);
    path.lineTo(19, 21);
    // The torn edge runs from right to left: each turn goes up to y 19.5 and back down to 21,
    // moving 3.5 units, so four turns cover the 14 units from x 19 to x 5.
    for (int i = 0; i < 4; ++i) {
        path.lineTo(17.25 - i * 3.5, 19.5);
        path.lineTo(15.5 - i * 3.5, 21);
    }
    path.lineTo(5, 21);
    path.closeSubpath();
    p.drawPath(path);
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(8, 7.5 + i * 3.5), QPointF(16, 7.5 + i * 3.5));
}

// A rising line over month marks: income month by month.
void Trend(QPainter &p)
{
    p.drawLine(QPointF(3, 21), QPointF(21, 21));
    p.drawLine(QPointF(3, 3), QPointF(3, 21));
    QPainterPath line;
    line.moveTo(5, 17);
    line.lineTo(9.5, 12.5);
    line.lineTo(13.5, 15);
    line.lineTo(20, 6);
    p.drawPath(line);
    p.drawLine(QPointF(20, 6), QPointF(16.5, 6.5));
    p.drawLine(QPointF(20, 6), QPointF(19.5, 9.5));
}

// An account book: the customers' current accounts.
void Ledger(QPainter &p)
{
    p.drawRoundedRect(QRectF(5, 3, 14, 18), 1.5, 1.5);
    p.drawLine(QPointF(8.5, 3), QPointF(8.5, 21));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(11, 8 + i * 4), QPointF(16.5, 8 + i * 4));
}

// A plus in a circle: a new record.
void AddRecord(QPainter &p)
{
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.drawLine(QPointF(12, 7.5), QPointF(12, 16.5));
    p.drawLine(QPointF(7.5, 12), QPointF(16.5, 12));
}

// A pencil: editing existing records.
void Pencil(QPainter &p)
{
    QPainterPath path;
    path.moveTo(4, 20);
    path.lineTo(5, 15.5);
    path.lineTo(16, 4.5);
    path.lineTo(19.5, 8);
    path.lineTo(8.5, 19);
    path.closeSubpath();
    p.drawPath(path);
    p.drawLine(QPointF(13.5, 7), QPointF(17, 10.5));
}

// The icon menu's pictures by tab code (and settings, exit): every subject
// a picture of its own.
void Glyph(QPainter &p, int code)
{
    // A code without a case draws nothing, and MenuIcon then shows an empty tile. A new code needs
    // an entry here and, unless grey will do, one in MenuColour.
    switch (code) {
    case 1: Key(p); break;
    case 2: Car(p); break;
    case 8: Plane(p); break;
    case 13: Calendar(p); break;
    case 12: Bars(p); break;
    case 14: Trend(p); break;
    case 7: Cash(p); break;
    case 11: Receipt(p); break;
    case 3: People(p, false); break;
    case 4: Ledger(p); break;
    case 6: Page(p, false); break;
    case 5: Page(p, true); break;
    case 31: Gear(p); break;
    case 30: UserPlus(p); break;
    case 101: Power(p); break;
    default: break;
    }
}

QColor MenuColour(int code)
{
    switch (code) {
    case 1: case 8: case 13: case 12: case 14: return QColor(0xFF0199FF);
    case 11: case 4: case 3: case 7: return QColor(0xFF2FA36B);
    case 2: case 6: case 5: return QColor(0xFFE08A1E);
    case 101: return QColor(0xFFD64545);
    default: return QColor(0xFF6B6F80);
    }
}

} // namespace

// Paints one frame of the logo for a progress from 0 to 1, and keeps nothing between calls. Sizes
// follow the shorter side of the area: 1000 x 500 gives a side of 180, and the ring's radius grows
// from 63 to 90.
void PaintLogo(QPainter &p, const QRectF &area, qreal progress)
{
    p.save();
    Antialiased(p);
    const qreal side = qMin(area.width(), area.height()) * 0.36;
    const qreal scale = 0.7 + 0.3 * qBound<qreal>(0, progress, 1);
    const QPointF centre = area.center() - QPointF(0, side * 0.15);
    const qreal r = side / 2 * scale;

    // A ring drawn round as the animation runs, a road through it and the
    // product name under it.
    QPen ring(QColor(255, 255, 255), r * 0.18, Qt::SolidLine, Qt::RoundCap);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    const QRectF circle(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    // Negative spans run clockwise, here from twelve o'clock. The lower bound of 0.02 keeps a
    // short piece of about 7 degrees visible at the very start.
    const int span = int(-360 * 16 * qBound<qreal>(0.02, progress, 1));
    p.drawArc(circle, 90 * 16, span);
    if (progress > 0.5) {
        // The tail has the second half of the run to itself: at progress 0.75, t is 0.5 and half
        // its length is drawn.
        const qreal t = (progress - 0.5) * 2;
        QPen tail(QColor(0xFF, 0xC8, 0x3D), r * 0.18, Qt::SolidLine, Qt::RoundCap);
        p.setPen(tail);
        const QPointF from = centre + QPointF(r * 0.35, r * 0.35);
        p.drawLine(from, from + QPointF(r * 0.55, r * 0.55) * t);
    }
    p.setPen(QPen(QColor(255, 255, 255, int(200 * progress)), r * 0.08, Qt::DashLine));
    p.drawLine(centre + QPointF(-r * 0.55, 0), centre + QPointF(r * 0.55, 0));

    QFont font = p.font();
    // The text never falls below 12 pixels, however small the area.
    font.setPixelSize(qMax(12, int(side * 0.22)));
    font.setBold(true);
    p.setFont(font);
    // The name stays invisible for the first third, is at half strength at two thirds and reaches
    // full strength at 1.
    p.setPen(QColor(255, 255, 255, int(255 * qBound<qreal>(0, progress * 1.5 - 0.5, 1))));
    // The top of the text hangs from the ring's lower edge, so it moves down as the ring grows.
    const QRectF text(area.left(), centre.y() + r + side * 0.15, area.width(), side * 0.4);
    p.drawText(text, Qt::AlignCenter, QStringLiteral("Quelvarin"));
    p.restore();
}

QPixmap LockPicture(int size)
{
    QPixmap pixmap = Canvas(size);
    QPainter p(&pixmap);
    Antialiased(p);
    ToGrid(p, QRectF(0, 0, size, size));
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    // The half circle ends at y 9, halfway down its box; the two short lines carry the shackle on
    // to the body at y 11.
    p.drawArc(QRectF(7, 3, 10, 12), 0, 180 * 16);
    p.drawLine(QPointF(7, 9), QPointF(7, 11));
    p.drawLine(QPointF(17, 9), QPointF(17, 11));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 11, 16, 11), 2, 2);
    // The keyhole goes on last, since the white body would cover it.
    p.setBrush(QColor(0xFF372C7C));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12, 16), 1.8, 1.8);
    return pixmap;
}

QPixmap PlusPicture(bool pressed, int size)
{
    QPixmap pixmap = Canvas(size);
    QPainter p(&pixmap);
    Antialiased(p);
    // Pressed, the plus gets thicker but shorter: at size 100 the stroke is 9 instead of 7 and
    // each arm 20 instead of 24.
    const qreal w = size * (pressed ? 0.09 : 0.07);
    const qreal arm = size * (pressed ? 0.2 : 0.24);
    p.setPen(QPen(pressed ? QColor(0xFFDDEEFF) : QColor(Qt::white), w, Qt::SolidLine, Qt::RoundCap));
    const QPointF c(size / 2.0, size / 2.0);
    p.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
    p.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
    return pixmap;
}

QPixmap AddPicturePicture(int size)
{
    QPixmap pixmap = Canvas(size);
    QPainter p(&pixmap);
    Antialiased(p);
    p.setPen(QPen(QColor(0xFF9AA5B1), size / 30.0, Qt::DashLine));
    p.setBrush(QColor(0xFFF4F6F8));
    // The frame is measured in pixels and therefore drawn before ToGrid. The inset of 1 leaves
    // room for the outer half of its stroke.
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size * 0.12, size * 0.12);
    ToGrid(p, QRectF(size * 0.2, size * 0.2, size * 0.6, size * 0.6));
    p.setPen(QPen(QColor(0xFF52606D), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The camera.
    p.drawRoundedRect(QRectF(2, 7, 20, 13), 2, 2);
    p.drawLine(QPointF(8, 7), QPointF(9.5, 4));
    p.drawLine(QPointF(9.5, 4), QPointF(14.5, 4));
    p.drawLine(QPointF(14.5, 4), QPointF(16, 7));
    p.drawEllipse(QPointF(12, 13.5), 3.5, 3.5);
    // The plus.
    p.setPen(QPen(QColor(0xFF2F80ED), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 17), QPointF(19, 24));
    p.drawLine(QPointF(15.5, 20.5), QPointF(22.5, 20.5));
    return pixmap;
}

QPixmap TrashPicture(int size)
{
    QPixmap pixmap = Canvas(size);
    QPainter p(&pixmap);
    Antialiased(p);
    ToGrid(p, QRectF(size * 0.15, size * 0.15, size * 0.7, size * 0.7));
    p.setPen(QPen(QColor(0xFFC0392B), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(3, 6), QPointF(21, 6));
    p.drawLine(QPointF(9, 6), QPointF(9.5, 3));
    p.drawLine(QPointF(9.5, 3), QPointF(14.5, 3));
    p.drawLine(QPointF(14.5, 3), QPointF(15, 6));
    QPainterPath bin;
    bin.moveTo(5, 6);
    bin.lineTo(6.5, 21);
    bin.lineTo(17.5, 21);
    bin.lineTo(19, 6);
    p.drawPath(bin);
    p.drawLine(QPointF(10, 10), QPointF(10, 17));
    p.drawLine(QPointF(14, 10), QPointF(14, 17));
    return pixmap;
}

QPixmap MenuIcon(int code, int size)
{
    // A negative code means no picture and gives a null pixmap, whereas an unknown code still gets
    // a grey tile.
    if (code < 0)
        return {};
    QPixmap pixmap = Canvas(size);
    QPainter p(&pixmap);
    Antialiased(p);
    p.setPen(Qt::NoPen);
    p.setBrush(MenuColour(code));
    p.drawRoundedRect(QRectF(size * 0.06, size * 0.06, size * 0.88, size * 0.88), size * 0.22, size * 0.22);
    // The glyph takes the middle 60 percent of the tile: at size 40 that is 24 pixels from 8 on,
    // so one grid unit is one pixel.
    ToGrid(p, QRectF(size * 0.2, size * 0.2, size * 0.6, size * 0.6));
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    Glyph(p, code);
    return pixmap;
}

void PaintStatusPicture(QPainter &p, const QRectF &area, int index)
{
    const QColor colour = StatusColour(index);
    // An index for which StatusColour gives no valid colour leaves the area blank, so callers can
    // pass a row's PictureIndex unchecked.
    if (!colour.isValid())
        return;
    p.save();
    Antialiased(p);
    // The dot is sized by the shorter side and centred, so it stays round in a tall cell: 24 x 40
    // gives a diameter of 14.4.
    const qreal d = qMin(area.width(), area.height()) * 0.6;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(area.center().x() - d / 2, area.center().y() - d / 2, d, d));
    p.restore();
}

void PaintRowIcon(QPainter &p, const QRectF &area, int index)
{
    // A negative index means the row has no icon.
    if (index < 0)
        return;
    p.save();
    Antialiased(p);
    const qreal s = qMin(area.width(), area.height());
    // A centred square keeps ToGrid from stretching the glyph: in an area of 18 x 30 it is 18 wide
    // and starts 6 below the top.
    const QRectF square(area.center().x() - s / 2, area.center().y() - s / 2, s, s);
    ToGrid(p, square);
    p.setPen(QPen(QColor(0xFF505668), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (index) {
    case RowIcon::AddRecord:
        AddRecord(p);
        break;
    case RowIcon::EditRecords:
        Pencil(p);
        break;
    default: {
        // The kinds of account and cash lines reuse the menu's pictures:
        // income, expense, car, transfer, customer, calendar, fine, policy.
        static const int glyphs[] = {7, 11, 1, 8, 3, 13, 6, 5};
        // The table turns a row's index into a tab code by position, so its order must not change:
        // index 3 gives code 8, the plane. An index past its end draws nothing.
        if (index < int(std::size(glyphs)))
            Glyph(p, glyphs[index]);
        break;
    }
    }
    p.restore();
}
