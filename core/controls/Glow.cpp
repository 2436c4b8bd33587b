/*
 * Builds the effect disabled and without offset, so it spreads evenly; the control owns it and
 * callers switch the returned pointer.
 */
#include "Glow.h"

#include <QGraphicsDropShadowEffect>
#include <QWidget>

QGraphicsEffect *InstallGlow(QWidget *control)
{
    auto *glow = new QGraphicsDropShadowEffect(control);
    glow->setColor(QColor(230, 30, 30));
    glow->setBlurRadius(14);
    glow->setOffset(0);
    glow->setEnabled(false);
    control->setGraphicsEffect(glow);
    return glow;
}
