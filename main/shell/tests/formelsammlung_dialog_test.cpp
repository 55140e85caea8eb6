#include "main/resources/viruzo_texte.h"
#include "main/shell/aufmass_dialog.h"
#include "main/shell/formel_dialog.h"
#include "model/dimlinie.h"
#include "model/formel.h"
#include "platform/kern/text.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/dialog_eingabe.h"
#include "platform/qt/tastatur_haken.h"
#include "shell_umgebung.h"
#include "testing/test_hilfen.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string A(const char* s) {
    return Utf8NachAnsi(s);
}

struct TSkript {
    explicit TSkript(TModalHaken h) { vorher = SetModalHaken(std::move(h)); }
    ~TSkript() { SetModalHaken(std::move(vorher)); }
    TModalHaken vorher;
};

void Klick(TDialog& d, int id) {
    dynamic_cast<TButton*>(d.ChildWithId(id))->Click();
}

// Answers every name question with the names in order (an empty one included).
TSkript NamenEingeben(std::vector<std::string> namen) {
    auto rest = std::make_shared<std::vector<std::string>>(std::move(namen));
    return TSkript([rest](TDialog& d) {
        auto* e = dynamic_cast<TInputDialog*>(&d);
        if (!e || rest->empty()) {
            return;
        }
        e->GetEingabe()->SetText(rest->front().c_str());
        rest->erase(rest->begin());
        Klick(d, IDOK);
    });
}

void Doppelklick(TSftTree& b, int zeile, int spalte) {
    TApplication::PumpWaitingMessages();
    TRect r;
    ASSERT_TRUE(b.ZellRechteck(zeile, spalte, r));
    TPoint p(r.left + 5, r.top + 3);
    BildschirmEingabe(b, WM_LBUTTONDOWN, MK_LBUTTON, p);
    BildschirmEingabe(b, WM_LBUTTONUP, 0, p);
    BildschirmEingabe(b, WM_LBUTTONDBLCLK, MK_LBUTTON, p);
    BildschirmEingabe(b, WM_LBUTTONUP, 0, p);
}

struct TSammlung {
    TSammlung() {
        ViruzoTexteRegistrieren();
        std::filesystem::create_directories(umgebung.benutzer);
    }
    std::string Datei() const { return umgebung.benutzer + "/formel.dat"; }
    void Oeffnen() {
        dlg = std::make_unique<TVolumenFunktionenDialog>(nullptr, IDD_FORMELSAMMLUNG, 3);
        EXPECT_TRUE(dlg->Create());
        dlg->ShowWindow(SW_SHOW);
        TApplication::PumpWaitingMessages();
    }
    void Waehlen(int zeile) {
        dlg->Baum()->Auswaehlen(zeile);
        dlg->Baum()->CaretSetzen(zeile);
        dlg->AuswahlGeaendert();
    }
    std::string Zelle(int r, int s) const { return dlg->Baum()->ZellText(r, s); }

    TShellUmgebung umgebung;
    std::unique_ptr<TVolumenFunktionenDialog> dlg;
};

} // namespace

// Without "formel.dat" the four categories and the 29 built-in formulas are listed, the
// user's category is empty and no message appears; a cell of several lines shows its first
// line with the marker picture; "Formel verwenden" on "Kreis" returns its texts, and OK
// creates the file.
TEST(Formelsammlung, EingebauteZeilenOhneDatei) {
    TSammlung t;
    TMessageBoxProtokoll boxen;
    t.Oeffnen();
    EXPECT_TRUE(boxen.Aufrufe().empty());
    EXPECT_EQ(t.dlg->OeffnenErgebnis, -2);
    EXPECT_EQ(t.dlg->GetCaption(), "Formelsammlung");
    ASSERT_EQ(t.dlg->Baum()->Zeilenzahl(), 33);
    struct Fall {
        int zeile;
        int ebene;
        const char* name;
        const char* formel;
    };
    const Fall faelle[] = {{0, 0, "Flächenfunktionen", ""},
                           {1, 1, "Rechtwinkliges Dreieck", "(a * b)/2"},
                           {10, 1, "Kreis", "pi * a^2"},
                           {12, 1, "Kreissegment", "a^2 * (pi * b/180 - sin(pi * b/180))/2"},
                           {13, 0, "Gekrümmte Flächen", ""},
                           {15, 1, "Mantelfläche: Gerager Kreiskegel", "pi*R*sqrt(R*R+h*h)"},
                           {19, 0, "Volumenfunktionen", ""},
                           {31, 1, "Kugelschicht", "pi * c * (3 * a^2 + 3 * b^2 + c^2) / 6"},
                           {32, 0, "Eigene Funktionen", ""}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(t.Zelle(f.zeile, 0), A(f.name)) << f.zeile;
        EXPECT_EQ(t.Zelle(f.zeile, 1), f.formel) << f.zeile;
        EXPECT_EQ(t.dlg->Baum()->Ebene(f.zeile), f.ebene) << f.zeile;
    }
    EXPECT_EQ(FormelTextNummer(9, 2), 20016);
    EXPECT_EQ(FormelTextNummer(19, 1), -1);
    EXPECT_EQ(FormelTextNummer(33, 0), -2);
    // "Trapez 2": seven lines of variables, the first one shown.
    EXPECT_EQ(t.Zelle(9, 2), "a=2 #lange parallele Seite");
    TBaumZelle z;
    z.maske = BLZ_BILD;
    z.zeile = 9;
    z.spalte = 2;
    ASSERT_TRUE(t.dlg->Baum()->ZelleLesen(z));
    EXPECT_NE(z.bild, nullptr);
    z.spalte = 1;
    ASSERT_TRUE(t.dlg->Baum()->ZelleLesen(z));
    EXPECT_EQ(z.bild, nullptr);
    // Buttons by row: nothing to use or delete on a category.
    t.Waehlen(0);
    EXPECT_FALSE(t.dlg->ChildWithId(105)->IsWindowEnabled());
    EXPECT_FALSE(t.dlg->ChildWithId(110)->IsWindowEnabled());
    t.Waehlen(10);
    EXPECT_TRUE(t.dlg->ChildWithId(105)->IsWindowEnabled());
    EXPECT_FALSE(t.dlg->ChildWithId(110)->IsWindowEnabled());
    t.dlg->Verwenden();
    EXPECT_TRUE(t.dlg->Gewaehlt);
    EXPECT_EQ(t.dlg->Formel.Name, "Kreis");
    EXPECT_EQ(t.dlg->Formel.Formel, "pi * a^2");
    EXPECT_EQ(t.dlg->Formel.Variablen, "a = 0      # Radius in m");
    EXPECT_EQ(t.dlg->Formel.Art, '0');
    EXPECT_EQ(t.dlg->SpeichernErgebnis, 1);
    EXPECT_TRUE(std::filesystem::exists(t.Datei()));
}

// New formulas go into the user's category in name order (an empty name is asked again),
// names and texts are edited in place, and "Löschen" removes the first formula of the chosen
// name; OK writes the collection.
TEST(Formelsammlung, NeuUmbenennenLoeschen) {
    TSammlung t;
    t.Oeffnen();
    {
        TMessageBoxProtokoll boxen;
        auto skript = NamenEingeben({"", "Giebel"});
        t.dlg->Neu();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, "Geben Sie einen Formelnamen ein!");
    }
    {
        auto skript = NamenEingeben({"Anbau"});
        t.dlg->Neu();
    }
    ASSERT_EQ(t.dlg->Sammlung().Anzahl(), 2);
    EXPECT_TRUE(t.dlg->Offen[3]);
    EXPECT_EQ(t.Zelle(33, 0), "Anbau");
    EXPECT_EQ(t.Zelle(34, 0), "Giebel");
    EXPECT_EQ(t.dlg->Zeile(), 33);
    EXPECT_TRUE(t.dlg->ChildWithId(110)->IsWindowEnabled());

    // The formula cell of "Giebel" takes two lines; the cell shows the first.
    t.Waehlen(34);
    Doppelklick(*t.dlg->Baum(), 34, 1);
    ASSERT_NE(t.dlg->ZellEdit, nullptr);
    t.dlg->ZellEdit->SetText("a * b\n/ 2");
    t.dlg->EditBeenden();
    EXPECT_EQ(t.dlg->Sammlung()[1].Formel, "a * b\r\n/ 2");
    EXPECT_EQ(t.Zelle(34, 1), "a * b");
    // Renamed in place: the list is sorted again.
    Doppelklick(*t.dlg->Baum(), 34, 0);
    ASSERT_NE(t.dlg->ZellEdit, nullptr);
    t.dlg->ZellEdit->SetText("Dach");
    t.dlg->EditBeenden();
    EXPECT_EQ(t.Zelle(33, 0), "Anbau");
    EXPECT_EQ(t.Zelle(34, 0), "Dach");
    EXPECT_EQ(t.dlg->Sammlung()[1].Formel, "a * b\r\n/ 2");
    // A built-in cell opens read-only and changes nothing.
    t.dlg->AlleAuf();
    Doppelklick(*t.dlg->Baum(), 10, 1);
    ASSERT_NE(t.dlg->ZellEdit, nullptr);
    t.dlg->EditBeenden();
    EXPECT_EQ(t.Zelle(10, 1), "pi * a^2");

    t.Waehlen(33);
    t.dlg->Loeschen();
    ASSERT_EQ(t.dlg->Sammlung().Anzahl(), 1);
    EXPECT_EQ(t.dlg->Sammlung()[0].Name, "Dach");
    EXPECT_EQ(t.dlg->Baum()->Zeilenzahl(), 34);
    t.dlg->CmOk();
    TFormelSammlung gelesen(t.umgebung.benutzer.c_str());
    ASSERT_EQ(gelesen.Oeffnen(), 1);
    ASSERT_EQ(gelesen.Anzahl(), 1);
    EXPECT_EQ(gelesen[0].Name, "Dach");
}

// A "formel.dat" that is no formula collection is announced, and neither OK here nor storing
// from the take-off dialog replaces it; both say that nothing was stored.
TEST(Formelsammlung, AbgelehnteDateiBleibt) {
    TSammlung t;
    const std::string inhalt(600, 'x');
    TextAlsDatei(t.Datei(), inhalt);
    {
        TMessageBoxProtokoll boxen;
        t.Oeffnen();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text,
                  A("Fehler bei Datei öffnen.\nAnwenderformelsammlung steht nicht zur "
                    "Verfügung!\falsches Dateiformat!"));
        EXPECT_EQ(boxen.Aufrufe()[0].caption, A("Formelsammlung öffnen"));
    }
    {
        auto skript = NamenEingeben({"Neu"});
        t.dlg->Neu();
    }
    {
        TMessageBoxProtokoll boxen;
        t.dlg->CmOk();
        EXPECT_NE(t.dlg->SpeichernErgebnis, 1);
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(
            boxen.Aufrufe()[0].text.rfind(A("Die Formelsammlung wurde nicht gespeichert."), 0), 0u);
    }
    EXPECT_EQ(DateiAlsText(t.Datei()), inhalt);

    // The take-off dialog's "Speichern in Formelsammlung".
    TISListImp<TDimVolumen> linien;
    auto* d = new TDimVolumen;
    linien.Add(d);
    TFlaechenVolumenDialog a(nullptr, IDD_FLAECHEN_VOLUMEN, &linien, 0, "V", AUFMASS_VOLUMEN, 0.0,
                             false);
    ASSERT_TRUE(a.Create());
    a.FormelAn();
    dynamic_cast<TEdit*>(a.ChildWithId(101))->SetText("a * 2");
    TMessageBoxProtokoll boxen;
    auto skript = NamenEingeben({"Doppelt"});
    a.InFormelsammlungSpeichern();
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text, "Fehler bei speichern");
    EXPECT_EQ(boxen.Aufrufe()[0].caption, "Funktion speichern");
    EXPECT_EQ(DateiAlsText(t.Datei()), inhalt);
}

// From the take-off dialog: a formula stored there comes back through the collection dialog
// and fills both edits; its value is computed at once.
TEST(Formelsammlung, SpeichernUndEinfuegenImAufmass) {
    TSammlung t;
    TISListImp<TDimVolumen> linien;
    linien.Add(new TDimVolumen);
    TFlaechenVolumenDialog a(nullptr, IDD_FLAECHEN_VOLUMEN, &linien, 0, "V", AUFMASS_VOLUMEN, 0.0,
                             false);
    ASSERT_TRUE(a.Create());
    a.FormelAn();
    dynamic_cast<TEdit*>(a.ChildWithId(104))->SetText("h = 3");
    dynamic_cast<TEdit*>(a.ChildWithId(101))->SetText("h * 4");
    dynamic_cast<TCheckBox*>(a.ChildWithId(113))->Click();
    {
        TMessageBoxProtokoll boxen;
        auto skript = NamenEingeben({"Wand"});
        a.InFormelsammlungSpeichern();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text,
                  "Variablen und Formel wurden in die Formelsammlung aufgenommen!");
    }
    TFormelSammlung gelesen(t.umgebung.benutzer.c_str());
    ASSERT_EQ(gelesen.Oeffnen(), 1);
    ASSERT_EQ(gelesen.Anzahl(), 1);
    EXPECT_EQ(gelesen[0].Formel, "h * 4");
    EXPECT_EQ(gelesen[0].Art, '1');

    // Picked again: the user's formula (row 33) with its degree setting.
    {
        // With both edits empty the dialog says so when the angle unit changes.
        TMessageBoxProtokoll boxen;
        dynamic_cast<TEdit*>(a.ChildWithId(104))->SetText("");
        dynamic_cast<TEdit*>(a.ChildWithId(101))->SetText("");
        dynamic_cast<TCheckBox*>(a.ChildWithId(112))->Click();
        ASSERT_FALSE(boxen.Aufrufe().empty());
        for (const TMessageBoxAufruf& b : boxen.Aufrufe()) {
            EXPECT_EQ(b.text, "Keine Formel angegeben");
        }
    }
    TSkript skript([](TDialog& d) {
        auto* f = dynamic_cast<TVolumenFunktionenDialog*>(&d);
        if (!f) {
            return;
        }
        f->Baum()->Auswaehlen(33);
        f->AuswahlGeaendert();
        Klick(d, 105);
    });
    a.FormelsammlungWaehlen();
    EXPECT_EQ(dynamic_cast<TEdit*>(a.ChildWithId(104))->GetTextString(), "# Wand\nh = 3");
    EXPECT_EQ(dynamic_cast<TEdit*>(a.ChildWithId(101))->GetTextString(), "h * 4");
    EXPECT_EQ(dynamic_cast<TCheckBox*>(a.ChildWithId(113))->GetCheck(), UINT(BF_CHECKED));
    EXPECT_DOUBLE_EQ(linien[0]->Wert, 12.0);
}

TEST(Formelsammlung, Bild) {
    TSammlung t;
    TFormelSammlung s(t.umgebung.benutzer.c_str());
    s.Einfuegen(TFormel("Gaube", "b * h", "b = 1,2\r\nh = 0,9", '0'));
    ASSERT_EQ(s.Speichern(), 1);
    t.Oeffnen();
    t.dlg->AlleAuf();
    t.Waehlen(10);
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(FensterAlsPNG(*t.dlg, std::string(KV_TEST_AUSGABE) + "/formelsammlung.png"));
}
