#pragma once

#include "sections/form/layout.h"
#include "sections/form/recordlist.h"

class QTabWidget;

namespace velmora {

/// A list of titled entries with a tabbed editor under it, which saves only when it is told to. The teaching modules
/// and the non-training actions are its two uses.
class Programma : public QObject
{
    Q_OBJECT

public:
    struct Controllo
    {
        QString nome;
        QString didascalia;
    };

    /// What tells the two uses apart.
    struct Modello
    {
        QString elenco;
        QString tabella;
        QString chiave;
        QString ordine;
        QString dettagli;

        Controllo riquadro;
        Controllo titolo;
        Controllo aggiungi;
        Controllo elimina;
        Controllo registra;
        QString barra;
        QString corrente;
        QString schede;

        QString aiuto;
        QString doppione;
        /// Goes on with the entry's title.
        QString conferma;
        /// The question about changes that would be lost, and its title.
        QString modificato;
        QString controllo;
        bool chiudeSuDoppione = false;
        bool rifilaTitolo = false;
    };

    Programma(Stato &stato, Modello modello);

    form::FieldMap &Campi() { return m_elenco.fields(); }
    /// `nota` stands beside the list, under the title box.
    form::Items Pagina(const std::vector<form::Tab> &schede, const form::Item &nota = {});

    /// Rebuilds the list. The entry in the editor stays selected.
    void Elenca();
    /// The same, and the editor goes back to what is stored.
    void Ricarica();
    /// Writes the editor into the selected entry, if there is one.
    void Registra();

    /// Asks whether the changes in the editor are to be stored; without any, asks nothing and gives false.
    bool ChiediRegistrazione();
    /// Shows the entry as it is stored, in place of the changes.
    void Ripristina();

private:
    void Mostra();
    void Aggiungi();
    void Elimina();
    void ApriSchede(bool aperte);
    bool Elencato(const QString &titolo) const;
    bool Modificato() const { return m_modifiche > 0; }
    /// The question about the changes of the entry on show; false without an entry.
    bool Conferma();
    void Dimentica() { m_modifiche = m_modificheDelTitolo = 0; }

    Stato &m_stato;
    Modello m_modello;
    form::RecordList m_elenco;
    TextBox *m_titolo = nullptr;
    Button *m_elimina = nullptr;
    QTabWidget *m_schede = nullptr;
    Label *m_corrente = nullptr;
    QList<QWidget *> m_riquadri;
    /// The user's changes to the editor since its entry was loaded or stored, and those of them in the title box,
    /// which also takes the title of a new entry.
    int m_modifiche = 0;
    int m_modificheDelTitolo = 0;
};

} // namespace velmora
