// The rules of the heating and ventilation pages of the project-settings form: boilers and
// their requirements, retrofit obligations, present and fulfilled boxes, pipe insulation,
// the ventilation plant and the conditions under which it counts.
#include "projekteinstellungen_umgebung.h"

#include <QImage>
#include <QTest>
#include <QWidget>

using namespace formulare;
using pjtest::PJFormTest;
using zodudovu::A;

namespace {

// Empty fixture: every test uses only the helpers of the common form environment, and the
// table-driven tests delete and reopen the form for each case.
class HeizungRegelnTest : public PJFormTest {};

// An existing building whose components are changed, with normal inside temperatures.
TProjekteinstellungenDaten Bestand() {
    // Starts from the standard record and turns it into a change of components in an existing
    // building (Baumassnahme 1, BestandMassnahme 0); AVPruefungGesamt is switched off because the
    // case table below shows that the A/V check takes the standard boilers away.
    TProjekteinstellungenDaten d = pjtest::Satz();
    d.Baumassnahme = 1;
    d.BestandMassnahme = 0;
    d.AVPruefungGesamt = 0;
    return d;
}

} // namespace

TEST_F(HeizungRegelnTest, CEKennzeichnungUndDaemmungNachLeistungBrennstoffUndBesonderenKesseln) {
    TProjekteinstellungenDaten d = pjtest::Satz(); // 4 to 400 kW, liquid fuel
    // Boilers being put into operation is what makes the requirement group visible, as the first
    // check expects.
    d.InbetriebnahmeHeizkessel = 1;
    Oeffnen(d);
    // Each Zeige re-evaluates the page, which is how the test sees the rules that take effect when
    // the page is shown.
    Zeige(form->TabSheetAnfHeizkessel);
    EXPECT_TRUE(form->GBInbetriebnahmeVonHeizkesseln->Visible());
    EXPECT_TRUE(form->CEKennzeichnung->Enabled());
    EXPECT_TRUE(form->LabelCEKennzeichnung->Enabled());
    EXPECT_FALSE(form->CBDaemmung->Enabled());
    EXPECT_FALSE(form->LabelDaemmung->Enabled());
    // Ticked now so that the next showing can prove the mark is cleared and not only disabled.
    form->CEKennzeichnung->SetChecked(true);

    // A single-made boiler: both reverse when the page is shown again.
    form->CBBesondererHeizkessel1->SetChecked(true);
    Zeige(form->TabSheetAnfHeizkessel);
    EXPECT_FALSE(form->CEKennzeichnung->Enabled());
    EXPECT_FALSE(form->CEKennzeichnung->Checked());
    EXPECT_TRUE(form->CBDaemmung->Enabled());
    EXPECT_TRUE(form->LabelDaemmung->Enabled());

    // Neither liquid nor gaseous fuel: no CE mark, but no insulation either.
    form->CBBesondererHeizkessel1->SetChecked(false);
    // Another fuel and no special boiler: both the CE mark and the insulation must be closed.
    form->RBSonstigerBrennstoff->SetChecked(true);
    Zeige(form->TabSheetAnfHeizkessel);
    EXPECT_FALSE(form->CEKennzeichnung->Enabled());
    EXPECT_FALSE(form->CBDaemmung->Enabled());

    // The requirements show only while boilers are put into operation.
    form->CBInbetriebnahmeVonHeizkesseln->SetChecked(false);
    // Unticking the box hides the group at once, without the page being shown again.
    EXPECT_FALSE(form->GBInbetriebnahmeVonHeizkesseln->Visible());
    form->CBInbetriebnahmeVonHeizkesseln->SetChecked(true);
    EXPECT_TRUE(form->GBInbetriebnahmeVonHeizkesseln->Visible());
}

TEST_F(HeizungRegelnTest, KesselgroesseSchaltetCEDaemmungUndGruppenregelung) {
    Oeffnen(pjtest::Satz());
    form->CEKennzeichnung->SetChecked(true);
    // The size buttons act on the click itself: below 4 kW the CE mark ticked above is cleared and
    // disabled, and the insulation opens.
    form->RBHeizkesselKleiner4kW->SetChecked(true);
    EXPECT_FALSE(form->CEKennzeichnung->Checked());
    EXPECT_FALSE(form->CEKennzeichnung->Enabled());
    EXPECT_TRUE(form->CBDaemmung->Enabled());
    // Label140 is disabled below 4 kW and enabled again at 4 to 400 kW.
    EXPECT_FALSE(form->Label140->Enabled());
    form->CBDaemmung->SetChecked(true);

    // The insulation box ticked above is cleared and closed, while its label stays enabled, unlike
    // right after opening in the previous test.
    form->RBHeizkesselZw4Und400kW->SetChecked(true);
    EXPECT_TRUE(form->CEKennzeichnung->Enabled());
    EXPECT_FALSE(form->CBDaemmung->Checked());
    EXPECT_FALSE(form->CBDaemmung->Enabled());
    EXPECT_TRUE(form->LabelDaemmung->Enabled());
    EXPECT_TRUE(form->Label140->Enabled());

    // Above 400 kW the click acts like below 4 kW.
    form->RBHeizkesselGroesser400kW->SetChecked(true);
    EXPECT_FALSE(form->CEKennzeichnung->Enabled());
    EXPECT_TRUE(form->CBDaemmung->Enabled());

    // The section button starts from the selected size.
    form->RBHeizkesselZw4Und400kW->SetChecked(true);
    // Forced open by hand, so the check after AbschnittStarten(2) shows that starting the section
    // recomputes the box from the selected size.
    form->CBDaemmung->SetEnabled(true);
    form->AbschnittStarten(2);
    EXPECT_FALSE(form->CBDaemmung->Enabled());
}

// When the standard boilers may be asked for: the cases of the rule in their order.
TEST_F(HeizungRegelnTest, StandardkesselFreigabe) {
    // One rule case: a captureless lambda converts to the plain function pointer `einstellen`,
    // which adjusts a fresh record; `frei` says whether the standard boilers may be asked for.
    struct TFall {
        const char* name;
        void (*einstellen)(TProjekteinstellungenDaten&);
        bool frei;
    };
    // The plain new building is closed; low or restricted inside temperature, a small volume and
    // combined heat and power open it; other fuels, CHP below 4 kW, electric storage heating, an
    // extension of 30 m³ and the A/V check close it again.
    const TFall faelle[] = {
        {"Neubau, normale Innentemperatur", [](TProjekteinstellungenDaten&) {}, false},
        {"niedrige Innentemperatur", [](TProjekteinstellungenDaten& d) { d.InnenTemp = 1; }, true},
        {"eingeschränkte Anforderungen", [](TProjekteinstellungenDaten& d) { d.InnenTemp = 2; },
         true},
        {"Volumen bis 100 m³", [](TProjekteinstellungenDaten& d) { d.VolumenKleiner100 = 1; },
         true},
        {"Kraft-Wärme-Kopplung, flüssiger Brennstoff",
         [](TProjekteinstellungenDaten& d) { d.Heizsystem = 1; }, true},
        {"Einzelfeuerstätten, weder flüssig noch gasförmig",
         [](TProjekteinstellungenDaten& d) {
             // Heizsystem 3 with Brennstoff 2 is the case of single fireplaces burning neither
             // liquid nor gas, as the case name says.
             d.Heizsystem = 3;
             d.Brennstoff = 2;
         },
         false},
        {"Kraft-Wärme-Kopplung unter 4 kW",
         [](TProjekteinstellungenDaten& d) {
             d.Heizsystem = 1;
             // The combined heat and power case again, now with Kesselleistung 0, the size below 4
             // kW; this alone flips the result to closed.
             d.Kesselleistung = 0;
         },
         false},
        {"elektrische Speicherheizung", [](TProjekteinstellungenDaten& d) { d.Heizsystem = 5; },
         false},
        {"Erweiterung unter 30 m³",
         [](TProjekteinstellungenDaten& d) {
             d.Baumassnahme = 1;
             d.BestandMassnahme = 1;
         },
         true},
        {"Erweiterung um 30 m³",
         [](TProjekteinstellungenDaten& d) {
             d.Baumassnahme = 1;
             d.BestandMassnahme = 1;
             // The same extension as the case above with only Erweiterung30 added, so that flag
             // alone closes the boilers.
             d.Erweiterung30 = 1;
         },
         false},
        {"Bauteiländerung", [](TProjekteinstellungenDaten& d) { d = Bestand(); }, true},
        {"Bauteiländerung mit A/V-Prüfung",
         [](TProjekteinstellungenDaten& d) {
             // Assigning Bestand() replaces the whole record, including the
             // InbetriebnahmeHeizkessel set just before the call.
             d = Bestand();
             d.AVPruefungGesamt = 1;
         },
         false},
    };
    for (const TFall& f : faelle) {
        // Each case starts from a fresh standard record, and InbetriebnahmeHeizkessel is set
        // before the setter runs.
        TProjekteinstellungenDaten d = pjtest::Satz();
        d.InbetriebnahmeHeizkessel = 1;
        f.einstellen(d);
        Oeffnen(d);
        // The rule is checked twice: through Standardkessel1Freigeben directly, and through the
        // box and its label once the page has been shown.
        EXPECT_EQ(form->Standardkessel1Freigeben(), f.frei) << f.name;
        Zeige(form->TabSheetAnfHeizkessel);
        EXPECT_EQ(form->CBStandardkessel1->Enabled(), f.frei) << f.name;
        EXPECT_EQ(form->LabelStandardkessel->Enabled(), f.frei) << f.name;
        // Deleted and nulled so that the next case opens its own form from its own record.
        delete form;
        form = nullptr;
    }
}

TEST_F(HeizungRegelnTest, ZweiterStandardkesselNurOhneErsten) {
    Oeffnen(Bestand());
    Zeige(form->TabSheetAnfHeizkessel);
    // In an existing building both standard boilers start open.
    EXPECT_TRUE(form->CBStandardkessel1->Enabled());
    EXPECT_TRUE(form->CBStandardkessel2->Enabled());
    EXPECT_TRUE(form->LabelStandardkessel2->Enabled());
    form->CBStandardkessel2->SetChecked(true);
    // Ticking the first after the second clears and closes the second, which counts only without
    // the first.
    form->CBStandardkessel1->SetChecked(true);
    EXPECT_FALSE(form->CBStandardkessel2->Enabled());
    EXPECT_FALSE(form->CBStandardkessel2->Checked());
    EXPECT_FALSE(form->LabelStandardkessel2->Enabled());
    form->CBStandardkessel1->SetChecked(false);
    // Unticking the first opens the second again, still unticked.
    EXPECT_TRUE(form->CBStandardkessel2->Enabled());
    // A new building never asks for the second.
    form->RBZuErrichtendesGebaeude->SetChecked(true);
    // A new building with a volume up to 100 m³ opens the first boiler, as in the case table, but
    // never the second.
    form->CBVolumenKleiner100->SetChecked(true);
    Zeige(form->TabSheetAnfHeizkessel);
    EXPECT_TRUE(form->CBStandardkessel1->Enabled());
    EXPECT_FALSE(form->CBStandardkessel2->Enabled());
}

TEST_F(HeizungRegelnTest, OhnePrimaerenergieanforderungDarfTrotzdemGerechnetWerden) {
    TProjekteinstellungenDaten d = pjtest::Satz();
    // PrimaerenergieTrotzdem keeps the box ticked whatever system is chosen; Heizsystem 2 only
    // sets the starting item.
    d.PrimaerenergieTrotzdem = 1;
    d.Heizsystem = 2;
    Oeffnen(d);
    // Runs through -1 (nothing selected) and indexes on both sides of 1 to 4, the only items that
    // enable the box; the tick is checked for every one.
    for (int i = -1; i <= 6; ++i) {
        form->RGHeizsystem->SetItemIndex(i);
        Zeige(form->TabSheetHeizsystem);
        const bool frei = i >= 1 && i <= 4;
        EXPECT_EQ(form->CheckBoxAnfAnPrimaerenergiebedarf->Enabled(), frei) << i;
        EXPECT_EQ(form->LabelAnfAnPrimaerenergiebedarf->Enabled(), frei) << i;
        EXPECT_TRUE(form->CheckBoxAnfAnPrimaerenergiebedarf->Checked()) << i;
    }
    // Setting item 5 alone, without showing the page, already closes the box.
    form->RGHeizsystem->SetItemIndex(5);
    EXPECT_FALSE(form->CheckBoxAnfAnPrimaerenergiebedarf->Enabled());
}

// The five obligation lines by the boxes of the page, reached by clicks and again by showing
// the page. Columns: 2006 boiler, 2006 pipes, 2008 boiler, none, need not be taken out.
TEST_F(HeizungRegelnTest, NachruestungszeilenNachKesselUndBrenner) {
    struct TFall {
        const char* name;
        // Kesselleistung as the case names use it: 0 below 4 kW, 1 for 20 kW, 2 above 400 kW.
        int16_t leistung;
        bool alt1978;
        bool brenner;
        int kessel; // item of RGHeizkessel after the burner box, -1 untouched
        // The expected enabled state of the five labels, in the column order given above.
        bool v1, v2, z2008, keine, par11;
    };
    const TFall faelle[] = {
        {"vor 1978, 20 kW", 1, true, false, -1, true, true, false, false, false},
        {"vor 1978, unter 4 kW", 0, true, false, -1, false, true, false, false, true},
        {"vor 1978, über 400 kW", 2, true, false, -1, false, true, false, false, true},
        {"Brenner erneuert, Niedertemperatur", 1, true, true, 0, false, true, false, false, true},
        {"Brenner erneuert, Brennwert", 1, true, true, 1, false, true, false, false, true},
        {"Brenner erneuert, Sonstiger", 1, true, true, 2, false, true, true, false, false},
        {"nach 1978", 1, false, false, -1, false, false, false, true, false},
    };
    for (const TFall& f : faelle) {
        // Every case starts from the existing-building record, with only the boiler size changed.
        TProjekteinstellungenDaten d = Bestand();
        d.Kesselleistung = f.leistung;
        Oeffnen(d);
        Zeige(form->TabSheetNachruestung);
        form->CBHeizung1978->SetChecked(f.alt1978);
        if (f.brenner) {
            // Ticking the renewed-burner box is expected to select item 2 of RGHeizkessel and open
            // the group before the case picks its own item.
            form->CBBrenner1996->SetChecked(true);
            EXPECT_EQ(form->RGHeizkessel->ItemIndex(), 2) << f.name;
            EXPECT_TRUE(form->RGHeizkessel->Enabled()) << f.name;
        }
        if (f.kessel >= 0) {
            form->RGHeizkessel->SetItemIndex(f.kessel);
        }
        // The same five checks run after the clicks and, where the case allows it, again after the
        // page is shown.
        auto pruefen = [&](const char* wie) {
            EXPECT_EQ(form->LabelNachruestung2005v1->Enabled(), f.v1) << f.name << wie;
            EXPECT_EQ(form->LabelNachruestung2005v2->Enabled(), f.v2) << f.name << wie;
            EXPECT_EQ(form->LabelNachruestung2008->Enabled(), f.z2008) << f.name << wie;
            EXPECT_EQ(form->LabelKeineNachruestung->Enabled(), f.keine) << f.name << wie;
            EXPECT_EQ(form->LabelPar11Erfuellt->Enabled(), f.par11) << f.name << wie;
            // The labels stay visible; greyed or not is what they say.
            EXPECT_TRUE(form->LabelNachruestung2005v1->Visible()) << f.name;
        };
        pruefen(" (Klicks)");
        // For items 0 and 1, showing the page again switches RGHeizkessel to item 2, as the next
        // test proves, so the lines would no longer match the case; those cases check only the
        // clicks.
        if (f.kessel != 0 && f.kessel != 1) {
            Zeige(form->TabSheetNachruestung);
            pruefen(" (Seite gezeigt)");
        }
        // With no boiler from before 1978, the burner box and the boiler group must be cleared and
        // closed.
        if (!f.alt1978) {
            EXPECT_FALSE(form->CBBrenner1996->Checked());
            EXPECT_FALSE(form->CBBrenner1996->Enabled());
            EXPECT_FALSE(form->LabelBrenner1996->Enabled());
            EXPECT_FALSE(form->RGHeizkessel->Enabled());
        }
        delete form;
        form = nullptr;
    }
}

TEST_F(HeizungRegelnTest, NachruestungErneutGezeigtWaehltSonstiger) {
    TProjekteinstellungenDaten d = Bestand();
    // A record with an old boiler, a renewed burner and KesselArt 0, so the retrofit page opens
    // with both boxes ticked.
    d.Heizung1978 = 1;
    d.Brenner1996 = 1;
    d.KesselArt = 0;
    Oeffnen(d);
    form->AbschnittStarten(2);
    // Two steps from the start of section 2 reach the retrofit page.
    form->BitBtnWeiter->Click();
    form->BitBtnWeiter->Click();
    ASSERT_EQ(Aktiv(), A("Nachrüstung"));
    // Item 1 marks the obligation as fulfilled, like the burner case with item 1 in the table
    // above.
    form->RGHeizkessel->SetItemIndex(1);
    EXPECT_TRUE(form->LabelPar11Erfuellt->Enabled());
    // Forward and back shows the page again, which is expected to switch the item back to 2 and
    // with it to enable the 2008 line.
    form->BitBtnWeiter->Click();
    form->BitBtnZurueck->Click();
    ASSERT_EQ(Aktiv(), A("Nachrüstung"));
    EXPECT_EQ(form->RGHeizkessel->ItemIndex(), 2);
    EXPECT_TRUE(form->LabelNachruestung2008->Enabled());
    EXPECT_FALSE(form->LabelPar11Erfuellt->Enabled());
    // Unticking the old boiler clears everything below it.
    form->CBHeizung1978->SetChecked(false);
    EXPECT_FALSE(form->CBBrenner1996->Checked());
    // -1 means that no item is selected.
    EXPECT_EQ(form->RGHeizkessel->ItemIndex(), -1);
    EXPECT_TRUE(form->LabelKeineNachruestung->Enabled());
}

// Each present box enables its fulfilled boxes and labels; unticking it unticks them.
TEST_F(HeizungRegelnTest, VorhandenUndErfuelltPaare) {
    Oeffnen(pjtest::Satz());
    // A present box, its fulfilled boxes and labels, and the page they sit on, since the pairs are
    // spread over two pages.
    struct TPaar {
        TCheckBox* vorhanden;
        std::vector<TCheckBox*> erfuellt;
        std::vector<TLabel*> labels;
        TTabSheet* seite;
    };
    const TPaar paare[] = {
        {form->CBZentralheizungVorhanden,
         {form->CBZentralheizungErfuellt, form->CBZentralheizungErfuellt2},
         {form->LabelZentralheizung, form->LabelZentralheizung2},
         form->TabSheetWarmwasser},
        {form->CBUmwaelzpumpeVorhanden,
         {form->CBUmwaelzpumpeErfuellt},
         {form->LabelUmwaelzpumpe},
         form->TabSheetWarmwasser},
        {form->CBWarmwasseranlageVorhanden,
         {form->CBWarmwasseranlageErfuellt},
         {form->LabelWarmwasseranlage},
         form->TabSheetWarmwasser},
        {form->CBWarmwasserSpeicherVorhanden,
         {form->CBWarmwasserSpeicherErfuellt},
         {form->LabelWarmwasserSpeicher},
         form->TabSheetWarmwasser2},
        {form->CBHeizungstechnischeAnlageVorhanden,
         {form->CBHeizungstechnischeAnlageErfuellt, form->CBHeizungstechnischeAnlageErfuellt2},
         {form->LabelHeizungstechnischeAnlage},
         form->TabSheetWarmwasser2},
    };
    for (const TPaar& p : paare) {
        // The page is shown first; with nothing present, every fulfilled box starts closed.
        Zeige(p.seite);
        for (TCheckBox* c : p.erfuellt) {
            EXPECT_FALSE(c->Enabled()) << c->Name;
        }
        p.vorhanden->SetChecked(true);
        for (TCheckBox* c : p.erfuellt) {
            EXPECT_TRUE(c->Enabled()) << c->Name;
            // Ticked so that the untick below can prove they are cleared and not only disabled.
            c->SetChecked(true);
        }
        for (TLabel* l : p.labels) {
            EXPECT_TRUE(l->Enabled()) << l->Name;
        }
        p.vorhanden->SetChecked(false);
        for (TCheckBox* c : p.erfuellt) {
            EXPECT_FALSE(c->Checked()) << c->Name;
            EXPECT_FALSE(c->Enabled()) << c->Name;
        }
        for (TLabel* l : p.labels) {
            EXPECT_FALSE(l->Enabled()) << l->Name;
        }
    }
}

TEST_F(HeizungRegelnTest, RohrleitungsdaemmungUndAbweichungen) {
    Oeffnen(pjtest::Satz());
    Zeige(form->TabSheetRohrleitung);
    // With the Anhang 5 check unticked, the whole chain below it starts closed.
    EXPECT_FALSE(form->CBAnhang5Erfuellt->Enabled());
    EXPECT_FALSE(form->CBLambdaGroesser035Vorhanden->Enabled());

    form->CBAnhang5Pruefen->SetChecked(true);
    EXPECT_TRUE(form->CBAnhang5Erfuellt->Enabled());
    EXPECT_TRUE(form->LabelAnhang5Erfuellt->Enabled());
    EXPECT_TRUE(form->CBLambdaGroesser035Vorhanden->Enabled());
    EXPECT_TRUE(form->CBMindestdickeUnterschrittenVorhanden->Enabled());
    // Each deviation's fulfilled box waits for its own present box.
    EXPECT_FALSE(form->CBLambdaGroesser035Erfuellt->Enabled());

    form->CBLambdaGroesser035Vorhanden->SetChecked(true);
    EXPECT_TRUE(form->CBLambdaGroesser035Erfuellt->Enabled());
    form->CBLambdaGroesser035Erfuellt->SetChecked(true);
    form->CBMindestdickeUnterschrittenVorhanden->SetChecked(true);
    // The present box of the minimum thickness enables its label at once.
    EXPECT_TRUE(form->LabelMindestdicke->Enabled());
    form->CBMindestdickeUnterschrittenErfuellt->SetChecked(true);

    // Shown again: the state stands.
    Zeige(form->TabSheetRohrleitung);
    EXPECT_TRUE(form->CBLambdaGroesser035Erfuellt->Checked());
    EXPECT_TRUE(form->CBMindestdickeUnterschrittenErfuellt->Enabled());

    // Table 1 met: the deviations are unticked and closed.
    form->CBAnhang5Erfuellt->SetChecked(true);
    for (TCheckBox* c : {form->CBLambdaGroesser035Vorhanden, form->CBLambdaGroesser035Erfuellt,
                         form->CBMindestdickeUnterschrittenVorhanden,
                         form->CBMindestdickeUnterschrittenErfuellt}) {
        EXPECT_FALSE(c->Checked()) << c->Name;
        EXPECT_FALSE(c->Enabled()) << c->Name;
    }
    EXPECT_FALSE(form->LabelLambdaGroesser035Vorhanden->Enabled());
    EXPECT_FALSE(form->LabelMindestdicke->Enabled());

    // Unticking "met" opens the deviations again, still empty; unticking the check itself then
    // closes the whole chain.
    form->CBAnhang5Erfuellt->SetChecked(false);
    EXPECT_TRUE(form->CBLambdaGroesser035Vorhanden->Enabled());
    form->CBAnhang5Pruefen->SetChecked(false);
    EXPECT_FALSE(form->CBAnhang5Erfuellt->Enabled());
    EXPECT_FALSE(form->LabelAnhang5Erfuellt->Enabled());
    EXPECT_FALSE(form->CBLambdaGroesser035Vorhanden->Enabled());
}

// With nothing ticked on the pipe page the page says that the point is open (the certificate
// then affirms no limitation after Anhang 5); a click on "werden erstmalig eingebaut" closes
// it, a second opens it again, and the record keeps what the page shows.
TEST_F(HeizungRegelnTest, RohrleitungOhneAngabeZeigtDenPunktOffen) {
    Oeffnen(pjtest::Satz());
    Aktivieren();
    Zeige(form->TabSheetRohrleitung);
    ASSERT_FALSE(form->CBAnhang5Pruefen->Checked());
    EXPECT_TRUE(form->LabelAnhang5Offen->Enabled());
    EXPECT_TRUE(form->LabelAnhang5Offen->Visible());
    // Handle gives the Qt widget behind the box, so the clicks below go through Qt's mouse events
    // instead of SetChecked.
    auto* kasten = static_cast<QWidget*>(form->CBAnhang5Pruefen->Handle());
    // The point 6 pixels in at half height lies in the left part of the box, where the indicator
    // sits in a left-to-right layout.
    QTest::mouseClick(kasten, Qt::LeftButton, Qt::NoModifier, QPoint(6, kasten->height() / 2));
    ASSERT_TRUE(form->CBAnhang5Pruefen->Checked());
    EXPECT_FALSE(form->LabelAnhang5Offen->Enabled());
    // The form's widget, kept for the screenshot at the end of the first part.
    auto* w = static_cast<QWidget*>(form->Handle());
    QTest::mouseClick(kasten, Qt::LeftButton, Qt::NoModifier, QPoint(6, kasten->height() / 2));
    EXPECT_FALSE(form->CBAnhang5Pruefen->Checked());
    EXPECT_TRUE(form->LabelAnhang5Offen->Enabled());
    // The fulfilled box, never ticked here, is expected to stay unticked after the round trip.
    EXPECT_FALSE(form->CBAnhang5Erfuellt->Checked());
    // QImage::save returns false when the file cannot be written, so a missing output directory
    // fails the test; KV_TEST_AUSGABE is joined to the file name as a string literal.
    EXPECT_TRUE(
        w->grab().toImage().save(KV_TEST_AUSGABE "/projekteinstellungen_rohrleitung_offen.png"));
    // Shown again with the box ticked in the record: the point is not open.
    TProjekteinstellungenDaten d = pjtest::Satz();
    // Both boxes are ticked in the record, so the page opens with the point closed.
    d.Anhang5Pruefen = 1;
    d.Anhang5Erfuellt = 1;
    delete form;
    Oeffnen(d);
    Zeige(form->TabSheetRohrleitung);
    EXPECT_FALSE(form->LabelAnhang5Offen->Enabled());
}

TEST_F(HeizungRegelnTest, LueftungsanlageSchaltetIhreEinstellungen) {
    Oeffnen(pjtest::Satz());
    // The nine controls that follow the plant choice together; the heat recovery box is checked
    // apart because the exhaust-only plant closes it alone.
    auto alle = [&] {
        return std::vector<TControl*>{form->LabelAnlagenluftwechsel, form->LabelHinweisLA,
                                      form->LabelNutzungsfaktor,     form->EditNutzungsfaktor,
                                      form->LabelAnteilAbluftanlage, form->EditAnteilAbluftanlage,
                                      form->RGDarstellungsvariante,  form->GBAnlagenaufwandszahl,
                                      form->GBEinstellungen};
    };
    form->RBZuUndAbluftanlage->SetChecked(true);
    for (TControl* c : alle()) {
        EXPECT_TRUE(c->Enabled());
    }
    EXPECT_TRUE(form->CBMitWaermerueckgewinnung->Enabled());
    // Ticked so that the switch to an exhaust-only plant can prove it is cleared.
    form->CBMitWaermerueckgewinnung->SetChecked(true);

    form->RBAbluftanlage->SetChecked(true);
    // An exhaust plant keeps its settings open and only loses the heat recovery.
    EXPECT_TRUE(form->EditNutzungsfaktor->Enabled());
    EXPECT_FALSE(form->CBMitWaermerueckgewinnung->Checked());
    EXPECT_FALSE(form->CBMitWaermerueckgewinnung->Enabled());

    form->RBKeineAnlage->SetChecked(true);
    for (TControl* c : alle()) {
        EXPECT_FALSE(c->Enabled());
    }
    EXPECT_FALSE(form->CBMitWaermerueckgewinnung->Enabled());

    // The section button and the page start from the selected plant.
    form->RBZuUndAbluftanlage->SetChecked(true);
    // Closed by hand, so the check after AbschnittStarten(3) shows that the section start
    // recomputes it from the selected plant; the section opens on the "Anlage" page.
    form->CBMitWaermerueckgewinnung->SetEnabled(false);
    form->AbschnittStarten(3);
    EXPECT_EQ(Aktiv(), "Anlage");
    EXPECT_TRUE(form->CBMitWaermerueckgewinnung->Enabled());
}

TEST_F(HeizungRegelnTest, LueftungWarnungBisAlleDreiBedingungenErfuellt) {
    Oeffnen(pjtest::Satz());
    // The warning starts on with none of the three conditions ticked.
    EXPECT_TRUE(form->LabelLABedingung1->Enabled());
    form->CheckBox120->SetChecked(true);
    form->CheckBox118->SetChecked(true);
    // Two of three conditions are not enough: the second warning label stays on.
    EXPECT_TRUE(form->LabelLABedingung2->Enabled());
    form->CheckBox8->SetChecked(true);
    // The third condition switches both labels off; unticking any one of them brings the warning
    // back.
    EXPECT_FALSE(form->LabelLABedingung1->Enabled());
    EXPECT_FALSE(form->LabelLABedingung2->Enabled());
    form->CheckBox118->SetChecked(false);
    EXPECT_TRUE(form->LabelLABedingung1->Enabled());
    form->CheckBox118->SetChecked(true);
    // The air-tightness measurement on "Dichtheit" refreshes the warning; what it says rests on
    // the three conditions only.
    form->LabelLABedingung1->SetEnabled(true);
    form->CheckBoxID117->SetChecked(true);
    EXPECT_FALSE(form->LabelLABedingung1->Enabled());
    form->CheckBoxID117->SetChecked(false);
    // Unticking the measurement leaves the warning off, since the conditions have not changed.
    EXPECT_FALSE(form->LabelLABedingung1->Enabled());
}

// The warning of the conditions page as one German sentence, no word broken by a hyphen, and
// the page as the user sees it with the warning shown.
TEST_F(HeizungRegelnTest, LueftungWarnungAlsSatzUndBild) {
    Oeffnen(pjtest::Satz());
    form->AbschnittStarten(3);
    // An exhaust plant with no condition ticked, so the next page opens with the warning on.
    form->RBAbluftanlage->SetChecked(true);
    form->BitBtnWeiter->Click();
    ASSERT_EQ(Aktiv(), A("Lüftungsanlage"));
    ASSERT_TRUE(form->LabelLABedingung1->Enabled());
    const std::string text = form->LabelLABedingung1->Caption();
    // rfind with start position 0 can only match at the beginning, so this checks that the caption
    // starts with the sentence.
    EXPECT_EQ(text.rfind(A("Mindestens eine der drei Anforderungen ist nicht erfüllt. "), 0), 0u);
    // The closing clause may be anywhere after it; together the two checks hold the whole
    // sentence.
    EXPECT_NE(text.find(A("muss ohne Lüftungsanlage bestimmt werden.")), std::string::npos);
    auto* w = static_cast<QWidget*>(form->Handle());
    EXPECT_TRUE(w->grab().toImage().save(KV_TEST_AUSGABE "/projekteinstellungen_lueftung.png"));
}

// Two of the requirement pages as the user sees them.
TEST_F(HeizungRegelnTest, NachruestungUndRohrleitungAlsBild) {
    TProjekteinstellungenDaten d = Bestand();
    // Kesselleistung 1 is the 20 kW case, the one of the retrofit table in which both 2006 lines
    // are enabled.
    d.Kesselleistung = 1;
    Oeffnen(d);
    form->AbschnittStarten(2);
    form->BitBtnWeiter->Click();
    form->BitBtnWeiter->Click();
    ASSERT_EQ(Aktiv(), A("Nachrüstung"));
    // Ticked so that the screenshot shows the obligation lines for an old boiler.
    form->CBHeizung1978->SetChecked(true);
    auto* w = static_cast<QWidget*>(form->Handle());
    EXPECT_TRUE(w->grab().toImage().save(KV_TEST_AUSGABE "/projekteinstellungen_nachruestung.png"));
    // Five steps forward from the retrofit page must reach the pipe page; each ASSERT on a page
    // name stops the test if the order changes.
    for (int i = 0; i < 5; ++i) {
        form->BitBtnWeiter->Click();
    }
    ASSERT_EQ(Aktiv(), "Rohrleitung");
    form->CBAnhang5Pruefen->SetChecked(true);
    form->CBMindestdickeUnterschrittenVorhanden->SetChecked(true);
    EXPECT_TRUE(w->grab().toImage().save(KV_TEST_AUSGABE "/projekteinstellungen_rohrleitung.png"));
    // Two steps back from the pipe page reach the hot-water page, and one more the boiler
    // requirements page.
    form->BitBtnZurueck->Click();
    form->BitBtnZurueck->Click();
    ASSERT_EQ(Aktiv(), "Warmwasser");
    form->CBZentralheizungVorhanden->SetChecked(true);
    EXPECT_TRUE(w->grab().toImage().save(KV_TEST_AUSGABE "/projekteinstellungen_warmwasser.png"));
    form->BitBtnZurueck->Click();
    form->CBInbetriebnahmeVonHeizkesseln->SetChecked(true);
    EXPECT_TRUE(
        w->grab().toImage().save(KV_TEST_AUSGABE "/projekteinstellungen_anf_heizkessel.png"));
}
