/*
 * Translates the texts of a widget tree in place, walking it depth first from a root whose own
 * text stays untouched. Each entry point picks a mode and hands it to the walk, which finds the
 * text to change by the widget's class and the caller's class flags. The plain mode translates
 * what is shown now; the keyed mode translates a caption remembered on the widget, so it can be
 * repeated for another language. Combo box items are outside the walk and have their own function.
 */
#include "FrameCaptions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// With keyed set, the widget keeps the text's designed caption in the
// property keyName the first time, and the translation starts from it.
struct TTranslation
{
    // Held by reference, so the lists must outlive the walk.
    const TLanguageLists &lists;
    bool keyed;

    template <typename Get, typename Set>
    void operator()(QWidget *w, const char *keyName, Get get, Set set) const
    {
        QString text = get();
        if (keyed) {
            // A button first seen as "Save" stores "Save"; after a switch to another language the
            // next pass reads "Save" again, not the translated text. An empty text is stored too
            // and counts as a valid key.
            const QVariant key = w->property(keyName);
            if (key.isValid())
                text = key.toString();
            else
                w->setProperty(keyName, text);
        }
        const QString translated = TranslateCaption(lists, text);
        // Compared with the shown text, not the key: a keyed pass must also write when the
        // translation equals the key but another language is still showing.
        if (translated != get())
            set(translated);
    }
};

// The first matching cast wins, so QCheckBox has to be tested before its base QAbstractButton, or
// check boxes would follow the Button flag.
void TranslateWidget(QWidget *w, const TTranslation &tr, TCaptionClasses classes)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (classes & TCaptionClass::Label)
            tr(w, "captionKey", [&] { return label->text(); }, [&](const QString &t) { label->setText(t); });
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (classes & TCaptionClass::Edit)
            tr(w, "captionKeyPrompt", [&] { return edit->placeholderText(); },
               [&](const QString &t) { edit->setPlaceholderText(t); });
    } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
        if (classes & TCaptionClass::CheckBox)
            tr(w, "captionKey", [&] { return check->text(); }, [&](const QString &t) { check->setText(t); });
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (classes & TCaptionClass::Button)
            tr(w, "captionKey", [&] { return button->text(); }, [&](const QString &t) { button->setText(t); });
        if (classes & TCaptionClass::ButtonHint)
            tr(w, "captionKeyHint", [&] { return button->toolTip(); },
               [&](const QString &t) { button->setToolTip(t); });
    } else if (auto *date = qobject_cast<QDateTimeEdit *>(w)) {
        // QTimeEdit derives from QDateTimeEdit and would otherwise be taken for a date field.
        if ((classes & TCaptionClass::DateEdit) && !qobject_cast<QTimeEdit *>(w))
            tr(w, "captionKeyHint", [&] { return date->toolTip(); },
               [&](const QString &t) { date->setToolTip(t); });
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (classes & TCaptionClass::ComboBox)
            tr(w, "captionKeyPrompt", [&] { return combo->placeholderText(); },
               [&](const QString &t) { combo->setPlaceholderText(t); });
    } else if (auto *list = qobject_cast<QListWidget *>(w)) {
        if (classes & TCaptionClass::ListItems) {
            // Items are not widgets and would all share one key property on the list, so they are
            // translated unkeyed even in a keyed pass.
            const TTranslation plain{tr.lists, false};
            for (int i = 0; i < list->count(); ++i) {
                QListWidgetItem *item = list->item(i);
                plain(w, nullptr, [&] { return item->text(); }, [&](const QString &t) { item->setText(t); });
            }
        }
    }
}

// Composite controls own line edits, buttons and popups of their own whose
// texts are not designed captions.
bool IsComposite(const QWidget *w)
{
    // QAbstractSpinBox also covers the date and time edits.
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
}

void Walk(QWidget *parent, const TTranslation &tr, TCaptionClasses classes)
{
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w)
            continue;
        TranslateWidget(w, tr, classes);
        if (!IsComposite(w))
            Walk(w, tr, classes);
    }
}

} // namespace

void TranslateWidgetCaptions(QWidget *root, const TLanguageLists &lists, TCaptionClasses classes)
{
    if (root)
        Walk(root, TTranslation{lists, false}, classes);
}

void TranslateKeyedCaptions(QWidget *root, const TLanguageLists &lists, TCaptionClasses classes)
{
    if (root)
        Walk(root, TTranslation{lists, true}, classes);
}

void TranslateFrameCaptions(QWidget *frame, const TLanguageLists &lists, TCaptionClasses classes)
{
    if (lists.TranslatesCaptions())
        TranslateWidgetCaptions(frame, lists, classes);
}

void TranslateComboItems(QComboBox *combo, const TLanguageLists &lists)
{
    if (!combo)
        return;
    // Changing the current item's text can emit signals, which would look like a user's change to
    // connected slots. Both earlier states are put back afterwards, so a caller's own blocking
    // survives.
    const bool blocked = combo->blockSignals(true);
    const bool updates = combo->updatesEnabled();
    combo->setUpdatesEnabled(false);
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemText(i, TranslateCaption(lists, combo->itemText(i)));
    combo->setUpdatesEnabled(updates);
    combo->blockSignals(blocked);
}
