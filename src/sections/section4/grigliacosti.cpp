/*
 * Turns the description of a cost grid into a working Grid and keeps its totals and its spare line
 * up to date. An edit takes two steps: Ricalcolate returns the lines as they would become, without
 * touching the grid, and Conferma then shows the new total. The description is held by reference
 * and must outlive the grid, as the static ones of Griglie() do.
 */
#include "sections/section4/grigliacosti.h"

#include "frame/valori.h"
#include "sections/section4/schedacosti.h"

namespace velmora {

namespace {

GridColumn Colonna(const ColonnaCosti &colonna)
{
    using enum ColonnaCosti::Ruolo;
    using enum GridColumn::Access;
    constexpr int sceltaBreve = 3;
    // Refers to the column inside the description, not to a copy, and stays in use as long as the
    // grid column does.
    const auto mostrata = [&colonna](const QString &testo) { return CellaMostrata(colonna, testo); };
    switch (colonna.ruolo) {
    case Etichetta:
        return {colonna.intestazione, 32, Qt::AlignLeft, ReadOnly};
    case Testo:
    case InternoEsterno: {
        // The two choices of Interno/Esterno or the three of "Titolo" make a column 12 wide; the
        // fifteen resources, or free text without choices, make it 40.
        const bool breve = !colonna.scelte.isEmpty() && colonna.scelte.size() <= sceltaBreve;
        return {colonna.intestazione, breve ? 12 : 40, Qt::AlignLeft, Editable, colonna.scelte};
    }
    case Fattore:
    case FattoreIntero:
        return {colonna.intestazione, 10, Qt::AlignRight, Editable, {}, mostrata};
    case Prezzo:
        return {colonna.intestazione, 10, Qt::AlignRight, Editable, {}, mostrata, ImportoPiuLungoSenzaPunti()};
    case Prodotto:
        return {colonna.intestazione, 14, Qt::AlignRight, ReadOnly, {}, {}, ImportoPiuLungo()};
    case Importo:
        return {colonna.intestazione, 14, Qt::AlignRight, Editable, {}, mostrata, ImportoPiuLungo()};
    }
    return {};
}

QList<GridColumn> Colonne(const DescrizioneGriglia &descrizione)
{
    QList<GridColumn> colonne;
    for (const ColonnaCosti &colonna : descrizione.colonne)
        colonne << Colonna(colonna);
    return colonne;
}

} // namespace

GrigliaCosti::GrigliaCosti(const DescrizioneGriglia &descrizione)
    : Grid(descrizione.nome, Colonne(descrizione))
    , m_descrizione(descrizione)
{
    if (!descrizione.aperta())
        setMinimumRows(int(descrizione.righeFisse.size()));

    Mostra(SchedaCosti()[descrizione.griglia]);
    // The presets go into the first line, which Mostra has just provided. An empty entry leaves
    // its cell alone: {"", Interno} keeps the row's label and fills the second column.
    for (int colonna = 0; colonna < descrizione.preimpostata.size(); ++colonna) {
        if (!descrizione.preimpostata[colonna].isEmpty())
            setCell(0, colonna, descrizione.preimpostata[colonna]);
    }
}

void GrigliaCosti::Mostra(QList<QStringList> righe)
{
    setRows(std::move(righe));
    if (m_descrizione.aperta()) {
        appendRow();
        setCurrentIndex(model()->index(rowCount() - 1, 0));
    }
}

QList<QStringList> GrigliaCosti::Ricalcolate(int riga, int colonna) const
{
    QList<QStringList> righe = rows();
    // Only an edited factor can alter the total. CalcolaRiga may throw an Error for figures it
    // cannot count, and the caller has to deal with it.
    if (m_descrizione.colonne[colonna].fattore())
        CalcolaRiga(m_descrizione, righe[riga]);
    return righe;
}

void GrigliaCosti::Conferma(int riga, const QString &totale)
{
    setCell(riga, m_descrizione.colonnaTotale(), totale);
    // Only an edit of the last line adds another, so edits further up do not pile up empty lines.
    if (m_descrizione.aperta() && riga == rowCount() - 1)
        appendRow();
}

} // namespace velmora
