/*
 * Turns a catalogue file failure into the lines and message boxes the user sees.
 * KatalogDateiHinweis joins the path, the cause text of DateiFehlerText and a remedy from Abhilfe,
 * each only when present. KatalogSpeicherfehlerText puts that hint after an editor's save text,
 * and KatalogSpeicherfehlerMelden shows the result. KatalogDatei maps a catalogue index to the
 * path of each catalogue kind. The two conflict questions build their German text in UTF-8 and
 * convert it to Windows-1252 just before MessageBox.
 */
#include "main/shell/katalog_dateifehler.h"

#include "model/katalog.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"

namespace {

// What the user can do about the cause (UTF-8); null where nothing sensible can be said.
const char* Abhilfe(TFehlerGrund grund, bool geliefert) {
    // The remedy is UTF-8 and is converted by the caller. Null means no remedy line is added. Only
    // the group of causes refused at reading depends on geliefert: an installation file is to be
    // reinstalled, while the user's own file can be replaced or moved aside.
    switch (grund) {
    case TFehlerGrund::KeinPlatz:
        return "Schaffen Sie Platz auf dem Datenträger und versuchen Sie es erneut.";
    case TFehlerGrund::KeineBerechtigung:
        return "Prüfen Sie, ob Sie die Datei und ihren Ordner schreiben dürfen, und versuchen "
               "Sie es erneut.";
    case TFehlerGrund::OrdnerFehlt:
        return "Prüfen Sie, ob der Ordner vorhanden und der Datenträger erreichbar ist, und "
               "versuchen Sie es erneut.";
    case TFehlerGrund::SchreibFehler:
        return "Prüfen Sie den Datenträger und versuchen Sie es erneut.";
    case TFehlerGrund::AnderesProgramm:
        return "Versuchen Sie es in einem Augenblick erneut.";
    case TFehlerGrund::Sperrdatei:
        return "Entfernen Sie die Sperrdatei oder benennen Sie sie um, während kein anderes "
               "Programm diesen Katalog ändert; sie wird beim nächsten Speichern neu angelegt.";
    case TFehlerGrund::KeinBenutzerordner:
        return "Setzen Sie HOME (oder XDG_DATA_HOME und XDG_CONFIG_HOME) und starten Sie das "
               "Programm neu.";
    case TFehlerGrund::NichtLesbar:
    case TFehlerGrund::FremdeDatei:
    case TFehlerGrund::NeuereVersion:
    case TFehlerGrund::AeltereVersion:
    case TFehlerGrund::Abgeschnitten:
    case TFehlerGrund::Widerspruch:
    case TFehlerGrund::Gesperrt:
        // The file was refused at reading and is kept from being overwritten until it reads
        // whole at a later start.
        return geliefert ? "Die Datei gehört zur Installation: installieren Sie das Programm "
                           "erneut."
                         : "Ersetzen Sie die Datei durch eine Sicherungskopie oder benennen Sie "
                           "sie um und starten Sie das Programm neu; ohne die Datei beginnt "
                           "dieser Katalog leer. Bis dahin wird die Datei nicht überschrieben.";
    // These causes leave the switch through break, so the function returns null and the hint ends
    // after the cause text.
    case TFehlerGrund::NichtVorhanden:
    case TFehlerGrund::WertUnmoeglich: // its text says what to do
    case TFehlerGrund::InzwischenGeaendert:
    case TFehlerGrund::InzwischenGeloescht:
    case TFehlerGrund::Keiner:
        break;
    }
    return nullptr;
}

// The prefix is built in Windows-1252 because it is compared with the Windows-1252 text an editor
// passes in. Its trailing space is part of what gets cut, so the remaining text does not begin
// with a blank.
std::string Vermutung() {
    return Utf8NachAnsi("Zu viele Dateien geöffnet! ");
}

} // namespace

// Each part is added only when non-empty, and a newline goes before it only when something
// precedes it, so the text never starts with a newline. With an empty path and no cause text, only
// the remedy remains.
std::string KatalogDateiHinweis(const std::string& pfad, const TDateiFehler& fehler,
                                bool geliefert) {
    std::string t;
    if (!pfad.empty()) {
        t += "Datei: " + pfad;
    }
    const std::string grund = DateiFehlerText(fehler);
    if (!grund.empty()) {
        t += (t.empty() ? "" : "\n") + grund;
    }
    if (const char* abhilfe = Abhilfe(fehler.Grund, geliefert)) {
        t += (t.empty() ? "" : "\n") + Utf8NachAnsi(abhilfe);
    }
    return t;
}

std::string KatalogSpeicherfehlerText(const std::string& text, const std::string& pfad,
                                      const TDateiFehler& fehler) {
    std::string t = text;
    // rfind(prefix, 0) == 0 is a starts-with test. The guess is dropped only when the error has a
    // known cause, and only once.
    if (fehler.Fehlerhaft() && t.rfind(Vermutung(), 0) == 0) {
        t.erase(0, Vermutung().size());
    }
    // geliefert keeps its default of false here, so a save failure always gets the remedy for the
    // user's own file.
    const std::string hinweis = KatalogDateiHinweis(pfad, fehler);
    if (!hinweis.empty()) {
        t += "\n" + hinweis;
    }
    return t;
}

int KatalogSpeicherfehlerMelden(HWND owner, const std::string& text, const std::string& caption,
                                const std::string& pfad, const TDateiFehler& fehler, UINT icon) {
    // Returns the MessageBox result; the box always has only an OK button plus the caller's icon.
    return MessageBox(owner, KatalogSpeicherfehlerText(text, pfad, fehler).c_str(), caption.c_str(),
                      MB_OK | icon);
}

std::string KatalogDatei(const TBaustoffDatei* katalog, int index) {
    // Building material and window catalogues map indices 0 to 3 straight onto Pfad.
    return katalog && index >= 0 && index <= 3 ? katalog->Pfad[index] : std::string();
}
std::string KatalogDatei(const TFensterDatei* katalog, int index) {
    return katalog && index >= 0 && index <= 3 ? katalog->Pfad[index] : std::string();
}
// Index 1 maps to Pfad[0] and index 2 to Pfad[1]; indices 0 and 3 give an empty path. So
// AnwenderDatei, which asks for index 2, gets Pfad[1].
std::string KatalogDatei(const TBauteilDatei* katalog, int index) {
    // Component types have the maker's file in slot 0 and the user's in slot 1.
    return katalog && index >= 1 && index <= 2 ? katalog->Pfad[index - 1] : std::string();
}

int KatalogKonfliktFragen(HWND owner, const char* name, bool geloescht, const std::string& caption,
                          const std::string& neu) {
    // A null name becomes empty. The name is turned into UTF-8 so it joins the UTF-8 text, which
    // is converted back as a whole at the MessageBox call.
    const std::string satz = "„" + AnsiNachUtf8(name ? name : "") + "“";
    const std::string alsNeu = neu.empty() ? std::string("als neuen Eintrag")
                                           : "als neuen Eintrag „" + AnsiNachUtf8(neu) + "“";
    const std::string text =
        geloescht ? satz +
                        " wurde inzwischen in einem anderen Programm gelöscht.\n\n"
                        "Ja: Ihre Fassung " +
                        alsNeu +
                        " speichern.\n"
                        "Nein: der Eintrag bleibt gelöscht, Ihre Änderung wird nicht "
                        "gespeichert."
                  : satz +
                        " wurde inzwischen in einem anderen Programm geändert.\n\n"
                        "Ja: Ihre Fassung überschreibt die andere.\n"
                        "Nein: Ihre Fassung " +
                        alsNeu +
                        " speichern, die andere "
                        "bleibt.\n"
                        "Abbrechen: die andere Fassung behalten, Ihre Änderung wird nicht "
                        "gespeichert.";
    // A deleted record gets only Yes and No. A changed record gets three answers with Abbrechen as
    // the default, so pressing Enter keeps the other version and writes nothing.
    const UINT knoepfe = geloescht ? UINT(MB_YESNO) : UINT(MB_YESNOCANCEL | MB_DEFBUTTON3);
    return MessageBox(owner, Utf8NachAnsi(text).c_str(), caption.c_str(),
                      UINT(MB_ICONQUESTION) | knoepfe);
}

int KatalogLoeschkonfliktFragen(HWND owner, const std::vector<std::string>& namen,
                                const std::string& caption) {
    std::string liste;
    for (const std::string& n : namen) {
        // Only the first name goes without a leading comma, e.g. {"A", "B"} gives „A“, „B“.
        liste += (liste.empty() ? "„" : ", „") + AnsiNachUtf8(n) + "“";
    }
    const std::string text =
        liste +
        (namen.size() == 1 ? " wurde inzwischen in einem anderen Programm geändert.\n\n"
                           : " wurden inzwischen in einem anderen Programm geändert.\n\n") +
        "Ja: trotzdem löschen.\n"
        "Nein: nicht löschen, die andere Fassung bleibt.";
    // MB_DEFBUTTON2 makes Nein the default, so pressing Enter keeps the records.
    return MessageBox(owner, Utf8NachAnsi(text).c_str(), caption.c_str(),
                      UINT(MB_ICONQUESTION) | UINT(MB_YESNO) | UINT(MB_DEFBUTTON2));
}
