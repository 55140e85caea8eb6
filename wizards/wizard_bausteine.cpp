#include "wizards/wizard_bausteine.h"

#include "wizards/wizard_rahmen.h"

using namespace formulare;

namespace zodudovu {

TLabel* Beschriftung(TComponent* owner, TWinControl* parent, int x, int y, int w, const char* text,
                     bool fett, int h) {
    auto* l = new TLabel(owner);
    l->SetParent(parent);
    if (fett) {
        TFont f = l->Font();
        f.Bold = true;
        f.Height = 15;
        l->SetFont(f);
    }
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetCaption(A(text));
    l->SetBounds(x, y, w, h);
    return l;
}

TTabSheet* Seite(TComponent* owner, TPageControl* pc, const char* name, const char* caption,
                 const char* titel) {
    auto* s = new TTabSheet(owner);
    s->Name = name;
    s->SetCaption(A(caption));
    s->SetPageControl(pc);
    s->SetTabVisible(false);
    if (titel) {
        Beschriftung(owner, s, 16, 10, 560, titel, true, 22);
    }
    return s;
}

TEdit* ZahlFeld(TComponent* owner, TWinControl* parent, const char* name, int x, int y, int w,
                double min, double max) {
    auto* e = new TEdit(owner);
    e->Name = name;
    e->SetParent(parent);
    e->SetBounds(x, y, w, 22);
    e->OnChange = [e](TObject*) { EingabeZeichenPruefen(e); };
    e->OnExit = [e, min, max](TObject*) {
        if (!WertImBereich(e->Text(), min, max)) {
            e->SetFocus();
        }
    };
    return e;
}

TEdit* TextFeld(TComponent* owner, TWinControl* parent, const char* name, int x, int y, int w,
                int maxLaenge) {
    auto* e = new TEdit(owner);
    e->Name = name;
    e->SetParent(parent);
    e->SetMaxLength(maxLaenge);
    e->SetBounds(x, y, w, 22);
    return e;
}

TCheckBox* Kasten(TComponent* owner, TWinControl* parent, const char* name, int x, int y, int w,
                  const char* text) {
    auto* c = new TCheckBox(owner);
    c->Name = name;
    c->SetParent(parent);
    c->SetCaption(A(text));
    c->SetBounds(x, y, w, 20);
    return c;
}

TRadioButton* Radio(TComponent* owner, TWinControl* parent, const char* name, int x, int y, int w,
                    const char* text) {
    auto* r = new TRadioButton(owner);
    r->Name = name;
    r->SetParent(parent);
    r->SetCaption(A(text));
    r->SetBounds(x, y, w, 20);
    return r;
}

TButton* Schalter(TComponent* owner, TWinControl* parent, const char* name, int x, int y, int w,
                  int h, const char* text) {
    auto* b = new TButton(owner);
    b->Name = name;
    b->SetParent(parent);
    b->SetCaption(A(text));
    b->SetBounds(x, y, w, h);
    return b;
}

TBitBtn* FussKnopf(TComponent* owner, TWinControl* parent, const char* name, int x,
                   const char* text) {
    auto* b = new TBitBtn(owner);
    b->Name = name;
    b->SetParent(parent);
    b->SetCaption(A(text));
    b->SetBounds(x, 8, 96, 28);
    return b;
}

} // namespace zodudovu
