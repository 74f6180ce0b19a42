#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

namespace velmora {

struct GridColumn
{
    enum class Access { Editable, ReadOnly };

    QString header;
    /// Its share of the grid's width, in any unit.
    int width = 1;
    Qt::Alignment alignment = Qt::AlignLeft;
    Access access = Access::Editable;
    /// When there are any, the only texts that can be entered.
    QStringList choices;
    /// What a cell shows of what the user entered; see TextBox::setShownForm(). It throws to refuse the entry, and the
    /// cell keeps its text.
    std::function<QString(const QString &)> shownForm;
    /// The longest text that every cell must show whole, however narrow the grid.
    QString widest;
};

/// The texts of a Grid. For Grid's own use.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    GridModel(QList<GridColumn> columns, QObject *parent);

    const QList<GridColumn> &columns() const { return m_columns; }
    const QList<QStringList> &rows() const { return m_rows; }
    void setRows(QList<QStringList> rows);
    void setCell(int row, int column, const QString &text);
    void appendRow();

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_columns.size());
    }
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    void edited(int row, int column);

private:
    QList<GridColumn> m_columns;
    QList<QStringList> m_rows;
};

} // namespace velmora
