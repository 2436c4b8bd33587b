#pragma once
#include "StandInFrame.h"

// The rentals tab until the rental form is built: the placeholder card in
// the frame panel, and the rentals tab's real lists in the main list (the
// fleet's counts, the months, the rentals of the range by what has to
// happen next, a month's returns, a search, today's cars).
class TRentalListFrame : public TStandInRecordFrame
{
    Q_OBJECT
public:
    TRentalListFrame(TWindowServices &window, QWidget *parent);

    // Cleared, then listed over the rentals tab's range unless a sub-form
    // is open.
    void Show() override;
    void Liste(const TListArgs &args, TMainListModel &list) override;
    void KayitListe(const QString &search, TMainListModel &list) override;
    void ArabaListe(TMainListModel &list) override;
};
