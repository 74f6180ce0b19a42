/*
 * Times the opening of sections 1 and 2 and a page turn in section 2, on the sample project, with
 * the loops left to the shared helpers.
 */
#include "measure.h"

namespace velmora::bench {
namespace {

void OpenSection(benchmark::State &state, const char *command)
{
    Session session;
    session.addSampleProject();
    session.openProject(1);
    measureOpening(state, session, command);
}
BENCHMARK_CAPTURE(OpenSection, 1, "Sezione1")->UseRealTime();
BENCHMARK_CAPTURE(OpenSection, 2, "Sezione2")->UseRealTime();

void TurnPageOfSection2(benchmark::State &state)
{
    Session session;
    session.addSampleProject();
    session.openProject(1);
    session.forward();
    // Odd turns start from the next page, so they edit another field than even ones.
    measurePageTurn(state, session,
        [&](int turn) { session.enter(turn % 2 == 0 ? "Text1(19)" : "Text1(36)", QString::number(turn)); });
}
BENCHMARK(TurnPageOfSection2)->UseRealTime();

} // namespace
} // namespace velmora::bench
