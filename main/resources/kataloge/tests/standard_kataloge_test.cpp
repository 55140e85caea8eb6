// The shipped component and window catalogues: the files the build writes hold every build-up
// and window; each build-up's layers are DIN materials at the build-up's thickness, its U is the
// model's for those layers (a single section: 1 / (R_si + sum of d / λ + R_se)), and each
// window's U_w is the window editor's value for its glazing, frame and frame share.
#include "main/editors/fenster_uwert.h"
#include "main/resources/baustoffe/baustoffe_din.h"
#include "main/resources/kataloge/standard_kataloge.h"
#include "model/katalog.h"
#include "model/physics/einfachbauteil.h"
#include "platform/kern/text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Ordner() {
    return std::string(KV_DIN_KATALOG_ORDNER) + "/";
}

TEST(StandardKataloge, DateienHaltenJedenAufbauUndJedesFenster) {
    TBauteilDatei bauteile(Ordner());
    ASSERT_EQ(bauteile.Oeffnen(1), 0);
    ASSERT_EQ(bauteile.Liste.GetItemsInContainer(), int(StandardAufbauten().size()));
    bool art[9] = {};
    for (const TRBauteil* b : bauteile.Liste) {
        SCOPED_TRACE(b->Name);
        EXPECT_EQ(b->Schluessel.Datenbank, 1);
        EXPECT_EQ(b->Schluessel.Gruppe, b->Bauteilart + 1);
        EXPECT_GT(b->U, 0.1);
        EXPECT_LT(b->U, 2.0);
        EXPECT_GT(b->Dicke, 0.0);
        EXPECT_GE(b->Texte.GetItemsInContainer(), 1);
        art[b->Bauteilart] = true;
    }
    // Outer walls, pitched and flat roofs, ceilings, ground-contact components, walls to
    // unheated rooms and doors.
    for (int a : {0, 2, 3, 4, 5, 6, 8})
        EXPECT_TRUE(art[a]) << a;

    TFensterDatei fenster(Ordner());
    ASSERT_EQ(fenster.Oeffnen(0), 0);
    EXPECT_EQ(fenster.Liste.GetItemsInContainer(), 6);
    // Every shipped value lies in its range (lambda from 0,001 W/(m·K) included): the files
    // open without a repair or a record left out.
    EXPECT_TRUE(bauteile.Hinweise.empty());
    EXPECT_TRUE(fenster.Hinweise.empty());
    TBaustoffDatei baustoffe(Ordner());
    ASSERT_EQ(baustoffe.Oeffnen(0), 0);
    EXPECT_TRUE(baustoffe.Hinweise.empty());
    EXPECT_GT(baustoffe.Liste.GetItemsInContainer(), 100);
}

TEST(StandardKataloge, UWertIstDerDesModellsFuerDieSchichten) {
    std::string fehler;
    const auto din = DinBaustoffeLesen(KV_DIN_CSV, fehler);
    ASSERT_FALSE(din.empty()) << fehler;
    const auto typen = StandardBauteile(din, fehler);
    ASSERT_EQ(typen.size(), StandardAufbauten().size()) << fehler;
    for (std::size_t i = 0; i < typen.size(); ++i) {
        const TRBauteil& b = *typen[i];
        const TStandardAufbau& a = StandardAufbauten()[i];
        SCOPED_TRACE(b.Name);
        EXPECT_EQ(std::string(b.Name), Utf8NachAnsi(a.name));
        ASSERT_EQ(b.Flaechenanteile.GetItemsInContainer(), int(a.abschnitte.size()));
        double hoechstens = 0.0, mindestens = 1e9;
        for (std::size_t k = 0; k < a.abschnitte.size(); ++k) {
            const TEinfachBauteil& e = *b.Flaechenanteile[int(k)];
            ASSERT_EQ(e.AnzahlSchichten(), int(a.abschnitte[k].lagen.size()));
            double r = a.R_si + a.R_se;
            for (int s = 0; s < e.AnzahlSchichten(); ++s) {
                const TSchicht* l = e.Schicht(s);
                EXPECT_EQ(std::string(l->Name),
                          Utf8NachAnsi(a.abschnitte[k].lagen[std::size_t(s)].baustoff));
                EXPECT_DOUBLE_EQ(l->Dicke, a.abschnitte[k].lagen[std::size_t(s)].dicke);
                r += l->Dicke * 0.001 / l->Lambda;
            }
            EXPECT_NEAR(e.U, 1.0 / r, 1e-9);
            hoechstens = std::max(hoechstens, e.U);
            mindestens = std::min(mindestens, e.U);
        }
        if (a.abschnitte.size() == 1) {
            EXPECT_NEAR(b.U, b.Flaechenanteile[0]->U, 1e-12);
        } else {
            EXPECT_GT(b.U, mindestens);
            EXPECT_LT(b.U, hoechstens);
        }
    }
}

TEST(StandardKataloge, FensterwerteNachDenRegelnDesFenstereditors) {
    int rahmen[2] = {}, glas[2] = {};
    for (const auto& f : StandardFenster()) {
        SCOPED_TRACE(f->Name);
        EXPECT_EQ(f->U_wVerfahren, 1);
        EXPECT_DOUBLE_EQ(f->Rahmenanteil, 30.0);
        EXPECT_DOUBLE_EQ(f->U_w, UwAusRahmenUndGlas(30.0, f->U_f, f->U_g));
        EXPECT_DOUBLE_EQ(f->Psi, ZahlAusText(PsiVorgabe(f->Verglasungsart, f->Rahmenart)));
        EXPECT_GT(f->Psi, 0.0);
        EXPECT_GT(f->g, 0.5);
        EXPECT_GT(f->U_w, f->U_g);
        ++rahmen[f->Rahmenart];
        ++glas[f->Verglasungsart == 4 ? 1 : 0];
    }
    // Wood and PVC frames, metal frames; double and triple glazing alike.
    EXPECT_EQ(rahmen[0], 4);
    EXPECT_EQ(rahmen[1], 2);
    EXPECT_EQ(glas[0], 3);
    EXPECT_EQ(glas[1], 3);
}

// Every description line of the three shipped catalogues is clean German text a client may
// read: no "?" for a sign the character set lost, no control character, and nothing of the
// data's source notes (source ids, "Quelle", table and line references, the data set's markers
// and caveats); those stay in the sources file beside the material catalogue.
TEST(StandardKataloge, BeschreibungenOhneVerloreneZeichenUndOhneQuellenvermerke) {
    // The source ids of the material data and the words of its notes.
    static const std::set<std::string> kKennungen = {
        "HT",  "BKL", "BSYS", "KS2009", "IBR", "BWIKI", "EMW",      "UD",    "WWH", "LGN",
        "BPT", "PLN", "GLS",  "VD",     "BST", "KONV",  "ISO10456", "DINMU", "BSP", "KIT",
        "TSL", "KRT", "WW",   "RA",     "BNW", "FSF",   "ESG",      "WPD",   "ZD",  "KORRIGIERT"};
    static const char* const kVermerke[] = {"Quelle",
                                            "lt.",
                                            "Tab.",
                                            " Z. ",
                                            "(c)",
                                            "offen:",
                                            "Vorgabewert",
                                            "Anhang",
                                            "kein DIN-Wert",
                                            "ältere Ausgabe",
                                            "nach DIN EN ISO 6946"};
    int geprueft = 0;
    auto pruefen = [&](const std::string& eintrag, const std::vector<std::string>& zeilen) {
        SCOPED_TRACE(AnsiNachUtf8(eintrag));
        ASSERT_FALSE(zeilen.empty());
        EXPECT_FALSE(zeilen[0].empty());
        for (const std::string& ansi : zeilen) {
            const std::string z = AnsiNachUtf8(ansi);
            ++geprueft;
            EXPECT_EQ(z.find('?'), std::string::npos) << z;
            for (unsigned char c : ansi) {
                EXPECT_GE(c, 0x20) << z;
            }
            for (const char* v : kVermerke) {
                EXPECT_EQ(z.find(AnsiNachUtf8(Utf8NachAnsi(v))), std::string::npos)
                    << v << ": " << z;
            }
            std::string wort;
            for (std::size_t i = 0; i <= z.size(); ++i) {
                const char c = i < z.size() ? z[i] : ' ';
                if (std::isalnum(static_cast<unsigned char>(c))) {
                    wort += c;
                    continue;
                }
                EXPECT_EQ(kKennungen.count(wort), 0u) << wort << ": " << z;
                wort.clear();
            }
        }
    };
    TBaustoffDatei baustoffe(Ordner());
    ASSERT_EQ(baustoffe.Oeffnen(0), 0);
    ASSERT_GT(baustoffe.Liste.GetItemsInContainer(), 190);
    for (const TBaustoff* b : baustoffe.Liste) {
        std::vector<std::string> zeilen;
        for (const TTextString* t : *b->Texte) {
            zeilen.emplace_back(t->Text);
        }
        pruefen(b->Name, zeilen);
    }
    TBauteilDatei bauteile(Ordner());
    ASSERT_EQ(bauteile.Oeffnen(1), 0);
    for (const TRBauteil* b : bauteile.Liste) {
        std::vector<std::string> zeilen;
        for (const TTextString* t : b->Texte) {
            zeilen.emplace_back(t->Text);
        }
        pruefen(b->Name, zeilen);
    }
    TFensterDatei fenster(Ordner());
    ASSERT_EQ(fenster.Oeffnen(0), 0);
    for (const TRFenster* f : fenster.Liste) {
        std::vector<std::string> zeilen;
        for (const TTextString* t : f->Texte) {
            zeilen.emplace_back(t->Text);
        }
        pruefen(f->Name, zeilen);
    }
    EXPECT_GT(geprueft, 200);
}

// A sign of the data that Windows-1252 lacks is written out, not lost.
TEST(StandardKataloge, ZeichenOhneEntsprechungWerdenAusgeschrieben) {
    std::string ansi;
    ASSERT_TRUE(DinBeschreibung("Polyethylen-Folie, d \u2265 0,1 mm", ansi));
    EXPECT_EQ(AnsiNachUtf8(ansi), "Polyethylen-Folie, Dicke ab 0,1 mm");
    ASSERT_TRUE(DinBeschreibung("Stoff mit \u03bc 5", ansi));
    EXPECT_EQ(AnsiNachUtf8(ansi), "Stoff mit \u00b5 5");
    EXPECT_FALSE(DinBeschreibung("Rohr \u2300 20", ansi));
}

} // namespace
