/*
 * Adds the glyph buttons OK and Abbruch to a dialog, and Hilfe when hilfe is true.
 */
#include "main/shell/dialog_knoepfe.h"

#include "main/resources/viruzo_bilder.h"
#include "platform/qt/steuer_eigen.h"

void StandardKnoepfe(TDialog* dialog, bool hilfe) {
    new TGlyphButton(dialog, IDOK, BMP_OK);
    new TGlyphButton(dialog, IDCANCEL, BMP_ABBRUCH);
    if (hilfe) {
        new TGlyphButton(dialog, IDHELP, BMP_HILFE);
    }
}
