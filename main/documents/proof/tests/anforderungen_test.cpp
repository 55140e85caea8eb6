// The requirements block of the proof through its page: the paragraph of the proof case, the
// primary-energy chain, the comparison with the A/Ve box and its raised unit, the verdicts,
// the switch to the exponent form, a plant without e_P, and a ground facade without perimeter.
#include "ergebnisse_umgebung.h"
#include "model/physics/tests/bilanz_testgebaeude.h"
#include "main/report/formeltext.h"
#include "platform/kern/text.h"

#include <gtest/gtest.h>

namespace {

struct TSeiten {
    TNachweisUmgebung u;
    TDatenWindow* w = nullptr;
    std::vector<TAnzeigeliste> seiten;
    std::vector<const TDCPrimitiv*> texte; // of the requirements block

    template <class F> explicit TSeiten(F setzen) {
        SetSPRINTFCharacters('.', ',');
        BeispielErgebnisse(*u.v);
        setzen(*u.v);
        w = u.Fenster(1);
        seiten = SeitenAufzeichnen(*w);
        texte = BlockTexte(*w, seiten, AnforderungenBlock());
    }
    const TDCPrimitiv* Genau(const std::string& text) const {
        for (const TDCPrimitiv* p : texte) {
            if (Getrimmt(p->text) == Getrimmt(text)) {
                return p;
            }
        }
        return nullptr;
    }
    const TDCPrimitiv* Mit(const std::string& stueck) const {
        for (const TDCPrimitiv* p : texte) {
            if (p->text.find(stueck) != std::string::npos) {
                return p;
            }
        }
        return nullptr;
    }
    // The texts of the row whose first cell holds the label, left to right.
    std::vector<std::string> Zeile(const std::string& bezeichnung) const {
        const TDCPrimitiv* b = nullptr;
        for (const TDCPrimitiv* p : texte) {
            if (!b && Getrimmt(p->text).rfind(Getrimmt(bezeichnung), 0) == 0) {
                b = p;
            }
        }
        std::vector<std::string> z;
        if (!b) {
            return z;
        }
        std::vector<const TDCPrimitiv*> r;
        for (const TDCPrimitiv* p : texte) {
            if (p->rechteck.top == b->rechteck.top) {
                r.push_back(p);
            }
        }
        std::sort(r.begin(), r.end(), [](auto* a, auto* c) { return a->x < c->x; });
        for (const TDCPrimitiv* p : r) {
            if (!Getrimmt(p->text).empty()) {
                z.push_back(Getrimmt(p->text));
            }
        }
        return z;
    }
};

TEST(Anforderungen, NeubauWohngebaeudeZeigtFallKetteVergleichUndUrteil) {
    TSeiten s([](TProjekt&) {});
    ASSERT_EQ(s.u.v->WelcherNachweisEnEV(), 0);
    // The paragraph names the building type between the quotes and prints one per-cent sign.
    const TDCPrimitiv* absatz = s.Mit("Bei dem vorliegenden Projekt");
    ASSERT_NE(absatz, nullptr);
    const std::string alle = AnforderungenFallText(*s.u.v);
    EXPECT_NE(alle.find(A("'Zu errichtendes Wohngebäude' mit 'normalen Innentemperaturen'")),
              std::string::npos);
    EXPECT_NE(alle.find(A("von mehr als 30%")), std::string::npos);
    EXPECT_EQ(alle.find("%%"), std::string::npos);

    // The primary-energy chain: label, value right-aligned, unit, formula; the annual amounts in
    // whole kWh as everywhere in the proof.
    EXPECT_EQ(s.Zeile(A("Heizwärmebedarf Qh")),
              (std::vector<std::string>{A("Heizwärmebedarf Qh"), "12.346", "kWh/a"}));
    EXPECT_EQ(s.Zeile(A("Wärmebedarf für Warmwasser Qw")),
              (std::vector<std::string>{A("Wärmebedarf für Warmwasser Qw"), "2.080", "kWh/a",
                                        A("Qw = 12,5 kWh/(m²a) · AN")}));
    // 1,23 · (12.346 + 2.080) would give 17.744: the factor takes the digit that gives 17.802.
    EXPECT_EQ(s.Zeile("Anlagenaufwandszahl eP"),
              (std::vector<std::string>{"Anlagenaufwandszahl eP", "1,234"}));
    EXPECT_EQ(s.Zeile(A("Primärenergiebedarf QP")),
              (std::vector<std::string>{A("Primärenergiebedarf QP"), "17.802", "kWh/a",
                                        "QP = (Qh + Qw) \xB7 eP"}));
    // Right-aligned values end at one border, labels begin at one border.
    const TDCPrimitiv* qh = s.Genau("12.346");
    const TDCPrimitiv* qp = s.Genau("17.802");
    const TDCPrimitiv* ep = s.Genau("1,234");
    ASSERT_TRUE(qh && qp && ep);
    EXPECT_NEAR(qh->x + qh->breite, qp->x + qp->breite, 1.0);
    EXPECT_NEAR(ep->x + ep->breite, qp->x + qp->breite, 1.0);
    EXPECT_EQ(s.Mit(A("Heizwärmebedarf Qh"))->rechteck.left,
              s.Mit(A("Primärenergiebedarf QP"))->rechteck.left);

    // The comparison: envelope figures, heads, QP'' and HT' with their verdicts.
    EXPECT_EQ(s.Zeile(A("Summe der Hüllflächen A")),
              (std::vector<std::string>{A("Summe der Hüllflächen A"), A("365,75 m²")}));
    EXPECT_EQ(s.Zeile(A("beheiztes Gebäudevolumen Ve")),
              (std::vector<std::string>{A("beheiztes Gebäudevolumen Ve"), A("520,00 m³"),
                                        "A/Ve =  0,70"}));
    EXPECT_EQ(s.Zeile(A("Gebäudenutzfläche AN")),
              (std::vector<std::string>{A("Gebäudenutzfläche AN"), A("166,40 m²")}));
    EXPECT_EQ(s.Zeile("Energiebedarf"),
              (std::vector<std::string>{"Energiebedarf", "vorhanden", A("zulässig"),
                                        "Anforderungen", "Bemerkungen"}));
    EXPECT_EQ(s.Zeile(A("Primärenergiebedarf QP''")),
              (std::vector<std::string>{A("Primärenergiebedarf QP'' = QP/AN [kWh/m²a]"), "106,98",
                                        "128,44", A("erfüllt")}));
    EXPECT_EQ(s.Zeile("Spez. Transmissions"),
              (std::vector<std::string>{A("Spez. Transmissionswärmebedarf HT' [W/(m²K)]"), "0,41",
                                        "0,62", A("erfüllt")}));
    // Values and heads of the comparison are centred in their columns, values below right.
    const TDCPrimitiv* vorhanden = s.Genau("vorhanden");
    const TDCPrimitiv* wert = s.Genau("106,98");
    const TDCPrimitiv* ht = s.Genau("0,41");
    ASSERT_TRUE(vorhanden && wert && ht);
    EXPECT_NEAR(wert->x + wert->breite, ht->x + ht->breite, 1.0);
    EXPECT_GT(wert->x + wert->breite, vorhanden->x + vorhanden->breite);

    // The verdict: requirements and additional requirements met.
    EXPECT_EQ(AnforderungenUrteilText(*s.u.v), NText(7881));
    EXPECT_NE(s.Mit(A("Die Anforderung bezüglich des Primärenergiebedarfs")), nullptr);
    ASSERT_TRUE(SeitenAlsPNG(*s.w, std::string(KV_TEST_AUSGABE) + "/anforderungen_fall0", 1));
}

TEST(Anforderungen, AVeKastenMitHochgestellterEinheit) {
    for (double ve : {520.0, 0.0}) {
        TSeiten s([ve](TProjekt& v) { v.V_e = ve; });
        const TDCPrimitiv* kasten = s.Mit("A/Ve =");
        ASSERT_NE(kasten, nullptr);
        EXPECT_EQ(Getrimmt(kasten->text), ve > 0 ? "A/Ve =  0,70" : "A/Ve = --");
        // The unit as the certificate and the screens write it.
        const TDCPrimitiv* m = s.Genau("1/m");
        ASSERT_TRUE(m);
        EXPECT_EQ(s.Genau("-1"), nullptr);
        // The unit stands 40 units right of the box centre, whatever the value.
        EXPECT_GT(m->x, kasten->x + kasten->breite / 2);
    }
    TSeiten a([](TProjekt&) {});
    TSeiten b([](TProjekt& v) { v.V_e = 0; });
    EXPECT_EQ(a.Genau("1/m")->x, b.Genau("1/m")->x);
}

TEST(Anforderungen, BuerogebaeudeVergleichtQPStrichOhneNutzflaeche) {
    TSeiten s([](TProjekt& v) {
        v.Nutzung = 1;
        v.Q_P_Reserve = 3.5;
    });
    EXPECT_EQ(s.Zeile(A("Wärmebedarf für Warmwasser Qw")),
              (std::vector<std::string>{A("Wärmebedarf für Warmwasser Qw"), "2.080", "kWh/a"}));
    EXPECT_EQ(s.Zeile(A("Gebäudenutzfläche AN")),
              (std::vector<std::string>{A("Gebäudenutzfläche AN"), "--"}));
    EXPECT_EQ(s.Zeile(A("Primärenergiebedarf QP'")),
              (std::vector<std::string>{A("Primärenergiebedarf QP' = QP/Ve [kWh/m³a]"), "34,23",
                                        "31,50", A("erfüllt"), "(QW = 3,50)"}));
    EXPECT_NE(AnforderungenFallText(*s.u.v).find(A("'Zu errichtendes Bürogebäude'")),
              std::string::npos);
}

TEST(Anforderungen, FallVierMitPrimaerenergieOhneAnforderungUndFallEins) {
    {
        TSeiten s([](TProjekt& v) {
            NachweisfallSetzen(v, 4);
            v.Q_P_Ausweisen = 1;
            v.StatusQ_P[0] = 0;
        });
        ASSERT_EQ(s.u.v->WelcherNachweisEnEV(), 4);
        EXPECT_NE(s.Mit(A("Heizwärmebedarf Qh")), nullptr);
        EXPECT_EQ(s.Zeile(A("Primärenergiebedarf QP''")),
                  (std::vector<std::string>{A("Primärenergiebedarf QP'' = QP/AN [kWh/m²a]"),
                                            "106,98", "--", "keine"}));
        EXPECT_EQ(AnforderungenUrteilText(*s.u.v), NText(7887));
        EXPECT_NE(s.Mit(A("Die Anforderung an den spezifischen")), nullptr);
    }
    {
        TSeiten s([](TProjekt& v) {
            NachweisfallSetzen(v, 1);
            v.StatusQ_P[0] = 0;
            v.StatusWerte[0] = 0;
            v.StatusH_T[0] = 2;
        });
        EXPECT_EQ(s.Mit(A("Heizwärmebedarf Qh")), nullptr);
        EXPECT_EQ(s.Zeile(A("Primärenergiebedarf QP''")),
                  (std::vector<std::string>{A("Primärenergiebedarf QP'' = QP/AN [kWh/m²a]"), "--",
                                            "--", "keine"}));
        EXPECT_EQ(s.Zeile("Spez. Transmissions")[3], A("nicht erfüllt"));
        EXPECT_EQ(AnforderungenUrteilText(*s.u.v), NText(7889));
        EXPECT_NE(s.Mit(A("Die Anforderung an den spezifischen")), nullptr);
        EXPECT_NE(AnforderungenFallText(*s.u.v).find(A("'niedrigen Innentemperaturen'")),
                  std::string::npos);
    }
}

TEST(Anforderungen, KleinesGebaeudeOhneTabellenMitFesterHoehe) {
    for (uint8_t erfuellt : {1, 0}) {
        TSeiten s([erfuellt](TProjekt& v) {
            NachweisfallSetzen(v, 8);
            v.StatusWerte[0] = 0;
            v.NachweisErfuellt = erfuellt;
        });
        ASSERT_EQ(s.u.v->WelcherNachweisEnEV(), 8);
        EXPECT_EQ(AnforderungenFallText(*s.u.v), "\n" + NText(7857) + "\n");
        EXPECT_EQ(s.Mit("A/Ve"), nullptr);
        EXPECT_EQ(s.Mit("Energiebedarf"), nullptr);
        EXPECT_NE(s.Mit(NText(erfuellt ? 7885 : 7886)), nullptr);
        EXPECT_EQ(s.w->Bloecke[AnforderungenBlock()].Hoehe, 234);
    }
}

TEST(Anforderungen, FallTexteUndUngueltigeEinstellungenOhneAltenText) {
    TProjekt v;
    const std::pair<int, unsigned> faelle[] = {{2, 7847}, {6, 7863}, {12, 7861}, {14, 7865}};
    for (const auto& [fall, text] : faelle) {
        NachweisfallSetzen(v, fall);
        if (fall == 6) {
            v.Baumassnahme = 1;
            v.BestandNachAV = 1;
        }
        ASSERT_EQ(v.WelcherNachweisEnEV(), fall);
        EXPECT_NE(AnforderungenFallText(v).find(NText(text).substr(0, 40)), std::string::npos)
            << fall;
    }
    NachweisfallSetzen(v, 2);
    EXPECT_NE(AnforderungenFallText(v).find(A("mehr als 30%")), std::string::npos);
    // Heating kinds of case 4 and 5.
    NachweisfallSetzen(v, 4);
    v.Heizungsart = 3;
    EXPECT_NE(AnforderungenFallText(v).find(A("überwiegend mit Einzelfeuerstätten")),
              std::string::npos);
    // The simplified method.
    NachweisfallSetzen(v, 0);
    v.VereinfachtesVerfahren = 1;
    EXPECT_NE(AnforderungenFallText(v).find(A("vereinfachte Nachweis")), std::string::npos);

    // Settings outside the proof cases: an empty paragraph, not the text of the heading
    // before it.
    TSeiten s([](TProjekt& p) { p.Baumassnahme = 2; });
    ASSERT_EQ(s.u.v->WelcherNachweisEnEV(), -1);
    EXPECT_EQ(AnforderungenFallText(*s.u.v), "");
    int ueberschriften = 0;
    for (const TDCPrimitiv* p : s.seiten[0].Texte()) {
        if (p->text.find("Projektdaten und Anforderungen") != std::string::npos) {
            ++ueberschriften;
        }
    }
    EXPECT_EQ(ueberschriften, 1);
}

TEST(Anforderungen, UrteilNachStatusUndZusatzanforderungen) {
    struct TFall {
        int fall, gesamt;
        uint8_t zusatz, enev;
        unsigned text;
    };
    const TFall faelle[] = {
        {0, 1, 1, 1, 7881}, {0, 1, 0, 0, 7882}, {0, 2, 1, 0, 7883},  {0, 2, 0, 0, 7884},
        {0, 0, 0, 1, 7885}, {0, 0, 1, 0, 7886}, {1, 1, 1, 1, 7887},  {1, 1, 0, 1, 7888},
        {1, 2, 1, 0, 7889}, {1, 0, 0, 1, 7890}, {12, 0, 1, 1, 7885},
    };
    for (const TFall& f : faelle) {
        TProjekt v;
        BeispielErgebnisse(v);
        NachweisfallSetzen(v, f.fall);
        v.StatusWerte[0] = int16_t(f.gesamt);
        // Both requirements as the overall verdict has them (the balance fails the overall
        // verdict by a failed requirement).
        v.StatusQ_P[0] = v.StatusH_T[0] = int16_t(f.gesamt == 2 ? 2 : 1);
        v.AnforderungenErfuellt = f.zusatz;
        v.NachweisErfuellt = f.enev;
        EXPECT_EQ(AnforderungenUrteilText(v), NText(f.text)) << f.text;
    }
}

TEST(Anforderungen, ExponentformAbDerGrenze) {
    TSeiten unter([](TProjekt& v) {
        v.Q_h[12] = 99999.99;
        v.A_Bauteile = 99999.99 - 45.25;
        v.H_T_Strich[0] = 123456.0;
    });
    // Q_h in whole kWh, as the heat-demand table prints it.
    EXPECT_NE(unter.Genau("100.000"), nullptr);
    EXPECT_NE(unter.Genau(A("99.999,99 m²")), nullptr);
    // The values of the comparison rows always keep two decimals.
    EXPECT_NE(unter.Genau("123.456,00"), nullptr);
    TSeiten ab([](TProjekt& v) {
        v.Q_h[12] = 100000.0;
        v.A_Bauteile = 250000.0 - 45.25;
    });
    EXPECT_NE(ab.Genau("1E+05"), nullptr);
    EXPECT_NE(ab.Genau(A("2.5E+05 m²")), nullptr);
    EXPECT_EQ(ab.Genau("100.000,00"), nullptr);
}

TEST(Anforderungen, OhneAnlagenaufwandszahlStehtNichtVerfuegbarStattNull) {
    TSeiten s([](TProjekt& v) {
        v.Anlagenfehlwerte.eP_Fehlt[0] = 1;
        v.Anlagenfehlwerte.eP_Grund = EPBeiblatt1WertFehlt;
        v.e_P[0] = 0;
        v.e_P_Anzeige = 0;
        v.Q_P[0] = 0;
        v.Q_P_Flaeche[0] = 0;
        v.StatusQ_P[0] = 2;
    });
    EXPECT_EQ(s.Zeile("Anlagenaufwandszahl eP"),
              (std::vector<std::string>{"Anlagenaufwandszahl eP", A("nicht verfügbar")}));
    EXPECT_EQ(s.Zeile(A("Primärenergiebedarf QP")),
              (std::vector<std::string>{A("Primärenergiebedarf QP"), A("nicht verfügbar"), "kWh/a",
                                        "QP = (Qh + Qw) \xB7 eP"}));
    EXPECT_EQ(s.Zeile(A("Primärenergiebedarf QP''"))[1], A("nicht verfügbar"));
    EXPECT_EQ(s.Genau("0,00"), nullptr);
}

TEST(Anforderungen, ModifizierteAufwandszahlMitLueftungsanlage) {
    TSeiten s([](TProjekt& v) {
        v.Lueftungsanlage = 2;
        v.WRG_Kennwert = 0.8;
        v.e_P_Anzeige = 1.111;
    });
    // A factor that no few digits make give the printed Q_P (these results are made up): the
    // formula says that Q_P was formed with the unrounded values.
    EXPECT_EQ(s.Zeile("modifiz. Anlagenaufwandszahl eP*"),
              (std::vector<std::string>{"modifiz. Anlagenaufwandszahl eP*", "1,111"}));
    EXPECT_EQ(s.Zeile(A("Primärenergiebedarf QP")),
              (std::vector<std::string>{A("Primärenergiebedarf QP"), "17.802", "kWh/a",
                                        "QP = (Qh + Qw) \xB7 eP*, ungerundet gerechnet"}));
}

TEST(Anforderungen, TextEinsetzenDruecktFremdeProzentzeichenUnveraendert) {
    SetSPRINTFCharacters('.', ',');
    EXPECT_EQ(TextEinsetzen("um %3.2lf% vom, 30% und, %%, '%s'", {"x"}, {-10.0}),
              "um -10,00% vom, 30% und, %, 'x'");
    EXPECT_EQ(TextEinsetzen("eP = %3.2lf", {}, {1234.567}), "eP = 1.234,57");
    EXPECT_EQ(TextEinsetzen("ohne Wert %3.2lf %s", {}, {}), "ohne Wert %3.2lf %s");
}

} // namespace

// A ground facade whose slab has area and no perimeter: under the verdict the proof says that
// the result is provisional and where P is missing, in the warning colour; with P given the
// sentence goes.
TEST(Anforderungen, FehlenderUmfangMachtDasErgebnisVorlaeufig) {
    auto grund = [](double umfang) {
        return [umfang](TProjekt& v) {
            TFassade* f = TestFassade(v, 77, 1, 7, 90.0);
            TextKopieren(f->Name, sizeof f->Name, "Bodenplatte EG");
            f->Erdreich = 0;
            f->Umfang = umfang;
            TRBauteil* t = TestTyp(v, 77, 5, 0.35);
            TestPBauteil(v, 77, t, 80.0, f);
        };
    };
    const std::string satz = A("Vorläufiges Ergebnis: In der Hüllfläche \"Bodenplatte EG\" fehlt "
                               "der exponierte Umfang P der Bodenplatte.");
    TSeiten ohne(grund(0.0));
    EXPECT_EQ(UmfangFehltText(*ohne.u.v).rfind(satz, 0), 0u);
    const TDCPrimitiv* text = ohne.Mit(A("Vorläufiges Ergebnis"));
    ASSERT_NE(text, nullptr);
    const TDCPrimitiv* urteil = ohne.Mit(A("Die Anforderung bezüglich des Primärenergiebedarfs"));
    ASSERT_NE(urteil, nullptr);
    EXPECT_GT(text->y, urteil->y);
    ASSERT_TRUE(SeitenAlsPNG(*ohne.w, std::string(KV_TEST_AUSGABE) + "/anforderungen_ohne_p", 1));

    // The verdict itself and the verdicts of the comparison say "vorläufig" while P is
    // missing, and no longer once it is given.
    EXPECT_NE(AnforderungenUrteilText(*ohne.u.v).find(A("sind vorläufig erfüllt")),
              std::string::npos)
        << AnforderungenUrteilText(*ohne.u.v);
    for (const TDCPrimitiv* p : ohne.texte) {
        EXPECT_NE(Getrimmt(p->text), A("erfüllt"));
        EXPECT_NE(Getrimmt(p->text), A("nicht erfüllt"));
    }
    EXPECT_NE(ohne.Genau(A("vorläufig erfüllt")), nullptr);

    TSeiten mit(grund(36.0));
    EXPECT_TRUE(UmfangFehltText(*mit.u.v).empty());
    EXPECT_EQ(mit.Mit(A("Vorläufiges Ergebnis")), nullptr);
    EXPECT_EQ(mit.Mit(A("vorläufig")), nullptr);
    EXPECT_NE(mit.Genau(A("erfüllt")), nullptr);
}

// A placed window of a type whose U_w takes the glazing edge (Psi method) without its l_g:
// the proof names the window under the verdict and the verdicts read "vorläufig"; with l_g
// the notice goes. A window of a type with U_w entered needs no l_g.
TEST(Anforderungen, FensterOhneGlasumfangMachtDasErgebnisVorlaeufig) {
    auto fenster = [](int verfahren, double lg) {
        return [verfahren, lg](TProjekt& v) {
            TFassade* f = TestFassade(v, 78, 0, 0, 90.0);
            TextKopieren(f->Name, sizeof f->Name, "Wand Ost");
            TRFenster* t = TestFensterTyp(v, 78, 1.3, 0.6, 30.0);
            TextKopieren(t->Name, sizeof t->Name, "Holzfenster");
            t->U_wVerfahren = int16_t(verfahren);
            t->Psi = 0.06;
            TestPFenster(v, 78, t, 2.0, f)->l_g = lg;
        };
    };
    TSeiten ohne(fenster(1, 0.0));
    // The signs with their indexes: l_g, and the surcharge as the window sheet writes it.
    const std::string satz = A("Vorläufiges Ergebnis: Beim Fenster \"Holzfenster (Wand Ost, "
                               "2,00 m²)\" fehlt die Umfangslänge ") +
                             "l" KV_TIEF("g") + A(" der Verglasung.");
    EXPECT_EQ(UmfangFehltText(*ohne.u.v).rfind(satz, 0), 0u) << UmfangFehltText(*ohne.u.v);
    EXPECT_NE(UmfangFehltText(*ohne.u.v).find(KV_DELTA "U = l" KV_TIEF("g") " \xB7 " KV_PSI KV_TIEF(
                  "g") " / A" KV_TIEF("W") ", und U" KV_TIEF("W")),
              std::string::npos);
    EXPECT_NE(ohne.Mit(A("fehlt die Umfangslänge ")), nullptr);
    for (const TDCPrimitiv* p : ohne.texte) {
        EXPECT_EQ(p->text.find("l_g"), std::string::npos) << p->text;
        EXPECT_EQ(p->text.find("Delta U"), std::string::npos) << p->text;
    }
    EXPECT_NE(AnforderungenUrteilText(*ohne.u.v).find(A("vorläufig")), std::string::npos);
    EXPECT_NE(ohne.Genau(A("vorläufig erfüllt")), nullptr);

    for (auto [verfahren, lg] : {std::pair{1, 5.4}, std::pair{0, 0.0}}) {
        TSeiten mit(fenster(verfahren, lg));
        EXPECT_TRUE(UmfangFehltText(*mit.u.v).empty()) << verfahren;
        EXPECT_EQ(mit.Mit(A("vorläufig")), nullptr) << verfahren;
        EXPECT_EQ(mit.Mit(A("Vorläufig")), nullptr) << verfahren;
    }
}

// The verdict sentences take "vorläufig" after their first "ist" or "sind".
TEST(Anforderungen, VorlaeufigesUrteilSagtEsImSatz) {
    TNachweisUmgebung u;
    BeispielErgebnisse(*u.v);
    TFassade* f = TestFassade(*u.v, 77, 1, 7, 90.0);
    f->Erdreich = 0;
    TestPBauteil(*u.v, 77, TestTyp(*u.v, 77, 5, 0.35), 80.0, f);
    const std::pair<unsigned, const char*> faelle[] = {
        {7885, "Die Anforderungen der Energieeinsparverordnung sind vorläufig erfüllt."},
        {7886, "Die Anforderungen der Energieeinsparverordnung sind vorläufig nicht erfüllt."},
        {7887, "Die Anforderung an den spezifischen Transmissionswärmebedarf HT' ist vorläufig "
               "erfüllt."},
    };
    for (const auto& [id, erwartet] : faelle) {
        EXPECT_EQ(Vorlaeufig(*u.v, NText(id)).rfind(A(erwartet), 0), 0u)
            << Vorlaeufig(*u.v, NText(id));
    }
}
