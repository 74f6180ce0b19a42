#pragma once

#include "platform/controls/grid.h"
#include "sections/section4/griglie.h"

namespace velmora {

/// Any of the cost grids, as its description has it. An open-ended one keeps an empty line below those in use.
class GrigliaCosti : public Grid
{
public:
    explicit GrigliaCosti(const DescrizioneGriglia &descrizione);

    void Mostra(QList<QStringList> righe);
    /// The lines as they would stand after the edit of this cell, with the total of its line worked out again.
    QList<QStringList> Ricalcolate(int riga, int colonna) const;
    /// Shows the total of a line whose edit was accepted, and makes room for the next line.
    void Conferma(int riga, const QString &totale);

private:
    const DescrizioneGriglia &m_descrizione;
};

} // namespace velmora
