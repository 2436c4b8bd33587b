#include "RentalFrames.h"

#include "frmBakim.h"
#include "frmCari.h"
#include "frmKasa.h"
#include "frmList.h"

void RegisterRentalFrames(TFrameFactory &factory)
{
    factory.Register(TFrameKind::Bakim,
                     [](TWindowServices &window, QWidget *parent) { return new TfmBakim(window, parent); });
    factory.Register(TFrameKind::Cari,
                     [](TWindowServices &window, QWidget *parent) { return new TfmCari(window, parent); });
    factory.Register(TFrameKind::Kasa,
                     [](TWindowServices &window, QWidget *parent) { return new TfmKasa(window, parent); });
    factory.Register(TFrameKind::List,
                     [](TWindowServices &window, QWidget *parent) { return new TfmList(window, parent); });
}
