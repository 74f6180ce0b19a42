#include "support/velmoratest.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

namespace velmora::test {
namespace {

class Wheel : public VelmoraTest
{
protected:
    Wheel() { addProject(); }
};

// The priority, a list that can also be typed in, and the year, one that cannot.
TEST_F(Wheel, TurnsAChoiceOnlyWhenItHasTheFocus)
{
    struct Case
    {
        const char *combo;
        int pagesIn;
        const char *stored;
        const char *chosen;
    };
    for (const Case &choice : {Case{"Combo4", 0, "SELECT Priorita FROM Principale", "3.0"},
             Case{"Combo1", 3, "SELECT ComboAnno FROM Principale", "2001"}}) {
        SCOPED_TRACE(choice.combo);
        openProject(1);
        forward(choice.pagesIn);
        choose(choice.combo, 3);
        const QString chosen = text(choice.combo);
        press(Qt::Key_Tab);
        const QString focused = focusedControl();

        wheel(choice.combo);
        EXPECT_EQ(text(choice.combo), chosen);
        EXPECT_EQ(focusedControl(), focused);
        forward();
        EXPECT_EQ(row(choice.stored), choice.chosen);
        back();

        choose(choice.combo, 3);
        wheel(choice.combo);
        EXPECT_EQ(text(choice.combo), items(choice.combo).at(4));
    }
}

// As in Qt's own dialogs, such as the margins of the page set-up.
TEST_F(Wheel, PassesOverASpinBoxOrSliderToScrollThePage)
{
    QScrollArea page;
    auto *content = new QWidget;
    auto *box = new QLineEdit;
    auto *number = new QDoubleSpinBox;
    auto *slider = new QSlider(Qt::Horizontal);
    auto *layout = new QVBoxLayout(content);
    for (QWidget *control : std::initializer_list<QWidget *>{box, number, slider})
        layout->addWidget(control);
    layout->addStretch();
    content->setMinimumHeight(2000);
    page.setWidget(content);
    page.resize(300, 200);
    page.show();
    page.activateWindow();
    settle();

    number->setValue(5);
    slider->setValue(50);
    const auto values = [&] { return QString("%1 %2").arg(number->value()).arg(slider->value()); };
    for (QWidget *control : std::initializer_list<QWidget *>{number, slider}) {
        box->setFocus();
        wheel(control);
        EXPECT_EQ(values(), "5 50");
        EXPECT_TRUE(box->hasFocus());
        EXPECT_GT(page.verticalScrollBar()->value(), 0);
        page.verticalScrollBar()->setValue(0);
    }

    for (QWidget *control : std::initializer_list<QWidget *>{number, slider}) {
        control->setFocus();
        wheel(control);
    }
    EXPECT_EQ(values(), "4 47");
}

} // namespace
} // namespace velmora::test
