#pragma once

class QKeyEvent;
class QPlainTextEdit;

// A note or address memo whose column holds a limited text stops taking
// typed characters (and line breaks) once its text is longer than limit;
// keys that type nothing (deleting, moving) still work. True when the key
// is to be swallowed.
bool MemoRefusesKey(const QPlainTextEdit &memo, const QKeyEvent &event, int limit);
