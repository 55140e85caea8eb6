// OK in the component editor on a type of the user's catalogue while the catalogue's lock file
// is refused or held by another running program: the box names the file and, for an odd lock
// file, the lock file, says why in German and what to do; the catalogue stays as it was.
#include "editor_umgebung.h"
#include "main/editors/bauteil_editor.h"
#include "model/katalog.h"
#include "platform/kern/dateisperre.h"

#include <QTest>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Holds the lock of a file in a child process while it lives.
class TAnderesProgramm {
public:
    explicit TAnderesProgramm(const std::string& sperrdatei) {
        int hin[2];
        if (::pipe(hin) != 0 || ::pipe(zurueck_) != 0) {
            return;
        }
        kind_ = ::fork();
        if (kind_ == 0) {
            TDateiSperre s(sperrdatei);
            char c = s.Gehalten() ? 'j' : 'n';
            (void)!::write(hin[1], &c, 1);
            (void)!::read(zurueck_[0], &c, 1);
            ::_exit(0);
        }
        char c = 0;
        gehalten_ = ::read(hin[0], &c, 1) == 1 && c == 'j';
        ::close(hin[0]);
        ::close(hin[1]);
    }
    ~TAnderesProgramm() {
        (void)!::write(zurueck_[1], "x", 1);
        int status = 0;
        ::waitpid(kind_, &status, 0);
        ::close(zurueck_[0]);
        ::close(zurueck_[1]);
    }
    bool Gehalten() const { return gehalten_; }

private:
    pid_t kind_ = -1;
    int zurueck_[2] = {-1, -1};
    bool gehalten_ = false;
};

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
            std::unique_ptr<TAnderesProgramm> anderes;
            if (!f.pipe) {
                anderes = std::make_unique<TAnderesProgramm>(sperrdatei);
                ASSERT_TRUE(anderes->Gehalten());
            }
            TBauteilDialog dlg(nullptr, IDD_BAUTEIL, typ, 0, nullptr);
            dlg.Create();
            dlg.ShowWindow(SW_SHOW);
            dlg.Geaendert = 1;
            Verarbeiten();
            TMessageBoxProtokoll boxen;
            TWindow* ok = dlg.ChildWithId(IDOK);
            ASSERT_NE(ok, nullptr);
            QTest::mouseClick(static_cast<QWidget*>(ok->GetHandle()), Qt::LeftButton);
            Verarbeiten();
            ASSERT_EQ(boxen.Aufrufe().size(), 1u);
            EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text),
                      "Änderungen wurden nicht gespeichert!\nDatei: " + datei + "\n" +
                          f.zeilen(sperrdatei));
            EXPECT_TRUE(dlg.IsWindow());
            dlg.Geaendert = 0;
        }
        EXPECT_EQ(DateiAlsText(datei), vorher);
        BauteilKatalog = nullptr;
    }
}
