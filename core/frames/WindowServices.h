#pragma once
#include "FilterPanels.h"
#include "FrameKind.h"

class QWidget;
class TDMod;
class TFrameHost;
class THostedFrame;
class TMainListModel;

// What Escape or the hardware back key does. The main window holds the
// state; edit mode, the picker and the sub-forms set it through
// TWindowServices.
enum class TBackState {
    Idle = 0,        // nothing; the key is not consumed
    Consume = 1,     // the key is consumed and nothing else happens (edit mode; a sub-form or the picker just closed)
    PickerOpen = 2,  // the key closes the generic picker
    SubFormOpen = 3, // the key closes the open sub-form
};

// What lies over the record frame of the current tab (the window's Tag).
enum class TSubFormState {
    None = 0, // nothing: edit mode works, a frame's show lists
    Open = 1, // a sub-form is open, or a cash-report row switches the frame in place: Edit and Cancel do
              // nothing, the rental tab does not reload when chosen again, a frame's show skips its list
};

// What the main window offers the frames it hosts, instead of the window
// itself: edit mode, sub-forms, the back key, the main list, the filter
// dates, the frame host and the data module. A frame gets it when it is
// made (TFrameFactory) and keeps it; a test gives a frame a small fake.
class TWindowServices
{
public:
    virtual ~TWindowServices() = default;

    // Edit mode of the current tab's record frame: a first change of a new
    // record (New) or of a loaded one (Edit), the end of an edit (Cancel).
    virtual void New() = 0;
    virtual void Edit() = 0;
    virtual void Cancel() = 0;
    // Edit mode's look without a frame's change: the add button hidden and
    // the list locked (a frame that opens over the list, such as the
    // settings), and the add button back with the lock lifted.
    virtual void NewAddButtonHide() = 0;
    virtual void NewAddButtonShow() = 0;

    // Opens a record frame as a sub-form for a lookup control of another
    // frame (the sub-form state becomes Open, the back key closes it).
    virtual void OpenSubForm(TFrameKind kind, QWidget *sender) = 0;
    // A sub-form's own close: the state back to None, the back key only
    // consumed.
    virtual void SubFormClosed(THostedFrame *frame) = 0;
    virtual TSubFormState SubFormState() const = 0;
    virtual void SetSubFormState(TSubFormState state) = 0;
    bool SubFormOpen() const { return SubFormState() != TSubFormState::None; }

    virtual TBackState BackState() const = 0;
    virtual void SetBackState(TBackState state) = 0;

    // The main list the list operations fill, the filter bar's dates, the
    // frame host (to show the picker, to hide a sub-form), the data module.
    virtual TMainListModel &ListItems() const = 0;
    virtual TFilterDates Filters() const = 0;
    virtual TFrameHost &Host() const = 0;
    virtual TDMod &DMod() const = 0;

    // The title over the list (what stops a record's delete).
    virtual void SetListTitle(const QString &text) = 0;

    // Makes a tab the current tab (the settings' back button: rentals).
    virtual void TabMenu(int tab) = 0;
    // The login frame's hand-over: shortly after, the working screens take
    // its place.
    virtual void LoginHandOver() = 0;
    // The right-to-left switch of Arabic, Hebrew and Persian: the
    // application and the window mirrored, the list templates with them
    // (after a successful login, after the privacy page).
    virtual void ArapcaSetting() = 0;
    // After the account deletion: the working screens give way to the login
    // frame, emptied and opened as on a device without a login (the list
    // column and the add button hidden, no tab current).
    virtual void ReturnToLogin() = 0;
    // Ends the program (the settings after a change of language: the new
    // language takes effect at the next start).
    virtual void CloseProgram() = 0;
};
