/*
 * Chooses how a row is painted by its kind: the two kinds given to the constructor become
 * statement lines, and the rest go to the base class.
 */
#include "StatementListDelegate.h"

TStatementListDelegate::TStatementListDelegate(TListItemType credit, TListItemType debit, QObject *parent)
    : TMainListDelegate(parent), m_credit(credit), m_debit(debit)
{
}

void TStatementListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const auto *model = qobject_cast<const TMainListModel *>(index.model());
    // The cast gives null for any other model class, such as a proxy; such rows are left to the
    // base class.
    const TListItemType kind = model ? model->Row(index.row()).Kind : sitDefault;
    if (model && (kind == m_credit || kind == m_debit))
        PaintStatementLine(painter, option, index, kind == m_credit);
    else
        TMainListDelegate::paint(painter, option, index);
}
