/*
 * Holds the rows of a list box and tells the attached views when they change. Outside an update
 * bracket each change is announced by itself; inside one, rows change silently between a single
 * begin and end of a model reset. Brackets may nest, and only the outermost pair reaches the
 * views. The template settings lie beside the rows, so changing them needs its own notification.
 */
#include "MainList.h"

// The search-bar template and the two status picture flags are not reset here and carry over to
// the next list.
void TListTemplates::Restore()
{
    AltCaptionWidth = AltWidth;
    AltDetayWidth = AltWidth;
    AltCaptionVisible = true;
    AltDetayVisible = true;
    UstVisible = true;
    TotalsSign = QLatin1Char('-');
}

TMainListModel::TMainListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int TMainListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant TMainListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const TListRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row.Caption;
    case RowRole:
        return QVariant::fromValue(row);
    case KindRole:
        return int(row.Kind);
    case TagRole:
        return row.Tag;
    case Tag1Role:
        return row.Tag1;
    case HeightRole:
        // Gives the resolved height, so a row stored with 0 reports 42.
        return RowHeight(index.row());
    default:
        return {};
    }
}

// While updating, rows are added without per-row notifications and the
// views are reset once at the end: 10,000 rows cost one layout.
void TMainListModel::BeginUpdate()
{
    if (m_updateDepth++ == 0) {
        beginResetModel();
        m_resetPending = true;
    }
}

void TMainListModel::EndUpdate()
{
    // An EndUpdate without a BeginUpdate is ignored, which keeps the depth from going negative.
    if (m_updateDepth == 0)
        return;
    if (--m_updateDepth == 0 && m_resetPending) {
        m_resetPending = false;
        endResetModel();
    }
}

void TMainListModel::Clear()
{
    // The open bracket has already begun a reset, and a second one must not start inside it.
    if (Updating()) {
        m_rows.clear();
        return;
    }
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int TMainListModel::Add(const TListRow &row)
{
    const int i = m_rows.size();
    if (Updating()) {
        m_rows.append(row);
        return i;
    }
    beginInsertRows(QModelIndex(), i, i);
    m_rows.append(row);
    endInsertRows();
    return i;
}

void TMainListModel::Fill(const QVector<TListRow> &rows)
{
    // With the bracket open, Clear and Add below take their silent paths.
    BeginUpdate();
    Clear();
    for (const TListRow &row : rows)
        Add(row);
    EndUpdate();
}

TListRow TMainListModel::HeaderRow(const QString &text)
{
    TListRow row;
    row.Kind = sitHeader;
    row.Height = HeaderHeight;
    row.Caption = QLatin1Char(' ') + text;
    return row;
}

int TMainListModel::AddHeader(const QString &text)
{
    return Add(HeaderRow(text));
}

int TMainListModel::RowHeight(int i) const
{
    const int h = m_rows.at(i).Height;
    return h > 0 ? h : ItemHeight;
}

void TMainListModel::TemplatesChanged()
{
    // The rows themselves are unchanged; reporting the whole range makes the views paint them
    // again. An empty list has no valid first or last index to report.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(m_rows.size() - 1));
}
