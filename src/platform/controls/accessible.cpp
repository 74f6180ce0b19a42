#include "platform/controls/accessible.h"

#include "platform/controls/accessibleparts.h"
#include "platform/controls/accessibleviews.h"
#include "platform/controls/combobox.h"
#include "platform/controls/sidetabs.h"
#include "platform/controls/workspace.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace velmora {

namespace {

using accessible::describeItemView;
using accessible::Element;
using accessible::Elements;

/// The role that a widget is described by, where Qt's would be a plain container's.
constexpr const char *roleKey = "accessibleRole";

/// A drop-down list, called by its accessible name or its label, whose value is its text.
class DropDown : public QAccessibleWidget
{
public:
    explicit DropDown(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(kind);
    }
    int childCount() const override { return list()->lineEdit() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(list()->view());
        QLineEdit *typing = index == 1 ? list()->lineEdit() : nullptr;
        if (!typing)
            return nullptr;
        // The box that takes the typing is the list's own: it has the list's name.
        if (const QString name = text(QAccessible::Name); typing->accessibleName() != name)
            typing->setAccessibleName(name);
        return QAccessible::queryAccessibleInterface(typing);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            if (this->child(index) == child)
                return index;
        }
        return -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction())
            list()->showPopup();
    }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
};

/// A tab: chosen while it is the current one, focused only while its bar has the focus too.
class Tab : public Element
{
public:
    Tab(QTabBar *bar, int index)
        : Element(bar)
        , m_index(index)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return spoken(bar()->tabText(m_index).remove('&'));
        return kind == QAccessible::Description ? bar()->tabToolTip(m_index) : QString();
    }
    QRect rect() const override
    {
        const QRect place = bar()->tabRect(m_index);
        return {bar()->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QTabBar *owner = bar();
        const bool current = owner->currentIndex() == m_index;
        state.selectable = true;
        state.selected = current;
        state.focusable = owner->focusPolicy() != Qt::NoFocus;
        state.focused = current && owner->hasFocus();
        state.disabled = !owner->isTabEnabled(m_index);
        state.invisible = !owner->isVisible() || !owner->isTabVisible(m_index);
        return state;
    }

private:
    QTabBar *bar() const { return static_cast<QTabBar *>(m_owner.data()); }

    int m_index;
};

class TabList : public QAccessibleWidget
{
public:
    explicit TabList(QTabBar *bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList)
    {}

    int childCount() const override { return bar()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return m_tabs.at(index, [&] { return new Tab(bar(), index); });
    }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_tabs.indexOf(child); }
    QAccessibleInterface *focusChild() const override
    {
        return bar()->hasFocus() && bar()->currentIndex() >= 0 ? child(bar()->currentIndex()) : nullptr;
    }

private:
    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }

    mutable Elements m_tabs;
};

/// The frame of a child window, called by the window's title. It holds the focus, rather than has it.
class WindowFrame : public QAccessibleWidget
{
public:
    explicit WindowFrame(QWidget *frame)
        : QAccessibleWidget(frame, QAccessible::Window)
    {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? widget()->windowTitle() : QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = QApplication::focusWidget() == widget();
        state.active = widget()->isAncestorOf(QApplication::focusWidget());
        return state;
    }
};

/// A widget that hands the keys on to its focus proxy, as a tab widget to its bar: the one with the keys says that it
/// takes and has the focus, not this, which a screen reader would otherwise offer as a stop of no name.
class HandsOnTheKeys : public QAccessibleWidget
{
public:
    explicit HandsOnTheKeys(QWidget *container)
        : QAccessibleWidget(container)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = QApplication::focusWidget() == widget();
        state.focusable = state.focused;
        return state;
    }
};

/// The widget that holds what a frame holds. Qt would call it by the frame's title, dots and all, which the frame
/// itself says already: it is called nothing.
class FrameBody : public QAccessibleWidget
{
public:
    explicit FrameBody(QWidget *body)
        : QAccessibleWidget(body)
    {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(kind);
    }
};

/// A widget given a role of its own, such as a view of a printed page.
class WithRole : public QAccessibleWidget
{
public:
    WithRole(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {}
};

QAccessibleInterface *describe(const QString &kind, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (const QVariant role = widget ? widget->property(roleKey) : QVariant(); role.isValid())
        return new WithRole(widget, QAccessible::Role(role.toInt()));
    if (QAccessibleInterface *view = describeItemView(object))
        return view;
    if (auto *dropDown = qobject_cast<ComboBox *>(object))
        return new DropDown(dropDown);
    if (auto *bar = qobject_cast<TabBar *>(object))
        return new TabList(bar);
    if (auto *frame = qobject_cast<ChildFrame *>(object))
        return new WindowFrame(frame);
    // Asked of each class from the object's own up, and of Qt's descriptions after this: a plain widget here is one
    // that Qt knows no more of.
    if (auto *container = qobject_cast<QWidget *>(object); container && container->focusProxy() && kind == u"QWidget")
        return new HandsOnTheKeys(container);
    if (widget && kind == u"QWidget" && qobject_cast<QGroupBox *>(widget->parentWidget()))
        return new FrameBody(widget);
    return nullptr;
}

} // namespace

void tellAssistiveTechnology()
{
    QAccessible::installFactory(&describe);
}

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    widget->setProperty(roleKey, int(role));
}

QString spoken(const QString &text)
{
    // With the comma that the dots may follow, and the blank that they would leave before a bracket.
    static const QRegularExpression leaders(R"([,;]?\s*(\.\s*){2,})");
    static const QRegularExpression beforeBracket(R"(\s+\))");
    return QString(text).replace(leaders, " ").simplified().replace(beforeBracket, ")");
}

} // namespace velmora
