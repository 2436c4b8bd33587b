#pragma once
#include "FrameHost.h"

// Puts the rental business's record frames in place of their stand-ins.
void RegisterRentalFrames(TFrameFactory &factory = ProgramFrames());

class TDMod;
class TSyncRound;
// The rentals keep the settings' daily kilometre allowances for the run
// (ProgramKmPerDay): an allowance saved here, and the end of a
// synchronisation round (which may bring another device's), make them read
// the row again.
void BindRentalSettings(TDMod &dmod, TSyncRound &round);
