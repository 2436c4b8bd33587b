#pragma once
#include "WindowServices.h"

#include <QObject>

#include <functional>

class QWidget;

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

// Catches Escape and the back key for one window where every key passes:
// an application-wide event filter, since the focused control (a search
// field, the picker's filter) swallows the key's release before the window
// would see it. The key counts on its release, and only when its press also
// went to a control of this window (a popup that Escape closes keeps the
// key to itself). onKey gets the key code and answers whether the key was
// consumed; a consumed release goes no further.
class TBackKeyFilter : public QObject
{
    Q_OBJECT
public:
    TBackKeyFilter(QWidget &window, std::function<bool(int key)> onKey, QObject *parent = nullptr);
    ~TBackKeyFilter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    std::function<bool(int)> m_onKey;
    int m_pressed = 0; // the back key whose press went to this window
};
