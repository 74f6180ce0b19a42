#pragma once

#include "frame/stato.h"
#include "frame/velmora.h"

namespace velmora {

/// Names the application, puts Qt's own texts into Italian, and keeps held keys and stray wheels from changing what the
/// user did not mean to. Once, after the QApplication is made.
void setUpQt();

/// One run of the program: the shared state and the windows, put together. The only place that knows them all.
class Application
{
public:
    /// The settings, the templates and the printouts lie beside `programFile`.
    explicit Application(const QString &programFile);

    Stato &state() { return m_stato; }
    Velmora &window() { return m_window; }

private:
    Stato m_stato;
    Velmora m_window;
};

} // namespace velmora
