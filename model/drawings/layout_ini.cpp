// Reading and writing the layout records in their INI sections.
#include "model/drawings/layout_einstellungen.h"
#include "model/drawings/layout_grafik.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "utilities/odiruzi.h"
#include "utilities/profilwerte.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Holds the path of the open project in a function-local static, so every record shares it.
// ProjektpfadSetzen, Projektpfad, Zieldatei, ProjektIni and SchreibDateiErmitteln all read or
// replace this one string, and an empty string means no project is open.
std::string& ProjektpfadSpeicher() {
    static std::string pfad;
    return pfad;
}

// The shipped global.ini lives here. It is only ever read, or copied from, and never written.
std::string ImProgrammordner(const char* name) {
    return (fs::path(ProgrammVerzeichnis()) / name).string();
}

// What the user sets for all projects or for the catalogues is kept in the user's data folder,
// never in the program's folder, which may be an installation nobody may write to.
// Empty without such a folder: nothing is read from or written to the current folder.
std::string ImBenutzerordner(const char* name) {
    const std::string ordner = BenutzerDatenVerzeichnis();
    return ordner.empty() ? std::string() : (fs::path(ordner) / name).string();
}

// "<folder>/<name>.ini" beside the project file.
std::string ProjektIni() {
    // Swaps the project file's extension, so "haus.prj" gives "haus.ini" in the same folder, and a
    // path without one just gains ".ini". Zieldatei only calls this while the path is set.
    fs::path p(ProjektpfadSpeicher());
    p.replace_extension(".ini");
    return p.string();
}

// The error_code overload keeps a missing or unreachable file from throwing; it just gives false.
bool Vorhanden(const std::string& pfad) {
    std::error_code f;
    return fs::is_regular_file(SystemPfad(pfad), f);
}

// Reads a value text into buf (at most groesse - 1 characters).
void Text(const TProfile& p, const char* key, char* buf, unsigned groesse, const char* standard) {
    p.GetString(key, buf, groesse, standard);
}

// The colour of three numbers red, green, blue, each cut to its low 8 bits.
TColor FarbeAusText(const char* text) {
    // The text is copied into a writable local buffer of 80 characters before parsing.
    char buf[80];
    TextKopieren(buf, sizeof buf, text);
    int r = 0, g = 0, b = 0;
    ProfileParseColors(buf, &r, &g, &b);
    // Packs the colour as COLORREF 0x00BBGGRR, so "0,0,255" gives 0xFF0000 and a red of 300 keeps
    // 300 & 0xFF = 44.
    return TColor(COLORREF((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16)));
}

// The text default passes through the same parse, so a missing key yields the colour that standard
// spells, such as "0,0,255".
TColor FarbeLesen(const TProfile& p, const char* key, const char* standard) {
    char buf[80];
    Text(p, key, buf, sizeof buf, standard);
    return FarbeAusText(buf);
}

// Returns WriteString's success so that Schreiben can gather it into its overall result.
bool FarbeSchreiben(TProfile& p, const char* key, TColor farbe) {
    char buf[kProfilWertLaenge];
    ProfileMakeColors(buf, farbe);
    return p.WriteString(key, buf);
}

// A value from a file outside the range the settings sheet can set takes the edge of that range.
int Begrenzt(long long wert, int kleinster, int groesster) {
    // Clamps in long long, so int fields and LONG font fields compare before narrowing. For
    // example, Begrenzt(250, 0, 212) gives 212 and Begrenzt(-5, 0, 212) gives 0.
    return int(std::clamp<long long>(wert, kleinster, groesster));
}

// A choice from a file outside its list takes the default.
int Auswahl(int wert, int anzahl, int standard) {
    // For a list of 5 with default 0, a 3 stays 3, while a 7 or a -1 becomes 0.
    return wert >= 0 && wert < anzahl ? wert : standard;
}

bool LongSchreiben(TProfile& p, const char* key, long wert) {
    char buf[32];
    // "%ld" writes the plain decimal, and 32 characters hold any long.
    std::snprintf(buf, sizeof buf, "%ld", wert);
    return p.WriteString(key, buf);
}

} // namespace

// ---- file choice ----

void TIniEinstellungenGroessen::ProjektpfadSetzen(const std::string& pfad) {
    // An empty path closes the project as far as file choice goes: Zieldatei then falls back to
    // datei.ini.
    ProjektpfadSpeicher() = pfad;
}

const std::string& TIniEinstellungenGroessen::Projektpfad() {
    return ProjektpfadSpeicher();
}

namespace {

// The file a record is written to: global.ini for all projects, the project's own file, or
// datei.ini for the catalogues (also without an open project).
std::string Zieldatei(bool global, bool projekt) {
    // global takes precedence, and projekt is ignored when it is set.
    if (global) {
        return ImBenutzerordner("global.ini");
    }
    // A project record with no open project goes to datei.ini. Without this check ProjektIni would
    // build a bare ".ini".
    if (projekt && !ProjektpfadSpeicher().empty()) {
        return ProjektIni();
    }
    return ImBenutzerordner("datei.ini");
}

} // namespace

// The search runs in three steps. It takes the record's own file if present. Otherwise, unless
// global, it takes the user's global.ini. Otherwise it takes the shipped global.ini. With global
// set, the first step has already tested the user's global.ini, which is why the middle step is
// skipped. Example: for projekt with "haus.ini" absent and the user's global.ini present, the
// user's global.ini is read.
std::string TIniEinstellungenGroessen::LeseDateiErmitteln(bool global, bool projekt) {
    const std::string datei = Zieldatei(global, projekt);
    if (Vorhanden(datei)) {
        return datei;
    }
    // What the user has not set for all projects comes from the shipped settings.
    const std::string eigene = ImBenutzerordner("global.ini");
    if (!global && Vorhanden(eigene)) {
        return eigene;
    }
    return ImProgrammordner("global.ini");
}

std::string TIniEinstellungenGroessen::SchreibDateiErmitteln(bool global, bool projekt) {
    const std::string datei = Zieldatei(global, projekt);
    // Prepares the user folder only when the target is not the project's own file, and only when a
    // user folder exists, since Zieldatei returns empty without one.
    if (!datei.empty() && (global || !projekt || ProjektpfadSpeicher().empty())) {
        std::error_code f;
        // The error_code overload means a failure to create the folder does not throw here.
        // Schreiben learns of it from the results of its writes.
        fs::create_directories(SystemPfad(BenutzerDatenVerzeichnis()), f);
        // The user's global.ini starts as a copy of the shipped one, so that the keys the user
        // does not set keep their shipped values.
        const std::string geliefert = ImProgrammordner("global.ini");
        // The copy happens only while the user's global.ini is missing, so an existing user file
        // is never replaced.
        if (global && !Vorhanden(datei) && Vorhanden(geliefert)) {
            fs::copy_file(SystemPfad(geliefert), SystemPfad(datei), fs::copy_options::none, f);
        }
    }
    return datei;
}

// ---- [Seitenlayout] ----

namespace {
// One row per key. The member pointer lets a single loop read and write every field of
// [Seitenlayout].
struct TSeitenSchluessel {
    const char* key;
    int TBtSeitenGroessen::*feld;
    int standard;
    int rand; // a margin: limited to 0 .. this value; 0 for a switch
};
// The rows' order is the order in which keys are read and written. The margin limits come from the
// class's constants.
const TSeitenSchluessel kSeite[] = {
    {"Oben", &TBtSeitenGroessen::Oben, 24, TBtSeitenGroessen::kRandGroesst},
    {"Unten", &TBtSeitenGroessen::Unten, 30, TBtSeitenGroessen::kRandGroesst},
    {"Links", &TBtSeitenGroessen::Links, 30, TBtSeitenGroessen::kRandQuerGroesst},
    {"Rechts", &TBtSeitenGroessen::Rechts, 30, TBtSeitenGroessen::kRandQuerGroesst},
    {"Seitenumrandung", &TBtSeitenGroessen::Seitenumrandung, 1, 0},
    {"Kopfzeile", &TBtSeitenGroessen::Kopfzeile, 0, 0},
    {"Fusszeile", &TBtSeitenGroessen::Fusszeile, 0, 0},
    {"Schichtgrafik", &TBtSeitenGroessen::Schichtgrafik, 1, 0},
    {"Glasergrafik", &TBtSeitenGroessen::Glasergrafik, 1, 0},
    {"Temperaturgrafik", &TBtSeitenGroessen::Temperaturgrafik, 1, 0},
    {"Eingabefelder", &TBtSeitenGroessen::Eingabefelder, 0, 0},
    {"Glaserformeln", &TBtSeitenGroessen::Glaserformeln, 1, 0},
    {"Feuchte-Daten", &TBtSeitenGroessen::FeuchteDaten, 1, 0},
};
} // namespace

// Reads each key with its table default. Margins are clamped to 0 .. their limit, while switches
// keep whatever integer the file holds.
void TBtSeitenGroessen::Lesen(bool global, bool projekt) {
    const std::string datei = LeseDateiErmitteln(global, projekt);
    TProfile p("Seitenlayout", datei.c_str());
    for (const auto& s : kSeite) {
        const int wert = p.GetInt(s.key, s.standard);
        this->*s.feld = s.rand ? Begrenzt(wert, 0, s.rand) : wert;
    }
    // This must run after the loop because it depends on the final Links. Example: Links 90 and
    // Rechts 60 give Rechts = min(60, 120 − 90) = 30.
    Rechts = std::min(Rechts, kRaenderQuerGroesst - Links);
}

bool TBtSeitenGroessen::Schreiben(bool global, bool projekt) {
    const std::string datei = SchreibDateiErmitteln(global, projekt);
    TProfile p("Seitenlayout", datei.c_str());
    // Each write comes before "&& gut", so every key is still attempted after one fails, and gut
    // ends false if any write failed.
    bool gut = true;
    for (const auto& s : kSeite) {
        gut = p.WriteInt(s.key, this->*s.feld) && gut;
    }
    return gut;
}

// ---- [Kopf/Fußzeile] ----

namespace {
// "Kopf/Fußzeile" in Windows-1252.
const char* const kKopfFuss = "Kopf/Fu\xDFzeile";

// Pairs a key with a member pointer to one of the record's 101-character text arrays.
struct TKopfText {
    const char* key;
    char (TBtKopfzeileGroessen::*feld)[101];
};
// Keys alternate header and footer for left, middle and right. This order is also the order in
// which they are written.
const TKopfText kKopfTexte[] = {
    {"TextKopfzeileL", &TBtKopfzeileGroessen::TextKopfzeileL},
    {"TextFusszeileL", &TBtKopfzeileGroessen::TextFusszeileL},
    {"TextKopfzeileM", &TBtKopfzeileGroessen::TextKopfzeileM},
    {"TextFusszeileM", &TBtKopfzeileGroessen::TextFusszeileM},
    {"TextKopfzeileR", &TBtKopfzeileGroessen::TextKopfzeileR},
    {"TextFusszeileR", &TBtKopfzeileGroessen::TextFusszeileR},
};
} // namespace

void TBtKopfzeileGroessen::Lesen(bool global, bool projekt) {
    const std::string datei = LeseDateiErmitteln(global, projekt);
    TProfile p(kKopfFuss, datei.c_str());
    // Formats are indexes 0 to 4 of the header page's lists.
    Seite = Auswahl(p.GetInt("Seite", 0), 5, 0);
    Datum = Auswahl(p.GetInt("Datum", 0), 5, 0);
    DateiDatum = Auswahl(p.GetInt("DateiDatum", 0), 5, 0);
    for (const auto& t : kKopfTexte) {
        // A buffer of 100: at most 99 characters.
        Text(p, t.key, this->*t.feld, 100, "");
    }
}

bool TBtKopfzeileGroessen::Schreiben(bool global, bool projekt) {
    const std::string datei = SchreibDateiErmitteln(global, projekt);
    TProfile p(kKopfFuss, datei.c_str());
    // Every WriteInt is still attempted after one fails; gut collects the results.
    bool gut = p.WriteInt("Seite", Seite);
    gut = p.WriteInt("Datum", Datum) && gut;
    gut = p.WriteInt("DateiDatum", DateiDatum) && gut;
    for (const auto& t : kKopfTexte) {
        gut = p.WriteString(t.key, this->*t.feld) && gut;
    }
    return gut;
}

// ---- [Zahlendarstellung] ----

void TZahlenDarstellungGroessen::Lesen(bool global, bool projekt) {
    const std::string datei = LeseDateiErmitteln(global, projekt);
    TProfile p("Zahlendarstellung", datei.c_str());
    // Buffers of 2: only the first character of each separator.
    Text(p, "sThousand", sThousand, sizeof sThousand, ".");
    Text(p, "sDecimal", sDecimal, sizeof sDecimal, ",");
    // A 29-character buffer is read as text and converted with atol. So "abc" gives 0 and "1e5"
    // gives 1.
    char buf[29];
    Text(p, "ExponentLimit", buf, sizeof buf, "100000");
    // Only compared with the numbers of a table: any value is harmless.
    ExponentLimit = std::atol(buf);
}

bool TZahlenDarstellungGroessen::Schreiben(bool global, bool projekt) {
    const std::string datei = SchreibDateiErmitteln(global, projekt);
    TProfile p("Zahlendarstellung", datei.c_str());
    bool gut = p.WriteString("sThousand", sThousand);
    gut = p.WriteString("sDecimal", sDecimal) && gut;
    // Written as a plain decimal through LongSchreiben, matching the atol read.
    return LongSchreiben(p, "ExponentLimit", ExponentLimit) && gut;
}

// Reading changes only the record. The separator-aware formatter takes the new separators only
// when this hands on the first character of each.
void TZahlenDarstellungGroessen::Anwenden() const {
    SetSPRINTFCharacters(sThousand[0], sDecimal[0]);
}

// ---- [Logo] ----

void TLogoGroessen::Lesen(bool global, bool projekt) {
    const std::string datei = LeseDateiErmitteln(global, projekt);
    TProfile p("Logo", datei.c_str());
    // LogoInclude and Plazierung are taken as the file gives them. Only Orientierung is limited,
    // to 0 .. 2.
    LogoInclude = p.GetInt("LogoInclude", 0);
    Plazierung = p.GetInt("Plazierung", 1);
    Orientierung = Auswahl(p.GetInt("Orientierung", 0), 3, 0);
    Text(p, "LogoFilename", LogoFilename, sizeof LogoFilename, "");
}

bool TLogoGroessen::Schreiben(bool global, bool projekt) {
    const std::string datei = SchreibDateiErmitteln(global, projekt);
    TProfile p("Logo", datei.c_str());
    bool gut = p.WriteInt("LogoInclude", LogoInclude);
    gut = p.WriteInt("Plazierung", Plazierung) && gut;
    gut = p.WriteInt("Orientierung", Orientierung) && gut;
    return p.WriteString("LogoFilename", LogoFilename) && gut;
}

// ---- [Adresse] ----

void TAdressGroessen::Lesen(bool global, bool projekt) {
    const std::string datei = LeseDateiErmitteln(global, projekt);
    TProfile p("Adresse", datei.c_str());
    for (int i = 0; i < 5; ++i) {
        char key[8];
        // Builds the keys Zeile1 to Zeile5. "Zeile5" is 6 characters, so the key fits in 8 with
        // its terminator.
        std::snprintf(key, sizeof key, "Zeile%d", i + 1);
        Text(p, key, Zeile[i], sizeof Zeile[i], "");
    }
}

bool TAdressGroessen::Schreiben(bool global, bool projekt) {
    const std::string datei = SchreibDateiErmitteln(global, projekt);
    TProfile p("Adresse", datei.c_str());
    bool gut = true;
    for (int i = 0; i < 5; ++i) {
        char key[8];
        std::snprintf(key, sizeof key, "Zeile%d", i + 1);
        gut = p.WriteString(key, Zeile[i]) && gut;
    }
    return gut;
}

// ---- [Seitenrahmen] ----

void TRahmenGroessen::Lesen(bool global, bool projekt) {
    const std::string datei = LeseDateiErmitteln(global, projekt);
    TProfile p("Seitenrahmen", datei.c_str());
    // Frame styles outside 0 .. 3 become 0.
    Rahmenart = Auswahl(p.GetInt("Rahmenart", 0), 4, 0);
    char buf[39];
    // The colour is stored as one decimal COLORREF, unlike the r,g,b text of [BauteilGrafik]. The
    // default "255" is 0x0000FF, red.
    Text(p, "Farbe", buf, sizeof buf, "255");
    Farbe = TColor(COLORREF(std::atol(buf)));
    // Pen widths are held to 1 .. 8, so 0 reads as 1.
    Stiftdicke = Begrenzt(p.GetInt("Stiftdicke", 1), 1, 8);
}

bool TRahmenGroessen::Schreiben(bool global, bool projekt) {
    const std::string datei = SchreibDateiErmitteln(global, projekt);
    TProfile p("Seitenrahmen", datei.c_str());
    bool gut = p.WriteInt("Rahmenart", Rahmenart);
    gut = LongSchreiben(p, "Farbe", long(COLORREF(Farbe))) && gut;
    return p.WriteInt("Stiftdicke", Stiftdicke) && gut;
}

// ---- [Unterlegung] ----

void TUnterlegungsGroessen::Lesen(bool global, bool projekt) {
    const std::string datei = LeseDateiErmitteln(global, projekt);
    TProfile p("Unterlegung", datei.c_str());
    // The default is four grey entries written as decimal COLORREFs. Grey 225 gives 225 + 225·256
    // + 225·65536 = 14803425.
    const long grau = long(COLORREF(TColor(225, 225, 225)));
    char standard[64];
    std::snprintf(standard, sizeof standard, "%ld,%ld,%ld,%ld", grau, grau, grau, grau);
    char buf[39];
    Text(p, "Farben", buf, sizeof buf, standard);
    // Entries that the parse leaves untouched stay 0, which is black.
    long werte[4] = {};
    ProfileParseLongIntegers(buf, werte, 4);
    for (int i = 0; i < 4; ++i) {
        Farben[i] = TColor(COLORREF(werte[i]));
    }
}

bool TUnterlegungsGroessen::Schreiben(bool global, bool projekt) {
    const std::string datei = SchreibDateiErmitteln(global, projekt);
    TProfile p("Unterlegung", datei.c_str());
    long werte[4];
    for (int i = 0; i < 4; ++i) {
        werte[i] = long(COLORREF(Farben[i]));
    }
    char buf[kProfilWertLaenge];
    // Writes the four colours back in the same comma-separated decimal form that reading expects.
    ProfileMakeLongIntegers(buf, sizeof buf, werte, 4);
    return p.WriteString("Farben", buf);
}

// ---- [BauteilText] ----

namespace {

// Defaults of one report font. The array is indexed by the Schrift* constants, so its order must
// follow them. winkel is in tenths of a degree.
struct TSchriftVorgabe {
    const char* key;
    int hoehe;
    int gewicht;
    int kursiv;
    const char* face;
    int winkel;
};

// "Fußnote" in Windows-1252.
const TSchriftVorgabe kSchriften[AnzahlBerichtSchriften] = {
    {"TabellenKopf", -12, 700, 0, "Arial", 0},  {"Symbol", -12, 700, 0, "Symbol", 0},
    {"Tabelle", -12, 400, 0, "Arial", 0},       {"TabellenKopfVertikal", 12, 400, 0, "Arial", 900},
    {"Einheiten", -12, 400, 0, "Arial", 0},     {"Kommentar", -12, 400, 0, "Arial", 0},
    {"Warnung", -12, 400, 0, "Arial", 0},       {"Fu\xDFnote", -10, 700, 1, "Arial", 0},
    {"Titel", -20, 700, 1, "Arial", 0},         {"Beschriftung", -14, 700, 1, "Arial", 0},
    {"Kopfzeile", -16, 700, 0, "Arial", 0},     {"Fusszeile", -16, 700, 0, "Arial", 0},
    {"Formel", -13, 400, 1, "Arial", 0},        {"FormelIndex", -9, 400, 1, "Arial", 0},
    {"FormelSymbol", -13, 400, 1, "Symbol", 0},
};

const TColor kRot(255, 0, 0);

// The colour a font's key gives when the key is missing: black, red for warnings.
TColor Standardfarbe(int i) {
    // Only warnings default to red, so a missing Fußnote key reads black even though the
    // constructor starts that font red.
    return i == SchriftWarnung ? kRot : TColor(0, 0, 0);
}

} // namespace

// Makes a font from any source fit the pages before it is used or written.
void TBtTextGroessen::SchriftBegrenzen(LOGFONT& lf) {
    // The sign of the height says cell or character height; it stays.
    lf.lfHeight = Begrenzt(lf.lfHeight, -kSchrifthoeheGroesst, kSchrifthoeheGroesst);
    // The pages are laid out for each face's own proportions; the layout dialog sets no
    // width. A stretched font widens every line beyond its column and off the page.
    lf.lfWidth = 0;
    // Angles are in tenths of a degree, and ±3600 is one full turn.
    lf.lfEscapement = Begrenzt(lf.lfEscapement, -3600, 3600);
    lf.lfOrientation = Begrenzt(lf.lfOrientation, -3600, 3600);
    lf.lfWeight = Begrenzt(lf.lfWeight, 0, 1000);
}

// Fonts and colours start from the table. TabellenKopfVertikal alone has a positive (cell) height
// of 12 and an angle of 900.
TBtTextGroessen::TBtTextGroessen() {
    for (int i = 0; i < AnzahlBerichtSchriften; ++i) {
        const TSchriftVorgabe& v = kSchriften[i];
        std::memset(&lf[i], 0, sizeof lf[i]);
        lf[i].lfHeight = v.hoehe;
        lf[i].lfWeight = v.gewicht;
        lf[i].lfItalic = BYTE(v.kursiv);
        lf[i].lfEscapement = v.winkel;
        lf[i].lfOrientation = v.winkel;
        TextKopieren(lf[i].lfFaceName, sizeof lf[i].lfFaceName, v.face);
        Schrift[i] = TFont(lf[i]);
        Farbe[i] = TColor(0, 0, 0);
    }
    Farbe[SchriftWarnung] = kRot;
    Farbe[SchriftFussnote] = kRot;
}

// Clamps the font, then forces the table's angle for that slot. An out-of-range slot gets angle 0.
void TBtTextGroessen::SchriftVorgeben(int schrift, LOGFONT& lf) {
    SchriftBegrenzen(lf);
    const int winkel =
        schrift >= 0 && schrift < AnzahlBerichtSchriften ? kSchriften[schrift].winkel : 0;
    lf.lfEscapement = lf.lfOrientation = winkel;
}

// An out-of-range slot gives an empty key.
const char* TBtTextGroessen::Schluessel(int schrift) {
    return schrift >= 0 && schrift < AnzahlBerichtSchriften ? kSchriften[schrift].key : "";
}

// Ignores a null font or a bad slot. Otherwise it rebuilds the TFont so that lf and Schrift stay
// in step.
void TBtTextGroessen::SchriftSetzen(int schrift, const LOGFONT* neu) {
    if (!neu || schrift < 0 || schrift >= AnzahlBerichtSchriften) {
        return;
    }
    lf[schrift] = *neu;
    Schrift[schrift] = TFont(lf[schrift]);
}

// The derived fonts follow their parents. Symbol is TabellenKopf with the Symbol face. FormelIndex
// is Formel made smaller: −13 becomes −9, the table's own default. FormelSymbol is Formel with the
// Symbol face. Their colours are copied from the parents.
void TBtTextGroessen::AbgeleiteteBilden() {
    LOGFONT symbol = lf[SchriftTabellenKopf];
    TextKopieren(symbol.lfFaceName, sizeof symbol.lfFaceName, "Symbol");
    SymbolSetzen(&symbol);

    LOGFONT index = lf[SchriftFormel];
    // Heights are negative character heights: raising by 4 makes the font smaller.
    index.lfHeight += 4;
    FormelIndexSetzen(&index);

    LOGFONT formelSymbol = lf[SchriftFormel];
    TextKopieren(formelSymbol.lfFaceName, sizeof formelSymbol.lfFaceName, "Symbol");
    FormelSymbolSetzen(&formelSymbol);

    Farbe[SchriftSymbol] = Farbe[SchriftTabellenKopf];
    Farbe[SchriftFormelIndex] = Farbe[SchriftFormel];
    Farbe[SchriftFormelSymbol] = Farbe[SchriftFormel];
}

// Gives the key's text for a font and colour. Lesen uses it as the default, and Schreiben uses it
// as the value written.
std::string TBtTextGroessen::VorgabeBilden(const LOGFONT* l, TColor farbe) {
    char buf[kProfilWertLaenge];
    ProfileMakeFont(buf, TFont(*l), farbe);
    return buf;
}

void TBtTextGroessen::Lesen(bool global, bool projekt) {
    const std::string datei = LeseDateiErmitteln(global, projekt);
    TProfile p("BauteilText", datei.c_str());
    TColor gelesen[AnzahlBerichtSchriften];
    for (int i = 0; i < AnzahlBerichtSchriften; ++i) {
        // The default is built from the current font, so a missing key keeps the font the record
        // already holds.
        const std::string vorgabe = VorgabeBilden(&lf[i], Standardfarbe(i));
        char buf[80];
        Text(p, kSchriften[i].key, buf, sizeof buf, vorgabe.c_str());
        LOGFONT neu = lf[i];
        // Starts the colour at 0, so text that yields no colour reads black.
        unsigned long farbe = 0;
        ProfileParseFont(buf, &neu, &farbe);
        // Whatever the file says: each font keeps its own angle and the face's width.
        SchriftVorgeben(i, neu);
        SchriftSetzen(i, &neu);
        // The mask keeps only the 24 colour bits of the parsed value.
        gelesen[i] = TColor(COLORREF(farbe & 0xFFFFFF));
    }
    for (int i = 0; i < AnzahlBerichtSchriften; ++i) {
        Farbe[i] = gelesen[i];
    }
    // Derived fonts take their parents' colours whatever their own keys held.
    Farbe[SchriftSymbol] = gelesen[SchriftTabellenKopf];
    Farbe[SchriftFormelIndex] = gelesen[SchriftFormel];
    Farbe[SchriftFormelSymbol] = gelesen[SchriftFormel];
    TabellenHintergrund = FarbeLesen(p, "TabellenHintergrund", "225,225,225");
}

bool TBtTextGroessen::Schreiben(bool global, bool projekt) {
    const std::string datei = SchreibDateiErmitteln(global, projekt);
    TProfile p("BauteilText", datei.c_str());
    bool gut = true;
    for (int i = 0; i < AnzahlBerichtSchriften; ++i) {
        // A record set in code is written as reading would take it.
        SchriftVorgeben(i, lf[i]);
        SchriftSetzen(i, &lf[i]);
        TColor farbe = Farbe[i];
        // Derived fonts are written with Formel's colour, matching what reading assigns them.
        if (i == SchriftFormelIndex || i == SchriftFormelSymbol) {
            farbe = Farbe[SchriftFormel];
        }
        gut = p.WriteString(kSchriften[i].key, VorgabeBilden(&lf[i], farbe).c_str()) && gut;
    }
    return FarbeSchreiben(p, "TabellenHintergrund", TabellenHintergrund) && gut;
}

// ---- [BauteilGrafik] ----

namespace {

struct TFarbSchluessel {
    const char* key;
    const char* standard;
    void (TBtGrafikGroessen::*setzen)(TColor);
    TColor TBtGrafikGroessen::*feld;
};
const TFarbSchluessel kGrafikFarben[] = {
    {"TemperaturWFarbe", "0,0,255", &TBtGrafikGroessen::TemperaturWFarbeSetzen,
     &TBtGrafikGroessen::TemperaturWFarbe},
    {"TemperaturSHOFarbe", "0,255,0", &TBtGrafikGroessen::TemperaturSHOFarbeSetzen,
     &TBtGrafikGroessen::TemperaturSHOFarbe},
    {"TemperaturSDOFarbe", "255,0,0", &TBtGrafikGroessen::TemperaturSDOFarbeSetzen,
     &TBtGrafikGroessen::TemperaturSDOFarbe},
    {"DampfdruckFarbe", "0,0,255", &TBtGrafikGroessen::DampfdruckFarbeSetzen,
     &TBtGrafikGroessen::DampfdruckFarbe},
    {"SattdampfFarbe", "255,0,0", &TBtGrafikGroessen::SattdampfFarbeSetzen,
     &TBtGrafikGroessen::SattdampfFarbe},
};

struct TLinienSchluessel {
    const char* key;
    const char* standard;
    void (TBtGrafikGroessen::*setzen)(int, int);
    LOGPEN TBtGrafikGroessen::*stift;
};
const TLinienSchluessel kGrafikLinien[] = {
    {"DampfLinie", "1,1", &TBtGrafikGroessen::DampfLinieSetzen, &TBtGrafikGroessen::lpDampf},
    {"SattdampfLinie", "1,0", &TBtGrafikGroessen::SattdampfLinieSetzen,
     &TBtGrafikGroessen::lpSattdampf},
    {"TemperaturWLinie", "1,0", &TBtGrafikGroessen::TemperaturWLinieSetzen,
     &TBtGrafikGroessen::lpTemperaturW},
    {"TemperaturSHOLinie", "1,0", &TBtGrafikGroessen::TemperaturSHOLinieSetzen,
     &TBtGrafikGroessen::lpTemperaturSHO},
    {"TemperaturSDOLinie", "1,0", &TBtGrafikGroessen::TemperaturSDOLinieSetzen,
     &TBtGrafikGroessen::lpTemperaturSDO},
};

} // namespace

void TBtGrafikGroessen::Lesen(bool global, bool projekt) {
    const std::string datei = LeseDateiErmitteln(global, projekt);
    TProfile p("BauteilGrafik", datei.c_str());
    // Colours are read first. Each setter rebuilds all five pens from their LOGPENs.
    for (const auto& f : kGrafikFarben) {
        (this->*f.setzen)(FarbeLesen(p, f.key, f.standard));
    }
    for (const auto& l : kGrafikLinien) {
        char buf[80];
        Text(p, l.key, buf, sizeof buf, l.standard);
        // The pen is zeroed, so text that fails to parse gives width 0 and style 0 (PS_SOLID).
        LOGPEN stift{};
        ProfileParseLine(buf, &stift);
        // Widths of the line list (0 to 8); an unknown style draws solid.
        const int stil = stift.lopnStyle <= PS_DASHDOTDOT ? int(stift.lopnStyle) : PS_SOLID;
        (this->*l.setzen)(Begrenzt(stift.lopnWidth.x, 0, 8), stil);
    }
}

bool TBtGrafikGroessen::Schreiben(bool global, bool projekt) {
    const std::string datei = SchreibDateiErmitteln(global, projekt);
    TProfile p("BauteilGrafik", datei.c_str());
    bool gut = true;
    // Colours are written as r,g,b text, the same form FarbeLesen parses.
    for (const auto& f : kGrafikFarben) {
        gut = FarbeSchreiben(p, f.key, this->*f.feld) && gut;
    }
    for (const auto& l : kGrafikLinien) {
        char buf[kProfilWertLaenge];
        // The line text is made from a pen built from the current LOGPEN, so it carries width and
        // style as the setters left them.
        ProfileMakeLine(buf, TPen(this->*l.stift));
        gut = p.WriteString(l.key, buf) && gut;
    }
    return gut;
}
