#include "sections/section12/consorzi.h"

#include "platform/controls/events.h"
#include "platform/controls/prompts.h"
#include "platform/database/databaseerror.h"
#include "sections/form/layout.h"
#include "sections/form/naming.h"

#include <QScopedValueRollback>
#include <QTabWidget>

namespace velmora {

using namespace form;

Consorzi::Consorzi(Stato &stato)
    : m_aziende(stato, {"List2", "Consorzi", "Idconsorzio", "Denominazione", "Il Consorzio non esiste!"})
{
    m_aziende.setSaver([this] { RegistraConsorzi(); });
}

Items Consorzi::Pagina(Triennio &triennio, Item piuAziende)
{
    QWidget *elenco = nullptr;
    Items pagina = {
        row({
            title("SEZIONE 2/B").named("Label2(1)"),
            heading("Informazioni del soggetto proponente attività formativa per occupati.").named("Label3(1)"),
        }),
        piuAziende.as(m_piuAziende),
        Elenco().hidden().disabled().as(elenco),
        Schede(triennio).tall(5),
    };
    ChiediDenominazione(false);

    // The list has no caption of its own: it is the companies that the switch above it speaks of.
    nameAfter(m_aziende.list(), {m_piuAziende}, "elenco");
    QObject::connect(m_piuAziende, &QCheckBox::toggled, elenco, &QWidget::setVisible);
    QObject::connect(m_piuAziende, &QCheckBox::toggled, elenco, &QWidget::setEnabled);
    on(m_piuAziende, &QCheckBox::clicked, m_piuAziende, [this] { CambiaModo(); });
    m_codice->setValidation([this] { return VerificaCodice(); });
    m_denominazione->setValidation([this] {
        ChiediDenominazione(false);
        if (!m_denominazione->text().isEmpty())
            RegistraConsorzi();
        return true;
    });
    return pagina;
}

Item Consorzi::Elenco()
{
    // The code is typed before there is a company, so it is neither locked nor cleared with the other boxes.
    m_codice = new TextBox("Text1(145)", 120);
    const auto registra = [this](Record &riga) {
        if (m_cambioModo && !m_codice->isModified())
            return;
        // Companies left over from a group keep their code; the first is the only one.
        const bool unica =
            !m_cambioModo && !m_piuAziende->isChecked() && m_aziende.list()->rowOf(m_aziende.shownKey()) == 0;
        riga.set("consorzio", unica ? "Nessuno" : m_codice->text());
    };
    m_aziende.fields().bind({
        .load = [this](const Record &riga) { m_codice->setText(riga["consorzio"].text()); },
        .save = registra,
    });

    Button *elimina = nullptr;
    Item elenco = panel("Frame4(2)",
        {row({
            column({
                Item(m_codice, "Codice raggruppamento aziende")
                    .labelNamed("Label1(184)")
                    .tip("Indicare un codice mnemonico per indicare il gruppo di aziende."),
                row({
                    caption("Consorzio").named("Label1(185)").hidden(),
                    stretch(),
                    button("Command7", "Aggiungi Consorziata", [this] { Aggiungi(); }),
                    button("Command6", "Elimina Consorziata", [this] { Elimina(); }).as(elimina),
                }),
            }),
            m_aziende.list(),
        })});
    // It asks nothing, and selects the next company.
    elimina->ignoreDoubleClicks();
    return elenco;
}

void Consorzi::Mostra()
{
    if (m_aziende.list()->count() > 0)
        m_aziende.choose(0);
    else if (!m_piuAziende->isChecked())
        m_aziende.add({});
}

QWidget *Consorzi::PrimoControllo() const
{
    return m_piuAziende->isChecked() ? m_codice : nullptr;
}

void Consorzi::RegistraConsorzi()
{
    try {
        m_aziende.save();
    } catch (const ConversionError &) {
        throw Error("Dato numerico non gestibile! Impossibile registrare i dati successivi.");
    } catch (const DatabaseError &errore) {
        throw Error(QString("Errore n. %1 %2").arg(errore.number()).arg(errore.description()));
    }
}

bool Consorzi::VerificaCodice()
{
    if (m_codice->text().isEmpty())
        prompts::warn(m_codice, "Il campo Consorzio deve essere avvalorato.", "Controllo Campi");
    return !m_codice->text().isEmpty();
}

void Consorzi::ChiediDenominazione(bool nuova)
{
    m_richiesta->setText(nuova ? "Inserisci nuova denominazione azienda" : "Denominazione Soggetto Proponente");
    m_richiesta->setColor(nuova ? QColor(192, 0, 0) : QColor(0, 0, 192));
}

void Consorzi::CambiaModo()
{
    // What was typed goes to the archive, and a code only if the user typed it: the mode alone changes nothing.
    const QScopedValueRollback cambio(m_cambioModo, true);
    if (m_piuAziende->isChecked())
        RegistraConsorzi();
    else
        Mostra();
}

void Consorzi::Aggiungi()
{
    if (!VerificaCodice()) {
        m_codice->setFocus();
        return;
    }
    m_aziende.add({{"consorzio", m_codice->text()}});
    m_aziende.fields().clear();
    ChiediDenominazione(true);
    m_schede->setCurrentIndex(0);
    m_denominazione->setFocus();
}

void Consorzi::Elimina()
{
    const std::optional<qint64> chiave = m_aziende.shownKey();
    if (!chiave) {
        prompts::warn(m_aziende.list(), "Selezionare un azienda!", "Consorzio");
        return;
    }
    if (!m_aziende.find(*chiave))
        throw Error("La Consorziata non esiste!");
    // None is chosen afterwards, or a second press would delete the next company unasked.
    m_aziende.remove();
}

} // namespace velmora
