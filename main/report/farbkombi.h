// Drop-down lists that draw their entries themselves: TColorComboBox (a colour swatch and the
// colour's name, sixteen colours) and TLinesComboBox (a line in one of twelve pen styles and
// widths). Entries are addressed by index; the list items themselves are empty.
//
// A value that is none of the fixed entries is found as entry 0 (FindColor, FindLine). To
// show such a value without changing it, a page selects it with FarbeZeigen or LinieZeigen:
// the list then gets one more entry at its end that holds exactly that value, so that
// confirming the page writes back what was read.
#pragma once

#include "platform/qt/steuer_eigen.h"

#include <string>

struct TColorAndName {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    std::string Name; // Windows-1252
};

class TColorComboBox : public TOwnerDrawComboBox {
public:
    // `anzahl` entries copied from `farben`; without an array the built-in table of sixteen
    // colours (another number without an array is reported and corrected to 16).
    TColorComboBox(TWindow* parent, int resourceId, int itemHeight, int anzahl,
                   const TColorAndName* farben = nullptr);

    void MeasureItem(MEASUREITEMSTRUCT& mis) override;
    void ODADrawEntire(DRAWITEMSTRUCT& dis) override;
    void ODAFocus(DRAWITEMSTRUCT& dis) override;

    // The entry's colour as a Windows RGB value.
    COLORREF GetColor(int index) const;
    // The first fixed entry of this colour; 0 when there is none.
    int FindColor(COLORREF farbe) const;
    // Selects the entry of the colour; a colour that no fixed entry has goes into the extra
    // entry at the end. Returns the index selected.
    int FarbeZeigen(COLORREF farbe);
    // The colour of the selected entry (of entry 0 with none selected).
    COLORREF GewaehlteFarbe() const;

    int GetItemHeight() const { return itemHeight_; }
    int Anzahl() const { return anzahl_; }
    // Entries including the extra one.
    int Eintraege() const { return anzahl_ + (eigene_ ? 1 : 0); }
    const TColorAndName& Eintrag(int index) const;

protected:
    void SetupWindow() override;

private:
    void Fuellen();
    int itemHeight_;
    short anzahl_;
    TColorAndName farben_[16];
    bool eigene_ = false;
    TColorAndName eigeneFarbe_;
};

class TLinesComboBox : public TOwnerDrawComboBox {
public:
    TLinesComboBox(TWindow* parent, int resourceId, int itemHeight, int anzahl);

    void MeasureItem(MEASUREITEMSTRUCT& mis) override;
    void ODADrawEntire(DRAWITEMSTRUCT& dis) override;
    void ODAFocus(DRAWITEMSTRUCT& dis) override;

    // A copy of the entry's pen description.
    LOGPEN GetLine(int index) const;
    // The first fixed entry of the same style and width; 0 when there is none.
    int FindLine(LOGPEN pen) const;
    // Selects the entry of the pen's style and width; another pen goes into the extra entry
    // at the end. Returns the index selected.
    int LinieZeigen(LOGPEN pen);
    LOGPEN GewaehlteLinie() const;

    int GetItemHeight() const { return itemHeight_; }
    int Anzahl() const { return anzahl_; }
    int Eintraege() const { return anzahl_ + (eigene_ ? 1 : 0); }

protected:
    void SetupWindow() override;

private:
    void Fuellen();
    int itemHeight_;
    short anzahl_;
    LOGPEN linien_[12];
    bool eigene_ = false;
    LOGPEN eigeneLinie_{};
};
