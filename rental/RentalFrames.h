#pragma once
#include "FrameHost.h"

// Puts the rental business's record frames in place of their stand-ins.
void RegisterRentalFrames(TFrameFactory &factory = ProgramFrames());

class TDMod;
// The rentals keep the settings' daily kilometre allowances for the run
// (ProgramKmPerDay): a saved allowance makes them read the row again.
void BindRentalSettings(TDMod &dmod);
