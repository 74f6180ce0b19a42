#include "sections/section4/vistascheda.h"

#include "frame/valori.h"
#include "platform/controls/events.h"
#include "platform/controls/textbox.h"
#include "platform/system/error.h"
#include "sections/form/fieldmap.h"
#include "sections/form/layout.h"
#include "sections/section4/grigliacosti.h"

namespace velmora {

using namespace form;

namespace {

constexpr QColor viola(128, 0, 128);

/// Once the event is over: a cell is also committed in the middle of a click elsewhere, which a box would cut in two.
void Segnala(QWidget *controllo, const Error &errore)
{
    QMetaObject::invokeMethod(
        controllo, [=] { guarded(controllo, [&] { throw errore; }); }, Qt::QueuedConnection);
}

} // namespace

Item VistaScheda::Intestazione(const QString &nome)
{
    auto *striscia = new Label({}, nome);
    striscia->setColor(viola);
    striscia->setEmphasis(QFont::Bold);
    striscia->setWordWrap(true);
    m_intestazioni.push_back(striscia);
    return Item(striscia).wide();
}

Item VistaScheda::Casella(const QString &nome, const QString &etichetta, const QString &campo)
{
    auto *casella = new TextBox(nome);
    casella->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    casella->setShownForm([=](const QString &testo) {
        typedNumber(casella, etichetta, testo, Typed::Number);
        return CasellaMostrata(campo, testo);
    });
    connect(casella, &TextBox::textChanged, this, [=, this] { CambiaCasella(casella, campo); });
    m_caselle[campo] = casella;
    return Item(casella, etichetta).roomFor(ImportoPiuLungo());
}

Item VistaScheda::Tabella(Griglia griglia)
{
    const DescrizioneGriglia &descrizione = DescrizioneDi(griglia);
    auto *tabella = new GrigliaCosti(descrizione);
    connect(
        tabella, &Grid::cellEdited, this, [=, this](int riga, int colonna) { CambiaCella(griglia, riga, colonna); });
    m_griglie[griglia] = tabella;
    return Item(tabella).tall(descrizione.aperta());
}

Item VistaScheda::Somma(const QString &nome, const QString &etichetta, Totale totale)
{
    TextBox *casella = nullptr;
    const Item somma = display(nome, etichetta).roomFor(ImportoPiuLungo()).as(casella);
    m_somme.emplace_back(casella, totale);
    return somma;
}

void VistaScheda::Mostra(const QString &descrizione, const SchedaCosti &scheda)
{
    Adotta(scheda);
    for (Label *striscia : m_intestazioni)
        striscia->setText(descrizione);
    for (const auto &[campo, casella] : m_caselle)
        casella->setText(scheda.caselle.at(campo));
    for (const auto &[griglia, tabella] : m_griglie)
        tabella->Mostra(scheda[griglia]);
}

// An entry that cannot be added up is taken back, so that the sheet on show can always be saved.
void VistaScheda::CambiaCasella(TextBox *casella, const QString &campo)
{
    if (casella->text() == m_scheda.caselle.at(campo))
        return;
    try {
        SchedaCosti scheda = m_scheda;
        scheda.caselle.at(campo) = casella->text();
        Adotta(std::move(scheda));
    } catch (const Error &errore) {
        casella->setText(m_scheda.caselle.at(campo));
        Segnala(casella, errore);
    }
}

void VistaScheda::CambiaCella(Griglia griglia, int riga, int colonna)
{
    GrigliaCosti *tabella = m_griglie.at(griglia);
    try {
        SchedaCosti scheda = m_scheda;
        scheda[griglia] = tabella->Ricalcolate(riga, colonna);
        Adotta(std::move(scheda));
        tabella->Conferma(riga, m_scheda[griglia][riga].last());
    } catch (const Error &errore) {
        tabella->setCell(riga, colonna, m_scheda[griglia].value(riga).value(colonna));
        Segnala(tabella, errore);
    }
}

void VistaScheda::Adotta(SchedaCosti scheda)
{
    const Totali totali = CalcolaTotali(scheda);
    m_scheda = std::move(scheda);
    for (const auto &[casella, totale] : m_somme)
        casella->setText(TestoImporto(totali.*totale));
}

} // namespace velmora
