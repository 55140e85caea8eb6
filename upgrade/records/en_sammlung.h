// The collection record that heads a project file of the formats "EN_1.00" to "EN_3.00": the
// paths of the project and description files, the description, a counter and the variants.
#pragma once

#include "model/beschreibung.h"
#include "platform/kern/binio.h"
#include "platform/kern/container.h"
#include "upgrade/altformat.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#pragma pack(push, 1)
struct TGesamtProjektENDaten {
    char ProjektDatei[260];      // the path read, as far as it fits
    char BeschreibungDatei[260]; // the same with the extension "pbe"
    TBeschreibung Beschreibung;
    std::int16_t Zaehler;
    // Slots of the owned objects: ignored when read.
    std::uint32_t ProjekteZeiger;
    std::uint32_t AktuellesProjektZeiger;

    TGesamtProjektENDaten() { std::memset(static_cast<void*>(this), 0, sizeof *this); }
};
#pragma pack(pop)

static_assert(sizeof(TGesamtProjektENDaten) == 3834);
static_assert(std::is_trivially_copyable_v<TGesamtProjektENDaten>);
static_assert(offsetof(TGesamtProjektENDaten, BeschreibungDatei) == 260);
static_assert(offsetof(TGesamtProjektENDaten, Beschreibung) == 520);
static_assert(offsetof(TGesamtProjektENDaten, Zaehler) == 3824);
static_assert(offsetof(TGesamtProjektENDaten, ProjekteZeiger) == 3826);
static_assert(offsetof(TGesamtProjektENDaten, AktuellesProjektZeiger) == 3830);

// An EN collection whose variants are of the class Projekt; N is the class number (8 to 10).
// The variants are sorted by their numbers (a later one before an earlier one of the same
// number); the first one read is the current one.
template <class Projekt, int N> class TGesamtProjektEN : public TGesamtProjektENDaten {
public:
    using Bild = TGesamtProjektENDaten;
    static constexpr int Nummer = N;

    // Paths folder + "unbenannt.pro" and "unbenannt.pbe", the default description, counter 0,
    // no variant.
    explicit TGesamtProjektEN(const std::string& ordner) {
        Beschreibung = TBeschreibung();
        std::string basis = ordner;
        if (!basis.empty() && basis.back() != '/') {
            basis += '/';
        }
        PfadeSetzen(basis + "unbenannt.pro", basis + "unbenannt.pbe");
        Projekte = new TAltListe<Projekt>;
    }
    TGesamtProjektEN(const TGesamtProjektEN&) = delete;
    TGesamtProjektEN& operator=(const TGesamtProjektEN&) = delete;
    ~TGesamtProjektEN() { delete Projekte; }

    // Reads a project file of this format (see SammlungLesen for the results).
    int Oeffnen(TBinaerLeser& leser, const std::string& pfad) {
        return SammlungLesen<TGesamtProjektEN, Projekt>(leser, *this, pfad);
    }
    int Oeffnen(const std::string& pfad) {
        TBinaerLeser leser;
        if (!leser.DateiLesen(pfad)) {
            return 1;
        }
        return Oeffnen(leser, pfad);
    }

    // After reading: the path read and the same with the extension "pbe"; the slots are 0 and
    // the texts terminated.
    void NachDemLesen(const std::string& pfad) {
        ProjekteZeiger = 0;
        AktuellesProjektZeiger = 0;
        Beschreibung.TexteAbschliessen();
        PfadeSetzen(pfad, PfadMitErweiterung(pfad, ".pbe"));
    }

    void PfadeSetzen(const std::string& projekt, const std::string& beschreibung) {
        projektPfad_ = projekt;
        beschreibungPfad_ = beschreibung;
        TextKopieren(ProjektDatei, sizeof ProjektDatei, projekt);
        TextKopieren(BeschreibungDatei, sizeof BeschreibungDatei, beschreibung);
    }
    // The full paths; the fields hold them only as far as they fit.
    const std::string& ProjektPfad() const { return projektPfad_; }
    const std::string& BeschreibungPfad() const { return beschreibungPfad_; }

    TAltListe<Projekt>* Projekte = nullptr;
    Projekt* AktuellesProjekt = nullptr;

private:
    std::string projektPfad_;
    std::string beschreibungPfad_;
};
