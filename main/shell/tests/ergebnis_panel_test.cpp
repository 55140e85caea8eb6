// The results panel of the open project's dialog when the balance refuses its input: the
// figures of the last run go, the verdict says the proof could not be made, and the panel
// says why; and when a ground facade lacks its perimeter, the figures are marked provisional.
#include "main/report/formelzeichen.h"
#include "main/shell/aufmass_dialog.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pfenster.h"
#include "model/physics/erdreich_umfang.h"
#include "model/bauteil.h"
#include "model/pbauteil.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/schicht.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "model/sommer.h"
#include "main/shell/ergebnis_anzeige.h"
#include "platform/kern/text.h"
#include "platform/qt/tastatur_haken.h"

#include <QLabel>
#include <QTest>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace {

std::string Feld(TProjektDialog& d, int id) {
    TWindow* w = d.GetDlgItem(id);
    return w ? w->GetWindowTextString() : std::string("(fehlt)");
}

// The take-off of the volume with every line deleted through its buttons, then OK: as the user
// leaves a variant without heated volume.
void AlleVolumenzeilenLoeschen(TProjektDialog& d) {
    const TModalHaken vorher = SetModalHaken([](TDialog& dlg) {
        auto* a = dynamic_cast<TFlaechenVolumenDialog*>(&dlg);
        ASSERT_NE(a, nullptr);
        TMessageBoxProtokoll ja(std::deque<int>(40, IDOK));
        for (int n = 0; n < 40 && !a->Linien().IsEmpty(); ++n) {
            QTest::mouseClick(static_cast<QWidget*>(dlg.ChildWithId(124)->GetHandle()),
                              Qt::LeftButton);
            TApplication::PumpWaitingMessages();
        }
        EXPECT_TRUE(a->Linien().IsEmpty());
        QTest::mouseClick(static_cast<QWidget*>(dlg.ChildWithId(IDOK)->GetHandle()),
                          Qt::LeftButton);
    });
    d.VolumenBearbeiten();
    SetModalHaken(vorher);
}

} // namespace

// Whatever keeps the balance from running, the panel shows no figure of the run before and names
// the reason beside the verdict: every volume line deleted in the take-off, every element area
// 0, a layer without a thermal conductivity, a window type's U_w of 0,05, section shares of 80 %.
// What the present geometry gives is shown all the same: V_e, A, A/V_e, A_N = 0,32 V_e and the
// permitted values, each only while its inputs are there.
TEST(ErgebnisPanel, OhneBilanzKeineZahlUndDerGrund) {
    enum : unsigned { Volumen = 1, Flaeche = 2, Beides = 3 };
    struct TFall {
        const char* was;
        std::function<void(TProjektDialog&, TProjekt&)> aendern;
        const char* grund;  // BilanzStand().Satz (UTF-8), its beginning
        unsigned geometrie; // what of the geometry is there
    };
    const TFall faelle[] = {
        {"alle Volumenzeilen gelöscht",
         [](TProjektDialog& d, TProjekt&) { AlleVolumenzeilenLoeschen(d); },
         "Kein beheiztes Gebäudevolumen eingegeben!", Flaeche},
        {"keine Fläche",
         [](TProjektDialog&, TProjekt& v) {
             for (TPBauteil* b : *v.PBauteile) {
                 b->A = b->A_Brutto = 0.0;
             }
             for (TPFenster* f : *v.PFenster) {
                 f->A = f->A_Brutto = 0.0;
             }
             v.Neuberechnen();
         },
         "Keine Bauteilflächen eingegeben!", Volumen},
        {"Schicht ohne lambda",
         [](TProjektDialog&, TProjekt& v) {
             for (TPBauteil* b : *v.PBauteile) {
                 for (TEinfachBauteil* e : b->Typ->Flaechenanteile) {
                     for (TSchicht* s : *e->Schichten) {
                         if (e->OhneSchichten == 0 && s->Dicke > 0) {
                             s->Lambda = 0.0;
                             v.Neuberechnen();
                             return;
                         }
                     }
                 }
             }
         },
         "Schicht ", Beides},
        {"U_w 0,05",
         [](TProjektDialog&, TProjekt& v) {
             (*v.PFenster)[0]->Typ->U_w = 0.05;
             v.Neuberechnen();
         },
         "U_w des Fenstertyps", Beides},
        {"Flächenanteil 80 %",
         [](TProjektDialog&, TProjekt& v) {
             (*v.PBauteile)[0]->Typ->Flaechenanteile[0]->Flaechenanteil = 80.0;
             v.Neuberechnen();
         },
         "Flächenanteile des Bauteils", Beides},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        TShellUmgebung u;
        TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
        TProjektDialog* d = OffenerDialog();
        ASSERT_NE(d, nullptr);
        TProjekt* v = OffenesProjekt->AktuellesProjekt;
        ASSERT_TRUE(BilanzGelaufen(*v));
        d->ErgebnisseAnzeigen();
        ASSERT_NE(Feld(*d, 170), " -- ");
        f.aendern(*d, *v);
        d->ErgebnisseAnzeigen();
        ASSERT_FALSE(BilanzGelaufen(*v));
        // No result of the balance.
        for (int id : {162, 170, 131}) {
            EXPECT_EQ(Feld(*d, id), " -- ") << id;
        }
        // The geometry as far as it is there, with the values of the model.
        const double a = v->A_Fenster + v->A_Bauteile;
        const bool volumen = f.geometrie & Volumen, flaeche = f.geometrie & Flaeche;
        const bool beides = volumen && flaeche;
        struct TWert {
            int id;
            bool gebildet;
            std::string text;
        };
        const TWert werte[] = {
            {157, volumen, ErgebnisZahl(v->V_e, " m³")},
            {156, flaeche, ErgebnisZahl(a, " m²")},
            {155, beides, beides ? ErgebnisZahl(a / v->V_e, " 1/m", 99999.0) : ""},
            {152, volumen, ErgebnisZahl(0.32 * v->V_e, " m²")},
            {163, beides, ErgebnisZahl(v->Q_P_Flaeche_max)},
            {171, beides, ErgebnisZahl(v->H_T_Strich_max)},
        };
        for (const TWert& w : werte) {
            if (w.gebildet) {
                EXPECT_NE(w.text, " -- ") << w.id;
                EXPECT_EQ(Feld(*d, w.id), w.text) << w.id;
            } else {
                EXPECT_EQ(Feld(*d, w.id), " -- ") << w.id;
            }
        }
        if (beides) {
            EXPECT_NEAR(v->A_N, 0.32 * v->V_e, 1e-9);
        }
        const std::string grund = AnsiNachUtf8(BilanzStand(*v).Satz);
        EXPECT_EQ(grund.rfind(f.grund, 0), 0u) << grund;
        // The panel shows the reason with its signs run together ("Uw").
        EXPECT_EQ(Feld(*d, 205),
                  Utf8NachAnsi("Berechnung nicht möglich: ") +
                      FormelzeichenSetzen(BilanzStand(*v).Satz, TZeichenziel::Anzeige));
        EXPECT_EQ(Feld(*d, 205).find("U_w"), std::string::npos);
        EXPECT_TRUE(d->GetDlgItem(205)->IsWindowVisible());
        const std::string urteil = AnsiNachUtf8(Feld(*d, 169));
        EXPECT_EQ(urteil.find("erfüllt"), std::string::npos) << urteil;
        EXPECT_EQ(d->Ergebnisse().bild, BMP_NACHWEIS_NICHT_GEFUEHRT);
        if (std::string(f.was) == "alle Volumenzeilen gelöscht") {
            EXPECT_TRUE(
                FensterAlsPNG(*d, std::string(KV_TEST_AUSGABE) + "/ergebnis_ohne_volumen.png"));
        }
        if (std::string(f.was) == "Schicht ohne lambda") {
            EXPECT_TRUE(
                FensterAlsPNG(*d, std::string(KV_TEST_AUSGABE) + "/ergebnis_ohne_lambda.png"));
        }
    }
}

TEST(ErgebnisPanel, NegativesVolumenLeertDieZahlenUndNenntDenGrund) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    TProjektDialog* d = OffenerDialog();
    ASSERT_NE(d, nullptr);
    TProjekt* v = OffenesProjekt->AktuellesProjekt;
    ASSERT_EQ(v->CanStartEnEV(), 0);
    d->ErgebnisseAnzeigen();
    // The sample project's figures stand.
    EXPECT_NE(Feld(*d, 170), " -- ");
    EXPECT_NE(Feld(*d, 171), " -- ");
    EXPECT_EQ(Feld(*d, 205).find("Berechnung nicht"), std::string::npos);

    // A negative heated volume (a damaged file, an old value): recomputed and shown again.
    v->V_e = -5;
    v->Neuberechnen();
    d->ErgebnisseAnzeigen();
    for (int id : {157, 155, 152, 162, 163, 170, 171, 131}) {
        EXPECT_EQ(Feld(*d, id), " -- ") << id;
    }
    EXPECT_EQ(Feld(*d, 169),
              Utf8NachAnsi("Der Nachweis nach Energieeinsparverordnung konnte nicht geführt "
                           "werden!"));
    EXPECT_EQ(Feld(*d, 205),
              Utf8NachAnsi("Berechnung nicht möglich: Das beheizte Gebäudevolumen ist kleiner "
                           "als 0 m³!"));
    EXPECT_TRUE(d->GetDlgItem(205)->IsWindowVisible());
}

// A ground facade whose slab has area but no perimeter P: the figures stand, and the defects
// line says that they are provisional and where P is missing; with P given the line goes.
TEST(ErgebnisPanel, FehlenderUmfangMachtDasErgebnisVorlaeufig) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    TProjektDialog* d = OffenerDialog();
    ASSERT_NE(d, nullptr);
    TProjekt* v = OffenesProjekt->AktuellesProjekt;
    TFassade* grund = nullptr;
    for (TFassade* f : *v->Fassaden) {
        if (f->Art == 1 && BodenplattenFlaeche(*v, *f) > 0 && UmfangBestimmtFaktor(f->Erdreich)) {
            grund = f;
        }
    }
    ASSERT_NE(grund, nullptr);
    grund->Umfang = 0.0;
    v->Neuberechnen();
    d->ErgebnisseAnzeigen();
    EXPECT_NE(Feld(*d, 170), " -- ");
    EXPECT_EQ(Feld(*d, 205), Utf8NachAnsi("Vorläufiges Ergebnis, Umfang P fehlt:"));
    EXPECT_TRUE(d->GetDlgItem(205)->IsWindowVisible());
    auto* liste = dynamic_cast<TComboBox*>(d->GetDlgItem(110));
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->IsWindowVisible());
    ASSERT_GE(liste->GetCount(), 1);
    const std::string name(grund->Name, strnlen(grund->Name, sizeof grund->Name));
    EXPECT_EQ(liste->GetStringText(0), Utf8NachAnsi("Hüllfläche \"") + name +
                                           Utf8NachAnsi("\": Umfang P der Bodenplatte fehlt"));
    const std::string ohne = Feld(*d, 170);
    // The verdict below reads as provisional, in its words and its picture.
    EXPECT_NE(Feld(*d, 169).find(Utf8NachAnsi("vorläufig")), std::string::npos) << Feld(*d, 169);
    EXPECT_NE(d->Ergebnisse().bild, BMP_NACHWEIS_ERFUELLT);
    EXPECT_TRUE(FensterAlsPNG(*d, std::string(KV_TEST_AUSGABE) + "/ergebnis_umfang_fehlt.png"));

    grund->Umfang = 36.0;
    v->Neuberechnen();
    d->ErgebnisseAnzeigen();
    EXPECT_EQ(Feld(*d, 205).find(Utf8NachAnsi("Vorläufiges")), std::string::npos);
    EXPECT_EQ(Feld(*d, 169).find(Utf8NachAnsi("vorläufig")), std::string::npos) << Feld(*d, 169);
    EXPECT_NE(Feld(*d, 170), ohne);
}

// A placed window of a type whose U_w takes the glazing edge (Psi method), without its l_g:
// the panel marks the result provisional, names the window (the entry leads to it) and says
// "vorläufig" in the verdict; with l_g entered Delta U = l_g * Psi / A is in U_w, H_T' grows
// and the notice goes.
TEST(ErgebnisPanel, FensterOhneGlasumfangMachtDasErgebnisVorlaeufig) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    TProjektDialog* d = OffenerDialog();
    ASSERT_NE(d, nullptr);
    TProjekt* v = OffenesProjekt->AktuellesProjekt;
    ASSERT_FALSE(v->PFenster->IsEmpty());
    TPFenster* fenster = (*v->PFenster)[0];
    TRFenster* typ = fenster->Typ;
    ASSERT_NE(typ, nullptr);
    // Every window of the sample gets its l_g but the first, whose type counts the edge.
    for (TPFenster* f : *v->PFenster) {
        f->l_g = 2.0 * (1.0 + f->A);
    }
    typ->U_wVerfahren = 1;
    typ->Psi = 0.06;
    fenster->l_g = 0.0;
    v->Neuberechnen();
    d->ErgebnisseAnzeigen();
    EXPECT_EQ(fenster->DeltaU, 0.0);
    EXPECT_EQ(Feld(*d, 205), Utf8NachAnsi("Vorläufiges Ergebnis, lg fehlt:"));
    EXPECT_NE(Feld(*d, 169).find(Utf8NachAnsi("vorläufig")), std::string::npos) << Feld(*d, 169);
    auto* liste = dynamic_cast<TComboBox*>(d->GetDlgItem(110));
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->IsWindowVisible());
    ASSERT_GE(liste->GetCount(), 1);
    const std::string name(typ->Name, strnlen(typ->Name, sizeof typ->Name));
    EXPECT_EQ(liste->GetStringText(0).rfind(Utf8NachAnsi("Fenster \"") + name, 0), 0u)
        << liste->GetStringText(0);
    EXPECT_NE(liste->GetStringText(0).find(Utf8NachAnsi("Umfangslänge lg der Verglasung fehlt")),
              std::string::npos);
    ASSERT_FALSE(d->Ergebnisse().eintraege.empty());
    EXPECT_EQ(d->Ergebnisse().eintraege[0].paar.Typ, TTypNummer::Fenster);
    EXPECT_EQ(d->Ergebnisse().eintraege[0].paar.Nummer, fenster->Nummer);
    EXPECT_TRUE(FensterAlsPNG(*d, std::string(KV_TEST_AUSGABE) + "/ergebnis_lg_fehlt.png"));
    const double htOhne = v->H_T[0];

    fenster->l_g = 4.8;
    v->Neuberechnen();
    d->ErgebnisseAnzeigen();
    EXPECT_NEAR(fenster->DeltaU, 4.8 * 0.06 / fenster->A, 1e-12);
    EXPECT_GT(v->H_T[0], htOhne);
    EXPECT_EQ(Feld(*d, 205).find(Utf8NachAnsi("Vorläufiges")), std::string::npos);
    EXPECT_EQ(Feld(*d, 169).find(Utf8NachAnsi("vorläufig")), std::string::npos) << Feld(*d, 169);
}

namespace {

// The first formula sign written with an underscore ("l_g") in a panel text, names in quotes
// aside; empty when there is none.
std::string SignMitUnterstrich(const std::string& text) {
    bool zitat = false;
    char zu = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (zitat) {
            zitat = c != zu;
            continue;
        }
        if (c == '"' || c == '\x84') {
            zitat = true;
            zu = c == '"' ? '"' : '\x93';
            continue;
        }
        if (c == '_' && i > 0 && i + 1 < text.size() &&
            std::isalpha(static_cast<unsigned char>(text[i - 1])) &&
            std::isalnum(static_cast<unsigned char>(text[i + 1]))) {
            return text.substr(i - 1, 3);
        }
    }
    return {};
}

} // namespace

// The panel's texts name their signs as its controls can show them, run together ("lg", "eP",
// "AHF", "Uw"), never with an underscore: the headings of the list, the list entries from the
// model's sentences and the verdict, over the states that bring such signs up.
TEST(ErgebnisPanel, FormelzeichenOhneUnterstrich) {
    struct TFall {
        const char* was;
        std::function<void(TProjekt&)> aendern;
        int feld;             // a control that must read ...
        const char* erwartet; // ... this text (UTF-8) at its beginning
    };
    const TFall faelle[] = {
        {"l_g fehlt",
         [](TProjekt& v) {
             TPFenster* f = (*v.PFenster)[0];
             f->Typ->U_wVerfahren = 1;
             f->Typ->Psi = 0.06;
             for (TPFenster* g : *v.PFenster) {
                 g->l_g = g == f ? 0.0 : 2.0 * (1.0 + g->A);
             }
         },
         205, "Vorläufiges Ergebnis, lg fehlt:"},
        {"e_P fehlt",
         [](TProjekt& v) {
             v.AnlagenVerfahren = 0;
             v.Beiblatt1AnlageNr = 1;
         },
         169, "Nachweis nicht vollständig: Anlagenaufwandszahl eP fehlt"},
        {"U_w 0,05", [](TProjekt& v) { (*v.PFenster)[0]->Typ->U_w = 0.05; }, 205,
         "Berechnung nicht möglich: Uw des Fenstertyps"},
        {"Sommerraum ohne A_HF",
         [](TProjekt& v) {
             // Windows large enough to require the summer proof, one room without the main
             // facade's wall area.
             for (int runde = 0; runde < 8 && !v.SommerschutzPflicht; ++runde) {
                 for (TPFenster* f : *v.PFenster) {
                     f->A *= 1.5;
                     f->A_Brutto *= 1.5;
                 }
                 v.Neuberechnen();
             }
             v.SWRaeume->Flush();
             v.SommerschutzNachweis = 0;
             auto* r = new TSWRaum;
             r->Nummer = 1;
             r->A_HF = 0.0;
             v.SWRaeume->Add(r);
         },
         205, "Nachweis nicht vollständig:"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        TShellUmgebung u;
        TMessageBoxProtokoll boxen;
        TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
        TProjektDialog* d = OffenerDialog();
        ASSERT_NE(d, nullptr);
        TProjekt* v = OffenesProjekt->AktuellesProjekt;
        f.aendern(*v);
        v->Neuberechnen();
        d->ErgebnisseAnzeigen();
        if (std::string(f.was) == "Sommerraum ohne A_HF") {
            ASSERT_TRUE(v->SommerschutzPflicht);
            ASSERT_NE(SommerschutzFehltGrund(*v).find("A_HF"), std::string::npos);
            ASSERT_FALSE(d->Ergebnisse().eintraege.empty());
            EXPECT_NE(d->Ergebnisse().eintraege[0].text.find("AHF"), std::string::npos);
        }
        EXPECT_EQ(Feld(*d, f.feld).rfind(Utf8NachAnsi(f.erwartet), 0), 0u)
            << AnsiNachUtf8(Feld(*d, f.feld));
        for (const auto& [id, text] : d->Ergebnisse().felder) {
            EXPECT_EQ(SignMitUnterstrich(Feld(*d, id)), "") << id << ": " << AnsiNachUtf8(text);
        }
        auto* liste = dynamic_cast<TComboBox*>(d->GetDlgItem(110));
        ASSERT_NE(liste, nullptr);
        for (int i = 0; i < liste->GetCount(); ++i) {
            EXPECT_EQ(SignMitUnterstrich(liste->GetStringText(i)), "")
                << AnsiNachUtf8(liste->GetStringText(i));
        }
    }
}

namespace {

QWidget* Widget(TProjektDialog& d, int id) {
    TWindow* w = d.GetDlgItem(id);
    return w ? static_cast<QWidget*>(w->GetHandle()) : nullptr;
}

} // namespace

// The reason why the balance does not run stands whole in the panel: the line above the list
// of defects wraps inside the panel and takes the list's room while there is no list, without
// running under the button and the verdict below; once the balance runs again and a list is
// shown, it is one line above the list. The volume lines are deleted through the take-off
// dialog's buttons, the layer's λ as the user's catalogue leaves it.
TEST(ErgebnisPanel, LangerGrundStehtGanz) {
    struct TFall {
        const char* was;
        std::function<void(TProjektDialog&, TProjekt&)> aendern;
    };
    // A layer without λ in a component and of a material, each named as long as the records
    // hold names.
    auto ohneLambda = [](const char* bauteil, const char* baustoff) {
        return [bauteil, baustoff](TProjektDialog&, TProjekt& v) {
            for (TPBauteil* b : *v.PBauteile) {
                for (TEinfachBauteil* e : b->Typ->Flaechenanteile) {
                    for (TSchicht* s : *e->Schichten) {
                        if (e->OhneSchichten == 0 && s->Dicke > 0) {
                            TextKopieren(b->Typ->Name, sizeof b->Typ->Name, Utf8NachAnsi(bauteil));
                            TextKopieren(s->Name, sizeof s->Name, Utf8NachAnsi(baustoff));
                            s->Lambda = 0.0;
                            v.Neuberechnen();
                            return;
                        }
                    }
                }
            }
        };
    };
    const TFall faelle[] = {
        {"alle Volumenzeilen gelöscht",
         [](TProjektDialog& d, TProjekt&) { AlleVolumenzeilenLoeschen(d); }},
        {"längste Namen",
         ohneLambda("Außenwand Kellergeschoss Nord", "Mineralwolle-Dämmplatte WLG 035 XL")},
        {"Schicht ohne lambda, langer Name",
         [](TProjektDialog&, TProjekt& v) {
             for (TPBauteil* b : *v.PBauteile) {
                 for (TEinfachBauteil* e : b->Typ->Flaechenanteile) {
                     for (TSchicht* s : *e->Schichten) {
                         if (e->OhneSchichten == 0 && s->Dicke > 0) {
                             std::snprintf(
                                 b->Typ->Name, sizeof b->Typ->Name, "%s",
                                 Utf8NachAnsi("Außenwand Kellergeschoss Nordseite").c_str());
                             std::snprintf(s->Name, sizeof s->Name, "%s",
                                           Utf8NachAnsi("Mineralwolle-Dämmplatte WLG 040").c_str());
                             s->Lambda = 0.0;
                             v.Neuberechnen();
                             return;
                         }
                     }
                 }
             }
         }},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        TShellUmgebung u;
        TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
        TProjektDialog* d = OffenerDialog();
        ASSERT_NE(d, nullptr);
        TProjekt* v = OffenesProjekt->AktuellesProjekt;
        f.aendern(*d, *v);
        d->ErgebnisseAnzeigen();
        TApplication::PumpWaitingMessages();
        ASSERT_FALSE(BilanzGelaufen(*v));
        ASSERT_FALSE(d->Ergebnisse().listeSichtbar);
        auto* feld = qobject_cast<QLabel*>(Widget(*d, 205));
        ASSERT_NE(feld, nullptr);
        ASSERT_EQ(feld->text().toStdString().rfind("Berechnung nicht m", 0), 0u);
        // The whole text fits the field, the field the panel.
        EXPECT_TRUE(feld->wordWrap());
        EXPECT_LE(feld->heightForWidth(feld->width()), feld->height())
            << feld->text().toStdString();
        const QRect r = feld->geometry();
        EXPECT_LE(r.right(), Widget(*d, 113)->geometry().right());
        EXPECT_GT(r.top(), Widget(*d, 113)->geometry().bottom());
        EXPECT_LT(r.bottom(), Widget(*d, 111)->geometry().top());
        EXPECT_LT(r.bottom(), Widget(*d, 169)->geometry().top());
        // The verdict, which names the reason as well, stands whole below it, beside the
        // buttons; its caption gives way where the verdict needs its room.
        auto* urteil = qobject_cast<QLabel*>(Widget(*d, 169));
        ASSERT_NE(urteil, nullptr);
        EXPECT_LE(urteil->heightForWidth(urteil->width()), urteil->height())
            << urteil->text().toStdString();
        EXPECT_LT(urteil->geometry().right(), Widget(*d, 111)->geometry().left() + 2);
        const QWidget* beschriftung = Widget(*d, 159);
        EXPECT_TRUE(!beschriftung->isVisible() ||
                    !beschriftung->geometry().intersects(urteil->geometry()));
        EXPECT_TRUE(FensterAlsPNG(*d, std::string(KV_TEST_AUSGABE) + "/ergebnis_grund_" +
                                          (f.was[0] == 'a'   ? "volumen"
                                           : f.was[0] == 'l' ? "lang"
                                                             : "lambda") +
                                          ".png"));
    }
}

// With a list of defects the line above it is one line high and ends where the list begins.
TEST(ErgebnisPanel, UeberDerListeEineZeile) {
    TShellUmgebung u;
    TGestarteteShell shell(ProjektKopie(u, "x.pbt"));
    TProjektDialog* d = OffenerDialog();
    ASSERT_NE(d, nullptr);
    TProjekt* v = OffenesProjekt->AktuellesProjekt;
    // A window without its glazing edge: provisional figures and a list that says why.
    TPFenster* f = (*v->PFenster)[0];
    f->Typ->U_wVerfahren = 1;
    f->Typ->Psi = 0.06;
    for (TPFenster* g : *v->PFenster) {
        g->l_g = g == f ? 0.0 : 2.0 * (1.0 + g->A);
    }
    v->Neuberechnen();
    d->ErgebnisseAnzeigen();
    TApplication::PumpWaitingMessages();
    ASSERT_TRUE(d->Ergebnisse().listeSichtbar);
    const QRect feld = Widget(*d, 205)->geometry();
    const QRect liste = Widget(*d, IDC_ZUSATZANFORDERUNG)->geometry();
    TRect zeile(318, 205, 513, 213);
    d->MapDialogRect(zeile);
    EXPECT_EQ(feld.height(), zeile.Height());
    EXPECT_LE(feld.bottom(), liste.top());
    EXPECT_TRUE(FensterAlsPNG(*d, std::string(KV_TEST_AUSGABE) + "/ergebnis_grund_liste.png"));
}
