// The conventions of the old record files: the order of equal keys, pointer slots that hold
// junk, bounded text copies, and the EN_3.00 variant as the reader leaves it.
#include "upgrade/altformat.h"
#include "upgrade/records/en3.h"
#include "upgrade/tests/altformat_schreiber.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Entries sort by number, and equal numbers come out in reverse insertion order. Numbers 0, 1, 2
// ascend, and the three entries numbered 1 (a, c, e) come out as e, c, a, so the walk spells b e c
// a d.
TEST(AltListe, SpaeterEingefuegtesGleichesStehtVorn) {
    TAltListe<TTextString> l;
    for (auto [nummer, text] : {std::pair{1, "a"}, {0, "b"}, {1, "c"}, {2, "d"}, {1, "e"}}) {
        l.Add(new TTextString(altformat::Textzeile(nummer, text)));
    }
    std::string folge;
    for (const TTextString* t : l) {
        folge += t->Text;
    }
    EXPECT_EQ(folge, "becad");
}

// Variants numbered 1, 0 and 1 come back ordered by number; the two numbered 1 are told apart by
// their SommerschutzNachweis values 3 and 1. The current variant is the first one read, not the
// one in front.
TEST(AltListe, VariantenGleicherNummerImLeser) {
    TGesamtProjektVersion10 s("/tmp");
    TBinaerLeser l(altformat::EN3Datei(
        {altformat::EN3Haus(1), altformat::EN3Haus(0), altformat::EN3Haus(1, 3)}));
    ASSERT_EQ(s.Oeffnen(l, "/tmp/a.pro"), 0);
    ASSERT_EQ(s.Projekte->GetItemsInContainer(), 3);
    EXPECT_EQ((*s.Projekte)[0]->Variantennummer, 0);
    EXPECT_EQ((*s.Projekte)[1]->SommerschutzNachweis, 3) << "die zuletzt gelesene steht vorn";
    EXPECT_EQ((*s.Projekte)[2]->SommerschutzNachweis, 1);
    EXPECT_EQ(s.AktuellesProjekt->SommerschutzNachweis, 1) << "die zuerst gelesene ist aktuell";
}

// A bounded copy stops at whichever comes first: the field less one byte for the terminator, a
// terminator in the source, or the source's length. It never writes past the field.
TEST(Texte, BegrenzteKopieEndetImmerImFeld) {
    char ziel[8];
    std::memset(ziel, 'x', sizeof ziel);
    const char ohneEnde[5] = {'a', 'b', 'c', 'd', 'e'};
    // Field 4, source of 5 without an end: 3 characters plus the terminator, and byte 4 is
    // untouched.
    TextBegrenztKopieren(ziel, 4, ohneEnde, sizeof ohneEnde);
    EXPECT_STREQ(ziel, "abc");
    EXPECT_EQ(ziel[4], 'x') << "hinter dem Feld nichts";

    std::memset(ziel, 'x', sizeof ziel);
    TextBegrenztKopieren(ziel, 8, "ab\0zz", 5);
    EXPECT_STREQ(ziel, "ab");
    EXPECT_EQ(ziel[3], 'x') << "hinter dem Ende bleibt das Ziel";

    std::memset(ziel, 'x', sizeof ziel);
    TextBegrenztKopieren(ziel, 8, ohneEnde, 3);
    EXPECT_STREQ(ziel, "abc") << "die Quelle endet mit ihrem Feld";

    char voll[6];
    std::memset(voll, 'x', sizeof voll);
    // The padded copy fills all 5 bytes with zeros behind "ab" and adds no terminator when the
    // text fills them.
    TextAufgefuelltKopieren(voll, "ab", 5);
    EXPECT_EQ(std::string(voll, 6), std::string("ab\0\0\0x", 6));
    TextAufgefuelltKopieren(voll, ohneEnde, 5);
    EXPECT_EQ(std::string(voll, 6), "abcdex");
}

// Only the file name's extension is replaced or appended: the dot in /a.b is ignored, and of
// haus.x.pro only .pro goes. A 259-character path fits a limit of 260; a 260-character one does
// not.
TEST(Pfade, ErweiterungNurDesDateinamens) {
    EXPECT_EQ(PfadMitErweiterung("/a/haus.pro", ".pbe"), "/a/haus.pbe");
    EXPECT_EQ(PfadMitErweiterung("/a.b/haus", ".pbe"), "/a.b/haus.pbe");
    EXPECT_EQ(PfadMitErweiterung("/a.b/haus.x.pro", ".pbe"), "/a.b/haus.x.pbe");
    EXPECT_TRUE(PfadPasst(std::string(259, 'a'), 260));
    EXPECT_FALSE(PfadPasst(std::string(260, 'a'), 260));
}

TEST(En3Lesen, ZeigerplaetzeMitMuellWerdenNieBenutzt) {
    TGesamtProjektVersion10 s("/tmp");
    const std::string d = altformat::EN3Datei({altformat::EN3Haus(0)});
    // First confirms that the file really carries the junk pattern in the pointer slot; the reader
    // must then zero both pointer fields and the 44 bytes from 4341 to 4384 instead of using them.
    ASSERT_EQ(std::uint8_t(d[512 + 2 + 3826]), altformat::SlotMuster);
    TBinaerLeser l(d);
    ASSERT_EQ(s.Oeffnen(l, "/p/haus.pro"), 0);
    EXPECT_EQ(s.ProjekteZeiger, 0u);
    EXPECT_EQ(s.AktuellesProjektZeiger, 0u);
    const TProjektVersion10& v = *s.AktuellesProjekt;
    const auto* bild =
        reinterpret_cast<const std::uint8_t*>(static_cast<const TProjektVersion10Daten*>(&v));
    for (int i = 4341; i < 4385; ++i) {
        EXPECT_EQ(bild[i], 0) << "Platz bei " << i;
    }
    // The lists come from the records themselves, not from the slots.
    EXPECT_EQ(v.Bauteile.GetItemsInContainer(), 2);
    EXPECT_EQ(v.PBauteile.GetItemsInContainer(), 3);
    EXPECT_EQ(v.Fenster.GetItemsInContainer(), 1);
    EXPECT_EQ(v.PFenster.GetItemsInContainer(), 1);
    EXPECT_EQ(v.Zusatztexte.GetItemsInContainer(), 1);
    EXPECT_EQ(v.Kommentar.GetItemsInContainer(), 2);
    EXPECT_EQ(v.Fassaden.GetItemsInContainer(), 1);
    EXPECT_EQ(v.Volumen.GetItemsInContainer(), 1);
    EXPECT_TRUE(v.Massensummen.IsEmpty());
}

TEST(En3Lesen, PfadeRegisterUndTypverweise) {
    altformat::TEN3Variante h = altformat::EN3Haus(0);
    // A placed window whose name fills its field, and a placed component whose type number
    // names no type.
    std::memset(h.pfenster[0]->Name, 'N', sizeof h.pfenster[0]->Name);
    // Number 9 with type number 42: no type has that number, so it must stay unlinked.
    auto waise = altformat::Platziert(*h.bauteile[1], 9, 0, 1.0, false);
    waise->TypNummer = 42;
    h.pbauteile.push_back(waise);

    TGesamtProjektVersion10 s("/tmp");
    TBinaerLeser l(altformat::EN3Datei({h}));
    // A path without an extension gets .pbe appended for the description.
    ASSERT_EQ(s.Oeffnen(l, "/p.d/haus"), 0);
    EXPECT_EQ(s.ProjektPfad(), "/p.d/haus");
    EXPECT_EQ(s.BeschreibungPfad(), "/p.d/haus.pbe");
    EXPECT_STREQ(s.ProjektDatei, "/p.d/haus");
    EXPECT_STREQ(s.Beschreibung.Zeile[0], "Einfamilienhaus");
    EXPECT_EQ(s.Zaehler, 5);

    const TProjektVersion10& v = *s.AktuellesProjekt;
    const std::vector<TTypNummer> register_(v.TypNummern.begin(), v.TypNummern.end());
    EXPECT_EQ(register_, (std::vector<TTypNummer>{{0, 1}, {5, 2}, {10, 0}}));
    for (const TPBauteil* p : v.PBauteile) {
        if (p->Nummer == 9) {
            EXPECT_EQ(p->Typ, nullptr);
        } else {
            ASSERT_NE(p->Typ, nullptr);
            EXPECT_EQ(p->Typ->TypNummer, p->TypNummer);
        }
    }
    const TPFenster& f = *v.PFenster[0];
    EXPECT_EQ(f.Typ, v.Fenster[0]);
    // A name filling all 30 bytes is ended in the last byte, leaving 29 characters.
    EXPECT_EQ(f.Name[29], 0);
    EXPECT_EQ(std::string(f.Name), std::string(29, 'N'));
}

TEST(En3Konstruktor, WerteDerNeuenVarianteAnIhrenAltenPlaetzen) {
    // A default EN_3.00 variant carries the current project's defaults at its own offsets. Climate
    // and temperatures are compared byte for byte with a new TProjekt.
    const TProjektVersion10 v;
    const TProjekt neu;
    const auto* a = reinterpret_cast<const char*>(static_cast<const TProjektVersion10Daten*>(&v));
    EXPECT_STREQ(a + 0, "Standardprojekt");
    EXPECT_STREQ(a + 368, "Erdgas");
    EXPECT_STREQ(a + 430, "zentral");
    EXPECT_STREQ(a + 481, "keine");
    // 17 text fields of 120 bytes starting at 2025.
    for (int k = 0; k < 17; ++k) {
        EXPECT_STREQ(a + 2025 + 120 * k, "-");
    }
    EXPECT_EQ(0, std::memcmp(a + 4065, &neu.Klima, 212));
    EXPECT_EQ(0, std::memcmp(a + 4277, &neu.Temperaturen, 56));
    double d;
    std::memcpy(&d, a + 4333, 8);
    EXPECT_EQ(d, 20.0);
    std::int16_t nachweis;
    std::memcpy(&nachweis, a + 116, 2);
    EXPECT_EQ(nachweis, 0);
    EXPECT_EQ(a[118], 0);
    ASSERT_NE(v.MeteorologischeDaten, nullptr);
}

} // namespace
