/*
 * Turns the verdicts a variant's last balance stored into the stands of its requirements, the
 * reason a KfW confirmation fails, and the list of unmet additional requirements. Stored status
 * codes pass through Stand, SommerschutzStand and NachweisErfuellt. KfWHindernis(v, i) fills a
 * TKfWLage from these and the balance state, then hands it to KfWHindernis(l), where the order of
 * the checks decides the reason. ZusatzMaengel collects failing flags with the placed components
 * and windows behind them, and NichtErfuellteZusatzanforderungen words them with the type names.
 * Nothing here changes the variant.
 */
#include "model/physics/nachweis_stand.h"

#include "model/physics/anlage_fehlwerte.h"
#include "model/physics/unvollstaendig.h"
#include "model/physics/vorlaeufig.h"
#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cstring>

namespace {

// Only 0 and 1 have their own meaning besides StatusNichtPruefbar; any other code, such as 2 or a
// negative one, counts as not met.
TAnforderungsstand Stand(int status) {
    switch (status) {
    case 0:
        return TAnforderungsstand::Keine;
    case 1:
        return TAnforderungsstand::Erfuellt;
    case StatusNichtPruefbar:
        return TAnforderungsstand::NichtPruefbar;
    default:
        return TAnforderungsstand::NichtErfuellt;
    }
}

} // namespace

TAnforderungsstand PrimaerenergieStand(const TProjekt& v, int i) {
    // A set index outside 0 and 1 yields Keine instead of reading past the two stored statuses.
    return i < 0 || i > 1 ? TAnforderungsstand::Keine : Stand(v.StatusQ_P[i]);
}

TAnforderungsstand TransmissionStand(const TProjekt& v, int i) {
    return i < 0 || i > 1 ? TAnforderungsstand::Keine : Stand(v.StatusH_T[i]);
}

TSommerstand SommerschutzStand(const TProjekt& v) {
    if (!v.SommerschutzPflicht) {
        return TSommerstand::NichtErforderlich;
    }
    // The way after Anhang 1 Nr. 2.9.2 is one for non-residential buildings: on a residential
    // one it proves nothing, also in a status stored before.
    if (v.Nutzung == 0 && v.SommerschutzNachweis == 2) {
        // This check comes before the stored status, so a status of 1 stored for this way on a
        // residential building still gives Offen.
        return TSommerstand::Offen;
    }
    switch (v.StatusSommerschutz) {
    case 1:
        return TSommerstand::Erfuellt;
    case StatusSommerschutzOffen:
        return TSommerstand::Offen;
    case 0:
        // Required, yet no status: the balance has not looked at it.
        return TSommerstand::Offen;
    default:
        return TSommerstand::NichtErfuellt;
    }
}

TKfWHindernis KfWHindernis(const TKfWLage& l) {
    // The order of these checks is the order of the reasons: for example, a residential variant
    // without a balance reports KeineBilanz even if it is also provisional.
    if (!l.Wohngebaeude) {
        return TKfWHindernis::KeinWohngebaeude;
    }
    if (!l.BilanzGelaufen) {
        return TKfWHindernis::KeineBilanz;
    }
    if (l.NachweisOffen) {
        return TKfWHindernis::Offen;
    }
    if (!l.NachweisErfuellt) {
        return TKfWHindernis::NichtErfuellt;
    }
    if (l.Vorlaeufig) {
        return TKfWHindernis::Vorlaeufig;
    }
    return l.UnterGrenze ? TKfWHindernis::Keines : TKfWHindernis::UeberGrenze;
}

double KfWGrenze(int klasse) {
    // Only class 1 gets 60; class 0, 2 or any other value gets 40.
    return klasse == 1 ? 60.0 : 40.0;
}

bool NachweisErfuellt(const TProjekt& v, int i) {
    // A requirement that does not apply in this proof case counts as met.
    const auto erfuellt = [](TAnforderungsstand s) {
        return s == TAnforderungsstand::Erfuellt || s == TAnforderungsstand::Keine;
    };
    const TSommerstand sommer = SommerschutzStand(v);
    // An open summer proof makes this false, and both stored flags must be exactly 1.
    return erfuellt(PrimaerenergieStand(v, i)) && erfuellt(TransmissionStand(v, i)) &&
           (sommer == TSommerstand::Erfuellt || sommer == TSommerstand::NichtErforderlich) &&
           v.NachweisErfuellt == 1 && v.AnforderungenErfuellt == 1;
}

TKfWHindernis KfWHindernis(const TProjekt& v, int i) {
    TKfWLage l;
    l.Wohngebaeude = v.Nutzung == 0;
    l.BilanzGelaufen = BilanzGelaufen(v);
    // Because Offen is checked before NichtErfuellt, a proof that cannot yet be checked is
    // reported as open, not as failed.
    l.NachweisOffen = PrimaerenergieStand(v, i) == TAnforderungsstand::NichtPruefbar ||
                      SommerschutzStand(v) == TSommerstand::Offen;
    l.NachweisErfuellt = NachweisErfuellt(v, i);
    l.Vorlaeufig = ErgebnisVorlaeufig(v);
    // Any i other than 1 takes result set 0.
    const double qp = i == 1 ? v.Q_P_Flaeche[1] : v.Q_P_Flaeche[0];
    // The limit itself counts as below. With class 1, Q_P'' 60 passes; with class 2, Q_P'' 55
    // exceeds 40 and gives UeberGrenze.
    l.UnterGrenze = qp <= KfWGrenze(v.AusweisKfW);
    return KfWHindernis(l);
}

bool KfWBestaetigungAngefragt(const TProjekt& v) {
    return v.AusweisKfW > 0 && v.Nutzung == 0;
}

namespace {

std::string Genannt(const char* name, std::size_t groesse) {
    // strnlen bounds the name by its field size, so a field without terminator is read only up to
    // its end.
    return Utf8NachAnsi("„") + std::string(name, strnlen(name, groesse)) + Utf8NachAnsi("“");
}

// "text des Bauteils „A“" or "text der Bauteile „A“, „B“" (Windows-1252): each name once;
// the text alone when there is none.
std::string MitNamen(const std::string& text, const char* einer, const char* mehrere,
                     const std::vector<std::string>& namen) {
    // Duplicates are dropped while the first occurrence keeps its place: „A“, „B“, „A“ gives "text
    // der Bauteile „A“, „B“".
    std::vector<std::string> einmal;
    for (const std::string& n : namen) {
        if (std::find(einmal.begin(), einmal.end(), n) == einmal.end()) {
            einmal.push_back(n);
        }
    }
    std::string t = text;
    if (!einmal.empty()) {
        t += " " + std::string(einmal.size() == 1 ? einer : mehrere);
    }
    for (std::size_t k = 0; k < einmal.size(); ++k) {
        t += (k == 0 ? " " : ", ") + einmal[k];
    }
    return t;
}

} // namespace

std::vector<TZusatzMangel> ZusatzMaengel(const TProjekt& v) {
    std::vector<TZusatzMangel> z;
    // The single verdicts are listed only when the overall flag is exactly 0; any other stored
    // value yields an empty list.
    if (v.AnforderungenErfuellt != 0) {
        return z;
    }
    auto wenn = [&z](bool bedingung, const char* text) {
        if (bedingung) {
            z.push_back({Utf8NachAnsi(text), {}, {}});
        }
    };
    // Only status 2 is a failure here, so an open summer proof (StatusSommerschutzOffen) is not
    // listed.
    wenn(v.SommerschutzPflicht && v.StatusSommerschutz == 2,
         "sommerlicher Wärmeschutz (EnEV § 3 (4))");
    wenn(v.AnfWaermebruecken == 2, "Wärmebrücken (EnEV § 6 (2))");
    wenn(v.AnfKesselCE == 2, "CE-Kennzeichnung der Heizkessel (EnEV § 11 (1))");
    wenn(v.AnfKesselNT == 2, "Niedertemperatur- oder Brennwertkessel (EnEV § 11 (2))");
    wenn(v.AnfKesselAusnahme == 2,
         "Jahres-Primärenergiebedarf bei Inbetriebnahme von Heizkesseln (EnEV § 11 (2))");
    wenn(v.AnfKesselDaemmung == 2, "Dämmung der Heizkessel (EnEV § 11 (4))");
    // The plant flags are listed in the order of the rules (0, 4, 1, 2, 3), not in array order.
    wenn(v.AnfAnlage[0] == 2, "Zentralheizung (EnEV § 12 (1))");
    wenn(v.AnfAnlage[4] == 2, "Einrichtungen zur raumweisen Regelung (EnEV § 12 (2))");
    wenn(v.AnfAnlage[1] == 2, "Umwälzpumpe (EnEV § 12 (3))");
    wenn(v.AnfAnlage[2] == 2, "Zirkulationspumpe (EnEV § 12 (4))");
    wenn(v.AnfAnlage[3] == 2, "Warmwasserspeicher (EnEV § 12 (5))");
    wenn(v.AnfRohrleitungen[2] == 2,
         "Mindestdicken der Dämmschichten von Rohrleitungen (EnEV Anhang 5 Tabelle 1)");
    wenn(v.AnfRohrleitungen[0] == 2, "Dämmmaterial 035 der Rohrleitungen (EnEV Anhang 5 (2))");
    wenn(v.AnfRohrleitungen[1] == 2,
         "Mindestdicken der Dämmschichten von Rohrleitungen (EnEV Anhang 5 (3))");
    wenn(v.AnfLueftung[0] == 2, "Dichtheitsnachweis der Lüftungsanlage (EnEV Anhang 1 Nr. 2.10)");
    wenn(v.AnfLueftung[1] == 2, "gekühlte Zuluft der Lüftungsanlage (EnEV Anhang 1 Nr. 2.10)");
    wenn(v.AnfLueftung[2] == 2, "Luftwechsel der Lüftungsanlage (EnEV Anhang 1 Nr. 2.10)");
    wenn(v.AnfLueftung[3] == 2,
         "Kennwerte zur Wärmerückgewinnung der Lüftungsanlage (EnEV Anhang 1 Nr. 2.10)");
    wenn(v.AnfLueftung[4] == 2,
         "Beeinflussung der Lüftungsanlage durch den Nutzer (EnEV Anhang 1 Nr. 2.10)");
    wenn(v.AnfLueftung[5] == 2, "Nutzung der rückgewonnenen Wärme (EnEV Anhang 1 Nr. 2.10)");
    // The entry is added even when no window is found failing or there is no window list; it then
    // names no windows.
    if (v.StatusFugendurchlaessigkeit == 2) {
        TZusatzMangel m{Utf8NachAnsi("Fugendurchlässigkeit (EnEV § 5 (1))"), {}, {}};
        if (v.PFenster) {
            for (const TPFenster* f : *v.PFenster) {
                if (f->FugenklasseErfuellt == 0) {
                    m.Fenster.push_back(f);
                }
            }
        }
        z.push_back(std::move(m));
    }
    // Components without a type are skipped, so every component in Bauteile has a type.
    auto bauteile = [&](const char* text, auto scheitert) {
        TZusatzMangel m{Utf8NachAnsi(text), {}, {}};
        if (v.PBauteile) {
            for (const TPBauteil* b : *v.PBauteile) {
                if (b->Typ && scheitert(*b->Typ)) {
                    m.Bauteile.push_back(b);
                }
            }
        }
        z.push_back(std::move(m));
    };
    if (v.StatusMindestwaermeschutz == 2) {
        bauteile("Mindestwärmeschutz nach DIN 4108-2",
                 [](const TRBauteil& t) { return t.MindestwaermeschutzErfuellt == 0; });
    }
    if (v.StatusRollladenkasten == 2) {
        bauteile("Mindestwärmeschutz von Rollladenkästen nach DIN 4108-2",
                 [](const TRBauteil& t) { return t.StatusRollladenkasten == 2; });
    }
    return z;
}

std::vector<std::string> NichtErfuellteZusatzanforderungen(const TProjekt& v) {
    std::vector<std::string> z;
    for (const TZusatzMangel& m : ZusatzMaengel(v)) {
        std::vector<std::string> fenster;
        for (const TPFenster* f : m.Fenster) {
            // A window without a type contributes no name, although it stays in the defect.
            if (f->Typ) {
                fenster.push_back(Genannt(f->Typ->Name, sizeof f->Typ->Name));
            }
        }
        std::vector<std::string> bauteile;
        for (const TPBauteil* b : m.Bauteile) {
            // No null check is needed: ZusatzMaengel adds only components whose type is set.
            bauteile.push_back(Genannt(b->Typ->Name, sizeof b->Typ->Name));
        }
        std::string t = m.Text;
        if (!fenster.empty()) {
            t = MitNamen(t, "des Fensters", "der Fenster", fenster);
        }
        if (!bauteile.empty()) {
            // If a defect held both, the component names would follow the window names.
            t = MitNamen(t, "des Bauteils", "der Bauteile", bauteile);
        }
        z.push_back(t);
    }
    return z;
}

TErgebnisStand ErgebnisStand(const TProjekt& v) {
    // A missing balance is reported before any check of provisional figures.
    if (!BilanzGelaufen(v)) {
        return TErgebnisStand::KeineBilanz;
    }
    return ErgebnisVorlaeufig(v) ? TErgebnisStand::Vorlaeufig : TErgebnisStand::Endgueltig;
}
