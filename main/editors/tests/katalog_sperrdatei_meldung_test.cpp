// OK in the component editor on a type of the user's catalogue while the catalogue's lock file
// is refused or held by another running program: the box names the file and, for an odd lock
// file, the lock file, says why in German and what to do; the catalogue stays as it was.
#include "editor_umgebung.h"
#include "main/editors/bauteil_editor.h"
#include "model/katalog.h"
#include "platform/kern/dateisperre.h"
#include "testing/prozess_hilfen.h"

#include <QTest>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

} // namespace

TEST(KatalogSperrdateiMeldung, OkImBauteileditorNenntSperrdateiOderAnderesProgramm) {
    struct {
        const char* name;
        bool pipe; // else held by another program
        std::string (*zeilen)(const std::string& sperrdatei);
    } const faelle[] = {
        {"Sperrdatei als benannte Pipe", true,
         [](const std::string& s) {
             return "Die Datei kann nicht gespeichert werden: ihre Sperrdatei „" + s +
                    "“ ist keine gewöhnliche Datei (etwa eine benannte Pipe) und wird nicht "
                    "verwendet.\nEntfernen Sie die Sperrdatei oder benennen Sie sie um, während "
                    "kein anderes Programm diesen Katalog ändert; sie wird beim nächsten "
                    "Speichern neu angelegt.";
         }},
        {"von anderem Programm gehalten", false,
         [](const std::string&) {
             return std::string("Die Datei wird gerade von einem anderen laufenden Programm "
                                "geändert; Ihre Änderung wurde nicht gespeichert.\nVersuchen "
                                "Sie es in einem Augenblick erneut.");
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEditorUmgebung u;
        TBauteilDatei katalog(u.verzeichnis.Pfad());
        BauteilKatalog = &katalog;
        TRBauteil* typ = Testwand();
        typ->Schluessel.Datenbank = 2;
        typ->Schluessel.Gruppe = 1;
        ASSERT_EQ(katalog.Einfuegen(typ), 1);
        const std::string datei = u.verzeichnis.Datei("bt_anw.dat");
        const std::string sperrdatei = datei + ".sperre";
        if (f.pipe) {
            fs::remove(sperrdatei);
            ASSERT_EQ(::mkfifo(sperrdatei.c_str(), 0644), 0);
        }
        const std::string vorher = DateiAlsText(datei);
        {
            std::unique_ptr<TFremdeSperre> anderes;
            if (!f.pipe) {
                anderes = std::make_unique<TFremdeSperre>(sperrdatei);
                ASSERT_TRUE(anderes->Gehalten());
            }
            const TOkImEditor ok = OkImBauteileditor(typ);
            ASSERT_EQ(ok.boxen.size(), 1u);
            EXPECT_EQ(AnsiNachUtf8(ok.boxen[0].text),
                      "Änderungen wurden nicht gespeichert!\nDatei: " + datei + "\n" +
                          f.zeilen(sperrdatei));
            EXPECT_TRUE(ok.offen);
        }
        EXPECT_EQ(DateiAlsText(datei), vorher);
        BauteilKatalog = nullptr;
    }
}
