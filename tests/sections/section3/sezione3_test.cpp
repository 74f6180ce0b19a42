#include "sezione3test.h"

#include "frame/finestre.h"
#include "frame/tabelle.h"
#include "platform/controls/workspace.h"

namespace velmora::test {
namespace {

using Sezione3 = Sezione3Test;

TEST_F(Sezione3, EveryPageAndTabIsTidy)
{
    const QMap<int, std::pair<QString, int>> strips = {
        {8, {"TabStrip1", 6}}, {11, {"TabStrip3", 5}}, {14, {"TabStrip2", 6}}};
    openSampleAt(0);
    for (int page = 0; page <= 16; ++page) {
        ASSERT_TRUE(isOnPage(page));
        if (page == 8 || page == 11)
            choose(page == 8 ? "List1" : "List2", 1);
        const QString picture = QString("sezione3-%1").arg(page, 2, 10, QChar('0'));
        expectTidy(picture);
        const auto [strip, tabs] = strips.value(page);
        for (int tab = 1; tab < tabs; ++tab) {
            showTab(strip, tab);
            expectTidy(picture + "-tab" + QString::number(tab));
        }
        if (page < 16)
            forward();
    }
}

} // namespace
} // namespace velmora::test
