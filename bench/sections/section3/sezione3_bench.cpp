/*
 * Times the opening of section 3, a page turn in it, and the loading and saving of a module with
 * very many lines. The session types do the preparation in their constructors, so each benchmark
 * starts with the right page already open.
 */
#include "measure.h"

namespace velmora::bench {
namespace {

struct Sezione3 : Session
{
    explicit Sezione3(int page)
    {
        addSampleProject();
        openProject(1);
        menu("Sezione3");
        forward(page);
    }
};

/// On the equipment tab of the first module, which has a thousand lines.
struct ModuloPieno : Sezione3
{
    ModuloPieno()
        : Sezione3(8)
    {
        // The recursion yields 1 to 999, as 998 still adds a row and 999 does not. The rows go in
        // before the module is chosen, so that choosing it loads them.
        sql("WITH n(i) AS (SELECT 1 UNION SELECT i + 1 FROM n WHERE i < 999) "
            "INSERT INTO AttrezzatureModuli SELECT 2, 'Attrezzatura ' || i, i, 2.5, 'Affitto' FROM n");
        choose("List1", 0);
        showTab("TabStrip1", 4);
    }
};

void OpenSection3(benchmark::State &state)
{
    Sezione3 session(0);
    // The section that the constructor opened is unloaded again before each timed opening.
    measureOpening(state, session, "Sezione3");
}
BENCHMARK(OpenSection3)->UseRealTime();

void TurnPageOfSection3(benchmark::State &state)
{
    Sezione3 session(2);
    measurePageTurn(state, session,
        [&](int turn) { session.enter(turn % 2 == 0 ? "Text1(7)" : "Text1(10)", QString::number(turn)); });
}
BENCHMARK(TurnPageOfSection3)->UseRealTime();

void LoadModuleOfAThousandLines(benchmark::State &state)
{
    ModuloPieno session;
    for ([[maybe_unused]] auto _ : state)
        session.choose("List1", 0);
}
BENCHMARK(LoadModuleOfAThousandLines)->UseRealTime();

void SaveModuleOfAThousandLines(benchmark::State &state)
{
    ModuloPieno session;
    for ([[maybe_unused]] auto _ : state)
        session.click("Command7");
}
BENCHMARK(SaveModuleOfAThousandLines)->UseRealTime();

} // namespace
} // namespace velmora::bench
