// Records of the project format "1.00" and the records that "1.00" and "2.00" share: the
// climate, the Glaser result, the material, the layer and the window. A 1.00 file holds one
// project without variants; its component carries its sections, its windows and an embedded
// window record that no later format keeps.
#pragma once

#include "model/schluessel.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"
#include "upgrade/altformat.h"
#include "upgrade/records/alt_elemente.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#pragma pack(push, 1)
// The 88-byte Glaser climate of 1.00 and 2.00; the humidities at 48 and 56 stand in the other
// order than in 3.00.
struct TKlimaVersion1_2 {
    double Theta_i_T;
    double Theta_i_V;
    double Theta_e_T;
    double Theta_e_V;
    double Theta_x_V;
    double Phi_i_T;
    double Phi_e_T; // 48
    double Phi_i_V; // 56
    double Phi_e_V;
    double t_T;
    double t_V;

    TKlimaVersion1_2();
};

// The 34-byte Glaser result of a section.
struct TDiffusionVersion1_2 {
    double Werte[3];
    std::int16_t Zustaende[5];

    TDiffusionVersion1_2();
};

// The 330-byte material image.
struct TBaustoffVersion1_2Bild {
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
    std::int16_t Auswahl; // lowered by one above 5 on the way to 3.00
    std::int16_t Wert328;

    TBaustoffVersion1_2Bild();
};

// The 100 bytes of layer values behind the material of a layer.
struct TSchichtWerteVersion1_2 {
    double Werte[12]; // 330 to 425
    std::int16_t Wert426;
    std::int16_t SchichtNr; // sort key

    TSchichtWerteVersion1_2();
};

// The 430-byte layer image.
struct TSchichtVersion1_2Bild {
    TBaustoffVersion1_2Bild Baustoff;
    TSchichtWerteVersion1_2 Werte;
};

// The 383-byte window image.
struct TFensterVersion1_2Bild {
    TFensterSchluessel Schluessel;
    char Name[30];
    std::int16_t GrenzeOk;
    std::int16_t FugenOk;
    double g;
    double Fugenkoeffizient;
    std::int16_t Merker62; // 0 sets the window flag of 3.00
    std::int16_t Verglasung;
    std::int16_t Wert66;
    std::int16_t Selektor; // 1 or 2, with AusTabelle
    std::int16_t AusTabelle;
    char Hersteller[5][45];
    std::int16_t Wert297;
    std::int16_t Auswahl;
    std::int16_t Wert301;
    std::uint32_t TexteZeiger;
    double A;
    double Faktor1;
    double Faktor2;
    double Breite; // m, only for the area's dimension lines
    std::int16_t Orientierung;
    std::int16_t Fensterart;
    double U;
    double U_eq;
    double Q_S;
    double Q_T;
    double Minderung;

    TFensterVersion1_2Bild();
};

// The 550-byte section image of 1.00 (the first 550 bytes of the 2.00 section too).
struct TEinfachBauteilVersion1Bild {
    char Name[30];
    std::int16_t BereichNr;
    std::int16_t Wert32;
    std::int16_t StatusA;
    std::int16_t StatusB;
    std::uint32_t SchichtenZeiger;
    TSchichtVersion1_2Bild Arbeitsschicht;
    double Flaechenanteil; // per cent
    std::int16_t Merker480;
    std::int16_t Wert482;
    double U;
    double Werte492[3];
    TDiffusionVersion1_2 Diffusion;

    TEinfachBauteilVersion1Bild();
    TEinfachBauteilVersion1Bild& Basis() { return *this; }
    const TEinfachBauteilVersion1Bild& Basis() const { return *this; }
};

// The 617-byte component image of 1.00 (behind the key in the 2.00 component).
struct TBauteilVersion1Bild {
    char Name[30];
    std::int16_t Nummer;
    std::int16_t Werte32[9]; // states and flags, 32 to 49
    std::int16_t Bauteilart; // 0 to 9
    std::int16_t Unterart;
    double R_si;
    double R_se;
    double A_brutto;
    double A_netto;
    TKlimaVersion1_2 Klima;
    std::uint32_t TexteZeiger;
    std::uint32_t AbschnitteZeiger;
    std::uint32_t FensterZeiger;
    double U;
    double Wert194;
    double GrenzeNeu;
    double GrenzeAlt;
    double Faktor;
    double Q_T;
    TFensterVersion1_2Bild Fenster; // embedded; no later format keeps it

    TBauteilVersion1Bild();
    TBauteilVersion1Bild& Basis() { return *this; }
    const TBauteilVersion1Bild& Basis() const { return *this; }
};

// The 586-byte project image of 1.00.
struct TProjektVersion1Bild {
    char Datei[80];
    double Fugengrenze;
    std::int16_t Zustaende[6];     // 88 to 99
    std::int16_t Werte100[4];      // 100 to 107
    std::int16_t Einstellungen[7]; // building case at 108 ... normal inside temperatures at 120
    TKlimaVersion1_2 Klima;
    char Texte[7][30];
    std::uint32_t ListenZeiger[2];
    std::int16_t Lueftungsanlage;
    std::int16_t Sonderfall;
    double Q_H;
    double Q_H_V;
    double LueftungWert;
    double Ergebnisse[16]; // 456 to 583: component area at [14], heated volume at [15]
    std::int16_t HeizbedarfOk;

    TProjektVersion1Bild();
};
#pragma pack(pop)

static_assert(sizeof(TKlimaVersion1_2) == 88);
static_assert(offsetof(TKlimaVersion1_2, Phi_e_T) == 48);
static_assert(sizeof(TDiffusionVersion1_2) == 34);
static_assert(sizeof(TBaustoffVersion1_2Bild) == 330);
static_assert(offsetof(TBaustoffVersion1_2Bild, Rohdichte) == 47);
static_assert(offsetof(TBaustoffVersion1_2Bild, Hersteller) == 87);
static_assert(offsetof(TBaustoffVersion1_2Bild, TexteZeiger) == 312);
static_assert(offsetof(TBaustoffVersion1_2Bild, Auswahl) == 326);
static_assert(sizeof(TSchichtVersion1_2Bild) == 430);
static_assert(offsetof(TSchichtVersion1_2Bild, Werte) +
                  offsetof(TSchichtWerteVersion1_2, SchichtNr) ==
              428);
static_assert(sizeof(TFensterVersion1_2Bild) == 383);
static_assert(offsetof(TFensterVersion1_2Bild, Merker62) == 62);
static_assert(offsetof(TFensterVersion1_2Bild, AusTabelle) == 70);
static_assert(offsetof(TFensterVersion1_2Bild, Wert297) == 297);
static_assert(offsetof(TFensterVersion1_2Bild, TexteZeiger) == 303);
static_assert(offsetof(TFensterVersion1_2Bild, Breite) == 331);
static_assert(offsetof(TFensterVersion1_2Bild, Orientierung) == 339);
static_assert(offsetof(TFensterVersion1_2Bild, U) == 343);
static_assert(offsetof(TFensterVersion1_2Bild, Minderung) == 375);
static_assert(sizeof(TEinfachBauteilVersion1Bild) == 550);
static_assert(offsetof(TEinfachBauteilVersion1Bild, Arbeitsschicht) == 42);
static_assert(offsetof(TEinfachBauteilVersion1Bild, Flaechenanteil) == 472);
static_assert(offsetof(TEinfachBauteilVersion1Bild, U) == 484);
static_assert(offsetof(TEinfachBauteilVersion1Bild, Diffusion) == 516);
static_assert(sizeof(TBauteilVersion1Bild) == 617);
static_assert(offsetof(TBauteilVersion1Bild, Bauteilart) == 50);
static_assert(offsetof(TBauteilVersion1Bild, Klima) == 86);
static_assert(offsetof(TBauteilVersion1Bild, TexteZeiger) == 174);
static_assert(offsetof(TBauteilVersion1Bild, U) == 186);
static_assert(offsetof(TBauteilVersion1Bild, Fenster) == 234);
static_assert(sizeof(TProjektVersion1Bild) == 586);
static_assert(offsetof(TProjektVersion1Bild, Klima) == 122);
static_assert(offsetof(TProjektVersion1Bild, Texte) == 210);
static_assert(offsetof(TProjektVersion1Bild, Lueftungsanlage) == 428);
static_assert(offsetof(TProjektVersion1Bild, Ergebnisse) == 456);
static_assert(offsetof(TProjektVersion1Bild, HeizbedarfOk) == 584);

// A material: count of lines, image, lines.
using TBaustoffVersion1_2 = TBaustoffAlt<TBaustoffVersion1_2Bild>;
// A layer: count of the material's lines, image, lines.
using TSchichtVersion1_2 = TSchichtAlt<TSchichtVersion1_2Bild>;
// A window is stored as a material is: count of lines, image, lines; ordered by its key.
using TFensterVersion1_2 = TBaustoffAlt<TFensterVersion1_2Bild>;

namespace altsatz {

// The order key of the component types of 1.00 and 2.00: type 0, then 9, then 1 to 8.
inline int V12Typschluessel(int art) {
    return art == 0 ? -1 : (art == 9 ? 0 : art);
}

} // namespace altsatz

// A section of 1.00 or 2.00: the image (whose first 550 bytes are the 1.00 section) and its
// layers, sorted by number.
template <class Bild> class TAbschnittV12 : public Bild {
public:
    TAbschnittV12() = default;
    TAbschnittV12(const TAbschnittV12& o) : Bild(o) { SchichtenKopieren(o); }
    TAbschnittV12& operator=(const TAbschnittV12& o) {
        if (this != &o) {
            static_cast<Bild&>(*this) = o;
            Schichten.Flush();
            SchichtenKopieren(o);
        }
        return *this;
    }

    bool operator==(const TAbschnittV12& o) const {
        return this->Basis().BereichNr == o.Basis().BereichNr;
    }
    bool operator<(const TAbschnittV12& o) const {
        return this->Basis().BereichNr < o.Basis().BereichNr;
    }

    // int16 count of layers, the image, the layers; false when anything is cut short.
    bool Oeffnen(TBinaerLeser& leser) {
        Schichten.Flush();
        std::int16_t n = 0;
        Bild bild;
        if (!AnzahlenLesen(leser, &n, 1) || !leser.Lies(&bild, sizeof bild)) {
            return false;
        }
        TEinfachBauteilVersion1Bild& b = bild.Basis();
        b.SchichtenZeiger = 0;
        altsatz::BaustoffBereinigen(b.Arbeitsschicht.Baustoff);
        TextAbschliessen(b.Name);
        static_cast<Bild&>(*this) = bild;
        bool gut = AnzahlPasst(leser, n, 2 + sizeof(TSchichtVersion1_2Bild));
        for (int i = 0; gut && i < n; ++i) {
            auto s = std::make_unique<TSchichtVersion1_2>();
            gut = s->Oeffnen(leser);
            if (gut) {
                Schichten.Add(s.release());
            }
        }
        if (!gut) {
            Schichten.Flush();
        }
        return gut;
    }

    // int16 count of layers, the image (slots 0), the layers.
    bool Speichern(TBinaerSchreiber& w) const {
        Bild bild = *this;
        bild.Basis().SchichtenZeiger = 0;
        bild.Basis().Arbeitsschicht.Baustoff.TexteZeiger = 0;
        w.Schreibe(std::int16_t(Schichten.GetItemsInContainer()));
        w.Schreibe(&bild, sizeof bild);
        bool gut = true;
        for (const TSchichtVersion1_2* s : Schichten) {
            gut = s->Speichern(w) && gut;
        }
        return gut;
    }

    TAltListe<TSchichtVersion1_2> Schichten;

private:
    void SchichtenKopieren(const TAbschnittV12& o) {
        for (const TSchichtVersion1_2* s : o.Schichten) {
            Schichten.Add(new TSchichtVersion1_2(*s));
        }
    }
};

// A component of 1.00 or 2.00: the image (whose 1.00 part Basis() gives), its sections, its
// windows and its text lines.
template <class Bild, class Abschnitt> class TBauteilV12 : public Bild {
public:
    TBauteilV12() = default;
    TBauteilV12(const TBauteilV12& o) : Bild(o) { ListenKopieren(o); }
    TBauteilV12& operator=(const TBauteilV12& o) {
        if (this != &o) {
            static_cast<Bild&>(*this) = o;
            Leeren();
            ListenKopieren(o);
        }
        return *this;
    }

    // Counts of sections, windows and lines, the image, the sections, the windows, the lines.
    // 0 read, 1 no data at the start, -1 cut short or negative (the lists are then empty).
    int Oeffnen(TBinaerLeser& leser) {
        Leeren();
        if (leser.AmEnde()) {
            return 1;
        }
        std::int16_t n[3];
        Bild bild;
        if (!AnzahlenLesen(leser, n, 3) || !leser.Lies(&bild, sizeof bild)) {
            return -1;
        }
        TBauteilVersion1Bild& b = bild.Basis();
        b.TexteZeiger = b.AbschnitteZeiger = b.FensterZeiger = 0;
        TextAbschliessen(b.Name);
        altsatz::BaustoffBereinigen(b.Fenster);
        static_cast<Bild&>(*this) = bild;
        bool gut = AnzahlPasst(leser, n[0], 2 + sizeof(typename Abschnitt::Bild_t));
        for (int i = 0; gut && i < n[0]; ++i) {
            auto a = std::make_unique<Abschnitt>();
            gut = a->Oeffnen(leser);
            if (gut) {
                Abschnitte.Add(a.release());
            }
        }
        gut = gut && AltDatensaetzeLesen(leser, n[1], 2 + sizeof(TFensterVersion1_2Bild), Fenster,
                                         [](auto&) {});
        gut = gut && altsatz::ZeilenLesen(leser, n[2], Texte);
        if (!gut) {
            Leeren();
            return -1;
        }
        return 0;
    }

    bool Speichern(TBinaerSchreiber& w) const {
        Bild bild = *this;
        TBauteilVersion1Bild& b = bild.Basis();
        b.TexteZeiger = b.AbschnitteZeiger = b.FensterZeiger = 0;
        b.Fenster.TexteZeiger = 0;
        w.Schreibe(std::int16_t(Abschnitte.GetItemsInContainer()));
        w.Schreibe(std::int16_t(Fenster.GetItemsInContainer()));
        w.Schreibe(std::int16_t(Texte.GetItemsInContainer()));
        w.Schreibe(&bild, sizeof bild);
        bool gut = true;
        for (const Abschnitt* a : Abschnitte) {
            gut = a->Speichern(w) && gut;
        }
        for (const TFensterVersion1_2* f : Fenster) {
            gut = f->Speichern(w) && gut;
        }
        for (const TTextString* t : Texte) {
            w.Schreibe(t, sizeof *t);
        }
        return gut;
    }

    void Leeren() {
        Abschnitte.Flush();
        Fenster.Flush();
        Texte.Flush();
    }

    TAltListe<Abschnitt> Abschnitte;
    TAltListe<TFensterVersion1_2> Fenster;
    TAltListe<TTextString> Texte;

private:
    void ListenKopieren(const TBauteilV12& o) {
        for (const Abschnitt* a : o.Abschnitte) {
            Abschnitte.Add(new Abschnitt(*a));
        }
        for (const TFensterVersion1_2* f : o.Fenster) {
            Fenster.Add(new TFensterVersion1_2(*f));
        }
        altsatz::ZeilenKopieren(Texte, o.Texte);
    }
};

struct TEinfachBauteilVersion1 : TAbschnittV12<TEinfachBauteilVersion1Bild> {
    using Bild_t = TEinfachBauteilVersion1Bild;
};

// A component of 1.00: ordered by type (0, 9, 1 to 8), then number.
class TBauteilVersion1 : public TBauteilV12<TBauteilVersion1Bild, TEinfachBauteilVersion1> {
public:
    bool operator==(const TBauteilVersion1& o) const { return Nummer == o.Nummer; }
    bool operator<(const TBauteilVersion1& o) const;
};

// The project of a 1.00 file.
class TProjektVersion1 : public TProjektVersion1Bild {
public:
    TProjektVersion1() = default;
    TProjektVersion1(const TProjektVersion1&) = delete;
    TProjektVersion1& operator=(const TProjektVersion1&) = delete;

    // The header (any version of a project file of the suite), the counts of components and
    // lines, the image, the components, the lines. 1 read; 0 the header is rejected or
    // anything is cut short or negative (the lists are then empty). The file name field holds
    // the path as far as it fits.
    int Oeffnen(TBinaerLeser& leser, const std::string& pfad);
    int Oeffnen(const std::string& pfad);

    TAltListe<TBauteilVersion1> Bauteile;
    TAltListe<TTextString> Textzeilen;
};
