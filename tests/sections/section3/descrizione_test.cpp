/*
 * Walks the pages of section 3 and checks how boxes, checks and options reach Principale,
 * Secondario and DestinatariIntervento. Most tests prepare the archive by SQL or open a new or
 * sample project, type or paste into the boxes, then turn the page or leave the section so that
 * the values are stored. The result is read back from the tables, often after a restart, which
 * shows that it came from the archive and not from the open window. Others look at what happens
 * before storing: cut pastes, rounded totals and options that follow a text.
 */
#include "sezione3test.h"

#include "support/boxes.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmora::test {
namespace {

using Descrizione = Sezione3Test;

TEST_F(Descrizione, EveryBoxReachesItsOwnColumnAndComesBack)
{
    addProject();
    // Several boxes are enabled only by a choice, such as Text8 by Autonoma and Text1(14) by
    // Adeguare, so the choices are stored before the section opens. Supportare is 1 where the
    // other flags are -1. The value 4 of lingua goes with the free text of LinguaStr2.
    sql("UPDATE Principale SET Autonoma = -1, Adeguare = -1, Supportare = 1, SupportareProcessi = -1, lingua = 4");
    Boxes principale(*this, "Principale", R"(
        Text1(7)=AnalisiContesto¶ Text1(8)=DescrizioneSintetica¶ Text1(9)=FoglioGrafico Text1(10)=ElementiPOP¶
        Text1(11)=CollegamentiPOP¶ Text1(12)=PattiTerritoriali¶ Text1(13)=Accordi¶ Text7=IndividuazioneUtenti¶
        Text1(15)=MantenimentoN# Text1(16)=MantenimentoPresso Text1(17)=CreazioneN# Text1(18)=CreazionePresso
        Text1(19)=MiglioramentoN# Text1(20)=MiglioramentoPresso Text1(21)=AutonomaN# Text8=AutonomaFonti¶
        Text1(23)=RispostoEsigenze¶ Text1(14)=Seinterventoadeguare¶ Text1(24)=SeinterventoSuppo¶
        Text1(25)=SeinterventoProcessi¶ Text1(27)=VerificaCompetenze¶ Text1(28)=Normative¶ Text1(29)=Pubblicizzazione¶
        Text1(30)=Modalita¶ Text1(118)=DescrModuliOrienta¶ Text1(34)=Metodologie¶ Text1(45)=VerificheAllievi¶
        Text1(46)=VerificheDocenti¶ Text1(48)=VerificheFinali¶ Text1(33)=LinguaStr2)");
    Boxes secondario(*this, "Secondario", R"(
        Text1(35)=OrePrevPratica# Text1(36)=OrePrevTeoria# Text1(37)=OrePrevEsercit# Text1(41)=Giorni# Text1(42)=Mesi#
        Text1(43)=AllieviPrevisti# Text1(44)=AllievePreviste# Text1(68)=SedeStage¶ Text1(69)=AziendaStruttura¶
        Text1(70)=TempiSvolgStage¶ Text1(71)=DurataStage¶ Text1(72)=FinalitaStage¶ Text1(73)=SedeVisite¶
        Text1(74)=AziendaStrutturaVisite¶ Text1(75)=TempiSvolgVisite¶ Text1(76)=DurataVisite¶ Text1(77)=FinalitaVisite¶
        Text1(59)=SedeSvolgimento¶ Text1(60)=DocentiPrevisti¶ Text1(61)=TempiSvolgimento¶ Text1(62)=Durata¶
        Text1(63)=ObiettivieContenuti¶ Text1(64)=LocaliProj¶ Text1(65)=ModalitaOrganizz¶
        Text1(66)=Attrezzatureemateriali¶ Text1(67)=Elementicoerenza¶ Text1(125)=RicercaFabbisogno¶
        Text1(123)=RicercaAmbito¶ Text1(121)=RicercaObiettivi¶ Text1(119)=RicercaModello¶
        Text1(102)=TitoloCoor Text1(103)=EsperienzeCoor¶ Text1(104)=AttivitaCoor¶
        Text1(105)=TitoloTut Text1(106)=EsperienzeTut¶ Text1(107)=AttivitaTut¶
        Text1(108)=TitoloTutimp Text1(109)=EsperienzeTutimp¶ Text1(110)=AttivitaTutimp¶
        Text1(111)=TitoloAL Text1(112)=EsperienzeAL¶ Text1(113)=AttivitaAL¶
        Text1(114)=TitoloSD Text1(115)=EsperienzeSD¶ Text1(116)=AttivitaSD¶ Text1(117)=AttivitaSA¶)");
    Boxes destinatari(*this, "DestinatariIntervento", R"(
        Text1(0)=AltroPrecisare Text1(26)=TitoloStudio Text1(49)=Esperienze¶ Text1(120)=Servizi
        Text1(122)=AltroSettore Text11=AltroCDes)");
    const auto maps = {&principale, &secondario, &destinatari};

    openAt(0);
    // Every page is offered to all three maps, so none has to say on which page a box lies. The
    // restart comes only after page 16, and the checks then see one archive with all the boxes
    // filled.
    for (int page = 1; page <= 16; ++page) {
        forward();
        for (Boxes *boxes : maps)
            boxes->fillShown();
    }
    restart();
    openAt(0);
    for (const Boxes *boxes : maps) {
        boxes->expectStored();
        boxes->expectShown();
    }
    // The four planned figures are also stored under second names in the same row, and both sets
    // must agree after an ordinary edit.
    EXPECT_EQ(row("SELECT OreTeoria, OrePratica, Allievi, Allieve FROM Secondario"),
        row("SELECT OrePrevTeoria, OrePrevPratica, AllieviPrevisti, AllievePreviste FROM Secondario"));
}

TEST_F(Descrizione, EachChoiceSetsItsOwnColumnAndOpensItsOwnBox)
{
    const struct
    {
        int page;
        // An empty `opens`, as in the entries with three values, means that no box is checked for
        // that choice. The entries are in page order because the loop below only ever goes
        // forward.
        QString control, column, opens;
    } choices[] = {{4, "Check1(30)", "Autonoma", "Text8"}, {5, "Check1(25)", "Adeguare", "Text1(14)"},
        {5, "Check1(26)", "Supportare", "Text1(24)"}, {5, "Check1(27)", "SupportareProcessi", "Text1(25)"},
        {9, "Option1(20)", "EsternoCoor"}, {9, "Option1(22)", "EsternoTut"}, {10, "Option1(24)", "EsternoTutimp"},
        {14, "Check1(28)", "DelegaTerzi", "TabStrip2"}, {15, "Option1(26)", "InternoCoor"},
        {15, "Option1(28)", "InternoTut"}, {15, "Option1(30)", "InternoTutimp"}, {16, "Option1(32)", "InternoAL"},
        {16, "Option1(34)", "InternoSD"}, {16, "Option1(36)", "InternoSA"}};
    openNewAt(0);
    for (const auto &[page, control, column, opens] : choices) {
        SCOPED_TRACE(qPrintable(control));
        // The join lets one query serve columns of either table, as long as the column name is
        // found in only one of them. With a single project it gives one row.
        const QString query = "SELECT " + column + " FROM Principale, Secondario";
        while (!isOnPage(page))
            forward();
        EXPECT_EQ(row(query), "0");
        EXPECT_TRUE(opens.isEmpty() || !isEnabled(opens));
        click(control);
        // Turning the page is what stores the choice: the column is still 0 before the click and
        // must be -1 after going back. The forward() that follows returns to the page for the next
        // entry.
        back();
        EXPECT_EQ(row(query), "-1");
        forward();
    }
    restart();
    openAt(0);
    for (const auto &choice : choices)
        EXPECT_TRUE(isChecked(choice.control) && (choice.opens.isEmpty() || isEnabled(choice.opens)))
            << qPrintable(choice.control);
}

TEST_F(Descrizione, OnlyTheLimitedBoxesCutWhatIsPasted)
{
    // The phrase has 11 characters, so 10,000 copies make 110,000, cut to exactly 100,000. A box
    // without a limit must take them all, while Text8 keeps 255 and Text1(15) only 10.
    const QString pasted = QString("Perché sì. ").repeated(10'000).left(100'000);
    QGuiApplication::clipboard()->setText(pasted);
    const std::tuple<int, QString, int> boxes[] = {{2, "Text1(7)", 100'000}, {2, "Text1(9)", 100'000},
        {4, "Text1(15)", 10}, {4, "Text1(16)", 120}, {4, "Text8", 255}, {9, "Text1(73)", 120}, {15, "Text1(105)", 120}};
    openSampleAt(0);
    for (const auto &[page, box, length] : boxes) {
        while (!isOnPage(page))
            forward();
        // Emptied first, so that the size counted below is that of the pasted text alone.
        enter(box, "");
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(text(box).size(), length) << qPrintable(box);
        if (box == u"Text1(15)") // a number box, which would refuse the words once left
            enter(box, "");
    }
    restart();
    openAt(0);
    // Compared inside EXPECT_TRUE, a failure does not print two texts of 100,000 characters, as
    // EXPECT_EQ would.
    EXPECT_TRUE(text("Text1(7)") == pasted && text("Text1(9)") == pasted);
}

TEST_F(Descrizione, NoControlCharacterThatIsPastedReachesTheArchive)
{
    // The characters 0, 7 and 0x1B have to vanish. Tab and line feed survive in Text1(7), giving
    // "ab\tc\nd", but each becomes a space in Text1(16), giving "ab c d".
    QGuiApplication::clipboard()->setText(QString("a") + QChar(0) + "b" + QChar(7) + "\tc" + QChar(0x1B) + "\nd");
    const std::tuple<int, QString, QString, QString> boxes[] = {
        {2, "Text1(7)", "AnalisiContesto", "ab\tc\nd"}, {4, "Text1(16)", "MantenimentoPresso", "ab c d"}};
    openSampleAt(0);
    for (const auto &[page, box, column, stored] : boxes) {
        while (!isOnPage(page))
            forward();
        enter(box, "");
        press(Qt::Key_V, Qt::ControlModifier);
    }
    restart();
    // The stored text is compared in hexadecimal, where a leftover control character cannot go
    // unseen or cut the value short.
    for (const auto &[page, box, column, stored] : boxes)
        EXPECT_EQ(row("SELECT hex(" + column + ") FROM Principale"), stored.toUtf8().toHex().toUpper())
            << qPrintable(column);
}

TEST_F(Descrizione, TheTotalsRoundEachBoxToEvenAndDoNotOverflow)
{
    openNewAt(7);
    EXPECT_EQ(text("Text2"), "0");
    // Each box is rounded before the sum, and halves go to the even number: 12,5 and 13,5 count as
    // 12 and 14, which makes 26, where rounding halves up would give 27. Three times 0,4 is 0,
    // though the sum of 1,2 would round to 1. The last case goes beyond 32 bits.
    const std::array<QString, 4> cases[] = {
        {"12,5", "13,5", "", "26"}, {"0,4", "0,4", "0,4", "0"}, {"9999999999", "40000", "1", "10000040000"}};
    for (const auto &[pratica, teoria, fad, total] : cases) {
        enter("Text1(35)", pratica);
        enter("Text1(36)", teoria);
        enter("Text1(37)", fad);
        EXPECT_EQ(text("Text2"), total);
    }
    // Text4 is a product of the rounded boxes: 2,5 counts as 2, and 2 times 40000 is 80000, more
    // than 16 bits can hold.
    enter("Text1(43)", "2,5");
    enter("Text1(44)", "40000");
    EXPECT_EQ(text("Text4"), "80000");
}

// As another program may have stored them. The other sections read each under a second name, as it counts.
TEST_F(Descrizione, HoursAndPupilsThatNobodyTypedAreKeptAsStored)
{
    addProject();
    // quote() tells a text from a number, so a value converted on the way, such as '40 ore' into
    // 40, would show up in the comparison.
    const QString planned = "SELECT quote(OrePrevTeoria), quote(OrePrevPratica), quote(AllieviPrevisti),"
                            " quote(AllievePreviste) FROM Secondario";
    sql("UPDATE Secondario SET OrePrevTeoria = '40 ore', OrePrevPratica = 12.5, AllieviPrevisti = 'due',"
        " AllievePreviste = '1,234.50'");
    const QString before = row(planned);
    openAt(7);
    EXPECT_EQ(text("Text1(36)") + ' ' + text("Text1(43)"), "40 ore due");
    forward();
    EXPECT_TRUE(isOnPage(8));
    EXPECT_EQ(row(planned), before);
    // The second names get plain numbers while the planned columns keep their text: '40 ore' and
    // 'due' count as 0, and '1,234.50' as 1234.5, with the comma read as a thousands separator.
    EXPECT_EQ(row("SELECT OreTeoria, OrePratica, Allievi, Allieve FROM Secondario"), "0.0|12.5|0.0|1234.5");
}

TEST_F(Descrizione, TheOtherLanguageGoesWithItsOwnOptionAlone)
{
    addProject();
    // A lingua of 9 has to show Option1(13), and the text stored beside it must stay out of the
    // box.
    sql("UPDATE Principale SET lingua = 9, LinguaStr2 = 'Latino'");
    openAt(13);
    EXPECT_TRUE(isChecked("Option1(13)"));
    EXPECT_EQ(text("Text1(33)"), "");

    // Typing into the box chooses Option1(17) by itself. Going to Sezione1 and back then shows
    // that the text is kept with it.
    enter("Text1(33)", "Greco");
    EXPECT_TRUE(isChecked("Option1(17)"));
    menu("Sezione1");
    menu("Sezione3");
    EXPECT_EQ(text("Text1(33)"), "Greco");

    click("Option1(15)");
    menu("Sezione1");
    EXPECT_EQ(row("SELECT lingua, LinguaStr2 FROM Principale"), "2|");
    // Leaving with Option1(15) has just emptied the column, so a text is put back behind the
    // section's back. On return it must be ignored, because lingua is 2.
    sql("UPDATE Principale SET LinguaStr2 = 'Latino'");
    menu("Sezione3");
    EXPECT_EQ(text("Text1(33)"), "");
}

} // namespace
} // namespace velmora::test
