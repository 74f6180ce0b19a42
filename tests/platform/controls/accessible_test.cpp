/*
 * Checks what a screen reader is told about controls: their names, whether they claim the focus,
 * and a button's description. The fixture builds one shown window with labelled controls and two
 * containers that pass the focus on. Tests then change a text or move the focus and read the
 * accessible interface again, as a name must follow later changes.
 */
#include "platform/controls/buttons.h"
#include "platform/controls/combobox.h"
#include "platform/controls/frame.h"
#include "platform/controls/grid.h"
#include "platform/controls/label.h"
#include "platform/controls/listbox.h"
#include "platform/controls/sidetabs.h"
#include "support/hearing.h"
#include "support/velmoratest.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace velmora::test {
namespace {

/// Controls that Qt names only by their accessible name, each with a label, and containers that hand on the keys.
class Heard : public VelmoraTest
{
protected:
    Heard()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *control : controls) {
            auto *label = new Label("Durata in mesi . . . . . .");
            // This link is what gives the list, the grid and the combo box a name, since they have
            // no caption of their own.
            label->setControl(control);
            labels << label;
            layout->addWidget(label);
            layout->addWidget(control);
        }
        (new QVBoxLayout(holder))->addWidget(box);
        // A focus given to the holder goes on to the box inside it. The holder is then the widget
        // that was asked, but not the one with the keys.
        holder->setFocusProxy(box);
        tabs->addTab(new QWidget, "Prima");
        tabs->addTab(new QWidget, "Seconda");
        layout->addWidget(holder);
        layout->addWidget(tabs);
        window.show();
        window.activateWindow();
        settle();
    }

    QWidget window;
    // The controls are made without a parent. Adding them to the layout hands them to the window,
    // which deletes them.
    const QList<QWidget *> controls{new ListBox("list"), new Grid("grid", {{"Testo"}}), new ComboBox("combo")};
    QList<Label *> labels;
    QWidget *holder = new QWidget;
    QLineEdit *box = new QLineEdit;
    QTabWidget *tabs = new Tabs;
};

TEST_F(Heard, AListIsNamedByItsLabelWithoutTheDotsThatLeadTheEye)
{
    for (qsizetype at = 0; at < controls.size(); ++at) {
        SCOPED_TRACE(controls[at]->objectName().toStdString());
        EXPECT_EQ(nameOf(controls[at]), "Durata in mesi");
        // The name must follow a text set after the link was made: "Sedi... " is heard as "Sedi",
        // without the dots or the blank at the end.
        labels[at]->setText("Sedi... ");
        EXPECT_EQ(nameOf(controls[at]), "Sedi");
    }
}

// A caption, a status line or a frame's title reads no dots either, whatever text it is given later.
TEST_F(Heard, ACaptionOrAFrameReadsNoDots)
{
    Label caption("Preparazione progetto per la stampa ........");
    EXPECT_EQ(nameOf(&caption), "Preparazione progetto per la stampa");
    caption.setText("Stampa pronta");
    EXPECT_EQ(nameOf(&caption), "Stampa pronta");
    // Dots within a text go too, not just those at its end. In the second frame below, the comma
    // before the dots goes with them and the bracket stays.
    caption.setText("Stampa... pronta");
    EXPECT_EQ(nameOf(&caption), "Stampa pronta");
    Frame frame("Frame1", "Intervento per...", new QVBoxLayout);
    EXPECT_EQ(nameOf(&frame), "Intervento per");
    Frame list("Frame2", "Attrezzature (Software, Collegamenti Telematici,...)", new QVBoxLayout);
    EXPECT_EQ(nameOf(&list), "Attrezzature (Software, Collegamenti Telematici)");
}

TEST_F(Heard, AContainerThatHandsOnTheKeysDoesNotSayItHasThem)
{
    holder->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_TRUE(box->hasFocus());
    EXPECT_THAT(falselyFocusedIn(&window), IsEmpty());
    tabs->setFocus(Qt::TabFocusReason);
    settle();
    // A QTabWidget passes its focus to its tab bar, so it is the second container that must not
    // claim to have it.
    ASSERT_TRUE(tabs->tabBar()->hasFocus());
    EXPECT_THAT(falselyFocusedIn(&window), IsEmpty());
}

// A button of a picture alone is heard once by its name, which the mouse shows as its tip; one with a tip of its own
// shows that.
TEST_F(Heard, APictureButtonIsHeardOnceByItsNameAndShowsItAsItsTip)
{
    for (const QString &tip : {QString(), QString("Print")}) {
        SCOPED_TRACE(tip.toStdString());
        Button arrow("Command1(0)", {}, [] {});
        arrow.setIcon(arrow.style()->standardIcon(QStyle::SP_ArrowBack));
        arrow.setAccessibleName("Indietro");
        arrow.setToolTip(tip);
        arrow.show();
        settle();
        const QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(&arrow);
        EXPECT_EQ(heard->text(QAccessible::Name), "Indietro");
        // With no tip of its own the button must have an empty description; if the name stood
        // there as well, it would be read twice.
        EXPECT_EQ(heard->text(QAccessible::Description), tip);
        // The tip is asked for by an event sent directly, so the test does not depend on the mouse
        // or on a delay.
        QHelpEvent hover(QEvent::ToolTip, arrow.rect().center(), arrow.mapToGlobal(arrow.rect().center()));
        QApplication::sendEvent(&arrow, &hover);
        EXPECT_EQ(QToolTip::text(), tip.isEmpty() ? "Indietro" : tip);
        QToolTip::hideText();
    }
}

} // namespace
} // namespace velmora::test
