/*
 * Builds the boxes and captions of the three years and keeps each in m_controlli with its distance
 * from the first year. Mostra later walks that list, so one call updates all the controls built
 * until then, and a control built afterwards stays as it is until the next call. The list holds
 * plain pointers and drops none, so the widgets must still exist whenever Mostra runs.
 */
#include "sections/section12/triennio.h"

#include "sections/form/layout.h"
#include "sections/form/naming.h"

namespace velmora {

using namespace form;

QString Triennio::Posto(int scarto)
{
    static const std::array<QString, 3> posti = {"primo anno", "secondo anno", "terzo anno"};
    // Only 0, 1 and 2 are valid: at() throws on anything else, a negative number included.
    return posti.at(std::size_t(scarto));
}

Item Triennio::Casella(const QString &nome, int scarto)
{
    Item casella = display(nome, "Anno").width(5);
    sayWhenEmpty(casella.widget, Posto(scarto));
    // Each says "Anno": the year it shows tells them apart.
    nameAfter(casella.widget, {casella.label, casella.widget});
    m_controlli.emplace_back(casella.widget, scarto);
    return casella;
}

Items Triennio::Caselle(const std::array<int, 3> &indici)
{
    Items caselle;
    for (int scarto = 0; scarto < 3; ++scarto)
        caselle.push_back(column({Casella(indexed("Text3", indici[scarto]), scarto)}));
    return caselle;
}

Items Triennio::Didascalie(int primoIndice)
{
    Items didascalie;
    for (int scarto = 0; scarto < 3; ++scarto) {
        // The caption starts without text, so the name of its place, such as "secondo anno",
        // stands in until Mostra gives it a year.
        didascalie.push_back(columnHead({}).named(indexed("Label1", primoIndice + scarto)));
        sayWhenEmpty(didascalie.back().widget, Posto(scarto));
        m_controlli.emplace_back(didascalie.back().widget, scarto);
    }
    return didascalie;
}

void Triennio::Mostra(const QString &primoAnno) const
{
    for (const auto &[controllo, scarto] : m_controlli) {
        // With "2005" the offsets 0, 1 and 2 show 2005, 2006 and 2007; an empty first year blanks
        // all the controls instead of counting from zero.
        const QString anno = primoAnno.isEmpty() ? QString() : QString::number(primoAnno.toInt() + scarto);
        // Through the label's own setter, which tells the boxes named after it.
        if (auto *didascalia = qobject_cast<Label *>(controllo))
            didascalia->setText(anno);
        else
            controllo->setProperty("text", anno);
    }
}

} // namespace velmora
