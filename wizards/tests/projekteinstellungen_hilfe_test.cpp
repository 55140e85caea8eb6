// The help button of the project-settings form opens the topic of the page that is showing;
// six pages answer with a box of their own.
#include "platform/kern/hilfe.h"
#include "projekteinstellungen_umgebung.h"

#include <map>

using namespace formulare;
using pjtest::PJFormTest;
using zodudovu::A;

namespace {

// Fixture that swaps the global help hook for one that records each help call, so no viewer opens;
// the base SetUp runs first so the form environment is ready before the hook is installed.
class HilfeTest : public PJFormTest {
protected:
    void SetUp() override {
        PJFormTest::SetUp();
        // The previous hook comes back from SetHilfeHaken and is kept for TearDown; the recording
        // hook returns false, and the first test still expects no message box on pages that have a
        // topic.
        alt_ = SetHilfeHaken([this](const THilfeAufruf& a) {
            aufrufe.push_back(a);
            return false;
        });
    }
    // The hook is restored before the base teardown so the lambda, which captures this, is not
    // left installed after the fixture is gone.
    void TearDown() override {
        SetHilfeHaken(alt_);
        PJFormTest::TearDown();
    }
    // Every help call the form made, in order; tests clear it before each click they check.
    std::vector<THilfeAufruf> aufrufe;

private:
    THilfeHaken alt_;
};

// Every page by its tab caption (the explanation page of the plant section by its title).
const std::map<std::string, DWORD> kThemen = {
    {"Start", 1260},
    {"Maßnahme", 1262},
    {"Erweiterung", 1272},
    {"Gebäudetyp", 1263},
    {"Bes Geb-Typ", 1274},
    {"Ausnahmen", 1273},
    {"Außenwände", 1264},
    {"Decken", 1265},
    {"Anf W+D", 1266},
    {"Fenster", 1267},
    {"Außentüren", 1268},
    {"Vorhangfassaden", 1269},
    {"Änderung", 1270},
    {"Energ. Qual", 1271},
    {"Wärmebrücken", 1276},
    {"Dichtheit", 1277},
    {"Speicherfähigkeit", 1278},
    {"TWD", 1352},
    {"Heizsystem", 1280},
    {"Heizkessel", 1282},
    {"Nachrüstung", 1283},
    {"Nachruestung2", 1283},
    {"Anforderungen an Heizkessel", 1284},
    {"Warmwasser", 1286},
    {"Warmwasser2", 1286},
    {"Rohrleitung", 1287},
    {"Anlage", 1289},
    {"Lüftungsanlage", 1290},
    {"TabV1", 1535},
    {"HABeiblatt", 1537},
    {"HABeiblatt2", 1538},
    {"Primärenergiebezogene Anlagenaufwandszahl eP", 1485},
    {"Aufwandszahlen01", 1355},
    {"Aufwandszahlen02", 1539},
    {"Aufwandszahlen03", 1357},
    {"Aufwandszahlen04", 1358},
    {"Aufwandszahlen05", 1499},
    {"Tabellenverfahren", 1488},
    {"Heizung1", 1489},
    {"Heizung2", 1490},
    {"Heizung3", 1491},
    {"Heizung4", 1492},
    {"Trinkwasser1", 1493},
    {"Trinkwasser2", 1494},
    {"Trinkwasser3", 1495},
    {"LAnlagen1", 1496},
    {"LAnlagen2", 1497},
    {"LAnlagen3", 1498},
    {"TabVZus", 1590},
    {"Klima", 1292},
    {"Klima2", 1293},
    {"Temperatur", 1166},
    {"SW1", 1563},
    {"SW2", 1564},
    {"Ende", 1351},
};

// Pages whose help button shows a box instead of calling help: the box text is "Hilfe" and its
// caption is the mapped text.
const std::map<std::string, const char*> kOhneThema = {
    {"Brennstoff", "Hilfe zu Brennstoffen"},
    {"StandardProjekt", "Hilfe zu StandardProjekt"},
    {"Bilanzverfahren", "Hilfe zu Bilanzverfahren"},
    {"Passivhaus", "Hilfe zu Passivhaus"},
    {"Beschreibung", "Hilfe zu PjBeschreibung"},
    {"Beschreibung2", "Hilfe zu PjBeschreibung2"},
};

} // namespace

// Activates each tab of PageControl1 in turn, presses help and checks the result against whichever
// table holds the caption; a caption in neither table is reported as a failure.
TEST_F(HilfeTest, JedeSeiteHatIhrThemaOderIhreMeldung) {
    zodudovu::HilfePfad = "C:\\Programme\\qks_viruzo.hlp";
    Oeffnen(pjtest::Satz());
    // 55 topic pages plus 6 box pages make 61, so an entry added to or dropped from either table
    // shows up here first.
    ASSERT_EQ(kThemen.size() + kOhneThema.size(), 61u);
    // Counts matched pages; the check against 61 at the end catches tables with entries that no
    // tab carries, which the loop alone would not notice.
    int geprueft = 0;
    for (int i = 0; i < form->PageControl1->PageCount(); ++i) {
        TTabSheet* seite = form->PageControl1->Pages(i);
        // Captions are converted to UTF-8 so keys with umlauts, such as "Maßnahme", can match.
        const std::string caption = AnsiNachUtf8(seite->Caption());
        form->PageControl1->SetActivePage(seite);
        // Help follows the active page, so a page that did not become active would give a
        // misleading result.
        ASSERT_EQ(form->PageControl1->ActivePage(), seite) << caption;
        // Both the call list and the box log start empty for this page, so only what this click
        // caused is counted.
        aufrufe.clear();
        TMessageBoxProtokoll protokoll;
        form->BitBtnHelp->Click();
        if (auto it = kThemen.find(caption); it != kThemen.end()) {
            ASSERT_EQ(aufrufe.size(), 1u) << caption;
            EXPECT_EQ(aufrufe[0].befehl, UINT(HELP_CONTEXT)) << caption;
            EXPECT_EQ(aufrufe[0].daten, it->second) << caption;
            EXPECT_EQ(aufrufe[0].datei, "C:\\Programme\\qks_viruzo.hlp") << caption;
            EXPECT_TRUE(protokoll.Aufrufe().empty()) << caption;
            ++geprueft;
        } else if (auto jt = kOhneThema.find(caption); jt != kOhneThema.end()) {
            EXPECT_TRUE(aufrufe.empty()) << caption;
            ASSERT_EQ(protokoll.Aufrufe().size(), 1u) << caption;
            EXPECT_EQ(protokoll.Aufrufe()[0].text, "Hilfe") << caption;
            EXPECT_EQ(protokoll.Aufrufe()[0].caption, A(jt->second)) << caption;
            // Only the low four bits, the button set, are compared, so icon flags in the box type
            // do not matter.
            EXPECT_EQ(protokoll.Aufrufe()[0].type & 0xF, UINT(MB_OK)) << caption;
            ++geprueft;
        } else {
            ADD_FAILURE() << "Seite ohne Hilfe: " << caption;
        }
    }
    EXPECT_EQ(geprueft, 61);
}

// Reached the way the user reaches them: both retrofit pages share a topic, and so do both
// hot-water pages.
TEST_F(HilfeTest, GeteilteThemenAufDemWegDesAbschnitts) {
    // Nine clicks give nine topics: one before each of the eight Weiter clicks and one on the page
    // reached last, whose topic 1351 is the one kThemen gives "Ende".
    zodudovu::HilfePfad = "viruzo.hlp";
    TProjekteinstellungenDaten d = pjtest::Satz();
    // These record values decide which pages section 2 passes; the expected list holds only for
    // this path.
    d.Baumassnahme = 1;
    d.BestandMassnahme = 0;
    Oeffnen(d);
    form->AbschnittStarten(2);
    std::vector<DWORD> themen;
    for (int i = 0; i < 8; ++i) {
        form->BitBtnHelp->Click();
        form->BitBtnWeiter->Click();
    }
    form->BitBtnHelp->Click();
    for (const THilfeAufruf& a : aufrufe) {
        themen.push_back(a.daten);
    }
    // 1283 and 1286 each appear twice because "Nachrüstung"/"Nachruestung2" and
    // "Warmwasser"/"Warmwasser2" share a topic in kThemen.
    const std::vector<DWORD> erwartet = {1280, 1282, 1283, 1283, 1284, 1286, 1286, 1287, 1351};
    EXPECT_EQ(themen, erwartet);
}

// Without a viewer the help call tells the user that there is no help on the topic, with its
// number; the wizard asks nothing more.
TEST_F(HilfeTest, OhneBetrachterMeldungMitThemennummer) {
    zodudovu::HilfePfad = "C:\\Programme\\qks_viruzo.hlp";
    Oeffnen(pjtest::Satz());
    // The fixture's recording hook is held in ohne and put back right after the click, before any
    // ASSERT can leave the test early.
    THilfeHaken ohne = SetHilfeHaken(nullptr);
    // Section 5 plus two Weiter clicks lands on "Temperatur", whose topic in kThemen is 1166; the
    // box text must contain that number and the file name.
    form->AbschnittStarten(5);
    form->BitBtnWeiter->Click();
    form->BitBtnWeiter->Click();
    ASSERT_EQ(Aktiv(), "Temperatur");
    TMessageBoxProtokoll protokoll;
    form->BitBtnHelp->Click();
    SetHilfeHaken(ohne);
    ASSERT_EQ(protokoll.Aufrufe().size(), 1u);
    EXPECT_NE(protokoll.Aufrufe()[0].text.find("1166"), std::string::npos);
    EXPECT_NE(protokoll.Aufrufe()[0].text.find("qks_viruzo.hlp"), std::string::npos);
    EXPECT_EQ(Aktiv(), "Temperatur");
}
