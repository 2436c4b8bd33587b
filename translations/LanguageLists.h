#pragma once
#include "StatusNames.h"

#include <QString>
#include <QStringList>

// The three shared text lists of the user interface and what is derived from
// them. The data module owns one instance; only FillLanguageLists writes it.
//   KeyList   - the Turkish captions as the layouts carry them (275 entries)
//   TransList - the captions of the language, index-parallel to KeyList
//   MsgList   - messages, list headers and case fragments by fixed index
//               (193, 192 or 201 entries by language)
struct TLanguageLists
{
    QStringList KeyList;
    QStringList TransList;
    QStringList MsgList;
    int Language = 0;   // the language whose texts the lists hold (0 = not filled)

    // Names of the codes in the case fragments of messages 24 (rental state),
    // 25 (car owner kind in the rental list) and 42 (the same in the car lists
    // and the picker), and of the insurance states (messages 167 to 169).
    TStatusNames RentalStatusNames;
    TStatusNames RentalOwnerNames;
    TStatusNames CarOwnerNames;
    TStatusNames InsuranceStatusNames;

    // The names belonging to message msgIndex (24, 25, 42, 167..169); empty
    // for any other index.
    const TStatusNames &StatusNames(int msgIndex) const;

    // The layouts carry the Turkish captions (language 1): only the lists
    // of another language translate a frame's captions and items.
    bool TranslatesCaptions() const { return Language > 1; }

    // Entry i of MsgList / TransList; empty outside the list.
    QString Message(int i) const { return MsgList.value(i); }
    QString Caption(int i) const { return TransList.value(i); }
};

// Refills the lists for language n (0..255). A number without texts (0, 15,
// above 22) and a language whose table is not compiled in take the English
// texts, so that every later read by index finds its entry; Language then
// says 2. The new lists are built completely and then put in place at once.
void FillLanguageLists(int n, TLanguageLists &lists);

// The caption of the language for a designed Turkish caption: the TransList
// entry at the first KeyList entry equal to text regardless of case; any
// other text (typed by the user, translated already, empty) comes back as it is.
QString TranslateCaption(const TLanguageLists &lists, const QString &text);
