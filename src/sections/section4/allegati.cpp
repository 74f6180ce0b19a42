#include "sections/section4/allegati.h"

namespace velmora {

QList<QStringList> LeggiAllegati(Database &archivio, qint64 idProgetto)
{
    QList<QStringList> righe;
    for (const Record &allegato : archivio.select("ElencoAllegati", {{"Id", idProgetto}}))
        righe.push_back({allegato["NumeroAllegato"].text(), allegato["Descrizione"].text()});
    return righe;
}

void RegistraAllegati(Database &archivio, qint64 idProgetto, const QList<QStringList> &righe)
{
    // A list that stands as it was loaded keeps its rows as they are stored, even one whose number is none.
    QList<QStringList> scritte = righe;
    scritte.removeIf([](const QStringList &riga) { return std::ranges::all_of(riga, &QString::isEmpty); });
    if (scritte == LeggiAllegati(archivio, idProgetto))
        return;
    Transaction transazione(archivio);
    archivio.remove("ElencoAllegati", {{"Id", idProgetto}});
    for (const QStringList &riga : righe) {
        if (const double numero = Value(riga.at(0)).number(); numero > 0)
            archivio.insert(
                "ElencoAllegati", {{"Id", idProgetto}, {"NumeroAllegato", numero}, {"Descrizione", riga.at(1)}});
    }
    transazione.commit();
}

} // namespace velmora
