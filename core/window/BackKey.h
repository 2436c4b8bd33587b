#pragma once

// What Escape or the hardware back key does, by the window's BackState.
enum class TBackAction {
    None,         // the key is not consumed
    Consume,      // consumed, nothing else happens
    ClosePicker,  // the generic picker leaves through its exit
    CloseSubForm, // the open sub-form closes through its own close
};

struct TBackKeyStep
{
    TBackAction Action = TBackAction::None;
    int NewState = 0;

    bool Consumed() const { return Action != TBackAction::None; }
    bool operator==(const TBackKeyStep &) const = default;
};

// 1: consumed, state 0; 2: picker closed, state 1; 3: sub-form closed,
// state 1; anything else: nothing, the state stays.
TBackKeyStep BackKeyStep(int backState);

// Escape (27) and the hardware back key.
bool IsBackKey(int qtKey);
