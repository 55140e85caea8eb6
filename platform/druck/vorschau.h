// Print preview: a page pane that shows one page of a printout, a client window that lays its
// children out by constraints, a bar of gadgets (bitmap buttons, separators, text), a frame
// with such bars, and the preview frame that puts them together: one or two page panes and
// the buttons to page through the document.
#pragma once

#include "platform/druck/druck.h"
#include "platform/qt/fenster_rahmen.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// ---- Layout by constraints ------------------------------------------------------------

enum TEdge { lmLeft, lmTop, lmRight, lmBottom, lmCenter, lmWidth, lmHeight };
enum TRelationship {
    lmAsIs,      // keeps what the window has
    lmPercentOf, // Value per cent of the other edge or size
    lmAbove,     // Value before the other edge (up or to the left)
    lmBelow,     // Value after the other edge (down or to the right)
    lmSameAs,    // the other edge plus Value
    lmAbsolute,  // Value itself
};
inline constexpr TRelationship lmLeftOf = lmAbove;
inline constexpr TRelationship lmRightOf = lmBelow;
// The parent (the layout window itself) as the window a constraint refers to.
inline TWindow* const lmParent = nullptr;

// One constraint: MyEdge of the child (an edge, or its width or height) from OtherEdge of
// RelWin.
struct TLayoutConstraint {
    TWindow* RelWin = lmParent;
    TEdge MyEdge = lmLeft;
    TRelationship Relationship = lmAsIs;
    TEdge OtherEdge = lmLeft;
    int Value = 0;

    void Set(TEdge myEdge, TRelationship rel, TWindow* relWin, TEdge otherEdge, int value = 0) {
        MyEdge = myEdge;
        Relationship = rel;
        RelWin = relWin;
        OtherEdge = otherEdge;
        Value = value;
    }
    void PercentOf(TWindow* relWin, int prozent, TEdge otherEdge) {
        Relationship = lmPercentOf;
        RelWin = relWin;
        OtherEdge = otherEdge;
        Value = prozent;
    }
    void SameAs(TWindow* relWin, TEdge edge) { Set(edge, lmSameAs, relWin, edge, 0); }
    void Absolute(TEdge myEdge, int value) { Set(myEdge, lmAbsolute, lmParent, myEdge, value); }
};

// The horizontal constraints (X: left, right or centre; Width: width or the right edge) and
// the vertical ones (Y; Height: height or the bottom edge). Units are pixels.
struct TLayoutMetrics {
    TLayoutConstraint X{lmParent, lmLeft, lmAsIs, lmLeft, 0};
    TLayoutConstraint Y{lmParent, lmTop, lmAsIs, lmTop, 0};
    TLayoutConstraint Width{lmParent, lmWidth, lmAsIs, lmWidth, 0};
    TLayoutConstraint Height{lmParent, lmHeight, lmAsIs, lmHeight, 0};
};

// A window that places its children by their constraints, in the order the constraints were
// given (a child may refer to the parent, to itself and to children placed before it).
class TLayoutWindow : public TWindow {
public:
    explicit TLayoutWindow(TWindow* parent = nullptr, const char* title = nullptr,
                           HINSTANCE module = nullptr);
    void SetChildLayoutMetrics(TWindow& child, const TLayoutMetrics& metrics);
    bool GetChildLayoutMetrics(const TWindow& child, TLayoutMetrics& metrics) const;
    bool RemoveChildLayoutMetrics(const TWindow& child);
    // Places every child with constraints in the client area.
    void Layout();
    // Where Layout put the child (client coordinates); empty when it has no constraints.
    TRect Platz(const TWindow& child) const;
    void SetBkgndColor(TColor farbe) { hintergrund_ = farbe; }

protected:
    void EvSize(UINT sizeType, const TSize& size) override;
    void Paint(TDC& dc, bool erase, TRect& bereich) override;

private:
    struct Eintrag {
        TWindow* kind;
        TLayoutMetrics metriken;
        TRect platz;
    };
    std::vector<Eintrag> eintraege_;
    TColor hintergrund_;
};

// ---- Gadgets --------------------------------------------------------------------------

class TGadgetWindow;

class TGadget {
public:
    explicit TGadget(int id = 0) : id_(id) {}
    virtual ~TGadget() = default;
    int GetId() const { return id_; }
    bool GetEnabled() const { return enabled_; }
    virtual void SetEnabled(bool an);

protected:
    friend class TGadgetWindow;
    // Shows the state on the bar's widget, if it has one.
    virtual void Zeigen() {}
    TGadgetWindow* fenster_ = nullptr;
    void* widget_ = nullptr; // the Qt object of the gadget (private to the layer)
    bool enabled_ = true;

private:
    int id_;
};

// A button with the bitmap resource of its own id (a glyph of the layer where the program has
// none). A command button sends its id to the bar's frame; exclusive buttons next to each
// other form a group of which one is down.
class TButtonGadget : public TGadget {
public:
    enum TType { Command, Exclusive, NonExclusive };
    enum TState { Up, Down, Indeterminate };
    TButtonGadget(int bmpResId, int id, TType type = Command, bool enabled = false,
                  TState state = Up, bool repeat = false);
    TType GetButtonType() const { return typ_; }
    TState GetButtonState() const { return zustand_; }
    void SetButtonState(TState s);
    int GetBitmapId() const { return bitmap_; }

protected:
    friend class TGadgetWindow;
    void Zeigen() override;

private:
    int bitmap_;
    TType typ_;
    TState zustand_;
};

class TSeparatorGadget : public TGadget {
public:
    explicit TSeparatorGadget(int size = 0) : size_(size) { enabled_ = false; }
    int GetSize() const { return size_; }

private:
    int size_;
};

// A text field of a width in characters.
class TTextGadget : public TGadget {
public:
    enum TBorderStyle { None, Plain, Raised, Recessed, Embossed };
    enum TAlign { Left, Center, Right };
    TTextGadget(int id = 0, TBorderStyle border = Recessed, TAlign align = Left,
                unsigned numChars = 10, const char* text = nullptr);
    // Windows-1252.
    const char* GetText() const { return text_.c_str(); }
    void SetText(const char* text);
    unsigned GetNumChars() const { return zeichen_; }
    TBorderStyle GetBorderStyle() const { return rand_; }
    TAlign GetAlign() const { return ausrichtung_; }

protected:
    friend class TGadgetWindow;
    void Zeigen() override;

private:
    TBorderStyle rand_;
    TAlign ausrichtung_;
    unsigned zeichen_;
    std::string text_;
};

// A bar of gadgets at the top of a decorated frame; their commands go to the frame.
class TGadgetWindow : public TWindow {
public:
    explicit TGadgetWindow(TWindow* parent, int id = 32042);
    ~TGadgetWindow() override;
    // Takes the gadget over.
    void Insert(TGadget& gadget);
    TGadget* GadgetWithId(int id) const;
    const std::vector<std::unique_ptr<TGadget>>& Gadgets() const { return gadgets_; }
    // The font of the text gadgets and of the bar, in points.
    void SetGadgetFont(int punkte) { schriftPunkte_ = punkte; }
    int GetGadgetFontPoints() const { return schriftPunkte_; }
    // A click on the gadget as the user makes it: false when it is disabled or no button.
    bool Klicken(int id);

protected:
    void ErzeugeBildschirmfenster() override;

private:
    friend class TButtonGadget;
    void Gedrueckt(TButtonGadget& g);
    std::vector<std::unique_ptr<TGadget>> gadgets_;
    int schriftPunkte_ = 10;
};

// ---- Frames ---------------------------------------------------------------------------

// A frame with a client window and gadget bars. With WS_POPUP in its style it is a window of
// its own above its parent (with caption and system menu when WS_CAPTION is set) that keeps
// the size it was made with.
class TDecoratedFrame : public TFrameWindow {
public:
    TDecoratedFrame(TWindow* parent, const char* title, TWindow* client,
                    bool trackMenuSelection = false, HINSTANCE module = nullptr);
    enum TLocation { Top };
    void Insert(TGadgetWindow& bar, TLocation wo = Top);
    void SetBkgndColor(TColor farbe) { hintergrund_ = farbe; }

protected:
    void ErzeugeBildschirmfenster() override;
    void SetupWindow() override;

private:
    std::vector<TGadgetWindow*> leisten_;
    TColor hintergrund_;
};

// A pane that shows one page of a printout, as the printer would print it, scaled to the
// pane. Page 0 and pages the printout does not have are empty pages.
class TPreviewPage : public TWindow {
public:
    TPreviewPage(TWindow* parent, TPrintout& printout, TDC& prndc, TSize& printExtent,
                 int pagenum = 1);
    void SetPageNumber(int page);
    int GetPageNumber() const { return seite_; }
    // The page as the pane shows it, in the given size in pixels.
    TBitmap Seitenbild(TSize groesse) const;

protected:
    void ErzeugeBildschirmfenster() override;
    void EvSize(UINT sizeType, const TSize& size) override;

private:
    friend class TVorschauFlaeche;
    void Rendern();
    TPrintout& printout_;
    TDC& prndc_;
    TSize& extent_;
    int seite_;
    std::shared_ptr<void> bild_; // the rendered page (private to the layer)
};

// ---- The preview frame ----------------------------------------------------------------

// Command ids of the preview frame's bar.
enum : int {
    CM_PREVPAGE = 24500,
    CM_NEXTPAGE = 24501,
    CM_ONEPAGE = 24502,
    CM_TWOPAGES = 24503,
    IDG_SEITENTEXT = 24504,
    CM_VORSCHAUENDE = 24505,
    CM_VORSCHAUDRUCK = 24337,
};

// How a preview frame looks and lays out its pane.
struct TVorschauArt {
    // The bar ends with a print button (24337) and a close button (24505).
    bool druckenUndSchliessen = false;
    // A caption with system menu (closing there ends the preview).
    bool titelleiste = true;
    // Where the first pane goes: by the page's shape alone (an upright page as high as the
    // client, a wide one as wide), or by comparing the page's shape with the client's.
    enum Aufteilung { NachSeite, NachFenster } aufteilung = NachSeite;
    // The bar shows the page range's states as soon as the frame opens (else only after the
    // first page command).
    bool zustandBeimOeffnen = false;
    // The word before the page numbers in the bar (Windows-1252).
    std::string seitenwort = "Seite";
    // The maximum page preset when the frame opens.
    int maxSeite = 1;
};

// The preview: a popup over its parent's client area with the bar, one or two page panes
// and the page commands. The printer's set-up data hold the pages shown: FromPage in the
// first pane, ToPage in the second, within MinPage .. MaxPage.
class TVorschauFenster : public TDecoratedFrame {
public:
    // Takes the printout over.
    TVorschauFenster(TWindow* parent, TPrinter& printer, TPrintout* printout, const char* title,
                     TLayoutWindow* client, const TVorschauArt& art = TVorschauArt());
    ~TVorschauFenster() override;

    void CmPrevPage();
    void CmNextPage();
    void CmOnePage();
    void CmTwoPages();
    void CmPrint();
    void CmVorschauEnde();
    void UpdateControls();

    // Creates the frame and runs it as the program's modal window until it is closed;
    // returns the code that ended it (IDCANCEL from the caption, 2 from the bar).
    int Ausfuehren();

    TGadgetWindow* GetToolBar() const { return ToolBar; }
    TPreviewPage* GetFirstPage() const { return FirstPage; }
    TPreviewPage* GetSecondPage() const { return SecondPage; }
    TLayoutWindow* GetLayoutClient() const { return LayoutClient; }
    TPrintDC* GetPrinterDC() const { return PrinterDC; }
    TSize GetPageExtent() const { return *PageExtent; }
    TPrintout* GetPrintout() const { return PreviewPrintout; }
    const TVorschauArt& Art() const { return art_; }

protected:
    // The print button: what the window of the document does to print (after which the
    // preview ends). Nothing here.
    virtual void Drucken() {}
    void SetupWindow() override;
    bool Find(TEreignis& e) override;
    void EvClose() override;
    void CeTwoPages(TCommandEnabler& ce);

    TGadgetWindow* ToolBar = nullptr;
    TPreviewPage* FirstPage = nullptr;
    TPreviewPage* SecondPage = nullptr;
    TPrinter* Printer;
    TPrintDC* PrinterDC = nullptr;
    TSize* PageExtent = nullptr;
    TPrintout* PreviewPrintout = nullptr;
    TLayoutWindow* LayoutClient;

private:
    void Beenden(int code);
    bool Hochkant() const { return PageExtent->cy >= PageExtent->cx; }
    TVorschauArt art_;
};
