/*
 * Both searches rest on Qt's MatchFixedString, which ignores case by default; the list yields
 * items, so the first is turned back into its row.
 */
#include "frame/ricerca.h"

#include <QComboBox>
#include <QListWidget>

namespace velmora {

int TrovaInCombo(const QComboBox *combo, const QString &testo)
{
    return combo->findText(testo, Qt::MatchFixedString);
}

int TrovaInLista(const QListWidget *lista, const QString &testo)
{
    const QList<QListWidgetItem *> trovati = lista->findItems(testo, Qt::MatchFixedString);
    return trovati.isEmpty() ? -1 : lista->row(trovati.first());
}

} // namespace velmora
