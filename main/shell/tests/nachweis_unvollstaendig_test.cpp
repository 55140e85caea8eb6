// A plant whose e_P the shipped tables cannot give: the results panel says the proof is not
// complete, why and what the user can do; table files the user completes are read at start
// and make e_P available; a file with a fault is named with its line and changes nothing.
#include "main/report/formelzeichen.h"
#include "main/shell/anlagentabellen.h"
#include "main/shell/ergebnis_anzeige.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/tests/baum_umgebung.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/gesamtprojekt.h"
#include "model/physics/anlage_fehlwerte.h"
#include "model/physics/tests/anlage_testvariante.h"
#include "model/projekt.h"
#include "plant_tables/benutzertabellen.h"
#include "platform/kern/text.h"
#include "platform/qt/tastatur_haken.h"

#include <gtest/gtest.h>

#include <QMessageBox>

#include <cstring>
#include <filesystem>

namespace {

std::string Feld(TProjektDialog& d, int id) {
    TWindow* w = d.GetDlgItem(id);
    return w ? AnsiNachUtf8(w->GetWindowTextString()) : std::string("(fehlt)");
}

// A plain condensing boiler with radiators and building-central hot water without storage,
// by the table method, on an entered 100 m² with 60 kWh/(m²a).
void Brennwertkessel(TProjekt& v) {
    v.q_hQuelle = 2;
    v.A_N_Eingabe = 100;
    v.q_h_Eingabe = 60;
    BrennwertkesselTabellenverfahren(v);
}

void Benutzertabelle(const std::string& datei, const std::string& zeile100) {
    std::filesystem::create_directories(AnlagentabellenOrdner());
    TextAlsDatei(AnlagentabellenOrdner() + "/" + datei, FlaechentabelleMitZeile100(zeile100));
}

} // namespace

TEST(NachweisUnvollstaendig, BeiblattAnlageOhneWertIstNichtVollstaendigNieNichtErfuellt) {
    TShellUmgebung u;
    TMessageBoxProtokoll boxen;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    TProjektDialog* d = OffenerDialog();
    ASSERT_NE(d, nullptr);
    TProjekt* v = OffenesProjekt->AktuellesProjekt;
    v->AnlagenVerfahren = 0;
    v->Beiblatt1AnlageNr = 1; // plant 2: no value of its table is known
    v->Neuberechnen();
    d->ErgebnisseAnzeigen();
    EXPECT_EQ(Feld(*d, 169), "Nachweis nicht vollständig: Anlagenaufwandszahl eP fehlt "
                             "(Tabellenwert der Anlage 2 nach Beiblatt 1)");
    EXPECT_EQ(Feld(*d, 131), " -- ");
    // H_T' is judged all the same and shows its figures.
    EXPECT_NE(Feld(*d, 170), " -- ");
    EXPECT_NE(Feld(*d, 171), " -- ");
    EXPECT_TRUE(d->GetDlgItem(205)->IsWindowVisible());
    const TErgebnisTexte e = ErgebnisseErmitteln(*v, OffenesProjekt->Beschreibung);
    EXPECT_EQ(e.bild, BMP_NACHWEIS_NICHT_GEFUEHRT);
    bool abhilfe = false;
    for (const TZusatzEintrag& z : e.eintraege) {
        abhilfe = abhilfe ||
                  z.text == FormelzeichenSetzen(UnvollstaendigAbhilfe(), TZeichenziel::Anzeige);
    }
    EXPECT_TRUE(abhilfe);
    EXPECT_NE(AnsiNachUtf8(UnvollstaendigAbhilfe()).find("Beispielanlagen"), std::string::npos);
    EXPECT_NE(AnsiNachUtf8(UnvollstaendigAbhilfe()).find("Direkte Eingabe"), std::string::npos);
    EXPECT_NE(AnsiNachUtf8(UnvollstaendigAbhilfe()).find("Tabellenwerte"), std::string::npos);
    EXPECT_TRUE(FensterAlsPNG(shell.Rahmen(),
                              std::string(KV_TEST_AUSGABE) + "/ergebnis_unvollstaendig.png"));
    EXPECT_TRUE(boxen.Aufrufe().empty());
}

TEST(NachweisUnvollstaendig, BenutzertabellenMachenEPImLaufendenProgrammVerfuegbar) {
    TShellUmgebung u;
    TMessageBoxProtokoll boxen;
    Benutzertabelle("c3_2b.csv", BenutzerZeileC3_2b);
    Benutzertabelle("c3_2c.csv", BenutzerZeileC3_2c);
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    EXPECT_TRUE(boxen.Aufrufe().empty());
    ASSERT_EQ(Benutzertabellen().Verwendet.size(), 2u);
    TProjektDialog* d = OffenerDialog();
    ASSERT_NE(d, nullptr);
    TProjekt* v = OffenesProjekt->AktuellesProjekt;
    Brennwertkessel(*v);
    v->Neuberechnen();
    EXPECT_TRUE(v->eP_Verfuegbar(0));
    d->ErgebnisseAnzeigen();
    EXPECT_EQ(Feld(*d, 169).find("nicht vollständig"), std::string::npos) << Feld(*d, 169);
    EXPECT_NE(Feld(*d, 131), " -- ");

    // The command shows which table files are in use; the program's data folder is the build
    // tree's, where the templates lie.
    ProgrammPfadSetzen(std::string(KV_TEST_AUSGABE) + "/daten");
    shell.Rahmen().SendMessage(WM_COMMAND, CM_ANLAGENTABELLEN, 0);
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    const std::string bericht = AnsiNachUtf8(boxen.Aufrufe()[0].text);
    EXPECT_NE(bericht.find("c3_2b.csv: 8 Werte ergänzt"), std::string::npos) << bericht;
    EXPECT_NE(bericht.find("c3_2c.csv: 8 Werte ergänzt"), std::string::npos) << bericht;
    EXPECT_NE(bericht.find(AnlagentabellenOrdner()), std::string::npos) << bericht;
    // It names the templates in the program's data folder, never the sources, and each table
    // that still lacks values with its files; the user's row of 100 m² leaves C.3-2b partial.
    EXPECT_NE(bericht.find(std::string(KV_TEST_AUSGABE) + "/daten/anlagentabellen\n"),
              std::string::npos)
        << bericht;
    EXPECT_EQ(bericht.find("plant_tables"), std::string::npos) << bericht;
    EXPECT_EQ(bericht.find("Quellen"), std::string::npos) << bericht;
    for (const char* zeile : {"\n  C.3-2b: c3_2b.csv (teilweise)\n",
                              "\n  C.3-4b: c3_4b.csv (teilweise), c3_4b_unten.csv (ohne Werte)\n",
                              "\n  C.1-3a: c1_3a.csv (ohne Werte), c1_3a_ohne_gutschrift.csv (ohne "
                              "Werte)\n",
                              "\n  Beiblatt 1: beiblatt1.csv (teilweise)\n"}) {
        EXPECT_NE(bericht.find(zeile), std::string::npos) << zeile << bericht;
    }
    // Complete tables are not listed.
    for (const char* datei : {"c1_2b.csv", "referenzklima.csv", "beispielanlagen.csv"}) {
        EXPECT_EQ(bericht.find(datei), std::string::npos) << datei;
    }
    // The text as the message box shows it, to look at.
    {
        QMessageBox box;
        box.setWindowTitle(QStringLiteral("Anlagentabellen"));
        box.setIcon(QMessageBox::Information);
        box.setText(QString::fromStdString(bericht));
        box.show();
        TApplication::PumpWaitingMessages();
        EXPECT_TRUE(box.grab().save(QString::fromUtf8(KV_TEST_AUSGABE "/anlagentabellen.png")));
    }
    // Every template the text sends the user to is there.
    for (const kvanlage_intern::TTabellendatei& t : kvanlage_intern::Tabellendateien()) {
        EXPECT_TRUE(
            std::filesystem::is_regular_file(AnlagentabellenVorlagenOrdner() + "/" + t.Datei))
            << t.Datei;
    }
}

TEST(NachweisUnvollstaendig, FehlerhafteBenutzertabelleWirdGemeldetUndAendertNichts) {
    TShellUmgebung u;
    TMessageBoxProtokoll boxen;
    Benutzertabelle("c3_2b.csv", "5.1,3.8,2.9,1.5,4.6,3.4,2.6,1,3");
    Benutzertabelle("c3_2c.csv", BenutzerZeileC3_2c);
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    const std::string meldung = AnsiNachUtf8(boxen.Aufrufe()[0].text);
    EXPECT_NE(meldung.find("c3_2b.csv, Zeile 3: 10 Zellen, erwartet 9"), std::string::npos)
        << meldung;
    EXPECT_NE(meldung.find("es gelten die ausgelieferten Tabellenwerte"), std::string::npos);
    TProjekt* v = OffenesProjekt->AktuellesProjekt;
    Brennwertkessel(*v);
    v->Neuberechnen();
    EXPECT_FALSE(v->eP_Verfuegbar(0));
    EXPECT_EQ(AnsiNachUtf8(UnvollstaendigText(*v)),
              "Nachweis nicht vollständig: Anlagenaufwandszahl e_P fehlt (Tabellenwert C.3-2b)");
}

// The panel of a variant whose primary energy cannot be checked: the verdict names the missing
// table values whatever H_T' gives; a failed H_T' stands in the list beside the ways on.
TEST(NachweisUnvollstaendig, PanelNenntFehlendeTabellenUndHT) {
    for (const int16_t ht : {int16_t(1), int16_t(2)}) {
        SCOPED_TRACE(ht);
        TBaumVariante t = BaumVariante();
        TProjekt& v = *t.v;
        v.Nutzung = 0;
        v.Innentemperatur = 0;
        v.NormaleInnentemperatur = 1;
        v.V_e = 500;
        v.A_Fenster = 30;
        v.A_Bauteile = 270;
        v.A_N = 160;
        v.H_T_Strich[0] = ht == 1 ? 0.4 : 0.9;
        v.H_T_Strich_max = 0.6;
        v.StatusQ_P[0] = StatusNichtPruefbar;
        v.StatusH_T[0] = ht;
        v.StatusWerte[0] = ht == 1 ? StatusNichtPruefbar : 2;
        v.NachweisErfuellt = 0;
        v.AnforderungenErfuellt = 1;
        TAnlagenFehlwerte& f = v.Anlagenfehlwerte;
        f.eP_Fehlt[0] = f.eP_Fehlt[1] = 1;
        f.eP_Grund = EPTabellenverfahrenWertFehlt;
        f.TeilFehlt[TabVTrinkwasser] = f.TeilFehlt[TabVHeizung] = 1;
        std::strcpy(f.FehlendeTabellen[TabVTrinkwasser], "C.1-2a");
        std::strcpy(f.FehlendeTabellen[TabVHeizung], "C.3-2b, C.3-2c");
        ASSERT_EQ(v.WelcherNachweisEnEV(), 0);
        const TErgebnisTexte e = ErgebnisseErmitteln(v, TBeschreibung());
        EXPECT_EQ(AnsiNachUtf8(e.felder.at(169)),
                  "Nachweis nicht vollständig: Anlagenaufwandszahl eP fehlt (Tabellenwerte "
                  "C.1-2a, C.3-2b, C.3-2c)");
        EXPECT_EQ(e.bild, BMP_NACHWEIS_NICHT_GEFUEHRT);
        bool htNichtErfuellt = false, abhilfe = false;
        for (const TZusatzEintrag& z : e.eintraege) {
            htNichtErfuellt = htNichtErfuellt ||
                              AnsiNachUtf8(z.text).find("HT' nicht erfüllt") != std::string::npos;
            abhilfe = abhilfe ||
                      z.text == FormelzeichenSetzen(UnvollstaendigAbhilfe(), TZeichenziel::Anzeige);
        }
        EXPECT_EQ(htNichtErfuellt, ht == 2);
        EXPECT_TRUE(abhilfe);
        // H_T' is judged and shown all the same.
        EXPECT_EQ(e.felder.at(170), ErgebnisZahl(ht == 1 ? 0.4 : 0.9));
    }
}
