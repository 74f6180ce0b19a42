#include "archiviotest.h"

#include <QMenu>
#include <QTextBrowser>

namespace velmora::test {
namespace {

using MainWindow = ArchivioTest;

TEST_F(MainWindow, StartsEmptyAndShowsTheIntroductionAndTheHelp)
{
    EXPECT_EQ(mainWindow().windowTitle(), "Velmora v.2.0");
    EXPECT_EQ(currentWindow(), "");
    EXPECT_FALSE(state().ArchivioDB);

    menu("Introduzione");
    EXPECT_EQ(text("Label1"), "Formulario Z.A.L.");
    EXPECT_EQ(mainWindow().windowTitle(), "Velmora v.2.0");
    expectTidy("introduzione");

    expectDialog("Guida", [&](QDialog &help) {
        const QString page = help.findChild<QTextBrowser *>()->toPlainText();
        EXPECT_TRUE(page.contains("Registra Modulo"));
        EXPECT_TRUE(page.contains("Il punto vale soltanto a gruppi di tre cifre"));
        expectTidy("guida");
    });
    press(Qt::Key_F1);
}

TEST_F(MainWindow, ASectionCommandFirstAsksForAProject)
{
    addProject();
    expectDialog("ArchiviazioneForm", [&](QDialog &) { click("Command8"); });
    menu("Sezione2");
    expectDialog("ArchiviazioneForm", [&](QDialog &window) { window.close(); });
    menu("Sezione4");
    EXPECT_EQ(currentWindow(), "");

    expectDialog("ArchiviazioneForm", [&](QDialog &) { doubleClick("List1", 0); });
    menu("Sezione2");
    EXPECT_EQ(currentWindow(), "Sezione2Form");
}

TEST_F(MainWindow, AltSAlwaysSelectsAProject)
{
    openProject(addProject());
    for (int i = 0; i < 2; ++i) {
        expectDialog("ArchiviazioneForm", [&](QDialog &) { doubleClick("List1", 0); });
        press(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(currentWindow(), "Sezione1Form");
    }
}

TEST_F(MainWindow, ACancelledPrintRequestStaysPending)
{
    addProject();
    expectDialog("ArchiviazioneForm", [&](QDialog &) { click("Command8"); });
    menu("Stampa");
    openProject(1);
    EXPECT_EQ(currentWindow(), "");
    menu("Sezione1");
    EXPECT_EQ(currentWindow(), "Sezione1Form");
}

TEST_F(MainWindow, TheWindowListSwitchesAndSaves)
{
    openProject(addProject());
    menu("Sezione2");
    enter("Text1(0)", "Ente");

    press(Qt::Key_F, Qt::AltModifier);
    QStringList listed;
    for (const QAction *entry : mainWindow().findChild<QMenu *>("Finestre")->actions())
        listed << entry->text() + (entry->isChecked() ? "*" : "");
    EXPECT_THAT(listed, ElementsAre("&1 Sezione 1", "&2 Sezione 2*"));
    press(Qt::Key_1);
    EXPECT_EQ(currentWindow(), "Sezione1Form");
    EXPECT_EQ(row("SELECT Denominazione FROM Principale"), "Ente");
}

TEST_F(MainWindow, ChoosingAnotherProjectSavesTheFirstOrStaysWithIt)
{
    addProject();
    addProject();
    openProject(1);
    enter("Text1(0)", "Primo");
    {
        const Lock lock = lockArchive();
        for (const char *command : {"Archiviazione", "Uscita"}) {
            expectMessage("Chiudere ugualmente?", QMessageBox::No);
            menu(command);
            EXPECT_EQ(text("Text1(0)"), "Primo");
        }
    }
    openProject(2);
    EXPECT_EQ(text("Text1(0)"), "Nuovo Progetto");
    restart();
    EXPECT_THAT(rows("SELECT oggetto FROM Principale"), ElementsAre("Primo", "Nuovo Progetto"));
}

} // namespace
} // namespace velmora::test
