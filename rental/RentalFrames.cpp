#include "RentalFrames.h"

#include "frmArabaCeza.h"
#include "frmBakim.h"
#include "frmTransfer.h"

void RegisterRentalFrames(TFrameFactory &factory)
{
    factory.Register(TFrameKind::Bakim,
                     [](TWindowServices &window, QWidget *parent) { return new TfmBakim(window, parent); });
    factory.Register(TFrameKind::ArabaCeza,
                     [](TWindowServices &window, QWidget *parent) { return new TfmArabaCeza(window, parent); });
    factory.Register(TFrameKind::Transfer,
                     [](TWindowServices &window, QWidget *parent) { return new TfmTransfer(window, parent); });
}
