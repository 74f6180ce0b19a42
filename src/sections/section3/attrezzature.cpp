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

QStringList Mostrata(const Record &riga)
{
    // What no number reads is shown as it is stored.
    return {riga["Attrezzature"].text(), ConvertiColonna(riga["Quantita"], Conversione::Numero).text(),
        riga["Tempo"].text(), riga["Titolo"].text()};
}

} // namespace

QList<QStringList> LeggiAttrezzature(Database &archivio, qint64 idModulo)
{
    QList<QStringList> righe;
    for (const Record &riga : archivio.select(TabellaAttrezzature, {{"IDModulo", idModulo}}))
        righe << Mostrata(riga);
    return righe;
}

void RegistraAttrezzature(Database &archivio, qint64 idModulo, const QList<QStringList> &righe)
{
    // A line that nobody touched keeps its row as it is stored.
    RegistraRighe(archivio, TabellaAttrezzature, {{"IDModulo", idModulo}}, righe, Mostrata,
        [idModulo](const QStringList &riga) -> std::optional<Fields> {
            if (riga[Nome].isEmpty())
                return {};
            return Fields{{"IDModulo", idModulo}, {"Attrezzature", NomeBreve(riga[Nome])},
                {"Quantita", Value(riga[Quantita]).number()}, {"Tempo", Value(riga[Tempo]).number()},
                {"Titolo", riga[Titolo]}};
        });
}

} // namespace velmora
