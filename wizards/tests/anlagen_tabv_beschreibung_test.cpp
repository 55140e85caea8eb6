// The description text of the table-method plant: the three blocks, their phrases and
// separators, numbers with a decimal point, codes outside their lists and the cut of the text.
#include "wizards/anlagen_tabv_beschreibung.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

using zodudovu::A;

namespace {

// Zeroes every byte of the record, so each flag, code and share starts at 0 and a test sets only
// the fields it checks. With the three Tab flags at 0, the description uses its short phrases.
TProjekteinstellungenDaten Leer() {
    TProjekteinstellungenDaten d;
    std::memset(&d, 0, sizeof d);
    return d;
}

// Runs the description on a fresh object and copies its text up to the first NUL, so each call
// shows the text for exactly this record.
std::string Text(const TProjekteinstellungenDaten& d) {
    TAnlageTabV t;
    t.Beschreibung(d);
    return t.Text;
}

// The block under a heading: from after "heading\r\n" to the next empty line or the end.
std::string Block(const std::string& text, const char* heading) {
    // The heading goes through A like the expected strings, and the trailing CRLF makes it match
    // only a heading line. Example: a heading at 0 with h 11 characters long and the empty line
    // found at 40 gives substr(11, 29), the characters from 11 to 39.
    const std::string h = A(heading) + "\r\n";
    const std::size_t a = text.find(h);
    if (a == std::string::npos) {
        // A missing heading yields a marker text, so the comparison fails and shows it rather than
        // reading from npos.
        return "<keine Überschrift>";
    }
    // Only a double CRLF ends a block; single line breaks, such as the one before "Grundheizung:",
    // stay inside it.
    const std::size_t b = text.find("\r\n\r\n", a + h.size());
    // The last block, "Heizung:", has no empty line after it, so a missing end takes everything to
    // the end of the text.
    return text.substr(a + h.size(), b == std::string::npos ? std::string::npos : b - a - h.size());
}

class AnlageTabVTest : public ::testing::Test {
protected:
    // Registers the zodudovu texts before each test, so every test builds its expected strings and
    // descriptions with them in place.
    void SetUp() override { zodudovu::TexteRegistrieren(); }
};

} // namespace

TEST_F(AnlageTabVTest, OhneAnlagenDreiKurzeBloecke) {
    TAnlageTabV t;
    // A fresh object holds an empty text until Beschreibung runs.
    EXPECT_EQ(t.Text[0], 0);
    // With all Tab flags 0, each block is one short phrase. Blocks are joined by an empty line,
    // and the last one has no line break after it.
    t.Beschreibung(Leer());
    EXPECT_EQ(std::string(t.Text), A("Trinkwarmwasserbereitung:\r\nnicht berücksichtigt\r\n\r\n"
                                     "Lüftung:\r\nkeine mechanische Lüftungsanlage\r\n\r\n"
                                     "Heizung:\r\nnicht berücksichtigt"));
    // The text is the object: callers read it at the object's address.
    EXPECT_EQ(reinterpret_cast<const char*>(&t), t.Text);
}

TEST_F(AnlageTabVTest, TrinkwasserDezentralMitAnteilen) {
    TProjekteinstellungenDaten d = Leer();
    // TabTrinkwasser 1 opens the full block and TWWVerteilung 1 picks the decentral phrase. Each
    // ticked slot adds its name with its share written to two decimals with a comma: 50 gives
    // "50,00 %", 12.5 gives "12,50 %".
    d.TabTrinkwasser = 1;
    d.TWWVerteilung = 1;
    d.TWWDezentral[0] = 1;
    d.TWWDezentralAnteil[0] = 50;
    d.TWWDezentral[3] = 1;
    d.TWWDezentralAnteil[3] = 12.5;
    // A share of an unticked system is not written.
    d.TWWDezentralAnteil[1] = 30;
    // Generator 7 and carrier 9 give the second line; the line break comes before "Grundheizung:"
    // and every item ends with ";".
    d.TWWGrundheizung = 7;
    d.TWWEnergietraeger = 9;
    EXPECT_EQ(Block(Text(d), "Trinkwarmwasserbereitung:"),
              A("dezentrale oder wohnungszentrale Verteilung; 1 Raum, 1 Zapfstelle (50,00 %); "
                "wohnungszentrale Versorgung (12,50 %); kein Speicher vorhanden;\r\n"
                "Grundheizung: Durchlauferhitzer ohne dezentralen Kleinspeicher; Energieträger: "
                "Strom-Mix;"));

    // No decentral system ticked: the distribution phrase stands alone before the store.
    d.TWWDezentral[0] = d.TWWDezentral[3] = 0;
    // Same fields, other codes: generator 9 reads "Gas-Speicherwassererwärmer" and carrier 1 reads
    // "Erdgas".
    d.TWWGrundheizung = 9;
    d.TWWEnergietraeger = 1;
    EXPECT_EQ(Block(Text(d), "Trinkwarmwasserbereitung:"),
              A("dezentrale oder wohnungszentrale Verteilung; kein Speicher vorhanden;\r\n"
                "Grundheizung: Gas-Speicherwassererwärmer; Energieträger: Erdgas;"));
}

TEST_F(AnlageTabVTest, TrinkwasserZentralMitSpeicherKesselUndSolar) {
    TProjekteinstellungenDaten d = Leer();
    d.TabTrinkwasser = 1;
    // Distribution 0 and circulation 0 give "gebäudezentrale Verteilung; mit Zirkulation". The
    // inner-hull, trace-heating and installation-wall flags each add one phrase, in this order.
    d.TWWVerteilung = 0;
    d.TWWZirkulation = 0;
    d.TWWVerteilung2 = 1;
    d.TWWBegleitheizung = 1;
    d.TWWInstallationswand = 1;
    // With TWWSpeicher 1, the storage place (1: outside the hull) and the store kind (4: bivalent
    // solar store) are written, followed by the pump phrase.
    d.TWWSpeicher = 1;
    d.TWWSpeicherung1 = 1;
    d.TWWSpeicherung2 = 4;
    d.TWWUmwaelzpumpe = 1;
    // Generator 0 names the boiler and puts the kind from TWWHeizkessel in brackets: 2 gives
    // "(Brennwertkessel)".
    d.TWWGrundheizung = 0;
    d.TWWHeizkessel = 2;
    // An own primary-energy factor names no carrier; the line still ends with ";".
    d.TWWEnergietraeger = 10;
    // TWWSolar 1 adds a third line. TWWSolarZirkulation 1 reads "ohne Zirkulation", while
    // TWWZirkulation 0 above reads "mit Zirkulation".
    d.TWWSolar = 1;
    d.TWWSolaraufstellung = 0;
    d.TWWSolarZirkulation = 1;
    d.TWWSolarNachheizung = 1;
    EXPECT_EQ(Block(Text(d), "Trinkwarmwasserbereitung:"),
              A("gebäudezentrale Verteilung; mit Zirkulation; Verteilung innerhalb thermischer "
                "Hülle; elektrisch betriebene Rohrbegleitheizungen vorhanden; Stichleitungen "
                "werden von einer gemeinsamen Installationswand in benachbarte Räume geführt; "
                "Speicherung außerhalb der thermischen Hülle; Bivalenter Solarspeicher; "
                "Umwälzpumpe ist ein fester Bestandteil des Wärmeerzeugers;\r\n"
                "Grundheizung: Gas/Ölkessel (Brennwertkessel);\r\n"
                "Solare Trinkwassererwärmung vorhanden: Aufstellung innerhalb der thermischen "
                "Hülle (Speicher und Verteilleitungen); ohne Zirkulation; Solarspeicher mit "
                "elektrischer Nachheizung des Bereitschaftsteils (Heizstab);"));

    // The refinements of the heat pumps, each after its own generator.
    struct Fall {
        // A generator code, the two heat-pump refinement codes, and the expected second line of
        // the block.
        int grundheizung, e1, e2;
        const char* zeile;
    };
    // Refinement e1 is written after generators 3 and 4, and e2 after generator 5; with district
    // heating (1) neither shows. The e1 codes 2 and 3 read "Luft/Wasser" and "Abluft/Wasser", and
    // the e2 code 4 reads "Kellerluft".
    const Fall faelle[] = {
        {3, 2, 0,
         "Grundheizung: El. Heizungs-Wärmepumpe (ohne elektrischer Ergänzungsheizung) "
         "(Heizungswärmepumpe: Luft/Wasser); Energieträger: Strom-Mix;"},
        {4, 3, 0,
         "Grundheizung: El. Heizungs-Wärmepumpe (mit elektrischer Ergänzungsheizung) "
         "(Heizungswärmepumpe: Abluft/Wasser); Energieträger: Strom-Mix;"},
        {5, 0, 4,
         "Grundheizung: Elektro Trinkwasser-Wärmepumpe (Trinkwasserwärmepumpe: Kellerluft); "
         "Energieträger: Strom-Mix;"},
        {1, 0, 0, "Grundheizung: Fern- und Nahwärme; Energieträger: Strom-Mix;"},
    };
    // Solar off ends the block after the generator line. Since d is reused, each case sets all
    // three varying fields.
    d.TWWSolar = 0;
    d.TWWEnergietraeger = 9;
    for (const Fall& f : faelle) {
        d.TWWGrundheizung = int16_t(f.grundheizung);
        d.TWWElektro1 = int16_t(f.e1);
        d.TWWElektro2 = int16_t(f.e2);
        const std::string b = Block(Text(d), "Trinkwarmwasserbereitung:");
        // Keeps what follows the first line break, which is the generator line; the generator code
        // is streamed into the failure message.
        EXPECT_EQ(b.substr(b.find("\r\n") + 2), A(f.zeile)) << f.grundheizung;
    }
}

TEST_F(AnlageTabVTest, LueftungMitLeitungsanteilenWaermepumpeUndHeizregister) {
    TProjekteinstellungenDaten d = Leer();
    d.TabLueftung = 1;
    // LASystem 0 gives "> 20°C" and lets the outlet phrase (1: inner wall) and the control phrase
    // (1: central pre-control) follow.
    d.LASystem = 0;
    d.LALuftauslass = 1;
    d.LATemperaturregelung = 1;
    // Loss code 2 writes the heat-exchanger phrase before the line shares. Only slot 2 with 0.5
    // reaches the text, as "(0,50 %)" after "innerhalb der thermischen Hülle".
    d.LAVerteilungsverluste = 2;
    // 0 and 0.00001 are no share; 0.5 is written with a blank before "%".
    d.LAVerteilleitungen[0] = 0;
    d.LAVerteilleitungen[1] = 0.00001;
    d.LAVerteilleitungen[2] = 0.5;
    // Air-change code 2 reads "0,6 1/h". Heat recovery 1 writes "mit ..." and puts supply-system
    // code 7 in brackets after it.
    d.LALuftwechsel = 2;
    d.LAWaermerueckgewinnung = 1;
    d.LAZuluftanlage = 7;
    // The heat pump adds its kind (1), the hot-water use (1) and its carrier. Code 5 reads
    // "Strom-Mix" here, whereas in the hot-water list it is 9 that does.
    d.LAWaermepumpe = 1;
    d.LAWaermepumpeArt = 1;
    d.LAWaermepumpeTWW = 1;
    d.LAEnergieWP = 5;
    // Coil operation 0 reads "in Kombination mit Wärmepumpe" and coil generator 5 reads
    // "Elektro-Heizstab".
    d.LAHeizregister = 1;
    d.LAHeizregisterBetrieb = 0;
    d.LAHeizregisterErzeuger = 5;
    // An own factor of the coil: no carrier phrase.
    d.LAEnergieHR = 6;
    EXPECT_EQ(Block(Text(d), "Lüftung:"),
              A("Lufttemperaturen > 20°C; Anordnung der Luftauslässe überwiegend im "
                "Innenwandbereich; ohne Einzelraumregelung, mit zentraler Vorregelung; "
                "Wärmerückgewinnung durch WÜT, Wärmebereitstellungsgrad 0,6; Verteilleitungen "
                "innerhalb der thermischen Hülle (0,50 %); Anlagenluftwechsel 0,6 1/h; mit "
                "Wärmerückgewinnung durch Wärmeübertrager, Wärmebereitstellungsgrad 0,6 "
                "(dezentral, Wärmebereitstellungsgrad 0,6); Zuluft/Abluft Wärmepumpe vorhanden "
                "(Wärmebereitstellungsgrad 0,6, DC-Ventilatoren); Nutzung der Wärmepumpe zur "
                "Trinkwassererwärmung; Energieträger der Wärmepumpe: Strom-Mix; Heizregister "
                "vorhanden; Betrieb des Heizregisters in Kombination mit Wärmepumpe; Beheizung "
                "des Zuluft-Heizregisters durch: Elektro-Heizstab;"));

    // Below 20 °C, an exhaust system, and an air change outside the list: two blanks.
    d.LASystem = 1;
    d.LAVerteilleitungen[2] = 0;
    // Code 9 is outside the air-change list and leaves only the number slot empty, hence two
    // blanks before "1/h". With LASystem 1, the outlet and control phrases, still set to 1, are
    // not written.
    d.LALuftwechsel = 9;
    d.LAWaermerueckgewinnung = 0;
    // With heat recovery 0, the "ohne ..." phrase takes its bracket from exhaust code 3, while
    // supply code 7, still set, adds nothing. Heat pump and coil off end the block there.
    d.LAAbluftanlage = 3;
    d.LAWaermepumpe = 0;
    d.LAHeizregister = 0;
    EXPECT_EQ(Block(Text(d), "Lüftung:"),
              A("Lufttemperaturen < 20°C; Wärmerückgewinnung durch WÜT, "
                "Wärmebereitstellungsgrad 0,6; Anlagenluftwechsel  1/h; ohne "
                "Wärmerückgewinnung durch Wärmeübertrager (mit DC-Ventilator und mit "
                "Abluft/Wasser-WP);"));
}

TEST_F(AnlageTabVTest, HeizungMitWaermepumpeSpitzenlastUndSolar) {
    TProjekteinstellungenDaten d = Leer();
    d.TabHeizung = 1;
    // System 1 with arrangement 0 and HARegelung2 2 fills the first line; HARegelung2 is the
    // control this system reads.
    d.HASystem = 1;
    d.HAAnordnung = 0;
    d.HARegelung2 = 2;
    d.HALuftumwaelzung = 1;
    d.HAVerteilung = 1;
    d.HAStrang = 1;
    // Code 3 writes "35/28°C" together with "Spreizung 7°C" in the distribution line, and pump 0
    // reads "Pumpe geregelt".
    d.HASystemtemperatur = 3;
    d.HAPumpe = 0;
    // The storage line repeats the system temperature of the distribution line, and
    // HAReihenschaltung 1 adds the series phrase at its end.
    d.HASpeicherung = 1;
    d.HASpeicher1 = 1;
    d.HASpeicher2 = 1;
    d.HAReihenschaltung = 1;
    // Base load 7 is the air/water heat pump: carrier 9 reads "Strom-Mix", and HAHeizkreis 1 adds
    // "Heizkreistemperatur 55/28°C".
    d.HAGrundlast = 7;
    d.HAEnergieGrundlast = 9;
    d.HAHeizkreis = 1;
    // Not a boiler carrier: the room-air box does not count.
    d.GrundlastRaumluftunabh = 1;
    // The peak load gets its own line, and its carrier list reads 5 as "Strom-Mix". Solar adds the
    // last line.
    d.HASpitzenlast = 1;
    d.HASpitzenlastErzeuger = 5;
    d.HAEnergieSpitzenlast = 5;
    d.HASolar = 1;
    EXPECT_EQ(Block(Text(d), "Heizung:"),
              A("Wasserheizung: Integrierte Heizflächen; Überwiegende Anordnung der Heizflächen "
                "im Außenwandbereich; elektronische Regeleinrichtung; System mit Ventilator zur "
                "Luftumwälzung;\r\n"
                "Horizontale Verteilung innerhalb der thermischen Hülle; Verteilungsstränge "
                "innenliegend; Systemtemperatur 35/28°C; Spreizung 7°C; Pumpe geregelt;\r\n"
                "Speicherung vorhanden; Systemtemperatur 35/28°C; Aufstellung der Speicherung "
                "außerhalb der thermischen Hülle; Reihenschaltung des Pufferspeichers im "
                "Verteilnetz;\r\n"
                "Elektrowärmepumpe Luft/Wasser; Energieträger: Strom-Mix; Heizkreistemperatur "
                "55/28°C;\r\n"
                "Spitzenlast-Wärmeerzeuger: elektrische Heizer; Energieträger: Strom-Mix;\r\n"
                "Solare Heizungsunterstützung;"));
}

TEST_F(AnlageTabVTest, HeizungMitKesselUndEigenemPrimaerenergiefaktor) {
    TProjekteinstellungenDaten d = Leer();
    d.TabHeizung = 1;
    // System 3 writes "Elektroheizung: Speicherheizung"; with both control codes at 0, the control
    // phrase is "Einzelraumregelung".
    d.HASystem = 3;
    d.HAAnordnung = 1;
    // A fan is no choice of electric heating.
    d.HALuftumwaelzung = 1;
    // HADezentral 1 replaces the whole distribution line with one phrase.
    d.HADezentral = 1;
    // Base load 3 reads "Brennwertkessel 55/45°C" with HASystemtemperatur left at 0. Carrier 1 is
    // "Erdgas", and the room-air flag adds its phrase after the carrier.
    d.HAGrundlast = 3;
    d.HAEnergieGrundlast = 1;
    d.GrundlastRaumluftunabh = 1;
    // The heating-circuit temperature belongs to the heat pumps only.
    d.HAHeizkreis = 1;
    d.HASpitzenlast = 1;
    // Peak load 1 with carrier 6 shows no carrier, but its own room-air flag still adds the
    // phrase.
    d.HASpitzenlastErzeuger = 1;
    d.HAEnergieSpitzenlast = 6;
    d.SpitzenlastRaumluftunabh = 1;
    EXPECT_EQ(Block(Text(d), "Heizung:"),
              A("Elektroheizung: Speicherheizung; Überwiegende Anordnung der Heizflächen im "
                "Innenwandbereich; Einzelraumregelung;\r\n"
                "Dezentrales Heizleitungssystem;\r\n"
                "Brennwertkessel 55/45°C; Energieträger: Erdgas; Raumluftunabhängiger "
                "Wärmeerzeuger innerhalb der wärmegedämmten Hülle;\r\n"
                "Spitzenlast-Wärmeerzeuger: Niedertemperaturkessel; Raumluftunabhängiger "
                "Wärmeerzeuger innerhalb der wärmegedämmten Hülle;"));

    // An own factor of the base load: no carrier and no room-air phrase.
    d.HASystem = 0;
    // System 0 writes "Freie Heizflächen" and reads its control from HARegelung1: 1 gives the
    // P-controller with 1 Kelvin. HADezentral stays 1, so the distribution line is unchanged.
    d.HARegelung1 = 1;
    d.HAEnergieGrundlast = 10;
    // With the peak load off its line is dropped, and the block ends with the boiler line.
    d.HASpitzenlast = 0;
    EXPECT_EQ(Block(Text(d), "Heizung:"),
              A("Wasserheizung: Freie Heizflächen; Überwiegende Anordnung der Heizflächen im "
                "Innenwandbereich; P-Regler mit Auslegungsproportionalbereich: 1 Kelvin; System "
                "mit Ventilator zur Luftumwälzung;\r\n"
                "Dezentrales Heizleitungssystem;\r\n"
                "Brennwertkessel 55/45°C;"));
}

// Codes outside their lists (a damaged or foreign record) give no phrase, never the text of a
// neighbouring list.
TEST_F(AnlageTabVTest, CodesAusserhalbIhrerListeOhneText) {
    TProjekteinstellungenDaten d = Leer();
    d.TabHeizung = 1;
    // System 7, arrangement 2, distribution -1, strand 2, temperature 4 and pump 2 all fall
    // outside their lists.
    d.HASystem = 7;
    d.HAAnordnung = 2;
    d.HAVerteilung = -1;
    d.HAStrang = 2;
    d.HASystemtemperatur = 4;
    d.HAPumpe = 2;
    // Base load 11 and carrier -1 leave both names empty, so "Energieträger: " stays with nothing
    // after it.
    d.HAGrundlast = 11;
    d.HAEnergieGrundlast = -1;
    // Items without text leave no empty items ("; ;") behind.
    EXPECT_EQ(Block(Text(d), "Heizung:"), A(";\r\n;\r\n; Energieträger: ;"));
    // The heating fields stay set, but Block reads only the hot-water block. Distribution,
    // circulation and inner-hull are 0 from Leer, which gives the central, circulating and
    // outside-hull phrases.
    d.TabTrinkwasser = 1;
    d.TWWSpeicher = 1;
    // Store kind -1 adds nothing after the place phrase (Speicherung1 0: inside the hull);
    // generator 10 and carrier -1 leave empty names.
    d.TWWSpeicherung2 = -1;
    d.TWWGrundheizung = 10;
    d.TWWEnergietraeger = -1;
    EXPECT_EQ(Block(Text(d), "Trinkwarmwasserbereitung:"),
              A("gebäudezentrale Verteilung; mit Zirkulation; Verteilung außerhalb thermischer "
                "Hülle; Speicherung innerhalb der thermischen Hülle;\r\nGrundheizung: ; "
                "Energieträger: ;"));
}

TEST_F(AnlageTabVTest, TextWirdBei4999ZeichenAbgeschnitten) {
    // TextSetzen keeps at most 4999 characters and ends them with a NUL. Of 6000 characters, the
    // 'y' at 4998 is the last one kept, and the 'z' at 4999 becomes 0.
    TAnlageTabV t;
    std::string lang(6000, 'x');
    lang[4998] = 'y';
    lang[4999] = 'z';
    t.TextSetzen(lang);
    EXPECT_EQ(std::strlen(t.Text), 4999u);
    EXPECT_EQ(t.Text[4998], 'y');
    EXPECT_EQ(t.Text[4999], 0);
    // A text of exactly 4999 characters fits whole.
    const std::string genau(4999, 'a');
    t.TextSetzen(genau);
    EXPECT_EQ(std::string(t.Text), genau);
    // Each description replaces the whole text.
    t.Beschreibung(Leer());
    // strlen counts only up to the NUL, so bytes left behind it from the 'a' text do not matter.
    // The length matches zodudovu::AnlageTabVText for the same record.
    EXPECT_EQ(std::strlen(t.Text), zodudovu::AnlageTabVText(Leer()).size());
}

// The condensing boilers are named with the design temperatures of the plant's own generator
// list: a 70/55 boiler on a 70/55 system reads 70/55 twice, never another pair.
TEST_F(AnlageTabVTest, BrennwertkesselMitDenTemperaturenDerAnlage) {
    // Index art - 2 pairs base-load codes 2, 3 and 4 with 70/55, 55/45 and 35/28.
    const char* const kessel[3] = {"Brennwertkessel 70/55°C", "Brennwertkessel 55/45°C",
                                   "Brennwertkessel 35/28°C"};
    for (int16_t art = 2; art <= 4; ++art) {
        // The record is rebuilt in each round, so only HAGrundlast changes between the three
        // descriptions.
        TProjekteinstellungenDaten d = Leer();
        d.TabHeizung = 1;
        d.HAGrundlast = art;
        d.HASystemtemperatur = 1;
        const std::string heizung = Block(Text(d), "Heizung:");
        EXPECT_NE(heizung.find(A(kessel[art - 2])), std::string::npos) << heizung;
        EXPECT_NE(heizung.find(A("Systemtemperatur 70/55°C")), std::string::npos) << heizung;
        EXPECT_EQ(heizung.find("70/50"), std::string::npos) << heizung;
    }
}
