/*
 * Draws a list row as a set of text cells, status pictures and icons, laid out by the row's Kind
 * and, for sitSearchBar, by the list's SearchBar template. paint fills the background, lets the
 * style draw its item panel over it, rules off the bottom edge and then hands rectangles to
 * TRowPainter, which does the mirroring, the selected colours and the eliding. The layout code
 * reckons left to right throughout and must not mirror anything itself. sizeHint takes the row's
 * height from the same model.
 */
#include "MainListDelegate.h"

#include "PaintedPictures.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int Margin = 4;
constexpr int PictureWidth = 24;
constexpr int WideColumn = 100;

const QColor CaptionColour(0xFF1F2330);
const QColor DetailColour(0xFF6B6F80);
const QColor HeaderFill(0xFFDCE1EA);
const QColor TotalsFill(0xFFF3F5F8);

// Draws into a rectangle laid out left to right, mirrored for a right to
// left row; "align" is the left-to-right alignment.
struct TRowPainter
{
    QPainter &p;
    const QStyleOptionViewItem &option;

    QRect Visual(const QRect &logical) const
    {
        // The mirror runs across the whole row, not the inset area. In a row spanning 0 to 399, a
        // cell at 4 to 27 lands at 372 to 395 when the direction is right to left.
        return QStyle::visualRect(option.direction, option.rect, logical);
    }
    void Text(const QRect &logical, const QString &text, Qt::Alignment align,
              const QColor &colour, bool bold = false, int pointDelta = 0) const
    {
        // Cells squeezed to nothing in a narrow list arrive here with a zero or negative width and
        // are dropped, so callers need not check their subtractions.
        if (text.isEmpty() || logical.width() <= 0)
            return;
        QFont font = option.font;
        font.setBold(bold);
        // A font sized in pixels reports a point size of -1, so it keeps its size.
        if (pointDelta && font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() + pointDelta);
        p.setFont(font);
        // Plates, amounts and dates keep their own reading order in a
        // right-to-left row.
        p.setLayoutDirection(Qt::LayoutDirectionAuto);
        // On a selected row the palette's colour replaces the caller's, to stay readable on the
        // highlight.
        p.setPen(option.state & QStyle::State_Selected
                     ? option.palette.color(QPalette::HighlightedText)
                     : colour);
        const QRect r = Visual(logical);
        // Moving the rectangle is not enough: the alignment has to flip as well, or a left-aligned
        // caption would sit at the wrong end of its mirrored cell.
        const Qt::Alignment visual = QStyle::visualAlignment(option.direction, align);
        p.drawText(r, int(visual | Qt::AlignVCenter | Qt::TextSingleLine),
                   QFontMetrics(font).elidedText(text, Qt::ElideRight, r.width()));
    }
    void Picture(const QRect &logical, int index) const { PaintStatusPicture(p, Visual(logical), index); }
    void Icon(const QRect &logical, int index) const { PaintRowIcon(p, Visual(logical).adjusted(3, 3, -3, -3), index); }
};

// Splits r into an upper and a lower line.
QRect Upper(const QRect &r) { return QRect(r.left(), r.top(), r.width(), r.height() / 2); }
// The lower line takes the odd pixel, so the two always fill r: a height of 45 gives 22 and 23.
QRect Lower(const QRect &r) { return QRect(r.left(), r.top() + r.height() / 2, r.width(), r.height() - r.height() / 2); }

void Totals(const TRowPainter &rp, const QRect &line, const TListRow &row, QChar sign)
{
    // "a - b = c", right-aligned in three equal cells.
    const int signWidth = 14;
    const int cell = qMax(0, (line.width() - 2 * signWidth) / 3);
    int x = line.left();
    const QString *values[] = {&row.Details[0], &row.Details[1], &row.Details[2]};
    const QString signs[] = {QString(sign), QStringLiteral("=")};
    for (int i = 0; i < 3; ++i) {
        // Only the result, the third value, is bold and in the caption colour.
        rp.Text(QRect(x, line.top(), cell, line.height()), *values[i], Qt::AlignRight,
                i == 2 ? CaptionColour : DetailColour, i == 2);
        x += cell;
        if (i < 2) {
            rp.Text(QRect(x, line.top(), signWidth, line.height()), signs[i],
                    Qt::AlignHCenter, DetailColour);
            x += signWidth;
        }
    }
}

// The rectangle is taken by value because the picture's column is cut off it before the two text
// lines are measured. A hidden field has width 0, and the text beside it grows into its place.
void Detay(const TRowPainter &rp, QRect r, const TListRow &row, const TListTemplates &t)
{
    if (t.gDurumVisible) {
        // QRect::right() is left + width - 1, hence the + 1. With r spanning 4 to 395 the picture
        // covers 372 to 395, and the text area then ends at 371.
        rp.Picture(QRect(r.right() - PictureWidth + 1, r.top(), PictureWidth, r.height()), row.PictureIndex);
        r.setRight(r.right() - PictureWidth);
    }
    const int altCaption = t.AltCaptionVisible ? t.AltCaptionWidth : 0;
    const int altDetay = t.AltDetayVisible ? t.AltDetayWidth : 0;
    const QRect up = Upper(r), low = Lower(r);
    // Starting 3 pixels in and giving up those 3 plus altCaption makes the caption end exactly
    // where the right-hand field begins.
    rp.Text(QRect(up.left() + 3, up.top(), up.width() - altCaption - 3, up.height()),
            row.Caption, Qt::AlignLeft, CaptionColour, true);
    rp.Text(QRect(low.left() + 3, low.top(), low.width() - altDetay - 3, low.height()),
            row.Detail, Qt::AlignLeft, DetailColour);
    if (altCaption)
        rp.Text(QRect(up.right() - altCaption + 1, up.top(), altCaption, up.height()),
                row.Details[0], Qt::AlignRight, CaptionColour);
    if (altDetay)
        rp.Text(QRect(low.right() - altDetay + 1, low.top(), altDetay, low.height()),
                row.Details[1], Qt::AlignRight, DetailColour);
}

void Durum(const TRowPainter &rp, const QRect &r, const TListRow &row)
{
    // Whole-number division may leave up to 3 pixels unused at the right end. In a width of 200
    // each cell has 50: 24 for the picture, a gap of 2 and 24 for the text.
    const int cell = r.width() / 4;
    for (int i = 0; i < 4; ++i) {
        const QRect c(r.left() + i * cell, r.top(), cell, r.height());
        rp.Picture(QRect(c.left(), c.top(), PictureWidth, c.height()), i);
        rp.Text(QRect(c.left() + PictureWidth + 2, c.top(), cell - PictureWidth - 2, c.height()),
                row.Details[i], Qt::AlignLeft, CaptionColour, true);
    }
}

} // namespace

void TMainListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &opt,
                              const QModelIndex &index) const
{
    const auto *model = qobject_cast<const TMainListModel *>(index.model());
    // Rows and templates can be read only from a TMainListModel. An index of another model, such
    // as a proxy, gets the standard painting instead; this return comes before save(), so nothing
    // is left to restore.
    if (!model)
        return QStyledItemDelegate::paint(painter, opt, index);
    const TListRow &row = model->Row(index.row());
    const TListTemplates &t = model->Templates();

    QStyleOptionViewItem option(opt);
    initStyleOption(&option, index);
    // The texts are drawn field by field below, so the style is given none.
    option.text.clear();
    // Text changes the font, pen and layout direction of the view's painter; the restore() at the
    // end keeps them from reaching the next row.
    painter->save();
    if (row.Kind == sitHeader)
        painter->fillRect(option.rect, HeaderFill);
    else if (row.Kind == sitFooter || row.Kind == sitItem3)
        painter->fillRect(option.rect, TotalsFill);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The panel comes after the fills so that a selection shows on top of them; the other way
    // round, header and footer rows would hide it.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
    painter->setPen(QColor(0xFFE3E6EC));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());

    // This holds references only, so it must be built from the local option, which lives until
    // paint returns, and after that option is complete.
    const TRowPainter rp{*painter, option};
    const QRect r = option.rect.adjusted(Margin, 1, -Margin, -1);
    // A kind without a case here shows just its background and bottom line.
    switch (row.Kind) {
    case sitDefault:
        Detay(rp, r, row, t);
        break;
    case sitHeader:
        rp.Text(r, row.Caption, Qt::AlignLeft, CaptionColour, true, -1);
        break;
    case sitFooter: {
        QRect line = r;
        // A caption takes the left third and the sum shrinks into the rest. With r 392 wide the
        // caption gets 130, the sum 262 and each of its cells 78.
        if (!row.Caption.isEmpty()) {
            rp.Text(QRect(r.left(), r.top(), r.width() / 3, r.height()), row.Caption, Qt::AlignLeft, CaptionColour, true);
            line.setLeft(r.left() + r.width() / 3);
        }
        Totals(rp, line, row, t.TotalsSign);
        break;
    }
    case sitItem1:
        rp.Text(r.adjusted(4, 0, 0, 0), row.Caption, Qt::AlignLeft, CaptionColour);
        break;
    case sitItem2: {
        const QRect up = Upper(r);
        // This field has one fixed width for all lists, unlike the widths read from the templates
        // in Detay.
        const int ust = t.UstVisible ? TListTemplates::AltWidth : 0;
        rp.Text(QRect(up.left() + 3, up.top(), up.width() - ust - 3, up.height()), row.Caption,
                Qt::AlignLeft, CaptionColour, true);
        if (ust)
            rp.Text(QRect(up.right() - ust + 1, up.top(), ust, up.height()), row.Details[3],
                    Qt::AlignRight, DetailColour);
        Totals(rp, Lower(r), row, t.TotalsSign);
        break;
    }
    case sitItem3: {
        int x = r.left();
        rp.Icon(QRect(x, r.top(), PictureWidth, r.height()), row.ImageIndex);
        x += PictureWidth;
        rp.Text(QRect(x, r.top(), WideColumn, r.height()), row.Details[1], Qt::AlignRight, CaptionColour);
        x += WideColumn;
        rp.Text(QRect(x, r.top(), WideColumn, r.height()), row.Details[0], Qt::AlignRight, DetailColour);
        x += WideColumn;
        // The amount takes what the fixed columns leave. With r spanning 4 to 395, x has reached
        // 228, so 143 pixels remain and the cell ends just before the picture at 372.
        const int tutar = r.right() - PictureWidth - x;
        rp.Text(QRect(x, r.top(), tutar, r.height()), row.Details[2], Qt::AlignRight, CaptionColour, true);
        rp.Picture(QRect(r.right() - PictureWidth + 1, r.top(), PictureWidth, r.height()), row.PictureIndex);
        break;
    }
    case sitItem4: {
        QRect body = r;
        // Both lines are cut from the body without the picture's column, so neither can run under
        // the picture.
        body.setRight(r.right() - PictureWidth);
        rp.Picture(QRect(r.right() - PictureWidth + 1, r.top(), PictureWidth, r.height()), row.PictureIndex);
        const QRect up = Upper(body), low = Lower(body);
        rp.Text(QRect(up.left() + 4, up.top(), up.width() - WideColumn - 4, up.height()), row.Caption,
                Qt::AlignLeft, CaptionColour, true);
        rp.Text(QRect(up.right() - WideColumn + 1, up.top(), WideColumn, up.height()), row.Details[0],
                Qt::AlignRight, CaptionColour, true);
        rp.Text(QRect(low.left() + 4, low.top(), low.width() - 4, low.height()), row.Detail,
                Qt::AlignLeft, DetailColour);
        break;
    }
    case sitSearchBar:
        switch (t.SearchBar) {
        case TSearchBarTemplate::itemDurum:
            Durum(rp, r, row);
            break;
        case TSearchBarTemplate::itemKasa2: {
            rp.Icon(QRect(r.left(), r.top(), PictureWidth, r.height()), row.ImageIndex);
            const int picture = t.k2DurumVisible ? PictureWidth : 0;
            // The amount is placed from the right end, and the caption gets the space up to it.
            // With r spanning 4 to 395 it starts at 272 beside a picture, or at 296 without one.
            const int tutarLeft = r.right() - picture - WideColumn + 1;
            rp.Text(QRect(r.left() + PictureWidth + 4, r.top(), tutarLeft - r.left() - PictureWidth - 4, r.height()),
                    row.Caption, Qt::AlignLeft, CaptionColour);
            rp.Text(QRect(tutarLeft, r.top(), WideColumn, r.height()), row.Detail, Qt::AlignRight,
                    CaptionColour, true);
            if (picture)
                rp.Picture(QRect(r.right() - PictureWidth + 1, r.top(), PictureWidth, r.height()), row.PictureIndex);
            break;
        }
        case TSearchBarTemplate::itemTranfersDetay:
            rp.Icon(QRect(r.left(), r.top(), PictureWidth, r.height()), row.ImageIndex);
            // The icon's column is taken off the left first, so Detay needs no knowledge of it.
            Detay(rp, r.adjusted(PictureWidth, 0, 0, 0), row, t);
            break;
        }
        break;
    }
    painter->restore();
}

QSize TMainListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const TMainListModel *>(index.model());
    // A foreign model has no RowHeight, so its rows get the standard height, matching the fallback
    // in paint.
    const int height = model ? model->RowHeight(index.row()) : TMainListModel::ItemHeight;
    // Before the view has given a width, 200 stands in for it.
    return QSize(option.rect.width() > 0 ? option.rect.width() : 200, height);
}
