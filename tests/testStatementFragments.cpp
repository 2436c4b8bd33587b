// The case fragments among the messages (24 rental state, 25 and 42 car
// owner kind) and the insurance state names (167 to 169), in every language:
// their code-to-name maps, their SQL against English, and their run on a
// copy of the real database file, where the engine must name every code as
// the maps do.
#include "LanguageLists.h"
#include "LanguageTables.h"
#include "TestDatabase.h"

#include <QtTest>

#include <memory>

namespace {

const QList<int> AllLanguages = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                 12, 13, 14, 16, 17, 18, 19, 20, 21, 22};

TLanguageLists Filled(int n)
{
    TLanguageLists lists;
    FillLanguageLists(n, lists);
    return lists;
}

// The statement text around the quoted names.
QStringList OutsideQuotes(const QString &fragment)
{
    const QStringList parts = fragment.split(u'\'');
    QStringList outside;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        outside << parts[i];
    return outside;
}

// Character columns of a case expression come back padded to the longest
// name; the padding is no part of the name.
QString Unpadded(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

class TestStatementFragments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void englishNames();
    void turkishNames();
    void parseKeepsFirstBranchAndElse();

    void fragmentsMatchEnglish_data();
    void fragmentsMatchEnglish();
    void fragmentsRunOnTheirTables_data();
    void fragmentsRunOnTheirTables();
    void engineNamesCodesAsTheMaps_data();
    void engineNamesCodesAsTheMaps();

private:
    std::unique_ptr<TTestDatabase> m_db;
};

void TestStatementFragments::initTestCase()
{
    m_db = std::make_unique<TTestDatabase>();
    QVERIFY(m_db->IsValid());
}

void TestStatementFragments::englishNames()
{
    const TLanguageLists en = Filled(2);
    const QMap<int, QString> states = {{0, u"PRE-RESERVATION"_qs}, {1, u"RESERVATION"_qs},
                                       {2, u"IT IS DELIVERED"_qs}, {3, u"IT IS RECEIVED"_qs},
                                       {4, u"DEFECTIVE DELIVERY"_qs}, {5, u"CANCEL"_qs}};
    QCOMPARE(en.RentalStatusNames.Names, states);
    QCOMPARE(en.RentalStatusNames.Other, u"ANOTHER"_qs);
    QCOMPARE(en.RentalStatusNames.Name(9), u"ANOTHER"_qs);
    const QMap<int, QString> owners = {{1, u"FIRM"_qs}, {2, u"FOR RENT"_qs}, {3, u"FLEET"_qs}};
    QCOMPARE(en.CarOwnerNames.Names, owners);
    QCOMPARE(en.CarOwnerNames.Other, u" "_qs);
    QCOMPARE(en.RentalOwnerNames, en.CarOwnerNames);
    QCOMPARE(en.InsuranceStatusNames.Name(0), u"IT`S TIME"_qs);
    QCOMPARE(en.InsuranceStatusNames.Name(1), u"CONTINUES"_qs);
    QCOMPARE(en.InsuranceStatusNames.Name(2), u"COMPLETED"_qs);
    QCOMPARE(en.InsuranceStatusNames.Name(3), u"Diğer"_qs);
    QCOMPARE(en.StatusNames(24), en.RentalStatusNames);
    QCOMPARE(en.StatusNames(42), en.CarOwnerNames);
    QCOMPARE(en.StatusNames(168), en.InsuranceStatusNames);
    QVERIFY(en.StatusNames(26).Names.isEmpty());
}

void TestStatementFragments::turkishNames()
{
    const TLanguageLists tr = Filled(1);
    QCOMPARE(tr.RentalStatusNames.Name(4), u"KUSURLU TESLİM"_qs);
    QCOMPARE(tr.RentalStatusNames.Name(-1), u"DİĞER"_qs);
    QCOMPARE(tr.CarOwnerNames.Name(2), u"KİRALIK"_qs);
    QCOMPARE(tr.InsuranceStatusNames.Name(2), u"TAMAMLANDI"_qs);
}

void TestStatementFragments::parseKeepsFirstBranchAndElse()
{
    const TStatusNames names = ParseStatusFragment(
        u"case X WHEN 1 then 'A' when 1 then 'B' When -2 Then 'C' ELSE 'D' end AS X, "_qs);
    QCOMPARE(names.Names, (QMap<int, QString>{{1, u"A"_qs}, {-2, u"C"_qs}}));
    QCOMPARE(names.Other, u"D"_qs);
    const TStatusNames none = ParseStatusFragment(u"Arama Sonuçları"_qs);
    QVERIFY(none.Names.isEmpty());
    QVERIFY(none.Other.isEmpty());
}

void TestStatementFragments::fragmentsMatchEnglish_data()
{
    QTest::addColumn<int>("language");
    for (int n : AllLanguages)
        QTest::addRow("%02d", n) << n;
}

// Only the quoted names are translated: the statement words, columns, codes
// and blanks stay as English has them, and no name holds a quote.
void TestStatementFragments::fragmentsMatchEnglish()
{
    QFETCH(int, language);
    QVERIFY2(LanguageTable(language).Present, "language table missing");
    const TLanguageLists en = Filled(2);
    const TLanguageLists lists = Filled(language);
    for (int i : {24, 25, 42}) {
        const QString text = lists.Message(i);
        QVERIFY2(text.count(u'\'') % 2 == 0, qPrintable(QStringLiteral("message %1: odd quotes").arg(i)));
        QCOMPARE(OutsideQuotes(text), OutsideQuotes(en.Message(i)));
        const TStatusNames &names = lists.StatusNames(i);
        QCOMPARE(names.Names.keys(), en.StatusNames(i).Names.keys());
        for (const QString &name : names.Names)
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(QStringLiteral("message %1").arg(i)));
    }
    QVERIFY(!lists.RentalStatusNames.Other.trimmed().isEmpty());
    QCOMPARE(lists.Message(25), lists.Message(42));
    for (int i : {167, 168, 169}) {
        QVERIFY(!lists.Message(i).trimmed().isEmpty());
        QVERIFY2(!lists.Message(i).contains(u'\''), qPrintable(QStringLiteral("message %1").arg(i)));
    }
}

void TestStatementFragments::fragmentsRunOnTheirTables_data()
{
    fragmentsMatchEnglish_data();
}

// As the lists' callers would put them in front of or behind their columns.
void TestStatementFragments::fragmentsRunOnTheirTables()
{
    QFETCH(int, language);
    const TLanguageLists lists = Filled(language);
    TDatabase &db = m_db->Db();
    const TStatusNames &insurance = lists.InsuranceStatusNames;
    const QStringList statements = {
        u"select count(*) from (select "_qs + lists.Message(24) + u"ID from KIRALAMA)"_qs,
        u"select count(*) from (select ID, "_qs + lists.Message(25) + u" from ARABA)"_qs,
        u"select count(*) from (select ID, "_qs + lists.Message(42) + u" from ARABA)"_qs,
        QStringLiteral("select count(*) from (select ID, case DURUM when 0 then '%1' when 1 then '%2' "
                       "when 2 then '%3' else '%4' end AS DURUMU from BAKIM)")
            .arg(insurance.Name(0), insurance.Name(1), insurance.Name(2), insurance.Other),
    };
    for (const QString &sql : statements) {
        const QString result = db.QueryScalar(sql);
        QVERIFY2(result != u"x", qPrintable(sql + u"\n"_qs + db.LastError()));
    }
}

void TestStatementFragments::engineNamesCodesAsTheMaps_data()
{
    fragmentsMatchEnglish_data();
}

// The program shows Name(code) where the statements once showed the
// fragment's own result: both must agree for every code, named or not.
void TestStatementFragments::engineNamesCodesAsTheMaps()
{
    QFETCH(int, language);
    const TLanguageLists lists = Filled(language);
    TDatabase &db = m_db->Db();
    const struct {
        int message;
        const char *column;
    } fragments[] = {{24, "DURUM"}, {25, "SAHIBI"}, {42, "SAHIBI"}};
    for (const auto &f : fragments) {
        QString fragment = lists.Message(f.message).trimmed();
        if (fragment.endsWith(u','))
            fragment.chop(1);
        const QString sql = u"select "_qs + fragment + u" from (select cast(? as smallint) as "_qs
                            + QLatin1String(f.column) + u" from rdb$database)"_qs;
        for (int code = -1; code <= 6; ++code) {
            const QString shown = db.QueryScalar(sql, {code});
            QVERIFY2(shown != u"x", qPrintable(sql + u"\n"_qs + db.LastError()));
            QCOMPARE(Unpadded(shown), Unpadded(lists.StatusNames(f.message).Name(code)));
        }
    }
}

QTEST_MAIN(TestStatementFragments)
#include "testStatementFragments.moc"
