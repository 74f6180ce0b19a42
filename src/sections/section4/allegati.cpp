#include "sections/section4/allegati.h"

#include "frame/valori.h"

namespace velmora {

namespace {

QStringList Mostrato(const Record &allegato)
{
    return {allegato["NumeroAllegato"].text(), allegato["Descrizione"].text()};
}

} // namespace

QList<QStringList> LeggiAllegati(Database &archivio, qint64 idProgetto)
{
    QList<QStringList> righe;
    for (const Record &allegato : archivio.select("ElencoAllegati", {{"Id", idProgetto}}))
        righe.push_back(Mostrato(allegato));
    return righe;
}

void RegistraAllegati(Database &archivio, qint64 idProgetto, const QList<QStringList> &righe)
{
    // An attachment that nobody touched keeps its row as it is stored, even one whose number is none.
    RegistraRighe(archivio, "ElencoAllegati", {{"Id", idProgetto}}, righe, Mostrato,
        [idProgetto](const QStringList &riga) -> std::optional<Fields> {
            if (const double numero = Value(riga.at(0)).number(); numero > 0)
                return Fields{{"Id", idProgetto}, {"NumeroAllegato", numero}, {"Descrizione", riga.at(1)}};
            return {};
        });
}

} // namespace velmora
