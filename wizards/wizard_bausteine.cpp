/*
 * Creates and places the controls that the wizard forms are built from. Each function makes a
 * control owned by `owner`, sets its parent and bounds, and sets its caption only after converting
 * it from UTF-8 through A. One template does this for check boxes, radio buttons, buttons and
 * footer buttons. Pages get a hidden tab, so only code that sets the active page moves between
 * them. Numeric edits run a character filter on every change and a range check on exit, and send
 * the focus back when the check fails.
 */
#include "wizards/wizard_bausteine.h"

#include "wizards/wizard_rahmen.h"

using namespace formulare;

namespace zodudovu {

namespace {

// A named control with a caption at the given place.
template <class T>
T* Beschriftet(TComponent* owner, TWinControl* parent, const char* name, int x, int y, int w, int h,
               const char* text) {
    auto* c = new T(owner);
    c->Name = name;
    c->SetParent(parent);
    c->SetCaption(A(text));
    c->SetBounds(x, y, w, h);
    return c;
}

} // namespace

TLabel* Beschriftung(TComponent* owner, TWinControl* parent, int x, int y, int w, const char* text,
                     bool fett, int h) {
    auto* l = new TLabel(owner);
    l->SetParent(parent);
    // Bold titles also get a font height of 15; Seite uses this with h = 22 for its page title.
    if (fett) {
        TFont f = l->Font();
        f.Bold = true;
        f.Height = 15;
        l->SetFont(f);
    }
    // A fixed size with word wrap keeps a long text inside w; the default h = 17 holds one line,
    // so two-line texts pass a larger h, such as 34.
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
    // With the tab hidden, pages change only when code sets the active page.
    s->SetTabVisible(false);
    if (titel) {
        Beschriftung(owner, s, 16, 10, 560, titel, true, 22);
    }
    return s;
}

TEdit* ZahlFeld(TComponent* owner, TWinControl* parent, const char* name, int x, int y, int w,
                double min, double max, const char* groesse) {
    auto* e = new TEdit(owner);
    e->Name = name;
    e->SetParent(parent);
    e->SetBounds(x, y, w, 22);
    e->OnChange = [e](TObject*) { EingabeZeichenPruefen(e); };
    // The quantity name is converted once here and captured by value, so the handler does not rely
    // on the caller's pointer.
    const std::string name8 = groesse ? A(groesse) : std::string();
    e->OnExit = [e, min, max, name8](TObject*) {
        if (!ZahlFeldPruefen(e, min, max, name8)) {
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
    return Beschriftet<TCheckBox>(owner, parent, name, x, y, w, 20, text);
}

TRadioButton* Radio(TComponent* owner, TWinControl* parent, const char* name, int x, int y, int w,
                    const char* text) {
    return Beschriftet<TRadioButton>(owner, parent, name, x, y, w, 20, text);
}

TButton* Schalter(TComponent* owner, TWinControl* parent, const char* name, int x, int y, int w,
                  int h, const char* text) {
    return Beschriftet<TButton>(owner, parent, name, x, y, w, h, text);
}

TBitBtn* FussKnopf(TComponent* owner, TWinControl* parent, const char* name, int x,
                   const char* text) {
    // Every footer button sits at y = 8 with a size of 96 × 28, so x is the only position the
    // caller chooses.
    return Beschriftet<TBitBtn>(owner, parent, name, x, 8, 96, 28, text);
}

} // namespace zodudovu
