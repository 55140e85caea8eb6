// The requirements block of the proof: the paragraph that names the proof case, the table of
// the primary-energy chain, the comparison of the existing and permitted values with their
// verdicts, and the closing verdict.
#include "main/documents/proof/anforderungen.h"
#include "main/report/formelzeichen.h"
#include "main/documents/ergebnissatz.h"
#include "main/documents/proof/nachweis_abschnitte.h"
#include "main/documents/proof/nachweis_zustand.h"
#include "main/report/formeltext.h"

#include "model/physics/nachweis_urteil.h"
#include "model/physics/anlage_fehlwerte.h"
#include "model/fassade.h"
#include "model/physics/erdreich_umfang.h"
#include "model/physics/nachweis_stand.h"
#include "model/anteil.h"
#include "model/physics/unvollstaendig.h"
#include "model/physics/vorlaeufig.h"
#include "model/pfenster.h"
#include "model/platziert_name.h"
#include "model/fenster.h"
#include "model/projekt.h"
#include "model/waermebedarf.h"
#include "utilities/odiruzi.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

// ---- Number texts -----------------------------------------------------------------------------

std::string ZahlZelle(double wert, const char* format, const char* einheit, long grenze,
                      bool negativ) {
    char t[512];
    const double gedruckt = negativ ? -wert : wert;
    if (wert < double(grenze)) {
        DOR_odiruzi(t, sizeof t, format, gedruckt, einheit);
    } else {
        DOR_odiruzi(t, sizeof t, "%5.4G%s", gedruckt, einheit);
    }
    return t;
}

std::string AnteilZelle(double prozent, double summe, bool gebildet) {
    if (!AnteilBasis(summe, gebildet)) {
        return " -- ";
    }
    char t[64];
    DOR_odiruzi(t, sizeof t, "%3.1lf ", prozent);
    return t;
}

std::string TextEinsetzen(const std::string& vorlage, const std::vector<std::string>& texte,
                          const std::vector<double>& zahlen) {
    std::string aus;
    std::size_t t = 0, z = 0;
    const std::size_t n = vorlage.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = vorlage[i];
        if (c != '%') {
            aus += c;
            continue;
        }
        if (i + 1 < n && vorlage[i + 1] == '%') {
            aus += '%';
            ++i;
            continue;
        }
        // A conversion: flags, width, precision, length, character.
        std::size_t j = i + 1;
        while (j < n && std::strchr("-+ #0", vorlage[j]) && vorlage[j] != 0) {
            ++j;
        }
        while (j < n && std::isdigit(static_cast<unsigned char>(vorlage[j]))) {
            ++j;
        }
        if (j < n && vorlage[j] == '.') {
            ++j;
            while (j < n && std::isdigit(static_cast<unsigned char>(vorlage[j]))) {
                ++j;
            }
        }
        while (j < n && vorlage[j] == 'l') {
            ++j;
        }
        const char art = j < n ? vorlage[j] : 0;
        if (art == 's' && j == i + 1 && t < texte.size()) {
            aus += texte[t++];
            i = j;
        } else if (art == 'f' && z < zahlen.size()) {
            char puffer[128];
            const std::string format = vorlage.substr(i, j - i + 1);
            DOR_odiruzi(puffer, sizeof puffer, format.c_str(), zahlen[z++]);
            aus += puffer;
            i = j;
        } else {
            aus += '%'; // a plain per-cent sign
        }
    }
    return aus;
}

std::string NichtVerfuegbarText() {
    return Ansi("nicht verfügbar");
}

void HochgestelltZeichnen(TDC& dc, int x, int y, const TFont& basis, const TFont& index,
                          const char* text, const char* hoch) {
    dc.SelectObject(basis);
    const TSize s = dc.GetTextExtent(text);
    dc.TextOut(x, y, text);
    dc.RestoreFont();
    dc.SelectObject(index);
    const TSize h = dc.GetTextExtent(hoch);
    dc.TextOut(x + s.cx, int(y - 0.2 * h.cy), hoch);
    dc.RestoreFont();
}

// ---- Requirements -----------------------------------------------------------------------------

namespace {

bool Vereinfacht(const TProjekt& v) {
    return v.VereinfachtesVerfahren != 0;
}

// Cases 4 and 5 proven by the primary energy as well.
bool MitPrimaerenergie(const TProjekt& v) {
    const int k = v.WelcherNachweisEnEV();
    return (k == 4 || k == 5) && v.Q_P_Ausweisen != 0;
}

std::string Fest(double wert) {
    char t[128];
    DOR_odiruzi(t, sizeof t, "%s%3.2lf%s", " ", wert, " ");
    return t;
}

std::string StatusText(int status, bool vorlaeufig = false) {
    if (status == StatusNichtPruefbar) {
        return NText(8452);
    }
    // A verdict on provisional figures says so.
    if (vorlaeufig && status != 0) {
        return Ansi(status == 1 ? "vorläufig erfüllt" : "vorläufig nicht erfüllt");
    }
    return NText(status == 0 ? 7880 : status == 1 ? 7878 : 7879);
}

std::string Gebaeudetyp(const TProjekt& v) {
    if (v.Nutzung >= 0 && v.Nutzung <= 2) {
        return NText(7185 + unsigned(v.Nutzung));
    }
    return std::string();
}

TTabellenzeile Zeile(std::initializer_list<TTabellenzelle> zellen, bool unterlegt = false,
                     bool kopf = true) {
    TTabellenzeile z;
    z.Zellen = zellen;
    z.Unterlegt = unterlegt;
    z.Kopfschrift = kopf;
    return z;
}

} // namespace

std::string AnforderungenFallText(const TProjekt& v) {
    const int k = v.WelcherNachweisEnEV();
    const bool S = Vereinfacht(v);
    const std::string typ = Gebaeudetyp(v);
    auto mitTyp = [&](unsigned id) { return TextEinsetzen(NText(id), {typ}, {}); };
    auto absatz = [&](unsigned id) { return "\n" + TextEinsetzen(NText(id), {}, {}) + "\n"; };
    // Settings outside the proof cases leave the paragraph empty.
    std::string text;
    if (k == 0 || S) {
        text = mitTyp(7844);
    }
    if (S) {
        text = mitTyp(7845);
    }
    if (k == 1) {
        text = mitTyp(7846);
    }
    if (k == 2) {
        text = mitTyp(7847);
    }
    if (k == 3) {
        text = mitTyp(7848);
    }
    const int h = v.Heizungsart;
    if (k == 4 && h >= 1 && h <= 4) {
        text = mitTyp(7849 + unsigned(h - 1));
    }
    if (k == 5 && h >= 1 && h <= 4) {
        text = mitTyp(7853 + unsigned(h - 1));
    }
    if (k >= 8 && k <= 13) {
        text = absatz(7857 + unsigned(k - 8));
    }
    if (k == 6) {
        text = absatz(7863);
    }
    if (k == 7) {
        text = absatz(7864);
    }
    if (k == 14) {
        text = absatz(7865);
    }
    return text;
}

bool VergleichstabelleGezeigt(const TProjekt& v) {
    const int k = v.WelcherNachweisEnEV();
    return (k >= 0 && k <= 7) || Vereinfacht(v);
}

bool PrimaerenergieTabelleGezeigt(const TProjekt& v) {
    // Without a balance there is no chain of figures to show.
    return VergleichstabelleGezeigt(v) && BilanzGelaufen(v) &&
           (v.StatusQ_P[Ergebnissatz(v)] != 0 || MitPrimaerenergie(v));
}

int FaktorStellen(double faktor, double summe, double ergebnis, long grenze) {
    // The annual amounts as a reader takes them from the page.
    const double s = GedruckterWert(summe, grenze);
    const double r = GedruckterWert(ergebnis, grenze);
    const double einheit = EinheitLetzteStelle(ergebnis, grenze);
    for (int stellen = 2; stellen <= 4; ++stellen) {
        const double f = std::round(faktor * std::pow(10.0, stellen)) / std::pow(10.0, stellen);
        if (std::abs(f * s - r) <= einheit) {
            return stellen;
        }
    }
    return -1;
}

int AufwandszahlStellen(const TProjekt& v, bool eigene, long grenze) {
    const int i = Ergebnissatz(v);
    int stellen = -1;
    if (eigene && AufwandszahlModifiziert(v)) {
        stellen = FaktorStellen(v.e_P[i], HeizwaermeOhneWRG(v, i) + v.Q_W, v.Q_P[i], grenze);
    } else {
        stellen =
            FaktorStellen(Aufwandszahl(v, i), v.Q_h[Summenspalte(v)] + v.Q_W, v.Q_P[i], grenze);
    }
    return stellen < 0 ? 3 : stellen;
}

double GedruckterWert(double wert, long grenze) {
    char t[64];
    if (wert < double(grenze)) {
        std::snprintf(t, sizeof t, "%1.0lf", wert);
    } else {
        std::snprintf(t, sizeof t, "%5.4G", wert);
    }
    return std::strtod(t, nullptr);
}

double EinheitLetzteStelle(double wert, long grenze) {
    if (wert < double(grenze) || !(wert > 0.0)) {
        return 1.0;
    }
    // "%5.4G" keeps four significant digits.
    return std::pow(10.0, std::floor(std::log10(wert)) - 3.0);
}

std::vector<TTabellenzeile> PrimaerenergieZeilen(const TProjekt& v, long grenze) {
    const int i = Ergebnissatz(v);
    // The factor beside Q_h is the modified e_P* whenever it is not the plant's own, and the
    // label says so.
    const bool M = AufwandszahlModifiziert(v);
    const double eps = Aufwandszahl(v, i);
    const bool epFehlt = !v.eP_Verfuegbar(i);
    const std::string fehlt = " " + NichtVerfuegbarText() + " ";
    // Annual amounts in whole kWh, as the heat-demand table of the proof prints Q_h.
    auto jahr = [&](double wert) { return ZahlZelle(wert, "%1.0lf%s", " ", grenze); };
    const double q_h = v.Q_h[Summenspalte(v)];
    // A factor is printed with the digits that let the reader's product of the printed figures
    // land on the printed Q_P; where no few digits do (the annual amounts are rounded to whole
    // kWh), the formula says that Q_P was formed with the unrounded values.
    auto faktor = [&](double e, double summe, std::string& formel) {
        const int stellen = FaktorStellen(e, summe, v.Q_P[i], grenze);
        if (stellen < 0) {
            formel += Ansi(", ungerundet gerechnet ");
        } else {
            formel += " ";
        }
        char format[32];
        std::snprintf(format, sizeof format, "%%3.%dlf%%s", stellen < 0 ? 3 : stellen);
        return ZahlZelle(e, format, " ", grenze);
    };
    std::string formel = M ? " QP = (Qh + Qw) \xB7 eP*" : " QP = (Qh + Qw) \xB7 eP";
    const std::string ep = epFehlt ? fehlt : faktor(eps, q_h + v.Q_W, formel);
    std::vector<TTabellenzeile> z;
    z.push_back(Zeile({{NText(7719) + " Qh"}, {jahr(q_h), kRechts}, {" kWh/a "}, {" "}}));
    z.push_back(Zeile({{NText(7866) + " Qw"},
                       {jahr(v.Q_W), kRechts},
                       {" kWh/a "},
                       {v.Nutzung == 0 ? Ansi(" Qw = 12,5 kWh/(m²a) · AN ") : std::string(" ")}}));
    z.push_back(
        Zeile({{M ? NText(7867) + " eP*" : NText(7868) + " eP"}, {ep, kRechts}, {" "}, {"  "}}));
    z.push_back(Zeile({{NText(7869) + " QP"},
                       {epFehlt ? fehlt : jahr(v.Q_P[i]), kRechts},
                       {" kWh/a "},
                       {epFehlt ? std::string(" QP = (Qh + Qw) \xB7 eP ") : formel}}));
    if (M && !epFehlt) {
        // The plant's own e_P belongs to the heating demand without the heat recovery: both
        // rows let the reader form the same Q_P from the plant's factor.
        const double ohne = HeizwaermeOhneWRG(v, i);
        std::string formelOhne = " QP = (Qh,oWRG + Qw) \xB7 eP";
        const std::string e = faktor(v.e_P[i], ohne + v.Q_W, formelOhne);
        z.push_back(Zeile(
            {{NText(7719) + Ansi(" o. WRG Qh,oWRG")}, {jahr(ohne), kRechts}, {" kWh/a "}, {" "}}));
        z.push_back(Zeile({{NText(7868) + " eP"}, {e, kRechts}, {" "}, {formelOhne}}));
    }
    return z;
}

std::string AVeText(const TProjekt& v, double ave, long grenze) {
    char t[128];
    // A ratio of an envelope and a volume that are both there, as the certificate asks it.
    if (BilanzStand(v).Gebildet(TBilanzGroesse::AV)) {
        if (ave < double(grenze)) {
            DOR_odiruzi(t, sizeof t, "%s%3.2lf%s", " A/Ve =  ", ave, " ");
        } else {
            DOR_odiruzi(t, sizeof t, "%s%5.4G%s", " A/Ve =  ", ave, " ");
        }
    } else {
        DOR_odiruzi(t, sizeof t, "%s", " A/Ve = -- ");
    }
    return t;
}

std::vector<TTabellenzeile> VergleichZeilen(const TProjekt& v, long grenze) {
    const int i = Ergebnissatz(v);
    const bool E = MitPrimaerenergie(v);
    const int sq = v.StatusQ_P[i];
    const bool epFehlt = !v.eP_Verfuegbar(i);
    const int m = kZentriert;
    auto zahl = [&](double wert, const char* einheit) {
        return ZahlZelle(wert, "%3.2lf%s", einheit, grenze);
    };
    // Each cell as far as its quantity is formed now: the geometry and the permitted values
    // also when an input stops the balance, the figures of the balance only when it ran.
    const TBilanzStand stand = BilanzStand(v);
    const bool ohneBilanz = !stand.Gelaufen();
    const bool grenzwerte = stand.Gebildet(TBilanzGroesse::Grenzwerte);
    std::string an = " -- ";
    if (v.Nutzung == 0 && stand.Gebildet(TBilanzGroesse::A_N) && v.A_N >= 0) {
        an = zahl(v.A_N, Ansi(" m² ").c_str());
    }
    std::vector<TTabellenzeile> z;
    z.push_back(Zeile({{NText(7870) + " A     "},
                       {"  ", m},
                       {stand.Gebildet(TBilanzGroesse::Huellflaeche)
                            ? zahl(v.A_Bauteile + v.A_Fenster, Ansi(" m² ").c_str())
                            : std::string(" -- "),
                        m},
                       {" ", m},
                       {" ", m},
                       {" ", m}}));
    z.push_back(Zeile({{NText(7769) + " Ve    "},
                       {"  ", m},
                       {stand.Gebildet(TBilanzGroesse::Volumen) ? zahl(v.V_e, Ansi(" m³ ").c_str())
                                                                : std::string(" -- "),
                        m},
                       {" ", m},
                       {" ", m},
                       {" ", m}}));
    z.push_back(
        Zeile({{NText(7871) + " AN   "}, {"  ", m}, {an, m}, {" ", m}, {" ", m}, {" ", m}}));
    const TTabellenzeile leer =
        Zeile({{" "}, {" ", m}, {" ", m}, {" ", m}, {" ", m}, {" ", m}}, true);
    z.push_back(leer);
    z.push_back(Zeile({{NText(7872) + " "},
                       {" ", m},
                       {NText(7873), m},
                       {NText(7874), m},
                       {NText(7875), m},
                       {NText(7876), m}},
                      true));
    z.push_back(leer);
    // Rows 6 to 8: the values with their verdicts.
    const int r = kRechts;
    const bool wohnen = v.Nutzung == 0;
    std::string vorhanden = " -- ";
    if ((sq != 0 || E) && !ohneBilanz) {
        vorhanden = epFehlt ? " " + NichtVerfuegbarText() + " "
                            : Fest(wohnen ? v.Q_P_Flaeche[i] : v.Q_P_Volumen[i]);
    }
    const std::string zulaessig = sq != 0 && grenzwerte
                                      ? Fest(wohnen ? v.Q_P_Flaeche_max : v.Q_P_Volumen_max)
                                      : std::string(" -- ");
    std::string bemerkung = " ";
    if (v.Q_P_Reserve > 0) {
        char t[128];
        DOR_odiruzi(t, sizeof t, "%s%3.2lf%s", " (QW = ", v.Q_P_Reserve, ") ");
        bemerkung = t;
    }
    const std::string bezeichnung =
        " " + NText(7869) + Ansi(wohnen ? " QP'' = QP/AN [kWh/m²a]" : " QP' = QP/Ve [kWh/m³a]");
    z.push_back(Zeile({{bezeichnung},
                       {" ", r},
                       {vorhanden, r},
                       {zulaessig, r},
                       {StatusText(sq, ErgebnisVorlaeufig(v)), r},
                       {bemerkung, r}},
                      false, false));
    z.push_back(Zeile({{" "}, {" ", r}, {" ", r}, {" ", r}, {" ", r}, {" ", r}}, false, false));
    z.push_back(Zeile({{" " + NText(7877) + Ansi(" HT' [W/(m²K)]")},
                       {" ", r},
                       {ohneBilanz ? std::string(" -- ") : Fest(v.H_T_Strich[i]), r},
                       {grenzwerte ? Fest(v.H_T_Strich_max) : std::string(" -- "), r},
                       {StatusText(v.StatusH_T[i], ErgebnisVorlaeufig(v)), r},
                       {" ", r}},
                      false, false));
    return z;
}

namespace {

// A verdict text of the string table in its two parts: the sentence on the requirements (up to
// its full stop), and the sentences on the additional requirements after it.
std::pair<std::string, std::string> Saetze(unsigned id) {
    const std::string t = NText(id);
    const std::size_t stelle = t.find(". ");
    if (stelle == std::string::npos) {
        return {t, std::string()};
    }
    return {t.substr(0, stelle + 1), t.substr(stelle + 1)};
}

// "ist erfüllt", "ist vorläufig nicht erfüllt" and the like.
std::string IstUrteil(bool erfuellt, bool vorlaeufig) {
    return Ansi((std::string("ist ") + (vorlaeufig ? "vorläufig " : "") +
                 (erfuellt ? "erfüllt" : "nicht erfüllt"))
                    .c_str());
}

// The sentences on the additional requirements after the sentence on the requirements, whose
// family of texts (met / not met) the ids give for z (the additional requirements all met) and
// for not z. A required summer proof not yet made is named as open, never as met.
std::string ZusatzSaetze(const TProjekt& v, unsigned mitZusatz, unsigned ohneZusatz) {
    const bool z = v.AnforderungenErfuellt == 1;
    if (SommerschutzStand(v) != TSommerstand::Offen) {
        return Saetze(z ? mitZusatz : ohneZusatz).second;
    }
    std::string t =
        Ansi(" Darüber hinaus werden noch zusätzliche Anforderungen an das Projekt gestellt.");
    if (!z) {
        t += Ansi(" Diese sind nicht alle erfüllt.");
    }
    // What is missing opens the verdict; here the point is only named.
    return t + Ansi(" Der Nachweis des sommerlichen Wärmeschutzes ist noch nicht geführt (siehe "
                    "hierzu Abschnitt 'Zusatzanforderungen').");
}

} // namespace

std::string AnforderungenUrteilText(const TProjekt& v) {
    const int k = v.WelcherNachweisEnEV();
    const int i = Ergebnissatz(v);
    const int g = v.StatusWerte[i];
    const bool vorlaeufig = ErgebnisVorlaeufig(v);
    const bool htErfuellt = TransmissionStand(v, i) == TAnforderungsstand::Erfuellt;
    // No balance ran: nothing could be checked, and the verdict names what it lacks.
    if (!BilanzGelaufen(v)) {
        return UnvollstaendigText(v) + ".";
    }
    // What the proof as a whole still lacks stands first, as the results panel says it.
    const std::string vorne = NachweisOffen(v, i) ? UnvollstaendigText(v) + ". " : std::string();

    // Only H_T' is required, or the primary energy cannot be checked: the sentence on H_T'.
    const bool qpOffen = NachweisUnvollstaendig(v, i);
    if (k == 1 || k == 3 || k == 4 || k == 5 || qpOffen) {
        const bool erfuellt = qpOffen ? htErfuellt : g == 1;
        return vorne + Vorlaeufig(v, Saetze(erfuellt ? 7887 : 7889).first) +
               (erfuellt ? ZusatzSaetze(v, 7887, 7888) : ZusatzSaetze(v, 7889, 7890));
    }
    if (g == 0) {
        // No comparison of values: the regulation's requirements as a whole.
        if (SommerschutzStand(v) == TSommerstand::Offen && v.NachweisErfuellt != 1) {
            // Not met would be said of a proof that is not complete: what is missing says it.
            return vorne.substr(0, vorne.size() - 1);
        }
        return vorne + Vorlaeufig(v, NText(v.NachweisErfuellt == 1 ? 7885 : 7886));
    }
    const bool qpErfuellt = PrimaerenergieStand(v, i) == TAnforderungsstand::Erfuellt;
    if (qpErfuellt && htErfuellt) {
        return vorne + Vorlaeufig(v, Saetze(7881).first) + ZusatzSaetze(v, 7881, 7882);
    }
    if (!qpErfuellt && !htErfuellt) {
        return vorne + Vorlaeufig(v, Saetze(7883).first) + ZusatzSaetze(v, 7883, 7884);
    }
    // One met, the other not: each requirement with its own verdict.
    return vorne + Ansi("Die Anforderung bezüglich des Primärenergiebedarfs QP ") +
           IstUrteil(qpErfuellt, vorlaeufig) +
           Ansi(", die Anforderung an den spezifischen Transmissionswärmebedarf HT' ") +
           IstUrteil(htErfuellt, vorlaeufig) + "." + ZusatzSaetze(v, 7883, 7882);
}

std::string Vorlaeufig(const TProjekt& v, std::string urteil) {
    if (!ErgebnisVorlaeufig(v)) {
        return urteil;
    }
    // The first "ist" or "sind" of the sentence carries its verdict: "... sind vorläufig
    // erfüllt."
    const std::size_t ist = urteil.find(" ist ");
    const std::size_t sind = urteil.find(" sind ");
    const std::size_t stelle = std::min(ist, sind);
    if (stelle == std::string::npos) {
        return Ansi("Vorläufig: ") + urteil;
    }
    urteil.insert(stelle + (stelle == ist ? 5 : 6), Ansi("vorläufig "));
    return urteil;
}

std::string UmfangFehltText(const TProjekt& v) {
    std::string text;
    for (const TFassade* f : FassadenOhneUmfang(v)) {
        text += Ansi("Vorläufiges Ergebnis: In der Hüllfläche \"") +
                std::string(f->Name, strnlen(f->Name, sizeof f->Name)) +
                Ansi("\" fehlt der exponierte Umfang P der Bodenplatte. Ohne ihn wird der "
                     "Temperatur-Korrekturfaktor des Erdreichs zu günstig angesetzt.\n");
    }
    for (const TPFenster* f : FensterOhneGlasumfang(v)) {
        // Windows of one type carry one name: the line says which window it is.
        text += Ansi("Vorläufiges Ergebnis: Beim Fenster \"") + PlatziertBezeichnung(v, *f) +
                Ansi("\" fehlt die Umfangslänge ") + FormelzeichenSetzen("l_g") +
                Ansi(" der Verglasung. Ohne sie fehlt der Zuschlag ") +
                FormelzeichenSetzen("DeltaU = l_g \xB7 Psi_g / A_W, und U_W") +
                Ansi(" wird zu günstig angesetzt.\n");
    }
    return text;
}

// ---- The block --------------------------------------------------------------------------------

namespace {

void ZeileAusgeben(TDatenWindow& w, TDC& dc, int r, const TTabellenzeile& z) {
    int ausrichtung[kMaxSpalten] = {};
    const int n = int(z.Zellen.size());
    for (int c = 0; c < n; ++c) {
        std::snprintf(w.Zellentexte[c], sizeof w.Zellentexte[c], "%s", z.Zellen[c].Text.c_str());
        ausrichtung[c] = z.Zellen[c].Ausrichtung;
    }
    w.ZeileZeichnen(dc, r, n, 1, ausrichtung, z.Unterlegt ? 1 : 0);
}

void Breiten(TDatenWindow& w, std::initializer_list<double> anteile) {
    w.Spaltenbreiten[0] = 0;
    int c = 1;
    for (double a : anteile) {
        w.Spaltenbreiten[c++] = w.TextBreite * kProzentZuRaster * a;
    }
}

} // namespace

void AnforderungenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    TProjekt* v = NachweisVariante();
    if (!v) {
        return;
    }
    TBlock& b = w.AktuellerBlock;
    const bool sichtbar = zeichnen == 1 && w.AufAktuellerSeite();
    const long grenze = w.Gestaltung.ExponentLimit;
    TNachweisZustand& zustand = Nachweiszustand(w);

    // The paragraph of the proof case.
    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    zustand.Textpuffer = AnforderungenFallText(*v);
    TRect absatz(b.Links, b.Oben + 20, b.Rechts, b.Oben + 100);
    if (sichtbar) {
        dc.DrawText(zustand.Textpuffer.c_str(), -1, absatz, DT_WORDBREAK | DT_LEFT);
    }
    int oben = absatz.bottom + 20;
    int unten = absatz.bottom;

    if (VergleichstabelleGezeigt(*v)) {
        // The primary-energy chain.
        if (PrimaerenergieTabelleGezeigt(*v)) {
            // The labels with their symbols keep the table's font: the longest, of the heating
            // demand without heat recovery, needs a third of the width.
            Breiten(w, {0.31, 0.13, 0.09, 0.47});
            b.InnenOben = oben;
            w.ZeilenAnzahl = 10;
            w.SpaltenAnzahl = 4;
            w.TabellenRaster(dc, 10, 4, 0);
            for (int r = 0; r < 10; ++r) {
                for (int c = 0; c <= 4; ++c) {
                    w.Zellen[r][c] = TRect();
                }
            }
            dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
            const auto zeilen = PrimaerenergieZeilen(*v, grenze);
            for (int r = 0; r < int(zeilen.size()); ++r) {
                ZeileAusgeben(w, dc, r, zeilen[std::size_t(r)]);
            }
            oben = w.Zeilen[std::min<std::size_t>(zeilen.size(), 10)] + 20;
        }
        // The comparison of existing and permitted values.
        Breiten(w, {0.40, 0, 0.15, 0.15, 0.15, 0.15});
        b.InnenOben = oben;
        w.ZeilenAnzahl = 50;
        w.SpaltenAnzahl = 6;
        w.TabellenRaster(dc, 50, 6, 0);
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c <= 6; ++c) {
                w.Zellen[r][c] = TRect();
            }
        }
        PJStruct pj;
        v->SetPjGroessen(pj);
        const auto zeilen = VergleichZeilen(*v, grenze);
        dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
        for (int r = 0; r < 6; ++r) {
            ZeileAusgeben(w, dc, r, zeilen[std::size_t(r)]);
            if (r == 1) {
                // The merged A/Ve cell over columns 4 to 6 and rows 0 to 2, with its unit.
                const TRect zelle(w.Spalten[3], w.Zeilen[0], w.Spalten[6], w.Zeilen[3]);
                if (sichtbar) {
                    const std::string ave = AVeText(*v, pj.AV_Verhaeltnis, grenze);
                    dc.FillRect(zelle, TBrush(w.Gestaltung.Farben[2]));
                    dc.DrawText(ave.c_str(), -1, zelle, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                    const int cx = (zelle.left + zelle.right) / 2;
                    const int cy = (zelle.top + zelle.bottom) / 2;
                    // The unit of A/Ve as every page and screen writes it.
                    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
                    dc.TextOut(cx + 40, cy - 8, "1/m");
                    dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
                }
            }
        }
        dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
        for (int r = 6; r < 9; ++r) {
            ZeileAusgeben(w, dc, r, zeilen[std::size_t(r)]);
        }
        dc.RestoreFont();
        if (sichtbar) {
            const int* x = w.Spalten;
            const int* y = w.Zeilen;
            dc.SelectObject(w.Stift1);
            dc.MoveTo(x[0], y[0]);
            dc.LineTo(x[6], y[0]);
            dc.LineTo(x[6], y[9]);
            dc.LineTo(x[0], y[9]);
            dc.LineTo(x[0], y[0]);
            for (int r : {3, 6}) {
                dc.MoveTo(x[0], y[r]);
                dc.LineTo(x[6], y[r]);
            }
            dc.MoveTo(x[3], y[0]);
            dc.LineTo(x[3], y[3]);
            for (int c = 1; c <= 5; ++c) {
                dc.MoveTo(x[c], y[3]);
                dc.LineTo(x[c], y[9]);
            }
            dc.RestorePen();
        }
        unten = w.Zeilen[9];
        dc.SelectObject(w.Gestaltung.TabellenKopf.Schrift);
    }

    // The verdict.
    zustand.Textpuffer = AnforderungenUrteilText(*v);
    // The verdict's box of 100 units, taller where its sentences need more (a verdict on each
    // requirement with what the proof lacks takes more lines than the box holds).
    TRect mass(b.Links, unten + 20, b.Rechts, unten + 21);
    dc.DrawText(zustand.Textpuffer.c_str(), -1, mass, DT_WORDBREAK | DT_LEFT | DT_CALCRECT);
    const TRect urteil(b.Links, unten + 20, b.Rechts,
                       unten + 20 + std::max(100, int(mass.bottom - mass.top)));
    if (sichtbar) {
        // The sentences of the model name their signs with the index (e_P, U_w, V_e).
        const std::string gesetzt = FormelzeichenSetzen(zustand.Textpuffer);
        if (HatFormelzeichen(gesetzt)) {
            FormeltextUmbrochen(dc, gesetzt, urteil, true);
        } else {
            dc.DrawText(zustand.Textpuffer.c_str(), -1, urteil, DT_WORDBREAK | DT_LEFT);
        }
    }
    // A missing perimeter leaves the verdict standing, marked as provisional below it.
    int ende = urteil.bottom;
    const std::string vorlaeufig = BilanzGelaufen(*v) ? UmfangFehltText(*v) : std::string();
    if (!vorlaeufig.empty()) {
        // The sentences carry formula signs: set piece by piece, broken at blanks.
        TRect hinweis(b.Links, urteil.bottom, b.Rechts, urteil.bottom + 1);
        hinweis.bottom = hinweis.top + FormeltextUmbrochen(dc, vorlaeufig, hinweis, false);
        if (sichtbar) {
            dc.SetTextColor(w.Layout.TextGroessen.Farbe[SchriftWarnung]);
            FormeltextUmbrochen(dc, vorlaeufig, hinweis, true);
            dc.SetTextColor(TColor::Black);
        }
        ende = hinweis.bottom;
    }
    dc.RestoreFont();
    b.InnenRechts = b.Rechts;
    b.InnenUnten = ende + 14;
    b.Unten = b.InnenUnten;
    b.InnenHoehe = b.Hoehe = b.InnenUnten - b.Oben;
}
