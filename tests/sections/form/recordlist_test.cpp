// What the five lists with an editor have in common, on the sample project, where each of them holds two rows or more.

#include "support/velmoratest.h"

namespace velmora::test {
namespace {

struct Listed
{
    QString table;
    QString kind; // an update of the project's row, where the page needs another kind of intervention
    QString window;
    int page;
    QString list;
    QString box; // a one-line box of the editor
    QString remove;
    QString deleteQuestion; // empty where the list deletes without asking
};

void PrintTo(const Listed &listed, std::ostream *out)
{
    *out << listed.table.toStdString();
}

class RecordList : public VelmoraTest, public testing::WithParamInterface<Listed>
{
protected:
    RecordList()
    {
        addSampleProject();
        if (!listed.kind.isEmpty())
            sql("UPDATE Principale SET " + listed.kind);
        openProject(1);
        menu(listed.window);
        forward(listed.page);
    }

    QStringList stored() const { return rows("SELECT * FROM " + listed.table); }

    const Listed &listed = GetParam();
};

INSTANTIATE_TEST_SUITE_P(Lists, RecordList,
    testing::Values(Listed{"ATS", {}, "Sezione2", 0, "List1", "Text1(135)", "Command5"},
        Listed{"Committenti", "AttivitaFormativa = 1", "Sezione2", 4, "List3", "Text4(1)", "Command3"},
        Listed{"Consorzi", {}, "Sezione2", 4, "List2", "Text1(116)", "Command6"},
        Listed{"ProgrammaDidattico", {}, "Sezione3", 8, "List1", "Text1(50)", "Command5", "Sei sicuro"},
        Listed{"ProgrammaAzione", {}, "Sezione3", 11, "List2", "Text1(6)", "Command10", "Sei sicuro"}),
    testing::PrintToStringParamName());

TEST_P(RecordList, AClickOrSpaceOnTheEntryOnShowChangesNothing)
{
    choose(listed.list, 1);
    enter(listed.box, "42");
    // Leaving a member's box is what saves a member of an association.
    press(Qt::Key_Tab);
    const QStringList before = stored();

    choose(listed.list, 1);
    EXPECT_EQ(focusedControl(), listed.list);
    EXPECT_EQ(text(listed.box), "42") << "after a click";
    EXPECT_EQ(stored(), before) << "after a click";
    press(Qt::Key_Space);
    EXPECT_EQ(text(listed.box), "42") << "after Space";
    EXPECT_EQ(stored(), before) << "after Space";
}

TEST_P(RecordList, ASecondPressOfDeleteFindsNothingChosen)
{
    const qsizetype count = stored().size();
    choose(listed.list, 0);
    if (!listed.deleteQuestion.isEmpty())
        expectMessage(listed.deleteQuestion, QMessageBox::Yes);
    click(listed.remove);
    const QStringList after = stored();
    EXPECT_EQ(after.size(), count - 1);
    EXPECT_EQ(text(listed.list), "");

    if (listed.table == "Consorzi")
        expectMessage("Selezionare un azienda!", QMessageBox::Ok, "Consorzio");
    EXPECT_EQ(focusedControl(), listed.remove);
    press(Qt::Key_Space);
    EXPECT_EQ(stored(), after);
}

} // namespace
} // namespace velmora::test
