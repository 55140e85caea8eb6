// A project variant of the formats "EN_1.00" to "EN_3.00": the format's variant image, the
// reference climate and the lists of the variant's elements. The component types, placed
// components, facades, dimension lines and text lines are the current model's records; the
// window types and placed windows are those of the format (RF, PF).
#pragma once

#include "model/bauteil.h"
#include "model/beschreibung.h"
#include "model/dimlinie.h"
#include "model/fassade.h"
#include "model/massen.h"
#include "model/pbauteil.h"
#include "model/schluessel.h"
#include "plant_tables/klima.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"
#include "platform/kern/text.h"
#include "upgrade/altformat.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

// The size of a record's image, the part that a file holds after its counts.
template <class R>
inline constexpr std::size_t
    AbbildGroesse = sizeof(std::remove_cvref_t<decltype(std::declval<const R&>().Abbild())>);

// Daten is the variant image; it provides Variantennummer and BildNachDemLesen() (slots to 0,
// texts terminated within their fields).
template <class Daten, class RF, class PF> class TENVariante : public Daten {
public:
    TENVariante() : MeteorologischeDaten(std::make_unique<TMeteorologischeDaten>(0)) {}
    TENVariante(const TENVariante&) = delete;
    TENVariante& operator=(const TENVariante&) = delete;
    ~TENVariante() {
        // Placed elements before the types they point at.
        PFenster.Flush();
        PBauteile.Flush();
    }

    bool operator<(const TENVariante& o) const { return this->Variantennummer < o.Variantennummer; }
    bool operator==(const TENVariante& o) const {
        return this->Variantennummer == o.Variantennummer;
    }

    // Reads one variant: eight int16 counts (component types, placed components, window
    // types, placed windows, the two text-line lists, facades, dimension lines), the image,
    // then the records of the lists. Result 0 read, 1 no data left at the start, -1 a short or
    // negative count, a short image or a record that is not read whole; the lists are then
    // empty. Placed elements are linked to the first type of their type number, or to none;
    // the type registry is rebuilt.
    int Oeffnen(TBinaerLeser& leser) {
        ListenLeeren();
        if (leser.AmEnde()) {
            return 1;
        }
        std::int16_t n[Anzahl];
        Daten bild;
        if (!AnzahlenLesen(leser, n, Anzahl) || !leser.Lies(&bild, sizeof bild)) {
            return -1;
        }
        static_cast<Daten&>(*this) = bild;
        this->BildNachDemLesen();

        bool gut = AltDatensaetzeLesen(
            leser, n[LBauteile], 3 * 2 + AbbildGroesse<TRBauteil>, Bauteile,
            [this](const TRBauteil& b) { TypNummern.Add(TTypNummer(b.Bauteilart, b.TypNummer)); });
        gut = gut && AltDatensaetzeLesen(leser, n[LPBauteile], 2 * 2 + AbbildGroesse<TPBauteil>,
                                         PBauteile, [this](TPBauteil& p) {
                                             const std::int16_t nummer = p.TypNummer;
                                             p.Typ = Bauteile.FirstThat([nummer](const auto& b) {
                                                 return b.TypNummer == nummer;
                                             });
                                         });
        gut = gut &&
              AltDatensaetzeLesen(leser, n[LFenster], 2 * 2 + AbbildGroesse<RF>, Fenster,
                                  [this](const RF& f) {
                                      TypNummern.Add(TTypNummer(TTypNummer::Fenster, f.TypNummer));
                                  });
        gut = gut && AltDatensaetzeLesen(leser, n[LPFenster], 2 * 2 + AbbildGroesse<PF>, PFenster,
                                         [this](PF& p) {
                                             const std::int16_t nummer = p.TypNummer;
                                             p.Typ = Fenster.FirstThat([nummer](const auto& f) {
                                                 return f.TypNummer == nummer;
                                             });
                                         });
        gut = gut && altsatz::ZeilenLesen(leser, n[LText1], Zusatztexte) &&
              altsatz::ZeilenLesen(leser, n[LText2], Kommentar);
        gut = gut && AltDatensaetzeLesen(leser, n[LFassaden], 2 * 2 + AbbildGroesse<TFassade>,
                                         Fassaden, [](TFassade&) {});
        gut = gut && AltDatensaetzeLesen(leser, n[LVolumen], 2 * 2 + AbbildGroesse<TDimVolumen>,
                                         Volumen, [](TDimVolumen&) {});
        if (!gut) {
            ListenLeeren();
            return -1;
        }
        return 0;
    }

    std::unique_ptr<TMeteorologischeDaten> MeteorologischeDaten;
    // Types before the placed elements, so that the placed ones go first at the end.
    TAltListe<TRBauteil> Bauteile;
    TAltListe<RF> Fenster;
    TAltListe<TPBauteil> PBauteile;
    TAltListe<PF> PFenster;
    TSListImp<TTypNummer> TypNummern; // (kind, number) of every type; not stored
    TAltListe<TTextString> Zusatztexte;
    TAltListe<TTextString> Kommentar;
    TAltListe<TFassade> Fassaden;
    TAltListe<TDimVolumen> Volumen;
    TSListImp<TBaustoffSumme> Massensummen; // not stored

private:
    enum {
        LBauteile,
        LPBauteile,
        LFenster,
        LPFenster,
        LText1,
        LText2,
        LFassaden,
        LVolumen,
        Anzahl
    };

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
};
