#pragma once

#include <QLabel>

namespace velmora {

/// A label of plain text: what the user typed is never taken for markup.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(const QString &text = {}, const QString &name = {});

    /// Where its width is fixed, a text too long for one line wraps.
    void setText(const QString &text);
    /// Fixes its width, wrapping the text if it is too long for one line.
    void setColumnWidth(int width);

    /// Makes it the control's label, which is shown, hidden and greyed together with the control, and names it.
    void setControl(QWidget *control);

    /// A colour chosen for a light background; on a dark one it is lightened.
    void setColor(const QColor &color);
    void setEmphasis(QFont::Weight weight, double sizeFactor = 1, bool italic = false);

signals:
    /// What the label says changed, for those named after it.
    void textChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wrapIfTooLong();
};

} // namespace velmora
