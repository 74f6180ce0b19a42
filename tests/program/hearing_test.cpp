#include "platform/controls/workspace.h"
#include "support/hearing.h"
#include "support/printdialogs.h"
#include "support/velmoratest.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMetaEnum>

namespace velmora::test {
namespace {

/// What a screen reader is told through Qt's accessibility layer as the user moves with the keys.
class HeardAsTheUserMoves : public VelmoraTest
{
protected:
    HeardAsTheUserMoves() { addSampleProject(); }

    /// The first action for persons, on the first page of its cost sheet.
    void openCostSheet()
    {
        openProject(1);
        menu("Sezione4");
        doubleClick("List1(2)", 0);
        settle();
    }

    /// Tab round the page on show until the keys are back where the first press put them, on the same control and the
    /// same cell, then Shift+Tab back a step: each key is heard once, as what takes the keys.
    void tabRound(FocusEvents &events)
    {
        events.take();
        const auto where = [] {
            QWidget *keys = QApplication::focusWidget();
            const auto *view = qobject_cast<const QAbstractItemView *>(keys);
            return std::pair(keys, view ? QPersistentModelIndex(view->currentIndex()) : QPersistentModelIndex());
        };
        press(Qt::Key_Tab);
        events.expectOneForTheFocus();
        const auto first = where();
        constexpr int most = 200;
        int presses = 1;
        do {
            press(Qt::Key_Tab);
            ++presses;
            events.expectOneForTheFocus();
            // A grid is left from its last cell; a cell of its own is no stop of the page.
            ASSERT_TRUE(mainWindow().workspace().current()->isAncestorOf(where().first)) << "Tab left the window";
        } while (where() != first && presses < most);
        ASSERT_TRUE(where() == first) << "Tab did not come round in " << most << " presses";
        press(Qt::Key_Backtab);
        events.expectOneForTheFocus();
    }
};

// Every page of every window, by Tab round it and the arrow that turns it pressed by the space bar, and each window as
// it opens or comes forward: one event for each key, of what has the keys, on show and by a name. Tab went round
// through the window's frame, heard after the control; a window that came up gave the keys through controls of other
// pages and took them from the old window's control, each heard.
TEST_F(HeardAsTheUserMoves, EachKeyIsHeardOnceAsWhatTakesTheKeys)
{
    openProject(1);
    FocusEvents events;
    const struct
    {
        const char *window;
        int pages; // walked, each by Tab round it
        std::function<void()> open;
        bool afresh = false;
    } windows[] = {
        {"Sezione1Form", 1, [this] { menu("Sezione1"); }},
        {"Sezione2Form", 5, [this] { menu("Sezione2"); }},
        {"Sezione3Form", 17, [this] { menu("Sezione3"); }},
        {"Sezione4Form", 1, [this] { menu("Sezione4"); }, true},
        {"Sezione4Form", 10,
            [this, &events] {
                find<QWidget>("List1(2)")->setFocus(Qt::TabFocusReason);
                events.take();
                press(Qt::Key_Return);
                SCOPED_TRACE("a cost sheet");
                events.expectOneForTheFocus();
            }},
        {"Sezione4Form", 1,
            [this, &events] {
                // Heard as the print page comes, and again once the printout is built, where the keys then stay.
                menu("Stampa");
                const QStringList heard = events.take();
                ASSERT_EQ(heard.size(), 2) << qPrintable(heard.join(" / "));
                EXPECT_TRUE(heard.back().startsWith("[Button] Avvia Stampa")) << qPrintable(heard.back());
            }},
        {"Preview", 1,
            [this, &events] {
                // The dialog is heard as it comes; the window, once it has gone.
                expectDialog("QPageSetupDialog", [&events](QDialog &dialog) {
                    events.take();
                    dialog.accept();
                });
                click("AvviaStampa");
            }},
    };
    // A window that opens, then from window to window, each heard once by the control that takes the keys there.
    menu("Sezione2");
    events.expectOneForTheFocus();
    for (const Qt::KeyboardModifiers modifiers :
        {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        press(Qt::Key_F6, modifiers);
        events.expectOneForTheFocus();
    }
    for (const auto &window : windows) {
        // A window that an arrow has just brought forward is not heard again; section 4 in front opens afresh.
        const bool there = currentWindow() == window.window && !window.afresh;
        window.open();
        ASSERT_EQ(currentWindow(), window.window);
        if (!there) {
            SCOPED_TRACE(testing::Message() << "opening " << window.window);
            events.expectOneForTheFocus();
        }
        int page = 0;
        for (;;) {
            SCOPED_TRACE(testing::Message() << window.window << " page " << page);
            tabRound(events);
            ++page;
            QWidget *onward = arrow("Avanti");
            if (!onward || (window.window == QString("Sezione4Form") && isShown("List1(2)")))
                break;
            onward->setFocus(Qt::TabFocusReason);
            events.take();
            press(Qt::Key_Space);
            // A turn, or the next window that the last page's arrow leads on to.
            events.expectOneForTheFocus();
            if (currentWindow() != window.window)
                break;
        }
        EXPECT_EQ(page, window.pages) << window.window;
    }
    // Back from the preview to section 4, and on round the windows.
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(testing::Message() << "Ctrl+F6 " << turn);
        press(Qt::Key_F6, Qt::ControlModifier);
        events.expectOneForTheFocus();
    }
}

// A message has the keys on its default button, heard with the message as the box's description; the text itself is no
// stop of its own, and nothing else says that it has the keys.
TEST_F(HeardAsTheUserMoves, AMessageIsHeardByItsDefaultButton)
{
    openProject(1);
    menu("Sezione4");
    const struct
    {
        bool actionChosen;
        QStringList buttons; // the default first, then as Tab reaches them
    } boxes[] = {
        {false, {"OK"}},
        {true, {"Annulla", "OK"}},
    };
    for (const auto &box : boxes) {
        SCOPED_TRACE(qPrintable(box.buttons.join(", ")));
        if (box.actionChosen)
            choose("List1(2)", 0);
        find<QWidget>("EliminaValoriSez4")->setFocus(Qt::TabFocusReason);
        FocusEvents events;
        expectDialog("QMessageBox", [&](QDialog &dialog) {
            EXPECT_EQ(events.expectOneForTheFocus().section(" — ", 0, 0), "[Button] " + box.buttons.front());
            EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Description),
                static_cast<QMessageBox &>(dialog).text());
            EXPECT_THAT(falselyFocusedIn(&dialog), IsEmpty());
            for (QWidget *part : dialog.findChildren<QWidget *>()) {
                if (part->isVisible() && part->focusPolicy() != Qt::NoFocus) {
                    EXPECT_TRUE(qobject_cast<QAbstractButton *>(part)) << qPrintable(part->metaObject()->className());
                }
            }
            for (const QString &button : box.buttons.mid(1)) {
                press(Qt::Key_Tab);
                EXPECT_EQ(events.expectOneForTheFocus().section(" — ", 0, 0), "[Button] " + button);
            }
        });
        press(Qt::Key_Space);
    }
}

// Each cell by the head of its row, its column's heading and its value, as the caret reaches it; Qt's own view counted
// a row head and a corner that the grid does not have, and announced a cell two on, or the grid itself.
TEST_F(HeardAsTheUserMoves, AGridSpeaksTheCellWithTheCaret)
{
    openCostSheet();
    ASSERT_EQ(focusedControl(), "VSFlexGrid1");
    FocusEvents events;
    const struct
    {
        int row, column;
        const char *heard;
    } cells[] = {
        {0, 2, "[Cell] Indennità Disoccupati, Costo, 2,5"},
        {0, 3, "[Cell] Indennità Disoccupati, N° Ore/Mesi, 200"},
        {1, 1, "[Cell] Retrib.Occupati, N° Dest., 25"},
        {1, 2, "[Cell] Retrib.Occupati, Costo, 9,6"},
        {1, 3, "[Cell] Retrib.Occupati, N° Ore/Mesi, 100"},
        {2, 1, "[Cell] Sostegno al Reddito, N° Dest., 1"},
        {4, 3, "[Cell] Incentivi all'occupaz., N° Ore/Mesi, 80"},
        {5, 3, "[Cell] Voucher, N° Ore/Mesi, 30"},
    };
    auto *grid = find<QAbstractItemView>("VSFlexGrid1");
    for (const auto &cell : cells) {
        SCOPED_TRACE(cell.heard);
        while (grid->currentIndex() != grid->model()->index(cell.row, cell.column) && grid->hasFocus()) {
            press(Qt::Key_Tab);
            events.expectOneForTheFocus();
        }
        EXPECT_EQ(events.take(), QStringList()) << "heard twice";
        const QAccessibleInterface *current = QAccessible::queryAccessibleInterface(grid)->focusChild();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ("[Cell] " + current->text(QAccessible::Name), cell.heard);
    }
    // Out of the last cell in one press, onto the box beside the grid.
    press(Qt::Key_Tab);
    EXPECT_EQ(events.expectOneForTheFocus(), "[EditableText] Assicurazione INAIL");
    // Back into it at the last cell, and up it by the arrows, cell by cell.
    press(Qt::Key_Backtab);
    EXPECT_EQ(focusedControl(), "VSFlexGrid1");
    events.take();
    for (const char *heard :
        {"[Cell] Incentivi all'occupaz., N° Ore/Mesi, 80", "[Cell] Incentivi all'occupaz., Costo, 3"}) {
        press(grid->currentIndex().row() == 5 ? Qt::Key_Up : Qt::Key_Left);
        EXPECT_EQ(events.expectOneForTheFocus(), heard);
    }
    // Typing into the cell gives the keys to its editor, heard by the cell's line and column.
    type("7");
    EXPECT_EQ(events.expectOneForTheFocus(), "[EditableText] Incentivi all'occupaz., Costo");
}

// A click onto a list or a grid is heard once, as the item or cell clicked; Qt told of the view itself first.
TEST_F(HeardAsTheUserMoves, AClickOntoAListOrAGridIsHeardOnceAsWhatIsClicked)
{
    openProject(1);
    menu("Sezione4");
    settle();
    FocusEvents events;
    for (const char *list : {"List1(2)", "List1(1)"}) {
        SCOPED_TRACE(list);
        events.take();
        choose(list, 0);
        ASSERT_EQ(focusedControl(), list);
        events.expectOneForTheFocus();
    }
    doubleClick("List1(2)", 0);
    settle();
    press(Qt::Key_Backtab);
    ASSERT_NE(focusedControl(), "VSFlexGrid1");
    events.take();
    clickCell("VSFlexGrid1", 1, 2);
    ASSERT_EQ(focusedControl(), "VSFlexGrid1");
    EXPECT_EQ(events.expectOneForTheFocus(), "[Cell] Retrib.Occupati, Costo, 9,6");
}

using HeardInAnEmptyArchive = VelmoraTest;

// A list with no item is heard itself as it takes the keys, whether Tab or a click brings them.
TEST_F(HeardInAnEmptyArchive, AListOfNoItemIsHeardItself)
{
    FocusEvents events;
    expectDialog("ArchiviazioneForm", [&](QDialog &) {
        ASSERT_THAT(items("List1"), IsEmpty());
        settle();
        for (int stop = 0; stop < 20 && focusedControl() != "List1"; ++stop)
            press(Qt::Key_Tab);
        ASSERT_EQ(focusedControl(), "List1");
        EXPECT_EQ(events.expectOneForTheFocus().section(" — ", 0, 0), "[List] " + nameOf(find("List1")));
        press(Qt::Key_Tab);
        events.take();
        click("List1");
        ASSERT_EQ(focusedControl(), "List1");
        EXPECT_EQ(events.expectOneForTheFocus().section(" — ", 0, 0), "[List] " + nameOf(find("List1")));
    });
    menu("Archiviazione");
}

QString roleOf(QAccessible::Role role)
{
    return QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
}

// What a screen reader hears of a thing is what it is and the whole of the caption that it stands under, read through
// Qt's accessibility layer: a grid of figures by its frame, an option by the caption of its line, a frame of no caption
// of its own by the lines over it, a grid under a caption that trails off by the heading over that, and no dots.
TEST_F(HeardAsTheUserMoves, EachThingIsHeardAsWhatItIsByTheWholeCaptionOverIt)
{
    using Heard = QAccessibleInterface *;
    const auto heard = [this](const char *control) -> Heard {
        return QAccessible::queryAccessibleInterface(find(control));
    };
    const auto frameAround = [this](const char *control) -> Heard {
        QWidget *widget = find(control);
        while (widget && !qobject_cast<QGroupBox *>(widget))
            widget = widget->parentWidget();
        return QAccessible::queryAccessibleInterface(widget);
    };
    const auto cell = [heard](const char *grid, int row, int column) {
        return heard(grid)->tableInterface()->cellAt(row, column);
    };
    const std::map<QString, std::function<void()>> places = {
        {"un progetto nuovo", [this] { openProject(addProject()); }},
        {"sezione 1", [this] { openProject(1); }},
        {"sezione 2", [this] { menu("Sezione2"); }},
        {"sezione 3, 3.2",
            [this] {
                menu("Sezione3");
                forward();
            }},
        {"costi, 2",
            [this] {
                menu("Sezione4");
                doubleClick("List1(2)", 0);
                forward();
            }},
        {"costi, 7", [this] { forward(5); }},
        {"stampa", [this] { menu("Stampa"); }},
        {"anteprima",
            [this] {
                expectPageSetUp(*this);
                click("AvviaStampa");
            }},
    };
    const struct
    {
        const char *place;
        std::function<Heard()> object;
        QAccessible::Role role;
        QString name;
    } cases[] = {
        // What a figure of nothing shows, the decimal sign alone, is not read.
        {"un progetto nuovo", [&] { return cell("MSFlexGrid1", 0, 2); }, QAccessible::Cell, "Quota Z.A.L. 70%"},
        {"sezione 1", [&] { return heard("MSFlexGrid1"); }, QAccessible::Table, "1.2 Costo del Progetto"},
        // Its first column is a figure like the others, not the head of its line.
        {"sezione 1", [&] { return cell("MSFlexGrid1", 0, 0); }, QAccessible::Cell, "% Cofinanziamento, 19,22"},
        {"sezione 1", [&] { return cell("MSFlexGrid1", 0, 2); }, QAccessible::Cell, "Quota Z.A.L. 70%, 70.590,1"},
        {"sezione 1", [&] { return heard("Option4(0)"); }, QAccessible::RadioButton, "Operatore di Diritto, Pubblico"},
        {"sezione 1", [&] { return heard("Option4(1)"); }, QAccessible::RadioButton, "Operatore di Diritto, Privato"},
        {"sezione 1", [&] { return heard("Frame3"); }, QAccessible::Grouping, "Intervento per"},
        {"sezione 1",
            [this] {
                find<QComboBox>("Combo4")->showPopup();
                return QAccessible::queryAccessibleInterface(find<QComboBox>("Combo4")->view());
            },
            QAccessible::List, "Priorità"},
        {"sezione 2", [&] { return heard("Frame4(0)"); }, QAccessible::Grouping, "2.3/A Ambito territoriale."},
        {"sezione 3, 3.2", [&] { return frameAround("Option4(0)"); }, QAccessible::Grouping,
            "3.3 Livello di Scolarità e requisiti min. richiesti per l'ammissione all'att. format."},
        {"costi, 2", [&] { return heard("VSFlexGrid8"); }, QAccessible::Table,
            "4B Preparazione delle Attività (Altri Costi)"},
        {"costi, 2", [&] { return heard("Text9"); }, QAccessible::EditableText,
            "4B Preparazione delle Attività (Altri Costi), Totale"},
        {"costi, 7", [&] { return heard("VSFlexGrid6"); }, QAccessible::Table, "4D Risorse Umane"},
        {"stampa", [&] { return heard("Frame40"); }, QAccessible::Grouping,
            "Al termine della preparazione del progetto"},
        {"stampa", [&] { return heard("Label11"); }, QAccessible::StaticText, "Preparazione progetto per la stampa"},
        {"anteprima", [this] { return QAccessible::queryAccessibleInterface(find("PicZ")->parentWidget()); },
            QAccessible::Document, "Pagina 1 di %pages"},
        {"anteprima", [&] { return heard("txtTotalPages"); }, QAccessible::EditableText, "Totale pagine"},
    };
    QString place;
    for (const auto &each : cases) {
        SCOPED_TRACE(qPrintable(each.place + QString(": ") + each.name));
        if (each.place != place)
            places.at(place = each.place)();
        const QAccessibleInterface *object = each.object();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(roleOf(object->role()), roleOf(each.role));
        const QComboBox *pages = place == "anteprima" ? find<QComboBox>("cboPageNo") : nullptr;
        EXPECT_EQ(object->text(QAccessible::Name),
            pages ? QString(each.name).replace("%pages", QString::number(pages->count())) : each.name);
    }
    // A figure that Tab passes by, though a click focuses it, so that it can be copied.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(find("txtTotalPages"))->state().focusable);
    click("txtTotalPages");
    EXPECT_EQ(focusedControl(), "txtTotalPages");
}

// Each turn by the arrow that the space bar pressed names that arrow once, with the new page's heading; the page
// itself, or the arrow on the page that went, is no longer heard, nor a header that every page of the window repeats.
TEST_F(HeardAsTheUserMoves, APageTurnIsHeardWithTheNewPagesHeading)
{
    openProject(1);
    FocusEvents events;
    // Turns by the arrow, at most so many, while there is one and it leads to a page of the same window.
    const auto turns = [&](const QString &way, int most) {
        QStringList headings;
        const QString window = currentWindow();
        for (QWidget *onward = arrow(way); onward && headings.size() < most; onward = arrow(way)) {
            onward->setFocus(Qt::TabFocusReason);
            events.take();
            press(Qt::Key_Space);
            if (currentWindow() != window)
                break;
            const QString heard = events.expectOneForTheFocus();
            EXPECT_TRUE(heard.startsWith("[Button] " + way + " — ")) << qPrintable(heard);
            headings << heard.section(" — ", 1);
        }
        return headings;
    };
    // The last page's arrow leads on to section 4.
    menu("Sezione3");
    QStringList headings = turns("Avanti", 100);
    ASSERT_EQ(currentWindow(), "Sezione4Form");
    ASSERT_GE(headings.size(), 10);
    EXPECT_THAT(headings, testing::Contains("3.5 Analisi del Contesto."));
    EXPECT_THAT(headings, testing::Contains("3.42 Ricercatori"));
    EXPECT_THAT(headings, testing::Not(testing::Contains("Avanti")));
    // A cost sheet, on and back to its first page, under the kind of the action that heads every page.
    doubleClick("List1(2)", 0);
    settle();
    const QString kind = find<QLabel>("Label2(0)")->text();
    ASSERT_FALSE(kind.isEmpty());
    headings = turns("Avanti", 3);
    headings += turns("Indietro", 3);
    ASSERT_EQ(headings.size(), 6) << qPrintable(headings.join(" / "));
    EXPECT_EQ(headings.back(), "A - Spese per i Destinatari dell'azione");
    EXPECT_THAT(headings, testing::Not(testing::Contains(kind)));
    // The heading goes with the turn: the arrow reached again by the keys is heard without it.
    ASSERT_EQ(focusedControl(), "Command1(1)");
    press(Qt::Key_Tab);
    events.take();
    press(Qt::Key_Backtab);
    const QString again = events.expectOneForTheFocus();
    EXPECT_TRUE(again.startsWith("[Button] Indietro")) << qPrintable(again);
    EXPECT_FALSE(again.contains(headings.back())) << qPrintable(again);
}

} // namespace
} // namespace velmora::test
