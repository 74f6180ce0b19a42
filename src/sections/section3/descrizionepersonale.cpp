/*
 * Builds the entries on the project's staff, all bound to m_secondario. Five roles share the
 * layout made by Ruolo, which in turn uses Appartenenza for the choice between internal and
 * external.
 */
#include "sections/section3/descrizione.h"

#include "sections/form/layout.h"
#include "sections/section3/voci.h"

namespace velmora {

using namespace form;

// Returned as a single item and not within a page, so that it can be placed elsewhere, as
// Delegati::Pagina does with the check box it is given.
Item Descrizione::Deroga()
{
    return m_secondario.check("Check1(28)",
        "E' stata presentata nell'istanza, richiesta di deroga del divieto di delega dell' attività formativa",
        "DelegaTerzi");
}

Items Descrizione::CoordinamentoETutor()
{
    // Each role takes three boxes and two options, so the numbers go up by 3 and by 2:
    // Coordinamento has Text1(102) to Text1(104) with Option1(26) and Option1(27).
    return {
        Ruolo("3.39  Coordinamento", "Coor", 102, 26),
        Ruolo("3.40  Tutor", "Tut", 105, 28),
        Ruolo("3.41  Tutor d'Impresa", "Tutimp", 108, 30),
    };
}

Items Descrizione::RicercatoriESegreteria()
{
    // Administrative staff have no qualification or experience boxes, so their frame is built by
    // hand; its numbers, 117 and 36, follow on from Segreteria.
    return {
        Ruolo("3.42  Ricercatori", "AL", 111, 32),
        Ruolo("3.43  Segreteria", "SD", 114, 34),
        frame({}, "3.44  Segreteria Amministrativa",
            {m_secondario.memo("Text1(117)", "Attività previste", "AttivitaSA"), Appartenenza(36, "InternoSA")}),
    };
}

/// `sigla` ends the names of the role's four columns.
Item Descrizione::Ruolo(const QString &didascalia, const QString &sigla, int primaCasella, int primaOpzione)
{
    // For "Coor" the columns are TitoloCoor, EsperienzeCoor, AttivitaCoor and InternoCoor, so
    // `sigla` must match the database exactly.
    FieldMap &s = m_secondario;
    return frame({}, didascalia,
        {
            s.text(Text1(primaCasella), "Titolo di Studio", "Titolo" + sigla, 120),
            row({s.memo(Text1(primaCasella + 1), "Esperienze professionali", "Esperienze" + sigla),
                s.memo(Text1(primaCasella + 2), "Attività previste", "Attivita" + sigla)}),
            Appartenenza(primaOpzione, "Interno" + sigla),
        });
}

Item Descrizione::Appartenenza(int primaOpzione, const QString &colonna)
{
    // One yes/no column serves both options; the internal one comes first, in keeping with the
    // column's name.
    OptionGroup *interno = m_secondario.yesNoOptions(colonna);
    return row({option(interno, indexed("Option1", primaOpzione), "Interno all'Organismo"),
        option(interno, indexed("Option1", primaOpzione + 1), "Esterno all'Organismo")});
}

} // namespace velmora
