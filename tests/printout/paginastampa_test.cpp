/*
 * Drives the print page through the main window, with the sample project open as project 1.
 * Choosing "Stampa" in the menu runs the build at once; the page then shows how it ended and,
 * after a success, lets the user start the preview or be told where the RTF file is. The tests
 * check the page's state, the document in the program folder and the rows of the database, which a
 * build must read afresh and, for the financial plan, leave as they are. Expected messages and
 * dialogs are set up before the action that brings them up.
 */
#include "frame/tabelle.h"
#include "platform/controls/workspace.h"
#include "platform/richtext/rtfreader.h"
#include "platform/system/files.h"
#include "support/hearing.h"
#include "support/printdialogs.h"
#include "support/velmoratest.h"

#include <QApplication>
#include <QClipboard>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTimer>

namespace velmora::test {
namespace {

class PaginaDiStampa : public VelmoraTest
{
protected:
    PaginaDiStampa()
    {
        addSampleProject();
        openProject(1);
    }

    QString document(int project = 1) const
    {
        return richtext::readRtfFile(programFolder() + QString("/Progetto%1.rtf").arg(project)).text();
    }

    // The cost tables and the figures that depend on them, as text for a comparison before and
    // after a build. Where the rowid is read too, a row deleted and written again under another
    // rowid counts as a change.
    QStringList financialPlan() const
    {
        QStringList all = rows("SELECT TotaleGenerale FROM Secondario; SELECT * FROM SpeseSez3;"
                               "SELECT rowid, * FROM ElencoAllegati");
        for (const char *table : TabelleDeiCosti)
            all += rows(QString("SELECT rowid, * FROM ") + table);
        return all;
    }
};

TEST_F(PaginaDiStampa, TellsAScreenReaderWhatEachControlIs)
{
    menu("Stampa");
    EXPECT_THAT(namingFaultsOf(mainWindow().workspace().current()), IsEmpty());
}

TEST_F(PaginaDiStampa, ACompletedBuildAllowsOneStart)
{
    menu("Stampa");
    EXPECT_EQ(text("Label13"), "1");
    EXPECT_EQ(text("Label9"), row("SELECT oggetto FROM Principale"));
    EXPECT_EQ(text("Label11"), "Preparazione progetto per la stampa ........");
    EXPECT_EQ(text("Label8"), "Completata");
    EXPECT_EQ(find<QProgressBar>("ProgressBar1")->value(), 150);
    EXPECT_TRUE(document().contains("124.843,00"));
    expectTidy("stampa");

    // The second option only prepares the RTF file, so the button changes its caption and a
    // message tells the name and the folder instead of a preview opening.
    click("Option2");
    EXPECT_EQ(text("AvviaStampa"), "Prepara RTF");
    expectMessage("Il testo generato si chiama Progetto1.rtf e si trova in " + programFolder(), QMessageBox::Ok,
        "Generazione Testo");
    click("AvviaStampa");
    EXPECT_FALSE(isEnabled("AvviaStampa"));

    // Coming back to the page builds again, which allows another start and returns the choice to
    // the first option.
    menu("Sezione1");
    menu("Stampa");
    EXPECT_TRUE(isEnabled("AvviaStampa") && isChecked("Option1"));
    EXPECT_EQ(text("AvviaStampa"), "Avvia Stampa");

    click("Annulla");
    EXPECT_EQ(currentWindow(), "");
    menu("Sezione4");
    EXPECT_TRUE(isShown("Frame1(0)"));
}

TEST_F(PaginaDiStampa, ANewBuildClosesThePreviewOfTheEarlierOne)
{
    const auto start = [this] {
        menu("Stampa");
        expectPageSetUp(*this, {});
        click("AvviaStampa");
        EXPECT_EQ(currentWindow(), "Preview");
    };
    start();
    // The page set-up comes a second time only for a preview that is loaded afresh.
    start();

    // Closing the preview does not bring the print page back, so its start button cannot be used a
    // second time.
    mainWindow().workspace().unload({"Preview"});
    EXPECT_TRUE(isShown("Frame1(0)") && !isShown("AvviaStampa"));
}

TEST_F(PaginaDiStampa, AfterAFailedBuildNothingCanBeStarted)
{
    // Checks all that a failed build must leave behind: the state "Interrotta", a disabled button,
    // ModoStampa unset and no override cursor, which would otherwise stay on the whole
    // application.
    const auto expectFailure = [this](const QString &message) {
        // By way of another window, so that the page is the one of the build before.
        mainWindow().workspace().open("IntroduzioneForm");
        expectMessage(message);
        menu("Stampa");
        EXPECT_EQ(text("Label8"), "Interrotta");
        EXPECT_FALSE(isEnabled("AvviaStampa") || state().ModoStampa);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    };
    // A build that succeeds comes before each failure, so the button is known to have been enabled
    // and the failure must disable it.
    menu("Stampa");
    files::remove(programFolder() + "/totale.rtf");
    expectFailure("totale.rtf");

    files::write(programFolder() + "/totale.rtf", "{\\rtf1}");
    menu("Stampa");
    EXPECT_TRUE(isEnabled("AvviaStampa"));
    // A figure stored by another program that no total can count: the printout names the action that holds it.
    sql("UPDATE SpeseSez3 SET SelezioneImporto = 5e12 WHERE IDSEZ3 = 1");
    expectFailure("Azione: Formazione\nL'importo è troppo grande per essere calcolato.");

    sql("UPDATE SpeseSez3 SET SelezioneImporto = 0");
    menu("Stampa");
    EXPECT_TRUE(isEnabled("AvviaStampa"));
    sql("DELETE FROM Principale");
    expectFailure("Il Progetto non esiste");
}

TEST_F(PaginaDiStampa, AProjectNeverFilledInGetsItsRowsFromSectionsThatStayHidden)
{
    // No section of this project has been opened, so the rows the printout needs do not exist yet.
    // The build loads the sections to create them, and the count of shown windows proves that the
    // user sees none of them.
    openProject(addProject());
    menu("Stampa");
    EXPECT_TRUE(document(2).contains("Nuovo Progetto"));
    EXPECT_EQ(row("SELECT count(*) FROM TerziDelegati WHERE Id = 2"), "6");
    EXPECT_EQ(mainWindow().workspace().shownWindows().size(), 1);
}

TEST_F(PaginaDiStampa, SectorsChosenAfterSection1WasLoadedArePrinted)
{
    ASSERT_THAT(items("List1"), testing::Not(testing::Contains("Pesca ed Acquacultura")));
    // The change goes straight to the database, behind the list already filled in section 1. The
    // build has to read the table again and must not print, or save back, what the loaded list
    // holds.
    sql("UPDATE DestinatariIntervento SET Settore16 = -1");
    menu("Stampa");
    EXPECT_TRUE(document().contains("Pesca ed Acquacultura"));
}

TEST_F(PaginaDiStampa, APastedTabOrLineBreakMovesNothingOnPaper)
{
    // The clipboard is used because a typed Tab or Return would act as a key in the form instead
    // of becoming part of the text.
    const auto paste = [this](const QString &text) {
        QApplication::clipboard()->setText(text);
        press(Qt::Key_V, Qt::ControlModifier);
    };
    click("Text1(0)");
    press(Qt::Key_A, Qt::ControlModifier);
    paste("Saldatura\r\nnavale");
    menu("Sezione3");
    forward(8);
    choose("List1", 1);
    showTab("TabStrip1", 1);
    click("Text1(55)");
    press(Qt::Key_A, Qt::ControlModifier);
    paste("Tornitura\r\nfresatura");
    showTab("TabStrip1", 4);
    clickCell("VSFlexGrid1", 0, 0);
    paste("Lavagna\tbianca");
    press(Qt::Key_Return);
    click("Command7");
    menu("Stampa");

    QStringList printed;
    // Collects the paragraphs that hold a pasted word, each with its number of tabs and of tab
    // stops. The two must agree: a tab left in "Lavagna bianca" would give 5 of 4 and push the
    // later columns one stop to the right.
    for (const richtext::Paragraph &paragraph : richtext::readRtfFile(programFolder() + "/Progetto1.rtf").paragraphs) {
        const QString text = paragraph.text();
        if (text.contains(QRegularExpression("Saldatura|navale|Tornitura|fresatura|Lavagna|bianca")))
            printed << QString("%1 of %2 tabs: ").arg(text.count('\t')).arg(paragraph.format.tabStops.size()) + text;
    }
    // In a one-line field "\r" and "\n" each become a blank, hence the two blanks in "Saldatura
    // navale". The longer text keeps its line break and prints as two paragraphs.
    EXPECT_THAT(printed,
        ElementsAre("0 of 0 tabs: Saldatura  navale",
            "1 of 1 tabs: Intervento oggetto dell'iniziativa\tSaldatura  navale", "0 of 0 tabs: Tornitura",
            "0 of 0 tabs: fresatura", "4 of 4 tabs: \tLavagna bianca\t6\t34\tAffitto"));
}

TEST_F(PaginaDiStampa, ATurnoverPrintsAsTheScreenShowsItAlsoFromAnArchiveOfTheEarlierBuild)
{
    struct Company
    {
        int kind;
        QString table;
        QString list;
        QString tabs;
        int tab;
        QString box;
        QString shown;
        QString nextYear;
    };
    const Company companies[] = {
        {1, "Committenti", "List3", "SSTab1", 0, "Text4(5)", "6.120.000,00", "6.485.000,00"},
        {2, "Consorzi", "List2", "SSTab2", 3, "Text4(59)", "4.280.000,00", "4.655.000,00"},
    };
    // The order matters: the second round converts the same archive in place, after the first has
    // used it as this build creates it.
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "earlier build" : "this build");
        if (earlier) {
            // That build declared the columns as numbers, so that each holds a number.
            const QString columns = "VFA1 %1, VFA2 %1, VFA3 %1, FPA1 %1, FPA2 %1, FPA3 %1";
            const int version = row("PRAGMA schema_version").toInt();
            // SQLite has no statement that changes a column's type, so the stored table
            // definitions are edited directly. The higher schema_version makes connections read
            // the definitions again.
            sql(QString("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, '%1', '%2');"
                        "PRAGMA schema_version = %3; PRAGMA writable_schema = OFF")
                    .arg(columns.arg("TEXT"), columns.arg("REAL"))
                    .arg(version + 1));
            QStringList numbers;
            // Rewrites "6.120.000,00" as "6120000.00". The new column type affects only values
            // written from now on, so this update is also what turns the stored texts into
            // numbers.
            for (const char *column : {"VFA1", "VFA2", "VFA3", "FPA1", "FPA2", "FPA3"})
                numbers << QString("%1 = replace(replace(%1, '.', ''), ',', '.')").arg(column);
            sql("UPDATE Committenti SET " + numbers.join(", ") + "; UPDATE Consorzi SET " + numbers.join(", "));
            restart();
            // Closing saved the company that the hidden section 2 showed, as text.
            sql("UPDATE Committenti SET VFA1 = 6120000, VFA2 = 6485000 WHERE IdAzienda = 1;"
                "UPDATE Consorzi SET VFA1 = 4280000, VFA2 = 4655000 WHERE Idconsorzio = 1");
            // UNION drops duplicates, so a single "real" comes back only if both companies hold a
            // number.
            ASSERT_EQ(row("SELECT typeof(VFA2) FROM Committenti WHERE IdAzienda = 1 UNION "
                          "SELECT typeof(VFA2) FROM Consorzi WHERE Idconsorzio = 1"),
                QString("real"));
        }
        for (const Company &company : companies) {
            SCOPED_TRACE(company.table.toStdString());
            openProject(1);
            click(QString("Option1(%1)").arg(company.kind));
            // A tab control that does not exist yet counts as not on show, so the loop below can
            // ask before the step that holds it has been reached.
            const auto onShow = [this](const QString &name) {
                const QWidget *control = mainWindow().findChild<QWidget *>(name);
                return control && control->isVisible();
            };
            while (!onShow(company.tabs))
                forward();
            choose(company.list, 0);
            showTab(company.tabs, company.tab);
            EXPECT_EQ(text(company.box), company.shown);
            enter(company.box, "11800000");
            menu("Stampa");
            // Both years stand side by side in the document: the figure just typed and the
            // untouched one of the next year, each with dots and a comma whatever the column's
            // type.
            EXPECT_TRUE(document().simplified().contains("11.800.000,00 " + company.nextYear));
            EXPECT_EQ(row("SELECT VFA1 FROM " + company.table + " LIMIT 1"),
                QString(earlier ? "11800000.0" : "11.800.000,00"));
        }
    }
}

/// Calls back whenever the build's state is painted.
struct PaintWatcher : QObject
{
    // Returning false lets the painting go on; the watcher only listens.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == "Label11")
            painted(watched->property("text").toString());
        return false;
    }

    std::function<void(const QString &)> painted;
};

TEST_F(PaginaDiStampa, ThePageIsPaintedDuringABuildButWindowsSwitchOnlyAfterIt)
{
    // Stale values, which any save of section 4 would correct.
    sql("UPDATE SpeseSez3 SET vocispesa = 1, DescrizioneAzione = 'Azione da definire';"
        "UPDATE Secondario SET TotaleGenerale = 2");
    const QStringList before = financialPlan();

    QStringList phasesAtSwitch;
    PaintWatcher watcher;
    watcher.painted = [&](const QString &state) {
        if (state.endsWith("in corso")) {
            // Opening a window from within a paint event would be too early, so the switch is
            // queued and runs as soon as the event loop handles timers. If the build let them
            // through halfway, Label8 would not yet read "Completata".
            QTimer::singleShot(0, &watcher, [&] {
                // Every painted phase queues a switch, but only the first finds section 4 as the
                // current window, so one entry is expected.
                if (currentWindow() == "Sezione4Form")
                    phasesAtSwitch << text("Label8");
                mainWindow().workspace().open("Sezione1Form");
            });
        }
    };
    qApp->installEventFilter(&watcher);
    menu("Stampa");
    EXPECT_THAT(phasesAtSwitch, ElementsAre("Completata"));

    // Closing the program gives the sections their last chance to save, so the plan is compared
    // after a restart. The document shows the computed total although 2 is still stored.
    restart();
    EXPECT_EQ(financialPlan(), before);
    EXPECT_TRUE(document().contains("124.843,00"));
}

} // namespace
} // namespace velmora::test
