#pragma once

#include "support/session.h"

#include <gmock/gmock.h>

namespace velmora::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// The fixture of the tests that drive the windows: the program has just started, beside a blank archive.
class VelmoraTest : public testing::Test, public Session
{};

} // namespace velmora::test
