// The operations of the envelope tree: facades new, changed, copied and deleted; placed
// components and windows opened in their editors, copied, moved, deleted, put into another
// item; types placed on a facade or into an item, or given to an item; the envelope data
// sheet. Each ends as every change of the project does.
#include "main/editors/bauteil_editor.h"
#include "main/editors/editor_dienste.h"
#include "main/editors/fenster_editor.h"
#include "main/shell/baum_operationen.h"
#include "main/shell/baum_operationen_texte.h"
#include "main/shell/bauteil_dialoge.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/berichtfenster_oeffnen.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/platziert_name.h"
#include "model/projekt.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/ressourcen.h"
#include "platform/kern/text.h"
#include "platform/qt/dialog_eingabe.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

using baum_operationen::A;
using baum_operationen::Box;
using baum_operationen::Text;
using baum_operationen::Variante;
using baum_operationen::Warnung;

namespace {

// The kind word of a type or placed item.
std::string Artwort(bool fenster) {
    // One of two resource texts: the one for windows when the flag is true, otherwise the one for
    // components.
    return LadeText(fenster ? 7087 : 7086);
}

TTypNummer Referenz(const TPBauteil* b, const TPFenster* f) {
    // A component takes precedence; when it is null the window must be non-null, since its number
    // is read unchecked. A component's reference carries its kind from Bauteilart().
    return b ? TTypNummer(int16_t(b->Bauteilart()), b->Nummer)
             : TTypNummer(TTypNummer::Fenster, f->Nummer);
}

TSListImp<TTypNummer>* EinbautenVon(TProjekt& v, TTypNummer t) {
    // Number -1 marks an empty reference, such as an element with no host; an unknown number also
    // yields null.
    if (t.Nummer == -1) {
        return nullptr;
    }
    if (t.Typ == TTypNummer::Fenster) {
        TPFenster* f = v.PFensterSuchen(t.Nummer);
        return f ? &f->Einbauten : nullptr;
    }
    TPBauteil* b = v.PBauteilSuchen(t.Nummer);
    return b ? &b->Einbauten : nullptr;
}

void FlaecheVon(TProjekt& v, TTypNummer t) {
    // Recomputes the area of the referenced element; a number with no record does nothing.
    if (t.Typ == TTypNummer::Fenster) {
        if (TPFenster* f = v.PFensterSuchen(t.Nummer)) {
            v.FlaecheBerechnen(f);
        }
    } else if (TPBauteil* b = v.PBauteilSuchen(t.Nummer)) {
        v.FlaecheBerechnen(b);
    }
}

// The facade choice of dialog 1004 for a placed item; null when it was cancelled.
TFassade* FassadeWaehlen(TWindow* eltern, TProjekt& v, const char* name, int fassade) {
    TBauteilFassadenZuordnenStruct s;
    // The placed item's name is copied bounded by the buffer size, since strnlen stops at that
    // size when the source has no terminator.
    TextKopieren(s.Name, sizeof s.Name, std::string_view(name, strnlen(name, sizeof s.Name)));
    for (int i = 0; i < v.Fassaden->GetItemsInContainer(); ++i) {
        const TFassade* f = (*v.Fassaden)[i];
        // Facades may share a name: each entry says which one it is.
        s.Fassaden.texte.push_back(PlatziertBezeichnung(v, *f));
        // The entry of the item's current facade is preselected; when no facade has that number
        // the choice keeps its default.
        if (f->Nummer == fassade) {
            s.Fassaden.auswahl = i;
        }
    }
    TBauteilFassadenZuordnenDialog d(eltern, IDD_BAUTEIL_FASSADE, &s);
    if (d.Execute() != IDOK) {
        return nullptr;
    }
    const int i = s.Fassaden.auswahl;
    // The choice is checked against the facade count after the dialog, and a choice out of range
    // is treated like a cancel.
    return i >= 0 && i < v.Fassaden->GetItemsInContainer() ? (*v.Fassaden)[i] : nullptr;
}

// The question before a placed element goes: only the placement is deleted (with what is
// placed into it), the type in the build-up tree stays for other placements.
template <class P>
std::string LoeschenFrage(const TProjekt& v, const P& p, const char* art, const char* unter) {
    // Fixed name arrays are read with strnlen, so a name filling its whole array is not read past
    // its end.
    std::string text = A(art) + " \"" + PlatziertBezeichnung(v, p) + A("\" wird aus ") +
                       std::string(v.Name, strnlen(v.Name, sizeof v.Name)) + A(" gelöscht!\n") +
                       A("Seine Flächenangaben gehen verloren");
    // The sentence about the type that stays is added only when the placement has a type.
    if (p.Typ) {
        text += A("; das Referenz-") + unter + " \"" +
                std::string(p.Typ->Name, strnlen(p.Typ->Name, sizeof p.Typ->Name)) +
                A("\" bleibt erhalten");
    }
    text += ".";
    // The warning about sub-items is added only when something is placed into the element.
    if (!p.Einbauten.IsEmpty()) {
        text += A("\nDie ihm zugeordneten Unter-Bauteile werden ebenfalls gelöscht!");
    }
    return text;
}

std::string LoeschenFrage(const TProjekt& v, const TPBauteil& b) {
    return LoeschenFrage(v, b, "Projekt-Bauteil", "Bauteil");
}

std::string LoeschenFrage(const TProjekt& v, const TPFenster& f) {
    return LoeschenFrage(v, f, "Projekt-Fenster", "Fenster");
}

} // namespace

// ---- New, change and the columns ---------------------------------------------------------

void TProjektDialog::HuellflaecheNeu() {
    // Without a current variant nothing happens, as in every operation below.
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    const int n = v->Fassaden->GetItemsInContainer();
    auto f = std::make_unique<TFassade>();
    // The new facade's number is the facade count and its name counts from one: with three facades
    // it gets number 3 and the name "Hüllfläche 4".
    f->Nummer = int16_t(n);
    char name[64];
    std::snprintf(name, sizeof name, "%s%s%d", A("Hüllfläche").c_str(), " ", n + 1);
    TextKopieren(f->Name, sizeof f->Name, name);
    // If the wizard returns 0 the unique_ptr frees the facade; only after success is ownership
    // released to the project's facade container.
    if (HuellflaecheBearbeiten(f.get()) == 0) {
        return;
    }
    TFassade* neu = f.release();
    v->Fassaden->Add(neu);
    // HuellZeile can give a negative row; std::max turns that into row 0.
    HuellZeileAktuell = std::max(HuellZeile(*v, neu->Nummer, HUELL_FASSADE), 0);
    HuellflaechenBaumFuellen();
    // The tree is filled first, then the facade and the project's results are computed before the
    // results are shown.
    FassadeNeuBerechnen(*v, neu);
    v->EnEV();
    ErgebnisseAnzeigen();
    // The wizard's binding marks the project modified; no notice follows.
    ProjektAlsGeaendertMarkieren();
}

void TProjektDialog::HuellflaecheAendern() {
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    TMDIClient* client = DialogClient(*this);
    // Exactly one branch runs, in this order: a selected facade, then a placed component with a
    // type, then a placed window with a type; the editors also need an MDI client.
    if (Fassade) {
        TFassade* f = Fassade;
        // Only result 1 counts as a change; any other result leaves tree and results as they were.
        if (HuellflaecheBearbeiten(f) == 1) {
            HuellflaechenBaumFuellen();
            FassadeNeuBerechnen(*v, f);
            v->EnEV();
            ErgebnisseAnzeigen();
            ProjektAenderungMelden(2, 0);
        }
    } else if (PBauteil && PBauteil->Typ && client) {
        BauteilEditorOeffnen(*client, PBauteil->Typ, PBauteil, 1);
    } else if (PFenster && PFenster->Typ && client) {
        TFensterWindow* r = FensterEditorOeffnen(*client, PFenster->Typ, PFenster, 1);
        // When the opened editor shows another placed window it is pointed at this one, with
        // number and row from the type, and refreshed.
        if (r && r->Dialog && r->Dialog->PFenster != PFenster) {
            r->Dialog->PFenster = PFenster;
            r->Dialog->PFNummer = PFenster->Nummer;
            r->Dialog->PFZeile = PFenster->Typ->GetIndexPFenster(PFenster->Nummer);
            // Aktualisieren is 1 only while ProjektfensterAktualisieren runs and is reset to 0
            // afterwards.
            r->Dialog->Aktualisieren = 1;
            r->Dialog->ProjektfensterAktualisieren();
            r->Dialog->Aktualisieren = 0;
        }
    }
}

void TProjektDialog::HuellSpalteGeklickt() {
    SpalteBearbeiten(huellBaum_->Klickspalte());
}

void TProjektDialog::SpalteBearbeiten(int spalte) {
    TProjekt* v = Variante();
    // Every column needs a current variant and a selected facade, placed component or placed
    // window.
    if (!v || !(Fassade || PBauteil || PFenster)) {
        return;
    }
    TMDIClient* client = DialogClient(*this);
    switch (spalte) {
    case 0:
        // Column 0 edits the selected item as a double click does through HuellflaecheAendern.
        HuellflaecheAendern();
        break;
    case 1: {
        if (Fassade) {
            Warnung(*this,
                    "Kurznamen können nur für Bauteile und Fenster, aber nicht für Hüllflächen "
                    "gesetzt werden!",
                    "Kurzname");
            break;
        }
        // Here no facade is selected, so the check above leaves a placed component or window, and
        // the component takes precedence.
        char* kurz = PBauteil ? PBauteil->Kurzname : PFenster->Kurzname;
        // The short name holds at most 10 characters plus its terminator; a longer text is cut to
        // fit the 11-byte field when copied back.
        char puffer[11] = {};
        TextKopieren(puffer, sizeof puffer, std::string_view(kurz, strnlen(kurz, 11)));
        TInputDialog d(this, "Kurzname eingeben", "Kurzname", puffer, sizeof puffer);
        if (d.Execute() == IDOK) {
            TextKopieren(kurz, 11, std::string_view(puffer, strnlen(puffer, sizeof puffer)));
            // Only the cell of the current row is updated; the tree is not refilled for a short
            // name.
            huellBaum_->ZellTextSetzen(HuellZeileAktuell, 1, puffer);
            AenderungAbschliessen();
        }
        break;
    }
    case 2:
        // A placed window's type cannot be changed in this column; it takes the warning and
        // nothing else.
        if (PFenster) {
            Warnung(*this, "Fenster-Typ läßt sich nicht ändern!", "Typ ändern");
            break;
        }
        HuellflaecheAendern();
        if (PBauteil && PBauteil->Typ && client) {
            // After HuellflaecheAendern has opened the editor, the editor window is fetched again
            // so that its type command can run.
            TBauteilWindow* r = BauteilEditorOeffnen(*client, PBauteil->Typ, PBauteil, 1);
            if (r && r->Dialog) {
                r->Dialog->CmTyp();
            }
        }
        break;
    case 3:
        if (Fassade) {
            Warnung(*this, "Hüllfläche wird aus den zugeordneten Bauteilen errechnet!",
                    "Fläche ändern");
            break;
        }
        // For a placed component this is all column 3 does.
        HuellflaecheAendern();
        // The component editor has no area dialog of its own yet: it shows the component.
        if (PFenster && PFenster->Typ && client) {
            TFensterWindow* r = FensterEditorOeffnen(*client, PFenster->Typ, PFenster, 1);
            if (r && r->Dialog) {
                // For a placed window the editor's own area dialog is opened.
                r->Dialog->FlaecheBearbeiten();
            }
        }
        break;
    default:
        break;
    }
}

// ---- Copy ----------------------------------------------------------------------------------

void TProjektDialog::HuellflaecheKopieren() {
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    if (Fassade) {
        // The copy's name is asked in a 30-byte buffer prefilled with the facade's name, so a
        // longer name is cut.
        char name[30] = {};
        TextKopieren(name, sizeof name,
                     std::string_view(Fassade->Name, strnlen(Fassade->Name, sizeof Fassade->Name)));
        TInputDialog d(this, A("Hüllfläche kopieren").c_str(), "Name", name, sizeof name);
        if (d.Execute() != IDOK) {
            return;
        }
        // When the project cannot copy the facade nothing further changes and no notice is sent.
        TFassade* k = v->FassadeKopieren(Fassade);
        if (!k) {
            return;
        }
        TextKopieren(k->Name, sizeof k->Name, std::string_view(name, strnlen(name, sizeof name)));
        // BaumZustand is set to 1 on the facade that receives the new item, as every insertion
        // below does.
        k->BaumZustand = 1;
        HuellZeileAktuell = std::max(HuellZeile(*v, k->Nummer, HUELL_FASSADE), 0);
        HuellflaechenBaumFuellen();
        ErgebnisseAnzeigen();
        AenderungAbschliessen();
    } else if (PBauteil || PFenster) {
        TPBauteil* b = PBauteil;
        TPFenster* f = PFenster;
        // The target facade is asked for with the item's own facade preselected; a cancel leaves
        // everything as it was.
        TFassade* ziel = FassadeWaehlen(this, *v, b ? b->Name : f->Name,
                                        b ? b->FassadenNummer : f->FassadenNummer);
        if (ziel) {
            ProjektbauteilKopieren(b, f, ziel);
        }
    }
}

void TProjektDialog::ProjektbauteilKopieren(TPBauteil* b, TPFenster* f, TFassade* ziel) {
    TProjekt* v = Variante();
    // Needs a target facade and a component or a window; a component takes precedence.
    if (!v || !ziel || !(b || f)) {
        return;
    }
    if (b) {
        v->PBauteilKopieren(b, ziel, 1);
    } else {
        v->PFensterKopieren(f, ziel, 1);
    }
    // The same two calls as AenderungAbschliessen, with the tree refilled and the results shown
    // between them.
    ProjektAlsGeaendertMarkieren();
    ziel->BaumZustand = 1;
    HuellZeileAktuell = std::max(HuellZeile(*v, ziel->Nummer, HUELL_FASSADE), 0);
    HuellflaechenBaumFuellen();
    ErgebnisseAnzeigen();
    ProjektAenderungMelden(2, 0);
}

void TProjektDialog::ProjektbauteilKopierenIn(TPBauteil* b, TPFenster* f, TPBauteil* hb,
                                              TPFenster* hf) {
    TProjekt* v = Variante();
    // Needs something to copy and a host to copy it into; for each pair a component takes
    // precedence.
    if (!v || !(b || f) || !(hb || hf)) {
        return;
    }
    if (b) {
        v->PBauteilKopieren(b, hb, hf);
    } else {
        v->PFensterKopieren(f, hb, hf);
    }
    ProjektAlsGeaendertMarkieren();
    // The row of the host's facade is selected; when that facade is not found the current row
    // stays.
    if (TFassade* fa = v->FassadeSuchen(hb ? hb->FassadenNummer : hf->FassadenNummer)) {
        fa->BaumZustand = 1;
        HuellZeileAktuell = std::max(HuellZeile(*v, fa->Nummer, HUELL_FASSADE), 0);
    }
    HuellflaechenBaumFuellen();
    ErgebnisseAnzeigen();
    ProjektAenderungMelden(2, 0);
}

// ---- Delete --------------------------------------------------------------------------------

void TProjektDialog::HuellflaecheLoeschen() {
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    if (Fassade) {
        TFassade* f = Fassade;
        // Only a facade with elements asks for confirmation; an empty facade is deleted at once.
        if (!f->Elemente.IsEmpty()) {
            const std::string text =
                Text("\"%s\" löschen? Die zugehörigen Projekt-Bauteile werden gelöscht!", f->Name);
            if (Box(*this, text, A("Gebäudehüllfläche löschen"), MB_YESNO | MB_ICONQUESTION) ==
                IDNO) {
                return;
            }
        }
        // Windows are closed before any record is deleted, because collecting them looks the
        // records up in the project and compares their pointers.
        NachweisfensterSchliessen();
        // Everything on the facade goes with it, and so do the windows that show it.
        FassadenFensterSchliessen(*v, *f);
        // The number is saved before FassadeLoeschen; the row of the facade before it is then
        // selected, and for facade 0 the current row stays.
        const int n = f->Nummer;
        v->FassadeLoeschen(f);
        if (n > 0) {
            HuellZeileAktuell = std::max(HuellZeile(*v, n - 1, HUELL_FASSADE), 0);
        }
        HuellflaechenBaumFuellen();
        ErgebnisseAnzeigen();
        AenderungAbschliessen();
        return;
    }
    if (!PBauteil && !PFenster) {
        return;
    }
    TPBauteil* b = PBauteil;
    TPFenster* f = PFenster;
    // The question depends on the item's kind, and OK is the only answer that goes on.
    const std::string text = b ? LoeschenFrage(*v, *b) : LoeschenFrage(*v, *f);
    const std::string titel = A(b ? "Projekt-Bauteil löschen" : "Projekt-Fenster löschen");
    if (Box(*this, text, titel, MB_OKCANCEL | MB_ICONWARNING) != IDOK) {
        return;
    }
    NachweisfensterSchliessen();
    // The element's own windows and those of the elements placed into it, which go with it.
    ElementFensterSchliessen(*v, Referenz(b, f));
    // The facade number is read before the element is deleted.
    const int fassade = b ? b->FassadenNummer : f->FassadenNummer;
    if (b) {
        v->PBauteilLoeschen(b->Nummer, 1);
    } else {
        v->PFensterLoeschen(f->Nummer, 1);
    }
    // When the facade's row is not found the current row stays.
    const int z = HuellZeile(*v, fassade, HUELL_FASSADE);
    if (z >= 0) {
        HuellZeileAktuell = z;
    }
    HuellflaechenBaumFuellen();
    // The enclosing area is recomputed before the project's results.
    v->UmfassungsflaecheBerechnen();
    v->EnEV();
    ErgebnisseAnzeigen();
    AenderungAbschliessen();
}

// ---- Move and make a sub-item --------------------------------------------------------------

void TProjektDialog::ProjektbauteilBewegen() {
    TProjekt* v = Variante();
    if (!v || !(PBauteil || PFenster)) {
        return;
    }
    TPBauteil* b = PBauteil;
    TPFenster* f = PFenster;
    // As in copying, the target is chosen in the facade dialog with the current facade
    // preselected.
    TFassade* ziel =
        FassadeWaehlen(this, *v, b ? b->Name : f->Name, b ? b->FassadenNummer : f->FassadenNummer);
    if (ziel) {
        ProjektbauteilVerschieben(b, f, ziel);
    }
}

void TProjektDialog::ProjektbauteilVerschieben(TPBauteil* b, TPFenster* f, TFassade* ziel) {
    TProjekt* v = Variante();
    if (!v || !ziel || !(b || f)) {
        return;
    }
    // References to the fields of whichever item moves, so the code below serves both kinds.
    int16_t& fassadenNummer = b ? b->FassadenNummer : f->FassadenNummer;
    TTypNummer& traeger = b ? b->Traeger : f->Traeger;
    // Moving onto its own facade is refused only for a top-level item; a sub-item may be moved
    // onto its own facade, which takes it out of its host.
    if (ziel->Nummer == fassadenNummer && traeger.Nummer == -1) {
        Warnung(*this, "Aktion nicht möglich!\nBauteil gehört bereits zur Hüllfläche!",
                "Bauteil verschieben");
        return;
    }
    ProjektAlsGeaendertMarkieren();
    // The item's reference and its old host are read before the item is changed.
    const TTypNummer t = Referenz(b, f);
    TFassade* alt = v->FassadeSuchen(fassadenNummer);
    const TTypNummer alterTraeger = traeger;
    fassadenNummer = ziel->Nummer;
    // The moved item has no host afterwards: it sits at the top of the target facade.
    traeger = TTypNummer(-1, -1);
    const TSListImp<TTypNummer>& einbauten = b ? b->Einbauten : f->Einbauten;
    // The items placed into it go along: each takes the target facade's number and moves from the
    // old facade's element list to the target's.
    const std::vector<TTypNummer> innen(einbauten.begin(), einbauten.end());
    for (const TTypNummer& e : innen) {
        if (e.Typ == TTypNummer::Fenster) {
            if (TPFenster* p = v->PFensterSuchen(e.Nummer)) {
                p->FassadenNummer = ziel->Nummer;
            }
        } else if (TPBauteil* p = v->PBauteilSuchen(e.Nummer)) {
            p->FassadenNummer = ziel->Nummer;
        }
        if (alt) {
            alt->Elemente.Detach(e);
        }
        ziel->Elemente.Add(e);
    }
    // A former host loses the item from its list and has its area recomputed.
    if (alterTraeger.Nummer != -1) {
        if (TSListImp<TTypNummer>* e = EinbautenVon(*v, alterTraeger)) {
            e->Detach(t);
        }
        FlaecheVon(*v, alterTraeger);
    }
    if (alt) {
        alt->Elemente.Detach(t);
    }
    ziel->Elemente.Add(t);
    ziel->BaumZustand = 1;
    // Both facades are recomputed; a facade that was not found is null and is skipped.
    FassadeNeuBerechnen(*v, alt);
    FassadeNeuBerechnen(*v, ziel);
    v->UmfassungsflaecheBerechnen();
    v->EnEV();
    // The moved item's own row is selected, looked up by its number and kind.
    HuellZeileAktuell = std::max(HuellZeile(*v, t.Nummer, b ? HUELL_PBAUTEIL : HUELL_PFENSTER), 0);
    HuellflaechenBaumFuellen();
    ErgebnisseAnzeigen();
    ProjektAenderungMelden(2, 0);
}

void TProjektDialog::ProjektbauteilUnterordnen(TPBauteil* b, TPFenster* f, TPBauteil* hb,
                                               TPFenster* hf) {
    TProjekt* v = Variante();
    // A component host must have a type, because the host's reference takes its kind from it.
    if (!v || !(b || f) || !(hb || hf) || (hb && !hb->Typ)) {
        return;
    }
    const TSListImp<TTypNummer>& einbauten = b ? b->Einbauten : f->Einbauten;
    const TTypNummer hostTraeger = hb ? hb->Traeger : hf->Traeger;
    // Only an item with nothing placed into it goes into a host that is not a sub-item itself,
    // which keeps nesting to one level.
    if (!einbauten.IsEmpty() || hostTraeger.Nummer != -1) {
        return;
    }
    const TTypNummer t = Referenz(b, f);
    // The host's reference uses its type's kind for a component and the window kind for a window.
    const TTypNummer host = hb ? TTypNummer(hb->Typ->Bauteilart, hb->Nummer)
                               : TTypNummer(TTypNummer::Fenster, hf->Nummer);
    TTypNummer& traeger = b ? b->Traeger : f->Traeger;
    // An item is never its own host, and one that is already in the host stays as it is.
    if (t == host || traeger == host) {
        return;
    }
    if (hb) {
        hb->BaumZustand = 1;
    } else {
        hf->BaumZustand = 1;
    }
    int16_t& fassadenNummer = b ? b->FassadenNummer : f->FassadenNummer;
    TFassade* alt = v->FassadeSuchen(fassadenNummer);
    TFassade* neu = v->FassadeSuchen(hb ? hb->FassadenNummer : hf->FassadenNummer);
    ProjektAlsGeaendertMarkieren();
    // The item takes its host's facade.
    fassadenNummer = hb ? hb->FassadenNummer : hf->FassadenNummer;
    const TTypNummer alterTraeger = traeger;
    traeger = host;
    (hb ? hb->Einbauten : hf->Einbauten).Add(t);
    if (alterTraeger.Nummer != -1) {
        if (TSListImp<TTypNummer>* e = EinbautenVon(*v, alterTraeger)) {
            e->Detach(t);
        }
        FlaecheVon(*v, alterTraeger);
    }
    // The host's area is recomputed now that the item is in its list.
    FlaecheVon(*v, host);
    // The item moves from its old facade's element list to the host's; when both are one facade it
    // is detached and added again.
    if (alt) {
        alt->Elemente.Detach(t);
    }
    if (neu) {
        neu->Elemente.Add(t);
        neu->BaumZustand = 1;
    }
    FassadeNeuBerechnen(*v, alt);
    FassadeNeuBerechnen(*v, neu);
    v->EnEV();
    if (neu) {
        HuellZeileAktuell = std::max(HuellZeile(*v, neu->Nummer, HUELL_FASSADE), 0);
    }
    HuellflaechenBaumFuellen();
    ErgebnisseAnzeigen();
    ProjektAenderungMelden(2, 0);
}

// ---- Types on the envelope -------------------------------------------------------------------

void TProjektDialog::HuellflaecheZuordnen() {
    // Needs a selected type; a selected facade takes precedence over a selected placed item.
    if (!RBauteil && !RFenster) {
        return;
    }
    if (Fassade) {
        TypAufHuellflaecheEinfuegen(RBauteil, RFenster, Fassade);
    } else if (PBauteil || PFenster) {
        TypInProjektbauteilEinfuegen(RBauteil, RFenster, PBauteil, PFenster);
    }
}

void TProjektDialog::TypAufHuellflaecheEinfuegen(TRBauteil* rb, TRFenster* rf, TFassade* ziel) {
    TProjekt* v = Variante();
    if (!v || !ziel || !(rb || rf)) {
        return;
    }
    // Artwort(!rb) picks the window word when no component type is given.
    const std::string titel = Text("%s einfügen", Artwort(!rb).c_str());
    const std::string text =
        Text("Einfügen von \"%s\" nach \"%s\"!", rb ? rb->Name : rf->Name, ziel->Name);
    if (Box(*this, text, titel, MB_OKCANCEL | MB_ICONWARNING) != IDOK) {
        return;
    }
    if (rb) {
        // The type becomes a new placed item on the facade.
        v->PBauteilNeu(rb, ziel, 1);
    } else {
        v->PFensterNeu(rf, ziel, 1);
    }
    HuellZeileAktuell = std::max(HuellZeile(*v, ziel->Nummer, HUELL_FASSADE), 0);
    ziel->BaumZustand = 1;
    HuellflaechenBaumFuellen();
    ErgebnisseAnzeigen();
    AenderungAbschliessen();
}

void TProjektDialog::TypInProjektbauteilEinfuegen(TRBauteil* rb, TRFenster* rf, TPBauteil* hb,
                                                  TPFenster* hf) {
    TProjekt* v = Variante();
    if (!v || !(rb || rf) || !(hb || hf) || (hb && !hb->Typ)) {
        return;
    }
    const std::string titel = Text("%s einfügen", Artwort(!rb).c_str());
    const char* hostName = hb ? hb->Name : hf->Name;
    // A host that is itself a sub-item is refused with a message, since an item placed into it
    // would be a second level.
    if ((hb ? hb->Traeger : hf->Traeger).Nummer != -1) {
        Box(*this,
            Text("Aktion nicht möglich!\n\"%s\" ist selbst ein Unter-Bauteil. Einem Unter-Bauteil "
                 "kann kein weiteres Unter-%s zugeordnet werden!",
                 hostName, Artwort(!rb).c_str()),
            titel, MB_OK | MB_ICONWARNING);
        return;
    }
    const std::string text =
        Text("Einfügen von \"%s\" nach \"%s\"!", rb ? rb->Name : rf->Name, hostName);
    if (Box(*this, text, titel, MB_OKCANCEL | MB_ICONWARNING) != IDOK) {
        return;
    }
    // Without the host's facade nothing is inserted, though the user has already confirmed.
    TFassade* fassade = v->FassadeSuchen(hb ? hb->FassadenNummer : hf->FassadenNummer);
    if (!fassade) {
        return;
    }
    ProjektAlsGeaendertMarkieren();
    const TTypNummer host = hb ? TTypNummer(hb->Typ->Bauteilart, hb->Nummer)
                               : TTypNummer(TTypNummer::Fenster, hf->Nummer);
    TTypNummer neu;
    if (rb) {
        TPBauteil* p = v->PBauteilNeu(rb, fassade, 1);
        // The new item is created on the host's facade and then linked to the host, whose list
        // receives its reference below.
        p->Traeger = host;
        neu = TTypNummer(rb->Bauteilart, p->Nummer);
    } else {
        TPFenster* p = v->PFensterNeu(rf, fassade, 1);
        p->Traeger = host;
        neu = TTypNummer(TTypNummer::Fenster, p->Nummer);
    }
    if (hb) {
        hb->Einbauten.Add(neu);
        hb->BaumZustand = 1;
    } else {
        hf->Einbauten.Add(neu);
        hf->BaumZustand = 1;
    }
    HuellflaechenBaumFuellen();
    ErgebnisseAnzeigen();
    ProjektAenderungMelden(2, 0);
}

void TProjektDialog::NeuZuordnen() {
    TypNeuZuordnen(RBauteil, RFenster, PBauteil, PFenster);
}

void TProjektDialog::TypNeuZuordnen(TRBauteil* rb, TRFenster* rf, TPBauteil* b, TPFenster* f) {
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    // The type must match the selected item's kind, and the item must have a type; otherwise only
    // a warning is shown.
    if (!((rb && b && b->Typ) || (rf && f && f->Typ))) {
        Warnung(*this, "Zuordnung zwischen Bauteil und Fenster nicht möglich!",
                "Bauteil/Fenster neu zuordnen");
        return;
    }
    // A missing component type means a window type is given, so the window word is used.
    const std::string wort = Artwort(rb == nullptr);
    const std::string titel = Text("%s neu zuordnen", wort.c_str());
    const std::string text =
        Text("Ordne dem Projekt-%s \"%s\"  das Referenz-%s \"%s\" zu!", wort.c_str(),
             rb ? b->Name : f->Name, wort.c_str(), rb ? rb->Name : rf->Name);
    if (Box(*this, text, titel, MB_OKCANCEL | MB_ICONWARNING) != IDOK) {
        return;
    }
    ProjektAlsGeaendertMarkieren();
    // The facade of the placed item, needed for its element list and its recomputation.
    TFassade* fassade = v->FassadeSuchen(rb ? b->FassadenNummer : f->FassadenNummer);
    if (rb) {
        // The reference is rebuilt with the new type's kind, detached from the facade and the old
        // type's uses and added to the facade and the new type's uses; with kind A changing to
        // kind B, (A, number) goes and (B, number) comes.
        TTypNummer t(b->Typ->Bauteilart, b->Nummer);
        const TTypNummer alt = t;
        if (fassade) {
            fassade->Elemente.Detach(t);
        }
        b->Typ->Verwendungen.Detach(t);
        b->Typ = rb;
        b->TypNummer = rb->TypNummer;
        t.Typ = rb->Bauteilart;
        if (fassade) {
            fassade->Elemente.Add(t);
        }
        rb->Verwendungen.Add(t);
        // The kind is part of the element's reference: its host's list and the host entry of
        // the items placed into it follow, so that no reference names the old kind.
        if (!(alt == t)) {
            // The list of placed components is ordered by kind.
            v->PBauteile->Sortieren();
            // The host's list gets the new reference only when the old one was found in it.
            if (TSListImp<TTypNummer>* e = EinbautenVon(*v, b->Traeger); e && e->Detach(alt)) {
                e->Add(t);
            }
            // Each item placed into it has its host reference set to the new one.
            for (const TTypNummer& e : b->Einbauten) {
                if (e.Typ == TTypNummer::Fenster) {
                    if (TPFenster* p = v->PFensterSuchen(e.Nummer)) {
                        p->Traeger = t;
                    }
                } else if (TPBauteil* p = v->PBauteilSuchen(e.Nummer)) {
                    p->Traeger = t;
                }
            }
        }
    } else {
        // A window keeps the window kind, so its reference is unchanged; it only moves from one
        // type's uses to the other's.
        const TTypNummer t(TTypNummer::Fenster, f->Nummer);
        f->Typ->Verwendungen.Detach(t);
        f->Typ = rf;
        f->TypNummer = rf->TypNummer;
        rf->Verwendungen.Add(t);
        // The window's own quantities come from its type.
        v->PFensterNeuBerechnen(rf, 1, 0);
    }
    HuellflaechenBaumFuellen();
    // The facade is recomputed after the tree is filled; a facade that was not found is null and
    // is skipped.
    FassadeNeuBerechnen(*v, fassade);
    v->EnEV();
    ErgebnisseAnzeigen();
    ProjektAenderungMelden(2, 0);
}

void TProjektDialog::HuellflaechenDatenblatt() {
    // The envelope table: the same checks, title and view as the main menu's command.
    if (TMDIClient* client = DialogClient(*this)) {
        // Opens the report window with this number only when the dialog has an MDI client.
        BerichtfensterOeffnen(*client, 2491);
    }
}
