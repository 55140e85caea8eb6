// A private world for the summer editor tests: the window editor tests' project (a window
// type with two placed windows on a south facade) with two rooms after DIN 4108-2, "Wohnen"
// with two windows and "Schlafen" with one, an MDI frame, and the editor of mode 0 open in it.
// The wizards are scripted: each records its call and answers as the test says.
#pragma once

#include "dialog_skript.h"
#include "fenster_umgebung.h"
#include "main/editors/sommer_editor.h"
#include "main/editors/sommer_wizard.h"
#include "main/editors/sommer_zuordnen.h"
#include "model/sommer.h"

#include <QImage>
#include <QWidget>
#include <string>

inline TSWRaum* RaumAnlegen(TProjekt& v, const char* name, double a_hf, bool a1 = false) {
    TISListImp<TSWRaum>* liste = a1 ? v.SWRaeumeA1 : v.SWRaeume;
    auto* r = new TSWRaum;
    r->Nummer = std::int16_t(liste->GetItemsInContainer());
    TextKopieren(r->Name, sizeof r->Name, Ansi(name));
    r->A_HF = a_hf;
    r->A_G_A1 = a_hf;
    r->A_Wand_A1 = a_hf;
    liste->Add(r);
    return r;
}

inline TSWFenster* FensterAnlegen(TProjekt& v, TSWRaum* r, const char* name, double a,
                                  int orientierung, bool a1 = false) {
    TSWFenster* f = v.SWFensterNeu(r, a1, nullptr);
    TextKopieren(f->Name, sizeof f->Name, Ansi(name));
    f->A = a;
    f->Orientierung = std::int16_t(orientierung);
    r->SWBerechnen(v.SommerKlimaregion, a1 ? v.SWFensterA1 : v.SWFenster, a1);
    return f;
}

struct TSommerDiensteZurueck {
    TSommerDiensteZurueck() { SommerDienste() = TSommerDienste(); }
    ~TSommerDiensteZurueck() { SommerDienste() = TSommerDienste(); }
};

struct TSommerWelt {
    TEditorUmgebung u;
    TProjektMitFenster p{u.verzeichnis.Pfad()};
    TSommerDiensteZurueck dienste;
    TSWRaum* wohnen;
    TSWRaum* schlafen;
    TSWFenster* fenster[3];
    TMDIFrame rahmen{"viruzo", new TMDIClient};
    TSWWindow* editor = nullptr;

    TSommerWelt() {
        StandardTexteRegistrieren();
        wohnen = RaumAnlegen(*p.v, "Wohnen", 20);
        schlafen = RaumAnlegen(*p.v, "Schlafen", 12);
        fenster[0] = FensterAnlegen(*p.v, wohnen, "Süd groß", 6, 0);
        fenster[1] = FensterAnlegen(*p.v, wohnen, "West", 2, 4);
        fenster[2] = FensterAnlegen(*p.v, schlafen, "Nord", 1.5, 7);
        wohnen->BaumZustand = 1;
        rahmen.Attr.W = 1000;
        rahmen.Attr.H = 640;
        rahmen.Create();
        rahmen.ShowWindow(SW_SHOW);
        editor = SommerEditorOeffnen(*rahmen.GetMDIClient(), 0);
        Verarbeiten();
    }
    ~TSommerWelt() {
        if (editor && SWRaumWindow) {
            editor->Schliessen();
        }
        Verarbeiten();
    }
    TSWDialog& d() { return *editor->Dialog; }
    TSftTree& baum() { return *editor->Dialog->Baum(); }
    std::string Zelle(int zeile, int spalte) {
        return AnsiNachUtf8(baum().ZellText(zeile, spalte));
    }
    // Selects a row as the user does.
    void Waehlen(int zeile) {
        baum().Auswaehlen(zeile);
        d().EvAuswahl();
    }
    void Bild(const char* name) {
        Verarbeiten();
        QImage bild = static_cast<QWidget*>(rahmen.GetHandle())->grab().toImage();
        EXPECT_TRUE(bild.save(QString(KV_TEST_AUSGABE) + "/" + name));
    }
};

inline std::string Utf8(const std::string& ansi) {
    return AnsiNachUtf8(ansi);
}
