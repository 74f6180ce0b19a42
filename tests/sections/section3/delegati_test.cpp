/*
 * Checks the six tabs of TabStrip2 against TerziDelegati, where tab n reads and writes the row
 * whose tipo is n + 1: edits go in through the boxes and come back after a restart, and rows
 * stored beforehand are matched by tipo.
 */
#include "sezione3test.h"

#include "support/boxes.h"

namespace velmora::test {
namespace {

using Delegati = Sezione3Test;

TEST_F(Delegati, EachTabHasItsOwnRowAndKeepsItsEditsOnTheWayBack)
{
    openNewAt(14);
    EXPECT_FALSE(isEnabled("Text1(78)") || isEnabled("Text1(81)"));
    click("Check1(28)");
    std::vector<Boxes> activities;
    for (int tab = 0; tab < 6; ++tab) {
        // Each tab has four boxes of its own: tab 0 uses Text1(78) to Text1(81), tab 5 uses
        // Text1(98) to Text1(101).
        const int first = 78 + 4 * tab;
        const QString map = "Text1(%1)=Motivazione¶ Text1(%2)=TerziDelegati¶ Text1(%3)=Requisiti¶ Text1(%4)=Costo#";
        showTab("TabStrip2", tab);
        activities.emplace_back(*this, "TerziDelegati", map.arg(first).arg(first + 1).arg(first + 2).arg(first + 3))
            .fillShown();
    }
    back();
    forward();
    // A second click on the check must not cost the six rows their texts, which are looked up
    // after the restart.
    click("Check1(28)");
    restart();
    openAt(0);
    for (int tab = 0; tab < 6; ++tab) {
        activities[tab].expectStored("tipo = " + QString::number(tab + 1));
        activities[tab].expectShown();
    }
}

TEST_F(Delegati, RowsAreTakenByTheirTypeAndTheMissingOnesAdded)
{
    addProject();
    // Stored out of order and with tipo 1 only under another Id, so neither position nor tipo
    // alone may decide which row a tab gets.
    sql("INSERT INTO TerziDelegati (Id, tipo, Motivazione) VALUES (2, 1, 'altrui'), (1, 5, 'quinta'), (1, 2, 'seconda')");
    openAt(1);
    EXPECT_EQ(text("Text1(78)") + '|' + text("Text1(82)") + '|' + text("Text1(94)"), "|seconda|quinta");
    forward();
    EXPECT_THAT(rows("SELECT tipo, Motivazione FROM TerziDelegati ORDER BY Id, tipo"),
        ElementsAre("1|", "2|seconda", "3|", "4|", "5|quinta", "6|", "1|altrui"));
}

} // namespace
} // namespace velmora::test
