// The salted password keys of the local login, the characters a password
// may hold, and the store-review accounts of the build.
#include "FakePlatform.h"
#include "PasswordHash.h"
#include "ReviewAccounts.h"

#include <QtTest>

// A slot ending in _data fills a table, and Qt Test then runs the slot of the same name once for
// each row of it.
class TestPasswordHash : public QObject
{
    Q_OBJECT
private slots:
    void keysVerifyOnlyTheirPassword();
    void storedFormsThatAreNoKey_data();
    void storedFormsThatAreNoKey();
    void passwordCharacters_data();
    void passwordCharacters();
    void reviewAccounts_data();
    void reviewAccounts();
};

void TestPasswordHash::keysVerifyOnlyTheirPassword()
{
    TFakePlatform platform;
    // The random numbers are scripted, so a run can be repeated, yet the two keys below must still
    // differ for the same password.
    platform.randomValues = {1, 2, 3};
    const QString a = HashPassword(QStringLiteral("secret77"), platform);
    const QString b = HashPassword(QStringLiteral("secret77"), platform);
    QVERIFY(a.startsWith(QStringLiteral("pbkdf2-sha256$%1$").arg(PasswordHashIterations)));
    QVERIFY(!a.contains(QStringLiteral("secret77")));
    QVERIFY(a != b); // a fresh salt each time
    QVERIFY(a.size() <= 120);
    QVERIFY(VerifyPassword(QStringLiteral("secret77"), a));
    QVERIFY(VerifyPassword(QStringLiteral("secret77"), b));
    QVERIFY(!VerifyPassword(QStringLiteral("secret78"), a));
    QVERIFY(!VerifyPassword(QString(), a));
    QVERIFY(IsPasswordHash(a));
    // A key of a known vector (RFC 6070 style input, SHA-256).
    QCOMPARE(HashPasswordWith(QStringLiteral("password"), "salt", 1000).section(QLatin1Char('$'), 3),
             QString::fromLatin1(QByteArray::fromHex("632c2812e46d4604102ba7618e9d6d7d2f8128f6266b4a03264d2a0460b7dcb3").toBase64()));
}

void TestPasswordHash::storedFormsThatAreNoKey_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("a clear password of an old file") << "secret77";
    QTest::newRow("empty") << "";
    QTest::newRow("other scheme") << "md5$1000$c2FsdA==$AAAA";
    QTest::newRow("too few iterations") << HashPasswordWith("secret77", "salt", 10);
    // The Base64 of 32 bytes has 44 characters. Without the last 4 it is still well-formed Base64
    // but holds only 30 bytes, so the length has to give it away.
    QTest::newRow("a cut key") << HashPasswordWith("secret77", "salt", 1000).chopped(4);
    QTest::newRow("no number") << "pbkdf2-sha256$x$c2FsdA==$AAAA";
}

void TestPasswordHash::storedFormsThatAreNoKey()
{
    QFETCH(QString, stored);
    QVERIFY(!IsPasswordHash(stored));
    // The first row stores exactly the password typed here, so this also proves that a stored
    // clear text is not accepted by plain comparison.
    QVERIFY(!VerifyPassword(QStringLiteral("secret77"), stored));
}

void TestPasswordHash::passwordCharacters_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("allowed");
    // Quotes, a blank and punctuation are allowed; each row below puts one refused character
    // between letters that are allowed themselves.
    QTest::newRow("letters, digits, signs") << "Ab9!?#*'\" x" << true;
    QTest::newRow("¡") << "ab¡cd" << false;
    QTest::newRow(";") << "ab;cd" << false;
    QTest::newRow("CR") << "ab\rcd" << false;
    QTest::newRow("LF") << "ab\ncd" << false;
}

void TestPasswordHash::passwordCharacters()
{
    QFETCH(QString, password);
    QFETCH(bool, allowed);
    QCOMPARE(PasswordAllowed(password), allowed);
}

void TestPasswordHash::reviewAccounts_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("review");
    const QDate before(2026, 12, 30);
    // Blanks around the address and its upper case do not matter: the list in the test holds it
    // trimmed and in lower case.
    QTest::newRow("listed, before the date") << " Review@Store.example " << "pw123456" << before << true;
    // The end date is exclusive: on 1 January 2027 the right address and password no longer open
    // the review login.
    QTest::newRow("the end date itself") << "review@store.example" << "pw123456" << QDate(2027, 1, 1) << false;
    QTest::newRow("wrong password") << "review@store.example" << "pw12345" << before << false;
    QTest::newRow("not listed") << "someone@store.example" << "pw123456" << before << false;
}

void TestPasswordHash::reviewAccounts()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QDate, today);
    QFETCH(bool, review);
    // The expected account is the second in the comma-separated list, so a match needs the list
    // split and not compared as a whole.
    const TReviewAccounts accounts{QStringLiteral("a@store.example,review@store.example"), QStringLiteral("pw123456"),
                                   QStringLiteral("1"), QStringLiteral("1002"), QDate(2027, 1, 1)};
    const std::optional<TReviewLogin> login = ReviewLogin(accounts, email, password, today);
    QCOMPARE(bool(login), review);
    if (login)
        QCOMPARE(login->Fid, QStringLiteral("1002"));
    // The build has none by default.
    QVERIFY(!ReviewLogin(TReviewAccounts::OfBuild(), email, password, today));
}

QTEST_MAIN(TestPasswordHash)
#include "testPasswordHash.moc"
