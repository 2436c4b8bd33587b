#pragma once
#include <QRect>

// Where the main window goes on its first show: no taller than the desktop
// less 100, 50 from the desktop's left edge, its bottom 50 above the
// desktop's bottom.
QRect PlaceMainWindow(const QRect &window, const QRect &desktop);
