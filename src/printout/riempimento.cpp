#include "printout/riempimento.h"

#include "platform/system/error.h"
#include "platform/system/paths.h"
#include "printout/calcoli.h"
#include "printout/liste.h"

namespace velmora {

namespace {

constexpr int OgniTipo = 9;

QString SiNo(const Value &valore)
{
    if (valore.isYesNo())
        return valore.isTrue() ? "SI" : "NO";
    return valore.text();
}

const Record &RecordDi(const QString &sorgente, const Pezzo &pezzo)
{
    if (sorgente == u"Principale")
        return pezzo.dati.principale;
    return sorgente == u"Secondario" ? pezzo.dati.secondario : pezzo.corrente;
}

/// The field is the key column, then a digit for the last column printed and one for the rows' "Tipo". Each row is a
/// paragraph of its own, the last one ended by the token's paragraph, so that the table leaves no empty one behind.
QString StringaTabella(const Segnaposto &segnaposto, const Pezzo &pezzo)
{
    const QString &campo = segnaposto.campo;
    if (campo.size() < 3 || !campo.back().isDigit())
        throw Error("Dopo \"@\" servono il nome di una colonna e due cifre.");
    const QString chiave = campo.chopped(2);
    const int ultima = std::max(0, campo[chiave.size()].digitValue());
    const int tipo = campo.back().digitValue();

    Fields condizione = {{chiave, RecordDi(segnaposto.sorgente, pezzo)[chiave]}};
    if (tipo != OgniTipo)
        condizione.push_back({"Tipo", tipo});
    // The columns of the condition come first in the table, and are not printed.
    const int prima = int(condizione.size());

    QStringList righe;
    for (const Record &riga : pezzo.dati.Righe(segnaposto.sorgente, condizione)) {
        QString testo;
        for (int posizione = prima; posizione <= ultima; ++posizione)
            testo += '\t' + SiNo(riga.at(posizione));
        righe << testo;
    }
    return righe.join('\r');
}

QString Valore(const Segnaposto &segnaposto, Pezzo &pezzo)
{
    if (segnaposto.tabella)
        return StringaTabella(segnaposto, pezzo);
    if (segnaposto.sorgente == u"Calcolo")
        return TestoCalcolo(segnaposto.campo, pezzo);
    if (segnaposto.sorgente == u"Lista")
        return TestoLista(segnaposto.campo, pezzo);
    return SiNo(RecordDi(segnaposto.sorgente, pezzo)[segnaposto.campo]);
}

} // namespace

richtext::Document RiempeRText(const Modello &modello, Pezzo pezzo)
{
    const QString testo = modello.documento.text();
    // A table's last row, or its empty paragraph, keeps with what the template has under it, its total most often: no
    // total begins a page alone.
    const auto seguito = [&testo](const Segnaposto &segnaposto) {
        const qsizetype fine = testo.indexOf('\r', segnaposto.posizione);
        return segnaposto.tabella && fine >= 0 && fine < testo.size() - 1;
    };
    QList<richtext::Replacement> valori;
    for (const Segnaposto &segnaposto : modello.segnaposti) {
        try {
            const QString valore = Valore(segnaposto, pezzo);
            valori.append({segnaposto.posizione, segnaposto.testo.size(), valore, seguito(segnaposto)});
        } catch (const Error &errore) {
            throw Error(QString("Impossibile compilare %1 nel modello %2: %3")
                            .arg(segnaposto.testo, paths::shown(modello.percorso), errore.description()));
        }
    }
    return modello.documento.replaced(valori);
}

} // namespace velmora
