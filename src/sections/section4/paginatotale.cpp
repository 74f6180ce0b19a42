/*
 * Builds the page with the project's total, its general data and average cost, and an editable
 * grid of attached documents. Contenuto makes the controls and keeps pointers to them, so it has
 * to run before the other public methods. Figures only go in, from the caller to locked boxes,
 * while the rows of the grid are also read back through Allegati.
 */
#include "sections/section4/paginatotale.h"

#include "frame/valori.h"
#include "platform/controls/grid.h"
#include "platform/controls/textbox.h"
#include "platform/regional/numbers.h"
#include "sections/form/layout.h"

namespace velmora {

using namespace form;

namespace {

/// Locked but not disabled, so that the figure can be selected and copied. Room for the sum of a hundred actions
/// at the largest amount.
Item Dato(const QString &nome, const QString &etichetta, TextBox *&casella)
{
    // The parameter is a reference to the page's own pointer, so this is what lets MostraTotale
    // reach the box later.
    casella = new TextBox(nome);
    casella->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    casella->setReadOnly(true);
    // The sample is negative to leave room for the minus sign, and the + 1 keeps it just inside
    // the bound: with a limit of 1000 it would measure -99999, not -100000, which is a digit
    // longer.
    return Item(casella, etichetta).roomFor(TestoImporto(-100 * ImportoMassimo + 1));
}

} // namespace

Items PaginaTotale::Contenuto()
{
    // Made ahead of the list below because its label's font is needed for the box.
    const Item totale =
        Dato("Text22", "TOTALE GENERALE. . . . . . . . . . . . . . . . . . . . . . . . . . . ", m_totaleGenerale);
    totale.label->setEmphasis(QFont::Bold);
    m_totaleGenerale->setFont(totale.label->font());
    return {
        frame({}, {},
            {table({
                {totale},
                {Dato("Text27", "N°Destinatari Previsti. . . . . . . . . . . . . . . . . . . . . . . . . . .",
                    m_destinatari)},
                {Dato("Text28", "Durata dell'Intervento (Ore) . . . . . . . . . . . . . . . . . . . . .", m_ore)},
                {Dato("Text29", "Numero di corsi previsti. . . . . . . . . . . . . . . . . . . . . . . . . ", m_corsi)},
                {Dato("Text30", "Costo medio per destinatario. . . . . . . . . . . . . . . . . . . . ", m_costoMedio)},
            })}),
        frame({}, "ELENCO DOCUMENTI ALLEGATI ALL'ISTANZA", {ElencoAllegati()}),
    };
}

Item PaginaTotale::ElencoAllegati()
{
    // Turns an entry in the number column into a number and back into plain text, so that the cell
    // shows the figure as it was understood.
    const auto numero = [](const QString &testo) { return regional::plainNumber(NumeroDigitato(testo)); };
    m_allegati = new Grid("VSFlexGrid3",
        {{"Numero Allegato", 1365, Qt::AlignRight, GridColumn::Access::Editable, {}, numero},
            {"Descrizione Allegato", 7500}});
    // Entering the last row adds another below it, so the user never runs out of lines. The grid
    // is also the context object, which ends the connection with it.
    QObject::connect(m_allegati, &Grid::rowEntered, m_allegati, [griglia = m_allegati](int riga) {
        if (riga == griglia->rowCount() - 1)
            griglia->appendRow();
    });
    return m_allegati;
}

void PaginaTotale::MostraTotale(double totaleGenerale, const DatiGenerali &dati)
{
    m_totaleGenerale->setText(TestoImporto(totaleGenerale));
    m_destinatari->setText(regional::plainNumber(dati.destinatari));
    m_ore->setText(regional::plainNumber(dati.ore));
    m_corsi->setText(regional::plainNumber(dati.corsi));
    // There may be no average to give; the box then shows 0 instead of keeping an earlier figure.
    const std::optional<double> costoMedio = dati.CostoMedio(totaleGenerale);
    m_costoMedio->setText(costoMedio ? TestoImporto(*costoMedio) : "0");
}

void PaginaTotale::RiempeAllegati(QList<QStringList> allegati)
{
    m_allegati->setRows(std::move(allegati));
    // The blank row gives the user a place to type and, once entered, sets off the next one.
    m_allegati->appendRow();
}

const QList<QStringList> &PaginaTotale::Allegati() const
{
    // The blank rows added for typing are included, so the row count is not the number of
    // documents.
    return m_allegati->rows();
}

} // namespace velmora
