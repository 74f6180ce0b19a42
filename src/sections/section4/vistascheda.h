#pragma once

#include "sections/form/item.h"
#include "sections/section4/schedacosti.h"

namespace velmora {

class GrigliaCosti;
class TextBox;

/// The controls that show the open action's cost sheet. Each is declared once, by a call that makes it and ties it to
/// its place in the sheet. Every entry goes into the sheet at once, and every total follows.
class VistaScheda : public QObject
{
public:
    form::Item Intestazione(const QString &nome);
    form::Item Casella(const QString &nome, const QString &etichetta, const QString &campo);
    form::Item Tabella(Griglia griglia);
    form::Item Somma(const QString &nome, const QString &etichetta, Totale totale);

    /// A sheet whose stored figures cannot be added up is shown without its totals, for the user to mend.
    void Mostra(const QString &descrizione, const SchedaCosti &scheda);
    /// The sheet as the boxes hold it, for a save. Throws an EntryError for a box that it cannot count.
    const SchedaCosti &Verificata();
    /// Whether the sheet on show adds up: not while it holds stored figures too large to count.
    bool Contata() const { return m_contata; }

private:
    struct CasellaScheda
    {
        TextBox *casella;
        QString etichetta;
    };

    /// Takes this entry of a box into the sheet, and its totals, unless the sheet holds it already. Throws an
    /// EntryError, which names the box, for one that is no number or that it cannot count, with nothing changed.
    void AdottaCasella(const QString &campo, const QString &testo);
    void CambiaCasella(const QString &campo);
    /// Takes an edited cell into the sheet; false where the sheet cannot count it, which the cell is then told.
    bool CambiaCella(Griglia griglia, int riga, int colonna);
    void Adotta(SchedaCosti scheda);

    SchedaCosti m_scheda;
    bool m_contata = true;
    std::vector<Label *> m_intestazioni;
    std::map<QString, CasellaScheda> m_caselle;
    std::map<Griglia, GrigliaCosti *> m_griglie;
    std::vector<std::pair<TextBox *, Totale>> m_somme;
};

} // namespace velmora
