#include "FrameCaptions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

template <typename Get, typename Set>
void Translate(const TLanguageLists &lists, Get get, Set set)
{
    const QString text = get();
    const QString translated = TranslateCaption(lists, text);
    if (translated != text)
        set(translated);
}

void TranslateWidget(QWidget *w, const TLanguageLists &lists, TCaptionClasses classes)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (classes & TCaptionClass::Label)
            Translate(lists, [&] { return label->text(); }, [&](const QString &t) { label->setText(t); });
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (classes & TCaptionClass::Edit)
            Translate(lists, [&] { return edit->placeholderText(); },
                      [&](const QString &t) { edit->setPlaceholderText(t); });
    } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
        if (classes & TCaptionClass::CheckBox)
            Translate(lists, [&] { return check->text(); }, [&](const QString &t) { check->setText(t); });
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (classes & TCaptionClass::Button)
            Translate(lists, [&] { return button->text(); }, [&](const QString &t) { button->setText(t); });
        if (classes & TCaptionClass::ButtonHint)
            Translate(lists, [&] { return button->toolTip(); },
                      [&](const QString &t) { button->setToolTip(t); });
    } else if (auto *date = qobject_cast<QDateTimeEdit *>(w)) {
        if ((classes & TCaptionClass::DateEdit) && !qobject_cast<QTimeEdit *>(w))
            Translate(lists, [&] { return date->toolTip(); }, [&](const QString &t) { date->setToolTip(t); });
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (classes & TCaptionClass::ComboBox)
            Translate(lists, [&] { return combo->placeholderText(); },
                      [&](const QString &t) { combo->setPlaceholderText(t); });
    } else if (auto *list = qobject_cast<QListWidget *>(w)) {
        if (classes & TCaptionClass::ListItems) {
            for (int i = 0; i < list->count(); ++i) {
                QListWidgetItem *item = list->item(i);
                Translate(lists, [&] { return item->text(); }, [&](const QString &t) { item->setText(t); });
            }
        }
    }
}

// Composite controls own line edits, buttons and popups of their own whose
// texts are not designed captions.
bool IsComposite(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
}

void Walk(QWidget *parent, const TLanguageLists &lists, TCaptionClasses classes)
{
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w)
            continue;
        TranslateWidget(w, lists, classes);
        if (!IsComposite(w))
            Walk(w, lists, classes);
    }
}

} // namespace

void TranslateWidgetCaptions(QWidget *root, const TLanguageLists &lists, TCaptionClasses classes)
{
    if (root)
        Walk(root, lists, classes);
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
    const bool blocked = combo->blockSignals(true);
    const bool updates = combo->updatesEnabled();
    combo->setUpdatesEnabled(false);
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemText(i, TranslateCaption(lists, combo->itemText(i)));
    combo->setUpdatesEnabled(updates);
    combo->blockSignals(blocked);
}
