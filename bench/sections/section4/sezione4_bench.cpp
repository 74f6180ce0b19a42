/*
 * Times section 4 with cost sheets of a chosen length: its opening, the opening of an action, the
 * edit of a cell and a page turn. The constructor stores the lengthened sheet before it opens the
 * project and the section, so that they start from the long grids. The benchmarks that edit a cell
 * open the action first.
 */
#include "measure.h"

#include "platform/controls/grid.h"
#include "sections/section4/archiviocosti.h"

namespace velmora::bench {
namespace {

/// Section 4 of the sample project, whose first action for persons has this many lines in each open-ended grid.
class PianoFinanziario : public Session
{
public:
    explicit PianoFinanziario(qint64 lines)
    {
        addSampleProject();
        Database archive(archivePath());
        SchedaCosti sheet = LeggiScheda(archive, 1);
        // Grids that are not open-ended keep their lines. In the others the first line is
        // repeated, so 100 gives 100 equal lines, and that first line must exist.
        for (const DescrizioneGriglia &grid : Griglie()) {
            if (grid.aperta())
                sheet[grid.griglia] = QList<QStringList>(lines, sheet[grid.griglia].at(0));
        }
        RegistraScheda(archive, 1, 1, "Formazione", sheet);
        openProject(1);
        menu("Sezione4");
    }

    void openAction() { doubleClick("List1(2)", 0); }

    void editCell(int value)
    {
        QAbstractItemModel *cells = find<Grid>("VSFlexGrid2(0)")->model();
        // Writes to the first column of the last row but one: with 12 rows, that is row index 10.
        cells->setData(cells->index(cells->rowCount() - 2, 0), QString::number(value));
        settle();
    }
};

void Sezione4Opening(benchmark::State &state)
{
    PianoFinanziario session(10);
    measureOpening(state, session, "Sezione4");
}
BENCHMARK(Sezione4Opening)->UseRealTime();

/// A committed cell, with every total and the repaint.
void Sezione4Edit(benchmark::State &state)
{
    PianoFinanziario session(state.range());
    session.openAction();
    // Counts up so that each pass commits a number different from the one before.
    int value = 0;
    for ([[maybe_unused]] auto _ : state)
        session.editCell(++value);
}
BENCHMARK(Sezione4Edit)->Arg(10)->Arg(100)->UseRealTime();

void Sezione4OpenAction(benchmark::State &state)
{
    PianoFinanziario session(state.range());
    for ([[maybe_unused]] auto _ : state) {
        session.openAction();
        state.PauseTiming();
        // Going back is off the clock: it just makes the list ready for the next double click.
        session.back();
        state.ResumeTiming();
    }
}
BENCHMARK(Sezione4OpenAction)->Arg(10)->Arg(100)->UseRealTime();

void Sezione4PageTurn(benchmark::State &state)
{
    PianoFinanziario session(state.range());
    session.openAction();
    measurePageTurn(state, session, [&](int turn) { session.editCell(turn + 1); });
}
BENCHMARK(Sezione4PageTurn)->Arg(10)->Arg(100)->UseRealTime();

} // namespace
} // namespace velmora::bench
