// The KfW CO2 wizard: the carrier table and its factors, the variant lists, the sub-dialog of
// additional carriers with its share check, rows and credits, and what goes into the record.
#include "model/wertebereiche.h"
#include "platform/formulare/formular.h"
#include "platform/kern/hilfe.h"
#include "testing/test_hilfen.h"
#include "wizards/kfw.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace formulare;
using zodudovu::A;

namespace {

TKfWCO2Daten Satz(int varianten = 3) {
    TKfWCO2Daten d;
    for (int i = 0; i < varianten; ++i) {
        std::snprintf(d.VariantenNamen[i], sizeof d.VariantenNamen[i], "Variante %d", i);
    }
    d.VarianteVor = 0;
    d.VarianteNach = 2;
    d.System[0][0] = 14; // Erdgas, NT-Kessel: 0.30
    d.Faktor[0][0] = 0.50;
    d.System[1][0] = kKfWEigenerFaktor;
    d.Faktor[1][0] = 0.77;
    d.Anteil[0][0] = 100;
    d.Anteil[1][0] = 100;
    for (int s = 0; s < 2; ++s) {
        for (int k = 1; k < 3; ++k) {
            d.System[s][k] = -1;
            std::strcpy(d.SystemText[s][k], "--");
        }
    }
    std::strcpy(d.Kommentar[0], "Altbau");
    return d;
}

// Runs StartKfWCO2 with a script on the main form and one on each sub-dialog.
bool Starten(TKfWCO2Daten& d, const std::function<void(TFormKfWCO2&)>& haupt,
             const std::function<void(TFormKfWCO2Zusatz&)>& zusatz = {}) {
    TFormModalHaken alt = SetFormModalHaken([&](TForm& f) {
        if (auto* z = dynamic_cast<TFormKfWCO2Zusatz*>(&f)) {
            ASSERT_TRUE(zusatz);
            zusatz(*z);
        } else if (auto* h = dynamic_cast<TFormKfWCO2*>(&f)) {
            haupt(*h);
        } else {
            ADD_FAILURE() << "fremde Form";
        }
    });
    const bool ok = StartKfWCO2(&d, "viruzo.hlp", nullptr);
    SetFormModalHaken(alt);
    return ok;
}

} // namespace

TEST(KfWCO2, TabelleErsetztDenGespeichertenFaktorAusserBeiEigenerEingabe) {
    zodudovu::TexteRegistrieren();
    TKfWCO2Daten d = Satz();
    EXPECT_TRUE(Starten(d, [](TFormKfWCO2& f) {
        EXPECT_EQ(f.EditFaktor[0]->Text(), "0.30");
        EXPECT_TRUE(f.EditFaktor[0]->ReadOnly());
        EXPECT_EQ(f.EditFaktor[1]->Text(), "0.77");
        EXPECT_FALSE(f.EditFaktor[1]->ReadOnly());
        f.BitBtnFertig->Click();
    }));
    EXPECT_EQ(d.Faktor[0][0], 0.30);
    EXPECT_EQ(d.Faktor[1][0], 0.77);
    EXPECT_EQ(std::string(d.SystemText[0][0]), "Erdgas, NT-Kessel");
    EXPECT_EQ(std::string(d.SystemText[1][0]), "Eigene Eingabe des Faktors f");
}

TEST(KfWCO2, JederEintragDerTabelleSetztSeinenFaktor) {
    zodudovu::TexteRegistrieren();
    const char* faktoren[kKfWTraegerAnzahl] = {
        "1.08", "0.61", "0.69", "0.70", "0.62", "0.60", "0.34", "0.29", "0.27",
        "0.46", "0.43", "0.38", "0.36", "0.34", "0.30", "0.25", "0.22", "0.28",
        "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.55"};
    TKfWCO2Daten d = Satz();
    EXPECT_TRUE(Starten(d, [&](TFormKfWCO2& f) {
        f.CBSystem[0]->Auswaehlen(kKfWEigenerFaktor);
        f.EditFaktor[0]->SetText("0.55");
        for (int i = kKfWTraegerAnzahl - 1; i >= 0; --i) {
            f.CBSystem[0]->Auswaehlen(i);
            EXPECT_EQ(f.EditFaktor[0]->Text(), faktoren[i]) << i;
            EXPECT_EQ(f.EditFaktor[0]->ReadOnly(), i != kKfWEigenerFaktor) << i;
            if (i == kKfWEigenerFaktor) {
                // The own factor keeps what stands in the field.
                f.CBSystem[0]->Auswaehlen(0);
                f.CBSystem[0]->Auswaehlen(kKfWEigenerFaktor);
                EXPECT_EQ(f.EditFaktor[0]->Text(), "1.08");
                f.EditFaktor[0]->SetText("0.55");
            }
        }
        EXPECT_EQ(f.CBSystem[0]->Text(), "Elektro-Speicherheizung");
        f.BitBtnFertig->Click();
    }));
    EXPECT_EQ(d.System[0][0], 0);
    EXPECT_EQ(d.Faktor[0][0], 1.08);
    // No entry: the field is empty and locked.
    TFormKfWCO2 form(nullptr);
    KfWFaktorSetzen(-1, form.EditFaktor[0]);
    EXPECT_EQ(form.EditFaktor[0]->Text(), "");
    EXPECT_TRUE(form.EditFaktor[0]->ReadOnly());
}

TEST(KfWCO2, VariantenListenEndenBeimErstenLeerenNamen) {
    zodudovu::TexteRegistrieren();
    for (int anzahl : {0, 3, 10}) {
        SCOPED_TRACE(anzahl);
        TKfWCO2Daten d = Satz(anzahl);
        d.VarianteVor = -1;
        if (anzahl == 3) {
            std::strcpy(d.VariantenNamen[4], "hinter der Lücke");
        }
        EXPECT_TRUE(Starten(d, [&](TFormKfWCO2& f) {
            EXPECT_EQ(f.CBVariante[0]->Items().Count(), anzahl);
            EXPECT_EQ(f.CBVariante[1]->Items().Count(), anzahl);
            EXPECT_EQ(f.CBVariante[0]->ItemIndex(), -1);
            if (anzahl == 10) {
                EXPECT_EQ(f.CBVariante[1]->Items()[9], "Variante 9");
                f.CBVariante[0]->Auswaehlen(9);
            }
            f.BitBtnFertig->Click();
        }));
        EXPECT_EQ(d.VarianteVor, anzahl == 10 ? 9 : -1);
        EXPECT_EQ(d.VarianteNach, anzahl == 0 ? -1 : 2);
    }
}

TEST(KfWCO2, AbbrechenLiefertFalseUndLaesstDenHauptteil) {
    zodudovu::TexteRegistrieren();
    TKfWCO2Daten d = Satz();
    const TKfWCO2Daten vorher = d;
    EXPECT_FALSE(Starten(d, [](TFormKfWCO2& f) {
        f.CBSystem[0]->Auswaehlen(3);
        f.Memo[1]->SetText("neu");
        f.BitBtnAbbrechen->Click();
    }));
    EXPECT_EQ(std::memcmp(&d, &vorher, sizeof d), 0);
}

TEST(KfWCO2, AnzeigenSchreibtVariantenTraegerFaktorenUndBeschreibungen) {
    zodudovu::TexteRegistrieren();
    TKfWCO2Daten d = Satz();
    EXPECT_TRUE(Starten(d, [](TFormKfWCO2& f) {
        EXPECT_EQ(f.Memo[0]->Text(), "Altbau");
        f.CBVariante[0]->Auswaehlen(1);
        f.CBSystem[1]->Auswaehlen(15);
        f.Memo[1]->SetText("Zeile 1\r\nZeile 2");
        f.BitBtnFertig->Click();
    }));
    EXPECT_EQ(d.VarianteVor, 1);
    EXPECT_EQ(d.VarianteNach, 2);
    EXPECT_EQ(d.System[1][0], 15);
    EXPECT_EQ(d.Faktor[1][0], 0.25);
    EXPECT_EQ(std::string(d.SystemText[1][0]), "Erdgas, Brennwertkessel");
    EXPECT_STREQ(d.Kommentar[1], "Zeile 1\r\nZeile 2");
}

// ---- The sub-dialog ----

TEST(KfWCO2Zusatz, AnteileMuessenHundertErgeben) {
    zodudovu::TexteRegistrieren();
    struct TFall {
        const char* anteile[3]; // null: the row is not shown
        bool schliesst;
    };
    const TFall faelle[] = {
        {{"60.0", "40.0", nullptr}, true},     {{"60.0", "39.99", nullptr}, false},
        {{"100.0", nullptr, nullptr}, true},   {{"99.9995", nullptr, nullptr}, true},
        {{"99.999", nullptr, nullptr}, false}, {{"50", "25", "25"}, true},
        {{"50", "25", "24"}, false},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.anteile[0]) + " " +
                     (fall.anteile[1] ? fall.anteile[1] : "-"));
        TKfWCO2Daten d = Satz();
        TMessageBoxProtokoll boxen;
        int ergebnis = -1;
        Starten(
            d,
            [&](TFormKfWCO2& f) {
                f.ButtonZusatz[1]->Click();
                f.BitBtnAbbrechen->Click();
            },
            [&](TFormKfWCO2Zusatz& z) {
                for (int k = 0; k < 3; ++k) {
                    if (fall.anteile[k]) {
                        if (!z.ZeileSichtbar(k)) {
                            z.ButtonNeu->Click();
                        }
                        z.EditAnteil[k]->SetText(fall.anteile[k]);
                    }
                }
                z.BitBtnFertig->Click();
                ergebnis = z.ModalResult();
            });
        EXPECT_EQ(ergebnis == mrOk, fall.schliesst);
        if (fall.schliesst) {
            EXPECT_TRUE(boxen.Aufrufe().empty());
        } else {
            ASSERT_EQ(boxen.Aufrufe().size(), 1u);
            EXPECT_EQ(boxen.Aufrufe()[0].text, "Die Summe der Deckungsanteile ist ungleich 100%!");
            EXPECT_EQ(boxen.Aufrufe()[0].caption, "Warnung");
            EXPECT_EQ(boxen.Aufrufe()[0].type, UINT(MB_OK | MB_ICONWARNING));
        }
    }
}

TEST(KfWCO2Zusatz, OkSchreibtDenZustandSofortInDenSatz) {
    zodudovu::TexteRegistrieren();
    TKfWCO2Daten d = Satz();
    d.System[1][1] = 20;
    d.Faktor[1][1] = 0.12; // stays editable until its list changes
    d.Anteil[1][1] = 30;
    d.Anteil[1][0] = 70;
    EXPECT_TRUE(Starten(
        d,
        [](TFormKfWCO2& f) {
            f.ButtonZusatz[1]->Click();
            f.BitBtnFertig->Click();
        },
        [](TFormKfWCO2Zusatz& z) {
            // Row 0 is the main form's carrier, locked.
            EXPECT_EQ(z.CBSystem[0]->ItemIndex(), kKfWEigenerFaktor);
            EXPECT_FALSE(z.CBSystem[0]->Enabled());
            EXPECT_EQ(z.EditFaktor[0]->Text(), "0.77");
            EXPECT_TRUE(z.EditFaktor[0]->ReadOnly());
            EXPECT_EQ(z.EditAnteil[0]->Text(), "70.0");
            EXPECT_TRUE(z.ZeileSichtbar(1));
            EXPECT_FALSE(z.ZeileSichtbar(2));
            EXPECT_EQ(z.EditFaktor[1]->Text(), "0.12");
            EXPECT_FALSE(z.EditFaktor[1]->ReadOnly());
            EXPECT_TRUE(z.ButtonNeu->Enabled());
            EXPECT_TRUE(z.ButtonLoeschen->Enabled());
            EXPECT_FALSE(z.EditLeistung->Enabled());
            // A third row, the photovoltaic credit.
            z.ButtonNeu->Click();
            EXPECT_TRUE(z.ZeileSichtbar(2));
            EXPECT_EQ(z.CBSystem[2]->ItemIndex(), 0);
            EXPECT_EQ(z.EditFaktor[2]->Text(), "1.08");
            EXPECT_EQ(z.EditAnteil[2]->Text(), "0.0");
            EXPECT_FALSE(z.ButtonNeu->Enabled());
            z.CBSystem[2]->Auswaehlen(7);
            z.EditAnteil[1]->SetText("20");
            z.EditAnteil[2]->SetText("10");
            z.CBPhotovoltaik->SetChecked(true);
            EXPECT_TRUE(z.EditLeistung->Enabled());
            z.EditLeistung->SetText("4.5");
            z.CBSolarkollektor->SetChecked(true);
            z.BitBtnFertig->Click();
        }));
    EXPECT_EQ(d.Anteil[1][0], 70);
    EXPECT_EQ(d.System[1][1], 20);
    EXPECT_EQ(d.Faktor[1][1], 0.12);
    EXPECT_EQ(d.Anteil[1][1], 20);
    EXPECT_EQ(d.System[1][2], 7);
    EXPECT_EQ(std::string(d.SystemText[1][2]), A("Elektro-Wärmepumpe, Erdreich"));
    EXPECT_EQ(d.Faktor[1][2], 0.29);
    EXPECT_EQ(d.Anteil[1][2], 10);
    EXPECT_EQ(d.Photovoltaik[1], 1);
    EXPECT_EQ(d.Solarkollektor[1], 1);
    EXPECT_EQ(d.PhotovoltaikLeistung[1], 4.5);
    // The state before is untouched.
    EXPECT_EQ(d.System[0][1], -1);
    EXPECT_EQ(d.Photovoltaik[0], 0);
}

TEST(KfWCO2Zusatz, LoeschenNimmtImmerDieLetzteZeile) {
    zodudovu::TexteRegistrieren();
    TKfWCO2Daten d = Satz();
    d.System[0][1] = 3;
    d.Faktor[0][1] = 0.7;
    d.System[0][2] = 4;
    d.Faktor[0][2] = 0.62;
    d.Anteil[0][0] = 100;
    EXPECT_TRUE(Starten(
        d,
        [](TFormKfWCO2& f) {
            f.ButtonZusatz[0]->Click();
            f.BitBtnFertig->Click();
        },
        [](TFormKfWCO2Zusatz& z) {
            EXPECT_FALSE(z.ButtonNeu->Enabled());
            z.ButtonLoeschen->Click();
            EXPECT_TRUE(z.ZeileSichtbar(1));
            EXPECT_FALSE(z.ZeileSichtbar(2));
            EXPECT_TRUE(z.ButtonNeu->Enabled());
            EXPECT_TRUE(z.ButtonLoeschen->Enabled());
            z.ButtonLoeschen->Click();
            EXPECT_FALSE(z.ZeileSichtbar(1));
            EXPECT_FALSE(z.ButtonLoeschen->Enabled());
            z.ButtonLoeschen->Click(); // disabled: nothing
            z.BitBtnFertig->Click();
        }));
    for (int k = 1; k < 3; ++k) {
        EXPECT_EQ(d.System[0][k], -1);
        EXPECT_STREQ(d.SystemText[0][k], "--");
        EXPECT_EQ(d.Faktor[0][k], 0);
        EXPECT_EQ(d.Anteil[0][k], 0);
    }
}

TEST(KfWCO2Zusatz, AbbrechenSchreibtNichtsUndHilfe) {
    zodudovu::TexteRegistrieren();
    std::vector<DWORD> themen;
    SetHilfeHaken([&](const THilfeAufruf& a) {
        themen.push_back(a.daten);
        return true;
    });
    TKfWCO2Daten d = Satz();
    const TKfWCO2Daten vorher = d;
    EXPECT_FALSE(Starten(
        d,
        [](TFormKfWCO2& f) {
            f.BitBtnHelp->Click();
            f.ButtonZusatz[0]->Click();
            f.BitBtnAbbrechen->Click();
        },
        [](TFormKfWCO2Zusatz& z) {
            z.BitBtnHelp->Click();
            z.ButtonNeu->Click();
            z.EditAnteil[0]->SetText("50");
            z.EditAnteil[1]->SetText("50");
            z.BitBtnAbbrechen->Click();
        }));
    SetHilfeHaken(nullptr);
    EXPECT_EQ(themen, (std::vector<DWORD>{1592, 1596}));
    EXPECT_EQ(std::memcmp(&d, &vorher, sizeof d), 0);
}

TEST(KfWCO2, FormularAlsBild) {
    zodudovu::TexteRegistrieren();
    TKfWCO2Daten d = Satz();
    d.System[1][1] = 20;
    d.Anteil[1][1] = 30;
    d.Anteil[1][0] = 70;
    Starten(
        d,
        [](TFormKfWCO2& f) {
            QApplication::processEvents();
            auto* w = static_cast<QWidget*>(f.Handle());
            EXPECT_TRUE(w->grab().toImage().save(KV_TEST_AUSGABE "/kfw_co2.png"));
            f.ButtonZusatz[1]->Click();
        },
        [](TFormKfWCO2Zusatz& z) {
            z.CBPhotovoltaik->SetChecked(true);
            QApplication::processEvents();
            auto* w = static_cast<QWidget*>(z.Handle());
            EXPECT_TRUE(w->grab().toImage().save(KV_TEST_AUSGABE "/kfw_co2_zusatz.png"));
        });
}

// The number fields take the ranges the project's reader checks for the KfW statements
// (model/wertebereiche.h): typed numbers and formulas, a subnormal result refused. A refused
// text keeps the focus in its field.
TEST(KfWCO2, FelderNehmenDieBereicheDerProjektdaten) {
    zodudovu::TexteRegistrieren();
    TFormKfWCO2Zusatz form(nullptr);
    form.Show();
    // Focus moves only in the active window.
    auto* w = static_cast<QWidget*>(form.Handle());
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    form.CBPhotovoltaik->SetChecked(true);
    // The form opens with the focus in its first field; every field holds a number, as the
    // wizard fills them, so that leaving one is no input error.
    for (int i = 0; i < 3; ++i) {
        form.EditFaktor[i]->SetText("0");
        form.EditAnteil[i]->SetText("0");
    }
    form.EditLeistung->SetText("0");
    const struct {
        TEdit* feld;
        double max;
        const char* name;
    } felder[] = {{form.EditFaktor[1], KfWFaktorMax, "Faktor f"},
                  {form.EditAnteil[0], KfWAnteilMax, "Deckungsanteil"},
                  {form.EditLeistung, KfWLeistungMax, "Spitzenleistung"}};
    for (const auto& f : felder) {
        f.feld->SetVisible(true);
        f.feld->SetEnabled(true);
        const std::string max = zodudovu::ZahlAlsText(f.max, 0);
        const struct {
            std::string text;
            bool an;
        } proben[] = {{"0", true},          {max, true},      {max + "*1", true},
                      {max + ".01", false}, {"-0.01", false}, {"2^-1074", false},
                      {"2^-1022", true},    {"1,5", true},    {max + "+1", false}};
        for (const auto& p : proben) {
            SCOPED_TRACE(f.feld->Name + " " + p.text);
            f.feld->SetFocus();
            f.feld->SetText("");
            QTest::keyClicks(static_cast<QWidget*>(f.feld->Handle()), p.text.c_str());
            TMessageBoxProtokoll boxen;
            form.CBSolarkollektor->SetFocus();
            EXPECT_EQ(!f.feld->Focused(), p.an);
            EXPECT_EQ(boxen.Aufrufe().size(), p.an ? 0u : 1u);
            if (!p.an && boxen.Aufrufe().size() == 1) {
                // The range message names the quantity, its bounds with a decimal comma.
                EXPECT_EQ(boxen.Aufrufe()[0].text,
                          std::string(f.name) + ": Wert ist nicht im Bereich zwischen\n\n0 und " +
                              max);
            }
            if (!p.an) {
                f.feld->SetText("0");
            }
        }
    }
}
