/*
 * Derives the device's id, its locale details and the program's language number from what
 * TPlatform reports. GetDeviceId joins the machine id, CPU words, country and computer name into
 * one text, while LanguageIndexFromCode turns the user's locale into a code and then a number.
 * Nothing is kept between calls except constant tables, so a changed locale shows at the next
 * call.
 */
#include "DeviceInfo.h"

#include "Platform.h"

#include <QHash>
#include <QLocale>
#include <QMessageAuthenticationCode>

namespace {

bool NamesNoLanguage(const QLocale &locale)
{
    return locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage;
}

// Pads to eight digits, so 0xABC becomes "00000ABC" and joined words keep fixed positions.
QString Hex8(quint32 word)
{
    return QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// Without a territory both country fields are empty. The language code is cut to two letters here,
// while GetUILanguageCode returns it whole, and falls back to "en".
void FillLocaleInfo(const TPlatform &platform, TLocaleInfo &info)
{
    const QLocale locale = platform.UserLocale();
    const bool hasTerritory = locale.territory() != QLocale::AnyTerritory;
    info.CountryCode = hasTerritory ? QLocale::territoryToCode(locale.territory()) : QString();
    info.CountryDisplayName = hasTerritory ? locale.nativeTerritoryName() : QString();
    info.LanguageCode = NamesNoLanguage(locale)
        ? QStringLiteral("en")
        : QLocale::languageToCode(locale.language()).left(2);
    if (info.LanguageCode.isEmpty())
        info.LanguageCode = QStringLiteral("en");
    info.LanguageDisplayName = NamesNoLanguage(locale) ? QString() : locale.nativeLanguageName();
}

QString GetComputerNameText(const TPlatform &platform)
{
    return platform.ComputerName().trimmed().left(15);
}

// Takes the first 32 of the 64 hex digits of an HMAC-SHA256 and groups them 8-4-4-4-12, 36
// characters with the hyphens. An empty machine id gives an empty text. Changing the key changes
// the id of every device that has a machine id.
QString ReadMachineGuid(const TPlatform &platform)
{
    const QByteArray id = platform.MachineId().trimmed().toLatin1();
    if (id.isEmpty())
        return {};
    // Keyed so that the value cannot be matched against the machine id that
    // other programs see.
    static const QByteArray key = QByteArrayLiteral("Quelvarin device id v1");
    const QByteArray hex =
        QMessageAuthenticationCode::hash(id, key, QCryptographicHash::Sha256).toHex().left(32);
    return QString::fromLatin1(hex.mid(0, 8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-'
                               + hex.mid(16, 4) + '-' + hex.mid(20, 12));
}

bool HasCpuId(const TPlatform &platform)
{
    return platform.HasCpuId();
}

void ReadCpuId(const TPlatform &platform, std::array<quint32, 4> &words)
{
    words = platform.CpuIdLeaf1();
}

// Words 0, 3 and 2 in this order, 24 characters; word 1 is left out. The text is part of the
// device id, so order and fallback must not change.
QString CpuIdText(const TPlatform &platform)
{
    if (!HasCpuId(platform))
        return QStringLiteral("ASDZXC");
    std::array<quint32, 4> w{};
    ReadCpuId(platform, w);
    return Hex8(w[0]) + Hex8(w[3]) + Hex8(w[2]);
}

// With a machine id and CPU words, 62 characters precede the country name. A 15-character computer
// name with "|" and "-PC" adds 19, so a country name of up to 19 characters fits; a longer one
// pushes the end of the text past the cut at 100.
QString GetDeviceId(const TPlatform &platform)
{
    TLocaleInfo info;
    FillLocaleInfo(platform, info);
    const QString id = ReadMachineGuid(platform) + QLatin1Char(';') + CpuIdText(platform)
        + QLatin1Char('*') + info.CountryDisplayName + QLatin1Char('|')
        + GetComputerNameText(platform) + QStringLiteral("-PC");
    return id.left(100);
}

// Keys are matched with their case, and an unknown key gives an empty string.
QString GetDeviceInfo(const TPlatform &platform, const QString &key)
{
    if (key == QLatin1String("Lang"))
        return GetUILanguageCode(platform);
    if (key == QLatin1String("TimeZone"))
        return QStringLiteral("TimeZone");
    if (key == QLatin1String("Drives"))
        return QStringLiteral("INT-WIN");
    return {};
}

QString GetUILanguageCode(const TPlatform &platform)
{
    const QLocale locale = platform.UserLocale();
    if (NamesNoLanguage(locale))
        return QStringLiteral("en");
    // The ISO 639 code of the language alone ("de", "pt"), as the desktop's
    // language service reports it.
    const QString code = QLocale::languageToCode(locale.language());
    return code.isEmpty() ? QStringLiteral("en") : code;
}

// Only the first two letters count, in either case: "pt-BR" gives 6 and "DE" gives 3. Several
// codes may share a number. An unknown or empty code gives 2, the number of "en".
int LanguageIndexForCode(const QString &code)
{
    // Number 15 has no language list, so no code leads to it.
    static const QHash<QString, int> numbers = {
        {QStringLiteral("tr"), 1},  {QStringLiteral("tu"), 1},  {QStringLiteral("en"), 2},
        {QStringLiteral("de"), 3},  {QStringLiteral("fr"), 4},  {QStringLiteral("es"), 5},
        {QStringLiteral("sp"), 5},  {QStringLiteral("pt"), 6},  {QStringLiteral("po"), 6},
        {QStringLiteral("ar"), 7},  {QStringLiteral("ru"), 8},  {QStringLiteral("zh"), 9},
        {QStringLiteral("hi"), 10}, {QStringLiteral("id"), 11}, {QStringLiteral("in"), 11},
        {QStringLiteral("ma"), 12}, {QStringLiteral("ms"), 12}, {QStringLiteral("my"), 12},
        {QStringLiteral("he"), 13}, {QStringLiteral("fa"), 14}, {QStringLiteral("vi"), 16},
        {QStringLiteral("it"), 17}, {QStringLiteral("ja"), 18}, {QStringLiteral("th"), 19},
        {QStringLiteral("el"), 20}, {QStringLiteral("nl"), 21}, {QStringLiteral("ro"), 22},
    };
    return numbers.value(code.left(2).toLower(), 2);
}

int LanguageIndexFromCode(const TPlatform &platform)
{
    return LanguageIndexForCode(GetUILanguageCode(platform));
}

QString ExeFolder(const TPlatform &platform)
{
    return platform.ExeFolder();
}

QString DataFolder(const TPlatform &platform)
{
    return ExeFolder(platform);
}
