/*
 * Caps the height, then moves the window: 1200x1000 on a 1920x1040 desktop becomes 940 high at
 * 50,50.
 */
#include "WindowPlacement.h"

QRect PlaceMainWindow(const QRect &window, const QRect &desktop)
{
    QRect placed = window;
    if (placed.height() > desktop.height() - 100)
        placed.setHeight(desktop.height() - 100);
    const int top = desktop.top() + (desktop.height() - placed.height()) - 50;
    placed.moveTo(desktop.left() + 50, top);
    return placed;
}
