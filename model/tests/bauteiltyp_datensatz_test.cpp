// Component type record: defaults, record form, sections, deep copies, order and data cut
// short.
#include "model/bauteil.h"
#include "model/physics/tests/aufbau.h"
#include "model/tests/datensatz_hilfen.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// Builds a section on the heap with three layers, the middle one of the given thickness, for the
// tests to add to a type's section list. The U value and temperature profile use the type's
// default surface resistances of 0.13 and 0.04, so a section that is written and read back comes
// out with the same values.
TEinfachBauteil* Abschnitt(int nummer, const char* name, double dicke) {
    auto* e = new TEinfachBauteil;
    e->BereichNr = std::int16_t(nummer);
    std::strcpy(e->Name, name);
    AufbauSetzen(*e, {{15, 0.7, 1400, 10}, {dicke, 0.04, 30, 1}, {175, 0.99, 1800, 5}});
    e->k_wertBerechnen(0.13, 0.04, 0, 0, 1, false);
    // The reader recomputes the profiles; with the type's values they come out the same.
    e->TemperaturVerlauf(TTemperatur(), 0.13, 0.04, 0);
    return e;
}

TRBauteil BeispielTyp() {
    TRBauteil b;
    b.Schluessel.Datenbank = 2;
    b.Schluessel.Gruppe = 1;
    b.Schluessel.Untergruppe = 0;
    b.Schluessel.Nummer = 3;
    b.Schluessel.LaufendeNummer = 41;
    std::strcpy(b.Name, "Au\xdf"
                        "enwand WDVS");
    b.TypNummer = 6;
    b.Bauteilart = 0;
    b.Massnahmen[26] = 1;
    b.U = 0.31;
    b.Reserviert504 = 2.5;
    // Middle layers of 100 and 60 make the two sections differ in their U values, not only in name
    // and number.
    b.Flaechenanteile.Add(Abschnitt(1, "Gefach", 100));
    b.Flaechenanteile.Add(Abschnitt(0, "Rippe", 60));
    b.Texte.Add(Zeile(1, "zweite Zeile"));
    b.Texte.Add(Zeile(0, "erste Zeile"));
    b.Verwendungen.Add(TTypNummer(0, 9));
    b.Verwendungen.Add(TTypNummer(0, 2));
    return b;
}

// Collects the section numbers in list order, so tests can check that sections are numbered by
// position.
std::vector<int> Nummern(const TRBauteil& b) {
    std::vector<int> n;
    for (const TEinfachBauteil* e : b.Flaechenanteile) {
        n.push_back(e->BereichNr);
    }
    return n;
}

// Collects the section names in list order, for checks of order after reading, deleting and
// assigning.
std::vector<std::string> Namen(const TRBauteil& b) {
    std::vector<std::string> n;
    for (const TEinfachBauteil* e : b.Flaechenanteile) {
        n.push_back(e->Name);
    }
    return n;
}

// True when every byte of Reserviert459 is zero; used to show that copies do not carry reserved
// bytes a reader took from a file.
bool ReserveNull(const TRBauteil& b) {
    for (std::uint8_t c : b.Reserviert459) {
        if (c != 0) {
            return false;
        }
    }
    return true;
}

// Offsets into the image below are therefore Kopf plus the offset within the 526-byte image.
constexpr std::size_t Kopf = 6; // the three counts in front of the image

} // namespace

TEST(BauteiltypDatensatz, NeuerTypHatDieVorgabenUndNullenInDenReserven) {
    TRBauteil b;
    EXPECT_EQ(b.Schluessel.Datenbank, -1);
    EXPECT_EQ(b.Schluessel.Gruppe, -1);
    EXPECT_EQ(b.Schluessel.LaufendeNummer, -1);
    EXPECT_STREQ(b.Name, "unbenannt");
    EXPECT_EQ(b.TypNummer, -1);
    EXPECT_EQ(b.R_si, 0.13);
    EXPECT_EQ(b.R_se, 0.04);
    EXPECT_EQ(b.AbschnittWert, -1.0);
    EXPECT_EQ(b.U_max, -1.0);
    EXPECT_EQ(b.R_min, -1.0);
    EXPECT_EQ(b.Waermestromrichtung, 2);
    EXPECT_EQ(b.LeichtbauRegel, 1);
    EXPECT_TRUE(b.Flaechenanteile.IsEmpty());
    EXPECT_TRUE(b.Texte.IsEmpty());
    EXPECT_TRUE(b.Verwendungen.IsEmpty());

    TKlima standard;
    standard.StandardDefinition();
    // Compared byte for byte with a freshly defined standard climate, so padding and unset text
    // must match as well.
    EXPECT_EQ(std::memcmp(&b.Klima, &standard, sizeof standard), 0);
    const TTemperatur t;
    EXPECT_EQ(std::memcmp(&b.Temperaturen, &t, sizeof t), 0);

    // The image as written: the values of the table at their offsets, zero everywhere else
    // (pointer slots and the five unset bytes included).
    const std::string form = Gespeichert(b);
    // Even a type with no sections, lines or usage entries writes the three counts and the full
    // image, 6 + 526 bytes.
    ASSERT_EQ(form.size(), Kopf + 526);
    std::string bild = form.substr(Kopf);
    struct Feld {
        std::size_t pos;
        std::size_t breite;
        double wert; // int16, byte or double by width
    };
    // Each row gives an offset in the image, a width of 1, 2 or 8 bytes, and the default value
    // expected there: the int16 and byte defaults 1 and 2, the surface resistances 0.13 and 0.04,
    // and the doubles set to -1.0.
    const Feld felder[] = {
        {52, 2, 1},     {54, 2, 1},     {58, 2, 1},    {62, 2, 1},     {64, 1, 1},
        {75, 2, 2},     {81, 8, 0.13},  {89, 8, 0.04}, {365, 8, -1.0}, {440, 8, -1.0},
        {448, 8, -1.0}, {464, 8, -1.0}, {496, 2, 1},   {502, 2, 2},
    };
    for (const Feld& f : felder) {
        SCOPED_TRACE(f.pos);
        if (f.breite == 1) {
            EXPECT_EQ(std::uint8_t(bild[f.pos]), std::uint8_t(f.wert));
        } else if (f.breite == 2) {
            EXPECT_EQ(WertBei<std::int16_t>(bild, f.pos), std::int16_t(f.wert));
        } else {
            EXPECT_EQ(WertBei<double>(bild, f.pos), f.wert);
        }
        // Each checked field is cleared after its check, so the final comparison sees only the
        // bytes no row covers.
        std::memset(bild.data() + f.pos, 0, f.breite);
    }
    std::memset(bild.data(), 0, 42);       // key and name
    std::memset(bild.data() + 42, 0, 2);   // TypNummer -1
    std::memset(bild.data() + 97, 0, 268); // climate and temperatures, compared above
    // Any nonzero byte left after clearing the listed fields fails here, so a new default that is
    // not in the table shows up.
    EXPECT_TRUE(bild == std::string(526, '\0'));
}

TEST(BauteiltypDatensatz, SatzformKommtByteFuerByteZurueck) {
    const TRBauteil b = BeispielTyp();
    const std::string form = Gespeichert(b);

    // Counts: sections, lines, usage entries; then the image with empty slots.
    EXPECT_EQ(WertBei<std::int16_t>(form, 0), 2);
    EXPECT_EQ(WertBei<std::int16_t>(form, 2), 2);
    EXPECT_EQ(WertBei<std::int16_t>(form, 4), 2);
    // TypNummer 6 lies at image offset 42, just after the key and the name. The pointer slots at
    // 44, 373 and 377 are written as zero.
    EXPECT_EQ(WertBei<std::int16_t>(form, Kopf + 42), 6);
    EXPECT_EQ(WertBei<std::uint32_t>(form, Kopf + 44), 0u);
    EXPECT_EQ(WertBei<std::uint32_t>(form, Kopf + 373), 0u);
    EXPECT_EQ(WertBei<std::uint32_t>(form, Kopf + 377), 0u);
    EXPECT_EQ(WertBei<double>(form, Kopf + 504), 2.5);
    // The usage entries close the record in their order.
    EXPECT_EQ(WertBei<std::int16_t>(form, form.size() - 6), 2);
    EXPECT_EQ(WertBei<std::int16_t>(form, form.size() - 2), 9);

    TRBauteil gelesen;
    // One byte past the record shows that the reader stops at the record's end and leaves the rest
    // unread.
    TBinaerLeser l(form + "x");
    ASSERT_EQ(gelesen.Oeffnen(l), 0);
    EXPECT_EQ(l.Rest(), 1u);
    // Writing the record that was read gives back the same bytes.
    EXPECT_TRUE(Gespeichert(gelesen) == form);
    // The sections come back ordered by their numbers: Rippe (0) before Gefach (1), though
    // BeispielTyp added Gefach first.
    EXPECT_EQ(Namen(gelesen), (std::vector<std::string>{"Rippe", "Gefach"}));
    EXPECT_STREQ(gelesen.Texte[1]->Text, "zweite Zeile");

    // At the end of the data nothing is left to read.
    EXPECT_EQ(gelesen.Oeffnen(l), -1); // a stray byte is damage
    TBinaerLeser leer("");
    // Return codes are 0 for a record read, 1 when the data is empty, and -1 for damage. An empty
    // read also leaves the lists of the earlier read cleared.
    EXPECT_EQ(gelesen.Oeffnen(leer), 1);
    EXPECT_TRUE(gelesen.Flaechenanteile.IsEmpty());
}

TEST(BauteiltypDatensatz, VerwendungenNehmenDieArtDesTypsAn) {
    TRBauteil b;
    b.Bauteilart = 0;
    // A usage entry of kind 3 in a type of kind 0 is read back as kind 0 with its number 7.
    b.Verwendungen.Add(TTypNummer(3, 7));
    std::string form = Gespeichert(b);
    TRBauteil gelesen;
    TBinaerLeser l(form);
    ASSERT_EQ(gelesen.Oeffnen(l), 0);
    ASSERT_EQ(gelesen.Verwendungen.GetItemsInContainer(), 1);
    EXPECT_EQ(gelesen.Verwendungen[0], TTypNummer(0, 7));
}

TEST(BauteiltypDatensatz, TexteOhneEndeWerdenAbgeschlossen) {
    std::string form = Gespeichert(TRBauteil());
    // Fills the 30 name bytes with no terminator, and 100 bytes of the climate comments with none.
    // The reader keeps 29 characters of the name and 49 of each comment.
    std::memset(form.data() + Kopf + 12, 'A', 30);
    std::memset(form.data() + Kopf + 97 + 112, 'B', 100);
    TRBauteil b;
    TBinaerLeser l(form);
    ASSERT_EQ(b.Oeffnen(l), 0);
    EXPECT_EQ(std::strlen(b.Name), 29u);
    EXPECT_EQ(std::strlen(b.Klima.KlimaKommentar), 49u);
    EXPECT_EQ(std::strlen(b.Klima.NachweisKommentar), 49u);
}

TEST(BauteiltypDatensatz, NeuerAbschnittHatSofortSeinenUWert) {
    TRBauteil b;
    // New sections are numbered by position, 0 then 1.
    b.FlaechenanteilNeu();
    b.FlaechenanteilNeu();
    EXPECT_EQ(Nummern(b), (std::vector<int>{0, 1}));
    // A section without layers: only the two surface resistances.
    EXPECT_NEAR(b.Flaechenanteile[1]->U, 1.0 / 0.17, 1e-9);

    // A new section takes the type's surface resistances at the time it is made. With R_se at zero
    // it gets 1 / 0.13, about 7.69.
    b.R_se = 0.0;
    b.FlaechenanteilNeu();
    EXPECT_NEAR(b.Flaechenanteile[2]->U, 1.0 / 0.13, 1e-9);
}

TEST(BauteiltypDatensatz, LoeschenEinesAbschnittsNummeriertDieFolgenden) {
    struct Fall {
        int n;
        std::vector<std::string> namen;
    };
    // Deleting position 0, 1 or 2 removes that section and numbers the rest 0, 1. Positions 3 and
    // -1 are outside the list and delete nothing.
    const Fall faelle[] = {
        {1, {"A", "C"}},      {0, {"B", "C"}},       {2, {"A", "B"}},
        {3, {"A", "B", "C"}}, {-1, {"A", "B", "C"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        TRBauteil b;
        b.Flaechenanteile.Add(Abschnitt(0, "A", 80));
        b.Flaechenanteile.Add(Abschnitt(1, "B", 80));
        b.Flaechenanteile.Add(Abschnitt(2, "C", 80));
        b.FlaechenanteilLoeschen(f.n);
        EXPECT_EQ(Namen(b), f.namen);
        std::vector<int> erwartet;
        for (std::size_t i = 0; i < f.namen.size(); ++i) {
            erwartet.push_back(int(i));
        }
        EXPECT_EQ(Nummern(b), erwartet);
    }
}

TEST(BauteiltypDatensatz, KopienSindTief) {
    TRBauteil quelle = BeispielTyp();
    // Bytes a reader took from a file stay out of copies.
    std::string form = Gespeichert(quelle);
    // Five nonzero bytes are put into the reserved area at 459, and the record is read back into
    // the source so that it holds them.
    std::memset(form.data() + Kopf + 459, 0x5a, 5);
    ASSERT_EQ(
        [&] {
            TBinaerLeser l(form);
            return quelle.Oeffnen(l);
        }(),
        0);

    auto* kopie = new TRBauteil(quelle);
    // The copy matches the source byte for byte up to the reserved area, but holds zeros in it.
    EXPECT_TRUE(Gespeichert(*kopie).substr(0, Kopf + 459) == form.substr(0, Kopf + 459));
    EXPECT_TRUE(ReserveNull(*kopie));
    // Sections are copied, not shared. The changes below to the copy's section, line and usage
    // list, and then deleting the copy, leave the source unchanged.
    EXPECT_NE(kopie->Flaechenanteile[0], quelle.Flaechenanteile[0]);
    kopie->Flaechenanteile[0]->SchichtLoeschen(0);
    std::strcpy(kopie->Texte[0]->Text, "ge\xe4ndert");
    kopie->Verwendungen.Add(TTypNummer(0, 1));
    delete kopie;
    EXPECT_EQ(quelle.Flaechenanteile[0]->AnzahlSchichten(), 3);
    EXPECT_STREQ(quelle.Texte[0]->Text, "erste Zeile");
    EXPECT_EQ(quelle.Verwendungen.GetItemsInContainer(), 2);

    // Assignment replaces the target's lists; assigning to itself changes nothing.
    TRBauteil ziel;
    // The target starts with three sections of its own, which the assignment must drop rather than
    // keep beside the source's.
    ziel.FlaechenanteilNeu();
    ziel.FlaechenanteilNeu();
    ziel.FlaechenanteilNeu();
    ziel = quelle;
    EXPECT_EQ(Namen(ziel), Namen(quelle));
    EXPECT_TRUE(ReserveNull(ziel));
    const std::string vorher = Gespeichert(ziel);
    TRBauteil& selbst = ziel;
    // Assigning to itself through a reference must keep the lists intact; the written form is
    // compared before and after.
    ziel = selbst;
    EXPECT_TRUE(Gespeichert(ziel) == vorher);
}

TEST(BauteiltypDatensatz, GleichheitUndOrdnung) {
    // A type number of -1 makes a catalogue type. The key group is taken from the kind, so two
    // calls with the same arguments give equal keys.
    auto typ = [](int typNummer, int art, int datenbank, int nummer) {
        TRBauteil b;
        b.TypNummer = std::int16_t(typNummer);
        b.Bauteilart = std::int16_t(art);
        b.Schluessel.Datenbank = std::int16_t(datenbank);
        b.Schluessel.Gruppe = std::int16_t(art + 1);
        b.Schluessel.Untergruppe = 0;
        b.Schluessel.Nummer = std::int16_t(nummer);
        return b;
    };
    struct Fall {
        TRBauteil a, b;
        bool gleich, kleiner;
    };
    const Fall faelle[] = {
        // Project types: by number, ordered by kind first.
        {typ(3, 0, 1, 1), typ(3, 2, 2, 5), true, true},
        {typ(9, 0, 1, 1), typ(1, 2, 1, 1), false, true},
        {typ(1, 2, 1, 1), typ(9, 0, 1, 1), false, false},
        {typ(-1, 0, 1, 1), typ(-1, 0, 1, 1), true, false},
        // Catalogue types: by key; equal keys are equal whatever the kind.
        {typ(-1, 0, 1, 1), typ(-1, 0, 1, 2), false, true},
        {typ(-1, 0, 2, 1), typ(-1, 0, 1, 7), false, false},
    };
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(faelle[i].a == faelle[i].b, faelle[i].gleich);
        EXPECT_EQ(faelle[i].a < faelle[i].b, faelle[i].kleiner);
    }
    TRBauteil x = typ(-1, 0, 1, 1);
    TRBauteil y = typ(-1, 0, 1, 1);
    // Only the kind differs after the keys were built, and key equality ignores it.
    y.Bauteilart = 4;
    EXPECT_TRUE(x == y);

    std::int16_t gesucht = 9;
    // The condition function matches a type whose TypNummer equals the int16 it is pointed to.
    EXPECT_TRUE(RBTListCondFunc1(typ(9, 0, 1, 1), &gesucht));
    EXPECT_FALSE(RBTListCondFunc1(typ(8, 0, 1, 1), &gesucht));
}

TEST(BauteiltypDatensatz, AbgeschnitteneDatenScheiternSauber) {
    const std::string form = Gespeichert(BeispielTyp());
    for (std::size_t n = 0; n < form.size(); ++n) {
        TRBauteil b;
        // Every target starts with one section, so the checks show that a failed read leaves all
        // three lists empty.
        b.FlaechenanteilNeu();
        TBinaerLeser l(form.substr(0, n));
        const int ergebnis = b.Oeffnen(l);
        // Every prefix of the record is tried: length 0 counts as no data (1), and any other cut
        // is damage (-1).
        ASSERT_EQ(ergebnis, n == 0 ? 1 : -1) << n;
        ASSERT_TRUE(b.Flaechenanteile.IsEmpty()) << n;
        ASSERT_TRUE(b.Texte.IsEmpty()) << n;
        ASSERT_TRUE(b.Verwendungen.IsEmpty()) << n;
    }
    // Negative counts are damage too.
    for (std::size_t pos : {0u, 2u, 4u}) {
        std::string kaputt = form;
        WertSetzen<std::int16_t>(kaputt, pos, -1);
        TRBauteil b;
        TBinaerLeser l(kaputt);
        EXPECT_EQ(b.Oeffnen(l), -1) << pos;
    }
}
