/*
 * Shows a fading message over a panel. ShowToast hands the text to the one shared toast when a
 * host panel is set; Show then measures, places and starts it, and the timer drives Tick, which
 * lowers the opacity until the last step hides and detaches the widget.
 */
#include "Toast.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>

namespace {
constexpr int Padding = 10; // on each side of the text
constexpr int BottomGap = 80;
} // namespace

TToast::TToast(QWidget *parent)
    : QWidget(parent)
    , m_effect(new QGraphicsOpacityEffect(this))
{
    // Clicks pass through to the panel underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGraphicsEffect(m_effect);
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &TToast::Tick);
    hide();
}

void TToast::Show(QWidget *panel, const QString &text, int fadeIntervalMs)
{
    if (!panel)
        return;
    // Changing the parent hides a widget, so the show() further down is needed even for a toast
    // that was visible.
    if (parentWidget() != panel)
        setParent(panel);
    m_text = text;
    m_fadeInterval = fadeIntervalMs;

    const QFontMetrics fm(font());
    const int parentWidth = panel->width();
    // The huge rectangle keeps the text from wrapping, which gives its natural width. On a panel
    // 400 wide, a text of 350 makes w = 370 and stays; one of 370 makes 390, over the limit of
    // 380, so w becomes 400.
    int w = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, text).width() + 2 * Padding;
    if (w > parentWidth - 2 * Padding)
        w = parentWidth;
    const int textWidth = qMax(1, w - 2 * Padding);
    // The height depends on where the text wraps, so it is measured only after w is final.
    const int h = fm.boundingRect(QRect(0, 0, textWidth, 1 << 20), Qt::TextWordWrap, text).height()
        + 2 * Padding;
    setGeometry((parentWidth - w) / 2, panel->height() - h - BottomGap, w, h);

    // Count, opacity and timer all start over, so a toast caught half faded is fully visible again
    // for the first interval.
    m_ticks = 0;
    m_effect->setOpacity(1.0);
    show();
    raise();
    update();
    m_timer.start(FirstTickMs);
}

void TToast::Tick()
{
    ++m_ticks;
    if (m_ticks >= FadeSteps) {
        m_timer.stop();
        hide();
        setParent(nullptr);
        return;
    }
    // The first tick gives 0.9 and the ninth 0.1.
    m_effect->setOpacity(qreal(FadeSteps - m_ticks) / FadeSteps);
    // Replaces the longer first wait with the fade interval.
    m_timer.setInterval(m_fadeInterval);
}

qreal TToast::Opacity() const
{
    return m_effect->opacity();
}

void TToast::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40, 230));
    p.drawRoundedRect(rect(), 8, 8);
    p.setPen(Qt::white);
    p.drawText(rect().adjusted(Padding, Padding, -Padding, -Padding),
               Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

namespace {
// The QPointer turns null when the panel is destroyed, and ShowToast then does nothing.
QPointer<QWidget> &Host()
{
    static QPointer<QWidget> host;
    return host;
}
} // namespace

void SetToastHost(QWidget *panel)
{
    Host() = panel;
}

TToast &Toast()
{
    // Not owned by the panel between toasts (it detaches when it fades), so
    // it is kept here; a toast deleted with its panel is made again.
    static QPointer<TToast> toast;
    if (!toast)
        toast = new TToast;
    return *toast;
}

void ShowToast(const QString &text, int fadeIntervalMs)
{
    if (Host())
        Toast().Show(Host(), text, fadeIntervalMs);
}
