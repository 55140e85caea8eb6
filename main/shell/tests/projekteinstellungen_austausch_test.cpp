// The project settings on viruzo's side: the exchange of a variant with the wizard's record,
// the climate copied into the component types, the recalculation and the whole operation.
#include "main/editors/editor_dienste.h"
#include "main/shell/projekteinstellungen_austausch.h"
#include "main/shell/projekteinstellungen_neuberechnung.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/projekt.h"
#include "platform/formulare/formular.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"
#include "wizards/projekteinstellungen.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Raw byte view of an object, used for offset arithmetic on record and variant images.
unsigned char* Bytes(void* p) {
    return static_cast<unsigned char*>(p);
}

// Every byte of the image a value of its offset, so that a moved field shows.
void Muster(void* p, std::size_t n, int saat) {
    for (std::size_t i = 0; i < n; ++i) {
        // Worked example with saat 7: byte 0 is 8 and byte 1 is 39. Every byte is between 1 and
        // 251, so a written zero or terminator stands out. Neighbouring bytes always differ, since
        // they step by 31 modulo 251.
        Bytes(p)[i] = static_cast<unsigned char>((i * 31 + std::size_t(saat)) % 251 + 1);
    }
}

} // namespace

TEST(EinstellungsAustausch, TabelleNenntDieFelderAnIhrenOffsets) {
    struct TZeile {
        std::size_t satz, breite, variante;
    };
    // Rows of the exchange at both ends of the record and at the awkward places.
    const TZeile zeilen[] = {
        {1294, 2, 156},  {1299, 1, 116},  {1302, 50, 163}, {1356, 8, 7576}, {1366, 1, 7616},
        {1395, 4, 248},  {1401, 3, 254},  {1428, 1, 281},  {1496, 1, 7617}, {1573, 1000, 602},
        {2606, 4, 1635}, {2631, 6, 1718}, {2897, 8, 4289}, {3005, 8, 4233}, {3053, 8, 4281},
        {3070, 2, 4297}, {3122, 2, 4349},
    };
    // Each listed record offset must appear in kEinstellungsFelder with the given width and
    // variant offset.
    for (const TZeile& z : zeilen) {
        bool gefunden = false;
        for (std::size_t i = 0; i < kEinstellungsFelderAnzahl; ++i) {
            const TEinstellungsFeld& f = kEinstellungsFelder[i];
            if (f.satz == z.satz) {
                gefunden = true;
                EXPECT_EQ(f.breite, z.breite) << z.satz;
                EXPECT_EQ(f.variante, z.variante) << z.satz;
            }
        }
        EXPECT_TRUE(gefunden) << z.satz;
    }
    // No field twice, none overlapping another, all inside both images.
    std::vector<int> belegt(sizeof(TProjekteinstellungenDaten), 0);
    for (std::size_t i = 0; i < kEinstellungsFelderAnzahl; ++i) {
        const TEinstellungsFeld& f = kEinstellungsFelder[i];
        // Asserted before the counting loop, so belegt is never indexed out of range.
        ASSERT_LE(f.satz + f.breite, sizeof(TProjekteinstellungenDaten));
        ASSERT_LE(f.variante + f.breite, sizeof(TProjektDaten));
        for (std::size_t b = f.satz; b < f.satz + f.breite; ++b) {
            EXPECT_EQ(belegt[b]++, 0) << f.satz;
        }
    }
}

// Every field of the table carries its bytes both ways; the plant block goes by r - 859 with
// the peak load's carrier and factor exchanged.
TEST(EinstellungsAustausch, JedesFeldUndDerAnlagenblockHinUndZurueck) {
    TProjekt v;
    // Only the TProjektDaten base is patterned and later compared, not the rest of the variant.
    Muster(static_cast<TProjektDaten*>(&v), sizeof(TProjektDaten), 7);
    TProjekteinstellungenDaten satz;
    EinstellungenFuellen(satz, v);
    const unsigned char* vb = Bytes(static_cast<TProjektDaten*>(&v));
    for (std::size_t i = 0; i < kEinstellungsFelderAnzahl; ++i) {
        const TEinstellungsFeld& f = kEinstellungsFelder[i];
        if (f.satz == 1302 || f.satz == 1573 || f.satz == 2955) {
            continue; // texts: terminated in the record
        }
        EXPECT_EQ(std::memcmp(Bytes(&satz) + f.satz, vb + f.variante, f.breite), 0) << f.satz;
    }
    // Worked example: r = 2637 reads q = 1778. r = 2685 and 2686 read 1834 and 1835. r = 2687 to
    // 2694 read 1826 to 1833. From r = 2695 the mapping is r - 859 again, giving 1836.
    for (std::size_t r = 2637; r < 2840; ++r) {
        std::size_t q = r - 859;
        if (r >= 2685 && r < 2687) {
            q = 1834 + (r - 2685);
        } else if (r >= 2687 && r < 2695) {
            q = 1826 + (r - 2687);
        }
        EXPECT_EQ(Bytes(&satz)[r], vb[q]) << r;
    }

    // Back: a patterned record lands at the same places.
    TProjekteinstellungenDaten zurueck;
    // Seed 3 gives a different pattern from the forward pass, so bytes left over from it cannot
    // pass.
    Muster(&zurueck, sizeof zurueck, 3);
    TProjekt w;
    EinstellungenUebernehmen(w, zurueck);
    const unsigned char* wb = Bytes(static_cast<TProjektDaten*>(&w));
    for (std::size_t i = 0; i < kEinstellungsFelderAnzahl; ++i) {
        const TEinstellungsFeld& f = kEinstellungsFelder[i];
        std::size_t n = f.breite;
        if (f.satz == 1302 || f.satz == 1573 || f.satz == 2955) {
            --n; // the last byte of a text becomes its terminator
        }
        EXPECT_EQ(std::memcmp(wb + f.variante, Bytes(&zurueck) + f.satz, n), 0) << f.satz;
    }
    // The plant block backwards in three pieces: the two swapped runs, then the rest from 2695 up
    // to 2839 at r - 859.
    EXPECT_EQ(std::memcmp(wb + 1834, Bytes(&zurueck) + 2685, 2), 0);
    EXPECT_EQ(std::memcmp(wb + 1826, Bytes(&zurueck) + 2687, 8), 0);
    EXPECT_EQ(std::memcmp(wb + 1836, Bytes(&zurueck) + 2695, 2840 - 2695), 0);
    // The text's last byte is zero even though every pattern byte is nonzero.
    EXPECT_EQ(w.Projekttext[49], 0);
}

TEST(EinstellungsAustausch, FuellenMitNullenUndUmrechnungen) {
    TProjekt v;
    v.Passivhaus = 1;
    v.Passivhaus_Grenzwert = 15;
    v.Niedrigenergiehaus = 1;
    v.Niedrigenergiehaus_Prozent = 30;
    v.Einstellung501 = 1;
    v.Ausgabeverfahren = 2;
    // An unterminated source text: the record below receives 49 'x' and a terminator.
    std::memset(v.SommerschutzText, 'x', sizeof v.SommerschutzText); // no terminator
    TProjekteinstellungenDaten satz;
    // The record is patterned first, so every zero checked below was written by
    // EinstellungenFuellen, not left over.
    Muster(&satz, sizeof satz, 5);
    EinstellungenFuellen(satz, v);
    // Description texts and the fields the variant does not fill are zero.
    const unsigned char null[1294] = {};
    // Everything before the first field of the table, at 1294, is zeroed.
    EXPECT_EQ(std::memcmp(&satz, null, 1294), 0);
    EXPECT_EQ(satz.Bilanzverfahren, 0);
    EXPECT_EQ(satz.Ausnutzungsgrad, 0.0);
    EXPECT_EQ(satz.FuerAlleBauteile, 0);
    EXPECT_EQ(satz.Reserviert1475, 0);
    EXPECT_EQ(satz.Passivhaus, 1);
    EXPECT_DOUBLE_EQ(satz.PassivhausQh, 15);
    EXPECT_EQ(satz.ErhoehteAnforderungen, 1);
    EXPECT_DOUBLE_EQ(satz.Unterschreitung, 30);
    EXPECT_EQ(std::string(satz.SWKommentar), std::string(49, 'x'));

    struct TDarstellung {
        double variante;
        int16_t satz;
    };
    // Any WRG_Kennwert above zero (1.0, 0.5) gives 1; zero or a negative value gives 0.
    for (TDarstellung f : {TDarstellung{1.0, 1}, {0.5, 1}, {0.0, 0}, {-1.0, 0}}) {
        v.WRG_Kennwert = f.variante;
        EinstellungenFuellen(satz, v);
        EXPECT_EQ(satz.Darstellungsvariante, f.satz) << f.variante;
    }
    struct TWarnung {
        int16_t variante;
        uint8_t satz;
    };
    // Any nonzero value gives 1. 256 shows that the value is not simply cut to a byte, which would
    // give 0.
    for (TWarnung f : {TWarnung{0, 0}, {1, 1}, {-3, 1}, {256, 1}}) {
        v.Klima.TauwasserGrenzeReduziert = f.variante;
        EinstellungenFuellen(satz, v);
        EXPECT_EQ(satz.TauwasserWarnung, f.satz) << f.variante;
    }
}

TEST(EinstellungsAustausch, ZuruecknehmenSchaltetPassivhausAusUndRechnetUm) {
    TProjekteinstellungenDaten satz;
    TProjekt v;
    // Starting from a record filled from a default variant, so the fields not set here hold the
    // variant's own values.
    EinstellungenFuellen(satz, v);
    satz.Passivhaus = 1;
    satz.PassivhausQh = 15;
    satz.ErhoehteAnforderungen = 1;
    satz.Unterschreitung = 25;
    // Reserved and balance fields are set nonzero in the record. The checks after the loop still
    // expect the passive-house and low-energy fields cleared, and Einstellung501 reset to 0.
    satz.Reserviert1475 = 1;
    satz.Bilanzverfahren = 2;
    satz.Ausnutzungsgrad = 58;
    v.Ausgabeverfahren = 1;
    v.Einstellung501 = 1;
    std::string sechzig(60, 's');
    // 60 's' are offered; the variant keeps 49 of them and a terminator.
    std::memcpy(satz.SWKommentar, sechzig.data(), sizeof satz.SWKommentar);
    struct TFall {
        int16_t darstellung;
        double wrg;
        uint8_t warnung;
        int16_t grenze;
    };
    for (TFall f :
         {TFall{0, -1.0, 0, 0}, {1, 1.0, 1, 1}, {2, -1.0, 0xFF, -1}, {1, 1.0, 0x80, -128}}) {
        satz.Darstellungsvariante = f.darstellung;
        satz.TauwasserWarnung = f.warnung;
        EinstellungenUebernehmen(v, satz);
        EXPECT_EQ(v.WRG_Kennwert, f.wrg) << f.darstellung;
        EXPECT_EQ(v.Klima.TauwasserGrenzeReduziert, f.grenze) << int(f.warnung);
    }
    EXPECT_EQ(v.Passivhaus, 0);
    EXPECT_EQ(v.Passivhaus_Grenzwert, 0.0);
    EXPECT_EQ(v.Niedrigenergiehaus, 0);
    EXPECT_EQ(v.Niedrigenergiehaus_Prozent, 0.0);
    EXPECT_EQ(v.Einstellung501, 0);
    EXPECT_EQ(v.Ausgabeverfahren, 1); // not taken back
    EXPECT_EQ(std::string(v.SommerschutzText), std::string(49, 's'));
    EXPECT_EQ(v.SommerschutzText[49], 0);
}

namespace {

// Records the calls of the recalculation instead of computing.
struct TProtokollSchritte : TNeuberechnungSchritte {
    // Each overridden step appends one line instead of computing, so the tests see the order of
    // the steps and their normal/low flag.
    std::vector<std::string> aufrufe;
    void BauteilFeuchte(TRBauteil& b) override {
        aufrufe.push_back("Feuchte " + std::to_string(b.TypNummer));
    }
    void BauteilEnEV(TRBauteil& b, int, int, bool normal) override {
        aufrufe.push_back("EnEV " + std::to_string(b.TypNummer) +
                          (normal ? " normal" : " niedrig"));
    }
    void MinFugenklasse(TProjekt&) override { aufrufe.push_back("Fugenklasse"); }
    void FensterNeu(TProjekt&, TRFenster& f) override {
        aufrufe.push_back("Fenster " + std::to_string(f.TypNummer));
    }
    void FassadeGroessen(TProjekt&, TFassade&, int, int, bool normal) override {
        aufrufe.push_back(std::string("Fassade") + (normal ? " normal" : " niedrig"));
    }
    void EnEV(TProjekt&) override { aufrufe.push_back("Bilanz"); }
};

// Creates a component type carrying its own climate values (99, proof kind 2, surface rule on,
// comment "eigen"), so tests see which values are overwritten. Types get TypNummer 0, 1, … in the
// order they are added.
TRBauteil* Bauteil(TProjekt& v, int art, int lage) {
    auto* b = new TRBauteil;
    b->Bauteilart = int16_t(art);
    b->Lage = int16_t(lage);
    b->Klima.DiffusionsnachweisArt = 2;
    b->Klima.Theta_se_V_Berechnen = 1;
    std::strcpy(b->Klima.NachweisKommentar, "eigen");
    b->Klima.Theta_e_T = 99;
    b->Klima.Theta_se_V = 99;
    b->FlaechenanteilNeu();
    v.BauteilNeu(b);
    return b;
}

} // namespace

TEST(Neuberechnung, AufrufeInIhrerReihenfolge) {
    TProjekt v;
    Bauteil(v, 0, 0);
    Bauteil(v, 2, 0);
    v.FensterNeu(new TRFenster);
    v.Fassaden->Add(new TFassade);
    // Two runs on the same variant. Innentemperatur 1 gives "niedrig" steps and
    // NormaleInnentemperatur 0; 0 gives "normal" and 1.
    for (int innen : {0, 1}) {
        v.Innentemperatur = int16_t(innen);
        TProtokollSchritte s;
        VarianteNeuberechnen(v, s);
        const char* art = innen == 1 ? " niedrig" : " normal";
        // Order: humidity then EnEV per component type, then the joint class, each window, each
        // facade, and the balance last.
        const std::vector<std::string> erwartet = {"Feuchte 0",
                                                   std::string("EnEV 0") + art,
                                                   "Feuchte 1",
                                                   std::string("EnEV 1") + art,
                                                   "Fugenklasse",
                                                   "Fenster 0",
                                                   std::string("Fassade") + art,
                                                   "Bilanz"};
        EXPECT_EQ(s.aufrufe, erwartet);
        EXPECT_EQ(v.NormaleInnentemperatur, innen == 1 ? 0 : 1);
    }
}

TEST(Neuberechnung, KlimaInDieBauteileNachIhrerArt) {
    TProjekt v;
    v.Klima.Theta_e_T = -10;
    v.Klima.Theta_x1_T = 5;
    v.Klima.Theta_x2_T = 8;
    v.Klima.Theta_se_V = 12;
    v.Theta_se_V_2 = 20;
    v.Klima.Phi_i_T = 0.55;
    v.Klima.DiffusionsnachweisArt = 0;
    v.Temperaturen.Theta_e_Winter = -14;
    struct TFall {
        int art, lage;
        double tauTe, verdTWand;
    };
    // Worked example: ceilings with Lage 3 or 4 and partition walls take Theta_x1_T (5); ground
    // contact takes Theta_x2_T (8); the rest keep -10. Roofs and the ceiling with Lage 0 take
    // Theta_se_V_2 (20); the rest keep Klima.Theta_se_V (12).
    const TFall faelle[] = {
        {0, 0, -10, 12},                                 // outer wall keeps the copied values
        {2, 0, -10, 20},                                 // steep roof: the roof surface temperature
        {3, 0, -10, 20},                                 // flat roof
        {4, 0, -10, 20},                                 // ceiling under the roof
        {4, 3, 5, 12},                                   // ceiling to unheated rooms
        {4, 4, 5, 12},   {4, 1, -10, 12}, {5, 0, 8, 12}, // in contact with the ground
        {6, 0, 5, 12},                                   // partition wall
        {8, 0, -10, 12},                                 // door
    };
    std::vector<TRBauteil*> bauteile;
    for (const TFall& f : faelle) {
        bauteile.push_back(Bauteil(v, f.art, f.lage));
    }
    TProtokollSchritte s;
    KlimaInBauteileKopieren(v, s);
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        const TRBauteil& b = *bauteile[i];
        EXPECT_DOUBLE_EQ(b.Klima.Theta_e_T, faelle[i].tauTe) << i;
        EXPECT_DOUBLE_EQ(b.Klima.Theta_se_V, faelle[i].verdTWand) << i;
        EXPECT_DOUBLE_EQ(b.Klima.Phi_i_T, 0.55) << i;
        EXPECT_DOUBLE_EQ(b.Temperaturen.Theta_e_Winter, -14) << i;
        // Its own kind of proof, surface rule and comment stay.
        EXPECT_EQ(b.Klima.DiffusionsnachweisArt, 2) << i;
        EXPECT_EQ(b.Klima.Theta_se_V_Berechnen, 1) << i;
        EXPECT_STREQ(b.Klima.NachweisKommentar, "eigen") << i;
    }
    // One logged step per component type.
    EXPECT_EQ(s.aufrufe.size(), std::size(faelle));
}

namespace {

// Logs the calls of the settings operation. Assistent lets a test edit the record and returns
// ergebnis: 1 confirms, 0 cancels. GeaendertSetzen and Aktualisieren still run their base
// versions, so ProjektGeaendert really changes. The report window and the window editors are only
// logged.
struct TProtokollUmgebung : TProjekteinstellungenUmgebung {
    std::vector<std::string> aufrufe;
    int ergebnis = 1;
    std::function<void(TProjekteinstellungenDaten&)> eingabe;
    void BerichtsfensterSchliessen() override { aufrufe.push_back("Berichtsfenster"); }
    int Assistent(TProjekteinstellungenDaten& satz) override {
        aufrufe.push_back("Assistent");
        if (eingabe) {
            eingabe(satz);
        }
        return ergebnis;
    }
    void GeaendertSetzen() override {
        aufrufe.push_back("Geaendert");
        TProjekteinstellungenUmgebung::GeaendertSetzen();
    }
    void Aktualisieren() override {
        aufrufe.push_back("Aktualisieren");
        TProjekteinstellungenUmgebung::Aktualisieren();
    }
    void FenstereditorenAktualisieren() override { aufrufe.push_back("Fenstereditoren"); }
};

class ProjekteinstellungenAendernTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset before and after each test, so ProjektGeaendert and the shell state do not leak
        // between tests.
        ShellZustandZuruecksetzen();
        EditorDienste().AenderungMelden = [this](int was, int quelle) {
            meldungen.push_back({was, quelle});
        };
    }
    void TearDown() override {
        // Cleared because the handler captures this fixture.
        EditorDienste().AenderungMelden = nullptr;
        ShellZustandZuruecksetzen();
    }
    std::vector<std::pair<int, int>> meldungen;
};

} // namespace

TEST_F(ProjekteinstellungenAendernTest, AbbruchLaesstDieVarianteUnveraendert) {
    TProjekt v;
    v.Passivhaus = 1;
    Bauteil(v, 0, 0);
    // A byte image of the whole data, compared after the cancelled run.
    TProjektDaten vorher = v.Abbild();
    TProtokollUmgebung u;
    u.ergebnis = 0;
    // The record is edited, but the wizard reports cancel, so the edit must not land.
    u.eingabe = [](TProjekteinstellungenDaten& s) { s.GebTyp = 2; };
    TProtokollSchritte s;
    ProjekteinstellungenAendern(v, u, s);
    EXPECT_EQ(std::memcmp(&vorher, static_cast<TProjektDaten*>(&v), sizeof vorher), 0);
    // On cancel, only the report window is closed and the wizard shown; nothing is recalculated or
    // reported.
    EXPECT_EQ(u.aufrufe, (std::vector<std::string>{"Berichtsfenster", "Assistent"}));
    EXPECT_TRUE(s.aufrufe.empty());
    EXPECT_EQ(ProjektGeaendert, 0);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(ProjekteinstellungenAendernTest, BestaetigtGeaendertNeuberechnetUndGemeldet) {
    TProjekt v;
    v.Passivhaus = 1;
    v.Niedrigenergiehaus = 1;
    Bauteil(v, 5, 0);
    TProtokollUmgebung u;
    u.eingabe = [](TProjekteinstellungenDaten& s) {
        s.GebTyp = 1;
        s.TauTErdreich = 7;
    };
    TProtokollSchritte s;
    TMessageBoxProtokoll boxen;
    ProjekteinstellungenAendern(v, u, s);
    EXPECT_EQ(u.aufrufe, (std::vector<std::string>{"Berichtsfenster", "Assistent", "Geaendert",
                                                   "Aktualisieren", "Fenstereditoren"}));
    // GebTyp from the record becomes the variant's Nutzung.
    EXPECT_EQ(v.Nutzung, 1);
    EXPECT_EQ(v.Passivhaus, 0);
    EXPECT_EQ(v.Niedrigenergiehaus, 0);
    EXPECT_EQ(ProjektGeaendert, 1);
    // Exactly one change report, with what 2 and source 0.
    EXPECT_EQ(meldungen, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(s.aufrufe.back(), "Bilanz");
    // Without the box ticked no question is asked and the component keeps its climate.
    EXPECT_TRUE(boxen.Aufrufe().empty());
    // 99 is the helper's own value, so the component's climate was not copied.
    EXPECT_DOUBLE_EQ(v.Bauteile->begin()[0]->Klima.Theta_e_T, 99);
}

TEST_F(ProjekteinstellungenAendernTest, KlimafrageJaKopiertNeinNicht) {
    for (int antwort : {IDYES, IDNO}) {
        TProjekt v;
        TRBauteil* b = Bauteil(v, 5, 0);
        TProtokollUmgebung u;
        u.eingabe = [](TProjekteinstellungenDaten& s) {
            s.FuerAlleBauteile = 1;
            s.TauTErdreich = 7;
        };
        TProtokollSchritte s;
        // The message box is answered with this iteration's choice.
        TMessageBoxProtokoll boxen({antwort});
        ProjekteinstellungenAendern(v, u, s);
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].caption, Utf8NachAnsi("Klimadaten übernehmen"));
        EXPECT_EQ(boxen.Aufrufe()[0].text,
                  Utf8NachAnsi("Die Klima- und Temperaturdaten aller Bauteile werden geändert!\n"
                               "Fortfahren?"));
        EXPECT_EQ(boxen.Aufrufe()[0].type, UINT(MB_YESNO | MB_ICONQUESTION));
        EXPECT_DOUBLE_EQ(b->Klima.Theta_e_T, antwort == IDYES ? 7 : 99);
        // The variant takes the ground temperature whatever the answer; only copying it into the
        // components depends on the answer.
        EXPECT_DOUBLE_EQ(v.Klima.Theta_x2_T, 7);
    }
    // A variant without component types is never asked.
    TProjekt leer;
    TProtokollUmgebung u;
    u.eingabe = [](TProjekteinstellungenDaten& s) { s.FuerAlleBauteile = 1; };
    TProtokollSchritte s;
    TMessageBoxProtokoll boxen;
    ProjekteinstellungenAendern(leer, u, s);
    EXPECT_TRUE(boxen.Aufrufe().empty());
}

// The real wizard, scripted: the humidity typed in per cent reaches the variant as a fraction.
TEST_F(ProjekteinstellungenAendernTest, AssistentGeskriptetBisInDieVariante) {
    TProjekt v;
    v.Klima.Phi_i_T = 0.5;
    // Opens the climate page and finds the stored 0.5 shown as "50". It types 80, then moves on
    // three pages, finishes and closes. The cast assumes every modal form shown here is the
    // settings form.
    auto alt = formulare::SetFormModalHaken([](formulare::TForm& f) {
        auto& p = static_cast<TFormProjekteinstellungen&>(f);
        p.ButtonKlimaschutz->Click();
        EXPECT_EQ(p.EditID107->Text(), "50");
        p.EditID107->SetText("80");
        for (int i = 0; i < 3; ++i) {
            p.BitBtnWeiter->Click();
        }
        p.BitBtnFertig->Click();
        p.BitBtnClose->Click();
    });
    TProjekteinstellungenUmgebung u;
    TProtokollSchritte s;
    ProjekteinstellungenAendern(v, u, s);
    // The previous hook is restored right after the call, before any check.
    formulare::SetFormModalHaken(alt);
    // 80 per cent arrives as 0.8, compared with a small tolerance for the floating-point
    // conversion.
    EXPECT_NEAR(v.Klima.Phi_i_T, 0.8, 1e-12);
    EXPECT_EQ(ProjektGeaendert, 1);
}
