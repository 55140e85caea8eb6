// A project variant of the formats "4.00" to "7.00": the format's variant image and the lists
// of its elements, each of the format's own record class. FensterArt is the kind with which
// the format names windows (10 up to "6.00", 11 in "7.00").
#pragma once

#include "model/beschreibung.h"
#include "model/dimlinie.h"
#include "model/massen.h"
#include "model/schluessel.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"
#include "platform/kern/text.h"
#include "upgrade/altformat.h"
#include "upgrade/records/alt_elemente.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

// Daten is the variant image with Variantennummer, ListenZeiger, Name, Texte and Klima (from
// "5.00" on also the embedded Ort and Heizsystem).
template <class Daten, class RB, class PB, class RF, class PF, class FA, std::int16_t FensterArt>
class TAltVariante : public Daten {
public:
    static constexpr std::int16_t Fensterart = FensterArt;

    TAltVariante() = default;
    TAltVariante(const TAltVariante&) = delete;
    TAltVariante& operator=(const TAltVariante&) = delete;
    ~TAltVariante() { ListenLeeren(); }

    bool operator<(const TAltVariante& o) const {
        return this->Variantennummer < o.Variantennummer;
    }
    bool operator==(const TAltVariante& o) const {
        return this->Variantennummer == o.Variantennummer;
    }

    // Eight int16 counts (component types, placed components, window types, placed windows,
    // two text-line lists, facades, dimension lines), the image, the records. 0 read, 1 no
    // data left at the start, -1 a short or negative count, a short image or a record that is
    // not read whole (the lists are then empty). The registry is rebuilt; placed elements are
    // linked to the first type of their number, or to none.
    int Oeffnen(TBinaerLeser& leser) {
        ListenLeeren();
        if (leser.AmEnde()) {
            return 1;
        }
        std::int16_t n[8];
        Daten bild;
        if (!AnzahlenLesen(leser, n, 8) || !leser.Lies(&bild, sizeof bild)) {
            return -1;
        }
        // Byte for byte: the embedded records keep whatever the file holds.
        std::memcpy(static_cast<void*>(static_cast<Daten*>(this)), &bild, sizeof bild);
        BildBereinigen();

        bool gut =
            AltDatensaetzeLesen(leser, n[0], 6 + AltBildGroesse<RB>, Bauteile, [this](const RB& b) {
                TypNummern.Add(TTypNummer(b.Bauteilart, b.TypNummer));
            });
        gut = gut && AltDatensaetzeLesen(leser, n[1], 4 + AltBildGroesse<PB>, PBauteile,
                                         [this](PB& p) { p.Typ = BauteiltypSuchen(p.TypNummer); });
        gut = gut && AltDatensaetzeLesen(leser, n[2], 4 + AltBildGroesse<RF>, Fenster,
                                         [this](const RF& f) {
                                             TypNummern.Add(TTypNummer(FensterArt, f.TypNummer));
                                         });
        gut = gut && AltDatensaetzeLesen(leser, n[3], 4 + AltBildGroesse<PF>, PFenster,
                                         [this](PF& p) { p.Typ = FenstertypSuchen(p.TypNummer); });
        gut = gut && altsatz::ZeilenLesen(leser, n[4], Zusatztexte) &&
              altsatz::ZeilenLesen(leser, n[5], Kommentar);
        gut = gut && AltDatensaetzeLesen(leser, n[6], 4 + AltBildGroesse<FA>, Fassaden, [](FA&) {});
        gut = gut && AltDatensaetzeLesen(leser, n[7], 4 + sizeof(TDimVolumenAbbild), Volumen,
                                         [](TDimVolumen&) {});
        if (!gut) {
            ListenLeeren();
            return -1;
        }
        return 0;
    }

    RB* BauteiltypSuchen(std::int16_t nummer) const {
        return Bauteile.FirstThat([nummer](const RB& b) { return b.TypNummer == nummer; });
    }
    RF* FenstertypSuchen(std::int16_t nummer) const {
        return Fenster.FirstThat([nummer](const RF& f) { return f.TypNummer == nummer; });
    }
    PB* PBauteilSuchen(std::int16_t nummer) const {
        return PBauteile.FirstThat([nummer](const PB& p) { return p.Nummer == nummer; });
    }
    PF* PFensterSuchen(std::int16_t nummer) const {
        return PFenster.FirstThat([nummer](const PF& p) { return p.Nummer == nummer; });
    }

    // Types before the placed elements, so that the placed ones go first at the end.
    TAltListe<RB> Bauteile;
    TAltListe<RF> Fenster;
    TAltListe<PB> PBauteile;
    TAltListe<PF> PFenster;
    TSListImp<TTypNummer> TypNummern; // (kind, number) of every type; not stored
    TAltListe<TTextString> Zusatztexte;
    TAltListe<TTextString> Kommentar;
    TAltListe<FA> Fassaden;
    TAltListe<TDimVolumen> Volumen;
    TSListImp<TBaustoffSumme> Massensummen; // not stored

    void ListenLeeren() {
        PFenster.Flush();
        PBauteile.Flush();
        Fenster.Flush();
        Bauteile.Flush();
        TypNummern.Flush();
        Zusatztexte.Flush();
        Kommentar.Flush();
        Fassaden.Flush();
        Volumen.Flush();
        Massensummen.Flush();
    }

private:
    // The image as read: list slots 0, the texts terminated within their fields.
    void BildBereinigen() {
        Daten& d = *this;
        std::memset(d.ListenZeiger, 0, sizeof d.ListenZeiger);
        TextAbschliessen(d.Name);
        for (auto& t : d.Texte) {
            TextAbschliessen(t);
        }
        TextAbschliessen(d.Klima.KlimaKommentar);
        TextAbschliessen(d.Klima.NachweisKommentar);
        if constexpr (requires { d.Heizsystem; }) {
            TextAbschliessen(d.Ort.Name);
            TextAbschliessen(d.Heizsystem.Name);
            TextAbschliessen(d.Heizsystem.Brennstoff.Name);
            TextAbschliessen(d.Heizsystem.Brennstoff.Einheit);
        }
    }
};

#pragma pack(push, 1)
// The collection image of the formats whose path field is W bytes wide, followed by the
// counter and two slots ("2.00", "4.00" to "7.00").
template <std::size_t W> struct TGesamtProjektAltDaten {
    char ProjektDatei[W];
    std::int16_t Zaehler;
    std::uint32_t ProjekteZeiger;
    std::uint32_t AktuellesProjektZeiger;

    TGesamtProjektAltDaten() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};
#pragma pack(pop)

// An old collection of variants of the class Projekt; N is the class number. With
// `MitPfad` the reader puts the opened path into the field, else it keeps the file's.
template <class Projekt, int N, std::size_t W, bool MitPfad = true>
class TGesamtProjektAlt : public TGesamtProjektAltDaten<W> {
public:
    using Bild = TGesamtProjektAltDaten<W>;
    static constexpr int Nummer = N;

    // Path folder + "unbenannt.pro" (as far as it fits), counter 0, no variant.
    explicit TGesamtProjektAlt(const std::string& ordner = std::string()) {
        std::string basis = ordner;
        if (!basis.empty() && basis.back() != '/') {
            basis += '/';
        }
        PfadSetzen(basis + "unbenannt.pro");
        Projekte = new TAltListe<Projekt>;
    }
    TGesamtProjektAlt(const TGesamtProjektAlt&) = delete;
    TGesamtProjektAlt& operator=(const TGesamtProjektAlt&) = delete;
    ~TGesamtProjektAlt() { delete Projekte; }

    // Reads a project file of this format (see SammlungLesen for the results).
    int Oeffnen(TBinaerLeser& leser, const std::string& pfad) {
        return SammlungLesen<TGesamtProjektAlt, Projekt>(leser, *this, pfad);
    }
    int Oeffnen(const std::string& pfad) {
        TBinaerLeser leser;
        if (!leser.DateiLesen(pfad)) {
            return 1;
        }
        return Oeffnen(leser, pfad);
    }

    void NachDemLesen(const std::string& pfad) {
        this->ProjekteZeiger = 0;
        this->AktuellesProjektZeiger = 0;
        if constexpr (MitPfad) {
            PfadSetzen(pfad);
        } else {
            TextAbschliessen(this->ProjektDatei);
            projektPfad_ = this->ProjektDatei;
        }
    }

    void PfadSetzen(const std::string& pfad) {
        projektPfad_ = pfad;
        TextKopieren(this->ProjektDatei, sizeof this->ProjektDatei, pfad);
    }
    // The full path; the field holds it only as far as it fits.
    const std::string& ProjektPfad() const { return projektPfad_; }

    TAltListe<Projekt>* Projekte = nullptr;
    Projekt* AktuellesProjekt = nullptr;

private:
    std::string projektPfad_;
};
