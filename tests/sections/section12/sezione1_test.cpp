#include "support/velmoratest.h"

namespace velmora::test {
namespace {

class Sezione1 : public VelmoraTest
{
protected:
    Sezione1() { addProject(); }
};

TEST_F(Sezione1, ANewProjectShowsItsDefaults)
{
    openProject(1);
    EXPECT_EQ(currentWindow(), "Sezione1Form");
    EXPECT_EQ(focusedControl(), "Text1(0)");
    EXPECT_EQ(text("Text1(0)"), "Nuovo Progetto");
    for (const char *box : {"Text1(17)", "Text1(2)", "Text1(18)", "Text1(15)"})
        EXPECT_EQ(text(box), "0") << box;
    EXPECT_EQ(text("Text1(8)"), "");
    EXPECT_EQ(text("Combo4"), "");
    EXPECT_TRUE(isChecked("Option1(0)"));
    EXPECT_FALSE(isChecked("Option4(0)") || isChecked("Option4(1)") || isShown("Frame7"));

    click("Option4(1)");
    EXPECT_TRUE(isShown("Frame7"));
    expectTidy("sezione1");
    back();
    EXPECT_EQ(currentWindow(), "IntroduzioneForm");
    expectTidy("introduzione");
    expectDialog("ArchiviazioneForm", [&](QDialog &) { expectTidy("archiviazione"); });
    menu("Archiviazione");
}

} // namespace
} // namespace velmora::test
