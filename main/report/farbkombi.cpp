/*
 * Fills, draws and searches the two owner-drawn lists. Each keeps its entries in a fixed array:
 * colours from a built-in table with names loaded as texts, or copied from the caller, and pens
 * from four styles times three widths. The list box itself holds one empty string per entry, kept
 * equal to Eintraege() by ElementeAngleichen, and drawing looks each item up by its index.
 * FarbeZeigen and LinieZeigen turn on the extra entry when no fixed entry matches and reselect.
 * Once turned on, the extra entry stays in the list.
 */
#include "main/report/farbkombi.h"

#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "utilities/linien.h"

#include <algorithm>

namespace {

// One table row: red, green and blue, and the text number of the colour's name.
struct TFarbVorgabe {
    int r, g, b;
    UINT text;
};
const TFarbVorgabe kFarben[16] = {
    {255, 0, 0, 8377},     {0, 255, 0, 8378},     {0, 0, 255, 8379},     {255, 255, 0, 8380},
    {255, 0, 255, 8381},   {0, 255, 255, 8382},   {128, 255, 0, 8383},   {128, 255, 255, 8384},
    {128, 0, 255, 8385},   {128, 0, 128, 8386},   {255, 251, 240, 8387}, {255, 255, 128, 8388},
    {255, 255, 255, 8389}, {225, 225, 225, 8390}, {192, 192, 192, 8391}, {0, 0, 0, 8392},
};

// The extra entry's name: the colour's own numbers.
std::string EigenerName(COLORREF c) {
    // For example, red 10, green 20 and blue 30 give "RGB 10, 20, 30".
    return "RGB " + std::to_string(GetRValue(c)) + ", " + std::to_string(GetGValue(c)) + ", " +
           std::to_string(GetBValue(c));
}

// The empty items of the box: one per entry; the selection stays where it was, if it can.
void ElementeAngleichen(TComboBox& box, int anzahl) {
    // Before the window exists nothing happens. Items are added or removed only at the end of the
    // list.
    if (!box.IsWindow()) {
        return;
    }
    while (box.GetCount() < anzahl) {
        box.AddString("");
    }
    while (box.GetCount() > anzahl) {
        box.DeleteString(box.GetCount() - 1);
    }
}

} // namespace

// ---- TColorComboBox ---------------------------------------------------------------------

TColorComboBox::TColorComboBox(TWindow* parent, int resourceId, int itemHeight, int anzahl,
                               const TColorAndName* farben)
    : TOwnerDrawComboBox(parent, resourceId, itemHeight), itemHeight_(itemHeight),
      anzahl_(short(anzahl)) {
    // A caller's array is copied with the count clamped to 0..16 so it fits farben_; 20 becomes
    // 16. The built-in table is not loaded then.
    if (farben) {
        anzahl_ = short(std::clamp(anzahl, 0, 16));
        for (int i = 0; i < anzahl_; ++i) {
            farben_[i] = farben[i];
        }
        return;
    }
    // Without an array, any count other than 16 is reported in a message box and set to 16, since
    // the table always fills all sixteen.
    if (anzahl != 16) {
        MessageBox(nullptr, LadeText(7654).c_str(), LadeText(7004).c_str(), MB_OK);
        anzahl_ = 16;
    }
    Fuellen();
}

void TColorComboBox::Fuellen() {
    for (int i = 0; i < 16; ++i) {
        farben_[i].Red = kFarben[i].r;
        farben_[i].Green = kFarben[i].g;
        farben_[i].Blue = kFarben[i].b;
        farben_[i].Name = LadeText(kFarben[i].text);
    }
}

void TColorComboBox::SetupWindow() {
    TOwnerDrawComboBox::SetupWindow();
    // The items are matched to the entries, which include the extra one if it was turned on before
    // creation, and entry 0 is selected.
    ElementeAngleichen(*this, Eintraege());
    SetSelIndex(0);
}

void TColorComboBox::MeasureItem(MEASUREITEMSTRUCT& mis) {
    mis.itemHeight = UINT(itemHeight_);
}

const TColorAndName& TColorComboBox::Eintrag(int index) const {
    if (eigene_ && index == anzahl_) {
        return eigeneFarbe_;
    }
    // An index outside the fixed range is clamped: -1 gives entry 0 and a large index gives the
    // last fixed entry. A count of 0 yields farben_[0].
    return farben_[std::clamp(index, 0, std::max(0, anzahl_ - 1))];
}

void TColorComboBox::ODADrawEntire(DRAWITEMSTRUCT& dis) {
    TDC& dc = *dis.hDC;
    const TRect& r = dis.rcItem;
    const int index = int(dis.itemID);
    // An itemID of all ones means no item, for example in an empty list. Then only the focus
    // rectangle is drawn.
    if (dis.itemID != 0xFFFFFFFFu && index >= 0 && index < Eintraege()) {
        const TColorAndName& e = Eintrag(index);
        TBrush pinsel(TColor(e.Red, e.Green, e.Blue));
        dc.SelectObject(pinsel);
        // The swatch is 20 pixels wide and inset 2 from the item's height. The name starts 30
        // pixels from the left.
        dc.Rectangle(TRect(r.left + 2, r.top + 2, r.left + 22, r.top + itemHeight_ - 2));
        TRect text(r.left + 30, r.top, r.right + 30, r.bottom);
        dc.DrawText(e.Name.c_str(), -1, text, DT_VCENTER | DT_SINGLELINE);
        dc.RestoreBrush();
    }
    if (dis.itemState & ODS_FOCUS) {
        dc.DrawFocusRect(r);
    }
}

void TColorComboBox::ODAFocus(DRAWITEMSTRUCT& dis) {
    dis.hDC->DrawFocusRect(dis.rcItem);
}

COLORREF TColorComboBox::GetColor(int index) const {
    const TColorAndName& e = Eintrag(index);
    // Red goes in the low byte: 255, 0, 0 gives 255, and 0, 0, 255 gives 16711680.
    return COLORREF(e.Red + 256 * e.Green + 65536 * e.Blue);
}

int TColorComboBox::FindColor(COLORREF farbe) const {
    // Only fixed entries are searched. A miss also returns 0, so callers compare the colour again.
    for (int i = 0; i < anzahl_; ++i) {
        if (farben_[i].Red == int(GetRValue(farbe)) && farben_[i].Green == int(GetGValue(farbe)) &&
            farben_[i].Blue == int(GetBValue(farbe))) {
            return i;
        }
    }
    return 0;
}

int TColorComboBox::FarbeZeigen(COLORREF farbe) {
    // The top byte is masked off so the comparison with GetColor, which never sets it, can
    // succeed.
    farbe &= 0x00FFFFFFu;
    int index = FindColor(farbe);
    // A match at entry 0 passes this test; any other miss fills the extra entry and selects it at
    // index anzahl_.
    if (GetColor(index) != farbe) {
        eigene_ = true;
        eigeneFarbe_.Red = GetRValue(farbe);
        eigeneFarbe_.Green = GetGValue(farbe);
        eigeneFarbe_.Blue = GetBValue(farbe);
        eigeneFarbe_.Name = EigenerName(farbe);
        index = anzahl_;
    }
    ElementeAngleichen(*this, Eintraege());
    if (IsWindow()) {
        SetSelIndex(index);
    }
    return index;
}

COLORREF TColorComboBox::GewaehlteFarbe() const {
    // With no window or no selection (a negative index), the result is entry 0's colour.
    const int i = IsWindow() ? GetSelIndex() : 0;
    return GetColor(i < 0 ? 0 : i);
}

// ---- TLinesComboBox ---------------------------------------------------------------------

TLinesComboBox::TLinesComboBox(TWindow* parent, int resourceId, int itemHeight, int anzahl)
    : TOwnerDrawComboBox(parent, resourceId, itemHeight), itemHeight_(itemHeight),
      anzahl_(short(std::clamp(anzahl, 0, 12))) {
    // The count is clamped to 0..12; a smaller count only hides the later entries.
    Fuellen();
}

void TLinesComboBox::Fuellen() {
    const UINT stile[4] = {PS_SOLID, PS_DASH, PS_DASHDOT, PS_DASHDOTDOT};
    for (int i = 0; i < 12; ++i) {
        // index / 3 picks the style and index % 3 + 1 the width; entry 7, for example, is
        // PS_DASHDOT of width 2. All pens are black.
        linien_[i].lopnStyle = stile[i / 3];
        linien_[i].lopnWidth.x = i % 3 + 1;
        linien_[i].lopnWidth.y = 0;
        linien_[i].lopnColor = 0;
    }
}

void TLinesComboBox::SetupWindow() {
    TOwnerDrawComboBox::SetupWindow();
    ElementeAngleichen(*this, Eintraege());
    SetSelIndex(0);
}

void TLinesComboBox::MeasureItem(MEASUREITEMSTRUCT& mis) {
    mis.itemHeight = UINT(itemHeight_);
}

void TLinesComboBox::ODADrawEntire(DRAWITEMSTRUCT& dis) {
    TDC& dc = *dis.hDC;
    const TRect& r = dis.rcItem;
    const int index = int(dis.itemID);
    if (dis.itemID != 0xFFFFFFFFu && index >= 0 && index < Eintraege()) {
        const LOGPEN lp = GetLine(index);
        const int m = r.top + (r.bottom - r.top) / 2;
        const TPoint ende(r.right - 10, m);
        // The extra entry draws its own style; the fixed ones draw their pattern piece by
        // piece, as the pages do.
        const bool eigen = eigene_ && index == anzahl_;
        // Fixed entries use a solid pen and draw their pattern with the dash helpers, in pieces of
        // 10. The extra entry draws with its own style in one LineTo.
        TPen stift(TColor(0, 0, 0), int(lp.lopnWidth.x), eigen ? int(lp.lopnStyle) : PS_SOLID);
        dc.SelectObject(stift);
        dc.MoveTo(r.left + 10, m);
        if (eigen) {
            dc.LineTo(ende);
        } else {
            switch (lp.lopnStyle) {
            case PS_DASH:
                DashedLineTo(dc, ende, 10);
                break;
            case PS_DASHDOT:
                DashDotLineTo(dc, ende, 10);
                break;
            case PS_DASHDOTDOT:
                DashDotDotLineTo(dc, ende, 10);
                break;
            default:
                dc.LineTo(ende);
                break;
            }
        }
        dc.RestorePen();
    }
    // This list frames the selected item, while the colour list frames the focused one.
    if (dis.itemState & ODS_SELECTED) {
        dc.DrawFocusRect(r);
    }
}

void TLinesComboBox::ODAFocus(DRAWITEMSTRUCT& dis) {
    dis.hDC->DrawFocusRect(dis.rcItem);
}

LOGPEN TLinesComboBox::GetLine(int index) const {
    if (eigene_ && index == anzahl_) {
        return eigeneLinie_;
    }
    return linien_[std::clamp(index, 0, std::max(0, anzahl_ - 1))];
}

int TLinesComboBox::FindLine(LOGPEN pen) const {
    for (int i = 0; i < anzahl_; ++i) {
        // Only style and width are compared; colour and lopnWidth.y are ignored.
        if (linien_[i].lopnStyle == pen.lopnStyle && linien_[i].lopnWidth.x == pen.lopnWidth.x) {
            return i;
        }
    }
    return 0;
}

int TLinesComboBox::LinieZeigen(LOGPEN pen) {
    int index = FindLine(pen);
    const LOGPEN gefunden = GetLine(index);
    if (gefunden.lopnStyle != pen.lopnStyle || gefunden.lopnWidth.x != pen.lopnWidth.x) {
        eigene_ = true;
        eigeneLinie_ = pen;
        // The stored pen gets width.y and colour set to zero, the same form as the fixed entries.
        eigeneLinie_.lopnWidth.y = 0;
        eigeneLinie_.lopnColor = 0;
        index = anzahl_;
    }
    ElementeAngleichen(*this, Eintraege());
    if (IsWindow()) {
        SetSelIndex(index);
    }
    return index;
}

LOGPEN TLinesComboBox::GewaehlteLinie() const {
    const int i = IsWindow() ? GetSelIndex() : 0;
    // The same fallback as the colour list: with no window or no selection, entry 0.
    return GetLine(i < 0 ? 0 : i);
}
