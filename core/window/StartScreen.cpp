/*
 * Runs the main window from its first show to its working look. Attach has to come first, since it
 * sets the window, layout and fade the other methods use. FormShow arms the login timer, places
 * the window and starts the logo; the logo's end starts the fade, and the fade's end gives the
 * window its normal border.
 */
#include "StartScreen.h"

#include "FrameGuard.h"
#include "PaintedPictures.h"
#include "WindowPlacement.h"
#include "ui_anaFrm.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QScreen>

TStartScreen::TStartScreen(QObject *parent) : QObject(parent)
{
    tLogin.setInterval(150);
    tLogin2.setInterval(100);
    for (QTimer *timer : {&tLogin, &tLogin2})
        timer->setSingleShot(true);
}

void TStartScreen::Attach(QMainWindow &window, Ui::Tafrm &form)
{
    m_window = &window;
    ui = &form;
    // The logo widget takes ownership of the effect in setGraphicsEffect; the fade only changes
    // its opacity.
    m_logoOpacity = new QGraphicsOpacityEffect(ui->saiAnimatedLogo);
    m_logoOpacity->setOpacity(1.0);
    ui->saiAnimatedLogo->setGraphicsEffect(m_logoOpacity);
    fanFadeOutTransition = new QPropertyAnimation(m_logoOpacity, "opacity", this);
    fanFadeOutTransition->setStartValue(1.0);
    fanFadeOutTransition->setEndValue(0.0);
    fanFadeOutTransition->setDuration(180);
    connect(ui->saiAnimatedLogo, &TStartLogo::AnimationFinished, this,
            &TStartScreen::saiAnimatedLogoAnimationFinished);
    connect(fanFadeOutTransition, &QPropertyAnimation::finished, this,
            &TStartScreen::fanFadeOutTransitionFinish);

    SetFill(StartFill);
    m_window->setWindowFlag(Qt::FramelessWindowHint, true);
    ui->saiAnimatedLogo->show();
    ui->saiAnimatedLogo->raise();
    ui->vsPanel->hide();
}

void TStartScreen::FormShow()
{
    tLogin.start();
    Guarded("first show: placing the window", [this] {
        if (QScreen *desktop = m_window->screen())
            m_window->setGeometry(PlaceMainWindow(m_window->geometry(), desktop->availableGeometry()));
        ui->pnlMenu->show();
        ui->pnlToolBarAlt->hide();
    });
    // isHidden tells of an explicit hide, so the logo starts even while the window is not on
    // screen yet, and not again after the fade hid it.
    if (!ui->saiAnimatedLogo->isHidden() && !ui->saiAnimatedLogo->Running())
        ui->saiAnimatedLogo->Start();
}

void TStartScreen::FormResize()
{
    ui->saiAnimatedLogo->setGeometry(ui->pnlMain->rect());
}

void TStartScreen::saiAnimatedLogoAnimationFinished()
{
    // Shown while the logo still covers it at full opacity, so the fade uncovers a finished panel.
    ui->vsPanel->show();
    SetFill(WorkFill);
    fanFadeOutTransition->start();
}

void TStartScreen::fanFadeOutTransitionFinish()
{
    ui->saiAnimatedLogo->hide();
    if (m_window->windowFlags() & Qt::FramelessWindowHint) {
        // Changing a window flag hides the window, so its place and visibility are read first and
        // restored after.
        const QRect bounds = m_window->geometry();
        const bool visible = m_window->isVisible();
        m_window->setWindowFlag(Qt::FramelessWindowHint, false);
        m_window->setGeometry(bounds);
        if (visible)
            m_window->show();
    }
}

void TStartScreen::SetFill(QRgb argb)
{
    QPalette fill = m_window->palette();
    fill.setColor(QPalette::Window, QColor::fromRgba(argb));
    m_window->setPalette(fill);
    m_window->setAutoFillBackground(true);
}
