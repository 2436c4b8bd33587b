#pragma once
#include "MainListDelegate.h"

// The rows of a frame's own statement list (the account frame's statement,
// the report frame's account movements): the list's credit and debit kinds
// are painted as statement lines, the date (Details[0]), the amount
// (Details[1], green for credit, red for debit) and the running balance
// (Details[2]), with the row's icon and picture; every other kind as the
// main list paints it. Which kinds are credit and debit is the list's own:
// the statement uses sitItem2 and sitItem3, the monthly report sitItem3 and
// sitItem4.
class TStatementListDelegate : public TMainListDelegate
{
    Q_OBJECT
public:
    TStatementListDelegate(TListItemType credit, TListItemType debit, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    TListItemType m_credit;
    TListItemType m_debit;
};
