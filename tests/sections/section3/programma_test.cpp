/*
 * Tests the two list editors of section 3, the modules on page 8 and the actions on page 11, and
 * the equipment grid that belongs to a module. Programma runs each test once per editor, with an
 * Editor record supplying the control names, table and messages that differ. Moduli works on the
 * sample's module B1 and covers totals, grid entry, failed saves and deletion. In both, an edit
 * stays in the window until it is saved or the user answers Ok to the question, so the tests
 * compare what is on show with what the tables hold. Messages are announced before the step that
 * raises them.
 */
#include "sezione3test.h"

#include "support/boxes.h"

#include <QApplication>
#include <QLineEdit>

namespace velmora::test {
namespace {

constexpr auto question = "Il modulo è stato modificato. Vuoi registrare le modifiche?";

// One editor's page, table, controls and wording. `hours` is a number box whose column,
// `hoursColumn`, serves as the sample value in most tests, and `boxes` is the map that Boxes
// reads.
struct Editor
{
    int page;
    QString table, list, title, add, remove, save, label, tabs, firstFrame, hours, hoursColumn, boxes;
    int tabCount;
    QString question, questionTitle;
};

// googletest finds this by its name and argument types. PrintToStringParamName turns its output
// into the test name, so it may hold only letters, digits and underscores, which a table name
// does.
void PrintTo(const Editor &editor, std::ostream *out)
{
    *out << editor.table.toStdString();
}

/// What the modules and the non-training actions have in common.
class Programma : public Sezione3Test, public testing::WithParamInterface<Editor>
{
protected:
    void add(const QString &title)
    {
        enter(editor.title, title);
        click(editor.add);
    }
    // Gives "Uno|NULL" for an entry that was added but never saved and "Uno|7.0" once 7 hours are
    // stored, so a test can tell an unsaved entry from one saved with 0.
    QStringList stored() const { return rows("SELECT Titolo, " + editor.hoursColumn + " FROM " + editor.table); }

    const Editor &editor = GetParam();
};

INSTANTIATE_TEST_SUITE_P(Sezione3, Programma,
    testing::Values(
        Editor{8, "ProgrammaDidattico", "List1", "Text5", "Command6", "Command5", "Command7", "Label12", "TabStrip1",
            "Frame31(1)", "Text1(50)", "Teoria",
            "Text5=Titolo Text1(50)=Teoria# Text1(22)=FAD# Text1(51)=Stage# Text1(52)=Visite# Text1(53)=Esercitazioni# "
            "Text1(54)=Project# Text1(55)=Obiettivi¶ Text1(56)=Docenti¶ Text1(57)=Locali¶ Text1(58)=Materiali¶",
            6, question, "Controllo modulo"},
        Editor{11, "ProgrammaAzione", "List2", "Text9", "Command9", "Command10", "Command8", "Label13", "TabStrip3",
            "Frame46(1)", "Text1(6)", "DurataOre",
            "Text9=Titolo Text1(6)=DurataOre# Text1(5)=DurataGG# Text1(4)=DurataMesi# Text1(1)=Obiettivi¶ "
            "Text1(3)=Risorse¶ Text1(31)=Localita¶ Text1(2)=Attrezzature¶",
            5, "L'azione è stata modificata. Vuoi registrare le modifiche?", "Controllo azione"}),
    testing::PrintToStringParamName());

TEST_P(Programma, EveryBoxReachesItsOwnColumnAndComesBack)
{
    openNewAt(editor.page);
    add("Nuovo");
    Boxes boxes(*this, editor.table, editor.boxes);
    for (int tab = 0; tab < editor.tabCount; ++tab) {
        showTab(editor.tabs, tab);
        boxes.fillShown();
    }
    click(editor.save);
    boxes.expectStored("ID = 1");
    restart();
    openAt(editor.page);
    choose(editor.list, 0);
    boxes.expectShown();
}

TEST_P(Programma, TheSavedEntryStaysSelectedByItsKey)
{
    openNewAt(editor.page);
    add("Uno");
    add("Due");
    // Saving under a title already in use is accepted, though adding one is refused. From here two
    // entries are called "Uno", and only the key can lead the next save to the second: a search by
    // title would put the 7 hours in the first.
    enter(editor.title, "Uno");
    click(editor.save);
    enter(editor.hours, "7");
    click(editor.save);
    EXPECT_THAT(stored(), ElementsAre("Uno|NULL", "Uno|7.0"));

    // The renamed entry is still the selected one after a trip to the page before, so the save
    // changes that row and adds none.
    back();
    forward();
    enter(editor.title, "Tre");
    click(editor.save);
    EXPECT_THAT(stored(), ElementsAre("Uno|NULL", "Tre|7.0"));
    EXPECT_EQ(text(editor.list) + text(editor.label), "TreTre");
}

TEST_P(Programma, AddingChoosingAndLeavingSaveNothing)
{
    openNewAt(editor.page);
    add("Uno");
    enter(editor.hours, "7");
    expectMessage(editor.question, QMessageBox::Cancel);
    // The blanks around the title are dropped. The new entry is stored and shown at once, with its
    // hours as 0 although the column is still NULL.
    add(" Due ");
    EXPECT_THAT(items(editor.list), ElementsAre("Uno", "Due"));
    EXPECT_EQ(text(editor.title) + text(editor.label) + text(editor.hours), "DueDue0");
    enter(editor.hours, "8");
    expectMessage(editor.question, QMessageBox::Cancel);
    choose(editor.list, 0);
    enter(editor.hours, "9");
    expectMessage(editor.question, QMessageBox::Cancel);
    // The restart closes the window with 9 still unsaved, which brings the last of the announced
    // questions. Each was answered with Cancel, so none of 7, 8 and 9 reaches the table.
    restart();
    EXPECT_THAT(stored(), ElementsAre("Uno|NULL", "Due|NULL"));
}

TEST_P(Programma, AChangeIsStoredOrDroppedAsTheUserSaysBeforeAnotherEntryOrPage)
{
    openNewAt(editor.page);
    add("Uno");
    add("Due");
    enter(editor.hours, "5");
    expectMessage(editor.question, QMessageBox::Ok, editor.questionTitle);
    // Ok stores the 5 under "Due", the entry being left, and not under "Uno", the one being
    // chosen.
    choose(editor.list, 0);
    EXPECT_EQ(text(editor.title), "Uno");
    enter(editor.hours, "6");
    expectMessage(editor.question, QMessageBox::Cancel, editor.questionTitle);
    choose(editor.list, 1);
    EXPECT_EQ(text(editor.title) + text(editor.hours), "Due5");
    EXPECT_THAT(stored(), ElementsAre("Uno|NULL", "Due|5.0"));

    enter(editor.hours, "7");
    expectMessage(editor.question, QMessageBox::Ok, editor.questionTitle);
    forward();
    EXPECT_THAT(stored(), ElementsAre("Uno|NULL", "Due|7.0"));
    back();
    enter(editor.hours, "8");
    expectMessage(editor.question, QMessageBox::Cancel, editor.questionTitle);
    forward();
    // Cancel drops the change but does not hold the user back: the page still turns.
    EXPECT_TRUE(isOnPage(editor.page + 1));
    back();
    EXPECT_EQ(text(editor.hours), "7") << "the dropped change must not stay on show";
    EXPECT_THAT(stored(), ElementsAre("Uno|NULL", "Due|7.0"));
}

TEST_P(Programma, ClosingTheWindowAsksAboutAChangeAndGoesOn)
{
    // Three ways to close the section, each tried with both answers. The first also brings up a
    // dialog, which has to be announced along with the question.
    const std::pair<const char *, std::function<void()>> closings[] = {
        {"Seleziona Progetto",
            [this] {
                expectDialog("ArchiviazioneForm", [](QDialog &) {});
                menu("Archiviazione");
            }},
        {"Uscita", [this] { menu("Uscita"); }},
        {"the main window", [this] { mainWindow().close(); }},
    };
    openNewAt(editor.page);
    add("Uno");
    int typed = 0;
    QString kept = "NULL";
    for (const auto &[closing, close] : closings) {
        for (const auto answer : {QMessageBox::Ok, QMessageBox::Cancel}) {
            SCOPED_TRACE(closing);
            // The number grows on every pass, so it always differs from the stored one and counts
            // as a change. Ok stores 1, 3 and 5, while after Cancel `kept` still holds the number
            // before.
            enter(editor.hours, QString::number(++typed));
            expectMessage(editor.question, answer, editor.questionTitle);
            close();
            EXPECT_EQ(currentWindow(), "");
            if (answer == QMessageBox::Ok)
                kept = QString("%1.0").arg(typed);
            EXPECT_THAT(stored(), ElementsAre("Uno|" + kept));

            // The window is gone after either answer, so the program is started again and the
            // entry chosen anew for the next pass.
            restart();
            openAt(editor.page);
            choose(editor.list, 0);
        }
    }
}

// The title box holds the new entry's title, so the entry on show keeps its own.
TEST_P(Programma, AddingAsksAboutTheChangesOfTheEntryOnShow)
{
    openNewAt(editor.page);
    add("Uno");
    add("Due");
    enter(editor.hours, "7");
    expectMessage(editor.question, QMessageBox::Ok, editor.questionTitle);
    add("Tre");
    // "Tre" is on show since it was added, so the dropped 8 was its own and its hours stay NULL.
    enter(editor.hours, "8");
    expectMessage(editor.question, QMessageBox::Cancel, editor.questionTitle);
    add("Quattro");
    EXPECT_THAT(stored(), ElementsAre("Uno|NULL", "Due|7.0", "Tre|NULL", "Quattro|NULL"));
}

TEST_P(Programma, AnEmptyOrRepeatedTitleIsRefused)
{
    openNewAt(editor.page);
    add("Qualità");
    expectMessage("Inserire il titolo", QMessageBox::Ok, "Aiuto.");
    add("");
    // After an empty title no entry is open for editing: the tabs are disabled, the first frame is
    // hidden and the keys go to the title box.
    EXPECT_FALSE(isEnabled(editor.tabs) || isShown(editor.firstFrame));
    EXPECT_EQ(focusedControl(), editor.title);

    choose(editor.list, 0);
    EXPECT_TRUE(isEnabled(editor.tabs) && isShown(editor.firstFrame));
    expectMessage("già presente...");
    // Titles are compared without regard to case, accented letters included, so "QUALITÀ" counts
    // as "Qualità".
    add("QUALITÀ");
    EXPECT_EQ(text(editor.title), "");
    // The two editors differ here: after a repeated title the modules keep their tabs enabled and
    // the actions do not.
    EXPECT_EQ(isEnabled(editor.tabs), editor.table == "ProgrammaDidattico");
    EXPECT_THAT(stored(), ElementsAre("Qualità|NULL"));

    // The refusal left the title box empty, yet the entry can still be saved. The hours turn from
    // NULL into 0.0, which shows that the save did take place.
    click(editor.save);
    EXPECT_THAT(stored(), ElementsAre("Qualità|0.0")) << "the emptied box must not erase the title";
}

TEST_P(Programma, DeletingAsksFirstAndLeavesNothingSelected)
{
    openNewAt(editor.page);
    EXPECT_FALSE(isEnabled(editor.remove) || isEnabled(editor.tabs));
    add("Uno");
    add("Due");
    // No comes first, and the entry must survive it for the second question to name "Due" again.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        expectMessage(" Due?", answer, "Cancellazione!");
        click(editor.remove);
    }
    EXPECT_FALSE(isEnabled(editor.tabs));
    // With nothing selected, neither deleting nor saving may touch "Uno", and no question is
    // announced for them.
    click(editor.remove);
    click(editor.save);
    EXPECT_THAT(items(editor.list), ElementsAre("Uno"));
    EXPECT_THAT(stored(), ElementsAre("Uno|NULL"));
}

TEST_P(Programma, AVanishedEntryIsReported)
{
    openNewAt(editor.page);
    add("Uno");
    add("Due");
    // The rows are removed behind the open editor, so its list names entries that no longer exist.
    sql("DELETE FROM " + editor.table);
    expectMessage("Archivio incongruente");
    choose(editor.list, 0);
    expectMessage("Archivio incongruente");
    click(editor.save);
    // The question names "Due" because choosing the vanished "Uno" failed and left "Due" in the
    // editor. Deleting reports the fault only after the Yes.
    expectMessage("Due?", QMessageBox::Yes);
    expectMessage("Archivio incongruente");
    click(editor.remove);
    EXPECT_THAT(items(editor.list), ElementsAre("Uno", "Due"));
    // The failed save must not bring a row back as a new one.
    EXPECT_THAT(stored(), IsEmpty());
}

/// The sample's module "B1" is in the editor: the second by title, the first by key, with two lines of equipment.
class Moduli : public Sezione3Test
{
protected:
    Moduli()
    {
        openSampleAt(8);
        choose("List1", 1);
    }
    void showEquipment() { showTab("TabStrip1", 4); }
    /// Loads "B1" again from the archive, by way of another module.
    void reload()
    {
        // Choosing another module first makes the editor read B1 again, so changes made by SQL
        // come into view.
        choose("List1", 0);
        choose("List1", 1);
    }
    QString stored(const QString &columns) const
    {
        return row("SELECT " + columns + " FROM ProgrammaDidattico WHERE IDModulo = 1");
    }
    QStringList equipment(const QString &columns) const
    {
        return rows("SELECT " + columns + " FROM AttrezzatureModuli WHERE IDModulo = 1");
    }

    const QString grid = "VSFlexGrid1";
};

TEST_F(Moduli, TheTotalsFollowTheHoursAndTheOverallOneIsStored)
{
    const auto totals = [&] { return QStringList{text("Text12"), text("Text10"), text("Text6")}; };
    EXPECT_THAT(totals(), ElementsAre("38", "62", "100"));
    // The tabs carry the typing from box to box. Text12 shows 10 + 2,5 = 12,5, Text10 shows 4 and
    // Text6 their sum, 16,5. Halves are kept here, unlike in the totals of page 7.
    enter("Text1(50)", "10\t2,5\t0\t4\t0\t0");
    EXPECT_THAT(totals(), ElementsAre("12,5", "4", "16,5"));
    click("Command7");
    EXPECT_EQ(stored("FAD, Stage, DurataComplessiva"), "2.5|0.0|16.5");
}

TEST_F(Moduli, EquipmentThatNobodyTouchedIsShownAndKeptAsStored)
{
    // A text in a number column stands for data that this program did not write. The grid has to
    // show it, and a save must not turn it into 0.
    sql("UPDATE AttrezzatureModuli SET Quantita = 'molti' WHERE IDModulo = 1 AND Quantita = 8");
    const QStringList before = equipment("quote(Quantita), quote(Tempo)");
    reload();
    showEquipment();
    EXPECT_EQ(cells(grid).value(1).section('|', 1, 1), "molti");
    click("Command7");
    EXPECT_EQ(equipment("quote(Quantita), quote(Tempo)"), before);

    // Another line changed, the untouched one still stays as stored.
    enterCell(grid, 0, 2, "7");
    click("Command7");
    EXPECT_EQ(equipment("quote(Quantita), quote(Tempo)").value(1), before.value(1));
}

TEST_F(Moduli, TheArrowsAskOnceAboutAChangeAndNeverWithoutOne)
{
    // Passing through boxes without typing is no change, so no question is announced for these two
    // page turns.
    click("Text1(50)");
    click("Text5");
    forward();
    back();

    enter("Text1(22)", "5");
    expectMessage(question, QMessageBox::Cancel, "Controllo modulo");
    forward();
    EXPECT_TRUE(isOnPage(9));
    EXPECT_EQ(stored("FAD"), "8.0");
    // Going on to page 7 and returning shows the stored 8 again and not the dropped 5.
    back(2);
    forward();
    EXPECT_EQ(text("Text1(22)"), "8") << "the refused change must not pass for stored";

    showEquipment();
    clickCell(grid, 0, 1);
    // The cell is still being edited when the page turns, so its 77 has to be taken into the grid
    // before the question is asked and the module stored.
    type("77");
    expectMessage(question);
    back();
    EXPECT_TRUE(isOnPage(7));
    EXPECT_THAT(equipment("Quantita"), ElementsAre("77.0", "8.0"));
}

TEST_F(Moduli, AFailedSaveKeepsTheEquipmentThePageAndTheQuestion)
{
    showEquipment();
    enterCell(grid, 0, 1, "77");
    // The module's own row is refused while the grid holds a change: the equipment must not be
    // stored without its module, so the table still has 6 and 8.
    refuse("UPDATE ON ProgrammaDidattico");
    expectMessage("rifiutato");
    click("Command7");
    expectMessage(question);
    expectMessage("rifiutato");
    // The question is answered, the save fails and the page stays. The change still counts as
    // unsaved, so once the archive accepts again the same arrow asks again and stores 77.
    forward();
    EXPECT_TRUE(isOnPage(8));
    EXPECT_THAT(equipment("Quantita"), ElementsAre("6.0", "8.0"));

    acceptAgain();
    expectMessage(question);
    forward();
    EXPECT_THAT(equipment("Quantita"), ElementsAre("77.0", "8.0"));
}

TEST_F(Moduli, OnlyTheEquipmentLineWithoutANameIsLeftOut)
{
    showEquipment();
    // Without its name the first line is dropped at the save, although its other cells are filled.
    enterCell(grid, 0, 0, "");
    clickCell(grid, 2, 0);
    // Typed into the blank line at the end: the name is cut from 60 to 50 characters, the time is
    // skipped and becomes 0, and the last tab moves on to a new line. "Lavagna" has nothing but a
    // name and is still kept.
    type(QString(60, 'x') + "\t1,5\t\tAffitto\tLavagna");
    click("Command7");
    reload();
    EXPECT_THAT(cells(grid),
        ElementsAre("Multimetro digitale|8|26|Proprietà", QString(50, 'x') + "|1,5|0|Affitto", "Lavagna|0|0|", "|||"));
    // Saving rewrites only the lines of module 1, and the three of the other modules stay.
    EXPECT_EQ(row("SELECT count(*) FROM AttrezzatureModuli WHERE IDModulo <> 1"), "3");
}

TEST_F(Moduli, AnEquipmentCellShowsOnceLeftTheNumberThatIsStored)
{
    showEquipment();
    // Once left, the cells read "0,0" and "-0" as 0, and "1.000" as one thousand, the point being
    // a thousands separator.
    enterCell(grid, 0, 1, "0,0");
    enterCell(grid, 0, 2, "-0");
    enterCell(grid, 1, 1, "2,5");
    enterCell(grid, 1, 2, "1.000");
    EXPECT_THAT(cells(grid),
        ElementsAre("Banco di prova con controllore programmabile|0|0|Affitto",
            "Multimetro digitale|2,5|1000|Proprietà", "|||"));
    click("Command7");
    EXPECT_THAT(equipment("Quantita, Tempo"), ElementsAre("0.0|0.0", "2.5|1000.0"));
}

TEST_F(Moduli, AnEquipmentCellThatRefusesItsEntryKeepsTheModuleInTheEditor)
{
    showEquipment();
    clickCell(grid, 0, 1);
    type("12 pezzi");
    expectMessage("Quantità\n\"12 pezzi\" non è un numero");
    // The refused cell stops the change of module, so B1 stays selected in the list.
    choose("List1", 0);
    EXPECT_EQ(text("List1"), "B1 - Automazione delle linee di confezionamento");
    const auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // The cell is open again with its whole text selected, so the "12" typed next replaces it
    // instead of being added to it.
    EXPECT_EQ(editor ? editor->selectedText() : QString(), "12 pezzi");
    type("12\n");
    click("Command7");
    EXPECT_THAT(equipment("Quantita"), ElementsAre("12.0", "8.0"));
}

// Sections 1 to 3 open: the keys come back to the grid that was being edited, and not to a box of a hidden page, where
// a space would choose an action that nobody saw.
TEST_F(Moduli, CtrlTabAwayAndBackLeavesTheKeysInTheEquipment)
{
    menu("Sezione2");
    menu("Sezione3");
    showEquipment();
    clickCell(grid, 0, 1);
    type("77");
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(currentWindow(), "Sezione2Form");
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(currentWindow(), "Sezione3Form");
    EXPECT_EQ(focusedControl(), grid);
    // The space must not reach a check of another page. Escape then ends whatever editing it began
    // in the cell, so the 77 entered before stays on show.
    press(Qt::Key_Space);
    press(Qt::Key_Escape);
    EXPECT_FALSE(isChecked("Check3(0)"));
    EXPECT_EQ(cells(grid).first(), "Banco di prova con controllore programmabile|77|34|Affitto");
}

// As in the cost grids: back to the last line entered, and no new line is offered for it.
TEST_F(Moduli, ShiftTabComesBackToTheLastCellOfTheEquipment)
{
    showEquipment();
    // The save button has the focus after this click, and Shift+Tab goes back from it into the
    // grid.
    click("Command7");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedControl(), grid);
    // Three lines are the two stored ones and the blank one that was there already.
    EXPECT_EQ(cells(grid).size(), 3);
    type("Noleggio\n");
    EXPECT_EQ(cells(grid)[1], "Multimetro digitale|8|26|Noleggio");
}

TEST_F(Moduli, TheGridGrowsToAThousandLines)
{
    // The 996 added lines and the two of the sample make 998, so index 998 is the blank line at
    // the end.
    sql("WITH n(i) AS (SELECT 1 UNION SELECT i + 1 FROM n WHERE i < 996) "
        "INSERT INTO AttrezzatureModuli SELECT 1, i, 1, 1, '' FROM n");
    reload();
    showEquipment();
    enterCell(grid, 998, 0, "penultima");
    // Filling index 998 still leaves room for one more line. The message belongs to the
    // thousandth, after which no blank line can be offered, so the reloaded grid ends with
    // "ultima" itself.
    expectMessage("Troppe Righe");
    enterCell(grid, 999, 0, "ultima");
    click("Command7");
    reload();
    EXPECT_EQ(cells(grid).size(), 1000);
    EXPECT_EQ(cells(grid).last(), "ultima|0|0|");
}

TEST_F(Moduli, DeletingTakesItsEquipmentAlong)
{
    refuse("DELETE ON ProgrammaDidattico");
    expectMessage("Sei sicuro di voler eliminare il modulo B1", QMessageBox::Yes);
    expectMessage("rifiutato");
    click("Command5");
    // The archive refused to delete the module, so its two equipment lines must still be there:
    // the two deletions succeed or fail together.
    EXPECT_EQ(equipment("Tempo").size(), 2);

    acceptAgain();
    expectMessage("B1", QMessageBox::Yes);
    click("Command5");
    // Only the lines of module 1 go, and those of modules 2 and 3 remain.
    EXPECT_THAT(rows("SELECT IDModulo FROM AttrezzatureModuli"), ElementsAre("2", "3", "3"));
}

TEST_F(Moduli, AddingAnActionLeavesTheModuleAlone)
{
    const QStringList before = equipment("*") << stored("*");
    // Three pages on from the modules lies the editor of the actions. An entry added there must
    // not disturb the module still loaded on page 8, and saving that module without a change has
    // to leave every column as it was.
    forward(3);
    enter("Text9", "Sportello");
    click("Command9");
    back(3);
    click("Command7");
    EXPECT_EQ(equipment("*") << stored("*"), before);
}

} // namespace
} // namespace velmora::test
