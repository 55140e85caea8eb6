#include "model/projekt.h"

#include "platform/kern/text.h"

#include <cstring>

namespace {

// A text field of the image, by offset and size, for the operations that treat all texts
// alike (termination after reading, bounded copies).
struct TTextfeld {
    std::size_t offset;
    std::size_t groesse;
};

constexpr std::size_t KlimaText = offsetof(TProjektDaten, Klima) + offsetof(TKlima, KlimaKommentar);
constexpr std::size_t KlimaNachweis =
    offsetof(TProjektDaten, Klima) + offsetof(TKlima, NachweisKommentar);

constexpr TTextfeld EinfacheTexte[] = {
    {offsetof(TProjektDaten, Name), 30},
    {offsetof(TProjektDaten, Projekttext), 50},
    {offsetof(TProjektDaten, AusweisEnergietraeger), 60},
    {offsetof(TProjektDaten, AusweisWarmwasser), 50},
    {offsetof(TProjektDaten, AusweisErneuerbarText), 50},
    {offsetof(TProjektDaten, AnlagenBeschreibung), 1000},
    {offsetof(TProjektDaten, AusweisLueftungsart), 50},
    {KlimaText, 50},
    {KlimaNachweis, 50},
    {offsetof(TProjektDaten, SommerschutzText), 50},
};

// Fields of several lines: offset, count of lines and their size.
struct TTextblock {
    std::size_t offset;
    std::size_t zeilen;
    std::size_t groesse;
};

constexpr TTextblock Textbloecke[] = {
    {offsetof(TProjektDaten, TabVTexte), 17, 120},
    {offsetof(TProjektDaten, AusweisEinzelnachweisText), 3, 50},
    {offsetof(TProjektDaten, AusweisAusnahmeText), 3, 50},
    {offsetof(TProjektDaten, AusweisBefreiungText), 3, 50},
};

template <class F> void JedesTextfeld(F f) {
    for (const TTextfeld& t : EinfacheTexte) {
        f(t.offset, t.groesse);
    }
    for (const TTextblock& b : Textbloecke) {
        for (std::size_t i = 0; i < b.zeilen; ++i) {
            f(b.offset + i * b.groesse, b.groesse);
        }
    }
}

char* Bytes(TProjektDaten& d) {
    return reinterpret_cast<char*>(&d);
}
const char* Bytes(const TProjektDaten& d) {
    return reinterpret_cast<const char*>(&d);
}

void PointerSlotsLoeschen(TProjektDaten& d) {
    std::memset(Bytes(d) + offsetof(TProjektDaten, MeteorologischeDatenZeiger), 0,
                offsetof(TProjektDaten, Verfahrensindex) -
                    offsetof(TProjektDaten, MeteorologischeDatenZeiger));
}

} // namespace

TProjektDaten::TProjektDaten() {
    std::memset(static_cast<void*>(this), 0, sizeof(TProjektDaten));

    LoadString(nullptr, 7618, Name, int(sizeof Name));
    NachweisErfuellt = 1;
    AnforderungenErfuellt = 1;
    SommerschutzErfuellt[0] = SommerschutzErfuellt[1] = 1;
    MinFugenklasse = 2;
    NormaleInnentemperatur = 1;
    Gebaeudeschwere = 1;
    c_wirk = 50;
    c_wirkNA = 18;
    ErweiterungMin30 = 1;
    WaermebrueckenP6Erfuellt = 1;
    SolareGewinneOpak = 1;
    SolareGewinneTWD = 1;

    AusweisEnergietraegerWahl = 1;
    LoadString(nullptr, 7619, AusweisEnergietraeger, int(sizeof AusweisEnergietraeger));
    LoadString(nullptr, 7620, AusweisWarmwasser, int(sizeof AusweisWarmwasser));
    LoadString(nullptr, 7621, AusweisErneuerbarText, int(sizeof AusweisErneuerbarText));

    Q_P_Ausweisen = 1;
    KesselInbetriebnahme = 1;
    KesselLeistung = 1;
    KesselBrennstoff = 1;
    KesselCE = 1;
    KesselNTBrennwert = 1;
    KesselQ_PAusnahme = 1;
    AnlageVorhanden[4] = 1;
    AnlageErfuellt[4] = 1;
    Rohrleitungen[5] = 1;

    AnteilLueftungsanlage = 100;
    WRG_Kennwert = -1;
    for (int i = 0; i < 3; ++i) {
        LueftungBedingungen[i] = 1;
        LueftungBedingungen2[i] = 1;
    }

    HeizungTabV = 1;
    TrinkwasserTabV = 1;
    StromFaktorErmaessigt = 1;
    H_ReglerFrei = 3;
    H_ReglerIntegriert = 3;
    H_VerteilungInnerhalb = 1;
    H_StraengeInnen = 1;
    H_Systemtemperatur = 2;
    H_Erzeuger1Art = 3;
    H_Erzeuger1_f_P = 1.1;
    H_Erzeuger2Art = 5;
    H_Erzeuger2_f_P = 3;
    H_Erzeuger2Energietraeger = 5;
    TW_Speicher = 1;
    TW_f_P = 1.1;
    L_KanalAnteil[2] = 100;
    L_WPEnergietraeger = 5;
    L_WP_f_P = 3;
    L_HeizregisterBetrieb = 1;
    L_HeizregisterErzeuger = 5;
    L_HeizregisterEnergietraeger = 5;
    L_Heizregister_f_P = 3;
    for (auto& t : TabVTexte) {
        t[0] = '-';
    }

    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    Theta_se_V_2 = 20;
    SommerKlimaregion = 1;

    Jahresspalte = 12;
    A_N = -1;
    n = 0.7;
    theta_i = 19;
}

void TProjektDaten::TexteAbschliessen() {
    char* d = Bytes(*this);
    JedesTextfeld([d](std::size_t offset, std::size_t groesse) { d[offset + groesse - 1] = 0; });
}

TProjekt::TProjekt() {
    MeteorologischeDaten = new TMeteorologischeDaten(0);
    ElementlistenAnlegen();
    Fenster = new TISListImp<TRFenster>;
    PFenster = new TISListImp<TPFenster>;
    TypNummern = new TSListImp<TTypNummer>;
    Zusatztexte = new TISListImp<TTextString>;
    Kommentar = new TISListImp<TTextString>;
    SWFensterA1 = new TISListImp<TSWFenster>;
    SWRaeume = new TISListImp<TSWRaum>;
    SWFenster = new TISListImp<TSWFenster>;
    SWRaeumeA1 = new TISListImp<TSWRaum>;
    Volumen = new TISListImp<TDimVolumen>;
    Massensummen = new TSListImp<TBaustoffSumme>;
}

TProjekt::TProjekt(const TProjekt& o) : TProjektDaten(o) {
    // The fields come over as they stand, except what carries nothing or belongs to the
    // source alone.
    char* d = Bytes(*this);
    std::memset(Reserviert140, 0, sizeof Reserviert140);
    std::memset(Reserviert146, 0, sizeof Reserviert146);
    std::memset(Reserviert7199, 0, sizeof Reserviert7199);
    PointerSlotsLoeschen(*this);
    // Texts up to their terminating zero, nothing of what lies behind it.
    const char* q = Bytes(o);
    JedesTextfeld([d, q](std::size_t offset, std::size_t groesse) {
        std::memset(d + offset, 0, groesse);
        std::memcpy(d + offset, q + offset, strnlen(q + offset, groesse - 1));
    });

    MeteorologischeDaten = new TMeteorologischeDaten(0);
    Anlagenfehlwerte = o.Anlagenfehlwerte;

    Fenster = new TISListImp<TRFenster>;
    for (const TRFenster* f : *o.Fenster) {
        Fenster->Add(new TRFenster(*f));
    }
    // A copied placed window must not point at the source's window type: it gets the copied
    // type whose usage list names it.
    PFenster = new TISListImp<TPFenster>;
    for (const TPFenster* p : *o.PFenster) {
        TPFenster* kopie = new TPFenster(*p);
        kopie->Typ = nullptr;
        PFenster->Add(kopie);
    }
    for (TRFenster* f : *Fenster) {
        for (const TTypNummer& v : f->Verwendungen) {
            if (v.Typ != TTypNummer::Fenster) {
                continue;
            }
            TPFenster* p = PFenster->FirstThat(
                [&v](const TPFenster& x) { return x.Nummer == v.Nummer && x.Typ == nullptr; });
            if (p) {
                p->Typ = f;
            }
        }
    }
    PFenster->Sortieren();

    ElementlistenKopieren(o);

    TypNummern = new TSListImp<TTypNummer>;
    for (const TTypNummer& t : *o.TypNummern) {
        TypNummern->Add(t);
    }
    Zusatztexte = new TISListImp<TTextString>;
    InitTextListe(Zusatztexte, o.Zusatztexte);
    Kommentar = new TISListImp<TTextString>;
    InitTextListe(Kommentar, o.Kommentar);
    SWFenster = new TISListImp<TSWFenster>;
    for (const TSWFenster* f : *o.SWFenster) {
        SWFenster->Add(new TSWFenster(*f));
    }
    SWFensterA1 = new TISListImp<TSWFenster>;
    for (const TSWFenster* f : *o.SWFensterA1) {
        SWFensterA1->Add(new TSWFenster(*f));
    }
    SWRaeume = new TISListImp<TSWRaum>;
    for (const TSWRaum* r : *o.SWRaeume) {
        SWRaeume->Add(new TSWRaum(*r));
    }
    SWRaeumeA1 = new TISListImp<TSWRaum>;
    for (const TSWRaum* r : *o.SWRaeumeA1) {
        SWRaeumeA1->Add(new TSWRaum(*r));
    }
    Volumen = new TISListImp<TDimVolumen>;
    for (const TDimVolumen* v : *o.Volumen) {
        Volumen->Add(new TDimVolumen(*v));
    }
    Massensummen = new TSListImp<TBaustoffSumme>;
    for (const TBaustoffSumme& m : *o.Massensummen) {
        Massensummen->Add(m);
    }
}

TProjekt::~TProjekt() {
    // Placed elements before their types, so that no placed record outlives its type.
    delete PFenster;
    delete Fenster;
    ElementlistenLoeschen();
    delete TypNummern;
    delete Zusatztexte;
    delete Kommentar;
    delete SWFensterA1;
    delete SWRaeume;
    delete SWFenster;
    delete SWRaeumeA1;
    delete Volumen;
    delete Massensummen;
    delete MeteorologischeDaten;
}

bool TProjekt::AbbildLesen(TBinaerLeser& leser) {
    if (leser.Rest() < sizeof(TProjektDaten)) {
        leser.Ueberspringen(sizeof(TProjektDaten)); // records the failure, moves nothing
        return false;
    }
    leser.Lies(static_cast<void*>(static_cast<TProjektDaten*>(this)), sizeof(TProjektDaten));
    PointerSlotsLoeschen(*this);
    TexteAbschliessen();
    if (Verfahrensindex != 0 && Verfahrensindex != 1) {
        Verfahrensindex = 0;
    }
    Jahresspalte = 12 + Verfahrensindex;
    return true;
}

void TProjekt::AbbildSchreiben(TBinaerSchreiber& schreiber) const {
    TProjektDaten bild = *this;
    PointerSlotsLoeschen(bild);
    schreiber.Schreibe(&bild, sizeof bild);
}
