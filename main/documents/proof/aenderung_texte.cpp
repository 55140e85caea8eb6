// The sections of the proof for existing buildings: the alteration measures of outer
// components with the U-value requirements of Anhang 3 Tabelle 1, the extension (§ 8), the
// retrofitting obligations (§ 9) and the maintenance of the energy quality (§ 10).
#include "main/documents/proof/nachweis_abschnitte.h"
#include "main/documents/proof/nachweis_zustand.h"
#include "main/report/formeltext.h"
#include "main/report/formelzeichen.h"

#include "model/projekt.h"

namespace {

// Scans the inclusive index range von to bis of m and stops at the first set measure. For example,
// Eines(m, 0, 5) checks the six outer-wall measures 0 to 5. The caller must keep bis inside m.
bool Eines(const TAenderungsmerkmale& m, int von, int bis) {
    for (int i = von; i <= bis; ++i) {
        if (m[i]) {
            return true;
        }
    }
    return false;
}

// One measure: its label and text on a line of their own.
void Massnahme(std::string& t, bool gesetzt, const char* marke, unsigned text) {
    // An unset measure adds nothing. The labels are fixed strings, so a set "1b)" keeps its letter
    // even when 1a) is absent.
    if (gesetzt) {
        t += std::string("\n") + marke + NText(text) + "\n";
    }
}

// The alteration blocks begin with one blank and draw nothing without any measure.
bool Beginnen(std::string& t, const TProjekt& v, const TAenderungsmerkmale& m) {
    // t is overwritten with the single blank, not appended to. The count also includes the two
    // WesentlicheAenderung flags, so this can return true while a block's own measures are all
    // unset. That is why every caller checks its own index range as well.
    t = " ";
    return AenderungsmassnahmenZaehlen(v, m) > 0;
}

void Titel(TDatenWindow& w, TDC& dc, unsigned text, int zeichnen) {
    // The text is framed by a leading newline and blank and a trailing newline before going to the
    // title buffer, with zeichnen passed through unchanged.
    TitelpufferAusgeben(w, dc, "\n " + NText(text) + "\n", zeichnen);
}

// The items are taken afresh from the variant in every block and every pass.
template <class F> void AenderungsText(TDatenWindow& w, TDC& dc, int zeichnen, F text) {
    TProjekt* v = NachweisVariante();
    // Without a proof variant, nothing is output for the block.
    if (!v) {
        return;
    }
    TAenderungsmerkmale m;
    // The measure flags must be filled before the text function reads them. m is rebuilt here on
    // each call instead of being kept between blocks.
    v->FilterAenderungBauteile(m);
    AnforderungstextAusgeben(w, dc, text(*v, m), zeichnen);
}

} // namespace

int AenderungsmassnahmenZaehlen(const TProjekt& v, const TAenderungsmerkmale& m) {
    int n = 0;
    // Each set measure counts once.
    for (bool b : m) {
        n += b ? 1 : 0;
    }
    // Each of the two flags adds one only when it equals 1. For example, three set measures plus
    // WesentlicheAenderung == 1 and WesentlicheAenderungBedingung == 0 give 4.
    return n + (v.WesentlicheAenderungBedingung == 1 ? 1 : 0) +
           (v.WesentlicheAenderung == 1 ? 1 : 0);
}

int AenderungsmassnahmenZaehlen(const TProjekt& v) {
    // This overload builds its own flag list from the variant for callers that have none.
    TAenderungsmerkmale m;
    v.FilterAenderungBauteile(m);
    return AenderungsmassnahmenZaehlen(v, m);
}

namespace {
// The U-values of the requirement lines with their indexes lowered.
std::string Indizes(const std::string& t) {
    return FormelzeichenSetzen(t);
}
} // namespace

std::string AenderungAussenwaendeText(const TProjekt& v, const TAenderungsmerkmale& m) {
    std::string t;
    // The block is empty when there is no measure at all, or when none of measures 0 to 5 (1a to
    // 1f) is set.
    if (!Beginnen(t, v, m) || !Eines(m, 0, 5)) {
        return {};
    }
    t += "\n1. " + NText(8000) + "\n";
    Massnahme(t, m[0], "1a) ", 8001);
    Massnahme(t, m[1], "1b) ", 8002);
    Massnahme(t, m[2], "1c) ", 8003);
    if (m[3]) {
        // Measure 1d has two texts, 8004 and 8005, on separate lines.
        t += "\n1d) " + NText(8004) + "\n" + NText(8005) + "\n";
    }
    Massnahme(t, m[4], "1e) ", 8006);
    Massnahme(t, m[5], "1f) ", 8007);
    // Innentemperatur == 1 gives one limit for all measures. Any other value gives 0,45 for a, c,
    // f and 0,35 for b, d, e.
    if (v.Innentemperatur == 1) {
        t += "\n" + NText(8008) + Ansi(": U_AW = 0,75 W/(m²K)");
    } else {
        t += "\n" + NText(8008) + ": U_AW = 0,45 (a, c, f) " + NText(8009) +
             Ansi(" 0,35 (b, d, e) W/(m²K)");
    }
    // Indizes runs over the whole block so that the U_AW symbol of the requirement line gets its
    // index.
    return Indizes(t + "\n");
}

std::string AenderungFensterText(const TProjekt& v, const TAenderungsmerkmale& m) {
    std::string t;
    // Section 2 appears only for window measures 6 to 8.
    if (!Beginnen(t, v, m) || !Eines(m, 6, 8)) {
        return {};
    }
    t += "\n2. " + NText(8010) + "\n";
    Massnahme(t, m[6], "2a) ", 8011);
    Massnahme(t, m[7], "2b) ", 8012);
    Massnahme(t, m[8], "2c) ", 8013);
    // The requirement text is 8015 when Innentemperatur == 1 and 8014 for every other value.
    t += "\n" + NText(v.Innentemperatur == 1 ? 8015 : 8014);
    return Indizes(t + "\n");
}

std::string AenderungAussentuerenText(const TProjekt& v, const TAenderungsmerkmale& m) {
    std::string t;
    // Section 3 has a single measure, index 9.
    if (!Beginnen(t, v, m) || !m[9]) {
        return {};
    }
    t += "\n\n3. " + NText(8016) + "\n\n" + NText(8017) + "\n";
    // Doors of buildings with low interior temperatures have no requirement.
    if (v.Innentemperatur != 1) {
        t += "\n" + NText(8018);
    }
    return Indizes(t + "\n");
}

std::string AenderungDaecherText(const TProjekt& v, const TAenderungsmerkmale& m) {
    std::string t;
    if (!Beginnen(t, v, m) || !Eines(m, 10, 18)) {
        return {};
    }
    // niedrig is shared by both roof sub-sections. It chooses 0,4 for both, or else 0,3 for steep
    // roofs and 0,25 for flat roofs.
    const bool niedrig = v.Innentemperatur == 1;
    t += "\n4. " + NText(8019) + "\n";
    // Sub-sections 4.1 (indexes 10 to 14) and 4.2 (indexes 15 to 18) are decided separately. Both
    // can appear under one "4." heading.
    if (Eines(m, 10, 14)) {
        t += "\n4.1 " + NText(7159) + "\n";
        Massnahme(t, m[10], "4.1a) ", 8020);
        Massnahme(t, m[11], "4.1b) ", 8021);
        Massnahme(t, m[12], "4.1c) ", 8022);
        Massnahme(t, m[13], "4.1d) ", 8023);
        Massnahme(t, m[14], "4.1e) ", 8024);
        t += "\n" + NText(8025) + Ansi(niedrig ? ": U_D = 0,4 W/(m²K)" : ": U_D = 0,3 W/(m²K)");
    }
    if (Eines(m, 15, 18)) {
        // Flat roofs share the measure texts b) to d) of the steep roofs.
        t += "\n\n4.2 " + NText(7160) + "\n";
        Massnahme(t, m[15], "4.2a) ", 8026);
        Massnahme(t, m[16], "b) ", 8021);
        Massnahme(t, m[17], "c) ", 8022);
        Massnahme(t, m[18], "d) ", 8023);
        t += "\n" + NText(8027) + Ansi(niedrig ? ": U_D = 0,4 W/(m²K)" : ": U_D = 0,25 W/(m²K)");
    }
    return Indizes(t + "\n");
}

std::string AenderungWaendeDeckenText(const TProjekt& v, const TAenderungsmerkmale& m) {
    std::string t;
    if (!Beginnen(t, v, m) || !Eines(m, 19, 24)) {
        return {};
    }
    t += "\n5. " + NText(8028) + "\n";
    Massnahme(t, m[19], "5a) ", 8029);
    Massnahme(t, m[20], "5b) ", 8030);
    Massnahme(t, m[21], "5c) ", 8031);
    Massnahme(t, m[22], "5d) ", 8032);
    Massnahme(t, m[23], "5e) ", 8033);
    Massnahme(t, m[24], "5f)", 8023);
    // Innentemperatur == 1 gives the single text 8036. Otherwise the line lists 0,40 for b and e,
    // and 0,50 for a, c, d and f.
    if (v.Innentemperatur == 1) {
        t += "\n" + NText(8036);
    } else {
        t += "\n" + NText(8034) + ": b) " + NText(8035) +
             Ansi(" e) U_G = U_u = 0,40 W/(m²K) \n                    a), c), d) ") + NText(8035) +
             Ansi(" f) U_G = U_u = 0,50 W/(m²K)");
    }
    return Indizes(t + "\n");
}

std::string AenderungVorhangfassadenText(const TProjekt& v, const TAenderungsmerkmale& m) {
    std::string t;
    if (!Beginnen(t, v, m)) {
        return {};
    }
    // Section 6 uses indexes 25 and 26. Measure 6a reuses text 8011 of window measure 2a.
    const bool fassade = m[25] || m[26];
    if (fassade) {
        t += "\n\n6. " + NText(8037) + "\n";
        Massnahme(t, m[25], "6a) ", 8011);
        Massnahme(t, m[26], "6b) ", 8038);
        t += "\n" + NText(v.Innentemperatur == 1 ? 8040 : 8039) + "\n";
    }
    // This block also carries the texts of the two WesentlicheAenderung flags, so it can be
    // non-empty with no facade measure.
    if (v.WesentlicheAenderungBedingung == 1) {
        t += "\n\n" + NText(8041) + "\n";
    }
    if (v.WesentlicheAenderung == 1) {
        t += "\n" + NText(8042) + "\n\n" + NText(8043) + "\n";
    }
    // Any accumulated text is dropped when there is no facade measure and both flags are zero.
    if (!fassade && !v.WesentlicheAenderungBedingung && !v.WesentlicheAenderung) {
        return {};
    }
    return t;
}

std::string ErweiterungText(const TProjekt& v) {
    std::string t = " ";
    // Text 8046 is used only when neither extension flag is 1. With ErweiterungUeber50 alone and
    // WesentlicheAenderung != 1, the result is the single blank.
    if (v.ErweiterungMin30 == 1 || v.ErweiterungUeber50 == 1) {
        if (v.ErweiterungMin30 == 1) {
            t += "\n" + NText(8044) + "\n";
        }
        if (v.WesentlicheAenderung == 1) {
            t += "\n" + NText(8045) + "\n";
        }
    } else {
        t += "\n" + NText(8046) + "\n";
    }
    return t;
}

std::string NachruestungText(const TProjekt& v) {
    std::string t = " ";
    // Each paragraph becomes one line of the form "EnEV §9(n) text", preceded by a newline.
    auto absatz = [&t](const char* paragraf, unsigned text) {
        t += std::string("\nEnEV ") + Ansi(paragraf) + " " + NText(text) + "\n";
    };
    if (v.HinweisHeizung == 1) {
        absatz("§9(1)", 8047);
    }
    if (v.HinweisBrenner == 1) {
        // By the existing boiler: 2 other, 0 low-temperature, 1 condensing boiler.
        if (v.HinweisKessel == 2) {
            absatz("§9(1)", 8048);
        } else if (v.HinweisKessel == 0) {
            absatz("§9(1)", 8049);
        } else if (v.HinweisKessel == 1) {
            absatz("§9(1)", 8050);
        }
    }
    // Only entries 1 to 3 of BesondererKessel are read here. Each entry equal to 1 adds its own
    // paragraph.
    if (v.BesondererKessel[1] == 1) {
        absatz("§9(1)", 8051);
    }
    if (v.BesondererKessel[2] == 1) {
        absatz("§9(1)", 8052);
    }
    if (v.BesondererKessel[3] == 1) {
        absatz("§9(1)", 8053);
    }
    // KesselLeistung 0 and 2 each add a paragraph. Any other value adds none.
    if (v.KesselLeistung == 0) {
        absatz("§9(1)", 8054);
    } else if (v.KesselLeistung == 2) {
        absatz("§9(1)", 8055);
    }
    // The paragraphs §9(2) to §9(4) are added on every call, whatever the variant holds.
    absatz("§9(2)", 8056);
    absatz("§9(3)", 8057);
    absatz("§9(4)", 8058);
    return t;
}

std::string AufrechterhaltungText() {
    return Ansi("\nEnEV §10(1) ") + NText(8059) + "\n\n";
}

void AenderungTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    // The four section titles use the consecutive text ids 7996 to 7999.
    Titel(w, dc, 7996, zeichnen);
}
void ErweiterungTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    Titel(w, dc, 7997, zeichnen);
}
void NachruestungTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    Titel(w, dc, 7998, zeichnen);
}
void AufrechterhaltungTitelZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    Titel(w, dc, 7999, zeichnen);
}

void AenderungAussenwaendeZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    // Each alteration block hands its text function to AenderungsText, which fetches the variant
    // and the flag list anew.
    AenderungsText(w, dc, zeichnen, AenderungAussenwaendeText);
}
void AenderungFensterZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    AenderungsText(w, dc, zeichnen, AenderungFensterText);
}
void AenderungAussentuerenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    AenderungsText(w, dc, zeichnen, AenderungAussentuerenText);
}
void AenderungDaecherZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    AenderungsText(w, dc, zeichnen, AenderungDaecherText);
}
void AenderungWaendeDeckenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    AenderungsText(w, dc, zeichnen, AenderungWaendeDeckenText);
}
void AenderungVorhangfassadenZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    AenderungsText(w, dc, zeichnen, AenderungVorhangfassadenText);
}

void ErweiterungZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    // The extension and retrofitting texts need no measure flags, so these functions only check
    // that a variant exists.
    if (TProjekt* v = NachweisVariante()) {
        AnforderungstextAusgeben(w, dc, ErweiterungText(*v), zeichnen);
    }
}

void NachruestungZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    if (TProjekt* v = NachweisVariante()) {
        AnforderungstextAusgeben(w, dc, NachruestungText(*v), zeichnen);
    }
}

void AufrechterhaltungZeichnen(TDatenWindow& w, TDC& dc, int zeichnen) {
    // This text reads no project data, so it is output even when no proof variant is available.
    AnforderungstextAusgeben(w, dc, AufrechterhaltungText(), zeichnen);
}
