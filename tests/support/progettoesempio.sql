-- Fills a blank archive with one complete, invented project: number 1, of kind "Occupati", led by an association.
--
-- It also holds what the other kinds print, so one statement switches the kind or drops the association:
--     UPDATE Principale SET AttivitaFormativa = 1, ATS = 0;

BEGIN;

-- Section 1

INSERT INTO Principale (Id, UltimaModifica) VALUES (1, '14/03/03 16:42:10');
INSERT INTO Secondario (Id) VALUES (1);

UPDATE Principale SET
    oggetto = 'Tecnici per l''automazione e la qualità nella filiera agroalimentare',
    CodiceEnte = 'LV-0427', Priorita = 2, Asse = 'D', Misura = 'D.1', AttivitaFormativa = 2,
    OperatoreDPrivato = -1, NofiniLucro = -1,
    RagioneSociale = 'Centro di Formazione Valdorsa', Natura = 'Società cooperativa sociale',
    PIVA = '09990010001', CF = '99900100012', Indirizzo = 'Via dei Frantoi, 18', Cap = '09410',
    Comune = 'Portalvera', Provincia = 'PW', Telefono = '0999 410220', Email = 'progetti@valdorsa.example',
    Cofinanziamento = 24000, SedeSvolgimento = 'Portalvera, Via dei Frantoi, 18', ProgettoMesi = 10;
UPDATE Secondario SET CostoProgetto = 124843, CostoOraAllievo = 11.56;

-- Section 2/A

UPDATE Principale SET
    ATS = -1, finilucro1 = -1, ComboAnno = '2000', AmbitoTerritoriale = 1, SedeoSedi = 5,
    Denominazione = 'Centro di Formazione Valdorsa',
    SedeLegale = 'Via dei Frantoi, 18', Cap1 = '09410', Citta1 = 'Portalvera', Prov1 = 'PW',
    Telefono1 = '0999 410220', Fax1 = '0999 410221',
    SedeRegione = 'Corso delle Saline, 102', Cap2 = '09422', Citta2 = 'Roccaselva', Prov2 = 'RW',
    Telefono2 = '0998 731540', Fax2 = '0998 731541',
    LegaleRappresentante = 'Ottavia Merlandi', natoa = 'Roccaselva', DNascitaLR = '1958-04-23',
    Residente = 'Portalvera, Vicolo del Faro, 3', CF1 = 'MRLTTV58D63X001A',
    Estremi = 'Delibera dell''assemblea dei soci n. 4 del 12 maggio 2001',
    AttoCostitutivo = 'Atto costitutivo del 9 ottobre 1987, repertorio n. 20418',
    SettoreAppartenenza = 'Formazione professionale e orientamento', AnnoCostituzione = 1987,
    IscrizioneCCIAA = 'PW-118204', RegistroPrefettizio = 'Sezione cooperazione sociale, n. 312 del 2 febbraio 1988',
    Attrezzatureadispo = 'Portalvera, Via dei Frantoi, 18: tre aule da venti posti e un laboratorio informatico.
Roccaselva, Corso delle Saline, 102: laboratorio di automazione con sei banchi di prova.',
    PrincipaliAttivita = 'Orientamento, servizi per l''impiego e consulenza organizzativa alle piccole imprese.',
    CorsiALNumA1 = 4, CorsiALOreA1 = 640, CorsiALNumA2 = 5, CorsiALOreA2 = 820, CorsiALNumA3 = 7, CorsiALOreA3 = 1100,
    CorsiPubbliciNumA1 = 6, CorsiPubbliciOreA1 = 3200, CorsiPubbliciFinA1 = 412000,
    CorsiPubbliciNumA2 = 8, CorsiPubbliciOreA2 = 4100, CorsiPubbliciFinA2 = 538500,
    CorsiPubbliciNumA3 = 9, CorsiPubbliciOreA3 = 4650, CorsiPubbliciFinA3 = 604300,
    CorsiPrivatiNumA1 = 3, CorsiPrivatiOreA1 = 180, CorsiPrivatiFinA1 = 27400,
    CorsiPrivatiNumA2 = 2, CorsiPrivatiOreA2 = 140, CorsiPrivatiFinA2 = 21900,
    CorsiPrivatiNumA3 = 6, CorsiPrivatiOreA3 = 360, CorsiPrivatiFinA3 = 56200,
    CorsiZALProg1A1 = '00/114', CorsiZALProg2A1 = '00/387', CorsiZALProg3A1 = '00/402', CorsiZALProg4A1 = '00/519',
    CorsiZALProg1A2 = '01/058', CorsiZALProg2A2 = '01/231', CorsiZALProg3A2 = '01/476', CorsiZALProg4A2 = '01/610',
    CorsiZALProg1A3 = '02/019', CorsiZALProg2A3 = '02/145', CorsiZALProg3A3 = '02/333', CorsiZALProg4A3 = '02/728',
    IscrittiInizioA1 = 214, IscrittiInizioA2 = 251, IscrittiInizioA3 = 342,
    IscrittiFineA1 = 196, IscrittiFineA2 = 233, IscrittiFineA3 = 321,
    OccRealFormazione = 187, OccRealCoerente = -1, OccMantenuta = 264, OccMantCoerente = -1,
    RelazioneSintetica = 'Nel triennio ha concluso i corsi il 93% degli iscritti. '
        || 'A un anno dall''esame lavorano due allievi su tre, per lo più nel settore per cui si sono formati.';
UPDATE Secondario SET
    Banca = 'Cassa Rurale della Valdorsa', Sede = 'Agenzia n. 2 di Portalvera', ABI = '09901', CAB = '01240',
    ContoCorrente = '000010457/82', IndirizzoBanca = 'Piazza del Mercato Vecchio, 7',
    nUnita1 = 3, rapporto1 = 'Dipendenti a tempo indeterminato',
    nUnita2 = 2, rapporto2 = 'Dipendenti a tempo indeterminato',
    nUnita3 = 14, rapporto3 = 'Cinque dipendenti e nove collaboratori',
    nUnita4 = 6, rapporto4 = 'Incarico professionale',
    nUnita6 = 1, rapporto6 = 'Collaborazione coordinata e continuativa',
    nUnita7 = 2, rapporto7 = 'Dipendenti a tempo parziale',
    Altro5 = 'Tecnici di laboratorio', nUnita5 = 2, rapporto5 = 'Dipendenti a tempo determinato';

INSERT INTO ATS VALUES
    (1, 1, 'Centro di Formazione Valdorsa',
     'Via dei Frantoi, 18', '09410', 'Portalvera', 'PW', '0999 410220', '0999 410221',
     'Corso delle Saline, 102', '09422', 'Roccaselva', 'RW', '0998 731540', '0998 731541',
     'Ottavia Merlandi', 'Roccaselva', '1958-04-23', 'Portalvera, Vicolo del Faro, 3', 'MRLTTV58D63X001A',
     'Delibera dell''assemblea dei soci n. 4 del 12 maggio 2001'),
    (1, 2, 'Istituto Tecnologico Serrabruna',
     'Viale delle Officine, 45', '09431', 'Serrabruna', 'SW', '0997 208811', '0997 208812',
     'Via del Molo Nuovo, 9', '09410', 'Portalvera', 'PW', '0999 455030', '0999 455031',
     'Leandro Castelvetri', 'Serrabruna', '1951-11-02', 'Serrabruna, Via delle Querce, 21', 'CSTLDR51S02X002B',
     'Delibera del consiglio di amministrazione n. 11 del 20 giugno 2002');

INSERT INTO Committenti VALUES
    (1, 1, 'Conserve Altapiana S.r.l.', 'Industria conserviera', 1974, 'PW-064310',
     'Lavorazione di pomodoro e ortaggi su tre linee di confezionamento.',
     '6.120.000,00', '6.485.000,00', '7.010.000,00', '0,00', '85.000,00', '42.000,00',
     1, 1, 2, 3, 3, 4, 9, 10, 10, 6, 7, 9, 48, 51, 55, 2, 0, 4,
     1, 'Operaio generico', 4, 'Conduttore di linea', 3, 'Tecnico di laboratorio',
     12, 18, 20, 11, 17, 20, 46, 5, -1,
     'I corsi sulla sicurezza alimentare hanno dimezzato le non conformità in due anni.'),
    (1, 2, 'Molino Trevalli S.p.A.', 'Industria molitoria', 1962, 'RW-021877',
     'Macinazione di grano duro e produzione di semole per pastifici.',
     '9.340.000,00', '9.115.000,00', '9.870.000,00', '120.000,00', '0,00', '64.000,00',
     2, 2, 2, 4, 4, 5, 12, 12, 13, 8, 8, 10, 37, 35, 38, 0, 6, 0,
     2, 'Magazziniere', 2, 'Manutentore', 1, 'Impiegato tecnico',
     8, 10, 15, 8, 9, 14, 29, 2, 0,
     'La formazione dei manutentori ha ridotto di un terzo i fermi degli impianti.');

-- Section 2/B

INSERT INTO Consorzi VALUES
    (1, 1, 'Filiera Valdorsa', 'Oleificio Colle Ventoso S.r.l.',
     'Strada degli Uliveti, 4', '09415', 'Collevento', 'PW', '0999 620114', '0999 620115',
     'Zona industriale, lotto 12', '09410', 'Portalvera', 'PW', '0999 471900', '0999 471901',
     'Mirella Sandrovici', 'Collevento', '1963-07-15', 'Collevento, Via della Pieve, 30', 'SNDMLL63L55X003C',
     'Verbale dell''assemblea del 28 aprile 2000', 2, NULL,
     'Cassa Rurale della Valdorsa', 'Filiale di Collevento', '09901', '01310', '000020981/14', 'Via della Pieve, 2',
     'Atto costitutivo del 3 marzo 1979, repertorio n. 8841', 'Industria olearia', 1979, 'PW-077452', 'Non iscritta',
     '4.280.000,00', '4.655.000,00', '5.120.000,00', '36.000,00', '0,00', '58.000,00',
     1, 1, 1, 2, 2, 3, 7, 8, 8, 4, 5, 6, 26, 28, 31, 1, 0, 3,
     1, 'Addetto al frantoio', 3, 'Conduttore di linea', 2, 'Tecnico della qualità',
     9, 12, 14, 9, 11, 14, 3, 13, 'Sala riunioni da sedici posti, linea di imbottigliamento e laboratorio di analisi.',
     0, 0, 32, -1, 'Tre corsi aziendali su igiene e rintracciabilità hanno preparato la certificazione di qualità.'),
    (2, 1, 'Filiera Valdorsa', 'Caseificio Pratolungo Soc. coop.',
     'Via dei Pascoli Alti, 61', '09426', 'Pratolungo di Levanta', 'RW', '0998 550372', '0998 550373',
     'Via della Stazione, 14', '09422', 'Roccaselva', 'RW', '0998 744210', '0998 744211',
     'Ettore Valmarini', 'Roccaselva', '1955-01-30', 'Roccaselva, Largo dei Tigli, 5', 'VLMTTR55A30X001D',
     'Delibera del consiglio n. 2 del 15 gennaio 2002', 1, NULL,
     'Banca Popolare di Roccaselva', 'Sede centrale', '09917', '02200', '000031746/09', 'Corso delle Saline, 1',
     'Statuto approvato il 21 giugno 1968', 'Industria lattiero-casearia', 1968, 'RW-030519',
     'Sezione cooperazione agricola, n. 87 del 5 settembre 1968',
     '7.730.000,00', '8.040.000,00', '8.395.000,00', '0,00', '110.000,00', '47.500,00',
     1, 2, 2, 3, 3, 3, 10, 10, 12, 5, 6, 8, 41, 43, 44, 0, 2, 0,
     2, 'Aiuto casaro', 2, 'Casaro', 4, 'Addetto al confezionamento',
     15, 16, 22, 14, 16, 21, 2, 12, 'Aula didattica, impianto pilota di pastorizzazione e celle di stagionatura.',
     0, 0, 49, -1, 'L''aggiornamento dei casari ha accompagnato l''avvio del nuovo stabilimento.');

-- Section 3

INSERT INTO DestinatariIntervento (
    Id, Destinatario1, Destinatario6, Destinatario15, LivelloScolarita4, Settore1, Settore10, Settore15,
    Certificazione2, Certificazione7, AltroPrecisare, TitoloStudio, Esperienze, Servizi, AltroSettore, AltroCDes)
VALUES (
    1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    'Qualifica triennale con cinque anni di anzianità', 'Perito industriale o agrario',
    'Almeno un anno di lavoro in produzione, in manutenzione o in laboratorio.',
    'Manutenzione di impianti', 'Trasformazione alimentare', 'Libretto formativo individuale');

UPDATE Principale SET
    AnalisiContesto = 'La filiera agroalimentare della Valdorsa conta 140 imprese e circa 3.200 addetti. '
        || 'Negli ultimi tre anni quattro imprese su dieci hanno installato linee automatiche, ma ne affidano ancora '
        || 'la regolazione ai fornitori: ogni guasto costa in media un giorno e mezzo di produzione.
L''indagine svolta nell''autunno 2002 su 62 aziende, con questionari e interviste ai responsabili di stabilimento, '
        || 'indica due fabbisogni: tecnici capaci di condurre e mantenere gli impianti, e addetti che sappiano '
        || 'documentare la rintracciabilità dei lotti richiesta dalla grande distribuzione.
Il progetto risponde a entrambi con un solo percorso, rivolto a chi già lavora sulle linee.',
    DescrizioneSintetica = 'Il progetto forma trenta lavoratori, in due edizioni, come tecnici dell''automazione e '
        || 'della qualità. Alterna aula, laboratorio e formazione a distanza e si chiude con un project work in '
        || 'azienda.
Si attendono almeno ventisette specializzati e una riduzione di un quarto dei fermi di linea.',
    FoglioGrafico = 'c:\Velmora\fasi-progetto.jpg',
    ElementiPOP = 'L''intervento sostiene l''adattabilità dei lavoratori delle piccole imprese, obiettivo della '
        || 'misura, e riserva alle donne il 40% dei posti.',
    CollegamentiPOP = 'Dal 1998 il Centro cura l''osservatorio dei fabbisogni della filiera e uno sportello di '
        || 'incontro fra domanda e offerta di lavoro.',
    PattiTerritoriali = 'Il progetto attua la linea «Competenze» del Patto territoriale della Valdorsa.',
    Accordi = 'Integrazione di soggetti. Il Centro cura direzione, aula e ricerca (70% del finanziamento); '
        || 'l''Istituto Serrabruna i laboratori (30%).',
    IndividuazioneUtenti = 'Le aziende del raggruppamento raccolgono le candidature, d''intesa con le '
        || 'rappresentanze dei lavoratori.',
    MantenimentoN = 25, MantenimentoPresso = 'Aziende del raggruppamento Filiera Valdorsa',
    CreazioneN = 5, CreazionePresso = 'Oleificio Colle Ventoso e Caseificio Pratolungo',
    MiglioramentoN = 30, MiglioramentoPresso = 'Reparti di produzione e laboratori di analisi',
    Autonoma = -1, AutonomaN = 2, AutonomaFonti = 'Fondo regionale di garanzia per le nuove imprese artigiane.',
    RispostoEsigenze = 'Le aziende si impegnano a confermare a tempo indeterminato i cinque partecipanti assunti '
        || 'con contratto di formazione e lavoro.',
    Adeguare = -1, Seinterventoadeguare = 'Due linee di confezionamento automatiche, per 1.400.000 euro.',
    Supportare = -1, SeinterventoSuppo = 'Conduzione delle linee, manutenzione e controllo della qualità.',
    SupportareProcessi = -1,
    SeinterventoProcessi = 'Riconversione di un reparto dallo sfuso al confezionato, per 380.000 euro.',
    VerificaCompetenze = 'Competenze di base: leggere schemi e documentazione tecnica, anche in francese.
Competenze tecnico-professionali: programmare un controllore, cercare un guasto, gestire un piano di controllo.
Competenze trasversali: lavorare in squadra e passare le consegne fra i turni.',
    Normative = 'Ordinamento regionale della formazione professionale e repertorio regionale delle qualifiche.',
    Pubblicizzazione = 'Incontri nei reparti, avvisi nelle bacheche aziendali e un seminario pubblico conclusivo.',
    Modalita = 'Prova scritta di logica e cultura tecnica (60 punti) e colloquio motivazionale (40 punti).',
    DescrModuliOrienta = 'Un corso di specializzazione in due edizioni di 200 ore, con quindici allievi ciascuna. '
        || 'Le lezioni partono da casi aziendali e proseguono al banco di prova.',
    Metodologie = 'I area: A1, sicurezza e organizzazione del lavoro (40 ore).
II area: B1, automazione delle linee (100 ore).
II e III area: B2, qualità e rintracciabilità (60 ore).',
    VerificheAllievi = 'Un valutatore esterno rileva frequenza, apprendimento e gradimento a metà e a fine corso.',
    VerificheDocenti = 'Registri, schede mensili di avanzamento e riunioni del comitato di progetto.',
    VerificheFinali = 'Una prova pratica chiude ogni modulo; l''esame finale discute il project work.',
    lingua = 1;
UPDATE Secondario SET
    OrePrevPratica = 220, OrePrevTeoria = 140, OrePrevEsercit = 40, Giorni = 100, Mesi = 8,
    AllieviPrevisti = 2, AllievePreviste = 30, OrePratica = 220, OreTeoria = 140, Allievi = 2, Allieve = 30,
    EsternoCoor = -1, SedeStage = 'Portalvera e Roccaselva',
    AziendaStruttura = 'Stabilimenti del raggruppamento, diversi da quello di provenienza dell''allievo',
    TempiSvolgStage = 'Quinto e sesto mese', DurataStage = '32 ore per edizione',
    FinalitaStage = 'Affiancare un tecnico esperto nella conduzione di una linea automatica.',
    EsternoTut = -1, SedeVisite = 'Serrabruna', AziendaStrutturaVisite = 'Un costruttore di macchine confezionatrici',
    TempiSvolgVisite = 'Terzo mese', DurataVisite = '12 ore per edizione',
    FinalitaVisite = 'Seguire il montaggio e il collaudo degli impianti studiati in aula.',
    SedeSvolgimento = 'Azienda di appartenenza', DocentiPrevisti = 'Un docente di automazione e uno di qualità',
    TempiSvolgimento = 'Ultimo mese', Durata = '20 ore per edizione',
    ObiettivieContenuti = 'Studiare un difetto ricorrente del proprio reparto e proporne il rimedio.',
    LocaliProj = 'Reparti e sale riunioni aziendali', ModalitaOrganizz = 'Gruppi di tre allievi, seguiti dal tutor',
    Attrezzatureemateriali = 'Computer portatili, strumenti di misura e schede di raccolta dei dati',
    Elementicoerenza = 'Il lavoro applica a un caso reale i contenuti dei moduli B1 e B2.',
    RicercaFabbisogno = 'Manca una descrizione condivisa delle competenze dei tecnici di linea.',
    RicercaAmbito = 'Quaranta imprese olearie, casearie e conserviere della Valdorsa.',
    RicercaObiettivi = 'Definire tre profili professionali e i criteri per riconoscerne le competenze.',
    RicercaModello = 'Esame delle fonti (un mese), interviste in azienda (due mesi), rapporto finale (un mese).',
    DelegaTerzi = -1,
    TitoloCoor = 'Laurea in ingegneria', InternoCoor = -1,
    EsperienzeCoor = 'Dodici anni di direzione di corsi per l''industria.',
    AttivitaCoor = 'Calendario, rapporti con le aziende e guida del gruppo dei docenti.',
    TitoloTut = 'Laurea in scienze dell''educazione', InternoTut = -1,
    EsperienzeTut = 'Cinque anni di tutoraggio con adulti.',
    AttivitaTut = 'Assistenza in aula e a distanza, tenuta dei registri.',
    TitoloTutimp = 'Diploma di perito industriale',
    EsperienzeTutimp = 'Dieci anni come capo reparto.',
    AttivitaTutimp = 'Affiancamento durante lo stage e il project work.',
    TitoloAL = 'Laurea in sociologia',
    EsperienzeAL = 'Ricerche sui fabbisogni professionali dei distretti.',
    AttivitaAL = 'Interviste, analisi dei dati e stesura del rapporto.',
    TitoloSD = 'Diploma di scuola media superiore', InternoSD = -1,
    EsperienzeSD = 'Sei anni di segreteria didattica.',
    AttivitaSD = 'Iscrizioni, convocazioni e archivio del corso.',
    AttivitaSA = 'Contabilità, pagamenti e rendiconto.', InternoSA = -1;

INSERT INTO ProgrammaDidattico VALUES
    (1, 1, 'B1 - Automazione delle linee di confezionamento', 30, 8, 20, 8, 26, 8,
     'Sensori, attuatori e controllori programmabili.
Cambio di formato, ricerca dei guasti e manutenzione preventiva.',
     'Un ingegnere dell''automazione (incarico professionale, 64 ore) e un codocente per il laboratorio.',
     'Laboratorio di automazione di Roccaselva', 'Dispensa, schemi elettrici e manuali delle macchine', 100),
    (1, 2, 'A1 - Sicurezza e organizzazione del lavoro', 22, 6, 0, 0, 12, 0,
     'Rischi delle macchine, igiene degli alimenti e passaggio delle consegne.',
     'Un esperto di prevenzione (dipendente, 34 ore).',
     'Aula 2 della sede di Portalvera', 'Dispensa e schede di valutazione dei rischi', 40),
    (1, 3, 'B2 - Qualità e rintracciabilità', 18, 6, 12, 4, 8, 12,
     'Piani di controllo, carte statistiche e gestione dei lotti.',
     'Un tecnologo alimentare (incarico professionale, 38 ore).',
     'Laboratorio informatico di Portalvera', 'Dispensa, casi aziendali e fogli di calcolo', 60);

INSERT INTO AttrezzatureModuli VALUES
    (1, 'Banco di prova con controllore programmabile', 6, 34, 'Affitto'),
    (1, 'Multimetro digitale', 8, 26, 'Proprietà'),
    (2, 'Videoproiettore', 1, 22, 'Proprietà'),
    (3, 'Computer portatile', 15, 20, 'Affitto'),
    (3, 'Lettore di codici a barre', 4, 8, 'Acquisto');

INSERT INTO ProgrammaAzione VALUES
    (1, 1, 'Ricerca sui profili dei tecnici di linea', 240, 60, 4,
     'Descrivere le competenze richieste dalle imprese con interviste e osservazioni nei reparti.',
     'Un ricercatore senior e due rilevatori, con incarico professionale.',
     'Portalvera e aziende del campione', 'Registratori e programma di analisi statistica'),
    (1, 2, 'Seminario di diffusione dei risultati', 8, 1, 1,
     'Presentare alle imprese della filiera il rapporto di ricerca e i migliori project work.',
     'Il coordinatore e due esperti esterni.', 'Sala civica di Portalvera', 'Impianto audio e videoproiettore');

INSERT INTO TerziDelegati VALUES
    (1, 1, 'Il simulatore di linea richiede competenze che l''ATS non possiede.', 'Studio Tecnico Orlandesi',
     'Dieci anni di progettazione di impianti alimentari.', 1800),
    (1, 2, 'Garantire una graduatoria imparziale fra colleghi.', 'Studio Belforte Risorse Umane',
     'Psicologi del lavoro iscritti all''albo.', 1080),
    (1, 3, 'Il bilancio delle competenze è affidato a specialisti.', 'Associazione Rotta Nuova',
     'Sede accreditata per l''orientamento.', 1500),
    (1, 4, 'Le dispense contengono disegni tecnici originali.', 'Edizioni del Frantoio',
     'Redazione di manuali tecnici.', 1400),
    (1, 5, 'Le lezioni serali richiedono un presidio a Roccaselva.', 'Servizi Ufficio Roccaselva',
     'Esperienza di segreteria didattica.', 960),
    (1, 6, 'Modulo B1: la docenza sui controllori spetta al costruttore.', 'Automatismi Serrabruna S.r.l.',
     'Istruttori abilitati dal costruttore.', 4200);

-- Section 4: training (key 1), research (2) and publicity (3). The training has lines in every grid.

INSERT INTO Azioni (Id, Azione11, Azione4, Azione18) VALUES (1, 1, 2, 3);

INSERT INTO SpeseSez3 (IDSEZ3, Id, DescrizioneAzione, vocispesa) VALUES
    (1, 1, 'Formazione', 105498),
    (2, 1, 'Progettazione di modelli e strumenti, Analisi, Studi e Ricerche', 13130),
    (3, 1, 'Sensibilizzazione, informazione e pubblicità', 6215);
UPDATE Secondario SET TotaleGenerale = 124843;

UPDATE SpeseSez3 SET
    DiscoccupatiN = 2, DisoccupatiImporto = 2.5, DisoccupatiOre = 200,
    OccupatiN = 25, OccupatiImporto = 9.6, OccupatiOre = 100,
    SostRedditoN = 1, SostRedditoImporto = 310, SostRedditoMesi = 4,
    BorsaForN = 2, BorsaForImporto = 250, BorsaForMesi = 3,
    IncOccupazioneN = 5, IncOccupazioneImporto = 3, IncOccupazioneOre = 80,
    VaucherN = 4, VaucherImporto = 7, VaucherOre = 30,
    INAIL = 690, AssItinere = 345,
    ProgettazioneIE = 1, ProgettazioneN = 2, ProgettazioneOre = 40, ProgettazioneImporto = 45,
    DispenseIE = 2, DispenseN = 1, DispenseOre = 35, DispenseImporto = 40,
    FadIE = 2, FadN = 1, FadOre = 30, FadImporto = 42,
    SelezioneN = 2, SelezioneOre = 12, SelezioneImporto = 45, Pubblicita = 850, Gettone = 620, Trasferta = 180,
    Immobili = 3600, Manutenzione = 420, Riscaldamento = 560, Energia = 740, Telefono = 380, Posta = 95,
    Cancelleria = 310, Perizie = 250, Assicurazioni = 290, Oneri = 160, Notarili = 450, Fidejussioni = 780,
    SpeseATS = 520,
    AmministrazioneIE = 1, AmministrazioneN = 1, AmministrazioneOre = 120, AmministrazioneImporto = 22,
    SegreteriaIE = 1, SegreteriaN = 1, SegreteriaOre = 160, SegreteriaImporto = 16,
    AusiliarioIE = 2, AusiliarioN = 1, AusiliarioOre = 60, AusiliarioImporto = 12,
    AltroIE = 2, AltroN = 1, AltroOre = 24, AltroImporto = 18
WHERE IDSEZ3 = 1;
UPDATE SpeseSez3 SET
    ProgettazioneIE = 1, ProgettazioneN = 1, ProgettazioneOre = 24, ProgettazioneImporto = 45,
    Pubblicita = 200, Telefono = 260, Posta = 140, Cancelleria = 120,
    SegreteriaIE = 1, SegreteriaN = 1, SegreteriaOre = 40, SegreteriaImporto = 16
WHERE IDSEZ3 = 2;
UPDATE SpeseSez3 SET
    Pubblicita = 2400, Immobili = 350, Posta = 210,
    SegreteriaIE = 1, SegreteriaN = 1, SegreteriaOre = 20, SegreteriaImporto = 16
WHERE IDSEZ3 = 3;

INSERT INTO SpeseRaggiungimento VALUES
    (1, 0, 2.4, 12, 50, 1440), (1, 0, 4.5, 4, 50, 900), (1, 1, 6, 30, 15, 2700), (1, 2, 32, 3, 6, 576);

INSERT INTO SpeseStages VALUES (1, 0, 5, 30, 4, 600), (1, 1, 38, 4, 3, 456);

INSERT INTO AttrezzatureMateriale VALUES
    (1, 0, 'Banco di prova con controllore programmabile', 6, 'Affitto', 68, 6.5, 2652),
    (1, 0, 'Computer portatile', 15, 'Affitto', 40, 1.2, 720),
    (1, 0, 'Piattaforma per la formazione a distanza', 1, 'Altro', 40, 18, 720),
    (1, 1, 'Manuali tecnici per la biblioteca d''aula', 12, 'Acquisto', NULL, 34, 408),
    (1, 1, 'Lettore di codici a barre', 4, 'Acquisto', NULL, 85, 340),
    (1, 2, 'Dispense e cancelleria', 30, 'Acquisto', NULL, 28, 840),
    (1, 2, 'Camice e scarpe antinfortunistiche', 30, 'Acquisto', NULL, 46.5, 1395),
    (1, 3, 'Cavi, sensori e minuteria elettrica', 6, 'Acquisto', NULL, 115, 690),
    (2, 0, 'Programma di analisi statistica', 1, 'Affitto', 120, 3, 360),
    (2, 3, 'Questionari a stampa', 200, 'Acquisto', NULL, 0.85, 170),
    (3, 0, 'Impianto audio e videoproiettore', 1, 'Affitto', 8, 30, 240),
    (3, 1, 'Rapporto di ricerca a stampa', 150, 'Acquisto', NULL, 6.4, 960);

INSERT INTO MaterialiServizi VALUES
    (1, 1, 'Pulizia dei laboratori', 480), (1, 1, 'Smaltimento dei materiali di prova', 135),
    (3, 1, 'Allestimento della sala', 275);

INSERT INTO SpeseRisorse VALUES
    (1, 'Docenti', 0, 2, 102, 70, 14280), (1, 'Docenti', -1, 1, 68, 48, 3264), (1, 'Codocenti', 0, 1, 52, 40, 2080),
    (1, 'Tutors', -1, 2, 200, 24, 9600), (1, 'Coordinatori', -1, 1, 120, 38, 4560),
    (2, 'Ricercatori senior', 0, 1, 120, 55, 6600), (2, 'Rilevatori di dati', 0, 2, 60, 20, 2400),
    (3, 'Esperti', 0, 2, 8, 80, 1280);

INSERT INTO SpeseViaggioDocenti VALUES
    (1, 0, 14, 1, 12, 168), (1, 1, 11, 1, 12, 132), (1, 2, 65, 1, 2, 130),
    (1, 3, 72, 1, 6, 432), (1, 4, 13, 2, 16, 416), (1, 5, 21, 2, 16, 672),
    (2, 4, 13, 2, 20, 520), (2, 5, 16, 2, 20, 640), (3, 5, 90, 2, 1, 180);

INSERT INTO ElencoAllegati VALUES
    (1, 1, 'Atto costitutivo e statuto del soggetto capofila'),
    (1, 2, 'Dichiarazione d''intenti per la costituzione dell''ATS'),
    (1, 3, 'Lettere d''impegno all''assunzione delle aziende del raggruppamento'),
    (1, 4, 'Curricula del coordinatore, dei docenti e dei tutor'),
    (1, 5, 'Rappresentazione grafica delle fasi del progetto');

COMMIT;
