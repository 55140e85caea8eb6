// The shared steps of the tree operations, and closing the windows of records that are about
// to be deleted. A window shows a record either by what it entered into the window registry
// or, for a report window, by its own source fields; both are asked.
#include "main/editors/bauteil_editor.h"
#include "main/editors/editor_dienste.h"
#include "main/editors/fenster_editor.h"
#include "main/report/datenwindow.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/baum_operationen.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"
#include "platform/qt/fenster_rahmen.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

// The envelope editing callable lives in this function-local static; HuellflaechenWizardSetzen
// replaces it and HuellflaecheBearbeiten calls it only when one is set.
THuellflaechenWizard& Wizard() {
    static THuellflaechenWizard w;
    return w;
}

// What a window shows, from the registry or from a report window's source.
TFensterInhalt Inhalt(TWindow* f) {
    // An entry in the window registry takes precedence over a report window's own source fields;
    // the entry is returned as a copy.
    if (const TFensterInhalt* i = FensterInhalt(f)) {
        return *i;
    }
    // A window that has no registry entry and is no TDatenWindow yields a default-constructed
    // content, which the callers compare against the records being deleted.
    TFensterInhalt i;
    if (auto* d = dynamic_cast<TDatenWindow*>(f)) {
        i.bauteil = d->RBauteil;
        i.pbauteil = d->PBauteil;
        i.fenster = d->RFenster;
        i.pfenster = d->PFenster;
    }
    return i;
}

// Closes a window of the lists. One that refuses leaves the lists all the same, so that no
// notice reaches it with a record that is gone.
void Schliessen(TWindow* f) {
    // When the child's own Schliessen returns true nothing more is done; when it refuses, or the
    // window is no MDI child, FensterAustragen takes it out of the lists.
    if (auto* kind = dynamic_cast<TMDIChild*>(f); kind && kind->Schliessen()) {
        return;
    }
    FensterAustragen(f);
}

template <class Bedingung> void ListeSchliessen(TFensterListe& liste, Bedingung bedingung) {
    // The loop runs over a copy because closing a window can change the list; the find check skips
    // a window that an earlier close in this same loop has already taken out.
    const TFensterListe kopie = liste;
    for (TWindow* f : kopie) {
        if (std::find(liste.begin(), liste.end(), f) != liste.end() && bedingung(f)) {
            Schliessen(f);
        }
    }
}

// The element and, at any depth, the elements placed into it.
void ElementeSammeln(TProjekt& v, TTypNummer t, std::set<const TPBauteil*>& bauteile,
                     std::set<const TPFenster*>& fenster, int tiefe) {
    const TSListImp<TTypNummer>* einbauten = nullptr;
    // The two sets double as visited marks: a record already inserted stops the walk, so an
    // element reached twice or through a cycle is handled once, and a number with no record ends
    // this branch.
    if (t.Typ == TTypNummer::Fenster) {
        TPFenster* p = v.PFensterSuchen(t.Nummer);
        if (!p || !fenster.insert(p).second) {
            return;
        }
        einbauten = &p->Einbauten;
    } else {
        TPBauteil* p = v.PBauteilSuchen(t.Nummer);
        if (!p || !bauteile.insert(p).second) {
            return;
        }
        einbauten = &p->Einbauten;
    }
    // The element itself is still collected past depth 64; only the elements placed into it are no
    // longer followed.
    if (tiefe > 64) {
        return;
    }
    // The placed list is copied before recursing, so the loop does not iterate the record's list
    // directly.
    const std::vector<TTypNummer> innen(einbauten->begin(), einbauten->end());
    for (const TTypNummer& e : innen) {
        ElementeSammeln(v, e, bauteile, fenster, tiefe + 1);
    }
}

void ElementeSchliessen(const std::set<const TPBauteil*>& bauteile,
                        const std::set<const TPFenster*>& fenster) {
    // Report windows are matched by the placed record they show, through Inhalt, so both registry
    // entries and report source fields count.
    ListeSchliessen(BauteilDatenWindows,
                    [&](TWindow* f) { return bauteile.count(Inhalt(f).pbauteil) > 0; });
    ListeSchliessen(FensterDatenWindows,
                    [&](TWindow* f) { return fenster.count(Inhalt(f).pfenster) > 0; });
    // An editor keeps its type; it forgets the placed element and takes another one of the
    // type at its next refresh.
    for (TWindow* w : BauteilWindows) {
        // Editors stay open; only their link to the placed element is reset, with the number and
        // the row set to -1.
        auto* r = dynamic_cast<TBauteilWindow*>(w);
        if (r && r->Dialog && bauteile.count(r->Dialog->PBauteil)) {
            r->Dialog->PBauteil = nullptr;
            r->Dialog->PBNummer = -1;
            r->Dialog->PBIndex = -1;
        }
    }
    for (TWindow* w : FensterWindows) {
        auto* r = dynamic_cast<TFensterWindow*>(w);
        if (r && r->Dialog && fenster.count(r->Dialog->PFenster)) {
            r->Dialog->PFenster = nullptr;
            r->Dialog->PFNummer = -1;
            r->Dialog->PFZeile = -1;
        }
    }
}

} // namespace

void FassadeNeuBerechnen(TProjekt& v, TFassade* f) {
    // A null facade is ignored, which lets callers pass the result of a facade lookup that found
    // nothing.
    if (!f) {
        return;
    }
    // The facade is recomputed from the project's placed lists and settings; the two solar-gain
    // fields are passed as bool by comparing with zero.
    f->GroessenBerechnenEnEV(v.PBauteile, v.PFenster, v.MeteorologischeDaten,
                             v.WelcherNachweisEnEV(), v.WelchesVerfahren(),
                             v.NormaleInnentemperatur, v.Fertighaus, v.MinFugenklasse,
                             v.SolareGewinneOpak != 0, v.SolareGewinneTWD != 0);
}

void AenderungAbschliessen() {
    // The project is marked modified before the change notice goes out.
    ProjektAlsGeaendertMarkieren();
    ProjektAenderungMelden(2, 0);
}

void NachweisfensterSchliessen() {
    // Each of the two global window pointers is closed; it is reset to null only if it still names
    // the same window afterwards, so a pointer that the close already changed is left as it is.
    for (TWindow** f : {&WaermeschutzWindow, &FeuchteschutzWindow}) {
        if (TWindow* w = *f) {
            Schliessen(w);
            if (*f == w) {
                *f = nullptr;
            }
        }
    }
}

void ElementFensterSchliessen(TProjekt& v, TTypNummer element) {
    std::set<const TPBauteil*> bauteile;
    std::set<const TPFenster*> fenster;
    // Depth starts at 0 for the element itself, so what is nested more than 64 levels below it is
    // not collected.
    ElementeSammeln(v, element, bauteile, fenster, 0);
    ElementeSchliessen(bauteile, fenster);
}

void FassadenFensterSchliessen(TProjekt& v, const TFassade& f) {
    std::set<const TPBauteil*> bauteile;
    std::set<const TPFenster*> fenster;
    // The facade's element list is copied, and every element on it is collected with everything
    // placed into it before any window is closed.
    const std::vector<TTypNummer> elemente(f.Elemente.begin(), f.Elemente.end());
    for (const TTypNummer& e : elemente) {
        ElementeSammeln(v, e, bauteile, fenster, 0);
    }
    ElementeSchliessen(bauteile, fenster);
}

void TypFensterSchliessen(TProjekt& v, TRBauteil* b) {
    if (!b) {
        return;
    }
    std::set<const TPBauteil*> bauteile;
    std::set<const TPFenster*> fenster;
    // Every use of the type is collected, so the windows of all placements of the type are
    // affected.
    const std::vector<TTypNummer> verwendungen(b->Verwendungen.begin(), b->Verwendungen.end());
    for (const TTypNummer& e : verwendungen) {
        ElementeSammeln(v, e, bauteile, fenster, 0);
    }
    ElementeSchliessen(bauteile, fenster);
    // Report windows in these three lists close when they show the type or compare it as either of
    // their two compared components.
    for (TFensterListe* l : {&BauteilDatenWindows, &PeriodenDatenWindows, &VergleichDatenWindows}) {
        ListeSchliessen(*l, [b](TWindow* f) {
            const TFensterInhalt i = Inhalt(f);
            auto* d = dynamic_cast<TDatenWindow*>(f);
            return i.bauteil == b ||
                   (d && (d->VergleichBauteil1 == b || d->VergleichBauteil2 == b));
        });
    }
    for (TFensterListe* l : {&BauteilGlaserWindows, &BauteilTempWindows}) {
        ListeSchliessen(*l, [b](TWindow* f) {
            const TFensterInhalt* i = FensterInhalt(f);
            // Glass and temperature windows are matched by registry entry only: by the type
            // pointer or by the section's type number equal to the type's number.
            return (i && i->bauteil == b) || (i && i->abschnitt.Typnummer == b->TypNummer);
        });
    }
    // Each of the two single comparison windows closes when either compared component is the type;
    // the global pointers themselves are not reset here.
    for (TWindow** w : {&TempVergleichWindow, &GlaserVergleichWindow}) {
        auto* d = dynamic_cast<TDatenWindow*>(*w);
        if (d && (d->VergleichBauteil1 == b || d->VergleichBauteil2 == b)) {
            Schliessen(d);
        }
    }
    ListeSchliessen(BauteilWindows, [b](TWindow* f) {
        auto* r = dynamic_cast<TBauteilWindow*>(f);
        if (!r || !r->Dialog || r->Dialog->Bauteil != b) {
            return false;
        }
        // Each editor of this type has its modified flag cleared as part of the match, before
        // Schliessen runs for it.
        r->Dialog->Geaendert = 0;
        return true;
    });
}

void TypFensterSchliessen(TProjekt& v, TRFenster* f) {
    if (!f) {
        return;
    }
    std::set<const TPBauteil*> bauteile;
    std::set<const TPFenster*> fenster;
    const std::vector<TTypNummer> verwendungen(f->Verwendungen.begin(), f->Verwendungen.end());
    for (const TTypNummer& e : verwendungen) {
        ElementeSammeln(v, e, bauteile, fenster, 0);
    }
    ElementeSchliessen(bauteile, fenster);
    // Window report windows close when the type they show is this window type.
    ListeSchliessen(FensterDatenWindows, [f](TWindow* w) { return Inhalt(w).fenster == f; });
    ListeSchliessen(FensterWindows, [f](TWindow* w) {
        auto* r = dynamic_cast<TFensterWindow*>(w);
        if (!r || !r->Dialog || r->Dialog->Fenster != f) {
            return false;
        }
        r->Dialog->Geaendert = 0;
        return true;
    });
}

THuellflaechenWizard HuellflaechenWizardSetzen(THuellflaechenWizard wizard) {
    // The previous callable is moved out and returned, then the new one moved in.
    THuellflaechenWizard vorher = std::move(Wizard());
    Wizard() = std::move(wizard);
    return vorher;
}

int TProjektDialog::HuellflaecheBearbeiten(TFassade* f) {
    // With no facade or no callable set the result is 0; callers take 0 as cancelled and, in
    // HuellflaecheAendern, only 1 as a change.
    return f && Wizard() ? Wizard()(*this, *f) : 0;
}

TMDIClient* DialogClient(TProjektDialog& d) {
    TProjektWindow* w = d.GetProjektWindow();
    // Null when the dialog has no project window.
    return w ? w->GetMDIClient() : nullptr;
}

TKatalogWahl& KatalogWahl() {
    // Created on first use and shared by every caller, like the wizard above.
    static TKatalogWahl w;
    return w;
}
