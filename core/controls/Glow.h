#pragma once

class QGraphicsEffect;
class QWidget;

// The red glow that marks a field whose check failed: installed on the
// control, off until the check fails.
QGraphicsEffect *InstallGlow(QWidget *control);
