#include "RentalFrames.h"

#include "frmBakim.h"
#include "frmKiralama.h"

void RegisterRentalFrames(TFrameFactory &factory)
{
    factory.Register(TFrameKind::Bakim,
                     [](TWindowServices &window, QWidget *parent) { return new TfmBakim(window, parent); });
    factory.Register(TFrameKind::Kiralama,
                     [](TWindowServices &window, QWidget *parent) { return new TfmKiralama(window, parent); });
}
