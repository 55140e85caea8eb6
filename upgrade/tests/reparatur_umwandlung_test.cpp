// Old project files with an inconsistency that the program repairs without guessing: the
// chain converts them, the converted file opens with the repair listed, and saved once it
// opens with nothing left to repair and keeps its bytes. What cannot be repaired is refused
// and the old file stays as it was. Sections whose layers are stored out of order come out
// in the order of their stored numbers.
#include "model/gesamtprojekt.h"
#include "model/physics/einfachbauteil.h"
#include "model/struktur.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"
#include "upgrade/kette.h"
#include "upgrade/tests/altformat_schreiber.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct TFall {
    const char* name;
    std::string inhalt;
    int code;
    const char* meldung; // a part of a repair line (UTF-8)
};

// A 5.00 house whose facade lists only the window, as a 5.00 file may hold it.
altformat::TAltVariante Haus5OhneBauteileAufDerFassade() {
    altformat::TAltVariante h = altformat::Haus45(5, 0);
    h.fassaden = {altformat::AltFassade(6, 0, 1, 1, {TTypNummer(10, 1)})};
    return h;
}

std::vector<TFall> Faelle() {
    std::vector<TFall> f;
    {
        auto h = altformat::EN3Haus(0);
        h.bild.i16(34, 4); // next component number, placed components 4 and 7 exist
        f.push_back({"EN_3.00 Zaehler zu niedrig", altformat::EN3Datei({h}), 11,
                     "Der Zähler der Bauteilnummern stand auf"});
    }
    {
        auto h = altformat::EN3Haus(0);
        h.bauteile[0]->Verwendungen.Detach(TTypNummer(0, 3));
        f.push_back({"EN_3.00 Verwendung fehlt", altformat::EN3Datei({h}), 11,
                     "Die Verwendungen des Bauteiltyps"});
    }
    {
        auto h = altformat::EN3Haus(0);
        h.fassaden[0]->Elemente.Detach(TTypNummer(5, 7));
        f.push_back({"EN_3.00 Bauteil auf keiner Fassade", altformat::EN3Datei({h}), 11,
                     "„Bauteil 7“ stand auf keiner Fassade; es steht jetzt auf der Fassade "
                     "„Fassade 1“"});
    }
    {
        auto h = altformat::Haus45(5, 0);
        h.bild.i16(34, 2);
        f.push_back({"5.00 Zaehler zu niedrig", altformat::Datei45({h}, "5.00"), 6,
                     "Der Zähler der Bauteilnummern stand auf"});
    }
    {
        auto h = altformat::Haus45(5, 0);
        h.bauteile[0] = altformat::Bauteiltyp5(1, 0, 0, "Wand", {altformat::AltWandabschnitt(6)},
                                               {TTypNummer(3, 4)});
        f.push_back({"5.00 Verwendung fehlt", altformat::Datei45({h}, "5.00"), 6,
                     "Die Verwendungen des Bauteiltyps"});
    }
    f.push_back({"5.00 Bauteile auf keiner Fassade",
                 altformat::Datei45({Haus5OhneBauteileAufDerFassade()}, "5.00"), 6,
                 "stand auf keiner Fassade; es steht jetzt auf der Fassade"});
    return f;
}

TEST(ReparaturNachUmwandlung, UmgewandeltGeoeffnetRepariertUndStimmigGespeichert) {
    TTestVerzeichnis dir;
    for (const TFall& fall : Faelle()) {
        SCOPED_TRACE(fall.name);
        const std::string pfad = dir.Datei("haus.pro");
        TextAlsDatei(pfad, fall.inhalt);
        TGesamtProjekt ziel(dir.Pfad());
        ASSERT_TRUE(ProjektUmwandeln(pfad, fall.code, dir.Pfad(), ziel));

        TGesamtProjekt g(dir.Pfad());
        ASSERT_EQ(g.Oeffnen(pfad), 0) << AnsiNachUtf8(DateiFehlerText(g.LetzterFehler));
        std::string alle;
        for (const std::string& z : g.Reparaturen)
            alle += AnsiNachUtf8(z) + "\n";
        EXPECT_NE(alle.find(fall.meldung), std::string::npos) << alle;
        for (const TProjekt* v : *g.Projekte) {
            TDateiFehler f;
            EXPECT_TRUE(VarianteStrukturPruefen(*v, &f)) << AnsiNachUtf8(DateiFehlerText(f));
        }

        TBinaerSchreiber s;
        ASSERT_TRUE(g.Schreiben(s));
        TGesamtProjekt zweit(dir.Pfad());
        TBinaerLeser l(s.Daten());
        ASSERT_EQ(zweit.Oeffnen(l, pfad), 0);
        EXPECT_TRUE(zweit.Reparaturen.empty());
        TBinaerSchreiber s2;
        ASSERT_TRUE(zweit.Schreiben(s2));
        EXPECT_EQ(s2.Daten(), s.Daten());
    }
}

// The components of the 5.00 house go to the facade they name.
TEST(ReparaturNachUmwandlung, BauteileDerFuenfNullNullDateiAufIhrerFassade) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("haus.pro");
    TextAlsDatei(pfad, altformat::Datei45({Haus5OhneBauteileAufDerFassade()}, "5.00"));
    TGesamtProjekt ziel(dir.Pfad());
    ASSERT_TRUE(ProjektUmwandeln(pfad, 6, dir.Pfad(), ziel));
    TGesamtProjekt g(dir.Pfad());
    ASSERT_EQ(g.Oeffnen(pfad), 0);
    EXPECT_EQ(g.Reparaturen.size(), 3u);
    const TProjekt& v = *g.AktuellesProjekt;
    ASSERT_EQ(v.Fassaden->GetItemsInContainer(), 1);
    EXPECT_EQ((*v.Fassaden)[0]->Elemente.GetItemsInContainer(), 4);
    for (const TPBauteil* p : *v.PBauteile)
        EXPECT_EQ(p->FassadenNummer, 0);
}

// What cannot be repaired is refused, and the old file stays byte for byte.
TEST(ReparaturNachUmwandlung, UnreparierbaresWirdAbgelehntUndDieDateiBleibt) {
    TTestVerzeichnis dir;
    std::vector<std::pair<const char*, std::string>> faelle;
    {
        auto h = altformat::EN3Haus(0);
        h.pbauteile[1]->Nummer = 4; // two placed components numbered 4
        faelle.push_back({"Nummer doppelt", altformat::EN3Datei({h})});
    }
    {
        auto h = altformat::EN3Haus(0);
        h.pbauteile[0]->Traeger = TTypNummer(0, 3);
        h.pbauteile[1]->Traeger = TTypNummer(0, 4);
        h.pbauteile[0]->Einbauten.Add(TTypNummer(0, 3));
        h.pbauteile[1]->Einbauten.Add(TTypNummer(0, 4));
        faelle.push_back({"Traeger im Kreis", altformat::EN3Datei({h})});
    }
    for (const auto& [name, inhalt] : faelle) {
        SCOPED_TRACE(name);
        const std::string pfad = dir.Datei("haus.pro");
        TextAlsDatei(pfad, inhalt);
        TGesamtProjekt ziel(dir.Pfad());
        EXPECT_FALSE(ProjektUmwandeln(pfad, 11, dir.Pfad(), ziel));
        EXPECT_TRUE(DateiAlsText(pfad) == inhalt);
        EXPECT_EQ(ziel.Projekte->GetItemsInContainer(), 0);
    }
}

// A variant number with a gap is kept: the file converts and opens with nothing repaired.
TEST(ReparaturNachUmwandlung, VariantennummerMitLueckeBleibt) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("haus.pro");
    TextAlsDatei(pfad, altformat::EN3Datei({altformat::EN3Haus(0), altformat::EN3Haus(3)}));
    TGesamtProjekt ziel(dir.Pfad());
    ASSERT_TRUE(ProjektUmwandeln(pfad, 11, dir.Pfad(), ziel));
    TGesamtProjekt g(dir.Pfad());
    ASSERT_EQ(g.Oeffnen(pfad), 0);
    EXPECT_TRUE(g.Reparaturen.empty());
    ASSERT_EQ(g.Projekte->GetItemsInContainer(), 2);
    EXPECT_EQ((*g.Projekte)[1]->Variantennummer, 3);
}

// The EN_3.00 reader reads its sections with the current section reader: layers stored with
// the numbers 1, 0 come out as layer 0 the second stored, layer 1 the first.
TEST(ReparaturNachUmwandlung, SchichtenInDerReihenfolgeIhrerGespeichertenNummern) {
    TTestVerzeichnis dir;
    auto h = altformat::EN3Haus(0);
    TEinfachBauteil* abschnitt = h.bauteile[0]->Flaechenanteile[0];
    ASSERT_EQ(abschnitt->AnzahlSchichten(), 2);
    ASSERT_STREQ(abschnitt->Schicht(0)->Name, "Mauerziegel");
    // Stored in list order, numbered the other way round.
    abschnitt->Schicht(0)->SchichtNr = 1;
    abschnitt->Schicht(1)->SchichtNr = 0;
    const std::string pfad = dir.Datei("haus.pro");
    TextAlsDatei(pfad, altformat::EN3Datei({h}));
    TGesamtProjekt ziel(dir.Pfad());
    ASSERT_TRUE(ProjektUmwandeln(pfad, 11, dir.Pfad(), ziel));
    TGesamtProjekt g(dir.Pfad());
    ASSERT_EQ(g.Oeffnen(pfad), 0);
    const TRBauteil* wand = g.AktuellesProjekt->Bauteile->FirstThat(
        [](const TRBauteil& t) { return t.TypNummer == 1; });
    ASSERT_TRUE(wand);
    const TEinfachBauteil* e = wand->Flaechenanteile[0];
    ASSERT_EQ(e->AnzahlSchichten(), 2);
    EXPECT_STREQ(e->Schicht(0)->Name, "Mineralwolle");
    EXPECT_EQ(e->Schicht(0)->Dicke, 100);
    EXPECT_EQ(e->Schicht(0)->SchichtNr, 0);
    EXPECT_STREQ(e->Schicht(1)->Name, "Mauerziegel");
    EXPECT_EQ(e->Schicht(1)->Dicke, 240);
    EXPECT_EQ(e->Schicht(1)->SchichtNr, 1);
}

} // namespace
