// Records of the project format "3.00": a component and a window are each one record (build-up
// and placement), with the stored results of the checks of the former heat-protection
// regulation, which the records compute themselves (WSVO). Materials, layers, sections and
// facades use the element templates of the later formats over their own images.
#pragma once

#include "model/dimlinie.h"
#include "model/physics/klima.h"
#include "model/schluessel.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"
#include "upgrade/altformat.h"
#include "upgrade/records/alt_elemente.h"

#include <cstddef>
#include <cstdint>
#include <string>

#pragma pack(push, 1)
// The 138-byte Glaser climate of 3.00.
struct TKlimaVersion3 {
    double Theta_i_T;
    double Theta_i_V;
    double Theta_e_T;
    double Theta_e_V;
    double Theta_x_V; // condensation zone, evaporation period
    double Phi_i_T;
    double Phi_i_V;
    double Phi_e_T;
    double Phi_e_V;
    double t_T;
    double t_V;
    char KlimaKommentar[50];

    // The standard climate of DIN 4108-3 with its name.
    TKlimaVersion3();
};

// The 332-byte material image of 3.00.
struct TBaustoffVersion3Bild {
    TBaustoffSchluessel Schluessel;
    char Name[35];
    double Rohdichte;
    double Lambda;
    double muMin;
    double muMax;
    double Dicke; // mm
    char Hersteller[5][45];
    std::uint32_t TexteZeiger;
    std::int16_t Wert316;
    double Wert318;
    std::int16_t Wert326;
    std::int16_t Wert328;
    std::int16_t Gruppe2; // the material group that 2.00 kept in its key

    TBaustoffVersion3Bild();
};

// The 142 bytes of layer values behind the material of a 3.00 layer.
struct TSchichtWerteVersion3 {
    double Werte332[10];
    double Werte412[6];
    std::int16_t Paar460[2];
    double Flaechenmasse;   // -1.0
    std::int16_t SchichtNr; // sort key

    TSchichtWerteVersion3();
};

// The 474-byte layer image of 3.00.
struct TSchichtVersion3Bild {
    TBaustoffVersion3Bild Baustoff;
    TSchichtWerteVersion3 Werte;
};

// The 652-byte section image of 3.00.
struct TEinfachBauteilV3Bild {
    char Name[30];
    std::int16_t BereichNr;
    std::uint32_t GrafikZeiger;
    std::int16_t Wert36;
    std::int16_t StatusA; // 0 none, 1 noted, 2 failed
    std::int16_t StatusB;
    std::uint32_t SchichtenZeiger;
    TSchichtVersion3Bild Arbeitsschicht;
    double Flaechenanteil; // per cent
    std::int16_t Wert528;
    std::int16_t Wert530;
    double U;
    double Werte540[3];
    TDiffusion Diffusion;
    double Wert610;   // the component keeps the maximum over its sections
    std::int16_t Art; // 0 ordinary; kind 1 is counted apart
    double Flaechenmasse;
    std::int16_t Wert628;
    double Wert630;
    std::int16_t Teilergebnis; // part limit met
    std::int16_t Wert640;
    std::int16_t Wert642;
    double Wert644;

    TEinfachBauteilV3Bild();
};

// The 340-byte component image of 3.00.
struct TBauteilVersion3Bild {
    TBauteilSchluessel Schluessel;
    char Name[30];
    std::int16_t Nummer;
    std::int16_t FassadenNummer;
    std::int32_t Wert46;
    std::int16_t StatusB;
    std::int16_t StatusA;
    std::int16_t Wert54;
    std::int16_t AbschnitteOk;
    std::int16_t RegelOk;
    std::int16_t MindestOk;
    std::int16_t Art1Status;
    std::int16_t Wert64;
    std::int16_t Bauteilart; // 0 to 9
    std::int16_t Unterart;
    double R_si;
    double R_se;
    double A; // net area, m²
    TKlimaVersion3 Klima;
    std::uint32_t TexteZeiger;
    std::uint32_t AbschnitteZeiger;
    std::uint32_t MasseZeiger;
    double U;
    double GrenzeNeu;
    double GrenzeAlt;
    double GrenzeMin;
    double GrenzeTeil;
    double Faktor;
    double Q_T;
    double Max610;
    double m;
    std::int16_t MindestschutzGilt;
    double Wert318;
    std::int16_t Werte326[3];
    double Wert332;

    TBauteilVersion3Bild();
};

// The 501-byte window image of 3.00.
struct TFensterVersion3Bild {
    TFensterSchluessel Schluessel;
    char Name[30];
    char Bezeichnung[30]; // orders the catalogue's pointer list
    std::int16_t Nummer;
    std::int32_t Wert74;
    std::int16_t GrenzeOk;
    std::int16_t FugenOk;
    std::int16_t BedingungOk;
    double g;
    double Fugenkoeffizient;
    std::int16_t Bedingung1;
    std::int16_t Bedingung2;
    std::int16_t Verglasungsart;
    std::int16_t Wert106;
    double Anteil; // above 40 no solar gain
    double Wert116;
    double Wert124;
    std::int16_t Wert132;
    double Wert134;
    std::int16_t AusTabelle;
    char Hersteller[5][45];
    std::int16_t Werte369[3];
    std::uint32_t MasseZeiger;
    std::uint32_t TexteZeiger;
    double A;
    double A_Bilanz;
    double Faktor1;
    double Faktor2;
    std::int16_t Orientierung; // class 0 to 4
    double Neigung;
    double Verschattung;
    double FassadenNummer; // a double in this format
    double Wert441;
    std::int16_t Fensterart;
    std::int16_t Minderungsklasse;
    double U;
    double U_eq;
    double Q_S;
    double Q_S_roh;
    double Q_T;
    double Minderung;

    TFensterVersion3Bild();
};

// The 210-byte facade image of 3.00.
struct TFassadeVersion3Bild {
    std::int16_t Nummer;
    char Name[30];
    std::uint32_t ElementeZeiger;
    std::uint32_t TexteZeiger;
    std::int16_t Art; // 1 real facade, 0 the pool
    double SolarAnteil;
    double FensterAnteil;
    double Gesamtflaeche;
    double Fensterflaeche;
    double FensterBilanz;
    double Solarflaeche;
    double g_Mittel;
    double F1F2g_Mittel;
    double Wert106;
    std::int16_t Orientierung;
    double F1_Mittel;
    double F2_Mittel;
    double Q_T;
    double Q_T_Fenster;
    double Q_S;
    double U_Mittel;
    double U_eqMittel;
    double Werte172[3];
    std::int16_t FensterGrenze;
    std::int16_t Fugen;
    std::int16_t Bedingung;
    std::int16_t FensterartDa;
    std::int16_t SommerMit;        // with sun protection: 0, 1 met, 2 failed
    std::int16_t SommerVerglasung; // the glazing alone
    std::int16_t KWert;            // 0 not required, 1 met, 2 failed

    TFassadeVersion3Bild();
};

// The 852-byte variant image of 3.00.
struct TProjektVersion3Daten {
    char Name[30];
    std::int16_t Variantennummer;
    std::int16_t NaechstesFenster;
    std::int16_t NaechstesBauteil;
    double Fugengrenze;
    std::int16_t StatusB;
    std::int16_t StatusA;
    std::int16_t FensterGrenzeStatus;
    std::int16_t FassadenKStatus;
    std::int16_t FugenStatus;
    std::int16_t SommerStatus;
    std::int16_t FensterBedingung;
    std::int16_t TeilnachweiseOk;
    std::int16_t U_eqOk;
    std::int16_t GrenzwerteOk;
    std::int16_t MindestOk;
    std::int16_t Bestanden;
    std::int16_t Baufall; // 0 or 1 new building, 2 alteration
    std::int16_t Nutzung;
    std::int16_t Vereinfacht;
    std::int16_t FassadenKPruefen;
    std::int16_t Orientierung2;
    std::int16_t FugenBedingung;
    std::int16_t NormaleTemperaturen;
    std::int16_t NurVolumen;
    TKlimaVersion3 Klima;
    double Wert222;
    char Texte[9][30];
    std::uint32_t ListenZeiger[6];
    std::int16_t Lueftungsanlage;
    std::int16_t LueftungAngerechnet;
    std::int16_t Sonderfall;
    double Q_H;
    double Q_H_V;
    double LueftungWert;
    double Wert554;
    double Grenze_V;
    double Grenze2;
    double Q_T;
    double Q_T_Bauteile;
    double Q_T_Fenster;
    double Q_T_Dach;
    double Q_T_Boden;
    double Werte618[2];
    double Q_T_V;
    double Grenze_T_V;
    double Q_L;
    double Q_I;
    double Q_I_Eingabe;
    double Q_S;
    double U_eqMittel;
    double Fensterflaeche;
    double Werte698[5];
    double Bauteilflaeche;
    double HeizVolumen; // m³
    double Wert754;
    std::int16_t Wert762;
    std::int16_t Wert764;
    std::int16_t Wert766;
    std::int16_t Wert768;
    std::int16_t HeizbedarfOk;
    double U_Fassaden;
    double Fassadenflaeche;
    char Text788[64];

    TProjektVersion3Daten();
};

// The 88-byte collection image of 3.00: no counter.
struct TGesamtProjektVersion3Daten {
    char ProjektDatei[80];
    std::uint32_t ProjekteZeiger;
    std::uint32_t AktuellesProjektZeiger;

    TGesamtProjektVersion3Daten();
};
#pragma pack(pop)

static_assert(sizeof(TKlimaVersion3) == 138);
static_assert(offsetof(TKlimaVersion3, KlimaKommentar) == 88);
static_assert(sizeof(TBaustoffVersion3Bild) == 332);
static_assert(offsetof(TBaustoffVersion3Bild, Hersteller) == 87);
static_assert(offsetof(TBaustoffVersion3Bild, TexteZeiger) == 312);
static_assert(offsetof(TBaustoffVersion3Bild, Wert318) == 318);
static_assert(offsetof(TBaustoffVersion3Bild, Gruppe2) == 330);
static_assert(sizeof(TSchichtVersion3Bild) == 474);
static_assert(offsetof(TSchichtVersion3Bild, Werte) + offsetof(TSchichtWerteVersion3, Paar460) ==
              460);
static_assert(offsetof(TSchichtVersion3Bild, Werte) +
                  offsetof(TSchichtWerteVersion3, Flaechenmasse) ==
              464);
static_assert(offsetof(TSchichtVersion3Bild, Werte) + offsetof(TSchichtWerteVersion3, SchichtNr) ==
              472);
static_assert(sizeof(TEinfachBauteilV3Bild) == 652);
static_assert(offsetof(TEinfachBauteilV3Bild, StatusA) == 38);
static_assert(offsetof(TEinfachBauteilV3Bild, SchichtenZeiger) == 42);
static_assert(offsetof(TEinfachBauteilV3Bild, Arbeitsschicht) == 46);
static_assert(offsetof(TEinfachBauteilV3Bild, Flaechenanteil) == 520);
static_assert(offsetof(TEinfachBauteilV3Bild, U) == 532);
static_assert(offsetof(TEinfachBauteilV3Bild, Diffusion) == 564);
static_assert(offsetof(TEinfachBauteilV3Bild, Wert610) == 610);
static_assert(offsetof(TEinfachBauteilV3Bild, Art) == 618);
static_assert(offsetof(TEinfachBauteilV3Bild, Flaechenmasse) == 620);
static_assert(offsetof(TEinfachBauteilV3Bild, Teilergebnis) == 638);
static_assert(offsetof(TEinfachBauteilV3Bild, Wert644) == 644);
static_assert(sizeof(TBauteilVersion3Bild) == 340);
static_assert(offsetof(TBauteilVersion3Bild, FassadenNummer) == 44);
static_assert(offsetof(TBauteilVersion3Bild, Wert46) == 46);
static_assert(offsetof(TBauteilVersion3Bild, Art1Status) == 62);
static_assert(offsetof(TBauteilVersion3Bild, Bauteilart) == 66);
static_assert(offsetof(TBauteilVersion3Bild, A) == 86);
static_assert(offsetof(TBauteilVersion3Bild, Klima) == 94);
static_assert(offsetof(TBauteilVersion3Bild, TexteZeiger) == 232);
static_assert(offsetof(TBauteilVersion3Bild, MasseZeiger) == 240);
static_assert(offsetof(TBauteilVersion3Bild, U) == 244);
static_assert(offsetof(TBauteilVersion3Bild, Faktor) == 284);
static_assert(offsetof(TBauteilVersion3Bild, Q_T) == 292);
static_assert(offsetof(TBauteilVersion3Bild, MindestschutzGilt) == 316);
static_assert(offsetof(TBauteilVersion3Bild, Wert332) == 332);
static_assert(sizeof(TFensterVersion3Bild) == 501);
static_assert(offsetof(TFensterVersion3Bild, Nummer) == 72);
static_assert(offsetof(TFensterVersion3Bild, g) == 84);
static_assert(offsetof(TFensterVersion3Bild, Bedingung1) == 100);
static_assert(offsetof(TFensterVersion3Bild, Verglasungsart) == 104);
static_assert(offsetof(TFensterVersion3Bild, Anteil) == 108);
static_assert(offsetof(TFensterVersion3Bild, AusTabelle) == 142);
static_assert(offsetof(TFensterVersion3Bild, Hersteller) == 144);
static_assert(offsetof(TFensterVersion3Bild, MasseZeiger) == 375);
static_assert(offsetof(TFensterVersion3Bild, A) == 383);
static_assert(offsetof(TFensterVersion3Bild, Orientierung) == 415);
static_assert(offsetof(TFensterVersion3Bild, FassadenNummer) == 433);
static_assert(offsetof(TFensterVersion3Bild, Fensterart) == 449);
static_assert(offsetof(TFensterVersion3Bild, U) == 453);
static_assert(offsetof(TFensterVersion3Bild, Minderung) == 493);
static_assert(sizeof(TFassadeVersion3Bild) == 210);
static_assert(offsetof(TFassadeVersion3Bild, Art) == 40);
static_assert(offsetof(TFassadeVersion3Bild, g_Mittel) == 90);
static_assert(offsetof(TFassadeVersion3Bild, Orientierung) == 114);
static_assert(offsetof(TFassadeVersion3Bild, Q_T) == 132);
static_assert(offsetof(TFassadeVersion3Bild, Werte172) == 172);
static_assert(offsetof(TFassadeVersion3Bild, FensterGrenze) == 196);
static_assert(offsetof(TFassadeVersion3Bild, KWert) == 208);
static_assert(sizeof(TProjektVersion3Daten) == 852);
static_assert(offsetof(TProjektVersion3Daten, Fugengrenze) == 36);
static_assert(offsetof(TProjektVersion3Daten, Bestanden) == 66);
static_assert(offsetof(TProjektVersion3Daten, NurVolumen) == 82);
static_assert(offsetof(TProjektVersion3Daten, Klima) == 84);
static_assert(offsetof(TProjektVersion3Daten, Wert222) == 222);
static_assert(offsetof(TProjektVersion3Daten, Texte) == 230);
static_assert(offsetof(TProjektVersion3Daten, ListenZeiger) == 500);
static_assert(offsetof(TProjektVersion3Daten, Lueftungsanlage) == 524);
static_assert(offsetof(TProjektVersion3Daten, Q_H) == 530);
static_assert(offsetof(TProjektVersion3Daten, LueftungWert) == 546);
static_assert(offsetof(TProjektVersion3Daten, Q_T) == 578);
static_assert(offsetof(TProjektVersion3Daten, Q_T_V) == 634);
static_assert(offsetof(TProjektVersion3Daten, Q_I_Eingabe) == 666);
static_assert(offsetof(TProjektVersion3Daten, Fensterflaeche) == 690);
static_assert(offsetof(TProjektVersion3Daten, Bauteilflaeche) == 738);
static_assert(offsetof(TProjektVersion3Daten, HeizVolumen) == 746);
static_assert(offsetof(TProjektVersion3Daten, Wert762) == 762);
static_assert(offsetof(TProjektVersion3Daten, HeizbedarfOk) == 770);
static_assert(offsetof(TProjektVersion3Daten, U_Fassaden) == 772);
static_assert(offsetof(TProjektVersion3Daten, Text788) == 788);
static_assert(sizeof(TGesamtProjektVersion3Daten) == 88);

using TBaustoffVersion3 = TBaustoffAlt<TBaustoffVersion3Bild>;
using TSchichtVersion3 = TSchichtAlt<TSchichtVersion3Bild>;
using TEinfachBauteilV3 = TEinfachBauteilAlt<TEinfachBauteilV3Bild, TSchichtVersion3>;

// Bytes a material takes in a file: 131 per text line and 334.
int Speicherbedarf(const TBaustoffVersion3& b);

// A component of 3.00: build-up and placement in one record.
class TBauteilVersion3 : public TBauteilVersion3Bild {
public:
    TBauteilVersion3() = default;
    TBauteilVersion3(const TBauteilVersion3& o);
    TBauteilVersion3& operator=(const TBauteilVersion3& o);

    // A numbered one by type, then number; one without number by key.
    bool operator==(const TBauteilVersion3& o) const;
    bool operator<(const TBauteilVersion3& o) const;

    // Counts of sections, dimension lines and text lines, the image, the sections, the
    // dimension lines, the lines. 0 read, 1 no data at the start, -1 cut short or negative.
    int Oeffnen(TBinaerLeser& leser);
    bool Speichern(TBinaerSchreiber& schreiber) const;

    // The means over the sections: U, the largest value at 610, the area mass, the state of
    // the sections of kind 1.
    void Mittelwerte();
    // The check of the component against the former heat-protection regulation and the
    // minimum heat protection: building case, normal inside temperatures, simplified
    // procedure.
    void WSVO(int baufall, int normaleTemperaturen, int vereinfacht);

    const TBauteilVersion3Bild& Abbild() const { return *this; }

    TAltListe<TEinfachBauteilV3> Flaechenanteile;
    TISListImp<TDimVolumen> Masse;
    TISListImp<TTextString> Texte;

private:
    void ListenKopieren(const TBauteilVersion3& o);
};

// A window of 3.00.
class TFensterVersion3 : public TFensterVersion3Bild {
public:
    TFensterVersion3() = default;
    TFensterVersion3(const TFensterVersion3& o);
    TFensterVersion3& operator=(const TFensterVersion3& o);

    bool operator==(const TFensterVersion3& o) const;
    bool operator<(const TFensterVersion3& o) const;

    // Counts of dimension lines and text lines, the image, the dimension lines, the lines.
    // 0 read, 1 no data at the start, -1 cut short or negative.
    int Oeffnen(TBinaerLeser& leser);
    bool Speichern(TBinaerSchreiber& schreiber) const;

    // The window values for the heat balance: building case, normal inside temperatures,
    // orientation class 2 for every window, the special setting, the limit of the joint
    // coefficient.
    void WSVO(int baufall, int normaleTemperaturen, int orientierung2, int sonderfall,
              double fugengrenze);

    const TFensterVersion3Bild& Abbild() const { return *this; }

    TISListImp<TDimVolumen> Masse;
    TISListImp<TTextString> Texte;
};

// The radiation pair (I, S) of an orientation class. A class outside 0 to 4 takes the pair of
// class 2, so that no window is left without one.
struct TStrahlung {
    double I;
    double S;
};
TStrahlung StrahlungNachKlasse(int klasse);
// The reduction factor of a reduction class: 0.7, 0.6, 0.5, else 1.0.
double MinderungNachKlasse(int klasse);

// A facade of 3.00 with its sums.
class TFassadeVersion3 : public TFassadeAlt<TFassadeVersion3Bild> {
public:
    // The facade's sums over its components and windows; computes each of its windows.
    void WSVO(TAltListe<TBauteilVersion3>& bauteile, TAltListe<TFensterVersion3>& fenster,
              int baufall, int normaleTemperaturen, int orientierung2, int sonderfall,
              double fugengrenze);
    void SommerPruefen(int baufall, int normaleTemperaturen, int sonderfall);
    void KWertPruefen(int gefordert);
};

// A variant of 3.00.
class TProjektVersion3 : public TProjektVersion3Daten {
public:
    TProjektVersion3() = default;
    TProjektVersion3(const TProjektVersion3&) = delete;
    TProjektVersion3& operator=(const TProjektVersion3&) = delete;

    bool operator<(const TProjektVersion3& o) const { return Variantennummer < o.Variantennummer; }
    bool operator==(const TProjektVersion3& o) const {
        return Variantennummer == o.Variantennummer;
    }

    // Six counts, the image, the components, windows, both text lists, facades and volume
    // lines. 0 read, 1 no data at the start, -1 anything short or negative (lists emptied).
    int Oeffnen(TBinaerLeser& leser);

    // The area sums of the variant.
    void Flaechen();
    // The balance of the variant.
    void WSVO();
    // The whole calculation in its order: components, facades, areas, balance.
    void Berechnen();

    TBauteilVersion3* BauteilSuchen(std::int16_t nummer) const;
    TFensterVersion3* FensterSuchen(std::int16_t nummer) const;

    TAltListe<TBauteilVersion3> Bauteile;
    TAltListe<TFensterVersion3> Fenster;
    TAltListe<TTextString> Zusatztexte;
    TAltListe<TTextString> Kommentar;
    TAltListe<TFassadeVersion3> Fassaden;
    TAltListe<TDimVolumen> Volumen;

    void ListenLeeren();
};

// The collection of 3.00.
class TGesamtProjektVersion3 : public TGesamtProjektVersion3Daten {
public:
    using Bild = TGesamtProjektVersion3Daten;
    static constexpr int Nummer = 3;

    explicit TGesamtProjektVersion3(const std::string& ordner = std::string());
    TGesamtProjektVersion3(const TGesamtProjektVersion3&) = delete;
    TGesamtProjektVersion3& operator=(const TGesamtProjektVersion3&) = delete;
    ~TGesamtProjektVersion3() { delete Projekte; }

    // Reads a 3.00 project file (results as SammlungLesen gives them); a file whose
    // components and windows carry no facade numbers yet gets them from the facades.
    int Oeffnen(TBinaerLeser& leser, const std::string& pfad);
    int Oeffnen(const std::string& pfad);
    void NachDemLesen(const std::string& pfad);

    // Whether the components and windows carry facade numbers (the first variant with a
    // component decides, else the windows).
    bool Nummeriert() const;
    // Each component and window gets the number of the (last) facade that lists it.
    void BauteilFassadenNummernAktualisieren();

    const std::string& ProjektPfad() const { return projektPfad_; }

    TAltListe<TProjektVersion3>* Projekte = new TAltListe<TProjektVersion3>;
    TProjektVersion3* AktuellesProjekt = nullptr;

private:
    std::string projektPfad_;
};

// The name-list record of a 3.00 component catalogue: by name without regard to case, then
// by key.
using TBTZeigerVersion3 = TNamensZeiger<TBauteilVersion3>;

// The name-list record of a 3.00 window catalogue: by the second name without regard to case,
// then by key.
struct TFensterZeigerVersion3 {
    TFensterVersion3* Zeiger = nullptr;

    bool operator==(const TFensterZeigerVersion3& o) const;
    bool operator<(const TFensterZeigerVersion3& o) const;
};

bool BTV3ListCondFunc1(const TBauteilVersion3& b, void* arg);
bool FV3ListCondFunc1(const TFensterVersion3& f, void* arg);
