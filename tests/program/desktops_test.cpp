// The program on desktops whose regional settings differ from the ones that wrote the archive.

#include "platform/regional/numbers.h"
#include "platform/richtext/rtfreader.h"
#include "support/realprogram.h"
#include "support/session.h"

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

// Each desk types its grouping sign as its keyboard can, and what cannot be read is said at once and mended in place.
TEST_F(OtherDesktops, AnAmountIsReadAsEachDeskTypesItOrTheUserIsToldAtOnce)
{
    struct Entry
    {
        QString typed, told, mended, shown; // a told entry is refused at once, and mended
    };
    const std::vector<std::pair<QString, std::array<Entry, 2>>> desktops = {
        {"de_CH", {{{"125'000.50", {}, {}, "125\u2019000.50"}, {"125.000,50", "told", "125000.5", "125\u2019000.50"}}}},
        {"it_CH", {{{"-1'234'567.25", {}, {}, "-1\u2019234\u2019567.25"}, {"1234.5", {}, {}, "1\u2019234.50"}}}},
        {"fr_CH", {{{"125 000,50", {}, {}, "125\u202f000,50"}, {"125 000.50", "told", "7", "7,00"}}}},
        {"en_IN", {{{"1,25,000.50", {}, {}, "1,25,000.50"}, {"125,000.50", {}, {}, "1,25,000.50"}}}},
        {"it_IT", {{{"12.50", "told", "12,50", "12,50"}, {"1.234,5", {}, {}, "1.234,50"}}}},
    };
    for (const auto &[desktop, entries] : desktops) {
        SCOPED_TRACE(desktop.toStdString());
        setRegionalSettings({"LANG=" + desktop + ".UTF-8"});
        openTurnover(); // to "Volume fatturato", whose next box is "Finanziamenti pubblici"
        for (const Entry &entry : entries) {
            press("ctrl+a");
            type(entry.typed);
            press("Tab");
            if (!entry.told.isEmpty()) {
                answerMessage();
                copy(QRegularExpression::escape(entry.typed)); // still there, and all of it selected
                type(entry.mended);
                press("Tab");
            }
            press("shift+Tab");
            expectBox(entry.shown);
            press("Tab");
        }
        click(forwardArrow);
        ASSERT_TRUE(leave());
        // Stored as shown, or as an earlier desktop stored the same amount.
        const QStringList stored = amounts().first().split('|');
        for (const auto &[entry, column] : {std::pair(entries[0], 0), {entries[1], 3}}) {
            const RegionalSettings settings(desktop);
            EXPECT_EQ(regional::parseStoredNumber(stored[column]), regional::parseNumber(entry.shown))
                << qPrintable(stored[column]);
        }
    }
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
