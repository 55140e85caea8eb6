// The component catalogue window over a user's file, driven with mouse clicks: a type repaired
// at reading shows its repaired mean U-value in the list and in the editor, and the next save
// writes it; and what a second running program writes into the user's file appears in the list
// when it is refilled, and a change made here keeps it.
#include "bauteil_katalog_umgebung.h"
#include "main/catalogues/katalog_dienste.h"
#include "main/editors/bauteil_editor.h"
#include "model/gesamtprojekt.h"
#include "model/tests/katalog_hilfen.h"
#include "platform/kern/text.h"
#include "platform/qt/steuer.h"

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QWidget* Widget(TWindow* w) {
    return static_cast<QWidget*>(w->GetHandle());
}

void Klick(TWindow* w) {
    QWidget* q = Widget(w);
    ASSERT_NE(q, nullptr);
    QTest::mouseClick(q, Qt::LeftButton, {}, q->rect().center());
    Verarbeiten();
}

// A click into the first column of the row named name; false when no row has the name.
bool ZeileKlicken(TSftTree& l, const std::string& name) {
    for (int r = 0; r + 1 < l.Zeilenzahl(); ++r) {
        TRect rechteck;
        if (l.ZellText(r, 0) == name && l.ZellRechteck(r, 0, rechteck)) {
            QTest::mouseClick(Widget(&l), Qt::LeftButton, {},
                              QPoint(rechteck.left + 20, rechteck.top + 4));
            Verarbeiten();
            return true;
        }
    }
    return false;
}

std::string Zelle(TSftTree& l, const std::string& name, int spalte) {
    for (int r = 0; r + 1 < l.Zeilenzahl(); ++r) {
        if (l.ZellText(r, 0) == name) {
            return l.ZellText(r, spalte);
        }
    }
    return "(keine Zeile)";
}

struct TKatalogFenster : TKatalogeUmgebung {
    TDateiWindow* rahmen = nullptr;
    TBauteilDateiDialog* dlg = nullptr;

    TKatalogFenster() {
        KatalogDiensteEinrichten();
        OffenesProjekt = new TGesamtProjekt(u.verzeichnis.Pfad());
        ProjektGeoeffnet = 1;
        ProjektGeaendert = 0;
    }
    ~TKatalogFenster() {
        delete OffenesProjekt;
        OffenesProjekt = nullptr;
        ProjektGeoeffnet = 0;
    }
    void Oeffnen() {
        rahmen = BauteilKatalogOeffnen(Client());
        Verarbeiten();
        dlg = dynamic_cast<TBauteilDateiDialog*>(rahmen->Dialog);
        ASSERT_NE(dlg, nullptr);
        Klick(dlg->Steuer(IDC_BTK_ANWENDER));
    }
    TSftTree& Liste() { return *dlg->Liste(); }
    std::vector<std::string> Anwender() const { return DateiNamen<TBauteilDatei>(2); }
};

// A user's outer wall of one section whose U-value is given directly.
TRBauteil* DirekteWand(const char* name, int nummer, double u) {
    TRBauteil* t = NeuerTyp(name, 2, 0, nummer, u, 300);
    t->FlaechenanteilNeu();
    t->Flaechenanteile[0]->OhneSchichten = 1;
    t->Flaechenanteile[0]->U = u;
    t->Neuberechnen(0, 0, true);
    return t;
}

} // namespace

TEST(KatalogReparatur, ListeEditorUndNaechstesSpeichernZeigenDenRepariertenTyp) {
    TKatalogFenster k;
    {
        TBauteilDatei datei(k.u.verzeichnis.Pfad());
        ASSERT_EQ(datei.Oeffnen(2), 0);
        // U 25 goes into the file afterwards: the writer refuses a value outside its range.
        TRBauteil* wand = DirekteWand("Wand U 25", 1, 17.125);
        ASSERT_EQ(datei.Einfuegen(wand), 1);
    }
    ASSERT_TRUE(DoubleErsetzen(k.u.verzeichnis.Pfad() + "/bt_anw.dat", 17.125, 25));
    k.BauteilKatalogLesen();
    ASSERT_EQ(BauteilKatalog->Hinweise.size(), 1u);
    EXPECT_NE(AnsiNachUtf8(BauteilKatalog->Hinweise[0]).find("U 25 W/(m²K) lag außerhalb"),
              std::string::npos);
    k.Oeffnen();
    EXPECT_EQ(Zelle(k.Liste(), "Wand U 25", 1), "20.000");

    ASSERT_TRUE(ZeileKlicken(k.Liste(), "Wand U 25"));
    Klick(k.dlg->Steuer(IDC_BTK_AENDERN));
    ASSERT_EQ(BauteilWindows.size(), 1u);
    auto* editor = static_cast<TBauteilWindow*>(BauteilWindows[0]);
    EXPECT_EQ(editor->Dialog->Steuer(IDC_BT_UMITTEL)->GetWindowTextString(), "20,000");
    EXPECT_EQ(editor->Dialog->Steuer(IDC_BT_U)->GetWindowTextString(), "20,000");
    {
        TMessageBoxProtokoll still;
        Klick(editor->Dialog->Steuer(IDOK));
    }
    EXPECT_TRUE(BauteilWindows.empty());
    EXPECT_EQ(Zelle(k.Liste(), "Wand U 25", 1), "20.000");

    // The next save of the catalogue (a new name here) writes the repaired type.
    TRBauteil* typ = nullptr;
    for (TRBauteil* b : BauteilKatalog->Liste) {
        if (std::string(b->Name) == "Wand U 25") {
            typ = b;
        }
    }
    ASSERT_NE(typ, nullptr);
    ASSERT_TRUE(KatalogNameSpeichern(*BauteilKatalog, *typ, "Wand U 20"));
    TBauteilDatei neu(k.u.verzeichnis.Pfad());
    ASSERT_EQ(neu.Oeffnen(2), 0);
    EXPECT_TRUE(neu.Hinweise.empty());
    bool gefunden = false;
    for (const TRBauteil* b : neu.Liste) {
        if (std::string(b->Name) == "Wand U 20") {
            gefunden = true;
            EXPECT_DOUBLE_EQ(b->U, 20);
            EXPECT_DOUBLE_EQ(b->Flaechenanteile[0]->U, 20);
        }
    }
    EXPECT_TRUE(gefunden);
}

TEST(KatalogZweitesProgramm, ListeFolgtDerDateiUndEigeneAenderungBehaeltFremde) {
    TKatalogFenster k;
    k.Oeffnen();
    EXPECT_EQ(Zeilennamen(k.Liste()), (std::vector<std::string>{"Wand alt", "Decke A", "Decke B"}));

    // The other program inserts a type and deletes one.
    {
        TBauteilDatei anderes(k.u.verzeichnis.Pfad());
        ASSERT_EQ(anderes.Oeffnen(2), 0);
        ASSERT_EQ(anderes.Einfuegen(DirekteWand("Wand fremd", 1, 0.5)), 1);
        TISListImp<TRBauteil> weg;
        weg.OwnsElements(false);
        for (TRBauteil* b : anderes.Liste) {
            if (std::string(b->Name) == "Decke A") {
                weg.Add(b);
            }
        }
        ASSERT_EQ(anderes.Loeschen(&weg, 2), 1);
    }
    // A click on the user's catalogue refills the list from the file as it is now.
    Klick(k.dlg->Steuer(IDC_BTK_ANWENDER));
    EXPECT_EQ(Zeilennamen(k.Liste()),
              (std::vector<std::string>{"Wand alt", "Wand fremd", "Decke B"}));

    // A rename here keeps the other program's insert and does not bring back what it deleted.
    ASSERT_TRUE(ZeileKlicken(k.Liste(), "Decke B"));
    ASSERT_EQ(k.dlg->Gewaehlt.size(), 1u);
    ASSERT_TRUE(KatalogNameSpeichern(*BauteilKatalog, *k.dlg->Gewaehlt[0], "Decke C"));
    auto namen = k.Anwender();
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"Decke C", "Wand alt", "Wand fremd"}));
    std::vector<std::int32_t> ids;
    TBauteilDatei datei(k.u.verzeichnis.Pfad());
    ASSERT_EQ(datei.Oeffnen(2), 0);
    for (const TRBauteil* b : datei.Liste) {
        ids.push_back(b->Schluessel.LaufendeNummer);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}
