#pragma once

#include "support/desktop.h"
#include "support/sandbox.h"

namespace velmora::test {

/// The built program in a Sandbox, as a process of its own on a Desktop.
class RealProgram : public Sandbox, public Desktop
{
public:
    RealProgram();

    QString programFile() const { return programFolder() + "/Velmora"; }

    /// Starts the program and opens its archive window. Each of these steps waits for the window that it leads to.
    ChildProcess &launch();
    /// Chooses the first project of the list, which must have the focus. Section 1 opens.
    void openFirstProject();
    void openSection(int number);
    /// Builds the printout and opens its preview; returns the number of pages.
    int openPreview();
    /// Waits for a message box over the project and closes it by OK. Its text cannot be copied here.
    void answerMessage();
    /// Leaves by "Uscita"; true when the program ends well.
    bool leave();

private:
    void turnToProject();

    std::optional<ChildProcess> m_process;
};

} // namespace velmora::test
