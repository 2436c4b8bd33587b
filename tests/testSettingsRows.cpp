// What the settings pages store and send: the plain number texts of the
// settings fields and how the fields show them, the local row the price of a
// rental reads, the cash account slots with their payload, and both
// general-table updates applied on another device as the server hands them
// on.
#include "AccountSlots.h"
#include "ChangeLine.h"
#include "FakeSyncServer.h"
#include "RentalPriceQuery.h"
#include "SettingsRequests.h"
#include "SettingsRows.h"
#include "TestDatabase.h"

#include <QtTest>

namespace {

using C = TSettingColumn;

// A general-table update as a second device downloads it (kind 5).
QString AppliedElsewhere(TDatabase &other, const QString &code, const QString &payload)
{
    // A new batch table for each call, so that no update is parsed with what an earlier one left
    // in it.
    TChangeBatchTable table;
    // The payload names no table, so the code before the colon has to choose it: code 7 with a
    // slot payload goes out as "7:HESAP = 'K4',... WHERE ID=4".
    const TChangeRecord record =
        ParseChangeLine(TFakeSyncServer::ChangeLine(5, 0, 1, code + QLatin1Char(':') + payload), table);
    // A refusal comes back as text with the statement in it, so the caller's comparison with "ok"
    // fails and prints what was refused.
    if (record.Verdict != TChangeVerdict::Apply)
        return QStringLiteral("refused: ") + record.Statement;
    return other.ExecuteSql(record.Statement);
}

} // namespace

// Lets addColumn and QFETCH carry the enum through a QVariant. The macro has to stand outside any
// namespace and before the first use of the type in a test table.
Q_DECLARE_METATYPE(TSettingColumn)

class TestSettingsRows : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the table slot of the same name plus "_data": it fills the table
    // first, then calls the test once for each row. Renaming only one of the two leaves the test
    // without its rows.
    void valueTexts_data();
    void valueTexts();
    void storedAsThePriceReadsIt_data();
    void storedAsThePriceReadsIt();
    void accountSlotPayloadAndRow_data();
    void accountSlotPayloadAndRow();
    void accountCodesAreUniqueWhateverTheCase();
    void slotLines();
    void companyUsersById();
};

// Typed text, stored text and shown text of one field. The shown text is compared only where the
// typed one is accepted, so it means nothing in rows with "-".
void TestSettingsRows::valueTexts_data()
{
    QTest::addColumn<TSettingColumn>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("plain"); // "-" for a text refused
    QTest::addColumn<QString>("shown");
    QTest::newRow("allowance") << C::KM0 << "150" << "150" << "150";
    // The kilometre columns lose the grouping comma for good, 1,200 being shown as 1200, while the
    // prices get theirs back on display.
    QTest::newRow("allowance with grouping") << C::KM5 << "1,200" << "1200" << "1200";
    QTest::newRow("allowance with decimals: whole km") << C::KM2 << "150.6" << "151" << "151";
    QTest::newRow("allowance 0: stored and sent as 0, shown empty") << C::KM1 << "0" << "0" << "";
    // An emptied field is a valid 0, but a text that is no number is refused, so a typing slip
    // can't turn an allowance into 0.
    QTest::newRow("allowance emptied") << C::KM3 << "" << "0" << "";
    QTest::newRow("allowance no number") << C::KM0 << "abc" << "-" << "";
    QTest::newRow("allowance negative") << C::KM4 << "-5" << "-" << "";
    // 3000000000 is above 2147483647, the largest 32-bit signed integer, and is refused instead of
    // being cut or wrapped.
    QTest::newRow("allowance beyond the column") << C::KM0 << "3000000000" << "-" << "";
    QTest::newRow("price per km") << C::KMT << "2.5" << "2.50" << "2.50";
    QTest::newRow("price with grouping") << C::S1 << "1,500" << "1500.00" << "1,500.00";
    // Half a cent goes up: 12.345 is stored as 12.35, and the field shows the rounded price, not
    // the one typed.
    QTest::newRow("price rounded to the cent") << C::S2 << "12.345" << "12.35" << "12.35";
    QTest::newRow("price with blanks") << C::S3 << " 7 " << "7.00" << "7.00";
    QTest::newRow("price emptied") << C::S4 << "" << "0" << "";
    // A zero price is stored as "0", not as "0.00", so it is the same text as that of an emptied
    // field.
    QTest::newRow("price 0.00") << C::S4 << "0.00" << "0" << "";
    QTest::newRow("price beyond the column") << C::S1 << "12345678901" << "-" << "";
    QTest::newRow("price two points") << C::S1 << "1.2.3" << "-" << "";
}

void TestSettingsRows::valueTexts()
{
    QFETCH(TSettingColumn, column);
    QFETCH(QString, typed);
    QFETCH(QString, plain);
    QFETCH(QString, shown);
    // No value means that the text was refused; "-" takes its place so that both outcomes fit into
    // one comparison.
    const std::optional<QString> value = SettingValueOfText(column, typed);
    QCOMPARE(value.value_or(QStringLiteral("-")), plain);
    // Only an accepted text has a value to show, and reading the optional without one is
    // undefined.
    if (value)
        QCOMPARE(SettingFieldText(column, *value), shown);
}

// The plain texts here are already in the form SettingValueOfText yields, since Write and
// SettingPayload are given them directly.
void TestSettingsRows::storedAsThePriceReadsIt_data()
{
    QTest::addColumn<TSettingColumn>("column");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("shown");
    QTest::newRow("KM0") << C::KM0 << "150" << "150";
    QTest::newRow("KM5") << C::KM5 << "90" << "90";
    // The test first sets KM2 to 70, so a write that skipped zeros would leave 70 behind and fail
    // here.
    QTest::newRow("KM2 back to 0") << C::KM2 << "0" << "";
    QTest::newRow("KMT") << C::KMT << "2.50" << "2.50";
    QTest::newRow("S1") << C::S1 << "1500.00" << "1,500.00";
    QTest::newRow("S4") << C::S4 << "12.35" << "12.35";
}

// The local write and the general-table update of a field: the row holds
// what the rental price reads back, the payload is the one the server
// hands on, and another device that applies it holds the same.
void TestSettingsRows::storedAsThePriceReadsIt()
{
    QFETCH(TSettingColumn, column);
    QFETCH(QString, plain);
    QFETCH(QString, shown);
    // Two separate databases: the first gets the local write, the second only the payload, so
    // neither result can hide a failure of the other.
    TTestDatabase here, there;
    QVERIFY(here.IsValid() && there.IsValid());
    // Something else first, so that 0 is a change.
    for (TTestDatabase *file : {&here, &there})
        file->Db().ExecuteSql(QStringLiteral("UPDATE ZAYARLAR SET KM2=70, S1=5 WHERE ID=1"));
    TSettingsRows rows(here.Db());
    QVERIFY(rows.Write(column, plain));
    const QString payload = TSettingsRequests::SettingPayload(column, plain);
    // The value stands in quotes for number columns too; S1 with 1500.00 ends in " = '1500.00'
    // WHERE ID=1".
    QCOMPARE(payload, SettingColumnName(column) + QStringLiteral(" = '") + plain + QStringLiteral("' WHERE ID=1"));
    QCOMPARE(AppliedElsewhere(there.Db(), QStringLiteral("9"), payload), QStringLiteral("ok"));

    for (TTestDatabase *file : {&here, &there}) {
        // Reads back through a new TSettingsRows, so that the value comes from the database and
        // not from the object that wrote it.
        const std::optional<std::array<QString, SettingColumnCount>> read = TSettingsRows(file->Db()).Read();
        QVERIFY(read);
        // The array is indexed by the number of the enumerator, so the order of TSettingColumn and
        // the order in which Read fills the array have to stay the same.
        QCOMPARE(SettingFieldText(column, read->at(size_t(column))), shown);
        TRentalPriceQuery price(file->Db());
        const TMoney money = TMoney::OfText(plain);
        // Each price column is read through its own query. A new row for S2 or S3 needs its own
        // case, or it would fall into the default and be compared as kilometres per day.
        switch (column) {
        case C::KMT:
            QCOMPARE(price.PricePerExcessKm(), money);
            break;
        case C::S1:
            QCOMPARE(price.ExtraPrice(TRentalExtra::Navigation), money);
            break;
        case C::S4:
            QCOMPARE(price.ExtraPrice(TRentalExtra::AdditionalCost), money);
            break;
        default:
            // The enumerator's number is the argument of KmPerDay, so renumbering the KM columns
            // would make the price read another allowance.
            QCOMPARE(price.KmPerDay(int(column)), plain.toInt());
        }
    }
}

void TestSettingsRows::accountSlotPayloadAndRow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("bank");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("row");
    // Bank 2 and 3 days are filled in but belong to a card only, so for cash both are written as
    // Null.
    QTest::newRow("cash") << 0 << 2 << "3"
                          << "HESAP = 'K4',HESAPAD = 'O''Neil office', TID=0 ,BID=Null ,GUN=Null WHERE ID=4"
                          << "4|K4|O'Neil office|0||";
    QTest::newRow("bank") << 1 << 0 << ""
                          << "HESAP = 'K4',HESAPAD = 'O''Neil office', TID=1 ,BID=Null ,GUN=Null WHERE ID=4"
                          << "4|K4|O'Neil office|1||";
    QTest::newRow("card credited to bank 2 after 3 days")
        << 2 << 2 << "3" << "HESAP = 'K4',HESAPAD = 'O''Neil office', TID=2 ,BID=2 ,GUN=3 WHERE ID=4"
        << "4|K4|O'Neil office|2|2|3";
    // Bank 0 and a days text that is no number both count as not given and become Null, even for a
    // card.
    QTest::newRow("card without a bank or days")
        << 2 << 0 << "x" << "HESAP = 'K4',HESAPAD = 'O''Neil office', TID=2 ,BID=Null ,GUN=Null WHERE ID=4"
        << "4|K4|O'Neil office|2||";
}

// A saved slot: its payload, the local row, the same row on a device that
// applies the change, and the slot read back.
void TestSettingsRows::accountSlotPayloadAndRow()
{
    QFETCH(int, kind);
    QFETCH(int, bank);
    QFETCH(QString, days);
    QFETCH(QString, payload);
    QFETCH(QString, row);
    TTestDatabase here, there;
    QVERIFY(here.IsValid() && there.IsValid());
    TAccountSlot slot;
    slot.Id = 4;
    // The blanks around the code must be gone in the payload and in the row, both of which hold
    // K4.
    slot.Code = QStringLiteral(" K4 ");
    slot.Name = QStringLiteral("O'Neil office");
    slot.Kind = TAccountKind(kind);
    slot.BankId = bank;
    slot.Days = TAccountSlots::DaysOfText(days);
    // A mismatch ends the test here, so the expected payload applied to the second database below
    // is also the one UpdatePayload builds.
    QCOMPARE(TAccountSlots::UpdatePayload(slot), payload);
    QVERIFY(TAccountSlots(here.Db()).Write(slot));
    QCOMPARE(AppliedElsewhere(there.Db(), QStringLiteral("7"), payload), QStringLiteral("ok"));
    for (TTestDatabase *file : {&here, &there}) {
        // Read with plain SQL instead of through TAccountSlots, so that the raw columns show: Null
        // comes back as an empty text, while a stored 0 would read "0".
        file->Db().OpenList(QStringLiteral("Select ID, HESAP, HESAPAD, TID, BID, GUN from KASAHESAP where ID=4"));
        TListResult &l = file->Db().SQLListe();
        QCOMPARE(QStringList({l.Text("ID"), l.Text("HESAP"), l.Text("HESAPAD"), l.Text("TID"), l.Text("BID"),
                              l.Text("GUN")})
                     .join(QLatin1Char('|')),
                 row);
    }
    const std::optional<TAccountSlot> read = TAccountSlots(here.Db()).Slot(4);
    QVERIFY(read);
    QCOMPARE(read->Code, QStringLiteral("K4"));
    QCOMPARE(int(read->Kind), kind);
    // A Null bank reads back as 0, so the cash row, saved with bank 2, returns 0 and only a card
    // keeps its bank.
    QCOMPARE(read->BankId, kind == 2 ? bank : 0);
}

void TestSettingsRows::accountCodesAreUniqueWhateverTheCase()
{
    TTestDatabase file;
    QVERIFY(file.IsValid());
    TAccountSlots accounts(file.Db());
    TAccountSlot slot;
    slot.Id = 1;
    slot.Code = QStringLiteral("T");
    slot.Name = QStringLiteral("Till");
    // Slot 1 now holds the code T; the checks below ask on behalf of slot 2 or of slot 1 itself.
    QVERIFY(accounts.Write(slot));
    QVERIFY(accounts.CodeTakenByOther(QStringLiteral("t"), 2));
    QVERIFY(accounts.CodeTakenByOther(QStringLiteral(" T "), 2));
    // A slot's own code doesn't count as taken, or saving a slot again with its code unchanged
    // would be refused.
    QVERIFY(!accounts.CodeTakenByOther(QStringLiteral("T"), 1));
    QVERIFY(!accounts.CodeTakenByOther(QStringLiteral("B"), 2));
}

void TestSettingsRows::slotLines()
{
    TTestDatabase file;
    QVERIFY(file.IsValid());
    file.Db().ExecuteSql(QStringLiteral("UPDATE KASAHESAP SET HESAP='T', HESAPAD='Till' WHERE ID=1"));
    file.Db().ExecuteSql(QStringLiteral("UPDATE KASAHESAP SET HESAP='B' WHERE ID=2"));
    const QList<TAccountSlotLine> lines = TAccountSlots(file.Db()).Lines();
    // Slots not in use get a line too, with an empty text, so the list has its 20 lines however
    // few slots are filled.
    QCOMPARE(lines.size(), 20);
    QCOMPARE(lines.at(0).Id, 1);
    QCOMPARE(lines.at(0).Text, QStringLiteral("T, Till"));
    // A slot with its code but no name is not in use.
    QCOMPARE(lines.at(1).Text, QString());
    QCOMPARE(lines.at(19).Id, 20);
}

void TestSettingsRows::companyUsersById()
{
    TTestDatabase file;
    QVERIFY(file.IsValid());
    // Removes whatever users the test database starts with, so that the count below is that of the
    // two rows added here.
    file.Db().ExecuteSql(QStringLiteral("Delete from TUSERS"));
    // The higher ID goes in first; a list in order of insertion would put it first and fail the
    // check on ID 3 below.
    file.Db().ExecuteSql(QStringLiteral("INSERT INTO TUSERS (ID,ADI,EMAIL,YETKI,DURUM) VALUES (9,'Can','c@x.com',1,-1)"));
    file.Db().ExecuteSql(QStringLiteral("INSERT INTO TUSERS (ID,ADI,EMAIL,YETKI,DURUM) VALUES (3,'Ayse','a@x.com',10,1)"));
    const QList<TCompanyUser> users = TSettingsRows(file.Db()).CompanyUsers();
    QCOMPARE(users.size(), 2);
    QCOMPARE(users.at(0).Id, 3);
    QVERIFY(users.at(0).IsAdmin() && users.at(0).IsActive());
    QCOMPARE(users.at(1).Name, QStringLiteral("Can"));
    // YETKI 1 is no administrator while 10 is one, and DURUM -1 is not active while 1 is.
    QVERIFY(!users.at(1).IsAdmin() && !users.at(1).IsActive());
}

// Makes a main function with a QCoreApplication, so no display is needed. The moc file has to be
// included after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestSettingsRows)
#include "testSettingsRows.moc"
