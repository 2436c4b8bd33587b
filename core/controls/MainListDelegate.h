#pragma once
#include "MainList.h"

#include <QStyledItemDelegate>

// Paints each row of a TMainListModel by the template of its kind. The
// fields of TListRow go to these places (left to right; right to left
// mirrors the whole row through the view's layout direction):
//
//   sitDefault   itemDetay      upper line: Caption (itemCaption) | Details[0] (itemAltCaption)
//                               lower line: Detail (itemeDetay)   | Details[1] (itemAltDetay)
//                               PictureIndex (itemgDurum) at the far end
//   sitHeader    itemTitle      Caption (itemTitleCaption)
//   sitFooter    itemToplamlar  Details[0] (itemtop1) "-" Details[1] (itemtop2) "=" Details[2] (itemtop3);
//                               the "-" is the list's TotalsSign, also in itemToplam
//   sitItem1     ItemText       Caption (itemTextCaption)
//   sitItem2     itemToplam     upper: Caption (itemtCaption) | Details[3] (itemtUst)
//                               lower: Details[0] (itemt1) "-" Details[1] (itemt2) "=" Details[2] (itemt3)
//   sitItem3     itemKasa       ImageIndex (itemkTipi), Details[1] (itemKGiris), Details[0] (itemkCikis),
//                               Details[2] (itemkTutar), PictureIndex (itemkDurum)
//   sitItem4     itemCari       upper: Caption (itemcMusteri) | Details[0] (iteamcTutar)
//                               lower: Detail (itemcTarih); PictureIndex (itemcDurum)
//   sitSearchBar by the list's TSearchBarTemplate:
//     itemDurum          Details[0..3] (itemBos, itemDolu, itemKira, itemRev), each beside
//                        status picture 0..3
//     itemKasa2          ImageIndex (itemk2Tipi), Caption (itemKMetin), Detail (itemk2Tutar),
//                        PictureIndex (itemk2Durum)
//     itemTranfersDetay  ImageIndex (itemtTipi) in front of the itemDetay layout
class TMainListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // A statement line (the lists of a frame, StatementListDelegate.h):
    // ImageIndex, Details[0] the date, Details[1] the amount in the colour
    // of its side, Details[2] the running balance, PictureIndex; a stripe of
    // the side's colour at the row's start.
    void PaintStatementLine(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                            bool credit) const;
};
