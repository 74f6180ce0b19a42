/*
 * Reads a template and finds its tokens, noting where each stands so that the pieces need no
 * search of their own.
 */
#include "printout/modello.h"

#include "platform/richtext/rtfreader.h"

namespace velmora {

namespace {

constexpr qsizetype LunghezzaMassima = 60;

std::vector<Segnaposto> TrovaSegnaposti(const QString &testo)
{
    std::vector<Segnaposto> trovati;
    for (qsizetype inizio = testo.indexOf('['); inizio >= 0;) {
        QString intero = testo.mid(inizio, LunghezzaMassima);
        // For "[Calcolo!Anno]" interno has 12 characters and intero is cut to 14. With no "]" in
        // reach, interno is all that follows the bracket within the 60 characters.
        const QString interno = intero.mid(1).section(']', 0, 0);
        intero.truncate(interno.size() + 2);

        const bool tabella = interno.contains('@');
        const qsizetype separatore = interno.indexOf(tabella ? '@' : '!');
        if (separatore < 0)
            break;
        trovati.push_back({inizio, intero, tabella, interno.first(separatore), interno.sliced(separatore + 1)});
        inizio = testo.indexOf('[', inizio + intero.size());
    }
    return trovati;
}

} // namespace

Modello::Modello(const QString &file)
    : percorso(file)
    , documento(richtext::readRtfFile(file))
    , segnaposti(TrovaSegnaposti(documento.text()))
{}

} // namespace velmora
