/*
 * Checks that the boxes ticked in section 3 end up as rows and columns of the archive. Each test
 * prepares a project, works the window by clicks, arrows and menu commands, and reads the tables
 * or lists back after a step that saves. TipiAzione follows the types of action, whose keys in
 * Azioni lead to cost sheets in SpeseSez3. Destinatari follows the recipients, up to their summary
 * on Sezione1.
 */
#include "sezione3test.h"

#include "frame/tabelle.h"

namespace velmora::test {
namespace {

class TipiAzione : public Sezione3Test
{
protected:
    int costLines(const QString &condition) const
    {
        int lines = 0;
        for (const QString table : TabelleDeiCosti)
            lines += row("SELECT count(*) FROM " + table + " WHERE " + condition).toInt();
        return lines;
    }
};

TEST_F(TipiAzione, EachTickedTypeGetsOneCostSheetAndAHiddenOneKeepsItsOwn)
{
    addProject();
    sql("INSERT INTO SpeseSez3 (IDSEZ3, Id, DescrizioneAzione) VALUES (40000, 1, 'Nascosta');"
        "INSERT INTO Azioni (Id, Azione2, Azione5) VALUES (1, -3, 40000)");
    openAt(0);
    EXPECT_TRUE(isChecked("Check3(4)") && !isShown("Check3(4)"));
    // Check3(n) writes column Azione(n+1). Box 18 is ticked before box 9, yet Azione10 gets 40001
    // and Azione19 gets 40002: the new keys follow the highest one in use, in the order of the
    // columns. Two clicks on box 0 cancel out and leave 0.
    for (const char *box : {"Check3(18)", "Check3(9)", "Check3(0)", "Check3(0)"})
        click(box);
    forward();
    restart();
    EXPECT_EQ(row("SELECT Azione1, Azione5, Azione10, Azione19 FROM Azioni"), "0|40000|40001|40002");
    EXPECT_THAT(rows("SELECT IDSEZ3, Id, DescrizioneAzione FROM SpeseSez3"),
        ElementsAre("40000|1|Nascosta", "40001|1|Azione da definire", "40002|1|Azione da definire"));
}

TEST_F(TipiAzione, UntickingDeletesThatActionsCostsWholeOrNotAtAll)
{
    openSampleAt(0);
    const int own = costLines("IdSez3 = 1");
    const int others = costLines("IdSez3 <> 1");
    click("Check3(0)");
    click("Check3(10)");
    refuse("UPDATE ON Azioni");
    expectMessage("rifiutato");
    forward();
    EXPECT_TRUE(isOnPage(0));
    EXPECT_THAT(rows("SELECT IDSEZ3 FROM SpeseSez3"), ElementsAre("1", "2", "3"));
    EXPECT_EQ(costLines("IdSez3 = 1"), own);
    EXPECT_EQ(row("SELECT TotaleGenerale FROM Secondario"), "124843.0");

    acceptAgain();
    forward();
    EXPECT_EQ(row("SELECT Azione1, Azione11 FROM Azioni"), "4|0");
    EXPECT_THAT(rows("SELECT IDSEZ3 FROM SpeseSez3"), ElementsAre("2", "3", "4"));
    // The condition 1 holds for every row, so this counts all the lines left: just those that did
    // not belong to key 1.
    EXPECT_EQ(costLines("1"), others);
    // Less the training's 105,498.
    EXPECT_EQ(row("SELECT TotaleGenerale FROM Secondario"), "19345.0");
}

TEST_F(TipiAzione, AVanishedRowIsReportedWithoutHoldingUpTheRest)
{
    openNewAt(2);
    enter("Text1(7)", "Contesto");
    sql("DELETE FROM Azioni");
    expectMessage("TabAzioni incongruente");
    menu("Sezione1");
    EXPECT_EQ(currentWindow(), "Sezione1Form");
    EXPECT_EQ(row("SELECT AnalisiContesto FROM Principale"), "Contesto");
}

using Destinatari = Sezione3Test;

TEST_F(Destinatari, TheChoicesReachTheirColumnsAndTheSummarySheet)
{
    openNewAt(1);
    // Option4(4) releases Option4(1), hence 0 for LivelloScolarita2 and -1, the stored yes, for
    // LivelloScolarita5.
    for (const char *box :
        {"Check1(0)", "Check1(14)", "Check1(18)", "Option4(1)", "Option4(4)", "Check4(13)", "Check4(22)"})
        click(box);
    forward(12);
    click("Check2(7)");
    menu("Sezione1");
    EXPECT_THAT(items("List1"), ElementsAre("Informatica", "Turismo"));
    EXPECT_THAT(items("List2"), ElementsAre("Occupati Lavoratori Dipendenti", "Donne", "Migranti / Immigrati"));
    EXPECT_EQ(
        row("SELECT LivelloScolarita2, LivelloScolarita5, Certificazione7, Certificazione8 FROM DestinatariIntervento"),
        "0|-1|0|-1");
}

} // namespace
} // namespace velmora::test
