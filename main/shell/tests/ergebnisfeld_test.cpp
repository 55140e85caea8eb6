// The results panel: its texts per proof method and inside temperature, the number rule
// ("%G" above 9 999 999, A/V above 99 999, " -- " for nothing), the verdict's picture, the
// list of defects with the elements it points at, and why e_P has no value.
#include "main/shell/ergebnis_anzeige.h"
#include "main/shell/tests/baum_umgebung.h"
#include "model/beschreibung.h"
#include "model/physics/nachweis_stand.h"
#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

namespace {

std::string U(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

// Decimal comma and thousands point while a test runs.
class TKomma {
public:
    TKomma() { SetSPRINTFCharacters('.', ','); }
    ~TKomma() { SetSPRINTFCharacters(',', '.'); }
};

// A residential new building in the A/Ve method with results of a balance.
TBaumVariante Wohnhaus() {
    TBaumVariante t = BaumVariante();
    TProjekt& v = *t.v;
    // The glazing edge of the window whose type takes it into U_w: the results are final.
    t.w1->l_g = 6.0;
    v.Baumassnahme = 0;
    v.Nutzung = 0;
    v.Innentemperatur = 0;
    v.NormaleInnentemperatur = 1;
    v.V_e = 500;
    v.A_Fenster = 30;
    v.A_Bauteile = 270;
    v.A_N = 160;
    v.Verfahrensindex = 0;
    v.Q_P_Flaeche[0] = 95.5;
    v.Q_P_Flaeche_max = 110;
    v.Q_P_Volumen[0] = 30.56;
    v.Q_P_Volumen_max = 35.2;
    v.e_P[0] = 1.35;
    v.H_T_Strich[0] = 0.4;
    v.H_T_Strich[1] = 0.45;
    v.H_T_Strich_max = 0.6;
    v.NachweisErfuellt = 1;
    v.AnforderungenErfuellt = 1;
    return t;
}

} // namespace

TEST(Ergebnisfeld, Zahlenregel) {
    TKomma komma;
    EXPECT_EQ(ErgebnisZahl(12345678, " m³"), U("1.23457E+07 m³"));
    EXPECT_EQ(ErgebnisZahl(9999999, ""), "9.999.999,00");
    EXPECT_EQ(ErgebnisZahl(95.5, " m²"), U("95,50 m²"));
    EXPECT_EQ(ErgebnisZahl(0, " m²"), " -- ");
    EXPECT_EQ(ErgebnisZahl(-3), " -- ");
    // The A/V ratio turns to "%G" above 99 999 already.
    EXPECT_EQ(ErgebnisZahl(123456, " 1/m", 99999.0), "123456 1/m");
    EXPECT_EQ(ErgebnisZahl(99999, " 1/m", 99999.0), "99.999,00 1/m");
}

TEST(Ergebnisfeld, WohngebaeudeNachAVeVerfahren) {
    TKomma komma;
    TBaumVariante t = Wohnhaus();
    TBeschreibung b;
    std::strcpy(b.Zeile[0], "P-17");
    std::strcpy(b.Zeile[2], "Haus Sonne");
    const TErgebnisTexte e = ErgebnisseErmitteln(*t.v, b);
    EXPECT_EQ(e.felder.at(125), "P-17");
    EXPECT_EQ(e.felder.at(122), "Haus Sonne");
    EXPECT_EQ(e.felder.at(123), U("Zu errichtendes Wohngebäude mit normaler Innentemperatur"));
    EXPECT_EQ(e.felder.at(161), "");
    EXPECT_EQ(e.felder.at(128), U("Prüfung nach dem A/Ve - Verfahren"));
    EXPECT_EQ(e.felder.at(157), U("500,00 m³"));
    EXPECT_EQ(e.felder.at(156), U("300,00 m²"));
    EXPECT_EQ(e.felder.at(155), "0,60 1/m");
    EXPECT_EQ(e.felder.at(152), U("160,00 m²"));
    EXPECT_EQ(e.felder.at(147), U("Primärenergiebed. QP''"));
    EXPECT_EQ(e.felder.at(149), U("kWh/m²a"));
    EXPECT_EQ(e.felder.at(162), "95,50");
    EXPECT_EQ(e.felder.at(163), "110,00");
    EXPECT_EQ(e.felder.at(131), "1,35");
    EXPECT_EQ(e.felder.at(170), "0,40");
    EXPECT_EQ(e.felder.at(171), "0,60");
    EXPECT_EQ(e.felder.at(169), U("Der Nachweis nach Energieeinsparverordnung ist erfüllt!"));
    EXPECT_EQ(e.bild, BMP_NACHWEIS_ERFUELLT);
    EXPECT_FALSE(e.listeSichtbar);
    EXPECT_TRUE(e.eintraege.empty());
}

TEST(Ergebnisfeld, NichtwohngebaeudeNiedrigeTemperaturUndGrosseWerte) {
    TKomma komma;
    TBaumVariante t = Wohnhaus();
    TProjekt& v = *t.v;
    v.Nutzung = 1;
    v.V_e = 12345678;
    TErgebnisTexte e = ErgebnisseErmitteln(v, TBeschreibung());
    EXPECT_EQ(e.felder.at(123), U("Zu errichtendes Bürogebäude mit normaler Innentemperatur"));
    EXPECT_EQ(e.felder.at(157), U("1.23457E+07 m³"));
    EXPECT_EQ(e.felder.at(152), " -- ");
    EXPECT_EQ(e.felder.at(147), "Prim\xe4renergiebed. QP'");
    EXPECT_EQ(e.felder.at(149), U("kWh/m³a"));
    EXPECT_EQ(e.felder.at(162), "30,56");
    EXPECT_EQ(e.felder.at(163), "35,20");

    // A tiny volume gives an A/V ratio above 99 999 in the "%G" form (below 0,01 m³ there is no
    // volume to divide by).
    v.V_e = 0.01;
    v.A_Bauteile += 1200;
    e = ErgebnisseErmitteln(v, TBeschreibung());
    EXPECT_EQ(e.felder.at(155), "150000 1/m");

    // Low inside temperature: no primary energy, H_T' of entry 0 whatever the method index.
    v.V_e = 500;
    v.Innentemperatur = 1;
    v.Verfahrensindex = 1;
    e = ErgebnisseErmitteln(v, TBeschreibung());
    EXPECT_EQ(e.felder.at(162), " -- ");
    EXPECT_EQ(e.felder.at(163), " -- ");
    EXPECT_EQ(e.felder.at(131), " -- ");
    EXPECT_EQ(e.felder.at(170), "0,40");
    EXPECT_EQ(e.felder.count(147), 0u); // the label keeps its text
    EXPECT_EQ(e.felder.at(123), U("Zu errichtendes Bürogebäude mit niedriger Innentemperatur"));
}

TEST(Ergebnisfeld, EingeschraenkteAnforderungenUndNichtBerechenbar) {
    TBaumVariante t = Wohnhaus();
    TProjekt& v = *t.v;
    v.Innentemperatur = 2;
    v.EingeschraenkteGebaeudeart = 2;
    TErgebnisTexte e = ErgebnisseErmitteln(v, TBeschreibung());
    for (int id : {157, 156, 155, 162, 163, 170, 171, 152, 131}) {
        EXPECT_EQ(e.felder.at(id), " -- ") << id;
    }
    EXPECT_EQ(e.felder.at(161), "Unterirdischer Bau");
    EXPECT_EQ(e.felder.at(128), "Pr\xfc"
                                "fung: Inbetriebnahme von Heizkesseln");

    // Nothing placed: the proof cannot be made.
    TBaumVariante leer = Wohnhaus();
    leer.v->PBauteile->Flush();
    leer.v->PFenster->Flush();
    e = ErgebnisseErmitteln(*leer.v, TBeschreibung());
    EXPECT_EQ(e.felder.at(162), " -- ");
    EXPECT_EQ(e.felder.at(131), " -- ");
    EXPECT_EQ(e.bild, BMP_NACHWEIS_NICHT_GEFUEHRT);
    EXPECT_EQ(e.felder.at(169),
              U("Der Nachweis nach Energieeinsparverordnung konnte nicht geführt werden!"));
    EXPECT_FALSE(e.listeSichtbar);
}

TEST(Ergebnisfeld, MaengellisteMitElementen) {
    TBaumVariante t = Wohnhaus();
    TProjekt& v = *t.v;
    v.NachweisErfuellt = 0;
    v.AnforderungenErfuellt = 0;
    v.StatusKessel = 2;
    v.AnfKesselCE = 2;
    v.AnfLueftung[3] = 2;
    v.StatusFugendurchlaessigkeit = 2;
    t.w1->FugenklasseErfuellt = 0;
    t.w2->FugenklasseErfuellt = 1;
    v.StatusMindestwaermeschutz = 2;
    t.wand->MindestwaermeschutzErfuellt = 0;
    t.boden->MindestwaermeschutzErfuellt = 1;
    const TErgebnisTexte e = ErgebnisseErmitteln(v, TBeschreibung());
    EXPECT_EQ(e.bild, BMP_NACHWEIS_NICHT_ERFUELLT);
    EXPECT_TRUE(e.listeSichtbar);
    EXPECT_EQ(e.felder.at(205), U("Nicht erfüllte Zusatzanforderungen"));
    struct TZeile {
        const char* text;
        int typ, nummer;
    };
    // The requirements in the certificate's words, each followed by the elements failing it.
    const TZeile erwartet[] = {
        {"CE-Kennzeichnung der Heizkessel (EnEV § 11 (1))", -1, -1},
        {"Kennwerte zur Wärmerückgewinnung der Lüftungsanlage (EnEV Anhang 1 Nr. 2.10)", -1, -1},
        {"Fugendurchlässigkeit (EnEV § 5 (1))", -1, -1},
        {"      bei Fenster \"Fenster Nord\" in Hüllfläche \"Nord\"", 10, t.w1->Nummer},
        {"Mindestwärmeschutz nach DIN 4108-2", -1, -1},
        {"  Bauteil \"Wand Nord\" in Hüllfläche \"Nord\"", 0, t.aw->Nummer},
    };
    ASSERT_EQ(e.eintraege.size(), std::size(erwartet));
    for (std::size_t i = 0; i < e.eintraege.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e.eintraege[i].text, U(erwartet[i].text));
        EXPECT_EQ(e.eintraege[i].paar,
                  TTypNummer(int16_t(erwartet[i].typ), int16_t(erwartet[i].nummer)));
    }
    // Each requirement entry is how the certificate's sentence on it begins, in its order.
    const std::vector<std::string> ausweis = NichtErfuellteZusatzanforderungen(v);
    std::vector<std::string> panel;
    for (const TZusatzEintrag& z : e.eintraege) {
        if (z.paar == TTypNummer(-1, -1)) {
            panel.push_back(z.text);
        }
    }
    ASSERT_EQ(panel.size(), ausweis.size());
    for (std::size_t i = 0; i < panel.size(); ++i) {
        EXPECT_EQ(ausweis[i].rfind(panel[i], 0), 0u) << ausweis[i];
    }
}

TEST(Ergebnisfeld, FehlendesEpNenntDenGrund) {
    TBaumVariante t = Wohnhaus();
    TProjekt& v = *t.v;
    v.NachweisErfuellt = 0;
    v.e_P[0] = 0;
    v.Anlagenfehlwerte.eP_Fehlt[0] = v.Anlagenfehlwerte.eP_Fehlt[1] = 1;
    v.Anlagenfehlwerte.eP_Grund = EPBeispielanlageUngueltig;
    const TErgebnisTexte e = ErgebnisseErmitteln(v, TBeschreibung());
    // No "0.00" for a value that does not exist: the list says why.
    EXPECT_EQ(e.felder.at(131), " -- ");
    EXPECT_TRUE(e.listeSichtbar);
    ASSERT_FALSE(e.eintraege.empty());
    EXPECT_EQ(e.eintraege[0].text, U("eP nicht verfügbar: ungültige Beispielanlage"));
    EXPECT_EQ(e.felder.at(205), U("Anlagenaufwandszahl eP nicht verfügbar:"));
}

// Input the balance refuses: the figures of the last run are not shown as if they were
// results of it; the verdict says the proof could not be made and the panel says why.
TEST(Ergebnisfeld, AbgelehnteEingabeLeertDieZahlenUndNenntDenGrund) {
    TKomma komma;
    {
        TBaumVariante t = Wohnhaus();
        t.v->V_e = -5;
        const TErgebnisTexte e = ErgebnisseErmitteln(*t.v, TBeschreibung());
        for (int id : {157, 155, 152, 162, 163, 170, 171, 131}) {
            EXPECT_EQ(e.felder.at(id), " -- ") << id;
        }
        EXPECT_EQ(e.felder.at(169),
                  U("Der Nachweis nach Energieeinsparverordnung konnte nicht geführt werden!"));
        EXPECT_EQ(e.bild, BMP_NACHWEIS_NICHT_GEFUEHRT);
        EXPECT_EQ(e.felder.at(205),
                  U("Berechnung nicht möglich: Das beheizte Gebäudevolumen ist kleiner als 0 m³!"));
        EXPECT_FALSE(e.listeSichtbar);
    }
    {
        // A placed component of -46 m²: not even the envelope area stands, nor what rests on
        // it; A_N = 0,32 V_e does not.
        TBaumVariante t = Wohnhaus();
        ASSERT_FALSE(t.v->PBauteile->IsEmpty());
        TPBauteil* b = (*t.v->PBauteile)[0];
        b->A = -46;
        t.v->Neuberechnen();
        const TErgebnisTexte e = ErgebnisseErmitteln(*t.v, TBeschreibung());
        for (int id : {156, 155, 162, 163, 170, 171, 131}) {
            EXPECT_EQ(e.felder.at(id), " -- ") << id;
        }
        EXPECT_EQ(e.felder.at(152), ErgebnisZahl(0.32 * t.v->V_e, " m²"));
        EXPECT_EQ(e.felder.at(205), U("Berechnung nicht möglich: Die Fläche von \"") +
                                        std::string(b->Name, strnlen(b->Name, sizeof b->Name)) +
                                        U("\" ist kleiner als 0 m²!"));
        EXPECT_EQ(e.bild, BMP_NACHWEIS_NICHT_GEFUEHRT);
    }
}

// Two windows of one name on one facade, both failing the joint permeability: the two
// entries that lead to them differ by the windows' numbers.
TEST(Ergebnisfeld, GleichnamigeFensterZweiVerschiedeneEintraege) {
    TBaumVariante t = Wohnhaus();
    TProjekt& v = *t.v;
    v.NachweisErfuellt = 0;
    v.AnforderungenErfuellt = 0;
    v.StatusFugendurchlaessigkeit = 2;
    std::strcpy(t.w2->Name, "Fenster Nord");
    t.w1->FugenklasseErfuellt = 0;
    t.w2->FugenklasseErfuellt = 0;
    const TErgebnisTexte e = ErgebnisseErmitteln(v, TBeschreibung());
    std::vector<std::string> fenster;
    for (const auto& eintrag : e.eintraege) {
        if (eintrag.paar.Typ == TTypNummer::Fenster) {
            fenster.push_back(eintrag.text);
        }
    }
    EXPECT_EQ(fenster, (std::vector<std::string>{
                           U("      bei Fenster \"Fenster Nord (Nr. 1)\" in Hüllfläche "
                             "\"Nord\""),
                           U("      bei Fenster \"Fenster Nord (Nr. 2)\" in Hüllfläche "
                             "\"Nord\"")}));
}
