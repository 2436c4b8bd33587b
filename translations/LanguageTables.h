#pragma once
#include <QByteArray>
#include <QStringList>

// The interface texts of every language, compiled into the program as
// resources (translations/data/<nn>-<code>.txt, one UTF-8 line per entry:
// kind letter K, C or M, TAB, index, TAB, text; "\n", "\t" and "\\" are the
// only escapes, and blanks at either end belong to the text).

constexpr int CaptionCount = 275;
constexpr int TurkishLanguage = 1;
constexpr int EnglishLanguage = 2;

// Language numbers that have texts: 1 to 14 and 16 to 22.
bool HasLanguageBlock(int language);

// Entries of the message list of a language with texts: 193, 192 or 201.
int MessageCount(int language);

struct TLanguageTable
{
    bool Present = false;    // a text file for the language is compiled in
    QStringList Keys;        // Turkish caption keys (only the Turkish file has them)
    QStringList Captions;    // CaptionCount entries
    QStringList Messages;    // MessageCount(language) entries
    QStringList Problems;    // format faults met while reading
};

// Reads one text file; missing or faulty entries stay empty and are named in
// Problems, so that every index can still be read.
TLanguageTable ParseLanguageTable(const QByteArray &data, int language);

// The compiled-in table of a language, read on first use and kept. A number
// without texts, or one whose file is not compiled in, gives an absent table.
// Main thread only, like every other reader of the texts.
const TLanguageTable &LanguageTable(int language);
