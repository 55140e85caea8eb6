/*
 * Opens the report and list windows of menu commands. Each window is made by a factory registered
 * for its command and kept in a slot of the shell state, so a repeated command brings the open
 * window forward instead of making another. For a report, Pruefen first runs the command's checks,
 * which may show a warning and stop; the window is made only when they pass. When a command's
 * factory is missing or empty, no window is made and its slot stays null, so the next command
 * tries again. KontextHilfeNummer maps an open window back to its help context.
 */
#include "main/shell/berichtfenster_oeffnen.h"

#include "main/shell/vergleich_dialog.h"
#include "main/report/bilanz_melden.h"
#include "main/documents/plant_assessment/anlagenblatt.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/ergebnis_anzeige.h"
#include "main/shell/ausweis_befehle.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_client.h"
#include "model/gesamtprojekt.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster_rahmen.h"
#include "utilities/odiruzi.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

std::map<UINT, TBerichtFabrik>& Fabriken() {
    // Created on first use, so BerichtFabrikSetzen also works when it is called during static
    // initialisation.
    static std::map<UINT, TBerichtFabrik> m;
    return m;
}

// A report window of a command: its title, view mode and field of the shell state.
struct TBerichtArt {
    UINT befehl;
    UINT titel;
    int ansicht;
    // The shell-state pointer that holds the open window; it is null while none is open.
    TWindow** feld;
};

// Each command appears once, so the lookup's last match is also its only one.
const TBerichtArt kArten[] = {
    {2492, 7030, 1, &ProjektDatenWindow},
    {2491, 7032, 6, &FassadenDatenWindow},
    {2494, 7034, 7, &BauteilViewWindow},
    {2493, 7035, 8, &FlaechenDatenWindow},
    {2497, 7037, 3, &MassenDatenWindow},
    {2496, 7038, 15, &AnlagenbewertungWindow},
    {6105, 7050, 17, &SWDatenWindow},
    {6106, 7051, 18, &SWA1DatenWindow},
    {2600, 7042, 16, &EnergiebedarfsausweisWindow},
    {6107, 8405, 19, &KfWCO2Window},
};

void Warnung(HWND owner, UINT text, UINT titel) {
    MessageBox(owner, LadeText(text).c_str(), LadeText(titel).c_str(), MB_OK | MB_ICONWARNING);
}

bool KeineElemente(const TProjekt& v) {
    // True only when neither components nor windows exist.
    return v.PBauteile->IsEmpty() && v.PFenster->IsEmpty();
}

// A sheet of volumes and areas without one of them: the message names the one that is
// missing; true when it was shown.
bool GeometrieFehltGemeldet(HWND client, const TProjekt& v, UINT titel) {
    // An empty sentence means nothing is missing.
    const std::string fehlt = BilanzStand(v).GeometrieFehltSatz();
    if (fehlt.empty()) {
        return false;
    }
    const std::string text = fehlt + Utf8NachAnsi("\n\nDas Datenblatt kann nicht geöffnet werden.");
    MessageBox(client, text.c_str(), LadeText(titel).c_str(), MB_OK | MB_ICONWARNING);
    return true;
}

// The checks of a command; false when it stops.
bool Pruefen(UINT befehl, HWND client, TProjekt& v) {
    // The per-variant flags are indexed 1 when Verfahrensindex is 1, and 0 for any other value.
    const int i = v.Verfahrensindex == 1 ? 1 : 0;
    switch (befehl) {
    case 2492: {
        if (!BilanzVorhandenOderMelden(nullptr, v, 7023)) {
            return false;
        }
        const int verfahren = v.WelchesVerfahren();
        if (verfahren == 0 && GeometrieFehltGemeldet(client, v, 7030)) {
            return false;
        }
        const int fall = v.WelcherNachweisEnEV();
        // An e_P without value was taken from no table edge: no range message then.
        if (verfahren == 0 && v.Innentemperatur == 0 && fall != 4 && fall != 5 &&
            v.eP_Verfuegbar(i)) {
            // Which flag is checked depends on AnlagenVerfahren: values 0 and 1 use the e_P flag,
            // each with its own message, and 2 uses the table flag; these warnings never stop the
            // command.
            if (v.AnlagenVerfahren == 0 && v.eP_BereichVerlassen[i]) {
                Warnung(client, 7027, 7026);
            } else if (v.AnlagenVerfahren == 1 && v.eP_BereichVerlassen[i]) {
                Warnung(client, 7028, 7026);
            } else if (v.AnlagenVerfahren == 2 && v.TabV_BereichVerlassen[i]) {
                Warnung(client, 7029, 7026);
            }
        }
        return true;
    }
    case 2491:
    case 2494:
        // Both commands need at least one element; the warning's title follows the command.
        if (KeineElemente(v)) {
            Warnung(client, 7033, befehl == 2491 ? 7032 : 7034);
            return false;
        }
        // The envelope table is made of the balance's heat losses and gains.
        return befehl != 2491 || BilanzVorhandenOderMelden(client, v, 7032);
    case 2493:
        if (KeineElemente(v)) {
            Warnung(client, 7033, 7035);
            return false;
        }
        return !GeometrieFehltGemeldet(client, v, 7035);
    case 2497:
        // Massenermittlung runs on every call, including when the window is already open, and
        // never stops the command.
        v.Massenermittlung();
        return true;
    case 2496:
        // A non-zero result is the text number of the warning to show.
        if (const UINT fehlt = AnlagenblaetterFehlen(v); fehlt != 0) {
            Warnung(client, fehlt, 7038);
            return false;
        }
        // The plant is assessed from the balance's heating demand unless that is entered.
        if (!BilanzVorhandenOderMelden(client, v, 7038, TBilanzGroesse::Anlagenwerte)) {
            return false;
        }
        // This warning only informs; the window still opens.
        if (v.TabV_BereichVerlassen[i]) {
            Warnung(client, 7029, 7026);
        }
        return true;
    case 2600:
        // The statements of the certificate through its wizard first.
        return EnergiebedarfsausweisBearbeiten(client, v, v.WelcherEnergiebedarfsausweis());
    case 6107:
        // Fails when no project is open, because the dialog works on the whole project.
        return OffenesProjekt && KfWCO2Bearbeiten(client, *OffenesProjekt);
    case 6105:
    case 6106: {
        // 6105 uses the rooms of SWRaeume and 6106 those of SWRaeumeA1; a null list counts as
        // empty.
        const auto* raeume = befehl == 6105 ? v.SWRaeume : v.SWRaeumeA1;
        if (!raeume || raeume->IsEmpty()) {
            Warnung(client, 7049, 7048);
            return false;
        }
        return true;
    }
    default:
        return true;
    }
}

TWindow* Machen(TMDIClient& client, UINT befehl, UINT titel, int ansicht) {
    auto it = Fabriken().find(befehl);
    // A command without a factory, or with an empty one, makes no window.
    if (it == Fabriken().end() || !it->second) {
        return nullptr;
    }
    TWindow* f = it->second(client, LadeText(titel).c_str(), ansicht);
    // The factory may return a window that is already created; only an uncreated one gets Create.
    if (f && !f->IsWindow()) {
        f->Create();
    }
    return f;
}

} // namespace

TBerichtFabrik BerichtFabrikSetzen(UINT befehl, TBerichtFabrik fabrik) {
    // operator[] adds an empty entry when none exists, so the first call for a command returns an
    // empty factory; setting an empty factory disables the command.
    TBerichtFabrik vorher = std::move(Fabriken()[befehl]);
    Fabriken()[befehl] = std::move(fabrik);
    return vorher;
}

TWindow* BerichtfensterOeffnen(TMDIClient& client, UINT befehl) {
    const TBerichtArt* art = nullptr;
    for (const TBerichtArt& a : kArten) {
        if (a.befehl == befehl) {
            art = &a;
        }
    }
    // Commands 1190 and 2482 are handled before the table lookup and need no open variant.
    if (befehl == 1190) {
        // The proofs: the project editor runs its dialog and opens the windows.
        auto* c = dynamic_cast<rarezevORARuzori*>(&client);
        if (auto* d = c ? dynamic_cast<TProjektDialog*>(c->ProjektDialog) : nullptr) {
            d->NachweiseOeffnen();
        }
        // May be null when neither proof window was opened.
        return WaermeschutzWindow ? WaermeschutzWindow : FeuchteschutzWindow;
    }
    if (befehl == 2482) {
        // The comparison dialog chooses the two sections.
        return BauteilVergleichOeffnen(client);
    }
    TProjekt* v = OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
    // Unknown commands, or a missing current variant, open nothing.
    if (!art || !v) {
        return nullptr;
    }
    if (!Pruefen(befehl, client.GetHandle(), *v)) {
        return nullptr;
    }
    // Reuse: the existing window is raised and returned unchanged.
    if (*art->feld) {
        (*art->feld)->BringWindowToTop();
        return *art->feld;
    }
    *art->feld = Machen(client, befehl, art->titel, art->ansicht);
    return *art->feld;
}

TWindow* ListenfensterOeffnen(TMDIClient& client, UINT befehl) {
    auto* c = dynamic_cast<rarezevORARuzori*>(&client);
    TWindow** feld = nullptr;
    int* offen = nullptr;
    UINT titel = 0;
    switch (befehl) {
    case 6103:
        feld = &SWRaumWindow;
        titel = 7050;
        break;
    case 6104:
        feld = &SWA1RaumWindow;
        titel = 7051;
        break;
    case 4000:
        feld = &BaustoffKatalogWindow;
        offen = &BaustoffKatalogOffen;
        titel = 7064;
        break;
    case 4005:
        // The two catalogue slots live on the client object; a client of any other type opens
        // neither.
        feld = c ? &c->FensterKatalogWindow : nullptr;
        offen = &FensterKatalogOffen;
        titel = 7063;
        break;
    case 4010:
        feld = c ? &c->BauteilKatalogWindow : nullptr;
        offen = &BauteilKatalogOffen;
        titel = 7065;
        break;
    default:
        return nullptr;
    }
    if (!feld) {
        return nullptr;
    }
    // Catalogues are reused only while their open flag is set: with BaustoffKatalogWindow set and
    // BaustoffKatalogOffen 0, a new window is made and replaces the slot.
    if (*feld && (!offen || *offen)) {
        (*feld)->BringWindowToTop();
        return *feld;
    }
    *feld = Machen(client, befehl, titel, 0);
    return *feld;
}

int KontextHilfeNummer(const TWindow* f) {
    if (!f) {
        return 0;
    }
    // Windows are compared by pointer; several slots share a number, and null slots never match.
    const std::pair<TWindow*, int> einzelne[] = {
        {ProjektWindow, 1120},          {SWRaumWindow, 1566},
        {SWA1RaumWindow, 1566},         {ProjektDatenWindow, 1139},
        {EnergieDatenWindow, 1162},     {MassenDatenWindow, 1164},
        {AnlagenbewertungWindow, 1509}, {SWDatenWindow, 1567},
        {SWA1DatenWindow, 1567},        {EnergiebedarfsausweisWindow, 1412},
        {KfWCO2Window, 1593},           {FassadenDatenWindow, 1140},
        {BauteilViewWindow, 1141},      {FlaechenDatenWindow, 1142},
        {WaermeschutzWindow, 1143},     {FeuchteschutzWindow, 1144},
        {BtAusDateiWindow, 1146},       {FnstAusDateiWindow, 1147},
        {TempVergleichWindow, 1167},    {GlaserVergleichWindow, 1167}};
    for (const auto& [fenster, nummer] : einzelne) {
        if (fenster && fenster == f) {
            return nummer;
        }
    }
    // Windows held in lists are searched only after the single slots; when nothing matches, the
    // result is 0.
    const std::pair<const TFensterListe*, int> listen[] = {{&BauteilDatenWindows, 1146},
                                                           {&FensterDatenWindows, 1147},
                                                           {&PeriodenDatenWindows, 1163},
                                                           {&VergleichDatenWindows, 1173}};
    for (const auto& [liste, nummer] : listen) {
        if (std::find(liste->begin(), liste->end(), f) != liste->end()) {
            return nummer;
        }
    }
    return 0;
}
