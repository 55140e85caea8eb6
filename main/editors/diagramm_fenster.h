// The temperature and Glaser windows of one section of a component type, as the component
// editor and the project editor's commands open them. A window that already shows the section
// is raised; a new one reads the layout records of the project or the catalogue before it is
// made, enters the shell's window registry and the caller's list of diagram windows, and
// leaves both when it goes.
#pragma once

#include "main/shell/aenderung_melden.h"

class TDiagrammFensterListe;
class TMDIClient;
class TRBauteil;
class TWindow;

// The key of section `bereich` of the type, as the diagram windows are found by it.
TAbschnittSchluessel AbschnittSchluessel(const TRBauteil& typ, int bereich);

// The temperature window of the section, raised or opened in `client` (nothing opens without
// a client). It prints with the printing flag of the owner's program.
TWindow* TemperaturFensterZeigen(const TWindow& besitzer, TMDIClient* client, const char* titel,
                                 TRBauteil* typ, int bereich, TDiagrammFensterListe& liste);
// The Glaser window of the section, raised or opened in `client`.
TWindow* GlaserFensterZeigen(TMDIClient* client, const char* titel, TRBauteil* typ, int bereich,
                             TDiagrammFensterListe& liste);
