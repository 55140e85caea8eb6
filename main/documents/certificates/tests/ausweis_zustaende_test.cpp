// The certificate and the KfW CO2 sheet of the sample house in the states where they used to
// say more than the proof established: a balance refused by an input or without volume or
// area (no figure of the earlier run may stand, the notes name why), a design that fails a
// requirement while its primary energy would qualify for a KfW class, an office with the KfW
// confirmation requested, the non-residential summer way on a house, and a KfW CO2 variant
// whose figures are provisional. Each page prints only what is true in its state.
#include "main/documents/proof/tests/nachweis_umgebung.h"

#include "main/documents/certificates/energieausweis.h"
#include "main/documents/certificates/sommerschutz.h"
#include "main/documents/proof/anforderungen.h"
#include "main/report/ansichten.h"
#include "main/shell/ergebnis_anzeige.h"
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/erdreich_umfang.h"
#include "model/physics/kfw_co2.h"
#include "model/physics/nachweis_stand.h"
#include "model/physics/tests/bilanz_testgebaeude.h"
#include "model/physics/schicht.h"
#include "model/physics/unvollstaendig.h"
#include "model/physics/vorlaeufig.h"
#include "model/sommer.h"
#include "platform/kern/text.h"
#include "utilities/odiruzi.h"
#include "testing/beispiel_wand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// A text with every run of blanks and line breaks as one blank.
std::string Flach(const std::string& text) {
    return LeerraumFalten(text + " ");
}

// The text runs of all pages as one flowing text: a sentence broken over lines reads as one.
std::string Fliesstext(const std::vector<TAnzeigeliste>& seiten) {
    return SeitenFliesstext(seiten);
}

bool Steht(const std::string& flach, const std::string& satz) {
    std::string gesucht = Flach(satz);
    if (!gesucht.empty() && gesucht.back() == ' ' && satz.back() != ' ') {
        gesucht.pop_back();
    }
    return flach.find(gesucht) != std::string::npos;
}

// True when a cross is drawn over the box in the cell of the label's run.
bool Angekreuzt(const std::vector<TAnzeigeliste>& seiten, const std::string& label) {
    for (const TAnzeigeliste& seite : seiten) {
        for (const TDCPrimitiv* t : seite.Texte()) {
            if (t->text != label) {
                continue;
            }
            for (const TDCPrimitiv& p : seite.primitive) {
                if (p.art == TPrimitivArt::Linie && p.punkte.size() == 2 &&
                    p.punkte[0].x == int(t->x) + 3 && p.punkte[1].x == int(t->x) + 17 &&
                    p.punkte[1].y - p.punkte[0].y == 14 && std::abs(p.punkte[0].y - t->y) < 19) {
                    return true;
                }
            }
            return false;
        }
    }
    ADD_FAILURE() << "Kein Kästchen " << AnsiNachUtf8(label);
    return false;
}

std::string Zahl(double x) {
    char t[64];
    DOR_odiruzi(t, "%3.2lf", x);
    return t;
}

const std::string kGefuehrt = A("          Nachweis der Begrenzung des ");
const std::string kNichtErforderlich = A("          Nachweis nicht erforderlich, weil ");
const std::string kAnlagen = A("          das Nichtwohngebäude ist mit ");
const std::string kBestaetigt = A("Es wird bestätigt");
const std::string kProofVerweis = "(siehe hierzu Abschnitt 'Zusatzanforderungen')";
const std::string kNichtBestaetigt = A("Es kann nicht bestätigt werden");

} // namespace

class AusweisZustaende : public ::testing::Test {
public:
    void SetUp() override {
        AusweisTreiberRegistrieren();
        SommerTreiberRegistrieren();
        beispiel = BeispielkopieOeffnen(u.verzeichnis.Datei("beispiel"));
        ASSERT_NE(beispiel, nullptr);
        v = beispiel->AktuellesProjekt;
        // An entered e_P that keeps Q_P'' far below both KfW limits.
        v->AnlagenVerfahren = 3;
        v->eP_Eingabe = 0.15;
        v->Neuberechnen();
        ASSERT_TRUE(BilanzGelaufen(*v));
        ASSERT_LT(v->Q_P_Flaeche[0], 40.0);
    }
    void TearDown() override { OffenesProjekt = u.projekt; }

    std::vector<TAnzeigeliste> Drucken(TDatenWindow* w, const std::string& bild = {}) {
        u.Oeffnen(w);
        SeitenLayout(*w);
        if (!bild.empty()) {
            EXPECT_TRUE(SeitenAlsPNG(*w, std::string(KV_TEST_AUSGABE) + "/" + bild, 1));
        }
        std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*w);
        u.Schliessen(w);
        return seiten;
    }
    std::vector<TAnzeigeliste> Ausweis(const std::string& bild = {}) {
        return Drucken(new TEnergiebedarfsausweisWindow(*u.client, "Ausweis", 16), bild);
    }
    std::vector<TAnzeigeliste> KfWCO2(const std::string& bild = {}) {
        return Drucken(new TKfWCO2Window(*u.client, "KfW", 19), bild);
    }

    // A required summer proof with one room of set 0 that fails (region B, extremely light:
    // S 0.12 against 0.08), the windows of the facade with the most glass made larger until
    // the share is above 30 %.
    void SommerRaumScheitert() {
        v->SWRaeume->Flush();
        v->SWFenster->Flush();
        v->SommerschutzNachweis = 0;
        v->SommerKlimaregion = 1;
        SommerschutzPflichtMachen(*v);
        ASSERT_TRUE(v->SommerschutzPflicht) << v->f_Fenster;
        for (TRFenster* t : *v->Fenster) {
            t->U_w = 0.7;
        }
        TestSommerRaum(*v, 2, 20.0);
        v->Neuberechnen();
    }

    TNachweisUmgebung u;
    std::unique_ptr<TGesamtProjekt> beispiel;
    TProjekt* v = nullptr;
};

// No balance of the present inputs: no computed figure of the earlier run on the certificate,
// "--" in its place, the reason in the notes, and no KfW confirmation. The geometry and the
// permitted values stand where the present geometry gives them, "--" where it does not; the
// window share of an envelope without areas is no reason to spare the summer proof.
TEST_F(AusweisZustaende, OhneBilanzKeineZahlDesFrueherenLaufs) {
    struct TFall {
        const char* was;
        std::function<void(TProjekt&)> aendern;
        const char* grund; // how the note names it (UTF-8)
        bool geometrie;    // volume and areas are there
    };
    const TFall faelle[] = {
        {"Schicht ohne lambda",
         [](TProjekt& w) {
             MehrschichtigerWandtyp(w)->Flaechenanteile[0]->Schicht(2)->Lambda = 0.0;
         },
         "Nachweis nicht vollständig: Schicht 3 des Bauteils „", true},
        {"U_w 0,05", [](TProjekt& w) { (*w.PFenster)[0]->Typ->U_w = 0.05; },
         "Nachweis nicht vollständig: U", true},
        {"Flächenanteile 80 %",
         [](TProjekt& w) { MehrschichtigerWandtyp(w)->Flaechenanteile[0]->Flaechenanteil = 80.0; },
         "Nachweis nicht vollständig: Flächenanteile des Bauteils „", true},
        {"kein beheiztes Volumen", [](TProjekt& w) { w.V_e = 0.0; },
         "Nachweis nicht vollständig: kein beheiztes Gebäudevolumen eingegeben.", false},
        {"keine Bauteilfläche",
         [](TProjekt& w) {
             for (TPBauteil* b : *w.PBauteile) {
                 b->A = 0.0;
             }
             for (TPFenster* f : *w.PFenster) {
                 f->A = 0.0;
             }
             w.A_Bauteile = w.A_Fenster = 0.0;
         },
         "Nachweis nicht vollständig: keine Bauteilflächen eingegeben.", false},
    };
    v->AusweisKfW = 1;
    v->Heizungsart = 5; // the storage-heating note states Q_P'' too
    v->Neuberechnen();
    ASSERT_TRUE(SpeicherheizungHinweis(*v));
    const int i = v->Verfahrensindex == 1 ? 1 : 0;
    // The figures of the run before, as the certificate printed them.
    const std::string qp = Zahl(v->Q_P_Flaeche[i]), ht = Zahl(v->H_T_Strich[i]),
                      ep = Zahl(v->e_P[i]);
    const std::string vorher = Fliesstext(Ausweis());
    ASSERT_TRUE(Steht(vorher, qp)) << qp;
    ASSERT_TRUE(Steht(vorher, ht)) << ht;
    ASSERT_TRUE(Steht(vorher, kBestaetigt));
    int n = 0;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_EQ(beispiel->Oeffnen(beispiel->ProjektPfad()), 0);
        v = beispiel->AktuellesProjekt;
        v->AnlagenVerfahren = 3;
        v->eP_Eingabe = 0.15;
        v->AusweisKfW = 1;
        v->Heizungsart = 5;
        v->Neuberechnen();
        ASSERT_EQ(Zahl(v->Q_P_Flaeche[i]), qp);
        // The input changes; the refused balance leaves the stored results as they were.
        f.aendern(*v);
        ASSERT_FALSE(BilanzGelaufen(*v));
        const std::vector<TAnzeigeliste> seiten = Ausweis(n++ == 0 ? "ausweis_ohne_bilanz" : "");
        const std::string a = Fliesstext(seiten);
        EXPECT_FALSE(Steht(a, qp + " kWh")) << qp;
        EXPECT_FALSE(Steht(a, ht + " W")) << ht;
        EXPECT_FALSE(Steht(a, " " + ep + " ")) << ep;
        EXPECT_FALSE(Steht(a, A("berechnete Wert beträgt ") + qp));
        EXPECT_TRUE(Steht(a, A(f.grund))) << AnsiNachUtf8(a);
        EXPECT_FALSE(Steht(a, kBestaetigt));
        EXPECT_TRUE(Steht(a, kNichtBestaetigt));
        EXPECT_FALSE(Steht(a, "konkret"));
        // Permitted values and geometry are no results of the balance: they stand while the
        // geometry gives them, and no value of the earlier geometry stands in their place.
        EXPECT_EQ(Steht(a, Zahl(v->H_T_Strich_max)), f.geometrie);
        EXPECT_EQ(Steht(a, Zahl(v->Q_P_Flaeche_max)), f.geometrie);
        EXPECT_FALSE(Steht(a, "-1,00"));
        if (!f.geometrie) {
            EXPECT_FALSE(Steht(a, A("Verhältnis A/Ve: - ")));
        }
        if (std::string(f.was) == "keine Bauteilfläche") {
            EXPECT_FALSE(Angekreuzt(seiten, kNichtErforderlich));
        }
    }
}

// A design that fails a requirement while Q_P'' lies far below the KfW limits: the notes name
// each requirement not met in the words of the proof's closing verdict, the summer boxes tick
// nothing that reads as a proof made, and the KfW block refuses with the reason.
TEST_F(AusweisZustaende, NichtErfuelltSagtDasUndBestaetigtKeinKfWHaus) {
    struct TFall {
        const char* was;
        int kfw;
        std::function<void(AusweisZustaende&)> aendern;
        const char* satz; // stands in the notes and the KfW block (UTF-8)
    };
    const TFall faelle[] = {
        {"HT' nicht erfuellt, KfW 60", 1,
         [](AusweisZustaende& t) {
             t.v->Waermebrueckenart = 2;
             t.v->H_WB_Eingabe = 400.0;
             t.v->Neuberechnen();
             ASSERT_EQ(t.v->StatusH_T[0], 2)
                 << t.v->H_T_Strich[0] << " " << t.v->H_T_Strich_max << " " << t.v->H_WB[0];
             ASSERT_LE(t.v->Q_P_Flaeche[0], 60.0);
         },
         "die Anforderung an den spezifischen Transmissionswärmebedarf HT' ist nicht erfüllt."},
        {"Sommerraum scheitert, KfW 40", 2,
         [](AusweisZustaende& t) {
             t.SommerRaumScheitert();
             ASSERT_EQ(SommerschutzStand(*t.v), TSommerstand::NichtErfuellt);
             ASSERT_LE(t.v->Q_P_Flaeche[0], 40.0);
         },
         "Der sommerliche Wärmeschutz ist nicht erfüllt nach DIN 4108-2 Abschnitt 8."},
    };
    int n = 0;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (n > 0) {
            ASSERT_EQ(beispiel->Oeffnen(beispiel->ProjektPfad()), 0);
            v = beispiel->AktuellesProjekt;
            v->AnlagenVerfahren = 3;
            v->eP_Eingabe = 0.15;
        }
        v->AusweisKfW = int16_t(f.kfw);
        f.aendern(*this);
        ASSERT_TRUE(BilanzGelaufen(*v));
        ASSERT_FALSE(NachweisErfuellt(*v, 0));
        const std::vector<TAnzeigeliste> seiten = Ausweis(n++ == 0 ? "ausweis_nicht_erfuellt" : "");
        const std::string a = Fliesstext(seiten);
        // The proof's verdict, the same function, up to its pointer to a section of the proof
        // that the certificate does not have.
        const std::string urteil = AnforderungenUrteilText(*v);
        const std::size_t verweis = urteil.find(kProofVerweis);
        const std::string vorVerweis = Flach(urteil.substr(0, verweis));
        EXPECT_TRUE(Steht(a, vorVerweis.substr(0, vorVerweis.find_last_not_of(' ') + 1)))
            << AnsiNachUtf8(urteil) << "\n"
            << AnsiNachUtf8(a);
        EXPECT_FALSE(Steht(a, kProofVerweis));
        if (verweis != std::string::npos && v->AnforderungenErfuellt == 1) {
            EXPECT_TRUE(Steht(a, "(siehe Nachweis nach Energieeinsparverordnung, Abschnitt "
                                 "'Zusatzanforderungen')"));
        }
        EXPECT_TRUE(Steht(a, A(f.satz))) << AnsiNachUtf8(a);
        EXPECT_FALSE(Steht(a, kBestaetigt));
        EXPECT_TRUE(Steht(a, kNichtBestaetigt));
        EXPECT_FALSE(Angekreuzt(seiten, kGefuehrt));
        EXPECT_FALSE(Angekreuzt(seiten, kAnlagen));
        // Still printable: both form pages are there.
        EXPECT_TRUE(Steht(a, A("III. Weitere energiebezogene Merkmale")));
    }
}

// An office whose file holds a KfW request (a house later used otherwise, an older file): the
// programme confirms residential buildings only, so the certificate carries no KfW block at all,
// neither a confirmation nor a refusal with a signature line, and has the pages of one without
// a request; the display list and the PDF text agree. The same request on the house is printed.
TEST_F(AusweisZustaende, BueroMitGespeicherterAnfrageOhneKfWBlock) {
    struct TFall {
        const char* was;
        int16_t nutzung;
        int16_t kfw;
    };
    const TFall faelle[] = {{"Buero ohne Anfrage", 1, 0},
                            {"Buero mit Anfrage 60", 1, 1},
                            {"Buero mit Anfrage 40", 1, 2},
                            {"Wohnhaus mit Anfrage 60", 0, 1}};
    std::size_t seitenOhne = 0;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        v->Nutzung = f.nutzung;
        v->AusweisKfW = f.kfw;
        v->Neuberechnen();
        ASSERT_TRUE(BilanzGelaufen(*v));
        auto* w = new TEnergiebedarfsausweisWindow(*u.client, "Ausweis", 16);
        u.Oeffnen(w);
        SeitenLayout(*w);
        const std::string pdf = std::string(KV_TEST_AUSGABE) + "/ausweis_buero_kfw_" +
                                std::to_string(f.nutzung) + std::to_string(f.kfw) + ".pdf";
        std::vector<TAnzeigeliste> seiten;
        ASSERT_TRUE(SeitenAlsPDF(*w, pdf, &seiten));
        const std::string pdfText = PdfFliesstext(pdf, int(seiten.size()));
        u.Schliessen(w);
        const std::string a = Fliesstext(seiten);
        const bool block = f.nutzung == 0;
        EXPECT_EQ(Steht(a, A("Kriterien des KfW-Energiesparhauses")), block);
        EXPECT_EQ(Steht(a, "Datum und Unterschrift:"), block);
        EXPECT_FALSE(Steht(a, A("Das Gebäude ist kein Wohngebäude.")));
        if (f.nutzung == 1) {
            EXPECT_FALSE(Steht(a, kBestaetigt));
            EXPECT_FALSE(Steht(a, kNichtBestaetigt));
            if (f.kfw == 0) {
                seitenOhne = seiten.size();
            } else {
                EXPECT_EQ(seiten.size(), seitenOhne);
            }
        }
        if (!pdfText.empty()) {
            EXPECT_EQ(pdfText.find("KfW-Energiesparhaus") != std::string::npos, block);
            EXPECT_EQ(pdfText.find("Datum und Unterschrift:") != std::string::npos, block);
        }
    }
}

// The notes of a certificate name what is not met where the client reads them: an outer wall
// below the minimum thermal protection is named as the failing additional requirement with its
// component, and no note points to a section the certificate does not have; with every
// additional requirement met the note points to the proof.
TEST_F(AusweisZustaende, HinweisNenntDieNichtErfuellteZusatzanforderung) {
    TRBauteil* wand = MehrschichtigerWandtyp(*v);
    ASSERT_NE(wand, nullptr);
    const std::string name(wand->Name, strnlen(wand->Name, sizeof wand->Name));
    TEinfachBauteil* abschnitt = wand->Flaechenanteile[0];
    for (int i = 0; i < abschnitt->Schichten->GetItemsInContainer(); ++i) {
        abschnitt->Schicht(i)->Lambda = 2.0;
    }
    v->Neuberechnen();
    ASSERT_TRUE(BilanzGelaufen(*v));
    ASSERT_EQ(v->StatusMindestwaermeschutz, 2);
    ASSERT_EQ(v->AnforderungenErfuellt, 0);
    const std::string a = Fliesstext(Ausweis("ausweis_zusatz_nicht_erfuellt"));
    EXPECT_TRUE(Steht(a, A("sind nicht alle erfüllt. Nicht erfüllt: ")));
    EXPECT_TRUE(Steht(a, A("Mindestwärmeschutz nach DIN 4108-2 des Bauteils „") + name + A("“")))
        << AnsiNachUtf8(a);
    EXPECT_FALSE(Steht(a, kProofVerweis));
    EXPECT_FALSE(Steht(a, "Abschnitt 'Zusatzanforderungen'"));
    EXPECT_FALSE(Steht(a, kBestaetigt));
    // The panel of the same state says the same: each requirement it lists stands word for
    // word on the certificate, and the wall is listed under it, leading to the element.
    const TErgebnisTexte e = ErgebnisseErmitteln(*v, beispiel->Beschreibung);
    EXPECT_EQ(e.felder.at(205), A("Nicht erfüllte Zusatzanforderungen"));
    std::size_t anforderungen = 0;
    bool wandGenannt = false;
    for (std::size_t k = 0; k < e.eintraege.size(); ++k) {
        const TZusatzEintrag& z = e.eintraege[k];
        if (z.paar == TTypNummer(-1, -1)) {
            ++anforderungen;
            EXPECT_TRUE(Steht(a, z.text)) << AnsiNachUtf8(z.text);
        } else if (const TPBauteil* b = z.paar.Typ == TTypNummer::Fenster
                                            ? nullptr
                                            : v->PBauteilSuchen(z.paar.Nummer);
                   b && b->Typ == wand) {
            wandGenannt = true;
        }
    }
    EXPECT_EQ(anforderungen, NichtErfuellteZusatzanforderungen(*v).size());
    EXPECT_TRUE(wandGenannt);
}

// The way after Anhang 1 Nr. 2.9.2 stored on a house: no proof made, so no box ticked, the
// summer proof named as missing with its reason, and no KfW confirmation.
TEST_F(AusweisZustaende, AnhangNr292AufEinemHausIstOffen) {
    SommerRaumScheitert();
    v->SWRaeume->Flush();
    v->SommerschutzNachweis = 2;
    v->AusweisKfW = 1;
    v->Neuberechnen();
    ASSERT_EQ(SommerschutzStand(*v), TSommerstand::Offen);
    const std::vector<TAnzeigeliste> seiten = Ausweis();
    const std::string a = Fliesstext(seiten);
    EXPECT_FALSE(Angekreuzt(seiten, kAnlagen));
    EXPECT_FALSE(Angekreuzt(seiten, kGefuehrt));
    EXPECT_FALSE(Angekreuzt(seiten, kNichtErforderlich));
    EXPECT_TRUE(Steht(a, A("sommerlicher Wärmeschutz nicht nachgewiesen (Anhang 1 Nr. 2.9.2 gilt "
                           "nicht für Wohngebäude)")))
        << AnsiNachUtf8(a);
    EXPECT_FALSE(Steht(a, kBestaetigt));
    // On an office the same way is a proof.
    v->Nutzung = 1;
    v->Neuberechnen();
    ASSERT_EQ(SommerschutzStand(*v), TSommerstand::Erfuellt);
    EXPECT_TRUE(Angekreuzt(Ausweis(), kAnlagen));
}

// A DIN 4108-2 room without the main facade's wall area names that input as what is missing.
TEST_F(AusweisZustaende, RaumOhneWandflaecheNenntA_HF) {
    SommerRaumScheitert();
    (*v->SWRaeume)[0]->A_HF = 0.0;
    v->Neuberechnen();
    ASSERT_EQ(SommerschutzStand(*v), TSommerstand::Offen);
    EXPECT_EQ(SommerschutzFehltGrund(*v), A("Raum ohne Wandfläche A_HF der Hauptfassade nach DIN "
                                            "4108-2"));
}

// The KfW CO2 sheet over the sample's two variants, as a bank reads it: only a saving above
// zero from final figures of two different variants with known carriers is confirmed, with the
// model's figure; a rise, a variant compared with itself and a carrier left unknown confirm
// nothing and say why, and an unknown carrier's emission is no "0,0". The display list and the
// PDF text agree.
TEST_F(AusweisZustaende, KfWCO2BestaetigtNurEineEinsparung) {
    struct TFall {
        const char* was;
        int16_t vorher, nachher;
        int unbekannt; // the state whose main carrier is left unknown, -1 none
        bool bestaetigt;
        const char* grund; // UTF-8
    };
    const TFall faelle[] = {
        {"Einsparung", 1, 0, -1, true, ""},
        {"Anstieg", 0, 1, -1, false, "Mit den Maßnahmen steigt die CO2-Emission um "},
        {"Variante mit sich selbst", 0, 0, -1, false,
         "Vor und nach der Modernisierung ist dieselbe Variante „Neubau“ gewählt"},
        {"Träger unbekannt", 1, 0, 1, false,
         "Der Energieträger nach der Modernisierung ist nicht gewählt"},
    };
    for (TProjekt* p : *beispiel->Projekte) {
        p->Neuberechnen();
        ASSERT_EQ(ErgebnisStand(*p), TErgebnisStand::Endgueltig) << p->Name;
    }
    auto zahl1 = [](double x) {
        char t[64];
        DOR_odiruzi(t, "%2.1lf", x);
        return std::string(t);
    };
    int n = 0;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        TGesamtProjekt& g = *beispiel;
        g.KfWVariante[0] = f.vorher;
        g.KfWVariante[1] = f.nachher;
        for (int s = 0; s < 2; ++s) {
            const bool unbekannt = s == f.unbekannt;
            g.KfWEnergietraeger[s][0] = int16_t(unbekannt ? -1 : 15);
            std::snprintf(g.KfWEnergietraegerName[s][0], sizeof g.KfWEnergietraegerName[s][0], "%s",
                          unbekannt ? "" : "Erdgas, Brennwertkessel");
            g.KfWFaktor_f[s][0] = unbekannt ? 0.0 : 0.25;
            g.KfWDeckungsanteil[s][0] = 100.0;
        }
        ASSERT_EQ(g.KfWCO2Berechnen(), 0);
        const TProjekt* var[2] = {(*g.Projekte)[f.vorher], (*g.Projekte)[f.nachher]};
        const TKfWCO2Urteil urteil = KfWCO2Urteil(g, var[0], var[1]);
        ASSERT_EQ(urteil.Hindernis == TKfWCO2Hindernis::Keines, f.bestaetigt);

        auto* w = new TKfWCO2Window(*u.client, "KfW", 19);
        u.Oeffnen(w);
        SeitenLayout(*w);
        if (n++ == 0 || f.unbekannt >= 0) {
            EXPECT_TRUE(SeitenAlsPNG(*w,
                                     std::string(KV_TEST_AUSGABE) + "/kfw_co2_" +
                                         (f.bestaetigt ? "einsparung" : "unbekannt"),
                                     1));
        }
        const std::string pdf =
            std::string(KV_TEST_AUSGABE) + "/kfw_co2_" + std::to_string(n) + ".pdf";
        std::vector<TAnzeigeliste> seiten;
        ASSERT_TRUE(SeitenAlsPDF(*w, pdf, &seiten));
        const std::string pdfText = PdfFliesstext(pdf, int(seiten.size()));
        u.Schliessen(w);
        const std::string k = Fliesstext(seiten);
        const std::vector<std::string> t = SeitenTexte(seiten);
        const std::string bestaetigung = A("Mit den Maßnahmen wird eine CO2-Einsparung von ") +
                                         zahl1(urteil.Einsparung) +
                                         A(" kg pro m² Gebäudenutzfläche und Jahr erreicht.");
        EXPECT_EQ(Steht(k, bestaetigung), f.bestaetigt) << AnsiNachUtf8(k);
        EXPECT_EQ(Steht(k, A("Mit den Maßnahmen wird eine CO2-Einsparung von")), f.bestaetigt);
        EXPECT_EQ(Steht(k, A("Eine CO2-Einsparung kann nicht bestätigt werden.")), !f.bestaetigt);
        if (f.bestaetigt) {
            EXPECT_GT(urteil.Einsparung, 0.0);
        } else {
            EXPECT_TRUE(Steht(k, A(f.grund))) << AnsiNachUtf8(k);
        }
        if (urteil.Hindernis == TKfWCO2Hindernis::KeineEinsparung) {
            // The rise with the model's figure, never a negative saving.
            EXPECT_TRUE(Steht(k, A("steigt die CO2-Emission um ") + zahl1(-urteil.Einsparung)));
            EXPECT_FALSE(Steht(k, A("CO2-Einsparung von -")));
        }
        // The totals the model forms stand in the sum rows; an unknown carrier's state has
        // none, and no row reads 0,0.
        for (int s = 0; s < 2; ++s) {
            if (urteil.SummeGebildet[s]) {
                EXPECT_TRUE(HatText(t, zahl1(urteil.Werte[s].Summe) + "       ")) << s;
            }
        }
        EXPECT_EQ(HatText(t, "0,0       "), false);
        EXPECT_EQ(Steht(k, A("Energieträger nicht gewählt (unbekannt)")), f.unbekannt >= 0);
        if (!pdfText.empty()) {
            EXPECT_EQ(pdfText.find(AnsiNachUtf8(bestaetigung)) != std::string::npos, f.bestaetigt)
                << pdfText;
            EXPECT_EQ(pdfText.find("Eine CO2-Einsparung kann nicht bestätigt werden.") !=
                          std::string::npos,
                      !f.bestaetigt);
        }
    }
}

// A variant whose figures are provisional makes the sheet say so and confirm nothing; a variant
// whose balance cannot run prints no Q_h of an earlier run.
TEST_F(AusweisZustaende, KfWCO2NurAusEndgueltigenWerten) {
    // The table-method variant before, the current one after: a saving while both are final.
    beispiel->KfWVariante[0] = 1;
    beispiel->KfWVariante[1] = 0;
    (*beispiel->Projekte)[1]->Neuberechnen();
    ASSERT_EQ(beispiel->KfWCO2Berechnen(), 0);
    const std::string qh = Zahl(v->Q_h[v->Jahresspalte == 13 ? 13 : 12]);
    std::string k = Fliesstext(KfWCO2());
    EXPECT_TRUE(Steht(k, A("Mit den Maßnahmen wird eine CO2-Einsparung von")));
    EXPECT_TRUE(Steht(k, qh)) << qh;
    EXPECT_FALSE(Steht(k, A("vorläufig")));

    // The slab's perimeter left out: provisional.
    for (TFassade* f : *v->Fassaden) {
        if (UmfangBestimmtFaktor(f->Erdreich) && BodenplattenFlaeche(*v, *f) > 0) {
            f->Umfang = 0;
        }
    }
    v->Neuberechnen();
    ASSERT_TRUE(ErgebnisVorlaeufig(*v));
    ASSERT_EQ(beispiel->KfWCO2Berechnen(), 0);
    k = Fliesstext(KfWCO2("kfw_co2_vorlaeufig"));
    EXPECT_FALSE(Steht(k, A("Mit den Maßnahmen wird eine CO2-Einsparung von")));
    EXPECT_TRUE(Steht(k, A("Eine CO2-Einsparung kann nicht bestätigt werden.")));
    EXPECT_TRUE(Steht(k, A("Die berechneten Werte sind vorläufig.")));
    EXPECT_TRUE(Steht(k, A("fehlt der exponierte Umfang P der Bodenplatte")));

    // No balance of the present inputs: no Q_h of the run before.
    const std::string qhVorher = Zahl(v->Q_h[v->Jahresspalte == 13 ? 13 : 12]);
    MehrschichtigerWandtyp(*v)->Flaechenanteile[0]->Schicht(2)->Lambda = 0.0;
    ASSERT_FALSE(BilanzGelaufen(*v));
    k = Fliesstext(KfWCO2());
    EXPECT_FALSE(Steht(k, qhVorher)) << qhVorher;
    EXPECT_TRUE(Steht(k, A("Eine CO2-Einsparung kann nicht bestätigt werden.")));
    EXPECT_TRUE(Steht(k, A("Nachweis nicht vollständig: Schicht 3 des Bauteils")));
}
