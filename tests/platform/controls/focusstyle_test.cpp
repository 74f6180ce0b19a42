/*
 * Checks by the colour of single pixels how a memo and a list look with and without the focus. The
 * fixture shows them in one active window with a plain box, which serves as the model for the
 * memo's frame and as the place to put the focus when the list must not have it. Each colour is
 * read from a fresh grab after pending events have been handled.
 */
#include "platform/controls/listbox.h"
#include "platform/controls/textbox.h"
#include "support/velmoratest.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace velmora::test {
namespace {

/// A box, a memo and a list with a selection, in a window of their own.
class FocusLooks : public VelmoraTest
{
protected:
    FocusLooks()
    {
        for (const char *item : {"uno", "due", "tre"})
            list->add(item);
        list->selectRow(1);
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *control : std::initializer_list<QWidget *>{box, memo, list})
            layout->addWidget(control);
        window.show();
        window.activateWindow();
        settle();
    }

    /// With VELMORA_PICTURES set to a folder, leaves a picture of the window there.
    void picture(const QString &name)
    {
        settle();
        if (const QString folder = qEnvironmentVariable("VELMORA_PICTURES"); !folder.isEmpty())
            window.grab().save(folder + '/' + name + ".png");
    }

    static QColor colourAt(QWidget *control, QPoint point)
    {
        // A change of focus is painted later, so the grab waits for that; otherwise it could show
        // the old look.
        settle();
        return control->grab().toImage().pixelColor(point);
    }

    /// Beyond the text of the selected item.
    QColor selection() const
    {
        const QRect item = list->visualItemRect(list->item(1));
        // Two pixels inside the right edge there is no text of the short item, so the pixel has
        // the colour of the selection itself.
        return colourAt(list->viewport(), {item.right() - 2, item.center().y()});
    }

    QWidget window;
    QLineEdit *box = new QLineEdit;
    MemoBox *memo = new MemoBox("memo");
    ListBox *list = new ListBox("list");
};

TEST_F(FocusLooks, AMemoWithTheFocusIsFramedAsABoxWithTheFocus)
{
    const QPoint top(memo->width() / 2, 0);
    // Read before the memo is given the focus. Without this second colour, the test would also
    // pass if the focus changed nothing.
    const QColor unfocused = colourAt(memo, top);
    box->setFocus(Qt::TabFocusReason);
    const QColor focusedBox = colourAt(box, {box->width() / 2, 0});
    memo->setFocus(Qt::TabFocusReason);
    picture("focus-memo");
    EXPECT_EQ(colourAt(memo, top), focusedBox);
    EXPECT_NE(colourAt(memo, top), unfocused);
}

TEST_F(FocusLooks, AListShowsItsSelectionAsActiveOnlyWhileItHasTheFocus)
{
    const QPalette colours = list->palette();
    box->setFocus(Qt::TabFocusReason);
    const QColor unfocused = selection();
    picture("focus-list-unfocused");
    list->setFocus(Qt::TabFocusReason);
    picture("focus-list-focused");
    EXPECT_EQ(selection(), colours.color(QPalette::Active, QPalette::Highlight));
    EXPECT_NE(unfocused, colours.color(QPalette::Active, QPalette::Highlight));
    // An unfocused selection must differ from the active highlight and also from the plain
    // background, or the chosen item could not be told from the others.
    EXPECT_NE(unfocused, colours.color(QPalette::Base)) << "the selection is still seen";
}

} // namespace
} // namespace velmora::test
