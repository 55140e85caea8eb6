#include "main/shell/shell_zustand.h"

#include "main/report/layout_vorrat.h"
#include "model/drawings/layout_grafik.h"
#include "model/gesamtprojekt.h"

#include "platform/kern/profile.h"
#include "platform/kern/text.h"

#include <cctype>
#include <cstdio>
#include <cstring>

char BauteilArtNamen[9][40];
char BauteilArtNamenPlural[9][40];
char BaustoffGruppenNamen[14][40];
char AlleText[40];

TGesamtProjekt* OffenesProjekt = nullptr;
TBaustoffDatei* BaustoffKatalog = nullptr;
TFensterDatei* FensterKatalog = nullptr;
TBauteilDatei* BauteilKatalog = nullptr;
TWindow* ProjektWindow = nullptr;

TWindow* SWRaumWindow = nullptr;
TWindow* SWA1RaumWindow = nullptr;
TWindow* ProjektDatenWindow = nullptr;
TWindow* EnergieDatenWindow = nullptr;
TWindow* TempVergleichWindow = nullptr;
TWindow* GlaserVergleichWindow = nullptr;
TWindow* MassenDatenWindow = nullptr;
TWindow* AnlagenbewertungWindow = nullptr;
TWindow* EnergiebedarfsausweisWindow = nullptr;
TWindow* KfWCO2Window = nullptr;
TWindow* SWDatenWindow = nullptr;
TWindow* SWA1DatenWindow = nullptr;
TWindow* FassadenDatenWindow = nullptr;
TWindow* BauteilViewWindow = nullptr;
TWindow* FlaechenDatenWindow = nullptr;
TWindow* BtAusDateiWindow = nullptr;
TWindow* FnstAusDateiWindow = nullptr;
TWindow* BaustoffKatalogWindow = nullptr;
TWindow* WaermeschutzWindow = nullptr;
TWindow* FeuchteschutzWindow = nullptr;

TFensterListe FensterDatenWindows;
TFensterListe BauteilDatenWindows;
TFensterListe PeriodenDatenWindows;
TFensterListe VergleichDatenWindows;
TFensterListe BauteilGlaserWindows;
TFensterListe BauteilTempWindows;
TFensterListe BauteilWindows;
TFensterListe FensterWindows;

int ProjektGeoeffnet = 0;
int ProjektGeaendert = 0;
int ProjektUnbenannt = 0;
int BauteilKatalogOffen = 0;
int FensterKatalogOffen = 0;
int BaustoffKatalogOffen = 0;
int BaustoffWahlOffen = 0;
int BtAusDateiWindowOffen = 0;
int FnstAusDateiWindowOffen = 0;
int NachweisListenart = 1;

std::uint8_t Banding = 0;
std::uint8_t AutoSpeichern = 0;
int SpeicherIntervall = 0;
std::uint8_t StatuszeileAn = 0;
std::uint8_t SymbolleisteAn = 0;

char ProgrammPfad[260];
char HilfeDatei[260];
TStatusBarZeit* StatusZeile = nullptr;

namespace {

bool IstEin(const char* wert) {
    if (std::strcmp(wert, "1") == 0) {
        return true;
    }
    const char* wahr = "true";
    std::size_t i = 0;
    for (; wert[i] && wahr[i]; ++i) {
        if (std::tolower(static_cast<unsigned char>(wert[i])) != wahr[i]) {
            return false;
        }
    }
    return wert[i] == 0 && wahr[i] == 0;
}

void TexteLaden(char (*ziel)[40], UINT erste, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        LoadString(nullptr, erste + UINT(i), ziel[i], 40);
    }
}

} // namespace

bool SchalterLesen(const char* section, const char* key, const char* standard) {
    char wert[9] = {};
    GetPrivateProfileString(section, key, standard, wert, sizeof wert, kGebplanIni);
    return IstEin(wert);
}

void BandingLesen() {
    Banding = SchalterLesen("Drucker", "Banding", "") ? 1 : 0;
}

void OptionenLesen() {
    StatuszeileAn = SchalterLesen("Einstellungen", "Statuszeile", "1") ? 1 : 0;
    SymbolleisteAn = SchalterLesen("Einstellungen", "Symbolleiste", "1") ? 1 : 0;
    AutoSpeichern = SchalterLesen("Speichern", "Auto", "") ? 1 : 0;
    // Leading digits (with a sign) as a number, compared unsigned: negative values and
    // anything above 60 become 60.
    char wert[9] = {};
    GetPrivateProfileString("Speichern", "Intervall", "1", wert, sizeof wert, kGebplanIni);
    long zahl = 0;
    const char* p = wert;
    bool negativ = false;
    if (*p == '-' || *p == '+') {
        negativ = *p == '-';
        ++p;
    }
    while (std::isdigit(static_cast<unsigned char>(*p)) && zahl <= 1000000) {
        zahl = zahl * 10 + (*p++ - '0');
    }
    if (negativ) {
        zahl = -zahl;
    }
    SpeicherIntervall = static_cast<unsigned long>(zahl) > 60 ? 60 : int(zahl);
}

bool OptionenSchreiben() {
    char intervall[16];
    std::snprintf(intervall, sizeof intervall, "%d", SpeicherIntervall);
    bool ok = WritePrivateProfileString("Einstellungen", "Statuszeile", StatuszeileAn ? "1" : "0",
                                        kGebplanIni);
    ok = WritePrivateProfileString("Einstellungen", "Symbolleiste", SymbolleisteAn ? "1" : "0",
                                   kGebplanIni) &&
         ok;
    ok = WritePrivateProfileString("Speichern", "Auto", AutoSpeichern ? "1" : "0", kGebplanIni) &&
         ok;
    ok = WritePrivateProfileString("Speichern", "Intervall", intervall, kGebplanIni) && ok;
    return ok;
}

void ProgrammPfadSetzen(const std::string& ordner) {
    std::string p = ordner;
    if (p.empty() || p.back() != '/') {
        p += '/';
    }
    TextKopieren(ProgrammPfad, sizeof ProgrammPfad, p);
    TextKopieren(HilfeDatei, sizeof HilfeDatei, std::string(ProgrammPfad) + "qks_viruzo.hlp");
}

void ShellTexteLaden() {
    TexteLaden(BauteilArtNamen, 7137, 9);
    TexteLaden(BauteilArtNamenPlural, 7157, 9);
    TexteLaden(BaustoffGruppenNamen, 7379, 14);
    LoadString(nullptr, 7379, AlleText, sizeof AlleText);
}

void ShellZustandZuruecksetzen() {
    std::memset(BauteilArtNamen, 0, sizeof BauteilArtNamen);
    std::memset(BauteilArtNamenPlural, 0, sizeof BauteilArtNamenPlural);
    std::memset(BaustoffGruppenNamen, 0, sizeof BaustoffGruppenNamen);
    std::memset(AlleText, 0, sizeof AlleText);
    OffenesProjekt = nullptr;
    BaustoffKatalog = nullptr;
    FensterKatalog = nullptr;
    BauteilKatalog = nullptr;
    ProjektWindow = nullptr;
    for (TWindow** f :
         {&SWRaumWindow, &SWA1RaumWindow, &ProjektDatenWindow, &EnergieDatenWindow,
          &TempVergleichWindow, &GlaserVergleichWindow, &MassenDatenWindow, &AnlagenbewertungWindow,
          &EnergiebedarfsausweisWindow, &KfWCO2Window, &SWDatenWindow, &SWA1DatenWindow,
          &FassadenDatenWindow, &BauteilViewWindow, &FlaechenDatenWindow, &BtAusDateiWindow,
          &FnstAusDateiWindow, &BaustoffKatalogWindow}) {
        *f = nullptr;
    }
    WaermeschutzWindow = nullptr;
    FeuchteschutzWindow = nullptr;
    for (TFensterListe* l :
         {&FensterDatenWindows, &BauteilDatenWindows, &PeriodenDatenWindows, &VergleichDatenWindows,
          &BauteilGlaserWindows, &BauteilTempWindows, &BauteilWindows, &FensterWindows}) {
        l->clear();
    }
    ProjektGeoeffnet = ProjektGeaendert = ProjektUnbenannt = 0;
    BauteilKatalogOffen = FensterKatalogOffen = BaustoffKatalogOffen = BaustoffWahlOffen = 0;
    BtAusDateiWindowOffen = FnstAusDateiWindowOffen = 0;
    NachweisListenart = 1;
    Banding = AutoSpeichern = StatuszeileAn = SymbolleisteAn = 0;
    SpeicherIntervall = 0;
    std::memset(ProgrammPfad, 0, sizeof ProgrammPfad);
    std::memset(HilfeDatei, 0, sizeof HilfeDatei);
    StatusZeile = nullptr;
}

void LayoutProjektpfadAbgleichen() {
    const std::string pfad =
        ProjektGeoeffnet && OffenesProjekt ? OffenesProjekt->ProjektPfad() : std::string();
    if (pfad == TIniEinstellungenGroessen::Projektpfad()) {
        return;
    }
    TIniEinstellungenGroessen::ProjektpfadSetzen(pfad);
    LayoutVorratVerwerfen();
}
