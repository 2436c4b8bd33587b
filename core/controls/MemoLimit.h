#pragma once

class QPlainTextEdit;

// A note field that takes at most limit characters, whatever way they come:
// typed characters (a line break counts one, as it is stored as one "Æ")
// stop at the limit, and a paste or a dropped text is cut to it. The form
// then stores what the field shows, all of it.
void LimitMemoLength(QPlainTextEdit *memo, int limit);
