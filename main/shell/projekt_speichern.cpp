#include "main/shell/projekt_speichern.h"

#include "main/editors/bauteil_editor.h"
#include "main/editors/editor_dienste.h"
#include "main/editors/fenster_editor.h"
#include "main/shell/optionen.h"
#include "main/shell/projekt_dateien.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/varianten_manager.h"
#include "main/shell/viruzo_anwendung.h"
#include "model/bauteil.h"
#include "model/dateifehler.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/projekt.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/ressourcen.h"
#include "platform/kern/text.h"
#include "platform/system/dateien.h"
#include "platform/system/standarddialoge.h"

#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

TFreiAbfrage& FreiAbfrage() {
    static TFreiAbfrage abfrage;
    return abfrage;
}

bool FreiErfragen(const char* pfad, std::uint64_t* frei) {
    if (FreiAbfrage()) {
        return FreiAbfrage()(pfad, frei);
    }
    return GetDiskFreeSpaceEx(pfad, frei, nullptr, nullptr);
}

// Two bases name the same files when their canonical forms agree.
bool GleicheBasis(const std::string& a, const std::string& b) {
    std::error_code f1;
    std::error_code f2;
    const auto ka = std::filesystem::weakly_canonical(SystemPfad(a), f1);
    const auto kb = std::filesystem::weakly_canonical(SystemPfad(b), f2);
    if (f1 || f2) {
        return a == b;
    }
    return ka == kb;
}

} // namespace

TFreiAbfrage SetFreiAbfrage(TFreiAbfrage abfrage) {
    return std::exchange(FreiAbfrage(), std::move(abfrage));
}

std::uint64_t VerfuegbarFuer(const std::string& ziel, std::uint64_t frei) {
    const std::int64_t vorhanden = DateiGroesse(ziel.c_str());
    if (vorhanden > 0 && frei <= UINT64_MAX - std::uint64_t(vorhanden)) {
        return frei + std::uint64_t(vorhanden);
    }
    return frei;
}

bool ZielSpeicherplatzPruefen(HWND owner, const std::string& ziel, long benoetigt,
                              const char* caption) {
    std::uint64_t frei = 0;
    if (!FreiErfragen(ziel.c_str(), &frei)) {
        frei = 0;
    }
    frei = VerfuegbarFuer(ziel, frei);
    if (benoetigt <= 0 || frei >= std::uint64_t(benoetigt)) {
        return true;
    }
    MessageBox(owner, SpeicherplatzWarnung(benoetigt, ziel, frei).c_str(), caption,
               MB_OK | MB_ICONWARNING);
    return false;
}

// ---- Editors --------------------------------------------------------------------------------

namespace {

TBauteilDialog* BauteilEditor(TWindow* w) {
    auto* r = dynamic_cast<TBauteilWindow*>(w);
    TBauteilDialog* d = r ? r->Dialog : nullptr;
    return d && d->ProjektBauteil && d->Bauteil && d->Sicherung ? d : nullptr;
}

TFensterBearbeitenDialog* FensterEditor(TWindow* w) {
    auto* r = dynamic_cast<TFensterWindow*>(w);
    TFensterBearbeitenDialog* d = r ? r->Dialog : nullptr;
    return d && d->ProjektModus ? d : nullptr;
}

// The component editor's save point: its restore copies of the type and of the placed
// components become what the project's file holds now.
void BauteilSpeicherpunkt(TBauteilDialog& d) {
    *d.Sicherung = *d.Bauteil;
    d.PBSicherungen.Flush();
    TProjekt* v = OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
    if (v) {
        for (const TTypNummer& t : d.Bauteil->Verwendungen) {
            if (TPBauteil* pb = v->PBauteilSuchen(t.Nummer)) {
                d.PBSicherungen.Add(new TPBauteil(*pb));
            }
        }
    }
    d.Geaendert = 0;
}

} // namespace

bool EditorenMitAenderungen() {
    for (TWindow* w : BauteilWindows) {
        if (TBauteilDialog* d = BauteilEditor(w); d && d->Geaendert) {
            return true;
        }
    }
    for (TWindow* w : FensterWindows) {
        if (TFensterBearbeitenDialog* d = FensterEditor(w); d && d->Geaendert) {
            return true;
        }
    }
    return false;
}

bool EditorenEingabenPruefen() {
    for (TWindow* w : BauteilWindows) {
        TBauteilDialog* d = BauteilEditor(w);
        if (d && d->ZellEdit) {
            if (auto* rahmen = dynamic_cast<TMDIChild*>(w)) {
                rahmen->BringWindowToTop();
                rahmen->Aktivieren();
            }
            if (!d->ZellenEingabeUebernehmen()) {
                return false;
            }
        }
    }
    for (TWindow* w : FensterWindows) {
        if (TFensterBearbeitenDialog* d = FensterEditor(w); d && d->Geaendert) {
            if (!d->EingabenPruefen()) {
                return false;
            }
        }
    }
    return true;
}

void EditorenUebernehmen() {
    // A component editor writes every change into its type at once; a window editor reads
    // its fields now.
    for (TWindow* w : FensterWindows) {
        if (TFensterBearbeitenDialog* d = FensterEditor(w); d && d->Geaendert) {
            d->EingabenUebernehmen();
        }
    }
}

void EditorenSpeicherpunkt() {
    for (TWindow* w : BauteilWindows) {
        if (TBauteilDialog* d = BauteilEditor(w); d && d->Geaendert) {
            BauteilSpeicherpunkt(*d);
        }
    }
    for (TWindow* w : FensterWindows) {
        if (TFensterBearbeitenDialog* d = FensterEditor(w); d && d->Geaendert) {
            d->Speicherpunkt();
        }
    }
}

// ---- The project dialog's saves -------------------------------------------------------------

namespace {

void Info(HWND owner, const char* textUtf8) {
    MessageBox(owner, A(textUtf8).c_str(), LadeText(7004).c_str(), MB_OK);
}

// A save that failed: the reason, and that nothing was changed on the disk.
void SpeicherfehlerMelden(HWND owner, const char* captionUtf8) {
    std::string text = A("Das Projekt konnte nicht gespeichert werden.");
    const std::string grund = OffenesProjekt ? DateiFehlerText(OffenesProjekt->LetzterFehler) : "";
    if (!grund.empty()) {
        text += "\n" + grund;
    }
    text += "\n" + A("Die Projekt-Datei ist unverändert.");
    MessageBox(owner, text.c_str(), A(captionUtf8).c_str(), MB_OK | MB_ICONSTOP);
}

// The window the boxes of a save belong to: the child the user saved from (an editor that
// holds a draft, say), so that it is the active one again once a box closes, with its focus
// where it was, and the project window stays behind it.
HWND SpeichernBesitzer(TProjektDialog& d) {
    TProjektWindow* projekt = d.GetProjektWindow();
    TMDIClient* client = projekt ? projekt->GetMDIClient() : nullptr;
    TMDIChild* aktiv = client ? client->GetActiveMDIChild() : nullptr;
    if (!aktiv || aktiv == projekt || !aktiv->IsWindow()) {
        return d.GetHandle();
    }
    TWindow* innen = aktiv->GetClientWindow();
    return innen && innen->IsWindow() ? innen->GetHandle() : aktiv->GetHandle();
}

} // namespace

bool TProjektDialog::BearbeitungenUebernehmen() {
    // What an editor's OK refuses is never saved: the save stops, the editor keeps it on show.
    if (!EditorenEingabenPruefen()) {
        return false;
    }
    if (!EditorenMitAenderungen()) {
        return true;
    }
    const int antwort =
        MessageBox(SpeichernBesitzer(*this),
                   A("Es befinden sich Bauteile/Fenster in Bearbeitung. Die bereits "
                     "vorgenommenen Änderungen werden mitgespeichert. Die ursprünglichen "
                     "Bauteile/Fenster werden überschrieben!")
                       .c_str(),
                   A("Projekt speichern").c_str(), MB_OKCANCEL | MB_ICONWARNING);
    if (antwort != IDOK) {
        return false;
    }
    EditorenUebernehmen();
    // The model now holds the editors' changes, the file not yet: the project stays modified
    // until a save has written them.
    ProjektAlsGeaendertMarkieren();
    return true;
}

bool TProjektDialog::ProjektSpeichern() {
    if (!OffenesProjekt) {
        return false;
    }
    if (ProjektUnbenannt) {
        return ProjektSpeichernUnter();
    }
    const std::string pfad = OffenesProjekt->ProjektPfad();
    if (!ZielSpeicherplatzPruefen(SpeichernBesitzer(*this), pfad, OffenesProjekt->Speicherbedarf(),
                                  A("Projekt speichern").c_str())) {
        return false;
    }
    if (!BearbeitungenUebernehmen()) {
        return false;
    }
    // A failed save changes nothing: the project stays modified, the working copies keep the
    // state of the last save and the autosave copy stays, so that closing is refused.
    if (!OffenesProjekt->Speichern()) {
        SpeicherfehlerMelden(SpeichernBesitzer(*this), "Projekt speichern");
        return false;
    }
    EditorenSpeicherpunkt();
    const std::string basis = DateiBasis(pfad);
    if (!ArbeitskopienLoeschen(basis)) {
        Info(SpeichernBesitzer(*this),
             "Sicherungskopien der Datenblatt-Dateien konnten nicht gelöscht werden");
    }
    ArbeitskopienVollstaendig = ArbeitskopienNehmen(basis);
    if (!ArbeitskopienVollstaendig) {
        Info(SpeichernBesitzer(*this),
             "Sicherungskopien der Datenblatt-Dateien konnten nicht angelegt werden");
    }
    ProjektGeaendert = 0;
    StatusProjektZeigen();
    AutosaveDateiLoeschen();
    return true;
}

bool TProjektDialog::ProjektSpeichernUnter() {
    if (!OffenesProjekt) {
        return false;
    }
    const std::string alteBasis = DateiBasis(OffenesProjekt->ProjektPfad());
    SpeichernDaten.Flags = kSpeichernUnterFlags;
    SpeichernDaten.Filter = "Projekt Dateien *.pro |*.pro| Alle Dateien *.* |*.*";
    SpeichernDaten.InitialDir = ProgrammPfad;
    SpeichernDaten.DefExt = "pro";
    if (!DateiSpeichernDialog(this, SpeichernDaten)) {
        return false;
    }
    const std::string pfad = SpeichernDaten.FileName;
    if (pfad.empty()) {
        return false;
    }
    if (AusgabefensterOffen()) {
        if (MessageBox(SpeichernBesitzer(*this),
                       A("Alle Ausgabe-Windows werden geschlossen!\nFortfahren?").c_str(),
                       A("Speichern unter").c_str(), MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
            return false;
        }
        AusgabefensterSchliessen();
    }
    if (!ZielSpeicherplatzPruefen(SpeichernBesitzer(*this), pfad, OffenesProjekt->Speicherbedarf(),
                                  A("Projekt speichern").c_str())) {
        return false;
    }
    if (!BearbeitungenUebernehmen()) {
        return false;
    }
    if (!OffenesProjekt->SpeichernAls(pfad)) {
        SpeicherfehlerMelden(SpeichernBesitzer(*this), "Speichern unter");
        return false;
    }
    EditorenSpeicherpunkt();
    LayoutProjektpfadAbgleichen();
    if (ProjektWindow) {
        ProjektWindow->SetCaption(pfad.c_str());
    }
    ProjektGeaendert = 0;
    StatusProjektZeigen();

    const std::string neueBasis = DateiBasis(pfad);
    // Under the same base the side files are already there, and the working copies just
    // taken are those of this save: neither is copied nor deleted.
    const bool gleich = GleicheBasis(alteBasis, neueBasis);
    if (!gleich && !ZusatzdateienKopieren(alteBasis, neueBasis)) {
        Info(SpeichernBesitzer(*this), "Datenblatt-Dateien konnten nicht kopiert werden");
    }
    ArbeitskopienVollstaendig = ArbeitskopienNehmen(neueBasis);
    if (!ArbeitskopienVollstaendig) {
        Info(SpeichernBesitzer(*this),
             "Sicherungskopien der Datenblatt-Dateien konnten nicht angelegt werden");
    }
    if (!gleich && !ArbeitskopienLoeschen(alteBasis)) {
        Info(SpeichernBesitzer(*this),
             "Sicherungskopien der Datenblatt-Dateien des umbenannten Projekts "
             "konnten nicht gelöscht werden");
    }
    if (ProjektUnbenannt) {
        const std::string unbenannt = std::string(ProgrammPfad) + LadeText(7182);
        if (!GleicheBasis(unbenannt, neueBasis) && !ZusatzdateienLoeschen(unbenannt)) {
            Info(SpeichernBesitzer(*this), "Dateien unbenannt.* konnten nicht entfernt werden");
        }
        ProjektUnbenannt = 0;
    }
    AutosaveDateiLoeschen();
    return true;
}

void TProjektDialog::CmSpeichern() {
    ProjektSpeichern();
}

void TProjektDialog::CmSpeichernUnter() {
    ProjektSpeichernUnter();
}

// ---- The variants command -------------------------------------------------------------------

void TProjektDialog::Neueinrichten() {
    // The selection pointed into the variant shown before; the refills read it anew.
    Fassade = nullptr;
    PBauteil = nullptr;
    PFenster = nullptr;
    RBauteil = nullptr;
    RFenster = nullptr;
    Gruppe = -1;
    BaeumeUndZeitgeberEinrichten();
}

void TProjektDialog::VariantenVerwalten() {
    if (!OffenesProjekt || !BearbeitungsfensterSchliessen()) {
        return;
    }
    TVariantenManagerDialog(this, IDD_VARIANTEN).Execute();
    ErgebnisseAnzeigen();
    const int geaendert = ProjektGeaendert;
    Neueinrichten();
    ProjektGeaendert = geaendert;
    StatusProjektZeigen();
    EvHuellFokus();
}
