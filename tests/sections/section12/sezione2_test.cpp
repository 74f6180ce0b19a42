/*
 * Walks through the pages of the Sezione2 window and checks what each turn shows, stores or
 * refuses. The kind of intervention chosen in Sezione1 decides which pages follow, so open() picks
 * the kind there first and then moves forward, which leaves a test on page 0. Moving forward, or
 * to another window through the menu, saves the entries, and the tests read the columns after such
 * a move. Several tests plant odd values with SQL beforehand, to see that a column nobody edits
 * keeps them.
 */
#include "support/boxes.h"
#include "support/hearing.h"
#include "support/velmoratest.h"

#include <QGroupBox>

namespace velmora::test {
namespace {

class Sezione2 : public VelmoraTest
{
protected:
    Sezione2() { addProject(); }

    void open(int kind = 0)
    {
        openProject(1);
        click(QString("Option1(%1)").arg(kind));
        forward();
    }

    // Gives the index of the first Frame2 that is shown. Call it only while this window has a page
    // on screen, since nothing else ends the loop.
    int page() const
    {
        int shown = 0;
        while (!isShown(QString("Frame2(%1)").arg(shown)))
            ++shown;
        return shown;
    }
};

TEST_F(Sezione2, OpeningStoresTheDefaultsAndAddsNoCompany)
{
    open(2);
    // Read straight after opening, with nothing typed: the defaults are already in the row. The
    // last figure counts the rows of Consorzi, which must stay at 0.
    EXPECT_EQ(row("SELECT Denominazione, DNascitaLR, AnnoCostituzione, AmbitoTerritoriale, SedeoSedi, ComboAnno, "
                  "(SELECT count(*) FROM Consorzi) FROM Principale"),
        "|1900-01-01|0.0|0|0||0");
    EXPECT_EQ(text("Text1(15)"), "01/01/1900");
    EXPECT_EQ(text("Combo1") + text("Text2(0)") + text("Label1(128)"), "");
}

// A box under the head of a year is known to a screen reader by that year, whichever the user chooses.
TEST_F(Sezione2, AScreenReaderHearsTheYearOfEachBox)
{
    open(2);
    forward(2);
    // Until a year is chosen, by the place of its frame or column.
    EXPECT_EQ(nameOf(find("Text1(78)")), "terzo anno, - Corsi liberi autorizzati dall'Orvalia, N° Interventi");
    EXPECT_EQ(nameOf(find("Text1(55)")), "secondo anno, - Corsi realizzati con Finanziamento Z.A.L., N° Progetto, 1");
    EXPECT_EQ(nameOf(find("Text4(45)")), "Dirigenti, secondo anno");
    // The list starts at 1998, so item 2 is 2000 and item 5 is 2003. The second choice shows that
    // the names follow a change and are not fixed by the first.
    for (const auto &[item, first] : {std::pair(2, "2000"), {5, "2003"}}) {
        choose("Combo1", item);
        const QString next = QString::number(QString(first).toInt() + 1);
        EXPECT_EQ(
            nameOf(find("Text1(43)")), QString(first) + ", - Corsi liberi autorizzati dall'Orvalia, N° Interventi");
        EXPECT_EQ(
            nameOf(find("Text1(65)")), next + ", - Corsi liberi autorizzati dall'Orvalia, Durata complessiva in ore");
        EXPECT_EQ(nameOf(find("Text1(58)")), next + ", - Corsi realizzati con Finanziamento Z.A.L., N° Progetto, 2");
        EXPECT_EQ(nameOf(find("Text4(45)")), "Dirigenti, " + next);
    }
}

// The three years' frames are one under the other, their boxes in the same columns.
TEST_F(Sezione2, TheFramesOfThreeYearsStandInOneColumn)
{
    open(2);
    forward(2);
    // Measured from the window's own corner, because the boxes sit in different frames and their
    // plain x() would be relative to their parents.
    const auto left = [this](int box) {
        QWidget *control = find(QString("Text1(%1)").arg(box));
        return control->mapTo(control->window(), QPoint()).x();
    };
    // Each year's box of the first line, and its four project numbers.
    for (const std::array<int, 3> &years : std::initializer_list<std::array<int, 3>>{
             {43, 66, 78}, {54, 55, 67}, {51, 58, 70}, {52, 57, 69}, {53, 56, 68}}) {
        EXPECT_EQ(left(years[1]), left(years[0])) << years[1];
        EXPECT_EQ(left(years[2]), left(years[0])) << years[2];
    }
}

TEST_F(Sezione2, TheKindOfInterventionDecidesThePages)
{
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 5}};
    for (int kind = 0; kind < 3; ++kind) {
        open(kind);
        std::vector<int> seen;
        // The size limit ends the loop if the window never gives way to the next. The longest
        // order has five pages, so a sixth entry is enough to fail the comparison.
        for (; currentWindow() == "Sezione2Form" && seen.size() < 6; forward()) {
            seen.push_back(page());
            expectTidy(QString("sezione2-%1-%2").arg(page()).arg(kind));
            if (page() == 3) {
                EXPECT_EQ(isShown("Frame12(0)"), kind == 0);
                EXPECT_EQ(isShown("Text1(82)") || isShown("Check3(1)") || isShown("Label1(114)"), kind != 0);
            }
        }
        EXPECT_EQ(seen, orders[kind]);
        EXPECT_EQ(currentWindow(), "Sezione3Form");
    }
}

TEST_F(Sezione2, AFrameWhoseMemoIsHiddenShrinksToWhatIsLeft)
{
    open();
    forward();
    mainWindow().showMaximized();
    // Climbs from the tick box to the group box around it. Some ancestor has to be a QGroupBox, or
    // the climb runs past the top window to a null pointer.
    const auto *riquadro = find("Check2")->parentWidget();
    while (!qobject_cast<const QGroupBox *>(riquadro))
        riquadro = riquadro->parentWidget();
    const auto spare = [riquadro] { return riquadro->height() - riquadro->minimumSizeHint().height(); };
    // Qt lays widgets out again through posted events, so the heights are valid only once these
    // have been handled.
    settle();
    EXPECT_GT(spare(), 100);

    click("Check2");
    settle();
    EXPECT_FALSE(isShown("Text1(42)"));
    EXPECT_LT(spare(), 10);

    click("Check2");
    settle();
    EXPECT_GT(spare(), 100);
}

TEST_F(Sezione2, AWindowLeftOpenFollowsANewKind)
{
    open(1);
    forward(4);
    // The window is left on page 4, which only kind 1 has. Kind 2 must lead to its own last page,
    // 5, and kind 0, which has neither, back to page 3.
    for (const auto &[option, expected] : {std::pair("Option1(2)", 5), {"Option1(0)", 3}}) {
        menu("Sezione1");
        click(option);
        menu("Sezione2");
        EXPECT_EQ(page(), expected);
    }
    EXPECT_TRUE(isShown("Frame12(0)"));
    back(4);
    EXPECT_EQ(currentWindow(), "Sezione1Form");
}

TEST_F(Sezione2, EveryFieldReachesItsColumnAndComesBack)
{
    Boxes principale(*this, "Principale", R"(
        Text1(0)=Denominazione Text1(1)=SedeLegale Text1(2)=Cap1 Text1(3)=Citta1 Text1(4)=Prov1 Text1(5)=Telefono1
        Text1(6)=Fax1 Text1(7)=SedeRegione Text1(8)=Cap2 Text1(9)=Citta2 Text1(10)=Prov2 Text1(11)=Telefono2
        Text1(12)=Fax2 Text1(13)=LegaleRappresentante Text1(14)=natoa Text1(15)=DNascitaLR@ Text1(16)=Residente
        Text1(17)=CF1 Text1(18)=Estremi Text1(25)=AttoCostitutivo Text1(26)=SettoreAppartenenza
        Text1(27)=AnnoCostituzione# Text1(28)=IscrizioneCCIAA Text1(29)=RegistroPrefettizio¶
        Text1(41)=Attrezzatureadispo¶ Text1(42)=PrincipaliAttivita¶
        Text1(43)=CorsiALNumA1# Text1(66)=CorsiALNumA2# Text1(78)=CorsiALNumA3#
        Text1(44)=CorsiALOreA1# Text1(65)=CorsiALOreA2# Text1(77)=CorsiALOreA3#
        Text1(45)=CorsiPubbliciNumA1# Text1(64)=CorsiPubbliciNumA2# Text1(76)=CorsiPubbliciNumA3#
        Text1(46)=CorsiPubbliciOreA1# Text1(63)=CorsiPubbliciOreA2# Text1(75)=CorsiPubbliciOreA3#
        Text1(47)=CorsiPubbliciFinA1# Text1(62)=CorsiPubbliciFinA2# Text1(74)=CorsiPubbliciFinA3#
        Text1(48)=CorsiPrivatiNumA1# Text1(61)=CorsiPrivatiNumA2# Text1(73)=CorsiPrivatiNumA3#
        Text1(49)=CorsiPrivatiOreA1# Text1(60)=CorsiPrivatiOreA2# Text1(72)=CorsiPrivatiOreA3#
        Text1(50)=CorsiPrivatiFinA1# Text1(59)=CorsiPrivatiFinA2# Text1(71)=CorsiPrivatiFinA3#
        Text1(54)=CorsiZALProg1A1 Text1(55)=CorsiZALProg1A2 Text1(67)=CorsiZALProg1A3
        Text1(51)=CorsiZALProg2A1 Text1(58)=CorsiZALProg2A2 Text1(70)=CorsiZALProg2A3
        Text1(52)=CorsiZALProg3A1 Text1(57)=CorsiZALProg3A2 Text1(69)=CorsiZALProg3A3
        Text1(53)=CorsiZALProg4A1 Text1(56)=CorsiZALProg4A2 Text1(68)=CorsiZALProg4A3
        Text1(80)=IscrittiInizioA1# Text1(83)=IscrittiInizioA2# Text1(86)=IscrittiInizioA3#
        Text1(81)=IscrittiFineA1# Text1(84)=IscrittiFineA2# Text1(87)=IscrittiFineA3#
        Text1(79)=OccRealFormazione# Text1(82)=OccMantenuta# Text1(85)=RelazioneSintetica¶)");
    Boxes secondario(*this, "Secondario", R"(
        Text1(19)=Banca Text1(20)=Sede Text1(21)=ABI Text1(22)=CAB Text1(23)=ContoCorrente Text1(24)=IndirizzoBanca
        Text1(30)=nUnita1# Text1(36)=rapporto1 Text1(31)=nUnita2# Text1(37)=rapporto2 Text1(32)=nUnita3#
        Text1(38)=rapporto3 Text1(33)=nUnita4# Text1(39)=rapporto4 Text1(148)=nUnita6# Text1(147)=rapporto6
        Text1(150)=nUnita7# Text1(149)=rapporto7 Text1(34)=Altro5 Text1(35)=nUnita5# Text1(40)=rapporto5)");
    // One entry for each page, 0 to 3. The boxes are filled before these clicks because Check2
    // hides Text1(42), which would otherwise be out of sight when its page is filled.
    const std::vector<QStringList> clicks = {
        {"Option1(2)", "Check4"}, {"Check1(0)", "Check1(2)", "Check2"}, {}, {"Check3(0)"}};

    open(0);
    for (const QStringList &buttons : clicks) {
        principale.fillShown();
        secondario.fillShown();
        for (const QString &button : buttons)
            click(button);
        if (page() == 2)
            choose("Combo1", 8);
        if (page() < 3)
            forward();
    }
    // Kind 0 hides Text1(82) and Check3(1) on page 3, so the kind is changed midway to reach them.
    // The window comes back on the same page, and the earlier entries must survive the detour.
    menu("Sezione1");
    click("Option1(2)");
    menu("Sezione2");
    principale.fillShown();
    click("Check3(1)");

    restart();
    principale.expectStored();
    secondario.expectStored();
    // SedeoSedi adds up the ticks of Check1 as powers of two: boxes 0 and 2 give 1 + 4 = 5.
    // AmbitoTerritoriale is the index of this window's own Option1, here 2, and item 8 of the year
    // list is 1998 + 8 = 2006. A ticked flag is stored as -1.
    EXPECT_EQ(row("SELECT ATS, AmbitoTerritoriale, SedeoSedi, Attivitaformazione, ComboAnno, OccRealCoerente, "
                  "OccMantCoerente FROM Principale"),
        "-1|2|5|-1|2006|-1|-1");

    open(2);
    principale.expectShown();
    secondario.expectShown();
    EXPECT_TRUE(isShown("Frame14") && !isShown("Frame3(0)") && isChecked("Option1(2)"));
    forward();
    EXPECT_TRUE(isChecked("Check1(0)") && !isChecked("Check1(1)") && isChecked("Check1(2)") && !isChecked("Check1(3)"));
    EXPECT_FALSE(isShown("Text1(42)") || isShown("Label1(45)"));
    const std::vector<QStringList> years = {
        {"Text3(0)", "Text3(5)", "Label1(123)", "Label1(126)", "Label1(129)", "Label1(177)", "Label1(180)"},
        {"Text2(0)", "Text3(1)", "Text3(4)", "Label1(124)", "Label1(127)", "Label1(130)", "Label1(178)", "Label1(181)"},
        {"Text2(1)", "Text3(2)", "Text3(3)", "Label1(125)", "Label1(128)", "Label1(131)", "Label1(179)",
            "Label1(182)"}};
    for (int year = 0; year < 3; ++year) {
        for (const QString &control : years[year])
            EXPECT_EQ(text(control), QString::number(2006 + year)) << qPrintable(control);
    }
}

TEST_F(Sezione2, APageTurnShowsWhatWasStored)
{
    open();
    // February has no 31st, and the page turn puts 01/01/1900 in its place without a message,
    // whereas the number that cannot be read holds the page.
    enter("Text1(15)", "31/02/1970");
    enter("Text1(27)", "abc");
    expectMessage("\"abc\" non è un numero");
    forward(); // held on the page, with the entry selected
    type("1965");
    forward();
    enter("Text1(30)", "1.500");
    forward();
    EXPECT_EQ(text("Text1(27)") + ' ' + text("Text1(15)") + ' ' + text("Text1(30)"), "1965 01/01/1900 1500");
}

// As an older copy may have stored it: a year that the list does not offer.
TEST_F(Sezione2, AYearThatNobodyChoseIsKeptAsStored)
{
    sql("UPDATE Principale SET ComboAnno = '1997'");
    open(2);
    forward(2);
    EXPECT_EQ(text("Combo1"), "");
    // Leaving through the menu saves the page. The combo box is blank at this point, and that
    // blank must not replace the 1997.
    menu("Sezione1");
    EXPECT_EQ(row("SELECT ComboAnno FROM Principale"), "1997");

    menu("Sezione2");
    choose("Combo1", 0);
    menu("Sezione1");
    EXPECT_EQ(row("SELECT ComboAnno FROM Principale"), "1998");
}

TEST_F(Sezione2, PagingWithTheSpaceBarTypesNothing)
{
    sql("UPDATE Secondario SET nUnita1 = 7");
    open();
    // Steps back from the first box to a button, which each space then presses. The second space
    // falls on page 1, where Text1(30) holds the 7: if the turn moved the focus into a box, the
    // space would be typed there.
    press(Qt::Key_Backtab);
    type("   ");
    EXPECT_EQ(page(), 3);
    EXPECT_EQ(text("Text1(30)"), "7");
}

TEST_F(Sezione2, SomeFlagsTakeOnlyTheDatabasesOwnTrue)
{
    // The same 1 is read in two ways: ATS and finilucro1 show it as a tick, while
    // Attivitaformazione and OccRealCoerente do not, as they take only -1 for true.
    sql("UPDATE Principale SET ATS = 1, finilucro1 = 1, Attivitaformazione = 1, OccRealCoerente = 1");
    open();
    EXPECT_TRUE(isChecked("Check4") && isChecked("Check5"));
    EXPECT_FALSE(isChecked("Check2") || isChecked("Check3(0)"));
}

// A tick, an option or a date that nobody changed leaves its column as stored, whatever the column holds, and a date
// box shows a text that is no date as it is; what the user ticks is stored as the box shows it, even when ticked back.
TEST_F(Sezione2, TicksOptionsAndDatesThatNobodyChangedKeepTheirColumnsAsStored)
{
    const QString stored = "SELECT quote(Attivitaformazione), quote(OccRealCoerente), quote(AmbitoTerritoriale), "
                           "quote(SedeoSedi), quote(ATS), quote(DNascitaLR) FROM Principale";
    sql("UPDATE Principale SET Attivitaformazione = 1, OccRealCoerente = 'sì', AmbitoTerritoriale = 7, "
        "SedeoSedi = 'xyz', ATS = 5, DNascitaLR = 'nel 1960'");
    const QString before = row(stored);
    open(2);
    EXPECT_EQ(text("Text1(15)"), "nel 1960");
    // Kind 2 has five pages, 0, 1, 2, 3 and 5, so five turns save each of them once and end in the
    // next window.
    forward(5);
    ASSERT_EQ(currentWindow(), "Sezione3Form");
    EXPECT_EQ(row(stored), before);

    // So is an option clicked where it stands for a number that no option has.
    open(2);
    click("Option1(0)");
    forward();
    click("Check2");
    click("Check2");
    forward();
    // Two columns change. The click on Option1(0) replaces the 7 with 0, and Check2, which showed
    // the stored 1 as unticked, is ticked and unticked again and so stores 0. The others keep even
    // their type.
    EXPECT_EQ(row(stored), "0|'sì'|0|'xyz'|5|'nel 1960'");
}

TEST_F(Sezione2, AFailedSaveKeepsThePageTheWindowAndTheTyping)
{
    open();
    enter("Text1(0)", "Ente");
    {
        // The lock lasts until the end of this block. Both ways out, the page turn and the menu,
        // must fail under it, and the later forward() then stores the same typing without its
        // being entered again.
        const Lock lock = lockArchive();
        expectMessage("database is locked");
        forward();
        expectMessage("database is locked");
        menu("Sezione1");
    }
    EXPECT_EQ(currentWindow(), "Sezione2Form");
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(row("SELECT Denominazione FROM Principale"), "");
    forward();
    EXPECT_EQ(row("SELECT Denominazione FROM Principale"), "Ente");
}

} // namespace
} // namespace velmora::test
