#pragma once

#include "frame/stato.h"
#include "platform/controls/childwindow.h"
#include "sections/form/pages.h"

namespace velmora {
class Workspace;
}

namespace velmora::form {

/// What the four sections' windows have in common: pages with arrows, and a save whenever they are left or closed.
class SectionWindow : public ChildWindow
{
    Q_OBJECT

public:
    void deactivate() override { RegistraTutto(); }
    void unload() override { RegistraTutto(); }

protected:
    SectionWindow(Stato &stato, Workspace &workspace, const QString &caption, Pages::Names names = {});

    /// Saves the window in one transaction, or throws.
    virtual void RegistraTutto() = 0;
    /// The two arrows. They run under the hourglass, with the open cell committed; a failure stops them.
    virtual void Indietro() = 0;
    virtual void Avanti() = 0;

    /// Goes on to another section, unless the project has vanished from the archive.
    void VaiA(const QString &finestra);

    Stato &m_stato;
    Workspace &m_workspace;
    Pages *m_pages;
};

} // namespace velmora::form
