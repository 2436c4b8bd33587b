#include "BackKey.h"

#include <Qt>

TBackKeyStep BackKeyStep(TBackState backState)
{
    switch (backState) {
    case TBackState::Consume: return {TBackAction::Consume, TBackState::Idle};
    case TBackState::PickerOpen: return {TBackAction::ClosePicker, TBackState::Consume};
    case TBackState::SubFormOpen: return {TBackAction::CloseSubForm, TBackState::Consume};
    case TBackState::Idle: break;
    }
    return {TBackAction::None, backState};
}

bool IsBackKey(int qtKey)
{
    return qtKey == Qt::Key_Escape || qtKey == Qt::Key_Back;
}
