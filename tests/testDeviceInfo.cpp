/*
 * Checks the texts that describe the computer and its user: language number, locale names,
 * processor text, hashed machine id, device id and folders. The functions read their facts from a
 * platform object, and the tests pass a fake one whose fields they set first, so results don't
 * depend on the machine that runs them. The device id is put together from several of the other
 * texts, which is why its tests build the expected value with the same functions.
 */
#include "DeviceInfo.h"
#include "FakePlatform.h"

#include <QRegularExpression>
#include <QtTest>

class TestDeviceInfo : public QObject
{
    Q_OBJECT

private slots:
    void languageNumberOfCode_data();
    void languageNumberOfCode();
    void noCodeGivesNumber15();
    void languageNumberOfDesktop_data();
    void languageNumberOfDesktop();
    void localeInfo_data();
    void localeInfo();
    void cpuIdText();
    void machineGuidIsHashedAndStable();
    void deviceIdLayout();
    void deviceIdCutAt100();
    void deviceInfoKeys_data();
    void deviceInfoKeys();
    void computerNameCut();
    void folders();
};

void TestDeviceInfo::languageNumberOfCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("number");
    // Only the first two letters count and their case doesn't: "PT_br" and "pt-BR" both give 6.
    // Some languages have several codes, such as "tr" and "tu" for 1. Codes that are unknown,
    // empty or a single letter fall back to 2, the number of "en".
    const QList<QPair<const char *, int>> rows = {
        {"tr", 1}, {"tu", 1}, {"en", 2}, {"de", 3}, {"fr", 4}, {"es", 5}, {"sp", 5},
        {"pt", 6}, {"po", 6}, {"ar", 7}, {"ru", 8}, {"zh", 9}, {"hi", 10}, {"id", 11},
        {"in", 11}, {"ma", 12}, {"ms", 12}, {"my", 12}, {"he", 13}, {"fa", 14}, {"vi", 16},
        {"it", 17}, {"ja", 18}, {"th", 19}, {"el", 20}, {"nl", 21}, {"ro", 22},
        {"pt-BR", 6}, {"PT_br", 6}, {"zh-Hans-CN", 9}, {"nb-NO", 2}, {"nb", 2},
        {"", 2}, {"x", 2}, {"C", 2}, {"Tr", 1},
    };
    // The empty code would make an empty row name, so that row is called "empty" to be
    // recognisable in the output.
    for (const auto &[code, number] : rows)
        QTest::newRow(code[0] ? code : "empty") << QString::fromLatin1(code) << number;
}

void TestDeviceInfo::languageNumberOfCode()
{
    QFETCH(QString, code);
    QFETCH(int, number);
    QCOMPARE(LanguageIndexForCode(code), number);
}

// Number 15 is a gap between 14 and 16. All 26 * 26 = 676 pairs of lower-case letters are tried,
// so a code added later can't take it unnoticed.
void TestDeviceInfo::noCodeGivesNumber15()
{
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b) {
            const QString code = QString(QLatin1Char(a)) + QLatin1Char(b);
            QVERIFY2(LanguageIndexForCode(code) != 15, qPrintable(code));
        }
}

void TestDeviceInfo::languageNumberOfDesktop_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("codeStart");
    QTest::addColumn<int>("number");
    QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "pt" << 6;
    QTest::newRow("nb_NO") << QLocale(QLocale::NorwegianBokmal, QLocale::Norway) << "nb" << 2;
    QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << "zh" << 9;
    QTest::newRow("tr_TR") << QLocale(QLocale::Turkish, QLocale::Turkey) << "tr" << 1;
    // The C locale has no language of its own and is treated as English.
    QTest::newRow("C") << QLocale::c() << "en" << 2;
}

void TestDeviceInfo::languageNumberOfDesktop()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, codeStart);
    QFETCH(int, number);
    TFakePlatform platform;
    platform.locale = locale;
    // Only the start is compared, because the code may go on with a script or country.
    QVERIFY2(GetUILanguageCode(platform).startsWith(codeStart), qPrintable(GetUILanguageCode(platform)));
    QCOMPARE(LanguageIndexFromCode(platform), number);
}

void TestDeviceInfo::localeInfo_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("countryCode");
    QTest::addColumn<QString>("countryName");
    QTest::addColumn<QString>("languageCode");
    QTest::addColumn<QString>("languageName");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "DE"
                           << "Deutschland" << "de" << "Deutsch";
    QTest::newRow("tr_TR") << QLocale(QLocale::Turkish, QLocale::Turkey) << "TR"
                           << QString::fromUtf8("Türkiye") << "tr" << QString::fromUtf8("Türkçe");
    // For the C locale the country and both names stay empty, yet the language code is "en".
    QTest::newRow("C") << QLocale::c() << "" << "" << "en" << "";
}

void TestDeviceInfo::localeInfo()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, countryCode);
    QFETCH(QString, countryName);
    QFETCH(QString, languageCode);
    QFETCH(QString, languageName);
    TFakePlatform platform;
    platform.locale = locale;
    TLocaleInfo info;
    // Set beforehand to show that FillLocaleInfo leaves this field as it finds it.
    info.CurrencySymbol = QStringLiteral("kept");
    FillLocaleInfo(platform, info);
    QCOMPARE(info.CountryCode, countryCode);
    QCOMPARE(info.CountryDisplayName, countryName);
    QCOMPARE(info.LanguageCode, languageCode);
    QCOMPARE(info.LanguageDisplayName, languageName);
    QCOMPARE(info.CurrencySymbol, QStringLiteral("kept"));
}

void TestDeviceInfo::cpuIdText()
{
    TFakePlatform platform;
    // The second word is left out of the text. The last word shows the padding: 0xf becomes
    // 0000000F, so the text always has 3 * 8 = 24 digits.
    platform.cpuIdWords = {0x000906EA, 0x01100800, 0x7ffafbbf, 0x0000000f};
    // Words A, D, C in that order, 8 upper-case hex digits each.
    QCOMPARE(CpuIdText(platform), QStringLiteral("000906EA0000000F7FFAFBBF"));
    // Without a processor id a fixed text takes its place, so the device id keeps its layout.
    platform.hasCpuId = false;
    QCOMPARE(CpuIdText(platform), QStringLiteral("ASDZXC"));
}

// The machine id is turned into the shape of a lower-case GUID. The same id has to give the same
// result on each call and a different id another one, while an empty id gives an empty text.
void TestDeviceInfo::machineGuidIsHashedAndStable()
{
    TFakePlatform platform;
    const QString guid = ReadMachineGuid(platform);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                .match(guid).hasMatch());
    // The raw machine id mustn't show through; its first eight characters stand for the whole.
    QVERIFY(!guid.contains(platform.machineId.left(8)));
    QCOMPARE(ReadMachineGuid(platform), guid);
    platform.machineId = QStringLiteral("fedcba9876543210fedcba9876543210");
    QVERIFY(ReadMachineGuid(platform) != guid);
    platform.machineId.clear();
    QCOMPARE(ReadMachineGuid(platform), QString());
}

void TestDeviceInfo::deviceIdLayout()
{
    TFakePlatform platform;
    platform.locale = QLocale(QLocale::German, QLocale::Germany);
    // Leaves the fixed processor text in the device id, so the expected value can be written out
    // literally.
    platform.hasCpuId = false;
    const QString id = GetDeviceId(platform);
    QCOMPARE(id, ReadMachineGuid(platform) + QStringLiteral(";ASDZXC*Deutschland|office-PC"));
}

void TestDeviceInfo::deviceIdCutAt100()
{
    // The name is first cut to 15 characters, "reception-desk-", and then gets "-PC". With a GUID
    // of 36 characters and a processor text of 24, everything except the country takes 36 + 1 + 24
    // + 1 + 1 + 18 = 81, so a country name of 20 or more passes the limit.
    TFakePlatform platform;
    // A long native country name pushes the computer name past 100 characters.
    platform.locale = QLocale(QLocale::Arabic, QLocale::SaudiArabia);
    platform.computerName = QStringLiteral("reception-desk-two");
    TLocaleInfo info;
    FillLocaleInfo(platform, info);
    const QString full = ReadMachineGuid(platform) + QLatin1Char(';') + CpuIdText(platform)
        + QLatin1Char('*') + info.CountryDisplayName + QLatin1Char('|')
        + QStringLiteral("reception-desk-") + QStringLiteral("-PC");
    // Guards the test itself: if the full text were 100 characters or shorter, left(100) would
    // return it whole and the cut would go unchecked.
    QVERIFY(full.size() > 100);
    QCOMPARE(GetDeviceId(platform), full.left(100));
}

// Keys are compared with their case, so "lang" is as unknown as "Disk", and unknown keys give an
// empty text. "TimeZone" simply gives back its own name.
void TestDeviceInfo::deviceInfoKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("Lang") << "Lang" << "en";
    QTest::newRow("TimeZone") << "TimeZone" << "TimeZone";
    QTest::newRow("Drives") << "Drives" << "INT-WIN";
    QTest::newRow("other") << "Disk" << "";
    QTest::newRow("case") << "lang" << "";
}

void TestDeviceInfo::deviceInfoKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    TFakePlatform platform;
    QCOMPARE(GetDeviceInfo(platform, key), value);
}

void TestDeviceInfo::computerNameCut()
{
    TFakePlatform platform;
    platform.computerName = QStringLiteral("a-very-long-host-name.example");
    // Exactly 15 characters remain, and the cut takes no notice of the dot or hyphens. An empty
    // name stays empty.
    QCOMPARE(GetComputerNameText(platform), QStringLiteral("a-very-long-hos"));
    platform.computerName.clear();
    QCOMPARE(GetComputerNameText(platform), QString());
}

void TestDeviceInfo::folders()
{
    TFakePlatform platform;
    platform.exeFolder = QStringLiteral("/opt/quelvarin/");
    QCOMPARE(ExeFolder(platform), QStringLiteral("/opt/quelvarin/"));
    // The data folder is the program's folder, with the trailing slash kept.
    QCOMPARE(DataFolder(platform), QStringLiteral("/opt/quelvarin/"));
}

QTEST_GUILESS_MAIN(TestDeviceInfo)
#include "testDeviceInfo.moc"
