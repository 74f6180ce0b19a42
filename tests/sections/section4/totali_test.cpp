/*
 * Checks that an action of section 4 has one total, the same on its pages, in the list, in the
 * archive and when reopened, and that no figure past the largest amount is stored. Sheets are
 * filled by typed keys, by random texts set directly, by paste and by drop. Sezione4Totali lets
 * expected texts be stated in Italian, and Sezione4SchedaIntera runs its whole sheet once for each
 * regional setting. The refusal tests go on to leave by one way after another and expect the
 * refused entry to stay on the screen until it is mended or given up.
 */
#include "sezione4test.h"

#include "frame/valori.h"
#include "platform/controls/grid.h"
#include "platform/controls/textbox.h"
#include "platform/controls/workspace.h"
#include "sections/section4/griglie.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>

#include <random>

namespace velmora::test {
namespace {

class Sezione4Totali : public Sezione4Test
{
protected:
    /// Expects "box=text" of each box, with the texts given in Italian and shown in the current settings.
    void expectBoxes(const QString &boxes) const
    {
        // A space separates the pairs and the first = ends the name, so no expected text may hold
        // a space.
        for (const QString &pair : boxes.split(' '))
            EXPECT_EQ(text(pair.section('=', 0, 0)), localized(pair.section('=', 1))) << pair.toStdString();
    }

    static QString localized(QString italian)
    {
        // The # keeps the two signs apart while they change places: 1.234,50 becomes 1#234,50,
        // then 1#234.50, then 1,234.50. The text must hold no # of its own.
        if (QLocale().decimalPoint() == ".")
            italian.replace('.', '#').replace(',', '.').replace('#', ',');
        return italian;
    }
};

class Sezione4SchedaIntera : public Sezione4Totali, public testing::WithParamInterface<const char *>
{
    // Bases are built before members, so the project and the window of section 4 are already open
    // when these settings take effect.
    RegionalSettings m_settings{GetParam()};
};

// A blank is Tab. A grid that grows is left by tabbing through its empty line.
constexpr std::array wholeSheet = {
    "2,5 10 4 3 9,6 100 1 310 4 2 250 3 5 3 80 4 7,125 3 690,5 1.345 2,4 12 50 4,5 4 50    6 30 15    32 3 6    ",
    "5 30 4    38 4 3    i 2 40 45 e 1 35 40 i 1 30 42 2 12 45,5 850,25 620 180 ",
    "Banco 6 af 68 6,5      Manuali 12 ac 34     ",
    "Camici 30 ac 46,5     Cavi 6 al 115     ",
    "1 2 3 4 5 6 7 8 9 10 11 12 13,01 Pulizia 480 Sconto -35,5   ",
    "i 1 120 22 e 1 160 16 i 1 60 12 e 1 24 18 14 1 12    11 2 12    65 1 2    ",
    "do e 2 102 70 t i 2 200 24      ",
    "21 2 16    13 2 16    72 1 6    ",
};

TEST_P(Sezione4SchedaIntera, TypedFromTheKeyboardItAddsUpAsByHandAndComesBackTheSame)
{
    // The typed sheet does not include this amount, yet it counts and survives the save: 600 + 456
    // + 100 = 1.156,00 in Text24(3).
    sql("UPDATE SpeseSez3 SET RimborsoStageOspitante = 100 WHERE IDSEZ3 = 7");
    press(Qt::Key_Return);
    for (int page = 1; const char *entries : wholeSheet) {
        type(localized(entries).replace(' ', '\t'));
        // Stops at once if the Tabs did not come out even, since the later entries would land in
        // the wrong places. One more Tab and Return go on to the next page.
        ASSERT_EQ(focusedControl(), QString("Command1(%1)").arg(page++));
        type("\t\n");
    }

    // The boxes build on each other: 6.985,50 + 2.035,50 + 5.616,00 + 1.156,00 = 15.793,00 in
    // Text25(0), and the four of Text25 add up to 62.789,76 in Text26.
    const QString totals =
        "Text2=6.985,50 Text3=2.035,50 Text4=2.340,00 Text5=2.700,00 Text6=576,00 Text20=600,00 Text21=456,00 "
        "Text9=6.260,00 Text23=1.092,00 Text7=800,00 Text16=2.652,00 Text17=408,00 Text19=1.395,00 Text18=690,00 "
        "Text1(8)=535,51 Text15=6.352,00 Text12=168,00 Text13=264,00 Text14=130,00 Text33=23.880,00 Text11=672,00 "
        "Text10=416,00 Text8=432,00 "
        "Text24(0)=6.985,50 Text24(1)=2.035,50 Text24(2)=5.616,00 Text24(3)=1.156,00 Text25(0)=15.793,00 "
        "Text24(4)=6.260,00 Text24(5)=850,25 Text24(6)=1.092,00 Text24(15)=800,00 Text25(1)=9.002,25 "
        "Text24(8)=2.652,00 Text24(9)=408,00 Text24(10)=1.395,00 Text24(11)=690,00 Text24(12)=535,51 "
        "Text24(7)=6.914,00 Text25(2)=12.594,51 Text24(13)=23.880,00 Text24(14)=1.520,00 Text25(3)=25.400,00 "
        "Text26=62.789,76";
    expectBoxes(totals);
    EXPECT_EQ(text("Label7"), "Altre 3 Azioni da definire");
    click("Command3");
    EXPECT_THAT(items("List1(1)"), ElementsAre("Formazione ->Tot €. " + localized("62.789,76")));

    // The first entry, 2,5, goes into a whole count. It is stored as 2.0, and it is this 2 that
    // the line multiplies: 2·10·4 = 80.
    EXPECT_EQ(row("SELECT * FROM SpeseSez3 WHERE IDSEZ3 = 7"),
        QString("7|1|Formazione|62789.76|690.5|1345.0|2.0|10.0|4.0|3.0|9.6|100.0|1.0|310.0|4.0|2.0|250.0|3.0|5.0|3.0|"
                "80.0|4.0|7.125|3.0|100.0|1|2.0|40.0|45.0|2|1.0|35.0|40.0|1|1.0|30.0|42.0|2.0|12.0|45.5|850.25|620.0|"
                "180.0|1.0|2.0|3.0|4.0|5.0|6.0|7.0|8.0|9.0|10.0|11.0|12.0|13.01|1|1.0|120.0|22.0|2|1.0|160.0|16.0|"
                "1|1.0|60.0|12.0|2|1.0|24.0|18.0"));
    // Two letters are typed because Affitto, Acquisto and Altro share the first. Only the rental
    // has the extra factor, 6·68·6,5 = 2652; for the others Tab passes over that cell, NULL is
    // stored, and 12·34 = 408.
    EXPECT_THAT(rows("SELECT * FROM AttrezzatureMateriale"),
        ElementsAre("7|0|Banco|6.0|Affitto|68.0|6.5|2652.0", "7|1|Manuali|12.0|Acquisto|NULL|34.0|408.0",
            "7|2|Camici|30.0|Acquisto|NULL|46.5|1395.0", "7|3|Cavi|6.0|Altro|NULL|115.0|690.0"));
    EXPECT_THAT(rows("SELECT * FROM MaterialiServizi"), ElementsAre("7|1|Pulizia|480.0", "7|1|Sconto|-35.5"));
    EXPECT_THAT(rows("SELECT * FROM SpeseRaggiungimento"),
        ElementsAre("7|0|2.4|12.0|50.0|1440.0", "7|0|4.5|4.0|50.0|900.0", "7|1|6.0|30.0|15.0|2700.0",
            "7|2|32.0|3.0|6.0|576.0"));
    EXPECT_THAT(rows("SELECT * FROM SpeseRisorse"),
        ElementsAre("7|Docenti|0|2.0|102.0|70.0|14280.0", "7|Tutors|-1|2.0|200.0|24.0|9600.0"));
    EXPECT_THAT(rows("SELECT * FROM SpeseStages"), ElementsAre("7|0|5.0|30.0|4.0|600.0", "7|1|38.0|4.0|3.0|456.0"));
    // The second field tells the grids apart. The last page is typed as 21, 13, 72 and comes back
    // as 5, 4 and 3, so the order on the screen is not that of the numbers.
    EXPECT_THAT(rows("SELECT * FROM SpeseViaggioDocenti"),
        ElementsAre("7|0|14.0|1.0|12.0|168.0", "7|1|11.0|2.0|12.0|264.0", "7|2|65.0|1.0|2.0|130.0",
            "7|3|72.0|1.0|6.0|432.0", "7|4|13.0|2.0|16.0|416.0", "7|5|21.0|2.0|16.0|672.0"));

    restart();
    openProject(1);
    menu("Sezione4");
    openAction();
    // Read back from the archive, the 1.345 typed before shows without its point, as a box does
    // once left.
    expectBoxes(totals + " Text1(1)=1345 Text32=850,25");
    EXPECT_EQ(cells("VSFlexGrid1").first(), localized("Indennità Disoccupati|2|10|4|80,00"));
    EXPECT_EQ(cells("VSFlexGrid8").first(), localized("Progettazione|Interno|2|40|45|3.600,00"));
    EXPECT_THAT(cells("VSFlexGrid6"),
        ElementsAre(
            localized("Docenti|Esterno|2|102|70|14.280,00"), localized("Tutors|Interno|2|200|24|9.600,00"), "|||||"));
}

INSTANTIATE_TEST_SUITE_P(Settings, Sezione4SchedaIntera, testing::Values("it_IT", "en_US"));

TEST_F(Sezione4Totali, RandomSheetsHaveOneTotalOnScreenInTheArchiveInTheListAndWhenReopened)
{
    // The fixed seed gives the same sheets on each run, so a failure can be repeated.
    std::mt19937 random(4);
    const auto entry = [&random]() -> QString {
        const auto below = [&random](unsigned limit) { return QString::number(random() % limit); };
        // Several texts sit on the edge of rounding: 0,00 with a digit gives tenths of a cent, and
        // ,00499999999999999 lies just under half a cent. 1.00 with a digit is 1000 to 1008, the
        // point grouping thousands.
        const QStringList entries = {"", "0", '-' + below(9), below(9) + ",5", "0,00" + below(10),
            below(9) + ",00499999999999999", below(300) + ',' + below(10000), below(300), below(300),
            "1.00" + below(9)};
        return entries[random() % entries.size()];
    };

    for (int sheet = 0; sheet < 12; ++sheet) {
        openAction();
        for (int page = 1; page <= 8; ++page) {
            const QWidget *frame = find(QString("Frame1(%1)").arg(page));
            for (TextBox *box : frame->findChildren<TextBox *>()) {
                if (box->isEnabled())
                    box->setText(entry());
            }
            for (const Grid *grid : frame->findChildren<Grid *>()) {
                QAbstractItemModel *cells = grid->model();
                for (int cell = 0; cell < std::min(cells->rowCount(), 6) * cells->columnCount(); ++cell)
                    cells->setData(cells->index(cell / cells->columnCount(), cell % cells->columnCount()), entry());
            }
        }
        const QString typed = text("Text26");
        back();
        const double stored = storedTotal().toDouble();
        EXPECT_EQ(TestoImporto(stored), typed);
        // The list names a total only above zero, and a random sheet may well come to less.
        EXPECT_THAT(items("List1(1)"), ElementsAre(stored > 0 ? "Formazione ->Tot €. " + typed : "Formazione"));
        openAction();
        EXPECT_EQ(text("Text26"), typed);
        back();
    }
}

TEST_F(Sezione4Totali, OnlyALineThatCostsNothingIsLeftOut)
{
    openAction();
    enterLine("VSFlexGrid2(0)", 0, "10");
    EXPECT_THAT(cells("VSFlexGrid2(0)"), ElementsAre("10|||0,00", "|||"));
    enterLine("VSFlexGrid2(0)", 1, "-5\t2\t1");
    enterLine("VSFlexGrid2(0)", 2, "9\t9\t9");
    // Typed twice because the lines are rounded one by one: 1,005 gives 1,01 each time and 2,02
    // together, where rounding the sum would give 2,01. Two equal lines must also both be kept.
    enterLine("VSFlexGrid2(0)", 3, "1,005\t1\t1");
    enterLine("VSFlexGrid2(0)", 4, "1,005\t1\t1");
    // Without its count the line of 9 costs nothing and is dropped like the first one. The
    // negative line stays, since only a cost of zero is left out: -10 + 1,01 + 1,01 = -7,98.
    enterCell("VSFlexGrid2(0)", 2, 1, "");
    EXPECT_EQ(text("Text4"), "-7,98");
    back();
    EXPECT_EQ(storedTotal(), "-7.98");
    EXPECT_THAT(items("List1(1)"), ElementsAre("Formazione"));
    openAction();
    EXPECT_THAT(cells("VSFlexGrid2(0)"), ElementsAre("-5|2|1|-10,00", "1,005|1|1|1,01", "1,005|1|1|1,01", "|||"));
}

TEST_F(Sezione4Totali, TheSelectionIsALumpSumWithoutCountsAndItsCostCountsToTheCent)
{
    openAction();
    forward();
    // Without subjects and hours the cost stands alone, so 1500 is the total; with subjects but no
    // hours it is 3·0·1500 = 0. In the last case the cost counts as the 20,00 it shows: 30·10·20 =
    // 6000 and not 6001,20.
    const std::vector<std::array<const char *, 5>> cases = {
        // subjects, hours, cost as typed; cost once left, total
        {"", "0", "1500", "1.500,00", "1.500,00"},
        {"3", "0", "1500", "1.500,00", "0,00"},
        {"3", "10", "", "0,00", "0,00"},
        {"30", "10", "20,004", "20,00", "6.000,00"},
    };
    for (const auto &[subjects, hours, cost, costShown, total] : cases) {
        enter("Text1(4)", subjects);
        enter("Text1(5)", hours);
        enter("Text1(6)", cost);
        // The total follows before the box is left; the box itself takes its final form only when
        // Tab leaves it.
        EXPECT_EQ(text("Text23"), total);
        type("\t");
        EXPECT_EQ(text("Text1(6)"), costShown);
        EXPECT_EQ(text("Text26"), total);
    }
}

TEST_F(Sezione4Totali, DigitsThatWouldNotComeBackDoNotCount)
{
    openAction();
    // Sixteen digits, which a value kept to fifteen would turn into 100000000,015. Less 99999999
    // that rounds to 1,02, while the digits as typed give 1,01, so the sheet must count alike
    // before and after the archive.
    enter("Text1(0)", "100000000,0149996");
    enter("Text1(1)", "-99999999");
    const QString typed = text("Text26");
    back();
    openAction();
    EXPECT_EQ(text("Text26"), typed);
}

TEST_F(Sezione4Totali, EveryFigureOverTheLargestIsRefusedAtOnceWhereItIsTyped)
{
    using enum ColonnaCosti::Ruolo;
    const QString largest = "al massimo 999.999.999.999,99.";
    // Whatever it counts: a price, people, hours, months, days, trips, units.
    struct Figure
    {
        QString control;
        int column; // -1 for a box
        QString name;
        bool amount;
        QStringList others; // the cells or boxes of the same line
        // Negative, as the bound holds for the size of a figure whatever its sign.
        QString typed = "-1000000000000";
    };
    std::vector<Figure> figures;
    // The figures are drawn from the grids' own description, so a column added there is tried too.
    // The others are the remaining factors or amounts of the same line.
    for (const DescrizioneGriglia &griglia : Griglie()) {
        QStringList factors;
        for (int c = 0; c < griglia.colonne.size(); ++c) {
            if (griglia.colonne[c].fattore() || griglia.colonne[c].ruolo == Importo)
                factors << QString::number(c);
        }
        for (const QString &column : factors) {
            const ColonnaCosti &figure = griglia.colonne[column.toInt()];
            QStringList others = factors;
            others.removeOne(column);
            figures.push_back({griglia.nome, column.toInt(), figure.intestazione,
                figure.ruolo == Prezzo || figure.ruolo == Importo, others});
            // Within the bound as typed, over it as counted.
            if (figure.ruolo == FattoreIntero)
                figures.back().typed = "999999999999,99";
        }
    }
    const QStringList selection = {"Text1(4)", "Text1(5)", "Text1(6)"};
    for (const auto &[box, name, amount] :
        {std::tuple("Text1(4)", "N° Soggetti", false), {"Text1(5)", "Ore", false}, {"Text1(6)", "Costo", true}}) {
        QStringList others = selection;
        others.removeOne(box);
        figures.push_back({box, -1, name, amount, others});
    }
    ASSERT_GT(figures.size(), 50U);

    // Nothing that large anywhere in the action's figures.
    QStringList columns;
    for (const char *table : {"SpeseSez3", "SpeseRaggiungimento", "SpeseStages", "AttrezzatureMateriale",
             "MaterialiServizi", "SpeseRisorse", "SpeseViaggioDocenti"}) {
        for (const QString &column :
            rows(QString("SELECT name FROM pragma_table_info('%1') WHERE type = 'REAL'").arg(table)))
            columns << QString("(SELECT count(*) FROM %1 WHERE abs(%2) >= 1e12)").arg(table, column);
    }
    // Adds up, over each REAL column of those tables, the rows at or past 1e12; 0 means that
    // nothing oversized reached the archive.
    const QString overTheBound = "SELECT " + columns.join(" + ");

    const std::vector<std::function<void()>> waysOut = {
        [&] { forward(); }, [&] { menu("Sezione1"); }, [&] { mainWindow().workspace().current()->close(); }};
    int way = 0;
    bool leftTheWindow = true;
    for (const Figure &figure : figures) {
        // With the others empty the line has no product to speak of, so the refusal must come from
        // the figure itself; with the others at 2, the message must still name the figure and not
        // the line's total.
        for (const bool othersFilled : {false, true}) {
            const std::string trace =
                (figure.control + ' ' + figure.name).toStdString() + (othersFilled ? ", full" : "");
            SCOPED_TRACE(trace);
            // Reads the flag and clears it in one step. The first way out, the arrow, stays in the
            // window and the next figure can go on from there; the other two leave it, and the
            // action is opened anew.
            if (std::exchange(leftTheWindow, false)) {
                menu("Sezione4");
                openAction();
            }
            const auto pageOf = [](const QWidget *control) {
                while (!control->objectName().startsWith("Frame1("))
                    control = control->parentWidget();
                // "Frame1(" is seven characters long, and chopped drops the closing bracket:
                // Frame1(10) gives 10.
                return control->objectName().mid(7).chopped(1).toInt();
            };
            while (!isShown(figure.control)) {
                int shown = 1;
                while (shown < 11 && !onPage(shown))
                    ++shown;
                shown < pageOf(find(figure.control)) ? forward() : back();
            }
            for (const QString &other : figure.others) {
                if (othersFilled && figure.column >= 0)
                    enterCell(figure.control, 0, other.toInt(), "2");
                else if (othersFilled)
                    enter(other, "2");
            }
            expectMessage(
                figure.name + '\n' + (figure.amount ? "L'importo" : "Il numero") + " è troppo grande: " + largest);
            if (figure.column >= 0) {
                enterCell(figure.control, 0, figure.column, figure.typed);
            } else {
                enter(figure.control, figure.typed);
                type("\t");
            }
            settle();
            // Told on that cell or box, which holds the entry again, to be mended or let go.
            const auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            EXPECT_EQ(editor ? editor->selectedText() : QString(), figure.typed);
            const QWidget *control = find(figure.control);
            EXPECT_TRUE(editor && (editor == control || control->isAncestorOf(editor)));
            // Escape gives up the cell's entry and Delete clears the selected text of the box, so
            // that the way out below is no longer held.
            press(figure.column >= 0 ? Qt::Key_Escape : Qt::Key_Delete);
            // Worked out before way is increased in the next line, so both speak of the same way.
            leftTheWindow = way % waysOut.size() != 0;
            waysOut[way++ % waysOut.size()]();
            settle();
            EXPECT_EQ(row(overTheBound), "0");
        }
    }
}

// Of a grid whose lines have labels, a refused cell is named by its line and its column: the column alone is every
// line's.
TEST_F(Sezione4Totali, ARefusedCellOfALabelledLineIsNamedByItsLineAndColumn)
{
    openAction();
    expectMessage("Retrib.Occupati, N° Dest.\n\"abc\" non è un numero");
    enterCell("VSFlexGrid1", 1, 1, "abc");
    press(Qt::Key_Escape);
}

TEST_F(Sezione4Totali, AFigureOverTheLargestHoldsTheSheetWhicheverWayTheUserGoes)
{
    const auto windowsMenu = [this] {
        QMenuBar *bar = mainWindow().menuBar();
        auto *windows = bar->findChild<QMenu *>("Finestre");
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(windows->menuAction()).center());
        settle();
        QTest::mouseClick(windows, Qt::LeftButton, {}, windows->actionGeometry(windows->actions().first()).center());
        settle();
    };
    struct Way
    {
        const char *name;
        std::function<void()> go;
        bool asks; // whether the window is closing, so that the user may still let the entry go
    };
    const std::vector<Way> ways = {
        {"next window", [&] { press(Qt::Key_F6, Qt::ControlModifier); }, false},
        {"previous window", [&] { press(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier); }, false},
        {"Finestre", windowsMenu, false},
        {"back arrow", [&] { back(); }, false},
        {"another project", [&] { menu("Archiviazione"); }, true},
        {"Uscita", [&] { menu("Uscita"); }, true},
    };
    const QString figure = "1000000000000";
    QApplication::clipboard()->setText(figure);
    const QString stored = "SELECT INAIL, (SELECT count(*) FROM SpeseRaggiungimento) FROM SpeseSez3 WHERE IDSEZ3 = 7";
    openAction();
    for (const auto &[name, go, asks] : ways) {
        for (const bool inBox : {true, false}) {
            SCOPED_TRACE(std::string(name) + (inBox ? ", box" : ", cell"));
            // Pasted, and not yet left.
            if (inBox) {
                click("Text1(0)");
                press(Qt::Key_A, Qt::ControlModifier);
            } else {
                clickCell("VSFlexGrid2(0)", 0, 1);
            }
            press(Qt::Key_V, Qt::ControlModifier);
            expectMessage(
                inBox ? "Assicurazione INAIL\nL'importo è troppo grande" : "N° Destinatari\nIl numero è troppo grande",
                asks ? QMessageBox::No : QMessageBox::Ok);
            go();
            settle();
            EXPECT_EQ(currentWindow(), "Sezione4Form");
            EXPECT_TRUE(onPage(1));
            EXPECT_EQ(row(stored), "NULL|0");
            const auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            EXPECT_EQ(editor ? editor->selectedText() : QString(), figure);
            // In the first case the focused editor is the box itself; in the second it is another
            // one, opened inside the grid.
            EXPECT_TRUE(editor && (editor == find("Text1(0)")) == inBox);
            press(inBox ? Qt::Key_Delete : Qt::Key_Escape);
        }
    }
}

// Dragged from another program into a box that the user is not in: the user is then in it, as after typing there.
TEST_F(Sezione4Totali, AFigureDroppedIntoABoxIsRefusedWhenTheBoxIsLeft)
{
    openAction();
    click("Text1(0)");
    QWidget *box = find("Text1(1)");
    QMimeData figure;
    figure.setText("1e13");
    const QPoint place = box->rect().center();
    QDragEnterEvent enter(place, Qt::CopyAction, &figure, Qt::LeftButton, {});
    QDragMoveEvent move(place, Qt::CopyAction, &figure, Qt::LeftButton, {});
    QDropEvent drop(place, Qt::CopyAction, &figure, Qt::LeftButton, {});
    for (QEvent *event : std::initializer_list<QEvent *>{&enter, &move, &drop})
        QApplication::sendEvent(box, event);
    settle();
    EXPECT_EQ(focusedControl(), "Text1(1)");
    expectMessage("Assicurazione in itinere\nL'importo è troppo grande");
    click("Text1(0)");
    EXPECT_EQ(focusedControl(), "Text1(1)");
    // The box held its 0 when 1e13 was dropped in front of it.
    EXPECT_EQ(find<QLineEdit>("Text1(1)")->selectedText(), "1e130");
    type("5\t");
    forward();
    EXPECT_EQ(row("SELECT AssItinere FROM SpeseSez3 WHERE IDSEZ3 = 7"), "5.0");
}

TEST_F(Sezione4Totali, AnAmountTooLargeToCountIsKeptAsTypedRefusedAndNeverStored)
{
    openAction();
    const auto editedCell = [] {
        const auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        return editor ? editor->selectedText() : QString();
    };
    enterLine("VSFlexGrid2(1)", 0, "2\t3\t4");
    // Each factor is within bounds, their product is not.
    expectMessage("N° Destinatari\nL'importo è troppo grande per essere calcolato.");
    // 2 · 5e11 · 4 = 4e12. The refusal leaves the grid with the old 3 and 24,00, while the new
    // figure waits in the editor, written out in plain digits.
    enterCell("VSFlexGrid2(1)", 0, 1, "5e11");
    EXPECT_THAT(cells("VSFlexGrid2(1)"), ElementsAre("2|3|4|24,00", "|||"));
    EXPECT_EQ(editedCell(), "500000000000");
    type("3\n");

    enter("Text1(0)", "10000000000000");
    EXPECT_EQ(text("Text1(0)"), "10000000000000");
    expectMessage("Assicurazione INAIL\nL'importo è troppo grande: al massimo 999.999.999.999,99.");
    type("\t");
    EXPECT_EQ(focusedControl(), "Text1(0)");

    // Each fits, their sum does not. A menu command lets go of the box, and the save refuses it.
    type("9e11\t9e11");
    expectMessage("Assicurazione in itinere\nL'importo è troppo grande per essere calcolato.");
    menu("Sezione1");
    EXPECT_EQ(focusedControl(), "Text1(1)");
    // Typed over the selected entry, it makes 90, which brings the sum back within the bound.
    type("9e1");

    clickCell("VSFlexGrid2(1)", 0, 0);
    type("1e200");
    expectMessage("Importo\nL'importo è troppo grande: al massimo 999.999.999.999,99.");
    menu("Sezione1");
    EXPECT_EQ(editedCell(), "1e200");
    EXPECT_EQ(storedTotal(), "NULL");
    type("1\n");
    menu("Sezione1");
    // 900000000000 + 90 from the boxes and 1·3·4 = 12 from the mended line.
    EXPECT_EQ(storedTotal(), "900000000102.0");
}

} // namespace
} // namespace velmora::test
