#include "main/editors/fenster_editor.h"

#include "main/editors/fenster_editor_zeilen.h"
#include "main/editors/hersteller_dialog.h"
#include "main/report/ansichten.h"
#include "main/shell/katalog_dateifehler.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/bereichsfelder.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_anwendung.h"
#include "model/platziert_name.h"
#include "model/dimlinie.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/katalog.h"
#include "model/pfenster.h"
#include "model/physics/vorlaeufig.h"
#include "model/projekt.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/qt/dialog_eingabe.h"
#include "platform/qt/steuer_eigen.h"
#include "utilities/controls/valid.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

namespace {

constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kRahmen = BS_GROUPBOX | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kZahl = kEdit | ES_RIGHT;
constexpr DWORD kKombi = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;

const TSteuerVorlage kSteuer[] = {
    {"BUTTON", IDC_FE_RAHMEN_TYP, "Fensteraufbau", 4, 3, 426, 148, kRahmen},
    {"STATIC", 1001, "Bezeichnung", 10, 15, 44, 8, kText},
    {"EDIT", IDC_FE_BEZEICHNUNG, "", 56, 13, 150, 12, kEdit | WS_GROUP},
    {"BUTTON", IDC_FE_SONDERVERGLASUNG, "Sonderverglasung nach EnEV Anh.3 2.", 220, 15, 150, 10,
     kCheck},
    {"STATIC", 1002, "g-Wert", 10, 31, 44, 8, kText},
    {"EDIT", IDC_FE_G, "", 56, 29, 36, 12, kZahl},
    {"STATIC", 1003, "Klasse", 102, 31, 26, 8, kText},
    {"EDIT", IDC_FE_KLASSE, "", 130, 29, 20, 12, kZahl},
    {"STATIC", 1004, "Rahmenanteil f", 160, 31, 52, 8, kText},
    {"EDIT", IDC_FE_RAHMENANTEIL, "", 214, 29, 36, 12, kZahl},
    {"STATIC", 1005, "%", 253, 31, 10, 8, kText},
    {"BUTTON", IDC_FE_VERFAHREN0, "U_w-Wert eingeben", 10, 48, 140, 10, kRadio | WS_GROUP},
    {"BUTTON", IDC_FE_VERFAHREN1, "Aus U_g und U_f (EN ISO 10077-1)", 10, 60, 140, 10, kRadio},
    {"BUTTON", IDC_FE_VERFAHREN2, "Tabelle EN ISO 10077-1 Anhang F", 10, 72, 140, 10, kRadio},
    {"BUTTON", IDC_FE_VERFAHREN3, "Tabelle DIN V 4108-4 Tabelle 2", 10, 84, 140, 10, kRadio},
    {"STATIC", 1006, "U_w-Wert", 10, 104, 44, 8, kText | WS_GROUP},
    {"EDIT", IDC_FE_UW, "", 56, 102, 36, 12, kZahl},
    {"STATIC", 1007, "W/m²K", 95, 104, 26, 8, kText},
    {"COMBOBOX", IDC_FE_VERGLASUNG, "", 160, 46, 200, 80, kKombi},
    {"COMBOBOX", IDC_FE_RAHMENART, "", 160, 62, 200, 60, kKombi},
    {"COMBOBOX", IDC_FE_VERGLASUNG2, "", 160, 46, 200, 60, kKombi},
    {"STATIC", IDC_FE_RAHMENANTEIL_TEXT, "Rahmenanteil", 160, 64, 50, 8, kText},
    {"BUTTON", IDC_FE_30, "30%", 214, 63, 30, 10, kRadio | WS_GROUP},
    {"BUTTON", IDC_FE_20, "20%", 248, 63, 30, 10, kRadio},
    {"STATIC", IDC_FE_UF_TEXT, "U_f-Wert", 160, 82, 48, 8, kText | WS_GROUP},
    {"STATIC", IDC_FE_RAHMENGRUPPE_TEXT, "Rahmengruppe", 160, 82, 48, 8, kText},
    {"EDIT", IDC_FE_UF, "", 210, 80, 40, 12, kZahl},
    {"COMBOBOX", IDC_FE_SPALTE, "", 210, 80, 40, 100, kKombi},
    {"STATIC", IDC_FE_UF_EINHEIT, "W/m²K", 253, 82, 26, 8, kText},
    {"STATIC", IDC_FE_UG_TEXT, "U_g-Wert", 284, 82, 34, 8, kText},
    {"EDIT", IDC_FE_UG, "", 320, 80, 40, 12, kZahl},
    {"COMBOBOX", IDC_FE_ZEILE, "", 320, 80, 40, 120, kKombi},
    {"STATIC", IDC_FE_UG_EINHEIT, "W/m²K", 363, 82, 26, 8, kText},
    {"STATIC", IDC_FE_PSI_TEXT, "längenbez. Wärme.Koeff. Psi", 160, 100, 98, 8, kText},
    {"EDIT", IDC_FE_PSI, "", 260, 98, 36, 12, kZahl},
    {"STATIC", IDC_FE_PSI_EINHEIT, "W/mK", 299, 100, 22, 8, kText},
    {"STATIC", IDC_FE_DELTAU_TEXT, "+ Delta U", 325, 100, 40, 8, kText},
    {"BUTTON", IDC_FE_AUSDATENBANK, "Aus Datenbank einfügen", 10, 128, 96, 14, kKnopf | WS_GROUP},
    {"BUTTON", IDC_FE_INDATENBANK, "In Datenbank speichern", 110, 128, 96, 14, kKnopf},
    {"BUTTON", IDC_FE_MASSNAHME, "Bauliche Maßnahme", 210, 128, 80, 14, kKnopf},
    {"BUTTON", IDC_FE_WEITERE, "Weitere Fensterdaten", 294, 128, 86, 14, kKnopf},
    {"BUTTON", IDC_FE_RAHMEN_LISTE, "Zugeordnete Projektfenster", 4, 154, 364, 80, kRahmen},
    {"SftTree/DLL", IDC_FE_LISTE, "", 8, 165, 356, 65, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"STATIC", IDC_FE_KEINE, "Keine zum Fensteraufbau zugehörigen Projektfenster angelegt", 10, 168,
     300, 8, kText},
    {"BUTTON", IDC_FE_RAHMEN_PF, "", 4, 236, 364, 38, kRahmen},
    {"STATIC", IDC_FE_ORIENTIERUNG_TEXT, "Orientierung", 10, 247, 44, 8, kText},
    {"COMBOBOX", IDC_FE_ORIENTIERUNG, "", 56, 245, 64, 90, kKombi | WS_GROUP},
    {"STATIC", IDC_FE_NEIGUNG_TEXT, "Neigung", 128, 247, 30, 8, kText},
    {"EDIT", IDC_FE_NEIGUNG, "", 160, 245, 28, 12, kZahl},
    {"STATIC", IDC_FE_GRAD, "Grad", 191, 247, 18, 8, kText},
    {"BUTTON", IDC_FE_VERSCHATTUNG, "Verschattungen", 214, 244, 60, 14, kKnopf},
    {"STATIC", IDC_FE_FC_TEXT, "F_c =", 282, 243, 22, 8, kText},
    {"STATIC", IDC_FE_FC, "", 306, 243, 24, 8, kText},
    {"STATIC", IDC_FE_FS_TEXT, "F_s =", 282, 257, 22, 8, kText},
    {"STATIC", IDC_FE_FS, "", 306, 257, 24, 8, kText},
    {"BUTTON", IDC_FE_HEIZKOERPER, "Heizkörper weniger als 1,50 m vor Fenster", 10, 262, 160, 10,
     kCheck & ~WS_VISIBLE},
    {"BUTTON", IDC_FE_ABDECKUNG, "fensterseitige Abdeckung, nicht demontierbar", 175, 262, 160, 10,
     kCheck & ~WS_VISIBLE},
    {"BUTTON", IDOK, "OK", 374, 222, 54, 16, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 374, 240, 54, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 374, 258, 54, 16, kKnopf},
};

const TDialogVorlage kVorlage = {
    IDD_FENSTER,       "", 0, 0, 434, 278, "MS Sans Serif", 8, WS_CHILD | WS_VISIBLE, kSteuer,
    std::size(kSteuer)};

const TMenueVorlage kMenue[] = {
    {0, MF_POPUP, 0, "Zugeordnete Projektbauteile"},
    {1, MF_STRING, CM_FE_FLAECHE, "Fläche"},
};

const int kVerfahrenKnoepfe[4] = {IDC_FE_VERFAHREN0, IDC_FE_VERFAHREN1, IDC_FE_VERFAHREN2,
                                  IDC_FE_VERFAHREN3};

std::string F(const char* format, double wert) {
    char t[64];
    std::snprintf(t, sizeof t, format, wert);
    return t;
}

// A number read from an edit's text, at most n characters of it.
double Zahl(const std::string& text, std::size_t n) {
    return ZahlAusText(text.substr(0, n));
}

int Meldung(TWindow* w, UINT text, UINT titel, UINT art) {
    return MessageBox(w ? w->GetHandle() : nullptr, LadeText(text).c_str(), LadeText(titel).c_str(),
                      art);
}

// The catalogue files by catalogue index.
const char* const kKatalogDateien[4] = {"fnst_din.dat", "fnst_qks.dat", "fnst_anw.dat",
                                        "fnst_bak.dat"};

} // namespace

TFensterEditorDienste& FensterEditorDienste() {
    static TFensterEditorDienste dienste;
    return dienste;
}

const std::array<TEditorLayoutEintrag, 18> kFensterLayout = {{
    {IDC_FE_RAHMEN_TYP, {4, 3, 430, 151}, FE_BREITER},
    {IDC_FE_RAHMEN_LISTE, {4, 154, 368, 234}, FE_BREITER | FE_HOEHER},
    {IDC_FE_KEINE, {10, 168, 310, 176}, FE_BREITER},
    {IDC_FE_LISTE, {8, 165, 364, 230}, FE_BREITER | FE_HOEHER},
    {IDC_FE_RAHMEN_PF, {4, 236, 368, 274}, FE_RUNTER | FE_BREITER},
    {IDC_FE_ORIENTIERUNG_TEXT, {10, 247, 54, 255}, FE_RUNTER},
    {IDC_FE_ORIENTIERUNG, {56, 245, 120, 335}, FE_RUNTER},
    {IDC_FE_NEIGUNG_TEXT, {128, 247, 158, 255}, FE_RUNTER},
    {IDC_FE_NEIGUNG, {160, 245, 188, 257}, FE_RUNTER},
    {IDC_FE_GRAD, {191, 247, 209, 255}, FE_RUNTER},
    {IDC_FE_VERSCHATTUNG, {214, 244, 274, 258}, FE_RUNTER},
    {IDC_FE_FC_TEXT, {282, 243, 304, 251}, FE_RUNTER},
    {IDC_FE_FC, {306, 243, 330, 251}, FE_RUNTER},
    {IDC_FE_FS_TEXT, {282, 257, 304, 265}, FE_RUNTER},
    {IDC_FE_FS, {306, 257, 330, 265}, FE_RUNTER},
    {IDOK, {374, 222, 428, 238}, FE_RECHTS | FE_RUNTER},
    {IDCANCEL, {374, 240, 428, 256}, FE_RECHTS | FE_RUNTER},
    {IDHELP, {374, 258, 428, 274}, FE_RECHTS | FE_RUNTER},
}};

TRect FensterLayoutRechteck(const TRect& r, unsigned mitgang, int cx, int cy, bool grosseSchrift) {
    const int dx = grosseSchrift ? cx + 8 - 890 : cx + 8 - 660;
    const int dy = grosseSchrift ? cy + 32 - 600 : cy + 27 - 480;
    TRect n = r;
    if (mitgang & FE_BREITER) {
        n.right += dx;
    }
    if (mitgang & FE_HOEHER) {
        n.bottom += dy;
    }
    if (mitgang & FE_RECHTS) {
        n.left += dx;
        n.right += dx;
    }
    if (mitgang & FE_RUNTER) {
        n.top += dy;
        n.bottom += dy;
    }
    return n;
}

void FensterEditorVorlagenRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kVorlage);
    MenueVorlageRegistrieren(nullptr, IDM_FE_PROJEKTFENSTER, kMenue, std::size(kMenue));
}

// ---- Construction ----

TFensterBearbeitenDialog::TFensterBearbeitenDialog(TWindow* parent, int resId, TRFenster* typ,
                                                   TPFenster* platziert)
    : TEditorDialog(parent, (FensterEditorVorlagenRegistrieren(), resId)), Fenster(typ),
      schrift_("MS Sans Serif", -MulDiv(8, 96, 72)) {
    for (int id : {IDC_FE_RAHMEN_TYP, IDC_FE_RAHMEN_LISTE, IDC_FE_RAHMEN_PF}) {
        new TGroupBox(this, id);
    }
    auto edit = [this](int id, TValidator* v, UINT limit) {
        auto* e = new TEdit(this, id, limit);
        if (v) {
            e->SetValidator(v);
        }
    };
    // The name field holds what the type's name holds, and takes no more.
    edit(IDC_FE_BEZEICHNUNG, nullptr, UINT(sizeof Fenster->Name));
    // The type's values take the ranges the window catalogue's reader checks.
    const auto bereiche = FenstertypBereiche();
    edit(IDC_FE_G, BereichsValidator(bereiche, offsetof(TRFensterAbbild, g)), 11);
    edit(IDC_FE_KLASSE, new TQKSIntValidator(0, 9), 11);
    edit(IDC_FE_UW, BereichsValidator(bereiche, offsetof(TRFensterAbbild, U_w)), 11);
    edit(IDC_FE_RAHMENANTEIL, BereichsValidator(bereiche, offsetof(TRFensterAbbild, Rahmenanteil)),
         11);
    edit(IDC_FE_PSI, BereichsValidator(bereiche, offsetof(TRFensterAbbild, Psi)), 11);
    edit(IDC_FE_UF, BereichsValidator(bereiche, offsetof(TRFensterAbbild, U_f)), 11);
    edit(IDC_FE_UG, BereichsValidator(bereiche, offsetof(TRFensterAbbild, U_g)), 11);
    edit(IDC_FE_NEIGUNG, new TDoubleValidator(0, 90), 11);
    new TCheckBox(this, IDC_FE_SONDERVERGLASUNG);
    for (int id : kVerfahrenKnoepfe) {
        new TRadioButton(this, id);
    }
    new TRadioButton(this, IDC_FE_30);
    new TRadioButton(this, IDC_FE_20);
    for (int id : {IDC_FE_VERGLASUNG, IDC_FE_RAHMENART, IDC_FE_VERGLASUNG2, IDC_FE_SPALTE,
                   IDC_FE_ZEILE, IDC_FE_ORIENTIERUNG}) {
        new TComboBox(this, id);
    }
    const int statics[] = {1001,
                           1002,
                           1003,
                           1004,
                           1005,
                           1006,
                           1007,
                           IDC_FE_PSI_TEXT,
                           IDC_FE_PSI_EINHEIT,
                           IDC_FE_RAHMENGRUPPE_TEXT,
                           IDC_FE_UG_TEXT,
                           IDC_FE_UF_EINHEIT,
                           IDC_FE_UG_EINHEIT,
                           IDC_FE_UF_TEXT,
                           IDC_FE_DELTAU_TEXT,
                           IDC_FE_RAHMENANTEIL_TEXT,
                           IDC_FE_KEINE,
                           IDC_FE_FC_TEXT,
                           IDC_FE_FC,
                           IDC_FE_FS_TEXT,
                           IDC_FE_FS,
                           IDC_FE_ORIENTIERUNG_TEXT,
                           IDC_FE_NEIGUNG_TEXT,
                           IDC_FE_GRAD};
    for (int id : statics) {
        new TStatic(this, id);
    }
    for (int id : {IDC_FE_AUSDATENBANK, IDC_FE_INDATENBANK, IDC_FE_MASSNAHME, IDC_FE_WEITERE,
                   IDC_FE_VERSCHATTUNG}) {
        new TButton(this, id);
    }
    new TCheckBox(this, IDC_FE_HEIZKOERPER);
    new TCheckBox(this, IDC_FE_ABDECKUNG);
    liste_ = new TSftTree(this, IDC_FE_LISTE);
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDCANCEL, 3124);
    new TGlyphButton(this, IDHELP, 3125);

    LoadMenu(nullptr, IDM_FE_PROJEKTFENSTER, menue_);
    if (FensterKatalog && FensterKatalog->Liste.IndexOf(typ) >= 0) {
        // A catalogue type: the editor works on its own copy until it closes.
        Katalogsatz = typ;
        Geoeffnet = FensterKatalog->Fassung(typ);
        entwurf_ = std::make_unique<TRFenster>(*typ);
        katalogName_.assign(typ->Name, strnlen(typ->Name, sizeof typ->Name));
        typ = entwurf_.get();
        Fenster = typ;
    }
    Sicherung = std::make_unique<TRFenster>(*typ);

    PFenster = platziert;
    TProjekt* v = Variante();
    if (!PFenster && !typ->Verwendungen.IsEmpty() && v) {
        PFenster = v->FirstPFenster(typ);
    }
    if (PFenster) {
        PFZeile = typ->GetIndexPFenster(PFenster->Nummer);
        PFNummer = PFenster->Nummer;
    }
    Beschaeftigt = 1;
}

TFensterBearbeitenDialog::~TFensterBearbeitenDialog() {
    // The windows opened on the copy go with it.
    if (entwurf_) {
        EntwurfFensterSchliessen(entwurf_.get());
    }
}

std::string TFensterBearbeitenDialog::Text(int id) const {
    const TControl* s = Steuer(id);
    return s ? s->GetWindowTextString() : std::string();
}

void TFensterBearbeitenDialog::TextSetzen(int id, const char* text) {
    if (TControl* s = Steuer(id)) {
        s->SetWindowText(text);
    }
}

bool TFensterBearbeitenDialog::HatFokus(int id) const {
    const TControl* s = Steuer(id);
    return s && s->HasFocus();
}

void TFensterBearbeitenDialog::Zeigen(int id, bool an) {
    if (TControl* s = Steuer(id)) {
        s->ShowWindow(an ? SW_SHOW : SW_HIDE);
    }
}

std::string TFensterBearbeitenDialog::Titel() const {
    char t[160];
    std::snprintf(t, sizeof t, LadeText(ProjektModus ? 7319 : 7538).c_str(), Fenster->Name);
    return t;
}

// ---- Set-up ----

void TFensterBearbeitenDialog::SetupWindow() {
    TDialog::SetupWindow();
    LayoutUmrechnen(kFensterLayout, Layout.data());
    Layout[0] = GrosseSchrift() ? TRect(0, 0, 890, 600) : TRect(0, 0, 660, 480);
    Beschaeftigt = 1;

    TProjekt* v = Variante();
    if (ProjektModus) {
        PFSicherungen.Flush();
        for (const TTypNummer& t : Fenster->Verwendungen) {
            if (TPFenster* pf = v ? v->PFensterSuchen(t.Nummer) : nullptr) {
                PFSicherungen.Add(new TPFenster(*pf));
            }
        }
        OrientierungsSchalter = v ? v->Fertighaus : 0;
    } else {
        for (int id : {IDC_FE_AUSDATENBANK, IDC_FE_INDATENBANK, IDC_FE_MASSNAHME}) {
            Zeigen(id, false);
        }
        OrientierungsSchalter = 0;
    }
    Steuer(IDC_FE_MASSNAHME)
        ->EnableWindow(!ProjektModus ||
                       (v && v->Baumassnahme == 1 && v->ArtBestandsmassnahme == 0));

    // The list: eight columns, the last one taking the rest of the width.
    const std::string titel[kFensterSpalten] = {
        LadeText(7527), LadeText(7178),
        LadeText(7307), LadeText(7109) + " [m" + Utf8NachAnsi("²") + "]",
        "l_g [m]",      "delta U [W/m" + Utf8NachAnsi("²") + "K]",
        "H_T [W/K]",    "Q_S [kWh/a]"};
    const int breiten[kFensterSpalten] = {100, 80, 100, 70, 70, 70, 70, -1};
    TBaumSpalte spalten[kFensterSpalten];
    for (int i = 0; i < kFensterSpalten; ++i) {
        spalten[i] = {breiten[i], i < 3 ? BL_LINKS : BL_RECHTS, 0, titel[i].c_str()};
    }
    liste_->SpaltenSetzen(spalten, kFensterSpalten);
    liste_->SchriftSetzen(schrift_);
    liste_->KopfschriftSetzen(schrift_);
    liste_->ZeilenkopfBreite(0);
    TBaumFarben farben = liste_->Farben();
    farben.hintergrund = 0xFFFFFF;
    liste_->FarbenSetzen(farben);

    auto fuellen = [this](int id, std::initializer_list<UINT> texte) {
        auto* c = static_cast<TComboBox*>(Steuer(id));
        c->ClearList();
        for (UINT n : texte) {
            c->AddString(LadeText(n).c_str());
        }
    };
    fuellen(IDC_FE_VERGLASUNG, {7545, 7546, 7547, 7548, 7549});
    fuellen(IDC_FE_RAHMENART, {7550, 7551, 7552});
    fuellen(IDC_FE_VERGLASUNG2, {7545, 7553, 7554});
    UwTabellenInitialisieren(Tabellen);
    fuellen(IDC_FE_ORIENTIERUNG, {7528, 7529, 7530, 7531, 7532, 7533, 7534, 7535, 7536, 7537});

    // The type's fields first: the list reads whether U_w is one the editor takes.
    FensterAnzeigen();
    if (PFenster) {
        Zeigen(IDC_FE_KEINE, false);
        ProjektfensterListeFuellen();
    } else {
        ProjektfensterAusblenden();
    }
    // No heading and no name is cut by its column ("lta U" for "delta U [W/m²K]").
    SpaltenEinpassen(*liste_);
    if (Rahmen) {
        Rahmen->SetCaption(Titel().c_str());
    }
    if (ProjektModus && OrientierungsSchalter) {
        Steuer(IDC_FE_ORIENTIERUNG)->EnableWindow(false);
    }
    Beschaeftigt = 0;
    LayoutFreigeben();
}

void TFensterBearbeitenDialog::Layouten(int cx, int cy) {
    if (!LayoutBereit()) {
        return;
    }
    for (int id : {IDOK, IDCANCEL, IDHELP}) {
        Steuer(id)->ShowWindow(SW_HIDE);
    }
    LayoutAnwenden(kFensterLayout, Layout.data(), FensterLayoutRechteck, cx, cy);
    for (int id : {IDOK, IDCANCEL, IDHELP}) {
        Steuer(id)->ShowWindow(SW_SHOW);
    }
}

// ---- Display ----

void TFensterBearbeitenDialog::FensterAnzeigen() {
    ProjektfensterAnzeigen();
    NameZeigen();
    static_cast<TEdit*>(Steuer(IDC_FE_BEZEICHNUNG))->ClearModify();
    TextSetzen(IDC_FE_G, F("%3.2lf", Fenster->g).c_str());
    TextSetzen(IDC_FE_UW, F("%3.2lf", Fenster->U_w).c_str());
    TextSetzen(IDC_FE_RAHMENANTEIL, F("%3.2lf", Fenster->Rahmenanteil).c_str());
    TextSetzen(IDC_FE_UF, F("%3.2lf", Fenster->U_f).c_str());
    TextSetzen(IDC_FE_UG, F("%3.2lf", Fenster->U_g).c_str());
    TextSetzen(IDC_FE_PSI, F("%3.2lf", Fenster->Psi).c_str());
    TextSetzen(IDC_FE_KLASSE, std::to_string(Fenster->Fugenklasse).c_str());
    static_cast<TCheckBox*>(Steuer(IDC_FE_SONDERVERGLASUNG))
        ->SetCheck(Fenster->Sonderverglasung ? BF_CHECKED : BF_UNCHECKED);
    for (int i = 0; i < 4; ++i) {
        static_cast<TCheckBox*>(Steuer(kVerfahrenKnoepfe[i]))
            ->SetCheck(Fenster->U_wVerfahren == i ? BF_CHECKED : BF_UNCHECKED);
    }
    static_cast<TComboBox*>(Steuer(IDC_FE_VERGLASUNG))->SetSelIndex(Fenster->Verglasungsart);
    static_cast<TComboBox*>(Steuer(IDC_FE_VERGLASUNG2))->SetSelIndex(Fenster->Verglasungsart2);
    static_cast<TComboBox*>(Steuer(IDC_FE_RAHMENART))->SetSelIndex(Fenster->Rahmenart);
    static_cast<TCheckBox*>(Steuer(IDC_FE_30))
        ->SetCheck(Fenster->RahmenanteilWahl == 0 ? BF_CHECKED : BF_UNCHECKED);
    static_cast<TCheckBox*>(Steuer(IDC_FE_20))
        ->SetCheck(Fenster->RahmenanteilWahl == 1 ? BF_CHECKED : BF_UNCHECKED);
    TabellenListenFuellen();
    UwVerfahrenUmschalten();
}

void TFensterBearbeitenDialog::ProjektfensterAnzeigen() {
    if (!PFenster) {
        return;
    }
    static_cast<TComboBox*>(Steuer(IDC_FE_ORIENTIERUNG))->SetSelIndex(PFenster->Orientierung);
    TextSetzen(IDC_FE_NEIGUNG, F("%2.1lf", PFenster->Neigung).c_str());
    TextSetzen(IDC_FE_FC, F("%3.2lf", PFenster->F_C2).c_str());
    TextSetzen(IDC_FE_FS, F("%3.2lf", PFenster->F_h * PFenster->F_o * PFenster->F_f).c_str());
    auto* heiz = static_cast<TCheckBox*>(Steuer(IDC_FE_HEIZKOERPER));
    auto* abdeckung = static_cast<TCheckBox*>(Steuer(IDC_FE_ABDECKUNG));
    if (PFenster->Heizkoerper == 1 || PFenster->Heizkoerper == 2) {
        heiz->Check();
        abdeckung->EnableWindow(true);
        abdeckung->SetCheck(PFenster->Heizkoerper == 2 ? BF_CHECKED : BF_UNCHECKED);
    } else {
        heiz->Uncheck();
        abdeckung->Uncheck();
        abdeckung->EnableWindow(false);
    }
}

namespace {
const int kPFSteuer[] = {IDC_FE_LISTE,        IDC_FE_ORIENTIERUNG,
                         IDC_FE_NEIGUNG,      IDC_FE_HEIZKOERPER,
                         IDC_FE_ABDECKUNG,    IDC_FE_VERSCHATTUNG,
                         IDC_FE_RAHMEN_PF,    IDC_FE_ORIENTIERUNG_TEXT,
                         IDC_FE_NEIGUNG_TEXT, IDC_FE_GRAD,
                         IDC_FE_FC_TEXT,      IDC_FE_FS_TEXT,
                         IDC_FE_FC,           IDC_FE_FS};
} // namespace

void TFensterBearbeitenDialog::ProjektfensterAusblenden() {
    TextSetzen(IDC_FE_NEIGUNG, "90");
    liste_->AlleLoeschen();
    for (int id : kPFSteuer) {
        Zeigen(id, false);
    }
    Zeigen(IDC_FE_KEINE, true);
}

void TFensterBearbeitenDialog::ProjektfensterEinblenden() {
    Zeigen(IDC_FE_KEINE, false);
    for (int id : kPFSteuer) {
        // The two radiator boxes stay as hidden as the template has them.
        if (id != IDC_FE_HEIZKOERPER && id != IDC_FE_ABDECKUNG) {
            Zeigen(id, true);
        }
    }
    ProjektfensterListeFuellen();
}

void TFensterBearbeitenDialog::ProjektfensterListeFuellen() {
    TProjekt* v = Variante();
    liste_->SendMessage(WM_SETREDRAW, 0);
    liste_->AlleLoeschen();
    if (v) {
        std::vector<TFensterZeile> zeilen = ProjektfensterZeilen(*Fenster, *v);
        // While the U_w field holds a value the editor refuses, the type keeps the last one it
        // took: heat losses of that one are not those of what the field shows.
        double uw = 0;
        if (!Angenommen(IDC_FE_UW, 30, uw)) {
            for (TFensterZeile& z : zeilen) {
                z.zellen[kFensterSpalteH_T] = "--";
            }
        }
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const TFensterZeile& z = zeilen[i];
            const int r = liste_->ZeileEinfuegen(-1, z.zellen[0].c_str());
            for (int s = 1; s < kFensterSpalten; ++s) {
                liste_->ZellTextSetzen(r, s, z.zellen[std::size_t(s)].c_str());
            }
            if (i + 1 == zeilen.size()) {
                for (int s = 0; s < kFensterSpalten; ++s) {
                    TBaumZelle zelle;
                    zelle.zeile = r;
                    zelle.spalte = s;
                    zelle.hintergrund = kFensterSummenfarbe;
                    liste_->ZelleSchreiben(zelle);
                }
            }
        }
    }
    // The number after the name tells placed windows of one type apart: the name column and
    // the facade's are as wide as their texts.
    liste_->SpalteAufweiten(0);
    liste_->SpalteAufweiten(2);
    liste_->SendMessage(WM_SETREDRAW, 1);
    if (PFZeile >= 0) {
        liste_->Auswaehlen(PFZeile);
        liste_->ZeileZeigen(PFZeile);
    }
}

void TFensterBearbeitenDialog::ProjektfensterAuswaehlen() {
    TProjekt* v = Variante();
    const int vorher = Beschaeftigt;
    Beschaeftigt = 1;
    int zeile = liste_->Auswahl();
    const int anzahl = Fenster->Verwendungen.GetItemsInContainer();
    if (zeile >= anzahl) {
        zeile = anzahl - 1;
        liste_->Auswaehlen(zeile);
        liste_->ZeileZeigen(zeile);
    }
    if (zeile >= 0 && v) {
        if (TPFenster* pf = v->PFensterSuchen(Fenster->Verwendungen[zeile].Nummer)) {
            PFenster = pf;
            PFZeile = zeile;
            PFNummer = pf->Nummer;
            ProjektfensterAnzeigen();
        }
    }
    Beschaeftigt = vorher;
}

void TFensterBearbeitenDialog::ProjektfensterAktualisieren() {
    TProjekt* v = Variante();
    if (!ProjektModus) {
        return;
    }
    auto ersten = [&] {
        PFenster = v ? v->FirstPFenster(Fenster) : nullptr;
        if (PFenster) {
            PFZeile = 0;
            PFNummer = PFenster->Nummer;
        } else {
            PFZeile = PFNummer = -1;
        }
    };
    if (!PFenster) {
        ersten();
        if (PFenster) {
            ProjektfensterEinblenden();
        }
    } else {
        TPFenster* pf = v ? v->PFensterSuchen(PFNummer) : nullptr;
        if (pf && pf->TypNummer == Fenster->TypNummer) {
            PFenster = pf;
            PFZeile = std::max(Fenster->GetIndexPFenster(PFNummer), 0);
        } else {
            ersten();
            if (!PFenster) {
                ProjektfensterAusblenden();
            }
        }
    }
    if (PFenster) {
        ProjektfensterListeFuellen();
        liste_->Auswaehlen(PFZeile);
        ProjektfensterAuswaehlen();
    }
}

// ---- U_w ----

int TFensterBearbeitenDialog::Verfahren() const {
    for (int i = 0; i < 4; ++i) {
        if (static_cast<TCheckBox*>(Steuer(kVerfahrenKnoepfe[i]))->GetCheck() == BF_CHECKED) {
            return i;
        }
    }
    return 0;
}

void TFensterBearbeitenDialog::UwVerfahrenUmschalten() {
    const int vorher = TabellenSperre;
    TabellenSperre = 1;
    const int m = Verfahren();
    static_cast<TEdit*>(Steuer(IDC_FE_UW))->SetReadOnly(m != 0);
    static_cast<TEdit*>(Steuer(IDC_FE_RAHMENANTEIL))->SetReadOnly(m == 2);
    for (int id : {IDC_FE_VERGLASUNG, IDC_FE_RAHMENART, IDC_FE_DELTAU_TEXT, IDC_FE_PSI_TEXT,
                   IDC_FE_PSI_EINHEIT, IDC_FE_PSI, IDC_FE_UF, IDC_FE_UG}) {
        Zeigen(id, m == 1);
    }
    for (int id : {IDC_FE_VERGLASUNG2, IDC_FE_RAHMENANTEIL_TEXT, IDC_FE_30, IDC_FE_20}) {
        Zeigen(id, m == 2);
    }
    Zeigen(IDC_FE_SPALTE, m == 2 || m == 3);
    Zeigen(IDC_FE_ZEILE, m == 2 || m == 3);
    Zeigen(IDC_FE_RAHMENGRUPPE_TEXT, m == 3);
    Zeigen(IDC_FE_UG_TEXT, m != 0);
    Zeigen(IDC_FE_UG_EINHEIT, m != 0);
    Zeigen(IDC_FE_UF_EINHEIT, m == 1 || m == 2);
    Zeigen(IDC_FE_UF_TEXT, m == 1 || m == 2);
    if (m == 2 || m == 3) {
        TabellenListenFuellen();
    }
    TabellenAuswahlUebernehmen();
    UwBerechnen();
    TabellenSperre = vorher;
}

void TFensterBearbeitenDialog::TabellenListenFuellen() {
    auto* spalte = static_cast<TComboBox*>(Steuer(IDC_FE_SPALTE));
    auto* zeile = static_cast<TComboBox*>(Steuer(IDC_FE_ZEILE));
    auto fuellen = [](TComboBox* c, const std::vector<std::string>& texte, int wahl) {
        c->ClearList();
        for (const std::string& t : texte) {
            c->AddString(t.c_str());
        }
        c->SetSelIndex(wahl);
    };
    const int m = Verfahren();
    if (m == 3) {
        fuellen(spalte, DinRahmenListe(), Fenster->TabelleDIN4108_Rahmen);
        fuellen(zeile, DinUgListe(), Fenster->TabelleDIN4108_Ug);
    } else if (m == 2) {
        fuellen(spalte, EnUfListe(), Fenster->TabelleEN10077_Uf);
        const int art = static_cast<TComboBox*>(Steuer(IDC_FE_VERGLASUNG2))->GetSelIndex();
        const int wahl = art == kEinscheiben    ? 0
                         : art == kZweischeiben ? Fenster->TabelleEN10077_UgZweischeiben
                                                : Fenster->TabelleEN10077_UgDreischeiben;
        fuellen(zeile, EnUgListe(art), wahl);
    }
}

void TFensterBearbeitenDialog::TabellenAuswahlUebernehmen() {
    if (Beschaeftigt) {
        return;
    }
    const int m = Verfahren();
    auto* zeilenListe = static_cast<TComboBox*>(Steuer(IDC_FE_ZEILE));
    const int zeile = zeilenListe->GetSelIndex();
    const int spalte = static_cast<TComboBox*>(Steuer(IDC_FE_SPALTE))->GetSelIndex();
    // A stored index that the list does not hold selects nothing there; the type keeps its
    // values until the user chooses an entry.
    auto ugSetzen = [&](double& tabellenwert) {
        if (zeile < 0) {
            return;
        }
        tabellenwert = ZahlAusText(zeilenListe->GetStringText(zeile));
        Fenster->U_g = tabellenwert;
        // The hidden U_g field follows, so that taking over all inputs keeps the table's U_g.
        const int vorher = TabellenSperre;
        TabellenSperre = 1;
        TextSetzen(IDC_FE_UG, F("%3.2lf", Fenster->U_g).c_str());
        TabellenSperre = vorher;
    };
    if (m == 3) {
        if (zeile >= 0) {
            Fenster->TabelleDIN4108_Ug = int16_t(zeile);
        }
        if (spalte >= 0) {
            Fenster->TabelleDIN4108_Rahmen = int16_t(spalte);
        }
        ugSetzen(Fenster->U_gTabelleDIN4108);
    } else if (m == 2) {
        if (spalte >= 0) {
            Fenster->TabelleEN10077_Uf = int16_t(spalte);
        }
        const int art = static_cast<TComboBox*>(Steuer(IDC_FE_VERGLASUNG2))->GetSelIndex();
        if (zeile >= 0 && art == kZweischeiben) {
            Fenster->TabelleEN10077_UgZweischeiben = int16_t(zeile);
        } else if (zeile >= 0 && art == kDreischeiben) {
            Fenster->TabelleEN10077_UgDreischeiben = int16_t(zeile);
        }
        ugSetzen(Fenster->U_gTabelleEN10077);
    }
    UwBerechnen();
}

void TFensterBearbeitenDialog::UwBerechnen() {
    if (Beschaeftigt) {
        return;
    }
    const int m = Verfahren();
    Fenster->U_wVerfahren = int16_t(m);
    double uw = Fenster->U_w;
    if (m == 1) {
        uw = UwAusRahmenUndGlas(Fenster->Rahmenanteil, Fenster->U_f, Fenster->U_g);
        Fenster->U_w = uw;
        TextSetzen(IDC_FE_UW, F("%3.2lf", uw).c_str());
    } else if (m == 2) {
        const int vorher = TabellenSperre;
        TabellenSperre = 1;
        const bool zwanzig = static_cast<TCheckBox*>(Steuer(IDC_FE_30))->GetCheck() != BF_CHECKED;
        Fenster->Rahmenanteil = zwanzig ? 20.0 : 30.0;
        Fenster->RahmenanteilWahl = zwanzig ? 1 : 0;
        TextSetzen(IDC_FE_RAHMENANTEIL, F("%3.2lf", Fenster->Rahmenanteil).c_str());
        const int art = static_cast<TComboBox*>(Steuer(IDC_FE_VERGLASUNG2))->GetSelIndex();
        if (UwNachEN(Tabellen, art, zwanzig, Fenster->TabelleEN10077_Uf,
                     Fenster->TabelleEN10077_UgZweischeiben, Fenster->TabelleEN10077_UgDreischeiben,
                     uw)) {
            Fenster->U_w = uw;
        }
        TextSetzen(IDC_FE_UW, F("%3.2lf", Fenster->U_w).c_str());
        TabellenSperre = vorher;
    } else if (m == 3) {
        if (double f = 0; Angenommen(IDC_FE_RAHMENANTEIL, 30, f)) {
            Fenster->Rahmenanteil = f;
        }
        if (UwNachDIN(Tabellen, Fenster->TabelleDIN4108_Ug, Fenster->TabelleDIN4108_Rahmen,
                      Fenster->Rahmenanteil, Fenster->U_g, uw)) {
            Fenster->U_w = uw;
        }
        TextSetzen(IDC_FE_UW, F("%3.2lf", Fenster->U_w).c_str());
    }
    if (!Aktualisieren) {
        Geaendert = 1;
        NeuBerechnenUndMelden();
        if (PFenster) {
            ProjektfensterListeFuellen();
        }
    }
}

void TFensterBearbeitenDialog::PsiVorgabeSetzen() {
    const int a = static_cast<TComboBox*>(Steuer(IDC_FE_VERGLASUNG))->GetSelIndex();
    const int b = static_cast<TComboBox*>(Steuer(IDC_FE_RAHMENART))->GetSelIndex();
    TextSetzen(IDC_FE_PSI, PsiVorgabe(a, b));
}

void TFensterBearbeitenDialog::RahmenanteilKlick() {
    const int vorher = TabellenSperre;
    TabellenSperre = 1;
    UwBerechnen();
    TabellenSperre = vorher;
}

void TFensterBearbeitenDialog::VerglasungTabelleGewaehlt() {
    TabellenListenFuellen();
    UwBerechnen();
}

// ---- Input handlers ----

void TFensterBearbeitenDialog::Veraendert() {
    if (Beschaeftigt || Aktualisieren) {
        return;
    }
    Geaendert = 1;
    NeuBerechnenUndMelden();
    if (PFenster) {
        ProjektfensterListeFuellen();
    }
}

void TFensterBearbeitenDialog::NameZeigen() {
    TextSetzen(IDC_FE_BEZEICHNUNG,
               std::string(Fenster->Name, strnlen(Fenster->Name, sizeof Fenster->Name)).c_str());
}

void TFensterBearbeitenDialog::KatalogsatzFolgen() {
    if (!Katalogsatz) {
        return;
    }
    const std::string name(Katalogsatz->Name, strnlen(Katalogsatz->Name, sizeof Katalogsatz->Name));
    if (name == katalogName_) {
        return;
    }
    auto* feld = IsWindow() ? static_cast<TEdit*>(Steuer(IDC_FE_BEZEICHNUNG)) : nullptr;
    const std::string eigener(Fenster->Name, strnlen(Fenster->Name, sizeof Fenster->Name));
    if (eigener == katalogName_ && !(feld && feld->IsModified())) {
        if (std::string(Fenster->Bezeichnung,
                        strnlen(Fenster->Bezeichnung, sizeof Fenster->Bezeichnung)) == eigener) {
            TextKopieren(Fenster->Bezeichnung, sizeof Fenster->Bezeichnung, name);
        }
        TextKopieren(Fenster->Name, sizeof Fenster->Name, name);
        // The backup follows as well: a name the user did not change is no change.
        if (std::string(Sicherung->Name, strnlen(Sicherung->Name, sizeof Sicherung->Name)) ==
            katalogName_) {
            TextKopieren(Sicherung->Name, sizeof Sicherung->Name, name);
            if (std::string(Sicherung->Bezeichnung,
                            strnlen(Sicherung->Bezeichnung, sizeof Sicherung->Bezeichnung)) ==
                katalogName_) {
                TextKopieren(Sicherung->Bezeichnung, sizeof Sicherung->Bezeichnung, name);
            }
        }
        if (feld) {
            ++Beschaeftigt;
            NameZeigen();
            feld->ClearModify();
            --Beschaeftigt;
        }
        if (Rahmen && Rahmen->IsWindow()) {
            Rahmen->SetCaption(Titel().c_str());
        }
    }
    katalogName_ = name;
}

void TFensterBearbeitenDialog::NameUebernehmen() {
    const std::string alt(Fenster->Name, strnlen(Fenster->Name, sizeof Fenster->Name));
    const std::string neu = Text(IDC_FE_BEZEICHNUNG).substr(0, sizeof Fenster->Name - 1);
    if (neu.empty()) {
        TextSetzen(IDC_FE_BEZEICHNUNG, alt.c_str());
        return;
    }
    if (neu == alt) {
        return;
    }
    // Placed windows that still carry the type's name follow it; a name of their own stays.
    TProjekt* v = Variante();
    if (ProjektModus && v) {
        for (const TTypNummer& t : Fenster->Verwendungen) {
            TPFenster* pf = v->PFensterSuchen(t.Nummer);
            if (pf && std::string(pf->Name, strnlen(pf->Name, sizeof pf->Name)) == alt) {
                TextKopieren(pf->Name, sizeof pf->Name, neu);
            }
        }
    }
    TextKopieren(Fenster->Name, sizeof Fenster->Name, neu);
    TextKopieren(Fenster->Bezeichnung, sizeof Fenster->Bezeichnung, neu);
    if (Rahmen) {
        Rahmen->SetCaption(Titel().c_str());
    }
    Veraendert();
}

bool TFensterBearbeitenDialog::Angenommen(int id, std::size_t n, double& wert) const {
    const std::string text = Text(id);
    const auto* feld = dynamic_cast<const TEdit*>(Steuer(id));
    TValidator* pruefung = feld ? feld->GetValidator() : nullptr;
    if (pruefung && !pruefung->IsValid(text.c_str())) {
        return false;
    }
    wert = Zahl(text, n);
    return true;
}

bool TFensterBearbeitenDialog::EingabenPruefen() {
    bool gut = true;
    for (TWindow* k : GetChildren()) {
        const auto* feld = dynamic_cast<const TEdit*>(k);
        TValidator* pruefung = feld ? feld->GetValidator() : nullptr;
        if (pruefung && feld->IsWindow() && feld->IsWindowEnabled() &&
            !pruefung->IsValid(feld->GetTextString().c_str())) {
            gut = false;
        }
    }
    if (gut) {
        return true;
    }
    if (Rahmen) {
        Rahmen->BringWindowToTop();
        Rahmen->Aktivieren();
    }
    // OK's own check names the field and gives it the focus.
    return TDialog::CanClose();
}

void TFensterBearbeitenDialog::ZahlGeaendert() {
    double wert = 0;
    if (PFenster) {
        if (HatFokus(IDC_FE_ORIENTIERUNG)) {
            const int o = static_cast<TComboBox*>(Steuer(IDC_FE_ORIENTIERUNG))->GetSelIndex();
            if (o >= 0) {
                PFenster->Orientierung = int16_t(o);
            }
        }
        if (HatFokus(IDC_FE_NEIGUNG) && Angenommen(IDC_FE_NEIGUNG, 32, wert)) {
            PFenster->Neigung = wert;
        }
    }
    if (HatFokus(IDC_FE_UW)) {
        if (Angenommen(IDC_FE_UW, 30, wert)) {
            Fenster->U_w = wert;
        }
    } else if (HatFokus(IDC_FE_G)) {
        if (Angenommen(IDC_FE_G, 30, wert)) {
            Fenster->g = wert;
        }
    } else if (HatFokus(IDC_FE_KLASSE)) {
        if (Angenommen(IDC_FE_KLASSE, 30, wert)) {
            Fenster->Fugenklasse = int32_t(wert);
        }
    } else if (HatFokus(IDC_FE_RAHMENANTEIL)) {
        if (Angenommen(IDC_FE_RAHMENANTEIL, 30, wert)) {
            Fenster->Rahmenanteil = wert;
        }
    }
    Veraendert();
}

void TFensterBearbeitenDialog::RahmenUndGlasGeaendert() {
    if (TabellenSperre || Beschaeftigt) {
        return;
    }
    double wert = 0;
    if (Angenommen(IDC_FE_RAHMENANTEIL, 10, wert)) {
        Fenster->Rahmenanteil = wert;
    }
    if (Angenommen(IDC_FE_UF, 10, wert)) {
        Fenster->U_f = wert;
    }
    if (Angenommen(IDC_FE_UG, 10, wert)) {
        Fenster->U_g = wert;
    }
    if (Angenommen(IDC_FE_PSI, 10, wert)) {
        Fenster->Psi = wert;
    }
    UwBerechnen();
}

void TFensterBearbeitenDialog::HeizkoerperKlick() {
    auto* heiz = static_cast<TCheckBox*>(Steuer(IDC_FE_HEIZKOERPER));
    auto* abdeckung = static_cast<TCheckBox*>(Steuer(IDC_FE_ABDECKUNG));
    if (heiz->GetCheck() == BF_CHECKED) {
        abdeckung->EnableWindow(true);
    } else {
        abdeckung->Uncheck();
        abdeckung->EnableWindow(false);
    }
    if (Beschaeftigt || Aktualisieren || !PFenster) {
        return;
    }
    PFenster->Heizkoerper = abdeckung->GetCheck() == BF_CHECKED ? 2
                            : heiz->GetCheck() == BF_CHECKED    ? 1
                                                                : 0;
    Geaendert = 1;
    NeuBerechnenUndMelden();
}

void TFensterBearbeitenDialog::SonderverglasungKlick() {
    if (Beschaeftigt) {
        return;
    }
    Fenster->Sonderverglasung =
        static_cast<TCheckBox*>(Steuer(IDC_FE_SONDERVERGLASUNG))->GetCheck() == BF_CHECKED;
    Geaendert = 1;
    NeuBerechnenUndMelden();
}

// ---- Model ----

void TFensterBearbeitenDialog::NeuBerechnenUndMelden() {
    TProjekt* v = Variante();
    if (ProjektModus && v) {
        v->PFensterNeuBerechnen(Fenster, 1, 1);
        v->UmfassungsflaecheBerechnen();
        v->EnEV();
    }
    EditorAenderungMelden(2, 1);
}

void TFensterBearbeitenDialog::EingabenUebernehmen() {
    if (PFenster) {
        const int o = static_cast<TComboBox*>(Steuer(IDC_FE_ORIENTIERUNG))->GetSelIndex();
        if (o >= 0) {
            PFenster->Orientierung = int16_t(o);
        }
        if (double n = 0; Angenommen(IDC_FE_NEIGUNG, 32, n)) {
            PFenster->Neigung = n;
        }
        PFenster->Heizkoerper =
            static_cast<TCheckBox*>(Steuer(IDC_FE_ABDECKUNG))->GetCheck() == BF_CHECKED     ? 2
            : static_cast<TCheckBox*>(Steuer(IDC_FE_HEIZKOERPER))->GetCheck() == BF_CHECKED ? 1
                                                                                            : 0;
    }
    NameUebernehmen();
    const std::pair<int, double*> zahlen[] = {{IDC_FE_G, &Fenster->g},
                                              {IDC_FE_UW, &Fenster->U_w},
                                              {IDC_FE_RAHMENANTEIL, &Fenster->Rahmenanteil},
                                              {IDC_FE_UF, &Fenster->U_f},
                                              {IDC_FE_UG, &Fenster->U_g},
                                              {IDC_FE_PSI, &Fenster->Psi}};
    for (const auto& [id, ziel] : zahlen) {
        if (double w = 0; Angenommen(id, 30, w)) {
            *ziel = w;
        }
    }
    if (double k = 0; Angenommen(IDC_FE_KLASSE, 30, k)) {
        Fenster->Fugenklasse = int32_t(k);
    }
    Fenster->Sonderverglasung =
        static_cast<TCheckBox*>(Steuer(IDC_FE_SONDERVERGLASUNG))->GetCheck() == BF_CHECKED;
    Fenster->U_wVerfahren = int16_t(Verfahren());
    auto wahl = [this](int id, int16_t& feld) {
        const int i = static_cast<TComboBox*>(Steuer(id))->GetSelIndex();
        if (i >= 0) {
            feld = int16_t(i);
        }
    };
    wahl(IDC_FE_VERGLASUNG, Fenster->Verglasungsart);
    wahl(IDC_FE_VERGLASUNG2, Fenster->Verglasungsart2);
    wahl(IDC_FE_RAHMENART, Fenster->Rahmenart);
    if (static_cast<TCheckBox*>(Steuer(IDC_FE_30))->GetCheck() == BF_CHECKED) {
        Fenster->RahmenanteilWahl = 0;
    } else if (static_cast<TCheckBox*>(Steuer(IDC_FE_20))->GetCheck() == BF_CHECKED) {
        Fenster->RahmenanteilWahl = 1;
    }
    TProjekt* v = Variante();
    if (ProjektModus && v) {
        v->PFensterNeuBerechnen(Fenster, 1, 1);
    }
}

int TFensterBearbeitenDialog::AnforderungenPruefen() {
    TProjekt* v = Variante();
    if (!v || !ProjektModus) {
        return 1;
    }
    bool fugen = false;
    for (const TTypNummer& t : Fenster->Verwendungen) {
        const TPFenster* pf = v->PFensterSuchen(t.Nummer);
        if (!pf) {
            continue;
        }
        const double u = Fenster->U_w + pf->DeltaU;
        if (v->WelchesVerfahren() == 1 && Fenster->StatusU_w != 0 && u > Fenster->U_wMax) {
            char text[600];
            std::snprintf(text, sizeof text, LadeText(7540).c_str(), Fenster->U_wMax, pf->Name, u);
            if (MessageBox(GetHandle(), text, LadeText(7539).c_str(), MB_ICONQUESTION | MB_YESNO) !=
                IDYES) {
                return 0;
            }
        }
        if (pf->FugenklasseErfuellt == 0) {
            fugen = true;
        }
    }
    if (fugen) {
        return Meldung(this, 7541, 7539, MB_ICONQUESTION | MB_YESNO) == IDYES ? 1 : 0;
    }
    return 1;
}

void TFensterBearbeitenDialog::Speicherpunkt() {
    *Sicherung = *Fenster;
    Geaendert = 0;
}

// ---- Commands ----

void TFensterBearbeitenDialog::FlaecheBearbeiten() {
    if (!PFenster) {
        return;
    }
    TProjekt* v = Variante();
    bool ersteZeile = false;
    if (PFenster->Masse.IsEmpty()) {
        auto* d = new TDimVolumen;
        TextKopieren(d->Name, sizeof d->Name, LadeText(7109) + " 1");
        PFenster->Masse.Add(d);
        ersteZeile = true;
    }
    TISListImp<TDimVolumen> neu;
    for (const TDimVolumen* d : PFenster->Masse) {
        auto* kopie = new TDimVolumen;
        *kopie = *d;
        neu.Add(kopie);
    }
    TFensterFlaechen daten;
    daten.Liste = &neu;
    daten.Nummer = PFenster->Positionsnummer;
    daten.Name = PFenster->Name;
    daten.l_g = PFenster->l_g;
    daten.l_gGefordert = GlasrandZaehlt(*Fenster);
    if (v) {
        daten.Abzuege = AbzugHinweis(*v, *PFenster);
    }
    const auto& dienst = FensterEditorDienste().Flaechen;
    if (!dienst || !dienst(this, daten)) {
        if (ersteZeile) {
            PFenster->Masse.Flush();
        }
        return;
    }
    PFenster->Positionsnummer = daten.Nummer;
    PFenster->l_g = daten.l_g;
    std::vector<TDimVolumen*> zeilen(neu.begin(), neu.end());
    neu.Flush(false);
    PFenster->Masse.Flush();
    double summe = 0;
    for (TDimVolumen* d : zeilen) {
        summe += d->Wert;
        PFenster->Masse.Add(d);
    }
    PFenster->A_Brutto = summe;
    if (v) {
        v->FlaecheBerechnen(PFenster);
    }
    Veraendert();
}

void TFensterBearbeitenDialog::VerschattungBearbeiten() {
    if (!PFenster) {
        return;
    }
    TFensterVerschattung d;
    std::memcpy(d.Text1, PFenster->Sonnenschutz1, sizeof d.Text1);
    d.Faktor1 = PFenster->F_C1;
    std::memcpy(d.Text2, PFenster->Sonnenschutz2, sizeof d.Text2);
    double* const faktoren[7] = {
        &PFenster->F_C2,          &PFenster->F_h,           &PFenster->F_o,          &PFenster->F_f,
        &PFenster->Winkel_hof[0], &PFenster->Winkel_hof[1], &PFenster->Winkel_hof[2]};
    for (int i = 0; i < 7; ++i) {
        d.Faktoren[i] = *faktoren[i];
    }
    const auto& dienst = FensterEditorDienste().Verschattung;
    if (!dienst || !dienst(this, d)) {
        return;
    }
    TextKopieren(PFenster->Sonnenschutz1, sizeof PFenster->Sonnenschutz1,
                 std::string(d.Text1, strnlen(d.Text1, sizeof d.Text1)));
    PFenster->F_C1 = d.Faktor1;
    TextKopieren(PFenster->Sonnenschutz2, sizeof PFenster->Sonnenschutz2,
                 std::string(d.Text2, strnlen(d.Text2, sizeof d.Text2)));
    for (int i = 0; i < 7; ++i) {
        *faktoren[i] = d.Faktoren[i];
    }
    TextSetzen(IDC_FE_FC, F("%3.2lf", PFenster->F_C2).c_str());
    TextSetzen(IDC_FE_FS, F("%3.2lf", PFenster->F_h * PFenster->F_o * PFenster->F_f).c_str());
    Geaendert = 1;
    NeuBerechnenUndMelden();
    ProjektfensterListeFuellen();
}

void TFensterBearbeitenDialog::BaulicheMassnahme() {
    TFensterMassnahme d;
    for (int i = 0; i < 3; ++i) {
        d.Flags[26 + i] = Fenster->Massnahmen[i] != 0;
    }
    d.U[0] = Fenster->U_gMassnahme;
    const auto& dienst = FensterEditorDienste().BauteilAenderung;
    if (!dienst || !dienst(this, d, 4)) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        Fenster->Massnahmen[i] = d.Flags[26 + i] ? 1 : 0;
    }
    Fenster->U_gMassnahme = d.U[0];
    Veraendert();
}

void TFensterBearbeitenDialog::AusDatenbankEinfuegen() {
    TFensterSchluessel schluessel;
    const auto& dienst = FensterEditorDienste().FensterWaehlen;
    if (!dienst || !dienst(this, schluessel)) {
        return;
    }
    const int index = schluessel.Datenbank;
    int ergebnis = 0;
    TRFenster neu;
    if (index >= 0 && index <= 3) {
        // The file the window catalogue reads: the user's own lie in the user's folder.
        const std::string pfad = FensterKatalog
                                     ? FensterKatalog->Pfad[index]
                                     : std::string(ProgrammPfad) + kKatalogDateien[index];
        ergebnis = KatalogEintragOeffnen(neu, schluessel, pfad);
    }
    if (ergebnis == 0) {
        Meldung(this, 7555, 7274, MB_ICONEXCLAMATION | MB_OK);
    } else if (ergebnis != 1) {
        Meldung(this, 7556, 7274, MB_ICONEXCLAMATION | MB_OK);
    }
    if (ergebnis != 1) {
        return;
    }
    VerwendungenKopieren(neu.Verwendungen, Fenster->Verwendungen);
    neu.TypNummer = Fenster->TypNummer;
    std::memcpy(neu.Name, Fenster->Name, sizeof neu.Name);
    *Fenster = neu;
    Beschaeftigt = 1;
    FensterAnzeigen();
    Beschaeftigt = 0;
    ProjektfensterAnzeigen();
    if (!Aktualisieren) {
        Geaendert = 1;
        NeuBerechnenUndMelden();
    }
}

void TFensterBearbeitenDialog::InDatenbankSpeichern() {
    auto kopie = std::make_unique<TRFenster>(*Fenster);
    char name[31] = {};
    TextKopieren(name, sizeof name, Fenster->Name);
    TInputDialog frage(this, LadeText(7280).c_str(), LadeText(7279).c_str(), name, sizeof name);
    if (frage.Execute() != IDOK) {
        return;
    }
    TextKopieren(kopie->Name, sizeof kopie->Name, name);
    const auto& platz = EditorDienste().SpeicherplatzPruefen;
    if (platz && !platz(long(kopie->Speicherbedarf()) + 512, LadeText(7275).c_str())) {
        return;
    }
    kopie->Schluessel.Datenbank = 2;
    kopie->Schluessel.Gruppe = 0;
    kopie->Schluessel.Untergruppe = 0;
    kopie->Schluessel.Nummer = 0;
    kopie->TypNummer = -1;
    kopie->Verwendungen.Flush();
    // A failed insertion leaves the copy with us: it is freed here once, and the user learns
    // that nothing was saved.
    if (FensterKatalog && FensterKatalog->Einfuegen(kopie.get())) {
        kopie.release();
        Meldung(this, 7282, 7281, MB_ICONINFORMATION | MB_OK);
    } else {
        KatalogSpeicherfehlerMelden(
            GetHandle(), LadeText(7561), LadeText(7281), AnwenderDatei(FensterKatalog),
            FensterKatalog ? FensterKatalog->LetzterFehler : TDateiFehler(), MB_ICONEXCLAMATION);
    }
}

void TFensterBearbeitenDialog::WeitereFensterdaten() {
    TRFenster kopie(*Fenster);
    TFensterHerstellerDialog dlg(this, IDD_FENSTERHERSTELLER, &kopie);
    if (dlg.Execute() != IDOK) {
        return;
    }
    *Fenster = kopie;
    if (!Beschaeftigt && !Aktualisieren) {
        Geaendert = 1;
        NeuBerechnenUndMelden();
    }
}

void TFensterBearbeitenDialog::FensterdatenblattAnzeigen() {
    char titel[128];
    std::snprintf(titel, sizeof titel, LadeText(7557).c_str(), Fenster->Name);
    TMDIClient* client = Rahmen ? Rahmen->GetMDIClient() : nullptr;
    const auto& dienst = FensterEditorDienste().Datenblatt;
    if (client && dienst) {
        dienst(*client, Fenster, titel);
        return;
    }
    // Without a service of the caller the editor opens the sheet itself, as the component
    // editor does: the open sheet of the type comes to the top, else a new one.
    if (TWindow* offen =
            FensterSuchen(FensterDatenWindows, FensterDatenWindowListCondFunc2, Fenster)) {
        offen->BringWindowToTop();
        return;
    }
    if (!client) {
        return;
    }
    auto* w = new TFensterDatenWindow(*client, titel, Fenster, nullptr);
    w->Create();
    TFensterInhalt inhalt;
    inhalt.fenster = Fenster;
    FensterEintragen(FensterDatenWindows, w, inhalt);
}

void TFensterBearbeitenDialog::ListeKlick() {
    const int spalte = liste_->Klickspalte();
    if (spalte == 3 || spalte == 4) {
        FlaecheBearbeiten();
    }
}

void TFensterBearbeitenDialog::ListeMenue() {
    KontextMenueZeigen(*liste_, menue_);
}

void TFensterBearbeitenDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_FENSTER);
}

// ---- Closing ----

void TFensterBearbeitenDialog::Schliessen(int ergebnis) {
    if (Rahmen) {
        Rahmen->Schliessen();
    } else {
        TDialog::CloseWindow(ergebnis);
    }
}

void TFensterBearbeitenDialog::CmOk() {
    // The fields are checked before the type takes them, so that a refused value never reaches
    // it (nor the catalogue, when the editor is then left by Abbrechen and the type saved).
    if (!TDialog::CanClose()) {
        return;
    }
    EingabenUebernehmen();
    // A catalogue window type belongs to no project: its changes leave the project's mark.
    if (ProjektModus && OffenesProjekt && Geaendert) {
        ProjektAlsGeaendertMarkieren();
    }
    if (!Geaendert || AnforderungenPruefen()) {
        Geaendert = 0;
        Schliessen(IDOK);
    }
}

void TFensterBearbeitenDialog::CmCancel() {
    if (static_cast<TEdit*>(Steuer(IDC_FE_BEZEICHNUNG))->IsModified()) {
        Geaendert = 1;
    }
    abbruch_ = true;
    Schliessen(IDCANCEL);
}

void TFensterBearbeitenDialog::Austragen() {
    if (Rahmen) {
        std::erase(FensterWindows, static_cast<TWindow*>(Rahmen));
    }
}

bool TFensterBearbeitenDialog::TypVeraendert() const {
    TRFensterAbbild a = Fenster->Abbild();
    TRFensterAbbild b = Sicherung->Abbild();
    a.VerwendungenZeiger = b.VerwendungenZeiger = 0;
    a.TexteZeiger = b.TexteZeiger = 0;
    if (std::memcmp(&a, &b, sizeof a) != 0) {
        return true;
    }
    const int n = Fenster->Texte.GetItemsInContainer();
    if (n != Sicherung->Texte.GetItemsInContainer()) {
        return true;
    }
    for (int i = 0; i < n; ++i) {
        const TTextString* x = Fenster->Texte[i];
        const TTextString* y = Sicherung->Texte[i];
        if (x->Nummer != y->Nummer || std::strncmp(x->Text, y->Text, sizeof x->Text) != 0) {
            return true;
        }
    }
    return false;
}

bool TFensterBearbeitenDialog::KatalogSchreiben() {
    // A rename made here meanwhile is kept where the user did not change the name.
    KatalogsatzFolgen();
    // Only a changed record is written; the write goes through a temporary file, so a failure
    // leaves the previous file, and the record goes back to what that file holds.
    if (TypVeraendert()) {
        const auto& platz = EditorDienste().SpeicherplatzPruefen;
        if (platz && !platz(long(Fenster->Speicherbedarf()), LadeText(7274).c_str())) {
            *Fenster = *Sicherung;
        } else if (!FensterKatalog || !Katalogsatz ||
                   KatalogAenderungSpeichern(
                       GetHandle(), *FensterKatalog, Katalogsatz, *Fenster, LadeText(7544),
                       [this](bool ueberschreiben) {
                           return FensterKatalog->Aendern(Katalogsatz, *Fenster,
                                                          Geoeffnet.empty() ? nullptr : &Geoeffnet,
                                                          ueberschreiben) == 1;
                       }) == TKatalogAenderung::Fehlgeschlagen) {
            const TDateiFehler fehler =
                FensterKatalog ? FensterKatalog->LetzterFehler : TDateiFehler();
            KatalogSpeicherfehlerMelden(GetHandle(), LadeText(7359), LadeText(7544),
                                        KatalogDatei(FensterKatalog, Fenster->Schluessel.Datenbank),
                                        fehler, MB_ICONEXCLAMATION);
            *Fenster = *Sicherung;
        }
    }
    Austragen();
    // The catalogue lists show the record as it now is, stored or restored.
    EditorKatalogGeaendert();
    return true;
}

bool TFensterBearbeitenDialog::CanClose() {
    const bool nachAbbruch = std::exchange(abbruch_, false);
    // The fields are checked where they are taken. "Abbruch" and "Nein" drop them unread: a
    // value their checks refuse never keeps the user in the editor.
    if (!Geaendert && !nachAbbruch && !TDialog::CanClose()) {
        return false;
    }
    TProjekt* v = Variante();
    if (!Geaendert) {
        if (ProjektModus) {
            Austragen();
            return true;
        }
        return KatalogSchreiben();
    }
    char frage[400];
    if (ProjektModus) {
        std::snprintf(frage, sizeof frage, LadeText(7542).c_str(), Fenster->Name, v ? v->Name : "");
    } else {
        std::snprintf(frage, sizeof frage, LadeText(7543).c_str(), Fenster->Name);
    }
    // After "Abbruch" the user meant to drop the changes: Enter answers "Nein" then.
    const UINT vorgabe = nachAbbruch ? MB_DEFBUTTON2 : MB_DEFBUTTON1;
    const int antwort = MessageBox(GetHandle(), frage, LadeText(7539).c_str(),
                                   MB_ICONQUESTION | MB_YESNOCANCEL | vorgabe);
    if (antwort == IDCANCEL) {
        return false;
    }
    if (antwort == IDYES) {
        if (!TDialog::CanClose() || !AnforderungenPruefen()) {
            return false;
        }
        // Every input goes into the type, the designation too, before it is kept.
        EingabenUebernehmen();
        if (ProjektModus) {
            ProjektAlsGeaendertMarkieren();
            Austragen();
            return true;
        }
        return KatalogSchreiben();
    }
    // No: the type and its placed windows go back to the restore copies.
    VerwendungenKopieren(Sicherung->Verwendungen, Fenster->Verwendungen);
    std::vector<TPFenster*> zurueck;
    if (v) {
        PlatzierteZuruecksetzen(
            Sicherung->Verwendungen, PFSicherungen, [v](int n) { return v->PFensterSuchen(n); },
            [&zurueck](TPFenster* pf) { zurueck.push_back(pf); });
    }
    *Fenster = *Sicherung;
    // The restored gross areas reach the hosts and the envelope.
    for (TPFenster* pf : zurueck) {
        v->FlaecheBerechnen(pf);
    }
    NeuBerechnenUndMelden();
    Austragen();
    return true;
}

// ---- Response table ----

bool TFensterBearbeitenDialog::Find(TEreignis& e) {
    using T = TFensterBearbeitenDialog;
    static const TAntworten<T> tabelle =
        TAntworten<T>()
            .Befehl(IDHELP, &T::CmHilfe)
            .Meldung(IDC_FE_ORIENTIERUNG, CBN_SELCHANGE, &T::ZahlGeaendert)
            .Meldung(IDC_FE_BEZEICHNUNG, EN_KILLFOCUS, &T::NameUebernehmen)
            .Meldung(IDC_FE_NEIGUNG, EN_CHANGE, &T::ZahlGeaendert)
            .Meldung(IDC_FE_UW, EN_CHANGE, &T::ZahlGeaendert)
            .Meldung(IDC_FE_KLASSE, EN_CHANGE, &T::ZahlGeaendert)
            .Meldung(IDC_FE_G, EN_CHANGE, &T::ZahlGeaendert)
            .Meldung(IDC_FE_RAHMENANTEIL, EN_CHANGE, &T::RahmenUndGlasGeaendert)
            .Meldung(IDC_FE_UF, EN_CHANGE, &T::RahmenUndGlasGeaendert)
            .Meldung(IDC_FE_UG, EN_CHANGE, &T::RahmenUndGlasGeaendert)
            .Meldung(IDC_FE_PSI, EN_CHANGE, &T::RahmenUndGlasGeaendert)
            .Befehl(IDC_FE_HEIZKOERPER, &T::HeizkoerperKlick)
            .Befehl(IDC_FE_ABDECKUNG, &T::HeizkoerperKlick)
            .Befehl(IDC_FE_VERSCHATTUNG, &T::VerschattungBearbeiten)
            .Befehl(IDC_FE_SONDERVERGLASUNG, &T::SonderverglasungKlick)
            .Befehl(IDC_FE_VERFAHREN0, &T::UwVerfahrenUmschalten)
            .Befehl(IDC_FE_VERFAHREN1, &T::UwVerfahrenUmschalten)
            .Befehl(IDC_FE_VERFAHREN2, &T::UwVerfahrenUmschalten)
            .Befehl(IDC_FE_VERFAHREN3, &T::UwVerfahrenUmschalten)
            .Befehl(IDC_FE_30, &T::RahmenanteilKlick)
            .Befehl(IDC_FE_20, &T::RahmenanteilKlick)
            .Meldung(IDC_FE_SPALTE, CBN_SELCHANGE, &T::TabellenAuswahlUebernehmen)
            .Meldung(IDC_FE_ZEILE, CBN_SELCHANGE, &T::TabellenAuswahlUebernehmen)
            .Meldung(IDC_FE_VERGLASUNG, CBN_SELCHANGE, &T::PsiVorgabeSetzen)
            .Meldung(IDC_FE_RAHMENART, CBN_SELCHANGE, &T::PsiVorgabeSetzen)
            .Meldung(IDC_FE_VERGLASUNG2, CBN_SELCHANGE, &T::VerglasungTabelleGewaehlt)
            .Befehl(IDC_FE_MASSNAHME, &T::BaulicheMassnahme)
            .Befehl(IDC_FE_AUSDATENBANK, &T::AusDatenbankEinfuegen)
            .Befehl(IDC_FE_INDATENBANK, &T::InDatenbankSpeichern)
            .Befehl(CM_FE_INDATENBANK, &T::InDatenbankSpeichern)
            .Befehl(IDC_FE_WEITERE, &T::WeitereFensterdaten)
            .Meldung(IDC_FE_LISTE, BLN_AUSWAHL, &T::ProjektfensterAuswaehlen)
            .Meldung(IDC_FE_LISTE, BLN_ZEILE_KLICK, &T::ListeKlick)
            .Meldung(IDC_FE_LISTE, BLN_ZELLE_DOPPELKLICK, &T::FlaecheBearbeiten)
            .Meldung(IDC_FE_LISTE, BLN_KONTEXT_MAUS, &T::ListeMenue)
            .Befehl(CM_FE_FLAECHE, &T::FlaecheBearbeiten)
            .Befehl(CM_FE_DATENBLATT, &T::FensterdatenblattAnzeigen);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

// ---- The frame ----

TFensterWindow::TFensterWindow(TMDIClient& client, const char* title, TWindow* clientWnd)
    : TEditorRahmen(client, title, clientWnd,
                    {"FensterWindowX", "FensterWindowY", TSize(660, 480), TSize(890, 600)},
                    FensterWindows) {
    // The window editor opens at the client's top left corner.
    Attr.X = 0;
    Attr.Y = 0;
}

LRESULT TFensterWindow::EvProjektAenderung(WPARAM, LPARAM quelle) {
    // Announcements of window editors (this one's included) are not for window editors.
    if (quelle == 1 || !Dialog || !Dialog->IsWindow() || !Dialog->ProjektModus) {
        return 0;
    }
    Dialog->Aktualisieren = 1;
    Dialog->ProjektfensterAktualisieren();
    Dialog->Aktualisieren = 0;
    return 0;
}

void TFensterWindow::Aktiviert() {
    if (Dialog && Dialog->ProjektModus && Dialog->IsWindow()) {
        Dialog->Aktualisieren = 1;
        Dialog->ProjektfensterAktualisieren();
        Dialog->Aktualisieren = 0;
    }
    if (Dialog && Dialog->IsWindow()) {
        Dialog->KatalogsatzFolgen();
    }
}

bool TFensterWindow::Find(TEreignis& e) {
    static const TAntworten<TFensterWindow> tabelle = TAntworten<TFensterWindow>().Nachricht(
        WM_PROJEKTAENDERUNG, &TFensterWindow::EvProjektAenderung);
    return tabelle.Suchen(this, e) || TEditorRahmen::Find(e);
}

TFensterWindow* FensterEditorOeffnen(TMDIClient& client, TRFenster* typ, TPFenster* platziert,
                                     int projekt) {
    for (TWindow* w : FensterWindows) {
        auto* f = dynamic_cast<TFensterWindow*>(w);
        // An editor of a catalogue type is found by its record, whose copy it edits.
        if (f && f->Dialog &&
            (f->Dialog->Katalogsatz ? f->Dialog->Katalogsatz == typ
                                    : *f->Dialog->Fenster == *typ)) {
            f->BringWindowToTop();
            f->Aktivieren();
            return f;
        }
    }
    auto* dialog = new TFensterBearbeitenDialog(nullptr, IDD_FENSTER, typ, platziert);
    auto* rahmen = new TFensterWindow(client, "", dialog);
    dialog->Rahmen = rahmen;
    rahmen->Dialog = dialog;
    dialog->ProjektModus = projekt;
    rahmen->Create();
    FensterWindows.push_back(rahmen);
    return rahmen;
}
