#include "platform/qt/dialog.h"
#include "platform/qt/dialog_eingabe.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

namespace {

const TSteuerVorlage kSteuer[] = {
    {"STATIC", -1, "&Name:", 7, 9, 30, 8, SS_LEFT | WS_VISIBLE},
    {"EDIT", 101, "", 40, 7, 60, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", 102, "Prüfen", 7, 25, 60, 10, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", 110, "Art", 4, 38, 120, 36, BS_GROUPBOX | WS_VISIBLE},
    {"BUTTON", 103, "Erste", 9, 48, 50, 10,
     BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", 104, "Zweite", 9, 60, 50, 10, BS_AUTORADIOBUTTON | WS_VISIBLE},
    {"BUTTON", IDOK, "OK", 130, 6, 50, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDCANCEL, "Abbruch", 130, 23, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kVorlage = {
    4711, "Probe", 0, 0, 187, 80, "MS Sans Serif", 8, WS_CAPTION, kSteuer, std::size(kSteuer)};

#pragma pack(push, 1)
struct TProbeDaten {
    char name[10];
    std::uint16_t pruefen;
    std::uint16_t erste;
    std::uint16_t zweite;
};
#pragma pack(pop)
static_assert(sizeof(TProbeDaten) == 16);

class TProbeDialog : public TDialog {
public:
    explicit TProbeDialog(TProbeDaten* daten) : TDialog(nullptr, kVorlage) {
        name = new TEdit(this, 101, sizeof daten->name);
        pruefen = new TCheckBox(this, 102);
        erste = new TRadioButton(this, 103);
        zweite = new TRadioButton(this, 104);
        SetTransferBuffer(daten, sizeof *daten);
    }
    TEdit* name;
    TCheckBox* pruefen;
    TRadioButton* erste;
    TRadioButton* zweite;
};

// Pixel rectangle of a control in the dialog's client area.
TRect Lage(TWindow& dlg, int id) {
    TWindow* k = dlg.ChildWithId(id);
    TRect r = k->GetWindowRect();
    TPoint lo(r.left, r.top);
    dlg.ScreenToClient(lo);
    return TRect(lo, r.Size());
}

struct TModalSkript {
    explicit TModalSkript(TModalHaken h) { vorher = SetModalHaken(std::move(h)); }
    ~TModalSkript() { SetModalHaken(std::move(vorher)); }
    TModalHaken vorher;
};

} // namespace

TEST(DialogEinheiten, MulDivRundetWieDasFenstersystem) {
    struct Fall {
        int a, b, c, r;
    } faelle[] = {{7, 6, 4, 11},   {5, 6, 4, 8}, {9, 13, 8, 15}, {12, 13, 8, 20},
                  {-7, 6, 4, -11}, {3, 6, 4, 5}, {1, 1, 0, -1}};
    for (const auto& f : faelle) {
        EXPECT_EQ(MulDiv(f.a, f.b, f.c), f.r) << f.a << "*" << f.b << "/" << f.c;
    }
    EXPECT_EQ(DialogBasiseinheiten("MS Sans Serif", 8), TSize(6, 13));
    // With large fonts (system font higher than 18 pixels).
    BildschirmSetzen(1024, 768, 20);
    EXPECT_EQ(DialogBasiseinheiten("MS Sans Serif", 8), TSize(8, 16));
    BildschirmSetzen(1024, 768, 16);
}

// Every control sits at its template rectangle converted from dialog units (6 x 13 base
// units: x * 6 / 4, y * 13 / 8, each rounded), and the client area has the template's size.
TEST(DialogVorlage, SteuerelementeAnIhrenUmgerechnetenPositionen) {
    TProbeDaten daten{};
    TProbeDialog dlg(&daten);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetClientRect(), TRect(0, 0, 281, 130));
    EXPECT_EQ(Lage(dlg, 101), TRect(60, 11, 60 + 90, 11 + 20));
    EXPECT_EQ(Lage(dlg, 103), TRect(14, 78, 14 + 75, 78 + 16));
    EXPECT_EQ(Lage(dlg, IDOK), TRect(195, 10, 195 + 75, 10 + 23));
    TRect r(130, 23, 180, 37);
    dlg.MapDialogRect(r);
    EXPECT_EQ(r, TRect(195, 37, 270, 60));
    EXPECT_EQ(Lage(dlg, IDCANCEL), TRect(195, 37, 195 + 75, 37 + 23));
    // Template items without an object of the dialog exist as controls too.
    auto* gruppe = dynamic_cast<TGroupBox*>(dlg.ChildWithId(110));
    EXPECT_NE(gruppe, nullptr);
    EXPECT_EQ(dlg.GetCaption(), "Probe");
}

// The record goes into the controls at set-up, comes back on OK only, byte for byte; radio
// buttons of one group are exclusive.
TEST(DialogVorlage, TransferUndModalesEnde) {
    TProbeDaten daten{};
    std::strcpy(daten.name, "Alt");
    daten.pruefen = 1;
    daten.zweite = 1;
    {
        TModalSkript skript([](TDialog& d) {
            auto& p = static_cast<TProbeDialog&>(d);
            EXPECT_EQ(p.name->GetTextString(), "Alt");
            EXPECT_EQ(p.pruefen->GetCheck(), UINT(BF_CHECKED));
            EXPECT_EQ(p.zweite->GetCheck(), UINT(BF_CHECKED));
            EXPECT_EQ(p.erste->GetCheck(), UINT(BF_UNCHECKED));
            p.name->SetText("Neuer Name zu lang");
            p.erste->Click();
            p.pruefen->Click();
            static_cast<TButton*>(p.ChildWithId(IDOK))->Click();
        });
        TProbeDialog dlg(&daten);
        EXPECT_EQ(dlg.Execute(), IDOK);
        EXPECT_FALSE(dlg.IsWindow());
    }
    EXPECT_STREQ(daten.name, "Neuer Nam");
    EXPECT_EQ(daten.pruefen, 0);
    EXPECT_EQ(daten.erste, 1);
    EXPECT_EQ(daten.zweite, 0);

    TProbeDaten vorher = daten;
    {
        TModalSkript skript([](TDialog& d) {
            auto& p = static_cast<TProbeDialog&>(d);
            p.zweite->Click();
            p.name->SetText("Egal");
            // Escape asks for IDCANCEL.
            p.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        TProbeDialog dlg(&daten);
        EXPECT_EQ(dlg.Execute(), IDCANCEL);
    }
    EXPECT_EQ(std::memcmp(&vorher, &daten, sizeof daten), 0);

    // A script that leaves the dialog open ends it with Cancel.
    {
        TModalSkript skript([](TDialog&) {});
        TProbeDialog dlg(&daten);
        EXPECT_EQ(dlg.Execute(), IDCANCEL);
    }
}

// A record whose size does not match the controls is neither read nor written.
TEST(DialogVorlage, FalscheRecordgroesseBleibtUnberuehrt) {
    TProbeDaten daten{};
    std::strcpy(daten.name, "X");
    TModalSkript skript([](TDialog& d) {
        auto& p = static_cast<TProbeDialog&>(d);
        EXPECT_EQ(p.name->GetTextString(), "");
        p.name->SetText("Y");
        p.CmOk();
    });
    TProbeDialog dlg(&daten);
    dlg.SetTransferBuffer(&daten, sizeof daten - 2);
    EXPECT_EQ(dlg.Execute(), IDOK);
    EXPECT_STREQ(daten.name, "X");
}

// A help call names file and topic; there is no viewer, so the user learns that no help
// exists for the topic.
TEST(Hilfe, OhneAnzeigeMeldungKeineHilfeZumThema) {
    TMessageBoxProtokoll boxen;
    EXPECT_FALSE(WinHelp(nullptr, "/opt/kv/qks_viruzo.hlp", HELP_CONTEXT, 1155));
    EXPECT_TRUE(WinHelp(nullptr, "/opt/kv/qks_viruzo.hlp", HELP_QUIT, 0));
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(boxen.Aufrufe()[0].text,
              "Zu diesem Thema (Nr. 1155) ist keine Hilfe vorhanden.\n\nHilfedatei: "
              "qks_viruzo.hlp");
    EXPECT_EQ(boxen.Aufrufe()[0].caption, "Hilfe");
}

// Enter presses the default button, Escape asks for Cancel, as the keys reach the dialog
// from the screen.
TEST(DialogVorlage, EingabetasteUndEscape) {
    struct Fall {
        UINT taste;
        int ergebnis;
    } faelle[] = {{VK_RETURN, IDOK}, {VK_ESCAPE, IDCANCEL}};
    for (const auto& f : faelle) {
        TProbeDaten daten{};
        TModalSkript skript([&f](TDialog& d) { BildschirmEingabe(d, WM_KEYDOWN, f.taste); });
        TProbeDialog dlg(&daten);
        EXPECT_EQ(dlg.Execute(), f.ergebnis) << f.taste;
    }
}

// The input dialog shows the buffer's text and writes the field back on OK only, cut to the
// buffer.
TEST(Eingabedialog, PufferHinUndZurueck) {
    char puffer[10] = "Alt";
    {
        TModalSkript skript([](TDialog& d) {
            auto& e = static_cast<TInputDialog&>(d);
            EXPECT_EQ(e.GetCaption(), "Titel");
            EXPECT_EQ(static_cast<TStatic*>(e.ChildWithId(ID_AUFFORDERUNG))->GetTextString(),
                      "Name:");
            EXPECT_EQ(e.GetEingabe()->GetTextString(), "Alt");
            e.GetEingabe()->SetText("Neuer Wert lang");
            e.CmOk();
        });
        TInputDialog dlg(nullptr, "Titel", "Name:", puffer, sizeof puffer);
        EXPECT_EQ(dlg.Execute(), IDOK);
    }
    EXPECT_STREQ(puffer, "Neuer Wer");
    {
        TModalSkript skript([](TDialog& d) {
            static_cast<TInputDialog&>(d).GetEingabe()->SetText("Anders");
            d.CmCancel();
        });
        TInputDialog dlg(nullptr, "Titel", "Name:", puffer, sizeof puffer);
        EXPECT_EQ(dlg.Execute(), IDCANCEL);
    }
    EXPECT_STREQ(puffer, "Neuer Wer");
}

namespace {

// An edit that lets no "x" in and counts Escape.
class TOhneX : public TEdit {
public:
    using TEdit::TEdit;
    int escapes = 0;
    std::string tasten;

protected:
    void EvKeyDown(UINT key, UINT, UINT) override {
        tasten += std::to_string(key) + " ";
        DefaultProcessing();
    }
    void EvChar(UINT c, UINT, UINT) override {
        if (c == 'x') {
            return;
        }
        if (c == 27) {
            ++escapes;
        }
        DefaultProcessing();
    }
};

const TSteuerVorlage kNurFeld[] = {
    {"EDIT", 101, "", 5, 5, 80, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kFeldVorlage = {
    990, "Feld", 0, 0, 100, 30, "MS Sans Serif", 8, WS_CAPTION, kNurFeld, std::size(kNurFeld)};

} // namespace

// A key from the screen is WM_KEYDOWN and then WM_CHAR; a handler of WM_CHAR that does not
// pass the character on keeps it out of the field.
TEST(DialogVorlage, TastenAlsKeyDownUndChar) {
    TDialog dlg(nullptr, kFeldVorlage);
    auto* feld = new TOhneX(&dlg, 101, 20);
    ASSERT_TRUE(dlg.Create());
    feld->Eintippen("axb");
    EXPECT_EQ(feld->GetTextString(), "ab");
    EXPECT_EQ(feld->tasten, "65 88 66 ");
    BildschirmEingabe(*feld, WM_KEYDOWN, 'C');
    EXPECT_EQ(feld->GetTextString(), "abc");
    // Sent by the program, WM_CHAR types too.
    feld->SendMessage(WM_CHAR, 'd', 1);
    EXPECT_EQ(feld->GetTextString(), "abcd");
    // Escape reaches the field as a character and then closes the dialog with Cancel.
    BildschirmEingabe(*feld, WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(feld->escapes, 1);
    EXPECT_FALSE(dlg.IsWindow());
}

namespace {

const TSteuerVorlage kAuswahlSteuer[] = {
    {"COMBOBOX", 120, "", 5, 5, 80, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {"SCROLLBAR", 121, "", 5, 25, 80, 10, SBS_HORZ | WS_VISIBLE},
    {"LISTBOX", 122, "", 90, 5, 60, 40, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_VISIBLE},
};
const TDialogVorlage kAuswahl = {991,
                                 "Auswahl",
                                 0,
                                 0,
                                 160,
                                 60,
                                 "MS Sans Serif",
                                 8,
                                 WS_CAPTION,
                                 kAuswahlSteuer,
                                 std::size(kAuswahlSteuer)};

class TAuswahlDialog : public TDialog {
public:
    TAuswahlDialog() : TDialog(nullptr, kAuswahl) {}
    std::vector<std::string> meldungen;
    void EvKombi() { meldungen.push_back("kombi"); }
    void EvListe() { meldungen.push_back("liste"); }
    LRESULT EvRollen(WPARAM w, LPARAM) {
        meldungen.push_back("rollen " + std::to_string(LOWORD(w)));
        return 0;
    }

protected:
    bool Find(TEreignis& e) override {
        static const TAntworten<TAuswahlDialog> t =
            TAntworten<TAuswahlDialog>()
                .Meldung(120, CBN_SELCHANGE, &TAuswahlDialog::EvKombi)
                .Meldung(122, LBN_SELCHANGE, &TAuswahlDialog::EvListe)
                .Nachricht(WM_HSCROLL, &TAuswahlDialog::EvRollen);
        return t.Suchen(this, e) || TDialog::Find(e);
    }
};

} // namespace

// Combo box, scroll bar and list box of a template: reached by id; the program's own changes
// notify nobody, the user's do.
TEST(DialogVorlage, KombiListeUndBildlaufleiste) {
    TAuswahlDialog dlg;
    ASSERT_TRUE(dlg.Create());
    auto* kombi = dynamic_cast<TComboBox*>(dlg.ChildWithId(120));
    auto* leiste = dynamic_cast<TScrollBar*>(dlg.ChildWithId(121));
    auto* liste = dynamic_cast<TListBox*>(dlg.ChildWithId(122));
    ASSERT_TRUE(kombi && leiste && liste);
    // The template's 60 units include the dropped-down list; the closed box is one line high
    // and leaves the scroll bar below it free.
    EXPECT_LT(kombi->GetWindowRect().Height(), 30);
    EXPECT_LE(kombi->GetWindowRect().bottom, leiste->GetWindowRect().top);
    kombi->AddString("Nord");
    kombi->AddString(Utf8NachAnsi("Süd").c_str());
    EXPECT_EQ(kombi->InsertString("Ost", 1), 1);
    EXPECT_EQ(kombi->GetCount(), 3);
    EXPECT_EQ(kombi->GetSelIndex(), -1);
    EXPECT_EQ(kombi->SetSelIndex(2), 2);
    EXPECT_EQ(kombi->GetTextString(), Utf8NachAnsi("Süd"));
    EXPECT_EQ(kombi->SetSelIndex(5), CB_ERR);
    liste->AddString("a");
    liste->AddString("b");
    liste->SetSelIndex(1);
    EXPECT_EQ(liste->GetSelIndex(), 1);
    EXPECT_TRUE(dlg.meldungen.empty());
    // The user's click in the list.
    int h = liste->GetItemHeight(0);
    BildschirmEingabe(*liste, WM_LBUTTONDOWN, MK_LBUTTON, TPoint(5, h / 2));
    BildschirmEingabe(*liste, WM_LBUTTONUP, 0, TPoint(5, h / 2));
    EXPECT_EQ(liste->GetSelIndex(), 0);
    EXPECT_EQ(dlg.meldungen, (std::vector<std::string>{"liste"}));

    leiste->SetRange(0, 50);
    leiste->SetPosition(20);
    EXPECT_EQ(leiste->GetPosition(), 20);
    int lo = 0, hi = 0;
    leiste->GetRange(lo, hi);
    EXPECT_EQ(hi, 50);
}

// A dialog may end with any command; Execute gives its id.
TEST(DialogVorlage, ExecuteGibtDenBefehlDesEndes) {
    TModalSkript skript([](TDialog& d) { d.CloseWindow(IDYES); });
    TAuswahlDialog dlg;
    EXPECT_EQ(dlg.Execute(), IDYES);
}

namespace {

const TSteuerVorlage kMitRechnen[] = {
    {"EDIT", 101, "", 5, 5, 80, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", 109, "Berechnen", 90, 5, 50, 14, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDOK, "OK", 90, 25, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
};
const TDialogVorlage kRechnen = {992,
                                 "Rechnen",
                                 0,
                                 0,
                                 150,
                                 45,
                                 "MS Sans Serif",
                                 8,
                                 WS_CAPTION,
                                 kMitRechnen,
                                 std::size(kMitRechnen)};

// While the formula field has the focus, Enter calculates; elsewhere it is OK.
class TRechenDialog : public TDialog {
public:
    TRechenDialog() : TDialog(nullptr, kRechnen) { feld = new TEdit(this, 101, 40); }
    TEdit* feld;
    int gerechnet = 0;
    void EvFeldFokus() { SendMessage(DM_SETDEFID, 109); }
    void EvFeldOhneFokus() { SendMessage(DM_SETDEFID, IDOK); }
    void CmRechnen() { ++gerechnet; }

protected:
    bool Find(TEreignis& e) override {
        static const TAntworten<TRechenDialog> t =
            TAntworten<TRechenDialog>()
                .Meldung(101, EN_SETFOCUS, &TRechenDialog::EvFeldFokus)
                .Meldung(101, EN_KILLFOCUS, &TRechenDialog::EvFeldOhneFokus)
                .Befehl(109, &TRechenDialog::CmRechnen);
        return t.Suchen(this, e) || TDialog::Find(e);
    }
};

} // namespace

TEST(DialogVorlage, StandardknopfWechseltMitDemFokus) {
    TModalSkript skript([](TDialog& d) {
        auto& r = static_cast<TRechenDialog&>(d);
        EXPECT_EQ(LOWORD(r.SendMessage(DM_GETDEFID)), IDOK);
        r.feld->SendMessage(WM_SETFOCUS);
        EXPECT_EQ(LOWORD(r.SendMessage(DM_GETDEFID)), 109);
        EXPECT_EQ(HIWORD(r.SendMessage(DM_GETDEFID)), DC_HASDEFID);
        BildschirmEingabe(r, WM_KEYDOWN, VK_RETURN);
        EXPECT_EQ(r.gerechnet, 1);
        EXPECT_TRUE(r.IsWindow());
        r.feld->SendMessage(WM_KILLFOCUS);
        BildschirmEingabe(r, WM_KEYDOWN, VK_RETURN);
    });
    TRechenDialog dlg;
    EXPECT_EQ(dlg.Execute(), IDOK);
    EXPECT_EQ(dlg.gerechnet, 1);
}

namespace {

#pragma pack(push, 1)
struct TListenRecord {
    std::uint32_t kombi; // slot of the combo box's list data
    std::uint32_t liste; // slot of the list box's list data
};
#pragma pack(pop)

class TListenTransfer : public TDialog {
public:
    TListenTransfer(TListenRecord* r, TListenDaten* k, TListenDaten* l)
        : TDialog(nullptr, kAuswahl) {
        (new TComboBox(this, 120))->SetTransferDaten(k);
        (new TListBox(this, 122))->SetTransferDaten(l);
        SetTransferBuffer(r, sizeof *r);
    }
};

} // namespace

// List data travel beside the record: its slots are written as 0, the lists and selections
// come back through the bound data on OK.
TEST(DialogVorlage, ListenImTransfer) {
    TListenRecord record{0xDEADBEEF, 0xDEADBEEF};
    TListenDaten kombi{{"Nord", "Ost", "West"}, 1, ""};
    TListenDaten liste{{"a", "b", "c"}, -1, ""};
    TModalSkript skript([](TDialog& d) {
        auto* k = dynamic_cast<TComboBox*>(d.ChildWithId(120));
        auto* l = dynamic_cast<TListBox*>(d.ChildWithId(122));
        EXPECT_EQ(k->GetCount(), 3);
        EXPECT_EQ(k->GetSelIndex(), 1);
        EXPECT_EQ(l->GetSelIndex(), -1);
        k->SetSelIndex(2);
        l->DeleteString(0);
        l->SetSelIndex(1);
        d.CmOk();
    });
    TListenTransfer dlg(&record, &kombi, &liste);
    EXPECT_EQ(dlg.Execute(), IDOK);
    EXPECT_EQ(record.kombi, 0u);
    EXPECT_EQ(record.liste, 0u);
    EXPECT_EQ(kombi.auswahl, 2);
    EXPECT_EQ(kombi.text, "West");
    EXPECT_EQ(liste.texte, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(liste.auswahl, 1);
}
