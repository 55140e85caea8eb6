// Short German descriptions of the plant components of the table method, one text per stage
// and plant, for the plant description sheet. Written as Windows-1252 into the variant.
#include "model/projekt.h"
#include "platform/kern/text.h"

#include <string>

namespace {

// The UTF-8 text is converted to Windows-1252 before copying, and TextKopieren is given the
// 120-byte slot size.
void Setzen(char (&slot)[120], const std::string& utf8) {
    TextKopieren(slot, sizeof slot, Utf8NachAnsi(utf8));
}

// Only boiler kinds 0 to 4 have a name. Null lets callers leave the slot at "-".
const char* KesselText(int art) {
    switch (art) {
    case 0:
        return "KT-Kessel";
    case 1:
        return "NT-Kessel";
    case 2:
        return "BW-Kessel 70/55°C";
    case 3:
        return "BW-Kessel 55/45°C";
    case 4:
        return "BW-Kessel 35/28°C";
    default:
        return nullptr;
    }
}

// The ranges follow the heating step's generator kinds. Boilers 0 to 4 use KesselText, and heat
// pumps 5 to 8 share one text. Any other kind gives null.
const char* HeizErzeugerText(int art) {
    if (art >= 0 && art <= 4) {
        return KesselText(art);
    }
    if (art >= 5 && art <= 8) {
        return "Elektro-WP";
    }
    if (art == 9) {
        return "Nah-/ Fernwärme";
    }
    if (art == 10) {
        return "Elektro-Hzg";
    }
    return nullptr;
}

} // namespace

// Every slot is reset to "-" first. A stage that is off, or a code with no text, then shows "-"
// rather than the text of an earlier call. Each component has a fixed slot: heating uses 1, 4, 7
// and 11 to 13; hot water uses 3, 6 and 8 to 10; ventilation uses 2, 5 and 14 to 16.
void TProjekt::TabVStringsBerechnen() {
    for (auto& slot : TabVTexte) {
        Setzen(slot, "-");
    }

    if (HeizungTabV) {
        // Transfer kinds 0 and 1 add a controller text only for controller 0 to 3. Any other
        // transfer kind leaves "-".
        switch (H_UebergabeArt) {
        case 0: {
            static const char* const regler[4] = {", P-Regler 2K", ", P-Regler 1K",
                                                  ", elektr. Regeleinr.",
                                                  ", opt. elektr. Regeleinr."};
            std::string t = "Freie Heizflächen";
            if (H_ReglerFrei >= 0 && H_ReglerFrei <= 3) {
                t += regler[H_ReglerFrei];
            }
            Setzen(TabVTexte[1], t);
            break;
        }
        case 1: {
            static const char* const regler[4] = {
                ", Regler 2K", ", Regler 1K", ", elektr. Regeleinr.", ", opt. elektr. Regeleinr."};
            std::string t = "Integrierte Heizflächen";
            if (H_ReglerIntegriert >= 0 && H_ReglerIntegriert <= 3) {
                t += regler[H_ReglerIntegriert];
            }
            Setzen(TabVTexte[1], t);
            break;
        }
        case 2:
            Setzen(TabVTexte[1], "Direkte Elektroheizung");
            break;
        case 3:
            Setzen(TabVTexte[1], "Elektrospeicherheizung");
            break;
        default:
            break;
        }

        // A decentral system replaces the whole three-part distribution text.
        if (H_VerteilungDezentral) {
            Setzen(TabVTexte[4], "Dezentrales Leitungssystem");
        } else {
            std::string t = H_VerteilungInnerhalb != 0 ? "Verteilung innerhalb th. Hülle"
                                                       : "Verteilung außerhalb th. Hülle";
            t += H_StraengeInnen != 0 ? ", Stränge innenliegend" : ", Stränge außenliegend";
            t += H_PumpeUngeregelt != 0 ? ", Pumpe ungeregelt" : ", Pumpe geregelt";
            Setzen(TabVTexte[4], t);
        }

        if (H_Speicher) {
            std::string t = H_SpeicherAussen != 0 ? "Speicherung außerhalb th. Hülle"
                                                  : "Speicherung innerhalb th. Hülle";
            t += H_Speicher35_28 != 0 ? ", 35/28°C" : ", 55/45°C";
            Setzen(TabVTexte[7], t);
        }

        if (const char* t = HeizErzeugerText(H_Erzeuger1Art)) {
            Setzen(TabVTexte[11], t);
        }
        // As in the heating step, second-generator kind 5 is electric and 0 to 4 are boilers. Any
        // other kind leaves "-".
        if (H_Erzeuger2) {
            const char* t = H_Erzeuger2Art == 5 ? "elektr. Heizer" : KesselText(H_Erzeuger2Art);
            if (t) {
                Setzen(TabVTexte[12], t);
            }
        }
        if (H_Solar) {
            Setzen(TabVTexte[13], "Solar");
        }
    }

    if (TrinkwasserTabV) {
        std::string t = TW_VerteilungInnerhalb != 0 ? "Verteilung innerhalb der thermischen Hülle"
                                                    : "Verteilung außerhalb der thermischen Hülle";
        t += TW_OhneZirkulation != 0 ? ", ohne Zirkulation" : ", mit Zirkulation";
        Setzen(TabVTexte[3], t);

        if (TW_Speicher) {
            static const char* const arten[6] = {
                "indirekt beheizter Speicher", "Elektro-Nachtspeicher",
                "Elektro-Tagesspeicher",       "1 Elektro Kleinspeicher je 80 m²",
                "Bivalenter Solarspeicher",    "Gasbeheizter Trinkwasserspeicher"};
            // An unknown storage kind leaves only the placement, so the text then begins with ",
            // ".
            std::string s = TW_SpeicherArt >= 0 && TW_SpeicherArt <= 5 ? arten[TW_SpeicherArt] : "";
            s += TW_SpeicherAussen != 0 ? ", Aufstellung außerhalb der thermischen Hülle"
                                        : ", Aufstellung innerhalb der thermischen Hülle";
            Setzen(TabVTexte[6], s);
        }

        // Kind 4 also fills slot 10 for the supplementary heater. Kinds 7 and 8 share one text,
        // and an unknown kind leaves "-".
        switch (TW_ErzeugerArt) {
        case 0: {
            static const char* const kessel[5] = {"KT-Kessel", "NT-Kessel", "BW-Kessel",
                                                  "Kombi-Kessel NT", "Kombi-Kessel BW"};
            Setzen(TabVTexte[8],
                   TW_KesselArt >= 0 && TW_KesselArt <= 4 ? kessel[TW_KesselArt] : "-");
            break;
        }
        case 1:
            Setzen(TabVTexte[8], "Nah-/ Fernwärme");
            break;
        case 2:
            Setzen(TabVTexte[8], "Dezentrale KWK");
            break;
        case 3:
            Setzen(TabVTexte[8], "El. Heizungs-WP");
            break;
        case 4:
            Setzen(TabVTexte[8], "El. Heizungs-WP");
            Setzen(TabVTexte[10], "El. Ergänz- ungs-Hzg");
            break;
        case 5:
            Setzen(TabVTexte[8], "El. Trinkw.-WP");
            break;
        case 6:
            Setzen(TabVTexte[8], "El. Tagesspeicher");
            break;
        case 7:
        case 8:
            Setzen(TabVTexte[8], "Durchlauf- erhitzer");
            break;
        case 9:
            Setzen(TabVTexte[8], "Gas-Speicherwass- ererwärmer");
            break;
        default:
            break;
        }
        if (TW_Solar) {
            Setzen(TabVTexte[9], "Solare TWW");
        }
    }

    if (LueftungTabV) {
        std::string t = L_AuslaesseInnenwand != 0 ? "Luftauslässe im Innenwandbereich"
                                                  : "Luftauslässe im Außenwandbereich";
        // A control value other than 0 or 1 adds nothing to the outlet text.
        if (L_Regelung == 0) {
            t += ", Einzelraumregelung";
        } else if (L_Regelung == 1) {
            t += ", zentrale Vorregelung";
        }
        Setzen(TabVTexte[2], t);

        // More than 50 percent in the third duct share counts as inside the envelope. Exactly 50
        // counts as outside.
        Setzen(TabVTexte[5], L_KanalAnteil[2] > 50 ? "Verteilleitung innerhalb th. Hülle"
                                                   : "Verteilleitung außerhalb th. Hülle");
        switch (L_WUET) {
        case 0:
            Setzen(TabVTexte[14], "ohne");
            break;
        case 1:
            Setzen(TabVTexte[14], "WÜT 0,6");
            break;
        case 2:
            Setzen(TabVTexte[14], "WÜT 0,8");
            break;
        default:
            break;
        }
        // The fan text appears only with a heat pump. Otherwise slot 15 stays "-".
        if (L_Waermepumpe) {
            Setzen(TabVTexte[15], L_VentilatorDC != 0 ? "DC- Ventilator" : "AC- Ventilator");
        }
        // Heater source 5 is the electric rod, and 0 to 4 are boilers. Any other source leaves
        // "-".
        if (L_Heizregister) {
            if (L_HeizregisterErzeuger == 5) {
                Setzen(TabVTexte[16], "Elekto- Heizstab");
            } else if (const char* k = KesselText(L_HeizregisterErzeuger)) {
                Setzen(TabVTexte[16], k);
            }
        }
    }
}
