#include "platform/controls/workspace.h"
#include "support/hearing.h"
#include "support/velmoratest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace velmora::test {
namespace {

class EveryPage : public VelmoraTest
{
protected:
    EveryPage() { addSampleProject(); }

    /// Follows the arrows from section 1 to the last page of section 4.
    void onEveryPage(const std::function<void(const QString &number)> &look)
    {
        openProject(1);
        for (int page = 1;; ++page) {
            SCOPED_TRACE(testing::Message() << "page " << page << " in " << qPrintable(currentWindow()));
            look(QString("%1").arg(page, 2, 10, QChar('0')));
            if (currentWindow() == "Sezione4Form" && isShown("List1(2)"))
                doubleClick("List1(2)", 0);
            else if (arrow("Avanti"))
                forward();
            else
                break;
        }
        EXPECT_EQ(currentWindow(), "Sezione4Form");
    }

    /// What a screen reader is told, through Qt's accessibility layer: each control by a name of its own on its page,
    /// each total and locked box as text to be read, and the focus only where the keys go.
    void expectHeardAsSeen()
    {
        onEveryPage([this](const QString &) {
            QWidget *window = mainWindow().workspace().current();
            EXPECT_THAT(namingFaultsOf(window), IsEmpty());
            EXPECT_THAT(falselyFocusedIn(&mainWindow()), IsEmpty());
            // A strip of tabs that has the keys, as after a click on its current tab: it and that tab, nothing around
            // it.
            for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
                QTabBar *bar = tabs->tabBar();
                if (!bar->isVisible() || !bar->isEnabled())
                    continue;
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(bar->currentIndex()).center());
                settle();
                ASSERT_EQ(QApplication::focusWidget(), bar) << qPrintable(tabs->objectName());
                QAccessibleInterface *current = QAccessible::queryAccessibleInterface(bar)->focusChild();
                ASSERT_NE(current, nullptr);
                EXPECT_EQ(current->text(QAccessible::Name), bar->tabText(bar->currentIndex()).remove('&'));
                EXPECT_THAT(falselyFocusedIn(&mainWindow()), IsEmpty()) << qPrintable(tabs->objectName());
            }
            // A box of its own, that is; a whole editor stands disabled while it shows no entry.
            for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
                if (box->isVisible() && box->parentWidget()->isEnabled()) {
                    EXPECT_FALSE(QAccessible::queryAccessibleInterface(box)->state().disabled)
                        << qPrintable(box->objectName());
                }
            }
        });
    }
};

TEST_F(EveryPage, IsTidyAtItsOpeningSize)
{
    onEveryPage([this](const QString &number) {
        enterRealisticValues();
        expectTidy("opening-" + number);
    });
}

TEST_F(EveryPage, IsTidyWhenMaximised)
{
    mainWindow().showMaximized();
    settle();
    onEveryPage([this](const QString &number) {
        enterRealisticValues();
        expectTidy("maximised-" + number);
    });
}

TEST_F(EveryPage, IsTidyWithALargerFont)
{
    const QFont usual = QApplication::font();
    const auto restore = qScopeGuard([&usual] { QApplication::setFont(usual); });
    // The desktop's font at 144 dpi rather than 96.
    QFont large = usual;
    large.setPointSizeF(usual.pointSizeF() * 1.5);
    QApplication::setFont(large);
    restart();
    // What a screen of 1280 by 1024 leaves under the title bar, as measured with this font.
    mainWindow().resize(mainWindow().size().boundedTo({1280, 978}));
    settle();
    onEveryPage([this](const QString &number) {
        enterRealisticValues();
        expectTidy("large-" + number);
    });
}

// The first page of section 2/A, with realistic values, at the opening size: with the members of an association and
// with the proposing body's own details in their place.
TEST_F(EveryPage, TheProposingBodysPageFitsEitherWay)
{
    openProject(1);
    forward();
    ASSERT_TRUE(isChecked("Check4"));
    enterRealisticValues();
    expectTidy("associazione");
    click("Check4");
    enterRealisticValues();
    expectTidy("soggetto-proponente");
}

TEST_F(EveryPage, HasNoControlThatTabDoesNotReach)
{
    onEveryPage([this](const QString &) {
        QSet<const QWidget *> reached;
        for (int i = 0; i < 150; ++i) {
            press(Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        // A total or a locked box is there to be read, not to be typed in.
        for (const QWidget *control : reached) {
            const auto *box = qobject_cast<const QLineEdit *>(control);
            EXPECT_FALSE(box && box->isReadOnly()) << qPrintable(box->objectName());
        }
        // Within a group of options it is the arrow keys that move.
        for (const QWidget *control : mainWindow().workspace().current()->findChildren<QWidget *>()) {
            const bool isOurs = !control->objectName().isEmpty() && !control->objectName().startsWith("qt_");
            const bool takesInput = control->focusPolicy() != Qt::NoFocus && !control->property("readOnly").toBool();
            if (isOurs && takesInput && control->isVisible() && control->isEnabled() && !control->focusProxy()
                && !qobject_cast<const QRadioButton *>(control)) {
                EXPECT_TRUE(reached.contains(control)) << qPrintable(control->objectName());
            }
        }
    });
}

// Tab reaches the way on from every page, Space or Enter takes it, and the focus always lands on a control in sight.
TEST_F(EveryPage, CanBeWalkedWithTheKeysAlone)
{
    openProject(1);
    for (int page = 1;; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page << " in " << qPrintable(currentWindow()));
        const bool actions = currentWindow() == "Sezione4Form" && isShown("List1(2)");
        QWidget *wayOn = actions ? find("List1(2)") : arrow("Avanti");
        if (!wayOn)
            break;
        for (int i = 0; i < 200 && QApplication::focusWidget() != wayOn; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), wayOn);
        press(actions ? Qt::Key_Return : Qt::Key_Space);
        const QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(focused->isVisible() && !focused->objectName().isEmpty()) << focused->metaObject()->className();
    }
    EXPECT_EQ(currentWindow(), "Sezione4Form");
}

// A page that is heard as nothing at all would pass every other check of names.
TEST(Hearing, NothingHeardIsAFault)
{
    QWidget window;
    window.show();
    EXPECT_THAT(namingFaultsOf(&window), ElementsAre("no control heard"));
    auto *box = new QLineEdit(&window);
    box->setObjectName("Text1(1)");
    box->show();
    EXPECT_THAT(namingFaultsOf(&window), ElementsAre("no name: Text1(1)"));
}

TEST_F(EveryPage, TellsAScreenReaderWhatEachControlIs)
{
    expectHeardAsSeen();
}

// Until a year is chosen the frames and columns of three years show none: their place tells their boxes apart.
TEST_F(EveryPage, TellsAScreenReaderWhatEachControlIsBeforeAYearIsChosen)
{
    sql("UPDATE Principale SET ComboAnno = '', AttivitaFormativa = 1");
    expectHeardAsSeen();
}

/// What every column of a type holds.
struct Holding
{
    const char *name;
    const char *type;
    const char *value;
};

class EveryPageHolding : public EveryPage, public testing::WithParamInterface<Holding>
{};

// As another program or an older copy may leave them: in every number column a text that no number reads, or a value
// more precise than its box shows; in every text column the line breaks of another system. Only what the program
// writes of its own changes: what is counted from them, the time of the change, a language that is not chosen.
TEST_P(EveryPageHolding, KeepsEveryValueThatNobodyTypedAsStored)
{
    const Holding &holding = GetParam();
    const QStringList written = {"OreTeoria", "OrePratica", "Allievi", "Allieve", "DurataComplessiva", "vocispesa",
        "TotaleGenerale", "Totale", "UltimaModifica", "LinguaStr2"};
    QStringList unchanged;
    for (const QString &table : rows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        for (const QString &column :
            rows(QString("SELECT name FROM pragma_table_info('%1') WHERE type = '%2'").arg(table, holding.type))) {
            if (written.contains(column))
                continue;
            sql(QString("UPDATE %1 SET %2 = %3").arg(table, column, holding.value));
            unchanged << QString("SELECT '%1.%2' FROM %1 WHERE %2 IS NOT %3").arg(table, column, holding.value);
        }
    }
    onEveryPage([this](const QString &) {
        if (HasFailure())
            throw std::runtime_error("Held on this page");
    });
    menu("Sezione1");
    EXPECT_THAT(rows(unchanged.join(" UNION ALL ")), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Archive, EveryPageHolding,
    testing::Values(Holding{"NumbersAsText", "REAL", "'xyz'"}, Holding{"PreciseNumbers", "REAL", "1234.567"},
        Holding{"OtherLineBreaks", "TEXT", "'riga' || char(13) || char(10) || 'riga'"},
        Holding{"TruesOfAnotherProgram", "YESNO", "1"}),
    [](const testing::TestParamInfo<Holding> &holding) { return holding.param.name; });

} // namespace
} // namespace velmora::test
