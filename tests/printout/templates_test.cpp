#include "frame/valori.h"
#include "platform/richtext/printing.h"
#include "platform/richtext/rtfreader.h"
#include "platform/system/files.h"
#include "printout/costruzione.h"
#include "support/pdf.h"
#include "support/sandbox.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <set>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

const QString awkward = R"(}} {\b è€Ω [Principale!CF])";

/// The columns that no visible box shows.
const QRegularExpression hidden(QRegularExpression::anchoredPattern(
    R"(\w+\.Riserva\d+|Principale\.(UltimaModifica|UsufruitoZAL|AutonomaPresso|DescrModuliFormax|VerificheRisultati))"
    R"(|Secondario\.(OrePrev(Visite|Stage|Pw)|OreTeoria|OrePratica|Allievi|Allieve))"
    R"(|Consorzi\.OccReal\w+|SpeseSez3\.RimborsoStageOspitante)"));

/// The text columns that hold an amount as it is shown.
const QRegularExpression shownAmounts(QRegularExpression::anchoredPattern(R"((Committenti|Consorzi)\.(VF|FP)A\d)"));

/// The number columns that count whole, or to the cent: what is typed there is stored so.
const QRegularExpression countedWhole(QRegularExpression::anchoredPattern(
    R"(SpeseSez3\.(Discoccupati|Occupati|SostReddito|BorsaFor|IncOccupazione|Vaucher)N)"));
const QRegularExpression countedToTheCent(
    QRegularExpression::anchoredPattern(R"(SpeseSez3\.(SelezioneImporto|Pubblicita))"));

/// The stored results that the printout works out for itself.
const QStringList recomputed{"Secondario.TotaleGenerale", "SpeseSez3.vocispesa", "SpeseSez3.DescrizioneAzione"};

/// Whether the page opens a section of the form, an action's cost sheet or the general total.
bool startsANewSection(const PdfPage &page)
{
    const QString opening = page.words.mid(0, 2).join(' ');
    return opening.startsWith("SEZIONE ") || opening.startsWith("Azione: ") || opening == "Totale generale";
}

/// The shipped templates, filled from the sample project.
class Templates : public testing::Test, public Sandbox
{
protected:
    struct Place
    {
        QString table;
        Column column;

        QString name() const { return table + '.' + column.name; }
        bool isHidden() const { return hidden.match(name()).hasMatch(); }
    };

    struct Entry
    {
        Place place;
        QString text;
    };

    Templates() { addSampleProject(); }

    std::vector<Place> placesOf(const QList<ColumnType> &types)
    {
        std::vector<Place> places;
        for (const QString &name : rows("SELECT name FROM sqlite_schema WHERE type = 'table' "
                                        "AND name NOT IN ('TabAzioni', 'sqlite_sequence')")) {
            const Table &table = stato.Archivio().table(name);
            for (int i = 0; i < table.columnCount(); ++i) {
                if (types.contains(table.column(i).type))
                    places.push_back({name, table.column(i)});
            }
        }
        return places;
    }

    /// Gives every text, number and date of every row a value that occurs nowhere else.
    std::vector<Entry> enterDifferentValues()
    {
        Database &archive = stato.Archivio();
        Transaction transaction(archive);
        std::vector<Entry> entries;
        for (const Place &place : placesOf({ColumnType::Text, ColumnType::Real, ColumnType::Date})) {
            for (Record &row : archive.select(place.table)) {
                const int serial = 1000 + int(entries.size());
                // No total has three decimals, so none can pass for one of these numbers.
                const double number = countedWhole.match(place.name()).hasMatch() ? serial
                    : countedToTheCent.match(place.name()).hasMatch()             ? serial + 0.25
                                                                                  : serial + 0.125;
                const Value value = place.column.type == ColumnType::Real ? Value(number)
                    : place.column.type == ColumnType::Date ? Value(QDate(1950, 1, 1).addDays(serial).startOfDay())
                    : shownAmounts.match(place.name()).hasMatch() ? Value(TestoImporto(serial + 0.25))
                                                                  : Value(QString::number(serial) + awkward);
                row.set(place.column.name, value);
                archive.save(row);
                entries.push_back({place, value.text()});
            }
        }
        transaction.commit();
        return entries;
    }

    QString build(int kind)
    {
        sql(QString("UPDATE Principale SET AttivitaFormativa = %1").arg(kind));
        PreparaStampa(stato, {.passo = [](const QString &) {}, .avviso = [](const QString &) { ADD_FAILURE(); }});
        return programFolder() + "/Progetto1.rtf";
    }

    /// Copies the printout of the kind as `name`.rtf into the home folder, and prints it as LibreOffice and as the
    /// preview do; returns the two PDF files.
    QStringList printBothWays(const QString &name, int kind)
    {
        const QString document = homeFolder() + '/' + name + ".rtf";
        files::copy(build(kind), document);
        EXPECT_EQ(convertWithLibreOffice({document}, "pdf", homeFolder()), "");

        // As the preview prints it, on the paper and with the margins of the document.
        const richtext::Document read = richtext::readRtfFile(document);
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(read.page.paper / 20.0, QPageSize::Point));
        printer.setOutputFileName(homeFolder() + '/' + name + "-anteprima.pdf");
        richtext::StampaDocumentoRTF(printer, read, read.page.margins);
        const QStringList printouts{homeFolder() + '/' + name + ".pdf", printer.outputFileName()};
        for (const QString &printout : printouts)
            leavePictures(printout);
        return printouts;
    }

    /// Each page's text reaches down `share` of the room between the margins, or the next page starts a section, an
    /// action's cost sheet or the general total. Above these there is only their own spacing.
    static void expectFilled(const QList<PdfPage> &pages, qreal share)
    {
        constexpr qreal margin = 1134;
        for (qsizetype i = 0; i + 1 < pages.size(); ++i) {
            const qreal room = pages[i].size.height() - 2 * margin;
            EXPECT_TRUE(pages[i].inked.bottom() - margin > room * share || startsANewSection(pages[i + 1]))
                << "page " << i + 1 << " before " << pages[i + 1].words.mid(0, 5).join(' ').toStdString();
        }
        for (qsizetype i = 1; i < pages.size(); ++i) {
            if (startsANewSection(pages[i])) {
                EXPECT_LT(pages[i].inked.top() - margin, 400) << "page " << i + 1;
            }
        }
    }

    /// With VELMORA_PICTURES set to a folder, leaves there the file, the document beside it, if any, to be opened in
    /// other word processors, and a picture of each page.
    static void leavePictures(const QString &pdf)
    {
        if (const QString folder = qEnvironmentVariable("VELMORA_PICTURES"); !folder.isEmpty()) {
            const QString name = folder + "/stampa-" + QFileInfo(pdf).completeBaseName();
            for (const char *extension : {".pdf", ".rtf"}) {
                if (const QString file = QString(pdf).replace(".pdf", extension); QFileInfo::exists(file))
                    files::copy(file, name + extension);
            }
            QProcess::execute("pdftoppm", {"-r", "50", "-png", pdf, name});
        }
    }

    Stato stato{
        .CartellaProgramma = programFolder(), .ArchivioDB = std::make_unique<Database>(archivePath()), .IdProgetto = 1};
};

TEST_F(Templates, LibreOfficeReadsEverythingThatWasTypedAndNothingHidden)
{
    struct Case
    {
        int kind;
        bool association;
        QStringList tablesLeftOut;
    };
    const std::vector<Case> cases{
        {0, false, {"ATS", "Committenti", "Consorzi"}},
        {1, true, {"Consorzi"}},
        {2, false, {"ATS", "Committenti"}},
    };
    const std::vector<Entry> entries = enterDifferentValues();
    sql("UPDATE Principale SET lingua = 4");
    QStringList documents;
    for (const Case &c : cases) {
        sql(QString("UPDATE Principale SET ATS = %1").arg(c.association ? -1 : 0));
        documents << QString("%1/%2.rtf").arg(homeFolder()).arg(c.kind);
        files::copy(build(c.kind), documents.last());
    }
    ASSERT_EQ(convertWithLibreOffice(documents, "txt:Text (encoded):UTF8", homeFolder()), "");

    // The members of an association take the place of the proposing body's own identity.
    const QStringList identity = rows("SELECT 'Principale.' || name FROM pragma_table_info('ATS')");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        QString text = QString::fromUtf8(files::read(QString("%1/%2.txt").arg(homeFolder()).arg(c.kind)));
        QStringList missing;
        QStringList unwanted;
        for (const auto &[place, value] : entries) {
            const bool wanted = !place.isHidden() && !recomputed.contains(place.name())
                && !c.tablesLeftOut.contains(place.table) && !(c.association && identity.contains(place.name()));
            if (text.contains(value) != wanted)
                (wanted ? missing : unwanted) << place.name();
        }
        EXPECT_EQ(missing.join(", "), "");
        EXPECT_EQ(unwanted.join(", "), "");

        const QRegularExpression leftOver(R"(.*([][{}\\]|Calcolo da effettuare|etc\. etc\.).*)");
        EXPECT_EQ(leftOver.match(text.remove(awkward)).captured(), "");
    }
}

TEST_F(Templates, APageEndsEarlyOnlyBeforeANewSectionOfTheForm)
{
    for (const int kind : {1, 2}) {
        for (const QString &printout : printBothWays(QString::number(kind), kind)) {
            SCOPED_TRACE(printout.toStdString());
            const QList<PdfPage> pages = readPdf(printout);
            ASSERT_GT(pages.size(), 20);
            expectFilled(pages, 0.5);
        }
    }
}

TEST_F(Templates, ALongGridBreaksBetweenItsRowsWhereThePageIsFull)
{
    // Each description but the first is too long for its column, so that the figures of its row go on in a line of
    // their own; the short one moves a break made by lines alone into the middle of a row.
    const QString longer = "attrezzatura per il laboratorio di automazione, banco di prova con sensori e cavi di rete";
    constexpr int lines = 40;
    sql("DELETE FROM AttrezzatureMateriale WHERE IdSez3 = 1 AND Tipo = 0");
    for (int line = 1; line <= lines; ++line) {
        const QString description = QString("Riga %1: %2").arg(line).arg(line == 1 ? "banco di prova" : longer);
        sql(QString("INSERT INTO AttrezzatureMateriale VALUES (1, 0, '%1', 13, 'Acquisto', 291, 264.31, %2)")
                .arg(description)
                .arg(900000 + line + 0.73, 0, 'f', 2));
    }
    for (const QString &printout : printBothWays("lunga", 2)) {
        SCOPED_TRACE(printout.toStdString());
        const QList<PdfPage> pages = readPdf(printout);
        expectFilled(pages, 0.2);

        // A row is its description's first words and its total, unique to it.
        const auto pageOf = [&](const QStringList &words) {
            for (qsizetype page = 0; page < pages.size(); ++page) {
                for (qsizetype at = 0; at + words.size() <= pages[page].words.size(); ++at) {
                    if (pages[page].words.mid(at, words.size()) == words)
                        return page + 1;
                }
            }
            return qsizetype(0);
        };
        for (int line = 1; line <= lines; ++line) {
            const qsizetype description = pageOf({"Riga", QString("%1:").arg(line)});
            const qsizetype total = pageOf({QString::number(900000 + line) + ",73"});
            EXPECT_TRUE(description > 0 && description == total)
                << "row " << line << " from page " << description << " to page " << total;
        }
    }
}

// With as many equipment lines as these, the sample project's printout once began pages with the totals of three
// grids. With as many as fill a page of the equipment grid to its foot, its total has no room under its last row.
TEST_F(Templates, AGridsTotalNeverBeginsAPage)
{
    const auto printWith = [this](int lines) {
        sql("DELETE FROM AttrezzatureMateriale WHERE IdSez3 = 1 AND Tipo = 0");
        for (int line = 1; line <= lines; ++line)
            sql(QString(
                "INSERT INTO AttrezzatureMateriale VALUES (1, 0, 'Attrezzatura %1', 2, 'Affitto', 40, 1.5, 120)")
                    .arg(line));
        return printBothWays(QString("attrezzature-%1").arg(lines), 2);
    };
    const auto expectNoTotalBeginsAPage = [](const QList<PdfPage> &pages) {
        ASSERT_GT(pages.size(), 20);
        for (qsizetype page = 1; page < pages.size(); ++page) {
            const QStringList opening = pages[page].words.mid(0, 3);
            EXPECT_TRUE(opening.value(0) != "Totale" || opening.value(1) == "generale")
                << "page " << page + 1 << " begins with " << opening.join(' ').toStdString();
        }
    };
    // The number of the last equipment line on a page that the grid goes on from.
    const auto lastLineOnAFullPage = [](const QList<PdfPage> &pages) {
        for (qsizetype page = 0; page + 1 < pages.size(); ++page) {
            const qsizetype at = pages[page].words.lastIndexOf("Attrezzatura");
            if (at >= 0 && pages[page + 1].words.contains("Attrezzatura"))
                return pages[page].words.value(at + 1).toInt();
        }
        return 0;
    };

    std::set<int> fillingAPage;
    for (const int lines : {25, 40, 90}) {
        for (const QString &printout : printWith(lines)) {
            SCOPED_TRACE(printout.toStdString());
            const QList<PdfPage> pages = readPdf(printout);
            expectNoTotalBeginsAPage(pages);
            if (lines == 90)
                fillingAPage.insert(lastLineOnAFullPage(pages));
        }
    }
    ASSERT_FALSE(fillingAPage.contains(0));
    for (const int lines : fillingAPage) {
        for (const QString &printout : printWith(lines)) {
            SCOPED_TRACE(QString("%1, %2 lines").arg(printout).arg(lines).toStdString());
            expectNoTotalBeginsAPage(readPdf(printout));
        }
    }
}

TEST_F(Templates, AHeadingStaysWithWhatItIntroduces)
{
    const auto isHeading = [](const richtext::Paragraph &paragraph) {
        return !paragraph.text().isEmpty() && !paragraph.text().startsWith('\t') && !paragraph.format.shading.isValid()
            && std::ranges::all_of(paragraph.runs, [](const richtext::Run &run) { return run.format.bold; });
    };
    // The rows of a table token are as many as the archive holds.
    const auto isFixedRow = [](const richtext::Paragraph &paragraph) {
        return paragraph.text().startsWith('\t') && !paragraph.text().contains('@');
    };
    // The tables of a short item stay together; a longer one may break between two tables, each with its head.
    constexpr qsizetype mostRowsKeptTogether = 12;

    for (const QString &name : QDir(programFolder()).entryList({"fase*.rtf", "totale.rtf"})) {
        const QList<richtext::Paragraph> paragraphs = richtext::readRtfFile(programFolder() + '/' + name).paragraphs;
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            if (!isHeading(paragraphs[i]))
                continue;
            const std::string heading = (name + ": " + paragraphs[i].text().simplified()).toStdString();
            EXPECT_TRUE(paragraphs[i].format.keepWithNext) << heading;
            const auto rows = paragraphs.begin() + i + 1;
            const qsizetype count = std::find_if_not(rows, paragraphs.end(), isFixedRow) - rows;
            for (qsizetype row = 0; count <= mostRowsKeptTogether && row + 1 < count; ++row)
                EXPECT_TRUE(rows[row].format.keepWithNext)
                    << heading << " / " << rows[row].text().simplified().toStdString();
        }
    }
}

// The paragraphs of a document that keep with the next one, each as its words are read off a page.
QList<QStringList> keptWithTheNext(const QString &document)
{
    std::set<QStringList> kept;
    for (const richtext::Paragraph &paragraph : richtext::readRtfFile(document).paragraphs) {
        if (const QString text = paragraph.text().simplified(); paragraph.format.keepWithNext && !text.isEmpty())
            kept.insert(text.split(' '));
    }
    return {kept.begin(), kept.end()};
}

/// Whether the page ends with the words of the paragraph, in whatever order the columns of its line were drawn.
bool endsWith(const PdfPage &page, QStringList paragraph)
{
    if (page.words.size() < paragraph.size())
        return false;
    QStringList last = page.words.mid(page.words.size() - paragraph.size());
    last.sort();
    paragraph.sort();
    return last == paragraph;
}

TEST_F(Templates, EachCompanysTablesStayWithTheirHeadings)
{
    // Eight companies, two pages each. The box before the heading of their accounts is a line longer in each, so that
    // the heading comes down the foot of the first page a line at a time, past where it fits and its table does not.
    sql("CREATE TEMP TABLE copie AS SELECT * FROM Consorzi; UPDATE copie SET Idconsorzio = NULL;"
        "INSERT INTO Consorzi SELECT * FROM copie; INSERT INTO Consorzi SELECT * FROM copie;"
        "INSERT INTO Consorzi SELECT * FROM copie");
    sql("WITH RECURSIVE righe(n, testo) AS (SELECT 1, 'Riga 1' UNION ALL SELECT n + 1, testo || char(13, 10) || 'Riga ' "
        "|| (n + 1) FROM righe WHERE n < 8) UPDATE Consorzi SET RegistroPrefettizio = (SELECT testo FROM righe WHERE n = "
        "(SELECT COUNT(*) FROM Consorzi AS c WHERE c.Idconsorzio <= Consorzi.Idconsorzio))");
    const QStringList printouts = printBothWays("aziende", 2);
    // A heading, a table's head row or any line before a table's last: none of them ends a page.
    const QList<QStringList> kept = keptWithTheNext(homeFolder() + "/aziende.rtf");
    ASSERT_GT(kept.size(), 50);
    for (const QString &printout : printouts) {
        SCOPED_TRACE(printout.toStdString());
        const QList<PdfPage> pages = readPdf(printout);
        ASSERT_GT(pages.size(), 25);
        for (qsizetype page = 0; page + 1 < pages.size(); ++page) {
            for (const QStringList &paragraph : kept) {
                EXPECT_FALSE(endsWith(pages[page], paragraph) && !startsANewSection(pages[page + 1]))
                    << "page " << page + 1 << " ends with " << paragraph.join(' ').toStdString();
            }
        }
    }
}

TEST_F(Templates, TheRowsOfATableTokenKeepTheirLinesAndNotTheirNeighbours)
{
    // Every row takes the format of the token's paragraph: keeping with the next, all would jump pages as one block.
    for (const QString &name : QDir(programFolder()).entryList({"fase*.rtf", "totale.rtf"})) {
        for (const richtext::Paragraph &paragraph : richtext::readRtfFile(programFolder() + '/' + name).paragraphs) {
            if (paragraph.text().contains('@')) {
                EXPECT_TRUE(paragraph.format.keepTogether && !paragraph.format.keepWithNext)
                    << name.toStdString() << ": " << paragraph.text().simplified().toStdString();
            }
        }
    }
}

TEST_F(Templates, APageStartsWithAParagraphTooSmallToSee)
{
    // Some word processors join the first paragraph after a break to the one before it, which then lends its format.
    for (const QString &name : QDir(programFolder()).entryList({"fase*.rtf", "totale.rtf"})) {
        for (const richtext::Paragraph &paragraph : richtext::readRtfFile(programFolder() + '/' + name).paragraphs) {
            if (paragraph.format.startsPage) {
                EXPECT_TRUE(paragraph.runs.isEmpty() && paragraph.mark.halfPoints <= 2) << name.toStdString();
            }
        }
    }
}

TEST_F(Templates, EveryTickThatCanBeSeenChangesThePaper)
{
    const std::vector<Place> ticks = placesOf({ColumnType::YesNo});
    const auto set = [this](const Place &place, int value) {
        sql(QString("UPDATE %1 SET %2 = %3").arg(place.table, place.column.name).arg(value));
    };
    for (const Place &place : ticks)
        set(place, 0);
    const QMap<int, QByteArray> unticked{{1, files::read(build(1))}, {2, files::read(build(2))}};

    for (const Place &place : ticks) {
        // These two are on show only for a private operator.
        if (place.column.name == "FiniLucro" || place.column.name == "NofiniLucro")
            continue;
        const int kind = place.table == "Committenti" ? 1 : 2;
        set(place, -1);
        EXPECT_EQ(files::read(build(kind)) == unticked[kind], place.isHidden()) << place.name().toStdString();
        set(place, 0);
    }
}

TEST_F(Templates, ChoicesTotalsAndMisleadingColumnsStandUnderTheRightLabel)
{
    const QString text = (richtext::readRtfFile(build(1)).text() + richtext::readRtfFile(build(2)).text()).simplified();
    for (const char *expected : {
             "Intervento per Occupati Denominazione",
             "Tipo di operatore Operatore di diritto privato senza fini di lucro",
             "2.3/A Ambito territoriale Ambito Regionale",
             "2.2/B Ambito territoriale Ambito Provinciale",
             "Valutatori 1 Collaborazione coordinata e continuativa Progettisti 2",
             "Sede o sedi a disposizione Sedi di proprietà",
             "Iscritti 1° anno 2000 2° anno 2001 3° anno 2002 Inizio attività 214 251 342",
             "(formazione sul lavoro) 46 Occupazione realizzata a seguito dell'attività formativa 5",
             "Azioni rivolte a sistemi Progettazione di modelli",
             "Azioni rivolte a persone Formazione Azioni di accompagnamento Sensibilizzazione",
             "Ore di pratica Ore di teoria Ore FAD Ore totali Giorni totali Mesi totali 220 140 40 400 100 8",
             "N° complessivo corsi 2 N° complessivo allievi 30",
             "project work Svolgimento in itinere NO",
             "Lingua Francese",
             "Attività: Selezione Costo (€) 1080",
             "Progettazione Interno 2 40 45 3.600,00 Elaborazione dispense Esterno 1 35 40 1.400,00 "
             "Preparazione materiale per la F.A.D. Esterno 1 30 42 1.260,00 Totale risorse coinvolte 6.260,00",
             "Condizionamento 560",
             "Amministrazione Interno 1 120 22 2.640,00 Segreteria Interno 1 160 16 2.560,00 "
             "Personale ausiliario Esterno 1 60 12 720,00 Altro Esterno 1 24 18 432,00",
             "N° giorni Totale 65 1 2 130 Totale viaggi, vitto e pensione completa 430,00",
             "N° giorni Totale 72 1 6 432 Totale spese di viaggio e missioni 1.520,00",
             "4D Risorse umane 35.304,00 Risorse umane 33.784,00 Spese di viaggio e missioni 1.520,00 "
             "TOTALE AZIONE € 105.498,00",
             "TOTALE GENERALE € 124.843,00 N° destinatari previsti 30 Durata dell'intervento (ore) 400 "
             "Numero di corsi previsti 2 Costo medio per destinatario (€) 4.161,43",
         }) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    // A choice prints as its own word, which needs no legend.
    EXPECT_EQ(QRegularExpression(".{30}\\w = \\w.{30}").match(text).captured(), "");
}

TEST_F(Templates, EveryCellHasItsOwnTabStop)
{
    for (const int kind : {1, 2}) {
        for (const richtext::Paragraph &paragraph : richtext::readRtfFile(build(kind)).paragraphs) {
            const qsizetype tabs = paragraph.text().count('\t');
            EXPECT_TRUE(tabs == 0 || tabs == paragraph.format.tabStops.size()) << paragraph.text().toStdString();
        }
    }
}

TEST_F(Templates, TheLargestAmountsStandWholeInTheirColumns)
{
    // As wide as the largest amounts, with every total of the sheet below the largest: one line of each kind.
    QStringList zero;
    for (const QString &column : rows("SELECT name FROM pragma_table_info('SpeseSez3') WHERE type = 'REAL'"))
        zero << column + " = 0";
    const QStringList statements = {
        "UPDATE SpeseSez3 SET " + zero.join(", "),
        "UPDATE SpeseSez3 SET DiscoccupatiN = 1, DisoccupatiImporto = W, DisoccupatiOre = 1, INAIL = W,"
        " ProgettazioneN = 1, ProgettazioneOre = 1, ProgettazioneImporto = W, SelezioneN = 1, SelezioneOre = 1,"
        " SelezioneImporto = W, Immobili = W, Perizie = -W WHERE IDSEZ3 = 1",
        "DELETE FROM SpeseRaggiungimento",
        "DELETE FROM SpeseStages",
        "DELETE FROM AttrezzatureMateriale",
        "DELETE FROM MaterialiServizi",
        "DELETE FROM SpeseRisorse",
        "DELETE FROM SpeseViaggioDocenti",
        "INSERT INTO SpeseRaggiungimento VALUES (1, 0, W, 1, 1, W)",
        "INSERT INTO AttrezzatureMateriale VALUES (1, 0, 'Banco', 1, 'Affitto', 1, W, W),"
        " (1, 1, 'Manuali', 1, 'Acquisto', NULL, W, W)",
        "INSERT INTO MaterialiServizi VALUES (1, 1, 'Pulizia', W)",
        "INSERT INTO SpeseRisorse VALUES (1, 'Docenti', -1, 1, 1, W, W)",
        "UPDATE Secondario SET CostoProgetto = 999999999999.99, CostoOraAllievo = W, TotaleGenerale = -99999999999999,"
        " AllievePreviste = 1",
        "UPDATE Principale SET Cofinanziamento = 0, CorsiPubbliciFinA1 = W, CorsiPrivatiFinA3 = W",
        "UPDATE TerziDelegati SET Costo = W",
        "UPDATE Committenti SET VFA1 = S, VFA2 = S, VFA3 = S, FPA1 = S, FPA2 = S, FPA3 = S",
        "UPDATE Consorzi SET VFA1 = S, VFA2 = S, VFA3 = S, FPA1 = S, FPA2 = S, FPA3 = S",
    };
    // A turnover is kept as it is shown.
    sql(statements.join(';')
            .replace(QRegularExpression("\\bW\\b"), "(-100000000000.01)")
            .replace(QRegularExpression("\\bS\\b"), "'-100.000.000.000,01'"));

    for (const int kind : {1, 2}) {
        const richtext::Document document = richtext::readRtfFile(build(kind));
        const QString text = document.text();
        EXPECT_TRUE(text.contains("-100000000000,01") && text.contains("-900.000.000.000,09")) << kind;
        EXPECT_TRUE(text.contains("fatturato\t-100.000.000.000,01\t") && text.contains("\t-100.000.000.000,01\r"))
            << kind;
        for (const richtext::Paragraph &paragraph : document.paragraphs) {
            const qsizetype tabs = paragraph.text().count('\t');
            EXPECT_TRUE(tabs == 0 || tabs == paragraph.format.tabStops.size()) << paragraph.text().toStdString();
        }
    }
}

} // namespace
} // namespace velmora::test
