#include "sections/section12/triennio.h"

#include "sections/form/layout.h"

namespace velmora {

using namespace form;

Item Triennio::Casella(const QString &nome, int scarto)
{
    Item casella = display(nome, "Anno").width(5);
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
        didascalie.push_back(columnHead({}).named(indexed("Label1", primoIndice + scarto)));
        m_controlli.emplace_back(didascalie.back().widget, scarto);
    }
    return didascalie;
}

void Triennio::Mostra(const QString &primoAnno) const
{
    for (const auto &[controllo, scarto] : m_controlli)
        controllo->setProperty("text", primoAnno.isEmpty() ? QString() : QString::number(primoAnno.toInt() + scarto));
}

} // namespace velmora
