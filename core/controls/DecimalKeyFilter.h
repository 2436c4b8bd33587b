#pragma once
#include <QChar>
#include <QString>

class QLineEdit;

// The key rule of number edits: "," types ".", a second "." jumps behind the
// first, a digit typed in the decimals overwrites the one behind the caret,
// and nothing but digits, ".", backspace (8) and Enter (13) gets through (so
// no minus sign). A key that types no character is QChar(0).
struct TDecimalKey
{
    QChar key;              // the character to type, QChar(0) to swallow
    int caret = 0;          // where the caret stands before the key acts
    bool selectNext = false; // select the character behind the caret first
};

TDecimalKey DecimalKeyRule(const QString &text, int caret, QChar key);

// Applies the rule to an edit before the key acts: moves its caret, selects
// the overwritten digit and rewrites key.
void DecimalKeyFilter(QLineEdit *edit, QChar &key);

// Installs the rule on an edit through an event filter.
void InstallDecimalKeyFilter(QLineEdit *edit);
