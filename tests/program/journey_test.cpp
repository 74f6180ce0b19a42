/*
 * Drives the whole program by clicks and key presses, then looks at what it left behind: the
 * archive's rows, the printout's text and, after a second launch, the same boxes. A box is read by
 * copying from it, so every step depends on the focus and the page that the step before it left.
 */
#include "platform/richtext/rtfreader.h"
#include "support/realprogram.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

constexpr QPoint newProjectButton(40, -22);
constexpr QPoint forwardArrow(-30, -18);

/// The archive is read only while the program is not running: a stalled reader would make its saves fail.
class Journey : public testing::Test, public RealProgram
{
protected:
    void expectBox(const QString &text) const
    {
        press("ctrl+a");
        expectCell(text);
    }
    // The expected text is matched as a pattern, so it is escaped: the points in "3.000,00" would
    // otherwise match any character.
    void expectCell(const QString &text) const { copy(QRegularExpression::escape(text)); }
    void fillBox(const QString &text) const
    {
        press("ctrl+a");
        type(text);
        expectBox(text);
    }
};

TEST_F(Journey, FromAnEmptyHomeToThePreviewAndAllIsThereAtTheNextStart)
{
    const QString title = "Saldatori per la cantieristica";
    const QString body = "Scuola dell'Arsenale";
    const QString context = "Mancano 40 saldatori nel distretto.";

    launch();
    click(newProjectButton);
    press("shift+Tab");
    openFirstProject();
    fillBox(title);

    click(forwardArrow);
    press("Tab");
    fillBox(body);

    openSection(3);
    press("space"); // the first type of action
    click(forwardArrow);
    click(forwardArrow);
    fillBox(context);

    openSection(4);
    press("Return");
    // 12 times 2,5 times 100 gives the 3.000,00 expected in the row's last cell.
    type("12\t2,5\t100\t");
    press("Up End");
    expectCell("3.000,00");

    EXPECT_GT(openPreview(), 5);
    // An assertion, because the queries below and the second launch need the program gone.
    ASSERT_TRUE(leave());

    EXPECT_EQ(
        row("SELECT oggetto, Denominazione, AnalisiContesto FROM Principale"), title + '|' + body + '|' + context);
    // The archive holds plain numbers: 2,5 typed with a comma comes back as 2.5.
    EXPECT_EQ(row("SELECT DisoccupatiImporto, vocispesa, TotaleGenerale FROM SpeseSez3 JOIN Secondario USING (Id)"),
        "2.5|3000.0|3000.0");
    const QString printout = richtext::readRtfFile(programFolder() + "/Progetto1.rtf").text();
    for (const QString &text : {title, body, context, QString("3.000,00")})
        EXPECT_TRUE(printout.contains(text)) << qPrintable(text);

    launch();
    openFirstProject();
    expectBox(title);
    openSection(2);
    press("Tab");
    expectBox(body);
    openSection(3);
    click(forwardArrow);
    click(forwardArrow);
    expectBox(context);
    openSection(4);
    press("Return End");
    expectCell("3.000,00");
    EXPECT_TRUE(leave());
}

} // namespace
} // namespace velmora::test
