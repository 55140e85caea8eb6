#include "upgrade/records/en3.h"

#include "upgrade/altformat.h"

#include <cstring>
#include <memory>

namespace {

// The smallest stored form of each element record: its counts and its image.
constexpr std::size_t MinBauteil = 3 * 2 + sizeof(TRBauteilAbbild);
constexpr std::size_t MinPBauteil = 2 * 2 + sizeof(TPBauteilAbbild);
constexpr std::size_t MinFenster = 2 * 2 + sizeof(TRFensterAbbild);
constexpr std::size_t MinPFenster = 2 * 2 + sizeof(TPFensterAbbild);
constexpr std::size_t MinFassade = 2 * 2 + sizeof(TFassadeAbbild);
constexpr std::size_t MinVolumen = 2 * 2 + sizeof(TDimVolumenAbbild);

// Text lines as 131 raw bytes each, terminated within their field.
bool TexteLesen(TBinaerLeser& leser, int n, TAltListe<TTextString>& liste) {
    if (!AnzahlPasst(leser, n, sizeof(TTextString))) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        auto z = std::make_unique<TTextString>();
        if (!leser.Lies(z.get(), sizeof(TTextString))) {
            return false;
        }
        TextAbschliessen(z->Text);
        liste.Add(z.release());
    }
    return true;
}

enum { LBauteile, LPBauteile, LFenster, LPFenster, LText1, LText2, LFassaden, LVolumen, Anzahl };

} // namespace

TProjektVersion10Daten::TProjektVersion10Daten() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    const TProjektDaten neu;
    const auto* q = reinterpret_cast<const char*>(&neu);
    auto* z = reinterpret_cast<char*>(this);
    for (const TEN3Bereich& b : EN3Bereiche) {
        std::memcpy(z + b.en3, q + b.aktuell, b.laenge);
    }
    // Bytes that nothing sets in either record, and the slots.
    std::memset(z + 184, 0, 6);
    std::memset(z + 1870, 0, 8);
    std::memset(z + 7173, 0, 16);
    std::memset(&MeteorologischeDatenZeiger, 0, 44);
    SommerschutzNachweis = 0;
}

TProjektVersion10::TProjektVersion10()
    : MeteorologischeDaten(std::make_unique<TMeteorologischeDaten>(0)) {}

TProjektVersion10::~TProjektVersion10() {
    // Placed elements before the types they point at.
    PFenster.Flush();
    PBauteile.Flush();
}

void TProjektVersion10::ListenLeeren() {
    PFenster.Flush();
    PBauteile.Flush();
    Fenster.Flush();
    Bauteile.Flush();
    TypNummern.Flush();
    Zusatztexte.Flush();
    Kommentar.Flush();
    Fassaden.Flush();
    Volumen.Flush();
    Massensummen.Flush();
}

int TProjektVersion10::Oeffnen(TBinaerLeser& leser) {
    ListenLeeren();
    if (leser.AmEnde()) {
        return 1;
    }
    std::int16_t n[Anzahl];
    TProjektVersion10Daten bild;
    if (!AnzahlenLesen(leser, n, Anzahl) || !leser.Lies(&bild, sizeof bild)) {
        return -1;
    }
    static_cast<TProjektVersion10Daten&>(*this) = bild;
    std::memset(&MeteorologischeDatenZeiger, 0, 44);
    TextAbschliessen(Name);
    TextAbschliessen(SommerschutzText);

    bool gut =
        AltDatensaetzeLesen(leser, n[LBauteile], MinBauteil, Bauteile, [this](const TRBauteil& b) {
            TypNummern.Add(TTypNummer(b.Bauteilart, b.TypNummer));
        });
    gut = gut &&
          AltDatensaetzeLesen(leser, n[LPBauteile], MinPBauteil, PBauteile, [this](TPBauteil& p) {
              std::int16_t nummer = p.TypNummer;
              p.Typ = Bauteile.FirstThat(
                  [&nummer](const TRBauteil& b) { return RBTListCondFunc1(b, &nummer); });
          });
    gut = gut &&
          AltDatensaetzeLesen(leser, n[LFenster], MinFenster, Fenster, [this](const TRFenster& f) {
              TypNummern.Add(TTypNummer(TTypNummer::Fenster, f.TypNummer));
          });
    gut = gut &&
          AltDatensaetzeLesen(leser, n[LPFenster], MinPFenster, PFenster, [this](TPFenster& p) {
              p.Name[sizeof p.Name - 1] = 0;
              std::int16_t nummer = p.TypNummer;
              p.Typ = Fenster.FirstThat(
                  [&nummer](const TRFenster& f) { return RFensterListCondFunc1(f, &nummer); });
          });
    gut =
        gut && TexteLesen(leser, n[LText1], Zusatztexte) && TexteLesen(leser, n[LText2], Kommentar);
    gut = gut && AltDatensaetzeLesen(leser, n[LFassaden], MinFassade, Fassaden, [](TFassade&) {});
    gut = gut && AltDatensaetzeLesen(leser, n[LVolumen], MinVolumen, Volumen, [](TDimVolumen&) {});
    if (!gut) {
        ListenLeeren();
        return -1;
    }
    return 0;
}
