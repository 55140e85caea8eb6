// The page "Kopf-/Fußzeile" of the layout settings sheet: the left, centre and right texts of
// the header and the footer, check boxes that insert or remove the six placeholders at the
// text box that last had the focus, and the formats of the page number and the two dates,
// listed as today's date and the project file's date look in each format.
#pragma once

#include "main/report/kopfzeilentexte.h"
#include "main/report/layout_blatt.h"

#include <string>

class TKopfzeileDialog : public TEinstellungenProperty {
public:
    // katalog: the report window shows catalogue data; then the texts are read from and
    // written to "global.ini" and "datei.ini".
    TKopfzeileDialog(int resId, TKopfzeileData* daten, bool katalog);

    TBtKopfzeileGroessen Kopf;
    TKopfzeileData* Daten;

    TRadioButton *KopfzeileRadio, *FusszeileRadio;
    TCheckBox* Platzhalter[kPlatzhalterAnzahl];                    // 119, 120, 121, 126, 127, 101
    TComboBox *Seitenformate, *Datumsformate, *DateiDatumsformate; // 122, 125, 128
    TEdit* Textfelder[3];                                          // 4105, 123, 124

    // Working texts: header left, centre, right, footer left, centre, right.
    std::string Arbeit[6];
    // Each line's texts as they were when the other line was shown last.
    std::string Gespeichert[6];
    bool Flags[2][kPlatzhalterAnzahl] = {};
    int Zeile = 0; // 0 the header is shown, 1 the footer
    int Fokus = 0; // the text box that last had the focus: 0 left, 1 centre, 2 right
    int Formate[3] = {0, 0, 0};

    void DatenAnzeigen() override;
    TIniEinstellungenGroessen& Groessen() override { return Kopf; }
    int SaveData() override;

    // The handlers, callable as the user's actions.
    void ZeileZeigen(int zeile);
    void PlatzhalterGeklickt(int i);
    void TextGeaendert();
    void FokusErhalten(int feld);

    // The date of the project file, or today's date without one (local calendar date).
    static SYSTEMTIME ProjektDatum();

protected:
    bool Find(TEreignis& e) override;

private:
    void Scannen(int zeile);
    void FelderLesen();
    void FelderSchreiben();
    void HakenSetzen();
    void FormatGewaehlt(int k, TComboBox* box);
    void Cm129() { ZeileZeigen(0); }
    void Cm130() { ZeileZeigen(1); }
    void Cm119() { PlatzhalterGeklickt(0); }
    void Cm120() { PlatzhalterGeklickt(1); }
    void Cm121() { PlatzhalterGeklickt(2); }
    void Cm126() { PlatzhalterGeklickt(3); }
    void Cm127() { PlatzhalterGeklickt(4); }
    void Cm101() { PlatzhalterGeklickt(5); }
    void Fokus0() { FokusErhalten(0); }
    void Fokus1() { FokusErhalten(1); }
    void Fokus2() { FokusErhalten(2); }
    void Format0() { FormatGewaehlt(0, Seitenformate); }
    void Format1() { FormatGewaehlt(1, Datumsformate); }
    void Format2() { FormatGewaehlt(2, DateiDatumsformate); }
    bool fuellen_ = false;
};
