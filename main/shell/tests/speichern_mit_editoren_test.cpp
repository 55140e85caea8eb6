// Saving the project while editors of its types are open, driven as a user does: keys into the
// editors' fields, clicks on the tool bar's "Speichern" or the menu command, the boxes answered
// by clicks. A value an editor's OK refuses never reaches the model: the save stops and the
// editor keeps it on show. What a save takes from an editor becomes the editor's restore point
// only once the file holds it; a save that fails leaves the editor with its changes, the status
// bar says "Geändert", and "Abbruch" with "Nein" still brings the type back.
#include "main/editors/bauteil_editor.h"
#include "main/editors/fenster_editor.h"
#include "main/shell/tests/fenster_eingaben.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/projekt.h"
#include "platform/baumliste/sfttree.h"
#include "platform/kern/binio.h"
#include "platform/qt/steuer.h"
#include "platform/qt/tastatur_haken.h"

#include <QToolBar>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

std::string Bild(const TProjekt& v) {
    TBinaerSchreiber s;
    EXPECT_TRUE(v.Speichern(s));
    return s.Daten();
}

// A click on the tool bar's button of the command; false when it is not there or disabled.
bool SymbolKlicken(TGestarteteShell& shell, UINT befehl) {
    TControlBar* leiste = shell.Rahmen().GetWerkzeugleiste();
    auto* q = leiste ? qobject_cast<QToolBar*>(Widget(*leiste)) : nullptr;
    if (!q) {
        return false;
    }
    TApplication::Aktuelle()->IdleAction(0);
    for (QAction* a : q->actions()) {
        QWidget* knopf = q->widgetForAction(a);
        if (a->data().toUInt() == befehl && knopf && a->isEnabled()) {
            QTest::mouseClick(knopf, Qt::LeftButton);
            TApplication::PumpWaitingMessages();
            return true;
        }
    }
    return false;
}

// The field's whole text replaced by keys, as typed.
void Tippen(TWindow& feld, const char* text) {
    QWidget* q = Widget(feld);
    QTest::mouseClick(q, Qt::LeftButton);
    QTest::keyClick(q, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(q, text);
    TApplication::PumpWaitingMessages();
}

// A click where the control shows on the screen: it reaches whatever lies on top there, the
// control itself only when its window is in front.
void DortKlicken(TGestarteteShell& shell, TWindow& steuer) {
    QWidget* k = Widget(steuer);
    QWidget* haupt = Widget(shell.Rahmen());
    const QPoint p = k->mapTo(haupt, k->rect().center());
    QWidget* ziel = haupt->childAt(p);
    ASSERT_NE(ziel, nullptr);
    QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->mapFrom(haupt, p));
    TApplication::PumpWaitingMessages();
}

const char* const kFrage = "Es befinden sich Bauteile/Fenster in Bearbeitung.";

// The two ways to the save a user takes from an editor: the tool bar's button and the menu.
enum class TWeg { Symbol, Menue };

bool SpeichernWaehlen(TGestarteteShell& shell, TWeg weg) {
    if (weg == TWeg::Symbol) {
        return SymbolKlicken(shell, 1010);
    }
    const bool gewaehlt = MenuePunktWaehlen(shell.Rahmen(), 1010);
    TApplication::PumpWaitingMessages();
    return gewaehlt;
}

// How a click reaches the editor's "Abbruch": on the control itself, or where it shows on the
// screen (whatever lies on top there takes it).
enum class TKlickOrt { Steuer, Bildschirm };

// The project file's place taken by a folder: every save fails until it is given back.
class TBelegteDatei {
public:
    explicit TBelegteDatei(std::string pfad)
        : pfad_(std::move(pfad)), inhalt_(DateiAlsText(pfad_)) {
        fs::remove(pfad_);
        fs::create_directory(pfad_);
        TextAlsDatei(pfad_ + "/belegt", "");
    }
    void Freigeben() {
        if (!inhalt_.empty()) {
            fs::remove_all(pfad_);
            TextAlsDatei(pfad_, inhalt_);
            inhalt_.clear();
        }
    }
    ~TBelegteDatei() { Freigeben(); }

private:
    std::string pfad_;
    std::string inhalt_;
};

class SpeichernMitEditoren : public testing::Test {
protected:
    void SetUp() override {
        pfad = ProjektKopie(u, "x.pbt");
        shell = std::make_unique<TGestarteteShell>(pfad);
        ASSERT_NE(OffenerDialog(), nullptr);
        v = OffenesProjekt->AktuellesProjekt;
        ASSERT_EQ(ProjektGeaendert, 0);
    }
    void TearDown() override {
        ProjektGeaendert = 0;
        shell.reset();
    }

    // The editor of a window type that has placed windows, its U_w typed in.
    TFensterBearbeitenDialog* FensterEditor() {
        for (TRFenster* f : *v->Fenster) {
            if (!fenster && !f->Verwendungen.IsEmpty()) {
                fenster = f;
            }
        }
        if (!fenster) {
            ADD_FAILURE() << "kein platziertes Fenster";
            return nullptr;
        }
        TFensterWindow* rahmen = FensterEditorOeffnen(shell->Client(), fenster, nullptr, 1);
        TApplication::PumpWaitingMessages();
        if (!rahmen || !rahmen->Dialog) {
            ADD_FAILURE() << "kein Fenstereditor";
            return nullptr;
        }
        Klicken(*rahmen->Dialog->ChildWithId(IDC_FE_VERFAHREN0));
        return rahmen->Dialog;
    }

    // The editor of a component type with layers.
    TBauteilDialog* BauteilEditor() {
        for (TRBauteil* b : *v->Bauteile) {
            if (!bauteil && !b->Flaechenanteile.IsEmpty() &&
                b->Flaechenanteile[0]->AnzahlSchichten() > 0 &&
                b->Flaechenanteile[0]->OhneSchichten == 0) {
                bauteil = b;
            }
        }
        if (!bauteil) {
            ADD_FAILURE() << "kein Bauteil mit Schichten";
            return nullptr;
        }
        TBauteilWindow* rahmen = BauteilEditorOeffnen(shell->Client(), bauteil, nullptr, 1);
        TApplication::PumpWaitingMessages();
        if (!rahmen || !rahmen->Dialog) {
            ADD_FAILURE() << "kein Bauteileditor";
            return nullptr;
        }
        return rahmen->Dialog;
    }

    // The first layer's thickness typed into its cell; Enter takes it when `nehmen`.
    void DickeTippen(TBauteilDialog& e, const char* mm, bool nehmen) {
        DoppelKlick(*e.Schichtbaum(), 1, 1);
        ASSERT_NE(e.ZellEdit, nullptr);
        QWidget* feld = Widget(*e.ZellEdit);
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld, mm);
        if (nehmen) {
            QTest::keyClick(feld, Qt::Key_Return);
        }
        TApplication::PumpWaitingMessages();
    }

    double Dicke() const { return bauteil->Flaechenanteile[0]->Schicht(0)->Dicke; }

    // The editor's frame is the active child in front of the others, and the main window's
    // focus is on the control it was on before (the control that has the keyboard whenever the
    // main window is active).
    void VorneMitFokus(TMDIChild& rahmen, QWidget* fokus) {
        EXPECT_EQ(shell->Client().GetActiveMDIChild(), &rahmen);
        EXPECT_TRUE(rahmen.IstAktiv());
        auto* bereich = static_cast<QMdiArea*>(shell->Client().GetHandle());
        const auto kinder = bereich->subWindowList(QMdiArea::StackingOrder);
        ASSERT_FALSE(kinder.isEmpty());
        EXPECT_EQ(kinder.last(), Widget(rahmen));
        ASSERT_NE(fokus, nullptr);
        QWidget* jetzt = Widget(shell->Rahmen())->focusWidget();
        EXPECT_EQ(jetzt, fokus) << (jetzt ? jetzt->metaObject()->className() : "kein Fokus");
    }

    // "Speichern" from the tool bar, then from the menu, the question answered "Abbrechen":
    // each time nothing is saved (the file still holds datei), the editor e, the one window of
    // offen, keeps its changes (wert() still erwartet), and its frame stays in front with the
    // focus on fokus.
    template <class Editor>
    void SpeichernAbbrechen(Editor& e, const TFensterListe& offen, const std::string& datei,
                            const std::function<double()>& wert, double erwartet, QWidget* fokus) {
        for (const TWeg weg : {TWeg::Symbol, TWeg::Menue}) {
            SCOPED_TRACE(weg == TWeg::Symbol ? "Symbolleiste" : "Menü");
            {
                TBoxKlicker boxen({"Abbrechen"});
                ASSERT_TRUE(SpeichernWaehlen(*shell, weg));
                ASSERT_EQ(boxen.texte.size(), 1u);
                EXPECT_EQ(boxen.texte[0].rfind(kFrage, 0), 0u) << boxen.texte[0];
            }
            TApplication::PumpWaitingMessages();
            EXPECT_EQ(DateiAlsText(pfad), datei);
            ASSERT_EQ(offen.size(), 1u);
            EXPECT_EQ(e.Geaendert, 1);
            EXPECT_DOUBLE_EQ(wert(), erwartet);
            VorneMitFokus(*e.Rahmen, fokus);
        }
    }

    // A click on an editor's "Abbruch" with changes, its question answered "Nein": the editor
    // (the one window of offen) goes.
    void AbbruchVerwirft(TWindow& abbruch, const TFensterListe& offen, TKlickOrt ort) {
        {
            TBoxKlicker boxen({"Nein"});
            if (ort == TKlickOrt::Bildschirm) {
                DortKlicken(*shell, abbruch);
            } else {
                Klicken(abbruch);
            }
            ASSERT_EQ(boxen.texte.size(), 1u);
            EXPECT_NE(boxen.texte[0].find("wurde verändert. Änderungen in"), std::string::npos);
        }
        TApplication::PumpWaitingMessages();
        EXPECT_TRUE(offen.empty());
    }

    // A click on an editor's "Abbruch" without changes: it goes without a question.
    void AbbruchOhneFrage(TWindow& abbruch, const TFensterListe& offen) {
        {
            TBoxKlicker boxen({});
            Klicken(abbruch);
            EXPECT_TRUE(boxen.texte.empty());
        }
        TApplication::PumpWaitingMessages();
        EXPECT_TRUE(offen.empty());
    }

    TShellUmgebung u;
    std::string pfad;
    std::unique_ptr<TGestarteteShell> shell;
    TProjekt* v = nullptr;
    TRFenster* fenster = nullptr;
    TRBauteil* bauteil = nullptr;
};

} // namespace

// U_w 25 typed into the window editor, which its OK refuses: the model never holds it, the
// tool bar's "Speichern" names the value and saves nothing, the editor stays with 25 on show.
// "Abbruch" with "Ja" is refused the same way; with "Nein" the editor goes and the type is
// as it was.
TEST_F(SpeichernMitEditoren, FenstereditorAbgelehnterWertWirdNichtGespeichert) {
    TFensterBearbeitenDialog* e = FensterEditor();
    ASSERT_NE(e, nullptr);
    const double uwVorher = fenster->U_w;
    const std::string datei = DateiAlsText(pfad);
    const std::string modell = Bild(*v);
    Tippen(*e->ChildWithId(IDC_FE_UW), "25");
    EXPECT_EQ(e->Text(IDC_FE_UW), "25");
    EXPECT_LE(fenster->U_w, 20.0);

    {
        TBoxKlicker boxen({"OK", "OK"});
        ASSERT_TRUE(SymbolKlicken(*shell, 1010));
        ASSERT_EQ(boxen.texte.size(), 1u);
        EXPECT_EQ(boxen.texte[0].find(kFrage), std::string::npos) << boxen.texte[0];
        EXPECT_NE(boxen.texte[0].find("25"), std::string::npos) << boxen.texte[0];
    }
    EXPECT_EQ(DateiAlsText(pfad), datei);
    EXPECT_LE(fenster->U_w, 20.0);
    ASSERT_EQ(FensterWindows.size(), 1u);
    VorneMitFokus(*e->Rahmen, Widget(*e->ChildWithId(IDC_FE_UW)));
    EXPECT_EQ(e->Text(IDC_FE_UW), "25");
    EXPECT_EQ(e->Geaendert, 1);
    EXPECT_DOUBLE_EQ(e->Sicherung->U_w, uwVorher);
    EXPECT_EQ(ProjektGeaendert, 0);

    // "Ja" takes the fields: refused as OK refuses them.
    {
        TBoxKlicker boxen({"Ja", "OK"});
        Klicken(*e->ChildWithId(IDCANCEL));
        ASSERT_EQ(boxen.texte.size(), 2u);
        EXPECT_NE(boxen.texte[0].find("wurde verändert. Änderungen in"), std::string::npos);
        EXPECT_NE(boxen.texte[1].find("25"), std::string::npos) << boxen.texte[1];
    }
    ASSERT_EQ(FensterWindows.size(), 1u);
    EXPECT_LE(fenster->U_w, 20.0);

    ASSERT_NO_FATAL_FAILURE(
        AbbruchVerwirft(*e->ChildWithId(IDCANCEL), FensterWindows, TKlickOrt::Steuer));
    EXPECT_DOUBLE_EQ(fenster->U_w, uwVorher);
    EXPECT_EQ(Bild(*v), modell);
    EXPECT_EQ(DateiAlsText(pfad), datei);
    EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Nicht geändert");

    // Opened again, the editor shows the type's value and leaves by "Abbruch" at once.
    TFensterWindow* rahmen = FensterEditorOeffnen(shell->Client(), fenster, nullptr, 1);
    ASSERT_TRUE(rahmen && rahmen->Dialog);
    TApplication::PumpWaitingMessages();
    AbbruchOhneFrage(*rahmen->Dialog->ChildWithId(IDCANCEL), FensterWindows);
}

// A value the editor takes, saved through the menu while the file cannot be written: the
// question, then the failure; the model differs from the file, so the status says "Geändert",
// and the editor keeps its changes and its restore point. Saved by the tool bar once the file
// can be written again: the file holds the value, the editor stays open without changes and
// "Abbruch" leaves it at once.
TEST_F(SpeichernMitEditoren, FenstereditorBehaeltSeinenStandBisDieDateiIhnHat) {
    TFensterBearbeitenDialog* e = FensterEditor();
    ASSERT_NE(e, nullptr);
    const double uwVorher = e->Sicherung->U_w;
    Tippen(*e->ChildWithId(IDC_FE_UW), "2,5");
    ASSERT_DOUBLE_EQ(fenster->U_w, 2.5);
    {
        TBelegteDatei belegt(pfad);
        TBoxKlicker boxen({"OK", "OK"});
        ASSERT_TRUE(MenuePunktWaehlen(shell->Rahmen(), 1010));
        TApplication::PumpWaitingMessages();
        ASSERT_EQ(boxen.texte.size(), 2u);
        EXPECT_EQ(boxen.texte[0].rfind(kFrage, 0), 0u) << boxen.texte[0];
        EXPECT_EQ(boxen.texte[1].rfind("Das Projekt konnte nicht gespeichert werden.", 0), 0u)
            << boxen.texte[1];
    }
    ASSERT_EQ(FensterWindows.size(), 1u);
    EXPECT_EQ(e->Geaendert, 1);
    EXPECT_DOUBLE_EQ(e->Sicherung->U_w, uwVorher);
    EXPECT_DOUBLE_EQ(fenster->U_w, 2.5);
    EXPECT_EQ(ProjektGeaendert, 1);
    EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Geändert");
    {
        TGesamtProjekt p(ProgrammPfad);
        ASSERT_EQ(p.Oeffnen(pfad), 0);
        EXPECT_NE(p.AktuellesProjekt->RFensterSuchen(fenster->TypNummer)->U_w, 2.5);
    }

    {
        TBoxKlicker boxen({"OK"});
        ASSERT_TRUE(SymbolKlicken(*shell, 1010));
        ASSERT_EQ(boxen.texte.size(), 1u);
        EXPECT_EQ(boxen.texte[0].rfind(kFrage, 0), 0u) << boxen.texte[0];
    }
    EXPECT_EQ(ProjektGeaendert, 0);
    EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Nicht geändert");
    ASSERT_EQ(FensterWindows.size(), 1u);
    EXPECT_EQ(e->Geaendert, 0);
    EXPECT_DOUBLE_EQ(e->Sicherung->U_w, 2.5);
    {
        TGesamtProjekt p(ProgrammPfad);
        ASSERT_EQ(p.Oeffnen(pfad), 0);
        EXPECT_DOUBLE_EQ(p.AktuellesProjekt->RFensterSuchen(fenster->TypNummer)->U_w, 2.5);
    }
    AbbruchOhneFrage(*e->ChildWithId(IDCANCEL), FensterWindows);
    EXPECT_DOUBLE_EQ(fenster->U_w, 2.5);
}

// A thickness the component editor refuses, still in its cell when "Speichern" is clicked: the
// cell is checked as Enter checks it, the save stops, the layer keeps its thickness and the
// editor its cell; "Abbruch" leaves it.
TEST_F(SpeichernMitEditoren, BauteileditorAbgelehnteZelleWirdNichtGespeichert) {
    TBauteilDialog* e = BauteilEditor();
    ASSERT_NE(e, nullptr);
    const double dicke = Dicke();
    const std::string datei = DateiAlsText(pfad);
    const std::string modell = Bild(*v);
    DickeTippen(*e, "123456", false);
    ASSERT_NE(e->ZellEdit, nullptr);
    QWidget* zelle = Widget(*e->ZellEdit);
    {
        TBoxKlicker boxen({"OK", "OK"});
        ASSERT_TRUE(SymbolKlicken(*shell, 1010));
        ASSERT_EQ(boxen.texte.size(), 1u);
        EXPECT_EQ(boxen.texte[0].find(kFrage), std::string::npos) << boxen.texte[0];
    }
    EXPECT_EQ(DateiAlsText(pfad), datei);
    EXPECT_EQ(Dicke(), dicke);
    EXPECT_EQ(Bild(*v), modell);
    ASSERT_EQ(BauteilWindows.size(), 1u);
    ASSERT_NE(e->ZellEdit, nullptr);
    EXPECT_EQ(Widget(*e->ZellEdit), zelle);
    VorneMitFokus(*e->Rahmen, zelle);
    EXPECT_EQ(e->ZellEdit->GetTextString(), "123456");
    AbbruchOhneFrage(*e->ChildWithId(IDCANCEL), BauteilWindows);
    EXPECT_EQ(Bild(*v), modell);
    EXPECT_EQ(ProjektGeaendert, 0);
}

// A thickness the component editor took, saved while the file cannot be written: the editor
// keeps its changes and its restore point, the status says "Geändert"; "Abbruch", "Nein" then
// gives the type back as the file holds it.
TEST_F(SpeichernMitEditoren, BauteileditorBehaeltSeinenStandWennDasSpeichernScheitert) {
    TBauteilDialog* e = BauteilEditor();
    ASSERT_NE(e, nullptr);
    const double dicke = Dicke();
    const std::string modell = Bild(*v);
    DickeTippen(*e, "123", true);
    ASSERT_EQ(e->ZellEdit, nullptr);
    ASSERT_DOUBLE_EQ(Dicke(), 123);
    ASSERT_EQ(e->Geaendert, 1);
    {
        TBelegteDatei belegt(pfad);
        TBoxKlicker boxen({"OK", "OK"});
        ASSERT_TRUE(SymbolKlicken(*shell, 1010));
        ASSERT_EQ(boxen.texte.size(), 2u);
        EXPECT_EQ(boxen.texte[0].rfind(kFrage, 0), 0u) << boxen.texte[0];
        EXPECT_EQ(boxen.texte[1].rfind("Das Projekt konnte nicht gespeichert werden.", 0), 0u)
            << boxen.texte[1];
    }
    ASSERT_EQ(BauteilWindows.size(), 1u);
    EXPECT_EQ(e->Geaendert, 1);
    EXPECT_EQ(e->Sicherung->Flaechenanteile[0]->Schicht(0)->Dicke, dicke);
    EXPECT_EQ(ProjektGeaendert, 1);
    EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Geändert");
    ASSERT_NO_FATAL_FAILURE(
        AbbruchVerwirft(*e->ChildWithId(IDCANCEL), BauteilWindows, TKlickOrt::Steuer));
    EXPECT_EQ(Dicke(), dicke);
    EXPECT_EQ(Bild(*v), modell);
}

// A thickness the component editor took (its type shows it at once), then "Speichern" from
// the tool bar and from the menu, the question answered "Abbrechen": nothing is saved, the
// editor stays the active window with the focus where it was, and the project window stays
// behind it, so that a click where "Abbruch" shows reaches the editor: it asks, and "Nein"
// gives the type back.
TEST_F(SpeichernMitEditoren, BauteileditorBleibtNachAbgebrochenemSpeichernVorn) {
    TBauteilDialog* e = BauteilEditor();
    ASSERT_NE(e, nullptr);
    const double dicke = Dicke();
    const std::string datei = DateiAlsText(pfad);
    const std::string modell = Bild(*v);
    DickeTippen(*e, "215", true);
    ASSERT_EQ(e->ZellEdit, nullptr);
    ASSERT_DOUBLE_EQ(Dicke(), 215);
    ASSERT_EQ(e->Geaendert, 1);
    QWidget* fokus = Widget(shell->Rahmen())->focusWidget();
    ASSERT_NE(fokus, nullptr);
    ASSERT_TRUE(Widget(*e->Rahmen)->isAncestorOf(fokus));
    VorneMitFokus(*e->Rahmen, fokus);

    ASSERT_NO_FATAL_FAILURE(SpeichernAbbrechen(
        *e, BauteilWindows, datei, [this] { return Dicke(); }, 215, fokus));
    EXPECT_TRUE(FensterAlsPNG(shell->Rahmen(), std::string(KV_TEST_AUSGABE) +
                                                   "/speichern_abgebrochen_bauteileditor.png"));

    ASSERT_NO_FATAL_FAILURE(
        AbbruchVerwirft(*e->ChildWithId(IDCANCEL), BauteilWindows, TKlickOrt::Bildschirm));
    EXPECT_EQ(Dicke(), dicke);
    EXPECT_EQ(Bild(*v), modell);
    EXPECT_EQ(DateiAlsText(pfad), datei);
}

// The same with a window editor: U_w typed, "Speichern" from the tool bar and from the menu
// answered "Abbrechen"; the editor stays in front with the focus in the U_w field, a click
// where "Abbruch" shows asks, and "Nein" gives the type back.
TEST_F(SpeichernMitEditoren, FenstereditorBleibtNachAbgebrochenemSpeichernVorn) {
    TFensterBearbeitenDialog* e = FensterEditor();
    ASSERT_NE(e, nullptr);
    const double uwVorher = fenster->U_w;
    const std::string datei = DateiAlsText(pfad);
    const std::string modell = Bild(*v);
    Tippen(*e->ChildWithId(IDC_FE_UW), "2,5");
    ASSERT_DOUBLE_EQ(fenster->U_w, 2.5);
    ASSERT_EQ(e->Geaendert, 1);
    QWidget* uw = Widget(*e->ChildWithId(IDC_FE_UW));
    VorneMitFokus(*e->Rahmen, uw);

    ASSERT_NO_FATAL_FAILURE(SpeichernAbbrechen(
        *e, FensterWindows, datei, [this] { return fenster->U_w; }, 2.5, uw));
    EXPECT_TRUE(FensterAlsPNG(shell->Rahmen(), std::string(KV_TEST_AUSGABE) +
                                                   "/speichern_abgebrochen_fenstereditor.png"));

    ASSERT_NO_FATAL_FAILURE(
        AbbruchVerwirft(*e->ChildWithId(IDCANCEL), FensterWindows, TKlickOrt::Bildschirm));
    EXPECT_DOUBLE_EQ(fenster->U_w, uwVorher);
    EXPECT_EQ(Bild(*v), modell);
    EXPECT_EQ(DateiAlsText(pfad), datei);
}
