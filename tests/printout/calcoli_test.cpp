/*
 * Checks the texts that keys written [Calcolo!name] leave in the printed document. Each test
 * changes the project's rows by SQL, prints a short template in the place of one piece of the
 * document and compares the result. The choice of piece matters: fase1 and totale print once,
 * while fase3, fase5, fase7delega and fase8 print once for each record, with "|" between the
 * copies. Some rows hold totals and names that contradict the expected text, because the printout
 * has to work these out afresh.
 */
#include "printout/stampatest.h"

namespace velmora::test {
namespace {

class Calcoli : public StampaTest
{
protected:
    /// The values of the keys, which are separated by blanks, with ";" between them.
    QString values(const QString &name, const QString &keys)
    {
        // The join supplies only the inner brackets: "Anno Anno1" becomes
        // "[Calcolo!Anno];[Calcolo!Anno1]". Two blanks in a row would ask for a key without a
        // name.
        return printed(name, "[Calcolo!" + keys.split(' ').join("];[Calcolo!") + ']');
    }
};

TEST_F(Calcoli, KeysOfTheProjectRow)
{
    // The updates pile up on one project, so the order of the rows counts: OperatoreDP is still -1
    // when OperatoreDPrivato and then FiniLucro are set, and the later one wins. The blanks in
    // "2003; 2004; 2005" belong to the values. In the last row "anno" is not taken for "Anno",
    // although ComboAnno still holds 2003.
    const std::array<QString, 3> cases[] = {
        {"oggetto = ''", "OperatoreDP AT23A Anno Anno1 Anno2 Lingua", ";Nazionale;;;;"},
        {"ComboAnno = ''", "Anno Anno1 Anno2", ";;"},
        {"ComboAnno = '2003'", "Anno Anno1 Anno2", "2003; 2004; 2005"},
        {"OperatoreDP = -1", "OperatoreDP", "Operatore di diritto pubblico"},
        {"OperatoreDPrivato = -1", "OperatoreDP", "Operatore di diritto privato senza fini di lucro"},
        {"FiniLucro = -1", "OperatoreDP", "Operatore di diritto privato con fini di lucro"},
        {"AttivitaFormativa = 0", "TipoIntervento", "Disoccupati"},
        {"AttivitaFormativa = 1", "TipoIntervento", "Conto di soggetti terzi"},
        {"AttivitaFormativa = 2", "TipoIntervento", "Occupati"},
        {"AttivitaFormativa = NULL", "TipoIntervento", ""},
        {"AmbitoTerritoriale = 2, lingua = 0", "AT23A Lingua", "Provinciale;Nessuna"},
        {"AmbitoTerritoriale = 3, lingua = 3", "AT23A Lingua", ";Spagnolo"},
        {"AmbitoTerritoriale = -1, lingua = 4, LinguaStr2 = 'Russo'", "AT23A Lingua", ";Russo"},
        {"lingua = 5", "Lingua anno", ";Calcolo da effettuare"},
    };
    for (const auto &[change, keys, text] : cases) {
        sql("UPDATE Principale SET " + change);
        EXPECT_EQ(values("fase1", keys), text) << change.toStdString();
    }
}

TEST_F(Calcoli, TheFundingTable)
{
    // For a cost of 5000 and a co-financing of 1000 the public part is 4000, its shares of 70%,
    // 21% and 9% are 2800, 840 and 360, and the last line is 1000 / 5000 = 20%.
    const QString table = "Finanziamento Pubblico\t%1\t100%\rFinanziamento Z.A.L.\t%2\t70%\r"
                          "Quota Finanziamento FDR\t%3\t21%\rQuota Finanziamento Regionale\t%4\t9%\r"
                          "% Cofinanziamento\t\t%5%\r";
    const auto split = [this](int cost, int coFinancing) {
        sql(QString("UPDATE Secondario SET CostoProgetto = %1; UPDATE Principale SET Cofinanziamento = %2")
                .arg(cost)
                .arg(coFinancing));
        return values("fase1", "Zal");
    };
    EXPECT_EQ(split(5000, 1000), table.arg("4.000,00", "2.800,00", "840,00", "360,00", "20,00"));
    // A negative co-financing counts as zero, so the public part stays at 500.
    EXPECT_EQ(split(500, -100), table.arg("500,00", "350,00", "105,00", "45,00", "0,00"));
    // A cost of zero leaves 0 - 100 to be shared out, and the percentage prints as 0,00 instead of
    // dividing by zero.
    EXPECT_EQ(split(0, 100), table.arg("-100,00", "-70,00", "-21,00", "-9,00", "0,00"));
}

TEST_F(Calcoli, KeysOfTheCurrentRecord)
{
    sql("UPDATE Principale SET AttivitaFormativa = 2; UPDATE Secondario SET DelegaTerzi = -1;"
        "INSERT INTO Consorzi (Id, AmbitoTerritoriale) VALUES (1, 1), (1, NULL);"
        "INSERT INTO DestinatariIntervento (Id, LivelloScolarita1, LivelloScolarita5, LivelloScolarita6)"
        "    VALUES (1, -1, -1, 1);"
        "INSERT INTO ProgrammaDidattico (ID, Titolo, Teoria, Stage, Visite, Esercitazioni, Project)"
        "    VALUES (1, 'a', 5, 1000, 200, 30, 4), (1, 'b', 5, NULL, NULL, NULL, NULL);"
        "INSERT INTO TerziDelegati (Id, tipo) VALUES (1, 1), (1, 6), (1, 7), (1, NULL)");
    EXPECT_EQ(values("fase3", "AT23B"), "Regionale|Nazionale");
    EXPECT_EQ(values("fase4", "Scolarita"), "Diploma di Laurea");
    // The sum is 1000 + 200 + 30 + 4, without the 5 hours of theory; NULL counts as 0.
    EXPECT_EQ(values("fase5", "TotaleOrePratica"), "1.234|0");
    // The heading prints at its first use in a copy and is empty at the second; the next copy
    // starts over.
    EXPECT_EQ(values("fase7delega", "IntestaTDelegati IntestaTDelegati TitoloTDelegati"),
        "Terzi Delegati;;Progettazione|Terzi Delegati;;Docenza e Tutoraggio|Terzi Delegati;;|Terzi Delegati;;");
}

TEST_F(Calcoli, ActionsAreListedAndHeadedByTheNameOfTheirType)
{
    // The columns of Azioni hold the IDSEZ3 of a cost sheet. The printed name follows from the
    // column, not from the stored description, and the order is that of the columns, so sheet 6
    // comes before sheet 5.
    sql("UPDATE Azioni SET Azione1 = 6, Azione8 = 5, Azione19 = 7;"
        "INSERT INTO SpeseSez3 (IDSEZ3, Id, DescrizioneAzione) VALUES (5, 1, 'Azione da definire'), (6, 1, NULL)");
    EXPECT_EQ(values("fase4", "AzioniSistemi AzioniPersone AzioniDiffusione"),
        "Formazione\rProgettazione di percorsi\r\r;\r;Supporto all'efficacia del progetto\r\r");
    // The last one has lost its cost sheet.
    EXPECT_EQ(printed("fase8", "[X!DescrizioneAzione] [Calcolo!TTotali]"),
        "Formazione 0,00|Progettazione di percorsi 0,00|Supporto all'efficacia del progetto 0,00");

    sql("DELETE FROM Azioni");
    EXPECT_EQ(values("fase4", "AzioniSistemi"), "");
}

TEST_F(Calcoli, EveryTotalOfACostSheet)
{
    sql("DELETE FROM Principale; DELETE FROM Secondario; DELETE FROM Azioni");
    addSampleProject();
    // With these two actions off, a single cost sheet is printed and no "|" appears. The other
    // values cover the odd cases: a half euro in a sum, and for the IE columns 1 as "Interno" but
    // 2 and NULL as "Esterno".
    sql("UPDATE Azioni SET Azione4 = 0, Azione18 = 0;"
        "UPDATE SpeseSez3 SET RimborsoStageOspitante = 0.5, FadIE = NULL, DispenseIE = 1, SegreteriaIE = 2");
    const std::pair<QString, QString> cases[] = {
        {"Tdisoccupati TOccupati TSostRedd TBorsaFor TIncOccup TVaucher",
            "1.000,00;24.000,00;1.240,00;1.500,00;1.200,00;840,00"},
        {"TIndennita TAssic TResidenz TStages T4A", "29.780,00;1.035,00;5.616,00;1.056,50;37.487,50"},
        {"TProgett TDispense TFAD", "3.600,00;1.400,00;1.260,00"},
        {"TRisorse TSelezione TCommiss T4B", "6.260,00;1.080,00;800,00;8.990,00"},
        {"TAttrezz TDotazioneC TDotazioneI TConsumo TGenerali", "4.092,00;748,00;2.235,00;690,00;9.170,00"},
        {"TAmministrazione TSegreteria TAusiliario TAltro", "2.640,00;2.560,00;720,00;432,00"},
        {"TPnonDoc Tmissioni4b TGestione T4C", "6.352,00;430,00;6.782,00;23.717,00"},
        {"TUmane TmissioniR TR TTotali", "33.784,00;1.520,00;35.304,00;105.498,50"},
        {"Prog Disp Fad Amm Seg Aus Altro", "Interno;Interno;Esterno;Interno;Esterno;Esterno;Esterno"},
    };
    for (const auto &[keys, text] : cases)
        EXPECT_EQ(values("fase8", keys), text) << keys.toStdString();
}

TEST_F(Calcoli, TheGeneralTotalFollowsFromTheActionsPrintedWhateverIsStored)
{
    const QString keys = "TotGeneraleProgetto CostoMedioAllievo TTDestin TotaleAllievi NumeroCorsi TotaleOre";
    sql("UPDATE Secondario SET TotaleGenerale = 999");
    EXPECT_EQ(values("totale", keys), "0,00;0,00;;;;");

    // Action 3 is not chosen, and each of the other two is printed rounded; the second is the project's, whatever its
    // row says.
    sql("UPDATE Secondario SET Allievi = 2, AllieviPrevisti = 2, Allieve = 10, AllievePreviste = 10,"
        "    OreTeoria = 60, OrePratica = 40, OrePrevEsercit = 1000;"
        "UPDATE Azioni SET Azione3 = 1, Azione11 = 2;"
        "INSERT INTO SpeseSez3 (IDSEZ3, Id, vocispesa, INAIL) VALUES (1, 1, 5, 1000.004), (2, 7, NULL, 5000.004),"
        "    (3, 1, 70, 70)");
    EXPECT_EQ(printed("fase8", "[Calcolo!TTotali] [X!vocispesa]"), "1.000,00 1000|5.000,00 5000");
    // Rounding each sheet first gives 1000,00 + 5000,00 = 6.000,00, where the raw sum 6000.008
    // would print 6.000,01. The total is already known in fase1, which comes before the cost
    // sheets. The hours are 60 + 40 + 1000.
    EXPECT_EQ(values("fase1", keys), "6.000,00;600,00;6,00;10;2;1.100");
    EXPECT_EQ(printed("totale", "[Secondario!TotaleGenerale][SpeseSez3@Id39]"),
        "6000\t1\tOrientamento / Consulenza\t1000\r\t1\tFormazione\t5000");
}

} // namespace
} // namespace velmora::test
