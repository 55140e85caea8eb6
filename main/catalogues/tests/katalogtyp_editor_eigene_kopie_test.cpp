// The component editor on a user's type works on its own copy: a rename, a turn, a copy or a
// delete of that type in the catalogue window or its data sheet, and another program's rename,
// change or delete read in at a refill, never free or write what the editor holds. The editor
// keeps the user's work and shows the type's new name; its OK writes exactly its copy, or asks
// where another program changed the type meanwhile.
#include "bauteil_katalog_umgebung.h"
#include "main/documents/dokumente.h"
#include "main/report/ansichten.h"
#include "main/report/berichtsbefehle_dienste.h"
#include "model/drawings/tests/beispielwand.h"
#include "testing/test_hilfen.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>

namespace {

constexpr const char* kWand = "Zweibereichswand";

// A user wall of two sections of four layers each.
TRBauteil* EkWand() {
    TRBauteil* typ = NeuerTyp(kWand, 2, 0, 0, 0, 0);
    typ->FlaechenanteilNeu();
    typ->FlaechenanteilNeu();
    for (TEinfachBauteil* e : typ->Flaechenanteile) {
        WandRechnen(*e, *typ, Beispielwand());
    }
    return typ;
}

TBauteilDialog* EkEditor(const TRBauteil* satz) {
    for (TWindow* w : BauteilWindows) {
        if (auto* e = dynamic_cast<TBauteilWindow*>(w);
            e && e->Dialog && e->Dialog->Katalogsatz == satz) {
            return e->Dialog;
        }
    }
    return nullptr;
}

int EkSchichten(const TRBauteil& typ) {
    int n = 0;
    for (const TEinfachBauteil* e : typ.Flaechenanteile) {
        n += e->AnzahlSchichten();
    }
    return n;
}

// The user's types the fixture did not bring, by name, with their layers and turn.
struct TEkEintrag {
    int schichten;
    std::int16_t richtung;
    bool operator==(const TEkEintrag&) const = default;
};
using TEkDatei = std::map<std::string, TEkEintrag>;

TEkDatei EkDatei(const std::string& ordner) {
    TBauteilDatei d(ordner);
    EXPECT_EQ(d.Oeffnen(2), 0);
    TEkDatei inhalt;
    for (const TRBauteil* t : d.Liste) {
        const std::string name = t->Name;
        if (name != "Wand alt" && name != "Decke A" && name != "Decke B") {
            inhalt[name] = {EkSchichten(*t), t->Waermestromrichtung};
        }
    }
    return inhalt;
}

// The component catalogue's window opened and switched to the user's catalogue: its dialog.
TBauteilDateiDialog* EkAnwenderkatalog(TKatalogeUmgebung& k) {
    TDateiWindow* fenster = BauteilKatalogOeffnen(k.Client());
    Verarbeiten();
    auto* dlg = dynamic_cast<TBauteilDateiDialog*>(fenster->Dialog);
    if (dlg) {
        Klicken(dlg->Steuer(IDC_BTK_ANWENDER));
    }
    return dlg;
}

// Another program (a catalogue object of its own) gives the user's type name the name neu and
// the U-value u.
void EkAnderswoAendern(const std::string& ordner, const char* name, const char* neu, double u) {
    TBauteilDatei andere(ordner);
    ASSERT_EQ(andere.Oeffnen(2), 0);
    for (TRBauteil* t : andere.Liste) {
        if (std::string(t->Name) == name) {
            TextKopieren(t->Name, sizeof t->Name, neu);
            t->U = u;
            ASSERT_EQ(andere.Aendern(t), 1);
        }
    }
}

} // namespace

TEST(KatalogtypEditor, ArbeitetAufEigenerKopieWasImmerDerKatalogMitDemSatzTut) {
    DokumenteRegistrieren();
    enum TTat : char {
        Umbenennen = 'u',
        Drehen = 'd',
        Kopieren = 'k',
        Loeschen = 'l',
        AndererUmbenennt = 'U',
        AndererAendert = 'W',
        AndererLoescht = 'L',
    };
    struct TFall {
        TTat tat;
        bool entwurf;              // a layer deleted in the editor and not saved
        bool neinBeimSchliessen;   // the editor closed with Abbruch and "Nein", else with OK
        std::deque<int> antworten; // the questions at the editor's end
        std::size_t fragen;
        const char* titel; // the caption's name after the deed
        TEkDatei danach;   // with the turned direction as g
    };
    const std::int16_t g = 0; // the wall's direction (2) turned
    const std::int16_t w = 2;
    const TFall faelle[] = {
        {Umbenennen, false, false, {}, 0, "Neu", {{"Neu", {8, w}}}},
        {Umbenennen, true, false, {}, 0, "Neu", {{"Neu", {7, w}}}},
        {Drehen, false, false, {}, 0, kWand, {{kWand, {8, g}}}},
        {Drehen, true, false, {}, 0, kWand, {{kWand, {7, g}}}},
        // "Nein": the user's work is dropped, the turn stays with every layer.
        {Drehen, true, true, {IDNO}, 1, kWand, {{kWand, {8, g}}}},
        {Kopieren, true, false, {}, 0, kWand, {{kWand, {7, w}}, {"Kopie", {8, w}}}},
        // The catalogue closes the editor of a type it deletes, without asking; its question
        // names the draft that goes with it.
        {Loeschen, false, false, {}, 0, kWand, {}},
        {Loeschen, true, false, {}, 0, kWand, {}},
        {AndererUmbenennt, false, false, {IDCANCEL}, 1, "Andere", {{"Andere", {8, w}}}},
        {AndererUmbenennt, true, false, {IDYES}, 1, "Andere", {{"Andere", {7, w}}}},
        {AndererAendert,
         true,
         false,
         {IDNO},
         1,
         kWand,
         {{kWand, {8, w}}, {"Zweibereichswand (Kopie)", {7, w}}}},
        {AndererLoescht, true, false, {IDYES}, 1, kWand, {{kWand, {7, w}}}},
        {AndererLoescht, true, false, {IDNO}, 1, kWand, {}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::string(1, char(f.tat)) + (f.entwurf ? " mit Entwurf" : "") +
                     (f.neinBeimSchliessen ? ", Nein" : ""));
        TKatalogeUmgebung k;
        const std::string ordner = k.u.verzeichnis.Pfad();
        {
            TBauteilDatei d(ordner);
            ASSERT_EQ(d.Oeffnen(2), 0);
            ASSERT_EQ(d.Einfuegen(EkWand()), 1);
        }
        k.BauteilKatalogLesen();
        TDateiWindow* fenster = BauteilKatalogOeffnen(k.Client());
        Verarbeiten();
        auto* dlg = dynamic_cast<TBauteilDateiDialog*>(fenster->Dialog);
        ASSERT_NE(dlg, nullptr);
        Klicken(dlg->Steuer(IDC_BTK_ANWENDER));
        ZeileAnklicken(*dlg->Liste(), kWand);
        TRBauteil* satz = nullptr;
        for (TRBauteil* b : BauteilKatalog->Liste) {
            if (std::string(b->Name) == kWand) {
                satz = b;
            }
        }
        ASSERT_NE(satz, nullptr);
        const std::int32_t id = satz->Schluessel.LaufendeNummer;
        Klicken(dlg->Steuer(IDC_BTK_AENDERN));
        TBauteilDialog* editor = EkEditor(satz);
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->Bauteil, satz);
        if (f.entwurf) {
            editor->ZeileWaehlen(1);
            TMessageBoxProtokoll boxen({IDOK});
            Klicken(editor->Steuer(IDC_BT_LOESCHEN));
            ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        }
        const TEinfachBauteil* bereich = editor->Bereich;
        const int imEntwurf = EkSchichten(*editor->Bauteil);
        ASSERT_EQ(imEntwurf, f.entwurf ? 7 : 8);

        // The deed, in the catalogue window (brought to the front as the user does) or in
        // another program.
        fenster->BringWindowToTop();
        Verarbeiten();
        ZeileAnklicken(*dlg->Liste(), kWand);
        switch (f.tat) {
        case Umbenennen: {
            TModalSkript s(NameUndSonstAbbruch("Neu"));
            Klicken(dlg->Steuer(IDC_BTK_UMBENENNEN));
            break;
        }
        case Drehen: {
            dlg->SendMessage(WM_COMMAND, WPARAM(CM_BTK_DATENBLATT), 0);
            Verarbeiten();
            ASSERT_EQ(BauteilDatenWindows.size(), 1u);
            auto* blatt = dynamic_cast<TDatenWindow*>(BauteilDatenWindows[0]);
            ASSERT_NE(blatt, nullptr);
            TMessageBoxProtokoll boxen;
            blatt->SendMessage(WM_COMMAND, WPARAM(CM_UM_90_DREHEN), 0);
            Verarbeiten();
            EXPECT_TRUE(boxen.Aufrufe().empty());
            break;
        }
        case Kopieren: {
            TModalSkript s(NameUndSonstAbbruch("Kopie"));
            Klicken(dlg->Steuer(IDC_BTK_KOPIEREN));
            break;
        }
        case Loeschen: {
            TMessageBoxProtokoll boxen({IDOK});
            Klicken(dlg->Steuer(IDC_BTK_LOESCHEN));
            ASSERT_EQ(boxen.Aufrufe().size(), 1u);
            EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text),
                      std::string("Sie haben 1 Bauteil(e) ausgewählt.\n"
                                  "Ausgewählte Bauteile aus Datenbank löschen?") +
                          (f.entwurf ? "\n\nDie ungespeicherten Änderungen im geöffneten Editor "
                                       "von „Zweibereichswand“ gehen verloren."
                                     : ""));
            break;
        }
        case AndererUmbenennt:
        case AndererAendert:
        case AndererLoescht: {
            TBauteilDatei andere(ordner);
            ASSERT_EQ(andere.Oeffnen(2), 0);
            TRBauteil* seiner = nullptr;
            for (TRBauteil* t : andere.Liste) {
                if (t->Schluessel.LaufendeNummer == id) {
                    seiner = t;
                }
            }
            ASSERT_NE(seiner, nullptr);
            if (f.tat == AndererUmbenennt) {
                ASSERT_EQ(andere.Umbenennen(seiner, "Andere"), 1);
            } else if (f.tat == AndererAendert) {
                (*seiner->Flaechenanteile[1]->Schichten)[0]->Dicke += 10;
                ASSERT_EQ(andere.Aendern(seiner), 1);
            } else {
                TISListImp<TRBauteil> weg;
                weg.OwnsElements(false);
                weg.Add(seiner);
                ASSERT_EQ(andere.Loeschen(&weg, 2), 1);
            }
            // The list is refilled: a click on the group.
            Klicken(dlg->Steuer(IDC_BTK_ANWENDER));
            break;
        }
        }
        if (f.tat == Loeschen) {
            EXPECT_EQ(EkEditor(satz), nullptr);
            EXPECT_EQ(EkDatei(ordner), f.danach);
            continue;
        }

        // The editor is still there with the user's work, its layers drawn anew.
        ASSERT_EQ(EkEditor(satz), editor);
        EXPECT_EQ(editor->Bereich, bereich);
        EXPECT_EQ(EkSchichten(*editor->Bauteil), imEntwurf);
        editor->SchichtenAnzeigen();
        editor->Rahmen->BringWindowToTop();
        Verarbeiten();
        EXPECT_EQ(editor->Schichtbaum()->Zeilenzahl(), bereich->AnzahlSchichten() + 3)
            << "rows of the layers with the surfaces";
        EXPECT_NE(editor->Rahmen->GetCaption().find(f.titel), std::string::npos)
            << editor->Rahmen->GetCaption();

        TMessageBoxProtokoll boxen(f.antworten);
        if (f.neinBeimSchliessen) {
            Klicken(editor->Steuer(IDCANCEL));
        } else {
            Klicken(editor->Steuer(IDOK));
        }
        EXPECT_EQ(boxen.Aufrufe().size(), f.fragen);
        EXPECT_EQ(EkEditor(satz), nullptr);
        EXPECT_EQ(EkDatei(ordner), f.danach);
    }
}

// The catalogue window raised by its menu command shows what another program saved meanwhile.
TEST(KatalogtypEditor, KatalogfensterDurchSeinenBefehlNachVorneZeigtNeueNamen) {
    TKatalogeUmgebung k;
    const std::string ordner = k.u.verzeichnis.Pfad();
    TDateiWindow* fenster = BauteilKatalogOeffnen(k.Client());
    Verarbeiten();
    auto* dlg = dynamic_cast<TBauteilDateiDialog*>(fenster->Dialog);
    ASSERT_NE(dlg, nullptr);
    Klicken(dlg->Steuer(IDC_BTK_ANWENDER));
    {
        TBauteilDatei andere(ordner);
        ASSERT_EQ(andere.Oeffnen(2), 0);
        for (TRBauteil* t : andere.Liste) {
            if (std::string(t->Name) == "Decke A") {
                ASSERT_EQ(andere.Umbenennen(t, "Decke neu"), 1);
            }
        }
    }
    EXPECT_EQ(BauteilKatalogOeffnen(k.Client()), fenster);
    Verarbeiten();
    const std::vector<std::string> namen = Zeilennamen(*dlg->Liste());
    EXPECT_NE(std::find(namen.begin(), namen.end(), "Decke neu"), namen.end());
    EXPECT_EQ(std::find(namen.begin(), namen.end(), "Decke A"), namen.end());
}

// The window type editor alike: a rename in the window catalogue or by another program shows in
// its name field, its own input stays, and its OK writes its copy, asking where another
// program changed the type.
TEST(KatalogtypEditor, FenstereditorBehaeltSeineEingabenBeimUmbenennen) {
    for (const bool anderesProgramm : {false, true}) {
        SCOPED_TRACE(anderesProgramm ? "anderes Programm" : "hier");
        TKatalogeUmgebung k;
        const std::string ordner = k.u.verzeichnis.Pfad();
        TDateiWindow* fenster = FensterKatalogOeffnen(k.Client());
        Verarbeiten();
        auto* dlg = dynamic_cast<TFensterDialog*>(fenster->Dialog);
        ASSERT_NE(dlg, nullptr);
        Klicken(dlg->Steuer(IDC_FK_ANWENDER));
        ZeileAnklicken(*dlg->Liste(), "Fenster A");
        TRFenster* satz = nullptr;
        for (TRFenster* f : FensterKatalog->Liste) {
            if (std::string(f->Name) == "Fenster A") {
                satz = f;
            }
        }
        ASSERT_NE(satz, nullptr);
        const std::int32_t id = satz->Schluessel.LaufendeNummer;
        Klicken(dlg->Steuer(IDC_FK_AENDERN));
        TFensterBearbeitenDialog* editor = nullptr;
        for (TWindow* w : FensterWindows) {
            if (auto* e = dynamic_cast<TFensterWindow*>(w);
                e && e->Dialog && e->Dialog->Katalogsatz == satz) {
                editor = e->Dialog;
            }
        }
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->Fenster, satz);
        editor->TextSetzen(IDC_FE_G, "0.45");

        fenster->BringWindowToTop();
        Verarbeiten();
        ZeileAnklicken(*dlg->Liste(), "Fenster A");
        if (anderesProgramm) {
            TFensterDatei andere(ordner);
            ASSERT_EQ(andere.Oeffnen(2), 0);
            for (TRFenster* f : andere.Liste) {
                if (f->Schluessel.LaufendeNummer == id) {
                    ASSERT_EQ(andere.Umbenennen(f, "Anders"), 1);
                }
            }
            Klicken(dlg->Steuer(IDC_FK_ANWENDER));
        } else {
            // The window catalogue shows a notice before it asks for the name.
            TMessageBoxProtokoll hinweis({IDOK});
            TModalSkript s(NameUndSonstAbbruch("Neu"));
            Klicken(dlg->Steuer(IDC_FK_NAME_AENDERN));
        }
        const std::string neu = anderesProgramm ? "Anders" : "Neu";
        EXPECT_EQ(editor->Text(IDC_FE_BEZEICHNUNG), neu);
        EXPECT_EQ(editor->Text(IDC_FE_G), "0.45");

        TMessageBoxProtokoll boxen({IDYES});
        Klicken(editor->Steuer(IDOK));
        if (anderesProgramm) {
            ASSERT_EQ(boxen.Aufrufe().size(), 1u);
            EXPECT_EQ(
                AnsiNachUtf8(boxen.Aufrufe()[0].text)
                    .rfind("„Anders“ wurde inzwischen in einem anderen Programm geändert.", 0),
                0u);
        } else {
            EXPECT_TRUE(boxen.Aufrufe().empty());
        }
        TFensterDatei d(ordner);
        ASSERT_EQ(d.Oeffnen(2), 0);
        const TRFenster* imFile = nullptr;
        for (const TRFenster* f : d.Liste) {
            if (f->Schluessel.LaufendeNummer == id) {
                imFile = f;
            }
        }
        ASSERT_NE(imFile, nullptr);
        EXPECT_EQ(std::string(imFile->Name), neu);
        EXPECT_DOUBLE_EQ(imFile->g, 0.45);
    }
}

// A delete of a type another program changed since the list showed it asks, naming the type as
// the other program saved it: Ja deletes it, Nein keeps it and the list shows that version.
TEST(KatalogtypEditor, LoeschenEinesAnderswoGeaendertenFragt) {
    for (const int antwort : {IDYES, IDNO}) {
        SCOPED_TRACE(antwort == IDYES ? "Ja" : "Nein");
        TKatalogeUmgebung k;
        const std::string ordner = k.u.verzeichnis.Pfad();
        TBauteilDateiDialog* dlg = EkAnwenderkatalog(k);
        ASSERT_NE(dlg, nullptr);
        ZeileAnklicken(*dlg->Liste(), "Decke A");
        ASSERT_NO_FATAL_FAILURE(EkAnderswoAendern(ordner, "Decke A", "Decke X", 0.25));
        {
            TMessageBoxProtokoll boxen({IDOK, antwort});
            Klicken(dlg->Steuer(IDC_BTK_LOESCHEN));
            ASSERT_EQ(boxen.Aufrufe().size(), 2u);
            EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[1].text),
                      "„Decke X“ wurde inzwischen in einem anderen Programm geändert.\n\n"
                      "Ja: trotzdem löschen.\n"
                      "Nein: nicht löschen, die andere Fassung bleibt.");
            EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[1].caption), "Bauteil löschen");
        }
        std::vector<std::string> datei;
        {
            TBauteilDatei d(ordner);
            ASSERT_EQ(d.Oeffnen(2), 0);
            for (const TRBauteil* t : d.Liste) {
                datei.emplace_back(t->Name);
            }
        }
        const std::vector<std::string> namen = Zeilennamen(*dlg->Liste());
        if (antwort == IDYES) {
            EXPECT_EQ(datei, (std::vector<std::string>{"Wand alt", "Decke B"}));
            EXPECT_EQ(namen, (std::vector<std::string>{"Wand alt", "Decke B"}));
        } else {
            EXPECT_EQ(datei, (std::vector<std::string>{"Wand alt", "Decke X", "Decke B"}));
            EXPECT_EQ(namen, (std::vector<std::string>{"Wand alt", "Decke X", "Decke B"}));
        }
    }
}

// Two types chosen for a delete, one changed by another program before the question, which
// names it and is answered Ja; while that question is open the other program changes the
// other type. That one is not deleted unasked: the delete leaves it in its new form and asks
// about it by its present name; Ja deletes it, Nein keeps it.
TEST(KatalogtypEditor, LoeschenFragtNachEinerAenderungWaehrendDerFrageErneut) {
    for (const int antwort : {IDYES, IDNO}) {
        SCOPED_TRACE(antwort == IDYES ? "Ja" : "Nein");
        TKatalogeUmgebung k;
        const std::string ordner = k.u.verzeichnis.Pfad();
        TBauteilDateiDialog* dlg = EkAnwenderkatalog(k);
        ASSERT_NE(dlg, nullptr);
        ZeileAnklicken(*dlg->Liste(), "Decke A");
        ZeileAnklicken(*dlg->Liste(), "Decke B", Qt::ControlModifier);
        ASSERT_NO_FATAL_FAILURE(EkAnderswoAendern(ordner, "Decke A", "Decke X", 0.25));
        {
            TMessageBoxProtokoll boxen({IDOK, IDYES, antwort}, [&](std::size_t n) {
                if (n == 1) {
                    EkAnderswoAendern(ordner, "Decke B", "Decke Y", 0.5);
                }
            });
            Klicken(dlg->Steuer(IDC_BTK_LOESCHEN));
            ASSERT_EQ(boxen.Aufrufe().size(), 3u);
            EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text),
                      "Sie haben 2 Bauteil(e) ausgewählt.\n"
                      "Ausgewählte Bauteile aus Datenbank löschen?");
            EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[1].text),
                      "„Decke X“ wurde inzwischen in einem anderen Programm geändert.\n\n"
                      "Ja: trotzdem löschen.\n"
                      "Nein: nicht löschen, die andere Fassung bleibt.");
            EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[2].text),
                      "„Decke Y“ wurde inzwischen in einem anderen Programm geändert.\n\n"
                      "Ja: trotzdem löschen.\n"
                      "Nein: nicht löschen, die andere Fassung bleibt.");
            EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[2].caption), "Bauteil löschen");
        }
        std::vector<std::pair<std::string, double>> datei;
        {
            TBauteilDatei d(ordner);
            ASSERT_EQ(d.Oeffnen(2), 0);
            for (const TRBauteil* t : d.Liste) {
                datei.emplace_back(t->Name, t->U);
            }
        }
        const std::vector<std::string> namen = Zeilennamen(*dlg->Liste());
        if (antwort == IDYES) {
            EXPECT_EQ(datei, (std::vector<std::pair<std::string, double>>{{"Wand alt", 1.4}}));
            EXPECT_EQ(namen, (std::vector<std::string>{"Wand alt"}));
        } else {
            EXPECT_EQ(datei, (std::vector<std::pair<std::string, double>>{{"Wand alt", 1.4},
                                                                          {"Decke Y", 0.5}}));
            EXPECT_EQ(namen, (std::vector<std::string>{"Wand alt", "Decke Y"}));
        }
    }
}
