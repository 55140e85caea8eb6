// The editing operations one by one: names and numbers of new elements, deleting types and
// elements with their cascades, moving, deleting and copying facades, catalogue types, the
// window defaults from the facade and the summer rooms.
#include "model/katalog.h"
#include "model/tests/bearbeiten_pruefung.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using bearbeiten::Fehler;

// A variant with five facades, a wall type, a door type and a window type.
struct TVariante {
    // The variant that all editing calls in a test act on; its lists hold the facades, types and
    // placed elements made below.
    TProjekt v;
    TRBauteil* wand;
    TRBauteil* tuer;
    TRFenster* fenster;

    // The five facades are numbered 0 to 4 by position and named F0 to F4. The three types are
    // then entered through BauteilNeu and FensterNeu, which give them their type numbers.
    TVariante() {
        for (int i = 0; i < 5; i++) {
            auto* f = new TFassade;
            f->Nummer = int16_t(i);
            std::snprintf(f->Name, sizeof f->Name, "F%d", i);
            v.Fassaden->Add(f);
        }
        wand = Typ(0, "Au\xdf"
                      "enwand");
        tuer = Typ(8, "T\xfcr");
        fenster = new TRFenster;
        std::strcpy(fenster->Name, "Fenster");
        v.FensterNeu(fenster);
    }
    // Enters a new type of the given kind and name into the variant and returns the pointer handed
    // to BauteilNeu.
    TRBauteil* Typ(int art, const char* name) {
        auto* b = new TRBauteil;
        b->Bauteilart = int16_t(art);
        std::strcpy(b->Name, name);
        v.BauteilNeu(b);
        return b;
    }
    TFassade* F(int n) { return v.FassadeSuchen(n); }
    // A wall of 20 m² on facade n with two windows of 2 m² in it.
    TPBauteil* WandMitFenstern(int n) {
        TPBauteil* w = v.PBauteilNeu(wand, F(n), 0);
        w->A_Brutto = w->A = 20;
        // The window is placed on the facade only as a template. Each copy with the wall as host
        // becomes an inner window and takes 2 m² off the wall, leaving 16 m². The template is then
        // deleted, so the wall holds exactly two windows.
        TPFenster* vorlage = v.PFensterNeu(fenster, F(n), 0);
        vorlage->A_Brutto = vorlage->A = 2;
        v.PFensterKopieren(vorlage, w, nullptr);
        v.PFensterKopieren(vorlage, w, nullptr);
        v.PFensterLoeschen(vorlage->Nummer, 0);
        return w;
    }
};

// Reads at most 30 characters, so a name that fills the array without a terminator still gives a
// proper string.
std::string Name(const char (&n)[30]) {
    return std::string(n, strnlen(n, 30));
}

TEST(BearbeitenFaelle, NameNachTypUndAnzahl) {
    struct Fall {
        const char* typName;
        // The count suffix uses the number of placed elements of the type, including the new one.
        int anzahl; // placed elements with the new one
        const char* erwartet;
    } faelle[] = {
        {"Au\xdf"
         "enwand",
         3,
         "Au\xdf"
         "enwand: 3"},
        {"123456789012345678901234", 12, "123456789012345678901234: 12"},
        {"1234567890123456789012345", 1, "1234567890123456789012345"},
        {"12345678901234567890123456789", 2, "12345678901234567890123456789"},
    };
    for (const Fall& f : faelle) {
        TVariante t;
        std::strcpy(t.wand->Name, f.typName);
        TPBauteil* b = nullptr;
        for (int i = 0; i < f.anzahl; i++)
            b = t.v.PBauteilNeu(t.wand, t.F(0), 0);
        EXPECT_EQ(Name(b->Name), f.erwartet) << f.typName;
        // The last byte of the name is always zero, whatever the length of the type name.
        EXPECT_EQ(b->Name[29], 0);
    }
}

// Names with a number tell placed elements apart on the documents: no editing sequence
// may give two elements the same one.
TEST(BearbeitenFaelle, ElementnamenBleibenNachJederBearbeitungEindeutig) {
    // N: new wall on facade 0, Dk: delete the k-th placed wall, Ck: copy the k-th wall to
    // facade 1, F: copy facade 0, W: new window on facade 2, Xk: delete the k-th window.
    const char* folgen[] = {
        "N N N D1 N",    "N N N D0 N N", "N N C0 D0 N C1",    "N N F N D2 N",
        "N D0 N D0 N N", "W W W X1 W W", "N N N D2 D0 N N N", "N N F F D1 C2 N",
    };
    for (const char* folge : folgen) {
        TVariante t;
        std::istringstream ops(folge);
        std::string op;
        while (ops >> op) {
            // The walls and windows are copied into vectors before each step, so that k indexes
            // the state before the operation.
            std::vector<TPBauteil*> waende;
            for (TPBauteil* b : *t.v.PBauteile)
                waende.push_back(b);
            std::vector<TPFenster*> fenster;
            for (TPFenster* f : *t.v.PFenster)
                fenster.push_back(f);
            // k is the single digit after the letter. When it is past the current list, the
            // operation is skipped instead of failing.
            const std::size_t k = op.size() > 1 ? std::size_t(op[1] - '0') : 0;
            if (op == "N") {
                t.v.PBauteilNeu(t.wand, t.F(0), 0);
            } else if (op[0] == 'D' && k < waende.size()) {
                t.v.PBauteilLoeschen(waende[k]->Nummer, 0);
            } else if (op[0] == 'C' && k < waende.size()) {
                t.v.PBauteilKopieren(waende[k], t.F(1), 0);
            } else if (op == "F") {
                t.v.FassadeKopieren(t.F(0));
            } else if (op == "W") {
                t.v.PFensterNeu(t.fenster, t.F(2), 0);
            } else if (op[0] == 'X' && k < fenster.size()) {
                t.v.PFensterLoeschen(fenster[k]->Nummer, 0);
            }
            // After every step, all wall and window names together must differ from one another.
            std::set<std::string> namen;
            for (const TPBauteil* b : *t.v.PBauteile)
                EXPECT_TRUE(namen.insert(Name(b->Name)).second)
                    << folge << " nach " << op << ": " << Name(b->Name);
            for (const TPFenster* f : *t.v.PFenster)
                EXPECT_TRUE(namen.insert(Name(f->Name)).second)
                    << folge << " nach " << op << ": " << Name(f->Name);
        }
        // Fehler must give an empty text for the variant after the whole sequence.
        EXPECT_EQ(Fehler(t.v), "") << folge;
    }
    // The count stays the number where it is free.
    TVariante t;
    t.v.PBauteilNeu(t.wand, t.F(0), 0);
    TPBauteil* zweite = t.v.PBauteilNeu(t.wand, t.F(0), 0);
    t.v.PBauteilLoeschen(zweite->Nummer, 0);
    // The second wall's name "Außenwand: 2" was freed by deleting it, so the next new wall takes 2
    // again instead of 3.
    EXPECT_EQ(Name(t.v.PBauteilNeu(t.wand, t.F(0), 0)->Name), "Au\xdf"
                                                              "enwand: 2");
}

TEST(BearbeitenFaelle, NummernWerdenNieWiederVergeben) {
    TVariante t;
    TPBauteil* a = t.v.PBauteilNeu(t.wand, t.F(0), 0);
    TPBauteil* b = t.v.PBauteilNeu(t.wand, t.F(1), 0);
    const int16_t nb = b->Nummer;
    EXPECT_GT(nb, a->Nummer);
    // The deleted number is not found afterwards. The next element, of another type, gets a higher
    // number.
    ASSERT_EQ(t.v.PBauteilLoeschen(nb, 1), 1);
    TPBauteil* c = t.v.PBauteilNeu(t.tuer, t.F(1), 0);
    EXPECT_GT(c->Nummer, nb);
    TRBauteil* typ = t.Typ(3, "Flachdach");
    // A new type gets a number above that of the newest element, so numbers keep rising across
    // types and elements.
    EXPECT_GT(typ->TypNummer, c->Nummer);
    EXPECT_EQ(t.v.PBauteilSuchen(nb), nullptr);
    EXPECT_EQ(Fehler(t.v), "");
}

TEST(BearbeitenFaelle, TypLoeschenMitSeinenElementen) {
    struct Fall {
        bool fremderEintrag; // the usage list names an element of the other kind
        int ergebnis;
    } faelle[] = {{false, 1}, {true, 0}};
    for (const Fall& f : faelle) {
        TVariante t;
        t.WandMitFenstern(0);
        t.WandMitFenstern(2);
        if (f.fremderEintrag) {
            // With the wall type naming a window and the window type naming an element 99 that
            // does not exist, both deletions are refused with 0.
            t.wand->Verwendungen.Add(TTypNummer(TTypNummer::Fenster, 0));
            t.fenster->Verwendungen.Add(TTypNummer(0, 99));
        }
        const int16_t nrWand = t.wand->TypNummer;
        EXPECT_EQ(t.v.RBauteilLoeschen(nrWand), f.ergebnis);
        EXPECT_EQ(t.v.RFensterLoeschen(t.fenster->TypNummer), f.ergebnis);
        if (f.ergebnis == 1) {
            // The walls went with their windows, the type with its registry entry.
            EXPECT_EQ(t.v.RBauteilSuchen(nrWand), nullptr);
            EXPECT_TRUE(t.v.PBauteile->IsEmpty());
            EXPECT_TRUE(t.v.PFenster->IsEmpty());
            EXPECT_TRUE(t.F(0)->Elemente.IsEmpty());
            // Only the door type is still registered once the wall and window types are gone.
            EXPECT_EQ(t.v.TypNummern->GetItemsInContainer(), 1);
            EXPECT_EQ(Fehler(t.v), "");
        }
    }
    TVariante t;
    EXPECT_EQ(t.v.RBauteilLoeschen(4711), 0);
}

TEST(BearbeitenFaelle, ElementLoeschenMitTraegerUndEinbauten) {
    TVariante t;
    TPBauteil* w = t.WandMitFenstern(1);
    // Net area 16 = 20 - 2 × 2. Deleting one window gives its 2 m² back, making 18.
    EXPECT_DOUBLE_EQ(w->A, 16);
    EXPECT_EQ(w->BaumZustand, 1);
    const int16_t fenster = t.v.PFensterSuchen(w->Einbauten[0].Nummer)->Nummer;
    ASSERT_EQ(t.v.PFensterLoeschen(fenster, 1), 1);
    EXPECT_DOUBLE_EQ(w->A, 18);
    EXPECT_EQ(w->Einbauten.GetItemsInContainer(), 1);
    EXPECT_EQ(Fehler(t.v), "");
    // Deleting the host takes its remaining window with it, empties the facade's list and clears
    // the window type's usage list.
    ASSERT_EQ(t.v.PBauteilLoeschen(w->Nummer, 1), 1);
    EXPECT_TRUE(t.v.PFenster->IsEmpty());
    EXPECT_TRUE(t.F(1)->Elemente.IsEmpty());
    EXPECT_TRUE(t.fenster->Verwendungen.IsEmpty());
    // Unknown numbers delete nothing.
    EXPECT_EQ(t.v.PBauteilLoeschen(999, 1), 0);
    EXPECT_EQ(t.v.PFensterLoeschen(999, 1), 0);
}

TEST(BearbeitenFaelle, FassadenVerschiebenUndLoeschen) {
    struct Fall {
        int von, nach;     // move; nach -1: delete facade von
        const char* namen; // names of the facades by their new numbers
    } faelle[] = {
        {4, 1, "F0 F4 F1 F2 F3"}, {1, 4, "F0 F2 F3 F4 F1"},
        {2, 2, "F0 F1 F2 F3 F4"}, {0, 9, "F1 F2 F3 F4 F0"}, // past the end: to the last place
        {2, -1, "F0 F1 F3 F4"},
    };
    for (const Fall& f : faelle) {
        TVariante t;
        for (int i = 0; i < 5; i++)
            t.WandMitFenstern(i);
        if (f.nach >= 0)
            t.v.FassadeVerschieben(t.F(f.von), short(f.nach));
        else
            t.v.FassadeLoeschen(t.F(f.von));
        std::string namen;
        for (const TFassade* x : *t.v.Fassaden)
            namen += (namen.empty() ? "" : " ") + Name(x->Name);
        EXPECT_EQ(namen, f.namen) << f.von << " " << f.nach;
        // Every element carries the number of the facade it stands on.
        EXPECT_EQ(Fehler(t.v), "") << f.von << " " << f.nach;
        // Deleting a facade removes the wall on it, 5 walls down to 4; moving keeps all five.
        EXPECT_EQ(t.v.PBauteile->GetItemsInContainer(), f.nach >= 0 ? 5 : 4);
    }
}

TEST(BearbeitenFaelle, WandMitFensternAufAndereFassadeKopieren) {
    TVariante t;
    TPBauteil* w = t.WandMitFenstern(0);
    // The copy gets a new number and facade 3. Its two inner windows are new copies with new
    // numbers, hosted by the copy and listed on facade 3 with it.
    TPBauteil* k = t.v.PBauteilKopieren(w, t.F(3), 1);
    ASSERT_NE(k, nullptr);
    EXPECT_NE(k->Nummer, w->Nummer);
    EXPECT_EQ(k->FassadenNummer, 3);
    ASSERT_EQ(k->Einbauten.GetItemsInContainer(), 2);
    for (const TTypNummer& e : k->Einbauten) {
        EXPECT_FALSE(w->Einbauten.HasMember(e));
        const TPFenster* f = t.v.PFensterSuchen(e.Nummer);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->Traeger == TTypNummer(0, k->Nummer));
        EXPECT_TRUE(t.F(3)->Elemente.HasMember(e));
    }
    // Facade 3 lists the wall and its two windows; the copy has the same net area of 16.
    EXPECT_EQ(t.F(3)->Elemente.GetItemsInContainer(), 3);
    EXPECT_DOUBLE_EQ(k->A, 16);
    EXPECT_EQ(Fehler(t.v), "");

    // A copied facade takes copies of the elements standing on it directly.
    TFassade* kopie = t.v.FassadeKopieren(t.F(0));
    // The copied facade gets the next position number, 5, and its own copies of the three
    // elements; facade 0 keeps its three.
    EXPECT_EQ(kopie->Nummer, 5);
    EXPECT_EQ(kopie->Elemente.GetItemsInContainer(), 3);
    EXPECT_EQ(t.F(0)->Elemente.GetItemsInContainer(), 3);
    EXPECT_EQ(t.v.FassadeKopieren(nullptr), nullptr);
    EXPECT_EQ(Fehler(t.v), "");
}

TEST(BearbeitenFaelle, FensterUebernimmtDieVorgabenDerFassade) {
    TVariante t;
    TFassade* f = t.F(2);
    f->Orientierung = 5;
    f->Neigung = 45;
    std::strcpy(f->Sonnenschutz1, "Rollladen");
    f->F_C1 = 0.3;
    std::strcpy(f->Sonnenschutz2, "Markise");
    f->F_C2 = 0.4;
    f->F_S[0] = 0.8;
    f->F_S[1] = 0.7;
    f->F_S[2] = 0.6;
    f->Winkel_hof[0] = 10;
    f->Winkel_hof[1] = 20;
    f->Winkel_hof[2] = 30;
    TPFenster* w = t.v.PFensterNeu(t.fenster, f, 0);
    // Both objects are viewed through their stored image types so that byte offsets can be
    // compared.
    const char* fa = reinterpret_cast<const char*>(static_cast<const TFassadeAbbild*>(f));
    const char* wa = reinterpret_cast<const char*>(static_cast<const TPFensterAbbild*>(w));
    struct Feld {
        int fassade, fenster, laenge;
    } felder[] = {{340, 85, 2},  {342, 87, 8},   {358, 106, 81},
                  {439, 187, 8}, {447, 195, 81}, {528, 276, 56}};
    for (const Feld& x : felder)
        EXPECT_EQ(std::memcmp(fa + x.fassade, wa + x.fenster, std::size_t(x.laenge)), 0)
            << x.fassade;
    EXPECT_EQ(w->FassadenNummer, 2);
    // The window type's usage list names the new window with the window kind.
    EXPECT_TRUE(t.fenster->Verwendungen.HasMember(TTypNummer(TTypNummer::Fenster, w->Nummer)));
}

TEST(BearbeitenFaelle, BauteilAusKatalog) {
    TTestVerzeichnis dir;
    TVariante t;
    TBauteilDatei datei(dir.Pfad());
    auto* k = new TRBauteil;
    k->Schluessel.Datenbank = 2;
    k->Schluessel.Gruppe = 4;
    k->Schluessel.Untergruppe = 0;
    k->Schluessel.Nummer = 3;
    k->Schluessel.LaufendeNummer = 17;
    k->Bauteilart = 3;
    k->TauwasserVerdunstungBeruecksichtigen = 1;
    std::strcpy(k->Name, "Flachdach");
    datei.Liste.Add(k);
    t.v.Klima.Theta_i_T = 21.5;

    TBauteilSchluessel s = k->Schluessel;
    s.Datenbank = 0;
    // A key differing in Datenbank or in Nummer finds nothing in the catalogue and inserts nothing
    // (0).
    EXPECT_EQ(t.v.BauteilEinfuegen(&s, &datei, t.F(0)), 0);
    s = k->Schluessel;
    s.Nummer = 4;
    EXPECT_EQ(t.v.BauteilEinfuegen(&s, &datei, t.F(0)), 0);
    s = k->Schluessel;
    // A key differing only in LaufendeNummer still finds the catalogue type, and the insertion
    // succeeds.
    s.LaufendeNummer = 99; // not part of equality
    const int vorher = t.v.Bauteile->GetItemsInContainer();
    ASSERT_EQ(t.v.BauteilEinfuegen(&s, &datei, t.F(0)), 1);
    ASSERT_EQ(t.v.Bauteile->GetItemsInContainer(), vorher + 1);
    TRBauteil* neu = t.v.Bauteile->FirstThat(
        [](const TRBauteil& b) { return std::strcmp(b.Name, "Flachdach") == 0; });
    ASSERT_NE(neu, nullptr);
    // The project receives its own copy. The catalogue key is reset to -1 and
    // TauwasserVerdunstungBeruecksichtigen is cleared.
    EXPECT_NE(neu, k);
    EXPECT_EQ(neu->Schluessel.Datenbank, -1);
    EXPECT_EQ(neu->Schluessel.LaufendeNummer, -1);
    EXPECT_EQ(neu->TauwasserVerdunstungBeruecksichtigen, 0);
    // The copy takes the project's climate value, 21.5, not the catalogue type's.
    EXPECT_EQ(neu->Klima.Theta_i_T, 21.5);
    // The insertion also places one element of the new type on the facade, named with count 1.
    EXPECT_EQ(neu->Verwendungen.GetItemsInContainer(), 1);
    EXPECT_EQ(Name(t.v.FirstPBauteil(neu)->Name), "Flachdach: 1");
    EXPECT_EQ(Fehler(t.v), "");
}

TEST(BearbeitenFaelle, BauteilartWechseltMitAllenVerweisen) {
    TVariante t;
    TPBauteil* w = t.WandMitFenstern(0);
    // The door is placed once on the facade as a template, copied into the wall as an inner
    // element, then deleted, so only the inner door remains.
    TPBauteil* innen = t.v.PBauteilNeu(t.tuer, t.F(0), 0);
    t.v.PBauteilKopieren(innen, w, nullptr);
    t.v.PBauteilLoeschen(innen->Nummer, 0);
    // The wall becomes a party wall, the door a component of kind 9.
    for (auto [typ, art] : {std::pair{t.wand, 7}, std::pair{t.tuer, 9}}) {
        TRBauteil kopie(*typ);
        kopie.Bauteilart = int16_t(art);
        // Taking over a copy with a new kind changes the type and every reference to it: the
        // registry entry and the facade entries carry kind 7 afterwards.
        ASSERT_EQ(t.v.BauteilUebernehmen(&kopie), 1);
        EXPECT_EQ(typ->Bauteilart, art);
        EXPECT_EQ(Fehler(t.v), "") << art;
    }
    EXPECT_TRUE(t.v.TypNummern->HasMember(TTypNummer(7, t.wand->TypNummer)));
    EXPECT_TRUE(t.F(0)->Elemente.HasMember(TTypNummer(7, w->Nummer)));
    TRBauteil fremd;
    fremd.TypNummer = 4711;
    // A type number the variant does not hold is refused with 0.
    EXPECT_EQ(t.v.BauteilUebernehmen(&fremd), 0);
}

TEST(BearbeitenFaelle, SommerfensterInAnderenRaumVerschieben) {
    for (bool a1 : {false, true}) {
        TProjekt v;
        // The same steps run on both summer sets, each with its own rooms, window list and
        // counter.
        auto* raeume = a1 ? v.SWRaeumeA1 : v.SWRaeume;
        for (int i = 0; i < 3; i++) {
            auto* r = new TSWRaum;
            r->Nummer = int16_t(i);
            r->A_G_A1 = 20;
            raeume->Add(r);
        }
        TSWRaum* alt = (*raeume)[0];
        TSWRaum* neu = (*raeume)[2];
        TSWFenster* f = v.SWFensterNeu(alt, a1, nullptr);
        f->A = 4;
        v.SWFensterNeu(alt, a1, nullptr)->A = 3;
        // Both rooms' S_vorh are set to -7 so the test can see that a move recomputes both.
        alt->S_vorh = neu->S_vorh = -7; // marks: neither computed yet
        const int16_t nummer = f->Nummer;
        ASSERT_TRUE(v.SWFensterVerschieben(f, neu, a1));
        auto* liste = a1 ? v.SWFensterA1 : v.SWFenster;
        EXPECT_EQ(liste->GetItemsInContainer(), 2);
        EXPECT_EQ(alt->Fenster.GetItemsInContainer(), 1);
        ASSERT_EQ(neu->Fenster.GetItemsInContainer(), 1);
        // The moved window is entered anew with the next number, above its old one. After windows
        // 0, 1 and the moved 2, the counter stands at 3.
        EXPECT_GT(neu->Fenster[0].Nummer, nummer);
        EXPECT_NE(alt->S_vorh, -7);
        EXPECT_NE(neu->S_vorh, -7);
        EXPECT_EQ((a1 ? v.NaechsteSWFensterNummerA1 : v.NaechsteSWFensterNummer), 3);
        EXPECT_EQ(Fehler(v), "") << a1;

        // Deleting the first room takes its window and numbers the others down.
        ASSERT_TRUE(v.SWRaumLoeschen(0, a1));
        EXPECT_FALSE(v.SWRaumLoeschen(7, a1));
        EXPECT_EQ(liste->GetItemsInContainer(), 1);
        EXPECT_EQ(neu->Nummer, 1);
        EXPECT_EQ(Fehler(v), "") << a1;
        TSWRaum* kopie = v.SWRaumKopieren(neu, a1);
        // The copied room gets the next position, 2, with its own copy of the room's one window.
        EXPECT_EQ(kopie->Nummer, 2);
        EXPECT_EQ(kopie->Fenster.GetItemsInContainer(), 1);
        EXPECT_EQ(Fehler(v), "") << a1;
    }
}

} // namespace
