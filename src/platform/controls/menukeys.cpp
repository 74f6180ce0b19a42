#include "platform/controls/menukeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

namespace velmora {

void openMenusByF10(QMenuBar *bar)
{
    auto *f10 = new QShortcut(Qt::Key_F10, bar);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        // The bar enters and leaves its keyboard mode when Alt is pressed and released alone.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : bar->window();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent alt(type, Qt::Key_Alt, type == QEvent::KeyRelease ? Qt::NoModifier : Qt::AltModifier);
            QApplication::sendEvent(target, &alt);
        }
    });
}

} // namespace velmora
