// What the two diagram windows of a section share (the temperature profile and the Glaser
// diagram): an MDI child that draws on a client surface of its own, the component type and
// section it shows, the printer of its print commands, and the program's list of open windows
// of its kind, which it leaves when it may close.
#pragma once

#include "platform/qt/fenster_rahmen.h"

#include <memory>
#include <vector>

class TPrinter;
class TRBauteil;
class TKlima;
class TFeuchteFenster;

// The program's list of open diagram windows of one kind. The program looks here before it
// opens a window, appends each window it creates after Create(), and destroys the windows of a
// component type it deletes; a window takes itself out when it may close. The list owns no
// window.
class TDiagrammFensterListe {
public:
    void Anhaengen(TFeuchteFenster* fenster);
    // The open window of the same component type and section: the same type number, or for a
    // catalogue component (type number -1) the same catalogue key. Null when there is none.
    TFeuchteFenster* Suchen(const TRBauteil& bauteil, int bereich) const;
    // Takes the window out without deleting it; false when it was not in the list.
    bool Abloesen(const TFeuchteFenster* fenster);
    const std::vector<TFeuchteFenster*>& Fenster() const { return fenster_; }

private:
    std::vector<TFeuchteFenster*> fenster_;
};

// The client area of a diagram window. It hands painting to the window and, where the window
// scrolls, carries the scroll bars and the scroller and passes keys and vertical scrolling on.
class TFeuchteFlaeche : public TWindow {
public:
    TFeuchteFlaeche(TFeuchteFenster& fenster, bool rollbar);
    void Paint(TDC& dc, bool erase, TRect& bereich) override;

protected:
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void EvVScroll(UINT code, UINT thumbPos, HWND ctl) override;

private:
    TFeuchteFenster& fenster_;
    bool rollbar_;
};

class TFeuchteFenster : public TMDIChild {
public:
    ~TFeuchteFenster() override;

    // Leaves the program's list when the base allows closing.
    bool CanClose() override;

    // The surface the window draws on (its client area).
    TFeuchteFlaeche* GetFlaeche() const { return flaeche_; }
    TPrinter* GetDrucker() const { return Drucker; }

    int Bereich;        // number of the section shown, 0 the first
    TRBauteil* Bauteil; // not owned
    TKlima* Klima;      // kept for the program; no drawing reads it
    TPrinter* Drucker;  // the caller's, or made by the first print command

protected:
    // Position (5, 5), size 600 x 405, maximised on a screen narrower than 800 pixels; the
    // surface scrolls when `rollbar` is set.
    TFeuchteFenster(TMDIClient& parent, const char* title, TPrinter* drucker, TRBauteil* bauteil,
                    int bereich, TKlima* klima, bool rollbar);

    // The list of the window's kind; may be null.
    virtual TDiagrammFensterListe* FensterListe() const = 0;

    // Redraws the whole client area after every change of size.
    void EvSize(UINT sizeType, const TSize& size) override;

    // The printer of the print commands: the one given, else one made now and kept (and
    // released) by the window. Null when the window has no application object, in which case
    // the commands do nothing.
    TPrinter* DruckerBereitstellen();

private:
    TFeuchteFlaeche* flaeche_;
    std::unique_ptr<TPrinter> eigenerDrucker_;
};
