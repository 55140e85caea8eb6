// Printing and previewing the diagram windows: one page in a PDF file drawn by the window's own
// Paint, the screen mapped uniformly onto the page with the window origin (0, -100), the page
// ranges each kind offers, the printing flags around print and preview, the preview frame's
// bar and panes, and the printer a window makes for itself.
#include "moisture/feuchtefenster_druck.h"
#include "moisture/glaserfenster_ansicht.h"
#include "moisture/temperatur_ansicht.h"
#include "moisture/tests/feuchtefenster_fixturen.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/tastatur_haken.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>

namespace {

std::string Ausgabe(const std::string& befehl) {
    std::string text;
    FILE* f = popen(befehl.c_str(), "r");
    if (!f) {
        return text;
    }
    char puffer[4096];
    std::size_t n;
    while ((n = fread(puffer, 1, sizeof puffer, f)) > 0) {
        text.append(puffer, n);
    }
    pclose(f);
    return text;
}

int Seitenzahl(const std::string& pdf) {
    std::smatch m;
    std::string info = Ausgabe("pdfinfo '" + pdf + "' 2>/dev/null");
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

std::string PdfText(const std::string& pdf) {
    return Ausgabe("pdftotext '" + pdf + "' - 2>/dev/null");
}

// What the window saw while it painted.
struct TGemalt {
    int druckausgabe;
    int druckStatus;
    int mapMode;
    TPoint fensterOrg;
    TSize fensterExt;
};

class TBeobachteterTemp : public TBauteilTempWindow {
public:
    using TBauteilTempWindow::TBauteilTempWindow;
    void Paint(TDC& dc, bool erase, TRect& rect) override {
        gemalt.push_back({Druckausgabe, DruckStatus ? *DruckStatus : -1, dc.GetMapMode(),
                          dc.GetWindowOrg(), dc.GetWindowExt()});
        TBauteilTempWindow::Paint(dc, erase, rect);
    }
    std::vector<TGemalt> gemalt;
};

class FeuchteDruck : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rahmen.Create());
        rahmen.MoveWindow(TRect(0, 0, 1000, 760));
        typ = TempBauteil(kWand365);
        vorher_ = SetDruckDialogHaken([this](TPrintDialog::TData& d) {
            dialog = d;
            ++dialoge;
            if (!(d.Flags & PD_PRINTSETUP)) {
                d.Datei = pdf;
            }
            return IDOK;
        });
    }
    void TearDown() override {
        SetDruckDialogHaken(vorher_);
        SetDiagrammVorschauHaken(nullptr);
        for (TMDIChild* k : rahmen.GetMDIClient()->GetMDIChildren()) {
            delete k;
        }
    }
    TBeobachteterTemp* Temp(TPrinter* drucker) {
        auto* f =
            new TBeobachteterTemp(*rahmen.GetMDIClient(), "Temperaturverlauf in Bauteil Testwand",
                                  drucker, &druckStatus, "Musterhaus", typ.get(), 0, &typ->Klima,
                                  &typ->Temperaturen, &liste, &layout.grafik, &layout.texte);
        EXPECT_TRUE(f->Create());
        return f;
    }
    TBauteilGlaserWindow* Glaser(TPrinter* drucker) {
        auto* f = new TBauteilGlaserWindow(
            *rahmen.GetMDIClient(), "Glaser-Diagramm: Bauteil Testwand", drucker, "Musterhaus",
            typ.get(), 0, &typ->Klima, &liste, &layout.grafik, &layout.texte, &layout.unterlegung);
        EXPECT_TRUE(f->Create());
        return f;
    }
    static std::string Datei(const char* name) { return std::string(KV_TEST_AUSGABE) + "/" + name; }

    TApplication app{"Feuchte"};
    TMDIFrame rahmen{"Rahmen", new TMDIClient};
    std::unique_ptr<TRBauteil> typ;
    TDiagrammFensterListe liste;
    TFensterLayout layout;
    int druckStatus = 0;
    TPrinter drucker;
    std::string pdf;
    TPrintDialog::TData dialog;
    int dialoge = 0;

private:
    TDruckDialogHaken vorher_;
};

} // namespace

// The temperature window prints one page through the print dialog: its Paint runs with
// Druckausgabe and the printing flag at 1 on the page mapping, both are 0 afterwards. The
// dialog offers pages 0 to 1 with page 1 selected.
TEST_F(FeuchteDruck, TemperaturfensterEineSeiteAlsPdf) {
    pdf = Datei("temperaturfenster.pdf");
    std::filesystem::remove(pdf);
    TBeobachteterTemp* f = Temp(&drucker);
    f->gemalt.clear();
    f->SendMessage(WM_COMMAND, 24337);
    EXPECT_EQ(dialoge, 1);
    EXPECT_EQ(dialog.MinPage, 0);
    EXPECT_EQ(dialog.MaxPage, 1);
    EXPECT_FALSE(dialog.Flags & PD_NOSELECTION) << "page 1 is offered as the selection";
    // The page, drawn once; the window may also repaint on the screen meanwhile.
    std::vector<TGemalt> seiten;
    for (const TGemalt& m : f->gemalt) {
        if (m.mapMode != MM_TEXT) {
            seiten.push_back(m);
        }
    }
    ASSERT_EQ(seiten.size(), 1u);
    const TGemalt& g = seiten[0];
    EXPECT_EQ(g.druckausgabe, 1);
    EXPECT_EQ(g.druckStatus, 1);
    EXPECT_EQ(g.mapMode, MM_ISOTROPIC);
    EXPECT_EQ(g.fensterOrg, TPoint(0, -100));
    EXPECT_EQ(g.fensterExt, TSize(1024, 768));
    EXPECT_EQ(f->Druckausgabe, 0);
    EXPECT_EQ(druckStatus, 0);
    EXPECT_EQ(Seitenzahl(pdf), 1);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Testwand"), std::string::npos) << text;
    EXPECT_NE(text.find("Außen"), std::string::npos) << text;
    EXPECT_NE(text.find("Schichtdicke"), std::string::npos) << text;
}

// The Glaser window prints one page with no selection offered, and leaves the printing flag
// alone.
TEST_F(FeuchteDruck, GlaserfensterEineSeiteAlsPdf) {
    pdf = Datei("glaserfenster.pdf");
    std::filesystem::remove(pdf);
    TBauteilGlaserWindow* f = Glaser(&drucker);
    druckStatus = 0;
    f->SendMessage(WM_COMMAND, 24337);
    EXPECT_EQ(dialog.MinPage, 0);
    EXPECT_EQ(dialog.MaxPage, 1);
    EXPECT_TRUE(dialog.Flags & PD_NOSELECTION);
    EXPECT_EQ(Seitenzahl(pdf), 1);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Testwand"), std::string::npos) << text;
    EXPECT_NE(text.find("Musterhaus"), std::string::npos) << text;
}

// The page drawn on a recorded context: the drawing's logical coordinates, the mapping's
// extents and mode restored afterwards while the window origin stays at (0, -100); without
// scaling the window draws on the context as it is.
TEST_F(FeuchteDruck, SeiteAufDerAufzeichnung) {
    TBeobachteterTemp* f = Temp(&drucker);
    for (int skalieren : {1, 0}) {
        SCOPED_TRACE(skalieren);
        TBauteilTempPrintOut p(&drucker, "Druck", f, skalieren);
        EXPECT_EQ(p.MappingMode, MM_ISOTROPIC);
        TAufzeichnungsDC dc(TSize(4000, 5600));
        p.SetPrintParams(&dc, TSize(4000, 5600));
        TRect band(0, 0, 4000, 5600);
        f->gemalt.clear();
        p.PrintPage(1, band, 0);
        ASSERT_EQ(f->gemalt.size(), 1u);
        EXPECT_EQ(f->gemalt[0].druckausgabe, 1);
        EXPECT_EQ(f->Druckausgabe, 0);
        EXPECT_TRUE(LinieDa(dc, {72, 42}, {503, 42})) << "logical units of the screen";
        EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
        EXPECT_EQ(dc.GetWindowOrg(), skalieren ? TPoint(0, -100) : TPoint(0, 0));
        if (skalieren) {
            // 1024 x 768 into 4000 x 5600: the width limits the scale.
            EXPECT_EQ(p.Abbildung.mapMode, MM_ISOTROPIC);
            TPoint ecke(72, 12);
            TDC& d = dc;
            d.SetMapMode(MM_ISOTROPIC);
            d.SetWindowExt(p.Abbildung.fensterExt);
            d.SetViewportExt(p.Abbildung.viewportExt);
            d.LPtoDP(&ecke);
            EXPECT_NEAR(ecke.x, 72 * 4000 / 1024.0, 1);
            EXPECT_NEAR(ecke.y, 112 * 4000 / 1024.0, 1);
        }
    }
}

// The page ranges of the two kinds and which pages exist under the printer's range.
TEST_F(FeuchteDruck, SeitenbereicheUndHasPage) {
    TBeobachteterTemp* t = Temp(&drucker);
    TBauteilGlaserWindow* g = Glaser(&drucker);
    TBauteilTempPrintOut tp(&drucker, "T", t, 1);
    TBauteilGlaserPrintOut gp(&drucker, "G", g, 1);
    int a, b, c, d;
    tp.GetDialogInfo(a, b, c, d);
    EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({0, 1, 1, 1}));
    gp.GetDialogInfo(a, b, c, d);
    EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({0, 1, 0, 0}));
    struct Fall {
        int min, max, seite;
        bool da;
    };
    const Fall faelle[] = {{1, 1, 1, true}, {1, 1, 2, false}, {1, 1, 0, false},
                           {0, 1, 0, true}, {0, 1, 1, true},  {0, 1, 2, false}};
    for (const Fall& f : faelle) {
        drucker.GetSetup().MinPage = f.min;
        drucker.GetSetup().MaxPage = f.max;
        EXPECT_EQ(tp.HasPage(f.seite), f.da) << f.min << f.max << f.seite;
        EXPECT_EQ(gp.HasPage(f.seite), f.da) << f.min << f.max << f.seite;
    }
}

// The preview of each window: a frame of the window's kind over the MDI client titled
// "Druckvorschau", one pane on page 1, the bar reading "Seite 1" with previous off and next on;
// on a landscape page the two-page button is off. The temperature window's flags are 1 while
// it runs and 0 afterwards; the printer's range stays 1 to 1, and a later print still prints
// its one page.
TEST_F(FeuchteDruck, VorschauBeiderFenster) {
    TBeobachteterTemp* t = Temp(&drucker);
    TBauteilGlaserWindow* g = Glaser(&drucker);
    struct Gesehen {
        bool art = false;
        std::string titel, text, druckTitel;
        bool zurueck = true, vor = false, zweiSeiten = false;
        int status = -1;
        int seite = -1;
    } gesehen;
    bool temperatur = true;
    const char* bild = nullptr;
    SetDiagrammVorschauHaken([&](TVorschauFenster& v) {
        gesehen.art = temperatur ? dynamic_cast<PreviewTempWindow*>(&v) != nullptr
                                 : dynamic_cast<PreviewGlaserWindow*>(&v) != nullptr;
        gesehen.titel = v.GetCaption();
        gesehen.druckTitel = v.GetPrintout()->GetTitle();
        gesehen.text =
            static_cast<TTextGadget*>(v.GetToolBar()->GadgetWithId(IDG_SEITENTEXT))->GetText();
        gesehen.zurueck = v.GetToolBar()->GadgetWithId(CM_PREVPAGE)->GetEnabled();
        gesehen.vor = v.GetToolBar()->GadgetWithId(CM_NEXTPAGE)->GetEnabled();
        gesehen.zweiSeiten = v.GetToolBar()->GadgetWithId(CM_TWOPAGES)->GetEnabled();
        gesehen.status = druckStatus;
        gesehen.seite = v.GetFirstPage()->GetPageNumber();
        EXPECT_EQ(v.GetParent(), rahmen.GetMDIClient());
        if (bild) {
            EXPECT_TRUE(FensterAlsPNG(v, Datei(bild)));
        }
        v.PostMessage(WM_CLOSE);
    });

    struct Fall {
        bool temperatur;
        int ausrichtung;
        bool zweiSeiten;
        const char* bild;
    };
    const Fall faelle[] = {
        {true, DMORIENT_LANDSCAPE, false, "temperatur_vorschau_quer.png"},
        {true, DMORIENT_PORTRAIT, true, "temperatur_vorschau.png"},
        {false, DMORIENT_LANDSCAPE, false, "glaser_vorschau_quer.png"},
        {false, DMORIENT_PORTRAIT, true, "glaser_vorschau.png"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bild);
        drucker.GetSetup().Orientation = f.ausrichtung;
        temperatur = f.temperatur;
        bild = f.bild;
        gesehen = Gesehen();
        t->gemalt.clear();
        druckStatus = 0;
        (f.temperatur ? static_cast<TWindow*>(t) : g)->SendMessage(WM_COMMAND, 24340);
        EXPECT_TRUE(gesehen.art);
        EXPECT_EQ(gesehen.titel, "Druckvorschau");
        EXPECT_EQ(gesehen.druckTitel, "Druckvorschau");
        EXPECT_EQ(gesehen.text, "Seite 1");
        EXPECT_FALSE(gesehen.zurueck);
        EXPECT_TRUE(gesehen.vor);
        EXPECT_EQ(gesehen.zweiSeiten, f.zweiSeiten);
        EXPECT_EQ(gesehen.seite, 1);
        EXPECT_EQ(gesehen.status, f.temperatur ? 1 : 0);
        if (f.temperatur) {
            ASSERT_FALSE(t->gemalt.empty()) << "the pane drew the window";
            for (const TGemalt& m : t->gemalt) {
                EXPECT_EQ(m.druckausgabe, 1);
                EXPECT_EQ(m.fensterOrg, TPoint(0, -100));
            }
        }
        EXPECT_EQ(druckStatus, 0);
        EXPECT_EQ(t->Druckausgabe, 0);
        EXPECT_EQ(drucker.GetSetup().MinPage, 1);
        EXPECT_EQ(drucker.GetSetup().MaxPage, 1);
        EXPECT_EQ(rahmen.GetMDIClient()->GetChildren().size(), 2u) << "the frame is gone";
    }

    // The range the preview left behind does not hold for the next job.
    pdf = Datei("temperaturfenster_nach_vorschau.pdf");
    std::filesystem::remove(pdf);
    t->SendMessage(WM_COMMAND, 24337);
    EXPECT_EQ(dialog.MinPage, 0);
    EXPECT_EQ(Seitenzahl(pdf), 1);
}

// Two pages on an upright page: the second pane 30 to the right shows the empty page 0 and the
// bar still reads "Seite 1". Next, on when the frame opens, moves nothing and turns itself off.
TEST_F(FeuchteDruck, VorschauZweiSeitenUndWeiter) {
    TBauteilGlaserWindow* g = Glaser(&drucker);
    drucker.GetSetup().Orientation = DMORIENT_PORTRAIT;
    bool geprueft = false;
    SetDiagrammVorschauHaken([&](TVorschauFenster& v) {
        EXPECT_TRUE(v.GetToolBar()->Klicken(CM_NEXTPAGE));
        EXPECT_FALSE(v.GetToolBar()->GadgetWithId(CM_NEXTPAGE)->GetEnabled());
        EXPECT_EQ(v.GetFirstPage()->GetPageNumber(), 1);
        EXPECT_TRUE(v.GetToolBar()->Klicken(CM_TWOPAGES));
        ASSERT_NE(v.GetSecondPage(), nullptr);
        EXPECT_EQ(v.GetSecondPage()->GetPageNumber(), 0);
        TRect p1 = v.GetLayoutClient()->Platz(*v.GetFirstPage());
        TRect p2 = v.GetLayoutClient()->Platz(*v.GetSecondPage());
        EXPECT_EQ(p2.left, p1.right + 30);
        EXPECT_EQ(p2.top, p1.top);
        EXPECT_EQ(
            static_cast<TTextGadget*>(v.GetToolBar()->GadgetWithId(IDG_SEITENTEXT))->GetText(),
            std::string("Seite 1"));
        EXPECT_TRUE(FensterAlsPNG(v, Datei("glaser_vorschau_zwei.png")));
        geprueft = true;
        v.PostMessage(WM_CLOSE);
    });
    g->SendMessage(WM_COMMAND, 24340);
    EXPECT_TRUE(geprueft);
}

// A window made without a printer makes one on its first print command and keeps it for the
// later ones; without an application object the commands do nothing.
TEST_F(FeuchteDruck, EigenerDruckerBeimErstenBefehl) {
    TBauteilGlaserWindow* g = Glaser(nullptr);
    TBeobachteterTemp* t = Temp(nullptr);
    EXPECT_EQ(g->GetDrucker(), nullptr);
    g->SendMessage(WM_COMMAND, 24338);
    EXPECT_EQ(dialoge, 1);
    EXPECT_TRUE(dialog.Flags & PD_PRINTSETUP);
    TPrinter* erster = g->GetDrucker();
    ASSERT_NE(erster, nullptr);
    pdf = Datei("glaserfenster_eigener_drucker.pdf");
    std::filesystem::remove(pdf);
    g->SendMessage(WM_COMMAND, 24337);
    EXPECT_EQ(g->GetDrucker(), erster);
    EXPECT_EQ(Seitenzahl(pdf), 1);

    SetDiagrammVorschauHaken([](TVorschauFenster& v) { v.PostMessage(WM_CLOSE); });
    t->SendMessage(WM_COMMAND, 24340);
    TPrinter* tDrucker = t->GetDrucker();
    ASSERT_NE(tDrucker, nullptr);
    t->SendMessage(WM_COMMAND, 24338);
    EXPECT_EQ(t->GetDrucker(), tDrucker);
}

TEST(FeuchteDruckOhneAnwendung, BefehleTunNichts) {
    ASSERT_EQ(TApplication::Aktuelle(), nullptr);
    TMDIClient client;
    auto typ = TempBauteil(kWand365);
    int status = 0;
    TBauteilTempWindow t(client, "T", nullptr, &status, "", typ.get(), 0, nullptr,
                         &typ->Temperaturen, nullptr, nullptr, nullptr);
    int dialoge = 0;
    auto vorher = SetDruckDialogHaken([&](TPrintDialog::TData&) {
        ++dialoge;
        return IDCANCEL;
    });
    t.CmFilePrint();
    t.CmFilePrintSetup();
    t.CmFilePrintPreview();
    SetDruckDialogHaken(vorher);
    EXPECT_EQ(dialoge, 0);
    EXPECT_EQ(t.GetDrucker(), nullptr);
    EXPECT_EQ(status, 0);
}
