#pragma once
#include <QColor>
#include <QObject>
#include <QTimer>

namespace Ui {
class Tafrm;
}
class QGraphicsOpacityEffect;
class QMainWindow;
class QPropertyAnimation;

// The start of the main window: borderless on the start fill with the logo
// drawing itself, the placement on the first show, the fade to the working
// fill and the sizeable border afterwards, and the two timers of the login
// hand-over. The window runs what the timers start (its tLoginTimer and
// tLogin2Timer).
class TStartScreen : public QObject
{
    Q_OBJECT
public:
    explicit TStartScreen(QObject *parent = nullptr);

    // 150 ms after the first show: the login frame.
    QTimer tLogin;
    // Started by the login frame's hand-over; 100 ms later the working
    // screens take the login frame's place.
    QTimer tLogin2;

    // Binds the window and its layout (after its setupUi) and shows the
    // start screen: the start fill, no border, the logo on top, the frame
    // panel hidden.
    void Attach(QMainWindow &window, Ui::Tafrm &ui);

    // The first show: tLogin armed, the window placed on its desktop, the
    // icon menu shown, the logo started.
    void FormShow();
    // The logo keeps covering the window.
    void FormResize();
    void saiAnimatedLogoAnimationFinished();
    void fanFadeOutTransitionFinish();

private:
    void SetFill(QRgb argb);

    QMainWindow *m_window = nullptr;
    Ui::Tafrm *ui = nullptr;
    QGraphicsOpacityEffect *m_logoOpacity = nullptr;
    QPropertyAnimation *fanFadeOutTransition = nullptr;
};
