/*
 * Holds the two loops that the section benchmarks share, both with their preparation off the
 * clock, and a benchmark of two plain updates to compare a page turn with.
 */
#include "measure.h"

#include "platform/controls/workspace.h"

namespace velmora::bench {

void measureOpening(benchmark::State &state, Session &session, const QString &command)
{
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        session.mainWindow().workspace().unloadAll();
        // Settling before the clock restarts keeps what the unloading left to do out of the
        // figure.
        Session::settle();
        state.ResumeTiming();
        session.menu(command);
    }
}

void measurePageTurn(benchmark::State &state, Session &session, const std::function<void(int turn)> &edit)
{
    int turn = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        edit(turn);
        state.ResumeTiming();
        // Even turns go forward and odd ones back, so each pair ends on the page where it began.
        if (turn++ % 2 == 0)
            session.forward();
        else
            session.back();
    }
}

namespace {

/// The floor under a page turn.
void TwoBareCommits(benchmark::State &state)
{
    const test::Sandbox sandbox;
    const qint64 id = sandbox.addProject();
    Database archive(sandbox.archivePath());
    int value = 0;
    for ([[maybe_unused]] auto _ : state) {
        // The number grows with each update, so that no update writes the value already there.
        archive.execute("UPDATE Principale SET Priorita = ? WHERE Id = ?", {++value, id});
        archive.execute("UPDATE Principale SET Priorita = ? WHERE Id = ?", {++value, id});
    }
}
BENCHMARK(TwoBareCommits)->UseRealTime();

} // namespace

} // namespace velmora::bench
