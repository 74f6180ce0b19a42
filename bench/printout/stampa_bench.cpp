#include "measure.h"
#include "printout/costruzione.h"
#include "sections/section4/archiviocosti.h"

namespace velmora::bench {
namespace {

/// Makes the sample project one of 10 actions, with 10 lines in each grid and 40 modules for each unit of `scale`.
void addLargeProject(const test::Sandbox &sandbox, qint64 scale)
{
    sandbox.addSampleProject();
    Database archive(sandbox.archivePath());
    Transaction transaction(archive);

    SchedaCosti sheet = LeggiScheda(archive, 1);
    for (const DescrizioneGriglia &grid : Griglie()) {
        if (grid.aperta())
            sheet[grid.griglia] = QList<QStringList>(10 * scale, sheet[grid.griglia].first());
    }
    archive.remove("Azioni", {});
    Fields chosen = {{"Id", 1}};
    for (int type = 1; type <= 10; ++type) {
        const qint64 action = archive.insert("SpeseSez3", {{"Id", 1}});
        RegistraScheda(archive, 1, action, {}, sheet);
        chosen.push_back({QString("Azione%1").arg(type), action});
    }
    archive.insert("Azioni", chosen);

    const Value text = archive.select("ProgrammaDidattico").front()["Obiettivi"];
    archive.remove("ProgrammaDidattico", {});
    for (int i = 0; i < 40 * scale; ++i) {
        const qint64 key = archive.insert("ProgrammaDidattico",
            {{"ID", 1}, {"Titolo", QString("Modulo %1").arg(i)}, {"Obiettivi", text}, {"Docenti", text}});
        for (const char *equipment : {"Computer portatile", "Videoproiettore", "Banco di prova"})
            archive.insert("AttrezzatureModuli", {{"IDModulo", key}, {"Attrezzature", equipment}, {"Quantita", 2}});
    }
    transaction.commit();
}

/// From the templates and the archive to the document on disk.
void BuildPrintout(benchmark::State &state)
{
    const test::Sandbox sandbox;
    addLargeProject(sandbox, state.range());
    Stato stato{.CartellaProgramma = sandbox.programFolder(),
        .ArchivioDB = std::make_unique<Database>(sandbox.archivePath()),
        .IdProgetto = 1};
    const auto ignore = [](const QString &) {};
    for ([[maybe_unused]] auto _ : state)
        PreparaStampa(stato, {ignore, ignore});
}
BENCHMARK(BuildPrintout)->Arg(1)->Arg(10)->UseRealTime();

/// From the menu command to "Completata", with all four sections still to be loaded.
void PrintCommand(benchmark::State &state)
{
    Session session;
    addLargeProject(session, state.range());
    session.openProject(1);
    measureOpening(state, session, "Stampa");
}
BENCHMARK(PrintCommand)->Arg(1)->Arg(10)->UseRealTime();

} // namespace
} // namespace velmora::bench
