/*
 * Carries out the editor's actions on the edited type `Bauteil` and its selected area section
 * `Bereich`: type settings, area sections, climate, condensate verdict, change wizard, area lines,
 * diagram and report windows, catalogue saving and layer optimisation. Most actions that edit data
 * fill a copy or a struct from the type, run a dialog, and write back only on IDOK. After writing
 * back they redisplay with `WerteAnzeigen` and `SchichtenAnzeigen`, set `Geaendert`, and report
 * through `EditorAenderungMelden`. Report and diagram windows are kept in lists keyed by the
 * component, so a second request brings the open window to the top instead of creating another.
 */
#include "main/editors/bauteil_fenster.h"

#include "main/editors/bauteil_aenderung.h"
#include "main/editors/bauteil_editor.h"
#include "main/editors/bauteil_einstellungen.h"
#include "main/editors/diagramm_fenster.h"
#include "main/editors/direktwerte.h"
#include "main/editors/flaechenanteile.h"
#include "main/editors/optimierung.h"
#include "main/editors/schichtbaum.h"
#include "main/report/ansichten.h"
#include "main/shell/katalog_dateifehler.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_anwendung.h"
#include "model/bauteil.h"
#include "model/dimlinie.h"
#include "model/gesamtprojekt.h"
#include "model/katalog.h"
#include "model/pbauteil.h"
#include "model/platziert_name.h"
#include "model/projekt.h"
#include "moisture/feuchtefenster_basis.h"
#include "moisture/klima_ressourcen.h"
#include "moisture/klima_seiten.h"
#include "moisture/tauwasser_dialog.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/dialog_eingabe.h"
#include "platform/qt/fenster_rahmen.h"
#include "utilities/zahleingabe.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The German texts carry umlauts in UTF-8 and are converted to ANSI before they reach the message
// box and dialog APIs.
std::string Ansi(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

// A null window gives the message box no owner handle. The box is always an exclamation with a
// single OK.
void Warnung(TWindow* w, const char* textUtf8, const char* titelUtf8) {
    MessageBox(w ? w->GetHandle() : nullptr, Ansi(textUtf8).c_str(), Ansi(titelUtf8).c_str(),
               MB_ICONEXCLAMATION | MB_OK);
}

// Whether the section has layers to draw; warns under the title when not.
bool SchichtenVorhanden(TWindow* w, const TEinfachBauteil& b, const char* titel) {
    // The flag for a section without layers is tested before the layer count, so such a section
    // always gets the first message.
    if (b.OhneSchichten) {
        Warnung(w, "Kein Schichtaufbau!\n\n Keine weiteren Daten verfügbar!", titel);
        return false;
    }
    if (b.AnzahlSchichten() == 0) {
        Warnung(w, "Keine Bauteil - Schichten angelegt!", titel);
        return false;
    }
    return true;
}

} // namespace

// A function-local static is built on first use and shared by every editor; temperature windows
// and Glaser windows keep separate lists.
TDiagrammFensterListe& TempFensterListe() {
    static TDiagrammFensterListe liste;
    return liste;
}

TDiagrammFensterListe& GlaserFensterListe() {
    static TDiagrammFensterListe liste;
    return liste;
}

// Closes every Glaser and temperature window whose key matches this type and section. The search
// repeats until it finds nothing more.
void AbschnittFensterSchliessen(const TRBauteil& typ, int bereich) {
    TAbschnittSchluessel k = AbschnittSchluessel(typ, bereich);
    for (TFensterListe* liste : {&BauteilGlaserWindows, &BauteilTempWindows}) {
        auto pred =
            liste == &BauteilGlaserWindows ? GlaserWindowListCondFunc1 : TempWindowListCondFunc1;
        // Each window is removed from its list before it is destroyed and deleted; otherwise the
        // next search would return the same window again.
        while (TWindow* f = FensterSuchen(*liste, pred, &k)) {
            FensterAustragen(f);
            f->Destroy();
            delete f;
        }
    }
}

// ---- Type settings ----

void TBauteilDialog::BauteilEinstellungen() {
    // The settings dialog edits a copy, so Cancel leaves the type untouched. The section is
    // remembered by index, because taking over the copy can replace the section objects the
    // pointer refers to.
    TRBauteil kopie(*Bauteil);
    const int pos = Bereich ? Bauteil->Flaechenanteile.IndexOf(Bereich) : 0;
    TBauteilTypDialog dlg(this, IDD_BAUTEILTYP, &kopie);
    if (dlg.Execute() != IDOK) {
        return;
    }
    TProjekt* v = Variante();
    // A project component of a variant is handed to the variant through `BauteilUebernehmen`; any
    // other type gets the copy assigned directly.
    if (ProjektBauteil && v) {
        v->BauteilUebernehmen(&kopie);
    } else {
        *Bauteil = kopie;
    }
    GrafikErneuern = 1;
    const int anzahl = Bauteil->Flaechenanteile.GetItemsInContainer();
    // The remembered index is clamped. For example, index 2 with only two sections left falls back
    // to 0, and no sections gives a null section. An index of -1 from `IndexOf` also falls back to
    // 0.
    Bereich = anzahl ? Bauteil->Flaechenanteile[pos >= 0 && pos < anzahl ? pos : 0] : nullptr;
    // The selected layer row is read before the redisplay and selected again afterwards, if there
    // was one.
    const int zeile = schichtbaum_->Auswahl();
    WerteAnzeigen(1, 1, 0, 2);
    SchichtenAnzeigen();
    if (zeile >= 0) {
        schichtbaum_->Auswaehlen(zeile);
    }
    MassnahmeKnopfSetzen();
    EditorAenderungMelden(1);
    Geaendert = 1;
}

// ---- Area sections ----

void TBauteilDialog::BereicheBearbeiten() {
    // The dialog gets deep copies of the sections, so a cancelled dialog cannot have touched the
    // type's own sections.
    TBauteilFlaechenBereicheDialog dlg(this, IDD_FLAECHENBEREICHE);
    for (const TEinfachBauteil* b : Bauteil->Flaechenanteile) {
        dlg.Bereiche.Add(new TEinfachBauteil(*b));
    }
    dlg.Auswahl = Bereich ? Bereich->BereichNr : -1;
    dlg.Bauteil = Bauteil;
    if (dlg.Execute() != IDOK) {
        return;
    }
    auto* combo = static_cast<TComboBox*>(Steuer(IDC_BT_BEREICHWAHL));
    // Only a changed dialog rebuilds anything. The type's sections are flushed and replaced by
    // fresh copies, each with its U value recomputed from the type's Rsi, Rse, kind and soil kind.
    // The combo box is refilled in the same order.
    if (dlg.Geaendert) {
        GrafikErneuern = 1;
        Geaendert = 1;
        Bauteil->Flaechenanteile.Flush();
        combo->ClearList();
        TProjekt* v = ProjektBauteil ? Variante() : nullptr;
        // A variant's project component whose normal inside temperature is 0 gives 0; every other
        // case gives 1.
        const int schalter = v ? (v->NormaleInnentemperatur != 0 ? 1 : 0) : 1;
        int pos = 0;
        for (const TEinfachBauteil* b : dlg.Bereiche) {
            auto* kopie = new TEinfachBauteil(*b);
            kopie->k_wertBerechnen(Bauteil->R_si, Bauteil->R_se, Bauteil->Bauteilart,
                                   Bauteil->Erdreichart, schalter, Bauteil->UBerechnungOption != 0);
            Bauteil->Flaechenanteile.Add(kopie);
            combo->AddString(BereichEintrag(*kopie, pos++).c_str());
        }
    }
    const int anzahl = Bauteil->Flaechenanteile.GetItemsInContainer();
    // The dialog's selection is clamped; for example, 4 with three sections selects 0.
    const int wahl = dlg.Auswahl >= 0 && dlg.Auswahl < anzahl ? dlg.Auswahl : 0;
    combo->SetSelIndex(wahl);
    Bereich = anzahl ? Bauteil->Flaechenanteile[wahl] : nullptr;
    EditorAenderungMelden(1);
    WerteAnzeigen(1, 1, 0, 1);
    SchichtenAnzeigen();
}

// ---- Climate ----

void TBauteilDialog::KlimaBearbeiten() {
    // The value-initialised structs are filled from the type and edited by the property sheet.
    // They reach the type only on IDOK, and the sheet is freed by `unique_ptr` on both paths.
    TKlimaNachweisStruct nachweis{};
    TBauteilKlimaDatenStruct daten{};
    TTemperaturStruct temperaturen{};
    KlimaDatenFuellen(*Bauteil, nachweis, daten, temperaturen);
    std::unique_ptr<TPropertyDialog> blatt(KlimaRahmenErzeugen(
        this, HilfeDatei, nachweis, daten, temperaturen, Bauteil->Bauteilart, Bauteil->Lage));
    if (blatt->Execute() != IDOK) {
        return;
    }
    GrafikErneuern = 1;
    KlimaDatenUebernehmen(nachweis, daten, temperaturen, *Bauteil);
    WerteAnzeigen(1, 1, 0, 2);
    SchichtenAnzeigen();
    EditorAenderungMelden(1);
    Geaendert = 1;
}

// ---- Condensate verdict ----

void TBauteilDialog::TauwasserBeurteilen() {
    // Without a selected section there is nothing to judge.
    if (!Bereich) {
        return;
    }
    TTauwasserStruct daten;
    TauwasserDatenFuellen(*Bereich, daten);
    TTauwasserDialog dlg(this, IDD_TAUWASSER, RarevoroModul(), HilfeDatei, daten);
    if (dlg.Execute() != IDOK) {
        return;
    }
    TauwasserDatenUebernehmen(daten, *Bereich);
    // The verdict is recomputed from scratch: it starts fulfilled and is cleared by any of the
    // five set judgements. Judgement 1 is the exception when `TauwasserBewertung` is 1. For
    // example, with only judgement 1 set and the rating at 1, the verdict stays 1.
    Bereich->FeuchteschutzErfuellt = 1;
    for (int i = 0; i < 5; ++i) {
        const bool erheblich = i == 1; // the significant condensate mass
        if (Bereich->Diffusion.Urteil(i) && !(erheblich && Bereich->TauwasserBewertung == 1)) {
            Bereich->FeuchteschutzErfuellt = 0;
        }
    }
    // The section's verdict is written first, so the component-wide moisture calculation sees it.
    Bauteil->FeuchteBerechnen(0);
    WerteAnzeigen(0, 0, 0, 2);
    Geaendert = 1;
    EditorAenderungMelden(2);
}

// ---- Change wizard ----

void TBauteilDialog::BaulicheMassnahme() {
    // The requirement data come from the type, and the wizard opens on the page chosen for its
    // kind and position. The data are written back only when the wizard reports success.
    TBauteilAnforderungDaten daten;
    AnforderungAusTyp(*Bauteil, daten);
    if (!BauteilAenderungStarten(daten, AenderungsSeite(Bauteil->Bauteilart, Bauteil->Lage),
                                 this)) {
        return;
    }
    AnforderungInTyp(daten, *Bauteil);
    WerteAnzeigen(1, 1, 0, 2);
    Geaendert = 1;
    EditorAenderungMelden(2);
}

// ---- Area lines and Delta H_T,FH of the placed component ----

void TBauteilDialog::FlaecheBearbeiten() {
    // Area lines belong to a placed component of a variant; without either, nothing happens.
    TProjekt* v = Variante();
    if (!PBauteil || !v) {
        return;
    }
    TDimVolumen* neu = nullptr;
    // A placed component without area lines gets a first line numbered 0, so the dialog has
    // something to edit. That line is destroyed again if the dialog is cancelled.
    if (PBauteil->Masse.IsEmpty()) {
        neu = new TDimVolumen;
        neu->Nummer = 0;
        TextKopieren(neu->Name, sizeof neu->Name, Ansi("Fläche 1"));
        PBauteil->Masse.Add(neu);
    }
    // The service edits deep copies; the component's own lines are replaced only on success.
    TISListImp<TDimVolumen> kopie;
    for (const TDimVolumen* z : PBauteil->Masse) {
        kopie.Add(new TDimVolumen(*z));
    }
    int einstellung = PBauteil->Positionsnummer;
    const auto& dienst = EditorDienste().Flaechen;
    // A missing service is treated like a cancelled dialog.
    if (!dienst || !dienst(this, kopie, PBauteil->Name, AbzugHinweis(*v, *PBauteil), einstellung)) {
        if (neu) {
            PBauteil->Masse.Destroy(neu);
        }
        return;
    }
    PBauteil->Positionsnummer = einstellung;
    // The old lines are flushed and each copy is detached from the temporary list before moving
    // over, so ownership passes once. Their values are summed into the gross area; for example,
    // lines of 12.5 and 7.5 give `A_Brutto` 20.0.
    PBauteil->Masse.Flush();
    double summe = 0;
    while (!kopie.IsEmpty()) {
        TDimVolumen* z = kopie[0];
        kopie.Detach(z);
        summe += z->Wert;
        PBauteil->Masse.Add(z);
    }
    PBauteil->A_Brutto = summe;
    v->FlaecheBerechnen(PBauteil);
    WerteAnzeigen(1, 0, 1, 0);
    EditorAenderungMelden(2);
    ProjektAlsGeaendertMarkieren();
    Geaendert = 1;
}

void TBauteilDialog::FlaechenheizungEingeben() {
    TProjekt* v = Variante();
    if (!PBauteil || !v) {
        return;
    }
    // The edit shows the entry of the variant's method (`Verfahrensindex` 1 selects entry 1, any
    // other selects entry 0) with one decimal, e.g. 2.0 as "2.0".
    const int index = v->Verfahrensindex == 1 ? 1 : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%2.1lf", PBauteil->H_TZusatz[index]);
    THTFHDialog dlg(this, IDD_HTFH, text);
    if (dlg.Execute() != IDOK) {
        return;
    }
    // The entered value is stored in both entries, so both methods share it.
    PBauteil->H_TZusatz[0] = PBauteil->H_TZusatz[1] = ZahlAusEingabe(text);
    WerteAnzeigen(1, 0, 0, 0);
    EditorAenderungMelden(2);
    Geaendert = 1;
}

// A double click on the placed list: Delta H_T,FH in its column, the area lines elsewhere.
void TBauteilDialog::PBListeKlick() {
    ProjektbauteilAuswaehlen();
    // Column 5 holds Delta H_T,FH; a double click on any other column edits the area lines.
    if (pbListe_->Klickspalte() == 5) {
        FlaechenheizungEingeben();
    } else {
        FlaecheBearbeiten();
    }
}

// ---- Diagram windows ----

TWindow* TBauteilDialog::TemperaturverlaufAnzeigen() {
    const char* titel = "Temperaturverlauf anzeigen";
    if (!Bereich || !SchichtenVorhanden(this, *Bereich, titel)) {
        return nullptr;
    }
    double dicke = 0;
    for (const TSchicht* s : *Bereich->Schichten) {
        dicke += s->Dicke;
    }
    // The negated comparison also rejects a negative or NaN total thickness, not only exactly 0.
    if (!(dicke > 0)) {
        Warnung(this, "Bauteildicke ist 0!", titel);
        return nullptr;
    }
    if (!Bauteil->GlaserNachweisAnwendbar()) {
        // A component against the soil: its profile would be that of outside air on the soil
        // side.
        Warnung(this, "Glaser-Verfahren für erdberührte Bauteile nicht anwendbar.", titel);
        return nullptr;
    }
    char t[80];
    // `snprintf` cuts the title at 79 characters. Only the format text is converted; the name is
    // passed as stored.
    std::snprintf(t, sizeof t, Ansi("Temperaturverlauf in Bauteil %s").c_str(), Bauteil->Name);
    return TemperaturFensterZeigen(*this, Rahmen ? Rahmen->GetMDIClient() : nullptr, t, Bauteil,
                                   Bauteil->Flaechenanteile.IndexOf(Bereich), TempFensterListe());
}

TWindow* TBauteilDialog::GlaserDiagrammAnzeigen() {
    const char* titel = "Glaser - Diagramm anzeigen";
    if (!Bereich || !SchichtenVorhanden(this, *Bereich, titel)) {
        return nullptr;
    }
    if (!(Bereich->s_dSumme > 0)) {
        Warnung(this, "Äquivalente Luftschichtdicke ist 0!", titel);
        return nullptr;
    }
    if (!Bereich->GlaserDiagrammAnzeigenMoeglich()) {
        Warnung(this, "Inhomogene Schicht im Bauteil! Keine Diffusionsberechnung möglich!", titel);
        return nullptr;
    }
    if (!Bauteil->GlaserNachweisAnwendbar()) {
        // The diagram of a component in contact with the soil would be drawn with the climate
        // of outside air: no diagram, no warning or rating of its amounts, only the note.
        Warnung(this, "Glaser-Verfahren für erdberührte Bauteile nicht anwendbar.",
                "Glaser-Diagramm");
        return nullptr;
    }
    // A section that fails the verdict gets each applicable warning. Too much condensate that has
    // not been rated yet opens the condensate dialog, which may rate it and recompute the verdict.
    // The diagram is shown afterwards in every case.
    if (Bereich->FeuchteschutzErfuellt == 0) {
        if (Bereich->Diffusion.VerdunstungZuKlein) {
            Warnung(this,
                    "Verdunstungsmenge ist kleiner als Tauwassermenge!\nDas Bauteil ist nicht "
                    "unbedenklich in Bezug auf Feuchte!",
                    "Glaser-Diagramm");
        }
        if (Bereich->Diffusion.TauwasserZuGross && Bereich->TauwasserBewertung == 0) {
            TauwasserBeurteilen();
        }
        if (Bereich->Diffusion.OberflaechenTauwasser) {
            Warnung(this, "Tauwasserausfall an der Innenoberfläche des Bauteils!",
                    "Glaser-Diagramm");
        }
    }
    // The note template depends on whether evaporation of condensate is taken into account. It is
    // shown only when the module contains that template.
    if (Bereich->TauwasserInVerdunstung &&
        DialogVorlageSuchen(RarevoroModul(),
                            Bauteil->TauwasserVerdunstungBeruecksichtigen ? 1251 : 1250)) {
        TDialog hinweis(this, Bauteil->TauwasserVerdunstungBeruecksichtigen ? 1251 : 1250,
                        RarevoroModul());
        hinweis.Execute();
    }
    char t[80];
    std::snprintf(t, sizeof t, "Glaser-Diagramm: Bauteil %s", Bauteil->Name);
    return GlaserFensterZeigen(Rahmen ? Rahmen->GetMDIClient() : nullptr, t, Bauteil,
                               Bauteil->Flaechenanteile.IndexOf(Bereich), GlaserFensterListe());
}

// ---- Report windows ----

void TBauteilDialog::DatenblattAnzeigen() {
    // An open data window for this component takes precedence. A new window is registered with the
    // component, so the next request finds it.
    TMDIClient* client = Rahmen ? Rahmen->GetMDIClient() : nullptr;
    if (TWindow* offen = FensterSuchen(BauteilDatenWindows, BTDatenWindowListCondFunc2, Bauteil)) {
        offen->BringWindowToTop();
        return;
    }
    if (!client) {
        return;
    }
    char t[80];
    std::snprintf(t, sizeof t, "Bauteil-Daten %s", Bauteil->Name);
    auto* w = new TBauteilDatenWindow(*client, t, Bauteil, nullptr);
    w->Create();
    TFensterInhalt inhalt;
    inhalt.bauteil = Bauteil;
    FensterEintragen(BauteilDatenWindows, w, inhalt);
}

void TBauteilDialog::WaermeuebergangAnzeigen() {
    // A catalogue type's window computes on a copy of its own.
    if (Bauteil->TypNummer != -1) {
        for (TEinfachBauteil* b : Bauteil->Flaechenanteile) {
            b->WaermespeicherBerechnen(24, Bauteil->R_si, Bauteil->R_se);
        }
    }
    if (TWindow* offen =
            FensterSuchen(PeriodenDatenWindows, PeriodenDatenWindowListCondFunc1, Bauteil)) {
        offen->BringWindowToTop();
        return;
    }
    TMDIClient* client = Rahmen ? Rahmen->GetMDIClient() : nullptr;
    if (!client) {
        return;
    }
    char t[80];
    std::snprintf(t, sizeof t, Ansi("Periodischer Wärmeübergang %s").c_str(), Bauteil->Name);
    auto* w = new TPeriodenDatenWindow(*client, t, Bauteil, 11);
    w->Create();
    TFensterInhalt inhalt;
    inhalt.bauteil = Bauteil;
    FensterEintragen(PeriodenDatenWindows, w, inhalt);
}

void TBauteilDialog::TemperaturvergleichAnzeigen() {
    if (TWindow* offen =
            FensterSuchen(VergleichDatenWindows, VergleichDatenWindowListCondFunc1, Bauteil)) {
        offen->BringWindowToTop();
        return;
    }
    TMDIClient* client = Rahmen ? Rahmen->GetMDIClient() : nullptr;
    if (!client) {
        return;
    }
    char t[80];
    std::snprintf(t, sizeof t, "Temperaturverlauf: %s", Bauteil->Name);
    auto* w = new TVergleichDatenWindow(*client, t, Bauteil, nullptr, nullptr, nullptr, 12);
    w->Create();
    TFensterInhalt inhalt;
    inhalt.bauteil = Bauteil;
    FensterEintragen(VergleichDatenWindows, w, inhalt);
}

// ---- Saving the type into the user's catalogue ----

int TBauteilDialog::BauteilInDatenbankSpeichern() {
    // The copy sits in a `unique_ptr`, so every early return frees it; it is released only after
    // the catalogue has accepted it.
    auto kopie = std::make_unique<TRBauteil>(*Bauteil);
    // The name buffer holds 29 characters plus the terminator, and the input dialog is limited to
    // that size.
    char name[30];
    TextKopieren(name, sizeof name, kopie->Name);
    TInputDialog frage(this, Ansi("Bauteil in Bauteil-Datenbank speichern").c_str(), "Bauteilname",
                       name, sizeof name);
    if (frage.Execute() != IDOK) {
        return 0;
    }
    TextKopieren(kopie->Name, sizeof kopie->Name, name);
    // Without a space check the check is skipped; the space needed is the copy's size plus 512.
    if (EditorDienste().SpeicherplatzPruefen &&
        !EditorDienste().SpeicherplatzPruefen(kopie->Speicherbedarf() + 512,
                                              Ansi("Bauteil einfügen").c_str())) {
        return 0;
    }
    // The copy gets a fresh user-catalogue key: group is kind plus one (kind 3 gives group 4), and
    // subgroup and number are 0. With `TypNummer` -1 and its uses cleared, the copy is detached
    // from the project.
    kopie->Schluessel.Datenbank = 2;
    kopie->Schluessel.Gruppe = int16_t(kopie->Bauteilart + 1);
    kopie->Schluessel.Untergruppe = 0;
    kopie->Schluessel.Nummer = 0;
    kopie->TypNummer = -1;
    kopie->Verwendungen.Flush();
    // The catalogue keeps the copy only when its file was written; a failed write is told as
    // such and the copy goes.
    if (!BauteilKatalog || !BauteilKatalog->Einfuegen(kopie.get())) {
        KatalogSpeicherfehlerMelden(
            GetHandle(), LadeText(7452), Ansi("Bauteil in Datenbank speichern"),
            AnwenderDatei(BauteilKatalog),
            BauteilKatalog ? BauteilKatalog->LetzterFehler : TDateiFehler(), MB_ICONEXCLAMATION);
        return 0;
    }
    // Ownership now lies with the catalogue, so the pointer must not be freed here.
    kopie.release();
    MessageBox(GetHandle(), Ansi("Bauteil wurde in die Anwender-Datenbank gespeichert!").c_str(),
               Ansi("Bauteil in Datenbank speichern").c_str(), MB_ICONINFORMATION | MB_OK);
    return 1;
}

// ---- Layer optimisation ----

TBauteilDialog* TBauteilDialog::OptimierungStarten() {
    // Only layer rows 1 to `Schichtzahl()` can be optimised; row 0 and rows past the layer count
    // are refused.
    const int r = schichtbaum_->Auswahl();
    if (!Bereich || r < 1 || r > Schichtzahl()) {
        return nullptr;
    }
    TBauteilOptimierungStruct d;
    OptimierungFuellen(d, *Bereich, r, Bauteil->Name);
    TBTOptimierungDialog dlg(this, IDD_OPTIMIERUNG, &d);
    if (dlg.Execute() != IDOK) {
        return nullptr;
    }
    const int position = d.Schichten.auswahl;
    // Mode 1 for a corner, otherwise 2 for a surface, otherwise 0. The target text is bounded by
    // `strnlen`, since the field need not be terminated.
    const short art = d.Bild.Lambda ? 1 : 0;
    const double ziel =
        ZahlAusEingabe(std::string(d.Bild.Ziel, strnlen(d.Bild.Ziel, sizeof d.Bild.Ziel)));
    const short modus = d.Bild.Ecke ? 1 : d.Bild.Oberflaeche ? 2 : 0;
    TBauteilDialog* ergebnis = this;
    // Optimising in place changes the selected section and reselects the row `position + 1`, as
    // layer rows count from 1.
    if (!d.Bild.OptimierenSpeichern) {
        Bereich->SchichtOptimieren(position, art, ziel, modus, Bauteil->R_si, Bauteil->R_se);
        WerteAnzeigen(1, 1, 0, 1);
        SchichtenAnzeigen();
        ZeileWaehlen(position + 1);
        Geaendert = 1;
    } else {
        // Saving as a new type copies the type under the dialog's name (at most 29 characters),
        // adds it to the variant, and optimises the section at the same index in the copy. An
        // editor is opened on it when an MDI client exists. The copy's editor dialog is returned,
        // or null without a client.
        TProjekt* v = Variante();
        TMDIClient* client = Rahmen ? Rahmen->GetMDIClient() : nullptr;
        if (!v) {
            return nullptr;
        }
        auto* kopie = new TRBauteil(*Bauteil);
        kopie->Verwendungen.Flush();
        TextKopieren(kopie->Name, sizeof kopie->Name,
                     std::string(d.Bild.Name, strnlen(d.Bild.Name, 29)));
        v->BauteilNeu(kopie);
        ProjektAlsGeaendertMarkieren();
        const int pos = Bauteil->Flaechenanteile.IndexOf(Bereich);
        if (pos >= 0 && pos < kopie->Flaechenanteile.GetItemsInContainer()) {
            kopie->Flaechenanteile[pos]->SchichtOptimieren(position, art, ziel, modus, kopie->R_si,
                                                           kopie->R_se);
        }
        ergebnis = nullptr;
        if (client) {
            TBauteilWindow* f = BauteilEditorOeffnen(*client, kopie, nullptr, 1);
            f->BringWindowToTop();
            ergebnis = f->Dialog;
            if (pos >= 0 && pos < kopie->Flaechenanteile.GetItemsInContainer()) {
                ergebnis->Bereich = kopie->Flaechenanteile[pos];
            }
            ergebnis->WerteAnzeigen(1, 1, 0, 1);
            ergebnis->SchichtenAnzeigen();
            ergebnis->ZeileWaehlen(position + 1);
        }
    }
    EditorAenderungMelden(1);
    return ergebnis;
}

// ---- The direct U-value dialog of the editor ----

bool UWertDirektAbfragen(TWindow* eltern, TUWertDirektDaten& d) {
    // An installed service takes precedence over the built-in dialog.
    if (EditorDienste().UWertDirekt) {
        return EditorDienste().UWertDirekt(eltern, d);
    }
    return UWertDirektDialog(eltern, d);
}
