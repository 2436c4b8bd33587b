// Translating the Turkish design texts of a frame's controls: which text of
// which control class, only the chosen classes, only above Turkish, unknown
// texts untouched, and combo-box items without change signals.
#include "FrameCaptions.h"
#include "LanguageLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {

TLanguageLists Filled(int n)
{
    TLanguageLists lists;
    FillLanguageLists(n, lists);
    return lists;
}

// A small frame as the layouts build them, with designed Turkish texts.
struct TSampleFrame
{
    QWidget frame;
    QLabel *plate = new QLabel(u"Plaka"_qs, &frame);
    QLabel *unknown = new QLabel(u"Bu bir anahtar değil"_qs, &frame);
    QLineEdit *brand = new QLineEdit(&frame);
    QCheckBox *credit = new QCheckBox(u"Veresiye Verilebilir"_qs, &frame);
    QPushButton *save = new QPushButton(u"Kaydet"_qs, &frame);
    QDateEdit *due = new QDateEdit(&frame);
    QTimeEdit *time = new QTimeEdit(&frame);
    QComboBox *status = new QComboBox(&frame);
    QWidget *group = new QWidget(&frame);
    QLabel *nested = new QLabel(u"Notlar"_qs, group);
    QListWidget *items = new QListWidget(&frame);

    TSampleFrame()
    {
        auto *layout = new QVBoxLayout(&frame);
        for (QWidget *w : std::initializer_list<QWidget *>{plate, unknown, brand, credit, save, due,
                                                           time, status, group, items})
            layout->addWidget(w);
        brand->setPlaceholderText(u"Marka"_qs);
        save->setToolTip(u"Detay"_qs);
        due->setToolTip(u"Vade Tarihi"_qs);
        time->setToolTip(u"Vade Tarihi"_qs);
        status->setPlaceholderText(u"Durum"_qs);
        status->addItems({u"NAKİT"_qs, u"BANKA HAVALE"_qs, u"elle yazılmış"_qs});
        items->addItems({u"Şifre değiştir"_qs, u"Şifre"_qs});
    }
};

} // namespace

class TestCaptionTranslation : public QObject
{
    Q_OBJECT

private slots:
    void translatesEachClassByItsProperty_data();
    void translatesEachClassByItsProperty();
    void onlyTheChosenClasses();
    void turkishFramesStayAsDesigned();
    void comboItemsWithoutSignals();
    void comboItemsAlsoForTurkish();
    void secondTranslationChangesNothing();
};

void TestCaptionTranslation::translatesEachClassByItsProperty_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 2;
    QTest::newRow("German") << 3;
    QTest::newRow("French") << 4;
    QTest::newRow("Arabic") << 7;
}

void TestCaptionTranslation::translatesEachClassByItsProperty()
{
    QFETCH(int, language);
    const TLanguageLists lists = Filled(language);
    const auto caption = [&](int i) { return lists.TransList[i]; };
    TSampleFrame s;
    const TCaptionClasses all = TCaptionClass::Label | TCaptionClass::Edit | TCaptionClass::CheckBox
                                | TCaptionClass::DateEdit | TCaptionClass::ComboBox
                                | TCaptionClass::Button | TCaptionClass::ButtonHint
                                | TCaptionClass::ListItems;
    TranslateFrameCaptions(&s.frame, lists, all);

    QCOMPARE(s.plate->text(), caption(10));
    QCOMPARE(s.unknown->text(), u"Bu bir anahtar değil"_qs);
    QCOMPARE(s.nested->text(), caption(9));
    QCOMPARE(s.brand->placeholderText(), caption(81));
    QCOMPARE(s.credit->text(), caption(86));
    QCOMPARE(s.save->text(), caption(265));
    QCOMPARE(s.save->toolTip(), caption(88));
    QCOMPARE(s.due->toolTip(), caption(22));
    QCOMPARE(s.time->toolTip(), u"Vade Tarihi"_qs);   // time edits keep their hint
    QCOMPARE(s.status->placeholderText(), caption(6));
    QCOMPARE(s.items->item(0)->text(), caption(269));
    QCOMPARE(s.items->item(1)->text(), caption(213));
    // Items are the frame's own business (TranslateComboItems).
    QCOMPARE(s.status->itemText(0), u"NAKİT"_qs);
    // The date edit's own line edit is not a designed caption.
    QCOMPARE(s.due->findChild<QLineEdit *>()->placeholderText(), QString());
    QVERIFY(s.plate->text() != u"Plaka"_qs);
}

void TestCaptionTranslation::onlyTheChosenClasses()
{
    const TLanguageLists en = Filled(2);
    TSampleFrame s;
    TranslateFrameCaptions(&s.frame, en, TCaptionClass::Label | TCaptionClass::Edit);
    QCOMPARE(s.plate->text(), u"Plate"_qs);
    QCOMPARE(s.brand->placeholderText(), u"Brand"_qs);
    QCOMPARE(s.credit->text(), u"Veresiye Verilebilir"_qs);
    QCOMPARE(s.save->text(), u"Kaydet"_qs);
    QCOMPARE(s.save->toolTip(), u"Detay"_qs);
    QCOMPARE(s.due->toolTip(), u"Vade Tarihi"_qs);
    QCOMPARE(s.status->placeholderText(), u"Durum"_qs);
    QCOMPARE(s.items->item(0)->text(), u"Şifre değiştir"_qs);

    TranslateFrameCaptions(&s.frame, en, TCaptionClass::Button);
    QCOMPARE(s.save->text(), u"Save"_qs);
    QCOMPARE(s.save->toolTip(), u"Detay"_qs);
    QCOMPARE(s.credit->text(), u"Veresiye Verilebilir"_qs);   // a check box is no button here
}

// The layouts are designed in Turkish; where Turkish captions differ from the
// keys (caption 265 "Kaydetmek" for "Kaydet") the design text stays.
void TestCaptionTranslation::turkishFramesStayAsDesigned()
{
    const TLanguageLists tr = Filled(1);
    TSampleFrame s;
    TranslateFrameCaptions(&s.frame, tr, TCaptionClass::Label | TCaptionClass::Button);
    QCOMPARE(s.save->text(), u"Kaydet"_qs);
    QCOMPARE(s.plate->text(), u"Plaka"_qs);
    // The generic step without the language test does translate.
    TranslateWidgetCaptions(&s.frame, tr, TCaptionClass::Button);
    QCOMPARE(s.save->text(), u"Kaydetmek"_qs);
}

void TestCaptionTranslation::comboItemsWithoutSignals()
{
    const TLanguageLists de = Filled(3);
    TSampleFrame s;
    s.status->setCurrentIndex(1);
    int changes = 0;
    connect(s.status, &QComboBox::currentTextChanged, this, [&] { ++changes; });
    connect(s.status, &QComboBox::currentIndexChanged, this, [&] { ++changes; });
    TranslateComboItems(s.status, de);
    QCOMPARE(changes, 0);
    QCOMPARE(s.status->signalsBlocked(), false);
    QVERIFY(s.status->updatesEnabled());
    QCOMPARE(s.status->count(), 3);
    QCOMPARE(s.status->currentIndex(), 1);
    QCOMPARE(s.status->itemText(0), de.TransList[140]);
    QCOMPARE(s.status->itemText(1), de.TransList[141]);
    QCOMPARE(s.status->itemText(2), u"elle yazılmış"_qs);

    // A combo box whose signals the caller blocked already stays blocked.
    s.status->blockSignals(true);
    TranslateComboItems(s.status, de);
    QVERIFY(s.status->signalsBlocked());
}

// The fines frame translates its payment items for every language.
void TestCaptionTranslation::comboItemsAlsoForTurkish()
{
    TSampleFrame s;
    TranslateComboItems(s.status, Filled(1));
    QCOMPARE(s.status->itemText(1), u"HAVALE"_qs);
    QCOMPARE(s.status->itemText(0), u"NAKİT"_qs);
}

// A text translated once is no key any more.
void TestCaptionTranslation::secondTranslationChangesNothing()
{
    const TLanguageLists fr = Filled(4);
    TSampleFrame s;
    TranslateFrameCaptions(&s.frame, fr, TCaptionClass::Label);
    const QString once = s.plate->text();
    TranslateFrameCaptions(&s.frame, Filled(3), TCaptionClass::Label);
    QCOMPARE(s.plate->text(), once);
}

QTEST_MAIN(TestCaptionTranslation)
#include "testCaptionTranslation.moc"
