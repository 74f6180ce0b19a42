-- The blank project archive. The build makes Formulario.Mdb from this file; the program itself creates no table.
--
-- The declared types tell the program what a column holds: TEXT, INTEGER, REAL, DATE (ISO 8601 text) and
-- YESNO (-1 or 0). Counters are AUTOINCREMENT, so that a key is never given out twice.

BEGIN;

-- One row for each project; Id is the project's number.
CREATE TABLE Principale (
    Id INTEGER CONSTRAINT PrimaryKey PRIMARY KEY AUTOINCREMENT,
    -- Section 1
    oggetto TEXT, CodiceEnte TEXT, UltimaModifica TEXT, Priorita REAL, AttivitaFormativa INTEGER,
    OperatoreDP YESNO NOT NULL DEFAULT 0, OperatoreDPrivato YESNO NOT NULL DEFAULT 0,
    FiniLucro YESNO NOT NULL DEFAULT 0, NofiniLucro YESNO NOT NULL DEFAULT 0,
    RagioneSociale TEXT, Natura TEXT, PIVA TEXT, CF TEXT, Indirizzo TEXT, Cap TEXT, Comune TEXT, Provincia TEXT,
    Telefono TEXT, Email TEXT, Asse TEXT, Misura TEXT,
    Cofinanziamento REAL, UsufruitoZAL YESNO NOT NULL DEFAULT 0, SedeSvolgimento TEXT, ProgettoMesi REAL,
    -- Section 2. finilucro1 is "presenza di più aziende"; SedeoSedi is a set of bits.
    ATS YESNO NOT NULL DEFAULT 0, finilucro1 YESNO NOT NULL DEFAULT 0, ComboAnno TEXT,
    Denominazione TEXT, SedeLegale TEXT, Cap1 TEXT, Citta1 TEXT, Prov1 TEXT, Telefono1 TEXT, Fax1 TEXT,
    SedeRegione TEXT, Cap2 TEXT, Citta2 TEXT, Prov2 TEXT, Telefono2 TEXT, Fax2 TEXT,
    LegaleRappresentante TEXT, natoa TEXT, DNascitaLR DATE, Residente TEXT, CF1 TEXT, Estremi TEXT,
    AmbitoTerritoriale INTEGER,
    AttoCostitutivo TEXT, SettoreAppartenenza TEXT, AnnoCostituzione REAL, IscrizioneCCIAA TEXT,
    RegistroPrefettizio TEXT,
    SedeoSedi INTEGER, Attrezzatureadispo TEXT, Attivitaformazione YESNO NOT NULL DEFAULT 0, PrincipaliAttivita TEXT,
    CorsiALNumA1 REAL, CorsiALOreA1 REAL, CorsiPubbliciNumA1 REAL, CorsiPubbliciOreA1 REAL, CorsiPubbliciFinA1 REAL,
    CorsiPrivatiNumA1 REAL, CorsiPrivatiOreA1 REAL, CorsiPrivatiFinA1 REAL, CorsiZALProg1A1 TEXT, CorsiZALProg2A1 TEXT,
    CorsiZALProg3A1 TEXT, CorsiZALProg4A1 TEXT,
    CorsiALNumA2 REAL, CorsiALOreA2 REAL, CorsiPubbliciNumA2 REAL, CorsiPubbliciOreA2 REAL, CorsiPubbliciFinA2 REAL,
    CorsiPrivatiNumA2 REAL, CorsiPrivatiOreA2 REAL, CorsiPrivatiFinA2 REAL, CorsiZALProg1A2 TEXT, CorsiZALProg2A2 TEXT,
    CorsiZALProg3A2 TEXT, CorsiZALProg4A2 TEXT,
    CorsiALNumA3 REAL, CorsiALOreA3 REAL, CorsiPubbliciNumA3 REAL, CorsiPubbliciOreA3 REAL, CorsiPubbliciFinA3 REAL,
    CorsiPrivatiNumA3 REAL, CorsiPrivatiOreA3 REAL, CorsiPrivatiFinA3 REAL, CorsiZALProg1A3 TEXT, CorsiZALProg2A3 TEXT,
    CorsiZALProg3A3 TEXT, CorsiZALProg4A3 TEXT,
    IscrittiInizioA1 REAL, IscrittiInizioA2 REAL, IscrittiInizioA3 REAL, IscrittiFineA1 REAL, IscrittiFineA2 REAL,
    IscrittiFineA3 REAL,
    OccRealFormazione REAL, OccRealCoerente YESNO NOT NULL DEFAULT 0,
    OccMantenuta REAL, OccMantCoerente YESNO NOT NULL DEFAULT 0, RelazioneSintetica TEXT,
    -- Section 3
    AnalisiContesto TEXT, DescrizioneSintetica TEXT, FoglioGrafico TEXT,
    ElementiPOP TEXT, CollegamentiPOP TEXT, PattiTerritoriali TEXT, Accordi TEXT, IndividuazioneUtenti TEXT,
    MantenimentoN REAL, MantenimentoPresso TEXT, CreazioneN REAL, CreazionePresso TEXT, MiglioramentoN REAL,
    MiglioramentoPresso TEXT,
    Autonoma YESNO NOT NULL DEFAULT 0, AutonomaN REAL, AutonomaPresso TEXT, AutonomaFonti TEXT, RispostoEsigenze TEXT,
    Adeguare YESNO NOT NULL DEFAULT 0, Seinterventoadeguare TEXT,
    Supportare YESNO NOT NULL DEFAULT 0, SeinterventoSuppo TEXT,
    SupportareProcessi YESNO NOT NULL DEFAULT 0, SeinterventoProcessi TEXT,
    VerificaCompetenze TEXT, Normative TEXT, Pubblicizzazione TEXT, Modalita TEXT,
    DescrModuliOrienta TEXT, DescrModuliFormax TEXT, Metodologie TEXT,
    VerificheAllievi TEXT, VerificheDocenti TEXT, VerificheRisultati TEXT, VerificheFinali TEXT,
    lingua INTEGER, LinguaStr2 TEXT,
    -- Unused: a project's data columns run up to position 160.
    Riserva1 TEXT, Riserva2 TEXT, Riserva3 TEXT, Riserva4 TEXT, Riserva5 TEXT, Riserva6 TEXT, Riserva7 TEXT,
    Riserva8 TEXT, Riserva9 TEXT, Riserva10 TEXT, Riserva11 TEXT, Riserva12 TEXT, Riserva13 TEXT, Riserva14 TEXT,
    Riserva15 TEXT, Riserva16 TEXT, Riserva17 TEXT, Riserva18 TEXT
);

-- The second row of each project.
CREATE TABLE Secondario (
    Id INTEGER,
    -- Section 1
    CostoProgetto REAL, CostoOraAllievo REAL,
    -- Section 2
    Banca TEXT, Sede TEXT, ABI TEXT, CAB TEXT, ContoCorrente TEXT, IndirizzoBanca TEXT,
    nUnita1 REAL, nUnita2 REAL, nUnita3 REAL, nUnita4 REAL, nUnita5 REAL, nUnita6 REAL, nUnita7 REAL,
    rapporto1 TEXT, rapporto2 TEXT, rapporto3 TEXT, rapporto4 TEXT, rapporto5 TEXT, rapporto6 TEXT, rapporto7 TEXT,
    Altro5 TEXT,
    -- Section 3. OrePrevEsercit holds the FAD hours, AllieviPrevisti the courses, AllievePreviste the pupils.
    OrePrevPratica REAL, OrePrevTeoria REAL, OrePrevEsercit REAL, OrePrevVisite REAL, OrePrevStage REAL, OrePrevPw REAL,
    Giorni REAL, Mesi REAL, AllieviPrevisti REAL, AllievePreviste REAL,
    -- Copies of OrePrevTeoria, OrePrevPratica, AllieviPrevisti and AllievePreviste.
    OreTeoria REAL, OrePratica REAL, Allievi REAL, Allieve REAL,
    -- The three Esterno columns mean "In Itinere", for stages, visits and projects work.
    EsternoCoor YESNO NOT NULL DEFAULT 0, EsternoTut YESNO NOT NULL DEFAULT 0,
    EsternoTutimp YESNO NOT NULL DEFAULT 0,
    SedeStage TEXT, AziendaStruttura TEXT, TempiSvolgStage TEXT, DurataStage TEXT, FinalitaStage TEXT,
    SedeVisite TEXT, AziendaStrutturaVisite TEXT, TempiSvolgVisite TEXT, DurataVisite TEXT, FinalitaVisite TEXT,
    SedeSvolgimento TEXT, DocentiPrevisti TEXT, TempiSvolgimento TEXT, Durata TEXT, ObiettivieContenuti TEXT,
    LocaliProj TEXT, ModalitaOrganizz TEXT, Attrezzatureemateriali TEXT, Elementicoerenza TEXT,
    RicercaFabbisogno TEXT, RicercaAmbito TEXT, RicercaObiettivi TEXT, RicercaModello TEXT,
    DelegaTerzi YESNO NOT NULL DEFAULT 0,
    TitoloCoor TEXT, EsperienzeCoor TEXT, AttivitaCoor TEXT, InternoCoor YESNO NOT NULL DEFAULT 0,
    TitoloTut TEXT, EsperienzeTut TEXT, AttivitaTut TEXT, InternoTut YESNO NOT NULL DEFAULT 0,
    TitoloTutimp TEXT, EsperienzeTutimp TEXT, AttivitaTutimp TEXT, InternoTutimp YESNO NOT NULL DEFAULT 0,
    TitoloAL TEXT, EsperienzeAL TEXT, AttivitaAL TEXT, InternoAL YESNO NOT NULL DEFAULT 0,
    TitoloSD TEXT, EsperienzeSD TEXT, AttivitaSD TEXT, InternoSD YESNO NOT NULL DEFAULT 0,
    AttivitaSA TEXT, InternoSA YESNO NOT NULL DEFAULT 0,
    -- Section 4
    TotaleGenerale REAL,
    -- Unused: a project's data columns run up to position 120.
    Riserva1 TEXT, Riserva2 TEXT, Riserva3 TEXT, Riserva4 TEXT, Riserva5 TEXT, Riserva6 TEXT, Riserva7 TEXT,
    Riserva8 TEXT, Riserva9 TEXT, Riserva10 TEXT, Riserva11 TEXT, Riserva12 TEXT, Riserva13 TEXT, Riserva14 TEXT,
    Riserva15 TEXT, Riserva16 TEXT, Riserva17 TEXT, Riserva18 TEXT, Riserva19 TEXT, Riserva20 TEXT, Riserva21 TEXT,
    Riserva22 TEXT, Riserva23 TEXT, Riserva24 TEXT, Riserva25 TEXT, Riserva26 TEXT, Riserva27 TEXT, Riserva28 TEXT,
    Riserva29 TEXT, Riserva30 TEXT, Riserva31 TEXT, Riserva32 TEXT, Riserva33 TEXT
);
CREATE UNIQUE INDEX Secondario_ID ON Secondario (Id);

-- The member bodies of an association. The data columns stand at positions 2 to 20.
CREATE TABLE ATS (
    Id INTEGER, Progressivo INTEGER CONSTRAINT PrimaryKey PRIMARY KEY AUTOINCREMENT,
    Denominazione TEXT, SedeLegale TEXT, Cap1 TEXT, Citta1 TEXT, Prov1 TEXT, Telefono1 TEXT, Fax1 TEXT,
    SedeRegione TEXT, Cap2 TEXT, Citta2 TEXT, Prov2 TEXT, Telefono2 TEXT, Fax2 TEXT,
    LegaleRappresentante TEXT, natoa TEXT, DNascitaLR DATE, Residente TEXT, CF1 TEXT, Estremi TEXT
);
CREATE INDEX ATS_Id ON ATS (Id);

-- The client companies. OccRealFormazione holds the jobs kept and OccMantenuta the jobs created: the reverse of every
-- other table. The turnovers and public funds (VFA, FPA) hold the amount as shown, such as "1.234,50", here and in
-- Consorzi; an archive of an earlier build holds numbers there.
CREATE TABLE Committenti (
    Id INTEGER, IdAzienda INTEGER CONSTRAINT PrimaryKey PRIMARY KEY AUTOINCREMENT,
    Denominazione TEXT, SettoreAp TEXT, AnnoCostituzione REAL, IscCCIAA TEXT, DescrizioneAttivitasvolte TEXT,
    VFA1 TEXT, VFA2 TEXT, VFA3 TEXT, FPA1 TEXT, FPA2 TEXT, FPA3 TEXT,
    DirA1 REAL, DirA2 REAL, DirA3 REAL, QuaA1 REAL, QuaA2 REAL, QuaA3 REAL, ImpA1 REAL, ImpA2 REAL, ImpA3 REAL,
    TecA1 REAL, TecA2 REAL, TecA3 REAL, OpeA1 REAL, OpeA2 REAL, OpeA3 REAL,
    LavMobilitaNum REAL, LavContrattoNum REAL, LavCIGNum REAL,
    FLScadNum REAL, FLScadQual TEXT, FLTrasNum REAL, FLTrasQual TEXT, FLAutoNum REAL, FLAutoQual TEXT,
    IscrittiInizioA1 REAL, IscrittiInizioA2 REAL, IscrittiInizioA3 REAL, IscrittiFineA1 REAL, IscrittiFineA2 REAL,
    IscrittiFineA3 REAL,
    OccRealFormazione REAL, OccMantenuta REAL, OccRealCoerente YESNO NOT NULL DEFAULT 0, RelazioneSintetica TEXT
);
CREATE INDEX Committenti_Id ON Committenti (Id);

-- The companies of section 2/B.
CREATE TABLE Consorzi (
    Idconsorzio INTEGER CONSTRAINT PrimaryKey PRIMARY KEY AUTOINCREMENT, Id INTEGER, consorzio TEXT,
    Denominazione TEXT, SedeLegale TEXT, Cap1 TEXT, Citta1 TEXT, Prov1 TEXT, Telefono1 TEXT, Fax1 TEXT,
    SedeRegione TEXT, Cap2 TEXT, Citta2 TEXT, Prov2 TEXT, Telefono2 TEXT, Fax2 TEXT,
    LegaleRappresentante TEXT, natoa TEXT, DNascitaLR DATE, Residente TEXT, CF1 TEXT, Estremi TEXT,
    AmbitoTerritoriale INTEGER, SedeoSedi INTEGER,
    Banca TEXT, Sede TEXT, ABI TEXT, CAB TEXT, ContoCorrente TEXT, IndirizzoBanca TEXT,
    AttoCostitutivo TEXT, SettoreAppartenenza TEXT, AnnoCostituzione REAL, IscrizioneCCIAA TEXT,
    RegistroPrefettizio TEXT,
    VFA1 TEXT, VFA2 TEXT, VFA3 TEXT, FPA1 TEXT, FPA2 TEXT, FPA3 TEXT,
    DirA1 REAL, DirA2 REAL, DirA3 REAL, QuaA1 REAL, QuaA2 REAL, QuaA3 REAL, ImpA1 REAL, ImpA2 REAL, ImpA3 REAL,
    TecA1 REAL, TecA2 REAL, TecA3 REAL, OpeA1 REAL, OpeA2 REAL, OpeA3 REAL,
    LavMobilitaNum REAL, LavContrattoNum REAL, LavCIGNum REAL,
    FLScadNum REAL, FLScadQual TEXT, FLTrasNum REAL, FLTrasQual TEXT, FLAutoNum REAL, FLAutoQual TEXT,
    IscrittiInizioA1 REAL, IscrittiInizioA2 REAL, IscrittiInizioA3 REAL, IscrittiFineA1 REAL, IscrittiFineA2 REAL,
    IscrittiFineA3 REAL,
    DipAssForm REAL, DipForm REAL, Attrezzatureadispo TEXT,
    OccRealFormazione REAL, OccRealCoerente YESNO NOT NULL DEFAULT 0,
    OccMantenuta REAL, OccMantCoerente YESNO NOT NULL DEFAULT 0, RelazioneSintetica TEXT
);
CREATE INDEX Consorzi_Id ON Consorzi (Id);

-- Target groups, schooling, sectors and certifications. The flags are read by position.
CREATE TABLE DestinatariIntervento (
    Id INTEGER,
    -- Positions 1 to 19
    Destinatario1 YESNO NOT NULL DEFAULT 0, Destinatario2 YESNO NOT NULL DEFAULT 0,
    Destinatario3 YESNO NOT NULL DEFAULT 0, Destinatario4 YESNO NOT NULL DEFAULT 0,
    Destinatario5 YESNO NOT NULL DEFAULT 0, Destinatario6 YESNO NOT NULL DEFAULT 0,
    Destinatario7 YESNO NOT NULL DEFAULT 0, Destinatario8 YESNO NOT NULL DEFAULT 0,
    Destinatario9 YESNO NOT NULL DEFAULT 0, Destinatario10 YESNO NOT NULL DEFAULT 0,
    Destinatario11 YESNO NOT NULL DEFAULT 0, Destinatario12 YESNO NOT NULL DEFAULT 0,
    Destinatario13 YESNO NOT NULL DEFAULT 0, Destinatario14 YESNO NOT NULL DEFAULT 0,
    Destinatario15 YESNO NOT NULL DEFAULT 0, Destinatario16 YESNO NOT NULL DEFAULT 0,
    Destinatario17 YESNO NOT NULL DEFAULT 0, Destinatario18 YESNO NOT NULL DEFAULT 0,
    Destinatario19 YESNO NOT NULL DEFAULT 0,
    -- Positions 20 to 25
    LivelloScolarita1 YESNO NOT NULL DEFAULT 0, LivelloScolarita2 YESNO NOT NULL DEFAULT 0,
    LivelloScolarita3 YESNO NOT NULL DEFAULT 0, LivelloScolarita4 YESNO NOT NULL DEFAULT 0,
    LivelloScolarita5 YESNO NOT NULL DEFAULT 0, LivelloScolarita6 YESNO NOT NULL DEFAULT 0,
    AltroPrecisare TEXT, TitoloStudio TEXT, Esperienze TEXT,
    -- Positions 29 to 51
    Settore1 YESNO NOT NULL DEFAULT 0, Settore2 YESNO NOT NULL DEFAULT 0, Settore3 YESNO NOT NULL DEFAULT 0,
    Settore4 YESNO NOT NULL DEFAULT 0, Settore5 YESNO NOT NULL DEFAULT 0, Settore6 YESNO NOT NULL DEFAULT 0,
    Settore7 YESNO NOT NULL DEFAULT 0, Settore8 YESNO NOT NULL DEFAULT 0, Settore9 YESNO NOT NULL DEFAULT 0,
    Settore10 YESNO NOT NULL DEFAULT 0, Settore11 YESNO NOT NULL DEFAULT 0, Settore12 YESNO NOT NULL DEFAULT 0,
    Settore13 YESNO NOT NULL DEFAULT 0, Settore14 YESNO NOT NULL DEFAULT 0, Settore15 YESNO NOT NULL DEFAULT 0,
    Settore16 YESNO NOT NULL DEFAULT 0, Settore17 YESNO NOT NULL DEFAULT 0, Settore18 YESNO NOT NULL DEFAULT 0,
    Settore19 YESNO NOT NULL DEFAULT 0, Settore20 YESNO NOT NULL DEFAULT 0, Settore21 YESNO NOT NULL DEFAULT 0,
    Settore22 YESNO NOT NULL DEFAULT 0, Settore23 YESNO NOT NULL DEFAULT 0,
    Servizi TEXT, AltroSettore TEXT,
    -- Positions 54 to 61
    Certificazione1 YESNO NOT NULL DEFAULT 0, Certificazione2 YESNO NOT NULL DEFAULT 0,
    Certificazione3 YESNO NOT NULL DEFAULT 0, Certificazione4 YESNO NOT NULL DEFAULT 0,
    Certificazione5 YESNO NOT NULL DEFAULT 0, Certificazione6 YESNO NOT NULL DEFAULT 0,
    Certificazione7 YESNO NOT NULL DEFAULT 0, Certificazione8 YESNO NOT NULL DEFAULT 0,
    AltroCDes TEXT
);
CREATE UNIQUE INDEX DestinatariIntervento_Id ON DestinatariIntervento (Id);

-- The teaching modules.
CREATE TABLE ProgrammaDidattico (
    ID INTEGER, IDModulo INTEGER CONSTRAINT PrimaryKey PRIMARY KEY AUTOINCREMENT, Titolo TEXT,
    Teoria REAL, FAD REAL, Stage REAL, Visite REAL, Esercitazioni REAL, Project REAL,
    Obiettivi TEXT, Docenti TEXT, Locali TEXT, Materiali TEXT, DurataComplessiva REAL
);
CREATE INDEX ProgrammaDidattico_ID ON ProgrammaDidattico (ID);

-- The equipment of a module. Printed by position.
CREATE TABLE AttrezzatureModuli (
    IDModulo INTEGER, Attrezzature TEXT, Quantita REAL, Tempo REAL, Titolo TEXT
);
CREATE INDEX AttrezzatureModuli_IDModulo ON AttrezzatureModuli (IDModulo);

-- The non-training actions.
CREATE TABLE ProgrammaAzione (
    ID INTEGER, IDAzione INTEGER CONSTRAINT PrimaryKey PRIMARY KEY AUTOINCREMENT, Titolo TEXT,
    DurataOre REAL, DurataGG REAL, DurataMesi REAL, Obiettivi TEXT, Risorse TEXT, Localita TEXT, Attrezzature TEXT
);
CREATE INDEX ProgrammaAzione_ID ON ProgrammaAzione (ID);

-- Six rows for each project, one for each activity that can be delegated.
CREATE TABLE TerziDelegati (
    Id INTEGER, tipo INTEGER, Motivazione TEXT, TerziDelegati TEXT, Requisiti TEXT, Costo REAL
);
CREATE INDEX TerziDelegati_Id ON TerziDelegati (Id);

-- The 19 action types. The program never writes this table.
CREATE TABLE TabAzioni (
    Id INTEGER PRIMARY KEY, Descrizione TEXT NOT NULL, Gruppo INTEGER NOT NULL
);

INSERT INTO TabAzioni (Id, Gruppo, Descrizione) VALUES
    (1, 1, 'Formazione'),
    (2, 1, 'Supporto alla integrazione sistemi'),
    (3, 1, 'Orientamento / Consulenza'),
    (4, 1, 'Progettazione di modelli e strumenti, Analisi, Studi e Ricerche'),
    (5, 1, 'Potenziamento attrezzature strutture'),
    (6, 1, 'Accompagnamento alle politiche occupazionali'),
    (7, 1, 'Sperimentazione figure integrazione'),
    (8, 1, 'Progettazione di percorsi'),
    (9, 2, 'Orientamento / Consulenza'),
    (10, 2, 'Work experience'),
    (11, 2, 'Formazione'),
    (12, 2, 'Consulenza ed accompagnamento alla creazione d''impresa e/o Lavoro Autonomo'),
    (13, 2, 'Percorsi integrati di inserimento lavorativo'),
    (14, 2, 'Moduli professionalizzanti'),
    (15, 2, 'Borse di formazione'),
    (16, 2, 'Sostegno alla creazione d''impresa (incentivi)'),
    (17, 2, 'Sostegno al reddito (borse lavoro)'),
    (18, 3, 'Sensibilizzazione, informazione e pubblicità'),
    (19, 3, 'Supporto all''efficacia del progetto');

-- The actions that a project has chosen: position t holds the IDSEZ3 of its action of type t, or 0.
CREATE TABLE Azioni (
    Id INTEGER,
    Azione1 INTEGER DEFAULT 0, Azione2 INTEGER DEFAULT 0, Azione3 INTEGER DEFAULT 0, Azione4 INTEGER DEFAULT 0,
    Azione5 INTEGER DEFAULT 0, Azione6 INTEGER DEFAULT 0, Azione7 INTEGER DEFAULT 0, Azione8 INTEGER DEFAULT 0,
    Azione9 INTEGER DEFAULT 0, Azione10 INTEGER DEFAULT 0, Azione11 INTEGER DEFAULT 0, Azione12 INTEGER DEFAULT 0,
    Azione13 INTEGER DEFAULT 0, Azione14 INTEGER DEFAULT 0, Azione15 INTEGER DEFAULT 0, Azione16 INTEGER DEFAULT 0,
    Azione17 INTEGER DEFAULT 0, Azione18 INTEGER DEFAULT 0, Azione19 INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX Azioni_ID ON Azioni (Id);

-- The fixed amounts of an action; vocispesa is its total. The IE columns hold 1 for "Interno" and 2 for "Esterno".
CREATE TABLE SpeseSez3 (
    IDSEZ3 INTEGER CONSTRAINT PrimaryKey PRIMARY KEY AUTOINCREMENT, Id INTEGER, DescrizioneAzione TEXT,
    vocispesa REAL,
    INAIL REAL, AssItinere REAL,
    DiscoccupatiN REAL, DisoccupatiImporto REAL, DisoccupatiOre REAL,
    OccupatiN REAL, OccupatiImporto REAL, OccupatiOre REAL,
    SostRedditoN REAL, SostRedditoImporto REAL, SostRedditoMesi REAL,
    BorsaForN REAL, BorsaForImporto REAL, BorsaForMesi REAL,
    IncOccupazioneN REAL, IncOccupazioneImporto REAL, IncOccupazioneOre REAL,
    VaucherN REAL, VaucherImporto REAL, VaucherOre REAL,
    RimborsoStageOspitante REAL,
    ProgettazioneIE INTEGER, ProgettazioneN REAL, ProgettazioneOre REAL, ProgettazioneImporto REAL,
    DispenseIE INTEGER, DispenseN REAL, DispenseOre REAL, DispenseImporto REAL,
    FadIE INTEGER, FadN REAL, FadOre REAL, FadImporto REAL,
    SelezioneN REAL, SelezioneOre REAL, SelezioneImporto REAL, Pubblicita REAL, Gettone REAL, Trasferta REAL,
    Immobili REAL, Manutenzione REAL, Riscaldamento REAL, Energia REAL, Telefono REAL, Posta REAL, Cancelleria REAL,
    Perizie REAL, Assicurazioni REAL, Oneri REAL, Notarili REAL, Fidejussioni REAL, SpeseATS REAL,
    AmministrazioneIE INTEGER, AmministrazioneN REAL, AmministrazioneOre REAL, AmministrazioneImporto REAL,
    SegreteriaIE INTEGER, SegreteriaN REAL, SegreteriaOre REAL, SegreteriaImporto REAL,
    AusiliarioIE INTEGER, AusiliarioN REAL, AusiliarioOre REAL, AusiliarioImporto REAL,
    AltroIE INTEGER, AltroN REAL, AltroOre REAL, AltroImporto REAL
);
CREATE INDEX SpeseSez3_Id ON SpeseSez3 (Id);

-- The six tables of cost lines are printed by position. Tipo tells the grids of one table apart.

-- Equipment (Tipo 0, the only one with a Durata) and materials (1 to 3).
CREATE TABLE AttrezzatureMateriale (
    IdSez3 INTEGER, Tipo INTEGER,
    Descrizione TEXT, NumeroUnita REAL, Titolo TEXT, Durata REAL, Costo REAL, Totale REAL
);
CREATE INDEX AttrezzatureMateriale_IdSez3 ON AttrezzatureMateriale (IdSez3);

-- Other general expenses (Tipo 1).
CREATE TABLE MaterialiServizi (
    IdSez3 INTEGER, Tipo INTEGER, Descrizione TEXT, Costo REAL
);
CREATE INDEX MaterialiServizi_IdSez3 ON MaterialiServizi (IdSez3);

-- The recipients' travel, board and lodging (Tipo 0 to 2).
CREATE TABLE SpeseRaggiungimento (
    IdSez3 INTEGER, Tipo INTEGER, Importo REAL, NAllievi REAL, NViaggi REAL, Totale REAL
);
CREATE INDEX SpeseRaggiungimento_IdSez3 ON SpeseRaggiungimento (IdSez3);

-- Human resources. IntEst is true for "Interno".
CREATE TABLE SpeseRisorse (
    IdSez3 INTEGER, Risorsa TEXT, IntEst YESNO NOT NULL DEFAULT 0, NSogg REAL, OreGG REAL, Costo REAL, Totale REAL
);
CREATE INDEX SpeseRisorse_IdSez3 ON SpeseRisorse (IdSez3);

-- Travel and stays during stages (Tipo 0 and 1).
CREATE TABLE SpeseStages (
    IdSez3 INTEGER, Tipo INTEGER, Importo REAL, NPersone REAL, NViaggi REAL, Totale REAL
);
CREATE INDEX SpeseStages_IdSez3 ON SpeseStages (IdSez3);

-- Missions of the management (Tipo 0 to 2) and of the human resources (3 to 5).
CREATE TABLE SpeseViaggioDocenti (
    IdSez3 INTEGER, Tipo INTEGER, Importo REAL, NPersone REAL, NViaggi REAL, Totale REAL
);
CREATE INDEX SpeseViaggioDocenti_IdSez3 ON SpeseViaggioDocenti (IdSez3);

-- The documents attached to the application. Printed by position.
CREATE TABLE ElencoAllegati (
    Id INTEGER, NumeroAllegato REAL, Descrizione TEXT
);
CREATE INDEX ElencoAllegati_Id ON ElencoAllegati (Id);

COMMIT;
