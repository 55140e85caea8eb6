// The heat-demand certificate window of 1995: the window paints the form for low inside
// temperatures of a new building and nothing for other variants; the forms for normal inside
// temperatures and of the simplified proof draw when their page sequences are called; the
// values the model does not hold read "--", never a number that stands for none; printing goes
// to a PDF file, the preview shows the pages, and the keys scroll.
#include "main/documents/certificates/waermebedarfsausweis95.h"
#include "main/report/tests/bericht_umgebung.h"
#include "model/fassade.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "platform/druck/druck.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/dc.h"
#include "platform/qt/fenster_scroller.h"
#include "platform/qt/tastatur_haken.h"
#include "testing/seiten/seiten_werkzeug.h"
#include "utilities/odiruzi.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr int kBreite = 825; // the printed page: the drawing's width and a tenth to spare
constexpr int kHoehe = TWaermeBedarfsAusweisWindow::kSeitenhoehe;

std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

std::string Ausgabeordner() {
    const std::string o = std::string(KV_TEST_AUSGABE) + "/waermebedarfsausweis95";
    std::filesystem::create_directories(o);
    return o;
}

// The primitives of page p (from 1) of a form, with the shown page set to p. Coordinates are
// those of the tall drawing.
TAnzeigeliste Seite(TWaermeBedarfsAusweisWindow& w, TWBAusweisForm form, int p) {
    TText& t = w.Text();
    t.Drucken = 0;
    t.ScrollPos = (p - 1) * TWaermeBedarfsAusweisWindow::kZeilenProSeite;
    TAufzeichnungsDC dc(TSize(kBreite, kHoehe));
    dc.SetWindowOrg(TPoint(0, (p - 1) * kHoehe));
    w.FormAuslegen(dc, form);
    TAnzeigeliste alle;
    alle.primitive = dc.Aufzeichnung().Primitive();
    return PrimitiveIn(alle, TRect(0, (p - 1) * kHoehe, kBreite, p * kHoehe), 0);
}

// Every page of a form as a PNG at twice the page units.
int FormAlsPNG(TWaermeBedarfsAusweisWindow& w, TWBAusweisForm form, const std::string& name) {
    TText& t = w.Text();
    TMessDC mess;
    const int seiten = w.FormAuslegen(mess, form);
    for (int p = 1; p <= seiten; ++p) {
        TBildDC dc(2 * kBreite, 2 * kHoehe);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(TSize(kBreite, kHoehe));
        dc.SetViewportExt(TSize(2 * kBreite, 2 * kHoehe));
        dc.SetWindowOrg(TPoint(0, (p - 1) * kHoehe));
        t.ScrollPos = (p - 1) * TWaermeBedarfsAusweisWindow::kZeilenProSeite;
        w.FormAuslegen(dc, form);
        EXPECT_TRUE(
            dc.SpeichernPNG(Ausgabeordner() + "/" + name + "-" + std::to_string(p) + ".png"));
    }
    return seiten;
}

int Anzahl(const TAnzeigeliste& l, const std::string& stueck) {
    return int(std::count_if(l.primitive.begin(), l.primitive.end(), [&](const TDCPrimitiv& p) {
        return p.art == TPrimitivArt::Text && p.text.find(stueck) != std::string::npos;
    }));
}

// Text runs equal to the text.
int Genau(const TAnzeigeliste& l, const std::string& text) {
    return int(std::count_if(l.primitive.begin(), l.primitive.end(), [&](const TDCPrimitiv& p) {
        return p.art == TPrimitivArt::Text && p.text == text;
    }));
}

bool Gedruckt(const TAnzeigeliste& l, const std::string& stueck) {
    return Anzahl(l, stueck) > 0;
}

class Waermebedarfsausweis95 : public ::testing::Test {
protected:
    void SetUp() override {
        // The user's separators: decimal comma, thousands point.
        SetSPRINTFCharacters('.', ',');
        TBeschreibung& b = u.projekt->Beschreibung;
        std::strcpy(b.Zeile[0], "Lagerhalle Nord");
        std::strcpy(b.Zeile[1], "01.02.03");
        std::strcpy(b.Zeile[3], "Hafenstr. 7");
        std::strcpy(b.Zeile[5], "Kiel");
        std::strcpy(b.Zeile[6], "Gaarden");
        std::strcpy(b.Zeile[7], "123/4");
        TProjekt& v = *u.v;
        v.Baumassnahme = 0;
        v.Innentemperatur = 1;
        v.NormaleInnentemperatur = 0;
        v.Nutzung = 2;
        v.A_Bauteile = 360;
        v.A_Fenster = 40;
        v.V_e = 500;
        v.Jahresspalte = 12;
        v.Verfahrensindex = 0;
        v.Q_T[12] = 23456.78;
        v.Q_h[12] = 34567.89;
        v.Q_i[12] = 4000;
        v.Q_V[12] = 9000;
        v.Q_S[12] = 3000;
        wand = (*v.Bauteile)[0];
        wand->Bauteilart = 0;
        wand->U = 0.35;
        dach = (*v.Bauteile)[1];
        dach->Bauteilart = 3;
        dach->U = 0.22;
        fenster = (*v.Fenster)[0];
        fenster->U_w = 1.3;
        fenster->g = 0.6;
        fassade = new TFassade;
        fassade->Nummer = 0;
        std::strcpy(fassade->Name, "Nord");
        fassade->IstFassade = 1;
        v.Fassaden->Add(fassade);
    }
    void TearDown() override {
        if (w) {
            w->Schliessen();
            Verarbeiten();
        }
        SetSPRINTFCharacters(tausender, dezimal);
    }

    void Waende(int n, double erste = 10.0) {
        for (int i = 0; i < n; ++i) {
            TPBauteil* p = u.v->PBauteilNeu(wand, fassade, 0);
            p->A = erste + i;
            p->F_x[0] = 1.0;
            p->F_x[1] = 0.9;
        }
    }
    TPBauteil* Dach(double a) {
        TPBauteil* p = u.v->PBauteilNeu(dach, fassade, 0);
        p->A = a;
        return p;
    }
    TPFenster* Fenster(int orientierung, double a, double neigung = 90.0) {
        TPFenster* p = u.v->PFensterNeu(fenster, fassade, 0);
        std::snprintf(p->Name, sizeof p->Name, "Fenster %d", p->Nummer);
        p->Orientierung = int16_t(orientierung);
        p->Neigung = neigung;
        p->A = a;
        p->DeltaU = 0.1;
        return p;
    }
    TWaermeBedarfsAusweisWindow* Oeffnen() {
        w = u.Oeffnen(new TWaermeBedarfsAusweisWindow(*u.client, "W\xE4rmebedarfsausweis"));
        return w;
    }
    // Paints the window as its surface would, into a recording of the page shown.
    TAnzeigeliste Malen() {
        TAufzeichnungsDC dc(TSize(1024, 740));
        TRect r;
        w->Paint(dc, false, r);
        TAnzeigeliste l;
        l.primitive = dc.Aufzeichnung().Primitive();
        return l;
    }

    const char tausender = GetSPRINTFTausender();
    const char dezimal = GetSPRINTFDezimal();
    TApplication app{"viruzo"};
    TBerichtUmgebung u;
    TRBauteil* wand = nullptr;
    TRBauteil* dach = nullptr;
    TRFenster* fenster = nullptr;
    TFassade* fassade = nullptr;
    TWaermeBedarfsAusweisWindow* w = nullptr;
};

TEST_F(Waermebedarfsausweis95, FensterMaltDieFormFuerNiedrigeInnentemperaturen) {
    Waende(3);
    Dach(200);
    Fenster(7, 5.0);
    Oeffnen();
    ASSERT_EQ(w->FormDerVariante(), TWBAusweisForm::Niedrig);
    const TAnzeigeliste l = Malen();
    EXPECT_EQ(w->Text().SeitenZuletzt, 1);
    EXPECT_TRUE(Gedruckt(l, A("Wärmebedarfsausweis nach § 12 Wärmeschutzverordnung")));
    EXPECT_TRUE(Gedruckt(l, A("für ein Gebäude mit niedrigen Innentemperaturen")));
    EXPECT_TRUE(Gedruckt(l, A("I. Jahres-Transmissionwärmebedarf")));
    // The values of the variant: A = 360 + 40, V, A/V. The balance forms no Q_T for low inside
    // temperatures: what the variant holds there is no figure of it.
    EXPECT_TRUE(Gedruckt(l, std::string(16, ' ') + "400,00"));
    EXPECT_TRUE(Gedruckt(l, std::string(16, ' ') + "500,00"));
    EXPECT_EQ(Genau(l, std::string(17, ' ') + "--"), 1);
    EXPECT_FALSE(Gedruckt(l, "23.456,78"));
    EXPECT_TRUE(Gedruckt(l, "   0,80"));
    // The identification: the description lines under their captions.
    EXPECT_TRUE(Gedruckt(l, "Lagerhalle Nord"));
    EXPECT_TRUE(Gedruckt(l, "Kiel"));
    EXPECT_TRUE(Gedruckt(l, "Hafenstr. 7"));
    EXPECT_TRUE(Gedruckt(l, "Gaarden"));
    EXPECT_TRUE(Gedruckt(l, "123/4"));
    EXPECT_FALSE(Gedruckt(l, "01.02.03"));
    // The table: three wall rows with their factors, the roof with its fixed factor, the
    // north window with U_w + dU.
    EXPECT_TRUE(Gedruckt(l, "10,00  "));
    EXPECT_TRUE(Gedruckt(l, "12,00  "));
    EXPECT_EQ(Genau(l, "0,35  "), 3);
    EXPECT_EQ(Genau(l, "1,00  "), 3);
    EXPECT_TRUE(Gedruckt(l, "200,00  "));
    EXPECT_TRUE(Gedruckt(l, "0,8"));
    EXPECT_TRUE(Gedruckt(l, "1,40  "));
    EXPECT_TRUE(Gedruckt(l, "Nord  "));
    EXPECT_TRUE(Gedruckt(l, A("  Datum der Ausfertigung und Unterschrift")));
}

// The window is one of the program's document windows: its layout is the page text object
// that the common base makes for the open project, and it paints through it as before.
TEST_F(Waermebedarfsausweis95, IstEinDokumentfensterMitDessenSeitentext) {
    static_assert(std::is_base_of_v<didodazOVODezad, TWaermeBedarfsAusweisWindow>);
    Oeffnen();
    TWindow* fenster = w;
    auto* basis = dynamic_cast<didodazOVODezad*>(fenster);
    ASSERT_NE(basis, nullptr);
    EXPECT_EQ(&basis->Seitentext(), &w->Text());
    EXPECT_EQ(basis->Seitentext().Projekt, OffenesProjekt);
    EXPECT_EQ(w->Text().ZeilenProSeite, TWaermeBedarfsAusweisWindow::kZeilenProSeite);
    EXPECT_TRUE(Gedruckt(Malen(), A("Wärmebedarfsausweis nach § 12 Wärmeschutzverordnung")));
}

TEST_F(Waermebedarfsausweis95, OhneQuelleStrichInDenSpaltenDerNiedrigenForm) {
    Oeffnen();
    const TAnzeigeliste l = Malen();
    // Permitted and computed specific transmission demand: the model holds neither (no Q_T of
    // low inside temperatures), so both read "--" over the unit lines of columns 2 and 3.
    EXPECT_FALSE(Gedruckt(l, "-999"));
    // (Column 1's A/V of this variant without placed elements reads "--" as well.)
    std::vector<const TDCPrimitiv*> striche;
    for (const TDCPrimitiv* p : l.Texte()) {
        if (p->text == "   --" && p->x > 75 + 135) {
            striche.push_back(p);
        }
    }
    std::sort(striche.begin(), striche.end(),
              [](const TDCPrimitiv* a, const TDCPrimitiv* b) { return a->x < b->x; });
    ASSERT_EQ(striche.size(), 2u);
    const TDCPrimitiv* zul = striche[0];
    const TDCPrimitiv* ber = striche[1];
    const TDCPrimitiv* einheit = l.TextMit("= ________________ kWh/(");
    ASSERT_TRUE(einheit);
    EXPECT_GT(zul->x, 75 + 135);
    EXPECT_LT(zul->x + zul->breite, 75 + 135 + 270);
    EXPECT_GT(ber->x, 75 + 405);
    EXPECT_NEAR(zul->y, einheit->y, 3);
    EXPECT_NEAR(ber->y, zul->y, 1);
}

TEST_F(Waermebedarfsausweis95, BestandOderNormaleInnentemperaturenMaltNichts) {
    for (int fall = 0; fall < 2; ++fall) {
        u.v->Baumassnahme = fall == 0 ? 1 : 0;
        u.v->NormaleInnentemperatur = fall == 0 ? 0 : 1;
        Oeffnen();
        EXPECT_EQ(w->FormDerVariante(), TWBAusweisForm::Keine);
        const TAnzeigeliste l = Malen();
        EXPECT_TRUE(l.Texte().empty());
        EXPECT_EQ(w->Text().SeitenZuletzt, 1);
        EXPECT_EQ(w->Text().ScrollBereichY, 60);
        w->Schliessen();
        Verarbeiten();
        w = nullptr;
    }
}

TEST_F(Waermebedarfsausweis95, TabelleBrichtNachFuenfzehnZeilenAufSeiteEinsUm) {
    // 40 walls on the table's first page: 15 there, 25 on page 2 under a new header.
    Waende(40);
    Oeffnen();
    Malen();
    ASSERT_EQ(w->Text().SeitenZuletzt, 2);
    const TAnzeigeliste s1 = Seite(*w, TWBAusweisForm::Niedrig, 1);
    const TAnzeigeliste s2 = Seite(*w, TWBAusweisForm::Niedrig, 2);
    EXPECT_EQ(Anzahl(s1, "0,35  "), 15);
    EXPECT_EQ(Anzahl(s2, "0,35  "), 25);
    EXPECT_EQ(Genau(s2, A(" Teilfläche")), 1);
    EXPECT_TRUE(Gedruckt(s2, "Seite 2"));
    // The issuer block three quarters down the last page.
    const TDCPrimitiv* aussteller = s2.TextMit(A("  Datum der Ausfertigung"));
    ASSERT_TRUE(aussteller);
    EXPECT_EQ(int(aussteller->y), 2 * kHoehe - kHoehe / 4 + 2 * 14 + 5 * 14 + 7);
    EXPECT_EQ(FormAlsPNG(*w, TWBAusweisForm::Niedrig, "niedrig"), 2);
}

TEST_F(Waermebedarfsausweis95, VierhundertZeilenLassenDieTabelleWeg) {
    // 399 components and one window fill the layout's 400-row cell grid: no table at all, the
    // issuer block stays on page 1.
    Waende(399);
    Fenster(7, 5.0);
    Oeffnen();
    const TAnzeigeliste l = Malen();
    EXPECT_EQ(w->Text().SeitenZuletzt, 1);
    EXPECT_EQ(Genau(l, "0,35  "), 0);
    EXPECT_EQ(Genau(l, A(" Teilfläche")), 0);
    EXPECT_TRUE(Gedruckt(l, A("  Datum der Ausfertigung und Unterschrift")));
    // The printout has exactly the window's pages.
    TWBAusweisPrintOut ausdruck(nullptr, "Ausweis", w, 1);
    EXPECT_FALSE(ausdruck.HasPage(0));
    EXPECT_TRUE(ausdruck.HasPage(1));
    EXPECT_FALSE(ausdruck.HasPage(2));
}

TEST_F(Waermebedarfsausweis95, FormFuerNormaleInnentemperaturenDirektGerufen) {
    Waende(2);
    Dach(150);
    Fenster(7, 5.0);
    Fenster(0, 8.0);
    u.v->Innentemperatur = 0;
    u.v->NormaleInnentemperatur = 1;
    u.v->Nutzung = 1;
    Oeffnen();
    ASSERT_EQ(FormAlsPNG(*w, TWBAusweisForm::Normal, "normal"), 2);
    const TAnzeigeliste s1 = Seite(*w, TWBAusweisForm::Normal, 1);
    const TAnzeigeliste s2 = Seite(*w, TWBAusweisForm::Normal, 2);
    EXPECT_TRUE(Gedruckt(s1, A("bei Nachweis nach Anlage 1 Ziffer 1 und 6")));
    EXPECT_TRUE(Gedruckt(s1, A("I. Jahres-Heizwärmebedarf")));
    // Section II: Q_H, Q_T, Q_I, Q_L, Q_S and A_N = 0.32 V, V_L = 0.8 V.
    for (const char* wert : {"  34.567,89", "  23.456,78", "  4.000,00", "  9.000,00", "  3.000,00",
                             "  160,00", "  400,00"}) {
        EXPECT_TRUE(Gedruckt(s1, wert)) << wert;
    }
    // Section I: the permitted single-primed demands have no source and read "--", the
    // double-primed ones stay bare underlines.
    EXPECT_EQ(Genau(s1, "  --"), 2);
    EXPECT_EQ(Anzahl(s1, " ________________ "), 7);
    EXPECT_FALSE(Gedruckt(s1, "-999"));
    // The table on page 2 numbered through: walls 1, 2, roof 3, then the north window 4 and
    // the south window 5 with their window factor placeholder.
    for (const char* n : {"1 ", "2 ", "3 ", "4 ", "5 "}) {
        EXPECT_TRUE(std::any_of(s2.primitive.begin(), s2.primitive.end(),
                                [&](const TDCPrimitiv& p) { return p.text == n; }))
            << n;
    }
    // The windows' equivalent coefficient has no source either.
    EXPECT_EQ(Genau(s2, " --  "), 2);
    EXPECT_FALSE(Gedruckt(s2, "-999"));
    EXPECT_TRUE(Gedruckt(s2, A("Süd  ")));
    EXPECT_TRUE(Gedruckt(s2, "Nord  "));
    EXPECT_TRUE(Gedruckt(s2, "0,60  "));
    EXPECT_TRUE(Gedruckt(s2, A("Bei der Ermittlung des Jahres-Heizwärmebedarfs")));
}

TEST_F(Waermebedarfsausweis95, FormDesVereinfachtenNachweisesDirektGerufen) {
    Waende(2);
    Dach(150);
    Fenster(7, 5.0);
    Fenster(4, 6.0);
    Fenster(0, 7.0, 10.0); // flat: labelled west
    u.v->Innentemperatur = 0;
    Oeffnen();
    ASSERT_EQ(FormAlsPNG(*w, TWBAusweisForm::Vereinfacht, "vereinfacht"), 2);
    const TAnzeigeliste s1 = Seite(*w, TWBAusweisForm::Vereinfacht, 1);
    const TAnzeigeliste s2 = Seite(*w, TWBAusweisForm::Vereinfacht, 2);
    EXPECT_TRUE(Gedruckt(s1, A("I. Wärmedurchgangskoeffizienten der Außenbauteile")));
    EXPECT_TRUE(Gedruckt(s1, "0,50"));
    EXPECT_TRUE(Gedruckt(s1, "0,22"));
    EXPECT_EQ(Anzahl(s1, "0,35  "), 2);
    // Every window's equivalent coefficient and the mean one have no source: "--".
    EXPECT_EQ(Genau(s1, " --  "), 3);
    EXPECT_FALSE(Gedruckt(s1, "-999"));
    EXPECT_EQ(Anzahl(s1, "Nord    "), 1);
    EXPECT_EQ(Anzahl(s1, "West    "), 1);
    // Section II on page 2: the permitted demands carry the placeholder while V > 0.
    EXPECT_TRUE(Gedruckt(s2, A("II. Jahres-Heizwärmebedarf")));
    EXPECT_EQ(Genau(s2, "  --"), 2);
    EXPECT_FALSE(Gedruckt(s2, "-999"));
    EXPECT_TRUE(Gedruckt(s2, "  0,80"));

    u.v->V_e = 0;
    const TAnzeigeliste ohne = Seite(*w, TWBAusweisForm::Vereinfacht, 2);
    EXPECT_EQ(Anzahl(ohne, "-999,99"), 0);
    EXPECT_EQ(Anzahl(ohne, "          ***   "), 2);
    EXPECT_EQ(Anzahl(ohne, "    **** "), 1);
}

// Every number of the three forms is written with the separators the user set: no decimal
// point beside a decimal comma, and the other setting prints the same figures its own way.
TEST_F(Waermebedarfsausweis95, ZahlenMitDenEingestelltenTrennzeichen) {
    Waende(2);
    Dach(150);
    Fenster(7, 5.0);
    Fenster(0, 8.0);
    u.v->Innentemperatur = 0;
    // Normal inside temperatures: the balance forms the demands every form prints.
    u.v->NormaleInnentemperatur = 1;
    Oeffnen();
    const std::regex punkt("[0-9]\\.[0-9]{1,2}([^0-9]|$)");
    struct TForm {
        TWBAusweisForm form;
        const char* name;
        const char* zahl; // a figure the form prints, as it reads with German separators
    };
    const TForm formen[] = {{TWBAusweisForm::Niedrig, "niedrig", "23.456,78"},
                            {TWBAusweisForm::Normal, "normal", "34.567,89"},
                            {TWBAusweisForm::Vereinfacht, "vereinfacht", "0,22"}};
    for (const TForm& f : formen) {
        SCOPED_TRACE(f.name);
        std::string alle;
        for (int p = 1; p <= 2; ++p) {
            const TAnzeigeliste l = Seite(*w, f.form, p);
            for (const TDCPrimitiv* t : l.Texte()) {
                EXPECT_FALSE(std::regex_search(t->text, punkt)) << p << ": " << t->text;
                alle += t->text + "\n";
            }
        }
        EXPECT_NE(alle.find(f.zahl), std::string::npos) << f.zahl;
    }
    SetSPRINTFCharacters(',', '.');
    std::string englisch;
    for (int p = 1; p <= 2; ++p) {
        const TAnzeigeliste l = Seite(*w, TWBAusweisForm::Normal, p);
        for (const TDCPrimitiv* t : l.Texte()) {
            englisch += t->text + "\n";
        }
    }
    EXPECT_NE(englisch.find("34,567.89"), std::string::npos);
    EXPECT_EQ(englisch.find("34.567,89"), std::string::npos);
}

TEST_F(Waermebedarfsausweis95, DruckenInEinePdfDatei) {
    Waende(40);
    Oeffnen();
    Malen();
    ASSERT_EQ(w->Text().SeitenZuletzt, 2);
    // 40 walls more since the last paint: 15 rows on page 1 and 30, 30 and 5 on the next pages; the
    // print lays them out all the same.
    Waende(40, 100.0);
    const std::string pdf = Ausgabeordner() + "/ausweis.pdf";
    std::filesystem::remove(pdf);
    int dialoge = 0;
    TDruckDialogHaken alt = SetDruckDialogHaken([&](TPrintDialog::TData& d) {
        ++dialoge;
        EXPECT_EQ(d.MinPage, 1);
        EXPECT_EQ(d.MaxPage, 4);
        d.Datei = pdf;
        d.FromPage = 1;
        d.ToPage = 4;
        d.Flags |= PD_PAGENUMS;
        return IDOK;
    });
    w->SendMessage(WM_COMMAND, 24337, 0);
    SetDruckDialogHaken(alt);
    EXPECT_EQ(dialoge, 1);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(w->Text().Drucken, 0);
    const std::string s1 = PdfSeitenText(pdf, 1);
    const std::string s2 = PdfSeitenText(pdf, 2);
    if (s1.empty()) {
        GTEST_SKIP() << "pdftotext missing";
    }
    EXPECT_NE(s1.find("Wärmebedarfsausweis nach § 12 Wärmeschutzverordnung"), std::string::npos);
    // The figures the model forms; no placeholder, and no Q_T the balance never formed.
    EXPECT_NE(s1.find("400,00"), std::string::npos);
    EXPECT_EQ(s1.find("-999"), std::string::npos);
    EXPECT_EQ(s1.find("23.456,78"), std::string::npos);
    EXPECT_EQ(s1.find("Name und Anschrift"), std::string::npos);
    const std::string s3 = PdfSeitenText(pdf, 4);
    EXPECT_NE(s2.find("Seite 2"), std::string::npos);
    EXPECT_EQ(s2.find("Name und Anschrift der Aufstellerin"), std::string::npos);
    EXPECT_EQ(s2.find("-999"), std::string::npos);
    EXPECT_NE(s3.find("Seite 4"), std::string::npos);
    EXPECT_NE(s3.find("139,00"), std::string::npos);
    EXPECT_NE(s3.find("Name und Anschrift der Aufstellerin"), std::string::npos);
    EXPECT_EQ(system(("pdftoppm -r 60 -png '" + pdf + "' '" + Ausgabeordner() + "/pdf' 2>/dev/null")
                         .c_str()),
              0);
}

TEST_F(Waermebedarfsausweis95, TastenRollenUndVorschauZeigtDieSeiten) {
    Waende(40);
    Oeffnen();
    // The second paint sizes the scroll range from the page count of the first: 90 x 2 - 30.
    Malen();
    Malen();
    ASSERT_EQ(w->Text().ScrollBereichY, 150);
    TScroller* s = w->Scroller();
    ASSERT_TRUE(s);
    auto* flaeche = static_cast<QWidget*>(w->Flaeche()->GetHandle());
    ASSERT_TRUE(flaeche);
    QTest::keyClick(flaeche, Qt::Key_F6);
    Verarbeiten();
    EXPECT_EQ(s->YPos, 95);
    QTest::keyClick(flaeche, Qt::Key_Up);
    EXPECT_EQ(s->YPos, 85);
    QTest::keyClick(flaeche, Qt::Key_ScrollLock);
    EXPECT_EQ(s->YPos, 95);
    QTest::keyClick(flaeche, Qt::Key_F7);
    EXPECT_EQ(s->YPos, 0);
    QTest::keyClick(flaeche, Qt::Key_PageDown);
    EXPECT_EQ(s->YPos, w->Text().ZeilenProFenster - 1);
    QTest::keyClick(flaeche, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(s->YPos, s->YRange);
    QTest::keyClick(flaeche, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(s->YPos, 0);
    // The paint after scrolling shows page 2's pieces: the page label is drawn.
    QTest::keyClick(flaeche, Qt::Key_F6);
    Verarbeiten();
    const TAnzeigeliste l = Malen();
    EXPECT_EQ(w->Text().ScrollPos, 95);
    EXPECT_TRUE(Gedruckt(l, "Seite 2"));
    EXPECT_TRUE(FensterAlsPNG(*w, Ausgabeordner() + "/fenster.png"));

    bool gesehen = false;
    TWBAusweisVorschauHaken alt = SetWBAusweisVorschauHaken([&](PreviewWBAusweisWindow& v) {
        gesehen = true;
        EXPECT_EQ(v.AusweisWindow, w);
        EXPECT_EQ(v.GetFirstPage()->GetPageNumber(), 1);
        v.CmNextPage();
        EXPECT_EQ(v.GetFirstPage()->GetPageNumber(), 2);
        EXPECT_TRUE(FensterAlsPNG(v, Ausgabeordner() + "/vorschau.png"));
        v.PostMessage(WM_CLOSE);
    });
    w->SendMessage(WM_COMMAND, 24340, 0);
    SetWBAusweisVorschauHaken(alt);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(w->Text().Drucken, 0);
}

} // namespace

namespace {

// The sample as a new building with low inside temperatures, its balance run: the form prints
// the figures the model forms of it (A, V, A/V, the table) and "--" for the transmission
// demands, which the balance forms only for normal inside temperatures. No number stands for a
// missing one: no placeholder, and no 0,00 beside a balance that ran.
TEST(Waermebedarfsausweis95Beispiel, BilanzGelaufenKeinPlatzhalterUndKeineNull) {
    TApplication app{"viruzo"};
    TBerichtUmgebung u;
    const std::string ordner = u.verzeichnis.Datei("beispiel");
    std::filesystem::create_directories(ordner);
    const std::filesystem::path quelle = (std::filesystem::path(KV_TEST_QUELLE) / ".." / ".." /
                                          ".." / ".." / "examples" / "einfamilienhaus.pbt")
                                             .lexically_normal();
    std::filesystem::copy_file(quelle, ordner + "/einfamilienhaus.pbt");
    std::filesystem::copy_file(std::filesystem::path(quelle).replace_extension(".pbe"),
                               ordner + "/einfamilienhaus.pbe");
    auto* beispiel = new TGesamtProjekt(ordner);
    ASSERT_EQ(beispiel->Oeffnen(ordner + "/einfamilienhaus.pbt"), 0);
    u.ProjektOeffnen(beispiel);
    TProjekt& v = *beispiel->AktuellesProjekt;
    v.Baumassnahme = 0;
    v.Innentemperatur = 1;
    v.NormaleInnentemperatur = 0;
    v.Neuberechnen();
    ASSERT_TRUE(BilanzGelaufen(v));
    ASSERT_EQ(v.NormaleInnentemperatur, 0);
    ASSERT_GT(v.H_T[0], 0.0);

    auto* w = u.Oeffnen(new TWaermeBedarfsAusweisWindow(*u.client, "W\xE4rmebedarfsausweis"));
    ASSERT_EQ(w->FormDerVariante(), TWBAusweisForm::Niedrig);
    TMessDC mess;
    const int seiten = w->FormAuslegen(mess, TWBAusweisForm::Niedrig);
    ASSERT_GE(seiten, 1);
    std::vector<TAnzeigeliste> listen;
    for (int p = 1; p <= seiten; ++p) {
        listen.push_back(Seite(*w, TWBAusweisForm::Niedrig, p));
    }
    int qT = 0;
    for (const TAnzeigeliste& l : listen) {
        for (const TDCPrimitiv* t : l.Texte()) {
            EXPECT_EQ(t->text.find("-999"), std::string::npos) << t->text;
            std::string kern = t->text;
            kern.erase(0, kern.find_first_not_of(' '));
            kern.erase(kern.find_last_not_of(' ') + 1);
            EXPECT_NE(kern, "0,00") << "0,00 beside a balance that ran";
            qT += t->text == std::string(17, ' ') + "--";
        }
    }
    EXPECT_EQ(qT, 1);
    // What the balance forms of the geometry stands as figures.
    char a[64], ve[64];
    DOR_odiruzi(a, sizeof a, "%s%3.2lf", std::string(16, ' ').c_str(), v.A_Bauteile + v.A_Fenster);
    DOR_odiruzi(ve, sizeof ve, "%s%3.2lf", std::string(16, ' ').c_str(), v.V_e);
    EXPECT_TRUE(Gedruckt(listen[0], a)) << a;
    EXPECT_TRUE(Gedruckt(listen[0], ve)) << ve;
    w->Schliessen();
    TBerichtsfensterWerkstatt::Verarbeiten();
}

} // namespace
