#pragma once
#include "WindowServices.h"

// What Escape or the hardware back key does, by the window's back state.
enum class TBackAction {
    None,         // the key is not consumed
    Consume,      // consumed, nothing else happens
    ClosePicker,  // the generic picker leaves through its exit
    CloseSubForm, // the open sub-form closes through its own close
};

struct TBackKeyStep
{
    TBackAction Action = TBackAction::None;
    TBackState NewState = TBackState::Idle;

    bool Consumed() const { return Action != TBackAction::None; }
    bool operator==(const TBackKeyStep &) const = default;
};

// Consume: consumed, then Idle; PickerOpen: picker closed, then Consume;
// SubFormOpen: sub-form closed, then Consume; anything else: nothing, the
// state stays.
TBackKeyStep BackKeyStep(TBackState backState);

// Escape (27) and the hardware back key.
bool IsBackKey(int qtKey);
