// Printing a document into a PDF file: pages, their size, where their text lands under both
// mappings, page ranges, copies, the abort between pages and failures.
#include "platform/druck/druck.h"
#include "platform/druck/drucker.h"
#include "platform/druck/tests/druck_test_ausdruck.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>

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

// Width and height of the first page in points.
std::pair<double, double> Seitengroesse(const std::string& pdf) {
    std::smatch m;
    std::string info = Ausgabe("pdfinfo '" + pdf + "' 2>/dev/null");
    if (!std::regex_search(info, m, std::regex("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))) {
        return {0, 0};
    }
    return {std::stod(m[1]), std::stod(m[2])};
}

std::string SeitenText(const std::string& pdf, int seite) {
    return Ausgabe("pdftotext -f " + std::to_string(seite) + " -l " + std::to_string(seite) + " '" +
                   pdf + "' - 2>/dev/null");
}

// The top-left corner of every word of a page, in points.
std::map<std::string, std::pair<double, double>> Woerter(const std::string& pdf, int seite) {
    std::map<std::string, std::pair<double, double>> w;
    std::string html = Ausgabe("pdftotext -bbox -f " + std::to_string(seite) + " -l " +
                               std::to_string(seite) + " '" + pdf + "' - 2>/dev/null");
    std::regex wort("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), wort);
         it != std::sregex_iterator(); ++it) {
        w[(*it)[3]] = {std::stod((*it)[1]), std::stod((*it)[2])};
    }
    return w;
}

// Every dialog answers as the test says; the default printer is the PDF printer.
class PdfDruck : public testing::Test {
protected:
    void SetUp() override {
        vorher_ = SetDruckDialogHaken([this](TPrintDialog::TData& d) {
            gesehen = d;
            if (antwort) {
                antwort(d);
            }
            return dialogErgebnis;
        });
    }
    void TearDown() override { SetDruckDialogHaken(vorher_); }

    std::function<void(TPrintDialog::TData&)> antwort;
    int dialogErgebnis = IDOK;
    TPrintDialog::TData gesehen;
    TTestVerzeichnis ordner;

private:
    TDruckDialogHaken vorher_;
};

} // namespace

// Three pages in both orientations and both mappings: three A4 pages, each text on its own
// page at the place the mapping puts it.
TEST_F(PdfDruck, DreiSeitenAufA4MitTextAufDerRichtigenSeite) {
    struct Fall {
        int ausrichtung;
        TTestAbbildung abbildung;
        double breite, hoehe; // page in points
        double kopfX, kopfY;  // top-left of "Kopf<n>"
        double fussY;         // top of "Fuss<n>"
    };
    // Page units: 891 x 1260 (1260 x 891 across) stretched over the page. Screen: 1024 x 768
    // scaled uniformly to the page width (upright) or height (across), 100 units lower.
    const double hoch = 841.89, breit = 595.276;
    const double sHoch = breit / 1024, sQuer = breit / 768;
    const Fall faelle[] = {
        {DMORIENT_PORTRAIT, TTestAbbildung::Seite, breit, hoch, 100 * breit / 891,
         100 * hoch / 1260, 1160 * hoch / 1260},
        {DMORIENT_LANDSCAPE, TTestAbbildung::Seite, hoch, breit, 100 * hoch / 1260,
         100 * breit / 891, 791 * breit / 891},
        {DMORIENT_PORTRAIT, TTestAbbildung::Bildschirm, breit, hoch, 100 * sHoch, 200 * sHoch,
         700 * sHoch},
        {DMORIENT_LANDSCAPE, TTestAbbildung::Bildschirm, hoch, breit, 100 * sQuer, 200 * sQuer,
         700 * sQuer},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(n);
        TPrinter drucker;
        drucker.GetSetup().Orientation = f.ausrichtung;
        std::string pdf = ordner.Datei("seiten" + std::to_string(n++) + ".pdf");
        drucker.GetSetup().Datei = pdf;
        TTestAusdruck ausdruck(3, f.abbildung);
        ASSERT_TRUE(drucker.Print(nullptr, ausdruck, false));
        EXPECT_EQ(drucker.GetError(), 0);
        ASSERT_EQ(Seitenzahl(pdf), 3);
        auto [b, h] = Seitengroesse(pdf);
        EXPECT_NEAR(b, f.breite, 0.5);
        EXPECT_NEAR(h, f.hoehe, 0.5);
        for (int s = 1; s <= 3; ++s) {
            SCOPED_TRACE(s);
            auto woerter = Woerter(pdf, s);
            std::string kopf = "Kopf" + std::to_string(s), fuss = "Fuss" + std::to_string(s);
            ASSERT_TRUE(woerter.count(kopf)) << SeitenText(pdf, s);
            ASSERT_TRUE(woerter.count(fuss));
            EXPECT_EQ(woerter.size(), 2u);
            EXPECT_NEAR(woerter[kopf].first, f.kopfX, 1.5);
            EXPECT_NEAR(woerter[kopf].second, f.kopfY, 3.0);
            EXPECT_NEAR(woerter[fuss].second, f.fussY, 3.0);
        }
    }
}

// The printer's calls come in their order, each page once, with the whole page as band.
TEST_F(PdfDruck, AblaufDerDruckaufrufe) {
    TPrinter drucker;
    drucker.GetSetup().Datei = ordner.Datei("ablauf.pdf");
    TTestAusdruck ausdruck(3, TTestAbbildung::Seite);
    ASSERT_TRUE(drucker.Print(nullptr, ausdruck, false));
    std::vector<std::string> erwartet = {"GetDialogInfo", "BeginPrinting", "BeginDocument 1-3",
                                         "PrintPage 1",   "PrintPage 2",   "PrintPage 3",
                                         "EndDocument",   "EndPrinting"};
    EXPECT_EQ(ausdruck.protokoll, erwartet);
    EXPECT_EQ(ausdruck.band, TRect(0, 0, ausdruck.GetPageSize().cx, ausdruck.GetPageSize().cy));
    EXPECT_EQ(ausdruck.GetDC(), nullptr);
    EXPECT_EQ(drucker.GetSetup().MinPage, 1);
    EXPECT_EQ(drucker.GetSetup().MaxPage, 3);
}

// The print dialog gets the document's range; the range chosen there is printed, and copies
// repeat the document. A cancelled dialog prints nothing and is no error.
TEST_F(PdfDruck, SeitenbereichKopienUndAbgebrochenerDialog) {
    struct Fall {
        unsigned flags;
        int von, bis, kopien;
        std::vector<std::string> seiten; // heads on the pages, in order
    };
    const Fall faelle[] = {
        {PD_PAGENUMS, 2, 3, 1, {"Kopf2", "Kopf3"}},
        {PD_PAGENUMS, 3, 3, 1, {"Kopf3"}},
        {0, 0, 0, 1, {"Kopf1", "Kopf2", "Kopf3"}},
        {PD_PAGENUMS, 1, 2, 2, {"Kopf1", "Kopf2", "Kopf1", "Kopf2"}},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(n);
        TPrinter drucker;
        std::string pdf = ordner.Datei("bereich" + std::to_string(n++) + ".pdf");
        drucker.GetSetup().Datei = pdf;
        antwort = [&](TPrintDialog::TData& d) {
            d.Flags |= f.flags;
            if (f.flags & PD_PAGENUMS) {
                d.FromPage = f.von;
                d.ToPage = f.bis;
            }
            d.Copies = f.kopien;
        };
        TTestAusdruck ausdruck(3, TTestAbbildung::Seite);
        ASSERT_TRUE(drucker.Print(nullptr, ausdruck, true));
        EXPECT_EQ(gesehen.MinPage, 1);
        EXPECT_EQ(gesehen.MaxPage, 3);
        EXPECT_TRUE(gesehen.Flags & PD_NOSELECTION);
        EXPECT_FALSE(gesehen.Flags & PD_NOPAGENUMS);
        EXPECT_FALSE(gesehen.Flags & PD_PAGENUMS) << "the dialog starts at all pages";
        ASSERT_EQ(Seitenzahl(pdf), int(f.seiten.size()));
        for (std::size_t s = 0; s < f.seiten.size(); ++s) {
            EXPECT_NE(SeitenText(pdf, int(s) + 1).find(f.seiten[s]), std::string::npos);
        }
    }

    dialogErgebnis = IDCANCEL;
    antwort = nullptr;
    TPrinter drucker;
    drucker.GetSetup().Datei = ordner.Datei("nie.pdf");
    TTestAusdruck ausdruck(3, TTestAbbildung::Seite);
    EXPECT_FALSE(drucker.Print(nullptr, ausdruck, true));
    EXPECT_EQ(drucker.GetError(), 0);
    EXPECT_FALSE(std::filesystem::exists(ordner.Datei("nie.pdf")));
    EXPECT_EQ(ausdruck.protokoll, std::vector<std::string>{"GetDialogInfo"});
}

// An abort after page 1 stops before page 2: no file is left behind, the job counts as
// aborted by the user, and no message is shown. An abort after the last page changes nothing.
TEST_F(PdfDruck, AbbruchZwischenDenSeiten) {
    TMessageBoxProtokoll meldungen;
    TPrinter drucker;
    std::string pdf = ordner.Datei("abbruch.pdf");
    drucker.GetSetup().Datei = pdf;
    drucker.SetSeitenHaken([&](int s) {
        if (s == 1) {
            drucker.Abbrechen();
        }
    });
    TTestAusdruck ausdruck(3, TTestAbbildung::Seite);
    EXPECT_FALSE(drucker.Print(nullptr, ausdruck, false));
    EXPECT_EQ(drucker.GetError(), SP_USERABORT);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(std::filesystem::is_empty(ordner.Pfad())) << "keine halbe Datei daneben";
    EXPECT_EQ(ausdruck.protokoll.back(), "EndPrinting");
    EXPECT_TRUE(meldungen.Aufrufe().empty());

    std::string ganz = ordner.Datei("ganz.pdf");
    drucker.GetSetup().Datei = ganz;
    drucker.SetSeitenHaken([&](int s) {
        if (s == 3) {
            drucker.Abbrechen();
        }
    });
    TTestAusdruck zweiter(3, TTestAbbildung::Seite);
    EXPECT_TRUE(drucker.Print(nullptr, zweiter, false));
    EXPECT_EQ(drucker.GetError(), 0);
    EXPECT_EQ(Seitenzahl(ganz), 3);
}

// A file that cannot be written: the job fails, the printer is in error and the user is told.
TEST_F(PdfDruck, NichtSchreibbareDateiMeldetFehler) {
    TMessageBoxProtokoll meldungen;
    TPrinter drucker;
    drucker.GetSetup().Datei = ordner.Datei("fehlt/ordner/x.pdf");
    TTestAusdruck ausdruck(2, TTestAbbildung::Seite, "Bericht");
    EXPECT_FALSE(drucker.Print(nullptr, ausdruck, false));
    EXPECT_EQ(drucker.GetError(), SP_ERROR);
    ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
    EXPECT_NE(meldungen.Aufrufe()[0].text.find("Bericht"), std::string::npos);
    EXPECT_EQ(ausdruck.protokoll, std::vector<std::string>{"GetDialogInfo"});

    // The next job on a good file clears the error.
    drucker.GetSetup().Datei = ordner.Datei("gut.pdf");
    TTestAusdruck gut(1, TTestAbbildung::Seite);
    EXPECT_TRUE(drucker.Print(nullptr, gut, false));
    EXPECT_EQ(drucker.GetError(), 0);
}

// The screen-sized mapping fills the page width of an upright page, keeps the viewport
// origin and leaves the window origin 100 units up; the extents and the mode come back.
TEST_F(PdfDruck, BildschirmAbbildungLaesstFensterursprungStehen) {
    TPrinter drucker;
    drucker.GetSetup().Datei = ordner.Datei("iso.pdf");
    TTestAusdruck ausdruck(1, TTestAbbildung::Bildschirm);
    ASSERT_TRUE(drucker.Print(nullptr, ausdruck, false));
    TSize seite = ausdruck.GetPageSize();
    EXPECT_EQ(ausdruck.nachher.mapMode, MM_ISOTROPIC);
    EXPECT_EQ(ausdruck.nachher.viewportExt.cx, seite.cx);
    EXPECT_NEAR(ausdruck.nachher.viewportExt.cy, seite.cx * 768.0 / 1024, 1.0);
    EXPECT_EQ(ausdruck.nachher.viewportOrg, TPoint(0, 0));
    EXPECT_EQ(ausdruck.zurueck.mapMode, MM_TEXT);
    EXPECT_EQ(ausdruck.zurueck.fensterOrg, TPoint(0, -100));
    EXPECT_EQ(ausdruck.zurueck.fensterExt, TSize(1, 1));
}

// The printer context reports the page and printable area of the chosen paper in device
// pixels; a margin narrows the printable area and moves its origin.
TEST(DruckerDC, SeitengroesseUndDruckbereichDesPapiers) {
    struct Fall {
        int papier, ausrichtung;
        double rand;
        double breiteMM, hoeheMM; // sheet as placed
    };
    const Fall faelle[] = {
        {DMPAPER_A4, DMORIENT_PORTRAIT, 0, 210, 297},
        {DMPAPER_A4, DMORIENT_LANDSCAPE, 0, 297, 210},
        {DMPAPER_A4, DMORIENT_PORTRAIT, 5, 210, 297},
        {DMPAPER_A5, DMORIENT_PORTRAIT, 0, 148, 210},
        {DMPAPER_A3, DMORIENT_LANDSCAPE, 10, 420, 297},
        {DMPAPER_LETTER, DMORIENT_PORTRAIT, 0, 215.9, 279.4},
    };
    TTestVerzeichnis ordner;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.papier) + "/" + std::to_string(f.ausrichtung));
        TPrintDialog::TData d;
        d.DeviceName = kPdfDrucker;
        d.Datei = ordner.Datei("dc.pdf");
        d.PaperSize = f.papier;
        d.Orientation = f.ausrichtung;
        d.RandMM = f.rand;
        TPrintDC dc(d, 300);
        ASSERT_TRUE(dc.Ok());
        auto px = [](double mm) { return mm / 25.4 * 300; };
        // Paper sizes are held in whole points: half a millimetre covers the rounding.
        const double tol = px(0.5);
        EXPECT_NEAR(dc.Papiergroesse().cx, px(f.breiteMM), tol);
        EXPECT_NEAR(dc.Papiergroesse().cy, px(f.hoeheMM), tol);
        EXPECT_NEAR(dc.GetDeviceCaps(HORZRES), px(f.breiteMM - 2 * f.rand), tol);
        EXPECT_NEAR(dc.GetDeviceCaps(VERTRES), px(f.hoeheMM - 2 * f.rand), tol);
        EXPECT_NEAR(dc.Druckbereichversatz().x, px(f.rand), tol);
        EXPECT_NEAR(dc.Druckbereichversatz().y, px(f.rand), tol);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 300);
    }
}

// Without a system printer the printer is the PDF printer; the data follow the default
// printer until the user chooses one, and a new default is taken when a job starts.
TEST(Drucker, StandardDruckerUndSeinWechsel) {
    TPrinter ohne;
    EXPECT_EQ(ohne.GetSetup().DeviceName, kPdfDrucker);
    EXPECT_TRUE(ohne.GetSetup().IstPdf());
    EXPECT_EQ(ohne.GetError(), 0);

    std::string standard = "Buero";
    auto vorher = SetStandardDruckerHaken([&](TDruckerInfo& info) {
        info.name = standard;
        info.treiber = "Treiber";
        info.anschluss = "LPT1:";
        return true;
    });
    TPrinter drucker;
    EXPECT_EQ(drucker.GetSetup().DeviceName, "Buero");
    EXPECT_EQ(drucker.GetSetup().OutputName, "LPT1:");
    EXPECT_FALSE(drucker.StandardPruefen());
    standard = "Labor";
    EXPECT_TRUE(drucker.StandardPruefen());
    EXPECT_EQ(drucker.GetSetup().DeviceName, "Labor");

    // A printer the user chose stays.
    drucker.GetSetup().DeviceName = "Keller";
    drucker.GetSetup().Standard = false;
    standard = "Dach";
    EXPECT_FALSE(drucker.StandardPruefen());
    EXPECT_EQ(drucker.GetSetup().DeviceName, "Keller");
    SetStandardDruckerHaken(vorher);
}

// The set-up dialog changes paper and orientation only when confirmed.
TEST_F(PdfDruck, EinrichtungNurBeiBestaetigung) {
    TPrinter drucker;
    antwort = [](TPrintDialog::TData& d) {
        d.Orientation = DMORIENT_LANDSCAPE;
        d.PaperSize = DMPAPER_A5;
    };
    dialogErgebnis = IDCANCEL;
    EXPECT_FALSE(drucker.Setup(nullptr));
    EXPECT_TRUE(gesehen.Flags & PD_PRINTSETUP);
    EXPECT_EQ(drucker.GetSetup().Orientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(drucker.GetSetup().PaperSize, DMPAPER_A4);
    dialogErgebnis = IDOK;
    EXPECT_TRUE(drucker.Setup(nullptr));
    EXPECT_EQ(drucker.GetSetup().Orientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(drucker.Papier(), TSize(210, 148));
    EXPECT_FALSE(drucker.GetSetup().Flags & PD_PRINTSETUP);
}

// A PDF file that exists is replaced only after "Ja" when a person chose it in the print
// dialog. "Nein" goes back to the print dialog, where the user may cancel or choose another
// file; the existing file stays as it was unless the user said "Ja". A file the program set
// and prints to without the dialog (a batch job, a benchmark) is replaced without a question:
// nothing waits for an answer there, whatever a box would have answered.
TEST_F(PdfDruck, BestehendeDateiWirdNurNachJaErsetzt) {
    struct Fall {
        const char* name;
        bool dialog;
        int frageAntwort;        // the answer to the question, if one is asked
        const char* zweiteDatei; // the second dialog's choice; nullptr: cancelled
        bool gedruckt;           // the result of Print
        bool alteErsetzt;        // the existing file holds the new pages
        int dialoge;             // how often the print dialog was shown
        bool gefragt;            // whether the question was asked
    };
    const Fall faelle[] = {
        {"Ja im Dialog", true, IDYES, nullptr, true, true, 1, true},
        {"Nein, Dialog abgebrochen", true, IDNO, nullptr, false, false, 2, true},
        {"Nein, andere Datei", true, IDNO, "neu.pdf", true, false, 2, true},
        {"ohne Dialog, eine Antwort Ja stuende bereit", false, IDYES, nullptr, true, true, 0,
         false},
        {"ohne Dialog, eine Antwort Nein stuende bereit", false, IDNO, nullptr, true, true, 0,
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string alt = ordner.Datei("alt.pdf");
        const std::string neu = ordner.Datei("neu.pdf");
        std::filesystem::remove(neu);
        TextAlsDatei(alt, "vorher");
        TPrinter drucker;
        drucker.GetSetup().Datei = alt;
        int dialoge = 0;
        dialogErgebnis = IDOK;
        antwort = [&](TPrintDialog::TData& d) {
            if (++dialoge == 2) {
                if (f.zweiteDatei) {
                    d.Datei = ordner.Datei(f.zweiteDatei);
                } else {
                    dialogErgebnis = IDCANCEL;
                }
            }
        };
        TMessageBoxProtokoll meldungen({f.frageAntwort});
        TTestAusdruck ausdruck(2, TTestAbbildung::Seite);
        EXPECT_EQ(drucker.Print(nullptr, ausdruck, f.dialog), f.gedruckt);
        EXPECT_EQ(drucker.GetError(), 0);
        EXPECT_EQ(dialoge, f.dialoge);
        ASSERT_EQ(meldungen.Aufrufe().size(), f.gefragt ? 1u : 0u)
            << "at most the one question, and no failure reported";
        if (f.gefragt) {
            const TMessageBoxAufruf& frage = meldungen.Aufrufe()[0];
            EXPECT_EQ(frage.text, Utf8NachAnsi("Die Datei „" + alt +
                                               "“ besteht bereits. Soll sie ersetzt werden?"));
            EXPECT_EQ(frage.caption, "Drucken");
            EXPECT_EQ(frage.type & 0xF, unsigned(MB_YESNO));
        }
        if (f.alteErsetzt) {
            EXPECT_EQ(Seitenzahl(alt), 2);
        } else {
            EXPECT_EQ(DateiAlsText(alt), "vorher");
        }
        EXPECT_EQ(std::filesystem::exists(neu), f.zweiteDatei != nullptr);
        if (f.zweiteDatei) {
            EXPECT_EQ(Seitenzahl(neu), 2);
        }
    }

    // The same file printed twice by the program: the second job replaces the first's pages.
    {
        TMessageBoxProtokoll meldungen;
        TPrinter drucker;
        drucker.GetSetup().Datei = ordner.Datei("zweimal.pdf");
        TTestAusdruck erster(3, TTestAbbildung::Seite);
        EXPECT_TRUE(drucker.Print(nullptr, erster, false));
        TTestAusdruck zweiter(1, TTestAbbildung::Seite);
        EXPECT_TRUE(drucker.Print(nullptr, zweiter, false));
        EXPECT_TRUE(meldungen.Aufrufe().empty());
        EXPECT_EQ(Seitenzahl(ordner.Datei("zweimal.pdf")), 1);
    }

    // A file that does not exist yet is written without a question.
    TMessageBoxProtokoll meldungen;
    TPrinter drucker;
    drucker.GetSetup().Datei = ordner.Datei("frisch.pdf");
    TTestAusdruck ausdruck(1, TTestAbbildung::Seite);
    EXPECT_TRUE(drucker.Print(nullptr, ausdruck, false));
    EXPECT_TRUE(meldungen.Aufrufe().empty());
    EXPECT_EQ(Seitenzahl(ordner.Datei("frisch.pdf")), 1);
}

// Each document starts the PDF printer's dialog at the file proposed for it, also after an
// earlier document went to a file of its own: two documents of a project print into two
// files. A proposed file that exists is replaced only after "Ja"; "Nein" and a cancelled
// dialog leave it as it was.
TEST_F(PdfDruck, JedesDokumentBeginntBeiSeinemVorschlag) {
    struct Fall {
        const char* titel;
        const char* datei;
        bool bestehtSchon;
        int antwort;   // to the question whether to replace, when asked
        bool gedruckt; // the result of Print
    };
    const Fall faelle[] = {
        {"Nachweis", "einfamilienhaus Nachweis.pdf", false, IDYES, true},
        {"Energiebedarfsausweis", "einfamilienhaus Energiebedarfsausweis.pdf", false, IDYES, true},
        {"Nachweis", "einfamilienhaus Nachweis.pdf", true, IDYES, true},
        {"Nachweis", "einfamilienhaus Nachweis.pdf", true, IDNO, false},
    };
    // One printer for the whole session, as the report windows share theirs.
    TPrinter drucker;
    int seiten = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.titel) + (f.bestehtSchon ? " besteht" : ""));
        const std::string pfad = ordner.Datei(f.datei);
        const std::string vorher = f.bestehtSchon ? DateiAlsText(pfad) : std::string();
        ASSERT_EQ(std::filesystem::exists(pfad), f.bestehtSchon);
        int dialoge = 0;
        antwort = [&](TPrintDialog::TData&) {
            // "Nein" goes back to the dialog: the user cancels there.
            dialogErgebnis = ++dialoge == 1 ? IDOK : IDCANCEL;
        };
        dialogErgebnis = IDOK;
        TMessageBoxProtokoll meldungen({f.antwort});
        TTestAusdruck ausdruck(++seiten, TTestAbbildung::Seite, f.titel);
        ausdruck.SetPdfVorschlag(pfad);
        EXPECT_EQ(drucker.Print(nullptr, ausdruck, true), f.gedruckt);
        EXPECT_EQ(gesehen.Datei, pfad) << "the dialog starts at the document's own file";
        ASSERT_EQ(meldungen.Aufrufe().size(), f.bestehtSchon ? 1u : 0u);
        if (f.bestehtSchon) {
            EXPECT_EQ(
                meldungen.Aufrufe()[0].text,
                Utf8NachAnsi("Die Datei „" + pfad + "“ besteht bereits. Soll sie ersetzt werden?"));
        }
        if (f.gedruckt) {
            EXPECT_EQ(Seitenzahl(pfad), seiten);
        } else {
            EXPECT_EQ(DateiAlsText(pfad), vorher);
        }
    }
    // Both documents are there, each in its own file.
    EXPECT_TRUE(std::filesystem::exists(ordner.Datei("einfamilienhaus Nachweis.pdf")));
    EXPECT_EQ(Seitenzahl(ordner.Datei("einfamilienhaus Energiebedarfsausweis.pdf")), 3);
}
