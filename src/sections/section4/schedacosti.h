#pragma once

#include "sections/section4/griglie.h"

#include <map>
#include <set>

/// The cost sheet of one action and its arithmetic. Each total is rounded to the cent before it enters the next, and
/// one too large for its cents to be certain throws.
namespace velmora {

/// The texts of the sheet's boxes and cells, as they are shown. A new one is blank but for the labels of fixed lines.
struct SchedaCosti
{
    SchedaCosti();

    QList<QStringList> &operator[](Griglia griglia) { return righe[size_t(griglia)]; }
    const QList<QStringList> &operator[](Griglia griglia) const { return righe[size_t(griglia)]; }

    /// The single amounts, by their column of "SpeseSez3".
    std::map<QString, QString> caselle;
    std::array<QList<QStringList>, NumeroGriglie> righe;
    /// The columns of "SpeseSez3" whose box or cell the user typed into since the sheet was read: they are stored as
    /// typed, even where they show what the row holds.
    std::set<QString> digitate;
    /// The fixed lines, by grid and line, whose stored figures make a product too large to count: they are shown
    /// without a total, and no total of the sheet can be counted, until the user mends them.
    std::set<std::pair<Griglia, qsizetype>> incalcolabili;
};

/// Whether two sheets show the same texts in every box and cell.
bool StesseCifre(const SchedaCosti &una, const SchedaCosti &altra);

/// What an entry counts for. This is also what is stored, so that it counts the same when it comes back.
double ValoreCella(const ColonnaCosti &colonna, const QString &testo);
double ValoreCasella(const QString &campo, const QString &testo);
/// Whether a box holds an amount, which is bounded as every amount is; the others count subjects and hours.
bool CasellaDiImporto(const QString &campo);
/// What a box or a cell shows once the user leaves it: the entry as it counts. A cell's throws for one that is not a
/// number.
QString CasellaMostrata(const QString &campo, const QString &testo);
/// A stored value as its box shows it when loaded: plain, and as it counts.
QString CasellaCaricata(const QString &campo, double valore);
QString CellaMostrata(const ColonnaCosti &colonna, const QString &testo);
QString CellaCaricata(const ColonnaCosti &colonna, double valore);

/// Writes the product of the line's factors into its last cell. Not for a grid without factors.
void CalcolaRiga(const DescrizioneGriglia &griglia, QStringList &riga);
/// What the line costs, as its last cell says.
double TotaleRiga(const QStringList &riga);

/// Throws for a sheet that holds a line, a box or a sum too large to count.
Totali CalcolaTotali(const SchedaCosti &scheda);
/// What the user is told of an action whose figures no total can count.
QString NonSiCalcola(const QString &descrizioneAzione);

} // namespace velmora
