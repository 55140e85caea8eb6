// Writes project files of old formats for the tests and benchmarks. The offsets of the old
// images are written here as numbers from the record layouts, never taken from the readers'
// structs, so that a layout error of a reader cannot confirm itself. Element records that the
// old format shares with the current model are written by the model's own writers.
#pragma once

#include "model/bauteil.h"
#include "model/dateikopf.h"
#include "model/dimlinie.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/klima.h"
#include "platform/kern/binio.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace altformat {

// Pattern in the pointer slots: a reader must never use it.
inline constexpr std::uint8_t SlotMuster = 0xA5;

// A record image of a fixed size, zero where nothing is set.
class TBild {
public:
    explicit TBild(std::size_t n) : b_(n, '\0') {}
    void i16(std::size_t o, std::int16_t v) { roh(o, &v, sizeof v); }
    void i32(std::size_t o, std::int32_t v) { roh(o, &v, sizeof v); }
    void f64(std::size_t o, double v) { roh(o, &v, sizeof v); }
    void u8(std::size_t o, std::uint8_t v) { roh(o, &v, sizeof v); }
    // The text's bytes (Windows-1252) and zeros up to the width; a text as wide as the field
    // gets no terminator.
    void str(std::size_t o, std::size_t breite, const char* text) {
        std::memset(&b_.at(o), 0, breite);
        std::memcpy(&b_.at(o), text, std::min(std::strlen(text), breite));
    }
    void slot(std::size_t o) { std::memset(&b_.at(o + 3) - 3, SlotMuster, 4); }
    void roh(std::size_t o, const void* p, std::size_t n) {
        if (n) {
            std::memcpy(&b_.at(o + n - 1) - (n - 1), p, n);
        }
    }
    const std::string& Bytes() const { return b_; }
    std::string& Bytes() { return b_; }

private:
    std::string b_;
};

// The 512-byte header with the suite's maker and product, the version and the file type.
inline std::string Kopf(const char* version, std::int16_t typ = 0) {
    TDateiKopf k;
    std::memset(k.Version, 0, sizeof k.Version);
    std::strncpy(k.Version, version, sizeof k.Version);
    k.Dateityp = typ;
    return std::string(reinterpret_cast<const char*>(&k), sizeof k);
}

inline std::string I16(std::int16_t v) {
    return std::string(reinterpret_cast<const char*>(&v), 2);
}

template <class Satz> std::string Gespeichert(const Satz& s) {
    TBinaerSchreiber w;
    s.Speichern(w);
    return w.Daten();
}

inline TTextString Textzeile(int nummer, const char* text) {
    TTextString t;
    t.Nummer = std::int16_t(nummer);
    std::strncpy(t.Text, text, sizeof t.Text - 1);
    return t;
}

// ---- EN_3.00 ----

// One EN_3.00 variant: its 9022-byte image and its element records in list order.
struct TEN3Variante {
    TBild bild{9022};
    std::vector<std::shared_ptr<TRBauteil>> bauteile;
    std::vector<std::shared_ptr<TPBauteil>> pbauteile;
    std::vector<std::shared_ptr<TRFenster>> fenster;
    std::vector<std::shared_ptr<TPFenster>> pfenster;
    std::vector<TTextString> texte1, texte2;
    std::vector<std::shared_ptr<TFassade>> fassaden;
    std::vector<std::shared_ptr<TDimVolumen>> volumen;

    TEN3Variante() {
        for (int k = 0; k < 11; ++k) {
            bild.slot(4341 + 4 * k);
        }
    }

    // Eight counts, the image, the records.
    std::string Block() const {
        std::string s;
        for (std::size_t n : {bauteile.size(), pbauteile.size(), fenster.size(), pfenster.size(),
                              texte1.size(), texte2.size(), fassaden.size(), volumen.size()}) {
            s += I16(std::int16_t(n));
        }
        s += bild.Bytes();
        for (const auto& r : bauteile)
            s += Gespeichert(*r);
        for (const auto& r : pbauteile)
            s += Gespeichert(*r);
        for (const auto& r : fenster)
            s += Gespeichert(*r);
        for (const auto& r : pfenster)
            s += Gespeichert(*r);
        for (const auto& t : texte1)
            s.append(reinterpret_cast<const char*>(&t), sizeof t);
        for (const auto& t : texte2)
            s.append(reinterpret_cast<const char*>(&t), sizeof t);
        for (const auto& r : fassaden)
            s += Gespeichert(*r);
        for (const auto& r : volumen)
            s += Gespeichert(*r);
        return s;
    }
};

inline std::shared_ptr<TEinfachBauteil> Wandabschnitt() {
    auto e = std::make_shared<TEinfachBauteil>();
    e->BereichNr = 0;
    e->Flaechenanteil = 100;
    while (e->AnzahlSchichten() > 0) {
        e->SchichtLoeschen(0);
    }
    const struct {
        const char* name;
        double d, lambda, rho;
    } lagen[] = {{"Mauerziegel", 240, 0.68, 1800}, {"Mineralwolle", 100, 0.040, 30}};
    for (const auto& l : lagen) {
        TBaustoff m;
        m.Schluessel.Datenbank = 0;
        m.Schluessel.Gruppe = 4;
        m.Schluessel.Untergruppe = 0;
        m.Schluessel.Nummer = 1;
        std::strncpy(m.Name, l.name, sizeof m.Name - 1);
        m.Dicke = l.d;
        m.Lambda = l.lambda;
        m.Rohdichte = l.rho;
        m.muMin = m.muMax = 5;
        e->SchichtHinzufuegen(short(e->AnzahlSchichten() - 1), &m);
    }
    e->k_wertBerechnen(0.13, 0.04, 0, 0, 1, false);
    return e;
}

inline std::shared_ptr<TRBauteil> Bauteiltyp(int nummer, int art, const char* name,
                                             bool mitAbschnitt = true) {
    auto b = std::make_shared<TRBauteil>();
    b->TypNummer = std::int16_t(nummer);
    b->Bauteilart = std::int16_t(art);
    b->Schluessel.Gruppe = std::int16_t(art + 1);
    b->R_si = 0.13;
    b->R_se = 0.04;
    std::strncpy(b->Name, name, sizeof b->Name - 1);
    if (mitAbschnitt) {
        b->Flaechenanteile.Add(new TEinfachBauteil(*Wandabschnitt()));
    }
    b->Texte.Add(new TTextString(Textzeile(0, "Aufbau nach Herstellerangabe")));
    return b;
}

// A placed component; the type's usage list names it when `benannt`.
inline std::shared_ptr<TPBauteil> Platziert(TRBauteil& typ, int nummer, int fassade, double a,
                                            bool benannt = true) {
    auto p = std::make_shared<TPBauteil>();
    p->Nummer = std::int16_t(nummer);
    p->TypNummer = typ.TypNummer;
    p->FassadenNummer = std::int16_t(fassade);
    p->A = p->A_Brutto = a;
    std::snprintf(p->Name, sizeof p->Name, "Bauteil %d", nummer);
    if (benannt) {
        typ.Verwendungen.Add(TTypNummer(typ.Bauteilart, std::int16_t(nummer)));
    }
    return p;
}

inline std::shared_ptr<TRFenster> Fenstertyp(int nummer, double u, double g) {
    auto f = std::make_shared<TRFenster>();
    f->TypNummer = std::int16_t(nummer);
    f->U_w = u;
    f->g = g;
    std::snprintf(f->Name, sizeof f->Name, "Fenster %d", nummer);
    return f;
}

inline std::shared_ptr<TPFenster> PlatziertesFenster(TRFenster& typ, int nummer, int fassade,
                                                     double a) {
    auto p = std::make_shared<TPFenster>();
    p->Nummer = std::int16_t(nummer);
    p->TypNummer = typ.TypNummer;
    p->FassadenNummer = std::int16_t(fassade);
    p->A = p->A_Brutto = a;
    p->Orientierung = 0;
    std::snprintf(p->Name, sizeof p->Name, "Fenster %d", nummer);
    typ.Verwendungen.Add(TTypNummer(TTypNummer::Fenster, std::int16_t(nummer)));
    return p;
}

// The small house in EN_3.00: an outer wall type (number 1) with a section of brick and
// mineral wool, a floor slab type (2), placed components 4 and 3 of the wall and 7 of the slab,
// a window type 0 with placed window 1 (2.4 m², U 1.4, g 0.6, south), one facade listing them,
// a heated volume of 500 m³, texts, and values in the image at the places the tests look.
inline TEN3Variante EN3Haus(int nummer, std::int16_t nachweis = 1) {
    TEN3Variante v;
    TBild& b = v.bild;
    char name[30];
    std::snprintf(name, sizeof name, "Variante %d", nummer);
    b.str(0, 30, name);
    b.i16(30, std::int16_t(nummer));
    b.i16(32, 10);    // next window number, above every window type and placed window
    b.i16(34, 20);    // next component number, above every component type and placed one
    b.f64(96, 500.0); // heated volume (current 100)
    b.i16(116, nachweis);
    b.str(118, 50,
          "mit au\xdf"
          "enliegendem Sonnenschutz");
    b.str(207, 50, "Projekttext");
    b.i16(366, 1);
    b.str(368, 60, "Heiz\xf6l EL");
    b.str(430, 50, "dezentral");
    b.str(481, 50, "Solarkollektoren");
    b.i16(572, 2); // way of e_P
    b.str(646, 1000, "Brennwertkessel im Keller");
    b.i16(1683, 1);
    b.str(1685, 50,
          "Fensterl\xfc"
          "ftung");
    b.i16(1962, 7);   // not carried
    b.f64(2017, 9.5); // not carried
    for (int k = 0; k < 17; ++k) {
        char t[20];
        std::snprintf(t, sizeof t, "Anlage %d", k);
        b.str(2025 + 120 * k, 120, t);
    }
    TKlima klima;
    klima.StandardDefinition();
    b.roh(4065, &klima, sizeof klima);
    b.f64(4333, 20.0);
    b.i32(4385, 0);  // monthly method
    b.i32(4389, 12); // its annual column
    for (int i = 0; i < 14; ++i) {
        b.f64(5945 + 8 * i, 100.0 + i);
        b.f64(6809 + 8 * i, 200.0 + i);
    }
    b.str(8501, 50, "Einzelnachweis");
    b.str(8805, 50, "Befreiung");
    b.u8(8955, 1);
    b.i16(8956, 2);

    auto wand = Bauteiltyp(1, 0,
                           "Au\xdf"
                           "enwand");
    auto boden = Bauteiltyp(2, 5, "Bodenplatte", false);
    v.pbauteile = {Platziert(*wand, 4, 0, 42.5), Platziert(*wand, 3, 0, 17.25),
                   Platziert(*boden, 7, 0, 96)};
    v.bauteile = {wand, boden};
    auto fenster = Fenstertyp(0, 1.4, 0.6);
    v.pfenster = {PlatziertesFenster(*fenster, 1, 0, 2.4)};
    v.fenster = {fenster};
    v.texte1 = {Textzeile(0, "Zusatz")};
    v.texte2 = {Textzeile(1, "zweite Zeile"), Textzeile(0, "erste Zeile")};
    auto f = std::make_shared<TFassade>();
    f->Nummer = 0;
    std::strcpy(f->Name, "Fassade 1");
    for (TTypNummer t : {TTypNummer(0, 4), TTypNummer(0, 3), TTypNummer(5, 7),
                         TTypNummer(TTypNummer::Fenster, 1)}) {
        f->Elemente.Add(t);
    }
    v.fassaden = {f};
    auto vol = std::make_shared<TDimVolumen>();
    vol->Nummer = 0;
    vol->Wert = 500;
    std::strcpy(vol->Name, "Volumen 1");
    v.volumen = {vol};
    return v;
}

// A whole EN_3.00 file: header, number of variants, the collection image, the variants.
inline std::string EN3Datei(const std::vector<TEN3Variante>& varianten,
                            const char* version = "EN_3.00") {
    TBild s(3834);
    s.str(0, 260, "C:\\PROJEKTE\\HAUS.PRO");
    s.str(260, 260, "C:\\PROJEKTE\\HAUS.PBE");
    s.str(520, 50, "Einfamilienhaus");
    s.str(570, 50,
          "Musterstra\xdf"
          "e 1");
    s.i16(520 + 1250 + 2048, 2004); // year of the description
    s.i16(3824, 5);
    s.slot(3826);
    s.slot(3830);
    std::string d = Kopf(version) + I16(std::int16_t(varianten.size())) + s.Bytes();
    for (const TEN3Variante& v : varianten) {
        d += v.Block();
    }
    return d;
}

} // namespace altformat
