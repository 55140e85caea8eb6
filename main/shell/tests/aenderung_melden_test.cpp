// The project-changed notice: every open window of the registry gets the message in the fixed
// order, each change its own message; windows that are not open are left out; the list
// predicates find the window that shows a record, so that it is raised instead of opened
// twice.
#include "main/shell/aenderung_melden.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/tests/baum_umgebung.h"
#include "model/gesamtprojekt.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/fenster.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct TEmpfang {
    std::string name;
    WPARAM was;
};
std::vector<TEmpfang> gEmpfangen;

class TProtokollFenster : public TWindow {
public:
    explicit TProtokollFenster(std::string name) : TWindow(nullptr, "x"), name_(std::move(name)) {
        Create();
    }
    ~TProtokollFenster() override { FensterAustragen(this); }
    LRESULT EvGeaendert(WPARAM w, LPARAM) {
        gEmpfangen.push_back({name_, w});
        return 0;
    }

protected:
    bool Find(TEreignis& e) override {
        static const TAntworten<TProtokollFenster> t = TAntworten<TProtokollFenster>().Nachricht(
            WM_PROJEKT_GEAENDERT, &TProtokollFenster::EvGeaendert);
        return t.Suchen(this, e) || TWindow::Find(e);
    }

private:
    std::string name_;
};

class TRegisterTest : public testing::Test {
protected:
    void SetUp() override {
        ShellZustandZuruecksetzen();
        gEmpfangen.clear();
    }
    void TearDown() override {
        fenster.clear();
        ShellZustandZuruecksetzen();
        WaermeschutzWindow = FeuchteschutzWindow = nullptr;
    }
    TWindow* Neu(const std::string& name) {
        fenster.push_back(std::make_unique<TProtokollFenster>(name));
        return fenster.back().get();
    }
    std::vector<std::unique_ptr<TProtokollFenster>> fenster;
};

} // namespace

TEST_F(TRegisterTest, FesteReihenfolgeZweiMeldungenJeFenster) {
    TBaumVariante t = BaumVariante();
    TGesamtProjekt projekt("");
    TProjekt* eigene = projekt.AktuellesProjekt;
    projekt.AktuellesProjekt = t.v.get();
    OffenesProjekt = &projekt;

    // Entered in an order unlike the broadcast's.
    FensterEintragen(BauteilWindows, Neu("bauteileditor"), {t.wand});
    FensterEintragen(FensterWindows, Neu("fenstereditor"), {nullptr, nullptr, t.f1});
    SWRaumWindow = Neu("swraum");
    SWA1RaumWindow = Neu("swa1raum");
    ProjektWindow = Neu("projekt");
    ProjektGeoeffnet = 1;
    SWDatenWindow = Neu("swdaten");
    SWA1DatenWindow = Neu("swa1daten");
    GlaserVergleichWindow = Neu("glaservergleich");
    TempVergleichWindow = Neu("tempvergleich");
    FeuchteschutzWindow = Neu("feuchte");
    WaermeschutzWindow = Neu("waerme");
    FlaechenDatenWindow = Neu("flaechen");
    BauteilViewWindow = Neu("bauteilview");
    FassadenDatenWindow = Neu("fassaden");
    KfWCO2Window = Neu("kfw");
    EnergiebedarfsausweisWindow = Neu("ausweis");
    AnlagenbewertungWindow = Neu("anlagen");
    MassenDatenWindow = Neu("massen");
    EnergieDatenWindow = Neu("energie");
    ProjektDatenWindow = Neu("projektdaten");
    FensterEintragen(BauteilTempWindows, Neu("temp"));
    FensterEintragen(BauteilGlaserWindows, Neu("glaser"));
    FensterEintragen(FensterDatenWindows, Neu("fensterdaten"));
    FensterEintragen(VergleichDatenWindows, Neu("vergleich"), {t.wand});
    FensterEintragen(PeriodenDatenWindows, Neu("perioden"), {t.wand});
    FensterEintragen(BauteilDatenWindows, Neu("bauteildaten1"));
    FensterEintragen(BauteilDatenWindows, Neu("bauteildaten2"));
    FnstAusDateiWindow = Neu("fnstaus");
    FnstAusDateiWindowOffen = 1;
    BtAusDateiWindow = Neu("btaus");
    BtAusDateiWindowOffen = 1;
    // Not open: its flag is clear.
    Neu("niemand");

    const std::vector<std::string> reihe = {
        "btaus",        "fnstaus",  "bauteildaten1", "bauteildaten2",   "perioden",     "vergleich",
        "fensterdaten", "glaser",   "temp",          "projektdaten",    "energie",      "massen",
        "anlagen",      "ausweis",  "kfw",           "fassaden",        "bauteilview",  "flaechen",
        "waerme",       "feuchte",  "tempvergleich", "glaservergleich", "swa1daten",    "swdaten",
        "projekt",      "swa1raum", "swraum",        "fenstereditor",   "bauteileditor"};

    EXPECT_EQ(ProjektAenderungMelden(2, 0), 1);
    EXPECT_EQ(ProjektAenderungMelden(1, 0), 1);
    // Posted: nothing arrives before the caller has returned.
    EXPECT_TRUE(gEmpfangen.empty());
    TApplication::PumpWaitingMessages();
    ASSERT_EQ(gEmpfangen.size(), 2 * reihe.size());
    for (std::size_t i = 0; i < gEmpfangen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gEmpfangen[i].name, reihe[i % reihe.size()]);
        EXPECT_EQ(gEmpfangen[i].was, i < reihe.size() ? 2u : 1u);
    }
    OffenesProjekt = nullptr;
    projekt.AktuellesProjekt = eigene;
}

TEST_F(TRegisterTest, ProjektfensterNurBeiOffenemProjekt) {
    ProjektWindow = Neu("projekt");
    ProjektGeoeffnet = 0;
    ProjektAenderungMelden(2, 0);
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(gEmpfangen.empty());
}

TEST_F(TRegisterTest, PraedikateFindenDasGezeigteElement) {
    TBaumVariante t = BaumVariante();
    TWindow* typblatt = Neu("typblatt");
    TWindow* elementblatt = Neu("elementblatt");
    FensterEintragen(BauteilDatenWindows, typblatt, {t.wand});
    FensterEintragen(BauteilDatenWindows, elementblatt, {t.wand, t.aw});
    EXPECT_EQ(FensterSuchen(BauteilDatenWindows, BTDatenWindowListCondFunc1, t.aw), elementblatt);
    EXPECT_EQ(FensterSuchen(BauteilDatenWindows, BTDatenWindowListCondFunc2, t.wand), typblatt);
    EXPECT_EQ(FensterSuchen(BauteilDatenWindows, BTDatenWindowListCondFunc1, t.platte), nullptr);
    EXPECT_EQ(FensterSuchen(BauteilDatenWindows, BTDatenWindowListCondFunc2, t.dach), nullptr);

    TWindow* fensterblatt = Neu("fensterblatt");
    FensterEintragen(FensterDatenWindows, fensterblatt, {nullptr, nullptr, t.f1, t.w1});
    EXPECT_EQ(FensterSuchen(FensterDatenWindows, FensterDatenWindowListCondFunc1, t.w1),
              fensterblatt);
    EXPECT_EQ(FensterSuchen(FensterDatenWindows, FensterDatenWindowListCondFunc2, t.f1), nullptr);

    // Sections: a project type by its number, a catalogue type (-1) also by its key.
    TAbschnittSchluessel projekt{t.wand->TypNummer, {}, 1};
    TAbschnittSchluessel katalog{-1, {}, 1};
    katalog.Schluessel.Datenbank = 2;
    katalog.Schluessel.Nummer = 7;
    TWindow* temp = Neu("temp");
    FensterEintragen(BauteilTempWindows, temp, {t.wand, nullptr, nullptr, nullptr, katalog});
    TAbschnittSchluessel andererKatalog = katalog;
    andererKatalog.Schluessel.Nummer = 8;
    EXPECT_EQ(FensterSuchen(BauteilTempWindows, TempWindowListCondFunc1, &katalog), temp);
    EXPECT_EQ(FensterSuchen(BauteilTempWindows, TempWindowListCondFunc1, &andererKatalog), nullptr);
    EXPECT_EQ(FensterSuchen(BauteilTempWindows, TempWindowListCondFunc1, &projekt), nullptr);
    FensterInhaltSetzen(temp, {t.wand, nullptr, nullptr, nullptr, projekt});
    TAbschnittSchluessel andererBereich = projekt;
    andererBereich.Bereich = 2;
    EXPECT_EQ(FensterSuchen(BauteilTempWindows, GlaserWindowListCondFunc1, &projekt), temp);
    EXPECT_EQ(FensterSuchen(BauteilTempWindows, GlaserWindowListCondFunc1, &andererBereich),
              nullptr);

    // A window that goes leaves its list.
    fenster.clear();
    EXPECT_TRUE(BauteilDatenWindows.empty());
    EXPECT_TRUE(BauteilTempWindows.empty());
    EXPECT_EQ(FensterInhalt(typblatt), nullptr);
}
