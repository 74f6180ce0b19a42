/*
 * Times the work done on an archive that holds many projects: opening it from the dialog, sweeping
 * it after a removal, and creating, copying and deleting a project. Each benchmark first fills a
 * fresh sandbox through fill(), to the number of projects given as its argument, then loops on one
 * operation. The three project commands share Command(), which is handed the function to time.
 */
#include "frame/progetti.h"
#include "measure.h"

#include <QDialog>

namespace velmora::bench {
namespace {

/// The sample project and more, each of the others with five actions and their cost lines.
void fill(const test::Sandbox &sandbox, qint64 projects)
{
    sandbox.addSampleProject();
    Database archive(sandbox.archivePath());
    Transaction transaction(archive);
    // Starts at 1 because the sample project is already there: for 2000 projects the loop makes
    // 1999 copies.
    for (qint64 i = 1; i < projects; ++i) {
        const qint64 id = CopiaProgetto(archive, 1);
        for (int action = 0; action < 5; ++action) {
            const qint64 key = archive.insert("SpeseSez3", {{"Id", id}});
            for (const char *table : {"SpeseRisorse", "SpeseStages", "AttrezzatureMateriale"})
                archive.insert(table, {{"IdSez3", key}, {"Totale", 100}});
        }
    }
    transaction.commit();
}

/// A click on the archive file: its check, its opening and the list of its projects, painted.
void OpenArchiveAndListProjects(benchmark::State &state)
{
    Session session;
    fill(session, state.range(0));
    session.expectDialog("ArchiviazioneForm", [&](QDialog &) {
        for ([[maybe_unused]] auto _ : state)
            session.choose("File1", 0);
    });
    session.menu("Archiviazione");
}
BENCHMARK(OpenArchiveAndListProjects)->Arg(2000)->UseRealTime();

void Sweep(benchmark::State &state)
{
    const test::Sandbox sandbox;
    fill(sandbox, state.range(0));
    Database archive(sandbox.archivePath());
    qint64 orphan = 1;
    for ([[maybe_unused]] auto _ : state) {
        // Each pass removes another row of Principale, ids 1 to 20 over the 20 fixed iterations,
        // to give the sweep new work. The removal is timed with it.
        archive.remove("Principale", {{"Id", orphan++}});
        EliminaOrfani(archive);
    }
}
BENCHMARK(Sweep)->Arg(2000)->Iterations(20)->UseRealTime();

void Command(benchmark::State &state, void (*command)(Database &, qint64 last))
{
    const test::Sandbox sandbox;
    fill(sandbox, state.range(0));
    Database archive(sandbox.archivePath());
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        // Made off the clock and anew in each pass, since the deletion uses up the project it is
        // given. Creating ignores it.
        const qint64 last = CopiaProgetto(archive, 1);
        state.ResumeTiming();
        command(archive, last);
    }
}

void create(Database &archive, qint64)
{
    CreaProgetto(archive);
}

void duplicate(Database &archive, qint64 project)
{
    CopiaProgetto(archive, project);
}

BENCHMARK_CAPTURE(Command, CreateProject, create)->Arg(10)->Arg(2000)->Iterations(30)->UseRealTime();
BENCHMARK_CAPTURE(Command, DuplicateProject, duplicate)->Arg(10)->Arg(2000)->Iterations(30)->UseRealTime();
BENCHMARK_CAPTURE(Command, DeleteProject, CancellaProgetto)->Arg(10)->Arg(2000)->Iterations(30)->UseRealTime();

} // namespace
} // namespace velmora::bench
