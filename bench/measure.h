#pragma once

#include "support/session.h"

#include <benchmark/benchmark.h>

/// The measurements that every section takes, on a Session that has a project open.
namespace velmora::bench {

using test::Session;

/// From the menu command of a section that is not loaded to its first page painted.
void measureOpening(benchmark::State &state, Session &session, const QString &command);

/// One click on an arrow, with its save and repaint, to the next page and back in turn. `edit` runs untimed before
/// each, so that the save has something to write.
void measurePageTurn(benchmark::State &state, Session &session, const std::function<void(int turn)> &edit);

} // namespace velmora::bench
