#include "RentalFrames.h"

#include "frmBakim.h"
#include "frmCari.h"

void RegisterRentalFrames(TFrameFactory &factory)
{
    factory.Register(TFrameKind::Bakim,
                     [](TWindowServices &window, QWidget *parent) { return new TfmBakim(window, parent); });
    factory.Register(TFrameKind::Cari,
                     [](TWindowServices &window, QWidget *parent) { return new TfmCari(window, parent); });
}
