/*
 * Builds the blocks of fields that several pages share. Each builder creates its controls through
 * the caller's `FieldMap`, which ties them to columns, and returns them either as loose items for
 * the page to arrange or as one finished table. The caller supplies the control numbers, as a
 * first number or as an array, while the column names are fixed here, so a table bound through a
 * block must have that block's columns. Nothing is kept between calls.
 */
#include "sections/section12/blocchi.h"

#include "sections/form/layout.h"
#include "sections/form/naming.h"

namespace velmora::blocchi {

using namespace form;

namespace {

constexpr auto Cifre = FieldMap::Code::Digits;
constexpr auto Telefono = FieldMap::Code::Telephone;
constexpr auto CifreELettere = FieldMap::Code::Alphanumeric;

QString Text1(int indice)
{
    return indexed("Text1", indice);
}

QString Text4(int indice)
{
    return indexed("Text4", indice);
}

// Offsets count from 0 but the columns from 1: "VF" with offset 0 gives "VFA1", and with offset 2
// "VFA3".
QString DellAnno(const QString &colonna, int scarto)
{
    return colonna + 'A' + QString::number(scarto + 1);
}

} // namespace

// `testa` stays first, then come the legal office, the regional office and the representative. The
// wide form has 9 lines (1 + 2 × 2 + 4), the narrow one 12 (1 + 2 × 3 + 5).
Items Anagrafica(FieldMap &campi, const Item &testa, const Estremi &estremi)
{
    Items righe = {testa};
    const auto sede = [&](const std::array<int, 6> &n, const char *nome, const char *colonna, int limite, QChar quale) {
        // The office's digit ends the column name: "Cap" becomes "Cap1" for the legal office and
        // "Cap2" for the regional one. The street address has a full column name of its own and
        // takes no digit.
        const auto di = [quale](const QString &voce) { return voce + quale; };
        const Item indirizzo = campi.text(Text1(n[0]), nome, colonna, limite);
        // Both offices have these labels: the office's own tells them apart.
        const auto dellaSede = [&](const Item &voce) {
            nameAfter(voce.widget, {indirizzo.label, voce.label});
            return voce;
        };
        const Items voci = {
            indirizzo,
            dellaSede(campi.code(Text1(n[1]), "C.A.P.", di("Cap"), estremi.limiteCap, Cifre)),
            dellaSede(campi.text(Text1(n[2]), "Città", di("Citta"), estremi.limiteLuoghi)),
            dellaSede(campi.text(Text1(n[3]), "Provincia", di("Prov"), 4).width(3)),
            dellaSede(campi.code(Text1(n[4]), "Telefono", di("Telefono"), 20, Telefono)),
            dellaSede(campi.code(Text1(n[5]), "FAX", di("Fax"), 20, Telefono)),
        };
        // In the order of an address: three lines of two, or two of three, which keep the city beside its street.
        const int perRiga = estremi.stretto ? 2 : 3;
        // The loop stops only on exactly `end()`, so `perRiga` must divide the six boxes evenly; a
        // step of 4 would jump past the end.
        for (auto voce = voci.begin(); voce != voci.end(); voce += perRiga)
            righe.push_back(row({voce, voce + perRiga}));
    };
    sede(estremi.sedeLegale, "Sede Legale", "SedeLegale", 120, u'1');
    sede(estremi.sedeRegionale, "Sede nella Regione Levanta", "SedeRegione", estremi.limiteLuoghi, u'2');

    const std::array<int, 6> &n = estremi.rappresentante;
    righe.push_back(
        campi.text(Text1(n[0]), "Legale Rappresentante", "LegaleRappresentante", estremi.limiteRappresentante));
    righe.push_back(row({
        campi.text(Text1(n[1]), "Nato a...", "natoa", estremi.limiteLuoghi),
        campi.date(Text1(n[2]), "Data di Nascita", "DNascitaLR"),
    }));
    // The 1 in "CF1" is part of the literal name and has nothing to do with the office digits
    // above.
    const Items residenza = {
        campi.text(Text1(n[3]), "Residente a...", "Residente", estremi.limiteLuoghi),
        campi.code(Text1(n[4]), "Codice Fiscale", "CF1", 16, CifreELettere),
    };
    // The narrow form gives residence and tax code a line each, where the wide one joins them in
    // one.
    if (estremi.stretto)
        righe.insert(righe.end(), residenza.begin(), residenza.end());
    else
        righe.push_back(row(residenza));
    Item nomina =
        campi.text(Text1(n[5]), "Estremi Delibera di Nomina del Legale Rappresentante in carica", "Estremi", 120);
    righe.push_back(estremi.stretto ? nomina.above() : nomina);
    return righe;
}

// Takes six consecutive numbers: with `primo` 88, the bank's name is box 88 and its address box
// 93.
Items CoordinateBancarie(FieldMap &campi, int primo, int limiteCodici, int limiteConto)
{
    return {
        campi.text(Text1(primo), "Banca", "Banca", 120),
        campi.text(Text1(primo + 1), "Sede", "Sede", 120),
        campi.code(Text1(primo + 2), "ABI", "ABI", limiteCodici, Cifre),
        campi.code(Text1(primo + 3), "CAB", "CAB", limiteCodici, Cifre),
        campi.code(Text1(primo + 4), "Numero Conto Corrente", "ContoCorrente", limiteConto, CifreELettere),
        campi.text(Text1(primo + 5), "Indirizzo Banca", "IndirizzoBanca", 120),
    };
}

// The three options join one group and so share one column; `primo` 3 takes the numbers 3, 4 and
// 5.
Items AmbitoTerritoriale(FieldMap &campi, int primo)
{
    OptionGroup *ambito = campi.numberedOptions("AmbitoTerritoriale");
    return {
        option(ambito, indexed("Option1", primo), "Nazionale"),
        option(ambito, indexed("Option1", primo + 1), "Regionale"),
        option(ambito, indexed("Option1", primo + 2), "Provinciale"),
    };
}

// The position in `caselle` decides the field, not the size of the number: {98, 97, 96, 95, 94}
// puts the founding deed in box 98 and the register memo in box 94.
Items RiferimentiIstituzionali(FieldMap &campi, const std::array<int, 5> &caselle, int limiteAnno, int limiteIscrizione)
{
    return {
        campi.text(Text1(caselle[0]), "Atto costitutivo, Statuto, Leggi...", "AttoCostitutivo", 120),
        campi.text(Text1(caselle[1]), "Settore di Appartenenza", "SettoreAppartenenza", 120),
        campi.number(Text1(caselle[2]), "Anno costituzione", "AnnoCostituzione", limiteAnno),
        campi.text(Text1(caselle[3]), "Numero iscrizione C.C.I.A.A.", "IscrizioneCCIAA", limiteIscrizione),
        campi.memo(Text1(caselle[4]), "Estremi d' iscrizione al registro prefettizio (per le Cooperative)",
            "RegistroPrefettizio", 255),
    };
}

// `anni` must hold at least three items, one to head each line. With `inizio.caselle` {26, 27,
// 28}, the second line's first box is number 27 and its column "IscrittiInizioA2".
Item Iscritti(FieldMap &campi, const Items &anni, const QString &array, const Serie &inizio, const Serie &fine)
{
    std::vector<Items> righe = {{{}, columnHead(inizio.titolo), columnHead(fine.titolo)}};
    for (int anno = 0; anno < 3; ++anno) {
        const auto casella = [&](const Serie &serie, const char *colonna) {
            const QString nome = indexed(array, serie.caselle[anno]);
            return column({campi.number(nome, "N°", DellAnno(colonna, anno), serie.limite)});
        };
        righe.push_back({anni[anno], casella(inizio, "IscrittiInizio"), casella(fine, "IscrittiFine")});
    }
    return table(righe);
}

// The numbers run down the columns: with `primo` 5, turnover takes 5 to 7 and public funding 8 to
// 10, one for each year.
Item DatiEconomici(FieldMap &campi, const Items &anni, int primo)
{
    std::vector<Items> righe = {{{}, columnHead("Volume fatturato"), columnHead("Finanziamenti pubblici")}};
    for (int anno = 0; anno < 3; ++anno) {
        const auto importo = [&](int indice, const char *colonna) {
            return campi.amount(Text4(indice + anno), {}, DellAnno(colonna, anno), 19, FieldMap::Stored::ToTheCent);
        };
        righe.push_back({anni[anno], importo(primo, "VF"), importo(primo + 3, "FP")});
    }
    return table(righe);
}

// Here the years stand across the top and the numbers run along the lines: with `primo` 11,
// "Dirigenti" takes 11 to 13 and "Operai" ends at 25. The first three letters of each grade make
// its column, as in "DirA1", so a new grade must differ from the others in those letters.
Item OrganicoAziendale(FieldMap &campi, const Items &anni, int primo)
{
    std::vector<Items> righe = {{{}, anni[0], anni[1], anni[2]}};
    int indice = primo;
    for (const QString qualifica : {"Dirigenti", "Quadri", "Impiegati", "Tecnici", "Operai"}) {
        // The reference holds only for this pass, since the next `emplace_back` may move the
        // vector's elements.
        Items &riga = righe.emplace_back(Items{caption(qualifica)});
        for (int anno = 0; anno < 3; ++anno)
            riga.push_back(campi.number(Text4(indice++), {}, DellAnno(qualifica.left(3), anno), 10));
    }
    return table(righe);
}

// Each line takes two numbers, persons then qualification: with `primo` 32 the pairs are 32/33,
// 34/35 and 36/37. `trasformati` changes only the wording; the columns stay "FLTrasNum" and
// "FLTrasQual".
Item ContrattiDiFormazione(FieldMap &campi, int primo, const QString &trasformati)
{
    const auto riga = [&](const QString &voce, int indice, const QString &colonna) -> Items {
        return {campi.number(Text4(indice), voce, colonna + "Num", 10),
            campi.text(Text4(indice + 1), {}, colonna + "Qual", 120)};
    };
    return table({
        {{}, columnHead("N.Persone"), columnHead("Qualifica")},
        riga("Risolti o scaduti", primo, "FLScad"),
        riga(trasformati, primo + 2, "FLTras"),
        riga("Autorizzati", primo + 4, "FLAuto"),
    });
}

} // namespace velmora::blocchi
