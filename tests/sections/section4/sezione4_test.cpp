#include "support/velmoratest.h"

namespace velmora::test {
namespace {

class Sezione4 : public VelmoraTest
{};

TEST_F(Sezione4, EveryPageIsTidy)
{
    addSampleProject();
    openProject(1);
    menu("Sezione4");
    expectTidy("sezione4-0");
    doubleClick("List1(2)", 0);
    for (int page = 1; page < 10; ++page) {
        expectTidy(QString("sezione4-%1").arg(page));
        forward();
    }
    expectTidy("sezione4-10");
}

} // namespace
} // namespace velmora::test
