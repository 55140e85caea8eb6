#include "moisture/tauwasser_dialog.h"

#include "model/physics/einfachbauteil.h"
#include "platform/kern/hilfe.h"
#include "platform/qt/steuer_eigen.h"

#include <cstdio>
#include <cstring>

TTauwasserDialog::TTauwasserDialog(TWindow* parent, int resId, HINSTANCE module,
                                   const char* helpFile, TTauwasserStruct& data)
    : TDialog(parent, resId, module), HelpFile(helpFile) {
    RarevoroRessourcenRegistrieren();
    new TEdit(this, 105, sizeof data.Tauwassermenge);
    new TRadioButton(this, 101);
    new TRadioButton(this, 102);
    new TRadioButton(this, 103);
    new TEdit(this, 104, sizeof data.Kommentar);
    new TGlyphButton(this, IDOK, BMP_GLYPH_OK, module);
    new TGlyphButton(this, IDCANCEL, BMP_GLYPH_ABBRUCH, module);
    new TGlyphButton(this, IDHELP, BMP_GLYPH_HILFE, module);
    SetTransferBuffer(&data, sizeof data);
}

TTauwasserDialog::~TTauwasserDialog() = default;

void TTauwasserDialog::HandleButtonHelp() {
    WinHelp(GetHandle(), HelpFile, HELP_CONTEXT, HILFE_TAUWASSER);
}

bool TTauwasserDialog::Find(TEreignis& e) {
    using T = TTauwasserDialog;
    static const TAntworten<T> tabelle = TAntworten<T>().Befehl(IDHELP, &T::HandleButtonHelp);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

void TauwasserDatenFuellen(const TEinfachBauteil& a, TTauwasserStruct& d) {
    std::memset(&d, 0, sizeof d);
    std::snprintf(d.Tauwassermenge, sizeof d.Tauwassermenge, "%4.3lf", a.Diffusion.m_W_T);
    d.NichtGeprueft = a.TauwasserBewertung == 0;
    d.Unbedenklich = a.TauwasserBewertung == 1;
    d.Bedenklich = a.TauwasserBewertung == 2;
    std::size_t n = strnlen(a.TauwasserKommentar, sizeof a.TauwasserKommentar - 1);
    std::memcpy(d.Kommentar, a.TauwasserKommentar, n);
}

void TauwasserDatenUebernehmen(const TTauwasserStruct& d, TEinfachBauteil& a) {
    if (d.NichtGeprueft) {
        a.TauwasserBewertung = 0;
    } else if (d.Unbedenklich) {
        a.TauwasserBewertung = 1;
    } else if (d.Bedenklich) {
        a.TauwasserBewertung = 2;
    }
    std::size_t n = strnlen(d.Kommentar, sizeof d.Kommentar - 1);
    std::memcpy(a.TauwasserKommentar, d.Kommentar, n);
    a.TauwasserKommentar[n] = '\0';
}
