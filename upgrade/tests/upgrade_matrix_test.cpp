// The whole matrix: the small house in every old format, 1.00 to 7.00 and EN_1.00 to EN_3.00,
// carried to the current model and checked against what every upgrade must keep; a second run
// gives the same bytes. Every old-format reader, and the chain behind it, survives its fixture
// cut at every byte and thousands of seeded bit flips.
#include "upgrade/kette.h"
#include "upgrade/records/en1.h"
#include "upgrade/records/en2.h"
#include "upgrade/records/en3.h"
#include "upgrade/records/v1.h"
#include "upgrade/records/v2.h"
#include "upgrade/records/v3.h"
#include "upgrade/records/v4.h"
#include "upgrade/records/v5.h"
#include "upgrade/records/v6.h"
#include "upgrade/records/v7.h"
#include "upgrade/tests/altformat_schreiber.h"
#include "upgrade/verweise.h"

#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/projekt.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace altformat;

namespace {

struct TFormat {
    const char* version;
    int code;
    std::function<std::string(bool zwei)> datei; // two variants, or one
};

const std::vector<TFormat>& Formate() {
    static const std::vector<TFormat> f = {
        {"1.00", 2, [](bool) { return Datei1(); }},
        {"2.00", 3,
         [](bool zwei) {
             if (zwei)
                 return Datei2();
             TVariante2 h = Variante2(0, 0);
             h.bauteile = {I16(0) + Hauswand12(2)};
             return Datei2({h});
         }},
        {"3.00", 4,
         [](bool zwei) {
             return zwei ? Datei3({Haus3(1), Haus3(0)}) : Datei3({Haus3(0)});
         }},
        {"4.00", 5,
         [](bool zwei) {
             return zwei ? Datei45({Haus45(4, 1), Haus45(4, 0)}, "4.00")
                         : Datei45({Haus45(4, 0)}, "4.00");
         }},
        {"5.00", 6,
         [](bool zwei) {
             return zwei ? Datei45({Haus45(5, 1), Haus45(5, 0)}, "5.00")
                         : Datei45({Haus45(5, 0)}, "5.00");
         }},
        {"6.00", 7,
         [](bool zwei) {
             return zwei ? AltDatei({AltHaus(6, 1), AltHaus(6, 0)}, "6.00")
                         : AltDatei({AltHaus(6, 0)}, "6.00");
         }},
        {"7.00", 8,
         [](bool zwei) {
             return zwei ? AltDatei({AltHaus(7, 1), AltHaus(7, 0)}, "7.00")
                         : AltDatei({AltHaus(7, 0)}, "7.00");
         }},
        {"EN_1.00", 9,
         [](bool zwei) {
             return zwei ? EN1Datei({EN1Haus(1), EN1Haus(0)}) : EN1Datei({EN1Haus(0)});
         }},
        {"EN_2.00", 10,
         [](bool zwei) {
             return zwei ? EN2Datei({EN2Haus(1), EN2Haus(0)}) : EN2Datei({EN2Haus(0)});
         }},
        {"EN_3.00", 11,
         [](bool zwei) {
             return zwei ? EN3Datei({EN3Haus(1), EN3Haus(0)}) : EN3Datei({EN3Haus(0)});
         }},
    };
    return f;
}

// The reader of the format itself: true when it accepts the bytes.
bool FormatLesen(int code, const std::string& bytes) {
    TBinaerLeser l(bytes);
    const std::string pfad = "/tmp/haus.pro";
    switch (code) {
    case 2: {
        TProjektVersion1 p;
        return p.Oeffnen(l, pfad) == 1;
    }
    case 3: {
        TGesamtProjektVersion2 g;
        return g.Oeffnen(l, pfad) == 0;
    }
    case 4: {
        TGesamtProjektVersion3 g;
        return g.Oeffnen(l, pfad) == 0;
    }
    case 5: {
        TGesamtProjektVersion4 g;
        return g.Oeffnen(l, pfad) == 0;
    }
    case 6: {
        TGesamtProjektVersion5 g;
        return g.Oeffnen(l, pfad) == 0;
    }
    case 7: {
        TGesamtProjektVersion6 g;
        return g.Oeffnen(l, pfad) == 0;
    }
    case 8: {
        TGesamtProjektVersion7 g;
        return g.Oeffnen(l, pfad) == 0;
    }
    case 9: {
        TGesamtProjektVersion8 g("/tmp/");
        return g.Oeffnen(l, pfad) == 0;
    }
    case 10: {
        TGesamtProjektVersion9 g("/tmp/");
        return g.Oeffnen(l, pfad) == 0;
    }
    case 11: {
        TGesamtProjektVersion10 g("/tmp/");
        return g.Oeffnen(l, pfad) == 0;
    }
    }
    return false;
}

// The whole chain in memory into `ziel`; true when it built a project.
bool KetteInZiel(int code, const std::string& bytes, TGesamtProjekt& ziel) {
    TBinaerLeser l(bytes);
    TKettenstand s;
    s.ordner = "/tmp/";
    s.projektPfad = "/tmp/haus.pro";
    s.datei = &l;
    s.ziel = &ziel;
    return KetteAusfuehren(code, StandardKette(), s);
}

// The whole chain in memory; true when it built a project.
bool KetteLaeuft(int code, const std::string& bytes) {
    TGesamtProjekt ziel("/tmp/");
    return KetteInZiel(code, bytes, ziel);
}

// Runs the chain; when its result reads back as a current project (repaired or not), that
// project saved reads again with nothing to repair and keeps its bytes.
void KetteUndRundlauf(int code, const std::string& bytes) {
    TGesamtProjekt ziel("/tmp/");
    TBinaerSchreiber umgewandelt;
    if (!KetteInZiel(code, bytes, ziel) || !ziel.Schreiben(umgewandelt)) {
        return;
    }
    TGesamtProjekt g("/tmp/");
    TBinaerLeser l1(umgewandelt.Daten());
    if (g.Oeffnen(l1, "/tmp/haus.pro") != 0) {
        return;
    }
    TBinaerSchreiber s1;
    ASSERT_TRUE(g.Schreiben(s1));
    TGesamtProjekt h("/tmp/");
    TBinaerLeser l2(s1.Daten());
    ASSERT_EQ(h.Oeffnen(l2, "/tmp/haus.pro"), 0);
    EXPECT_TRUE(h.Reparaturen.empty());
    TBinaerSchreiber s2;
    ASSERT_TRUE(h.Schreiben(s2));
    ASSERT_TRUE(s2.Daten() == s1.Daten());
}

// The wall type: the one whose first section holds the brick and the mineral wool.
const TRBauteil* Wand(const TProjekt& p) {
    for (const TRBauteil* b : *p.Bauteile) {
        if (!b->Flaechenanteile.IsEmpty() &&
            b->Flaechenanteile[0]->Schichten->GetItemsInContainer() == 2) {
            return b;
        }
    }
    return nullptr;
}

} // namespace

TEST(UpgradeMatrix, JedeVersionBisZumAktuellenModell) {
    for (const TFormat& f : Formate()) {
        SCOPED_TRACE(f.version);
        const std::string inhalt = f.datei(true);
        TTestVerzeichnis dir;
        const std::string pfad = dir.Datei("haus.pro");
        TextAlsDatei(pfad, inhalt);
        TGesamtProjekt ziel(dir.Pfad());
        ASSERT_EQ(ziel.Oeffnen(pfad), f.code);
        ASSERT_TRUE(ProjektUmwandeln(pfad, f.code, dir.Pfad(), ziel));
        EXPECT_EQ(ziel.AktuellesProjekt, nullptr);
        const std::string erstesMal = DateiAlsText(pfad);

        TGesamtProjekt wieder(dir.Pfad());
        ASSERT_EQ(wieder.Oeffnen(pfad), 0);
        const int varianten = f.code == 2 ? 1 : 2;
        ASSERT_EQ(wieder.Projekte->GetItemsInContainer(), varianten);
        EXPECT_EQ(wieder.AktuellesProjekt, (*wieder.Projekte)[0]);
        for (int i = 0; i < varianten; ++i) {
            const TProjekt& p = *(*wieder.Projekte)[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(p.Variantennummer, i);
            EXPECT_EQ(VerweisePruefen(p), std::vector<std::string>{});
            EXPECT_EQ(p.V_e, 500.0);

            const TRBauteil* wand = Wand(p);
            ASSERT_NE(wand, nullptr);
            EXPECT_EQ(wand->R_si, 0.13);
            EXPECT_EQ(wand->R_se, 0.04);
            const TEinfachBauteil& e = *wand->Flaechenanteile[0];
            const auto& s = *e.Schichten;
            EXPECT_EQ(s[0]->SchichtNr, 0);
            EXPECT_STREQ(s[0]->Name, "Mauerziegel");
            EXPECT_EQ(s[0]->Rohdichte, 1800.0);
            EXPECT_EQ(s[0]->Lambda, 0.68);
            EXPECT_EQ(s[0]->Dicke, 240.0);
            EXPECT_EQ(s[1]->SchichtNr, 1);
            EXPECT_STREQ(s[1]->Name, "Mineralwolle");
            EXPECT_EQ(s[1]->Lambda, 0.040);
            EXPECT_EQ(s[1]->Dicke, 100.0);
            // Computed anew, whatever the old file stored.
            EXPECT_NEAR(e.U, 1.0 / (0.13 + 0.24 / 0.68 + 0.10 / 0.040 + 0.04), 5e-5);

            ASSERT_GE(p.Fenster->GetItemsInContainer(), 1);
            const TRFenster& w = *(*p.Fenster)[0];
            EXPECT_NEAR(w.U_w, 1.4, 1e-12);
            EXPECT_NEAR(w.g, 0.6, 1e-12);
            EXPECT_EQ(p.PFenster->GetItemsInContainer(), 1);
        }
        if (f.code <= 8) {
            EXPECT_STREQ(wieder.Beschreibung.Zeile[2], "Projekttext 0/0");
        }
        if (f.code == 2) {
            // Texts 0, 1, 2, 3 and 5 of the 1.00 project reach lines 2, 3, 5, 8 and 14.
            EXPECT_STREQ(wieder.Beschreibung.Zeile[3], "Projekttext 0/1");
            EXPECT_STREQ(wieder.Beschreibung.Zeile[5], "Projekttext 0/2");
            EXPECT_STREQ(wieder.Beschreibung.Zeile[8], "Projekttext 0/3");
            EXPECT_STREQ(wieder.Beschreibung.Zeile[14], "Projekttext 0/5");
        }

        // The same file upgraded again gives the same bytes.
        TextAlsDatei(pfad, inhalt);
        TGesamtProjekt noch(dir.Pfad());
        ASSERT_TRUE(ProjektUmwandeln(pfad, f.code, dir.Pfad(), noch));
        EXPECT_EQ(DateiAlsText(pfad), erstesMal);
    }
}

// Cut at every byte: the reader refuses, the chain stops, nothing is read past the end.
TEST(UpgradeMatrix, JederLeserUeberstehtJedenSchnitt) {
    for (const TFormat& f : Formate()) {
        SCOPED_TRACE(f.version);
        const std::string ganz = f.datei(false);
        ASSERT_TRUE(FormatLesen(f.code, ganz));
        for (std::size_t n = 0; n < ganz.size(); ++n) {
            const std::string kurz = ganz.substr(0, n);
            ASSERT_FALSE(FormatLesen(f.code, kurz)) << n;
        }
        // The chain on a few cuts, inside every part of the file.
        for (std::size_t n = 0; n < ganz.size(); n += 97) {
            ASSERT_FALSE(KetteLaeuft(f.code, ganz.substr(0, n))) << n;
        }
    }
}

// Seeded bit flips: whatever the reader and the chain make of them, they end without fault
// (the sanitizers watch the reads, the conversions of numbers and the lists), and a converted
// result that opens round-trips.
TEST(UpgradeMatrix, JederLeserUeberstehtBitFehler) {
    std::mt19937 zufall(20240527);
    for (const TFormat& f : Formate()) {
        SCOPED_TRACE(f.version);
        const std::string ganz = f.datei(false);
        std::uniform_int_distribution<std::size_t> stelle(0, ganz.size() * 8 - 1);
        std::uniform_int_distribution<int> anzahl(1, 4);
        for (int runde = 0; runde < 400; ++runde) {
            std::string b = ganz;
            for (int k = anzahl(zufall); k > 0; --k) {
                const std::size_t bit = stelle(zufall);
                b[bit / 8] = char(b[bit / 8] ^ (1 << (bit % 8)));
            }
            FormatLesen(f.code, b);
            if (runde % 8 == 0) {
                KetteUndRundlauf(f.code, b);
                if (::testing::Test::HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

// A project carried up from every old format: its first recalculation gives the profiles of
// the U-values it computes, and a second one changes no byte of any variant.
TEST(UpgradeMatrix, NeuberechnungNachDerUmwandlungZweimalGleich) {
    for (const TFormat& f : Formate()) {
        SCOPED_TRACE(f.version);
        TGesamtProjekt ziel("/tmp/");
        ASSERT_TRUE(KetteInZiel(f.code, f.datei(true), ziel));
        // Old projects can hold components of another kind on a facade against the soil: the
        // balance says so, and says nothing else.
        TMessageBoxProtokoll erdreich;
        for (TProjekt* v : *ziel.Projekte) {
            v->Neuberechnen();
            TBinaerSchreiber erstes;
            ASSERT_TRUE(v->Speichern(erstes));
            v->Neuberechnen();
            TBinaerSchreiber zweites;
            ASSERT_TRUE(v->Speichern(zweites));
            EXPECT_TRUE(erstes.Daten() == zweites.Daten());
            for (const TRBauteil* t : *v->Bauteile) {
                for (const TEinfachBauteil* e : t->Flaechenanteile) {
                    if (e->OhneSchichten || e->AnzahlSchichten() == 0)
                        continue;
                    const double u =
                        e->U - (t->UBerechnungOption ? e->DeltaU_Umkehrdach : 0.0) -
                        (e->IndexSchwachBelueftet != -1 ? e->DeltaU_SchwachBelueftet : 0.0);
                    const double q = (t->Klima.Theta_i_T - t->Klima.Theta_e_T) * u;
                    EXPECT_NEAR(e->Theta_si, t->Klima.Theta_i_T - t->R_si * q, 1e-9) << t->Name;
                }
            }
        }
        for (const TMessageBoxAufruf& b : erdreich.Aufrufe()) {
            EXPECT_EQ(b.caption, LadeText(7616)) << b.text;
        }
    }
}
