/*
 * Converts values between the archive's columns, what a box or cell shows and what the user types,
 * and writes edited lists back to their tables. Typed text passes through Digitato(), which gives
 * a number within CifraMassima or throws with an example of the right form. RegistraRighe()
 * matches lines to stored rows by the text shown, so a row is not altered merely by having been
 * displayed.
 */
#include "frame/valori.h"

#include "platform/regional/numbers.h"
#include "platform/system/error.h"

#include <cmath>
#include <variant>

namespace velmora {

Value ConvertiValore(const Value &valore, Conversione tipo)
{
    switch (tipo) {
    case Conversione::Testo:
        return valore.isNull() ? Value("") : valore;
    case Conversione::Numero:
        return valore.number();
    case Conversione::Data:
        return valore.asDate() ? valore : Value("01/01/1900");
    case Conversione::Importo:
        return valore.asNumber() ? Value(TestoImporto(valore.number())) : Value(0);
    }
    return {};
}

Value ConvertiColonna(const Value &colonna, Conversione tipo)
{
    const auto *testo = std::get_if<QString>(&colonna.data());
    if (testo && (tipo == Conversione::Numero || tipo == Conversione::Importo)) {
        // Stored text goes through parseStoredNumber(), not through parseNumber(), which follows
        // today's settings. Text that it cannot read is returned untouched, not as 0.
        const std::optional<double> numero = regional::parseStoredNumber(*testo);
        return numero ? ConvertiValore(*numero, tipo) : colonna;
    }
    if (testo && tipo == Conversione::Data && !colonna.asDate())
        return colonna;
    return ConvertiValore(colonna, tipo);
}

bool ComeRegistrato(const Value &registrato, const QString &mostrato, const QString &testo)
{
    return !registrato.isNull() && testo == mostrato;
}

QString TestoImporto(double importo)
{
    return regional::formatNumber(importo, "#,##0.#0");
}

QString ImportoPiuLungo()
{
    // The minus sign needs room too: EntroIlMassimo() lets figures through down to -CifraMassima.
    return TestoImporto(-CifraMassima);
}

QString ImportoPiuLungoSenzaPunti()
{
    return regional::plainNumber(-CifraMassima);
}

namespace {

QString Troppo(Cifra cifra)
{
    return cifra == Cifra::Importo ? "L'importo" : "Il numero";
}

// Whatever it counts, a figure is bounded as an amount is: any larger, it could not be counted to the cent.
double Digitato(const QString &testo, const QString &cosa, Cifra cifra, const QString &esempio)
{
    if (testo.trimmed().isEmpty())
        return 0;
    if (const std::optional<double> numero = regional::parseNumber(testo))
        return EntroIlMassimo(*numero, cifra);
    constexpr qsizetype mostrati = 30;
    // The cut must not split a surrogate pair: when the unit at index 29 is a high surrogate, only
    // 29 units are kept instead of 30.
    const qsizetype tenuti = mostrati - (testo.size() > mostrati && testo[mostrati - 1].isHighSurrogate() ? 1 : 0);
    const QString citato = testo.size() > mostrati ? testo.left(tenuti) + "…" : testo;
    throw Error('"' + citato + "\" non è " + cosa + ": si scrive ad esempio " + esempio + '.');
}

} // namespace

double EntroIlMassimo(double valore, Cifra cifra)
{
    // Written as a negation so that NaN, for which the comparison is false, is refused along with
    // figures that are too large.
    if (!(std::abs(valore) <= CifraMassima))
        throw Error(Troppo(cifra) + " è troppo grande: al massimo " + TestoImporto(CifraMassima) + '.');
    return valore;
}

double NumeroDigitato(const QString &testo, Cifra cifra)
{
    return Digitato(testo, "un numero", cifra, regional::plainNumber(1234.5));
}

double ImportoDigitato(const QString &testo)
{
    return Digitato(testo, "un importo", Cifra::Importo, TestoImporto(1234.5));
}

void RegistraRighe(Database &archivio, const QString &tabella, const Fields &appartenenza,
    const QList<QStringList> &righe, const std::function<QStringList(const Record &)> &mostrata,
    const std::function<std::optional<Fields>(const QStringList &)> &scritta)
{
    const Recordset registrate = archivio.select(tabella, appartenenza);
    QList<QStringList> mostrate;
    for (const Record &registrata : registrate)
        mostrate << mostrata(registrata);

    // Each line, as the stored row that it shows or as the fields that its text gives.
    std::vector<std::variant<qsizetype, Fields>> scritte;
    std::vector<bool> usate(registrate.size());
    bool comeRegistrate = true;
    for (const QStringList &riga : righe) {
        qsizetype uguale = 0;
        // Takes the first unused row with the same text, so two identical lines claim two
        // identical rows, not one row twice.
        while (uguale < mostrate.size() && (usate[uguale] || mostrate[uguale] != riga))
            ++uguale;
        if (uguale < mostrate.size()) {
            usate[uguale] = true;
            // Holds only while lines claim rows in stored order: with rows A, B and lines B, A,
            // the first match is 1 while `scritte` is still empty.
            comeRegistrate = comeRegistrate && uguale == qsizetype(scritte.size());
            scritte.emplace_back(uguale);
        } else if (std::optional<Fields> campi = scritta(riga)) {
            comeRegistrate = false;
            scritte.emplace_back(std::move(*campi));
        }
    }
    // Rows missing only at the end leave the order intact; the count reveals them.
    if (comeRegistrate && scritte.size() == registrate.size())
        return;

    // The lines are converted by now, so an error thrown by `scritta` comes before anything is
    // deleted.
    Transaction transazione(archivio);
    archivio.remove(tabella, appartenenza);
    for (const auto &riga : scritte) {
        // `scritta` must itself supply the columns of `appartenenza`: nothing is added to its
        // fields here.
        if (const auto *campi = std::get_if<Fields>(&riga))
            archivio.insert(tabella, *campi);
        else
            archivio.insertCopy(registrate[std::get<qsizetype>(riga)]);
    }
    transazione.commit();
}

double SommaColonna(const QList<QStringList> &righe, int colonna)
{
    double somma = 0;
    for (const QStringList &riga : righe)
        somma += regional::parseNumber(riga.at(colonna)).value_or(0);
    return somma;
}

QString NomeFile(const QString &percorso)
{
    const qsizetype separatore = std::max(percorso.lastIndexOf('\\'), percorso.lastIndexOf('/'));
    return separatore >= 0 && percorso.contains('.') ? percorso.mid(separatore + 1) : QString();
}

} // namespace velmora
