// The layout records in their INI files: which file is read and written, the fallback from
// the project's file to global.ini and to the built-in values, the cut of long values, the
// colour rules of the derived fonts, and writing that keeps what else a file holds.
#include "model/drawings/layout_einstellungen.h"
#include "platform/kern/profile.h"
#include "utilities/profilwerte.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>

namespace {

class LayoutIni : public ::testing::Test {
protected:
    void SetUp() override {
        vorherProgramm_ = ProgrammVerzeichnis();
        if (const char* d = std::getenv("XDG_DATA_HOME")) {
            vorherDaten_ = d;
            datenGesetzt_ = true;
        }
        // The program's folder and the user's data folder in one, unless a test parts them.
        setenv("XDG_DATA_HOME", dir_.Pfad().c_str(), 1);
        std::filesystem::create_directories(dir_.Datei("kolviren"));
        ProgrammVerzeichnisSetzen(dir_.Datei("kolviren"));
        TIniEinstellungenGroessen::ProjektpfadSetzen(dir_.Datei("haus.pbt"));
    }
    void TearDown() override {
        ProgrammVerzeichnisSetzen(vorherProgramm_);
        TIniEinstellungenGroessen::ProjektpfadSetzen("");
        if (datenGesetzt_) {
            setenv("XDG_DATA_HOME", vorherDaten_.c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
    }
    std::string Global() const { return dir_.Datei("kolviren/global.ini"); }
    std::string Projekt() const { return dir_.Datei("haus.ini"); }
    std::string Katalog() const { return dir_.Datei("kolviren/datei.ini"); }

    TTestVerzeichnis dir_;
    std::string vorherProgramm_;
    std::string vorherDaten_;
    bool datenGesetzt_ = false;
};

// An installation nobody writes to: the shipped global.ini is read until the user sets a page
// layout; then the user's own global.ini, begun as a copy of the shipped one, takes it, and the
// catalogues' datei.ini lies beside it. The program's folder stays as it was.
TEST_F(LayoutIni, EinstellungenDesBenutzersInSeinemDatenordner) {
    const std::string programm = dir_.Datei("programm");
    std::filesystem::create_directories(programm);
    ProgrammVerzeichnisSetzen(programm);
    std::filesystem::remove(dir_.Datei("kolviren"));
    const std::string geliefert = programm + "/global.ini";
    TextAlsDatei(geliefert, "[Seitenlayout]\nOben=11\nLinks=22\n");

    EXPECT_EQ(TIniEinstellungenGroessen::LeseDateiErmitteln(true, false), geliefert);
    EXPECT_EQ(TIniEinstellungenGroessen::LeseDateiErmitteln(false, false), geliefert);
    TBtSeitenGroessen s;
    s.Lesen(true, false);
    EXPECT_EQ(s.Oben, 11);
    s.Oben = 33;
    ASSERT_TRUE(s.Schreiben(true, false));
    EXPECT_EQ(DateiAlsText(geliefert), "[Seitenlayout]\nOben=11\nLinks=22\n");
    EXPECT_EQ(TIniEinstellungenGroessen::LeseDateiErmitteln(true, false), Global());
    EXPECT_EQ(TIniEinstellungenGroessen::LeseDateiErmitteln(false, false), Global());
    TBtSeitenGroessen t;
    t.Lesen(true, false);
    EXPECT_EQ(t.Oben, 33);
    EXPECT_EQ(t.Links, 22);

    ASSERT_TRUE(t.Schreiben(false, false));
    EXPECT_TRUE(std::filesystem::exists(Katalog()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(programm),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(LayoutIni, DateiwahlMitRueckfallAufGlobal) {
    // Nothing exists yet: reading falls back to global.ini, writing names the file itself.
    EXPECT_EQ(TIniEinstellungenGroessen::LeseDateiErmitteln(true, true), Global());
    EXPECT_EQ(TIniEinstellungenGroessen::LeseDateiErmitteln(false, true), Global());
    EXPECT_EQ(TIniEinstellungenGroessen::LeseDateiErmitteln(false, false), Global());
    EXPECT_EQ(TIniEinstellungenGroessen::SchreibDateiErmitteln(false, true), Projekt());
    EXPECT_EQ(TIniEinstellungenGroessen::SchreibDateiErmitteln(false, false), Katalog());
    EXPECT_EQ(TIniEinstellungenGroessen::SchreibDateiErmitteln(true, false), Global());

    TextAlsDatei(Projekt(), "[Seitenlayout]\nOben=40\n");
    TextAlsDatei(Katalog(), "[Seitenlayout]\nOben=50\n");
    EXPECT_EQ(TIniEinstellungenGroessen::LeseDateiErmitteln(false, true), Projekt());
    EXPECT_EQ(TIniEinstellungenGroessen::LeseDateiErmitteln(false, false), Katalog());
    // The global flag wins over the project flag.
    EXPECT_EQ(TIniEinstellungenGroessen::LeseDateiErmitteln(true, true), Global());
}

TEST_F(LayoutIni, ProjektDannGlobalDannEingebautProSatz) {
    TextAlsDatei(Global(), "[Seitenlayout]\nOben=11\nKopfzeile=1\n"
                           "[Logo]\nLogoInclude=1\nOrientierung=2\n");
    {
        // Without a project file every record reads global.ini; keys it lacks are built in.
        TBtSeitenGroessen s;
        s.Lesen(false, true);
        EXPECT_EQ(s.Oben, 11);
        EXPECT_EQ(s.Kopfzeile, 1);
        EXPECT_EQ(s.Unten, 30);
        EXPECT_EQ(s.Glasergrafik, 1);
        TLogoGroessen l;
        l.Lesen(false, true);
        EXPECT_EQ(l.LogoInclude, 1);
        EXPECT_EQ(l.Plazierung, 1);
        EXPECT_EQ(l.Orientierung, 2);
    }
    // Once the project has its file, only that file counts, also for sections it lacks.
    TextAlsDatei(Projekt(), "[Seitenlayout]\nOben=22\n");
    TBtSeitenGroessen s;
    s.Lesen(false, true);
    EXPECT_EQ(s.Oben, 22);
    EXPECT_EQ(s.Kopfzeile, 0);
    TLogoGroessen l;
    l.Lesen(false, true);
    EXPECT_EQ(l.LogoInclude, 0);
    // Global reading ignores the project's file.
    s.Lesen(true, true);
    EXPECT_EQ(s.Oben, 11);

    // No file at all: the built-in values of every record.
    std::remove(Global().c_str());
    std::remove(Projekt().c_str());
    TZahlenDarstellungGroessen z;
    z.Lesen(false, true);
    EXPECT_STREQ(z.sThousand, ".");
    EXPECT_STREQ(z.sDecimal, ",");
    EXPECT_EQ(z.ExponentLimit, 100000);
    TRahmenGroessen r;
    r.Lesen(false, false);
    EXPECT_EQ(r.Rahmenart, 0);
    EXPECT_EQ(COLORREF(r.Farbe), 255u);
    EXPECT_EQ(r.Stiftdicke, 1);
    TUnterlegungsGroessen u;
    u.Lesen(false, false);
    for (TColor c : u.Farben) {
        EXPECT_EQ(COLORREF(c), 14803425u);
    }
}

TEST_F(LayoutIni, LangeWerteWerdenGekuerzt) {
    const std::string lang(150, 'x');
    TextAlsDatei(Global(), "[Kopf/Fu\xDFzeile]\nTextKopfzeileL=" + lang + "\nSeite=3\n" +
                               "[Zahlendarstellung]\nsThousand=\nsDecimal=;:\n"
                               "ExponentLimit=2500abc\n"
                               "[Adresse]\nZeile1=" +
                               lang + "\n[Logo]\nLogoFilename=" + std::string(300, 'l') +
                               "\n[Seitenrahmen]\nFarbe=rot\n");
    TBtKopfzeileGroessen k;
    k.Lesen(true, false);
    EXPECT_EQ(std::string(k.TextKopfzeileL), std::string(99, 'x'));
    EXPECT_EQ(k.Seite, 3);
    TZahlenDarstellungGroessen z;
    z.Lesen(true, false);
    EXPECT_STREQ(z.sThousand, "");
    EXPECT_STREQ(z.sDecimal, ";");
    EXPECT_EQ(z.ExponentLimit, 2500);
    TAdressGroessen a;
    a.Lesen(true, false);
    EXPECT_EQ(std::string(a.Zeile[0]), std::string(79, 'x'));
    EXPECT_STREQ(a.Zeile[1], "");
    TLogoGroessen l;
    l.Lesen(true, false);
    EXPECT_EQ(std::string(l.LogoFilename), std::string(259, 'l'));
    // A colour that is not a number is black.
    TRahmenGroessen r;
    r.Lesen(true, false);
    EXPECT_EQ(COLORREF(r.Farbe), 0u);
}

TEST_F(LayoutIni, FarbwerteMitZuWenigenZahlen) {
    TextAlsDatei(Global(), "[Unterlegung]\nFarben=1,2,3\n"
                           "[BauteilGrafik]\nTemperaturWFarbe=0,255\nDampfdruckFarbe=300,1,2\n");
    TUnterlegungsGroessen u;
    u.Lesen(true, false);
    for (TColor c : u.Farben) {
        EXPECT_EQ(COLORREF(c), 0u);
    }
    TextAlsDatei(Global(), "[Unterlegung]\nFarben=0,255,65280,16711680\n");
    u.Lesen(true, false);
    EXPECT_EQ(COLORREF(u.Farben[0]), COLORREF(TColor(0, 0, 0)));
    EXPECT_EQ(COLORREF(u.Farben[1]), COLORREF(TColor(255, 0, 0)));
    EXPECT_EQ(COLORREF(u.Farben[2]), COLORREF(TColor(0, 255, 0)));
    EXPECT_EQ(COLORREF(u.Farben[3]), COLORREF(TColor(0, 0, 255)));

    TextAlsDatei(Global(), "[BauteilGrafik]\nTemperaturWFarbe=0,255\nDampfdruckFarbe=300,1,2\n"
                           "SattdampfLinie=3,2\n");
    TBtGrafikGroessen g;
    g.Lesen(true, false);
    // Three numbers are needed; each is cut to its low 8 bits.
    EXPECT_EQ(COLORREF(g.TemperaturWFarbe), 0u);
    EXPECT_EQ(COLORREF(g.DampfdruckFarbe), COLORREF(TColor(300 & 0xFF, 1, 2)));
    // A missing line key gives its default in the colour of the curve.
    EXPECT_EQ(g.lpDampf.lopnStyle, UINT(PS_DASH));
    EXPECT_EQ(g.lpDampf.lopnWidth.x, 1);
    EXPECT_EQ(COLORREF(g.lpDampf.lopnColor), COLORREF(g.DampfdruckFarbe));
    EXPECT_EQ(g.lpSattdampf.lopnStyle, UINT(PS_DOT));
    EXPECT_EQ(g.lpSattdampf.lopnWidth.x, 3);
    EXPECT_EQ(COLORREF(g.lpSattdampf.lopnColor), COLORREF(TColor(255, 0, 0)));
}

TEST_F(LayoutIni, SchriftenUndIhreFarben) {
    // Without a file: the built-in fonts, all black but the warnings (red); the footnote's
    // red of the constructor becomes black, as its key is missing.
    TBtTextGroessen t;
    EXPECT_EQ(COLORREF(t.Farbe[SchriftFussnote]), COLORREF(TColor(255, 0, 0)));
    t.Lesen(true, false);
    for (int i = 0; i < AnzahlBerichtSchriften; ++i) {
        const COLORREF soll = i == SchriftWarnung ? COLORREF(TColor(255, 0, 0)) : 0u;
        EXPECT_EQ(COLORREF(t.Farbe[i]), soll) << TBtTextGroessen::Schluessel(i);
    }
    EXPECT_EQ(t.lf[SchriftTitel].lfHeight, -20);
    EXPECT_EQ(t.lf[SchriftTabellenKopfVertikal].lfEscapement, 900);
    EXPECT_STREQ(t.lf[SchriftFormelSymbol].lfFaceName, "Symbol");
    EXPECT_EQ(COLORREF(t.TabellenHintergrund), COLORREF(TColor(225, 225, 225)));

    // The symbol font takes the table head's colour whatever its own value says.
    TextAlsDatei(Global(), "[BauteilText]\n"
                           "TabellenKopf=-12,0,0,0,700,0,0,0,0,0,0,0,0,Arial,0,128,0\n"
                           "Symbol=-12,0,0,0,700,0,0,0,0,0,0,0,0,Symbol,0,0,255\n");
    t.Lesen(true, false);
    EXPECT_EQ(COLORREF(t.Farbe[SchriftSymbol]), COLORREF(TColor(0, 128, 0)));

    // A green formula font is written as green for the formula, index and symbol fonts.
    t.Farbe[SchriftFormel] = TColor(0, 255, 0);
    t.Farbe[SchriftFormelIndex] = TColor(9, 9, 9);
    ASSERT_TRUE(t.Schreiben(true, false));
    for (const char* key : {"Formel", "FormelIndex", "FormelSymbol"}) {
        char buf[256];
        GetPrivateProfileString("BauteilText", key, "", buf, sizeof buf, Global().c_str());
        EXPECT_TRUE(std::string(buf).ends_with(",0,255,0")) << key << ": " << buf;
    }
    // A vertical table head's colour survives writing and reading.
    t.Farbe[SchriftTabellenKopfVertikal] = TColor(10, 20, 30);
    ASSERT_TRUE(t.Schreiben(true, false));
    TBtTextGroessen wieder;
    wieder.Lesen(true, false);
    EXPECT_EQ(COLORREF(wieder.Farbe[SchriftTabellenKopfVertikal]), COLORREF(TColor(10, 20, 30)));
    EXPECT_EQ(COLORREF(wieder.Farbe[SchriftFormelSymbol]), COLORREF(TColor(0, 255, 0)));

    // The derived fonts follow their bases.
    LOGFONT kopf = t.lf[SchriftTabellenKopf];
    kopf.lfHeight = -18;
    t.TabellenKopfSetzen(&kopf);
    LOGFONT formel = t.lf[SchriftFormel];
    formel.lfHeight = -15;
    t.FormelSetzen(&formel);
    t.AbgeleiteteBilden();
    EXPECT_EQ(t.lf[SchriftSymbol].lfHeight, -18);
    EXPECT_STREQ(t.lf[SchriftSymbol].lfFaceName, "Symbol");
    EXPECT_EQ(t.lf[SchriftFormelIndex].lfHeight, -11);
    EXPECT_EQ(t.lf[SchriftFormelSymbol].lfHeight, -15);
}

TEST_F(LayoutIni, SchreibenBehaeltAnderesImProjektIni) {
    TextAlsDatei(Projekt(), "; eigene Notiz\n[Fremd]\nSchluessel=Wert,mit,Kommas\n"
                            "[Seitenlayout]\nOben=5\nUnbekannt=7\n");
    TBtSeitenGroessen s;
    s.Lesen(false, true);
    s.Oben = 33;
    s.Links = 44;
    ASSERT_TRUE(s.Schreiben(false, true));
    TBtGrafikGroessen g;
    g.DampfdruckFarbeSetzen(TColor(1, 2, 3));
    ASSERT_TRUE(g.Schreiben(false, true));

    const std::string inhalt = DateiAlsText(Projekt());
    EXPECT_NE(inhalt.find("; eigene Notiz"), std::string::npos);
    EXPECT_NE(inhalt.find("Schluessel=Wert,mit,Kommas"), std::string::npos);
    EXPECT_NE(inhalt.find("Unbekannt=7"), std::string::npos);
    EXPECT_NE(inhalt.find("Oben=33"), std::string::npos);
    EXPECT_NE(inhalt.find("DampfdruckFarbe=1,2,3"), std::string::npos);
    // The curve colours never set are written as black.
    EXPECT_NE(inhalt.find("TemperaturWFarbe=0,0,0"), std::string::npos);

    TBtSeitenGroessen wieder;
    wieder.Lesen(false, true);
    EXPECT_EQ(wieder.Oben, 33);
    EXPECT_EQ(wieder.Links, 44);
    EXPECT_EQ(wieder.Rechts, 30);
}

TEST_F(LayoutIni, KopfzeileUndZahlenRundlauf) {
    TBtKopfzeileGroessen k;
    k.Seite = 4;
    k.DateiDatum = 2;
    std::strcpy(k.TextFusszeileR, "Seite &[Seite] von &[Seiten] \xFC");
    ASSERT_TRUE(k.Schreiben(false, false));
    TBtKopfzeileGroessen k2;
    k2.Lesen(false, false);
    EXPECT_EQ(k2.Seite, 4);
    EXPECT_EQ(k2.DateiDatum, 2);
    EXPECT_STREQ(k2.TextFusszeileR, "Seite &[Seite] von &[Seiten] \xFC");
    // The section name holds the 0xDF byte of "ß".
    EXPECT_NE(DateiAlsText(Katalog()).find("[Kopf/Fu\xDFzeile]"), std::string::npos);

    TZahlenDarstellungGroessen z;
    std::strcpy(z.sThousand, "'");
    std::strcpy(z.sDecimal, ".");
    z.ExponentLimit = 1000000;
    ASSERT_TRUE(z.Schreiben(false, false));
    TZahlenDarstellungGroessen z2;
    z2.Lesen(false, false);
    EXPECT_STREQ(z2.sThousand, "'");
    EXPECT_STREQ(z2.sDecimal, ".");
    EXPECT_EQ(z2.ExponentLimit, 1000000);
}

// Values a hand-edited file can hold beyond what the settings sheet sets: each is limited when
// read, so that nothing later computes with them out of range.
TEST_F(LayoutIni, WerteAusserhalbDesBereichsWerdenBegrenzt) {
    struct TFall {
        const char* abschnitt;
        const char* key;
        const char* wert;
        int erwartet;
        int (*lesen)();
    };
    const TFall faelle[] = {
        {"Seitenlayout", "Oben", "2147483647", TBtSeitenGroessen::kRandGroesst,
         [] {
             TBtSeitenGroessen s;
             s.Lesen(true, false);
             return s.Oben;
         }},
        {"Seitenlayout", "Unten", "-2147483648", 0,
         [] {
             TBtSeitenGroessen s;
             s.Lesen(true, false);
             return s.Unten;
         }},
        {"Seitenlayout", "Links", "2000000000", TBtSeitenGroessen::kRandQuerGroesst,
         [] {
             TBtSeitenGroessen s;
             s.Lesen(true, false);
             return s.Links;
         }},
        {"Seitenlayout", "Rechts", "-5", 0,
         [] {
             TBtSeitenGroessen s;
             s.Lesen(true, false);
             return s.Rechts;
         }},
        {"Kopf/Fu\xDFzeile", "Seite", "2147483647", 0,
         [] {
             TBtKopfzeileGroessen k;
             k.Lesen(true, false);
             return k.Seite;
         }},
        {"Kopf/Fu\xDFzeile", "Datum", "-1", 0,
         [] {
             TBtKopfzeileGroessen k;
             k.Lesen(true, false);
             return k.Datum;
         }},
        {"Kopf/Fu\xDFzeile", "DateiDatum", "5", 0,
         [] {
             TBtKopfzeileGroessen k;
             k.Lesen(true, false);
             return k.DateiDatum;
         }},
        {"Logo", "Orientierung", "-2147483648", 0,
         [] {
             TLogoGroessen l;
             l.Lesen(true, false);
             return l.Orientierung;
         }},
        {"Seitenrahmen", "Rahmenart", "9", 0,
         [] {
             TRahmenGroessen r;
             r.Lesen(true, false);
             return r.Rahmenart;
         }},
        {"Seitenrahmen", "Stiftdicke", "2147483647", 8,
         [] {
             TRahmenGroessen r;
             r.Lesen(true, false);
             return r.Stiftdicke;
         }},
        {"Seitenrahmen", "Stiftdicke", "-3", 1,
         [] {
             TRahmenGroessen r;
             r.Lesen(true, false);
             return r.Stiftdicke;
         }},
        {"BauteilText", "Kopfzeile", "2147483647,0,0,0,700,0,0,0,0,0,0,0,0,Arial,0,0,0",
         TBtTextGroessen::kSchrifthoeheGroesst,
         [] {
             TBtTextGroessen t;
             t.Lesen(true, false);
             return int(t.lf[SchriftKopfzeile].lfHeight);
         }},
        {"BauteilText", "Fusszeile", "-2147483648,0,0,0,700,0,0,0,0,0,0,0,0,Arial,0,0,0",
         -TBtTextGroessen::kSchrifthoeheGroesst,
         [] {
             TBtTextGroessen t;
             t.Lesen(true, false);
             return int(t.lf[SchriftFusszeile].lfHeight);
         }},
        {"BauteilText", "Tabelle", "-12,2147483647,2147483647,0,99999,0,0,0,0,0,0,0,0,Arial,0,0,0",
         1000,
         [] {
             TBtTextGroessen t;
             t.Lesen(true, false);
             const LOGFONT& lf = t.lf[SchriftTabelle];
             // The weight at its limit, the width the face's own, the angle the font's own
             // (level).
             return lf.lfWidth == 0 && lf.lfEscapement == 0 && lf.lfOrientation == 0
                        ? int(lf.lfWeight)
                        : -1;
         }},
        {"BauteilGrafik", "DampfLinie", "2147483647,77", 8,
         [] {
             TBtGrafikGroessen g;
             g.Lesen(true, false);
             return g.lpDampf.lopnStyle == PS_SOLID ? int(g.lpDampf.lopnWidth.x) : -1;
         }},
    };
    for (const auto& f : faelle) {
        TextAlsDatei(Global(),
                     std::string("[") + f.abschnitt + "]\n" + f.key + "=" + f.wert + "\n");
        EXPECT_EQ(f.lesen(), f.erwartet) << f.abschnitt << " " << f.key << "=" << f.wert;
    }
    // Values inside the range stay as they are.
    TextAlsDatei(Global(), "[Seitenlayout]\nOben=212\nLinks=0\nRechts=90\n[Seitenrahmen]\n"
                           "Stiftdicke=5\nRahmenart=3\n");
    TBtSeitenGroessen s;
    s.Lesen(true, false);
    EXPECT_EQ(s.Oben, TBtSeitenGroessen::kRandGroesst);
    EXPECT_EQ(s.Links, 0);
    EXPECT_EQ(s.Rechts, TBtSeitenGroessen::kRandQuerGroesst);
    TRahmenGroessen r;
    r.Lesen(true, false);
    EXPECT_EQ(r.Stiftdicke, 5);
    EXPECT_EQ(r.Rahmenart, 3);
}

} // namespace

// A font record set in code with a width or an angle the pages do not plan for is written as
// reading takes it: the face's width and the font's own angle.
TEST_F(LayoutIni, SchriftbreiteUndWinkelWerdenGeschriebenWieGelesen) {
    for (const int wert : {97, 900, 3600, 99999}) {
        SCOPED_TRACE(wert);
        TBtTextGroessen t;
        for (int i = 0; i < AnzahlBerichtSchriften; ++i) {
            t.lf[i].lfWidth = wert;
            t.lf[i].lfEscapement = t.lf[i].lfOrientation = wert;
        }
        ASSERT_TRUE(t.Schreiben(true, false));
        TBtTextGroessen gelesen;
        gelesen.Lesen(true, false);
        for (int i = 0; i < AnzahlBerichtSchriften; ++i) {
            const int winkel = i == SchriftTabellenKopfVertikal ? 900 : 0;
            char wertText[200] = {};
            TProfile("BauteilText", Global().c_str())
                .GetString(TBtTextGroessen::Schluessel(i), wertText, sizeof wertText, "");
            LOGFONT lf{};
            unsigned long farbe = 0;
            std::string puffer = wertText;
            ProfileParseFont(puffer.data(), &lf, &farbe);
            EXPECT_EQ(lf.lfWidth, 0) << wertText;
            EXPECT_EQ(lf.lfEscapement, winkel) << wertText;
            EXPECT_EQ(lf.lfOrientation, winkel) << wertText;
            EXPECT_EQ(t.lf[i].lfWidth, 0);
            EXPECT_EQ(gelesen.lf[i].lfEscapement, winkel);
        }
    }
}
