#include "platform/controls/frame.h"

#include "platform/controls/accessible.h"

#include <QLayout>

namespace velmora {

Frame::Frame(const QString &name, const QString &caption, QLayout *content)
    : QGroupBox(caption)
{
    setObjectName(name);
    // A screen reader would read out the dots that lead the eye on.
    if (const QString said = spoken(caption); said != caption.simplified())
        setAccessibleName(said);
    QFont weight;
    weight.setBold(true);
    setFont(weight);

    auto *body = new QWidget(this);
    weight.setBold(false);
    body->setFont(weight);
    content->setContentsMargins(0, 0, 0, 0);
    body->setLayout(content);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(body);
}

} // namespace velmora
