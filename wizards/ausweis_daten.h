// The certificate statements that viruzo's certificate command exchanges with the certificate
// wizard byte for byte, and the wizard's start function.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#pragma pack(push, 1)
struct TEBAusweisDaten {
    TEBAusweisDaten() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

    // Enclosures of the certificate.
    std::uint8_t AnlageAnlagentechnik;
    std::uint8_t AnlageWaermebruecken;
    std::uint8_t AnlageDichtheit;
    std::uint8_t AnlageSommer;
    std::int16_t Energietraeger;     // entry of "Art der Beheizung", -1 none
    char EnergietraegerText[60];     // at most 59 characters
    std::int16_t Warmwasser;         // 0 zentral, 1 dezentral, 2 own text
    char WarmwasserText[50];         // at most 49 characters
    std::uint8_t ErneuerbareNutzung; // renewable energies used
    char ErneuerbareText[50];        // the source used
    double ErneuerbareAnteil;        // share of the heat demand, %
    std::int16_t Mindestluftwechsel; // 0 windows, 1 mechanical, 2 another kind
    char AndereLueftungsart[50];     // the other kind
    std::uint8_t Einzelnachweis;     // individual proofs made
    char EinzelnachweisText[3][50];
    std::uint8_t EinzelnachweisBeigefuegt;
    std::uint8_t Ausnahme; // an exception was granted
    char AusnahmeText[3][50];
    std::uint8_t AusnahmeBeigefuegt;
    std::uint8_t Befreiung; // an exemption was granted
    char BefreiungText[3][50];
    std::uint8_t BefreiungBeigefuegt;
    std::int16_t KfWBestaetigung;          // 0 none, 1 Energiesparhaus 60, 2 Energiesparhaus 40
    std::uint8_t Geaendert;                // out: the user changed something
    std::uint8_t NormaleInnentemperaturen; // in: 0 hides the plant and KfW pages
    // in: 1 for a building that is not residential, which hides the KfW page (the programme
    // confirms residential buildings only)
    std::uint8_t Nichtwohngebaeude;
};
#pragma pack(pop)

static_assert(sizeof(TEBAusweisDaten) == 690);
static_assert(std::is_trivially_copyable_v<TEBAusweisDaten>);
static_assert(offsetof(TEBAusweisDaten, Energietraeger) == 4);
static_assert(offsetof(TEBAusweisDaten, EnergietraegerText) == 6);
static_assert(offsetof(TEBAusweisDaten, Warmwasser) == 66);
static_assert(offsetof(TEBAusweisDaten, WarmwasserText) == 68);
static_assert(offsetof(TEBAusweisDaten, ErneuerbareNutzung) == 118);
static_assert(offsetof(TEBAusweisDaten, ErneuerbareText) == 119);
static_assert(offsetof(TEBAusweisDaten, ErneuerbareAnteil) == 169);
static_assert(offsetof(TEBAusweisDaten, Mindestluftwechsel) == 177);
static_assert(offsetof(TEBAusweisDaten, AndereLueftungsart) == 179);
static_assert(offsetof(TEBAusweisDaten, Einzelnachweis) == 229);
static_assert(offsetof(TEBAusweisDaten, EinzelnachweisText) == 230);
static_assert(offsetof(TEBAusweisDaten, EinzelnachweisBeigefuegt) == 380);
static_assert(offsetof(TEBAusweisDaten, Ausnahme) == 381);
static_assert(offsetof(TEBAusweisDaten, AusnahmeText) == 382);
static_assert(offsetof(TEBAusweisDaten, AusnahmeBeigefuegt) == 532);
static_assert(offsetof(TEBAusweisDaten, Befreiung) == 533);
static_assert(offsetof(TEBAusweisDaten, BefreiungText) == 534);
static_assert(offsetof(TEBAusweisDaten, BefreiungBeigefuegt) == 684);
static_assert(offsetof(TEBAusweisDaten, KfWBestaetigung) == 685);
static_assert(offsetof(TEBAusweisDaten, Geaendert) == 687);
static_assert(offsetof(TEBAusweisDaten, NormaleInnentemperaturen) == 688);
static_assert(offsetof(TEBAusweisDaten, Nichtwohngebaeude) == 689);

// The certificate wizard. The form writes the record itself when the user presses "Anzeigen"
// (Geaendert at every change while it is open); true exactly when it closed that way.
// `parent` is the caller's window handle (null leaves the owner window as it was).
bool StartEBAusweis(TEBAusweisDaten* daten, const char* hilfePfad, void* parent);
