// The rules of the building pages of the project-settings form: inside temperature and the
// structural special cases, the building type, the heat storage capacity, the simplified
// method against the thermal bridges, the passive-house page and the significant change.
#include "projekteinstellungen_umgebung.h"

#include <QImage>
#include <QWidget>

using namespace formulare;
using pjtest::PJFormTest;
using zodudovu::A;

namespace {

class GebaeudeRegelnTest : public PJFormTest {
protected:
    // Returns the five special-case boxes in the same order as TFall::frei, so index i in both
    // refers to the same box.
    std::vector<TCheckBox*> Besonderheiten() const {
        return {form->CBFertighaus, form->CBDreiVollgeschosse, form->CBVolumenKleiner100,
                form->CBWarmwasserDezentral, form->CBEinZweifamilienhaus};
    }
};

} // namespace

// Which special cases stay open by measure and inside temperature; a building that is not
// heated normally is forced to "Sonstiger Gebäudetyp".
TEST_F(GebaeudeRegelnTest, InnentemperaturBestimmtBesonderheitenUndGebaeudetyp) {
    // One case is a measure, an inside-temperature item and the expected state. The case names
    // read inside temperature 0 as normal, 1 as low and 2 as restricted.
    struct TFall {
        const char* name;
        int16_t massnahme; // 0 new, 1 existing
        int16_t bestand;   // 0 changed components, 1 extension
        int innen;
        // Enabled: Fertighaus, drei Vollgeschosse, Volumen, Warmwasser, Ein-/Zweifamilienhaus.
        bool frei[5];
        // True when the residential and office buttons must be disabled and "Sonstiger Gebäudetyp"
        // must end up checked.
        bool sonstigerErzwungen;
    };
    const TFall faelle[] = {
        {"Neubau normal", 0, 0, 0, {true, true, true, true, true}, false},
        {"Neubau niedrig", 0, 0, 1, {false, true, true, false, false}, true},
        {"Neubau eingeschränkt", 0, 0, 2, {false, false, false, false, false}, true},
        {"Bauteiländerung normal", 1, 0, 0, {false, false, false, false, false}, false},
        {"Bauteiländerung niedrig", 1, 0, 1, {false, false, false, false, false}, true},
        {"Erweiterung normal", 1, 1, 0, {true, true, true, true, true}, false},
        {"Erweiterung niedrig", 1, 1, 1, {false, true, true, false, false}, true},
    };
    for (const TFall& f : faelle) {
        TProjekteinstellungenDaten d = pjtest::Satz();
        d.Baumassnahme = f.massnahme;
        d.BestandMassnahme = f.bestand;
        d.GebTyp = 0;
        Oeffnen(d);
        Zeige(form->TabSheetGebaeudetyp);
        // Every box that is enabled at this point gets ticked. This lets the test see later
        // whether disabling a box also unticks it.
        for (TCheckBox* c : Besonderheiten()) {
            if (c->Enabled()) {
                c->SetChecked(true);
            }
        }
        // The user picks the inside temperature (a change from item 0, or to it from item 2).
        form->RGInnenTemp->SetItemIndex(f.innen == 0 ? 2 : 0);
        for (TCheckBox* c : Besonderheiten()) {
            if (c->Enabled()) {
                c->SetChecked(true);
            }
        }
        // The item was moved away first, so this call is a real change. For "Neubau niedrig" the
        // item goes 0, then boxes are ticked, then 1, which must disable and untick Fertighaus,
        // Warmwasser and Ein-/Zweifamilienhaus.
        form->RGInnenTemp->SetItemIndex(f.innen);
        const auto boxen = Besonderheiten();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(boxen[i]->Enabled(), f.frei[i]) << f.name << " " << boxen[i]->Name;
            // A box that the rule disabled must also have lost the tick it was given.
            if (!f.frei[i]) {
                EXPECT_FALSE(boxen[i]->Checked()) << f.name << " " << boxen[i]->Name;
            }
        }
        // The labels of the last two boxes must follow their boxes' enabled state.
        EXPECT_EQ(form->LabelWarmwasserDezentral->Enabled(), f.frei[3]) << f.name;
        EXPECT_EQ(form->LabelEinZweifamilienhaus->Enabled(), f.frei[4]) << f.name;
        EXPECT_EQ(form->RBWohngebaeude->Enabled(), !f.sonstigerErzwungen) << f.name;
        EXPECT_EQ(form->RBBuerogebaeude->Enabled(), !f.sonstigerErzwungen) << f.name;
        // "Sonstige" stays enabled in every case, since it is the type that the other cases are
        // forced to.
        EXPECT_TRUE(form->RBSonstigeGebaeude->Enabled()) << f.name;
        if (f.sonstigerErzwungen) {
            EXPECT_TRUE(form->RBSonstigeGebaeude->Checked()) << f.name;
        }
        // Showing the page again comes to the same state.
        Zeige(form->TabSheetGebaeudetyp);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(boxen[i]->Enabled(), f.frei[i]) << f.name << " (gezeigt)";
        }
        EXPECT_EQ(form->RBWohngebaeude->Enabled(), !f.sonstigerErzwungen) << f.name;
        // Each case ends by deleting its form and nulling the pointer, so the next case starts
        // from a newly opened record.
        delete form;
        form = nullptr;
    }
}

// The usable area is enabled only while the office building is chosen. Even then it stays hidden,
// and its value from the record still survives finishing.
TEST_F(GebaeudeRegelnTest, NutzflaecheNurFuerBuerogebaeudeUndVerborgen) {
    TProjekteinstellungenDaten d = pjtest::Satz();
    d.Nutzflaeche = 321.5;
    Oeffnen(d);
    Zeige(form->TabSheetGebaeudetyp);
    EXPECT_FALSE(form->EditNutzflaeche->Enabled());
    form->RBBuerogebaeude->SetChecked(true);
    EXPECT_TRUE(form->EditNutzflaeche->Enabled());
    EXPECT_TRUE(form->LabelNutzflaeche->Enabled());
    EXPECT_TRUE(form->LabelNutzflaecheEinheit->Enabled());
    // The edit and its label are enabled but not visible.
    EXPECT_FALSE(form->EditNutzflaeche->Visible());
    EXPECT_FALSE(form->LabelNutzflaeche->Visible());
    form->RBSonstigeGebaeude->SetChecked(true);
    EXPECT_FALSE(form->EditNutzflaeche->Enabled());
    // "Fertig" still carries the value through the hidden edit.
    form->AbschnittStarten(0);
    // Steps forward at most ten times until the page "Ende" is active. The bound keeps the loop
    // finite if that page is never reached.
    for (int i = 0; i < 10 && Aktiv() != "Ende"; ++i) {
        form->BitBtnWeiter->Click();
    }
    form->BitBtnFertig->Click();
    // The 321.5 from the record comes back unchanged, although its edit was hidden and disabled
    // when finishing.
    EXPECT_DOUBLE_EQ(satz.Nutzflaeche, 321.5);
    // Choosing "Sonstige" stores building type 2.
    EXPECT_EQ(satz.GebTyp, 2);
}

// The heat storage capacity entries follow their tick boxes and the heavy/light class. Changing
// the class rewrites both values with that class's defaults.
TEST_F(GebaeudeRegelnTest, WirksameWaermespeicherfaehigkeit) {
    TProjekteinstellungenDaten d = pjtest::Satz();
    d.Speicherfaehigkeit = 1;
    d.EingabeCWirk = 1;
    d.CWirk = 42;
    d.EingabeCWirkNA = 0;
    d.CWirkNA = 7;
    Oeffnen(d);
    // The entry shows the record's values, not the defaults of the class.
    EXPECT_EQ(form->EditCWirk->Text(), "42.00");
    EXPECT_EQ(form->EditCWirkNA->Text(), "7.00");
    Zeige(form->TabSheetSpeicher);
    EXPECT_TRUE(form->EditCWirk->Enabled());
    // CWirkNA is disabled because its entry flag in the record is 0.
    EXPECT_FALSE(form->EditCWirkNA->Enabled());

    // Unticking c_wirk on a heavy building writes the heavy default.
    form->CBEingabeCWirk->SetChecked(false);
    EXPECT_EQ(form->EditCWirk->Text(), "50.00");
    EXPECT_FALSE(form->EditCWirk->Enabled());
    // Only the c_wirk box changed, so the NA value keeps the record's 7.00.
    EXPECT_EQ(form->EditCWirkNA->Text(), "7.00");

    form->CBEingabeCWirkNA->SetChecked(true);
    EXPECT_TRUE(form->EditCWirkNA->Enabled());
    form->EditCWirkNA->SetText("9");
    // Both boxes are ticked again, with a user value in NA. This way the class change below must
    // visibly overwrite both values and untick both boxes.
    form->CBEingabeCWirk->SetChecked(true);

    // Heavy to light: both defaults of the light column, both boxes unticked.
    form->RGLeichtesGeb->SetItemIndex(0);
    EXPECT_EQ(form->EditCWirk->Text(), "15.00");
    EXPECT_EQ(form->EditCWirkNA->Text(), "12.00");
    EXPECT_FALSE(form->CBEingabeCWirk->Checked());
    EXPECT_FALSE(form->CBEingabeCWirkNA->Checked());
    EXPECT_FALSE(form->EditCWirk->Enabled());
    EXPECT_FALSE(form->EditCWirkNA->Enabled());

    // Light to heavy gives 50.00 and 18.00, the heavy column.
    form->RGLeichtesGeb->SetItemIndex(1);
    EXPECT_EQ(form->EditCWirk->Text(), "50.00");
    EXPECT_EQ(form->EditCWirkNA->Text(), "18.00");

    // Without a class chosen the light column applies.
    form->RGLeichtesGeb->SetItemIndex(-1);
    // Ticking and then unticking the NA box makes the form write its default for the current
    // class. With no class chosen that is the light 12.00.
    form->CBEingabeCWirkNA->SetChecked(true);
    form->CBEingabeCWirkNA->SetChecked(false);
    EXPECT_EQ(form->EditCWirkNA->Text(), "12.00");
}

// Ticking the simplified method forces the planning examples of the thermal bridges into the
// record at once; Cancel leaves the record alone.
TEST_F(GebaeudeRegelnTest, VereinfachtesVerfahrenSetztWaermebrueckenSofort) {
    TProjekteinstellungenDaten d = pjtest::Satz();
    d.Waermebruecken = 2;
    Oeffnen(d);
    EXPECT_TRUE(form->RadioButton21->Checked());
    {
        // The protocol answers the expected message box with Cancel and records each call.
        TMessageBoxProtokoll protokoll({IDCANCEL});
        form->CBVereinfachtesVerfahren->SetChecked(true);
        // ASSERT ends the test before the first entry is read if no message was recorded.
        ASSERT_EQ(protokoll.Aufrufe().size(), 1u);
        EXPECT_EQ(protokoll.Aufrufe()[0].text,
                  A("Bei dem Vereinfachten Verfahren ist der Einfluss der Wärmebrücken durch "
                    "Anwendung der Planungsbeispiele nach DIN 4109 Bbl 2 zu begrenzen.\nDie "
                    "Einstellung der Wärmebrücken wird entsprechend geändert!"));
        EXPECT_EQ(protokoll.Aufrufe()[0].caption, "Vereinfachtes Verfahren");
        EXPECT_EQ(protokoll.Aufrufe()[0].type, UINT(MB_OKCANCEL | MB_ICONEXCLAMATION));
        EXPECT_EQ(form->MeldungTitel, "Vereinfachtes Verfahren");
    }
    // Cancel takes the tick back, and the record keeps its value 2.
    EXPECT_FALSE(form->CBVereinfachtesVerfahren->Checked());
    EXPECT_EQ(satz.Waermebruecken, 2);
    EXPECT_TRUE(form->RadioButton21->Checked());
    {
        TMessageBoxProtokoll protokoll({IDOK});
        form->CBVereinfachtesVerfahren->SetChecked(true);
        EXPECT_EQ(protokoll.Aufrufe().size(), 1u);
    }
    EXPECT_TRUE(form->CBVereinfachtesVerfahren->Checked());
    // OK writes 1 into the record at once, without finishing the section.
    EXPECT_EQ(satz.Waermebruecken, 1);
    EXPECT_TRUE(form->RadioButton20->Checked());
    // With the planning-examples button (RadioButton20) checked, Edit17 is disabled.
    EXPECT_FALSE(form->Edit17->Enabled());
    // Already on the planning examples: nothing is asked.
    form->CBVereinfachtesVerfahren->SetChecked(false);
    {
        // A protocol without answers records any message box. The rule must ask nothing when the
        // planning examples are already set.
        TMessageBoxProtokoll protokoll;
        form->CBVereinfachtesVerfahren->SetChecked(true);
        EXPECT_TRUE(protokoll.Aufrufe().empty());
    }
    // Finishing section 1 later stores the button selected then.
    form->AbschnittStarten(1);
    // Steps forward at most five times until "Ende", then finishes section 1.
    for (int i = 0; i < 5 && Aktiv() != "Ende"; ++i) {
        form->BitBtnWeiter->Click();
    }
    form->BitBtnFertig->Click();
    EXPECT_EQ(satz.Waermebruecken, 1);
}

// The reverse direction: leaving the planning examples while the simplified method is ticked asks
// first. Cancel keeps both settings, and OK drops the simplified method.
TEST_F(GebaeudeRegelnTest, WaermebrueckenGegenVereinfachtesVerfahren) {
    TProjekteinstellungenDaten d = pjtest::Satz(); // planning examples
    d.VereinfachtesVerfahren = 1;
    Oeffnen(d);
    form->AbschnittStarten(1);
    ASSERT_EQ(Aktiv(), A("Wärmebrücken"));
    EXPECT_FALSE(form->Edit17->Enabled());
    {
        TMessageBoxProtokoll protokoll({IDCANCEL});
        form->RadioButton21->SetChecked(true);
        ASSERT_EQ(protokoll.Aufrufe().size(), 1u);
        EXPECT_EQ(protokoll.Aufrufe()[0].caption, "Vereinfachtes Verfahren");
        // rfind with position 0 returns 0 only if the text starts with this sentence.
        EXPECT_EQ(protokoll.Aufrufe()[0].text.rfind(
                      A("Bei dem Vereinfachten Verfahren ist der Einfluss der Wärmebrücken"), 0),
                  0u);
        // The text must also warn that the simplified method can no longer be used.
        EXPECT_NE(protokoll.Aufrufe()[0].text.find(A("kann das vereinfachte Verfahren nicht "
                                                     "mehr angewendet werden!")),
                  std::string::npos);
    }
    // After Cancel the planning examples stay checked and the method stays ticked.
    EXPECT_TRUE(form->RadioButton20->Checked());
    EXPECT_FALSE(form->Edit17->Enabled());
    EXPECT_TRUE(form->CBVereinfachtesVerfahren->Checked());
    {
        TMessageBoxProtokoll protokoll({IDOK});
        form->RadioButton21->SetChecked(true);
        EXPECT_EQ(protokoll.Aufrufe().size(), 1u);
    }
    // After OK the other button is kept, Edit17 is enabled and the simplified method is unticked.
    EXPECT_TRUE(form->RadioButton21->Checked());
    EXPECT_TRUE(form->Edit17->Enabled());
    EXPECT_FALSE(form->CBVereinfachtesVerfahren->Checked());
    // Without the simplified method nothing is asked; the edit follows the button.
    {
        TMessageBoxProtokoll protokoll;
        // The simplified method is already unticked here, so switching between the thermal-bridge
        // buttons only toggles Edit17.
        form->OhneNachweis->SetChecked(true);
        EXPECT_FALSE(form->Edit17->Enabled());
        form->RadioButton21->SetChecked(true);
        EXPECT_TRUE(form->Edit17->Enabled());
        EXPECT_TRUE(protokoll.Aufrufe().empty());
    }
}

// Opening a record that carries the simplified method without the planning examples asks
// nothing and changes nothing: the record is only shown.
TEST_F(GebaeudeRegelnTest, EintragFragtNichtUndAendertNichts) {
    TProjekteinstellungenDaten d = pjtest::Satz();
    d.VereinfachtesVerfahren = 1;
    d.Waermebruecken = 0;
    // The protocol exists before opening, so any message raised while the record is loaded would
    // be recorded.
    TMessageBoxProtokoll protokoll;
    Oeffnen(d);
    EXPECT_TRUE(protokoll.Aufrufe().empty());
    EXPECT_EQ(satz.Waermebruecken, 0);
    EXPECT_TRUE(form->CBVereinfachtesVerfahren->Checked());
    EXPECT_TRUE(form->OhneNachweis->Checked());
}

// Each passive-house edit is enabled only by its own box. EditID106 depends on the extended check
// alone, not on CheckBox125.
TEST_F(GebaeudeRegelnTest, PassivhausFelderFolgenIhrenKaesten) {
    Oeffnen(pjtest::Satz());
    Zeige(form->TabSheetPassivhaus);
    EXPECT_FALSE(form->EditID102->Enabled());
    EXPECT_FALSE(form->EditID106->Enabled());
    form->CheckBox125->SetChecked(true);
    EXPECT_TRUE(form->EditID102->Enabled());
    // Ticking CheckBox125 enables only its own edit.
    EXPECT_FALSE(form->EditID106->Enabled());
    form->ErweitertePrfungPassivhaus->SetChecked(true);
    EXPECT_TRUE(form->EditID106->Enabled());
    form->CheckBox125->SetChecked(false);
    EXPECT_FALSE(form->EditID102->Enabled());
}

// The significant-change box is derived from the ticked measures and is never enabled for the
// user. Its label shows only when that box and CheckBox108 are both ticked.
TEST_F(GebaeudeRegelnTest, WesentlicheAenderungAbDreiMassnahmen) {
    TProjekteinstellungenDaten d = pjtest::Satz();
    d.Baumassnahme = 1;
    d.BestandMassnahme = 0;
    Oeffnen(d);
    form->AbschnittStarten(0);
    form->BitBtnWeiter->Click();
    ASSERT_EQ(Aktiv(), A("Außenwände"));
    // Two counted measures are ticked, one short of the three the rule needs.
    form->CheckBox63->SetChecked(true);
    form->CheckBox64->SetChecked(true);
    // The curtain walls do not count.
    form->CheckBox10->SetChecked(true);
    form->CheckBox11->SetChecked(true);
    // Six forward steps lead from the outside walls to the page "Änderung", which the next line
    // asserts.
    for (int i = 0; i < 6; ++i) {
        form->BitBtnWeiter->Click();
    }
    ASSERT_EQ(Aktiv(), A("Änderung"));
    EXPECT_FALSE(form->CBDreiAenderungen->Checked());
    // The box is disabled because the form sets it, not the user.
    EXPECT_FALSE(form->CBDreiAenderungen->Enabled());
    form->CheckBox108->SetChecked(true);
    // With fewer than three measures the label stays hidden, even with CheckBox108 ticked.
    EXPECT_FALSE(form->LabelWesentlicheAenderung->Visible());

    // Six steps back return to the outside-walls page, where the asserted page name confirms the
    // position.
    form->BitBtnZurueck->Click();
    form->BitBtnZurueck->Click();
    form->BitBtnZurueck->Click();
    form->BitBtnZurueck->Click();
    form->BitBtnZurueck->Click();
    form->BitBtnZurueck->Click();
    ASSERT_EQ(Aktiv(), A("Außenwände"));
    // A third counted measure brings the count to three, so the box is ticked on return.
    form->CheckBox65->SetChecked(true);
    for (int i = 0; i < 6; ++i) {
        form->BitBtnWeiter->Click();
    }
    EXPECT_TRUE(form->CBDreiAenderungen->Checked());
    EXPECT_TRUE(form->LabelWesentlicheAenderung->Visible());
    form->CheckBox108->SetChecked(false);
    // Unticking CheckBox108 alone hides the label again.
    EXPECT_FALSE(form->LabelWesentlicheAenderung->Visible());
}

// The building-type page as the user sees it with low inside temperatures.
TEST_F(GebaeudeRegelnTest, GebaeudetypAlsBild) {
    Oeffnen(pjtest::Satz());
    form->AbschnittStarten(0);
    form->BitBtnWeiter->Click();
    ASSERT_EQ(Aktiv(), A("Gebäudetyp"));
    form->RGInnenTemp->SetItemIndex(1);
    // The form's handle is cast to a QWidget so Qt can grab its rendering.
    auto* w = static_cast<QWidget*>(form->Handle());
    // The screenshot goes into the KV_TEST_AUSGABE directory. The test fails if the image cannot
    // be saved.
    EXPECT_TRUE(w->grab().toImage().save(KV_TEST_AUSGABE "/projekteinstellungen_gebaeudetyp.png"));
    // Section 1 is restarted. Two forward steps reach the storage page, which is captured the same
    // way.
    form->AbschnittStarten(1);
    form->BitBtnWeiter->Click();
    form->BitBtnWeiter->Click();
    ASSERT_EQ(Aktiv(), A("Speicherfähigkeit"));
    EXPECT_TRUE(
        w->grab().toImage().save(KV_TEST_AUSGABE "/projekteinstellungen_speicherfaehigkeit.png"));
}
