/*
 * Shows the delegable activities on tabs under one check box and moves their data between the
 * boxes and the database. Activity number n uses the field map at n - 1, and that map is paired by
 * position with the row that RigheDelegati returns at the same place. Pagina must run before
 * loading or saving, since it is what binds the boxes to the maps.
 */
#include "sections/section3/delegati.h"

#include "sections/form/layout.h"
#include "sections/section3/voci.h"

#include <QTabBar>
#include <QTabWidget>

namespace velmora {

using namespace form;

Items Delegati::Pagina(Item deroga)
{
    std::vector<Tab> schede;
    const auto scheda = [&](const QString &didascalia, const QString &suggerimento = {}, const QString &nota = {}) {
        // The activity number is worked out before the tab is added, so the first call gets 1 and
        // the sixth 6.
        schede.push_back({didascalia, {Attivita(int(schede.size()) + 1, didascalia, nota)},
            suggerimento.isEmpty() ? didascalia : suggerimento});
    };
    // The order of these calls decides which row each activity is stored in: moving one would show
    // its stored data under another caption.
    scheda("Progettazione");
    scheda("Selezione");
    scheda("Orientamento");
    scheda("Dispense", "Elaborazioni Dispense");
    scheda("Segreteria");
    scheda("Docenza e Tutoraggio", {}, "Indicare i Moduli");

    CheckBox *spunta = nullptr;
    QTabWidget *attivita = nullptr;
    const Item voce = frame({}, "3.38 Delega a Terzi", {deroga.as(spunta), tabs({}, schede).as(attivita)});
    attivita->tabBar()->setObjectName("TabStrip2");
    AbilitaCon(spunta, attivita->tabBar());
    AbilitaCon(spunta, attivita->widget(0));
    return {voce};
}

Item Delegati::Attivita(int tipo, const QString &didascalia, const QString &nota)
{
    FieldMap &campi = m_campi[tipo - 1];
    // Each activity takes four consecutive boxes: number 1 has Text1(78) to Text1(81), number 6
    // has Text1(98) to Text1(101).
    const int prima = 4 * tipo + 74;
    Items righe = {
        row({campi.memo(Text1(prima), "Motivazione", "Motivazione"),
            campi.memo(Text1(prima + 1), "Terzi Delegati", "TerziDelegati")}),
        campi.memo(Text1(prima + 2), "Requisiti e competenze", "Requisiti"),
        row({stretch(), campi.number(Text1(prima + 3), "Costo", "Costo").roomFor(ImportoPiuLungo())}),
    };
    if (!nota.isEmpty())
        righe.insert(righe.begin(), note(nota));
    return frame(indexed("Frame38", tipo), didascalia, righe);
}

void Delegati::RiempeDelegati()
{
    const Recordset righe = RigheDelegati(m_stato.Archivio(), m_stato.IdProgetto);
    // The index is not checked, so there must be no more rows than AttivitaDelegabili.
    for (size_t i = 0; i < righe.size(); ++i)
        m_campi[i].load(righe[i]);
}

void Delegati::RegistraTerziDelegati()
{
    // Read again rather than kept from the load, so the boxes' values are laid over the rows as
    // the database holds them now.
    Recordset righe = RigheDelegati(m_stato.Archivio(), m_stato.IdProgetto);
    for (size_t i = 0; i < righe.size(); ++i) {
        m_campi[i].save(righe[i]);
        m_stato.Archivio().save(righe[i]);
    }
}

} // namespace velmora
