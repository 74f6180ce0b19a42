/*
 * Holds a grid's texts as rows of strings and applies each column's rules to what the user enters.
 * Edits come through setData(), which checks, reshapes and stores the text and then emits
 * edited(); setRows(), setCell() and appendRow() skip those rules and that signal. Each row keeps
 * one string per column, so data() indexes without checking.
 */
#include "platform/controls/gridmodel.h"

#include <QPalette>

namespace velmora {

GridModel::GridModel(QList<GridColumn> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_columns(std::move(columns))
{}

void GridModel::setRows(QList<QStringList> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // Pads short rows with empty strings and cuts off cells beyond the last column.
    for (QStringList &row : m_rows)
        row.resize(m_columns.size());
    endResetModel();
}

void GridModel::setCell(int row, int column, const QString &text)
{
    m_rows[row][column] = text;
    emit dataChanged(index(row, column), index(row, column));
}

void GridModel::appendRow()
{
    // Announced before the row exists, so rowCount() is still the new row's index: with 3 rows, 3.
    beginInsertRows({}, rowCount(), rowCount());
    m_rows << QStringList(m_columns.size());
    endInsertRows();
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const GridColumn &column = m_columns[index.column()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_rows[index.row()][index.column()];
    case Qt::TextAlignmentRole:
        return int(column.alignment | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return column.access == GridColumn::Access::Editable ? QVariant() : QPalette().window();
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_columns[section].header;
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return int(m_columns[section].alignment | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && m_columns[index.column()].access == GridColumn::Access::Editable)
        result |= Qt::ItemIsEditable;
    return result;
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Delete on a read-only cell also ends here, without a change.
    if (role != Qt::EditRole || !flags(index).testFlag(Qt::ItemIsEditable))
        return false;
    const GridColumn &column = m_columns[index.column()];
    // An emptied cell stays empty, as Delete promises: it counts 0 all the same.
    const QString typed = value.toString();
    // An editor closed on what the cell already shows brings nothing new to judge or to store.
    if (typed == m_rows[index.row()][index.column()])
        return true;
    // Runs before anything is stored, so a throw leaves the cell as it was for
    // GridDelegate::setModelData() to report.
    const QString text = column.shownForm && !typed.isEmpty() ? column.shownForm(typed) : typed;
    // An entry can differ as typed yet show the same: with a form of two decimals, 5 in a cell
    // that holds 5.00 emits nothing.
    if (text != m_rows[index.row()][index.column()]) {
        setCell(index.row(), index.column(), text);
        emit edited(index.row(), index.column());
    }
    return true;
}

} // namespace velmora
