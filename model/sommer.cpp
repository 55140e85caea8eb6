/*
 * Summer heat-protection records: a window record built with defaults or from a placed window, and
 * a room record that owns a list of such windows. Both keep their stored fields in an image base
 * class that is zeroed, read and written as raw bytes, so text fields are re-terminated after each
 * read. Opening returns 1 at the end of input, -1 on a short or bad read and 0 on success. A room
 * writes its window count, its image and then its windows, and reads them back in that order.
 */
#include "model/sommer.h"

#include "model/fenster.h"
#include "model/pfenster.h"
#include "model/listen_datei.h"
#include "platform/kern/text.h"

#include <cstring>

namespace {
constexpr unsigned TextUnbenannt = 7182;
constexpr unsigned TextOhneSonnenschutz = 7611;
} // namespace

TSWFenster::TSWFenster() {
    // Only the image part is zeroed; members outside it keep their own initialisation.
    std::memset(static_cast<void*>(static_cast<TSWFensterAbbild*>(this)), 0,
                sizeof(TSWFensterAbbild));
    Nummer = -1;
    LoadString(nullptr, TextUnbenannt, Name, sizeof Name);
    RaumNummer = -1;
    g = 0.6;
    Neigung = 90.0;
    Glasanteil = 0.8;
    LoadString(nullptr, TextOhneSonnenschutz, Sonnenschutz, sizeof Sonnenschutz);
    F_C = 1.0;
}

TSWFenster::TSWFenster(const TPFenster& p) : TSWFenster() {
    // The name is copied only up to its first zero or the field's size, so an unterminated source
    // name is not overrun.
    TextKopieren(Name, sizeof Name, std::string_view(p.Name, strnlen(p.Name, sizeof p.Name)));
    if (p.Typ) {
        g = p.Typ->g;
        // The frame share is a percentage: a share of 30 gives a glass share of 0.7. Without a
        // type the defaults 0.6 and 0.8 stay.
        Glasanteil = 1.0 - p.Typ->Rahmenanteil / 100.0;
    }
    Orientierung = p.Orientierung;
    Neigung = p.Neigung;
    A = p.A;
    // Inclinations of 60 degrees or less count as roof windows; the default 90 does not.
    Dachfenster = Neigung <= 60.0 ? 1 : 0;
    TextKopieren(
        Sonnenschutz, sizeof Sonnenschutz,
        std::string_view(p.Sonnenschutz2, strnlen(p.Sonnenschutz2, sizeof p.Sonnenschutz2)));
    F_C = p.F_C2;
}

int TSWFenster::Oeffnen(TBinaerLeser& leser) {
    if (leser.AmEnde()) {
        return 1;
    }
    TSWFensterAbbild abbild;
    if (!leser.Lies(&abbild, sizeof abbild)) {
        return -1;
    }
    // The object is overwritten only after the whole image has been read, so a failed read leaves
    // it unchanged.
    static_cast<TSWFensterAbbild&>(*this) = abbild;
    TextAbschliessen(Name);
    TextAbschliessen(Sonnenschutz);
    return 0;
}

bool TSWFenster::Speichern(TBinaerSchreiber& schreiber) const {
    schreiber.Schreibe(&Abbild(), sizeof(TSWFensterAbbild));
    return true;
}

// Matches the window whose number the argument points to; a null argument matches none.
bool SWFensterListCondFunc1(const TSWFenster& f, void* arg) {
    return arg && f.Nummer == *static_cast<const std::int16_t*>(arg);
}

TSWRaum::TSWRaum() {
    std::memset(static_cast<void*>(static_cast<TSWRaumAbbild*>(this)), 0, sizeof(TSWRaumAbbild));
    Nummer = -1;
    LoadString(nullptr, TextUnbenannt, Name, sizeof Name);
    NachweisA1 = 1;
    Nachtlueftung = 1;
    Erfuellt = 1;
    S_vorh = -1.0;
}

// The window list is copied, but the pointer field is reset rather than carried over.
TSWRaum::TSWRaum(const TSWRaum& o) : TSWRaumAbbild(o), Fenster(o.Fenster) {
    FensterZeiger = 0;
}

TSWRaum& TSWRaum::operator=(const TSWRaum& o) {
    if (this == &o) {
        return *this;
    }
    static_cast<TSWRaumAbbild&>(*this) = o;
    FensterZeiger = 0;
    Fenster = o.Fenster;
    return *this;
}

int TSWRaum::Oeffnen(TBinaerLeser& leser) {
    // Emptied first, so an end of input and any failed read both leave the room without windows.
    Fenster.Flush();
    if (leser.AmEnde()) {
        return 1;
    }
    std::int16_t anzahl = 0;
    // The image is large: read it straight over the record's own bytes only when whole.
    if (!leser.Lies(anzahl) || anzahl < 0 || leser.Rest() < sizeof(TSWRaumAbbild)) {
        return -1;
    }
    leser.Lies(static_cast<void*>(static_cast<TSWRaumAbbild*>(this)), sizeof(TSWRaumAbbild));
    FensterZeiger = 0;
    TextAbschliessen(Name);
    TextAbschliessen(Kommentar);
    TextAbschliessen(KommentarGenau);
    // After a failed entry read, the partly filled list is emptied again while the image stays as
    // read.
    if (!EintraegeLesen(leser, anzahl, Fenster)) {
        Fenster.Flush();
        return -1;
    }
    return 0;
}

bool TSWRaum::Speichern(TBinaerSchreiber& schreiber) const {
    if (!AnzahlenSchreiben(schreiber, {Fenster.GetItemsInContainer()})) {
        return false;
    }
    // The image is written from a copy with the pointer field zeroed, so the file holds no pointer
    // value.
    TSWRaumAbbild abbild = *this;
    abbild.FensterZeiger = 0;
    schreiber.Schreibe(&abbild, sizeof abbild);
    EintraegeSchreiben(schreiber, Fenster);
    return true;
}

int TSWRaum::Speicherbedarf() const {
    // Four bytes per window plus the room image: three windows give 12 plus sizeof(TSWRaumAbbild).
    return Fenster.GetItemsInContainer() * 4 + int(sizeof(TSWRaumAbbild));
}

bool SWRaumListCondFunc1(const TSWRaum& r, void* arg) {
    return arg && r.Nummer == *static_cast<const std::int16_t*>(arg);
}
