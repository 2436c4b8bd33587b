/*
 * Turns one language's table into the lists the interface reads by index. The fill copies captions
 * and messages first and then parses the status names out of those copied messages, so the names
 * always match the language in the list. Caption lookup searches the Turkish keys and answers from
 * the parallel list at the same index.
 */
#include "LanguageLists.h"

#include "LanguageTables.h"
#include "MessageNumbers.h"

const TStatusNames &TLanguageLists::StatusNames(int msgIndex) const
{
    // Static because a reference to it is returned and must outlive the call.
    static const TStatusNames none;
    switch (msgIndex) {
    case Msg::RentalStates: return RentalStatusNames;
    case 25: return RentalOwnerNames;
    case Msg::CarOwnerKinds: return CarOwnerNames;
    case 167:
    case 168:
    case 169: return InsuranceStatusNames;
    default: return none;
    }
}

void FillLanguageLists(int n, TLanguageLists &lists)
{
    int language = n;
    if (!HasLanguageBlock(language) || !LanguageTable(language).Present)
        language = EnglishLanguage;
    const TLanguageTable &texts = LanguageTable(language);

    TLanguageLists filled;
    filled.Language = language;
    filled.KeyList = LanguageTable(TurkishLanguage).Keys;
    // An absent table brings empty lists; resizing pads them with empty strings, keeping keys and
    // captions parallel.
    filled.KeyList.resize(CaptionCount);
    filled.TransList = texts.Captions;
    filled.TransList.resize(CaptionCount);
    filled.MsgList = texts.Messages;
    filled.MsgList.resize(MessageCount(language));
    filled.RentalStatusNames = ParseStatusFragment(filled.Message(Msg::RentalStates));
    filled.RentalOwnerNames = ParseStatusFragment(filled.Message(25));
    filled.CarOwnerNames = ParseStatusFragment(filled.Message(Msg::CarOwnerKinds));
    filled.InsuranceStatusNames = ::InsuranceStatusNames(filled.MsgList);
    lists = std::move(filled);
}

QString TranslateCaption(const TLanguageLists &lists, const QString &text)
{
    if (text.isEmpty())
        return text;
    for (qsizetype i = 0; i < lists.KeyList.size(); ++i) {
        if (lists.KeyList[i].compare(text, Qt::CaseInsensitive) == 0)
            return i < lists.TransList.size() ? lists.TransList[i] : text;
    }
    return text;
}
