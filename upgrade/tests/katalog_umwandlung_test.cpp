// The upgrade of old catalogue files: the backup name never replaces anything, the running ids
// and numbers of component types, the fix-ups of keys, hatch numbers and joint classes, and an
// old file that stays where it was whenever the upgrade cannot finish.
#include "upgrade/catalogues/katalog_umwandlung.h"
#include "upgrade/records/v3.h"
#include "upgrade/records/v4.h"
#include "upgrade/steps/convert_en1.h"
#include "upgrade/steps/convert_en2.h"
#include "upgrade/tests/altformat_schreiber.h"

#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

using namespace altformat;
namespace fs = std::filesystem;

namespace {

std::string I32(std::int32_t v) {
    return std::string(reinterpret_cast<const char*>(&v), 4);
}

// The key of a record that begins `vorne` bytes into its block: catalogue index and group.
std::string MitSchluessel(std::string satz, std::size_t vorne, int index, int gruppe) {
    satz.replace(vorne, 2, I16(std::int16_t(index)));
    satz.replace(vorne + 2, 2, I16(std::int16_t(gruppe)));
    satz.replace(vorne + 4, 2, I16(0));
    satz.replace(vorne + 6, 2, I16(0));
    return satz;
}

// A material of 1.00/2.00 with its first maker text.
std::string Baustoff12Satz(int index, int gruppe, const char* hersteller = "") {
    TBild b = Baustoff12(gruppe, "Stoff", 100, 0.5, 1000, index);
    b.str(87, 45, hersteller);
    return I16(0) + b.Bytes();
}

template <class B> std::string Baustoffsatz(int index, int gruppe, const char* hersteller) {
    B b;
    b.Schluessel = TBaustoffSchluessel();
    b.Schluessel.Datenbank = std::int16_t(index);
    b.Schluessel.Gruppe = std::int16_t(gruppe);
    std::strcpy(b.Name, "Stoff");
    std::memset(b.Hersteller[0], 0, 45);
    std::memcpy(b.Hersteller[0], hersteller, std::strlen(hersteller));
    return Gespeichert(b);
}

struct TOrdner {
    TTestVerzeichnis dir;
    std::string Pfad(const char* name) const { return dir.Datei(name); }
    std::string Ordner() const { return dir.Pfad() + "/"; }
};

std::vector<std::string> Eintraege(const std::string& ordner) {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(ordner))
        v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

// BAK, then 100, 101, ...: a dangling link, a directory and a file all count as taken and are
// left as they are.
TEST(KatalogSicherung, BakDannHundertOhneEtwasZuErsetzen) {
    TOrdner o;
    const std::string pfad = o.Pfad("bs_din.dat");
    TextAlsDatei(pfad, Kopf("3.00", DateitypBaustoffeDIN) + I32(4));
    char ext[8] = {};
    std::string s;
    ASSERT_TRUE(SicherungsnameSuchen(pfad, ext, sizeof ext, s));
    EXPECT_STREQ(ext, "BAK");
    EXPECT_EQ(s, o.Pfad("bs_din.BAK"));

    fs::create_symlink(o.Pfad("nirgends"), o.Pfad("bs_din.BAK"));
    fs::create_directory(o.Pfad("bs_din.100"));
    TextAlsDatei(o.Pfad("bs_din.101"), "frueher");
    TBaustoffDatei k(o.Ordner());
    EXPECT_EQ(k.Oeffnen(0), 4);
    std::memset(ext, 0, sizeof ext);
    EXPECT_EQ(BaustoffKatalogUmwandeln(k, 4, 0, o.Ordner(), ext, sizeof ext),
              TKatalogUmwandlung::Fertig);
    EXPECT_STREQ(ext, "102");
    EXPECT_TRUE(fs::is_symlink(o.Pfad("bs_din.BAK")));
    EXPECT_TRUE(fs::is_directory(o.Pfad("bs_din.100")));
    EXPECT_EQ(DateiAlsText(o.Pfad("bs_din.101")), "frueher");
    EXPECT_EQ(DateiAlsText(o.Pfad("bs_din.102")), Kopf("3.00", DateitypBaustoffeDIN) + I32(4));
    // An old file with header and counter and no record: a current file with the counter.
    EXPECT_EQ(k.Zaehler[0], 4);
    EXPECT_EQ(k.Liste.GetItemsInContainer(), 0);
    TBaustoffDatei wieder(o.Ordner());
    EXPECT_EQ(wieder.Oeffnen(0), 0);
    EXPECT_EQ(wieder.Zaehler[0], 4);
    EXPECT_EQ(Eintraege(o.dir.Pfad()),
              (std::vector<std::string>{"bs_din.100", "bs_din.101", "bs_din.102", "bs_din.BAK",
                                        "bs_din.dat"}));

    // Too small a buffer for the extension: nothing is moved.
    TOrdner p;
    TextAlsDatei(p.Pfad("bs_din.dat"), Kopf("3.00", DateitypBaustoffeDIN) + I32(4));
    TBaustoffDatei k2(p.Ordner());
    char klein[3];
    EXPECT_EQ(BaustoffKatalogUmwandeln(k2, 4, 0, p.Ordner(), klein, sizeof klein),
              TKatalogUmwandlung::Fehlgeschlagen);
    EXPECT_EQ(Eintraege(p.dir.Pfad()), std::vector<std::string>{"bs_din.dat"});
}

// 1.00 component files: running ids 1, 3, 5 from the counter -1; the key's group from the type;
// number 0 for each, so earlier ones of a group move up. Later files: k + 1 ... k + m.
TEST(KatalogBauteile, LaufendeNummernGruppenUndNummern) {
    TOrdner o;
    const std::string datei = Kopf("1.00", DateitypBauteileHersteller) +
                              Bauteil12(1, 7, 0, 0, 0, {Wandabschnitt12(1)}) +
                              Bauteil12(1, 8, 0, 0, 0, {}) + Bauteil12(1, 9, 9, 0, 0, {}) +
                              Bauteil12(1, 1, 4, 0, 0, {}) + Bauteil12(1, 2, 8, 0, 0, {});
    TextAlsDatei(o.Pfad("bt_qks.dat"), datei);
    TBauteilDatei k(o.Ordner());
    ASSERT_EQ(k.Oeffnen(1), 2);
    char ext[8];
    ASSERT_EQ(BauteilKatalogUmwandeln(k, 2, 1, o.Ordner(), ext, sizeof ext),
              TKatalogUmwandlung::Fertig);
    EXPECT_STREQ(ext, "BAK");
    EXPECT_EQ(DateiAlsText(o.Pfad("bt_qks.BAK")), datei);
    EXPECT_EQ(k.Zaehler[0], 9);
    std::set<int> ids;
    std::map<std::string, std::vector<int>> gruppen; // name -> group, number
    for (const TRBauteil* b : k.Liste) {
        ids.insert(b->Schluessel.LaufendeNummer);
        gruppen[b->Name] = {b->Schluessel.Datenbank, b->Schluessel.Gruppe,
                            b->Schluessel.Untergruppe, b->Schluessel.Nummer};
    }
    EXPECT_EQ(ids, (std::set<int>{1, 3, 5, 7, 9}));
    EXPECT_EQ(gruppen["Bauteil 7"], (std::vector<int>{1, 1, 0, 2})); // type 0
    EXPECT_EQ(gruppen["Bauteil 8"], (std::vector<int>{1, 1, 0, 1})); // type 0
    EXPECT_EQ(gruppen["Bauteil 9"], (std::vector<int>{1, 1, 0, 0})); // type 9
    // The later steps give the group from the type's new code (type 4 is a ceiling, group 5).
    EXPECT_EQ(gruppen["Bauteil 1"], (std::vector<int>{1, 5, 0, 0})); // type 4
    EXPECT_EQ(gruppen["Bauteil 2"], (std::vector<int>{1, 7, 0, 0})); // type 8

    // 7.00: counter 10 and two records give 11 and 12.
    TOrdner p;
    std::string typ = AltBauteiltyp(7, 1, 0, 0, "Wand", {AltWandabschnitt(7)}, {});
    std::string typ2 = AltBauteiltyp(7, 2, 7, 0, "Decke", {}, {});
    TextAlsDatei(p.Pfad("bt_anw.dat"), Kopf("7.00", DateitypBauteileAnwender) + I32(10) +
                                           MitSchluessel(typ, 6, 2, 1) +
                                           MitSchluessel(typ2, 6, 2, 1));
    TBauteilDatei k7(p.Ordner());
    ASSERT_EQ(k7.Oeffnen(2), 8);
    ASSERT_EQ(BauteilKatalogUmwandeln(k7, 8, 2, p.Ordner(), ext, sizeof ext),
              TKatalogUmwandlung::Fertig);
    EXPECT_EQ(k7.Zaehler[1], 12);
    std::set<int> ids7;
    for (const TRBauteil* b : k7.Liste)
        ids7.insert(b->Schluessel.LaufendeNummer);
    EXPECT_EQ(ids7, (std::set<int>{11, 12}));
    // The upgraded section is computed by the current physics.
    const TRBauteil* wand =
        k7.Liste.FirstThat([](const TRBauteil& b) { return std::strcmp(b.Name, "Wand") == 0; });
    ASSERT_NE(wand, nullptr);
    EXPECT_NEAR(wand->Flaechenanteile[0]->U, 0.3308, 5e-5);
}

// Hatch numbers of layers: group 2 gets 15 in the maker's component catalogue only.
TEST(KatalogBauteile, SchraffurenNurImHerstellerkatalog) {
    for (int index : {1, 2}) {
        TOrdner o;
        const char* name = index == 1 ? "bt_qks.dat" : "bt_anw.dat";
        const std::string schichten = Abschnitt12(2, {Schicht12(0, "Kies", 100, 2.0, 1800, {}, 2),
                                                      Schicht12(1, "Holz", 20, 0.13, 600, {}, 4)});
        TextAlsDatei(
            o.Pfad(name),
            Kopf("2.00", index == 1 ? DateitypBauteileHersteller : DateitypBauteileAnwender) +
                I32(0) + Bauteil12(2, 1, 0, 0, 0, {schichten}, {}, {}, index, 1));
        TBauteilDatei k(o.Ordner());
        char ext[8];
        ASSERT_EQ(BauteilKatalogUmwandeln(k, 3, index, o.Ordner(), ext, sizeof ext),
                  TKatalogUmwandlung::Fertig);
        ASSERT_EQ(k.Liste.GetItemsInContainer(), 1);
        const auto& s = *k.Liste[0]->Flaechenanteile[0]->Schichten;
        ASSERT_EQ(s.GetItemsInContainer(), 2);
        // Elsewhere the layers keep the number the steps gave them: the 2.00 group.
        EXPECT_EQ(s[0]->Grafiknummer, index == 1 ? 15 : 2);
        EXPECT_EQ(s[1]->Grafiknummer, index == 1 ? 16 : 4);
    }
}

// Hatch numbers of materials of 1.00 to 3.00 catalogues; the maker text is compared over 25
// bytes, terminating zero included, in Windows-1252.
TEST(KatalogBaustoffe, SchraffurenNachHerstellerUndGruppe) {
    const char* heidelberger = "Heidelberger D\xe4mmsysteme";
    struct Fall {
        const char* version;
        int code, gruppe;
        const char* hersteller;
        int schraffur;
    };
    const Fall faelle[] = {
        {"3.00", 4, 2, heidelberger, 15},
        {"3.00", 4, 5, heidelberger, 14},
        {"3.00", 4, 5, "Heidelberger D\xe4mmsysteme GmbH", 0},
        {"3.00", 4, 5, "Heidelberger D\xc3\xa4mmsysteme", 0}, // UTF-8 is another text
        {"1.00", 3, 10, "", 4},
        {"2.00", 3, 4, "", 16},
        {"4.00", 5, 10, "", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.version) + " " + std::to_string(f.gruppe));
        TOrdner o;
        std::string satz;
        if (f.code == 3) {
            satz = Baustoff12Satz(1, f.gruppe, f.hersteller);
        } else if (f.code == 4) {
            satz = Baustoffsatz<TBaustoffVersion3>(1, f.gruppe, f.hersteller);
        } else {
            satz = Baustoffsatz<TBaustoffVersion4>(1, f.gruppe, f.hersteller);
        }
        TextAlsDatei(o.Pfad("bs_qks.dat"),
                     Kopf(f.version, DateitypBaustoffeHersteller) + I32(3) + satz);
        TBaustoffDatei k(o.Ordner());
        char ext[8];
        ASSERT_EQ(BaustoffKatalogUmwandeln(k, f.code, 1, o.Ordner(), ext, sizeof ext),
                  TKatalogUmwandlung::Fertig);
        ASSERT_EQ(k.Liste.GetItemsInContainer(), 1);
        EXPECT_EQ(k.Liste[0]->Grafiknummer, f.schraffur);
        EXPECT_EQ(k.Zaehler[1], 3);
    }
}

// The joint class of window types from 1.00 to 6.00 catalogues is 3, except in the user's.
TEST(KatalogFenster, FugenklasseAusserImAnwenderkatalog) {
    struct Fall {
        const char* version;
        int code, index, klasse;
    };
    const char* namen[] = {"fnst_din.dat", "fnst_qks.dat", "fnst_anw.dat", "fnst_bak.dat"};
    const std::int16_t typen[] = {DateitypFensterDIN, DateitypFensterHersteller,
                                  DateitypFensterAnwender, DateitypFensterSicherung};
    for (Fall f : {Fall{"6.00", 7, 2, 2}, Fall{"6.00", 7, 0, 3}, Fall{"7.00", 8, 0, 2},
                   Fall{"7.00", 8, 3, 2}}) {
        SCOPED_TRACE(std::string(f.version) + " " + std::to_string(f.index));
        TOrdner o;
        const int v = f.code == 7 ? 6 : 7;
        const std::string satz =
            MitSchluessel(AltFenstertyp(v, 3, 1.4, 0.6, {}, 30.0, 2.0), 4, f.index, 1);
        TextAlsDatei(o.Pfad(namen[f.index]), Kopf(f.version, typen[f.index]) + I32(0) + satz);
        TFensterDatei k(o.Ordner());
        char ext[8];
        ASSERT_EQ(FensterKatalogUmwandeln(k, f.code, f.index, o.Ordner(), ext, sizeof ext),
                  TKatalogUmwandlung::Fertig);
        ASSERT_EQ(k.Liste.GetItemsInContainer(), 1);
        EXPECT_EQ(k.Liste[0]->Fugenklasse, f.klasse);
    }
    // EN_1.00 window files keep their class too.
    TOrdner o;
    TFenster8 w;
    w.bild.i16(0, 0);
    w.bild.i32(86, 2);
    TextAlsDatei(o.Pfad("fnst_din.dat"), Kopf("EN_1.00", DateitypFensterDIN) + I32(0) + w.Block());
    TFensterDatei k(o.Ordner());
    char ext[8];
    ASSERT_EQ(FensterKatalogUmwandeln(k, 9, 0, o.Ordner(), ext, sizeof ext),
              TKatalogUmwandlung::Fertig);
    EXPECT_EQ(k.Liste[0]->Fugenklasse, 2);
}

// A rejected header, a cut record, an index without a file of its own, a code without a member:
// the old file stays under its own name, byte for byte, and no backup appears.
TEST(KatalogUmwandlung, AbgelehnteDateiBleibtAmPlatz) {
    struct Fall {
        const char* name;
        std::string inhalt;
        int code, index;
        TKatalogUmwandlung ergebnis;
    };
    const std::string stoff = Baustoff12Satz(1, 4);
    const Fall faelle[] = {
        {"bs_qks.dat", Kopf("2.00", DateitypBaustoffeAnwender) + I32(0) + stoff, 3, 1,
         TKatalogUmwandlung::Fehlgeschlagen},
        {"bs_qks.dat", Kopf("2.00", DateitypBaustoffeHersteller) + I32(0) + stoff.substr(0, 300), 3,
         1, TKatalogUmwandlung::Fehlgeschlagen},
        {"bs_qks.dat", Kopf("2.00", DateitypBaustoffeHersteller) + I16(0), 3, 1,
         TKatalogUmwandlung::Fehlgeschlagen},
        {"bs_bak.dat", Kopf("2.00", DateitypBaustoffeSicherung) + I32(0) + stoff, 3, 3,
         TKatalogUmwandlung::NichtsZuTun},
        {"bs_qks.dat", Kopf("5.00", DateitypBaustoffeHersteller) + I32(0), 6, 1,
         TKatalogUmwandlung::NichtsZuTun},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.inhalt.size());
        TOrdner o;
        TextAlsDatei(o.Pfad(f.name), f.inhalt);
        TBaustoffDatei k(o.Ordner());
        char ext[8] = {};
        EXPECT_EQ(BaustoffKatalogUmwandeln(k, f.code, f.index, o.Ordner(), ext, sizeof ext),
                  f.ergebnis);
        EXPECT_EQ(DateiAlsText(o.Pfad(f.name)), f.inhalt);
        EXPECT_EQ(Eintraege(o.dir.Pfad()), std::vector<std::string>{f.name});
        EXPECT_EQ(k.Liste.GetItemsInContainer(), 0);
    }
    // No file at all: nothing to do.
    TOrdner o;
    TBauteilDatei k(o.Ordner());
    char ext[8];
    EXPECT_EQ(BauteilKatalogUmwandeln(k, 3, 1, o.Ordner(), ext, sizeof ext),
              TKatalogUmwandlung::NichtsZuTun);
    EXPECT_TRUE(Eintraege(o.dir.Pfad()).empty());
}

// The new file cannot be written (the file size limit stands in for a full disk): the old file
// stays under its name, nothing of the attempt is left behind, the caller hears of it.
TEST(KatalogUmwandlung, GescheitertesSchreibenLaesstDasOriginal) {
    TOrdner o;
    std::string inhalt = Kopf("2.00", DateitypBaustoffeDIN) + I32(0);
    for (int i = 0; i < 5; ++i)
        inhalt += Baustoff12Satz(0, 4);
    TextAlsDatei(o.Pfad("bs_din.dat"), inhalt);
    TBaustoffDatei k(o.Ordner());
    ASSERT_EQ(k.Oeffnen(0), 3);

    auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    rlimit eng = vorher;
    eng.rlim_cur = 700;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
    char ext[8];
    const TKatalogUmwandlung r = BaustoffKatalogUmwandeln(k, 3, 0, o.Ordner(), ext, sizeof ext);
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, alterHandler);

    EXPECT_EQ(r, TKatalogUmwandlung::Fehlgeschlagen);
    EXPECT_EQ(DateiAlsText(o.Pfad("bs_din.dat")), inhalt);
    EXPECT_EQ(Eintraege(o.dir.Pfad()), std::vector<std::string>{"bs_din.dat"});
    EXPECT_TRUE(k.Gesperrt(0));
    EXPECT_EQ(k.Liste.GetItemsInContainer(), 0);
}

// A record whose key names another catalogue index is not written to the upgraded file.
TEST(KatalogUmwandlung, FremderIndexNichtInDerNeuenDatei) {
    TOrdner o;
    TextAlsDatei(o.Pfad("bs_anw.dat"), Kopf("1.00", DateitypBaustoffeAnwender) + I32(2) +
                                           Baustoff12Satz(2, 4) + Baustoff12Satz(1, 4));
    TBaustoffDatei k(o.Ordner());
    char ext[8];
    ASSERT_EQ(BaustoffKatalogUmwandeln(k, 3, 2, o.Ordner(), ext, sizeof ext),
              TKatalogUmwandlung::Fertig);
    ASSERT_EQ(k.Liste.GetItemsInContainer(), 1);
    EXPECT_EQ(k.Liste[0]->Schluessel.Datenbank, 2);
    EXPECT_EQ(k.Namensliste.GetItemsInContainer(), 1);
    EXPECT_FALSE(k.Gesperrt(2));
}
