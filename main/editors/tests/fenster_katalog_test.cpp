// The window editor on a record of the window catalogue: closing writes the catalogue's file
// through a temporary file only when the record changed, a write failure keeps the old file and
// is reported, and saving a project window into the user's catalogue copes with a failed
// insertion (the copy freed once, the failure reported).
#include "fenster_umgebung.h"
#include "model/katalog.h"
#include "platform/qt/dialog_eingabe.h"

#include <QTest>
#include <QWidget>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

struct TKatalogMitFenster {
    TEditorUmgebung u;
    TFensterDatei katalog{u.verzeichnis.Pfad()};
    TRFenster* typ = nullptr;
    std::string datei;

    TKatalogMitFenster() {
        FensterKatalog = &katalog;
        typ = new TRFenster;
        std::strcpy(typ->Name, "Kunststofffenster");
        typ->Schluessel.Datenbank = 2;
        typ->Schluessel.Gruppe = 0;
        typ->Schluessel.Untergruppe = 0;
        typ->Schluessel.Nummer = 0;
        EXPECT_EQ(katalog.Einfuegen(typ), 1);
        datei = katalog.Pfad[2];
    }
    ~TKatalogMitFenster() { FensterKatalog = nullptr; }
    ino_t Inode() const {
        struct stat st {};
        ::stat(datei.c_str(), &st);
        return st.st_ino;
    }
    // g of the record as the file holds it.
    double GInDatei() const {
        TRFenster f;
        EXPECT_EQ(KatalogEintragOeffnen(f, typ->Schluessel, datei), 1);
        return f.g;
    }
};

// Writes beyond a few bytes fail while it lives (the write, not the signal, reports it).
class TSchreibgrenze {
public:
    TSchreibgrenze() {
        ::getrlimit(RLIMIT_FSIZE, &vorher_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = vorher_;
        neu.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~TSchreibgrenze() {
        ::setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit vorher_{};
    void (*signal_)(int);
};

} // namespace

TEST(FensterKatalog, SchliessenSchreibtNurGeaendertUeberTemporaerdatei) {
    TKatalogMitFenster k;
    {
        // Unchanged: no question and no write.
        auto e = FensterEditor(k.typ, 0);
        EXPECT_EQ(e->Titel(), "Datenbank-Fenster Kunststofffenster");
        EXPECT_FALSE(e->Steuer(IDC_FE_AUSDATENBANK)->IsWindowVisible());
        EXPECT_FALSE(e->Steuer(IDC_FE_MASSNAHME)->IsWindowVisible());
        EXPECT_TRUE(e->Steuer(IDC_FE_KEINE)->IsWindowVisible());
        const std::string vorher = DateiAlsText(k.datei);
        const ino_t inode = k.Inode();
        TMessageBoxProtokoll still;
        EXPECT_TRUE(e->CanClose());
        EXPECT_TRUE(still.Aufrufe().empty());
        EXPECT_EQ(k.Inode(), inode);
        EXPECT_EQ(DateiAlsText(k.datei), vorher);
    }
    {
        // Changed and kept: a new file took the old one's place.
        auto e = FensterEditor(k.typ, 0);
        Eingeben(*e, IDC_FE_G, "0.45");
        const ino_t inode = k.Inode();
        TMessageBoxProtokoll ja({IDYES});
        EXPECT_TRUE(e->CanClose());
        ASSERT_EQ(ja.Aufrufe().size(), 1u);
        EXPECT_EQ(ja.Aufrufe()[0].text, Ansi("Fenster \"Kunststofffenster\" wurde verändert. "
                                             "Änderungen in Fenster-Datenbank übernehmen?"));
        EXPECT_NE(k.Inode(), inode);
        EXPECT_DOUBLE_EQ(k.GInDatei(), 0.45);
    }
    {
        // OK clears the modified flag, and the changed record is still written.
        auto e = FensterEditor(k.typ, 0);
        Eingeben(*e, IDC_FE_G, "0.35");
        TMessageBoxProtokoll still;
        e->CmOk();
        EXPECT_TRUE(still.Aufrufe().empty());
        EXPECT_FALSE(e->IsWindow());
        EXPECT_DOUBLE_EQ(k.GInDatei(), 0.35);
    }
    // Nothing of a save is left in the folder; the catalogue's lock file stays beside it.
    int dateien = 0;
    for (const auto& d : std::filesystem::directory_iterator(k.u.verzeichnis.Pfad())) {
        const std::string name = d.path().filename().string();
        dateien += name != "gebplan.ini" && name != "fnst_anw.dat.sperre";
    }
    EXPECT_EQ(dateien, 1);
}

TEST(FensterKatalog, SchreibfehlerBehaeltAlteDateiUndMeldet) {
    TKatalogMitFenster k;
    auto e = FensterEditor(k.typ, 0);
    Eingeben(*e, IDC_FE_G, "0.45");
    const std::string vorher = DateiAlsText(k.datei);
    bool geschlossen = false;
    TMessageBoxProtokoll boxen({IDYES, IDOK});
    {
        TSchreibgrenze grenze;
        geschlossen = e->CanClose();
    }
    EXPECT_TRUE(geschlossen);
    ASSERT_EQ(boxen.Aufrufe().size(), 2u);
    // The write limit stands for a full disk: the file, the cause and the remedy are named.
    EXPECT_EQ(boxen.Aufrufe()[1].text,
              Ansi("Änderungen wurden nicht gespeichert!\nDatei: ") + k.datei +
                  Ansi("\nDie Datei kann nicht gespeichert werden: auf dem Datenträger ist kein "
                       "Platz mehr.\nSchaffen Sie Platz auf dem Datenträger und versuchen Sie es "
                       "erneut."));
    EXPECT_EQ(boxen.Aufrufe()[1].caption, "Fenster speichern");
    EXPECT_EQ(DateiAlsText(k.datei), vorher);
    // The record is what the file holds.
    EXPECT_DOUBLE_EQ(k.typ->g, 0.6);
    EXPECT_DOUBLE_EQ(k.GInDatei(), 0.6);
}

TEST(FensterKatalog, InDatenbankSpeichern) {
    TEditorUmgebung u;
    TProjektMitFenster p(u.verzeichnis.Pfad());
    TFensterDatei katalog(u.verzeichnis.Pfad());
    FensterKatalog = &katalog;
    auto e = FensterEditor(p.typ, 1);
    TModalHaken vorher = SetModalHaken([](TDialog& d) {
        auto* frage = dynamic_cast<TInputDialog*>(&d);
        ASSERT_NE(frage, nullptr);
        EXPECT_EQ(d.GetCaption(), "Fenster in Fenster-Datenbank speichern");
        EXPECT_EQ(frage->GetEingabe()->GetTextString(), "Holzfenster");
        frage->GetEingabe()->SetText("Holz neu");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    {
        TMessageBoxProtokoll boxen;
        e->InDatenbankSpeichern();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].text, "Fenster wurde in die Anwender-Datenbank gespeichert!");
        EXPECT_EQ(boxen.Aufrufe()[0].type & MB_ICONMASK, UINT(MB_ICONINFORMATION));
    }
    ASSERT_EQ(katalog.Liste.GetItemsInContainer(), 1);
    const TRFenster* neu = katalog.Liste[0];
    EXPECT_STREQ(neu->Name, "Holz neu");
    EXPECT_EQ(neu->Schluessel.Datenbank, 2);
    EXPECT_EQ(neu->TypNummer, -1);
    EXPECT_TRUE(neu->Verwendungen.IsEmpty());
    EXPECT_NE(neu, p.typ);
    EXPECT_EQ(p.typ->Verwendungen.GetItemsInContainer(), 2);
    EXPECT_EQ(e->Geaendert, 0);

    // The file cannot be written: the copy is freed once, the catalogue unchanged, and the user
    // told.
    katalog.Pfad[2] = u.verzeichnis.Datei("fehlt/fnst_anw.dat");
    {
        TMessageBoxProtokoll boxen;
        e->InDatenbankSpeichern();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(
            boxen.Aufrufe()[0].text,
            Ansi("Fenster wurde nicht eingefügt!\nDatei: ") + katalog.Pfad[2] +
                Ansi("\nDie Datei kann nicht gespeichert werden: der Ordner ist nicht vorhanden.\n"
                     "Prüfen Sie, ob der Ordner vorhanden und der Datenträger erreichbar ist, und "
                     "versuchen Sie es erneut."));
    }
    EXPECT_EQ(katalog.Liste.GetItemsInContainer(), 1);
    SetModalHaken(std::move(vorher));
    FensterKatalog = nullptr;
}

TEST(FensterKatalog, OkAufEinemTypDenEinAnderesProgrammGeloeschtHatFragt) {
    // Ja saves the user's version as a new type, Nein leaves the type deleted.
    for (const int antwort : {IDYES, IDNO}) {
        SCOPED_TRACE(antwort);
        TKatalogMitFenster k;
        auto e = FensterEditor(k.typ, 0);
        e->ShowWindow(SW_SHOW);
        Verarbeiten();
        Eingeben(*e, IDC_FE_G, "0.45");
        {
            TFensterDatei andere(k.u.verzeichnis.Pfad());
            ASSERT_EQ(andere.Oeffnen(2), 0);
            ASSERT_EQ(andere.Liste.GetItemsInContainer(), 1);
            TISListImp<TRFenster> weg;
            weg.OwnsElements(false);
            weg.Add(andere.Liste[0]);
            ASSERT_EQ(andere.Loeschen(&weg, 2), 1);
        }
        TMessageBoxProtokoll boxen({antwort});
        QTest::mouseClick(static_cast<QWidget*>(e->ChildWithId(IDOK)->GetHandle()), Qt::LeftButton);
        Verarbeiten();
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text),
                  "„Kunststofffenster“ wurde inzwischen in einem anderen Programm gelöscht.\n\n"
                  "Ja: Ihre Fassung als neuen Eintrag speichern.\n"
                  "Nein: der Eintrag bleibt gelöscht, Ihre Änderung wird nicht gespeichert.");
        TFensterDatei datei(k.u.verzeichnis.Pfad());
        ASSERT_EQ(datei.Oeffnen(2), 0);
        if (antwort == IDYES) {
            ASSERT_EQ(datei.Liste.GetItemsInContainer(), 1);
            EXPECT_STREQ(datei.Liste[0]->Name, "Kunststofffenster");
            EXPECT_DOUBLE_EQ(datei.Liste[0]->g, 0.45);
        } else {
            EXPECT_EQ(datei.Liste.GetItemsInContainer(), 0);
        }
    }
}
