// The program-wide state of viruzo's shell: the open project, the three catalogues, the
// windows the shell keeps track of, the flags of the open project and the program options.
// Everything here is zero (or empty) until the MDI client is built.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TGesamtProjekt;
class TBaustoffDatei;
class TFensterDatei;
class TBauteilDatei;
class TWindow;
class TStatusBarZeit;

// Texts of the tables, loaded from the string table when the client is built.
extern char BauteilArtNamen[9][40];
extern char BauteilArtNamenPlural[9][40];
extern char BaustoffGruppenNamen[14][40];
extern char AlleText[40];

extern TGesamtProjekt* OffenesProjekt;
extern TBaustoffDatei* BaustoffKatalog;
extern TFensterDatei* FensterKatalog;
extern TBauteilDatei* BauteilKatalog;
extern TWindow* ProjektWindow;

// Single report windows; meaningful only while the window's own open flag is set.
extern TWindow* SWRaumWindow;
extern TWindow* SWA1RaumWindow;
extern TWindow* ProjektDatenWindow;
extern TWindow* EnergieDatenWindow;
extern TWindow* TempVergleichWindow;
extern TWindow* GlaserVergleichWindow;
extern TWindow* MassenDatenWindow;
extern TWindow* AnlagenbewertungWindow;
extern TWindow* EnergiebedarfsausweisWindow;
extern TWindow* KfWCO2Window;
extern TWindow* SWDatenWindow;
extern TWindow* SWA1DatenWindow;
extern TWindow* FassadenDatenWindow;
extern TWindow* BauteilViewWindow;
extern TWindow* FlaechenDatenWindow;
extern TWindow* BtAusDateiWindow;
extern TWindow* FnstAusDateiWindow;
extern TWindow* BaustoffKatalogWindow;
extern TWindow* WaermeschutzWindow;
extern TWindow* FeuchteschutzWindow;

// Lists of open windows; each window enters itself when it is made and leaves when it goes
// (FensterEintragen and FensterAustragen of main/shell/aenderung_melden.h, which also keep the
// single pointers above). The lists do not own the windows.
using TFensterListe = std::vector<TWindow*>;
extern TFensterListe FensterDatenWindows;
extern TFensterListe BauteilDatenWindows;
extern TFensterListe PeriodenDatenWindows;
extern TFensterListe VergleichDatenWindows;
extern TFensterListe BauteilGlaserWindows;
extern TFensterListe BauteilTempWindows;
extern TFensterListe BauteilWindows;
extern TFensterListe FensterWindows;

extern int ProjektGeoeffnet;
extern int ProjektGeaendert;
extern int ProjektUnbenannt;
extern int BauteilKatalogOffen;
extern int FensterKatalogOffen;
extern int BaustoffKatalogOffen;
extern int BaustoffWahlOffen;
// Open flags of the two catalogue data sheets.
extern int BtAusDateiWindowOffen;
extern int FnstAusDateiWindowOffen;

// The list kind of the proofs dialog: 1 placed components and windows, 0 component and
// window types. It outlives the dialog: the proof windows read it for their pages.
extern int NachweisListenart;

extern std::uint8_t Banding;
extern std::uint8_t AutoSpeichern;
extern int SpeicherIntervall;
extern std::uint8_t StatuszeileAn;
extern std::uint8_t SymbolleisteAn;

// The program's data folder with a trailing '/', and the path of the help file in it.
extern char ProgrammPfad[260];
extern char HilfeDatei[260];
// The main window's status bar once the frame is built.
extern TStatusBarZeit* StatusZeile;

// The user's settings file in the user's config folder.
inline constexpr const char* kGebplanIni = "gebplan.ini";

// A switch of gebplan.ini: on when its value (up to 8 characters) is exactly "1" or "true"
// in any case.
bool SchalterLesen(const char* section, const char* key, const char* standard);
// [Drucker] Banding into Banding.
void BandingLesen();
// The four program options from gebplan.ini; the interval ends in 0 to 60.
void OptionenLesen();
// Writes them back; false when the file could not be written.
bool OptionenSchreiben();

// ProgrammPfad and HilfeDatei from the data folder.
void ProgrammPfadSetzen(const std::string& ordner);
// The component kind, plural and material group names from the string table.
void ShellTexteLaden();
// Every field back to zero (tests); the objects pointed to are not deleted.
void ShellZustandZuruecksetzen();

// The project path of the layout records (TIniEinstellungenGroessen) follows the open project:
// its path while a project is open, empty otherwise, so that the report windows of a project
// read and write "<project>.ini" and those of catalogue data "datei.ini". The shell calls it
// wherever a project opens, closes or gets a new name; when the path changes, the report
// windows' copies of the layout records are dropped.
void LayoutProjektpfadAbgleichen();
