// The project commands of the main form that work on the file family (new, open, save under,
// delete, the conversion of a project of the earlier program) and the two proof programs that
// the manager starts and steers through the messages between the suite's programs.
#include "manager/pjverw.h"

#include "manager/programmpfade.h"
#include "manager/projektfamilie.h"
#include "manager/texte.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster.h"
#include "platform/system/dateien.h"

#include <cstring>

using namespace formulare;
using verwaltung::DateiBasis;
using verwaltung::DateiOrdner;
using verwaltung::TZusatzArt;
using verwaltung::ZusatzDateienKopieren;
using verwaltung::ZusatzDateienLoeschen;

namespace {

// The name viruzo listens for.
constexpr const char* kProjektverwaltungName = "QKS_SENDERPROJEKTVERWALTUNG_AN_ENEV";

// A program that ends inside its handler of the close message has closed its end of the
// connection a moment before the system counts it as ended: give it that moment.
constexpr int kEndeFrist = 1000;

std::string Gewaehlt(const TOpenSaveData& d) {
    return std::string(d.FileName, strnlen(d.FileName, sizeof d.FileName));
}

void Vorschlagen(TOpenSaveData& d, const std::string& name) {
    std::memset(d.FileName, 0, sizeof d.FileName);
    std::memcpy(d.FileName, name.data(), std::min(name.size(), sizeof d.FileName - 1));
}

std::string KopierFehler(const std::string& quelle, const std::string& ziel) {
    return A("Die Datei\n\"") + quelle + A("\"\nkonnte nicht nach\n\"") + ziel +
           A("\"\nkopiert werden!");
}

} // namespace

// ---- The proof programs --------------------------------------------------------------------

bool TFormPjVerw::EnEVProgrammLaeuft() {
    return EnEVProzess && EnEVProzess->ExitCode() == STILL_ACTIVE;
}

bool TFormPjVerw::SchallProgrammLaeuft() {
    return SchallProzess && SchallProzess->ExitCode() == STILL_ACTIVE;
}

bool TFormPjVerw::EnEVProgrammMelden(WPARAM wParam) {
    // Only to the viruzo started for this project: another project's viruzo of the same user
    // is not concerned.
    UINT nachricht = RegisterWindowMessage(kProjektverwaltungName);
    const long pid = EnEVProzess ? EnEVProzess->Pid() : 0;
    if (AnProzessSenden(pid, nachricht, wParam, 0).zustand == TZustellung::KeineAntwort) {
        Meldung(A("Das Programm zur EnEV antwortet nicht."), "Fehler", MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

void TFormPjVerw::SchallProgrammMelden(WPARAM wParam) {
    ::SendMessage(HWND_BROADCAST, WM_KV_SCHALLSCHUTZ, wParam, 0);
}

void TFormPjVerw::KOLVIREN20001Click() {
    if (EnEVProgrammLaeuft()) {
        EnEVProgrammMelden(1);
        return;
    }
    Speichern1Click();
    EnEVProzess = std::make_unique<TProzess>();
    // The project's data file is the one argument, as the file system names it.
    if (!EnEVProzess->Starten(SystemPfad(Pfade().Viruzo), {SystemPfad(ProjektDatei)})) {
        Meldung(A("Laden des Programms \"KOLVIREN\" nicht erfolgreich!"), "Fehler",
                MB_OK | MB_ICONERROR);
        return;
    }
    EnEVProzess->WartenBisBereit();
}

void TFormPjVerw::DORNVELT20001Click() {
    if (SchallProgrammLaeuft()) {
        SchallProgrammMelden(1);
        return;
    }
    Speichern1Click();
    SchallProzess = std::make_unique<TProzess>();
    if (!SchallProzess->Starten(SystemPfad(Pfade().Schallschutz), {SystemPfad(SchallDatei)})) {
        Meldung(A("Laden des Programms \"DORNVELT\" nicht erfolgreich"), "Fehler",
                MB_OK | MB_ICONERROR);
        return;
    }
    // The sound-insulation program is no program of the suite and never reports that it is
    // ready, so it is not waited for.
}

bool TFormPjVerw::EnEVProgrammSchliessen(UINT icon) {
    if (!EnEVProgrammLaeuft()) {
        return true;
    }
    if (Meldung(A("Das Programm zur EnEV wird geschlossen."), A("Projekt schließen"),
                MB_OKCANCEL | icon) != IDOK) {
        return false;
    }
    if (!EnEVProgrammMelden(0)) {
        return false;
    }
    if (EnEVProgrammLaeuft()) {
        EnEVProzess->WartenBisEnde(kEndeFrist);
    }
    return !EnEVProgrammLaeuft();
}

bool TFormPjVerw::SchallProgrammSchliessen(UINT icon) {
    if (!SchallProgrammLaeuft()) {
        return true;
    }
    if (Meldung(A("Das Programm zum Schallschutz wird geschlossen."), A("Projekt schließen"),
                MB_OKCANCEL | icon) != IDOK) {
        return false;
    }
    SchallProgrammMelden(0);
    if (SchallProgrammLaeuft()) {
        SchallProzess->WartenBisEnde(kEndeFrist);
    }
    return !SchallProgrammLaeuft();
}

bool TFormPjVerw::ProgrammeSchliessen(UINT icon) {
    return EnEVProgrammSchliessen(icon) && SchallProgrammSchliessen(icon);
}

void TFormPjVerw::BeschreibungNeuLesen() {
    verwaltung::TBeschreibung frisch;
    verwaltung::BeschreibungInit(frisch);
    // The comment as last taken from the memo, not what the memo holds now.
    char kommentar[sizeof BeschreibungsSatz.Kommentar];
    std::memcpy(kommentar, BeschreibungsSatz.Kommentar, sizeof kommentar);
    // A file that cannot be read leaves the defaults.
    std::string version;
    const bool gelesen = verwaltung::BeschreibungOeffnen(frisch, BeschreibungsDatei, &version) == 0;
    char dateiKommentar[sizeof frisch.Kommentar];
    std::memcpy(dateiKommentar, frisch.Kommentar, sizeof dateiKommentar);
    BeschreibungsSatz = frisch;
    std::memcpy(BeschreibungsSatz.Kommentar, kommentar, sizeof kommentar);
    BeschreibungInFormular();
    if (!gelesen) {
        gesichertGueltig_ = false;
        return;
    }
    // The file as read is the unchanged state; a comment kept from before that the file does
    // not hold is a change, written with the next save.
    BeschreibungsVersion = version;
    StandMerken();
    std::memcpy(gesichert_.Kommentar, dateiKommentar, sizeof dateiKommentar);
}

void TFormPjVerw::Dispatch(TMessage& message) {
    if (message.Msg == WM_KV_VERWALTUNG_NACH_VORN) {
        SetForegroundWindow(Handle());
        return;
    }
    if (message.Msg == WM_KV_BESCHREIBUNG_NEU) {
        BeschreibungNeuLesen();
        return;
    }
    TForm::Dispatch(message);
}

// ---- The project commands ------------------------------------------------------------------

void TFormPjVerw::Neu1Click() {
    bool geschlossen = false;
    if (ProjektOffen) {
        ProjektSchliessen();
        if (ProjektOffen) {
            return;
        }
        geschlossen = true;
    }
    SaveDialog1.Titel = "Neues Projekt speichern unter";
    SaveDialog1.InitialDir = Pfade().Arbeitsordner;
    Vorschlagen(SaveDialog1, "");
    if (!DateiSpeichernDialog(nullptr, SaveDialog1)) {
        if (geschlossen) {
            ZustandKeinProjekt();
        }
        return;
    }
    std::string pfad = Gewaehlt(SaveDialog1);
    Pfade().Arbeitsordner = DateiOrdner(pfad);
    // A new description starts from a cleared record, whatever was shown before.
    NeueBeschreibung();
    ZustandProjektOffen();
    BeschreibungInFormular();
    DateinamenSetzen(pfad);
    LetzteDateien->Hinzufuegen(pfad);
    ListeFuellen();
    BearbeiterOeffnen(false);
}

void TFormPjVerw::ffnen1Click() {
    if (ProjektOffen) {
        ProjektSchliessen();
        if (ProjektOffen) {
            return;
        }
    }
    ListBox1->SetItemIndex(-1);
    ZustandKeinProjekt();
    OpenDialog1.InitialDir = Pfade().Arbeitsordner;
    Vorschlagen(OpenDialog1, "");
    if (!DateiOeffnenDialog(nullptr, OpenDialog1)) {
        return;
    }
    std::string pfad = Gewaehlt(OpenDialog1);
    Pfade().Arbeitsordner = DateiOrdner(pfad);
    if (ProjektLaden(pfad)) {
        ListeFuellen();
    }
}

bool TFormPjVerw::WSVOProjektKonvertieren(const std::string& pfad) {
    const std::string oeffnen = A("Projekt öffnen");
    const std::string konvertieren = "Projekt konvertieren";
    if (Meldung(A("Sie haben eine \"WSVO-Kolviren\"-Datei ausgewählt. Diese Datei muss erst "
                  "konvertiert werden.\nWollen Sie fortfahren?"),
                oeffnen, MB_YESNO | MB_ICONWARNING) != IDYES) {
        return false;
    }
    SaveDialog1.Titel = "Konvertiertes Projekt speichern unter";
    SaveDialog1.InitialDir = Pfade().Arbeitsordner;
    Vorschlagen(SaveDialog1, verwaltung::DateiStamm(pfad));
    if (!DateiSpeichernDialog(nullptr, SaveDialog1)) {
        return false;
    }
    std::string gewaehlt = Gewaehlt(SaveDialog1);
    Pfade().Arbeitsordner = DateiOrdner(gewaehlt);
    std::string ziel = DateiBasis(gewaehlt) + ".pbt";
    if (Meldung(A("Es werden zwei Dateien erzeugt:\n\n") + gewaehlt + A(": Verwaltungsdatei\n") +
                    ziel + A(": EnEV-Datei\n\nWollen Sie fortfahren?"),
                konvertieren, MB_YESNO | MB_ICONWARNING) != IDYES) {
        return false;
    }
    if (DateiVorhanden(ziel.c_str()) &&
        Meldung(A("Die Datei \"") + ziel +
                    A("\" existiert bereits.\nSoll die Datei überschrieben werden?"),
                konvertieren, MB_YESNO | MB_ICONWARNING) != IDYES) {
        return false;
    }
    // Without its copy viruzo would start an empty project instead of converting: stop.
    if (!CopyFile(pfad.c_str(), ziel.c_str(), FALSE)) {
        Meldung(KopierFehler(pfad, ziel), konvertieren, MB_OK | MB_ICONWARNING);
        return false;
    }
    NeueBeschreibung();
    ZustandProjektOffen();
    BeschreibungInFormular();
    DateinamenSetzen(gewaehlt);
    LetzteDateien->Hinzufuegen(gewaehlt);
    ListeFuellen();
    EditID601->SetText("Konvertiertes Projekt");
    MemoKommentar->SetText(A("Das Projekt wurde aus der Datei \"") + pfad + A("\" erzeugt."));
    Speichern1Click();
    Meldung(A("Das EnEV-Programm wird nun gestartet, um die Konvertierung der WSVO-Kolviren-Daten "
              "durchzuführen!"),
            konvertieren, MB_OK | MB_ICONWARNING);
    Meldung(A("Bitte beachten Sie:\n\nDie EnEV ist viel umfangreicher als die WSVO!\nDas "
              "Konvertierungsprogramm überträgt zwar alle Bauteile und Hüllflächen in das neue "
              "Format, trotzdem müssen Sie nach der Konvertierung alle Einstellungen überprüfen "
              "und gegebenenfalls anpassen!"),
            konvertieren, MB_OK | MB_ICONWARNING);
    KOLVIREN20001Click();
    return true;
}

void TFormPjVerw::Speichernunter1Click() {
    const std::string caption = "Speichern unter";
    if (!ProgrammeSchliessen(MB_ICONQUESTION)) {
        return;
    }
    BeschreibungAusFormular();
    SaveDialog1.Titel = caption;
    SaveDialog1.InitialDir = Pfade().Arbeitsordner;
    Vorschlagen(SaveDialog1, "");
    if (!DateiSpeichernDialog(nullptr, SaveDialog1)) {
        return;
    }
    std::string pfad = Gewaehlt(SaveDialog1);
    Pfade().Arbeitsordner = DateiOrdner(pfad);
    const std::string altDaten = ProjektDatei;
    const std::string altSchall = SchallDatei;
    const std::string alteBasis = DateiBasis(altDaten);
    const std::string neueBasis = DateiBasis(pfad);
    const std::string neuDaten = neueBasis + ".pbt";
    const std::string neuSchall = neueBasis + ".pbs";
    const bool andereBasis = neueBasis != alteBasis;

    // The project's own files first: when one of them cannot be copied, the project keeps its
    // old name and no description under the new name points to missing data. A file the
    // project does not have yet is not copied.
    auto kopieren = [&](const std::string& quelle, const std::string& ziel) {
        if (!DateiVorhanden(quelle.c_str()) || CopyFile(quelle.c_str(), ziel.c_str(), FALSE)) {
            return true;
        }
        Meldung(KopierFehler(quelle, ziel), caption, MB_OK | MB_ICONWARNING);
        return false;
    };
    if (andereBasis && (!kopieren(altSchall, neuSchall) || !kopieren(altDaten, neuDaten))) {
        return;
    }
    int fehler = 0;
    if (!verwaltung::BeschreibungSpeichern(BeschreibungsSatz, pfad, &fehler,
                                           BeschreibungsVersion)) {
        std::string text =
            A("Die Projektbeschreibung konnte nicht gespeichert werden:\n\"") + pfad + "\"";
        if (fehler) {
            text += "\n" + FehlerText(fehler);
        }
        Meldung(text, caption, MB_OK | MB_ICONWARNING);
        return;
    }
    DateinamenSetzen(pfad);
    gesichert_ = BeschreibungsSatz;
    gesichertGueltig_ = true;
    BeschreibungsVersion = verwaltung::SchreibVersion(BeschreibungsVersion);
    if (andereBasis) {
        ZusatzDateienKopieren(neueBasis, alteBasis, TZusatzArt::einzeln, ".ini");
        for (const char* e : {".pb", ".eb", ".fb"}) {
            ZusatzDateienKopieren(neueBasis, alteBasis, TZusatzArt::nummeriert, e);
        }
    }
    LetzteDateien->Hinzufuegen(pfad);
    ListeFuellen();
}

void TFormPjVerw::Lschen1Click() {
    if (Meldung(A("Alle Daten des geöffneten Projekts werden gelöscht."), A("Projekt löschen"),
                MB_YESNO) != IDYES) {
        return;
    }
    const std::string beschreibung = BeschreibungsDatei;
    const std::string daten = ProjektDatei;
    const std::string schall = SchallDatei;
    if (ProjektOffen) {
        Schlieen2Click();
        if (ProjektOffen) {
            return;
        }
    }
    if (beschreibung.empty()) {
        return; // no project: nothing of it to delete
    }
    DeleteFile(beschreibung.c_str());
    DeleteFile(daten.c_str());
    DeleteFile(schall.c_str());
    LetzteDateien->EntfernenUndSchreiben(beschreibung);

    const std::string basis = DateiBasis(daten);
    auto satzLoeschen = [&](const char* const nummeriert[3], const char* einzeln) {
        bool gut = true;
        for (int i = 0; i < 3; ++i) {
            gut = ZusatzDateienLoeschen(basis, nummeriert[i], TZusatzArt::nummeriert) && gut;
        }
        gut = ZusatzDateienLoeschen(basis, einzeln, TZusatzArt::einzeln) && gut;
        if (!gut) {
            Meldung(A("Datenblatt-Dateien konnten nicht gelöscht werden"), "Info", MB_OK);
        }
    };
    const char* const datenblaetter[3] = {".pb", ".eb", ".fb"};
    const char* const arbeitskopien[3] = {".px", ".ex", ".fx"};
    satzLoeschen(datenblaetter, ".ini");
    satzLoeschen(arbeitskopien, ".ixi");

    ListeFuellen();
    ListBox1->SetItemIndex(-1);
    ListenIndex = -1;
}
