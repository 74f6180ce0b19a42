/*
 * Measures the preview and the PDF output of a long printout. LongPrintout builds that printout on
 * disk in its constructor, and the benchmarks then open it in the preview, page through it or
 * print it from the file at path(). The opening is timed by hand, because its clock starts in the
 * middle of the operation, when the page set-up is accepted.
 */
#include "frame/finestre.h"
#include "platform/controls/workspace.h"
#include "platform/richtext/printing.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "printout/costruzione.h"
#include "support/session.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QPrinter>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace velmora::bench {
namespace {

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

/// A session whose printout is that of the sample project four times over: a good 100 pages.
class LongPrintout : public test::Session
{
public:
    LongPrintout()
    {
        addSampleProject();
        openProject(1);
        // This comes first because it makes the file that the next lines read, lengthen and write
        // back to the same path.
        PreparaStampa(state(), {[](const QString &) {}, [](const QString &) {}});
        richtext::Document document = richtext::readRtfFile(path());
        // The right side is complete before it is appended, so it counts three times the original:
        // 25 paragraphs become 25 + 75 = 100.
        document.paragraphs += document.paragraphs + document.paragraphs + document.paragraphs;
        files::write(path(), richtext::RtfWriter({document}).write(document));
    }

    QString path() const { return paths::resolve(programFolder() + state().FileStampa); }

    /// The seconds from the page set-up's OK to the first page painted.
    double openPreview()
    {
        QElapsedTimer timer;
        // The handler must be in place before open() brings up the dialog. Starting the timer
        // inside it leaves the time up to the dialog out of the result.
        expectDialog("QPageSetupDialog", [&](QDialog &dialog) {
            timer.start();
            dialog.accept();
        });
        mainWindow().workspace().open(finestre::Anteprima);
        settle();
        return seconds(timer);
    }
};

void PreviewOpening(benchmark::State &state)
{
    LongPrintout session;
    for ([[maybe_unused]] auto _ : state) {
        state.SetIterationTime(session.openPreview());
        state.counters["pages"] = double(session.items("cboPageNo").size());
        // Closes the preview so that the next pass opens it afresh; the manual time leaves this
        // out.
        session.click("cmdClose");
    }
}
BENCHMARK(PreviewOpening)->UseManualTime();

/// Every page in the large view, from the last to the first.
void PreviewPage(benchmark::State &state)
{
    LongPrintout session;
    session.openPreview();
    session.click("Pic1");
    auto *pages = session.find<QComboBox>("cboPageNo");
    double slowest = 0;
    for ([[maybe_unused]] auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Adding count - 1 before the remainder steps back by one and wraps at the start: with 100
        // pages, index 0 goes to 99, and 99 goes to 198 % 100 = 98. No index turns negative.
        pages->setCurrentIndex((pages->currentIndex() + pages->count() - 1) % pages->count());
        session.settle();
        // The mean would hide a single slow page, so the worst one is kept beside it.
        slowest = std::max(slowest, seconds(timer));
    }
    state.counters["slowest_ms"] = slowest * 1000;
}
BENCHMARK(PreviewPage)->UseRealTime();

/// Loading, laying out and printing, beside LibreOffice's time for the same file.
void PrintingToPdf(benchmark::State &state)
{
    const LongPrintout session;
    QElapsedTimer timer;
    double theirs = 0;
    // The second time counts: the first also makes LibreOffice's profile.
    for (int run = 0; run < 2; ++run) {
        timer.start();
        QProcess office;
        office.start(
            "soffice", {"--headless", "--convert-to", "pdf", "--outdir", session.homeFolder(), session.path()});
        // The -1 waits without a time limit. The wait also returns false when the program could
        // not be started, so that case is skipped here too.
        if (!office.waitForFinished(-1) || office.exitCode() != 0)
            return state.SkipWithError("soffice could not convert the document");
        theirs = seconds(timer);
    }

    timer.start();
    for ([[maybe_unused]] auto _ : state) {
        const richtext::Document document = richtext::readRtfFile(session.path());
        QPrinter printer(QPrinter::HighResolution);
        // The .pdf ending is what makes QPrinter write a PDF file.
        printer.setOutputFileName(session.homeFolder() + "/stampa.pdf");
        richtext::StampaDocumentoRTF(printer, document, document.page.margins);
    }
    state.counters["soffice_ms"] = theirs * 1000;
    // One conversion is set against the mean of ours: 4 s for theirs and 5 iterations in 2 s give
    // 4 * 5 / 2 = 10.
    state.counters["times_as_fast"] = theirs * double(state.iterations()) / seconds(timer);
}
BENCHMARK(PrintingToPdf)->UseRealTime()->Iterations(5);

} // namespace
} // namespace velmora::bench
