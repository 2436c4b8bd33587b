#include "PickerFilter.h"

#include <QHash>

#include <unicode/utrans.h>
#include <unicode/ustring.h>

#include <memory>

namespace {

// ICU's Han-to-Latin rules give the pinyin reading; Latin-ASCII drops the
// tone marks. Opening the transliterator is expensive: once per run, main
// thread only like the picker itself.
struct TTransliteratorClose
{
    void operator()(UTransliterator *t) const { utrans_close(t); }
};

UTransliterator *HanLatin()
{
    static std::unique_ptr<UTransliterator, TTransliteratorClose> translit = [] {
        UErrorCode status = U_ZERO_ERROR;
        const QString id = QStringLiteral("Han-Latin; Latin-ASCII");
        UTransliterator *t = utrans_openU(reinterpret_cast<const UChar *>(id.utf16()), int32_t(id.size()),
                                          UTRANS_FORWARD, nullptr, 0, nullptr, &status);
        if (U_FAILURE(status))
            t = nullptr;
        return std::unique_ptr<UTransliterator, TTransliteratorClose>(t);
    }();
    return translit.get();
}

// The head letter of one Chinese character; the character itself when ICU
// has no reading for it.
QString HeadLetter(char32_t ucs4)
{
    static QHash<char32_t, QString> cache;
    if (const auto it = cache.constFind(ucs4); it != cache.constEnd())
        return *it;
    const QString original = QString::fromUcs4(&ucs4, 1);
    QString result = original;
    if (UTransliterator *t = HanLatin()) {
        UChar buffer[32];
        const int32_t length = int32_t(original.size());
        std::copy(original.utf16(), original.utf16() + length, buffer);
        int32_t textLength = length;
        int32_t limit = length;
        UErrorCode status = U_ZERO_ERROR;
        utrans_transUChars(t, buffer, &textLength, int32_t(std::size(buffer)), 0, &limit, &status);
        if (U_SUCCESS(status)) {
            const QString latin = QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer), textLength).trimmed();
            if (!latin.isEmpty() && latin.at(0).isLetter() && latin.at(0).unicode() < 0x80)
                result = latin.left(1);
        }
    }
    cache.insert(ucs4, result);
    return result;
}

} // namespace

QString FoldForSearch(const QString &text)
{
    // Decomposing first splits İ into I and a combining dot, and ş, ğ, ç,
    // ö, ü into their base letters and marks; the marks are dropped.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        folded += c == QChar(0x0131) ? QChar(u'i') : c;
    }
    return folded.toLower();
}

QString PinyinInitials(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (QChar::script(c) == QChar::Script_Han)
            result += HeadLetter(c);
        else
            result += QString::fromUcs4(&c, 1);
    }
    return result;
}

void TPickerFilter::SetCaptions(const QStringList &captions)
{
    m_folded.clear();
    m_initials.clear();
    for (const QString &caption : captions) {
        m_folded << FoldForSearch(caption);
        m_initials << FoldForSearch(PinyinInitials(caption));
    }
}

bool TPickerFilter::MatchesFolded(int i, const QString &t) const
{
    return t.isEmpty() || m_folded.value(i).contains(t) || m_initials.value(i).contains(t);
}

bool TPickerFilter::Matches(int i, const QString &typed) const
{
    return MatchesFolded(i, FoldForSearch(typed.trimmed()));
}

QVector<bool> TPickerFilter::Visible(const QString &typed) const
{
    const QString t = FoldForSearch(typed.trimmed());
    QVector<bool> visible(Count());
    for (int i = 0; i < Count(); ++i)
        visible[i] = MatchesFolded(i, t);
    return visible;
}
