// Seeded random sequences of editing operations on the sample project: after every step the
// variant is consistent (references, usage lists, facades, hosts, net areas, order, rooms).
#include "model/tests/bearbeiten_pruefung.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using bearbeiten::Fehler;

// Wraps a seeded `mt19937`, so each seed reproduces the same sequence of steps, and the seed in a
// failure message is enough to replay it.
class TZufall {
public:
    explicit TZufall(unsigned seed) : gen_(seed) {}
    // Draws uniformly from 0 to n-1. For n of 0 or less it returns 0 without drawing. Callers
    // check `IsEmpty` before `Element`, which indexes with that draw and keeps the element type of
    // the list's `operator[]`.
    int Zahl(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(gen_); }
    template <class L> auto Element(const L& liste) -> decltype(liste[0]) {
        return liste[Zahl(liste.GetItemsInContainer())];
    }

private:
    std::mt19937 gen_;
};

// A room of set 1 with one window, so that both sets are edited.
// The sample may have A1 rooms already; a project without any gets one, so that both room sets
// take part in the random steps.
void RaumA1Anlegen(TProjekt& v) {
    // A project that already has A1 rooms is left unchanged.
    if (!v.SWRaeumeA1->IsEmpty()) {
        return;
    }
    // As the only room it takes number 0, which keeps the set numbered by position. Its summer
    // window is made from the first placed window, so set 1 holds a window from the start.
    auto* r = new TSWRaum;
    r->Nummer = 0;
    v.SWRaeumeA1->Add(r);
    v.SWFensterNeu(r, true, (*v.PFenster)[0]);
}

// One random operation; returns its name for the failure message.
std::string Schritt(TProjekt& v, TZufall& z) {
    // Above 150 placed elements the steps that add elements do nothing, while deletions still run,
    // so the variant cannot grow without bound over 300 steps.
    const int elemente = v.PBauteile->GetItemsInContainer() + v.PFenster->GetItemsInContainer();
    const bool voll = elemente > 150;
    // Null when there are no facades; the steps that need one then change nothing but still return
    // their name.
    TFassade* fassade = v.Fassaden->IsEmpty() ? nullptr : z.Element(*v.Fassaden);
    // Picks which summer set the room and window steps of this call use.
    const bool a1 = z.Zahl(2) == 1;
    auto* raeume = a1 ? v.SWRaeumeA1 : v.SWRaeume;
    auto* swFenster = a1 ? v.SWFensterA1 : v.SWFenster;

    // Cases 0 to 18 are listed and the default takes 19, so each step is drawn with chance 1 in
    // 20. A step skipped by its guard still returns its name, so a failure names the drawn step.
    switch (z.Zahl(20)) {
    case 0:
        if (fassade && !v.Bauteile->IsEmpty() && !voll)
            v.PBauteilNeu(z.Element(*v.Bauteile), fassade, z.Zahl(2));
        return "PBauteilNeu";
    case 1:
        if (fassade && !v.Fenster->IsEmpty() && !voll)
            v.PFensterNeu(z.Element(*v.Fenster), fassade, z.Zahl(2));
        return "PFensterNeu";
    case 2:
        if (fassade && !v.PBauteile->IsEmpty() && !voll)
            v.PBauteilKopieren(z.Element(*v.PBauteile), fassade, 1);
        return "PBauteilKopieren auf Fassade";
    case 3:
        if (fassade && !v.PFenster->IsEmpty() && !voll)
            v.PFensterKopieren(z.Element(*v.PFenster), fassade, 1);
        return "PFensterKopieren auf Fassade";
    case 4:
        if (!v.PFenster->IsEmpty() && !v.PBauteile->IsEmpty() && !voll)
            v.PFensterKopieren(z.Element(*v.PFenster), z.Element(*v.PBauteile), nullptr);
        return "PFensterKopieren in Bauteil";
    case 5:
        if (!v.PFenster->IsEmpty() && !v.PBauteile->IsEmpty() && !voll)
            v.PBauteilKopieren(z.Element(*v.PBauteile), nullptr, z.Element(*v.PFenster));
        return "PBauteilKopieren in Fenster";
    case 6:
        if (!v.PBauteile->IsEmpty()) {
            // A deletion of an existing number must report 1.
            EXPECT_EQ(v.PBauteilLoeschen(z.Element(*v.PBauteile)->Nummer, z.Zahl(2)), 1);
        }
        return "PBauteilLoeschen";
    case 7:
        if (!v.PFenster->IsEmpty()) {
            EXPECT_EQ(v.PFensterLoeschen(z.Element(*v.PFenster)->Nummer, z.Zahl(2)), 1);
        }
        return "PFensterLoeschen";
    case 8:
        if (fassade && !voll)
            v.FassadeKopieren(fassade);
        return "FassadeKopieren";
    case 9:
        // Facades are deleted only while more than five remain, so the other steps keep finding
        // some.
        if (fassade && v.Fassaden->GetItemsInContainer() > 5)
            v.FassadeLoeschen(fassade);
        return "FassadeLoeschen";
    case 10:
        if (fassade)
            v.FassadeVerschieben(fassade, short(z.Zahl(v.Fassaden->GetItemsInContainer())));
        return "FassadeVerschieben";
    case 11:
        if (!v.Bauteile->IsEmpty()) {
            // A new type is copied from an existing one with its usages emptied, since no placed
            // element uses it yet; the copied list would fail the usage check in `Fehler`.
            auto* b = new TRBauteil(*z.Element(*v.Bauteile));
            b->Verwendungen.Flush();
            v.BauteilNeu(b);
        }
        return "BauteilNeu";
    case 12:
        if (!v.Fenster->IsEmpty()) {
            auto* f = new TRFenster(*z.Element(*v.Fenster));
            f->Verwendungen.Flush();
            v.FensterNeu(f);
        }
        return "FensterNeu";
    case 13:
        // Type deletions keep more than six component types and more than three window types.
        if (v.Bauteile->GetItemsInContainer() > 6)
            v.RBauteilLoeschen(z.Element(*v.Bauteile)->TypNummer);
        return "RBauteilLoeschen";
    case 14:
        if (v.Fenster->GetItemsInContainer() > 3)
            v.RFensterLoeschen(z.Element(*v.Fenster)->TypNummer);
        return "RFensterLoeschen";
    case 15:
        if (!v.Bauteile->IsEmpty()) {
            // An edited copy whose kind may have changed; the ground kind stays on ground.
            TRBauteil kopie(*z.Element(*v.Bauteile));
            // Kind 5 is kept as it is; any other kind is replaced by one of the eight listed, e.g.
            // a draw of 5 gives kind 6.
            if (kopie.Bauteilart != 5) {
                const int16_t arten[] = {0, 1, 2, 3, 4, 6, 8, 9};
                kopie.Bauteilart = arten[z.Zahl(8)];
            }
            EXPECT_EQ(v.BauteilUebernehmen(&kopie), 1);
        }
        return "BauteilUebernehmen";
    case 16:
        if (!raeume->IsEmpty() && !v.PFenster->IsEmpty())
            v.SWFensterNeu(z.Element(*raeume), a1, z.Zahl(2) ? z.Element(*v.PFenster) : nullptr);
        return "SWFensterNeu";
    case 17:
        if (!swFenster->IsEmpty() && !raeume->IsEmpty()) {
            TSWFenster* f = z.Element(*swFenster);
            switch (z.Zahl(3)) {
            case 0:
                EXPECT_TRUE(v.SWFensterLoeschen(f->Nummer, a1));
                return "SWFensterLoeschen";
            case 1:
                v.SWFensterKopieren(f, z.Element(*raeume), a1);
                return "SWFensterKopieren";
            default:
                EXPECT_TRUE(v.SWFensterVerschieben(f, z.Element(*raeume), a1));
                return "SWFensterVerschieben";
            }
        }
        return "Sommerfenster";
    case 18:
        if (!raeume->IsEmpty()) {
            TSWRaum* r = z.Element(*raeume);
            switch (z.Zahl(3)) {
            case 0:
                // A room is deleted only while another remains, and copied only while fewer than 8
                // exist.
                if (raeume->GetItemsInContainer() > 1) {
                    EXPECT_TRUE(v.SWRaumLoeschen(r->Nummer, a1));
                }
                return "SWRaumLoeschen";
            case 1:
                if (raeume->GetItemsInContainer() < 8)
                    v.SWRaumKopieren(r, a1);
                return "SWRaumKopieren";
            default:
                v.SWRaumVerschieben(r, short(z.Zahl(raeume->GetItemsInContainer())), a1);
                return "SWRaumVerschieben";
            }
        }
        return "Sommerraum";
    default:
        if (!v.PBauteile->IsEmpty()) {
            TPBauteil* b = z.Element(*v.PBauteile);
            // `Zahl(400)` gives 0 to 399, so the gross area runs from 1.0 to 100.75 in steps of
            // 0.25. `FlaecheBerechnen` must then bring the net area in line, which
            // `einbautenPruefen` checks.
            b->A_Brutto = 1.0 + z.Zahl(400) * 0.25;
            v.FlaecheBerechnen(b);
        }
        return "FlaecheBerechnen";
    }
}

TEST(BearbeitenZufallsfolgen, VarianteBleibtNachJedemSchrittStimmig) {
    // Three fixed seeds, each on a fresh sample project in its own test folder.
    for (unsigned seed : {1u, 7u, 2026u}) {
        TTestVerzeichnis dir;
        auto g = bearbeiten::Beispielprojekt(dir.Pfad());
        ASSERT_TRUE(g) << bearbeiten::Beispielpfad();
        TProjekt& v = *g->AktuellesProjekt;
        RaumA1Anlegen(v);
        // The start must already be consistent, so that an error can be blamed on a step.
        ASSERT_EQ(Fehler(v), "");
        TZufall z(seed);
        {
            // A random step can put a component of another kind on a facade against the soil;
            // the balance says so, and says nothing else.
            TMessageBoxProtokoll erdreich;
            for (int i = 0; i < 300; i++) {
                const std::string was = Schritt(v, z);
                // Checking after every step names the first step that breaks a rule, with its seed
                // and index.
                const std::string f = Fehler(v);
                ASSERT_EQ(f, "") << "Startwert " << seed << ", Schritt " << i << ": " << was;
            }
            for (const TMessageBoxAufruf& b : erdreich.Aufrufe()) {
                // Every box shown during the steps must carry the caption of text 7616; its text
                // is printed on a mismatch.
                EXPECT_EQ(b.caption, LadeText(7616)) << b.text;
            }
        }
        // The edited variant still goes through the file unchanged in its references.
        ASSERT_TRUE(g->SpeichernAls(dir.Datei("bearbeitet.pbt")));
        TGesamtProjekt h(dir.Pfad());
        ASSERT_EQ(h.Oeffnen(g->ProjektPfad()), 0) << seed;
        EXPECT_EQ(Fehler(*h.AktuellesProjekt), "") << seed;
    }
}

} // namespace
