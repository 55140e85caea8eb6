#pragma once

// A layer of a component section: a material plus the layer's results. The same record is a
// node of the moisture calculation: its values belong to the layer's inner face. Period index
// [0] condensation period, [1] evaporation period.

#include "model/physics/baustoff.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The 250 bytes of the layer image that follow the material image (file offsets 379 to 628).
struct TSchichtWerte {
    double Theta[2];         // temperature at the inner face, per period
    double Theta_Verlauf[3]; // winter, summer light, summer dark
    double p_s[2];           // saturation vapour pressure, Pa
    double p[2];             // vapour partial pressure (Glaser curve), Pa
    double mu;
    int16_t muObererWert; // 1 when mu is the material's muMax
    double s_d;           // m
    double s_dBisAussen;  // s_d from the inner face to the outer surface, m
    double s_dTauebene;   // s_d coordinate of the condensation plane starting here, m
    double g_ein[2];      // kg/(m²·h)
    double g_aus[2];
    double m_W[2]; // kg/m²
    double m_V;
    double t_V_innen; // h
    double t_V_aussen;
    int16_t TauStatus[2]; // 0 none, 1 plane (first face of a zone), -1 further face of a zone
    double Flaechenmasse; // kg/m²; -1.0 when the layer does not count
    int16_t SchichtNr;    // 0 innermost; sort key
    int16_t HeindlArt;    // 0 storing, 1 air layer, 2 not computable
    double R_Heindl;
    double b_Heindl;
    double k_Heindl;
    double CC;
    double SS;
    double CS_plus_SC;
    double CS_minus_SC;
};

#pragma pack(pop)

// Offsets within the layer image (the material image comes first).
constexpr std::size_t SchichtOffset(std::size_t werteOffset) {
    return sizeof(TBaustoffBild) + werteOffset;
}
static_assert(sizeof(TBaustoffBild) + sizeof(TSchichtWerte) == 629);
static_assert(SchichtOffset(offsetof(TSchichtWerte, Theta)) == 379);
static_assert(SchichtOffset(offsetof(TSchichtWerte, Theta_Verlauf)) == 395);
static_assert(SchichtOffset(offsetof(TSchichtWerte, p_s)) == 419);
static_assert(SchichtOffset(offsetof(TSchichtWerte, p)) == 435);
static_assert(SchichtOffset(offsetof(TSchichtWerte, mu)) == 451);
static_assert(SchichtOffset(offsetof(TSchichtWerte, muObererWert)) == 459);
static_assert(SchichtOffset(offsetof(TSchichtWerte, s_d)) == 461);
static_assert(SchichtOffset(offsetof(TSchichtWerte, s_dBisAussen)) == 469);
static_assert(SchichtOffset(offsetof(TSchichtWerte, s_dTauebene)) == 477);
static_assert(SchichtOffset(offsetof(TSchichtWerte, g_ein)) == 485);
static_assert(SchichtOffset(offsetof(TSchichtWerte, g_aus)) == 501);
static_assert(SchichtOffset(offsetof(TSchichtWerte, m_W)) == 517);
static_assert(SchichtOffset(offsetof(TSchichtWerte, m_V)) == 533);
static_assert(SchichtOffset(offsetof(TSchichtWerte, t_V_innen)) == 541);
static_assert(SchichtOffset(offsetof(TSchichtWerte, t_V_aussen)) == 549);
static_assert(SchichtOffset(offsetof(TSchichtWerte, TauStatus)) == 557);
static_assert(SchichtOffset(offsetof(TSchichtWerte, Flaechenmasse)) == 561);
static_assert(SchichtOffset(offsetof(TSchichtWerte, SchichtNr)) == 569);
static_assert(SchichtOffset(offsetof(TSchichtWerte, HeindlArt)) == 571);
static_assert(SchichtOffset(offsetof(TSchichtWerte, R_Heindl)) == 573);
static_assert(SchichtOffset(offsetof(TSchichtWerte, b_Heindl)) == 581);
static_assert(SchichtOffset(offsetof(TSchichtWerte, k_Heindl)) == 589);
static_assert(SchichtOffset(offsetof(TSchichtWerte, CC)) == 597);
static_assert(SchichtOffset(offsetof(TSchichtWerte, SS)) == 605);
static_assert(SchichtOffset(offsetof(TSchichtWerte, CS_plus_SC)) == 613);
static_assert(SchichtOffset(offsetof(TSchichtWerte, CS_minus_SC)) == 621);

class TSchicht : public TBaustoff, public TSchichtWerte {
public:
    static constexpr std::size_t BildGroesse = 629;

    TSchicht();
    TSchicht(const TSchicht&) = default;
    TSchicht& operator=(const TSchicht&) = default;

    bool operator==(const TSchicht& s) const { return SchichtNr == s.SchichtNr; }
    bool operator<(const TSchicht& s) const { return SchichtNr < s.SchichtNr; }

    // The material part becomes a copy of b (its thickness included); the layer fields stay.
    void BaustoffZuweisen(const TBaustoff& b) { TBaustoff::operator=(b); }

    // Reads the record form (line count, 629-byte image, lines). False when any part is cut
    // short or the count is negative; the image is taken over only when it was read whole.
    bool Oeffnen(TBinaerLeser& f);
    // Writes the record form; true only when everything was written whole.
    bool Speichern(TBinaerSchreiber& f) const;
    int Speicherbedarf() const;

    // Heat-storage values of the layer for the period T (h).
    void WaermespeicherBerechnen(double T);

    // The 629-byte image as stored (description-list slot 0) and back.
    void BildSchreiben(unsigned char* ziel) const;
    void BildLesen(const unsigned char* quelle);

    TSchichtWerte& Werte() { return *this; }
    const TSchichtWerte& Werte() const { return *this; }
};

// List predicate: the layer's number equals the int16 that p designates.
bool SchichtListCondFunc1(const TSchicht& s, void* p);
