// The operations of the build-up tree: new types (with the variant's climate and settings),
// the editors, copies, deleting one type or a whole group, types from the catalogues, the
// type's name copied to its placed items, renaming in place; and the table that routes the
// buttons, menus and tree notifications of both trees to their operations.
#include "main/editors/bauteil_editor.h"
#include "main/editors/editor_dienste.h"
#include "main/editors/fenster_editor.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/baum_operationen.h"
#include "main/shell/baum_operationen_texte.h"
#include "main/shell/bauteil_dialoge.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/katalog.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/platziert_name.h"
#include "model/projekt.h"
#include "platform/baumliste/baumliste.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/ressourcen.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

using baum_operationen::A;
using baum_operationen::Box;
using baum_operationen::Text;
using baum_operationen::Variante;
using baum_operationen::Warnung;

namespace {

std::string_view Name(const char (&n)[30]) {
    return std::string_view(n, strnlen(n, 29));
}

// The facade names of the variant and the one to preselect: the selected facade, the facade
// of the selected placed item, else the first.
void FassadenListe(const TProjekt& v, const TProjektDialog& d, TListenDaten& daten) {
    const int gewaehlt = d.Fassade    ? d.Fassade->Nummer
                         : d.PBauteil ? d.PBauteil->FassadenNummer
                         : d.PFenster ? d.PFenster->FassadenNummer
                                      : -1;
    daten.texte.clear();
    daten.auswahl = v.Fassaden->IsEmpty() ? -1 : 0;
    for (int i = 0; i < v.Fassaden->GetItemsInContainer(); ++i) {
        const TFassade* f = (*v.Fassaden)[i];
        // Facades may share a name: each entry says which one it is.
        daten.texte.push_back(PlatziertBezeichnung(v, *f));
        if (f->Nummer == gewaehlt) {
            daten.auswahl = i;
        }
    }
}

TFassade* GewaehlteFassade(const TProjekt& v, const TListenDaten& daten) {
    const int i = daten.auswahl;
    return i >= 0 && i < v.Fassaden->GetItemsInContainer() ? (*v.Fassaden)[i] : nullptr;
}

// Bytes of the variant's settings that a new component type takes: (first, last, target).
struct TByteBereich {
    int von, bis, ziel;
};
constexpr TByteBereich kEinstellungen[] = {{257, 261, 382}, {263, 266, 388}, {267, 269, 396},
                                           {270, 274, 400}, {278, 278, 407}, {283, 283, 381},
                                           {284, 284, 392}, {285, 285, 399}, {286, 286, 405}};

void EinstellungenKopieren(const TProjekt& v, TRBauteil& b) {
    const auto* q = reinterpret_cast<const std::uint8_t*>(static_cast<const TProjektDaten*>(&v));
    auto* z = reinterpret_cast<std::uint8_t*>(static_cast<TRBauteilAbbild*>(&b));
    for (const TByteBereich& r : kEinstellungen) {
        std::memcpy(z + r.ziel, q + r.von, std::size_t(r.bis - r.von + 1));
    }
}

} // namespace

// ---- New type ------------------------------------------------------------------------------

void TProjektDialog::BauteilaufbauNeu() {
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    TBauteilNeuStruct s;
    TextKopieren(s.Name, sizeof s.Name, LadeText(7182));
    s.Bauteil = RFenster ? 0 : 1;
    s.Fenster = RFenster ? 1 : 0;
    s.SofortZuordnen = 0;
    FassadenListe(*v, *this, s.Fassaden);
    TBauteilNeuDialog d(this, IDD_BAUTEIL_NEU, &s);
    if (d.Execute() != IDOK) {
        return;
    }
    TFassade* fassade = s.SofortZuordnen ? GewaehlteFassade(*v, s.Fassaden) : nullptr;
    TMDIClient* client = DialogClient(*this);
    if (s.Fenster != 1) {
        auto* b = new TRBauteil;
        TextKopieren(b->Name, sizeof b->Name, Name(s.Name));
        b->Klima = v->Klima;
        b->Temperaturen = v->Temperaturen;
        EinstellungenKopieren(*v, *b);
        v->BauteilNeu(b);
        const int gruppe = AufbauGruppe(b->Bauteilart);
        v->BaumZustand[gruppe] = 1;
        AufbauZeileAktuell = std::max(AufbauZeile(*v, gruppe, AUFBAU_GRUPPE), 0);
        BauteilaufbautenBaumFuellen();
        b->EnEV(v->WelcherNachweisEnEV(), v->WelchesVerfahren(), v->NormaleInnentemperatur != 0);
        if (fassade) {
            TPBauteil* p = v->PBauteilNeu(b, fassade, 1);
            fassade->BaumZustand = 1;
            HuellZeileAktuell = std::max(HuellZeile(*v, p->Nummer, HUELL_PBAUTEIL), 0);
            HuellflaechenBaumFuellen();
            ErgebnisseAnzeigen();
        }
        ProjektAlsGeaendertMarkieren();
        if (client) {
            TBauteilWindow* r = BauteilEditorOeffnen(*client, b, nullptr, 1);
            if (r && r->Dialog) {
                r->Dialog->CmTyp();
            }
        }
        return;
    }
    auto* f = new TRFenster;
    TextKopieren(f->Name, sizeof f->Name, Name(s.Name));
    TextKopieren(f->Bezeichnung, sizeof f->Bezeichnung, Name(s.Name));
    std::memcpy(f->Massnahmen, v->MassnahmeFenster, sizeof f->Massnahmen);
    v->FensterNeu(f);
    v->BaumZustand[9] = 1;
    AufbauZeileAktuell = std::max(AufbauZeile(*v, 9, AUFBAU_GRUPPE), 0);
    BauteilaufbautenBaumFuellen();
    if (fassade) {
        TPFenster* p = v->PFensterNeu(f, fassade, 1);
        fassade->BaumZustand = 1;
        HuellZeileAktuell = std::max(HuellZeile(*v, p->Nummer, HUELL_PFENSTER), 0);
        HuellflaechenBaumFuellen();
        ErgebnisseAnzeigen();
    }
    ProjektAlsGeaendertMarkieren();
    if (client) {
        FensterEditorOeffnen(*client, f, nullptr, 1);
    }
}

// ---- Editors -------------------------------------------------------------------------------

void TProjektDialog::BauteilaufbauAendern() {
    if (Gruppe >= 0) {
        Warnung(*this, "Wählen Sie ein Bauteil bzw. ein Fenster aus!", "Bauteil ändern");
        return;
    }
    AufbauEditorOeffnen();
}

void TProjektDialog::AufbauEditorOeffnen() {
    TMDIClient* client = DialogClient(*this);
    if (!client) {
        return;
    }
    if (RBauteil) {
        BauteilEditorOeffnen(*client, RBauteil, nullptr, 1);
    } else if (RFenster) {
        FensterEditorOeffnen(*client, RFenster, nullptr, 1);
    }
}

// ---- Copy ----------------------------------------------------------------------------------

void TProjektDialog::BauteilaufbauKopieren() {
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    if (Gruppe >= 0) {
        Warnung(*this, "Wählen Sie ein Bauteil bzw. ein Fenster aus!", "Bauteil kopieren");
        return;
    }
    if (!RBauteil && !RFenster) {
        return;
    }
    char name[30] = {};
    TextKopieren(name, sizeof name, Name(RBauteil ? RBauteil->Name : RFenster->Name));
    TBauteilNameDialog d(this, IDD_BAUTEIL_NAME, name, LadeText(7076).c_str());
    if (d.Execute() != IDOK) {
        return;
    }
    int zeile = -1;
    if (RBauteil) {
        auto* k = new TRBauteil(*RBauteil);
        k->Verwendungen.Flush();
        TextKopieren(k->Name, sizeof k->Name, Name(name));
        v->BauteilNeu(k);
        BauteilaufbautenBaumFuellen();
        zeile = AufbauZeile(*v, k->TypNummer, AUFBAU_BAUTEIL) - 2;
    } else {
        auto* k = new TRFenster(*RFenster);
        k->Verwendungen.Flush();
        TextKopieren(k->Name, sizeof k->Name, Name(name));
        v->FensterNeu(k);
        BauteilaufbautenBaumFuellen();
        zeile = AufbauZeile(*v, k->TypNummer, AUFBAU_FENSTER) - 2;
    }
    // The row two above the copy's; before the first row nothing is selected anew.
    if (zeile >= 0 && aufbauBaum_->Auswaehlen(zeile)) {
        AufbauZeileAktuell = zeile;
        AufbauAuswahlLesen();
    }
    ProjektAlsGeaendertMarkieren();
}

// ---- Delete --------------------------------------------------------------------------------

void TProjektDialog::BauteilaufbauLoeschen() {
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    auto fragen = [this](const std::string& text, const char* titelUtf8) {
        return Box(*this, text, A(titelUtf8), MB_OKCANCEL | MB_ICONWARNING) == IDOK;
    };
    auto fensterLoeschen = [v](TRFenster* f) {
        TypFensterSchliessen(*v, f);
        v->RFensterLoeschen(f->TypNummer);
    };
    auto bauteilLoeschen = [v](TRBauteil* b) {
        TypFensterSchliessen(*v, b);
        v->RBauteilLoeschen(b->TypNummer);
    };
    if (Gruppe == 9) {
        if (fragen(A("Alle Fenster werden gelöscht!\nAlle Fenster-Daten gehen verloren!"),
                   "Fenster löschen")) {
            NachweisfensterSchliessen();
            const std::vector<TRFenster*> typen(v->Fenster->begin(), v->Fenster->end());
            for (TRFenster* f : typen) {
                fensterLoeschen(f);
            }
            ProjektAenderungMelden(2, 0);
        }
    } else if (Gruppe >= 0 && Gruppe <= 8) {
        const int k = Gruppe;
        if (fragen(Text("Alle Bauteile des Typs \"%s\" werden gelöscht.\nAlle zugehörigen Daten "
                        "gehen verloren!",
                        LadeText(UINT(7137 + k)).c_str()),
                   "Bauteile löschen")) {
            NachweisfensterSchliessen();
            std::vector<TRBauteil*> typen;
            for (TRBauteil* b : *v->Bauteile) {
                if (AufbauGruppe(b->Bauteilart) == k) {
                    typen.push_back(b);
                }
            }
            for (TRBauteil* b : typen) {
                bauteilLoeschen(b);
            }
            ProjektAenderungMelden(2, 0);
        }
    } else if (RBauteil) {
        if (fragen(Text("Bauteil-Daten gehen verloren!\nBauteil \"%s\" sowie abhängige Bauteile "
                        "werden aus %s gelöscht!",
                        RBauteil->Name, v->Name),
                   "Projekt-Bauteil löschen")) {
            NachweisfensterSchliessen();
            bauteilLoeschen(RBauteil);
            ProjektAenderungMelden(2, 0);
        }
    } else if (RFenster) {
        if (fragen(Text("Fenster-Daten gehen verloren!\nFenster \"%s\" sowie abhängige Fenster "
                        "werden aus %s gelöscht!",
                        RFenster->Name, v->Name),
                   "Projekt-Bauteil löschen")) {
            NachweisfensterSchliessen();
            fensterLoeschen(RFenster);
            ProjektAenderungMelden(2, 0);
        }
    }
    // Whatever the answer, both trees are filled anew, the variant recomputed and the project
    // marked modified.
    BauteilaufbautenBaumFuellen();
    HuellflaechenBaumFuellen();
    v->UmfassungsflaecheBerechnen();
    v->EnEV();
    ErgebnisseAnzeigen();
    ProjektAlsGeaendertMarkieren();
}

// ---- From the catalogues ---------------------------------------------------------------------

void TProjektDialog::AusDatenbankEinfuegen() {
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    TBauteilEinfuegenStruct s;
    s.Bauteil = RFenster ? 0 : 1;
    s.Fenster = RFenster ? 1 : 0;
    s.SofortZuordnen = 0;
    FassadenListe(*v, *this, s.Fassaden);
    TBauteilEinfuegenDialog d(this, IDD_BAUTEIL_EINFUEGEN, &s);
    if (d.Execute() != IDOK) {
        return;
    }
    TFassade* ziel = s.SofortZuordnen ? GewaehlteFassade(*v, s.Fassaden) : nullptr;
    bool bestaetigt = false;
    if (s.Fenster != 1) {
        std::vector<TBauteilSchluessel> schluessel;
        if (KatalogWahl().Bauteile && KatalogWahl().Bauteile(this, schluessel)) {
            bestaetigt = true;
            for (const TBauteilSchluessel& k : schluessel) {
                if (v->BauteilEinfuegen(&k, BauteilKatalog, ziel) != 1) {
                    Warnung(*this, "Fehler in Bauteil-Datenbank!\nBauteil nicht gefunden!",
                            "Bauteil einfügen");
                }
            }
        }
    } else {
        std::vector<TFensterSchluessel> schluessel;
        if (KatalogWahl().Fenster && KatalogWahl().Fenster(this, schluessel)) {
            bestaetigt = true;
            for (const TFensterSchluessel& k : schluessel) {
                if (v->FensterEinfuegen(&k, FensterKatalog, ziel) != 1) {
                    Warnung(*this, "Fehler in Fenster-Datenbank!\nFenster nicht gefunden!",
                            "Fenster einfügen");
                }
            }
        }
    }
    if (!bestaetigt) {
        return;
    }
    AufbauZeileAktuell = 0;
    BauteilaufbautenBaumFuellen();
    if (ziel) {
        FassadeNeuBerechnen(*v, ziel);
        v->UmfassungsflaecheBerechnen();
        v->EnEV();
        ziel->BaumZustand = 1;
        HuellZeileAktuell = std::max(HuellZeile(*v, ziel->Nummer, HUELL_FASSADE), 0);
        HuellflaechenBaumFuellen();
        ErgebnisseAnzeigen();
    }
    AenderungAbschliessen();
}

// ---- Names -----------------------------------------------------------------------------------

void TProjektDialog::NameKopieren() {
    TProjekt* v = Variante();
    if (!v) {
        return;
    }
    if (Gruppe >= 0) {
        Warnung(*this, "Wählen Sie ein Bauteil bzw. ein Fenster aus!", "Name kopieren");
        return;
    }
    if (RBauteil) {
        int n = 0;
        for (const TTypNummer& e : RBauteil->Verwendungen) {
            if (e.Typ == TTypNummer::Fenster) {
                continue;
            }
            if (TPBauteil* p = v->PBauteilSuchen(e.Nummer)) {
                TextKopieren(p->Name, sizeof p->Name, Name(RBauteil->Name));
                ++n;
            }
        }
        if (n == 0) {
            Warnung(*this, "Keine zugehörigen Projekt-Bauteile definiert!", "Name kopieren");
            return;
        }
        HuellflaechenBaumFuellen();
        AenderungAbschliessen();
        Warnung(*this, "Die Namen der zugehörigen Projekt-Bauteile wurden geändert!",
                "Name kopieren");
        Markieren();
    } else if (RFenster) {
        int n = 0;
        for (const TTypNummer& e : RFenster->Verwendungen) {
            if (e.Typ != TTypNummer::Fenster) {
                continue;
            }
            if (TPFenster* p = v->PFensterSuchen(e.Nummer)) {
                TextKopieren(p->Name, sizeof p->Name, Name(RFenster->Name));
                ++n;
            }
        }
        if (n == 0) {
            Warnung(*this, "Keine zugehörigen Projekt-Fenster definiert!", "Name kopieren");
            return;
        }
        HuellflaechenBaumFuellen();
        AenderungAbschliessen();
        Warnung(*this, "Die Namen der zugehörigen Projekt-Fenster wurden geändert!",
                "Name kopieren");
        Markieren();
    }
}

void TProjektDialog::BauteilaufbauUmbenennen(TRBauteil* b, const char* text) {
    if (!b || !text) {
        return;
    }
    TextKopieren(b->Name, sizeof b->Name, std::string_view(text, strnlen(text, 29)));
    for (TWindow* w : BauteilWindows) {
        auto* r = dynamic_cast<TBauteilWindow*>(w);
        if (!r || !r->Dialog || !r->Dialog->Bauteil ||
            r->Dialog->Bauteil->TypNummer != b->TypNummer) {
            continue;
        }
        TBauteilDialog& e = *r->Dialog;
        // The editor's type and the copy it may restore both take the name.
        for (TRBauteil* t : {e.Bauteil, e.Sicherung.get()}) {
            if (t) {
                std::memcpy(t->Name, b->Name, sizeof t->Name);
            }
        }
        const auto& bereiche = e.Bauteil->Flaechenanteile;
        int bereich = 0;
        for (int i = 0; i < bereiche.GetItemsInContainer(); ++i) {
            if (bereiche[i] == e.Bereich) {
                bereich = i;
            }
        }
        char titel[250];
        std::snprintf(titel, sizeof titel, "Bauteilaufbau %s: Bereich %d von %d", b->Name,
                      bereich + 1, bereiche.GetItemsInContainer());
        r->SetCaption(titel);
    }
    AenderungAbschliessen();
}

void TProjektDialog::FensteraufbauUmbenennen(TRFenster* f, const char* text) {
    if (!f || !text) {
        return;
    }
    TextKopieren(f->Name, sizeof f->Name, std::string_view(text, strnlen(text, 29)));
    for (TWindow* w : FensterWindows) {
        auto* r = dynamic_cast<TFensterWindow*>(w);
        if (!r || !r->Dialog || !r->Dialog->Fenster ||
            r->Dialog->Fenster->TypNummer != f->TypNummer) {
            continue;
        }
        TFensterBearbeitenDialog& e = *r->Dialog;
        for (TRFenster* t : {e.Fenster, e.Sicherung.get()}) {
            if (t) {
                std::memcpy(t->Name, f->Name, sizeof t->Name);
            }
        }
        e.NameZeigen();
        char titel[250];
        std::snprintf(titel, sizeof titel, "Fensteraufbau %s", f->Name);
        r->SetCaption(titel);
    }
    AenderungAbschliessen();
}

// ---- Commands ----------------------------------------------------------------------------------

bool TProjektDialog::BaumBefehleFind(TEreignis& e) {
    using D = TProjektDialog;
    static const TAntworten<D> tabelle = [] {
        TAntworten<D> t;
        struct TEintrag {
            UINT id;
            void (D::*f)();
        };
        const TEintrag befehle[] = {
            // Envelope tree: buttons, popup menus 22 and 23, main menu.
            {105, &D::HuellflaecheNeu},
            {12000, &D::HuellflaecheNeu},
            {1080, &D::HuellflaecheNeu},
            {172, &D::HuellflaecheAendern},
            {12001, &D::HuellflaecheAendern},
            {12100, &D::HuellflaecheAendern},
            {1081, &D::HuellflaecheAendern},
            {118, &D::HuellflaecheKopieren},
            {12002, &D::HuellflaecheKopieren},
            {12102, &D::HuellflaecheKopieren},
            {1082, &D::HuellflaecheKopieren},
            {106, &D::HuellflaecheLoeschen},
            {12003, &D::HuellflaecheLoeschen},
            {12103, &D::HuellflaecheLoeschen},
            {1083, &D::HuellflaecheLoeschen},
            {114, &D::ProjektbauteilBewegen},
            {12101, &D::ProjektbauteilBewegen},
            {108, &D::HuellflaecheZuordnen},
            {12205, &D::HuellflaecheZuordnen},
            {117, &D::NeuZuordnen},
            {12206, &D::NeuZuordnen},
            {12004, &D::HuellflaechenDatenblatt},
            // Build-up tree: buttons, popup menu 24, main menu.
            {107, &D::BauteilaufbauNeu},
            {12200, &D::BauteilaufbauNeu},
            {1070, &D::BauteilaufbauNeu},
            {158, &D::BauteilaufbauAendern},
            {12202, &D::BauteilaufbauAendern},
            {1071, &D::BauteilaufbauAendern},
            {104, &D::BauteilaufbauKopieren},
            {12203, &D::BauteilaufbauKopieren},
            {1072, &D::BauteilaufbauKopieren},
            {109, &D::BauteilaufbauLoeschen},
            {12204, &D::BauteilaufbauLoeschen},
            {1073, &D::BauteilaufbauLoeschen},
            {103, &D::AusDatenbankEinfuegen},
            {12201, &D::AusDatenbankEinfuegen},
            {1074, &D::AusDatenbankEinfuegen},
            {11845, &D::NameKopieren},
        };
        for (const TEintrag& b : befehle) {
            t.Befehl(b.id, b.f);
        }
        t.Meldung(IDC_HUELLBAUM, BLN_ZEILE_KLICK, &D::HuellSpalteGeklickt)
            .Meldung(IDC_HUELLBAUM, BLN_ZEILE_AKTIVIERT, &D::HuellflaecheAendern)
            .Meldung(IDC_AUFBAUBAUM, BLN_ZEILE_KLICK, &D::BauteilaufbauAendern)
            .Meldung(IDC_AUFBAUBAUM, BLN_ZEILE_AKTIVIERT, &D::AufbauEditorOeffnen);
        return t;
    }();
    return tabelle.Suchen(this, e);
}
