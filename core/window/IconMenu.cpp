#include "IconMenu.h"

#include "LanguageLists.h"
#include "PaintedPictures.h"
#include "TabTable.h"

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
    if (step.Action == TIconMenuAction::Tab)
        return TabTitle(step.Tab, lists);
    return TranslateCaption(lists, QString::fromUtf8(row.Caption));
}

void FillIconMenu(QListWidget &list, const TLanguageLists &lists)
{
    constexpr int RowHeight = 48;
    list.clear();
    list.setIconSize(QSize(32, 32));
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const TIconMenuRow &row : IconMenuRows()) {
        auto *item = new QListWidgetItem(&list);
        item->setData(Qt::UserRole, row.Tag);
        item->setSizeHint(QSize(RowHeight, row.Tag < 0 ? RowHeight / 2 : RowHeight));
        if (row.Tag < 0) {
            item->setFlags(Qt::NoItemFlags);
            continue;
        }
        const QString caption = IconMenuText(row, lists);
        item->setIcon(QIcon(MenuIcon(row.Tag)));
        item->setToolTip(caption);
        item->setData(Qt::AccessibleTextRole, caption);
    }
}
