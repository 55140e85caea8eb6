// Records of the project format "2.00": the first format with a collection and variants. A
// variant stores the components it shares with the main project by number only; the main
// project owns them.
#pragma once

#include "upgrade/records/v1.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#pragma pack(push, 1)
// The 588-byte section image: the 1.00 section and 38 bytes of results.
struct TEinfachBauteilV2Bild {
    TEinfachBauteilVersion1Bild V1;
    double Wert550; // the component keeps the maximum over its sections
    std::int16_t Art;
    double Flaechenmasse;
    double Wert568;
    std::int16_t Teilergebnis;
    std::int16_t Wert578;
    double Wert580;

    TEinfachBauteilV2Bild();
    TEinfachBauteilVersion1Bild& Basis() { return V1; }
    const TEinfachBauteilVersion1Bild& Basis() const { return V1; }
};

// The 667-byte component image: a key, the 1.00 component, 38 bytes more.
struct TBauteilVersion2Bild {
    TBauteilSchluessel Schluessel;
    TBauteilVersion1Bild V1;
    double Max629;
    double SeiteA; // m, for the area take-off
    double SeiteB;
    double Wert653;
    std::int16_t Wert661;
    std::int16_t Wert663;
    std::int16_t Wert665; // a double from 3.00 on

    TBauteilVersion2Bild();
    TBauteilVersion1Bild& Basis() { return V1; }
    const TBauteilVersion1Bild& Basis() const { return V1; }
};

// The 632-byte project (variant) image.
struct TProjektVersion2Bild {
    char Name[30];
    std::int16_t Variante; // 0 the main project
    std::int16_t Nummer;   // order and equality of the projects
    double Fugengrenze;
    std::int16_t Zustaende[6];     // 42 to 53
    std::int16_t Werte54[4];       // 54 to 61
    std::int16_t Einstellungen[7]; // building case at 62 ... normal inside temperatures at 74
    TKlimaVersion1_2 Klima;
    double Wert164;
    char Texte[9][30];
    std::uint32_t ListenZeiger[3];
    std::int16_t Lueftungsanlage;
    std::int16_t Sonderfall;
    double Q_H;
    double Q_H_V;
    double LueftungWert;
    double Wert482;
    double Ergebnisse[16]; // 490 to 617: component area at [14] (602), heated volume at [15]
    double Wert618;
    std::int16_t Wert626;
    std::int16_t Wert628;
    std::int16_t HeizbedarfOk;

    TProjektVersion2Bild();
};

// The 90-byte collection image.
struct TGesamtProjektVersion2Daten {
    char ProjektDatei[80];
    std::int16_t Zaehler;
    std::uint32_t ProjekteZeiger;
    std::uint32_t AktuellesProjektZeiger;

    TGesamtProjektVersion2Daten();
};
#pragma pack(pop)

static_assert(sizeof(TEinfachBauteilV2Bild) == 588);
static_assert(offsetof(TEinfachBauteilV2Bild, Wert550) == 550);
static_assert(offsetof(TEinfachBauteilV2Bild, Flaechenmasse) == 560);
static_assert(offsetof(TEinfachBauteilV2Bild, Wert580) == 580);
static_assert(sizeof(TBauteilVersion2Bild) == 667);
static_assert(offsetof(TBauteilVersion2Bild, V1) == 12);
static_assert(offsetof(TBauteilVersion2Bild, Max629) == 629);
static_assert(offsetof(TBauteilVersion2Bild, SeiteA) == 637);
static_assert(offsetof(TBauteilVersion2Bild, Wert665) == 665);
static_assert(sizeof(TProjektVersion2Bild) == 632);
static_assert(offsetof(TProjektVersion2Bild, Einstellungen) == 62);
static_assert(offsetof(TProjektVersion2Bild, Klima) == 76);
static_assert(offsetof(TProjektVersion2Bild, Texte) == 172);
static_assert(offsetof(TProjektVersion2Bild, ListenZeiger) == 442);
static_assert(offsetof(TProjektVersion2Bild, Lueftungsanlage) == 454);
static_assert(offsetof(TProjektVersion2Bild, Ergebnisse) == 490);
static_assert(offsetof(TProjektVersion2Bild, HeizbedarfOk) == 630);
static_assert(sizeof(TGesamtProjektVersion2Daten) == 90);

struct TEinfachBauteilV2 : TAbschnittV12<TEinfachBauteilV2Bild> {
    using Bild_t = TEinfachBauteilV2Bild;
};

// A component of 2.00: a numbered one by type (0, 9, 1 to 8) and number, a catalogue one
// (number -1) by its key.
class TBauteilVersion2 : public TBauteilV12<TBauteilVersion2Bild, TEinfachBauteilV2> {
public:
    bool operator==(const TBauteilVersion2& o) const;
    bool operator<(const TBauteilVersion2& o) const;
};

// An entry of a project's component list: the component and its status. In a variant status 0
// means the main project's component, which the variant does not own.
struct TBauteilStatusVersion2 {
    TBauteilVersion2* Bauteil = nullptr;
    std::int16_t Status = 0;
};

// A project or variant of 2.00.
class TProjektVersion2 : public TProjektVersion2Bild {
public:
    TProjektVersion2() = default;
    TProjektVersion2(const TProjektVersion2&) = delete;
    TProjektVersion2& operator=(const TProjektVersion2&) = delete;

    bool operator==(const TProjektVersion2& o) const { return Nummer == o.Nummer; }
    bool operator<(const TProjektVersion2& o) const { return Nummer < o.Nummer; }

    // Three counts, the image, the components (a variant's shared one as its number, looked up
    // in `haupt`, the main project's list; a number it does not hold is left out), the two
    // lists of lines. 0 read, 1 no data at the start, -1 cut short or negative.
    int Oeffnen(TBinaerLeser& leser, const std::vector<TBauteilStatusVersion2>* haupt);

    // Puts the entry in component order; an owned component passes to the project.
    void Einfuegen(TBauteilVersion2* bauteil, std::int16_t status, bool besitzt);
    void Leeren();

    // In the order of the components they point to.
    std::vector<TBauteilStatusVersion2> Bauteile;
    TAltListe<TTextString> Texte1;
    TAltListe<TTextString> Texte2;

private:
    std::vector<std::unique_ptr<TBauteilVersion2>> eigene_;
};

// The collection of 2.00.
class TGesamtProjektVersion2 : public TGesamtProjektVersion2Daten {
public:
    explicit TGesamtProjektVersion2(const std::string& ordner = std::string());
    TGesamtProjektVersion2(const TGesamtProjektVersion2&) = delete;
    TGesamtProjektVersion2& operator=(const TGesamtProjektVersion2&) = delete;
    ~TGesamtProjektVersion2() { delete Projekte; }

    // The header (selector 2), the number of projects, the image, each project; a variant's
    // shared components are looked up in the last main project read before it (the first
    // project resolves against its own list). 0 read; 1 rejected, short or damaged; 2 the
    // file is of format 1.00. The collection changes only on 0.
    int Oeffnen(TBinaerLeser& leser, const std::string& pfad);
    int Oeffnen(const std::string& pfad);

    TAltListe<TProjektVersion2>* Projekte = new TAltListe<TProjektVersion2>;
    TProjektVersion2* AktuellesProjekt = nullptr;
};
