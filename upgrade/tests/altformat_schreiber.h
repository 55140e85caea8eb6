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
#include "platform/kern/feld.h"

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
    FeldAuffuellen(k.Version, sizeof k.Version, version);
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
    FeldSetzen(t.Text, text);
    return t;
}

// ---- EN_1.00 window records ----

// A window type of EN_1.00: its 421-byte image with the defaults of a new one, its text lines
// and usage entries.
struct TFenster8 {
    TBild bild{421};
    std::vector<TTextString> texte;
    std::vector<TTypNummer> verwendungen;

    TFenster8() {
        for (std::size_t o : {0, 2, 4, 6}) {
            bild.i16(o, -1);
        }
        bild.i32(8, -1);
        bild.i16(72, -1);
        bild.slot(74);
        bild.f64(78, 0.6);
        bild.i32(86, 3);
        bild.f64(94, 30.0);
        bild.f64(121, 0.7);
        bild.slot(389);
        bild.f64(393, 1.3);
        bild.f64(405, -1.0);
        bild.f64(413, -1.0);
    }
    std::string Block() const {
        std::string s =
            I16(std::int16_t(texte.size())) + I16(std::int16_t(verwendungen.size())) + bild.Bytes();
        for (const auto& t : texte)
            s.append(reinterpret_cast<const char*>(&t), sizeof t);
        for (const auto& v : verwendungen)
            s.append(reinterpret_cast<const char*>(&v), sizeof v);
        return s;
    }
};

// A placed window of EN_1.00: its 460-byte image with the defaults of a new one, its
// dimension lines and the elements placed inside it.
struct TPFenster8 {
    TBild bild{460};
    std::vector<std::shared_ptr<TDimVolumen>> masse;
    std::vector<TTypNummer> einbauten;

    TPFenster8() {
        bild.slot(0);
        bild.i16(4, -1);
        bild.i16(6, -1);
        bild.i32(8, -1);
        bild.i16(59, 1);
        bild.slot(61);
        bild.slot(65);
        bild.i16(85, 4);
        bild.f64(87, 90.0);
        bild.i16(95, -1);
        bild.i16(99, -1);
        bild.i16(101, -1);
        bild.u8(103, 1);
        bild.str(106, 81, "Ohne Sonnenschutzvorrichtungen");
        bild.f64(187, 1.0);
        bild.str(195, 81, "Ohne Sonnenschutzvorrichtungen");
        for (std::size_t o : {276, 292, 300, 340, 388, 396}) {
            bild.f64(o, 1.0);
        }
        for (std::size_t o : {284, 332, 348}) {
            bild.f64(o, 0.9);
        }
    }
    std::string Block() const {
        std::string s =
            I16(std::int16_t(masse.size())) + I16(std::int16_t(einbauten.size())) + bild.Bytes();
        for (const auto& m : masse)
            s += Gespeichert(*m);
        for (const auto& e : einbauten)
            s.append(reinterpret_cast<const char*>(&e), sizeof e);
        return s;
    }
};

// ---- EN variants ----

// One variant of the EN formats: its image and its element records in list order. EN_1.00
// variants hold their windows in fenster8 and pfenster8, the later ones in fenster and
// pfenster.
struct TENVariante {
    TBild bild;
    std::vector<std::shared_ptr<TRBauteil>> bauteile;
    std::vector<std::shared_ptr<TPBauteil>> pbauteile;
    std::vector<std::shared_ptr<TRFenster>> fenster;
    std::vector<std::shared_ptr<TPFenster>> pfenster;
    std::vector<TFenster8> fenster8;
    std::vector<TPFenster8> pfenster8;
    std::vector<TTextString> texte1, texte2;
    std::vector<std::shared_ptr<TFassade>> fassaden;
    std::vector<std::shared_ptr<TDimVolumen>> volumen;

    // The image of `groesse` bytes with its eleven slots from `slots` on.
    explicit TENVariante(std::size_t groesse = 9022, std::size_t slots = 4341) : bild(groesse) {
        for (std::size_t k = 0; k < 11; ++k) {
            bild.slot(slots + 4 * k);
        }
    }

    // Eight counts, the image, the records.
    std::string Block() const {
        std::string s;
        for (std::size_t n : {bauteile.size(), pbauteile.size(), fenster.size() + fenster8.size(),
                              pfenster.size() + pfenster8.size(), texte1.size(), texte2.size(),
                              fassaden.size(), volumen.size()}) {
            s += I16(std::int16_t(n));
        }
        s += bild.Bytes();
        for (const auto& r : bauteile)
            s += Gespeichert(*r);
        for (const auto& r : pbauteile)
            s += Gespeichert(*r);
        for (const auto& r : fenster)
            s += Gespeichert(*r);
        for (const auto& r : fenster8)
            s += r.Block();
        for (const auto& r : pfenster)
            s += Gespeichert(*r);
        for (const auto& r : pfenster8)
            s += r.Block();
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
using TEN3Variante = TENVariante;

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
        FeldSetzen(m.Name, l.name);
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
    FeldSetzen(b->Name, name);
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

// The elements of the small house, the same in every EN format: an outer wall type (number 1)
// with a section of brick and mineral wool, a floor slab type (2), placed components 4 and 3 of
// the wall and 7 of the slab, a window type 0 with placed window 1 (2.4 m², U 1.4, g 0.6,
// south), one facade listing them, a heated volume of 500 m³ and text lines. EN_1.00 windows
// go to fenster8 and pfenster8 with U_g 1.1, the flag "U_W from the shares" and the frame share
// `rahmen`.
inline void HausElemente(TENVariante& v, bool fensterEN1 = false, double rahmen = 30.0) {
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
    if (fensterEN1) {
        TFenster8 f8;
        f8.bild.i16(72, 0);
        f8.bild.str(12, 30, "Fenster 0");
        f8.bild.f64(78, 0.6);
        f8.bild.f64(94, rahmen);
        f8.bild.f64(111, 1.1);
        f8.bild.i16(129, 1);
        f8.bild.f64(121, 1 - 0.01 * rahmen);
        f8.bild.f64(393, 1.4);
        f8.texte = {Textzeile(0, "Kunststofffenster")};
        f8.verwendungen = {TTypNummer(TTypNummer::Fenster, 1)};
        TPFenster8 p8;
        p8.bild.i16(4, 0);
        p8.bild.i16(6, 1);
        p8.bild.str(12, 30, "Fenster 1");
        p8.bild.f64(69, 2.4);
        p8.bild.f64(77, 2.4);
        p8.bild.i16(85, 0);
        p8.bild.i16(95, 0);
        p8.bild.f64(364, 1.25);  // effective collecting area
        p8.bild.f64(452, 321.0); // radiation sum
        auto m = std::make_shared<TDimVolumen>();
        m->Nummer = 0;
        m->Wert = 2.4;
        std::strcpy(m->Name, "Fl\xe4"
                             "che 1");
        p8.masse = {m};
        v.fenster8 = {f8};
        v.pfenster8 = {p8};
        v.fenster.clear();
        v.pfenster.clear();
    }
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

    HausElemente(v);
    return v;
}

// The values that the EN_1.00 and EN_2.00 houses share at the same offsets.
inline void HausKopf(TBild& b, int nummer, std::int16_t nachweis) {
    char name[30];
    std::snprintf(name, sizeof name, "Variante %d", nummer);
    b.str(0, 30, name);
    b.i16(30, std::int16_t(nummer));
    b.i16(32, 10);
    b.i16(34, 20);
    b.f64(96, 500.0); // heated volume
    b.i16(116, nachweis);
    b.str(118, 50,
          "mit au\xdf"
          "enliegendem Sonnenschutz");
    b.str(207, 50, "Projekttext");
}

// The small house in EN_1.00, with the way of e_P `ep` (0 example plants, 1 direct input, 2
// table method) and the frame share of its window type.
inline TENVariante EN1Haus(int nummer, std::int16_t ep = 2, double rahmen = 30.0,
                           std::int16_t nachweis = 1) {
    TENVariante v(4440, 1823);
    TBild& b = v.bild;
    HausKopf(b, nummer, nachweis);
    b.i16(398, ep);
    b.f64(404, 1.3); // entered e_P
    for (int i = 0; i < 6; ++i) {
        b.f64(412 + 8 * i, 11.0 + i); // area-related primary energies
    }
    b.str(460, 1000, "Brennwertkessel im Keller");
    b.i16(1460, 1);
    b.f64(1463, 100.0);
    TKlima klima;
    klima.StandardDefinition();
    b.roh(1547, &klima, sizeof klima);
    b.f64(1815, 20.0);
    b.i32(1867, 0);
    b.i32(1871, 12);
    for (int i = 0; i < 14; ++i) {
        b.f64(1971 + 8 * i, 100.0 + i); // internal gains
    }
    b.f64(4336, 160.0); // useful floor area
    b.str(4386, 54, "Schluss");
    HausElemente(v, true, rahmen);
    return v;
}

// The small house in EN_2.00, with the way of e_P `ep` in the EN_2.00 codes.
inline TENVariante EN2Haus(int nummer, std::int16_t ep = 1, std::int16_t nachweis = 1) {
    TENVariante v(8133, 4262);
    TBild& b = v.bild;
    HausKopf(b, nummer, nachweis);
    b.i16(366, 1);
    b.str(368, 60, "Heiz\xf6l EL");
    b.i16(428, 1);
    b.str(430, 50, "dezentral");
    b.u8(480, 1);
    b.str(481, 50, "Solarkollektoren");
    b.f64(531, 25.0);
    b.i16(571, ep);
    b.str(643, 1000, "Brennwertkessel im Keller");
    b.i16(1643, 2);
    b.str(1645, 50,
          "Fensterl\xfc"
          "ftung");
    b.u8(1924, 7);  // not carried on
    b.i16(1938, 9); // not carried on
    for (int k = 0; k < 17; ++k) {
        char t[20];
        std::snprintf(t, sizeof t, "Anlage %d", k);
        b.str(1946 + 120 * k, 120, t);
    }
    TKlima klima;
    klima.StandardDefinition();
    b.roh(3986, &klima, sizeof klima);
    b.f64(4254, 20.0);
    b.i32(4306, 0);
    b.i32(4310, 12);
    for (int i = 0; i < 14; ++i) {
        b.f64(4410 + 8 * i, 100.0 + i); // internal gains
        b.f64(5866 + 8 * i, 300.0 + i);
    }
    b.str(8069, 64, "Schluss");
    HausElemente(v);
    return v;
}

// A whole EN_3.00 file: header, number of variants, the collection image, the variants.
inline std::string EN3Datei(const std::vector<TENVariante>& varianten,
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

// The collection of EN_1.00 and EN_2.00 files is laid out as that of EN_3.00.
inline std::string EN1Datei(const std::vector<TENVariante>& varianten,
                            const char* version = "EN_1.00") {
    return EN3Datei(varianten, version);
}
inline std::string EN2Datei(const std::vector<TENVariante>& varianten,
                            const char* version = "EN_2.00") {
    return EN3Datei(varianten, version);
}

// ---- 6.00 and 7.00 ----
// The offsets below are those of the record layouts of the two formats; v is 6 or 7. From the
// material's name on, 7.00 keeps the 6.00 offsets of every record but the placed component's
// last double, the component type after 66 and the variant after 52, which the functions shift
// themselves.

inline std::string Texte(const std::vector<TTextString>& t) {
    std::string s;
    for (const auto& z : t)
        s.append(reinterpret_cast<const char*>(&z), sizeof z);
    return s;
}

inline std::string Eintraege(const std::vector<TTypNummer>& e) {
    std::string s;
    for (const auto& t : e)
        s.append(reinterpret_cast<const char*>(&t), sizeof t);
    return s;
}

// A layer: material key (DIN, group 4), name, density, lambda, thickness, µ 5, number nr.
inline std::string AltSchicht(int v, int nr, const char* name, double d, double lambda, double rho,
                              std::vector<TTextString> texte = {}) {
    const std::size_t m = v == 6 ? 350 : 362; // where the layer values begin
    TBild b(m + 250);
    b.i16(0, 0);
    b.i16(2, 4);
    b.i16(4, 0);
    b.i16(6, 1);
    b.i32(8, 17);
    b.str(12, 35, name);
    b.f64(47, rho);
    b.f64(55, lambda);
    b.f64(63, 5);
    b.f64(71, 5);
    b.f64(79, d);
    b.slot(330);
    b.f64(m + 182, -1.0); // mass
    b.i16(m + 190, std::int16_t(nr));
    b.i16(m + 192, 2);
    return I16(std::int16_t(texte.size())) + b.Bytes() + Texte(texte);
}

// A section at 100 % with the given layers and a stored U that the upgrade must not keep.
inline std::string AltAbschnitt(int v, const std::vector<std::string>& schichten,
                                double uGespeichert = 9.99) {
    TBild b(v == 6 ? 1136 : 1174);
    b.str(0, 30, "Bereich 1");
    b.i16(30, 0);
    b.slot(32);
    b.slot(94);
    b.slot(98 + 330);
    b.i16(98 + (v == 6 ? 540 : 552), -1);
    if (v == 6) {
        b.f64(698, 100.0);
        b.f64(710, uGespeichert);
        b.i16(1040, 1);
    } else {
        b.f64(710, 100.0);
        b.f64(722, uGespeichert);
        b.i16(1060, 1);
    }
    std::string s = I16(std::int16_t(schichten.size())) + b.Bytes();
    for (const auto& l : schichten)
        s += l;
    return s;
}

// The wall's section: brick 240 mm (layer 0) and mineral wool 100 mm (layer 1), stored 1, 0.
inline std::string AltWandabschnitt(int v, double uGespeichert = 9.99) {
    return AltAbschnitt(
        v,
        {AltSchicht(v, 1, "Mineralwolle", 100, 0.040, 30),
         AltSchicht(v, 0, "Mauerziegel", 240, 0.68, 1800, {Textzeile(0, "Vollziegel")})},
        uGespeichert);
}

// A component type: 6.00 kind and sub-kind, or the 7.00 code in `art` (sub-kind unused).
inline std::string AltBauteiltyp(int v, int nummer, int art, int unterart, const char* name,
                                 const std::vector<std::string>& abschnitte,
                                 const std::vector<TTypNummer>& verwendungen,
                                 std::vector<TTextString> texte = {}, int kategorie = 2) {
    TBild b(v == 6 ? 457 : 490);
    for (std::size_t o : {0, 2, 4, 6})
        b.i16(o, -1);
    b.i32(8, -1);
    b.str(12, 30, name);
    b.i16(42, std::int16_t(nummer));
    b.slot(44);
    b.i16(66, std::int16_t(art));
    TKlima klima;
    klima.StandardDefinition();
    TTemperatur t;
    if (v == 6) {
        b.i16(68, std::int16_t(unterart));
        b.f64(70, 0.13);
        b.f64(78, 0.04);
        b.roh(86, &klima, sizeof klima);
        b.roh(298, &t, sizeof t);
        b.slot(354);
        b.slot(358);
        for (std::size_t o : {370, 378, 386, 394})
            b.f64(o, -1.0);
        b.i16(426, 1);
        b.i16(431, std::int16_t(kategorie));
        b.f64(449, -1.0);
    } else {
        b.i16(71, 2);
        b.f64(79, 0.13);
        b.f64(87, 0.04);
        b.roh(95, &klima, sizeof klima);
        b.roh(307, &t, sizeof t);
        b.slot(363);
        b.slot(367);
        for (std::size_t o : {403, 411, 419, 427})
            b.f64(o, -1.0);
        b.i16(464, std::int16_t(kategorie));
    }
    std::string s = I16(std::int16_t(abschnitte.size())) + I16(std::int16_t(texte.size())) +
                    I16(std::int16_t(verwendungen.size())) + b.Bytes();
    for (const auto& a : abschnitte)
        s += a;
    return s + Texte(texte) + Eintraege(verwendungen);
}

inline std::string AltPlatziert(int v, int nummer, int typnummer, int fassade, double a,
                                TTypNummer traeger = TTypNummer(-1, -1),
                                const std::vector<TTypNummer>& einbauten = {}) {
    TBild b(v == 6 ? 105 : 113);
    b.i16(0, std::int16_t(nummer));
    b.i32(2, -1);
    char name[30];
    std::snprintf(name, sizeof name, "Bauteil %d", nummer);
    b.str(6, 30, name);
    b.slot(47);
    b.i16(51, std::int16_t(typnummer));
    b.i16(53, std::int16_t(fassade));
    b.i16(55, traeger.Typ);
    b.i16(57, traeger.Nummer);
    b.slot(65);
    b.f64(69, a);
    b.f64(77, a);
    b.slot(85);
    return I16(0) + I16(std::int16_t(einbauten.size())) + b.Bytes() + Eintraege(einbauten);
}

inline std::string AltFenstertyp(int v, int nummer, double u, double g,
                                 const std::vector<TTypNummer>& verwendungen, double rahmen = 40.0,
                                 double fuge = 1.0) {
    TBild b(v == 6 ? 381 : 397);
    for (std::size_t o : {0, 2, 4, 6})
        b.i16(o, -1);
    b.i32(8, -1);
    char name[30];
    std::snprintf(name, sizeof name, "Fenster %d", nummer);
    b.str(12, 30, name);
    b.i16(72, std::int16_t(nummer));
    b.slot(74);
    b.f64(78, g);
    b.f64(86, fuge);
    b.f64(102, rahmen);
    b.f64(128, 1.0);
    b.str(138, 45, "Isolierverglasung");
    b.slot(v == 6 ? 369 : 385);
    b.f64(v == 6 ? 373 : 389, u);
    return I16(1) + I16(std::int16_t(verwendungen.size())) + b.Bytes() +
           Texte({Textzeile(0, "Holzfenster")}) + Eintraege(verwendungen);
}

inline std::string AltPFenster(int nummer, int typnummer, int fassade, double a, int orientierung,
                               TTypNummer traeger = TTypNummer(-1, -1)) {
    TBild b(181);
    b.slot(0);
    b.i16(4, std::int16_t(typnummer));
    b.i16(6, std::int16_t(nummer));
    b.i32(8, -1);
    char name[30];
    std::snprintf(name, sizeof name, "Fenster %d", nummer);
    b.str(12, 30, name);
    b.i16(59, 1);
    b.i16(61, 1);
    b.slot(63);
    b.slot(67);
    b.f64(71, a);
    b.f64(79, a);
    b.f64(95, 1.0);
    b.f64(103, 1.0);
    b.i16(111, std::int16_t(orientierung));
    b.f64(113, 90.0);
    b.i16(129, std::int16_t(fassade));
    b.i16(133, traeger.Typ);
    b.i16(135, traeger.Nummer);
    b.i16(139, -1);
    b.f64(173, 1.0);
    auto m = std::make_shared<TDimVolumen>();
    m->Nummer = 0;
    m->Wert = a;
    std::strcpy(m->Name, "Fl\xe4"
                         "che 1");
    return I16(1) + I16(0) + b.Bytes() + Gespeichert(*m);
}

inline std::string AltFassade(int v, int nummer, int art, int orientierung,
                              const std::vector<TTypNummer>& elemente) {
    TBild b(v == 6 ? 220 : 479);
    b.i16(0, std::int16_t(nummer));
    b.str(2, 30, "Fassade 1");
    b.slot(32);
    b.slot(36);
    b.i16(40, std::int16_t(art));
    b.f64(60, 3.5);
    b.f64(92, 1.0);
    b.f64(100, 1.0);
    b.i16(116, std::int16_t(orientierung));
    b.f64(118, 1.0);
    b.f64(126, 1.0);
    b.f64(174, 0.8);
    b.f64(182, 0.7);
    b.f64(198, 90.0);
    for (std::size_t o : {206, 208, 210})
        b.i16(o, 1);
    if (v == 7) {
        b.i16(223, 4);
        b.f64(225, 2.0);
        b.f64(283 + 24, 0.02);
        b.i32(475, 77);
    }
    return I16(std::int16_t(elemente.size())) + I16(0) + b.Bytes() + Eintraege(elemente);
}

// One variant of 6.00 or 7.00: its image and the blocks of its records.
struct TAltVariante {
    TBild bild;
    std::vector<std::string> bauteile, pbauteile, fenster, pfenster;
    std::vector<TTextString> texte1, texte2;
    std::vector<std::string> fassaden, volumen;

    explicit TAltVariante(int v) : bild(v == 6 ? 1398 : 1400) {
        for (std::size_t k = 0; k < 10; ++k)
            bild.slot((v == 6 ? 650 : 652) + 4 * k);
    }
    // An image of `groesse` bytes with `n` slots from `slots` on (4.00 and 5.00).
    TAltVariante(std::size_t groesse, std::size_t slots, std::size_t n) : bild(groesse) {
        for (std::size_t k = 0; k < n; ++k)
            bild.slot(slots + 4 * k);
    }
    std::string Block() const {
        std::string s;
        for (std::size_t n : {bauteile.size(), pbauteile.size(), fenster.size(), pfenster.size(),
                              texte1.size(), texte2.size(), fassaden.size(), volumen.size()})
            s += I16(std::int16_t(n));
        s += bild.Bytes();
        for (const auto* l : {&bauteile, &pbauteile, &fenster, &pfenster})
            for (const auto& r : *l)
                s += r;
        s += Texte(texte1) + Texte(texte2);
        for (const auto* l : {&fassaden, &volumen})
            for (const auto& r : *l)
                s += r;
        return s;
    }
};

// The variant image's values: name, number, the next numbers, the joint coefficient of the
// project, the flags, climate, temperatures, the nine texts, the heated volume and the
// heating records. d is 0 for 6.00 and 2 for 7.00 (the shift behind offset 52).
inline void AltVariantenbild(TBild& b, int v, int nummer, double fuge = 2.0) {
    const std::size_t d = v == 6 ? 0 : 2;
    char name[30];
    std::snprintf(name, sizeof name, "Variante %d", nummer);
    b.str(0, 30, name);
    b.i16(30, std::int16_t(nummer));
    b.i16(32, 10);
    b.i16(34, 20);
    b.f64(52 + d, fuge);
    for (std::size_t o : {76, 78, 80, 82, 84, 100, 102})
        b.i16(o + d, 1);
    b.i16(72 + d, 3); // joint-permeability state
    b.i16(84 + d, 1); // minimum and part limits met
    b.i16(88 + d, 5); // building case (the second switch)
    b.i16(90 + d, 2); // use class (the first switch)
    b.i16(96 + d, 1);
    TKlima klima;
    klima.StandardDefinition();
    b.roh(104 + d, &klima, sizeof klima);
    TTemperatur t;
    b.roh(316 + d, &t, sizeof t);
    b.f64(372 + d, 20.0);
    for (int k = 0; k < 9; ++k) {
        char text[30];
        std::snprintf(text, sizeof text, "Projekttext %d/%d", nummer, k);
        b.str(380 + d + 30 * std::size_t(k), 30, text);
    }
    b.f64(864 + d, 2.4);   // window area
    b.f64(912 + d, 155.8); // component area
    b.f64(920 + d, 500.0); // heated volume
    b.i16(936 + d, 1);
    b.f64(963 + d, 15.0);
    const std::size_t o = 981 + d;
    b.str(o, 40, "Nach W\xe4rmeschutzverordnung");
    b.f64(o + 40, 3500.0);
    b.i16(o + 48, 1);
    const std::size_t h = o + 50;
    b.str(h, 50, "Standardheizung");
    b.i16(h + 50, 1);
    b.f64(h + 52, 90.0);
    b.str(h + 60, 40, "Heiz\xf6l EL");
    b.f64(h + 100, 9.0);
    b.f64(h + 108, 11.0);
    b.str(h + 116, 15, "Liter");
    b.f64(h + 131, 0.45);
    b.f64(h + 139, 0.27);
    b.i16(h + 147, 1);
    b.f64(h + 159, 60.0);
    b.f64(h + 167, 15.0);
    for (int k = 0; k < 15; ++k)
        b.f64(h + 183 + 8 * std::size_t(k), -1.0);
}

// The small house in 6.00 or 7.00: a wall type 1 (6.00 kind 0, 7.00 code 0) with its section,
// a type 2 of 6.00 kind 6 (7.00 code 7, a partition to an unheated room), placed components 4
// and 3 of the wall and 7 of type 2, window type 0 with placed window 1 (2.4 m², U 1.4, g 0.6,
// south) sitting in placed component 4, one facade listing them, a volume of 500 m³.
inline TAltVariante AltHaus(int v, int nummer) {
    TAltVariante h(v);
    AltVariantenbild(h.bild, v, nummer);
    const std::int16_t wand = 0;
    const std::int16_t zwei = v == 6 ? 6 : 7;
    const std::int16_t fenster = v == 6 ? 10 : 11;
    h.bauteile = {
        AltBauteiltyp(v, 1, 0, 0,
                      "Au\xdf"
                      "enwand",
                      {AltWandabschnitt(v)}, {TTypNummer(wand, 4), TTypNummer(wand, 3)},
                      {Textzeile(0, "Aufbau nach Herstellerangabe")}),
        AltBauteiltyp(v, 2, zwei, 0, "Kellerwand", {AltWandabschnitt(v)}, {TTypNummer(zwei, 7)}),
    };
    h.pbauteile = {AltPlatziert(v, 4, 1, 0, 42.5, TTypNummer(-1, -1), {TTypNummer(fenster, 1)}),
                   AltPlatziert(v, 3, 1, 0, 17.25), AltPlatziert(v, 7, 2, 0, 96)};
    h.fenster = {AltFenstertyp(v, 0, 1.4, 0.6, {TTypNummer(fenster, 1)})};
    h.pfenster = {AltPFenster(1, 0, 0, 2.4, 1, TTypNummer(wand, 4))};
    h.texte1 = {Textzeile(0, "Zusatz")};
    h.texte2 = {Textzeile(1, "zweite Zeile"), Textzeile(0, "erste Zeile")};
    h.fassaden = {AltFassade(
        v, 0, 1, 1,
        {TTypNummer(wand, 4), TTypNummer(wand, 3), TTypNummer(zwei, 7), TTypNummer(fenster, 1)})};
    auto vol = std::make_shared<TDimVolumen>();
    vol->Nummer = 0;
    vol->Wert = 500;
    std::strcpy(vol->Name, "Volumen 1");
    h.volumen = {Gespeichert(*vol)};
    return h;
}

// Header, number of variants, the collection (a path field of `breite` bytes, the counter 5
// and two slots), the variants: the files of 4.00 to 7.00.
inline std::string SammlungsDatei(const std::vector<TAltVariante>& varianten, const char* version,
                                  std::size_t breite) {
    TBild s(breite + 10);
    s.str(0, breite, "C:\\PROJEKTE\\HAUS.PRO");
    s.i16(breite, 5);
    s.slot(breite + 2);
    s.slot(breite + 6);
    std::string d = Kopf(version) + I16(std::int16_t(varianten.size())) + s.Bytes();
    for (const auto& v : varianten)
        d += v.Block();
    return d;
}

// A whole 6.00 or 7.00 file: header, number of variants, the 270-byte collection, the variants.
inline std::string AltDatei(const std::vector<TAltVariante>& varianten, const char* version) {
    return SammlungsDatei(varianten, version, 260);
}

// ---- Formats 3.00, 4.00 and 5.00 ----

// The DIN 4108-3 climate as 3.00 (at o) and 4.00 (at o, with its int16 first) store it.
inline void Klima3(TBild& b, std::size_t o) {
    const double w[] = {20, 12, -10, 12, 12, 0.5, 0.7, 0.8, 0.7, 1440, 2160};
    for (std::size_t k = 0; k < 11; ++k)
        b.f64(o + 8 * k, w[k]);
    b.str(o + 88, 50, "Randbedingungen nach DIN 4108 Teil 3");
}
inline void Klima4(TBild& b, std::size_t o) {
    const double w[] = {20, 12, -10, 12, 5, 12, 0.5, 0.7, 0.8, 0.7, 1440, 2160};
    for (std::size_t k = 0; k < 12; ++k)
        b.f64(o + 2 + 8 * k, w[k]);
    b.str(o + 100, 50, "Randbedingungen nach DIN 4108 Teil 3");
}

// A material key (DIN, the group, number 1, running id 17) and the material values.
inline void Baustoffwerte(TBild& b, int gruppe, const char* name, double d, double lambda,
                          double rho) {
    b.i16(0, 0);
    b.i16(2, std::int16_t(gruppe));
    b.i16(4, 0);
    b.i16(6, 1);
    b.i32(8, 17);
    b.str(12, 35, name);
    b.f64(47, rho);
    b.f64(55, lambda);
    b.f64(63, 5);
    b.f64(71, 5);
    b.f64(79, d);
}

// A layer of 3.00 (474 bytes) or 4.00 (510 bytes).
inline std::string Schicht34(int v, int nr, const char* name, double d, double lambda, double rho,
                             int gruppe = 4) {
    TBild b(v == 3 ? 474 : 510);
    Baustoffwerte(b, gruppe, name, d, lambda, rho);
    b.slot(v == 3 ? 312 : 322);
    b.f64(v == 3 ? 464 : 500, -1.0);
    b.i16(v == 3 ? 472 : 508, std::int16_t(nr));
    return I16(0) + b.Bytes();
}

// A section of 3.00 or 4.00 at 100 % with the stored U.
inline std::string Abschnitt34(int v, const std::vector<std::string>& schichten, double u,
                               int art = 0) {
    TBild b(v == 3 ? 652 : 956);
    b.str(0, 30, "Bereich 1");
    b.i16(30, 0);
    b.slot(32);
    if (v == 3) {
        b.slot(42);
        b.slot(46 + 312);
        b.f64(46 + 464, -1.0);
        b.i16(46 + 472, -1);
        b.f64(520, 100.0);
        b.f64(532, u);
        b.i16(618, std::int16_t(art));
        b.i16(628, -1);
        b.i16(638, 1);
    } else {
        b.slot(94);
        b.slot(98 + 322);
        b.f64(98 + 500, -1.0);
        b.i16(98 + 508, -1);
        b.f64(608, 100.0);
        b.f64(620, u);
        b.i16(922, std::int16_t(art));
        b.i16(932, -1);
        b.i16(942, 1);
    }
    std::string s = I16(std::int16_t(schichten.size())) + b.Bytes();
    for (const auto& l : schichten)
        s += l;
    return s;
}

inline std::string Wandabschnitt34(int v, double u = 0.3308, int gruppe = 4) {
    return Abschnitt34(v,
                       {Schicht34(v, 1, "Mineralwolle", 100, 0.040, 30, gruppe),
                        Schicht34(v, 0, "Mauerziegel", 240, 0.68, 1800, gruppe)},
                       u);
}

// A 3.00 component: kind, sub-kind, facade number, net area, mean U and factor as stored.
inline std::string Bauteil3(int nummer, int art, int unterart, int fassade, double a,
                            const std::vector<std::string>& abschnitte, double u = 0.3308,
                            std::vector<TTextString> texte = {}) {
    TBild b(340);
    for (std::size_t o : {0, 2, 4, 6})
        b.i16(o, -1);
    b.i32(8, -1);
    char name[30];
    std::snprintf(name, sizeof name, "Bauteil %d", nummer);
    b.str(12, 30, name);
    b.i16(42, std::int16_t(nummer));
    b.i16(44, std::int16_t(fassade));
    b.i32(46, 4711);
    for (std::size_t o : {54, 56, 58, 60, 64})
        b.i16(o, 1);
    b.i16(66, std::int16_t(art));
    b.i16(68, std::int16_t(unterart));
    b.f64(70, 0.13);
    b.f64(78, 0.04);
    b.f64(86, a);
    Klima3(b, 94);
    b.slot(232);
    b.slot(236);
    b.slot(240);
    b.f64(244, u);
    for (std::size_t o : {252, 260, 268, 276})
        b.f64(o, -1.0);
    b.f64(284, 1.0);
    b.i16(316, 1);
    std::string s =
        I16(std::int16_t(abschnitte.size())) + I16(0) + I16(std::int16_t(texte.size())) + b.Bytes();
    for (const auto& x : abschnitte)
        s += x;
    return s + Texte(texte);
}

// A 3.00 window: area, U, g, orientation class, facade number (a double).
inline std::string Fenster3(int nummer, double a, double u, double g, int orientierung,
                            double fassade) {
    TBild b(501);
    for (std::size_t o : {0, 2, 4, 6})
        b.i16(o, -1);
    b.i32(8, -1);
    char name[30];
    std::snprintf(name, sizeof name, "Fenster %d", nummer);
    b.str(12, 30, name);
    b.i16(72, std::int16_t(nummer));
    for (std::size_t o : {78, 80, 82})
        b.i16(o, 1);
    b.f64(84, g);
    b.f64(92, 2.0);
    b.f64(108, 30.0);
    b.f64(134, 1.0);
    b.slot(375);
    b.slot(379);
    b.f64(383, a);
    b.f64(391, a);
    b.f64(399, 1.0);
    b.f64(407, 1.0);
    b.i16(415, std::int16_t(orientierung));
    b.f64(417, 90.0);
    b.f64(433, fassade);
    b.f64(441, 1.0);
    b.i16(451, -1);
    b.f64(453, u);
    b.f64(493, 1.0);
    auto m = std::make_shared<TDimVolumen>();
    m->Nummer = 0;
    m->Wert = a;
    std::strcpy(m->Name, "Fl\xe4"
                         "che 1");
    return I16(1) + I16(0) + b.Bytes() + Gespeichert(*m);
}

inline std::string Fassade3(int nummer, int art, const std::vector<TTypNummer>& elemente) {
    TBild b(210);
    b.i16(0, std::int16_t(nummer));
    char name[30];
    std::snprintf(name, sizeof name, "Fassade %d", nummer);
    b.str(2, 30, name);
    b.slot(32);
    b.slot(36);
    b.i16(40, std::int16_t(art));
    for (std::size_t o : {90, 98, 116, 124, 172, 180})
        b.f64(o, 1.0);
    b.i16(114, 2);
    for (std::size_t o : {196, 198, 200})
        b.i16(o, 1);
    return I16(std::int16_t(elemente.size())) + I16(0) + b.Bytes() + Eintraege(elemente);
}

// One 3.00 variant: its image and its blocks.
struct TVariante3 {
    TBild bild{852};
    std::vector<std::string> bauteile, fenster;
    std::vector<TTextString> texte1, texte2;
    std::vector<std::string> fassaden, volumen;

    TVariante3(int nummer, double volumen_ = 500.0) {
        char name[30];
        std::snprintf(name, sizeof name, "Variante %d", nummer);
        bild.str(0, 30, name);
        bild.i16(30, std::int16_t(nummer));
        bild.i16(34, 20);
        bild.f64(36, 2.0);
        for (std::size_t o : {56, 58, 60, 62, 64, 80, 82})
            bild.i16(o, 1);
        Klima3(bild, 84);
        bild.f64(222, 20.0);
        for (int k = 0; k < 9; ++k) {
            char text[30];
            std::snprintf(text, sizeof text, "Projekttext %d/%d", nummer, k);
            bild.str(230 + 30 * std::size_t(k), 30, text);
        }
        for (std::size_t k = 0; k < 6; ++k)
            bild.slot(500 + 4 * k);
        bild.f64(746, volumen_);
        bild.i16(762, 1);
    }
    std::string Block() const {
        std::string s;
        for (std::size_t n : {bauteile.size(), fenster.size(), texte1.size(), texte2.size(),
                              fassaden.size(), volumen.size()})
            s += I16(std::int16_t(n));
        s += bild.Bytes();
        for (const auto* l : {&bauteile, &fenster})
            for (const auto& r : *l)
                s += r;
        s += Texte(texte1) + Texte(texte2);
        for (const auto* l : {&fassaden, &volumen})
            for (const auto& r : *l)
                s += r;
        return s;
    }
};

inline std::string Volumen500() {
    auto vol = std::make_shared<TDimVolumen>();
    vol->Nummer = 0;
    vol->Wert = 500;
    std::strcpy(vol->Name, "Volumen 1");
    return Gespeichert(*vol);
}

// The small house in 3.00: a wall (kind 0, number 1) of 42.5 m² and a partition (kind 5,
// number 2) of 96 m² on facade 0, window 3 (2.4 m², U 1.4, g 0.6, class 1) on facade 0; the
// facade numbers are stored, the facade lists them all.
inline TVariante3 Haus3(int nummer) {
    TVariante3 h(nummer);
    h.bauteile = {Bauteil3(1, 0, 0, 0, 42.5, {Wandabschnitt34(3)}, 0.3308,
                           {Textzeile(0, "Aufbau nach Herstellerangabe")}),
                  Bauteil3(2, 5, 0, 0, 96, {Wandabschnitt34(3)})};
    h.fenster = {Fenster3(3, 2.4, 1.4, 0.6, 1, 0.0)};
    h.texte1 = {Textzeile(0, "Zusatz")};
    h.fassaden = {Fassade3(0, 1, {TTypNummer(0, 1), TTypNummer(5, 2), TTypNummer(10, 3)})};
    h.volumen = {Volumen500()};
    return h;
}

// Header, number of variants, the 88-byte collection, the variants.
inline std::string Datei3(const std::vector<TVariante3>& varianten) {
    TBild s(88);
    s.str(0, 80, "C:\\PROJEKTE\\HAUS.PRO");
    s.slot(80);
    s.slot(84);
    std::string d = Kopf("3.00") + I16(std::int16_t(varianten.size())) + s.Bytes();
    for (const auto& v : varianten)
        d += v.Block();
    return d;
}

// A 4.00 component type.
inline std::string Bauteiltyp4(int nummer, int art, int unterart, const char* name,
                               const std::vector<std::string>& abschnitte,
                               const std::vector<TTypNummer>& verwendungen, double u = 0.3308) {
    TBild b(382);
    for (std::size_t o : {0, 2, 4, 6})
        b.i16(o, -1);
    b.i32(8, -1);
    b.str(12, 30, name);
    b.i16(42, std::int16_t(nummer));
    b.slot(44);
    for (std::size_t o : {52, 54, 56, 58, 62})
        b.i16(o, 1);
    b.i16(66, std::int16_t(art));
    b.i16(68, std::int16_t(unterart));
    b.f64(70, 0.13);
    b.f64(78, 0.04);
    Klima4(b, 86);
    b.slot(286);
    b.slot(290);
    b.f64(294, u);
    for (std::size_t o : {302, 310, 318, 326})
        b.f64(o, -1.0);
    b.f64(334, 1.0);
    b.i16(358, 1);
    std::string s = I16(std::int16_t(abschnitte.size())) + I16(0) +
                    I16(std::int16_t(verwendungen.size())) + b.Bytes();
    for (const auto& a : abschnitte)
        s += a;
    return s + Eintraege(verwendungen);
}

// A 5.00 component type: the 6.00 layout up to 429, the category at 430, 432, 448.
inline std::string Bauteiltyp5(int nummer, int art, int unterart, const char* name,
                               const std::vector<std::string>& abschnitte,
                               const std::vector<TTypNummer>& verwendungen,
                               TTemperatur t = TTemperatur(), int kategorie = 2) {
    TBild b(456);
    for (std::size_t o : {0, 2, 4, 6})
        b.i16(o, -1);
    b.i32(8, -1);
    b.str(12, 30, name);
    b.i16(42, std::int16_t(nummer));
    b.slot(44);
    b.i16(66, std::int16_t(art));
    b.i16(68, std::int16_t(unterart));
    b.f64(70, 0.13);
    b.f64(78, 0.04);
    TKlima klima;
    klima.StandardDefinition();
    b.roh(86, &klima, sizeof klima);
    b.roh(298, &t, sizeof t);
    b.slot(354);
    b.slot(358);
    for (std::size_t o : {370, 378, 386, 394})
        b.f64(o, -1.0);
    b.i16(426, 1);
    b.i16(430, std::int16_t(kategorie));
    b.i16(432, 1);
    b.f64(448, 3.25);
    std::string s = I16(std::int16_t(abschnitte.size())) + I16(0) +
                    I16(std::int16_t(verwendungen.size())) + b.Bytes();
    for (const auto& a : abschnitte)
        s += a;
    return s + Eintraege(verwendungen);
}

// The variant image of 4.00 (954 bytes) or 5.00 (1379 bytes) with name, number, counters,
// joint limit, flags, climate, texts and the heated volume.
inline TAltVariante Variante45(int v, int nummer) {
    TAltVariante h = v == 4 ? TAltVariante(954, 580, 9) : TAltVariante(1379, 648, 10);
    TBild& b = h.bild;
    char name[30];
    std::snprintf(name, sizeof name, "Variante %d", nummer);
    b.str(0, 30, name);
    b.i16(30, std::int16_t(nummer));
    b.i16(32, 10);
    b.i16(34, 20);
    b.f64(52, 2.0);
    for (std::size_t o : {74, 76, 78, 80, 82, 98, 100})
        b.i16(o, 1);
    const std::size_t texte = v == 4 ? 310 : 378;
    if (v == 4) {
        Klima4(b, 102);
        b.f64(302, 20.0);
        b.f64(838, 500.0);
        b.i16(854, 1);
    } else {
        TKlima klima;
        klima.StandardDefinition();
        b.roh(102, &klima, sizeof klima);
        TTemperatur t;
        b.roh(314, &t, sizeof t);
        b.f64(370, 20.0);
        b.f64(910, 500.0);
        b.i16(926, 1);
        b.str(962, 40, "Nach W\xe4rmeschutzverordnung");
        b.f64(1002, 3500.0);
    }
    for (int k = 0; k < 9; ++k) {
        char text[30];
        std::snprintf(text, sizeof text, "Projekttext %d/%d", nummer, k);
        b.str(texte + 30 * std::size_t(k), 30, text);
    }
    h.volumen = {Volumen500()};
    return h;
}

// The small house in 4.00 or 5.00: wall type 1 (kind 0) placed as 4 and 3, type 2 (kind 1 in
// 4.00, else 6) placed as 7, window type 0 with placed window 1 on facade 0. In 4.00 the
// facade lists only the window (the reader enters the placed components itself), in 5.00 all.
inline TAltVariante Haus45(int v, int nummer, int zweiteArt = -1) {
    TAltVariante h = Variante45(v, nummer);
    const int zwei = zweiteArt >= 0 ? zweiteArt : (v == 4 ? 1 : 6);
    if (v == 4) {
        h.bauteile = {
            Bauteiltyp4(1, 0, 0,
                        "Au\xdf"
                        "enwand",
                        {Wandabschnitt34(4)}, {TTypNummer(3, 4), TTypNummer(3, 3)}),
            Bauteiltyp4(2, zwei, 0, "Kellerwand", {Wandabschnitt34(4)}, {TTypNummer(9, 7)})};
    } else {
        h.bauteile = {
            Bauteiltyp5(1, 0, 0,
                        "Au\xdf"
                        "enwand",
                        {AltWandabschnitt(6)}, {TTypNummer(3, 4), TTypNummer(3, 3)}),
            Bauteiltyp5(2, zwei, 0, "Kellerwand", {AltWandabschnitt(6)}, {TTypNummer(9, 7)})};
    }
    h.pbauteile = {AltPlatziert(6, 4, 1, 0, 42.5), AltPlatziert(6, 3, 1, 0, 17.25),
                   AltPlatziert(6, 7, 2, 0, 96)};
    h.fenster = {AltFenstertyp(6, 0, 1.4, 0.6, {TTypNummer(10, 1)})};
    h.pfenster = {AltPFenster(1, 0, 0, 2.4, 1)};
    h.texte1 = {Textzeile(0, "Zusatz")};
    if (v == 4) {
        h.fassaden = {AltFassade(6, 0, 1, 1, {TTypNummer(10, 1)})};
    } else {
        h.fassaden = {AltFassade(6, 0, 1, 1,
                                 {TTypNummer(0, 4), TTypNummer(0, 3),
                                  TTypNummer(std::int16_t(zwei), 7), TTypNummer(10, 1)})};
    }
    return h;
}

// Header, number of variants, the 90-byte collection of 4.00 or 5.00, the variants.
inline std::string Datei45(const std::vector<TAltVariante>& varianten, const char* version) {
    return SammlungsDatei(varianten, version, 80);
}

// ---- Formats 1.00 and 2.00 ----

// The Glaser climate of 1.00 and 2.00 (humidities at 48 and 56 in their order).
inline void Klima12(TBild& b, std::size_t o) {
    const double w[] = {20, 12, -10, 12, 12, 0.5, 0.8, 0.7, 0.7, 1440, 2160};
    for (std::size_t k = 0; k < 11; ++k)
        b.f64(o + 8 * k, w[k]);
}

// A material of 1.00/2.00 (330 bytes): key (catalogue index, group, number 1, running id 17).
inline TBild Baustoff12(int gruppe, const char* name, double d, double lambda, double rho,
                        int index = 0) {
    TBild b(330);
    b.i16(0, std::int16_t(index));
    b.i16(2, std::int16_t(gruppe));
    b.i16(4, 0);
    b.i16(6, 1);
    b.i32(8, 17);
    b.str(12, 35, name);
    b.f64(47, rho);
    b.f64(55, lambda);
    b.f64(63, 5);
    b.f64(71, 5);
    b.f64(79, d);
    b.slot(312);
    return b;
}

// A layer of 1.00/2.00 (430 bytes) with its number.
inline std::string Schicht12(int nr, const char* name, double d, double lambda, double rho,
                             std::vector<TTextString> texte = {}, int gruppe = 4) {
    TBild b(430);
    TBild m = Baustoff12(gruppe, name, d, lambda, rho);
    b.roh(0, m.Bytes().data(), 330);
    b.i16(428, std::int16_t(nr));
    return I16(std::int16_t(texte.size())) + b.Bytes() + Texte(texte);
}

// A section of 1.00 (550 bytes) or 2.00 (588 bytes) at 100 % with a stored U.
inline std::string Abschnitt12(int v, const std::vector<std::string>& schichten, double u = 9.99) {
    TBild b(v == 1 ? 550 : 588);
    b.str(0, 30, "Bereich 1");
    b.i16(30, 0);
    b.slot(38);
    b.i16(42 + 428, -1);
    b.slot(42 + 312);
    b.f64(472, 100.0);
    b.f64(484, u);
    std::string s = I16(std::int16_t(schichten.size())) + b.Bytes();
    for (const auto& l : schichten)
        s += l;
    return s;
}

inline std::string Wandabschnitt12(int v) {
    return Abschnitt12(
        v, {Schicht12(1, "Mineralwolle", 100, 0.040, 30),
            Schicht12(0, "Mauerziegel", 240, 0.68, 1800, {Textzeile(0, "Vollziegel")})});
}

// A window of 1.00/2.00 (383 bytes): area, width, U, g, orientation class.
inline TBild Fenster12Bild(double a, double breite, double u, double g, int orientierung = 2,
                           int index = -1) {
    TBild b(383);
    for (std::size_t o : {0, 2, 4, 6})
        b.i16(o, std::int16_t(index));
    b.i32(8, -1);
    b.str(12, 30, "Fenster");
    b.i16(42, 1);
    b.i16(44, 1);
    b.f64(46, g);
    b.f64(54, 2.0);
    b.i16(62, 2);
    b.slot(303);
    b.f64(307, a);
    b.f64(315, 1.0);
    b.f64(323, 1.0);
    b.f64(331, breite);
    b.i16(339, std::int16_t(orientierung));
    b.f64(343, u);
    b.f64(375, 1.0);
    return b;
}
inline std::string Fenster12(double a, double breite, double u, double g, int orientierung = 2,
                             std::vector<TTextString> texte = {}) {
    return I16(std::int16_t(texte.size())) + Fenster12Bild(a, breite, u, g, orientierung).Bytes() +
           Texte(texte);
}

// A component of 1.00 (617 bytes) or 2.00 (667 bytes, the 1.00 image behind a key): type,
// number, gross and net area, its sections, windows and lines.
inline std::string Bauteil12(int v, int nummer, int art, double brutto, double netto,
                             const std::vector<std::string>& abschnitte,
                             const std::vector<std::string>& fenster = {},
                             std::vector<TTextString> texte = {}, int index = -1, int gruppe = -1) {
    const std::size_t k = v == 1 ? 0 : 12;
    TBild b(v == 1 ? 617 : 667);
    if (v == 2) {
        b.i16(0, std::int16_t(index));
        b.i16(2, std::int16_t(gruppe));
        b.i16(4, -1);
        b.i16(6, -1);
        b.i32(8, -1);
    }
    char name[30];
    std::snprintf(name, sizeof name, "Bauteil %d", nummer);
    b.str(k + 0, 30, name);
    b.i16(k + 30, std::int16_t(nummer));
    for (std::size_t o : {36, 38, 40, 44, 46, 48})
        b.i16(k + o, 1);
    b.i16(k + 50, std::int16_t(art));
    b.f64(k + 54, 0.13);
    b.f64(k + 62, 0.04);
    b.f64(k + 70, brutto);
    b.f64(k + 78, netto);
    Klima12(b, k + 86);
    b.slot(k + 174);
    b.slot(k + 178);
    b.slot(k + 182);
    b.f64(k + 202, -1.0);
    b.f64(k + 210, -1.0);
    TBild f = Fenster12Bild(0, 0, 1.7, 0.8);
    b.roh(k + 234, f.Bytes().data(), 383);
    std::string s = I16(std::int16_t(abschnitte.size())) + I16(std::int16_t(fenster.size())) +
                    I16(std::int16_t(texte.size())) + b.Bytes();
    for (const auto& a : abschnitte)
        s += a;
    for (const auto& w : fenster)
        s += w;
    return s + Texte(texte);
}

// The small house's wall: 20 m² gross, 17.6 m² net, the brick and mineral wool section and one
// window of 2.4 m² (1.2 m wide, U 1.4, g 0.6, class 2) with a line.
inline std::string Hauswand12(int v, int nummer = 0) {
    return Bauteil12(v, nummer, 0, 20.0, 17.6, {Wandabschnitt12(v)},
                     {Fenster12(2.4, 1.2, 1.4, 0.6, 2, {Textzeile(0, "Fensterzeile")})},
                     {Textzeile(0, "Wandzeile")});
}

// Project texts "Projekttext <n>/<k>".
inline void Projekttexte(TBild& b, std::size_t o, int n, int anzahl) {
    for (int k = 0; k < anzahl; ++k) {
        char t[30];
        std::snprintf(t, sizeof t, "Projekttext %d/%d", n, k);
        b.str(o + 30 * std::size_t(k), 30, t);
    }
}

// A whole 1.00 file: the small house with a volume of 500 m³ and seven texts.
inline std::string Datei1(const char* version = "1.00") {
    TBild p(586);
    p.str(0, 80, "C:\\PROJEKTE\\HAUS.PRO");
    p.f64(80, 2.0);
    for (std::size_t o : {100, 102, 104, 120})
        p.i16(o, 1);
    Klima12(p, 122);
    Projekttexte(p, 210, 0, 7);
    p.slot(420);
    p.slot(424);
    p.f64(576, 500.0);
    return Kopf(version) + I16(1) + I16(1) + p.Bytes() + Hauswand12(1) +
           Texte({Textzeile(0, "Projektzeile")});
}

// One 2.00 project: its image and its component entries (status, then the full component or
// the number of a shared one).
struct TVariante2 {
    TBild bild{632};
    std::vector<std::string> bauteile; // each already with its status in front
    std::vector<TTextString> texte1, texte2;

    std::string Block() const {
        std::string s = I16(std::int16_t(bauteile.size())) + I16(std::int16_t(texte1.size())) +
                        I16(std::int16_t(texte2.size())) + bild.Bytes();
        for (const auto& b : bauteile)
            s += b;
        return s + Texte(texte1) + Texte(texte2);
    }
};

inline TVariante2 Variante2(int nummer, int variante) {
    TVariante2 v;
    TBild& b = v.bild;
    b.str(0, 30, "Haus");
    b.i16(30, std::int16_t(variante));
    b.i16(32, std::int16_t(nummer));
    b.f64(34, 2.0);
    for (std::size_t o : {54, 56, 58, 74})
        b.i16(o, 1);
    Klima12(b, 76);
    b.f64(164, 20.0);
    Projekttexte(b, 172, nummer, 9);
    b.slot(442);
    b.slot(446);
    b.slot(450);
    b.f64(610, 500.0);
    v.texte1 = {Textzeile(0, "Zusatz")};
    return v;
}

// The small house in 2.00: the main project (number 1) with the wall, then a variant (number 0)
// that shares the wall by its number.
inline std::string Datei2(std::vector<TVariante2> varianten = {}) {
    if (varianten.empty()) {
        TVariante2 haupt = Variante2(1, 0);
        haupt.bauteile = {I16(0) + Hauswand12(2)};
        TVariante2 variante = Variante2(0, 1);
        variante.bauteile = {I16(0) + I16(0)};
        varianten = {haupt, variante};
    }
    TBild s(90);
    s.str(0, 80, "C:\\PROJEKTE\\HAUS.PRO");
    s.i16(80, 1);
    s.slot(82);
    s.slot(86);
    std::string d = Kopf("2.00") + I16(std::int16_t(varianten.size())) + s.Bytes();
    for (const auto& v : varianten)
        d += v.Block();
    return d;
}

} // namespace altformat
