#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The picker's typed filter. Both sides are compared folded: lower case,
// accents dropped and the Turkish dotted and dotless i taken as i, so that
// "sukru" finds "ŞÜKRÜ" and "istanbul" finds "İSTANBUL". A Chinese name is
// also found by the pinyin initials of its characters ("zw" finds 张伟).

// Lower case without accents; ı and İ become i.
QString FoldForSearch(const QString &text);
// The first pinyin letter of each Chinese character, every other character
// as it stands ("张伟 Ltd" gives "zw Ltd").
QString PinyinInitials(const QString &text);

class TPickerFilter
{
public:
    // The rows' captions; their folded forms are computed once here.
    void SetCaptions(const QStringList &captions);
    int Count() const { return int(m_folded.size()); }
    // Whether row i shows for the typed text (trimmed here); every row shows
    // for an empty text.
    bool Matches(int i, const QString &typed) const;
    QVector<bool> Visible(const QString &typed) const;

private:
    bool MatchesFolded(int i, const QString &t) const;

    QStringList m_folded;
    QStringList m_initials;
};
