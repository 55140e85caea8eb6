// Pages a consultant hands to a client: every document of three projects (the sample, the
// sample with a full description and the longest names, the sample grown large) read from its
// display lists for text beyond its cell or page, text drawn over text or rules, stray signs,
// numbers in the wrong notation and pages without content; the default layout numbers every
// page as the contents page does.
#include "main/documents/dokumente.h"
#include "main/documents/ergebnissatz.h"
#include "main/documents/proof/nachweis_zustand.h"
#include "main/report/tests/bericht_umgebung.h"
#include "model/beschreibung.h"
#include "platform/kern/gdi.h"
#include "platform/kern/text.h"
#include "model/fassade.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/erdreich_umfang.h"
#include "model/physics/nachweis_stand.h"
#include "model/physics/tests/bilanz_testgebaeude.h"
#include "model/physics/vorlaeufig.h"
#include "model/sommer.h"
#include "main/shell/ergebnis_anzeige.h"
#include "testing/seiten/seitenguete.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#define KV_BEISPIELPROJEKT KV_TEST_QUELLE "/../../../examples/einfamilienhaus.pbt"
#include "bench/grosse_variante.h"

namespace {

namespace fs = std::filesystem;

// The layout every new user gets: the program's own global.ini.
std::string StandardLayout() {
    std::ifstream f(fs::path(KV_TEST_QUELLE) / ".." / ".." / "resources" / "daten" / "global.ini",
                    std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The first page from `ab` on with a text run that is exactly the text (blanks aside); 0 when
// there is none.
int FindenGenau(const std::vector<TAnzeigeliste>& seiten, const std::string& text, int ab) {
    for (std::size_t i = std::size_t(ab) - 1; i < seiten.size(); ++i) {
        for (const TDCPrimitiv* p : seiten[i].Texte()) {
            std::string t = p->text;
            t.erase(0, t.find_first_not_of(" \n"));
            t.erase(t.find_last_not_of(" \n") + 1);
            if (t == text) {
                return int(i) + 1;
            }
        }
    }
    return 0;
}

enum class TProjektart { Beispiel, Beschrieben, Gross, Keller, Buero, Vorlaeufig, SommerOffen };

class Seitenguete : public ::testing::Test {
protected:
    // Every family's drivers (not DokumenteRegistrieren, which also runs the probe documents
    // other tests add).
    void SetUp() override { DokumentfamilienRegistrieren(); }
    void TearDown() override {
        OffenesProjekt = u.projekt;
        NachweisListenart = listenartVorher;
    }

    // The sample, copied into the test's folder and made the open project, in the form asked.
    void ProjektLaden(TProjektart art, const std::string& name = "beispiel") {
        const std::string ordner = u.verzeichnis.Datei(name);
        fs::create_directories(ordner);
        const fs::path quelle = Beispielpfad();
        fs::copy_file(quelle, ordner + "/einfamilienhaus.pbt");
        fs::copy_file(fs::path(quelle).replace_extension(".pbe"), ordner + "/einfamilienhaus.pbe");
        beispiel = std::make_unique<TGesamtProjekt>(ordner);
        ASSERT_EQ(beispiel->Oeffnen(ordner + "/einfamilienhaus.pbt"), 0);
        TProjekt& v = *beispiel->AktuellesProjekt;
        if (art == TProjektart::Beschrieben) {
            Beschreiben(*beispiel, ordner + "/einfamilienhaus.pbe");
        } else if (art == TProjektart::Gross) {
            Vergroessern(v);
            v.Neuberechnen();
        } else if (art == TProjektart::Keller) {
            // The lowest facade against the soil, as a heated basement's walls are.
            ASSERT_FALSE(v.Fassaden->IsEmpty());
            (*v.Fassaden)[0]->Art = 1;
            v.Neuberechnen();
        } else if (art == TProjektart::Buero) {
            v.Nutzung = 1;
            v.Neuberechnen();
        } else if (art == TProjektart::Vorlaeufig) {
            // The slab's exposed perimeter P and every glazing perimeter l_g missing, and an
            // example plant without a value: provisional figures, e_P not available.
            for (TFassade* f : *v.Fassaden) {
                if (f->Art == 1) {
                    f->Umfang = 0;
                }
            }
            for (TRFenster* t : *v.Fenster) {
                t->U_wVerfahren = 1;
                t->Psi = 0.06;
            }
            for (TPFenster* f : *v.PFenster) {
                f->l_g = 0;
            }
            v.AnlagenVerfahren = 1;
            v.BeispielanlageNr = 9;
            v.Neuberechnen();
        } else if (art == TProjektart::SommerOffen) {
            SommerRaumOhneWandflaeche(v);
        }
        OffenesProjekt = beispiel.get();
        TIniEinstellungenGroessen::ProjektpfadSetzen(beispiel->ProjektPfad());
        LayoutVorratVerwerfen();
    }

    // A summer proof required by the window share, with one DIN 4108-2 room that lacks the main
    // facade's wall area A_HF: the proof is open and its sentence names the missing sign.
    static void SommerRaumOhneWandflaeche(TProjekt& v) {
        v.SWRaeume->Flush();
        v.SWFenster->Flush();
        v.SommerschutzNachweis = 0;
        v.SommerKlimaregion = 1;
        SommerschutzPflichtMachen(v);
        ASSERT_TRUE(v.SommerschutzPflicht) << v.f_Fenster;
        TestSommerRaum(v, 2, 0.0);
        v.Neuberechnen();
        ASSERT_EQ(SommerschutzStand(v), TSommerstand::Offen);
        ASSERT_NE(SommerschutzFehltGrund(v).find("A_HF"), std::string::npos);
    }

    // Every description line filled (to its end where the forms give it the room), every name as
    // long as its field holds.
    static void Beschreiben(TGesamtProjekt& p, const std::string& pbe) {
        TBeschreibung& b = p.Beschreibung;
        const char* muster = "Bauvorhaben Wohnanlage Am Langen Graben 12-14 ABC";
        for (auto& z : b.Zeile) {
            std::snprintf(z, sizeof z, "%s", muster);
        }
        // Street, postcode and town as long as real ones get.
        std::snprintf(b.Zeile[3], sizeof b.Zeile[3], "%s", "Langer-Graben-Weg 112-114 Hinterhaus");
        std::snprintf(b.Zeile[4], sizeof b.Zeile[4], "%s", "12345");
        std::snprintf(b.Zeile[5], sizeof b.Zeile[5], "%s",
                      "Neustadt an der Weinstra\xDF"
                      "e");
        ASSERT_TRUE(b.Speichern(pbe));
        TProjekt& v = *p.AktuellesProjekt;
        int i = 0;
        auto name = [&i](char(&feld)[30], const char* wort) {
            std::snprintf(feld, sizeof feld, "%s %02d W\xE4rmed\xE4mmverbundsystem", wort, ++i);
        };
        for (TRBauteil* t : *v.Bauteile) {
            name(t->Name, "Bauteil");
        }
        for (TRFenster* t : *v.Fenster) {
            name(t->Name, "Fenster");
        }
        for (TFassade* f : *v.Fassaden) {
            name(f->Name, "Fassade");
        }
        for (TPBauteil* b2 : *v.PBauteile) {
            name(b2->Name, "Platziert");
        }
        for (TPFenster* f : *v.PFenster) {
            name(f->Name, "Platziert");
        }
        v.Neuberechnen();
    }

    // The proof as the consultant prints it: every placed component and window chosen (the
    // large project without data sheets, which would only repeat the sample's).
    TDatenWindow* Nachweis(bool datenblaetter) {
        TProjekt& v = *beispiel->AktuellesProjekt;
        static int bt[400], fn[400];
        int nb = 0, nf = 0;
        NachweisListenart = 1;
        if (datenblaetter) {
            for (TPBauteil* b : *v.PBauteile) {
                bt[nb++] = b->Nummer;
            }
            for (TPFenster* f : *v.PFenster) {
                fn[nf++] = f->Nummer;
            }
        }
        return u.Oeffnen(new TWaermeschutzWindow(*u.client, "Nachweis", 0, nb, nf, bt, fn));
    }

    // Findings of every page of the window's document, each line naming the document.
    std::string Pruefen(TDatenWindow* f, const std::string& name) {
        std::vector<TAnzeigeliste> seiten;
        // Pages to look at, with their display lists, when a folder is named.
        if (const char* png = std::getenv("KV_SEITEN_PNG"); png && *png) {
            SeitenAlsPNG(*f, std::string(png) + "/" + name, 1, &seiten);
            for (std::size_t i = 0; i < seiten.size(); ++i) {
                std::ofstream(std::string(png) + "/" + name + "-" + std::to_string(i + 1) + ".txt")
                    << seiten[i].Beschreibung();
            }
        } else {
            seiten = SeitenAufzeichnen(*f);
        }
        std::string t;
        std::vector<TSeitenbefund> befunde = SeitenPruefen(seiten, GueteRahmen(*f));
        if (schreibweisen) {
            const std::vector<TSeitenbefund> s = SchreibweisenPruefen(seiten);
            befunde.insert(befunde.end(), s.begin(), s.end());
            const std::vector<TSeitenbefund> r = RundungenPruefen(seiten, Groessen());
            befunde.insert(befunde.end(), r.begin(), r.end());
        }
        for (const std::string& z : SeitenZeilenAlle(seiten)) {
            zeilen.push_back(z);
        }
        for (const TSeitenbefund& b : befunde) {
            t += name + " " + BefundeText({b});
        }
        return t;
    }

    // The results a document prints more than once, each to read in one rounding.
    std::vector<TGedruckteGroesse> Groessen() const {
        const TProjekt& v = *beispiel->AktuellesProjekt;
        const int i = Ergebnissatz(v);
        std::vector<TGedruckteGroesse> g = {{"Q_h", v.Q_h[Summenspalte(v)]},
                                            {"Q_T", v.Q_T[12]},
                                            {"Q_V", v.Q_V[12]},
                                            {"Q_i", v.Q_i_genutzt[12]},
                                            {"Q_s", v.Q_S_Fenster_genutzt[12]},
                                            {"H_T", v.H_T[i]},
                                            {"H_V", v.H_V[i]},
                                            {"A", v.A_Bauteile + v.A_Fenster},
                                            {"Q_W", v.Q_W},
                                            {"H_T'", v.H_T_Strich[i]},
                                            {"A_N", v.A_N},
                                            {"V_e", v.V_e}};
        if (v.eP_Verfuegbar(i)) {
            g.push_back({"e_P", v.e_P[i]});
            g.push_back({"e_P*", Aufwandszahl(v, i)});
            g.push_back({"Q_P", v.Q_P[i]});
            g.push_back({"Q_P''", v.Q_P_Flaeche[i]});
        }
        return g;
    }

    // Every document of the open project.
    std::string AlleDokumente(const std::string& projekt, bool datenblaetter) {
        std::string befunde;
        auto pruefen = [&](TDatenWindow* f, const std::string& name) {
            befunde += Pruefen(f, projekt + "_" + name);
            u.Schliessen(f);
        };
        // The shell builds the take-off list when it opens the mass window.
        beispiel->AktuellesProjekt->Massenermittlung();
        pruefen(Nachweis(datenblaetter), "nachweis");
        for (int art : {1, 3, 6, 7, 8, 15, 16, 17, 18, 19}) {
            pruefen(u.Oeffnen(art, TSeitentreiber::Anzahl, {}), "ansicht" + std::to_string(art));
        }
        TProjekt& v = *beispiel->AktuellesProjekt;
        if (datenblaetter) {
            TRBauteil* wand = (*v.Bauteile)[0];
            pruefen(u.Oeffnen(new TBauteilDatenWindow(*u.client, "Bauteil", wand, nullptr)),
                    "bauteil");
            TRFenster* typ = (*v.Fenster)[0];
            pruefen(u.Oeffnen(new TFensterDatenWindow(*u.client, "Fenster", typ, nullptr)),
                    "fenster");
            pruefen(u.Oeffnen(new TPeriodenDatenWindow(*u.client, "Perioden", wand, 11)),
                    "perioden");
            TRBauteil* zweite = (*v.Bauteile)[1];
            pruefen(u.Oeffnen(new TVergleichDatenWindow(*u.client, "Temperatur", wand, nullptr,
                                                        zweite, nullptr, 12)),
                    "temperatur");
            pruefen(u.Oeffnen(new TVergleichDatenWindow(*u.client, "Glaser", wand,
                                                        wand->Flaechenanteile[0], zweite,
                                                        zweite->Flaechenanteile[0], 14)),
                    "glaser");
        }
        return befunde;
    }

    static std::vector<std::string> SeitenZeilenAlle(const std::vector<TAnzeigeliste>& seiten) {
        std::vector<std::string> alle;
        for (const TAnzeigeliste& s : seiten) {
            const std::vector<std::string> z = SeitenZeilen(s);
            alle.insert(alle.end(), z.begin(), z.end());
        }
        return alle;
    }

    TBerichtUmgebung u{StandardLayout()};
    std::unique_ptr<TGesamtProjekt> beispiel;
    // Also look for plain-letter stand-ins of the program's formula texts.
    bool schreibweisen = false;
    // The lines of every page checked so far.
    std::vector<std::string> zeilen;
    int listenartVorher = NachweisListenart;
};

// A text run of font height 14 at (x, y), as wide as the text at 6 units a letter.
TDCPrimitiv Lauf(const std::string& text, int x, int y) {
    TDCPrimitiv p;
    p.art = TPrimitivArt::Text;
    p.text = text;
    p.breite = 6.0 * double(text.size());
    p.rechteck = TRect(x, y, x + int(p.breite), y + 14);
    return p;
}

TDCPrimitiv Strich(int x1, int y1, int x2, int y2) {
    TDCPrimitiv p;
    p.art = TPrimitivArt::Linie;
    p.punkte = {TPoint(x1, y1), TPoint(x2, y2)};
    return p;
}

// The checks themselves: each fault on an otherwise clean page gives its finding.
TEST(SeitenguetePruefung, JederFehlerWirdGefunden) {
    TGueteRahmen rahmen;
    rahmen.seite = TRect(30, 24, 861, 1230);
    rahmen.kopfBis = 54;
    rahmen.fussAb = 1200;
    const std::vector<TDCPrimitiv> sauber = {Lauf("Summe", 100, 100), Lauf("1.234,50 m²", 300, 100),
                                             Strich(280, 90, 280, 130)};
    const struct {
        const char* art; // expected finding, empty for none
        std::vector<TDCPrimitiv> dazu;
    } faelle[] = {
        {"", {}},
        {"", {Lauf("Anhang 1, 1.3 und Tabelle C.1.2a, DIN 4108-2 5.2.2", 100, 300)}},
        {"", {Lauf("Phi,e / Phi,i = 80 % / 50 %", 100, 300)}},
        {"ausserhalb", {Lauf("nicht ausgebauter Dachraum", 800, 300)}},
        {"ueberlappt", {Lauf("20 °C", 120, 104)}},
        {"linie", {Lauf("Bodenplatte auf Erdreich", 250, 300), Strich(270, 290, 270, 330)}},
        {"linie", {Lauf("12 °C", 100, 300), Strich(90, 307, 200, 307)}},
        {"zeichen", {Lauf("U = %lf", 100, 300)}},
        {"zeichen", {Lauf("&[Seite]", 100, 300)}},
        {"zeichen", {Lauf("-999", 100, 300)}},
        {"zeichen", {Lauf(" -0,0 ", 100, 300)}},
        {"zeichen", {Lauf("nan", 100, 300)}},
        {"zahl", {Lauf("c_wirk = 50.00 * Ve", 100, 300)}},
        {"zahl", {Lauf("0.60 1/h", 100, 300)}},
        {"zahl", {Lauf("1,234,5", 100, 300)}},
    };
    for (const auto& f : faelle) {
        TAnzeigeliste seite;
        seite.primitive = sauber;
        seite.primitive.insert(seite.primitive.end(), f.dazu.begin(), f.dazu.end());
        const std::vector<TSeitenbefund> b = SeitePruefen(seite, 1, rahmen);
        SCOPED_TRACE(f.dazu.empty() ? std::string("sauber") : f.dazu[0].text);
        if (!*f.art) {
            EXPECT_TRUE(b.empty()) << BefundeText(b);
        } else {
            ASSERT_EQ(b.size(), 1u) << BefundeText(b);
            EXPECT_EQ(b[0].art, f.art);
        }
    }
    // A page with nothing below its header.
    TAnzeigeliste leer;
    leer.primitive = {Lauf("Projekt", 40, 30)};
    const std::vector<TSeitenbefund> b = SeitePruefen(leer, 1, rahmen);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].art, "leer");
}

TEST_F(Seitenguete, StandardlayoutNummeriertJedeSeiteWieDasInhaltsverzeichnis) {
    ProjektLaden(TProjektart::Beispiel);
    TDatenWindow* f = Nachweis(true);
    const std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    const int n = f->Seitenanzahl;
    ASSERT_GE(n, 10);
    // The cover names the pages; every later page carries its number and the project.
    EXPECT_TRUE(seiten[0].Enthaelt("Dieser Nachweis umfasst die Seiten 1 - " + std::to_string(n)));
    for (int s = 2; s <= n; ++s) {
        const std::string seite = "Seite " + std::to_string(s) + " von " + std::to_string(n);
        EXPECT_TRUE(seiten[std::size_t(s) - 1].Enthaelt(seite)) << seite;
        EXPECT_TRUE(seiten[std::size_t(s) - 1].Enthaelt("einfamilienhaus.pbt")) << s;
    }
    // The contents page's numbers are the printed ones: each entry's number stands beside its
    // title, and a section whose heading is printed begins on the page carrying that number.
    const auto& inhalt = Nachweiszustand(*f).InhaltGezeigt;
    ASSERT_GE(inhalt.size(), 3u);
    auto getrimmt = [](std::string t) {
        t.erase(0, t.find_first_not_of(' '));
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    };
    for (const TInhaltseintrag& e : inhalt) {
        SCOPED_TRACE(AnsiNachUtf8(e.Titel));
        ASSERT_GE(e.Seite, 2);
        ASSERT_LE(e.Seite, n);
        const TDCPrimitiv* titel = nullptr;
        const TDCPrimitiv* nummer = nullptr;
        for (const TDCPrimitiv* p : seiten[1].Texte()) {
            if (getrimmt(p->text) == e.Titel) {
                titel = p;
            } else if (titel && !nummer && getrimmt(p->text) == std::to_string(e.Seite) &&
                       std::abs(p->rechteck.top - titel->rechteck.top) < 5) {
                nummer = p;
            }
        }
        ASSERT_TRUE(titel);
        EXPECT_TRUE(nummer);
        // A section printed under its own heading begins on the page the contents names
        // ("Fenster" and "Bauteile" of the data sheets stand in table heads too).
        if (e.Titel != LadeText(7728) && e.Titel != LadeText(7729)) {
            const int erste = FindenGenau(seiten, e.Titel, 3);
            EXPECT_TRUE(erste == 0 || erste == e.Seite) << erste;
        }
    }
    u.Schliessen(f);
}

TEST_F(Seitenguete, BeispielprojektOhneMaengel) {
    ProjektLaden(TProjektart::Beispiel);
    const std::string befunde = AlleDokumente("beispiel", true);
    EXPECT_TRUE(befunde.empty()) << befunde;
}

TEST_F(Seitenguete, VolleBeschreibungUndLangeNamenOhneMaengel) {
    ProjektLaden(TProjektart::Beschrieben);
    const std::string befunde = AlleDokumente("beschrieben", true);
    EXPECT_TRUE(befunde.empty()) << befunde;
}

TEST_F(Seitenguete, GrosseVarianteOhneMaengel) {
    ProjektLaden(TProjektart::Gross);
    const std::string befunde = AlleDokumente("gross", false);
    EXPECT_TRUE(befunde.empty()) << befunde;
}

// Page settings a hand-edited layout file can hold, at the edge of what reading takes and past
// it: every text of the proof stays within the page frame. Fonts keep their own angle; margins
// that would leave the pages no room are limited when read.
TEST_F(Seitenguete, LayoutwerteHaltenDenTextAufDerSeite) {
    ProjektLaden(TProjektart::Beispiel);
    beispiel->AktuellesProjekt->Massenermittlung();
    const std::string rand = std::to_string(TBtSeitenGroessen::kRandGroesst);
    const std::string randDarueber = std::to_string(TBtSeitenGroessen::kRandGroesst + 1);
    const std::string quer = std::to_string(TBtSeitenGroessen::kRandQuerGroesst);
    const std::string querDarueber = std::to_string(TBtSeitenGroessen::kRandQuerGroesst + 1);
    const struct {
        const char* seite;   // lines of [Seitenlayout]
        const char* schrift; // lines of [BauteilText]
    } faelle[] = {
        {"Oben=900\r\n", ""},
        {"Unten=900\r\n", ""},
        {"Links=900\r\nRechts=900\r\n", ""},
        {"Oben=0\r\nUnten=0\r\nLinks=0\r\nRechts=0\r\n", ""},
        {"Oben=300\r\nUnten=300\r\n", ""},
        {"Oben=2147483647\r\nUnten=-2147483648\r\n", ""},
        {"", "TabellenKopf=-12,0,900,900,700,0,0,0,0,0,0,0,0,Arial,0,0,0\r\n"},
        {"", "TabellenKopf=-12,0,3600,3600,700,0,0,0,0,0,0,0,0,Arial,0,0,0\r\n"},
        {"", "TabellenKopf=-12,0,-3601,-3601,700,0,0,0,0,0,0,0,0,Arial,0,0,0\r\n"},
        {"", "FormelSymbol=-12,0,97,97,400,0,0,0,0,0,0,0,0,Symbol,0,0,0\r\n"
             "Formel=-12,0,97,97,400,0,0,0,0,0,0,0,0,Arial,0,0,0\r\n"},
    };
    std::vector<std::string> seitenFaelle;
    for (const auto& f : faelle) {
        seitenFaelle.push_back(f.seite);
    }
    seitenFaelle.push_back("Oben=" + rand + "\r\nUnten=" + rand + "\r\nLinks=" + quer +
                           "\r\nRechts=" + quer + "\r\n");
    seitenFaelle.push_back("Oben=" + randDarueber + "\r\nUnten=" + randDarueber +
                           "\r\nLinks=" + querDarueber + "\r\nRechts=" + querDarueber + "\r\n");
    std::size_t nr = 0;
    for (const std::string& seite : seitenFaelle) {
        const char* schrift = nr < std::size(faelle) ? faelle[nr].schrift : "";
        ++nr;
        SCOPED_TRACE(seite + schrift);
        std::string ini = StandardLayout();
        ini.insert(ini.find("\r\n") + 2, seite);
        ini += std::string("[BauteilText]\r\n") + schrift;
        TextAlsDatei(u.daten + "/global.ini", ini);
        LayoutEinstellungenMelden();
        TDatenWindow* w = Nachweis(false);
        const std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*w);
        // The frame of a sound page: the text rectangle the margins leave.
        const TGueteRahmen rahmen = GueteRahmen(*w);
        EXPECT_GE(rahmen.seite.top, 0);
        EXPECT_LE(rahmen.seite.bottom, w->Seitenhoehe);
        EXPECT_GE(rahmen.seite.left, 0);
        EXPECT_LE(rahmen.seite.right, w->Seitenbreite);
        std::string ausserhalb;
        for (const TSeitenbefund& b : SeitenPruefen(seiten, rahmen)) {
            if (b.art == "ausserhalb") {
                ausserhalb += BefundeText({b});
            }
        }
        EXPECT_TRUE(ausserhalb.empty()) << ausserhalb;
        EXPECT_FALSE(seiten.empty());
        u.Schliessen(w);
    }
}

// Fonts of a hand-edited layout file with a width or angle the pages do not plan for (each
// value in the width and in both angle fields of every font): each font keeps the face's width
// and its own angle, and every text run of the proof and of a component's data sheet (with its
// Glaser formulas) stands on the page.
TEST_F(Seitenguete, SchriftbreiteUndWinkelAusDerLayoutdateiHaltenDenTextAufDerSeite) {
    ProjektLaden(TProjektart::Beispiel);
    beispiel->AktuellesProjekt->Massenermittlung();
    for (const char* wert : {"0", "97", "900", "3600", "99999", "-900"}) {
        SCOPED_TRACE(wert);
        std::string schriften = "[BauteilText]\r\n";
        for (int i = 0; i < AnzahlBerichtSchriften; ++i) {
            const bool symbol = i == SchriftSymbol || i == SchriftFormelSymbol;
            schriften += std::string(TBtTextGroessen::Schluessel(i)) + "=-12," + wert + "," + wert +
                         "," + wert + ",700,0,0,0,0,0,0,0,0," + (symbol ? "Symbol" : "Arial") +
                         ",0,0,0\r\n";
        }
        TextAlsDatei(u.daten + "/global.ini", StandardLayout() + schriften);
        LayoutEinstellungenMelden();
        TBtTextGroessen gelesen;
        gelesen.Lesen(true, false);
        for (int i = 0; i < AnzahlBerichtSchriften; ++i) {
            const int winkel = i == SchriftTabellenKopfVertikal ? 900 : 0;
            EXPECT_EQ(gelesen.lf[i].lfWidth, 0) << TBtTextGroessen::Schluessel(i);
            EXPECT_EQ(gelesen.lf[i].lfEscapement, winkel) << TBtTextGroessen::Schluessel(i);
            EXPECT_EQ(gelesen.lf[i].lfOrientation, winkel) << TBtTextGroessen::Schluessel(i);
        }
        TRBauteil* wand = (*beispiel->AktuellesProjekt->Bauteile)[0];
        for (const bool datenblatt : {false, true}) {
            TDatenWindow* w =
                datenblatt ? u.Oeffnen(new TBauteilDatenWindow(*u.client, "Bauteil", wand, nullptr))
                           : Nachweis(false);
            SCOPED_TRACE(w->GetCaption());
            const std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*w);
            ASSERT_FALSE(seiten.empty());
            std::string ausserhalb;
            int laeufe = 0;
            for (const TAnzeigeliste& seite : seiten) {
                laeufe += int(seite.Texte().size());
            }
            for (const TSeitenbefund& b : SeitenPruefen(seiten, GueteRahmen(*w))) {
                if (b.art == "ausserhalb") {
                    ausserhalb += BefundeText({b});
                }
            }
            EXPECT_TRUE(ausserhalb.empty()) << ausserhalb;
            EXPECT_GT(laeufe, 50);
            u.Schliessen(w);
        }
    }
}

// The stand-in check reads lines as drawn: a plain-letter stand-in is found even when its line is
// set in several runs, a sign of the symbol face with its index is not, and a formula mark that
// reached a page undrawn is.
TEST(SeitenguetePruefung, SchreibweisenWerdenZeilenweiseGefunden) {
    auto lauf = [](const std::string& text, int x, bool symbol = false) {
        TDCPrimitiv p = Lauf(text, x, 100);
        p.utf8 = symbol ? SymbolTextNachUtf8(text) : AnsiNachUtf8(text);
        return p;
    };
    TAnzeigeliste ersatz;
    ersatz.primitive = {lauf(" Nachtabschaltung ", 40), lauf("DeltaQil ", 148)};
    TAnzeigeliste zeichen;
    zeichen.primitive = {lauf(" Nachtabschaltung ", 40), lauf("D", 148, true), lauf("Qil ", 154)};
    TAnzeigeliste marke;
    marke.primitive = {lauf(" \x81"
                            "DQil ",
                            40)};
    TAnzeigeliste getippt;
    getippt.primitive = {lauf(" DeltaQ ", 40)};
    EXPECT_EQ(SchreibweisenPruefen({ersatz}).size(), 1u);
    EXPECT_TRUE(SchreibweisenPruefen({zeichen}).empty());
    EXPECT_EQ(SeitenZeilen(zeichen), (std::vector<std::string>{" Nachtabschaltung ΔQil "}));
    EXPECT_FALSE(SchreibweisenPruefen({marke}).empty());
    EXPECT_TRUE(SchreibweisenPruefen({getippt}).empty());

    // Indexes written with an underscore, products written with "*", the unit W/m²K; a "*"
    // marking a footnote is no product.
    const struct {
        const char* zeile;
        bool befund;
    } faelle[] = {
        {"Anlagenaufwandszahl e_P fehlt", true},
        {"der Heizwärmebedarf Q_h wurde", true},
        {"QP = (Qh + Qw)*eP", true},
        {"V = 0,76 * Ve", true},
        {"Spalten(4*6*7)", true},
        {"0,35 W/m²K", true},
        {"QP = (Qh + Qw) · eP*", false},
        {"1,70 / 1,50* ", false},
        {"*) Sonderverglasung", false},
        {"0,35 W/(m²K)", false},
        {"Datei c3_2b.csv", false},
    };
    for (const auto& f : faelle) {
        TAnzeigeliste seite;
        seite.primitive = {lauf(Utf8NachAnsi(f.zeile), 40)};
        EXPECT_EQ(SchreibweisenPruefen({seite}).empty(), !f.befund) << f.zeile;
    }
}

// A sign a page sets is read from its runs (a letter and the lowered, smaller index right behind
// it; a Greek letter of the symbol face with the letters run on to it) and found in the sign
// table; one the table does not hold is a finding.
TEST(SeitenguetePruefung, ZeichenAusserhalbDerTabelleWerdenGefunden) {
    auto lauf = [](const std::string& text, double x, int hoehe, int y, bool symbol = false) {
        TDCPrimitiv p = Lauf(text, int(x), y);
        p.x = x;
        p.y = y;
        p.font = TFont(symbol ? "Symbol" : "Arial", hoehe);
        p.utf8 = symbol ? SymbolTextNachUtf8(text) : AnsiNachUtf8(text);
        return p;
    };
    // Runs of a formula: (text, symbol face, lowered index).
    struct TStueck {
        const char* text;
        bool symbol;
        bool tief;
    };
    const struct {
        std::vector<TStueck> stuecke;
        bool befund;
    } faelle[] = {
        {{{" Raum ohne A", false, false}, {"HF", false, true}, {" nach", false, false}}, false},
        {{{" (e", false, false},
          {"g,i", false, true},
          {" \xB7 ", false, false},
          {"a", true, false},
          {"g,i", false, true},
          {")", false, false}},
         false},
        {{{" ", false, false}, {"D", true, false}, {"U = 0,1", false, false}}, false},
        {{{" ", false, false}, {"S", true, false}, {" q", false, false}}, false},
        // An index the table does not know, a Greek letter it does not hold, a sign run on.
        {{{" q", false, false}, {"x,y", false, true}}, true},
        {{{" ", false, false}, {"b", true, false}, {" = 2", false, false}}, true},
        {{{" ", false, false}, {"D", true, false}, {"Xy", false, false}}, true},
        // A run of the same size behind a letter is no index.
        {{{" q", false, false}, {"x,y", false, false}}, false},
    };
    for (const auto& f : faelle) {
        TAnzeigeliste seite;
        double x = 40;
        std::string beschreibung;
        for (const TStueck& s : f.stuecke) {
            TDCPrimitiv p = lauf(s.text, x, s.tief ? 10 : 14, s.tief ? 105 : 100, s.symbol);
            x += p.breite;
            beschreibung += p.utf8 + (s.tief ? "(tief)" : "");
            seite.primitive.push_back(p);
        }
        EXPECT_EQ(SchreibweisenPruefen({seite}).empty(), !f.befund)
            << beschreibung << "\n"
            << BefundeText(SchreibweisenPruefen({seite}));
    }
}

// A quantity that reads in two roundings on one document is found, with the numbers as
// written; one rounding, thousands dots and short numbers of other quantities are no finding.
TEST(SeitenguetePruefung, ZweiRundungenEinerGroesseWerdenGefunden) {
    auto seite = [](std::initializer_list<const char*> texte) {
        TAnzeigeliste s;
        int y = 100;
        for (const char* t : texte) {
            s.primitive.push_back(Lauf(t, 40, y));
            y += 30;
        }
        return s;
    };
    const std::vector<TGedruckteGroesse> g = {{"e_P", 1.78684}, {"Q_h", 7033.24}};
    const std::vector<TAnzeigeliste> zwei = {seite({" eP = 1,7868 "}), seite({" eP = 1,79 "})};
    const std::vector<TSeitenbefund> b = RundungenPruefen(zwei, g);
    ASSERT_EQ(b.size(), 1u) << BefundeText(b);
    EXPECT_EQ(b[0].art, "rundung");
    EXPECT_EQ(b[0].text, "e_P: 1,79 1,7868");
    const std::vector<TAnzeigeliste> eine = {seite({" eP = 1,7868 ", " Qh = 7.033 kWh/a"}),
                                             seite({"(1,7868)", " 7033 ", " 2 ", " 1,8 "})};
    EXPECT_TRUE(RundungenPruefen(eine, g).empty()) << BefundeText(RundungenPruefen(eine, g));
    EXPECT_EQ(RundungenPruefen({seite({" 7.033 ", " 7.033,2 "})}, g).size(), 1u);
}

// Every document of the sample, of a house with a heated basement against the soil, of an
// office with heat recovery, of a provisional variant (P and l_g missing, e_P not available) and
// of an open summer proof (a room without A_HF) sets the formula texts of the program with their
// signs, indexes and units (no "DeltaQil", "Summe(", "Psi_g", "e_P", "A_HF", "[W/(m*K)]",
// "W/m²K" ...), every sign it sets is one of the sign table, it multiplies with "·" and writes
// numbers with the decimal comma, while a name typed as "DeltaQ" prints as typed.
TEST_F(Seitenguete, FormelzeichenStattErsatzschreibweisen) {
    schreibweisen = true;
    for (TProjektart art : {TProjektart::Beispiel, TProjektart::Keller, TProjektart::Buero,
                            TProjektart::Vorlaeufig, TProjektart::SommerOffen}) {
        const std::string name = art == TProjektart::Beispiel      ? "beispiel"
                                 : art == TProjektart::Keller      ? "keller"
                                 : art == TProjektart::Buero       ? "buero"
                                 : art == TProjektart::SommerOffen ? "sommeroffen"
                                                                   : "vorlaeufig";
        SCOPED_TRACE(name);
        // The basement variant keeps the sample's outer walls on the facade against the soil:
        // each balance says that they must be of the ground kind.
        std::optional<TMessageBoxProtokoll> erdreich;
        if (art == TProjektart::Keller) {
            erdreich.emplace();
        }
        ProjektLaden(art, name);
        TProjekt& v = *beispiel->AktuellesProjekt;
        if (art == TProjektart::Buero) {
            // With heat recovery: the proof prints e_P* and the plant's own e_P.
            v.Lueftungsanlage = 2;
            v.AnteilLueftungsanlage = 100;
            v.WRG_Kennwert = 0.8;
            v.eta_WRG = 0.8;
            v.LueftungBedingungen[0] = v.LueftungBedingungen[1] = v.LueftungBedingungen[2] = 1;
            v.Neuberechnen();
        }
        if (art == TProjektart::Vorlaeufig) {
            ASSERT_FALSE(FassadenOhneUmfang(v).empty());
            ASSERT_FALSE(FensterOhneGlasumfang(v).empty());
            ASSERT_FALSE(v.eP_Verfuegbar(0));
        }
        std::snprintf((*v.Bauteile)[0]->Name, sizeof(*v.Bauteile)[0]->Name, "%s", "DeltaQ");
        std::snprintf((*v.PBauteile)[0]->Name, sizeof(*v.PBauteile)[0]->Name, "%s", "DeltaQ");
        zeilen.clear();
        const std::string befunde = AlleDokumente(name, true);
        // Only the stand-in and number findings count here; the other page checks run in the
        // tests above.
        std::string schreib;
        std::istringstream zeilenweise(befunde);
        for (std::string z; std::getline(zeilenweise, z);) {
            if (z.find("schreibweise") != std::string::npos ||
                z.find(" zahl: ") != std::string::npos ||
                z.find(" rundung: ") != std::string::npos) {
                schreib += z + "\n";
            }
        }
        EXPECT_TRUE(schreib.empty()) << schreib;
        bool getippt = false;
        for (const std::string& z : zeilen) {
            getippt = getippt || z.find("DeltaQ ") != std::string::npos ||
                      (z.size() >= 6 && z.compare(z.size() - 6, 6, "DeltaQ") == 0);
        }
        EXPECT_TRUE(getippt);
        if (erdreich) {
            EXPECT_FALSE(erdreich->Aufrufe().empty());
            for (const TMessageBoxAufruf& b : erdreich->Aufrufe()) {
                EXPECT_EQ(b.caption, LadeText(7616));
            }
        }
        beispiel.reset();
        OffenesProjekt = u.projekt;
    }
}

// The sample's volume table is short: the area table follows it on the same page, below its
// sum, in the proof and in the volumes-and-areas document; nothing on that page runs past the
// page frame and the page has no other fault.
TEST_F(Seitenguete, FlaechentabelleFolgtDerVolumentabelleAufIhrerSeite) {
    ProjektLaden(TProjektart::Beispiel);
    auto pruefen = [&](TDatenWindow* f, const std::string& name) {
        SCOPED_TRACE(name);
        const std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
        const int volumen = FindenGenau(seiten, "Volumenberechnung", 1);
        ASSERT_GT(volumen, 0);
        const TAnzeigeliste& seite = seiten[std::size_t(volumen) - 1];
        const TDCPrimitiv* summe = seite.TextMit(" Summe ");
        const TDCPrimitiv* flaechen = seite.TextMit("Fl\xE4"
                                                    "chenberechnung");
        ASSERT_TRUE(summe);
        ASSERT_TRUE(flaechen) << "Die Flächenberechnung steht nicht auf Seite " << volumen;
        EXPECT_GT(flaechen->rechteck.top, summe->rechteck.bottom);
        // The area table's elements are there too, not just its head.
        EXPECT_TRUE(seite.Enthaelt((*beispiel->AktuellesProjekt->Fassaden)[0]->Name));
        const TGueteRahmen rahmen = GueteRahmen(*f);
        EXPECT_EQ(BefundeText(SeitePruefen(seite, volumen, rahmen)), "");
        for (const TDCPrimitiv& p : seite.primitive) {
            const TRect r = PrimitivGrenzen(p);
            if (p.art == TPrimitivArt::Text || p.art == TPrimitivArt::Linie) {
                EXPECT_LE(r.bottom, f->SeitenRechteck.bottom) << p.text;
                EXPECT_GE(r.top, f->SeitenRechteck.top) << p.text;
            }
        }
        // The blocks of both tables on the page end above the footer.
        int bloecke = 0;
        for (int i = 1; i < f->BlockAnzahl && i < f->Bloecke.Anzahl(); ++i) {
            const TBlock& b = f->Bloecke[i];
            if (b.Seite == volumen && (b.Blockart == 10 || b.Blockart == 11)) {
                ++bloecke;
                EXPECT_LE(b.Unten, rahmen.fussAb) << i;
            }
        }
        EXPECT_GE(bloecke, 2);
        u.Schliessen(f);
    };
    pruefen(Nachweis(false), "nachweis");
    pruefen(u.Oeffnen(8, TSeitentreiber::Anzahl, {}), "ansicht8");
}

// Documents with nothing to list say so below their title, and a project without a
// description gets no empty title bar.
TEST_F(Seitenguete, LeereDokumenteNennenDenGrund) {
    // The workshop's project: two component types without layers, nothing placed.
    u.v->Massenermittlung();
    for (const auto& [art, text] : {std::pair{3, 8420u}, std::pair{18, 8421u}}) {
        TDatenWindow* f = u.Oeffnen(art, TSeitentreiber::Anzahl, {});
        const std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
        ASSERT_EQ(seiten.size(), 1u) << art;
        EXPECT_TRUE(seiten[0].Enthaelt(LadeText(text))) << art;
        EXPECT_TRUE(SeitenPruefen(seiten, GueteRahmen(*f)).empty()) << art;
        // No shaded bar without name and address: the only shaded fills are the title's and
        // the notice's.
        int grau = 0;
        for (const TDCPrimitiv* p : seiten[0].Flaechen()) {
            grau += p->art == TPrimitivArt::Fuellen && p->brush.Farbe() != TColor::White ? 1 : 0;
        }
        EXPECT_EQ(grau, 2) << art;
        u.Schliessen(f);
    }
}

} // namespace
