#include "platform/system/files.h"
#include "support/realprogram.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

namespace velmora::bench {
namespace {

using namespace std::chrono_literals;

/// The seconds from the start of a process until its window shows on the screen.
double secondsToFirstPaint(const test::Desktop &desktop, const QString &program)
{
    const auto painted = [&desktop] { return !desktop.isBlackAt({500, 500}); };
    test::waitUntil("an empty screen", std::not_fn(painted));

    QElapsedTimer timer;
    timer.start();
    const test::ChildProcess process(program, {}, desktop.environment());
    test::waitUntil("the first paint", painted, 200us);
    return double(timer.nsecsElapsed()) / 1e9;
}

/// The built program and an empty Qt main window take turns, so that both meet the same machine.
void StartToFirstPaint(benchmark::State &state)
{
    const test::RealProgram program;
    // The first start in a home folder also makes the font cache.
    secondsToFirstPaint(program, program.programFile());

    double ours = 0;
    double empty = 0;
    for ([[maybe_unused]] auto _ : state) {
        empty += secondsToFirstPaint(program, VELMORA_EMPTY_WINDOW);
        const double seconds = secondsToFirstPaint(program, program.programFile());
        state.SetIterationTime(seconds);
        ours += seconds;
    }
    state.counters["empty_window_ms"] = {empty * 1000, benchmark::Counter::kAvgIterations};
    state.counters["times_as_long"] = ours / empty;
}
BENCHMARK(StartToFirstPaint)->UseManualTime()->Iterations(30);

double megabytes(const QProcess &process, const QString &figure)
{
    const QString status = files::read(QString("/proc/%1/status").arg(process.processId()));
    return QRegularExpression(figure + R"(:\s*(\d+) kB)").match(status).captured(1).toDouble() / 1024;
}

/// The built program with the four sections open, and the preview of a project of a good 100 pages.
void ResidentMemory(benchmark::State &state)
{
    test::RealProgram program;
    program.addSampleProject();
    program.sql(R"(
        INSERT INTO ProgrammaDidattico (ID, Titolo, Teoria, Obiettivi, Docenti, Locali, Materiali)
        SELECT m.ID, Titolo, Teoria, Obiettivi, Docenti, Locali, Materiali
        FROM ProgrammaDidattico m, TabAzioni a, TabAzioni b LIMIT 190)");

    for ([[maybe_unused]] auto _ : state) {
        const QProcess &process = program.launch();
        program.openFirstProject();
        for (const int section : {2, 3, 4})
            program.openSection(section);
        state.counters["pages"] = program.openPreview();
        state.counters["resident_MB"] = megabytes(process, "VmRSS");
        state.counters["peak_MB"] = megabytes(process, "VmHWM");
    }
}
BENCHMARK(ResidentMemory)->UseRealTime()->Iterations(1);

} // namespace
} // namespace velmora::bench
