#include "model/gesamtprojekt.h"

#include "model/dateikopf.h"
#include "model/struktur.h"
#include "model/variante.h"
#include "model/wertebereiche.h"
#include "platform/kern/binio.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A full path into a fixed 260-byte field: as far as it fits.
void PfadfeldSetzen(char (&feld)[260], const std::string& pfad) {
    // Nothing of a longer path before stays behind the new one.
    std::memset(feld, 0, sizeof feld);
    TextKopieren(feld, sizeof feld, pfad);
}

// The full path kept in memory, unless the field was set directly since: then the field.
std::string PfadAusFeld(const char (&feld)[260], const std::string& pfad) {
    const std::size_t n = strnlen(feld, sizeof feld);
    const std::size_t passt = std::min(pfad.size(), sizeof feld - 1);
    if (n == passt && std::memcmp(feld, pfad.data(), n) == 0) {
        return pfad;
    }
    return std::string(feld, n);
}

// Position of the first character of the file name.
std::size_t NamensAnfang(const std::string& pfad) {
    const std::size_t p = pfad.find_last_of('/');
    return p == std::string::npos ? 0 : p + 1;
}

// The path without the extension of its file name (from the last dot of the name).
std::string OhneErweiterung(const std::string& pfad) {
    const std::size_t anfang = NamensAnfang(pfad);
    const std::size_t punkt = pfad.find_last_of('.');
    if (punkt == std::string::npos || punkt < anfang) {
        return pfad;
    }
    return pfad.substr(0, punkt);
}

// Result of the reader for the version text of an older project file; 1 for an unknown one.
int AlteVersion(const char* version) {
    static const char* const kurz[] = {"1.00", "2.00", "3.00", "4.00", "5.00", "6.00", "7.00"};
    static const char* const lang[] = {"EN_1.00", "EN_2.00", "EN_3.00"};
    for (int i = 0; i < 7; ++i) {
        if (std::strncmp(version, kurz[i], 4) == 0) {
            return 2 + i;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (std::strncmp(version, lang[i], 7) == 0) {
            return 9 + i;
        }
    }
    return 1;
}

bool IstDatei(const std::string& pfad) {
    std::error_code f;
    return fs::is_regular_file(pfad, f);
}

// Copies a file over the target through the atomic save, so that a failed copy leaves the
// target as it was.
bool DateiKopieren(const std::string& von, const std::string& nach) {
    std::string inhalt;
    if (!DateiInhaltLesen(von, inhalt)) {
        return false;
    }
    return AtomarSpeichern(nach, inhalt.data(), inhalt.size());
}

bool DateiLoeschen(const std::string& pfad) {
    std::error_code f;
    fs::remove(pfad, f);
    return !f;
}

// Renames without ever replacing an existing target.
bool DateiUmbenennen(const std::string& von, const std::string& nach) {
    std::error_code f;
    if (fs::exists(fs::symlink_status(nach, f))) {
        return false;
    }
    fs::rename(von, nach, f);
    return !f;
}

std::string MitZiffer(const std::string& basis, const std::string& suffix, int ziffer) {
    return basis + suffix + std::to_string(ziffer);
}

} // namespace

TGesamtProjektDaten::TGesamtProjektDaten() {
    std::memset(static_cast<void*>(this), 0, sizeof(TGesamtProjektDaten));
    // The description's own defaults over the zeros.
    Beschreibung = TBeschreibung();
    for (int s = 0; s < 2; ++s) {
        KfWEnergietraeger[s][0] = 0;
        KfWEnergietraeger[s][1] = -1;
        KfWEnergietraeger[s][2] = -1;
        for (int k = 0; k < 3; ++k) {
            TextKopieren(KfWEnergietraegerName[s][k], sizeof KfWEnergietraegerName[s][k], "--");
        }
        KfWFaktor_f[s][0] = 1.08;
        KfWDeckungsanteil[s][0] = 100;
    }
}

void TGesamtProjektDaten::TexteAbschliessen() {
    TextAbschliessen(ProjektDatei);
    TextAbschliessen(BeschreibungDatei);
    Beschreibung.TexteAbschliessen();
    for (int s = 0; s < 2; ++s) {
        TextAbschliessen(KfWBeschreibung[s]);
        for (int k = 0; k < 3; ++k) {
            TextAbschliessen(KfWEnergietraegerName[s][k]);
        }
    }
}

TGesamtProjekt::TGesamtProjekt(const std::string& ordner) {
    char unbenannt[30];
    LoadString(nullptr, 7182, unbenannt, int(sizeof unbenannt));
    std::string basis = ordner;
    if (!basis.empty() && basis.back() != '/') {
        basis += '/';
    }
    basis += unbenannt;
    ProjektPfadSetzen(basis + ".pro");
    BeschreibungPfadSetzen(basis + ".pbe");
    Projekte = new TISListImp<TProjekt>;
}

TGesamtProjekt::~TGesamtProjekt() {
    delete Projekte;
}

std::string TGesamtProjekt::ProjektPfad() const {
    return PfadAusFeld(ProjektDatei, projektPfad_);
}

std::string TGesamtProjekt::BeschreibungPfad() const {
    return PfadAusFeld(BeschreibungDatei, beschreibungPfad_);
}

void TGesamtProjekt::ProjektPfadSetzen(const std::string& pfad) {
    projektPfad_ = pfad;
    PfadfeldSetzen(ProjektDatei, pfad);
}

void TGesamtProjekt::BeschreibungPfadSetzen(const std::string& pfad) {
    beschreibungPfad_ = pfad;
    PfadfeldSetzen(BeschreibungDatei, pfad);
}

int TGesamtProjekt::Oeffnen(const std::string& pfad) {
    TBinaerLeser leser;
    if (!leser.DateiLesen(pfad)) {
        std::error_code f;
        LetzterFehler = TDateiFehler::Aus(fs::exists(pfad, f) ? TFehlerGrund::NichtLesbar
                                                              : TFehlerGrund::NichtVorhanden);
        return 1;
    }
    return Oeffnen(leser, pfad);
}

int TGesamtProjekt::Oeffnen(TBinaerLeser& leser, const std::string& pfad) {
    Projekte->Flush();
    AktuellesProjekt = nullptr;
    LetzterFehler = TDateiFehler();
    Reparaturen.clear();

    TDateiKopf kopf;
    switch (kopf.Lesen(leser, DateitypProjekt, 26)) {
    case 1:
        break;
    case -1: {
        const int ergebnis = AlteVersion(kopf.Version);
        LetzterFehler = TDateiFehler::Aus(ergebnis == 1 ? TFehlerGrund::NeuereVersion
                                                        : TFehlerGrund::AeltereVersion);
        return ergebnis;
    }
    default:
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::FremdeDatei);
        return 1;
    }

    int16_t anzahl = 0;
    TGesamtProjektDaten bild;
    if (!leser.Lies(anzahl) || !leser.Lies(&bild, sizeof bild)) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::Abgeschnitten, TSatzArt::Projektdaten);
        return 1;
    }
    if (anzahl <= 0) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::Widerspruch, TSatzArt::Projektdaten,
                                          "das Projekt nennt keine Variante");
        return 1;
    }
    // A value of the project data outside its range is set to the nearer end of it, as the
    // variants' values are; only what no value can be told from refuses the project.
    std::vector<std::string> reparaturen;
    WerteBegrenzen(&bild, ProjektdatenBereiche(), Utf8NachAnsi("Projektdaten"), &reparaturen);
    if (const char* hinweis = ProjektdatenWertFalsch(bild)) {
        LetzterFehler =
            TDateiFehler::Aus(TFehlerGrund::Widerspruch, TSatzArt::Projektdaten, hinweis);
        return 1;
    }
    // Every variant is read into a list of its own; the project takes it over only when the
    // whole file was read.
    auto varianten = std::make_unique<TISListImp<TProjekt>>();
    int vorige = -1;
    for (int i = 0; i < anzahl; ++i) {
        auto v = std::make_unique<TProjekt>();
        TDateiFehler fehler;
        std::vector<std::string> repariert;
        if (VariantenblockLesen(leser, *v, &fehler, &repariert) != 0) {
            LetzterFehler = fehler;
            LetzterFehler.Variante = i;
            // The name is known once the variant's head was read.
            if (fehler.Satz != TSatzArt::Variante) {
                LetzterFehler.VariantenName =
                    std::string(v->Name, strnlen(v->Name, sizeof v->Name));
            }
            return 1;
        }
        // Numbers with gaps do no harm; a number given twice would make two variants one,
        // and numbers out of their order would change which variant comes first.
        const int16_t nummer = v->Variantennummer;
        if (nummer < 0 || nummer <= vorige) {
            LetzterFehler = TDateiFehler::Aus(TFehlerGrund::Widerspruch, TSatzArt::Variante,
                                              "die Varianten sind nicht aufsteigend nummeriert");
            LetzterFehler.Variante = i;
            LetzterFehler.VariantenName = std::string(v->Name, strnlen(v->Name, sizeof v->Name));
            return 1;
        }
        for (std::string& z : repariert) {
            reparaturen.push_back(anzahl > 1 ? Utf8NachAnsi("Variante „") + v->Name +
                                                   Utf8NachAnsi("“: ") + z
                                             : std::move(z));
        }
        vorige = nummer;
        varianten->Add(v.release());
    }
    if (!leser.AmEnde()) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::Widerspruch, TSatzArt::Unbekannt,
                                          "hinter der letzten Variante folgen weitere Daten");
        return 1;
    }

    static_cast<TGesamtProjektDaten&>(*this) = bild;
    TexteAbschliessen();
    ProjekteZeiger = 0;
    AktuellesProjektZeiger = 0;
    ProjektPfadSetzen(pfad);
    BeschreibungPfadSetzen(OhneErweiterung(pfad) + ".pbe");
    delete Projekte;
    Projekte = varianten.release();
    AktuellesProjekt = (*Projekte)[0];
    Reparaturen = std::move(reparaturen);
    return 0;
}

bool TGesamtProjekt::Speichern(const char* pfad) {
    const std::string ziel = pfad ? std::string(pfad) : ProjektPfad();
    // A value the reader would refuse or change is not written: the file must open again as
    // it was saved.
    if (!WertePruefen()) {
        return false;
    }
    TBinaerSchreiber& schreiber = speicherPuffer_;
    schreiber.Leeren();
    if (!Schreiben(schreiber)) {
        LetzterFehler = TDateiFehler::Aus(TFehlerGrund::SchreibFehler);
        return false;
    }
    int fehlernummer = 0;
    const bool gut = schreiber.Speichern(ziel, &fehlernummer);
    LetzterFehler = TDateiFehler::AusSpeicherfehler(gut ? 0 : fehlernummer);
    return gut;
}

bool TGesamtProjekt::WertePruefen() {
    TWertFund fund;
    if (const char* hinweis = ProjektdatenWertFalsch(*this, &fund)) {
        LetzterFehler =
            TDateiFehler::Aus(TFehlerGrund::WertUnmoeglich, TSatzArt::Projektdaten, hinweis);
        WertFundSetzen(LetzterFehler, fund);
        return false;
    }
    for (const TProjekt* v : *Projekte) {
        TDateiFehler fehler;
        if (!VarianteWertePruefen(*v, &fehler)) {
            fehler.Grund = TFehlerGrund::WertUnmoeglich;
            fehler.VarianteName = std::string(v->Name, strnlen(v->Name, sizeof v->Name));
            LetzterFehler = fehler;
            return false;
        }
    }
    return true;
}

bool TGesamtProjekt::Schreiben(TBinaerSchreiber& schreiber) const {
    // A project without variant would give a file that no reader accepts.
    const int n = Projekte->GetItemsInContainer();
    if (n <= 0 || n > std::numeric_limits<int16_t>::max()) {
        return false;
    }
    TDateiKopf kopf;
    kopf.Schreiben(schreiber);
    schreiber.Schreibe(int16_t(n));
    TGesamtProjektDaten bild = *this;
    bild.ProjekteZeiger = 0;
    bild.AktuellesProjektZeiger = 0;
    // The description as its texts read, with nothing behind them.
    bild.Beschreibung.TexteAbschliessen();
    schreiber.Schreibe(&bild, sizeof bild);
    for (const TProjekt* v : *Projekte) {
        if (!v->Speichern(schreiber)) {
            return false;
        }
    }
    return true;
}

bool TGesamtProjekt::SpeichernAls(const std::string& pfad) {
    const std::string vorher = ProjektPfad();
    ProjektPfadSetzen(pfad);
    if (Speichern(nullptr)) {
        return true;
    }
    // Nothing was written there: the project stays the file it was.
    ProjektPfadSetzen(vorher);
    return false;
}

bool TGesamtProjekt::Loeschen() const {
    const std::string pfad = ProjektPfad();
    std::error_code f;
    if (!fs::exists(fs::symlink_status(pfad, f))) {
        return true;
    }
    return DateiLoeschen(pfad);
}

int TGesamtProjekt::Speicherbedarf() const {
    double summe = 8964;
    for (const TProjekt* v : *Projekte) {
        summe += v->Speicherbedarf();
    }
    return int(summe * 1.1);
}

int TGesamtProjekt::ProjektAuswaehlen(int nummer) {
    TProjekt* v =
        Projekte->FirstThat([nummer](const TProjekt& p) { return p.Variantennummer == nummer; });
    if (!v) {
        return 0;
    }
    AktuellesProjekt = v;
    return 1;
}

TProjekt* TGesamtProjekt::ProjektKopieren(int index) {
    if (index < 0 || index >= Projekte->GetItemsInContainer()) {
        return nullptr;
    }
    // The number of variants, which is the next number while the numbers have no gaps; a
    // project read with gaps takes the number above the highest, never one given already.
    int nummer = Projekte->GetItemsInContainer();
    for (const TProjekt* p : *Projekte) {
        nummer = std::max(nummer, p->Variantennummer + 1);
    }
    auto* kopie = new TProjekt(*(*Projekte)[index]);
    kopie->Variantennummer = int16_t(nummer);
    char muster[30];
    LoadString(nullptr, 7622, muster, int(sizeof muster));
    std::snprintf(kopie->Name, sizeof kopie->Name, muster, nummer);
    Projekte->Add(kopie);
    AktuellesProjekt = kopie;
    return kopie;
}

void TGesamtProjekt::ProjektLoeschen(int nummer) {
    TProjekt* v =
        Projekte->FirstThat([nummer](const TProjekt& p) { return p.Variantennummer == nummer; });
    if (v) {
        if (AktuellesProjekt == v) {
            AktuellesProjekt = nullptr;
        }
        Projekte->Destroy(v);
        for (TProjekt* p : *Projekte) {
            if (p->Variantennummer > nummer) {
                --p->Variantennummer;
            }
        }
        AktuellesProjekt =
            Projekte->FirstThat([](const TProjekt& p) { return p.Variantennummer == 0; });
        // Read with gaps in the numbers, the project may have no variant 0: the first one.
        if (!AktuellesProjekt && !Projekte->IsEmpty()) {
            AktuellesProjekt = (*Projekte)[0];
        }
    }
    for (int16_t& k : KfWVariante) {
        if (k == nummer) {
            k = 0;
        } else if (k > nummer) {
            --k;
        }
    }
}

std::string TGesamtProjekt::GetFileName(int mitErweiterung) const {
    const std::string pfad = ProjektPfad();
    const std::string name = pfad.substr(NamensAnfang(pfad));
    return mitErweiterung ? name : OhneErweiterung(name);
}

void TGesamtProjekt::GetFileName(char* ziel, int mitErweiterung) const {
    TextKopieren(ziel, 256, GetFileName(mitErweiterung));
}

std::string TGesamtProjekt::GetProjektPfad() const {
    const std::string pfad = ProjektPfad();
    return pfad.substr(0, NamensAnfang(pfad));
}

void TGesamtProjekt::GetProjektPfad(char* ziel, std::size_t groesse) const {
    if (groesse > 0) {
        TextKopieren(ziel, groesse, GetProjektPfad());
    }
}

bool TGesamtProjekt::ZusatzFilesKopieren(const std::string& vonBasis, const std::string& nachBasis,
                                         const std::string& vonSuffix,
                                         const std::string& nachSuffix, bool einzeln) const {
    if (einzeln) {
        const std::string von = vonBasis + vonSuffix;
        return !IstDatei(von) || DateiKopieren(von, nachBasis + nachSuffix);
    }
    for (int z = 0; z <= 9; ++z) {
        const std::string von = MitZiffer(vonBasis, vonSuffix, z);
        if (IstDatei(von) && !DateiKopieren(von, MitZiffer(nachBasis, nachSuffix, z))) {
            return false;
        }
    }
    return true;
}

bool TGesamtProjekt::ZusatzFilesLoeschen(const std::string& basis, const std::string& suffix,
                                         bool einzeln) const {
    if (einzeln) {
        const std::string pfad = basis + suffix;
        return !IstDatei(pfad) || DateiLoeschen(pfad);
    }
    for (int z = 0; z <= 9; ++z) {
        const std::string pfad = MitZiffer(basis, suffix, z);
        if (IstDatei(pfad) && !DateiLoeschen(pfad)) {
            return false;
        }
    }
    return true;
}

bool TGesamtProjekt::ZusatzFilesUmbenennenVariante(int variante, const std::string& name,
                                                   const std::string& suffix) const {
    const std::string basis = GetProjektPfad() + name;
    bool gut = true;
    const std::string weg = MitZiffer(basis, suffix, variante);
    if (IstDatei(weg) && !DateiLoeschen(weg)) {
        gut = false;
    }
    for (int k = variante; k <= 9; ++k) {
        const std::string von = MitZiffer(basis, suffix, k + 1);
        if (IstDatei(von) && !DateiUmbenennen(von, MitZiffer(basis, suffix, k))) {
            gut = false;
            break;
        }
    }
    return gut;
}

bool TGesamtProjekt::ZusatzFilesKopierenVariante(const std::string& name, const std::string& suffix,
                                                 int von, int nach) const {
    const std::string basis = GetProjektPfad() + name;
    const std::string quelle = MitZiffer(basis, suffix, von);
    return !IstDatei(quelle) || DateiKopieren(quelle, MitZiffer(basis, suffix, nach));
}
