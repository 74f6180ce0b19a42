/*
 * Works the archive window through its controls and the exit command through the menu, then judges
 * both by what is left in the database. The fixtures write rows straight into the tables by SQL,
 * which also gives them projects with a row missing or actions that belong to nothing. A command
 * runs inside inArchiveWindow, and a message it should raise is announced before the click. A
 * census before and after shows which tables grew or shrank; as it tells counts and not keys, some
 * tests read the rows as well.
 */
#include "archiviotest.h"

namespace velmora::test {
namespace {

class Progetti : public ArchivioTest
{
protected:
    /// The number of rows of each table that has any, but for the action types.
    QStringList census() const
    {
        QStringList counts;
        // SQLite keeps its AUTOINCREMENT counters in sqlite_sequence, and they are not rows of a
        // project. The order by name lets two censuses be compared as lists.
        for (const QString &table : rows("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT IN "
                                         "('TabAzioni', 'sqlite_sequence') ORDER BY name")) {
            // An empty table gets no line, so a table that loses its last row drops out of the
            // census instead of showing a zero.
            if (const QString count = row("SELECT count(*) FROM " + table); count != "0")
                counts << table + ' ' + count;
        }
        return counts;
    }

    /// One row in every table for a project, its module and its action, all with this key.
    void addOneOfEverything(int key) const
    {
        // The key is put in as text: with 7, the module #1 becomes 71 and the action #2 becomes
        // 72. With 0 they read 01 and 02, which SQL takes as 1 and 2.
        QString script = "INSERT INTO ProgrammaDidattico (ID, IDModulo) VALUES (#, #1);"
                         "INSERT INTO AttrezzatureModuli (IDModulo) VALUES (#1);"
                         "INSERT INTO SpeseSez3 (Id, IDSEZ3) VALUES (#, #2);";
        for (const QString table : {"Principale", "Secondario", "ATS", "Azioni", "Committenti", "Consorzi",
                 "DestinatariIntervento", "ElencoAllegati", "ProgrammaAzione", "TerziDelegati"})
            script += "INSERT INTO " + table + " (Id) VALUES (#);";
        for (const QString table : {"MaterialiServizi", "SpeseRaggiungimento", "SpeseRisorse", "SpeseStages",
                 "SpeseViaggioDocenti", "AttrezzatureMateriale"})
            script += "INSERT INTO " + table + " (IdSez3) VALUES (#2);";
        sql(script.replace('#', QString::number(key)));
    }
};

TEST_F(Progetti, ANewProjectIsListedAndChosenAlsoAbove32767)
{
    // SQLite numbers the next AUTOINCREMENT row one above the counter stored here, so the new
    // project gets 40000, which a signed 16-bit number cannot hold.
    sql("INSERT INTO sqlite_sequence VALUES ('Principale', 39999)");
    inArchiveWindow([&] {
        for (const char *command : {"Command2", "Command4"}) {
            expectMessage("Selezionare o inserire un Progetto");
            click(command);
        }
        click("Command1");
        EXPECT_THAT(
            items("List1"), ElementsAre("40000 - Nuovo Progetto - " + row("SELECT UltimaModifica FROM Principale")));
        find("List1")->setFocus();
        press(Qt::Key_Return);
    });
    EXPECT_EQ(mainWindow().windowTitle(), "Velmora v.2.0       Progetto n.40000");
    EXPECT_EQ(currentWindow(), "Sezione1Form");
    EXPECT_EQ(row("SELECT Id FROM Secondario"), "40000");
}

TEST_F(Progetti, TheListShowsWhenAProjectChangedInTodaysSeparators)
{
    // Two spellings of the same moment must be listed alike, while a text that is no date is shown
    // as it stands.
    for (const char *stamp : {"14.03.03 16.42.10", "14/03/03 16:42:10", "mai"}) {
        const qint64 id = addProject();
        sql(QString("UPDATE Principale SET oggetto = 'P', UltimaModifica = '%1' WHERE Id = %2").arg(stamp).arg(id));
    }
    inArchiveWindow([&] {
        EXPECT_THAT(
            items("List1"), ElementsAre("1 - P - 14/03/03 16:42:10", "2 - P - 14/03/03 16:42:10", "3 - P - mai"));
    });
    // Under Finnish settings the same stamp is listed with dots. The stored text of project 2
    // keeps its slashes, so the change is one of display.
    const RegionalSettings finnish("fi_FI");
    inArchiveWindow([&] { EXPECT_EQ(items("List1").first(), "1 - P - 14.03.03 16.42.10"); });
    EXPECT_EQ(row("SELECT UltimaModifica FROM Principale WHERE Id = 2"), "14/03/03 16:42:10");
}

TEST_F(Progetti, AHeldKeyRunsTheCommandOnce)
{
    inArchiveWindow([&] {
        find("Command1")->setFocus();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            press(key);
            repeat(key, 30);
        }
        // Return and Space add one project each. If the 30 repeats of each key counted too, there
        // would be 62.
        EXPECT_EQ(items("List1").size(), 2);
    });
    EXPECT_EQ(row("SELECT count(*) FROM Principale"), "2");
}

TEST_F(Progetti, ADuplicateGetsTheTwoMainRowsAndTheMembersOfAnAssociation)
{
    addSampleProject();
    // Reads the rows of one project without their first columns, which hold keys that must differ
    // between source and copy.
    const auto dataOf = [&](const QString &table, int id, int firstColumn) {
        QStringList data = rows(QString("SELECT * FROM %1 WHERE Id = %2").arg(table).arg(id));
        for (QString &line : data)
            line = line.section('|', firstColumn);
        return data;
    };
    const QStringList before = census();
    inArchiveWindow([&] {
        choose("List1", 0);
        click("Command2");
        EXPECT_EQ(dataOf("Principale", 2, 1), dataOf("Principale", 1, 1));
        // Without the actions, nothing adds up to the source's general total.
        EXPECT_EQ(row("SELECT TotaleGenerale FROM Secondario WHERE Id = 2"), "0.0");
        // The totals have just been checked and differ on purpose; setting both to zero lets the
        // rest of the two rows be compared whole.
        sql("UPDATE Secondario SET TotaleGenerale = 0");
        EXPECT_EQ(dataOf("Secondario", 2, 1), dataOf("Secondario", 1, 1));
        EXPECT_EQ(dataOf("ATS", 2, 2), dataOf("ATS", 1, 2));

        // With the ATS flag off, the second copy must bring no members. The count of 4 below is
        // two members copied once; copied again they would be 6.
        sql("UPDATE Principale SET ATS = 0");
        choose("List1", 0);
        click("Command2");
    });
    QStringList grown = census();
    // What remains are the tables whose count has changed, so a copied row in another table would
    // show up as an extra line.
    grown.removeIf([&](const QString &count) { return before.contains(count); });
    EXPECT_THAT(grown, ElementsAre("ATS 4", "Principale 3", "Secondario 3"));
}

TEST_F(Progetti, DeletingTakesEveryRowOfTheProjectAndNoOtherEvenWithoutItsSecondRow)
{
    addOneOfEverything(7);
    const QStringList one = census();
    // Three tables in the script's first part, ten in the first loop and six in the second make
    // 19.
    ASSERT_EQ(one.size(), 19);
    addOneOfEverything(8);
    addOneOfEverything(50000);
    sql("DELETE FROM Secondario WHERE Id = 8");

    inArchiveWindow([&] {
        // The list holds 7, 8 and 50000. Row 1 is first project 8, which lacks its Secondario row,
        // and after its deletion it is 50000.
        for (int i = 0; i < 2; ++i) {
            choose("List1", 1);
            click("Command4");
        }
        EXPECT_THAT(items("List1"), ElementsAre("7 -  - "));
    });
    EXPECT_EQ(census(), one);
    // Each table has one row left, so the join without a condition gives one line, with the action
    // and module of project 7.
    EXPECT_EQ(row("SELECT IdSez3, IDModulo FROM SpeseStages, AttrezzatureModuli"), "72|71");
}

TEST_F(Progetti, ACommandThatFailsHalfwayChangesNothing)
{
    addSampleProject();
    const QStringList before = census();
    // The refused statement comes late in its command, so the earlier steps have been done by then
    // and must be undone for the census to match.
    for (const auto &[command, lastStep] : {std::pair("Command1", "INSERT ON Secondario"),
             {"Command2", "INSERT ON ATS"}, {"Command4", "DELETE ON SpeseSez3"}}) {
        refuse(lastStep);
        // Lambdas could not capture a structured binding before C++20, so the command is copied
        // into a capture of its own.
        inArchiveWindow([&, command = command] {
            choose("List1", 0);
            expectMessage("rifiutato");
            click(command);
        });
        EXPECT_EQ(census(), before) << command;
        acceptAgain();
    }
}

TEST_F(Progetti, AProjectThatHasVanishedCannotBeChosen)
{
    addProject();
    addProject();
    inArchiveWindow([&] {
        // The rows go while the window is open. Project 1 loses its main row and project 2 its
        // second one, and neither may lead to a section.
        sql("DELETE FROM Principale WHERE Id = 1; DELETE FROM Secondario WHERE Id = 2");
        expectMessage("Il Progetto non esiste");
        choose("List1", 0);
        expectMessage("Il Progetto non esiste");
        click("Command4");
        doubleClick("List1", 1);
        EXPECT_TRUE(isShown("Command8"));
    });
    EXPECT_EQ(currentWindow(), "");
}

TEST_F(Progetti, TheSweepAtExitTakesAnActionWithoutAProjectOutOfTheTotalOfTheOneThatNamedIt)
{
    addSampleProject();
    sql("UPDATE SpeseSez3 SET Id = 0 WHERE IDSEZ3 = 3");
    openProject(1);
    menu("Uscita");
    EXPECT_THAT(rows("SELECT IDSEZ3 FROM SpeseSez3"), ElementsAre("1", "2"));
    EXPECT_EQ(row("SELECT TotaleGenerale FROM Secondario"), "118628.0");
}

// Sets up a database with litter in it and keeps two censuses: the one that a full sweep must
// arrive at, and the one that must still hold when no sweep is done.
class Uscita : public Progetti
{
protected:
    Uscita()
    {
        addOneOfEverything(1);
        // Not for the sweep: a project without its second row, and rows whose link is null.
        sql("INSERT INTO Principale (Id) VALUES (2); INSERT INTO Secondario (Id) VALUES (NULL);"
            "INSERT INTO SpeseRisorse (IdSez3) VALUES (NULL)");
        m_clean = census();
        addOneOfEverything(0);
        addOneOfEverything(40000);
        // With their projects gone, the other rows of keys 0 and 40000 belong to nothing; the two
        // rows added here name actions that do not exist.
        sql("DELETE FROM Principale WHERE Id IN (0, 40000); INSERT INTO SpeseStages (IdSez3) VALUES (0), (999)");
        m_littered = census();
    }

    QStringList m_clean;
    QStringList m_littered;
};

TEST_F(Uscita, SavesTheOpenPageAndThenSweeps)
{
    openProject(1);
    enter("Text1(0)", "Ultimo");
    menu("Uscita");
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(row("SELECT oggetto FROM Principale WHERE Id = 1"), "Ultimo");
    EXPECT_EQ(census(), m_clean);
}

TEST_F(Uscita, NoSweepOnClosingOrWithoutAProjectAndNoneByHalves)
{
    openProject(1);
    restart();
    // Here the archive window has been opened but no project chosen, so the exit command has to
    // leave the litter alone.
    inArchiveWindow([] {});
    menu("Uscita");
    restart();

    // The condition refuses a single row, so other deletions can succeed before it. One census at
    // the end covers the three cases, since a sweep in an earlier one would still show.
    refuse("DELETE ON SpeseStages WHEN old.IdSez3 = 999");
    openProject(1);
    expectMessage("rifiutato");
    menu("Uscita");
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_EQ(census(), m_littered);
}

} // namespace
} // namespace velmora::test
