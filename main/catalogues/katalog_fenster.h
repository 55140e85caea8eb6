// The catalogue windows: an MDI child frame (TDateiWindow) whose client is one catalogue
// dialog (TDateiDialog). The frame takes its size from "gebplan.ini", fills the status bar when
// it is activated and then lets the dialog refill its list, so that changes made elsewhere
// show as soon as the window comes to the front.
#pragma once

#include "platform/kern/geometrie.h"
#include "platform/qt/dialog.h"
#include "platform/qt/fenster_rahmen.h"

#include <string>

// Frame kinds: the key of the stored rectangle and the hosted dialog.
enum : int {
    DATEIFENSTER_BAUSTOFFWAHL = 0,
    DATEIFENSTER_FENSTER = 1,
    DATEIFENSTER_BAUSTOFF = 2,
    DATEIFENSTER_BAUTEIL = 3,
};

// Key of [Einstellungen] in gebplan.ini that holds the rectangle of a frame kind.
const char* DateiFensterSchluessel(int art);

// Whether the stock system font marks large fonts (character height above 18 pixels).
bool KatalogGrosseSchrift();
// Default (and minimum) frame size of the font class: 720 x 600 or 540 x 450.
TSize KatalogStandardgroesse(bool grosseSchrift);
// The frame size from a stored rectangle "left,top,right,bottom": right - left by
// bottom - top; the default size when the text is empty; 0 x 0 when it is malformed (the
// minimum tracking size then raises it).
TSize KatalogFenstergroesse(const char* gespeichert, bool grosseSchrift);

// The growth of a catalogue dialog's client area over that of the default frame (dx, dy).
TSize KatalogWachstum(int breite, int hoehe, bool grosseSchrift);

// Base of the catalogue dialogs.
class TDateiDialog : public TDialog {
public:
    TDateiDialog(TWindow* parent, int resourceId);
    TDateiDialog(TWindow* parent, const TDialogVorlage& vorlage);

    // Refills the result list.
    virtual void ListeFuellen() {}

    // The frame and the MDI client the dialog lives in (report windows open there).
    TWindow* Rahmen = nullptr;
    TMDIClient* Client = nullptr;
};

class TDateiWindow : public TMDIChild {
public:
    TDateiWindow(TMDIClient* client, const char* title, TDateiDialog* dialog, int art);

    TMDIClient* Client;
    TDateiDialog* Dialog;
    // When set, activating the frame refills the dialog's list.
    bool Neufuellen = true;
    int Art;

protected:
    void EvMDIActivate(HWND aktiviert, HWND deaktiviert) override;
};

// The three panes of the status bar as a catalogue window sets them on activation.
void KatalogStatuszeileSetzen();
