#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

// Code-to-name map of a status column. The statements select the code and the
// program shows Name(code), so interface texts never become statement text.
struct TStatusNames
{
    QMap<int, QString> Names;
    QString Other;   // shown for a code without a name

    QString Name(int code) const { return Names.value(code, Other); }
    bool operator==(const TStatusNames &) const = default;
};

// The names of a case fragment of the message list
// ("case X when 1 then 'NAME' ... else 'OTHER' end AS Y"): its
// when/then pairs in order and its else text.
TStatusNames ParseStatusFragment(const QString &fragment);

// Insurance policy states 0 (due), 1 (continuing) and 2 (completed): messages
// 167 to 169; any other state shows the program's fixed "Diğer".
TStatusNames InsuranceStatusNames(const QStringList &msgList);
