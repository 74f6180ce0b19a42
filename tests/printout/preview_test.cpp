/*
 * Checks the preview window from the page set-up dialog at its opening to the PDF that it prints.
 * Most tests write an RTF file of pages with black bands, open the preview on it and measure the
 * bands in pictures of its two views, Pic1 (small) and Pic2 (large), so that position, page and
 * margins are read from what is drawn. Distances are compared in twips, on a view page of 12240 by
 * 16200. Choices in the dialogs are arranged before the click or the opening that shows them.
 */
#include "frame/finestre.h"
#include "platform/controls/events.h"
#include "platform/controls/workspace.h"
#include "platform/richtext/rtfreader.h"
#include "platform/system/files.h"
#include "support/hearing.h"
#include "support/pdf.h"
#include "support/printdialogs.h"
#include "support/velmoratest.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>

namespace velmora::test {
namespace {

// A twip is 1/1440 inch and an inch is 25.4 mm, so a margin of 20 mm is about 1134 twips.
constexpr double twipsPerMillimetre = 1440 / 25.4;

/// Pages that can be told apart in a picture: a black band from margin to margin, as many lines high as the page's
/// number.
QByteArray bandedPages(int count)
{
    // Colour 1 is black, as the empty entry before it is number 0. It shades the paragraph,
    // \pagebb starts each paragraph on a new page, and \fs100 means 50 points, since RTF counts in
    // half points.
    QByteArray rtf = R"({\rtf1{\colortbl;\red0\green0\blue0;}\fs100\cbpat1\pagebb)";
    for (int page = 1; page <= count; ++page)
        rtf += " p" + QByteArray::number(page) + QByteArray("\\line").repeated(page - 1) + "\\par";
    return rtf + "}";
}

class PreviewTest : public VelmoraTest
{
protected:
    void open()
    {
        guarded(&mainWindow(), [this] { mainWindow().workspace().open(finestre::Anteprima); });
        settle();
    }

    void setDocument(const QByteArray &rtf)
    {
        // The name keeps its leading backslash, the form in which a build leaves it in the state.
        state().FileStampa = "\\Progetto7.rtf";
        files::write(programFolder() + "/Progetto7.rtf", rtf);
    }

    void openOn(const QByteArray &rtf, std::optional<QMarginsF> margins = {})
    {
        setDocument(rtf);
        // Opening the preview brings up the page set-up, so the answer has to be ready first.
        expectPageSetUp(*this, margins);
        open();
    }

    /// What is black within a view's border, in twips of its page.
    QRectF band(const QString &view) const
    {
        const QImage picture = find(view)->grab().toImage();
        QRect black;
        // The outermost pixels are skipped because the view's border is dark and would count as
        // part of the band.
        for (int y = 1; y < picture.height() - 1; ++y) {
            for (int x = 1; x < picture.width() - 1; ++x) {
                if (qGray(picture.pixel(x, y)) < 128)
                    black |= QRect(x, y, 1, 1);
            }
        }
        // Both views are scaled to the same page size, so results from the small and the large one
        // can be compared directly. A view with nothing black gives an empty rectangle.
        return QTransform::fromScale(12240.0 / picture.width(), 16200.0 / picture.height()).mapRect(QRectF(black));
    }

    /// The page list's choice, the page that both views draw, and the page buttons that are enabled.
    QString position() const
    {
        // A line of 50 points is 1000 twips high, about 1150 with its spacing. Three lines measure
        // about 3450, which gives page 3.
        const auto drawn = [this](const char *view) { return qRound(band(view).height() / 1150); };
        return QString("%1: %2 %3 %4%5")
            .arg(text("cboPageNo"))
            .arg(drawn("Pic1"))
            .arg(drawn("Pic2"))
            .arg(isEnabled("cmdPrevPage") ? "<" : "", isEnabled("cmdNextPage") ? ">" : "");
    }

    QStringList marginLabels() const { return {text("LabLeft"), text("LabRight"), text("LabTop"), text("LabBottom")}; }

    const QString pdf = homeFolder() + "/stampa.pdf";
};

TEST_F(PreviewTest, OpensOnTheFirstPageAndTurnsPages)
{
    openOn(bandedPages(3));
    EXPECT_EQ(text("txtTotalPages"), "Tot. 3 pagine");
    EXPECT_THAT(items("cboPageNo"), ElementsAre("1", "2", "3"));
    EXPECT_THAT(marginLabels(),
        ElementsAre("Left Margin = 20 mm", "Right Margin = 20 mm", "Top Margin = 20 mm", "Bottom Margin = 20 mm"));
    EXPECT_EQ(position(), "1: 1 1 >");

    click("cmdNextPage");
    EXPECT_EQ(position(), "2: 2 2 <>");
    choose("cboPageNo", 2);
    EXPECT_EQ(position(), "3: 3 3 <");
    click("cmdPrevPage");
    EXPECT_EQ(position(), "2: 2 2 <>");

    click("cmdClose");
    EXPECT_EQ(currentWindow(), "");
    openOn(bandedPages(1));
    // With a single page both buttons are disabled, and the new preview starts on page 1 although
    // the one before was closed on page 2.
    EXPECT_EQ(position(), "1: 1 1 ");
}

// Its lists are called by what they choose, not by the value chosen.
TEST_F(PreviewTest, TellsAScreenReaderWhatEachControlIs)
{
    openOn(bandedPages(2));
    EXPECT_EQ(nameOf(find("cboScale")), "Ingrandimento");
    EXPECT_EQ(nameOf(find("cboPageNo")), "Pagina");
    EXPECT_THAT(namingFaultsOf(mainWindow().workspace().current()), IsEmpty());
    EXPECT_THAT(falselyFocusedIn(&mainWindow()), IsEmpty());
}

TEST_F(PreviewTest, ZoomsByListAndByClickAndScrollsTheViewOnShow)
{
    openOn(bandedPages(1));
    const auto zoom = [this] {
        return text("cboScale") + (isShown("Pic1") ? " small" : "") + (isShown("Pic2") ? " large" : "");
    };
    EXPECT_EQ(zoom(), "100 small");
    click("Pic1");
    EXPECT_EQ(zoom(), "150 large");
    click("Pic2");
    EXPECT_EQ(zoom(), "100 small");
    // The first entry of the list is 150, so the list leads to the same large view as a click on
    // the page.
    choose("cboScale", 0);
    EXPECT_EQ(zoom(), "150 large");

    const QPoint placeOfSmall = find("Pic1")->pos();
    find<QScrollBar>("VScroll1")->setValue(500);
    EXPECT_EQ(find("Pic2")->y(), -500);
    EXPECT_EQ(find("Pic1")->pos(), placeOfSmall);

    // A window this small makes the large view overflow on both sides, so that the keys have
    // something to scroll.
    mainWindow().resize(500, 250);
    settle();
    // The keys scroll the page itself; the bars take no focus of their own.
    QSet<QWidget *> reached;
    for (int i = 0; i < 12; ++i) {
        press(Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    QWidget *page = find("PicZ")->parentWidget();
    EXPECT_TRUE(reached.contains(page));
    EXPECT_FALSE(reached.contains(find("HScroll1")) || reached.contains(find("VScroll1")));
    page->setFocus(Qt::TabFocusReason);
    press(Qt::Key_End);
    EXPECT_LE(find("Pic2")->geometry().bottom(), find("PicZ")->height()) << "the foot of the page can be reached";
    const int across = find("Pic2")->x();
    press(Qt::Key_Right);
    press(Qt::Key_Home);
    // Right moves the page by one step of the horizontal bar, and Home goes back to the top
    // without undoing that shift.
    EXPECT_EQ(find("Pic2")->pos(), QPoint(across - find<QScrollBar>("HScroll1")->singleStep(), 0));
}

// A page of the view less a line, so that the line at its foot comes again at its head.
TEST_F(PreviewTest, PageDownAndUpMoveByTheViewLessALine)
{
    openOn(bandedPages(1));
    click("Pic1");
    mainWindow().resize(500, 320);
    settle();
    find("PicZ")->parentWidget()->setFocus(Qt::TabFocusReason);
    // The window is low enough for two full steps; on a shorter page the second Page Down would
    // stop at the foot and fall short of 2 * step.
    const int step = find("PicZ")->height() - find<QScrollBar>("VScroll1")->singleStep();
    QList<int> tops;
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp}) {
        press(key);
        tops << -find("Pic2")->y();
    }
    EXPECT_THAT(tops, ElementsAre(step, 2 * step, step));
}

// Page Down, Page Up, Home and End turn pages wherever the focus is in the preview, the zoom list included; within a
// page too long for the view they first take it to its foot or its head.
TEST_F(PreviewTest, PageKeysTurnPagesFromAnywhereInIt)
{
    openOn(bandedPages(3));
    QWidget *page = find("PicZ")->parentWidget();
    EXPECT_EQ(nameOf(page), "Pagina 1 di 3");
    // "page" is no control's name but stands for the scroll area itself, which is picked out
    // below.
    for (const char *control : {"cboPageNo", "cboScale", "cmdClose", "cmdPrint", "page"}) {
        SCOPED_TRACE(control);
        (control == std::string("page") ? page : find(control))->setFocus(Qt::TabFocusReason);
        QStringList turned;
        for (const Qt::Key key :
            {Qt::Key_PageDown, Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_PageUp}) {
            press(key);
            turned << text("cboPageNo");
        }
        // From page 1 the keys lead to 2, to the last page, nowhere, back to 2, to the first page
        // and nowhere. Each round ends on page 1, where the next one starts.
        EXPECT_THAT(turned, ElementsAre("2", "3", "3", "2", "1", "1"));
        // A focused list would normally use these keys to change its own entry, so the zoom must
        // still be 100.
        EXPECT_EQ(text("cboScale"), "100");
    }
    choose("cboPageNo", 2);
    EXPECT_EQ(nameOf(page), "Pagina 3 di 3");

    // The large view, taller than the area: Page Down goes down the page and, from its foot, on to the next one.
    choose("cboPageNo", 0);
    click("Pic1");
    mainWindow().resize(500, 320);
    settle();
    page->setFocus(Qt::TabFocusReason);
    // Names the page and which end of it is in view; in between, the number stands alone. The head
    // is tested first, so a page that fitted completely would count as "head".
    const auto where = [this] {
        const bool head = find("Pic2")->y() == 0;
        const bool foot = find("Pic2")->geometry().bottom() < find("PicZ")->height();
        return text("cboPageNo") + (head ? " head" : foot ? " foot" : "");
    };
    QStringList steps;
    // The limit of 12 ends the loop even if the page never turns.
    for (int i = 0; i < 12 && text("cboPageNo") == "1"; ++i) {
        press(Qt::Key_PageDown);
        steps << where();
    }
    // At least three steps mean that the page was scrolled before its foot came into view, and
    // they make the access to the last but one valid.
    ASSERT_GE(steps.size(), 3);
    EXPECT_EQ(steps.last(), "2 head");
    EXPECT_EQ(steps[steps.size() - 2], "1 foot");
    press(Qt::Key_PageUp);
    EXPECT_EQ(where(), "1 foot");
    press(Qt::Key_Home);
    EXPECT_EQ(where(), "1 head");
    press(Qt::Key_End);
    EXPECT_EQ(where(), "1 foot");
    // At the foot already, End goes on to the foot of the last page; in the same way a second Home
    // goes from the head of page 3 to that of page 1.
    press(Qt::Key_End);
    EXPECT_EQ(where(), "3 foot");
    press(Qt::Key_Home);
    EXPECT_EQ(where(), "3 head");
    press(Qt::Key_Home);
    EXPECT_EQ(where(), "1 head");
}

TEST_F(PreviewTest, ABarShowsOnlyWhereThePageDoesNotFitAndElsewhereThePageIsInTheMiddle)
{
    openOn(bandedPages(1));
    // For each side, "-" or "|" when the page is in the middle of the grey area, else the bar on show or "?".
    const auto look = [this](const char *view) {
        const QRect page = find(view)->geometry();
        const QSize area = find("PicZ")->size();
        const auto across = [](bool bar, int before, int after, const char *middle, const char *scrolled) {
            // With a bar on show the position is free; without one the spaces on both sides may
            // differ by one pixel, which an odd remainder leaves.
            return bar ? scrolled : std::abs(before - after) <= 1 ? middle : "?";
        };
        // QRect::right() is the last column inside the rectangle, one less than left plus width,
        // hence the - 1 in the space after it.
        return QString(across(isShown("HScroll1"), page.left(), area.width() - page.right() - 1, "-", "H"))
            + across(isShown("VScroll1"), page.top(), area.height() - page.bottom() - 1, "|", "V");
    };
    EXPECT_EQ(look("Pic1"), "-|");
    expectTidy("anteprima-intera-100");
    click("Pic1");
    EXPECT_EQ(look("Pic2"), "-V");
    expectTidy("anteprima-intera-150");

    mainWindow().resize(500, 400);
    settle();
    EXPECT_EQ(look("Pic2"), "HV");
    find<QScrollBar>("HScroll1")->setValue(30);
    EXPECT_EQ(find("Pic2")->x(), -30);
    click("Pic2");
    // The small view is centred across again, so the shift of 30 pixels made in the large one does
    // not carry over.
    EXPECT_EQ(look("Pic1"), "-V");
    mainWindow().showMaximized();
    settle();
    EXPECT_EQ(look("Pic1"), "-|");
}

TEST_F(PreviewTest, LabelsPreviewAndTheChosenPaperAgreeOnTheMargins)
{
    // QMarginsF takes left, top, right, bottom, while the labels are listed left, right, top,
    // bottom. Four different values reveal any two that are swapped.
    openOn(bandedPages(2), QMarginsF(12.5, 40, 30, 15));
    EXPECT_THAT(marginLabels(),
        ElementsAre("Left Margin = 12,5 mm", "Right Margin = 30 mm", "Top Margin = 40 mm", "Bottom Margin = 15 mm"));
    const QRectF shown = band("Pic2");
    EXPECT_NEAR(shown.left(), 12.5 * twipsPerMillimetre, 25);
    EXPECT_NEAR(shown.top(), 40 * twipsPerMillimetre, 25);
    // The right edge is measured from the page's width: 12240 - 1701 = 10539 twips for 30 mm.
    EXPECT_NEAR(shown.right(), 12240 - 30 * twipsPerMillimetre, 25);

    expectPrinterChoice(*this, pdf, 2);
    expectPaperChoice(*this, QPageSize::A5);
    click("cmdPrint");
    EXPECT_EQ(currentWindow(), "");
    const QList<PdfPage> pages = readPdf(pdf);
    // Two pages in two copies make four.
    ASSERT_EQ(pages.size(), 4) << "two copies";
    EXPECT_NEAR(pages[0].size.width(), 148 * twipsPerMillimetre, 20);
    // On the smaller A5 sheet the band starts at the same distance from the edge as in the
    // preview: the margins keep their size and are not scaled with the paper.
    EXPECT_NEAR(pages[0].inked.left(), shown.left(), 25);
    EXPECT_NEAR(pages[0].inked.top(), shown.top(), 60);
}

TEST_F(PreviewTest, ACancelledPageSetUpLeavesNoMargins)
{
    setDocument(bandedPages(1));
    // The dialog is left without a choice, which counts as a cancel; the preview opens all the
    // same, with margins of zero.
    expectDialog("QPageSetupDialog", [](QDialog &) {});
    open();
    EXPECT_THAT(marginLabels(), testing::Each(testing::Property(&QString::toStdString, testing::EndsWith("= 0 mm"))));
    EXPECT_LT(band("Pic2").left(), 25);
}

TEST_F(PreviewTest, StaysOpenAndPrintsNothingAfterACancelOrAFailure)
{
    openOn(bandedPages(1));
    expectDialog("QPrintDialog", [](QDialog &) {});
    click("cmdPrint");

    expectPrinterChoice(*this, pdf);
    expectDialog("QPageSetupDialog", [](QDialog &) {});
    click("cmdPrint");
    EXPECT_FALSE(QFile::exists(pdf));

    expectPrinterChoice(*this, pdf);
    // A10 is 26 mm wide, less than the two side margins of 20 mm together.
    expectPaperChoice(*this, QPageSize::A10);
    expectMessage("I margini non lasciano spazio");
    click("cmdPrint");
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(currentWindow(), "Preview");
}

TEST_F(PreviewTest, DoesNotOpenWithoutASoundDocumentOrWithoutRoomForIt)
{
    const auto expectRefusal = [this](const QString &message, std::optional<QMarginsF> margins = {}) {
        expectPageSetUp(*this, margins);
        expectMessage(message);
        open();
        EXPECT_EQ(currentWindow(), "");
    };
    setDocument(bandedPages(1));
    // The side margins add up to 220 mm, more than the page's 12240 twips, which are about 216 mm.
    expectRefusal("I margini non lasciano spazio", QMarginsF(110, 20, 110, 20));
    // Without its last byte the file lacks the brace that closes the outer group.
    setDocument(bandedPages(1).chopped(1));
    expectRefusal("Progetto7.rtf: RTF non valido");
    state().FileStampa = "\\Progetto8.rtf";
    expectRefusal("Progetto8.rtf");
}

TEST_F(PreviewTest, ANewChoiceOfProjectClosesIt)
{
    openOn(bandedPages(1));
    openProject(addProject());
    // The window must be gone, not merely hidden, as it would still hold the earlier project's
    // document.
    EXPECT_EQ(mainWindow().findChild<QWidget *>("Preview"), nullptr);
}

TEST_F(PreviewTest, AWholeProjectReachesThePaperOnceInOrderAndInsideTheMargins)
{
    addSampleProject();
    openProject(1);
    menu("Stampa");
    expectPageSetUp(*this);
    click("AvviaStampa");
    choose("cboPageNo", 1);
    expectTidy("anteprima-100");
    click("Pic1");
    expectTidy("anteprima-150");
    expectPrinterChoice(*this, pdf);
    expectPaperChoice(*this);
    click("cmdPrint");

    const QList<PdfPage> pages = readPdf(pdf);
    EXPECT_GT(pages.size(), 15);
    QString printed;
    for (const PdfPage &page : pages) {
        // Slightly less than the 20 mm set, so that rounding at the edges does not count as an
        // overflow.
        const double margin = 19.7 * twipsPerMillimetre;
        // contains() is false for a null rectangle, so a page without any ink fails here too.
        EXPECT_TRUE(QRectF({}, page.size).adjusted(margin, margin, -margin, -margin).contains(page.inked))
            << "empty or overflowing: page " << &page - pages.data() + 1;
        printed += page.words.join("");
    }
    // Without what the layout decides: blanks and the dots that lead to a tab stop.
    const QRegularExpression layout("[\\s.]", QRegularExpression::UseUnicodePropertiesOption);
    // Equal texts prove that nothing is lost, repeated or out of order across the page breaks. The
    // Unicode option lets \s match non-breaking blanks as well.
    EXPECT_EQ(printed.remove(layout), richtext::readRtfFile(programFolder() + "/Progetto1.rtf").text().remove(layout));
}

} // namespace
} // namespace velmora::test
