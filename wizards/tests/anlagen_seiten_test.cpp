// The plant pages of the project-settings wizard: the Beiblatt 1 filter with its count, list
// and plant description, the example plants, the description memos, the heat demand for eP,
// the default primary-energy factors and the enabling rules of the table-method pages, and the
// summary that shows the plant description text.
#include "projekteinstellungen_umgebung.h"

#include "plant_tables/beispielanlagen.h"
#include "plant_tables/benutzertabellen.h"
#include "platform/qt/fenster.h"
#include "wizards/anlagen_tabv_beschreibung.h"

#include <QImage>
#include <QTest>

using namespace formulare;
using zodudovu::A;
using zodudovu::Text;

namespace {

class AnlagenSeitenTest : public pjtest::PJFormTest {
protected:
    void TearDown() override {
        BildschirmSetzen(1024, 768, 16);
        PJFormTest::TearDown();
    }
    void Bild(const char* name) {
        auto* w = static_cast<QWidget*>(form->Handle());
        EXPECT_TRUE(
            w->grab().toImage().save(QString(KV_TEST_AUSGABE "/anlagen_seite_") + name + ".png"));
    }
    // A record with the table method and all three plants.
    static TProjekteinstellungenDaten Tabellenverfahren() {
        TProjekteinstellungenDaten d = pjtest::Satz();
        d.VerfahrenEP = 2;
        d.TabHeizung = d.TabTrinkwasser = d.TabLueftung = 1;
        return d;
    }
};

} // namespace

TEST_F(AnlagenSeitenTest, BeiblattAlleAnlagenZaehlen71UndListen73) {
    Oeffnen(pjtest::Satz());
    Zeige(form->TabSheetHABeiblatt);
    EXPECT_EQ(form->LabelAnzahlAnlagenBeiblatt1->Caption(), "71");
    auto& liste = form->ComboBoxAnlagenAuswahl->Items();
    ASSERT_EQ(liste.Count(), 73);
    EXPECT_EQ(liste[0].rfind("Anlage 1: ", 0), 0u);
    EXPECT_EQ(liste[11].rfind("Anlage 12: ", 0), 0u);
    EXPECT_EQ(liste[59].rfind("Anlage 60: ", 0), 0u);
    EXPECT_EQ(liste[60].rfind("Anlage 60a: ", 0), 0u);
    EXPECT_EQ(liste[61].rfind("Anlage 61: ", 0), 0u);
    EXPECT_EQ(liste[62].rfind("Anlage 61a: ", 0), 0u);
    EXPECT_EQ(liste[63].rfind("Anlage 62: ", 0), 0u);
    EXPECT_EQ(liste[72].rfind("Anlage 71: ", 0), 0u);
    EXPECT_EQ(int(form->BblMenge.size()), 73);
}

TEST_F(AnlagenSeitenTest, BeiblattWahlSetztAnlageUndBeschreibung) {
    Oeffnen(pjtest::Satz());
    Zeige(form->TabSheetHABeiblatt);
    auto* box = form->ComboBoxAnlagenAuswahl;
    // 60a and 61a carry the warning of the electricity factor; a plant whose table is not
    // complete says so and what the user can do; then the hot-water heading.
    struct Fall {
        int eintrag, anlage;
        bool warnung;
        const char* hinweis; // first line of the table note, or null
    };
    const char* keine = "Für diese Anlage liegen keine Tabellenwerte";
    const char* einzelne = "Für diese Anlage liegen nur einzelne Tabellenwerte";
    for (const Fall f :
         {Fall{60, 60, true, keine}, Fall{62, 62, true, keine}, Fall{11, 11, false, keine},
          Fall{59, 59, false, einzelne}, Fall{3, 3, false, nullptr}}) {
        box->Auswaehlen(f.eintrag);
        EXPECT_EQ(form->BblAnlage, f.anlage);
        auto& z = form->RichEditTWW->Lines();
        ASSERT_GT(z.Count(), 6);
        int k = 0;
        if (f.warnung) {
            EXPECT_EQ(z[0], Text(239));
            EXPECT_EQ(z[1], "");
            k = 2;
        }
        if (f.hinweis) {
            EXPECT_EQ(z[k].rfind(A(f.hinweis), 0), 0u) << f.eintrag << " " << z[k];
            EXPECT_EQ(z[k + 1].rfind("Abhilfe: ", 0), 0u) << f.eintrag;
            EXPECT_EQ(z[k + 2], "");
            k += 3;
        }
        EXPECT_EQ(z[k], Text(240)) << f.eintrag;
        EXPECT_EQ(z[k + 1], "");
    }
    EXPECT_EQ(Text(239), "ACHTUNG: Ausnahmeregelung: Strom mit fP=2,0 gerechnet!");
    // Leaving for the plant page and coming back keeps the choice.
    box->Auswaehlen(41);
    form->PageControl1->SetActivePage(form->TabSheetHABeiblatt2);
    Zeige(form->TabSheetHABeiblatt);
    EXPECT_EQ(box->ItemIndex(), 41);
    EXPECT_EQ(form->BblAnlage, 41);
}

TEST_F(AnlagenSeitenTest, FilterKlickBautListeNeuUndWaehltDieErsteAnlage) {
    Oeffnen(pjtest::Satz());
    Zeige(form->TabSheetHABeiblatt);
    form->ComboBoxAnlagenAuswahl->Auswaehlen(30);
    // Electric heating: 60, 60a, 61, 61a, 62, 63; 60a and 61a are not counted.
    form->RGBblHeizsystem->SetItemIndex(4);
    EXPECT_EQ(form->LabelAnzahlAnlagenBeiblatt1->Caption(), "4");
    EXPECT_EQ(form->ComboBoxAnlagenAuswahl->Items().Count(), 6);
    EXPECT_EQ(form->ComboBoxAnlagenAuswahl->ItemIndex(), 0);
    EXPECT_EQ(form->BblAnlage, 59);
    form->ComboBoxAnlagenAuswahl->Auswaehlen(3);
    EXPECT_EQ(form->BblAnlage, 62);

    // The adaptation group of eP rebuilds the list as well and takes its first plant.
    form->RGePAnpassen->SetItemIndex(1);
    EXPECT_EQ(form->ComboBoxAnlagenAuswahl->ItemIndex(), 0);
    EXPECT_EQ(form->BblAnlage, 59);

    // No plant passes: count 0, an empty list, plant index 0.
    form->RGBblLueftungsanlagen->SetItemIndex(4);
    form->RGBblHeizsystem->SetItemIndex(5);
    EXPECT_EQ(form->LabelAnzahlAnlagenBeiblatt1->Caption(), "0");
    EXPECT_EQ(form->ComboBoxAnlagenAuswahl->Items().Count(), 0);
    EXPECT_EQ(form->BblAnlage, 0);
    Bild("beiblatt_filter_leer");
}

TEST_F(AnlagenSeitenTest, BeispielanlageStehtAnIhremPlatz) {
    Oeffnen(pjtest::Satz());
    TRichEdit* const felder[6] = {form->RichEditAnlage1, form->RichEditAnlage2,
                                  form->RichEditAnlage3, form->RichEditAnlage4,
                                  form->RichEditAnlage5, form->RichEditAnlage6};
    form->CBAnlagen->SetItemIndex(-1);
    Zeige(form->TabSheetAufwandszahlen02);
    for (TRichEdit* r : felder) {
        EXPECT_FALSE(r->Visible());
    }
    form->CBAnlagen->Auswaehlen(3);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(felder[k]->Visible(), k == 3) << k;
    }
    EXPECT_EQ(felder[3]->Left(), 260);
    EXPECT_EQ(felder[3]->Top(), 94);
    EXPECT_EQ(felder[3]->Lines()[0],
              A("Anlage 4 - Brennwertkessel und Lüftungsanlage mit Wärmerückgewinnung"));
    EXPECT_NE(felder[3]->Text().find(A("Erzeugung: Wärmerückgewinnung 80%")), std::string::npos);
    form->CBAnlagen->Auswaehlen(5);
    // The title of plant 6 takes two lines.
    EXPECT_EQ(felder[5]->Lines()[1], A("dezentrale Trinkwassererwärmung"));
    Bild("c5_anlage6");

    // Large system fonts.
    BildschirmSetzen(1024, 768, 20);
    form->CBAnlagen->Auswaehlen(0);
    EXPECT_EQ(felder[0]->Left(), 320);
    EXPECT_EQ(felder[0]->Top(), 116);
    EXPECT_FALSE(felder[5]->Visible());
}

TEST_F(AnlagenSeitenTest, BeschreibungDerAnlageAufZweiSeitenGleich) {
    Oeffnen(pjtest::Satz());
    Zeige(form->TabSheetAufwandszahlen03);
    form->MemoBeschreibungAnlage_eP->SetText("Gas-Brennwertkessel\r\nmit Solaranlage");
    Zeige(form->TabSheetAufwandszahlen04);
    EXPECT_EQ(form->MemoBeschreibungAnlage_qP->Text(), "Gas-Brennwertkessel\r\nmit Solaranlage");
    form->MemoBeschreibungAnlage_qP->SetText("Fernwärme");
    Zeige(form->TabSheetAufwandszahlen05);
    EXPECT_EQ(form->MemoBeschreibungAnlage_eP->Text(), "Fernwärme");
}

TEST_F(AnlagenSeitenTest, DirekteEingabeTrittAnDieStelleDerNachtabschaltung) {
    Oeffnen(pjtest::Satz());
    Zeige(form->TabSheetTabV1);
    EXPECT_TRUE(form->GroupBoxNachtabschaltung->Visible());
    EXPECT_FALSE(form->GroupBoxDirekteEingabe->Visible());
    form->RGHeizwaermebedarf->SetItemIndex(2);
    EXPECT_FALSE(form->GroupBoxNachtabschaltung->Visible());
    EXPECT_TRUE(form->GroupBoxDirekteEingabe->Visible());
    EXPECT_EQ(form->GroupBoxDirekteEingabe->Top(), form->GroupBoxNachtabschaltung->Top());
    Bild("tabv1_direkte_eingabe");
    form->RGHeizwaermebedarf->SetItemIndex(1);
    EXPECT_TRUE(form->GroupBoxNachtabschaltung->Visible());
    EXPECT_FALSE(form->GroupBoxDirekteEingabe->Visible());
}

// The default f_P of every carrier list, with the rule of electricity 2.0.
TEST_F(AnlagenSeitenTest, PrimaerenergiefaktorenDerEnergietraeger) {
    struct Fall {
        const char* liste; // "TWW", "HA", "SL", "WP", "HR"
        int item;
        bool regel;
        int heizsystem;
        int twwVerteilung;
        const char* fP;
    };
    const Fall faelle[] = {
        {"TWW", 0, false, 0, 0, "1.1"}, {"TWW", 3, false, 0, 0, "1.1"},
        {"TWW", 4, false, 0, 0, "1.2"}, {"TWW", 5, false, 0, 0, "0.7"},
        {"TWW", 6, false, 0, 0, "0.0"}, {"TWW", 7, false, 0, 0, "1.3"},
        {"TWW", 8, false, 0, 0, "0.1"}, {"TWW", 9, false, 0, 0, "3.0"},
        {"TWW", 9, true, 5, 1, "2.0"},  {"TWW", 9, true, 5, 0, "3.0"},
        {"TWW", 9, true, 4, 1, "3.0"},  {"TWW", 9, false, 5, 1, "3.0"},
        {"HA", 9, false, 5, 0, "3.0"},  {"HA", 9, true, 5, 0, "2.0"},
        {"HA", 9, true, 0, 0, "3.0"},   {"HA", 2, true, 5, 0, "1.1"},
        {"HA", 6, false, 0, 0, "0.0"},  {"SL", 4, false, 0, 0, "1.2"},
        {"SL", 5, false, 5, 0, "3.0"},  {"SL", 5, true, 5, 0, "2.0"},
        {"WP", 1, false, 0, 0, "1.1"},  {"WP", 5, true, 5, 0, "2.0"},
        {"HR", 5, true, 3, 0, "3.0"},   {"HR", 4, true, 5, 0, "1.2"},
    };
    for (const Fall& f : faelle) {
        TProjekteinstellungenDaten d = Tabellenverfahren();
        d.Heizsystem = int16_t(f.heizsystem);
        d.PEFaktorStrom = f.regel;
        d.TWWVerteilung = int16_t(f.twwVerteilung);
        Oeffnen(d);
        const std::string l = f.liste;
        TComboBox* box = l == "TWW"  ? form->ComboBoxTWWEnergietraeger
                         : l == "HA" ? form->ComboBoxHAEnergieGrundlast
                         : l == "SL" ? form->ComboBoxHAEnergieSpitzenlast
                         : l == "WP" ? form->ComboBoxLAEnergieWP
                                     : form->ComboBoxLAEnergieHR;
        TEdit* edit = l == "TWW"  ? form->Edit_TWW_fP
                      : l == "HA" ? form->Edit_HA_fP
                      : l == "SL" ? form->Edit_HASpitzenlast_fP
                      : l == "WP" ? form->Edit_LA1_fP
                                  : form->Edit_LA2_fP;
        // A choice of the item already chosen changes nothing.
        box->SetItemIndex(-1);
        box->Auswaehlen(f.item);
        EXPECT_EQ(edit->Text(), f.fP) << f.liste << " " << f.item << " " << f.regel;
        delete form;
        form = nullptr;
    }
}

TEST_F(AnlagenSeitenTest, EigenerFaktorGehtMitDemEnergietraegerVerloren) {
    Oeffnen(Tabellenverfahren());
    Zeige(form->TabSheetTrinkwasser3);
    auto* box = form->ComboBoxTWWEnergietraeger;
    box->Auswaehlen(10);
    EXPECT_TRUE(form->Edit_TWW_fP->Enabled());
    form->Edit_TWW_fP->SetText("1.5");
    // Showing the page again keeps an own value while its item is chosen.
    Zeige(form->TabSheetTrinkwasser3);
    EXPECT_EQ(form->Edit_TWW_fP->Text(), "1.5");
    box->Auswaehlen(1);
    EXPECT_EQ(form->Edit_TWW_fP->Text(), "1.1");
    EXPECT_FALSE(form->Edit_TWW_fP->Enabled());
    box->Auswaehlen(10);
    EXPECT_EQ(form->Edit_TWW_fP->Text(), "1.1");

    // The short lists enable their edit only with their plant part ticked.
    Zeige(form->TabSheetHeizung4);
    form->CheckBoxHASpitzenlast->SetChecked(false);
    form->ComboBoxHAEnergieSpitzenlast->Auswaehlen(6);
    EXPECT_FALSE(form->Edit_HASpitzenlast_fP->Enabled());
    form->CheckBoxHASpitzenlast->SetChecked(true);
    EXPECT_TRUE(form->Edit_HASpitzenlast_fP->Enabled());
    form->ComboBoxHAEnergieSpitzenlast->Auswaehlen(6);
    EXPECT_TRUE(form->Edit_HASpitzenlast_fP->Enabled());
}

TEST_F(AnlagenSeitenTest, HeizungErzeugerUndUebergabe) {
    Oeffnen(Tabellenverfahren());
    Zeige(form->TabSheetHeizung1);
    form->CheckBoxHALuftumwaelzung->SetChecked(true);
    form->RGHASystem->SetItemIndex(1);
    EXPECT_TRUE(form->RGHARegelung2->Visible());
    EXPECT_FALSE(form->RGHARegelung1->Visible());
    EXPECT_EQ(form->RGHARegelung2->Top(), form->RGHARegelung1->Top());
    form->RGHASystem->SetItemIndex(2);
    EXPECT_TRUE(form->RGHARegelung3->Visible());
    EXPECT_FALSE(form->RGHARegelung2->Visible());
    EXPECT_FALSE(form->CheckBoxHALuftumwaelzung->Checked());
    EXPECT_FALSE(form->CheckBoxHALuftumwaelzung->Visible());
    form->RGHASystem->SetItemIndex(0);
    EXPECT_TRUE(form->RGHARegelung1->Visible());
    EXPECT_TRUE(form->CheckBoxHALuftumwaelzung->Visible());

    Zeige(form->TabSheetHeizung2);
    form->CheckBoxHADezentraleSysteme->SetChecked(true);
    EXPECT_FALSE(form->RGHAVerteilung->Enabled());
    EXPECT_FALSE(form->RGHAPumpe->Enabled());
    form->CheckBoxHADezentraleSysteme->SetChecked(false);
    EXPECT_TRUE(form->RGHASystemtemperatur->Enabled());

    Zeige(form->TabSheetHeizung4);
    form->CheckBoxGrundlastRaumluftunabh->SetChecked(true);
    form->ComboBoxHAGrundlast->Auswaehlen(7); // Elektrowärmepumpe Luft/Wasser
    EXPECT_EQ(form->ComboBoxHAEnergieGrundlast->ItemIndex(), 9);
    EXPECT_EQ(form->Edit_HA_fP->Text(), "3.0");
    EXPECT_TRUE(form->ComboBoxHAHeizkreis->Enabled());
    EXPECT_TRUE(form->LabelHAHeizkreis->Enabled());
    EXPECT_FALSE(form->CheckBoxGrundlastRaumluftunabh->Checked());
    EXPECT_FALSE(form->CheckBoxGrundlastRaumluftunabh->Enabled());
    form->ComboBoxHAGrundlast->Auswaehlen(9); // district heating
    EXPECT_EQ(form->ComboBoxHAEnergieGrundlast->ItemIndex(), 5);
    EXPECT_EQ(form->Edit_HA_fP->Text(), "0.7");
    EXPECT_FALSE(form->ComboBoxHAHeizkreis->Enabled());
    form->ComboBoxHAGrundlast->Auswaehlen(2);
    EXPECT_EQ(form->ComboBoxHAEnergieGrundlast->ItemIndex(), 0);
    EXPECT_TRUE(form->CheckBoxGrundlastRaumluftunabh->Enabled());

    form->CheckBoxHASpitzenlast->SetChecked(true);
    EXPECT_TRUE(form->ComboBoxHASpitzenlast->Enabled());
    EXPECT_TRUE(form->Label445->Enabled());
    form->ComboBoxHASpitzenlast->Auswaehlen(5); // elektrische Heizer
    EXPECT_EQ(form->ComboBoxHAEnergieSpitzenlast->ItemIndex(), 5);
    EXPECT_EQ(form->Edit_HASpitzenlast_fP->Text(), "3.0");
    EXPECT_FALSE(form->CheckBoxSpitzenlastRaumluftunabh->Enabled());
    Bild("heizung4");
    form->CheckBoxHASpitzenlast->SetChecked(false);
    EXPECT_FALSE(form->ComboBoxHASpitzenlast->Enabled());
    EXPECT_FALSE(form->LabelHAEnergieSpitzenlast->Enabled());
}

TEST_F(AnlagenSeitenTest, TrinkwasserVerteilungSpeicherUndErzeuger) {
    TProjekteinstellungenDaten d = Tabellenverfahren();
    d.TWWVerteilung = 1;
    d.TWWDezentral[1] = 1;
    d.TWWDezentralAnteil[1] = 60;
    d.TWWDezentralAnteil[2] = 40;
    Oeffnen(d);
    Zeige(form->TabSheetTrinkwasser1);
    EXPECT_TRUE(form->GroupBoxTWWDezentral->Visible());
    EXPECT_FALSE(form->GroupBoxTWWZentral->Visible());
    EXPECT_EQ(form->GroupBoxTWWDezentral->Top(), form->GroupBoxTWWZentral->Top());
    EXPECT_EQ(form->EditTWWDezentral2->Text(), "60.00");
    EXPECT_TRUE(form->EditTWWDezentral2->Enabled());
    // An unticked row holds 0.00.
    EXPECT_EQ(form->EditTWWDezentral3->Text(), "0.00");
    EXPECT_FALSE(form->EditTWWDezentral3->Enabled());
    EXPECT_FALSE(form->Label333->Enabled());
    form->CheckBoxTWWDezentral3->SetChecked(true);
    EXPECT_TRUE(form->EditTWWDezentral3->Enabled());
    form->EditTWWDezentral3->SetText("40");
    form->CheckBoxTWWDezentral2->SetChecked(false);
    EXPECT_EQ(form->EditTWWDezentral2->Text(), "0.00");
    Bild("trinkwasser1_dezentral");
    form->RGTWWVerteilung->SetItemIndex(0);
    EXPECT_TRUE(form->GroupBoxTWWZentral->Visible());
    EXPECT_FALSE(form->GroupBoxTWWDezentral->Visible());

    Zeige(form->TabSheetTrinkwasser2);
    form->CheckBoxTWWSpeicherVorhanden->SetChecked(true);
    form->RGTWWSpeicherung2->SetItemIndex(1);
    EXPECT_FALSE(form->CheckBoxTWWUmwaelzpumpe->Enabled());
    form->RGTWWSpeicherung2->SetItemIndex(0);
    EXPECT_TRUE(form->CheckBoxTWWUmwaelzpumpe->Enabled());
    form->CheckBoxTWWSpeicherVorhanden->SetChecked(false);
    EXPECT_FALSE(form->RGTWWSpeicherung1->Enabled());
    EXPECT_FALSE(form->CheckBoxTWWUmwaelzpumpe->Enabled());

    Zeige(form->TabSheetTrinkwasser3);
    auto* g = form->ComboBoxTWWGrundheizung;
    g->Auswaehlen(9); // Gas-Speicherwassererwärmer
    EXPECT_EQ(form->ComboBoxTWWEnergietraeger->ItemIndex(), 1);
    EXPECT_EQ(form->Edit_TWW_fP->Text(), "1.1");
    EXPECT_FALSE(form->LabelTWWHeizkessel->Visible());
    EXPECT_FALSE(form->ComboBoxTWWHeizkessel->Visible());
    EXPECT_FALSE(form->ComboBoxTWWElektro1->Visible());
    EXPECT_FALSE(form->ComboBoxTWWElektro2->Visible());
    g->Auswaehlen(5); // Trinkwasser-Wärmepumpe
    EXPECT_EQ(form->ComboBoxTWWEnergietraeger->ItemIndex(), 9);
    EXPECT_TRUE(form->LabelTWWHeizkessel->Visible());
    EXPECT_TRUE(form->ComboBoxTWWElektro2->Visible());
    EXPECT_EQ(form->ComboBoxTWWElektro2->Top(), form->ComboBoxTWWHeizkessel->Top());
    g->Auswaehlen(0);
    EXPECT_EQ(form->ComboBoxTWWEnergietraeger->ItemIndex(), 0);
    EXPECT_TRUE(form->ComboBoxTWWHeizkessel->Visible());
    EXPECT_FALSE(form->ComboBoxTWWElektro2->Visible());
    // Showing the page keeps the chosen carrier.
    form->ComboBoxTWWEnergietraeger->Auswaehlen(2);
    Zeige(form->TabSheetTrinkwasser3);
    EXPECT_EQ(form->ComboBoxTWWEnergietraeger->ItemIndex(), 2);
    form->CheckBoxTWWSolar->SetChecked(true);
    EXPECT_TRUE(form->RGTWWSolarZirkulation->Enabled());
    Bild("trinkwasser3");
}

TEST_F(AnlagenSeitenTest, LueftungWaermepumpeUndHeizregister) {
    Oeffnen(Tabellenverfahren());
    Zeige(form->TabSheetLAnlagen1);
    form->RGLASystem->SetItemIndex(1);
    EXPECT_FALSE(form->RGLALuftauslass->Enabled());
    form->RGLASystem->SetItemIndex(0);
    EXPECT_TRUE(form->RGLATemperaturregelung->Enabled());

    Zeige(form->TabSheetLAnlagen2);
    form->RGLAWaermerueckgewinnung->SetItemIndex(1);
    EXPECT_FALSE(form->ComboBoxLAAbluftanlage->Enabled());
    EXPECT_TRUE(form->ComboBoxLAZuluftanlage->Enabled());

    Zeige(form->TabSheetLAnlagen3);
    form->CheckBoxLAWaermepumpe->SetChecked(true);
    form->CheckBoxLAHeizregister->SetChecked(true);
    EXPECT_EQ(form->RGLAHeizregister2->ItemIndex(), 0);
    EXPECT_TRUE(form->RGLAHeizregister2->Enabled());
    EXPECT_TRUE(form->ComboBoxLAHeizregister->Enabled());
    form->ComboBoxLAHeizregister->Auswaehlen(5); // Elektro-Heizstab
    EXPECT_EQ(form->ComboBoxLAEnergieHR->ItemIndex(), 5);
    Bild("lanlagen3");

    // Without heat recovery the coil needs the heat pump.
    form->RGLAWaermerueckgewinnung->SetItemIndex(0);
    form->CheckBoxLAWaermepumpe->SetChecked(false);
    EXPECT_FALSE(form->CheckBoxLAHeizregister->Checked());
    EXPECT_FALSE(form->CheckBoxLAHeizregister->Enabled());
    EXPECT_EQ(form->RGLAHeizregister2->ItemIndex(), 1);
    EXPECT_FALSE(form->RGLAHeizregister2->Enabled());
    EXPECT_FALSE(form->ComboBoxLAEnergieWP->Enabled());
    EXPECT_FALSE(form->ComboBoxLAHeizregister->Enabled());
    EXPECT_FALSE(form->Label448->Enabled());
}

// The summary page shows exactly the plant description of the pages' plant block.
// The table choices whose table the tables in force cannot give carry the plant lists' mark;
// once a user's table file completes a table, its choices lose the mark.
TEST_F(AnlagenSeitenTest, TabellenwahlOhneWerteIstMarkiert) {
    Oeffnen(Tabellenverfahren());
    Zeige(form->TabSheetHeizung2);
    EXPECT_EQ(form->RGHAVerteilung->Items()[0],
              A("... außerhalb der thermischen Hülle (Tabellenwerte unvollständig)"));
    EXPECT_EQ(form->RGHAVerteilung->Items()[1],
              A("... innerhalb der thermischen Hülle (ohne Tabellenwert)"));
    EXPECT_EQ(form->RGHAPumpe->Items()[1], "ungeregelt (ohne Tabellenwert)");
    EXPECT_EQ(form->CheckBoxTWWSpeicherVorhanden->Caption(),
              "Speicher vorhanden (ohne Tabellenwert)");
    EXPECT_EQ(form->ComboBoxLAAbluftanlage->Items()[0], "mit AC-Ventilator (ohne Tabellenwert)");
    Bild("heizung2_markiert");

    TTestVerzeichnis ordner;
    std::string c3_2b = "A_N,a0_b0,a0_b1,a0_b2,a0_b3,a1_b0,a1_b1,a1_b2,a1_b3\n";
    for (const char* a :
         {"100", "150", "200", "300", "500", "750", "1000", "1500", "2500", "5000", "10000"}) {
        c3_2b += std::string(a) + ",5.1,3.8,2.9,1.5,4.6,3.4,2.6,1.3\n";
    }
    TextAlsDatei(ordner.Datei("c3_2b.csv"), c3_2b);
    BenutzertabellenLaden(ordner.Pfad());
    delete form;
    form = nullptr;
    Oeffnen(Tabellenverfahren());
    EXPECT_EQ(form->RGHAVerteilung->Items()[1], A("... innerhalb der thermischen Hülle"));
    BenutzertabellenVerwerfen();
}

TEST_F(AnlagenSeitenTest, ZusammenfassungIstDieAnlagenbeschreibung) {
    TProjekteinstellungenDaten d = Tabellenverfahren();
    d.HASystem = 1;
    d.HAGrundlast = 6;
    d.HAEnergieGrundlast = 9;
    d.TWWVerteilung = 1;
    d.TWWDezentral[3] = 1;
    d.TWWDezentralAnteil[3] = 100;
    d.TWWGrundheizung = 6;
    d.TWWEnergietraeger = 9;
    d.LAVerteilungsverluste = 3;
    d.LAVerteilleitungen[2] = 100;
    d.LAWaermerueckgewinnung = 2;
    d.LAZuluftanlage = 2;
    Oeffnen(d);
    Zeige(form->TabSheetTabVZus);
    TProjekteinstellungenDaten block;
    std::memset(&block, 0, sizeof block);
    form->AnlagenDatenApply(block);
    TAnlageTabV text;
    text.Beschreibung(block);
    // The description, then the tables of annex C that lack values and the ways on.
    const std::string zusammenfassung = form->RichEditTabV->Text();
    EXPECT_EQ(zusammenfassung.rfind(std::string(text.Text), 0), 0u);
    EXPECT_NE(zusammenfassung.find("c3_2b.csv (ohne Tabellenwert)"), std::string::npos);
    EXPECT_NE(zusammenfassung.find(A("c3_2a.csv (Tabellenwerte unvollständig)")),
              std::string::npos);
    EXPECT_EQ(zusammenfassung.find("c1_2b.csv"), std::string::npos);
    EXPECT_NE(form->RichEditTabV->Text().find(A("wohnungszentrale Versorgung (100,00 %);")),
              std::string::npos);
    EXPECT_EQ(form->RichEditTabV->Lines()[0], Text(240));
    Bild("tabvzus");

    // A plant that is not ticked gives its short phrase.
    form->CheckBoxLueftungsanlage->SetChecked(false);
    form->CheckBoxHeizungsanlage->SetChecked(false);
    Zeige(form->TabSheetTabVZus);
    const std::string t = form->RichEditTabV->Text();
    EXPECT_NE(t.find(A("Lüftung:\r\nkeine mechanische Lüftungsanlage\r\n\r\nHeizung:\r\n"
                       "nicht berücksichtigt")),
              std::string::npos);
}

TEST_F(AnlagenSeitenTest, SeitenAlsBild) {
    Oeffnen(Tabellenverfahren());
    Zeige(form->TabSheetHABeiblatt);
    Bild("beiblatt_filter");
    form->ComboBoxAnlagenAuswahl->Auswaehlen(60);
    Zeige(form->TabSheetHABeiblatt2);
    Bild("beiblatt_anlage60a");
    Zeige(form->TabSheetTabellenverfahren);
    Bild("tabellenverfahren");
    Zeige(form->TabSheetHeizung1);
    Bild("heizung1");
    Zeige(form->TabSheetTrinkwasser1);
    Bild("trinkwasser1_zentral");
    Zeige(form->TabSheetLAnlagen2);
    Bild("lanlagen2");
}

// The page of the example plants states the spans of the tables e_P is read from, taken from
// those tables: each plant's line gives its table's A_N span (plant 4 up to 500 m²), and the
// q_h span heads the text. The plant is chosen with the arrow key in the list.
TEST_F(AnlagenSeitenTest, BeispielanlagenNennenDieSpanneIhrerTabelle) {
    Oeffnen(pjtest::Satz());
    form->CBAnlagen->SetItemIndex(2);
    Zeige(form->TabSheetAufwandszahlen02);
    Aktivieren();
    auto* liste = static_cast<QWidget*>(form->CBAnlagen->Handle());
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_Down);
    ASSERT_EQ(form->CBAnlagen->ItemIndex(), 3);
    EXPECT_TRUE(form->RichEditAnlage4->Visible());
    auto* label = dynamic_cast<TLabel*>(form->FindComponent("LabelBereichC5"));
    ASSERT_NE(label, nullptr);
    const std::string text = AnsiNachUtf8(label->Caption());
    const TTabellenbereich q = TBeispielanlagen::q_hBereich();
    EXPECT_NE(text.find("Heizwärmebedarf von " + std::to_string(int(q.von)) + " bis " +
                        std::to_string(int(q.bis)) + " kWh/(m²a)"),
              std::string::npos)
        << text;
    // The line of each plant: "<von> bis <bis> m² (Anlage[n] ... k ...)".
    auto zahl = [](const std::string& t) {
        std::string z;
        for (char c : t) {
            if (c != '.') {
                z += c;
            }
        }
        return std::stod(z);
    };
    std::size_t anfang = text.find('\n');
    int gesehen = 0;
    while (anfang != std::string::npos) {
        const std::size_t ende = text.find('\n', anfang + 1);
        const std::string zeile =
            text.substr(anfang + 1, ende == std::string::npos ? ende : ende - anfang - 1);
        anfang = ende;
        const std::size_t bis = zeile.find(" bis "), m2 = zeile.find(" m² (");
        ASSERT_NE(bis, std::string::npos) << zeile;
        ASSERT_NE(m2, std::string::npos) << zeile;
        const double von = zahl(zeile.substr(0, bis));
        const double oben = zahl(zeile.substr(bis + 5, m2 - bis - 5));
        for (int k = 0; k < TBeispielanlagen::AnzahlAnlagen; ++k) {
            const std::string nr = std::to_string(k + 1);
            const std::string anlagen = zeile.substr(m2 + 5);
            const bool genannt = anlagen.find(" " + nr + ",") != std::string::npos ||
                                 anlagen.find(" " + nr + " ") != std::string::npos ||
                                 anlagen.find(" " + nr + ")") != std::string::npos;
            if (genannt) {
                ++gesehen;
                EXPECT_EQ(von, TBeispielanlagen::A_NBereich(k).von) << zeile;
                EXPECT_EQ(oben, TBeispielanlagen::A_NBereich(k).bis) << zeile;
            }
        }
    }
    EXPECT_EQ(gesehen, TBeispielanlagen::AnzahlAnlagen);
    EXPECT_NE(text.find("100 bis 500 m² (Anlagen 4, 5 und 6)"), std::string::npos) << text;
    Bild("c5_spannen");
}
