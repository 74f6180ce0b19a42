/*
 * Drives the section 4 window, where each action chosen in section 3 has a sheet of costs on pages
 * 1 to 9, between the list on page 0 and the project's total on page 10. The usual path is to open
 * an action, type into boxes and grids, leave by an arrow, a menu or the end of the program, and
 * compare the window with SpeseSez3, its line tables and Secondario. Messages are announced with
 * expectMessage before the step that raises them. Many tests build on fillAction, whose 100 +
 * 2·3·4 = 124 recurs in the expected totals.
 */
#include "sezione4test.h"

#include "platform/controls/workspace.h"
#include "platform/database/value.h"
#include "platform/regional/numbers.h"
#include "platform/richtext/rtfreader.h"
#include "support/tidiness.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>

namespace velmora::test {
namespace {

constexpr auto deletionQuestion = "I valori riguardano le tabelle contenute nella Sezione 4.";

class Sezione4 : public Sezione4Test
{
protected:
    /// An insurance of 100, a line of 24 and an attachment, saved; ends on the list of actions.
    void fillAction()
    {
        // ButTotaleGenerale goes straight to page 10, where the attachments are; nine steps back
        // lead to page 1 for the insurance and the line, and the tenth saves and returns to the
        // list.
        choose("List1(1)", 0);
        click("ButTotaleGenerale");
        enterLine("VSFlexGrid3", 0, "1\tStatuto");
        back(9);
        enter("Text1(0)", "100");
        enterLine("VSFlexGrid2(0)", 0, "2\t3\t4");
        back();
    }

    /// The action's total, and how many cost lines and attachments the archive holds.
    QString stored() const
    {
        // Three subselects in one row, so that one string tells all: "124.0|1|1" after fillAction.
        // The first reads NULL when the row of key 7 is gone or has no total; the attachments
        // belong to the project and outlive an action's costs.
        return row("SELECT (SELECT vocispesa FROM SpeseSez3 WHERE IDSEZ3 = 7),"
                   " (SELECT count(*) FROM SpeseRaggiungimento), (SELECT count(*) FROM ElencoAllegati)");
    }
};

TEST_F(Sezione4, EachActionOpensItsOwnSheetAndKeepsItsOwnDescription)
{
    EXPECT_THAT(items("List1(2)"), ElementsAre("Work experience", "Formazione"));
    EXPECT_EQ(cells("VSFlexGrid6").first(), "Docenti|Interno||||");
    fillAction();

    // Row 1 of List1(2) is key 70000, which bears the same description as key 7. The blank sheet,
    // and later the two totals 124.0 and 1234.5, show that sheets are told apart by key and not by
    // name.
    doubleClick("List1(2)", 1);
    EXPECT_TRUE(onPage(1));
    EXPECT_EQ(text("Text1(0)"), "0");
    EXPECT_EQ(text("Text32"), "0");
    EXPECT_THAT(cells("VSFlexGrid2(0)"), ElementsAre("|||"));
    EXPECT_EQ(cells("VSFlexGrid4").first(), "Amministrazione|Esterno|0|0|0|0,00");
    enter("Text1(0)", "1234,5");
    back();
    EXPECT_THAT(items("List1(2)"), ElementsAre("Work experience", "Formazione ->Tot €. 1.234,50"));

    // Past the empty third list, and back.
    type("\t\t");
    EXPECT_EQ(focusedControl(), "ButTotaleGenerale");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Return);
    EXPECT_EQ(text("Label2(0)"), "Work experience");
    menu("Stampa");
    menu("Sezione4");
    restart();
    EXPECT_THAT(rows("SELECT IDSEZ3, DescrizioneAzione, vocispesa FROM SpeseSez3"),
        ElementsAre("7|Formazione|124.0", "9|Work experience|0.0", "70000|Formazione|1234.5"));
}

TEST_F(Sezione4, TheLastPageAddsUpTheActions)
{
    expectMessage("Selezionare un azione", QMessageBox::Ok, "Totale Generale delle Azioni");
    click("ButTotaleGenerale");
    // Key 9 adds 876 to the 124 of fillAction, which makes 1000. The 5000 belongs to project 2 and
    // must not enter the sum.
    sql("UPDATE SpeseSez3 SET vocispesa = 876, INAIL = 876 WHERE IDSEZ3 = 9;"
        "INSERT INTO SpeseSez3 (Id, vocispesa) VALUES (2, 5000)");
    fillAction();
    EXPECT_EQ(row("SELECT TotaleGenerale FROM Secondario"), "1000.0");

    choose("List1(2)", 0);
    click("ButTotaleGenerale");
    EXPECT_TRUE(onPage(10));
    EXPECT_FALSE(isShown("Command2(10)"));
    EXPECT_EQ(text("Text22"), "1.000,00");
    EXPECT_EQ(text("Text30"), "0");
    back();
    EXPECT_EQ(text("Text26"), "876,00");

    // Written while page 9 is open, so page 10 has to read Secondario when it is reached. 10.5 + 4
    // gives the 14,5 hours, and 1000 divided by the 3 of AllievePreviste gives 333,33; before
    // these values were set the same box read 0.
    sql("UPDATE Secondario SET AllievePreviste = 3, AllieviPrevisti = 2, OreTeoria = 10.5, OrePrevEsercit = 4");
    forward();
    EXPECT_THAT((QStringList{text("Text27"), text("Text28"), text("Text29"), text("Text30")}),
        ElementsAre("3", "14,5", "2", "333,33"));
}

TEST_F(Sezione4, AnActionIsTheProjectsWhateverItsRowSaidAndItsSaveMakesItSo)
{
    // The row claims project 0, yet Azioni of project 1 names key 7. That decides: the 50 counts
    // at once, and the save writes Id 1.
    sql("UPDATE SpeseSez3 SET Id = 0, vocispesa = 50, INAIL = 50 WHERE IDSEZ3 = 7");
    choose("List1(1)", 0);
    click("ButTotaleGenerale");
    EXPECT_EQ(text("Text22"), "50,00");
    back();
    EXPECT_EQ(row("SELECT Id FROM SpeseSez3 WHERE IDSEZ3 = 7"), "1");

    // So the sweep at exit leaves it alone.
    menu("Uscita");
    // The join on Id yields a row only if the action carries the project's own number, so one
    // string proves both the Id and the amounts.
    EXPECT_EQ(row("SELECT IDSEZ3, INAIL, TotaleGenerale FROM SpeseSez3 JOIN Secondario USING (Id) WHERE IDSEZ3 = 7"),
        "7|50.0|50.0");
}

TEST_F(Sezione4, OnlyAnAttachmentWithoutANumberIsLeftOutAndTabLeavesTheGrowingList)
{
    choose("List1(1)", 0);
    click("ButTotaleGenerale");
    EXPECT_EQ(focusedControl(), "VSFlexGrid3") << "past the locked totals";
    // Cell by cell: 1 with Statuto, a text without a number, -3 with a text, 4 without a text,
    // then two Tabs through the empty line, which leave the grid. Only 1 and 4 are stored: a
    // number without a description is enough, but neither a description without a number nor a
    // negative number is.
    type("1\tStatuto\t\tSenza numero\t-3\tNegativo\t4\t\t\t\t");
    EXPECT_EQ(focusedControl(), "Command1(10)");
    menu("Sezione4");
    EXPECT_THAT(cells("VSFlexGrid3"), ElementsAre("1|Statuto", "4|", "|"));
    EXPECT_THAT(rows("SELECT * FROM ElencoAllegati"), ElementsAre("1|1.0|Statuto", "1|4.0|"));
}

TEST_F(Sezione4, AttachmentsThatNobodyTouchedKeepTheirRowsAsStored)
{
    sql("INSERT INTO ElencoAllegati VALUES (1, 'A', 'Statuto'), (1, 2.5, 'Bilancio')");
    // quote() sets the text 'A' apart from a number, so a change of type would show as well as a
    // change of value.
    const QStringList before = rows("SELECT quote(NumeroAllegato), Descrizione FROM ElencoAllegati");
    choose("List1(1)", 0);
    click("ButTotaleGenerale");
    EXPECT_THAT(cells("VSFlexGrid3"), ElementsAre("A|Statuto", "2,5|Bilancio", "|"));
    menu("Sezione1");
    EXPECT_EQ(rows("SELECT quote(NumeroAllegato), Descrizione FROM ElencoAllegati"), before);

    // Another line changed, the untouched one still stays as stored.
    menu("Sezione4");
    choose("List1(1)", 0);
    click("ButTotaleGenerale");
    enterCell("VSFlexGrid3", 1, 1, "Bilancio 2026");
    menu("Sezione1");
    EXPECT_THAT(rows("SELECT quote(NumeroAllegato), Descrizione FROM ElencoAllegati"),
        ElementsAre(before.first(), "2.5|Bilancio 2026"));
}

TEST_F(Sezione4, DeletingValuesLeavesTheFixedAmountsAndTheirTotal)
{
    fillAction();
    expectMessage("Selezionare un azione", QMessageBox::Ok, "Elimina valori azione");
    click("EliminaValoriSez4");
    choose("List1(1)", 0);
    expectMessage(deletionQuestion, QMessageBox::Cancel);
    click("EliminaValoriSez4");
    EXPECT_EQ(stored(), "124.0|1|1");

    // Another action's, while this one is open.
    menu("Sezione1");
    menu("Sezione4");
    choose("List1(2)", 0);
    expectMessage(deletionQuestion);
    click("EliminaValoriSez4");
    menu("Sezione1");
    EXPECT_EQ(stored(), "124.0|1|1");

    menu("Sezione4");
    choose("List1(1)", 0);
    // Both lists now have a choice. The deletion reaches key 7 in List1(1) although List1(2) was
    // chosen last: its line of 24 goes, the fixed 100 stays, and the attachment is not touched.
    choose("List1(2)", 0);
    expectMessage(deletionQuestion);
    click("EliminaValoriSez4");
    EXPECT_THAT(items("List1(1)"), ElementsAre("Formazione ->Tot €. 100,00"));
    EXPECT_EQ(row("SELECT TotaleGenerale FROM Secondario"), "100.0");
    restart();
    EXPECT_EQ(stored(), "100.0|0|1");
}

TEST_F(Sezione4, ACellStillBeingEditedIsSavedWhateverEndsTheWork)
{
    fillAction();
    const std::vector<std::function<void()>> ways = {[&] { forward(); }, [&] { menu("Sezione1"); },
        [&] { menu("Sezione4"); }, [&] { menu("Stampa"); }, [&] { mainWindow().workspace().current()->close(); },
        [&] { restart(); }};
    // The line comes to amount·3·4 on top of the insurance of 100, so the first way stores 100 +
    // 11·12 = 232. The amount grows each round, so a total left over from the round before cannot
    // pass.
    for (int amount = 10; const auto &leave : ways) {
        menu("Sezione4");
        openAction();
        clickCell("VSFlexGrid2(0)", 0, 0);
        type(QString::number(++amount));
        leave();
        EXPECT_EQ(storedTotal().toDouble(), 100 + amount * 12) << amount;
    }
}

TEST_F(Sezione4, ACellThatRefusesItsEntryHoldsTheWindowWhateverEndsTheWork)
{
    fillAction();
    constexpr auto refused = "\"150 ore\" non è un numero";
    struct Way
    {
        const char *name;
        std::function<void()> leave;
        bool asks; // whether the window is closing, so that the user may still let the entry go
    };
    const std::vector<Way> ways = {
        {"arrow", [&] { forward(); }, false},
        {"menu", [&] { menu("Sezione1"); }, false},
        {"print", [&] { menu("Stampa"); }, true},
        {"window closed", [&] { mainWindow().workspace().current()->close(); }, true},
        {"program closed", [&] { EXPECT_FALSE(mainWindow().close()); }, true},
    };
    for (int amount = 10; const auto &[name, leave, asks] : ways) {
        menu("Sezione4");
        openAction();
        clickCell("VSFlexGrid2(0)", 0, 0);
        type("150 ore");
        // A window that is closing asks whether to drop the entry, and No keeps it; elsewhere the
        // message can only be acknowledged.
        expectMessage(refused, asks ? QMessageBox::No : QMessageBox::Ok);
        leave();
        settle();
        EXPECT_EQ(currentWindow(), "Sezione4Form") << name;
        EXPECT_TRUE(onPage(1)) << name;
        // Nothing has been mended yet in the first round, so the 2·3·4 of fillAction still counts
        // and the total is 124. Afterwards it comes from the amount mended at the end of the round
        // before, such as 232 after 11.
        EXPECT_EQ(storedTotal().toDouble(), amount == 10 ? 124 : 100 + amount * 12) << name;
        // The cell is open again on the entry, selected, to be mended.
        const auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        EXPECT_EQ(editor ? editor->selectedText() : QString(), "150 ore") << name;
        type(QString::number(++amount) + '\n');
        menu("Sezione1");
        EXPECT_EQ(storedTotal().toDouble(), 100 + amount * 12) << name;
    }
}

TEST_F(Sezione4, ACellIsLeftAloneWhileTheUserIsInAnotherProgram)
{
    fillAction();
    menu("Sezione4");
    openAction();
    clickCell("VSFlexGrid2(0)", 0, 0);
    type("150 ore");
    // Another program takes the keys, and gives them back: nothing is said meanwhile, and the entry waits.
    QWidget other;
    other.show();
    other.activateWindow();
    settle();
    mainWindow().activateWindow();
    settle();
    const auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "150 ore");
    // Announced only here, so that the refusal belongs to the Return below and not to the change
    // of window above.
    expectMessage("\"150 ore\" non è un numero");
    type("\n");
    settle();
}

TEST_F(Sezione4, NothingIsWrittenForAnActionThatDoesNotExist)
{
    const QString before = row("SELECT * FROM SpeseSez3") + row("SELECT TotaleGenerale FROM Secondario");
    menu("Sezione1");
    EXPECT_EQ(row("SELECT * FROM SpeseSez3") + row("SELECT TotaleGenerale FROM Secondario"), before);

    menu("Sezione4");
    fillAction();
    back();
    ASSERT_EQ(currentWindow(), "Sezione3Form");
    // Box 0 stands for Azione1, which names key 7; unticking it removes that action with its
    // costs.
    click("Check3(0)");
    menu("Sezione1");
    restart();
    EXPECT_EQ(stored(), "NULL|0|1");
}

TEST_F(Sezione4, ASaveThatFailsHalfwayWritesNothingAndKeepsThePage)
{
    fillAction();
    openAction();
    enterLine("VSFlexGrid2(0)", 1, "1\t1\t1");
    // The project's total is the last that a save writes, after the action's lines and amounts.
    sql("CREATE TRIGGER Guasto BEFORE UPDATE ON Secondario BEGIN SELECT RAISE(ABORT, 'guasto'); END");
    expectMessage("");
    forward();
    EXPECT_TRUE(onPage(1));
    // The trigger strikes at the end, when the new line has already been written, so the count of
    // 1 shows that the lines are rolled back too.
    EXPECT_EQ(stored(), "124.0|1|1");

    sql("DROP TRIGGER Guasto");
    // Nothing is typed again: the page still holds the second line, and 124 + 1·1·1 is saved as
    // 125.
    forward();
    EXPECT_EQ(stored(), "125.0|2|1");
}

TEST_F(Sezione4, ALoadThatFailsIsNeverFollowedByASave)
{
    fillAction();
    // The sheet opened last is now that of key 9, which costs nothing. Were it saved under key 7
    // after the load fails, the 124 would be lost.
    doubleClick("List1(2)", 0);
    back();
    const auto whileBroken = [this](const std::function<void()> &load) {
        sql("ALTER TABLE SpeseStages RENAME TO Guasta");
        expectMessage("");
        load();
        // The table comes back before the window is left, so a save would find everything it needs
        // and a wrong one would show in stored().
        sql("ALTER TABLE Guasta RENAME TO SpeseStages");
        EXPECT_TRUE(onPage(0));
        menu("Sezione1");
        EXPECT_EQ(stored(), "124.0|1|1");
    };
    whileBroken([this] { openAction(); });

    menu("Sezione4");
    openAction();
    menu("Sezione1");
    whileBroken([this] { menu("Sezione4"); });
}

TEST_F(Sezione4, ThePrintPageSavesNothingAndTheNextActivationStartsAfresh)
{
    fillAction();
    menu("Stampa");
    EXPECT_TRUE(onPage(11));
    menu("Sezione1");
    EXPECT_EQ(stored(), "124.0|1|1");

    menu("Sezione4");
    EXPECT_TRUE(onPage(0));
    openAction();
    enter("Text1(0)", "200");
    back();
    EXPECT_EQ(stored(), "224.0|1|1");
}

using Sezione4Esempio = VelmoraTest;

TEST_F(Sezione4Esempio, ARowThatSection3DoesNotNameCountsNowhere)
{
    addSampleProject();
    // Key 4 belongs to the project by its Id, but Azioni does not name it. Window, archive and
    // printout must all leave out its 5000, and the printout must show three actions.
    sql("INSERT INTO SpeseSez3 (IDSEZ3, Id, DescrizioneAzione, vocispesa, INAIL) VALUES (4, 1, 'Scartata', 5000, 5000)");
    openProject(1);
    menu("Sezione4");
    choose("List1(1)", 0);
    click("ButTotaleGenerale");
    EXPECT_EQ(text("Text22"), "124.843,00");
    back();
    EXPECT_EQ(row("SELECT TotaleGenerale FROM Secondario"), "124843.0");

    menu("Stampa");
    const QString printout = richtext::readRtfFile(programFolder() + "/Progetto1.rtf").text();
    EXPECT_EQ(QRegularExpression("TOTALE GENERALE\t€ ([^\r]*)").match(printout).captured(1), "124.843,00");
    EXPECT_EQ(printout.count("TOTALE AZIONE\t"), 3);
}

TEST_F(Sezione4, ABoxAndACellShowOnceLeftTheNumberThatIsStored)
{
    struct Case
    {
        const char *typed, *shown, *stored;
    };
    // A point groups thousands only in threes.
    const std::vector<Case> cases = {
        {"", "0", "0.0"},
        {"124.843", "124843", "124843.0"},
        {"1.234,50", "1234,5", "1234.5"},
        {"-0,25", "-0,25", "-0.25"},
    };
    openAction();
    for (const auto &[typed, shown, stored] : cases) {
        enter("Text1(0)", typed);
        enterCell("VSFlexGrid1", 0, 2, typed);
        // An emptied cell stays empty.
        const QString inCell = QString(typed).isEmpty() ? QString() : QString(shown);
        // Box and cell are compared in one string, such as "1234,5 1234,5". They part only on the
        // empty entry, where the box falls back to 0, yet both columns are stored as 0.0.
        EXPECT_EQ(text("Text1(0)") + ' ' + cells("VSFlexGrid1").first().section('|', 2, 2), shown + (' ' + inCell))
            << typed;
        forward();
        EXPECT_EQ(row("SELECT INAIL, DisoccupatiImporto FROM SpeseSez3 WHERE IDSEZ3 = 7"), QString("%1|%1").arg(stored))
            << typed;
        back();
    }
}

TEST_F(Sezione4, ABoxOrACellThatHoldsNoNumberIsRefusedAtOnceAndMendedInPlace)
{
    openAction();
    enter("Text1(0)", "12.50");
    expectMessage("Assicurazione INAIL\n\"12.50\" non è un importo");
    // The click takes the focus from the box, which then checks its entry: a point followed by two
    // digits neither groups thousands nor marks decimals. The focus must come back to the box for
    // the next typing to replace the entry.
    clickCell("VSFlexGrid1", 0, 2);
    EXPECT_EQ(focusedControl(), "Text1(0)");
    type("12,5\t");

    expectMessage("\"150 ore\" non è un numero");
    enterCell("VSFlexGrid1", 0, 2, "150 ore");
    settle();
    // The refused text lives only in the editor; the grid still holds 0.
    EXPECT_EQ(cells("VSFlexGrid1").first().section('|', 2, 2), "0");
    type("150\n"); // over the entry, which the cell shows again selected
    EXPECT_EQ(cells("VSFlexGrid1").first().section('|', 2, 2), "150");
    forward();
    EXPECT_EQ(row("SELECT INAIL, DisoccupatiImporto FROM SpeseSez3 WHERE IDSEZ3 = 7"), "12.5|150.0");
}

TEST_F(Sezione4, AValueThatNobodyTypedIsShownAndKeptAsStored)
{
    const QString stored = "SELECT quote(INAIL), quote(AssItinere), quote(DisoccupatiImporto), quote(SelezioneImporto),"
                           " (SELECT group_concat(quote(Importo) || quote(NAllievi) || quote(Totale), ' ')"
                           " FROM SpeseRaggiungimento) FROM SpeseSez3 WHERE IDSEZ3 = 7";
    // Values that a save would alter if it simply wrote back the window's numbers: texts in place
    // of numbers, 234.567, which has more decimals than a cent allows, and a line that costs 0, of
    // the kind otherwise left out.
    sql("UPDATE SpeseSez3 SET INAIL = 'xyz', AssItinere = 1, DisoccupatiImporto = 'abc', SelezioneImporto = 234.567,"
        " DiscoccupatiN = 0, DisoccupatiOre = 0 WHERE IDSEZ3 = 7;"
        "INSERT INTO SpeseRaggiungimento VALUES (7, 0, 'xyz', 3, 4, 24), (7, 1, 2, 'tre', 4, 24), (7, 0, 5, 0, 2, 0)");
    const QString before = row(stored);
    openAction();
    EXPECT_EQ(text("Text1(0)"), "xyz");
    EXPECT_EQ(cells("VSFlexGrid1").first(), "Indennità Disoccupati|0|abc|0|0,00");
    // xyz cannot be multiplied, so the 24,00 is the stored Totale and not a fresh count.
    EXPECT_THAT(cells("VSFlexGrid2(0)"), ElementsAre("xyz|3|4|24,00", "5|0|2|0,00", "|||"));
    click("Text1(0)");
    type("\t");
    // A cell opened and closed again, unchanged, is no entry to refuse.
    clickCell("VSFlexGrid1", 0, 2);
    press(Qt::Key_F2);
    press(Qt::Key_Return);
    forward();
    back();
    EXPECT_EQ(row(stored), before);

    // What the user changes is stored, and only that.
    enter("Text1(1)", "5");
    forward();
    // AssItinere is the one column that reads 1.0 between two bars, so the replacement touches
    // nothing else.
    EXPECT_EQ(row(stored), QString(before).replace("|1.0|", "|5.0|"));

    // A line typed beside them leaves the lines that nobody touched as stored, even one that costs nothing.
    const QString line =
        "SELECT quote(IdSez3), quote(Tipo), quote(Importo), quote(NAllievi), quote(NViaggi), quote(Totale)"
        " FROM SpeseRaggiungimento WHERE Tipo = 0";
    const QStringList lines = rows(line);
    back();
    enterLine("VSFlexGrid2(0)", 2, "1\t1\t1");
    forward();
    EXPECT_THAT(rows(line), ElementsAre(lines.at(0), lines.at(1), "7|0|1.0|1.0|1.0|1.0"));

    // Typed, even as the box showed it, it is stored as typed; and a text that no number reads is refused, not
    // stored as 0.
    enter("Text1(6)", "234,57");
    back();
    EXPECT_EQ(row("SELECT quote(SelezioneImporto) FROM SpeseSez3 WHERE IDSEZ3 = 7"), "234.57");
    enter("Text1(0)", "xyz");
    expectMessage("Assicurazione INAIL\n\"xyz\" non è un importo");
    menu("Sezione1");
    EXPECT_EQ(focusedControl(), "Text1(0)");
    EXPECT_EQ(row("SELECT quote(INAIL) FROM SpeseSez3 WHERE IDSEZ3 = 7"), "'xyz'");
    type("12\t");
}

// A figure refused because its line cannot be counted leaves the cell with what it held, and the column as stored.
TEST_F(Sezione4, ACellRefusedForItsLinesTotalKeepsItsColumnAsStored)
{
    const QString stored = "SELECT quote(DisoccupatiOre) FROM SpeseSez3 WHERE IDSEZ3 = 7";
    sql("UPDATE SpeseSez3 SET DisoccupatiOre = 'xyz', DiscoccupatiN = 1000000, DisoccupatiImporto = 1000000"
        " WHERE IDSEZ3 = 7");
    openAction();
    expectMessage("L'importo è troppo grande per essere calcolato.");
    // 1.000.000 · 1.000.000 · 1.000.000 goes far past the bound on a line's total, although each
    // factor is allowed.
    enterCell("VSFlexGrid1", 0, 3, "1000000");
    press(Qt::Key_Escape);
    EXPECT_EQ(cells("VSFlexGrid1").first(), "Indennità Disoccupati|1000000|1000000|xyz|0,00");
    forward();
    EXPECT_EQ(row(stored), "'xyz'");
}

// Figures that another program stored and that no total can count: the sheet opens all the same, without the totals
// that they make uncountable, is left as stored while nobody mends them, and counts again once they are mended, in
// whatever order.
TEST_F(Sezione4, AnActionWhoseStoredFiguresCannotBeCountedOpensToBeMended)
{
    const QString stored = "SELECT quote(SelezioneImporto), quote(DiscoccupatiN), quote(vocispesa) FROM SpeseSez3"
                           " WHERE IDSEZ3 = 7";
    // Three obstacles: the selection cost of 5e12, the line of 1000000 · 1000000 · 1 = 1e12, and
    // the trip of 1e13. The stored total of 7 matches none of them, so any recount that is saved
    // would show.
    sql("UPDATE SpeseSez3 SET SelezioneImporto = 5e12, DiscoccupatiN = 1000000, DisoccupatiImporto = 1000000,"
        " DisoccupatiOre = 1, vocispesa = 7 WHERE IDSEZ3 = 7;"
        "INSERT INTO SpeseRaggiungimento VALUES (7, 0, 1e13, 1, 1, 1e13)");
    const QString before = row(stored);
    const QString told = "Azione: Formazione\nL'importo è troppo grande per essere calcolato.";
    expectMessage(told);
    openAction();
    ASSERT_TRUE(onPage(1));
    EXPECT_EQ(cells("VSFlexGrid1").first(), "Indennità Disoccupati|1000000|1000000|1|");
    EXPECT_EQ(text("Text2"), "");
    EXPECT_EQ(cells("VSFlexGrid2(0)").first(), "10000000000000|1|1|10.000.000.000.000,00");
    forward();
    back();
    menu("Sezione1");
    EXPECT_EQ(row(stored), before);

    // Mended in part, it is held in the window until it adds up, and goes from page to page unstored.
    menu("Sezione4");
    expectMessage(told);
    openAction();
    forward();
    enter("Text1(6)", "5");
    // The selection itself is now in order, but its total stays blank while the line and the trip
    // still cannot be counted.
    EXPECT_EQ(text("Text23"), "");
    // Leaving it, by a menu or by the list of actions, is refused by the action's name.
    expectMessage(told);
    menu("Sezione1");
    EXPECT_EQ(currentWindow(), "Sezione4Form");
    while (!isShown("Command3"))
        forward();
    expectMessage(told);
    click("Command3");
    EXPECT_FALSE(onPage(0));
    while (!onPage(1))
        back();
    EXPECT_EQ(row(stored), before);
    enterCell("VSFlexGrid1", 0, 1, "2");
    EXPECT_EQ(cells("VSFlexGrid1").first(), "Indennità Disoccupati|2|1000000|1|2.000.000,00");
    EXPECT_EQ(text("Text2"), "");
    enterCell("VSFlexGrid2(0)", 0, 0, "5");
    EXPECT_EQ(text("Text2"), "2.000.000,00");
    forward();
    EXPECT_EQ(text("Text23"), "5,00");
    // 2·1000000·1 for the line, 5·1·1 for the trip and 5 for the selection make 2000010.
    EXPECT_EQ(row(stored), "5.0|2.0|2000010.0");
}

TEST_F(Sezione4, ALoadedEntryShowsTheNumberThatItCounts)
{
    // As an archive of an earlier program may hold them: half a recipient, a tenth of a cent.
    sql("UPDATE SpeseSez3 SET DiscoccupatiN = 2.5, DisoccupatiImporto = 100, DisoccupatiOre = 3,"
        " SelezioneImporto = 1234.567 WHERE IDSEZ3 = 7");
    openAction();
    // Either reading of 2.5 recipients is accepted, 2·100·3 = 600 or 2,5·100·3 = 750, as long as
    // the count shown is the one multiplied.
    EXPECT_THAT(cells("VSFlexGrid1").first().toStdString(),
        testing::AnyOf("Indennità Disoccupati|2|100|3|600,00", "Indennità Disoccupati|2,5|100|3|750,00"));
    forward();
    // With no subjects and no hours the selection costs what its box says.
    const auto counted = [this](const char *box) { return regional::plainNumber(Value(text(box)).number()); };
    EXPECT_EQ(counted("Text1(6)"), counted("Text23"));
}

TEST_F(Sezione4, TheLargestAmountsAreShownWhole)
{
    openAction();
    enter("Text1(0)", "999.999.999.999,99");
    EXPECT_TRUE(showsWhole(find<QLineEdit>("Text1(0)")));
    // The leading Tab passes over the label. The amount is negative so that it cancels the
    // insurance: the two largest figures appear in full while the sheet's total stays within the
    // bound.
    enterLine("VSFlexGrid1", 0, "\t1\t-999999999999,99\t1");
    EXPECT_EQ(cells("VSFlexGrid1").first(), "Indennità Disoccupati|1|-999999999999,99|1|-999.999.999.999,99");
    EXPECT_EQ(text("Text3"), "999.999.999.999,99");
    expectTidy("sezione4-1-importi");
    forward(8);
    EXPECT_EQ(text("Text24(0)") + ' ' + text("Text24(1)"), "-999.999.999.999,99 999.999.999.999,99");
    expectTidy("sezione4-9-importi");
}

using Sezione4Pagine = VelmoraTest;

TEST_F(Sezione4Pagine, EveryPageIsTidy)
{
    addSampleProject();
    openProject(1);
    menu("Sezione4");
    expectTidy("sezione4-0");
    doubleClick("List1(2)", 0);
    // Each round ends one page further on, so after page 9 the loop leaves page 10 showing, which
    // is checked last.
    for (int page = 1; page < 10; ++page) {
        expectTidy(QString("sezione4-%1").arg(page));
        forward();
    }
    expectTidy("sezione4-10");
}

} // namespace
} // namespace velmora::test
