#pragma once

#include <QString>

class QComboBox;
class QListWidget;

namespace velmora {

/// The position of the first item that equals the text without regard to case, or -1.
int TrovaInCombo(const QComboBox *combo, const QString &testo);
int TrovaInLista(const QListWidget *lista, const QString &testo);

} // namespace velmora
