/*
 * Prints small documents to a PDF file in a temporary folder and reads that file back to check
 * words, positions, page order and failures. The fixture points its printer at the file; a test
 * changes the printer's settings first and then calls print().
 */
#include "platform/richtext/printing.h"
#include "platform/richtext/rtfreader.h"
#include "platform/system/error.h"
#include "platform/system/files.h"
#include "support/pdf.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace velmora::richtext {
namespace {

// The members depend on their order: the path needs the folder, and the folder outlives the
// printer that writes into it.
class Printing : public testing::Test
{
protected:
    Printing() { printer.setOutputFileName(path); }

    void print(const QString &body, const QMargins &margins = {})
    {
        // toLatin1() replaces characters outside Latin-1, so bodies must keep to that set.
        StampaDocumentoRTF(printer, readRtf("{\\rtf1 " + body.toLatin1() + "}"), margins);
    }

    QTemporaryDir folder;
    const QString path = folder.filePath("stampa.pdf");
    QPrinter printer{QPrinter::HighResolution};
};

TEST_F(Printing, ALongParagraphFlowsOnWithinMarginsThatCountFromThePapersEdges)
{
    QStringList words;
    for (int i = 0; i < 1000; ++i)
        words << QString("finalità%1").arg(i);
    const QMargins margins(500, 1000, 1500, 2000);
    // The printer's own margins differ from those passed to print() and must have no effect.
    printer.setPageLayout({QPageSize(QPageSize::A5), QPageLayout::Landscape, {30, 30, 30, 30}});
    print("\\qj " + words.join(' '), margins);

    const QList<test::PdfPage> pages = test::readPdf(path);
    ASSERT_GT(pages.size(), 2);
    QStringList printed;
    for (const test::PdfPage &page : pages) {
        EXPECT_NEAR(page.size.width(), 11906, 20);
        const QRectF area = QRectF({}, page.size).marginsRemoved(margins);
        EXPECT_NEAR(page.inked.left(), area.left(), 20);
        EXPECT_NEAR(page.inked.right(), area.right(), 20);
        EXPECT_NEAR(page.inked.top(), area.top(), 20);
        // The last page may end early, so the bottom is only a limit.
        EXPECT_LT(page.inked.bottom(), area.bottom() + 20);
        printed += page.words;
    }
    EXPECT_EQ(printed, words);
}

TEST_F(Printing, MakesTheCopiesInTheOrderAskedFor)
{
    const auto printed = [this] {
        print("a\\page b");
        QString letters;
        for (const test::PdfPage &page : test::readPdf(path))
            letters += page.words.join("");
        return letters.toStdString();
    };
    printer.setCopyCount(2);
    printer.setCollateCopies(true);
    EXPECT_EQ(printed(), "abab");
    printer.setCollateCopies(false);
    printer.setPageOrder(QPrinter::LastPageFirst);
    // The copy count of 2 is still in force.
    EXPECT_EQ(printed(), "bbaa");
}

TEST_F(Printing, AFileThatCannotBeWrittenIsAFailureAndKeepsItsContent)
{
    files::write(path, "old");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops; the hard one stays, so the old value can be restored.
    const rlimit fullDisk{2000, limit.rlim_max};
    // By default this signal would end the process; ignored, it lets the write fail with an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(print("a"), Error);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(files::read(path), "old");

    printer.setOutputFileName(folder.filePath("missing/stampa.pdf"));
    EXPECT_THROW(print("a"), Error);
}

} // namespace
} // namespace velmora::richtext
