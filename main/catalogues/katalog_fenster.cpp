#include "main/catalogues/katalog_fenster.h"

#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_anwendung.h"
#include "model/gesamtprojekt.h"
#include "model/projekt.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "utilities/profilwerte.h"

#include <cstring>

const char* DateiFensterSchluessel(int art) {
    switch (art) {
    case DATEIFENSTER_BAUSTOFFWAHL:
        return "BaustoffWahlWindow";
    case DATEIFENSTER_FENSTER:
        return "FensterDateiWindow";
    case DATEIFENSTER_BAUSTOFF:
        return "BaustoffDateiWindow";
    case DATEIFENSTER_BAUTEIL:
        return "BauteilDateiWindow";
    }
    return "";
}

bool KatalogGrosseSchrift() {
    return SystemSchriftHoehe() > 18;
}

TSize KatalogStandardgroesse(bool gross) {
    return gross ? TSize(720, 600) : TSize(540, 450);
}

TSize KatalogFenstergroesse(const char* gespeichert, bool gross) {
    if (!gespeichert || !gespeichert[0]) {
        return KatalogStandardgroesse(gross);
    }
    char puffer[31];
    TextKopieren(puffer, sizeof puffer, gespeichert);
    TRect r;
    ProfileParseRectangle(puffer, r);
    return TSize(r.right - r.left, r.bottom - r.top);
}

TSize KatalogWachstum(int breite, int hoehe, bool gross) {
    return gross ? TSize(breite - 712, hoehe - 568) : TSize(breite - 532, hoehe - 423);
}

// ---- TDateiDialog ----

TDateiDialog::TDateiDialog(TWindow* parent, int resourceId) : TDialog(parent, resourceId) {}

TDateiDialog::TDateiDialog(TWindow* parent, const TDialogVorlage& vorlage)
    : TDialog(parent, vorlage) {}

// ---- TDateiWindow ----

TDateiWindow::TDateiWindow(TMDIClient* client, const char* title, TDateiDialog* dialog, int art)
    : TMDIChild(*client, title, dialog), Client(client), Dialog(dialog), Art(art) {
    Attr.Style |= WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    Attr.X = 20;
    Attr.Y = 20;
    const bool gross = KatalogGrosseSchrift();
    const TSize standard = KatalogStandardgroesse(gross);
    char puffer[31] = {};
    GetPrivateProfileString("Einstellungen", DateiFensterSchluessel(art), "", puffer, sizeof puffer,
                            kGebplanIni);
    TSize groesse = KatalogFenstergroesse(puffer, gross);
    // The window system raises a frame that would be smaller to the minimum tracking size.
    Attr.W = groesse.cx < standard.cx ? standard.cx : groesse.cx;
    Attr.H = groesse.cy < standard.cy ? standard.cy : groesse.cy;
    SetMindestgroesse(standard);
}

void KatalogStatuszeileSetzen() {
    if (!StatusZeile) {
        return;
    }
    if (ProjektGeoeffnet && OffenesProjekt) {
        const std::string projekt = LadeText(7062) + ": " + OffenesProjekt->GetFileName(1);
        StatusZeile->SetFeldText(StatusZeile->ProjektFeld, projekt.c_str());
        StatusZeile->SetFeldText(
            StatusZeile->VarianteFeld,
            OffenesProjekt->AktuellesProjekt ? OffenesProjekt->AktuellesProjekt->Name : "");
        StatusZeile->SetFeldText(StatusZeile->GeaendertFeld,
                                 LadeText(ProjektGeaendert ? 7061 : 7073).c_str());
    } else {
        StatusZeile->SetFeldText(StatusZeile->ProjektFeld, LadeText(7074).c_str());
        StatusZeile->SetFeldText(StatusZeile->VarianteFeld, "");
        StatusZeile->SetFeldText(StatusZeile->GeaendertFeld, LadeText(7073).c_str());
    }
}

void TDateiWindow::EvMDIActivate(HWND aktiviert, HWND deaktiviert) {
    TMDIChild::EvMDIActivate(aktiviert, deaktiviert);
    KatalogStatuszeileSetzen();
    if (Neufuellen && aktiviert == GetHandle() && Dialog && Dialog->IsWindow()) {
        Dialog->ListeFuellen();
    }
}
