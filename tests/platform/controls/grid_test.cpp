#include "platform/controls/grid.h"

#include "support/hearing.h"
#include "support/velmoratest.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace velmora::test {
namespace {

/// A grid of two rows between two boxes, in a window of its own, with the cursor in its first editable cell.
class GridEditing : public VelmoraTest
{
protected:
    GridEditing()
    {
        constexpr auto readOnly = GridColumn::Access::ReadOnly;
        grid = new Grid("grid",
            {{"Label", 1, Qt::AlignLeft, readOnly}, {"Text"},
                {.header = "Choice", .choices = {"Affitto", "Acquisto", "Noleggio"}},
                {"Total", 1, Qt::AlignRight, readOnly}});
        grid->setRows({{"first", "a"}, {"second", "b"}});
        QObject::connect(grid, &Grid::cellEdited, [this] { ++edits; });

        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        window.show();
        window.activateWindow();
        before->setFocus();
        settle();
        type("\t");
    }

    QString content() const { return grid->rows()[0].join('|') + ' ' + grid->rows()[1].join('|'); }
    QPoint cursor() const { return {grid->currentIndex().column(), grid->currentIndex().row()}; }

    QWidget window;
    QLineEdit *before = new QLineEdit;
    QLineEdit *after = new QLineEdit;
    Grid *grid;
    int edits = 0;
};

TEST_F(GridEditing, TypingReplacesACellAndEveryWayOutButEscapeCommitsOnce)
{
    type("12\n");
    EXPECT_EQ(content(), "first|12|| second|b||");
    EXPECT_EQ(cursor(), QPoint(1, 0));
    type("lost");
    press(Qt::Key_Escape);
    EXPECT_EQ(content(), "first|12|| second|b||");
    type("down");
    press(Qt::Key_Down);
    type("tab\t");
    EXPECT_EQ(content(), "first|down|| second|tab||");
    EXPECT_EQ(cursor(), QPoint(2, 1));

    press(Qt::Key_Left);
    type("menu");
    Grid::finishEditingIn(&window);
    EXPECT_EQ(content(), "first|down|| second|menu||");
    type("click");
    click(after);
    EXPECT_EQ(content(), "first|down|| second|click||");
    EXPECT_EQ(edits, 5);
}

TEST_F(GridEditing, AnArrowOutOfTheTextCommitsAndMovesAlsoIntoARowNotYetThere)
{
    QObject::connect(grid, &Grid::cellEdited, grid, &Grid::appendRow);
    press(Qt::Key_Down);
    type("100");
    press(Qt::Key_Down);
    type("20");
    press(Qt::Key_Left);
    type("5");
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_EQ(grid->rows()[1][1] + ' ' + grid->rows()[2][1], "100 250");
    EXPECT_EQ(cursor(), QPoint(2, 2));
}

TEST_F(GridEditing, TabTakesTheMarkedItemOfAnOpenListAndTypingStartsFromTheTop)
{
    type("\t\n");
    press(Qt::Key_End);
    type("\tnext\ta\n");
    type("a\n");
    EXPECT_EQ(content(), "first|a|Noleggio| second|next|Affitto|");
}

TEST_F(GridEditing, DeleteAndPasteActOnTheCurrentCellUnlessItIsReadOnly)
{
    press(Qt::Key_Delete);
    press(Qt::Key_Down);
    QApplication::clipboard()->setText("1.234");
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_Period, Qt::KeypadModifier);
    type("5\n");
    EXPECT_EQ(content(), "first||| second|1.234,5||");

    press(Qt::Key_Left);
    press(Qt::Key_Delete);
    type("f\n");
    EXPECT_EQ(content(), "first||| second|1.234,5||");
    EXPECT_EQ(cursor(), QPoint(0, 1));
}

TEST_F(GridEditing, APastedTabOrLineBreakBecomesABlank)
{
    QApplication::clipboard()->setText("x\ty\r\nz");
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_Return);
    EXPECT_EQ(content(), "first|x y  z|| second|b||");
}

TEST_F(GridEditing, APastedControlCharacterIsDropped)
{
    QApplication::clipboard()->setText(QString("x") + QChar(0) + "y" + QChar(0x1B));
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_Return);
    EXPECT_EQ(content(), "first|xy|| second|b||");
}

TEST_F(GridEditing, ADropDownCellTakesOnlyItsItems)
{
    type("\tzz\n");
    EXPECT_EQ(edits, 0);
    type("acq");
    press(Qt::Key_Down);
    EXPECT_EQ(content(), "first|a|Acquisto| second|b||");

    press(Qt::Key_Return);
    ASSERT_TRUE(QApplication::activePopupWidget());
    press(Qt::Key_End);
    press(Qt::Key_Return);
    EXPECT_EQ(content(), "first|a|Acquisto| second|b|Noleggio|");
    EXPECT_TRUE(grid->hasFocus());

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 2)).center());
    ASSERT_TRUE(QApplication::activePopupWidget());
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    EXPECT_EQ(content(), "first|a|Affitto| second|b|Noleggio|");
}

TEST_F(GridEditing, TabWalksTheEditableCellsAndLeavesAtEitherEnd)
{
    type("x");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());
    type("\t\t\t");
    EXPECT_EQ(cursor(), QPoint(1, 1));
    type("\tn\t");
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(content(), "first|x|| second|b|Noleggio|");
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(cursor(), QPoint(2, 1)) << "back in at the last cell";
    EXPECT_TRUE(grid->hasFocus());
}

// A screen reader hears which cells take typing, the heads of the lines and columns, and the focus on the current cell
// only while the grid has the keys.
TEST_F(GridEditing, TellsAScreenReaderWhichCellsTakeTypingAndWhereTheKeysAre)
{
    QAccessibleTableInterface *cells = QAccessible::queryAccessibleInterface(grid)->tableInterface();
    ASSERT_NE(cells, nullptr);
    const auto state = [&](int row, int column) { return cells->cellAt(row, column)->state(); };
    EXPECT_EQ(cells->columnDescription(3), "Total");
    // A line is told by the label in its first column.
    EXPECT_EQ(cells->rowDescription(1), "second");
    QAccessibleTableCellInterface *entry = cells->cellAt(1, 2)->tableCellInterface();
    ASSERT_EQ(entry->rowHeaderCells().size(), 1);
    EXPECT_EQ(entry->rowHeaderCells().front()->text(QAccessible::Name), "second");
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            const bool computed = column == 0 || column == 3;
            EXPECT_EQ(state(row, column).readOnly, computed) << row << column;
            EXPECT_EQ(state(row, column).editable, !computed) << row << column;
        }
    }
    EXPECT_TRUE(state(0, 1).focused);
    EXPECT_FALSE(state(0, 2).focused);
    type("x");
    EXPECT_FALSE(state(0, 1).focused) << "the editor has the keys";
    press(Qt::Key_Return);
    const QPoint current = cursor();
    EXPECT_TRUE(state(current.y(), current.x()).focused);
    after->setFocus();
    EXPECT_FALSE(state(current.y(), current.x()).focused);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(grid)->state().focused);
}

// A cell that the user types into, or opens by F2 or Enter, is heard once as its editor takes the keys, by the head of
// its line and its column: the cell's own name without the value, which the editor then says itself.
TEST_F(GridEditing, ACellBeingEditedIsHeardByItsLineAndColumn)
{
    FocusEvents events;
    const struct
    {
        int column;
        std::function<void()> open;
        QString heard;
    } cells[] = {
        {1, [this] { type("x"); }, "[EditableText] first, Text"},
        {1, [this] { press(Qt::Key_F2); }, "[EditableText] first, Text"},
        {2, [this] { type("a"); }, "[ComboBox] first, Choice"},
        {2, [this] { press(Qt::Key_F2); }, "[ComboBox] first, Choice"},
    };
    for (const auto &cell : cells) {
        SCOPED_TRACE(qPrintable(cell.heard));
        grid->setCurrentIndex(grid->model()->index(0, cell.column));
        events.take();
        cell.open();
        ASSERT_NE(QApplication::focusWidget(), grid) << "no editor";
        EXPECT_EQ(events.expectOneForTheFocus(), cell.heard);
        press(Qt::Key_Escape);
    }
}

// Shift+Tab comes back to what was entered, past the blank rows offered below it; into a blank grid at its top.
TEST_F(GridEditing, ShiftTabComesInAtTheLastCellOfTheEntries)
{
    for (const auto &[rows, last] : {std::pair(QList<QStringList>{{"first", "a"}, {}, {}}, QPoint(2, 0)),
             {{{"first"}, {}, {"", "", "Affitto"}, {}}, QPoint(2, 2)}, {{{}, {}}, QPoint(2, 0)}}) {
        grid->setRows(rows);
        after->setFocus();
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(cursor(), last) << rows.size();
    }
}

TEST_F(GridEditing, NewRowsDropAnEditUnderWay)
{
    type("stale");
    grid->setRows({{"third", "c"}, {"fourth", "d"}});
    settle();
    grid->finishEditing();
    EXPECT_EQ(content(), "third|c|| fourth|d||");
    EXPECT_EQ(edits, 0);
}

TEST_F(GridEditing, TheClickThatMakesAGridGrowLandsWhereItWasAimed)
{
    QObject::connect(grid, &Grid::cellEdited, grid, &Grid::appendRow);
    grid->setRows(QList<QStringList>(9));
    grid->setFixedHeight(grid->minimumSizeHint().height() + grid->rowHeight(0) * 2 / 3);
    grid->setCurrentIndex(grid->model()->index(8, 1));
    settle();
    grid->scrollToBottom();
    type("open");

    const QPoint aim = grid->visualRect(grid->model()->index(8, 3)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, aim);
    EXPECT_EQ(grid->rowCount(), 10);
    EXPECT_EQ(cursor(), QPoint(3, 8));
}

/// A grid of two columns that take only digits, in a window of its own, with the cursor in its first cell.
class GridRefusals : public VelmoraTest
{
protected:
    GridRefusals()
    {
        const auto digits = [](const QString &typed) {
            if (!std::ranges::all_of(typed, [](QChar c) { return c.isDigit(); }))
                throw std::runtime_error("Solo cifre.");
            return typed;
        };
        grid = new Grid("grid", {{.header = "A", .shownForm = digits}, {.header = "B", .shownForm = digits}});
        grid->setRows({{}});
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        window.show();
        window.activateWindow();
        grid->setFocus();
        settle();
    }

    /// As a test or a tool can send them, with no event between the keys.
    static void sendKeys(const QString &keys)
    {
        for (const QChar key : keys) {
            QWidget *target = QApplication::focusWidget();
            if (key == '\t' || key == '\n')
                QTest::sendKeyEvent(QTest::Click, target, key == '\t' ? Qt::Key_Tab : Qt::Key_Return, QString(), {});
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key.unicode()), key, {});
        }
    }

    QWidget window;
    Grid *grid;
};

TEST_F(GridRefusals, TwoRefusedCellsAreToldOneAtATimeAndTheUserGoesOn)
{
    // The first is refused, and the second is open on a wrong entry, before either is told: telling the first
    // closes the second, which lets its entry go rather than answer with a refusal of its own.
    sendKeys("x\ty");
    expectMessage("A\nSolo cifre.");
    settle();
    const auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    EXPECT_EQ(editor ? editor->selectedText() : QString(), "x");
    type("1\t2\n");
    EXPECT_EQ(grid->rows()[0].join('|'), "1|2");

    // Each refusal of the same cell is told once.
    sendKeys("x\nx\n");
    expectMessage("B\nSolo cifre.");
    settle();
    type("3\n");
    EXPECT_EQ(grid->rows()[0].join('|'), "1|3");
}

TEST_F(GridRefusals, ACellThatCannotOpenAgainForgetsTheEntryItWasToOpenWith)
{
    // The cell is open again, on its own text, before its refusal is told, and another program has the keys
    // meanwhile: the refused entry cannot come back, and the next cell to open shows its own text.
    sendKeys("x\n\n");
    QWidget other;
    other.show();
    other.activateWindow();
    expectMessage("A\nSolo cifre.");
    settle();
    window.activateWindow();
    settle();
    type("\t");
    press(Qt::Key_Return);
    const auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    EXPECT_EQ(editor ? editor->text() : "no editor", "");
}

} // namespace
} // namespace velmora::test
