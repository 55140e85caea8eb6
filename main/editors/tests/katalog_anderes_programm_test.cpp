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
        char anders;        // the other program: l deletes the type, u renames it to "Andere",
                            // w changes a layer only
        const char* meiner; // the name in the editor's copy
        int antwort;
        std::string frage;
        Namen danach;
    };
    const std::string geloescht =
        "„Testwand“ wurde inzwischen in einem anderen Programm gelöscht.\n\n"
        "Ja: Ihre Fassung als neuen Eintrag speichern.\n"
        "Nein: der Eintrag bleibt gelöscht, Ihre Änderung wird nicht gespeichert.";
    // The question names the record as the other program saved it.
    auto geaendert = [](const std::string& name, const std::string& neu) {
        return "„" + name +
               "“ wurde inzwischen in einem anderen Programm geändert.\n\n"
               "Ja: Ihre Fassung überschreibt die andere.\n"
               "Nein: Ihre Fassung als neuen Eintrag" +
               neu +
               " speichern, die andere bleibt.\n"
               "Abbrechen: die andere Fassung behalten, Ihre Änderung wird nicht gespeichert.";
    };
    const TFall faelle[] = {
        {"geloescht, als neu", 'l', "Testwand", IDYES, geloescht, {"Nachbar", "Testwand"}},
        {"geloescht, bleibt geloescht", 'l', "Testwand", IDNO, geloescht, {"Nachbar"}},
        {"geaendert, ueberschreiben",
         'u',
         "Meine",
         IDYES,
         geaendert("Andere", ""),
         {"Meine", "Nachbar"}},
        {"geaendert, als neu",
         'u',
         "Meine",
         IDNO,
         geaendert("Andere", ""),
         {"Andere", "Meine", "Nachbar"}},
        {"geaendert, andere behalten",
         'u',
         "Meine",
         IDCANCEL,
         geaendert("Andere", ""),
         {"Andere", "Nachbar"}},
        // A new entry of the user's version never shares the other one's name.
        {"Schicht geaendert, als neu unter eigenem Namen",
         'w',
         "Testwand",
         IDNO,
         geaendert("Testwand", " „Testwand (Kopie)“"),
         {"Nachbar", "Testwand", "Testwand (Kopie)"}},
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
            // The editor works on its own copy of the record.
            ASSERT_EQ(dlg.Katalogsatz, typ);
            ASSERT_NE(dlg.Bauteil, typ);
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
                if (f.anders == 'l') {
                    TISListImp<TRBauteil> weg;
                    weg.OwnsElements(false);
                    weg.Add(seiner);
                    ASSERT_EQ(andere.Loeschen(&weg, 2), 1);
                } else if (f.anders == 'u') {
                    ASSERT_EQ(andere.Umbenennen(seiner, "Andere"), 1);
                } else {
                    (*seiner->Flaechenanteile[0]->Schichten)[0]->Dicke += 10;
                    ASSERT_EQ(andere.Aendern(seiner), 1);
                }
            }
            // The list of this program follows the file meanwhile (its window came to the
            // front); the editor keeps its copy.
            katalog.Abgleichen();
            TextKopieren(dlg.Bauteil->Name, sizeof dlg.Bauteil->Name, f.meiner);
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
