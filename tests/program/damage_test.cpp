/*
 * Spoils the archive or the templates and drives the program over what is left, expecting a
 * message or a normal end instead of a crash. The fixture answers the dialogs that come up and
 * gathers the texts of the message boxes, by which the tests tell a refusal from a success. The
 * random choices of a test draw on one generator seeded by the parameter, so an added or moved
 * draw changes all the damage that follows it. The last test needs no chance: it makes one index
 * disagree with its table.
 */
#include "platform/controls/listbox.h"
#include "platform/controls/workspace.h"
#include "platform/richtext/pagination.h"
#include "platform/richtext/rtfreader.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "printout/costruzione.h"
#include "support/velmoratest.h"

#include <QAbstractButton>
#include <QDir>
#include <QPainter>

#include <random>

namespace velmora::test {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

/// Files spoilt at random, the same way at every run: the parameter is the seed.
class Damage : public VelmoraTest, public testing::WithParamInterface<int>
{
protected:
    Damage()
    {
        addSampleProject();
        onOtherDialogs([this](QDialog &dialog) { answer(dialog); });
    }

    // The limit must be above 0, so anyOf() needs a list that is not empty. The standard fixes the
    // sequence of mt19937, and the plain modulo keeps the numbers alike with any library.
    qsizetype below(qsizetype limit) { return qsizetype(m_random() % limit); }
    template <typename List>
    auto anyOf(const List &list)
    {
        return list[below(std::ssize(list))];
    }

    QStringList tables() const
    {
        return rows("SELECT name FROM sqlite_schema WHERE sql LIKE 'CREATE TABLE%' AND name NOT LIKE 'sqlite%'");
    }
    QStringList plainColumnsOf(const QString &table) const
    {
        // Keys and links are spared, so the rows still find their project; SQLite would also
        // refuse to drop a primary key.
        return rows("SELECT name FROM pragma_table_info('" + table
            + "') WHERE NOT pk AND lower(name) NOT IN ('id', 'idsez3', 'idmodulo')");
    }

    QByteArray withDamagedBytes(QByteArray file)
    {
        const qsizetype at = below(file.size());
        // One time in four the file is cut, perhaps to nothing, and one time in four a block is
        // zeroed; otherwise up to 100 bytes change, as a position may come up twice.
        switch (below(4)) {
        case 0:
            return file.first(at);
        case 1:
            // Rounds down to a whole block: from 1300 it clears the bytes 1024 to 1535.
            return file.replace(at / 512 * 512, 512, QByteArray(512, 0));
        default:
            for (int i = 0; i < 100; ++i)
                file[below(file.size())] = char(below(256));
            return file;
        }
    }

    QByteArray mangled(QByteArray rtf)
    {
        static const QByteArrayList words = {"fs", "li", "ri", "fi", "tx", "sb", "sa", "sl", "f", "cf", "cbpat",
            "brdrw", "brsp", "u", "uc", "paperw", "paperh", "margl", "margt", "deftab"};
        static const QByteArrayList numbers = {"0", "-1", "1", "32767", "-32768", "2147483647", "-2147483648"};
        static const QByteArrayList scraps = {"[", "]", "!", "@", "{", "}", "\\", "\\tab ", "\\page ", "[!]", "[@]",
            "[Principale!]", "[Principale@Id]", "[ATS@Id99999999999]", "[SpeseRisorse@IdSez3-1]",
            "[sqlite_schema!sql]"};
        for (int i = 0; i < 3; ++i) {
            const qsizetype at = below(rtf.size());
            const qsizetype kind = below(6);
            if (kind == 0) {
                rtf.remove(at, below(20));
            } else if (kind == 1) {
                rtf.insert(at, anyOf(scraps));
            } else {
                const QByteArray word = '\\' + anyOf(words);
                // Goes in front of the next space, where a control word has ended, rather than
                // into the middle of one. With no space left indexOf gives -1, and the word goes
                // to the start of the file.
                rtf.insert(std::max<qsizetype>(rtf.indexOf(' ', at), 0), word + anyOf(numbers) + ' ');
            }
        }
        return rtf;
    }

    /// Opens every page of every section, and every record listed there, as far as the program lets the user go; then
    /// prints and leaves.
    void goEverywhere()
    {
        menu("Archiviazione");
        for (const char *section : {"Sezione1", "Sezione2", "Sezione3", "Sezione4"}) {
            menu(section);
            const QString window = section + QString("Form");
            // Three things end the pages of a section: another window in front, no arrow to go on,
            // or a message while turning, which is taken as a refusal to leave the page.
            for (bool turned = true; turned && currentWindow() == window;) {
                openListedRecords();
                const qsizetype before = messages.size();
                if (!arrow("Avanti"))
                    break;
                forward();
                turned = messages.size() == before;
            }
            // A window that cannot save would keep the user from the next one.
            mainWindow().workspace().unloadAll();
        }
        menu("Stampa");
        const bool built = currentWindow() == "Sezione4Form" && isEnabled("AvviaStampa");
        EXPECT_TRUE(built || !messages.isEmpty());
        if (built)
            click("AvviaStampa");
        menu("Uscita");
        EXPECT_FALSE(mainWindow().isVisible());
    }

    QStringList messages;

private:
    void answer(QDialog &dialog)
    {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        if (box) {
            messages << box->text();
            click(box->button(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok));
        } else if (dialog.objectName() != "ArchiviazioneForm") {
            dialog.accept();
        } else if (!items("List1").isEmpty()) {
            doubleClick("List1", 0);
        }
    }

    void openListedRecords()
    {
        for (const ListBox *list : mainWindow().workspace().current()->findChildren<ListBox *>()) {
            // Hidden, disabled and empty lists are passed over, as a user could open nothing
            // there. Of the others the last record is opened.
            if (list->isVisible() && list->isEnabled() && list->count() > 0)
                doubleClick(list->objectName(), list->count() - 1);
        }
    }

    std::mt19937 m_random{unsigned(GetParam())};
};

TEST_P(Damage, AnArchiveWithDamagedBytesIsSoundOrElseRefusedUntouched)
{
    const QByteArray sound = files::read(archivePath());
    expectDialog("ArchiviazioneForm", [&](QDialog &) {
        for (int round = 0; round < 30; ++round) {
            SCOPED_TRACE(round);
            const QByteArray damaged = withDamagedBytes(sound);
            files::write(archivePath(), damaged);
            messages.clear();
            choose("File1", 0);
            // Silence means that the archive was accepted, so it must pass the engine's own check.
            // After a message no project may be listed and the file must still hold the damaged
            // bytes, with no attempt at repair.
            if (messages.isEmpty())
                EXPECT_EQ(row("PRAGMA integrity_check"), "ok");
            else
                EXPECT_TRUE(items("List1").isEmpty() && files::read(archivePath()) == damaged);
        }
    });
    menu("Archiviazione");
}

TEST_P(Damage, AnArchiveThatDecaysWhileItIsOpenIsReported)
{
    openProject(1);
    QFile file(archivePath());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    QByteArray bytes = file.readAll();
    // The header's count of changes makes the engine drop the pages it remembers.
    ++bytes[26];
    // Overwrites the start of ten pages, some perhaps twice, but never the first, which holds the
    // header and the schema. In a file of 10 pages the offsets run from 4096 to 36864. The file
    // must be longer than one page, or below() would get 0.
    for (int i = 0; i < 10; ++i)
        bytes.replace((1 + below(bytes.size() / 4096 - 1)) * 4096, 16, QByteArray(16, char(below(256))));
    file.seek(0);
    file.write(bytes);

    for (const char *command : {"Sezione2", "Sezione3", "Sezione4", "Stampa", "Uscita"})
        menu(command);
    EXPECT_THAT(messages, testing::Not(IsEmpty()));
    EXPECT_FALSE(mainWindow().isVisible());
}

TEST_P(Damage, AbsurdValuesAndWrongTypesCrashNoWindow)
{
    const QStringList values = {"NULL", "''", "'testo'", "-1", "20", "2147483648", "9223372036854775807",
        "-9223372036854775808", "1e308", "-9e999", "1e-300", "x'00ff00d8'", "'9999-99-99'", "'0000-01-01'",
        "'{\\rtf1 [X!Y]}' || char(0, 9, 12, 13, 8232, 55296)", "hex(zeroblob(2000))"};
    // From a few values, which let the work go further, to nearly all.
    const int oneIn = 1 << (GetParam() % 4 * 2);
    // Seeds 0 to 3 make `oneIn` 1, 4, 16 and 64, so the first spoils all the plain columns and the
    // last about one in 64. An update strikes the whole column, and OR IGNORE skips the rows where
    // a constraint refuses the value.
    QString script = "BEGIN;";
    for (const QString &table : tables()) {
        for (const QString &column : plainColumnsOf(table)) {
            if (below(oneIn) == 0)
                script += QString("UPDATE OR IGNORE %1 SET %2 = %3;").arg(table, column, anyOf(values));
        }
    }
    sql(script + "COMMIT");
    goEverywhere();
    EXPECT_EQ(row("PRAGMA integrity_check"), "ok");
}

TEST_P(Damage, MissingColumnsAndRowsCrashNoWindow)
{
    // Tables and columns are read anew at each turn, so a column already dropped is not chosen
    // again.
    for (int i = 0; i < 4; ++i) {
        const QString table = anyOf(tables());
        sql(QString("ALTER TABLE %1 DROP COLUMN %2").arg(table, anyOf(plainColumnsOf(table))));
    }
    const QString emptied = anyOf(tables());
    if (emptied != "Principale" && emptied != "Secondario")
        sql("DELETE FROM " + emptied);
    goEverywhere();
}

TEST_P(Damage, AMangledTemplateIsReportedOrElsePrints)
{
    openProject(1);
    const QDir folder(programFolder());
    QImage paper(100, 140, QImage::Format_RGB32);
    for (const QString &name : folder.entryList({"*.rtf"})) {
        SCOPED_TRACE(qPrintable(name));
        const QByteArray sound = files::read(folder.filePath(name));
        // One template is spoilt at a time and put back at the end of the turn, so that a failure
        // can be held to its name.
        files::write(folder.filePath(name), mangled(sound));
        try {
            PreparaStampa(state(), {[](const QString &) {}, [](const QString &) {}});
            const richtext::Document document = richtext::readRtfFile(folder.filePath("Progetto1.rtf"));
            QPainter painter(&paper);
            painter.scale(0.008, 0.008);
            for (const richtext::Page &page : richtext::paginate(document, {}))
                page.draw(painter);
        } catch (const Error &failure) {
            EXPECT_THAT(failure.what(), AnyOf(HasSubstr(name.toStdString()), HasSubstr("non lasciano spazio")));
        }
        files::write(folder.filePath(name), sound);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Damage, testing::Range(0, 4));

using DamagedIndex = VelmoraTest;

TEST_F(DamagedIndex, IsRefusedRatherThanLeavingCostsOutOfTheTotal)
{
    // An index that disagrees with its table could make a search by Id miss rows, and the total
    // would come out short without any error. The archive must therefore be refused at the
    // opening, with no project listed.
    addSampleProject();
    // Well formed, but its entries are no longer those of the rows.
    sql("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, '(Id)', '(vocispesa)') "
        "WHERE type = 'index' AND tbl_name = 'SpeseSez3'");
    expectMessage("L'archivio è danneggiato");
    expectDialog("ArchiviazioneForm", [&](QDialog &) { EXPECT_THAT(items("List1"), IsEmpty()); });
    menu("Archiviazione");
}

} // namespace
} // namespace velmora::test
