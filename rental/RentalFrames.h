#pragma once
#include "FrameHost.h"

// Puts the rental business's record frames and its reports frame in place of
// their stand-ins.
void RegisterRentalFrames(TFrameFactory &factory = ProgramFrames());
