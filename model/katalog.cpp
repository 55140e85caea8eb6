#include "model/katalog.h"

#include "model/dateikopf.h"
#include "model/physics/uwert_fenster.h"
#include "model/struktur.h"
#include "model/wertebereiche.h"
#include "platform/kern/binio.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// What makes a record that was read whole unusable; null when nothing does. A record with an
// impossible value is refused as the project reader refuses it.
const char* EintragFalsch(const TBaustoff& b) {
    return BaustoffWertFalsch(b);
}
const char* EintragFalsch(const TRFenster& f) {
    return FenstertypWertFalsch(f);
}
const char* EintragFalsch(const TRBauteil& typ) {
    return BauteiltypSchichtwertFalsch(typ);
}

// The quantity and value that make the record unusable, for the notice.
std::string FalschText(const TBaustoff& b) {
    return BaustoffWertFalschText(b);
}
std::string FalschText(const TRFenster& f) {
    return FenstertypWertFalschText(f);
}
std::string FalschText(const TRBauteil& typ) {
    return BauteiltypWertFalschText(typ);
}

// Repairs what the project reader repairs in the same record: the values of a window type and
// those of a component type and its sections go to the nearer end of their ranges; of the
// material values (of a material or a layer) only a conductivity below its range is raised.
void Reparieren(TBaustoff& b, const std::string& wo, std::vector<std::string>* meldungen) {
    LambdaBegrenzen(b, wo, meldungen);
}
void Reparieren(TRFenster& f, const std::string& wo, std::vector<std::string>* meldungen) {
    // U_w typed or taken from a table stays; U_w of frame and glazing follows them.
    if (WerteBegrenzen(static_cast<TRFensterAbbild*>(&f), FenstertypBereiche(), wo, meldungen) &&
        f.U_wVerfahren == 1) {
        f.U_w = UwAusRahmenUndGlas(f.Rahmenanteil, f.U_f, f.U_g);
    }
}
void Reparieren(TRBauteil& typ, const std::string& wo, std::vector<std::string>* meldungen) {
    // What follows from a repaired value (the sections' and the mean U-value, the temperatures,
    // the verdicts) is computed again, as the component editor computes a type outside a
    // project, so that the lists, the editor and the next save hold the repaired type whole.
    if (BauteiltypWerteBegrenzen(typ, wo, meldungen) && !BauteiltypWertFalsch(typ) &&
        typ.Flaechenanteile.GetItemsInContainer() > 0) {
        typ.Neuberechnen(0, 0, true);
    }
}

// The record as the notices name it: 'bs_anw.dat, Eintrag „Name“' (Windows-1252).
template <class T> std::string EintragWo(const std::string& pfad, const T& e) {
    const std::string datei = fs::path(pfad).filename().string();
    return datei + Utf8NachAnsi(", Eintrag „") +
           std::string(e.Name, strnlen(e.Name, sizeof e.Name)) + Utf8NachAnsi("“");
}

// The first free backup name of a file: its extension replaced by "BAK", else by 100 to 999.
// Empty when none is free.
std::string FreierSicherungsname(const std::string& pfad) {
    const fs::path p(pfad);
    const std::string stamm = (p.parent_path() / p.stem()).string();
    std::error_code f;
    for (int i = 99; i <= 999; ++i) {
        const std::string name = stamm + "." + (i == 99 ? std::string("BAK") : std::to_string(i));
        if (!fs::exists(fs::symlink_status(SystemPfad(name), f))) {
            return name;
        }
    }
    return {};
}

bool VersionIst(const char* version, const char* text) {
    return std::strncmp(version, text, 4) == 0;
}

int AltFormatBaustoffe(const char* v) {
    if (VersionIst(v, "1.00") || VersionIst(v, "2.00"))
        return 3;
    if (VersionIst(v, "3.00"))
        return 4;
    if (VersionIst(v, "4.00"))
        return 5;
    if (VersionIst(v, "5.00") || VersionIst(v, "6.00"))
        return 7;
    if (VersionIst(v, "7.00"))
        return 8;
    return 1;
}

int AltFormatFenster(const char* v) {
    if (VersionIst(v, "1.00") || VersionIst(v, "2.00"))
        return 3;
    if (VersionIst(v, "3.00"))
        return 4;
    if (VersionIst(v, "4.00") || VersionIst(v, "5.00") || VersionIst(v, "6.00"))
        return 7;
    if (VersionIst(v, "7.00"))
        return 8;
    if (VersionIst(v, "EN_1"))
        return 9;
    return 1;
}

int AltFormatBauteile(const char* v) {
    const char* const versionen[] = {"1.00", "2.00", "3.00", "4.00", "5.00", "6.00", "7.00"};
    for (int i = 0; i < 7; ++i) {
        if (VersionIst(v, versionen[i]))
            return 2 + i;
    }
    return 1;
}

const TKatalogArt BaustoffArt = {
    0,
    {"bs_din.dat", "bs_qks.dat", "bs_anw.dat", "bs_bak.dat"},
    {DateitypBaustoffeDIN, DateitypBaustoffeHersteller, DateitypBaustoffeAnwender,
     DateitypBaustoffeSicherung},
    29,
    AltFormatBaustoffe,
};

const TKatalogArt FensterArt = {
    0,
    {"fnst_din.dat", "fnst_qks.dat", "fnst_anw.dat", "fnst_bak.dat"},
    {DateitypFensterDIN, DateitypFensterHersteller, DateitypFensterAnwender,
     DateitypFensterSicherung},
    28,
    AltFormatFenster,
};

const TKatalogArt BauteilArt = {
    1,
    {"bt_qks.dat", "bt_anw.dat", nullptr, nullptr},
    {DateitypBauteileHersteller, DateitypBauteileAnwender, 0, 0},
    29,
    AltFormatBauteile,
};

bool DateiVorhanden(const std::string& pfad) {
    std::error_code fehler;
    return std::filesystem::exists(pfad, fehler);
}

template <class T> bool Enthalten(const std::vector<T*>& v, const T* e) {
    return std::find(v.begin(), v.end(), e) != v.end();
}

// How long a change waits for another program's change of the same file before it says so.
constexpr int AenderungWartenMs = 1000;

// The record as its file holds it, to tell whether it changed; without its number, which
// follows from the records inserted before it and is the file's to keep.
template <class T> std::string Satzform(const T& e) {
    TBinaerSchreiber schreiber;
    T kopie(e);
    kopie.Schluessel.Nummer = 0;
    kopie.Speichern(schreiber);
    return schreiber.Daten();
}

} // namespace

namespace {

std::string MitTrenner(const std::string& ordner) {
    if (!ordner.empty() && ordner.back() != '/') {
        return ordner + '/';
    }
    return ordner;
}

} // namespace

template <class T, class Z, int N>
TKatalogDatei<T, Z, N>::TKatalogDatei(const std::string& ordner, const std::string& benutzerOrdner,
                                      const TKatalogArt& art)
    : Element(new T), art_(art) {
    const std::string basis = MitTrenner(ordner);
    const std::string benutzer = benutzerOrdner.empty() ? basis : MitTrenner(benutzerOrdner);
    benutzerOrdner_ = benutzerOrdner;
    for (int i = 0; i < N; ++i) {
        // Catalogue index 2 (the user's) and 3 (old entries) are the user's files.
        Pfad[i] = (art_.ersterIndex + i >= 2 ? benutzer : basis) + art_.dateinamen[i];
        Zaehler[i] = -1;
    }
}

template <class T, class Z, int N> TKatalogDatei<T, Z, N>::~TKatalogDatei() {
    delete Element;
    Namensliste.Flush();
    Liste.Flush();
    entfernt_.Flush();
}

template <class T, class Z, int N> int TKatalogDatei<T, Z, N>::Slot(int index) const {
    const int slot = index - art_.ersterIndex;
    return slot >= 0 && slot < N ? slot : -1;
}

template <class T, class Z, int N> void TKatalogDatei<T, Z, N>::OhneBenutzerordner() {
    benutzerOrdner_.clear();
    for (int slot = 0; slot < N; ++slot) {
        if (Anwenderdatei(slot)) {
            Pfad[slot].clear();
        }
    }
}

template <class T, class Z, int N> bool TKatalogDatei<T, Z, N>::Gesperrt(int index) const {
    const int slot = Slot(index);
    return slot >= 0 && gesperrt_[slot];
}

template <class T, class Z, int N>
void TKatalogDatei<T, Z, N>::AusNamenslisteNehmen(const std::vector<T*>& elemente) {
    // Rebuilt by identity: two records with equal names and keys must not be confused.
    std::vector<Z> bleiben;
    for (const Z& z : Namensliste) {
        if (!Enthalten(elemente, z.Zeiger)) {
            bleiben.push_back(z);
        }
    }
    Namensliste.Flush();
    for (const Z& z : bleiben) {
        Namensliste.Add(z);
    }
}

template <class T, class Z, int N>
int TKatalogDatei<T, Z, N>::Lesen(int slot, std::vector<T*>& gelesen, std::int32_t& zaehler,
                                  std::vector<std::string>& hinweise) {
    gelesen.clear();
    zaehler = -1;
    TBinaerLeser leser;
    if (!leser.DateiLesen(Pfad[slot])) {
        if (DateiVorhanden(Pfad[slot])) {
            LetzterFehler = TDateiFehler::Aus(TFehlerGrund::NichtLesbar);
            return 1;
        }
        return -1;
    }
    TDateiKopf kopf;
    const int pruefung = kopf.Lesen(leser, art_.dateitypen[slot], art_.selektor);
    if (pruefung == 0) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::FremdeDatei);
        return 1;
    }
    if (pruefung < 0) {
        TextAbschliessen(kopf.Version);
        const int ergebnis = art_.altFormat(kopf.Version);
        LetzterFehler = TDateiFehler::Aus(ergebnis == 1 ? TFehlerGrund::NeuereVersion
                                                        : TFehlerGrund::AeltereVersion);
        return ergebnis;
    }
    bool gut = leser.Lies(zaehler);
    // A record with a value outside its range spoils only itself: repaired where the project
    // reader repairs it, else left out; both are told, and the file is not touched here.
    while (gut && !leser.AmEnde()) {
        auto* e = new T;
        gut = e->Oeffnen(leser) == 0;
        if (!gut) {
            delete e;
            break;
        }
        TextAbschliessen(e->Name);
        const std::string wo = EintragWo(Pfad[slot], *e);
        Reparieren(*e, wo, &hinweise);
        if (const char* falsch = EintragFalsch(*e)) {
            std::string was = FalschText(*e);
            if (was.empty()) {
                was = Utf8NachAnsi(falsch);
            }
            hinweise.push_back(wo + ": " + was +
                               Utf8NachAnsi("; der Eintrag wird nicht verwendet."));
            delete e;
            continue;
        }
        gelesen.push_back(e);
    }
    if (!gut) {
        // A record cut short or unreadable: where the file's records end cannot be told, so
        // nothing of it is kept.
        for (T* e : gelesen) {
            delete e;
        }
        gelesen.clear();
        zaehler = -1;
        LetzterFehler = TDateiFehler::Aus(leser.Fehler() ? TFehlerGrund::Abgeschnitten
                                                         : TFehlerGrund::Widerspruch,
                                          TSatzArt::Katalogeintrag);
        return 1;
    }
    // Records that share a running id (an older or converted file, one edited by hand) would
    // be taken for one another by every change: each later one gets a new id, and each is kept.
    // Every reading of the same file gives the same ids; the next write keeps them.
    std::int32_t hoechste = zaehler;
    for (const T* e : gelesen) {
        hoechste = std::max(hoechste, e->Schluessel.LaufendeNummer);
    }
    std::set<std::int32_t> vergeben;
    for (T* e : gelesen) {
        if (vergeben.insert(e->Schluessel.LaufendeNummer).second) {
            continue;
        }
        const std::int32_t alt = e->Schluessel.LaufendeNummer;
        e->Schluessel.LaufendeNummer = ++hoechste;
        vergeben.insert(hoechste);
        zaehler = hoechste;
        hinweise.push_back(EintragWo(Pfad[slot], *e) +
                           Utf8NachAnsi(": die laufende Nummer " + std::to_string(alt) +
                                        " hatte schon ein anderer Eintrag; er hat jetzt die "
                                        "Nummer " +
                                        std::to_string(hoechste) + "."));
    }
    return 0;
}

template <class T, class Z, int N> bool TKatalogDatei<T, Z, N>::Anwenderdatei(int slot) const {
    return art_.ersterIndex + slot >= 2;
}

template <class T, class Z, int N> std::string TKatalogDatei<T, Z, N>::SperrPfad(int slot) const {
    // Beside the file really written, so that two paths to one file share one lock.
    return SperrDateiZu(Pfad[slot]);
}

template <class T, class Z, int N>
bool TKatalogDatei<T, Z, N>::SperreNehmen(int slot, std::unique_ptr<TDateiSperre>& sperre) {
    if (!benutzerOrdner_.empty()) {
        // The user's folder is made with the first file written into it.
        std::error_code f;
        fs::create_directories(SystemPfad(benutzerOrdner_), f);
    }
    sperre = std::make_unique<TDateiSperre>(SperrPfad(slot), AenderungWartenMs);
    if (sperre->Gehalten()) {
        return true;
    }
    LetzterFehler = TDateiFehler::AusSperre(*sperre);
    sperre.reset();
    return false;
}

template <class T, class Z, int N>
std::vector<T*> TKatalogDatei<T, Z, N>::ElementeVon(int index, const std::vector<T*>& ohne) const {
    std::vector<T*> v;
    for (T* e : Liste) {
        if (e->Schluessel.Datenbank == index && !Enthalten(ohne, e)) {
            v.push_back(e);
        }
    }
    return v;
}

template <class T, class Z, int N>
void TKatalogDatei<T, Z, N>::Gelesen(int slot, const TDateiStand& stand, std::uint64_t generation,
                                     const std::vector<T*>& elemente) {
    stand_[slot] = stand;
    generation_[slot] = generation;
    basis_[slot].clear();
    for (const T* e : elemente) {
        basis_[slot][e->Schluessel.LaufendeNummer] = Satzform(*e);
    }
    eigen_[slot] = basis_[slot];
}

template <class T, class Z, int N> int TKatalogDatei<T, Z, N>::Oeffnen(int index) {
    const int slot = Slot(index);
    if (slot < 0) {
        return 1;
    }
    Zaehler[slot] = -1;
    LetzterFehler = TDateiFehler();
    // The count and the state first: a write before the reading only makes the next change
    // read the file again.
    const std::uint64_t generation = Anwenderdatei(slot) ? SperrGeneration(SperrPfad(slot)) : 0;
    const TDateiStand stand = DateiStand(Pfad[slot]);
    std::vector<T*> gelesen;
    std::int32_t zaehler = -1;
    std::vector<std::string> hinweise;
    const int ergebnis = Lesen(slot, gelesen, zaehler, hinweise);
    if (ergebnis < 0) {
        gesperrt_[slot] = false;
        Gelesen(slot, stand, generation, {});
        return 0;
    }
    if (ergebnis > 0) {
        // Nothing of it is read: saving this index now would replace the file by an empty
        // catalogue. The other files stay.
        gesperrt_[slot] = true;
        return ergebnis;
    }
    Zaehler[slot] = zaehler;
    for (T* e : gelesen) {
        Liste.Add(e);
        Namensliste.Add(Z(e));
    }
    gesperrt_[slot] = false;
    abweichend_[slot] = !hinweise.empty();
    Hinweise.insert(Hinweise.end(), hinweise.begin(), hinweise.end());
    Gelesen(slot, stand, generation, gelesen);
    return 0;
}

template <class T, class Z, int N>
void TKatalogDatei<T, Z, N>::Folgen(int slot, std::vector<T*>& datei, std::int32_t zaehler,
                                    const TDateiStand& stand, std::uint64_t generation,
                                    bool* geaendert) {
    const int index = art_.ersterIndex + slot;
    std::map<std::int32_t, std::size_t> nachId;
    for (std::size_t i = 0; i < datei.size(); ++i) {
        nachId[datei[i]->Schluessel.LaufendeNummer] = i;
    }
    std::map<std::int32_t, std::string> basis;
    std::map<std::int32_t, std::string> eigen;
    std::vector<T*> weg;
    std::vector<T*> neu;
    std::vector<bool> gehalten(datei.size(), false);
    for (T* e : ElementeVon(index)) {
        const std::int32_t id = e->Schluessel.LaufendeNummer;
        const auto f = nachId.find(id);
        if (f == nachId.end()) {
            weg.push_back(e); // deleted in the file
            continue;
        }
        if (gehalten[f->second]) {
            continue;
        }
        gehalten[f->second] = true;
        const T& satz = *datei[f->second];
        const std::string form = Satzform(satz);
        const auto b = basis_[slot].find(id);
        const auto v = eigen_[slot].find(id);
        bool einreihen = false;
        if (b == basis_[slot].end() || b->second == form) {
            basis[id] = form; // the file holds what the element came from
            eigen[id] = v == eigen_[slot].end() ? form : v->second;
        } else if (v != eigen_[slot].end() && Satzform(*e) == v->second) {
            // Changed in the file and not here: taken out of the lists, put back changed.
            *e = satz;
            einreihen = true;
            basis[id] = eigen[id] = form;
        } else {
            // Changed in the file and here (an editor holds it): its save finds the change
            // against the form it came from.
            basis[id] = b->second;
            if (v != eigen_[slot].end()) {
                eigen[id] = v->second;
            }
        }
        // The number is the file's: inserts elsewhere move it.
        if (e->Schluessel.Nummer != satz.Schluessel.Nummer) {
            e->Schluessel.Nummer = satz.Schluessel.Nummer;
            einreihen = true;
        }
        if (einreihen) {
            weg.push_back(e);
            neu.push_back(e);
        }
    }
    AusNamenslisteNehmen(weg);
    for (T* e : weg) {
        Liste.Detach(e);
        if (!Enthalten(neu, e)) {
            entfernt_.Add(e);
        }
    }
    for (std::size_t i = 0; i < datei.size(); ++i) {
        if (!gehalten[i]) {
            // Added in the file.
            basis[datei[i]->Schluessel.LaufendeNummer] = Satzform(*datei[i]);
            eigen[datei[i]->Schluessel.LaufendeNummer] = basis[datei[i]->Schluessel.LaufendeNummer];
            neu.push_back(datei[i]);
            datei[i] = nullptr;
        }
    }
    for (T* e : neu) {
        Liste.Add(e);
        Namensliste.Add(Z(e));
    }
    // Running ids stay unique across every program's inserts.
    Zaehler[slot] = std::max(Zaehler[slot], zaehler);
    for (const T* e : ElementeVon(index)) {
        Zaehler[slot] = std::max(Zaehler[slot], e->Schluessel.LaufendeNummer);
    }
    stand_[slot] = stand;
    generation_[slot] = generation;
    basis_[slot] = std::move(basis);
    eigen_[slot] = std::move(eigen);
    for (T* f : datei) {
        delete f;
    }
    datei.clear();
    if (geaendert) {
        *geaendert = *geaendert || !weg.empty() || !neu.empty();
    }
}

template <class T, class Z, int N>
bool TKatalogDatei<T, Z, N>::Nachlesen(int slot, std::uint64_t generation, bool* geaendert) {
    const TDateiStand stand = DateiStand(Pfad[slot]);
    if (generation == generation_[slot] && stand == stand_[slot]) {
        return true;
    }
    std::vector<T*> datei;
    std::int32_t zaehler = -1;
    std::vector<std::string> hinweise;
    const int ergebnis = Lesen(slot, datei, zaehler, hinweise);
    if (ergebnis > 0) {
        // What this catalogue holds of the file is kept, and the file is not written over.
        gesperrt_[slot] = true;
        return false;
    }
    if (ergebnis < 0 && stand_[slot].Vorhanden) {
        // A file is only ever replaced, never removed, by the programs: one that is gone is out
        // of reach (a folder or disk away) and its elements stay until it is back.
        return true;
    }
    if (!hinweise.empty()) {
        abweichend_[slot] = true;
        Hinweise.insert(Hinweise.end(), hinweise.begin(), hinweise.end());
    }
    Folgen(slot, datei, zaehler, stand, generation, geaendert);
    return true;
}

template <class T, class Z, int N> bool TKatalogDatei<T, Z, N>::Abgleichen() {
    bool geaendert = false;
    for (int slot = 0; slot < N; ++slot) {
        if (!Anwenderdatei(slot) || gesperrt_[slot]) {
            continue;
        }
        // No lock: a file is only ever replaced whole, so a reading sees one state of it. The
        // count first: a write in between only makes the next look read the file again.
        Nachlesen(slot, SperrGeneration(SperrPfad(slot)), &geaendert);
    }
    return geaendert;
}

template <class T, class Z, int N> bool TKatalogDatei<T, Z, N>::VorSchreibenSichern(int slot) {
    if (!abweichend_[slot]) {
        return true;
    }
    std::string inhalt;
    if (!DateiInhaltLesen(Pfad[slot], inhalt)) {
        // The file as it was must not be lost with the records left out of it.
        std::error_code f;
        return !fs::exists(SystemPfad(Pfad[slot]), f);
    }
    // Written as safely as the file itself: a crash right after must not leave an empty copy
    // while the new file lacks what the reading left out.
    const std::string ziel = FreierSicherungsname(Pfad[slot]);
    if (ziel.empty() || !AtomarSpeichern(ziel, inhalt.data(), inhalt.size())) {
        return false;
    }
    abweichend_[slot] = false;
    return true;
}

template <class T, class Z, int N>
bool TKatalogDatei<T, Z, N>::Inhalt(int slot, std::int32_t zaehler, const std::vector<T*>& saetze,
                                    std::string& daten, TDateiFehler* pruefung) const {
    TBinaerSchreiber schreiber;
    TDateiKopf kopf;
    kopf.Dateityp = art_.dateitypen[slot];
    kopf.Schreiben(schreiber);
    schreiber.Schreibe(zaehler);
    for (const T* e : saetze) {
        if (const char* falsch = pruefung ? EintragFalsch(*e) : nullptr) {
            *pruefung =
                TDateiFehler::Aus(TFehlerGrund::WertUnmoeglich, TSatzArt::Katalogeintrag, falsch);
            pruefung->Eintrag = std::string(e->Name, strnlen(e->Name, sizeof e->Name));
            return false;
        }
        if (!e->Speichern(schreiber)) {
            return false;
        }
    }
    daten = schreiber.Daten();
    return true;
}

template <class T, class Z, int N> int TKatalogDatei<T, Z, N>::Schreiben(int index) {
    const int slot = Slot(index);
    std::string daten;
    TDateiFehler fehler = TDateiFehler::Aus(TFehlerGrund::SchreibFehler);
    if (!Inhalt(slot, Zaehler[slot], ElementeVon(index), daten, &fehler) ||
        !VorSchreibenSichern(slot)) {
        LetzterFehler = fehler;
        return 0;
    }
    int fehlernummer = 0;
    const bool gut = AtomarSpeichern(Pfad[slot], daten.data(), daten.size(), &fehlernummer);
    LetzterFehler = TDateiFehler::AusSpeicherfehler(gut ? 0 : fehlernummer);
    return gut ? 1 : 0;
}

template <class T, class Z, int N> int TKatalogDatei<T, Z, N>::Speichern(int index) {
    const int slot = Slot(index);
    if (slot < 0) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::SchreibFehler);
        return 0;
    }
    if (gesperrt_[slot]) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::Gesperrt);
        return 0;
    }
    if (!Anwenderdatei(slot)) {
        return Schreiben(index);
    }
    std::unique_ptr<TDateiSperre> sperre;
    if (!SperreNehmen(slot, sperre) || !Schreiben(index)) {
        return 0;
    }
    sperre->GenerationErhoehen();
    Gelesen(slot, DateiStand(Pfad[slot]), sperre->Generation(), ElementeVon(index));
    return 1;
}

template <class T, class Z, int N>
template <class F, class G>
int TKatalogDatei<T, Z, N>::Anwenden(int slot, F aendern, G geschrieben) {
    if (slot < 0) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::SchreibFehler);
        return 0;
    }
    if (gesperrt_[slot]) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::Gesperrt);
        return 0;
    }
    std::unique_ptr<TDateiSperre> sperre;
    if (Anwenderdatei(slot) && !SperreNehmen(slot, sperre)) {
        return 0;
    }
    std::vector<T*> datei;
    std::int32_t gelesen = -1;
    std::vector<std::string> hinweise;
    if (Lesen(slot, datei, gelesen, hinweise) > 0) {
        gesperrt_[slot] = true;
        return 0;
    }
    if (!hinweise.empty()) {
        abweichend_[slot] = true;
        Hinweise.insert(Hinweise.end(), hinweise.begin(), hinweise.end());
    }
    std::int32_t zaehler = std::max(gelesen, Zaehler[slot]);
    for (const T* f : datei) {
        zaehler = std::max(zaehler, f->Schluessel.LaufendeNummer);
    }
    LetzterFehler = TDateiFehler();
    bool gut = aendern(datei, zaehler);
    if (gut) {
        std::string daten;
        TDateiFehler fehler = TDateiFehler::Aus(TFehlerGrund::SchreibFehler);
        int fehlernummer = 0;
        if (!Inhalt(slot, zaehler, datei, daten, &fehler) || !VorSchreibenSichern(slot)) {
            LetzterFehler = fehler;
            gut = false;
        } else if (!AtomarSpeichern(Pfad[slot], daten.data(), daten.size(), &fehlernummer)) {
            LetzterFehler = TDateiFehler::AusSpeicherfehler(fehlernummer);
            gut = false;
        }
    }
    if (gut) {
        if (sperre) {
            sperre->GenerationErhoehen();
        }
        // The records as a reader gets them back: what the written elements are compared with
        // from now on.
        for (T* f : datei) {
            delete f;
        }
        datei.clear();
        if (Lesen(slot, datei, gelesen, hinweise) > 0) {
            gesperrt_[slot] = true;
        }
        aufgenommen_.clear();
        geschrieben();
        // A written record is compared as a reader gets it back (a reading may complete or
        // repair what it reads); its element stays as the caller holds it.
        for (const T* f : datei) {
            for (const T* e : aufgenommen_) {
                if (e->Schluessel.LaufendeNummer == f->Schluessel.LaufendeNummer) {
                    basis_[slot][f->Schluessel.LaufendeNummer] = Satzform(*f);
                }
            }
        }
    } else {
        // Not written: the elements follow the file as it was read.
        for (T* f : datei) {
            delete f;
        }
        datei.clear();
        if (Lesen(slot, datei, gelesen, hinweise) > 0) {
            return 0;
        }
        zaehler = gelesen;
    }
    const TDateiStand stand = DateiStand(Pfad[slot]);
    Folgen(slot, datei, zaehler, stand, sperre ? sperre->Generation() : 0, nullptr);
    return gut ? 1 : 0;
}

template <class T, class Z, int N>
void TKatalogDatei<T, Z, N>::Einreihen(std::vector<T*>& datei, std::int32_t& zaehler, T* neu) {
    const auto& k = neu->Schluessel;
    for (T* f : datei) {
        auto& s = f->Schluessel;
        if (s.Datenbank == k.Datenbank && s.Gruppe == k.Gruppe && s.Untergruppe == k.Untergruppe &&
            s.Nummer >= k.Nummer) {
            ++s.Nummer;
        }
    }
    neu->Schluessel.LaufendeNummer = ++zaehler;
    datei.push_back(neu);
    std::stable_sort(datei.begin(), datei.end(),
                     [](const T* x, const T* y) { return x->Schluessel < y->Schluessel; });
}

template <class T, class Z, int N>
bool TKatalogDatei<T, Z, N>::Vergleichen(const std::vector<T*>& datei, std::int32_t id,
                                         const std::string& erwartet, bool ueberschreiben,
                                         std::size_t& stelle) {
    stelle = 0;
    while (stelle < datei.size() && datei[stelle]->Schluessel.LaufendeNummer != id) {
        ++stelle;
    }
    if (ueberschreiben) {
        return true;
    }
    if (stelle == datei.size()) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::InzwischenGeloescht);
        return false;
    }
    if (!WieGesehen(*datei[stelle], erwartet)) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::InzwischenGeaendert);
        return false;
    }
    return true;
}

template <class T, class Z, int N>
bool TKatalogDatei<T, Z, N>::WieGesehen(const T& satz, const std::string& gesehen) const {
    const std::string form = Satzform(satz);
    // A change of part of the record this catalogue made since (a rename in the list, a turn
    // in a data sheet while an editor is open on the record) is no other program's; the
    // editor's copy has taken that part over.
    std::string e = gesehen;
    const int slot = Slot(satz.Schluessel.Datenbank);
    if (slot >= 0) {
        const auto kette = teilweise_[slot].find(satz.Schluessel.LaufendeNummer);
        for (std::size_t n = 0;
             kette != teilweise_[slot].end() && e != form && n <= kette->second.size(); ++n) {
            const auto weiter = kette->second.find(e);
            if (weiter == kette->second.end()) {
                break;
            }
            e = weiter->second;
        }
    }
    return form == e;
}

template <class T, class Z, int N> void TKatalogDatei<T, Z, N>::Aufnehmen(T* element) {
    const int slot = Slot(element->Schluessel.Datenbank);
    if (entfernt_.IndexOf(element) >= 0) {
        entfernt_.Detach(element);
    }
    if (Liste.IndexOf(element) >= 0) {
        Liste.Detach(element);
    }
    AusNamenslisteNehmen({element});
    Liste.Add(element);
    Namensliste.Add(Z(element));
    basis_[slot][element->Schluessel.LaufendeNummer] = Satzform(*element);
    eigen_[slot][element->Schluessel.LaufendeNummer] = Satzform(*element);
    aufgenommen_.push_back(element);
}

template <class T, class Z, int N> int TKatalogDatei<T, Z, N>::Einfuegen(T* element) {
    if (!element) {
        return 0;
    }
    const int slot = Slot(element->Schluessel.Datenbank);
    if (slot < 0 || Liste.IndexOf(element) >= 0 || entfernt_.IndexOf(element) >= 0) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::SchreibFehler);
        return 0;
    }
    std::int32_t id = -1;
    std::int16_t nummer = 0;
    return Anwenden(
        slot,
        [&](std::vector<T*>& datei, std::int32_t& zaehler) {
            T* kopie = new T(*element);
            Einreihen(datei, zaehler, kopie);
            id = kopie->Schluessel.LaufendeNummer;
            nummer = kopie->Schluessel.Nummer;
            return true;
        },
        [&] {
            element->Schluessel.LaufendeNummer = id;
            element->Schluessel.Nummer = nummer;
            Aufnehmen(element);
        });
}

template <class T, class Z, int N>
std::string TKatalogDatei<T, Z, N>::Fassung(const T* element) const {
    if (!element) {
        return {};
    }
    const int slot = Slot(element->Schluessel.Datenbank);
    if (slot < 0) {
        return {};
    }
    const auto b = basis_[slot].find(element->Schluessel.LaufendeNummer);
    return b == basis_[slot].end() ? std::string() : b->second;
}

template <class T, class Z, int N>
int TKatalogDatei<T, Z, N>::Aendern(T* element, const std::string* geoeffnet, bool ueberschreiben) {
    return element ? Aendern(element, *element, geoeffnet, ueberschreiben) : 0;
}

template <class T, class Z, int N>
int TKatalogDatei<T, Z, N>::Aendern(T* element, const T& fassung, const std::string* geoeffnet,
                                    bool ueberschreiben) {
    if (!element || (Liste.IndexOf(element) < 0 && entfernt_.IndexOf(element) < 0)) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::SchreibFehler);
        return 0;
    }
    const std::string erwartet = geoeffnet ? *geoeffnet : Fassung(element);
    const std::int32_t id = element->Schluessel.LaufendeNummer;
    std::int16_t nummer = element->Schluessel.Nummer;
    return Anwenden(
        Slot(element->Schluessel.Datenbank),
        [&](std::vector<T*>& datei, std::int32_t&) {
            std::size_t i = 0;
            if (!Vergleichen(datei, id, erwartet, ueberschreiben, i)) {
                return false;
            }
            auto* kopie = new T(fassung);
            kopie->Schluessel = element->Schluessel;
            if (i == datei.size()) {
                datei.push_back(kopie); // put back under its id
            } else {
                // Its place is where the file holds it now.
                kopie->Schluessel.Nummer = datei[i]->Schluessel.Nummer;
                delete datei[i];
                datei[i] = kopie;
            }
            nummer = kopie->Schluessel.Nummer;
            return true;
        },
        [&] {
            if (&fassung != element) {
                const auto schluessel = element->Schluessel;
                *element = fassung;
                element->Schluessel = schluessel;
            }
            element->Schluessel.Nummer = nummer;
            Aufnehmen(element);
        });
}

template <class T, class Z, int N>
template <class F>
int TKatalogDatei<T, Z, N>::Teilweise(T* element, F aendern) {
    if (!element || Liste.IndexOf(element) < 0) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::SchreibFehler);
        return 0;
    }
    const int slot = Slot(element->Schluessel.Datenbank);
    const std::int32_t id = element->Schluessel.LaufendeNummer;
    T neu;
    std::string vorher;
    return Anwenden(
        slot,
        [&](std::vector<T*>& datei, std::int32_t&) {
            std::size_t i = 0;
            if (!Vergleichen(datei, id, {}, true, i) || i == datei.size()) {
                LetzterFehler = TDateiFehler::Aus(TFehlerGrund::InzwischenGeloescht);
                return false;
            }
            // Only the part named changes: the rest of the record stays as the file holds it,
            // whatever a window holds of it.
            vorher = Satzform(*datei[i]);
            aendern(*datei[i]);
            neu = *datei[i];
            return true;
        },
        [&] {
            // The catalogue's own element takes the record; no window holds it (an editor
            // works on its own copy).
            *element = neu;
            Aufnehmen(element);
            const std::string nachher = Satzform(neu);
            if (vorher != nachher) {
                teilweise_[slot][id][vorher] = nachher;
            }
        });
}

template <class T, class Z, int N>
int TKatalogDatei<T, Z, N>::Umbenennen(T* element, const char* name) {
    if (!name) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::SchreibFehler);
        return 0;
    }
    return Teilweise(element, [name](T& satz) { TextKopieren(satz.Name, sizeof satz.Name, name); });
}

template <class T, class Z, int N> bool TKatalogDatei<T, Z, N>::Verwerfen(T* element) {
    const int slot = element ? Slot(element->Schluessel.Datenbank) : -1;
    if (slot < 0) {
        return false;
    }
    std::vector<T*> datei;
    std::int32_t zaehler = -1;
    std::vector<std::string> hinweise;
    if (Lesen(slot, datei, zaehler, hinweise) > 0) {
        return false;
    }
    const std::int32_t id = element->Schluessel.LaufendeNummer;
    bool da = false;
    for (T* f : datei) {
        if (!da && f->Schluessel.LaufendeNummer == id) {
            *element = *f;
            Aufnehmen(element);
            da = true;
        }
        delete f;
    }
    if (!da && Liste.IndexOf(element) >= 0) {
        AusNamenslisteNehmen({element});
        Liste.Detach(element);
        entfernt_.Add(element);
        basis_[slot].erase(id);
        eigen_[slot].erase(id);
    }
    return da;
}

template <class T, class Z, int N>
std::vector<typename TKatalogDatei<T, Z, N>::TLoeschsatz>
TKatalogDatei<T, Z, N>::Loeschsaetze(const std::vector<T*>& elemente) const {
    std::vector<TLoeschsatz> saetze;
    for (T* e : elemente) {
        if (e && Liste.IndexOf(e) >= 0) {
            saetze.push_back(
                {e, Fassung(e), std::string(e->Name, strnlen(e->Name, sizeof e->Name))});
        }
    }
    return saetze;
}

template <class T, class Z, int N>
std::vector<typename TKatalogDatei<T, Z, N>::TLoeschsatz>
TKatalogDatei<T, Z, N>::AnderswoGeaendert(const std::vector<TLoeschsatz>& saetze) {
    std::vector<TLoeschsatz> anders;
    std::map<int, std::vector<T*>> dateien;
    std::map<int, bool> lesbar;
    for (const TLoeschsatz& l : saetze) {
        const T* e = l.Element;
        const int slot = e ? Slot(e->Schluessel.Datenbank) : -1;
        if (slot < 0 || Liste.IndexOf(e) < 0) {
            continue;
        }
        if (!lesbar.count(slot)) {
            std::int32_t zaehler = -1;
            std::vector<std::string> hinweise;
            lesbar[slot] = Lesen(slot, dateien[slot], zaehler, hinweise) <= 0;
        }
        if (!lesbar[slot]) {
            continue;
        }
        for (const T* f : dateien[slot]) {
            if (f->Schluessel.LaufendeNummer == e->Schluessel.LaufendeNummer &&
                !WieGesehen(*f, l.Fassung)) {
                anders.push_back({l.Element, Satzform(*f),
                                  std::string(f->Name, strnlen(f->Name, sizeof f->Name))});
                break;
            }
        }
    }
    for (auto& [slot, datei] : dateien) {
        for (T* f : datei) {
            delete f;
        }
    }
    return anders;
}

template <class T, class Z, int N>
int TKatalogDatei<T, Z, N>::Loeschen(const TISListImp<T>* liste, int index) {
    if (!liste) {
        return 0;
    }
    std::vector<T*> elemente;
    for (T* e : *liste) {
        elemente.push_back(e);
    }
    return Loeschen(Loeschsaetze(elemente), index);
}

template <class T, class Z, int N>
int TKatalogDatei<T, Z, N>::Loeschen(const std::vector<TLoeschsatz>& saetze, int index,
                                     std::vector<TLoeschsatz>* anders) {
    if (anders) {
        anders->clear();
    }
    const int slot = Slot(index);
    if (slot < 0) {
        return 0;
    }
    // Only elements of this catalogue are deleted, each once, each as the user saw it.
    std::vector<T*> weg;
    std::map<T*, std::string> gesehen;
    std::vector<int> indexe{index};
    for (const TLoeschsatz& l : saetze) {
        T* e = l.Element;
        if (!e || Liste.IndexOf(e) < 0 || Enthalten(weg, e)) {
            continue;
        }
        weg.push_back(e);
        gesehen[e] = l.Fassung;
        if (std::find(indexe.begin(), indexe.end(), e->Schluessel.Datenbank) == indexe.end()) {
            indexe.push_back(e->Schluessel.Datenbank);
        }
    }
    // Locks taken in the order of the indexes, so that two programs never wait for each other.
    std::sort(indexe.begin(), indexe.end());
    const std::size_t n = indexe.size();
    std::vector<std::unique_ptr<TDateiSperre>> sperren(n);
    std::vector<std::vector<T*>> dateien(n);
    std::vector<std::int32_t> zaehler(n, -1);
    auto aufraeumen = [&] {
        for (auto& d : dateien) {
            for (T* f : d) {
                delete f;
            }
            d.clear();
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        const int s = Slot(indexe[i]);
        if (s < 0 || gesperrt_[s]) {
            LetzterFehler =
                TDateiFehler::Aus(s >= 0 ? TFehlerGrund::Gesperrt : TFehlerGrund::SchreibFehler);
            aufraeumen();
            return 0;
        }
        if (Anwenderdatei(s) && !SperreNehmen(s, sperren[i])) {
            aufraeumen();
            return 0;
        }
    }
    // Each file as it stands loses the records of the deleted elements, found by running id;
    // a record already gone is gone.
    std::vector<std::string> alt(n);
    std::vector<TLoeschsatz> geblieben;
    std::vector<bool> schreiben(n, false);
    std::vector<std::string> neu(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int s = Slot(indexe[i]);
        std::vector<std::string> hinweise;
        if (Lesen(s, dateien[i], zaehler[i], hinweise) > 0) {
            gesperrt_[s] = true;
            aufraeumen();
            return 0;
        }
        if (!hinweise.empty()) {
            abweichend_[s] = true;
            Hinweise.insert(Hinweise.end(), hinweise.begin(), hinweise.end());
        }
        for (const T* f : dateien[i]) {
            zaehler[i] = std::max(zaehler[i], f->Schluessel.LaufendeNummer);
        }
        // A record whose file form is not the one the user confirmed stays, to be asked about
        // by its present name; its element follows the file.
        for (const T* f : dateien[i]) {
            for (T* e : weg) {
                if (e->Schluessel.Datenbank == indexe[i] &&
                    e->Schluessel.LaufendeNummer == f->Schluessel.LaufendeNummer &&
                    !WieGesehen(*f, gesehen[e])) {
                    geblieben.push_back(
                        {e, Satzform(*f), std::string(f->Name, strnlen(f->Name, sizeof f->Name))});
                }
            }
        }
        std::erase_if(weg, [&](const T* e) {
            return std::any_of(geblieben.begin(), geblieben.end(),
                               [e](const TLoeschsatz& l) { return l.Element == e; });
        });
        std::erase_if(dateien[i], [&](T* f) {
            for (const T* e : weg) {
                if (e->Schluessel.Datenbank == indexe[i] &&
                    e->Schluessel.LaufendeNummer == f->Schluessel.LaufendeNummer) {
                    delete f;
                    schreiben[i] = true;
                    return true;
                }
            }
            return false;
        });
        if (!schreiben[i]) {
            continue;
        }
        TDateiFehler fehler = TDateiFehler::Aus(TFehlerGrund::SchreibFehler);
        if (!DateiInhaltLesen(Pfad[s], alt[i]) ||
            !Inhalt(s, zaehler[i], dateien[i], neu[i], &fehler) || !VorSchreibenSichern(s)) {
            LetzterFehler = fehler;
            aufraeumen();
            return 0;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!schreiben[i]) {
            continue;
        }
        const std::string& pfad = Pfad[Slot(indexe[i])];
        int fehlernummer = 0;
        if (!AtomarSpeichern(pfad, neu[i].data(), neu[i].size(), &fehlernummer)) {
            LetzterFehler = TDateiFehler::AusSpeicherfehler(fehlernummer);
            // Put back the files already rewritten.
            for (std::size_t j = 0; j < i; ++j) {
                if (schreiben[j]) {
                    AtomarSpeichern(Pfad[Slot(indexe[j])], alt[j].data(), alt[j].size());
                    if (sperren[j]) {
                        sperren[j]->GenerationErhoehen();
                    }
                }
            }
            aufraeumen();
            return 0;
        }
        if (sperren[i]) {
            sperren[i]->GenerationErhoehen();
        }
    }
    AusNamenslisteNehmen(weg);
    for (T* e : weg) {
        Liste.Detach(e);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const int s = Slot(indexe[i]);
        Folgen(s, dateien[i], zaehler[i], DateiStand(Pfad[s]),
               sperren[i] ? sperren[i]->Generation() : 0, nullptr);
    }
    for (T* e : weg) {
        // Out of every list, but alive: a window may still hold it.
        entfernt_.Add(e);
    }
    LetzterFehler = TDateiFehler();
    if (!geblieben.empty()) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::InzwischenGeaendert);
        LetzterFehler.Eintrag = geblieben.front().Name;
        if (anders) {
            *anders = std::move(geblieben);
        }
        return 0;
    }
    return 1;
}

template class TKatalogDatei<TBaustoff, TBSZeiger, 4>;
template class TKatalogDatei<TRFenster, TRFensterZeiger, 4>;
template class TKatalogDatei<TRBauteil, TBTZeiger, 2>;

TBaustoffDatei::TBaustoffDatei(const std::string& ordner, const std::string& benutzerOrdner)
    : TKatalogDatei(ordner, benutzerOrdner, BaustoffArt) {}

TFensterDatei::TFensterDatei(const std::string& ordner, const std::string& benutzerOrdner)
    : TKatalogDatei(ordner, benutzerOrdner, FensterArt) {}

TBauteilDatei::TBauteilDatei(const std::string& ordner, const std::string& benutzerOrdner)
    : TKatalogDatei(ordner, benutzerOrdner, BauteilArt) {}

int TBauteilDatei::BauteilUebernehmen(TRBauteil* typ, const std::string* geoeffnet,
                                      bool ueberschreiben) {
    return typ ? BauteilUebernehmen(typ, *typ, geoeffnet, ueberschreiben) : 0;
}

int TBauteilDatei::Ausrichten(TRBauteil* typ, std::int16_t waermestromrichtung) {
    return Teilweise(typ, [waermestromrichtung](TRBauteil& satz) {
        satz.Waermestromrichtung = waermestromrichtung;
    });
}

int TBauteilDatei::BauteilUebernehmen(TRBauteil* typ, const TRBauteil& fassung,
                                      const std::string* geoeffnet, bool ueberschreiben) {
    if (!typ || (Liste.IndexOf(typ) < 0 && entfernt_.IndexOf(typ) < 0)) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::SchreibFehler);
        return 0;
    }
    const std::int16_t gruppe = std::int16_t(fassung.Bauteilart + 1);
    if (typ->Schluessel.Gruppe == gruppe) {
        return Aendern(typ, fassung, geoeffnet, ueberschreiben);
    }
    // A changed kind moves the type to its new group in key order, with a new number and
    // running id; its old record goes in the same write.
    const std::string erwartet = geoeffnet ? *geoeffnet : Fassung(typ);
    const std::int32_t id = typ->Schluessel.LaufendeNummer;
    TBauteilSchluessel neu = typ->Schluessel;
    neu.Gruppe = gruppe;
    return Anwenden(
        Slot(typ->Schluessel.Datenbank),
        [&](std::vector<TRBauteil*>& datei, std::int32_t& zaehler) {
            std::size_t i = 0;
            if (!Vergleichen(datei, id, erwartet, ueberschreiben, i)) {
                return false;
            }
            if (i < datei.size()) {
                delete datei[i];
                datei.erase(datei.begin() + std::ptrdiff_t(i));
            }
            auto* kopie = new TRBauteil(fassung);
            kopie->Schluessel = neu;
            Einreihen(datei, zaehler, kopie);
            neu = kopie->Schluessel;
            return true;
        },
        [&] {
            basis_[Slot(typ->Schluessel.Datenbank)].erase(id);
            eigen_[Slot(typ->Schluessel.Datenbank)].erase(id);
            if (&fassung != typ) {
                *typ = fassung;
            }
            typ->Schluessel = neu;
            Aufnehmen(typ);
        });
}

namespace {

template <class T, class K>
int EintragOeffnen(T& ziel, const K& schluessel, const std::string& pfad,
                   const std::int16_t (&dateitypen)[4], int selektor) {
    TBinaerLeser leser;
    if (!leser.DateiLesen(pfad)) {
        return DateiVorhanden(pfad) ? -1 : 0;
    }
    if (schluessel.Datenbank < 0 || schluessel.Datenbank > 3) {
        return -1;
    }
    TDateiKopf kopf;
    if (kopf.Lesen(leser, dateitypen[schluessel.Datenbank], selektor) != 1) {
        return -1;
    }
    std::int32_t zaehler = 0;
    if (!leser.Lies(zaehler)) {
        return -1;
    }
    while (!leser.AmEnde()) {
        if (ziel.Oeffnen(leser) != 0) {
            return -1;
        }
        if (ziel.Schluessel == schluessel) {
            TextAbschliessen(ziel.Name);
            Reparieren(ziel, {}, nullptr);
            return EintragFalsch(ziel) ? -1 : 1;
        }
    }
    return 0;
}

} // namespace

int KatalogEintragOeffnen(TBaustoff& ziel, const TBaustoffSchluessel& schluessel,
                          const std::string& pfad) {
    return EintragOeffnen(ziel, schluessel, pfad, BaustoffArt.dateitypen, BaustoffArt.selektor);
}

int KatalogEintragOeffnen(TRFenster& ziel, const TFensterSchluessel& schluessel,
                          const std::string& pfad) {
    return EintragOeffnen(ziel, schluessel, pfad, FensterArt.dateitypen, FensterArt.selektor);
}

std::vector<std::string> AnwenderKatalogDateien() {
    std::vector<std::string> namen;
    for (const TKatalogArt* art : {&BaustoffArt, &FensterArt, &BauteilArt}) {
        for (int i = 0; i < 4; ++i) {
            if (art->dateinamen[i] && art->ersterIndex + i >= 2) {
                namen.emplace_back(art->dateinamen[i]);
            }
        }
    }
    return namen;
}

namespace {

// The note of the files taken over, one source path (UTF-8) a line, in the user's folder.
constexpr const char* UebernahmeVermerk = "uebernommen.txt";

std::vector<std::string> VermerkLesen(const fs::path& datei) {
    std::vector<std::string> zeilen;
    std::ifstream ein(datei);
    for (std::string z; std::getline(ein, z);) {
        if (!z.empty()) {
            zeilen.push_back(z);
        }
    }
    return zeilen;
}

bool Einlesen(const fs::path& datei, std::string& inhalt) {
    return DateiInhaltLesen(UmgebungsPfad(datei.string()), inhalt);
}

// Whether the content reads whole as a catalogue file of the art's file slot: its header, the
// counter and every record up to the end.
template <class T> bool GanzLesbar(const std::string& inhalt, const TKatalogArt& art, int slot) {
    TBinaerLeser leser(inhalt);
    TDateiKopf kopf;
    std::int32_t zaehler = 0;
    if (kopf.Lesen(leser, art.dateitypen[slot], art.selektor) != 1 || !leser.Lies(zaehler)) {
        return false;
    }
    while (!leser.AmEnde()) {
        T e;
        if (e.Oeffnen(leser) != 0) {
            return false;
        }
    }
    return true;
}

// Whether the content reads whole as the catalogue file of that name; false for a name that
// is no catalogue's.
bool KatalogGanzLesbar(const std::string& name, const std::string& inhalt) {
    const std::pair<const TKatalogArt*, bool (*)(const std::string&, const TKatalogArt&, int)>
        arten[] = {{&BaustoffArt, GanzLesbar<TBaustoff>},
                   {&FensterArt, GanzLesbar<TRFenster>},
                   {&BauteilArt, GanzLesbar<TRBauteil>}};
    for (const auto& [art, lesbar] : arten) {
        for (int i = 0; i < 4; ++i) {
            if (art->dateinamen[i] && name == art->dateinamen[i]) {
                return lesbar(inhalt, *art, i);
            }
        }
    }
    return false;
}

// A copy that an earlier takeover cut short (a full disk): a catalogue file in the user's
// folder that holds the beginning of the source and less, and does not read whole while the
// source does. A copy the user shortened by deleting records still reads whole and is kept.
bool AbgeschnitteneKopie(const std::string& name, const fs::path& von, const fs::path& nach) {
    std::error_code f;
    const auto groesse = fs::file_size(nach, f);
    if (f || groesse >= fs::file_size(von, f) || f) {
        return false;
    }
    std::string quelle, kopie;
    if (!Einlesen(von, quelle) || !Einlesen(nach, kopie) ||
        quelle.compare(0, kopie.size(), kopie) != 0) {
        return false;
    }
    return KatalogGanzLesbar(name, quelle) && !KatalogGanzLesbar(name, kopie);
}

// Copies the file whole or not at all: the content goes to a temporary name beside the target,
// every write, the sync and the close are checked, and only a complete copy is renamed to the
// target; on failure nothing is left.
bool GanzKopieren(const fs::path& von, const fs::path& nach) {
    std::string inhalt;
    return Einlesen(von, inhalt) &&
           AtomarSpeichern(UmgebungsPfad(nach.string()), inhalt.data(), inhalt.size());
}

} // namespace

TDateiUebernahme BenutzerDateienUebernehmen(const std::string& programmOrdner,
                                            const std::string& benutzerOrdner,
                                            const std::vector<std::string>& namen) {
    TDateiUebernahme ergebnis;
    std::error_code f;
    const fs::path quelle(SystemPfad(programmOrdner));
    const fs::path ziel(SystemPfad(benutzerOrdner));
    if (programmOrdner.empty() || benutzerOrdner.empty() || !fs::is_directory(quelle, f)) {
        return ergebnis;
    }
    // Compared without a closing separator: "a/b/" is the folder "a/b".
    auto ohneTrenner = [](fs::path p) { return p.has_filename() ? p : p.parent_path(); };
    const fs::path q = ohneTrenner(fs::weakly_canonical(quelle, f));
    const fs::path z = ohneTrenner(fs::weakly_canonical(ziel, f));
    if (q == z) {
        return ergebnis;
    }
    const fs::path vermerk = ziel / UebernahmeVermerk;
    const std::vector<std::string> erledigt = VermerkLesen(vermerk);
    std::vector<std::string> neu;
    for (const std::string& name : namen) {
        const fs::path von = q / name;
        const fs::path nach = ziel / name;
        if (!fs::is_regular_file(von, f)) {
            continue;
        }
        const bool vermerkt =
            std::find(erledigt.begin(), erledigt.end(), von.string()) != erledigt.end();
        // Checked also for a noted file: an earlier takeover noted its copies even when they
        // were cut short.
        if (fs::is_regular_file(fs::symlink_status(nach, f)) &&
            AbgeschnitteneKopie(name, von, nach)) {
            if (GanzKopieren(von, nach)) {
                ergebnis.Ersetzt.push_back(name);
                if (!vermerkt) {
                    neu.push_back(von.string());
                }
            } else {
                ergebnis.Fehlgeschlagen.push_back(name);
            }
            continue;
        }
        if (vermerkt) {
            continue;
        }
        fs::create_directories(ziel, f);
        if (fs::exists(fs::symlink_status(nach, f))) {
            ergebnis.Vorhanden.push_back(name);
            neu.push_back(von.string());
            continue;
        }
        if (GanzKopieren(von, nach)) {
            ergebnis.Uebernommen.push_back(name);
            neu.push_back(von.string());
        } else {
            ergebnis.Fehlgeschlagen.push_back(name);
        }
    }
    if (!neu.empty()) {
        std::ofstream aus(vermerk, std::ios::app);
        for (const std::string& zeile : neu) {
            aus << zeile << '\n';
        }
    }
    return ergebnis;
}
