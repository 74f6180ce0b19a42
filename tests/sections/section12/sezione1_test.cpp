/*
 * Drives the Sezione1 window by control name and compares what its boxes show, what a screen
 * reader hears and what the archive holds. A typical test types into a box, leaves the window or
 * opens the project again so that the entry is stored, and then reads the columns with SQL. The
 * fields are spread over two tables, Principale and Secondario, hence the joins by Id. Typed
 * numbers follow Italian notation, with dots between thousands and a decimal comma, while the
 * queries give back plain ones such as 1234.5.
 */
#include "support/boxes.h"
#include "support/hearing.h"
#include "support/tidiness.h"
#include "support/velmoratest.h"

#include <QAccessible>
#include <QDialog>
#include <QLineEdit>

namespace velmora::test {
namespace {

class Sezione1 : public VelmoraTest
{
protected:
    Sezione1() { addProject(); }
};

TEST_F(Sezione1, ANewProjectShowsItsDefaults)
{
    openProject(1);
    EXPECT_EQ(currentWindow(), "Sezione1Form");
    EXPECT_EQ(focusedControl(), "Text1(0)");
    EXPECT_EQ(text("Text1(0)"), "Nuovo Progetto");
    for (const char *box : {"Text1(17)", "Text1(2)", "Text1(18)", "Text1(15)"})
        EXPECT_EQ(text(box), "0") << box;
    EXPECT_EQ(text("Text1(8)"), "");
    EXPECT_EQ(text("Combo4"), "");
    EXPECT_TRUE(isChecked("Option1(0)"));
    EXPECT_FALSE(isChecked("Option4(0)") || isChecked("Option4(1)") || isShown("Frame7"));

    click("Option4(1)");
    EXPECT_TRUE(isShown("Frame7"));
    expectTidy("sezione1");
}

// The priority is called so, and so is the box that takes its typing, whatever the number in it.
TEST_F(Sezione1, APriorityTypedOrChosenIsHeardByItsLabel)
{
    openProject(1);
    enter("Combo4", "7");
    QAccessibleInterface *priority = QAccessible::queryAccessibleInterface(find("Combo4"));
    EXPECT_EQ(priority->text(QAccessible::Name), "Priorità");
    EXPECT_EQ(priority->text(QAccessible::Value), "7");
    // This one stops the test on failure, because child(1) is dereferenced next. An editable combo
    // box has its list as child 0 and its typing box as child 1.
    ASSERT_EQ(priority->childCount(), 2);
    EXPECT_EQ(priority->child(1)->text(QAccessible::Name), "Priorità");
    EXPECT_EQ(nameOf(find("List1")) + ", " + nameOf(find("List2")), "Settori Intervento, Destinatari Intervento");
}

TEST_F(Sezione1, EveryFieldReachesItsColumnAndComesBack)
{
    Boxes principale(*this, "Principale",
        "Text1(0)=oggetto Text1(1)=CodiceEnte Text1(3)=RagioneSociale Text1(4)=Natura Text1(5)=PIVA Text1(6)=CF "
        "Text1(7)=Indirizzo Text1(8)=Cap Text1(9)=Comune Text1(10)=Provincia Text1(11)=Telefono Text1(12)=Email "
        "Text1(13)=Asse Text1(14)=Misura Text1(2)=Cofinanziamento€ Text4=SedeSvolgimento Text1(18)=ProgettoMesi#");
    Boxes secondario(*this, "Secondario", "Text1(17)=CostoProgetto€ Text1(15)=CostoOraAllievo€");
    // Both values are set before the window opens: 'mai' has to give way to a time stamp, whereas
    // the -1 must still be there at the end, though no step below touches it.
    sql("UPDATE Principale SET UltimaModifica = 'mai', UsufruitoZAL = -1");
    openProject(1);
    principale.fillShown();
    secondario.fillShown();
    for (const char *option : {"Option1(1)", "Option4(1)", "Option5(1)"})
        click(option);
    choose("Combo4", 7);

    restart();
    principale.expectStored();
    secondario.expectStored();
    // AttivitaFormativa takes the option's index, so Option1(1) gives 1. The pairs after it hold a
    // flag for each option, -1 for the chosen one and 0 for the other: Option4(1) gives 0|-1, and
    // so does Option5(1).
    EXPECT_EQ(row("SELECT Priorita, AttivitaFormativa, OperatoreDP, OperatoreDPrivato, FiniLucro, NofiniLucro, "
                  "UsufruitoZAL FROM Principale"),
        "7.0|1|0|-1|0|-1|-1");
    EXPECT_THAT(row("SELECT UltimaModifica FROM Principale").toStdString(),
        testing::MatchesRegex("([0-9]{2}/){2}[0-9]{2} ([0-9]{2}:){2}[0-9]{2}"));

    openProject(1);
    principale.expectShown();
    secondario.expectShown();
    EXPECT_TRUE(isChecked("Option1(1)") && isChecked("Option4(1)") && isChecked("Option5(1)") && isShown("Frame7"));
    EXPECT_EQ(text("Combo4"), "7");
    type("\t\t\t");
    EXPECT_EQ(focusedControl(), "Option1(1)");
}

TEST_F(Sezione1, APostcodeKeepsItsZerosAndAPriorityOutsideTheListSurvives)
{
    openProject(1);
    enter("Text1(8)", "00184");
    enter("Combo4", "12");
    openProject(1);
    EXPECT_EQ(text("Text1(8)"), "00184");
    EXPECT_EQ(text("Combo4"), "12");
    back();
    EXPECT_EQ(row("SELECT Cap, Priorita FROM Principale"), "00184|12.0");
}

TEST_F(Sezione1, ABoxThatHoldsANumberShowsOnceLeftWhatIsStored)
{
    struct Case
    {
        const char *box, *typed, *shown, *column, *stored;
    };
    // The cases share one project, so the empty entry has to turn the 124843 stored by the case
    // before it into 0. Of these boxes only the cost groups thousands and pads to two decimals:
    // 1.234,5 is shown as 1234,5 in Text1(18).
    const std::vector<Case> cases = {
        {"Text1(17)", "124.843", "124.843,00", "CostoProgetto", "124843.0"},
        {"Text1(17)", "", "0,00", "CostoProgetto", "0.0"},
        {"Text1(18)", "1.234,5", "1234,5", "ProgettoMesi", "1234.5"},
        {"Combo4", "3,0", "3", "Priorita", "3.0"},
    };
    for (const auto &[box, typed, shown, column, stored] : cases) {
        openProject(1);
        enter(box, typed);
        type("\t");
        EXPECT_EQ(text(box), shown) << typed;
        back();
        EXPECT_EQ(row(QString("SELECT %1 FROM Principale JOIN Secondario USING (Id)").arg(column)), stored) << typed;
    }
}

// As another program or an older copy may leave them: no number, one written in other settings, one more precise.
TEST_F(Sezione1, AValueThatNobodyTypedIsShownAndKeptAsStored)
{
    // quote() keeps the type in view, with text in quotation marks and numbers bare, so a save
    // that turned '1,234.50' into 1234.5 would show as a difference.
    const QString stored = "SELECT quote(Cofinanziamento), quote(ProgettoMesi), quote(CostoProgetto),"
                           " quote(CostoOraAllievo), quote(Priorita) FROM Principale JOIN Secondario USING (Id)";
    sql("UPDATE Principale SET Cofinanziamento = 'xyz', ProgettoMesi = '12 mesi', Priorita = 'alta';"
        "UPDATE Secondario SET CostoProgetto = 1234.567, CostoOraAllievo = '1,234.50'");
    const QString before = row(stored);
    openProject(1);
    EXPECT_EQ(text("Text1(2)") + ' ' + text("Text1(18)") + ' ' + text("Text1(17)") + ' ' + text("Text1(15)") + ' '
            + text("Combo4"),
        "xyz 12 mesi 1.234,57 1.234,50 alta");
    // Passing through a box is no entry to refuse.
    click("Text1(2)");
    type("\t");
    back();
    EXPECT_EQ(row(stored), before);

    // Typed, even as the box showed it, it is stored as typed.
    openProject(1);
    enter("Text1(17)", "1.234,57");
    back();
    EXPECT_EQ(row(stored), QString(before).replace("1234.567", "1234.57"));
}

// Where 0 would be stored unseen, the box says which entry it cannot read and takes it back to be mended.
TEST_F(Sezione1, AnEntryThatIsNoNumberIsRefusedAtOnceAndMendedInPlace)
{
    struct Case
    {
        const char *box, *typed, *message, *mended, *column, *stored;
    };
    // In 0125.000 a zero leads a grouped number, and in 12.50 the dot is followed by two digits
    // where a thousands group has three. 1000000000000 is too large, while -999999999999,99 is
    // accepted in its place.
    const std::vector<Case> cases = {
        {"Text1(17)", "0125.000",
            "Costo Complessivo del Progetto\n\"0125.000\" non è un importo: si scrive ad esempio 1.234,50.", "125000",
            "CostoProgetto", "125000.0"},
        {"Text1(18)", "12.50", "\"12.50\" non è un numero", "12,50", "ProgettoMesi", "12.5"},
        {"Combo4", "150 ore", "Priorità\n\"150 ore\" non è un numero", "150", "Priorita", "150.0"},
        {"Text1(2)", "1000000000000", "L'importo è troppo grande", "-999999999999,99", "Cofinanziamento",
            "-999999999999.99"},
    };
    for (const auto &[box, typed, message, mended, column, stored] : cases) {
        openProject(1);
        enter(box, typed);
        // Announced ahead of the click, because the message comes up as soon as the focus leaves
        // the box.
        expectMessage(message);
        click("Text1(0)");
        EXPECT_EQ(focusedControl(), box) << typed;
        EXPECT_EQ(text(box), typed);
        type(QString(mended) + "\t"); // over the selected entry
        back();
        EXPECT_EQ(row(QString("SELECT %1 FROM Principale JOIN Secondario USING (Id)").arg(column)), stored) << typed;
    }
}

TEST_F(Sezione1, AnAmountThatIsTakenIsShownWhole)
{
    // Beyond the largest amount that is counted, an amount is refused or else shown whole.
    onOtherDialogs([](QDialog &refusal) { refusal.reject(); });
    openProject(1);
    for (const char *box : {"Text1(17)", "Text1(2)", "Text1(15)"}) {
        enter(box, "2000000000000000");
        type("\t");
        EXPECT_TRUE(showsWhole(find<QLineEdit>(box))) << box << ' ' << text(box).toStdString();
    }
}

TEST_F(Sezione1, TheFundingSplitFollowsEveryKeystroke)
{
    openProject(1);
    // The cells are the cofinancing in percent, the rest of the cost, and 70, 21 and 9 percent of
    // that rest: 1000 and 200 give 20,00, then 800, 560, 168 and 72. A zero amount prints as the
    // comma alone. The rest may turn negative, but the percentage stops at 0,00 and is also 0,00
    // without a cost. Each share is rounded by itself, so 2.100,105 becomes 2.100,11.
    const std::vector<std::array<const char *, 3>> cases = {
        {"1000", "200", "20,00|800,|560,|168,|72,"},
        {"10.000,5", "0", "0,00|10.000,5|7.000,35|2.100,11|900,05"},
        {"", "100", "0,00|-100,|-70,|-21,|-9,"},
        {"100", "150", "150,00|-50,|-35,|-10,5|-4,5"},
        {"100", "-100", "0,00|200,|140,|42,|18,"},
        {"", "", "0,00|,|,|,|,"},
    };
    for (const auto &[cost, cofinancing, split] : cases) {
        enter("Text1(17)", cost);
        // No tab follows, so the grid is read before this box is left.
        enter("Text1(2)", cofinancing);
        EXPECT_THAT(cells("MSFlexGrid1"), ElementsAre(split));
    }
}

TEST_F(Sezione1, OnlyTheUsersChoiceOfTheKindZeroesTheCofinancing)
{
    openProject(1);
    enter("Text1(2)", "500");
    click("Option1(2)");
    click("Option4(0)");
    EXPECT_FALSE(isShown("Text1(2)") || isShown("Label1(4)"));

    openProject(1);
    EXPECT_FALSE(isShown("Text1(2)"));
    // The 500 has outlived the first choice of Option1(2) and the reopening, and a click on the
    // option already chosen must not clear it either. The trip below to Option1(0) and back does
    // leave 0.
    click("Option1(2)");
    back();
    EXPECT_EQ(row("SELECT Cofinanziamento FROM Principale"), "500.0");

    menu("Sezione1");
    click("Option1(0)");
    EXPECT_TRUE(isShown("Text1(2)") && isShown("Label1(4)"));
    click("Option1(2)");
    back();
    EXPECT_EQ(row("SELECT Cofinanziamento FROM Principale"), "0.0");
}

TEST_F(Sezione1, WhatSection3StoresIsShownAndNeverOverwritten)
{
    sql("UPDATE Secondario SET OrePratica = 1, Allievi = 2, Allieve = 3");
    openProject(1);
    back();
    // Inserted after the window has been open once, so the lists must be read again on return.
    // Settore23 holds 1 instead of -1 and is listed all the same.
    sql("INSERT INTO DestinatariIntervento (Id, Destinatario2, Destinatario15, Settore14, Settore23) "
        "VALUES (1, -1, -1, -1, 1)");
    menu("Sezione1");
    EXPECT_THAT(items("List2"), ElementsAre("Disoccupati/Inoccupati", "Donne"));
    EXPECT_THAT(items("List1"), ElementsAre("Informatica", "Turismo"));

    back();
    sql("UPDATE Secondario SET OrePratica = 10, Allievi = 20, Allieve = 30");
    restart();
    EXPECT_EQ(row("SELECT OrePratica, Allievi, Allieve FROM Secondario"), "10.0|20.0|30.0");
}

TEST_F(Sezione1, WithoutItsSecondRowTheProjectIsNotHalfSaved)
{
    openProject(1);
    enter("Text1(0)", "Titolo");
    // The row goes after the window has loaded, so it is the save that finds it missing.
    // Principale still has its row, yet the title must not reach it: both tables are written or
    // neither.
    sql("DELETE FROM Secondario");
    expectMessage("La tabella Secondaria del Progetto non esiste");
    forward();
    EXPECT_EQ(text("Text1(0)"), "Titolo");
    EXPECT_EQ(row("SELECT oggetto FROM Principale"), "Nuovo Progetto");
}

} // namespace
} // namespace velmora::test
