// Every verdict the proof, the certificate and the results panel print follows from the state
// of the project: the sample house is brought into each combination of the primary-energy
// requirement (met, not met, not checkable), the H_T' requirement (met, not met), final or
// provisional figures, and the summer heat protection (not required, required without a
// room, required and met, required and not met) through its inputs and the balance; then both
// documents are printed and only the statements true in that state may stand on their pages.
#include "nachweis_umgebung.h"

#include "main/documents/certificates/energieausweis.h"
#include "main/documents/proof/anforderungen.h"
#include "main/report/formelzeichen.h"
#include "testing/seiten/seitenguete.h"
#include "main/shell/ergebnis_anzeige.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/gesamtprojekt.h"
#include "model/pfenster.h"
#include "model/physics/erdreich_umfang.h"
#include "model/physics/nachweis_stand.h"
#include "model/physics/tests/bilanz_testgebaeude.h"
#include "model/physics/vorlaeufig.h"
#include "model/sommer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

enum class QP { Erfuellt, NichtErfuellt, NichtPruefbar };
enum class HT { Erfuellt, NichtErfuellt };
enum class Sommer { NichtErforderlich, OhneRaum, Erfuellt, NichtErfuellt };

const char* Name(QP q) {
    return q == QP::Erfuellt        ? "QP erfuellt"
           : q == QP::NichtErfuellt ? "QP nicht erfuellt"
                                    : "QP nicht pruefbar";
}
const char* Name(Sommer s) {
    switch (s) {
    case Sommer::NichtErforderlich:
        return "Sommer nicht erforderlich";
    case Sommer::OhneRaum:
        return "Sommer ohne Raum";
    case Sommer::Erfuellt:
        return "Sommer erfuellt";
    default:
        return "Sommer nicht erfuellt";
    }
}

bool Steht(const std::string& flach, const std::string& satz) {
    return flach.find(satz) != std::string::npos;
}

// True when a cross is drawn over the box in the cell of the label's run (the box lies at the
// left edge of the cell, where the left-aligned label begins).
bool KastenAngekreuzt(const std::vector<TAnzeigeliste>& seiten, const std::string& label) {
    for (const TAnzeigeliste& seite : seiten) {
        for (const TDCPrimitiv* t : seite.Texte()) {
            if (t->text != label) {
                continue;
            }
            for (const TDCPrimitiv& p : seite.primitive) {
                if (p.art != TPrimitivArt::Linie || p.punkte.size() != 2) {
                    continue;
                }
                const TPoint a = p.punkte[0], b = p.punkte[1];
                if (a.x == int(t->x) + 3 && b.x == int(t->x) + 17 && b.y - a.y == 14 &&
                    std::abs(a.y - t->y) < 19) {
                    return true;
                }
            }
            return false;
        }
    }
    ADD_FAILURE() << "Kein Kästchen " << AnsiNachUtf8(label);
    return false;
}

// Every verdict sentence on the two requirements the closing verdict can take, with the state
// each one is true in.
struct TUrteilssatz {
    std::string text;
    QP qp;
    HT ht;
    bool vorlaeufig;
};
std::vector<TUrteilssatz> Urteilssaetze() {
    std::vector<TUrteilssatz> s;
    for (bool vorl : {false, true}) {
        const std::string v = vorl ? "vorläufig " : "";
        for (HT ht : {HT::Erfuellt, HT::NichtErfuellt}) {
            const std::string h = ht == HT::Erfuellt ? "erfüllt" : "nicht erfüllt";
            for (QP qp : {QP::Erfuellt, QP::NichtErfuellt}) {
                const std::string q = qp == QP::Erfuellt ? "erfüllt" : "nicht erfüllt";
                if (q == h) {
                    s.push_back({A(("Die Anforderung bezüglich des Primärenergiebedarfs QP und "
                                    "die Anforderung an den spezifischen "
                                    "Transmissionswärmebedarf HT' sind " +
                                    v + q + ".")
                                       .c_str()),
                                 qp, ht, vorl});
                } else {
                    s.push_back(
                        {A(("Die Anforderung bezüglich des Primärenergiebedarfs QP ist " + v + q +
                            ", die Anforderung an den spezifischen "
                            "Transmissionswärmebedarf HT' ist " +
                            v + h + ".")
                               .c_str()),
                         qp, ht, vorl});
                }
            }
            // Without e_P: the sentence on H_T' alone, after what is missing.
            s.push_back({A(("). Die Anforderung an den spezifischen Transmissionswärmebedarf HT' "
                            "ist " +
                            v + h + ".")
                               .c_str()),
                         QP::NichtPruefbar, ht, vorl});
        }
    }
    return s;
}

} // namespace

// The sample opened from a copy, as the open project of the report world.
class UrteileZustaende : public ::testing::Test {
protected:
    void SetUp() override {
        AusweisTreiberRegistrieren();
        beispiel = BeispielkopieOeffnen(u.verzeichnis.Datei("beispiel"));
        ASSERT_NE(beispiel, nullptr);
        v = beispiel->AktuellesProjekt;
    }
    void TearDown() override { OffenesProjekt = u.projekt; }

    // The pages of a document window opened over the project, then closed.
    std::vector<TAnzeigeliste> Drucken(TDatenWindow* w) {
        u.Oeffnen(w);
        SeitenLayout(*w);
        std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*w);
        u.Schliessen(w);
        return seiten;
    }
    std::vector<TAnzeigeliste> Nachweis() {
        return Drucken(new TWaermeschutzWindow(*u.client, "Nachweis", 0, 0, 0, nullptr, nullptr));
    }
    std::vector<TAnzeigeliste> Ausweis() {
        return Drucken(new TEnergiebedarfsausweisWindow(*u.client, "Ausweis", 16));
    }

    // The summer heat protection through its inputs: the window share (the windows of the
    // facades that count it made larger until it is above 30 %), the way of proof, and a room
    // of set 0 whose one window is met in light construction and not met in extremely light
    // construction (region B: S 0.12 against 0.15 or 0.08).
    void SommerSetzen(Sommer s) {
        v->SommerschutzNachweis = 0;
        v->SommerKlimaregion = 1;
        v->SWRaeume->Flush();
        v->SWFenster->Flush();
        if (s == Sommer::NichtErforderlich) {
            return;
        }
        // The share counted over the facade with the most glass alone, its windows made larger
        // where that is not yet above 30 %.
        TFassade* glas = nullptr;
        double anteil = -1;
        for (TFassade* f : *v->Fassaden) {
            double fenster = 0, alle = 0;
            for (const TTypNummer& e : f->Elemente) {
                for (const TPFenster* w : *v->PFenster) {
                    if (e.Typ == TTypNummer::Fenster && w->Nummer == e.Nummer) {
                        fenster += w->A;
                    }
                }
            }
            for (const TPFenster* w : *v->PFenster) {
                alle += w->FassadenNummer == f->Nummer ? w->A : 0;
            }
            for (const TPBauteil* b : *v->PBauteile) {
                alle += b->FassadenNummer == f->Nummer ? b->A : 0;
            }
            if (alle > 0 && fenster / alle > anteil) {
                anteil = fenster / alle;
                glas = f;
            }
        }
        ASSERT_NE(glas, nullptr);
        for (TFassade* f : *v->Fassaden) {
            f->FensteranteilAktiv = f == glas ? 1 : 0;
        }
        v->Neuberechnen();
        for (int runde = 0; runde < 6 && !v->SommerschutzPflicht; ++runde) {
            for (TPFenster* f : *v->PFenster) {
                if (f->FassadenNummer == glas->Nummer) {
                    f->A *= 1.5;
                    f->A_Brutto *= 1.5;
                }
            }
            v->Neuberechnen();
        }
        ASSERT_TRUE(v->SommerschutzPflicht) << v->f_Fenster;
        // Better glazing keeps the larger windows within H_T'.
        for (TRFenster* t : *v->Fenster) {
            t->U_w = 0.7;
        }
        v->Neuberechnen();
        if (s == Sommer::OhneRaum) {
            return;
        }
        TestSommerRaum(*v, s == Sommer::Erfuellt ? 1 : 2, 20.0);
    }

    TNachweisUmgebung u;
    std::unique_ptr<TGesamtProjekt> beispiel;
    TProjekt* v = nullptr;
};

TEST_F(UrteileZustaende, JedeAussageStimmtInJedemZustand) {
    // The facade of the slab, whose perimeter makes the figures final or provisional.
    TFassade* grund = nullptr;
    for (TFassade* f : *v->Fassaden) {
        if (UmfangBestimmtFaktor(f->Erdreich) && BodenplattenFlaeche(*v, *f) > 0) {
            grund = f;
        }
    }
    ASSERT_NE(grund, nullptr);
    const double umfang = grund->Umfang > 0 ? grund->Umfang : 36.0;
    const std::vector<TUrteilssatz> saetze = Urteilssaetze();
    const std::string wirdGefuehrt = A("          Nachweis der Begrenzung des ");
    const std::string nichtErforderlich = A("          Nachweis nicht erforderlich, weil ");
    const std::string anlagen = A("          das Nichtwohngebäude ist mit ");

    for (Sommer sommer :
         {Sommer::NichtErforderlich, Sommer::OhneRaum, Sommer::Erfuellt, Sommer::NichtErfuellt}) {
        SommerSetzen(sommer);
        for (QP qp : {QP::Erfuellt, QP::NichtErfuellt, QP::NichtPruefbar}) {
            for (HT ht : {HT::Erfuellt, HT::NichtErfuellt}) {
                for (bool vorl : {false, true}) {
                    std::ostringstream was;
                    was << Name(qp) << ", HT " << (ht == HT::Erfuellt ? "erfuellt" : "nicht")
                        << (vorl ? ", vorlaeufig" : "") << ", " << Name(sommer);
                    SCOPED_TRACE(was.str());
                    // The state through the inputs: an entered e_P (a negative one has no
                    // value), a detailed thermal-bridge loss that H_T' cannot carry, the slab's
                    // perimeter left out.
                    v->AnlagenVerfahren = 3;
                    v->eP_Eingabe = qp == QP::Erfuellt ? 0.15 : qp == QP::NichtErfuellt ? 6.0 : -1;
                    v->Waermebrueckenart = 2;
                    v->H_WB_Eingabe = ht == HT::Erfuellt ? 0.0 : 400.0;
                    grund->Umfang = vorl ? 0.0 : umfang;
                    v->Neuberechnen();

                    // The balance reached the state meant.
                    const int erwartetQP = qp == QP::Erfuellt        ? 1
                                           : qp == QP::NichtErfuellt ? 2
                                                                     : StatusNichtPruefbar;
                    ASSERT_EQ(v->StatusQ_P[0], erwartetQP);
                    ASSERT_EQ(v->StatusH_T[0], ht == HT::Erfuellt ? 1 : 2)
                        << v->H_T_Strich[0] << " " << v->H_T_Strich_max << " " << v->f_Fenster;
                    ASSERT_EQ(ErgebnisVorlaeufig(*v), vorl);
                    const TSommerstand stand = SommerschutzStand(*v);
                    ASSERT_EQ(stand, sommer == Sommer::NichtErforderlich
                                         ? TSommerstand::NichtErforderlich
                                     : sommer == Sommer::OhneRaum ? TSommerstand::Offen
                                     : sommer == Sommer::Erfuellt ? TSommerstand::Erfuellt
                                                                  : TSommerstand::NichtErfuellt);
                    const bool offen = qp == QP::NichtPruefbar || sommer == Sommer::OhneRaum;

                    const std::vector<TAnzeigeliste> nachweis = Nachweis();
                    const std::string n = SeitenFliesstext(nachweis);

                    // The closing verdict: exactly the sentence of this state.
                    for (const TUrteilssatz& s : saetze) {
                        const bool wahr = s.qp == qp && s.ht == ht && s.vorlaeufig == vorl;
                        EXPECT_EQ(Steht(n, s.text), wahr) << AnsiNachUtf8(s.text);
                    }
                    // What is missing opens the verdict, as the results panel says it.
                    const std::string fehlt = UnvollstaendigText(*v);
                    // The pages set e_P with its lowered index, a run of its own: "e P" in the
                    // flat text.
                    std::string gedruckt = fehlt;
                    if (const std::size_t i = gedruckt.find("e_P"); i != std::string::npos) {
                        gedruckt.replace(i, 3, "e P");
                    }
                    EXPECT_EQ(Steht(n, gedruckt + ". "), offen) << AnsiNachUtf8(gedruckt);
                    EXPECT_EQ(Steht(n, A("Nachweis nicht vollständig")), offen);
                    EXPECT_EQ(Steht(n, A("sommerlicher Wärmeschutz nicht nachgewiesen (kein "
                                         "Raum nach DIN 4108-2 eingegeben)")),
                              sommer == Sommer::OhneRaum);
                    // The summer block.
                    EXPECT_EQ(Steht(n, A("Der sommerliche Wärmeschutz ist erfüllt nach DIN "
                                         "4108-2 Abschnitt 8.")),
                              sommer == Sommer::Erfuellt);
                    EXPECT_EQ(Steht(n, A("Der sommerliche Wärmeschutz ist nicht erfüllt nach "
                                         "DIN 4108-2 Abschnitt 8.")),
                              sommer == Sommer::NichtErfuellt);
                    EXPECT_EQ(Steht(n, A("Der Nachweis des sommerlichen Wärmeschutzes ist "
                                         "erforderlich, aber noch nicht geführt (kein Raum nach "
                                         "DIN 4108-2 eingegeben).")),
                              sommer == Sommer::OhneRaum);
                    // The additional requirements are never all met while one is open or
                    // failed.
                    if (sommer == Sommer::OhneRaum || sommer == Sommer::NichtErfuellt) {
                        EXPECT_FALSE(Steht(n, A("Diese sind ebenfalls alle erfüllt")));
                        EXPECT_FALSE(Steht(n, A("Diese sind alle erfüllt")));
                    }
                    // The provisional figures name their reason under the verdict.
                    EXPECT_EQ(Steht(n, A("fehlt der exponierte Umfang P der Bodenplatte")), vorl);

                    // The certificate.
                    const std::vector<TAnzeigeliste> ausweis = Ausweis();
                    const std::string a = SeitenFliesstext(ausweis);
                    // Proof and certificate set every sign from the sign table, none with an
                    // underscore.
                    EXPECT_EQ(BefundeText(SchreibweisenPruefen(nachweis)), "");
                    EXPECT_EQ(BefundeText(SchreibweisenPruefen(ausweis)), "");
                    EXPECT_EQ(KastenAngekreuzt(ausweis, nichtErforderlich),
                              sommer == Sommer::NichtErforderlich);
                    // A failing room ticks no box that reads as a proof made.
                    EXPECT_EQ(KastenAngekreuzt(ausweis, wirdGefuehrt), sommer == Sommer::Erfuellt);
                    EXPECT_EQ(Steht(a, A("Der sommerliche Wärmeschutz ist nicht erfüllt nach "
                                         "DIN 4108-2 Abschnitt 8.")),
                              sommer == Sommer::NichtErfuellt);
                    EXPECT_FALSE(KastenAngekreuzt(ausweis, anlagen));
                    // Its notes: what is missing, and why the figures are provisional.
                    EXPECT_EQ(Steht(a, gedruckt + "."), offen) << AnsiNachUtf8(gedruckt);
                    EXPECT_EQ(Steht(a, A("Nachweis nicht vollständig")), offen);
                    EXPECT_EQ(Steht(a, A("Die berechneten Werte dieses Ausweises sind "
                                         "vorläufig.")),
                              vorl);
                    EXPECT_EQ(Steht(a, A("Vorläufiges Ergebnis: In der Hüllfläche")), vorl);
                    EXPECT_EQ(Steht(a, A("fehlt der exponierte Umfang P der Bodenplatte")), vorl);
                    EXPECT_EQ(Steht(a, A("nicht vollständig")), offen || qp == QP::NichtPruefbar);

                    // The results panel of the same state agrees.
                    const TErgebnisTexte e = ErgebnisseErmitteln(*v, beispiel->Beschreibung);
                    const std::string& urteil = e.felder.at(169);
                    bool listeSommerOffen = false, listeSommerNicht = false, listeUmfang = false;
                    for (const TZusatzEintrag& z : e.eintraege) {
                        listeSommerOffen =
                            listeSommerOffen || z.text.find(A("Sommerlicher Wärmeschutz nicht "
                                                              "nachgewiesen")) != std::string::npos;
                        // An unmet summer protection in the certificate's words.
                        listeSommerNicht =
                            listeSommerNicht || z.text == A("sommerlicher Wärmeschutz (EnEV § 3 "
                                                            "(4))");
                        listeUmfang =
                            listeUmfang ||
                            z.text.find(A("Umfang P der Bodenplatte fehlt")) != std::string::npos;
                    }
                    EXPECT_EQ(listeSommerOffen, sommer == Sommer::OhneRaum);
                    EXPECT_EQ(listeSommerNicht, sommer == Sommer::NichtErfuellt);
                    EXPECT_EQ(listeUmfang, vorl);
                    if (offen) {
                        // The same words as on the pages, their signs run together ("eP").
                        EXPECT_EQ(urteil, FormelzeichenSetzen(fehlt, TZeichenziel::Anzeige));
                        EXPECT_EQ(e.bild, BMP_NACHWEIS_NICHT_GEFUEHRT);
                    } else if (qp == QP::Erfuellt && ht == HT::Erfuellt &&
                               sommer != Sommer::NichtErfuellt) {
                        EXPECT_NE(urteil.find(A(vorl ? "ist vorläufig erfüllt!" : "ist erfüllt!")),
                                  std::string::npos)
                            << AnsiNachUtf8(urteil);
                        EXPECT_EQ(e.bild,
                                  vorl ? BMP_NACHWEIS_NICHT_GEFUEHRT : BMP_NACHWEIS_ERFUELLT);
                    } else {
                        EXPECT_NE(urteil.find("NICHT"), std::string::npos) << AnsiNachUtf8(urteil);
                        EXPECT_EQ(e.bild, BMP_NACHWEIS_NICHT_ERFUELLT);
                    }
                }
            }
        }
    }
}

// The house whose primary energy fails while H_T' is met closes with a verdict that says so of
// each, on the proof and on the project data sheet; nothing stated on the pipe page ticks
// nothing on the certificate. (A required summer proof without a room is a state of the table
// above.)
TEST_F(UrteileZustaende, EinQPNichtErfuelltUndRohrleitungOhneAngabe) {
    v->AnlagenVerfahren = 3;
    v->eP_Eingabe = 6.0;
    v->Neuberechnen();
    ASSERT_EQ(v->StatusQ_P[0], 2);
    ASSERT_EQ(v->StatusH_T[0], 1);
    const std::string urteil = AnforderungenUrteilText(*v);
    EXPECT_EQ(urteil.rfind(A("Die Anforderung bezüglich des Primärenergiebedarfs QP ist nicht "
                             "erfüllt, die Anforderung an den spezifischen "
                             "Transmissionswärmebedarf HT' ist erfüllt."),
                           0),
              0u)
        << AnsiNachUtf8(urteil);
    EXPECT_EQ(urteil.find(A("sind nicht erfüllt")), std::string::npos);
    // The project data sheet prints the same block with the same verdict.
    {
        auto* w = new TProjektDatenWindow(*u.client, "Projektdaten", 1);
        u.Oeffnen(w);
        SeitenLayout(*w);
        EXPECT_TRUE(Steht(SeitenFliesstext(SeitenAufzeichnen(*w)), urteil));
        EXPECT_TRUE(SeitenAlsPNG(*w, std::string(KV_TEST_AUSGABE) + "/urteil_qp_nicht_ht_ja", 1));
        u.Schliessen(w);
    }

    // Nothing stated on the pipe page: no tick; pipes installed and Table 1 kept: the tick.
    const std::string anhang5 = A("          Die Wärmeabgabe der Wärme- und "
                                  "Warmwasserverteilungsleitungen wurde nach Anhang 5 EnEV "
                                  "begrenzt.");
    for (int i = 0; i < 6; ++i) {
        v->Rohrleitungen[i] = 0;
    }
    v->Neuberechnen();
    EXPECT_FALSE(KastenAngekreuzt(Ausweis(), anhang5));
    v->Rohrleitungen[2] = 1;
    v->Rohrleitungen[5] = 1;
    v->Neuberechnen();
    EXPECT_TRUE(KastenAngekreuzt(Ausweis(), anhang5));
    // Pipes installed, Table 1 not kept and no deviation declared: not met, no tick.
    v->Rohrleitungen[5] = 0;
    v->Neuberechnen();
    EXPECT_EQ(v->StatusRohrleitungen, 2);
    EXPECT_FALSE(KastenAngekreuzt(Ausweis(), anhang5));
}

// A required summer proof without a room, provisional figures: the proof's verdict and summer
// block and the certificate's notes and summer boxes, as pages to look at.
TEST_F(UrteileZustaende, SommerOhneRaumUndVorlaeufigAlsBild) {
    SommerSetzen(Sommer::OhneRaum);
    for (TFassade* f : *v->Fassaden) {
        if (UmfangBestimmtFaktor(f->Erdreich) && BodenplattenFlaeche(*v, *f) > 0) {
            f->Umfang = 0;
        }
    }
    v->Neuberechnen();
    ASSERT_EQ(SommerschutzStand(*v), TSommerstand::Offen);
    ASSERT_TRUE(ErgebnisVorlaeufig(*v));
    // A KfW confirmation on a proof that is not complete confirms nothing.
    v->AusweisKfW = 1;
    v->AnlagenVerfahren = 3;
    v->eP_Eingabe = 0.15;
    v->Neuberechnen();
    auto* n = new TProjektDatenWindow(*u.client, "Projektdaten", 1);
    u.Oeffnen(n);
    SeitenLayout(*n);
    EXPECT_TRUE(SeitenAlsPNG(*n, std::string(KV_TEST_AUSGABE) + "/urteil_sommer_offen", 1));
    u.Schliessen(n);
    auto* a = new TEnergiebedarfsausweisWindow(*u.client, "Ausweis", 16);
    u.Oeffnen(a);
    SeitenLayout(*a);
    EXPECT_TRUE(SeitenAlsPNG(*a, std::string(KV_TEST_AUSGABE) + "/ausweis_sommer_offen", 1));
    u.Schliessen(a);
    EXPECT_LT(v->Q_P_Flaeche[0], 60.0);
    const std::string kfw = KfWBestaetigungText(*v);
    EXPECT_NE(kfw.find(A("Es kann nicht bestätigt werden")), std::string::npos);
    EXPECT_NE(kfw.find(UnvollstaendigText(*v)), std::string::npos);
    // The summer proof made and the perimeter given: confirmed.
    SommerSetzen(Sommer::Erfuellt);
    for (TFassade* f : *v->Fassaden) {
        if (UmfangBestimmtFaktor(f->Erdreich) && BodenplattenFlaeche(*v, *f) > 0) {
            f->Umfang = 36.0;
        }
    }
    v->Neuberechnen();
    ASSERT_EQ(SommerschutzStand(*v), TSommerstand::Erfuellt);
    EXPECT_NE(KfWBestaetigungText(*v).find(A("Es wird bestätigt")), std::string::npos);
}

// A required summer proof whose way is "noch nicht geprüft" has not been made: the proof says
// so and is not complete, the certificate ticks no summer box, and the results panel says the
// same as the pages.
TEST_F(UrteileZustaende, SommerNochNichtGeprueftIstOffen) {
    SommerSetzen(Sommer::OhneRaum);
    v->SommerschutzNachweis = 5;
    v->Neuberechnen();
    ASSERT_EQ(SommerschutzStand(*v), TSommerstand::Offen);
    const std::string fehlt = UnvollstaendigText(*v);
    EXPECT_NE(fehlt.find(A("sommerlicher Wärmeschutz nicht nachgewiesen (noch nicht geprüft)")),
              std::string::npos)
        << AnsiNachUtf8(fehlt);
    const std::string n = SeitenFliesstext(Nachweis());
    EXPECT_TRUE(Steht(n, A("Der sommerliche Wärmeschutz ist noch nicht geprüft.")));
    EXPECT_TRUE(Steht(n, fehlt + ". "));
    EXPECT_FALSE(Steht(n, A("Der sommerliche Wärmeschutz ist nicht erfüllt")));
    EXPECT_FALSE(Steht(n, A("Diese sind alle erfüllt")));
    const std::vector<TAnzeigeliste> ausweis = Ausweis();
    EXPECT_FALSE(KastenAngekreuzt(ausweis, A("          Nachweis der Begrenzung des ")));
    EXPECT_FALSE(KastenAngekreuzt(ausweis, A("          Nachweis nicht erforderlich, weil ")));
    EXPECT_TRUE(Steht(SeitenFliesstext(ausweis), fehlt + "."));
    const TErgebnisTexte e = ErgebnisseErmitteln(*v, beispiel->Beschreibung);
    EXPECT_EQ(e.felder.at(169), fehlt);
    EXPECT_EQ(e.bild, BMP_NACHWEIS_NICHT_GEFUEHRT);
}
