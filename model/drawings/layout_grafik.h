// The page layout and graphics layout records of the report pages. The component drawings of
// kvmodell read them through a pointer while they draw, so the records are complete in this
// header and need no code of viruzo. Reading and writing the INI sections joins them with the
// layout settings.
#pragma once

#include "platform/kern/gdi.h"

#include <cstring>
#include <string>

// Base of the layout records kept in INI sections. Which file a record reads or writes:
//   global               "global.ini" in the program folder;
//   project (not global) "<project name>.ini" beside the open project, read from
//                        "global.ini" while the project has none;
//   neither              "datei.ini" in the program folder (documents of catalogue data),
//                        read from "global.ini" while it does not exist.
// Missing files, sections and keys give the defaults.
class TIniEinstellungenGroessen {
public:
    virtual ~TIniEinstellungenGroessen() = default;
    virtual void Lesen(bool global, bool projekt) = 0;
    // False when a value could not be written (read-only file or folder).
    virtual bool Schreiben(bool global, bool projekt) = 0;

    static std::string LeseDateiErmitteln(bool global, bool projekt);
    static std::string SchreibDateiErmitteln(bool global, bool projekt);

    // The path of the open project's file; empty without a project. The program sets it
    // when it opens or closes a project.
    static void ProjektpfadSetzen(const std::string& pfad);
    static const std::string& Projektpfad();
};

// Section [Seitenlayout]: page margins in page units and the switches of the pages.
class TBtSeitenGroessen : public TIniEinstellungenGroessen {
public:
    // The largest margins, in page units, with which the pages' tallest blocks and widest
    // tables still stand within them: top and bottom 5 cm each, left and right 2,1 cm each and
    // together 2,8 cm (the widest tables need 771 of the page's 891 units). Reading limits
    // each margin to 0 .. its value and then the right one to what the left one leaves; the
    // page-setup sheet sets no more.
    static constexpr int kRandGroesst = 212;
    static constexpr int kRandQuerGroesst = 90;
    static constexpr int kRaenderQuerGroesst = 120;

    int Oben = 24;
    int Unten = 30;
    int Links = 30;
    int Rechts = 30;
    // The switches start with the values that reading a section without them gives, so that a
    // record that was never read draws as the defaults say.
    int Seitenumrandung = 1;
    int Kopfzeile = 0;
    int Fusszeile = 0;
    int Schichtgrafik = 1;
    int Glasergrafik = 1;
    int Temperaturgrafik = 1;
    int Eingabefelder = 0;
    int Glaserformeln = 1;
    int FeuchteDaten = 1;

    void Lesen(bool global, bool projekt) override;
    bool Schreiben(bool global, bool projekt) override;
};

// Section [BauteilGrafik]: fonts, label colour, curve colours and pens of the component
// drawing and its diagrams. Each description has its ready object beside it; the setters keep
// both in step.
class TBtGrafikGroessen : public TIniEinstellungenGroessen {
public:
    // Label font, small font, rotated font (turned by 90°, reading upwards). Not stored.
    LOGFONT lfBeschriftung;
    LOGFONT lfKlein;
    LOGFONT lfGedreht;
    TFont SchriftBeschriftung;
    TFont SchriftKlein;
    TFont SchriftGedreht;

    // Curve colours: winter temperature, summer temperature of a light and of a dark surface,
    // vapour pressure, saturation vapour pressure.
    TColor TemperaturWFarbe;
    TColor TemperaturSHOFarbe;
    TColor TemperaturSDOFarbe;
    TColor DampfdruckFarbe;
    TColor SattdampfFarbe;

    // Text colour of the label column. Not stored.
    TColor Schriftfarbe;

    // Pens of the curves, in the order of the colours.
    LOGPEN lpTemperaturW;
    LOGPEN lpTemperaturSHO;
    LOGPEN lpTemperaturSDO;
    LOGPEN lpDampf;
    LOGPEN lpSattdampf;
    TPen StiftTemperaturW;
    TPen StiftTemperaturSHO;
    TPen StiftTemperaturSDO;
    TPen StiftDampf;
    TPen StiftSattdampf;

    TBtGrafikGroessen() {
        Schrift(lfBeschriftung, -12, 0);
        Schrift(lfKlein, -10, 0);
        Schrift(lfGedreht, -10, 900);
        SchriftBeschriftung = TFont(lfBeschriftung);
        SchriftKlein = TFont(lfKlein);
        SchriftGedreht = TFont(lfGedreht);
        Stift(lpTemperaturW, PS_SOLID, TColor(0, 0, 255));
        Stift(lpTemperaturSHO, PS_DASH, TColor(0, 255, 0));
        Stift(lpTemperaturSDO, PS_DOT, TColor(255, 0, 0));
        Stift(lpDampf, PS_DASH, TColor(0, 0, 255));
        Stift(lpSattdampf, PS_SOLID, TColor(255, 0, 0));
        StifteBilden();
    }

    void TemperaturWFarbeSetzen(TColor c) { Farbe(TemperaturWFarbe, lpTemperaturW, c); }
    void TemperaturSHOFarbeSetzen(TColor c) { Farbe(TemperaturSHOFarbe, lpTemperaturSHO, c); }
    void TemperaturSDOFarbeSetzen(TColor c) { Farbe(TemperaturSDOFarbe, lpTemperaturSDO, c); }
    void DampfdruckFarbeSetzen(TColor c) { Farbe(DampfdruckFarbe, lpDampf, c); }
    void SattdampfFarbeSetzen(TColor c) { Farbe(SattdampfFarbe, lpSattdampf, c); }

    void TemperaturWLinieSetzen(int breite, int stil) { Linie(lpTemperaturW, breite, stil); }
    void TemperaturSHOLinieSetzen(int breite, int stil) { Linie(lpTemperaturSHO, breite, stil); }
    void TemperaturSDOLinieSetzen(int breite, int stil) { Linie(lpTemperaturSDO, breite, stil); }
    void DampfLinieSetzen(int breite, int stil) { Linie(lpDampf, breite, stil); }
    void SattdampfLinieSetzen(int breite, int stil) { Linie(lpSattdampf, breite, stil); }

    // Replaces the label font.
    void SchriftSetzen(const LOGFONT* lf) {
        if (lf) {
            lfBeschriftung = *lf;
            SchriftBeschriftung = TFont(lfBeschriftung);
        }
    }
    void SchriftfarbeSetzen(const COLORREF* c) {
        if (c) {
            Schriftfarbe = TColor(*c);
        }
    }

    // Colours first, then the lines: every pen ends with the colour and line of its keys.
    void Lesen(bool global, bool projekt) override;
    // The five curve colours and pens; fonts and label colour are not stored.
    bool Schreiben(bool global, bool projekt) override;

private:
    static void Schrift(LOGFONT& lf, LONG hoehe, LONG winkel) {
        std::memset(&lf, 0, sizeof lf);
        lf.lfHeight = hoehe;
        lf.lfEscapement = winkel;
        lf.lfOrientation = winkel;
        lf.lfWeight = FW_NORMAL;
        std::strcpy(lf.lfFaceName, "Arial");
    }
    static void Stift(LOGPEN& lp, int stil, TColor farbe) {
        std::memset(&lp, 0, sizeof lp);
        lp.lopnStyle = UINT(stil);
        lp.lopnWidth.x = 2;
        lp.lopnWidth.y = 2;
        lp.lopnColor = farbe;
    }
    void StifteBilden() {
        StiftTemperaturW = TPen(lpTemperaturW);
        StiftTemperaturSHO = TPen(lpTemperaturSHO);
        StiftTemperaturSDO = TPen(lpTemperaturSDO);
        StiftDampf = TPen(lpDampf);
        StiftSattdampf = TPen(lpSattdampf);
    }
    void Farbe(TColor& feld, LOGPEN& lp, TColor c) {
        feld = c;
        lp.lopnColor = c;
        StifteBilden();
    }
    void Linie(LOGPEN& lp, int breite, int stil) {
        lp.lopnWidth.x = breite;
        lp.lopnWidth.y = breite;
        lp.lopnStyle = UINT(stil);
        StifteBilden();
    }
};
