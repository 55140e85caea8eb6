#include "main/documents/plant_assessment/anlagenblatt.h"
#include "model/physics/unvollstaendig.h"

#include "main/documents/certificates/blattraster.h"
#include "main/report/formeltext.h"
#include "main/report/formelzeichen.h"
#include "model/physics/anlage_fehlwerte.h"
#include "model/projekt.h"
#include "platform/kern/text.h"
#include "utilities/odiruzi.h"

#include <cstddef>
#include <algorithm>
#include <cstring>

namespace anlagenblatt {

std::string S(unsigned id) {
    char t[2048] = {};
    LoadString(nullptr, UINT(id), t, int(sizeof t));
    return t;
}

std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

std::string Zahl(const char* format, double wert) {
    char t[128];
    DOR_odiruzi(t, format, wert);
    return t;
}

void BlattRaster(TDatenWindow& w, TDC& dc, int zeilen, int spalten, const double* anteile) {
    const double b = w.TextBreite * kProzentZuRaster;
    for (int i = 0; i <= spalten; ++i) {
        w.Spaltenbreiten[i] = anteile[i] * b;
    }
    w.ZeilenAnzahl = zeilen;
    w.SpaltenAnzahl = spalten;
    w.AktuellerBlock.InnenOben = w.AktuellerBlock.Oben;
    w.TabellenRaster(dc, zeilen, spalten, 0);
}

double NutzflaecheDerBewertung(const TProjekt& v) {
    return v.q_hQuelle == 2 ? v.A_N_Eingabe : v.A_N;
}

void IndexZelleZeichnen(TDatenWindow& w, TDC& dc, const std::string& formel, int c1, int c2,
                        int zeile, int spanne, int unterlegt) {
    const TRect r(w.Spalten[c1], w.Zeilen[zeile], w.Spalten[c2], w.Zeilen[zeile + spanne]);
    if (zeile >= 0 && zeile < kMaxZellzeilen && c1 >= 0 && c1 <= kMaxSpalten) {
        w.Zellen[zeile][c1] = r;
    }
    if (!w.AufAktuellerSeite()) {
        return;
    }
    if (unterlegt == 1) {
        dc.FillRect(r, TBrush(w.Unterlegung3));
    }
    const TFont symbol = blatt::Schmal(14, 400), index = blatt::Schmal(12, 400);
    auto griechisch = [](const TFont& f) {
        LOGFONT lf = f.Log();
        std::strcpy(lf.lfFaceName, "Symbol");
        lf.lfCharSet = SYMBOL_CHARSET;
        return TFont(lf);
    };
    const TFont symbolGriechisch = griechisch(symbol), indexGriechisch = griechisch(index);
    dc.SelectObject(symbol);
    const int h = dc.GetTextExtent("X").cy;
    const int ym = r.top + int(0.5 * (r.bottom - r.top));
    const int y = ym - int(0.5 * h);
    int x = r.left;
    for (const TFormelStueck& s : FormelStuecke(FormelzeichenSetzen(formel))) {
        dc.SelectObject(s.tief ? (s.symbol ? indexGriechisch : index)
                               : (s.symbol ? symbolGriechisch : symbol));
        dc.TextOut(x, s.tief ? y + int(0.4 * h) : y, s.text.c_str(), int(s.text.size()));
        x += dc.GetTextExtent(s.text.c_str(), int(s.text.size())).cx;
    }
    dc.SelectObject(symbol);
}

TFormblatt::TFormblatt(TDatenWindow& w_, TDC& dc_, const TProjekt& v_)
    : w(w_), dc(dc_), v(v_), normal_(blatt::Schmal(14, 400)), fett_(blatt::Schmal(14, 700)),
      schrift_(dc_) {
    dc.SelectObject(normal_);
}

TFormblatt::~TFormblatt() = default;

void TFormblatt::Fett() {
    dc.SelectObject(fett_);
}

void TFormblatt::Normal() {
    dc.SelectObject(normal_);
}

void TFormblatt::Zelle(int c1, int c2, int r, int ausrichtung, const std::string& text,
                       int spanne) {
    const std::size_t n = std::min(text.size(), sizeof w.Zellentexte[c1] - 1);
    std::memcpy(w.Zellentexte[c1], text.data(), n);
    w.Zellentexte[c1][n] = '\0';
    w.ZelleEinzeiligZeichnen(dc, c1, c2, r, spanne, ausrichtung, 0);
}

void TFormblatt::L(int c1, int c2, int r, const std::string& text, int spanne) {
    Zelle(c1, c2, r, kLinks, text, spanne);
}

void TFormblatt::C(int c1, int c2, int r, const std::string& text, int spanne) {
    Zelle(c1, c2, r, kZentriert, text, spanne);
}

void TFormblatt::LF(int c1, int c2, int r, const std::string& text, int spanne) {
    Fett();
    Zelle(c1, c2, r, kLinks, text, spanne);
    Normal();
}

void TFormblatt::CF(int c1, int c2, int r, const std::string& text, int spanne) {
    Fett();
    Zelle(c1, c2, r, kZentriert, text, spanne);
    Normal();
}

void TFormblatt::Umbruch(int c1, int c2, int r, const std::string& text) {
    const std::size_t n = std::min(text.size(), sizeof w.Zellentexte[c1] - 1);
    std::memcpy(w.Zellentexte[c1], text.data(), n);
    w.Zellentexte[c1][n] = '\0';
    w.ZelleZeichnen(dc, c1, c2, r, 2, kLinks, 0);
}

void TFormblatt::Leer(int r) {
    L(0, w.SpaltenAnzahl, r, " ");
}

void TFormblatt::F(int c1, int c2, int r, const std::string& formel, int spanne) {
    IndexZelleZeichnen(w, dc, formel, c1, c2, r, spanne, 0);
    // The symbol font is the regular font's face, size and weight.
    Normal();
}

namespace {

struct TTeilbereich {
    int teil;
    std::size_t von, bis;
};

const TTeilbereich kTeile[3] = {
    {TabVHeizung, offsetof(TProjektDaten, q_h_TabV), offsetof(TProjektDaten, q_tw)},
    {TabVTrinkwasser, offsetof(TProjektDaten, q_tw), offsetof(TProjektDaten, F_GT)},
    {TabVLueftung, offsetof(TProjektDaten, F_GT), offsetof(TProjektDaten, AusweisAnlagen)},
};

} // namespace

bool TFormblatt::TeilFehlt() const {
    const TAnlagenFehlwerte& f = v.Anlagenfehlwerte;
    return f.TeilFehlt[0] || f.TeilFehlt[1] || f.TeilFehlt[2];
}

double TFormblatt::Zahlwert(std::size_t o) const {
    double wert = 0;
    if (o + sizeof wert <= sizeof(TProjektDaten)) {
        std::memcpy(&wert, reinterpret_cast<const char*>(static_cast<const TProjektDaten*>(&v)) + o,
                    sizeof wert);
    }
    return wert;
}

bool TFormblatt::Fehlt(std::size_t o) const {
    // The totals of all three steps have a value only when every step had all of its values.
    if (o >= offsetof(TProjektDaten, Q_E_TabV) && o < offsetof(TProjektDaten, q_h_TabV)) {
        return TeilFehlt();
    }
    for (const TTeilbereich& t : kTeile) {
        if (o >= t.von && o < t.bis) {
            const std::size_t stelle = (o - t.von) / sizeof(double);
            return stelle < std::size_t(TAnlagenFehlwerte::kErgebnisseJeTeil) &&
                   v.Anlagenfehlwerte.OhneWert[t.teil][stelle] != 0;
        }
    }
    return false;
}

std::string TFormblatt::Wert(const char* format, std::size_t offset) const {
    return Wert(format, Zahlwert(offset), Fehlt(offset));
}

std::string TFormblatt::Wert(const char* format, double wert, bool fehlt) const {
    if (!WerteGebildet()) {
        return " -- ";
    }
    return fehlt ? std::string(kNichtVerfuegbar) : Zahl(format, wert);
}

bool TFormblatt::WerteGebildet() const {
    return AnlagenwerteGebildet(v);
}

bool AnlagenwerteGebildet(const TProjekt& v) {
    return BilanzStand(v).Gebildet(TBilanzGroesse::Anlagenwerte);
}

std::string AnlagenwerteGrund(const TProjekt& v) {
    const TBilanzStand stand = BilanzStand(v);
    return stand.Gebildet(TBilanzGroesse::Anlagenwerte)
               ? std::string()
               : FormelzeichenSetzen(stand.NichtMoeglichSatz());
}

std::string TFormblatt::Nutzflaeche(const char* format) const {
    if (v.q_hQuelle == 2) {
        return Zahl(format, v.A_N_Eingabe);
    }
    const TBilanzStand stand = BilanzStand(v);
    const bool gebildet = stand.Gelaufen() || stand.Gebildet(TBilanzGroesse::A_N);
    return gebildet && v.A_N > 0 ? Zahl(format, v.A_N) : std::string(" -- ");
}

int TFormblatt::X(int c) const {
    return w.Spalten[c];
}

int TFormblatt::Y(int r) const {
    return w.Zeilen[r];
}

void TFormblatt::Linie(int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void TFormblatt::H(int r, int c1, int c2) {
    Linie(X(c1), Y(r), X(c2), Y(r));
}

void TFormblatt::V(int c, int r1, int r2) {
    Linie(X(c), Y(r1), X(c), Y(r2));
}

void TFormblatt::Kasten(int c1, int c2, int r1, int r2) {
    dc.MoveTo(X(c1), Y(r1));
    dc.LineTo(X(c2), Y(r1));
    dc.LineTo(X(c2), Y(r2));
    dc.LineTo(X(c1), Y(r2));
    dc.LineTo(X(c1), Y(r1));
}

void TFormblatt::Spitze(int x, int y) {
    Linie(x, y, x - 5, y - 5);
    Linie(x, y, x + 5, y - 5);
}

} // namespace anlagenblatt
