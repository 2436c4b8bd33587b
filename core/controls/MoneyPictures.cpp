/*
 * Draws the small pictures for entry and payment kinds from lines and shapes, without image files.
 * Each public function checks its index, draws on a TCanvas in 24 x 24 units and takes the
 * finished pixmap from Done, after which that canvas can draw no more.
 */
#include "MoneyPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor InColour(0xFF2FA36B);
const QColor OutColour(0xFFD64545);
const QColor InkColour(0xFF505668);

// A canvas with the 24 x 24 grid the glyphs are drawn on.
struct TCanvas
{
    explicit TCanvas(int size) : pixmap(size, size)
    {
        pixmap.fill(Qt::transparent);
        p.begin(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // Everything drawn later is in grid units, pen widths included: at size 48 a pen of 1.8
        // comes out 3.6 pixels wide.
        p.scale(size / 24.0, size / 24.0);
        p.setBrush(Qt::NoBrush);
    }
    QPixmap Done()
    {
        // The painter is ended first, so the pixmap handed out is no longer being painted on.
        p.end();
        return pixmap;
    }
    void Pen(const QColor &colour, qreal width = 1.8)
    {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // The pixmap must stay declared before the painter: members are destroyed in reverse order,
    // and a painter must not outlive what it paints on.
    QPixmap pixmap;
    QPainter p;
};

// An arrow into (down to) or out of (up from) a tray.
void Arrow(TCanvas &c, bool in, const QColor &colour)
{
    c.Pen(colour, 2.2);
    c.p.drawLine(QPointF(12, 3), QPointF(12, 14));
    if (in)
        c.p.drawPolyline(QPolygonF{QPointF(7.5, 9.5), QPointF(12, 14), QPointF(16.5, 9.5)});
    else
        c.p.drawPolyline(QPolygonF{QPointF(7.5, 7.5), QPointF(12, 3), QPointF(16.5, 7.5)});
    c.Pen(colour, 1.8);
    c.p.drawPolyline(QPolygonF{QPointF(4, 15), QPointF(4, 20), QPointF(20, 20), QPointF(20, 15)});
}

void Clock(TCanvas &c)
{
    // The white fill hides the part of the arrow under the clock, so Clock has to be called after
    // Arrow. The brush is cleared again for later outlines.
    c.p.setBrush(Qt::white);
    c.Pen(InkColour, 1.4);
    c.p.drawEllipse(QPointF(18, 7), 5, 5);
    c.p.drawPolyline(QPolygonF{QPointF(18, 4.2), QPointF(18, 7), QPointF(20.2, 8.2)});
    c.p.setBrush(Qt::NoBrush);
}

} // namespace

QPixmap EntryKindPicture(int index, int size)
{
    if (index < 1 || index > 4)
        return {};
    TCanvas c(size);
    const bool in = index == 2 || index == 3;
    Arrow(c, in, in ? InColour : OutColour);
    if (index > 2)
        Clock(c);
    return c.Done();
}

QPixmap PaymentKindPicture(int index, int size)
{
    if (index < 0 || index > 3)
        return {};
    TCanvas c(size);
    c.Pen(InkColour);
    switch (index) {
    case 0: // a banknote
        c.p.drawRoundedRect(QRectF(2.5, 6.5, 19, 11), 1.5, 1.5);
        c.p.drawEllipse(QPointF(12, 12), 2.6, 2.6);
        break;
    case 1: // a bank: roof, columns, base
        c.p.drawPolygon(QPolygonF{QPointF(3, 9), QPointF(12, 3.5), QPointF(21, 9)});
        // The columns stand 4 units apart, centred on 12 like the roof.
        for (qreal x : {6.0, 10.0, 14.0, 18.0})
            c.p.drawLine(QPointF(x, 11), QPointF(x, 17.5));
        c.p.drawLine(QPointF(3, 20), QPointF(21, 20));
        break;
    case 2: // a card
        c.p.drawRoundedRect(QRectF(2.5, 5.5, 19, 13), 2, 2);
        c.p.drawLine(QPointF(2.5, 9.5), QPointF(21.5, 9.5));
        c.p.drawLine(QPointF(5.5, 15), QPointF(10, 15));
        break;
    case 3: { // a document with a folded corner
        QPainterPath page;
        page.moveTo(6, 2.5);
        page.lineTo(14.5, 2.5);
        page.lineTo(19, 7);
        page.lineTo(19, 21.5);
        page.lineTo(6, 21.5);
        page.closeSubpath();
        c.p.drawPath(page);
        c.p.drawPolyline(QPolygonF{QPointF(14.5, 2.5), QPointF(14.5, 7), QPointF(19, 7)});
        for (qreal y : {11.0, 14.5, 18.0})
            c.p.drawLine(QPointF(9, y), QPointF(16, y));
        break;
    }
    }
    return c.Done();
}
