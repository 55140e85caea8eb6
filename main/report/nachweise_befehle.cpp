// The project editor's commands that open report windows. Every refusal is a warning with the
// editor as owner; a window that already shows the same record is raised instead of opened
// twice (the shell's registry finds it by what it shows).
#include "main/report/nachweise_befehle.h"

#include "main/documents/data_sheets/datenblatt_hilfen.h"
#include "main/editors/diagramm_fenster.h"
#include "main/report/ansichten.h"
#include "main/report/bilanz_melden.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/ergebnis_anzeige.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_anwendung.h"
#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/einfachbauteil.h"
#include "model/projekt.h"
#include "moisture/feuchtefenster_basis.h"
#include "moisture/klima_ressourcen.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "utilities/odiruzi.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Shared list of open temperature diagram windows, passed to TemperaturFensterZeigen on every
// call; it is created on first use.
TDiagrammFensterListe& TempListe() {
    static TDiagrammFensterListe liste;
    return liste;
}

// The same kind of list for Glaser diagram windows, kept apart from the temperature list.
TDiagrammFensterListe& GlaserListe() {
    static TDiagrammFensterListe liste;
    return liste;
}

std::string Text(UINT nummer) {
    return LadeText(nummer);
}

// The text of a title or message with one name in it.
std::string MitName(UINT nummer, const char* name) {
    // The loaded text is the format and name is its only argument. A result longer than 299
    // characters is cut off by snprintf, which still ends it with a terminator.
    char t[300];
    std::snprintf(t, sizeof t, Text(nummer).c_str(), name);
    return t;
}

TProjekt* Variante() {
    // Null when no project is open or it has no current variant; the commands stop quietly in that
    // case.
    return ProjektGeoeffnet && OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
}

TMDIClient* Client(TProjektDialog& d) {
    TProjektWindow* w = d.GetProjektWindow();
    return w ? w->GetMDIClient() : nullptr;
}

TEinfachBauteil* ErsterBereich(const TRBauteil& typ) {
    // Section 0 of the type, or null when the type has no sections.
    return typ.Flaechenanteile.GetItemsInContainer() > 0 ? typ.Flaechenanteile[0] : nullptr;
}

// Message of the layer check of section 0 (0 when the section has layers of some thickness).
UINT SchichtPruefung(const TRBauteil& typ, bool dickePruefen) {
    // The checks run in a fixed order, and the first failure decides the message. A section
    // flagged as having no layers comes first. Then a missing section or zero layers. Then, if
    // asked, the total thickness. Example: two layers of 0 each add up to 0, so the thickness
    // check fails and 7426 is returned.
    const TEinfachBauteil* b = ErsterBereich(typ);
    if (b && b->OhneSchichten) {
        return 7424;
    }
    if (!b || b->AnzahlSchichten() == 0) {
        return 7425;
    }
    if (dickePruefen) {
        double dicke = 0;
        for (const TSchicht* s : *b->Schichten) {
            dicke += s->Dicke;
        }
        // Written as !(dicke > 0), so a NaN total fails as well.
        if (!(dicke > 0)) {
            return 7426;
        }
    }
    return 0;
}

// Creates the window and returns the same pointer, so a command can build and show a window in one
// return statement.
template <class Fenster> Fenster* Erzeugt(Fenster* f) {
    f->Create();
    return f;
}

} // namespace

TNachweisSchluessel NachweisSchluesselBilden(const TProjekt& v, int listenart,
                                             const int32_t* zeilen, int anzahl) {
    TNachweisSchluessel s;
    // Kind 1 reads the placed lists and their Nummer; any other kind reads the type lists and
    // their TypNummer.
    const bool projekt = listenart == 1;
    const int bauteile =
        projekt ? v.PBauteile->GetItemsInContainer() : v.Bauteile->GetItemsInContainer();
    const int fenster =
        projekt ? v.PFenster->GetItemsInContainer() : v.Fenster->GetItemsInContainer();
    // At most anzahl keys go into each array, so after the clamp to 0..400 neither array can
    // overflow.
    anzahl = std::clamp(anzahl, 0, kNachweisSchluesselMax);
    for (int i = 0; i < anzahl; ++i) {
        // Rows are counted across components first and windows after. Example: 3 components and 2
        // windows. Row 1 gives component 1, row 4 gives window 4-3=1, and row 5 names nothing and
        // is dropped. Negative rows come from the -1 fill of unused slots.
        const int r = zeilen[i];
        if (r < 0) {
            continue;
        }
        if (r < bauteile) {
            s.Bauteile[std::size_t(s.BauteilAnzahl++)] =
                projekt ? (*v.PBauteile)[r]->Nummer : (*v.Bauteile)[r]->TypNummer;
        } else if (r - bauteile < fenster) {
            const int k = r - bauteile;
            s.Fenster[std::size_t(s.FensterAnzahl++)] =
                projekt ? (*v.PFenster)[k]->Nummer : (*v.Fenster)[k]->TypNummer;
        }
    }
    return s;
}

// ---- The proofs ------------------------------------------------------------------------------

void TProjektDialog::NachweiseOeffnen() {
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    // Both proof windows are closed before the dialog opens, even when the dialog is then
    // cancelled.
    FensterSchliessen(WaermeschutzWindow);
    FensterSchliessen(FeuchteschutzWindow);
    auto warnung = [this](UINT text, UINT titel) {
        MessageBox(GetHandle(), Text(text).c_str(), Text(titel).c_str(), MB_OK | MB_ICONWARNING);
    };
    // Only a warning; the dialog still opens.
    if (v->V_e > 100.0 && v->KleinesGebaeude) {
        warnung(7679, 7678);
    }
    const int fall = v->WelcherNachweisEnEV();
    // The range messages apply only to procedure 0 with normal interior temperature. Cases 4 and 5
    // are left out unless Q_P_Ausweisen is set.
    if (v->WelchesVerfahren() == 0 && v->NormaleInnentemperatur &&
        ((fall != 4 && fall != 5) || v->Q_P_Ausweisen)) {
        // Index 1 only when Verfahrensindex is 1; every other value uses index 0.
        const int i = v->Verfahrensindex == 1 ? 1 : 0;
        // An e_P without value was taken from no table edge: no range message then.
        const bool mitWert = v->eP_Verfuegbar(i);
        // The system kind (AnlagenVerfahren 0, 1 or 2) picks the flag and the message. At most one
        // of the three warnings is shown.
        if (mitWert && v->AnlagenVerfahren == 0 && v->eP_BereichVerlassen[i]) {
            warnung(7027, 7026);
        } else if (mitWert && v->AnlagenVerfahren == 1 && v->eP_BereichVerlassen[i]) {
            warnung(7028, 7026);
        } else if (mitWert && v->AnlagenVerfahren == 2 && v->TabV_BereichVerlassen[i]) {
            warnung(7029, 7026);
        }
    }
    // The transfer buffer is Nachweisauswahl.Transfer, so the checkbox states after OK are there
    // for the two tests below.
    TLayoutDialog dialog(this, *v, &Nachweisauswahl.Transfer);
    if (dialog.Execute() != IDOK) {
        return;
    }
    // Copies at most 400 chosen rows and fills the rest with -1, which NachweisSchluesselBilden
    // skips.
    Nachweisauswahl.Anzahl = std::min(dialog.AuswahlAnzahl, kNachweisSchluesselMax);
    Nachweisauswahl.Zeilen.fill(-1);
    std::copy_n(dialog.Auswahl.begin(), Nachweisauswahl.Anzahl, Nachweisauswahl.Zeilen.begin());
    // Both proofs can open from one OK, the EnEV proof first.
    if (Nachweisauswahl.Transfer.EnEV) {
        EnEVNachweisOeffnen();
    }
    if (Nachweisauswahl.Transfer.Feuchte) {
        FeuchteNachweisOeffnen();
    }
}

TWindow* TProjektDialog::EnEVNachweisOeffnen() {
    TProjekt* v = Variante();
    TMDIClient* client = Client(*this);
    if (!v || !client) {
        return nullptr;
    }
    // The keys use the list kind and rows kept from the dialog's last OK, not the editor's current
    // selection.
    const TNachweisSchluessel s = NachweisSchluesselBilden(
        *v, NachweisListenart, Nachweisauswahl.Zeilen.data(), Nachweisauswahl.Anzahl);
    // Without a balance the window is not opened; whether a message is shown is up to
    // BilanzVorhandenOderMelden.
    if (!BilanzVorhandenOderMelden(GetHandle(), *v, 7663)) {
        return nullptr;
    }
    // Any open heat protection window is closed first, so only one such window is ever open.
    FensterSchliessen(WaermeschutzWindow);
    return Erzeugt(new TWaermeschutzWindow(*client, Text(7682).c_str(), 0, s.BauteilAnzahl,
                                           s.FensterAnzahl, s.Bauteile.data(), s.Fenster.data()));
}

TWindow* TProjektDialog::FeuchteNachweisOeffnen() {
    TProjekt* v = Variante();
    TMDIClient* client = Client(*this);
    if (!v || !client) {
        return nullptr;
    }
    const TNachweisSchluessel s = NachweisSchluesselBilden(
        *v, NachweisListenart, Nachweisauswahl.Zeilen.data(), Nachweisauswahl.Anzahl);
    // Refused when the variant has no placed components, whichever list kind the rows came from.
    if (v->PBauteile->IsEmpty()) {
        MessageBox(GetHandle(), Text(7662).c_str(), Text(7661).c_str(), MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    FensterSchliessen(FeuchteschutzWindow);
    return Erzeugt(new TFeuchteschutzWindow(*client, Text(7681).c_str(), 4, s.BauteilAnzahl,
                                            s.FensterAnzahl, s.Bauteile.data(), s.Fenster.data()));
}

// ---- Data sheets and periodic heat transfer
// ------------------------------------------------------

namespace {

// Raises a window that is already open; a null pointer passes through unchanged.
TWindow* Heben(TWindow* f) {
    if (f) {
        f->BringWindowToTop();
    }
    return f;
}

TWindow* BauteilDatenblatt(TMDIClient& client, TRBauteil* typ, TPBauteil* platziert) {
    // With a placed element the search is by that element, otherwise by the type. The sheet of a
    // type and the sheet of one of its placed elements are therefore separate windows.
    TWindow* offen = platziert
                         ? FensterSuchen(BauteilDatenWindows, BTDatenWindowListCondFunc1, platziert)
                         : FensterSuchen(BauteilDatenWindows, BTDatenWindowListCondFunc2, typ);
    if (offen) {
        return Heben(offen);
    }
    return Erzeugt(
        new TBauteilDatenWindow(client, MitName(7440, typ->Name).c_str(), typ, platziert));
}

TWindow* FensterDatenblatt(TMDIClient& client, TRFenster* typ, TPFenster* platziert) {
    TWindow* offen =
        platziert ? FensterSuchen(FensterDatenWindows, FensterDatenWindowListCondFunc1, platziert)
                  : FensterSuchen(FensterDatenWindows, FensterDatenWindowListCondFunc2, typ);
    if (offen) {
        return Heben(offen);
    }
    return Erzeugt(
        new TFensterDatenWindow(client, MitName(7557, typ->Name).c_str(), typ, platziert));
}

} // namespace

TWindow* TProjektDialog::DatenblattAufbauOeffnen() {
    TMDIClient* client = Client(*this);
    if (!Variante() || !client) {
        return nullptr;
    }
    // A component type wins over a window type; with neither selected, the message differs
    // depending on whether a group is selected.
    if (RBauteil) {
        return BauteilDatenblatt(*client, RBauteil, nullptr);
    }
    if (RFenster) {
        return FensterDatenblatt(*client, RFenster, nullptr);
    }
    const bool oberbegriff = Gruppe >= 0;
    MessageBox(GetHandle(), Text(oberbegriff ? 7665 : 7284).c_str(),
               Text(oberbegriff ? 7445 : 7664).c_str(), MB_OK | MB_ICONWARNING);
    return nullptr;
}

TWindow* TProjektDialog::DatenblattProjektOeffnen() {
    TMDIClient* client = Client(*this);
    if (!Variante() || !client) {
        return nullptr;
    }
    // A placed element without a type counts as nothing selected.
    if (PBauteil && PBauteil->Typ) {
        return BauteilDatenblatt(*client, PBauteil->Typ, PBauteil);
    }
    if (PFenster && PFenster->Typ) {
        return FensterDatenblatt(*client, PFenster->Typ, PFenster);
    }
    // The message differs depending on whether a facade is selected.
    const bool fassade = Fassade != nullptr;
    MessageBox(GetHandle(), Text(fassade ? 7667 : 7666).c_str(),
               Text(fassade ? 7445 : 7664).c_str(), MB_OK | MB_ICONWARNING);
    return nullptr;
}

TWindow* TProjektDialog::PeriodenOeffnen(bool projekt) {
    TMDIClient* client = Client(*this);
    if (!Variante() || !client) {
        return nullptr;
    }
    // Project mode takes the type of the selected placed component; catalogue mode takes the
    // selected type.
    TRBauteil* typ = projekt ? (PBauteil ? PBauteil->Typ : nullptr) : RBauteil;
    if (!typ) {
        MessageBox(GetHandle(), Text(projekt ? 7669 : 7668).c_str(), Text(7445).c_str(),
                   MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    // Heat storage is computed for every section with a 24.0 period and the type's surface
    // resistances before the window search, so the values are recomputed even when an existing
    // window is only raised.
    for (TEinfachBauteil* b : typ->Flaechenanteile) {
        b->WaermespeicherBerechnen(24.0, typ->R_si, typ->R_se);
    }
    if (TWindow* offen =
            FensterSuchen(PeriodenDatenWindows, PeriodenDatenWindowListCondFunc1, typ)) {
        return Heben(offen);
    }
    return Erzeugt(new TPeriodenDatenWindow(*client, MitName(7441, typ->Name).c_str(), typ, 11));
}

// ---- Temperature profiles and Glaser diagrams
// -----------------------------------------------------

TWindow* TProjektDialog::TemperaturverlaufOeffnen(bool projekt) {
    TMDIClient* client = Client(*this);
    if (!Variante() || !client) {
        return nullptr;
    }
    auto warnung = [this](UINT text) {
        MessageBox(GetHandle(), Text(text).c_str(), Text(7133).c_str(), MB_OK | MB_ICONWARNING);
    };
    // What counts as nothing selected: in project mode no placed component, window or facade; in
    // catalogue mode no type and no group.
    const bool nichts =
        projekt ? !PBauteil && !PFenster && !Fassade : !RBauteil && !RFenster && Gruppe < 0;
    if (nichts) {
        warnung(projekt ? 7666 : 7284);
        return nullptr;
    }
    TRBauteil* typ = projekt ? (PBauteil ? PBauteil->Typ : nullptr) : RBauteil;
    if (typ) {
        // Only a warning: the report shows what there is.
        if (UINT meldung = SchichtPruefung(*typ, true)) {
            warnung(meldung);
        }
    }
    if (projekt ? PFenster != nullptr : RFenster != nullptr) {
        warnung(7670);
        return nullptr;
    }
    if (!typ) {
        warnung(projekt ? 7672 : 7671);
        return nullptr;
    }
    // The editor's selected type is set to this type, also when it came from a placed component.
    RBauteil = typ;
    if (TWindow* offen =
            FensterSuchen(VergleichDatenWindows, VergleichDatenWindowListCondFunc1, typ)) {
        return Heben(offen);
    }
    return Erzeugt(new TVergleichDatenWindow(*client, MitName(7442, typ->Name).c_str(), typ,
                                             nullptr, nullptr, nullptr, 12));
}

TWindow* TProjektDialog::GrafikOeffnen(bool glaser) {
    const UINT titel = glaser ? 7430 : 7133;
    auto warnung = [this, titel](UINT text) {
        MessageBox(GetHandle(), Text(text).c_str(), Text(titel).c_str(), MB_OK | MB_ICONWARNING);
    };
    if (!Variante()) {
        return nullptr;
    }
    // With HuellAktiv the placed component's type is used; otherwise the selected type is used.
    // When neither gives a type, the warning depends on what is selected: a window, a facade or
    // group, or nothing.
    if (HuellAktiv) {
        if (PBauteil && PBauteil->Typ) {
            return glaser ? GlaserGrafikOeffnen(PBauteil->Typ)
                          : TemperaturGrafikOeffnen(PBauteil->Typ);
        }
        warnung(PFenster ? (glaser ? 7675 : 7670) : Fassade ? (glaser ? 7676 : 7672) : 7666);
        return nullptr;
    }
    if (RBauteil) {
        return glaser ? GlaserGrafikOeffnen(RBauteil) : TemperaturGrafikOeffnen(RBauteil);
    }
    warnung(RFenster ? (glaser ? 7675 : 7670) : Gruppe >= 0 ? (glaser ? 7677 : 7671) : 7284);
    return nullptr;
}

TWindow* TProjektDialog::TemperaturGrafikOeffnen(TRBauteil* typ) {
    TMDIClient* client = Client(*this);
    if (!typ || !client) {
        return nullptr;
    }
    // Unlike TemperaturverlaufOeffnen, a failed layer check refuses the diagram here.
    if (UINT meldung = SchichtPruefung(*typ, true)) {
        MessageBox(GetHandle(), Text(meldung).c_str(), Text(7133).c_str(), MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    if (!typ->GlaserNachweisAnwendbar()) {
        // Its profile would be that of outside air on the soil side.
        MessageBox(GetHandle(), datenblatt::GlaserNichtAnwendbar().c_str(), Text(7133).c_str(),
                   MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    return TemperaturFensterZeigen(*this, client, MitName(7429, typ->Name).c_str(), typ, 0,
                                   TempListe());
}

TWindow* TProjektDialog::GlaserGrafikOeffnen(TRBauteil* typ) {
    TMDIClient* client = Client(*this);
    if (!typ || !client) {
        return nullptr;
    }
    auto melden = [this](const std::string& text, UINT titel) {
        MessageBox(GetHandle(), text.c_str(), Text(titel).c_str(), MB_OK | MB_ICONWARNING);
    };
    // The thickness is not checked here. Every failure returns early, including a missing section,
    // so b below is never null.
    if (UINT meldung = SchichtPruefung(*typ, false)) {
        melden(Text(meldung), 7430);
        return nullptr;
    }
    TEinfachBauteil* b = ErsterBereich(*typ);
    // The !(x > 0) form also refuses NaN.
    if (!(b->s_dSumme > 0)) {
        melden(Text(7431), 7430);
        return nullptr;
    }
    if (!b->GlaserDiagrammAnzeigenMoeglich()) {
        melden(Text(7432), 7430);
        return nullptr;
    }
    if (!typ->GlaserNachweisAnwendbar()) {
        // A component in contact with the soil: the diagram would be drawn with the climate of
        // outside air; only the note, no diagram.
        melden(datenblatt::GlaserNichtAnwendbar(), 7433);
        return nullptr;
    }
    // What the diagram will show, told first.
    if (b->Diffusion.VerdunstungZuKlein) {
        melden(Text(7434), 7433);
    }
    if (b->Diffusion.m_W_T > 0) {
        char text[400];
        // strnlen is bounded by the array size, so a comment that fills the whole array without a
        // terminator is still read within it.
        const std::string grund(b->TauwasserKommentar,
                                strnlen(b->TauwasserKommentar, sizeof b->TauwasserKommentar));
        // Rating 1 and rating 2 each get their own text; any other rating gets 7447.
        const UINT nummer = b->TauwasserBewertung == 1   ? 7673
                            : b->TauwasserBewertung == 2 ? 7674
                                                         : 7447;
        DOR_odiruzi(text, Text(nummer).c_str(), b->Diffusion.m_W_T, grund.c_str());
        melden(text, 7433);
    }
    if (b->Diffusion.OberflaechenTauwasser) {
        melden(Text(7435), 7433);
    }
    if (b->TauwasserInVerdunstung) {
        const int hinweis = typ->TauwasserVerdunstungBeruecksichtigen ? 1251 : 1250;
        // The note dialog is shown only when its template (1251 or 1250, chosen by
        // TauwasserVerdunstungBeruecksichtigen) is found in the module.
        if (DialogVorlageSuchen(RarevoroModul(), hinweis)) {
            TDialog d(this, hinweis, RarevoroModul());
            d.Execute();
        }
    }
    return GlaserFensterZeigen(client, MitName(7436, typ->Name).c_str(), typ, 0, GlaserListe());
}

bool TProjektDialog::NachweisBefehleFind(TEreignis& e) {
    // Menu commands and button clicks come with code 0, accelerators with 1 and no control.
    const bool befehl = HIWORD(e.wParam) == 0 || (HIWORD(e.wParam) == 1 && e.lParam == 0);
    if (e.msg != WM_COMMAND || !befehl) {
        return false;
    }
    const UINT id = LOWORD(e.wParam);
    // The ids here must match the switch below. An id missing from this list returns false and
    // reaches other handlers, even if the switch has a case for it.
    static const UINT kBefehle[] = {111,   2490, 12208, 12104, 2498, 11843,
                                    11842, 2481, 11846, 11844, 2000, 2010};
    if (std::find(std::begin(kBefehle), std::end(kBefehle), id) == std::end(kBefehle)) {
        return false;
    }
    // In check-only mode the method just tells whether it owns the command, without opening
    // anything.
    if (e.nurPruefen) {
        return true;
    }
    switch (id) {
    case 111:
        NachweiseOeffnen();
        break;
    case 2490:
    case 12208:
        DatenblattAufbauOeffnen();
        break;
    case 12104:
        DatenblattProjektOeffnen();
        break;
    case 2498:
    case 11843:
        PeriodenOeffnen(false);
        break;
    case 11842:
        PeriodenOeffnen(true);
        break;
    case 2481:
    case 11846:
        TemperaturverlaufOeffnen(false);
        break;
    case 11844:
        TemperaturverlaufOeffnen(true);
        break;
    case 2000:
        GrafikOeffnen(false);
        break;
    case 2010:
        GrafikOeffnen(true);
        break;
    default:
        break;
    }
    return true;
}
