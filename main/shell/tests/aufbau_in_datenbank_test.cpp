// Storing a build-up of the project in the user's catalogue: the copy gets the key (2, kind+1,
// 0, 0) (windows group 0), number -1 and no usages, keeps its layers, and is confirmed only
// when the catalogue file was written; a failed write is told as such. Group headers and an
// empty selection are refused.
#include "main/shell/projekt_speichern.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/katalog.h"
#include "model/projekt.h"
#include "platform/qt/dialog_eingabe.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// Answers the name question: a new name and OK, or Cancel (name null).
class TNamensAntwort {
public:
    explicit TNamensAntwort(const char* name)
        : vorher_(SetModalHaken([this, name](TDialog& d) {
              auto* frage = dynamic_cast<TInputDialog*>(&d);
              if (!frage) {
                  return;
              }
              ++gefragt;
              titel = d.GetWindowTextString();
              if (!name) {
                  d.SendMessage(WM_COMMAND, IDCANCEL, 0);
                  return;
              }
              frage->GetEingabe()->SetText(name);
              d.SendMessage(WM_COMMAND, IDOK, 0);
          })) {}
    ~TNamensAntwort() { SetModalHaken(std::move(vorher_)); }
    int gefragt = 0;
    std::string titel;

private:
    TModalHaken vorher_;
};

// A catalogue of the test in place of the shell's.
template <class K> class TTestKatalog {
public:
    TTestKatalog(K*& global, const std::string& ordner)
        : global_(global), vorher_(global), katalog(ordner) {
        global_ = &katalog;
    }
    ~TTestKatalog() { global_ = vorher_; }
    K*& global_;
    K* vorher_;
    K katalog;
};

} // namespace

TEST(AufbauInDatenbank, SchluesselDerKopie) {
    for (int art : {0, 3, 8}) {
        TRBauteil b;
        b.Bauteilart = int16_t(art);
        b.TypNummer = 4;
        b.Verwendungen.Add(TTypNummer{int16_t(art), 7});
        FuerAnwenderKatalog(b);
        EXPECT_EQ(b.Schluessel.Datenbank, 2);
        EXPECT_EQ(b.Schluessel.Gruppe, art + 1);
        EXPECT_EQ(b.Schluessel.Untergruppe, 0);
        EXPECT_EQ(b.Schluessel.Nummer, 0);
        EXPECT_EQ(b.TypNummer, -1);
        EXPECT_TRUE(b.Verwendungen.IsEmpty());
    }
    TRFenster f;
    f.TypNummer = 2;
    f.Verwendungen.Add(TTypNummer{10, 1});
    FuerAnwenderKatalog(f);
    EXPECT_EQ(f.Schluessel.Datenbank, 2);
    EXPECT_EQ(f.Schluessel.Gruppe, 0);
    EXPECT_EQ(f.TypNummer, -1);
    EXPECT_TRUE(f.Verwendungen.IsEmpty());
}

TEST(AufbauInDatenbank, BauteilGespeichertOderFehlerGemeldet) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    TProjektDialog* d = OffenerDialog();
    ASSERT_NE(d, nullptr);
    TProjekt* v = OffenesProjekt->AktuellesProjekt;
    ASSERT_FALSE(v->Bauteile->IsEmpty());
    TRBauteil* typ = (*v->Bauteile)[0];
    const int art = typ->Bauteilart;
    const int nummer = typ->TypNummer;
    const int anteile = typ->Flaechenanteile.GetItemsInContainer();
    const int verwendungen = typ->Verwendungen.GetItemsInContainer();

    struct Fall {
        bool schreibbar;
        const char* meldung;
        UINT icon;
    } const faelle[] = {
        {true, "Bauteil wurde in die Anwender-Datenbank gespeichert!", MB_ICONINFORMATION},
        {false, "Bauteil wurde nicht eingefügt!\nDatei: ", MB_ICONWARNING},
    };
    for (const Fall& f : faelle) {
        const std::string ordner =
            f.schreibbar ? u.verzeichnis.Datei("katalog") : u.verzeichnis.Datei("fehlt/gar");
        if (f.schreibbar) {
            std::filesystem::create_directories(ordner);
        }
        TTestKatalog<TBauteilDatei> k(BauteilKatalog, ordner);
        TNamensAntwort name("Meine Wand");
        TMessageBoxProtokoll meldungen;
        EXPECT_EQ(d->BauteilInDatenbankSpeichern(typ), f.schreibbar);
        EXPECT_EQ(name.gefragt, 1);
        EXPECT_EQ(AnsiNachUtf8(name.titel), "Bauteil in Bauteil-Datenbank speichern");
        ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
        const std::string text = AnsiNachUtf8(meldungen.Aufrufe()[0].text);
        EXPECT_EQ(text.rfind(f.meldung, 0), 0u) << text;
        EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].caption), "Bauteil in Datenbank speichern");
        EXPECT_EQ(meldungen.Aufrufe()[0].type & MB_ICONMASK, f.icon);
        if (f.schreibbar) {
            ASSERT_EQ(k.katalog.Liste.GetItemsInContainer(), 1);
            const TRBauteil* neu = k.katalog.Liste[0];
            EXPECT_STREQ(neu->Name, "Meine Wand");
            EXPECT_EQ(neu->Schluessel.Datenbank, 2);
            EXPECT_EQ(neu->Schluessel.Gruppe, art + 1);
            EXPECT_EQ(neu->TypNummer, -1);
            EXPECT_TRUE(neu->Verwendungen.IsEmpty());
            EXPECT_EQ(neu->Flaechenanteile.GetItemsInContainer(), anteile);
            // Read back from the file.
            TBauteilDatei wieder(ordner);
            EXPECT_EQ(wieder.Oeffnen(2), 0);
            ASSERT_EQ(wieder.Liste.GetItemsInContainer(), 1);
            EXPECT_STREQ(wieder.Liste[0]->Name, "Meine Wand");
        } else {
            EXPECT_EQ(k.katalog.Liste.GetItemsInContainer(), 0);
        }
    }
    // The project's type is untouched.
    EXPECT_EQ(typ->TypNummer, nummer);
    EXPECT_EQ(typ->Verwendungen.GetItemsInContainer(), verwendungen);
}

TEST(AufbauInDatenbank, AbbruchSpeichertNichts) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    TProjektDialog* d = OffenerDialog();
    TProjekt* v = OffenesProjekt->AktuellesProjekt;
    ASSERT_FALSE(v->Fenster->IsEmpty());
    TTestKatalog<TFensterDatei> k(FensterKatalog, u.verzeichnis.Pfad());
    TNamensAntwort name(nullptr);
    TMessageBoxProtokoll meldungen;
    EXPECT_FALSE(d->FensterInDatenbankSpeichern((*v->Fenster)[0]));
    EXPECT_EQ(AnsiNachUtf8(name.titel), "Fenster in Fenster-Datenbank speichern");
    EXPECT_TRUE(meldungen.Aufrufe().empty());
    EXPECT_EQ(k.katalog.Liste.GetItemsInContainer(), 0);
}

TEST(AufbauInDatenbank, FensterGespeichert) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    TProjektDialog* d = OffenerDialog();
    TProjekt* v = OffenesProjekt->AktuellesProjekt;
    ASSERT_FALSE(v->Fenster->IsEmpty());
    TTestKatalog<TFensterDatei> k(FensterKatalog, u.verzeichnis.Pfad());
    TNamensAntwort name("Holzfenster");
    TMessageBoxProtokoll meldungen;
    // The command of the menu acts on the build-up tree's selection.
    d->RBauteil = nullptr;
    d->RFenster = (*v->Fenster)[0];
    d->Gruppe = -1;
    d->SendMessage(WM_COMMAND, 3030, 0);
    ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
    EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].text),
              "Fenster wurde in die Anwender-Datenbank gespeichert!");
    EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].caption), "Fenster in Datenbank speichern");
    EXPECT_EQ(meldungen.Aufrufe()[0].type & MB_ICONMASK, UINT(MB_ICONINFORMATION));
    ASSERT_EQ(k.katalog.Liste.GetItemsInContainer(), 1);
    EXPECT_STREQ(k.katalog.Liste[0]->Name, "Holzfenster");
    EXPECT_EQ(k.katalog.Liste[0]->Schluessel.Datenbank, 2);
    EXPECT_EQ(k.katalog.Liste[0]->Schluessel.Gruppe, 0);
}

TEST(AufbauInDatenbank, OberbegriffUndLeereAuswahlAbgelehnt) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    TProjektDialog* d = OffenerDialog();
    struct Fall {
        int gruppe;
        const char* text;
    } const faelle[] = {
        {2, "Speichern nicht möglich.\nSie haben einen Oberbegriff ausgewählt. Wählen Sie ein "
            "Bauteil oder ein Fenster aus!"},
        {-1, "Kein Bauteil- / Fensteraufbau vorhanden!"},
    };
    for (const Fall& f : faelle) {
        d->RBauteil = nullptr;
        d->RFenster = nullptr;
        d->Gruppe = f.gruppe;
        TNamensAntwort name("x");
        TMessageBoxProtokoll meldungen;
        d->SendMessage(WM_COMMAND, 12207, 0);
        EXPECT_EQ(name.gefragt, 0);
        ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
        EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].text), f.text);
        EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].caption),
                  "Bauteil/Fenster in Datenbank speichern");
    }
}
