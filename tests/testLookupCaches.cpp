/*
 * Runs the lookup caches and the control helpers built on them against a new test database for
 * each test function or data row. Init makes the database, a sparse message list and the caches; a
 * test then writes rows through SQL, loads a list or asks for one row, and compares the answer.
 * The lists are snapshots, so rows have to be written before the load that should show them. The
 * _data functions feed the function of the same name row by row, and cleanup takes the caches down
 * before the database.
 */
#include "InterposerObject.h"
#include "LookupCaches.h"
#include "LookupControls.h"
#include "TestDatabase.h"

#include <QtTest>

#include <memory>

class TestLookupCaches : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void emptyDatabase();
    void carBrands();
    void accountLists();
    void userList();
    void fillAccountCombo_data();
    void fillAccountCombo();
    void fillAccountComboWithoutDefault();
    void lookupControlText_data();
    void lookupControlText();
    void lookupIsChosenByKindNotByName();
    void userNameById_data();
    void userNameById();
    void userFetchedAgainIsNamedAtOnce();

private:
    // Works by updating accounts the new database already holds, not by inserting them, so count
    // has to stay within the ids present there.
    void AddBankAccounts(int count);
    void AddRecords();

    // Declared before m_caches: members are destroyed in reverse order, so even without cleanup
    // the caches would go before the database they were built on.
    std::unique_ptr<TTestDatabase> m_file;
    QStringList m_messages;
    std::unique_ptr<TLookupCaches> m_caches;
};

void TestLookupCaches::init()
{
    m_file = std::make_unique<TTestDatabase>();
    // A failure here returns from init at once and leaves m_caches null. Qt Test then skips the
    // test function but still runs cleanup, where resetting a null pointer does no harm.
    QVERIFY(m_file->IsValid());
    // The caches pick texts by index, so the list has to reach past 79. The other entries stay
    // empty, which makes a wrongly chosen index show up as an empty text.
    m_messages = QStringList(200, QString());
    // Text 78 heads the user list and text 79 is the name given for a negative user id;
    // emptyDatabase and userNameById compare against these two.
    m_messages[78] = QStringLiteral("All registers");
    m_messages[79] = QStringLiteral("automatically");
    m_caches = std::make_unique<TLookupCaches>(m_file->Db(), m_messages);
}

void TestLookupCaches::cleanup()
{
    // The caches were built on the database inside m_file, so they are released first.
    m_caches.reset();
    m_file.reset();
}

void TestLookupCaches::AddBankAccounts(int count)
{
    TDatabase &db = m_file->Db();
    // Ids start at 1, so a count of 2 gives accounts 1 and 2 the codes b1 and b2, and a count of 0
    // changes nothing. A failed QCOMPARE leaves this helper only; the calling test runs on with
    // the failure recorded.
    for (int i = 1; i <= count; ++i)
        QCOMPARE(db.ExecuteSql(QStringLiteral("Update KASAHESAP set HESAP=?, HESAPAD=?, TID=1 where ID=?"),
                               {QStringLiteral("b%1").arg(i), QStringLiteral("Bank %1").arg(i), i}),
                 QStringLiteral("ok"));
}

void TestLookupCaches::AddRecords()
{
    TDatabase &db = m_file->Db();
    const QString ok = QStringLiteral("ok");
    // The code is stored in lower case on purpose: one lookup row asks for AB12 and has to find it
    // regardless of case.
    QCOMPARE(db.ExecuteSql(QStringLiteral("Insert into MUSTERI (ID, KODU, ADI, CEP1) values (?, ?, ?, ?)"),
                           {10, QStringLiteral("ab12"), QStringLiteral("Ayse Kaya"), QStringLiteral("5321234567")}),
             ok);
    // This customer has no CEP1, so its looked-up text has to be the bare name, without the comma
    // and blanks that join name and phone for customer 10.
    QCOMPARE(db.ExecuteSql(QStringLiteral("Insert into MUSTERI (ID, KODU, ADI) values (?, ?, ?)"),
                           {11, QStringLiteral("XY"), QStringLiteral("No Phone")}),
             ok);
    // MODEL and PLAKA come back joined by a blank, as "Fiat Egea 34 ABC 12". The code C7 is asked
    // for as c7 as well.
    QCOMPARE(db.ExecuteSql(QStringLiteral("Insert into ARABA (ID, KODU, MODEL, PLAKA) values (?, ?, ?, ?)"),
                           {20, QStringLiteral("C7"), QStringLiteral("Fiat Egea"), QStringLiteral("34 ABC 12")}),
             ok);
    AddBankAccounts(1);
}

void TestLookupCaches::emptyDatabase()
{
    // The new database has no users and no named accounts, so what remains in each list is the
    // fixed part: the heading text, one empty entry per account list, and the built-in brands.
    m_caches->LoadAll();
    QCOMPARE(m_caches->UserNames(), QStringList{QStringLiteral("All registers")});
    // The empty first entry exists in both the name list and the id list, which keeps their
    // indexes parallel: the name at position n belongs to the id at position n.
    QCOMPARE(m_caches->AccountNames1(), QStringList{QString()});
    QCOMPARE(m_caches->AccountIds1(), QStringList{QString()});
    QCOMPARE(m_caches->AccountNames2(), QStringList{QString()});
    QCOMPARE(m_caches->AccountIds2(), QStringList{QString()});
    QCOMPARE(m_caches->CarBrands().size(), 105);
}

void TestLookupCaches::carBrands()
{
    m_caches->LoadCarBrands();
    m_caches->LoadCarBrands(); // a reload does not add to the list
    const QStringList &brands = m_caches->CarBrands();
    // Of the 105 entries the last, at index 104, is the empty one, so index 103 holds the last
    // real brand.
    QCOMPARE(brands.size(), 105);
    QCOMPARE(brands.first(), QStringLiteral("Audi"));
    QCOMPARE(brands.at(19), QString::fromUtf8("Citro\u00EBn"));
    QCOMPARE(brands.at(103), QStringLiteral("TCV"));
    QCOMPARE(brands.last(), QString());
    // removeDuplicates returns how many entries it took out and changes the list it works on,
    // hence the copy of the cached list.
    QCOMPARE(QStringList(brands).removeDuplicates(), 0);
}

void TestLookupCaches::accountLists()
{
    TDatabase &db = m_file->Db();
    AddBankAccounts(2);
    // TID decides the list: 1 goes to the first, 2 to the second. Id 5 is not next to the others,
    // so the id list has to carry the stored id and not a running number.
    db.ExecuteSql(QStringLiteral("Update KASAHESAP set HESAPAD=?, TID=2 where ID=5"), {QStringLiteral("Card A")});
    // An account without a name has to be left out, although its TID of 1 would put it in the
    // first list.
    db.ExecuteSql(QStringLiteral("Update KASAHESAP set HESAPAD=Null, TID=1 where ID=6"));
    m_caches->LoadAccountListType1();
    m_caches->LoadAccountListType2();
    QCOMPARE(m_caches->AccountNames1(), (QStringList{QString(), QStringLiteral("Bank 1"), QStringLiteral("Bank 2")}));
    QCOMPARE(m_caches->AccountIds1(), (QStringList{QString(), QStringLiteral("1"), QStringLiteral("2")}));
    QCOMPARE(m_caches->AccountNames2(), (QStringList{QString(), QStringLiteral("Card A")}));
    QCOMPARE(m_caches->AccountIds2(), (QStringList{QString(), QStringLiteral("5")}));

    // A card account added later shows only after the next load.
    db.ExecuteSql(QStringLiteral("Update KASAHESAP set HESAPAD=?, TID=2 where ID=7"), {QStringLiteral("Card B")});
    // Still the empty entry and Card A. The load below has to replace the list: appending would
    // give more than the three entries expected then.
    QCOMPARE(m_caches->AccountNames2().size(), 2);
    m_caches->LoadAccountListType2();
    QCOMPARE(m_caches->AccountNames2().size(), 3);
}

void TestLookupCaches::userList()
{
    TDatabase &db = m_file->Db();
    const QString sql = QStringLiteral("Insert into TUSERS (ID, ADI, DURUM) values (?, ?, ?)");
    // Zed is written before Admin, so insertion order would give the wrong list. Gone has DURUM 0
    // and must not appear here, though userNameById still finds such a user by id.
    db.ExecuteSql(sql, {3, QStringLiteral("Zed"), 1});
    db.ExecuteSql(sql, {1, QStringLiteral("Admin"), 1});
    db.ExecuteSql(sql, {2, QStringLiteral("Gone"), 0});
    m_caches->LoadUserList();
    QCOMPARE(m_caches->UserNames(),
             (QStringList{QStringLiteral("All registers"), QStringLiteral("Admin"), QStringLiteral("Zed")}));
}

void TestLookupCaches::fillAccountCombo_data()
{
    QTest::addColumn<int>("accounts");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("helpContext");
    // The chosen index and the help context go together: with exactly one account it is chosen at
    // index 1 and its id 1 becomes the help context. With none or two the empty entry at index 0
    // stays, with help context 0.
    QTest::newRow("none") << 0 << 0 << 0;
    QTest::newRow("exactly one is chosen") << 1 << 1 << 1;
    QTest::newRow("two leave the empty entry") << 2 << 0 << 0;
}

void TestLookupCaches::fillAccountCombo()
{
    QFETCH(int, accounts);
    QFETCH(int, index);
    QFETCH(int, helpContext);
    AddBankAccounts(accounts);
    m_caches->LoadAccountListType1();

    // The form is declared before the combo box, so the combo box is destroyed first and leaves
    // its parent. The other way round the form would delete an object that lives on the stack.
    QWidget form;
    TSkinFMXComboBox combo(&form);
    // The box starts with the opposite of everything the fill has to leave behind: an old entry, a
    // wrong help context, disabled and hidden.
    combo.addItem(QStringLiteral("stale"));
    combo.SetHelpContext(77);
    combo.setEnabled(false);
    combo.hide();
    QList<int> tagsSeen;
    // Notes the Tag at the moment of each index change, since by the time the fill returns it is
    // back at 0 and the change could no longer be told from a user's.
    connect(&combo, &QComboBox::currentIndexChanged, this, [&] { tagsSeen << combo.Tag(); });

    FillAccountCombo(*m_caches, &combo, 1, true);
    QCOMPARE(combo.count(), accounts + 1);
    QCOMPARE(combo.itemText(0), QString());
    QCOMPARE(combo.currentIndex(), index);
    QCOMPARE(combo.HelpContext(), helpContext);
    QVERIFY(combo.isEnabled());
    // The form is not shown, so isVisible would be false in either case. isVisibleTo asks whether
    // the box would appear once the form does.
    QVERIFY(combo.isVisibleTo(&form));
    QCOMPARE(combo.Tag(), 0);
    // Without at least one recorded change the check after it would pass for an empty list and
    // prove nothing.
    QVERIFY(!tagsSeen.isEmpty());
    QVERIFY(!tagsSeen.contains(0)); // change handlers see the fill as such
}

void TestLookupCaches::fillAccountComboWithoutDefault()
{
    TDatabase &db = m_file->Db();
    db.ExecuteSql(QStringLiteral("Update KASAHESAP set HESAPAD=?, TID=2 where ID=4"), {QStringLiteral("Card")});
    m_caches->LoadAccountListType2();
    TSkinFMXComboBox combo;
    combo.SetHelpContext(4);
    FillAccountCombo(*m_caches, &combo, 2, false);
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.itemText(1), QStringLiteral("Card"));
    // With the last argument false nothing is chosen, not even the empty entry, and the help
    // context keeps its 4 although exactly one account exists.
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(combo.HelpContext(), 4);
}

void TestLookupCaches::lookupControlText_data()
{
    // Mode 1 looks up by the code in the text, mode 2 by an id typed as text, and mode 0 by the id
    // in the help context, which is why helpIn is a column. A hit puts the found id into the help
    // context; a miss keeps the text and sets the help context to 0.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("helpIn");
    QTest::addColumn<QString>("textOut");
    QTest::addColumn<int>("helpOut");
    QTest::addColumn<bool>("found");
    QTest::newRow("car by lower-case code") << "edtAraba" << int(TLookupKind::Car) << 1 << "c7" << 0 << "Fiat Egea 34 ABC 12" << 20 << true;
    // By id the car's field gets the code C7, whereas modes 1 and 2 give the long text: the
    // direction of the lookup decides which of the two is shown.
    QTest::newRow("car by id") << "edtAraba" << int(TLookupKind::Car) << 0 << "" << 20 << "C7" << 20 << true;
    QTest::newRow("car by id typed") << "edtAraba" << int(TLookupKind::Car) << 2 << "20" << 0 << "Fiat Egea 34 ABC 12" << 20 << true;
    QTest::newRow("customer by code") << "edtMusteri" << int(TLookupKind::Customer) << 1 << "AB12" << 0 << "Ayse Kaya ,  5321234567" << 10 << true;
    QTest::newRow("driver without phone") << "edtSofer" << int(TLookupKind::Customer) << 2 << "11" << 0 << "No Phone" << 11 << true;
    QTest::newRow("broker by id") << "edtAraci" << int(TLookupKind::Customer) << 0 << "" << 10 << "ab12" << 10 << true;
    // Places answer to mode 0 alone: the two rows after this one get a miss for a code and a typed
    // id. AddRecords adds no place, so this one comes with the new database.
    QTest::newRow("place by id") << "cbTeslimyeri" << int(TLookupKind::Place) << 0 << "" << 1 << QString::fromUtf8("OF\u0130S") << 1 << true;
    QTest::newRow("place by code") << "cbVerilis" << int(TLookupKind::Place) << 1 << "OF" << 1 << "OF" << 0 << false;
    QTest::newRow("place by id typed") << "cbKonum" << int(TLookupKind::Place) << 2 << "1" << 5 << "1" << 0 << false;
    QTest::newRow("account by code") << "edtHesapno" << int(TLookupKind::CashAccount) << 1 << "B1" << 0 << "Bank 1" << 1 << true;
    QTest::newRow("account by id typed") << "edtHesapno" << int(TLookupKind::CashAccount) << 2 << "1" << 0 << "Bank 1" << 1 << true;
    QTest::newRow("account by id") << "edtHesapno" << int(TLookupKind::CashAccount) << 0 << "x" << 1 << "Bank 1" << 1 << true;
    QTest::newRow("other field") << "edtNotu" << int(TLookupKind::None) << 0 << "keep" << 10 << "keep" << 0 << false;
    QTest::newRow("no such car") << "edtAraba" << int(TLookupKind::Car) << 1 << "zz" << 20 << "zz" << 0 << false;
    QTest::newRow("no such id") << "edtAraba" << int(TLookupKind::Car) << 0 << "kept" << 999 << "kept" << 0 << false;
    // The text begins with the valid id 20 but is not a number as a whole, so car 20 must not be
    // found.
    QTest::newRow("id with statement text") << "edtAraba" << int(TLookupKind::Car) << 2 << "20 OR 1=1" << 0 << "20 OR 1=1" << 0 << false;
    QTest::newRow("code with statement text") << "edtMusteri" << int(TLookupKind::Customer) << 1 << "x' OR '1'='1" << 0 << "x' OR '1'='1" << 0 << false;
    QTest::newRow("unknown mode") << "edtAraba" << int(TLookupKind::Car) << 3 << "c7" << 0 << "c7" << 0 << false;
}

void TestLookupCaches::lookupControlText()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(int, helpIn);
    QFETCH(QString, textOut);
    QFETCH(int, helpOut);
    QFETCH(bool, found);
    AddRecords();

    TSkinFMXEdit edit;
    TSkinFMXComboBox combo;
    combo.setEditable(true);
    // The name prefix picks the control under test. The cast gives both branches of the
    // conditional one common type, QWidget pointer.
    QWidget *control = name.startsWith(QLatin1String("cb")) ? static_cast<QWidget *>(&combo) : &edit;
    control->setObjectName(name);
    // Both controls get the text, but the comparison below reads just the chosen one. The combo
    // box was made editable above because setEditText has no effect otherwise.
    edit.setText(text);
    combo.setEditText(text);
    // QWidget knows nothing of TControlTags, so the cast goes across to the second base class at
    // run time. The result is used unchecked, which requires both control classes to derive from
    // it.
    dynamic_cast<TControlTags *>(control)->SetHelpContext(helpIn);

    QCOMPARE(LookupControlText(*m_caches, control, TLookupKind(kind), mode), found);
    QCOMPARE(control == &edit ? edit.text() : combo.currentText(), textOut);
    QCOMPARE(dynamic_cast<TControlTags *>(control)->HelpContext(), helpOut);
}

void TestLookupCaches::lookupIsChosenByKindNotByName()
{
    AddRecords();
    const std::optional<TLookupRow> car = m_caches->Lookup(TLookupKind::Car, LookupByCode, QStringLiteral("C7"));
    // Guards the two lines below: reading through an empty optional is undefined.
    QVERIFY(car);
    QCOMPARE(car->Id, 20);
    QCOMPARE(car->Text, QStringLiteral("Fiat Egea 34 ABC 12"));
    QVERIFY(!m_caches->Lookup(TLookupKind::Place, LookupByCode, QStringLiteral("OF")));

    // A field renamed in its layout, or named like another kind's field,
    // still looks up what its form asks for.
    TSkinFMXEdit edit;
    // No customer has id 20, so a lookup led by this name would find nothing; the kind passed in
    // has to win and find the car.
    edit.setObjectName(QStringLiteral("edtMusteri"));
    edit.setText(QStringLiteral("20"));
    QVERIFY(LookupControlText(*m_caches, &edit, TLookupKind::Car, LookupByTypedId));
    QCOMPARE(edit.text(), QStringLiteral("Fiat Egea 34 ABC 12"));
    QCOMPARE(edit.HelpContext(), 20);
}

void TestLookupCaches::userNameById_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("refetches");
    // No load comes before the lookup, yet a known user is named with 0 refetches. The hook is
    // called just for a well-formed positive id that is not found, such as 99.
    QTest::newRow("user") << "1" << "Admin" << 0;
    QTest::newRow("blanks around") << " 1 " << "Admin" << 0;
    QTest::newRow("inactive user") << "2" << "Gone" << 0;
    QTest::newRow("zero") << "0" << "" << 0;
    QTest::newRow("empty") << "" << "" << 0;
    // A negative id stands for no user at all and gets message 79.
    QTest::newRow("negative") << "-3" << "automatically" << 0;
    QTest::newRow("unknown user") << "99" << "" << 1;
    QTest::newRow("no number") << "abc" << "" << 0;
    QTest::newRow("statement text") << "1 OR 1=1" << "" << 0;
}

void TestLookupCaches::userNameById()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(int, refetches);
    const QString sql = QStringLiteral("Insert into TUSERS (ID, ADI, DURUM) values (?, ?, ?)");
    m_file->Db().ExecuteSql(sql, {1, QStringLiteral("Admin"), 1});
    m_file->Db().ExecuteSql(sql, {2, QStringLiteral("Gone"), 0});
    int calls = 0;
    // The hook holds a reference to the local counter while m_caches lives on until cleanup, so it
    // has to be taken off again before this function ends.
    m_caches->RefetchUserList = [&] { ++calls; };
    QCOMPARE(m_caches->UserNameById(id), name);
    QCOMPARE(calls, refetches);

    // Without a hook an unknown user is still only an empty name.
    m_caches->RefetchUserList = nullptr;
    QCOMPARE(m_caches->UserNameById(QStringLiteral("98")), QString());
}

void TestLookupCaches::userFetchedAgainIsNamedAtOnce()
{
    // The fetch brings the user the footer asked about: the first answer
    // names them already.
    m_caches->RefetchUserList = [this] {
        m_file->Db().ExecuteSql(QStringLiteral("Insert into TUSERS (ID, ADI, DURUM) values (5, 'Deniz Aksoy', 1)"));
    };
    // The user does not exist until the hook runs inside this call, so the name can come out only
    // if the lookup looks again after the refetch.
    QCOMPARE(m_caches->UserNameById(QStringLiteral("5")), QStringLiteral("Deniz Aksoy"));
    m_caches->RefetchUserList = nullptr;
}

QTEST_MAIN(TestLookupCaches)
#include "testLookupCaches.moc"
