#include "model/platziert_name.h"

#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"
#include "model/sommer.h"
#include "platform/kern/text.h"

#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

std::string Feld(const char* feld, std::size_t groesse) {
    return std::string(feld, strnlen(feld, groesse));
}

// "2,25 m²" in Windows-1252, as the envelope tree shows the area with a decimal comma.
std::string Flaeche(double a) {
    char t[48];
    std::snprintf(t, sizeof t, "%.2f", a);
    std::string s = t;
    for (char& c : s) {
        if (c == '.') {
            c = ',';
        }
    }
    return s + " m\xB2";
}

// The object's own name, as the envelope tree shows it; an object without one (a project of an
// older version) goes by its type's name.
template <class P> std::string EigenerName(const P& p) {
    std::string name = Feld(p.Name, sizeof p.Name);
    if (name.empty() && p.Typ != nullptr) {
        name = Feld(p.Typ->Name, sizeof p.Typ->Name);
    }
    return name;
}

bool IstFenster(const TTypNummer& t) {
    return t.Typ == TTypNummer::Fenster;
}

// The placed objects of a facade in the order of the envelope tree: each one placed on the
// facade itself, followed by the objects placed into it.
std::vector<TTypNummer> BaumFolge(const TProjekt& v, const TFassade& f) {
    std::vector<TTypNummer> folge;
    for (const TTypNummer& t : f.Elemente) {
        const TSListImp<TTypNummer>* einbauten = nullptr;
        int traeger = -1;
        if (IstFenster(t)) {
            if (const TPFenster* p = v.PFensterSuchen(t.Nummer)) {
                traeger = p->Traeger.Nummer;
                einbauten = &p->Einbauten;
            }
        } else if (const TPBauteil* p = v.PBauteilSuchen(t.Nummer)) {
            traeger = p->Traeger.Nummer;
            einbauten = &p->Einbauten;
        }
        if (einbauten == nullptr || traeger != -1) {
            continue;
        }
        folge.push_back(t);
        for (const TTypNummer& e : *einbauten) {
            folge.push_back(e);
        }
    }
    return folge;
}

// The name of the object the entry stands for, and whether there is one.
bool NameVon(const TProjekt& v, const TTypNummer& t, std::string& name) {
    if (IstFenster(t)) {
        if (const TPFenster* p = v.PFensterSuchen(t.Nummer)) {
            name = EigenerName(*p);
            return true;
        }
    } else if (const TPBauteil* p = v.PBauteilSuchen(t.Nummer)) {
        name = EigenerName(*p);
        return true;
    }
    return false;
}

// Counts the objects of the same kind and name as `selbst` on its facade. An object
// whose facade is missing from the variant is counted among the others without one.
template <class P>
int Nummer(const TProjekt& v, const P& selbst, bool fenster, const TISListImp<P>* alle) {
    const std::string name = EigenerName(selbst);
    std::vector<const P*> gleiche;
    const TFassade* fassade = v.FassadeSuchen(selbst.FassadenNummer);
    if (fassade != nullptr) {
        for (const TTypNummer& t : BaumFolge(v, *fassade)) {
            if (IstFenster(t) != fenster) {
                continue;
            }
            std::string n;
            if (NameVon(v, t, n) && n == name) {
                if constexpr (std::is_same_v<P, TPFenster>) {
                    gleiche.push_back(v.PFensterSuchen(t.Nummer));
                } else {
                    gleiche.push_back(v.PBauteilSuchen(t.Nummer));
                }
            }
        }
    }
    // Objects the facade's list does not hold (a damaged or half-built variant) follow in the
    // order of the variant's list, so that each still gets a number of its own.
    if (alle != nullptr) {
        for (const P* p : *alle) {
            if (p == nullptr || p->FassadenNummer != selbst.FassadenNummer ||
                EigenerName(*p) != name) {
                continue;
            }
            bool schon = false;
            for (const P* g : gleiche) {
                schon = schon || g == p;
            }
            if (!schon) {
                gleiche.push_back(p);
            }
        }
    }
    if (gleiche.size() < 2) {
        return 0;
    }
    for (std::size_t i = 0; i < gleiche.size(); ++i) {
        if (gleiche[i] == &selbst) {
            return int(i) + 1;
        }
    }
    return 0;
}

std::string MitNummer(std::string name, int nummer) {
    if (nummer > 0) {
        name += " (Nr. " + std::to_string(nummer) + ")";
    }
    return name;
}

template <class P>
std::string Bezeichnung(const TProjekt& v, const P& p, int nummer, bool mitFassade = true) {
    std::string klammer;
    auto dazu = [&klammer](const std::string& teil) {
        if (!teil.empty()) {
            klammer += (klammer.empty() ? "" : ", ") + teil;
        }
    };
    dazu(Feld(p.Kurzname, sizeof p.Kurzname));
    if (const TFassade* f = v.FassadeSuchen(p.FassadenNummer); f != nullptr && mitFassade) {
        dazu(Feld(f->Name, sizeof f->Name));
    }
    if (nummer > 0) {
        dazu("Nr. " + std::to_string(nummer));
    }
    dazu(Flaeche(p.A));
    return EigenerName(p) + " (" + klammer + ")";
}

} // namespace

int PlatziertNummer(const TProjekt& v, const TPFenster& f) {
    return Nummer(v, f, true, v.PFenster);
}

int PlatziertNummer(const TProjekt& v, const TPBauteil& b) {
    return Nummer(v, b, false, v.PBauteile);
}

int PlatziertNummer(const TProjekt& v, const TFassade& f) {
    if (v.Fassaden == nullptr) {
        return 0;
    }
    const std::string name = Feld(f.Name, sizeof f.Name);
    int vorher = 0;
    int gleiche = 0;
    bool gefunden = false;
    for (const TFassade* g : *v.Fassaden) {
        if (g == nullptr || Feld(g->Name, sizeof g->Name) != name) {
            continue;
        }
        ++gleiche;
        if (g == &f) {
            gefunden = true;
        }
        if (!gefunden) {
            ++vorher;
        }
    }
    return gefunden && gleiche > 1 ? vorher + 1 : 0;
}

std::string PlatziertName(const TProjekt& v, const TPFenster& f) {
    return MitNummer(EigenerName(f), PlatziertNummer(v, f));
}

std::string PlatziertName(const TProjekt& v, const TPBauteil& b) {
    return MitNummer(EigenerName(b), PlatziertNummer(v, b));
}

std::string PlatziertBezeichnung(const TProjekt& v, const TPFenster& f) {
    return Bezeichnung(v, f, PlatziertNummer(v, f));
}

std::string PlatziertBezeichnung(const TProjekt& v, const TPBauteil& b) {
    return Bezeichnung(v, b, PlatziertNummer(v, b));
}

std::string PlatziertBezeichnung(const TProjekt& v, const TFassade& f) {
    const int nummer = PlatziertNummer(v, f);
    return Feld(f.Name, sizeof f.Name) + " (" +
           (nummer > 0 ? "Nr. " + std::to_string(nummer) + ", " : std::string()) + Flaeche(f.A) +
           ")";
}

namespace {

// At most this many names in a sentence of the take-off; the rest are counted.
constexpr std::size_t kAbzugNamen = 3;

std::string Aufzaehlung(const std::vector<std::string>& namen) {
    std::string text;
    for (std::size_t i = 0; i < namen.size() && i < kAbzugNamen; ++i) {
        text += (i == 0 ? "" : "; ") + namen[i];
    }
    if (namen.size() > kAbzugNamen) {
        text += Utf8NachAnsi(" und ") + std::to_string(namen.size() - kAbzugNamen) +
                Utf8NachAnsi(" weitere");
    }
    return text;
}

// The elements named in a take-off all lie on the element's facade: their entries leave it out.
template <class P> std::string AbzugEintrag(const TProjekt& v, const P& p) {
    return Bezeichnung(v, p, PlatziertNummer(v, p), false);
}

std::vector<std::string> EinbautenNamen(const TProjekt& v, const TSListImp<TTypNummer>& e) {
    std::vector<std::string> namen;
    for (const TTypNummer& t : e) {
        if (IstFenster(t)) {
            if (const TPFenster* f = v.PFensterSuchen(t.Nummer)) {
                namen.push_back(AbzugEintrag(v, *f));
            }
        } else if (const TPBauteil* b = v.PBauteilSuchen(t.Nummer)) {
            namen.push_back(AbzugEintrag(v, *b));
        }
    }
    return namen;
}

} // namespace

std::string AbzugHinweis(const TProjekt& v, const TPBauteil& b) {
    const std::vector<std::string> abgezogen = EinbautenNamen(v, b.Einbauten);
    std::string text =
        abgezogen.empty()
            ? Utf8NachAnsi("Diesem Bauteil sind keine Unter-Bauteile zugeordnet: von der Fläche "
                           "wird nichts abgezogen.")
            : Utf8NachAnsi("Abgezogen werden die zugeordneten Unter-Bauteile: ") +
                  Aufzaehlung(abgezogen) + ".";
    // One line each: what is deducted, what is not.
    // Windows placed on the facade itself belong to no component: their areas count beside
    // the components' areas, so a component entered with them counts them twice.
    std::vector<std::string> lose;
    if (v.PFenster != nullptr) {
        for (const TPFenster* f : *v.PFenster) {
            if (f != nullptr && f->FassadenNummer == b.FassadenNummer && f->Traeger.Nummer == -1) {
                lose.push_back(AbzugEintrag(v, *f));
            }
        }
    }
    if (!lose.empty()) {
        const TFassade* fassade = v.FassadeSuchen(b.FassadenNummer);
        const std::string name =
            fassade != nullptr ? Feld(fassade->Name, sizeof fassade->Name) : std::string();
        text += Utf8NachAnsi("\nNicht abgezogen werden die Fenster direkt unter der Hüllfläche „") +
                name + Utf8NachAnsi("“: ") + Aufzaehlung(lose) +
                Utf8NachAnsi(". Geben Sie die Fläche ohne sie ein oder ordnen Sie sie im "
                             "Hüllflächenbaum diesem Bauteil zu.");
    }
    return text;
}

std::string AbzugHinweis(const TProjekt& v, const TPFenster& f) {
    const std::vector<std::string> abgezogen = EinbautenNamen(v, f.Einbauten);
    if (abgezogen.empty()) {
        return std::string();
    }
    return Utf8NachAnsi("Abgezogen werden die zugeordneten Unter-Bauteile: ") +
           Aufzaehlung(abgezogen) + ".";
}

std::string SWFensterBezeichnung(const TSWRaum& raum, const TISListImp<TSWFenster>& fenster,
                                 const TSWFenster& f) {
    const std::string name = Feld(f.Name, sizeof f.Name);
    int gleiche = 0;
    int nummer = 0;
    for (const TTypNummer& t : raum.Fenster) {
        const TSWFenster* g =
            fenster.FirstThat([&t](const TSWFenster& x) { return x.Nummer == t.Nummer; });
        if (g == nullptr || Feld(g->Name, sizeof g->Name) != name) {
            continue;
        }
        ++gleiche;
        if (g == &f) {
            nummer = gleiche;
        }
    }
    if (gleiche < 2 || nummer == 0) {
        return name;
    }
    return name + " (Nr. " + std::to_string(nummer) + ", " + Flaeche(f.A) + ")";
}
