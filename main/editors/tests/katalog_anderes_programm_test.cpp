// OK in the component editor on a catalogue type that another running program changed or
// deleted since the editor opened: the user is asked, and the file holds what the answer says;
// nothing is saved without the question, and nothing the other program saved is lost unasked.
#include "editor_umgebung.h"
#include "main/editors/bauteil_editor.h"
#include "model/katalog.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <set>

namespace {

std::multiset<std::string> NamenImKatalog(const std::string& ordner) {
    TBauteilDatei d(ordner);
    EXPECT_EQ(d.Oeffnen(2), 0);
    std::multiset<std::string> n;
    for (const TRBauteil* t : d.Liste) {
        n.insert(t->Name);
    }
    return n;
}

} // namespace

TEST(KatalogAnderesProgramm, OkImBauteileditorFragtUndTutWasDieAntwortSagt) {
    using Namen = std::multiset<std::string>;
    struct TFall {
        const char* name;
        bool loeschen; // the other program deletes the type, else renames it to "Andere"
        int antwort;
        const char* frage;
        Namen danach;
    };
    const char* const geloescht =
        "„Testwand“ wurde inzwischen in einem anderen Programm gelöscht.\n\n"
        "Ja: Ihre Fassung als neuen Eintrag speichern.\n"
        "Nein: der Eintrag bleibt gelöscht, Ihre Änderung wird nicht gespeichert.";
    const char* const geaendert =
        "„Meine“ wurde inzwischen in einem anderen Programm geändert.\n\n"
        "Ja: Ihre Fassung überschreibt die andere.\n"
        "Nein: Ihre Fassung als neuen Eintrag speichern, die andere bleibt.\n"
        "Abbrechen: die andere Fassung behalten, Ihre Änderung wird nicht gespeichert.";
    const TFall faelle[] = {
        {"geloescht, als neu", true, IDYES, geloescht, {"Nachbar", "Testwand"}},
        {"geloescht, bleibt geloescht", true, IDNO, geloescht, {"Nachbar"}},
        {"geaendert, ueberschreiben", false, IDYES, geaendert, {"Meine", "Nachbar"}},
        {"geaendert, als neu", false, IDNO, geaendert, {"Andere", "Meine", "Nachbar"}},
        {"geaendert, andere behalten", false, IDCANCEL, geaendert, {"Andere", "Nachbar"}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TEditorUmgebung u;
        const std::string ordner = u.verzeichnis.Pfad();
        TBauteilDatei katalog(ordner);
        ASSERT_EQ(katalog.Oeffnen(2), 0);
        BauteilKatalog = &katalog;
        TRBauteil* typ = Testwand();
        typ->Schluessel.Datenbank = 2;
        typ->Schluessel.Gruppe = 1;
        ASSERT_EQ(katalog.Einfuegen(typ), 1);
        TRBauteil* nachbar = Testwand();
        TextKopieren(nachbar->Name, sizeof nachbar->Name, "Nachbar");
        nachbar->Schluessel.Datenbank = 2;
        nachbar->Schluessel.Gruppe = 1;
        ASSERT_EQ(katalog.Einfuegen(nachbar), 1);
        {
            TBauteilDialog dlg(nullptr, IDD_BAUTEIL, typ, 0, nullptr);
            dlg.Create();
            dlg.ShowWindow(SW_SHOW);
            Verarbeiten();
            {
                // The other program, with the file as it is now.
                TBauteilDatei andere(ordner);
                ASSERT_EQ(andere.Oeffnen(2), 0);
                TRBauteil* seiner = nullptr;
                for (TRBauteil* t : andere.Liste) {
                    if (std::string(t->Name) == "Testwand") {
                        seiner = t;
                    }
                }
                ASSERT_TRUE(seiner);
                if (f.loeschen) {
                    TISListImp<TRBauteil> weg;
                    weg.OwnsElements(false);
                    weg.Add(seiner);
                    ASSERT_EQ(andere.Loeschen(&weg, 2), 1);
                } else {
                    ASSERT_EQ(andere.Umbenennen(seiner, "Andere"), 1);
                }
            }
            // The list of this program follows the file meanwhile (its window came to the
            // front); the editor keeps its record.
            katalog.Abgleichen();
            TextKopieren(typ->Name, sizeof typ->Name, f.loeschen ? "Testwand" : "Meine");
            dlg.Geaendert = 1;
            TMessageBoxProtokoll boxen({f.antwort});
            QTest::mouseClick(static_cast<QWidget*>(dlg.ChildWithId(IDOK)->GetHandle()),
                              Qt::LeftButton);
            Verarbeiten();
            ASSERT_EQ(boxen.Aufrufe().size(), 1u);
            EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text), f.frage);
            EXPECT_EQ(boxen.Aufrufe()[0].caption, "Bauteil speichern");
            dlg.Geaendert = 0;
        }
        EXPECT_EQ(NamenImKatalog(ordner), f.danach);
        BauteilKatalog = nullptr;
    }
}
