#pragma once
#include "LookupCaches.h"

#include <functional>

class QWidget;
class TSkinFMXComboBox;
class TSkinFMXEdit;

// The fields' side of the lookup caches: what a lookup edit or combo shows
// for the record it names, and the account combos.

// Fills a lookup field's text and id from the record of a kind; the field is
// a change-tracking edit or combo box (else nothing happens). The key comes
// from the field by the mode: the id in its help context, the code typed in
// it (upper-cased), or an id typed in it. True when a record was found
// (help context > 0); otherwise the help context becomes 0 and the text
// stays. The rows stay in SQLListe3.
bool LookupControlText(TLookupCaches &lookups, QWidget *control, TLookupKind kind, int mode);

// A lookup edit as a record's load fills it: the text of the record of a
// kind with that id (customers: name and mobile; cars: model and plate;
// places: their title) and the id, both remembered as loaded. An id below 1
// or one that names no record leaves the text empty; the stored id is kept
// either way. True when a record was found.
bool LoadLookupEdit(TLookupCaches &lookups, TSkinFMXEdit *edit, TLookupKind kind, int id);

// Fills an account combo with the bank (kind 1) or card (kind 2) accounts.
// With selectDefault a single account is chosen (else the empty entry) and
// its id goes into the combo's help context. The combo's Tag is 1 while it
// is being filled.
void FillAccountCombo(const TLookupCaches &lookups, TSkinFMXComboBox *combo, int kind, bool selectDefault);

// A lookup field opens the picker with a click and from the keyboard: Enter,
// Return or F4 while it has the focus. open is the form's own opener (the
// list code and period it asks for); it runs on the release of the mouse
// button and on the key's press, which goes no further.
void OpensPicker(QWidget *field, std::function<void()> open);
