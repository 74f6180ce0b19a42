#pragma once

#include "sections/form/fieldmap.h"

#include <array>

/// The groups of fields that the proposing body, the members of its association and the two kinds of company have in
/// common. Their columns have the same names in every table; the numbers of their controls and some limits differ.
namespace velmora::blocchi {

struct Estremi
{
    /// Boxes of Text1: the address, postcode, town, province, telephone and fax of each office; the representative's
    /// name, birthplace, date of birth, residence, tax code and appointment.
    std::array<int, 6> sedeLegale;
    std::array<int, 6> sedeRegionale;
    std::array<int, 6> rappresentante;
    int limiteCap;
    int limiteLuoghi;
    int limiteRappresentante;
    /// Takes three more lines, to fit beside a list of tabs: an office's boxes stand two to a line, not three.
    bool stretto = false;
};
/// The lines that follow `testa`, the line with the name.
form::Items Anagrafica(form::FieldMap &campi, const form::Item &testa, const Estremi &estremi);

/// Six boxes of Text1 from `primo` on, for the page to arrange.
form::Items CoordinateBancarie(form::FieldMap &campi, int primo, int limiteCodici, int limiteConto);
/// Three options of Option1 from `primo` on.
form::Items AmbitoTerritoriale(form::FieldMap &campi, int primo);
/// Five boxes of Text1, for the page to arrange.
form::Items RiferimentiIstituzionali(
    form::FieldMap &campi, const std::array<int, 5> &caselle, int limiteAnno, int limiteIscrizione);

/// One column of a table by year: its head, and the boxes of the three years.
struct Serie
{
    QString titolo;
    std::array<int, 3> caselle;
    int limite;
};
form::Item Iscritti(
    form::FieldMap &campi, const form::Items &anni, const QString &array, const Serie &inizio, const Serie &fine);

/// Six, fifteen and six boxes of Text4 from `primo` on.
form::Item DatiEconomici(form::FieldMap &campi, const form::Items &anni, int primo);
form::Item OrganicoAziendale(form::FieldMap &campi, const form::Items &anni, int primo);
form::Item ContrattiDiFormazione(form::FieldMap &campi, int primo, const QString &trasformati);

} // namespace velmora::blocchi
