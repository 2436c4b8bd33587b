/*
 * Holds a line edit to plain decimal input, key by key. The rule itself is a pure function of
 * text, caret and key; a second function applies its answer to the edit, and an event filter feeds
 * that from key presses. The filter lets an unchanged key through to the edit, and handles a
 * changed or refused one itself.
 */
#include "DecimalKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

TDecimalKey DecimalKeyRule(const QString &text, int caret, QChar key)
{
    TDecimalKey r{key, caret, false};
    if (r.key == QLatin1Char(','))
        r.key = QLatin1Char('.');
    const int point = int(text.indexOf(QLatin1Char('.'))) + 1; // 1-based, 0 = none
    if (r.key.isNull() && point > 0 && r.caret == point)
        r.caret = point - 1;
    // In "12.5" the point is 3 (1-based), which is also the caret position just behind it, so a
    // second "." lands there and types nothing.
    if (r.key == QLatin1Char('.') && point > 0) {
        r.key = QChar();
        r.caret = point;
    }
    const bool digit = r.key >= QLatin1Char('0') && r.key <= QLatin1Char('9');
    // In "12.50" with the caret at 3, typing 7 selects the 5 and gives "12.70". At the end of the
    // text there is nothing to overwrite, so the digit is appended.
    if (digit && point > 0 && r.caret >= point && r.caret < text.size())
        r.selectNext = true;
    if (!digit && r.key != QLatin1Char('.') && r.key != QChar(8) && r.key != QChar(13))
        r.key = QChar();
    return r;
}

void DecimalKeyFilter(QLineEdit *edit, QChar &key)
{
    if (!edit)
        return;
    const TDecimalKey r = DecimalKeyRule(edit->text(), edit->cursorPosition(), key);
    if (r.selectNext)
        edit->setSelection(r.caret, 1);
    else if (r.caret != edit->cursorPosition())
        edit->setCursorPosition(r.caret);
    key = r.key;
}

namespace {

class TDecimalKeyEventFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *edit = qobject_cast<QLineEdit *>(watched);
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (!edit || (keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false; // shortcuts (copy, paste, undo) act as usual
        const QString typed = keyEvent->text();
        // Backspace and Enter carry control characters that are not printable, so they are
        // recognised by key code and passed on as 8 and 13.
        const QChar original = typed.size() == 1 && typed.at(0).isPrint() ? typed.at(0)
            : keyEvent->key() == Qt::Key_Backspace ? QChar(8)
            : (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) ? QChar(13)
            : QChar();
        QChar key = original;
        DecimalKeyFilter(edit, key);
        if (original.isNull() || key == original)
            return false; // keys without a character and accepted keys act as usual
        // The key event still holds the character as typed, so a "," that became "." is inserted
        // here and the event is stopped.
        if (!key.isNull())
            edit->insert(QString(key));
        return true;
    }
};

} // namespace

void InstallDecimalKeyFilter(QLineEdit *edit)
{
    if (edit)
        edit->installEventFilter(new TDecimalKeyEventFilter(edit));
}
