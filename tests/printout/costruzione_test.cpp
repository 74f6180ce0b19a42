/*
 * Checks how the document is put together: which pieces are written for a project, in what order
 * and how often, and what happens to the file on disk. The tests set templates and rows, run a
 * build, and then look at the text, the progress steps, the warnings or the bytes of the file. A
 * build works on the project in stato.IdProgetto and replaces that project's document only when it
 * succeeds.
 */
#include "printout/stampatest.h"

namespace velmora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Costruzione : public StampaTest
{
protected:
    /// The templates that the document is made from, in its order.
    QString pieces()
    {
        // With its own name as its text, each template leaves a trace of every copy written;
        // simplified() turns the paragraph ends between them into single blanks.
        for (const QString &name : templateNames())
            setTemplate(name, name);
        return build().text().simplified();
    }
};

TEST_F(Costruzione, TheProjectDecidesWhichPiecesAreWritten)
{
    // One consortium belongs to project 2, so the later build with fase3 prints two copies, not
    // three. Here the rows of Consorzi and TerziDelegati alone bring no piece.
    sql("INSERT INTO Committenti (Id) VALUES (1); INSERT INTO Consorzi (Id) VALUES (1), (2), (1);"
        "INSERT INTO TerziDelegati (Id) VALUES (1), (1)");
    EXPECT_EQ(pieces(), "fase1 fase1Denominazione fase1fine fase4 fase5Chiusura fase7 fase7fine totale");

    sql("UPDATE Principale SET ATS = -1, AttivitaFormativa = 1");
    EXPECT_EQ(pieces(), "fase1 fase1fine fase2 fase4 fase5Chiusura fase7 fase7fine totale");

    // Only actions 3 and 11 hold the number of a cost sheet; -1 and NULL count as not chosen.
    // Their steps are therefore called n.3 and n.11, whereas other records are counted from 1.
    sql("UPDATE Principale SET AttivitaFormativa = 2; UPDATE Secondario SET DelegaTerzi = -1;"
        "INSERT INTO ATS (Id) VALUES (1); INSERT INTO ProgrammaAzione (ID) VALUES (1);"
        "INSERT INTO ProgrammaDidattico (ID) VALUES (1), (1);"
        "UPDATE Azioni SET Azione3 = 2, Azione4 = -1, Azione5 = NULL, Azione11 = 1;"
        "INSERT INTO SpeseSez3 (IDSEZ3, Id) VALUES (1, 1), (2, 1)");
    EXPECT_EQ(pieces(),
        "fase1 fase1ats fase1fine fase3 fase3 fase4 fase5 fase5 fase5Chiusura fase6 fase7 fase7delega fase7delega "
        "fase7fine fase8 fase8 totale");
    EXPECT_EQ(steps.join(", "),
        "Fase 1, Fase 1 ATS, Fase 1 ATS n.1, Fase 1 Chiusura, Fase 3, Fase 3 n.1, Fase 3 n.2, Fase 4, Fase 5, Fase 5, "
        "Fase 5, Fase 5 Chiusura, Fase 6, Fase 6 n.1, Fase 7, Fase 7 Delega a Terzi, Fase 7 Delega a Terzi n.1, "
        "Fase 7 Delega a Terzi n.2, Fase 7 Chiusura, Fase 8, Fase 8 n.3, Fase 8 n.11, Fase 8 Chiusura");
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(Costruzione, ModulesComeByTitleEachWithItsOwnEquipment)
{
    sql("INSERT INTO ProgrammaDidattico (ID, IDModulo, Titolo) VALUES (1, 1, 'Zeta'), (1, 2, 'alfa');"
        "INSERT INTO AttrezzatureModuli (IDModulo, Attrezzature) VALUES (1, 'Tornio')");
    // The order ignores case, as "Z" would otherwise come before "a".
    EXPECT_EQ(printed("fase5", "[X!Titolo][AttrezzatureModuli@IDModulo19]"), "alfa|Zeta\tTornio");
}

TEST_F(Costruzione, WithoutTheRowOfActionsItWarnsAndCompletes)
{
    sql("DELETE FROM Azioni");
    EXPECT_TRUE(pieces().endsWith("fase7fine totale"));
    EXPECT_THAT(warnings, ElementsAre("Nessuna Azione è stata selezionata. Stampa incongruente!"));
}

TEST_F(Costruzione, ThePiecesShareOneHeaderAndKeepTheirOwnFormats)
{
    setTemplate("fase1", R"({\fonttbl{\f0 Arial;}}\f0\b\qc uno)");
    setTemplate("totale", R"({\fonttbl{\f0 Courier;}}\page\f0 due)");
    const richtext::Paragraph last = build().paragraphs.last();
    // Comparing whole formats shows that the bold and centred text of fase1 does not leak into the
    // last piece.
    EXPECT_EQ(last.runs.first().format, richtext::CharFormat{.font = "Courier"});
    EXPECT_EQ(last.format, richtext::ParagraphFormat{.startsPage = true});

    const QByteArray rtf = files::read(fileOf("Progetto1"));
    EXPECT_EQ(rtf.count("\\rtf1"), 1);
    EXPECT_EQ(rtf.count("\\fonttbl"), 1);
    EXPECT_TRUE(rtf.endsWith("}\r\n"));
    // A break between two pieces ends the paragraph before it, as one within a piece does.
    EXPECT_TRUE(rtf.contains("uno}\\f0\\fs24\\b \\page\r\n\\pard")) << rtf.data();
}

TEST_F(Costruzione, EachProjectHasItsOwnDocumentWhichANewBuildReplaces)
{
    // The long text comes first, so that remains of it would show if the shorter document did not
    // replace the file entirely.
    EXPECT_EQ(printed("fase1", "un testo piuttosto lungo"), "un testo piuttosto lungo");
    EXPECT_EQ(printed("fase1", "[Principale!Id]"), "1");
    stato.IdProgetto = addProject();
    EXPECT_EQ(printed("fase1", "[Principale!Id]"), "2");
    EXPECT_EQ(stato.FileStampa, "\\Progetto2.rtf");
    EXPECT_EQ(richtext::readRtfFile(fileOf("Progetto1")).text().trimmed(), "<1>");
}

TEST_F(Costruzione, AFailureNamesTheFileAndLeavesTheEarlierDocument)
{
    files::write(fileOf("Progetto1"), "earlier");
    // The list of files is compared again below, so a temporary file left behind by a failed build
    // would be noticed.
    const QStringList before = QDir(programFolder()).entryList();
    // An unknown table, an unclosed group and a file that is not RTF, each in the last piece, when
    // the others have already been handled.
    for (const char *broken : {"{\\rtf1 [X!Manca]}", "{\\rtf1 {", "plain text"}) {
        files::write(fileOf("totale"), broken);
        EXPECT_THAT(failure(), HasSubstr("totale.rtf"));
    }
    files::remove(fileOf("totale"));
    EXPECT_THAT(failure(), HasSubstr("totale.rtf"));
    setTemplate("totale", {});
    EXPECT_EQ(files::read(fileOf("Progetto1")), "earlier");
    EXPECT_EQ(QDir(programFolder()).entryList(), before);

    // A folder in the document's place makes the writing itself fail, so now the message names the
    // document.
    files::remove(fileOf("Progetto1"));
    files::makeFolder(fileOf("Progetto1"));
    EXPECT_THAT(failure(), HasSubstr("Progetto1.rtf"));
}

} // namespace
} // namespace velmora::test
