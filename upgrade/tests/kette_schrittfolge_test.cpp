// The chain driver: for each version code the file form of its first step, then the object
// form of every later step, and a stop with an empty target at the first failure.
#include "upgrade/kette.h"
#include "upgrade/tests/altformat_schreiber.h"

#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A step that records its calls; the last one of the chain adds a variant to the target.
class TZaehlglied : public TKettenglied {
public:
    // The protocol is held by reference, so it must outlive the step; TKette below owns both the
    // protocol and the steps, which keeps them together.
    TZaehlglied(int index, std::vector<std::string>& protokoll, bool gelingt = true)
        : index_(index), protokoll_(protokoll), gelingt_(gelingt) {}
    // The file form is the one the driver calls for the first step of a code, so a reader must
    // have been handed in through the state.
    bool Dateiform(TKettenstand& s) override {
        protokoll_.push_back("D" + std::to_string(index_));
        EXPECT_NE(s.datei, nullptr);
        return Ergebnis(s);
    }
    // The object form runs for every later step and expects the collection that the previous
    // step's Ergebnis left in the state.
    bool Objektform(TKettenstand& s) override {
        protokoll_.push_back("O" + std::to_string(index_));
        EXPECT_NE(s.sammlung, nullptr) << "das vorige Glied hat sein Ergebnis hinterlassen";
        return Ergebnis(s);
    }

private:
    // Step 9 is the last of the ten, so it alone fills the target, with one project of variant 0,
    // and clears the collection; every other step leaves a fresh collection for the next one. The
    // result is returned after these side effects, so a failing step still leaves its collection
    // behind for the driver to clear.
    bool Ergebnis(TKettenstand& s) {
        if (index_ == 9) {
            auto* v = new TProjekt;
            v->Variantennummer = 0;
            s.ziel->Projekte->Add(v);
            s.sammlung.reset();
        } else {
            s.sammlung = std::make_unique<TZwischenstand>();
        }
        return gelingt_;
    }
    int index_;
    std::vector<std::string>& protokoll_;
    bool gelingt_;
};

// Ten steps, 0 to 9; only the one whose index equals `scheitert` returns false, and -1 lets all of
// them succeed. `zeiger` holds plain pointers into `glieder`, which owns the steps.
struct TKette {
    std::vector<std::string> protokoll;
    std::vector<std::unique_ptr<TZaehlglied>> glieder;
    TKettenglieder zeiger{};
    explicit TKette(int scheitert = -1) {
        for (int i = 0; i < 10; ++i) {
            glieder.push_back(std::make_unique<TZaehlglied>(i, protokoll, i != scheitert));
            zeiger[std::size_t(i)] = glieder.back().get();
        }
    }
};

// Code c starts at step c - 2 with its file form and runs the object form of each later step: code
// 2 gives D0, O1 ... O9, and code 11 gives D9 alone.
TEST(Kette, JederCodeLaeuftVonSeinemSchrittBisZumEnde) {
    for (int code = 2; code <= 11; ++code) {
        TKette k;
        TGesamtProjekt ziel("/p");
        TBinaerLeser datei("x");
        TKettenstand s;
        s.datei = &datei;
        s.ziel = &ziel;
        ASSERT_TRUE(KetteAusfuehren(code, k.zeiger, s)) << code;
        std::vector<std::string> erwartet = {"D" + std::to_string(code - 2)};
        for (int i = code - 1; i <= 9; ++i) {
            erwartet.push_back("O" + std::to_string(i));
        }
        EXPECT_EQ(k.protokoll, erwartet) << "Code " << code;
        EXPECT_EQ(ziel.Projekte->GetItemsInContainer(), 1);
        EXPECT_EQ(ziel.AktuellesProjekt, nullptr);
        EXPECT_EQ(s.sammlung, nullptr) << "keine Zwischensammlung bleibt zurück";
    }
}

// Only codes 2 to 11 have a step, so the others fail with no call. With slot 6 empty, code 3 needs
// steps 1 to 9 and fails before step 1 runs, while code 9 needs only steps 7 to 9 and still
// succeeds.
TEST(Kette, CodesAusserhalbUndFehlendeGliederScheiternOhneAufruf) {
    for (int code : {-1, 0, 1, 12, 100}) {
        TKette k;
        TGesamtProjekt ziel("/p");
        TKettenstand s;
        s.ziel = &ziel;
        EXPECT_FALSE(KetteAusfuehren(code, k.zeiger, s)) << code;
        EXPECT_TRUE(k.protokoll.empty());
    }
    TKette k;
    k.zeiger[6] = nullptr;
    TGesamtProjekt ziel("/p");
    TBinaerLeser datei("x");
    TKettenstand s;
    s.datei = &datei;
    s.ziel = &ziel;
    EXPECT_FALSE(KetteAusfuehren(3, k.zeiger, s));
    EXPECT_TRUE(k.protokoll.empty()) << "eine Lücke wird vor dem ersten Schritt erkannt";
    EXPECT_TRUE(KetteAusfuehren(9, k.zeiger, s)) << "hinter der Lücke geht es";
}

// Code 2 runs all ten steps, so a failure at step n leaves n + 1 entries in the protocol. The
// target then holds no project, even the one added beforehand, and the collection is cleared.
TEST(Kette, EinScheiternderSchrittHaeltDieKetteAn) {
    for (int scheitert = 0; scheitert <= 9; ++scheitert) {
        TKette k(scheitert);
        TGesamtProjekt ziel("/p");
        ziel.Projekte->Add(new TProjekt); // an earlier content is gone either way
        TBinaerLeser datei("x");
        TKettenstand s;
        s.datei = &datei;
        s.ziel = &ziel;
        EXPECT_FALSE(KetteAusfuehren(2, k.zeiger, s));
        EXPECT_EQ(int(k.protokoll.size()), scheitert + 1);
        EXPECT_EQ(ziel.Projekte->GetItemsInContainer(), 0);
        EXPECT_EQ(s.sammlung, nullptr);
    }
}

// The standard chain must fill all ten slots, one for each step from 0 to 9.
TEST(Kette, StandardketteKenntJedesFormat) {
    const TKettenglieder& k = StandardKette();
    for (int i = 0; i < 10; ++i) {
        EXPECT_NE(k[std::size_t(i)], nullptr) << i;
    }
}

// A chain that fails at step 4 leaves the old bytes in place. A full chain writes a file that
// opens again with code 0. A missing source fails before any step is called.
TEST(Kette, UmwandelnMitEigenerKetteSchreibtNurBeiErfolg) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("alt.pro");
    TextAlsDatei(pfad, "alter Inhalt");
    {
        TKette k(4);
        TGesamtProjekt ziel(dir.Pfad());
        EXPECT_FALSE(ProjektUmwandeln(pfad, 2, dir.Pfad(), ziel, k.zeiger));
        EXPECT_EQ(DateiAlsText(pfad), "alter Inhalt");
    }
    {
        TKette k;
        TGesamtProjekt ziel(dir.Pfad());
        ASSERT_TRUE(ProjektUmwandeln(pfad, 2, dir.Pfad(), ziel, k.zeiger));
        TGesamtProjekt wieder(dir.Pfad());
        EXPECT_EQ(wieder.Oeffnen(pfad), 0);
    }
    {
        TKette k;
        TGesamtProjekt ziel(dir.Pfad());
        EXPECT_FALSE(ProjektUmwandeln(dir.Datei("fehlt.pro"), 2, dir.Pfad(), ziel, k.zeiger));
        EXPECT_TRUE(k.protokoll.empty());
    }
}

} // namespace
