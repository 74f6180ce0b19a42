/*
 * Makes the lists of a printout, one item to a line, from choices that are held in different ways,
 * such as ready names or the bits of one number.
 */
#include "printout/liste.h"

#include <array>

namespace velmora {

namespace {

constexpr std::array SediStampa = {"Sedi di proprietà", "Sedi in affitto stabilmente",
    "Sedi in affitto in occasione dell'attività formativa", "Sedi non ancora individuate"};

constexpr int PrimaCertificazione = 54;
constexpr std::array CertificazioniStampa = {"Certificato di Qualifica Professionale",
    "Certificato di Specializzazione", "Certificato di Qualifica Superiore", "Diploma di Specializzazione",
    "Certificato di Competenze", "Attestato di Abilitazione", "Attestato di Frequenza", "Dichiarazione di Competenza"};

QStringList Sedi(const Record &ente)
{
    const qint64 scelte = ente["SedeoSedi"].integer();
    QStringList sedi;
    // Bit n stands for entry n: 5 is 1 + 4 and gives the first and the third. Bits beyond the list
    // are ignored.
    for (size_t bit = 0; bit < SediStampa.size(); ++bit) {
        if ((scelte >> bit & 1) != 0)
            sedi << SediStampa[bit];
    }
    return sedi;
}

QStringList Certificazioni(const Record &destinatari)
{
    // The text of "AltroCDes" is added without a test, so an empty one still makes a last blank
    // line.
    return VociScelte(destinatari, PrimaCertificazione, CertificazioniStampa) << destinatari["AltroCDes"].text();
}

} // namespace

QString TestoLista(const QString &chiave, const Pezzo &pezzo)
{
    if (chiave == u"DestinatariIntervento" || chiave == u"DestinatariInterventoA")
        return UnaPerRiga(pezzo.dati.scelte.destinatari);
    if (chiave == u"SettoriIntervento" || chiave == u"SettoriInterventoA")
        return UnaPerRiga(pezzo.dati.scelte.settori);
    if (chiave == u"SedeoSedi")
        return UnaPerRiga(Sedi(pezzo.dati.principale));
    if (chiave == u"SedeoSedi2B")
        return UnaPerRiga(Sedi(pezzo.corrente));
    if (chiave == u"Certificazioni")
        return UnaPerRiga(Certificazioni(pezzo.corrente));
    // A sample text, printed for a key that is none of the above.
    return "lista 1\rlista 2\retc. etc.";
}

QString UnaPerRiga(const QStringList &voci)
{
    QString testo;
    for (const QString &voce : voci)
        testo += voce + '\r';
    // No items give an empty text, without a CR.
    return testo;
}

} // namespace velmora
