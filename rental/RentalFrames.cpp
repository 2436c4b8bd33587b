#include "RentalFrames.h"

#include "frmBakim.h"
#include "frmKonum.h"

void RegisterRentalFrames(TFrameFactory &factory)
{
    factory.Register(TFrameKind::Bakim,
                     [](TWindowServices &window, QWidget *parent) { return new TfmBakim(window, parent); });
    factory.Register(TFrameKind::Konum,
                     [](TWindowServices &window, QWidget *parent) { return new TfmKonum(window, parent); });
}
