/*
 * Judges a key by the text it types: with limit 10, a memo of 10 characters still takes one, and
 * at 11 refuses.
 */
#include "MemoKeyLimit.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

bool MemoRefusesKey(const QPlainTextEdit &memo, const QKeyEvent &event, int limit)
{
    const QString typed = event.text();
    const bool typesCharacter = !typed.isEmpty()
        && (typed.at(0).isPrint() || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter);
    return typesCharacter && memo.toPlainText().size() > limit;
}
