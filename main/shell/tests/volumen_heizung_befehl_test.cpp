#include "baum_umgebung.h"
#include "main/shell/aufmass_befehle.h"
#include "main/shell/aufmass_dialog.h"
#include "main/shell/projekteinstellungen_neuberechnung.h"
#include "model/dimlinie.h"
#include "shell_umgebung.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TSkript {
    explicit TSkript(TModalHaken h) { vorher = SetModalHaken(std::move(h)); }
    ~TSkript() { SetModalHaken(std::move(vorher)); }
    TModalHaken vorher;
};

void Klick(TDialog& d, int id) {
    dynamic_cast<TButton*>(d.ChildWithId(id))->Click();
}

class TProtokollSchritte : public TNeuberechnungSchritte {
public:
    void BauteilFeuchte(TRBauteil&) override { schritte.push_back("Feuchte"); }
    void BauteilEnEV(TRBauteil&, int, int, bool) override { schritte.push_back("BauteilEnEV"); }
    void MinFugenklasse(TProjekt&) override { schritte.push_back("Fugen"); }
    void FensterNeu(TProjekt&, TRFenster&) override { schritte.push_back("Fenster"); }
    void FassadeGroessen(TProjekt&, TFassade&, int, int, bool) override {
        schritte.push_back("Fassade");
    }
    void EnEV(TProjekt&) override { schritte.push_back("EnEV"); }
    std::vector<std::string> schritte;
};

class TProtokollUmgebung : public TProjekteinstellungenUmgebung {
public:
    void GeaendertSetzen() override { ++geaendert; }
    void Aktualisieren() override { ++aktualisiert; }
    int geaendert = 0;
    int aktualisiert = 0;
};

void Linie(TProjekt& v, const char* name, double wert) {
    auto* d = new TDimVolumen;
    std::strcpy(d->Name, name);
    d->Nummer = std::int16_t(v.Volumen->GetItemsInContainer());
    d->Wert = wert;
    v.Volumen->Add(d);
}

} // namespace

// A variant without lines opens the dialog with "Volumen 1"; Cancel leaves it without lines
// and changes nothing else.
TEST(VolumenBefehl, AbbruchEntferntDieErsteZeile) {
    TShellUmgebung umgebung;
    TBaumVariante t = BaumVariante();
    t.v->Volumen->Flush();
    t.v->V_e = 77.0;
    std::vector<std::string> namen;
    TSkript skript([&](TDialog& d) {
        auto* a = dynamic_cast<TFlaechenVolumenDialog*>(&d);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Modus, AUFMASS_VOLUMEN);
        for (const TDimVolumen* z : a->Linien()) {
            namen.push_back(z->Name);
        }
        Klick(d, IDCANCEL);
    });
    TProtokollUmgebung u;
    TProtokollSchritte s;
    EXPECT_FALSE(VolumenBearbeiten(*t.v, nullptr, u, s));
    EXPECT_EQ(namen, (std::vector<std::string>{"Volumen 1"}));
    EXPECT_TRUE(t.v->Volumen->IsEmpty());
    EXPECT_EQ(t.v->V_e, 77.0);
    EXPECT_EQ(u.geaendert, 0);
    EXPECT_TRUE(s.schritte.empty());
}

// OK: the working list replaces the variant's lines, V_e is their sum, the project is marked
// changed and the variant recomputed; the dialog worked on copies until then.
TEST(VolumenBefehl, OkSetztVeAufDieSumme) {
    TShellUmgebung umgebung;
    TBaumVariante t = BaumVariante();
    t.v->Volumen->Flush();
    Linie(*t.v, "Keller", 100.0);
    Linie(*t.v, "EG", 250.0);
    TSkript skript([&](TDialog& d) {
        auto* a = dynamic_cast<TFlaechenVolumenDialog*>(&d);
        ASSERT_NE(a, nullptr);
        Klick(d, 122);
        Klick(d, 106);
        dynamic_cast<TEdit*>(d.ChildWithId(101))->SetText("2 * 3");
        // The variant's own lines stay as they were while the dialog runs.
        EXPECT_EQ(t.v->Volumen->GetItemsInContainer(), 2);
        Klick(d, IDOK);
    });
    TProtokollUmgebung u;
    TProtokollSchritte s;
    EXPECT_TRUE(VolumenBearbeiten(*t.v, nullptr, u, s));
    ASSERT_EQ(t.v->Volumen->GetItemsInContainer(), 3);
    EXPECT_STREQ((*t.v->Volumen)[2]->Name, "Volumen 3");
    EXPECT_DOUBLE_EQ((*t.v->Volumen)[2]->Wert, 6.0);
    EXPECT_DOUBLE_EQ(t.v->V_e, 356.0);
    EXPECT_EQ(u.geaendert, 1);
    EXPECT_EQ(u.aktualisiert, 1);
    ASSERT_FALSE(s.schritte.empty());
    EXPECT_EQ(s.schritte.back(), "EnEV");
    EXPECT_NE(std::find(s.schritte.begin(), s.schritte.end(), "Fassade"), s.schritte.end());
}

// The wizard gets the specific values of the balance; a plant taken over sets the plant
// number and list index, method 0, the heat-demand choices 0 and every filter "alle", and
// only the balance runs. Cancel at the question, a refused wizard or no wizard change nothing.
TEST(HeizungsanlageBefehl, AnlageUebernehmen) {
    TShellUmgebung umgebung;
    TBaumVariante t = BaumVariante();
    TProjekt& v = *t.v;
    v.A_N = 200.0;
    v.Jahresspalte = 13;
    v.Q_h2[13] = 12000.0;
    v.Q_h2[12] = 99999.0;
    v.Q_W = 2500.0;
    v.Q_P_Flaeche_max = 110.5;
    v.AnlagenVerfahren = 2;
    v.q_hQuelle = 1;
    v.q_hAlternativ = 1;
    for (auto& f : v.BblFilter) {
        f = 3;
    }
    const THeizungsanlageDaten d = HeizungsanlageDatenFuellen(v);
    EXPECT_DOUBLE_EQ(d.q_Gesamt, 72.5);
    EXPECT_DOUBLE_EQ(d.q_h, 60.0);
    EXPECT_DOUBLE_EQ(d.Q_P_zul, 110.5);
    EXPECT_DOUBLE_EQ(d.A_N, 200.0);
    v.A_N = 0.01;
    EXPECT_EQ(HeizungsanlageDatenFuellen(v).q_Gesamt, 0.0);
    EXPECT_EQ(HeizungsanlageDatenFuellen(v).q_h, 0.0);
    v.A_N = 200.0;

    TProtokollUmgebung u;
    TProtokollSchritte s;
    // No wizard installed: nothing happens.
    TAnlagenStart vorher = AnlagenStartSetzen({});
    EXPECT_FALSE(HeizungsanlageAuswaehlen(v, nullptr, u, s));

    int aufrufe = 0;
    std::string hilfe;
    AnlagenStartSetzen([&](void* p, const char* h, HWND) {
        ++aufrufe;
        hilfe = h ? h : "";
        auto* r = static_cast<THeizungsanlageDaten*>(p);
        EXPECT_DOUBLE_EQ(r->q_h, 60.0);
        r->ListenIndex = 4;
        r->AnlagenIndex = 61;
        return true;
    });
    {
        TMessageBoxProtokoll boxen({IDCANCEL});
        EXPECT_FALSE(HeizungsanlageAuswaehlen(v, nullptr, u, s));
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text,
                  Utf8NachAnsi("Heizungsanlage geändert! Die Projekteinstellungen werden "
                               "angepasst!"));
        EXPECT_EQ(boxen.Aufrufe()[0].caption, Utf8NachAnsi("Ausgewählte Anlage übernehmen"));
        EXPECT_EQ(v.AnlagenVerfahren, 2);
    }
    {
        TMessageBoxProtokoll boxen({IDOK});
        EXPECT_TRUE(HeizungsanlageAuswaehlen(v, nullptr, u, s));
    }
    EXPECT_EQ(aufrufe, 2);
    EXPECT_EQ(hilfe, HilfeDatei);
    EXPECT_EQ(v.Beiblatt1AnlageNr, 61);
    EXPECT_EQ(v.AnlagenAuswahl, 61);
    EXPECT_EQ(v.AnlagenVerfahren, 0);
    EXPECT_EQ(v.q_hQuelle, 0);
    EXPECT_EQ(v.q_hAlternativ, 0);
    for (auto f : v.BblFilter) {
        EXPECT_EQ(f, 0);
    }
    EXPECT_EQ(s.schritte, (std::vector<std::string>{"EnEV"}));
    EXPECT_EQ(u.geaendert, 1);
    EXPECT_EQ(u.aktualisiert, 1);
    AnlagenStartSetzen(std::move(vorher));
}

// A line may subtract, but OK with a sum below 0 is refused where it is entered: the message
// shows, the dialog stays, and after Cancel the variant's volume, its lines and the proof are
// as they were; nothing is recomputed.
TEST(VolumenBefehl, EineSummeUnterNullWirdAbgelehntUndDerNachweisBleibt) {
    TShellUmgebung umgebung;
    TBaumVariante t = BaumVariante();
    t.v->Volumen->Flush();
    Linie(*t.v, "EG", 500.0);
    t.v->V_e = 500.0;
    t.v->NachweisErfuellt = 1;
    t.v->H_T_Strich[0] = 0.4;
    TMessageBoxProtokoll boxen;
    bool offen = false;
    TSkript skript([&](TDialog& d) {
        Klick(d, 122);
        Klick(d, 106);
        dynamic_cast<TEdit*>(d.ChildWithId(101))->SetText("-600");
        Klick(d, IDOK);
        offen = d.IsWindowVisible();
        Klick(d, IDCANCEL);
    });
    TProtokollUmgebung u;
    TProtokollSchritte s;
    EXPECT_FALSE(VolumenBearbeiten(*t.v, nullptr, u, s));
    EXPECT_TRUE(offen);
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text,
              Utf8NachAnsi("Die Summe der Volumen ist kleiner als 0 m³!\nKorrigieren Sie die "
                           "Eingabe!"));
    EXPECT_EQ(t.v->V_e, 500.0);
    ASSERT_EQ(t.v->Volumen->GetItemsInContainer(), 1);
    EXPECT_DOUBLE_EQ((*t.v->Volumen)[0]->Wert, 500.0);
    EXPECT_EQ(t.v->NachweisErfuellt, 1);
    EXPECT_EQ(t.v->H_T_Strich[0], 0.4);
    EXPECT_EQ(u.geaendert, 0);
    EXPECT_TRUE(s.schritte.empty());
}
