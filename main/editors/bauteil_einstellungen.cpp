/*
 * Builds the settings dialog of a component type from a template defined in code, and keeps its
 * controls and the type in step. SetupWindow loads the type's kind, ceiling or ground-contact
 * position, R_si and R_se, requirement switches and description into the controls. A click on a
 * kind or position presets R_si, R_se and the heat-flow direction through Uebergangswiderstaende
 * and enables only the switches that kind uses. Most clicks end in AnforderungAnzeigen, which
 * writes every control into the type through BauteilSpeichern before the requirement is
 * recomputed, so the type holds the choices before OK. OK checks both resistances against their
 * ranges and saves once more.
 */
#include "main/editors/bauteil_einstellungen.h"

#include "main/editors/bauteil_aenderung.h"
#include "main/editors/editor_dienste.h"
#include "main/shell/bereichsfelder.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "model/gesamtprojekt.h"
#include "model/physics/uebergang.h"
#include "model/projekt.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/text.h"
#include "platform/qt/steuer_eigen.h"
#include "utilities/zahleingabe.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace {

// Window styles shared by the control rows below; WS_GROUP is added per row where a new radio or
// tab group starts.
constexpr DWORD kRahmen = BS_GROUPBOX | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

// Controls of the template in dialog units (x, y, width, height). The Hinterlüftet switch sits on
// the same spot as the dark-surface switch; SetupWindow hides it, as it hides the "Besonderes
// Bauteil" button.
const TSteuerVorlage kSteuer[] = {
    {"BUTTON", 122, "Bauteil-Typ", 6, 4, 176, 128, kRahmen},
    {"BUTTON", 118, "Außenwand", 12, 16, 164, 10, kRadio | WS_GROUP},
    {"BUTTON", 109, "Abseitenwand", 12, 27, 164, 10, kRadio},
    {"BUTTON", 115, "Steildach / Dachschräge", 12, 38, 164, 10, kRadio},
    {"BUTTON", 126, "Flachdach", 12, 49, 164, 10, kRadio},
    {"BUTTON", 116, "Decke", 12, 60, 164, 10, kRadio},
    {"BUTTON", 127, "Erdberührtes Bauteil", 12, 71, 164, 10, kRadio},
    {"BUTTON", 120, "Trennwand zu niedrig/unbeheiztem Raum", 12, 82, 164, 10, kRadio},
    {"BUTTON", 105, "Gebäudetrennwand", 12, 93, 164, 10, kRadio},
    {"BUTTON", 114, "Außentür", 12, 104, 164, 10, kRadio},
    {"BUTTON", 128, "Besonderes Bauteil", 12, 115, 164, 10, kRadio},
    {"BUTTON", 135, "Lage der Decke", 188, 4, 204, 68, kRahmen | WS_GROUP},
    {"BUTTON", 119, "nach oben gegen Außenluft", 194, 16, 192, 10, kRadio | WS_GROUP},
    {"BUTTON", 117, "nach unten gegen Außenluft", 194, 27, 192, 10, kRadio},
    {"BUTTON", 121, "unter nicht ausgebauten Dachräumen", 194, 38, 192, 10, kRadio},
    {"BUTTON", 131, "nach oben gegen niedrig/unbeheizten Raum", 194, 49, 192, 10, kRadio},
    {"BUTTON", 108, "nach unten gegen niedrig/unbeheizten Raum", 194, 60, 192, 10, kRadio},
    {"BUTTON", 136, "Lage des erdberührten Bauteils", 188, 76, 204, 56, kRahmen | WS_GROUP},
    {"BUTTON", 132, "Bodenplatte auf Erdreich", 194, 88, 192, 10, kRadio | WS_GROUP},
    {"BUTTON", 133, "Aufgeständerte Bodenplatte", 194, 99, 192, 10, kRadio},
    {"BUTTON", 134, "Kellerwand", 194, 110, 192, 10, kRadio},
    {"BUTTON", 111, "Kellerdecke", 194, 121, 192, 10, kRadio},
    {"BUTTON", 137, "Wärmeübergangswiderstände", 6, 136, 176, 46, kRahmen | WS_GROUP},
    {"STATIC", 141, "R_si", 12, 150, 30, 8, kText},
    {"EDIT", IDC_BTT_RSI, "", 44, 148, 40, 12, kEdit | WS_GROUP},
    {"STATIC", 142, "m²K/W", 90, 150, 40, 8, kText},
    {"STATIC", 143, "R_se", 12, 166, 30, 8, kText},
    {"EDIT", IDC_BTT_RSE, "", 44, 164, 40, 12, kEdit},
    {"STATIC", 144, "m²K/W", 90, 166, 40, 8, kText},
    {"BUTTON", 138, "Anforderungen", 188, 136, 204, 94, kRahmen},
    {"BUTTON", IDC_BTT_HINTERLUEFTET, "Hinterlüftet", 194, 148, 192, 10, kCheck | WS_GROUP},
    {"BUTTON", IDC_BTT_DUNKEL, "mit dunkler Oberfläche", 194, 148, 192, 10, kCheck},
    {"BUTTON", IDC_BTT_UMKEHRDACH, "Umkehrdach", 194, 159, 192, 10, kCheck},
    {"BUTTON", IDC_BTT_RANDDAEMMUNG, "Mindestwärmeschutz durch Randdämmung erfüllt", 194, 170, 192,
     10, kCheck},
    {"BUTTON", IDC_BTT_INNEN10, "zu Räumen mit Innentemperaturen > 10°C", 194, 181, 192, 10,
     kCheck},
    {"BUTTON", IDC_BTT_NACHBAR, "Nachbarbebauung nicht gesichert", 194, 192, 192, 10, kCheck},
    {"BUTTON", IDC_BTT_RAHMENBAU, "Rahmen- oder Skelettbauart (DIN 4108-2 5.2.2)", 194, 203, 192,
     10, kCheck},
    {"BUTTON", IDC_BTT_ROLLLADEN, "Anforderung Rollladenkasten (DIN 4108-2 5.2.2)", 194, 214, 192,
     10, kCheck},
    {"BUTTON", IDC_BTT_AUSNAHMEGRUPPE, "Bestehende Gebäude", 6, 184, 176, 46, kRahmen},
    {"BUTTON", IDC_BTT_AUSNAHME, "Ausnahme oder Befreiung (EnEV §§ 16, 17)", 12, 196, 166, 10,
     kCheck | WS_GROUP},
    {"BUTTON", IDC_BTT_MASSNAHME, "Bauliche Maßnahme", 12, 210, 80, 14, kKnopf},
    {"STATIC", 145, "Mindestwärmeschutz R_min [m²K/W]:", 6, 237, 130, 8, kText},
    {"STATIC", IDC_BTT_RMIN, " -- ", 138, 237, 40, 8, kText},
    {"BUTTON", 146, "Beschreibung", 6, 250, 386, 54, kRahmen},
    {"EDIT", IDC_BTT_BESCHREIBUNG, "", 12, 262, 374, 36,
     ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP |
         WS_VISIBLE | WS_GROUP},
    {"BUTTON", IDOK, "OK", 228, 310, 52, 16, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 284, 310, 52, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 340, 310, 52, 16, kKnopf},
};

// The template registered as IDD_BAUTEILTYP: a 398 x 332 dialog-unit modal frame that lists every
// row of kSteuer.
const TDialogVorlage kVorlage = {IDD_BAUTEILTYP,
                                 "Bauteil-Einstellungen",
                                 0,
                                 0,
                                 398,
                                 332,
                                 "MS Sans Serif",
                                 8,
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE,
                                 kSteuer,
                                 std::size(kSteuer)};

// The nine check boxes the constructor creates as TCheckBox; Knopf reaches them and the radio
// buttons alike.
constexpr int kChecks[] = {IDC_BTT_HINTERLUEFTET, IDC_BTT_DUNKEL,    IDC_BTT_RANDDAEMMUNG,
                           IDC_BTT_NACHBAR,       IDC_BTT_AUSNAHME,  IDC_BTT_UMKEHRDACH,
                           IDC_BTT_INNEN10,       IDC_BTT_RAHMENBAU, IDC_BTT_ROLLLADEN};

// Three decimals in a field at least four wide, the way R_si, R_se and R_min are shown: 0.13 gives
// "0.130".
std::string Zahl(double w) {
    char t[32];
    std::snprintf(t, sizeof t, "%4.3lf", w);
    return t;
}

// Turns computed resistances into the strings the R_si and R_se edits show, and passes the
// heat-flow direction on as it is.
TTypVoreinstellung Aus(const TUebergangswiderstaende& w) {
    return {Zahl(w.R_si), Zahl(w.R_se), w.Orientierung};
}

// Replaces every occurrence of alt. The search resumes after the inserted text, so a replacement
// that contains alt is not visited again. Example: "a\nb" with "\n" to "\r\n" finds the LF at 1,
// gives "a\r\nb" and searches on from 3, where nothing is left.
void Ersetzen(std::string& s, const std::string& alt, const std::string& neu) {
    for (std::size_t p = s.find(alt); p != std::string::npos; p = s.find(alt, p + neu.size())) {
        s.replace(p, alt.size(), neu);
    }
}

} // namespace

// Radio buttons in kind order: the index is the stored Bauteilart, 0 to 9. Likewise the index into
// kDeckenKnoepfe is Lage and the index into kErdreichKnoepfe is Erdreichart.
const std::array<int, 10> kArtKnoepfe = {118, 109, 115, 126, 116, 127, 120, 105, 114, 128};
const std::array<int, 5> kDeckenKnoepfe = {119, 117, 121, 131, 108};
const std::array<int, 4> kErdreichKnoepfe = {132, 133, 134, 111};

// The constructor calls this before its TDialog base receives resId, so the template is registered
// by the time the base uses it.
void BauteilTypVorlageRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kVorlage);
}

// Preset for a kind other than ceiling and ground contact: the resistances Uebergangswiderstaende
// gives for the kind with both positions 0.
TTypVoreinstellung ArtVoreinstellung(int art, bool hinterlueftet) {
    TUebergangswiderstaende w;
    Uebergangswiderstaende(int16_t(art), 0, 0, hinterlueftet, w);
    return Aus(w);
}

// Ceiling preset: kind 4 with the ceiling position lage.
TTypVoreinstellung DeckenVoreinstellung(int lage, bool hinterlueftet) {
    TUebergangswiderstaende w;
    Uebergangswiderstaende(4, int16_t(lage), 0, hinterlueftet, w);
    return Aus(w);
}

// Ground-contact preset: kind 5 with position lage, never ventilated. For position 3 reached
// through the kind choice, the direction is forced to 2. When it is chosen through the position
// buttons, it stays as Uebergangswiderstaende gives it.
TTypVoreinstellung ErdreichVoreinstellung(int lage, bool ausArtWahl) {
    TUebergangswiderstaende w;
    Uebergangswiderstaende(5, 0, int16_t(lage), false, w);
    TTypVoreinstellung v = Aus(w);
    if (lage == 3 && ausArtWahl) {
        v.Orientierung = 2;
    }
    return v;
}

// The number BaulicheMassnahme hands to BauteilAenderungStarten for a kind and ceiling position.
// Example: kind 4 with position 3 gives 3, with position 1 gives 1, with position -1 gives 0;
// kinds 0, 7 and 9 give 0.
int AenderungsSeite(int art, int deckenLage) {
    switch (art) {
    case 1:
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        if (deckenLage >= 0 && deckenLage <= 2) {
            return 1;
        }
        return deckenLage == 3 || deckenLage == 4 ? 3 : 0;
    case 5:
    case 6:
        return 3;
    case 8:
        return 5;
    default:
        return 0;
    }
}

// Joins the text pieces in list order and drops each CR CR LF sequence, leaving plain CR LF line
// ends for the edit. A CR LF split between two pieces is whole again after the join.
std::string BeschreibungText(const TISListImp<TTextString>& zeilen) {
    std::string text;
    for (const TTextString* z : zeilen) {
        text += z->Text;
    }
    Ersetzen(text, "\r\r\n", "");
    return text;
}

// Rebuilds the type's text list from the edit's text. The old pieces are flushed and the text is
// cut into pieces of 127 characters, numbered from 0. Example: 300 characters give pieces of 127,
// 127 and 46 characters numbered 0, 1, 2; an empty text leaves the list empty.
void BeschreibungStuecke(const std::string& eingabe, TISListImp<TTextString>& zeilen) {
    // Line ends are kept as CR LF, as the files of the catalogues hold them.
    std::string text = eingabe;
    // First CR LF to LF, then every LF to CR LF. Both CR LF and a lone LF end up as one CR LF, and
    // an existing CR LF never doubles to CR CR LF.
    Ersetzen(text, "\r\n", "\n");
    Ersetzen(text, "\n", "\r\n");
    zeilen.Flush();
    int16_t nummer = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += 127) {
        auto* z = new TTextString;
        z->Nummer = nummer++;
        TextKopieren(z->Text, sizeof z->Text, text.substr(pos, 127));
        zeilen.Add(z);
    }
}

// ---- The dialog ----

TBauteilTypDialog::TBauteilTypDialog(TWindow* parent, int resId, TRBauteil* typ)
    : TDialog(parent, (BauteilTypVorlageRegistrieren(), resId)), Bauteil(typ) {
    // One object for each control the dialog reads or sets, by its id in kSteuer; the six group
    // frames come first.
    for (int id : {122, 135, 136, 137, 138, 146}) {
        new TGroupBox(this, id);
    }
    for (int id : kArtKnoepfe) {
        new TRadioButton(this, id);
    }
    for (int id : kDeckenKnoepfe) {
        new TRadioButton(this, id);
    }
    for (int id : kErdreichKnoepfe) {
        new TRadioButton(this, id);
    }
    for (int id : kChecks) {
        new TCheckBox(this, id);
    }
    new TButton(this, IDC_BTT_MASSNAHME);
    new TEdit(this, IDC_BTT_RSI, 31);
    new TEdit(this, IDC_BTT_RSE, 31);
    new TEdit(this, IDC_BTT_BESCHREIBUNG);
    new TGroupBox(this, IDC_BTT_AUSNAHMEGRUPPE);
    new TStatic(this, IDC_BTT_RMIN);
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDCANCEL, 3124);
    new TGlyphButton(this, IDHELP, 3125);
}

TBauteilTypDialog::~TBauteilTypDialog() = default;

// Serves radio buttons as well as check boxes. Callers dereference the result directly, so id must
// be one the constructor created.
TCheckBox* TBauteilTypDialog::Knopf(int id) const {
    return dynamic_cast<TCheckBox*>(ChildWithId(id));
}

// An empty string when the child is missing or is not a TStatic.
std::string TBauteilTypDialog::Text(int id) const {
    auto* s = dynamic_cast<TStatic*>(ChildWithId(id));
    return s ? s->GetTextString() : std::string();
}

// The variant of the open project, or null when no project is open.
TProjekt* TBauteilTypDialog::Variante() const {
    return OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
}

// A type with a nonnegative TypNummer counts as a project's type only while a variant is open;
// otherwise the dialog uses its catalogue defaults.
bool TBauteilTypDialog::ProjektTyp() const {
    return Bauteil->TypNummer >= 0 && Variante();
}

// The index of the first checked button among the first nine kinds, or -1 when none is checked;
// BauteilSpeichern then keeps the stored kind.
int TBauteilTypDialog::GewaehlteArt() const {
    // The hidden "Besonderes Bauteil" is never scanned: a stored kind 9 stays.
    for (int i = 0; i < 9; ++i) {
        if (Knopf(kArtKnoepfe[std::size_t(i)])->GetCheck() == BF_CHECKED) {
            return i;
        }
    }
    return -1;
}

// A disabled switch is always shown unchecked, whatever the stored value, so BauteilSpeichern then
// stores 0 for it.
void TBauteilTypDialog::Schalter(int id, bool verfuegbar, bool gesetzt) {
    TCheckBox* k = Knopf(id);
    k->EnableWindow(verfuegbar);
    k->SetCheck(verfuegbar && gesetzt ? BF_CHECKED : BF_UNCHECKED);
}

void TBauteilTypDialog::RminZeigen() {
    auto* s = static_cast<TStatic*>(ChildWithId(IDC_BTT_RMIN));
    // A negative R_min shows as " -- "; any other value shows with three decimals, as Zahl formats
    // it.
    if (Bauteil->R_min < 0) {
        s->SetText(" -- ");
    } else {
        char t[32];
        std::snprintf(t, sizeof t, "%4.3lf", Bauteil->R_min);
        s->SetText(t);
    }
}

// "Bauliche Maßnahme" is never enabled for the kind at index 7 and always enabled for a type with
// a negative TypNummer. Any other type gets it only while the open variant has Baumassnahme 1 and
// ArtBestandsmassnahme 0; with no variant open it stays off.
void TBauteilTypDialog::MassnahmeSetzen() {
    bool an;
    if (Knopf(kArtKnoepfe[7])->GetCheck() == BF_CHECKED) {
        an = false;
    } else if (Bauteil->TypNummer < 0) {
        an = true;
    } else {
        const TProjekt* v = Variante();
        an = v && v->Baumassnahme == 1 && v->ArtBestandsmassnahme == 0;
    }
    ChildWithId(IDC_BTT_MASSNAHME)->EnableWindow(an);
}

// Enabled first, then cleared and disabled for kinds 5 to 8, and for kind 4 when the ceiling
// button at index 2, 3 or 4 is checked. With no kind checked it stays enabled. The switch is
// hidden, yet its state is what BauteilSpeichern stores.
void TBauteilTypDialog::HinterlueftetSetzen() {
    TCheckBox* k = Knopf(IDC_BTT_HINTERLUEFTET);
    k->EnableWindow(true);
    const int art = GewaehlteArt();
    bool aus = art >= 5 && art <= 8;
    if (art == 4) {
        for (int i = 2; i <= 4; ++i) {
            aus = aus || Knopf(kDeckenKnoepfe[std::size_t(i)])->GetCheck() == BF_CHECKED;
        }
    }
    if (aus) {
        k->Uncheck();
        k->EnableWindow(false);
    }
}

// Fills the two edits and writes the direction straight into the type, ahead of both
// BauteilSpeichern and OK.
void TBauteilTypDialog::Voreinstellen(const TTypVoreinstellung& v) {
    static_cast<TEdit*>(ChildWithId(IDC_BTT_RSI))->SetText(v.R_si.c_str());
    static_cast<TEdit*>(ChildWithId(IDC_BTT_RSE))->SetText(v.R_se.c_str());
    Bauteil->Waermestromrichtung = v.Orientierung;
}

void TBauteilTypDialog::SetupWindow() {
    TDialog::SetupWindow();
    // All radio buttons start unchecked, so only the stored kind and positions are shown checked.
    for (int id : kArtKnoepfe) {
        Knopf(id)->Uncheck();
    }
    for (int id : kDeckenKnoepfe) {
        Knopf(id)->Uncheck();
    }
    for (int id : kErdreichKnoepfe) {
        Knopf(id)->Uncheck();
    }
    // Both stay hidden. A stored kind 9 checks its hidden button, which GewaehlteArt never reads.
    Knopf(kArtKnoepfe[9])->ShowWindow(SW_HIDE);
    Knopf(IDC_BTT_HINTERLUEFTET)->ShowWindow(SW_HIDE);

    const int art = Bauteil->Bauteilart;
    // A kind outside 0 to 9 leaves no kind button checked.
    if (art >= 0 && art <= 9) {
        Knopf(kArtKnoepfe[std::size_t(art)])->Check();
    }
    static_cast<TEdit*>(ChildWithId(IDC_BTT_RSI))->SetText(Zahl(Bauteil->R_si).c_str());
    static_cast<TEdit*>(ChildWithId(IDC_BTT_RSE))->SetText(Zahl(Bauteil->R_se).c_str());
    RminZeigen();
    MassnahmeSetzen();

    const TProjekt* v = Variante();
    // Ausnahme is offered only for a project type whose variant's WelchesVerfahren returns 1;
    // otherwise the switch shows unchecked and disabled.
    const bool ausnahme = Bauteil->TypNummer >= 0 && v && v->WelchesVerfahren() == 1;
    ChildWithId(IDC_BTT_AUSNAHMEGRUPPE)->EnableWindow(ausnahme);
    Schalter(IDC_BTT_AUSNAHME, ausnahme, Bauteil->Ausnahme != 0);

    // Runs after HinterlueftetSetzen, so a stored 1 is shown only where the kind allows the
    // switch.
    HinterlueftetSetzen();
    if (Bauteil->Hinterlueftet == 1 && Knopf(IDC_BTT_HINTERLUEFTET)->IsWindowEnabled()) {
        Knopf(IDC_BTT_HINTERLUEFTET)->Check();
    }
    Knopf(IDC_BTT_RAHMENBAU)->SetCheck(Bauteil->Rahmenbauart == 1 ? BF_CHECKED : BF_UNCHECKED);
    Knopf(IDC_BTT_ROLLLADEN)->SetCheck(Bauteil->Rollladenkasten == 1 ? BF_CHECKED : BF_UNCHECKED);

    // Position buttons are enabled only for their own kind, and the stored position is checked
    // only then: a ceiling with Lage 2 shows the third ceiling button.
    for (std::size_t i = 0; i < kDeckenKnoepfe.size(); ++i) {
        Knopf(kDeckenKnoepfe[i])->EnableWindow(art == 4);
        if (art == 4 && Bauteil->Lage == int(i)) {
            Knopf(kDeckenKnoepfe[i])->Check();
        }
    }
    Knopf(IDC_BTT_RANDDAEMMUNG)->Uncheck();
    for (std::size_t i = 0; i < kErdreichKnoepfe.size(); ++i) {
        Knopf(kErdreichKnoepfe[i])->EnableWindow(art == 5);
        if (art == 5 && Bauteil->Erdreichart == int(i)) {
            Knopf(kErdreichKnoepfe[i])->Check();
        }
    }
    // Edge insulation needs kind 5 with Erdreichart 0; each switch below is enabled only for the
    // kinds it belongs to.
    Schalter(IDC_BTT_RANDDAEMMUNG, art == 5 && Bauteil->Erdreichart == 0,
             Bauteil->Randdaemmung != 0);
    Schalter(IDC_BTT_DUNKEL, art == 2 || art == 3, Bauteil->AussenflaecheDunkel != 0);
    Schalter(IDC_BTT_UMKEHRDACH, art == 3, Bauteil->UBerechnungOption != 0);
    Schalter(IDC_BTT_INNEN10, art == 6, Bauteil->Innentemperatur10 != 0);
    Schalter(IDC_BTT_NACHBAR, art == 7, Bauteil->NachbarbebauungUngesichert != 0);

    auto* beschreibung = static_cast<TEdit*>(ChildWithId(IDC_BTT_BESCHREIBUNG));
    beschreibung->SetText(BeschreibungText(Bauteil->Texte).c_str());
    // Marked unmodified here, so BauteilSpeichern rewrites the text pieces only after the user
    // types in the description.
    beschreibung->ClearModify();
}

void TBauteilTypDialog::ArtGewaehlt() {
    // A kind change empties R_si and R_se; kinds 4 and 5 get values only once a position is known.
    static_cast<TEdit*>(ChildWithId(IDC_BTT_RSI))->Clear();
    static_cast<TEdit*>(ChildWithId(IDC_BTT_RSE))->Clear();
    MassnahmeSetzen();

    const int art = GewaehlteArt();
    const bool dach = art == 2 || art == 3;
    // The outdoor temperatures follow the kind. Outside a project, Theta_se_V is 20.0 for kinds 2
    // and 3 and 12.0 otherwise. In a project they come from the variant, with Theta_e_T taken from
    // Theta_x2_T for kind 5 and from Theta_x1_T for kind 6.
    if (!ProjektTyp()) {
        Bauteil->Klima.Theta_se_V = dach ? 20.0 : 12.0;
    } else {
        const TProjekt* v = Variante();
        Bauteil->Klima.Theta_se_V = dach ? v->Theta_se_V_2 : v->Klima.Theta_se_V;
        Bauteil->Klima.Theta_e_T = art == 5   ? v->Klima.Theta_x2_T
                                   : art == 6 ? v->Klima.Theta_x1_T
                                              : v->Klima.Theta_e_T;
    }
    HinterlueftetSetzen();

    // The stored flag, not the switch, decides the ventilated preset; AnforderungAnzeigen at the
    // end stores the switch.
    const bool hinterlueftet = Bauteil->Hinterlueftet == 1;
    // With no kind checked (-1), nothing is preset. For kinds 0, 2 and 3 the switch is also set
    // from the stored flag.
    if (art >= 0 && art != 4 && art != 5) {
        Voreinstellen(ArtVoreinstellung(art, hinterlueftet));
        if (art == 0 || art == 2 || art == 3) {
            Knopf(IDC_BTT_HINTERLUEFTET)->SetCheck(hinterlueftet ? BF_CHECKED : BF_UNCHECKED);
        }
    }
    // The switches of the other kinds are cleared and disabled; those of this kind enabled.
    auto freigeben = [this](int id, bool an) {
        TCheckBox* k = Knopf(id);
        if (!an) {
            k->Uncheck();
        }
        k->EnableWindow(an);
    };
    freigeben(IDC_BTT_DUNKEL, dach);
    freigeben(IDC_BTT_UMKEHRDACH, art == 3);
    freigeben(IDC_BTT_INNEN10, art == 6);
    freigeben(IDC_BTT_NACHBAR, art == 7);
    freigeben(IDC_BTT_RANDDAEMMUNG, false);
    // Position buttons lose their check and are enabled only for their kind; the stored position
    // is restored below.
    for (std::size_t i = 0; i < kDeckenKnoepfe.size(); ++i) {
        Knopf(kDeckenKnoepfe[i])->Uncheck();
        Knopf(kDeckenKnoepfe[i])->EnableWindow(art == 4);
    }
    for (std::size_t i = 0; i < kErdreichKnoepfe.size(); ++i) {
        Knopf(kErdreichKnoepfe[i])->Uncheck();
        Knopf(kErdreichKnoepfe[i])->EnableWindow(art == 5);
    }
    // Example: kind 4 with a stored Lage of 2 checks the third ceiling button and presets for that
    // position. HinterlueftetSetzen then disables the ventilated switch again, since it sees that
    // button checked.
    if (art == 4 && Bauteil->Lage >= 0 && Bauteil->Lage <= 4) {
        Knopf(kDeckenKnoepfe[std::size_t(Bauteil->Lage)])->Check();
        Voreinstellen(DeckenVoreinstellung(Bauteil->Lage, hinterlueftet));
        HinterlueftetSetzen();
    }
    // For a stored Erdreichart 3 the kind preset forces direction 2 (ausArtWahl true). Edge
    // insulation is offered for Erdreichart 0 only.
    if (art == 5 && Bauteil->Erdreichart >= 0 && Bauteil->Erdreichart <= 3) {
        Knopf(kErdreichKnoepfe[std::size_t(Bauteil->Erdreichart)])->Check();
        Voreinstellen(ErdreichVoreinstellung(Bauteil->Erdreichart, true));
        freigeben(IDC_BTT_RANDDAEMMUNG, Bauteil->Erdreichart == 0);
    }
    // Writes all controls into the type and recomputes R_min.
    AnforderungAnzeigen();
}

void TBauteilTypDialog::DeckeGewaehlt() {
    HinterlueftetSetzen();
    static_cast<TEdit*>(ChildWithId(IDC_BTT_RSI))->Clear();
    static_cast<TEdit*>(ChildWithId(IDC_BTT_RSE))->Clear();
    // Presets from the first checked position; with none checked the edits stay empty.
    for (std::size_t i = 0; i < kDeckenKnoepfe.size(); ++i) {
        if (Knopf(kDeckenKnoepfe[i])->GetCheck() == BF_CHECKED) {
            Voreinstellen(DeckenVoreinstellung(int(i), Bauteil->Hinterlueftet == 1));
            break;
        }
    }
    AnforderungAnzeigen();
}

void TBauteilTypDialog::ErdreichGewaehlt() {
    HinterlueftetSetzen();
    static_cast<TEdit*>(ChildWithId(IDC_BTT_RSI))->Clear();
    static_cast<TEdit*>(ChildWithId(IDC_BTT_RSE))->Clear();
    // A position other than 0 clears and disables edge insulation. The preset uses ausArtWahl
    // false, so position 3 keeps the direction Uebergangswiderstaende gives.
    for (std::size_t i = 0; i < kErdreichKnoepfe.size(); ++i) {
        if (Knopf(kErdreichKnoepfe[i])->GetCheck() == BF_CHECKED) {
            Voreinstellen(ErdreichVoreinstellung(int(i), false));
            TCheckBox* rand = Knopf(IDC_BTT_RANDDAEMMUNG);
            rand->EnableWindow(i == 0);
            if (i != 0) {
                rand->Uncheck();
            }
            break;
        }
    }
    AnforderungAnzeigen();
}

void TBauteilTypDialog::BauteilSpeichern() {
    // Kind, Lage and Erdreichart change only when one of their buttons is checked. A hidden kind
    // 9, or the position of a kind no longer chosen, therefore stays stored.
    const int art = GewaehlteArt();
    if (art >= 0) {
        Bauteil->Bauteilart = int16_t(art);
    }
    for (std::size_t i = 0; i < kDeckenKnoepfe.size(); ++i) {
        if (Knopf(kDeckenKnoepfe[i])->GetCheck() == BF_CHECKED) {
            Bauteil->Lage = int16_t(i);
            break;
        }
    }
    for (std::size_t i = 0; i < kErdreichKnoepfe.size(); ++i) {
        if (Knopf(kErdreichKnoepfe[i])->GetCheck() == BF_CHECKED) {
            Bauteil->Erdreichart = int16_t(i);
            break;
        }
    }
    // Each switch becomes 1 when checked and 0 otherwise, disabled ones included.
    auto an = [this](int id) { return uint8_t(Knopf(id)->GetCheck() == BF_CHECKED ? 1 : 0); };
    Bauteil->Hinterlueftet = an(IDC_BTT_HINTERLUEFTET);
    Bauteil->AussenflaecheDunkel = an(IDC_BTT_DUNKEL);
    Bauteil->Randdaemmung = an(IDC_BTT_RANDDAEMMUNG);
    Bauteil->NachbarbebauungUngesichert = an(IDC_BTT_NACHBAR);
    Bauteil->Rahmenbauart = an(IDC_BTT_RAHMENBAU);
    Bauteil->Rollladenkasten = an(IDC_BTT_ROLLLADEN);
    Bauteil->Innentemperatur10 = an(IDC_BTT_INNEN10);
    Bauteil->UBerechnungOption = an(IDC_BTT_UMKEHRDACH);
    Bauteil->Ausnahme = an(IDC_BTT_AUSNAHME);

    // At most 30 characters of each edit are converted.
    Bauteil->R_si = ZahlAusEingabe(Text(IDC_BTT_RSI).substr(0, 30));
    Bauteil->R_se = ZahlAusEingabe(Text(IDC_BTT_RSE).substr(0, 30));

    auto* beschreibung = static_cast<TEdit*>(ChildWithId(IDC_BTT_BESCHREIBUNG));
    // Only a description the user typed in replaces the pieces; otherwise they stay as they were
    // read.
    if (beschreibung->IsModified()) {
        BeschreibungStuecke(beschreibung->GetTextString(), Bauteil->Texte);
        beschreibung->ClearModify();
    }
}

// A type outside a project is checked with fall 0, verfahren 0 and normal true.
void TBauteilTypDialog::AnforderungAnzeigen() {
    int fall = 0, verfahren = 0;
    bool normal = true;
    if (ProjektTyp()) {
        const TProjekt* v = Variante();
        fall = v->WelcherNachweisEnEV();
        verfahren = v->WelchesVerfahren();
        normal = v->NormaleInnentemperatur != 0;
    }
    // The controls are stored first, so EnEV works on the choices on screen rather than on the
    // state the dialog opened with.
    BauteilSpeichern();
    Bauteil->EnEV(fall, verfahren, normal);
    RminZeigen();
}

void TBauteilTypDialog::BaulicheMassnahme() {
    const int art = GewaehlteArt();
    int lage = Bauteil->Lage;
    // The checked ceiling position, or the stored Lage when none is checked.
    for (std::size_t i = 0; i < kDeckenKnoepfe.size(); ++i) {
        if (Knopf(kDeckenKnoepfe[i])->GetCheck() == BF_CHECKED) {
            lage = int(i);
        }
    }
    // The requirement data go to BauteilAenderungStarten as a copy and return into the type only
    // when it reports true.
    TBauteilAnforderungDaten daten;
    AnforderungAusTyp(*Bauteil, daten);
    if (BauteilAenderungStarten(daten, AenderungsSeite(art, lage), this)) {
        AnforderungInTyp(daten, *Bauteil);
    }
}

void TBauteilTypDialog::CmOk() {
    // R_si and R_se take the ranges the readers check; an empty field (a kind whose values
    // are not preset) stays 0 as before.
    for (auto [id, feld] : {std::pair{IDC_BTT_RSI, offsetof(TRBauteilAbbild, R_si)},
                            std::pair{IDC_BTT_RSE, offsetof(TRBauteilAbbild, R_se)}}) {
        // A field holding only spaces and tabs skips the check. Any other text must pass the
        // validator BauteiltypBereiche gives for its field of TRBauteilAbbild.
        auto* edit = static_cast<TEdit*>(ChildWithId(id));
        const std::string text = edit->GetTextString();
        std::unique_ptr<TDoubleValidator> pruefung(BereichsValidator(BauteiltypBereiche(), feld));
        if (text.find_first_not_of(" \t") != std::string::npos &&
            !pruefung->Valid(text.c_str(), this)) {
            // A failing field gets the focus with all its text selected, and the dialog stays open
            // without saving.
            edit->SetFocus();
            edit->SetSelection(0, -1);
            return;
        }
    }
    // Saves once more so the last edits reach the type before the dialog closes with IDOK.
    BauteilSpeichern();
    CloseWindow(IDOK);
}

void TBauteilTypDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_BAUTEILTYP);
}

bool TBauteilTypDialog::Find(TEreignis& e) {
    using T = TBauteilTypDialog;
    // Built once, at the first call, and shared by every dialog of this class.
    static const TAntworten<T> tabelle = [] {
        TAntworten<T> t;
        t.Befehl(IDHELP, &T::CmHilfe).Befehl(IDC_BTT_MASSNAHME, &T::BaulicheMassnahme);
        for (int id : kArtKnoepfe) {
            t.Befehl(UINT(id), &T::ArtGewaehlt);
        }
        for (int id : kDeckenKnoepfe) {
            t.Befehl(UINT(id), &T::DeckeGewaehlt);
        }
        for (int id : kErdreichKnoepfe) {
            t.Befehl(UINT(id), &T::ErdreichGewaehlt);
        }
        // Of the switches, only these four recompute R_min at once; the others reach the type at
        // the next AnforderungAnzeigen or at OK.
        for (int id : {IDC_BTT_UMKEHRDACH, IDC_BTT_INNEN10, IDC_BTT_RAHMENBAU, IDC_BTT_ROLLLADEN}) {
            t.Befehl(UINT(id), &T::AnforderungAnzeigen);
        }
        return t;
    }();
    // Ids not in the table go on to TDialog.
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}
