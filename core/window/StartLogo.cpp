/*
 * Paints the start logo at a progress between 0 and 1 that one eased animation drives: each new
 * value is stored and asks for a repaint, which reads it back.
 */
#include "StartLogo.h"

#include "PaintedPictures.h"

#include <QPainter>

TStartLogo::TStartLogo(QWidget *parent)
    : QWidget(parent)
{
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(DurationMs);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_progress = value.toReal();
        update();
    });
    connect(&m_animation, &QVariantAnimation::finished, this, &TStartLogo::AnimationFinished);
}

void TStartLogo::Start()
{
    // A repeated start would otherwise paint the 1 left by the last run.
    m_progress = 0;
    m_animation.start();
}

void TStartLogo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(StartFill));
    PaintLogo(painter, QRectF(rect()), m_progress);
}
