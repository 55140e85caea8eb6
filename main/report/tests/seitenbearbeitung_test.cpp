// Page editing in a report window, driven with mouse and keys as the screen delivers them:
// input fields opened, typed, grown, taken back and resized; column borders and margins
// dragged into their records; the page-edit token; the graphic switches and page numbering;
// the editor request of a double click.
#include "main/report/berichtsbefehle_dienste.h"
#include "main/report/eingabefeld_edit.h"
#include "main/report/tests/bericht_umgebung.h"
#include "platform/kern/messagebox.h"
#include "platform/qt/dialog.h"
#include "platform/qt/tastatur_haken.h"

#include <gtest/gtest.h>

namespace {

// This is written into the project folder before the window opens; it turns input fields on in the
// [Seitenlayout] section the window reads.
const std::string kProjektIni = "[Seitenlayout]\r\nEingabefelder=1\r\n";

// A title block, an input field and a three-column table of grid kind 1.
TTreiberFunktion Treiber() {
    // The text is drawn only in calls where the pass value is 1; heights are set in every call, so
    // every pass sees the same block sizes.
    return [](TDatenWindow& w, TDC& dc, int z) {
        w.BlockAusgeben(dc, 0, z, [&w](TDC& d, int zz) {
            w.AktuellerBlock.InnenHoehe = w.AktuellerBlock.Hoehe = 60;
            if (zz == 1) {
                d.TextOut(w.AktuellerBlock.Links, w.AktuellerBlock.Oben, "Titel");
            }
        });
        // The input field is output between the two blocks; Feld() reads it as Bloecke[2].
        w.EingabefeldAusgeben(dc, z, -1, -1);
        w.BlockAusgeben(dc, 1, z, [&w](TDC& d, int zz) {
            // The widths are reloaded from the record on every draw, so a border dragged into the
            // record shows up after NeuAufbauen and Malen. Column i gets 0.01 * percent *
            // TextBreite * kProzentZuRaster; for example, 25 % of a TextBreite of 800 gives 200 *
            // kProzentZuRaster.
            w.SpaltenbreitenLaden();
            w.Spaltenbreiten[0] = 0;
            for (int i = 1; i <= 3; ++i) {
                w.Spaltenbreiten[i] =
                    0.01 * w.Prozentbreiten[0][i] * w.TextBreite * kProzentZuRaster;
            }
            // The grid starts at the block's own top.
            w.AktuellerBlock.InnenOben = w.AktuellerBlock.Oben;
            w.TabellenRaster(d, 5, 3, zz == 1 ? 1 : 0);
        });
    };
}

// Opens a project data window at 900 by 700, processes the queued messages and paints once, so
// that blocks, drag zones and the page rectangle exist before any test reads them.
struct TFenster {
    TBerichtUmgebung u;
    TDatenWindow* f = nullptr;
    TWindow* flaeche = nullptr;
    TFenster() {
        TextAlsDatei(u.projektordner + "/haus.ini", kProjektIni);
        LayoutVorratVerwerfen();
        SeitentreiberSetzen(TSeitentreiber::EnEVNachweis, Treiber());
        f = u.Oeffnen(new TProjektDatenWindow(*u.client, "Projektdaten", 1));
        f->MoveWindow(TRect(0, 0, 900, 700), true);
        Verarbeiten();
        flaeche = f->GetClientWindow();
        Malen();
    }
    // Bearbeitungssperre is global. It is set to 1 before and after closing, so the next test
    // starts from the value a finished edit leaves, whatever closing does with it.
    ~TFenster() {
        if (f->Bearbeiten) {
            Bearbeitungssperre = 1;
        }
        u.Schliessen(f);
        Bearbeitungssperre = 1;
    }
    // Ziehzonen and SeitenRechteck come from the last paint, so tests repaint before reading them.
    void Malen() {
        TAufzeichnungsDC dc;
        TRect r;
        f->Paint(dc, true, r);
    }
    // Delivers the message as screen input to the client area, then runs the queued messages, so
    // its effects are visible when the call returns.
    void Maus(UINT msg, TPoint p, UINT k = 0) {
        BildschirmEingabe(*flaeche, msg, k, p);
        Verarbeiten();
    }
    // Press, one move to the midpoint, one move to the end, then release and repaint. For example,
    // a drag from (100, 50) to (140, 50) passes through (120, 50).
    void Ziehen(TPoint von, TPoint nach) {
        Maus(WM_LBUTTONDOWN, von, MK_LBUTTON);
        Maus(WM_MOUSEMOVE, TPoint((von.x + nach.x) / 2, (von.y + nach.y) / 2), MK_LBUTTON);
        Maus(WM_MOUSEMOVE, nach, MK_LBUTTON);
        Maus(WM_LBUTTONUP, nach);
        Malen();
    }
    void Befehl(UINT id) {
        f->SendMessage(WM_COMMAND, id, 0);
        Verarbeiten();
    }
    // Returns a copy, so tests read it again after each action.
    TBlock Feld() { return f->Bloecke[2]; }
    TFixDaten& PB() { return *f->Datenblaetter()->PB; }
};

TEST(Seitenbearbeitung, EingabefeldTippenWachsenUebernehmen) {
    TFenster t;
    ASSERT_EQ(t.Feld().Waehlbar, 1);
    // The command toggles page editing; here it turns editing on.
    t.Befehl(CM_SEITE_BEARBEITEN);
    ASSERT_TRUE(t.f->Bearbeiten);
    const TBlock b = t.Feld();
    // A double click inside the field while editing is on opens the input field for block 2.
    t.Maus(WM_LBUTTONDBLCLK, TPoint(b.Links + 40, b.Oben + 5));
    ASSERT_NE(t.f->OffenesEingabefeld, nullptr);
    EXPECT_EQ(t.f->EditBlock, 2);
    EXPECT_EQ(t.f->Bloecke[2].InnenHoehe, 28); // one line + 1, 14 each
    t.f->OffenesEingabefeld->TextSetzen("Erste Zeile\r\nZweite\r\nDritte");
    Verarbeiten();
    // Three typed lines plus one give 4 * 14 = 56.
    EXPECT_EQ(t.f->Bloecke[2].InnenHoehe, 4 * 14);
    EXPECT_GT(t.f->EBGeaendert + t.f->PBGeaendert, 1);
    // Page editing off takes the text back into the block and its record.
    t.Befehl(CM_SEITE_BEARBEITEN);
    EXPECT_EQ(t.f->OffenesEingabefeld, nullptr);
    EXPECT_EQ(t.PB().Projekt.Felder[0].Text, "Erste Zeile\r\nZweite\r\nDritte");
    // The stored height equals the grown inner height of 56.
    EXPECT_EQ(t.PB().Projekt.Felder[0].Hoehe, 56);
    EXPECT_EQ(Bearbeitungssperre, 1);
    // A rebuild brings text and height back from the record.
    t.f->NeuAufbauen();
    EXPECT_EQ(t.Feld().Text, "Erste Zeile\r\nZweite\r\nDritte");
    EXPECT_EQ(t.Feld().Hoehe, 56);
}

TEST(Seitenbearbeitung, EingabefeldUntenGezogenSeiteBleibt) {
    TFenster t;
    // The height is set in the record, then rebuilt and painted, so the block takes it over from
    // the record.
    t.PB().Projekt.Felder[0].Hoehe = 60;
    t.f->NeuAufbauen();
    t.Malen();
    t.Befehl(CM_SEITE_BEARBEITEN);
    TBlock b = t.Feld();
    ASSERT_EQ(b.Hoehe, 60);
    const int mitte = (b.Links + b.Rechts) / 2;
    // A side handle keeps the size.
    t.Ziehen(TPoint(b.Links + 1, b.Oben + 30), TPoint(b.Links + 1, b.Oben + 60));
    EXPECT_EQ(t.Feld().Hoehe, 60);
    // The bottom handle moves the bottom.
    t.Ziehen(TPoint(mitte, b.Unten - 2), TPoint(mitte, b.Unten + 38));
    EXPECT_EQ(t.Feld().Hoehe, 100);
    EXPECT_EQ(t.PB().Projekt.Felder[0].Hoehe, 100);
}

TEST(Seitenbearbeitung, SpaltengrenzeGezogenInDenSatzUndDasNaechsteLayout) {
    TFenster t;
    t.Befehl(CM_SEITE_BEARBEITEN);
    t.Malen();
    // Ziehzonen[0][2] is the hit zone of a column border; the drag starts at its centre.
    const TRect zone = t.f->Ziehzonen[0][2];
    ASSERT_FALSE(zone.IsEmpty());
    const int x = (zone.left + zone.right) / 2;
    const int y = (zone.top + zone.bottom) / 2;
    const double vorher = t.PB().Projekt.Saetze[0].Breite[1];
    t.Ziehen(TPoint(x, y), TPoint(x + 50, y));
    EXPECT_GT(t.PB().Projekt.Saetze[0].Breite[1], vorher);
    EXPECT_EQ(t.f->PBGeaendert, 1);
    t.f->NeuAufbauen();
    t.Malen();
    // The width is stored as a percentage, so the redrawn border may land a few units off the +50
    // it was dragged; 5 units are allowed.
    EXPECT_NEAR(t.f->Ziehzonen[0][2].left, zone.left + 50, 5);
    // Dragged past the column's left border: the column keeps 5 units.
    const TRect z2 = t.f->Ziehzonen[0][2];
    const TRect z1 = t.f->Ziehzonen[0][1];
    // Dragging the border to 40 left of the previous border would give the column a negative
    // width.
    t.Ziehen(TPoint(z2.left + 3, y), TPoint(z1.left - 40, y));
    t.f->NeuAufbauen();
    t.Malen();
    EXPECT_NEAR(t.f->Ziehzonen[0][2].left - t.f->Ziehzonen[0][1].left, 5, 1);
}

TEST(Seitenbearbeitung, SeitenrandGezogenUndGekreuztAbgelehnt) {
    TFenster t;
    t.Befehl(CM_SEITE_BEARBEITEN);
    const TRect s = t.f->SeitenRechteck;
    // The drag happens a quarter of the way down the page, away from the header and footer.
    const int y = (s.top + s.bottom) / 4;
    t.Ziehen(TPoint(s.left, y), TPoint(s.left + 40, y));
    TBtSeitenGroessen g;
    g.Lesen(false, true);
    // The left edge moved by 40 to 70, so it started at 30; the right margin stays at 30.
    EXPECT_EQ(g.Links, 70);
    EXPECT_EQ(g.Rechts, 30); // only the left margin
    EXPECT_EQ(g.Oben, 24);
    EXPECT_EQ(t.f->Gestaltung.Links, 70);
    EXPECT_EQ(t.f->SeitenRechteck.left, 70);
    // The left margin dragged past the right one is not saved.
    t.Ziehen(TPoint(70, y), TPoint(880, y));
    g.Lesen(false, true);
    EXPECT_EQ(g.Links, 70);
    EXPECT_EQ(t.f->SeitenRechteck.left, 70);
}

TEST(Seitenbearbeitung, NurEinBerichtsfensterBearbeitetSeineSeite) {
    TFenster t;
    auto* zweites = t.u.Oeffnen(new TProjektDatenWindow(*t.u.client, "Zweites", 1));
    std::vector<std::string> meldungen;
    // The hook records each message box text and answers IDOK; the previous hook is restored at
    // the end.
    TMessageBoxHaken alt = SetMessageBoxHaken([&](const TMessageBoxAufruf& a) {
        meldungen.push_back(a.text);
        return IDOK;
    });
    t.Befehl(CM_SEITE_BEARBEITEN);
    EXPECT_TRUE(t.f->Bearbeiten);
    // The second window's request is refused while the first window is editing, with exactly one
    // message.
    zweites->SendMessage(WM_COMMAND, CM_SEITE_BEARBEITEN, 0);
    EXPECT_FALSE(zweites->Bearbeiten);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], Utf8NachAnsi("Die Seite kann nicht bearbeitet werden, da ein anderes "
                                         "Datenblatt bereits in Bearbeitung ist."));
    // Closing the first frees the token.
    t.u.Schliessen(t.f);
    // The fixture's destructor closes t.f, so it must point at an open window again.
    t.f = t.u.Oeffnen(new TProjektDatenWindow(*t.u.client, "Drittes", 1));
    zweites->SendMessage(WM_COMMAND, CM_SEITE_BEARBEITEN, 0);
    EXPECT_TRUE(zweites->Bearbeiten);
    // Editing is turned off again before the second window closes.
    zweites->SendMessage(WM_COMMAND, CM_SEITE_BEARBEITEN, 0);
    t.u.Schliessen(zweites);
    SetMessageBoxHaken(std::move(alt));
}

TEST(Berichtsbefehle, GrafikschalterSchreibenIhrenSatz) {
    TFenster t;
    // The first press turns the component, Glaser and temperature graphics off together, so they
    // start as on.
    t.Befehl(CM_BAUTEILGRAFIK);
    TBtSeitenGroessen g;
    g.Lesen(false, true);
    EXPECT_EQ(g.Schichtgrafik, 0);
    EXPECT_EQ(g.Glasergrafik, 0);
    EXPECT_EQ(g.Temperaturgrafik, 0);
    EXPECT_EQ(g.Glaserformeln, 0);
    t.Befehl(CM_BAUTEILGRAFIK);
    g.Lesen(false, true);
    EXPECT_EQ(g.Schichtgrafik, 1);
    EXPECT_EQ(g.Glasergrafik, 1);
    EXPECT_EQ(g.Temperaturgrafik, 1);
    EXPECT_EQ(g.Glaserformeln, 0); // the formulas stay off
    // This command switches only the temperature graphic.
    t.Befehl(CM_TEMPERATURGRAFIK);
    g.Lesen(false, true);
    EXPECT_EQ(g.Temperaturgrafik, 0);
}

TEST(Berichtsbefehle, SeitennummerierungInDenSeitensatz) {
    TFenster t;
    // The hook fills edit 101 with "7" and presses OK. An ASSERT inside the hook leaves only the
    // hook, not the test.
    TModalHaken alt = SetModalHaken([](TDialog& d) {
        ASSERT_EQ(d.GetResId(), IDD_SEITENNUMMERIERUNG);
        static_cast<TEdit*>(d.ChildWithId(101))->SetText("7");
        d.CmOk();
    });
    t.Befehl(CM_SEITENNUMMERIERUNG);
    SetModalHaken(std::move(alt));
    // The number is stored in the record and in the window, and the record is marked as changed.
    EXPECT_EQ(t.PB().Projekt.ErsteSeite, 7);
    EXPECT_EQ(t.f->ErsteSeitennummer, 7);
    EXPECT_EQ(t.f->PBGeaendert, 1);
}

TEST(Berichtsbefehle, GeheZuSeiteUndPopupMenue) {
    TBerichtUmgebung u;
    TStubTreiber stub{10, 400};
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, stub.Funktion());
    auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, "Massenermittlung", 3));
    ASSERT_GE(f->Seitenanzahl, 4);
    TModalHaken alt = SetModalHaken([](TDialog& d) {
        static_cast<TEdit*>(d.ChildWithId(101))->SetText("3");
        d.CmOk();
    });
    // The user enters page 3, and the window stores page 2, so AktuelleSeite counts from 0; the
    // scroll position moves 90 per page, 2 * 90 = 180.
    f->SendMessage(WM_COMMAND, CM_GEHE_ZU_SEITE, 0);
    SetModalHaken(std::move(alt));
    EXPECT_EQ(f->AktuelleSeite, 2);
    EXPECT_EQ(f->Rollen.Position, 2 * 90);
    // The context menu: page editing checked by its state; 910 only in view mode 7.
    std::vector<bool> frei;
    // The hook keeps the enable flags the menu is shown with and returns 0.
    TPopupHaken altP = SetPopupHaken([&](const TMenu& m, const std::vector<bool>& fr) {
        frei = fr;
        EXPECT_EQ(m.GetMenuItemID(0), UINT(CM_SEITE_BEARBEITEN));
        return 0u;
    });
    BildschirmEingabe(*f->GetClientWindow(), WM_RBUTTONDOWN, MK_RBUTTON, TPoint(50, 50));
    Verarbeiten();
    SetPopupHaken(std::move(altP));
    ASSERT_FALSE(frei.empty());
    EXPECT_TRUE(frei[0]);
    u.Schliessen(f);
}

TEST(Seitenbearbeitung, DoppelklickAufZeileFragtDenEditorAn) {
    TBerichtUmgebung u;
    // The table block has three 50-wide columns. Every row reference is cleared first, then only
    // rows 12 and 14 are given one.
    SeitentreiberSetzen(TSeitentreiber::Huellflaechen, [](TDatenWindow& w, TDC& dc, int z) {
        w.BlockAusgeben(dc, 0, z, [&w](TDC&, int) {
            w.AktuellerBlock.InnenHoehe = w.AktuellerBlock.Hoehe = 40;
        });
        w.BlockAusgeben(dc, 2, z, [&w](TDC& d, int zz) {
            for (int i = 0; i <= 3; ++i) {
                w.Spaltenbreiten[i] = i ? 50 : 0;
            }
            w.AktuellerBlock.InnenOben = w.AktuellerBlock.Oben;
            w.TabellenRaster(d, 20, 3, zz == 1 ? 1 : 0);
            for (auto& v : w.Zeilenverweise) {
                v = TZeilenverweis();
            }
            w.Zeilenverweise[12] = {3, 2};
            w.Zeilenverweise[14] = {5, 10};
        });
    });
    auto* f = u.Oeffnen(new TFassadenDatenWindow(*u.client, "Gebäudehülle", 6));
    {
        TAufzeichnungsDC dc;
        TRect r;
        f->Paint(dc, true, r);
    }
    std::vector<TEditorAnfrage> anfragen;
    TEditorDienst alt =
        EditorDienstSetzen([&](TDatenWindow&, const TEditorAnfrage& a) { anfragen.push_back(a); });
    // Points at x = 100, halfway between the top of row z and the top of the next row.
    auto zeile = [&](int z) { return TPoint(100, (f->Zeilen[z] + f->Zeilen[z + 1]) / 2); };
    for (int z : {11, 12, 14}) {
        BildschirmEingabe(*f->GetClientWindow(), WM_LBUTTONDBLCLK, MK_LBUTTON, zeile(z));
        Verarbeiten();
    }
    EditorDienstSetzen(std::move(alt));
    ASSERT_EQ(anfragen.size(), 2u); // row 11 names nothing
    // The first member of a row reference arrives as nummer; rows 12 and 14 differ in their second
    // member, and their requests differ in art.
    EXPECT_EQ(anfragen[0].art, TEditorArt::PlatziertesBauteil);
    EXPECT_EQ(anfragen[0].nummer, 3);
    EXPECT_EQ(anfragen[1].art, TEditorArt::PlatziertesFenster);
    EXPECT_EQ(anfragen[1].nummer, 5);
    u.Schliessen(f);
}

TEST(Seitenbearbeitung, BildMitOffenemFeldUndGezogenerGrenze) {
    TFenster t;
    // The window is activated before the frame is written to an image.
    t.f->Aktivieren();
    t.Befehl(CM_SEITE_BEARBEITEN);
    const TBlock b = t.Feld();
    t.Maus(WM_LBUTTONDBLCLK, TPoint(b.Links + 40, b.Oben + 5));
    ASSERT_NE(t.f->OffenesEingabefeld, nullptr);
    t.f->OffenesEingabefeld->TextSetzen("Eigener Text auf der Seite\r\nzweite Zeile");
    Verarbeiten();
    t.Malen();
    const TRect zone = t.f->Ziehzonen[0][2];
    const TPoint p((zone.left + zone.right) / 2, (zone.top + zone.bottom) / 2);
    // Held down in the middle of the drag.
    t.Maus(WM_LBUTTONDOWN, p, MK_LBUTTON);
    t.f->OffenesEingabefeld = nullptr; // the press took the text back; open it again
    t.Maus(WM_MOUSEMOVE, TPoint(p.x + 60, p.y), MK_LBUTTON);
    // The feedback rectangle follows the mouse: the zone's left edge plus 60.
    EXPECT_EQ(t.f->Seitenedit.Rueckmeldung.left, zone.left + 60);
    // Reopens the input field on block 2 so the image shows the open field and the dragged border
    // together.
    t.f->EditBlock = 2;
    t.f->EingabefeldOeffnen();
    Verarbeiten();
    const std::string ordner = std::string(KV_TEST_AUSGABE) + "/seitenbearbeitung";
    std::filesystem::create_directories(ordner);
    EXPECT_TRUE(FensterAlsPNG(*t.u.rahmen, ordner + "/seite_bearbeiten.png"));
    // Releasing the button ends the drag that is still running.
    t.Maus(WM_LBUTTONUP, TPoint(p.x + 60, p.y));
}

} // namespace
