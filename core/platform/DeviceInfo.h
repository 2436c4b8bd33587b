#pragma once
#include <QString>

#include <array>

class TPlatform;

// Language and country of the user's desktop.
struct TLocaleInfo
{
    QString CountryCode;
    QString CountryDisplayName;
    QString CurrencySymbol; // not filled: nothing needs it
    QString LanguageCode;
    QString LanguageDisplayName;
};

void FillLocaleInfo(const TPlatform &platform, TLocaleInfo &info);

// The host name, cut as a NetBIOS name is (15 characters); empty when the
// machine gives none.
QString GetComputerNameText(const TPlatform &platform);
// A stable id of this machine for the device id. The raw machine id stays
// on the machine: what leaves it is a keyed hash of it in GUID layout.
// Empty when the machine has no id.
QString ReadMachineGuid(const TPlatform &platform);
bool HasCpuId(const TPlatform &platform);
// Processor identification leaf 1: registers A, B, C, D.
void ReadCpuId(const TPlatform &platform, std::array<quint32, 4> &words);
// Leaf-1 words A, D and C as 24 upper-case hex digits, "ASDZXC" without
// processor identification.
QString CpuIdText(const TPlatform &platform);
// Identifies this installation to the sync server, at most 100 characters.
QString GetDeviceId(const TPlatform &platform);
// Fields of the start-up report by key ("Lang", "TimeZone", "Drives").
QString GetDeviceInfo(const TPlatform &platform, const QString &key);

// The user interface language of the desktop ("en" when it names none).
QString GetUILanguageCode(const TPlatform &platform);
// The program's language number of a language code (2, English, for any
// code the program has no language for).
int LanguageIndexForCode(const QString &code);
// The program's language number of the desktop's language.
int LanguageIndexFromCode(const TPlatform &platform);

// The folder of the program file, with a trailing "/".
QString ExeFolder(const TPlatform &platform);
// Where the database file, the pictures and the first-run marker live.
QString DataFolder(const TPlatform &platform);
