// The element record classes of the formats "4.00" to "7.00" over their images: each image
// struct gives the layout and, through its constructor, the defaults of a new record; these
// templates add the owned lists, copies, comparisons and the readers, which the formats share.
// Every reader fails (nonzero) on a short or negative count, a short image or a sub-record that
// is not there whole; the lists are then empty.
#pragma once

#include "model/beschreibung.h"
#include "model/dimlinie.h"
#include "model/fenster_texte.h"
#include "model/listen_datei.h"
#include "model/physics/bauteilgrafik_basis.h"
#include "model/schluessel.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"
#include "platform/kern/text.h"
#include "upgrade/altformat.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

// The size of an old record's image.
template <class R>
inline constexpr std::size_t
    AltBildGroesse = sizeof(std::remove_cvref_t<decltype(std::declval<const R&>().Abbild())>);

namespace altsatz {

inline void DimVolumenKopieren(TISListImp<TDimVolumen>& ziel,
                               const TISListImp<TDimVolumen>& quelle) {
    for (const TDimVolumen* d : quelle) {
        ziel.Add(new TDimVolumen(*d));
    }
}

// n lines of 131 raw bytes, terminated within their field; false (and the list emptied) when
// they are not there whole.
inline bool TexteLesen(TBinaerLeser& leser, int n, TISListImp<TTextString>& liste) {
    if (!AnzahlPasst(leser, n, sizeof(TTextString)) || !AddTextStringToList(leser, n, &liste)) {
        liste.Flush();
        return false;
    }
    return true;
}

// Orders two elements through the keys of their types; a missing type is the smallest.
template <class T> int TypschluesselVergleichen(const T* a, const T* b) {
    if (!a || !b) {
        return (a ? 1 : 0) - (b ? 1 : 0);
    }
    if (a->Schluessel == b->Schluessel) {
        return 0;
    }
    return a->Schluessel < b->Schluessel ? -1 : 1;
}

// A material image read from a file: slot 0, texts terminated.
template <class B> void BaustoffBereinigen(B& b) {
    b.TexteZeiger = 0;
    TextAbschliessen(b.Name);
    for (auto& h : b.Hersteller) {
        TextAbschliessen(h);
    }
}

// The placed elements: two counts, the image, the dimension lines, the entries.
template <class Bild, class Satz, class F>
int PlatziertLesen(TBinaerLeser& leser, Satz& s, F nachBild) {
    s.Masse.Flush();
    s.Einbauten.Flush();
    s.Typ = nullptr;
    if (leser.AmEnde()) {
        return 1;
    }
    std::int16_t n[2];
    Bild bild;
    if (!AnzahlenLesen(leser, n, 2) || !leser.Lies(&bild, sizeof bild)) {
        return -1;
    }
    static_cast<Bild&>(s) = bild;
    nachBild();
    bool gut = AnzahlPasst(leser, n[0], 4 + sizeof(TDimVolumenAbbild));
    for (int i = 0; gut && i < n[0]; ++i) {
        auto d = std::make_unique<TDimVolumen>();
        gut = d->Oeffnen(leser) == 0;
        if (gut) {
            s.Masse.Add(d.release());
        }
    }
    if (!gut || !EintraegeLesen(leser, n[1], s.Einbauten)) {
        s.Masse.Flush();
        s.Einbauten.Flush();
        return -1;
    }
    return 0;
}

} // namespace altsatz

// A material: the image and its description lines.
template <class Bild> class TBaustoffAlt : public Bild {
public:
    TBaustoffAlt() = default;
    TBaustoffAlt(const TBaustoffAlt& o) : Bild(o) { TexteKopieren(Texte, o.Texte); }
    TBaustoffAlt& operator=(const TBaustoffAlt& o) {
        if (this != &o) {
            static_cast<Bild&>(*this) = o;
            Texte.Flush();
            TexteKopieren(Texte, o.Texte);
        }
        return *this;
    }

    bool operator==(const TBaustoffAlt& o) const { return this->Schluessel == o.Schluessel; }
    bool operator<(const TBaustoffAlt& o) const { return this->Schluessel < o.Schluessel; }

    // int16 count of lines, the image, the lines. 0 read, 1 no data left at the start, -1 cut
    // short or negative.
    int Oeffnen(TBinaerLeser& leser) {
        Texte.Flush();
        if (leser.AmEnde()) {
            return 1;
        }
        std::int16_t n = 0;
        Bild bild;
        if (!AnzahlenLesen(leser, &n, 1) || !leser.Lies(&bild, sizeof bild)) {
            return -1;
        }
        altsatz::BaustoffBereinigen(bild);
        static_cast<Bild&>(*this) = bild;
        return altsatz::TexteLesen(leser, n, Texte) ? 0 : -1;
    }

    // int16 count of lines, the image (its slot 0), the lines.
    bool Speichern(TBinaerSchreiber& schreiber) const {
        Bild bild = *this;
        bild.TexteZeiger = 0;
        schreiber.Schreibe(std::int16_t(Texte.GetItemsInContainer()));
        schreiber.Schreibe(&bild, sizeof bild);
        TexteSchreiben(schreiber, Texte);
        return true;
    }

    const Bild& Abbild() const { return *this; }
    TISListImp<TTextString> Texte;
};

// A layer: the material image, the layer values, the material's lines.
template <class Bild> class TSchichtAlt : public Bild {
public:
    TSchichtAlt() = default;
    TSchichtAlt(const TSchichtAlt& o) : Bild(o) { TexteKopieren(Texte, o.Texte); }
    TSchichtAlt& operator=(const TSchichtAlt& o) {
        if (this != &o) {
            static_cast<Bild&>(*this) = o;
            Texte.Flush();
            TexteKopieren(Texte, o.Texte);
        }
        return *this;
    }

    bool operator==(const TSchichtAlt& o) const {
        return this->Werte.SchichtNr == o.Werte.SchichtNr;
    }
    bool operator<(const TSchichtAlt& o) const { return this->Werte.SchichtNr < o.Werte.SchichtNr; }

    // int16 count of lines, the image, the lines; false when anything is cut short.
    bool Oeffnen(TBinaerLeser& leser) {
        Texte.Flush();
        std::int16_t n = 0;
        Bild bild;
        if (!AnzahlenLesen(leser, &n, 1) || !leser.Lies(&bild, sizeof bild)) {
            return false;
        }
        altsatz::BaustoffBereinigen(bild.Baustoff);
        static_cast<Bild&>(*this) = bild;
        return altsatz::TexteLesen(leser, n, Texte);
    }

    // int16 count of lines, the image (its slot 0), the lines.
    bool Speichern(TBinaerSchreiber& schreiber) const {
        Bild bild = *this;
        bild.Baustoff.TexteZeiger = 0;
        schreiber.Schreibe(std::int16_t(Texte.GetItemsInContainer()));
        schreiber.Schreibe(&bild, sizeof bild);
        TexteSchreiben(schreiber, Texte);
        return true;
    }

    const Bild& Abbild() const { return *this; }
    TISListImp<TTextString> Texte;
};

// A section: the image with its working layer, the layers (sorted by number, a later equal
// one first) and the drawing, which no file holds.
template <class Bild, class Schicht> class TEinfachBauteilAlt : public Bild {
public:
    TEinfachBauteilAlt() : Grafik(NeueBauteilGrafik()) {}
    TEinfachBauteilAlt(const TEinfachBauteilAlt& o)
        : Bild(o), Grafik(o.Grafik ? o.Grafik->Kopieren() : nullptr) {
        ListenKopieren(o);
    }
    TEinfachBauteilAlt& operator=(const TEinfachBauteilAlt& o) {
        if (this != &o) {
            static_cast<Bild&>(*this) = o;
            ArbeitsschichtTexte.Flush();
            Schichten.Flush();
            ListenKopieren(o);
            Grafik.reset(o.Grafik ? o.Grafik->Kopieren() : nullptr);
        }
        return *this;
    }

    bool operator==(const TEinfachBauteilAlt& o) const { return this->BereichNr == o.BereichNr; }
    bool operator<(const TEinfachBauteilAlt& o) const { return this->BereichNr < o.BereichNr; }

    // int16 count of layers, the image, the layers; false when anything is cut short or the
    // count is negative (the layers are then empty).
    bool Oeffnen(TBinaerLeser& leser) {
        Schichten.Flush();
        std::int16_t n = 0;
        Bild bild;
        if (!AnzahlenLesen(leser, &n, 1) || !leser.Lies(&bild, sizeof bild)) {
            return false;
        }
        bild.GrafikZeiger = 0;
        bild.SchichtenZeiger = 0;
        altsatz::BaustoffBereinigen(bild.Arbeitsschicht.Baustoff);
        TextAbschliessen(bild.Name);
        if constexpr (requires { bild.Text; }) {
            TextAbschliessen(bild.Text);
        }
        static_cast<Bild&>(*this) = bild;
        bool gut = AnzahlPasst(leser, n, 2 + AltBildGroesse<Schicht>);
        for (int i = 0; gut && i < n; ++i) {
            auto s = std::make_unique<Schicht>();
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

    // int16 count of layers, the image (slots 0), each layer in list order.
    bool Speichern(TBinaerSchreiber& schreiber) const {
        Bild bild = *this;
        bild.GrafikZeiger = 0;
        bild.SchichtenZeiger = 0;
        bild.Arbeitsschicht.Baustoff.TexteZeiger = 0;
        schreiber.Schreibe(std::int16_t(Schichten.GetItemsInContainer()));
        schreiber.Schreibe(&bild, sizeof bild);
        bool gut = true;
        for (const Schicht* s : Schichten) {
            gut = s->Speichern(schreiber) && gut;
        }
        return gut;
    }

    const Bild& Abbild() const { return *this; }

    TISListImp<TTextString> ArbeitsschichtTexte; // the working layer's lines; never stored
    TAltListe<Schicht> Schichten;
    std::unique_ptr<TBauteilGrafikBasis> Grafik;

private:
    void ListenKopieren(const TEinfachBauteilAlt& o) {
        TexteKopieren(ArbeitsschichtTexte, o.ArbeitsschichtTexte);
        for (const Schicht* s : o.Schichten) {
            Schichten.Add(new Schicht(*s));
        }
    }
};

// A component type: the image, its usage entries, lines and sections.
template <class Bild, class Abschnitt> class TRBauteilAlt : public Bild {
public:
    TRBauteilAlt() = default;
    TRBauteilAlt(const TRBauteilAlt& o) : Bild(o), Verwendungen(o.Verwendungen) {
        ListenKopieren(o);
    }
    TRBauteilAlt& operator=(const TRBauteilAlt& o) {
        if (this != &o) {
            static_cast<Bild&>(*this) = o;
            Verwendungen = o.Verwendungen;
            Texte.Flush();
            Flaechenanteile.Flush();
            ListenKopieren(o);
        }
        return *this;
    }

    // A numbered type by number, ordered by kind, then number; one without number by key.
    bool operator==(const TRBauteilAlt& o) const {
        return this->TypNummer != -1 ? this->TypNummer == o.TypNummer
                                     : this->Schluessel == o.Schluessel;
    }
    bool operator<(const TRBauteilAlt& o) const {
        if (this->TypNummer != -1) {
            return this->Bauteilart != o.Bauteilart ? this->Bauteilart < o.Bauteilart
                                                    : this->TypNummer < o.TypNummer;
        }
        return this->Schluessel < o.Schluessel;
    }

    // Counts of sections, lines and usage entries, the image, the sections, the lines, the
    // entries, each taking the type's kind. 0 read, 1 no data left at the start, -1 cut short
    // or negative.
    int Oeffnen(TBinaerLeser& leser) {
        Verwendungen.Flush();
        Texte.Flush();
        Flaechenanteile.Flush();
        if (leser.AmEnde()) {
            return 1;
        }
        std::int16_t n[3];
        Bild bild;
        if (!AnzahlenLesen(leser, n, 3) || !leser.Lies(&bild, sizeof bild)) {
            return -1;
        }
        bild.VerwendungenZeiger = 0;
        bild.TexteZeiger = 0;
        bild.AbschnitteZeiger = 0;
        TextAbschliessen(bild.Name);
        TextAbschliessen(bild.Klima.KlimaKommentar);
        TextAbschliessen(bild.Klima.NachweisKommentar);
        static_cast<Bild&>(*this) = bild;

        bool gut = AnzahlPasst(leser, n[0], 2 + AltBildGroesse<Abschnitt>);
        for (int i = 0; gut && i < n[0]; ++i) {
            auto e = std::make_unique<Abschnitt>();
            gut = e->Oeffnen(leser);
            if (gut) {
                Flaechenanteile.Add(e.release());
            }
        }
        const std::int16_t art = this->Bauteilart;
        gut = gut && altsatz::TexteLesen(leser, n[1], Texte) &&
              EintraegeLesen(leser, n[2], Verwendungen, [art](TTypNummer& t) { t.Typ = art; });
        if (!gut) {
            Verwendungen.Flush();
            Texte.Flush();
            Flaechenanteile.Flush();
            return -1;
        }
        return 0;
    }

    const Bild& Abbild() const { return *this; }

    TSListImp<TTypNummer> Verwendungen; // (kind, number) of the placed components
    TISListImp<TTextString> Texte;
    TAltListe<Abschnitt> Flaechenanteile;

private:
    void ListenKopieren(const TRBauteilAlt& o) {
        TexteKopieren(Texte, o.Texte);
        for (const Abschnitt* e : o.Flaechenanteile) {
            Flaechenanteile.Add(new Abschnitt(*e));
        }
    }
};

// A window type: the image, its usage entries and lines.
template <class Bild> class TRFensterAlt : public Bild {
public:
    TRFensterAlt() = default;
    TRFensterAlt(const TRFensterAlt& o) : Bild(o), Verwendungen(o.Verwendungen) {
        TexteKopieren(Texte, o.Texte);
    }
    TRFensterAlt& operator=(const TRFensterAlt& o) {
        if (this != &o) {
            static_cast<Bild&>(*this) = o;
            Verwendungen = o.Verwendungen;
            Texte.Flush();
            TexteKopieren(Texte, o.Texte);
        }
        return *this;
    }

    bool operator==(const TRFensterAlt& o) const {
        return this->TypNummer != -1 ? this->TypNummer == o.TypNummer
                                     : this->Schluessel == o.Schluessel;
    }
    bool operator<(const TRFensterAlt& o) const {
        return this->TypNummer != -1 ? this->TypNummer < o.TypNummer
                                     : this->Schluessel < o.Schluessel;
    }

    // int16 count of lines, int16 count of usage entries, the image, the lines, the entries
    // (kinds as stored). 0 read, 1 no data left at the start, -1 cut short or negative.
    int Oeffnen(TBinaerLeser& leser) {
        Texte.Flush();
        Verwendungen.Flush();
        if (leser.AmEnde()) {
            return 1;
        }
        std::int16_t n[2];
        Bild bild;
        if (!AnzahlenLesen(leser, n, 2) || !leser.Lies(&bild, sizeof bild)) {
            return -1;
        }
        bild.VerwendungenZeiger = 0;
        bild.TexteZeiger = 0;
        TextAbschliessen(bild.Name);
        TextAbschliessen(bild.Bezeichnung);
        for (auto& t : bild.Texte) {
            TextAbschliessen(t);
        }
        static_cast<Bild&>(*this) = bild;
        if (!altsatz::TexteLesen(leser, n[0], Texte) ||
            !EintraegeLesen(leser, n[1], Verwendungen)) {
            Texte.Flush();
            Verwendungen.Flush();
            return -1;
        }
        return 0;
    }

    const Bild& Abbild() const { return *this; }

    TSListImp<TTypNummer> Verwendungen;
    TISListImp<TTextString> Texte;
};

// A placed element of the formats "4.00" to "7.00"; T is the type of its format. NachArt: the
// numbered ones order by the kind of their type before their number (components), else by
// number alone (windows).
template <class Bild, class T, bool NachArt> class TPlatziertAlt : public Bild {
public:
    TPlatziertAlt() = default;
    TPlatziertAlt(const TPlatziertAlt& o) : Bild(o), Typ(o.Typ), Einbauten(o.Einbauten) {
        altsatz::DimVolumenKopieren(Masse, o.Masse);
    }
    TPlatziertAlt& operator=(const TPlatziertAlt& o) {
        if (this != &o) {
            static_cast<Bild&>(*this) = o;
            Typ = o.Typ;
            Einbauten = o.Einbauten;
            Masse.Flush();
            altsatz::DimVolumenKopieren(Masse, o.Masse);
        }
        return *this;
    }

    // A numbered one by number (see NachArt); one without number by the key of its type. A
    // missing type counts as kind -1 and as the smallest key.
    bool operator==(const TPlatziertAlt& o) const {
        if (this->Nummer != -1) {
            return this->Nummer == o.Nummer;
        }
        return altsatz::TypschluesselVergleichen(Typ, o.Typ) == 0;
    }
    bool operator<(const TPlatziertAlt& o) const {
        if (this->Nummer != -1) {
            if constexpr (NachArt) {
                const int a = Typ ? Typ->Bauteilart : -1;
                const int b = o.Typ ? o.Typ->Bauteilart : -1;
                if (a != b) {
                    return a < b;
                }
            }
            return this->Nummer < o.Nummer;
        }
        return altsatz::TypschluesselVergleichen(Typ, o.Typ) < 0;
    }

    // int16 count of dimension lines, int16 count of usage entries, the image, the lines, the
    // entries. 0 read, 1 no data left at the start, -1 cut short or negative. Typ is null.
    int Oeffnen(TBinaerLeser& leser) {
        return altsatz::PlatziertLesen<Bild>(leser, *this, [this] {
            this->TypZeiger = 0;
            this->EinbautenZeiger = 0;
            this->MasseZeiger = 0;
            TextAbschliessen(this->Name);
            TextAbschliessen(this->Kurzname);
        });
    }

    const Bild& Abbild() const { return *this; }

    T* Typ = nullptr; // not owned; set by the variant
    TISListImp<TDimVolumen> Masse;
    TSListImp<TTypNummer> Einbauten;
};

// A placed component; RB is the component type of its format, whose kind and key order it.
template <class Bild, class RB> using TPBauteilAlt = TPlatziertAlt<Bild, RB, true>;
// A placed window; RF is the window type of its format.
template <class Bild, class RF> using TPFensterAlt = TPlatziertAlt<Bild, RF, false>;

// A facade: the image, its usage entries and lines.
template <class Bild> class TFassadeAlt : public Bild {
public:
    TFassadeAlt() = default;
    TFassadeAlt(const TFassadeAlt& o) : Bild(o), Elemente(o.Elemente) {
        TexteKopieren(Texte, o.Texte);
    }
    TFassadeAlt& operator=(const TFassadeAlt& o) {
        if (this != &o) {
            static_cast<Bild&>(*this) = o;
            Elemente = o.Elemente;
            Texte.Flush();
            TexteKopieren(Texte, o.Texte);
        }
        return *this;
    }

    bool operator==(const TFassadeAlt& o) const { return this->Nummer == o.Nummer; }
    bool operator<(const TFassadeAlt& o) const { return this->Nummer < o.Nummer; }

    // int16 count of usage entries, int16 count of lines, the image, the entries, the lines.
    // 0 read, 1 no data left at the start, -1 cut short or negative.
    int Oeffnen(TBinaerLeser& leser) {
        Elemente.Flush();
        Texte.Flush();
        if (leser.AmEnde()) {
            return 1;
        }
        std::int16_t n[2];
        Bild bild;
        if (!AnzahlenLesen(leser, n, 2) || !leser.Lies(&bild, sizeof bild)) {
            return -1;
        }
        bild.ElementeZeiger = 0;
        bild.TexteZeiger = 0;
        TextAbschliessen(bild.Name);
        static_cast<Bild&>(*this) = bild;
        if (!EintraegeLesen(leser, n[0], Elemente) || !altsatz::TexteLesen(leser, n[1], Texte)) {
            Elemente.Flush();
            Texte.Flush();
            return -1;
        }
        return 0;
    }

    const Bild& Abbild() const { return *this; }

    TSListImp<TTypNummer> Elemente;
    TISListImp<TTextString> Texte;
};

// Finds a record of a list by its number field: arg points to an int16.
template <class R> bool TypNummerGleich(const R& r, void* arg) {
    return arg && r.TypNummer == *static_cast<const std::int16_t*>(arg);
}
template <class R> bool NummerGleich(const R& r, void* arg) {
    return arg && r.Nummer == *static_cast<const std::int16_t*>(arg);
}
