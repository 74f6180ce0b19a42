// Section 2's three lists: the members of an association, the client companies and the companies of section 2/B.

#include "support/boxes.h"
#include "support/hearing.h"
#include "support/tidiness.h"
#include "support/velmoratest.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

namespace velmora::test {
namespace {

// Opens a one-project archive at a page of section 2. The fixtures derived from it add what their
// list needs.
class Elenco : public VelmoraTest
{
protected:
    Elenco() { addProject(); }

    // Sets the kind of intervention before the project is opened, since the pages to go through
    // depend on it. The first step forward leads into section 2, and turns counts on from its
    // first page.
    void open(int kind, int turns)
    {
        sql(QString("UPDATE Principale SET AttivitaFormativa = %1, ComboAnno = '2001'").arg(kind));
        openProject(1);
        forward(1 + turns);
    }

    // Fills only what is on show, so each tab has to be brought to the front first. The layout is
    // checked with the boxes full.
    void fillTabs(Boxes &boxes, const QString &tabs, int count)
    {
        for (int tab = 0; tab < count; ++tab) {
            showTab(tabs, tab);
            boxes.fillShown();
            expectTidy(QString("sezione2-%1-%2").arg(tabs).arg(tab));
        }
    }

    // Goes by the menu instead of the arrows, which is another way of leaving the page.
    void leaveAndReturn()
    {
        menu("Sezione1");
        menu("Sezione2");
    }
};

class Organismi : public Elenco
{
protected:
    // Ticking Check4 brings up the list of members.
    Organismi()
    {
        open(0, 0);
        click("Check4");
    }

    // The line break commits the name and moves the focus to the new member's first box,
    // Text1(135). The tests go on typing there without a click.
    void add(const QString &name)
    {
        click("Command4");
        type(name + '\n');
    }
};

TEST_F(Organismi, EveryFieldReachesItsColumnAndComesBack)
{
    Boxes boxes(*this, "ATS", R"(
        Text1(135)=SedeLegale Text1(122)=Cap1 Text1(121)=Citta1 Text1(120)=Prov1 Text1(119)=Telefono1 Text1(118)=Fax1
        Text1(134)=SedeRegione Text1(133)=Cap2 Text1(132)=Citta2 Text1(131)=Prov2 Text1(130)=Telefono2 Text1(129)=Fax2
        Text1(128)=LegaleRappresentante Text1(127)=natoa Text1(126)=DNascitaLR@ Text1(125)=Residente Text1(124)=CF1
        Text1(123)=Estremi)");
    // While a name is being typed, its box takes the place of the list and the label changes with
    // it.
    click("Command4");
    EXPECT_EQ(text("Label1(211)"), "Denominazione nuova Azienda ATS");
    EXPECT_FALSE(isShown("List1"));
    // The leading space is kept, as the query after the restart shows. No line break is typed:
    // going on to the other boxes commits the name.
    type(" Alfa");
    expectTidy("sezione2-ats-nome");
    boxes.fillShown();
    EXPECT_EQ(text("Label1(211)"), "Denominazioni");
    expectTidy("sezione2-ats");

    // After a restart the values can only come from the archive.
    restart();
    boxes.expectStored("Id = 1 AND Denominazione = ' Alfa'");
    open(0, 0);
    choose("List1", 0);
    boxes.expectShown();
}

TEST_F(Organismi, TypingGoesToTheSelectedMemberAlsoAmongNamesakes)
{
    // With no member selected, typed text has nowhere to go and must not stay in the box.
    enter("Text1(135)", "nel vuoto");
    EXPECT_EQ(text("Text1(135)"), "");
    // An empty name adds nobody and brings the list back.
    add("");
    EXPECT_TRUE(isShown("List1"));

    add("Alfa");
    type("prima\t");
    EXPECT_EQ(row("SELECT SedeLegale FROM ATS"), "prima");
    // Names that differ only in case are allowed here, so the two members can be told apart only
    // by their keys.
    add("ALFA");
    EXPECT_EQ(text("Text1(126)"), "01/01/1900");
    leaveAndReturn();
    // No member is chosen after the return: the text must reach ALFA, which was selected before
    // the leave.
    enter("Text1(135)", "seconda");
    choose("List1", 0);
    EXPECT_EQ(text("Text1(135)"), "prima");
    EXPECT_THAT(rows("SELECT Denominazione, SedeLegale FROM ATS"), ElementsAre("Alfa|prima", "ALFA|seconda"));

    click("Command5");
    // The first press deletes Alfa and leaves nothing selected. The second must not go on to ALFA.
    click("Command5");
    EXPECT_THAT(items("List1"), ElementsAre("ALFA"));
    EXPECT_EQ(text("Text1(135)"), "");
    // Turning the page with emptied boxes must not write them over the remaining member.
    forward();
    EXPECT_THAT(rows("SELECT Denominazione, SedeLegale FROM ATS"), ElementsAre("ALFA|seconda"));
}

TEST_F(Organismi, ANameBeingTypedOutlivesALeave)
{
    click("Command4");
    type("Gamma");
    // The name has not been committed yet, so it exists only in the box.
    leaveAndReturn();
    EXPECT_TRUE(isShown("Text1(136)"));
    EXPECT_EQ(text("Text1(136)"), "Gamma");
    click("Text1(136)");
    type("\n");
    EXPECT_THAT(items("List1"), ElementsAre("Gamma"));
}

// The list and the box for a new name stand under one label, whose text they are called by.
TEST_F(Organismi, TheListAndTheNewNameAreCalledByTheLabelAboveThem)
{
    EXPECT_EQ(nameOf(find("List1")), "Denominazioni");
    click("Command4");
    EXPECT_EQ(nameOf(find("Text1(136)")), "Denominazione nuova Azienda ATS");
}

TEST_F(Organismi, GivingUpAnAdditionDeletesNobody)
{
    add("Alfa");
    click("Command4");
    // During an addition the button cancels it, and must not delete Alfa, who was selected before.
    click("Command5");
    EXPECT_THAT(items("List1"), ElementsAre("Alfa"));
}

TEST_F(Organismi, UndoNeverBringsBackAnotherMembersText)
{
    add("Alfa");
    add("Beta");
    type("x");
    // Leaves the box empty, but with an undo history that still holds Beta's "x". Choosing Alfa
    // has to discard it, or the undo below would put that text into Alfa's box.
    press(Qt::Key_Backspace);
    choose("List1", 0);
    click("Text1(135)");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text("Text1(135)"), "");
}

TEST_F(Organismi, AFailedSaveKeepsTheMemberOnShow)
{
    add("Alfa");
    add("Beta");
    type("via Roma");
    // Held to the end of the test, so the save that comes with a change of row cannot succeed.
    const Lock lock = lockArchive();
    expectMessage("database is locked");
    choose("List1", 0);
    // The selection returns to Beta together with the focus and the text. Otherwise the unsaved
    // address would appear under Alfa.
    EXPECT_EQ(text("List1"), "Beta");
    EXPECT_EQ(focusedControl(), "Text1(135)");
    EXPECT_EQ(text("Text1(135)"), "via Roma");
}

class Committenti : public Elenco
{
protected:
    Committenti() { open(1, 4); }

    // In this list the name comes first and the button then creates the company.
    void add(const QString &name)
    {
        enter("Text4(0)", name);
        click("Command8");
    }
};

TEST_F(Committenti, EveryFieldReachesItsColumnAndComesBack)
{
    Boxes boxes(*this, "Committenti", R"(
        Text4(1)=SettoreAp Text4(2)=AnnoCostituzione# Text4(3)=IscCCIAA Text4(4)=DescrizioneAttivitasvolte¶
        Text4(5)=VFA1¤ Text4(6)=VFA2¤ Text4(7)=VFA3¤ Text4(8)=FPA1¤ Text4(9)=FPA2¤ Text4(10)=FPA3¤
        Text4(11)=DirA1# Text4(12)=DirA2# Text4(13)=DirA3# Text4(14)=QuaA1# Text4(15)=QuaA2# Text4(16)=QuaA3#
        Text4(17)=ImpA1# Text4(18)=ImpA2# Text4(19)=ImpA3# Text4(20)=TecA1# Text4(21)=TecA2# Text4(22)=TecA3#
        Text4(23)=OpeA1# Text4(24)=OpeA2# Text4(25)=OpeA3#
        Text4(43)=LavMobilitaNum# Text4(41)=LavContrattoNum# Text4(39)=LavCIGNum#
        Text4(32)=FLScadNum# Text4(33)=FLScadQual Text4(34)=FLTrasNum# Text4(35)=FLTrasQual Text4(36)=FLAutoNum#
        Text4(37)=FLAutoQual Text4(26)=IscrittiInizioA1# Text4(27)=IscrittiInizioA2# Text4(28)=IscrittiInizioA3#
        Text4(29)=IscrittiFineA1# Text4(30)=IscrittiFineA2# Text4(31)=IscrittiFineA3#
        Text4(38)=OccRealFormazione# Text4(40)=OccMantenuta# Text4(42)=RelazioneSintetica¶)");
    // The spaces around the name are removed: the query below finds plain 'Alfa'.
    add(" Alfa ");
    EXPECT_EQ(focusedControl(), "Text4(1)");
    // The box is emptied, ready for another new name.
    EXPECT_EQ(text("Text4(0)"), "");
    fillTabs(boxes, "SSTab1", 5);

    restart();
    boxes.expectStored("Id = 1 AND Denominazione = 'Alfa'");
    open(1, 4);
    EXPECT_EQ(text("Text4(0)"), "Alfa");
    boxes.expectShown();
}

TEST_F(Committenti, AnAmountOverTheLargestIsNeverStoredWhicheverBoxTakesIt)
{
    add("Alfa");
    const QString tooLarge = "L'importo è troppo grande: al massimo 999.999.999.999,99.";
    // One cent above the largest amount the message allows.
    enter("Text4(5)", "1000000000000");
    expectMessage(tooLarge);
    type("\t");
    // The refused entry stays as typed, with the focus on it, so that it can be corrected in
    // place.
    EXPECT_EQ(focusedControl(), "Text4(5)");
    EXPECT_EQ(text("Text4(5)"), "1000000000000");
    // Typing replaces the refused amount, and 7 is what the archive holds at the end.
    type("7\t");
    add("Beta"); // which saves the company on show
    choose("List3", 0);

    // Left for another window, the box lets go, and the save refuses it: the window stays, and so does the entry.
    enter("Text4(8)", "1000000000000");
    expectMessage(tooLarge);
    menu("Sezione1");
    EXPECT_EQ(currentWindow(), "Sezione2Form");
    EXPECT_EQ(text("Text4(8)"), "1000000000000");
    // Closing tries to save once more. Answering Yes gives up the entry, which is why FPA1 still
    // reads 0,00 while the earlier 7,00 is kept.
    expectMessage(
        tooLarge + "\n\nLe ultime modifiche non sono state registrate. Chiudere ugualmente?", QMessageBox::Yes);
    restart();
    EXPECT_EQ(row("SELECT VFA1, FPA1 FROM Committenti WHERE Denominazione = 'Alfa'"), "7,00|0,00");
}

TEST_F(Committenti, ANameMustBeNewAndEachCompanyKeepsItsOwnData)
{
    // With no company, the whole editor is disabled.
    EXPECT_FALSE(isEnabled("SSTab1"));
    add("Alfa");
    type("legno");
    // An empty name is refused, and so is one that differs from an existing name only in case.
    for (const char *name : {"", "aLFA"}) {
        expectMessage("Inserisci una nuova denominazione azienda");
        add(name);
        EXPECT_EQ(focusedControl(), "Text4(0)");
    }
    add("Beta");
    // The two texts are joined so that one comparison proves both: Beta is selected, and its box
    // does not show Alfa's "legno".
    EXPECT_EQ(text("List3") + text("Text4(1)"), "Beta");

    leaveAndReturn();
    // Stored rounded to two decimals and with grouping: 1234,567 becomes 1.234,57.
    enter("Text4(5)", "1234,567");
    choose("List3", 0);
    showTab("SSTab1", 3);
    click("Option2(0)");
    choose("List3", 1);
    // The choice made for Alfa must not carry over to Beta, which still has the other option and
    // stores 0.
    EXPECT_TRUE(isChecked("Option2(1)"));
    const QString stored = "SELECT Denominazione, SettoreAp, VFA1, OccRealCoerente FROM Committenti";
    EXPECT_THAT(rows(stored), ElementsAre("Alfa|legno|0,00|-1", "Beta||1.234,57|0"));

    click("Command3");
    EXPECT_FALSE(isEnabled("SSTab1"));
    // Nothing is selected after the deletion, so this text must not end up in Alfa when it is
    // chosen next.
    enter("Text4(1)", "nel vuoto");
    choose("List3", 0);
    back();
    EXPECT_THAT(rows(stored), ElementsAre("Alfa|legno|0,00|-1"));
}

TEST_F(Committenti, ANameTypedForANewCompanyOutlivesALeave)
{
    // In the second round Alfa already exists, so the name typed for Beta must also win over that
    // of the company on show.
    for (const char *name : {"Alfa", "Beta"}) {
        enter("Text4(0)", name);
        leaveAndReturn();
        EXPECT_EQ(text("Text4(0)"), name);
        click("Command8");
    }
    EXPECT_THAT(items("List3"), ElementsAre("Alfa", "Beta"));
}

TEST_F(Committenti, TheSelectionNeverLeavesTheCompanyOnShow)
{
    add("Alfa");
    add("Beta");
    type("ferro");
    {
        // The inner block releases the lock, so that the statements after it can write to the
        // archive.
        const Lock lock = lockArchive();
        expectMessage("database is locked");
        choose("List3", 0);
    }
    EXPECT_EQ(text("List3") + text("Text4(1)"), "Betaferro");

    // Removes the row behind the program's back, while the list still offers it. Choosing it must
    // fail without giving up Beta.
    sql("DELETE FROM Committenti WHERE Denominazione = 'Alfa'");
    expectMessage("L'Azienda Committente non esiste!");
    choose("List3", 0);
    EXPECT_EQ(text("List3") + text("Text4(1)"), "Betaferro");

    // Now the company on show is gone too. One message is expected for two steps back, so the
    // missing row does not keep the user on its page.
    sql("DELETE FROM Committenti");
    expectMessage("L'Azienda Committente non esiste!");
    back(2);
    EXPECT_TRUE(isShown("Frame2(3)"));
}

class Consorzi : public Elenco
{
protected:
    Consorzi() { open(2, 4); }

    // Names the first company before the group is switched on, then types the code. The tests that
    // use it start with Alfa selected and "G1" in the code box.
    void startGroup()
    {
        enter("Text1(117)", "Alfa");
        click("Check5");
        enter("Text1(145)", "G1");
    }
};

TEST_F(Consorzi, EveryFieldReachesItsColumnAndComesBack)
{
    Boxes boxes(*this, "Consorzi", R"(
        Text1(145)=consorzio Text1(117)=Denominazione Text1(116)=SedeLegale Text1(103)=Cap1 Text1(102)=Citta1
        Text1(101)=Prov1 Text1(100)=Telefono1 Text1(99)=Fax1 Text1(115)=SedeRegione Text1(114)=Cap2 Text1(113)=Citta2
        Text1(112)=Prov2 Text1(111)=Telefono2 Text1(110)=Fax2 Text1(109)=LegaleRappresentante Text1(108)=natoa
        Text1(107)=DNascitaLR@ Text1(106)=Residente Text1(105)=CF1 Text1(104)=Estremi
        Text1(88)=Banca Text1(89)=Sede Text1(90)=ABI Text1(91)=CAB Text1(92)=ContoCorrente Text1(93)=IndirizzoBanca
        Text1(98)=AttoCostitutivo Text1(97)=SettoreAppartenenza Text1(96)=AnnoCostituzione# Text1(95)=IscrizioneCCIAA
        Text1(94)=RegistroPrefettizio¶
        Text4(59)=VFA1¤ Text4(60)=VFA2¤ Text4(61)=VFA3¤ Text4(62)=FPA1¤ Text4(63)=FPA2¤ Text4(64)=FPA3¤
        Text4(44)=DirA1# Text4(45)=DirA2# Text4(46)=DirA3# Text4(47)=QuaA1# Text4(48)=QuaA2# Text4(49)=QuaA3#
        Text4(50)=ImpA1# Text4(51)=ImpA2# Text4(52)=ImpA3# Text4(53)=TecA1# Text4(54)=TecA2# Text4(55)=TecA3#
        Text4(56)=OpeA1# Text4(57)=OpeA2# Text4(58)=OpeA3# Text4(65)=DipAssForm# Text4(66)=DipForm#
        Text4(84)=LavMobilitaNum# Text4(83)=LavContrattoNum# Text4(82)=LavCIGNum#
        Text4(68)=FLScadNum# Text4(69)=FLScadQual Text4(70)=FLTrasNum# Text4(71)=FLTrasQual Text4(72)=FLAutoNum#
        Text4(73)=FLAutoQual Text4(74)=Attrezzatureadispo¶
        Text1(144)=IscrittiInizioA1# Text1(142)=IscrittiInizioA2# Text1(140)=IscrittiInizioA3#
        Text1(143)=IscrittiFineA1# Text1(141)=IscrittiFineA2# Text1(139)=IscrittiFineA3#
        Text1(137)=OccMantenuta# Text6=RelazioneSintetica¶)");
    // Switches to a group, without which the code box is not shown.
    click("Check5");
    click("Option1(4)");
    fillTabs(boxes, "SSTab2", 9);
    showTab("SSTab2", 7);
    click("Check3(2)");

    restart();
    boxes.expectStored("Id = 1");
    // The option and the boxes are not in the map above, so their columns are checked here. Only
    // the box clicked on tab 7 may be -1.
    EXPECT_EQ(row("SELECT AmbitoTerritoriale, OccRealCoerente, OccMantCoerente FROM Consorzi"), "1|0|-1");
    open(2, 4);
    boxes.expectShown();
    EXPECT_EQ(focusedControl(), "Text1(145)");

    // A new company starts blank, with nothing left over from the one shown before. One box of
    // each sort stands for the rest, along with an option and a tick.
    click("Command7");
    for (const char *box : {"Text1(117)", "Text1(107)", "Text4(65)", "Text6"})
        EXPECT_EQ(text(box), "") << box;
    EXPECT_FALSE(isChecked("Option1(4)") || isChecked("Check3(2)"));
}

TEST_F(Consorzi, ThePostcodesAndTheAmountsShowAllThatTheyTake)
{
    enter("Text1(103)", "0012345678");
    enter("Text1(114)", "9876543210");
    for (const char *box : {"Text1(103)", "Text1(114)"})
        EXPECT_TRUE(showsWhole(find<QLineEdit>(box))) << box;
    expectTidy("sezione2-2B-cap");

    showTab("SSTab2", 3);
    // The longest amount that is accepted, minus sign and separators included.
    enter("Text4(59)", "-999.999.999.999,99");
    type("\t");
    EXPECT_EQ(text("Text4(59)"), "-999.999.999.999,99");
    expectTidy("sezione2-2B-importi");
}

TEST_F(Consorzi, TheOneCompanyIsCreatedOnceAndSavedHoweverThePageIsLeft)
{
    const QString stored = "SELECT Id, consorzio, SedeLegale FROM Consorzi";
    EXPECT_FALSE(isShown("List2") || isShown("Text1(145)") || isShown("Command7"));
    enter("Text1(116)", "a");
    back();
    forward();
    // "Nessuno" is stored as the code of a company outside a group.
    EXPECT_THAT(rows(stored), ElementsAre("1|Nessuno|a"));
    // Each way of leaving has to update the row created before. A second row would show in the
    // list of rows that is compared.
    enter("Text1(116)", "b");
    leaveAndReturn();
    EXPECT_THAT(rows(stored), ElementsAre("1|Nessuno|b"));
    enter("Text1(116)", "c");
    click("Check5");
    EXPECT_THAT(rows(stored), ElementsAre("1|Nessuno|c"));
}

TEST_F(Consorzi, ANewCompanyIsSelectedAtOnceAndNamesakesStayApart)
{
    startGroup();
    click("Command7");
    // The new company is in the list at once, still without a name.
    EXPECT_THAT(items("List2"), ElementsAre("Alfa", ""));
    EXPECT_EQ(text("Label1(171)"), "Inserisci nuova denominazione azienda");
    // The Tab commits the name and leads to the next box, which takes "seconda".
    type("alfa\tseconda");
    EXPECT_EQ(text("Label1(171)"), "Denominazione Soggetto Proponente");
    EXPECT_EQ(text("List2"), "alfa");

    leaveAndReturn();
    // Deletes Alfa, whose name differs from the other only in case. The address must remain with
    // the company that was not chosen.
    choose("List2", 0);
    click("Command6");
    EXPECT_EQ(text("List2") + text("Text1(116)"), "");
    choose("List2", 0);
    EXPECT_EQ(text("Text1(116)"), "seconda");
    EXPECT_THAT(rows("SELECT consorzio, Denominazione, SedeLegale FROM Consorzi"), ElementsAre("G1|alfa|seconda"));
}

TEST_F(Consorzi, OfAFormerGroupTheFirstCompanyIsTheOnlyOne)
{
    startGroup();
    click("Command7");
    type("Beta");
    showTab("SSTab2", 1);
    EXPECT_EQ(text("List2"), "Beta");
    enter("Text1(88)", "di Beta");
    // Leaving the group brings the first company back into the editor, so the next text belongs to
    // Alfa although Beta was on show.
    click("Check5");
    enter("Text1(88)", "di Alfa");
    back();
    // Beta is neither deleted nor changed. It keeps the group's code, while Alfa now counts as a
    // single company.
    EXPECT_THAT(rows("SELECT consorzio, Banca FROM Consorzi"), ElementsAre("Nessuno|di Alfa", "G1|di Beta"));
}

TEST_F(Consorzi, AChangeOfModeStoresNoCodeOfItsOwn)
{
    startGroup();
    back();
    forward();
    EXPECT_EQ(row("SELECT consorzio FROM Consorzi"), "G1");
    // Off and on again without leaving the page: the code must not have been overwritten with
    // "Nessuno" in between.
    click("Check5");
    click("Check5");
    EXPECT_EQ(row("SELECT consorzio FROM Consorzi"), "G1");
    EXPECT_EQ(text("Text1(145)"), "G1");
}

TEST_F(Consorzi, ADoubleClickDeletesOneCompany)
{
    startGroup();
    click("Command7");
    click("Command6");
    // Together with the click before it, this makes up a double click. The first press deletes the
    // new company, and what follows must neither delete Alfa nor bring up a message.
    QTest::mouseDClick(find("Command6"), Qt::LeftButton);
    QTest::mouseRelease(find("Command6"), Qt::LeftButton);
    EXPECT_THAT(items("List2"), ElementsAre("Alfa"));
}

TEST_F(Consorzi, AHeldKeyDeletesOneCompanyAndAsksNothing)
{
    startGroup();
    click("Command7");
    type("Beta");
    choose("List2", 0);
    find("Command6")->setFocus();
    press(Qt::Key_Return);
    // The key repeats after the first deletion has left nothing selected. They must not delete
    // Beta, nor bring up the message about choosing a company, as none is expected here.
    repeat(Qt::Key_Return, 20);
    EXPECT_THAT(items("List2"), ElementsAre("Beta"));
    EXPECT_EQ(row("SELECT count(*) FROM Consorzi"), "1");
}

// Coming back chooses no company for the next press of "Elimina Consorziata", and keeps the code for the next one.
TEST_F(Consorzi, AfterADeletionALeaveChoosesNoCompanyAndKeepsTheCodeTyped)
{
    startGroup();
    click("Command7");
    type("Beta\t");
    choose("List2", 0);
    click("Command6");
    EXPECT_EQ(text("List2"), "");
    // Typed while no company is selected, so the code belongs to whichever is added next.
    enter("Text1(145)", "G2");
    leaveAndReturn();
    EXPECT_EQ(text("List2"), "");
    EXPECT_EQ(text("Text1(145)"), "G2");
    click("Command7");
    // Beta keeps the old code. Only the new company takes the one typed after the deletion.
    EXPECT_THAT(rows("SELECT consorzio FROM Consorzi"), ElementsAre("G1", "G2"));
}

TEST_F(Consorzi, WithNoCompanyNothingIsTypedOrSaved)
{
    startGroup();
    click("Command6");
    enter("Text1(117)", "nel vuoto");
    EXPECT_EQ(text("Text1(117)"), "");
    expectMessage("Selezionare un azienda!", QMessageBox::Ok, "Consorzio");
    click("Command6");
    // Leaving the page with no company must not create an empty one.
    leaveAndReturn();
    EXPECT_EQ(row("SELECT count(*) FROM Consorzi"), "0");

    // Outside a group the page always works on one company, so typing creates it anew.
    click("Check5");
    enter("Text1(117)", "Unica");
    back();
    EXPECT_EQ(row("SELECT consorzio, Denominazione FROM Consorzi"), "Nessuno|Unica");
}

TEST_F(Consorzi, AnEmptyGroupingCodeHoldsTheFocusAndTheClick)
{
    startGroup();
    enter("Text1(145)", "");
    expectMessage("Il campo Consorzio deve essere avvalorato.", QMessageBox::Ok, "Controllo Campi");
    // The click takes the focus from the empty code box, which brings up the message. The button
    // must neither stay pressed nor add a company.
    click("Command7");
    EXPECT_EQ(focusedControl(), "Text1(145)");
    EXPECT_FALSE(find<QAbstractButton>("Command7")->isDown());
    EXPECT_THAT(items("List2"), ElementsAre("Alfa"));

    type("G2");
    click("Command7");
    // The corrected code reaches the company on show as well as the one just added.
    EXPECT_THAT(rows("SELECT consorzio FROM Consorzi"), ElementsAre("G2", "G2"));
}

TEST_F(Consorzi, ARefusedSaveUndoesTheWholePageTurn)
{
    // Makes the database refuse one particular update. Error 19 is SQLite's code for a violated
    // constraint.
    refuse("UPDATE ON Consorzi WHEN new.SedeLegale = 'x'");
    click("Check5");
    enter("Text1(116)", "x");
    expectMessage("Errore n. 19 ");
    back();
    EXPECT_TRUE(isShown("Frame2(5)"));
    // The page turn saves the project and the company together. When the second write is refused,
    // the ticked box must not remain stored either.
    EXPECT_EQ(row("SELECT finilucro1 FROM Principale"), "0");
}

} // namespace
} // namespace velmora::test
