#include "RentalFrames.h"

#include "frmBakim.h"

void RegisterRentalFrames(TFrameFactory &factory)
{
    factory.Register(TFrameKind::Bakim,
                     [](TWindowServices &window, QWidget *parent) { return new TfmBakim(window, parent); });
}
