/*
 * Holds a component type as a flat record plus three lists: owned area parts, texts and uses.
 * Copies duplicate the record and deep-copy the lists with the record's pointer fields zeroed.
 * Oeffnen and Speichern use one order: three counts, the record, then area parts, texts and uses.
 * Comparison goes by TypNummer when it is set, otherwise by Schluessel.
 */
#include "model/bauteil.h"

#include "model/fenster_texte.h"
#include "model/listen_datei.h"
#include "platform/kern/text.h"

#include <cstring>

namespace {
constexpr unsigned TextUnbenannt = 7182;
}

// TypNummer -1 marks a type without a number, which makes == and < fall back to Schluessel.
TRBauteil::TRBauteil() {
    // Every reserved byte starts as zero, the five unset ones included.
    std::memset(static_cast<void*>(static_cast<TRBauteilAbbild*>(this)), 0,
                sizeof(TRBauteilAbbild));
    Schluessel = TBauteilSchluessel();
    LoadString(nullptr, TextUnbenannt, Name, int(sizeof Name));
    TypNummer = -1;
    Reserviert52 = 1;
    AbschnitteErfuellt = 1;
    MindestwaermeschutzErfuellt = 1;
    FeuchteErfuellt = 1;
    AbschnittMerker = 1;
    Reserviert75 = 2;
    R_si = 0.13;
    R_se = 0.04;
    Klima = TKlima();
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    AbschnittWert = -1.0;
    U_max = -1.0;
    R_min = -1.0;
    Reserviert464 = -1.0;
    LeichtbauRegel = 1;
    Waermestromrichtung = 2;
}

TRBauteil::TRBauteil(const TRBauteil& o) : TRBauteilAbbild(o) {
    std::memset(Reserviert459, 0, sizeof Reserviert459);
    ListenKopieren(o);
}

TRBauteil& TRBauteil::operator=(const TRBauteil& o) {
    if (this == &o) {
        return *this;
    }
    // The self check matters: the lists are flushed before copying, which would empty the source's
    // own lists if o were this object.
    static_cast<TRBauteilAbbild&>(*this) = o;
    std::memset(Reserviert459, 0, sizeof Reserviert459);
    Flaechenanteile.Flush();
    Texte.Flush();
    Verwendungen.Flush();
    ListenKopieren(o);
    return *this;
}

// The pointer fields taken over from o's record are zeroed, then the lists are filled by
// appending, each area part as a new copy, so callers start from empty lists as the copy
// constructor and operator= do.
void TRBauteil::ListenKopieren(const TRBauteil& o) {
    VerwendungenZeiger = 0;
    TexteZeiger = 0;
    FlaechenanteileZeiger = 0;
    Verwendungen = o.Verwendungen;
    TexteKopieren(Texte, o.Texte);
    for (const TEinfachBauteil* e : o.Flaechenanteile) {
        Flaechenanteile.Add(new TEinfachBauteil(*e));
    }
}

// This object's TypNummer decides which field counts: two types both numbered 3 are equal even
// with different keys.
bool TRBauteil::operator==(const TRBauteil& o) const {
    if (TypNummer != -1) {
        return TypNummer == o.TypNummer;
    }
    return Schluessel == o.Schluessel;
}

// Numbered types sort by Bauteilart first: kind 1 with number 9 comes before kind 2 with number 1.
bool TRBauteil::operator<(const TRBauteil& o) const {
    if (TypNummer != -1) {
        if (Bauteilart != o.Bauteilart) {
            return Bauteilart < o.Bauteilart;
        }
        return TypNummer < o.TypNummer;
    }
    return Schluessel < o.Schluessel;
}

// Returns 1 with empty lists when the reader is already at its end, -1 on a short read or a
// negative count, and 0 otherwise; a failing list read empties all three lists again.
int TRBauteil::Oeffnen(TBinaerLeser& leser) {
    Flaechenanteile.Flush();
    Texte.Flush();
    Verwendungen.Flush();
    if (leser.AmEnde()) {
        return 1;
    }
    std::int16_t anzahlAbschnitte = 0;
    std::int16_t anzahlTexte = 0;
    std::int16_t anzahlVerwendungen = 0;
    TRBauteilAbbild abbild;
    if (!leser.Lies(anzahlAbschnitte) || !leser.Lies(anzahlTexte) ||
        !leser.Lies(anzahlVerwendungen) || !leser.Lies(&abbild, sizeof abbild) ||
        anzahlAbschnitte < 0 || anzahlTexte < 0 || anzahlVerwendungen < 0) {
        return -1;
    }
    static_cast<TRBauteilAbbild&>(*this) = abbild;
    VerwendungenZeiger = 0;
    TexteZeiger = 0;
    FlaechenanteileZeiger = 0;
    TextAbschliessen(Name);
    TextAbschliessen(Klima.KlimaKommentar);
    TextAbschliessen(Klima.NachweisKommentar);

    const bool gut = DatensaetzeLesen(leser, anzahlAbschnitte, Flaechenanteile,
                                      [&](TEinfachBauteil& e) {
                                          // Each area part read gets its temperature course from
                                          // this type's Temperaturen, R_si and R_se.
                                          e.TemperaturVerlauf(Temperaturen, R_si, R_se, 0);
                                      }) &&
                     TexteLesen(leser, anzahlTexte, Texte) &&
                     // An entry takes the kind of this type, whatever the file held.
                     EintraegeLesen(leser, anzahlVerwendungen, Verwendungen,
                                    [&](TTypNummer& eintrag) { eintrag.Typ = Bauteilart; });
    if (!gut) {
        Flaechenanteile.Flush();
        Texte.Flush();
        Verwendungen.Flush();
        return -1;
    }
    return 0;
}

// Writes the counts, then the record with its pointer fields zeroed, then the lists in the order
// Oeffnen reads them; the result reflects the counts and the area-part records.
bool TRBauteil::Speichern(TBinaerSchreiber& schreiber) const {
    if (!AnzahlenSchreiben(schreiber,
                           {Flaechenanteile.GetItemsInContainer(), Texte.GetItemsInContainer(),
                            Verwendungen.GetItemsInContainer()})) {
        return false;
    }
    TRBauteilAbbild abbild = *this;
    abbild.VerwendungenZeiger = 0;
    abbild.TexteZeiger = 0;
    abbild.FlaechenanteileZeiger = 0;
    schreiber.Schreibe(&abbild, sizeof abbild);
    const bool gut = DatensaetzeSchreiben(schreiber, Flaechenanteile);
    TexteSchreiben(schreiber, Texte);
    EintraegeSchreiben(schreiber, Verwendungen);
    return gut;
}

void TRBauteil::FlaechenanteilNeu() {
    auto* e = new TEinfachBauteil;
    // The new part is numbered with the count before adding, so it gets 2 when two parts exist;
    // its value is computed before it joins the list.
    e->BereichNr = std::int16_t(Flaechenanteile.GetItemsInContainer());
    e->k_wertBerechnen(R_si, R_se, Bauteilart, Erdreichart, 1, UBerechnungOption != 0);
    Flaechenanteile.Add(e);
}

void TRBauteil::FlaechenanteilLoeschen(int n) {
    if (n < 0 || n >= Flaechenanteile.GetItemsInContainer()) {
        return;
    }
    std::int16_t nummer = std::int16_t(n);
    // The first part that EBListCondFunc1 accepts for n is destroyed, then every remaining part
    // goes to EBListIterFunc1 with n; the condition gets a 16-bit number and the iteration a
    // 32-bit one, both by address.
    if (TEinfachBauteil* e = Flaechenanteile.FirstThat(
            [&](const TEinfachBauteil& a) { return EBListCondFunc1(a, &nummer); })) {
        Flaechenanteile.Destroy(e);
    }
    std::int32_t geloescht = n;
    Flaechenanteile.ForEach([&](TEinfachBauteil& a) { EBListIterFunc1(a, &geloescht); });
}

// A null arg matches nothing; otherwise arg is read as a 16-bit type number.
bool RBTListCondFunc1(const TRBauteil& b, void* arg) {
    return arg && b.TypNummer == *static_cast<const std::int16_t*>(arg);
}
