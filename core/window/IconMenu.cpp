/*
 * Defines the icon menu's rows, says what each Tag leads to, and fills and sizes the list widget
 * that shows them. IconMenuRows is the one source: its order is the order on screen, and its mix
 * of subjects and spacers sets the row height. FillIconMenu may be called again, for instance for
 * another language; a helper object owned by the list refits the rows on each resize.
 */
#include "IconMenu.h"

#include "LanguageLists.h"
#include "PaintedPictures.h"
#include "TabTable.h"

#include <QEvent>
#include <QListWidget>

const QVector<TIconMenuRow> &IconMenuRows()
{
    static const QVector<TIconMenuRow> rows = {
        {1, "Araba Kiralama"},
        {8, "Havalimanı Transferi"},
        {13, "Araba Kiralama Takvimi"},
        {12, "Araba Kiralama Gelirleri"},
        {14, "Aylık Cari Gelir"},
        {-1, ""},
        {11, "Kasa Raporları"},
        {4, "Carı Hasapları"},
        {3, "Müşterler"},
        {7, "Kasa Hareketi"},
        {-1, ""},
        {2, "Arabalar"},
        {6, "Trafik Cezaları"},
        {5, "Police"},
        {-1, ""},
        {31, "Ayarlar"},
        {30, "Yeni Kullanıcı Cihaz Ekle"},
        {101, "Çıkış"},
    };
    return rows;
}

TIconMenuStep IconMenuStep(int tag)
{
    // The whole range counts as tabs, including codes that no row carries; spacers, 0 and unknown
    // tags fall through to None.
    if (tag >= 1 && tag <= 29)
        return {TIconMenuAction::Tab, tag, 0};
    if (tag == 30)
        return {TIconMenuAction::Settings, 0, 11};
    if (tag == 31)
        return {TIconMenuAction::Settings, 0, 0};
    if (tag == 101)
        return {TIconMenuAction::Close, 0, 0};
    return {};
}

QString IconMenuText(const TIconMenuRow &row, const TLanguageLists &lists)
{
    const TIconMenuStep step = IconMenuStep(row.Tag);
    // A tab's row ignores its Caption, so changing the designed text in the table does not change
    // what the menu says.
    if (step.Action == TIconMenuAction::Tab)
        return TabTitle(step.Tab, lists);
    return TranslateCaption(lists, QString::fromUtf8(row.Caption));
}

namespace {

constexpr int FullRowHeight = 48;
constexpr int LeastRowHeight = 24;
constexpr int FullIconSize = 32;
// Between an icon and its row's edges.
constexpr int IconRoom = 8;

int HalfRows()
{
    // Counting in halves keeps the sum in whole numbers: 15 subjects and 3 spacers make 33.
    int halves = 0;
    for (const TIconMenuRow &row : IconMenuRows())
        halves += row.Tag < 0 ? 1 : 2;
    return halves;
}

void FitRows(QListWidget &list)
{
    const int height = IconMenuRowHeight(list.viewport()->height());
    // Rows of 40 and more hold the full icon of 32; a row of 24 leaves 16.
    const int icon = qMin(FullIconSize, height - IconRoom);
    list.setIconSize(QSize(icon, icon));
    for (int i = 0; i < list.count(); ++i) {
        QListWidgetItem *item = list.item(i);
        const bool spacer = item->data(Qt::UserRole).toInt() < 0;
        item->setSizeHint(QSize(FullRowHeight, spacer ? height / 2 : height));
    }
}

// Fits the rows again whenever the menu's height changes.
class TIconMenuFit : public QObject
{
public:
    static constexpr const char *Name = "IconMenuFit";
    explicit TIconMenuFit(QListWidget &list) : QObject(&list), m_list(list)
    {
        setObjectName(QLatin1String(Name));
        // The viewport is watched, as its height is the one FitRows measures.
        list.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            FitRows(m_list);
        // The resize is only observed; the viewport still has to handle it.
        return false;
    }

private:
    QListWidget &m_list;
};

} // namespace

int IconMenuRowHeight(int menuHeight)
{
    // Two halves per subject row, one per spacer.
    return qBound(LeastRowHeight, 2 * menuHeight / HalfRows(), FullRowHeight);
}

void FillIconMenu(QListWidget &list, const TLanguageLists &lists)
{
    list.clear();
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const TIconMenuRow &row : IconMenuRows()) {
        auto *item = new QListWidgetItem(&list);
        item->setData(Qt::UserRole, row.Tag);
        if (row.Tag < 0) {
            // Without flags a spacer can be neither selected nor used.
            item->setFlags(Qt::NoItemFlags);
            continue;
        }
        const QString caption = IconMenuText(row, lists);
        item->setIcon(QIcon(MenuIcon(row.Tag)));
        item->setToolTip(caption);
        item->setData(Qt::AccessibleTextRole, caption);
    }
    FitRows(list);
    // Found by name, so a refill adds no second helper; the list is its parent and deletes it.
    if (!list.findChild<QObject *>(QLatin1String(TIconMenuFit::Name), Qt::FindDirectChildrenOnly))
        new TIconMenuFit(list);
}
