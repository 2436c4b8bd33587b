#pragma once
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QGraphicsOpacityEffect;

// A short message over the bottom of the main window's panel that fades
// away: fully visible for 1 s, then ten ticks of the fade interval, each
// 0.1 less opaque; the tenth hides it.
class TToast : public QWidget
{
    Q_OBJECT
public:
    explicit TToast(QWidget *parent = nullptr);

    // Shows text over panel; a toast still showing takes the new text and
    // starts again.
    void Show(QWidget *panel, const QString &text, int fadeIntervalMs);
    // One fade step (what the fade timer runs).
    void Tick();

    QString Text() const { return m_text; }
    int Ticks() const { return m_ticks; }
    qreal Opacity() const;
    const QTimer &FadeTimer() const { return m_timer; }

    static constexpr int FirstTickMs = 1000;
    static constexpr int FadeSteps = 10;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QTimer m_timer;
    QGraphicsOpacityEffect *m_effect;
    int m_ticks = 0;
    int m_fadeInterval = 250;
};

// The panel the program's toast shows on (the main window's).
void SetToastHost(QWidget *panel);
// The program's one toast, created on first use.
TToast &Toast();
// Every caller passes 250 ms.
void ShowToast(const QString &text, int fadeIntervalMs = 250);
