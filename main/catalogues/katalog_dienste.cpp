#include "main/catalogues/katalog_dienste.h"

#include "main/catalogues/baustoff_datensatz.h"
#include "main/catalogues/baustoff_katalog.h"
#include "main/editors/bauteil_editor.h"
#include "main/editors/editor_dienste.h"
#include "main/shell/berichtfenster_oeffnen.h"
#include "main/shell/shell_zustand.h"
#include "model/physics/baustoff.h"

void KatalogDiensteEinrichten() {
    BerichtFabrikSetzen(4000, [](TMDIClient& client, const char*, int) -> TWindow* {
        return BaustoffKatalogOeffnen(client);
    });
    TEditorDienste& d = EditorDienste();
    d.BaustoffwahlOeffnen = [](TBauteilDialog& editor) {
        TMDIClient* client = editor.Rahmen ? editor.Rahmen->GetMDIClient() : nullptr;
        if (client) {
            BaustoffWahlOeffnen(*client);
        }
    };
    d.BaustoffBearbeiten = [](TWindow* eltern, TBaustoff& kopie, bool) {
        return BaustoffDatensatzZeigen(eltern, kopie, 0) == IDOK;
    };
    d.BaustoffgruppeWaehlen = [](TWindow* eltern) {
        TBaustoffGruppeStruct daten;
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
