// The input-field editor's own commands and font: it shows its text in the font it was given
// (in a report window the Kommentar font of the layout), answers the Edit menu (select all,
// delete, undo, copy, paste), finds and replaces in its modeless dialogs, and sends its parent
// the change notice before each command and after each key and click. In a report window the
// menu's commands reach the open editor along the frame's command route.
#include "main/report/eingabefeld_edit.h"
#include "main/report/berichtsbefehle_dienste.h"
#include "main/report/tests/bericht_umgebung.h"
#include "model/drawings/layout_einstellungen.h"
#include "platform/kern/messagebox.h"
#include "platform/qt/steuer_eigen.h"

#include <gtest/gtest.h>

namespace {

// Counts the change notices of its child edit.
class TProbeEltern : public TWindow {
public:
    TProbeEltern() : TWindow(nullptr, "Eltern") {
        Attr.Style |= WS_VISIBLE;
        Attr.W = 400;
        Attr.H = 300;
    }
    int Meldungen = 0;

protected:
    bool Find(TEreignis& e) override {
        if (e.msg == WM_COMMAND && HIWORD(e.wParam) == kAenderungsmeldung &&
            LOWORD(e.wParam) == kEingabefeldId) {
            ++Meldungen;
            return true;
        }
        return TWindow::Find(e);
    }
};

struct TEditProbe {
    TProbeEltern* eltern = new TProbeEltern;
    TBauteilEdit* edit = nullptr;
    TEditProbe() {
        eltern->Create();
        edit = new TBauteilEdit(eltern);
        LOGFONT lf{};
        lf.lfHeight = -20;
        lf.lfWeight = 700;
        lf.lfItalic = 1;
        TextKopieren(lf.lfFaceName, sizeof lf.lfFaceName, "Courier New");
        edit->SchriftSetzen(TFont(lf));
        edit->Create();
        edit->SetWindowPos(nullptr, TRect(10, 10, 390, 200), SWP_NOZORDER);
        edit->ShowWindow(SW_SHOW);
        Verarbeiten();
    }
    ~TEditProbe() {
        delete eltern;
        Verarbeiten();
    }
    void Befehl(UINT id) {
        edit->SendMessage(WM_COMMAND, id, 0);
        Verarbeiten();
    }
    std::string Text() const { return edit->Text(); }
};

} // namespace

TEST(Eingabefeldeditor, EigeneSchriftUndBearbeitenbefehleMitAenderungsmeldung) {
    TEditProbe p;
    TBauteilEdit& e = *p.edit;
    // The font it was given before it was made.
    EXPECT_EQ(SchriftPixelHoehe(e), 20);
    EXPECT_TRUE(SchriftFett(e));
    EXPECT_TRUE(SchriftKursiv(e));
    EXPECT_NE(SchriftFamilie(e), SchriftFamilie(*p.eltern));

    e.TextSetzen("Alpha Beta\r\nGamma alpha");
    Verarbeiten();
    p.eltern->Meldungen = 0;
    p.Befehl(CM_EDIT_ALLESMARKIEREN);
    EXPECT_EQ(e.GetSelectedText(), "Alpha Beta\nGamma alpha");
    EXPECT_EQ(p.eltern->Meldungen, 1);
    p.Befehl(CM_EDIT_LOESCHEN);
    EXPECT_EQ(p.Text(), "");
    p.Befehl(CM_EDIT_RUECKGAENGIG);
    EXPECT_EQ(p.Text(), "Alpha Beta\r\nGamma alpha");
    EXPECT_EQ(p.eltern->Meldungen, 3);
    // Copy "Beta", paste it at the end.
    e.SetSelection(6, 10);
    p.Befehl(CM_EDIT_KOPIEREN);
    e.SetSelection(-1, -1);
    const int ende = int(e.GetTextString().size());
    e.SetSelection(ende, ende);
    p.Befehl(CM_EDIT_EINFUEGEN);
    EXPECT_EQ(p.Text(), "Alpha Beta\r\nGamma alphaBeta");
    p.Befehl(CM_EDIT_RUECKGAENGIG);
    // Cut, then clear.
    e.SetSelection(0, 6);
    p.Befehl(CM_EDIT_AUSSCHNEIDEN);
    EXPECT_EQ(p.Text(), "Beta\r\nGamma alpha");
    p.Befehl(CM_EDIT_RUECKGAENGIG);
    EXPECT_EQ(p.Text(), "Alpha Beta\r\nGamma alpha");
    const int vorher = p.eltern->Meldungen;
    // A key and a click as the screen delivers them: one notice each.
    BildschirmEingabe(e, WM_KEYDOWN, VK_END);
    Verarbeiten();
    EXPECT_EQ(p.eltern->Meldungen, vorher + 1);
    BildschirmEingabe(e, WM_LBUTTONDOWN, MK_LBUTTON, TPoint(5, 5));
    BildschirmEingabe(e, WM_LBUTTONUP, 0, TPoint(5, 5));
    Verarbeiten();
    EXPECT_EQ(p.eltern->Meldungen, vorher + 2);
    p.Befehl(CM_EDIT_LEEREN);
    EXPECT_EQ(p.Text(), "");
    // Find next alone does nothing.
    p.Befehl(CM_EDIT_WEITERSUCHEN);
    EXPECT_EQ(e.SuchDialog(), nullptr);
}

TEST(Eingabefeldeditor, SuchenUndErsetzenInIhrenDialogen) {
    TEditProbe p;
    TBauteilEdit& e = *p.edit;
    e.TextSetzen("Alpha Beta\r\nGamma alpha");
    e.SetSelection(0, 0);
    p.Befehl(CM_EDIT_SUCHEN);
    TSuchenDialog* s = e.SuchDialog();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Sichtbar());
    EXPECT_FALSE(s->Ersetzend());
    EXPECT_EQ(s->Titel(), "Suchen");
    EXPECT_EQ(s->Knoepfe(), "Weitersuchen|Abbrechen");
    s->SuchtextSetzen("alpha");
    // Case does not count unless asked: both occurrences, in order.
    EXPECT_TRUE(s->Weitersuchen());
    EXPECT_EQ(e.GetSelectedText(), "Alpha");
    EXPECT_TRUE(s->Weitersuchen());
    EXPECT_EQ(e.GetSelectedText(), "alpha");
    {
        TMessageBoxProtokoll meldungen;
        EXPECT_FALSE(s->Weitersuchen());
        ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
        EXPECT_EQ(meldungen.Aufrufe()[0].text, "\"alpha\" wurde nicht gefunden.");
        EXPECT_EQ(meldungen.Aufrufe()[0].caption, "Suchen");
    }
    // Upwards from there finds the first again.
    s->RichtungSetzen(false);
    EXPECT_TRUE(s->Weitersuchen());
    EXPECT_EQ(e.GetSelectedText(), "Alpha");
    EXPECT_EQ(e.Suchdaten.Suchen, "alpha");
    s->Abbrechen();
    EXPECT_FALSE(s->Sichtbar());

    // The replace dialog starts with the search text of the find dialog.
    p.Befehl(CM_EDIT_ERSETZEN);
    TSuchenDialog* r = e.ErsetzDialog();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Sichtbar());
    EXPECT_EQ(r->Titel(), "Ersetzen");
    EXPECT_EQ(r->Knoepfe(), "Weitersuchen|Ersetzen|Alle ersetzen|Abbrechen");
    EXPECT_TRUE(e.Suchdaten.Abwaerts);
    r->ErsatztextSetzen("Omega");
    e.SetSelection(0, 0);
    // Replace: the first "Replace" finds, the second replaces and finds the next.
    EXPECT_TRUE(r->Ersetzen());
    EXPECT_EQ(e.GetSelectedText(), "Alpha");
    EXPECT_TRUE(r->Ersetzen());
    EXPECT_EQ(p.Text(), "Omega Beta\r\nGamma alpha");
    EXPECT_EQ(e.GetSelectedText(), "alpha");
    EXPECT_EQ(r->AlleErsetzen(), 1);
    EXPECT_EQ(p.Text(), "Omega Beta\r\nGamma Omega");
    // Case counts when asked: nothing is "omega".
    e.Suchdaten.GrossKlein = true;
    EXPECT_EQ(e.AlleErsetzen("omega", "x", true, false), 0);
    // Whole words: "Omega" inside "OmegaX" is not one.
    e.TextSetzen("OmegaX Omega");
    EXPECT_EQ(e.AlleErsetzen("Omega", "Y", true, true), 1);
    EXPECT_EQ(p.Text(), "OmegaX Y");
}

namespace {

const std::string kFeldIni() {
    LOGFONT lf{};
    lf.lfHeight = -18;
    lf.lfWeight = 400;
    lf.lfItalic = 1;
    TextKopieren(lf.lfFaceName, sizeof lf.lfFaceName, "Times New Roman");
    return "[Seitenlayout]\r\nEingabefelder=1\r\n[BauteilText]\r\nKommentar=" +
           TBtTextGroessen::VorgabeBilden(&lf, TColor(0, 0, 0)) + "\r\n";
}

TTreiberFunktion FeldTreiber() {
    return [](TDatenWindow& w, TDC& dc, int z) {
        w.BlockAusgeben(dc, 0, z, [&w](TDC&, int) {
            w.AktuellerBlock.InnenHoehe = w.AktuellerBlock.Hoehe = 60;
        });
        w.EingabefeldAusgeben(dc, z, -1, -1);
    };
}

} // namespace

TEST(Eingabefeldeditor, ImBerichtsfensterKommentarschriftUndMenuebefehle) {
    TBerichtUmgebung u;
    TextAlsDatei(u.projektordner + "/haus.ini", kFeldIni());
    LayoutVorratVerwerfen();
    SeitentreiberSetzen(TSeitentreiber::EnEVNachweis, FeldTreiber());
    TDatenWindow* f = u.Oeffnen(new TProjektDatenWindow(*u.client, "Projektdaten", 1));
    f->MoveWindow(TRect(0, 0, 900, 700), true);
    Verarbeiten();
    {
        TAufzeichnungsDC dc;
        TRect r;
        f->Paint(dc, true, r);
    }
    f->SendMessage(WM_COMMAND, CM_SEITE_BEARBEITEN, 0);
    Verarbeiten();
    ASSERT_TRUE(f->Bearbeiten);
    const TBlock b = f->Bloecke[2];
    BildschirmEingabe(*f->GetClientWindow(), WM_LBUTTONDBLCLK, 0,
                      f->Clientpunkt(TPoint(b.Links + 40, b.Oben + 5)));
    Verarbeiten();
    ASSERT_NE(f->OffenesEingabefeld, nullptr);
    TBauteilEdit& e = *f->OffenesEingabefeld;
    // The Kommentar font of the layout, on the screen.
    ASSERT_NE(e.Schrift(), nullptr);
    EXPECT_EQ(e.Schrift()->Log().lfHeight, -18);
    EXPECT_EQ(SchriftPixelHoehe(e), 18);
    EXPECT_TRUE(SchriftKursiv(e));
    // The Edit menu's commands along the frame's route reach the editor.
    e.TextSetzen("Eigener Text");
    Verarbeiten();
    EXPECT_TRUE(BefehlAusfuehren(*u.rahmen, CM_EDIT_ALLESMARKIEREN));
    Verarbeiten();
    EXPECT_EQ(e.GetSelectedText(), "Eigener Text");
    EXPECT_TRUE(BefehlAusfuehren(*u.rahmen, CM_EDIT_SUCHEN));
    Verarbeiten();
    ASSERT_NE(e.SuchDialog(), nullptr);
    EXPECT_TRUE(e.SuchDialog()->Sichtbar());
    e.SuchDialog()->Abbrechen();
    f->SendMessage(WM_COMMAND, CM_SEITE_BEARBEITEN, 0);
    Verarbeiten();
    EXPECT_EQ(f->OffenesEingabefeld, nullptr);
    EXPECT_EQ(f->Bloecke[2].Text, "Eigener Text");
    Bearbeitungssperre = 1;
    u.Schliessen(f);
}
