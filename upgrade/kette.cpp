/*
 * Converts an older project file up to the current model through a chain of links, each turning
 * one format into the next. A run's state lives in TKettenstand: the first link reads the file
 * bytes, each later link takes the collection its predecessor left in `sammlung`, and the last
 * link fills the target project. ProjektUmwandeln drives a run, writes the result into memory and
 * reads it back, and replaces the file on disk only after all of that succeeds.
 */
#include "upgrade/kette.h"

#include "upgrade/altformat.h"
#include "upgrade/steps/convert_en1.h"
#include "upgrade/steps/convert_en2.h"
#include "upgrade/steps/convert_en3.h"
#include "upgrade/steps/convert_en4.h"
#include "upgrade/steps/convert_v2.h"
#include "upgrade/steps/convert_v3.h"
#include "upgrade/steps/convert_v4.h"
#include "upgrade/steps/convert_v5.h"
#include "upgrade/steps/convert_v6.h"
#include "upgrade/steps/convert_v7.h"

#include <memory>

namespace {

// A step between two old formats: its result is the collection of the next format, built with
// the program folder as viruzo builds it; the previous collection goes once the new one stands.
template <class Schritt, class Quelle, class Ziel> class TGliedZwischen : public TKettenglied {
public:
    // Used only by the first link of a run. `s.sammlung` is replaced only once the new collection
    // is built, so a failed step leaves the previous one for the driver to discard.
    bool Dateiform(TKettenstand& s) override {
        if (!s.datei) {
            return false;
        }
        auto ziel = std::make_unique<Ziel>(s.ordner);
        Schritt schritt(s.ordner.c_str(), s.projektPfad.c_str());
        if (!schritt.ConvertGesamtProjekt(ziel.get(), *s.datei, s.projektPfad)) {
            return false;
        }
        s.sammlung = std::make_unique<TZwischenstandVon<Ziel>>(std::move(ziel));
        return true;
    }
    bool Objektform(TKettenstand& s) override {
        // The cast fails when the previous link did not leave exactly this link's source format,
        // so a caller's chain whose links do not line up stops here instead of misreading a
        // collection.
        auto* vorher = dynamic_cast<TZwischenstandVon<Quelle>*>(s.sammlung.get());
        if (!vorher) {
            return false;
        }
        auto ziel = std::make_unique<Ziel>(s.ordner);
        Schritt schritt(s.ordner.c_str(), s.projektPfad.c_str());
        if (!schritt.ConvertGesamtProjekt(ziel.get(), vorher->sammlung.get())) {
            return false;
        }
        // This destroys the previous collection, so `vorher` must not be used after this line.
        s.sammlung = std::make_unique<TZwischenstandVon<Ziel>>(std::move(ziel));
        return true;
    }
};

// "EN_3.00" to the current model.
class TGliedENV4 : public TKettenglied {
public:
    // The last link writes straight into `s.ziel` rather than into `sammlung`.
    bool Dateiform(TKettenstand& s) override {
        TConvert_InENV4 schritt(s.ordner.c_str(), s.projektPfad.c_str());
        return s.datei && s.ziel && schritt.ConvertGesamtProjekt(s.ziel, *s.datei, s.projektPfad);
    }
    bool Objektform(TKettenstand& s) override {
        auto* vorher = dynamic_cast<TZwischenstandVon<TGesamtProjektVersion10>*>(s.sammlung.get());
        if (!vorher || !s.ziel) {
            return false;
        }
        TConvert_InENV4 schritt(s.ordner.c_str(), s.projektPfad.c_str());
        return schritt.ConvertGesamtProjekt(s.ziel, vorher->sammlung.get());
    }
};

} // namespace

const TKettenglieder& StandardKette() {
    // The step from 1.00 has only a file form: nothing hands it a collection.
    static TGliedZwischen<TConvert_InV2, TProjektVersion1, TGesamtProjektVersion2> v2;
    static TGliedZwischen<TConvert_InV3, TGesamtProjektVersion2, TGesamtProjektVersion3> v3;
    static TGliedZwischen<TConvert_InV4, TGesamtProjektVersion3, TGesamtProjektVersion4> v4;
    static TGliedZwischen<TConvert_InV5, TGesamtProjektVersion4, TGesamtProjektVersion5> v5;
    static TGliedZwischen<TConvert_InV6, TGesamtProjektVersion5, TGesamtProjektVersion6> v6;
    static TGliedZwischen<TConvert_InV7, TGesamtProjektVersion6, TGesamtProjektVersion7> v7;
    static TGliedZwischen<TConvert_InENV1, TGesamtProjektVersion7, TGesamtProjektVersion8> en1;
    static TGliedZwischen<TConvert_InENV2, TGesamtProjektVersion8, TGesamtProjektVersion9> en2;
    static TGliedZwischen<TConvert_InENV3, TGesamtProjektVersion9, TGesamtProjektVersion10> en3;
    static TGliedENV4 en4;
    // Entry i handles code i + 2. For code 5 ("4.00") a run starts at index 3 (v5) and then runs
    // v6 through en4. The links have no members, so these shared statics carry nothing from one
    // run to the next.
    static const TKettenglieder kette = {&v2, &v3, &v4, &v5, &v6, &v7, &en1, &en2, &en3, &en4};
    return kette;
}

bool KetteAusfuehren(int code, const TKettenglieder& glieder, TKettenstand& s) {
    // Drops the intermediate collection and empties the target, so a failed run leaves no variant
    // behind.
    auto scheitern = [&s] {
        s.sammlung.reset();
        if (s.ziel) {
            s.ziel->Projekte->Flush();
            s.ziel->AktuellesProjekt = nullptr;
        }
        return false;
    };
    // Codes 2 to 11 map onto the ten entries at indices 0 to 9.
    if (code < 2 || code > 11 || !s.ziel) {
        return scheitern();
    }
    // Every needed link is checked before any step runs, so a gap fails without partial work.
    for (int i = code - 2; i < int(glieder.size()); ++i) {
        if (!glieder[std::size_t(i)]) {
            return scheitern();
        }
    }
    // The target is emptied first, so the last link fills it from nothing.
    s.ziel->Projekte->Flush();
    s.ziel->AktuellesProjekt = nullptr;
    for (int i = code - 2; i < int(glieder.size()); ++i) {
        TKettenglied& g = *glieder[std::size_t(i)];
        // Only the first link reads the file. For code 9 ("EN_1.00"), en1 runs its file form and
        // en2, en3 and en4 run their object forms.
        const bool gut = i == code - 2 ? g.Dateiform(s) : g.Objektform(s);
        if (!gut) {
            return scheitern();
        }
    }
    s.sammlung.reset();
    // The chain leaves the current variant unset; reading the saved file sets it.
    s.ziel->AktuellesProjekt = nullptr;
    return true;
}

bool ProjektUmwandeln(const std::string& pfad, int lesecode, const std::string& ordner,
                      TGesamtProjekt& ziel) {
    return ProjektUmwandeln(pfad, lesecode, ordner, ziel, StandardKette());
}

bool ProjektUmwandeln(const std::string& pfad, int lesecode, const std::string& ordner,
                      TGesamtProjekt& ziel, const TKettenglieder& glieder) {
    auto scheitern = [&ziel] {
        ziel.Projekte->Flush();
        ziel.AktuellesProjekt = nullptr;
        return false;
    };
    // The project path must fit the fixed ProjektDatei field, and the same path with ".pbe" must
    // fit BeschreibungDatei. Both are checked before anything is read.
    if (!PfadPasst(pfad, sizeof ziel.ProjektDatei) ||
        !PfadPasst(PfadMitErweiterung(pfad, ".pbe"), sizeof ziel.BeschreibungDatei)) {
        return scheitern();
    }
    TBinaerLeser datei;
    if (!datei.DateiLesen(pfad)) {
        return scheitern();
    }
    TKettenstand s;
    s.ordner = ordner;
    s.projektPfad = pfad;
    s.datei = &datei;
    s.ziel = &ziel;
    if (!KetteAusfuehren(lesecode, glieder, s)) {
        return scheitern();
    }
    // The new file must read back as a current project before it may replace the old one.
    TBinaerSchreiber schreiber;
    if (!ziel.Schreiben(schreiber)) {
        return scheitern();
    }
    // A fresh project built with the program folder reads the in-memory bytes. Any nonzero result
    // from Oeffnen, an old-version code included, rejects the result.
    TGesamtProjekt probe(ordner);
    TBinaerLeser zurueck(schreiber.Daten());
    if (probe.Oeffnen(zurueck, pfad) != 0) {
        return scheitern();
    }
    // Up to this point the file on disk is untouched.
    if (!AtomarSpeichern(pfad, schreiber.Daten().data(), schreiber.Daten().size())) {
        return scheitern();
    }
    return true;
}
