#pragma once

#include "frame/stato.h"

#include <QMainWindow>

namespace velmora {

class Workspace;

/// The main window: the menus, and the workspace that holds the child windows.
class Velmora : public QMainWindow
{
    Q_OBJECT

public:
    explicit Velmora(Stato &stato);

    Workspace &workspace() const { return *m_workspace; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreaMenu();
    void ElencaFinestre(QMenu *menu);

    void SelezionaProgetto();
    bool RichiediProgetto();
    void ApriSezione(const QString &finestra);
    void ApriSezione4(bool perStampare);
    void Esci();

    Stato &m_stato;
    Workspace *m_workspace;
};

} // namespace velmora
