// The program on desktops whose regional settings differ from the ones that wrote the archive.

#include "platform/richtext/rtfreader.h"
#include "support/realprogram.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

constexpr QPoint forwardArrow(-30, -18);

class OtherDesktops : public testing::Test, public RealProgram
{
protected:
    OtherDesktops() { addSampleProject(); }

    /// From the archive window to the first turnover of the first company of section 2/B.
    void openTurnover()
    {
        launch();
        openFirstProject();
        openSection(2);
        for (int page = 0; page < 4; ++page)
            click(forwardArrow);
        press("Tab Tab Tab Tab Right Right Right Tab"); // to the tab "Dati Economici" and its first box
    }
    void expectBox(const QString &text) const
    {
        press("ctrl+a");
        copy(QRegularExpression::escape(text));
    }
    QString printout() const { return richtext::readRtfFile(programFolder() + "/Progetto1.rtf").text().simplified(); }
    QStringList amounts() const { return rows("SELECT VFA1, VFA2, VFA3, FPA1, FPA2, FPA3 FROM Consorzi"); }
};

TEST_F(OtherDesktops, AStoredAmountIsShownAndPrintedInTheirSettingsAndStaysAsItWasStored)
{
    const QStringList stored = amounts();
    ASSERT_THAT(stored.first().toStdString(), testing::StartsWith("4.280.000,00|4.655.000,00|"));
    for (const QStringList &settings : {QStringList{"LANG=en_US.UTF-8"}, {"LANG=C"}, {"LC_NUMERIC=en_US.UTF-8"}}) {
        SCOPED_TRACE(settings.join(' ').toStdString());
        setRegionalSettings(settings);
        openTurnover();
        expectBox("4,280,000.00");
        click(forwardArrow); // a page turn saves the company
        openPreview();
        ASSERT_TRUE(leave());
        EXPECT_EQ(amounts(), stored);
        EXPECT_THAT(printout().toStdString(), testing::HasSubstr("4,280,000.00 4,655,000.00"));
    }
}

TEST_F(OtherDesktops, AClientCompanysAmountsPrintInTheirSettingsAndStayAsTheyWereStored)
{
    sql("UPDATE Principale SET AttivitaFormativa = 1"); // on behalf of others: the client companies print
    const QString query = "SELECT VFA1, VFA2, VFA3, FPA1, FPA2, FPA3 FROM Committenti";
    const QStringList stored = rows(query);
    setRegionalSettings({"LANG=en_US.UTF-8"});
    launch();
    openFirstProject();
    openPreview();
    ASSERT_TRUE(leave());
    EXPECT_EQ(rows(query), stored);
    EXPECT_THAT(printout().toStdString(), testing::HasSubstr("6,120,000.00 6,485,000.00 7,010,000.00"));
}

TEST_F(OtherDesktops, AnAmountTypedUnderOneConventionIsTheSameAmountUnderTheOther)
{
    setRegionalSettings({"LANG=en_US.UTF-8"});
    openTurnover();
    press("ctrl+a");
    type("1234.5\t");
    press("shift+Tab");
    expectBox("1,234.50");
    click(forwardArrow);
    ASSERT_TRUE(leave());
    EXPECT_THAT(amounts().first().toStdString(), testing::StartsWith("1,234.50|4.655.000,00|"));

    setRegionalSettings({});
    openTurnover();
    expectBox("1.234,50");
    click(forwardArrow);
    openPreview();
    ASSERT_TRUE(leave());
    EXPECT_THAT(amounts().first().toStdString(), testing::StartsWith("1,234.50|4.655.000,00|"));
    EXPECT_THAT(printout().toStdString(), testing::HasSubstr("1.234,50 4.655.000,00"));
}

} // namespace
} // namespace velmora::test
