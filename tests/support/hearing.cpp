#include "support/hearing.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

namespace velmora::test {

namespace {

/// The bar of a tab widget, which carries Qt's own name.
const QTabWidget *tabsOf(const QWidget *widget)
{
    const auto *tabs = qobject_cast<const QTabWidget *>(widget->parentWidget());
    return tabs && tabs->tabBar() == widget ? tabs : nullptr;
}

/// A control of the program's own on show, that takes the keyboard or shows a value: a locked box, a grid of figures.
bool isHeardControl(const QWidget *widget)
{
    const bool ours = (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) || tabsOf(widget);
    const bool reached = widget->focusPolicy() != Qt::NoFocus || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget);
    return ours && reached && widget->isVisible() && !widget->isWindow() && !widget->focusProxy();
}

QString controlName(const QObject *owner)
{
    if (!owner)
        return {};
    const QTabWidget *tabs = owner->isWidgetType() ? tabsOf(static_cast<const QWidget *>(owner)) : nullptr;
    const bool unnamed = owner->objectName().isEmpty() || owner->objectName().startsWith("qt_");
    return tabs && unnamed ? tabs->objectName() + " tabs" : owner->objectName();
}

/// A name that reads out what the eye skips: a label's dot leaders, or dots alone.
bool readsDots(const QString &name)
{
    static const QRegularExpression leaders(R"(\.\s*\.|^[^\w]*$)");
    return leaders.match(name.trimmed()).hasMatch();
}

QString describe(QAccessibleInterface *object)
{
    const QAccessible::State state = object->state();
    QStringList states;
    if (state.focused)
        states << "focused";
    if (state.disabled)
        states << "disabled";
    if (state.readOnly)
        states << "read-only";
    if (state.editable)
        states << "editable";
    if (state.focusable)
        states << "focusable";
    const QString role = QMetaEnum::fromType<QAccessible::Role>().valueToKey(object->role());
    return QString("%1 [%2]: %3")
        .arg(controlName(object->object()), (QStringList{role} + states).join(", "), object->text(QAccessible::Name));
}

void gatherFocused(QAccessibleInterface *object, const QList<QAccessibleInterface *> &truly, QStringList &focused)
{
    if (!object || object->state().invisible)
        return;
    if (object->state().focused && !truly.contains(object))
        focused << describe(object);
    for (int child = 0; child < object->childCount(); ++child)
        gatherFocused(object->child(child), truly, focused);
}

/// The widget that an object is, or is a part of, as a cell is of its grid.
const QWidget *widgetOf(QAccessibleInterface *object)
{
    for (; object; object = object->parent()) {
        if (QObject *owner = object->object(); owner && owner->isWidgetType())
            return static_cast<const QWidget *>(owner);
    }
    return nullptr;
}

/// What a screen reader offers as a stop, each named: every focusable object, and each tab of a strip. Nothing reads
/// out dots, and only what the keys reach says that it takes the focus.
void gatherStops(QAccessibleInterface *object, QStringList &faults)
{
    if (!object || object->state().invisible)
        return;
    const QString name = object->text(QAccessible::Name).trimmed();
    if (!name.isEmpty() && readsDots(name) && object->role() != QAccessible::PageTab)
        faults << QString("dots read out in \"%1\" for %2").arg(name, describe(object));
    // Tab reaches what says that it takes the focus, and so does a part of it, such as a cell; within a group of
    // options it is the arrow keys that move.
    if (const QWidget *widget = widgetOf(object); object->state().focusable && widget
        && !(widget->focusPolicy() & Qt::TabFocus) && !qobject_cast<const QRadioButton *>(widget))
        faults << "takes the focus from no key: " + describe(object);
    // A control's own name is checked above, the tabs of a strip are its children, and a cell is called by its text.
    QObject *owner = object->object();
    const bool checked = owner && owner->isWidgetType() && isHeardControl(static_cast<QWidget *>(owner));
    const bool stop = object->role() == QAccessible::PageTab
        || (object->state().focusable && !checked && object->role() != QAccessible::Cell);
    if (stop && name.isEmpty())
        faults << "no name: " + describe(object);
    else if (stop && readsDots(name) && object->role() == QAccessible::PageTab)
        faults << QString("dots read out in \"%1\" for a tab of %2")
                      .arg(name, controlName(object->parent() ? object->parent()->object() : nullptr));
    for (int child = 0; child < object->childCount(); ++child)
        gatherStops(object->child(child), faults);
}

} // namespace

QStringList heardControls(const QWidget *window)
{
    QStringList heard;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (isHeardControl(widget))
            heard << describe(QAccessible::queryAccessibleInterface(widget));
    }
    return heard;
}

QStringList namingFaultsOf(const QWidget *window)
{
    QMultiMap<QString, QString> byName;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (isHeardControl(widget))
            byName.insert(
                QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).trimmed(), controlName(widget));
    }
    if (byName.isEmpty())
        return {"no control heard"};
    QStringList faults;
    for (const QString &name : byName.uniqueKeys()) {
        const QStringList controls = byName.values(name);
        if (name.isEmpty())
            faults << "no name: " + controls.join(", ");
        else if (controls.size() > 1)
            faults << QString("\"%1\" for %2").arg(name, controls.join(", "));
        else if (readsDots(name))
            faults << QString("dots read out in \"%1\" for %2").arg(name, controls.front());
    }
    gatherStops(QAccessible::queryAccessibleInterface(const_cast<QWidget *>(window)), faults);
    return faults;
}

QStringList falselyFocusedIn(const QWidget *window)
{
    QList<QAccessibleInterface *> truly;
    if (QWidget *control = QApplication::focusWidget()) {
        truly << QAccessible::queryAccessibleInterface(control);
        truly << truly.front()->focusChild();
    }
    QStringList focused;
    gatherFocused(QAccessible::queryAccessibleInterface(const_cast<QWidget *>(window)), truly, focused);
    return focused;
}

QString nameOf(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

namespace {

/// What a focus event pointed at, kept by object and cell: a cell's interface may be gone by the time it is checked.
struct Heard
{
    QPointer<QObject> owner;
    int row = -1;
    int column = -1;
    QString said;
    bool toldTwice = false; // its description says its name again
};

QList<Heard> &heard()
{
    static QList<Heard> events;
    return events;
}

QString roleOf(const QAccessibleInterface *object)
{
    return QMetaEnum::fromType<QAccessible::Role>().valueToKey(object->role());
}

void hear(QAccessibleEvent *event)
{
    // A menu tells of its own items as the user goes through them; the keys stay where they were.
    if (event->type() != QAccessible::Focus || qobject_cast<QMenu *>(event->object())
        || qobject_cast<QMenuBar *>(event->object()))
        return;
    // Qt's platform layer carries no event for an object that has no valid interface.
    QAccessibleInterface *object = event->accessibleInterface();
    if (!object)
        return;
    Heard noted;
    noted.owner = event->object();
    if (QAccessibleTableCellInterface *cell = object->tableCellInterface(); cell && event->child() >= 0) {
        noted.row = cell->rowIndex();
        noted.column = cell->columnIndex();
    } else if (event->child() >= 0) {
        noted.row = event->child();
    }
    noted.said = QString("[%1] %2").arg(roleOf(object), object->text(QAccessible::Name));
    if (const QString description = object->text(QAccessible::Description); !description.isEmpty()) {
        noted.said += " — " + description;
        noted.toldTwice = description == object->text(QAccessible::Name);
    }
    if (object->state().invisible
        || (event->object()->isWidgetType() && !static_cast<QWidget *>(event->object())->isVisible()))
        noted.said += " (hidden)";
    heard() << noted;
}

void setActive(bool active)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
}

} // namespace

FocusEvents::FocusEvents()
{
    heard().clear();
    QAccessible::installUpdateHandler(&hear);
    setActive(true);
}

FocusEvents::~FocusEvents()
{
    setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    heard().clear();
}

QStringList FocusEvents::take()
{
    QStringList said;
    for (const Heard &event : std::as_const(heard()))
        said << event.said;
    heard().clear();
    return said;
}

QString FocusEvents::expectOneForTheFocus()
{
    const QList<Heard> events = std::exchange(heard(), {});
    QWidget *keys = QApplication::focusWidget();
    QStringList said;
    for (const Heard &event : events)
        said << event.said;
    EXPECT_EQ(events.size(), 1) << qPrintable(said.join(" / "));
    if (events.isEmpty())
        return {};
    const Heard &last = events.back();
    EXPECT_TRUE(keys && last.owner == keys)
        << "heard " << qPrintable(last.said) << ", keys with "
        << qPrintable(keys ? keys->objectName() + " " + keys->metaObject()->className() : QString("none"));
    if (auto *view = qobject_cast<QAbstractItemView *>(keys); view && last.owner == keys) {
        const QModelIndex current = view->currentIndex();
        const bool grid = qobject_cast<QTableView *>(view);
        EXPECT_EQ(last.row, current.row()) << qPrintable(last.said);
        if (grid) {
            EXPECT_EQ(last.column, current.column()) << qPrintable(last.said);
        }
    }
    EXPECT_FALSE(last.said.endsWith("(hidden)")) << qPrintable(last.said);
    EXPECT_FALSE(last.toldTwice) << qPrintable(last.said);
    EXPECT_FALSE(last.said.section(' ', 1).trimmed().isEmpty()) << "no name: " << qPrintable(last.said);
    return last.said;
}

} // namespace velmora::test
