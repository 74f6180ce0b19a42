/*
 * Tests how the printout replaces bracket tokens in its templates with values from the archive.
 * Each test changes the archive through SQL, then usually calls `printed`, which puts angle
 * brackets round one template's text, builds the whole document, empties the template again and
 * returns what stood between the brackets. As the other templates stay empty, the text compared
 * comes from that one piece. Tests that look at formats or failures write the template themselves
 * and call `build` or `failure`.
 */
#include "printout/stampatest.h"

namespace velmora::test {
namespace {

using testing::HasSubstr;
using Riempimento = StampaTest;

TEST_F(Riempimento, EachSourceReadsItsOwnRowAndPrintsThePlainValue)
{
    // The ATS rows carry the project's Id, 1, except 'Altrui', which belongs to project 2 and must
    // not print.
    sql("UPDATE Principale SET ATS = -1, Denominazione = 'Capofila', Cofinanziamento = 12345.5, CF = NULL,"
        "    DNascitaLR = '1961-03-07T00:00:00';"
        "UPDATE Secondario SET Banca = 'Cassa';"
        "INSERT INTO ATS (Id, Denominazione) VALUES (1, 'Uno'), (2, 'Altrui'), (1, 'Due')");
    // The tokens for CF and DNascitaLR stand without a space between them, so the NULL shows as
    // nothing before the date.
    EXPECT_EQ(printed("fase1",
                  "[Principale!ats] [Principale!FiniLucro] [Principale!Cofinanziamento] [Principale!CF]"
                  "[Principale!DNascitaLR] [Secondario!Banca]"),
        "SI NO 12345,5 07/03/1961 Cassa");
    // The piece is made once for each ATS row of the project. Only the exact spelling "Principale"
    // reaches the project's own row; "principale" and an empty name read the member's.
    EXPECT_EQ(printed("fase1ats", "[Principale!Denominazione] [principale!Denominazione] [!Denominazione]"),
        "Capofila Uno Uno|Capofila Due Due");
    EXPECT_EQ(printed("totale", "[X!Denominazione]"), "Capofila");
    // The project has no such row yet.
    EXPECT_EQ(printed("fase4", "[X!Settore1][X!Servizi][Calcolo!Scolarita]"), "");
}

TEST_F(Riempimento, AValueIsNeitherMarkupNorAToken)
{
    // Holds RTF syntax, characters outside Latin-1 and a complete token. Were the value scanned
    // again after insertion, "cf" would appear inside it.
    const QString value = "}} {\\b è€Ω [Principale!CF]";
    sql("UPDATE Principale SET CF = 'cf', oggetto = '" + value + "'");
    EXPECT_EQ(printed("fase1fine", "[Principale!oggetto] [Principale!CF]"), value + " cf");
}

TEST_F(Riempimento, AValueTakesTheFormatOfItsBracketAndItsLinesThatOfTheParagraph)
{
    sql("UPDATE Principale SET oggetto = 'a' || char(13, 10) || 'b'");
    // The token is spread over several runs: its opening bracket is bold and part of its name
    // italic. The value must come out bold and not italic.
    setTemplate("fase1", R"(\qr {\b [}Princi{\i pale!ogg}etto]\par)");
    const richtext::Document document = build();
    // Stops the test here on a mismatch, since `first(2)` below needs two paragraphs. The CR LF
    // pair in the value makes one paragraph break, not two.
    ASSERT_EQ(document.text().trimmed(), "a\rb");
    for (const richtext::Paragraph &paragraph : document.paragraphs.first(2)) {
        EXPECT_EQ(paragraph.format.alignment, richtext::Alignment::Right);
        EXPECT_TRUE(paragraph.runs.first().format.bold && !paragraph.runs.first().format.italic);
    }
}

TEST_F(Riempimento, ABracketThatBeginsNoTokenEndsTheFillingAndSixtyCharactersIsTheLimit)
{
    // The length includes both brackets: one for "[", length - 5 for the x's and four for "!Id]".
    const auto ofLength = [](int length) { return '[' + QString(length - 5, 'x') + "!Id]"; };
    for (const QString rest : {"[nota] a@b [X!Id]", "[][X!Id]", "["})
        EXPECT_EQ(printed("totale", "[X!Id]" + rest), '1' + rest);
    EXPECT_EQ(printed("totale", ofLength(60)), "1");
    // Sixty characters reach up to "!Id", so the token is still filled and its closing bracket is
    // left over as text. With 64, the first sixty are "[" and 59 x's; no "!" is among them, so
    // nothing is filled.
    EXPECT_EQ(printed("totale", ofLength(61)), "1]");
    EXPECT_EQ(printed("totale", ofLength(64)), ofLength(64));
}

TEST_F(Riempimento, ListKeys)
{
    EXPECT_EQ(printed("fase7", "[Lista!SedeoSedi][Lista!SettoriIntervento][Lista!DestinatariIntervento]"), "");
    // The blank line is the one that AltroCDes fills below with 'Patentino'; it prints even when
    // there is nothing to put there.
    EXPECT_EQ(printed("fase7", "[Lista!Certificazioni]"), "\r");

    // One SedeoSedi number can hold several choices: 21 and 10 print two lines each.
    // AttivitaFormativa = 2 is the kind of project whose printout includes Consorzi.
    // Certificazione8 is 1, not -1, and still counts as ticked.
    sql("UPDATE Principale SET SedeoSedi = 21, AttivitaFormativa = 2;"
        "INSERT INTO Consorzi (Id, SedeoSedi) VALUES (1, 10);"
        "INSERT INTO DestinatariIntervento (Id, Destinatario1, Destinatario19, Settore23, Certificazione1,"
        "    Certificazione8, AltroCDes) VALUES (1, -1, -1, -1, -1, 1, 'Patentino')");
    // List keys are case-sensitive: "sedeosedi" gives placeholder lines, not the list.
    const std::pair<QString, QString> cases[] = {
        {"SedeoSedi", "Sedi di proprietà\rSedi in affitto in occasione dell'attività formativa\r"},
        {"DestinatariIntervento", "Occupati Lavoratori Dipendenti\rMigranti / Immigrati\r"},
        {"DestinatariInterventoA", "Occupati Lavoratori Dipendenti\rMigranti / Immigrati\r"},
        {"SettoriIntervento", "Turismo\r"},
        {"SettoriInterventoA", "Turismo\r"},
        {"Certificazioni", "Certificato di Qualifica Professionale\rDichiarazione di Competenza\rPatentino\r"},
        {"sedeosedi", "lista 1\rlista 2\retc. etc."},
    };
    for (const auto &[key, text] : cases)
        EXPECT_EQ(printed("fase7", "[Lista!" + key + ']'), text);
    // Here the choices come from the Consorzi row, 10, and not from the 21 of Principale.
    EXPECT_EQ(printed("fase3", "[Lista!SedeoSedi2B]"), "Sedi in affitto stabilmente\rSedi non ancora individuate\r");
}

TEST_F(Riempimento, TableTokensListTheMatchingRowsByPosition)
{
    sql("UPDATE Azioni SET Azione1 = 7; INSERT INTO SpeseSez3 (IDSEZ3, Id) VALUES (7, 1);"
        "INSERT INTO SpeseStages VALUES (7, 1, 1.5, NULL, 3, 9), (8, 1, 0, 0, 0, 0), (7, 0, 4, 5, 6, 120);"
        "INSERT INTO SpeseRisorse VALUES (7, 'Docenti', -1, 1, 1, 1, 1)");
    // After the key column come two characters: the last column to print, counted from 0, and the
    // value the second column must have, with 9 accepting every row. So IdSez339 prints columns 1
    // to 3 of both rows with key 7, while idsez350 takes only the row with 0 there and prints
    // columns 2 to 5. A NULL keeps its tab.
    const std::pair<QString, QString> cases[] = {
        {"[SpeseStages@IdSez339]", "\t1\t1,5\t\r\t0\t4\t5"},
        {"[spesestages@idsez350]", "\t4\t5\t6\t120"},
        {"[SpeseStages@IdSez352]", ""},
        // Rows that print no column are empty paragraphs, the last one the token's own: one such row is as none.
        {"[SpeseStages@IdSez3x1]", ""},
        {"[SpeseStages@IdSez3x9]", "\r"},
        {"[SpeseRisorse@IdSez329]", "\tDocenti\tSI"},
    };
    for (const auto &[token, text] : cases)
        EXPECT_EQ(printed("fase8", token), text) << token.toStdString();
    EXPECT_EQ(printed("fase1", "[Principale@Id19]"), "\tNuovo Progetto");
}

// Figures that another program stored otherwise print as the sheet counts them and shows them, and as its totals take
// them: a whole number of recipients with a fraction, an amount with a fraction of a cent. A text stays as it is.
TEST_F(Riempimento, AnActionsFiguresPrintAsTheyCount)
{
    sql("UPDATE Azioni SET Azione1 = 7;"
        "INSERT INTO SpeseSez3 (IDSEZ3, Id, DiscoccupatiN, DisoccupatiImporto, DisoccupatiOre, SelezioneImporto, INAIL)"
        " VALUES (7, 1, 2.5, 100, 3, '1.234,567', 'xyz')");
    // In the text '1.234,567' the dot groups thousands and the comma starts the decimals, hence
    // 1234,57 after rounding to the cent.
    EXPECT_EQ(printed("fase8",
                  "[Spese!DiscoccupatiN] [Spese!DisoccupatiImporto] [Spese!DisoccupatiOre] [Spese!SelezioneImporto] "
                  "[Spese!INAIL]"),
        "2 100 3 1234,57 xyz");
}

// Each row is a paragraph in the format of the token's, which the last one ends: no empty paragraph is left between
// the table and its total, and the last row keeps with the total so that the total never begins a page alone.
TEST_F(Riempimento, ATablesLastRowEndsItsParagraphAndKeepsWithTheTotal)
{
    sql("UPDATE Azioni SET Azione1 = 7; INSERT INTO SpeseSez3 (IDSEZ3, Id) VALUES (7, 1);"
        "INSERT INTO SpeseStages VALUES (7, 1, 1, 2, 3, 6), (7, 1, 4, 5, 6, 120)");
    // What follows the token in its paragraph, here a non-breaking space, ends up after the last
    // row.
    setTemplate("fase8", R"(\pard\keep [SpeseStages@IdSez351]\~\par\pard Totale\par)");
    QList<richtext::Paragraph> paragraphs = build().paragraphs;
    const auto at = std::ranges::find_if(paragraphs, [](const auto &each) { return each.text().startsWith('\t'); });
    ASSERT_GE(paragraphs.end() - at, 3);
    // Puts text and both keep settings in one string, so that a mismatch shows them together.
    const auto look = [](const richtext::Paragraph &paragraph) {
        return QString("%1 %2%3").arg(
            paragraph.text(), paragraph.format.keepTogether ? "keep" : "", paragraph.format.keepWithNext ? "n" : "");
    };
    // Only the last row keeps with the next paragraph; a page may still break after this one.
    EXPECT_EQ(look(at[0]), "\t1\t2\t3\t6 keep");
    EXPECT_EQ(look(at[1]), QString("\t4\t5\t6\t120") + QChar::Nbsp + " keepn");
    EXPECT_EQ(look(at[2]), "Totale ");

    // So does the paragraph of a table with no rows, which holds the head of the grid to its total.
    setTemplate("fase8", R"(\pard\keep [SpeseStages@IdSez352]\~\par\pard Totale\par)");
    paragraphs = build().paragraphs;
    const auto empty = std::ranges::find(paragraphs, QString(QChar::Nbsp), &richtext::Paragraph::text);
    ASSERT_NE(empty, paragraphs.end());
    EXPECT_TRUE(empty->format.keepWithNext);

    // The last of a template has nothing under it to keep with.
    setTemplate("fase8", R"(\pard\keep [SpeseStages@IdSez351]\par)");
    paragraphs = build().paragraphs;
    EXPECT_FALSE(std::ranges::any_of(paragraphs, [](const auto &each) { return each.format.keepWithNext; }));
}

TEST_F(Riempimento, AKeyValueIsNeverReadAsSql)
{
    // The key is the project's own Denominazione. Spliced into the query as SQL, its "OR 1=1"
    // would match every row and print 'Altrui'.
    sql("UPDATE Principale SET Denominazione = '0 OR 1=1'; INSERT INTO ATS (Id, Denominazione) VALUES (2, 'Altrui')");
    EXPECT_EQ(printed("totale", "[ATS@Denominazione29]"), "");
}

TEST_F(Riempimento, ATokenThatCannotBeFilledIsNamedWithItsFile)
{
    sql("INSERT INTO ElencoAllegati VALUES (1, 1, 'Statuto')");
    // An unknown column fails even where the row is absent: fase4 prints nothing for a known
    // column without a row, yet "[X!Manca]" stops the build. ElencoAllegati has three columns, 0
    // to 2, so Id39 asks for one past the end.
    const std::pair<const char *, const char *> cases[] = {
        {"fase1", "[Principale!Manca]"},
        {"fase1", "[X!oggetto]"},
        {"fase1", "[Calcolo!AT23B]"},
        {"fase4", "[X!Manca]"},
        {"totale", "[Manca@Id19]"},
        {"totale", "[ElencoAllegati@Id39]"},
        {"totale", "[ElencoAllegati@Id21]"},
        {"totale", "[ElencoAllegati@Id2x]"},
        {"totale", "[ElencoAllegati@]"},
        {"totale", "[ElencoAllegati where 1=1 --@Id29]"},
        {"totale", "[ElencoAllegati@1=1 or Id29]"},
    };
    for (const auto &[name, token] : cases) {
        setTemplate(name, token);
        // `failure` returns an empty text when the build succeeds, so a token that is accepted
        // fails here too.
        EXPECT_THAT(failure(), testing::AllOf(HasSubstr(token), HasSubstr(name + std::string(".rtf"))));
        // Left in place, this token would stop the next build before its own case is reached.
        setTemplate(name, {});
    }
}

} // namespace
} // namespace velmora::test
