#include "upgrade/catalogues/katalog_umwandlung.h"

#include "platform/kern/text.h"

#include "model/dateikopf.h"
#include "platform/kern/binio.h"
#include "upgrade/records/v1.h"
#include "upgrade/records/v2.h"
#include "upgrade/records/v3.h"
#include "upgrade/records/v4.h"
#include "upgrade/records/v5.h"
#include "upgrade/records/v6.h"
#include "upgrade/records/v7.h"
#include "upgrade/steps/convert_en1.h"
#include "upgrade/steps/convert_en2.h"
#include "upgrade/steps/convert_v2.h"
#include "upgrade/steps/convert_v3.h"
#include "upgrade/steps/convert_v4.h"
#include "upgrade/steps/convert_v5.h"
#include "upgrade/steps/convert_v6.h"
#include "upgrade/steps/convert_v7.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <system_error>
#include <type_traits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

bool SicherungsnameSuchen(const std::string& pfad, char* ext, std::size_t n,
                          std::string& sicherung) {
    if (!ext || n < 4) {
        return false;
    }
    for (int k = 99; k <= 999; ++k) {
        char kandidat[8];
        if (k == 99) {
            std::snprintf(kandidat, sizeof kandidat, "BAK");
        } else {
            std::snprintf(kandidat, sizeof kandidat, "%d", k);
        }
        const std::string name = fs::path(pfad).replace_extension(kandidat).string();
        struct stat st;
        if (::lstat(SystemPfad(name).c_str(), &st) == 0 || errno != ENOENT) {
            continue; // anything there, or nothing we can be sure about
        }
        std::snprintf(ext, n, "%s", kandidat);
        sicherung = name;
        return true;
    }
    return false;
}

bool OhneErsetzenUmbenennen(const std::string& von, const std::string& nach) {
    if (::renameat2(AT_FDCWD, SystemPfad(von).c_str(), AT_FDCWD, SystemPfad(nach).c_str(),
                    RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A filesystem without the flag: a hard link fails on an existing name as well.
    if (::link(SystemPfad(von).c_str(), SystemPfad(nach).c_str()) != 0) {
        return false;
    }
    if (::unlink(SystemPfad(von).c_str()) != 0) {
        ::unlink(SystemPfad(nach).c_str());
        return false;
    }
    return true;
}

namespace {

// ---- The element chains ----

struct TKette {
    std::string ordner;
    int index = 0;
    std::int32_t* zaehler = nullptr; // the counter of the catalogue file being built

    const char* o() const { return ordner.c_str(); }
};

// Fix-up A: the key of a 1.00 component type after its step to 2.00.
void KeyAusTyp(TBauteilVersion2& b, int index) {
    b.Schluessel.Datenbank = std::int16_t(index);
    b.Schluessel.Untergruppe = 0;
    b.Schluessel.Nummer = 0;
    const int art = b.V1.Bauteilart;
    if (art == 0 || art == 1) {
        b.Schluessel.Gruppe = 1;
    } else if (art >= 2 && art <= 6) {
        b.Schluessel.Gruppe = std::int16_t(art);
    } else if (art >= 7 && art <= 9) {
        b.Schluessel.Gruppe = 7;
    }
}

// Fix-up D: hatch numbers of the layers of a maker's component type.
void SchichtSchraffuren(TRBauteilVersion4& b, int index) {
    if (index != 1) {
        return;
    }
    for (TEinfachBauteilVersion4* a : b.Flaechenanteile) {
        const int n = a->Schichten.GetItemsInContainer();
        for (int k = 0; k < n; ++k) {
            for (TSchichtVersion4* s : a->Schichten) {
                if (s->Werte.SchichtNr != k) {
                    continue;
                }
                if (s->Baustoff.Schluessel.Gruppe == 2) {
                    s->Baustoff.Grafiknummer = 15;
                } else if (s->Baustoff.Schluessel.Gruppe == 4) {
                    s->Baustoff.Grafiknummer = 16;
                }
            }
        }
    }
}

// Fix-up E: hatch numbers of a material of a 1.00 to 3.00 catalogue. The maker text is compared
// with its terminating zero, so a longer text does not match.
void BaustoffSchraffur(TBaustoffVersion4& b) {
    static const char heidelberger[] = "Heidelberger D\xe4mmsysteme";
    static_assert(sizeof heidelberger == 25);
    if (std::memcmp(b.Hersteller[0], heidelberger, sizeof heidelberger) == 0) {
        b.Grafiknummer = 14;
    }
    switch (b.Schluessel.Gruppe) {
    case 2:
        b.Grafiknummer = 15;
        break;
    case 4:
        b.Grafiknummer = 16;
        break;
    case 10:
        b.Grafiknummer = 4;
        break;
    }
}

// Fix-up F: the joint-permeability class of a window type of a 1.00 to 6.00 catalogue.
void Fugenklasse(TRFenster& f, int index) {
    if (index != 2) {
        f.Fugenklasse = 3;
    }
}

// Component types, from the format named on to the current record.
std::unique_ptr<TRBauteil> BauteilAb7(const TRBauteilVersion7& b, const TKette& k) {
    auto neu = std::make_unique<TRBauteil>();
    TConvert_InENV1(k.o(), "").ConvertRBauteil(neu.get(), &b, nullptr);
    return neu;
}
std::unique_ptr<TRBauteil> BauteilAb6(const TRBauteilVersion6& b, const TKette& k) {
    TRBauteilVersion7 v7;
    TConvert_InV7(k.o(), "").ConvertRBauteil(&v7, &b);
    return BauteilAb7(v7, k);
}
std::unique_ptr<TRBauteil> BauteilAb5(const TRBauteilVersion5& b, const TKette& k) {
    TRBauteilVersion6 v6;
    TConvert_InV6(k.o(), "").ConvertRBauteil(&v6, &b);
    return BauteilAb6(v6, k);
}
std::unique_ptr<TRBauteil> BauteilAb4(const TRBauteilVersion4& b, const TKette& k) {
    TRBauteilVersion5 v5;
    TConvert_InV5(k.o(), "").ConvertRBauteil(&v5, &b, nullptr);
    return BauteilAb5(v5, k);
}
std::unique_ptr<TRBauteil> BauteilAb3(const TBauteilVersion3& b, const TKette& k) {
    TRBauteilVersion4 v4;
    TConvert_InV4(k.o(), "").ConvertBauteil(&v4, &b, nullptr, nullptr);
    SchichtSchraffuren(v4, k.index);
    return BauteilAb4(v4, k);
}
std::unique_ptr<TRBauteil> BauteilAb2(const TBauteilVersion2& b, const TKette& k,
                                      bool aus1 = false) {
    TBauteilVersion3 v3;
    TConvert_InV3(k.o(), "").ConvertBauteil(&v3, &b, nullptr);
    v3.WSVO(0, 0, 1);
    if (aus1) {
        // Fix-up C: a 1.00 component type takes the next running id of the file.
        ++*k.zaehler;
        v3.Schluessel.LaufendeNummer = *k.zaehler;
    }
    return BauteilAb3(v3, k);
}
std::unique_ptr<TRBauteil> BauteilAb1(const TBauteilVersion1& b, const TKette& k) {
    TBauteilVersion2 v2;
    TConvert_InV2(k.o(), "").ConvertBauteil(&v2, &b);
    KeyAusTyp(v2, k.index);
    return BauteilAb2(v2, k, true);
}

// Materials.
std::unique_ptr<TBaustoff> BaustoffAb7(const TBaustoffVersion7& b, const TKette& k) {
    auto neu = std::make_unique<TBaustoff>();
    TConvert_InENV1(k.o(), "").ConvertBaustoff(neu.get(), &b);
    return neu;
}
std::unique_ptr<TBaustoff> BaustoffAb6(const TBaustoffVersion6& b, const TKette& k) {
    TBaustoffVersion7 v7;
    TConvert_InV7(k.o(), "").ConvertBaustoff(&v7, &b);
    return BaustoffAb7(v7, k);
}
std::unique_ptr<TBaustoff> BaustoffAb4(const TBaustoffVersion4& b, const TKette& k) {
    TBaustoffVersion6 v6;
    TConvert_InV5(k.o(), "").ConvertBaustoff(&v6, &b);
    return BaustoffAb6(v6, k);
}
std::unique_ptr<TBaustoff> BaustoffAb3(const TBaustoffVersion3& b, const TKette& k) {
    TBaustoffVersion4 v4;
    TConvert_InV4(k.o(), "").ConvertBaustoff(&v4, &b);
    BaustoffSchraffur(v4);
    return BaustoffAb4(v4, k);
}
std::unique_ptr<TBaustoff> BaustoffAb1_2(const TBaustoffVersion1_2& b, const TKette& k) {
    TBaustoffVersion3 v3;
    TConvert_InV3(k.o(), "").ConvertBaustoff(&v3, &b);
    return BaustoffAb3(v3, k);
}

// Window types.
std::unique_ptr<TRFenster> FensterAb8(const TRFensterVersion8& f, const TKette& k) {
    auto neu = std::make_unique<TRFenster>();
    TConvert_InENV2(k.o(), "").ConvertRFenster(neu.get(), &f);
    return neu;
}
std::unique_ptr<TRFenster> FensterAb7(const TRFensterVersion7& f, const TKette& k) {
    TRFensterVersion8 v8;
    TConvert_InENV1(k.o(), "").ConvertRFenster(&v8, &f);
    return FensterAb8(v8, k);
}
std::unique_ptr<TRFenster> FensterAb6(const TRFensterVersion6& f, const TKette& k) {
    TRFensterVersion7 v7;
    TConvert_InV7(k.o(), "").ConvertRFenster(&v7, &f);
    auto neu = FensterAb7(v7, k);
    Fugenklasse(*neu, k.index);
    return neu;
}
std::unique_ptr<TRFenster> FensterAb3(const TFensterVersion3& f, const TKette& k) {
    TRFensterVersion6 v6;
    TConvert_InV4(k.o(), "").ConvertFenster(&v6, &f, nullptr, nullptr);
    return FensterAb6(v6, k);
}
std::unique_ptr<TRFenster> FensterAb1_2(const TFensterVersion1_2& f, const TKette& k) {
    TFensterVersion3 v3;
    TConvert_InV3(k.o(), "").ConvertFenster(&v3, &f);
    return FensterAb3(v3, k);
}

// ---- The common scheme ----

struct TDateiArt {
    int ersterIndex;
    const char* namen[4];
    std::int16_t typen[4];
};

constexpr TDateiArt BaustoffDateien = {0,
                                       {"bs_din.dat", "bs_qks.dat", "bs_anw.dat", "bs_bak.dat"},
                                       {DateitypBaustoffeDIN, DateitypBaustoffeHersteller,
                                        DateitypBaustoffeAnwender, DateitypBaustoffeSicherung}};
constexpr TDateiArt FensterDateien = {
    0,
    {"fnst_din.dat", "fnst_qks.dat", "fnst_anw.dat", "fnst_bak.dat"},
    {DateitypFensterDIN, DateitypFensterHersteller, DateitypFensterAnwender,
     DateitypFensterSicherung}};
constexpr TDateiArt BauteilDateien = {1,
                                      {"bt_qks.dat", "bt_anw.dat", nullptr, nullptr},
                                      {DateitypBauteileHersteller, DateitypBauteileAnwender, 0, 0}};

template <class Katalog> const TDateiArt& DateienVon() {
    if constexpr (std::is_same_v<Katalog, TBaustoffDatei>) {
        return BaustoffDateien;
    } else if constexpr (std::is_same_v<Katalog, TFensterDatei>) {
        return FensterDateien;
    } else {
        return BauteilDateien;
    }
}

// A folder beside the catalogue files for the new file; removed with everything in it.
class TArbeitsordner {
public:
    explicit TArbeitsordner(const std::string& ordner) {
        std::string muster = SystemPfad((fs::path(ordner) / ".kvwandel-XXXXXX").string());
        if (::mkdtemp(muster.data())) {
            pfad_ = UmgebungsPfad(muster);
        }
    }
    ~TArbeitsordner() {
        if (!pfad_.empty()) {
            std::error_code e;
            fs::remove_all(SystemPfad(pfad_), e);
        }
    }
    const std::string& Pfad() const { return pfad_; }

private:
    std::string pfad_;
};

std::string MitTrenner(const std::string& ordner) {
    if (!ordner.empty() && ordner.back() != '/') {
        return ordner + '/';
    }
    return ordner;
}

// Reads the old file of the index in place, carries its records along `weiter`, writes the new
// file beside it, moves the old one to the backup name, the new one into place, and loads it
// into the catalogue.
template <class Katalog, class Alt, class Weiter>
TKatalogUmwandlung Umwandeln(Katalog& katalog, const std::string& ordner, int index,
                             std::initializer_list<int> indexe, bool mitZaehler, char* ext,
                             std::size_t n, Weiter weiter) {
    const TDateiArt& art = DateienVon<Katalog>();
    bool erlaubt = false;
    for (int i : indexe) {
        erlaubt = erlaubt || i == index;
    }
    const int slot = index - art.ersterIndex;
    if (!erlaubt || slot < 0 || slot > 3 || !art.namen[slot]) {
        return TKatalogUmwandlung::NichtsZuTun;
    }
    const std::string pfad = MitTrenner(ordner) + art.namen[slot];
    struct stat st;
    if (::lstat(SystemPfad(pfad).c_str(), &st) != 0 && errno == ENOENT) {
        return TKatalogUmwandlung::NichtsZuTun;
    }

    TBinaerLeser leser;
    if (!leser.DateiLesen(pfad)) {
        return TKatalogUmwandlung::Fehlgeschlagen;
    }
    TDateiKopf kopf;
    if (kopf.Lesen(leser, art.typen[slot], 0) != 1) {
        return TKatalogUmwandlung::Fehlgeschlagen;
    }
    std::int32_t zaehler = -1;
    if (mitZaehler && !leser.Lies(zaehler)) {
        return TKatalogUmwandlung::Fehlgeschlagen;
    }

    TArbeitsordner arbeit(fs::path(pfad).parent_path().string());
    if (arbeit.Pfad().empty()) {
        return TKatalogUmwandlung::Fehlgeschlagen;
    }
    Katalog neu(arbeit.Pfad());
    neu.Zaehler[slot] = zaehler;
    TKette kette{MitTrenner(ordner), index, &neu.Zaehler[slot]};
    while (!leser.AmEnde()) {
        Alt alt;
        // A record cut short or damaged makes the whole file unusable: nothing is written.
        if (alt.Oeffnen(leser) != 0) {
            return TKatalogUmwandlung::Fehlgeschlagen;
        }
        auto aktuell = weiter(alt, kette);
        if constexpr (std::is_same_v<Katalog, TBauteilDatei>) {
            // Renumbered in its group and given the next running id; the temporary file is
            // written each time. A type whose key names no component catalogue is not kept.
            if (neu.Einfuegen(aktuell.get())) {
                aktuell.release();
            } else if (aktuell->Schluessel.Datenbank == 1 || aktuell->Schluessel.Datenbank == 2) {
                return TKatalogUmwandlung::Fehlgeschlagen;
            }
        } else {
            auto* e = aktuell.release();
            neu.Liste.Add(e);
            if constexpr (std::is_same_v<Katalog, TBaustoffDatei>) {
                neu.Namensliste.Add(TBSZeiger(e));
            } else {
                neu.Namensliste.Add(TRFensterZeiger(e));
            }
        }
    }
    if (!neu.Speichern(index)) {
        return TKatalogUmwandlung::Fehlgeschlagen;
    }

    std::string sicherung;
    if (!SicherungsnameSuchen(pfad, ext, n, sicherung) ||
        !OhneErsetzenUmbenennen(pfad, sicherung)) {
        return TKatalogUmwandlung::Fehlgeschlagen;
    }
    if (!OhneErsetzenUmbenennen(neu.Pfad[slot], pfad)) {
        // Put the old file back where it was.
        OhneErsetzenUmbenennen(sicherung, pfad);
        return TKatalogUmwandlung::Fehlgeschlagen;
    }
    return katalog.Oeffnen(index) == 0 ? TKatalogUmwandlung::Fertig
                                       : TKatalogUmwandlung::Fehlgeschlagen;
}

} // namespace

// ---- The members ----

#define KV_BAUTEIL(name, Alt, kette, zaehler)                                                      \
    TKatalogUmwandlung TConvert_InENV1::name(TBauteilDatei* katalog, short index, char* ext,       \
                                             std::size_t n) {                                      \
        if (!katalog) {                                                                            \
            return TKatalogUmwandlung::NichtsZuTun;                                                \
        }                                                                                          \
        return Umwandeln<TBauteilDatei, Alt>(*katalog, OrdnerPfad(), index, {1, 2}, zaehler, ext,  \
                                             n,                                                    \
                                             [](const Alt& a, TKette& k) { return kette(a, k); }); \
    }

KV_BAUTEIL(ConvertBauteilDateiV1_ENV1, TBauteilVersion1, BauteilAb1, false)
KV_BAUTEIL(ConvertBauteilDateiV2_ENV1, TBauteilVersion2, BauteilAb2, true)
KV_BAUTEIL(ConvertBauteilDateiV3_ENV1, TBauteilVersion3, BauteilAb3, true)
KV_BAUTEIL(ConvertBauteilDateiV4_ENV1, TRBauteilVersion4, BauteilAb4, true)
KV_BAUTEIL(ConvertBauteilDateiV5_ENV1, TRBauteilVersion5, BauteilAb5, true)
KV_BAUTEIL(ConvertBauteilDateiV6_ENV1, TRBauteilVersion6, BauteilAb6, true)
KV_BAUTEIL(ConvertBauteilDateiV7_ENV1, TRBauteilVersion7, BauteilAb7, true)
#undef KV_BAUTEIL

#define KV_BAUSTOFF(name, Alt, kette, ...)                                                         \
    TKatalogUmwandlung TConvert_InENV1::name(TBaustoffDatei* katalog, short index, char* ext,      \
                                             std::size_t n) {                                      \
        if (!katalog) {                                                                            \
            return TKatalogUmwandlung::NichtsZuTun;                                                \
        }                                                                                          \
        return Umwandeln<TBaustoffDatei, Alt>(                                                     \
            *katalog, OrdnerPfad(), index, {__VA_ARGS__}, true, ext, n,                            \
            [](const Alt& a, TKette& k) { return kette(a, k); });                                  \
    }

KV_BAUSTOFF(ConvertBaustoffDateiV1_2_ENV1, TBaustoffVersion1_2, BaustoffAb1_2, 0, 1, 2)
KV_BAUSTOFF(ConvertBaustoffDateiV3_ENV1, TBaustoffVersion3, BaustoffAb3, 0, 1, 2)
KV_BAUSTOFF(ConvertBaustoffDateiV4_ENV1, TBaustoffVersion4, BaustoffAb4, 0, 1, 2)
KV_BAUSTOFF(ConvertBaustoffDateiV6_ENV1, TBaustoffVersion6, BaustoffAb6, 0, 1, 2)
KV_BAUSTOFF(ConvertBaustoffDateiV7_ENV1, TBaustoffVersion7, BaustoffAb7, 0, 1, 2, 3)
#undef KV_BAUSTOFF

#define KV_FENSTER(name, Alt, kette, ...)                                                          \
    TKatalogUmwandlung TConvert_InENV2::name(TFensterDatei* katalog, short index, char* ext,       \
                                             std::size_t n) {                                      \
        if (!katalog) {                                                                            \
            return TKatalogUmwandlung::NichtsZuTun;                                                \
        }                                                                                          \
        return Umwandeln<TFensterDatei, Alt>(*katalog, OrdnerPfad(), index, {__VA_ARGS__}, true,   \
                                             ext, n,                                               \
                                             [](const Alt& a, TKette& k) { return kette(a, k); }); \
    }

KV_FENSTER(ConvertFensterDateiV1_2_ENV2, TFensterVersion1_2, FensterAb1_2, 0, 1, 2)
KV_FENSTER(ConvertFensterDateiV3_ENV2, TFensterVersion3, FensterAb3, 0, 1, 2)
KV_FENSTER(ConvertFensterDateiV6_ENV2, TRFensterVersion6, FensterAb6, 0, 1, 2)
KV_FENSTER(ConvertFensterDateiV7_ENV2, TRFensterVersion7, FensterAb7, 0, 1, 2, 3)
KV_FENSTER(ConvertFensterDateiENV1_ENV2, TRFensterVersion8, FensterAb8, 0, 1, 2, 3)
#undef KV_FENSTER

// ---- viruzo's table of codes ----

TKatalogUmwandlung BaustoffKatalogUmwandeln(TBaustoffDatei& katalog, int code, int index,
                                            const std::string& ordner, char* ext, std::size_t n) {
    TConvert_InENV1 s(ordner.c_str(), "");
    const short i = short(index);
    switch (code) {
    case 3:
        return s.ConvertBaustoffDateiV1_2_ENV1(&katalog, i, ext, n);
    case 4:
        return s.ConvertBaustoffDateiV3_ENV1(&katalog, i, ext, n);
    case 5:
        return s.ConvertBaustoffDateiV4_ENV1(&katalog, i, ext, n);
    case 7:
        return s.ConvertBaustoffDateiV6_ENV1(&katalog, i, ext, n);
    case 8:
        return s.ConvertBaustoffDateiV7_ENV1(&katalog, i, ext, n);
    }
    return TKatalogUmwandlung::NichtsZuTun;
}

TKatalogUmwandlung FensterKatalogUmwandeln(TFensterDatei& katalog, int code, int index,
                                           const std::string& ordner, char* ext, std::size_t n) {
    TConvert_InENV2 s(ordner.c_str(), "");
    const short i = short(index);
    switch (code) {
    case 3:
        return s.ConvertFensterDateiV1_2_ENV2(&katalog, i, ext, n);
    case 4:
        return s.ConvertFensterDateiV3_ENV2(&katalog, i, ext, n);
    case 7:
        return s.ConvertFensterDateiV6_ENV2(&katalog, i, ext, n);
    case 8:
        return s.ConvertFensterDateiV7_ENV2(&katalog, i, ext, n);
    case 9:
        return s.ConvertFensterDateiENV1_ENV2(&katalog, i, ext, n);
    }
    return TKatalogUmwandlung::NichtsZuTun;
}

TKatalogUmwandlung BauteilKatalogUmwandeln(TBauteilDatei& katalog, int code, int index,
                                           const std::string& ordner, char* ext, std::size_t n) {
    TConvert_InENV1 s(ordner.c_str(), "");
    const short i = short(index);
    switch (code) {
    case 2:
        return s.ConvertBauteilDateiV1_ENV1(&katalog, i, ext, n);
    case 3:
        return s.ConvertBauteilDateiV2_ENV1(&katalog, i, ext, n);
    case 4:
        return s.ConvertBauteilDateiV3_ENV1(&katalog, i, ext, n);
    case 5:
        return s.ConvertBauteilDateiV4_ENV1(&katalog, i, ext, n);
    case 6:
        return s.ConvertBauteilDateiV5_ENV1(&katalog, i, ext, n);
    case 7:
        return s.ConvertBauteilDateiV6_ENV1(&katalog, i, ext, n);
    case 8:
        return s.ConvertBauteilDateiV7_ENV1(&katalog, i, ext, n);
    }
    return TKatalogUmwandlung::NichtsZuTun;
}
