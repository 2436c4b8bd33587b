/*
 * Records the program's desktop calls and answers them from values that a test has set beforehand.
 */
#include "FakePlatform.h"

quint32 TFakePlatform::Random(quint32 bound)
{
    if (randomValues.isEmpty() || bound == 0)
        return 0;
    // Scripted values are reduced to the bound: 7 with bound 5 gives 2.
    return randomValues.takeFirst() % bound;
}

bool TFakePlatform::ShellOpen(const QString &target)
{
    shellOpened << target;
    return true;
}

void TFakePlatform::ShowMessage(const QString &text)
{
    messages << text;
}

void TFakePlatform::AskYesNo(const QString &text, std::function<void(bool yes)> answer)
{
    questions << text;
    // The answer comes before AskYesNo returns, without an event loop.
    const bool yes = yesNoAnswers.isEmpty() ? yesNoAnswer : yesNoAnswers.takeFirst();
    if (answer)
        answer(yes);
}

QString TFakePlatform::ChooseFileToOpen(const QString &filter)
{
    fileFilters << filter;
    return chosenFile;
}
