#pragma once
#include "LanguageLists.h"

#include <QFlags>

class QComboBox;
class QListWidget;
class QWidget;

// Which texts of a frame's controls the caption translation replaces.
enum class TCaptionClass {
    Label = 0x01,       // QLabel: text
    Edit = 0x02,        // QLineEdit: placeholderText (the grey prompt)
    CheckBox = 0x04,    // QCheckBox: text
    DateEdit = 0x08,    // QDateEdit / QDateTimeEdit, not QTimeEdit: toolTip (the hint)
    ComboBox = 0x10,    // QComboBox: placeholderText (the help text)
    Button = 0x20,      // other QAbstractButton (push, tool, radio): text
    ButtonHint = 0x40,  // the same buttons: toolTip
    ListItems = 0x80,   // QListWidget: the items' text
};
Q_DECLARE_FLAGS(TCaptionClasses, TCaptionClass)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCaptionClasses)

// The translation step of a frame's constructor: the layouts carry Turkish
// captions, so nothing happens while the lists hold Turkish (language 1).
// Otherwise as TranslateWidgetCaptions.
void TranslateFrameCaptions(QWidget *frame, const TLanguageLists &lists, TCaptionClasses classes);

// Replaces the chosen texts of every control below root (in child order,
// depth first; the inner parts of combo boxes and date edits are not walked)
// by TranslateCaption of them, whatever the language.
void TranslateWidgetCaptions(QWidget *root, const TLanguageLists &lists, TCaptionClasses classes);

// A frame that translates itself again whenever its language changes (the
// login frame's language page): every chosen text keeps the designed
// Turkish caption it had the first time this ran, and each run translates
// from that key, so that a second change of language finds every caption
// again. A text that was no key stays as it is in every language.
void TranslateKeyedCaptions(QWidget *root, const TLanguageLists &lists, TCaptionClasses classes);

// Translates every item of a combo box by TranslateCaption, with its signals
// blocked and its painting held meanwhile; the current index is kept.
void TranslateComboItems(QComboBox *combo, const TLanguageLists &lists);
