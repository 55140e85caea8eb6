// A catalogue save that fails in the component editor (OK on a catalogue type, a layer's
// material stored into the user's catalogue) names the file, the cause and what the user can
// do, instead of guessing at too many open files.
#include "editor_umgebung.h"
#include "main/editors/bauteil_editor.h"
#include "model/katalog.h"
#include "platform/baumliste/sfttree.h"
#include "platform/qt/fenster_rahmen.h"

#include <QTest>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const char* const KeinSchreibrecht =
    "Die Datei kann nicht gespeichert werden: keine Berechtigung zum Schreiben.\n"
    "Prüfen Sie, ob Sie die Datei und ihren Ordner schreiben dürfen, und versuchen Sie es "
    "erneut.";

void Schreibgeschuetzt(const std::string& datei) {
    ASSERT_TRUE(fs::exists(datei));
    fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

} // namespace

TEST(KatalogSpeicherfehler, OkImBauteileditorNenntDateiUndGrund) {
    TEditorUmgebung u;
    TBauteilDatei katalog(u.verzeichnis.Pfad());
    BauteilKatalog = &katalog;
    TRBauteil* typ = Testwand();
    typ->Schluessel.Datenbank = 2;
    typ->Schluessel.Gruppe = 1;
    ASSERT_EQ(katalog.Einfuegen(typ), 1);
    const std::string datei = u.verzeichnis.Datei("bt_anw.dat");
    Schreibgeschuetzt(datei);
    const std::string vorher = DateiAlsText(datei);
    const TOkImEditor ok = OkImBauteileditor(typ);
    ASSERT_EQ(ok.boxen.size(), 1u);
    EXPECT_EQ(ok.boxen[0].caption, "Bauteil speichern");
    EXPECT_EQ(AnsiNachUtf8(ok.boxen[0].text),
              "Änderungen wurden nicht gespeichert!\nDatei: " + datei + "\n" + KeinSchreibrecht);
    // The editor stays open with the change, the file as it was.
    EXPECT_TRUE(ok.offen);
    EXPECT_EQ(DateiAlsText(datei), vorher);
    BauteilKatalog = nullptr;
}

TEST(KatalogSpeicherfehler, BaustoffEinerSchichtSpeichernNenntDateiUndGrund) {
    TEditorUmgebung u;
    TBaustoffDatei katalog(u.verzeichnis.Pfad());
    BaustoffKatalog = &katalog;
    ASSERT_EQ(katalog.Oeffnen(2), 0);
    auto* vorhanden = new TBaustoff;
    vorhanden->Schluessel.Datenbank = 2;
    vorhanden->Schluessel.Gruppe = 1;
    TextKopieren(vorhanden->Name, sizeof vorhanden->Name, "Vorhanden");
    ASSERT_EQ(katalog.Einfuegen(vorhanden), 1);
    const std::string datei = u.verzeichnis.Datei("bs_anw.dat");
    Schreibgeschuetzt(datei);

    std::unique_ptr<TRBauteil> typ{Testwand()};
    TBauteilDialog dlg(nullptr, IDD_BAUTEIL, typ.get(), 0, nullptr);
    dlg.ProjektBauteil = 0;
    dlg.Create();
    dlg.ShowWindow(SW_SHOW);
    dlg.Neuberechnen(1, 0, 2);
    dlg.SchichtenAnzeigen();
    Verarbeiten();

    // The first layer chosen with the mouse, then "Baustoff in Datenbank speichern" from the
    // menu its right click opens.
    TSftTree& baum = *dlg.Schichtbaum();
    TRect r;
    ASSERT_TRUE(baum.ZellRechteck(1, 0, r));
    auto* w = static_cast<QWidget*>(baum.GetHandle());
    const QPoint innen(r.left + 13, r.top + 4);
    QTest::mouseClick(w, Qt::LeftButton, {}, innen);
    Verarbeiten();
    bool angeboten = false;
    TPopupHaken vorherHaken = SetPopupHaken([&](const TMenu&, const std::vector<bool>&) -> UINT {
        angeboten = true;
        return CM_BT_BAUSTOFFSPEICHERN;
    });
    TMessageBoxProtokoll boxen;
    QTest::mouseClick(w, Qt::RightButton, {}, innen);
    Verarbeiten();
    SetPopupHaken(std::move(vorherHaken));
    EXPECT_TRUE(angeboten);
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].caption, "Baustoff speichern");
    EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text),
              "Fehler! Baustoff konnte nicht gespeichert werden!\nDatei: " + datei + "\n" +
                  KeinSchreibrecht);
    EXPECT_EQ(katalog.Liste.GetItemsInContainer(), 1);
    dlg.Geaendert = 0;
    BaustoffKatalog = nullptr;
}
