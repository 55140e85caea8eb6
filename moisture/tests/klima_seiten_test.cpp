// The climate frame: the records filled from a component type, shown by the three pages and
// written back; the standard climate by component kind; the surface temperature edit that
// only "Eingeben" opens; the question about temperatures outside -20 to 30 °C; the hidden
// take-over and, where a host shows it, the take-over into every component type.
#include "klima_umgebung.h"

#include "glaser_fixturen.h"
#include "platform/kern/hilfe.h"
#include "testing/test_hilfen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace klima;

namespace {

// Compares every climate and temperature field that the three pages carry, so that a round trip
// through the pages shows any field it loses.
void KlimaGleich(const TRBauteil& a, const TRBauteil& b) {
    const TKlima &x = a.Klima, &y = b.Klima;
    EXPECT_EQ(x.DiffusionsnachweisArt, y.DiffusionsnachweisArt);
    EXPECT_EQ(x.TauwasserGrenzeReduziert, y.TauwasserGrenzeReduziert);
    EXPECT_DOUBLE_EQ(x.Theta_i_T, y.Theta_i_T);
    EXPECT_DOUBLE_EQ(x.Theta_e_T, y.Theta_e_T);
    // Humidities pass through per-cent text ("55" for 0.55), so after the way back they are
    // compared within a tolerance instead of bit for bit.
    EXPECT_NEAR(x.Phi_i_T, y.Phi_i_T, 1e-12);
    EXPECT_NEAR(x.Phi_e_T, y.Phi_e_T, 1e-12);
    EXPECT_DOUBLE_EQ(x.t_T, y.t_T);
    EXPECT_DOUBLE_EQ(x.Theta_i_V, y.Theta_i_V);
    EXPECT_DOUBLE_EQ(x.Theta_e_V, y.Theta_e_V);
    EXPECT_NEAR(x.Phi_i_V, y.Phi_i_V, 1e-12);
    EXPECT_NEAR(x.Phi_e_V, y.Phi_e_V, 1e-12);
    EXPECT_DOUBLE_EQ(x.t_V, y.t_V);
    EXPECT_DOUBLE_EQ(x.Theta_se_V, y.Theta_se_V);
    EXPECT_EQ(x.Theta_se_V_Berechnen, y.Theta_se_V_Berechnen);
    EXPECT_EQ(x.Eckformel, y.Eckformel);
    EXPECT_STREQ(x.KlimaKommentar, y.KlimaKommentar);
    EXPECT_STREQ(x.NachweisKommentar, y.NachweisKommentar);
    EXPECT_EQ(a.TauwasserVerdunstungBeruecksichtigen, b.TauwasserVerdunstungBeruecksichtigen);
    const TTemperatur &s = a.Temperaturen, &t = b.Temperaturen;
    EXPECT_DOUBLE_EQ(s.Theta_i_Winter, t.Theta_i_Winter);
    EXPECT_DOUBLE_EQ(s.Theta_e_Winter, t.Theta_e_Winter);
    EXPECT_DOUBLE_EQ(s.Theta_i_Sommer, t.Theta_i_Sommer);
    EXPECT_DOUBLE_EQ(s.Theta_e_Sommer, t.Theta_e_Sommer);
    EXPECT_DOUBLE_EQ(s.Theta_se_hell, t.Theta_se_hell);
    EXPECT_DOUBLE_EQ(s.Theta_se_dunkel, t.Theta_se_dunkel);
}

} // namespace

TEST(KlimaSeiten, DatensaetzeAusDemBauteil) {
    TRBauteil b = BauteilMitKlima();
    TKlimaNachweisStruct n;
    TBauteilKlimaDatenStruct d;
    TTemperaturStruct t;
    // KlimaDatenFuellen fills all three records in one call: n for the first page, d for the
    // second and t for the third.
    KlimaDatenFuellen(b, n, d, t);
    // DiffusionsnachweisArt 1 sets only NachweisErfuellt among the three radio flags.
    EXPECT_EQ(n.NachweisFuehren, 0);
    EXPECT_EQ(n.NachweisErfuellt, 1);
    EXPECT_EQ(n.NachweisNichtFuehren, 0);
    EXPECT_STREQ(n.Kommentar, "gepr\xFC"
                              "ft");
    // TauwasserGrenzeReduziert 1 selects Grenze05 and clears Grenze10.
    EXPECT_EQ(n.Grenze05, 1);
    EXPECT_EQ(n.Grenze10, 0);
    // Numbers without decimals, humidities in per cent.
    EXPECT_STREQ(d.InnenTempTau, "22");
    EXPECT_STREQ(d.AussenTempTau, "-5");
    EXPECT_STREQ(d.InnenFeuchteTau, "55");
    EXPECT_STREQ(d.AussenFeuchteTau, "85");
    EXPECT_STREQ(d.DauerTau, "1000");
    EXPECT_STREQ(d.InnenTempVerd, "14");
    EXPECT_STREQ(d.AussenTempVerd, "10");
    EXPECT_STREQ(d.InnenFeuchteVerd, "65");
    EXPECT_STREQ(d.AussenFeuchteVerd, "75");
    EXPECT_STREQ(d.DauerVerd, "2000");
    // Eckformel 0 selects Weber; OberflaecheBerechnen mirrors Theta_se_V_Berechnen 1.
    EXPECT_EQ(d.Weber, 1);
    EXPECT_EQ(d.Schild, 0);
    EXPECT_EQ(d.OberflaecheEingeben, 0);
    EXPECT_EQ(d.OberflaecheBerechnen, 1);
    EXPECT_STREQ(d.OberflaechenTemp, "18");
    EXPECT_EQ(d.TauwasserVerdunstung, 1);
    EXPECT_STREQ(d.Kommentar, "Schwimmhalle");
    EXPECT_STREQ(t.WinterInnen, "21");
    EXPECT_STREQ(t.WinterAussen, "-14");
    EXPECT_STREQ(t.SommerInnen, "24");
    EXPECT_STREQ(t.SommerAussen, "15");
    EXPECT_STREQ(t.OberflaecheHell, "28");
    EXPECT_STREQ(t.OberflaecheDunkel, "60");

    // The standard climate as the model sets it.
    TRBauteil standard;
    KlimaDatenFuellen(standard, n, d, t);
    EXPECT_EQ(n.NachweisFuehren, 1);
    EXPECT_EQ(n.Grenze10, 1);
    EXPECT_STREQ(d.InnenFeuchteTau, "50");
    EXPECT_STREQ(d.DauerVerd, "2160");
    EXPECT_EQ(d.Schild, 1);
    EXPECT_STREQ(d.Kommentar, "Randbedingungen nach DIN 4108-3");
}

TEST(KlimaSeiten, RundreiseDurchDieDreiSeiten) {
    const TRBauteil b = BauteilMitKlima();
    TKlimaRahmen k(b);
    // The pages are found by dynamic_cast, so a page of an unexpected type shows up here as null.
    ASSERT_TRUE(k.seite1 && k.seite2 && k.seite3);
    EXPECT_EQ(k.rahmen->GetEntryCount(), 3);
    EXPECT_EQ(k.rahmen->GetPropertyTab()->GetTabText(0), "Diffusionsnachweis f\xFChren");
    EXPECT_EQ(k.rahmen->GetPropertyTab()->GetTabText(1), "Klimabedingungen");
    EXPECT_EQ(k.rahmen->GetPropertyTab()->GetTabText(2), "Temperaturverlauf");
    // Ausfuehren runs the frame modally and runs the script inside; its result is the button that
    // closed the frame.
    int r = k.Ausfuehren([&] {
        // The controls show the records.
        EXPECT_TRUE(An(k.seite1, 119));
        EXPECT_FALSE(An(k.seite1, 117));
        EXPECT_EQ(Text(k.seite1, 118), "gepr\xFC"
                                       "ft");
        EXPECT_TRUE(An(k.seite1, 123));
        EXPECT_EQ(Text(k.seite2, 105), "22");
        EXPECT_EQ(Text(k.seite2, 109), "75");
        EXPECT_EQ(Text(k.seite2, 130), "Schwimmhalle");
        EXPECT_TRUE(An(k.seite2, 117));
        EXPECT_TRUE(An(k.seite2, 112));
        EXPECT_EQ(Text(k.seite3, 106), "-14");
        EXPECT_EQ(Text(k.seite3, 110), "60");
        // OK writes the controls back into the records held by k, which are read below after the
        // frame has closed.
        k.Ok();
    });
    EXPECT_EQ(r, IDOK);
    // Written back into a standard component type, every value comes back.
    TRBauteil zurueck;
    // Writing back into a default component type shows that every value comes from the records and
    // none is left over from the original.
    KlimaDatenUebernehmen(k.nachweis, k.daten, k.temperaturen, zurueck);
    KlimaGleich(zurueck, b);
    // The first design temperature has no field and stays.
    EXPECT_DOUBLE_EQ(zurueck.Temperaturen.Theta_0, 12);
}

TEST(KlimaSeiten, GeaenderteWerteUndAbbruch) {
    const TRBauteil b = BauteilMitKlima();
    {
        TKlimaRahmen k(b);
        int r = k.Ausfuehren([&] {
            // Clicking 120 switches the proof kind to 2, and clicking 122 clears the reduced
            // condensate limit, as the checks after OK show.
            Klicken(k.seite1, 120);
            Klicken(k.seite1, 122);
            k.rahmen->SelectTab(1);
            Feld(k.seite2, 107)->SetText("60");
            // Clicking 103 selects the corner formula that the write-back stores as Eckformel 1.
            Klicken(k.seite2, 103);
            // Clicking 118 chooses typing the surface temperature, which enables edit 123, so its
            // 11.5 is stored with Theta_se_V_Berechnen 0.
            Klicken(k.seite2, 118);
            Feld(k.seite2, 123)->SetText("11.5");
            // Clicking 112 clears the condensate evaporation check, which was on in the record.
            Klicken(k.seite2, 112);
            k.rahmen->SelectTab(2);
            Feld(k.seite3, 115)->SetText("17.5");
            k.Ok();
        });
        ASSERT_EQ(r, IDOK);
        // Starting from a copy of b, only the fields the script changed differ from the fixture.
        TRBauteil neu = b;
        KlimaDatenUebernehmen(k.nachweis, k.daten, k.temperaturen, neu);
        EXPECT_EQ(neu.Klima.DiffusionsnachweisArt, 2);
        EXPECT_EQ(neu.Klima.TauwasserGrenzeReduziert, 0);
        EXPECT_NEAR(neu.Klima.Phi_i_T, 0.60, 1e-12);
        EXPECT_EQ(neu.Klima.Eckformel, 1);
        EXPECT_EQ(neu.Klima.Theta_se_V_Berechnen, 0);
        EXPECT_DOUBLE_EQ(neu.Klima.Theta_se_V, 11.5);
        EXPECT_EQ(neu.TauwasserVerdunstungBeruecksichtigen, 0);
        EXPECT_DOUBLE_EQ(neu.Temperaturen.Theta_e_Sommer, 17.5);
    }
    {
        TKlimaRahmen k(b);
        // A byte copy of the record taken before the frame runs, so that the comparison after
        // Cancel proves no field was written.
        const TBauteilKlimaDatenStruct vorher = k.daten;
        int r = k.Ausfuehren([&] {
            Feld(k.seite2, 105)->SetText("25");
            k.rahmen->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(r, IDCANCEL);
        // Cancel ends the frame without writing the edited "25" into the records.
        EXPECT_EQ(std::memcmp(&vorher, &k.daten, sizeof vorher), 0);
    }
}

TEST(KlimaSeiten, OhneGewaehltenKnopfBleibtDerSchalter) {
    TRBauteil b = BauteilMitKlima();
    TKlimaNachweisStruct n;
    TBauteilKlimaDatenStruct d;
    TTemperaturStruct t;
    KlimaDatenFuellen(b, n, d, t);
    // Clearing the selected radio flag leaves none of its group set; the write-back then keeps the
    // values the component type already had.
    n.NachweisErfuellt = 0;
    n.Grenze05 = 0;
    d.Weber = 0;
    d.OberflaecheBerechnen = 0;
    KlimaDatenUebernehmen(n, d, t, b);
    EXPECT_EQ(b.Klima.DiffusionsnachweisArt, 1);
    EXPECT_EQ(b.Klima.TauwasserGrenzeReduziert, 1);
    EXPECT_EQ(b.Klima.Eckformel, 0);
    EXPECT_EQ(b.Klima.Theta_se_V_Berechnen, 1);
}

struct TStandardFall {
    int art;
    int lage;
    const char* oberflaeche;
};

TEST(KlimaSeiten, DinStandardwerteNachBauteilart) {
    // Each case pairs a component kind and position with the surface temperature that the standard
    // button sets; kind 4 gives a different value depending on its position.
    const TStandardFall faelle[] = {
        {0, 0, "12"}, // Außenwand
        {1, 0, "12"}, // Abseitenwand
        {2, 0, "20"}, // Steildach
        {3, 0, "20"}, // Flachdach
        {4, 0, "20"}, // Decke, nach oben gegen Außenluft
        {4, 1, "12"}, // Decke, nach unten gegen Außenluft
        {4, 2, "12"}, // Decke unter nicht ausgebautem Dachraum
        {5, 0, "12"}, // Erdberührte Bauteile
    };
    for (const TStandardFall& f : faelle) {
        SCOPED_TRACE("Bauteilart " + std::to_string(f.art) + "/" + std::to_string(f.lage));
        TKlimaRahmen k(BauteilMitKlima(f.art, f.lage));
        EXPECT_EQ(k.seite2->Bauteilart, f.art);
        EXPECT_EQ(k.seite2->Unterart, f.lage);
        k.Ausfuehren([&] {
            k.rahmen->SelectTab(1);
            TWindow* s = k.seite2;
            // "Berechnen" is set in the record: the surface temperature cannot be typed.
            EXPECT_FALSE(Feld(s, 123)->IsWindowEnabled());
            // Writing 99 first proves that the standard button overwrites the fields, including
            // the disabled surface temperature.
            Feld(s, 105)->SetText("99");
            Feld(s, 123)->SetText("99");
            Klicken(s, 111);
            // Edit ids of the second page in the same order as werte, the standard values set by
            // button 111.
            const int ids[] = {105, 106, 107, 108, 113, 114, 115, 116, 109, 110};
            const char* werte[] = {"20", "-10", "50", "80", "1440", "12", "12", "70", "70", "2160"};
            for (int i = 0; i < 10; ++i) {
                EXPECT_EQ(Text(s, ids[i]), werte[i]) << "Feld " << ids[i];
            }
            EXPECT_EQ(Text(s, 123), f.oberflaeche);
            EXPECT_FALSE(An(s, 112));
            // The standard button also switches to typing the surface temperature and clears the
            // evaporation check 112.
            EXPECT_TRUE(An(s, 118));
            EXPECT_FALSE(An(s, 117));
            EXPECT_TRUE(Feld(s, 123)->IsWindowEnabled());
            EXPECT_EQ(Text(s, 130), "Randbedingungen nach DIN 4108-3");
            // The corner formula stays as it was.
            EXPECT_TRUE(An(s, 102));
            EXPECT_FALSE(An(s, 103));
            k.Ok();
        });
        // After OK the record holds the standard surface temperature of the kind and the typing
        // mode.
        EXPECT_STREQ(k.daten.OberflaechenTemp, f.oberflaeche);
        EXPECT_EQ(k.daten.OberflaecheEingeben, 1);
        EXPECT_EQ(k.daten.OberflaecheBerechnen, 0);
    }
}

TEST(KlimaSeiten, BerechnenSperrtDieOberflaechentemperatur) {
    TRBauteil b = BauteilMitKlima();
    b.Klima.Theta_se_V_Berechnen = 0;
    TKlimaRahmen k(b);
    k.Ausfuehren([&] {
        k.rahmen->SelectTab(1);
        TWindow* s = k.seite2;
        EXPECT_TRUE(Feld(s, 123)->IsWindowEnabled());
        Klicken(s, 117);
        EXPECT_FALSE(Feld(s, 123)->IsWindowEnabled());
        EXPECT_FALSE(An(s, 118));
        Klicken(s, 118);
        EXPECT_TRUE(Feld(s, 123)->IsWindowEnabled());
    });
}

TEST(KlimaSeiten, TemperaturAusserhalbMinus20Bis30Fragt) {
    // 30 and -20 pass without a question.
    for (const char* wert : {"30", "-20"}) {
        // The protocol records each message box; with no answers queued, an empty list proves that
        // no question was asked.
        TMessageBoxProtokoll boxen;
        TKlimaRahmen k(BauteilMitKlima());
        int r = k.Ausfuehren([&] {
            Feld(k.seite2, 105)->SetText(wert);
            k.Ok();
        });
        EXPECT_EQ(r, IDOK) << wert;
        EXPECT_TRUE(boxen.Aufrufe().empty()) << wert;
        EXPECT_STREQ(k.daten.InnenTempTau, wert);
    }
    // 30.5 asks; Cancel keeps the frame open and the record as it was, OK accepts.
    TMessageBoxProtokoll boxen({IDCANCEL, IDOK});
    TKlimaRahmen k(BauteilMitKlima());
    int r = k.Ausfuehren([&] {
        Feld(k.seite2, 105)->SetText("30.5");
        k.Ok();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        const TMessageBoxAufruf& a = boxen.Aufrufe()[0];
        // Text 7648 from the resources, asked as OK/Cancel with a question icon and owned by the
        // second page.
        EXPECT_EQ(a.text, LadeText(7648));
        EXPECT_EQ(a.caption, "Warnung");
        EXPECT_EQ(a.type, UINT(MB_OKCANCEL | MB_ICONQUESTION));
        EXPECT_EQ(a.owner, k.seite2->GetHandle());
        EXPECT_TRUE(k.rahmen->IsWindow());
        // The first OK was refused, so the record still holds the fixture's "22".
        EXPECT_STREQ(k.daten.InnenTempTau, "22");
        k.Ok();
    });
    EXPECT_EQ(r, IDOK);
    // The second OK asked once more and, answered with OK, closed the frame and wrote "30.5".
    EXPECT_EQ(boxen.Aufrufe().size(), 2u);
    EXPECT_STREQ(k.daten.InnenTempTau, "30.5");
}

TEST(KlimaSeiten, WarnungZuerstDannDerBereichDesFeldes) {
    // Edit 123 is asked although "Berechnen" disables it; one question for several values.
    TMessageBoxProtokoll boxen({IDOK, IDOK, IDOK});
    TKlimaRahmen k(BauteilMitKlima());
    int ende = k.Ausfuehren([&] {
        EXPECT_FALSE(Feld(k.seite2, 123)->IsWindowEnabled());
        Feld(k.seite2, 123)->SetText("35");
        Feld(k.seite2, 115)->SetText("-25");
        k.Ok();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].caption, "Warnung");
    });
    EXPECT_EQ(ende, IDOK);
    // The disabled edit's value still reaches the record once the question is answered with OK.
    EXPECT_STREQ(k.daten.OberflaechenTemp, "35");

    // Past the question the validator still refuses a value outside its range.
    TMessageBoxProtokoll boxen2({IDOK, IDOK, IDCANCEL});
    TKlimaRahmen k2(BauteilMitKlima());
    int r = k2.Ausfuehren([&] {
        Feld(k2.seite2, 106)->SetText("-45");
        k2.Ok();
        ASSERT_EQ(boxen2.Aufrufe().size(), 2u);
        EXPECT_EQ(boxen2.Aufrufe()[0].caption, "Warnung");
        EXPECT_EQ(boxen2.Aufrufe()[1].caption, LadeText(7106));
        // After the range message the frame is still open, so it is closed with Cancel.
        EXPECT_TRUE(k2.rahmen->IsWindow());
        k2.rahmen->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(r, IDCANCEL);
    // Nothing was written, so the outside temperature keeps the fixture's "-5".
    EXPECT_STREQ(k2.daten.AussenTempTau, "-5");
}

TEST(KlimaSeiten, StandardwerteDerTemperaturen) {
    TKlimaRahmen k(BauteilMitKlima());
    k.Ausfuehren([&] {
        k.rahmen->SelectTab(2);
        // Button 111 of the third page sets its standard temperatures, which OK writes into the
        // record.
        Klicken(k.seite3, 111);
        k.Ok();
    });
    EXPECT_STREQ(k.temperaturen.WinterInnen, "20");
    EXPECT_STREQ(k.temperaturen.WinterAussen, "-10");
    EXPECT_STREQ(k.temperaturen.SommerInnen, "20");
    EXPECT_STREQ(k.temperaturen.SommerAussen, "12");
    EXPECT_STREQ(k.temperaturen.OberflaecheHell, "25");
    EXPECT_STREQ(k.temperaturen.OberflaecheDunkel, "65");
}

TEST(KlimaSeiten, UebernahmeImKlimarahmenNieSichtbar) {
    TKlimaRahmen k(BauteilMitKlima());
    // The frame builds the temperature page without the take-over flag and without a list, so
    // take-over button 101 is hidden while the standard button 111 stays visible.
    EXPECT_FALSE(k.seite3->AlleUebernehmen);
    EXPECT_EQ(k.seite3->BauteilListe, nullptr);
    k.Ausfuehren([&] {
        k.rahmen->SelectTab(2);
        EXPECT_TRUE(k.seite3->IsWindowVisible());
        EXPECT_FALSE(k.seite3->ChildWithId(101)->IsWindowVisible());
        EXPECT_TRUE(k.seite3->ChildWithId(111)->IsWindowVisible());
    });
}

// A frame of one temperature page whose host shows the take-over.
struct TUebernahmeRahmen {
    // Unlike TKlimaRahmen, this frame holds only the temperature page, built with the take-over
    // flag true and the given list, so that button 101 is shown.
    TUebernahmeRahmen(TISListImp<TRBauteil>* liste) {
        TRBauteil b = BauteilMitKlima();
        TKlimaNachweisStruct n;
        TBauteilKlimaDatenStruct d;
        // Only the temperature record is kept in daten; n and d are filled as well but are not
        // used afterwards.
        KlimaDatenFuellen(b, n, d, daten);
        rahmen = std::make_unique<TPropertyDialog>(nullptr, IDD_KLIMA_RAHMEN, Tab::SingleHeight,
                                                   RarevoroModul());
        seite = new TTemperaturDialog(IDD_KLIMA_TEMPERATUR, RarevoroModul(), kHilfe, daten, true,
                                      liste);
        // The page reports changes to the component types through this callback; meldungen counts
        // the reports.
        seite->BauteileGeaendert = [this] { ++meldungen; };
        rahmen->Add("Temperaturverlauf", seite, 1);
    }
    // Members are initialised before the constructor body runs, so daten and meldungen exist when
    // the page and the callback are built on them.
    TTemperaturStruct daten{};
    std::unique_ptr<TPropertyDialog> rahmen;
    // Raw pointer to the page that was handed to the frame with Add.
    TTemperaturDialog* seite;
    int meldungen = 0;
};

TEST(KlimaSeiten, UebernahmeInAlleBauteileMeldetDieAenderung) {
    TISListImp<TRBauteil> liste;
    liste.Add(GlaserBauteil(glaser_fixturen::kFall2).release());
    auto zweites = GlaserBauteil(glaser_fixturen::kFall3);
    // The two types get different numbers, so that the list holds two distinct component types.
    zweites->TypNummer = 1;
    liste.Add(zweites.release());
    for (TRBauteil* b : liste) {
        // Setting Theta_0 to 7 makes a reset to its default of 12 visible after the take-over.
        b->Temperaturen.Theta_0 = 7;
    }
    TEinfachBauteil& e = Bereich(*liste[0]);
    // A value of the first layer's temperature profile, kept so that a recalculation after the
    // take-over can be seen.
    const double winterVorher = (*e.Schichten)[0]->Theta_Verlauf[0];

    // No: nothing changes.
    {
        TMessageBoxProtokoll boxen({IDNO});
        TUebernahmeRahmen r(&liste);
        probe::Ausfuehren(*r.rahmen, [&] {
            EXPECT_TRUE(r.seite->ChildWithId(101)->IsWindowVisible());
            // Answering No must leave the list as it was, even with an edited field.
            Feld(r.seite, 109)->SetText("30");
            Klicken(r.seite, 101);
            ASSERT_EQ(boxen.Aufrufe().size(), 1u);
            EXPECT_EQ(boxen.Aufrufe()[0].caption, "Temperaturdaten \xFC"
                                                  "bernehmen");
            EXPECT_EQ(boxen.Aufrufe()[0].type, UINT(MB_YESNO | MB_ICONQUESTION));
        });
        EXPECT_EQ(r.meldungen, 0);
        // 25 is the value that Theta_se_hell already had, so the No answer wrote nothing.
        EXPECT_DOUBLE_EQ(liste[0]->Temperaturen.Theta_se_hell, 25);
    }
    // Yes: every type takes the edits' values (the first temperature its default) and its
    // sections' profiles follow at once; the host is told, also when the frame is cancelled.
    TMessageBoxProtokoll boxen({IDYES});
    TUebernahmeRahmen r(&liste);
    int ende = probe::Ausfuehren(*r.rahmen, [&] {
        Feld(r.seite, 105)->SetText("22");
        Feld(r.seite, 106)->SetText("-15");
        Feld(r.seite, 109)->SetText("30");
        Klicken(r.seite, 101);
        // Cancelling the frame afterwards shows that the take-over took effect at once, not
        // through the frame's OK.
        r.rahmen->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(ende, IDCANCEL);
    EXPECT_EQ(r.meldungen, 1);
    for (TRBauteil* b : liste) {
        EXPECT_DOUBLE_EQ(b->Temperaturen.Theta_0, 12);
        EXPECT_DOUBLE_EQ(b->Temperaturen.Theta_i_Winter, 22);
        EXPECT_DOUBLE_EQ(b->Temperaturen.Theta_e_Winter, -15);
        EXPECT_DOUBLE_EQ(b->Temperaturen.Theta_se_hell, 30);
        // Unedited fields are taken over too: 15 is the fixture's summer outside value shown by
        // the page.
        EXPECT_DOUBLE_EQ(b->Temperaturen.Theta_e_Sommer, 15);
        // The outer node's profile follows the new light surface temperature of 30.
        EXPECT_DOUBLE_EQ(Bereich(*b).AussenKnoten.Theta_Verlauf[1], 30);
    }
    EXPECT_NE((*e.Schichten)[0]->Theta_Verlauf[0], winterVorher);
    // The page's own record is written only by the frame's OK.
    EXPECT_STREQ(r.daten.OberflaecheHell, "28");
}

TEST(KlimaSeiten, UebernahmeOhneListeAendertNichts) {
    TMessageBoxProtokoll boxen({IDYES});
    // Without a list the question is still asked, but Yes neither changes anything nor reports a
    // change.
    TUebernahmeRahmen r(nullptr);
    probe::Ausfuehren(*r.rahmen, [&] { Klicken(r.seite, 101); });
    EXPECT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(r.meldungen, 0);
}

TEST(KlimaSeiten, HilfeDerSeiten) {
    std::vector<THilfeAufruf> aufrufe;
    // The hook records every help call; its return value false goes back to the help system each
    // time.
    THilfeHaken alt = SetHilfeHaken([&](const THilfeAufruf& a) {
        aufrufe.push_back(a);
        return false;
    });
    TKlimaRahmen k(BauteilMitKlima());
    k.Ausfuehren([&] {
        for (int tab : {0, 1, 2}) {
            k.rahmen->SelectTab(tab);
            // Pressing the frame's Help button on each page in turn records that page's help call.
            static_cast<TButton*>(k.rahmen->ChildWithId(IDHELP))->Click();
        }
    });
    // The previous hook is restored, so the recording does not reach later tests.
    SetHilfeHaken(alt);
    ASSERT_EQ(aufrufe.size(), 3u);
    // Pages 0 and 1 share help context 1105; page 2 has 1165.
    EXPECT_EQ(aufrufe[0].daten, 1105u);
    EXPECT_EQ(aufrufe[1].daten, 1105u);
    EXPECT_EQ(aufrufe[2].daten, 1165u);
    for (const THilfeAufruf& a : aufrufe) {
        EXPECT_EQ(a.datei, kHilfe);
        EXPECT_EQ(a.befehl, UINT(HELP_CONTEXT));
    }
}
