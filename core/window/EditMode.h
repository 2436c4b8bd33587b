#pragma once
#include <optional>

class TRecordFrame;

// The steps of edit mode that set the header buttons of the current record
// frame.
enum class TEditStep {
    NewAddButtonHide, // entering edit mode (new record)
    Edit,             // entering edit mode for the shown record
    Cancel,           // back to browsing
    NewAddButtonShow, // the add button back, edit mode over
};

// Visibility of btnEdit, btncancel, btnKaydet and btnGeri and whether
// btnOdeme is enabled; an empty value leaves the control as it is.
struct TFrameButtonLook
{
    std::optional<bool> Edit, Cancel, Save, Back, PaymentEnabled;

    bool operator==(const TFrameButtonLook &) const = default;
};

// tab: the current tab (its row says whether its frame takes payments).
TFrameButtonLook ButtonLookOf(TEditStep step, int tab);
void ApplyButtonLook(TRecordFrame &frame, const TFrameButtonLook &look);

// A frame is editing while its cancel button is shown.
bool FrameIsEditing(const TRecordFrame &frame);
