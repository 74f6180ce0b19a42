/*
 * Lays out the summary of an action's costs: a heading, then a table that pairs group 4A with 4B,
 * and 4C with 4D, the action's total and the caller's controls. Each figure is a box from
 * VistaScheda::Somma, tied to a member of Totali by pointer to member. Nothing is added up here:
 * the lines of a group agree with its total only because CalcolaTotali works out both.
 */
#include "sections/section4/paginariepilogo.h"

#include "sections/form/layout.h"
#include "sections/section4/vistascheda.h"

namespace velmora {

using namespace form;

namespace {

// One line of a summary frame. The number in a control's name says nothing of its place:
// Text24(15) closes the lines of 4B and Text24(7) those of 4C.
struct Voce
{
    QString nome;
    QString etichetta;
    Totale totale;
};

Item InGrassetto(VistaScheda &vista, const Voce &voce)
{
    const Item somma = vista.Somma(voce.nome, voce.etichetta, voce.totale);
    // The emphasis has to be set first, as the next line copies the label's font to the box so
    // that caption and figure match.
    somma.label->setEmphasis(QFont::Bold);
    somma.widget->setFont(somma.label->font());
    return row({stretch(), somma});
}

Item Gruppo(
    VistaScheda &vista, const QString &titolo, const std::vector<Voce> &voci, const QString &nome, Totale totale)
{
    Items righe;
    for (const Voce &voce : voci) {
        const Item somma = vista.Somma(voce.nome, voce.etichetta, voce.totale);
        // Label and box enter the row one by one with the stretch between them, which keeps
        // captions at the left edge and figures at the right.
        righe.push_back(row({somma.label, stretch(), somma.widget}));
    }
    righe.push_back(InGrassetto(vista, {nome, "Totale . . . . . .", totale}));
    return frame({}, titolo, righe);
}

} // namespace

// The lines of each group must be the terms that CalcolaTotali adds for it. Some are sums
// themselves: speseGenerali already holds its boxes and its grid, and gestione holds staff and
// missions, so a line of their own for those parts would show the same money twice.
Items PaginaRiepilogo(VistaScheda &vista, const Item &comandi)
{
    using T = Totali;
    return {
        vista.Intestazione("Label2(6)"),
        heading(" PREVENTIVO GENERALE DELLE SPESE DELL'AZIONE"),
        table({
            {
                Gruppo(vista, "4A  Spesa per i destinatari dell'azione",
                    {
                        {"Text24(0)", "Indennità . . . . . . . .  . . .. . . . . .", &T::indennita},
                        {"Text24(1)", "Assicurazioni. . . . . . . . . . . . . . .", &T::assicurazioni},
                        {"Text24(2)", "Residenzialità . . . . . . . . . . . . . .", &T::residenzialita},
                        {"Text24(3)", "Stages/Work experience. . . . . . .", &T::stages},
                    },
                    "Text25(0)", &T::gruppo4A),
                Gruppo(vista, "4B  Preparazione dell'attività",
                    {
                        {"Text24(4)", "Risorse coinvolte nell'azione. . . . .", &T::risorsePreparazione},
                        {"Text24(5)", "Promozione,Sensibiliz . . . . . . . . .", &T::promozione},
                        {"Text24(6)", "Selezione. . . . . . . . . . . . . . . . . .", &T::selezione},
                        {"Text24(15)", "Commissione Esami finali . . . . . . . ", &T::commissione},
                    },
                    "Text25(1)", &T::gruppo4B),
            },
            {
                Gruppo(vista, "4C  Strumenti per la realizzazione dell'azione",
                    {
                        {"Text24(8)", "Attrezzature. . . . . . . . . . . . . . .", &T::attrezzature},
                        {"Text24(9)", "Serv. e Mat. in Dot.Collettiva. . . .", &T::dotazioneCollettiva},
                        {"Text24(10)", "Materiale in Dotazione Individuale", &T::dotazioneIndividuale},
                        {"Text24(11)", "Mat. di Consumo e Materie Prime", &T::consumo},
                        {"Text24(12)", "Spese generali. . . . . . . . . . . . . .", &T::speseGenerali},
                        {"Text24(7)", "Spese di gestione. . . . . . . . . . . .", &T::gestione},
                    },
                    "Text25(2)", &T::gruppo4C),
                column({
                    Gruppo(vista, "4D  Risorse umane",
                        {
                            {"Text24(13)", "Risorse umane . . . . . . . . . . . . . . ", &T::risorseUmane},
                            {"Text24(14)", "Spese viaggio/missioni. . . . . . . . .", &T::missioniRisorse},
                        },
                        "Text25(3)", &T::gruppo4D),
                    frame({}, "Totale Azione", {InGrassetto(vista, {"Text26", "Totale . . . ", &T::azione})}),
                    comandi,
                }),
            },
        }),
    };
}

} // namespace velmora
