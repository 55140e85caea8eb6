// The variant block of the project file: the counts of the twelve stored lists, the variant's
// image, then the records of the lists. Reading builds a whole new variant aside and takes it
// over only when every part of the block was read and every placed element found its type.
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/pbauteil.h"
#include "model/projekt.h"
#include "model/variante.h"

#include <cstdint>
#include <limits>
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

// Reads n records of one kind into the list; false at the first record that is not read
// whole.
template <class T> bool RecordsLesen(TBinaerLeser& leser, int n, TISListImp<T>* liste) {
    for (int i = 0; i < n; ++i) {
        auto r = std::make_unique<T>();
        if (r->Oeffnen(leser) != 0) {
            return false;
        }
        liste->Add(r.release());
    }
    return true;
}

// Every record of the list written; false when one of them reports failure.
template <class T> bool RecordsSchreiben(TBinaerSchreiber& schreiber, const TISListImp<T>* liste) {
    bool gut = true;
    for (const T* r : *liste) {
        if constexpr (std::is_same_v<T, TFassade>) {
            gut = r->Speichern(schreiber) >= 0 && gut;
        } else {
            gut = r->Speichern(schreiber) && gut;
        }
    }
    return gut;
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

int VariantenblockLesen(TBinaerLeser& leser, TProjekt& neu) {
    if (leser.AmEnde()) {
        return 1;
    }
    int16_t anzahl[AnzahlListen];
    if (!leser.Lies(anzahl, sizeof anzahl)) {
        return -1;
    }
    for (int16_t a : anzahl) {
        if (a < 0) {
            return -1;
        }
    }

    if (!neu.AbbildLesen(leser)) {
        return -1;
    }

    for (int i = 0; i < anzahl[LBauteile]; ++i) {
        auto b = std::make_unique<TRBauteil>();
        if (b->Oeffnen(leser) != 0) {
            return -1;
        }
        neu.TypNummern->Add(TTypNummer(b->Bauteilart, b->TypNummer));
        neu.Bauteile->Add(b.release());
    }
    // A placed element must find its type before it enters its list, whose order asks the
    // type; one that finds none makes the block inconsistent.
    for (int i = 0; i < anzahl[LPBauteile]; ++i) {
        auto p = std::make_unique<TPBauteil>();
        if (p->Oeffnen(leser) != 0) {
            return -1;
        }
        const int16_t nummer = p->TypNummer;
        p->Typ =
            neu.Bauteile->FirstThat([nummer](const TRBauteil& t) { return t.TypNummer == nummer; });
        if (!p->Typ) {
            return -1;
        }
        neu.PBauteile->Add(p.release());
    }
    for (int i = 0; i < anzahl[LFenster]; ++i) {
        auto f = std::make_unique<TRFenster>();
        if (f->Oeffnen(leser) != 0) {
            return -1;
        }
        neu.TypNummern->Add(TTypNummer(TTypNummer::Fenster, f->TypNummer));
        neu.Fenster->Add(f.release());
    }
    for (int i = 0; i < anzahl[LPFenster]; ++i) {
        auto p = std::make_unique<TPFenster>();
        if (p->Oeffnen(leser) != 0) {
            return -1;
        }
        p->Name[sizeof p->Name - 1] = 0;
        const int16_t nummer = p->TypNummer;
        p->Typ =
            neu.Fenster->FirstThat([nummer](const TRFenster& t) { return t.TypNummer == nummer; });
        if (!p->Typ) {
            return -1;
        }
        neu.PFenster->Add(p.release());
    }
    if (!AddTextStringToList(leser, anzahl[LZusatztexte], neu.Zusatztexte) ||
        !AddTextStringToList(leser, anzahl[LKommentar], neu.Kommentar)) {
        return -1;
    }
    if (!RecordsLesen(leser, anzahl[LFassaden], neu.Fassaden) ||
        !RecordsLesen(leser, anzahl[LSWFenster], neu.SWFenster) ||
        !RecordsLesen(leser, anzahl[LSWRaeume], neu.SWRaeume) ||
        !RecordsLesen(leser, anzahl[LSWFensterA1], neu.SWFensterA1) ||
        !RecordsLesen(leser, anzahl[LSWRaeumeA1], neu.SWRaeumeA1) ||
        !RecordsLesen(leser, anzahl[LVolumen], neu.Volumen)) {
        return -1;
    }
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
    Massensummen->Flush();
    return 0;
}

bool TProjekt::Speichern(TBinaerSchreiber& schreiber) const {
    const int laengen[AnzahlListen] = {
        Bauteile->GetItemsInContainer(),    PBauteile->GetItemsInContainer(),
        Fenster->GetItemsInContainer(),     PFenster->GetItemsInContainer(),
        Zusatztexte->GetItemsInContainer(), Kommentar->GetItemsInContainer(),
        Fassaden->GetItemsInContainer(),    SWFenster->GetItemsInContainer(),
        SWRaeume->GetItemsInContainer(),    SWFensterA1->GetItemsInContainer(),
        SWRaeumeA1->GetItemsInContainer(),  Volumen->GetItemsInContainer(),
    };
    int16_t anzahl[AnzahlListen];
    for (int i = 0; i < AnzahlListen; ++i) {
        if (laengen[i] > std::numeric_limits<int16_t>::max()) {
            return false;
        }
        anzahl[i] = int16_t(laengen[i]);
    }
    schreiber.Schreibe(anzahl, sizeof anzahl);
    AbbildSchreiben(schreiber);

    bool gut = RecordsSchreiben(schreiber, Bauteile);
    gut = RecordsSchreiben(schreiber, PBauteile) && gut;
    gut = RecordsSchreiben(schreiber, Fenster) && gut;
    gut = RecordsSchreiben(schreiber, PFenster) && gut;
    gut = WriteTextStringListToFile(schreiber, anzahl[LZusatztexte], Zusatztexte) && gut;
    gut = WriteTextStringListToFile(schreiber, anzahl[LKommentar], Kommentar) && gut;
    gut = RecordsSchreiben(schreiber, Fassaden) && gut;
    gut = RecordsSchreiben(schreiber, SWFenster) && gut;
    gut = RecordsSchreiben(schreiber, SWRaeume) && gut;
    gut = RecordsSchreiben(schreiber, SWFensterA1) && gut;
    gut = RecordsSchreiben(schreiber, SWRaeumeA1) && gut;
    gut = RecordsSchreiben(schreiber, Volumen) && gut;
    return gut;
}
