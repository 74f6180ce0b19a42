/*
 * Puts the program together: setUpQt() sets what holds for the whole process, and Application
 * joins the shared state to the main window. The workspace receives a function for each form
 * instead of the form itself, so that it can make one when it is needed.
 */
#include "application.h"

#include "frame/finestre.h"
#include "frame/introduzioneform.h"
#include "platform/controls/accessible.h"
#include "platform/controls/focusstyle.h"
#include "platform/controls/heldkeys.h"
#include "platform/controls/tabkeys.h"
#include "platform/controls/wheel.h"
#include "platform/controls/workspace.h"
#include "platform/system/files.h"
#include "printout/paginastampaprogetto.h"
#include "printout/preview.h"
#include "sections/section12/sezione1form.h"
#include "sections/section12/sezione2form.h"
#include "sections/section3/sezione3form.h"
#include "sections/section4/sezione4form.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace velmora {

void setUpQt()
{
    QApplication::setApplicationName("Velmora");
    // The application object is the parent, so the translator outlives this function, as an
    // installed one must. If the Italian file does not load, Qt's texts stay untranslated.
    auto *italian = new QTranslator(qApp);
    if (italian->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(italian);
    showWhereTheKeysGo();
    tellAssistiveTechnology();
    keepHeldKeysToOnePress();
    keepTheWheelToTheFocus();
    turnTabsByCtrlPageKeys();
}

// For /opt/prova/velmora.bin the folder is /opt/prova and the name velmora. The window is built
// from the state, so m_stato must stay declared before m_window.
Application::Application(const QString &programFile)
    : m_stato{.CartellaProgramma = QFileInfo(programFile).absolutePath(),
        .NomeProgramma = QFileInfo(programFile).completeBaseName()}
    , m_window(m_stato)
{
    files::surviveSizeLimit();

    Workspace &workspace = m_window.workspace();
    workspace.define(finestre::Anteprima, [this] { return new Preview(m_stato); });
    workspace.define(finestre::Introduzione, [] { return new IntroduzioneForm; });
    // These functions run after the constructor has returned. They refer to this object and to the
    // workspace inside its window, not to local values, so they hold as long as the Application
    // does.
    workspace.define(finestre::Sezione1, [&] { return new Sezione1Form(m_stato, workspace); });
    workspace.define(finestre::Sezione2, [&] { return new Sezione2Form(m_stato, workspace); });
    workspace.define(finestre::Sezione3, [&] { return new Sezione3Form(m_stato, workspace); });
    workspace.define(finestre::Sezione4,
        [&] { return new Sezione4Form(m_stato, workspace, new PaginaStampaProgetto(m_stato, workspace)); });
}

} // namespace velmora
