#include "InterposerObject.h"

#include "SqlText.h"

#include <QKeyEvent>
#include <QTextCursor>

namespace {
const QString DateFormat = QStringLiteral("dd.MM.yyyy");
const QString TimeFormat = QStringLiteral("hh:mm");
} // namespace

TSkinFMXEdit::TSkinFMXEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void TSkinFMXEdit::SetEText(const QString &sText)
{
    setText(sText);
    m_orjinal = sText;
}

void TSkinFMXEdit::SetInteger(int id)
{
    SetHelpContext(id);
    m_orjinalId = id;
}

bool TSkinFMXEdit::Changed() const
{
    return text() != m_orjinal;
}

bool TSkinFMXEdit::ChangedInt() const
{
    return HelpContext() != m_orjinalId;
}

TSkinFMXComboBox::TSkinFMXComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

void TSkinFMXComboBox::SetItems(int eitems)
{
    setCurrentIndex(eitems);
    m_orjinal = eitems;
}

void TSkinFMXComboBox::SetInteger(int id)
{
    SetHelpContext(id);
    m_orjinalId = id;
}

bool TSkinFMXComboBox::Changed() const
{
    return currentIndex() != m_orjinal;
}

bool TSkinFMXComboBox::ChangedInt() const
{
    return HelpContext() != m_orjinalId;
}

TSkinFMXDateEdit::TSkinFMXDateEdit(QWidget *parent)
    : QDateEdit(parent)
{
    // Dates read left to right in every language. The direction must be set
    // before the format: a right-to-left edit reverses its sections when the
    // format is set.
    setLayoutDirection(Qt::LeftToRight);
    setDisplayFormat(DateFormat);
}

void TSkinFMXDateEdit::SetDatem(const QString &tDate)
{
    const QString part = tDate.left(10);
    const QDate d = QDate::fromString(part, QStringLiteral("d.M.yyyy"));
    if (d.isValid())
        setDate(d);
    m_orjinal = part;
}

QString TSkinFMXDateEdit::Tarih() const
{
    return DateText(date());
}

bool TSkinFMXDateEdit::Changed() const
{
    return Tarih() != m_orjinal;
}

TSkinFMXTimeEdit::TSkinFMXTimeEdit(QWidget *parent)
    : QTimeEdit(parent)
{
    setLayoutDirection(Qt::LeftToRight); // as the date edit
    setDisplayFormat(TimeFormat);
}

void TSkinFMXTimeEdit::SetTimes(const QString &tTime)
{
    const QString part = tTime.mid(11, 5);
    const QTime t = QTime::fromString(part, QStringLiteral("h:mm"));
    if (t.isValid())
        setTime(t);
    m_orjinal = part;
}

QString TSkinFMXTimeEdit::Saat() const
{
    return TimeText(time()).left(5);
}

bool TSkinFMXTimeEdit::Changed() const
{
    return Saat() != m_orjinal;
}

TSkinFMXMemo::TSkinFMXMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Tab goes on to the next field, as in every other field of a form.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &TSkinFMXMemo::KeepWithinMaxLength);
}

void TSkinFMXMemo::SetMaxLength(int characters)
{
    m_maxLength = qMax(0, characters);
    KeepWithinMaxLength();
}

void TSkinFMXMemo::KeepWithinMaxLength()
{
    if (m_maxLength == 0 || m_cutting)
        return;
    // A line break of the memo is one character, as its "Æ" is.
    const int excess = int(toPlainText().size()) - m_maxLength;
    if (excess <= 0)
        return;
    m_cutting = true;
    QTextCursor cursor = textCursor();
    const int end = cursor.position();
    // What was just put in ends at the cursor; a text set by the program
    // leaves the cursor at the start, and its end goes.
    const int start = end >= excess ? end - excess : m_maxLength;
    cursor.setPosition(start);
    cursor.setPosition(end >= excess ? end : start + excess, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
    m_cutting = false;
}

void TSkinFMXMemo::SetText(const QString &sText)
{
    const QString t = sText.trimmed();
    setPlainText(t);
    m_orjinal = t;
}

bool TSkinFMXMemo::Changed() const
{
    return JoinLines(m_orjinal) != JoinLines(toPlainText());
}

bool MemoTypingStops(const TSkinFMXMemo &memo, const QKeyEvent &event, int limit)
{
    const QString typed = event.text();
    const bool typesCharacter = !typed.isEmpty()
        && (typed.at(0).isPrint() || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter);
    return typesCharacter && memo.toPlainText().size() > limit;
}

TSkinFMXCheckBox::TSkinFMXCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
}

void TSkinFMXCheckBox::SetIsChecked(bool bBoolean)
{
    setChecked(bBoolean);
    m_orjinal = bBoolean;
}

bool TSkinFMXCheckBox::Changed() const
{
    return isChecked() != m_orjinal;
}

TSkinFMXButton::TSkinFMXButton(QWidget *parent)
    : QPushButton(parent)
{
}

void TSkinFMXButton::SetIsChecked(bool bBoolean)
{
    // Only a toggle button keeps a pushed state.
    setCheckable(true);
    setChecked(bBoolean);
    m_orjinal = bBoolean;
}

bool TSkinFMXButton::Changed() const
{
    return isChecked() != m_orjinal;
}

TSkinFMXPanel::TSkinFMXPanel(QWidget *parent)
    : QFrame(parent)
{
}

void TSkinFMXPanel::SetIsChecked(int ID)
{
    SetTag(ID);
    m_orjinal = ID;
}

bool TSkinFMXPanel::Changed() const
{
    return Tag() != m_orjinal;
}
