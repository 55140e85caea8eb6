// The records of the input fields, column widths and first page numbers of report pages, and
// their side files: defaults, lookups by key, round trips of every kind, the older formats
// read and written back as format 3, and damaged files that stay on disk while the records
// hold their defaults.
#include "main/report/datenblatt_daten.h"
#include "platform/kern/binio.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// The 512-byte header as an older program wrote it.
std::string Kopf(int32_t art, int32_t format, int32_t anzahl, const char* version = "4.10") {
    std::string k(512, '\0');
    std::memcpy(k.data() + 80, version, std::strlen(version));
    std::memcpy(k.data() + 90, &art, 4);
    std::memcpy(k.data() + 94, &format, 4);
    std::memcpy(k.data() + 98, &anzahl, 4);
    return k;
}

std::string Feld(const std::string& text, int32_t wert = 800, int32_t hoehe = 10) {
    TBinaerSchreiber s;
    TDatenblattEditfeld f;
    f.Wert = wert;
    f.Hoehe = hoehe;
    f.Text = text;
    f.Schreiben(s);
    return s.Daten();
}

int32_t Int(const std::string& d, std::size_t o) {
    int32_t v;
    std::memcpy(&v, d.data() + o, 4);
    return v;
}

TEST(DatenblattDaten, StandardwerteUndSuche) {
    TEBDatenblattDatenArray a;
    const TEBDatenblattDaten s = TEBDatenblattDatenArray::StandardDaten();
    EXPECT_EQ(s.TypNummer, -1);
    EXPECT_EQ(s.Reserviert3[2], 900);
    EXPECT_EQ(s.Reserviert3[3], 60);
    EXPECT_EQ(s.Reserviert4[63], 63);
    EXPECT_EQ(s.Feld[3].Wert, 800);
    EXPECT_EQ(s.Feld[3].Hoehe, 10);

    TEBDatenblattDaten& d = a.DatenHolen(7, 2);
    EXPECT_EQ(d.TypNummer, 7);
    EXPECT_EQ(d.Abschnitt, 2);
    d.Feld[0].Text = "erster";
    EXPECT_EQ(a.DatenHolen(7, 2).Feld[0].Text, "erster");
    EXPECT_EQ(a.Daten().size(), 1u);
    // A default record (keys -1) is never found for a real type.
    a.DatenSetzen(-1, -1, TEBDatenblattDatenArray::StandardDaten());
    EXPECT_EQ(a.DatenHolen(7, 3).Abschnitt, 3);
    EXPECT_EQ(a.Daten().size(), 3u);
    // With two records of equal keys the first is used.
    TEBDatenblattDaten zweiter = TEBDatenblattDatenArray::StandardDaten();
    zweiter.TypNummer = 7;
    zweiter.Abschnitt = 2;
    zweiter.Feld[0].Text = "zweiter";
    a.DatenSetzen(9, 9, zweiter); // appended with the keys it carries
    EXPECT_EQ(a.DatenHolen(7, 2).Feld[0].Text, "erster");
    TEBDatenblattDaten neu = a.DatenHolen(7, 2);
    neu.Feld[1].Text = "geändert";
    a.DatenSetzen(7, 2, neu);
    EXPECT_EQ(a.Daten()[0].Feld[1].Text, "geändert");
    EXPECT_EQ(a.Daten().back().Feld[1].Text, "");

    TFixDaten f;
    EXPECT_EQ(f.Fassaden.Saetze[1].Breite[15], 4.0);
    EXPECT_EQ(f.Fassaden.Saetze[1].Breite[16], 50.0);
    EXPECT_EQ(f.BtSpalten.Saetze[1].Breite[12], 37.0);
    EXPECT_EQ(f.Energie.Saetze[2].Breite[1], 42.0);
    // The area pages show the texts of the volume pages, with their own columns.
    EXPECT_EQ(f.FelderFuer(11), &f.Volumenberechnung);
    EXPECT_EQ(f.SpaltenFuer(11), &f.Flaechenberechnung);
    EXPECT_EQ(f.FelderFuer(15), nullptr);
}

TEST(DatenblattDaten, StandardbreitenDerAktivenSchichttabelle) {
    TBtDatenblattSpalten s;
    for (double& b : s.Saetze[1].Breite) {
        b = 1;
    }
    s.StandardBreitenSetzen(false);
    EXPECT_EQ(s.Saetze[1].Breite[0], 1.0);
    EXPECT_EQ(s.Saetze[1].Breite[11], 3.0);
    EXPECT_EQ(s.Saetze[1].Breite[12], 37.0);
    s.StandardBreitenSetzen(true);
    EXPECT_EQ(s.Saetze[1].Breite[1], 23.0);
}

TEST(DatenblattDateien, RundlaufJederArt) {
    TTestVerzeichnis dir;
    const std::string projekt = dir.Datei("haus.pbt");
    EXPECT_EQ(DatenblattDateiname(projekt, ".eb", 3), dir.Datei("haus.eb3"));
    EXPECT_EQ(DatenblattDateiname(projekt, ".pb", 10), "");

    TEBDatenblattDatenArray eb(DatenblattDateiname(projekt, ".eb", 0));
    eb.DatenHolen(1, 0).Feld[2].Text = "Wand \xE4u\xDF";
    eb.DatenHolen(1, 1).Feld[0].Hoehe = 77;
    ASSERT_TRUE(eb.Speichern());
    TFensterDatenblattDatenArray fb(DatenblattDateiname(projekt, ".fb", 0));
    fb.DatenHolen(4).Feld[1].Text = "Fenster";
    ASSERT_TRUE(fb.Speichern());
    TFixDaten pb(DatenblattDateiname(projekt, ".pb", 0));
    pb.Projekt.Felder[3].Text = "Notiz";
    pb.Energie.Saetze[3].Breite[4] = 33;
    pb.GlaserVergleich.ErsteSeite = 5;
    pb.DeckblattErsteSeite = 2;
    ASSERT_TRUE(pb.Speichern());
    TDateiFixDaten pbf(dir.Datei("datei.pbf"));
    pbf.FnstSpalten.Saetze[0].Breite[0] = 12.5;
    pbf.BtSpalten.ErsteSeite = 9;
    ASSERT_TRUE(pbf.Speichern());

    TEBDatenblattDatenArray eb2(eb.Datei());
    ASSERT_TRUE(eb2.Oeffnen({{1, 0}, {1, 1}}));
    ASSERT_EQ(eb2.Daten().size(), 2u);
    EXPECT_EQ(eb2.DatenHolen(1, 0).Feld[2].Text, "Wand \xE4u\xDF");
    EXPECT_EQ(eb2.DatenHolen(1, 1).Feld[0].Hoehe, 77);
    TFensterDatenblattDatenArray fb2(fb.Datei());
    ASSERT_TRUE(fb2.Oeffnen({4}));
    EXPECT_EQ(fb2.DatenHolen(4).Feld[1].Text, "Fenster");
    TFixDaten pb2(pb.Datei());
    ASSERT_TRUE(pb2.Oeffnen());
    EXPECT_EQ(pb2.Projekt.Felder[3].Text, "Notiz");
    EXPECT_EQ(pb2.Energie.Saetze[3].Breite[4], 33.0);
    EXPECT_EQ(pb2.GlaserVergleich.ErsteSeite, 5);
    EXPECT_EQ(pb2.DeckblattErsteSeite, 2);
    TDateiFixDaten pbf2(pbf.Datei());
    ASSERT_TRUE(pbf2.Oeffnen());
    EXPECT_EQ(pbf2.FnstSpalten.Saetze[0].Breite[0], 12.5);
    EXPECT_EQ(pbf2.BtSpalten.ErsteSeite, 9);

    // Headers: kind, format 3, count.
    const std::string d = DateiAlsText(eb.Datei());
    EXPECT_EQ(Int(d, 90), 5);
    EXPECT_EQ(Int(d, 94), 3);
    EXPECT_EQ(Int(d, 98), 2);
    EXPECT_EQ(std::string(d.data() + 80), "5.00");
    EXPECT_EQ(Int(DateiAlsText(pb.Datei()), 90), 7);
}

TEST(DatenblattDateien, FehlendeDateiGibtStandardsatzJeSchluessel) {
    TTestVerzeichnis dir;
    TEBDatenblattDatenArray eb(dir.Datei("x.eb0"));
    // Without sections nothing is read and nothing written, whatever the file holds.
    TextAlsDatei(eb.Datei(), "Unsinn");
    EXPECT_TRUE(eb.Oeffnen({}));
    EXPECT_TRUE(eb.Speichern());
    EXPECT_EQ(DateiAlsText(eb.Datei()), "Unsinn");
    std::remove(eb.Datei().c_str());
    ASSERT_TRUE(eb.Oeffnen({{3, 0}, {5, 1}}));
    ASSERT_EQ(eb.Daten().size(), 2u);
    EXPECT_EQ(eb.Daten()[1].TypNummer, 5);
    EXPECT_EQ(eb.Daten()[1].Reserviert3[2], 900);
}

TEST(DatenblattDateien, AeltereFormateWerdenAlsFormat3Geschrieben) {
    TTestVerzeichnis dir;
    // Page records of format 1: input fields only, four of the volume pages of which the last
    // two are dropped.
    std::string f1 = Kopf(7, 1, 0);
    f1 += Feld("P1") + Feld("P2") + Feld("P3") + Feld("P4");
    for (const char* s : {"F", "U", "V", "E"}) {
        f1 += Feld(std::string(s) + "1") + Feld(std::string(s) + "2");
    }
    f1 += Feld("Vol1", 800, 44) + Feld("Vol2") + Feld("Vol3") + Feld("Vol4");
    TextAlsDatei(dir.Datei("a.pb0"), f1);
    TFixDaten pb(dir.Datei("a.pb0"));
    ASSERT_TRUE(pb.Oeffnen());
    EXPECT_EQ(pb.Projekt.Felder[3].Text, "P4");
    EXPECT_EQ(pb.BauteilErneuern.Felder[1].Text, "E2");
    EXPECT_EQ(pb.Volumenberechnung.Felder[0].Text, "Vol1");
    EXPECT_EQ(pb.Volumenberechnung.Felder[0].Hoehe, 44);
    EXPECT_EQ(pb.Volumenberechnung.Felder[1].Text, "Vol2");
    EXPECT_EQ(pb.Fassaden.Saetze[1].Breite[0], 15.0);
    ASSERT_TRUE(pb.Speichern());
    const std::string neu = DateiAlsText(pb.Datei());
    EXPECT_EQ(Int(neu, 94), 3);
    TFixDaten wieder(pb.Datei());
    ASSERT_TRUE(wieder.Oeffnen());
    EXPECT_EQ(wieder.Volumenberechnung.Felder[1].Text, "Vol2");
    EXPECT_EQ(wieder.Projekt.Felder[0].Text, "P1");

    // Format 2: the two column records and the first seven page records.
    TFixDaten quelle;
    quelle.BtSpalten.ErsteSeite = 4;
    quelle.Flaechenberechnung.Felder[1].Text = "Flaeche";
    TBinaerSchreiber s2;
    s2.Schreibe(Kopf(7, 2, 0).data(), 512);
    for (const TSeitenDaten* d : {static_cast<const TSeitenDaten*>(&quelle.BtSpalten),
                                  static_cast<const TSeitenDaten*>(&quelle.FnstSpalten),
                                  static_cast<const TSeitenDaten*>(&quelle.Projekt),
                                  static_cast<const TSeitenDaten*>(&quelle.Fassaden),
                                  static_cast<const TSeitenDaten*>(&quelle.BauteilUeberblick),
                                  static_cast<const TSeitenDaten*>(&quelle.BauteilVerfahren),
                                  static_cast<const TSeitenDaten*>(&quelle.BauteilErneuern),
                                  static_cast<const TSeitenDaten*>(&quelle.Volumenberechnung),
                                  static_cast<const TSeitenDaten*>(&quelle.Flaechenberechnung)}) {
        d->Schreiben(s2);
    }
    TextAlsDatei(dir.Datei("b.pb0"), s2.Daten());
    TFixDaten pb2(dir.Datei("b.pb0"));
    ASSERT_TRUE(pb2.Oeffnen());
    EXPECT_EQ(pb2.BtSpalten.ErsteSeite, 4);
    EXPECT_EQ(pb2.Flaechenberechnung.Felder[1].Text, "Flaeche");
    EXPECT_EQ(pb2.Energie.Saetze[2].Breite[1], 42.0);

    // A catalogue file of format 1 holds nothing; written again it is format 3 with widths.
    TextAlsDatei(dir.Datei("datei.pbf"), Kopf(7, 1, 0));
    TDateiFixDaten pbf(dir.Datei("datei.pbf"));
    ASSERT_TRUE(pbf.Oeffnen());
    pbf.BtSpalten.Saetze[0].Breite[0] = 99;
    ASSERT_TRUE(pbf.Speichern());
    EXPECT_EQ(Int(DateiAlsText(pbf.Datei()), 94), 3);
    TDateiFixDaten pbf2(pbf.Datei());
    ASSERT_TRUE(pbf2.Oeffnen());
    EXPECT_EQ(pbf2.BtSpalten.Saetze[0].Breite[0], 99.0);

    // Window sheets of format 2 are read and written back as format 3.
    TBinaerSchreiber s3;
    s3.Schreibe(Kopf(6, 2, 1).data(), 512);
    TBtFensterDatenblattDaten w;
    w.FensterNummer = 8;
    w.Feld[0].Text = "alt";
    w.Schreiben(s3);
    TextAlsDatei(dir.Datei("a.fb0"), s3.Daten());
    TFensterDatenblattDatenArray fb(dir.Datei("a.fb0"));
    ASSERT_TRUE(fb.Oeffnen({8}));
    EXPECT_EQ(fb.DatenHolen(8).Feld[0].Text, "alt");
    ASSERT_TRUE(fb.Speichern());
    EXPECT_EQ(Int(DateiAlsText(fb.Datei()), 94), 3);
}

TEST(DatenblattDateien, BeschaedigteDateiBleibtUndDerNutzerErfaehrtEs) {
    TTestVerzeichnis dir;
    TEBDatenblattDatenArray eb(dir.Datei("h.eb0"));
    eb.DatenHolen(1, 0).Feld[0].Text = std::string(300, 'a');
    eb.DatenHolen(2, 0).Feld[0].Text = "b";
    ASSERT_TRUE(eb.Speichern());
    const std::string ganz = DateiAlsText(eb.Datei());

    struct TFall {
        const char* was;
        std::string inhalt;
    };
    std::string falscheArt = ganz;
    falscheArt[90] = 7;
    std::string zuViele = ganz;
    zuViele[98] = 3;
    std::string langerText = ganz;
    langerText[512 + 8 + 8] = char(0xFF); // the first text's length runs past the file
    const TFall faelle[] = {
        {"empty file", ""},
        {"cut in the header", ganz.substr(0, 300)},
        {"cut in the second record", ganz.substr(0, ganz.size() - 5)},
        {"other kind", falscheArt},
        {"more records than stored", zuViele},
        {"text length past the end", langerText},
    };
    for (const TFall& f : faelle) {
        TextAlsDatei(eb.Datei(), f.inhalt);
        TMessageBoxProtokoll boxen;
        TEBDatenblattDatenArray a(eb.Datei());
        EXPECT_FALSE(a.Oeffnen({{1, 0}, {2, 0}})) << f.was;
        ASSERT_EQ(boxen.Aufrufe().size(), 1u) << f.was;
        EXPECT_EQ(boxen.Aufrufe()[0].text, "Datenblatt-Daten: \xD6"
                                           "ffnen gescheitert")
            << f.was;
        EXPECT_EQ(boxen.Aufrufe()[0].caption, "Info") << f.was;
        // The file is still there as it was; the records are the defaults.
        EXPECT_EQ(DateiAlsText(eb.Datei()), f.inhalt) << f.was;
        ASSERT_EQ(a.Daten().size(), 2u) << f.was;
        EXPECT_EQ(a.Daten()[0].Feld[0].Text, "") << f.was;
        // A successful save replaces it.
        a.DatenHolen(2, 0).Feld[0].Text = "neu";
        ASSERT_TRUE(a.Speichern()) << f.was;
        TEBDatenblattDatenArray b(eb.Datei());
        EXPECT_TRUE(b.Oeffnen({{2, 0}})) << f.was;
        EXPECT_EQ(b.DatenHolen(2, 0).Feld[0].Text, "neu") << f.was;
    }

    // A damaged page file: message, file kept, defaults.
    TFixDaten pb(dir.Datei("h.pb0"));
    ASSERT_TRUE(pb.Speichern());
    std::string p = DateiAlsText(pb.Datei());
    p[94] = 9;
    TextAlsDatei(pb.Datei(), p);
    TMessageBoxProtokoll boxen;
    TFixDaten pb2(pb.Datei());
    pb2.Projekt.Felder[0].Text = "vorher";
    EXPECT_FALSE(pb2.Oeffnen());
    EXPECT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(DateiAlsText(pb.Datei()), p);
    EXPECT_EQ(pb2.Projekt.Felder[0].Text, "vorher");

    // A window file of a wrong kind gives the window sheet's own message.
    TextAlsDatei(dir.Datei("h.fb0"), ganz);
    TFensterDatenblattDatenArray fb(dir.Datei("h.fb0"));
    EXPECT_FALSE(fb.Oeffnen({1}));
    EXPECT_EQ(boxen.Aufrufe().back().text, "Fensterdatenblatt: \xD6"
                                           "ffnen gescheitert");
}

TEST(DatenblattDateien, LangeTexteUndLeereTexte) {
    TTestVerzeichnis dir;
    TDatenblattEditfeld f;
    f.TextSetzen(std::string(70000, 'z'));
    EXPECT_EQ(f.Text.size(), kEditfeldTextMax);
    TFensterDatenblattDatenArray fb(dir.Datei("l.fb0"));
    fb.DatenHolen(1).Feld[0] = f;
    // A text grown past the limit in memory is still written within it.
    fb.DatenHolen(1).Feld[1].Text = std::string(65536, 'y');
    ASSERT_TRUE(fb.Speichern());
    TFensterDatenblattDatenArray wieder(fb.Datei());
    ASSERT_TRUE(wieder.Oeffnen({1}));
    EXPECT_EQ(wieder.DatenHolen(1).Feld[0].Text.size(), kEditfeldTextMax);
    EXPECT_EQ(wieder.DatenHolen(1).Feld[1].Text.size(), kEditfeldTextMax);

    // An empty text is stored as length 0 and no bytes.
    TBinaerSchreiber s;
    TDatenblattEditfeld leer;
    leer.Schreiben(s);
    EXPECT_EQ(s.Groesse(), 10u);
}

TEST(DatenblattDateien, FehlgeschlagenesSpeichernBehaeltDieAlteDatei) {
    TTestVerzeichnis dir;
    TEBDatenblattDatenArray eb(dir.Pfad() + "/fehlt/ordner/h.eb0");
    eb.DatenHolen(1, 0);
    TMessageBoxProtokoll boxen;
    EXPECT_FALSE(eb.Speichern());
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text, "Fehler beim Speichern der Datenblatt-Daten");
}

// Values a side file can hold beyond what the pages can set: first page numbers are limited to
// 0 .. 999, input-field heights to one page, column widths to 0 .. 100 per cent (a slot that
// is not a number takes the fresh slot's 50).
TEST(DatenblattDateien, WerteAusserhalbDesBereichsWerdenBegrenzt) {
    TTestVerzeichnis dir;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    TFixDaten pb(dir.Datei("haus.pb0"));
    pb.DeckblattErsteSeite = INT32_MAX;
    pb.GlaserVergleich.ErsteSeite = INT32_MIN;
    pb.BtSpalten.ErsteSeite = 1000;
    pb.Projekt.Felder[0].Hoehe = INT32_MAX;
    pb.Projekt.Felder[1].Hoehe = -7;
    pb.Energie.Saetze[0].Breite[0] = 1e300;
    pb.Energie.Saetze[0].Breite[1] = -1e300;
    pb.Energie.Saetze[0].Breite[2] = nan;
    pb.Energie.Saetze[0].Breite[3] = inf;
    pb.Energie.Saetze[0].Breite[4] = 12.5;
    ASSERT_TRUE(pb.Speichern());
    TFixDaten neu(pb.Datei());
    ASSERT_TRUE(neu.Oeffnen());
    EXPECT_EQ(neu.DeckblattErsteSeite, 999);
    EXPECT_EQ(neu.GlaserVergleich.ErsteSeite, 0);
    EXPECT_EQ(neu.BtSpalten.ErsteSeite, 999);
    EXPECT_EQ(neu.FnstSpalten.ErsteSeite, 1);
    EXPECT_EQ(neu.Projekt.Felder[0].Hoehe, kEditfeldHoeheGroesst);
    EXPECT_EQ(neu.Projekt.Felder[1].Hoehe, 0);
    EXPECT_EQ(neu.Projekt.Felder[2].Hoehe, 10);
    const double* b = neu.Energie.Saetze[0].Breite;
    EXPECT_EQ(b[0], 100.0);
    EXPECT_EQ(b[1], 0.0);
    EXPECT_EQ(b[2], 50.0);
    EXPECT_EQ(b[3], 50.0);
    EXPECT_EQ(b[4], 12.5);

    TEBDatenblattDatenArray eb(dir.Datei("haus.eb0"));
    eb.DatenHolen(1, 0).Feld[0].Hoehe = INT32_MIN;
    ASSERT_TRUE(eb.Speichern());
    TEBDatenblattDatenArray eb2(eb.Datei());
    ASSERT_TRUE(eb2.Oeffnen({{1, 0}}));
    EXPECT_EQ(eb2.DatenHolen(1, 0).Feld[0].Hoehe, 0);
}

} // namespace
