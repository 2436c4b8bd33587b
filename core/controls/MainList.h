#pragma once
#include <QAbstractListModel>
#include <QString>
#include <QVector>

#include <array>

// The kinds of list rows; each is painted by its own template.
enum TListItemType {
    sitDefault,   // itemDetay: the ordinary record rows
    sitHeader,    // itemTitle: group and column headers
    sitFooter,    // itemToplamlar: totals lines
    sitItem1,     // ItemText: plain text rows
    sitItem2,     // itemToplam: month rows
    sitItem3,     // itemKasa: totals rows of the cash report
    sitItem4,     // itemCari: current-account and cash-box rows
    sitSearchBar, // the template the list builder chose (TSearchBarTemplate)
};

// What the rows of the search-bar kind look like in the current list.
enum class TSearchBarTemplate {
    itemDurum,         // car-status summary: four counts beside four icons
    itemKasa2,         // cash-report rows
    itemTranfersDetay, // transfer rows: like itemDetay with a type icon
};

// One row. Tag and Tag1 tell the main window's click what the row stands
// for (a record id, a month and year, a car, the origin of a cash line).
struct TListRow
{
    TListItemType Kind = sitDefault;
    int Height = 0;          // 0 = the list's item height
    QString Caption;
    QString Detail;
    std::array<QString, 4> Details; // detail 1 to 4
    int ImageIndex = -1;     // icon, -1 none
    int PictureIndex = -1;   // status picture, -1 none
    int Tag = 0;
    int Tag1 = 0;
};

// The adjustable parts of the templates. The list builders of the frames
// resize and hide some labels; a tab change puts them back (Restore).
struct TListTemplates
{
    static constexpr int AltWidth = 125;
    int AltCaptionWidth = AltWidth;  // itemAltCaption
    int AltDetayWidth = AltWidth;    // itemAltDetay
    bool AltCaptionVisible = true;
    bool AltDetayVisible = true;
    bool UstVisible = true;          // itemtUst
    bool gDurumVisible = true;       // itemgDurum, the record rows' status picture
    bool k2DurumVisible = true;      // itemk2Durum
    TSearchBarTemplate SearchBar = TSearchBarTemplate::itemDurum;
    // The sign between the first two totals (lbtEski, lbtopEksi): "-", or
    // "+" where the first two add up to the third (the rentals' months).
    QChar TotalsSign = QLatin1Char('-');

    // What a tab change restores: the two widths, the three labels and the
    // sign.
    void Restore();
};

// The rows of a list box as one model; a delegate paints them. Fill between
// BeginUpdate and EndUpdate so that the view lays out once.
class TMainListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        RowRole = Qt::UserRole + 1, // the whole TListRow
        KindRole,
        TagRole,
        Tag1Role,
        HeightRole,
    };
    static constexpr int ItemHeight = 42;
    static constexpr int HeaderHeight = 21;
    static constexpr int RecordHeight = 41;

    explicit TMainListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return m_updateDepth > 0; }
    void Clear();
    // Replaces every row by rows, inside one update bracket.
    void Fill(const QVector<TListRow> &rows);
    // Appends a row; returns its index.
    int Add(const TListRow &row);
    // A header row: height 21, caption " " + text.
    static TListRow HeaderRow(const QString &text);
    int AddHeader(const QString &text);

    int Count() const { return m_rows.size(); }
    const TListRow &Row(int i) const { return m_rows.at(i); }
    TListRow &Row(int i) { return m_rows[i]; }
    int RowHeight(int i) const;

    TListTemplates &Templates() { return m_templates; }
    const TListTemplates &Templates() const { return m_templates; }
    // Repaints after the templates changed.
    void TemplatesChanged();

private:
    QVector<TListRow> m_rows;
    TListTemplates m_templates;
    int m_updateDepth = 0;
    bool m_resetPending = false;
};

Q_DECLARE_METATYPE(TListRow)
