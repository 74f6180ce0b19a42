#pragma once

#include <QAccessibleInterface>
#include <QHash>
#include <QPointer>
#include <QWidget>

/// What the descriptions of controls for assistive technology share.
namespace velmora::accessible {

/// A part of a control that is no widget of its own: a cell, a column's head, a tab.
class Element : public QAccessibleInterface
{
public:
    explicit Element(QWidget *owner)
        : m_owner(owner)
    {}

    bool isValid() const override { return m_owner; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_owner->window()->windowHandle(); }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_owner); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    QPointer<QWidget> m_owner;
};

/// The interfaces of a control's parts, made as they are asked for and forgotten together.
class Elements
{
public:
    Elements() = default;
    ~Elements() { forget(); }
    Q_DISABLE_COPY_MOVE(Elements)

    template <typename Make>
    QAccessibleInterface *at(int index, const Make &make)
    {
        if (!m_ids.contains(index))
            m_ids.insert(index, QAccessible::registerAccessibleInterface(make()));
        return QAccessible::accessibleInterface(m_ids.value(index));
    }
    int indexOf(const QAccessibleInterface *part) const
    {
        for (auto known = m_ids.cbegin(); known != m_ids.cend(); ++known) {
            if (QAccessible::accessibleInterface(known.value()) == part)
                return known.key();
        }
        return -1;
    }
    void forget()
    {
        for (const QAccessible::Id id : std::as_const(m_ids))
            QAccessible::deleteAccessibleInterface(id);
        m_ids.clear();
    }

private:
    QHash<int, QAccessible::Id> m_ids;
};

} // namespace velmora::accessible
