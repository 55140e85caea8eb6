/*
 * Copies, reads and writes one dimension line. The fixed image part travels as raw bytes, while
 * the two text lists are copied line by line. Both copy paths and Oeffnen set the two pointer
 * slots to 0, and Speichern writes them as 0, so no stored slot value is carried over. Oeffnen
 * takes the image over only after both counts and the whole image have been read.
 */
#include "model/dimlinie.h"

#include "model/fenster_texte.h"
#include "model/listen_datei.h"
#include "platform/kern/text.h"

#include <cstring>

namespace {
constexpr unsigned TextUnbenannt = 7182;
}

TDimVolumen::TDimVolumen() {
    // Only the image base is zeroed; a memset over the whole object would also overwrite the two
    // list members.
    std::memset(static_cast<void*>(static_cast<TDimVolumenAbbild*>(this)), 0,
                sizeof(TDimVolumenAbbild));
    LoadString(nullptr, TextUnbenannt, Name, sizeof Name);
    // -1 until the line is given a place in a list.
    Nummer = -1;
}

// The base copy brings over the other object's slot values, so they are cleared here.
TDimVolumen::TDimVolumen(const TDimVolumen& o) : TDimVolumenAbbild(o) {
    VariablenZeiger = 0;
    FormelZeiger = 0;
    TexteKopieren(Variablen, o.Variablen);
    TexteKopieren(Formel, o.Formel);
}

TDimVolumen& TDimVolumen::operator=(const TDimVolumen& o) {
    if (this == &o) {
        return *this;
    }
    static_cast<TDimVolumenAbbild&>(*this) = o;
    VariablenZeiger = 0;
    FormelZeiger = 0;
    // The lists are flushed first so that the copied lines replace the old ones instead of
    // following them.
    Variablen.Flush();
    Formel.Flush();
    TexteKopieren(Variablen, o.Variablen);
    TexteKopieren(Formel, o.Formel);
    return *this;
}

int TDimVolumen::Oeffnen(TBinaerLeser& leser) {
    Variablen.Flush();
    Formel.Flush();
    // With no data left, the lists stay empty and the image keeps its previous values.
    if (leser.AmEnde()) {
        return 1;
    }
    std::int16_t anzahlVariablen = 0;
    std::int16_t anzahlFormel = 0;
    TDimVolumenAbbild abbild;
    // Counts and image go into locals, so a short or negative read leaves this object's image
    // unchanged.
    if (!leser.Lies(anzahlVariablen) || !leser.Lies(anzahlFormel) ||
        !leser.Lies(&abbild, sizeof abbild) || anzahlVariablen < 0 || anzahlFormel < 0) {
        return -1;
    }
    static_cast<TDimVolumenAbbild&>(*this) = abbild;
    VariablenZeiger = 0;
    FormelZeiger = 0;
    // The name comes from the file and may fill all 30 bytes without a terminator.
    TextAbschliessen(Name);
    if (!TexteLesen(leser, anzahlVariablen, Variablen) ||
        !TexteLesen(leser, anzahlFormel, Formel)) {
        Variablen.Flush();
        Formel.Flush();
        return -1;
    }
    return 0;
}

bool TDimVolumen::Speichern(TBinaerSchreiber& schreiber) const {
    // The counts go first so that a reader knows how many lines follow each list.
    if (!AnzahlenSchreiben(schreiber,
                           {Variablen.GetItemsInContainer(), Formel.GetItemsInContainer()})) {
        return false;
    }
    // A copy is made so the slots can be written as 0 while this object stays const.
    TDimVolumenAbbild abbild = *this;
    abbild.VariablenZeiger = 0;
    abbild.FormelZeiger = 0;
    schreiber.Schreibe(&abbild, sizeof abbild);
    TexteSchreiben(schreiber, Variablen);
    TexteSchreiben(schreiber, Formel);
    return true;
}
