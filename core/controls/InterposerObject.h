#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>

class QKeyEvent;

// The form controls remember the value a record was loaded with, so that a
// form knows which fields the user changed: the Set… setters load a value
// and remember it in one step, Changed compares the current value with the
// remembered one. Plain setters of the Qt bases leave the remembered value
// as it is.

// Two integers every control carries: Tag (a code the form uses, e.g. the
// picker kind or "being filled") and HelpContext (the id of the record a
// lookup field refers to: 0 none, negative a record still to create). Both
// are properties of each control class too, so layouts can set them.
class TControlTags
{
public:
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    int HelpContext() const { return m_helpContext; }
    void SetHelpContext(int id) { m_helpContext = id; }

private:
    int m_tag = 0;
    int m_helpContext = 0;
};

class TSkinFMXEdit : public QLineEdit, public TControlTags
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
public:
    explicit TSkinFMXEdit(QWidget *parent = nullptr);
    void SetEText(const QString &sText);
    void SetInteger(int id);
    bool Changed() const;
    bool ChangedInt() const;
    QString ZOrjinalEdit() const { return m_orjinal; }
    int ZiOrjinalEdit() const { return m_orjinalId; }

signals:
    // A sub-form opened for this lookup field saved its record: the record's
    // name and id are in the field and the sub-form has closed. The frame
    // of the field reacts as to a choice (the rental takes the car's price
    // and kilometres).
    void HandedBack();

private:
    QString m_orjinal;
    int m_orjinalId = 0;
};

class TSkinFMXComboBox : public QComboBox, public TControlTags
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
public:
    explicit TSkinFMXComboBox(QWidget *parent = nullptr);
    // Remembers the requested index even when the list cannot select it.
    void SetItems(int eitems);
    void SetInteger(int id);
    bool Changed() const;
    bool ChangedInt() const;
    int ZOrjinalCB() const { return m_orjinal; }
    int ZOrjinalCBInt() const { return m_orjinalId; }

private:
    int m_orjinal = -1;
    int m_orjinalId = 0;
};

class TSkinFMXDateEdit : public QDateEdit, public TControlTags
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
public:
    explicit TSkinFMXDateEdit(QWidget *parent = nullptr);
    // Takes the date part of a "dd.mm.yyyy[ hh:nn:ss]" text; a text that is
    // no date leaves the shown date as it is.
    void SetDatem(const QString &tDate);
    QString Tarih() const; // dd.mm.yyyy
    bool Changed() const;
    QString ZOrjinalDate() const { return m_orjinal; }

private:
    QString m_orjinal;
};

class TSkinFMXTimeEdit : public QTimeEdit, public TControlTags
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
public:
    explicit TSkinFMXTimeEdit(QWidget *parent = nullptr);
    // Takes the "hh:nn" of a "dd.mm.yyyy hh:nn:ss" text; a text without a
    // time there leaves the shown time as it is.
    void SetTimes(const QString &tTime);
    QString Saat() const; // hh:nn
    bool Changed() const;
    QString ZOrjinalTime() const { return m_orjinal; }

private:
    QString m_orjinal;
};

class TSkinFMXMemo : public QPlainTextEdit, public TControlTags
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
public:
    explicit TSkinFMXMemo(QWidget *parent = nullptr);
    void SetText(const QString &sText);
    // Compared as stored lines, so the line-break style is no change.
    bool Changed() const;
    QString ZOrjinalMemo() const { return m_orjinal; }

    // The most characters the memo holds (0: no limit), counted as it is
    // stored: one "Æ" for each line break. What is typed or pasted beyond
    // it is refused where it was put, so the column gets the whole text.
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int characters);

private:
    void KeepWithinMaxLength();

    QString m_orjinal;
    int m_maxLength = 0;
    bool m_cutting = false;
};

// The typing stop of a note memo: a key that types a character or a line
// break is swallowed once the memo's text (line breaks included) is longer
// than limit characters. Editing keys still work.
bool MemoTypingStops(const TSkinFMXMemo &memo, const QKeyEvent &event, int limit);

class TSkinFMXCheckBox : public QCheckBox, public TControlTags
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
public:
    explicit TSkinFMXCheckBox(QWidget *parent = nullptr);
    bool IsChecked() const { return isChecked(); }
    void SetIsChecked(bool bBoolean);
    bool Changed() const;
    bool ZOrjinalCBox() const { return m_orjinal; }

private:
    bool m_orjinal = false;
};

// A button whose pushed state serves as a toggle.
class TSkinFMXButton : public QPushButton, public TControlTags
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
public:
    explicit TSkinFMXButton(QWidget *parent = nullptr);
    void SetIsChecked(bool bBoolean);
    bool Changed() const;
    bool ZOrjinalButton() const { return m_orjinal; }

signals:
    // A sub-form this button opened saved its record: the record's id is in
    // the button's help context and the sub-form has closed (the rental
    // form's payment and transfer buttons).
    void HandedBack();

private:
    bool m_orjinal = false;
};

// A panel whose Tag holds a chosen code (for example the payment kind).
class TSkinFMXPanel : public QFrame, public TControlTags
{
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
public:
    explicit TSkinFMXPanel(QWidget *parent = nullptr);
    void SetIsChecked(int ID);
    bool Changed() const;
    int ZOrjinalPnl() const { return m_orjinal; }

private:
    int m_orjinal = 0;
};
