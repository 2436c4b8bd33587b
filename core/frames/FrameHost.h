#pragma once
#include "FrameKind.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

class TWindowServices;

// A frame hosted in the main window's panel. The host creates it on its
// first show, keeps it until the program ends and only hides and shows it
// again. Show and Hide are the frame's own show and hide operations: the
// host runs them right after it has shown or hidden the widget (also after
// the first show, so constructors do not call Show themselves). Frames lie
// on top of each other, so each paints its whole area: nothing of the frame
// beneath shows through its header or toolbar.
class THostedFrame : public QWidget
{
    Q_OBJECT
public:
    THostedFrame(TFrameKind kind, QWidget *parent)
        : QWidget(parent), m_kind(kind)
    {
        setAutoFillBackground(true);
    }
    TFrameKind Kind() const { return m_kind; }

    virtual void Show() {}
    virtual void Hide() {}

private:
    TFrameKind m_kind;
};

// Makes the frame of a kind. Later frames replace the stand-ins by
// registering their own maker; the window never names a frame class. A
// frame gets the window's services, never the window.
class TFrameFactory
{
public:
    using TMaker = std::function<THostedFrame *(TWindowServices &window, QWidget *parent)>;

    void Register(TFrameKind kind, TMaker maker) { m_makers[kind] = std::move(maker); }
    bool Has(TFrameKind kind) const { return m_makers.count(kind) != 0; }
    // nullptr when nothing is registered for the kind.
    THostedFrame *Create(TFrameKind kind, TWindowServices &window, QWidget *parent) const;

private:
    std::map<TFrameKind, TMaker> m_makers;
};

// The program's factory: stand-ins for every kind until the real frames
// register themselves.
TFrameFactory &ProgramFrames();

// The frames of the main window's panel. All of them fill the panel and lie
// on top of each other: showing one raises it over the others, hiding one
// reveals what lies beneath.
class TFrameHost : public QObject
{
    Q_OBJECT
public:
    TFrameHost(QWidget *panel, const TFrameFactory &factory, TWindowServices &window);

    QWidget *Panel() const { return m_panel; }

    // Creates the frame on first use, raises and shows it, then runs its
    // Show. nullptr when the factory has no frame of that kind.
    THostedFrame *ShowFrame(TFrameKind kind);
    // Hides the frame and runs its Hide; nothing for a frame never shown or
    // hidden already.
    void HideFrame(TFrameKind kind);

    // nullptr until the frame's first show.
    THostedFrame *Frame(TFrameKind kind) const;
    template <class T> T *FrameAs(TFrameKind kind) const { return qobject_cast<T *>(Frame(kind)); }
    bool IsShown(TFrameKind kind) const;
    // The topmost frame that is not hidden.
    THostedFrame *CurrentFrame() const;
    TFrameKind CurrentKind() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_panel;
    const TFrameFactory &m_factory;
    TWindowServices &m_window;
    std::map<TFrameKind, QPointer<THostedFrame>> m_frames;
    QList<QPointer<THostedFrame>> m_stack; // bottom first
};
