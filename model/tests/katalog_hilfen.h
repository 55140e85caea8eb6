// Elements and files for the catalogue tests.
#pragma once

#include "model/dateikopf.h"
#include "model/katalog.h"
#include "platform/kern/binio.h"
#include "platform/kern/text.h"

#include <csignal>
#include <cstring>
#include <string>
#include <sys/resource.h>

template <class K> void SchluesselSetzen(K& k, int db, int gruppe, int ug, int nr) {
    k.Datenbank = std::int16_t(db);
    k.Gruppe = std::int16_t(gruppe);
    k.Untergruppe = std::int16_t(ug);
    k.Nummer = std::int16_t(nr);
}

inline TBaustoff* NeuerBaustoff(int db, int gruppe, int ug, int nr, const char* name) {
    auto* b = new TBaustoff;
    SchluesselSetzen(b->Schluessel, db, gruppe, ug, nr);
    TextKopieren(b->Name, sizeof b->Name, name);
    return b;
}

// The material with its lambda.
inline TBaustoff* NeuerBaustoff(int db, int gruppe, int ug, int nr, const char* name,
                                double lambda) {
    TBaustoff* b = NeuerBaustoff(db, gruppe, ug, nr, name);
    b->Lambda = lambda;
    return b;
}

inline TRFenster* NeuesFenster(int db, int gruppe, int ug, int nr, const char* name) {
    auto* f = new TRFenster;
    SchluesselSetzen(f->Schluessel, db, gruppe, ug, nr);
    TextKopieren(f->Name, sizeof f->Name, name);
    return f;
}

inline TRBauteil* NeuesBauteil(int db, int art, int nr, const char* name) {
    auto* b = new TRBauteil;
    b->Bauteilart = std::int16_t(art);
    SchluesselSetzen(b->Schluessel, db, art + 1, 0, nr);
    TextKopieren(b->Name, sizeof b->Name, name);
    b->FlaechenanteilNeu();
    return b;
}

// A user wall (kind 0) of one sound layer: 175 mm, lambda 0.99, 1800 kg/m3, mu 5 to 10,
// c 1000.
inline TRBauteil* EinschichtigeWand(int nr, const char* name) {
    TRBauteil* wand = NeuesBauteil(2, 0, nr, name);
    TEinfachBauteil& e = *wand->Flaechenanteile[0];
    e.SchichtHinzufuegen(-1, nullptr);
    TSchicht& s = *(*e.Schichten)[0];
    s.Dicke = 175;
    s.Lambda = 0.99;
    s.Rohdichte = 1800;
    s.muMin = 5;
    s.muMax = 10;
    s.c = 1000;
    return wand;
}

// A catalogue file with the header's version text and file type and nothing behind the
// counter.
inline std::string KopfDatei(const char* version, int dateityp) {
    TDateiKopf kopf;
    std::memset(kopf.Version, 0, sizeof kopf.Version);
    TextKopieren(kopf.Version, sizeof kopf.Version, version);
    kopf.Dateityp = std::int16_t(dateityp);
    TBinaerSchreiber s;
    kopf.Schreiben(s);
    s.Schreibe(std::int32_t(-1));
    return s.Daten();
}

// Writes `wert` over every place of a file that holds the double `platzhalter` (a value and
// what was computed equal to it), as damage or an earlier version leaves a value there: the
// writers refuse to write a value outside its range. False when the placeholder is not there.
inline bool DoubleErsetzen(const std::string& pfad, double platzhalter, double wert) {
    std::string inhalt;
    if (!DateiInhaltLesen(pfad, inhalt))
        return false;
    const std::string alt(reinterpret_cast<const char*>(&platzhalter), sizeof platzhalter);
    std::size_t p = inhalt.find(alt);
    if (p == std::string::npos)
        return false;
    for (; p != std::string::npos; p = inhalt.find(alt, p + sizeof wert))
        std::memcpy(inhalt.data() + p, &wert, sizeof wert);
    TBinaerSchreiber s;
    s.Schreibe(inhalt.data(), inhalt.size());
    return s.Speichern(pfad);
}

// While it lives no file can grow beyond a few bytes, so every save fails (also for root).
class TSchreibsperre {
public:
    TSchreibsperre() {
        getrlimit(RLIMIT_FSIZE, &alt_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit eng = alt_;
        eng.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &eng);
    }
    ~TSchreibsperre() {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit alt_{};
    void (*signal_)(int) = nullptr;
};
