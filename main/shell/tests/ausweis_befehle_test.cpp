// The certificate and KfW CO2 commands: the byte maps between the model and the two wizard
// records, and the commands with scripted wizards in a running shell: messages, modified
// mark, window opened or not.
#include "main/report/formelzeichen.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/anlagen_angaben.h"
#include "main/shell/ausweis_befehle.h"
#include "main/shell/berichtfenster_oeffnen.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/schicht.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "platform/formulare/formular.h"
#include "wizards/ausweis.h"

#include <QTest>
#include <QWidget>

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One field carried: record offset, variant or project offset, bytes, bytes carried back
// (the rest of a text field stays).
struct TFeld {
    // The offsets are raw byte positions inside the record and inside the data base of the variant
    // or project, so they hold only as long as neither layout moves; a shifted field makes every
    // comparison of it fail.
    std::size_t satz;
    std::size_t modell;
    std::size_t breite;
};

// Each text field is followed by one spare byte on both sides. For example, {6, 324, 59} covers
// record bytes 6 to 64 with record byte 65 left for the terminator, and model bytes 324 to 382
// with model byte 383 behind it. The next entry therefore starts at 66 and 384. The tests treat
// every width of 49 or more as text.
const TFeld kAusweisFelder[] = {
    {0, 8522, 4},   {4, 322, 2},     {6, 324, 59},    {66, 384, 2},    {68, 386, 49},
    {118, 436, 1},  {119, 437, 49},  {169, 487, 8},   {177, 1639, 2},  {179, 1641, 49},
    {229, 8526, 1}, {230, 8527, 49}, {280, 8577, 49}, {330, 8627, 49}, {380, 8677, 1},
    {381, 8678, 1}, {382, 8679, 49}, {432, 8729, 49}, {482, 8779, 49}, {532, 8829, 1},
    {533, 8830, 1}, {534, 8831, 49}, {584, 8881, 49}, {634, 8931, 49}, {684, 8981, 1},
    {685, 8982, 2},
};

// The cast to the data base comes first, so offsets count from the start of TProjektDaten and not
// from wherever the derived object begins.
std::uint8_t* Bytes(TProjekt& v) {
    return reinterpret_cast<std::uint8_t*>(static_cast<TProjektDaten*>(&v));
}
std::uint8_t* Bytes(TGesamtProjekt& p) {
    return reinterpret_cast<std::uint8_t*>(static_cast<TGesamtProjektDaten*>(&p));
}
// The wizard records are plain structs, so their bytes are addressed from the start of the object.
std::uint8_t* Bytes(void* satz) {
    return static_cast<std::uint8_t*>(satz);
}

// A byte pattern without zeros, different per field.
std::uint8_t Muster(std::size_t feld, std::size_t i) {
    // The result always lies in 'A' to 'Z', so no byte is zero and none can pass for a terminator.
    // A step of 7 per field makes neighbouring fields differ: field 1 at byte 0 gives 'H', while
    // field 0 gives 'A'.
    return std::uint8_t('A' + (feld * 7 + i) % 26);
}

} // namespace

// Every field listed in the table is written into the variant and must arrive at its record
// offset. The text checks also prove that only the listed width is copied.
TEST(AusweisDaten, VarianteInDenSatzNachDerTabelle) {
    TProjekt v;
    for (std::size_t f = 0; f < std::size(kAusweisFelder); ++f) {
        // Texts fill their whole field, one byte more than is carried.
        const std::size_t n = kAusweisFelder[f].breite >= 49 ? kAusweisFelder[f].breite + 1
                                                             : kAusweisFelder[f].breite;
        for (std::size_t i = 0; i < n; ++i) {
            Bytes(v)[kAusweisFelder[f].modell + i] = Muster(f, i);
        }
    }
    // This is checked at the end against NormaleInnentemperaturen, which is not one of the table's
    // fields.
    v.NormaleInnentemperatur = 1;
    // An entered e_P: no plant that determines a statement.
    v.AnlagenVerfahren = 3;
    TEBAusweisDaten d;
    // The 0x55 fill makes any byte that AusweisDatenFuellen does not set show up. It is what lets
    // the zero check behind each text prove that the record is cleared first.
    std::memset(static_cast<void*>(&d), 0x55, sizeof d);
    AusweisDatenFuellen(d, v);
    for (std::size_t f = 0; f < std::size(kAusweisFelder); ++f) {
        SCOPED_TRACE(kAusweisFelder[f].satz);
        for (std::size_t i = 0; i < kAusweisFelder[f].breite; ++i) {
            EXPECT_EQ(Bytes(&d)[kAusweisFelder[f].satz + i], Muster(f, i));
        }
        // The byte behind a text is zero: the record starts zeroed.
        if (kAusweisFelder[f].breite >= 49) {
            EXPECT_EQ(Bytes(&d)[kAusweisFelder[f].satz + kAusweisFelder[f].breite], 0);
        }
    }
    // A freshly filled record carries no change mark.
    EXPECT_EQ(d.Geaendert, 0);
    EXPECT_EQ(d.NormaleInnentemperaturen, 1);
}

// The wizard opens on what the plant says where the plant determines a statement: a stored
// default the plant contradicts gives way, an own text that refines the plant's word stays,
// and a plant that determines nothing leaves the stored statements alone.
TEST(AusweisDaten, AssistentZeigtWasDieAnlageSagt) {
    // One plant per case, with the wizard choice, text and minimum air change that both the record
    // and the printed certificate must show for it.
    struct TFall {
        const char* was;
        void (*anlage)(TProjekt&);
        int16_t warmwasserWahl;
        const char* warmwasser;
        int16_t traegerWahl;
        const char* traeger;
        int16_t luftwechsel;
    };
    const TFall faelle[] = {
        {"Beispielanlage 6, elektrische Durchlauferhitzer",
         [](TProjekt& v) {
             v.AnlagenVerfahren = 1;
             v.BeispielanlageNr = 5;
         },
         1, "dezentral", 10, "Strom-Mix", 1},
        {"Beispielanlage 2, Kessel ohne Brennstoff",
         [](TProjekt& v) {
             v.AnlagenVerfahren = 1;
             v.BeispielanlageNr = 1;
         },
         0, "zentral", 1, "Erdgas", 0},
        {"eigener Text, der die Anlage genauer sagt",
         [](TProjekt& v) {
             v.AnlagenVerfahren = 1;
             v.BeispielanlageNr = 5;
             // Choice 2 with an own text. The next two cases keep the same plant and vary only the
             // text: the refining text keeps choice 2, and the contradicting one falls back to
             // choice 1 and "dezentral".
             v.AusweisWarmwasserWahl = 2;
             std::strcpy(v.AusweisWarmwasser, "Dezentral, elektrischer Durchlauferhitzer");
         },
         2, "Dezentral, elektrischer Durchlauferhitzer", 10, "Strom-Mix", 1},
        {"eigener Text gegen die Anlage",
         [](TProjekt& v) {
             v.AnlagenVerfahren = 1;
             v.BeispielanlageNr = 5;
             v.AusweisWarmwasserWahl = 2;
             std::strcpy(v.AusweisWarmwasser, "zentral mit Zirkulation");
         },
         1, "dezentral", 10, "Strom-Mix", 1},
        {"Tabellenverfahren, Durchlauferhitzer und Gaskessel",
         [](TProjekt& v) {
             v.AnlagenVerfahren = 2;
             v.TrinkwasserTabV = 1;
             v.TW_VerteilungStraenge = 1;
             v.TW_ErzeugerArt = 7;
             v.HeizungTabV = 1;
             v.H_Erzeuger1Art = 3;
             v.H_Erzeuger1Energietraeger = 1;
             v.LueftungTabV = 1;
         },
         1, "dezentral", 1, "Erdgas", 1},
        {"eingegebenes e_P", [](TProjekt& v) { v.AnlagenVerfahren = 3; }, 0, "zentral", 1, "Erdgas",
         0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        TProjekt v;
        v.NormaleInnentemperatur = 1;
        // The stored air change is 0, so any 1 expected for a case comes from the plant.
        v.AusweisMindestluftwechsel = 0;
        f.anlage(v);
        TEBAusweisDaten d;
        AusweisDatenFuellen(d, v);
        EXPECT_EQ(d.Warmwasser, f.warmwasserWahl);
        EXPECT_STREQ(d.WarmwasserText, f.warmwasser);
        EXPECT_EQ(d.Energietraeger, f.traegerWahl);
        EXPECT_STREQ(d.EnergietraegerText, f.traeger);
        EXPECT_EQ(d.Mindestluftwechsel, f.luftwechsel);
        // The certificate prints the same.
        EXPECT_EQ(AusweisWarmwasserText(v), f.warmwasser);
        EXPECT_EQ(AusweisEnergietraegerText(v), f.traeger);
        EXPECT_EQ(AusweisMindestluftwechsel(v), f.luftwechsel);
        // Taken back, the variant holds what the wizard showed.
        AusweisDatenUebernehmen(v, d);
        EXPECT_STREQ(v.AusweisWarmwasser, f.warmwasser);
    }
}

// This is the reverse direction: every field listed in the table, set in the record, must land at
// its variant offset.
TEST(AusweisDaten, SatzInDieVarianteNachDerTabelle) {
    TEBAusweisDaten d;
    for (std::size_t f = 0; f < std::size(kAusweisFelder); ++f) {
        for (std::size_t i = 0; i < kAusweisFelder[f].breite; ++i) {
            Bytes(&d)[kAusweisFelder[f].satz + i] = Muster(f, i);
        }
    }
    // These two flags are set against the grain: Geaendert is 1, and the inside temperature flag
    // is 0 while the variant holds 1. The end of the test shows the temperature flag does not
    // travel back.
    d.Geaendert = 1;
    d.NormaleInnentemperaturen = 0;
    TProjekt v;
    v.NormaleInnentemperatur = 1;
    // The last bytes of the text fields hold something before.
    for (std::size_t o : {383u, 435u, 486u, 1690u}) {
        Bytes(v)[o] = 'x';
    }
    AusweisDatenUebernehmen(v, d);
    for (std::size_t f = 0; f < std::size(kAusweisFelder); ++f) {
        SCOPED_TRACE(kAusweisFelder[f].modell);
        for (std::size_t i = 0; i < kAusweisFelder[f].breite; ++i) {
            EXPECT_EQ(Bytes(v)[kAusweisFelder[f].modell + i], Muster(f, i));
        }
    }
    // Heating, hot water and renewables end in a zero byte; the other kind of ventilation keeps
    // its last byte; the inside temperature flag is not written back.
    EXPECT_EQ(Bytes(v)[383], 0);
    EXPECT_EQ(Bytes(v)[435], 0);
    EXPECT_EQ(Bytes(v)[486], 0);
    EXPECT_EQ(Bytes(v)[1690], 'x');
    EXPECT_EQ(v.NormaleInnentemperatur, 1);
}

// These are the project-level KfW data. The table is built in code: two 2-byte fields, then per
// state s (0 and 1) three k-indexed groups, followed by per-state flags, an 8-byte value and a
// 2046-byte block.
TEST(KfWDaten, ProjektUndSatzNachDerTabelle) {
    TTestVerzeichnis verzeichnis;
    TGesamtProjekt p(verzeichnis.Pfad());
    // Three variants with names V0 to V2 give the record three names to list.
    for (int i = 0; i < 3; ++i) {
        auto* v = new TProjekt;
        std::snprintf(v->Name, sizeof v->Name, "V%d", i);
        v->Variantennummer = int16_t(i);
        p.Projekte->Add(v);
    }
    std::vector<TFeld> felder = {{0, 3826, 2}, {2, 3828, 2}};
    for (int s = 0; s < 2; ++s) {
        for (int k = 0; k < 3; ++k) {
            felder.push_back(
                {std::size_t(4 + 6 * s + 2 * k), std::size_t(7924 + 6 * s + 2 * k), 2});
            felder.push_back(
                {std::size_t(16 + 150 * s + 50 * k), std::size_t(7936 + 150 * s + 50 * k), 49});
            felder.push_back(
                {std::size_t(316 + 24 * s + 8 * k), std::size_t(8236 + 24 * s + 8 * k), 8});
            felder.push_back(
                {std::size_t(364 + 24 * s + 8 * k), std::size_t(8284 + 24 * s + 8 * k), 8});
        }
        felder.push_back({std::size_t(412 + s), std::size_t(8332 + s), 1});
        felder.push_back({std::size_t(414 + s), std::size_t(8334 + s), 1});
        felder.push_back({std::size_t(416 + 8 * s), std::size_t(8336 + 8 * s), 8});
        // The 2046-byte blocks lie 2047 apart: record 432 and 2479, model 3830 and 5877.
        felder.push_back({std::size_t(432 + 2047 * s), std::size_t(3830 + 2047 * s), 2046});
    }
    for (std::size_t f = 0; f < felder.size(); ++f) {
        for (std::size_t i = 0; i < felder[f].breite; ++i) {
            Bytes(p)[felder[f].modell + i] = Muster(f, i);
        }
    }
    TKfWCO2Daten d;
    // Bytes the fill does not write stay 0x55, so the zero check on the unused names proves that
    // they are cleared.
    std::memset(static_cast<void*>(&d), 0x55, sizeof d);
    KfWDatenFuellen(d, p);
    for (std::size_t f = 0; f < felder.size(); ++f) {
        SCOPED_TRACE(felder[f].satz);
        for (std::size_t i = 0; i < felder[f].breite; ++i) {
            // ASSERT stops at the first wrong byte of a field instead of reporting up to 2046
            // failures.
            ASSERT_EQ(Bytes(&d)[felder[f].satz + i], Muster(f, i));
        }
    }
    // Three variants: three names, the other seven empty.
    EXPECT_STREQ(d.VariantenNamen[0], "V0");
    EXPECT_STREQ(d.VariantenNamen[2], "V2");
    // Names 3 to 9 must be zero in every byte, not just at the start, so nothing of the 0x55 fill
    // remains.
    for (int i = 3; i < 10; ++i) {
        for (char c : d.VariantenNamen[i]) {
            ASSERT_EQ(c, 0) << i;
        }
    }

    // And back, with another pattern; the names do not go back.
    for (std::size_t f = 0; f < felder.size(); ++f) {
        for (std::size_t i = 0; i < felder[f].breite; ++i) {
            // A shift of 3 fields moves the letters by 21 places, so any byte not carried back
            // still shows the first pattern.
            Bytes(&d)[felder[f].satz + i] = Muster(f + 3, i);
        }
    }
    // The name is changed in the record, but the variant still reads "V0" afterwards, which shows
    // that names are only filled, never taken back.
    std::strcpy(d.VariantenNamen[0], "anders");
    KfWDatenUebernehmen(p, d);
    for (std::size_t f = 0; f < felder.size(); ++f) {
        SCOPED_TRACE(felder[f].modell);
        for (std::size_t i = 0; i < felder[f].breite; ++i) {
            ASSERT_EQ(Bytes(p)[felder[f].modell + i], Muster(f + 3, i));
        }
    }
    EXPECT_STREQ((*p.Projekte)[0]->Name, "V0");
}

// ---- The commands in a running shell ----

namespace {

// This counts TTestBericht windows built by the report factories. SetUp resets it, and several
// tests expect 0 to prove that no window was made.
int gGemacht = 0;

// The report factories for the two commands build this window. It keeps the view number and title
// it was given, so the tests can check what the command asked for.
class TTestBericht : public TMDIChild {
public:
    TTestBericht(TMDIClient& c, const char* titel, int ansicht)
        : TMDIChild(c, titel), Ansicht(ansicht), Titel(titel) {
        ++gGemacht;
    }
    // The window calls FensterAustragen with itself when it is destroyed.
    ~TTestBericht() override { FensterAustragen(this); }
    int Ansicht;
    std::string Titel;
};

class TAusweisBefehlTest : public testing::Test {
protected:
    // The order matters: the shell must be running on its copy of "x.pbt" before an open project
    // exists. The factories and the saved wizard hooks are put in place before any test replaces
    // them, and the counters are cleared last.
    void SetUp() override {
        shell = std::make_unique<TGestarteteShell>(ProjektKopie(u, "x.pbt"));
        ASSERT_NE(OffenesProjekt, nullptr);
        // 2600 is the certificate command and 6107 the KfW CO2 command, as the tests below show
        // through EnergiebedarfsausweisWindow and KfWCO2Window.
        for (UINT b : {2600u, 6107u}) {
            BerichtFabrikSetzen(b, [](TMDIClient& c, const char* titel, int ansicht) {
                return new TTestBericht(c, titel, ansicht);
            });
        }
        // The hooks are saved here so that TearDown can put back whatever the test replaced.
        vorher = AusweisAssistenten();
        gGemacht = 0;
        ProjektGeaendert = 0;
    }
    // The hooks and factories are restored first. Any window still open is closed, and waiting
    // messages are pumped so the closes are handled while the shell still exists; only then is the
    // shell destroyed.
    void TearDown() override {
        AusweisAssistenten() = vorher;
        for (UINT b : {2600u, 6107u}) {
            BerichtFabrikSetzen(b, nullptr);
        }
        for (TWindow** f : {&EnergiebedarfsausweisWindow, &KfWCO2Window}) {
            if (auto* k = dynamic_cast<TMDIChild*>(*f)) {
                k->Schliessen();
            }
        }
        TApplication::PumpWaitingMessages();
        shell.reset();
    }
    // This runs a command the way the shell does. It returns the report window, or nullptr when
    // the command refuses or is cancelled.
    TWindow* Befehl(UINT b) { return BerichtfensterOeffnen(shell->Client(), b); }
    TProjekt& Variante() { return *OffenesProjekt->AktuellesProjekt; }

    TShellUmgebung u;
    std::unique_ptr<TGestarteteShell> shell;
    TAusweisAssistenten vorher;
};

} // namespace

// For arts 0, 1 and 2 the command shows exactly one warning, with text 7043+art (art 2 gives
// 7045), and returns false without starting the wizard.
TEST_F(TAusweisBefehlTest, KeinAusweisNoetigMeldetUndStartetNichts) {
    int gestartet = 0;
    AusweisAssistenten().EBAusweis = [&](TEBAusweisDaten*, const char*, HWND) {
        ++gestartet;
        return true;
    };
    for (int art : {0, 1, 2}) {
        SCOPED_TRACE(art);
        TMessageBoxProtokoll boxen;
        // A new protocol per art, so each pass counts only its own message box.
        EXPECT_FALSE(EnergiebedarfsausweisBearbeiten(shell->Client().GetHandle(), Variante(), art));
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, LadeText(UINT(7043 + art)));
        EXPECT_EQ(boxen.Aufrufe()[0].caption, LadeText(7042));
        EXPECT_EQ(boxen.Aufrufe()[0].type, UINT(MB_OK | MB_ICONWARNING));
        EXPECT_EQ(boxen.Aufrufe()[0].owner, shell->Client().GetHandle());
    }
    EXPECT_EQ(gestartet, 0);
    EXPECT_EQ(Utf8NachAnsi("Für das vorliegende Gebäude mit geringem Volumen muss kein Energie- "
                           "oder Wärmebedarfsausweis aufgestellt werden!"),
              LadeText(7045));
}

// A certificate is needed (kind 3 or more) and the wizard accepts without marking a change. The
// window opens with view 16, yet the project is not marked modified.
TEST_F(TAusweisBefehlTest, AusweisOhneAenderungOeffnetDasFensterOhneGeaendert) {
    ASSERT_GE(Variante().WelcherEnergiebedarfsausweis(), 3);
    Variante().AusweisKfW = 1;
    Variante().NormaleInnentemperatur = 1;
    TEBAusweisDaten gesehen;
    // This checks what the command hands the wizard: the help file, the client as parent, and the
    // variant's KfW mark and temperature flag in the record.
    AusweisAssistenten().EBAusweis = [&](TEBAusweisDaten* d, const char* hilfe, HWND eltern) {
        gesehen = *d;
        EXPECT_STREQ(hilfe, HilfeDatei);
        EXPECT_EQ(eltern, shell->Client().GetHandle());
        return true;
    };
    TWindow* f = Befehl(2600);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f, EnergiebedarfsausweisWindow);
    auto* b = dynamic_cast<TTestBericht*>(f);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Ansicht, 16);
    EXPECT_EQ(b->Titel, "Energiebedarfsausweis");
    EXPECT_EQ(gesehen.KfWBestaetigung, 1);
    EXPECT_EQ(gesehen.NormaleInnentemperaturen, 1);
    EXPECT_EQ(ProjektGeaendert, 0);
    // A second call raises the same window.
    EXPECT_EQ(Befehl(2600), f);
    // The second call raises the first window rather than building another, so only one
    // TTestBericht is ever constructed.
    EXPECT_EQ(gGemacht, 1);
}

TEST_F(TAusweisBefehlTest, AusweisMitAenderungUndAbgebrochen) {
    ASSERT_GE(Variante().WelcherEnergiebedarfsausweis(), 3);
    Variante().AusweisKfW = 0;
    // Cancelled: nothing changes, no window.
    AusweisAssistenten().EBAusweis = [](TEBAusweisDaten* d, const char*, HWND) {
        d->KfWBestaetigung = 2;
        d->Geaendert = 1;
        return false;
    };
    EXPECT_EQ(Befehl(2600), nullptr);
    EXPECT_EQ(Variante().AusweisKfW, 0);
    EXPECT_EQ(ProjektGeaendert, 0);
    EXPECT_EQ(gGemacht, 0);
    // Accepted with a change: taken back, marked modified; the status bar is left alone.
    const std::string feld = Feldtext(&TStatusBarZeit::GeaendertFeld);
    AusweisAssistenten().EBAusweis = [](TEBAusweisDaten* d, const char*, HWND) {
        // Geaendert is 0 again, although the cancelled run set it to 1; the record is filled
        // afresh for each call.
        EXPECT_EQ(d->Geaendert, 0);
        d->KfWBestaetigung = 2;
        std::strcpy(d->EnergietraegerText, "Holz");
        d->Geaendert = 1;
        return true;
    };
    EXPECT_NE(Befehl(2600), nullptr);
    EXPECT_EQ(Variante().AusweisKfW, 2);
    EXPECT_STREQ(Variante().AusweisEnergietraeger, "Holz");
    EXPECT_EQ(ProjektGeaendert, 1);
    EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), feld);
}

// An office whose file holds a KfW request (an older file, or a house later used otherwise):
// the real certificate wizard, confirmed with the mouse, hands no request back, so the variant
// holds none afterwards and the project is marked changed; a house keeps its request.
TEST_F(TAusweisBefehlTest, AssistentSpeichertFuerEinBueroKeineKfWAnfrage) {
    ASSERT_GE(Variante().WelcherEnergiebedarfsausweis(), 3);
    // Nutzung 1 is the office and 0 the house. Both start with KfW request 2 and a balance that
    // ran.
    for (const int nutzung : {1, 0}) {
        SCOPED_TRACE(nutzung);
        Variante().Nutzung = int16_t(nutzung);
        Variante().NormaleInnentemperatur = 1;
        Variante().AusweisKfW = 2;
        Variante().Neuberechnen();
        ASSERT_TRUE(BilanzGelaufen(Variante()));
        ProjektGeaendert = 0;
        bool gezeigt = false;
        // SetFormModalHaken returns the previous hook, which is put back after the command so
        // later tests see the normal modal run.
        const formulare::TFormModalHaken alt =
            formulare::SetFormModalHaken([&](formulare::TForm& f) {
                auto* form = dynamic_cast<TFormEBAusweis*>(&f);
                ASSERT_NE(form, nullptr);
                gezeigt = true;
                // The KfW tab is visible only for the house. The click on the finish button then
                // confirms the form as a user would.
                EXPECT_EQ(form->TabSheetKfW->TabVisible(), nutzung == 0);
                auto* fertig = static_cast<QWidget*>(form->BitBtnFertig->Handle());
                QTest::mouseClick(fertig, Qt::LeftButton, Qt::NoModifier, fertig->rect().center());
            });
        EXPECT_NE(Befehl(2600), nullptr);
        formulare::SetFormModalHaken(alt);
        EXPECT_TRUE(gezeigt);
        // The office loses its request, and so the project counts as changed; the house keeps 2
        // and stays unchanged.
        EXPECT_EQ(Variante().AusweisKfW, nutzung == 0 ? 2 : 0);
        EXPECT_EQ(ProjektGeaendert, nutzung == 0 ? 0 : 1);
        // The window is closed and messages pumped before the next pass, so the second pass does
        // not just raise the first window.
        if (auto* k = dynamic_cast<TMDIChild*>(EnergiebedarfsausweisWindow)) {
            k->Schliessen();
        }
        TApplication::PumpWaitingMessages();
    }
}

// A state whose carrier was never chosen starts from the plant of its variant (or of the
// current one); a chosen carrier stays, and a plant the table does not tell chooses none.
TEST(KfWDaten, HeizungVorbelegtAusDerAnlage) {
    struct TFall {
        const char* was;
        void (*anlage)(TProjekt&);
        int16_t eintrag;
    };
    // The expected entries are the KfW carrier numbers the plant leads to. Both kinds of
    // condensing boiler give 15, the heat pump 7 and the oil low-temperature boiler 11; district
    // heating and an entered e_P give -1, meaning no choice.
    const TFall faelle[] = {
        {"Beispielanlage Brennwertkessel",
         [](TProjekt& v) {
             v.AnlagenVerfahren = 1;
             v.BeispielanlageNr = 1;
         },
         15},
        {"Beispielanlage Wärmepumpe",
         [](TProjekt& v) {
             v.AnlagenVerfahren = 1;
             v.BeispielanlageNr = 4;
         },
         7},
        {"Tabellenverfahren Öl-NT-Kessel",
         [](TProjekt& v) {
             v.AnlagenVerfahren = 2;
             v.HeizungTabV = 1;
             v.H_Erzeuger1Art = 1;
             v.H_Erzeuger1Energietraeger = 0;
         },
         11},
        {"Tabellenverfahren Gas-Brennwertkessel",
         [](TProjekt& v) {
             v.AnlagenVerfahren = 2;
             v.HeizungTabV = 1;
             v.H_Erzeuger1Art = 3;
             v.H_Erzeuger1Energietraeger = 1;
         },
         15},
        {"Tabellenverfahren Fernwärme",
         [](TProjekt& v) {
             v.AnlagenVerfahren = 2;
             v.HeizungTabV = 1;
             v.H_Erzeuger1Art = 9;
         },
         -1},
        {"eingegebenes e_P", [](TProjekt& v) { v.AnlagenVerfahren = 3; }, -1},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        TTestVerzeichnis verzeichnis;
        TGesamtProjekt p(verzeichnis.Pfad());
        // Two variants: the plant goes only into the second, which is also made current.
        auto* vorher = new TProjekt;
        vorher->Variantennummer = 0;
        p.Projekte->Add(vorher);
        auto* nachher = new TProjekt;
        nachher->Variantennummer = 1;
        fall.anlage(*nachher);
        p.Projekte->Add(nachher);
        p.AktuellesProjekt = nachher;
        // State 0 without a variant: the current one; state 1 its variant.
        p.KfWVariante[0] = -1;
        p.KfWVariante[1] = 1;
        TKfWCO2Daten d;
        KfWDatenFuellen(d, p);
        EXPECT_EQ(d.System[0][0], fall.eintrag);
        EXPECT_EQ(d.System[1][0], fall.eintrag);
        EXPECT_EQ(KfWTraegerDerAnlage(*nachher), fall.eintrag);
        // Once chosen in the wizard, the choice stays.
        p.KfWEnergietraeger[1][0] = 3;
        std::strcpy(p.KfWEnergietraegerName[1][0], "Braunkohle-Heizung, Brikett, rheinisch");
        KfWDatenFuellen(d, p);
        EXPECT_EQ(d.System[1][0], 3);
    }
}

// Every variant gets a volume, so the volume check passes. Unlike the certificate, an unchanged
// accept still marks the project modified, and the status bar shows it.
TEST_F(TAusweisBefehlTest, KfWOhneAenderungMarkiertGeaendertUndOeffnet) {
    TGesamtProjekt& p = *OffenesProjekt;
    ASSERT_GE(p.Projekte->GetItemsInContainer(), 1);
    // A volume of 500 for every variant, because each of the two states may name any of them.
    for (int i = 0; i < p.Projekte->GetItemsInContainer(); ++i) {
        (*p.Projekte)[i]->V_e = 500;
    }
    p.KfWVariante[0] = 0;
    p.KfWVariante[1] = 0;
    int gestartet = 0;
    AusweisAssistenten().KfWCO2 = [&](TKfWCO2Daten* d, const char* hilfe, HWND eltern) {
        ++gestartet;
        EXPECT_STREQ(hilfe, HilfeDatei);
        EXPECT_EQ(eltern, shell->Client().GetHandle());
        EXPECT_EQ(std::string(d->VariantenNamen[0]), (*OffenesProjekt->Projekte)[0]->Name);
        return true;
    };
    TWindow* f = Befehl(6107);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(gestartet, 1);
    EXPECT_EQ(f, KfWCO2Window);
    auto* b = dynamic_cast<TTestBericht*>(f);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Ansicht, 19);
    EXPECT_EQ(b->Titel, "Datenblatt KfW-CO2-Nachweis");
    EXPECT_EQ(ProjektGeaendert, 1);
    EXPECT_EQ(Feldtext(&TStatusBarZeit::GeaendertFeld), "Geändert");
}

TEST_F(TAusweisBefehlTest, KfWOhneVolumenMeldetUndBehaeltDieAngaben) {
    TGesamtProjekt& p = *OffenesProjekt;
    // A second variant, so that before and after can differ (the sample may have one already).
    if (p.Projekte->GetItemsInContainer() < 2) {
        ASSERT_NE(p.ProjektKopieren(0), nullptr);
    }
    ASSERT_EQ(p.Projekte->GetItemsInContainer(), 2);
    struct TFall {
        double ve0, ve1;
        UINT meldung;
    };
    // The wizard sets "before" to variant 0 and "after" to 1. Variant 0 without volume gives 8407,
    // variant 1 without volume 8408, and both without volume 8409.
    for (const TFall& fall : {TFall{0, 500, 8407}, TFall{500, 0, 8408}, TFall{0, 0, 8409}}) {
        SCOPED_TRACE(fall.meldung);
        (*p.Projekte)[0]->V_e = fall.ve0;
        (*p.Projekte)[1]->V_e = fall.ve1;
        ProjektGeaendert = 0;
        AusweisAssistenten().KfWCO2 = [](TKfWCO2Daten* d, const char*, HWND) {
            d->VarianteVor = 0;
            d->VarianteNach = 1;
            d->Faktor[0][0] = 0.36;
            std::strcpy(d->Kommentar[1], "Neubau");
            return true;
        };
        TMessageBoxProtokoll boxen;
        EXPECT_EQ(Befehl(6107), nullptr);
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, LadeText(fall.meldung));
        EXPECT_EQ(boxen.Aufrufe()[0].caption, "KfW-CO2-Nachweis");
        EXPECT_EQ(boxen.Aufrufe()[0].type, UINT(MB_OK | MB_ICONWARNING));
        // The command refuses, yet the wizard's entries are already taken over: the after-variant,
        // the factor and the comment, and the project counts as changed. No window is built.
        EXPECT_EQ(p.KfWVariante[1], 1);
        EXPECT_EQ(p.KfWFaktor_f[0][0], 0.36);
        EXPECT_STREQ(p.KfWBeschreibung[1], "Neubau");
        EXPECT_EQ(ProjektGeaendert, 1);
        EXPECT_EQ(gGemacht, 0);
    }
    EXPECT_EQ(LadeText(8407),
              Utf8NachAnsi("Der KfW-CO2-Nachweis kann nicht geführt werden!\nBei der Variante "
                           "'Vor Modernisierung' ist kein Volumen eingegeben."));
}

TEST_F(TAusweisBefehlTest, KfWAbgebrochenAendertNichts) {
    TGesamtProjekt& p = *OffenesProjekt;
    (*p.Projekte)[0]->V_e = 500;
    p.KfWVariante[0] = 0;
    p.KfWVariante[1] = 0;
    p.KfWFaktor_f[1][0] = 0.25;
    // The wizard changes a factor and then cancels; the stored 0.25 must stay and the project must
    // stay unchanged.
    AusweisAssistenten().KfWCO2 = [](TKfWCO2Daten* d, const char*, HWND) {
        d->Faktor[1][0] = 0.99;
        return false;
    };
    // Only the side effects matter here, so the returned window is not checked.
    Befehl(6107);
    EXPECT_EQ(p.KfWFaktor_f[1][0], 0.25);
    EXPECT_EQ(ProjektGeaendert, 0);
}

// A variant whose balance cannot run holds no figure of its inputs: the certificate and the KfW
// CO2 commands open no window and start no wizard of the certificate, and the message names
// why, as the proof command's does.
TEST_F(TAusweisBefehlTest, OhneBilanzOeffnetWederAusweisNochKfW) {
    struct TFall {
        const char* was;
        void (*aendern)(TProjekt&);
        // The volume case is the exception: the KfW command reports its own text 8409 instead of
        // the balance sentence.
        bool mitVolumen; // the KfW computation's own message covers a variant without volume
    };
    const TFall faelle[] = {
        {"Schicht ohne lambda",
         [](TProjekt& v) {
             for (TPBauteil* b : *v.PBauteile) {
                 for (TEinfachBauteil* e : b->Typ->Flaechenanteile) {
                     for (TSchicht* s : *e->Schichten) {
                         // Only the first layered part with a positive thickness gets lambda 0,
                         // and the return stops the search there, so exactly one layer breaks the
                         // balance.
                         if (e->OhneSchichten == 0 && s->Dicke > 0) {
                             s->Lambda = 0.0;
                             return;
                         }
                     }
                 }
             }
         },
         true},
        {"U_w 0,05",
         [](TProjekt& v) {
             for (TRFenster* t : *v.Fenster) {
                 t->U_w = 0.05;
             }
         },
         true},
        {"Flächenanteil 80 %",
         [](TProjekt& v) { (*v.PBauteile)[0]->Typ->Flaechenanteile[0]->Flaechenanteil = 80.0; },
         true},
        {"keine Fläche",
         [](TProjekt& v) {
             for (TPBauteil* b : *v.PBauteile) {
                 b->A = b->A_Brutto = 0.0;
             }
             for (TPFenster* f : *v.PFenster) {
                 f->A = f->A_Brutto = 0.0;
             }
         },
         true},
        {"kein Volumen",
         [](TProjekt& v) {
             // The volume list is emptied and V_e is cleared, so no volume is left from either
             // source.
             v.Volumen->Flush();
             v.V_e = 0.0;
         },
         false},
    };
    int gestartet = 0;
    AusweisAssistenten().EBAusweis = [&](TEBAusweisDaten*, const char*, HWND) {
        ++gestartet;
        return true;
    };
    // Each state on a fresh copy of the first variant, current and compared with itself.
    TGesamtProjekt& p = *OffenesProjekt;
    // This is the index of the fresh copy. The hook captures it by reference, so each case sets
    // "before" and "after" to the copy made for that case.
    int16_t lage = 0;
    AusweisAssistenten().KfWCO2 = [&lage](TKfWCO2Daten* d, const char*, HWND) {
        d->VarianteVor = lage;
        d->VarianteNach = lage;
        return true;
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Copying adds a variant to the list. The loop looks up the copy's index, and the assert
        // checks that the copy has become the current variant.
        TProjekt* kopie = p.ProjektKopieren(0);
        ASSERT_NE(kopie, nullptr);
        for (int i = 0; i < p.Projekte->GetItemsInContainer(); ++i) {
            if ((*p.Projekte)[i] == kopie) {
                lage = int16_t(i);
            }
        }
        ASSERT_EQ(&Variante(), kopie);
        TProjekt& v = Variante();
        // The balance must run on the unchanged copy first, so that the failure afterwards can
        // only come from the change the case makes.
        v.Neuberechnen();
        ASSERT_TRUE(BilanzGelaufen(v));
        ASSERT_GE(v.WelcherEnergiebedarfsausweis(), 3);
        f.aendern(v);
        v.Neuberechnen();
        ASSERT_FALSE(BilanzGelaufen(v));
        {
            TMessageBoxProtokoll boxen;
            EXPECT_EQ(Befehl(2600), nullptr);
            ASSERT_EQ(boxen.Aufrufe().size(), 1u);
            const std::string& text = boxen.Aufrufe()[0].text;
            // The one sentence of the pages and the results panel, its signs as on screen.
            EXPECT_EQ(text, FormelzeichenSetzen(BilanzStand(v).NichtMoeglichSatz(),
                                                TZeichenziel::Anzeige));
            // rfind with start 0 returning 0 means the converted text begins with "Berechnung
            // nicht möglich: ".
            EXPECT_EQ(AnsiNachUtf8(text).rfind("Berechnung nicht möglich: ", 0), 0u) << text;
            EXPECT_EQ(boxen.Aufrufe()[0].caption, LadeText(7042));
            EXPECT_EQ(gestartet, 0);
            EXPECT_EQ(EnergiebedarfsausweisWindow, nullptr);
        }
        {
            TMessageBoxProtokoll boxen;
            EXPECT_EQ(Befehl(6107), nullptr);
            ASSERT_EQ(boxen.Aufrufe().size(), 1u);
            const std::string& text = boxen.Aufrufe()[0].text;
            // With volume, the KfW message prefixes the same balance sentence with the "before"
            // variant's wording. Without volume, both states name the same copy, which has no
            // volume, so the text is 8409, the case where both lack it.
            if (f.mitVolumen) {
                EXPECT_EQ(text, Utf8NachAnsi("Der KfW-CO2-Nachweis kann nicht geführt "
                                             "werden!\nBei der Variante 'Vor Modernisierung': ") +
                                    FormelzeichenSetzen(BilanzStand(v).NichtMoeglichSatz(),
                                                        TZeichenziel::Anzeige));
            } else {
                EXPECT_EQ(text, LadeText(8409));
            }
            EXPECT_EQ(KfWCO2Window, nullptr);
        }
        EXPECT_EQ(gGemacht, 0);
    }
}
