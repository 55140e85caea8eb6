/*
 * Turns the causes of failed reads, saves and lock attempts into TDateiFehler values, and those
 * values into one German message for the user. AusSpeicherfehler maps an errno to a reason and is
 * reused by AusSperre for a lock file that cannot be made; WertFundSetzen fills the range fields
 * only for values the readers repair. DateiFehlerText builds its message in UTF-8, converting
 * every Windows-1252 field before appending it, then adds the record kind from SatzName, an
 * affected lock file and the variant, and converts the whole result back once at the end.
 */
#include "model/dateifehler.h"

#include "model/wertebereiche.h"
#include "platform/kern/dateisperre.h"
#include "platform/kern/text.h"
#include "utilities/zahleingabe.h"

#include <cerrno>

namespace {

// Each phrase is written to follow an opening parenthesis in a message, e.g. " (in einem
// Bauteil)"; Unbekannt, and any value outside the listed cases, yields null, and callers then
// leave the parenthesis out.
const char* SatzName(TSatzArt s) {
    switch (s) {
    case TSatzArt::Dateikopf:
        return "im Dateikopf";
    case TSatzArt::Projektdaten:
        return "in den Projektdaten";
    case TSatzArt::Variante:
        return "in den Daten einer Variante";
    case TSatzArt::Bauteiltyp:
        return "in einem Bauteiltyp";
    case TSatzArt::Bauteil:
        return "in einem Bauteil";
    case TSatzArt::Fenstertyp:
        return "in einem Fenstertyp";
    case TSatzArt::Fenster:
        return "in einem Fenster";
    case TSatzArt::Textzeile:
        return "in einer Textzeile";
    case TSatzArt::Fassade:
        return "in einer Fassade";
    case TSatzArt::Sommerfenster:
        return "in einem Fenster des sommerlichen Wärmeschutzes";
    case TSatzArt::Sommerraum:
        return "in einem Raum des sommerlichen Wärmeschutzes";
    case TSatzArt::Masslinie:
        return "in einer Maßlinie";
    case TSatzArt::Katalogeintrag:
        return "in einem Katalogeintrag";
    case TSatzArt::Formel:
        return "in einer Formel";
    case TSatzArt::Beschreibung:
        return "in der Projektbeschreibung";
    case TSatzArt::Unbekannt:
        break;
    }
    return nullptr;
}

} // namespace

TDateiFehler TDateiFehler::AusSpeicherfehler(int fehlernummer) {
    TFehlerGrund g = TFehlerGrund::SchreibFehler;
    // Several errno values share one reason; any number not listed stays SchreibFehler. E.g.
    // ENOSPC gives KeinPlatz, EROFS gives KeineBerechtigung, and 0 gives Keiner, so the result
    // then reports no failure.
    switch (fehlernummer) {
    case 0:
        g = TFehlerGrund::Keiner;
        break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        g = TFehlerGrund::KeinPlatz;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        g = TFehlerGrund::KeineBerechtigung;
        break;
    case ENOENT:
    case ENOTDIR:
        g = TFehlerGrund::OrdnerFehlt;
        break;
    default:
        break;
    }
    TDateiFehler f = Aus(g);
    // The raw number is kept even where the reason already covers it, so the SchreibFehler text
    // can add the system's wording for it.
    f.Fehlernummer = fehlernummer;
    return f;
}

void WertFundSetzen(TDateiFehler& fehler, const TWertFund& fund) {
    // A find the readers cannot repair leaves Bereich null and Wert zero, which sends
    // DateiFehlerText to its general wording with Hinweis.
    fehler.Bereich = fund.Reparierbar ? fund.Zeile : nullptr;
    fehler.Wert = fund.Reparierbar ? fund.Wert : 0.0;
}

TDateiFehler TDateiFehler::AusSperre(const TDateiSperre& sperre) {
    TDateiFehler f;
    switch (sperre.Zustand()) {
    case TSperrZustand::Gehalten:
    case TSperrZustand::OhneSperre:
        // Both states let the change go on, so the default, Keiner, is returned without an errno.
        return f;
    case TSperrZustand::Besetzt:
        f.Grund = TFehlerGrund::AnderesProgramm;
        break;
    case TSperrZustand::KeinOrt:
        f.Grund = TFehlerGrund::KeinBenutzerordner;
        break;
    case TSperrZustand::Fehler:
        // The lock file cannot be made or opened: the causes of a failed save. Only a lock
        // file that is there is the cause and named; else its folder is, as for the file.
        f = AusSpeicherfehler(sperre.Fehlernummer());
        if (DateiStand(sperre.Pfad()).Vorhanden) {
            f.Datei = sperre.Pfad();
        }
        // This case returns early, so Fehlernummer and Datei are not touched again below.
        return f;
    case TSperrZustand::Ungeeignet:
        f.Grund = TFehlerGrund::Sperrdatei;
        switch (sperre.Mangel()) {
        // Each Hinweis is phrased to follow the quoted lock file name in the Sperrdatei message.
        case TSperrMangel::Verweis:
            f.Hinweis = "ist eine symbolische Verknüpfung";
            break;
        case TSperrMangel::Ordner:
            f.Hinweis = "ist ein Ordner";
            break;
        case TSperrMangel::KeineDatei:
            f.Hinweis = "ist keine gewöhnliche Datei (etwa eine benannte Pipe)";
            break;
        case TSperrMangel::WeitererName:
            f.Hinweis = "ist zugleich eine andere Datei (ein weiterer Name derselben Datei)";
            break;
        case TSperrMangel::Fremd:
            f.Hinweis = "gehört einem anderen Benutzer und darf von Ihrer Gruppe nicht "
                        "geschrieben werden";
            break;
        case TSperrMangel::Keiner:
            break;
        }
        break;
    }
    // Reached by Besetzt, KeinOrt and Ungeeignet; the lock's errno is kept for each.
    f.Fehlernummer = sperre.Fehlernummer();
    if (f.Grund == TFehlerGrund::Sperrdatei) {
        // Only an unsuitable lock file is named here; the message then shows it inside its main
        // sentence instead of the trailing "Betroffen" sentence.
        f.Datei = sperre.Pfad();
    }
    return f;
}

std::string DateiFehlerText(const TDateiFehler& fehler) {
    std::string t;
    // Looked up once; null means the branches that use it mention no record kind.
    const char* satz = SatzName(fehler.Satz);
    switch (fehler.Grund) {
    case TFehlerGrund::Keiner:
        // No failure gives an empty text and skips every addition below.
        return std::string();
    case TFehlerGrund::NichtVorhanden:
        t = "Die Datei ist nicht vorhanden.";
        break;
    case TFehlerGrund::NichtLesbar:
        t = "Die Datei kann nicht geöffnet oder gelesen werden.";
        break;
    case TFehlerGrund::FremdeDatei:
        t = "Die Datei ist keine Datei dieses Programms oder von anderer Art.";
        break;
    case TFehlerGrund::NeuereVersion:
        t = "Die Datei stammt aus einer neueren oder unbekannten Programmversion.";
        break;
    case TFehlerGrund::AeltereVersion:
        t = "Die Datei hat ein älteres Format und muss erst umgewandelt werden.";
        break;
    case TFehlerGrund::Abgeschnitten:
        // With a known record this reads e.g. "Die Datei ist beschädigt: sie endet zu früh (in
        // einem Bauteil)."
        t = "Die Datei ist beschädigt: sie endet zu früh";
        if (satz) {
            t += std::string(" (") + satz + ")";
        }
        t += ".";
        break;
    case TFehlerGrund::Widerspruch:
        t = "Die Datei ist beschädigt: ";
        // A Hinweis replaces the general wording; Eintrag is added only where a record kind is
        // named, since it stands inside that parenthesis.
        t += fehler.Hinweis ? fehler.Hinweis : "ihre Daten passen nicht zusammen";
        if (satz) {
            t += std::string(" (") + satz;
            if (!fehler.Eintrag.empty()) {
                t += " „" + AnsiNachUtf8(fehler.Eintrag) + "“";
            }
            t += ")";
        }
        t += ".";
        break;
    case TFehlerGrund::Gesperrt:
        t = "Die Datei wurde beim Lesen als beschädigt oder veraltet erkannt und wird nicht "
            "überschrieben.";
        break;
    case TFehlerGrund::KeinPlatz:
        t = "Die Datei kann nicht gespeichert werden: auf dem Datenträger ist kein Platz mehr.";
        break;
    case TFehlerGrund::KeineBerechtigung:
        t = "Die Datei kann nicht gespeichert werden: keine Berechtigung zum Schreiben.";
        break;
    case TFehlerGrund::OrdnerFehlt:
        t = "Die Datei kann nicht gespeichert werden: der Ordner ist nicht vorhanden.";
        break;
    case TFehlerGrund::WertUnmoeglich:
        if (fehler.Bereich) {
            // A value the reader would put right: the file would open, but with another value
            // than the one shown; the user corrects it. In the user's unit, as typed.
            const TWertebereich& b = *fehler.Bereich;
            // The stored value times b.Anzeige gives the figure in the unit from BereichEinheit,
            // followed by the range text b.Bereich.
            const std::string einheit = BereichEinheit(b);
            t = "Die Datei wurde nicht geschrieben: " + std::string(b.Name) + " " +
                ZahlFuerMeldung(fehler.Wert * b.Anzeige) + einheit + " liegt außerhalb von " +
                b.Bereich;
        } else {
            t = "Die Datei wurde nicht geschrieben, denn sie ließe sich nicht wieder öffnen: ";
            t += fehler.Hinweis ? fehler.Hinweis : "ein Wert liegt außerhalb seines Bereichs";
        }
        // For a variant's own data only the variant is named; for any other record the variant
        // name follows the entry inside the parenthesis.
        if (fehler.Satz == TSatzArt::Variante && !fehler.VarianteName.empty()) {
            t += " (in den Daten der Variante „" + AnsiNachUtf8(fehler.VarianteName) + "“)";
        } else if (satz) {
            t += std::string(" (") + satz;
            if (!fehler.Eintrag.empty()) {
                t += " „" + AnsiNachUtf8(fehler.Eintrag) + "“";
            }
            if (!fehler.VarianteName.empty()) {
                t += " der Variante „" + AnsiNachUtf8(fehler.VarianteName) + "“";
            }
            t += ")";
        }
        t += ". Korrigieren Sie den Wert und speichern Sie erneut.";
        break;
    case TFehlerGrund::AnderesProgramm:
        t = "Die Datei wird gerade von einem anderen laufenden Programm geändert; Ihre Änderung "
            "wurde nicht gespeichert.";
        break;
    case TFehlerGrund::Sperrdatei:
        t = "Die Datei kann nicht gespeichert werden: ihre Sperrdatei „" +
            AnsiNachUtf8(fehler.Datei) + "“ ";
        t += std::string(fehler.Hinweis ? fehler.Hinweis : "ist keine gewöhnliche Datei") +
             " und wird nicht verwendet.";
        break;
    case TFehlerGrund::KeinBenutzerordner:
        t = "Ihre eigenen Daten können nicht gespeichert werden: für Ihren Benutzer gibt es "
            "weder einen Heimordner noch einen eigenen Ersatzordner im temporären Ordner.";
        break;
    case TFehlerGrund::InzwischenGeaendert:
        t = "Der Eintrag wurde inzwischen in einem anderen Programm geändert.";
        break;
    case TFehlerGrund::InzwischenGeloescht:
        t = "Der Eintrag wurde inzwischen in einem anderen Programm gelöscht.";
        break;
    case TFehlerGrund::SchreibFehler:
        t = "Die Datei kann nicht gespeichert werden.";
        // The cause of the failed step, in German for the common ones.
        if (fehler.Fehlernummer != 0) {
            t += " " + AnsiNachUtf8(FehlerText(fehler.Fehlernummer));
        }
        break;
    }
    // A lock file found behind a save failure (see AusSperre) is named in its own sentence, placed
    // before any variant suffix.
    if (!fehler.Datei.empty() && fehler.Grund != TFehlerGrund::Sperrdatei) {
        t += " Betroffen ist die Sperrdatei „" + AnsiNachUtf8(fehler.Datei) + "“.";
    }
    // Both texts end in a period, which is removed so that the variant can close the sentence;
    // Variante counts from 0, so Variante 1 without a name adds " in der 2. Variante."
    if (fehler.Variante >= 0 && (fehler.Grund == TFehlerGrund::Abgeschnitten ||
                                 fehler.Grund == TFehlerGrund::Widerspruch)) {
        // The variant as the user knows it: by its name, else by its place in the file.
        t.pop_back();
        t += fehler.VariantenName.empty()
                 ? " in der " + std::to_string(fehler.Variante + 1) + ". Variante."
                 : " in Variante „" + AnsiNachUtf8(fehler.VariantenName) + "“.";
    }
    // Every piece was appended as UTF-8, so one conversion turns the whole message into the
    // program's encoding.
    return Utf8NachAnsi(t);
}
