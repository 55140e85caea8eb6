// Printing a report window: each page stretched over the printable area, the page range of the
// printer data, the banding setting; the preview with its bar: next, previous, one and two
// pages, the empty page 0 of a one-page document, printing from the preview, and the page the
// window shows afterwards.
#include "layout_blatt_umgebung.h"

#include "platform/druck/druck.h"
#include "platform/kern/profile.h"
#include "testing/seiten/seiten_werkzeug.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A driver that remembers the mapping of the context it draws the page on.
struct TMassTreiber {
    // Five blocks of 400 units make three pages here: page s carries block 2s-1, so page 3 holds
    // only block 5, as the first test expects.
    int anzahl = 5;
    // Each vector holds one entry per page drawn for print. Entries are recorded only when
    // zeichnen is 1 and the window prints, so layout passes and screen painting add nothing, and
    // three printed pages give three entries.
    std::vector<TSize> fensterExt{}, viewportExt{};
    std::vector<int> mapModes{};
    TTreiberFunktion Funktion() {
        return [this](TDatenWindow& w, TDC& dc, int zeichnen) {
            if (zeichnen == 1 && w.Druckt) {
                fensterExt.push_back(dc.GetWindowExt());
                viewportExt.push_back(dc.GetViewportExt());
                mapModes.push_back(dc.GetMapMode());
            }
            for (int i = 0; i < anzahl; ++i) {
                // The height is set in every pass, and the text is written only when z is 1.
                w.BlockAusgeben(dc, 0, zeichnen, [&w, i](TDC& d, int z) {
                    w.AktuellerBlock.InnenHoehe = w.AktuellerBlock.Hoehe = 400;
                    if (z == 1) {
                        std::string t = "Block " + std::to_string(i + 1);
                        d.TextOut(w.AktuellerBlock.Links + 10, w.AktuellerBlock.Oben + 10,
                                  t.c_str());
                    }
                });
            }
        };
    }
};

// Returns the text of the preview's page-text gadget, or an empty string if the bar has no text
// gadget with that id.
std::string Seitentext(TGebplanPreviewWindow& v) {
    auto* t = dynamic_cast<TTextGadget*>(v.GetToolBar()->GadgetWithId(IDG_SEITENTEXT));
    return t ? t->GetText() : "";
}
// Reports whether the bar's gadget with this id is enabled.
bool Frei(TGebplanPreviewWindow& v, int id) {
    return v.GetToolBar()->GadgetWithId(id)->GetEnabled();
}

} // namespace

TEST(BerichtDruck, DreiSeitenFuellenDenDruckbereich) {
    TBerichtUmgebung u;
    TMassTreiber treiber;
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, treiber.Funktion());
    auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, "Massenermittlung", 3));
    ASSERT_EQ(f->Seitenanzahl, 3);
    // Page 2 is shown first to check that printing keeps the shown page. AktuelleSeite counts from
    // 0, so page 2 reads back as 1.
    f->SeiteZeigen(2);
    TPrinter drucker;
    const std::string pdf = u.verzeichnis.Datei("drei.pdf");
    drucker.GetSetup().Datei = pdf;
    ASSERT_TRUE(f->Drucken(drucker, false));
    ASSERT_EQ(treiber.viewportExt.size(), 3u);
    // A print context built from the same setup gives the printer's printable area in device
    // pixels.
    TPrintDC probe(drucker.GetSetup());
    const TSize druckbereich(probe.GetDeviceCaps(HORZRES), probe.GetDeviceCaps(VERTRES));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(treiber.mapModes[i], MM_ANISOTROPIC);
        // Each page maps its 891 by 1260 page units anisotropically onto the whole printable area,
        // so x and y are stretched independently of each other.
        EXPECT_EQ(treiber.fensterExt[i], TSize(891, 1260));
        EXPECT_EQ(treiber.viewportExt[i], druckbereich);
    }
    EXPECT_EQ(f->AktuelleSeite, 1);
    EXPECT_FALSE(f->Druckt);
    // Once printing has returned, no report print counts as running.
    EXPECT_EQ(BerichtDruckAktiv, 0);
    const std::string seite3 = PdfSeitenText(pdf, 3);
    // The text checks need pdftotext. Without it the test skips, but only after the mapping checks
    // above have run.
    if (seite3.empty()) {
        GTEST_SKIP() << "pdftotext fehlt";
    }
    EXPECT_NE(seite3.find("Block 5"), std::string::npos);
    // Five blocks fill exactly three pages, so the file has no fourth page.
    EXPECT_TRUE(PdfSeitenText(pdf, 4).empty());
    u.Schliessen(f);
}

TEST(BerichtDruck, SeitenbereichDesDruckers) {
    TBerichtUmgebung u;
    TMassTreiber treiber;
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, treiber.Funktion());
    auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, "M", 3));
    TPrinter drucker;
    TGebplanPrintout p(&drucker, "M", f, 1);
    int minP = 0, maxP = 0, von = -1, bis = -1;
    // GetDialogInfo takes its range from the window: minimum 1 and maximum its page count, 3.
    p.GetDialogInfo(minP, maxP, von, bis);
    EXPECT_EQ(minP, 1);
    EXPECT_EQ(maxP, 3);
    EXPECT_EQ(von, 0);
    EXPECT_EQ(bis, 1);
    // A smaller MaxPage set beforehand is raised to the page count by BeginPrinting, and HasPage
    // then accepts exactly pages 1 to 3.
    drucker.GetSetup().MaxPage = 1;
    p.BeginPrinting();
    EXPECT_EQ(drucker.GetSetup().MaxPage, 3);
    EXPECT_FALSE(p.HasPage(0));
    EXPECT_TRUE(p.HasPage(3));
    EXPECT_FALSE(p.HasPage(4));
    u.Schliessen(f);
}

TEST(BerichtDruck, BandingAusDerProgrammeinstellung) {
    TBerichtUmgebung u;
    struct Fall {
        const char* wert;
        bool an;
    };
    // Only "TRUE", "true" and "1" switch banding on. "0", an empty value and any other word, such
    // as "ja", leave it off.
    const Fall faelle[] = {{"TRUE", true}, {"true", true}, {"1", true},
                           {"0", false},   {"", false},    {"ja", false}};
    for (const Fall& f : faelle) {
        // Each case overwrites the same key in the program's ini, so the cases do not depend on
        // one another.
        WritePrivateProfileString("Drucker", "Banding", f.wert, kGebplanIni);
        EXPECT_EQ(BandingEinstellung(), f.an) << f.wert;
    }
}

TEST(BerichtVorschau, BlaetternEinzelnUndZweiSeiten) {
    // Each preview test builds its own TApplication before the environment, unlike the printing
    // tests above.
    TApplication app{"viruzo"};
    TBerichtUmgebung u;
    TMassTreiber treiber;
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, treiber.Funktion());
    auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, "Massenermittlung", 3));
    // The window shows page 2, yet the preview still opens on page 1.
    f->SeiteZeigen(2);
    bool gesehen = false;
    // The hook receives the open preview window. All checks and paging run inside it, and the
    // posted WM_CLOSE closes the preview before the checks that follow SendMessage.
    TBerichtVorschauHaken alt = SetBerichtVorschauHaken([&](TGebplanPreviewWindow& v) {
        gesehen = true;
        EXPECT_EQ(v.GetPrintout()->GetTitle(), "Druckvorschau");
        EXPECT_EQ(v.Attr.Style & WS_CAPTION, 0u);
        ASSERT_NE(v.GetToolBar()->GadgetWithId(CM_VORSCHAUDRUCK), nullptr);
        ASSERT_NE(v.GetToolBar()->GadgetWithId(CM_VORSCHAUENDE), nullptr);
        EXPECT_EQ(Seitentext(v), "Seite 1");
        EXPECT_FALSE(Frei(v, CM_PREVPAGE));
        EXPECT_TRUE(Frei(v, CM_TWOPAGES));
        v.CmNextPage();
        EXPECT_EQ(Seitentext(v), "Seite 2");
        EXPECT_TRUE(Frei(v, CM_PREVPAGE));
        // Two-page mode from page 2 shows pages 2 and 3. With page 3 as the last page, Next is
        // disabled.
        v.CmTwoPages();
        EXPECT_EQ(Seitentext(v), "Seite 2 - 3");
        EXPECT_EQ(v.GetSecondPage()->GetPageNumber(), 3);
        EXPECT_FALSE(Frei(v, CM_NEXTPAGE));
        v.CmNextPage(); // at the end: nothing moves
        EXPECT_EQ(Seitentext(v), "Seite 2 - 3");
        // In two-page mode, Previous moves both pages back by one, so "2 - 3" becomes "1 - 2".
        v.CmPrevPage();
        EXPECT_EQ(Seitentext(v), "Seite 1 - 2");
        // Returning to one page drops the second page and keeps the first.
        v.CmOnePage();
        EXPECT_EQ(v.GetSecondPage(), nullptr);
        EXPECT_EQ(Seitentext(v), "Seite 1");
        v.CmNextPage();
        // Two steps from page 1 reach the last page, 3.
        v.CmNextPage();
        // Two pages on the last page move back one.
        v.CmTwoPages();
        EXPECT_EQ(Seitentext(v), "Seite 2 - 3");
        EXPECT_EQ(v.GetFirstPage()->GetPageNumber(), 2);
        // While the preview is open, the report counts as printing once.
        EXPECT_EQ(BerichtDruckAktiv, 1);
        const std::string ordner = std::string(KV_TEST_AUSGABE) + "/einstellungen";
        std::filesystem::create_directories(ordner);
        EXPECT_TRUE(FensterAlsPNG(v, ordner + "/vorschau.png"));
        v.PostMessage(WM_CLOSE);
    });
    f->SendMessage(WM_COMMAND, CM_BERICHT_VORSCHAU, 0);
    // The old hook is put back so that later previews do not run this lambda.
    SetBerichtVorschauHaken(alt);
    EXPECT_TRUE(gesehen);
    // Paging in the preview leaves the window's own page unchanged: it still shows page 2, with
    // AktuelleSeite at 1.
    EXPECT_EQ(f->AktuelleSeite, 1);
    EXPECT_EQ(BerichtDruckAktiv, 0);
    u.Schliessen(f);
}

TEST(BerichtVorschau, EinseitigesDokumentZeigtLeereSeiteNull) {
    TApplication app{"viruzo"};
    TBerichtUmgebung u;
    // A single block of 400 units fits on one page.
    TMassTreiber treiber{1};
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, treiber.Funktion());
    auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, "Eine Seite", 3));
    ASSERT_EQ(f->Seitenanzahl, 1);
    TBerichtVorschauHaken alt = SetBerichtVorschauHaken([&](TGebplanPreviewWindow& v) {
        // The bar's enabled states are refreshed before they are read.
        v.UpdateControls();
        EXPECT_FALSE(Frei(v, CM_PREVPAGE));
        EXPECT_FALSE(Frei(v, CM_NEXTPAGE));
        // With only one page, two-page mode adds an empty page numbered 0 after page 1, and the
        // caption still names page 1 alone.
        v.CmTwoPages();
        ASSERT_NE(v.GetSecondPage(), nullptr);
        EXPECT_EQ(v.GetSecondPage()->GetPageNumber(), 0);
        EXPECT_EQ(v.GetFirstPage()->GetPageNumber(), 1);
        EXPECT_EQ(Seitentext(v), "Seite 1");
        v.PostMessage(WM_CLOSE);
    });
    f->SendMessage(WM_COMMAND, CM_BERICHT_VORSCHAU, 0);
    SetBerichtVorschauHaken(alt);
    u.Schliessen(f);
}

TEST(BerichtVorschau, DruckenAusDerVorschauBeendetSie) {
    TApplication app{"viruzo"};
    TBerichtUmgebung u;
    TMassTreiber treiber;
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, treiber.Funktion());
    auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, "Massenermittlung", 3));
    // Page 3 is shown, and after the preview has printed and closed, AktuelleSeite is still 2.
    f->SeiteZeigen(3);
    const std::string pdf = u.verzeichnis.Datei("vorschau.pdf");
    int dialoge = 0;
    // The dialog hook directs the output to the test's PDF, answers IDOK and counts its calls.
    TDruckDialogHaken altDialog = SetDruckDialogHaken([&](TPrintDialog::TData& d) {
        ++dialoge;
        d.Datei = pdf;
        return IDOK;
    });
    TBerichtVorschauHaken alt = SetBerichtVorschauHaken([&](TGebplanPreviewWindow& v) {
        v.CmNextPage();
        // The print command is posted, so it runs from the queue after the hook returns. It goes
        // through the print dialog exactly once.
        v.PostMessage(WM_COMMAND, CM_VORSCHAUDRUCK, 0);
    });
    f->SendMessage(WM_COMMAND, CM_BERICHT_VORSCHAU, 0);
    SetBerichtVorschauHaken(alt);
    SetDruckDialogHaken(altDialog);
    EXPECT_EQ(dialoge, 1);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(f->AktuelleSeite, 2);
    u.Schliessen(f);
}

// The PDF file proposed for a report: the project's name and the document's title in the
// project's folder, as a user would write them; nothing without a project name.
TEST(BerichtDruck, PdfVorschlagAusProjektUndTitel) {
    // The cases show these rules. The folder joins with one slash whether or not it ends in one.
    // "/" becomes "-", "*" becomes "x", and ":", "?", "<", ">", "|" and quotes are dropped. Line
    // breaks and tabs become single blanks. The project name is trimmed. An empty title leaves
    // only the project name. An empty project or folder gives an empty proposal. For hyphens, " -
    // " before "und" or "oder" is joined to the preceding word, while "Glaser - Diagramm" keeps
    // its blanks.
    struct Fall {
        const char* ordner;
        const char* projekt;
        const char* titel;
        const char* vorschlag;
    } const faelle[] = {
        {"/p/", "einfamilienhaus", "Nachweis", "/p/einfamilienhaus Nachweis.pdf"},
        {"/p", "einfamilienhaus", "Energiebedarfsausweis",
         "/p/einfamilienhaus Energiebedarfsausweis.pdf"},
        {"/p/", "haus", "Fenster-Daten A/B: 1*2?", "/p/haus Fenster-Daten A-B 1x2.pdf"},
        // The captions of the documents: a colon after a word goes, a hyphen a line break
        // moved off its word is joined again.
        {"/p/", "einfamilienhaus",
         "Volumen - und Fl\xE4"
         "chendatenblatt",
         "/p/einfamilienhaus Volumen- und Fl\xE4"
         "chendatenblatt.pdf"},
        {"/p/", "einfamilienhaus",
         "Temperaturverlauf: Au\xDF"
         "enwand KS WDVS",
         "/p/einfamilienhaus Temperaturverlauf Au\xDF"
         "enwand KS WDVS.pdf"},
        {"/p/", "haus", "W\xE4rme -\nund Feuchteschutz", "/p/haus W\xE4rme- und Feuchteschutz.pdf"},
        {"/p/", "haus", "Glaser - Diagramm: AW 1", "/p/haus Glaser - Diagramm AW 1.pdf"},
        {"/p/", "haus", "a - oder b - bzw. c", "/p/haus a- oder b- bzw. c.pdf"},
        {"/p/", "haus", " - und", "/p/haus - und.pdf"},
        {"/p/", "haus", "Zeile 1\r\nZeile 2\t<x>|\"y\"", "/p/haus Zeile 1 Zeile 2 xy.pdf"},
        {"/p/", "haus", "Nachweis:", "/p/haus Nachweis.pdf"},
        {"/p/", "haus", ": ? *", "/p/haus x.pdf"},
        {"/p/", "haus", ":?\"", "/p/haus.pdf"},
        {"/p/", " haus ", "Nachweis", "/p/haus Nachweis.pdf"},
        {"/p/", "haus", "", "/p/haus.pdf"},
        {"/p/", "", "Nachweis", ""},
        {"", "haus", "Nachweis", ""},
    };
    // The cases are written in Windows-1252, while the proposal is a UTF-8 path, hence
    // AnsiNachUtf8 on the expected value.
    for (const Fall& f : faelle) {
        EXPECT_EQ(PdfDateiVorschlag(f.ordner, f.projekt, f.titel), AnsiNachUtf8(f.vorschlag))
            << f.titel;
    }
    // Umlauts: Windows-1252 inside, the system's UTF-8 in the path.
    EXPECT_EQ(PdfDateiVorschlag("/p/", Utf8NachAnsi("Müller"), Utf8NachAnsi("Wärmeschutz")),
              "/p/Müller Wärmeschutz.pdf");
}

// Printing two report windows of a project through their print command: the dialog starts at
// "<project> <title>.pdf" in the project's folder for each, and the two documents land in two
// files.
TEST(BerichtDruck, ZweiDokumenteZweiPdfDateien) {
    // Each print command asks the dialog hook once. The hook records the proposed file and accepts
    // it, so each document is written to its own proposal.
    TApplication app{"viruzo"};
    TBerichtUmgebung u;
    TMassTreiber treiber;
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, treiber.Funktion());
    BerichtDruckerFreigeben();
    std::vector<std::string> vorgeschlagen;
    TDruckDialogHaken altDialog = SetDruckDialogHaken([&](TPrintDialog::TData& d) {
        vorgeschlagen.push_back(d.Datei);
        return IDOK;
    });
    for (const char* titel : {"Massenermittlung", "Nachweis"}) {
        auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, titel, 3));
        f->SendMessage(WM_COMMAND, CM_BERICHT_DRUCKEN, 0);
        u.Schliessen(f);
    }
    SetDruckDialogHaken(altDialog);
    BerichtDruckerFreigeben();
    // The environment's project is named haus, so each proposal is "haus <title>.pdf" in the
    // project folder.
    const std::string massen = u.projektordner + "/haus Massenermittlung.pdf";
    const std::string nachweis = u.projektordner + "/haus Nachweis.pdf";
    EXPECT_EQ(vorgeschlagen, (std::vector<std::string>{massen, nachweis}));
    EXPECT_TRUE(std::filesystem::exists(massen));
    EXPECT_TRUE(std::filesystem::exists(nachweis));
}
