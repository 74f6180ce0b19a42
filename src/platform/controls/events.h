#pragma once

#include <QWidget>

#include <functional>

namespace velmora {

/// The edge of an event, and the one place where failures are caught: shows the description in a message box and
/// returns false. No exception may travel further, through Qt's own code.
bool guarded(QWidget *owner, const std::function<void()> &handler);

/// QObject::connect for a handler that takes no arguments and may throw.
template <typename Sender, typename Signal>
void on(const Sender *sender, Signal signal, QWidget *owner, const std::function<void()> &handler)
{
    QObject::connect(sender, signal, owner, [owner, handler] { guarded(owner, handler); });
}

/// Shows the hourglass pointer for as long as it lives.
class Hourglass
{
public:
    Hourglass();
    ~Hourglass();
    Q_DISABLE_COPY_MOVE(Hourglass)
};

} // namespace velmora
