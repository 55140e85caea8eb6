#include "main/shell/ergebnis_anzeige.h"
#include "main/documents/ergebnissatz.h"
#include "main/report/formelzeichen.h"

#include "model/beschreibung.h"
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/platziert_name.h"
#include "model/physics/anlage_fehlwerte.h"
#include "model/physics/erdreich_umfang.h"
#include "model/physics/nachweis_stand.h"
#include "model/physics/unvollstaendig.h"
#include "model/physics/vorlaeufig.h"
#include "model/projekt.h"
#include "model/sommer.h"
#include "platform/kern/text.h"
#include "utilities/odiruzi.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

const std::string kLeer = " -- ";

std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

std::string Name(const char* feld, std::size_t groesse) {
    return std::string(feld, strnlen(feld, groesse));
}

std::string FassadenName(const TProjekt& v, int nummer) {
    const TFassade* f = v.FassadeSuchen(nummer);
    return f ? Name(f->Name, sizeof f->Name) : std::string();
}

// 'Bauteil "%s" in Hüllfläche "%s"' and the like, cut to 200 characters as the list takes them.
std::string Eintrag(const char* vorne, const char* formatUtf8, const std::string& a,
                    const std::string& b) {
    char text[200];
    const std::string format = std::string(vorne) + A(formatUtf8);
    std::snprintf(text, sizeof text, format.c_str(), a.c_str(), b.c_str());
    return text;
}

// The entries lead to the element: they name it as the envelope tree does, with its number
// where elements of one name share the facade.
std::string BauteilEintrag(const TProjekt& v, const TPBauteil& b, const char* vorne) {
    return Eintrag(vorne, "Bauteil \"%s\" in Hüllfläche \"%s\"", PlatziertName(v, b),
                   FassadenName(v, b.FassadenNummer));
}

std::string FensterEintrag(const TProjekt& v, const TPFenster& f, const char* vorne,
                           const char* format) {
    return Eintrag(vorne, format, PlatziertName(v, f), FassadenName(v, f.FassadenNummer));
}

TTypNummer BauteilPaar(const TPBauteil& b) {
    return TTypNummer(int16_t(b.Typ ? b.Typ->Bauteilart : -1), b.Nummer);
}

void Massnahme(const TProjekt& v, TErgebnisTexte& e) {
    static const char* const neu[3] = {"Zu errichtendes Wohngebäude", "Zu errichtendes Bürogebäude",
                                       "Zu errichtendes Gebäude"};
    static const char* const erweiterung[3] = {"Bauliche Erweiterung: Wohngebäude",
                                               "Bauliche Erweiterung: Bürogebäude",
                                               "Bauliche Erweiterung: Gebäude"};
    static const char* const innen[3] = {"mit normaler Innentemperatur",
                                         "mit niedriger Innentemperatur",
                                         "mit eingeschränkten Anforderungen"};
    const int typ = std::clamp<int>(v.Nutzung, 0, 2);
    std::string text;
    if (v.Baumassnahme == 0) {
        text = neu[typ];
    } else if (v.ArtBestandsmassnahme == 1) {
        text = erweiterung[typ];
    } else {
        text = "Einbau oder Ersatz von Außenbauteilen";
    }
    text += " ";
    if (v.Innentemperatur >= 0 && v.Innentemperatur <= 2) {
        text += innen[v.Innentemperatur];
    }
    e.felder[123] = A(text.c_str());

    static const char* const besonders[6] = {
        "Betriebsgebäude, das überwiegend zur Aufzucht oder zur Haltung von Tieren genutzt wird",
        "Betriebsgebäude, soweit es nach seinem Verwendungszweck üblicherweise großflächig und "
        "lang anhaltend offengehalten werden muss",
        "Unterirdischer Bau",
        "Unterglasanlage bzw. Kulturraum für Aufzucht, Vermehrung und Verkauf von Pflanzen",
        "Traglufthalle, Zelt sowie sonstiges Gebäude, das dazu bestimmt ist, wiederholt "
        "aufgestellt und zerlegt zu werden",
        "Bestandteile des Heizsystems, die sich außerhalb des Gebäudes befinden"};
    std::string art;
    if (v.Innentemperatur == 2) {
        const int b = v.EingeschraenkteGebaeudeart;
        art = A(b >= 0 && b <= 5 ? besonders[b] : "mit eingeschränkten Anforderungen");
    }
    if (v.Nutzung == 2) {
        art = Name(v.Projekttext, sizeof v.Projekttext);
    }
    e.felder[161] = art;
}

// The entries of what is not met, in the order the list shows them.
void Maengel(const TProjekt& v, int verfahren, bool eP_gilt, TErgebnisTexte& e) {
    std::string label;
    auto zeigen = [&](const char* text) {
        if (label.empty()) {
            label = A(text);
        }
        e.listeSichtbar = true;
    };
    auto text = [&](const std::string& t, TTypNummer paar = TTypNummer(-1, -1)) {
        e.eintraege.push_back({t, paar});
    };

    // A ground facade with slab area and no perimeter puts the slab into the most favourable
    // band of the ground factor: the figures stand, but only as provisional ones.
    for (const TFassade* f : FassadenOhneUmfang(v)) {
        zeigen("Vorläufiges Ergebnis, Umfang P fehlt:");
        text(Eintrag("", "Hüllfläche \"%s\": Umfang P der Bodenplatte fehlt",
                     Name(f->Name, sizeof f->Name), ""));
    }
    // A window of a type whose U_w takes the glazing edge, without its l_g: Delta U adds
    // nothing and U_w is too favourable. The entry leads to the window.
    for (const TPFenster* f : FensterOhneGlasumfang(v)) {
        zeigen("Vorläufiges Ergebnis, l_g fehlt:");
        text(FensterEintrag(v, *f, "",
                            "Fenster \"%s\" in Hüllfläche \"%s\": Umfangslänge l_g der "
                            "Verglasung fehlt"),
             TTypNummer(TTypNummer::Fenster, f->Nummer));
    }

    // Without e_P the primary energy cannot be compared: the list says why, what the user can
    // do, and whether H_T', which is judged all the same, is met.
    if (eP_gilt) {
        const std::string grund = EPFehlgrundText(v.Anlagenfehlwerte);
        if (!grund.empty()) {
            zeigen("Anlagenaufwandszahl eP nicht verfügbar:");
            text(grund);
            text(UnvollstaendigAbhilfe());
            const int i = v.Verfahrensindex == 1 ? 1 : 0;
            if (NachweisUnvollstaendig(v, i) && v.StatusH_T[i] == 2) {
                text(A("Spezifischer Transmissionswärmebedarf HT' nicht erfüllt"));
            }
        }
    }

    // A required summer proof that has not been made: the proof is not complete.
    if (const std::string sommer = SommerschutzFehltText(v); !sommer.empty()) {
        zeigen("Nachweis nicht vollständig:");
        text(static_cast<char>(std::toupper(static_cast<unsigned char>(sommer[0]))) +
             sommer.substr(1));
        // The verdicts of the figures are final all the same: a failed one is said here, since
        // the panel's verdict names what is missing.
        const int i = v.Verfahrensindex == 1 ? 1 : 0;
        if (PrimaerenergieStand(v, i) == TAnforderungsstand::NichtErfuellt) {
            text(A("Primärenergiebedarf QP nicht erfüllt"));
        }
        if (TransmissionStand(v, i) == TAnforderungsstand::NichtErfuellt &&
            !NachweisUnvollstaendig(v, i)) {
            text(A("Spezifischer Transmissionswärmebedarf HT' nicht erfüllt"));
        }
    }

    if (verfahren == 1 && v.StatusBauteilverfahren == 2) {
        zeigen("Nicht ausreichende Bauteile, nicht erfüllte Zusatzbedingungen:");
        label = A("Nicht ausreichende Bauteile, nicht erfüllte Zusatzbedingungen:");
        for (const TFassade* f : *v.Fassaden) {
            if (f->StatusVorhangfassade == 2) {
                text(Eintrag("", "Vorhangfassade \"%s\"", Name(f->Name, sizeof f->Name), ""));
            }
        }
        for (const TPBauteil* b : *v.PBauteile) {
            if (b->Typ && b->Typ->StatusU == 2) {
                text(BauteilEintrag(v, *b, ""), BauteilPaar(*b));
            }
        }
        for (const TPFenster* f : *v.PFenster) {
            const TRFenster* t = f->Typ;
            if (t && ((t->StatusU_w != 0 && t->U_w + f->DeltaU > t->U_wMax) || t->StatusU_g == 2)) {
                text(FensterEintrag(v, *f, "", "Fenster \"%s\" in Hüllfläche \"%s\""),
                     TTypNummer(TTypNummer::Fenster, f->Nummer));
            }
        }
    }

    // The additional requirements in the words the certificate prints, each followed by the
    // elements that fail it, which the entries lead to.
    if (v.AnforderungenErfuellt == 0) {
        zeigen("Nicht erfüllte Zusatzanforderungen");
    }
    for (const TZusatzMangel& m : ZusatzMaengel(v)) {
        text(m.Text);
        for (const TPFenster* f : m.Fenster) {
            text(FensterEintrag(v, *f, "      ", "bei Fenster \"%s\" in Hüllfläche \"%s\""),
                 TTypNummer(TTypNummer::Fenster, f->Nummer));
        }
        for (const TPBauteil* b : m.Bauteile) {
            text(BauteilEintrag(v, *b, "  "), BauteilPaar(*b));
        }
    }
    e.felder[205] = label;
}

} // namespace

std::string ErgebnisZahl(double wert, const char* einheit, double grenze) {
    char text[64];
    if (wert > grenze) {
        std::snprintf(text, sizeof text, "%G", wert);
    } else if (wert > 0) {
        DOR_odiruzi(text, "%3.2lf", wert);
    } else {
        return kLeer;
    }
    return text + A(einheit);
}

TErgebnisTexte ErgebnisseErmitteln(const TProjekt& v, const TBeschreibung& beschreibung) {
    TErgebnisTexte e;
    e.felder[125] = Name(beschreibung.Zeile[0], sizeof beschreibung.Zeile[0]);
    e.felder[122] = Name(beschreibung.Zeile[2], sizeof beschreibung.Zeile[2]);
    Massnahme(v, e);

    // The one question of what is formed, asked each time the panel is filled.
    const TBilanzStand stand = BilanzStand(v);
    const bool berechenbar = stand.Gelaufen();
    const int verfahren = v.WelchesVerfahren();
    const int i = v.Verfahrensindex == 1 ? 1 : 0;
    const bool wohnen = v.Nutzung == 0;
    bool eP_gilt = false;
    // Which of the two factors the field shows: the modified one, which Q_P relates to the
    // Q_h with heat recovery, or the plant's own.
    e.felder[127] = A(AufwandszahlModifiziert(v) ? "mod. Aufwandsz. eP*" : "Anlagenaufwandsz. eP");

    if (verfahren != 0) {
        for (int id : {157, 156, 155, 162, 163, 170, 171, 152, 131}) {
            e.felder[id] = kLeer;
        }
        e.felder[147] = "Primärenergiebed. QP'";
        e.felder[149] = A("kWh/m³a");
        e.felder[128] = verfahren == 2   ? "Prüfung: Inbetriebnahme von Heizkesseln"
                        : verfahren == 1 ? "Prüfung nach dem Bauteil - Verfahren"
                                         : "";
        e.felder[147] = A(e.felder[147].c_str());
    } else {
        e.felder[128] = "Prüfung nach dem A/Ve - Verfahren";
        // Each figure as far as it is formed: the geometry and the permitted values of A/V_e
        // stand also when an input stops the balance; the results only when it ran.
        const auto wenn = [&](TBilanzGroesse g, double wert, const char* einheit,
                              double grenze = 9999999.0) {
            return stand.Gebildet(g) ? ErgebnisZahl(wert, einheit, grenze) : kLeer;
        };
        const double flaeche = v.A_Fenster + v.A_Bauteile;
        e.felder[157] = wenn(TBilanzGroesse::Volumen, v.V_e, " m³");
        e.felder[156] = wenn(TBilanzGroesse::Huellflaeche, flaeche, " m²");
        e.felder[155] = stand.Gebildet(TBilanzGroesse::AV)
                            ? ErgebnisZahl(flaeche / v.V_e, " 1/m", 99999.0)
                            : kLeer;
        e.felder[152] = wohnen ? wenn(TBilanzGroesse::A_N, v.A_N, " m²") : kLeer;
        if (v.Innentemperatur == 1) {
            e.felder[162] = e.felder[163] = e.felder[131] = kLeer;
            e.felder[170] = wenn(TBilanzGroesse::Ergebnisse, v.H_T_Strich[0], "");
            e.felder[171] = wenn(TBilanzGroesse::Grenzwerte, v.H_T_Strich_max, "");
        } else if (v.Innentemperatur == 0) {
            e.felder[147] = A(wohnen ? "Primärenergiebed. QP''" : "Primärenergiebed. QP'");
            e.felder[149] = A(wohnen ? "kWh/m²a" : "kWh/m³a");
            e.felder[163] = wenn(TBilanzGroesse::Grenzwerte,
                                 wohnen ? v.Q_P_Flaeche_max : v.Q_P_Volumen_max, "");
            if (berechenbar) {
                const double q = wohnen ? v.Q_P_Flaeche[i] : v.Q_P_Volumen[i];
                e.felder[162] = ErgebnisZahl(q);
                eP_gilt = true;
                // e_P without a value shows no number: the list of defects says why.
                if (q <= 0 || v.Anlagenfehlwerte.eP_Fehlt[i]) {
                    e.felder[131] = kLeer;
                } else {
                    // The factor the printed Q_P was computed with, as beside Q_h on the
                    // proof; with heat recovery that is the modified e_P*, and the label
                    // says so.
                    e.felder[131] = ErgebnisZahl(Aufwandszahl(v, i));
                }
            } else {
                e.felder[162] = e.felder[131] = kLeer;
            }
            e.felder[170] = wenn(TBilanzGroesse::Ergebnisse, v.H_T_Strich[i], "");
            e.felder[171] = wenn(TBilanzGroesse::Grenzwerte, v.H_T_Strich_max, "");
        }
    }
    e.felder[128] = A(e.felder[128].c_str());

    const bool unvollstaendig = berechenbar && NachweisOffen(v, i);
    // Figures with a missing perimeter or glazing edge length are provisional: so is the
    // verdict, and a met proof does not show the picture of a final one.
    const bool vorlaeufig = berechenbar && ErgebnisVorlaeufig(v);
    if (unvollstaendig) {
        // Neither met nor failed: the picture of a proof that could not be completed.
        e.felder[169] = UnvollstaendigText(v);
        e.bild = BMP_NACHWEIS_NICHT_GEFUEHRT;
    } else if (berechenbar && v.NachweisErfuellt == 1) {
        e.felder[169] = A(vorlaeufig ? "Der Nachweis nach Energieeinsparverordnung ist vorläufig "
                                       "erfüllt!"
                                     : "Der Nachweis nach Energieeinsparverordnung ist erfüllt!");
        e.bild = vorlaeufig ? BMP_NACHWEIS_NICHT_GEFUEHRT : BMP_NACHWEIS_ERFUELLT;
    } else if (berechenbar) {
        e.felder[169] = A(vorlaeufig ? "Der Nachweis nach Energieeinsparverordnung ist vorläufig "
                                       "NICHT erfüllt!"
                                     : "Der Nachweis nach Energieeinsparverordnung ist NICHT "
                                       "erfüllt!");
        e.bild = BMP_NACHWEIS_NICHT_ERFUELLT;
    } else if (stand.Start >= 4) {
        // An input the balance refuses: the proof is not complete, and the verdict names it.
        e.felder[169] = UnvollstaendigText(v);
        e.bild = BMP_NACHWEIS_NICHT_GEFUEHRT;
    } else {
        e.felder[169] =
            A("Der Nachweis nach Energieeinsparverordnung konnte nicht geführt werden!");
        e.bild = BMP_NACHWEIS_NICHT_GEFUEHRT;
    }

    e.felder[205] = "";
    if (berechenbar) {
        Maengel(v, verfahren, eP_gilt, e);
    } else {
        // The figures of an earlier run are no results of these inputs: the fields above
        // show only what is formed, and the panel says what stops the balance.
        e.felder[205] = stand.NichtMoeglichSatz();
    }
    // The panel's controls show plain text: the signs of the labels and of the model's
    // sentences run together there ("eP", "lg"), as its other labels write them.
    for (int id : {169, 205}) {
        e.felder[id] = FormelzeichenSetzen(e.felder[id], TZeichenziel::Anzeige);
    }
    for (TZusatzEintrag& z : e.eintraege) {
        z.text = FormelzeichenSetzen(z.text, TZeichenziel::Anzeige);
    }
    return e;
}
