/*
 * Property page that edits the left, middle and right texts of the header and footer lines, one
 * line at a time: Zeile 0 is the header and 1 the footer. The six texts live in Arbeit, the edited
 * copy, and Gespeichert, where a line is put aside when switching. Check boxes mirror whether each
 * placeholder token occurs in the shown line, and they insert or remove it when clicked; three
 * combo boxes pick the page, date and file-date formats. DatenAnzeigen fills everything from Kopf,
 * and SaveData writes the formats and texts back to Daten and Kopf and saves them.
 */
#include "main/report/kopfzeilen_seite.h"

#include "platform/qt/steuer_eigen.h"
#include "platform/system/dateien.h"
#include "platform/system/dienste.h"

#include <algorithm>
#include <cstring>

namespace {

// Check-box ids in the order of the placeholder tokens; the same ids arrive as commands in Find.
const int kHakenIds[kPlatzhalterAnzahl] = {119, 120, 121, 126, 127, 101};
// Edit ids of the left, middle and right field; Textfelder, Fokus and the row*3+field index of
// Arbeit follow this order.
const int kFeldIds[3] = {4105, 123, 124};
// Five page formats, matching the index range 0..4 that waehlen accepts.
const char* const kSeitenformate[5] = {"Seite 1", "S. 1", "1", "Seite 1 von 10", "Seite 1/10"};
// Every text is cut to this many characters when read from Kopf or from the fields.
constexpr std::size_t kTextGrenze = 99;

// A default-constructed record, built once, whose Platzhalter array supplies the tokens the boxes
// stand for.
const TKopfzeileData& Schluessel() {
    static const TKopfzeileData d;
    return d;
}

void Kopieren(char* ziel, std::size_t groesse, const std::string& text) {
    // The buffer is zeroed first and at most groesse - 1 bytes are copied, so the result is always
    // terminated and a longer text is cut.
    std::memset(ziel, 0, groesse);
    std::strncpy(ziel, text.c_str(), groesse - 1);
}

} // namespace

TKopfzeileDialog::TKopfzeileDialog(int resId, TKopfzeileData* daten, bool katalog)
    : TEinstellungenProperty(resId, katalog), Daten(daten) {
    Kopf.Lesen(katalog, !katalog);
    AlsStandard = katalog;
    KopfzeileRadio = new TRadioButton(this, 129);
    FusszeileRadio = new TRadioButton(this, 130);
    for (int i = 0; i < kPlatzhalterAnzahl; ++i) {
        Platzhalter[i] = new TCheckBox(this, kHakenIds[i]);
    }
    Seitenformate = new TComboBox(this, 122);
    Datumsformate = new TComboBox(this, 125);
    DateiDatumsformate = new TComboBox(this, 128);
    for (int i = 0; i < 3; ++i) {
        Textfelder[i] = new TEdit(this, kFeldIds[i], kTextGrenze + 1);
    }
}

bool TKopfzeileDialog::Find(TEreignis& e) {
    using T = TKopfzeileDialog;
    // Built on the first call; events with no entry fall through to the base class.
    static const TAntworten<T> tabelle = TAntworten<T>()
                                             .Befehl(129, &T::Cm129)
                                             .Befehl(130, &T::Cm130)
                                             .Befehl(119, &T::Cm119)
                                             .Befehl(120, &T::Cm120)
                                             .Befehl(121, &T::Cm121)
                                             .Befehl(126, &T::Cm126)
                                             .Befehl(127, &T::Cm127)
                                             .Befehl(101, &T::Cm101)
                                             .Meldung(122, CBN_SELCHANGE, &T::Format0)
                                             .Meldung(125, CBN_SELCHANGE, &T::Format1)
                                             .Meldung(128, CBN_SELCHANGE, &T::Format2)
                                             .Meldung(4105, EN_SETFOCUS, &T::Fokus0)
                                             .Meldung(123, EN_SETFOCUS, &T::Fokus1)
                                             .Meldung(124, EN_SETFOCUS, &T::Fokus2)
                                             .Meldung(4105, EN_CHANGE, &T::TextGeaendert)
                                             .Meldung(123, EN_CHANGE, &T::TextGeaendert)
                                             .Meldung(124, EN_CHANGE, &T::TextGeaendert);
    return tabelle.Suchen(this, e) || TEinstellungenProperty::Find(e);
}

SYSTEMTIME TKopfzeileDialog::ProjektDatum() {
    const std::string& pfad = TIniEinstellungenGroessen::Projektpfad();
    std::time_t geaendert = 0;
    // The project file's modification time when there is a project path and its date can be read,
    // otherwise today's date.
    if (!pfad.empty() && DateiDatum(pfad.c_str(), &geaendert)) {
        return ZeitAus(geaendert);
    }
    SYSTEMTIME heute{};
    GetLocalTime(&heute);
    return heute;
}

void TKopfzeileDialog::Scannen(int zeile) {
    for (int i = 0; i < kPlatzhalterAnzahl; ++i) {
        const char* token = Schluessel().Platzhalter[i];
        bool da = false;
        for (int f = 0; f < 3; ++f) {
            // A token counts as present when any of the line's three fields holds it.
            da = da || Arbeit[zeile * 3 + f].find(token) != std::string::npos;
        }
        Flags[zeile][i] = da;
    }
}

void TKopfzeileDialog::FelderLesen() {
    for (int f = 0; f < 3; ++f) {
        Arbeit[Zeile * 3 + f] = Textfelder[f]->GetTextString().substr(0, kTextGrenze);
    }
}

void TKopfzeileDialog::FelderSchreiben() {
    // While this is set, TextGeaendert ignores the EN_CHANGE notices raised by SetText, so it does
    // not read back fields that are only half filled.
    fuellen_ = true;
    for (int f = 0; f < 3; ++f) {
        Textfelder[f]->SetText(Arbeit[Zeile * 3 + f].c_str());
    }
    fuellen_ = false;
}

void TKopfzeileDialog::HakenSetzen() {
    for (int i = 0; i < kPlatzhalterAnzahl; ++i) {
        Platzhalter[i]->SetCheck(Flags[Zeile][i] ? BF_CHECKED : BF_UNCHECKED);
    }
}

void TKopfzeileDialog::DatenAnzeigen() {
    Zeile = 0;
    const char* texte[6] = {Kopf.TextKopfzeileL, Kopf.TextKopfzeileM, Kopf.TextKopfzeileR,
                            Kopf.TextFusszeileL, Kopf.TextFusszeileM, Kopf.TextFusszeileR};
    for (int i = 0; i < 6; ++i) {
        // Both copies start from Kopf; ZeileZeigen later swaps the lines through Gespeichert.
        Arbeit[i] = Gespeichert[i] = std::string(texte[i]).substr(0, kTextGrenze);
    }
    Formate[0] = Kopf.Seite;
    Formate[1] = Kopf.Datum;
    Formate[2] = Kopf.DateiDatum;
    Fokus = 0;
    Scannen(0);
    Scannen(1);
    // In the catalogue every placeholder from index 2 on starts unchecked.
    if (Katalog) {
        for (int i = 2; i < kPlatzhalterAnzahl; ++i) {
            Flags[0][i] = Flags[1][i] = false;
        }
    }
    // Without a window only the data is reset; the controls are filled once it exists.
    if (!IsWindow()) {
        return;
    }
    KopfzeileRadio->Check();
    FusszeileRadio->Uncheck();

    auto waehlen = [](TComboBox* box, int index) {
        // An out-of-range stored format leaves the combo box's selection untouched.
        if (index >= 0 && index <= 4) {
            box->SetSelIndex(index);
        }
    };
    Seitenformate->ClearList();
    for (const char* t : kSeitenformate) {
        Seitenformate->AddString(t);
    }
    waehlen(Seitenformate, Formate[0]);
    SYSTEMTIME heute{};
    GetLocalTime(&heute);
    const SYSTEMTIME datei = ProjektDatum();
    Datumsformate->ClearList();
    DateiDatumsformate->ClearList();
    // Both date lists show the same five formats, one list for today and one for the project
    // file's date.
    for (int i = 0; i < 5; ++i) {
        Datumsformate->AddString(DatumNachFormat(heute, i).c_str());
        DateiDatumsformate->AddString(DatumNachFormat(datei, i).c_str());
    }
    waehlen(Datumsformate, Formate[1]);
    waehlen(DateiDatumsformate, Formate[2]);

    FelderSchreiben();
    if (Katalog) {
        // Only boxes 2 to 4 are disabled; the last box stays usable.
        for (int i : {2, 3, 4}) {
            Platzhalter[i]->EnableWindow(false);
        }
    }
    HakenSetzen();
    // The caret goes to the end of the header's left field.
    const int n = int(Arbeit[0].size());
    Textfelder[0]->SetSelection(n, n);
    Textfelder[0]->SetFocus();
}

void TKopfzeileDialog::ZeileZeigen(int zeile) {
    // A request for the line already shown, or for a line other than 0 or 1, does nothing.
    if (zeile == Zeile || zeile < 0 || zeile > 1) {
        return;
    }
    // The shown fields are read and parked in Gespeichert before the other line is loaded, so
    // neither line's edits are lost.
    FelderLesen();
    for (int f = 0; f < 3; ++f) {
        Gespeichert[Zeile * 3 + f] = Arbeit[Zeile * 3 + f];
    }
    Zeile = zeile;
    for (int f = 0; f < 3; ++f) {
        Arbeit[Zeile * 3 + f] = Gespeichert[Zeile * 3 + f];
    }
    FelderSchreiben();
    Scannen(Zeile);
    HakenSetzen();
    (Zeile == 0 ? KopfzeileRadio : FusszeileRadio)->Check();
    (Zeile == 0 ? FusszeileRadio : KopfzeileRadio)->Uncheck();
}

void TKopfzeileDialog::PlatzhalterGeklickt(int i) {
    if (i < 0 || i >= kPlatzhalterAnzahl) {
        return;
    }
    const std::string token = Schluessel().Platzhalter[i];
    TEdit* feld = Textfelder[Fokus];
    // A checked box inserts the token at the caret of the field that last had focus.
    if (Platzhalter[i]->GetCheck() == BF_CHECKED) {
        Flags[Zeile][i] = true;
        feld->Insert(token.c_str());
        feld->SetFocus();
        TextGeaendert();
        return;
    }
    int von = 0, bis = 0;
    EditAuswahl(*feld, &von, &bis);
    Flags[Zeile][i] = false;
    FelderLesen();
    // The box says whether the token is in the line: cleared, it goes wherever it stands. The
    // selection keeps its place in the text that is left.
    for (int f = 0; f < 3; ++f) {
        std::string& t = Arbeit[Zeile * 3 + f];
        // The search resumes at p because the text after the erased token now stands there.
        for (std::size_t p = t.find(token); p != std::string::npos; p = t.find(token, p)) {
            if (f == Fokus) {
                const int ende = int(p + token.size());
                auto verschieben = [&](int& pos) {
                    // A position behind the token moves left by its length, and one inside it
                    // moves to its start: with a two-byte token at 5, 9 becomes 7 and 6 becomes 5.
                    pos = pos >= ende ? pos - int(token.size()) : std::min(pos, int(p));
                };
                verschieben(von);
                verschieben(bis);
            }
            t.erase(p, token.size());
        }
    }
    FelderSchreiben();
    feld->SetSelection(von, bis);
    feld->SetFocus();
    TextGeaendert();
}

void TKopfzeileDialog::TextGeaendert() {
    // Because the line is rescanned after every change, typing a token by hand checks its box and
    // deleting it clears the box.
    if (fuellen_ || !IsWindow()) {
        return;
    }
    FelderLesen();
    Scannen(Zeile);
    HakenSetzen();
}

void TKopfzeileDialog::FokusErhalten(int feld) {
    // Kept so that a click on a check box, which takes the focus, still inserts into the field
    // used last.
    if (feld >= 0 && feld <= 2) {
        Fokus = feld;
    }
}

void TKopfzeileDialog::FormatGewaehlt(int k, TComboBox* box) {
    const int i = box->GetSelIndex();
    // No selection (-1) keeps the previous format.
    if (i >= 0) {
        Formate[k] = i;
    }
}

int TKopfzeileDialog::SaveData() {
    // Fields are read back only when the page has a window; otherwise the texts from DatenAnzeigen
    // or earlier edits are saved.
    if (IsWindow()) {
        FelderLesen();
    }
    // When Daten is null only Kopf is filled.
    if (Daten) {
        Daten->Seitenformat = Formate[0];
        Daten->Datumsformat = Formate[1];
        Daten->DateiDatumsformat = Formate[2];
        for (int i = 0; i < 6; ++i) {
            Daten->Texte[i] = Arbeit[i];
        }
    }
    Kopf.Seite = Formate[0];
    Kopf.Datum = Formate[1];
    Kopf.DateiDatum = Formate[2];
    char* felder[6] = {Kopf.TextKopfzeileL, Kopf.TextKopfzeileM, Kopf.TextKopfzeileR,
                       Kopf.TextFusszeileL, Kopf.TextFusszeileM, Kopf.TextFusszeileR};
    for (int i = 0; i < 6; ++i) {
        // All six buffers are copied with the size of TextKopfzeileL.
        Kopieren(felder[i], sizeof Kopf.TextKopfzeileL, Arbeit[i]);
    }
    // 1 when the settings were saved, 0 otherwise.
    return GroessenSpeichern(&Kopf) ? 1 : 0;
}
