#include "UpperCaseInput.h"

#include <QLineEdit>

void InstallUpperCaseInput(QLineEdit *edit)
{
    if (!edit)
        return;
    // What the user types or pastes; a text the program puts there (a
    // record's name) shows as it is.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        const int caret = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(caret);
    });
}
