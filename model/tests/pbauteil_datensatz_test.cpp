// Placed component record: defaults, record form, deep copies, order (also with a missing
// type), the shares of the data sheet and data cut short.
#include "model/bauteil.h"
#include "model/pbauteil.h"
#include "model/tests/datensatz_hilfen.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// Builds a dimension line with the given number and value and one variable line, so each stored
// line carries text as well as the record.
TDimVolumen* Linie(int nummer, double wert) {
    auto* d = new TDimVolumen;
    d->Nummer = std::int16_t(nummer);
    d->Wert = wert;
    auto* t = new TTextString;
    t->Nummer = 0;
    std::strcpy(t->Text, "b=4,5");
    d->Variablen.Add(t);
    return d;
}

// Sets fields at both ends of the record, reserved slots at 85 and 294 included, and adds lines
// numbered 1 then 0 and entries of kind 10 then 8, so the stored form shows whether both lists
// come out sorted.
TPBauteil Beispiel() {
    TPBauteil p;
    p.Nummer = 4;
    std::strcpy(p.Name, "Wand S\xfc"
                        "d");
    std::strcpy(p.Kurzname, "AW1");
    p.TypNummer = 2;
    p.FassadenNummer = 1;
    p.Traeger = TTypNummer(0, 9);
    p.Positionsnummer = 12;
    p.A_Brutto = 20.5;
    p.A = 18.0;
    p.Reserviert85 = 3.25;
    p.Q_S_TWD[13] = 1.5;
    p.Reserviert294 = -2.0;
    p.Masse.Add(Linie(1, 8.0));
    p.Masse.Add(Linie(0, 12.5));
    p.Einbauten.Add(TTypNummer(10, 3));
    p.Einbauten.Add(TTypNummer(8, 1));
    return p;
}

// Each stored record starts with two 16-bit counts, dimension lines then entries, as the checks at
// offsets 0 and 2 show.
constexpr std::size_t Kopf = 4;

} // namespace

TEST(PBauteilDatensatz, NeuesBauteilHatDieVorgaben) {
    TPBauteil p;
    EXPECT_EQ(p.Typ, nullptr);
    // 362 is the 302-byte record plus 20 percent, cut to an int (362.4); with one line it becomes
    // (56 + 302) * 1.2 = 429.6, so 429.
    EXPECT_EQ(p.Speicherbedarf(), 362);
    std::string bild = Gespeichert(p).substr(Kopf);
    ASSERT_EQ(bild.size(), 302u);
    EXPECT_EQ(WertBei<std::int16_t>(bild, 0), -1);
    EXPECT_EQ(WertBei<std::int16_t>(bild, 47), -1);
    EXPECT_EQ(WertBei<std::int16_t>(bild, 49), -1);
    EXPECT_EQ(WertBei<std::int16_t>(bild, 51), -1);
    EXPECT_EQ(WertBei<std::int16_t>(bild, 53), -1);
    EXPECT_EQ(std::uint8_t(bild[101]), 1);
    EXPECT_EQ(WertBei<double>(bild, 102), 1.0);
    EXPECT_EQ(WertBei<double>(bild, 110), 1.0);
    // Everything else is zero, the pointer slots and the reserves included.
    for (std::size_t pos : {0, 47, 49, 51, 53}) {
        std::memset(bild.data() + pos, 0, 2);
    }
    // Byte 101 and the doubles at 102 and 110 span 17 bytes; clearing them and the five -1 fields
    // must leave only zeros.
    std::memset(bild.data() + 101, 0, 17);
    EXPECT_TRUE(bild == std::string(302, '\0'));

    p.Masse.Add(Linie(0, 1));
    EXPECT_EQ(p.Speicherbedarf(), int((56 + 302) * 1.2));
}

TEST(PBauteilDatensatz, SatzformKommtByteFuerByteZurueck) {
    TRBauteil typ;
    TPBauteil p = Beispiel();
    p.Typ = &typ;
    const std::string form = Gespeichert(p);
    EXPECT_EQ(WertBei<std::int16_t>(form, 0), 2);
    EXPECT_EQ(WertBei<std::int16_t>(form, 2), 2);
    EXPECT_EQ(WertBei<std::uint32_t>(form, Kopf + 43), 0u); // the type pointer is not stored
    EXPECT_EQ(WertBei<double>(form, Kopf + 85), 3.25);
    EXPECT_EQ(WertBei<double>(form, Kopf + 294), -2.0);
    // The Einbauten close the record in their order: (8, 1) before (10, 3).
    EXPECT_EQ(WertBei<std::int16_t>(form, form.size() - 8), 8);
    EXPECT_EQ(WertBei<std::int16_t>(form, form.size() - 4), 10);

    TPBauteil gelesen;
    gelesen.Typ = &typ;
    TBinaerLeser l(form);
    ASSERT_EQ(gelesen.Oeffnen(l), 0);
    // A read record never keeps a type pointer it held before.
    EXPECT_EQ(gelesen.Typ, nullptr);
    EXPECT_TRUE(l.AmEnde());
    EXPECT_TRUE(Gespeichert(gelesen) == form);
    // Lines come back sorted by number, so the line numbered 0 with value 12.5 is first.
    EXPECT_EQ(gelesen.Masse[0]->Wert, 12.5);

    // Unlike the placed window, the end of the data is -1.
    EXPECT_EQ(gelesen.Oeffnen(l), -1);
    // After the failed read the lines of the previous record are gone, not kept.
    EXPECT_TRUE(gelesen.Masse.IsEmpty());
}

TEST(PBauteilDatensatz, AbgeschnitteneDatenScheiternSauber) {
    const std::string form = Gespeichert(Beispiel());
    // Every prefix shorter than the full form, from zero bytes up, must fail with -1 and leave
    // both lists empty, although p starts with two lines and two entries.
    for (std::size_t n = 0; n < form.size(); ++n) {
        TPBauteil p = Beispiel();
        TBinaerLeser l(form.substr(0, n));
        ASSERT_EQ(p.Oeffnen(l), -1) << n;
        ASSERT_TRUE(p.Masse.IsEmpty()) << n;
        ASSERT_TRUE(p.Einbauten.IsEmpty()) << n;
    }
    std::string kaputt = form;
    const std::int16_t negativ = -2;
    // A negative count of -2 in the second header field must be rejected, not taken as a length.
    std::memcpy(kaputt.data() + 2, &negativ, 2);
    TPBauteil p;
    TBinaerLeser l(kaputt);
    EXPECT_EQ(p.Oeffnen(l), -1);
}

TEST(PBauteilDatensatz, KopienSindTief) {
    TRBauteil typ;
    TPBauteil quelle = Beispiel();
    quelle.Typ = &typ;
    auto* kopie = new TPBauteil(quelle);
    EXPECT_EQ(kopie->Typ, &typ);
    EXPECT_TRUE(Gespeichert(*kopie) == Gespeichert(quelle));
    // Emptying a copied line, adding an entry and deleting the copy must leave the source's counts
    // at 1 and 2, so the copy holds its own lines and entries.
    kopie->Masse[0]->Variablen.Flush();
    kopie->Einbauten.Add(TTypNummer(10, 7));
    delete kopie;
    EXPECT_EQ(quelle.Masse[0]->Variablen.GetItemsInContainer(), 1);
    EXPECT_EQ(quelle.Einbauten.GetItemsInContainer(), 2);

    TPBauteil ziel;
    ziel.Masse.Add(Linie(5, 1));
    ziel.Masse.Add(Linie(6, 1));
    ziel.Masse.Add(Linie(7, 1));
    // Assignment over three existing lines must end byte-equal to the source, and so must
    // assigning the object to itself.
    ziel = quelle;
    EXPECT_TRUE(Gespeichert(ziel) == Gespeichert(quelle));
    TPBauteil& selbst = ziel;
    ziel = selbst;
    EXPECT_TRUE(Gespeichert(ziel) == Gespeichert(quelle));
}

TEST(PBauteilDatensatz, GleichheitUndOrdnungAuchOhneTyp) {
    // The kind goes into Bauteilart and the key gets database 1 and group kind + 1, so a wall key
    // sorts before a roof key and wand before wand2 by number.
    auto typ = [](int art, int nummer) {
        auto* t = new TRBauteil;
        t->Bauteilart = std::int16_t(art);
        t->Schluessel.Datenbank = 1;
        t->Schluessel.Gruppe = std::int16_t(art + 1);
        t->Schluessel.Untergruppe = 0;
        t->Schluessel.Nummer = std::int16_t(nummer);
        return std::unique_ptr<TRBauteil>(t);
    };
    const auto wand = typ(0, 1);
    const auto dach = typ(2, 1);
    const auto wand2 = typ(0, 2);
    auto bauteil = [](int nummer, TRBauteil* t) {
        TPBauteil p;
        p.Nummer = std::int16_t(nummer);
        p.Typ = t;
        return p;
    };
    struct Fall {
        TPBauteil a, b;
        bool gleich, kleiner;
    };
    const Fall faelle[] = {
        // Numbered: kind first, then number.
        {bauteil(9, wand.get()), bauteil(1, dach.get()), false, true},
        {bauteil(1, dach.get()), bauteil(9, wand.get()), false, false},
        {bauteil(1, wand.get()), bauteil(2, wand.get()), false, true},
        {bauteil(3, wand.get()), bauteil(3, dach.get()), true, true},
        // A missing type counts as kind -1: it sorts first and is followed nowhere.
        {bauteil(5, nullptr), bauteil(1, wand.get()), false, true},
        {bauteil(1, wand.get()), bauteil(5, nullptr), false, false},
        {bauteil(5, nullptr), bauteil(5, nullptr), true, false},
        // Without number: by the keys of the types; missing types are the smallest key.
        {bauteil(-1, wand.get()), bauteil(-1, wand2.get()), false, true},
        {bauteil(-1, wand.get()), bauteil(-1, wand.get()), true, false},
        {bauteil(-1, nullptr), bauteil(-1, wand.get()), false, true},
        {bauteil(-1, wand.get()), bauteil(-1, nullptr), false, false},
        {bauteil(-1, nullptr), bauteil(-1, nullptr), true, false},
    };
    // In the case with number 3 on wall and roof, equality looks only at the number while the
    // order still puts the wall first, so == and < disagree there.
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(faelle[i].a == faelle[i].b, faelle[i].gleich);
        EXPECT_EQ(faelle[i].a < faelle[i].b, faelle[i].kleiner);
    }

    // A sorted list keeps orphans in front instead of following them.
    TISListImp<TPBauteil> liste;
    // Added as roof 1, wall 9, orphan 4, the list sorts on Add to orphan, wall, roof: kind decides
    // before number.
    liste.Add(new TPBauteil(bauteil(1, dach.get())));
    liste.Add(new TPBauteil(bauteil(9, wand.get())));
    liste.Add(new TPBauteil(bauteil(4, nullptr)));
    EXPECT_EQ(liste[0]->Nummer, 4);
    EXPECT_EQ(liste[1]->Nummer, 9);
    EXPECT_EQ(liste[2]->Nummer, 1);

    std::int16_t gesucht = 9;
    // PBTListCondFunc1 matches when the component's Nummer equals the int16 the pointer gives.
    EXPECT_TRUE(PBTListCondFunc1(*liste[1], &gesucht));
    EXPECT_FALSE(PBTListCondFunc1(*liste[2], &gesucht));
}

TEST(PBauteilDatensatz, AnteileOhneBezugSindNull) {
    TPBauteil p;
    p.A = 25;
    p.H_T[0] = 10;
    p.H_T[1] = 12;
    struct Fall {
        FensterBezugsgroessen bezug;
        double erwartet[3];
    };
    const Fall faelle[] = {
        {{75, 25, {40, 48}, 0, 0}, {25, 25, 25}},
        {{0, 0, {0, 0}, 0, 0}, {0, 0, 0}},
        {{-5, 0, {-1, 24}, 0, 0}, {0, 0, 50}},
    };
    for (const Fall& f : faelle) {
        BTStruct s;
        // Shares are percent of the reference: 25 / (75 + 25) = 25, 10 / 40 = 25 and 12 / 48 = 25;
        // a sum or reference not above zero gives 0 instead of a division, so the third case
        // yields 0, 0 and 12 / 24 = 50.
        p.SetBTGroessen(s, f.bezug);
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(s[i], f.erwartet[i]) << i;
        }
    }
}
