#pragma once

#include <QStyledItemDelegate>

#include <optional>

namespace velmora {

class GridModel;

/// Edits a Grid's cells in a TextBox or a drop-down list. For Grid's own use.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    GridDelegate(const GridModel *model, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    /// While a click elsewhere commits the cell.
    bool clickedAway() const { return m_clickedAway; }
    /// The next editor opens with this text, all of it selected, in place of the cell's; none with nullopt.
    void reopenWith(const std::optional<QString> &typed) { m_reopened = typed; }

signals:
    /// Tab or Shift+Tab ended the edit.
    void tabbed(bool forward);
    /// The cell's shown form refused what was typed, for this reason; the cell keeps its text.
    void refused(const QModelIndex &index, const QString &typed, const QString &reason) const;

protected:
    bool eventFilter(QObject *editor, QEvent *event) override;

private:
    void finish(QWidget *editor);
    void finishChoice();

    const GridModel *m_model;
    mutable std::optional<QString> m_reopened;
    bool m_clickedAway = false;
};

} // namespace velmora
