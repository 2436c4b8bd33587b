// The list rows as one model painted by a delegate.
#include "MainList.h"
#include "MainListDelegate.h"
#include "MainListView.h"
#include "PaintedPictures.h"
#include "StatusPictures.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

TListRow Row(TListItemType kind, int height = 0)
{
    // Fills every text, so that a painted row has something in each place. Height 0 means the
    // list's own height, and picture 1 is the red disc the mirroring test searches for.
    TListRow row;
    row.Kind = kind;
    row.Height = height;
    row.Caption = QStringLiteral("Caption");
    row.Detail = QStringLiteral("Detail");
    row.Details = {"1,500.00", "2", "3", "4"};
    row.PictureIndex = 1;
    row.ImageIndex = 0;
    return row;
}

// Paints one row of a view into an image.
QImage Paint(TMainListView &view, int row)
{
    // visualRect gives the row's place in the viewport. Its size alone is used: the image starts
    // at the row's own corner, so the row is painted at 0, 0.
    const QRect rect = view.visualRect(view.Items().index(row));
    QImage image(rect.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is painted or compared.
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.rect = QRect(QPoint(0, 0), rect.size());
    // Set from the view itself, because this direction is what makes the delegate mirror the row.
    option.direction = view.layoutDirection();
    // A selected row could be painted in other colours, and the search for the exact picture
    // colour would then fail.
    option.state &= ~QStyle::State_Selected;
    view.itemDelegate()->paint(&painter, option, view.Items().index(row));
    return image;
}

// The horizontal centre of the pixels of the status picture's colour.
double ColourColumn(const QImage &image, QRgb colour)
{
    // Takes the mean x of the pixels that match exactly, so blended edge pixels do not count.
    // Matches at x 10, 11 and 12 give 11; no match gives -1, which callers have to rule out before
    // comparing.
    double sum = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) {
                sum += x;
                ++n;
            }
    return n ? sum / n : -1;
}

} // namespace

class TestMainList : public QObject
{
    Q_OBJECT
private slots:
    void heights_data();
    void heights();
    void headerCaption();
    void rowsCarryTheirTags();
    void fillingInUpdateModeResetsOnce();
    void templatesRestore();
    void rightToLeftMirrorsTheRow_data();
    void rightToLeftMirrorsTheRow();
    void tenThousandRowsFillAndScroll();
    void clickTellsTheRow();
    void onePicturePerMenuSubject();
    void statusPicturesByMeaning_data();
    void statusPicturesByMeaning();
    void newRecordRowsShowNoPerson();
};

void TestMainList::heights_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("expected");
    // A row height of 0 falls back to the list's 42; a height set on the row wins whatever its
    // kind.
    QTest::newRow("default row, list height") << int(sitDefault) << 0 << 42;
    QTest::newRow("record row") << int(sitDefault) << 41 << 41;
    QTest::newRow("month row") << int(sitItem2) << 41 << 41;
    QTest::newRow("header") << int(sitHeader) << 21 << 21;
    QTest::newRow("search bar") << int(sitSearchBar) << 60 << 60;
}

void TestMainList::heights()
{
    QFETCH(int, kind);
    QFETCH(int, height);
    QFETCH(int, expected);
    TMainListView view;
    view.resize(340, 400);
    view.Items().Add(Row(TListItemType(kind), height));
    // The height is asked for in three ways, from the model, through its role and from the
    // delegate's size hint. They have to agree, as the view lays out by the hint while other code
    // may read the model.
    QCOMPARE(view.Items().RowHeight(0), expected);
    QCOMPARE(view.Items().data(view.Items().index(0), TMainListModel::HeightRole).toInt(), expected);
    QStyleOptionViewItem option;
    QCOMPARE(view.itemDelegate()->sizeHint(option, view.Items().index(0)).height(), expected);
}

void TestMainList::headerCaption()
{
    TMainListModel model;
    model.AddHeader(QStringLiteral("December 2026"));
    QCOMPARE(model.Row(0).Kind, sitHeader);
    // AddHeader sets the header height itself and puts a blank before the caption, so callers pass
    // the bare text.
    QCOMPARE(model.Row(0).Height, 21);
    QCOMPARE(model.Row(0).Caption, QStringLiteral(" December 2026"));
}

void TestMainList::rowsCarryTheirTags()
{
    TMainListModel model;
    TListRow row = Row(sitItem2);
    row.Tag = 12;
    row.Tag1 = 2026;
    model.Add(row);
    const QModelIndex index = model.index(0);
    QCOMPARE(model.data(index, TMainListModel::TagRole).toInt(), 12);
    QCOMPARE(model.data(index, TMainListModel::Tag1Role).toInt(), 2026);
    QCOMPARE(model.data(index, TMainListModel::KindRole).toInt(), int(sitItem2));
    // RowRole hands out the whole row inside a QVariant, which is how a delegate gets every field
    // from one call.
    QCOMPARE(model.data(index, TMainListModel::RowRole).value<TListRow>().Details[0], QStringLiteral("1,500.00"));
    QCOMPARE(model.data(index, Qt::DisplayRole).toString(), QStringLiteral("Caption"));
}

void TestMainList::fillingInUpdateModeResetsOnce()
{
    TMainListModel model;
    model.Add(Row(sitDefault));
    // The spies are attached after the first row went in, so that its insertion is not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    model.BeginUpdate();
    model.Clear();
    for (int i = 0; i < 100; ++i)
        model.Add(Row(sitDefault));
    model.BeginUpdate(); // nested: still one reset
    model.Add(Row(sitHeader, 21));
    model.EndUpdate();
    // The first EndUpdate only closes the nested BeginUpdate. The reset is sent when the outer one
    // ends, and no single insertions are reported for rows added in between.
    QCOMPARE(resets.count(), 0);
    model.EndUpdate();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserts.count(), 0);
    // 100 rows and one header; the row from before the update went with Clear.
    QCOMPARE(model.Count(), 101);
    // Outside update mode a row is one insertion.
    model.Add(Row(sitDefault));
    QCOMPARE(inserts.count(), 1);
}

void TestMainList::templatesRestore()
{
    TListTemplates t;
    // Each value is moved off its default first, so that Restore has something to put back.
    t.AltCaptionWidth = 60;
    t.AltDetayWidth = 200;
    t.AltCaptionVisible = false;
    t.AltDetayVisible = false;
    t.UstVisible = false;
    t.gDurumVisible = false;
    t.Restore();
    QCOMPARE(t.AltCaptionWidth, 125);
    QCOMPARE(t.AltDetayWidth, 125);
    QVERIFY(t.AltCaptionVisible && t.AltDetayVisible && t.UstVisible);
    // The status picture belongs to the frames, not to the tab change.
    QVERIFY(!t.gDurumVisible);
}

void TestMainList::rightToLeftMirrorsTheRow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("searchBar");
    // The column searchBar matters for the sitSearchBar rows, whose layout comes from the model's
    // templates; the other kinds pass 0.
    QTest::newRow("itemDetay") << int(sitDefault) << 0;
    QTest::newRow("itemKasa") << int(sitItem3) << 0;
    QTest::newRow("itemCari") << int(sitItem4) << 0;
    QTest::newRow("itemKasa2") << int(sitSearchBar) << int(TSearchBarTemplate::itemKasa2);
    QTest::newRow("itemTranfersDetay") << int(sitSearchBar) << int(TSearchBarTemplate::itemTranfersDetay);
}

void TestMainList::rightToLeftMirrorsTheRow()
{
    QFETCH(int, kind);
    QFETCH(int, searchBar);
    TMainListView view;
    view.resize(340, 200);
    view.Items().Templates().SearchBar = TSearchBarTemplate(searchBar);
    view.Items().Add(Row(TListItemType(kind), 41));
    view.show();
    // The row's rectangle is reliable once the window is up and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Status picture 1 is a red disc: at the far right left to right, at
    // the far left right to left.
    const QRgb red = 0xFFD64545;
    const double ltr = ColourColumn(Paint(view, 0), red);
    view.setLayoutDirection(Qt::RightToLeft);
    const QImage rtlImage = Paint(view, 0);
    const double rtl = ColourColumn(rtlImage, red);
    // Rules out the -1 of a picture not found, which would otherwise pass the later test for the
    // far left.
    QVERIFY(ltr > 0 && rtl > 0);
    QVERIFY2(ltr > rtlImage.width() * 0.8, qPrintable(QString::number(ltr)));
    QVERIFY2(rtl < rtlImage.width() * 0.2, qPrintable(QString::number(rtl)));
    // Column x should mirror to width - 1 - x: in a row 340 wide, 320 becomes 19. Three pixels of
    // play allow for rounding and edge pixels.
    QVERIFY(qAbs((rtlImage.width() - 1 - rtl) - ltr) < 3);
}

void TestMainList::tenThousandRowsFillAndScroll()
{
    TMainListView view;
    view.resize(340, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Started after the window is up, so the time covers filling, layout, scrolling and painting
    // but not the window's own start.
    QElapsedTimer timer;
    timer.start();
    TMainListModel &items = view.Items();
    items.BeginUpdate();
    items.Clear();
    for (int i = 0; i < 10000; ++i) {
        // Every 25th row is a header: 400 headers of 21 and 9600 records of 41 make 402000 pixels
        // in all.
        TListRow row = Row(i % 25 == 0 ? sitHeader : sitDefault, i % 25 == 0 ? 21 : 41);
        row.Tag = i;
        items.Add(row);
    }
    items.EndUpdate();
    view.scrollToBottom();
    // Scrolling alone only schedules work; running the events makes the view lay out and paint at
    // the bottom before it goes back up.
    QApplication::processEvents();
    view.scrollToTop();
    QApplication::processEvents();
    view.repaint();
    QCOMPARE(view.Items().Count(), 10000);
    // Less a viewport of about 700, the 402000 pixels leave some 401300 to scroll, above the bound
    // of 399300. A list that had laid out only part of its rows would fall short.
    QVERIFY(view.verticalScrollBar()->maximum() > 10000 * 40 - 700);
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void TestMainList::clickTellsTheRow()
{
    TMainListView view;
    view.resize(340, 300);
    for (int i = 0; i < 5; ++i)
        view.Items().Add(Row(sitDefault, 41));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicks(&view, &TMainListView::ClickItem);
    // The click goes to the viewport, where an item view receives its mouse events. Five rows of
    // 41 need 205 pixels, so row 3 is in sight without scrolling.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.Items().index(3)).center());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().first().toInt(), 3);
}

// Every subject of the icon menu is told apart by its picture.
void TestMainList::onePicturePerMenuSubject()
{
    const QList<int> codes{1, 8, 13, 12, 14, 11, 4, 3, 7, 2, 6, 5, 31, 30, 101};
    QList<QImage> pictures;
    for (int code : codes)
        pictures << MenuIcon(code, 48).toImage();
    // Compares each pair once, 105 pairs for the 15 codes. The comparison is by image content, so
    // two codes that share one drawing are caught.
    for (int i = 0; i < codes.size(); ++i)
        for (int j = i + 1; j < codes.size(); ++j)
            QVERIFY2(pictures.at(i) != pictures.at(j),
                     qPrintable(QString("%1 and %2").arg(codes.at(i)).arg(codes.at(j))));
}

void TestMainList::statusPicturesByMeaning_data()
{
    // Columns a and b are picture numbers from different sources, and same tells whether they must
    // share a colour. The numbers themselves may differ: a reservation and a reserved car have
    // their own but look alike.
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("same");
    using namespace StatusPicture;
    QTest::newRow("free count and a free car") << int(Free) << CarStatePicture(10) << true;
    QTest::newRow("out count and a car out") << int(Out) << CarStatePicture(11) << true;
    QTest::newRow("hand-over count and a reserved car") << int(ToDeliver) << CarStatePicture(12) << true;
    QTest::newRow("a reservation and a reserved car") << RentalFirst + 1 << CarStatePicture(12) << true;
    QTest::newRow("a rental out and a car out") << RentalFirst + 2 << int(Out) << true;
    QTest::newRow("free and out") << int(Free) << int(Out) << false;
    QTest::newRow("out and to return") << int(Out) << int(ToReturn) << false;
    QTest::newRow("cancelled and free") << int(RentalLast) << int(Free) << false;
}

// The colour table, and the painted disc that shows it.
void TestMainList::statusPicturesByMeaning()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, same);
    // Paints the picture on white and reads its centre pixel, which lies well inside the disc and
    // away from the blended edge.
    const auto disc = [](int picture) {
        QImage image(24, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintStatusPicture(painter, QRectF(0, 0, 24, 24), picture);
        return image.pixelColor(12, 12);
    };
    // Two invalid colours would compare as equal, so both are checked first.
    QVERIFY(StatusColour(a).isValid());
    QVERIFY(StatusColour(b).isValid());
    QCOMPARE(disc(a) == disc(b), same);
    QCOMPARE(disc(a), StatusColour(a));
    QCOMPARE(StatusColour(StatusPicture::None).isValid(), false);
    // A car state without a picture of its own, 9 here, gives None, and None has no valid colour.
    QCOMPARE(CarStatePicture(9), int(StatusPicture::None));
}

// The picker's "new record" rows show the adding picture, not a person.
void TestMainList::newRecordRowsShowNoPerson()
{
    // Each icon is painted on the same white ground and in the same size, so any difference
    // between the images comes from the icon.
    const auto icon = [](int index) {
        QImage image(24, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintRowIcon(painter, QRectF(0, 0, 24, 24), index);
        return image;
    };
    const QImage add = icon(RowIcon::AddRecord);
    const QImage edit = icon(RowIcon::EditRecords);
    const QImage person = icon(4);
    QVERIFY(add != person);
    QVERIFY(edit != person);
    QVERIFY(add != edit);
}

QTEST_MAIN(TestMainList)
#include "testMainList.moc"
