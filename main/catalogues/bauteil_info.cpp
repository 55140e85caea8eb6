/*
 * Builds the component info dialog from a template held in memory. The dialog shows the
 * component's name, type and position, and its U-value or the input that blocks one. A combo box
 * lists the area shares, and a tree table shows the chosen share's layers between a row for the
 * inner surface, a row for the outer surface and a sum row. BauteilInfoZeilen turns a component
 * and one share into rows without touching any window. TabelleFuellen writes those rows into the
 * table, both on setup and whenever another share is picked. A click on the table header switches
 * the column titles between names and units.
 */
#include "main/catalogues/bauteil_info.h"

#include "main/editors/editor_gemeinsam.h"
#include "main/catalogues/bauteil_katalog_liste.h"
#include "model/bauteil.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/unvollstaendig.h"
#include "utilities/odiruzi.h"
#include "platform/kern/text.h"
#include "platform/qt/steuer_eigen.h"

#include <cstdarg>
#include <cstdio>
#include <iterator>

namespace {

constexpr DWORD kSicht = WS_VISIBLE;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;

// One control per entry: class, id, text, position, size and style. The ids with a value are
// filled in by SetupWindow; the entries with -1 are fixed labels.
const TSteuerVorlage kSteuer[] = {
    {"STATIC", -1, "Bauteil:", 8, 8, 40, 8, kText},
    {"STATIC", IDC_BI_INFO_NAME, "", 50, 8, 150, 8, kText},
    {"STATIC", -1, "Art:", 8, 20, 40, 8, kText},
    {"STATIC", IDC_BI_INFO_ART, "", 50, 20, 150, 8, kText},
    {"STATIC", -1, "Lage:", 8, 32, 40, 8, kText},
    {"STATIC", IDC_BI_INFO_LAGE, "", 50, 32, 200, 8, kText},
    {"STATIC", -1, "U-Wert ", 210, 8, 30, 8, kText},
    {"STATIC", IDC_BI_INFO_U, "", 240, 8, 30, 8, SS_RIGHT | SS_NOPREFIX | kSicht},
    {"STATIC", -1, "W/m²*K", 274, 8, 40, 8, kText},
    {"STATIC", -1, "Bereich", 210, 22, 30, 8, kText},
    {"COMBOBOX", IDC_BI_INFO_BEREICH, "", 240, 20, 60, 80,
     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | kSicht},
    {"SftTree/DLL", IDC_BI_INFO_TABELLE, "", 8, 46, 420, 130, WS_BORDER | WS_TABSTOP | kSicht},
    {"STATIC", IDC_BI_INFO_HINDERNIS, "", 8, 182, 288, 16, kText},
    {"BUTTON", IDOK, "Nächstes Bauteil", 300, 182, 64, 16, kKnopf | BS_DEFPUSHBUTTON},
    {"BUTTON", IDCANCEL, "Schließen", 368, 182, 60, 16, kKnopf},
};

const TDialogVorlage kVorlage = {IDD_BAUTEILINFO,
                                 "Bauteil-Info",
                                 0,
                                 0,
                                 436,
                                 204,
                                 "MS Sans Serif",
                                 8,
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE,
                                 kSteuer,
                                 std::size(kSteuer)};

struct TTitel {
    const char* name;
    const char* einheit;
};
// Each column has a name and a unit text. Column 0 keeps its name in both header modes.
const TTitel kTitel[kSchichtSpalten] = {
    {"Baustoff", "Baustoff"}, {"Dicke", "[mm]"}, {"Dichte", "[kg/m³]"}, {"Fl.masse", "[kg/m²]"},
    {"lambda", "[W/mK]"},     {"R", "[m²K/W]"},  {"µ_min", "[ - ]"},    {"µ_max", "[ - ]"},
    {"s_d", "[ m ]"},         {"C", "[J/kgK]"},  {"W_T", "[kg/m²]"},    {"W_V", "[kg/m²]"},
};
const int kBreiten[kSchichtSpalten] = {120, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, -1};

// The format attribute lets the compiler check the arguments against the format string.
std::string F(const char* format, ...) __attribute__((format(printf, 1, 2)));
// With the decimal separator the program shows numbers with (a comma unless set otherwise),
// as the component editor shows the same values.
std::string F(const char* format, ...) {
    unsigned char puffer[128];
    va_list args;
    va_start(args, format);
    QKS_vsprintf(puffer, sizeof puffer, format, args);
    va_end(args);
    return reinterpret_cast<const char*>(puffer);
}

// Same decimals rule as ZahlText, for example 17.5 gives "17,5" with the comma separator.
std::string Dicke(double wert) {
    return F("%1.*lf", wert >= 100 ? 0 : wert >= 10 ? 1 : 2, wert);
}

// All kSchichtSpalten cells exist up front, so the builders can assign cells 0 to 11 by index
// without checking.
TBaumZeileninhalt LeereZeile() {
    TBaumZeileninhalt z;
    z.zellen.resize(kSchichtSpalten);
    return z;
}

} // namespace

void BauteilInfoVorlageRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kVorlage);
}

// A column outside the range gives an empty title.
std::string BauteilInfoSpaltenTitel(int spalte, bool einheiten) {
    if (spalte < 0 || spalte >= kSchichtSpalten) {
        return {};
    }
    return Utf8NachAnsi(einheiten && spalte > 0 ? kTitel[spalte].einheit : kTitel[spalte].name);
}

// Position texts exist only for type 4 (Lage 0 to 4) and type 5 (Erdreichart 0 to 3). Any other
// type or value out of range gives an empty text.
std::string BauteilLageText(const TRBauteil& b) {
    static const UINT kDecke[5] = {7467, 7468, 7469, 7470, 7471};
    static const UINT kErdreich[4] = {7252, 7245, 7472, 7254};
    if (b.Bauteilart == 4 && b.Lage >= 0 && b.Lage < 5) {
        return LadeText(kDecke[b.Lage]);
    }
    if (b.Bauteilart == 5 && b.Erdreichart >= 0 && b.Erdreichart < 4) {
        return LadeText(kErdreich[b.Erdreichart]);
    }
    return {};
}

std::vector<TBaumZeileninhalt> BauteilInfoZeilen(const TRBauteil& b, const TEinfachBauteil& eb) {
    std::vector<TBaumZeileninhalt> zeilen;
    const std::string uebergang = LadeText(7373);
    const bool zeigbar = BauteilwerteZeigbar(b);
    // The moisture check has produced values, on a U-value that could be formed.
    const bool feuchte = zeigbar && eb.Diffusion.m_W_T >= -1999;

    TBaumZeileninhalt innen = LeereZeile();
    innen.kopf = LadeText(7374);
    innen.zellen[0].text = uebergang;
    innen.zellen[5].text = F("%4.3lf", b.R_si);
    zeilen.push_back(innen);

    for (int i = 0; i < eb.AnzahlSchichten(); ++i) {
        const TSchicht& s = *eb.Schicht(i);
        TBaumZeileninhalt z = LeereZeile();
        auto& c = z.zellen;
        c[0].text = std::string(s.Name, strnlen(s.Name, sizeof s.Name));
        c[1].text = Dicke(s.Dicke);
        c[2].text = F("%1.0lf", s.Rohdichte);
        c[3].text = s.Flaechenmasse == -1 ? std::string("-") : F("%1.0lf", s.Flaechenmasse);
        // A zero-thickness layer without lambda still shows numbers: its R is written as 0.000
        // rather than dividing by a near-zero lambda.
        if (s.Dicke > 0 && !(s.Lambda > 0.000001)) {
            // No thermal conductivity: the layer has no resistance to show.
            c[4].text = c[5].text = "--";
        } else {
            c[4].text = F("%4.3lf", s.Lambda);
            // For example, 175 mm at lambda 0.035 gives 175 / 1000 / 0.035 = 5.000.
            c[5].text = F("%4.3lf", s.Lambda <= 0.000001 ? 0.0 : s.Dicke / 1000 / s.Lambda);
        }
        // Of the two µ cells, the one the layer uses is black and the other grey. For a share
        // without layers, both are grey.
        if (eb.OhneSchichten) {
            c[6].textfarbe = c[7].textfarbe = kGrau;
        } else {
            c[6].textfarbe = s.muObererWert ? kGrau : kSchwarz;
            c[7].textfarbe = s.muObererWert ? kSchwarz : kGrau;
        }
        // A system material stops here, so its c, W_T and W_V cells stay empty.
        if (s.Schluessel.IsSystemBaustoff()) {
            c[6].text = c[7].text = c[8].text = "-";
            zeilen.push_back(z);
            continue;
        }
        if (s.s_dDirekt) {
            c[6].text = c[7].text = "-";
        } else {
            c[6].text = F("%1.0lf", s.muMin);
            c[7].text = F("%1.0lf", s.muMax);
        }
        // For example, 12.3 gives "12", 2.34 gives "2.3" and 0.25 gives "0.25".
        c[8].text = F("%1.*lf", s.s_d >= 10 ? 0 : s.s_d >= 1 ? 1 : 2, s.s_d);
        c[9].text = F("%1.0lf", s.c);
        if (feuchte) {
            c[10].text = F("%4.3lf", s.m_W[0]);
            c[11].text = F("%4.3lf", s.m_V);
        } else {
            c[10].text = c[11].text = "-";
        }
        zeilen.push_back(z);
    }

    TBaumZeileninhalt aussen = LeereZeile();
    aussen.kopf = LadeText(7375);
    aussen.zellen[0].text = uebergang;
    aussen.zellen[5].text = F("%4.3lf", b.R_se);
    zeilen.push_back(aussen);

    TBaumZeileninhalt summe = LeereZeile();
    summe.kopf = LadeText(7364);
    auto& c = summe.zellen;
    c[1].text = F("%1.0lf", eb.Gesamtdicke);
    c[3].text = F("%1.0lf", eb.Flaechenmasse);
    // R total is 1 / U, for example U 0.250 gives 4.000. A U below 1e-6 shows "--" instead of
    // dividing.
    c[5].text = zeigbar && eb.U >= 0.000001 ? F("%4.3lf", 1.0 / eb.U) : std::string("--");
    c[9].text = "-";
    if (feuchte) {
        const double sd = eb.s_dSumme;
        // The thresholds are ten times higher than for a single layer's s_d, since the sum is
        // larger.
        c[8].text = F("%1.*lf", sd >= 1000 ? 0 : sd >= 100 ? 1 : 2, sd);
        c[10].text = F("%4.3lf", eb.Diffusion.m_W_T);
        c[11].text = F("%4.3lf", eb.Diffusion.m_V);
    } else {
        c[8].text = c[10].text = c[11].text = "-";
    }
    for (auto& zelle : c) {
        zelle.hintergrund = kSummenfarbe;
    }
    zeilen.push_back(summe);
    return zeilen;
}

// ---- TBauteilInfoDialog ----

TBauteilInfoDialog::TBauteilInfoDialog(TWindow* parent, int resId, TRBauteil* bauteil)
    : TDialog(parent, (BauteilInfoVorlageRegistrieren(), resId)), Bauteil(bauteil),
      kopfschrift_("MS Sans Serif", -MulDiv(8, 96, 72), 0, 0, 0, FW_BOLD),
      schrift_("MS Sans Serif", -MulDiv(8, 96, 72)) {
    // BauteilInfoVorlageRegistrieren runs, through the comma operator, before TDialog receives
    // resId, so the template exists when the dialog is created.
    new TStatic(this, IDC_BI_INFO_NAME);
    new TStatic(this, IDC_BI_INFO_ART);
    new TStatic(this, IDC_BI_INFO_LAGE);
    new TStatic(this, IDC_BI_INFO_U);
    new TStatic(this, IDC_BI_INFO_HINDERNIS);
    bereiche_ = new TComboBox(this, IDC_BI_INFO_BEREICH);
    tabelle_ = new TSftTree(this, IDC_BI_INFO_TABELLE);
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDCANCEL, 3124);
    // The share numbered 0 is shown first; if several carry 0, the last one wins.
    if (Bauteil) {
        for (TEinfachBauteil* eb : Bauteil->Flaechenanteile) {
            if (eb->BereichNr == 0) {
                Bereich = eb;
            }
        }
    }
}

TBauteilInfoDialog::~TBauteilInfoDialog() = default;

void TBauteilInfoDialog::SetupWindow() {
    TDialog::SetupWindow();
    // Without a component, every control stays empty and the table gets no columns.
    if (!Bauteil) {
        return;
    }
    static_cast<TStatic*>(ChildWithId(IDC_BI_INFO_NAME))
        ->SetText(std::string(Bauteil->Name, strnlen(Bauteil->Name, sizeof Bauteil->Name)).c_str());
    static_cast<TStatic*>(ChildWithId(IDC_BI_INFO_ART))
        ->SetText(BauteilartName(Bauteil->Bauteilart).c_str());
    static_cast<TStatic*>(ChildWithId(IDC_BI_INFO_LAGE))
        ->SetText(BauteilLageText(*Bauteil).c_str());
    // A U-value formed over a gap in the inputs is not shown; the input is named instead.
    const std::string hindernis = UWertHindernis(*Bauteil);
    static_cast<TStatic*>(ChildWithId(IDC_BI_INFO_U))
        ->SetText(hindernis.empty() ? F("%4.3lf", Bauteil->U).c_str() : "--");
    static_cast<TStatic*>(ChildWithId(IDC_BI_INFO_HINDERNIS))->SetText(hindernis.c_str());
    // The combo entries follow the order of Flaechenanteile. The selected entry is the one whose
    // position equals the current share's BereichNr.
    int i = 0;
    for (TEinfachBauteil* eb : Bauteil->Flaechenanteile) {
        bereiche_->AddString(BereichEintrag(*eb, i).c_str());
        if (Bereich && i == Bereich->BereichNr) {
            bereiche_->SetSelIndex(i);
        }
        ++i;
    }
    TBaumSpalte spalten[kSchichtSpalten];
    // The titles are kept here so that the c_str pointers handed to SpaltenSetzen stay valid while
    // it runs.
    std::string titel[kSchichtSpalten];
    for (int s = 0; s < kSchichtSpalten; ++s) {
        titel[s] = BauteilInfoSpaltenTitel(s, false);
        spalten[s] = {kBreiten[s], s == 0 ? BL_LINKS : BL_RECHTS, 0, titel[s].c_str()};
    }
    tabelle_->SpaltenSetzen(spalten, kSchichtSpalten);
    tabelle_->ZeilenkopfTitel("[ ? ]");
    // Room for the row heads "Innen", "Außen" and "Summe".
    tabelle_->ZeilenkopfBreite(48);
    tabelle_->KopfschriftSetzen(kopfschrift_);
    tabelle_->SchriftSetzen(schrift_);
    TBaumFarben farben = tabelle_->Farben();
    farben.hintergrund = 0xFFFFFF;
    tabelle_->FarbenSetzen(farben);
    TabelleFuellen();
}

void TBauteilInfoDialog::TabelleFuellen() {
    // Clearing first keeps rows from piling up when another share is chosen. With no share, the
    // table stays empty.
    tabelle_->AlleLoeschen();
    if (!Bauteil || !Bereich) {
        return;
    }
    for (const TBaumZeileninhalt& z : BauteilInfoZeilen(*Bauteil, *Bereich)) {
        const int r = tabelle_->ZeileEinfuegen(-1, z.zellen[0].text.c_str());
        tabelle_->ZeilenkopfSetzen(r, z.kopf.c_str());
        // Column 0 was set when the row was inserted, and empty texts are skipped. Cell colours
        // are written only where they differ from the defaults.
        for (int s = 1; s < int(z.zellen.size()); ++s) {
            const TBaumZellinhalt& c = z.zellen[std::size_t(s)];
            if (!c.text.empty()) {
                tabelle_->ZellTextSetzen(r, s, c.text.c_str());
            }
        }
        for (int s = 0; s < int(z.zellen.size()); ++s) {
            const TBaumZellinhalt& c = z.zellen[std::size_t(s)];
            if (c.textfarbe != kStandardfarbe || c.hintergrund != kKeinHintergrund) {
                TBaumZelle zelle;
                zelle.zeile = r;
                zelle.spalte = s;
                zelle.textfarbe = c.textfarbe;
                zelle.hintergrund = c.hintergrund;
                tabelle_->ZelleSchreiben(zelle);
            }
        }
    }
    tabelle_->ObersteZeileSetzen(0);
    // A share without layers keeps its rows visible but disables the table.
    tabelle_->EnableWindow(!Bereich->OhneSchichten);
    // Heads and values whole (the table scrolls sideways when it grows wider).
    SpaltenEinpassen(*tabelle_);
}

void TBauteilInfoDialog::BereichGewaehlt() {
    const int wahl = bereiche_->GetSelIndex();
    Bereich = nullptr;
    if (Bauteil) {
        for (TEinfachBauteil* eb : Bauteil->Flaechenanteile) {
            // Combo positions are matched against BereichNr. If no share matches, Bereich stays
            // null and TabelleFuellen leaves the table empty.
            if (eb->BereichNr == wahl) {
                Bereich = eb;
            }
        }
    }
    TabelleFuellen();
}

void TBauteilInfoDialog::KopfSetzen() {
    // Starts at column 1, because column 0 has the same title in both modes.
    for (int s = 1; s < kSchichtSpalten; ++s) {
        tabelle_->UeberschriftSetzen(s, BauteilInfoSpaltenTitel(s, Einheiten).c_str());
    }
    SpaltenEinpassen(*tabelle_);
}

void TBauteilInfoDialog::KopfKlick() {
    Einheiten = !Einheiten;
    KopfSetzen();
}

bool TBauteilInfoDialog::Find(TEreignis& e) {
    using T = TBauteilInfoDialog;
    // The answer table is built once, on the first call. Events it does not handle go on to
    // TDialog::Find.
    static const TAntworten<T> tabelle = [] {
        TAntworten<T> t;
        t.Meldung(IDC_BI_INFO_BEREICH, CBN_SELCHANGE, &T::BereichGewaehlt)
            .Meldung(IDC_BI_INFO_TABELLE, BLN_KOPF_KLICK, &T::KopfKlick);
        return t;
    }();
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}
