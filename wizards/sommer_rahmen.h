// The frame both summer wizards (room and window) share.
#pragma once

#include <cstddef>

#include "platform/formulare/formular.h"
#include "wizards/wizard_bausteine.h"
#include "wizards/wizard_rahmen.h"

namespace zodudovu {

// A label in the dialog font, bold.
inline formulare::TLabel* Fett(formulare::TComponent* owner, formulare::TWinControl* parent, int x,
                               int y, int w, const char* text, int h = 17) {
    formulare::TLabel* l = Beschriftung(owner, parent, x, y, w, text, false, h);
    formulare::TFont f = l->Font();
    f.Bold = true;
    l->SetFont(f);
    return l;
}

// A fixed dialog in the middle of the screen: the page control above a row of buttons
// "Abbrechen", "Hilfe", "< Zurück" and "Weiter >" / "Fertig" in the same place. Only "Weiter"
// shows at the start.
template <class Form> void SommerRahmen(Form* f, int hoehe) {
    using namespace formulare;
    f->SetBorderStyle(TBorderStyle::bsDialog);
    f->SetCloseBox(false);
    f->SetPosition(TPosition::poScreenCenter);
    f->SetClientWidth(688);
    f->SetClientHeight(hoehe);

    f->PanelKnoepfe = new TPanel(f);
    f->PanelKnoepfe->SetParent(f);
    f->PanelKnoepfe->SetAlign(TAlign::alBottom);
    f->PanelKnoepfe->SetHeight(44);
    f->PanelKnoepfe->SetBevelOuter(TPanelBevel::bvNone);
    f->PageControl1 = new TPageControl(f);
    f->PageControl1->Name = "PageControl1";
    f->PageControl1->SetParent(f);
    f->PageControl1->SetAlign(TAlign::alClient);

    TPanel* p = f->PanelKnoepfe;
    f->BitBtnAbbrechen = FussKnopf(f, p, "BitBtnAbbrechen", 12, "Abbrechen");
    f->BitBtnAbbrechen->SetModalResult(mrCancel);
    f->BitBtnAbbrechen->SetCancel(true);
    f->BitBtnHilfe = FussKnopf(f, p, "BitBtnHilfe", 116, "&Hilfe");
    f->BitBtnZurueck = FussKnopf(f, p, "BitBtnZurueck", 476, "< &Zurück");
    f->BitBtnWeiter = FussKnopf(f, p, "BitBtnWeiter", 580, "&Weiter >");
    f->BitBtnFertig = FussKnopf(f, p, "BitBtnFertig", 580, "&Fertig");
    f->BitBtnFertig->SetModalResult(mrOk);
    // Enter goes on, and on the last page finishes: whichever of the two is shown.
    f->BitBtnWeiter->SetDefault(true);
    f->BitBtnFertig->SetDefault(true);
    f->BitBtnZurueck->Hide();
    f->BitBtnFertig->Hide();
    f->BitBtnWeiter->OnClick = [f](TObject* s) { f->BitBtnWeiterClick(s); };
    f->BitBtnZurueck->OnClick = [f](TObject* s) { f->BitBtnZurueckClick(s); };
    f->BitBtnHilfe->OnClick = [f](TObject* s) { f->BitBtnHilfeClick(s); };
    KnopfreiheOrdnen(p, {f->BitBtnWeiter, f->BitBtnFertig, f->BitBtnZurueck, f->BitBtnAbbrechen,
                         f->BitBtnHilfe});
}

// The tabs are hidden and the pages follow the wizard's order; puts them back into it.
template <class Form> void SeitenOrdnen(Form* f) {
    for (std::size_t i = 0; i < f->Seiten.size(); ++i) {
        f->Seiten[i]->SetPageIndex(int(i));
    }
}

// "Weiter >" to page `nach`: "< Zurück" appears, and on the last page "Fertig" takes the place
// of "Weiter >".
template <class Form> void SommerVor(Form* f, int nach) {
    if (!f->PageControl1->SetActivePage(f->Seiten[std::size_t(nach)])) {
        return;
    }
    f->BitBtnZurueck->Show();
    if (nach == int(f->Seiten.size()) - 1) {
        f->BitBtnWeiter->Hide();
        f->BitBtnFertig->Show();
    }
}

// "< Zurück" from page `von` to page `nach`: it hides itself on the first page, and leaving the
// last page brings "Weiter >" back.
template <class Form> void SommerZurueck(Form* f, int von, int nach) {
    if (!f->PageControl1->SetActivePage(f->Seiten[std::size_t(nach)])) {
        return;
    }
    if (nach == 0) {
        f->BitBtnZurueck->Hide();
    }
    if (von == int(f->Seiten.size()) - 1) {
        f->BitBtnWeiter->Show();
        f->BitBtnFertig->Hide();
    }
}

// Runs a summer wizard modally on its first page. The data is shown at the start and read back
// only when the user leaves with "Fertig".
template <class Form, class Daten>
bool SommerStarten(Daten* daten, const char* hilfe, void* parent) {
    StartVorbereiten(hilfe, parent);
    auto* form = new Form(nullptr);
    form->PageControl1->SetActivePage(form->Seiten[0]);
    if (daten) {
        form->DatenZeigen(*daten);
    }
    const bool ok = form->ShowModal() == formulare::mrOk;
    if (ok && daten) {
        form->DatenLesen(*daten);
    }
    delete form;
    return ok;
}

} // namespace zodudovu
