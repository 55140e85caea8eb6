/*
 * Builds, copies, reads and writes facades, and derives the shares the facade data sheet shows.
 * The packed image is handled as one block, while the element and text lists are copied or
 * streamed separately. Whenever the image comes from another object or the file, its list-slot
 * fields are set to 0. Oeffnen and Speichern use the same record order (counts, image, elements,
 * texts), so a saved facade reads back. SetFassGroessen works from the facade's own values and the
 * reference totals of the variant.
 */
#include "model/fassade.h"
#include "model/anteil.h"

#include "model/fenster_texte.h"
#include "model/listen_datei.h"
#include "platform/kern/text.h"

#include <cstring>

namespace {
constexpr unsigned TextUnbenannt = 7182;
constexpr unsigned TextOhneSonnenschutz = 7611;
constexpr unsigned TextWaermeschutzverglasung = 7613;
constexpr unsigned TextGedeckterAnstrich = 7614;
constexpr unsigned TextHellerAnstrich = 7615;
} // namespace

TFassade::TFassade() {
    // Only the image base is zeroed, not the list members, which are already constructed; the
    // reserved fields and every value not set below stay 0.
    std::memset(static_cast<void*>(static_cast<TFassadeAbbild*>(this)), 0, sizeof(TFassadeAbbild));
    Nummer = -1;
    // Name and the text fields below are loaded from string resources of the running module and
    // cut to the size of their field.
    LoadString(nullptr, TextUnbenannt, Name, int(sizeof Name));
    Reserviert316[0] = 1.0;
    Reserviert316[1] = 1.0;
    Neigung = 90.0;
    F_f = 0.5;
    LoadString(nullptr, TextOhneSonnenschutz, Sonnenschutz1, int(sizeof Sonnenschutz1));
    F_C1 = 1.0;
    LoadString(nullptr, TextOhneSonnenschutz, Sonnenschutz2, int(sizeof Sonnenschutz2));
    F_C2 = 1.0;
    F_S[0] = 0.9;
    F_S[1] = 1.0;
    F_S[2] = 1.0;
    FensteranteilZaehlt = 1;
    FensteranteilAktiv = 1;
    U_VorhangfassadeMax = -1.0;
    FugenStatusErfuellt = 1;
    FugenklasseErfuellt = 1;
    Erdreichbeschaffenheit = 4;
    Lambda_Erdreich = 2.0;
    rhoc_Erdreich = 2.0;
    f_w = 0.02;
    n_Keller = 0.3;
    Glasvorbau = 2;
    n_Glasvorbau = 0.5;
    F_S_Glasvorbau = 1.0;
    F_C_Glasvorbau = 1.0;
    Rahmenanteil_Glasvorbau = 30.0;
    LoadString(nullptr, TextWaermeschutzverglasung, GlasvorbauVerglasungText,
               int(sizeof GlasvorbauVerglasungText));
    g_Glasvorbau = 0.6;
    LoadString(nullptr, TextGedeckterAnstrich, GlasvorbauBodenText,
               int(sizeof GlasvorbauBodenText));
    alpha_Boden = 0.6;
    LoadString(nullptr, TextHellerAnstrich, GlasvorbauTrennwandText,
               int(sizeof GlasvorbauTrennwandText));
    alpha_Trennwand = 0.4;
}

// The base copy also carries o's list slots; ListenKopieren sets them back to 0 and copies both
// lists.
TFassade::TFassade(const TFassade& o) : TFassadeAbbild(o) {
    ListenKopieren(o);
}

TFassade& TFassade::operator=(const TFassade& o) {
    // This check is needed because the Flush calls below would otherwise empty o's lists before
    // they are copied.
    if (this == &o) {
        return *this;
    }
    static_cast<TFassadeAbbild&>(*this) = o;
    Elemente.Flush();
    Texte.Flush();
    ListenKopieren(o);
    return *this;
}

void TFassade::ListenKopieren(const TFassade& o) {
    ElementeZeiger = 0;
    TexteZeiger = 0;
    Elemente = o.Elemente;
    TexteKopieren(Texte, o.Texte);
}

int TFassade::GetIndex(TTypNummer e) const {
    for (int i = 0; i < Elemente.GetItemsInContainer(); ++i) {
        if (Elemente[i] == e) {
            return i;
        }
    }
    return -1;
}

int TFassade::Oeffnen(TBinaerLeser& leser) {
    Elemente.Flush();
    Texte.Flush();
    // The lists are already emptied here, so on result 1 and on result -1 the facade holds no
    // elements or texts.
    if (leser.AmEnde()) {
        return 1;
    }
    std::int16_t anzahlElemente = 0;
    std::int16_t anzahlTexte = 0;
    TFassadeAbbild abbild;
    if (!leser.Lies(anzahlElemente) || !leser.Lies(anzahlTexte) ||
        !leser.Lies(&abbild, sizeof abbild) || anzahlElemente < 0 || anzahlTexte < 0) {
        return -1;
    }
    // The image is taken only after it was read whole and both counts were found nonnegative, so a
    // failed read leaves the earlier image as it was.
    static_cast<TFassadeAbbild&>(*this) = abbild;
    ElementeZeiger = 0;
    TexteZeiger = 0;
    TextAbschliessen(Name);
    TextAbschliessen(Sonnenschutz1);
    TextAbschliessen(Sonnenschutz2);
    TextAbschliessen(ErdreichBezeichnung);
    TextAbschliessen(GlasvorbauVerglasungText);
    TextAbschliessen(GlasvorbauBodenText);
    TextAbschliessen(GlasvorbauTrennwandText);
    // Elements are read before texts, the order in which Speichern writes them.
    if (!EintraegeLesen(leser, anzahlElemente, Elemente) ||
        !TexteLesen(leser, anzahlTexte, Texte)) {
        Elemente.Flush();
        Texte.Flush();
        return -1;
    }
    return 0;
}

int TFassade::Speichern(TBinaerSchreiber& schreiber) const {
    // When a count cannot be written, the method returns before any byte of the image is written.
    if (!AnzahlenSchreiben(schreiber,
                           {Elemente.GetItemsInContainer(), Texte.GetItemsInContainer()})) {
        return -1;
    }
    // The image is copied so the file gets zeroed list slots without this object being changed.
    TFassadeAbbild abbild = *this;
    abbild.ElementeZeiger = 0;
    abbild.TexteZeiger = 0;
    schreiber.Schreibe(&abbild, sizeof abbild);
    EintraegeSchreiben(schreiber, Elemente);
    TexteSchreiben(schreiber, Texte);
    return Texte.GetItemsInContainer();
}

int TFassade::Speicherbedarf() const {
    // Each text line counts 131 bytes, each element entry 4 and the image 1563, plus 20 per cent;
    // 2 lines and 10 entries give (262 + 40 + 1563) * 1.2 = 2238.
    return int((Texte.GetItemsInContainer() * 131 + Elemente.GetItemsInContainer() * 4 + 1563) *
               1.2);
}

void TFassade::SetFassGroessen(FassadeStruct& s, const FensterBezugsgroessen& bezug) const {
    auto anteil = [](double wert, double bezugswert) { return Anteil(wert, bezugswert); };
    // Per the header, shares are in per cent and 0 for a reference not above 0; A_Fenster 12 and A
    // 48 give s[0] = 25.
    s[0] = anteil(A_Fenster, A);
    s[1] = anteil(A, bezug.A_Bauteile + bezug.A_Fenster);
    // i = 0 is the monthly method and i = 1 the heating-period method, as in H_T.
    for (int i = 0; i < 2; ++i) {
        s[2 + i] = anteil(H_T[i], bezug.H_T_ohneWB[i]);
    }
    s[4] = anteil(Q_S, bezug.Q_S_genutzt_Jahr);
    s[5] = anteil(Q_SHP, bezug.Q_S_genutzt_Heizzeit);
}

bool FassadeListCondFunc1(const TFassade& f, void* arg) {
    // A null arg matches no facade.
    return arg && f.Nummer == *static_cast<const std::int16_t*>(arg);
}
