/*
 * Feeds sample texts to the e-mail check, the check of ten and eleven digit identity numbers and
 * the phone formatter, and compares each answer with the expected one. The data functions fill
 * tables of rows, and Qt Test runs the matching test function once per row. The e-mail pattern is
 * also checked apart from its use, so a damaged pattern shows up as such and not just as some
 * failing addresses.
 */
#include "TextChecks.h"

#include <QtTest>

class TestTextChecks : public QObject
{
    Q_OBJECT

private slots:
    void emailPatternIsIntact();
    void email_data();
    void email();
    void nationalId_data();
    void nationalId();
    void phone_data();
    void phone();
};

void TestTextChecks::emailPatternIsIntact()
{
    // Length and backquote count are tied to the exact pattern, so an edit that changes them must
    // update these numbers too. A pattern can keep both and still not compile, hence the isValid
    // check.
    QCOMPARE(EmailPattern().size(), 365);
    QCOMPARE(EmailPattern().count(QLatin1Char('`')), 2);
    QVERIFY(QRegularExpression(EmailPattern()).isValid());
}

void TestTextChecks::email_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "user@example.com" << true;
    QTest::newRow("dots and plus") << "first.last+tag@mail.example.co" << true;
    QTest::newRow("display name") << "John Doe <john@example.com>" << true;
    QTest::newRow("quoted display name") << "\"Doe, John\" <john@example.com>" << true;
    QTest::newRow("quoted local part") << "\"john doe\"@example.com" << true;
    QTest::newRow("address literal") << "user@[192.168.10.1]" << true;
    QTest::newRow("backquote") << "a`b@example.com" << true;
    // In a regular expression $ also matches before a final newline, so this row fails if the end
    // is anchored with a plain $ alone.
    QTest::newRow("trailing newline") << "user@example.com\n" << false;
    QTest::newRow("leading newline") << "\nuser@example.com" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no at") << "user.example.com" << false;
    QTest::newRow("no top level") << "user@example" << false;
    QTest::newRow("one-letter top level") << "user@example.c" << false;
    QTest::newRow("leading dot") << ".user@example.com" << false;
    QTest::newRow("double dot") << "us..er@example.com" << false;
    QTest::newRow("trailing dot") << "user.@example.com" << false;
    QTest::newRow("label starting with hyphen") << "user@-example.com" << false;
    QTest::newRow("label ending with hyphen") << "user@example-.com" << false;
    QTest::newRow("unclosed angle") << "John <john@example.com" << false;
    QTest::newRow("angle not opened") << "john@example.com>" << false;
    QTest::newRow("two at") << "user@@example.com" << false;
    QTest::newRow("blank in domain") << "user@exam ple.com" << false;
    QTest::newRow("octet too large") << "user@[192.168.10.256]" << false;
    QTest::newRow("non-ascii") << QString::fromUtf8("m\u00FCller@example.com") << false;
    QTest::newRow("statement text") << "a@b.com';DROP" << false;
}

void TestTextChecks::email()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(IsValidEmail(text), valid);
}

void TestTextChecks::nationalId_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("tax number") << "1234567890" << true;
    // Each of the first nine digits plus its weight, 9 down to 1, is 9 modulo 10: 0+9, 1+8 and so
    // on. A 9 counts as 9, where the usual step, times a power of two modulo 9, would give 0. The
    // sum 81 then calls for the check digit 9.
    QTest::newRow("tax number leading zero") << "0123456789" << true;
    QTest::newRow("tax number all nines") << "9999999994" << true;
    QTest::newRow("tax number last digit off by one") << "1234567891" << false;
    QTest::newRow("tax number decorated") << "123-456 78.90" << true;
    // Of the first nine digits, those in odd places sum to 2 and those in even places to 0: 2*7 -
    // 0 = 14 gives the tenth digit 4. The first ten then sum to 6, the eleventh.
    QTest::newRow("national id") << "10000000146" << true;
    QTest::newRow("national id other") << "12345678950" << true;
    // (1*7 - 36) is negative: its remainder in 0..9 is 1, not -9.
    QTest::newRow("negative weighted difference") << "19090909018" << true;
    // The last digit agrees, as the first ten sum to 46, so the tenth digit alone has to reject
    // this number.
    QTest::newRow("negative difference, absolute remainder") << "19090909096" << false;
    QTest::newRow("national id tenth digit off") << "10000000156" << false;
    QTest::newRow("national id last digit off") << "10000000147" << false;
    QTest::newRow("national id with letters") << "TR 10000000146" << true;
    QTest::newRow("five digits") << "12345" << false;
    QTest::newRow("twelve digits") << "100000001460" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("other character") << "12345*7890" << false;
    // These are the digits 1234567890 in Arabic-Indic script, a valid tax number when written in
    // Latin digits. A check that accepts any Unicode digit would let them in.
    QTest::newRow("non-latin digits") << QString::fromUtf8("\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669\u0660") << false;
}

void TestTextChecks::nationalId()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(CheckNationalIdDigits(text), valid);
}

void TestTextChecks::phone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("country code") << "+90 (532) 456 78 90" << "(532) 456-78-90";
    QTest::newRow("trunk prefix") << "0532 456 78 90" << "(532) 456-78-90";
    QTest::newRow("ten digits") << "5324567890" << "(532) 456-78-90";
    QTest::newRow("seven digits") << "4567890" << "456-78-90";
    QTest::newRow("seven decorated") << "456.78.90" << "456-78-90";
    // Eight or nine digits fit neither the seven nor the ten digit form, so they come back
    // ungrouped.
    QTest::newRow("eight digits") << "14567890" << "14567890";
    QTest::newRow("nine digits") << "324567890" << "324567890";
    QTest::newRow("letters dropped") << "tel 12" << "12";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("other signs kept") << "*12#" << "*12#";
}

void TestTextChecks::phone()
{
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    QCOMPARE(FormatPhone(text), formatted);
}

QTEST_GUILESS_MAIN(TestTextChecks)
#include "testTextChecks.moc"
