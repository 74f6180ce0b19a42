#pragma once

#include "sections/form/fieldmap.h"

/// What the pages of section 3 add to the common vocabulary.
namespace velmora {

/// The name of one of the boxes of the array "Text1".
QString Text1(int indice);

/// A frame whose caption is the label of its one box, with an optional instruction over the box.
form::Item Voce(const QString &didascalia, const form::Item &casella, const QString &nota = {});

/// From now on `dipendente` is enabled exactly while the box is ticked.
void AbilitaCon(const QAbstractButton *spunta, QWidget *dipendente);

/// What a box holds as a number; 0 for anything else.
double Numero(const TextBox *casella);

} // namespace velmora
