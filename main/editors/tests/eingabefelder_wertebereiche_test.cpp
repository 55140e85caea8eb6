// The fields of the stored quantities against the range table the readers check: each field
// accepts exactly its quantity's range (typed numbers and formulas, subnormal results
// included), and every value a field accepts is one the reader of its record accepts.
#include "dialog_skript.h"
#include "fenster_umgebung.h"
#include "main/catalogues/baustoff_datensatz.h"
#include "main/catalogues/fenster_info.h"
#include "main/editors/bauteil_einstellungen.h"
#include "main/editors/direktwerte.h"
#include "main/editors/flaechenanteile.h"
#include "main/editors/schichtbaum.h"
#include "model/physics/baustoff.h"
#include "model/physics/einfachbauteil.h"
#include "model/wertebereiche.h"
#include "utilities/controls/valid.h"
#include "utilities/zahleingabe.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The reader's check of a record that holds x (in the stored unit) in the quantity's place.
using TWbLeser = std::function<const char*(const TWertebereich& b, double x)>;

template <class Bild> void WbSetzen(Bild& bild, const TWertebereich& b, double x) {
    std::memcpy(reinterpret_cast<unsigned char*>(&bild) + b.Versatz, &x, sizeof x);
}

TRFensterAbbild WbFenstertyp() {
    TRFensterAbbild f;
    std::memset(static_cast<void*>(&f), 0, sizeof f);
    f.g = 0.6;
    f.Rahmenanteil = 30;
    f.U_f = 1.4;
    f.U_g = 1.1;
    f.U_gTabelleEN10077 = 1.1;
    f.U_gTabelleDIN4108 = 1.1;
    f.Glasanteil = 0.7;
    f.Psi = 0.06;
    f.U_gMassnahme = 1.1;
    f.U_w = 1.3;
    return f;
}

TBaustoff WbBaustoff() {
    TBaustoff m;
    m.Dicke = 175;
    m.Lambda = 0.99;
    m.Rohdichte = 1800;
    m.muMin = 5;
    m.muMax = 10;
    m.c = 1000;
    return m;
}

const char* WbFenstertypLeser(const TWertebereich& b, double x) {
    TRFensterAbbild f = WbFenstertyp();
    WbSetzen(f, b, x);
    return FenstertypWertFalsch(f);
}

const char* WbBaustoffLeser(const TWertebereich& b, double x) {
    TBaustoff m = WbBaustoff();
    WbSetzen(static_cast<TBaustoffBild&>(m), b, x);
    return BaustoffWertFalsch(m);
}

// A section's values as the component type's reader checks them (a section without layers).
const char* WbBereichLeser(const TWertebereich& b, double x) {
    TEinfachBauteilRest rest;
    std::memset(static_cast<void*>(&rest), 0, sizeof rest);
    rest.Flaechenanteil = 100;
    rest.U = 0.5;
    WbSetzen(rest, b, x);
    if (const char* h = WerteFalsch(&rest, FlaechenanteilBereiche()))
        return h;
    return WerteFalsch(&rest, DirektesUBereiche());
}

// A number as the user types it (no exponent).
std::string WbText(double x) {
    return ZahlAlsEingabe(x);
}

struct TWbProbe {
    std::string text; // typed key by key
    bool an;          // the field accepts it
};

// Types each probe into the field and checks it; every value the field holds after a check,
// taken in the stored unit, must pass the reader exactly when the field took it.
void WbFeldPruefen(TEdit* feld, const TWertebereich& b, bool null, const TWbLeser& leser,
                   const std::vector<TWbProbe>& extra = {}) {
    SCOPED_TRACE(b.Name);
    auto* v = dynamic_cast<TDoubleValidator*>(feld->GetValidator());
    ASSERT_NE(v, nullptr);
    const double a = b.Anzeige;
    const double lo = b.Min * a;
    const double hi = b.Max * a;
    EXPECT_EQ(v->Minimum(), lo);
    EXPECT_EQ(v->Maximum(), hi);
    EXPECT_EQ(v->NullErlaubt(), null);
    EXPECT_EQ(v->Name(), Utf8NachAnsi(b.Name));
    const double d = std::max(std::fabs(hi) * 1e-6, 1e-3);
    std::vector<TWbProbe> proben = {
        {WbText(lo), true},
        {WbText(hi), true},
        {WbText((lo + hi) / 2), true},
        {WbText(hi) + "*1", true},
        {WbText(lo) + "*1", true},
        {WbText(hi + d), false},
        {WbText(lo - d), false},
        {"2^-1074", false},
        {"-2^-1074", false},
        {"0*5", null || (lo <= 0 && hi >= 0)},
    };
    proben.insert(proben.end(), extra.begin(), extra.end());
    // Typed as into an open field (a computed or switched-off one too: its check is the same).
    feld->EnableWindow(true);
    feld->SetReadOnly(false);
    for (const TWbProbe& p : proben) {
        SCOPED_TRACE(p.text);
        feld->SetText("");
        feld->Eintippen(p.text.c_str());
        const bool ganz = feld->GetTextString() == p.text;
        const bool an = feld->IsValid(false);
        // A text longer than the field takes is cut while typed; what stands there is checked.
        if (ganz) {
            EXPECT_EQ(an, p.an);
        }
        const TZahlEingabe e = ZahlEingabeLesen(feld->GetTextString());
        if (!e.gueltig) {
            continue;
        }
        const char* hinweis = leser(b, e.wert / a);
        EXPECT_EQ(hinweis == nullptr, an) << (hinweis ? hinweis : "");
    }
}

} // namespace

TEST(EingabefelderWieLeser, FenstereditorUndFensterkatalog) {
    TEditorUmgebung u;
    TFensterDiensteZurueck dienste;
    TProjektMitFenster p(u.verzeichnis.Pfad());
    auto e = FensterEditor(p.typ, 1);
    const auto typ = FenstertypBereiche();
    const struct {
        int id;
        std::size_t feld;
    } felder[] = {{IDC_FE_G, offsetof(TRFensterAbbild, g)},
                  {IDC_FE_UW, offsetof(TRFensterAbbild, U_w)},
                  {IDC_FE_RAHMENANTEIL, offsetof(TRFensterAbbild, Rahmenanteil)},
                  {IDC_FE_PSI, offsetof(TRFensterAbbild, Psi)},
                  {IDC_FE_UF, offsetof(TRFensterAbbild, U_f)},
                  {IDC_FE_UG, offsetof(TRFensterAbbild, U_g)}};
    for (const auto& f : felder) {
        WbFeldPruefen(static_cast<TEdit*>(e->Steuer(f.id)), *BereichVon(typ, f.feld), false,
                      WbFenstertypLeser);
    }

    TRFenster fenster;
    TFensterInfoDialog info(nullptr, IDD_FENSTERINFO, &fenster, 0);
    ASSERT_TRUE(info.Create());
    const struct {
        int id;
        std::size_t feld;
    } katalog[] = {{IDC_FI_G, offsetof(TRFensterAbbild, g)},
                   {IDC_FI_UW, offsetof(TRFensterAbbild, U_w)},
                   {IDC_FI_RAHMEN, offsetof(TRFensterAbbild, Rahmenanteil)}};
    for (const auto& f : katalog) {
        WbFeldPruefen(static_cast<TEdit*>(info.ChildWithId(f.id)), *BereichVon(typ, f.feld), false,
                      WbFenstertypLeser);
    }
}

TEST(EingabefelderWieLeser, DirekterUWertUndFlaechenanteil) {
    TEditorUmgebung u;
    TLambdaStruct s{};
    s.UWahl = 1;
    std::strcpy(s.U, "1.000");
    std::strcpy(s.R, "0.830");
    TLambdaDialog direkt(nullptr, IDD_LAMBDA, &s, 0.13, 0.04);
    ASSERT_TRUE(direkt.Create());
    WbFeldPruefen(static_cast<TEdit*>(direkt.ChildWithId(IDC_LD_U)),
                  *BereichVon(DirektesUBereiche(), offsetof(TEinfachBauteilRest, U)), false,
                  WbBereichLeser, {{"25", false}, {"35", false}, {"3,5", true}});

    TAnteilAendernStruct a{};
    std::strcpy(a.Anteil, "50");
    TAnteilAendernDialog anteil(nullptr, IDD_ANTEILAENDERN, &a);
    ASSERT_TRUE(anteil.Create());
    WbFeldPruefen(
        static_cast<TEdit*>(anteil.ChildWithId(IDC_AA_ANTEIL)),
        *BereichVon(FlaechenanteilBereiche(), offsetof(TEinfachBauteilRest, Flaechenanteil)), false,
        WbBereichLeser);
}

TEST(EingabefelderWieLeser, BaustoffDatensaetze) {
    TEditorUmgebung u;
    const auto stoff = BaustoffBereiche();
    TBaustoff m = WbBaustoff();
    TBaustoffInfoDialog info(nullptr, IDD_BAUSTOFF_INFO, &m, 0);
    ASSERT_TRUE(info.Create());
    const struct {
        int id;
        std::size_t feld;
    } felder[] = {{IDC_BI_DICHTE, offsetof(TBaustoffBild, Rohdichte)},
                  {IDC_BI_MUMIN, offsetof(TBaustoffBild, muMin)},
                  {IDC_BI_MUMAX, offsetof(TBaustoffBild, muMax)},
                  {IDC_BI_C, offsetof(TBaustoffBild, c)},
                  {IDC_BI_DICKE, offsetof(TBaustoffBild, Dicke)},
                  {IDC_BI_SD, offsetof(TBaustoffBild, s_dWert)}};
    for (const auto& f : felder) {
        WbFeldPruefen(static_cast<TEdit*>(info.ChildWithId(f.id)), *BereichVon(stoff, f.feld),
                      false, WbBaustoffLeser);
    }
    // lambda: 0 is "not given"; a formula below the range is refused like a typed number.
    WbFeldPruefen(static_cast<TEdit*>(info.ChildWithId(IDC_BI_LAMBDA)), LambdaBereich(), true,
                  WbBaustoffLeser,
                  {{"1/10^5", false}, {"0,00001", false}, {"1/10^3", true}, {"0", true}});

    TBaustoff sys = WbBaustoff();
    sys.Schluessel.Gruppe = 10;
    TBaustoffSystemInfoDialog system(nullptr, IDD_BAUSTOFF_SYSTEM, &sys, 0);
    ASSERT_TRUE(system.Create());
    const struct {
        int id;
        std::size_t feld;
    } systemfelder[] = {{IDC_BS_DICKE, offsetof(TBaustoffBild, Dicke)},
                        {IDC_BS_DICHTE, offsetof(TBaustoffBild, Rohdichte)},
                        {IDC_BS_ALPHA, offsetof(TBaustoffBild, Alpha)},
                        {IDC_BS_GTI, offsetof(TBaustoffBild, g_TI)}};
    for (const auto& f : systemfelder) {
        WbFeldPruefen(static_cast<TEdit*>(system.ChildWithId(f.id)), *BereichVon(stoff, f.feld),
                      false, WbBaustoffLeser);
    }

    TBaustoffHerstellerDialog hersteller(nullptr, IDD_BAUSTOFF_HERSTELLER, &m, 0);
    ASSERT_TRUE(hersteller.Create());
    WbFeldPruefen(static_cast<TEdit*>(hersteller.ChildWithId(IDC_BH_RW)),
                  *BereichVon(stoff, offsetof(TBaustoffBild, R_w)), false, WbBaustoffLeser);
}

// The cells of the layer table take the material ranges the readers check.
TEST(EingabefelderWieLeser, Schichttabelle) {
    const struct {
        int spalte;
        const TWertebereich* b;
    } spalten[] = {
        {1, BereichVon(SchichtBereiche(), offsetof(TBaustoffBild, Dicke))},
        {2, BereichVon(SchichtBereiche(), offsetof(TBaustoffBild, Rohdichte))},
        {4, &LambdaBereich()},
        {6, BereichVon(SchichtBereiche(), offsetof(TBaustoffBild, muMin))},
        {7, BereichVon(SchichtBereiche(), offsetof(TBaustoffBild, muMax))},
        {8, BereichVon(SchichtBereiche(), offsetof(TBaustoffBild, s_dWert))},
        {9, BereichVon(SchichtBereiche(), offsetof(TBaustoffBild, c))},
    };
    for (const auto& s : spalten) {
        SCOPED_TRACE(s.spalte);
        ASSERT_NE(s.b, nullptr);
        const TZellBereich z = ZellBereich(s.spalte);
        EXPECT_EQ(z.min, s.b->Min);
        EXPECT_EQ(z.max, s.b->Max);
        for (const char* text : {"2^-1074", "-2^-1074"}) {
            double wert = 0;
            std::string meldung;
            EXPECT_FALSE(ZellEingabePruefen(s.spalte, text, wert, meldung)) << text;
        }
        for (double x : {s.b->Min, s.b->Max}) {
            double wert = 0;
            std::string meldung;
            EXPECT_EQ(ZellEingabePruefen(s.spalte, WbText(x), wert, meldung),
                      x > 0 || s.spalte != 4)
                << x;
            EXPECT_EQ(WbBaustoffLeser(*s.b, wert), nullptr) << x;
        }
    }
}

// A system material stores lambda = d / R: the dialog refuses R and d whose lambda lies outside
// the range, names lambda, and leaves the material as it was.
TEST(EingabefelderWieLeser, SystembaustoffLambdaAusRUndDicke) {
    TEditorUmgebung u;
    TBaustoff sys = WbBaustoff();
    sys.Schluessel.Gruppe = 10;
    const double lambdaVorher = sys.Lambda;
    TMessageBoxProtokoll boxen;
    TDialogSkript skript;
    skript.skripte[IDD_BAUSTOFF_SYSTEM] = [&](TDialog& d) {
        auto* r = static_cast<TEdit*>(d.ChildWithId(IDC_BS_R));
        auto* dicke = static_cast<TEdit*>(d.ChildWithId(IDC_BS_DICKE));
        r->SetText("");
        r->Eintippen("1/10^6");
        dicke->SetText("");
        dicke->Eintippen("99999");
        d.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(d.IsWindow());
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        const std::string text = AnsiNachUtf8(boxen.Aufrufe()[0].text);
        EXPECT_NE(text.find("lambda = 99999000 W/(m·K)"), std::string::npos) << text;
        EXPECT_NE(text.find("lambda: Wert ist nicht im Bereich zwischen"), std::string::npos)
            << text;
        EXPECT_NE(text.find("0,001 und 1000000"), std::string::npos) << text;
        // Still open: an R that gives a possible lambda is taken.
        r->SetText("");
        r->Eintippen("2,5");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(BaustoffDatensatzZeigen(nullptr, sys, 0), IDOK);
    EXPECT_NE(sys.Lambda, lambdaVorher);
    EXPECT_DOUBLE_EQ(sys.Lambda, 99.999 / 2.5);
    EXPECT_EQ(BaustoffWertFalsch(sys), nullptr);
    EXPECT_EQ(boxen.Aufrufe().size(), 1u);
}

// A refused value never reaches the material, also when the dialog is then cancelled.
TEST(EingabefelderWieLeser, AbgelehnterWertErreichtDenBaustoffNicht) {
    TEditorUmgebung u;
    TBaustoff m = WbBaustoff();
    TMessageBoxProtokoll boxen;
    TDialogSkript skript;
    skript.skripte[IDD_BAUSTOFF_INFO] = [&](TDialog& d) {
        auto* rho = static_cast<TEdit*>(d.ChildWithId(IDC_BI_DICHTE));
        rho->SetText("");
        rho->Eintippen("2^-1074");
        d.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(d.IsWindow());
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    };
    EXPECT_EQ(BaustoffDatensatzZeigen(nullptr, m, 0), IDCANCEL);
    EXPECT_EQ(m.Rohdichte, 1800);
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text),
              "Rohdichte: Wert ist nicht im Bereich zwischen\n\n0 und 100000\n\nEingegeben: "
              "2^-1074 = 4,94065646e-324 (zu nahe an 0, um damit zu rechnen)");
}

// R_si and R_se of the type settings: OK with a value outside the range the readers check
// names the quantity and keeps the dialog open with the type unchanged; a formula within it,
// or an empty field (a kind without presets), is taken.
TEST(EingabefelderWieLeser, UebergangswiderstaendeDerTypeinstellungen) {
    TEditorUmgebung u;
    std::unique_ptr<TRBauteil> typ(Testwand());
    const double rsiVorher = typ->R_si;
    TBauteilTypDialog dlg(nullptr, IDD_BAUTEILTYP, typ.get());
    ASSERT_TRUE(dlg.Create());
    dlg.ShowWindow(SW_SHOW);
    auto* rsi = static_cast<TEdit*>(dlg.ChildWithId(IDC_BTT_RSI));
    auto* rse = static_cast<TEdit*>(dlg.ChildWithId(IDC_BTT_RSE));
    const struct {
        TEdit* feld;
        const char* text;
        const char* meldung; // null: taken
    } faelle[] = {
        {rsi, "1,5", "R_si: Wert ist nicht im Bereich zwischen\n\n0 und 1\n\nEingegeben: 1,5"},
        {rse, "2^-1074",
         "R_se: Wert ist nicht im Bereich zwischen\n\n0 und 1\n\nEingegeben: 2^-1074 = "
         "4,94065646e-324 (zu nahe an 0, um damit zu rechnen)"},
        {rsi, "-0,1", "R_si: Wert ist nicht im Bereich zwischen\n\n0 und 1\n\nEingegeben: -0,1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const std::string alt = f.feld->GetTextString();
        f.feld->SetText("");
        f.feld->Eintippen(f.text);
        TMessageBoxProtokoll boxen;
        dlg.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(dlg.IsWindow());
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text), f.meldung);
        EXPECT_EQ(typ->R_si, rsiVorher);
        f.feld->SetText(alt.c_str());
    }
    rsi->SetText("");
    rsi->Eintippen("0,13*1");
    rse->SetText("");
    TMessageBoxProtokoll boxen;
    dlg.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(boxen.Aufrufe().empty());
    EXPECT_DOUBLE_EQ(typ->R_si, 0.13);
    EXPECT_EQ(typ->R_se, 0.0);
    EXPECT_EQ(BauteiltypWertFalsch(*typ), nullptr);
}
