/*
 * Implements the "EN_1.00" records declared in en1.h. Each default constructor zeroes its byte
 * image and then sets the format's defaults. Copies take the image and rebuild the owned lists.
 * Comparisons use the record's number, or a key when the number is -1. Each Oeffnen empties the
 * lists, reads counts, image and lists from a TBinaerLeser, zeroes the pointer slots the file
 * carries and terminates the texts. The variant image takes its defaults from a new EN_2.00
 * variant.
 */
#include "upgrade/records/en1.h"

#include "model/fenster_texte.h"
#include "model/listen_datei.h"
#include "model/platziert_datei.h"
#include "platform/kern/text.h"
#include "upgrade/steps/convert_en2.h"

#include <cstring>

namespace {

// "Ohne Sonnenschutzvorrichtungen", as the current placed window's constructor loads it.
constexpr unsigned TextOhneSonnenschutz = 7611;

// Unnumbered windows compare by the keys of their types; a missing type counts as the
// smallest key of all, and two missing types as equal keys.
int TypenVergleichen(const TRFensterVersion8* a, const TRFensterVersion8* b) {
    // Example: a null and b set gives 0 - 1 = -1, so the missing type sorts first; both null gives
    // 0, so they are equal.
    if (!a || !b) {
        return (a ? 1 : 0) - (b ? 1 : 0);
    }
    if (a->Schluessel == b->Schluessel) {
        return 0;
    }
    return a->Schluessel < b->Schluessel ? -1 : 1;
}

} // namespace

// ---- Window type ----

TRFensterVersion8::TRFensterVersion8() {
    // Only the image base is cleared; the list members after it stay as constructed.
    std::memset(static_cast<void*>(static_cast<TRFensterVersion8Abbild*>(this)), 0,
                sizeof(TRFensterVersion8Abbild));
    Schluessel = TFensterSchluessel();
    TypNummer = -1;
    g = 0.6;
    Fugenklasse = 3;
    Rahmenanteil = 30.0;
    Glasanteil = 0.7;
    U_w = 1.3;
    U_wMax = -1.0;
    U_gMax = -1.0;
}

TRFensterVersion8::TRFensterVersion8(const TRFensterVersion8& o)
    : TRFensterVersion8Abbild(o), Verwendungen(o.Verwendungen) {
    TexteKopieren(Texte, o.Texte);
}

TRFensterVersion8& TRFensterVersion8::operator=(const TRFensterVersion8& o) {
    if (this != &o) {
        static_cast<TRFensterVersion8Abbild&>(*this) = o;
        Verwendungen = o.Verwendungen;
        // The old lines are dropped first so that the copied lines are not appended to them.
        Texte.Flush();
        TexteKopieren(Texte, o.Texte);
    }
    return *this;
}

bool TRFensterVersion8::operator==(const TRFensterVersion8& o) const {
    // Only this side's number decides the rule, so a type numbered 5 against an unnumbered one
    // compares 5 with -1 and is unequal.
    return TypNummer != -1 ? TypNummer == o.TypNummer : Schluessel == o.Schluessel;
}

bool TRFensterVersion8::operator<(const TRFensterVersion8& o) const {
    return TypNummer != -1 ? TypNummer < o.TypNummer : Schluessel < o.Schluessel;
}

int TRFensterVersion8::Oeffnen(TBinaerLeser& leser) {
    Texte.Flush();
    Verwendungen.Flush();
    if (leser.AmEnde()) {
        return 1;
    }
    std::int16_t anzahl[2];
    TRFensterVersion8Abbild abbild;
    if (!AnzahlenLesen(leser, anzahl, 2) || !leser.Lies(&abbild, sizeof abbild)) {
        return -1;
    }
    // The slots keep the file's stored values until they are zeroed just below.
    static_cast<TRFensterVersion8Abbild&>(*this) = abbild;
    VerwendungenZeiger = 0;
    TexteZeiger = 0;
    TextAbschliessen(Name);
    TextAbschliessen(Bezeichnung);
    for (auto& zeile : Hersteller) {
        TextAbschliessen(zeile);
    }
    // On any failure both lists are emptied, so a -1 result never leaves part of a list behind.
    if (!AnzahlPasst(leser, anzahl[0], sizeof(TTextString)) ||
        !TexteLesen(leser, anzahl[0], Texte) || !EintraegeLesen(leser, anzahl[1], Verwendungen)) {
        Texte.Flush();
        Verwendungen.Flush();
        return -1;
    }
    return 0;
}

bool RFensterListCondFunc1Version8(const TRFensterVersion8& f, void* arg) {
    // A null arg never matches.
    return arg && f.TypNummer == *static_cast<const std::int16_t*>(arg);
}

// ---- Placed window ----

TPFensterVersion8::TPFensterVersion8() {
    std::memset(static_cast<void*>(static_cast<TPFensterVersion8Abbild*>(this)), 0,
                sizeof(TPFensterVersion8Abbild));
    TypNummer = -1;
    Nummer = -1;
    Reserviert8 = -1;
    FugenklasseErfuellt = 1;
    Orientierung = 4;
    Neigung = 90.0;
    FassadenNummer = -1;
    Traeger = TTypNummer(-1, -1);
    InHuellflaeche = 1;
    LoadString(nullptr, TextOhneSonnenschutz, Sonnenschutz1, sizeof Sonnenschutz1);
    F_C1 = 1.0;
    LoadString(nullptr, TextOhneSonnenschutz, Sonnenschutz2, sizeof Sonnenschutz2);
    F_C2 = 1.0;
    F_h = 0.9;
    F_o = 1.0;
    F_f = 1.0;
    F_S = 0.9;
    F_C = 1.0;
    F_W = 0.9;
    F_x[0] = 1.0;
    F_x[1] = 1.0;
}

TPFensterVersion8::TPFensterVersion8(const TPFensterVersion8& o)
    : TPFensterVersion8Abbild(o), Typ(o.Typ), Einbauten(o.Einbauten) {
    // Each dimension line becomes a new TDimVolumen, so the copy holds objects separate from the
    // source's.
    for (const TDimVolumen* d : o.Masse) {
        Masse.Add(new TDimVolumen(*d));
    }
}

TPFensterVersion8& TPFensterVersion8::operator=(const TPFensterVersion8& o) {
    if (this != &o) {
        static_cast<TPFensterVersion8Abbild&>(*this) = o;
        Typ = o.Typ;
        Einbauten = o.Einbauten;
        // Old dimension lines go before the copies are added.
        Masse.Flush();
        for (const TDimVolumen* d : o.Masse) {
            Masse.Add(new TDimVolumen(*d));
        }
    }
    return *this;
}

bool TPFensterVersion8::operator==(const TPFensterVersion8& o) const {
    return Nummer != -1 ? Nummer == o.Nummer : TypenVergleichen(Typ, o.Typ) == 0;
}

bool TPFensterVersion8::operator<(const TPFensterVersion8& o) const {
    return Nummer != -1 ? Nummer < o.Nummer : TypenVergleichen(Typ, o.Typ) < 0;
}

int TPFensterVersion8::Oeffnen(TBinaerLeser& leser) {
    Masse.Flush();
    Einbauten.Flush();
    // Typ is cleared here; the variant links the placed window to its type after reading.
    Typ = nullptr;
    if (leser.AmEnde()) {
        return 1;
    }
    // The lambda terminates the four text fields within their arrays.
    const bool gut = PlatziertLesen<TPFensterVersion8Abbild>(leser, *this, [this] {
        TextAbschliessen(Name);
        TextAbschliessen(Kurzname);
        TextAbschliessen(Sonnenschutz1);
        TextAbschliessen(Sonnenschutz2);
    });
    return gut ? 0 : -1;
}

bool PFensterListCondFunc1Version8(const TPFensterVersion8& f, void* arg) {
    // A null arg never matches.
    return arg && f.Nummer == *static_cast<const std::int16_t*>(arg);
}

// ---- Variant ----

TProjektVersion8Daten::TProjektVersion8Daten() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    // The defaults go with the bytes to EN_2.00 unchanged, so a new EN_2.00 variant holds them.
    const TProjektVersion9Daten neu;
    BereicheZurueckholen(reinterpret_cast<char*>(this), reinterpret_cast<const char*>(&neu),
                         EN2Abbildung());
    // Set after the copied defaults, so it is 0 whatever the EN_2.00 bytes held at this place.
    EPVerfahren = 0;
}

void TProjektVersion8Daten::BildNachDemLesen() {
    // 44 bytes are the eleven 4-byte slots from MeteorologischeDatenZeiger at 1823 up to
    // Bereich1867, since 1823 + 11 × 4 = 1867.
    std::memset(&MeteorologischeDatenZeiger, 0, 44);
    TextAbschliessen(Name);
    TextAbschliessen(SommerschutzText);
    TextAbschliessen(Einstellungstext);
    TextAbschliessen(Anlagentext);
}
