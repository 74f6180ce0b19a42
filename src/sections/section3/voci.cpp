/*
 * Small helpers for the pages of section 3: box names, captioned frames, boxes enabled by a tick,
 * and numbers read from text.
 */
#include "sections/section3/voci.h"

#include "sections/form/layout.h"

namespace velmora {

using namespace form;

QString Text1(int indice)
{
    return indexed("Text1", indice);
}

Item Voce(const QString &didascalia, const Item &casella, const QString &nota)
{
    casella.widget->setAccessibleName(didascalia);
    return frame({}, didascalia, nota.isEmpty() ? Items{casella} : Items{note(nota), casella});
}

void AbilitaCon(const QAbstractButton *spunta, QWidget *dipendente)
{
    // The signal comes only when the tick changes, so the present state has to be applied here
    // first.
    dipendente->setEnabled(spunta->isChecked());
    QObject::connect(spunta, &QAbstractButton::toggled, dipendente, &QWidget::setEnabled);
}

double Numero(const TextBox *casella)
{
    return Value(casella->text()).number();
}

} // namespace velmora
