#include "sections/section4/vistascheda.h"

#include "frame/valori.h"
#include "platform/controls/textbox.h"
#include "platform/system/error.h"
#include "sections/form/fieldmap.h"
#include "sections/form/layout.h"
#include "sections/form/pages.h"
#include "sections/section4/grigliacosti.h"

namespace velmora {

using namespace form;

namespace {

constexpr QColor viola(128, 0, 128);

} // namespace

Item VistaScheda::Intestazione(const QString &nome)
{
    auto *striscia = new Label({}, nome);
    striscia->setColor(viola);
    striscia->setEmphasis(QFont::Bold);
    striscia->setWordWrap(true);
    // The kind of the action, over each of its pages.
    headsEveryPage(striscia);
    m_intestazioni.push_back(striscia);
    return Item(striscia).wide();
}

Item VistaScheda::Casella(const QString &nome, const QString &etichetta, const QString &campo)
{
    auto *casella = new TextBox(nome);
    casella->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    casella->setShownForm([=, this](const QString &testo) {
        AdottaCasella(campo, testo);
        return CasellaMostrata(campo, testo);
    });
    connect(casella, &TextBox::textEdited, this, [=, this] { m_scheda.digitate.insert(campo); });
    connect(casella, &TextBox::textChanged, this, [=, this] { CambiaCasella(campo); });
    m_caselle[campo] = {casella, etichetta};
    return Item(casella, etichetta).roomFor(ImportoPiuLungo());
}

Item VistaScheda::Tabella(Griglia griglia)
{
    const DescrizioneGriglia &descrizione = DescrizioneDi(griglia);
    auto *tabella = new GrigliaCosti(descrizione);
    connect(tabella, &Grid::cellEdited, this, [=, this](int riga, int colonna) {
        // Typed once the sheet has taken it: a refused figure gives the cell back what it held.
        if (CambiaCella(griglia, riga, colonna) && riga < descrizione.righeFisse.size()
            && colonna < descrizione.righeFisse[riga].size())
            m_scheda.digitate.insert(descrizione.righeFisse[riga][colonna]);
    });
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
    m_contata = false;
    Adotta(scheda);
    for (Label *striscia : m_intestazioni)
        striscia->setText(descrizione);
    for (const auto &[campo, casella] : m_caselle)
        casella.casella->setText(scheda.caselle.at(campo));
    for (const auto &[griglia, tabella] : m_griglie)
        tabella->Mostra(scheda[griglia]);
}

const SchedaCosti &VistaScheda::Verificata()
{
    // A box that the user typed into is judged even where it reads as the sheet holds it: a text that no number
    // reads, typed as it was stored, would be stored as 0.
    for (const auto &[campo, casella] : m_caselle) {
        const QString testo = casella.casella->text();
        if (testo != m_scheda.caselle.at(campo) || m_scheda.digitate.contains(campo))
            AdottaCasella(campo, testo);
    }
    return m_scheda;
}

void VistaScheda::AdottaCasella(const QString &campo, const QString &testo)
{
    const auto &[casella, etichetta] = m_caselle.at(campo);
    typedNumber(casella, etichetta, testo, CasellaDiImporto(campo) ? Typed::Amount : Typed::Number);
    // The sheet has counted it already, as it was typed.
    if (testo == m_scheda.caselle.at(campo))
        return;
    SchedaCosti scheda = m_scheda;
    scheda.caselle.at(campo) = testo;
    try {
        Adotta(std::move(scheda));
    } catch (const Error &errore) {
        throw entryError(casella, etichetta, errore.description());
    }
}

// What cannot be counted stays as typed in its box, and out of the sheet, for the box or the save to refuse.
void VistaScheda::CambiaCasella(const QString &campo)
{
    const QString testo = m_caselle.at(campo).casella->text();
    if (testo == m_scheda.caselle.at(campo))
        return;
    try {
        AdottaCasella(campo, testo);
    } catch (const Error &) {
        // Said when the user leaves the box, or saves.
    }
}

bool VistaScheda::CambiaCella(Griglia griglia, int riga, int colonna)
{
    GrigliaCosti *tabella = m_griglie.at(griglia);
    try {
        SchedaCosti scheda = m_scheda;
        scheda[griglia] = tabella->Ricalcolate(riga, colonna);
        if (DescrizioneDi(griglia).colonne[colonna].fattore())
            scheda.incalcolabili.erase({griglia, riga});
        Adotta(std::move(scheda));
        tabella->Conferma(riga, m_scheda[griglia][riga].last());
        return true;
    } catch (const Error &errore) {
        const QString digitata = tabella->rows()[riga][colonna];
        tabella->setCell(riga, colonna, m_scheda[griglia].value(riga).value(colonna));
        tabella->refuse(riga, colonna, digitata, errore.description());
        return false;
    }
}

// An entry that a sheet which adds up cannot count is refused; one into a sheet that does not add up yet is taken, for
// the user to mend its figures one at a time.
void VistaScheda::Adotta(SchedaCosti scheda)
{
    std::optional<Totali> totali;
    try {
        totali = CalcolaTotali(scheda);
    } catch (const Error &) {
        if (m_contata)
            throw;
    }
    m_scheda = std::move(scheda);
    m_contata = totali.has_value();
    for (const auto &[casella, totale] : m_somme)
        casella->setText(totali ? TestoImporto((*totali).*totale) : QString());
}

} // namespace velmora
