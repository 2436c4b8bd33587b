/*
 * Connects form fields to the lookup caches and to their pickers. A field's id or typed text
 * becomes a key, the cache returns a row, and the row's text and id go back into the field, the id
 * in its help context. Loading a record also sets the remembered values that change tracking
 * compares with, while a lookup made during editing leaves them alone, so the field then counts as
 * changed. Account combos are filled from the caches' name and id lists, matched by index.
 */
#include "LookupControls.h"

#include "InterposerObject.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

QString ControlText(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentText();
    return {};
}

void SetControlText(QWidget *control, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->setCurrentText(text); // an editable combo shows it; a list selects it
}

// Builds the cache key for a mode. A typed id must be a whole number once trimmed: " 12 " gives
// 12, while "12a" gives an invalid QVariant rather than 0.
QVariant KeyOf(QWidget *control, const TControlTags &tags, int mode)
{
    switch (mode) {
    case LookupById:
        return tags.HelpContext();
    case LookupByCode:
        return ControlText(control).toUpper();
    default: {
        bool ok = false;
        const int id = ControlText(control).trimmed().toInt(&ok);
        return ok ? QVariant(id) : QVariant();
    }
    }
}

} // namespace

bool LookupControlText(TLookupCaches &lookups, QWidget *control, TLookupKind kind, int mode)
{
    // A cast across to a sibling base: TControlTags does not derive from QWidget, so a static_cast
    // would not compile. It gives null for a control without tags.
    auto *tags = dynamic_cast<TControlTags *>(control);
    if (!tags)
        return false;
    const std::optional<TLookupRow> row =
        lookups.Lookup(kind, static_cast<TLookupMode>(mode), KeyOf(control, *tags, mode));
    if (!row) {
        // Drops the old id, so the field cannot go on pointing at a record its text no longer
        // names.
        tags->SetHelpContext(0);
        return false;
    }
    SetControlText(control, row->Text);
    tags->SetHelpContext(row->Id);
    return tags->HelpContext() > 0;
}

bool LoadLookupEdit(TLookupCaches &lookups, TSkinFMXEdit *edit, TLookupKind kind, int id)
{
    if (!edit)
        return false;
    // Places are found by their id; the others by the id as typed.
    const TLookupMode mode = kind == TLookupKind::Place ? LookupById : LookupByTypedId;
    // Ids of 0 and below (none, or a record still to create) are not looked up.
    const std::optional<TLookupRow> row = id > 0 ? lookups.Lookup(kind, mode, id) : std::nullopt;
    edit->SetEText(row ? row->Text : QString());
    edit->SetInteger(id);
    return row.has_value();
}

void FillAccountCombo(const TLookupCaches &lookups, TSkinFMXComboBox *combo, int kind, bool selectDefault)
{
    if (!combo || (kind != 1 && kind != 2))
        return;
    const QStringList &names = kind == 1 ? lookups.AccountNames1() : lookups.AccountNames2();
    const QStringList &ids = kind == 1 ? lookups.AccountIds1() : lookups.AccountIds2();
    combo->SetTag(1); // the forms' change handlers skip their own lookup meanwhile
    combo->setUpdatesEnabled(false);
    combo->clear();
    combo->addItems(names);
    if (selectDefault) {
        // Two names mean the empty entry plus a single account, so index 1 is that account; with
        // three or more the user has to choose, and index 0 stays.
        const int index = names.size() == 2 ? 1 : 0;
        combo->setCurrentIndex(index);
        combo->SetHelpContext(ids.value(index).toInt()); // 0 when not a number
    } else {
        // Nothing is selected, and the help context keeps the value it had.
        combo->setCurrentIndex(-1);
    }
    combo->setEnabled(true);
    combo->setVisible(true);
    combo->setUpdatesEnabled(true);
    combo->SetTag(0);
}

namespace {

class TPickerOpener : public QObject
{
public:
    // The field is the parent, so the opener and its stored function live as long as the field
    // does.
    TPickerOpener(QWidget *field, std::function<void()> open)
        : QObject(field), m_open(std::move(open))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                m_open();
            // The release is passed on, so the field still does its own mouse handling.
            return false;
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent *>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_F4:
                m_open();
                return true;
            default:
                return false;
            }
        default:
            return false;
        }
    }

private:
    std::function<void()> m_open;
};

} // namespace

// Call this once per field: each call adds another opener, and one click would then run them all.
void OpensPicker(QWidget *field, std::function<void()> open)
{
    if (field && open)
        new TPickerOpener(field, std::move(open));
}
