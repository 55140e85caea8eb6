// The table documents in their report windows, laid out headless and recorded page by page:
// envelope table (view 6), component overview (view 7), volumes and areas (view 8) and the
// component-method tables of the proof.
#include "main/documents/proof/tests/tabellen_umgebung.h"
#include "main/report/berichtsbefehle_dienste.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/unvollstaendig.h"

#include <gtest/gtest.h>

namespace {

class Tabellen : public ::testing::Test {
protected:
    void SetUp() override { TabellenTreiberRegistrieren(); }
    void TearDown() override {
        BauteilUebersichtNachHuelle = 1;
        BauteilUebersichtFilterAn = 0;
    }
    TBerichtUmgebung u{"[Seitenlayout]\r\n"};
};

TEST_F(Tabellen, HuelltabelleMitMehrAlsZehnStueckenBleibtAufDenSeiten) {
    // 12 facades of 20 elements: one facade to a page.
    HuelleFuellen(u.v, 12, 20);
    auto* f = u.Oeffnen(new TFassadenDatenWindow(*u.client, "Hüllflächen", 6));
    EXPECT_EQ(f->Seitenbreite, 1260);
    EXPECT_EQ(f->Dokumentzustand<TTabellenZustand>().Stuecke.size(), 12u);
    std::vector<TAnzeigeliste> seiten;
    ASSERT_TRUE(SeitenAlsPNG(*f, Ausgabeordner("tabellen") + "/huelle", 1, &seiten));
    ASSERT_EQ(seiten.size(), 12u);
    const std::string a = Formatiert("%3.2lf%s", u.v->A, " ");
    const std::string h = Formatiert("%3.2lf%s", u.v->H_T[0], " ");
    for (std::size_t p = 0; p < seiten.size(); ++p) {
        const TAnzeigeliste& l = seiten[p];
        SCOPED_TRACE("Seite " + std::to_string(p + 1));
        EXPECT_LE(UntersterPunkt(l), f->SeitenRechteck.bottom);
        // Every piece has its own head.
        EXPECT_TRUE(l.Enthaelt("Geb\xE4udeh\xFCllfl\xE4"
                               "chen"));
        EXPECT_TRUE(l.Enthaelt("Transmissionsw\xE4rmebedarf"));
        EXPECT_TRUE(l.Enthaelt("Nutzbare solare W\xE4rmegewinne"));
        EXPECT_TRUE(l.Enthaelt("Spalten(4\xB7"
                               "6\xB7"
                               "7)"));
        // No row has a solar radiation value: its column is left out, the others are
        // numbered 1 to 15.
        EXPECT_TRUE(l.Enthaelt(" 15 "));
        EXPECT_FALSE(l.Enthaelt(" 16 "));
        EXPECT_FALSE(l.Enthaelt("Solar-Strahlungswert"));
        EXPECT_FALSE(l.Enthaelt("[kWh/m\xB2"
                                "a]"));
        EXPECT_TRUE(l.Enthaelt("Fassade " + std::to_string(p + 1)));
        // The sum closes only the last piece.
        EXPECT_EQ(l.Enthaelt("Gesamte H\xFCllfl\xE4"
                             "che"),
                  p + 1 == seiten.size());
    }
    // The sum row shows the variant's area and H_T.
    const TAnzeigeliste& letzte = seiten.back();
    EXPECT_TRUE(letzte.Enthaelt(a));
    EXPECT_TRUE(letzte.Enthaelt(h));
    // The vertical titles run upwards.
    const TDCPrimitiv* t = letzte.TextMit("Orientierung");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->winkel, 900);
}

TEST_F(Tabellen, HuelltabelleZeilenverweiseFuerDenDoppelklick) {
    HuelleFuellen(u.v, 1, 3, 1);
    auto* f = u.Oeffnen(new TFassadenDatenWindow(*u.client, "Hüllflächen", 6));
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 1u);
    // Rows 10 to 12 show the components, row 13 the window, 14 the facade, 15-16 the sum.
    const TFassade& fa = *(*u.v->Fassaden)[0];
    for (int r = 0; r < 10; ++r) {
        EXPECT_FALSE(f->Zeilenverweise[r].Gueltig()) << r;
    }
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(f->Zeilenverweise[10 + e].Nummer, fa.Elemente[e].Nummer);
        EXPECT_EQ(f->Zeilenverweise[10 + e].Code, fa.Elemente[e].Typ);
    }
    EXPECT_EQ(f->Zeilenverweise[13].Code, TTypNummer::Fenster);
    EXPECT_FALSE(f->Zeilenverweise[14].Gueltig());
    EXPECT_FALSE(f->Zeilenverweise[15].Gueltig());
    EXPECT_FALSE(f->Zeilenverweise[16].Gueltig());
    // The mouse finds the element under the pointer in the grid of the block.
    const TZeilenverweis v = f->Zeilenverweise[11];
    EXPECT_EQ(v.Nummer, fa.Elemente[1].Nummer);
    const int mitte = (f->Zeilen[11] + f->Zeilen[12]) / 2;
    EXPECT_TRUE(seiten[0].Enthaelt(Formatiert("%4.3lf%s", 0.25, " ")));
    EXPECT_GT(mitte, f->Zeilen[10]);
}

TEST_F(Tabellen, DoppelklickAufZeileOeffnetDasElement) {
    // 19 components and a window on one facade fill the page with the three closing rows:
    // element rows 10 to 29, the facade row 30.
    HuelleFuellen(u.v, 1, 19, 1);
    auto* f = u.Oeffnen(new TFassadenDatenWindow(*u.client, "Hüllflächen", 6));
    {
        TAufzeichnungsDC dc;
        TRect r;
        f->Paint(dc, true, r);
    }
    std::vector<TEditorAnfrage> anfragen;
    TEditorDienst alt =
        EditorDienstSetzen([&](TDatenWindow&, const TEditorAnfrage& a) { anfragen.push_back(a); });
    auto zeile = [&](int z) { return TPoint(100, (f->Zeilen[z] + f->Zeilen[z + 1]) / 2); };
    for (int z : {5, 10, 28, 29, 30}) {
        BildschirmEingabe(*f->GetClientWindow(), WM_LBUTTONDBLCLK, MK_LBUTTON, zeile(z));
        Verarbeiten();
    }
    EditorDienstSetzen(std::move(alt));
    const TFassade& fa = *(*u.v->Fassaden)[0];
    // Head and facade rows name nothing; every element row of the page opens its element.
    ASSERT_EQ(anfragen.size(), 3u);
    EXPECT_EQ(anfragen[0].art, TEditorArt::PlatziertesBauteil);
    EXPECT_EQ(anfragen[0].nummer, fa.Elemente[0].Nummer);
    EXPECT_EQ(anfragen[1].nummer, fa.Elemente[18].Nummer);
    EXPECT_EQ(anfragen[2].art, TEditorArt::PlatziertesFenster);
    EXPECT_EQ(anfragen[2].nummer, fa.Elemente[19].Nummer);
}

TEST_F(Tabellen, HuelltabelleAlsPdf) {
    HuelleFuellen(u.v, 2, 15);
    auto* f = u.Oeffnen(new TFassadenDatenWindow(*u.client, "Hüllflächen", 6));
    const std::string pdf = Ausgabeordner("tabellen") + "/huelle.pdf";
    ASSERT_TRUE(SeitenAlsPDF(*f, pdf));
    const std::string s1 = PdfSeitenText(pdf, 1), s2 = PdfSeitenText(pdf, 2);
    if (s1.empty()) {
        GTEST_SKIP() << "pdftotext fehlt";
    }
    EXPECT_NE(s1.find("Gebäudehüllflächen"), std::string::npos);
    EXPECT_NE(s1.find("Fassade 1"), std::string::npos);
    EXPECT_EQ(s1.find("Gesamte Hüllfläche"), std::string::npos);
    EXPECT_NE(s2.find("Gesamte Hüllfläche"), std::string::npos);
    EXPECT_NE(s2.find(Formatiert("%3.2lf%s", u.v->A, "")), std::string::npos);
}

TEST_F(Tabellen, HuelltabelleFehlendesElementWirdUebersprungen) {
    HuelleFuellen(u.v, 1, 2);
    // The facade still names a component that is gone.
    (*u.v->Fassaden)[0]->Elemente.Add(TTypNummer(0, 999));
    auto* f = u.Oeffnen(new TFassadenDatenWindow(*u.client, "Hüllflächen", 6));
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_TRUE(seiten[0].Enthaelt("Fassade 1"));
    EXPECT_TRUE(f->Zeilenverweise[11].Gueltig());
    EXPECT_FALSE(f->Zeilenverweise[12].Gueltig()); // the facade row follows at once
}

TEST_F(Tabellen, HuelltabelleSummeAusDemGezeigtenErgebnissatz) {
    HuelleFuellen(u.v, 1, 2);
    u.v->Verfahrensindex = 1;
    u.v->Jahresspalte = 13;
    u.v->H_T[0] = 111.0;
    u.v->H_T[1] = 222.0;
    u.v->Ausgabeverfahren = 2; // a report option without a result set of its own
    auto* f = u.Oeffnen(new TFassadenDatenWindow(*u.client, "Hüllflächen", 6));
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_TRUE(seiten[0].Enthaelt(Formatiert("%3.2lf%s", 222.0, " ")));
    EXPECT_FALSE(seiten[0].Enthaelt(Formatiert("%3.2lf%s", 111.0, " ")));
}

TEST_F(Tabellen, BauteiluebersichtNachHuelleUndNachAufbauten) {
    HuelleFuellen(u.v, 2, 2, 1);
    auto* f = u.Oeffnen(new TBauteilViewWindow(*u.client, "Übersicht", 7));
    std::vector<TAnzeigeliste> seiten;
    ASSERT_TRUE(SeitenAlsPNG(*f, Ausgabeordner("tabellen") + "/bauteile_huelle", 1, &seiten));
    ASSERT_EQ(seiten.size(), 1u);
    const TAnzeigeliste& l = seiten[0];
    for (const char* kopf : {"Bauteil", "Abgrenzung zu", "R-Werte", "U-Werte",
                             "Bauteilfl\xE4"
                             "che",
                             " HT ", "R vorh.", "U vorh."}) {
        EXPECT_TRUE(l.Enthaelt(kopf)) << kopf;
    }
    EXPECT_TRUE(l.Enthaelt("Fassade 1"));
    EXPECT_TRUE(l.Enthaelt("Fassade 2"));
    EXPECT_TRUE(l.Enthaelt("Summe"));
    EXPECT_TRUE(l.Enthaelt(" 100,0 "));
    EXPECT_TRUE(l.Enthaelt(Formatiert("%3.2lf%s", u.v->A, "  ")));
    // Element rows from row 3 carry their elements.
    EXPECT_TRUE(f->Zeilenverweise[3].Gueltig());
    EXPECT_FALSE(f->Zeilenverweise[2].Gueltig());

    BauteilUebersichtNachHuelle = 0;
    f->ProjektGeaendert(2);
    seiten.clear();
    ASSERT_TRUE(SeitenAlsPNG(*f, Ausgabeordner("tabellen") + "/bauteile_aufbau", 1, &seiten));
    ASSERT_EQ(seiten.size(), 1u);
    // One reference row per type with elements: the wall and the window type, not the roof.
    EXPECT_EQ(Anzahl(seiten[0], "Bauteilaufbau"), 2);
    EXPECT_FALSE(seiten[0].Enthaelt("Dach"));
    EXPECT_TRUE(seiten[0].Enthaelt("Fenster West"));
    EXPECT_FALSE(seiten[0].Enthaelt("Fassade 1"));
}

// The sum row of the component overview is the base of the share columns: a total area of
// 0,00 m² is no base, and its share reads "--", never "100,0". The window is open while every
// area becomes 0 and is redrawn.
TEST_F(Tabellen, BauteiluebersichtKeinAnteilEinerSummeNull) {
    HuelleFuellen(u.v, 2, 2, 1);
    auto* f = u.Oeffnen(new TBauteilViewWindow(*u.client, "Übersicht", 7));
    for (const bool flaechen : {true, false}) {
        SCOPED_TRACE(flaechen ? "mit Flaechen" : "jede Flaeche 0");
        if (!flaechen) {
            for (TPBauteil* b : *u.v->PBauteile) {
                b->A = b->A_Brutto = 0.0;
                b->H_T[0] = b->H_T[1] = 0.0;
            }
            for (TPFenster* w : *u.v->PFenster) {
                w->A = w->A_Brutto = 0.0;
                w->H_T[0] = w->H_T[1] = 0.0;
            }
            for (TFassade* fa : *u.v->Fassaden) {
                fa->A = 0.0;
            }
            u.v->A = u.v->A_Bauteile = u.v->A_Fenster = 0.0;
            for (int m = 0; m < 2; ++m) {
                u.v->H_T[m] = u.v->H_T_ohneWB[m] = u.v->H_WB[m] = 0.0;
            }
            f->ProjektGeaendert(2);
        }
        std::vector<TAnzeigeliste> seiten;
        ASSERT_TRUE(SeitenAlsPNG(
            *f, Ausgabeordner("tabellen") + "/bauteile_summe_" + (flaechen ? "flaechen" : "null"),
            1, &seiten));
        ASSERT_EQ(seiten.size(), 1u);
        const TAnzeigeliste& l = seiten[0];
        EXPECT_TRUE(l.Enthaelt("Summe"));
        EXPECT_TRUE(l.Enthaelt(Formatiert("%3.2lf%s", u.v->A, "  ")));
        EXPECT_EQ(l.Enthaelt(" 100,0 "), flaechen);
    }
}

TEST_F(Tabellen, BauteiluebersichtSummeNachHuelleNurImLetztenStueck) {
    HuelleFuellen(u.v, 4, 20);
    auto* f = u.Oeffnen(new TBauteilViewWindow(*u.client, "Übersicht", 7));
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 4u);
    for (std::size_t p = 0; p < seiten.size(); ++p) {
        EXPECT_LE(UntersterPunkt(seiten[p]), f->SeitenRechteck.bottom);
        EXPECT_EQ(seiten[p].Enthaelt("Summe"), p == 3) << p;
    }
    // By build-ups the sum closes every piece: the wall type's 80 elements make 3 pieces.
    BauteilUebersichtNachHuelle = 0;
    f->ProjektGeaendert(2);
    seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 3u);
    for (const TAnzeigeliste& l : seiten) {
        EXPECT_TRUE(l.Enthaelt("Summe"));
        EXPECT_LE(UntersterPunkt(l), f->SeitenRechteck.bottom);
    }
}

TDimVolumen* Volumen(TProjekt* v, const char* name, double wert, std::vector<std::string> vars,
                     std::vector<std::string> formel) {
    auto* d = new TDimVolumen;
    std::snprintf(d->Name, sizeof d->Name, "%s", name);
    d->Nummer = int16_t(v->Volumen->GetItemsInContainer() + 1);
    d->Wert = wert;
    d->MitFormel = vars.empty() && formel.empty() ? 0 : 1;
    int n = 0;
    for (const auto& t : vars) {
        auto* s = new TTextString;
        s->Nummer = int16_t(n++);
        std::snprintf(s->Text, sizeof s->Text, "%s", t.c_str());
        d->Variablen.Add(s);
    }
    for (const auto& t : formel) {
        auto* s = new TTextString;
        s->Nummer = int16_t(n++);
        std::snprintf(s->Text, sizeof s->Text, "%s", t.c_str());
        d->Formel.Add(s);
    }
    v->Volumen->Add(d);
    return d;
}

TEST_F(Tabellen, VolumenUndFlaechen) {
    HuelleFuellen(u.v, 2, 2, 1);
    u.v->V_e = 480.5;
    Volumen(u.v, "Erdgeschoss", 240.25, {"a = 10", "b = 12"}, {"a * b * 2,5", "+ 0,25"});
    Volumen(u.v, "Dach", 240.25, {}, {});
    // The first component of facade 1 has two sub-areas, the second of three formula parts.
    TPBauteil* b = (*u.v->PBauteile)[0];
    for (int k = 0; k < 2; ++k) {
        auto* d = new TDimVolumen;
        std::snprintf(d->Name, sizeof d->Name, "Teil %d", k + 1);
        d->Nummer = int16_t(k);
        d->Wert = 1.0;
        if (k == 1) {
            d->MitFormel = 1;
            for (int j = 0; j < 3; ++j) {
                auto* s = new TTextString;
                s->Nummer = int16_t(j);
                std::snprintf(s->Text, sizeof s->Text, "Formel%d", j + 1);
                d->Formel.Add(s);
            }
        }
        b->Masse.Add(d);
    }
    b->A = -1.0; // a negative area is a warning
    auto* f = u.Oeffnen(new TFlaechenDatenWindow(*u.client, "Flächen", 8));
    EXPECT_EQ(f->Seitenbreite, 891);
    std::vector<TAnzeigeliste> seiten;
    ASSERT_TRUE(SeitenAlsPNG(*f, Ausgabeordner("tabellen") + "/flaechen", 1, &seiten));
    // The short area table follows the volume table on its page, below the volume sum.
    ASSERT_EQ(seiten.size(), 1u);
    const TAnzeigeliste& vol = seiten[0];
    EXPECT_TRUE(vol.Enthaelt("Volumenberechnung"));
    EXPECT_TRUE(vol.Enthaelt("a * b * 2,5"));
    EXPECT_TRUE(vol.Enthaelt(Formatiert("%3.2lf%s", 480.5, "  ")));
    const TAnzeigeliste& fl = seiten[0];
    const TDCPrimitiv* kopf = fl.TextMit("Fl\xE4"
                                         "chenberechnung");
    ASSERT_NE(kopf, nullptr);
    EXPECT_GT(kopf->rechteck.top, vol.TextMit(Formatiert("%3.2lf%s", 480.5, "  "))->rechteck.top);
    EXPECT_LE(UntersterPunkt(fl), f->SeitenRechteck.bottom);
    EXPECT_TRUE(fl.Enthaelt("Formel3"));
    // Element number, " - " and the sub-area's position.
    const std::string nr = " " + std::to_string(b->Nummer) + " - 2";
    if (b->Nummer != 0) {
        EXPECT_TRUE(fl.Enthaelt(nr));
    }
    EXPECT_TRUE(fl.Enthaelt("Summe"));
    EXPECT_TRUE(fl.Enthaelt(Formatiert("%3.2lf%s", u.v->A, "  ")));
    // The negative area in the warning colour, the rows after it black again.
    const TDCPrimitiv* negativ = fl.TextMit(Formatiert("%3.2lf%s", -1.0, "  "));
    ASSERT_NE(negativ, nullptr);
    EXPECT_NE(negativ->farbe, TColor(TColor::Black));
    const TDCPrimitiv* fassade = fl.TextMit("Fassade 2");
    ASSERT_NE(fassade, nullptr);
    EXPECT_EQ(fassade->farbe, TColor(TColor::Black));
}

TEST_F(Tabellen, LangeFlaechenUndVolumentabellenBleibenAufDenSeiten) {
    HuelleFuellen(u.v, 3, 40);
    for (TPBauteil* b : *u.v->PBauteile) {
        auto* d = new TDimVolumen;
        std::snprintf(d->Name, sizeof d->Name, "T");
        d->Wert = 2.0;
        b->Masse.Add(d);
    }
    u.v->V_e = 100;
    for (int i = 0; i < 70; ++i) {
        Volumen(u.v, "V", 1.0, {"x = 1"}, {"x"});
    }
    auto* f = u.Oeffnen(new TFlaechenDatenWindow(*u.client, "Flächen", 8));
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    const auto& z = f->Dokumentzustand<TTabellenZustand>();
    // 140 volume rows in pieces of at most 47 rows (23 items of 2 rows): 4 pieces; 120
    // elements of 2 rows each.
    EXPECT_GE(z.Flaechenstuecke.size(), 5u);
    int volumenSeiten = 0, summen = 0;
    for (std::size_t p = 0; p < seiten.size(); ++p) {
        SCOPED_TRACE("Seite " + std::to_string(p + 1));
        EXPECT_LE(UntersterPunkt(seiten[p]), f->SeitenRechteck.bottom);
        volumenSeiten += seiten[p].Enthaelt("Volumenberechnung") ? 1 : 0;
        summen += seiten[p].Enthaelt("Summe") ? 1 : 0;
    }
    EXPECT_EQ(volumenSeiten, 4);
    // Every volume piece closes with its sum; the area table only in its last piece.
    EXPECT_EQ(summen, 5);
}

// A volume table that nearly fills its page: the area table does not fit below it and begins
// the next page, whole, instead of running past the page's foot.
TEST_F(Tabellen, FlaechentabelleBeginntNeueSeiteWennSieNichtPasst) {
    HuelleFuellen(u.v, 2, 30);
    u.v->V_e = 100;
    for (int i = 0; i < 20; ++i) {
        Volumen(u.v, "V", 1.0, {"x = 1"}, {"x"});
    }
    auto* f = u.Oeffnen(new TFlaechenDatenWindow(*u.client,
                                                 "Fl\xE4"
                                                 "chen",
                                                 8));
    const std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_GE(seiten.size(), 2u);
    EXPECT_TRUE(seiten[0].Enthaelt("Volumenberechnung"));
    EXPECT_FALSE(seiten[0].Enthaelt("Fl\xE4"
                                    "chenberechnung"));
    EXPECT_TRUE(seiten[1].Enthaelt("Fl\xE4"
                                   "chenberechnung"));
    for (std::size_t p = 0; p < seiten.size(); ++p) {
        EXPECT_LE(UntersterPunkt(seiten[p]), f->SeitenRechteck.bottom) << "Seite " << p + 1;
    }
}

TEST_F(Tabellen, BauteilverfahrenStueckeZuVierzig) {
    // 85 placed components and 2 windows with the glazing switch: 40 / 40 / 5, then the
    // window table below the last piece with its note.
    u.v->Baumassnahme = 1;
    TRBauteil* t = (*u.v->Bauteile)[0];
    t->Massnahmen[3] = 1; // item 1d
    t->Massnahmen[6] = 1; // cavity insulation
    t->StatusU = 1;
    t->U = 0.3;
    t->U_max = 0.35;
    TRFenster* ft = (*u.v->Fenster)[0];
    ft->Massnahmen[2] = 1;
    ft->U_gMassnahme = 1.1;
    ft->U_gMax = 1.5;
    TFassade* fa = FassadeNeu(u.v, "Nord");
    for (int i = 0; i < 85; ++i) {
        u.v->PBauteilNeu(t, fa, 0);
    }
    u.v->PFensterNeu(ft, fa, 0);
    u.v->PFensterNeu(ft, fa, 0);
    SeitentreiberSetzen(TSeitentreiber::EnEVNachweis, &BauteilverfahrenSeiten);
    auto* f = u.Oeffnen(new TProjektDatenWindow(*u.client, "Nachweis", 1));
    std::vector<TAnzeigeliste> seiten;
    ASSERT_TRUE(SeitenAlsPNG(*f, Ausgabeordner("tabellen") + "/bauteilverfahren", 1, &seiten));
    ASSERT_EQ(seiten.size(), 3u);
    for (const TAnzeigeliste& l : seiten) {
        EXPECT_LE(UntersterPunkt(l), f->SeitenRechteck.bottom);
        EXPECT_TRUE(l.Enthaelt("Ma\xDFnahme"));
        EXPECT_TRUE(l.Enthaelt("Anf.erf\xFCllt"));
    }
    EXPECT_TRUE(seiten[0].Enthaelt("Bauteilverfahren (nach EnEV, Anhang 3, Tabelle 1)"));
    EXPECT_EQ(Anzahl(seiten[0], " 1d 1)"), 40);
    EXPECT_EQ(Anzahl(seiten[1], " 1d 1)"), 40);
    EXPECT_EQ(Anzahl(seiten[2], " 1d 1)"), 5);
    // The window table follows the last component piece on its page, with the glazing values
    // and both notes.
    const TAnzeigeliste& l = seiten[2];
    EXPECT_EQ(Anzahl(l, " 2c"), 2);
    EXPECT_TRUE(l.Enthaelt(Formatiert("%3.2lf%s", 1.1, "*")));
    EXPECT_TRUE(l.Enthaelt("*) Werte beziehen sich ausschlie\xDFlich auf die Fenster-Verglasung"));
    EXPECT_TRUE(l.Enthaelt("1) Mehrschaliges Mauerwerk mit Kernd\xE4mmung"));
    EXPECT_FALSE(l.Enthaelt("2) Zwischensparrend\xE4mmung"));
    EXPECT_EQ(Anzahl(l, " ja "), 5);
    SeitentreiberSetzen(TSeitentreiber::EnEVNachweis, {});
}

// A type whose U-value cannot be formed (a section without layers whose U was never entered)
// keeps the verdict "ja" of an earlier run in the model: the table shows neither a U nor that
// verdict.
TEST_F(Tabellen, BauteilverfahrenOhneUWertOhneUrteil) {
    u.v->Baumassnahme = 1;
    TRBauteil* t = (*u.v->Bauteile)[0];
    t->Massnahmen[3] = 1;
    t->StatusU = 1;
    t->U = 0.0;
    t->U_max = 0.35;
    t->Flaechenanteile[0]->OhneSchichten = 1;
    t->Flaechenanteile[0]->U = 0.0;
    ASSERT_FALSE(BauteilwerteZeigbar(*t));
    u.v->PBauteilNeu(t, FassadeNeu(u.v, "Nord"), 0);
    SeitentreiberSetzen(TSeitentreiber::EnEVNachweis, &BauteilverfahrenSeiten);
    auto* f = u.Oeffnen(new TProjektDatenWindow(*u.client, "Nachweis", 1));
    const std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_EQ(Anzahl(seiten[0], " ja "), 0);
    EXPECT_EQ(Anzahl(seiten[0], Utf8NachAnsi(" nicht vollständig ")), 1);
    EXPECT_FALSE(seiten[0].Enthaelt(Formatiert("%3.2lf", 0.0)));
    EXPECT_TRUE(seiten[0].Enthaelt(Formatiert("%3.2lf", 0.35)));
    SeitentreiberSetzen(TSeitentreiber::EnEVNachweis, {});
}

TEST_F(Tabellen, BauteilverfahrenKleinesVolumenUndFensterfaelle) {
    TRFenster* ft = (*u.v->Fenster)[0];
    ft->U_w = 1.2;
    ft->U_wMax = 1.2;
    ft->Massnahmen[0] = 1;
    ft->Massnahmen[2] = 1;
    ft->U_gMassnahme = 1.6;
    ft->U_gMax = 1.5;
    u.v->Baumassnahme = 1;
    TFassade* fa = FassadeNeu(u.v, "Nord");
    u.v->PFensterNeu(ft, fa, 0);
    SeitentreiberSetzen(TSeitentreiber::EnEVNachweis, &BauteilverfahrenSeiten);
    auto* f = u.Oeffnen(new TProjektDatenWindow(*u.client, "Nachweis", 1));
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 1u);
    // Window and glazing: both values and both verdicts; U_W equal to the maximum passes.
    EXPECT_TRUE(seiten[0].Enthaelt(" 2a 2c"));
    EXPECT_TRUE(seiten[0].Enthaelt("ja /  nein"));
    EXPECT_TRUE(
        seiten[0].Enthaelt(Formatiert("%3.2lf%s", 1.2, "/") + Formatiert("%3.2lf%s", 1.6, "*")));
    SeitentreiberSetzen(TSeitentreiber::EnEVNachweis, {});
}

} // namespace

// Trimmed of the blanks that pad a cell.
std::string ZelleOhneRand(const std::string& t) {
    const std::size_t a = t.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// The envelope table and the component overview of a variant whose balance cannot run on its
// inputs (no heated volume) print "--" for every figure of the earlier run it still holds, and
// the same page as after a run everywhere else: areas, U-values, names.
TEST_F(Tabellen, OhneGelaufeneBilanzKeinH_TEinesFrueherenLaufs) {
    HuelleFuellen(u.v, 2, 2, 1);
    // Figures of the earlier run that no geometry gives.
    for (TPBauteil* b : *u.v->PBauteile) {
        b->H_T[0] = b->H_T[1] = 7.77;
    }
    for (TPFenster* f : *u.v->PFenster) {
        f->H_T[0] = f->H_T[1] = 8.88;
    }
    for (TFassade* f : *u.v->Fassaden) {
        f->H_T[0] = f->H_T[1] = 24.42;
    }
    for (int m : {0, 1}) {
        u.v->H_T_ohneWB[m] = 48.84;
        u.v->H_WB[m] = 4.44;
        u.v->H_T[m] = 53.28;
    }
    const std::string flaeche = Formatiert("%3.2lf%s", u.v->A_Bauteile + u.v->A_Fenster, " ");
    struct {
        const char* was;
        int ansicht;
        int nachHuelle;
    } const faelle[] = {
        {"Hüllflächen", 6, 1},
        {"Bauteile nach Hülle", 7, 1},
        {"Bauteile nach Aufbauten", 7, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        BauteilUebersichtNachHuelle = fall.nachHuelle;
        TDatenWindow* f = fall.ansicht == 6
                              ? static_cast<TDatenWindow*>(u.Oeffnen(
                                    new TFassadenDatenWindow(*u.client, "Hüllflächen", 6)))
                              : static_cast<TDatenWindow*>(
                                    u.Oeffnen(new TBauteilViewWindow(*u.client, "Übersicht", 7)));
        u.v->V_e = 500.0;
        ASSERT_TRUE(BilanzGelaufen(*u.v));
        f->ProjektGeaendert(2);
        const std::vector<TAnzeigeliste> gelaufen = SeitenAufzeichnen(*f);
        u.v->V_e = 0;
        ASSERT_FALSE(BilanzGelaufen(*u.v));
        f->ProjektGeaendert(2);
        std::vector<TAnzeigeliste> offen;
        ASSERT_TRUE(SeitenAlsPNG(*f,
                                 Ausgabeordner("tabellen") + "/ohne_bilanz_" +
                                     std::to_string(fall.ansicht) + "_" +
                                     std::to_string(fall.nachHuelle),
                                 1, &offen));
        ASSERT_EQ(gelaufen.size(), 1u);
        ASSERT_EQ(offen.size(), 1u);
        EXPECT_TRUE(gelaufen[0].Enthaelt("53,28"));
        EXPECT_TRUE(gelaufen[0].Enthaelt("48,84"));
        for (const char* alt : {"7,77", "8,88", "24,42", "48,84", "4,44", "53,28"}) {
            EXPECT_FALSE(offen[0].Enthaelt(alt)) << alt;
        }
        EXPECT_TRUE(offen[0].Enthaelt(flaeche));
        // The reason stands under the title; text by text, what else differs from the page of
        // the run reads "--".
        const std::string grund =
            Utf8NachAnsi("Berechnung nicht möglich: ") + BilanzStand(*u.v).Satz;
        const auto a = gelaufen[0].Texte();
        auto b = offen[0].Texte();
        const auto grundstelle = std::find_if(b.begin(), b.end(), [&](const TDCPrimitiv* p) {
            return p->text.find(grund) != std::string::npos;
        });
        ASSERT_NE(grundstelle, b.end());
        b.erase(grundstelle);
        EXPECT_FALSE(gelaufen[0].Enthaelt(grund));
        ASSERT_EQ(a.size(), b.size());
        int verborgen = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i]->text != b[i]->text) {
                EXPECT_EQ(ZelleOhneRand(b[i]->text), "--") << a[i]->text;
                ++verborgen;
            }
        }
        EXPECT_GT(verborgen, 0);
    }
}
