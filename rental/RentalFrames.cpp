#include "RentalFrames.h"

#include "RentalListFrame.h"
#include "frmBakim.h"

void RegisterRentalFrames(TFrameFactory &factory)
{
    factory.Register(TFrameKind::Kiralama,
                     [](TWindowServices &window, QWidget *parent) { return new TRentalListFrame(window, parent); });
    factory.Register(TFrameKind::Bakim,
                     [](TWindowServices &window, QWidget *parent) { return new TfmBakim(window, parent); });
}
