// The summer heat protection sheets of both standards and the KfW CO2 confirmation, laid out
// over rooms, windows and KfW results that the fixture sets as the room check and the KfW
// computation would have stored them.
#include "main/documents/certificates/sommerschutz.h"
#include "main/documents/dokumente.h"
#include "main/report/tests/bericht_umgebung.h"
#include "model/physics/tests/bilanz_testgebaeude.h"
#include "model/physics/unvollstaendig.h"
#include "model/sommer.h"
#include "platform/kern/text.h"
#include "testing/seiten/seitenguete.h"
#include "testing/seiten/seiten_werkzeug.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

int Anzahl(const std::vector<std::string>& t, const std::string& s) {
    return int(std::count(t.begin(), t.end(), s));
}

// Fixture for the summer sheets: SetUp registers the drivers and fills the description lines the
// sheet header prints, and the helpers Fenster and Raum append windows and rooms to the A1 lists
// or the standard lists, chosen by the a1 flag.
class Sommerschutz : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered before any window opens, because Seiten expects each recorded sheet to report
        // no missing driver.
        SommerTreiberRegistrieren();
        TBeschreibung& b = u.projekt->Beschreibung;
        std::strcpy(b.Zeile[2], "Neubau Hansen");
        std::strcpy(b.Zeile[3], "Lindenweg 4");
        std::strcpy(b.Zeile[4], "24103");
        std::strcpy(b.Zeile[5], "Kiel");
        // Region 1 is the default here; tests that check the heightened-load texts set region 2
        // themselves.
        u.v->SommerKlimaregion = 1;
    }

    // Every window gets the same g 0.6, F_C 0.5 and glass share 0.7, so a window of 1.5 m² has a
    // predictable product: 1.5 · 0.6 · 0.5 = 0.45 on the A1 sheet, and 0.45 · 0.7 = 0.315 where
    // F_F enters.
    TSWFenster* Fenster(bool a1, int16_t nummer, const char* name, double flaeche) {
        auto* f = new TSWFenster;
        f->Nummer = nummer;
        std::strcpy(f->Name, name);
        f->A = flaeche;
        f->g = 0.6;
        f->F_C = 0.5;
        f->Glasanteil = 0.7;
        f->Neigung = 90;
        f->Orientierung = 0;
        std::strcpy(f->Sonnenschutz, "Rollladen");
        (a1 ? u.v->SWFensterA1 : u.v->SWFenster)->Add(f);
        return f;
    }

    // Room defaults describe a passed A1 check: stored S_vorh 0.123 at most S_max 0.18, Erfuellt
    // 1, A_HF 12.5 m² and A_G_A1 20 m²; tests override single fields for failed or missing cases.
    TSWRaum* Raum(bool a1, int16_t nummer, const char* name, int fenster) {
        auto* r = new TSWRaum;
        r->Nummer = nummer;
        std::strcpy(r->Name, name);
        r->NachweisA1 = 1;
        r->A_HF = 12.5;
        r->A_G_A1 = 20;
        r->A_Wand_A1 = 14;
        r->A_Dach_A1 = 0;
        r->S_vorh = 0.123;
        r->S_max = 0.18;
        r->Erfuellt = 1;
        for (int i = 0; i < fenster; ++i) {
            // Window numbers are 100 · room number + index, so room 1 gets 100, 101, … and rooms
            // keep apart while each has fewer than 100 windows; the A1 test relies on 100 being
            // the first window of room 1.
            const int16_t n = int16_t(100 * nummer + i);
            Fenster(a1, n, ("F" + std::to_string(i + 1)).c_str(), 1.5);
            // The room refers to its windows only by type and number, so the number given to
            // Fenster must match this entry.
            r->Fenster.Add(TTypNummer(TTypNummer::Fenster, n));
        }
        (a1 ? u.v->SWRaeumeA1 : u.v->SWRaeume)->Add(r);
        return r;
    }

    // Records every page of the opened sheet and checks that the layout found a driver for each
    // element.
    template <class F> std::vector<TAnzeigeliste> Seiten(F* f) {
        std::vector<TAnzeigeliste> s = SeitenAufzeichnen(*f);
        EXPECT_TRUE(f->FehlendeTreiber.empty());
        return s;
    }

    TBerichtUmgebung u;
};

TEST_F(Sommerschutz, EinRaumJeSeiteMitFenstertabelleUndVerdikt) {
    TSWRaum* wohnen = Raum(false, 1, "Wohnen", 2);
    TSWRaum* kind = Raum(false, 2, "Kind", 0);
    // S_vorh 0.2 above S_max 0.15 with Erfuellt 0: the second page must print the failed condition
    // "0,200 > 0,150".
    kind->S_vorh = 0.2;
    kind->S_max = 0.15;
    kind->Erfuellt = 0;
    // Bauart 1 is expected to print as " leichte Bauart " on the second page.
    kind->Bauart = 1;
    // This intermediate value is printed as a rounded percentage: 0.654 gives "f = 65%".
    kind->Zwischenwerte[6] = 0.654;
    // Region 2 switches on the texts of the area with heightened summer load checked below.
    u.v->SommerKlimaregion = 2;
    (void)wohnen;
    auto* f = u.Oeffnen(new TSWDatenWindow(*u.client, "Sommer", 17));
    std::vector<TAnzeigeliste> seiten = Seiten(f);
    // One room per page: two rooms give exactly two pages.
    ASSERT_EQ(seiten.size(), 2u);
    const std::vector<std::string> s1 = SeitenTexte(seiten, 1), s2 = SeitenTexte(seiten, 2);
    EXPECT_TRUE(std::any_of(s1.begin(), s1.end(), [](const std::string& t) {
        return t.find(A("Sommerlicher Wärmeschutz nach DIN 4108-2")) != std::string::npos;
    }));
    EXPECT_TRUE(HatText(s1, " Projekt:"));
    EXPECT_TRUE(HatText(s1, " Neubau Hansen"));
    EXPECT_TRUE(HatText(s1, "Lindenweg 4, 24103 Kiel"));
    EXPECT_TRUE(HatText(s1, A(" Gebiet mit erhöhter sommerlicher Belastung, max. mittlere monatl. "
                              "Außentemperatur > 18°C")));
    EXPECT_TRUE(HatText(s1, " Wohnen"));
    // Symbols with their indexes lowered: A_HF is "A" and the index "HF".
    EXPECT_TRUE(ZeileEnthaelt(
        seiten,
        " Außenwandfläche des Raumes (inkl. Fensterfläche) der Hauptfassade: AHF =  12,50 m² "));
    // Two windows: each with its product A_W * g * F_C * F_F, and the sums.
    EXPECT_TRUE(HatText(s1, " F1"));
    EXPECT_TRUE(HatText(s1, " F2"));
    EXPECT_EQ(Anzahl(s1, A(" Süd ")), 2);
    // Each of the two 1.5 m² windows: 1.5 · 0.6 · 0.5 · 0.7 = 0.315; the sums are 3,00 m² and
    // 0.630.
    EXPECT_EQ(Anzahl(s1, "0,315 "), 2);
    EXPECT_TRUE(HatText(s1, A("3,00 m² ")));
    EXPECT_TRUE(HatText(s1, "0,630 "));
    EXPECT_EQ(Anzahl(s1, " Sonnenschutzvorrichtung: Rollladen"), 2);
    EXPECT_TRUE(ZeileEnthaelt(seiten,
                              " Sonneneintragskennwert S = Σ(AW · g · FC) · (FF / 0,7) / AHF = "
                              "0,123"));
    // "<=" is the sign ≤ of the symbol face, between the runs of the sentence.
    EXPECT_TRUE(HatText(s1, " Bedingung S "));
    EXPECT_TRUE(HatText(s1, "max"));
    EXPECT_TRUE(HatText(s1, A(" ist erfüllt, da 0,123 ")));
    EXPECT_TRUE(ZeileEnthaelt(seiten, " Bedingung S ≤ Smax ist erfüllt, da 0,123 ≤ 0,180"));
    EXPECT_TRUE(HatText(s1, " 0,180"));
    EXPECT_EQ(std::count(s1.begin(), s1.end(), std::string("\xA3")), 2);
    EXPECT_TRUE(
        HatText(s1, A(" Die Anforderungen für den Raum 'Wohnen' nach DIN 4108-2 sind erfüllt. ")));
    EXPECT_TRUE(HatText(s1, A(" Erhöhte sommerliche Belastung ")));
    // The second room on its own page: no windows, zero sums, a failed condition.
    EXPECT_TRUE(HatText(s2, " Kind"));
    EXPECT_FALSE(HatText(s1, " Kind"));
    // Kind has no windows, so the table sums print as zero.
    EXPECT_TRUE(HatText(s2, A("0,00 m² ")));
    EXPECT_TRUE(HatText(s2, "0,000 "));
    EXPECT_TRUE(HatText(s2, " leichte Bauart "));
    EXPECT_TRUE(HatText(s2, A(" Fensterflächenanteil f = 65% ")));
    EXPECT_TRUE(ZeileEnthaelt(seiten, " Bedingung S ≤ Smax ist nicht erfüllt, da 0,200 > 0,150"));
    EXPECT_TRUE(HatText(s2, A(" Die Anforderungen für den Raum 'Kind' nach DIN 4108-2 sind nicht "
                              "erfüllt. ")));
    SeitenAlsPNG(*f, std::string(KV_TEST_AUSGABE) + "/sommerschutz", 1);
    u.Schliessen(f);
}

// A window's name stands over both rows of the window: a name as long as the sample's takes two
// lines in about the size of the table, not one line in a much smaller size.
TEST_F(Sommerschutz, LangerFensternameInDerGroesseDerTabelle) {
    TSWRaum* r = Raum(false, 1, "Wohnen", 1);
    (void)r;
    TSWFenster* f1 = (*u.v->SWFenster)[0];
    std::strcpy(f1->Name, A("Fenstertür Uw 1,2 Wohnen Süd").c_str());
    auto* f = u.Oeffnen(new TSWDatenWindow(*u.client, "Sommer", 17));
    std::vector<TAnzeigeliste> seiten = Seiten(f);
    ASSERT_FALSE(seiten.empty());
    // The " Süd " run of the window table gives the reference height of the table's text size.
    const TDCPrimitiv* sued = seiten[0].TextMit(A(" Süd "));
    ASSERT_NE(sued, nullptr);
    int laeufe = 0;
    for (const TDCPrimitiv* p : seiten[0].Texte()) {
        if (p->text.find("Fenstert") != std::string::npos ||
            p->text.find("Wohnen S") != std::string::npos) {
            ++laeufe;
            // Each run of the long name must be at least 80 % of the reference height (10 · cy ≥ 8
            // · cy_ref), so a name shrunk to fit one line fails here.
            EXPECT_GE(10 * p->ausdehnung.cy, 8 * sued->ausdehnung.cy) << p->text;
        }
    }
    EXPECT_GE(laeufe, 1);
    SeitenAlsPNG(*f, std::string(KV_TEST_AUSGABE) + "/sommerschutz_fenstername", 1);
    u.Schliessen(f);
}

// Eight windows of 1.5 m² each must all be listed, with a summed area of 8 · 1.5 = 12,00 m².
TEST_F(Sommerschutz, AchtFensterFuellenDenBlock) {
    Raum(false, 1, "Atelier", 8);
    auto* f = u.Oeffnen(new TSWDatenWindow(*u.client, "Sommer", 17));
    std::vector<TAnzeigeliste> seiten = Seiten(f);
    const std::vector<std::string> t = SeitenTexte(seiten);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_TRUE(HatText(t, " F" + std::to_string(i))) << i;
    }
    EXPECT_EQ(Anzahl(t, " Sonnenschutzvorrichtung: Rollladen"), 8);
    EXPECT_TRUE(HatText(t, A("12,00 m² ")));
    u.Schliessen(f);
}

TEST_F(Sommerschutz, FehlendeDatenOhneTabelleUndOhneVerdikt) {
    TSWRaum* r = Raum(false, 1, "Bad", 1);
    // S_vorh -1 marks the missing value; the sheet must drop table and verdict even though
    // Erfuellt stays 1, and must not print the -1 itself.
    r->S_vorh = -1;
    r->S_max = 0.18;
    r->Erfuellt = 1;
    auto* f = u.Oeffnen(new TSWDatenWindow(*u.client, "Sommer", 17));
    const std::vector<std::string> t = SeitenTexte(Seiten(f));
    EXPECT_TRUE(
        HatText(t, A(" Fehlende Daten: Nachweis kann für diesen Raum nicht geführt werden!")));
    EXPECT_FALSE(HatText(t, A(" Zugehörige Fenster ")));
    for (const std::string& x : t) {
        EXPECT_EQ(x.find("Bedingung"), std::string::npos) << x;
        EXPECT_EQ(x.find(A("sind erfüllt")), std::string::npos) << x;
        EXPECT_EQ(x.find("-1,000"), std::string::npos) << x;
    }
    u.Schliessen(f);
}

TEST_F(Sommerschutz, GenaueresVerfahrenMitBemerkung) {
    TSWRaum* r = Raum(false, 1, "Halle", 1);
    // Not an A1 check but the more exact method: the sheet prints the comment and a verdict of
    // that method instead of the S_max row.
    r->NachweisA1 = 0;
    r->NachweisArt = 1;
    std::strcpy(r->KommentarGenau, "Simulation nach Anhang");
    auto* f = u.Oeffnen(new TSWDatenWindow(*u.client, "Sommer", 17));
    const std::vector<TAnzeigeliste> seiten = Seiten(f);
    EXPECT_TRUE(seiten[0].Enthaelt("Simulation nach Anhang"));
    const std::vector<std::string> t = SeitenTexte(seiten);
    EXPECT_TRUE(
        HatText(t, A("Der Nachweis für den Raum kann nicht nach DIN 4108-2 geführt werden.")));
    EXPECT_TRUE(HatText(t, A(" Zugehörige Fenster ")));
    EXPECT_TRUE(HatText(t, A(" Die Anforderungen für den Raum 'Halle' sind nach einem genaueren "
                             "Berechnungsverfahren nicht erfüllt. ")));
    EXPECT_FALSE(HatText(t, A(" Sonneneintrags-Höchstwert S-max ")));
    u.Schliessen(f);
}

TEST_F(Sommerschutz, NachA1MitFlaechenDachfensterUndKlimaregion) {
    // Region 2 is expected to print as "Klimaregion C" on the A1 sheet.
    u.v->SommerKlimaregion = 2;
    TSWRaum* r = Raum(true, 1, "Studio", 2);
    // Window 100 is the first window of room 1, so of Studio's two windows one prints " ja " and
    // the other " nein ".
    u.v->SWFensterA1->FirstThat([](const TSWFenster& x) { return x.Nummer == 100; })->Dachfenster =
        1;
    r->S_vorh = 0.09;
    r->S_max = 0.12;
    auto* f = u.Oeffnen(new TSWA1DatenWindow(*u.client, "Sommer A1", 18));
    const std::vector<TAnzeigeliste> seiten = Seiten(f);
    const std::vector<std::string> t = SeitenTexte(seiten);
    EXPECT_TRUE(HatText(t, " Sommer-Klimaregion: "));
    // ">=" as the sign ≥ of the symbol face.
    EXPECT_TRUE(
        HatText(t, A(" Klimaregion C: sommerheiß, max. mittlere monatl. Außentemperatur ")));
    EXPECT_TRUE(HatText(t, "\xB3"));
    EXPECT_TRUE(HatText(t, A(" 18°C ")));
    EXPECT_TRUE(HatText(t, " Klimaregion C "));
    EXPECT_TRUE(HatText(t, A("20,00 m² ")));
    EXPECT_TRUE(HatText(t, " ja "));
    EXPECT_TRUE(HatText(t, " nein "));
    // The A1 product leaves out F_F.
    EXPECT_EQ(Anzahl(t, "0,450 "), 2);
    EXPECT_TRUE(ZeileEnthaelt(seiten, " Sonneneintragskennwert S = Σ(AW · g · FC) / AG = 0,090"));
    EXPECT_TRUE(HatText(t, " 0,120 "));
    // The A1 sheet has no window area share line.
    EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](const std::string& x) {
        return x.find("Fensterfl") != std::string::npos;
    }));
    EXPECT_TRUE(HatText(t, A(" Die Anforderungen für den Raum 'Studio' nach E DIN 4108-2/A1 sind "
                             "erfüllt ")));
    u.Schliessen(f);
}

TEST_F(Sommerschutz, KfWStricheFuerFehlendeTraegerUndPhotovoltaik) {
    auto* nachher = new TProjekt;
    std::strcpy(nachher->Name, "Variante 2");
    nachher->Variantennummer = 1;
    u.projekt->Projekte->Add(nachher);
    // Both variants share V_e 500, so both columns print 500,00 and 160,00 (0.32 · 500 = 160); Q_h
    // is halved from 24000 to 12000.
    u.v->V_e = 500;
    u.v->Jahresspalte = 12;
    u.v->Q_h[12] = 24000;
    nachher->V_e = 500;
    nachher->Jahresspalte = 12;
    nachher->Q_h[12] = 12000;
    TGesamtProjekt& g = *u.projekt;
    g.KfWVariante[0] = 0;
    g.KfWVariante[1] = 1;
    std::strcpy(g.KfWEnergietraegerName[0][0], "Erdgas");
    g.KfWEnergietraeger[0][0] = 0;
    g.KfWPhotovoltaik[1] = 1;
    g.KfWPhotovoltaikLeistung[1] = 2.5;
    // Each variant with a placed wall, so that its stored Q_h can be that of a balance of its
    // inputs (a variant without components has none).
    for (TProjekt* p : {u.v, nachher}) {
        // Each variant gets a placed wall, so that BilanzGelaufen accepts the stored Q_h before
        // the KfW computation reads it.
        TestPBauteil(*p, 90, TestTyp(*p, 90, 0, 0.35), 100.0, TestFassade(*p, 90, 1, 0, 90.0));
        p->A_Bauteile = 100.0;
        ASSERT_TRUE(BilanzGelaufen(*p));
    }
    ASSERT_EQ(g.KfWCO2Berechnen(), 0);
    std::strcpy(g.KfWBeschreibung[1], A("Dach gedämmt").c_str());
    auto* f = u.Oeffnen(new TKfWCO2Window(*u.client, "KfW", 19));
    const std::vector<TAnzeigeliste> seiten = Seiten(f);
    const std::vector<std::string> t = SeitenTexte(seiten);
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string& x) {
        return x.find(A("KfW-CO2-Gebäudesanierungs-Programm, Maßnahme-Paket 4")) !=
               std::string::npos;
    }));
    EXPECT_TRUE(HatText(t, " Vor der Modernisierung "));
    EXPECT_TRUE(HatText(t, " Nach der Modernisierung "));
    EXPECT_EQ(Anzahl(t, "500,00"), 2);
    EXPECT_EQ(Anzahl(t, "160,00"), 2);
    EXPECT_TRUE(HatText(t, "24.000,00"));
    EXPECT_TRUE(HatText(t, " Erdgas"));
    EXPECT_TRUE(HatText(t, "1,08            "));
    EXPECT_EQ(Anzahl(t, "100,0 %       "), 4); // the carrier rows' shares and the sum rows
    // Carriers 2 and 3 and the absent deductions as dashes.
    EXPECT_GE(Anzahl(t, " --            "), 4);
    // The dashes of a value column stand in one place whatever row they are in: one place for
    // the first column and one for each of the three value columns.
    std::set<int> striche;
    for (const TDCPrimitiv* p : seiten[0].Texte()) {
        if (p->text.rfind(" --", 0) == 0) {
            // x positions are rounded to whole units so that dashes of one column in different
            // rows fall into the same set entry.
            striche.insert(int(std::lround(p->x)));
        }
    }
    EXPECT_EQ(striche.size(), 4u);
    EXPECT_TRUE(HatText(t, " Pauschal Photovoltaikanlage (2,50 kW peak)"));
    char gutschrift[32];
    // Formatted with a point and then switched to a comma to match the German number form on the
    // page; the trailing blanks belong to the run as the page stores it.
    std::snprintf(gutschrift, sizeof gutschrift, "%.1f       ", g.KfWPhotovoltaikGutschrift[1]);
    std::replace(gutschrift, gutschrift + std::strlen(gutschrift), '.', ',');
    EXPECT_TRUE(HatText(t, gutschrift));
    char einsparung[64];
    std::snprintf(einsparung, sizeof einsparung, "%.1f", g.KfWCO2Einsparung);
    std::replace(einsparung, einsparung + std::strlen(einsparung), '.', ',');
    EXPECT_TRUE(HatText(t, A(" Mit den Maßnahmen wird eine CO2-Einsparung von ") + einsparung +
                               A(" kg pro m² Gebäudenutzfläche und Jahr erreicht.")));
    // Only the remark after the modernisation has a block.
    bool bemerkung = false;
    for (const TAnzeigeliste& s : seiten) {
        bemerkung = bemerkung || s.Enthaelt("Dach ged");
    }
    EXPECT_TRUE(bemerkung);
    EXPECT_TRUE(HatText(t, " Name, Anschrift und Funktion des Aufstellers"));
    SeitenAlsPNG(*f, std::string(KV_TEST_AUSGABE) + "/kfw", 1);
    u.Schliessen(f);
}

// The signature block never stands alone on a page: whatever the length of the remarks before
// it, the page that holds the signatures also holds the calculation basis.
TEST_F(Sommerschutz, KfWUnterschriftenBleibenBeiDenBerechnungsgrundlagen) {
    auto* nachher = new TProjekt;
    std::strcpy(nachher->Name, "Variante 2");
    nachher->Variantennummer = 1;
    u.projekt->Projekte->Add(nachher);
    for (TProjekt* v : {u.v, nachher}) {
        v->V_e = 500;
        v->Jahresspalte = 12;
        v->Q_h[12] = 20000;
    }
    TGesamtProjekt& g = *u.projekt;
    g.KfWVariante[0] = 0;
    g.KfWVariante[1] = 1;
    std::strcpy(g.KfWEnergietraegerName[0][0], "Erdgas");
    g.KfWEnergietraeger[0][0] = 0;
    ASSERT_EQ(g.KfWCO2Berechnen(), 0);
    // Each remark length opens a new sheet; the remark lines grow the first block until the basis
    // and signatures are pushed onward.
    bool getrennt = false; // some remark length puts the break between the two blocks' rows
    for (int zeilen : {0, 2, 4, 6, 8, 10, 12, 14, 16, 20, 24}) {
        SCOPED_TRACE(zeilen);
        std::string bemerkung;
        for (int i = 0; i < zeilen; ++i) {
            bemerkung += "Bemerkung Zeile " + std::to_string(i + 1) + "\n";
        }
        std::strcpy(g.KfWBeschreibung[0], bemerkung.c_str());
        auto* f = u.Oeffnen(new TKfWCO2Window(*u.client, "KfW", 19));
        const std::vector<TAnzeigeliste> seiten = Seiten(f);
        // -1 means not found; a missing basis then fails the equality with the signature page.
        int basis = -1, unterschriften = -1;
        for (size_t i = 0; i < seiten.size(); ++i) {
            if (seiten[i].Enthaelt("Berechnungsgrundlagen")) {
                basis = int(i);
            }
            if (seiten[i].Enthaelt("Name, Anschrift und Funktion des Aufstellers")) {
                unterschriften = int(i);
            }
        }
        ASSERT_GE(unterschriften, 0);
        EXPECT_EQ(basis, unterschriften);
        // The confirmation before the basis stays on the first page when there is room.
        getrennt = getrennt ||
                   (unterschriften > 0 && seiten[unterschriften - 1].Enthaelt(" Best\xE4tigung "));
        // Only the layout with eight remark lines is saved as an image.
        if (zeilen == 8) {
            SeitenAlsPNG(*f, std::string(KV_TEST_AUSGABE) + "/kfw_unterschriften", 1);
        }
        u.Schliessen(f);
    }
    EXPECT_TRUE(getrennt);
}

} // namespace

// A room's comment of 292 lines, and one of a single word as long as the field holds: the
// comment block stays on its page (the 292 lines are cut after the last line that fits, with a
// note), and nothing of the sheet is drawn beyond the print area.
TEST_F(Sommerschutz, LangeBemerkungBleibtAufDerSeite) {
    // 292 lines of "Z" plus three digits and CR LF, 6 characters each, 1752 in all; z[8] holds one
    // line with its terminator.
    std::string zeilen;
    for (int i = 1; i <= 292; ++i) {
        char z[8];
        std::snprintf(z, sizeof z, "Z%03d\r\n", i);
        zeilen += z;
    }
    TSWRaum* raeume[2] = {Raum(false, 1, "Halle", 1), Raum(true, 1, "Halle", 1)};
    TSWRaum* r = raeume[0];
    // The long text must fit the field with its terminator, or strcpy below would write past it.
    ASSERT_LT(zeilen.size(), sizeof r->Kommentar);
    const struct {
        std::string text;
        bool gekuerzt;
    } faelle[] = {{zeilen, true}, {std::string(sizeof r->Kommentar - 1, 'x'), false}};
    for (const auto& fall : faelle) {
        // Both rooms, of the standard and the A1 list, get the same comment, so each view type has
        // a room to print it.
        for (TSWRaum* x : raeume) {
            std::strcpy(x->Kommentar, fall.text.c_str());
        }
        for (int art : {17, 18}) {
            SCOPED_TRACE(std::to_string(fall.text.size()) + " Zeichen, Ansicht " +
                         std::to_string(art));
            auto* f = u.Oeffnen(new TSWDatenWindow(*u.client, "Sommer", art));
            std::vector<TAnzeigeliste> seiten;
            ASSERT_TRUE(SeitenAlsPNG(*f,
                                     std::string(KV_TEST_AUSGABE) + "/sommer_bemerkung_" +
                                         std::to_string(fall.text.size()) + "_" +
                                         std::to_string(art),
                                     1, &seiten));
            // The print area every primitive is checked against, with a tolerance of 2 units on
            // each side.
            const TRect a = f->SeitenRechteck;
            bool hinweis = false;
            int zeichen = 0;
            for (const TAnzeigeliste& l : seiten) {
                for (const TDCPrimitiv& p : l.primitive) {
                    const TRect g = PrimitivGrenzen(p);
                    // The page-sized primitive is skipped; it lies outside the print area by
                    // nature.
                    if (g == TRect(0, 0, f->Seitenbreite, f->Seitenhoehe)) {
                        continue; // the white sheet under the page
                    }
                    EXPECT_TRUE(g.left >= a.left - 2 && g.top >= a.top - 2 &&
                                g.right <= a.right + 2 && g.bottom <= a.bottom + 2)
                        << PrimitivName(p.art) << " [" << g.left << "," << g.top << "," << g.right
                        << "," << g.bottom << "] " << p.text;
                    hinweis = hinweis || p.text.find(A("Text gekürzt")) != std::string::npos;
                    // Runs made only of 'x' are pieces of the long word; their lengths must add up
                    // to the whole word when nothing is cut.
                    if (!p.text.empty() && p.text.find_first_not_of('x') == std::string::npos) {
                        zeichen += int(p.text.size());
                    }
                }
            }
            EXPECT_EQ(hinweis, fall.gekuerzt);
            if (!fall.gekuerzt) {
                // Every character of the long word is printed, broken over lines.
                EXPECT_EQ(zeichen, int(fall.text.size()));
            }
            u.Schliessen(f);
        }
    }
}
