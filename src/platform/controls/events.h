#pragma once

#include "platform/system/error.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace velmora {

/// A failure that lies in what was typed: once the user is told, the entry is put back before the user, to be mended.
class EntryError : public Error
{
public:
    /// The box takes the focus, its text selected.
    EntryError(QWidget *box, const QString &description);
    /// `mend` puts the entry back, if it still can.
    EntryError(const QString &description, std::function<void()> mend)
        : Error(description)
        , m_mend(std::move(mend))
    {}

    /// Once the user has been told.
    void mend() const { m_mend(); }

private:
    std::function<void()> m_mend;
};

/// One refused entry at a time in each window. A control holds its window's turn from the moment that it refuses an
/// entry until the user has been told and put back before it. Meanwhile no other control of the window refuses
/// anything: what it was given is let go unsaid, as if never typed, and it keeps what it held.
class RefusalTurn
{
public:
    /// Takes the turn of the control's window, unless another control holds it.
    static bool take(QWidget *control);
    /// Gives it back, if the control holds it.
    static void release(QWidget *control);
    /// Whether the control could take it now.
    static bool isFreeFor(const QWidget *control);

    /// Holds it for as long as it lives, if it can; one that the control held already stays held.
    explicit RefusalTurn(QWidget *control);
    ~RefusalTurn();
    Q_DISABLE_COPY_MOVE(RefusalTurn)

private:
    QPointer<QWidget> m_control;
    /// The window whose turn was taken, as it was then: the control may have left it, or be gone, by the release.
    QPointer<QWidget> m_window;
};

/// The edge of an event, and the one place where failures are caught: shows the description in a message box and
/// returns false. No exception may travel further, through Qt's own code.
bool guarded(QWidget *owner, const std::function<void()> &handler);

/// QObject::connect for a handler that takes no arguments and may throw.
template <typename Sender, typename Signal>
void on(const Sender *sender, Signal signal, QWidget *owner, const std::function<void()> &handler)
{
    QObject::connect(sender, signal, owner, [owner, handler] { guarded(owner, handler); });
}

/// Eats the mouse press that is being delivered, as after a message box that a click elsewhere brought.
void swallowPress(QObject *owner);

/// Shows the hourglass pointer for as long as it lives.
class Hourglass
{
public:
    Hourglass();
    ~Hourglass();
    Q_DISABLE_COPY_MOVE(Hourglass)
};

} // namespace velmora
