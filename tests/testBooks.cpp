// The database's books under realistic change logs: they add up after
// random inserts, updates and deletes with every update applied twice; a log
// applied with every statement twice in a row leaves the same file as
// applied once; and what one change costs the engine does not depend on how
// many rentals, entries and cash rows the books hold.
#include "BooksCheck.h"
#include "ChangeLog.h"
#include "TestDatabase.h"

#include <QtTest>

#include <map>

namespace {

// Runs a log in one transaction, every statement once or twice in a row,
// and counts the statements that failed.
struct TRunResult
{
    int Failed = 0;
    int FailedRepeats = 0;
    QString FirstError;
};

TRunResult Run(const QString &file, const QList<TChange> &log, bool twice, bool insertsTwice)
{
    TRunResult result;
    TStatementBatch batch(file);
    if (!batch.IsOpen() || !batch.Begin()) {
        result.Failed = -1;
        result.FirstError = batch.LastError();
        return result;
    }
    for (const TChange &change : log) {
        if (!batch.Exec(change.Sql)) {
            if (result.FirstError.isEmpty())
                result.FirstError = change.Sql + QStringLiteral(": ") + batch.LastError();
            ++result.Failed;
        }
        if (twice && (insertsTwice || !change.Insert) && !batch.Exec(change.Sql))
            ++result.FailedRepeats;
    }
    if (!batch.Commit())
        result.Failed = -1;
    return result;
}

// The first rows in which two files differ, for the failure message.
QString Difference(const QStringList &a, const QStringList &b, const char *onlyA = "once only:  ",
                   const char *onlyB = "twice only: ")
{
    QStringList out;
    const QSet<QString> inA(a.begin(), a.end()), inB(b.begin(), b.end());
    for (const QString &row : a)
        if (!inB.contains(row) && out.size() < 6)
            out << QLatin1String(onlyA) + row.right(160);
    for (const QString &row : b)
        if (!inA.contains(row) && out.size() < 12)
            out << QLatin1String(onlyB) + row.right(160);
    return out.join(QLatin1Char('\n'));
}

// Records read by the engine for this connection, by table: sequential and
// through an index. The monitoring tables are read in a transaction of
// their own, so every call sees the counts as they stand.
using TReads = std::map<QString, std::pair<qlonglong, qlonglong>>;

TReads Reads(TDatabase &db)
{
    TReads reads;
    db.OpenList(QStringLiteral(
        "SELECT TRIM(T.MON$TABLE_NAME) AS T, R.MON$RECORD_SEQ_READS AS S, R.MON$RECORD_IDX_READS AS I "
        "FROM MON$TABLE_STATS T JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
        "JOIN MON$ATTACHMENTS A ON A.MON$STAT_ID = T.MON$STAT_ID "
        "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION AND T.MON$TABLE_NAME NOT STARTING 'RDB$' "
        "AND T.MON$TABLE_NAME NOT STARTING 'MON$'"));
    for (TListResult &r = db.SQLListe(); !r.Eof(); r.Next())
        reads[r.Text(QStringLiteral("T"))] = {r.Value(QStringLiteral("S")).toLongLong(), r.Value(QStringLiteral("I")).toLongLong()};
    db.SQLListe().Close();
    return reads;
}

// Old versions of changed rows keep their index entries until the engine
// collects them, at a moment of its own choosing; reading every row of the
// books collects them now, so that what a probe reads does not depend on
// that moment.
void CollectGarbage(TDatabase &db)
{
    for (const char *table : {"ARABA", "MUSTERI", "KIRALAMA", "CARI", "KASA", "ARABACEZA", "KASAHESAP"})
        db.QueryScalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
}

// What each probe statement read beyond the reads before it: "probe:
// TABLE seq/idx" texts.
QStringList ProbeReads(TDatabase &db, const QStringList &probes)
{
    QStringList out;
    for (const QString &sql : probes) {
        CollectGarbage(db);
        const TReads before = Reads(db);
        if (db.ExecuteSql(sql) != QLatin1String("ok"))
            out << sql + QStringLiteral(" failed: ") + db.LastError();
        const TReads after = Reads(db);
        for (const auto &[table, counts] : after) {
            const auto it = before.find(table);
            const qlonglong seq = counts.first - (it == before.end() ? 0 : it->second.first);
            const qlonglong idx = counts.second - (it == before.end() ? 0 : it->second.second);
            if (seq != 0 || idx != 0)
                out << QStringLiteral("%1: %2 %3/%4").arg(sql, table).arg(seq).arg(idx);
        }
    }
    return out;
}

void AddShapes()
{
    QTest::addColumn<int>("cars");
    QTest::addColumn<int>("customers");
    QTest::newRow("50 cars, 30 customers") << 50 << 30;
    QTest::newRow("everything on one car and one customer") << 1 << 1;
}

} // namespace

class TestBooks : public QObject
{
    Q_OBJECT
private slots:
    void booksAddUp_data() { AddShapes(); }
    void booksAddUp();
    void replayTwiceChangesNothing_data() { AddShapes(); }
    void replayTwiceChangesNothing();
    void costDoesNotGrowWithTheBooks_data() { AddShapes(); }
    void costDoesNotGrowWithTheBooks();
};

void TestBooks::booksAddUp()
{
    QFETCH(int, cars);
    QFETCH(int, customers);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TChangeLogShape shape;
    shape.Cars = cars;
    shape.Customers = customers;
    shape.Statements = 2000;
    shape.Seed = 7;
    // Every update twice, as re-downloaded changes come.
    const TRunResult run = Run(t.File(), MakeChangeLog(shape), true, false);
    QVERIFY2(run.Failed == 0, qPrintable(run.FirstError));
    QCOMPARE(run.FailedRepeats, 0);
    const QStringList faults = BooksFaults(t.Db());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join('\n')));
    QCOMPARE(t.Db().QueryScalar("SELECT COUNT(*) FROM MUSTERI_DENETIM"), QStringLiteral("0"));
    // The log reached every kind of generated row.
    for (int uid : {-2, -3})
        QVERIFY(t.Db().QueryScalar("SELECT COUNT(*) FROM CARI WHERE UID=?", {uid}).toInt() > 0);
    for (int uid : {-4, -6})
        QVERIFY(t.Db().QueryScalar("SELECT COUNT(*) FROM KASA WHERE UID=?", {uid}).toInt() > 0);
}

void TestBooks::replayTwiceChangesNothing()
{
    QFETCH(int, cars);
    QFETCH(int, customers);
    TChangeLogShape shape;
    shape.Cars = cars;
    shape.Customers = customers;
    shape.Statements = 1200;
    shape.Seed = 11;
    const QList<TChange> log = MakeChangeLog(shape);
    TTestDatabase once, twice;
    QVERIFY(once.IsValid() && twice.IsValid());
    const TRunResult a = Run(once.File(), log, false, false);
    QVERIFY2(a.Failed == 0, qPrintable(a.FirstError));
    const TRunResult b = Run(twice.File(), log, true, true);
    QVERIFY2(b.Failed == 0, qPrintable(b.FirstError));
    // Only the inserts fail the second time, on their taken id.
    int inserts = 0;
    for (const TChange &c : log)
        inserts += c.Insert;
    QCOMPARE(b.FailedRepeats, inserts);
    const QStringList rowsOnce = FileRows(once.Db());
    const QStringList rowsTwice = FileRows(twice.Db());
    QVERIFY2(rowsOnce == rowsTwice, qPrintable(Difference(rowsOnce, rowsTwice)));
}

void TestBooks::costDoesNotGrowWithTheBooks()
{
    QFETCH(int, cars);
    QFETCH(int, customers);
    // The probes: a rental's life on the first car for the first customer,
    // an entry, a fine and a cash row with their edits, edits of the car, the
    // customer and an account, and the deletions. Their ids lie beyond the
    // logs'.
    const QStringList probes{
        "INSERT INTO KIRALAMA (ID, TARIH1, TARIH2, MID, AID, GKIRA, DURUM, CID, TID, TTARIH, HID, UID) "
        "VALUES (900001, '01.06.2026 10:00', '04.06.2026 10:00', 1, 1, 700, 1, 0, -1, '04.06.2026 10:00', 0, 1)",
        "UPDATE KIRALAMA SET DURUM=2, TARIH1='01.06.2026 11:00', HID=90000, DID=1 Where ID=900001",
        "UPDATE KIRALAMA SET GKIRA=750, DID=1 Where ID=900001",
        "INSERT INTO CARI (ID, TARIH1, TARIH2, MID, NOTU, CID, OID, MEBLA, TID, TTARIH, HID, UID) "
        "VALUES (900001, '01.06.2026 11:00', '01.06.2026 11:00', 1, 'deposit', 1, 0, 1000, 900001, '01.06.2026 11:00', 0, 1)",
        "UPDATE CARI SET MEBLA=1200, DID=1 Where ID=900001",
        "UPDATE KIRALAMA SET DURUM=3, TTARIH='04.06.2026 09:00', KM=90500, DID=1 Where ID=900001",
        "INSERT INTO ARABACEZA (ID, AID, MID, TARIH, NOTU, ACIKLAMA, TUTAR, DURUM, CID, TID, TTARIH, HID, UID) "
        "VALUES (900001, 1, 1, '02.06.2026 12:00', 'speed', null, 300, null, 4, 0, null, 0, 1)",
        "UPDATE ARABACEZA SET CID=0, TID=1, TTARIH='05.06.2026 10:00', HID=1, DID=1 Where ID=900001",
        "INSERT INTO KASA (ID, HID, TARIH, NOTU, GIRIS, CIKIS, CID, UID) VALUES (900001, 1, '05.06.2026 12:00', 'fuel', 0, 80, null, 1)",
        "UPDATE KASA SET CIKIS='90', GIRIS=0, DID=1 Where ID=900001",
        "UPDATE ARABA SET KM=91000, DID=1 Where ID=1",
        "UPDATE MUSTERI SET CEP1='5321234567', DID=1 Where ID=1",
        "UPDATE MUSTERI SET BORC=5, ALACAK=0, DID=1 Where ID=1",
        "UPDATE KASAHESAP SET HESAPAD='Front desk' Where ID=1",
        "DELETE FROM KASA Where ID=900001",
        "DELETE FROM ARABACEZA Where ID=900001",
        "DELETE FROM CARI Where ID=900001",
        "DELETE FROM KIRALAMA Where ID=900001"};
    std::map<int, QStringList> readsBySize;
    for (const int statements : {500, 2000}) {
        TTestDatabase t;
        QVERIFY(t.IsValid());
        TChangeLogShape shape;
        shape.Cars = cars;
        shape.Customers = customers;
        shape.Statements = statements;
        shape.Seed = 3;
        const TRunResult run = Run(t.File(), MakeChangeLog(shape), false, false);
        QVERIFY2(run.Failed == 0, qPrintable(run.FirstError));
        // The probe car starts active with nothing open on it.
        QCOMPARE(t.Db().ExecuteSql("UPDATE KIRALAMA SET DURUM=3 WHERE AID=1 AND DURUM<3"), QStringLiteral("ok"));
        QCOMPARE(t.Db().ExecuteSql("UPDATE ARABA SET DURUM=0 WHERE ID=1"), QStringLiteral("ok"));
        readsBySize[statements] = ProbeReads(t.Db(), probes);
        const QStringList faults = BooksFaults(t.Db());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join('\n')));
    }
    const QStringList &small = readsBySize[500], &large = readsBySize[2000];
    QVERIFY2(small == large, qPrintable(Difference(small, large, "500 statements: ", "2000 statements: ")));
    // No probe scans a table of the books.
    for (const QString &line : large)
        QVERIFY2(!QRegularExpression(QStringLiteral(" [1-9][0-9]*/")).match(line).hasMatch() || line.contains("KASAHESAP"),
                 qPrintable(line));
}

QTEST_GUILESS_MAIN(TestBooks)
#include "testBooks.moc"
