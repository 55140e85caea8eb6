// The user's catalogue files apart from the shipped ones, their takeover from the program folder
// of an earlier version, and a user file holding one record outside its range: the other records
// and the shipped catalogues stay usable, the record is named in a notice, the file unchanged.
#include "model/katalog.h"
#include "model/tests/katalog_hilfen.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct TOrdner {
    TTestVerzeichnis dir;
    std::string programm = dir.Datei("programm");
    std::string benutzer = dir.Datei("benutzer/kolviren");
    TOrdner() { fs::create_directories(programm); }
};

std::string Utf8(const std::string& ansi) {
    return AnsiNachUtf8(ansi);
}

} // namespace

TEST(KatalogBenutzerordner, GelieferteDateienImProgrammordnerEigeneImBenutzerordner) {
    TOrdner o;
    TBaustoffDatei b(o.programm, o.benutzer);
    EXPECT_EQ(b.Pfad[0], o.programm + "/bs_din.dat");
    EXPECT_EQ(b.Pfad[1], o.programm + "/bs_qks.dat");
    EXPECT_EQ(b.Pfad[2], o.benutzer + "/bs_anw.dat");
    EXPECT_EQ(b.Pfad[3], o.benutzer + "/bs_bak.dat");
    TFensterDatei f(o.programm, o.benutzer);
    EXPECT_EQ(f.Pfad[0], o.programm + "/fnst_din.dat");
    EXPECT_EQ(f.Pfad[2], o.benutzer + "/fnst_anw.dat");
    EXPECT_EQ(f.Pfad[3], o.benutzer + "/fnst_bak.dat");
    TBauteilDatei t(o.programm, o.benutzer);
    EXPECT_EQ(t.Pfad[0], o.programm + "/bt_qks.dat");
    EXPECT_EQ(t.Pfad[1], o.benutzer + "/bt_anw.dat");

    // The first insertion makes the user's folder; the program folder gets nothing.
    ASSERT_EQ(b.Oeffnen(2), 0);
    ASSERT_EQ(b.Einfuegen(NeuerBaustoff(2, 1, 0, 0, "Eigener Stoff")), 1);
    EXPECT_TRUE(fs::exists(o.benutzer + "/bs_anw.dat"));
    EXPECT_TRUE(fs::is_empty(o.programm));
    TBaustoffDatei wieder(o.programm, o.benutzer);
    EXPECT_EQ(wieder.Oeffnen(2), 0);
    ASSERT_EQ(wieder.Liste.GetItemsInContainer(), 1);
    EXPECT_STREQ(wieder.Liste[0]->Name, "Eigener Stoff");
}

TEST(KatalogBenutzerordner, UebernahmeAusDemProgrammordnerGeschiehtEinmal) {
    TOrdner o;
    TextAlsDatei(o.programm + "/bs_anw.dat", "Stoffe");
    TextAlsDatei(o.programm + "/bt_anw.dat", "Bauteile");
    TextAlsDatei(o.programm + "/fnst_bak.dat", "alte Fenster");
    TextAlsDatei(o.programm + "/bs_din.dat", "DIN");
    const std::vector<std::string> namen = AnwenderKatalogDateien();
    EXPECT_EQ(namen, (std::vector<std::string>{"bs_anw.dat", "bs_bak.dat", "fnst_anw.dat",
                                               "fnst_bak.dat", "bt_anw.dat"}));

    TDateiUebernahme u = BenutzerDateienUebernehmen(o.programm, o.benutzer, namen);
    EXPECT_EQ(u.Uebernommen,
              (std::vector<std::string>{"bs_anw.dat", "fnst_bak.dat", "bt_anw.dat"}));
    EXPECT_TRUE(u.Vorhanden.empty());
    EXPECT_TRUE(u.Fehlgeschlagen.empty());
    EXPECT_EQ(DateiAlsText(o.benutzer + "/bs_anw.dat"), "Stoffe");
    EXPECT_EQ(DateiAlsText(o.benutzer + "/fnst_bak.dat"), "alte Fenster");
    EXPECT_FALSE(fs::exists(o.benutzer + "/bs_din.dat"));
    // The program folder keeps its files.
    EXPECT_EQ(DateiAlsText(o.programm + "/bs_anw.dat"), "Stoffe");

    // Never twice: not after the user changed the copy, nor after the user removed it.
    TextAlsDatei(o.benutzer + "/bs_anw.dat", "geändert");
    fs::remove(o.benutzer + "/bt_anw.dat");
    u = BenutzerDateienUebernehmen(o.programm, o.benutzer, namen);
    EXPECT_TRUE(u.Uebernommen.empty());
    EXPECT_TRUE(u.Vorhanden.empty());
    EXPECT_EQ(DateiAlsText(o.benutzer + "/bs_anw.dat"), "geändert");
    EXPECT_FALSE(fs::exists(o.benutzer + "/bt_anw.dat"));

    // A file the user's folder already holds is not copied over; it is told once.
    TextAlsDatei(o.programm + "/bs_bak.dat", "alt");
    TextAlsDatei(o.benutzer + "/bs_bak.dat", "neu");
    u = BenutzerDateienUebernehmen(o.programm, o.benutzer, namen);
    EXPECT_EQ(u.Vorhanden, std::vector<std::string>{"bs_bak.dat"});
    EXPECT_EQ(DateiAlsText(o.benutzer + "/bs_bak.dat"), "neu");
    u = BenutzerDateienUebernehmen(o.programm, o.benutzer, namen);
    EXPECT_TRUE(u.Vorhanden.empty());

    // One folder for both: nothing to take over.
    for (const std::string& gleich : {o.programm + "/.", o.programm + "/"}) {
        u = BenutzerDateienUebernehmen(o.programm, gleich, namen);
        EXPECT_TRUE(u.Uebernommen.empty() && u.Vorhanden.empty() && u.Fehlgeschlagen.empty());
    }
}

// A user catalogue of each kind holding one record outside its range beside a sound one, with a
// shipped file of the same kind: every other record and the shipped file stay, the record is
// repaired to the nearer bound (window Psi, a component's direct U) or left out (a material's
// lambda beyond what any field takes), the notice names file, record, quantity and value, and
// nothing is written.
TEST(KatalogBenutzerordner, EinEintragAusserhalbDesBereichsVerdirbtNurSichSelbst) {
    TOrdner o;
    {
        TBaustoffDatei b(o.programm, o.benutzer);
        b.Oeffnen(0);
        b.Oeffnen(2);
        ASSERT_EQ(b.Einfuegen(NeuerBaustoff(0, 1, 0, 0, "DIN-Stoff")), 1);
        ASSERT_EQ(b.Einfuegen(NeuerBaustoff(2, 1, 0, 0, "Guter Stoff", 0.5)), 1);
        // Written with a possible value, which the file's bytes then change: the writer
        // takes no value outside its range.
        ASSERT_EQ(b.Einfuegen(NeuerBaustoff(2, 1, 0, 1, "Stoff 1e10", 0.4321)), 1);

        TFensterDatei f(o.programm, o.benutzer);
        f.Oeffnen(0);
        f.Oeffnen(2);
        ASSERT_EQ(f.Einfuegen(NeuesFenster(0, 1, 0, 0, "DIN-Fenster")), 1);
        ASSERT_EQ(f.Einfuegen(NeuesFenster(2, 0, 0, 0, "Gutes Fenster")), 1);
        TRFenster* psi = NeuesFenster(2, 0, 0, 1, "Fenster Psi");
        psi->Psi = 0.4321;
        ASSERT_EQ(f.Einfuegen(psi), 1);

        TBauteilDatei t(o.programm, o.benutzer);
        t.Oeffnen(1);
        t.Oeffnen(2);
        TRBauteil* hersteller = EinschichtigeWand(0, "Herstellerwand");
        hersteller->Schluessel.Datenbank = 1;
        ASSERT_EQ(t.Einfuegen(hersteller), 1);
        ASSERT_EQ(t.Einfuegen(EinschichtigeWand(0, "Gute Wand")), 1);
        TRBauteil* direkt = NeuesBauteil(2, 0, 1, "Wand U 25");
        direkt->Flaechenanteile[0]->OhneSchichten = 1;
        direkt->Flaechenanteile[0]->U = 4.321;
        ASSERT_EQ(t.Einfuegen(direkt), 1);
    }
    ASSERT_TRUE(DoubleErsetzen(o.benutzer + "/bs_anw.dat", 0.4321, 1e10));
    ASSERT_TRUE(DoubleErsetzen(o.benutzer + "/fnst_anw.dat", 0.4321, 5));
    ASSERT_TRUE(DoubleErsetzen(o.benutzer + "/bt_anw.dat", 4.321, 25));
    const std::string bs = DateiAlsText(o.benutzer + "/bs_anw.dat");
    const std::string fnst = DateiAlsText(o.benutzer + "/fnst_anw.dat");
    const std::string bt = DateiAlsText(o.benutzer + "/bt_anw.dat");

    TBaustoffDatei b(o.programm, o.benutzer);
    TFensterDatei f(o.programm, o.benutzer);
    TBauteilDatei t(o.programm, o.benutzer);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(b.Oeffnen(i), 0);
        EXPECT_EQ(f.Oeffnen(i), 0);
    }
    EXPECT_EQ(t.Oeffnen(1), 0);
    EXPECT_EQ(t.Oeffnen(2), 0);

    ASSERT_EQ(b.Liste.GetItemsInContainer(), 2);
    EXPECT_STREQ(b.Liste[0]->Name, "DIN-Stoff");
    EXPECT_STREQ(b.Liste[1]->Name, "Guter Stoff");
    ASSERT_EQ(b.Hinweise.size(), 1u);
    EXPECT_EQ(Utf8(b.Hinweise[0]),
              "bs_anw.dat, Eintrag „Stoff 1e10“: lambda 1e+10 liegt außerhalb von 0 oder "
              "0,001 bis 1000000 W/(m·K); der Eintrag wird nicht verwendet.");

    ASSERT_EQ(f.Liste.GetItemsInContainer(), 3);
    ASSERT_EQ(f.Hinweise.size(), 1u);
    EXPECT_EQ(Utf8(f.Hinweise[0]), "fnst_anw.dat, Eintrag „Fenster Psi“: Psi 5 W/(m·K) lag "
                                   "außerhalb von 0 bis 1 W/(m·K) und ist jetzt 1 W/(m·K).");
    for (const TRFenster* e : f.Liste) {
        if (std::string(e->Name) == "Fenster Psi") {
            EXPECT_EQ(e->Psi, 1.0);
        }
    }

    ASSERT_EQ(t.Liste.GetItemsInContainer(), 3);
    ASSERT_EQ(t.Hinweise.size(), 1u);
    EXPECT_EQ(Utf8(t.Hinweise[0]), "bt_anw.dat, Eintrag „Wand U 25“, Bereich 1: U 25 W/(m²K) lag "
                                   "außerhalb von 0 bis 20 W/(m²K) und ist jetzt 20 W/(m²K).");

    // Not written over until the user changes the catalogue, and none of them is locked.
    EXPECT_TRUE(DateiAlsText(o.benutzer + "/bs_anw.dat") == bs);
    EXPECT_TRUE(DateiAlsText(o.benutzer + "/fnst_anw.dat") == fnst);
    EXPECT_TRUE(DateiAlsText(o.benutzer + "/bt_anw.dat") == bt);
    EXPECT_FALSE(b.Gesperrt(2) || f.Gesperrt(2) || t.Gesperrt(2));
    // A copy into the user's catalogue is stored; the file as it was stays as a backup.
    ASSERT_EQ(b.Einfuegen(NeuerBaustoff(2, 1, 0, 0, "Neuer Stoff")), 1);
    EXPECT_TRUE(DateiAlsText(o.benutzer + "/bs_anw.BAK") == bs);
    TBaustoffDatei neu(o.programm, o.benutzer);
    EXPECT_EQ(neu.Oeffnen(2), 0);
    EXPECT_EQ(neu.Liste.GetItemsInContainer(), 2);
    EXPECT_TRUE(neu.Hinweise.empty());
}

// A repair takes along what follows from the repaired value: the type reads as one typed with
// the repaired value (its sections' and mean U-value, R, the temperatures), and the next save
// of the catalogue writes it so, with nothing left to repair.
TEST(KatalogBenutzerordner, EinReparierterBauteiltypIstGanzRepariert) {
    struct TFall {
        const char* name;
        void (*setzen)(TRBauteil&, bool repariert);
    };
    const TFall faelle[] = {
        {"Direktes U",
         [](TRBauteil& t, bool repariert) {
             t.Flaechenanteile[0]->OhneSchichten = 1;
             t.Flaechenanteile[0]->U = repariert ? 20 : 17.125;
         }},
        {"R_si 3", [](TRBauteil& t, bool repariert) { t.R_si = repariert ? 1 : 0.8125; }},
        {"Zwei Bereiche",
         [](TRBauteil& t, bool repariert) {
             t.FlaechenanteilNeu();
             t.Flaechenanteile[0]->Flaechenanteil = 50;
             t.Flaechenanteile[1]->Flaechenanteil = 50;
             t.Flaechenanteile[1]->OhneSchichten = 1;
             t.Flaechenanteile[1]->U = repariert ? 20 : 19.375;
         }},
    };
    TOrdner o;
    {
        TBauteilDatei t(o.programm, o.benutzer);
        t.Oeffnen(2);
        for (const TFall& f : faelle) {
            TRBauteil* typ = EinschichtigeWand(0, f.name);
            f.setzen(*typ, false);
            typ->Neuberechnen(0, 0, true);
            ASSERT_EQ(t.Einfuegen(typ), 1);
        }
    }
    // The writer refuses values outside their ranges: the damage goes into the file afterwards.
    const std::string bt = o.benutzer + "/bt_anw.dat";
    ASSERT_TRUE(DoubleErsetzen(bt, 17.125, 25));
    ASSERT_TRUE(DoubleErsetzen(bt, 0.8125, 3));
    ASSERT_TRUE(DoubleErsetzen(bt, 19.375, 40));
    TBauteilDatei t(o.programm, o.benutzer);
    ASSERT_EQ(t.Oeffnen(2), 0);
    EXPECT_EQ(t.Hinweise.size(), 3u);
    auto pruefen = [&](const TBauteilDatei& d) {
        for (const TFall& f : faelle) {
            SCOPED_TRACE(f.name);
            const TRBauteil* gelesen = nullptr;
            for (const TRBauteil* e : d.Liste) {
                if (std::string(e->Name) == f.name) {
                    gelesen = e;
                }
            }
            ASSERT_NE(gelesen, nullptr);
            TRBauteil* soll = EinschichtigeWand(0, f.name);
            f.setzen(*soll, true);
            soll->Neuberechnen(0, 0, true);
            EXPECT_DOUBLE_EQ(gelesen->U, soll->U);
            EXPECT_DOUBLE_EQ(gelesen->R, soll->R);
            EXPECT_DOUBLE_EQ(gelesen->R_oben, soll->R_oben);
            for (int i = 0; i < soll->Flaechenanteile.GetItemsInContainer(); ++i) {
                EXPECT_DOUBLE_EQ(gelesen->Flaechenanteile[i]->U, soll->Flaechenanteile[i]->U);
                EXPECT_DOUBLE_EQ(gelesen->Flaechenanteile[i]->Theta_si,
                                 soll->Flaechenanteile[i]->Theta_si);
            }
            delete soll;
        }
    };
    pruefen(t);
    // The next save writes the repaired types whole.
    ASSERT_EQ(t.Einfuegen(EinschichtigeWand(0, "Neu")), 1);
    TBauteilDatei neu(o.programm, o.benutzer);
    ASSERT_EQ(neu.Oeffnen(2), 0);
    EXPECT_TRUE(neu.Hinweise.empty());
    pruefen(neu);
}

// A window type's U_w of frame and glazing follows a repaired U_g; one typed or taken from a
// table stays, as does every U_w of a type that needed no repair.
TEST(KatalogBenutzerordner, EinReparierterFenstertypNimmtSeinU_wMit) {
    struct TFall {
        const char* name;
        int verfahren;
        double U_g;
        double U_w; // as read
    };
    const TFall faelle[] = {
        {"Rahmen und Glas", 1, 19.0625, (30 * 1.2 + 70 * 20.0) / 100},
        {"Tabelle", 3, 19.0625, 1.6},
        {"Ohne Reparatur", 1, 1.1, 1.6},
    };
    TOrdner o;
    {
        TFensterDatei f(o.programm, o.benutzer);
        f.Oeffnen(2);
        for (const TFall& fall : faelle) {
            TRFenster* t = NeuesFenster(2, 0, 0, 0, fall.name);
            t->U_wVerfahren = std::int16_t(fall.verfahren);
            t->Rahmenanteil = 30;
            t->U_f = 1.2;
            t->U_g = fall.U_g;
            t->U_w = 1.6;
            ASSERT_EQ(f.Einfuegen(t), 1);
        }
    }
    // U_g 25 of the first two, which the writer would refuse.
    ASSERT_TRUE(DoubleErsetzen(o.benutzer + "/fnst_anw.dat", 19.0625, 25));
    TFensterDatei f(o.programm, o.benutzer);
    ASSERT_EQ(f.Oeffnen(2), 0);
    EXPECT_EQ(f.Hinweise.size(), 2u);
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TRFenster* gelesen = nullptr;
        for (const TRFenster* e : f.Liste) {
            if (std::string(e->Name) == fall.name) {
                gelesen = e;
            }
        }
        ASSERT_NE(gelesen, nullptr);
        EXPECT_DOUBLE_EQ(gelesen->U_w, fall.U_w);
    }
}
