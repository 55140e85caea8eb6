/*
 * Builds, copies, compares, reads and writes window types. The image is copied or streamed as one
 * block, while the usage and text lists are handled separately, and its list slots are zeroed
 * whenever it comes from another object or the file. A numbered type of a variant compares by
 * number, a catalogue entry by key. Oeffnen reads lines before usage entries, the order in which
 * Speichern writes them.
 */
#include "model/fenster.h"

#include "model/fenster_texte.h"
#include "model/listen_datei.h"
#include "platform/kern/text.h"

#include <cstring>

TRFenster::TRFenster() {
    // Reserved bytes stay zero; the key's fields are -1.
    std::memset(static_cast<void*>(static_cast<TRFensterAbbild*>(this)), 0,
                sizeof(TRFensterAbbild));
    Schluessel = TFensterSchluessel();
    // The value -1 marks a catalogue entry, so operator== and operator< compare by Schluessel.
    TypNummer = -1;
    g = 0.6;
    Fugenklasse = 3;
    Rahmenanteil = 30.0;
    Glasanteil = 0.7;
    Verglasungsart = 4;
    Verglasungsart2 = 2;
    Psi = 0.06;
    TabelleEN10077_UgZweischeiben = 11;
    TabelleEN10077_UgDreischeiben = 6;
    U_w = 1.3;
    U_wMax = -1.0;
    U_gMax = -1.0;
}

// The base copy carries o's list slots; they are set back to 0 below.
TRFenster::TRFenster(const TRFenster& o) : TRFensterAbbild(o), Verwendungen(o.Verwendungen) {
    VerwendungenZeiger = 0;
    TexteZeiger = 0;
    TexteKopieren(Texte, o.Texte);
}

TRFenster& TRFenster::operator=(const TRFenster& o) {
    // This check is needed because Texte.Flush would otherwise empty the source before
    // TexteKopieren reads it.
    if (this == &o) {
        return *this;
    }
    static_cast<TRFensterAbbild&>(*this) = o;
    VerwendungenZeiger = 0;
    TexteZeiger = 0;
    Verwendungen = o.Verwendungen;
    Texte.Flush();
    TexteKopieren(Texte, o.Texte);
    return *this;
}

bool TRFenster::operator==(const TRFenster& o) const {
    // Only this object's TypNummer picks the rule: a catalogue entry compared with a numbered type
    // compares keys, while the reverse compares numbers.
    if (TypNummer != -1) {
        return TypNummer == o.TypNummer;
    }
    return Schluessel == o.Schluessel;
}

bool TRFenster::operator<(const TRFenster& o) const {
    if (TypNummer != -1) {
        return TypNummer < o.TypNummer;
    }
    return Schluessel < o.Schluessel;
}

int TRFenster::Oeffnen(TBinaerLeser& leser) {
    Texte.Flush();
    Verwendungen.Flush();
    if (leser.AmEnde()) {
        return 1;
    }
    std::int16_t anzahlTexte = 0;
    std::int16_t anzahlVerwendungen = 0;
    TRFensterAbbild abbild;
    if (!leser.Lies(anzahlTexte) || !leser.Lies(anzahlVerwendungen) ||
        !leser.Lies(&abbild, sizeof abbild) || anzahlTexte < 0 || anzahlVerwendungen < 0) {
        return -1;
    }
    // The image is taken only after it was read whole and both counts were found nonnegative; the
    // lists are already empty on results 1 and -1.
    static_cast<TRFensterAbbild&>(*this) = abbild;
    VerwendungenZeiger = 0;
    TexteZeiger = 0;
    TextAbschliessen(Name);
    TextAbschliessen(Bezeichnung);
    for (auto& zeile : Hersteller) {
        TextAbschliessen(zeile);
    }
    if (!TexteLesen(leser, anzahlTexte, Texte) ||
        !EintraegeLesen(leser, anzahlVerwendungen, Verwendungen)) {
        Texte.Flush();
        Verwendungen.Flush();
        return -1;
    }
    return 0;
}

bool TRFenster::Speichern(TBinaerSchreiber& schreiber) const {
    if (!AnzahlenSchreiben(schreiber,
                           {Texte.GetItemsInContainer(), Verwendungen.GetItemsInContainer()})) {
        return false;
    }
    // The image is copied so zeroed slots go to the file without this object being changed.
    TRFensterAbbild abbild = *this;
    abbild.VerwendungenZeiger = 0;
    abbild.TexteZeiger = 0;
    schreiber.Schreibe(&abbild, sizeof abbild);
    TexteSchreiben(schreiber, Texte);
    EintraegeSchreiben(schreiber, Verwendungen);
    return true;
}

int TRFenster::GetIndexPFenster(int nummer) const {
    for (int i = 0; i < Verwendungen.GetItemsInContainer(); ++i) {
        // Only the number is compared, so a usage of another kind with the same number also
        // matches.
        if (Verwendungen[i].Nummer == nummer) {
            return i;
        }
    }
    return -1;
}

int TRFenster::Speicherbedarf() const {
    // Each text line counts 131 bytes, plus a fixed 463, with 20 per cent added; 3 lines give (393
    // + 463) * 1.2 = 1027 after truncation.
    return int((Texte.GetItemsInContainer() * 131 + 463) * 1.2);
}

bool RFensterListCondFunc1(const TRFenster& f, void* arg) {
    // A null arg matches no type.
    return arg && f.TypNummer == *static_cast<const std::int16_t*>(arg);
}
