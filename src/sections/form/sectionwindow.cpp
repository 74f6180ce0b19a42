/*
 * Builds the common window around its `Pages` widget, sends that widget's back and forward signals
 * to the subclass's `Indietro` and `Avanti`, and opens another section on request.
 */
#include "sections/form/sectionwindow.h"

#include "platform/controls/events.h"
#include "platform/controls/grid.h"
#include "platform/controls/workspace.h"

#include <QVBoxLayout>

namespace velmora::form {

SectionWindow::SectionWindow(Stato &stato, Workspace &workspace, const QString &caption, Pages::Names names)
    : m_stato(stato)
    , m_workspace(workspace)
    , m_pages(new Pages(std::move(names)))
{
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    // `move` points to a virtual method, so the call reaches the subclass's override, although the
    // connection is made here before the subclass is constructed.
    const auto arrow = [this](void (SectionWindow::*move)()) {
        return [this, move] {
            const Hourglass hourglass;
            Grid::finishEditingIn(this);
            (this->*move)();
        };
    };
    on(m_pages, &Pages::back, this, arrow(&SectionWindow::Indietro));
    on(m_pages, &Pages::forward, this, arrow(&SectionWindow::Avanti));
}

void SectionWindow::VaiA(const QString &finestra)
{
    if (m_stato.PosizionaProgetto())
        m_workspace.open(finestra);
}

} // namespace velmora::form
