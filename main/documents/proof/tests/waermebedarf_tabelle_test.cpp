// The heat-demand table of the proof: its two kinds by proof case, the rows and their
// alignment, the formula of the permitted HT' by A/Ve, window share and heating kind, the A/Ve
// box with its raised unit, the exponent form at the limit and the lines of the table.
#include "ergebnisse_umgebung.h"
#include "main/report/formeltext.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::vector<TTabellenzeile> Zeilen(TProjekt& v, long grenze = 100000) {
    PJStruct pj;
    v.SetPjGroessen(pj);
    return WaermebedarfZeilen(v, pj, grenze);
}

std::vector<std::string> Texte(const TTabellenzeile& z) {
    std::vector<std::string> t;
    for (const auto& c : z.Zellen) {
        t.push_back(c.Text);
    }
    return t;
}

std::string Ausrichtung(const TTabellenzeile& z) {
    std::string a;
    for (const auto& c : z.Zellen) {
        a += c.Ausrichtung == kRechts ? 'R' : c.Ausrichtung == kZentriert ? 'C' : 'L';
    }
    return a;
}

TEST(WaermebedarfTabelle, HeizwaermebedarfMitVierundzwanzigZeilenInDieserFolge) {
    SetSPRINTFCharacters('.', ',');
    TProjekt v;
    BeispielErgebnisse(v);
    const auto z = Zeilen(v);
    ASSERT_EQ(z.size(), 24u);
    EXPECT_EQ(z[0].Zellen[0].Text, A(" Jahres-Heizwärmebedarf"));
    EXPECT_TRUE(z[0].Unterlegt);
    EXPECT_EQ(Texte(z[1]), (std::vector<std::string>{" A ", A(" Summe der Hüllflächen "),
                                                     A("365,75 m² "), " ", " ", " ", " "}));
    EXPECT_EQ(Ausrichtung(z[1]), "LLRLLLL");
    EXPECT_EQ(Texte(z[3])[2], A("166,40 m² "));
    EXPECT_EQ(Texte(z[4]),
              (std::vector<std::string>{" ", " ", A("Wärmeverlust H"), "Anteil", A("Wärmeverlust"),
                                        A("Wärmebedarf"), "Anteil"}));
    EXPECT_EQ(Ausrichtung(z[4]), "LLCCCCC");
    EXPECT_TRUE(z[4].Unterlegt && z[5].Unterlegt && z[6].Unterlegt);
    EXPECT_EQ(Texte(z[6])[3], " [%] ");
    EXPECT_EQ(Texte(z[7]),
              (std::vector<std::string>{" HT / QT ", A(" Transmissionswärmeverlust/-bedarf"),
                                        "140,25 ", "100,0 ", "158,53 ", "13.250 ", "107,3 "}));
    EXPECT_EQ(Ausrichtung(z[7]), "LLRRCRR");
    EXPECT_FALSE(z[7].Kopfschrift);
    EXPECT_EQ(Texte(z[8]), (std::vector<std::string>{" W ", A(" Außenwände"), "61,2            ",
                                                     "43,6 ", " ", " ", " "}));
    EXPECT_EQ(Ausrichtung(z[8]), "LRRRLLR");
    EXPECT_EQ(Texte(z[13])[0], " DL ");
    EXPECT_EQ(Texte(z[13])[1], A(" Decke (unten Außenluft)"));
    const std::vector<std::string> erste = {
        " QV ", " " KV_DELTA "Qil ", " Qi ", " QSopak ",  " QS ",
        " QH ", " HT' vorh.",        " ",    " HT' zul.", " "};
    for (std::size_t r = 14; r < 24; ++r) {
        EXPECT_EQ(Texte(z[r])[0], erste[r - 14]) << r;
    }
    // Gains print negative, the night set-back as stored.
    EXPECT_EQ(Texte(z[16])[5], "-3.403 ");
    EXPECT_EQ(Texte(z[17])[5], "-151 ");
    EXPECT_EQ(Texte(z[18])[5], "-2.300 ");
    EXPECT_EQ(Texte(z[15])[5], "-64 ");
    EXPECT_EQ(Texte(z[19]), (std::vector<std::string>{" QH ", A(" Jahres-Heizwärmebedarf"), " ",
                                                      " ", " ", "12.346 ", "100,0 "}));
    EXPECT_EQ(Ausrichtung(z[19]), "LLRRCRR");
    EXPECT_EQ(Texte(z[21]),
              (std::vector<std::string>{" ", A(" Jahres-Transmissionswärmeverlust"), " HT / A ",
                                        " ", " = ", "0,41", A(" W/(m²K) ")}));
    EXPECT_EQ(Ausrichtung(z[21]), "LLRRCCL");
    EXPECT_EQ(Texte(z[23])[5], "0,62");
    EXPECT_EQ(Ausrichtung(z[23]), "LLRLCCL");
    for (std::size_t r = 19; r < 24; ++r) {
        EXPECT_TRUE(z[r].Unterlegt && z[r].Kopfschrift) << r;
    }
}

// The share column of the transmission rows rests on H_T without thermal bridges: a total of
// 0, or one of a balance that did not run, is no base of shares and prints "--" in its own row
// and in every group row, as the component overview does.
TEST(WaermebedarfTabelle, AnteileNurVonEinerGebildetenSumme) {
    SetSPRINTFCharacters('.', ',');
    struct TFall {
        const char* was;
        std::function<void(TProjekt&)> aendern;
        bool anteile;
    };
    const TFall faelle[] = {
        {"Summe gebildet", [](TProjekt&) {}, true},
        {"Summe 0", [](TProjekt& v) { v.H_T_ohneWB[0] = 0.0; }, false},
        {"Bilanz ohne Volumen", [](TProjekt& v) { v.V_e = 0.0; }, false},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        TProjekt v;
        BeispielErgebnisse(v);
        f.aendern(v);
        const auto z = Zeilen(v);
        ASSERT_GE(z.size(), 14u);
        ASSERT_EQ(Texte(z[7])[0], " HT / QT ");
        EXPECT_EQ(Texte(z[7])[3], f.anteile ? "100,0 " : " -- ");
        for (std::size_t r = 8; r < 14; ++r) {
            const std::string anteil = Texte(z[r])[3];
            EXPECT_EQ(anteil == " -- ", !f.anteile) << r << " " << anteil;
            EXPECT_EQ(anteil.find("100,0"), std::string::npos) << r;
        }
    }
}

TEST(WaermebedarfTabelle, VereinfachtesVerfahrenOhneNachtabschaltungUndOpakeGewinne) {
    TProjekt v;
    BeispielErgebnisse(v);
    v.VereinfachtesVerfahren = 1;
    v.Verfahrensindex = 1;
    v.Jahresspalte = 13;
    const auto z = Zeilen(v);
    ASSERT_EQ(z.size(), 22u);
    EXPECT_EQ(Texte(z[14])[0], " QV ");
    EXPECT_EQ(Texte(z[15])[0], " Qi ");
    EXPECT_EQ(Texte(z[16])[0], " QS ");
    EXPECT_EQ(Texte(z[17])[0], " QH ");
    EXPECT_EQ(Texte(z[17])[5], "13.002 ");
    EXPECT_EQ(Texte(z[19])[5], "0,43");
}

TEST(WaermebedarfTabelle, TransmissionstabelleJeNachweisfall) {
    SetSPRINTFCharacters('.', ',');
    struct TFall {
        int fall;
        const char* formel2;
        const char* formel3;
    };
    const TFall faelle[] = {
        {1, "0,53+0,10(Ve/A)", ""}, {3, "0,53+0,10(Ve/A)", ""}, {7, "(0,53+0,10(Ve/A))", "*1.4"}};
    for (const TFall& f : faelle) {
        TProjekt v;
        BeispielErgebnisse(v);
        NachweisfallSetzen(v, f.fall);
        v.Innentemperatur = 1;
        if (f.fall == 3) {
            v.Baumassnahme = 1;
            v.ArtBestandsmassnahme = 1;
            v.ErweiterungMin30 = 1;
        }
        if (f.fall == 7) {
            v.Baumassnahme = 1;
            v.BestandNachAV = 1;
        }
        v.NormaleInnentemperatur = 0;
        ASSERT_EQ(v.WelcherNachweisEnEV(), f.fall);
        const auto z = Zeilen(v);
        ASSERT_EQ(z.size(), 18u) << f.fall;
        EXPECT_EQ(z[0].Zellen[0].Text, A(" Jahres-Transmissionswärmebedarf"));
        EXPECT_EQ(Texte(z[7])[0], " HT ");
        EXPECT_EQ(Texte(z[14])[0], " HT' vorh.");
        EXPECT_EQ(Texte(z[15]), (std::vector<std::string>{
                                    " ", A(" Jahres-Transmissionswärmebedarf"),
                                    " HT / A    =  ", " ", A("0,41    W/(m²K) "), " ", " "}));
        EXPECT_EQ(Ausrichtung(z[15]), "LLRRCRR");
        EXPECT_EQ(Texte(z[17]),
                  (std::vector<std::string>{" ", A(" Jahres-Transmissionswärmebedarf"), f.formel2,
                                            f.formel3, A("0,62    W/(m²K) "), " ", " "}));
    }
    // Case 4 without the primary-energy proof: HT' in column 3.
    TProjekt v;
    BeispielErgebnisse(v);
    NachweisfallSetzen(v, 4);
    v.Q_P_Ausweisen = 0;
    const auto z = Zeilen(v);
    ASSERT_EQ(z.size(), 18u);
    EXPECT_EQ(Texte(z[15])[3], A("0,41    W/(m²K) "));
    EXPECT_EQ(Texte(z[15])[4], " ");
    EXPECT_EQ(Texte(z[17])[2], "0,30+0,15(Ve/A)");
    EXPECT_EQ(Texte(z[17])[3], A("0,62    W/(m²K) "));
    // Without a volume: no values, the lower end of the formula.
    v.V_e = 0;
    const auto o = Zeilen(v);
    EXPECT_EQ(Texte(o[15])[3], " -- ");
    EXPECT_EQ(Texte(o[17])[2], " Q'H(A/Ve<=0,20)");
}

TEST(WaermebedarfTabelle, FormelDesZulaessigenWertsNachAVeFensteranteilUndHeizung) {
    SetSPRINTFCharacters('.', ',');
    struct TFall {
        double ave;
        int nutzung;
        double fenster;
        int16_t heizung;
        std::string spalte2, spalte3;
    };
    const TFall faelle[] = {
        {1.05, 0, 0.25, 0, " Q''H(A/Ve>=1,05)", " "}, {1.2, 0, 0.25, 0, " Q''H(A/Ve>=1,05)", " "},
        {0.5, 0, 0.25, 0, "0,30+0,15(Ve/A)", ""},     {0.2, 0, 0.25, 0, " Q''H(A/Ve<=0,20)", " "},
        {0.5, 1, 0.35, 0, "0,35+0,24(Ve/A)", ""},     {0.5, 0, 0.35, 0, "0,30+0,15(Ve/A)", ""},
        {0.5, 1, 0.30, 0, "0,30+0,15(Ve/A)", ""},
    };
    for (const TFall& f : faelle) {
        TProjekt v;
        BeispielErgebnisse(v);
        v.Nutzung = int16_t(f.nutzung);
        v.f_Fenster = f.fenster;
        v.Heizungsart = f.heizung;
        v.V_e = 100;
        v.A_Bauteile = f.ave * 100 - v.A_Fenster;
        const auto z = Zeilen(v);
        EXPECT_EQ(Texte(z[23])[2], f.spalte2) << f.ave << " " << f.fenster;
        EXPECT_EQ(Texte(z[23])[3], f.spalte3) << f.ave << " " << f.fenster;
    }
    // Case 4 proven by the primary energy, heated by single stoves: the factor 0,76.
    TProjekt v;
    BeispielErgebnisse(v);
    NachweisfallSetzen(v, 4);
    v.Heizungsart = 3;
    v.Q_P_Ausweisen = 1;
    ASSERT_EQ(v.WelcherNachweisEnEV(), 4);
    auto z = Zeilen(v);
    ASSERT_EQ(z.size(), 24u);
    EXPECT_EQ(Texte(z[23])[2], "(0,30+0,15(Ve/A))0,76 ");
    EXPECT_EQ(Texte(z[23])[3], " ");
    // Case 6 marks the alteration factor.
    BeispielErgebnisse(v);
    NachweisfallSetzen(v, 0);
    v.Baumassnahme = 1;
    v.BestandNachAV = 1;
    ASSERT_EQ(v.WelcherNachweisEnEV(), 6);
    z = Zeilen(v);
    EXPECT_EQ(Texte(z[23])[3], "*1.4");
    // Other decimal separators follow the setting.
    SetSPRINTFCharacters(',', '.');
    BeispielErgebnisse(v);
    z = Zeilen(v);
    EXPECT_EQ(Texte(z[23])[2], "0.30+0.15(Ve/A)");
    EXPECT_EQ(Texte(z[19])[5], "12,346 ");
    SetSPRINTFCharacters('.', ',');
}

TEST(WaermebedarfTabelle, VereinfachtMitFallVierOhnePrimaerenergieWirdGanzeTransmissionstabelle) {
    TProjekt v;
    BeispielErgebnisse(v);
    NachweisfallSetzen(v, 4);
    v.Q_P_Ausweisen = 0;
    v.VereinfachtesVerfahren = 1;
    v.Verfahrensindex = 1;
    v.Jahresspalte = 13;
    const auto z = Zeilen(v);
    ASSERT_EQ(z.size(), 18u);
    EXPECT_TRUE(TransmissionstabelleGezeigt(v));
    EXPECT_EQ(z[0].Zellen[0].Text, A(" Jahres-Transmissionswärmebedarf"));
    for (const auto& zeile : z) {
        EXPECT_NE(Texte(zeile)[0], " QV ");
        EXPECT_NE(Texte(zeile)[0], " QH ");
    }
}

TEST(WaermebedarfTabelle, ExponentformAbDerGrenzeGetestetMitDemGespeichertenWert) {
    SetSPRINTFCharacters('.', ',');
    TProjekt v;
    BeispielErgebnisse(v);
    v.Q_i_Bilanz[0] = 99999.4;
    v.Q_S_genutzt[12] = 100000.0;
    v.H_T_Gruppen[0][0] = 123456.0;
    v.Q_h[12] = 250000.0;
    v.V_e = 0;
    v.A_N = -1;
    const auto z = Zeilen(v);
    // Energies up to those of the largest building keep the German format; the layout's limit
    // still holds for the other quantities (H_T of a group).
    EXPECT_EQ(Texte(z[16])[5], "-99.999 ");
    EXPECT_EQ(Texte(z[18])[5], "-100.000 ");
    EXPECT_EQ(Texte(z[8])[2], "1.235E+05            ");
    EXPECT_EQ(Texte(z[19])[5], "250.000 ");
    TProjekt gross;
    BeispielErgebnisse(gross);
    gross.Q_h[12] = 1.0e8;
    EXPECT_EQ(Texte(Zeilen(gross)[19])[5], "100.000.000 ");
    gross.Q_h[12] = 2.5e9;
    EXPECT_EQ(Texte(Zeilen(gross)[19])[5], "2.5E+09 ");
    EXPECT_EQ(Texte(z[2])[2], A("0,00 m³ "));
    EXPECT_EQ(Texte(z[3])[2], " -- ");
    EXPECT_EQ(Texte(z[21])[5], " -- ");
    EXPECT_EQ(Texte(z[23])[2], " Q''H(A/Ve<=0,20)");
    // Other buildings: no usable floor area, no night set-back.
    v.Nutzung = 2;
    const auto o = Zeilen(v);
    EXPECT_EQ(Texte(o[3])[2], " -- ");
    EXPECT_EQ(Texte(o[15])[5], " -- ");
    EXPECT_EQ(Texte(o[15])[6], " -- ");
}

TEST(WaermebedarfTabelle, SeiteZeigtZeilenAVeKastenUndLinien) {
    TNachweisUmgebung u;
    SetSPRINTFCharacters('.', ',');
    BeispielErgebnisse(*u.v);
    TDatenWindow* w = u.Fenster(1);
    const auto seiten = SeitenAufzeichnen(*w);
    const int block = WaermebedarfBlock(*w);
    ASSERT_GT(block, 0);
    const TBlock& b = w->Bloecke[block];
    // The block is laid out for 24 rows of 19 units.
    EXPECT_EQ(b.Hoehe, 24 * 19);
    const auto texte = BlockTexte(*w, seiten, block);
    auto finden = [&](const std::string& t) -> const TDCPrimitiv* {
        for (const TDCPrimitiv* p : texte) {
            if (Getrimmt(p->text) == t) {
                return p;
            }
        }
        return nullptr;
    };
    const TDCPrimitiv* titel = finden(A("Jahres-Heizwärmebedarf"));
    const TDCPrimitiv* ave = finden("A/Ve =  0,70");
    // The unit of A/Ve as the certificate and the screens write it, not "m" with "-1" raised.
    const TDCPrimitiv* einheitAVe = finden("1/m");
    ASSERT_TRUE(titel && ave && einheitAVe);
    EXPECT_EQ(finden("-1"), nullptr);
    EXPECT_GT(einheitAVe->x, ave->x);
    // Right-aligned values of one column end at one border.
    const TDCPrimitiv* ht = finden("140,25");
    const TDCPrimitiv* w1 = finden("61,2");
    ASSERT_TRUE(ht && w1);
    EXPECT_NEAR(ht->x + ht->breite, w1->x + w1->breite, 1.0);
    // Centred heads of one column share their centre.
    const TDCPrimitiv* kopf = finden(A("Wärmeverlust H"));
    const TDCPrimitiv* einheit = finden("[W/K]");
    ASSERT_TRUE(kopf && einheit);
    EXPECT_NEAR(kopf->x + kopf->breite / 2, einheit->x + einheit->breite / 2, 1.0);
    // Left-aligned symbols begin at one border.
    const TDCPrimitiv* a = finden("A");
    const TDCPrimitiv* qv = finden("QV");
    ASSERT_TRUE(a && qv);
    EXPECT_NEAR(a->x, qv->x, 0.5);
    // The thick line under the envelope figures and under the last gain row.
    int dicke = 0;
    for (const TDCPrimitiv* l : seiten[std::size_t(b.Seite - 1)].Linien()) {
        if (l->pen.Breite() == 2) {
            ++dicke;
        }
    }
    EXPECT_EQ(dicke, 2);
    ASSERT_TRUE(SeitenAlsPNG(*w, std::string(KV_TEST_AUSGABE) + "/waermebedarf_fall0", 1));
}

} // namespace

namespace {

// The transmission table and the simplified heat-demand table on their pages: the frame ends
// under the last drawn row, the thick line lies under the last group or gain row.
TEST(WaermebedarfTabelle, TransmissionsUndVereinfachteTabelleAufDerSeite) {
    struct TFall {
        const char* name;
        int fall;
        bool vereinfacht;
        int zeilen;
        const char* letzteGruppe;
    };
    const TFall faelle[] = {{"transmission_fall1", 1, false, 18, " DL "},
                            {"vereinfacht_fall0", 0, true, 22, " QS "}};
    for (const TFall& f : faelle) {
        TNachweisUmgebung u;
        SetSPRINTFCharacters('.', ',');
        BeispielErgebnisse(*u.v);
        NachweisfallSetzen(*u.v, f.fall);
        if (f.vereinfacht) {
            u.v->VereinfachtesVerfahren = 1;
            u.v->Verfahrensindex = 1;
            u.v->Jahresspalte = 13;
            u.v->H_T_ohneWB[1] = 150.0;
        }
        TDatenWindow* w = u.Fenster(1);
        const auto seiten = SeitenAufzeichnen(*w);
        const int block = WaermebedarfBlock(*w);
        ASSERT_GT(block, 0);
        const TBlock& b = w->Bloecke[block];
        const TAnzeigeliste& s = seiten[std::size_t(b.Seite - 1)];
        const TDCPrimitiv* gruppe = nullptr;
        int unten = 0;
        for (const TDCPrimitiv* p : BlockTexte(*w, seiten, block)) {
            if (p->text == f.letzteGruppe) {
                gruppe = p;
            }
            unten = std::max(unten, p->rechteck.bottom);
        }
        ASSERT_NE(gruppe, nullptr) << f.name;
        // The thick line under the last group (transmission) or gain row (simplified).
        bool dick = false, rahmen = false;
        const int zeilenUnten = b.Oben + f.zeilen * 19;
        for (const TDCPrimitiv* l : s.Linien()) {
            if (l->pen.Breite() == 2 && !l->punkte.empty() && l->punkte[0].y > gruppe->y &&
                l->punkte[0].y < gruppe->y + 19) {
                dick = true;
            }
            for (const TPoint& p : l->punkte) {
                rahmen = rahmen || p.y == zeilenUnten;
            }
        }
        EXPECT_TRUE(dick) << f.name;
        EXPECT_TRUE(rahmen) << f.name;
        EXPECT_LE(unten, zeilenUnten) << f.name;
        ASSERT_TRUE(SeitenAlsPNG(*w, std::string(KV_TEST_AUSGABE) + "/" + f.name, 1));
    }
}

} // namespace

namespace {

// A dragged border moves the widths of the table kind shown: slots 1-7 for the heat-demand
// table, 8-14 for the transmission table.
TEST(WaermebedarfTabelle, GezogeneSpaltengrenzeTrifftDenSatzDerGezeigtenTabelle) {
    for (int fall : {0, 1}) {
        TNachweisUmgebung u;
        BeispielErgebnisse(*u.v);
        NachweisfallSetzen(*u.v, fall);
        TDatenWindow* w = u.Fenster(1);
        const int block = WaermebedarfBlock(*w);
        ASSERT_GT(block, 0);
        const double s = w->TextBreite * kProzentZuRaster;
        const int start = w->SeitenRechteck.left + 10;
        w->SpaltenbreiteUebernehmen(block, 1, start + 200 - 3);
        const int gezogen = fall == 1 ? 8 : 1, andere = fall == 1 ? 1 : 8;
        EXPECT_NEAR(w->Prozentbreiten[1][gezogen], 200.0 / 5 * 100 / s, 1e-9) << fall;
        EXPECT_DOUBLE_EQ(w->Prozentbreiten[1][andere], fall == 1 ? 8 : 10) << fall;
    }
}

} // namespace
