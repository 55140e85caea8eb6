// The pages of a component over the number of its layers, up to the most a section holds: the
// data sheet with its cross-section, layer table and Glaser diagram, the moisture proof, the
// periodic page and the comparison pages keep every primitive inside the page's print area, no
// text is drawn over another nor under a layer number's circle, none is set smaller than on the
// pages of a one-layer wall, and the comparison pages draw their diagrams on the page of their
// title (the layer lists that do not fit below them follow in blocks of their own). One layer more
// is refused by the model and by the readers' structural check. The legend under the cross-section
// keeps clear of the layer numbers however many rows they take.
#include "main/documents/data_sheets/vergleich_seiten.h"
#include "main/documents/dokumente.h"
#include "main/report/ansichten.h"
#include "main/report/tests/bericht_umgebung.h"
#include "model/drawings/tests/beispielwand.h"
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

// A section of the given layers (innermost first), computed by the model.
void Aufbauen(TRBauteil* b, const std::vector<TWandlage>& lagen) {
    TEinfachBauteil* e = b->Flaechenanteile[0];
    for (const TWandlage& l : lagen) {
        TBaustoff m;
        TextKopieren(m.Name, sizeof m.Name, Utf8NachAnsi(l.name));
        m.Dicke = l.d;
        m.Lambda = l.lambda;
        m.Rohdichte = 1000;
        m.muMin = m.muMax = l.mu;
        m.c = 1000;
        m.Schluessel.Datenbank = 0;
        m.Schluessel.Gruppe = 4;
        m.Schluessel.Nummer = 1;
        m.Grafiknummer = l.grafik;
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
    // A text run over a balloon it does not stand in: a layer number's circle over the legend of
    // the Glaser diagram, a label or a temperature.
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        for (const TDCPrimitiv& k : seiten[s].primitive) {
            if (k.art != TPrimitivArt::Ellipse || k.rechteck.Width() <= 6) {
                continue;
            }
            const TRect& o = k.rechteck;
            for (const TDCPrimitiv* t : seiten[s].Texte()) {
                const TRect& z = t->rechteck;
                const bool ueber =
                    z.left < o.right && o.left < z.right && z.top < o.bottom && o.top < z.bottom;
                const bool darin = z.left >= o.left - 1 && z.right <= o.right + 1 &&
                                   z.top >= o.top - 1 && z.bottom <= o.bottom + 1;
                if (ueber && !darin) {
                    r += "Seite " + std::to_string(s + 1) + " kreis: " + t->text + "\n";
                }
            }
        }
    }
    for (const TSeitenbefund& b : SeitenPruefen(seiten, GueteRahmen(f))) {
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

namespace {

// What covers a legend text of the Glaser diagrams: a circle (a layer number's balloon or a face
// marker) or another text run over it; and a legend text outside every block of its page (run
// out of its block, over whatever follows).
std::string LegendeBedeckt(TDatenWindow& f, const std::vector<TAnzeigeliste>& seiten) {
    std::string r;
    int legenden = 0;
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        for (const TDCPrimitiv* l : seiten[s].Texte()) {
            if (l->text != "S\xE4ttigungsdampfdruck / Temperatur" && l->text != "Dampfdruck") {
                continue;
            }
            ++legenden;
            const TRect& a = l->rechteck;
            bool imBlock = false;
            for (int i = 1; i < f.LetzterBlock; ++i) {
                const TBlock& b = f.Bloecke[i];
                imBlock = imBlock ||
                          (b.Seite == int(s) + 1 && a.top >= b.Oben - 2 && a.bottom <= b.Unten + 2);
            }
            if (!imBlock) {
                r += "Seite " + std::to_string(s + 1) + " " + l->text +
                     " ausserhalb der Bloecke [" + std::to_string(a.top) + "," +
                     std::to_string(a.bottom) + "]\n";
            }
            for (const TDCPrimitiv& p : seiten[s].primitive) {
                const TRect& b = p.rechteck;
                const bool ueber =
                    a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
                if (&p != l && ueber &&
                    (p.art == TPrimitivArt::Ellipse || p.art == TPrimitivArt::Text)) {
                    r += "Seite " + std::to_string(s + 1) + " " + l->text + " unter " +
                         PrimitivName(p.art) + " " + p.text + "\n";
                }
            }
        }
    }
    return legenden > 0 ? r : "keine Legende\n";
}

} // namespace

// The data sheet of an ordinary wall with thin insulation and of one of 20 layers, drawn upright
// and flat, inside first and reversed: the legend of the Glaser diagram under the cross-section
// stays clear of the layer numbers' circles and every other text, on the image of the screen
// and in the PDF.
TEST_F(Schichtanzahl, GlaserLegendeFreiVonSchichtnummern) {
    std::vector<TWandlage> duenn = Beispielwand();
    duenn[1].d = 15;
    for (int anzahl : {4, 20}) {
        for (int16_t richtung : {0, 1, 2, 3}) {
            const std::string n =
                "legende" + std::to_string(anzahl) + "_richtung" + std::to_string(richtung);
            SCOPED_TRACE(n);
            auto* b = new TRBauteil;
            std::snprintf(b->Name, sizeof b->Name, "Wand %d", anzahl);
            b->Waermestromrichtung = richtung;
            b->FlaechenanteilNeu();
            u.v->BauteilNeu(b);
            if (anzahl == 4) {
                Aufbauen(b, duenn);
            } else {
                Aufbauen(b, anzahl);
            }
            TDatenWindow* f = u.Oeffnen(new TBauteilDatenWindow(*u.client, "Bauteil", b, nullptr));
            std::vector<TAnzeigeliste> bild, pdf;
            ASSERT_TRUE(SeitenAlsPNG(*f, std::string(KV_TEST_AUSGABE) + "/" + n, 1, &bild));
            ASSERT_TRUE(SeitenAlsPDF(*f, std::string(KV_TEST_AUSGABE) + "/" + n + ".pdf", &pdf));
            EXPECT_EQ(LegendeBedeckt(*f, bild), "") << "Bild";
            EXPECT_EQ(LegendeBedeckt(*f, pdf), "") << "PDF";
            EXPECT_EQ(Befunde(*f, bild), "");
            u.Schliessen(f);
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
