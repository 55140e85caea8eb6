#pragma once

// A section (area part) of a component type: its layers, the outer-surface node of the moisture
// calculation and the results of the U-value, temperature, moisture and heat-storage
// calculations. The stored image is 1317 bytes: the head (0 to 97), the outer node as a layer
// image (98 to 726) and the rest (727 to 1316).

#include "model/physics/bauteilgrafik_basis.h"
#include "model/physics/klima.h"
#include "model/physics/schicht.h"
#include "platform/kern/container.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

struct TEinfachBauteilKopf {
    char Name[30];
    int16_t BereichNr; // index in the component type; sort key
    uint32_t GrafikSlot;
    int16_t FeuchteschutzErfuellt;
    int16_t TauwasserBewertung; // 0 none, 1 harmless, 2 doubtful
    char TauwasserKommentar[50];
    int16_t StatusAbschnitt;
    int16_t RollladenkastenStatus; // 0 none, 1 R >= 1.0, 2 below
    uint32_t SchichtenSlot;
};

struct TEinfachBauteilRest {
    double Flaechenanteil; // %
    int16_t OhneSchichten; // non-zero: U entered directly
    char Kommentar[100];   // text of a section whose U-value is entered directly
    int16_t Flaechenheizung;
    double U;
    double R; // counted layers without R_si, R_se
    double R_Rollladenkasten;
    double s_dSumme;
    TDiffusion Diffusion;
    TTaupunkt Taupunkt;
    double Gesamtdicke; // mm
    double AbstandReferenzlinie;
    int16_t GefachGeprueft;
    double Flaechenmasse;
    int16_t Reserve1159;
    double Reserve1161;
    double Reserve1169;
    int16_t MindestschutzErfuellt;
    int16_t TauwasserInVerdunstung;
    double DeltaU_Umkehrdach;
    int16_t IndexSchwachBelueftet;
    double R_abSchwachBelueftet;
    double DeltaU_SchwachBelueftet;
    int16_t HeindlBerechnet;
    double U_dyn;
    double DaempfungI;
    double PhasenverschiebungI;
    double DaempfungII;
    double PhasenverschiebungII;
    double Theta_si;
    double Theta_Ecke;
    double Phi_maxOberflaeche;
    double Phi_maxEcke;
    uint8_t TWD;
    double U_e;
    double g_TI;
    double Alpha;
    uint8_t LangwelligeAbstrahlung;
    uint8_t Gefach;
    uint8_t Reserve1308;
    double m_W_Ecke;
};

#pragma pack(pop)

// The most layers a section holds. Adding a layer to a full section does nothing; the
// editor refuses it with a message, and the project and catalogue readers refuse a section
// with more. The pages lay out every section up to this count on their fixed grids.
inline constexpr int kMaxSchichten = 50;

inline constexpr std::size_t EBOffsetAussenKnoten = 98;
inline constexpr std::size_t EBOffsetRest = 727;
inline constexpr std::size_t EBBildGroesse = 1317;
constexpr std::size_t EBRestOffset(std::size_t o) {
    return EBOffsetRest + o;
}

static_assert(sizeof(TEinfachBauteilKopf) == EBOffsetAussenKnoten);
static_assert(EBOffsetAussenKnoten + TSchicht::BildGroesse == EBOffsetRest);
static_assert(EBOffsetRest + sizeof(TEinfachBauteilRest) == EBBildGroesse);
static_assert(offsetof(TEinfachBauteilKopf, Name) == 0);
static_assert(offsetof(TEinfachBauteilKopf, BereichNr) == 30);
static_assert(offsetof(TEinfachBauteilKopf, GrafikSlot) == 32);
static_assert(offsetof(TEinfachBauteilKopf, FeuchteschutzErfuellt) == 36);
static_assert(offsetof(TEinfachBauteilKopf, TauwasserBewertung) == 38);
static_assert(offsetof(TEinfachBauteilKopf, TauwasserKommentar) == 40);
static_assert(offsetof(TEinfachBauteilKopf, StatusAbschnitt) == 90);
static_assert(offsetof(TEinfachBauteilKopf, RollladenkastenStatus) == 92);
static_assert(offsetof(TEinfachBauteilKopf, SchichtenSlot) == 94);
// The outer node's description-list slot and its layer count of the last moisture proof.
static_assert(EBOffsetAussenKnoten + offsetof(TBaustoffBild, TexteSlot) == 445);
static_assert(EBOffsetAussenKnoten + SchichtOffset(offsetof(TSchichtWerte, SchichtNr)) == 667);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Flaechenanteil)) == 727);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, OhneSchichten)) == 735);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Kommentar)) == 737);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Flaechenheizung)) == 837);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, U)) == 839);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, R)) == 847);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, R_Rollladenkasten)) == 855);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, s_dSumme)) == 863);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Diffusion)) == 871);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Diffusion)) + offsetof(TDiffusion, m_V) ==
              879);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Diffusion)) +
                  offsetof(TDiffusion, m_W_T) ==
              887);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Diffusion)) +
                  offsetof(TDiffusion, VerdunstungZuKlein) ==
              907);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Taupunkt)) == 917);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Gesamtdicke)) == 1133);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, AbstandReferenzlinie)) == 1141);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, GefachGeprueft)) == 1149);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Flaechenmasse)) == 1151);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Reserve1159)) == 1159);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Reserve1161)) == 1161);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Reserve1169)) == 1169);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, MindestschutzErfuellt)) == 1177);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, TauwasserInVerdunstung)) == 1179);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, DeltaU_Umkehrdach)) == 1181);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, IndexSchwachBelueftet)) == 1189);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, R_abSchwachBelueftet)) == 1191);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, DeltaU_SchwachBelueftet)) == 1199);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, HeindlBerechnet)) == 1207);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, U_dyn)) == 1209);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, DaempfungI)) == 1217);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, PhasenverschiebungI)) == 1225);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, DaempfungII)) == 1233);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, PhasenverschiebungII)) == 1241);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Theta_si)) == 1249);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Theta_Ecke)) == 1257);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Phi_maxOberflaeche)) == 1265);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Phi_maxEcke)) == 1273);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, TWD)) == 1281);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, U_e)) == 1282);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, g_TI)) == 1290);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Alpha)) == 1298);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, LangwelligeAbstrahlung)) == 1306);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Gefach)) == 1307);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, Reserve1308)) == 1308);
static_assert(EBRestOffset(offsetof(TEinfachBauteilRest, m_W_Ecke)) == 1309);

// Key figures of a section within a placed component (not stored).
struct EBStruct {
    double A = 0;                // m²
    double A_Anteil = 0;         // % of the envelope area
    double H[2] = {0, 0};        // W/K, [0] monthly, [1] heating-period method
    double H_Anteil[2] = {0, 0}; // % of the transmission heat loss without thermal bridges
};

class TPBauteil;
class TProjekt;

// The node list of the moisture calculation: entry i < n the layer i (its inner face),
// entry n the outer node.
using TKnotenListe = TIArrayAsVector<TSchicht>;

class TEinfachBauteil : public TEinfachBauteilKopf, public TEinfachBauteilRest {
public:
    TBauteilGrafikBasis* Grafik;     // owned
    TISListImp<TSchicht>* Schichten; // owned, sorted by SchichtNr
    TSchicht AussenKnoten;           // its SchichtNr: layer count of the last moisture proof

    TEinfachBauteil();
    TEinfachBauteil(const TEinfachBauteil& e);
    TEinfachBauteil& operator=(const TEinfachBauteil& e);
    ~TEinfachBauteil();

    bool operator==(const TEinfachBauteil& e) const { return BereichNr == e.BereichNr; }
    bool operator<(const TEinfachBauteil& e) const { return BereichNr < e.BereichNr; }

    int16_t AnzahlSchichtenGlaser() const { return AussenKnoten.SchichtNr; }
    int AnzahlSchichten() const { return Schichten->GetItemsInContainer(); }
    // Layer n in the order of SchichtNr, or null.
    TSchicht* Schicht(int n) const;

    // Record form: layer count, 1317-byte image, the layers in order. The reader keeps its
    // own drawing, list and description list; false when anything is cut short or the count
    // is negative (the layer list is then empty and the image untouched when it was short).
    bool Oeffnen(TBinaerLeser& f);
    // True only when the count, the image and every layer were written whole.
    bool Speichern(TBinaerSchreiber& f) const;
    int Speicherbedarf() const;
    // The stored image (slots 0).
    void BildSchreiben(unsigned char* ziel) const;

    // Layer operations; an index out of range does nothing, and so does adding a layer to a
    // section of kMaxSchichten layers.
    void SchichtAendern(short n, TBaustoff* m);
    void SchichtHinzufuegen(short n, TBaustoff* m);
    void SchichtLoeschen(short n);

    // Rebuilds the drawing object from this section and its component type.
    void SetBauteilGrafikNeu(TRBauteil* typ);

    // The key figures of the section within a placed component of area aPlatziert and
    // transmission loss hTPlatziert of a component type of U-value uTyp, with the envelope
    // area and the loss without thermal bridges of the variant.
    void EBGroessenBerechnen(double aPlatziert, const double hTPlatziert[2], double uTyp,
                             double aHuelle, const double hTOhneWB[2], EBStruct& eb) const;
    // The same for the placed component pb of the variant; the U-value of pb's component type
    // (0 when pb has none) divides its loss among the sections.
    void SetEBGroessen(const TPBauteil* pb, EBStruct& eb, const TProjekt* variante) const;

    // U-value (EN ISO 6946) and the figures collected on the way.
    void k_wertBerechnen(double R_si, double R_se, int, int, int, bool Umkehrdach);
    // SchichtNr of the waterproofing layer of an inverted roof, or -1.
    int UmkehrdachSchichtAbdichtung();

    // Temperatures of the two moisture periods, inside surface and corner.
    void TemperaturSchichten(TKlima k, double R_si, double R_se, short Umkehrdach);
    // Winter and the two summer profiles.
    void TemperaturVerlauf(TTemperatur t, double R_si, double R_se, short Umkehrdach);

    // Vapour pressure curve of one period through nodes 0 .. n.
    void DampfdruckKurveBerechnen(TKnotenListe& knoten, int n, int col, int a);
    // Formula values of the condensation cases.
    void TaupunktAusgabeAktualisieren(TKnotenListe knoten, TKlima k, int a);

    // Moisture proof (Glaser method).
    void FeuchteBerechnen(TKlima k, double R_si, int tauwasserVerdunstung);
    void TaupunkteBerechnen(TKnotenListe& knoten, short n, TDiffusion& d, int k, int saettigung);
    void TauwasserBerechnen(TKnotenListe& knoten, double t, int n, int k);
    void VerdunstungBerechnen(TKnotenListe& knoten, TDiffusion& d, double& t, short n,
                              int saettigung);

    // --- Heat storage, surface condensate and the whole section run ---
    // Dynamic U-value, amplitude damping and phase shift for the period T (h).
    void WaermespeicherBerechnen(double T, double R_si, double R_se);
    // Condensate on the inside surface (layer 0's m_W[0]) and in the corner (m_W_Ecke).
    void OberflaechentauwassermengeBerechnen(TKlima k);
    // Adapts the thickness (art 0) or the conductivity (art 1) of layer schichtNr so that the
    // section reaches the target of kind ziel (0 the U-value u, 1 no condensate in the corner,
    // 2 none on the inside surface). Recomputes nothing.
    void SchichtOptimieren(int schichtNr, short art, double u, short ziel, double R_si,
                           double R_se);
    bool GlaserDiagrammAnzeigenMoeglich() const;
    bool TemperaturVerlaufAnzeigenMoeglich() const;
    // U-value, then (mitFeuchte != 0) temperatures, moisture proof and surface condensate.
    void Berechnungen(TKlima k, TTemperatur t, double R_si, double R_se, int a1, int a2,
                      bool Umkehrdach, int a3, int tauwasserVerdunstung, int mitFeuchte);
    // --- end ---

    TEinfachBauteilKopf& Kopf() { return *this; }
    const TEinfachBauteilKopf& Kopf() const { return *this; }
    TEinfachBauteilRest& Rest() { return *this; }
    const TEinfachBauteilRest& Rest() const { return *this; }

private:
    // U with the two corrections of the U-value calculation taken out.
    double U_ohneKorrekturen(short Umkehrdach) const;
};

// List predicate: the section's number equals the int16 that p designates.
bool EBListCondFunc1(const TEinfachBauteil& e, void* p);
// After section n (an int that p designates) was deleted: later sections move up by one.
void EBListIterFunc1(TEinfachBauteil& e, void* p);

// The verdicts on the condensate and evaporable masses (m_W_T, m_V) of d: the evaporable mass
// below the condensate (compared to 3 decimals, from 0.0005 kg/m² of condensate on) and
// condensate above the limit of 1.0 kg/m² (0.5 when reduced).
void TauwasserUrteilen(TDiffusion& d, int16_t grenzeReduziert);

// Largest U-value of a light component of area mass m from the minimum thermal resistances;
// -1.0 when m lies outside [0, 300].
double InterpolationDINTabelle2(double m, double R_si, double R_se, bool erhoeht);

// Saturation vapour pressure (Pa) at theta (°C).
double Saettigungsdruck(double theta);
// Dew-point temperature (°C) of air at theta with relative humidity phi (fraction).
double Taupunkttemperatur(double phi, double theta);
