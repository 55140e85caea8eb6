/*
 * Runs the backup-copy dialog with scripted clicks inside its modal loop and checks the record it
 * fills. TSkript installs the script as the modal hook for its own lifetime, so each test creates
 * it before Execute and the script runs once the dialog and its controls exist. The helpers reach
 * controls by id; Auswahl reads the check states of the three options 101, 102 and 103 in that
 * order. The tests cover OK writing the choice back, Abbruch leaving the record alone, the
 * controls' positions and texts, and the help button.
 */
#include "main/shell/sicherungskopie_dialog.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Runs `skript` inside the dialog's modal loop.
struct TSkript {
    // The previous hook is kept so that the destructor can put it back when the test ends.
    explicit TSkript(TModalHaken h) { vorher = SetModalHaken(std::move(h)); }
    ~TSkript() { SetModalHaken(std::move(vorher)); }
    TModalHaken vorher;
};

TCheckBox& Radio(TDialog& d, int id) {
    // Every id passed here must be a check-box child of d.
    return *dynamic_cast<TCheckBox*>(d.ChildWithId(id));
}

void Klick(TDialog& d, int id) {
    dynamic_cast<TButton*>(d.ChildWithId(id))->Click();
}

// Pixel rectangle of a control in the dialog's client area.
TRect Lage(TDialog& d, int id) {
    TWindow* k = d.ChildWithId(id);
    // GetWindowRect is in screen coordinates; only the top-left corner is converted to client
    // coordinates and the size is kept, so the result can be compared with the template
    // rectangles.
    TRect r = k->GetWindowRect();
    TPoint lo(r.left, r.top);
    d.ScreenToClient(lo);
    return TRect(lo, r.Size());
}

std::vector<UINT> Auswahl(TDialog& d) {
    // For a record {1, 0, 0} this gives {BF_CHECKED, BF_UNCHECKED, BF_UNCHECKED}.
    return {Radio(d, 101).GetCheck(), Radio(d, 102).GetCheck(), Radio(d, 103).GetCheck()};
}

} // namespace

// Opened with {1, 0, 0} the first option is selected; choosing the third and OK gives
// {0, 0, 1}.
TEST(Sicherungskopie, DritteWahlMitOk) {
    // The checks below show the field order Ueberschreiben, AlsNeuesProjekt, Verwerfen, so option
    // 101 starts selected.
    TSicherungskopieDaten daten{1, 0, 0};
    TSkript skript([](TDialog& d) {
        EXPECT_EQ(Auswahl(d), (std::vector<UINT>{BF_CHECKED, BF_UNCHECKED, BF_UNCHECKED}));
        Radio(d, 103).Click();
        EXPECT_EQ(Auswahl(d), (std::vector<UINT>{BF_UNCHECKED, BF_UNCHECKED, BF_CHECKED}));
        Klick(d, IDOK);
    });
    TSicherungskopieDialog dlg(nullptr, IDD_SICHERUNGSKOPIE, &daten);
    EXPECT_EQ(dlg.Execute(), IDOK);
    EXPECT_EQ(daten.Ueberschreiben, 0);
    EXPECT_EQ(daten.AlsNeuesProjekt, 0);
    EXPECT_EQ(daten.Verwerfen, 1);
}

TEST(Sicherungskopie, AbbruchLaesstDenRecordUnberuehrt) {
    TSicherungskopieDaten daten{1, 0, 0};
    TSkript skript([](TDialog& d) {
        // Option 102 is chosen and then cancelled; the record stays {1, 0, 0}, so a choice reaches
        // the record only through OK.
        Radio(d, 102).Click();
        Klick(d, IDCANCEL);
    });
    TSicherungskopieDialog dlg(nullptr, IDD_SICHERUNGSKOPIE, &daten);
    EXPECT_EQ(dlg.Execute(), IDCANCEL);
    EXPECT_EQ(daten.Ueberschreiben, 1);
    EXPECT_EQ(daten.AlsNeuesProjekt, 0);
    EXPECT_EQ(daten.Verwerfen, 0);
}

// The controls sit at their template rectangles converted from dialog units with the dialog
// font's base units 6 x 13; the texts are those of the dialog.
TEST(Sicherungskopie, SteuerelementeAnIhrenVorlagepositionen) {
    TSicherungskopieDaten daten{1, 0, 0};
    TSicherungskopieDialog dlg(nullptr, IDD_SICHERUNGSKOPIE, &daten);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetCaption(), "Sicherungskopie");
    EXPECT_EQ(dlg.GetClientRect(), TRect(0, 0, 345, 185));
    struct Fall {
        int id;
        TRect lage;
        const char* text;
    } faelle[] = {
        {101, {21, 65, 21 + 306, 65 + 16}, "Sicherungskopie öffnen und Projektdatei überschreiben"},
        {102, {21, 86, 21 + 306, 86 + 16}, "Sicherungskopie als neues Projekt speichern"},
        {103, {21, 107, 21 + 306, 107 + 16}, "Projektdatei öffnen. Sicherungskopie wird gelöscht"},
        {IDOK, {30, 146, 30 + 84, 146 + 26}, "OK"},
        {IDCANCEL, {131, 146, 131 + 84, 146 + 26}, "Abbruch"},
        {IDHELP, {231, 146, 231 + 84, 146 + 26}, "Hilfe"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.id);
        EXPECT_EQ(Lage(dlg, f.id), f.lage);
        EXPECT_EQ(dynamic_cast<TControl*>(dlg.ChildWithId(f.id))->Anfangstext(),
                  Utf8NachAnsi(f.text));
    }
    std::vector<std::string> texte;
    for (TWindow* k : dlg.GetChildren()) {
        // Only unnamed statics (id -1) are collected, in child order: the dialog's two label
        // lines.
        if (auto* s = dynamic_cast<TStatic*>(k); s && k->GetId() == -1) {
            texte.push_back(AnsiNachUtf8(s->GetTextString()));
        }
    }
    EXPECT_EQ(texte,
              (std::vector<std::string>{"Es existiert eine Sicherungskopie des Projekts.",
                                        "Die Sicherungskopie ist neuer als die Projektdatei!"}));
}

// Hilfe asks for topic 1155 of viruzo's help file and leaves the dialog open; with no viewer
// the user learns that there is no help for the topic.
TEST(Sicherungskopie, HilfeKnopf) {
    TSicherungskopieDaten daten{1, 0, 0};
    std::vector<THilfeAufruf> aufrufe;
    TMessageBoxProtokoll boxen;
    TSkript skript([&aufrufe](TDialog& d) {
        // This hook is installed inside the script, so only the first click is recorded. Returning
        // false stands for no viewer showing the topic, which leads to the one message box checked
        // below.
        THilfeHaken vorher = SetHilfeHaken([&aufrufe](const THilfeAufruf& a) {
            aufrufe.push_back(a);
            return false;
        });
        Klick(d, IDHELP);
        SetHilfeHaken(std::move(vorher));
        EXPECT_TRUE(d.IsWindow());
        // With the earlier hook back in place, this click adds nothing to aufrufe, so the size
        // checks prove that the first click made exactly one request and one box.
        Klick(d, IDHELP);
        Klick(d, IDOK);
    });
    TSicherungskopieDialog dlg(nullptr, IDD_SICHERUNGSKOPIE, &daten);
    EXPECT_EQ(dlg.Execute(), IDOK);
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].befehl, UINT(HELP_CONTEXT));
    EXPECT_EQ(aufrufe[0].daten, 1155u);
    EXPECT_EQ(aufrufe[0].datei, dlg.GetHilfeDatei());
    EXPECT_NE(aufrufe[0].datei.find("/qks_viruzo.hlp"), std::string::npos);
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_NE(boxen.Aufrufe()[0].text.find("(Nr. 1155) ist keine Hilfe vorhanden"),
              std::string::npos);
    // OK with no option changed leaves the record as it was opened.
    EXPECT_EQ(daten.Ueberschreiben, 1);
}
