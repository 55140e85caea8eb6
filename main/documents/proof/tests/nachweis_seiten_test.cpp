// The EnEV proof through its pages: sections and page breaks by proof case, the cover, the
// contents page against the pages the headings are drawn on, the project-data table.
#include "nachweis_umgebung.h"

#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>

namespace {

// Headings of the sections as the contents lists them, with whether the section begins a page.
struct TAbschnitt {
    // Written in UTF-8 and converted with A before it is compared, both with the contents entry
    // and, through Ueberschrift, with the drawn heading.
    const char* titel;
    // When true, the entry's expected page is one past the previous entry's page (after any
    // seitenDavor pages); when false, the section shares the previous entry's page.
    bool neueSeite;
    int seitenDavor = 0; // pages without a contents entry before it (the component method)
};

// One proof case with the contents it must produce.
struct TFall {
    // The case number given to NachweisfallSetzen, which the test also requires
    // WelcherNachweisEnEV to report back.
    int fall;
    std::vector<TAbschnitt> abschnitte; // in document order
    // The window's page count must equal the last entry's page plus this number.
    int weitereSeiten;                  // pages after the last listed heading's page
};

// Holds no state; each TFall value runs as its own test, named "Fall" plus the case number by the
// generator passed to INSTANTIATE_TEST_SUITE_P.
class NachweisFaelle : public ::testing::TestWithParam<TFall> {};

// Which heading text is drawn for a contents title.
std::string Ueberschrift(const std::string& titel) {
    // Contents titles whose drawn heading carries a different text; every other title is drawn
    // exactly as the contents lists it.
    static const std::pair<const char*, const char*> andere[] = {
        {"Änderung von Außenbauteilen", "EnEV Anhang 3 Änderung von Außenbauteilen"},
        {"Gebäude-Erweiterung", "EnEV §8 Erweiterung"},
        {"Nachrüstungsverpflichtungen", "EnEV §9 Nachrüstungsverpflichtungen"},
        {"Aufrechterhaltung der energetischen Qualität", "EnEV §10 Aufrechterhaltung"},
    };
    // The keys are UTF-8 and titel arrives already converted, so each key goes through A before
    // the comparison.
    for (const auto& [t, u] : andere) {
        if (A(t) == titel) {
            return A(u);
        }
    }
    // No mapping found: the heading is the title itself.
    return titel;
}

// Checks three things for each case: the order of the entries, the page each entry names against
// the page where its heading is drawn, and the page number printed in the entry's row.
TEST_P(NachweisFaelle, AbschnitteSeitenumbruecheUndInhaltFolgenDemNachweisfall) {
    const TFall& f = GetParam();
    TNachweisUmgebung u;
    // The case and the flags are all set before the window is opened, so its first layout already
    // sees them.
    NachweisfallSetzen(*u.v, f.fall);
    ErgebnisseGehoerenZuPlatziertem(*u.v, 100.0, true);
    u.v->HinweisBestand = 1;
    u.v->HinweisAktiv = 1;
    u.v->SommerschutzPflicht = 1;
    // If the model settled on a different case, the expected sections below would not apply, so
    // the test stops here.
    ASSERT_EQ(u.v->WelcherNachweisEnEV(), f.fall);
    TDatenWindow* w = u.Fenster(0);
    // One recorded display list per page, so index 0 is page 1 and index 1 the contents page.
    const std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*w);
    ASSERT_EQ(int(seiten.size()), w->Seitenanzahl);

    // Cover on page 1, contents on page 2.
    EXPECT_EQ(Finden(seiten, A("Nachweis nach Energieeinsparverordnung")).seite, 1);
    EXPECT_EQ(Finden(seiten, "Inhalt").seite, 2);

    // The contents lists the sections in order, each with the page its heading is drawn on.
    const auto& inhalt = Nachweiszustand(*w).InhaltGezeigt;
    // An extra or missing section fails here, before the loop indexes f.abschnitte by the
    // contents' size.
    ASSERT_EQ(inhalt.size(), f.abschnitte.size());
    // Starts at the contents page, so a first entry with neueSeite is expected on page 3.
    int vorige = 2;
    for (std::size_t i = 0; i < inhalt.size(); ++i) {
        const TAbschnitt& a = f.abschnitte[i];
        SCOPED_TRACE(a.titel);
        EXPECT_EQ(inhalt[i].Titel, A(a.titel));
        // A heading the search does not find has page 0 and skips this check; the entry's page is
        // still checked against the computed sequence on the next lines.
        const TFundstelle h = FindenGenau(seiten, Ueberschrift(A(a.titel)), 3);
        if (h.seite) {
            EXPECT_EQ(h.seite, inhalt[i].Seite);
        }
        // Case 8 traced: Berechnungsgrundlagen 2+1=3, Projektdaten 3+1=4, Zusatzanforderungen
        // 4+1+1=6 because of one component-method page; with weitereSeiten 1 the window must have
        // 7 pages.
        EXPECT_EQ(inhalt[i].Seite, vorige + a.seitenDavor + (a.neueSeite ? 1 : 0));
        vorige = inhalt[i].Seite;
        // The page number stands on the contents page in the entry's row.
        const TDCPrimitiv* titel = seiten[1].TextMit(A(a.titel));
        ASSERT_NE(titel, nullptr);
        bool nummer = false;
        for (const TDCPrimitiv* p : seiten[1].Texte()) {
            // Equal tops put the number in the same row. The spaces around the number keep page 1
            // from matching inside "12".
            if (p->rechteck.top == titel->rechteck.top &&
                p->text.find(" " + std::to_string(inhalt[i].Seite) + " ") != std::string::npos) {
                nummer = true;
            }
        }
        EXPECT_TRUE(nummer) << "page " << inhalt[i].Seite;
    }
    // Catches pages appended after the last listed section beyond the expected tail.
    EXPECT_EQ(w->Seitenanzahl, vorige + f.weitereSeiten);
    // "Dieser Nachweis umfasst die Seiten 1 - N" with the page count.
    EXPECT_TRUE(seiten[0].Enthaelt("Dieser Nachweis umfasst die Seiten 1 - " +
                                   std::to_string(w->Seitenanzahl)));
}

// Each case lists its sections in document order, with the page-break flag and any unlisted pages
// in front of them.
INSTANTIATE_TEST_SUITE_P(
    Faelle, NachweisFaelle,
    ::testing::Values(
        // New building: primary energy, heat demand, additional requirements, monthly balances.
        TFall{0,
              {{"Berechnungsgrundlagen", true},
               {"Projektdaten und Anforderungen", true},
               {"Primärenergiebedarf und Anlagenbewertung", true},
               {"Heizwärmebedarf", true},
               {"Zusatzanforderungen", true},
               {"Monatsbilanzen", true}},
              1},
        // Extension: extension, retrofitting and maintenance share one page.
        TFall{2,
              {{"Berechnungsgrundlagen", true},
               {"Projektdaten und Anforderungen", true},
               {"Primärenergiebedarf und Anlagenbewertung", true},
               {"Heizwärmebedarf", true},
               {"Gebäude-Erweiterung", true},
               {"Nachrüstungsverpflichtungen", false},
               {"Aufrechterhaltung der energetischen Qualität", false},
               {"Zusatzanforderungen", true},
               {"Monatsbilanzen", true}},
              1},
        // Small volume: component method after the project data, no balance sections.
        TFall{8,
              {{"Berechnungsgrundlagen", true},
               {"Projektdaten und Anforderungen", true},
               {"Zusatzanforderungen", true, 1}},
              1},
        // Alteration without measures: component method, then retrofitting on a new page.
        TFall{12,
              {{"Berechnungsgrundlagen", true},
               {"Projektdaten und Anforderungen", true},
               {"Nachrüstungsverpflichtungen", true, 1},
               {"Aufrechterhaltung der energetischen Qualität", false},
               {"Zusatzanforderungen", true}},
              1}),
    [](const ::testing::TestParamInfo<TFall>& i) { return "Fall" + std::to_string(i.param.fall); });

// Window 1 is the project data sheet. Finden reports page 0 for text that no page shows, so the
// last three checks assert that the cover and contents pages are absent.
TEST(NachweisSeiten, AnsichtEinsBeginntMitDenProjektdatenOhneDeckblattUndInhalt) {
    TNachweisUmgebung u;
    NachweisfallSetzen(*u.v, 1);
    ErgebnisseGehoerenZuPlatziertem(*u.v, 100.0, true);
    TDatenWindow* w = u.Fenster(1);
    const std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*w);
    ASSERT_FALSE(seiten.empty());
    EXPECT_EQ(Finden(seiten, A("Projektdaten und Anforderungen")).seite, 1);
    EXPECT_EQ(FindenGenau(seiten, A("Transmissionswärmebedarf")).seite, 2);
    EXPECT_EQ(Finden(seiten, "Inhalt").seite, 0);
    EXPECT_EQ(Finden(seiten, "Berechnungsgrundlagen").seite, 0);
    EXPECT_EQ(Finden(seiten, A("Nachweis nach Energieeinsparverordnung")).seite, 0);
}

// Case 4 produces different contents depending on Q_P_Ausweisen. Each run builds a fresh
// environment, so the first run's layout cannot leak into the second.
TEST(NachweisSeiten, FallVierTitelDenWaermebedarfNachDemPrimaerenergienachweis) {
    for (int pe : {0, 1}) {
        TNachweisUmgebung u;
        NachweisfallSetzen(*u.v, 4);
        ErgebnisseGehoerenZuPlatziertem(*u.v, 100.0, true);
        u.v->Q_P_Ausweisen = uint8_t(pe);
        ASSERT_EQ(u.v->WelcherNachweisEnEV(), 4);
        TDatenWindow* w = u.Fenster(0);
        const auto seiten = SeitenAufzeichnen(*w);
        const auto& inhalt = Nachweiszustand(*w).InhaltGezeigt;
        std::vector<std::string> titel;
        for (const auto& e : inhalt) {
            titel.push_back(e.Titel);
        }
        if (pe == 0) {
            EXPECT_EQ(titel, (std::vector<std::string>{"Berechnungsgrundlagen",
                                                       "Projektdaten und Anforderungen",
                                                       A("Transmissionswärmebedarf")}));
        } else {
            EXPECT_EQ(titel, (std::vector<std::string>{
                                 "Berechnungsgrundlagen", "Projektdaten und Anforderungen",
                                 A("Primärenergiebedarf und Anlagenbewertung"),
                                 A("Heizwärmebedarf"), "Monatsbilanzen"}));
        }
        // Both expected lists have at least three titles, so titel[2] is always valid; its section
        // must actually be drawn on some page.
        EXPECT_NE(Finden(seiten, titel[2]).seite, 0);
    }
}

// After the case changes, the window is laid out again. The contents must then list only the three
// sections of the new case, without the leftover rows of the longer first layout.
TEST(NachweisSeiten, InhaltZeigtNachEinemKuerzerenLayoutKeineAltenEintraege) {
    TNachweisUmgebung u;
    NachweisfallSetzen(*u.v, 2);
    ErgebnisseGehoerenZuPlatziertem(*u.v, 100.0, true);
    u.v->HinweisBestand = 1;
    u.v->HinweisAktiv = 1;
    TDatenWindow* w = u.Fenster(0);
    auto seiten = SeitenAufzeichnen(*w);
    EXPECT_TRUE(seiten[1].Enthaelt(A("Gebäude-Erweiterung")));
    EXPECT_TRUE(seiten[1].Enthaelt(A("Nachrüstungsverpflichtungen")));
    // The project becomes a low-temperature new building: three sections remain.
    NachweisfallSetzen(*u.v, 1);
    // Tells the open window that the project changed, so the next SeitenAufzeichnen lays out the
    // new case.
    w->ProjektGeaendert(2);
    seiten = SeitenAufzeichnen(*w);
    EXPECT_FALSE(seiten[1].Enthaelt(A("Gebäude-Erweiterung")));
    EXPECT_FALSE(seiten[1].Enthaelt(A("Nachrüstungsverpflichtungen")));
    EXPECT_FALSE(seiten[1].Enthaelt("Monatsbilanzen"));
    EXPECT_TRUE(seiten[1].Enthaelt(A("Transmissionswärmebedarf")));
    EXPECT_EQ(Nachweiszustand(*w).InhaltGezeigt.size(), 3u);
}

// ---- Cover --------------------------------------------------------------------------------

TEST(Deckblatt, UntertitelJeNachweisfall) {
    TNachweisUmgebung u;
    const std::pair<int, const char*> faelle[] = {
        {0, "bei Nachweis nach § 3 der"},
        {4, "bei Nachweis nach § 3 der"},
        {1, "bei Nachweis nach § 4 der"},
        {2, "§ 8 (3) der Energieeinsparverordnung\nBauliche"},
        {5, "für ein bestehendes Gebäude mit normaler"},
        {6, "A/Ve-Verfahren"},
        {10, "geringem Volumen, Bauliche Erweiterung"},
        {12, "§ 8 der Energieeinsparverordnung\nÄnderung von Bauteilen"},
        {14, "mit eingeschränkten Anforderungen"}};
    // Each case's subtitle only has to contain its fragment; the exact equalities that follow pin
    // down which cases share a subtitle.
    for (const auto& [fall, stueck] : faelle) {
        EXPECT_NE(DeckblattUntertitelText(fall, false).find(A(stueck)), std::string::npos) << fall;
    }
    EXPECT_EQ(DeckblattUntertitelText(4, false), DeckblattUntertitelText(0, false));
    EXPECT_EQ(DeckblattUntertitelText(5, false), DeckblattUntertitelText(2, false));
    // A case outside the table yields a single line break.
    EXPECT_EQ(DeckblattUntertitelText(-1, false), "\n");
    const std::string s = DeckblattUntertitelText(0, true);
    // With the simplified flag, the subtitle ends in these 25 characters: a line break,
    // "Vereinfachtes", a space, "Verfahren" and a line break.
    EXPECT_EQ(s.substr(s.size() - 25), "\nVereinfachtes Verfahren\n");
    EXPECT_EQ(DeckblattTitelText(), "\n\nNachweis nach Energieeinsparverordnung");
}

TEST(Deckblatt, AufstellerNachGefuelltenFeldern) {
    TNachweisUmgebung u;
    TBeschreibung b;
    // An empty description still gives eight line breaks, so the block keeps its height on the
    // cover.
    EXPECT_EQ(AufstellerText(b), std::string(8, '\n'));
    std::strcpy(b.Zeile[18], "Musterstadt");
    // With only Zeile[18] filled, that text stands indented by two spaces below "aufgestellt von".
    EXPECT_EQ(AufstellerText(b), "\n\n\naufgestellt von\n  Musterstadt\n\n\n");
    std::strcpy(b.Zeile[14], "Ing.-Büro Beispiel");
    std::strcpy(b.Zeile[17], "12345");
    std::strcpy(b.Zeile[19], "0123 4567");
    std::strcpy(b.Zeile[20], "0123 4568");
    // Name, postcode with place, and phone with fax each take their own line once those fields are
    // filled.
    EXPECT_EQ(AufstellerText(b), "\n\n\naufgestellt von\n\nIng.-Büro Beispiel\n12345  "
                                 "Musterstadt\n Tel. 0123 4567  Fax 0123 4568\n\n\n");
    const std::string u2 = UnterschriftszeileText();
    // The signature line starts with 8 spaces followed by 79 underscores, 87 characters in all.
    EXPECT_EQ(u2.substr(0, 8 + 79), std::string(8, ' ') + std::string(79, '_'));
    EXPECT_NE(u2.find("\n(Ort, Datum)" + std::string(43, ' ') + "(Unterschrift)"),
              std::string::npos);
    // The range runs from the first page to first plus count minus one: 5 + 10 - 1 = 14.
    EXPECT_EQ(SeitenumfangText(5, 10), "Dieser Nachweis umfasst die Seiten 5 - 14");
}

TEST(Deckblatt, SeiteEinsZeigtTitelUntertitelAufstellerUndSeitenumfang) {
    TNachweisUmgebung u;
    NachweisfallSetzen(*u.v, 0);
    u.v->VereinfachtesVerfahren = 1;
    std::strcpy(u.projekt->Beschreibung.Zeile[14], A("Planungsbüro Nord").c_str());
    std::strcpy(u.projekt->Beschreibung.Zeile[18], "Kiel");
    TDatenWindow* w = u.Fenster(0);
    const auto seiten = SeitenAufzeichnen(*w);
    const TAnzeigeliste& s = seiten[0];
    const TDCPrimitiv* titel = s.TextMit(A("Nachweis nach Energieeinsparverordnung"));
    const TDCPrimitiv* unter = s.TextMit(A("für ein Gebäude mit normaler Innentemperatur"));
    const TDCPrimitiv* vereinfacht = s.TextMit("Vereinfachtes Verfahren");
    const TDCPrimitiv* aufsteller = s.TextMit("aufgestellt von");
    const TDCPrimitiv* buero = s.TextMit(A("Planungsbüro Nord"));
    const TDCPrimitiv* umfang = s.TextMit("Dieser Nachweis umfasst die Seiten 1 - ");
    // Every text must be found before their positions are compared; on failure the page's
    // description is printed.
    ASSERT_TRUE(titel && unter && vereinfacht && aufsteller && buero && umfang) << s.Beschreibung();
    // Larger top values lie further down the page, so these checks fix the top-to-bottom order.
    EXPECT_LT(titel->rechteck.top, unter->rechteck.top);
    EXPECT_LT(unter->rechteck.top, vereinfacht->rechteck.top);
    EXPECT_LT(vereinfacht->rechteck.top, aufsteller->rechteck.top);
    EXPECT_LT(aufsteller->rechteck.top, buero->rechteck.top);
    // The issuer begins about 500 units above the page bottom.
    EXPECT_GT(aufsteller->rechteck.top, w->SeitenRechteck.bottom - 500);
    EXPECT_EQ(titel->farbe, w->Gestaltung.Titel.Farbe);
    EXPECT_EQ(unter->farbe, w->Gestaltung.TabellenKopf.Farbe);
    EXPECT_EQ(umfang->text.find(std::to_string(w->Seitenanzahl)) != std::string::npos, true);
    // The shaded background inside the frame.
    bool hintergrund = false;
    for (const TDCPrimitiv* f : s.Flaechen()) {
        if (f->art == TPrimitivArt::Fuellen && f->brush.Farbe() == w->Unterlegung1 &&
            f->rechteck.left == w->SeitenRechteck.left + 2) {
            hintergrund = true;
        }
    }
    EXPECT_TRUE(hintergrund);
}

// ---- Project data -------------------------------------------------------------------------

std::vector<std::string> Zeilentexte(const TProjekt& v) {
    std::vector<std::string> t;
    for (const TProjektdatenZeile& z : ProjektdatenZeilen(v, "Haus", "Weg 1", "12345  Ort")) {
        t.push_back(z.Bezeichnung + "|" + z.Wert);
    }
    return t;
}

TEST(Projektdaten, NeubauWohngebaeudeMitGaskesselZeilenInDieserFolge) {
    TProjekt v;
    NachweisfallSetzen(v, 0);
    v.Waermebrueckenart = 1;
    v.KesselBrennstoff = 1;
    v.KesselLeistung = 1;
    v.Dichtheitspruefung = 1;
    v.n = 0.7;
    std::strcpy(v.Projekttext, " ");
    // Makes formatted numbers use a decimal comma, which the expected rows such as "0,70" and
    // "12,50" rely on.
    SetSPRINTFCharacters('.', ',');
    // The rows " | " are the blank separator rows between the groups, and they must appear exactly
    // where listed.
    const std::vector<std::string> erwartet = {
        " | ",
        "Bauvorhaben: |Haus",
        " |Weg 1",
        " |12345  Ort",
        " | ",
        A("Baumaßnahme: |Zu errichtendes Gebäude"),
        " | ",
        A("Gebäudetyp: |Wohngebäude mit normaler Innentemperatur"),
        " | ",
        "Berechnungsverfahren: |Monatsbilanzverfahren",
        " | ",
        A("Wärmebrücken: |Pauschale Berücksichtigung durch Erhöhung des U-Werts um 0,05 W/(m²K)"),
        " | ",
        "Heizsystem: |Heizkessel",
        A("Heizkessel: |Der Brennstoff ist gasförmig."),
        A(" |Die Nennwärmeleistung ist mindestens 4 kW und höchstens 400 kW"),
        " | ",
        A("Lüftungsanlage: |keine"),
        A("Luftwechselrate n: |0,70 1/h, mit Dichtheitsnachweis des Gebäudes"),
        " | "};
    EXPECT_EQ(Zeilentexte(v), erwartet);
}

TEST(Projektdaten, RandfaelleDerZeilen) {
    SetSPRINTFCharacters('.', ',');
    // True if any row contains the fragment, so a check does not depend on the row's position.
    auto hat = [](const std::vector<std::string>& z, const std::string& s) {
        for (const auto& x : z) {
            if (x.find(s) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    {
        TProjekt v; // simplified method
        NachweisfallSetzen(v, 0);
        v.VereinfachtesVerfahren = 1;
        auto z = Zeilentexte(v);
        EXPECT_TRUE(hat(z, "Berechnungsverfahren: |Vereinfachtes Heizperiodenverfahren"));
        EXPECT_FALSE(hat(z, A("Wärmebrücken")));
    }
    {
        TProjekt v; // low temperature
        NachweisfallSetzen(v, 1);
        auto z = Zeilentexte(v);
        EXPECT_TRUE(hat(z, A("|Spezifischer Transmissionswärmebedarf")));
        EXPECT_TRUE(hat(z, A("Wärmebrücken")));
        EXPECT_FALSE(hat(z, "Luftwechselrate"));
    }
    {
        TProjekt v; // alteration
        NachweisfallSetzen(v, 12);
        auto z = Zeilentexte(v);
        EXPECT_TRUE(hat(z, "|Bauteilverfahren"));
        EXPECT_TRUE(hat(z, A("Maßnahme: |Änderung von Bauteilen eines bestehenden Gebäudes")));
        EXPECT_FALSE(hat(z, A("Wärmebrücken")));
        EXPECT_FALSE(hat(z, "Luftwechselrate"));
    }
    {
        TProjekt v; // restricted requirements
        NachweisfallSetzen(v, 14);
        v.EingeschraenkteGebaeudeart = 3;
        auto z = Zeilentexte(v);
        EXPECT_TRUE(hat(z, "|Inbetriebnahme von Heizkesseln"));
        EXPECT_TRUE(hat(z, " |Unterglasanlagen"));
        EXPECT_FALSE(hat(z, A("Wärmebrücken")));
        EXPECT_TRUE(hat(z, "Luftwechselrate n: "));
    }
    {
        // An extension above 50 per cent gives a two-line statement, and the statement about at
        // least 30 m³ is left out.
        TProjekt v; // extension by more than 50 per cent, the 30 m³ flag set too
        NachweisfallSetzen(v, 2);
        v.ErweiterungUeber50 = 1;
        auto z = Zeilentexte(v);
        const auto i =
            std::find(z.begin(), z.end(),
                      A(" |Bauliche Erweiterung des beheizten Gebäudevolumens um mehr als 50%,"));
        ASSERT_NE(i, z.end());
        EXPECT_EQ(*(i + 1), A(" |d.h. es liegt eine wesentliche Änderung vor."));
        EXPECT_FALSE(hat(z, A("um mindestens 30 m³")));
    }
    {
        TProjekt v; // detailed thermal bridges, passive house, ventilation with recovery
        NachweisfallSetzen(v, 0);
        v.Waermebrueckenart = 2;
        v.H_WB_Eingabe = 12.5;
        v.Passivhaus = 1;
        v.Passivhaus_Grenzwert = 15;
        v.Lueftungsanlage = 2;
        v.MitWaermerueckgewinnung = 1;
        v.LueftungBedingungen[0] = 1;
        v.eta_WRG = 0.8;
        v.n = 0.55;
        auto z = Zeilentexte(v);
        EXPECT_TRUE(hat(z, A("Wärmebrücken beträgt: 12,50 W/K"))) << ::testing::PrintToString(z);
        EXPECT_TRUE(hat(z, A("Passivhaus: |Anforderung beträgt: 15,00 kWh/m²a")));
        EXPECT_TRUE(hat(z, A("Lüftungsanlage: |Zu- und Abluftanlage")));
        EXPECT_TRUE(hat(z, A(" |mit Wärmerückgewinnung")));
        EXPECT_TRUE(hat(z, "Luftwechselrate n: |0,55 1/h, mit Dichtheitsnachweis"));
        EXPECT_TRUE(hat(z, A("Wärmerückgewinnungsgrad: |0,80 ")));
    }
}

// The labels must appear in this order down the page; each top must be strictly greater than the
// one before.
TEST(Projektdaten, TabelleStehtInIhrerFolgeAufDerSeiteUndIstUnterlegt) {
    TNachweisUmgebung u;
    NachweisfallSetzen(*u.v, 0);
    u.v->Waermebrueckenart = 1;
    TDatenWindow* w = u.Fenster(1);
    const auto seiten = SeitenAufzeichnen(*w);
    const TAnzeigeliste& s = seiten[0];
    int y = 0;
    for (const char* t :
         {"Bauvorhaben: ", "Baumaßnahme: ", "Gebäudetyp: ", "Berechnungsverfahren: ",
          "Wärmebrücken: ", "Heizsystem: ", "Lüftungsanlage: ", "Luftwechselrate n: "}) {
        const TDCPrimitiv* p = s.TextMit(A(t));
        ASSERT_NE(p, nullptr) << t;
        EXPECT_GT(p->rechteck.top, y) << t;
        y = p->rechteck.top;
    }
    bool unterlegt = false;
    for (const TDCPrimitiv* f : s.Flaechen()) {
        // The table counts as shaded if any filled area uses the layout's third colour.
        unterlegt = unterlegt || f->brush.Farbe() == w->Gestaltung.Farben[2];
    }
    EXPECT_TRUE(unterlegt);
}

} // namespace

namespace {

// The moisture proof's cover carries its own title and page range, with none of the EnEV subtitle
// or title.
TEST(Deckblatt, FeuchteschutzOhneUntertitel) {
    TNachweisUmgebung u;
    auto* w = new TFeuchteschutzWindow(*u.client, "Feuchteschutz", 4, 0, 0, nullptr, nullptr);
    u.Oeffnen(w);
    SeitenLayout(*w);
    const auto seiten = SeitenAufzeichnen(*w);
    ASSERT_FALSE(seiten.empty());
    EXPECT_TRUE(seiten[0].Enthaelt("Klimabedingter Feuchteschutz nach DIN 4108-3"));
    EXPECT_FALSE(seiten[0].Enthaelt(A("für ein Gebäude")));
    EXPECT_FALSE(seiten[0].Enthaelt(A("Nachweis nach Energieeinsparverordnung")));
    EXPECT_TRUE(seiten[0].Enthaelt("Dieser Nachweis umfasst die Seiten 1 - "));
}

} // namespace

namespace {

// The first page number is set on the data sheets before the window is opened, so the very first
// layout already has to use it.
TEST(NachweisSeiten, ErsteSeitennummerGiltFuerInhaltUndSeitenumfangSchonImErstenLayout) {
    TNachweisUmgebung u;
    NachweisfallSetzen(*u.v, 1);
    ErgebnisseGehoerenZuPlatziertem(*u.v, 100.0, true);
    auto* w = new TWaermeschutzWindow(*u.client, "Nachweis", 0, 0, 0, nullptr, nullptr);
    ASSERT_NE(w->Datenblaetter(), nullptr);
    w->Datenblaetter()->PB->DeckblattErsteSeite = 5;
    u.Oeffnen(w); // the first layout of the window
    const auto seiten = SeitenAufzeichnen(*w);
    // Page numbers shift by 4: printed pages run from 5 to the page count plus 4.
    EXPECT_TRUE(seiten[0].Enthaelt("Dieser Nachweis umfasst die Seiten 5 - " +
                                   std::to_string(w->Seitenanzahl + 4)));
    // "Berechnungsgrundlagen" on the third page prints as page 7.
    const TDCPrimitiv* titel = seiten[1].TextMit("Berechnungsgrundlagen");
    ASSERT_NE(titel, nullptr);
    bool sieben = false;
    for (const TDCPrimitiv* p : seiten[1].Texte()) {
        sieben = sieben || (p->rechteck.top == titel->rechteck.top &&
                            p->text.find(" 7 ") != std::string::npos);
    }
    EXPECT_TRUE(sieben);
}

} // namespace
