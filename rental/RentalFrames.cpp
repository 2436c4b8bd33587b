#include "RentalFrames.h"

#include "frmBakim.h"

void RegisterRentalFrames(TFrameFactory &factory)
{
    factory.Register(TFrameKind::Bakim,
                     [](Tafrm &window, QWidget *parent) { return new TfmBakim(window, parent); });
}
