/*
 * Reads, creates, copies and deletes projects, whose rows in several tables are tied together by
 * the number that "Principale" gives out. Each command that writes opens a transaction and commits
 * as its last step, so an exception on the way leaves before the commit. The deleting functions
 * call one another, and their transactions nest up to three deep: EliminaOrfani,
 * CancellaDatiProgetto, CancellaRigheDiCosto.
 */
#include "frame/progetti.h"

#include "frame/azioniscelte.h"
#include "frame/tabelle.h"
#include "platform/regional/dates.h"
#include "platform/system/error.h"

namespace velmora {

namespace {

/// A new row of the same table with the same columns at the given positions.
Record Copia(Database &archivio, const Record &origine, int prima, int ultima)
{
    // Columns outside the range keep what a new record holds, which is how the callers leave out
    // the source's keys. Both ends are included: 1 to 160 copies 160 columns and skips column 0.
    Record copia = archivio.newRecord(origine.table().name());
    for (int posizione = prima; posizione <= ultima; ++posizione)
        copia.setAt(posizione, origine.at(posizione));
    return copia;
}

} // namespace

RigheProgetto LeggiProgetto(Database &archivio, qint64 id)
{
    std::optional<Record> principale = archivio.find("Principale", {{"Id", id}});
    if (!principale)
        throw Error(ProgettoInesistente);
    std::optional<Record> secondario = archivio.find("Secondario", {{"Id", id}});
    if (!secondario)
        throw Error("La tabella Secondaria del Progetto non esiste");
    return {std::move(*principale), std::move(*secondario)};
}

std::vector<VoceProgetto> ElencoProgetti(Database &archivio)
{
    std::vector<VoceProgetto> voci;
    for (const auto &riga : archivio.query("SELECT Id, oggetto, UltimaModifica FROM Principale ORDER BY Id")) {
        // The stamp in today's separators, whichever settings wrote it.
        const QString modifica = riga[2].text();
        // A stamp that cannot be parsed is shown just as it is stored, so the project still
        // appears in the list.
        const std::optional<QDateTime> quando = regional::parseTimeStamp(modifica);
        voci.push_back({riga[0].integer(),
            riga[0].text() + " - " + riga[1].text() + " - " + (quando ? regional::timeStamp(*quando) : modifica)});
    }
    return voci;
}

QString Adesso()
{
    return regional::timeStamp(QDateTime::currentDateTime());
}

qint64 CreaProgetto(Database &archivio)
{
    Transaction transazione(archivio);
    // This row goes first because its insertion yields the number that the row of "Secondario"
    // must carry.
    const qint64 id = archivio.insert(
        "Principale", {{"CodiceEnte", ""}, {"oggetto", "Nuovo Progetto"}, {"UltimaModifica", Adesso()}});
    archivio.insert("Secondario", {{"Id", id}});
    transazione.commit();
    return id;
}

qint64 CopiaProgetto(Database &archivio, qint64 origine)
{
    Transaction transazione(archivio);
    // Throws for an unknown source before anything has been written.
    const RigheProgetto righe = LeggiProgetto(archivio, origine);

    Record principale = Copia(archivio, righe.principale, 1, 160);
    // Saving the new main row gives the copy its number, which assegna then puts into every
    // dependent row.
    const qint64 id = archivio.save(principale);
    const auto assegna = [&](Record copia) {
        copia.set("Id", id);
        archivio.save(copia);
    };
    assegna(Copia(archivio, righe.secondario, 1, 120));
    // The rows of "ATS" are copied only when the project's flag of that name is set. Their range
    // starts at 2, so columns 0 and 1 are not taken from the source.
    if (righe.principale["ATS"].isTrue()) {
        for (const Record &organismo : archivio.select("ATS", {{"Id", origine}}))
            assegna(Copia(archivio, organismo, 2, 20));
    }
    // The copy has no actions, so the source's total is not its own.
    AggiornaTotaleGenerale(archivio, id);
    transazione.commit();
    return id;
}

void CancellaProgetto(Database &archivio, qint64 id)
{
    Transaction transazione(archivio);
    // Without this test, an unknown number would pass as a deletion that simply found nothing.
    if (!archivio.find("Principale", {{"Id", id}}))
        throw Error(ProgettoInesistente);
    archivio.remove("Principale", {{"Id", id}});
    archivio.remove("Secondario", {{"Id", id}});
    CancellaDatiProgetto(archivio, id);
    transazione.commit();
}

void CancellaDatiProgetto(Database &archivio, qint64 id)
{
    Transaction transazione(archivio);
    // Rows of "AttrezzatureModuli" are found through the module's key, and cost lines through
    // "IDSEZ3". Both loops therefore run before the deletion by project number, while the rows
    // that lead to them can still be read.
    for (const Record &modulo : archivio.select("ProgrammaDidattico", {{"Id", id}}))
        archivio.remove("AttrezzatureModuli", {{"IdModulo", modulo["IDModulo"]}});
    for (const Record &azione : archivio.select("SpeseSez3", {{"Id", id}}))
        CancellaRigheDiCosto(archivio, azione["IDSEZ3"].integer());
    for (const char *tabella : TabelleDelProgetto)
        archivio.remove(tabella, {{"Id", id}});
    transazione.commit();
}

void CancellaRigheDiCosto(Database &archivio, qint64 idSez3)
{
    Transaction transazione(archivio);
    for (const char *tabella : TabelleDeiCosti)
        archivio.remove(tabella, {{"IdSez3", idSez3}});
    transazione.commit();
}

void EliminaOrfani(Database &archivio)
{
    // A null link is no orphan; without the test, NOT IN would count it as one when the other table is empty.
    const auto orfane = [](const char *tabella, const char *legame, const char *proprietario) {
        // For "Secondario" this gives: FROM Secondario WHERE Id IS NOT NULL AND (Id = 0 OR Id NOT
        // IN (SELECT Id FROM Principale)). The linking column must have the same name in both
        // tables.
        return QString("FROM %1 WHERE %2 IS NOT NULL AND (%2 = 0 OR %2 NOT IN (SELECT %2 FROM %3))")
            .arg(tabella, legame, proprietario);
    };

    Transaction transazione(archivio);
    // The orphans' details go first, since the rows deleted next are the only list of their
    // numbers used here.
    for (const auto &riga : archivio.query("SELECT Id " + orfane("Secondario", "Id", "Principale")))
        CancellaDatiProgetto(archivio, riga.front().integer());
    archivio.execute("DELETE " + orfane("Secondario", "Id", "Principale"));
    // Has to be asked before the removal, after which there would be nothing to count.
    const bool senzaProgetto = archivio.query("SELECT count(*) FROM SpeseSez3 WHERE Id = 0").front().front().isTrue();
    archivio.remove("SpeseSez3", {{"Id", 0}});
    // A project may still have named one of them as its action.
    if (senzaProgetto) {
        for (const auto &riga : archivio.query("SELECT Id FROM Azioni"))
            AggiornaTotaleGenerale(archivio, riga.front().integer());
    }
    // Comes last because the steps above can orphan cost lines: once a "SpeseSez3" row with key 7
    // and project 0 is gone, the lines with "IdSez3" 7 match here.
    for (const char *tabella : TabelleDeiCosti)
        archivio.execute("DELETE " + orfane(tabella, "IdSez3", "SpeseSez3"));
    transazione.commit();
}

} // namespace velmora
