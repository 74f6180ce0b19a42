/*
 * Runs the registered benchmarks inside one QApplication, in milliseconds by default, with the
 * environment set up before Qt starts.
 */
#include "support/session.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    velmora::test::setUpEnvironment();
    const QApplication application(argc, argv);
    velmora::setUpQt();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
