// The variants manager: copying a variant copies its ".pb/.fb/.eb" digit files, deleting one
// deletes its files and moves those of the later variants one number down, with the KfW
// references following; ten variants are the most (the side files carry one digit); the
// comment is kept in pieces of 127 characters; names are cut to 29 characters and an empty one
// is refused. The dialog runs over the open project of the shell; a picture of it is written.
#include "main/shell/tests/projekt_umgebung.h"
#include "main/shell/varianten_manager.h"
#include "main/report/datenblatt_daten.h"
#include "model/beschreibung.h"
#include "model/projekt.h"
#include "platform/baumliste/sfttree.h"

#include <QImage>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The sample project copied to x.pbt, opened, with `anzahl` variants.
struct TVariantenProjekt {
    TVariantenProjekt(const TShellUmgebung& u, int anzahl) : projekt(ProgrammPfad) {
        pfad = ProjektKopie(u, "x.pbt");
        if (projekt.Oeffnen(pfad) != 0) {
            ADD_FAILURE() << "Beispielprojekt nicht lesbar";
            return;
        }
        while (projekt.Projekte->GetItemsInContainer() > anzahl) {
            projekt.ProjektLoeschen(projekt.Projekte->GetItemsInContainer() - 1);
        }
        while (projekt.Projekte->GetItemsInContainer() < anzahl) {
            projekt.ProjektKopieren(0);
        }
        projekt.ProjektAuswaehlen(0);
    }
    std::string Datei(const char* endung, int variante) const {
        return DatenblattDateiname(pfad, endung, variante);
    }
    std::vector<int> Nummern() const {
        std::vector<int> n;
        for (const TProjekt* v : *projekt.Projekte) {
            n.push_back(v->Variantennummer);
        }
        return n;
    }
    std::string pfad;
    TGesamtProjekt projekt;
};

void Befehl(TGestarteteShell& shell, UINT id) {
    shell.Client().SendMessage(WM_COMMAND, id, 0);
    TApplication::PumpWaitingMessages();
}

// Runs a script on the variants dialog when it opens; the script closes it or it is
// cancelled.
class TVariantenSkript {
public:
    explicit TVariantenSkript(std::function<void(TVariantenManagerDialog&)> skript)
        : vorher_(SetModalHaken([this, skript](TDialog& d) {
              if (auto* v = dynamic_cast<TVariantenManagerDialog*>(&d)) {
                  ++gelaufen;
                  skript(*v);
              }
          })) {}
    ~TVariantenSkript() { SetModalHaken(std::move(vorher_)); }
    int gelaufen = 0;

private:
    TModalHaken vorher_;
};

void Klick(TDialog& d, int id) {
    if (auto* b = dynamic_cast<TButton*>(d.GetDlgItem(id))) {
        b->Click();
    }
}

} // namespace

TEST(Varianten, KopierenKopiertSeitendateien) {
    TShellUmgebung u;
    TVariantenProjekt p(u, 3);
    TextAlsDatei(p.Datei(".pb", 1), "Projektdaten 1");
    TextAlsDatei(p.Datei(".fb", 1), "Fassaden 1");
    TextAlsDatei(p.Datei(".pb", 0), "Projektdaten 0");
    TVariantenVerwaltung w(p.projekt);
    EXPECT_EQ(w.Ausgewaehlt(), 0);
    ASSERT_TRUE(w.Auswaehlen(1));
    EXPECT_EQ(w.Kopieren(), TVariantenErgebnis::Erledigt);
    EXPECT_EQ(w.Anzahl(), 4);
    EXPECT_EQ(w.Ausgewaehlt(), 3);
    EXPECT_EQ(p.projekt.AktuellesProjekt->Variantennummer, 3);
    EXPECT_STREQ(p.projekt.AktuellesProjekt->Name, "Variante 3");
    EXPECT_EQ(DateiAlsText(p.Datei(".pb", 3)), "Projektdaten 1");
    EXPECT_EQ(DateiAlsText(p.Datei(".fb", 3)), "Fassaden 1");
    EXPECT_FALSE(fs::exists(p.Datei(".eb", 3)));
    EXPECT_EQ(DateiAlsText(p.Datei(".pb", 1)), "Projektdaten 1");
    // The copy's comment is its own.
    w.KommentarSetzen("nur die Kopie");
    ASSERT_TRUE(w.Auswaehlen(1));
    EXPECT_NE(w.Kommentar(), "nur die Kopie");
}

// A side file that cannot be copied (its target's name is taken by a folder) is reported; the
// variant is copied all the same.
TEST(Varianten, KopierfehlerGemeldetVarianteKopiert) {
    TShellUmgebung u;
    TVariantenProjekt p(u, 1);
    TextAlsDatei(p.Datei(".pb", 0), "pb0");
    TextAlsDatei(p.Datei(".eb", 0), "eb0");
    fs::create_directory(p.Datei(".pb", 1));
    TVariantenVerwaltung w(p.projekt);
    EXPECT_EQ(w.Kopieren(), TVariantenErgebnis::DateienFehler);
    EXPECT_EQ(w.Anzahl(), 2);
    EXPECT_EQ(w.Ausgewaehlt(), 1);
    // The other kinds are still copied.
    EXPECT_EQ(DateiAlsText(p.Datei(".eb", 1)), "eb0");
}

TEST(Varianten, LoeschenNummeriertDateienUndKfWUm) {
    TShellUmgebung u;
    TVariantenProjekt p(u, 4);
    for (int i = 0; i < 4; ++i) {
        TextAlsDatei(p.Datei(".pb", i), "pb" + std::to_string(i));
        TextAlsDatei(p.Datei(".fb", i), "fb" + std::to_string(i));
    }
    TextAlsDatei(p.Datei(".eb", 2), "eb2");
    struct Fall {
        int16_t vorher[2];
        int16_t nachher[2];
    } const faelle[] = {{{1, 3}, {0, 2}}};
    p.projekt.KfWVariante[0] = faelle[0].vorher[0];
    p.projekt.KfWVariante[1] = faelle[0].vorher[1];
    std::strcpy((*p.projekt.Projekte)[2]->Name, "Zweite");
    TVariantenVerwaltung w(p.projekt);
    ASSERT_TRUE(w.Auswaehlen(1));
    EXPECT_EQ(w.Loeschen(), TVariantenErgebnis::Erledigt);
    EXPECT_EQ(p.Nummern(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(w.Ausgewaehlt(), 0);
    EXPECT_EQ(p.projekt.AktuellesProjekt->Variantennummer, 0);
    EXPECT_STREQ((*p.projekt.Projekte)[1]->Name, "Zweite");
    EXPECT_EQ(p.projekt.KfWVariante[0], faelle[0].nachher[0]);
    EXPECT_EQ(p.projekt.KfWVariante[1], faelle[0].nachher[1]);
    for (const char* e : {".pb", ".fb"}) {
        const std::string s = std::string(e).substr(1);
        EXPECT_EQ(DateiAlsText(p.Datei(e, 0)), s + "0");
        EXPECT_EQ(DateiAlsText(p.Datei(e, 1)), s + "2");
        EXPECT_EQ(DateiAlsText(p.Datei(e, 2)), s + "3");
        EXPECT_FALSE(fs::exists(p.Datei(e, 3)));
    }
    EXPECT_EQ(DateiAlsText(p.Datei(".eb", 1)), "eb2");
    EXPECT_FALSE(fs::exists(p.Datei(".eb", 2)));

    // A reference to the deleted variant itself becomes 0.
    p.projekt.KfWVariante[0] = 2;
    p.projekt.KfWVariante[1] = 1;
    ASSERT_TRUE(w.Auswaehlen(2));
    EXPECT_EQ(w.Loeschen(), TVariantenErgebnis::Erledigt);
    EXPECT_EQ(p.projekt.KfWVariante[0], 0);
    EXPECT_EQ(p.projekt.KfWVariante[1], 1);
}

// Ten variants fill the ten digits of the side files: an eleventh is refused, and the last
// variant is never deleted.
TEST(Varianten, ElfteVarianteUndLetzteAbgelehnt) {
    TShellUmgebung u;
    TVariantenProjekt p(u, 10);
    TVariantenVerwaltung w(p.projekt);
    EXPECT_EQ(w.Kopieren(), TVariantenErgebnis::Abgelehnt);
    EXPECT_EQ(w.Anzahl(), 10);

    TVariantenProjekt eine(u, 1);
    TVariantenVerwaltung w1(eine.projekt);
    EXPECT_EQ(w1.Loeschen(), TVariantenErgebnis::Abgelehnt);
    EXPECT_EQ(w1.Anzahl(), 1);
}

TEST(Varianten, KommentarInStueckenVon127) {
    TShellUmgebung u;
    TVariantenProjekt p(u, 1);
    TVariantenVerwaltung w(p.projekt);
    std::string text;
    for (int i = 0; i < 300; ++i) {
        text += char('a' + i % 26);
    }
    w.KommentarSetzen(text);
    const auto& liste = *p.projekt.AktuellesProjekt->Kommentar;
    ASSERT_EQ(liste.GetItemsInContainer(), 3);
    const std::size_t laengen[] = {127, 127, 46};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(liste[i]->Nummer, i);
        EXPECT_EQ(std::strlen(liste[i]->Text), laengen[i]);
    }
    EXPECT_EQ(w.Kommentar(), text);
    // Line breaks survive a cut between their two bytes.
    const std::string zeilen = std::string(126, 'x') + "\nzweite Zeile";
    w.KommentarSetzen(zeilen);
    EXPECT_EQ(w.Kommentar(), zeilen);
    w.KommentarSetzen("");
    EXPECT_TRUE(liste.IsEmpty());
}

TEST(Varianten, Umbenennen) {
    TShellUmgebung u;
    TVariantenProjekt p(u, 1);
    TVariantenVerwaltung w(p.projekt);
    std::strcpy(p.projekt.AktuellesProjekt->Name, "Alt");
    EXPECT_FALSE(w.Umbenennen(""));
    EXPECT_STREQ(p.projekt.AktuellesProjekt->Name, "Alt");
    EXPECT_TRUE(w.Umbenennen(std::string(40, 'N')));
    EXPECT_EQ(std::string(p.projekt.AktuellesProjekt->Name), std::string(29, 'N'));
}

// The variants command of the running shell: copy with a comment, then "Öffnen". The copy is
// current afterwards, the project is modified and the status bar names the variant.
TEST(VariantenManagerDialog, KopierenKommentierenOeffnen) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    ASSERT_NE(OffenesProjekt, nullptr);
    while (OffenesProjekt->Projekte->GetItemsInContainer() > 1) {
        OffenesProjekt->ProjektLoeschen(OffenesProjekt->Projekte->GetItemsInContainer() - 1);
    }
    OffenesProjekt->ProjektAuswaehlen(0);
    ProjektGeaendert = 0;
    bool bild = false;
    int zeilen = -1;
    bool loeschenVorher = true;
    bool loeschenNachher = false;
    TVariantenSkript skript([&](TVariantenManagerDialog& d) {
        loeschenVorher = d.GetDlgItem(IDC_VAR_LOESCHEN)->IsWindowEnabled();
        Klick(d, IDC_VAR_KOPIEREN);
        zeilen = d.Liste()->Zeilenzahl();
        loeschenNachher = d.GetDlgItem(IDC_VAR_LOESCHEN)->IsWindowEnabled();
        d.KommentarFeld()->Eintippen(Utf8NachAnsi("Dämmung 16 cm").c_str());
        auto* w = static_cast<QWidget*>(d.GetHandle());
        bild = w->grab().toImage().save(QString::fromUtf8(KV_TEST_AUSGABE "/viruzo_varianten.png"));
        d.GetDlgItem(IDOK)->SetFocus();
        Klick(d, IDOK);
    });
    TMessageBoxProtokoll meldungen;
    Befehl(shell, 6100);
    EXPECT_EQ(skript.gelaufen, 1);
    EXPECT_TRUE(meldungen.Aufrufe().empty());
    EXPECT_TRUE(bild);
    EXPECT_FALSE(loeschenVorher);
    EXPECT_TRUE(loeschenNachher);
    EXPECT_EQ(zeilen, 2);
    ASSERT_EQ(OffenesProjekt->Projekte->GetItemsInContainer(), 2);
    EXPECT_EQ(OffenesProjekt->AktuellesProjekt->Variantennummer, 1);
    EXPECT_EQ(ProjektGeaendert, 1);
    EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Geändert");
    EXPECT_EQ(Feldtext(&TStatusBarZeit::VarianteFeld), "Variante 1");
    TVariantenVerwaltung w(*OffenesProjekt);
    EXPECT_EQ(AnsiNachUtf8(w.Kommentar()), "Dämmung 16 cm");
    ProjektGeaendert = 0;
}

TEST(VariantenManagerDialog, ElfteVarianteMitMeldung) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    while (OffenesProjekt->Projekte->GetItemsInContainer() < 10) {
        OffenesProjekt->ProjektKopieren(0);
    }
    TVariantenSkript skript([&](TVariantenManagerDialog& d) {
        Klick(d, IDC_VAR_KOPIEREN);
        d.CloseWindow(IDOK);
    });
    TMessageBoxProtokoll meldungen;
    Befehl(shell, 6100);
    ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
    EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].text),
              "Sie können nicht mehr als 10 Varianten anlegen! Löschen Sie eine Variante und "
              "wiederholen Sie den Kopiervorgang!");
    EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].caption), "Variante kopieren");
    EXPECT_EQ(meldungen.Aufrufe()[0].type & MB_ICONMASK, UINT(MB_ICONWARNING));
    EXPECT_EQ(OffenesProjekt->Projekte->GetItemsInContainer(), 10);
    ProjektGeaendert = 0;
}

// Delete asks with the variant's name; No keeps it, Yes deletes it and variant 0 is current.
TEST(VariantenManagerDialog, LoeschenFragt) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    while (OffenesProjekt->Projekte->GetItemsInContainer() < 3) {
        OffenesProjekt->ProjektKopieren(0);
    }
    OffenesProjekt->ProjektAuswaehlen(2);
    std::strcpy(OffenesProjekt->AktuellesProjekt->Name, "Holzfenster");
    TVariantenSkript skript([&](TVariantenManagerDialog& d) {
        Klick(d, IDC_VAR_LOESCHEN);
        Klick(d, IDC_VAR_LOESCHEN);
        d.CloseWindow(IDOK);
    });
    TMessageBoxProtokoll meldungen({IDNO, IDYES});
    Befehl(shell, 6100);
    ASSERT_EQ(meldungen.Aufrufe().size(), 2u);
    EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].text),
              "Holzfenster löschen? Alle Daten der Variante gehen verloren.");
    EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].caption), "Variante löschen");
    EXPECT_EQ(meldungen.Aufrufe()[0].type & MB_TYPEMASK, UINT(MB_YESNO));
    EXPECT_EQ(OffenesProjekt->Projekte->GetItemsInContainer(), 2);
    EXPECT_EQ(OffenesProjekt->AktuellesProjekt->Variantennummer, 0);
    ProjektGeaendert = 0;
}

// Renaming in place: an empty name is refused and the edit stays; a long one is cut.
TEST(VariantenManagerDialog, NameImListenfeld) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    ProjektGeaendert = 0;
    bool leerBleibtOffen = false;
    std::string zelle;
    TMessageBoxProtokoll meldungen;
    TVariantenSkript skript([&](TVariantenManagerDialog& d) {
        d.Liste()->CaretSetzen(d.Verwaltung()->Ausgewaehlt());
        d.NameBeginnen();
        if (!d.NamenFeld()) {
            return;
        }
        d.NamenFeld()->SetText("");
        leerBleibtOffen = !d.NameBeenden() && d.NamenFeld() != nullptr;
        d.NamenFeld()->SetText(std::string(40, 'W').c_str());
        d.SendMessage(WM_COMMAND, IDOK, 0);
        zelle = d.Liste()->ZellText(d.Verwaltung()->Ausgewaehlt(), 0);
        d.CloseWindow(IDOK);
    });
    Befehl(shell, 6100);
    EXPECT_TRUE(leerBleibtOffen);
    ASSERT_EQ(meldungen.Aufrufe().size(), 1u);
    EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].text), "Geben Sie einen Variantennamen ein!");
    EXPECT_EQ(AnsiNachUtf8(meldungen.Aufrufe()[0].caption), "Eingabe-Prüfung");
    EXPECT_EQ(zelle, std::string(29, 'W'));
    EXPECT_EQ(std::string(OffenesProjekt->AktuellesProjekt->Name), std::string(29, 'W'));
    EXPECT_EQ(ProjektGeaendert, 1);
    ProjektGeaendert = 0;
}

// Choosing another row stores the comment typed for the one before and shows the comment of
// the chosen one; Enter away from "Öffnen" keeps the dialog open; the help button asks for
// topic 1124; the popup menu offers "Löschen" only with more than one variant.
TEST(VariantenManagerDialog, AuswahlKommentarHilfeMenue) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    while (OffenesProjekt->Projekte->GetItemsInContainer() > 1) {
        OffenesProjekt->ProjektLoeschen(OffenesProjekt->Projekte->GetItemsInContainer() - 1);
    }
    OffenesProjekt->ProjektKopieren(0);
    OffenesProjekt->ProjektAuswaehlen(0);
    TVariantenVerwaltung(*OffenesProjekt).KommentarSetzen("Kommentar 0");
    OffenesProjekt->ProjektAuswaehlen(1);
    TVariantenVerwaltung(*OffenesProjekt).KommentarSetzen("");
    ProjektGeaendert = 0;

    std::vector<std::vector<bool>> menues;
    TPopupHaken popupVorher = SetPopupHaken([&](const TMenu&, const std::vector<bool>& frei) {
        menues.push_back(frei);
        return UINT(0);
    });
    std::string gezeigt;
    std::string vorherGespeichert;
    bool bleibtOffen = false;
    TVariantenSkript skript([&](TVariantenManagerDialog& d) {
        const LPARAM liste = reinterpret_cast<LPARAM>(d.Liste()->GetHandle());
        d.KommentarFeld()->Eintippen("neu in 1");
        d.Liste()->Auswaehlen(0);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_VAR_LISTE, BLN_AUSWAHL), liste);
        gezeigt = d.KommentarFeld()->GetTextString();
        vorherGespeichert =
            (*OffenesProjekt->Projekte)[1]->Kommentar->GetItemsInContainer() == 1
                ? std::string((*OffenesProjekt->Projekte)[1]->Kommentar->operator[](0)->Text)
                : std::string("<leer>");
        d.Liste()->SetFocus();
        d.SendMessage(WM_COMMAND, IDOK, 0);
        bleibtOffen = d.IsWindow();
        Klick(d, IDC_VAR_HILFE);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_VAR_LISTE, BLN_KONTEXT_MAUS), liste);
        Klick(d, IDC_VAR_LOESCHEN);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_VAR_LISTE, BLN_KONTEXT_MAUS), liste);
        d.CloseWindow(IDOK);
    });
    TMessageBoxProtokoll meldungen({IDYES});
    Befehl(shell, 6100);
    SetPopupHaken(std::move(popupVorher));
    EXPECT_EQ(gezeigt, "Kommentar 0");
    EXPECT_EQ(vorherGespeichert, "neu in 1");
    EXPECT_TRUE(bleibtOffen);
    ASSERT_EQ(u.hilfe.size(), 1u);
    EXPECT_EQ(u.hilfe[0].daten, DWORD(HILFE_VARIANTEN));
    ASSERT_EQ(menues.size(), 2u);
    EXPECT_EQ(menues[0], (std::vector<bool>{true, true}));
    EXPECT_EQ(menues[1], (std::vector<bool>{true, false}));
    ASSERT_EQ(OffenesProjekt->Projekte->GetItemsInContainer(), 1);
    // Variant 0 was chosen and then deleted; the typed comment went with variant 1, now 0.
    EXPECT_EQ(TVariantenVerwaltung(*OffenesProjekt).Kommentar(), "neu in 1");
    EXPECT_EQ(ProjektGeaendert, 1);
    ProjektGeaendert = 0;
}
