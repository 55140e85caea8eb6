// The component editor over a four-layer wall: its layer tree, the layer commands with their
// recalculation and notice, the in-place edit, the direct U-value, the surface heating, the
// close with Yes, No and Cancel, the stored column widths, and a picture of the window.
#include "editor_umgebung.h"
#include "main/editors/schichtbaum.h"
#include "model/katalog.h"
#include "model/wertebereiche.h"
#include "platform/qt/anwendung.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A catalogue editor (no project) on the wall, created and shown.
struct TKatalogEditor {
    TEditorUmgebung umgebung;
    std::unique_ptr<TRBauteil> typ{Testwand()};
    std::unique_ptr<TBauteilDialog> dlg;
    TKatalogEditor() {
        dlg = std::make_unique<TBauteilDialog>(nullptr, IDD_BAUTEIL, typ.get(), 0, nullptr);
        dlg->ProjektBauteil = 0;
        dlg->Create();
        dlg->ShowWindow(SW_SHOW);
        dlg->Neuberechnen(1, 0, 2);
        dlg->SchichtenAnzeigen();
    }
    TSftTree& Baum() { return *dlg->Schichtbaum(); }
    std::string Name(int schicht) const { return dlg->Bereich->Schicht(schicht)->Name; }
    std::vector<std::string> Namen() const {
        std::vector<std::string> n;
        for (int i = 0; i < dlg->Schichtzahl(); ++i) {
            n.push_back(Name(i));
        }
        return n;
    }
};

void Doppelklick(TSftTree& b, int zeile, int spalte) {
    TRect r;
    ASSERT_TRUE(b.ZellRechteck(zeile, spalte, r));
    TPoint p(r.left + 5, r.top + 3);
    BildschirmEingabe(b, WM_LBUTTONDOWN, MK_LBUTTON, p);
    BildschirmEingabe(b, WM_LBUTTONUP, 0, p);
    BildschirmEingabe(b, WM_LBUTTONDBLCLK, MK_LBUTTON, p);
    BildschirmEingabe(b, WM_LBUTTONUP, 0, p);
}

TPoint Mitte(TSftTree& b, int zeile) {
    TRect r;
    b.ZellRechteck(zeile, 0, r);
    return TPoint(r.left + 10, (r.top + r.bottom) / 2);
}

// Drags row s onto row t (with Ctrl for a copy).
void Ziehen(TSftTree& b, int s, int t, bool kopieren) {
    b.Auswaehlen(s);
    const UINT ctrl = kopieren ? UINT(MK_CONTROL) : 0u;
    TPoint p = Mitte(b, s);
    BildschirmEingabe(b, WM_LBUTTONDOWN, MK_LBUTTON, p);
    BildschirmEingabe(b, WM_MOUSEMOVE, MK_LBUTTON | ctrl, TPoint(p.x + 6, p.y + 3));
    BildschirmEingabe(b, WM_MOUSEMOVE, MK_LBUTTON | ctrl, Mitte(b, t));
    BildschirmEingabe(b, WM_LBUTTONUP, ctrl, Mitte(b, t));
}

} // namespace

TEST(BauteilEditor, SchichtbaumKopfUndKnoepfe) {
    TKatalogEditor e;
    TSftTree& b = e.Baum();
    ASSERT_EQ(b.Zeilenzahl(), 7);
    EXPECT_EQ(b.ZellText(1, 0), "Kalkgipsputz");
    EXPECT_EQ(b.ZellText(2, 8), "100");
    EXPECT_EQ(b.ZellText(3, 6), "-");
    EXPECT_EQ(b.Zeilenkopf(6), "Summe");
    TBaumZelle z;
    z.zeile = 6;
    z.spalte = 3;
    ASSERT_TRUE(b.ZelleLesen(z));
    EXPECT_EQ(z.hintergrund, kSummenfarbe);
    // The outside row is selected after filling.
    EXPECT_EQ(b.Auswahl(), 5);

    EXPECT_EQ(b.Ueberschrift(1), "Dicke");
    e.dlg->KopfKlick();
    EXPECT_EQ(b.Ueberschrift(1), "[mm]");
    EXPECT_EQ(b.Ueberschrift(0), "Baustoff");
    e.dlg->KopfKlick();
    EXPECT_EQ(b.Ueberschrift(1), "Dicke");

    struct {
        int r;
        bool neu, aendern, loeschen;
    } const faelle[] = {{0, false, true, false},
                        {2, true, true, true},
                        {5, true, true, false},
                        {6, false, false, false}};
    for (const auto& f : faelle) {
        e.dlg->ZeileWaehlen(f.r);
        EXPECT_EQ(e.dlg->Steuer(IDC_BT_NEU)->IsWindowEnabled(), f.neu) << f.r;
        EXPECT_EQ(e.dlg->Steuer(IDC_BT_AENDERN)->IsWindowEnabled(), f.aendern) << f.r;
        EXPECT_EQ(e.dlg->Steuer(IDC_BT_LOESCHEN)->IsWindowEnabled(), f.loeschen) << f.r;
    }
    // The caption a frame would get.
    EXPECT_EQ(e.dlg->Titel(), "Datenbank-Bauteil Testwand: Bereich 1 von 1");
}

TEST(BauteilEditor, EinfuegenErsetzenKopierenRechnetNeuUndMeldet) {
    TKatalogEditor e;
    const double uVorher = e.typ->U;
    TBaustoff daemmung = Baustoff("Mineralwolle", 0, 5, 1, 100, 0.035, 30, 1, 1);
    std::vector<TBaustoff*> liste = {&daemmung};

    // With row 0 selected the material goes in front of the first layer.
    e.dlg->ZeileWaehlen(0);
    e.dlg->SchichtenEinfuegen(liste);
    EXPECT_EQ(e.Name(0), "Mineralwolle");
    EXPECT_EQ(e.dlg->Schichtzahl(), 5);
    EXPECT_LT(e.typ->U, uVorher * 0.5);
    EXPECT_EQ(e.Baum().ZellText(1, 0), "Mineralwolle");
    EXPECT_EQ(e.Baum().Auswahl(), 2);
    EXPECT_EQ(e.dlg->Geaendert, 1);
    EXPECT_EQ(GrafikErneuern, 1);
    ASSERT_EQ(e.umgebung.meldungen.size(), 1u);
    EXPECT_EQ(e.umgebung.meldungen[0], std::make_pair(1, 0));

    // The sum row selected: appended after the last layer.
    e.dlg->ZeileWaehlen(7);
    e.dlg->SchichtenEinfuegen(liste);
    EXPECT_EQ(e.Name(5), "Mineralwolle");

    // Replacing the layer of row 3 (the vapour retarder).
    TBaustoff holz = Baustoff("Holzfaserplatte", 0, 6, 1, 22, 0.05, 250, 5, 5);
    e.dlg->ZeileWaehlen(3);
    const double uVorErsetzen = e.typ->U;
    e.dlg->SchichtErsetzen({&holz});
    EXPECT_EQ(e.Namen(),
              (std::vector<std::string>{"Mineralwolle", "Kalkgipsputz", "Holzfaserplatte",
                                        "Luftschicht ruhend", "Kalksandstein", "Mineralwolle"}));
    EXPECT_NE(e.typ->U, uVorErsetzen);

    // Copying the layer of row 2: once more behind itself.
    e.dlg->ZeileWaehlen(2);
    e.dlg->SchichtKopieren();
    EXPECT_EQ(e.Name(1), "Kalkgipsputz");
    EXPECT_EQ(e.Name(2), "Kalkgipsputz");
    EXPECT_EQ(e.umgebung.meldungen.size(), 4u);
    // The tree shows the seven layers with its three fixed rows.
    EXPECT_EQ(e.Baum().Zeilenzahl(), 7 + 3);
}

TEST(BauteilEditor, StarkBelueftetGleichtRseAn) {
    TKatalogEditor e;
    TMessageBoxProtokoll boxen;
    TBaustoff stark = Baustoff("Luftschicht stark belüftet", 0, 9, 3, 40, 0.2, 1, 1, 1);
    e.dlg->ZeileWaehlen(5);
    e.dlg->SchichtenEinfuegen({&stark});
    ASSERT_EQ(boxen.Aufrufe().size(), 2u);
    EXPECT_EQ(boxen.Aufrufe()[1].caption, Ansi("Stark belüftete Luftschicht"));
    EXPECT_DOUBLE_EQ(e.typ->R_se, e.typ->R_si);
    // Rse equal to Rsi now: only the first warning.
    e.dlg->SchichtenEinfuegen({&stark});
    EXPECT_EQ(boxen.Aufrufe().size(), 3u);
}

TEST(BauteilEditor, ZiehenVerschiebtUndKopiert) {
    TKatalogEditor e;
    Verarbeiten();
    const auto start = e.Namen();
    // Onto the row just below itself: order unchanged.
    Ziehen(e.Baum(), 1, 2, false);
    EXPECT_EQ(e.Namen(), start);
    // The plaster down behind the air layer (drop on the masonry row 4).
    Ziehen(e.Baum(), 1, 4, false);
    EXPECT_EQ(e.Namen(), (std::vector<std::string>{"Dampfbremse PE", "Luftschicht ruhend",
                                                   "Kalkgipsputz", "Kalksandstein"}));
    EXPECT_EQ(e.Baum().Auswahl(), 3);
    // The masonry up to the front.
    Ziehen(e.Baum(), 4, 1, false);
    EXPECT_EQ(e.Name(0), "Kalksandstein");
    EXPECT_EQ(e.Baum().Auswahl(), 1);
    // A copy with Ctrl.
    Ziehen(e.Baum(), 1, 3, true);
    EXPECT_EQ(e.dlg->Schichtzahl(), 5);
    EXPECT_EQ(e.Namen(),
              (std::vector<std::string>{"Kalksandstein", "Dampfbremse PE", "Kalksandstein",
                                        "Luftschicht ruhend", "Kalkgipsputz"}));
    EXPECT_EQ(e.Baum().Auswahl(), 3);
    // Dropping on the sum row is refused with a message.
    TMessageBoxProtokoll boxen;
    Ziehen(e.Baum(), 1, 7, false);
    EXPECT_EQ(e.dlg->Schichtzahl(), 5);
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text,
              Ansi("Schicht läßt sich nicht nach Wärmeübergangswiderstand einfügen!"));
}

// The surface resistances typed into their rows take the ranges the readers check: a value
// outside keeps the cell open, names the quantity and leaves the type as it was.
TEST(BauteilEditor, UebergangswiderstaendeDerZeilenNachDenWertebereichen) {
    TKatalogEditor e;
    Verarbeiten();
    const double rse = e.typ->R_se;
    auto tippen = [&](int zeile, const char* text) {
        Doppelklick(e.Baum(), zeile, 5);
        ASSERT_NE(e.dlg->ZellEdit, nullptr);
        QWidget* feld = static_cast<QWidget*>(e.dlg->ZellEdit->GetHandle());
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld, text);
        QTest::keyClick(feld, Qt::Key_Return);
        TApplication::PumpWaitingMessages();
    };
    const char* const rseFalsch = "Unmöglicher Wert R_se, zulässig sind 0 bis 1 m²K/W";
    const struct {
        const char* text;
        const char* meldung;
    } faelle[] = {{"1.5", rseFalsch},
                  {"9999", rseFalsch},
                  // No value at all: refused by the cell's own check.
                  {"2^-1074", "Wert ist nicht im Bereich zwischen\n\n0 und 9999!"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        TMessageBoxProtokoll boxen;
        tippen(5, f.text);
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, Ansi(f.meldung));
        EXPECT_NE(e.dlg->ZellEdit, nullptr);
        EXPECT_EQ(e.typ->R_se, rse);
        e.dlg->ZellenEingabeAbbrechen();
    }
    TMessageBoxProtokoll boxen;
    tippen(5, "0.04*1");
    EXPECT_TRUE(boxen.Aufrufe().empty());
    EXPECT_EQ(e.dlg->ZellEdit, nullptr);
    EXPECT_DOUBLE_EQ(e.typ->R_se, 0.04);
    EXPECT_EQ(BauteiltypWertFalsch(*e.typ), nullptr);
}

TEST(BauteilEditor, ZelleingabeBereichUndUebernahme) {
    TKatalogEditor e;
    Verarbeiten();
    Doppelklick(e.Baum(), 1, 1);
    ASSERT_NE(e.dlg->ZellEdit, nullptr);
    EXPECT_EQ(e.dlg->ZellEdit->GetTextString(), "15.0");
    auto* zeile = static_cast<QLineEdit*>(static_cast<QWidget*>(e.dlg->ZellEdit->GetHandle()));
    {
        TMessageBoxProtokoll boxen;
        zeile->setText("100000");
        EXPECT_FALSE(e.dlg->ZellenEingabeUebernehmen());
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].caption, Ansi("Eingabe-Prüfung"));
        EXPECT_NE(e.dlg->ZellEdit, nullptr);
    }
    zeile->setText("99999");
    EXPECT_TRUE(e.dlg->ZellenEingabeUebernehmen());
    EXPECT_EQ(e.dlg->ZellEdit, nullptr);
    EXPECT_DOUBLE_EQ(e.dlg->Bereich->Schicht(0)->Dicke, 99999);
    EXPECT_EQ(e.Baum().ZellText(1, 1), "99999");
    EXPECT_EQ(e.umgebung.meldungen.back(), std::make_pair(1, 0));

    // The outside resistance row: only column 5; Rse taken over.
    Doppelklick(e.Baum(), 5, 1);
    EXPECT_EQ(e.dlg->ZellEdit, nullptr);
    Doppelklick(e.Baum(), 5, 5);
    ASSERT_NE(e.dlg->ZellEdit, nullptr);
    static_cast<QLineEdit*>(static_cast<QWidget*>(e.dlg->ZellEdit->GetHandle()))->setText("0.08");
    EXPECT_TRUE(e.dlg->ZellenEingabeUebernehmen());
    EXPECT_DOUBLE_EQ(e.typ->R_se, 0.08);
    EXPECT_EQ(e.Baum().ZellText(5, 5), "0.080");

    // Abandoned: nothing taken.
    Doppelklick(e.Baum(), 1, 0);
    ASSERT_NE(e.dlg->ZellEdit, nullptr);
    e.dlg->ZellenEingabeAbbrechen();
    EXPECT_EQ(e.dlg->ZellEdit, nullptr);
    EXPECT_EQ(e.Name(0), "Kalkgipsputz");
}

TEST(BauteilEditor, DirekterUWertAuchNachAbbruch) {
    TKatalogEditor e;
    const double uVorher = e.dlg->Bereich->U;
    int gefragt = 0;
    EditorDienste().UWertDirekt = [&](TWindow*, TUWertDirektDaten& d) {
        ++gefragt;
        EXPECT_NEAR(d.U, uVorher, 1e-12);
        EXPECT_NEAR(d.R, 1 / uVorher - 0.17, 1e-9);
        return false;
    };
    e.dlg->UWertDirektEingeben();
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(e.dlg->Bereich->OhneSchichten, 1);
    EXPECT_NEAR(e.dlg->Bereich->U, uVorher, 1e-9);
    EXPECT_TRUE(e.dlg->Steuer(IDC_BT_UWERT)->IsWindowVisible());
    EXPECT_FALSE(e.dlg->Steuer(IDC_BT_NEU)->IsWindowVisible());
    EXPECT_FALSE(e.Baum().IsWindowEnabled());
    EXPECT_EQ(e.umgebung.meldungen.front(), std::make_pair(2, 0));

    EditorDienste().UWertDirekt = [&](TWindow*, TUWertDirektDaten& d) {
        d.U = 0.5;
        d.Flaechenmasse = 300;
        return true;
    };
    e.dlg->UWertDirektEingeben();
    EXPECT_DOUBLE_EQ(e.dlg->Bereich->U, 0.5);
    EXPECT_NEAR(e.dlg->Bereich->R, 2 - 0.17, 1e-12);
    EXPECT_NEAR(e.typ->U, 0.5, 1e-9);

    e.dlg->SchichtaufbauWaehlen();
    EXPECT_EQ(e.dlg->Bereich->OhneSchichten, 0);
    EXPECT_TRUE(e.Baum().IsWindowEnabled());
    EXPECT_TRUE(e.dlg->Steuer(IDC_BT_NEU)->IsWindowVisible());
    EXPECT_NEAR(e.dlg->Bereich->U, uVorher, 1e-9);
}

TEST(BauteilEditor, FlaechenheizungVerschwindetMitDenSchichten) {
    TKatalogEditor e;
    auto* box = static_cast<TCheckBox*>(e.dlg->Steuer(IDC_BT_HEIZUNG));
    auto* vor = static_cast<TComboBox*>(e.dlg->Steuer(IDC_BT_HEIZUNGVOR));
    {
        // Switched on, the editor says how the loss of such a component is to be determined.
        TMessageBoxProtokoll hinweis;
        box->Check();
        e.dlg->FlaechenheizungKlick();
        ASSERT_EQ(hinweis.Aufrufe().size(), 1u);
        EXPECT_EQ(hinweis.Aufrufe()[0].caption, Ansi("Flächenheizung"));
    }
    EXPECT_EQ(e.dlg->Bereich->Flaechenheizung, 1);
    EXPECT_EQ(e.umgebung.meldungen.back(), std::make_pair(2, 0));
    vor->SetSelIndex(3);
    e.dlg->FlaechenheizungLage();
    EXPECT_EQ(e.dlg->Bereich->Flaechenheizung, 4);

    // Deleting a layer leaves 3: the heating before layer 4 is gone.
    TMessageBoxProtokoll boxen({IDOK});
    e.dlg->ZeileWaehlen(1);
    e.dlg->SchichtEntfernen();
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text, "Schicht 1 Kalkgipsputz l\xf6schen!");
    EXPECT_EQ(e.dlg->Schichtzahl(), 3);
    EXPECT_EQ(e.dlg->Bereich->Flaechenheizung, 0);
    EXPECT_EQ(box->GetCheck(), UINT(BF_UNCHECKED));
    EXPECT_FALSE(vor->IsWindowEnabled());
}

TEST(BauteilEditor, SchliessenJaMitArtwechselImKatalog) {
    TEditorUmgebung u;
    TBauteilDatei katalog(u.verzeichnis.Pfad());
    BauteilKatalog = &katalog;
    // Two user entries of kind 0 and one of kind 3.
    std::vector<TRBauteil*> typen;
    for (int art : {0, 0, 3}) {
        TRBauteil* t = Testwand();
        t->Bauteilart = int16_t(art);
        t->Schluessel.Datenbank = 2;
        t->Schluessel.Gruppe = int16_t(art + 1);
        t->Schluessel.Untergruppe = 0;
        t->Schluessel.Nummer = 0;
        ASSERT_EQ(katalog.Einfuegen(t), 1);
        typen.push_back(t);
    }
    TRBauteil* typ = typen[0];
    {
        TBauteilDialog dlg(nullptr, IDD_BAUTEIL, typ, 0, nullptr);
        dlg.Create();
        // The kind changes to flat roof while the editor is open (in its own copy).
        dlg.Bauteil->Bauteilart = 3;
        dlg.Geaendert = 1;
        TMessageBoxProtokoll boxen({IDYES});
        EXPECT_TRUE(dlg.CanClose());
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text,
                  Ansi("Bauteil Testwand wurde verändert. Änderungen in Bauteil-Datenbank "
                       "übernehmen?"));
        EXPECT_EQ(u.meldungen.back(), std::make_pair(1, 0));
    }
    // The same record, now in group 4 and in key order with a key of its own.
    EXPECT_GE(katalog.Liste.IndexOf(typ), 0);
    EXPECT_EQ(typ->Schluessel.Gruppe, 4);
    for (int i = 1; i < katalog.Liste.GetItemsInContainer(); ++i) {
        const TBauteilSchluessel& a = katalog.Liste[i - 1]->Schluessel;
        const TBauteilSchluessel& b = katalog.Liste[i]->Schluessel;
        EXPECT_TRUE(a < b) << i;
    }
    BauteilKatalog = nullptr;
}

TEST(BauteilEditor, OkImKatalogBehaeltDenSatzWennDasSchreibenScheitert) {
    TEditorUmgebung u;
    TBauteilDatei katalog(u.verzeichnis.Pfad());
    BauteilKatalog = &katalog;
    TRBauteil* typ = Testwand();
    typ->Schluessel.Datenbank = 2;
    typ->Schluessel.Gruppe = 1;
    typ->Schluessel.Untergruppe = 0;
    typ->Schluessel.Nummer = 0;
    ASSERT_EQ(katalog.Einfuegen(typ), 1);
    const TBauteilSchluessel vorher = typ->Schluessel;
    katalog.Pfad[1] = u.verzeichnis.Datei("fehlt/bt_anw.dat");
    {
        TBauteilDialog dlg(nullptr, IDD_BAUTEIL, typ, 0, nullptr);
        dlg.Create();
        dlg.Geaendert = 1;
        TMessageBoxProtokoll boxen;
        dlg.CmOk();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(
            boxen.Aufrufe()[0].text,
            Ansi("Änderungen wurden nicht gespeichert!\nDatei: ") + katalog.Pfad[1] +
                Ansi("\nDie Datei kann nicht gespeichert werden: der Ordner ist nicht vorhanden.\n"
                     "Prüfen Sie, ob der Ordner vorhanden und der Datenträger erreichbar ist, und "
                     "versuchen Sie es erneut."));
        // Still open, still modified, and the record still the catalogue's.
        EXPECT_TRUE(dlg.IsWindow());
        EXPECT_EQ(dlg.Geaendert, 1);
        EXPECT_EQ(katalog.Liste.IndexOf(typ), 0);
        EXPECT_TRUE(typ->Schluessel == vorher);
        EXPECT_STREQ(typ->Name, "Testwand");
        dlg.Geaendert = 0;
    }
    BauteilKatalog = nullptr;
}

TEST(BauteilEditor, SchliessenNeinStelltTypUndProjektbauteileWiederHer) {
    TEditorUmgebung u;
    TProjektMitWand p(u.verzeichnis.Pfad());
    const double aVorher = p.pb[0]->A;
    const int schichtenVorher = p.wand->Flaechenanteile[0]->AnzahlSchichten();
    auto* dlg = new TBauteilDialog(nullptr, IDD_BAUTEIL, p.wand, 0, nullptr);
    dlg->ProjektBauteil = 1;
    dlg->Create();
    EXPECT_EQ(dlg->PBauteil, p.pb[0]);
    EXPECT_EQ(dlg->PBListe()->Zeilenzahl(), 3); // two placed components and the sum row
    EXPECT_EQ(dlg->PBListe()->ZellText(0, 2), "Nordfassade");
    EXPECT_EQ(dlg->PBListe()->ZellText(2, 0), "Summe");
    EXPECT_EQ(dlg->PBListe()->ZellText(2, 3), "25.00");

    // Changes: a layer deleted, the placed component's name changed.
    TMessageBoxProtokoll ok({IDOK});
    dlg->ZeileWaehlen(2);
    dlg->SchichtEntfernen();
    std::strcpy(p.pb[0]->Name, "umbenannt");
    p.pb[0]->A_Brutto = p.pb[0]->A = 99;
    EXPECT_EQ(p.wand->Flaechenanteile[0]->AnzahlSchichten(), schichtenVorher - 1);

    {
        TMessageBoxProtokoll abbruch({IDCANCEL});
        EXPECT_FALSE(dlg->CanClose());
        EXPECT_EQ(p.wand->Flaechenanteile[0]->AnzahlSchichten(), schichtenVorher - 1);
        ASSERT_EQ(abbruch.Aufrufe().size(), 1u);
        EXPECT_EQ(abbruch.Aufrufe()[0].text,
                  Ansi("Bauteil Testwand wurde verändert. Änderungen in Variante 1 übernehmen?"));
    }
    TMessageBoxProtokoll nein({IDNO});
    EXPECT_TRUE(dlg->CanClose());
    TRBauteil* wand = p.v->RBauteilSuchen(p.wand->TypNummer);
    ASSERT_NE(wand, nullptr);
    EXPECT_EQ(wand->Flaechenanteile[0]->AnzahlSchichten(), schichtenVorher);
    EXPECT_STRNE(p.pb[0]->Name, "umbenannt");
    EXPECT_DOUBLE_EQ(p.pb[0]->A, aVorher);
    EXPECT_EQ(GrafikErneuern, 1);
    EXPECT_EQ(u.meldungen.back(), std::make_pair(1, 0));
    EXPECT_EQ(ProjektGeaendert, 0);
    delete dlg;
}

TEST(BauteilEditor, SchliessenJaImProjektMarktGeaendert) {
    TEditorUmgebung u;
    TProjektMitWand p(u.verzeichnis.Pfad());
    TBauteilDialog dlg(nullptr, IDD_BAUTEIL, p.wand, 0, nullptr);
    dlg.ProjektBauteil = 1;
    dlg.Create();
    TMessageBoxProtokoll ok({IDOK});
    dlg.ZeileWaehlen(1);
    dlg.SchichtEntfernen();
    const int n = dlg.Schichtzahl();
    TMessageBoxProtokoll ja({IDYES});
    EXPECT_TRUE(dlg.CanClose());
    EXPECT_EQ(ProjektGeaendert, 1);
    EXPECT_EQ(p.wand->Flaechenanteile[0]->AnzahlSchichten(), n);
    // Without changes nothing is asked.
    dlg.Geaendert = 0;
    TMessageBoxProtokoll still;
    EXPECT_TRUE(dlg.CanClose());
    EXPECT_TRUE(still.Aufrufe().empty());
}

TEST(BauteilEditor, SpaltenbreitenAusGebplan) {
    TEditorUmgebung u;
    std::unique_ptr<TRBauteil> typ(Testwand());
    TextAlsDatei(u.verzeichnis.Datei("gebplan.ini"),
                 "[Einstellungen]\nBauteilWindowSp=120,50,50,50,50,50,50,50,50,50\n");
    {
        TBauteilDialog dlg(nullptr, IDD_BAUTEIL, typ.get(), 0, nullptr);
        // Ten numbers are fewer than eleven: none count.
        for (int b : dlg.SchichtBreiten) {
            EXPECT_EQ(b, 0);
        }
    }
    {
        // A stored width too narrow for its heading or its values ("1000" shown as "000") is
        // widened when the layers are shown.
        TextAlsDatei(u.verzeichnis.Datei("gebplan.ini"),
                     "[Einstellungen]\nBauteilWindowSp=120,150,151,152,153,154,155,156,157,20,"
                     "159\n");
        TBauteilDialog schmal(nullptr, IDD_BAUTEIL, typ.get(), 0, nullptr);
        schmal.Create();
        schmal.SchichtenAnzeigen();
        EXPECT_GT(schmal.Schichtbaum()->Spaltenbreiten()[9], 20);
        EXPECT_EQ(schmal.Schichtbaum()->Spaltenbreiten()[2], 151);
    }
    TextAlsDatei(u.verzeichnis.Datei("gebplan.ini"),
                 "[Einstellungen]\nBauteilWindowSp=120,150,151,152,153,154,155,156,157,158,159\n");
    TBauteilDialog dlg(nullptr, IDD_BAUTEIL, typ.get(), 0, nullptr);
    EXPECT_EQ(dlg.SchichtBreiten[0], 120);
    EXPECT_EQ(dlg.SchichtBreiten[10], 159);
    dlg.Create();
    EXPECT_EQ(dlg.Schichtbaum()->Spaltenbreiten()[2], 151);
    dlg.Schichtbaum()->SpaltenbreiteSetzen(0, 140);
    EXPECT_TRUE(dlg.CanClose());
    char puffer[200];
    GetPrivateProfileString("Einstellungen", "BauteilWindowSp", "", puffer, sizeof puffer,
                            kGebplanIni);
    EXPECT_STREQ(puffer, "140,150,151,152,153,154,155,156,157,158,159");
}

TEST(BauteilEditor, LayoutFolgtDerGroesse) {
    // Small fonts: designed for 772 x 453.
    const TRect baum(13, 107, 762, 286);
    EXPECT_EQ(BauteilLayoutRechteck(baum, MG_BREITER | MG_HOEHER_HALB, 872, 553, false),
              TRect(13, 107, 862, 336));
    EXPECT_EQ(BauteilLayoutRechteck(TRect(684, 359, 762, 385), MG_RECHTS | MG_RUNTER_HALB, 772, 452,
                                    false),
              TRect(684, 359, 762, 385));
    EXPECT_EQ(BauteilLayoutRechteck(TRect(684, 359, 762, 385), MG_RECHTS | MG_RUNTER_HALB, 700, 400,
                                    false),
              TRect(612, 333, 690, 359));
}

TEST(BauteilEditor, FensterMitVierSchichtenAlsBild) {
    TEditorUmgebung u;
    TProjektMitWand p(u.verzeichnis.Pfad());
    p.wand->Flaechenanteile[0]->Berechnungen(p.wand->Klima, p.wand->Temperaturen, 0.13, 0.04, 0, 0,
                                             false, 1, 0, 1);
    TMDIFrame rahmen("viruzo", new TMDIClient);
    rahmen.Attr.W = 1024;
    rahmen.Attr.H = 700;
    rahmen.Create();
    rahmen.ShowWindow(SW_SHOW);
    TBauteilWindow* f = BauteilEditorOeffnen(*rahmen.GetMDIClient(), p.wand, nullptr, 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(BauteilWindows.size(), 1u);
    f->Dialog->WerteAnzeigen(1, 1, 0, 2);
    f->Dialog->SchichtenAnzeigen();
    // Opening again raises the same editor.
    EXPECT_EQ(BauteilEditorOeffnen(*rahmen.GetMDIClient(), p.wand, nullptr, 1), f);
    EXPECT_EQ(f->GetCaption(), "Bauteilaufbau Testwand: Bereich 1 von 1");
    Verarbeiten();
    QImage bild = static_cast<QWidget*>(rahmen.GetHandle())->grab().toImage();
    EXPECT_TRUE(bild.save(QString(KV_TEST_AUSGABE) + "/bauteileditor.png"));
    f->Dialog->Geaendert = 0;
    EXPECT_TRUE(f->Schliessen());
    Verarbeiten();
    EXPECT_TRUE(BauteilWindows.empty());
}

// λ typed into the layer table: 0 is refused with its message, the cell stays in editing and
// the layer keeps its λ; a value above 0 is taken.
TEST(BauteilEditor, LambdaNullInDerSchichttabelleWirdAbgelehnt) {
    TKatalogEditor e;
    Verarbeiten();
    const double vorher = e.dlg->Bereich->Schicht(0)->Lambda;
    ASSERT_GT(vorher, 0);
    Doppelklick(e.Baum(), 1, 4);
    ASSERT_NE(e.dlg->ZellEdit, nullptr);
    auto* zeile = static_cast<QLineEdit*>(static_cast<QWidget*>(e.dlg->ZellEdit->GetHandle()));
    zeile->selectAll();
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, "0");
    QApplication::sendEvent(zeile, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_0, Qt::NoModifier, "0");
    QApplication::sendEvent(zeile, &los);
    EXPECT_EQ(zeile->text(), "0");
    {
        TMessageBoxProtokoll boxen;
        EXPECT_FALSE(e.dlg->ZellenEingabeUebernehmen());
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text,
                  Ansi("Der lambda-Wert muss größer als 0 sein!\nSetzen Sie den korrekten "
                       "lambda-Wert ein!"));
        EXPECT_EQ(boxen.Aufrufe()[0].caption, Ansi("Eingabe-Prüfung"));
    }
    EXPECT_NE(e.dlg->ZellEdit, nullptr);
    EXPECT_DOUBLE_EQ(e.dlg->Bereich->Schicht(0)->Lambda, vorher);
    zeile->setText("0.7");
    EXPECT_TRUE(e.dlg->ZellenEingabeUebernehmen());
    EXPECT_DOUBLE_EQ(e.dlg->Bereich->Schicht(0)->Lambda, 0.7);
}

// A material with λ 0 taken from a catalogue (or an old file) is inserted as it is, with the
// visible warning; its λ stays 0 in the layer, so the balance refuses the component until the
// user sets it.
TEST(BauteilEditor, BaustoffMitLambdaNullAusDemKatalogWirdGemeldet) {
    TKatalogEditor e;
    TBaustoff folie = Baustoff("Folie ohne lambda", 0, 5, 1, 0.2, 0.0, 900, 1, 1);
    TMessageBoxProtokoll boxen;
    e.dlg->ZeileWaehlen(0);
    e.dlg->SchichtenEinfuegen({&folie});
    EXPECT_EQ(e.Name(0), "Folie ohne lambda");
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text,
              Ansi("Sie haben einen Baustoff mit lambda-Wert = 0 ausgewählt.\nSetzen Sie den "
                   "korrekten lambda-Wert ein!"));
    EXPECT_EQ(boxen.Aufrufe()[0].caption, Ansi("Eingabe-Prüfung"));
    EXPECT_EQ(e.dlg->Bereich->Schicht(0)->Lambda, 0.0);
    // Its U-value cannot be formed: the fields show none instead of 0,000.
    EXPECT_EQ(e.dlg->Steuer(IDC_BT_U)->GetWindowTextString(), "--");
    EXPECT_EQ(e.dlg->Steuer(IDC_BT_UMITTEL)->GetWindowTextString(), "--");
}

// A section holds at most kMaxSchichten layers: inserting, copying and a Ctrl drag beyond it are
// refused with a message naming the limit and leave the layers as they were; a full section can
// still be rearranged by dragging.
TEST(BauteilEditor, VolleSchichtzahlWirdNichtUeberschritten) {
    TKatalogEditor e;
    Verarbeiten();
    std::vector<TBaustoff> stoffe;
    stoffe.reserve(std::size_t(kMaxSchichten));
    for (int i = e.dlg->Schichtzahl(); i < kMaxSchichten; ++i) {
        stoffe.push_back(Baustoff("Holz", 0, 5, 1, 10, 0.13, 500, 40, 40));
    }
    std::vector<TBaustoff*> liste;
    for (TBaustoff& m : stoffe) {
        liste.push_back(&m);
    }
    e.dlg->ZeileWaehlen(1);
    e.dlg->SchichtenEinfuegen(liste);
    ASSERT_EQ(e.dlg->Schichtzahl(), kMaxSchichten);

    const std::string meldung =
        Ansi(("Ein Flächenbereich kann höchstens " + std::to_string(kMaxSchichten) +
              " Schichten haben. Es wird keine Schicht eingefügt.")
                 .c_str());
    const auto vorher = e.Namen();
    TBaustoff daemmung = Baustoff("Mineralwolle", 0, 5, 1, 100, 0.035, 30, 1, 1);
    {
        TMessageBoxProtokoll boxen;
        e.dlg->ZeileWaehlen(2);
        e.dlg->SchichtenEinfuegen({&daemmung});
        EXPECT_EQ(boxen.Aufrufe().size(), 1u);
        e.dlg->ZeileWaehlen(2);
        e.dlg->SchichtKopieren();
        EXPECT_EQ(e.Namen(), vorher);
        ASSERT_EQ(boxen.Aufrufe().size(), 2u);
        for (const auto& a : boxen.Aufrufe()) {
            EXPECT_EQ(a.text, meldung);
            EXPECT_EQ(a.caption, Ansi("Schicht einfügen"));
        }
    }
    // Replacing one layer by one keeps the count and is allowed; by two it is not.
    {
        TMessageBoxProtokoll boxen;
        e.dlg->ZeileWaehlen(1);
        e.dlg->SchichtErsetzen({&daemmung, &daemmung});
        EXPECT_EQ(e.Namen(), vorher);
        EXPECT_EQ(boxen.Aufrufe().size(), 1u);
        e.dlg->ZeileWaehlen(1);
        e.dlg->SchichtErsetzen({&daemmung});
        EXPECT_EQ(e.Name(0), "Mineralwolle");
        EXPECT_EQ(e.dlg->Schichtzahl(), kMaxSchichten);
    }
    // Moving the first layer behind the third in a full section.
    const auto voll = e.Namen();
    Ziehen(e.Baum(), 1, 4, false);
    EXPECT_EQ(e.dlg->Schichtzahl(), kMaxSchichten);
    EXPECT_EQ(e.Name(2), voll[0]);
    EXPECT_EQ(e.Name(0), voll[1]);
    // A copy by a Ctrl drag is refused like the other insertions.
    {
        TMessageBoxProtokoll boxen;
        const auto vorCopy = e.Namen();
        Ziehen(e.Baum(), 1, 3, true);
        EXPECT_EQ(e.Namen(), vorCopy);
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, meldung);
    }
    // The model itself refuses a further layer.
    e.dlg->Bereich->SchichtHinzufuegen(0, &daemmung);
    EXPECT_EQ(e.dlg->Schichtzahl(), kMaxSchichten);
}
