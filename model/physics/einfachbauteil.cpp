/*
 * Implements a section of a component type, which owns its drawing object and its layer list. The
 * class copies both deeply, reads and writes the fixed 1317-byte image followed by the layers,
 * edits layers by position and derives the section's area and loss shares. Saving writes the layer
 * count, then the image with both slot fields set to 0, then each layer. Opening reverses this and
 * then numbers the layers by position. Adding and deleting layers shift the SchichtNr of the later
 * layers so that the numbers stay contiguous from 0.
 */
#include "model/physics/einfachbauteil.h"
#include "model/anteil.h"

#include "platform/kern/text.h"

#include <cstring>

TEinfachBauteil::TEinfachBauteil()
    : Grafik(NeueBauteilGrafik()), Schichten(new TISListImp<TSchicht>) {
    // Both packed records are zeroed first, so only the fields set below differ from 0.
    std::memset(static_cast<void*>(&Kopf()), 0, sizeof(TEinfachBauteilKopf));
    std::memset(static_cast<void*>(&Rest()), 0, sizeof(TEinfachBauteilRest));
    LoadString(nullptr, 7610, Name, int(sizeof Name));
    BereichNr = -1;
    Flaechenanteil = 100;
    Diffusion.Neu();
    Reserve1159 = -1;
    MindestschutzErfuellt = 1;
    IndexSchwachBelueftet = -1;
    Theta_si = -1.0;
    Theta_Ecke = -1.0;
    Phi_maxOberflaeche = -1.0;
    Phi_maxEcke = -1.0;
    m_W_Ecke = -1.0;
}

TEinfachBauteil::TEinfachBauteil(const TEinfachBauteil& e)
    : TEinfachBauteilKopf(e), TEinfachBauteilRest(e), Grafik(e.Grafik->Kopieren()),
      Schichten(new TISListImp<TSchicht>), AussenKnoten(e.AussenKnoten) {
    // The slot values copied from e are cleared; the copy has its own drawing and its own layer
    // list.
    GrafikSlot = 0;
    SchichtenSlot = 0;
    for (TSchicht* s : *e.Schichten) {
        Schichten->Add(new TSchicht(*s));
    }
}

TEinfachBauteil& TEinfachBauteil::operator=(const TEinfachBauteil& e) {
    if (this == &e) {
        return *this;
    }
    Kopf() = e.Kopf();
    Rest() = e.Rest();
    GrafikSlot = 0;
    SchichtenSlot = 0;
    AussenKnoten = e.AussenKnoten;
    Schichten->Flush();
    for (TSchicht* s : *e.Schichten) {
        Schichten->Add(new TSchicht(*s));
    }
    // The new drawing is made before the old one is deleted, so Grafik never points at freed
    // memory.
    TBauteilGrafikBasis* g = e.Grafik->Kopieren();
    delete Grafik;
    Grafik = g;
    return *this;
}

TEinfachBauteil::~TEinfachBauteil() {
    delete Schichten;
    delete Grafik;
}

TSchicht* TEinfachBauteil::Schicht(int n) const {
    // An out-of-range n, negative or not, gives null; callers test for null instead of checking
    // bounds.
    if (n < 0 || n >= Schichten->GetItemsInContainer()) {
        return nullptr;
    }
    return (*Schichten)[n];
}

void TEinfachBauteil::BildSchreiben(unsigned char* ziel) const {
    // A copy of the head has its slot fields zeroed, so the image never carries the slot values
    // held in memory.
    TEinfachBauteilKopf k = Kopf();
    k.GrafikSlot = 0;
    k.SchichtenSlot = 0;
    std::memcpy(ziel, &k, sizeof k);
    AussenKnoten.BildSchreiben(ziel + EBOffsetAussenKnoten);
    std::memcpy(ziel + EBOffsetRest, &Rest(), sizeof(TEinfachBauteilRest));
}

bool TEinfachBauteil::Oeffnen(TBinaerLeser& f) {
    Schichten->Flush();
    int16_t anzahl = 0;
    unsigned char bild[EBBildGroesse];
    // A short read or a negative count returns before the head is overwritten, with the layer list
    // left empty.
    if (!f.Lies(anzahl) || anzahl < 0 || !f.Lies(bild, sizeof bild)) {
        return false;
    }
    std::memcpy(static_cast<void*>(&Kopf()), bild, sizeof(TEinfachBauteilKopf));
    GrafikSlot = 0;
    SchichtenSlot = 0;
    TextAbschliessen(Name);
    TextAbschliessen(TauwasserKommentar);
    AussenKnoten.BildLesen(bild + EBOffsetAussenKnoten);
    std::memcpy(static_cast<void*>(&Rest()), bild + EBOffsetRest, sizeof(TEinfachBauteilRest));
    TextAbschliessen(Kommentar);

    for (int i = 0; i < anzahl; ++i) {
        TSchicht s;
        // A layer that fails to read empties the list, but the head and rest already read stay.
        if (!s.Oeffnen(f)) {
            Schichten->Flush();
            return false;
        }
        // The list sorts by the stored layer number; equal numbers keep their file order.
        Schichten->Add(new TSchicht(s));
    }
    // Numbering by position afterwards closes gaps and duplicates whatever the file says.
    int16_t nr = 0;
    for (TSchicht* s : *Schichten) {
        s->SchichtNr = nr++;
    }
    return true;
}

bool TEinfachBauteil::Speichern(TBinaerSchreiber& f) const {
    const int anzahl = Schichten->GetItemsInContainer();
    // The stored count is 16 bits, so a larger list is refused before anything is written.
    if (anzahl > INT16_MAX) {
        return false;
    }
    unsigned char bild[EBBildGroesse];
    BildSchreiben(bild);
    f.Schreibe(int16_t(anzahl));
    f.Schreibe(bild, sizeof bild);
    for (TSchicht* s : *Schichten) {
        if (!s->Speichern(f)) {
            return false;
        }
    }
    return true;
}

int TEinfachBauteil::Speicherbedarf() const {
    int summe = 0;
    for (TSchicht* s : *Schichten) {
        summe += s->Speicherbedarf();
    }
    // Example: two layers needing 500 each give (1000 + 1319) * 1.2 = 2782.8, truncated to 2782.
    return int((summe + 1319) * 1.2);
}

void TEinfachBauteil::SchichtAendern(short n, TBaustoff* m) {
    TSchicht* s = Schicht(n);
    if (s && m) {
        s->BaustoffZuweisen(*m);
    }
}

void TEinfachBauteil::SchichtHinzufuegen(short n, TBaustoff* m) {
    // n is the layer the new one follows; -1 inserts at the front. Example: with layers 0, 1, 2
    // and n = 0, layers 1 and 2 become 2 and 3, and the new layer gets 1.
    if (n < -1 || n >= Schichten->GetItemsInContainer() ||
        Schichten->GetItemsInContainer() >= kMaxSchichten) {
        return;
    }
    for (TSchicht* s : *Schichten) {
        if (s->SchichtNr > n) {
            ++s->SchichtNr;
        }
    }
    auto* neu = new TSchicht;
    neu->SchichtNr = int16_t(n + 1);
    Schichten->Add(neu);
    // A null m leaves the new layer with default values.
    SchichtAendern(short(n + 1), m);
}

void TEinfachBauteil::SchichtLoeschen(short n) {
    TSchicht* s = Schicht(n);
    if (!s) {
        return;
    }
    Schichten->Destroy(s);
    for (TSchicht* t : *Schichten) {
        if (t->SchichtNr > n) {
            --t->SchichtNr;
        }
    }
}

void TEinfachBauteil::SetBauteilGrafikNeu(TRBauteil* typ) {
    Grafik->Neuaufbauen(this, typ);
}

void TEinfachBauteil::EBGroessenBerechnen(double aPlatziert, const double hTPlatziert[2],
                                          double uTyp, double aHuelle, const double hTOhneWB[2],
                                          EBStruct& eb) const {
    // Flaechenanteil is a percentage. Example: 20 m² placed at 50 gives A = 10 m².
    eb.A = aPlatziert * Flaechenanteil * 0.01;
    eb.A_Anteil = Anteil(eb.A, aHuelle);
    for (int i = 0; i < 2; ++i) {
        // A type whose U-value is not yet computed gives no share instead of a division by 0.
        eb.H[i] = uTyp < 1e-6 ? 0 : hTPlatziert[i] * U * Flaechenanteil * 0.01 / uTyp;
        eb.H_Anteil[i] = Anteil(eb.H[i], hTOhneWB[i]);
    }
}

bool EBListCondFunc1(const TEinfachBauteil& e, void* p) {
    return p && e.BereichNr == *static_cast<const int16_t*>(p);
}

void EBListIterFunc1(TEinfachBauteil& e, void* p) {
    // Unlike EBListCondFunc1, p here designates a 32-bit int.
    if (p && e.BereichNr > *static_cast<const int32_t*>(p)) {
        --e.BereichNr;
    }
}
