#pragma once

#include <QGroupBox>

namespace velmora {

/// A group box whose caption, and nothing in it, is bold.
class Frame : public QGroupBox
{
    Q_OBJECT

public:
    Frame(const QString &name, const QString &caption, QLayout *content);
};

} // namespace velmora
