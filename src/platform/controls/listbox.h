#pragma once

#include <QListWidget>

#include <optional>

namespace velmora {

/// A list of texts, each with the key of what it stands for, and at most one of them selected. Its own signals tell
/// of the user's doings only: clear() and the select functions are silent.
class ListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit ListBox(const QString &name);

    void add(const QString &text, qint64 key = 0);
    void clear();

    /// -1, the empty text and nothing when no item is selected.
    int selectedRow() const;
    QString selectedText() const;
    std::optional<qint64> selectedKey() const;
    qint64 keyAt(int row) const;
    int rowOf(std::optional<qint64> key) const;

    /// A row or key that is not listed leaves no item selected.
    void selectRow(int row);
    void selectKey(std::optional<qint64> key) { selectRow(rowOf(key)); }

    /// The height below which a layout does not squeeze it.
    void setMinimumLines(int lines);
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;

signals:
    /// Another item was selected.
    void chosen();
    /// The selected item was clicked once more.
    void chosenAgain();
    /// A double click on the selected item, or Enter.
    void opened();

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index, const QEvent *event) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void reportChoice(int rowBefore);

    bool m_silent = false;
    bool m_takingFocus = false;
    int m_minimumLines = 3;
};

} // namespace velmora
