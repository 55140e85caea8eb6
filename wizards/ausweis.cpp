// The certificate form, its handlers and the start function of the certificate wizard.
#include "wizards/ausweis.h"

#include "wizards/wizard_bausteine.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <algorithm>
#include <cstring>

using namespace formulare;
using zodudovu::A;
using zodudovu::Beschriftung;

namespace {

// Two columns: the left one (x 16, 240 wide) holds each page's source line and explanation, the
// right one (x 272, 400 wide) the controls.
constexpr int kLinks = 16;
constexpr int kLinksBreite = 240;
constexpr int kRechts = 272;
constexpr int kRechtsBreite = 400;

// The entries of "Art der Beheizung" before "Eigene Eingabe" are texts 201 to 211.
constexpr int kEigenerEnergietraeger = 11;
// Index of "Eigene Eingabe" in the hot-water list, after its two fixed texts 212 and 213.
constexpr int kEigenesWarmwasser = 2;

// A text into the first n bytes of a field, the rest of those n bytes zero; the bytes behind
// them stay as the caller left them.
void TextSchreiben(char* feld, std::size_t n, const std::string& text) {
    // Callers pass 49 for the 50-byte proof texts, so their last byte is not written here; a text
    // of 49 bytes or more fills all 49 with no zero among them.
    std::memset(feld, 0, n);
    std::memcpy(feld, text.data(), std::min(n, text.size()));
}

// N is taken from the array type, so FeldText gets the full length of the field.
template <std::size_t N> void TextZeigen(TEdit* e, const char (&feld)[N]) {
    e->SetText(zodudovu::FeldText(feld, N));
}

} // namespace

TFormEBAusweis::TFormEBAusweis(TComponent* AOwner) : TForm(AOwner) {
    Name = "FormEBAusweis";
    SetCaption(A("Energiebedarfsausweis"));
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(688);
    SetClientHeight(531);

    // The button panel is docked to the bottom before the page control fills the rest of the
    // client area.
    PanelKnoepfe = new TPanel(this);
    PanelKnoepfe->SetParent(this);
    PanelKnoepfe->SetAlign(TAlign::alBottom);
    PanelKnoepfe->SetHeight(44);
    PanelKnoepfe->SetBevelOuter(TPanelBevel::bvNone);
    PageControl1 = new TPageControl(this);
    PageControl1->Name = "PageControl1";
    PageControl1->SetParent(this);
    PageControl1->SetAlign(TAlign::alClient);

    BitBtnFertig = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnFertig", 372, "&Anzeigen");
    // The record is written by BitBtnFertigClick when OK is clicked; Cancel closes with mrCancel
    // without calling DatenSchreiben.
    BitBtnFertig->SetModalResult(mrOk);
    BitBtnFertig->SetDefault(true);
    BitBtnFertig->OnClick = [this](TObject* s) { BitBtnFertigClick(s); };
    BitBtnAbbrechen = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnAbbrechen", 476, "Abbrechen");
    BitBtnAbbrechen->SetModalResult(mrCancel);
    BitBtnAbbrechen->SetCancel(true);
    BitBtnHilfe = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnHilfe", 580, "&Hilfe");
    BitBtnHilfe->OnClick = [this](TObject* s) { HilfeBtOnClick(s); };
    zodudovu::KnopfreiheOrdnen(PanelKnoepfe, {BitBtnFertig, BitBtnAbbrechen, BitBtnHilfe});

    // One handler for the plain edits and boxes: it only marks the record as changed.
    auto geaendert = [this](TObject* s) { DatenGeandert(s); };

    // ---- Anlagen ----
    TabSheetAnlagen = Seite("TabSheetAnlagen", "Anlagen", "Anlagen zum Energiebedarfsausweis",
                            "Dem Energiebedarfsausweis können Berechnungsblätter und "
                            "Protokolle als Anlage beigefügt werden. Kreuzen Sie an, welche "
                            "Anlagen dem Ausweis beigefügt sind.");
    const char* anlagen[4] = {
        "Anlagentechnik: Berechnungsblätter sind als Anlage beigefügt",
        "Wärmebrücken: Berechnungen sind als Anlage beigefügt",
        "Dichtheit: Messprotokoll ist als Anlage beigefügt",
        "Sommerlicher Wärmeschutz: Berechnungsblätter sind als Anlage beigefügt"};
    const char* anlagenNamen[4] = {"CheckBoxAnlagentechnik", "CheckBoxWaermebruecken",
                                   "CheckBoxDichtheit", "CheckBoxSommer"};
    // Four boxes stacked 40 pixels apart from y 60, so box 3 sits at y 180.
    for (int i = 0; i < 4; ++i) {
        CheckBoxAnlagen[i] = zodudovu::Kasten(this, TabSheetAnlagen, anlagenNamen[i], kRechts,
                                              60 + 40 * i, kRechtsBreite, anlagen[i]);
        CheckBoxAnlagen[i]->SetHeight(34);
        CheckBoxAnlagen[i]->OnClick = geaendert;
    }

    // ---- Beheizung ----
    TabSheetAVV = Seite("TabSheetAVV", "Beheizung", "Beheizung und Warmwasserbereitung",
                        "Der Ausweis nennt die Art der Beheizung, die Art der "
                        "Warmwasserbereitung und den Anteil erneuerbarer Energien. Wählen Sie "
                        "den Energieträger aus der Liste oder geben Sie mit \"Eigene Eingabe\" "
                        "einen eigenen Text ein.");
    Beschriftung(this, TabSheetAVV, kRechts, 40, kRechtsBreite, "Art der Beheizung");
    ComboBoxAVVEnergietraeger = new TComboBox(this);
    ComboBoxAVVEnergietraeger->Name = "ComboBoxAVVEnergietraeger";
    ComboBoxAVVEnergietraeger->SetParent(TabSheetAVV);
    ComboBoxAVVEnergietraeger->SetBounds(kRechts, 58, kRechtsBreite, 22);
    // Texts 201 to 211 become items 0 to 10, so "Eigene Eingabe" lands at index 11, the value of
    // kEigenerEnergietraeger.
    for (UINT id = 201; id <= 211; ++id) {
        ComboBoxAVVEnergietraeger->Items().Add(zodudovu::Text(id));
    }
    ComboBoxAVVEnergietraeger->Items().Add(A("Eigene Eingabe"));
    ComboBoxAVVEnergietraeger->OnChange = [this](TObject* s) {
        ComboBoxAVVEnergietraegerChange(s);
    };
    EditAVVEnergietraeger = zodudovu::TextFeld(this, TabSheetAVV, "EditAVVEnergietraeger", kRechts,
                                               86, kRechtsBreite, 59);
    EditAVVEnergietraeger->OnChange = geaendert;

    Beschriftung(this, TabSheetAVV, kRechts, 124, kRechtsBreite, "Art der Warmwasserbereitung");
    ComboBoxAVVWarmwasser = new TComboBox(this);
    ComboBoxAVVWarmwasser->Name = "ComboBoxAVVWarmwasser";
    ComboBoxAVVWarmwasser->SetParent(TabSheetAVV);
    ComboBoxAVVWarmwasser->SetBounds(kRechts, 142, kRechtsBreite, 22);
    ComboBoxAVVWarmwasser->Items().Add(zodudovu::Text(212));
    ComboBoxAVVWarmwasser->Items().Add(zodudovu::Text(213));
    ComboBoxAVVWarmwasser->Items().Add(A("Eigene Eingabe"));
    ComboBoxAVVWarmwasser->OnChange = [this](TObject* s) { ComboBoxAVVWarmwasserChange(s); };
    EditAVVWarmwasser =
        zodudovu::TextFeld(this, TabSheetAVV, "EditAVVWarmwasser", kRechts, 170, kRechtsBreite, 49);
    EditAVVWarmwasser->OnChange = geaendert;

    CheckBoxAVVNutzung = zodudovu::Kasten(this, TabSheetAVV, "CheckBoxAVVNutzung", kRechts, 214,
                                          kRechtsBreite, "Nutzung erneuerbarer Energien durch:");
    CheckBoxAVVNutzung->OnClick = [this](TObject* s) { CheckBoxAVVNutzungClick(s); };
    EditAVVErneuerbar =
        zodudovu::TextFeld(this, TabSheetAVV, "EditAVVErneuerbar", kRechts, 238, kRechtsBreite, 49);
    EditAVVErneuerbar->OnChange = geaendert;
    LabelAVVAnteil = Beschriftung(this, TabSheetAVV, kRechts, 276, 250,
                                  "Anteil erneuerbarer Energien am Heizwärmebedarf", false, 34);
    // Numeric field for 0 to 100 percent.
    EditAVVProzent =
        zodudovu::ZahlFeld(this, TabSheetAVV, "EditAVVProzent", kRechts + 256, 276, 70, 0, 100);
    // Besides marking the change, each edit has the typed characters of the percent field checked.
    EditAVVProzent->OnChange = [this](TObject* s) {
        DatenGeandert(s);
        zodudovu::EingabeZeichenPruefen(EditAVVProzent);
    };
    LabelAVVProzent = Beschriftung(this, TabSheetAVV, kRechts + 332, 279, 20, "%");
    TabSheetAVV->OnShow = [this](TObject* s) { TabSheetAVVShow(s); };

    // ---- Mindestluftwechsel ----
    TabSheetMindestLW = Seite("TabSheetMindestLW", "Mindestluftwechsel", "Mindestluftwechsel",
                              "Der Ausweis nennt, wodurch der Mindestluftwechsel des Gebäudes "
                              "sichergestellt wird.");
    RGMindestluftwechsel = new TRadioGroup(this);
    RGMindestluftwechsel->Name = "RGMindestluftwechsel";
    RGMindestluftwechsel->SetParent(TabSheetMindestLW);
    RGMindestluftwechsel->SetCaption(A("Der Mindestluftwechsel erfolgt durch"));
    RGMindestluftwechsel->SetBounds(kRechts, 40, kRechtsBreite, 110);
    RGMindestluftwechsel->Items().Add(A("Fensterlüftung"));
    RGMindestluftwechsel->Items().Add(A("mechanische Lüftung"));
    RGMindestluftwechsel->Items().Add(A("andere Lüftungsart"));
    RGMindestluftwechsel->OnClick = [this](TObject* s) { RGMindestluftwechselClick(s); };
    EditAndereLueftungsart = zodudovu::TextFeld(this, TabSheetMindestLW, "EditAndereLueftungsart",
                                                kRechts, 160, kRechtsBreite, 49);
    EditAndereLueftungsart->OnChange = geaendert;
    TabSheetMindestLW->OnShow = [this](TObject* s) { TabSheetMindestLWShow(s); };

    // ---- Einzelnachweise, Ausnahmen, Befreiungen ----
    TabSheetEinzelnachweise =
        Seite("TabSheetEinzelnachweise", "Einzelnachweise", "Einzelnachweise",
              "EnEV § 15 (3) (auszugsweise):\n\nFür Bauteile und Anlagen, deren Kennwerte nicht "
              "nach den anerkannten Regeln der Technik bestimmt werden können, sind die "
              "Kennwerte durch Einzelnachweise zu belegen.");
    // The three proof pages get the same controls through NachweisSeite with index 0, 1, 2 in this
    // order; DatenZeigen and DatenSchreiben use that order for the record's fields.
    NachweisSeite(0, TabSheetEinzelnachweise,
                  "Einzelnachweise nach EnEV § 15 (3) wurden geführt für");
    TabSheetAusnahmen =
        Seite("TabSheetAusnahmen", "Ausnahmen", "Ausnahmen",
              "EnEV § 16:\n\nDie zuständige Behörde kann auf Antrag Ausnahmen von den "
              "Anforderungen zulassen, soweit diese durch andere Maßnahmen in gleichem Umfang "
              "erfüllt werden.");
    NachweisSeite(1, TabSheetAusnahmen,
                  "Eine Ausnahme nach EnEV § 16 wurde zugelassen. Sie betriftt:");
    TabSheetBefreiungen =
        Seite("TabSheetBefreiungen", "Befreiungen", "Befreiungen",
              "EnEV § 17:\n\nDie zuständige Behörde kann auf Antrag von den Anforderungen "
              "befreien, soweit sie im Einzelfall wegen besonderer Umstände durch einen "
              "unangemessenen Aufwand zu einer unbilligen Härte führen.");
    NachweisSeite(2, TabSheetBefreiungen,
                  "Eine Befreiung nach EnEV § 17 wurde erteilt: Sie umfasst");

    // ---- KfW-Energiesparhaus ----
    TabSheetKfW = Seite("TabSheetKfW", "KfW-Energiesparhaus", "KfW-Energiesparhaus",
                        "Für ein KfW-Energiesparhaus kann der Ausweis die Bestätigung des "
                        "Jahres-Primärenergiebedarfs enthalten.");
    RGKfW = new TRadioGroup(this);
    RGKfW->Name = "RGKfW";
    RGKfW->SetParent(TabSheetKfW);
    RGKfW->SetCaption(A("Bestätigung für KfW-Energiesparhaus"));
    RGKfW->SetBounds(kRechts, 40, kRechtsBreite, 110);
    RGKfW->Items().Add(A("ohne Bestätigung"));
    RGKfW->Items().Add(A("Bestätigung Energiesparhaus 60"));
    RGKfW->Items().Add(A("Bestätigung Energiesparhaus 40"));
    RGKfW->OnClick = geaendert;

    PageControl1->SetActivePage(TabSheetAnlagen);
}

TFormEBAusweis::~TFormEBAusweis() = default;

TTabSheet* TFormEBAusweis::Seite(const char* name, const char* caption, const char* titel,
                                 const char* erklaerung) {
    // Each page gets the same source line on the left.
    TTabSheet* s = zodudovu::Seite(this, PageControl1, name, caption, titel);
    s->SetTabVisible(true);
    Beschriftung(this, s, kLinks, 40, kLinksBreite, "Quelle: AVV Energiebedarfsausweis");
    // Labels centre their text vertically: the height follows the lines of the text.
    const int zeilen = int(std::strlen(erklaerung)) / 34 + 1;
    Beschriftung(this, s, kLinks, 70, kLinksBreite, erklaerung, false, 17 * zeilen + 4);
    return s;
}

void TFormEBAusweis::NachweisSeite(int i, TTabSheet* s, const char* kasten) {
    // i selects the name stem and the row of CheckBoxNachweis, EditNachweis and
    // CheckBoxBeigefuegt, so it must be 0, 1 or 2.
    static const char* const kNamen[3] = {"Einzelnachweis", "Ausnahme", "Befreiung"};
    const std::string name = kNamen[i];
    auto geaendert = [this](TObject* sender) { DatenGeandert(sender); };
    CheckBoxNachweis[i] =
        zodudovu::Kasten(this, s, ("CheckBox" + name).c_str(), kRechts, 40, kRechtsBreite, kasten);
    CheckBoxNachweis[i]->SetHeight(34);
    CheckBoxNachweis[i]->OnClick = geaendert;
    for (int z = 0; z < 3; ++z) {
        // Three edits 30 pixels apart from y 84, named from the stem and a digit, such as
        // "EditAusnahme1" to "EditAusnahme3".
        EditNachweis[i][z] = zodudovu::TextFeld(this, s, ("Edit" + name + char('1' + z)).c_str(),
                                                kRechts + 18, 84 + 30 * z, kRechtsBreite - 18, 49);
        EditNachweis[i][z]->OnChange = geaendert;
    }
    // Only the exemption page (index 1) speaks of notices rather than proofs.
    CheckBoxBeigefuegt[i] = zodudovu::Kasten(
        this, s, ("CheckBox" + name + "Beigefuegt").c_str(), kRechts, 184, kRechtsBreite,
        i == 1 ? "Bescheide sind beigefügt" : "Nachweise sind beigefügt");
    CheckBoxBeigefuegt[i]->OnClick = geaendert;
}

void TFormEBAusweis::DatenZeigen(TEBAusweisDaten* daten) {
    // The pointer is kept for DatenSchreiben and DatenGeandert, so the record must outlive the
    // dialog.
    Daten = daten;
    const TEBAusweisDaten& d = *daten;
    const std::uint8_t anlagen[4] = {d.AnlageAnlagentechnik, d.AnlageWaermebruecken,
                                     d.AnlageDichtheit, d.AnlageSommer};
    for (int i = 0; i < 4; ++i) {
        CheckBoxAnlagen[i]->SetChecked(anlagen[i] != 0);
    }
    ComboBoxAVVEnergietraeger->SetItemIndex(d.Energietraeger);
    TextZeigen(EditAVVEnergietraeger, d.EnergietraegerText);
    ComboBoxAVVWarmwasser->SetItemIndex(d.Warmwasser);
    TextZeigen(EditAVVWarmwasser, d.WarmwasserText);
    CheckBoxAVVNutzung->SetChecked(d.ErneuerbareNutzung != 0);
    TextZeigen(EditAVVErneuerbar, d.ErneuerbareText);
    EditAVVProzent->SetText(zodudovu::ZahlAlsText(d.ErneuerbareAnteil, 2));
    RGMindestluftwechsel->SetItemIndex(d.Mindestluftwechsel);
    TextZeigen(EditAndereLueftungsart, d.AndereLueftungsart);
    const std::uint8_t kaesten[3] = {d.Einzelnachweis, d.Ausnahme, d.Befreiung};
    const std::uint8_t beigefuegt[3] = {d.EinzelnachweisBeigefuegt, d.AusnahmeBeigefuegt,
                                        d.BefreiungBeigefuegt};
    const char(*texte[3])[50] = {d.EinzelnachweisText, d.AusnahmeText, d.BefreiungText};
    for (int i = 0; i < 3; ++i) {
        CheckBoxNachweis[i]->SetChecked(kaesten[i] != 0);
        for (int z = 0; z < 3; ++z) {
            TextZeigen(EditNachweis[i][z], texte[i][z]);
        }
        CheckBoxBeigefuegt[i]->SetChecked(beigefuegt[i] != 0);
    }
    RGKfW->SetItemIndex(d.KfWBestaetigung);
    // Cleared only after all controls are filled, so change handlers that the filling may run
    // leave the record unmarked.
    Daten->Geaendert = 0;

    // Without normal indoor temperatures only the three proof pages stay visible, and the dialog
    // opens on the first of them.
    if (d.NormaleInnentemperaturen == 0) {
        for (TTabSheet* s : {TabSheetAnlagen, TabSheetAVV, TabSheetMindestLW, TabSheetKfW}) {
            s->SetTabVisible(false);
        }
        PageControl1->SetActivePage(TabSheetEinzelnachweise);
    } else {
        PageControl1->SetActivePage(TabSheetAnlagen);
    }
    // Non-residential buildings lose the KfW page in both cases.
    if (d.Nichtwohngebaeude != 0) {
        TabSheetKfW->SetTabVisible(false);
    }
}

void TFormEBAusweis::DatenSchreiben() {
    // Without a shown record there is nothing to write to.
    if (!Daten) {
        return;
    }
    TEBAusweisDaten& d = *Daten;
    std::uint8_t* anlagen[4] = {&d.AnlageAnlagentechnik, &d.AnlageWaermebruecken,
                                &d.AnlageDichtheit, &d.AnlageSommer};
    for (int i = 0; i < 4; ++i) {
        *anlagen[i] = CheckBoxAnlagen[i]->Checked() ? 1 : 0;
    }
    d.Energietraeger = std::int16_t(ComboBoxAVVEnergietraeger->ItemIndex());
    // 59 bytes for the carrier text, 49 for each of the other texts.
    TextSchreiben(d.EnergietraegerText, 59, EditAVVEnergietraeger->Text());
    d.Warmwasser = std::int16_t(ComboBoxAVVWarmwasser->ItemIndex());
    TextSchreiben(d.WarmwasserText, 49, EditAVVWarmwasser->Text());
    d.ErneuerbareNutzung = CheckBoxAVVNutzung->Checked() ? 1 : 0;
    TextSchreiben(d.ErneuerbareText, 49, EditAVVErneuerbar->Text());
    d.ErneuerbareAnteil = zodudovu::ZahlAusText(EditAVVProzent->Text());
    d.Mindestluftwechsel = std::int16_t(RGMindestluftwechsel->ItemIndex());
    TextSchreiben(d.AndereLueftungsart, 49, EditAndereLueftungsart->Text());
    std::uint8_t* kaesten[3] = {&d.Einzelnachweis, &d.Ausnahme, &d.Befreiung};
    std::uint8_t* beigefuegt[3] = {&d.EinzelnachweisBeigefuegt, &d.AusnahmeBeigefuegt,
                                   &d.BefreiungBeigefuegt};
    char(*texte[3])[50] = {d.EinzelnachweisText, d.AusnahmeText, d.BefreiungText};
    for (int i = 0; i < 3; ++i) {
        *kaesten[i] = CheckBoxNachweis[i]->Checked() ? 1 : 0;
        for (int z = 0; z < 3; ++z) {
            TextSchreiben(texte[i][z], 49, EditNachweis[i][z]->Text());
        }
        *beigefuegt[i] = CheckBoxBeigefuegt[i]->Checked() ? 1 : 0;
    }
    // The KfW programme confirms residential buildings only: for any other the page is hidden
    // and no request is kept, also one an earlier use of the building left in the record.
    const std::int16_t kfw = d.Nichtwohngebaeude != 0 ? 0 : std::int16_t(RGKfW->ItemIndex());
    // Here only the KfW value sets the changed flag, since a request dropped for a non-residential
    // building passes through no handler.
    if (kfw != d.KfWBestaetigung) {
        d.Geaendert = 1;
    }
    d.KfWBestaetigung = kfw;
}

void TFormEBAusweis::DatenGeandert(TObject*) {
    if (Daten) {
        Daten->Geaendert = 1;
    }
}

void TFormEBAusweis::ComboBoxAVVEnergietraegerChange(TObject* s) {
    DatenGeandert(s);
    // The edit is hidden first and shown, emptied, only for "Eigene Eingabe"; a listed carrier
    // writes its own text into the hidden edit, so DatenSchreiben stores that text. Example: item
    // 3 writes text 204. An index of -1 leaves the text unchanged.
    EditAVVEnergietraeger->Hide();
    const int i = ComboBoxAVVEnergietraeger->ItemIndex();
    if (i >= 0 && i < kEigenerEnergietraeger) {
        EditAVVEnergietraeger->SetText(zodudovu::Text(UINT(201 + i)));
    } else if (i == kEigenerEnergietraeger) {
        EditAVVEnergietraeger->Show();
        EditAVVEnergietraeger->SetText("");
    }
}

void TFormEBAusweis::ComboBoxAVVWarmwasserChange(TObject* s) {
    DatenGeandert(s);
    EditAVVWarmwasser->Hide();
    const int i = ComboBoxAVVWarmwasser->ItemIndex();
    // Items 0 and 1 write texts 212 and 213; item 2 opens an empty edit.
    if (i == 0 || i == 1) {
        EditAVVWarmwasser->SetText(zodudovu::Text(UINT(212 + i)));
    } else if (i == kEigenesWarmwasser) {
        EditAVVWarmwasser->Show();
        EditAVVWarmwasser->SetText("");
    }
}

void TFormEBAusweis::CheckBoxAVVNutzungClick(TObject* s) {
    DatenGeandert(s);
    const bool an = CheckBoxAVVNutzung->Checked();
    // Unticking replaces the renewable text by text 214 and the share by "0.00" before the whole
    // group is disabled.
    if (!an) {
        EditAVVErneuerbar->SetText(zodudovu::Text(214));
        EditAVVProzent->SetText("0.00");
    }
    EditAVVErneuerbar->SetEnabled(an);
    LabelAVVAnteil->SetEnabled(an);
    EditAVVProzent->SetEnabled(an);
    LabelAVVProzent->SetEnabled(an);
}

void TFormEBAusweis::TabSheetAVVShow(TObject* s) {
    CheckBoxAVVNutzungClick(s);
    // On page show the free-text edits are visible only for "Eigene Eingabe", without the clearing
    // that the change handlers do.
    EditAVVEnergietraeger->SetVisible(ComboBoxAVVEnergietraeger->ItemIndex() ==
                                      kEigenerEnergietraeger);
    EditAVVWarmwasser->SetVisible(ComboBoxAVVWarmwasser->ItemIndex() == kEigenesWarmwasser);
}

void TFormEBAusweis::RGMindestluftwechselClick(TObject* s) {
    DatenGeandert(s);
    // Only the third item shows the free text; any other choice empties and hides it, so no
    // earlier text remains.
    if (RGMindestluftwechsel->ItemIndex() == 2) {
        EditAndereLueftungsart->Show();
    } else {
        EditAndereLueftungsart->SetText("");
        EditAndereLueftungsart->Hide();
    }
}

void TFormEBAusweis::TabSheetMindestLWShow(TObject* s) {
    RGMindestluftwechselClick(s);
}

void TFormEBAusweis::BitBtnFertigClick(TObject*) {
    DatenSchreiben();
}

DWORD TFormEBAusweis::HilfeKontext() const {
    const TTabSheet* s = PageControl1->ActivePage();
    // Maps each page to its help topic; a page not in the list gives topic 0.
    const std::pair<const TTabSheet*, DWORD> themen[] = {
        {TabSheetAnlagen, 1542},   {TabSheetAVV, 1543},
        {TabSheetMindestLW, 1483}, {TabSheetEinzelnachweise, 1544},
        {TabSheetAusnahmen, 1545}, {TabSheetBefreiungen, 1546},
        {TabSheetKfW, 1547}};
    for (const auto& [seite, thema] : themen) {
        if (seite == s) {
            return thema;
        }
    }
    return 0;
}

void TFormEBAusweis::HilfeBtOnClick(TObject*) {
    zodudovu::HilfeZeigen(HilfeKontext());
}

bool StartEBAusweis(TEBAusweisDaten* daten, const char* hilfePfad, void* parent) {
    zodudovu::StartVorbereiten(hilfePfad, parent);
    auto* form = new TFormEBAusweis(nullptr);
    TEBAusweisDaten leer;
    // Without a record the dialog runs on a local one, whose values are dropped when the function
    // returns.
    form->DatenZeigen(daten ? daten : &leer);
    // The result is true only when the dialog closes with OK.
    const bool ok = form->ShowModal() == mrOk;
    delete form;
    return ok;
}
