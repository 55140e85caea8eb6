// The variant block of the project file: the counts of the twelve stored lists, the variant's
// image, then the records of the lists. Reading builds a whole new variant aside and takes it
// over only when every part of the block was read and every placed element found its type.
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/listen_datei.h"
#include "model/pbauteil.h"
#include "model/projekt.h"
#include "model/struktur.h"
#include "model/variante.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace {

// Positions of the twelve counts at the head of a block.
enum Liste {
    LBauteile,
    LPBauteile,
    LFenster,
    LPFenster,
    LZusatztexte,
    LKommentar,
    LFassaden,
    LSWFenster,
    LSWRaeume,
    LSWFensterA1,
    LSWRaeumeA1,
    LVolumen,
    AnzahlListen
};

// Reads n placed elements into the list. An element must find its type (by number) among
// `typen` before it enters the list, whose order asks the type; false at the first element
// that is not read whole or finds none, which makes the block inconsistent.
template <class Platziert, class Typ>
bool PlatzierteLesen(TBinaerLeser& leser, int n, TISListImp<Platziert>& liste,
                     const TISListImp<Typ>& typen) {
    for (int i = 0; i < n; ++i) {
        auto p = std::make_unique<Platziert>();
        if (p->Oeffnen(leser) != 0) {
            return false;
        }
        const int16_t nummer = p->TypNummer;
        p->Typ = typen.FirstThat([nummer](const Typ& t) { return t.TypNummer == nummer; });
        if (!p->Typ) {
            return false;
        }
        liste.Add(p.release());
    }
    return true;
}

// Exchanges the image and the stored lists of two variants. The reference climate, the mass
// take-off and the plant assessment's notes stay with their variant.
void StoffTauschen(TProjekt& a, TProjekt& b) {
    TProjektDaten bild = a.Abbild();
    static_cast<TProjektDaten&>(a) = b.Abbild();
    static_cast<TProjektDaten&>(b) = bild;
    std::swap(a.Bauteile, b.Bauteile);
    std::swap(a.PBauteile, b.PBauteile);
    std::swap(a.Fenster, b.Fenster);
    std::swap(a.PFenster, b.PFenster);
    std::swap(a.TypNummern, b.TypNummern);
    std::swap(a.Zusatztexte, b.Zusatztexte);
    std::swap(a.Kommentar, b.Kommentar);
    std::swap(a.Fassaden, b.Fassaden);
    std::swap(a.SWFensterA1, b.SWFensterA1);
    std::swap(a.SWRaeume, b.SWRaeume);
    std::swap(a.SWFenster, b.SWFenster);
    std::swap(a.SWRaeumeA1, b.SWRaeumeA1);
    std::swap(a.Volumen, b.Volumen);
}

} // namespace

// The reason of a failed read in a record of the given kind: the data ended, or what was
// there did not fit (a negative count, an element without its type).
static int Gescheitert(const TBinaerLeser& leser, TSatzArt satz, TDateiFehler* fehler) {
    const bool kurz = leser.Fehler() || leser.AmEnde();
    FehlerMelden(fehler, TDateiFehler::Aus(
                             kurz ? TFehlerGrund::Abgeschnitten : TFehlerGrund::Widerspruch, satz));
    return -1;
}

int VariantenblockLesen(TBinaerLeser& leser, TProjekt& neu, TDateiFehler* fehler,
                        std::vector<std::string>* reparaturen) {
    if (leser.AmEnde()) {
        FehlerMelden(fehler, TDateiFehler::Aus(TFehlerGrund::Abgeschnitten, TSatzArt::Variante));
        return 1;
    }
    int16_t anzahl[AnzahlListen];
    if (!leser.Lies(anzahl, sizeof anzahl)) {
        return Gescheitert(leser, TSatzArt::Variante, fehler);
    }
    for (int16_t a : anzahl) {
        if (a < 0) {
            return Gescheitert(leser, TSatzArt::Variante, fehler);
        }
    }

    if (!neu.AbbildLesen(leser)) {
        return Gescheitert(leser, TSatzArt::Variante, fehler);
    }

    if (!DatensaetzeLesen(leser, anzahl[LBauteile], *neu.Bauteile, [&](const TRBauteil& b) {
            neu.TypNummern->Add(TTypNummer(b.Bauteilart, b.TypNummer));
        })) {
        return Gescheitert(leser, TSatzArt::Bauteiltyp, fehler);
    }
    if (!PlatzierteLesen(leser, anzahl[LPBauteile], *neu.PBauteile, *neu.Bauteile)) {
        return Gescheitert(leser, TSatzArt::Bauteil, fehler);
    }
    if (!DatensaetzeLesen(leser, anzahl[LFenster], *neu.Fenster, [&](const TRFenster& f) {
            neu.TypNummern->Add(TTypNummer(TTypNummer::Fenster, f.TypNummer));
        })) {
        return Gescheitert(leser, TSatzArt::Fenstertyp, fehler);
    }
    if (!PlatzierteLesen(leser, anzahl[LPFenster], *neu.PFenster, *neu.Fenster)) {
        return Gescheitert(leser, TSatzArt::Fenster, fehler);
    }
    if (!AddTextStringToList(leser, anzahl[LZusatztexte], neu.Zusatztexte) ||
        !AddTextStringToList(leser, anzahl[LKommentar], neu.Kommentar)) {
        return Gescheitert(leser, TSatzArt::Textzeile, fehler);
    }
    if (!DatensaetzeLesen(leser, anzahl[LFassaden], *neu.Fassaden)) {
        return Gescheitert(leser, TSatzArt::Fassade, fehler);
    }
    if (!DatensaetzeLesen(leser, anzahl[LSWFenster], *neu.SWFenster)) {
        return Gescheitert(leser, TSatzArt::Sommerfenster, fehler);
    }
    if (!DatensaetzeLesen(leser, anzahl[LSWRaeume], *neu.SWRaeume)) {
        return Gescheitert(leser, TSatzArt::Sommerraum, fehler);
    }
    if (!DatensaetzeLesen(leser, anzahl[LSWFensterA1], *neu.SWFensterA1)) {
        return Gescheitert(leser, TSatzArt::Sommerfenster, fehler);
    }
    if (!DatensaetzeLesen(leser, anzahl[LSWRaeumeA1], *neu.SWRaeumeA1)) {
        return Gescheitert(leser, TSatzArt::Sommerraum, fehler);
    }
    if (!DatensaetzeLesen(leser, anzahl[LVolumen], *neu.Volumen)) {
        return Gescheitert(leser, TSatzArt::Masslinie, fehler);
    }
    // Read whole; what can be put right without guessing is repaired, and what the editing
    // operations rely on must then hold.
    VarianteReparieren(neu, reparaturen);
    if (!VarianteStrukturPruefen(neu, fehler)) {
        return -1;
    }
    // Why e_P has no value is not stored: find it again.
    neu.AnlagenfehlwerteErmitteln();
    return 0;
}

int TProjekt::Oeffnen(TBinaerLeser& leser) {
    // Read aside; the variant takes over the new contents only when the whole block was read,
    // and its old ones die with `neu`.
    TProjekt neu;
    const int ergebnis = VariantenblockLesen(leser, neu);
    if (ergebnis != 0) {
        return ergebnis;
    }
    StoffTauschen(*this, neu);
    Anlagenfehlwerte = neu.Anlagenfehlwerte;
    Massensummen->Flush();
    return 0;
}

bool TProjekt::Speichern(TBinaerSchreiber& schreiber) const {
    // The counts in the order of `Liste`.
    if (!AnzahlenSchreiben(schreiber, {
                                          Bauteile->GetItemsInContainer(),
                                          PBauteile->GetItemsInContainer(),
                                          Fenster->GetItemsInContainer(),
                                          PFenster->GetItemsInContainer(),
                                          Zusatztexte->GetItemsInContainer(),
                                          Kommentar->GetItemsInContainer(),
                                          Fassaden->GetItemsInContainer(),
                                          SWFenster->GetItemsInContainer(),
                                          SWRaeume->GetItemsInContainer(),
                                          SWFensterA1->GetItemsInContainer(),
                                          SWRaeumeA1->GetItemsInContainer(),
                                          Volumen->GetItemsInContainer(),
                                      })) {
        return false;
    }
    AbbildSchreiben(schreiber);

    bool gut = DatensaetzeSchreiben(schreiber, *Bauteile);
    gut = DatensaetzeSchreiben(schreiber, *PBauteile) && gut;
    gut = DatensaetzeSchreiben(schreiber, *Fenster) && gut;
    gut = DatensaetzeSchreiben(schreiber, *PFenster) && gut;
    gut = WriteTextStringListToFile(schreiber, Zusatztexte->GetItemsInContainer(), Zusatztexte) &&
          gut;
    gut = WriteTextStringListToFile(schreiber, Kommentar->GetItemsInContainer(), Kommentar) && gut;
    gut = DatensaetzeSchreiben(schreiber, *Fassaden) && gut;
    gut = DatensaetzeSchreiben(schreiber, *SWFenster) && gut;
    gut = DatensaetzeSchreiben(schreiber, *SWRaeume) && gut;
    gut = DatensaetzeSchreiben(schreiber, *SWFensterA1) && gut;
    gut = DatensaetzeSchreiben(schreiber, *SWRaeumeA1) && gut;
    gut = DatensaetzeSchreiben(schreiber, *Volumen) && gut;
    return gut;
}
