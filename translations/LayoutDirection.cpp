/*
 * Maps a language number to a reading direction and applies it application-wide through Qt's
 * static setter, not per widget.
 */
#include "LayoutDirection.h"

#include <QGuiApplication>

bool IsRightToLeftLanguage(int language)
{
    return language == 7 || language == 13 || language == 14;
}

bool ApplyLayoutDirection(int language)
{
    const bool rightToLeft = IsRightToLeftLanguage(language);
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    return rightToLeft;
}
