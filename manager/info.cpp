/*
 * Builds the two small dialogs of the project manager in code: an about box with the program icon
 * and fixed text, and a service dialog with contact sections. Every control gets its parent
 * through its constructor and is placed by explicit coordinates; Text makes a single-line label
 * and Absatz a fixed-size, word-wrapped one. The service dialog holds one hidden check box that
 * mirrors the stored update switch: FormShow loads it through AktualisierungEin, and FormClose
 * writes it back under HKEY_CURRENT_USER. Both dialogs end through their OK button's modal result.
 */
#include "manager/info.h"

#include "manager/bilder.h"
#include "manager/programmpfade.h"
#include "manager/texte.h"
#include "platform/system/registry.h"

using namespace formulare;

namespace {

// The font is copied from the label, changed and set back, so the label keeps its default face. A
// hoehe of 0 keeps the default height.
TLabel* Text(TWinControl* parent, const char* text, int x, int y, bool fett = false,
             int hoehe = 0) {
    auto* l = new TLabel(parent);
    TFont f = l->Font();
    f.Bold = fett;
    if (hoehe) {
        f.Height = hoehe;
    }
    l->SetFont(f);
    l->SetCaption(A(text));
    l->SetLeft(x);
    l->SetTop(y);
    return l;
}

// Auto-size is switched off before the bounds are set, so the given width and height stay and the
// text wraps inside them.
TLabel* Absatz(TWinControl* parent, const char* text, int x, int y, int breite, int hoehe) {
    auto* l = new TLabel(parent);
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetBounds(x, y, breite, hoehe);
    l->SetCaption(A(text));
    return l;
}

} // namespace

TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner) {
    Name = "AboutBox";
    SetCaption("Info");
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(473);
    SetClientHeight(213);

    Panel1 = new TPanel(this);
    Panel1->SetBevelOuter(TPanelBevel::bvRaised);
    Panel1->SetBounds(8, 8, 457, 161);
    ProgramIcon = new TImage(Panel1);
    // Stretch makes the 32 x 32 program icon fill the 65 x 57 area.
    ProgramIcon->SetBounds(16, 16, 65, 57);
    ProgramIcon->SetStretch(true);
    // The picture is held as XPM bytes in a local string; LoadFromData gets its pointer and
    // length.
    std::string bild = BildDaten(TBild::Programm);
    ProgramIcon->LoadFromData(bild.data(), bild.size());
    Text(Panel1, "QKS Gebplanik", 104, 16, true, 19);
    Text(Panel1, "Projektverwaltung", 104, 42, true, 19);
    Text(Panel1, "Version: 1.40", 104, 84, true);
    Text(Panel1, "QKS Software für Bauphysik", 104, 112);

    OKButton = new TButton(this);
    OKButton->SetCaption("OK");
    OKButton->SetDefault(true);
    // The box asks nothing: Escape closes it through its one button, as Enter does.
    OKButton->SetCancel(true);
    OKButton->SetModalResult(mrOk);
    // Left 199 centres the 75-pixel button in the 473-pixel client area: (473 - 75) / 2 = 199.
    OKButton->SetBounds(199, 178, 75, 25);
}

TOKBottomDlg::TOKBottomDlg(TComponent* AOwner) : TForm(AOwner) {
    Name = "OKBottomDlg";
    SetCaption("Service");
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(521);
    SetClientHeight(454);

    auto* rahmen = new TGroupBox(this);
    rahmen->SetBounds(8, 8, 505, 400);
    // y is the top of the current section inside the group box; the sections start at 14, 98 and
    // 206.
    int y = 14;
    Text(rahmen, "Informationen zu Softwareprodukten, Bestellung, Installation:", 12, y, true);
    Absatz(rahmen,
           "Telefon: 0000 / 00 00 00   Fax: 0000 / 00 00 01\n"
           "E-Mail: vertrieb@qks.example   Internet: www.qks.example\n"
           "QKS Software, Postfach 00 00, 00000 Musterstadt",
           24, y + 20, 470, 52);
    // The step is 84: 20 for the heading, 52 for the address paragraph and 12 of gap.
    y += 84;
    Text(rahmen, "Software - Support", 12, y, true);
    Absatz(rahmen,
           "Technische und inhaltliche Fragen richten Sie bitte unter Angabe Ihrer "
           "Telefonnummer an unseren Software-Support. Wir rufen Sie baldmöglichst zurück.",
           24, y + 20, 470, 36);
    Absatz(rahmen,
           "E-Mail: support@qks.example   Fax: 0000 / 00 00 02\n"
           "Anrufbeantworter: 0000 / 00 00 03",
           24, y + 58, 470, 36);
    // The step is 108: the second paragraph starts 58 below the heading and is 36 high, which
    // leaves 14 of gap.
    y += 108;
    // The suite looks for no update and fetches nothing: the section says where updates are
    // published and nothing more.
    Text(rahmen, "Aktualisierungen", 12, y, true);
    Absatz(rahmen,
           "Aktualisierungen der vorliegenden Programmversion werden auf unserer Homepage "
           "veröffentlicht.",
           24, y + 20, 470, 20);
    // With y = 206, the group box becomes 258 high, which replaces the 400 set above.
    rahmen->SetHeight(y + 52);
    // The stored switch of the update check stays as it is (written back unchanged on
    // closing); there is no check for it to steer, so the box has no text and is not shown.
    CBKeineAktualisierung = new TCheckBox(rahmen);
    CBKeineAktualisierung->SetBounds(24, y + 132, 400, 20);
    CBKeineAktualisierung->SetVisible(false);
    // Client height is box top 8, box height y + 52, a gap of 10, the button's 25 and a margin of
    // 11; with y = 206 this gives 312, replacing the earlier 454.
    SetClientHeight(8 + y + 52 + 10 + 25 + 11);

    OKButton = new TButton(this);
    OKButton->SetCaption("OK");
    OKButton->SetDefault(true);
    // The box asks nothing: Escape closes it through its one button, as Enter does.
    OKButton->SetCancel(true);
    OKButton->SetModalResult(mrOk);
    // The button sits 10 below the box; left 223 centres it: (521 - 75) / 2 = 223.
    OKButton->SetBounds(223, 8 + y + 52 + 10, 75, 25);

    // The box is refreshed on every showing, so a switch changed elsewhere is seen the next time.
    OnShow = [this](TObject*) { FormShow(); };
    OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
}

void TOKBottomDlg::FormShow() {
    // A ticked box means the update check is off.
    CBKeineAktualisierung->SetChecked(!AktualisierungEin());
}

void TOKBottomDlg::FormClose() {
    HKEY key = nullptr;
    // RegCreateKeyEx opens the key or creates it; when that fails, nothing is written and the
    // dialog closes normally.
    if (RegCreateKeyEx(HKEY_CURRENT_USER, AktualisierungSchluessel, 0, nullptr,
                       REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key,
                       nullptr) != ERROR_SUCCESS) {
        return;
    }
    // The data is a single digit followed by four zero bytes. Its size stays 5 whichever digit is
    // written.
    BYTE wert[5] = {BYTE(CBKeineAktualisierung->Checked() ? '0' : '1'), 0, 0, 0, 0};
    RegSetValueEx(key, "Daten1", 0, REG_SZ, wert, sizeof(wert));
    RegCloseKey(key);
}
