/*
 * Keeps a layer's stored form as a 629-byte image, the material image followed by the layer
 * values, plus the text lines stored after it. Speichern writes the line count, the image and the
 * lines in that order, and Oeffnen reads them back in the same order. Oeffnen empties the text
 * list first, so the lines it reads replace the old ones instead of being appended.
 */
#include "model/physics/schicht.h"

#include <cstring>

TSchicht::TSchicht() {
    std::memset(static_cast<void*>(&Werte()), 0, sizeof(TSchichtWerte));
    // A new layer starts with Flaechenmasse -1 (not counted) and HeindlArt 2 (not computable)
    // until its values are computed.
    Flaechenmasse = -1.0;
    SchichtNr = -1;
    HeindlArt = 2;
}

void TSchicht::BildSchreiben(unsigned char* ziel) const {
    TBaustoffBild b = Bild();
    b.TexteSlot = 0;
    std::memcpy(ziel, &b, sizeof b);
    std::memcpy(ziel + sizeof b, &Werte(), sizeof(TSchichtWerte));
}

void TSchicht::BildLesen(const unsigned char* quelle) {
    TBaustoffBild b;
    std::memcpy(static_cast<void*>(&b), quelle, sizeof b);
    BildBereinigen(b);
    Bild() = b;
    std::memcpy(static_cast<void*>(&Werte()), quelle + sizeof b, sizeof(TSchichtWerte));
}

bool TSchicht::Oeffnen(TBinaerLeser& f) {
    Texte->Flush();
    int16_t anzahl = 0;
    if (AnzahlLesen(f, anzahl) != 0) {
        return false;
    }
    unsigned char bild[BildGroesse];
    if (!f.Lies(bild, sizeof bild)) {
        return false;
    }
    BildLesen(bild);
    return AddTextStringToList(f, anzahl, Texte);
}

bool TSchicht::Speichern(TBinaerSchreiber& f) const {
    const int anzahl = Texte->GetItemsInContainer();
    // The count goes to the file as an int16, so a longer list is refused before anything is
    // written.
    if (anzahl > INT16_MAX) {
        return false;
    }
    unsigned char bild[BildGroesse];
    BildSchreiben(bild);
    f.Schreibe(int16_t(anzahl));
    f.Schreibe(bild, sizeof bild);
    return WriteTextStringListToFile(f, anzahl, Texte);
}

int TSchicht::Speicherbedarf() const {
    return int((131 * Texte->GetItemsInContainer() + 631) * 1.1);
}

bool SchichtListCondFunc1(const TSchicht& s, void* p) {
    return p && s.SchichtNr == *static_cast<const int16_t*>(p);
}
