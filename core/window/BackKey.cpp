#include "BackKey.h"

#include <Qt>

TBackKeyStep BackKeyStep(int backState)
{
    switch (backState) {
    case 1: return {TBackAction::Consume, 0};
    case 2: return {TBackAction::ClosePicker, 1};
    case 3: return {TBackAction::CloseSubForm, 1};
    default: return {TBackAction::None, backState};
    }
}

bool IsBackKey(int qtKey)
{
    return qtKey == Qt::Key_Escape || qtKey == Qt::Key_Back;
}
