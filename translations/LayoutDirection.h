#pragma once

// Arabic (7), Hebrew (13) and Persian (14) are written right to left.
bool IsRightToLeftLanguage(int language);

// Sets the application's layout direction for the language, so that frames
// built from layouts mirror themselves; returns whether it is right to left.
bool ApplyLayoutDirection(int language);
