// The results panel of the project dialog: its fields from the variant's stored results, the
// verdict's picture, and the list of defects whose entries point at elements of the envelope
// tree.
#include "main/shell/projekt_fenster.h"
#include "main/shell/shell_zustand.h"
#include "model/fassade.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"

void TProjektDialog::ErgebnisseAnzeigen() {
    TProjekt* v = OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
    if (!v) {
        return;
    }
    // The description may have been changed by the project manager: read it again. A file
    // that cannot be read leaves the description as it was.
    OffenesProjekt->Beschreibung.Oeffnen(OffenesProjekt->BeschreibungPfad());
    ergebnisse_ = ErgebnisseErmitteln(*v, OffenesProjekt->Beschreibung);
    for (const auto& [id, text] : ergebnisse_.felder) {
        if (TWindow* w = GetDlgItem(id)) {
            w->SetWindowText(text.c_str());
        }
    }
    for (TGlyphButton* g : glyphen_) {
        if (g->GetId() == 124) {
            g->SetBitmapNummer(ergebnisse_.bild);
            g->ShowWindow(SW_HIDE);
            g->ShowWindow(SW_SHOW);
        }
    }
    zusatzanforderung_->ClearList();
    ZusatzPaare.clear();
    for (const TZusatzEintrag& e : ergebnisse_.eintraege) {
        zusatzanforderung_->AddString(e.text.c_str());
        ZusatzPaare.push_back(e.paar);
    }
    if (zusatzanforderung_->IsWindowVisible() != ergebnisse_.listeSichtbar) {
        zusatzanforderung_->ShowWindow(ergebnisse_.listeSichtbar ? SW_SHOW : SW_HIDE);
    }
    if (!ergebnisse_.eintraege.empty()) {
        zusatzanforderung_->SetSelIndex(0);
    }
    // The field above the list is one line beside the list and more without it.
    LayoutAnpassen(GetClientRect().Size());
}

void TProjektDialog::ZusatzanforderungAnzeigen() {
    MarkierungAufheben();
    TProjekt* v = OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
    const int i = zusatzanforderung_->GetSelIndex();
    if (!v || i < 0 || i >= int(ZusatzPaare.size())) {
        return;
    }
    const TTypNummer paar = ZusatzPaare[std::size_t(i)];
    if (paar.Typ < 0) {
        return;
    }
    int zeile = -1;
    int fassade = -1;
    if (paar.Typ == TTypNummer::Fenster) {
        if (const TPFenster* f = v->PFensterSuchen(paar.Nummer)) {
            zeile = HuellZeile(*v, f->Nummer, HUELL_PFENSTER);
            fassade = f->FassadenNummer;
        }
    } else if (const TPBauteil* b = v->PBauteilSuchen(paar.Nummer)) {
        zeile = HuellZeile(*v, b->Nummer, HUELL_PBAUTEIL);
        fassade = b->FassadenNummer;
    }
    if (zeile < 0) {
        return;
    }
    if (TFassade* f = v->FassadeSuchen(fassade)) {
        f->BaumZustand = 1;
        huellBaum_->Aufklappen(HuellZeile(*v, f->Nummer, HUELL_FASSADE), true);
    }
    ZelleMarkieren(huellBaum_, zeile, 4, true);
    MarkierteHuellZeilen.push_back(zeile);
    huellBaum_->ZeileZeigen(zeile);
}
