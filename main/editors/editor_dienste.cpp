#include "main/editors/editor_dienste.h"

#include "main/editors/bauteil_editor.h"
#include "main/editors/fenster_editor.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_anwendung.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster.h"

#include <algorithm>

int GrafikErneuern = 0;

TEditorDienste& EditorDienste() {
    static TEditorDienste dienste;
    return dienste;
}

void EditorAenderungMelden(int was, int quelle) {
    if (EditorDienste().AenderungMelden) {
        EditorDienste().AenderungMelden(was, quelle);
        return;
    }
    for (TWindow* w : BauteilWindows) {
        w->PostMessage(WM_PROJEKTAENDERUNG, WPARAM(was), LPARAM(quelle));
    }
}

void EditorKatalogGeaendert() {
    if (EditorDienste().KatalogGeaendert) {
        EditorDienste().KatalogGeaendert();
    }
}

void KatalogEditorenFolgen() {
    for (TWindow* w : BauteilWindows) {
        if (auto* f = dynamic_cast<TBauteilWindow*>(w); f && f->Dialog) {
            f->Dialog->KatalogsatzFolgen();
        }
    }
    for (TWindow* w : FensterWindows) {
        if (auto* f = dynamic_cast<TFensterWindow*>(w); f && f->Dialog) {
            f->Dialog->KatalogsatzFolgen();
        }
    }
}

bool KatalogEntwurfOffen(const TRBauteil* typ) {
    for (TWindow* w : BauteilWindows) {
        if (auto* f = dynamic_cast<TBauteilWindow*>(w);
            typ && f && f->Dialog && f->Dialog->Katalogsatz && f->Dialog->Bauteil == typ) {
            return true;
        }
    }
    return false;
}

bool KatalogEntwurfOffen(const TRFenster* typ) {
    for (TWindow* w : FensterWindows) {
        if (auto* f = dynamic_cast<TFensterWindow*>(w);
            typ && f && f->Dialog && f->Dialog->Katalogsatz && f->Dialog->Fenster == typ) {
            return true;
        }
    }
    return false;
}

void EntwurfFensterSchliessen(const void* entwurf) {
    for (TFensterListe* liste :
         {&BauteilDatenWindows, &PeriodenDatenWindows, &VergleichDatenWindows,
          &BauteilGlaserWindows, &BauteilTempWindows, &FensterDatenWindows}) {
        for (TWindow* f : TFensterListe(*liste)) {
            const TFensterInhalt* i = FensterInhalt(f);
            if (i && entwurf && (i->bauteil == entwurf || i->fenster == entwurf) &&
                std::find(liste->begin(), liste->end(), f) != liste->end()) {
                FensterSchliessen(f);
            }
        }
    }
}

void ProjektAlsGeaendertMarkieren() {
    ProjektGeaendert = 1;
    if (StatusZeile) {
        StatusZeile->SetFeldText(StatusZeile->GeaendertFeld, LadeText(7061).c_str());
    }
}
