#pragma once

#include "platform/controls/gridmodel.h"

#include <QTableView>

#include <optional>

namespace velmora {

/// A table of texts under one header; rows and columns count from 0 and the header is no row. Typing starts an edit;
/// Enter, Tab and the arrows up and down commit it; Delete empties a cell. Tab walks the editable cells and leaves
/// after the first blank row, and Shift+Tab comes back in at the last cell of the entries. A drop-down cell takes its
/// items' initials, and opens its list on a click or on Enter. A cell that refuses what was typed says why and opens
/// again on it.
class Grid : public QTableView
{
    Q_OBJECT

public:
    Grid(const QString &name, QList<GridColumn> columns);

    const QList<QStringList> &rows() const { return m_model->rows(); }
    int rowCount() const { return m_model->rowCount(); }
    /// Short rows are filled up with empty cells. An edit under way is dropped.
    void setRows(QList<QStringList> rows) { m_model->setRows(std::move(rows)); }
    void setCell(int row, int column, const QString &text) { m_model->setCell(row, column, text); }
    void appendRow() { m_model->appendRow(); }

    /// Commits the cell being edited, which a menu command or the closing of the window would not. Throws an
    /// EntryError when the cell refuses what was typed, or has just refused it and not yet said so.
    void finishEditing();
    static void finishEditingIn(const QWidget *window);
    /// Refuses an entry that the column took but the grid's owner cannot, for this reason, as if the column had: the
    /// cell is to show its text from before.
    void refuse(int row, int column, const QString &typed, const QString &reason);

    void setBoldHeader();
    /// The height below which a layout does not squeeze it.
    void setMinimumRows(int rows);
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;

    /// Typing on a read-only cell must not move the cursor to another row.
    void keyboardSearch(const QString &) override {}

signals:
    /// The user changed a cell's text.
    void cellEdited(int row, int column);
    /// The current cell moved to this row.
    void rowEntered(int row);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool focusNextPrevChild(bool forward) override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    /// What a cell refused, and why, with the column's heading.
    struct Refusal
    {
        QPersistentModelIndex cell;
        QString typed;
        QString description;
    };

    void noteRefusal(const QModelIndex &index, const QString &typed, const QString &reason);
    /// Opens the cell again on what was typed, to be mended, unless it is gone.
    void reopen(const Refusal &refusal);
    void commitEditor();
    /// The least width of a column: its header's, or its widest text's.
    int widthNeeded(int column) const;
    QModelIndex nextEditable(int position, int step) const;
    bool isBlankFrom(int row) const;
    bool hasChoices(const QModelIndex &index) const;
    void dropDown(const QModelIndex &index);

    GridModel *m_model;
    std::optional<Refusal> m_refusal; // until the user is told
    bool m_telling = false;           // until the entry is before the user again
    int m_minimumRows = 2;
    bool m_takingFocus = false;
};

} // namespace velmora
