/*
 * Checks how a picker list decides which captions to show for typed text. Folding turns cased and
 * accented letters into plain lower-case ones, and initials turn Han characters into pinyin
 * letters. The matching tests put captions into a filter and expect a hit through either route, or
 * on the Han text itself. Qt Test runs a slot with a _data partner once per row of that partner's
 * table.
 */
#include "PickerFilter.h"

#include <QTest>

class TestPickerFilter : public QObject
{
    Q_OBJECT
private slots:
    void fold_data();
    void fold();
    void initials();
    void matches_data();
    void matches();
    void emptySearchShowsAll();
};

void TestPickerFilter::fold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("upper ascii") << "AHMET YILMAZ" << "ahmet yilmaz";
    // Plain Unicode lower-casing turns İ into i plus a combining dot, so this row passes only if
    // that dot is removed too.
    QTest::newRow("dotted capital I") << QString::fromUtf8("İSTANBUL") << "istanbul";
    // The letter ı has no accent to strip by decomposition, so it needs a mapping of its own to i.
    QTest::newRow("dotless i") << QString::fromUtf8("ılık") << "ilik";
    QTest::newRow("Turkish letters") << QString::fromUtf8("ŞÜKRÜ ÇAĞLAR ÖZ") << "sukru caglar oz";
    QTest::newRow("lower Turkish") << QString::fromUtf8("şğçöü") << "sgcou";
    QTest::newRow("accents") << QString::fromUtf8("José Müller Ångström") << "jose muller angstrom";
    QTest::newRow("Han untouched") << QString::fromUtf8("张伟") << QString::fromUtf8("张伟");
}

void TestPickerFilter::fold()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(FoldForSearch(text), folded);
}

void TestPickerFilter::initials()
{
    QCOMPARE(PinyinInitials(QString::fromUtf8("张伟")), QStringLiteral("zw"));
    QCOMPARE(PinyinInitials(QString::fromUtf8("李娜, 0532")), QStringLiteral("ln, 0532"));
    // Text that is not Han keeps its case and blanks here; upper and lower case are levelled by
    // folding, not by PinyinInitials.
    QCOMPARE(PinyinInitials(QString::fromUtf8("王 Ltd 北京")), QStringLiteral("w Ltd bj"));
    QCOMPARE(PinyinInitials(QStringLiteral("Plain")), QStringLiteral("Plain"));
}

void TestPickerFilter::matches_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("shown");
    QTest::newRow("lower finds upper") << "AHMET YILMAZ, 0532" << "yilmaz" << true;
    QTest::newRow("blanks around are trimmed") << "AHMET YILMAZ" << "  ahmet " << true;
    QTest::newRow("plain letters find Turkish") << QString::fromUtf8("ŞÜKRÜ ÇAĞLAR") << "sukru cag" << true;
    QTest::newRow("Turkish letters find plain") << "SUKRU" << QString::fromUtf8("şükrü") << true;
    QTest::newRow("dotted I typed") << "ISPARTA" << QString::fromUtf8("İsp") << true;
    QTest::newRow("dotless i typed") << QString::fromUtf8("IŞIK") << QString::fromUtf8("ışık") << true;
    QTest::newRow("accent typed finds plain") << "JOSE" << QString::fromUtf8("josé") << true;
    QTest::newRow("phone digits") << "AHMET, 0532 111" << "0532" << true;
    QTest::newRow("pinyin initials") << QString::fromUtf8("张伟, 138") << "zw" << true;
    QTest::newRow("pinyin initials upper") << QString::fromUtf8("张伟") << "ZW" << true;
    QTest::newRow("Han text itself") << QString::fromUtf8("北京饭店") << QString::fromUtf8("饭店") << true;
    // The initials stay in place among the other characters: the caption reads "ln, 0532", which
    // contains "ln, 05".
    QTest::newRow("initials and digits") << QString::fromUtf8("李娜, 0532") << "ln, 05" << true;
    QTest::newRow("other name") << "AHMET YILMAZ" << "mehmet" << false;
    QTest::newRow("wrong initials") << QString::fromUtf8("张伟") << "zx" << false;
}

void TestPickerFilter::matches()
{
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    QFETCH(bool, shown);
    TPickerFilter filter;
    filter.SetCaptions({caption});
    QCOMPARE(filter.Matches(0, typed), shown);
    // With one caption, the list for all rows must agree with the answer for row 0.
    QCOMPARE(filter.Visible(typed), QVector<bool>{shown});
}

void TestPickerFilter::emptySearchShowsAll()
{
    TPickerFilter filter;
    filter.SetCaptions({" Add new customer record.", "A", QString()});
    // Three blanks trim to an empty search, which shows even the null caption.
    QCOMPARE(filter.Visible(QStringLiteral("   ")), QVector<bool>({true, true, true}));
    // Footer and header rows are filtered like any row.
    QCOMPARE(filter.Visible(QStringLiteral("add")), QVector<bool>({true, false, false}));
}

QTEST_APPLESS_MAIN(TestPickerFilter)
#include "testPickerFilter.moc"
