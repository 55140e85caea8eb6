/*
 * Turns the plant block of a project-settings record into a printable description in three
 * sections, hot water, ventilation and heating, each under a heading text and separated by a blank
 * line. Every phrase is a numbered text fetched through S; list codes pass through Liste or the
 * carrier and boiler helpers, which give an empty phrase for a code outside their list.
 * AnlageTabVText composes the sections in a fixed order and then removes the empty items that
 * skipped phrases leave behind. TAnlageTabV copies the result into its fixed buffer.
 */
#include "wizards/anlagen_tabv_beschreibung.h"

#include "wizards/zodudovu_texte.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

const char* const kZeile = "\r\n";

std::string S(UINT id) {
    return zodudovu::Text(id);
}

// The phrase of a list code: text `basis + wert` for a code of the list, nothing for a code
// outside it (a record from an old or damaged file must not borrow the text of a neighbouring
// list).
std::string Liste(UINT basis, int wert, int anzahl) {
    // Example: Liste(415, 2, 6) gives text 417, while Liste(415, 6, 6) or a negative code gives an
    // empty string.
    return wert >= 0 && wert < anzahl ? S(basis + UINT(wert)) : std::string();
}

// A share with two decimals and the decimal comma of the printed pages, whatever the locale.
std::string Zahl(double wert) {
    char puffer[64];
    // std::to_chars with fixed format ignores the locale, so 12.5 becomes "12.50" and then
    // "12,50"; a conversion error gives an empty string.
    auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 2);
    if (fehler != std::errc()) {
        return std::string();
    }
    std::string t(puffer, ende);
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

// Carriers of the long lists (hot water, base load): 0 to 8 by their own text, 9 electricity.
std::string TraegerLang(int wert) {
    if (wert >= 0 && wert <= 8) {
        return S(201 + UINT(wert));
    }
    // Electricity uses text 211 rather than 201 + 9; the own value (10) and any other code give an
    // empty string.
    return wert == 9 ? S(211) : std::string();
}

// Carriers of the short lists (heat pump, heating coil, peak load): 0 to 4, 5 electricity.
std::string TraegerKurz(int wert) {
    if (wert >= 0 && wert <= 4) {
        return S(201 + UINT(wert));
    }
    // Electricity is 5 in the short lists; the own value 6 gives nothing.
    return wert == 5 ? S(211) : std::string();
}

// Boilers of the base and peak load, 0 to 4.
std::string Kessel(int wert) {
    switch (wert) {
    case 0:
        return S(437);
    case 1:
        return S(438);
    case 2:
        return S(534);
    case 3:
        return S(535);
    case 4:
        return S(536);
    default:
        return std::string();
    }
}

// Codes 5 to 10 have their own texts; anything else falls through to the boilers, where codes
// outside 0 to 4 give an empty string.
std::string Grundlast(int wert) {
    switch (wert) {
    case 5:
        return S(357);
    case 6:
        return S(361);
    case 7:
        return S(358);
    case 8:
        return S(360);
    case 9:
        return S(424);
    case 10:
        return S(304);
    default:
        return Kessel(wert);
    }
}

void Trinkwasser(const TProjekteinstellungenDaten& d, std::string& t) {
    // A section that was not completed gets one fixed text instead of details.
    if (!d.TabTrinkwasser) {
        t += S(401);
        return;
    }
    if (d.TWWVerteilung == 0) {
        t += S(402) + "; " + (d.TWWZirkulation ? S(319) : S(314)) + "; " +
             (d.TWWVerteilung2 ? S(404) : S(403)) + ";";
        if (d.TWWBegleitheizung) {
            t += " " + S(405) + ";";
        }
        if (d.TWWInstallationswand) {
            t += " " + S(406) + ";";
        }
    } else {
        t += S(407) + ";";
        // Each ticked decentral device adds its text and share. Example: only device 2 at 37.5
        // adds text 410 followed by "(37,50 %)".
        for (int i = 0; i < 4; ++i) {
            if (d.TWWDezentral[i]) {
                const double anteil = d.TWWDezentralAnteil[i];
                t += " " + S(408 + UINT(i)) + " (" + Zahl(anteil) + " %);";
            }
        }
    }
    if (!d.TWWSpeicher) {
        t += " " + S(412) + ";";
    } else {
        t += " " + (d.TWWSpeicherung1 ? S(414) : S(413)) + "; " + Liste(415, d.TWWSpeicherung2, 6) +
             ";";
        if (d.TWWUmwaelzpumpe) {
            t += " " + S(421) + ";";
        }
    }
    t += kZeile + S(422) + " " + Liste(423, d.TWWGrundheizung, 10);
    // The detail in parentheses follows the base heating: boiler for 0, heat pump of the heating
    // for 3 and 4, drinking-water heat pump for 5, the same combos the hot-water page shows.
    switch (d.TWWGrundheizung) {
    case 0:
        t += " (" + Liste(437, d.TWWHeizkessel, 5) + ")";
        break;
    case 3:
    case 4:
        t += " (" + Liste(442, d.TWWElektro1, 4) + ")";
        break;
    case 5:
        t += " (" + Liste(446, d.TWWElektro2, 5) + ")";
        break;
    default:
        break;
    }
    // The own-value carrier (10) is left out of the description.
    if (d.TWWEnergietraeger < 10) {
        t += "; " + S(451) + " " + TraegerLang(d.TWWEnergietraeger);
    }
    t += ";";
    if (d.TWWSolar) {
        t += kZeile + S(436) + " " + (d.TWWSolaraufstellung ? S(434) : S(433)) + "; " +
             (d.TWWSolarZirkulation ? S(319) : S(314)) + ";";
        if (d.TWWSolarNachheizung) {
            t += " " + S(435) + ";";
        }
    }
}

void Lueftung(const TProjekteinstellungenDaten& d, std::string& t) {
    if (!d.TabLueftung) {
        t += S(312);
        return;
    }
    if (d.LASystem) {
        t += S(453);
    } else {
        t += S(452) + "; " + (d.LALuftauslass ? S(455) : S(454)) + "; " +
             Liste(456, d.LATemperaturregelung, 3);
    }
    t += "; " + Liste(459, d.LAVerteilungsverluste, 9) + ";";
    for (int i = 0; i < 3; ++i) {
        const double anteil = d.LAVerteilleitungen[i];
        // Shares at or below 0.00001 count as absent.
        if (anteil > 0.00001) {
            t += " " + S(468 + UINT(i)) + " (" + Zahl(anteil) + " %);";
        }
    }
    static const char* const kLuftwechsel[] = {"0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1,0"};
    t += " " + S(471) + " ";
    // Index 0 to 6 selects a rate from 0,4 to 1,0 (3 gives "0,7"); any other index leaves the
    // number out but keeps the unit.
    if (d.LALuftwechsel >= 0 && d.LALuftwechsel <= 6) {
        t += kLuftwechsel[d.LALuftwechsel];
    }
    t += " 1/h;";
    // Heat-recovery item 0 describes the exhaust system, any other the supply system, as on the
    // ventilation page.
    t += " " + Liste(472, d.LAWaermerueckgewinnung, 3) + " (" +
         (d.LAWaermerueckgewinnung == 0 ? Liste(475, d.LAAbluftanlage, 4)
                                        : Liste(479, d.LAZuluftanlage, 8)) +
         ");";
    if (d.LAWaermepumpe) {
        t += " " + S(487) + " (" + (d.LAWaermepumpeArt ? S(489) : S(488)) + ");";
        if (d.LAWaermepumpeTWW) {
            t += " " + S(490) + ";";
        }
        if (d.LAEnergieWP < 6) {
            t += " " + S(491) + " " + TraegerKurz(d.LAEnergieWP) + ";";
        }
    }
    if (d.LAHeizregister) {
        t += " " + S(492) + "; " + (d.LAHeizregisterBetrieb ? S(494) : S(493)) + "; " + S(495) +
             " " + Liste(496, d.LAHeizregisterErzeuger, 6) + ";";
        if (d.LAEnergieHR < 6) {
            t += " " + S(502) + " " + TraegerKurz(d.LAEnergieHR) + ";";
        }
    }
}

void Heizung(const TProjekteinstellungenDaten& d, std::string& t) {
    if (!d.TabHeizung) {
        t += S(401);
        return;
    }
    t += Liste(503, d.HASystem, 4) + "; " + Liste(507, d.HAAnordnung, 2) + ";";
    switch (d.HASystem) {
    case 0:
        t += " " + Liste(509, d.HARegelung1, 2) + ";";
        break;
    case 1: {
        // Maps the second control choice to its text: code 0 gives text 513, code 2 text 511.
        static const UINT kRegelung2[] = {513, 514, 511, 512};
        t += " ";
        if (d.HARegelung2 >= 0 && d.HARegelung2 <= 3) {
            t += S(kRegelung2[d.HARegelung2]);
        }
        t += ";";
        break;
    }
    case 2:
    case 3:
        t += " " + S(515) + ";";
        break;
    default:
        break;
    }
    if ((d.HASystem == 0 || d.HASystem == 1) && d.HALuftumwaelzung) {
        t += " " + S(516) + ";";
    }
    t += kZeile;

    if (d.HADezentral) {
        t += S(517) + ";" + kZeile;
    } else {
        t += Liste(518, d.HAVerteilung, 2) + "; " + Liste(520, d.HAStrang, 2) + "; " +
             Liste(522, d.HASystemtemperatur, 4) + "; " + Liste(526, d.HAPumpe, 2) + ";" + kZeile;
    }

    if (d.HASpeicherung) {
        t += S(528) + "; " + Liste(529, d.HASpeicher1, 2) + "; " + Liste(531, d.HASpeicher2, 2) +
             ";";
        if (d.HAReihenschaltung) {
            t += " " + S(533) + ";";
        }
        t += kZeile;
    }

    t += Grundlast(d.HAGrundlast) + ";";
    if (d.HAEnergieGrundlast < 10) {
        t += " " + S(451) + " " + TraegerLang(d.HAEnergieGrundlast) + ";";
    }
    if (d.HAEnergieGrundlast < 5 && d.GrundlastRaumluftunabh) {
        t += " " + S(537) + ";";
    }
    // The heating-circuit temperature is asked for the electric heat pumps only.
    if (d.HAGrundlast >= 5 && d.HAGrundlast <= 8) {
        t += " " + Liste(538, d.HAHeizkreis, 2) + ";";
    }

    if (d.HASpitzenlast) {
        // Peak-load generator 5 is the electric heater with its own text; lower codes are boilers.
        t += kZeile + S(540) + " " +
             (d.HASpitzenlastErzeuger == 5 ? S(541) : Kessel(d.HASpitzenlastErzeuger)) + ";";
        if (d.HAEnergieSpitzenlast < 6) {
            t += " " + S(451) + " " + TraegerKurz(d.HAEnergieSpitzenlast) + ";";
        }
        if (d.HASpitzenlastErzeuger < 5 && d.SpitzenlastRaumluftunabh) {
            t += " " + S(537) + ";";
        }
    }
    if (d.HASolar) {
        t += kZeile + S(542) + ";";
    }
}

} // namespace

namespace zodudovu {

std::string AnlageTabVText(const TProjekteinstellungenDaten& d) {
    std::string t = S(240) + kZeile;
    Trinkwasser(d, t);
    // Each further section follows a blank line (two CR LF) and its heading text.
    t += std::string(kZeile) + kZeile + S(241) + kZeile;
    Lueftung(d, t);
    t += std::string(kZeile) + kZeile + S(242) + kZeile;
    Heizung(d, t);
    // A choice that is not made leaves no empty item behind ("; ;").
    for (std::size_t i = t.find("; ;"); i != std::string::npos; i = t.find("; ;", i)) {
        // Erasing the "; " of a match turns "a; ; b" into "a; b"; the search resumes at the same
        // place, so a run such as "; ; ;" collapses fully.
        t.erase(i, 2);
    }
    return t;
}

} // namespace zodudovu

TAnlageTabV::TAnlageTabV() {
    // Zeros the whole buffer so a new object holds an empty string.
    std::memset(Text, 0, sizeof Text);
}

void TAnlageTabV::Beschreibung(TProjekteinstellungenDaten daten) {
    TextSetzen(zodudovu::AnlageTabVText(daten));
}

void TAnlageTabV::TextSetzen(const std::string& text) {
    // At most Groesse - 1 bytes are copied and the rest is zeroed, so the buffer ends in a zero; a
    // 6000-byte text keeps its first 4999 bytes.
    const std::size_t n = std::min(text.size(), std::size_t(Groesse - 1));
    std::memcpy(Text, text.data(), n);
    std::memset(Text + n, 0, sizeof Text - n);
}
