// The summer heat protection editor: the tree of rooms and windows with the verdicts and their
// colours, the wizards it calls, the limit of eight windows per room across every way in,
// drag and drop within the tree, renaming in place, the refresh and the column widths.
#include "sommer_umgebung.h"

#include "platform/qt/dialog_eingabe.h"

#include <gtest/gtest.h>

namespace {

TPoint Mitte(TBaumliste& b, int zeile) {
    TRect r;
    EXPECT_TRUE(b.ZellRechteck(zeile, 0, r));
    return TPoint(r.left + 30, (r.top + r.bottom) / 2);
}

// Drags row `von` onto row `nach` of the same tree and drops it.
void Ziehen(TBaumliste& b, int von, int nach, bool kopieren) {
    const TPoint p = Mitte(b, von);
    BildschirmEingabe(b, WM_LBUTTONDOWN, MK_LBUTTON, p);
    BildschirmEingabe(b, WM_MOUSEMOVE, MK_LBUTTON, TPoint(p.x + 6, p.y + 2));
    ASSERT_TRUE(b.ZiehtGerade());
    const UINT tasten = kopieren ? UINT(MK_LBUTTON | MK_CONTROL) : UINT(MK_LBUTTON);
    BildschirmEingabe(b, WM_MOUSEMOVE, tasten, Mitte(b, nach));
    BildschirmEingabe(b, WM_LBUTTONUP, kopieren ? UINT(MK_CONTROL) : 0u, Mitte(b, nach));
}

std::vector<std::string> Texte(const TMessageBoxProtokoll& m) {
    std::vector<std::string> t;
    for (const auto& a : m.Aufrufe()) {
        t.push_back(Utf8(a.text));
    }
    return t;
}

int Anzahl(const TSWRaum* r) {
    return r->Fenster.GetItemsInContainer();
}

} // namespace

TEST(SommerEditor, BaumZeilenUndUrteile) {
    TSommerWelt w;
    TSftTree& b = w.baum();
    EXPECT_EQ(w.editor->GetCaption(), Ansi("Sommerlicher Wärmeschutz nach DIN 4108-2"));
    ASSERT_EQ(b.Zeilenzahl(), 5);
    const char* namen[] = {"Wohnen", "Süd groß", "West", "Schlafen", "Nord"};
    const int ebenen[] = {0, 1, 1, 0, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.Zelle(i, 0), namen[i]) << i;
        EXPECT_EQ(b.Ebene(i), ebenen[i]) << i;
    }
    EXPECT_TRUE(b.Aufgeklappt(0));
    EXPECT_FALSE(b.Aufgeklappt(3));
    EXPECT_EQ(Utf8(b.Ueberschrift(1)), "Sonneneintragskennwert S");
    // Each room computed: its S and S_max with three decimals, the verdict from them.
    char s[32];
    std::snprintf(s, sizeof s, "%4.3lf", w.wohnen->S_vorh);
    EXPECT_EQ(w.Zelle(0, 1), s);
    std::snprintf(s, sizeof s, "%4.3lf", w.wohnen->S_max);
    EXPECT_EQ(w.Zelle(0, 2), s);
    EXPECT_EQ(w.Zelle(0, 3), w.wohnen->S_vorh > w.wohnen->S_max ? "nein" : "ja");
    EXPECT_EQ(w.Zelle(1, 1), "");

    // The verdict column by the room's values; S exactly 0 keeps the default colour.
    struct TFall {
        int anwendbar, genau;
        double S, S_max;
        const char *s, *smax, *urteil;
        COLORREF farbe;
    };
    const TFall faelle[] = {
        {1, 0, 0.120, 0.100, "0.120", "0.100", "nein", RGB(255, 0, 0)},
        {1, 0, 0.080, 0.100, "0.080", "0.100", "ja", RGB(0, 255, 0)},
        {1, 0, 0.0, 0.100, "0.000", "0.100", "ja", BL_STANDARDFARBE},
        {1, 0, -1.0, 0.100, "--", "--", "--", RGB(0, 0, 0)},
        {0, 1, -1.0, 0.0, "--", "--", "nein", RGB(0, 0, 0)},
        {0, 0, -1.0, 0.0, "--", "--", "ja", RGB(0, 0, 0)},
        // The colour follows S even where the detailed result gives the verdict.
        {0, 0, 0.2, 0.1, "0.200", "0.100", "ja", RGB(255, 0, 0)},
    };
    for (const TFall& f : faelle) {
        w.wohnen->NachweisA1 = std::uint8_t(f.anwendbar);
        w.wohnen->NachweisArt = std::int16_t(f.genau);
        w.wohnen->S_vorh = f.S;
        w.wohnen->S_max = f.S_max;
        w.d().BaumAufbauen();
        EXPECT_EQ(w.Zelle(0, 1), f.s) << f.S;
        EXPECT_EQ(w.Zelle(0, 2), f.smax) << f.S;
        EXPECT_EQ(w.Zelle(0, 3), f.urteil) << f.S;
        TBaumZelle z;
        z.zeile = 0;
        z.spalte = 3;
        ASSERT_TRUE(b.ZelleLesen(z));
        EXPECT_EQ(z.textfarbe, f.farbe) << f.S;
        z.spalte = 1;
        ASSERT_TRUE(b.ZelleLesen(z));
        EXPECT_EQ(z.textfarbe, BL_STANDARDFARBE);
        EXPECT_EQ(z.hintergrund, BL_KEIN_HINTERGRUND);
    }
}

TEST(SommerEditor, AuswahlKnoepfeUndAktualisieren) {
    TSommerWelt w;
    TSWDialog& d = w.d();
    // Row 0 is selected at the start: the room.
    EXPECT_EQ(d.Raum, w.wohnen);
    EXPECT_TRUE(d.ChildWithId(IDC_SW_NEUES_FENSTER)->IsWindowEnabled());
    w.Waehlen(2);
    EXPECT_EQ(d.Fenster, w.fenster[1]);
    EXPECT_EQ(d.Raum, nullptr);
    EXPECT_EQ(d.ZeileSuchen(w.fenster[2]->Nummer, 1), 4);
    EXPECT_EQ(d.ZeileSuchen(1, 0), 3);
    EXPECT_EQ(d.ZeileSuchen(99, 0), -1);

    // A refresh keeps the row index; a row that went away gives the nearest one above it.
    w.Waehlen(4);
    w.editor->SendMessage(WM_PROJEKTAENDERUNG, 1, 0);
    EXPECT_EQ(d.Zeile, 4);
    EXPECT_EQ(d.Fenster, w.fenster[2]);
    ASSERT_TRUE(w.p.v->SWFensterLoeschen(w.fenster[2]->Nummer, false));
    w.editor->SendMessage(WM_PROJEKTAENDERUNG, 2, 0);
    EXPECT_EQ(w.baum().Zeilenzahl(), 4);
    EXPECT_EQ(d.Zeile, 3);
    EXPECT_EQ(d.Raum, w.schlafen);
    // The window share and the EnEV text.
    w.p.v->f_Fenster = 0.2345;
    w.p.v->SommerschutzPflicht = 1;
    w.editor->SendMessage(WM_PROJEKTAENDERUNG, 0, 0);
    EXPECT_EQ(d.ChildWithId(IDC_SW_ANTEIL)->GetWindowTextString(), "23.45");
    EXPECT_EQ(Utf8(d.ChildWithId(IDC_SW_ENEV)->GetWindowTextString()),
              "Sommerlicher Wärmeschutz muss nach EnEV geprüft werden.");
    // Nothing selected: only "Neuer Raum" stays enabled; "Löschen" from the menu says why.
    w.p.v->SWRaeume->Flush();
    w.p.v->SWFenster->Flush();
    w.editor->SendMessage(WM_PROJEKTAENDERUNG, 2, 0);
    EXPECT_EQ(d.Raum, nullptr);
    EXPECT_FALSE(d.ChildWithId(IDC_SW_LOESCHEN)->IsWindowEnabled());
    EXPECT_TRUE(d.ChildWithId(IDC_SW_NEUER_RAUM)->IsWindowEnabled());
    TMessageBoxProtokoll m;
    d.SendMessage(WM_COMMAND, CM_SW_LOESCHEN, 0);
    EXPECT_EQ(Texte(m), std::vector<std::string>{"Fehler bei Funktion Löschen!"});
}

// Every change goes through the rule set's wizard with the room's or window's record; the
// room is computed again and its row shows the new verdict.
TEST(SommerEditor, WizardsUndNeuberechnung) {
    TSommerWelt w;
    TSWDialog& d = w.d();
    std::vector<std::string> aufrufe;
    SommerDienste().StartRaum = [&](TRaumWizardDaten* r, const char*, HWND) {
        aufrufe.push_back(std::string("Raum ") + r->Bezeichnung);
        r->A_HF = 5; // a small facade: S rises above S_max
        return true;
    };
    SommerDienste().StartFenster = [&](TFensterWizardDaten* f, const char*, HWND) {
        aufrufe.push_back(
            Utf8(std::string("Fenster ") + f->Bezeichnung + " " + f->SonnenschutzText));
        EXPECT_DOUBLE_EQ(f->Rahmenanteil, 0.8);
        std::strcpy(f->Bezeichnung, "Dachfenster");
        f->A_W = 3;
        return true;
    };
    w.Waehlen(0);
    d.SendMessage(WM_COMMAND, IDC_SW_AENDERN, 0);
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0], "Raum Wohnen");
    EXPECT_DOUBLE_EQ(w.wohnen->A_HF, 5);
    EXPECT_GT(w.wohnen->S_vorh, w.wohnen->S_max);
    EXPECT_EQ(w.Zelle(0, 3), "nein");
    EXPECT_EQ(w.u.meldungen.back(), std::make_pair(2, 0));
    EXPECT_EQ(ProjektGeaendert, 1);

    // A new window in the room of the selected window, from the editor's own defaults.
    w.Waehlen(4);
    const double vorher = w.schlafen->S_vorh;
    d.SendMessage(WM_COMMAND, CM_SW_NEUES_FENSTER, 0);
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_EQ(aufrufe[1], "Fenster Fenster Ohne Sonnenschutzvorrichtung");
    ASSERT_EQ(Anzahl(w.schlafen), 2);
    EXPECT_EQ(w.Zelle(5, 0), "Dachfenster");
    EXPECT_EQ(d.Zeile, 5);
    EXPECT_EQ(d.Fenster->RaumNummer, 1);
    EXPECT_DOUBLE_EQ(d.Fenster->A, 3);
    EXPECT_GT(w.schlafen->S_vorh, vorher);
    EXPECT_TRUE(w.baum().Aufgeklappt(3));

    // A wizard that is cancelled, or missing, changes nothing.
    SommerDienste().StartRaum = [](TRaumWizardDaten* r, const char*, HWND) {
        r->A_HF = 99;
        return false;
    };
    w.Waehlen(0);
    d.SendMessage(WM_COMMAND, IDC_SW_AENDERN, 0);
    EXPECT_DOUBLE_EQ(w.wohnen->A_HF, 5);
    SommerDienste().StartRaum = nullptr;
    d.SendMessage(WM_COMMAND, IDC_SW_NEUER_RAUM, 0);
    EXPECT_EQ(w.p.v->SWRaeume->GetItemsInContainer(), 2);

    // A new room is numbered and named after the rooms there are.
    SommerDienste().StartRaum = [&](TRaumWizardDaten* r, const char*, HWND) {
        aufrufe.push_back(std::string("Raum ") + r->Bezeichnung);
        return true;
    };
    d.SendMessage(WM_COMMAND, CM_SW_NEUER_RAUM, 0);
    EXPECT_EQ(aufrufe.back(), "Raum Raum 3");
    ASSERT_EQ(w.p.v->SWRaeume->GetItemsInContainer(), 3);
    EXPECT_EQ((*w.p.v->SWRaeume)[2]->Nummer, 2);
    EXPECT_EQ(d.Raum, (*w.p.v->SWRaeume)[2]);
}

TEST(SommerEditor, ZweiterRegelsatzNimmtSeineWizards) {
    TEditorUmgebung u;
    TProjektMitFenster p(u.verzeichnis.Pfad());
    TSommerDiensteZurueck z;
    TSWRaum* r = RaumAnlegen(*p.v, "Büro", 10, true);
    FensterAnlegen(*p.v, r, "Ost", 2, 3, true);
    TMDIFrame rahmen("viruzo", new TMDIClient);
    rahmen.Create();
    TSWWindow* f = SommerEditorOeffnen(*rahmen.GetMDIClient(), 1);
    EXPECT_EQ(f->GetCaption(), Ansi("Sommerlicher Wärmeschutz nach E DIN 4108-2/A1"));
    EXPECT_EQ(SWA1RaumWindow, f);
    EXPECT_EQ(SWRaumWindow, nullptr);
    // The two modes open side by side; a second request raises the open one.
    TSWWindow* din = SommerEditorOeffnen(*rahmen.GetMDIClient(), 0);
    EXPECT_NE(din, f);
    EXPECT_EQ(SommerEditorOeffnen(*rahmen.GetMDIClient(), 1), f);
    EXPECT_EQ(din->Dialog->Baum()->Zeilenzahl(), 0);
    ASSERT_EQ(f->Dialog->Baum()->Zeilenzahl(), 2);
    int gerufen = 0;
    SommerDienste().StartFensterA1 = [&](TFensterA1WizardDaten* d, const char*, HWND) {
        ++gerufen;
        d->Dachfenster = 1;
        return true;
    };
    f->Dialog->Baum()->Auswaehlen(1);
    f->Dialog->EvAuswahl();
    f->Dialog->SendMessage(WM_COMMAND, IDC_SW_AENDERN, 0);
    EXPECT_EQ(gerufen, 1);
    EXPECT_EQ((*p.v->SWFensterA1)[0]->Dachfenster, 1);
    EXPECT_TRUE(din->Schliessen());
    EXPECT_TRUE(f->Schliessen());
    Verarbeiten();
    EXPECT_EQ(SWA1RaumWindow, nullptr);
}

// The eight-window limit holds for a new window, a placed window by dialog or by drop, and a
// window copied or moved into the room.
TEST(SommerEditor, HoechstensAchtFensterProRaum) {
    TSommerWelt w;
    TSWDialog& d = w.d();
    for (int i = 1; i < 8; ++i) {
        FensterAnlegen(*w.p.v, w.schlafen, "Nord", 1, 7);
    }
    ASSERT_EQ(Anzahl(w.schlafen), 8);
    w.schlafen->BaumZustand = 0;
    d.BaumAufbauen();
    int wizard = 0;
    SommerDienste().StartFenster = [&](TFensterWizardDaten*, const char*, HWND) {
        ++wizard;
        return true;
    };
    const char* voll =
        "Fenster einfügen nicht möglich. Es können höchstens 8 Fenster pro Raum definiert "
        "werden!";
    TDialogSkript skript;
    TMessageBoxProtokoll m;

    w.Waehlen(3);
    d.SendMessage(WM_COMMAND, IDC_SW_NEUES_FENSTER, 0);
    EXPECT_EQ(wizard, 0);

    // By dialog 1011: the first placed window into the second room.
    skript.skripte[IDD_PFENSTER_RAUM] = [](TDialog& dlg) {
        auto* raeume = static_cast<TComboBox*>(dlg.GetDlgItem(IDC_FR_RAEUME));
        EXPECT_EQ(raeume->GetCount(), 2);
        raeume->SetSelIndex(1);
        Ok(dlg);
    };
    d.SendMessage(WM_COMMAND, IDC_SW_PROJEKTFENSTER, 0);

    // By drop from the project window onto the room's row.
    w.baum().ZielmarkeSetzen(3, true);
    d.ProjektfensterZuordnen(w.p.pf[0]);
    EXPECT_EQ(w.baum().Zielzeile(), -1);

    // Dragged from the other room, moved and copied.
    Ziehen(w.baum(), 1, 3, false);
    Ziehen(w.baum(), 1, 3, true);

    // Copied by dialog 1003, which opens on the window's own room.
    skript.skripte[IDD_FENSTER_RAUM] = [](TDialog& dlg) {
        auto* raeume = static_cast<TComboBox*>(dlg.GetDlgItem(IDC_FR_RAEUME));
        EXPECT_EQ(raeume->GetSelIndex(), 0);
        EXPECT_EQ(Utf8(dlg.GetDlgItem(IDC_FR_FENSTER)->GetWindowTextString()), "Süd groß");
        raeume->SetSelIndex(1);
        Ok(dlg);
    };
    w.Waehlen(1);
    d.SendMessage(WM_COMMAND, IDC_SW_KOPIEREN, 0);

    EXPECT_EQ(Texte(m),
              (std::vector<std::string>{voll, voll, voll, voll, voll,
                                        "Fenster kopieren nicht möglich. Es können höchstens 8 "
                                        "Fenster pro Raum definiert werden!"}));
    EXPECT_EQ(Utf8(m.Aufrufe()[0].caption), "Fenster einfügen");
    EXPECT_EQ(Utf8(m.Aufrufe()[5].caption), "Fenster kopieren");
    EXPECT_EQ(Anzahl(w.schlafen), 8);
    EXPECT_EQ(Anzahl(w.wohnen), 2);
    EXPECT_EQ(w.p.v->SWFenster->GetItemsInContainer(), 10);
    EXPECT_TRUE(w.u.meldungen.empty());
}

TEST(SommerEditor, ZiehenInnerhalbDesBaums) {
    TSommerWelt w;
    TSWDialog& d = w.d();
    w.schlafen->BaumZustand = 1;
    d.BaumAufbauen();
    {
        // Moving a window onto its own room (or a window of it) warns and changes nothing.
        TMessageBoxProtokoll m;
        Ziehen(w.baum(), 1, 2, false);
        ASSERT_EQ(m.Aufrufe().size(), 1u);
        EXPECT_EQ(Utf8(m.Aufrufe()[0].text),
                  "Verschieben nicht möglich!\n\"Süd groß\"gehört bereits zu \"Wohnen\"!");
        EXPECT_EQ(Utf8(m.Aufrufe()[0].caption), "Fenster verschieben");
        EXPECT_EQ(Anzahl(w.wohnen), 2);
        EXPECT_EQ(w.baum().Zielzeile(), -1);
    }
    {
        // Moved into the other room after the question.
        TMessageBoxProtokoll m({IDOK});
        Ziehen(w.baum(), 2, 3, false);
        ASSERT_EQ(m.Aufrufe().size(), 1u);
        EXPECT_EQ(Utf8(m.Aufrufe()[0].text), "Verschieben von \"West\" nach \"Schlafen\"!");
        EXPECT_EQ(Anzahl(w.wohnen), 1);
        EXPECT_EQ(Anzahl(w.schlafen), 2);
        EXPECT_EQ(w.Zelle(3, 0), "Nord");
        EXPECT_EQ(w.Zelle(4, 0), "West");
        EXPECT_EQ(d.Zeile, 2);
        EXPECT_EQ(w.u.meldungen.size(), 1u);
    }
    {
        // Copied with Ctrl; Cancel of the question copies nothing.
        TMessageBoxProtokoll m({IDCANCEL, IDOK});
        Ziehen(w.baum(), 3, 0, true);
        EXPECT_EQ(Anzahl(w.wohnen), 1);
        Ziehen(w.baum(), 3, 0, true);
        EXPECT_EQ(Utf8(m.Aufrufe()[1].text), "Kopieren von \"Nord\" nach \"Wohnen\"!");
        EXPECT_EQ(Utf8(m.Aufrufe()[1].caption), "Fenster kopieren");
        EXPECT_EQ(Anzahl(w.wohnen), 2);
        EXPECT_EQ(Anzahl(w.schlafen), 2);
    }
    // A room dropped on itself changes nothing; dropped on another it takes that place and the
    // rooms between are numbered again, their windows with them.
    TMessageBoxProtokoll m;
    const int meldungen = int(w.u.meldungen.size());
    Ziehen(w.baum(), 0, 0, false);
    EXPECT_EQ(int(w.u.meldungen.size()), meldungen);
    const int schlafenZeile = d.ZeileSuchen(1, 0);
    Ziehen(w.baum(), 0, schlafenZeile, false);
    EXPECT_TRUE(m.Aufrufe().empty());
    EXPECT_EQ(w.wohnen->Nummer, 1);
    EXPECT_EQ(w.schlafen->Nummer, 0);
    EXPECT_EQ(w.Zelle(0, 0), "Schlafen");
    for (const TTypNummer& t : w.schlafen->Fenster) {
        EXPECT_EQ(
            w.p.v->SWFenster->FirstThat([&t](const TSWFenster& f) { return f.Nummer == t.Nummer; })
                ->RaumNummer,
            0);
    }
    // The former drop target is selected at its new number.
    EXPECT_EQ(d.Raum, w.schlafen);
    // Copied with Ctrl: the copy takes the target's place.
    Ziehen(w.baum(), 0, d.ZeileSuchen(1, 0), true);
    ASSERT_EQ(w.p.v->SWRaeume->GetItemsInContainer(), 3);
    EXPECT_EQ(Utf8((*w.p.v->SWRaeume)[1]->Name), "Schlafen");
    EXPECT_EQ(d.Raum, (*w.p.v->SWRaeume)[1]);
    EXPECT_EQ(w.wohnen->Nummer, 2);
}

TEST(SommerEditor, NameAmPlatzAendern) {
    TSommerWelt w;
    TSWDialog& d = w.d();
    w.Waehlen(1);
    // Only the name column is edited.
    TRect r;
    ASSERT_TRUE(w.baum().ZellRechteck(1, 2, r));
    BildschirmEingabe(w.baum(), WM_LBUTTONDBLCLK, MK_LBUTTON, TPoint(r.left + 5, r.top + 4));
    EXPECT_EQ(d.EditFeld, nullptr);
    // On the name, right of the row's picture.
    ASSERT_TRUE(w.baum().ZellRechteck(1, 0, r));
    BildschirmEingabe(w.baum(), WM_LBUTTONDBLCLK, MK_LBUTTON, TPoint(r.right - 10, r.top + 4));
    ASSERT_NE(d.EditFeld, nullptr);
    EXPECT_EQ(Utf8(d.EditFeld->GetTextString()), "Süd groß");

    // Empty: refused, the edit stays.
    {
        TMessageBoxProtokoll m;
        d.EditFeld->SetWindowText("");
        d.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_EQ(Texte(m), std::vector<std::string>{"Bitte geben Sie einen Namen ein"});
        EXPECT_EQ(Utf8(m.Aufrufe()[0].caption), "Name ändern");
        ASSERT_NE(d.EditFeld, nullptr);
    }
    // Forty characters: the first 29 are kept.
    const std::string lang = "Fenster mit einem sehr langen Namen 1234";
    ASSERT_EQ(lang.size(), 40u);
    d.EditFeld->SetWindowText(lang.c_str());
    d.EvEditEnde();
    EXPECT_EQ(d.EditFeld, nullptr);
    EXPECT_EQ(std::string(w.fenster[0]->Name), lang.substr(0, 29));
    EXPECT_EQ(w.Zelle(1, 0), lang.substr(0, 29));
    EXPECT_EQ(w.u.meldungen.back(), std::make_pair(2, 0));
    // Escape: nothing stored.
    w.Waehlen(0);
    ASSERT_TRUE(w.baum().ZellRechteck(0, 0, r));
    BildschirmEingabe(w.baum(), WM_LBUTTONDBLCLK, MK_LBUTTON, TPoint(r.left + 40, r.top + 4));
    ASSERT_NE(d.EditFeld, nullptr);
    d.EditFeld->SetWindowText("Anders");
    d.EvEditAbbruch();
    EXPECT_EQ(d.EditFeld, nullptr);
    EXPECT_EQ(std::string(w.wohnen->Name), "Wohnen");
}

TEST(SommerEditor, KopierenLoeschenAufklappen) {
    TSommerWelt w;
    TSWDialog& d = w.d();
    // Copy of a room under a name of the input box.
    w.Waehlen(3);
    TModalHaken vorher = SetModalHaken([](TDialog& dlg) {
        TApplication::PumpWaitingMessages();
        if (auto* e = dynamic_cast<TInputDialog*>(&dlg)) {
            EXPECT_EQ(Utf8(e->GetCaption()), "Raum kopieren");
            EXPECT_EQ(e->GetPrompt(), "Kopie-Name");
            e->GetEingabe()->SetWindowText("Kind");
            Ok(dlg);
        }
    });
    d.SendMessage(WM_COMMAND, CM_SW_KOPIEREN, 0);
    SetModalHaken(vorher);
    ASSERT_EQ(w.p.v->SWRaeume->GetItemsInContainer(), 3);
    TSWRaum* kind = (*w.p.v->SWRaeume)[2];
    EXPECT_STREQ(kind->Name, "Kind");
    EXPECT_EQ(Anzahl(kind), 1);
    EXPECT_EQ(d.Raum, kind);
    EXPECT_TRUE(w.baum().Aufgeklappt(d.Zeile));

    // Collapse and expand all: modified, no message.
    const std::size_t meldungen = w.u.meldungen.size();
    ProjektGeaendert = 0;
    d.SendMessage(WM_COMMAND, IDC_SW_ZUKLAPPEN, 0);
    EXPECT_EQ(w.wohnen->BaumZustand, 0);
    EXPECT_FALSE(w.baum().Aufgeklappt(0));
    d.SendMessage(WM_COMMAND, IDC_SW_AUFKLAPPEN, 0);
    EXPECT_EQ(w.schlafen->BaumZustand, 1);
    EXPECT_TRUE(w.baum().Aufgeklappt(3));
    EXPECT_EQ(ProjektGeaendert, 1);
    EXPECT_EQ(w.u.meldungen.size(), meldungen);

    // Delete a window (No keeps it), then a room with its windows.
    TMessageBoxProtokoll m({IDNO, IDYES, IDYES});
    w.Waehlen(2);
    d.SendMessage(WM_COMMAND, IDC_SW_LOESCHEN, 0);
    EXPECT_EQ(Anzahl(w.wohnen), 2);
    d.SendMessage(WM_COMMAND, IDC_SW_LOESCHEN, 0);
    EXPECT_EQ(Anzahl(w.wohnen), 1);
    EXPECT_EQ(d.Raum, w.wohnen);
    w.Waehlen(2);
    ASSERT_EQ(d.Raum, w.schlafen);
    d.SendMessage(WM_COMMAND, IDC_SW_LOESCHEN, 0);
    EXPECT_EQ(Texte(m)[2], "\"Schlafen\" löschen? Die zugehörigen Fenster werden gelöscht!");
    ASSERT_EQ(w.p.v->SWRaeume->GetItemsInContainer(), 2);
    EXPECT_EQ(kind->Nummer, 1);
    EXPECT_EQ(w.p.v->SWFenster->GetItemsInContainer(), 2);
    EXPECT_EQ(w.baum().Zeilenzahl(), 4);
}

TEST(SommerEditor, SpaltenbreitenInGebplanIni) {
    TEditorUmgebung u;
    TProjektMitFenster p(u.verzeichnis.Pfad());
    WritePrivateProfileString("Einstellungen", "SWWindowSp", "200,90,120", kGebplanIni);
    TMDIFrame rahmen("viruzo", new TMDIClient);
    rahmen.Create();
    TSWWindow* f = SommerEditorOeffnen(*rahmen.GetMDIClient(), 0);
    std::vector<int> b = f->Dialog->Baum()->Spaltenbreiten();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0], 200);
    EXPECT_EQ(b[1], 90);
    EXPECT_EQ(b[2], 120);
    f->Dialog->Baum()->SpaltenbreiteSetzen(1, 111);
    EXPECT_TRUE(f->Schliessen());
    Verarbeiten();
    char text[40];
    GetPrivateProfileString("Einstellungen", "SWWindowSp", "", text, sizeof text, kGebplanIni);
    EXPECT_STREQ(text, "200,111,120");
    // No key: 150 each.
    WritePrivateProfileString("Einstellungen", "SWWindowSp", nullptr, kGebplanIni);
    TSWDialog d(nullptr, IDD_SOMMER, 1);
    EXPECT_EQ(d.Spaltenbreiten, (std::array<int, 3>{150, 150, 150}));
}

TEST(SommerEditor, Bild) {
    TSommerWelt w;
    w.editor->Aktivieren();
    w.Waehlen(2);
    w.Bild("sommereditor.png");
    TSWRaum* r = w.schlafen;
    r->BaumZustand = 1;
    w.d().BaumAufbauen();
    w.Bild("sommereditor_aufgeklappt.png");
}
