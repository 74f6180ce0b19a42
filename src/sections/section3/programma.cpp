#include "sections/section3/programma.h"

#include "platform/controls/events.h"
#include "platform/controls/prompts.h"

#include <QTabWidget>

namespace velmora {

using namespace form;

Programma::Programma(Stato &stato, Modello modello)
    : m_stato(stato)
    , m_modello(std::move(modello))
    , m_elenco(stato,
          {.listName = m_modello.elenco,
              .table = m_modello.tabella,
              .keyColumn = m_modello.chiave,
              .titleColumn = "Titolo",
              .missing = "Archivio incongruente",
              .sortColumn = m_modello.ordine,
              .trimTitles = true,
              .detailTable = m_modello.dettagli,
              .idle = RecordList::Idle::LeftAlone})
{
    // The entry is saved only when the user says so.
    m_elenco.setSaver([this] {
        if (ChiediRegistrazione())
            Registra();
    });
    ListBox *lista = m_elenco.list();
    // Loads nothing, or the changes would go; it only opens the tabs again after a refused addition.
    on(lista, &ListBox::chosenAgain, lista, [this] { ApriSchede(true); });
    connect(&m_elenco.fields(), &FieldMap::edited, this, [this] { ++m_modifiche; });
    connect(&m_elenco, &RecordList::shown, this, [this](bool voce) {
        Dimentica();
        if (voce)
            Mostra();
        else
            m_schede->setEnabled(false); // what was typed there would belong to no entry
    });
}

Items Programma::Pagina(const std::vector<Tab> &schede, const Item &nota)
{
    for (const Tab &scheda : schede)
        m_riquadri << scheda.items.front().widget;

    const auto comando = [](const Controllo &controllo, const std::function<void()> &azione) {
        return button(controllo.nome, controllo.didascalia, azione);
    };
    const auto registra = [this] {
        Registra();
        Dimentica();
        Elenca();
    };
    const Item corrente = heading({}).named(m_modello.corrente).as(m_corrente);
    // However long the title, it must not widen the page.
    m_corrente->setWordWrap(false);
    m_corrente->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    Items pagina = {frame(m_modello.riquadro.nome, m_modello.riquadro.didascalia,
        {
            row({
                Item(m_elenco.list(), "Titolo"),
                column({
                    Campi().text(m_modello.titolo.nome, m_modello.titolo.didascalia, "Titolo").above().as(m_titolo),
                    row({comando(m_modello.aggiungi, [this] { Aggiungi(); }),
                        comando(m_modello.elimina, [this] { Elimina(); }).disabled().as(m_elimina)}),
                    nota,
                }),
            }),
            tabs(m_modello.schede, schede).tall(2).as(m_schede),
            panel(m_modello.barra, {row({corrente, comando(m_modello.registra, registra)})}),
        })};
    connect(m_titolo, &QLineEdit::textEdited, this, [this] { ++m_modificheDelTitolo; });
    return pagina;
}

void Programma::Elenca()
{
    m_elenco.relist();
    if (m_elenco.shownKey())
        m_corrente->setText(m_elenco.list()->selectedText());
}

void Programma::Ricarica()
{
    m_elenco.relist();
    m_elenco.show(m_elenco.shownKey());
}

void Programma::Registra()
{
    // A refused addition empties the title box, which must not erase the selected entry's title.
    if (m_titolo->text().isEmpty() && !m_titolo->isModified())
        m_titolo->setText(m_elenco.list()->selectedText());
    m_elenco.save();
}

bool Programma::ChiediRegistrazione()
{
    return Modificato() && Conferma();
}

bool Programma::Conferma()
{
    return m_elenco.shownKey() && prompts::confirm(m_titolo, m_modello.modificato, m_modello.controllo);
}

void Programma::Ripristina()
{
    if (!Modificato())
        return;
    // An entry that another program has deleted leaves the list instead.
    if (const std::optional<qint64> chiave = m_elenco.shownKey(); chiave && m_elenco.find(*chiave))
        m_elenco.show(chiave);
    else
        m_elenco.relist();
    Dimentica();
}

void Programma::Mostra()
{
    ApriSchede(true);
    m_elimina->setEnabled(true);
    m_corrente->setText(m_elenco.list()->selectedText());
    if (m_modello.rifilaTitolo)
        m_titolo->setText(m_titolo->text().trimmed());
}

void Programma::Aggiungi()
{
    const QString titolo = m_titolo->text();
    if (titolo.isEmpty()) {
        prompts::inform(m_titolo, m_modello.aiuto, "Aiuto.");
        ApriSchede(false);
        m_titolo->setFocus();
    } else if (Elencato(titolo)) {
        prompts::warn(m_titolo, m_modello.doppione);
        if (m_modello.chiudeSuDoppione)
            ApriSchede(false);
        m_titolo->setText({});
        m_titolo->setFocus();
    } else {
        // The title box holds the new entry's title: the entry on show is asked about its other changes, and keeps
        // its own title.
        if (m_modifiche > m_modificheDelTitolo && Conferma()) {
            m_titolo->setText(m_elenco.list()->selectedText());
            Registra();
        }
        // At the end of the list, where the user looks for it, until the next rebuild puts it in order.
        const qint64 chiave =
            m_stato.Archivio().insert(m_modello.tabella, {{"ID", m_stato.IdProgetto}, {"Titolo", titolo.trimmed()}});
        m_elenco.list()->add(titolo.trimmed(), chiave);
        m_elenco.show(chiave);
    }
}

void Programma::Elimina()
{
    const QString titolo = m_elenco.list()->selectedText();
    if (titolo.isEmpty() || !prompts::ask(m_titolo, m_modello.conferma + titolo + "?", "Cancellazione!"))
        return;
    m_elenco.remove();
    m_titolo->setText({});
}

void Programma::ApriSchede(bool aperte)
{
    m_schede->setEnabled(aperte);
    for (QWidget *riquadro : std::as_const(m_riquadri))
        riquadro->setVisible(aperte);
}

bool Programma::Elencato(const QString &titolo) const
{
    return !m_elenco.list()->findItems(titolo, Qt::MatchFixedString).isEmpty();
}

} // namespace velmora
