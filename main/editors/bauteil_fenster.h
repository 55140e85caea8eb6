// The dialogs and windows the component editor opens for its type and current section: type
// settings, area sections, climate, condensate verdict, change wizard, area lines, Delta
// H_T,FH, the temperature and Glaser windows, the data sheets and saving the type into the
// user's catalogue (the members of TBauteilDialog live in bauteil_fenster.cpp), and what the
// program shares about the diagram windows of a section.
#pragma once

class TRBauteil;
class TDiagrammFensterListe;
class TWindow;
struct TUWertDirektDaten;

// The lists the temperature and Glaser windows of the editors leave when they close.
TDiagrammFensterListe& TempFensterListe();
TDiagrammFensterListe& GlaserFensterListe();

// Closes the temperature and Glaser windows that show section `bereich` of the type.
void AbschnittFensterSchliessen(const TRBauteil& typ, int bereich);

// The direct U-value of a section: the replacement installed in the editor's services, else
// dialog 18. True on OK, the values then changed.
bool UWertDirektAbfragen(TWindow* eltern, TUWertDirektDaten& d);
