// The component editor in the running viruzo, opened by "Ändern" in the project window and
// driven with mouse and keys: "Abbruch" after a change asks and, on "Nein", leaves the variant
// byte for byte as it was, closes the whole editor and lets the next "Ändern" open a working
// one; opening and closing without a change leaves the project unchanged.
#include "main/editors/bauteil_editor.h"
#include "main/editors/fenster_editor.h"
#include "main/shell/projekt_baeume.h"
#include "main/shell/tests/fenster_eingaben.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/bauteil.h"
#include "model/projekt.h"
#include "platform/baumliste/sfttree.h"
#include "platform/kern/binio.h"
#include "platform/qt/steuer.h"
#include "platform/qt/tastatur_haken.h"

#include "main/catalogues/baustoff_katalog.h"
#include "main/catalogues/katalog_fenster.h"

#include <QLineEdit>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

std::string Bild(const TProjekt& v) {
    TBinaerSchreiber s;
    EXPECT_TRUE(v.Speichern(s));
    return s.Daten();
}

// Where two images first differ; empty when they are the same.
std::string Unterschied(const std::string& a, const std::string& b) {
    if (a == b) {
        return "";
    }
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        ++i;
    }
    return "Byte " + std::to_string(i) + " von " + std::to_string(a.size()) + "/" +
           std::to_string(b.size());
}

// What the project window shows: every static text (the results panel) and every cell of
// the two trees.
std::string Anzeige(TProjektDialog& d) {
    std::string t;
    for (TWindow* k : d.GetChildren()) {
        if (auto* s = dynamic_cast<TStatic*>(k)) {
            t += s->GetTextString() + "|";
        }
    }
    for (TSftTree* baum : {d.AufbauBaum(), d.HuellBaum()}) {
        for (int z = 0; z < baum->Zeilenzahl(); ++z) {
            for (int s = 0; s < 4; ++s) {
                t += baum->ZellText(z, s) + "|";
            }
        }
    }
    return t;
}

class EditorImProjekt : public testing::Test {
protected:
    void SetUp() override {
        if (mitDinKatalog) {
            std::filesystem::copy_file(std::string(KV_TEST_AUSGABE) + "/daten/bs_din.dat",
                                       u.daten + "/bs_din.dat");
        }
        shell = std::make_unique<TGestarteteShell>(ProjektKopie(u, "x.pbt"));
        ASSERT_NE(OffenerDialog(), nullptr);
        v = OffenesProjekt->AktuellesProjekt;
        for (TRBauteil* b : *v->Bauteile) {
            if (!b->Flaechenanteile.IsEmpty() && b->Flaechenanteile[0]->AnzahlSchichten() > 0 &&
                b->Flaechenanteile[0]->OhneSchichten == 0) {
                typ = b;
                break;
            }
        }
        ASSERT_NE(typ, nullptr);
        // "Alle aufklappen" of the build-up tree (the open rows are part of the variant).
        Klicken(*OffenerDialog()->ChildWithId(511));
    }
    void TearDown() override {
        ProjektGeaendert = 0;
        shell.reset();
    }

    // "Ändern" in the project window with the type's row selected by a click.
    TBauteilDialog* Oeffnen() {
        TProjektDialog& d = *OffenerDialog();
        TSftTree& baum = *d.AufbauBaum();
        // A click on the type's row.
        const int zeile = AufbauZeile(*v, typ->TypNummer, AUFBAU_BAUTEIL);
        EXPECT_GE(zeile, 0);
        TRect r;
        if (!baum.ZellRechteck(zeile, 0, r)) {
            ADD_FAILURE() << "Zeile " << zeile << " nicht sichtbar";
            return nullptr;
        }
        BildschirmEingabe(baum, WM_LBUTTONDOWN, MK_LBUTTON, TPoint(r.left + 30, r.top + 3));
        BildschirmEingabe(baum, WM_LBUTTONUP, 0, TPoint(r.left + 30, r.top + 3));
        TApplication::PumpWaitingMessages();
        EXPECT_EQ(d.RBauteil, typ);
        Klicken(*d.ChildWithId(158));
        if (BauteilWindows.size() != 1) {
            ADD_FAILURE() << BauteilWindows.size() << " Editoren";
            return nullptr;
        }
        auto* rahmen = dynamic_cast<TBauteilWindow*>(BauteilWindows.front());
        return rahmen ? rahmen->Dialog : nullptr;
    }

    // "Ändern" in the project window with the window type's row selected by a click (the tree
    // scrolled down to the windows first); the editor's frame, or null.
    TFensterWindow* FensterOeffnen(TRFenster* fenster) {
        TProjektDialog& d = *OffenerDialog();
        TSftTree& baum = *d.AufbauBaum();
        const int zeile = AufbauZeile(*v, fenster->TypNummer, AUFBAU_FENSTER);
        baum.SendMessage(BLM_OBERSTE_SETZEN, WPARAM(zeile));
        TApplication::PumpWaitingMessages();
        TRect r;
        if (!baum.ZellRechteck(zeile, 0, r)) {
            ADD_FAILURE() << "Zeile " << zeile << " nicht sichtbar";
            return nullptr;
        }
        BildschirmEingabe(baum, WM_LBUTTONDOWN, MK_LBUTTON, TPoint(r.left + 30, r.top + 3));
        BildschirmEingabe(baum, WM_LBUTTONUP, 0, TPoint(r.left + 30, r.top + 3));
        TApplication::PumpWaitingMessages();
        EXPECT_EQ(d.RFenster, fenster);
        Klicken(*d.ChildWithId(158));
        if (FensterWindows.size() != 1) {
            ADD_FAILURE() << FensterWindows.size() << " Fenstereditoren";
            return nullptr;
        }
        auto* rahmen = dynamic_cast<TFensterWindow*>(FensterWindows.front());
        return rahmen && rahmen->Dialog ? rahmen : nullptr;
    }

    // The thickness of the first layer typed into its cell.
    void DickeEingeben(TBauteilDialog& e, const char* mm) {
        DoppelKlick(*e.Schichtbaum(), 1, 1);
        ASSERT_NE(e.ZellEdit, nullptr);
        QWidget* feld = Widget(*e.ZellEdit);
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld, mm);
        QTest::keyClick(feld, Qt::Key_Return);
        TApplication::PumpWaitingMessages();
        EXPECT_EQ(e.ZellEdit, nullptr);
        EXPECT_DOUBLE_EQ(typ->Flaechenanteile[0]->Schicht(0)->Dicke, std::atof(mm));
    }

    bool NurProjektfenster() { return shell->Client().GetMDIChildren().size() == 1; }

    bool mitDinKatalog = false;
    TShellUmgebung u;
    std::unique_ptr<TGestarteteShell> shell;
    TProjekt* v = nullptr;
    TRBauteil* typ = nullptr;
};

} // namespace

TEST_F(EditorImProjekt, AbbruchNachAenderungStelltAllesWiederHer) {
    const std::string vorher = Bild(*v);
    const std::string anzeige = Anzeige(*OffenerDialog());
    const double u = typ->U;
    TBauteilDialog* e = Oeffnen();
    ASSERT_NE(e, nullptr);
    DickeEingeben(*e, "123");
    EXPECT_NE(typ->U, u);
    {
        TBoxKlicker boxen({"Nein"});
        Klicken(*e->ChildWithId(IDCANCEL));
        ASSERT_EQ(boxen.texte.size(), 1u);
        EXPECT_EQ(boxen.texte[0].rfind("Bauteil ", 0), 0u);
        EXPECT_NE(boxen.texte[0].find("wurde verändert. Änderungen in"), std::string::npos);
    }
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(BauteilWindows.empty());
    EXPECT_TRUE(NurProjektfenster());
    EXPECT_EQ(Unterschied(Bild(*v), vorher), "");
    EXPECT_EQ(typ->U, u);
    EXPECT_TRUE(Anzeige(*OffenerDialog()) == anzeige);
    EXPECT_EQ(ProjektGeaendert, 0);

    // The next "Ändern" opens a working editor.
    e = Oeffnen();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->IsWindow());
    EXPECT_TRUE(Widget(*e->Schichtbaum())->isVisible());
    DickeEingeben(*e, "77");
    {
        TBoxKlicker boxen({"Abbrechen"});
        Klicken(*e->ChildWithId(IDCANCEL));
        EXPECT_EQ(boxen.texte.size(), 1u);
    }
    // "Abbrechen" in the question keeps the editor with its change.
    ASSERT_EQ(BauteilWindows.size(), 1u);
    EXPECT_DOUBLE_EQ(typ->Flaechenanteile[0]->Schicht(0)->Dicke, 77);
    {
        TBoxKlicker boxen({"Nein"});
        Klicken(*e->ChildWithId(IDCANCEL));
    }
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(Unterschied(Bild(*v), vorher), "");
}

// Enter in the question after "Abbruch" answers as the user meant: the changes go.
TEST_F(EditorImProjekt, EnterNachAbbruchVerwirftDieAenderung) {
    const std::string vorher = Bild(*v);
    const double u = typ->U;
    TBauteilDialog* e = Oeffnen();
    ASSERT_NE(e, nullptr);
    DickeEingeben(*e, "123");
    EXPECT_NE(typ->U, u);
    {
        TBoxKlicker boxen({"<Enter>"});
        Klicken(*e->ChildWithId(IDCANCEL));
        ASSERT_EQ(boxen.texte.size(), 1u);
        EXPECT_NE(boxen.texte[0].find("wurde verändert. Änderungen in"), std::string::npos);
    }
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(BauteilWindows.empty());
    EXPECT_EQ(Unterschied(Bild(*v), vorher), "");
    EXPECT_EQ(typ->U, u);
    EXPECT_EQ(ProjektGeaendert, 0);
}

TEST_F(EditorImProjekt, OkDannAbbruchBehaeltDenStandNachOk) {
    TBauteilDialog* e = Oeffnen();
    ASSERT_NE(e, nullptr);
    DickeEingeben(*e, "111");
    Klicken(*e->ChildWithId(IDOK));
    EXPECT_TRUE(BauteilWindows.empty());
    EXPECT_TRUE(NurProjektfenster());
    EXPECT_EQ(ProjektGeaendert, 1);
    const std::string nachOk = Bild(*v);
    const std::string anzeige = Anzeige(*OffenerDialog());

    e = Oeffnen();
    ASSERT_NE(e, nullptr);
    DickeEingeben(*e, "222");
    {
        TBoxKlicker boxen({"Nein"});
        Klicken(*e->ChildWithId(IDCANCEL));
        EXPECT_EQ(boxen.texte.size(), 1u);
    }
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(BauteilWindows.empty());
    EXPECT_EQ(Unterschied(Bild(*v), nachOk), "");
    EXPECT_TRUE(Anzeige(*OffenerDialog()) == anzeige);
}

// Opening the editor and leaving it by OK or by "Abbruch" without a change asks nothing and
// leaves the project "Nicht geändert".
TEST_F(EditorImProjekt, OhneAenderungNichtGeaendert) {
    const std::string vorher = Bild(*v);
    for (int knopf : {IDOK, IDCANCEL}) {
        TBauteilDialog* e = Oeffnen();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(ProjektGeaendert, 0);
        EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Nicht geändert");
        TBoxKlicker boxen({});
        Klicken(*e->ChildWithId(knopf));
        TApplication::PumpWaitingMessages();
        EXPECT_TRUE(boxen.texte.empty()) << knopf;
        EXPECT_TRUE(BauteilWindows.empty());
        EXPECT_EQ(ProjektGeaendert, 0) << knopf;
        OffenesFenster()->Aktivieren();
        TApplication::PumpWaitingMessages();
        EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Nicht geändert") << knopf;
        EXPECT_EQ(Unterschied(Bild(*v), vorher), "") << knopf;
    }
}

namespace {

class MaterialAusKatalog : public EditorImProjekt {
protected:
    MaterialAusKatalog() { mitDinKatalog = true; }

    void ZeileKlicken(TSftTree& baum, int zeile) {
        TRect r;
        ASSERT_TRUE(baum.ZellRechteck(zeile, 0, r)) << zeile;
        BildschirmEingabe(baum, WM_LBUTTONDOWN, MK_LBUTTON, TPoint(r.left + 10, r.top + 3));
        BildschirmEingabe(baum, WM_LBUTTONUP, 0, TPoint(r.left + 10, r.top + 3));
        TApplication::PumpWaitingMessages();
    }
    // The chooser's row of the material with this name (UTF-8) clicked.
    void MaterialWaehlen(TBaustoffWahlDialog& wahl, const char* name) {
        TSftTree& l = *wahl.Liste();
        for (int r = 0; r < l.Zeilenzahl(); ++r) {
            if (l.ZellText(r, 0) == Utf8NachAnsi(name)) {
                ZeileKlicken(l, r);
                ASSERT_EQ(wahl.Gewaehlt.size(), 1u);
                return;
            }
        }
        FAIL() << name;
    }
};

} // namespace

// "Ersetzen" by a catalogue material without a thickness keeps the replaced layer's 15 mm;
// "Einfügen" opens the new layer's thickness entry, and the typed value is its thickness.
TEST_F(MaterialAusKatalog, ErsetzenBehaeltDickeEinfuegenFragtSie) {
    TBauteilDialog* e = Oeffnen();
    ASSERT_NE(e, nullptr);
    DickeEingeben(*e, "15");
    TEinfachBauteil* eb = typ->Flaechenanteile[0];
    const int n = eb->AnzahlSchichten();
    ZeileKlicken(*e->Schichtbaum(), 1);
    Klicken(*e->ChildWithId(IDC_BT_DATENBANK));
    TDateiWindow* f = BaustoffWahlWindow();
    ASSERT_NE(f, nullptr);
    auto* wahl = dynamic_cast<TBaustoffWahlDialog*>(f->Dialog);
    ASSERT_NE(wahl, nullptr);

    const char* putz = "Putz Kalkgips/Gips/Anhydrit";
    MaterialWaehlen(*wahl, putz);
    ASSERT_FALSE(wahl->Gewaehlt[0]->Dicke > 0);
    {
        TBoxKlicker boxen({});
        Klicken(*wahl->ChildWithId(IDC_BK_ERSETZEN));
        EXPECT_TRUE(boxen.texte.empty());
    }
    ASSERT_EQ(eb->AnzahlSchichten(), n);
    EXPECT_EQ(std::string(eb->Schicht(0)->Name), Utf8NachAnsi(putz));
    EXPECT_DOUBLE_EQ(eb->Schicht(0)->Dicke, 15);
    EXPECT_EQ(e->ZellEdit, nullptr);
    EXPECT_EQ(e->Schichtbaum()->ZellText(1, 1), "15.0");
    // The U-value follows 15 mm of the new plaster (lambda 0.7).
    double r = typ->R_si + typ->R_se;
    for (int i = 0; i < eb->AnzahlSchichten(); ++i) {
        r += eb->Schicht(i)->Dicke * 0.001 / eb->Schicht(i)->Lambda;
    }
    EXPECT_NEAR(eb->U, 1.0 / r, 1e-6);

    // Insert before the second layer: the new layer's thickness entry is open.
    ZeileKlicken(*e->Schichtbaum(), 2);
    MaterialWaehlen(*wahl, putz);
    {
        TBoxKlicker boxen({});
        Klicken(*wahl->ChildWithId(IDC_BK_EINFUEGEN));
        EXPECT_TRUE(boxen.texte.empty());
    }
    ASSERT_EQ(eb->AnzahlSchichten(), n + 1);
    EXPECT_EQ(std::string(eb->Schicht(1)->Name), Utf8NachAnsi(putz));
    ASSERT_NE(e->ZellEdit, nullptr);
    EXPECT_EQ(e->EditZeile, 2);
    EXPECT_EQ(e->EditSpalte, 1);
    QWidget* feld = Widget(*e->ZellEdit);
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, "12");
    QTest::keyClick(feld, Qt::Key_Return);
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(e->ZellEdit, nullptr);
    EXPECT_DOUBLE_EQ(eb->Schicht(1)->Dicke, 12);
    e->Geaendert = 0;
}

// The window editor opened by "Ändern" and left by OK or "Abbruch" without a change: nothing
// asked, the project "Nicht geändert", the variant as it was.
TEST_F(EditorImProjekt, FenstereditorOhneAenderungNichtGeaendert) {
    ASSERT_FALSE(v->Fenster->IsEmpty());
    TRFenster* fenster = (*v->Fenster)[0];
    const std::string vorher = Bild(*v);
    for (int knopf : {IDOK, IDCANCEL}) {
        TFensterWindow* rahmen = FensterOeffnen(fenster);
        ASSERT_NE(rahmen, nullptr);
        EXPECT_EQ(ProjektGeaendert, 0);
        TBoxKlicker boxen({});
        Klicken(*rahmen->Dialog->ChildWithId(knopf));
        TApplication::PumpWaitingMessages();
        EXPECT_TRUE(boxen.texte.empty()) << knopf;
        EXPECT_TRUE(FensterWindows.empty()) << knopf;
        EXPECT_TRUE(NurProjektfenster()) << knopf;
        EXPECT_EQ(ProjektGeaendert, 0) << knopf;
        EXPECT_EQ(Unterschied(Bild(*v), vorher), "") << knopf;
    }
}

// Enter in the window editor's question after "Abbruch" drops the change, as in the
// component editor.
TEST_F(EditorImProjekt, FenstereditorEnterNachAbbruchVerwirftDieAenderung) {
    ASSERT_FALSE(v->Fenster->IsEmpty());
    TRFenster* fenster = (*v->Fenster)[0];
    const double g = fenster->g;
    const std::string vorher = Bild(*v);
    TFensterWindow* rahmen = FensterOeffnen(fenster);
    ASSERT_NE(rahmen, nullptr);
    QWidget* feld = Widget(*rahmen->Dialog->ChildWithId(IDC_FE_G));
    QTest::mouseClick(feld, Qt::LeftButton);
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, "0.31");
    QTest::keyClick(feld, Qt::Key_Tab);
    TApplication::PumpWaitingMessages();
    ASSERT_NE(fenster->g, g);
    {
        TBoxKlicker boxen({"<Enter>"});
        Klicken(*rahmen->Dialog->ChildWithId(IDCANCEL));
        TApplication::PumpWaitingMessages();
        ASSERT_EQ(boxen.texte.size(), 1u);
        EXPECT_NE(boxen.texte[0].find("wurde verändert. Änderungen in"), std::string::npos);
    }
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(FensterWindows.empty());
    EXPECT_EQ(fenster->g, g);
    EXPECT_EQ(Unterschied(Bild(*v), vorher), "");
    EXPECT_EQ(ProjektGeaendert, 0);
}

namespace {

// Answers the area dialog with a click on its "OK" once it is the open modal window. While it
// lives the test main's answer to unscripted dialogs (Cancel at once) is off, so that the click
// is what ends the dialog.
class TFlaechenOk {
public:
    TFlaechenOk() : vorher_(SetModalHaken(nullptr)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible() || w->property("kv_beantwortet").toBool() ||
                !w->windowTitle().startsWith(QString::fromUtf8("Flächenberechnung"))) {
                return;
            }
            w->setProperty("kv_beantwortet", true);
            titel = w->windowTitle().toStdString();
            for (QAbstractButton* k : w->findChildren<QAbstractButton*>()) {
                if (k->text().remove('&') == "OK") {
                    QTest::mouseClick(k, Qt::LeftButton);
                    return;
                }
            }
        });
        timer_.start();
    }
    ~TFlaechenOk() { SetModalHaken(std::move(vorher_)); }
    std::string titel;

private:
    TModalHaken vorher_;
    QTimer timer_;
};

// The MDI child in front: the last of the area's stacking order.
QWidget* Vorne(TGestarteteShell& shell) {
    auto* bereich = static_cast<QMdiArea*>(shell.Client().GetHandle());
    const auto kinder = bereich->subWindowList(QMdiArea::StackingOrder);
    return kinder.isEmpty() ? nullptr : kinder.last();
}

} // namespace

// "OK" in the area dialog opened from an editor leaves that editor the active window in front,
// never the project window. Each editor is opened on a placed element, whose list opens the
// area dialog on a double click.
TEST_F(EditorImProjekt, NachDerFlaechenberechnungBleibtDerEditorVorne) {
    TPBauteil* pb = nullptr;
    for (TRBauteil* b : *v->Bauteile) {
        for (const TTypNummer& t : b->Verwendungen) {
            if (!pb && (pb = v->PBauteilSuchen(t.Nummer)) != nullptr) {
                typ = b;
            }
        }
    }
    ASSERT_NE(pb, nullptr);
    TBauteilWindow* bauteilRahmen = BauteilEditorOeffnen(shell->Client(), typ, pb, 1);
    ASSERT_TRUE(bauteilRahmen && bauteilRahmen->Dialog);
    TApplication::PumpWaitingMessages();
    TBauteilDialog* e = bauteilRahmen->Dialog;
    ASSERT_TRUE(e->PBListe()->IsWindowVisible());
    {
        TFlaechenOk ok;
        DoppelKlick(*e->PBListe(), 0, 1);
        EXPECT_EQ(ok.titel.rfind("Flächenberechnung: ", 0), 0u) << ok.titel;
    }
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(shell->Client().GetActiveMDIChild(), bauteilRahmen);
    EXPECT_EQ(Vorne(*shell), Widget(*bauteilRahmen));
    EXPECT_TRUE(FensterAlsPNG(shell->Rahmen(), std::string(KV_TEST_AUSGABE) +
                                                   "/nach_flaechenberechnung_bauteil.png"));

    // The window editor on a placed window: its list opens the area dialog the same way.
    TPFenster* pf = nullptr;
    TRFenster* fenster = nullptr;
    for (TRFenster* f : *v->Fenster) {
        for (const TTypNummer& t : f->Verwendungen) {
            if (!pf && (pf = v->PFensterSuchen(t.Nummer)) != nullptr) {
                fenster = f;
            }
        }
    }
    ASSERT_NE(pf, nullptr);
    OffenesFenster()->Aktivieren();
    TApplication::PumpWaitingMessages();
    TFensterWindow* fensterRahmen = FensterEditorOeffnen(shell->Client(), fenster, pf, 1);
    ASSERT_TRUE(fensterRahmen && fensterRahmen->Dialog);
    TApplication::PumpWaitingMessages();
    {
        TFlaechenOk ok;
        DoppelKlick(*fensterRahmen->Dialog->Liste(), 0, 1);
        EXPECT_EQ(ok.titel.rfind("Flächenberechnung: ", 0), 0u) << ok.titel;
    }
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(shell->Client().GetActiveMDIChild(), fensterRahmen);
    EXPECT_EQ(Vorne(*shell), Widget(*fensterRahmen));
    EXPECT_TRUE(FensterAlsPNG(shell->Rahmen(), std::string(KV_TEST_AUSGABE) +
                                                   "/nach_flaechenberechnung_fenster.png"));
    ProjektGeaendert = 0;
}
