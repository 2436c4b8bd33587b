/*
 * Connects the rental screens and the kept kilometre allowances to the rest of the program.
 * Registration stores one maker per frame kind and builds nothing itself; a frame comes into being
 * when its maker is called with the window's services and a parent widget. The binding leads two
 * events, a saved allowance and an ended synchronisation round, to the same ProgramKmPerDay
 * object.
 */
#include "RentalFrames.h"

#include "DBModul.h"
#include "RentalPriceQuery.h"
#include "SyncRound.h"
#include "frmAraba.h"
#include "frmArabaCeza.h"
#include "frmBakim.h"
#include "frmCari.h"
#include "frmKasa.h"
#include "frmList.h"
#include "frmKiralama.h"
#include "frmKonum.h"
#include "frmMusteri.h"
#include "frmTransfer.h"

void RegisterRentalFrames(TFrameFactory &factory)
{
    factory.Register(TFrameKind::Araba,
                     [](TWindowServices &window, QWidget *parent) { return new TfmAraba(window, parent); });
    factory.Register(TFrameKind::Musteri,
                     [](TWindowServices &window, QWidget *parent) { return new TfmMusteri(window, parent); });
    factory.Register(TFrameKind::Bakim,
                     [](TWindowServices &window, QWidget *parent) { return new TfmBakim(window, parent); });
    factory.Register(TFrameKind::Cari,
                     [](TWindowServices &window, QWidget *parent) { return new TfmCari(window, parent); });
    factory.Register(TFrameKind::Kasa,
                     [](TWindowServices &window, QWidget *parent) { return new TfmKasa(window, parent); });
    factory.Register(TFrameKind::List,
                     [](TWindowServices &window, QWidget *parent) { return new TfmList(window, parent); });
    factory.Register(TFrameKind::ArabaCeza,
                     [](TWindowServices &window, QWidget *parent) { return new TfmArabaCeza(window, parent); });
    factory.Register(TFrameKind::Transfer,
                     [](TWindowServices &window, QWidget *parent) { return new TfmTransfer(window, parent); });
    factory.Register(TFrameKind::Kiralama,
                     [](TWindowServices &window, QWidget *parent) { return new TfmKiralama(window, parent); });
    factory.Register(TFrameKind::Konum,
                     [](TWindowServices &window, QWidget *parent) { return new TfmKonum(window, parent); });
}

void BindRentalSettings(TDMod &dmod, TSyncRound &round)
{
    // KmPerDayChanged is one assigned callback, not a signal, so a later assignment to it replaces
    // this one.
    dmod.KmPerDayChanged = [] { ProgramKmPerDay().Forget(); };
    // The round is both sender and context, so the connection ends with it; the lambda captures
    // nothing that could go stale.
    QObject::connect(&round, &TSyncRound::RoundEnded, &round, [] { ProgramKmPerDay().Forget(); });
}
