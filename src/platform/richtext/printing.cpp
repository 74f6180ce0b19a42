/*
 * Sends a document to a printer or into a PDF file. The entry point at the end has paginate() cut
 * the document for the printer's paper, then draws the pages directly, or by way of a scratch file
 * when an output file name is set. Failures that Qt reports become an Error through check().
 */
#include "platform/richtext/printing.h"

#include "platform/richtext/pagination.h"
#include "platform/system/error.h"
#include "platform/system/files.h"

#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <algorithm>

namespace velmora::richtext {

namespace {

void check(bool succeeded)
{
    if (!succeeded)
        throw Error("La stampa non è riuscita: controllare la stampante o il file di destinazione.");
}

std::vector<const Page *> inPrintingOrder(const std::vector<Page> &pages, const QPrinter &printer)
{
    // Pages are repeated here only when the printer cannot make the copies itself.
    const std::size_t copies = printer.supportsMultipleCopies() ? 1 : std::size_t(std::max(1, printer.copyCount()));
    std::vector<const Page *> sheets;
    // Two copies of three pages give 0 1 2 0 1 2 when collated, and 0 0 1 1 2 2 otherwise.
    for (std::size_t i = 0; i < copies * pages.size(); ++i)
        sheets.push_back(&pages[printer.collateCopies() ? i % pages.size() : i / copies]);
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(sheets);
    return sheets;
}

void print(QPrinter &printer, const std::vector<Page> &pages)
{
    QPainter painter;
    check(painter.begin(&printer));
    // Pages draw in twips: at 1200 dots per inch, 1440 twips become 1200 dots.
    painter.scale(qreal(printer.logicalDpiX()) / twipsPerInch, qreal(printer.logicalDpiY()) / twipsPerInch);
    bool isFirst = true;
    for (const Page *page : inPrintingOrder(pages, printer)) {
        // begin() has already opened the first page, so newPage() is for the later ones.
        check(std::exchange(isFirst, false) || printer.newPage());
        page->draw(painter);
    }
    check(painter.end() && printer.printerState() != QPrinter::Error);
}

// Qt overlooks a PDF file that it could not write to the end, so it gets a scratch file whose end is checked.
void printToFile(QPrinter &printer, const std::vector<Page> &pages)
{
    const QString target = printer.outputFileName();
    QTemporaryFile scratch;
    check(scratch.open());
    printer.setOutputFileName(scratch.fileName());
    // Gives the caller's file name back on every way out, also when print() throws.
    const auto restore = qScopeGuard([&] { printer.setOutputFileName(target); });

    print(printer, pages);
    const QByteArray pdf = files::read(scratch.fileName());
    check(pdf.right(16).contains("%%EOF"));
    // The target is touched only now, so a failure before this leaves an earlier file as it was.
    files::write(target, pdf);
}

} // namespace

void StampaDocumentoRTF(QPrinter &printer, const Document &document, const QMargins &margins)
{
    // Positions then count from the edges of the paper, whatever the printer's unprintable border.
    printer.setFullPage(true);
    // At twipsPerInch pixels to the inch a pixel is a twip, the unit of the margins.
    const QSize paper = printer.pageLayout().fullRectPixels(twipsPerInch).size();
    const std::vector<Page> pages = paginate(document, {paper, margins});
    if (printer.outputFileName().isEmpty())
        print(printer, pages);
    else
        printToFile(printer, pages);
}

} // namespace velmora::richtext
