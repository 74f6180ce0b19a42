#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>

#include <functional>

namespace velmora {

/// A push button whose handler may throw. Enter presses it while it has the focus. Its caption keeps the style's
/// margin clear of the frame on either side. One that shows only a picture shows its accessible name as its tip: given
/// as a tool tip, the name would be read twice to a screen reader, once more as the description.
class Button : public QPushButton
{
    Q_OBJECT

public:
    Button(const QString &name, const QString &caption, const std::function<void()> &handler);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    /// A double click then counts as one click.
    void ignoreDoubleClicks() { m_ignoresDoubleClicks = true; }
    /// For the handler: whether it was the space bar that pressed the button.
    bool isPressedBySpace() const { return m_pressedBySpace; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_ignoresDoubleClicks = false;
    bool m_pressedBySpace = false;
};

/// A check box whose caption wraps when it is too long for its place.
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    CheckBox(const QString &name, const QString &caption);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;

private:
    int captionIndent() const;
    QSize captionSize(int width) const;
};

/// Option buttons of which at most one is chosen, numbered from 0 in the order in which they are added.
class OptionGroup : public QButtonGroup
{
    Q_OBJECT

public:
    explicit OptionGroup(QObject *parent);

    void add(QAbstractButton *button) { addButton(button, int(buttons().size())); }
    /// A number that no button has chooses none.
    void choose(int index);

private:
    void placeTabStop();
};

} // namespace velmora
