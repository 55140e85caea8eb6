// A catalogue's record editor, opened with "Ändern" over the open project and closed with OK
// or Abbrechen, gives the front back to the catalogue the user works in, not to the project
// window; a record copied into the user's catalogue is confirmed with the information icon.
// Driven through the menu and the windows' own buttons.
#include "main/catalogues/bauteil_katalog.h"
#include "main/catalogues/fenster_katalog.h"
#include "main/editors/bauteil_editor.h"
#include "main/editors/fenster_editor.h"
#include "main/shell/tests/fenster_eingaben.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "platform/baumliste/sfttree.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The first window of type T below a window (its children and an MDI child's client window).
template <class T> T* Darunter(TWindow* fenster) {
    std::vector<TWindow*> offen{fenster};
    while (!offen.empty()) {
        TWindow* w = offen.back();
        offen.pop_back();
        if (auto* l = dynamic_cast<T*>(w)) {
            return l;
        }
        for (TWindow* k : w->GetChildren()) {
            offen.push_back(k);
        }
        if (auto* kind = dynamic_cast<TMDIChild*>(w); kind && kind->GetClientWindow()) {
            offen.push_back(kind->GetClientWindow());
        }
    }
    return nullptr;
}

// A click into the first column of a row of a catalogue list.
void ZeileKlicken(TSftTree& l, int zeile) {
    TRect r;
    ASSERT_TRUE(l.ZellRechteck(zeile, 0, r));
    QTest::mouseClick(Widget(l), Qt::LeftButton, {}, QPoint(r.left + 20, r.top + 4));
    TApplication::PumpWaitingMessages();
}

void Klicken(TWindow* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(Widget(*w), Qt::LeftButton);
    TApplication::PumpWaitingMessages();
}

struct TFall {
    const char* name;
    UINT befehl;         // the menu command that opens the catalogue
    int aendern;         // its "Ändern" button
    int kopieren;        // its "Kopieren" button
    int anwender;        // its choice of the user's catalogue
    const char* kopiert; // the confirmation of the copy
};

} // namespace

TEST(KatalogEditorSchliessen, KatalogKommtNachVorn) {
    TShellUmgebung u;
    for (const char* datei : {"bt_qks.dat", "fnst_din.dat"}) {
        std::filesystem::copy_file(std::string(KV_TEST_AUSGABE) + "/daten/" + datei,
                                   u.daten + "/" + datei);
    }
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    ASSERT_NE(ProjektWindow, nullptr);
    const TFall faelle[] = {
        {"Bauteile", 4010, IDC_BTK_AENDERN, IDC_BTK_KOPIEREN, IDC_BTK_ANWENDER,
         "Bauteil wurde in die Anwender-Datenbank gespeichert!"},
        {"Fenster", 4005, IDC_FK_AENDERN, IDC_FK_KOPIEREN, IDC_FK_ANWENDER,
         "Fenster wurde in die Anwender-Datenbank gespeichert!"},
    };
    for (const TFall& f : faelle) {
        for (int knopf : {IDOK, IDCANCEL}) {
            SCOPED_TRACE(std::string(f.name) + (knopf == IDOK ? " OK" : " Abbrechen"));
            ASSERT_TRUE(MenuePunktWaehlen(shell.Rahmen(), f.befehl));
            TApplication::PumpWaitingMessages();
            TMDIChild* katalog = shell.Client().GetActiveMDIChild();
            ASSERT_NE(katalog, nullptr);
            ASSERT_NE(katalog, ProjektWindow);
            TSftTree* liste = Darunter<TSftTree>(katalog);
            ASSERT_NE(liste, nullptr);
            ASSERT_GT(liste->Zeilenzahl(), 1);
            auto* dlg = Darunter<TDialog>(katalog);
            ASSERT_NE(dlg, nullptr);

            // A copy from the catalogue it first opens with into the user's: a success, told
            // with the information icon.
            if (knopf == IDOK) {
                ZeileKlicken(*liste, 0);
                TMessageBoxProtokoll boxen;
                Klicken(dlg->ChildWithId(f.kopieren));
                ASSERT_EQ(boxen.Aufrufe().size(), 1u);
                EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text), f.kopiert);
                EXPECT_EQ(boxen.Aufrufe()[0].type & MB_ICONMASK, UINT(MB_ICONINFORMATION));
            }

            // The copy changed in its editor, which goes with OK or Abbrechen.
            Klicken(dlg->ChildWithId(f.anwender));
            ASSERT_GT(liste->Zeilenzahl(), 1);
            ZeileKlicken(*liste, 0);
            Klicken(dlg->ChildWithId(f.aendern));
            TMDIChild* editor = shell.Client().GetActiveMDIChild();
            ASSERT_NE(editor, nullptr);
            ASSERT_NE(editor, katalog);
            ASSERT_NE(editor, ProjektWindow);
            auto* editorDialog = Darunter<TDialog>(editor);
            ASSERT_NE(editorDialog, nullptr);
            {
                TMessageBoxProtokoll still;
                Klicken(editorDialog->ChildWithId(knopf));
                EXPECT_TRUE(still.Aufrufe().empty());
            }
            EXPECT_TRUE(BauteilWindows.empty());
            EXPECT_TRUE(FensterWindows.empty());
            EXPECT_EQ(shell.Client().GetActiveMDIChild(), katalog)
                << "the catalogue comes back to the front";
            katalog->Schliessen();
            TApplication::PumpWaitingMessages();
        }
    }
}
