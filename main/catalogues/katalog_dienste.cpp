/*
 * Fills the hook tables that other modules read: the report makers behind commands 4000, 4005 and
 * 4010, the catalogue choices of the project and the window editor, and the component editor's
 * services. Each maker ignores its text and number arguments and opens or raises one catalogue
 * frame. The services are lambdas, so they hold no state of their own.
 */
#include "main/catalogues/katalog_dienste.h"

#include "main/catalogues/baustoff_datensatz.h"
#include "main/catalogues/baustoff_katalog.h"
#include "main/catalogues/bauteil_katalog.h"
#include "main/catalogues/fenster_katalog.h"
#include "main/editors/bauteil_editor.h"
#include "main/editors/editor_dienste.h"
#include "main/editors/fenster_editor_dienste.h"
#include "main/shell/baum_operationen.h"
#include "main/shell/berichtfenster_oeffnen.h"
#include "main/shell/shell_zustand.h"
#include "model/physics/baustoff.h"

void KatalogDiensteEinrichten() {
    BerichtFabrikSetzen(4000, [](TMDIClient& client, const char*, int) -> TWindow* {
        return BaustoffKatalogOeffnen(client);
    });
    BerichtFabrikSetzen(4005, [](TMDIClient& client, const char*, int) -> TWindow* {
        return FensterKatalogOeffnen(client);
    });
    BerichtFabrikSetzen(4010, [](TMDIClient& client, const char*, int) -> TWindow* {
        return BauteilKatalogOeffnen(client);
    });
    KatalogWahl().Bauteile = BauteileWaehlen;
    KatalogWahl().Fenster = FensterSammeln;
    FensterEditorDienste().FensterWaehlen = FensterWaehlen;
    TEditorDienste& d = EditorDienste();
    // A record an editor stored shows in its catalogue's list at once, not only after the
    // next search.
    d.KatalogGeaendert = [] {
        // Either frame may be closed or its dialog already gone; only a live dialog is refilled.
        for (TDateiWindow* w : {FensterKatalogRahmen(), BauteilKatalogRahmen()}) {
            if (w && w->Dialog && w->Dialog->IsWindow()) {
                w->Dialog->ListeFuellen();
            }
        }
    };
    d.BaustoffwahlOeffnen = [](TBauteilDialog& editor) {
        // An editor without a frame opens no material chooser.
        TMDIClient* client = editor.Rahmen ? editor.Rahmen->GetMDIClient() : nullptr;
        if (client) {
            BaustoffWahlOeffnen(*client);
        }
    };
    d.BaustoffBearbeiten = [](TWindow* eltern, TBaustoff& kopie, bool) {
        // The flag argument is ignored; only IDOK counts as stored.
        return BaustoffDatensatzZeigen(eltern, kopie, 0) == IDOK;
    };
    d.BaustoffgruppeWaehlen = [](TWindow* eltern) {
        TBaustoffGruppeStruct daten;
        // Group names 1 to 13 become rows 0 to 12, so the returned row index is one below the
        // name's index; row 0 is chosen first, and -1 means the dialog was cancelled.
        for (int g = 1; g <= 13; ++g) {
            daten.Gruppen.texte.emplace_back(BaustoffGruppenNamen[g]);
        }
        daten.Gruppen.auswahl = 0;
        TBaustoffGruppeDialog dialog(eltern, IDD_BAUSTOFF_GRUPPE, &daten);
        if (dialog.Execute() != IDOK) {
            return -1;
        }
        return daten.Gruppen.auswahl;
    };
}
