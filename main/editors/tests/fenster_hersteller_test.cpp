// The maker data of a window type: the description cut into 127-character lines, an unchanged
// description left alone, the catalogue shown as read-only radio buttons, and the editor taking
// the copy over on OK only.
#include "fenster_umgebung.h"
#include "main/editors/hersteller_dialog.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

// Lengths sit around the 127-character limit, e.g. 300 splits as 127 + 127 + 46, and 0 gives no
// line at all.
TEST(FensterHersteller, BeschreibungInStueckenVon127Zeichen) {
    struct {
        std::size_t laenge;
        std::vector<std::size_t> stuecke;
    } const faelle[] = {
        {0, {}}, {1, {1}}, {127, {127}}, {128, {127, 1}}, {254, {127, 127}}, {300, {127, 127, 46}},
    };
    for (const auto& f : faelle) {
        TISListImp<TTextString> zeilen;
        std::string text;
        for (std::size_t i = 0; i < f.laenge; ++i) {
            // Letters cycle a to z, so a piece lost, doubled or reordered changes the joined text
            // checked below.
            text += char('a' + i % 26);
        }
        BeschreibungSpeichern(text, zeilen);
        ASSERT_EQ(std::size_t(zeilen.GetItemsInContainer()), f.stuecke.size()) << f.laenge;
        std::string zusammen;
        for (int i = 0; i < zeilen.GetItemsInContainer(); ++i) {
            // Freshly stored pieces are numbered by position from 0.
            EXPECT_EQ(zeilen[i]->Nummer, i);
            EXPECT_EQ(std::strlen(zeilen[i]->Text), f.stuecke[std::size_t(i)]);
            zusammen += zeilen[i]->Text;
        }
        EXPECT_EQ(zusammen, text);
        EXPECT_EQ(BeschreibungAlsText(zeilen), text);
    }
    // Line breaks are stored as "\r\n"; the soft breaks of older files are not shown.
    TISListImp<TTextString> zeilen;
    // A plain "\n" is stored as "\r\n".
    BeschreibungSpeichern("eins\nzwei", zeilen);
    EXPECT_STREQ(zeilen[0]->Text, "eins\r\nzwei");
    // The stray "\r\r\n" inside "eins" vanishes on reading, while the real "\r\n" comes back as
    // "\n".
    std::strcpy(zeilen[0]->Text, "ei\r\r\nns\r\nzwei");
    EXPECT_EQ(BeschreibungAlsText(zeilen), "eins\nzwei");
}

namespace {

// Runs the dialog on the type; the script works on the open dialog and ends it.
void Ausfuehren(TRFenster& typ, const std::function<void(TFensterHerstellerDialog&)>& skript,
                int& ergebnis) {
    // The hook is installed before Execute so the script runs while the dialog is modal; the
    // previous hook is kept and put back afterwards for later tests.
    TModalHaken vorher =
        SetModalHaken([&](TDialog& d) { skript(static_cast<TFensterHerstellerDialog&>(d)); });
    TFensterHerstellerDialog dlg(nullptr, IDD_FENSTERHERSTELLER, &typ);
    // Execute returns the command id the script ended the dialog with.
    ergebnis = dlg.Execute();
    SetModalHaken(std::move(vorher));
}

TTextString* Zeile(int nummer, const char* text) {
    // Text gets a fixed-size copy, so text must fit in it.
    auto* z = new TTextString;
    z->Nummer = int16_t(nummer);
    std::strcpy(z->Text, text);
    return z;
}

} // namespace

TEST(FensterHersteller, UnveraenderteBeschreibungBleibt) {
    TEditorUmgebung u;
    TRFenster typ;
    std::strcpy(typ.Name, "Alu");
    std::strcpy(typ.Hersteller[0], "Fensterbau GmbH");
    // Index 3 reappears as the selection of the building material class box.
    typ.Reserviert407[1] = 3;
    // Numbers 5 and 9 are not consecutive; they survive only if OK leaves an unchanged description
    // alone.
    typ.Texte.Add(Zeile(5, "Zwei "));
    typ.Texte.Add(Zeile(9, "Teile"));
    int ergebnis = 0;
    Ausfuehren(
        typ,
        [](TFensterHerstellerDialog& d) {
            EXPECT_EQ(d.GetCaption(), "Fenster: Alu");
            EXPECT_EQ(static_cast<TEdit*>(d.Steuer(IDC_FH_BESCHREIBUNG))->GetTextString(),
                      "Zwei Teile");
            EXPECT_EQ(static_cast<TComboBox*>(d.Steuer(IDC_FH_BAUSTOFFKLASSE))->GetSelIndex(), 3);
            // Not from a catalogue: "keine", the only enabled one.
            for (int id : {IDC_FH_DIN, IDC_FH_HERSTELLER, IDC_FH_ANWENDER, IDC_FH_ALT}) {
                EXPECT_FALSE(d.Steuer(id)->IsWindowEnabled()) << id;
            }
            EXPECT_TRUE(d.Steuer(IDC_FH_KEINE)->IsWindowEnabled());
            EXPECT_EQ(static_cast<TCheckBox*>(d.Steuer(IDC_FH_KEINE))->GetCheck(),
                      UINT(BF_CHECKED));
            static_cast<TEdit*>(d.Steuer(IDC_FH_HERSTELLER2))->SetText("Werk Nord");
            static_cast<TComboBox*>(d.Steuer(IDC_FH_FEUERWIDERSTAND))->SetSelIndex(2);
            // The picture is saved for inspection only; nothing checks it.
            QImage bild = static_cast<QWidget*>(d.GetHandle())->grab().toImage();
            bild.save(QString(KV_TEST_AUSGABE) + "/fenster_hersteller.png");
            d.SendMessage(WM_COMMAND, IDOK, 0);
        },
        ergebnis);
    EXPECT_EQ(ergebnis, IDOK);
    EXPECT_STREQ(typ.Hersteller[1], "Werk Nord");
    // Fire resistance selection 2 from the script lands in this field.
    EXPECT_EQ(typ.Reserviert407[2], 2);
    ASSERT_EQ(typ.Texte.GetItemsInContainer(), 2);
    EXPECT_EQ(typ.Texte[0]->Nummer, 5);
    EXPECT_EQ(typ.Texte[1]->Nummer, 9);
}

TEST(FensterHersteller, GeaenderteBeschreibungUndAbbruch) {
    TEditorUmgebung u;
    TRFenster typ;
    // Catalogue 3 marks the type as coming from the catalogue checked through IDC_FH_ALT below.
    typ.Schluessel.Datenbank = 3;
    typ.Texte.Add(Zeile(5, "alt"));
    // 128 characters need two pieces: 127 and 1.
    const std::string lang(128, 'x');
    int ergebnis = 0;
    Ausfuehren(
        typ,
        [&](TFensterHerstellerDialog& d) {
            EXPECT_EQ(static_cast<TCheckBox*>(d.Steuer(IDC_FH_ALT))->GetCheck(), UINT(BF_CHECKED));
            EXPECT_TRUE(d.Steuer(IDC_FH_ALT)->IsWindowEnabled());
            EXPECT_FALSE(d.Steuer(IDC_FH_KEINE)->IsWindowEnabled());
            static_cast<TEdit*>(d.Steuer(IDC_FH_BESCHREIBUNG))->SetText(lang.c_str());
            d.SendMessage(WM_COMMAND, IDOK, 0);
        },
        ergebnis);
    ASSERT_EQ(typ.Texte.GetItemsInContainer(), 2);
    // A changed description is stored anew, so the old number 5 gives way to 0.
    EXPECT_EQ(typ.Texte[0]->Nummer, 0);
    EXPECT_EQ(std::strlen(typ.Texte[1]->Text), 1u);

    // Cancel leaves the type alone.
    Ausfuehren(
        typ,
        [](TFensterHerstellerDialog& d) {
            static_cast<TEdit*>(d.Steuer(IDC_FH_HERSTELLER1))->SetText("verworfen");
            static_cast<TEdit*>(d.Steuer(IDC_FH_BESCHREIBUNG))->SetText("verworfen");
            d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        },
        ergebnis);
    EXPECT_EQ(ergebnis, IDCANCEL);
    // The cancelled edit never reaches the type, whose maker line was empty from the start.
    EXPECT_STREQ(typ.Hersteller[0], "");
    EXPECT_EQ(typ.Texte.GetItemsInContainer(), 2);
}

TEST(FensterHersteller, EditorUebernimmtKopieNurBeiOk) {
    TEditorUmgebung u;
    TProjektMitFenster p(u.verzeichnis.Pfad());
    auto e = FensterEditor(p.typ, 1);
    // This hook cancels, so the editor must neither take the typed maker nor mark itself changed.
    TModalHaken vorher = SetModalHaken([](TDialog& d) {
        static_cast<TEdit*>(d.ChildWithId(IDC_FH_HERSTELLER1))->SetText("Tischlerei");
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    e->WeitereFensterdaten();
    EXPECT_STREQ(p.typ->Hersteller[0], "");
    EXPECT_EQ(e->Geaendert, 0);
    // The hook this call returns is the cancelling one and can be dropped; the hook from before
    // the test is restored from vorher.
    SetModalHaken([](TDialog& d) {
        static_cast<TEdit*>(d.ChildWithId(IDC_FH_HERSTELLER1))->SetText("Tischlerei");
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    e->WeitereFensterdaten();
    SetModalHaken(std::move(vorher));
    EXPECT_STREQ(p.typ->Hersteller[0], "Tischlerei");
    EXPECT_EQ(e->Geaendert, 1);
    // Taking the copy over keeps the type's two uses.
    EXPECT_EQ(p.typ->Verwendungen.GetItemsInContainer(), 2);
    // The accepted maker data is announced as a window editor change, like any other edit.
    EXPECT_EQ(u.meldungen.back(), std::make_pair(2, 1));
}
