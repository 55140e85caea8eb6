// Why reading or saving a file of the suite failed, kept beside the readers' and writers'
// result codes so that the program can tell the user more than "failed".
#pragma once

#include <cstdint>
#include <string>

class TDateiSperre;

enum class TFehlerGrund : std::uint8_t {
    Keiner,              // no failure
    NichtVorhanden,      // there is no such file
    NichtLesbar,         // the file cannot be opened or read
    FremdeDatei,         // no data file of the suite, or one of another kind
    NeuereVersion,       // a version this program does not know (newer or foreign)
    AeltereVersion,      // an older format that must be converted first
    Abgeschnitten,       // the file ends inside a record
    Widerspruch,         // the records do not fit together (counts, numbers, references)
    Gesperrt,            // refused to overwrite a file that was found damaged or outdated
    KeinPlatz,           // the disk or the quota is full
    KeineBerechtigung,   // no permission to write there, or a read-only file system
    OrdnerFehlt,         // the target folder does not exist
    SchreibFehler,       // any other failure of the save
    WertUnmoeglich,      // not saved: a value lies outside its range, the reader would not take it
    AnderesProgramm,     // another running program is changing the file: nothing was changed
    Sperrdatei,          // the lock file beside the file (Datei) is no regular file of the user
                         // or the group and is not used
    KeinBenutzerordner,  // the user has no folder for own data: it cannot be kept
    InzwischenGeaendert, // not saved: another program changed the record since it was opened
    InzwischenGeloescht, // not saved: another program deleted the record since it was opened
};

// The kind of record in which a read failed, where it is known.
enum class TSatzArt : std::uint8_t {
    Unbekannt,
    Dateikopf,
    Projektdaten,
    Variante,
    Bauteiltyp,
    Bauteil,
    Fenstertyp,
    Fenster,
    Textzeile,
    Fassade,
    Sommerfenster,
    Sommerraum,
    Masslinie,
    Katalogeintrag,
    Formel,
    Beschreibung,
};

struct TWertebereich;
struct TWertFund;

struct TDateiFehler {
    TFehlerGrund Grund = TFehlerGrund::Keiner;
    TSatzArt Satz = TSatzArt::Unbekannt;
    int Variante = -1;             // position of the variant from 0, where known
    std::string VariantenName;     // its name (Windows-1252), where its head was read
    int Fehlernummer = 0;          // errno of a failed save
    const char* Hinweis = nullptr; // what did not fit together (UTF-8 literal), or null
    std::string Eintrag;      // name of the record the failure lies in (Windows-1252), or empty
    std::string VarianteName; // name of the variant (Windows-1252), where known
    // A value outside its range that the readers would put right: its row and the value as
    // stored; null for a value no reader takes (or where none is known).
    const TWertebereich* Bereich = nullptr;
    double Wert = 0.0;
    std::string Datei; // the file that caused the failure where it is not the one saved
                       // (the lock file), in the program's encoding

    bool Fehlerhaft() const { return Grund != TFehlerGrund::Keiner; }

    static TDateiFehler Aus(TFehlerGrund grund, TSatzArt satz = TSatzArt::Unbekannt,
                            const char* hinweis = nullptr) {
        TDateiFehler f;
        f.Grund = grund;
        f.Satz = satz;
        f.Hinweis = hinweis;
        return f;
    }
    // The reason of a failed save from the errno of its failing step.
    static TDateiFehler AusSpeicherfehler(int fehlernummer);
    // Why a change may not go on after taking the lock of its file; Keiner when it may (the
    // lock held, or a file system that cannot lock).
    static TDateiFehler AusSperre(const TDateiSperre& sperre);
};

// Keeps the value of a check's find in the error where the readers would repair it.
void WertFundSetzen(TDateiFehler& fehler, const TWertFund& fund);

// The German text for the user (Windows-1252), e.g. "Die Datei ist beschädigt: sie endet
// mitten in einem Bauteil (Variante 2)."; empty for no failure.
std::string DateiFehlerText(const TDateiFehler& fehler);

// Sets *ziel when the caller asked for the reason.
inline void FehlerMelden(TDateiFehler* ziel, const TDateiFehler& fehler) {
    if (ziel) {
        *ziel = fehler;
    }
}
