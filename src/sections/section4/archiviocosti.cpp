/*
 * Carries a cost sheet between the archive's typed values and the texts of SchedaCosti. The cells
 * of the fixed grids are columns of the action's "SpeseSez3" row, while each line of an open-ended
 * grid is a row of that grid's table. Saving renders the stored values just as loading does and
 * compares the texts, so that what nobody changed keeps its stored form. The action's total is
 * worked out from the sheet and stored before the project's general total is refreshed.
 */
#include "sections/section4/archiviocosti.h"

#include "frame/azioniscelte.h"
#include "frame/progetti.h"
#include "frame/valori.h"
#include "platform/regional/numbers.h"
#include "platform/system/error.h"

namespace velmora {

namespace {

using enum ColonnaCosti::Ruolo;

/// How the "IE" columns of an action's row say it; a cost line has a yes/no column instead.
enum CodiceIE { CodiceInterno = 1, CodiceEsterno = 2 };

std::optional<Record> RigaAzione(Database &archivio, qint64 idSez3)
{
    return archivio.find("SpeseSez3", {{"IDSEZ3", idSez3}});
}

// Picks out one grid's lines, both to read and to replace them, because several grids can share a
// table: "AttrezzatureMateriale" holds types 0 to 3. The test asks whether the grid has a type at
// all, so type 0 counts as one.
Fields Appartenenza(const DescrizioneGriglia &griglia, qint64 idSez3)
{
    Fields campi = {{"IdSez3", idSez3}};
    if (griglia.tipo)
        campi.push_back({"Tipo", *griglia.tipo});
    return campi;
}

QString TestoCella(const DescrizioneGriglia &griglia, const ColonnaCosti &colonna, const Value &valore)
{
    // What no number reads is shown as it is stored.
    const Value letto = colonna.ruolo == Testo || colonna.ruolo == InternoEsterno
        ? valore
        : ConvertiColonna(valore, Conversione::Numero);
    switch (colonna.ruolo) {
    case Testo:
        return valore.text();
    case InternoEsterno:
        // An open-ended grid stores a yes/no. A fixed row stores a code, where 1 shows as Interno
        // and any other number as Esterno.
        return (griglia.aperta() ? valore.isTrue() : valore.number() == double(CodiceInterno)) ? Interno : Esterno;
    case Prodotto:
        return letto.isText() ? letto.text() : TestoImporto(letto.number());
    default:
        // As it counts, which is what it shows once the user has left it.
        return letto.isText() ? letto.text() : CellaCaricata(colonna, letto.number());
    }
}

// RegistraCampi compares against this same text, so a change to the format here must serve loading
// and saving alike.
QString TestoCasella(const QString &campo, const Value &valore)
{
    if (campo == u"Pubblicita")
        return ConvertiColonna(valore, Conversione::Importo).text();
    const Value letto = ConvertiColonna(valore, Conversione::Numero);
    return letto.isText() ? letto.text() : CasellaCaricata(campo, letto.number());
}

/// A line of a grid as its stored row shows it.
QStringList RigaRegistrata(const DescrizioneGriglia &griglia, const Record &registrata)
{
    QStringList riga;
    for (const ColonnaCosti &colonna : griglia.colonne)
        riga << TestoCella(griglia, colonna, registrata[colonna.campo]);
    return riga;
}

// The way back from TestoCella. Interno becomes true in an open-ended grid and 1 in a fixed row;
// any other text becomes false or 2.
Value ValoreRegistrato(const DescrizioneGriglia &griglia, const ColonnaCosti &colonna, const QString &testo)
{
    switch (colonna.ruolo) {
    case Testo:
        return testo;
    case InternoEsterno:
        return griglia.aperta() ? Value(testo == Interno) : Value(testo == Interno ? CodiceInterno : CodiceEsterno);
    default:
        return ValoreCella(colonna, testo);
    }
}

void RiempeCampi(const Record &azione, SchedaCosti &scheda)
{
    for (auto &[campo, testo] : scheda.caselle)
        testo = TestoCasella(campo, azione[campo]);

    // Open-ended grids pass through without effect, as they have no fixed rows.
    for (const DescrizioneGriglia &griglia : Griglie()) {
        for (qsizetype r = 0; r < griglia.righeFisse.size(); ++r) {
            const QStringList &campi = griglia.righeFisse[r];
            QStringList &riga = scheda[griglia.griglia][r];
            // Entry 0 is the row's label, not a field. The list also ends one short of the
            // columns, because the total of a fixed row is not stored but worked out below.
            for (qsizetype c = 1; c < campi.size(); ++c)
                riga[c] = TestoCella(griglia, griglia.colonne[c], azione[campi[c]]);
            // Figures that another program stored, beyond what a total can count, are shown for the user to mend.
            try {
                CalcolaRiga(griglia, riga);
            } catch (const Error &) {
                // The total is left blank and the row is noted in the sheet, so that one bad row
                // does not stop the others from loading.
                riga.last().clear();
                scheda.incalcolabili.insert({griglia.griglia, r});
            }
        }
    }
}

void RegistraCampi(Record &azione, const SchedaCosti &scheda)
{
    for (const auto &[campo, testo] : scheda.caselle) {
        // A box is written if the user typed in it or if its text no longer matches the stored
        // value. Writing the rest too would replace stored values with their displayed form, which
        // may be rounded or reformatted.
        if (scheda.digitate.contains(campo)
            || !ComeRegistrato(azione[campo], TestoCasella(campo, azione[campo]), testo))
            azione.set(campo, ValoreCasella(campo, testo));
    }

    for (const DescrizioneGriglia &griglia : Griglie()) {
        for (qsizetype r = 0; r < griglia.righeFisse.size(); ++r) {
            const QStringList &campi = griglia.righeFisse[r];
            for (qsizetype c = 1; c < campi.size(); ++c) {
                const ColonnaCosti &colonna = griglia.colonne[c];
                const QString &testo = scheda[griglia.griglia][r][c];
                const Value &registrato = azione[campi[c]];
                // The same rule as for the boxes, with the cell known by the name of its field.
                if (scheda.digitate.contains(campi[c])
                    || !ComeRegistrato(registrato, TestoCella(griglia, colonna, registrato), testo))
                    azione.set(campi[c], ValoreRegistrato(griglia, colonna, testo));
            }
        }
    }
}

void RiempeSpese(Database &archivio, qint64 idSez3, SchedaCosti &scheda)
{
    for (const DescrizioneGriglia &griglia : Griglie()) {
        if (!griglia.aperta())
            continue;
        // Lines are added to those already in the sheet, so the sheet must be a new one, or they
        // would appear twice.
        for (const Record &registrata : archivio.select(griglia.tabella, Appartenenza(griglia, idSez3)))
            scheda[griglia.griglia].push_back(RigaRegistrata(griglia, registrata));
    }
}

// A line that nobody touched keeps its row as it is stored, whatever it holds; the others are written from their text,
// but for one that costs nothing.
void RegistraSpese(Database &archivio, qint64 idSez3, const SchedaCosti &scheda)
{
    for (const DescrizioneGriglia &griglia : Griglie()) {
        if (!griglia.aperta())
            continue;
        // RegistraRighe gets both directions: how a stored row looks as a line, and which fields a
        // line becomes. An empty result from the second leaves the line out.
        const auto mostrata = [&griglia](const Record &registrata) { return RigaRegistrata(griglia, registrata); };
        const auto scritta = [&griglia, idSez3](const QStringList &riga) -> std::optional<Fields> {
            if (TotaleRiga(riga) == 0)
                return {};
            Fields campi = Appartenenza(griglia, idSez3);
            // Each cell goes to the column at the same position, and here the total is stored too,
            // unlike in the fixed rows.
            for (qsizetype c = 0; c < riga.size(); ++c)
                campi.push_back({griglia.colonne[c].campo, ValoreRegistrato(griglia, griglia.colonne[c], riga[c])});
            return campi;
        };
        RegistraRighe(
            archivio, griglia.tabella, Appartenenza(griglia, idSez3), scheda[griglia.griglia], mostrata, scritta);
    }
}

void RegistraConTotale(Database &archivio, qint64 idProgetto, Record &azione, const SchedaCosti &scheda)
{
    // The project's total is refreshed from the archive and the project's key alone, so the
    // action's new total must be saved before that call.
    azione.set("vocispesa", CalcolaTotali(scheda).azione);
    archivio.save(azione);
    AggiornaTotaleGenerale(archivio, idProgetto);
}

} // namespace

SchedaCosti LeggiScheda(Database &archivio, qint64 idSez3)
{
    SchedaCosti scheda;
    if (const std::optional<Record> azione = RigaAzione(archivio, idSez3)) {
        RiempeCampi(*azione, scheda);
        RiempeSpese(archivio, idSez3, scheda);
    }
    return scheda;
}

void RegistraScheda(
    Database &archivio, qint64 idProgetto, qint64 idSez3, const QString &descrizione, const SchedaCosti &scheda)
{
    Transaction transazione(archivio);
    std::optional<Record> azione = RigaAzione(archivio, idSez3);
    if (!azione)
        return;

    // The action is the project's whatever its "Id" said; with an "Id" of 0 it would be swept away at exit.
    azione->set("Id", idProgetto);
    azione->set("DescrizioneAzione", descrizione);
    RegistraCampi(*azione, scheda);
    RegistraSpese(archivio, idSez3, scheda);
    RegistraConTotale(archivio, idProgetto, *azione, scheda);
    transazione.commit();
}

void EliminaValori(Database &archivio, qint64 idProgetto, qint64 idSez3)
{
    Transaction transazione(archivio);
    // The lines go first, so that the sheet read back below holds just the fixed amounts. With
    // 1000 in fixed amounts and 500 in lines, the stored total becomes 1000.
    CancellaRigheDiCosto(archivio, idSez3);
    if (std::optional<Record> azione = RigaAzione(archivio, idSez3))
        RegistraConTotale(archivio, idProgetto, *azione, LeggiScheda(archivio, idSez3));
    transazione.commit();
}

} // namespace velmora
