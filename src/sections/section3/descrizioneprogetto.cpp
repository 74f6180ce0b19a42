/*
 * Builds the form items for questions 3.5 to 3.19 of the project description. Each method creates
 * its fields through the shared map m_principale, giving a control name, a caption and the name of
 * a column, and returns the finished items in the order in which they are listed. The picture in
 * 3.7 is delegated to FileGrafico, which receives a field made here. Where a question applies only
 * if a box is ticked, the box and its dependent field are built first and then tied together with
 * AbilitaCon.
 */
#include "sections/section3/descrizione.h"

#include "sections/form/layout.h"
#include "sections/section3/filegrafico.h"
#include "sections/section3/voci.h"

namespace velmora {

using namespace form;

// Voce receives the number and title, the answer field and, where there is one, the guidance text.
// Item 3.7 is different: the text field for the path is made here, so it belongs to m_principale,
// while FileGrafico adds the frame and the buttons around it. The program folder is passed along
// as the place where the file dialog starts when the path names no folder.
Items Descrizione::Contesto()
{
    // A reference, because the fields must be created in the member map itself; p only shortens
    // the name.
    FieldMap &p = m_principale;
    return {
        Voce("3.5 Analisi del Contesto.", p.memo("Text1(7)", {}, "AnalisiContesto"),
            "Descrivere il fabbisogno a cui il progetto intende rispondere, il bacino territoriale cui "
            "l'intervento si riferisce, il settore economico interessato (indicare le fonti delle "
            "informazioni - studi e ricerche specifiche). Specificare il tipo di analisi qualitativa e "
            "quantitativa svolta in relazione ai fabbisogni aziendali ed al mercato del lavoro. Indicare in "
            "che termini il progetto risponde ai fabbisogni emersi."),
        Voce("3.6 Descrizione sintetica del Progetto.", p.memo("Text1(8)", {}, "DescrizioneSintetica"),
            "Descrivere in particolare, gli obiettivi, i destinatari, le modalità di realizzazione, i "
            "risultati che si intendono conseguire."),
        FileGrafico(p.text("Text1(9)", "BMP - JPG - PCX - GIF - TIF", "FoglioGrafico"), m_stato.CartellaProgramma),
    };
}

// The column names do not follow the captions: 3.8 is kept in ElementiPOP, 3.9 in CollegamentiPOP,
// 3.10 in PattiTerritoriali and 3.11 in Accordi. A title can be reworded freely, but changing the
// last argument of memo ties the answer to another column.
Items Descrizione::Coerenza()
{
    FieldMap &p = m_principale;
    return {
        Voce("3.8  Elementi di coerenza con la programmazione regionale", p.memo("Text1(10)", {}, "ElementiPOP"),
            "Indicare il collegamento con le priorità trasversali e di misura."),
        Voce("3.9  Interrelazioni maturate con il sistema sociale e produttivo presente sul territorio.",
            p.memo("Text1(11)", {}, "CollegamentiPOP"),
            "Indicare le attività realizzate, non formative, che testimoniano il legame con il sistema delle "
            "imprese e del mercato del lavoro sul territorio di riferimento."),
        Voce("3.10  Programmazione negoziata", p.memo("Text1(12)", {}, "PattiTerritoriali"),
            "Se il progetto proposto è stato sviluppato nell'ambito di patti territoriali, accordi di "
            "programma, ect.. descrivere le modalità del collegamento"),
        Voce("3.11  Progetti integrati", p.memo("Text1(13)", {}, "Accordi"),
            "Indicare se si tratta di integrazione di azioni o di integrazione di soggetti, specificando le "
            "modalità e , nel secondo caso, indicare per ogni soggetto l'attività e la parte di finanziamento"
            " di riferimento."),
    };
}

// Item 3.13 comes from Prospettive because it is a table with a dependent field, not a single
// memo. Its place between 3.12 and 3.14 in this list keeps the numbering in sequence.
Items Descrizione::Occupazione()
{
    FieldMap &p = m_principale;
    return {
        Voce("3.12  Individuazione dei destinatari.", p.memo("Text7", {}, "IndividuazioneUtenti"),
            "Indicare in che modo sono individuati i destinatari dell'attività progettuale. In caso di azioni"
            " promosse dalle imprese, indicare i legami esistenti fra il soggetto proponente e le aziende "
            "titolari del rapporto di lavoro."),
        Prospettive().tall(0),
        Voce("3.14  Risposte alle esigenze dei partecipanti per la formazione al lavoro.",
            p.memo("Text1(23)", {}, "RispostoEsigenze"),
            "Indicare se si è in grado di garantire l'inserimento diretto dei formati nel mondo del lavoro, "
            "anche attraverso la creazione di attività autonoma, specificando numero di soggetti coinvolti, "
            "tipo di rapporto lavorativo, le aziende interessate e quali misure di accompagnamento verranno "
            "attivate."),
    };
}

// Lays out one table row per kind of outcome, with a count and the place it refers to, then the
// row for self-employment and the memo about its funding. The pointers to the box and the memo are
// picked up while the frame is being built and are used once it is complete.
Item Descrizione::Prospettive()
{
    FieldMap &p = m_principale;
    // Makes one row from a control index and a column prefix. With 15 and "Mantenimento" it takes
    // indices 15 and 16 and the columns MantenimentoN and MantenimentoPresso. Each call uses two
    // indices, so the three calls start at 15, 17 and 19 and end at 20, just before the Text1(21)
    // of the last row.
    const auto sbocco = [&](const QString &etichetta, int casella, const QString &colonna) {
        return Items{p.number(Text1(casella), etichetta, colonna + "N", 10),
            p.text(Text1(casella + 1), {}, colonna + "Presso", 120)};
    };
    // Null until the calls to as() inside the frame below fill them in.
    CheckBox *autonoma = nullptr;
    MemoBox *fonti = nullptr;
    const Item voce = frame({}, "3.13  Concrete prospettive occupazionali.",
        {
            table({
                {{}, columnHead("Per N° Unità"), columnHead("Presso")},
                sbocco("Mantenimento di posti di lavoro esistenti", 15, "Mantenimento"),
                sbocco("Creazione di nuovi posti di lavoro*", 17, "Creazione"),
                sbocco("Miglioramento delle professionalità esistenti ", 19, "Miglioramento"),
                {p.check("Check1(30)", "Creazione di attività autonoma", "Autonoma").as(autonoma),
                    p.number("Text1(21)", {}, "AutonomaN", 10)},
            }),
            note("*Allegare al formulario le lettere d'impegno all'assunzione da parte delle imprese"),
            p.memo("Text8", "Descrivere le eventuali fonti di finanziamento cui accedere per la creazione d'impresa",
                 "AutonomaFonti", 255)
                .labelNamed("Label9")
                .as(fonti),
        });
    // Has to follow the construction of the frame, since both pointers are still null before it.
    // Only the funding memo is tied to the box; the count in AutonomaN is not passed here.
    AbilitaCon(autonoma, fonti);
    return voce;
}

// One frame holds three needs, each a box with its own follow-up question marked A, B or C. The
// memo is an argument, so it already exists when Esigenza starts and its widget can be tied to the
// box there. The indices 25, 26 and 27 number the boxes, not the memos, which have indices of
// their own.
Items Descrizione::Imprese()
{
    FieldMap &p = m_principale;
    return {frame({}, "3.15 Risposte alle esigenze delle imprese per la formazione sul lavoro.",
        {
            Esigenza(25,
                "Adeguare le professionalità aziendali ai processi di innovazione tecnologica ed organizzativi "
                "realizzati o avviati.",
                "Adeguare",
                p.memo("Text1(14)",
                    "A- Quali innovazioni sono state introdotte o programmate e qual'è l'entità degli investimenti "
                    "realizzati o programmati per l'innovazione",
                    "Seinterventoadeguare")),
            Esigenza(26,
                "Supportare l'inserimento di nuovi assunti o la mobilità all'interno delle funzioni e strutture "
                "aziendali",
                "Supportare",
                p.memo("Text1(24)",
                    "B- Quali sono le funzioni aziendali o quali sono le funzioni ed i ruoli aziendali maggiormente "
                    "interessati dai processi di mobilità interna",
                    "SeinterventoSuppo")),
            Esigenza(27, "Supportare i processi di Ristrutturazione/Riconversione aziendale.", "SupportareProcessi",
                p.memo("Text1(25)",
                    "C- Quali sono gli aspetti della crisi aziendale, quali sono gli obiettivi, qual'è l'entità degli"
                    " investimenti realizzati o programmati per la ristrutturazione o riconversione dell'azienda",
                    "SeinterventoProcessi")),
        })};
}

/// A check box, and under it the question that it opens.
Item Descrizione::Esigenza(int spunta, const QString &didascalia, const QString &colonna, const Item &risposta)
{
    // Filled by as() while the column is built, and so usable only after that statement.
    CheckBox *sentita = nullptr;
    const Item esigenza =
        column({m_principale.check(indexed("Check1", spunta), didascalia, colonna).as(sentita), risposta});
    // The column holds the same widget that risposta points to, so tying it here acts on the memo
    // shown under the box.
    AbilitaCon(sentita, risposta.widget);
    return esigenza;
}

// Items 3.17 and 3.18 pass no guidance text, so Voce is called with two arguments for them. The
// control indices 27 to 30 follow those used by the other methods here without repeating any; a
// new field needs an index that is still free.
Items Descrizione::Professionalita()
{
    FieldMap &p = m_principale;
    return {
        Voce("3.16  Professionalità acquisite.", p.memo("Text1(27)", {}, "VerificaCompetenze"),
            "Indicare conoscenze, competenze e capacità operative e relazionali da sviluppare, specificando "
            "le modalità di verifica e autocertificazione di queste (descrivere per ciascuna figura "
            "professionale in uscita, le conoscenze e competenze di base, tecnico/professionali e trasversali"
            " da sviluppare cfr. D.M. 12 Marzo 1996)"),
        Voce("3.17  Normativa di riferimento che regola l'attività per il conseguimento della qualifica.",
            p.memo("Text1(28)", {}, "Normative")),
        Voce("3.18  Azione di promozione e diffusione dell'intervento formativo.",
            p.memo("Text1(29)", {}, "Pubblicizzazione")),
        Voce("3.19  Modalità e criteri di selezione dei destinatari.", p.memo("Text1(30)", {}, "Modalita"),
            "Ad esempio: prove attitudinali di base, prove oggettive di competenza, prove di abilità, "
            "elaborati scritti, prove pratiche, colloqui, questionari, etc...."),
    };
}

} // namespace velmora
