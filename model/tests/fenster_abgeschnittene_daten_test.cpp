// Window records, dimension lines and summer records read from data cut at every byte, or
// with negative counts: the reader reports the damage, keeps no half-read list and never
// reads past the data.
#include "model/dimlinie.h"
#include "model/fenster.h"
#include "model/pfenster.h"
#include "model/sommer.h"
#include "model/tests/datensatz_hilfen.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The call is qualified because this overload in the unnamed namespace hides the header's
// two-argument Zeile from unqualified lookup.
TTextString* Zeile(int nummer) {
    return ::Zeile(nummer, "Zeile");
}

// The nested variable and formula lists give a placed window's stored form a second level of
// counts that the cuts can also hit.
TDimVolumen* Linie(int nummer) {
    auto* d = new TDimVolumen;
    d->Nummer = std::int16_t(nummer);
    d->Variablen.Add(Zeile(0));
    d->Formel.Add(Zeile(0));
    d->Formel.Add(Zeile(1));
    return d;
}

// Reads the data into a fresh record; the result code and how many list entries it holds.
template <class Satz> std::pair<int, int> Lesen(const std::string& daten) {
    Satz s;
    TBinaerLeser l(daten);
    const int ergebnis = s.Oeffnen(l);
    int eintraege = 0;
    if constexpr (std::is_same_v<Satz, TRFenster>) {
        eintraege = s.Texte.GetItemsInContainer() + s.Verwendungen.GetItemsInContainer();
    } else if constexpr (std::is_same_v<Satz, TPFenster>) {
        eintraege = s.Masse.GetItemsInContainer() + s.Einbauten.GetItemsInContainer();
    } else if constexpr (std::is_same_v<Satz, TDimVolumen>) {
        eintraege = s.Variablen.GetItemsInContainer() + s.Formel.GetItemsInContainer();
    } else if constexpr (std::is_same_v<Satz, TSWRaum>) {
        eintraege = s.Fenster.GetItemsInContainer();
    }
    return {ergebnis, eintraege};
}

struct Satzform {
    const char* name;
    std::string daten;
    std::function<std::pair<int, int>(const std::string&)> lesen;
    // Counts are int16, so the tests step through these bytes two at a time; 0 skips the record in
    // the count tests.
    std::size_t zaehlerBytes; // the counts in front of the image
};

std::vector<Satzform> AlleSatzformen() {
    TRFenster typ;
    typ.Texte.Add(Zeile(0));
    typ.Texte.Add(Zeile(1));
    typ.Verwendungen.Add(TTypNummer(10, 1));
    typ.Verwendungen.Add(TTypNummer(10, 2));

    TPFenster platziert;
    platziert.Masse.Add(Linie(0));
    platziert.Masse.Add(Linie(1));
    platziert.Einbauten.Add(TTypNummer(0, 3));

    TDimVolumen linie;
    linie.Variablen.Add(Zeile(0));
    linie.Formel.Add(Zeile(0));

    TSWRaum raum;
    raum.Fenster.Add(TTypNummer(0, 1));
    raum.Fenster.Add(TTypNummer(0, 2));

    // Window types, placed windows and dimension lines store two counts (4 bytes), the summer room
    // one (2 bytes), the summer window none.
    return {
        {"Fenstertyp", Gespeichert(typ), Lesen<TRFenster>, 4},
        {"platziertes Fenster", Gespeichert(platziert), Lesen<TPFenster>, 4},
        {"Masslinie", Gespeichert(linie), Lesen<TDimVolumen>, 4},
        {"Sommerraum", Gespeichert(raum), Lesen<TSWRaum>, 2},
        {"Sommerfenster", Gespeichert(TSWFenster()), Lesen<TSWFenster>, 0},
    };
}

} // namespace

TEST(FensterAbgeschnitteneDaten, JederSchnittIstEinFehlerUndNieEinAbsturz) {
    for (const Satzform& form : AlleSatzformen()) {
        SCOPED_TRACE(form.name);
        EXPECT_EQ(form.lesen(form.daten).first, 0);
        // Empty data gives 1 with no entries, while every non-empty cut below must give -1.
        EXPECT_EQ(form.lesen(std::string{}), std::make_pair(1, 0));
        for (std::size_t n = 1; n < form.daten.size(); ++n) {
            const auto [ergebnis, eintraege] = form.lesen(form.daten.substr(0, n));
            ASSERT_EQ(ergebnis, -1) << "cut after " << n << " bytes";
            ASSERT_EQ(eintraege, 0) << "cut after " << n << " bytes";
        }
    }
}

// Each count in turn is set to -3, with all the other bytes left valid.
TEST(FensterAbgeschnitteneDaten, NegativeZaehlerSindBeschaedigt) {
    for (const Satzform& form : AlleSatzformen()) {
        for (std::size_t z = 0; z < form.zaehlerBytes; z += 2) {
            SCOPED_TRACE(testing::Message() << form.name << ", count at " << z);
            std::string daten = form.daten;
            const std::int16_t negativ = -3;
            std::memcpy(&daten[z], &negativ, 2);
            EXPECT_EQ(form.lesen(daten), std::make_pair(-1, 0));
        }
    }
}

// A count of 32767 promises more entries than the data holds, so the reader must stop at the
// data's end and report damage.
TEST(FensterAbgeschnitteneDaten, ZaehlerUeberDieDatenHinausSindBeschaedigt) {
    for (const Satzform& form : AlleSatzformen()) {
        for (std::size_t z = 0; z < form.zaehlerBytes; z += 2) {
            SCOPED_TRACE(testing::Message() << form.name << ", count at " << z);
            std::string daten = form.daten;
            const std::int16_t gross = 32767;
            std::memcpy(&daten[z], &gross, 2);
            EXPECT_EQ(form.lesen(daten), std::make_pair(-1, 0));
        }
    }
}
