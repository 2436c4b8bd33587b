/*
 * Holds a memo to a length from two sides: an event filter swallows typed keys at the limit, and
 * Cut trims whatever else made the text too long, after each change. LimitMemoLength attaches
 * both.
 */
#include "MemoLimit.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

class TMemoLimit : public QObject
{
public:
    TMemoLimit(QPlainTextEdit *memo, int limit) : QObject(memo), m_memo(memo), m_limit(limit)
    {
        memo->installEventFilter(this);
        connect(memo, &QPlainTextEdit::textChanged, this, &TMemoLimit::Cut);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning false passes the event on to the memo; true swallows it.
        if (watched != m_memo || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        const QString typed = key->text();
        const bool typesCharacter = !typed.isEmpty()
            && (typed.at(0).isPrint() || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
        // Typing over a selection replaces it and may go on.
        return typesCharacter && !m_memo->textCursor().hasSelection() && Length() >= m_limit;
    }

private:
    qsizetype Length() const { return m_memo->toPlainText().size(); }

    // A paste past the limit keeps the first limit characters.
    void Cut()
    {
        if (m_cutting || Length() <= m_limit)
            return;
        // Removing text emits textChanged again, which calls Cut; the flag stops that nested call.
        m_cutting = true;
        QTextCursor cursor = m_memo->textCursor();
        const int position = cursor.position();
        cursor.setPosition(m_limit);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // The caret returns to its place, or to the new end if that place was cut away.
        cursor.setPosition(qMin(position, m_limit));
        m_memo->setTextCursor(cursor);
        m_cutting = false;
    }

    QPlainTextEdit *m_memo;
    int m_limit;
    bool m_cutting = false;
};

} // namespace

void LimitMemoLength(QPlainTextEdit *memo, int limit)
{
    // The memo is the parent and deletes the object with itself.
    if (memo)
        new TMemoLimit(memo, limit);
}
