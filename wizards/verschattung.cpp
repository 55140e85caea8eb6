// The shading form, its tables and the start function of the shading wizard.
#include "wizards/verschattung.h"

#include "wizards/wizard_bausteine.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <iterator>

using namespace formulare;
using zodudovu::A;

namespace {

// F_c of sun-protection devices: row, value as the button shows and writes it, description.
struct TFcZeile {
    // Row label shown to the left of the value button.
    const char* zeile;
    // Button caption with a decimal comma; a click copies this caption as it is into the F_c edit.
    const char* wert;
    // Text id looked up through zodudovu::Text, both for the row's description label and for the
    // text a click writes into the description edit.
    UINT text;
};
// Both F_c pages are built from these nine rows; at 30 pixels per row from y = 56, the last row
// sits at y = 296, above the edits at y = 360.
constexpr TFcZeile kFc[] = {
    {"1", "1,0", 243},   {"2.1", "0,75", 244}, {"2.2", "0,8", 245},
    {"2.3", "0,9", 246}, {"3.1", "0,25", 247}, {"3.2", "0,3", 248},
    {"3.3", "0,5", 249}, {"3.4", "0,4", 250},  {"3.5", "0,5", 251},
};

// Partial irradiation factors: per row the angle and the six columns S, O/W, N at 45° and
// at 55° northern latitude, as the cells show them.
struct TWinkelZeile {
    const char* winkel;
    // Columns 0 to 2 belong to 45° and columns 3 to 5 to 55°, each group in the order S, O/W, N.
    const char* werte[6];
};
// Five rows here and four in each of the other two tables; WinkelSeite hardcodes these row counts,
// so a row added to a table must be counted there as well.
constexpr TWinkelZeile kVerbauung[] = {
    {"0°", {"1,00", "1,00", "1,00", "1,00", "1,00", "1,00"}},
    {"10°", {"0,97", "0,95", "1,00", "0,94", "0,92", "0,99"}},
    {"20°", {"0,85", "0,82", "0,98", "0,68", "0,75", "0,95"}},
    {"30°", {"0,62", "0,70", "0,94", "0,49", "0,62", "0,92"}},
    {"40°", {"0,46", "0,61", "0,90", "0,40", "0,56", "0,89"}},
};
constexpr TWinkelZeile kUeberhang[] = {
    {"0°", {"1,00", "1,00", "1,00", "1,00", "1,00", "1,00"}},
    {"30°", {"0,90", "0,89", "0,91", "0,93", "0,91", "0,91"}},
    {"45°", {"0,74", "0,76", "0,80", "0,80", "0,79", "0,80"}},
    {"60°", {"0,50", "0,58", "0,66", "0,60", "0,61", "0,65"}},
};
constexpr TWinkelZeile kSeitenwinkel[] = {
    {"0°", {"1,00", "1,00", "1,00", "1,00", "1,00", "1,00"}},
    {"30°", {"0,94", "0,92", "1,00", "0,94", "0,91", "0,99"}},
    {"45°", {"0,84", "0,84", "1,00", "0,86", "0,83", "0,99"}},
    {"60°", {"0,72", "0,75", "1,00", "0,74", "0,75", "0,99"}},
};

} // namespace

TFormVerschattung::TFormVerschattung(TComponent* AOwner) : TForm(AOwner) {
    Name = "FormVerschattung";
    SetCaption(A("Verschattung"));
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(620);
    SetClientHeight(470);

    PanelKnoepfe = new TPanel(this);
    PanelKnoepfe->SetParent(this);
    PanelKnoepfe->SetAlign(TAlign::alBottom);
    PanelKnoepfe->SetHeight(44);
    PanelKnoepfe->SetBevelOuter(TPanelBevel::bvNone);
    PageControl1 = new TPageControl(this);
    PageControl1->Name = "PageControl1";
    PageControl1->SetParent(this);
    PageControl1->SetAlign(TAlign::alClient);

    // Footer buttons share y = 8 and a size of 96 × 28; Weiter and Fertig both sit at x = 402
    // because only one of them is shown at a time.
    BitBtnHilfe = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnHilfe", 10, "&Hilfe");
    BitBtnUebernehmen =
        zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnUebernehmen", 112, "Übernehmen");
    BitBtnZurueck = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnZurueck", 300, "< &Zurück");
    BitBtnWeiter = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnWeiter", 402, "&Weiter >");
    BitBtnFertig = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnFertig", 402, "&Fertig");
    // Built by hand with the bkCancel kind, at x = 512 next to the others.
    BitBtnAbbrechen = new TBitBtn(this);
    BitBtnAbbrechen->Name = "BitBtnAbbrechen";
    BitBtnAbbrechen->SetParent(PanelKnoepfe);
    BitBtnAbbrechen->SetKind(TBitBtnKind::bkCancel);
    BitBtnAbbrechen->SetBounds(512, 8, 96, 28);
    BitBtnUebernehmen->Hide();
    // Enter goes on, and on the last page finishes: whichever of the two is shown.
    BitBtnWeiter->SetDefault(true);
    BitBtnFertig->SetDefault(true);
    // mrOk closes the modal form, and StartVerschattungWizard reads the edits back only on this
    // result.
    BitBtnFertig->SetModalResult(mrOk);
    BitBtnWeiter->OnClick = [this](TObject* s) { BitBtnWeiterClick(s); };
    BitBtnZurueck->OnClick = [this](TObject* s) { BitBtnZurueckClick(s); };
    BitBtnHilfe->OnClick = [this](TObject* s) { BitBtnHilfeClick(s); };
    // The tab order inside the panel follows this list, and the panel itself goes behind the
    // form's other controls.
    zodudovu::KnopfreiheOrdnen(PanelKnoepfe, {BitBtnWeiter, BitBtnFertig, BitBtnZurueck,
                                              BitBtnUebernehmen, BitBtnAbbrechen, BitBtnHilfe});

    // FcSeite and WinkelSeite store their pages by index into Seiten, so the six slots must exist
    // before they run.
    Seiten.resize(6);
    // Page 0 is built like page 1, but the buttons never lead there: Weiter acts from index 1 on
    // and Zurück stops at 1. Pages join the control in index order 0 to 5, which the index checks
    // in the handlers rely on.
    FcSeite(0, EditAbminderungVariabelText, EditAbminderungVariabel, "VariableAbminderungsfaktoren",
            "Bewegliche Sonnenschutz- vorrichtungen",
            "Abminderungsfaktoren nach DIN V4108-6 Tabelle 6");
    FcSeite(1, EditAbminderungFixText, EditAbminderungFix, "FixeAbminderungsfaktoren",
            "Sonnenschutz- vorrichtungen", "Quelle: DIN V4108-6 Tabelle 7");
    // The builders create these edits with empty names, so they are named here.
    EditAbminderungVariabelText->Name = "EditAbminderungVariabelText";
    EditAbminderungVariabel->Name = "EditAbminderungVariabel";
    EditAbminderungFixText->Name = "EditAbminderungFixText";
    EditAbminderungFix->Name = "EditAbminderungFix";
    // Placed at y = 392, below the edits of page 1 at y = 360.
    zodudovu::Beschriftung(this, Seiten[1], 16, 392, 580,
                           "Nach DIN V 4108-6 Tabelle D.3 Spalte 11 wird unabh. der gewählten "
                           "Einstellung mit einem F_c-Wert = 1,0 gerechnet.");
    // WinkelSeite picks its table by index, so 2, 3 and 4 must stay paired with the obstruction,
    // overhang and side-fin tables.
    WinkelSeite(2, "Verbauungswinkel", "Verbauungswinkel", "Quelle DIN V4108-6 Tabelle 9",
                "EditVerbauungswinkel", "EditFVerbauung", EditVerbauungswinkel, EditFVerbauung);
    WinkelSeite(3, "Überghangwinkel", "Überhangwinkel", "Quelle DIN V4108-6 Tabelle 10",
                "EditUeberhangswinkel", "EditFUeberhang", EditUeberhangswinkel, EditFUeberhang);
    WinkelSeite(4, "Seitenwinkel", "Seitenwinkel", "Quelle DIN V4108-6 Tabelle 11",
                "EditSeitenwinkel", "EditFSeitenwinkel", EditSeitenwinkel, EditFSeitenwinkel);
    Seiten[5] = zodudovu::Seite(this, PageControl1, "Fertig", "Fertig", "Fertigstellen");
    zodudovu::Beschriftung(this, Seiten[5], 16, 50, 560,
                           "Sie haben die Werte für die Verschattung eingestellt.");
    zodudovu::Beschriftung(this, Seiten[5], 16, 80, 560,
                           "Mit \"Fertig\" übernehmen Sie die Werte, mit \"Zurück\" können Sie "
                           "die Eingaben noch ändern.",
                           false, 34);

    // Every showing starts again on page 1 with only Weiter visible.
    OnShow = [this](TObject* s) { FormShow(s); };
    PageControl1->SetActivePage(Seiten[1]);
}

TFormVerschattung::~TFormVerschattung() = default;

// Builds one F_c page: the title and source line, then per kFc entry a row of label, value button
// and description, then the description edit and the value edit below. A click on a row's button
// fills both edits at once.
void TFormVerschattung::FcSeite(int index, TEdit*& text, TEdit*& wert, const char* name,
                                const char* titel, const char* quelle) {
    TTabSheet* s = zodudovu::Seite(this, PageControl1, name, name, titel);
    Seiten[std::size_t(index)] = s;
    zodudovu::Beschriftung(this, s, 16, 34, 560, quelle);
    // At most 80 bytes, one short of the 81-byte text fields of TVerschattungDaten.
    text = zodudovu::TextFeld(this, s, "", 16, 360, 470, 80);
    // Range 0 to 1, checked when the edit is left.
    wert = zodudovu::ZahlFeld(this, s, "", 500, 360, 60, 0, 1);
    zodudovu::Beschriftung(this, s, 500, 342, 60, "F_c");
    zodudovu::Beschriftung(this, s, 16, 342, 400, "Sonnenschutzvorrichtung");
    int y = 56;
    for (const TFcZeile& z : kFc) {
        zodudovu::Beschriftung(this, s, 16, y + 3, 30, z.zeile);
        TButton* b = zodudovu::Schalter(this, s, "", 50, y, 50, 22, z.wert);
        // The description is Windows-1252 already.
        auto* l = new TLabel(this);
        l->SetParent(s);
        l->SetAutoSize(false);
        l->SetCaption(zodudovu::Text(z.text));
        l->SetBounds(110, y + 3, 490, 17);
        // The handler keeps its own copies of the two edit pointers and the id; the edits and the
        // button it touches are all owned by the form.
        TEdit* t = text;
        TEdit* w = wert;
        const UINT id = z.text;
        b->OnClick = [t, w, b, id](TObject*) {
            w->SetText(b->Caption());
            t->SetText(zodudovu::Text(id));
        };
        // index is only 0 or 1 here, matching the two slots of FcKnoepfe.
        FcKnoepfe[index].push_back(b);
        y += 30;
    }
}

// Builds one angle table page: the two latitude headings, six column heads, a row of cell buttons
// per angle, and below them the angle edit (0 to 100) and the factor edit (0 to 1). A click on a
// cell writes its row's angle and its own caption into those two edits.
void TFormVerschattung::WinkelSeite(int index, const char* caption, const char* titel,
                                    const char* quelle, const char* winkelName,
                                    const char* faktorName, TEdit*& winkel, TEdit*& faktor) {
    TTabSheet* s = zodudovu::Seite(this, PageControl1, caption, caption, titel);
    Seiten[std::size_t(index)] = s;
    zodudovu::Beschriftung(this, s, 16, 34, 560, quelle);
    const TWinkelZeile* tabelle = index == 2 ? kVerbauung : index == 3 ? kUeberhang : kSeitenwinkel;
    // Five rows for obstruction and four for overhang and side fins, which are the sizes of the
    // three tables.
    const int zeilen = index == 2 ? int(std::size(kVerbauung)) : 4;
    constexpr int x0 = 110;
    constexpr int breite = 64;
    zodudovu::Beschriftung(this, s, x0, 60, 3 * breite, " 45° n.B.");
    zodudovu::Beschriftung(this, s, x0 + 3 * breite + 12, 60, 3 * breite, "55°n.B");
    const char* koepfe[3] = {"S", "O / W", "N"};
    for (int sp = 0; sp < 6; ++sp) {
        // Columns are 64 pixels wide, and the 55° group starts 12 pixels further right: sp = 3
        // gives 110 + 192 + 12 = 314.
        int x = x0 + sp * breite + (sp >= 3 ? 12 : 0);
        zodudovu::Beschriftung(this, s, x + 4, 80, breite - 8, koepfe[sp % 3]);
    }
    winkel = zodudovu::ZahlFeld(this, s, winkelName, 200, 300, 60, 0, 100);
    faktor = zodudovu::ZahlFeld(this, s, faktorName, 440, 300, 60, 0, 1);
    zodudovu::Beschriftung(this, s, 16, 303, 180, titel);
    zodudovu::Beschriftung(this, s, 264, 303, 20, "°");
    zodudovu::Beschriftung(this, s, 330, 303, 110, "Teilfaktor");
    // Rows run from y = 102 in steps of 30; the fifth obstruction row sits at y = 222, above the
    // edits at y = 300.
    int y = 102;
    for (int z = 0; z < zeilen; ++z) {
        zodudovu::Beschriftung(this, s, 40, y + 3, 60, tabelle[z].winkel);
        std::vector<TButton*> reihe;
        for (int sp = 0; sp < 6; ++sp) {
            int x = x0 + sp * breite + (sp >= 3 ? 12 : 0);
            TButton* b =
                zodudovu::Schalter(this, s, "", x, y, breite - 6, 24, tabelle[z].werte[sp]);
            TEdit* w = winkel;
            TEdit* f = faktor;
            // The angle of the row without its degree sign: the edit takes numbers only.
            std::string text = A(tabelle[z].winkel);
            // For "30°" the first non-digit is at position 2, leaving "30"; a string of digits
            // only gives npos and stays whole.
            text = text.substr(0, text.find_first_not_of("0123456789"));
            b->OnClick = [w, f, b, text](TObject*) {
                w->SetText(text);
                f->SetText(b->Caption());
            };
            reihe.push_back(b);
        }
        // index - 2 maps pages 2 to 4 onto slots 0 to 2 of Zellen.
        Zellen[index - 2].push_back(std::move(reihe));
        y += 30;
    }
}

// Fills every edit from the record. Text fields are read up to their first zero byte but never
// past their size; factors get two decimals and angles none, so 0.75 shows as "0.75" and 30 as
// "30".
void TFormVerschattung::DatenZeigen(const TVerschattungDaten& d) {
    using zodudovu::FeldText;
    using zodudovu::ZahlAlsText;
    EditAbminderungVariabelText->SetText(FeldText(d.BeweglichText, sizeof d.BeweglichText));
    EditAbminderungVariabel->SetText(ZahlAlsText(d.FcBeweglich, 2));
    EditAbminderungFixText->SetText(FeldText(d.SonnenschutzText, sizeof d.SonnenschutzText));
    EditAbminderungFix->SetText(ZahlAlsText(d.Fc, 2));
    EditFVerbauung->SetText(ZahlAlsText(d.FVerbauung, 2));
    EditFUeberhang->SetText(ZahlAlsText(d.FUeberhang, 2));
    EditFSeitenwinkel->SetText(ZahlAlsText(d.FSeitenwinkel, 2));
    EditVerbauungswinkel->SetText(ZahlAlsText(d.Verbauungswinkel, 0));
    EditUeberhangswinkel->SetText(ZahlAlsText(d.Ueberhangswinkel, 0));
    EditSeitenwinkel->SetText(ZahlAlsText(d.Seitenwinkel, 0));
}

// Reads every edit back into the record. Text goes in bounded by the field size, and a number edit
// that holds no leading number gives 0.
void TFormVerschattung::DatenLesen(TVerschattungDaten& d) const {
    using zodudovu::FeldSetzen;
    using zodudovu::ZahlAusText;
    FeldSetzen(d.BeweglichText, sizeof d.BeweglichText, EditAbminderungVariabelText->Text());
    d.FcBeweglich = ZahlAusText(EditAbminderungVariabel->Text());
    FeldSetzen(d.SonnenschutzText, sizeof d.SonnenschutzText, EditAbminderungFixText->Text());
    d.Fc = ZahlAusText(EditAbminderungFix->Text());
    d.FVerbauung = ZahlAusText(EditFVerbauung->Text());
    d.FUeberhang = ZahlAusText(EditFUeberhang->Text());
    d.FSeitenwinkel = ZahlAusText(EditFSeitenwinkel->Text());
    d.Verbauungswinkel = ZahlAusText(EditVerbauungswinkel->Text());
    d.Ueberhangswinkel = ZahlAusText(EditUeberhangswinkel->Text());
    d.Seitenwinkel = ZahlAusText(EditSeitenwinkel->Text());
}

// Page 1 is the first page reached, so Zurück starts hidden because there is nothing to go back
// to.
void TFormVerschattung::FormShow(TObject*) {
    PageControl1->SetActivePage(Seiten[1]);
    BitBtnWeiter->Show();
    BitBtnFertig->Hide();
    BitBtnZurueck->Hide();
}

// From pages 1 to 3 it moves one page on; from page 4 it moves to the closing page and swaps
// Weiter for Fertig. The buttons change only when the page switch succeeds, and on page 0 or 5
// nothing happens.
void TFormVerschattung::BitBtnWeiterClick(TObject*) {
    const int i = PageControl1->ActivePageIndex();
    if (i >= 1 && i <= 3) {
        if (PageControl1->SetActivePage(Seiten[std::size_t(i + 1)])) {
            BitBtnWeiter->Show();
            BitBtnZurueck->Show();
        }
    } else if (i == 4) {
        if (PageControl1->SetActivePage(Seiten[5])) {
            BitBtnWeiter->Hide();
            BitBtnFertig->Show();
            BitBtnZurueck->Show();
        }
    }
}

// Moves one page back from pages 2 to 5. Landing on page 1 hides Zurück, and leaving the closing
// page brings Weiter back in place of Fertig.
void TFormVerschattung::BitBtnZurueckClick(TObject*) {
    const int i = PageControl1->ActivePageIndex();
    if (i < 2 || i > 5 || !PageControl1->SetActivePage(Seiten[std::size_t(i - 1)])) {
        return;
    }
    if (i == 2) {
        BitBtnZurueck->Hide();
    }
    BitBtnWeiter->Show();
    BitBtnFertig->Hide();
}

// Pages 1 to 5 each map to their own help context; page 0 falls to 0, which HilfeZeigen answers
// with a message box instead of the help file.
DWORD TFormVerschattung::HilfeKontext() const {
    switch (PageControl1->ActivePageIndex()) {
    case 1:
        return 1326;
    case 2:
        return 1327;
    case 3:
        return 1328;
    case 4:
        return 1329;
    case 5:
        return 1383;
    default:
        return 0;
    }
}

void TFormVerschattung::BitBtnHilfeClick(TObject*) {
    zodudovu::HilfeZeigen(HilfeKontext());
}

bool StartVerschattungWizard(TVerschattungDaten* daten, const char* hilfePfad, void* parent) {
    zodudovu::StartVorbereiten(hilfePfad, parent);
    // With no owner, nothing else frees the form, so it is deleted here after ShowModal returns.
    auto* form = new TFormVerschattung(nullptr);
    if (daten) {
        form->DatenZeigen(*daten);
    }
    // Only Fertig carries mrOk; any other result leaves the record as it was.
    bool ok = form->ShowModal() == mrOk;
    if (ok && daten) {
        form->DatenLesen(*daten);
    }
    delete form;
    return ok;
}
