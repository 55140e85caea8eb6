// Printing: the printer with its set-up data, the printout that draws the pages, the device
// context on the printer or a PDF file, and the print and set-up dialogs. One drawing code
// serves screen, image, PDF and paper: a printout draws each page on a TDC whose device units
// are the pixels of the printable area.
//
// A printer exists always: where the system has no printer, or the set-up data name a file,
// the pages go into a PDF file.
#pragma once

#include "platform/kern/dc.h"

#include <functional>
#include <memory>
#include <string>

class TWindow;

// Flags of the print dialog data.
enum : unsigned {
    PD_SELECTION = 0x0001,   // print the selection (selFromPage .. selToPage of the printout)
    PD_PAGENUMS = 0x0002,    // print FromPage .. ToPage
    PD_NOSELECTION = 0x0004, // the dialog offers no selection
    PD_NOPAGENUMS = 0x0008,  // the dialog offers no page range
    PD_PRINTTOFILE = 0x0020,
    PD_PRINTSETUP = 0x0040, // the set-up dialog instead of the print dialog
};

// Paper and orientation of the device mode.
enum : int {
    DMPAPER_LETTER = 1,
    DMPAPER_A3 = 8,
    DMPAPER_A4 = 9,
    DMPAPER_A5 = 11,
    DMORIENT_PORTRAIT = 1,
    DMORIENT_LANDSCAPE = 2,
};

// Results of the printing calls and the printer's error state.
enum : int {
    SP_ERROR = -1,
    SP_APPABORT = -2,
    SP_USERABORT = -3,
    SP_OUTOFDISK = -4,
};

// The device name of the PDF printer that stands in where the system has none.
inline constexpr const char* kPdfDrucker = "PDF";

class TPrintDialog {
public:
    // The printer's set-up data: the device, its paper, and the page range of the last or
    // next print job. Names are Windows-1252; the file path is the system's own.
    struct TData {
        unsigned Flags = PD_NOSELECTION;
        int FromPage = 1;
        int ToPage = 1;
        int MinPage = 1;
        int MaxPage = 1;
        int Copies = 1;
        std::string DriverName;
        std::string DeviceName;
        std::string OutputName;
        int PaperSize = DMPAPER_A4;
        int Orientation = DMORIENT_PORTRAIT;
        // Margin of the PDF printer that it cannot print on, in millimetres on every side.
        double RandMM = 0;
        // The PDF file the pages go to; empty: the printer (or, with the PDF printer, a file
        // the print dialog asks for).
        std::string Datei;
        // The data follow the system's default printer.
        bool Standard = true;
        int Error = 0;

        bool IstPdf() const { return !Datei.empty() || DeviceName == kPdfDrucker; }
    };

    TPrintDialog(TWindow* parent, TData& data);
    // The document's file name that the system's dialog proposes when the user turns to
    // printing into a file on a printer of paper (the PDF printer proposes the data's file).
    void SetDokumentName(const std::string& name) { dokumentName_ = name; }
    // IDOK when the user confirmed (the data then hold the choice), else IDCANCEL.
    int Execute();
    // After a confirmed print dialog of the system: the file it names was chosen there, and
    // the system's dialog has already asked whether an existing file may be replaced.
    bool DateiBestaetigt() const { return dateiBestaetigt_; }

private:
    TWindow* parent_;
    TData& data_;
    bool dateiBestaetigt_ = false;
    std::string dokumentName_;
};

// Test seam: with a hook set, the print and set-up dialogs call it instead of showing
// anything; it may change the data and returns IDOK or IDCANCEL. The data's PD_PRINTSETUP
// flag tells the set-up dialog. Returns the previous hook.
using TDruckDialogHaken = std::function<int(TPrintDialog::TData&)>;
TDruckDialogHaken SetDruckDialogHaken(TDruckDialogHaken haken);

// A print job shows its progress window ("Seite n von m" and "Abbrechen") once it has run, or
// its pages so far let expect it to run, this many milliseconds (1000 unless changed; tests
// set 0). Returns the previous value.
int SetDruckFortschrittSchwelle(int ms);

// A device context on the printer of the set-up data, or on their PDF file. Device units are
// the pixels of the printable area: (0, 0) is its top-left corner and HORZRES x VERTRES its
// size. Pages follow one another between StartDoc and EndDoc.
class TPrintDC : public TDC {
public:
    explicit TPrintDC(const TPrintDialog::TData& data, int aufloesung = 600);
    ~TPrintDC() override;

    // False when the device (file) cannot be opened.
    bool Ok() const;
    // Results > 0 on success, SP_ERROR otherwise.
    int StartDoc(const char* titel);
    int StartPage();
    int EndPage();
    int EndDoc();
    // Ends the job early: a printer drops it; a PDF file is not written (a file of that name
    // from before stays as it was).
    int AbortDoc();
    // The whole sheet in device pixels and the offset of the printable area on it.
    TSize Papiergroesse() const;
    TPoint Druckbereichversatz() const;
    // Pages finished with EndPage.
    int Seiten() const { return seiten_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int seiten_ = 0;
    bool seiteOffen_ = false;
};

// The pages of one document. The printer calls, in this order: SetPrintParams,
// BeginPrinting, then for each copy BeginDocument, for each page that HasPage PrintPage,
// EndDocument; finally EndPrinting. The preview calls the same for one page at a time.
class TPrintout {
public:
    explicit TPrintout(const char* title);
    virtual ~TPrintout();
    TPrintout(const TPrintout&) = delete;
    TPrintout& operator=(const TPrintout&) = delete;

    // The context the pages are drawn on and its printable area in device pixels.
    virtual void SetPrintParams(TDC* dc, TSize pageSize);
    // The page range for the print dialog: minimum and maximum page (minimum 0: no page
    // range to choose) and the selection (0: none to choose).
    virtual void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage);
    virtual void BeginPrinting();
    virtual void BeginDocument(int startPage, int endPage, unsigned flags);
    virtual bool HasPage(int page);
    // Draws the page; `rect` is the band to draw in device units (always the whole page).
    virtual void PrintPage(int page, TRect& rect, unsigned flags);
    virtual void EndDocument();
    virtual void EndPrinting();

    const std::string& GetTitle() const { return title_; }
    // The PDF file proposed for this document (the system's path): where the print dialog of
    // the PDF printer starts, whatever file an earlier document went to. Empty: the title in
    // the user's documents.
    void SetPdfVorschlag(const std::string& pfad) { pdfVorschlag_ = pfad; }
    const std::string& PdfVorschlag() const { return pdfVorschlag_; }
    TDC* GetDC() const { return DC; }
    TSize GetPageSize() const { return PageSize; }
    void SetBanding(bool an) { banding_ = an; }
    bool WantBanding() const { return banding_; }

protected:
    TDC* DC = nullptr;
    TSize PageSize;

private:
    std::string title_;
    std::string pdfVorschlag_;
    bool banding_ = false;
};

// The printer of the program: its set-up data, the set-up dialog and the print job.
class TPrinter {
public:
    // Takes the system's default printer, or the PDF printer where there is none.
    TPrinter();
    virtual ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    TPrintDialog::TData& GetSetup() { return data_; }
    const TPrintDialog::TData& GetSetup() const { return data_; }
    // 0, or the SP_... code of the last job that failed or was aborted.
    int GetError() const { return data_.Error; }

    // The set-up dialog (printer, paper, orientation); true when confirmed.
    virtual bool Setup(TWindow* parent);
    // Prints the printout, with the print dialog first when `prompt` is set; the PDF printer's
    // dialog starts at the printout's proposed file. A PDF file that
    // exists already is replaced, when the print dialog is shown, only when the user says so
    // ("Nein" goes back to the print dialog); without the dialog (a file the program set) it
    // is replaced without a question. A job of more
    // than about a second shows a progress window whose "Abbrechen" stops it between pages.
    // Failures are reported to the user here; the result says whether every page was printed.
    virtual bool Print(TWindow* parent, TPrintout& printout, bool prompt);

    // Takes the system's default printer (or the PDF printer) into the data.
    void GetDefaultPrinter();
    // When the data follow the default printer and another printer has become the default,
    // takes it; true when the device changed.
    bool StandardPruefen();
    // Any of the names or the page: the paper size in millimetres of the set-up data.
    TSize Papier() const;

    // Asks the running job to stop after the page being printed.
    void Abbrechen() { abbrechen_ = true; }
    bool AbbruchVerlangt() const { return abbrechen_; }
    // Test seam: called after each printed page with its number (the abort dialog's place).
    void SetSeitenHaken(std::function<void(int seite)> haken) { seitenHaken_ = std::move(haken); }

private:
    TPrintDialog::TData data_;
    bool abbrechen_ = false;
    std::function<void(int)> seitenHaken_;
};

// The mapping of a context as it was, to restore it.
struct TAbbildungsStand {
    int mapMode = MM_TEXT;
    TPoint fensterOrg;
    TSize fensterExt;
    TPoint viewportOrg;
    TSize viewportExt;
};
TAbbildungsStand AbbildungMerken(const TDC& dc);

// A drawing made for a screen of `bildschirm` pixels, scaled uniformly to fit a page of
// `seite` device pixels: MM_ISOTROPIC, the viewport origin kept, the window origin set to
// `fensterOrg`. Returns the mapping before.
TAbbildungsStand BildschirmAufSeite(TDC& dc, TSize seite, TSize bildschirm, TPoint fensterOrg);
// A page of `logisch` units stretched over the printable area of `seite` device pixels:
// MM_ANISOTROPIC, both origins 0. Returns the mapping before.
TAbbildungsStand SeiteAufDruckbereich(TDC& dc, TSize seite, TSize logisch);
// Restores the extents and the mapping mode; the origins too with `mitUrspruengen`.
void AbbildungZurueck(TDC& dc, const TAbbildungsStand& alt, bool mitUrspruengen);
