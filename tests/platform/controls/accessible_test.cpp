#include "platform/controls/combobox.h"
#include "platform/controls/grid.h"
#include "platform/controls/label.h"
#include "platform/controls/listbox.h"
#include "support/hearing.h"
#include "support/velmoratest.h"

#include <QVBoxLayout>

namespace velmora::test {
namespace {

/// Controls that Qt names only by their accessible name, each with a label.
class Heard : public VelmoraTest
{
protected:
    Heard()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *control : controls) {
            auto *label = new Label("Durata in mesi . . . . . .");
            label->setControl(control);
            labels << label;
            layout->addWidget(label);
            layout->addWidget(control);
        }
        window.show();
        window.activateWindow();
        settle();
    }

    QWidget window;
    const QList<QWidget *> controls{new ListBox("list"), new Grid("grid", {{"Testo"}}), new ComboBox("combo")};
    QList<Label *> labels;
};

TEST_F(Heard, AListIsNamedByItsLabelWithoutTheDotsThatLeadTheEye)
{
    for (qsizetype at = 0; at < controls.size(); ++at) {
        SCOPED_TRACE(controls[at]->objectName().toStdString());
        EXPECT_EQ(nameOf(controls[at]), "Durata in mesi");
        labels[at]->setText("Sedi... ");
        EXPECT_EQ(nameOf(controls[at]), "Sedi");
    }
}

} // namespace
} // namespace velmora::test
