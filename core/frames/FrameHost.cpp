/*
 * Creates frames on demand from registered makers and keeps them stacked over one panel. ShowFrame
 * fetches or builds a frame, moves it to the end of m_stack and raises it, so the list mirrors the
 * stacking; CurrentFrame walks it from that end. Hidden frames keep their place in it.
 */
#include "FrameHost.h"

#include <QEvent>

THostedFrame *TFrameFactory::Create(TFrameKind kind, TWindowServices &window, QWidget *parent) const
{
    auto it = m_makers.find(kind);
    return it == m_makers.end() ? nullptr : it->second(window, parent);
}

TFrameHost::TFrameHost(QWidget *panel, const TFrameFactory &factory, TWindowServices &window)
    : QObject(panel), m_panel(panel), m_factory(factory), m_window(window)
{
    // Lets eventFilter see the panel's resizes and pass the new size on to the frames, hidden ones
    // included.
    m_panel->installEventFilter(this);
}

THostedFrame *TFrameHost::ShowFrame(TFrameKind kind)
{
    THostedFrame *frame = Frame(kind);
    if (!frame) {
        frame = m_factory.Create(kind, m_window, m_panel);
        if (!frame)
            return nullptr;
        frame->setParent(m_panel);
        // Frames lie on top of each other: each paints its whole area, so
        // that nothing of a frame beneath shows through.
        frame->setAutoFillBackground(true);
        frame->hide();
        m_frames[kind] = frame;
    }
    frame->setGeometry(m_panel->rect());
    m_stack.removeAll(frame);
    m_stack.append(frame);
    frame->raise();
    frame->show();
    frame->Show();
    return frame;
}

void TFrameHost::HideFrame(TFrameKind kind)
{
    THostedFrame *frame = Frame(kind);
    if (!frame || frame->isHidden())
        return;
    frame->hide();
    // Runs after the widget is hidden, so CurrentFrame already gives the frame beneath while Hide
    // runs.
    frame->Hide();
}

THostedFrame *TFrameHost::Frame(TFrameKind kind) const
{
    auto it = m_frames.find(kind);
    return it == m_frames.end() ? nullptr : it->second.data();
}

bool TFrameHost::IsShown(TFrameKind kind) const
{
    THostedFrame *frame = Frame(kind);
    return frame && !frame->isHidden();
}

THostedFrame *TFrameHost::CurrentFrame() const
{
    // isHidden reports only the frame's own state, so a frame still counts while the panel or
    // window is not visible; the null test skips frames already destroyed.
    for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it)
        if (*it && !(*it)->isHidden())
            return *it;
    return nullptr;
}

TFrameKind TFrameHost::CurrentKind() const
{
    THostedFrame *frame = CurrentFrame();
    return frame ? frame->Kind() : TFrameKind::None;
}

bool TFrameHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel && event->type() == QEvent::Resize)
        for (const auto &frame : m_stack)
            if (frame)
                frame->setGeometry(m_panel->rect());
    return QObject::eventFilter(watched, event);
}
