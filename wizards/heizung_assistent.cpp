// The heating-system wizard's form: six pages without tabs, switched by the buttons at the
// bottom; the filter runs at every change of the band, the requirement or a criterion.
#include "wizards/heizung_assistent.h"

#include "plant_tables/benutzertabellen.h"
#include "plant_tables/tabellenwert.h"
#include "wizards/anlagen_auswahl.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <algorithm>
#include <vector>

using namespace formulare;
using zodudovu::A;

// Points to the form while StartAnlagen shows it; it is null before the form exists and again
// after it is deleted.
TFormAnlage* FormAnlage = nullptr;

namespace {

// Columns of every page: explanations on the left, a separator, the inputs on the right.
constexpr int kLinks = 10;
// Left-column labels run from x 10 to 190; the separator sits at 198 and the inputs start at 212,
// 488 wide, inside the 710-wide client area.
constexpr int kLinksBreite = 180;
constexpr int kTrenner = 198;
constexpr int kRechts = 212;
constexpr int kRechtsBreite = 488;

// Builds a font from a pixel height and a bold flag; every label of the form gets its size this
// way.
TFont Schrift(int hoehe, bool fett = false) {
    TFont f;
    f.Height = hoehe;
    f.Bold = fett;
    return f;
}

// Creates a radio group owned by the form but placed on page or box p, so the form frees it; its
// title and items go through A and zodudovu::Texte before they are shown.
TRadioGroup* Gruppe(TForm* form, TWinControl* p, const char* name, const char* titel,
                    std::initializer_list<const char*> items, int x, int y, int breite, int hoehe) {
    auto* g = new TRadioGroup(form);
    g->Name = name;
    g->SetParent(p);
    g->SetBounds(x, y, breite, hoehe);
    g->SetCaption(A(titel));
    g->Items().Assign(zodudovu::Texte(items));
    return g;
}

} // namespace

// Builds the six pages in code in the order TabSheet6, 1, 2, 3, 4, 5, which is also the index
// order that ButtonOnClick and HilfeKontext rely on. The tabs are hidden, so only the buttons move
// between pages.
TFormAnlage::TFormAnlage(TComponent* AOwner) : TForm(AOwner) {
    Name = "FormAnlage";
    SetCaption("Assistent Heizungsanlage");
    SetBorderStyle(TBorderStyle::bsDialog);
    SetCloseBox(false);
    SetPosition(TPosition::poScreenCenter);
    SetFont(Schrift(11));
    SetClientWidth(710);
    SetClientHeight(516);

    // The button panel docks at the bottom and the page control fills the rest of the client area
    // above it.
    PanelKnoepfe = new TPanel(this);
    PanelKnoepfe->Name = "PanelKnoepfe";
    PanelKnoepfe->SetParent(this);
    PanelKnoepfe->SetAlign(TAlign::alBottom);
    PanelKnoepfe->SetHeight(44);
    PanelKnoepfe->SetBevelOuter(TPanelBevel::bvNone);

    PageControl1 = new TPageControl(this);
    PageControl1->Name = "PageControl1";
    PageControl1->SetParent(this);
    PageControl1->SetAlign(TAlign::alClient);

    // Every button created here sends its clicks to ButtonOnClick, which tells them apart by
    // comparing Sender with the button fields.
    auto knopf = [&](const char* name, TBitBtnKind art, const char* text, int x) {
        auto* b = new TBitBtn(this);
        b->Name = name;
        b->SetParent(PanelKnoepfe);
        b->SetKind(art);
        b->SetCaption(A(text));
        b->SetBounds(x, 8, 94, 28);
        b->OnClick = [this](TObject* s) { ButtonOnClick(s); };
        return b;
    };
    BitBtnAbbruch = knopf("BitBtnAbbruch", TBitBtnKind::bkCancel, "Abbrechen", 12);
    BitBtnHilfe = knopf("BitBtnHilfe", TBitBtnKind::bkHelp, "Hilfe", 114);
    BitBtnZurueck = knopf("BitBtnZurueck", TBitBtnKind::bkCustom, "Zurück", 500);
    BitBtnWeiter = knopf("BitBtnWeiter", TBitBtnKind::bkCustom, "Weiter", 604);
    BitBtnWeiter->SetLayout(TButtonLayout::blGlyphRight);
    // "Fertig" lies where "Weiter" lies; only one of the two is visible.
    BitBtnFertig = knopf("BitBtnFertig", TBitBtnKind::bkCustom, "Fertig", 604);
    // Closing with mrOk is what StartAnlagen tests before it writes the chosen plant back.
    BitBtnFertig->SetModalResult(mrOk);
    // Enter goes on, and on the last page finishes: whichever of the two is shown.
    BitBtnWeiter->SetDefault(true);
    BitBtnFertig->SetDefault(true);
    // On the introduction page there is no way back and nothing to finish yet, so only Weiter,
    // Abbrechen and Hilfe are visible.
    BitBtnZurueck->Hide();
    BitBtnFertig->Hide();
    zodudovu::KnopfreiheOrdnen(
        PanelKnoepfe, {BitBtnWeiter, BitBtnFertig, BitBtnZurueck, BitBtnAbbruch, BitBtnHilfe});

    // ---- Page 0: introduction ----
    TabSheet6 = Seite("TabSheet6", "Assistent Heizungsanlage");
    Text(TabSheet6, "Quelle: DIN V 4701-10 Beiblatt 1", kLinks, 44, kLinksBreite);
    {
        int y = 44;
        for (const char* t :
             {"Mit Hilfe dieses Assistenten werden aus den 71 Anlagen des Beiblatts 1 zur DIN V "
              "4701-10 diejenigen herausgefiltert, die den nachfolgenden Anforderungen genügen.",
              "Hinweis: Diesen Assistenten sollten Sie erst dann verwenden, wenn Sie das beheizte "
              "Gebäudevolumen sowie die gesamte Hüllfläche eingegeben haben. Nur in diesem Fall "
              "können korrekte Werte ermittelt werden.",
              "Drücken Sie den Schalter \"Weiter\", um zu beginnen."}) {
            // Each paragraph is placed below the previous one: its label's height after wrapping
            // plus a 16-pixel gap.
            y += Text(TabSheet6, t, kRechts, y, kRechtsBreite, 15)->Height() + 16;
        }
    }
    Trenner(TabSheet6);

    // ---- Page 1: requirement and band ----
    TabSheet1 = Seite("TabSheet1", "Anforderungen an die Heizungsanlage");
    {
        int y = 44;
        y +=
            Text(TabSheet1, "Quelle: DIN V 4701-10 Beiblatt 1", kLinks, y, kLinksBreite)->Height() +
            12;
        y += Text(TabSheet1,
                  "In dem Beiblatt 1 zu DIN V 4701-10 sind 71 Anlagen tabelliert. Um eine "
                  "Vorauswahl zu treffen, wählen Sie die entsprechenden Kriterien. In der nächsten "
                  "Eingabemaske können die Auswahlkriterien verfeinert werden.",
                  kLinks, y, kLinksBreite)
                 ->Height() +
             12;
        Text(TabSheet1,
             "Geben Sie ein, um wieviel Prozent der geforderte Wert unterschritten werden darf. "
             "Durch einen hohen Wert erhöhen Sie die Trefferquote. Je kleiner Sie den Wert "
             "wählen, desto genauer passen die gefunden Anlagen.",
             kLinks, y, kLinksBreite);
    }
    Text(TabSheet1, "Auswahlkriterien für die 71 Anlagen", kRechts, 44, 260, 11, true);
    Text(TabSheet1, "Gefundene Anlagen:", kRechts + 300, 44, 120, 11, true);
    // Shows 71 until the first AnlagenFiltern call writes the number of plants within the band.
    Label2AnzahlAnlagenBeiblatt1 = Text(TabSheet1, "71", kRechts + 420, 44, 60, 11, true);
    Label2AnzahlAnlagenBeiblatt1->Name = "Label2AnzahlAnlagenBeiblatt1";
    // Stays empty unless AnlagenFiltern finds plants without a table value; its 48-pixel height
    // leaves room for the wrapped count text.
    LabelOhneTabellenwert1 = Text(TabSheet1, "", kLinks, 380, kLinksBreite, 11, true);
    LabelOhneTabellenwert1->SetHeight(48);
    // Its ItemIndex is the requirement handed to zodudovu::ePGrenzenBerechnen; clicking it
    // refilters through RGBblClick.
    RGePAnpassen =
        Gruppe(this, TabSheet1, "RGePAnpassen", "Anforderung an die heizungstechnische Anlage",
               {"Zulässiger Primärenergiebedarf genau erfüllt",
                "KfW-Energiesparhaus 60: Primärenergiebedarf = 60 kWh/m²",
                "KfW-Energiesparhaus 40: Primärenergiebedarf = 40 kWh/m²"},
               kRechts, 66, kRechtsBreite, 76);
    {
        auto* g = new TGroupBox(this);
        g->Name = "GroupBoxBandbreiten";
        g->SetParent(TabSheet1);
        g->SetBounds(kRechts, 150, kRechtsBreite, 148);
        g->SetCaption("Bandbreiten");
        Text(g, "Bandbreite in Prozent", 12, 26, 120);
        EditAbweichung_QP = new TEdit(this);
        EditAbweichung_QP->Name = "EditAbweichung_QP";
        EditAbweichung_QP->SetParent(g);
        EditAbweichung_QP->SetBounds(136, 22, 56, 21);
        // 100 is also the value Vorbereiten resets the band to, so every run starts with the
        // widest band.
        EditAbweichung_QP->SetText("100");
        Text(g, "%", 198, 26, 20);
        int y = 54;
        for (const char* t :
             {"100 % bedeutet, dass alle Anlagen gezeigt werden, die die Anforderung erfüllen.",
              "0% bedeutet, dass nur Anlagen gefunden werden, die die Anforderung genau erfüllen "
              "(sehr geringe Trefferquote). Bessere Anlagen werden unterdrückt.",
              "Tipp: Wählen Sie zuerst 100%. Reduzieren Sie diesen Wert, falls zu viele Anlagen "
              "gefunden werden."}) {
            y += Text(g, t, 12, y, kRechtsBreite - 24)->Height() + 8;
        }
    }
    {
        auto* g = new TGroupBox(this);
        g->Name = "GroupBoxAnlagenaufwandszahl";
        g->SetParent(TabSheet1);
        g->SetBounds(kRechts, 310, kRechtsBreite, 76);
        g->SetCaption("Anlagenaufwandszahl");
        Text(g, "Es werden Anlagen ausgewählt, die folgende Bedingungen erfüllen:", 12, 22,
             kRechtsBreite - 24);
        // 10.00 and 0.00 are the limits ePGrenzenBerechnen falls back to when no record is set.
        LabelePmax = Text(g, "10.00", 12, 46, 90, 11, true);
        LabelePmax->Name = "LabelePmax";
        LabelePmax->SetAutoSize(false);
        // Auto-size is off and the bounds are fixed so that the right-justified maximum ends
        // against the ">" text that follows it.
        LabelePmax->SetBounds(12, 46, 90, 16);
        LabelePmax->SetAlignment(TAlignment::taRightJustify);
        Text(g, ">   Anlagenaufwandszahl eP   >", 112, 46, 200, 11, true);
        LabelePmin = Text(g, "0.00", 318, 46, 90, 11, true);
        LabelePmin->Name = "LabelePmin";
    }
    Trenner(TabSheet1);

    // ---- Page 2: criteria ----
    TabSheet2 = Seite("TabSheet2", "Heiz- und raumluft- technische Anlagen");
    {
        int y = 44;
        for (const char* t :
             {"Quelle: Beiblatt 1 zu DIN V 4701-10 ",
              "In dem Beiblatt 1 zu DIN V 4701-10 sind 71 Anlagen tabelliert. Um eine "
              "Vorauswahl zu treffen, wählen Sie die entsprechenden Kriterien. In der nächsten "
              "Eingabemaske werden nur die gefundenen Anlagen aufgelistet und näher beschrieben.",
              "Wählen Sie \"alle\", wenn keine Vorauswahl getroffen werden soll."}) {
            y += Text(TabSheet2, t, kLinks, y, kLinksBreite)->Height() + 12;
        }
    }
    Text(TabSheet2, "Auswahlkriterien für die 71 Anlagen", kRechts, 44, 260, 11, true);
    Text(TabSheet2, "Gefundene Anlagen:", kRechts + 300, 44, 120, 11, true);
    LabelAnzahlAnlagenBeiblatt1 = Text(TabSheet2, "71", kRechts + 420, 44, 60, 11, true);
    LabelAnzahlAnlagenBeiblatt1->Name = "LabelAnzahlAnlagenBeiblatt1";
    LabelOhneTabellenwert2 = Text(TabSheet2, "", kLinks, 380, kLinksBreite, 11, true);
    LabelOhneTabellenwert2->SetHeight(48);
    // In each of the six criterion groups item 0 is "alle"; KriterienItems reads their item
    // indexes in the order they are created here.
    RGBblHeizsystem = Gruppe(this, TabSheet2, "RGBblHeizsystem", "Heizsystem",
                             {"alle", "Gas/Öl: Niedertemperatur-Kessel", "Gas/Öl: Brennwertkessel",
                              "Strom: Wärmepumpe", "Strom: Elektroheizung", "Fern- und Nahwärme"},
                             kRechts, 64, 204, 118);
    RGBblWaermeuebergabe =
        Gruppe(this, TabSheet2, "RGBblWaermeuebergabe", "Wärmeübergabe an den Raum",
               {"alle", "freie Heizflächen (z.B. Heizkörper)",
                "integrierte Heizflächen (z.B. Fußbodenhzg)", "Elektroheizung", "Lüftungsheizung"},
               kRechts + 210, 64, kRechtsBreite - 210, 118);
    RGBblSolaranlagen = Gruppe(this, TabSheet2, "RGBblSolaranlagen", "Solaranlagen",
                               {"alle", "ohne solare Unterstützung",
                                "solare Unterstützung der Trinkwarmwasserbereitung",
                                "solare Unterstützung der Trinkwarmwasserbereitung und Heizung"},
                               kRechts, 186, kRechtsBreite, 84);
    RGBblLueftungsanlagen =
        Gruppe(this, TabSheet2, "RGBblLueftungsanlagen", "Lüftungsanlagen",
               {"alle", "ohne Lüftungsanlage", "Abluftanlage mit/ohne Wärmepumpe",
                "Zu-/Abluftanlage ausschließlich mit Wärmerückgewinnung",
                "Zu-/Abluftanlage mit Wärmepumpe und ggf. mit Wärmerückgewinnung"},
               kRechts, 274, kRechtsBreite, 100);
    RGBblAnordnung =
        Gruppe(this, TabSheet2, "RGBblAnordnung", "Anordnung der zentralen Komponenten",
               {"alle", "überwiegend außerhalb der thermisch gedämmten Hülle",
                "überwiegend innerhalb der thermisch gedämmten Hülle"},
               kRechts, 378, 330, 68);
    RGBblTWW =
        Gruppe(this, TabSheet2, "RGBblTWW", "Trinkwarmwasser", {"alle", "zentral", "dezentral"},
               kRechts + 336, 378, kRechtsBreite - 336, 68);
    Trenner(TabSheet2);

    // ---- Page 3: selection ----
    TabSheet3 = Seite("TabSheet3", "Heiz- und raumluft- technische Anlagen");
    {
        int y = 44;
        for (const char* t :
             {"Quelle: Beiblatt 1 zu DIN V 4701-10 ",
              "In der Auswahlliste werden die Anlagen auf- geführt, die die eingestellten "
              "Auswahlkriterien (siehe vorige Maske) erfüllen. Wählen Sie die passende Anlage "
              "aus."}) {
            y += Text(TabSheet3, t, kLinks, y, kLinksBreite)->Height() + 12;
        }
    }
    Text(TabSheet3, "Ausgewählte Anlage", kRechts, 44, kRechtsBreite, 11, true);
    ComboBoxAnlagenAuswahl = new TComboBox(this);
    ComboBoxAnlagenAuswahl->Name = "ComboBoxAnlagenAuswahl";
    ComboBoxAnlagenAuswahl->SetParent(TabSheet3);
    ComboBoxAnlagenAuswahl->SetBounds(kRechts, 62, kRechtsBreite, 22);
    Text(TabSheet3, "Systembeschreibung der ausgewählten Anlage", kRechts, 98, kRechtsBreite, 11,
         true);
    // Read-only; ComboBoxAnlagenAuswahlClick replaces its lines with the description of the
    // selected plant.
    RichEditTWW = new TRichEdit(this);
    RichEditTWW->Name = "RichEditTWW";
    RichEditTWW->SetParent(TabSheet3);
    RichEditTWW->SetBounds(kRechts, 116, kRechtsBreite, 340);
    RichEditTWW->SetReadOnly(true);
    RichEditTWW->SetScrollBars(TScrollStyle::ssVertical);
    RichEditTWW->SetWordWrap(true);
    RichEditTWW->SetText("RichEditTWW");
    Trenner(TabSheet3);

    // ---- Page 4: finish ----
    TabSheet4 = Seite("TabSheet4", "Fertigstellen");
    {
        int y = 44;
        for (const char* t :
             {"Drücken Sie den Schalter \"Fertig\", um die ausgewählte Anlage zu übernehmen. Die "
              "Projekteinstellungen werden angepasst.",
              "Drücken Sie den Schalter \"Abbrechen\", um den Assistenten zu verlassen. Es wird "
              "keine Anlage übernommen. Die Projekteinstellungen werden nicht geändert.",
              "Drücken Sie den Schalter \"Zurück\", um die Einstellungen nochmals zu ändern."}) {
            y += Text(TabSheet4, t, kRechts, y, kRechtsBreite, 15)->Height() + 16;
        }
    }
    Trenner(TabSheet4);

    // ---- Page 5: no plant found ----
    TabSheet5 = Seite("TabSheet5", "Keine Anlage gefunden");
    {
        // A line of the no-plant page: text, left indent and font height.
        struct TZeile {
            const char* text;
            int einzug;
            int hoehe;
        };
        const TZeile zeilen[] = {
            {"Es wurde keine Anlage gefunden, die die gestellten Anforderungen erfüllt. Sie haben "
             "folgende Möglichkeiten:",
             0, 11},
            {"1. Gehen Sie die Einstellungen nochmal durch und setzen Sie \"Bandbreite\" = 100 und "
             "\"alle\" bei den Auswahlkriterien.",
             0, 11},
            {"2. Die Verwendung von herstellerischen Angaben sowie die Berechnung nach dem "
             "detaillierten Verfahren führen in der Regel zu besseren Anlagewerten. Diese "
             "Berechnungen sind mit dem Programm leider noch nicht möglich.",
             0, 11},
            {"3. Prüfen Sie die Einsatzmöglichkeit von \"erneuerbaren Energien\".", 0, 11},
            {"4. Verringern Sie den Jahres-Heizwärmebedarf durch:", 0, 11},
            {"a) Verbesserung der Dämmung", 20, 11},
            {"b) Erhöhung der solaren Wärmegewinne", 20, 11},
            {"c) Messung der Dichtheit der Gebäudehülle, \"Blower-Door-Test\"", 20, 11},
            {"d) kompakterer Baukörper", 20, 11},
            {"Drücken Sie den Schalter \"Abbrechen\", um den Assistenten zu verlassen.", 0, 15},
            {"Drücken Sie den Schalter \"Zurück\", um die Einstellungen nochmals zu ändern.", 0,
             15},
        };
        int y = 44;
        for (const TZeile& z : zeilen) {
            // Lines in the larger font (15) get 10 extra pixels above them to set the closing
            // instructions apart.
            if (z.hoehe == 15) {
                y += 10;
            }
            // Indented lines follow with a 4-pixel gap, others with 10. For example, the first
            // line starts at y 44, and the next one starts at 44 plus the first label's height
            // plus 10.
            y += Text(TabSheet5, z.text, kRechts + z.einzug, y, kRechtsBreite - z.einzug, z.hoehe)
                     ->Height() +
                 (z.einzug ? 4 : 10);
        }
    }
    Trenner(TabSheet5);

    // All seven radio groups refilter on click: the requirement group as well as the six criteria.
    RGePAnpassen->OnClick = [this](TObject* s) { RGBblClick(s); };
    for (TRadioGroup* g : {RGBblHeizsystem, RGBblWaermeuebergabe, RGBblSolaranlagen,
                           RGBblLueftungsanlagen, RGBblAnordnung, RGBblTWW}) {
        g->OnClick = [this](TObject* s) { RGBblClick(s); };
    }
    // Entering the criteria page refilters, while keeping the list position where the new list
    // still has it.
    TabSheet2->OnShow = [this](TObject* s) { TabSheet2Show(s); };
    ComboBoxAnlagenAuswahl->OnClick = [this](TObject* s) { ComboBoxAnlagenAuswahlClick(s); };
    // A change of the band refilters at once; leaving the field also checks that the value lies
    // between 0 and 100.
    EditAbweichung_QP->OnChange = [this](TObject* s) { EditOnChange(s); };
    EditAbweichung_QP->OnExit = [this](TObject* s) { EditOnExit(s); };

    // The form opens on the introduction page.
    PageControl1->SetActivePage(TabSheet6);
}

TFormAnlage::~TFormAnlage() {
    // Clears the global pointer only if it still refers to this form, so that deleting some other
    // instance leaves it alone.
    if (FormAnlage == this) {
        FormAnlage = nullptr;
    }
}

// ---- Building blocks ----

TTabSheet* TFormAnlage::Seite(const char* name, const char* titel) {
    // A page whose tab is hidden and whose title is also drawn as a bold 19-pixel heading at the
    // top; it is appended to PageControl1 in creation order.
    auto* s = new TTabSheet(this);
    s->Name = name;
    s->SetCaption(A(titel));
    s->SetPageControl(PageControl1);
    s->SetTabVisible(false);
    Text(s, titel, kLinks, 8, 680, 19, true);
    return s;
}

// A word-wrapped label owned by the form. Its initial height is the font height plus 4, and
// callers stack labels by the Height() reported after the caption is set.
TLabel* TFormAnlage::Text(TWinControl* p, const char* text, int x, int y, int breite, int hoehe,
                          bool fett) {
    auto* l = new TLabel(this);
    l->SetParent(p);
    l->SetFont(Schrift(hoehe, fett));
    l->SetBounds(x, y, breite, hoehe + 4);
    l->SetWordWrap(true);
    l->SetCaption(A(text));
    return l;
}

// A 2-pixel lowered panel at x 198, from y 44 and 410 tall, drawn between the left and the right
// column.
void TFormAnlage::Trenner(TWinControl* p) {
    auto* t = new TPanel(this);
    t->SetParent(p);
    t->SetBevelOuter(TPanelBevel::bvLowered);
    t->SetBounds(kTrenner, 44, 2, 410);
}

void TFormAnlage::Zeige(TTabSheet* seite) {
    PageControl1->SetActivePage(seite);
}

// Fills items with the ItemIndex of the six criterion groups in a fixed order and always returns
// 6; the caller must supply room for six values.
int TFormAnlage::KriterienItems(int items[6]) const {
    const TRadioGroup* const gruppen[] = {RGBblHeizsystem,   RGBblWaermeuebergabe,
                                          RGBblSolaranlagen, RGBblLueftungsanlagen,
                                          RGBblAnordnung,    RGBblTWW};
    for (int k = 0; k < 6; ++k) {
        items[k] = gruppen[k]->ItemIndex();
    }
    return 6;
}

// ---- Start ----

void TFormAnlage::Vorbereiten(TAnlageWizardDaten* daten) {
    // Puts every input back to its start value, so a run starts the same whether or not the
    // controls were used before: intro page, band 100, item 0 in all seven groups, the first list
    // entry if there is one, and plant 0.
    PageControl1->SetActivePage(TabSheet6);
    Daten = daten;
    EditAbweichung_QP->SetText("100");
    for (TRadioGroup* g : {RGePAnpassen, RGBblHeizsystem, RGBblWaermeuebergabe, RGBblSolaranlagen,
                           RGBblLueftungsanlagen, RGBblAnordnung, RGBblTWW}) {
        g->SetItemIndex(0);
    }
    ComboBoxAnlagenAuswahl->SetItemIndex(ComboBoxAnlagenAuswahl->Items().Count() > 0 ? 0 : -1);
    GewaehlteAnlage = 0;
}

// Returns false without showing anything when daten is null. Otherwise it shows the form modally,
// writes back only on OK, and deletes the form in both cases.
bool StartAnlagen(TAnlageWizardDaten* daten, const char* hilfePfad, void* parent) {
    if (!daten) {
        return false;
    }
    zodudovu::StartVorbereiten(hilfePfad, parent);
    auto* form = new TFormAnlage(nullptr);
    FormAnlage = form;
    form->Vorbereiten(daten);
    const bool ok = form->ShowModal() == mrOk;
    if (ok) {
        // The list position is kept in 16 bits: position 3 is stored as 3, and -1 (nothing
        // selected) goes through 65535 and comes back as -1.
        daten->ListenIndex = int16_t(uint16_t(form->ComboBoxAnlagenAuswahl->ItemIndex()));
        daten->AnlagenIndex = form->GewaehlteAnlage;
    }
    delete form;
    FormAnlage = nullptr;
    return ok;
}

// ---- Band and filter ----

void TFormAnlage::ePGrenzenBerechnen() {
    // These defaults hold when no record is set; otherwise the band text and the requirement index
    // are passed to zodudovu::ePGrenzenBerechnen.
    ePMax = 10.0;
    ePMin = 0.0;
    if (Daten) {
        const double band = zodudovu::ZahlAusText(EditAbweichung_QP->Text());
        const zodudovu::TePBand b =
            zodudovu::ePGrenzenBerechnen(*Daten, RGePAnpassen->ItemIndex(), band);
        ePMax = b.ePMax;
        ePMin = b.ePMin;
    }
    LabelePmax->SetCaption(zodudovu::ZahlAlsText(ePMax, 2));
    LabelePmin->SetCaption(zodudovu::ZahlAlsText(ePMin, 2));
}

// Does nothing without a record. The limits are computed first because the search filters by ePMax
// and ePMin. eP and Abweichung are copied per plant number, so that ComboBoxAnlagenAuswahlClick
// can describe any plant later.
void TFormAnlage::AnlagenFiltern() {
    if (!Daten) {
        return;
    }
    ePGrenzenBerechnen();
    int items[6];
    KriterienItems(items);
    zodudovu::TAnlagenSuche suche;
    zodudovu::AnlagenSuchen(*Daten, {ePMax, ePMin}, items, suche);
    std::copy(std::begin(suche.eP), std::end(suche.eP), eP);
    std::copy(std::begin(suche.Abweichung), std::end(suche.Abweichung), Abweichung);
    // The count line holds the plants within the band; the plants without a table value are
    // counted beside it, in the left column where the long line has room.
    Label2AnzahlAnlagenBeiblatt1->SetCaption(std::to_string(suche.ImBand.Anzahlohne60a61a()));
    LabelAnzahlAnlagenBeiblatt1->SetCaption(std::to_string(suche.Gefunden.Anzahlohne60a61a()));
    auto getrennt = [](const TBoolMenge& im, const TBoolMenge& ohne) {
        // An empty caption clears the label when no plant lacks a table value.
        return ohne.Anzahlohne60a61a() > 0 ? zodudovu::AnzahlText(im, ohne) : std::string();
    };
    LabelOhneTabellenwert1->SetCaption(getrennt(suche.ImBand, suche.OhneWert));
    LabelOhneTabellenwert2->SetCaption(getrennt(suche.Gefunden, suche.GefundenOhneWert));
    // What the list offers: the plants within the band, then those without a table value.
    Gefunden = suche.Gefunden;
    for (int i = 0; i < TBoolMenge::AnzahlAnlagen; ++i) {
        Gefunden.Element[i] |= suche.GefundenOhneWert.Element[i];
    }
    // Liste maps list positions to plant numbers: entry k of the combo box stands for plant
    // Liste[k].
    Liste = zodudovu::ListenReihenfolge(suche);

    TAuswahlHA auswahl;
    std::vector<std::string> eintraege;
    for (int i : Liste) {
        std::string e = zodudovu::AnlagenEintrag(auswahl, i);
        // Plants without a table value are marked in their entry with the text from
        // zodudovu::TabellenwertZusatz.
        if (suche.GefundenOhneWert.Element[i]) {
            e += zodudovu::TabellenwertZusatz(TabelleOhneWerte);
        }
        eintraege.push_back(e);
    }
    // The entries are replaced as a whole; the caller then sets the selection again, because the
    // old position may no longer fit.
    ComboBoxAnlagenAuswahl->Items().Clear();
    ComboBoxAnlagenAuswahl->Items().Assign(eintraege);
}

// ---- Handlers ----

void TFormAnlage::ComboBoxAnlagenAuswahlClick(TObject*) {
    const int k = ComboBoxAnlagenAuswahl->ItemIndex();
    // Maps the position back through Liste. For example, with Liste {5, 12, 40} and position 2 the
    // result is plant 40; position -1 or one past the end gives plant 0.
    GewaehlteAnlage = k >= 0 && k < int(Liste.size()) ? Liste[size_t(k)] : 0;
    // eP and Abweichung are indexed by plant number, not by list position.
    RichEditTWW->Lines().Assign(zodudovu::AnlagenBeschreibung(GewaehlteAnlage, eP[GewaehlteAnlage],
                                                              Abweichung[GewaehlteAnlage]));
}

// After a criterion change the first entry, or nothing on an empty list, is selected, and the
// description is updated to match.
void TFormAnlage::RGBblClick(TObject*) {
    AnlagenFiltern();
    ComboBoxAnlagenAuswahl->SetItemIndex(ComboBoxAnlagenAuswahl->Items().Count() > 0 ? 0 : -1);
    ComboBoxAnlagenAuswahlClick(ComboBoxAnlagenAuswahl);
}

void TFormAnlage::TabSheet2Show(TObject*) {
    // The position is read before AnlagenFiltern replaces the entries.
    const int p = ComboBoxAnlagenAuswahl->ItemIndex();
    AnlagenFiltern();
    const int n = ComboBoxAnlagenAuswahl->Items().Count();
    if (p < 0) {
        ComboBoxAnlagenAuswahl->SetItemIndex(n > 0 ? 0 : -1);
    } else {
        // A position the new list no longer has selects nothing.
        ComboBoxAnlagenAuswahl->SetItemIndex(p < n ? p : -1);
    }
    ComboBoxAnlagenAuswahlClick(ComboBoxAnlagenAuswahl);
}

// Refilters on every keystroke, then lets zodudovu::EingabeZeichenPruefen check the characters
// typed.
void TFormAnlage::EditOnChange(TObject*) {
    AnlagenFiltern();
    zodudovu::EingabeZeichenPruefen(EditAbweichung_QP);
}

void TFormAnlage::EditOnExit(TObject*) {
    // A value outside 0 to 100 keeps the focus in the field and skips filtering.
    if (!zodudovu::ZahlFeldPruefen(EditAbweichung_QP, 0.0, 100.0)) {
        EditAbweichung_QP->SetFocus();
        return;
    }
    AnlagenFiltern();
}

// Looks up the active page in page order; the two last pages share one context, and an unmatched
// page gets the first context.
DWORD TFormAnlage::HilfeKontext() const {
    const TTabSheet* aktiv = PageControl1->ActivePage();
    const TTabSheet* const seiten[] = {TabSheet6, TabSheet1, TabSheet2,
                                       TabSheet3, TabSheet4, TabSheet5};
    const DWORD kontext[] = {1530, 1531, 1532, 1533, 1534, 1534};
    for (int i = 0; i < 6; ++i) {
        if (seiten[i] == aktiv) {
            return kontext[i];
        }
    }
    return 1530;
}

// Finds the active page's index in creation order (0 if none matches) and moves one step in a
// fixed sequence. The Weiter, Zurück and Fertig buttons are shown or hidden so that each page
// offers only the moves that are allowed from it.
void TFormAnlage::ButtonOnClick(TObject* Sender) {
    const TTabSheet* const seiten[] = {TabSheet6, TabSheet1, TabSheet2,
                                       TabSheet3, TabSheet4, TabSheet5};
    int seite = 0;
    for (int i = 0; i < 6; ++i) {
        if (seiten[i] == PageControl1->ActivePage()) {
            seite = i;
        }
    }
    if (Sender == BitBtnHilfe) {
        zodudovu::HilfeZeigen(HilfeKontext());
    } else if (Sender == BitBtnWeiter) {
        switch (seite) {
        case 0:
            Zeige(TabSheet1);
            BitBtnZurueck->Show();
            break;
        case 1:
            Zeige(TabSheet2);
            break;
        case 2:
            // Counts the plants within the band together with those without a table value.
            if (Gefunden.Anzahl() >= 1) {
                Zeige(TabSheet3);
            } else {
                Zeige(TabSheet5);
                // The no-plant page is a dead end: only Zurück and Abbrechen are left.
                BitBtnWeiter->Hide();
            }
            break;
        case 3:
            Zeige(TabSheet4);
            BitBtnWeiter->Hide();
            // Fertig takes the place of Weiter and closes the form with mrOk.
            BitBtnFertig->Show();
            break;
        default:
            break;
        }
    } else if (Sender == BitBtnZurueck) {
        switch (seite) {
        case 1:
            Zeige(TabSheet6);
            BitBtnZurueck->Hide();
            break;
        case 2:
            Zeige(TabSheet1);
            break;
        case 3:
            Zeige(TabSheet2);
            break;
        case 4:
        case 5:
            // The no-plant page is reached from the criteria page, so Zurück returns there; from
            // the finish page it returns to the selection.
            Zeige(seite == 4 ? TabSheet3 : TabSheet2);
            BitBtnWeiter->Show();
            BitBtnFertig->Hide();
            break;
        default:
            break;
        }
    }
}
