#include "sections/section3/attrezzature.h"

#include "frame/valori.h"

namespace velmora {

namespace {

enum Cella { Nome, Quantita, Tempo, Titolo };

/// Cuts by whole characters, so that none is split in two.
QString NomeBreve(const QString &nome)
{
    constexpr int lunghezza = 50;
    return QString::fromStdU32String(nome.toStdU32String().substr(0, lunghezza));
}

QList<QStringList> Nominate(QList<QStringList> righe)
{
    righe.removeIf([](const QStringList &riga) { return riga[Nome].isEmpty(); });
    return righe;
}

} // namespace

QList<QStringList> LeggiAttrezzature(Database &archivio, qint64 idModulo)
{
    QList<QStringList> righe;
    for (const Record &riga : archivio.select(TabellaAttrezzature, {{"IDModulo", idModulo}})) {
        // What no number reads is shown as it is stored.
        righe << QStringList{riga["Attrezzature"].text(), ConvertiColonna(riga["Quantita"], Conversione::Numero).text(),
            riga["Tempo"].text(), riga["Titolo"].text()};
    }
    return righe;
}

void RegistraAttrezzature(Database &archivio, qint64 idModulo, const QList<QStringList> &righe)
{
    // Lines that stand as they were loaded keep their rows as they are stored.
    if (Nominate(righe) == Nominate(LeggiAttrezzature(archivio, idModulo)))
        return;
    Transaction transazione(archivio);
    archivio.remove(TabellaAttrezzature, {{"IDModulo", idModulo}});
    for (const QStringList &riga : righe) {
        if (riga[Nome].isEmpty())
            continue;
        archivio.insert(TabellaAttrezzature,
            {{"IDModulo", idModulo}, {"Attrezzature", NomeBreve(riga[Nome])},
                {"Quantita", Value(riga[Quantita]).number()}, {"Tempo", Value(riga[Tempo]).number()},
                {"Titolo", riga[Titolo]}});
    }
    transazione.commit();
}

} // namespace velmora
