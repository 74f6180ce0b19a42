#pragma once

#include "platform/richtext/document.h"

#include <vector>

namespace velmora {

/// A token as it stands in a template's text: "[Sorgente!Campo]", or "[Tabella@ChiaveNT]" for the rows of a table.
struct Segnaposto
{
    qsizetype posizione;
    /// All of it, brackets included.
    QString testo;
    bool tabella;
    /// What stands before the "!" or the "@", and what stands after it.
    QString sorgente;
    QString campo;
};

/// A template, read and searched for tokens once however many pieces are made from it.
struct Modello
{
    /// Throws when the file is missing or is not RTF.
    explicit Modello(const QString &file);

    QString percorso;
    richtext::Document documento;
    /// Up to the first "[" that begins no token.
    std::vector<Segnaposto> segnaposti;
};

} // namespace velmora
