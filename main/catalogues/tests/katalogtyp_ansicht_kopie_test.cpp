// Showing a catalogue type (data sheet, periodic sheet, temperature curves, list output, info)
// leaves its record as the file holds it: the list keeps following what another program saves
// to it, and an editor opened on it later saves without a false conflict question. A turn of
// the type in its data sheet that its file did not take is said.
#include "bauteil_katalog_umgebung.h"
#include "main/documents/data_sheets/datenblatt_hilfen.h"
#include "main/documents/dokumente.h"
#include "main/report/ansichten.h"
#include "main/report/berichtsbefehle_dienste.h"
#include "model/drawings/tests/beispielwand.h"
#include "platform/kern/binio.h"
#include "testing/seiten/seiten_werkzeug.h"
#include "testing/test_hilfen.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

std::string AkForm(const TRBauteil& b) {
    TBinaerSchreiber s;
    b.Speichern(s);
    return s.Daten();
}

// A layered outer wall as an older program computed it: its stored results are not what its
// layers give now, as with the maker's types.
TRBauteil* AkWand(const char* name, int datenbank) {
    TRBauteil* typ = NeuerTyp(name, datenbank, 0, 0, 0, 0);
    typ->FlaechenanteilNeu();
    WandRechnen(*typ->Flaechenanteile[0], *typ, Beispielwand());
    typ->U += 0.004;
    typ->Flaechenanteile[0]->Theta_si += 0.3;
    return typ;
}

TRBauteil* AkSatz(int datenbank, const std::string& name) {
    for (TRBauteil* b : BauteilKatalog->Liste) {
        if (b->Schluessel.Datenbank == datenbank && std::string(b->Name) == name) {
            return b;
        }
    }
    return nullptr;
}

// Another running program renames the user's type in the file.
void AkUmbenennen(const std::string& ordner, const std::string& alt, const char* neu) {
    TBauteilDatei andere(ordner);
    ASSERT_EQ(andere.Oeffnen(2), 0);
    TRBauteil* seiner = nullptr;
    for (TRBauteil* t : andere.Liste) {
        if (std::string(t->Name) == alt) {
            seiner = t;
        }
    }
    ASSERT_NE(seiner, nullptr);
    ASSERT_EQ(andere.Umbenennen(seiner, neu), 1);
}

TBauteilDateiDialog* AkKatalogOeffnen(TKatalogeUmgebung& k) {
    TDateiWindow* fenster = BauteilKatalogOeffnen(k.Client());
    Verarbeiten();
    return fenster ? dynamic_cast<TBauteilDateiDialog*>(fenster->Dialog) : nullptr;
}

std::vector<std::string> AkTexte(TDatenWindow& w) {
    std::vector<std::string> texte;
    const std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(w);
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        for (const std::string& t : SeitenTexte(seiten, int(i))) {
            texte.push_back(t);
        }
    }
    return texte;
}

bool AkEnthaelt(const std::vector<std::string>& texte, const std::string& stueck) {
    for (const std::string& t : texte) {
        if (t.find(stueck) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(KatalogtypAnsicht, BlaetterLassenDenSatzUnberuehrtListeUndEditorFolgenAnderemProgramm) {
    DokumenteRegistrieren();
    TKatalogeUmgebung k;
    const std::string ordner = k.u.verzeichnis.Pfad();
    {
        TBauteilDatei d(ordner);
        ASSERT_EQ(d.Oeffnen(1), 0);
        ASSERT_EQ(d.Einfuegen(AkWand("Herstellerwand", 1)), 1);
        ASSERT_EQ(d.Speichern(1), 1);
    }
    k.BauteilKatalogLesen();
    TBauteilDateiDialog* dlg = AkKatalogOeffnen(k);
    ASSERT_NE(dlg, nullptr);
    // The maker's type copied into the user's catalogue, as the user does it.
    ZeileAnklicken(*dlg->Liste(), "Herstellerwand");
    {
        TMessageBoxProtokoll boxen({IDOK});
        Klicken(dlg->Steuer(IDC_BTK_KOPIEREN));
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    }
    Klicken(dlg->Steuer(IDC_BTK_ANWENDER));
    ZeileAnklicken(*dlg->Liste(), "Herstellerwand");
    TRBauteil* satz = AkSatz(2, "Herstellerwand");
    ASSERT_NE(satz, nullptr);
    const std::string vorher = AkForm(*satz);
    {
        // Computed anew, the type is not what its record holds.
        TRBauteil neu(*satz);
        neu.Neuberechnen(0, 0, true);
        ASSERT_FALSE(AkForm(neu) == vorher);
    }

    for (UINT befehl : {CM_BTK_DATENBLATT, CM_BTK_PERIODISCH, CM_BTK_TEMPERATURVERLAUF}) {
        dlg->SendMessage(WM_COMMAND, WPARAM(befehl), 0);
        Verarbeiten();
    }
    Klicken(dlg->Steuer(IDC_BTK_AUSGABE));
    {
        TModalSkript s([](TDialog& d) { Klicken(d.ChildWithId(IDCANCEL)); });
        Klicken(dlg->Steuer(IDC_BTK_INFO));
    }
    ASSERT_EQ(BauteilDatenWindows.size(), 1u);
    ASSERT_EQ(PeriodenDatenWindows.size(), 1u);
    ASSERT_EQ(VergleichDatenWindows.size(), 1u);
    ASSERT_NE(BtAusDateiWindow, nullptr);
    std::vector<TDatenWindow*> blaetter;
    for (TWindow* f : {BauteilDatenWindows[0], PeriodenDatenWindows[0], VergleichDatenWindows[0],
                       BtAusDateiWindow}) {
        auto* w = dynamic_cast<TDatenWindow*>(f);
        ASSERT_NE(w, nullptr);
        blaetter.push_back(w);
        // Every page drawn, each pass computing what it shows.
        AkTexte(*w);
    }
    // Compared whole (a binary form).
    EXPECT_TRUE(AkForm(*satz) == vorher);
    // The pages show what the layers give.
    {
        TRBauteil neu(*satz);
        neu.Neuberechnen(0, 0, true);
        EXPECT_TRUE(AkEnthaelt(AkTexte(*blaetter[0]), datenblatt::Zahl("%4.3lf", neu.U)));
        EXPECT_FALSE(AkEnthaelt(AkTexte(*blaetter[0]), datenblatt::Zahl("%4.3lf", satz->U)));
    }

    AkUmbenennen(ordner, "Herstellerwand", "Umbenannt");
    EXPECT_TRUE(BauteilKatalog->Abgleichen());
    EXPECT_EQ(std::string(satz->Name), "Umbenannt");
    Klicken(dlg->Steuer(IDC_BTK_ANWENDER));
    ZeileAnklicken(*dlg->Liste(), "Umbenannt");
    // The open sheets follow the record.
    Verarbeiten();
    EXPECT_TRUE(AkEnthaelt(AkTexte(*blaetter[0]), "Umbenannt"));
    blaetter[0]->SeiteZeigen(1);
    Verarbeiten();
    EXPECT_TRUE(BildSpeichern(*blaetter[0], "katalogtyp_datenblatt_umbenannt.png"));

    // An editor opened now saves without a question.
    Klicken(dlg->Steuer(IDC_BTK_AENDERN));
    TBauteilDialog* editor = nullptr;
    for (TWindow* w : BauteilWindows) {
        if (auto* e = dynamic_cast<TBauteilWindow*>(w);
            e && e->Dialog && e->Dialog->Katalogsatz == satz) {
            editor = e->Dialog;
        }
    }
    ASSERT_NE(editor, nullptr);
    TextKopieren(editor->Bauteil->Name, sizeof editor->Bauteil->Name, "Meine");
    editor->Geaendert = 1;
    {
        TMessageBoxProtokoll boxen;
        Klicken(editor->ChildWithId(IDOK));
        EXPECT_TRUE(boxen.Aufrufe().empty());
    }
    bool meine = false;
    {
        TBauteilDatei d(ordner);
        ASSERT_EQ(d.Oeffnen(2), 0);
        for (const TRBauteil* t : d.Liste) {
            meine = meine || std::string(t->Name) == "Meine";
            EXPECT_NE(std::string(t->Name), "Herstellerwand");
        }
    }
    EXPECT_TRUE(meine);
}

// "Um 90° drehen" in the data sheet of a user's type: only the turn is written, into the
// record as its file holds it; a change another program saved meanwhile stays with it.
TEST(KatalogtypAnsicht, DrehungImDatenblattGespeichertOderGesagt) {
    DokumenteRegistrieren();
    for (const bool anderesProgramm : {false, true}) {
        SCOPED_TRACE(anderesProgramm ? "anderes Programm" : "allein");
        TKatalogeUmgebung k;
        const std::string ordner = k.u.verzeichnis.Pfad();
        {
            TBauteilDatei d(ordner);
            ASSERT_EQ(d.Oeffnen(2), 0);
            ASSERT_EQ(d.Einfuegen(AkWand("Drehwand", 2)), 1);
        }
        k.BauteilKatalogLesen();
        TBauteilDateiDialog* dlg = AkKatalogOeffnen(k);
        ASSERT_NE(dlg, nullptr);
        Klicken(dlg->Steuer(IDC_BTK_ANWENDER));
        ZeileAnklicken(*dlg->Liste(), "Drehwand");
        TRBauteil* satz = AkSatz(2, "Drehwand");
        ASSERT_NE(satz, nullptr);
        // A wall: its heat flows horizontally, its drawing is turned.
        const int16_t vorher = satz->Waermestromrichtung;
        ASSERT_EQ(vorher, 2);
        dlg->SendMessage(WM_COMMAND, WPARAM(CM_BTK_DATENBLATT), 0);
        Verarbeiten();
        ASSERT_EQ(BauteilDatenWindows.size(), 1u);
        auto* blatt = dynamic_cast<TDatenWindow*>(BauteilDatenWindows[0]);
        ASSERT_NE(blatt, nullptr);
        AkTexte(*blatt);
        if (anderesProgramm) {
            AkUmbenennen(ordner, "Drehwand", "Umbenannt");
        }
        {
            TMessageBoxProtokoll boxen;
            blatt->SendMessage(WM_COMMAND, WPARAM(CM_UM_90_DREHEN), 0);
            Verarbeiten();
            EXPECT_TRUE(boxen.Aufrufe().empty());
        }
        TBauteilDatei d(ordner);
        ASSERT_EQ(d.Oeffnen(2), 0);
        const TRBauteil* imFile = nullptr;
        for (const TRBauteil* t : d.Liste) {
            if (t->Schluessel.LaufendeNummer == satz->Schluessel.LaufendeNummer) {
                imFile = t;
            }
        }
        ASSERT_NE(imFile, nullptr);
        EXPECT_EQ(std::string(imFile->Name), anderesProgramm ? "Umbenannt" : "Drehwand");
        EXPECT_EQ(imFile->Waermestromrichtung, vorher ^ 2);
        // The record holds what its file holds.
        EXPECT_EQ(std::string(satz->Name), imFile->Name);
        EXPECT_EQ(satz->Waermestromrichtung, imFile->Waermestromrichtung);
    }
}
