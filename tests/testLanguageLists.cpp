// The language lists: the compiled-in tables of all 21 languages, their
// shape against English, the filling routine with its fallback, caption
// lookup, and the right-to-left switch.
#include "LanguageLists.h"
#include "LanguageTables.h"
#include "LayoutDirection.h"

#include <QGuiApplication>
#include <QtTest>

namespace {

// The numbers run from 1 to 22 without 15, which has no texts and serves below as a fallback case.
const QList<int> AllLanguages = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                 12, 13, 14, 16, 17, 18, 19, 20, 21, 22};

// Counts the spaces at the start and at the end of a text; tabs and line breaks do not count. The
// second loop stops short of the leading blanks, so a text of three blanks gives {3, 0} and not
// {3, 3}, while " a  " gives {1, 2}.
QPair<int, int> Blanks(const QString &text)
{
    qsizetype lead = 0;
    while (lead < text.size() && text[lead] == u' ')
        ++lead;
    qsizetype trail = 0;
    while (trail < text.size() - lead && text[text.size() - 1 - trail] == u' ')
        ++trail;
    return {int(lead), int(trail)};
}

// Fills a new set of lists on each call, so that nothing carries over from one language to the
// next. Only refillReplacesEverything uses one object twice.
TLanguageLists Filled(int n)
{
    TLanguageLists lists;
    FillLanguageLists(n, lists);
    return lists;
}

} // namespace

class TestLanguageLists : public QObject
{
    Q_OBJECT

private slots:
    void tableIsCompiledInAndClean_data();
    void tableIsCompiledInAndClean();
    void listSizes_data();
    void listSizes();
    void sameShapeAsEnglish_data();
    void sameShapeAsEnglish();

    void englishEdgeTexts();
    void germanAndFrenchSamples();
    void germanTrailingEntriesAreEmpty();
    void turkishCaptionsEqualKeysExceptFive();
    void captionKeysOccurringTwice();

    void numberWithoutTextsFallsBackToEnglish_data();
    void numberWithoutTextsFallsBackToEnglish();
    void refillReplacesEverything();

    void translateCaption_data();
    void translateCaption();
    void duplicateKeyTakesFirstIndex();

    void parserKeepsBlanksAndEscapes();
    void parserReportsFaults_data();
    void parserReportsFaults();

    void rightToLeft_data();
    void rightToLeft();
};

void TestLanguageLists::tableIsCompiledInAndClean_data()
{
    QTest::addColumn<int>("language");
    // The two-digit row name, such as "03", makes the report say which language failed.
    for (int n : AllLanguages)
        QTest::addRow("%02d", n) << n;
}

// A language file that is missing or faulty must be noticed here: at run
// time the program quietly shows English instead.
void TestLanguageLists::tableIsCompiledInAndClean()
{
    QFETCH(int, language);
    const TLanguageTable &table = LanguageTable(language);
    QVERIFY2(table.Present, qPrintable(QStringLiteral("no compiled-in table for language %1").arg(language)));
    QVERIFY2(table.Problems.isEmpty(), qPrintable(table.Problems.join(u'\n')));
    // The fallback would report language 2 here, so for the other languages an equal number proves
    // that their own table was used.
    QCOMPARE(Filled(language).Language, language);
}

void TestLanguageLists::listSizes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("messages");
    for (int n : AllLanguages) {
        // German (3) has 201 messages, Turkish (1) and languages 4 to 13 have 193, and the rest,
        // English among them, have 192. So 10 gives 193 and 17 gives 192. A language added to
        // AllLanguages gets 192 unless this line is changed too.
        const int messages = n == 3 ? 201 : (n == 1 || (n >= 4 && n <= 13)) ? 193 : 192;
        QTest::addRow("%02d", n) << n << messages;
    }
}

void TestLanguageLists::listSizes()
{
    QFETCH(int, language);
    QFETCH(int, messages);
    const TLanguageLists lists = Filled(language);
    QCOMPARE(lists.KeyList.size(), 275);
    QCOMPARE(lists.TransList.size(), 275);
    QCOMPARE(lists.MsgList.size(), messages);
    QCOMPARE(MessageCount(language), messages);
    // The caption lists have the same length in each language, and their last three entries, 272
    // to 274, are empty as keys and as translations.
    for (int i = 272; i < 275; ++i) {
        QVERIFY(lists.KeyList[i].isEmpty());
        QVERIFY(lists.TransList[i].isEmpty());
    }
    // The message lists differ in length only by empty entries: from index 189 on nothing may hold
    // text, which means 189 to 191 in English and 189 to 200 in German.
    for (int i = 189; i < messages; ++i)
        QVERIFY2(lists.MsgList[i].isEmpty(), qPrintable(QString::number(i)));
    // Every index that the program reads is there.
    QVERIFY(!lists.Message(185).isEmpty());
    QVERIFY(!lists.Caption(271).isEmpty());
}

void TestLanguageLists::sameShapeAsEnglish_data()
{
    // Takes over the rows of listSizes; the "messages" column is simply not fetched by this test.
    listSizes_data();
}

// Entry for entry: text where English has text and none where it has none,
// the same "Æ" separators and line breaks, and (Turkish excepted, whose texts
// are the originals) the same blanks at either end.
void TestLanguageLists::sameShapeAsEnglish()
{
    QFETCH(int, language);
    const TLanguageLists english = Filled(2);
    const TLanguageLists lists = Filled(language);
    QStringList faults;
    // Collects the faults instead of stopping at the first, so that one run lists all the entries
    // to correct in a language. It walks the list under test; value(i) gives an empty string
    // beyond the end of the English list, so the extra German messages 192 to 200 pass only while
    // they are empty. A list that is too short is caught by listSizes, not here.
    const auto compare = [&](const QStringList &theirs, const QStringList &ours, const char *kind) {
        for (qsizetype i = 0; i < ours.size(); ++i) {
            const QString en = theirs.value(i);
            const QString text = ours[i];
            const QString where = QStringLiteral("%1 %2: ").arg(QLatin1String(kind)).arg(i);
            if (en.isEmpty() != text.isEmpty()) {
                faults << where + (text.isEmpty() ? u"empty where English has text"_qs
                                                  : u"text where English has none"_qs);
                // With one side empty, the separator, line-break and blank checks would only
                // report the same fault again.
                continue;
            }
            // The separator divides one message into parts taken by position, as with the four
            // labels of message 150. One too few or too many would shift the parts that follow.
            if (text.count(u'Æ') != en.count(u'Æ'))
                faults << where + QStringLiteral("%1 'Æ' for %2").arg(text.count(u'Æ')).arg(en.count(u'Æ'));
            if (text.count(u'\n') != en.count(u'\n'))
                faults << where + QStringLiteral("%1 line breaks for %2").arg(text.count(u'\n')).arg(en.count(u'\n'));
            // Message 63 shows why Turkish is left out: its text ends in a blank and the English
            // one does not, so Blanks gives {0, 1} against {0, 0}.
            if (language != 1 && Blanks(text) != Blanks(en))
                faults << where + QStringLiteral("blanks at the ends differ from English");
        }
    };
    compare(english.TransList, lists.TransList, "caption");
    compare(english.MsgList, lists.MsgList, "message");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestLanguageLists::englishEdgeTexts()
{
    const TLanguageLists en = Filled(2);
    QCOMPARE(en.KeyList[0], u"Kiralama"_qs);
    QCOMPARE(en.TransList[0], u"Hire"_qs);
    QCOMPARE(en.MsgList.size(), 192);
    QCOMPARE(en.MsgList[183], u"No Internet connection"_qs);
    // The window caption continues after message 1 with the platform name.
    QCOMPARE(en.MsgList[1], u"Quelvarin Management -"_qs);
    QCOMPARE(Filled(1).MsgList[1], u"Quelvarin Yönetimi - "_qs);
    QCOMPARE(en.MsgList[63], u"Processing Date:"_qs);
    QCOMPARE(Filled(1).MsgList[63], u"İşlem Tarihi: "_qs);
    // The four driving-licence labels of the customer form.
    QCOMPARE(en.MsgList[150].split(u'Æ'),
             QStringList({u"License Number:"_qs, u"Place of Delivery:"_qs, u"Date of Issue:"_qs,
                          u"License Class:"_qs}));
    // The table writes the line break as an escape; here it must have become a real one, with the
    // blank before it kept.
    QCOMPARE(en.MsgList[148], u"Enter your Firm ID as shown below, \nmust be registered before"_qs);
    QCOMPARE(en.MsgList[167], u"IT`S TIME"_qs);
    // Read when an e-mail address is taken.
    QCOMPARE(en.MsgList[54], u"E-mail address is already registered"_qs);
    QCOMPARE(Filled(1).MsgList[54], u"Eposte kayıtlı"_qs);
    // Qt reads a single "&" in a button or menu caption as the mark of a shortcut key, so a
    // doubled one is needed to show one "&".
    QCOMPARE(en.TransList[239], u"Frequently Asked Questions && Support"_qs);
}

void TestLanguageLists::germanAndFrenchSamples()
{
    QCOMPARE(Filled(3).TransList[0], u"Mieten"_qs);
    QCOMPARE(Filled(3).MsgList[183], u"Keine Internetverbindung"_qs);
    QCOMPARE(Filled(4).TransList[0], u"Louer"_qs);
    QCOMPARE(Filled(4).MsgList[183], u"Pas de connexion Internet"_qs);
}

void TestLanguageLists::germanTrailingEntriesAreEmpty()
{
    const TLanguageLists de = Filled(3);
    QCOMPARE(de.MsgList.size(), 201);
    // These twelve entries are empty yet still counted, so the list keeps its full length of 201.
    for (int i = 189; i <= 200; ++i)
        QVERIFY(de.MsgList[i].isEmpty());
}

void TestLanguageLists::turkishCaptionsEqualKeysExceptFive()
{
    const TLanguageLists tr = Filled(1);
    // Turkish is the language of the keys, so a caption normally equals its key. These five
    // indices are the exceptions, and the loop below fails both when one of them changes and when
    // a sixth appears.
    const QMap<int, QString> differing = {{44, u"Sigorta Poliçesi Takibi00"_qs},
                                          {141, u"HAVALE"_qs},
                                          {143, u"EVRAK"_qs},
                                          {261, u"Bu hesabı silmeye yetkeniz yok."_qs},
                                          {265, u"Kaydetmek"_qs}};
    for (int i = 0; i < 275; ++i) {
        if (differing.contains(i))
            QCOMPARE(tr.TransList[i], differing[i]);
        else
            QCOMPARE(tr.TransList[i], tr.KeyList[i]);
    }
    QCOMPARE(tr.KeyList[141], u"BANKA HAVALE"_qs);
    // Shows that Turkish goes through the lookup like the other languages: the text is found as
    // key 141 and comes back as the shorter caption, not unchanged.
    QCOMPARE(TranslateCaption(tr, u"BANKA HAVALE"_qs), u"HAVALE"_qs);
}

void TestLanguageLists::captionKeysOccurringTwice()
{
    const TLanguageLists en = Filled(2);
    // Each inner list holds the indices that share one key, lowest first; the second group has
    // three. A lookup by text ends at the lowest index, so the key at 30 or 122 gives the
    // translation at 7. A translation at a later index can be reached only by its number, and
    // editing it does not alter what TranslateCaption returns.
    const QList<QList<int>> groups = {{1, 8}, {7, 30, 122}, {26, 236}, {80, 113},
                                      {87, 111}, {190, 217}, {191, 218}};
    for (const QList<int> &group : groups) {
        for (int i : group) {
            QCOMPARE(en.KeyList[i], en.KeyList[group.first()]);
            QCOMPARE(TranslateCaption(en, en.KeyList[i]), en.TransList[group.first()]);
        }
    }
}

void TestLanguageLists::numberWithoutTextsFallsBackToEnglish_data()
{
    QTest::addColumn<int>("language");
    // The rows cover both sides of the valid range, the gap at 15, a number far beyond the end and
    // a negative one.
    QTest::newRow("0") << 0;
    QTest::newRow("15") << 15;
    QTest::newRow("23") << 23;
    QTest::newRow("255") << 255;
    QTest::newRow("negative") << -1;
}

void TestLanguageLists::numberWithoutTextsFallsBackToEnglish()
{
    QFETCH(int, language);
    const TLanguageLists lists = Filled(language);
    // The lists name the language really in use, 2, and not the number that was asked for. The
    // status names come from English as well.
    QCOMPARE(lists.Language, 2);
    QCOMPARE(lists.MsgList.size(), 192);
    QCOMPARE(lists.MsgList[183], u"No Internet connection"_qs);
    QCOMPARE(lists.TransList[0], u"Hire"_qs);
    QCOMPARE(lists.KeyList[0], u"Kiralama"_qs);
    QCOMPARE(lists.RentalStatusNames.Name(5), u"CANCEL"_qs);
}

void TestLanguageLists::refillReplacesEverything()
{
    TLanguageLists lists;
    // The longer list goes in first so that leftovers would show: overwriting without shortening
    // would leave 201 messages, and appending would give 394, where 193 are expected.
    FillLanguageLists(3, lists);
    FillLanguageLists(1, lists);
    QCOMPARE(lists.Language, 1);
    QCOMPARE(lists.MsgList.size(), 193);
    QCOMPARE(lists.TransList[0], u"Kiralama"_qs);
    QCOMPARE(lists.RentalStatusNames.Name(1), u"REZERVASYON"_qs);
    QCOMPARE(lists.InsuranceStatusNames.Name(0), u"ZAMANI GELDİ"_qs);
}

void TestLanguageLists::translateCaption_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The text must match a key as a whole, with case ignored, for letters such as "ö" too.
    // Anything else comes back unchanged: text with more words, text with a trailing blank, or
    // text that is already translated.
    QTest::newRow("key") << 2 << u"Plaka"_qs << u"Plate"_qs;
    QTest::newRow("other case") << 2 << u"PLAKA"_qs << u"Plate"_qs;
    QTest::newRow("other case, Turkish letters") << 2 << u"ödeme yöntemi"_qs << u"Payment method"_qs;
    QTest::newRow("typed by the user") << 2 << u"Plaka 34 ABC"_qs << u"Plaka 34 ABC"_qs;
    QTest::newRow("translated already") << 2 << u"Plate"_qs << u"Plate"_qs;
    QTest::newRow("blank kept") << 2 << u"Plaka "_qs << u"Plaka "_qs;
    QTest::newRow("empty") << 2 << QString() << QString();
    QTest::newRow("German") << 3 << u"Kiralama"_qs << u"Mieten"_qs;
    QTest::newRow("Turkish combo item") << 1 << u"BANKA HAVALE"_qs << u"HAVALE"_qs;
}

void TestLanguageLists::translateCaption()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TranslateCaption(Filled(language), text), expected);
}

void TestLanguageLists::duplicateKeyTakesFirstIndex()
{
    TLanguageLists lists;
    // Small lists made by hand, in which keys 0 and 2 differ only in case. "ÖDEME" is spelled
    // exactly like key 2 and still gives "first", so the order in the list decides and not the
    // closer spelling.
    lists.KeyList = QStringList({u"Ödeme"_qs, u"Kasa"_qs, u"ÖDEME"_qs});
    lists.TransList = QStringList({u"first"_qs, u"cash"_qs, u"third"_qs});
    QCOMPARE(TranslateCaption(lists, u"ödeme"_qs), u"first"_qs);
    QCOMPARE(TranslateCaption(lists, u"ÖDEME"_qs), u"first"_qs);
}

void TestLanguageLists::parserKeepsBlanksAndEscapes()
{
    // Each line holds a kind, an index and a text, parted by tabs: C for captions, M for messages.
    // The doubled backslashes put a backslash and a letter into the data, which the parser has to
    // turn into a line break, a tab or a single backslash.
    const QByteArray data = QStringLiteral("C\t0\t  two blanks ahead and one behind \n"
                                           "C\t1\tline\\nbreak\\ttab\\\\backslash\n"
                                           "C\t2\t\n"
                                           "M\t0\tAÆB\n").toUtf8();
    const TLanguageTable table = ParseLanguageTable(data, 2);
    // Only three captions and one message are given, yet both lists get the full length for
    // English, so that an index within the normal range stays valid even with an incomplete table.
    QCOMPARE(table.Captions.size(), 275);
    QCOMPARE(table.Messages.size(), 192);
    QCOMPARE(table.Captions[0], u"  two blanks ahead and one behind "_qs);
    QCOMPARE(table.Captions[1], u"line\nbreak\ttab\\backslash"_qs);
    QCOMPARE(table.Captions[2], QString());
    QCOMPARE(table.Messages[0], u"AÆB"_qs);
    // Only the counts are short here.
    QCOMPARE(table.Problems.size(), 2);
}

void TestLanguageLists::parserReportsFaults_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("no tabs") << QByteArray("C 0 text\n");
    QTest::newRow("unknown kind") << QByteArray("X\t0\ttext\n");
    QTest::newRow("index not a number") << QByteArray("C\tnull\ttext\n");
    // Takes the place of the line for index 0, so the captions start at 1; the indices have to
    // follow one another without a gap.
    QTest::newRow("index skipped") << QByteArray("C\t1\ttext\n");
    QTest::newRow("index beyond the list") << QByteArray("M\t500\ttext\n");
    // In this path "\t" is a valid escape and is read as a tab; the "\x" is what makes the line
    // faulty.
    QTest::newRow("unknown escape") << QByteArray("C\t0\tC:\\temp\\x\n");
    // Lines of kind K carry the caption keys and belong in the Turkish table only.
    QTest::newRow("keys outside Turkish") << QByteArray("K\t0\tKiralama\n");
}

void TestLanguageLists::parserReportsFaults()
{
    QFETCH(QByteArray, line);
    // A complete English table with the faulty line in front of it.
    QFile file(u":/translations/02-en.txt"_qs);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray data = file.readAll();
    // Parsing the untouched file first shows that a problem found later comes from the inserted
    // line alone.
    const TLanguageTable clean = ParseLanguageTable(data, 2);
    QVERIFY(clean.Problems.isEmpty());
    // The faulty line replaces the one for caption 0. Should that line ever read differently in
    // the file, nothing is replaced, the data stays clean and the check for problems fails, so
    // this text must follow the table.
    data.replace(QByteArray("C\t0\tHire\n"), line);
    const TLanguageTable table = ParseLanguageTable(data, 2);
    QVERIFY(!table.Problems.isEmpty());
    // The other entries stay readable at their indices.
    QCOMPARE(table.Messages[183], u"No Internet connection"_qs);
}

void TestLanguageLists::rightToLeft_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("rightToLeft");
    // Languages 7, 13 and 14 are the ones written from right to left; the others must give false.
    for (int n : AllLanguages)
        QTest::addRow("%02d", n) << n << (n == 7 || n == 13 || n == 14);
}

void TestLanguageLists::rightToLeft()
{
    QFETCH(int, language);
    QFETCH(bool, rightToLeft);
    QCOMPARE(IsRightToLeftLanguage(language), rightToLeft);
    // ApplyLayoutDirection both sets the direction of the application and returns whether it is
    // right to left, so the result and the effect are checked separately.
    QCOMPARE(ApplyLayoutDirection(language), rightToLeft);
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // The direction belongs to the whole application, so it is put back for the next row.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// Supplies main() with an application object, which the layout direction tests rely on. The
// include after it brings in the generated meta-object code, needed because the Q_OBJECT class is
// declared in a .cpp and not in a header.
QTEST_MAIN(TestLanguageLists)
#include "testLanguageLists.moc"
