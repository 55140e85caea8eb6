/*
 * Decides which warnings the font size and the screen size call for, and builds the borderless
 * intro window. The two free functions take plain numbers, so their thresholds work without any
 * window. TIntroForm shows the intro picture centred, with two centred labels over it. Its timer
 * is created disabled, and the start code enables it. On the first tick, the timer is stopped and
 * the form is hidden and closed; then the system font is measured on the form's canvas, and each
 * warning from BildschirmMeldungen is shown as its own message box.
 */
#include "manager/intro.h"

#include "manager/bilder.h"
#include "manager/texte.h"

using namespace formulare;

// Both limits are inclusive: a height of 16 counts as small, 17 to 20 as large, and 21 or more as
// other.
std::string SchriftartenName(int h) {
    if (h <= 16) {
        return A("\"Kleine Schriftarten\"");
    }
    if (h <= 20) {
        return A("\"Große Schriftarten\"");
    }
    return A("\"Weitere Schriftarten\"");
}

std::vector<TIntroMeldung> BildschirmMeldungen(int h, int w, int v) {
    std::vector<TIntroMeldung> m;
    std::string name = SchriftartenName(h);
    // A large font of 17 to 20 gets no font warning, but it raises the resolution needed below.
    if (h > 20) {
        m.push_back({A("Sie haben ") + name +
                         A(" eingestellt. Diese Einstellung desSchriftgragds kann zu Problemen "
                           "mit der Darstellung führen."),
                     A("Schriftarten")});
    }
    // For example, 800 x 600 with h = 16 passes. With h = 19 it fails, since 800 < 1024. 1024 x
    // 768 with h = 25 passes this test but got the font warning above. 640 x 480 fails with any
    // font.
    if (w < 800 || v < 600 || ((w < 1024 || v < 768) && h > 16)) {
        m.push_back(
            {A("Die Programme benötigen eine Bildschirmauflösung von mindestens 800x600 Pixel "
               "bei \"Kleinen Schriftarten\" und von mindestens 1024*768 Pixel bei \"Großen "
               "Schriftarten\". Die momentan gewählte Bildschirmauflösung ist ") +
                 std::to_string(w) + "x" + std::to_string(v) + A(" Pixel bei ") + name +
                 A(". Bitte ändern Sie die Einstellungen in der \"Systemsteuerung\" mit dem "
                   "Objekt \"Anzeige\"."),
             A("Bildschirmauflösung")});
    }
    return m;
}

TIntroForm::TIntroForm(TComponent* AOwner) : TForm(AOwner) {
    Name = "IntroForm";
    SetBorderStyle(TBorderStyle::bsNone);
    // Stay-on-top keeps the intro above the main form, which is created while the intro is still
    // shown.
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(480);
    SetClientHeight(360);
    // The intro takes no input: it holds no control. It stays enabled only because a disabled
    // window would draw its picture grey.

    Image1 = new TImage(this);
    Image1->Name = "Image1";
    Image1->SetParent(this);
    // The picture fills the client area and is drawn centred in it.
    Image1->SetAlign(TAlign::alClient);
    Image1->SetCenter(true);
    std::string bild = BildDaten(TBild::Intro);
    Image1->LoadFromData(bild.data(), bild.size());
    Image1->SetVisible(true);

    TFont titel;
    titel.Name = "Arial";
    titel.Height = 40;
    titel.Bold = true;
    LabelTitel = new TLabel(this);
    LabelTitel->SetParent(this);
    LabelTitel->SetFont(titel);
    LabelTitel->SetCaption("QKS Gebplanik");
    // Both labels span the full 480-pixel width with auto-size off, so centring works across the
    // whole intro.
    LabelTitel->SetBounds(0, 110, 480, 50);
    LabelTitel->SetAutoSize(false);
    LabelTitel->SetAlignment(TAlignment::taCenter);
    // The subtitle copies the title font, so only its height and weight differ.
    TFont unter = titel;
    unter.Height = 24;
    unter.Bold = false;
    LabelUntertitel = new TLabel(this);
    LabelUntertitel->SetParent(this);
    LabelUntertitel->SetFont(unter);
    LabelUntertitel->SetCaption("Projektverwaltung");
    LabelUntertitel->SetBounds(0, 170, 480, 32);
    LabelUntertitel->SetAutoSize(false);
    LabelUntertitel->SetAlignment(TAlignment::taCenter);

    Timer1 = new TTimer(this);
    // The timer stays off until the start code has built the forms, so the 1.5 seconds count from
    // then.
    Timer1->SetEnabled(false);
    Timer1->SetInterval(1500);
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
}

void TIntroForm::Timer1Timer(TObject*) {
    // The timer is stopped first, so no further tick runs this handler while the message boxes
    // below wait for input.
    Timer1->SetEnabled(false);
    Hide();
    Close();
    // A fresh device context of the intro carries the system font.
    int h = Canvas()->TextHeight("W");
    // Width and height are the screen size in pixels. When the settings fit, the list is empty and
    // no box appears.
    for (const TIntroMeldung& m : BildschirmMeldungen(h, Screen->Width(), Screen->Height())) {
        Application->MessageBox(m.text, m.caption, MB_OK | MB_ICONWARNING);
    }
}
