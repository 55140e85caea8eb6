// The start check of the command line, the data folder beside the program, the shell's open
// command in the registry store.
#include "main/shell/tests/shell_umgebung.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"

#include <gtest/gtest.h>

TEST(StartPruefen, NurDieErweiterungPbtStartet) {
    struct Fall {
        const char* zeile;
        bool startet;
    };
    const Fall faelle[] = {
        {"a.pbt", true},
        {"/home/nutzer/projekte/Haus Meier.pbt", true},
        {"a.pbtx", true}, // only the first four characters of the extension count
        {"a.PBT", false}, // case counts
        {"a.Pbt", false},
        {"a.pb", false},
        {"a", false},
        {"", false},
        {"a.pbt.bak", false},
        {"ordner.pbt/datei", false},
        {"C:\\Projekte\\haus.pbt", true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(StartPruefen(f.zeile), f.startet) << f.zeile;
    }
}

TEST(StartPruefen, KommandozeileAusDenArgumenten) {
    char prog[] = "viruzo";
    char a1[] = "/tmp/Haus";
    char a2[] = "Meier.pbt";
    char* argv[] = {prog, a1, a2};
    EXPECT_EQ(KommandozeileAus(3, argv), "/tmp/Haus Meier.pbt");
    EXPECT_EQ(KommandozeileAus(1, argv), "");
}

// A refused command line: message 7080 with the caption 7081 and the error icon, no owner,
// exit code 0, and no application object was built.
TEST(OwlMain, FalscheErweiterungMeldetUndEndetMitNull) {
    TShellUmgebung umgebung;
    for (const char* zeile : {"a.PBT", "projekt.pro"}) {
        TMessageBoxProtokoll boxen;
        char prog[] = "viruzo";
        std::string arg = zeile;
        char* argv[] = {prog, arg.data()};
        EXPECT_EQ(OwlMain(2, argv), 0);
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        const TMessageBoxAufruf& box = boxen.Aufrufe()[0];
        EXPECT_EQ(AnsiNachUtf8(box.text),
                  "Dieses Programm läßt sich nicht direkt starten!\nProgramm wird geschlossen!");
        EXPECT_EQ(box.caption, "Programmaufruf");
        EXPECT_EQ(box.type & MB_ICONMASK, UINT(MB_ICONERROR));
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_EQ(TApplication::Aktuelle(), nullptr);
    }
}

TEST(DatenOrdner, InstalliertVorBauordnerVorProgrammordner) {
    TTestVerzeichnis v;
    namespace fs = std::filesystem;
    const std::string bin = v.Datei("bin");
    fs::create_directories(bin);
    EXPECT_EQ(DatenOrdnerSuchen(bin), bin);
    fs::create_directories(bin + "/daten");
    EXPECT_EQ(DatenOrdnerSuchen(bin), bin + "/daten");
    fs::create_directories(v.Datei("share/kolviren"));
    EXPECT_EQ(DatenOrdnerSuchen(bin), v.Datei("share/kolviren"));
}

TEST(DatenOrdner, ProgrammPfadEndetMitTrennerUndNenntDieHilfedatei) {
    TShellUmgebung umgebung;
    ProgrammPfadSetzen("/opt/kv/share/kolviren");
    EXPECT_STREQ(ProgrammPfad, "/opt/kv/share/kolviren/");
    EXPECT_STREQ(HilfeDatei, "/opt/kv/share/kolviren/qks_viruzo.hlp");
}

// The shell's open command stays in the private registry store: program path and " %1".
TEST(OeffnenBefehl, StehtImRegistrySpeicher) {
    TShellUmgebung umgebung;
    OeffnenBefehlEintragen("/opt/kv/bin/viruzo");
    HKEY k = nullptr;
    ASSERT_EQ(
        RegOpenKeyEx(HKEY_CLASSES_ROOT, "Kolviren.Document\\shell\\open\\command", 0, KEY_READ, &k),
        ERROR_SUCCESS);
    char wert[260] = {};
    DWORD groesse = sizeof wert;
    DWORD typ = 0;
    EXPECT_EQ(RegQueryValueEx(k, nullptr, nullptr, &typ, reinterpret_cast<BYTE*>(wert), &groesse),
              ERROR_SUCCESS);
    RegCloseKey(k);
    EXPECT_EQ(typ, DWORD(REG_SZ));
    EXPECT_STREQ(wert, "/opt/kv/bin/viruzo %1");
}
