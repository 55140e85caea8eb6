// The texts of the proof's calculation basis, plant requirements, alteration, extension and
// retrofitting sections and verdicts, assembled from the variant's flags; and a proof of the
// alteration case with its sections in order.
#include "main/report/formeltext.h"
#include "nachweis_umgebung.h"

#include "model/fenster.h"
#include "model/pfenster.h"
#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Looks for the piece after converting it with A, so a UTF-8 literal like "Ausnahme" or
// "Härtefall" matches the converted texts byte for byte; the text itself is not converted.
bool Hat(const std::string& text, const std::string& stueck) {
    return text.find(A(stueck.c_str())) != std::string::npos;
}

// rfind starting at position 0 can only match at the very start, so this is a prefix test that
// never scans the rest of the text.
bool Beginnt(const std::string& text, const char* anfang) {
    return text.rfind(A(anfang), 0) == 0;
}

// Suffix test on the converted end piece. Checking the size first keeps text.size() - e.size()
// from wrapping around when the text is shorter than the piece.
bool Endet(const std::string& text, const char* ende) {
    const std::string e = A(ende);
    return text.size() >= e.size() && text.compare(text.size() - e.size(), e.size(), e) == 0;
}

// Position of a piece in the text (npos when missing).
std::size_t Bei(const std::string& text, const char* stueck) {
    // The result is compared with EXPECT_LT to check order, or with 0u to check that a text starts
    // with a piece.
    return text.find(A(stueck));
}

// Each test gets a fresh fixture, so v starts from its defaults and a test sets only the fields
// its texts depend on.
class NachweisTexte : public ::testing::Test {
protected:
    // Runs before every test; the expected texts write numbers with a decimal comma, such as
    // "0,76" and "12,00", and rely on this setting.
    void SetUp() override { SetSPRINTFCharacters('.', ','); }
    TProjekt v;
};

// ---- Calculation basis --------------------------------------------------------------------

TEST_F(NachweisTexte, NormenListeInDerFolgeDerTexte) {
    // The standards list must begin with its heading, name DIN 4108-2 before DIN V 4701-10, end in
    // a newline and hold exactly 13 newlines in all.
    const std::string t = NormenText();
    EXPECT_TRUE(Beginnt(t, "\nFolgende Normen und Verordnungen werden verwendet:\n\n"));
    EXPECT_LT(Bei(t, "DIN 4108-2, Ausgabe"), Bei(t, "DIN V 4701-10, Ausgabe"));
    EXPECT_EQ(t.back(), '\n');
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 13);
}

TEST_F(NachweisTexte, AnnahmenNachNachweisfallUndMerkmalen) {
    // Case 0 takes the default branch of NachweisfallSetzen, so every case field it resets stays
    // 0.
    NachweisfallSetzen(v, 0);
    v.BisDreiVollgeschosse = 1;
    v.Waermebrueckenart = 1;
    std::string t = AnnahmenText(v);
    // Position 0 means the assumptions text opens with the heating-demand paragraph in this case.
    EXPECT_EQ(Bei(t, "\nDie Berechnung des Heizwärme- bzw Heizenergiebedarfs"), 0u);
    EXPECT_TRUE(Hat(t, "   V = 0,76 · Ve   bei Gebäuden bis zu 3 Vollgeschossen"));
    EXPECT_TRUE(Hat(t, "   AN = 0,32 · Ve "));
    EXPECT_TRUE(Hat(t, "(EnEV, Anhang 1, 2.5)\nWerden die Regelkonstruktionen"));
    // The surcharge with its sign, not "dU".
    EXPECT_NE(t.find(KV_DELTA "U = 0,05 W/(m"), std::string::npos) << t;
    // Searched without A because the piece is plain ASCII and must not appear in any encoding.
    EXPECT_EQ(t.find("dU"), std::string::npos);
    EXPECT_FALSE(Hat(t, "Ausnahme"));
    // Exemptions, office building, no storey flag, simplified method.
    v.ErlaeuterungA_Ve_V_A_N[0] = v.ErlaeuterungA_Ve_V_A_N[3] = 1;
    v.BisDreiVollgeschosse = 0;
    v.Nutzung = 1;
    v.VereinfachtesVerfahren = 1;
    t = AnnahmenText(v);
    EXPECT_TRUE(Hat(t, "\n\nAusnahme Baudenkmal\nSoweit bei Baudenkmälern"));
    EXPECT_TRUE(Hat(t, "\n\nHärtefall\nDie nach Landesrecht"));
    EXPECT_FALSE(Hat(t, "Ausnahme\nSoweit durch andere"));
    EXPECT_TRUE(Hat(t, "   V = 0,80 · Ve "));
    EXPECT_FALSE(Hat(t, "AN = 0,32"));
    EXPECT_TRUE(Hat(t, "(EnEV, Anhang 1, 3)\nDer Einfluss der Wärmebrücken"));
    // Thermal bridges of an unknown kind: the heading without an explanation.
    v.VereinfachtesVerfahren = 0;
    v.Waermebrueckenart = 3;
    t = AnnahmenText(v);
    EXPECT_TRUE(Endet(t, "\n\nBerücksichtigung der Wärmebrücken (EnEV, Anhang 1, 2.5)\n"));
    // Low temperature and case 4 begin with the transmission text; case 12 has none.
    NachweisfallSetzen(v, 1);
    EXPECT_EQ(Bei(AnnahmenText(v), "\nDie Berechnung des spezifischen Transmissionswärmeverlusts"),
              0u);
    NachweisfallSetzen(v, 4);
    EXPECT_EQ(Bei(AnnahmenText(v), "\nDie Berechnung des spezifischen Transmissionswärmeverlusts"),
              0u);
    NachweisfallSetzen(v, 12);
    EXPECT_EQ(AnnahmenText(v), "");
    EXPECT_EQ(RandbedingungenText(v), "");
}

TEST_F(NachweisTexte, RandbedingungenMitWaermespeicherMitKomma) {
    NachweisfallSetzen(v, 0);
    // 12 and 18 must come out with two decimals, "12,00" and "18,00", once each in the
    // heat-capacity lines.
    v.c_wirk = 12;
    v.c_wirkNA = 18;
    v.Gebaeudeschwere = 1;
    v.Dichtheitspruefung = 1;
    std::string t = RandbedingungenText(v);
    EXPECT_TRUE(Hat(t, "Das Gebäude wird als schweres Gebäude eingestuft."));
    // c with the lowered index "wirk", the product with the multiplication dot.
    EXPECT_NE(t.find("\nc" KV_TIEF("wirk") " = 12,00 \xB7 Ve (" + A("beheiztes Gebäudevolumen).")),
              std::string::npos);
    EXPECT_NE(t.find("\nc" KV_TIEF("wirk") " = 18,00 \xB7 Ve (" + A("beheiztes Gebäudevolumen).")),
              std::string::npos);
    // The internal gains: Φ of the symbol face, no "Phi", no "*".
    EXPECT_NE(t.find(" " KV_PHI " = qi \xB7 AN."), std::string::npos);
    EXPECT_FALSE(Hat(t, "Phi"));
    EXPECT_TRUE(Hat(t, "wird qi auf 5,0 W/m² gesetzt."));
    EXPECT_TRUE(Hat(t, "wird 12,5 kWh/m²a angesetzt."));
    EXPECT_TRUE(Hat(t, "(DIN V 4108-6, Anhang D, Tabelle D.3)\nEs erfolgt eine Messung"));
    EXPECT_TRUE(Hat(t, "\n\nMeteorologische Daten (DIN V 4108-6, Anhang D, Tabelle D.3)\nEs wird "
                       "das Referenzklima Deutschland nach Tabelle D.5 verwendet.\n"));
    // Office building: 6.0, no hot water; simplified method: no heat capacity.
    v.Nutzung = 1;
    v.VereinfachtesVerfahren = 1;
    t = RandbedingungenText(v);
    EXPECT_EQ(t.find(KV_TIEF("wirk")), std::string::npos);
    // Hat converts its piece, so the UTF-8 middle dot \xC2\xB7 is written here, unlike the raw
    // \xB7 used with find above.
    EXPECT_TRUE(Hat(t, "Qi = 22 \xC2\xB7 AN."));
    EXPECT_EQ(Bei(t, "\n\nInterne Wärmegewinne (EnEV, Anhang 1, Tabelle 2)"), 0u);
    EXPECT_FALSE(Hat(t, "Warmwasserbereitung"));
    EXPECT_TRUE(Hat(t, "Gradtagzahlfaktor"));
    // Back on the full method, the office building is expected to use 6,0 W/m² for qi.
    v.VereinfachtesVerfahren = 0;
    EXPECT_TRUE(
        Hat(RandbedingungenText(v), "Bei Büro- und Verwaltungsgebäuden wird qi auf 6,0 W/m²"));
    // Not for case 4, nor for low temperatures.
    NachweisfallSetzen(v, 4);
    EXPECT_EQ(RandbedingungenText(v), "");
    NachweisfallSetzen(v, 1);
    EXPECT_EQ(RandbedingungenText(v), "");
}

// ---- Plant requirements -------------------------------------------------------------------

TEST_F(NachweisTexte, HeizsystemMitUndOhneKessel) {
    // With heating type 0 and no boiler commissioning, the whole text must equal the short "no
    // additional requirements" wording, including both trailing newlines.
    v.Heizungsart = 0;
    v.KesselInbetriebnahme = 0;
    EXPECT_EQ(HeizsystemAnforderungenText(v),
              A("\nDie Beheizung des Gebäudes erfolgt überwiegend durch einen Heizkessel.\nDas "
                "Projekt muss keine zusätzlichen Anforderungen bezüglich des Heizsystems "
                "erfüllen\n\n"));
    // Status values here act as 0 = paragraph omitted, 1 = "erfüllt", 2 = "nicht erfüllt". So NT =
    // 0 drops §11(2), exception 2 reports not fulfilled and insulation 1 reports fulfilled.
    v.KesselInbetriebnahme = 1;
    v.AnfKesselCE = 1;
    v.AnfKesselNT = 0;
    v.AnfKesselAusnahme = 2;
    v.AnfKesselDaemmung = 1;
    const std::string t = HeizsystemAnforderungenText(v);
    EXPECT_TRUE(Hat(t, "Heizkessel.\nDas Projekt muss deshalb folgende Anforderungen"));
    EXPECT_TRUE(Hat(t, "\nEnEV §11(1) Heizkessel"));
    EXPECT_FALSE(Hat(t, "EnEV §11(2) Ist der"));
    EXPECT_TRUE(Hat(t, "vom Hundert überschreitet.\nDiese Anforderung ist nicht erfüllt!\n"));
    EXPECT_TRUE(Hat(t, "gedämmt sind.\nDiese Anforderung ist erfüllt!\n\n"));
    // The boiler paragraphs must keep their legal order: §11(1) before §11(4).
    EXPECT_LT(Bei(t, "§11(1)"), Bei(t, "§11(4)"));
    v.Heizungsart = 5;
    // Heating type 5 only changes the opening sentence to storage heating.
    EXPECT_TRUE(Hat(HeizsystemAnforderungenText(v), "durch eine elektrische Speicherheizung."));
}

TEST_F(NachweisTexte, RegelDerAnforderungenJeStatus) {
    const std::string kopf = A("\nDas Projekt muss folgende Anforderungen bezüglich Rohrleitungen "
                               "und Armaturen erfüllen:\n");
    // With all three pipe statuses 0, only the heading remains.
    v.AnfRohrleitungen[0] = v.AnfRohrleitungen[1] = v.AnfRohrleitungen[2] = 0;
    EXPECT_EQ(RohrleitungenAnforderungenText(v), kopf);
    v.AnfRohrleitungen[1] = 1;
    v.AnfRohrleitungen[2] = 2;
    const std::string t = RohrleitungenAnforderungenText(v);
    EXPECT_FALSE(Hat(t, "EnEV Anhang 5 1."));
    EXPECT_TRUE(Hat(t, "Rechenwerte zu verwenden. \nDiese Anforderung ist erfüllt!\n"));
    EXPECT_TRUE(Hat(t, "sichergestellt ist. \nDiese Anforderung ist nicht erfüllt!\n"));
    // Only AnfAnlage[4] is nonzero; §12(1) must be absent and the text must end with a fulfilled
    // verdict.
    for (int i = 0; i < 5; ++i) {
        v.AnfAnlage[i] = int16_t(i == 4 ? 1 : 0);
    }
    const std::string u = VerteilungAnforderungenText(v);
    EXPECT_FALSE(Hat(u, "EnEV §12(1)"));
    EXPECT_TRUE(Hat(u, "\nEnEV §12(2) Wer heizungstechnische"));
    EXPECT_TRUE(Endet(u, "\nDiese Anforderung ist erfüllt!\n"));
}

TEST_F(NachweisTexte, LueftungBedingungenStetsMitUrteil) {
    // Mixed values 0, 1 and 2 across both arrays. The text is expected to carry a verdict line
    // after each condition shown, including "nicht erfüllt" ones, while the characteristic-values
    // block stays out.
    v.LueftungBedingungen[0] = 1;
    v.LueftungBedingungen[1] = 2;
    v.LueftungBedingungen[2] = 0;
    v.AnfLueftung[3] = 0;
    v.AnfLueftung[4] = 2;
    v.AnfLueftung[5] = 0;
    const std::string t = LueftungAnforderungenText(v);
    EXPECT_TRUE(Hat(t, "Lüftungsanlage erfüllen: \n\nBei mechanischen"));
    EXPECT_TRUE(Hat(t, "nachgewiesen wird.\nDiese Anforderung ist erfüllt!\n"));
    EXPECT_TRUE(Hat(t, "gekühlt wird. \nDiese Anforderung ist nicht erfüllt!\n"));
    EXPECT_TRUE(Hat(t, "Absatz 2 genügt. \nDiese Anforderung ist nicht erfüllt!\n"));
    EXPECT_FALSE(Hat(t, "Kennwerte der Lüftungsanlagen"));
    EXPECT_TRUE(Hat(t, "durch den Nutzer erlauben. \nDiese Anforderung ist nicht erfüllt!\n"));
}

// ---- Alteration, extension, retrofitting ----------------------------------------------------

TEST_F(NachweisTexte, AenderungsbloeckeNachMerkmalenUndInnentemperatur) {
    // An all-false feature set counts no measures and yields an empty wall block.
    TAenderungsmerkmale m = {};
    EXPECT_EQ(AenderungsmassnahmenZaehlen(v, m), 0);
    EXPECT_EQ(AenderungAussenwaendeText(v, m), "");
    // Six set flags are counted as 6 measures. The wall block then starts at "1a)", contains "1d)"
    // and has no "1b)".
    m[0] = m[3] = true;
    m[6] = true;
    m[15] = m[17] = true;
    m[24] = true;
    EXPECT_EQ(AenderungsmassnahmenZaehlen(v, m), 6);
    std::string t = AenderungAussenwaendeText(v, m);
    EXPECT_TRUE(Beginnt(t, " \n1. Erneuerung von Außenwänden\n\n1a) "));
    EXPECT_TRUE(Hat(t, "\n1d) Es werden Dämmschichten eingebaut.\nAnforderungen an Kerndämmung"));
    EXPECT_FALSE(Hat(t, "1b)"));
    EXPECT_TRUE(Hat(FormeltextOhneZeichen(t),
                    "\nAnforderungen an Außenwände: UAW = 0,45 (a, c, f) bzw. 0,35 (b, d, e) "
                    "W/(m²K)\n"));
    EXPECT_TRUE(
        Hat(FormeltextOhneZeichen(AenderungFensterText(v, m)),
            "\nAnforderungen an Fenster, Fenstertüren und Dachflächenfenster: \nUw = 1,7 (a,b)"));
    // None of the set flags concerns doors, so that block is empty.
    EXPECT_EQ(AenderungAussentuerenText(v, m), "");
    // Only flat roofs: heading 4., no 4.1 part, b) to d) without the prefix.
    t = AenderungDaecherText(v, m);
    EXPECT_FALSE(Hat(t, "4.1"));
    EXPECT_TRUE(Hat(t, "\n\n4.2 Flachdächer\n\n4.2a) Ein Flachdach"));
    EXPECT_TRUE(Hat(t, "\nc) Innenseitige Bekleidungen"));
    EXPECT_TRUE(Hat(FormeltextOhneZeichen(t), "Anforderungen an Flachdächer: UD = 0,25 W/(m²K)\n"));
    EXPECT_NE(t.find("U" KV_TIEF("D") " = 0,25"), std::string::npos);
    t = AenderungWaendeDeckenText(v, m);
    // The expected item label "5f)" has no space before its sentence, so the comparison depends on
    // that exact spacing.
    EXPECT_TRUE(Hat(t, "\n5f)Dämmschichten werden eingebaut.\n"));
    // The second ground-contact line is indented by exactly 20 spaces.
    EXPECT_TRUE(Hat(FormeltextOhneZeichen(t),
                    "und gegen Erdreich: b) und e) UG = Uu = 0,40 W/(m²K) \n" +
                        std::string(20, ' ') + "a), c), d) und f) UG = Uu = 0,50 W/(m²K)\n"));
    EXPECT_EQ(AenderungVorhangfassadenText(v, m), "");
    // Low interior temperature.
    v.Innentemperatur = 1;
    // Adding these flags brings in the steep-roof part 4.1 before the flat roofs.
    m[9] = m[10] = m[25] = true;
    EXPECT_TRUE(
        Hat(FormeltextOhneZeichen(AenderungAussenwaendeText(v, m)), ": UAW = 0,75 W/(m²K)\n"));
    EXPECT_TRUE(Hat(FormeltextOhneZeichen(AenderungFensterText(v, m)),
                    "Uw = 2,8 (a,b) bzw. keine (c) W/(m²K)"));
    EXPECT_FALSE(Hat(AenderungAussentuerenText(v, m), "2,9 W/(m²K)"));
    t = AenderungDaecherText(v, m);
    EXPECT_TRUE(Hat(t, "\n4.1 Steildächer\n\n4.1a) Ein Steildach"));
    EXPECT_TRUE(Hat(FormeltextOhneZeichen(t), "Anforderungen an Steildächer: UD = 0,4 W/(m²K)"));
    EXPECT_TRUE(Hat(FormeltextOhneZeichen(t), "Anforderungen an Flachdächer: UD = 0,4 W/(m²K)"));
    EXPECT_TRUE(Hat(AenderungWaendeDeckenText(v, m), "gegen unbeheizte Räume: keine "));
    EXPECT_TRUE(Hat(AenderungVorhangfassadenText(v, m), "U = 3.0 W/(m²K), bei"));
}

TEST_F(NachweisTexte, KesselaustauschOhneMerkmaleGibtNurVorhangfassadenblock) {
    TAenderungsmerkmale m = {};
    // With no building-part features, the two significant-alteration flags alone count as 2
    // measures. Only the curtain-wall text is non-empty, holding the boiler-exchange block with
    // stock text NText(8043).
    v.WesentlicheAenderungBedingung = 1;
    v.WesentlicheAenderung = 1;
    EXPECT_EQ(AenderungsmassnahmenZaehlen(v, m), 2);
    EXPECT_EQ(AenderungAussenwaendeText(v, m), "");
    EXPECT_EQ(AenderungDaecherText(v, m), "");
    EXPECT_EQ(AenderungVorhangfassadenText(v, m),
              A(" \n\nAustausch eines Heizkessels oder Umstellung einer Heizungsanlage auf einen "
                "anderen Energieträger\n\nWesentliche Änderung\n\n") +
                  NText(8043) + "\n");
}

TEST_F(NachweisTexte, ErweiterungNachrüstungUndAufrechterhaltung) {
    v.ErweiterungMin30 = 0;
    v.ErweiterungUeber50 = 0;
    // Neither extension flag set gives the "no extension measure entered" notice.
    EXPECT_EQ(ErweiterungText(v), A(" \nKeine Erweiterungsmaßnahme eingegeben!\n"));
    v.ErweiterungUeber50 = 1;
    v.WesentlicheAenderung = 1;
    std::string t = ErweiterungText(v);
    EXPECT_FALSE(Hat(t, "Erweiterung um 30 m³"));
    EXPECT_TRUE(Hat(t, "\nErweiterung des beheizten Gebäudevolumens um mehr als 50 vom Hundert"));
    v.ErweiterungUeber50 = 0;
    v.ErweiterungMin30 = 1;
    t = ErweiterungText(v);
    // With both extension pieces present, the 30 m³ paragraph must come first.
    // WesentlicheAenderung is still 1 from above.
    EXPECT_LT(Bei(t, "Erweiterung um 30 m³"), Bei(t, "um mehr als 50 vom Hundert"));

    // KesselLeistung = 1 makes the retrofitting text open with §9(2), followed by §9(3) and §9(4).
    v.KesselLeistung = 1;
    t = NachruestungText(v);
    EXPECT_TRUE(Beginnt(t, " \nEnEV §9(2) "));
    EXPECT_TRUE(Hat(t, "\nEnEV §9(3) Eigentümer"));
    EXPECT_TRUE(Hat(t, "\nEnEV §9(4) Bei Wohngebäuden"));
    // Each boiler kind selects its own stock text for §9(1); streaming art names the failing kind.
    const std::pair<int, unsigned> kessel[] = {{0, 8049}, {1, 8050}, {2, 8048}};
    for (const auto& [art, text] : kessel) {
        v.HinweisBrenner = 1;
        v.HinweisKessel = int16_t(art);
        EXPECT_NE(NachruestungText(v).find(A("\nEnEV §9(1) ") + NText(text) + "\n"),
                  std::string::npos)
            << art;
    }
    // These settings add the pre-1978 boiler text before the burner text, plus the hot-water-only
    // and above-400-kW wording.
    v.HinweisHeizung = 1;
    v.BesondererKessel[2] = 1;
    v.KesselLeistung = 2;
    t = NachruestungText(v);
    EXPECT_LT(Bei(t, "vor dem 1. Oktober 1978"), Bei(t, "Brenner des Heizkessels"));
    EXPECT_TRUE(Hat(t, "ausschließlichen Warmwasserbereitung"));
    EXPECT_TRUE(Hat(t, "größer als 400 Kilowatt"));
    EXPECT_TRUE(Beginnt(AufrechterhaltungText(), "\nEnEV §10(1) Au"));
}

// ---- Verdicts -----------------------------------------------------------------------------

TEST_F(NachweisTexte, SommerlicherWaermeschutzJeVerfahren) {
    // Methods 0 and 1 take their verdicts from the two flags set below, so they must differ.
    // Method 5 reports "not yet checked".
    const std::pair<int, const char*> faelle[] = {
        {0, "ist nicht erfüllt nach DIN 4108-2 Abschnitt 8."},
        {1, "ist erfüllt nach E DIN 4108-2/A1 Abschnitt 8."},
        {2, "ist erfüllt nach EnEV Anhang 1 Nr. 2.9.2."},
        {3, "Der sommerliche Wärmeschutz ist erfüllt."},
        {4, "Der sommerliche Wärmeschutz ist nicht erfüllt."},
        {5, "ist noch nicht geprüft."}};
    v.SommerschutzErfuellt[0] = 0;
    v.SommerschutzErfuellt[1] = 1;
    for (const auto& [verfahren, stueck] : faelle) {
        v.SommerschutzNachweis = int16_t(verfahren);
        EXPECT_TRUE(Hat(SommerlicherWaermeschutzText(v), stueck)) << verfahren;
    }
    // Method 6 outputs the free remark after the heading and blank lines, and nothing else.
    v.SommerschutzNachweis = 6;
    std::strcpy(v.SommerschutzText, "Bemerkung");
    EXPECT_EQ(SommerlicherWaermeschutzText(v), A("\nSommerlicher Wärmeschutz\n\n\n\nBemerkung"));
    v.SommerschutzNachweis = 0;
    // With no remark, method 0's text still ends in a blank line.
    v.SommerschutzText[0] = 0;
    const std::string t = SommerlicherWaermeschutzText(v);
    EXPECT_EQ(t.substr(t.size() - 2), "\n\n");
    EXPECT_TRUE(
        Beginnt(MindestwaermeschutzText(),
                "\nMindestwerte der Wärmedurchlasswiderstände von Bauteilen nach DIN 4108-2\n"));
}

TEST_F(NachweisTexte, DatenblattUrteileMitWarnfarbe) {
    // Status 2 sets Warnung and reports "Nicht erfüllt" with a required 1,00 against the given
    // 0,85. Status 1 with 1.2 reports "Erfüllt" without a warning.
    TUrteilstext r = RollladenkastenText(2, 0.85);
    EXPECT_TRUE(r.Warnung);
    EXPECT_TRUE(Hat(r.Text, " Anforderung Mindestwärmeschutz Rollladenkasten:  Nicht erfüllt!\n"
                            "           Geforderter R-Wert des Rollladenkastens im Mittel = 1,00"));
    EXPECT_TRUE(Hat(r.Text, "Vorhandener R-Wert des Rollladenkastens = 0,85 W/(m²*K)"));
    EXPECT_FALSE(RollladenkastenText(1, 1.2).Warnung);
    EXPECT_TRUE(Hat(RollladenkastenText(1, 1.2).Text, ":  Erfüllt!\n"));

    // In these calls the first argument decides the warning: false warns with classes shown as
    // "3,0" and "2,0", true does not warn.
    TUrteilstext f = FugendurchlaessigkeitText(false, 3, 2);
    EXPECT_TRUE(f.Warnung);
    EXPECT_TRUE(Hat(f.Text, " Anforderung an Fugendurchlässigkeit:  Nicht erfüllt! "));
    EXPECT_TRUE(Hat(f.Text, "Minimal zulässig : 3,0 Klasse"));
    EXPECT_TRUE(Hat(f.Text, "Vorhanden             : 2,0 Klasse"));
    EXPECT_FALSE(FugendurchlaessigkeitText(true, 2, 3).Warnung);

    // The radiator verdict follows the window's U-value and the covering.
    TRFenster typ;
    TPFenster fenster;
    typ.U_w = 1.3;
    fenster.DeltaU = 0;
    fenster.Heizkoerper = 2;
    EXPECT_EQ(HeizkoerperStatus(typ, fenster), 0);
    typ.U_w = 1.6;
    EXPECT_EQ(HeizkoerperStatus(typ, fenster), 1);
    fenster.Heizkoerper = 1;
    EXPECT_EQ(HeizkoerperStatus(typ, fenster), 3);
    typ.U_w = 1.3;
    fenster.DeltaU = 0.1;
    EXPECT_EQ(HeizkoerperStatus(typ, fenster), 2);
    EXPECT_TRUE(Hat(HeizkoerperText(0).Text, "d.h. die Anforderung ist insgesamt erfüllt."));
    EXPECT_TRUE(Hat(HeizkoerperText(3).Text, "ebenfalls nicht, d.h. die Anforderung ist insgesamt "
                                             "nicht erfüllt."));
    // Even a status outside those above yields text ending in a newline.
    EXPECT_EQ(HeizkoerperText(7).Text.back(), '\n');
}

// Draws one roller-shutter block on a page and checks that both its verdict and its present value
// are drawn in the layout's warning colour.
TEST(NachweisTexteSeiten, DatenblattblockInWarnfarbeGezeichnet) {
    TNachweisUmgebung u;
    TEinfachBauteil bereich;
    bereich.RollladenkastenStatus = 2;
    bereich.R_Rollladenkasten = 0.5;
    // A data-sheet driver that emits the roller-shutter block of one section.
    SeitentreiberSetzen(TSeitentreiber::Massenermittlung, [&](TDatenWindow& w, TDC& dc, int z) {
        w.BlockAusgeben(dc, 0, z, [&](TDC& d, int zz) {
            RollladenkastenAnforderungZeichnen(w, d, &bereich, zz);
        });
    });
    auto* w = new TMassenDatenWindow(*u.client, "Test", 3);
    u.Oeffnen(w);
    // Layout has to run before the pages are recorded, as TNachweisUmgebung::Fenster also does.
    SeitenLayout(*w);
    const auto seiten = SeitenAufzeichnen(*w);
    const TDCPrimitiv* p = seiten[0].TextMit("Nicht erf");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->farbe, w->Layout.TextGroessen.Farbe[SchriftWarnung]);
    // Guards against a warning colour equal to black, which would let the colour check pass
    // without a real difference.
    EXPECT_NE(p->farbe, TColor(TColor::Black));
    const TDCPrimitiv* q = seiten[0].TextMit("Vorhandener R-Wert");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->farbe, p->farbe);
}

// ---- A proof of the alteration case ----------------------------------------------------------

TEST(NachweisTexteSeiten, AenderungsfallMitAbschnittenInDerFolge) {
    TNachweisUmgebung u;
    NachweisfallSetzen(*u.v, 12);
    u.v->WesentlicheAenderungBedingung = 1;
    u.v->WesentlicheAenderung = 1;
    u.v->HinweisBestand = 1;
    u.v->HinweisAktiv = 1;
    u.v->StatusKessel = 1;
    u.v->KesselInbetriebnahme = 1;
    u.v->AnfKesselCE = 2;
    u.v->SommerschutzPflicht = 1;
    u.v->StatusMindestwaermeschutz = 2;
    ASSERT_EQ(u.v->WelcherNachweisEnEV(), 12);
    // View mode 0 includes cover, contents and basis, so the searches below start on page 3.
    TDatenWindow* w = u.Fenster(0);
    const auto seiten = SeitenAufzeichnen(*w);
    const char* folge[] = {"Berechnungsgrundlagen",
                           "Folgende Normen und Verordnungen",
                           "Projektdaten und Anforderungen",
                           "EnEV Anhang 3 Änderung von Außenbauteilen bestehender Gebäude",
                           "Austausch eines Heizkessels",
                           "Wesentliche Änderung",
                           "EnEV §9 Nachrüstungsverpflichtungen bei bestehenden Gebäuden",
                           "EnEV §9(2)",
                           "EnEV §10 Aufrechterhaltung der energetischen Qualität",
                           "EnEV §10(1)",
                           "Zusatzanforderungen",
                           "Sommerlicher Wärmeschutz",
                           "Die Beheizung des Gebäudes erfolgt",
                           "EnEV §11(1)",
                           "Mindestwerte der Wärmedurchlasswiderstände"};
    // Starting at page 3 with y 0 lets the first heading sit anywhere on page 3 or later.
    TFundstelle vorige{3, 0};
    for (const char* t : folge) {
        const TFundstelle f = Finden(seiten, A(t), 3);
        ASSERT_NE(f.seite, 0) << t;
        // Each heading must be on a later page, or lower on the same page, than the one before it.
        // Streaming t names the heading that broke the order.
        EXPECT_TRUE(f.seite > vorige.seite || (f.seite == vorige.seite && f.y > vorige.y)) << t;
        vorige = f;
    }
    // Existing building: no assumptions or boundary conditions.
    EXPECT_EQ(Finden(seiten, A("unter folgenden Annahmen")).seite, 0);
    // The calculation basis, the alteration and the retrofitting sections begin pages; the
    // maintenance section follows on the retrofitting page.
    const auto& inhalt = Nachweiszustand(*w).InhaltGezeigt;
    // Six contents entries. The alteration entry is on the page right after entry 1, and entries 3
    // and 4 share a page.
    ASSERT_EQ(inhalt.size(), 6u);
    EXPECT_EQ(inhalt[2].Titel, A("Änderung von Außenbauteilen"));
    EXPECT_EQ(inhalt[2].Seite, inhalt[1].Seite + 1);
    EXPECT_EQ(inhalt[3].Titel, A("Nachrüstungsverpflichtungen"));
    EXPECT_EQ(inhalt[4].Seite, inhalt[3].Seite);
    EXPECT_EQ(Finden(seiten, A("EnEV §9 Nachrüstungsverpflichtungen"), 3).seite, inhalt[3].Seite);
    // The not-fulfilled boiler requirement.
    EXPECT_NE(Finden(seiten, A("Diese Anforderung ist nicht erfüllt!"), 3).seite, 0);
    // Writes the recorded pages as PNG files under the test output folder with this file prefix.
    ASSERT_TRUE(SeitenAlsPNG(*w, std::string(KV_TEST_AUSGABE) + "/nachweis_fall12", 1));
}

} // namespace
