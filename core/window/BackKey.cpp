/*
 * Maps a back state to an action and the next state, and watches Escape and Back for one window
 * through an application-wide event filter. The filter notes a press and lets it pass, then calls
 * the handler on the matching release; the handler's result decides whether that release goes any
 * further.
 */
#include "BackKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TBackKeyStep BackKeyStep(TBackState backState)
{
    switch (backState) {
    case TBackState::Consume: return {TBackAction::Consume, TBackState::Idle};
    // Closing something leads to Consume, which uses up one more step without an action before
    // Idle.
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

TBackKeyFilter::TBackKeyFilter(QWidget &window, std::function<bool(int)> onKey, QObject *parent)
    : QObject(parent), m_window(window), m_onKey(std::move(onKey))
{
    qApp->installEventFilter(this);
}

TBackKeyFilter::~TBackKeyFilter()
{
    qApp->removeEventFilter(this);
}

bool TBackKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // The key reaches the window's platform window first and then the
    // focused control and its parents; the control is where it counts.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != &m_window)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (!IsBackKey(key->key()) || key->isAutoRepeat())
        return false;
    if (type == QEvent::KeyPress) {
        m_pressed = key->key();
        return false;
    }
    if (m_pressed != key->key())
        return false;
    // Cleared before the call, so the same release arriving again at a parent widget does not run
    // the handler twice.
    m_pressed = 0;
    return m_onKey && m_onKey(key->key());
}
