#pragma once
#include "FrameHost.h"

// Puts the rental business's record frames in place of their stand-ins.
void RegisterRentalFrames(TFrameFactory &factory = ProgramFrames());
