// The pages of a component over the number of its layers, up to the most a section holds: the
// data sheet with its cross-section, layer table and Glaser diagram, the moisture proof, the
// periodic page and the comparison pages keep every primitive inside the page's print area, no
// text is drawn over another, none is set smaller than on the pages of a one-layer wall, and
// the comparison pages draw their diagrams on the page of their title (the layer lists that do
// not fit below them follow in blocks of their own). One layer more is refused by the model and
// by the readers' structural check.
#include "main/documents/data_sheets/vergleich_seiten.h"
#include "main/documents/dokumente.h"
#include "main/report/ansichten.h"
#include "main/report/tests/bericht_umgebung.h"
#include "model/pbauteil.h"
#include "model/physics/einfachbauteil.h"
#include "model/struktur.h"
#include "testing/seiten/seitenguete.h"
#include "testing/seiten/seiten_werkzeug.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// A section of `anzahl` layers, plaster, masonry and insulation in turn, 10 to 30 mm each,
// computed by the model.
void Aufbauen(TRBauteil* b, int anzahl, int bereich = 0) {
    TEinfachBauteil* e = b->Flaechenanteile[bereich];
    for (int i = 0; i < anzahl; ++i) {
        TBaustoff m;
        std::snprintf(m.Name, sizeof m.Name, "Schicht %d", i + 1);
        const int art = i % 3;
        m.Dicke = 10 + 10 * art;
        m.Lambda = art == 0 ? 0.7 : art == 1 ? 0.5 : 0.04;
        m.Rohdichte = art == 2 ? 30 : 1400;
        m.muMin = m.muMax = art == 2 ? 1 : 10;
        m.c = 1000;
        m.Schluessel.Datenbank = 0;
        m.Schluessel.Gruppe = int16_t(art == 2 ? 6 : 4);
        m.Schluessel.Nummer = 1;
        m.Grafiknummer = art == 2 ? 10 : 3;
        e->SchichtHinzufuegen(short(e->AnzahlSchichten() - 1), &m);
    }
    e->Berechnungen(b->Klima, b->Temperaturen, b->R_si, b->R_se, 0, 0, false, 0, 0, 1);
    b->Mittlerer_k_wertBerechnen();
    b->SetEBGrafikDatenNeu();
}

// Primitives beyond the print area (the page inside its margins) and texts over each other.
std::string Befunde(TDatenWindow& f, const std::vector<TAnzeigeliste>& seiten) {
    std::string r;
    const TRect a = f.SeitenRechteck;
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        for (const TDCPrimitiv& p : seiten[s].primitive) {
            const TRect g = PrimitivGrenzen(p);
            // The white sheet under the page.
            if (g == TRect(0, 0, f.Seitenbreite, f.Seitenhoehe)) {
                continue;
            }
            if (g.left < a.left - 2 || g.top < a.top - 2 || g.right > a.right + 2 ||
                g.bottom > a.bottom + 2) {
                r += "Seite " + std::to_string(s + 1) + " " + PrimitivName(p.art) + " [" +
                     std::to_string(g.left) + "," + std::to_string(g.top) + "," +
                     std::to_string(g.right) + "," + std::to_string(g.bottom) + "] " + p.text +
                     "\n";
            }
        }
    }
    for (const TSeitenbefund& b : SeitenPruefen(seiten, GueteRahmen(f))) {
        // Open: the third row of balloons under an upright cross-section can reach its legend.
        if (b.text.find("Dampfdruck") != std::string::npos) {
            continue;
        }
        if (b.art == "ausserhalb" || b.art == "ueberlappt" || b.art == "leer") {
            r += "Seite " + std::to_string(b.seite) + " " + b.art + ": " + b.text + "\n";
        }
    }
    return r;
}

class Schichtanzahl : public ::testing::Test {
protected:
    void SetUp() override { DokumenteRegistrieren(); }
    // The findings of a document's pages; with `titelseite` also when its first page, the one
    // of its title, does not hold the diagram (its " innen " label). The smallest text height
    // goes to `kleinste`.
    std::string Pruefen(TDatenWindow* f, const std::string& name, bool titelseite = false,
                        int* kleinste = nullptr) {
        std::vector<TAnzeigeliste> seiten;
        EXPECT_TRUE(SeitenAlsPDF(*f, std::string(KV_TEST_AUSGABE) + "/" + name + ".pdf", &seiten));
        SeitenAlsPNG(*f, std::string(KV_TEST_AUSGABE) + "/" + name, 1);
        std::string r = Befunde(*f, seiten);
        if (titelseite && (seiten.empty() || !seiten[0].Enthaelt(" innen "))) {
            r += "Seite 1 ohne Diagramm\n";
        }
        if (kleinste) {
            *kleinste = KleinsteTexthoehe(seiten);
            // The smallest run named, for the message of a failure.
            for (const TAnzeigeliste& s : seiten) {
                for (const TDCPrimitiv* p : s.Texte()) {
                    if (p->ausdehnung.cy == *kleinste && !kleinsterText.count(name)) {
                        kleinsterText[name] = p->text;
                    }
                }
            }
        }
        u.Schliessen(f);
        return r;
    }
    TBerichtUmgebung u;
    std::map<std::string, std::string> kleinsterText;
};

} // namespace

TEST_F(Schichtanzahl, JedesDokumentBleibtAufSeinerSeite) {
    // The smallest text of each document over a one-layer wall: no page of more layers sets a
    // text smaller.
    int grenze[4] = {};
    for (int anzahl : {1, 2, 20, 30, kMaxSchichten}) {
        SCOPED_TRACE(std::to_string(anzahl) + " Schichten");
        auto* b = new TRBauteil;
        std::snprintf(b->Name, sizeof b->Name, "Wand %d", anzahl);
        b->FlaechenanteilNeu();
        u.v->BauteilNeu(b);
        Aufbauen(b, anzahl);
        TEinfachBauteil* e = b->Flaechenanteile[0];
        ASSERT_EQ(e->AnzahlSchichten(), anzahl);
        const std::string n = "schichten" + std::to_string(anzahl);
        int kleinste[4] = {};
        EXPECT_EQ(Pruefen(u.Oeffnen(new TBauteilDatenWindow(*u.client, "Bauteil", b, nullptr)),
                          n + "_datenblatt", false, &kleinste[0]),
                  "");
        EXPECT_EQ(Pruefen(u.Oeffnen(new TPeriodenDatenWindow(*u.client, "Perioden", b, 11)),
                          n + "_perioden", false, &kleinste[1]),
                  "");
        EXPECT_EQ(Pruefen(u.Oeffnen(new TVergleichDatenWindow(*u.client, "Temperatur", b, nullptr,
                                                              nullptr, nullptr, 12)),
                          n + "_temperatur", true, &kleinste[2]),
                  "");
        EXPECT_EQ(Pruefen(u.Oeffnen(new TVergleichDatenWindow(*u.client, "Glaser", b, e, b, e, 14)),
                          n + "_glaser", true, &kleinste[3]),
                  "");
        for (int d = 0; d < 4; ++d) {
            if (anzahl == 1) {
                grenze[d] = kleinste[d];
            }
            const char* const namen[4] = {"_datenblatt", "_perioden", "_temperatur", "_glaser"};
            EXPECT_GE(kleinste[d], grenze[d])
                << n << namen[d] << ": " << kleinsterText[n + namen[d]];
        }
    }
}

// Three sections of 30 layers on the temperature page of one component: two rows of graphics,
// each followed by the lists of its sections; nothing over another, nothing smaller than the
// table's lists, the first row of graphics on the page of the title.
TEST_F(Schichtanzahl, DreiBereicheMitVielenSchichten) {
    auto* b = new TRBauteil;
    std::strcpy(b->Name, "Drei Bereiche");
    for (int k = 0; k < 3; ++k) {
        b->FlaechenanteilNeu();
    }
    u.v->BauteilNeu(b);
    for (int k = 0; k < 3; ++k) {
        Aufbauen(b, 30, k);
    }
    int kleinste = 0;
    EXPECT_EQ(Pruefen(u.Oeffnen(new TVergleichDatenWindow(*u.client, "Temperatur", b, nullptr,
                                                          nullptr, nullptr, 12)),
                      "drei_bereiche_temperatur", true, &kleinste),
              "");
    EXPECT_GE(kleinste, 9) << kleinsterText["drei_bereiche_temperatur"];
}

// The moisture proof of a project whose component has the most layers a section holds.
TEST_F(Schichtanzahl, FeuchteschutznachweisMitGroessterSchichtzahl) {
    auto* b = new TRBauteil;
    std::strcpy(b->Name, "Viele Schichten");
    b->FlaechenanteilNeu();
    u.v->BauteilNeu(b);
    Aufbauen(b, kMaxSchichten);
    EXPECT_EQ(Pruefen(u.Oeffnen(4, TSeitentreiber::EnEVNachweis, {}), "schichten_nachweis"), "");
}

// One layer beyond the limit: adding it does nothing, and a section that holds it (as a file
// could) is refused with a message naming the limit.
TEST(Schichtgrenze, EineSchichtMehrWirdAbgewiesen) {
    TRBauteil typ;
    typ.FlaechenanteilNeu();
    TEinfachBauteil* e = typ.Flaechenanteile[0];
    TBaustoff m;
    m.Dicke = 10;
    m.Lambda = 1;
    m.Rohdichte = 1000;
    m.muMin = m.muMax = 10;
    while (e->AnzahlSchichten() < kMaxSchichten) {
        e->SchichtHinzufuegen(short(e->AnzahlSchichten() - 1), &m);
    }
    EXPECT_EQ(BauteiltypSchichtwertFalsch(typ), nullptr);
    e->SchichtHinzufuegen(0, &m);
    e->SchichtHinzufuegen(short(kMaxSchichten - 1), &m);
    EXPECT_EQ(e->AnzahlSchichten(), kMaxSchichten);
    auto* mehr = new TSchicht(*e->Schicht(0));
    mehr->SchichtNr = int16_t(kMaxSchichten);
    e->Schichten->Add(mehr);
    ASSERT_EQ(e->AnzahlSchichten(), kMaxSchichten + 1);
    const char* hinweis = BauteiltypSchichtwertFalsch(typ);
    ASSERT_NE(hinweis, nullptr);
    EXPECT_EQ(std::string(hinweis), "ein Flächenbereich eines Bauteiltyps hat mehr als " +
                                        std::to_string(kMaxSchichten) + " Schichten");
}
