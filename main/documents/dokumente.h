// The documents of the report windows: every page driver is installed here, once, when viruzo
// starts (the documents live in a static library, so nothing may rely on static initialisers).
// A document family registers its drivers in its own function; DokumenteRegistrieren calls
// them all. Tests that need a document call the family's function or DokumenteRegistrieren.
//
// A driver is a function (TDatenWindow&, TDC&, zeichnen) that emits the document's blocks
// through the page engine (main/report/seitenwerk.h); the same calls run the init, measure and
// draw pass. State a document keeps between blocks or passes lives in a struct derived from
// TDokumentzustand, reached with TDatenWindow::Dokumentzustand<T>().
#pragma once

// Every driver of every document: the families below, then the further registrations added
// with DokumentRegistrierungHinzufuegen, in the order they were added.
void DokumenteRegistrieren();
// Adds a registration function that DokumenteRegistrieren runs after the families (once per
// function, however often it is added). Tests add a probe document here to follow a driver
// from the start-up registration into a report window.
void DokumentRegistrierungHinzufuegen(void (*registrieren)());

// The families (main/documents/<family>/).
void NachweisTreiberRegistrieren();   // proof/: cover and EnEV proof
void TabellenTreiberRegistrieren();   // proof/: envelope and component tables, areas, volumes
void DatenblattTreiberRegistrieren(); // data_sheets/: component and window data sheets
void MassenTreiberRegistrieren();     // data_sheets/: mass take-off, periodic heat transfer
void VergleichTreiberRegistrieren();  // data_sheets/: temperature-profile and Glaser pages
void AusweisTreiberRegistrieren();    // certificates/: the § 13 certificate
void SommerTreiberRegistrieren();     // certificates/: summer heat protection, KfW CO2
void AnlagenTreiberRegistrieren();    // plant_assessment/: DIN V 4701-10 sheets
