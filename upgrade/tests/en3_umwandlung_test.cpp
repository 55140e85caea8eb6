// The step from EN_3.00 to the current model: the byte map of the variant, the verdict of the
// summer heat protection, the links of the placed elements, and a whole file upgraded, saved
// and read again.
#include "model/gesamtprojekt.h"
#include "upgrade/kette.h"
#include "upgrade/steps/convert_en4.h"
#include "upgrade/tests/abbildung_muster.h"
#include "upgrade/tests/altformat_schreiber.h"
#include "upgrade/verweise.h"

#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Byte views of the data part, so offsets can be read in the current record and written in the
// EN_3.00 record.
const char* Bytes(const TProjekt& p) {
    return reinterpret_cast<const char*>(static_cast<const TProjektDaten*>(&p));
}
char* Bytes(TProjektVersion10& p) {
    return reinterpret_cast<char*>(static_cast<TProjektVersion10Daten*>(&p));
}

// A source filled with a pattern without zero bytes; each text field holds a short text.
void MusterFuellen(TProjektVersion10& q, bool texteKurz) {
    abbildung::MusterFuellen(Bytes(q), sizeof(TProjektVersion10Daten), EN4Abbildung(), texteKurz);
}

TEST(En3Abbildung, JedesZielbyteGenauEinmal) {
    // The verdict and the pointer slots are the step's own.
    abbildung::AbdeckungPruefen(EN4Abbildung(), sizeof(TProjektDaten),
                                sizeof(TProjektVersion10Daten), {{4297, 2}, {4351, 60}});
}

// Every target byte against the map: copied, text, constructor or zero.
TEST(En3Abbildung, MusterWirdNachDerTabelleUebertragen) {
    for (bool texteKurz : {true, false}) {
        SCOPED_TRACE(texteKurz ? "kurze Texte" : "Texte ohne Ende");
        // The source verdict is saved before conversion so the expected value is derived from it.
        TProjektVersion10 q;
        MusterFuellen(q, texteKurz);
        const std::int16_t nachweis = q.SommerschutzNachweis;
        TProjekt neu;
        TProjekt z;
        TConvert_InENV4("/p", "/p/a.pro").ConvertProjekt(&z, &q);
        abbildung::MusterPruefen(Bytes(z), Bytes(neu), Bytes(q), EN4Abbildung(), texteKurz);
        // SommerschutzNachweisUmrechnen may yield a negative value, and the step then stores 0.
        // UmrechnungDerWerte shows this for 7 and -1.
        const int erwartet = SommerschutzNachweisUmrechnen(nachweis);
        EXPECT_EQ(z.SommerschutzNachweis, erwartet < 0 ? 0 : erwartet);
        // These fields get fixed values whatever the source holds.
        EXPECT_EQ(z.SommerKlimaregion, 1);
        EXPECT_EQ(z.SommerschutzErfuellt[0], 1);
        EXPECT_EQ(z.SommerschutzErfuellt[1], 1);
        EXPECT_EQ(z.StatusSommerschutz, 0);
        EXPECT_EQ(z.L_Kanalart, 0);
        EXPECT_EQ(z.L_Heizregister_f_P, 3.0);
    }
}

TEST(En3Abbildung, StichprobenDerTeile) {
    TProjektVersion10 q;
    char* b = Bytes(q);
    // Texts at 118 and 207 of the EN_3.00 record land at 4299 and 163. Two runs of 14 doubles move
    // 26 bytes, from 5945 to 5971 and from 6809 to 6835.
    std::strcpy(b + 118, "Bemerkung");
    std::strcpy(b + 207, "Einstellungstext");
    for (int i = 0; i < 14; ++i) {
        const double w1 = 1000 + i, w2 = 2000 + i;
        std::memcpy(b + 5945 + 8 * i, &w1, 8);
        std::memcpy(b + 6809 + 8 * i, &w2, 8);
    }
    TProjekt z;
    TConvert_InENV4("/p", "/p/a.pro").ConvertProjekt(&z, &q);
    const char* zb = Bytes(z);
    EXPECT_STREQ(zb + 4299, "Bemerkung");
    EXPECT_STREQ(zb + 163, "Einstellungstext");
    for (int i = 0; i < 14; ++i) {
        double w1, w2;
        std::memcpy(&w1, zb + 5971 + 8 * i, 8);
        std::memcpy(&w2, zb + 6835 + 8 * i, 8);
        EXPECT_EQ(w1, 1000 + i);
        EXPECT_EQ(w2, 2000 + i);
    }
}

TEST(En3Nachweis, UmrechnungDerWerte) {
    // Pairs of (old, new): 0→5, 1→3, 2→2 and 3→4. Any other value, such as 7 or -1, gives 0.
    const std::pair<int, int> faelle[] = {{0, 5}, {1, 3}, {2, 2}, {3, 4}, {7, 0}, {-1, 0}};
    for (auto [alt, neu] : faelle) {
        TProjektVersion10 q;
        q.SommerschutzNachweis = std::int16_t(alt);
        TProjekt z;
        TConvert_InENV4("/p", "/p/a.pro").ConvertProjekt(&z, &q);
        EXPECT_EQ(z.SommerschutzNachweis, neu) << "alt " << alt;
    }
}

// The house with a placed component that no usage list names (type 2 by its number) and one
// whose type number names no type.
std::unique_ptr<TGesamtProjektVersion10> HausMitWaisen(bool ohneTyp) {
    altformat::TEN3Variante h = altformat::EN3Haus(0);
    h.pbauteile.push_back(altformat::Platziert(*h.bauteile[1], 9, 0, 1.0, false));
    if (ohneTyp) {
        auto p = altformat::Platziert(*h.bauteile[1], 11, 0, 1.0, false);
        // Type number 42 names no type in the house.
        p->TypNummer = 42;
        h.pbauteile.push_back(p);
    }
    // The source is returned on the heap so the caller can destroy it before inspecting the
    // target.
    auto s = std::make_unique<TGesamtProjektVersion10>("/p");
    TBinaerLeser l(altformat::EN3Datei({h}));
    EXPECT_EQ(s->Oeffnen(l, "/p/a.pro"), 0);
    return s;
}

TEST(En3Verknuepfung, UeberVerwendungenDannNummerSonstKeiner) {
    TGesamtProjekt ziel("/p");
    {
        auto quelle = HausMitWaisen(true);
        TConvert_InENV4 schritt("/p", "/p/a.pro");
        ASSERT_TRUE(schritt.ConvertGesamtProjekt(&ziel, quelle.get()));
    } // the source dies here: nothing of the target may point into it
    ASSERT_EQ(ziel.Projekte->GetItemsInContainer(), 1);
    const TProjekt& v = *(*ziel.Projekte)[0];
    // Five placed components: the house's three plus 9 and 11.
    EXPECT_EQ(v.PBauteile->GetItemsInContainer(), 5);
    for (const TPBauteil* p : *v.PBauteile) {
        if (p->Nummer == 11) {
            EXPECT_EQ(p->Typ, nullptr);
            continue;
        }
        ASSERT_NE(p->Typ, nullptr) << p->Nummer;
        EXPECT_GE(v.Bauteile->IndexOf(p->Typ), 0);
        EXPECT_EQ(p->Typ->TypNummer, p->TypNummer);
        // The first letter of the type name tells type 1 ('A') from type 2 ('B'), proving the link
        // reaches the right object and not just a matching number.
        EXPECT_EQ(p->Typ->Name[0], p->TypNummer == 1 ? 'A' : 'B');
    }
    for (const TPFenster* p : *v.PFenster) {
        ASSERT_NE(p->Typ, nullptr);
        EXPECT_GE(v.Fenster->IndexOf(p->Typ), 0);
    }
    // Only placed 11 is reported as broken.
    EXPECT_EQ(VerweisePruefen(v), std::vector<std::string>{"Bauteil 11 ohne Typ"});
}

TEST(En3Verknuepfung, VerwendungGehtVorTypnummer) {
    // A placed component whose stored type number differs from the type that names it.
    altformat::TEN3Variante h = altformat::EN3Haus(0);
    h.pbauteile[2]->TypNummer = 1; // placed 7 is named by type 2
    TGesamtProjektVersion10 q("/p");
    TBinaerLeser l(altformat::EN3Datei({h}));
    ASSERT_EQ(q.Oeffnen(l, "/p/a.pro"), 0);
    TGesamtProjekt ziel("/p");
    ASSERT_TRUE(TConvert_InENV4("/p", "/p/a.pro").ConvertGesamtProjekt(&ziel, &q));
    const TPBauteil* p = (*ziel.Projekte)[0]->PBauteilSuchen(7);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->Typ, nullptr);
    // The type that names placed 7 in its usage list wins, so the link gives 2 although the stored
    // number is 1.
    EXPECT_EQ(p->Typ->TypNummer, 2);
}

TEST(En3Sammlung, PfadeBeschreibungUndReihenfolge) {
    TGesamtProjektVersion10 q("/p");
    TBinaerLeser l(
        altformat::EN3Datei({altformat::EN3Haus(2), altformat::EN3Haus(0), altformat::EN3Haus(1)}));
    ASSERT_EQ(q.Oeffnen(l, "/alt/haus.pro"), 0);
    TGesamtProjekt ziel("/p");
    ASSERT_TRUE(TConvert_InENV4("/p", "/neu/haus.pro").ConvertGesamtProjekt(&ziel, &q));
    EXPECT_EQ(ziel.ProjektPfad(), "/neu/haus.pro");
    // The description path still comes from the old file, while the project path takes the new
    // one.
    EXPECT_EQ(ziel.BeschreibungPfad(), "/alt/haus.pbe");
    EXPECT_EQ(0, std::memcmp(&ziel.Beschreibung, &q.Beschreibung, sizeof ziel.Beschreibung));
    ASSERT_EQ(ziel.Projekte->GetItemsInContainer(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*ziel.Projekte)[i]->Variantennummer, i);
    }
    EXPECT_EQ(ziel.AktuellesProjekt, nullptr);
    // The factor comes from the target's constructor, as in a fresh project, and not from the
    // source.
    EXPECT_EQ(ziel.KfWFaktor_f[0][0], TGesamtProjekt("/x").KfWFaktor_f[0][0]);
}

TEST(En3Sammlung, ZuLangerPfadWirdAbgelehnt) {
    TGesamtProjektVersion10 q("/p");
    TBinaerLeser l(altformat::EN3Datei({altformat::EN3Haus(0)}));
    ASSERT_EQ(q.Oeffnen(l, "/alt/haus.pro"), 0);
    TGesamtProjekt ziel("/p");
    // A path of 280 characters.
    const std::string lang = "/" + std::string(270, 'x') + "/haus.pro";
    EXPECT_FALSE(TConvert_InENV4("/p", lang.c_str()).ConvertGesamtProjekt(&ziel, &q));
    EXPECT_EQ(ziel.Projekte->GetItemsInContainer(), 0);
    // A refused conversion does not take over the new path.
    EXPECT_NE(ziel.ProjektPfad(), lang);
}

TEST(En3Datei, UmgewandeltGespeichertUndWiederGeoeffnet) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("haus.pro");
    TextAlsDatei(pfad, altformat::EN3Datei({altformat::EN3Haus(1, 2), altformat::EN3Haus(0, 0)}));

    TGesamtProjekt ziel(dir.Pfad());
    // Opening the EN_3.00 file reports code 11.
    ASSERT_EQ(ziel.Oeffnen(pfad), 11);
    ASSERT_TRUE(ProjektUmwandeln(pfad, 11, dir.Pfad(), ziel));
    EXPECT_EQ(ziel.ProjektPfad(), pfad);
    EXPECT_EQ(ziel.BeschreibungPfad(), dir.Datei("haus.pbe"));
    // The upgraded model has no current variant, while the reopened one points at its first
    // variant.
    EXPECT_EQ(ziel.AktuellesProjekt, nullptr);
    ASSERT_EQ(ziel.Projekte->GetItemsInContainer(), 2);
    for (const TProjekt* v : *ziel.Projekte) {
        EXPECT_TRUE(VerweisePruefen(*v).empty());
    }

    TGesamtProjekt wieder(dir.Pfad());
    ASSERT_EQ(wieder.Oeffnen(pfad), 0);
    EXPECT_EQ(wieder.AktuellesProjekt, (*wieder.Projekte)[0]);
    TBinaerSchreiber a, b;
    // Writing the upgraded model must reproduce the saved file, and the reopened model must write
    // the same bytes again. The mismatch reports the first offset at which they differ.
    ASSERT_TRUE(ziel.Schreiben(a));
    ASSERT_TRUE(wieder.Schreiben(b));
    const std::string datei = DateiAlsText(pfad);
    EXPECT_EQ(datei, a.Daten());
    const auto [x, y] =
        std::mismatch(datei.begin(), datei.end(), b.Daten().begin(), b.Daten().end());
    EXPECT_TRUE(x == datei.end() && y == b.Daten().end())
        << "gleicher Inhalt nach dem Wiederöffnen; erste Abweichung bei " << (x - datei.begin());

    const TProjekt& v0 = *(*wieder.Projekte)[0];
    const TProjekt& v1 = *(*wieder.Projekte)[1];
    EXPECT_STREQ(v0.Name, "Variante 0");
    // 5 and 2 are the table's results for the inputs 0 and 2.
    EXPECT_EQ(v0.SommerschutzNachweis, 5);
    EXPECT_EQ(v1.SommerschutzNachweis, 2);
    EXPECT_STREQ(v0.SommerschutzText, "mit au\xdf"
                                      "enliegendem Sonnenschutz");
    EXPECT_EQ(v0.V_e, 500.0);
    EXPECT_STREQ(v0.AusweisEnergietraeger, "Heiz\xf6l EL");
    EXPECT_EQ(v0.AnlagenVerfahren, 2);
    EXPECT_STREQ(v0.AusweisLueftungsart, "Fensterl\xfc"
                                         "ftung");
    EXPECT_STREQ(v0.TabVTexte[16], "Anlage 16");
    EXPECT_EQ(v0.L_Kanalart, 0);
    EXPECT_EQ(v0.L_Heizregister_f_P, 3.0);
    EXPECT_STREQ(v0.AusweisEinzelnachweisText[0], "Einzelnachweis");
    EXPECT_STREQ(v0.AusweisBefreiungText[0], "Befreiung");
    EXPECT_EQ(v0.AusweisKfW, 2);
    EXPECT_STREQ(wieder.Beschreibung.Zeile[1], "Musterstra\xdf"
                                               "e 1");
    EXPECT_EQ(v0.Bauteile->GetItemsInContainer(), 2);
    EXPECT_EQ(v0.PBauteile->GetItemsInContainer(), 3);
    EXPECT_EQ(v0.Fassaden->GetItemsInContainer(), 1);
    EXPECT_EQ((*v0.Volumen)[0]->Wert, 500.0);
    EXPECT_EQ((*v0.PFenster)[0]->Typ->U_w, 1.4);
    EXPECT_EQ((*v0.Kommentar)[0]->Nummer, 0);
    EXPECT_TRUE(VerweisePruefen(v0).empty());
    // Lists that do not exist in EN_3.00 stay empty.
    EXPECT_TRUE(v0.SWRaeume->IsEmpty());
    EXPECT_TRUE(v0.SWFensterA1->IsEmpty());
}

TEST(En3Datei, ZweimalUmgewandeltGibtGleicheBytes) {
    TTestVerzeichnis dir;
    const std::string inhalt = altformat::EN3Datei({altformat::EN3Haus(0)});
    std::string ergebnis[2];
    for (std::string& e : ergebnis) {
        const std::string pfad = dir.Datei("haus.pro");
        TextAlsDatei(pfad, inhalt);
        TGesamtProjekt ziel(dir.Pfad());
        ASSERT_TRUE(ProjektUmwandeln(pfad, 11, dir.Pfad(), ziel));
        e = DateiAlsText(pfad);
    }
    EXPECT_EQ(ergebnis[0], ergebnis[1]);
}

// Every refusal leaves the old file byte for byte and the project without variant.
TEST(En3Datei, AbgelehnteUmwandlungLaesstDieDateiStehen) {
    TTestVerzeichnis dir;
    // The cases are an orphan placement, no variant, a header saying EN_2.00, a duplicate variant
    // number, and a valid EN_3.00 file reported as code 8, 10 or 12.
    struct {
        const char* name;
        std::string inhalt;
        int code;
    } faelle[] = {
        {"verwaiste Platzierung", "", 11},
        {"keine Variante", altformat::EN3Datei({}), 11},
        {"andere Version", altformat::EN3Datei({altformat::EN3Haus(0)}, "EN_2.00"), 11},
        {"Variantennummer doppelt",
         altformat::EN3Datei({altformat::EN3Haus(0), altformat::EN3Haus(0)}), 11},
        {"EN_3.00 als 7.00 gemeldet", altformat::EN3Datei({altformat::EN3Haus(0)}), 8},
        {"EN_3.00 als EN_2.00 gemeldet", altformat::EN3Datei({altformat::EN3Haus(0)}), 10},
        {"Code außerhalb", altformat::EN3Datei({altformat::EN3Haus(0)}), 12},
    };
    {
        // Case 0 needs a modified house: placed 11 with type number 42. The step alone converts
        // such a house in UeberVerwendungenDannNummerSonstKeiner, but the chain must refuse it.
        altformat::TEN3Variante h = altformat::EN3Haus(0);
        auto p = altformat::Platziert(*h.bauteile[1], 11, 0, 1.0, false);
        p->TypNummer = 42;
        h.pbauteile.push_back(p);
        faelle[0].inhalt = altformat::EN3Datei({h});
    }
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string pfad = dir.Datei("haus.pro");
        TextAlsDatei(pfad, f.inhalt);
        TGesamtProjekt ziel(dir.Pfad());
        EXPECT_FALSE(ProjektUmwandeln(pfad, f.code, dir.Pfad(), ziel));
        EXPECT_EQ(DateiAlsText(pfad), f.inhalt);
        EXPECT_EQ(ziel.Projekte->GetItemsInContainer(), 0);
    }
}

TEST(En3Datei, ZuLangerPfadWirdVorDemLesenAbgelehnt) {
    TGesamtProjekt ziel("/p");
    // A path of 309 characters under /tmp; the target must stay without variants.
    const std::string lang = "/tmp/" + std::string(300, 'x') + ".pro";
    EXPECT_FALSE(ProjektUmwandeln(lang, 11, "/p", ziel));
    EXPECT_EQ(ziel.Projekte->GetItemsInContainer(), 0);
}

} // namespace
