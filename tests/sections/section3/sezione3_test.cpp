/*
 * Exercises the section 3 window as a whole: its pages and tabs, its arrows, and how it loads and
 * saves. Leaving by an outer arrow or a menu command saves, and the tests read the tables
 * afterwards to see what that wrote. The failure tests refuse an update or delete a row first,
 * then check that the typing stays in the window while the archive keeps its old values.
 */
#include "sezione3test.h"

#include "frame/finestre.h"
#include "frame/tabelle.h"
#include "platform/controls/workspace.h"

namespace velmora::test {
namespace {

using Sezione3 = Sezione3Test;

TEST_F(Sezione3, EveryPageAndTabIsTidy)
{
    // Page, then the strip on it and its number of tabs. For other pages value() returns an empty
    // name and 0, so the tab loop does not run; tab 0 is already covered by the page's own
    // picture, hence the start at 1.
    const QMap<int, std::pair<QString, int>> strips = {
        {8, {"TabStrip1", 6}}, {11, {"TabStrip3", 5}}, {14, {"TabStrip2", 6}}};
    openSampleAt(0);
    for (int page = 0; page <= 16; ++page) {
        ASSERT_TRUE(isOnPage(page));
        if (page == 8 || page == 11)
            choose(page == 8 ? "List1" : "List2", 1);
        const QString picture = QString("sezione3-%1").arg(page, 2, 10, QChar('0'));
        expectTidy(picture);
        const auto [strip, tabs] = strips.value(page);
        for (int tab = 1; tab < tabs; ++tab) {
            showTab(strip, tab);
            expectTidy(picture + "-tab" + QString::number(tab));
        }
        if (page < 16)
            forward();
    }
}

TEST_F(Sezione3, TheLongTextsGetTheRoomOfALargerWindow)
{
    openNewAt(7);
    const auto texts = [&] { return find("Text1(118)")->height() + find("Text1(34)")->height(); };
    const int before = texts();
    mainWindow().resize(mainWindow().size() + QSize(0, 200));
    settle();
    EXPECT_NEAR(texts() - before, 200, 4);
}

TEST_F(Sezione3, TheOuterArrowsSaveAndLeadToTheNeighbours)
{
    openNewAt(0);
    click("Check3(0)");
    back();
    EXPECT_EQ(currentWindow(), "Sezione2Form");
    EXPECT_EQ(row("SELECT Azione1 FROM Azioni"), "1");

    menu("Sezione3");
    forward(16);
    enter("Text1(117)", "Paghe");
    forward();
    EXPECT_EQ(currentWindow(), "Sezione4Form");
    EXPECT_EQ(row("SELECT AttivitaSA FROM Secondario"), "Paghe");

    // Changed behind the window's back: coming in again must read the archive, not show the Paghe
    // typed before.
    sql("UPDATE Secondario SET AttivitaSA = 'Rendiconto'");
    menu("Sezione3");
    EXPECT_TRUE(isOnPage(16));
    EXPECT_EQ(text("Text1(117)"), "Rendiconto");
}

TEST_F(Sezione3, LoadingItHiddenCreatesTheMissingRows)
{
    openProject(addProject());
    mainWindow().workspace().loadHidden(finestre::Sezione3);
    EXPECT_EQ(row("SELECT Id, Azione1, Azione19 FROM Azioni"), "1|0|0");
    EXPECT_EQ(row("SELECT Id, Destinatario1, LivelloScolarita1, Servizi FROM DestinatariIntervento"), "1|0|0|");
    EXPECT_THAT(rows("SELECT Id, tipo FROM TerziDelegati"), ElementsAre("1|1", "1|2", "1|3", "1|4", "1|5", "1|6"));
}

TEST_F(Sezione3, LoadingAndUnloadingChangeNothingThatIsStored)
{
    addSampleProject();
    // A save turns a null into its blank, so the sample's few nulls are given values, which must survive too.
    sql("UPDATE Principale SET DescrModuliFormax = 'a', VerificheRisultati = 'b', lingua = 4, LinguaStr2 = 'Greco';"
        "UPDATE Secondario SET OrePrevVisite = 1, OrePrevStage = 2.5, OrePrevPw = 3");
    const auto contents = [&] {
        QStringList all = rows("SELECT * FROM Principale") + rows("SELECT * FROM Secondario");
        for (const QString table : TabelleDelProgetto)
            all += rows("SELECT * FROM " + table);
        return all + rows("SELECT * FROM AttrezzatureModuli");
    };
    Workspace &workspace = mainWindow().workspace();
    openProject(1);
    // The baseline is taken after one opening and unloading, so what opening the project writes by
    // itself is not counted against section 3.
    workspace.unloadAll();
    const QStringList before = contents();

    workspace.loadHidden(finestre::Sezione3);
    workspace.unloadAll();
    EXPECT_EQ(contents(), before);

    menu("Sezione3");
    forward(16);
    back(16);
    restart();
    EXPECT_EQ(contents(), before);
}

TEST_F(Sezione3, AFailedSaveWritesNothingAndKeepsThePageAndTheTyping)
{
    openSampleAt(14);
    enter("Text1(78)", "Nuovo motivo");
    click("Check1(28)");
    refuse("UPDATE ON TerziDelegati");
    expectMessage("rifiutato");
    forward();
    expectMessage("rifiutato");
    menu("Sezione1");
    EXPECT_TRUE(isOnPage(14));
    EXPECT_EQ(text("Text1(78)"), "Nuovo motivo");
    // The update is refused on TerziDelegati alone, so the old -1 in Secondario shows that the
    // save holds together across tables.
    EXPECT_EQ(row("SELECT DelegaTerzi FROM Secondario"), "-1");

    acceptAgain();
    forward();
    EXPECT_EQ(row("SELECT DelegaTerzi, Motivazione FROM Secondario, TerziDelegati WHERE tipo = 1"), "0|Nuovo motivo");
}

TEST_F(Sezione3, AProjectWithoutItsSecondRowIsNotWritten)
{
    openNewAt(2);
    enter("Text1(7)", "Contesto");
    sql("DELETE FROM Secondario");
    expectMessage("La tabella Secondaria del Progetto non esiste");
    forward();
    EXPECT_EQ(text("Text1(7)"), "Contesto");
    // Text1(7) goes to Principale, whose row still exists; it stays empty because the missing row
    // of Secondario stops the whole save.
    EXPECT_EQ(row("SELECT AnalisiContesto FROM Principale"), "");
}

} // namespace
} // namespace velmora::test
