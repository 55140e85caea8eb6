// The envelope-area form: its pages, controls and buttons.
#include "wizards/huellflaeche.h"

#include "wizards/wizard_bausteine.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

using namespace formulare;
using zodudovu::A;
using zodudovu::Beschriftung;

namespace zodudovu {
bool HuellDatenLaden = false;
bool MassnahmeErlaubt = false;
} // namespace zodudovu

namespace {

constexpr int kLinks = 16;
constexpr int kEditX = 330;

} // namespace

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
    Name = "Form1";
    SetCaption(A("Gebäudehüllflächen"));
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(640);
    // The height follows the screen font; the width stays.
    SetClientHeight(Canvas()->TextHeight("Wg") > 16 ? 575 : 460);

    PanelKnoepfe = new TPanel(this);
    PanelKnoepfe->SetParent(this);
    PanelKnoepfe->SetAlign(TAlign::alBottom);
    PanelKnoepfe->SetHeight(44);
    PanelKnoepfe->SetBevelOuter(TPanelBevel::bvNone);
    PageControl1 = new TPageControl(this);
    PageControl1->Name = "PageControl1";
    PageControl1->SetParent(this);
    PageControl1->SetAlign(TAlign::alClient);

    BitBtnAbbruch = new TBitBtn(this);
    BitBtnAbbruch->Name = "BitBtnAbbruch";
    BitBtnAbbruch->SetParent(PanelKnoepfe);
    BitBtnAbbruch->SetKind(TBitBtnKind::bkCancel);
    BitBtnAbbruch->SetBounds(10, 8, 96, 28);
    BitBtnHilfe = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnHilfe", 112, "&Hilfe");
    BitBtnZurueck = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnZurueck", 420, "< &Zurück");
    BitBtnWeiter = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnWeiter", 528, "&Weiter >");
    BitBtnFertig = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnFertig", 528, "&Fertig");
    // Enter goes on, and on the last page finishes: whichever of the two is shown.
    BitBtnWeiter->SetDefault(true);
    BitBtnFertig->SetDefault(true);
    BitBtnFertig->SetModalResult(mrOk);
    BitBtnZurueck->Hide();
    BitBtnFertig->Hide();
    for (TBitBtn* b : {BitBtnWeiter, BitBtnZurueck, BitBtnHilfe}) {
        b->OnClick = [this](TObject* s) { ButtonOnClick(s); };
    }
    zodudovu::KnopfreiheOrdnen(
        PanelKnoepfe, {BitBtnWeiter, BitBtnFertig, BitBtnZurueck, BitBtnAbbruch, BitBtnHilfe});

    SeitenAnlegen();
    PageControl1->SetActivePage(Seiten[0]);
}

TForm1::~TForm1() = default;

TTabSheet* TForm1::SeiteAnlegen(const char* name, const char* caption, const char* titel) {
    TTabSheet* s = zodudovu::Seite(this, PageControl1, name, caption, titel);
    Seiten.push_back(s);
    return s;
}

TEdit* TForm1::Zahl(TWinControl* p, const char* name, int x, int y, double max) {
    TEdit* e = zodudovu::ZahlFeld(this, p, name, x, y, 80, 0, max);
    zahlFelder_.push_back({e, max});
    return e;
}

TEdit* TForm1::Zeile(TWinControl* p, const char* name, const char* text, const char* einheit, int y,
                     double max, std::vector<TControl*>* teile) {
    TLabel* l = Beschriftung(this, p, kLinks, y + 3, kEditX - kLinks - 6, text);
    TEdit* e = Zahl(p, name, kEditX, y, max);
    TLabel* u = Beschriftung(this, p, kEditX + 88, y + 3, 120, einheit);
    if (teile) {
        teile->insert(teile->end(), {l, e, u});
    }
    return e;
}

TImage* TForm1::Bild(TWinControl* p, const char* name, int x, int y, int w, int h) {
    auto* i = new TImage(this);
    i->Name = name;
    i->SetParent(p);
    i->SetBounds(x, y, w, h);
    i->SetCenter(true);
    return i;
}

void TForm1::WertKnoepfe(TTabSheet* s, const char* praefix, std::vector<TButton*>& knoepfe,
                         int anzahl, int y) {
    // The surface table: value buttons in two columns with the kind beside each.
    static const char* const kWerte[] = {"0,4", "0,6", "0,8", "0,8", "0,6",
                                         "0,6", "0,8", "0,2", "0,6"};
    for (int i = 0; i < anzahl; ++i) {
        const int x = i < 5 ? kLinks : 322;
        const int yy = y + (i % 5) * 26;
        std::string name = std::string(praefix) + std::to_string(i + 1);
        TButton* b = zodudovu::Schalter(this, s, name.c_str(), x, yy, 44, 22, kWerte[i]);
        b->Tag = i;
        auto* l = new TLabel(this);
        l->SetParent(s);
        l->SetAutoSize(false);
        l->SetCaption(zodudovu::Text(UINT(230 + i)));
        l->SetBounds(x + 50, yy + 3, 250, 17);
        knoepfe.push_back(b);
    }
}

void TForm1::SeitenAnlegen() {
    // 0: name and kind
    TTabSheet* s = SeiteAnlegen("TabSheet1", "Gebäudehüllfläche", "Gebäudehüllfläche");
    Beschriftung(this, s, kLinks, 46, 400, "Bezeichnung der Gebäudehüllfläche");
    Edit10 = zodudovu::TextFeld(this, s, "Edit10", kLinks, 66, 300, 29);
    RadioGroupHuellflaeche = new TRadioGroup(this);
    RadioGroupHuellflaeche->Name = "RadioGroupHuellflaeche";
    RadioGroupHuellflaeche->SetParent(s);
    RadioGroupHuellflaeche->SetCaption(A("Art der Gebäudehüllfläche"));
    RadioGroupHuellflaeche->SetBounds(kLinks, 104, 400, 130);
    for (const char* t : {"Hüllfläche zur Außenluft", "Hüllfläche für erdberührte Bauteile",
                          "Hüllfläche zu niedrig / unbeheizten Räumen", "Gebäudetrennwand"}) {
        RadioGroupHuellflaeche->Items().Add(A(t));
    }
    RadioGroupHuellflaeche->OnClick = [this](TObject* x) { RadioGroupHuellflaecheClick(x); };
    s->OnShow = [this](TObject* x) { TabSheet1Show(x); };

    // 1: facade, orientation, shading, windows
    s = SeiteAnlegen("TabSheet2", "Fenster der Fassade", "Fenster der Fassade");
    CBFassade = zodudovu::Kasten(this, s, "CBFassade", kLinks, 42, 300, "Fassade ");
    CBVorhangfassade =
        zodudovu::Kasten(this, s, "CBVorhangfassade", kLinks + 20, 64, 280, "Vorhangfassade");
    CBVerglasteFassade =
        zodudovu::Kasten(this, s, "CBVerglasteFassade", kLinks + 40, 86, 260, "Verglaste Fassade");
    LabelVorhangfassade =
        Beschriftung(this, s, kLinks + 20, 114, 250, "Bauliche Maßnahme an der Vorhangfassade:");
    ButtonMassnahmeVorhangfassade = zodudovu::Schalter(this, s, "ButtonMassnahmeVorhangfassade",
                                                       290, 110, 150, 24, "Bauliche Maßnahme");
    Beschriftung(this, s, kLinks, 152, 150, "Orientierung");
    ComboBox1 = new TComboBox(this);
    ComboBox1->Name = "ComboBox1";
    ComboBox1->SetParent(s);
    ComboBox1->SetBounds(170, 148, 160, 24);
    for (const char* t : {"Süd", "Süd-Ost", "Süd-West", "Ost", "West", "Nord-West", "Nord-Ost",
                          "Nord", "Horizontal", "Unten Außenluft"}) {
        ComboBox1->Items().Add(A(t));
    }
    Beschriftung(this, s, kLinks, 183, 150, "Neigung");
    Edit14 = Zahl(s, "Edit14", 170, 180, 90);
    Beschriftung(this, s, 256, 183, 20, "°");
    BitBtn1 = zodudovu::Schalter(this, s, "BitBtn1", kLinks, 218, 140, 26, "Verschattung");
    Beschriftung(this, s, 170, 222, 40, "F_c:");
    LabelF_c = Beschriftung(this, s, 210, 222, 60, "");
    LabelF_c->Name = "LabelF_c";
    Beschriftung(this, s, 280, 222, 40, "F_s:");
    LabelF_s = Beschriftung(this, s, 320, 222, 60, "");
    LabelF_s->Name = "LabelF_s";
    CheckBox1 = zodudovu::Kasten(this, s, "CheckBox1", kLinks, 258, 560,
                                 "Für bestehende Fenster übernehmen");
    CB_Flaechenanteil = zodudovu::Kasten(this, s, "CB_Flaechenanteil", kLinks, 284, 600,
                                         "Fläche beim Fensterflächenanteil des Gebäudes "
                                         "berücksichtigen");
    CBFassade->OnClick = [this](TObject* x) { CBFassadeClick(x); };
    CBVorhangfassade->OnClick = [this](TObject* x) { CBVorhangfassadeClick(x); };
    ButtonMassnahmeVorhangfassade->OnClick = [this](TObject* x) {
        ButtonMassnahmeVorhangfassadeClick(x);
    };
    BitBtn1->OnClick = [this](TObject* x) { BitBtn1Click(x); };
    CB_Flaechenanteil->OnClick = [this](TObject* x) { CB_FlaechenanteilClick(x); };
    s->OnShow = [this](TObject* x) { TabSheet2Show(x); };

    // 2: soil
    s = SeiteAnlegen("TabSheetErdreich", "Erdreich", "Erdreich");
    RadioGroup4 = new TRadioGroup(this);
    RadioGroup4->Name = "RadioGroup4";
    RadioGroup4->SetParent(s);
    RadioGroup4->SetCaption(A("Beschaffenheit des Erdreichs"));
    RadioGroup4->SetBounds(kLinks, 42, 400, 130);
    for (const char* t :
         {"Gemittelt ", "Kategorie 1: Ton oder Schluff", "Kategorie 2: Sand oder Kies",
          "Kategorie 3: homogener Felsen", "Nicht bekannt"}) {
        RadioGroup4->Items().Add(A(t));
    }
    RadioGroup4->OnClick = [this](TObject* x) { RadioGroupOnClick(x); };
    Beschriftung(this, s, kLinks, 185, 300, "Bezeichnung des Erdreichs");
    Edit24 = zodudovu::TextFeld(this, s, "Edit24", kEditX, 182, 280, 49);
    Edit1 = Zeile(s, "Edit1", "Wärmeleitfähigkeit λ des ungefrorenen Erdreichs", "W/(mK)", 212, 10);
    EditWaermekapazitaet =
        Zeile(s, "EditWaermekapazitaet", "Wärmekapazität ρc", "J/(m³K) · 10^6", 240, 10);

    // 3: ground-contact construction
    s = SeiteAnlegen("TabSheetErdberuehrteBauteile", "Erdberührte Bauteile",
                     "Erdberührte Bauteile");
    auto* gruppe = new TGroupBox(this);
    gruppe->SetParent(s);
    gruppe->SetCaption(A("Ausführung"));
    gruppe->SetBounds(kLinks, 40, 330, 190);
    RadioButtonOhneRD =
        zodudovu::Radio(this, gruppe, "RadioButtonOhneRD", 10, 20, 310, "ohne Randdämmung");
    RadioButtonMitWaagerechterRD =
        zodudovu::Radio(this, gruppe, "RadioButtonMitWaagerechterRD", 10, 44, 310,
                        "mit waagerechter Randdämmung R>2m²K/W");
    RadioButtonMitSenkrechterRD = zodudovu::Radio(this, gruppe, "RadioButtonMitSenkrechterRD", 10,
                                                  68, 310, "mit senkrechter Randdämmung  R>2m²K/W");
    RadioButtonAufgestaenderteBP = zodudovu::Radio(this, gruppe, "RadioButtonAufgestaenderteBP", 10,
                                                   92, 310, "Aufgeständerte Bodenplatte");
    RadioButtonBeheizterKeller = zodudovu::Radio(this, gruppe, "RadioButtonBeheizterKeller", 10,
                                                 116, 310, "Beheizter Keller");
    RadioButtonUnbeheizterKeller = zodudovu::Radio(this, gruppe, "RadioButtonUnbeheizterKeller", 10,
                                                   140, 310, "Unbeheizter Keller");
    RadioButtonTeilweiseBeheizterKeller =
        zodudovu::Radio(this, gruppe, "RadioButtonTeilweiseBeheizterKeller", 10, 164, 310,
                        "Teilweise beheizter Keller");
    RadioButtonTeilweiseBeheizterKeller->Hide();
    for (TRadioButton* r :
         {RadioButtonOhneRD, RadioButtonMitWaagerechterRD, RadioButtonMitSenkrechterRD,
          RadioButtonAufgestaenderteBP, RadioButtonBeheizterKeller, RadioButtonUnbeheizterKeller}) {
        r->OnClick = [this](TObject* x) { RadioButtonOnClick(x); };
    }
    struct TBildText {
        TImage** bild;
        TLabel** label;
        const char* name;
        const char* text;
    };
    const TBildText bilder[] = {
        {&ImageBP, &LabelBP, "ImageBP", "Bodenplatte ohne Randdämmung"},
        {&ImageWRD, &LabelWRD, "ImageWRD", "Bodenplatte mit waagerechter Randdämmung"},
        {&ImageSRD, &LabelSRD, "ImageSRD", "Bodenplatte mit senkrechter Randdämmung"},
        {&ImageKK, &LabelKK, "ImageKK", "Aufgeständerte Bodenplatte über Kriechkeller"},
        {&ImageBK, &LabelBK, "ImageBK", "Beheizter Keller"},
        {&ImageUBK, &LabelUBK, "ImageUBK", "Unbeheizter Keller"},
    };
    for (const TBildText& b : bilder) {
        *b.bild = Bild(s, b.name, 360, 44, 250, 150);
        *b.label = Beschriftung(this, s, 360, 200, 250, b.text);
        (*b.bild)->Hide();
        (*b.label)->Hide();
    }
    CBGrundwasser =
        zodudovu::Kasten(this, s, "CBGrundwasser", kLinks, 238, 330, "Fließendes Grundwasser");
    CBKellerdeckeMitPerimeterdaemmung =
        zodudovu::Kasten(this, s, "CBKellerdeckeMitPerimeterdaemmung", kLinks, 260, 330,
                         "Kellerwände mit Perimeterdämmung");
    CBBreiteRanddaemmung = zodudovu::Kasten(this, s, "CBBreiteRanddaemmung", kLinks, 282, 330,
                                            "Breite D der Randdämmung >= 2 m");
    Edit25 = Zeile(s, "Edit25", "Exponierter Umfang P der Bodenplatte", "m", 314, 99999);
    s->OnShow = [this](TObject* x) { TabSheetErdberuehrteBauteileShow(x); };

    // 4: geometry
    s = SeiteAnlegen("TabSheetGeometrie", "Geometrische Größen", "Geometrische Größen");
    Beschriftung(this, s, kLinks, 45, 300, "Fläche A der Bodenplatte / Kellerdecke");
    Label25 = Beschriftung(this, s, kEditX + 4, 45, 80, "");
    Label25->Name = "Label25";
    Beschriftung(this, s, kEditX + 88, 45, 60, "m²");
    Edit3 = Zeile(s, "Edit3", "Exponierter Umfang P", "m", 68, 10000);
    Label5 = Beschriftung(this, s, kLinks, 97, kEditX - kLinks - 6, "Dicke w der umgebenden Wände");
    Edit4 = Zahl(s, "Edit4", kEditX, 94, 10);
    Label8 = Beschriftung(this, s, kEditX + 88, 97, 60, "m");
    EditTiefeDerBodenplatte =
        Zeile(s, "EditTiefeDerBodenplatte", "Tiefe z der Bodenplatte unter Geländeoberkante", "m",
              120, 100, &KriechkellerZeilen);
    EditUmfangDerBodenplatte =
        Zeile(s, "EditUmfangDerBodenplatte", "Öffnungsfläche ε der Lüftung je Meter Umfang", "m²/m",
              146, 100, &KriechkellerZeilen);
    EditHoeheDerBodenplatte =
        Zeile(s, "EditHoeheDerBodenplatte", "Höhe h der Bodenfläche über Geländeoberkante", "m",
              172, 100, &KriechkellerZeilen);
    ImageBodenplatte = Bild(s, "ImageBodenplatte", 120, 204, 380, 140);
    LabelBodenplatte = Beschriftung(this, s, 120, 348, 380, "Bodenplatte auf Erdreich");
    ImageKeller = Bild(s, "ImageKeller", 120, 204, 380, 140);
    LabelKeller = Beschriftung(this, s, 120, 348, 380, "Keller");
    ImageKriechkeller = Bild(s, "ImageKriechkeller", 120, 204, 380, 140);
    LabelKriechkeller = Beschriftung(this, s, 120, 348, 380, "Kriechkeller");
    ImageKellerdecke = Bild(s, "ImageKellerdecke", 120, 204, 380, 140);
    ImageUnbeheizterKeller = Bild(s, "ImageUnbeheizterKeller", 120, 204, 380, 140);
    LabelUnbeheizterKeller = Beschriftung(this, s, 120, 348, 380, "Unbeheizter Keller");
    for (TControl* c : KriechkellerZeilen) {
        c->Hide();
    }
    for (TControl* c : std::initializer_list<TControl*>{
             ImageBodenplatte, LabelBodenplatte, ImageKeller, LabelKeller, ImageKriechkeller,
             LabelKriechkeller, ImageKellerdecke, ImageUnbeheizterKeller, LabelUnbeheizterKeller}) {
        c->Hide();
    }

    // 5 and 6: edge insulation
    s = SeiteAnlegen("TabSheetRanddaemmungWaagerecht", "Waagerechte Randdämmung",
                     "Waagerechte Randdämmung");
    Edit5 = Zeile(s, "Edit5", "Breite D der Randdämmung", "m", 44, 10);
    Edit6 = Zeile(s, "Edit6", "Wärmeleitfähigkeit λ der Randdämmung", "W/(mK)", 70, 10);
    Edit7 = Zeile(s, "Edit7", "Dicke d_n der Randdämmung", "m", 96, 10);
    s = SeiteAnlegen("TabSheetRanddaemmungSenkrecht", "Senkrechte Randdämmung",
                     "Senkrechte Randdämmung");
    EditTiefeRD = Zeile(s, "EditTiefeRD", "Tiefe D der Randdämmung", "m", 44, 10);
    EditRRD = Zeile(s, "EditRRD", "Wärmeleitfähigkeit λ der Randdämmung", "W/(mK)", 70, 10);
    EditDickeRD = Zeile(s, "EditDickeRD", "Dicke d_n der Randdämmung", "m", 96, 10);

    // 7: climate
    s = SeiteAnlegen("TabSheetKlima", "Klima etc.", "Klima etc.");
    RadioGroup5 = new TRadioGroup(this);
    RadioGroup5->Name = "RadioGroup5";
    RadioGroup5->SetParent(s);
    RadioGroup5->SetCaption(A("Lage des Gebäudes"));
    RadioGroup5->SetBounds(kLinks, 42, 300, 100);
    for (const char* t : {"Geschützte Lage", "Mittlere Lage", "Ungeschützte Lage"}) {
        RadioGroup5->Items().Add(A(t));
    }
    RadioGroup5->OnClick = [this](TObject* x) { RadioGroupOnClick(x); };
    Beschriftung(this, s, kLinks, 155, 300, "Windschutzfaktor f_w");
    Label23 = Beschriftung(this, s, kEditX + 4, 155, 80, "");
    Label23->Name = "Label23";
    EditMittlereWindGeschwindigkeit =
        Zeile(s, "EditMittlereWindGeschwindigkeit", "Mittlere Windgeschwindigkeit v in 10 m Höhe",
              "m/s", 180, 100);

    // 8: crawl space
    s = SeiteAnlegen("TabSheetKriechkeller", "Kriechkeller", "Kriechkeller");
    Edit8 = Zeile(s, "Edit8", "U der Kriechkellerwände über Gelände", "W/(m²K)", 44, 10);
    Edit9 = Zeile(s, "Edit9", "R einer Dämmung unter dem Kriechkeller", "m²K/W", 70, 10);

    // 9: closing page
    s = SeiteAnlegen("TabSheet10", "Kommentar", "Fertigstellen");
    Beschriftung(this, s, kLinks, 50, 600, "Sie haben alle Angaben zur Gebäudehüllfläche gemacht.",
                 false, 20);
    Beschriftung(this, s, kLinks, 80, 600,
                 "Mit \"Fertig\" übernehmen Sie die Eingaben. Mit \"Zurück\" können Sie die "
                 "Eingaben noch einmal ändern.",
                 false, 40);

    // 10 to 14: sunspace
    s = SeiteAnlegen("TabSheetGlasvorbau", "Glasvorbau1",
                     "Trennwand zu einem unbeheizten Glasvorbau");
    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->Name = "RadioGroup1";
    RadioGroup1->SetParent(s);
    RadioGroup1->SetCaption(A("Verglasung des Glasvorbaus"));
    RadioGroup1->SetBounds(kLinks, 42, 300, 100);
    for (const char* t : {"Einfachverglasung", "Doppelverglasung", "Wärmeschutzverglasung"}) {
        RadioGroup1->Items().Add(A(t));
    }
    CBFensterInTrennwand = zodudovu::Kasten(this, s, "CBFensterInTrennwand", kLinks, 156, 500,
                                            "Fenster in der Trennwand zum Glasvorbau");
    s = SeiteAnlegen("TabSheetGlasvorbau2", "Glasvorbau2", "Glasvorbau");
    Edit20 = Zeile(s, "Edit20", "Volumen des Glasvorbaus", "m³", 44, 10000);
    Edit21 = Zeile(s, "Edit21", "Luftwechsel", "1/h", 70, 100);
    Edit22 = Zeile(s, "Edit22", "Abminderungsfaktor der Verschattung", "-", 96, 1);
    Edit23 = Zeile(s, "Edit23", "Abminderungsfaktor des Sonnenschutzes", "-", 122, 1);
    Edit16 = Zeile(s, "Edit16", "Fläche der Verglasung", "m²", 148, 10000);
    Edit18 = Zeile(s, "Edit18", "Rahmenanteil", "%", 174, 100);
    Edit17 = Zeile(s, "Edit17", "U-Wert einschließlich Rahmen", "W/(m²K)", 200, 10);

    s = SeiteAnlegen("TabSheetVerglasung", "Verglasung", "Verglasung des Glasvorbaus");
    static const char* const kGlas[] = {"0,87",          "0,75",          "0,50 bis 0,70",
                                        "0,60 bis 0,70", "0,35 bis 0,50", "0,20 bis 0,50",
                                        "0,35 bis 0,60", "ca. 0,1"};
    for (int i = 0; i < 8; ++i) {
        std::string name = "SBGVerglasung" + std::to_string((i + 1) * 10);
        TButton* b =
            zodudovu::Schalter(this, s, name.c_str(), kLinks, 40 + i * 26, 100, 22, kGlas[i]);
        b->Tag = i;
        b->OnClick = [this](TObject* x) { GVerglasungOnClick(x); };
        auto* l = new TLabel(this);
        l->SetParent(s);
        l->SetAutoSize(false);
        l->SetCaption(zodudovu::Text(UINT(222 + i)));
        l->SetBounds(kLinks + 110, 43 + i * 26, 480, 17);
        SBGVerglasung.push_back(b);
    }
    Beschriftung(this, s, kLinks, 259, 120, "Verglasung");
    EditVerglasung = zodudovu::TextFeld(this, s, "EditVerglasung", kLinks + 130, 256, 450, 80);
    Beschriftung(this, s, kLinks, 287, 240, "Gesamtenergiedurchlassgrad g");
    EditgVerglasung = Zahl(s, "EditgVerglasung", kLinks + 250, 284, 1);

    s = SeiteAnlegen("TabSheetBodenflaeche", "Bodenfläche", "Bodenfläche des Glasvorbaus");
    Edit12 = Zeile(s, "Edit12", "Fläche des Bodens", "m²", 40, 999999);
    Edit13 = Zeile(s, "Edit13", "U-Wert des Bodens", "W/(m²K)", 66, 10);
    WertKnoepfe(s, "SBAlphaBodenflaeche", SBAlphaBodenflaeche, 9, 100);
    for (TButton* b : SBAlphaBodenflaeche) {
        b->OnClick = [this](TObject* x) { AlphaBodenflaecheOnClick(x); };
    }
    Beschriftung(this, s, kLinks, 239, 120, "Oberfläche");
    EditBodenflaeche = zodudovu::TextFeld(this, s, "EditBodenflaeche", kLinks + 130, 236, 450, 80);
    Beschriftung(this, s, kLinks, 267, 240, "Strahlungsabsorptionsgrad α");
    EditAlphaBodenflaeche = Zahl(s, "EditAlphaBodenflaeche", kLinks + 250, 264, 1);

    s = SeiteAnlegen("TabSheetTrennwand", "Trennwand", "Trennwand zum Glasvorbau");
    WertKnoepfe(s, "SBAlphaTrennwand", SBAlphaTrennwand, 9, 44);
    for (TButton* b : SBAlphaTrennwand) {
        b->OnClick = [this](TObject* x) { AlphaTrennwandOnClick(x); };
    }
    Beschriftung(this, s, kLinks, 183, 120, "Oberfläche");
    EditTrennwand = zodudovu::TextFeld(this, s, "EditTrennwand", kLinks + 130, 180, 450, 80);
    Beschriftung(this, s, kLinks, 211, 240, "Strahlungsabsorptionsgrad α");
    EditAlphaTrennwand = Zahl(s, "EditAlphaTrennwand", kLinks + 250, 208, 1);

    // 15: low-heated and unheated zones
    s = SeiteAnlegen("TabSheetHFUnbeheizt", "HFZuUnbeheizt",
                     "Hüllfläche zu niedrig beheizten oder unbeheizten Räumen");
    auto* zone = new TGroupBox(this);
    zone->SetParent(s);
    zone->SetCaption(A("Angrenzender Raum"));
    zone->SetBounds(kLinks, 40, 330, 100);
    RBHFUnbeheizt = zodudovu::Radio(this, zone, "RBHFUnbeheizt", 10, 20, 300, "Unbeheizter Raum");
    RBHFNiedrigBeheizt =
        zodudovu::Radio(this, zone, "RBHFNiedrigBeheizt", 10, 44, 300, "Niedrig beheizter Raum");
    RBHFGlasvorbau =
        zodudovu::Radio(this, zone, "RBHFGlasvorbau", 10, 68, 300, "Unbeheizter Glasvorbau");
    CBKellerdecke = zodudovu::Kasten(this, s, "CBKellerdecke", kLinks, 152, 500,
                                     "Kellerdecke zum unbeheizten Keller");
    CBPerimeterdaemmung = zodudovu::Kasten(this, s, "CBPerimeterdaemmung", kLinks + 20, 174, 480,
                                           "Kellerwände mit Perimeterdämmung");
    CB_Flaechenanteil2 = zodudovu::Kasten(this, s, "CB_Flaechenanteil2", kLinks, 210, 600,
                                          "Fläche beim Fensterflächenanteil des Gebäudes "
                                          "berücksichtigen");
    RBHFNiedrigBeheizt->OnClick = [this](TObject* x) { RBHFNiedrigBeheiztClick(x); };
    RBHFGlasvorbau->OnClick = [this](TObject* x) { RBHFNiedrigBeheiztClick(x); };
    RBHFUnbeheizt->OnClick = [this](TObject* x) { RBHFUnbeheiztClick(x); };
    CBKellerdecke->OnClick = [this](TObject* x) { CBKellerdeckeClick(x); };
    CB_Flaechenanteil2->OnClick = [this](TObject* x) { CB_Flaechenanteil2Click(x); };
    s->OnShow = [this](TObject* x) { TabSheetHFUnbeheiztShow(x); };

    // 16: party wall
    s = SeiteAnlegen("TabSheetGebTrennwand", "Gebäudetrennwand", "Gebäudetrennwand");
    RadioGroup2 = new TRadioGroup(this);
    RadioGroup2->Name = "RadioGroup2";
    RadioGroup2->SetParent(s);
    RadioGroup2->SetCaption(A("Nachbargebäude"));
    RadioGroup2->SetBounds(kLinks, 42, 420, 100);
    for (const char* t : {"mit normalen Innentemperaturen", "mit niedrigen Innentemperaturen",
                          "mit wesentlich niedrigeren Innentemperaturen"}) {
        RadioGroup2->Items().Add(A(t));
    }

    // 17: unheated cellar
    s = SeiteAnlegen("TabSheetUnbeheizterKeller", "Unbeheizter Keller", "Unbeheizter Keller");
    Edit2 = Zeile(s, "Edit2", "Luftwechsel n des Kellers", "1/h", 44, 100);
    Edit11 = Zeile(s, "Edit11", "Luftvolumen V des Kellers", "m³", 70, 999999);
    Edit15 = Zeile(s, "Edit15", "U_w der Kellerwände", "W/(m²K)", 96, 10);
    Edit19 = Zeile(s, "Edit19", "U_f des Kellerbodens", "W/(m²K)", 122, 10);
    CheckBox3 = zodudovu::Kasten(this, s, "CheckBox3", kLinks, 156, 500,
                                 "Kellerdecke mit Trittschalldämmung");
    CheckBox2 = zodudovu::Kasten(this, s, "CheckBox2", kLinks, 178, 500,
                                 "Kellerdecke mit Perimeterdämmung");
}
