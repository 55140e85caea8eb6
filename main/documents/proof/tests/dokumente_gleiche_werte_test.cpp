// One quantity, one value: the sample project and two buildings made from it through the
// model (one with a ventilation system with heat recovery, one that
// fails the proof) printed on every document that shows a quantity of the balance. Each
// document must read the model's value in its own rounding, on the row of its label, and the
// printed e_P times the printed Q_h + Q_W must give the printed Q_P.
#include "nachweis_umgebung.h"

#include "main/documents/certificates/energieausweis.h"
#include "main/documents/ergebnissatz.h"
#include "main/shell/ergebnis_anzeige.h"
#include "model/gesamtprojekt.h"
#include "model/pfenster.h"
#include "model/physics/anlage_fehlwerte.h"
#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>

namespace {

std::string Z(const char* format, double wert) {
    char t[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    DOR_odiruzi(t, sizeof t, format, wert);
#pragma GCC diagnostic pop
    return t;
}

std::string Getrimmt(std::string t) {
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}
std::string Z2(double wert) {
    return Z("%3.2lf", wert);
}

// The words of a text, separated by blanks.
std::vector<std::string> Woerter(const std::string& t) {
    std::vector<std::string> w;
    std::istringstream s(t);
    for (std::string x; s >> x;) {
        w.push_back(x);
    }
    return w;
}

// A printed document: the text runs of its pages.
struct TDokument {
    std::string name;
    std::vector<TAnzeigeliste> seiten;

    // The runs on the line of the first run that holds `label` (its page, within half a line
    // of its top), the label's own run first; empty when no run holds it.
    std::vector<std::string> Zeile(const std::string& label) const {
        // A run that is the label itself comes before one that holds it among other words.
        for (int genau = 1; genau >= 0; --genau) {
            if (auto z = Zeile(label, genau != 0); !z.empty()) {
                return z;
            }
        }
        return {};
    }
    std::vector<std::string> Zeile(const std::string& label, bool genau) const {
        for (const TAnzeigeliste& s : seiten) {
            for (const TDCPrimitiv* p : s.Texte()) {
                if (genau ? Getrimmt(p->text) != Getrimmt(label)
                          : p->text.find(label) == std::string::npos) {
                    continue;
                }
                std::vector<std::string> z{p->text};
                for (const TDCPrimitiv* q : s.Texte()) {
                    if (q != p && std::abs(q->rechteck.top - p->rechteck.top) <= 6 &&
                        q->rechteck.left >= p->rechteck.left) {
                        z.push_back(q->text);
                    }
                }
                return z;
            }
        }
        return {};
    }

    // Whether the row of `label` shows `zahl` as a word of one of its runs (a sign aside).
    ::testing::AssertionResult Zeigt(const std::string& label, const std::string& zahl) const {
        const std::vector<std::string> z = Zeile(label);
        std::string gelesen;
        for (const std::string& t : z) {
            for (std::string w : Woerter(t)) {
                if (!w.empty() && w[0] == '-' && w.size() > 1) {
                    w.erase(0, 1);
                }
                if (w == zahl) {
                    return ::testing::AssertionSuccess();
                }
            }
            gelesen += "[" + t + "]";
        }
        return ::testing::AssertionFailure()
               << name << ": \"" << label << "\" zeigt nicht " << zahl << ", sondern " << gelesen;
    }

    // Whether one run of the row of `label` is the text (blanks around aside).
    bool ZeigtText(const std::string& label, const std::string& text) const {
        const std::vector<std::string> z = Zeile(label);
        return std::any_of(z.begin() + (z.empty() ? 0 : 1), z.end(),
                           [&](const std::string& t) { return Getrimmt(t) == text; });
    }
};

// A building of the test: its project opened from a copy of the sample, changed through the
// model and recalculated.
struct TGebaeude {
    const char* name;
    std::function<void(TProjekt&)> aendern;
    bool erfuellt;
};

class DokumenteGleicheWerte : public ::testing::TestWithParam<TGebaeude> {
protected:
    void SetUp() override {
        DokumenteRegistrieren();
        projekt = BeispielkopieOeffnen(u.verzeichnis.Datei("beispiel"));
        ASSERT_NE(projekt, nullptr);
        v = projekt->AktuellesProjekt;
        if (GetParam().aendern) {
            GetParam().aendern(*v);
            // Twice, until the recalculation computes every section in the order its results
            // depend on in one run.
            v->Neuberechnen();
            v->Neuberechnen();
        }
    }
    void TearDown() override { OffenesProjekt = u.projekt; }

    TDokument Drucken(const std::string& name, TDatenWindow* f) {
        u.Oeffnen(f);
        SeitenLayout(*f);
        TDokument d{name, SeitenAufzeichnen(*f)};
        // The pages to look at, into the folder KV_SEITEN_PNG names, when it is set.
        if (const char* ordner = std::getenv("KV_SEITEN_PNG")) {
            EXPECT_TRUE(
                SeitenAlsPNG(*f, std::string(ordner) + "/" + GetParam().name + "-" + name, 1));
        }
        EXPECT_TRUE(f->FehlendeTreiber.empty()) << name;
        u.Schliessen(f);
        return d;
    }

    TNachweisUmgebung u;
    std::unique_ptr<TGesamtProjekt> projekt;
    TProjekt* v = nullptr;
};

TEST_P(DokumenteGleicheWerte, JedeGroesseLiestAufJedemDokumentGleich) {
    const TProjekt& b = *v;
    const int i = Ergebnissatz(b);
    const int j = Summenspalte(b);
    ASSERT_EQ(b.Nutzung, 0);
    ASSERT_EQ(b.NachweisErfuellt == 1, GetParam().erfuellt)
        << "Q_P " << b.StatusQ_P[i] << " H_T " << b.StatusH_T[i] << " e_P " << b.eP_Verfuegbar(i)
        << " Q_E " << b.Q_E_TabV << " Q_P'' " << b.Q_P_Flaeche[i] << " / " << b.Q_P_Flaeche_max
        << " H_T' " << b.H_T_Strich[i] << " / " << b.H_T_Strich_max << " "
        << b.Anlagenfehlwerte.FehlendeTabelle[0] << "|" << b.Anlagenfehlwerte.FehlendeTabelle[1]
        << "|" << b.Anlagenfehlwerte.FehlendeTabelle[2] << " A_N " << b.A_N;
    const double A = b.A_Bauteile + b.A_Fenster;
    const double e_P = Aufwandszahl(b, i);
    // The cases the buildings are for: a factor other than the plant's own with heat recovery,
    // a thermal-bridge surcharge in H_T.
    if (b.Lueftungsanlage != 0) {
        EXPECT_GT(std::abs(e_P - b.e_P[i]), 0.01);
    }
    EXPECT_GT(b.H_WB[i], 1.0);

    const TDokument nachweis = Drucken("Nachweis", new TProjektDatenWindow(*u.client, "N", 1));
    const TDokument ausweis =
        Drucken("Ausweis", new TEnergiebedarfsausweisWindow(*u.client, "A", 16));
    const TDokument huelle = Drucken("Huellflaechen", new TFassadenDatenWindow(*u.client, "H", 6));
    const TDokument uebersicht =
        Drucken("Bauteiluebersicht", new TBauteilViewWindow(*u.client, "B", 7));
    TRBauteil* wandtyp = (*b.Bauteile)[0];
    const TDokument bauteilblatt =
        Drucken("Bauteildatenblatt", new TBauteilDatenWindow(*u.client, "D", wandtyp, nullptr));
    TRFenster* fenstertyp = (*b.Fenster)[0];
    const TDokument fensterblatt =
        Drucken("Fensterdatenblatt", new TFensterDatenWindow(*u.client, "F", fenstertyp, nullptr));
    const TErgebnisTexte panel = ErgebnisseErmitteln(b, projekt->Beschreibung);

    // A: the proof, the certificate, the envelope table, the component overview, the data
    // sheets and the results panel.
    EXPECT_TRUE(nachweis.Zeigt("Summe der H\xFC"
                               "llfl\xE4"
                               "chen A",
                               Z2(A)));
    EXPECT_TRUE(ausweis.Zeigt("Umfassungsfl\xE4"
                              "che A:",
                              Z2(A)));
    EXPECT_TRUE(huelle.Zeigt(" Gesamte H\xFC"
                             "llfl\xE4"
                             "che",
                             Z2(A)));
    EXPECT_TRUE(uebersicht.Zeigt("ohne W\xE4rmebr\xFC"
                                 "cken",
                                 Z2(A)));
    EXPECT_TRUE(bauteilblatt.Zeigt("Gesamte Geb\xE4udeh\xFC"
                                   "llfl\xE4"
                                   "che",
                                   Z2(A)));
    EXPECT_TRUE(fensterblatt.Zeigt(" Fl\xE4"
                                   "che A ",
                                   Z2(A)));
    EXPECT_EQ(panel.felder.at(156), Z2(A) + " m\xB2");
    // V_e, A/V_e and A_N.
    EXPECT_TRUE(nachweis.Zeigt("beheiztes Geb\xE4udevolumen Ve", Z2(b.V_e)));
    EXPECT_TRUE(ausweis.Zeigt("Geb\xE4udevolumen Ve:", Z2(b.V_e)));
    EXPECT_EQ(panel.felder.at(157), Z2(b.V_e) + " m\xB3");
    EXPECT_TRUE(nachweis.Zeigt(" A/Ve = ", Z2(A / b.V_e)));
    EXPECT_TRUE(ausweis.Zeigt("Verh\xE4ltnis A/Ve:", Z2(A / b.V_e)));
    EXPECT_EQ(panel.felder.at(155), Z2(A / b.V_e) + " 1/m");
    EXPECT_TRUE(nachweis.Zeigt("Geb\xE4udenutzfl\xE4"
                               "che AN",
                               Z2(b.A_N)));
    EXPECT_TRUE(ausweis.Zeigt("Geb\xE4udenutzfl\xE4"
                              "che AN:",
                              Z2(b.A_N)));
    EXPECT_EQ(panel.felder.at(152), Z2(b.A_N) + " m\xB2");

    // H_T: the rows without thermal bridges, the surcharge and H_T with it where a total
    // includes it; the shares of the data sheets and the tables are of the first.
    EXPECT_TRUE(huelle.Zeigt(" Summe ohne W\xE4rmebr\xFC"
                             "cken",
                             Z2(b.H_T_ohneWB[i])));
    EXPECT_TRUE(huelle.Zeigt(" W\xE4rmebr\xFC"
                             "cken",
                             Z2(b.H_WB[i])));
    EXPECT_TRUE(huelle.Zeigt(" Gesamte H\xFC"
                             "llfl\xE4"
                             "che",
                             Z2(b.H_T[i])));
    EXPECT_TRUE(uebersicht.Zeigt("ohne W\xE4rmebr\xFC"
                                 "cken",
                                 Z2(b.H_T_ohneWB[i])));
    EXPECT_TRUE(uebersicht.Zeigt("mit W\xE4rmebr\xFC"
                                 "cken",
                                 Z2(b.H_T[i])));
    EXPECT_TRUE(bauteilblatt.Zeigt("Gesamte Geb\xE4udeh\xFC"
                                   "llfl\xE4"
                                   "che",
                                   Z2(b.H_T_ohneWB[i])));
    EXPECT_TRUE(fensterblatt.Zeigt(" Transmission HT ohne W\xE4rmebr.", Z2(b.H_T_ohneWB[i])));
    // The heat-demand table of the proof in the same two decimals as the tables and sheets.
    EXPECT_TRUE(nachweis.Zeigt("Transmissionsw\xE4rmeverlust/-bedarf", Z2(b.H_T[i])));
    EXPECT_TRUE(nachweis.Zeigt("Transmissionsw\xE4rmeverlust/-bedarf", Z2(b.H_T_ohneWB[i])));
    EXPECT_NEAR(b.H_T_ohneWB[i] + b.H_WB[i], b.H_T[i], 1e-9);
    // H_T'.
    EXPECT_TRUE(nachweis.Zeigt("Spez. Transmissionsw\xE4rmebedarf HT'", Z2(b.H_T_Strich[i])));
    EXPECT_TRUE(ausweis.Zeigt(" W/(m\xB2K) ", Z2(b.H_T_Strich[i])));
    EXPECT_EQ(panel.felder.at(170), Z2(b.H_T_Strich[i]));

    // Q_S: the utilised gains on the proof, the envelope table and the window data sheet, each
    // in whole kWh as the proof's other annual amounts.
    const double q_S = b.Q_S_genutzt[j];
    EXPECT_TRUE(nachweis.Zeigt(" QS ", Z("%1.0lf", q_S)));
    EXPECT_TRUE(huelle.Zeigt(" Gesamte H\xFC"
                             "llfl\xE4"
                             "che",
                             Z("%3.0lf", q_S)));
    EXPECT_TRUE(fensterblatt.Zeigt(" Nutzbare solare Gewinne QS", Z("%1.0lf", q_S)));

    // Q_h, Q_W, e_P, Q_P and Q_P'' (the primary-energy chain in whole kWh).
    EXPECT_TRUE(nachweis.Zeigt("Heizw\xE4rmebedarf Qh", Z("%1.0lf", b.Q_h[j])));
    EXPECT_TRUE(nachweis.Zeigt(" QH ", Z("%1.0lf", b.Q_h[j])));
    EXPECT_TRUE(nachweis.Zeigt("Warmwasser Qw", Z("%1.0lf", b.Q_W)));
    // The certificate rates the plant: its own e_P, also with heat recovery; the panel shows
    // the factor beside Q_h and says which one it is.
    EXPECT_TRUE(ausweis.Zeigt("Anlagenaufwandszahl ep", Z2(b.e_P[i])));
    if (Z2(e_P) != Z2(b.e_P[i])) {
        EXPECT_FALSE(ausweis.Zeigt("Anlagenaufwandszahl ep", Z2(e_P)));
    }
    EXPECT_EQ(panel.felder.at(131), Z2(e_P));
    EXPECT_EQ(panel.felder.at(127),
              AufwandszahlModifiziert(b) ? "mod. Aufwandsz. eP*" : "Anlagenaufwandsz. eP");
    EXPECT_TRUE(nachweis.Zeigt("Prim\xE4renergiebedarf QP", Z("%1.0lf", b.Q_P[i])));
    EXPECT_TRUE(nachweis.Zeigt(" QP'' = QP/AN", Z2(b.Q_P_Flaeche[i])));
    EXPECT_TRUE(ausweis.Zeigt(" kWh/m\xB2"
                              "a",
                              Z2(b.Q_P_Flaeche[i])));
    EXPECT_EQ(panel.felder.at(162), Z2(b.Q_P_Flaeche[i]));
    // e_P · (Q_h + Q_W) = Q_P; the printed figures of every formula line are checked by
    // FormelzeilenErgebenIhrErgebnis.
    EXPECT_NEAR(e_P * (b.Q_h[j] + b.Q_W), b.Q_P[i], 1e-6 * b.Q_P[i]);
    if (AufwandszahlModifiziert(b)) {
        EXPECT_NEAR(b.e_P[i] * (HeizwaermeOhneWRG(b, i) + b.Q_W), b.Q_P[i], 1e-6 * b.Q_P[i]);
    }

    // The verdicts: each requirement's on the proof as the model's, the whole on the panel.
    auto urteil = [](int status) {
        return status == 0 ? "keine" : status == 1 ? "erf\xFCllt" : "nicht erf\xFCllt";
    };
    EXPECT_TRUE(nachweis.ZeigtText(" QP'' = QP/AN", urteil(b.StatusQ_P[i])));
    EXPECT_TRUE(
        nachweis.ZeigtText("Spez. Transmissionsw\xE4rmebedarf HT'", urteil(b.StatusH_T[i])));
    const bool erfuellt = b.NachweisErfuellt == 1;
    EXPECT_EQ(panel.felder.at(169).find("NICHT") == std::string::npos, erfuellt);
    if (!erfuellt) {
        EXPECT_TRUE(b.StatusQ_P[i] == 2 || b.StatusH_T[i] == 2);
    }
}

// A number as a reader takes it from the page: thousands dots dropped, the decimal comma a
// point; the count of its decimals in `stellen`.
bool Lesen(const std::string& wort, double& wert, int* stellen = nullptr) {
    static const std::regex zahl(R"(^-?[0-9]{1,3}(\.[0-9]{3})*(,[0-9]+)?$|^-?[0-9]+(,[0-9]+)?$)");
    if (!std::regex_match(wort, zahl)) {
        return false;
    }
    std::string t;
    for (char c : wort) {
        if (c != '.') {
            t += c == ',' ? '.' : c;
        }
    }
    wert = std::strtod(t.c_str(), nullptr);
    if (stellen) {
        const std::size_t k = wort.find(',');
        *stellen = k == std::string::npos ? 0 : int(wort.size() - k - 1);
    }
    return true;
}

// The n-th number of the row of `label` (0 the first), with its decimals.
struct TGelesen {
    double wert = 0;
    int stellen = 0;
    bool da = false;
};
TGelesen ZahlDerZeile(const TDokument& d, const std::string& label, int n = 0) {
    const std::vector<std::string> z = d.Zeile(label);
    for (std::size_t k = 1; k < z.size(); ++k) {
        for (const std::string& w : Woerter(z[k])) {
            TGelesen g;
            if (Lesen(w, g.wert, &g.stellen) && n-- == 0) {
                g.da = true;
                return g;
            }
        }
    }
    return {};
}

// The run of the row of `label` that holds `stueck`; empty when none does.
std::string RunMit(const TDokument& d, const std::string& label, const std::string& stueck) {
    for (const std::string& t : d.Zeile(label)) {
        if (t.find(stueck) != std::string::npos) {
            return t;
        }
    }
    return {};
}

class Formelzeilen : public DokumenteGleicheWerte {};

// Every formula line of the proof: the product or quotient of its printed figures gives its
// printed result within the result's last digit, unless the line says that the result was
// formed with unrounded values. With heat recovery the chain is printed twice: Q_h with the
// heat recovery and e_P*, Q_h without it and the plant's e_P, both giving the one Q_P; the
// certificate prints the plant's e_P.
TEST_P(Formelzeilen, FormelzeilenErgebenIhrErgebnis) {
    const TProjekt& b = *v;
    const int i = Ergebnissatz(b);
    SetSPRINTFCharacters('.', ',');
    const TDokument nachweis = Drucken("Nachweis", new TProjektDatenWindow(*u.client, "N", 1));
    const TDokument ausweis =
        Drucken("Ausweis", new TEnergiebedarfsausweisWindow(*u.client, "A", 16));
    const bool mod = AufwandszahlModifiziert(b);
    ASSERT_EQ(mod, b.Lueftungsanlage != 0);

    const TGelesen qh = ZahlDerZeile(nachweis, "Heizw\xE4rmebedarf Qh");
    const TGelesen qw = ZahlDerZeile(nachweis, "W\xE4rmebedarf f\xFCr Warmwasser Qw");
    const TGelesen ep =
        ZahlDerZeile(nachweis, mod ? "modifiz. Anlagenaufwandszahl eP*" : "Anlagenaufwandszahl eP");
    const TGelesen qp = ZahlDerZeile(nachweis, "Prim\xE4renergiebedarf QP");
    ASSERT_TRUE(qh.da && qw.da && ep.da && qp.da);
    // The factor is the model's in its printed digits.
    EXPECT_NEAR(ep.wert, Aufwandszahl(b, i), 0.5 * std::pow(10.0, -ep.stellen) + 1e-9);
    const std::string formel = RunMit(nachweis, "Prim\xE4renergiebedarf QP", "QP =");
    ASSERT_FALSE(formel.empty());
    EXPECT_NE(formel.find(mod ? "\xB7 eP*" : "\xB7 eP"), std::string::npos) << formel;
    if (formel.find("ungerundet") == std::string::npos) {
        EXPECT_LE(std::abs(ep.wert * (qh.wert + qw.wert) - qp.wert), 1.0)
            << ep.wert << " * (" << qh.wert << " + " << qw.wert << ") != " << qp.wert;
    }

    const TGelesen ausweisEp = ZahlDerZeile(ausweis, "Anlagenaufwandszahl ep");
    ASSERT_TRUE(ausweisEp.da);
    EXPECT_NEAR(ausweisEp.wert, b.e_P[i], 0.005 + 1e-9);
    if (mod) {
        // The two factors differ by more than the rounding: the certificate's is the plant's.
        EXPECT_GT(std::abs(Aufwandszahl(b, i) - b.e_P[i]), 0.05);
        const TGelesen qho = ZahlDerZeile(nachweis, "Heizw\xE4rmebedarf o. WRG Qh,oWRG");
        const TGelesen epa = ZahlDerZeile(nachweis, "Anlagenaufwandszahl eP");
        ASSERT_TRUE(qho.da && epa.da);
        EXPECT_NEAR(epa.wert, b.e_P[i], 0.5 * std::pow(10.0, -epa.stellen) + 1e-9);
        const std::string f = RunMit(nachweis, "Anlagenaufwandszahl eP", "QP =");
        EXPECT_NE(f.find("Qh,oWRG"), std::string::npos) << f;
        if (f.find("ungerundet") == std::string::npos) {
            EXPECT_LE(std::abs(epa.wert * (qho.wert + qw.wert) - qp.wert), 1.0)
                << epa.wert << " * (" << qho.wert << " + " << qw.wert << ") != " << qp.wert;
        }
        // The chain's labels in one size: the longest is not set smaller to fit its cell.
        auto hoehe = [&](const std::string& label) {
            for (const TAnzeigeliste& s : nachweis.seiten) {
                for (const TDCPrimitiv* p : s.Texte()) {
                    if (p->text.find(label) != std::string::npos) {
                        return int(std::abs(p->font.Log().lfHeight));
                    }
                }
            }
            return 0;
        };
        EXPECT_GT(hoehe("W\xE4rmebedarf f\xFCr Warmwasser"), 0);
        EXPECT_EQ(hoehe("Heizw\xE4rmebedarf o. WRG"), hoehe("W\xE4rmebedarf f\xFCr Warmwasser"));
        // The system description names both.
        EXPECT_TRUE(nachweis.Zeile("eP = ", false).size() >= 1);
        EXPECT_TRUE(nachweis.Zeile("eP* = ", false).size() >= 1);
    }
    // Each factor reads in one rounding on the whole proof: the system description prints it
    // with the digits of its formula line.
    const TGelesen eigene = mod ? ZahlDerZeile(nachweis, "Anlagenaufwandszahl eP") : ep;
    for (const auto& [stueck, gelesen] :
         {std::pair{std::string("eP = "), eigene}, std::pair{std::string("eP* = "), ep}}) {
        for (const TAnzeigeliste& seite : nachweis.seiten) {
            for (const TDCPrimitiv* p : seite.Texte()) {
                const std::string& run = p->text;
                const std::size_t k = run.find(stueck);
                if (k == std::string::npos ||
                    (stueck == "eP = " && mod && run.find("eP* = ") != std::string::npos)) {
                    continue;
                }
                double wert = 0;
                int stellen = 0;
                const std::vector<std::string> w = Woerter(run.substr(k + stueck.size()));
                if (!w.empty() && Lesen(w[0], wert, &stellen)) {
                    EXPECT_EQ(stellen, gelesen.stellen) << run;
                    EXPECT_NEAR(wert, gelesen.wert, 1e-9) << run;
                }
            }
        }
    }

    // Q_W = 12,5 · A_N (residential) and Q_P'' = Q_P / A_N or Q_P' = Q_P / V_e.
    const bool wohnen = b.Nutzung == 0;
    if (wohnen) {
        const TGelesen an = ZahlDerZeile(nachweis, "Geb\xE4udenutzfl\xE4"
                                                   "che AN");
        ASSERT_TRUE(an.da);
        EXPECT_LE(std::abs(12.5 * an.wert - qw.wert), 1.0);
        const TGelesen q2 = ZahlDerZeile(nachweis, " QP'' = QP/AN", 0);
        ASSERT_TRUE(q2.da);
        EXPECT_LE(std::abs(qp.wert / an.wert - q2.wert), std::pow(10.0, -q2.stellen));
    } else {
        const TGelesen ve = ZahlDerZeile(nachweis, "beheiztes Geb\xE4udevolumen Ve");
        const TGelesen q1 = ZahlDerZeile(nachweis, " QP' = QP/Ve", 0);
        ASSERT_TRUE(ve.da && q1.da);
        EXPECT_LE(std::abs(qp.wert / ve.wert - q1.wert), std::pow(10.0, -q1.stellen));
    }
    SetSPRINTFCharacters('.', ',');
}

// Supply and exhaust air with heat recovery, under all three conditions, and the example
// plant of a condensing boiler with heat recovery.
void Waermerueckgewinnung(TProjekt& v) {
    v.Lueftungsanlage = 2;
    v.AnteilLueftungsanlage = 100;
    v.WRG_Kennwert = 0.8;
    v.eta_WRG = 0.8;
    v.LueftungBedingungen[0] = v.LueftungBedingungen[1] = v.LueftungBedingungen[2] = 1;
    v.AnlagenVerfahren = 1;
    v.BeispielanlageNr = 3;
}

INSTANTIATE_TEST_SUITE_P(
    Gebaeude, Formelzeilen,
    ::testing::Values(TGebaeude{"Beispiel", nullptr, true},
                      TGebaeude{"WohnhausLueftung", Waermerueckgewinnung, true},
                      // An office with supply and exhaust air and heat recovery.
                      TGebaeude{"BueroLueftung",
                                [](TProjekt& v) {
                                    v.Nutzung = 1;
                                    Waermerueckgewinnung(v);
                                },
                                true}),
    [](const ::testing::TestParamInfo<TGebaeude>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Gebaeude, DokumenteGleicheWerte,
    ::testing::Values(TGebaeude{"Beispiel", nullptr, true},
                      // Supply and exhaust air with heat recovery.
                      TGebaeude{"Lueftung", Waermerueckgewinnung, true},
                      // Windows of U_w 4.5 entered directly: the transmission loss fails.
                      TGebaeude{"NichtErfuellt",
                                [](TProjekt& v) {
                                    for (TRFenster* f : *v.Fenster) {
                                        f->U_wVerfahren = 0;
                                        f->U_w = 4.5;
                                    }
                                },
                                false}),
    [](const ::testing::TestParamInfo<TGebaeude>& info) { return std::string(info.param.name); });

} // namespace
