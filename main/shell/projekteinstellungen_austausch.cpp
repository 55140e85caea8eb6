/*
 * Copies the project settings byte-wise between the fixed-layout settings record and a variant's
 * data. One list of field pairs, each with a record offset and a variant offset, is expanded
 * twice: once into compile-time checks of every offset and size, and once into the table
 * kEinstellungsFelder. A separate four-entry table moves the plant block, whose peak-load fields
 * lie in swapped order. EinstellungenFuellen zeroes a record and fills it from a variant, and
 * EinstellungenUebernehmen writes a record back into a variant. Both run the same tables in
 * opposite directions and then handle the fields that are not a plain byte copy, along with the
 * text terminators.
 */
#include "main/shell/projekteinstellungen_austausch.h"

#include "model/projekt.h"
#include "platform/kern/text.h"

#include <cstdint>
#include <cstring>

// (record field, record offset, variant field, variant offset): every pair at the offsets the
// suite has always exchanged.
#define KV_EINSTELLUNGEN(F)                                                                        \
    F(Baumassnahme, 1294, Baumassnahme, 156)                                                       \
    F(BestandMassnahme, 1296, ArtBestandsmassnahme, 158)                                           \
    F(AVPruefungGesamt, 1298, BestandNachAV, 160)                                                  \
    F(VereinfachtesVerfahren, 1299, VereinfachtesVerfahrenGewuenscht, 116)                         \
    F(InnenTemp, 1300, Innentemperatur, 161)                                                       \
    F(SonstigerGebTyp, 1302, Projekttext, 163)                                                     \
    F(GebTyp, 1352, Nutzung, 213)                                                                  \
    F(BesondererGebTyp, 1354, EingeschraenkteGebaeudeart, 215)                                     \
    F(Nutzflaeche, 1356, Nutzflaeche, 7576)                                                        \
    F(Fertighaus, 1364, Fertighaus, 218)                                                           \
    F(WarmwasserElektrisch, 1365, WarmwasserElektrisch, 219)                                       \
    F(EinZweifamilienhaus, 1366, EinZweifamilienhausNT, 7616)                                      \
    F(DreiVollgeschosse, 1367, BisDreiVollgeschosse, 220)                                          \
    F(VolumenKleiner100, 1368, KleinesGebaeude, 221)                                               \
    F(Heizsystem, 1369, Heizungsart, 222)                                                          \
    F(Speicherfaehigkeit, 1371, Gebaeudeschwere, 224)                                              \
    F(EingabeCWirk, 1373, EingabeCWirk, 226)                                                       \
    F(CWirk, 1374, c_wirk, 227)                                                                    \
    F(EingabeCWirkNA, 1382, EingabeCWirkNA, 235)                                                   \
    F(CWirkNA, 1383, c_wirkNA, 236)                                                                \
    F(Heizung1978, 1391, NachruestungHeizung, 244)                                                 \
    F(Brenner1996, 1392, NachruestungBrenner, 245)                                                 \
    F(KesselArt, 1393, NachruestungKessel, 246)                                                    \
    F(Reserviert1395, 1395, ErlaeuterungA_Ve_V_A_N, 248)                                           \
    F(Erweiterung30, 1399, ErweiterungMin30, 252)                                                  \
    F(Erweiterung50Prozent, 1400, ErweiterungUeber50, 253)                                         \
    F(Reserviert1401, 1401, Einstellung254, 254)                                                   \
    F(MassnahmeAW, 1404, MassnahmeAW, 257)                                                         \
    F(MassnahmeDachSteil, 1410, MassnahmeDachSteil, 263)                                           \
    F(MassnahmeDachFlach, 1414, MassnahmeDachFlach, 267)                                           \
    F(MassnahmeWD, 1417, MassnahmeWD, 270)                                                         \
    F(MassnahmeFenster, 1422, MassnahmeFenster, 275)                                               \
    F(MassnahmeTueren, 1425, MassnahmeTueren, 278)                                                 \
    F(MassnahmeVorhangfassade, 1426, MassnahmeVorhangfassade, 279)                                 \
    F(Reserviert1428, 1428, Einstellung281, 281)                                                   \
    F(Kesselaustausch, 1429, WesentlicheAenderungBedingung, 282)                                   \
    F(AWErsetzt, 1430, AWErsetzt, 283)                                                             \
    F(DachSteilErsetzt, 1431, DachSteilErsetzt, 284)                                               \
    F(DachFlachErsetzt, 1432, DachFlachErsetzt, 285)                                               \
    F(WDErsetzt, 1433, WDErsetzt, 286)                                                             \
    F(WaermebrueckenParagraph6, 1436, WaermebrueckenP6Erfuellt, 289)                               \
    F(Waermebruecken, 1437, Waermebrueckenart, 290)                                                \
    F(HWB, 1439, H_WB_Eingabe, 292)                                                                \
    F(DichtheitGemessen, 1447, Dichtheitspruefung, 300)                                            \
    F(ZweiVollgeschosse, 1448, BisZweiVollgeschosse, 301)                                          \
    F(Opak, 1449, SolareGewinneOpak, 302)                                                          \
    F(TWD, 1450, SolareGewinneTWD, 303)                                                            \
    F(PrimaerenergieTrotzdem, 1469, Q_P_Ausweisen, 495)                                            \
    F(InbetriebnahmeHeizkessel, 1470, KesselInbetriebnahme, 496)                                   \
    F(Kesselleistung, 1471, KesselLeistung, 497)                                                   \
    F(Brennstoff, 1473, KesselBrennstoff, 499)                                                     \
    F(BesondererHeizkessel, 1476, BesondererKessel, 502)                                           \
    F(CEKennzeichnung, 1481, KesselCE, 507)                                                        \
    F(NTOderBrennwert, 1482, KesselNTBrennwert, 508)                                               \
    F(HoechstwertUeberschritten, 1483, KesselQ_PAusnahme, 509)                                     \
    F(Daemmung, 1484, KesselDaemmung, 510)                                                         \
    F(ZentralheizungVorhanden, 1485, AnlageVorhanden[0], 511)                                      \
    F(UmwaelzpumpeVorhanden, 1486, AnlageVorhanden[1], 512)                                        \
    F(WarmwasseranlageVorhanden, 1487, AnlageVorhanden[2], 513)                                    \
    F(WarmwasserSpeicherVorhanden, 1488, AnlageVorhanden[3], 514)                                  \
    F(HeizungstechnischeAnlageVorhanden, 1489, AnlageVorhanden[4], 515)                            \
    F(ZentralheizungErfuellt, 1490, AnlageErfuellt[0], 516)                                        \
    F(UmwaelzpumpeErfuellt, 1491, AnlageErfuellt[1], 517)                                          \
    F(WarmwasseranlageErfuellt, 1492, AnlageErfuellt[2], 518)                                      \
    F(WarmwasserSpeicherErfuellt, 1493, AnlageErfuellt[3], 519)                                    \
    F(HeizungstechnischeAnlageErfuellt, 1494, AnlageErfuellt[4], 520)                              \
    F(Einzelheizgeraete, 1495, AnlageErfuellt[5], 521)                                             \
    F(ZentralheizungErfuellt2, 1496, ZentralheizungErfuellt2, 7617)                                \
    F(LambdaGroesser035, 1497, Rohrleitungen[0], 522)                                              \
    F(MindestdickeUnterschritten, 1498, Rohrleitungen[1], 523)                                     \
    F(Anhang5Pruefen, 1499, Rohrleitungen[2], 524)                                                 \
    F(LambdaGroesser035Erfuellt, 1500, Rohrleitungen[3], 525)                                      \
    F(MindestdickeUnterschrittenErfuellt, 1501, Rohrleitungen[4], 526)                             \
    F(Anhang5Erfuellt, 1502, Rohrleitungen[5], 527)                                                \
    F(VerfahrenEP, 1503, AnlagenVerfahren, 528)                                                    \
    F(AnlageC5, 1505, BeispielanlageNr, 530)                                                       \
    F(eP, 1507, eP_Eingabe, 536)                                                                   \
    F(AbweichungQP, 1515, Q_P_Zuschlag, 544)                                                       \
    F(ePAnpassen, 1523, Q_P_Zielwert, 552)                                                         \
    F(qP, 1525, qP, 554)                                                                           \
    F(qHEP, 1533, qHEP, 562)                                                                       \
    F(qTWP, 1541, qTWP, 570)                                                                       \
    F(qTWHEP, 1549, qTWHEP, 578)                                                                   \
    F(qLP, 1557, qLP, 586)                                                                         \
    F(qLHEP, 1565, qLHEP, 594)                                                                     \
    F(BeschreibungAnlage, 1573, AnlagenBeschreibung, 602)                                          \
    F(Heizwaermebedarf, 2573, q_hQuelle, 1602)                                                     \
    F(OhneNachtabschaltung, 2575, q_hAlternativ, 1604)                                             \
    F(TabNutzflaeche, 2576, A_N_Eingabe, 1605)                                                     \
    F(TabWaermebedarf, 2584, q_h_Eingabe, 1613)                                                    \
    F(BblFilter, 2592, BblFilter, 1621)                                                            \
    F(AnlagenAuswahl, 2604, AnlagenAuswahl, 1633)                                                  \
    F(BblAnlage, 2606, Beiblatt1AnlageNr, 1635)                                                    \
    F(Lueftungsanlage, 2610, Lueftungsanlage, 1691)                                                \
    F(MitWRG, 2614, MitWaermerueckgewinnung, 1693)                                                 \
    F(AnteilAbluftanlage, 2615, AnteilLueftungsanlage, 1694)                                       \
    F(Nutzungsfaktor, 2623, eta_WRG, 1710)                                                         \
    F(TauTi, 2841, Klima.Theta_i_T, 4025)                                                          \
    F(VerdTi, 2849, Klima.Theta_i_V, 4033)                                                         \
    F(TauTe, 2857, Klima.Theta_e_T, 4041)                                                          \
    F(VerdTe, 2865, Klima.Theta_e_V, 4049)                                                         \
    F(TauTUnbeheizt, 2873, Klima.Theta_x1_T, 4057)                                                 \
    F(TauTErdreich, 2881, Klima.Theta_x2_T, 4065)                                                  \
    F(VerdTWand, 2889, Klima.Theta_se_V, 4073)                                                     \
    F(VerdTDach, 2897, Theta_se_V_2, 4289)                                                         \
    F(TauPhiI, 2905, Klima.Phi_i_T, 4081)                                                          \
    F(VerdPhiI, 2913, Klima.Phi_i_V, 4089)                                                         \
    F(TauPhiE, 2921, Klima.Phi_e_T, 4097)                                                          \
    F(VerdPhiE, 2929, Klima.Phi_e_V, 4105)                                                         \
    F(TauDauer, 2937, Klima.t_T, 4113)                                                             \
    F(VerdDauer, 2945, Klima.t_V, 4121)                                                            \
    F(EckFormel, 2953, Klima.Eckformel, 4131)                                                      \
    F(KlimaKommentar, 2955, Klima.KlimaKommentar, 4133)                                            \
    F(Reserviert3005, 3005, Temperaturen.Theta_0, 4233)                                            \
    F(SommerTHell, 3013, Temperaturen.Theta_se_hell, 4241)                                         \
    F(SommerTDunkel, 3021, Temperaturen.Theta_se_dunkel, 4249)                                     \
    F(WinterTe, 3029, Temperaturen.Theta_e_Winter, 4257)                                           \
    F(SommerTe, 3037, Temperaturen.Theta_e_Sommer, 4265)                                           \
    F(WinterTi, 3045, Temperaturen.Theta_i_Winter, 4273)                                           \
    F(SommerTi, 3053, Temperaturen.Theta_i_Sommer, 4281)                                           \
    F(SWNachweis, 3070, SommerschutzNachweis, 4297)                                                \
    F(SWKlimaregion, 3122, SommerKlimaregion, 4349)

namespace {

using R = TProjekteinstellungenDaten;
using V = TProjektDaten;

// For each pair there are three checks: the record offset, the variant offset, and equal widths. A
// layout change in either struct stops the build instead of letting memcpy land on a neighbouring
// field. The width check matters because the table takes its width from the record field alone.
#define KV_PRUEFEN(rf, ro, vf, vo)                                                                 \
    static_assert(offsetof(R, rf) == (ro), #rf);                                                   \
    static_assert(offsetof(V, vf) == (vo), #vf);                                                   \
    static_assert(sizeof(R::rf) == sizeof(V::vf), #rf " and " #vf);
// Expands to three static_asserts per listed pair, so every entry of kEinstellungsFelder is
// covered.
KV_EINSTELLUNGEN(KV_PRUEFEN)
#undef KV_PRUEFEN

// The ventilation conditions are two fields of three bytes in the variant.
static_assert(offsetof(R, LueftungBedingungen) == 2631 && sizeof(R::LueftungBedingungen) == 6);
// The second three-byte field follows the first directly, at 1718 + 3 = 1721. This is why the
// hand-written table entry {2631, 6, 1718} can move both fields as one six-byte run, variant bytes
// 1718 to 1723.
static_assert(offsetof(V, LueftungBedingungen) == 1718 &&
              offsetof(V, LueftungBedingungen2) == 1721);

// The plant block: record offset r takes variant r - 859, except the peak load's carrier and
// its own primary energy factor, which lie the other way round in the variant.
constexpr std::size_t kTabVAnfang = 2637;
// The plant block is the half-open record range [2637, 2840). TauwasserWarnung starts at its end,
// so that field is not part of the block.
constexpr std::size_t kTabVEnde = 2840;
// A constant shift maps record to variant. For example, record 2637 goes to variant 1778, 2695 to
// 1836, and the end 2840 to 1981.
constexpr std::size_t kTabVVersatz = 859;
static_assert(offsetof(R, TabHeizung) == kTabVAnfang && offsetof(R, TauwasserWarnung) == kTabVEnde);
// Pins the start of the variant side of the block to 2637 - 859 = 1778.
static_assert(offsetof(V, HeizungTabV) == kTabVAnfang - kTabVVersatz);
// The last variant field is 8 bytes wide and ends exactly at 1981. Copying the block therefore
// reaches no byte past it.
static_assert(offsetof(V, L_Heizregister_f_P) + 8 == kTabVEnde - kTabVVersatz);
// The record holds the carrier (2 bytes at 2685) before the factor (8 bytes at 2687). The variant
// holds the factor at 1826 and the carrier at 1834. Both spans cover ten bytes from their shifted
// start, so the shift holds again from 2695, which goes to 1836.
static_assert(offsetof(R, HAEnergieSpitzenlast) == 2685 &&
              offsetof(V, H_Erzeuger2Energietraeger) == 1834);
static_assert(offsetof(R, HASpitzenlastfP) == 2687 && offsetof(V, H_Erzeuger2_f_P) == 1826);
// Each entry is record offset, width and variant offset. They are 2637 with 48 bytes to 1778, the
// carrier with 2 bytes to 1834, the factor with 8 bytes to 1826, and 2695 with 145 bytes to 1836.
// The widths add up to the 203 bytes of the block.
const TEinstellungsFeld kTabVFelder[] = {
    {kTabVAnfang, 2685 - kTabVAnfang, kTabVAnfang - kTabVVersatz},
    {2685, 2, 1834},
    {2687, 8, 1826},
    {2695, kTabVEnde - 2695, 2695 - kTabVVersatz},
};

// Moves breite raw bytes from one offset to another. The two exchange directions differ only in
// which struct and which offset go first. The offsets come from the tables that the static_asserts
// above pin.
void Kopieren(void* ziel, std::size_t zielOffset, const void* quelle, std::size_t quellOffset,
              std::size_t breite) {
    std::memcpy(static_cast<unsigned char*>(ziel) + zielOffset,
                static_cast<const unsigned char*>(quelle) + quellOffset, breite);
}

// At most 49 characters of the summer comment; the rest of the field is zero.
void KommentarKopieren(char (&ziel)[50], const char (&quelle)[50]) {
    // strnlen looks at no more than 49 bytes, so a source without any terminator still gives n <=
    // 49. For example, 60 filled bytes copy 49, and byte 49 stays 0 from the memset.
    std::size_t n = strnlen(quelle, 49);
    // Zeroing first leaves every byte after the copied text at 0, not just a single terminator.
    std::memset(ziel, 0, sizeof ziel);
    std::memcpy(ziel, quelle, n);
}

} // namespace

// Each pair becomes {record offset, width, variant offset}. Taking the width from the record field
// is correct because KV_PRUEFEN proved both sizes equal.
#define KV_EINTRAG(rf, ro, vf, vo) {ro, sizeof(R::rf), vo},
// After the listed pairs, the table ends with the ventilation entry that covers both variant
// fields at once.
const TEinstellungsFeld kEinstellungsFelder[] = {KV_EINSTELLUNGEN(KV_EINTRAG){2631, 6, 1718}};
#undef KV_EINTRAG
// Gives the entry count, including the hand-written ventilation entry.
const std::size_t kEinstellungsFelderAnzahl = std::size(kEinstellungsFelder);

// Copies only the plant block from a variant into a record and returns the same record pointer.
// The variant is dereferenced without a test, so it must not be null.
TProjekteinstellungenDaten* TabVDatenKopieren(TProjekteinstellungenDaten* satz,
                                              const TProjekt* variante) {
    // Reads the variant's data through Abbild; the write-back direction instead binds the variant
    // itself as TProjektDaten.
    const TProjektDaten& v = variante->Abbild();
    for (const TEinstellungsFeld& f : kTabVFelder) {
        Kopieren(satz, f.satz, &v, f.variante, f.breite);
    }
    return satz;
}

void EinstellungenFuellen(TProjekteinstellungenDaten& satz, const TProjekt& variante) {
    // Bytes that no table entry or assignment below touches, such as gaps between fields, end up 0
    // rather than keeping what the caller's record held.
    std::memset(&satz, 0, sizeof satz);
    const TProjektDaten& v = variante.Abbild();
    for (const TEinstellungsFeld& f : kEinstellungsFelder) {
        Kopieren(&satz, f.satz, &v, f.variante, f.breite);
    }
    // Fills the plant block after the general table, using the same direction as the general
    // table: from variant into record.
    TabVDatenKopieren(&satz, &variante);
    // These four variant fields go into the record here, but the write-back below does not restore
    // them; it resets them to 0.
    satz.Passivhaus = v.Passivhaus;
    satz.PassivhausQh = v.Passivhaus_Grenzwert;
    satz.ErhoehteAnforderungen = v.Niedrigenergiehaus;
    satz.Unterschreitung = v.Niedrigenergiehaus_Prozent;
    // Reserviert1475 and FuerAlleBauteile are set to 0 by name, although the memset has already
    // cleared them.
    satz.Reserviert1475 = 0;
    // Only the sign of WRG_Kennwert survives an exchange. A value of 0.5 becomes 1 here and comes
    // back as 1.0, while 0.0 or any negative value becomes 0 and comes back as -1.0.
    satz.Darstellungsvariante = v.WRG_Kennwert > 0.0 ? 1 : 0;
    // Normalised to 0 or 1 on the way out. On the way back the byte is sign-extended, so a record
    // byte 0xFF would arrive as -1 and 1 as 1.
    satz.TauwasserWarnung = v.Klima.TauwasserGrenzeReduziert != 0 ? 1 : 0;
    satz.FuerAlleBauteile = 0;
    // At most 49 characters of the summer comment; its last byte is always 0.
    KommentarKopieren(satz.SWKommentar, v.SommerschutzText);
    // Texts of the variant end in a zero byte inside their fields.
    TextAbschliessen(satz.SonstigerGebTyp);
    TextAbschliessen(satz.BeschreibungAnlage);
    TextAbschliessen(satz.KlimaKommentar);
}

void EinstellungenUebernehmen(TProjekt& variante, const TProjekteinstellungenDaten& satz) {
    // Writes go straight into the variant through its TProjektDaten reference.
    TProjektDaten& v = variante;
    // Unlike the fill, nothing is zeroed first: variant bytes outside the tables keep their
    // current values.
    for (const TEinstellungsFeld& f : kEinstellungsFelder) {
        Kopieren(&v, f.variante, &satz, f.satz, f.breite);
    }
    // Moves the plant block back in the same way, including the swapped peak-load pair, now with
    // the variant as the target.
    for (const TEinstellungsFeld& f : kTabVFelder) {
        Kopieren(&v, f.variante, &satz, f.satz, f.breite);
    }
    // The passive-house check and the stricter requirements have no page: they are switched
    // off by every exchange.
    v.Passivhaus = 0;
    // The reset includes the limit and percentage values, so a later fill reports 0 for all four
    // fields.
    v.Passivhaus_Grenzwert = 0.0;
    v.Niedrigenergiehaus = 0;
    v.Niedrigenergiehaus_Prozent = 0.0;
    // Einstellung501 is cleared along with them; the record has no field that carries it back.
    v.Einstellung501 = 0;
    // A display variant of 1 gives 1.0, and every other value, not only 0, gives -1.0.
    v.WRG_Kennwert = satz.Darstellungsvariante == 1 ? 1.0 : -1.0;
    // The byte widened with its sign, as the variant's 16-bit field holds it.
    v.Klima.TauwasserGrenzeReduziert = int16_t(int8_t(satz.TauwasserWarnung));
    // Uses the same 49-character rule as the fill, so the variant's summer text is zero from its
    // copied length to the end of the field.
    KommentarKopieren(v.SommerschutzText, satz.SWKommentar);
    // The record's texts may come back without a terminator; the variant's always have one.
    TextAbschliessen(v.Projekttext);
    TextAbschliessen(v.AnlagenBeschreibung);
    TextAbschliessen(v.Klima.KlimaKommentar);
}
