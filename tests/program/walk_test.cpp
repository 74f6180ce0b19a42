/*
 * Runs one random walk per seed over an archive with a sample project and an added one, and lists
 * the steps taken when a walk fails.
 */
#include "program/walker.h"
#include "support/velmoratest.h"

namespace velmora::test {

namespace {

constexpr int stepsOfAWalk = 130;

/// VELMORA_WALK_SEEDS=100-199 takes other walks than the usual ones.
auto seeds()
{
    // The end of testing::Range is exclusive, hence the one added: "1-4" gives seeds 1, 2, 3 and
    // 4. A lone "7" is both first and last, and repeats just that walk.
    const QStringList range = qEnvironmentVariable("VELMORA_WALK_SEEDS", "1-4").split('-');
    return testing::Range(range.first().toUInt(), range.last().toUInt() + 1);
}

class WalkTest : public VelmoraTest, public testing::WithParamInterface<unsigned>
{};

TEST_P(WalkTest, WhatWasTypedIsStoredWhateverTheOrderOfTheWindows)
{
    addSampleProject();
    addProject();

    Walker walker(*this, GetParam());
    try {
        for (int step = 0; step < stepsOfAWalk && !HasFailure(); ++step)
            walker.step();
        if (!HasFailure())
            walker.finish();
    } catch (const std::exception &failure) {
        ADD_FAILURE() << failure.what();
    }
    if (HasFailure())
        FAIL() << "Seed " << GetParam() << " took these steps:\n" << walker.steps().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seed, WalkTest, seeds(), testing::PrintToStringParamName());

} // namespace

} // namespace velmora::test
