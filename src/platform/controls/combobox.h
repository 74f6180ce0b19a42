#pragma once

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>

namespace velmora {

/// A drop-down list that assistive technology knows by its label or accessible name, as it does a box, rather than by
/// the item chosen.
class ComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBox(const QString &name = {}, QWidget *parent = nullptr)
        : QComboBox(parent)
    {
        setObjectName(name);
    }

    /// The list that drops down is called as this one is.
    void showPopup() override
    {
        if (const QAccessibleInterface *described = QAccessible::queryAccessibleInterface(this))
            view()->setAccessibleName(described->text(QAccessible::Name));
        QComboBox::showPopup();
    }
};

} // namespace velmora
