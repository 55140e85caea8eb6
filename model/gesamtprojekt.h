// The open project: paths of its project and description files, the description, the
// inputs and results of the KfW CO2 comparison, and the variants. Reads and writes the
// project file and keeps the side files of the variants in step with them.
#pragma once

#include "model/beschreibung.h"
#include "model/dateifehler.h"
#include "model/projekt.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#pragma pack(push, 1)

// The 8448-byte image that the project file holds behind its variant count. Per-state arrays
// hold [0] the state before the modernisation and [1] the state after it.
struct TGesamtProjektDaten {
    char ProjektDatei[260];      // the project's path when it fits, else its first 259 bytes
    char BeschreibungDatei[260]; // the same for the description file
    TBeschreibung Beschreibung;
    int16_t Reserviert3824;
    int16_t KfWVariante[2]; // numbers of the two compared variants
    char KfWBeschreibung[2][2047];
    int16_t KfWEnergietraeger[2][3]; // chosen carrier per row, -1 row not used
    char KfWEnergietraegerName[2][3][50];
    double KfWFaktor_f[2][3];       // kg CO2 per kWh
    double KfWDeckungsanteil[2][3]; // per cent of the supply
    uint8_t KfWSolarkollektor[2];
    uint8_t KfWPhotovoltaik[2];
    double KfWPhotovoltaikLeistung[2];   // kW peak
    double KfWPhotovoltaikGutschrift[2]; // kg CO2 per m² and year, negative
    double KfWCO2[2][4];                 // rows 0 to 2 and their total, kg per m² and year
    double KfWCO2Einsparung;
    // Slots of the owned objects: written as 0, ignored when read.
    uint32_t ProjekteZeiger;
    uint32_t AktuellesProjektZeiger;

    // Zeros the whole image, then sets the KfW defaults; the paths stay empty.
    TGesamtProjektDaten();
    // Forces every text field to end in a zero byte.
    void TexteAbschliessen();
};

#pragma pack(pop)

static_assert(sizeof(TGesamtProjektDaten) == 8448);
static_assert(std::is_trivially_copyable_v<TGesamtProjektDaten>);
static_assert(offsetof(TGesamtProjektDaten, ProjektDatei) == 0);
static_assert(offsetof(TGesamtProjektDaten, BeschreibungDatei) == 260);
static_assert(offsetof(TGesamtProjektDaten, Beschreibung) == 520);
static_assert(offsetof(TGesamtProjektDaten, Reserviert3824) == 3824);
static_assert(offsetof(TGesamtProjektDaten, KfWVariante) == 3826);
static_assert(offsetof(TGesamtProjektDaten, KfWBeschreibung) == 3830);
static_assert(offsetof(TGesamtProjektDaten, KfWBeschreibung) + 2047 == 5877);
static_assert(offsetof(TGesamtProjektDaten, KfWEnergietraeger) == 7924);
static_assert(offsetof(TGesamtProjektDaten, KfWEnergietraegerName) == 7936);
static_assert(offsetof(TGesamtProjektDaten, KfWFaktor_f) == 8236);
static_assert(offsetof(TGesamtProjektDaten, KfWDeckungsanteil) == 8284);
static_assert(offsetof(TGesamtProjektDaten, KfWSolarkollektor) == 8332);
static_assert(offsetof(TGesamtProjektDaten, KfWPhotovoltaik) == 8334);
static_assert(offsetof(TGesamtProjektDaten, KfWPhotovoltaikLeistung) == 8336);
static_assert(offsetof(TGesamtProjektDaten, KfWPhotovoltaikGutschrift) == 8352);
static_assert(offsetof(TGesamtProjektDaten, KfWCO2) == 8368);
static_assert(offsetof(TGesamtProjektDaten, KfWCO2) + 3 * sizeof(double) == 8392);
static_assert(offsetof(TGesamtProjektDaten, KfWCO2Einsparung) == 8432);
static_assert(offsetof(TGesamtProjektDaten, ProjekteZeiger) == 8440);
static_assert(offsetof(TGesamtProjektDaten, AktuellesProjektZeiger) == 8444);

class TGesamtProjekt : public TGesamtProjektDaten {
public:
    // A project without variant named "unbenannt" in the folder: its project file
    // folder/unbenannt.pro, its description folder/unbenannt.pbe. The caller adds the first
    // variant.
    explicit TGesamtProjekt(const std::string& ordner);
    TGesamtProjekt(const TGesamtProjekt&) = delete;
    TGesamtProjekt& operator=(const TGesamtProjekt&) = delete;
    ~TGesamtProjekt();

    // Reads a project file. 0 read, with the first variant current; 1 the file cannot be read,
    // is no project file of the suite, carries an unknown version, or is short, damaged or
    // inconsistent (no variant, variant numbers not ascending, bytes behind the
    // last variant, a variant that fails VarianteStrukturPruefen after VarianteReparieren); 2 to 11
    // a project file of an older version ("1.00" ... "7.00", "EN_1.00" ... "EN_3.00"). When the
    // file cannot be opened nothing changes; on every other result but 0 the project holds no
    // variant and its record is unchanged.
    int Oeffnen(const std::string& pfad);
    // The same out of the bytes of a project file already in memory; pfad becomes the
    // project's path.
    int Oeffnen(TBinaerLeser& leser, const std::string& pfad);
    // Writes the project file to pfad, or to the project's own path when pfad is null. The
    // stored ProjektDatei stays the project's own path. The previous file stays as it was when
    // anything fails; the result is then false. Nothing is written while a stored value lies
    // outside its range (WertePruefen).
    bool Speichern(const char* pfad = nullptr);
    // True when every stored input value of the project data and of every variant passes the
    // check the reader applies (VarianteWertePruefen); else false, and LetzterFehler
    // (WertUnmoeglich) names the variant, the record and the quantity.
    bool WertePruefen();
    // The bytes of the project file; false (the bytes are not to be used) for a project
    // without variant or when a record fails.
    bool Schreiben(TBinaerSchreiber& schreiber) const;
    // The path becomes the project's own path, then the project is saved there; when the
    // save fails the project keeps its previous path.
    bool SpeichernAls(const std::string& pfad);
    // Deletes the project file from the disk; the object is unchanged. False when a file
    // there could not be deleted.
    bool Loeschen() const;
    // Bytes to reserve for a save: (the variants' estimates + 8964) × 1.1.
    int Speicherbedarf() const;

    // The variant with this number becomes current: 1 found, 0 not (nothing changes).
    int ProjektAuswaehlen(int nummer);
    // Copies the variant at list position index into a new variant numbered with the
    // number of variants before the copy (above the highest number when a file left gaps)
    // and named "Variante %d"; it is added and becomes
    // current. Null (nothing changes) when no variant stands at that position.
    TProjekt* ProjektKopieren(int index);
    // Deletes the variant with this number, numbers the later ones down and makes variant 0
    // current; the two KfW variant numbers follow in every case.
    void ProjektLoeschen(int nummer);

    // The full paths; the fixed fields of the image hold them only as far as they fit.
    // Every file operation uses these, never a path read from a file.
    std::string ProjektPfad() const;
    std::string BeschreibungPfad() const;
    void ProjektPfadSetzen(const std::string& pfad);
    void BeschreibungPfadSetzen(const std::string& pfad);

    // File name of the project file without its folder, with its extension (from the last
    // dot) when the flag is not 0.
    std::string GetFileName(int mitErweiterung) const;
    // The same cut to 255 bytes and zero-terminated; ziel holds at least 256 bytes.
    void GetFileName(char* ziel, int mitErweiterung) const;
    // Folder of the project file with its trailing '/'; empty for a bare file name.
    std::string GetProjektPfad() const;
    // The same cut to groesse - 1 bytes and zero-terminated.
    void GetProjektPfad(char* ziel, std::size_t groesse) const;

    // Side files: name + suffix once, or name + suffix + one digit per variant. A missing
    // source is never a failure. An existing target of a copy is overwritten; a rename never
    // overwrites an existing target (it fails instead).
    // Copies fromBase + fromSuffix (+ digit 0 to 9) to toBase + toSuffix (+ digit); the first
    // failing copy ends with false.
    bool ZusatzFilesKopieren(const std::string& vonBasis, const std::string& nachBasis,
                             const std::string& vonSuffix, const std::string& nachSuffix,
                             bool einzeln) const;
    // Deletes base + suffix (+ digit 0 to 9); the first failing deletion ends with false.
    bool ZusatzFilesLoeschen(const std::string& basis, const std::string& suffix,
                             bool einzeln) const;
    // In the project's folder: deletes name + suffix + variante and moves the files of the
    // later digits one down. False when a deletion or a rename failed.
    bool ZusatzFilesUmbenennenVariante(int variante, const std::string& name,
                                       const std::string& suffix) const;
    // In the project's folder: copies name + suffix + von over name + suffix + nach.
    bool ZusatzFilesKopierenVariante(const std::string& name, const std::string& suffix, int von,
                                     int nach) const;

    // The KfW CO2 comparison of the two chosen variants; defined with that calculation.
    int KfWCO2Berechnen();

    // The variants, sorted by number; numbers run 0, 1, 2 ... without gaps, unless a file
    // read left gaps (numbers are never given twice).
    TISListImp<TProjekt>* Projekte = nullptr;
    // The current variant, one of Projekte; null while the project holds none.
    TProjekt* AktuellesProjekt = nullptr;
    // What the last successful Oeffnen repaired (VarianteReparieren), one line each,
    // Windows-1252, with the variant's name in front when the project has more than one; empty
    // when nothing was. The caller shows them (ReparaturHinweisZeigen) and takes the project
    // as changed, so that the repair reaches the file only when the user saves.
    std::vector<std::string> Reparaturen;
    // Why the last Oeffnen, Speichern or SpeichernAls did not succeed (the version of an
    // older file included); Grund Keiner after a success.
    TDateiFehler LetzterFehler;

private:
    std::string projektPfad_;
    std::string beschreibungPfad_;
    // The image of the last save; the next save writes into its memory again.
    TBinaerSchreiber speicherPuffer_;
};
