/*
 * Shows a printout's pages in a popup frame on Qt. A layout window places child panes by edge
 * constraints, a gadget bar turns buttons and a text field into toolbar actions and a label, and
 * the decorated frame hosts that bar in a main window. Each preview pane paints one page by
 * running the printout through an output that scales printer device units to image pixels, and
 * caches the image. A bar press goes through TGadgetWindow::Gedrueckt to the frame's command
 * table. The handlers move FromPage and ToPage in the printer's setup data, renumber the panes and
 * call UpdateControls. Ausfuehren and the close and print commands start and end the modal run.
 */
#include "platform/druck/vorschau.h"
#include "platform/kern/ressourcen.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/dc_qt.h"
#include "platform/qt/fenster_qt.h"
#include "platform/qt/qt_text.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// The system colour of the application workspace.
const TColor kArbeitsbereich(128, 128, 128);

QColor Farbe(TColor c) {
    return QColor(c.Red(), c.Green(), c.Blue());
}

// Draws what a context on the printer draws, scaled from the printer's pixels to an image:
// the context keeps the printer's device units (HORZRES, VERTRES, LOGPIXELS), so that the
// printout draws the page as on paper.
class TVorschauAusgabe : public TDCAusgabe {
public:
    // The inner Qt output draws at 96 dpi onto an image of size bild. The printer's extent and
    // resolution are kept only to report them and to scale each primitive.
    TVorschauAusgabe(QPainter& maler, QSize bild, TSize drucker, int aufloesung)
        : innen_(&maler, TSize(bild.width(), bild.height()), 96, true), bild_(bild),
          drucker_(drucker), dpi_(aufloesung) {}

    // The context reports the printer's size and resolution rather than the image's, so the
    // printout lays out its page in printer units as on paper.
    TSize Geraetegroesse() const override { return drucker_; }
    int Aufloesung() const override { return dpi_; }

    void Zeichnen(const TDCZustand& z, const TDCPrimitiv& p) override {
        // Device' = device x bild / drucker. The extents carry the scale as a fraction over
        // a fixed denominator: small enough for the text code's integer sums, and exact to a
        // ten-thousandth.
        constexpr int kNenner = 10000;
        // Example: for a printer extent of 4960 x 7016, an image of 297 x 420 and a context scale
        // of 1, viewportExt.cx is lround(297 / 4960 * 10000) = 599. That is a factor of 0.0599,
        // and a viewport origin x of 100 becomes 6.
        TDCZustand s = z;
        s.fensterExt = TSize(kNenner, kNenner);
        s.viewportExt =
            TSize(int(std::lround(z.SkalaX() * bild_.width() / double(drucker_.cx) * kNenner)),
                  int(std::lround(z.SkalaY() * bild_.height() / double(drucker_.cy) * kNenner)));
        s.viewportOrg = TPoint(Skaliert(z.viewportOrg.x, bild_.width(), drucker_.cx),
                               Skaliert(z.viewportOrg.y, bild_.height(), drucker_.cy));
        // The clip is held in printer device pixels, so each of its rectangles is scaled to image
        // pixels like the origin. Without an active clip, the copied state passes on unchanged.
        if (z.clipAktiv) {
            TRegion r;
            for (const TRect& q : z.clip.Rechtecke()) {
                r |= TRect(Skaliert(q.left, bild_.width(), drucker_.cx),
                           Skaliert(q.top, bild_.height(), drucker_.cy),
                           Skaliert(q.right, bild_.width(), drucker_.cx),
                           Skaliert(q.bottom, bild_.height(), drucker_.cy));
            }
            s.clip = r;
        }
        innen_.Zeichnen(s, p);
    }

private:
    // Rounds v * zu / von to the nearest integer, with halves away from zero: 2480 * 297 / 4960 =
    // 148.5 gives 149. A zero source size gives 0 instead of dividing.
    static int Skaliert(long v, int zu, long von) {
        return von ? int(std::lround(double(v) * zu / double(von))) : 0;
    }
    TQtAusgabe innen_;
    QSize bild_;
    TSize drucker_;
    int dpi_;
};

// Returns an image of at least 1 x 1 filled with white. Page numbers of 0 or below, an empty
// extent and a page the printout lacks all give this blank page. Page 0 is what the second pane
// shows beside a one-page document.
QImage PdfSeite(TPrintout& printout, TDC& prndc, TSize extent, int seite, QSize groesse) {
    QImage bild(std::max(groesse.width(), 1), std::max(groesse.height(), 1), QImage::Format_RGB32);
    bild.fill(Qt::white);
    // HasPage is asked before BeginPrinting, so it sees the page range as it stands before this
    // page is painted.
    if (seite <= 0 || extent.cx <= 0 || extent.cy <= 0 || !printout.HasPage(seite)) {
        return bild;
    }
    QPainter maler(&bild);
    TDC dc(std::make_unique<TVorschauAusgabe>(maler, bild.size(), extent,
                                              prndc.GetDeviceCaps(LOGPIXELSY)));
    // The context is attached before the printing calls and detached afterwards, because dc is
    // local and is gone on return. The document covers only this one page, printed as a single
    // band over the whole extent.
    printout.SetPrintParams(&dc, extent);
    printout.BeginPrinting();
    printout.BeginDocument(seite, seite, 0);
    TRect band(0, 0, extent.cx, extent.cy);
    printout.PrintPage(seite, band, 0);
    printout.EndDocument();
    printout.EndPrinting();
    printout.SetPrintParams(nullptr, extent);
    // The painter is ended before the image is returned, so all drawing has reached the image.
    maler.end();
    return bild;
}

// The image is converted to RGB32 first, so each scan line can be read as QRgb. Pixels go into the
// bitmap row by row at index y * width + x.
TBitmap AlsBitmap(const QImage& q) {
    QImage b = q.convertToFormat(QImage::Format_RGB32);
    TBitmap bm(b.width(), b.height());
    auto& px = bm.PixelSchreiben();
    for (int y = 0; y < b.height(); ++y) {
        auto zeile = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x) {
            px[size_t(y) * size_t(b.width()) + size_t(x)] =
                RGB(qRed(zeile[x]), qGreen(zeile[x]), qBlue(zeile[x]));
        }
    }
    return bm;
}

// Uses the same row-major layout as AlsBitmap, the other way round.
QImage AusBitmap(const TBitmap& b) {
    QImage q(b.Width(), b.Height(), QImage::Format_RGB32);
    const auto& px = b.Pixel();
    for (int y = 0; y < b.Height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(q.scanLine(y));
        for (int x = 0; x < b.Width(); ++x) {
            COLORREF c = px[size_t(y) * size_t(b.Width()) + size_t(x)];
            zeile[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
    return q;
}

// The layer's own glyphs for the preview's buttons, where the program has no bitmap.
QPixmap Glyphe(int id) {
    // Glyphs are 20 x 20 to match the bar's icon size. Half-pixel coordinates put the 1-pixel
    // antialiased pen on pixel centres, so the outlines stay sharp.
    QPixmap bild(20, 20);
    bild.fill(Qt::transparent);
    QPainter m(&bild);
    m.setRenderHint(QPainter::Antialiasing, true);
    m.setPen(QPen(Qt::black, 1));
    auto blatt = [&](QRectF r) {
        m.setBrush(Qt::white);
        m.drawRect(r);
        // Draws the text lines of a sheet 2.5 pixels apart. For the one-page sheet, from 2.5 to
        // 17.5, lines fall at y = 5.5, 8, 10.5, 13 and 15.5.
        for (double y = r.top() + 3; y < r.bottom() - 1; y += 2.5) {
            m.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
        }
    };
    switch (id) {
    case CM_PREVPAGE:
    case CM_NEXTPAGE: {
        QPainterPath pfeil;
        if (id == CM_PREVPAGE) {
            pfeil.moveTo(4, 10);
            pfeil.lineTo(13, 3);
            pfeil.lineTo(13, 17);
        } else {
            pfeil.moveTo(16, 10);
            pfeil.lineTo(7, 3);
            pfeil.lineTo(7, 17);
        }
        pfeil.closeSubpath();
        m.fillPath(pfeil, QColor(0, 0, 128));
        break;
    }
    case CM_ONEPAGE:
        blatt(QRectF(5.5, 2.5, 9, 15));
        break;
    case CM_TWOPAGES:
        blatt(QRectF(1.5, 3.5, 8, 13));
        blatt(QRectF(10.5, 3.5, 8, 13));
        break;
    case CM_VORSCHAUDRUCK:
        m.setBrush(Qt::white);
        m.drawRect(QRectF(5.5, 2.5, 9, 6));
        m.setBrush(QColor(192, 192, 192));
        m.drawRect(QRectF(2.5, 8.5, 15, 7));
        m.setBrush(Qt::white);
        m.drawRect(QRectF(5.5, 13.5, 9, 4));
        break;
    case CM_VORSCHAUENDE:
        m.setPen(QPen(QColor(128, 0, 0), 2.5));
        m.drawLine(QPointF(5, 5), QPointF(15, 15));
        m.drawLine(QPointF(15, 5), QPointF(5, 15));
        break;
    // Any other id gets a plain square.
    default:
        m.drawRect(QRectF(3.5, 3.5, 13, 13));
        break;
    }
    return bild;
}

// Width and height give extents, not coordinates. Lengthwise, the centre lies on the axis chosen
// by waagrecht and is truncated, so left 10 and right 25 give 17.
int Kante(const TRect& r, TEdge e, bool waagrecht) {
    switch (e) {
    case lmLeft:
        return r.left;
    case lmTop:
        return r.top;
    case lmRight:
        return r.right;
    case lmBottom:
        return r.bottom;
    case lmCenter:
        return waagrecht ? (r.left + r.right) / 2 : (r.top + r.bottom) / 2;
    case lmWidth:
        return r.Width();
    case lmHeight:
        return r.Height();
    }
    return 0;
}

// The rectangle is in the parent widget's coordinates, with right and bottom one past the last
// pixel. A window not yet created gives an empty rectangle.
TRect WidgetRechteck(const TWindow& w) {
    if (!w.IsWindow()) {
        return TRect();
    }
    QRect g = static_cast<QWidget*>(w.GetHandle())->geometry();
    return TRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
}

} // namespace

// ---- Layout window --------------------------------------------------------------------

TLayoutWindow::TLayoutWindow(TWindow* parent, const char* title, HINSTANCE module)
    : TWindow(parent, title, module), hintergrund_(kArbeitsbereich) {
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
}

// Keeps one entry per child. Setting the metrics again replaces them in place, so the child keeps
// its position in the order, which Layout relies on.
void TLayoutWindow::SetChildLayoutMetrics(TWindow& child, const TLayoutMetrics& metrics) {
    for (auto& e : eintraege_) {
        if (e.kind == &child) {
            e.metriken = metrics;
            return;
        }
    }
    // A new entry has an empty place until the next Layout.
    eintraege_.push_back({&child, metrics, TRect()});
}

// For an unknown child, returns false and leaves metrics untouched.
bool TLayoutWindow::GetChildLayoutMetrics(const TWindow& child, TLayoutMetrics& metrics) const {
    for (const auto& e : eintraege_) {
        if (e.kind == &child) {
            metrics = e.metriken;
            return true;
        }
    }
    return false;
}

// Entries hold plain pointers to children, so a child's entry must be removed before the child is
// deleted.
bool TLayoutWindow::RemoveChildLayoutMetrics(const TWindow& child) {
    auto it = std::find_if(eintraege_.begin(), eintraege_.end(),
                           [&](const Eintrag& e) { return e.kind == &child; });
    if (it == eintraege_.end()) {
        return false;
    }
    eintraege_.erase(it);
    return true;
}

// Returns the place the last Layout computed, not the widget's current geometry. An unknown child,
// or one not yet laid out, gives an empty rectangle.
TRect TLayoutWindow::Platz(const TWindow& child) const {
    for (const auto& e : eintraege_) {
        if (e.kind == &child) {
            return e.platz;
        }
    }
    return TRect();
}

// Resolves each entry in insertion order and fills two slots per axis from its four constraints.
// It then derives any missing slots and moves the child. An entry can use the place computed for
// an earlier entry in the same pass, but only the current geometry of a later one.
void TLayoutWindow::Layout() {
    const TRect eltern = GetClientRect();
    for (std::size_t i = 0; i < eintraege_.size(); ++i) {
        Eintrag& e = eintraege_[i];
        const TRect jetzt = WidgetRechteck(*e.kind);
        // left, right, width, centre x; top, bottom, height, centre y
        std::optional<int> wert[2][4];
        auto index = [](TEdge k) {
            switch (k) {
            case lmLeft:
            case lmTop:
                return 0;
            case lmRight:
            case lmBottom:
                return 1;
            case lmWidth:
            case lmHeight:
                return 2;
            case lmCenter:
                return 3;
            }
            return 0;
        };
        auto eigen = [&](TEdge k, bool waagrecht) -> std::optional<int> {
            switch (k) {
            case lmLeft:
                return wert[0][0];
            case lmRight:
                return wert[0][1];
            case lmWidth:
                return wert[0][2];
            case lmTop:
                return wert[1][0];
            case lmBottom:
                return wert[1][1];
            case lmHeight:
                return wert[1][2];
            case lmCenter:
                return wert[waagrecht ? 0 : 1][3];
            }
            return std::nullopt;
        };
        // A constraint's reference window resolves in three ways. The parent gives its client
        // rectangle. An earlier entry gives its freshly computed place, which lets the second pane
        // follow the first pane's new place in the same pass. Any other window gives its current
        // widget geometry.
        auto rechteckVon = [&](TWindow* w) -> std::optional<TRect> {
            if (w == lmParent) {
                return eltern;
            }
            for (std::size_t j = 0; j < i; ++j) {
                if (eintraege_[j].kind == w) {
                    return eintraege_[j].platz;
                }
            }
            return WidgetRechteck(*w);
        };
        const TLayoutConstraint* bedingungen[4] = {&e.metriken.X, &e.metriken.Width, &e.metriken.Y,
                                                   &e.metriken.Height};
        // Three rounds let constraints that depend on the entry's own slots resolve later. For an
        // upright page, the width is a per cent of the pane's own height, and that height is known
        // only after the first round derives it from top and bottom. For example, top 15 and
        // bottom 555 give a height of 540, and 67 per cent of that gives a width of 361.
        for (int runde = 0; runde < 3; ++runde) {
            for (int n = 0; n < 4; ++n) {
                const TLayoutConstraint& c = *bedingungen[n];
                bool waagrecht = n < 2;
                int a = waagrecht ? 0 : 1;
                // The first constraint to fill a slot wins, and later rounds never overwrite it.
                std::optional<int>& ziel = wert[a][index(c.MyEdge)];
                if (ziel) {
                    continue;
                }
                std::optional<int> andere;
                switch (c.Relationship) {
                // lmAsIs copies the edge from the child's current geometry, and lmAbsolute takes
                // the value itself. Neither needs a reference window.
                case lmAsIs:
                    ziel = Kante(jetzt, c.MyEdge, waagrecht);
                    continue;
                case lmAbsolute:
                    ziel = c.Value;
                    continue;
                default:
                    break;
                }
                // A constraint on the child itself reads its own slots. These may still be empty
                // in an early round, so the constraint is tried again in the next one.
                if (c.RelWin == e.kind) {
                    andere = eigen(c.OtherEdge, waagrecht);
                } else if (auto r = rechteckVon(c.RelWin)) {
                    andere = Kante(*r, c.OtherEdge, waagrecht);
                }
                if (!andere) {
                    continue;
                }
                switch (c.Relationship) {
                case lmPercentOf:
                    // The per cent is applied in integers and truncated, so 540 * 67 / 100 gives
                    // 361.
                    ziel = *andere * c.Value / 100;
                    break;
                case lmAbove:
                    ziel = *andere - c.Value;
                    break;
                case lmBelow:
                case lmSameAs:
                    ziel = *andere + c.Value;
                    break;
                default:
                    break;
                }
            }
            // Per axis, missing slots are derived in order. Centre and size give the start, start
            // and size give the end, end and size give the start, and start and end give the size.
            for (auto& w : wert) {
                if (w[3] && w[2] && !w[0]) {
                    w[0] = *w[3] - *w[2] / 2;
                }
                if (w[0] && w[2] && !w[1]) {
                    w[1] = *w[0] + *w[2];
                }
                if (w[1] && w[2] && !w[0]) {
                    w[0] = *w[1] - *w[2];
                }
                if (w[0] && w[1] && !w[2]) {
                    w[2] = *w[1] - *w[0];
                }
            }
        }
        // Slots left unresolved after three rounds fall back on the current geometry. The far
        // edges keep the current width or height, measured from the new near edge.
        int l = wert[0][0].value_or(jetzt.left);
        int t = wert[1][0].value_or(jetzt.top);
        int r = wert[0][1].value_or(l + jetzt.Width());
        int b = wert[1][1].value_or(t + jetzt.Height());
        e.platz = TRect(l, t, r, b);
        // The place is recorded even for a child not yet created, so later entries and Platz can
        // use it. Only a created child is moved.
        if (e.kind->IsWindow()) {
            e.kind->MoveWindow(e.platz, true);
        }
    }
}

// Every resize of the client lays out all registered children again.
void TLayoutWindow::EvSize(UINT sizeType, const TSize& size) {
    TWindow::EvSize(sizeType, size);
    Layout();
}

void TLayoutWindow::Paint(TDC& dc, bool, TRect&) {
    dc.FillRect(GetClientRect(), TBrush(hintergrund_));
}

// ---- Gadgets --------------------------------------------------------------------------

void TGadget::SetEnabled(bool an) {
    // Before the bar exists, this only stores the state. The widget picks it up when the bar is
    // created.
    enabled_ = an;
    Zeigen();
}

// The trailing bool is ignored.
TButtonGadget::TButtonGadget(int bmpResId, int id, TType type, bool enabled, TState state, bool)
    : TGadget(id), bitmap_(bmpResId), typ_(type), zustand_(state) {
    enabled_ = enabled;
}

void TButtonGadget::SetButtonState(TState s) {
    zustand_ = s;
    Zeigen();
}

// Does nothing until the bar window exists and the gadget has its action. Only checkable actions
// mirror the Down state.
void TButtonGadget::Zeigen() {
    if (!fenster_ || !fenster_->IsWindow() || !widget_) {
        return;
    }
    auto* a = static_cast<QAction*>(widget_);
    a->setEnabled(enabled_);
    if (a->isCheckable()) {
        a->setChecked(zustand_ == Down);
    }
}

TTextGadget::TTextGadget(int id, TBorderStyle border, TAlign align, unsigned numChars,
                         const char* text)
    : TGadget(id), rand_(border), ausrichtung_(align), zeichen_(numChars), text_(text ? text : "") {
}

void TTextGadget::SetText(const char* text) {
    // A null text becomes empty.
    text_ = text ? text : "";
    Zeigen();
}

void TTextGadget::Zeigen() {
    if (!fenster_ || !fenster_->IsWindow() || !widget_) {
        return;
    }
    auto* l = static_cast<QLabel*>(widget_);
    l->setText(ZuQString(text_));
    l->setEnabled(enabled_);
}

TGadgetWindow::TGadgetWindow(TWindow* parent, int id) : TWindow(parent) {
    Attr.Id = id;
    Attr.Style = WS_CHILD | WS_VISIBLE;
}

TGadgetWindow::~TGadgetWindow() {
    Destroy();
}

// The bar takes ownership of the gadget. Insertion order is the order on the bar, and runs of
// exclusive buttons in that order form their groups.
void TGadgetWindow::Insert(TGadget& gadget) {
    gadget.fenster_ = this;
    gadgets_.emplace_back(&gadget);
}

// Separators never match, even if they share an id. The first other gadget with the id is
// returned.
TGadget* TGadgetWindow::GadgetWithId(int id) const {
    for (const auto& g : gadgets_) {
        if (g->GetId() == id && !dynamic_cast<TSeparatorGadget*>(g.get())) {
            return g.get();
        }
    }
    return nullptr;
}

// Updates the button's own state before sending its id to the parent frame, so the command handler
// sees the new states. A disabled button does nothing.
void TGadgetWindow::Gedrueckt(TButtonGadget& g) {
    if (!g.GetEnabled()) {
        return;
    }
    if (g.GetButtonType() == TButtonGadget::Exclusive) {
        // The run of exclusive buttons around this one is its group.
        auto it = std::find_if(gadgets_.begin(), gadgets_.end(),
                               [&](const auto& p) { return p.get() == &g; });
        // On the preview bar, the separator after the next button ends the run, so one-page and
        // two-page form the group. Pressing two-page sets it Down and one-page Up.
        auto exklusiv = [](const std::unique_ptr<TGadget>& p) {
            auto* b = dynamic_cast<TButtonGadget*>(p.get());
            return b && b->GetButtonType() == TButtonGadget::Exclusive;
        };
        auto anfang = it;
        while (anfang != gadgets_.begin() && exklusiv(*(anfang - 1))) {
            --anfang;
        }
        for (auto k = anfang; k != gadgets_.end() && exklusiv(*k); ++k) {
            auto* b = static_cast<TButtonGadget*>(k->get());
            b->SetButtonState(b == &g ? TButtonGadget::Down : TButtonGadget::Up);
        }
    } else if (g.GetButtonType() == TButtonGadget::NonExclusive) {
        g.SetButtonState(g.GetButtonState() == TButtonGadget::Down ? TButtonGadget::Up
                                                                   : TButtonGadget::Down);
    } else {
        g.Zeigen();
    }
    if (TWindow* rahmen = GetParent()) {
        BefehlAusfuehren(*rahmen, UINT(g.GetId()));
    }
}

// Returns false for an unknown id, for a gadget that is not a button, or for a disabled button.
// Otherwise it returns true even if the command then changes nothing. On a created bar, the click
// goes through the action's trigger, which is the same path a user click takes.
bool TGadgetWindow::Klicken(int id) {
    auto* b = dynamic_cast<TButtonGadget*>(GadgetWithId(id));
    if (!b || !b->GetEnabled()) {
        return false;
    }
    if (IsWindow() && b->widget_) {
        static_cast<QAction*>(b->widget_)->trigger();
    } else {
        Gedrueckt(*b);
    }
    return true;
}

// Every gadget gets its own widget: a fixed-width blank for a separator, a label for a text
// gadget, and an action for a button.
void TGadgetWindow::ErzeugeBildschirmfenster() {
    auto* leiste = new QToolBar(ElternWidget(this));
    leiste->setMovable(false);
    leiste->setFloatable(false);
    leiste->setIconSize(QSize(20, 20));
    QFont schrift = leiste->font();
    schrift.setPointSize(schriftPunkte_);
    schrift.setBold(false);
    schrift.setItalic(false);
    leiste->setFont(schrift);
    for (auto& gp : gadgets_) {
        TGadget* g = gp.get();
        if (auto* s = dynamic_cast<TSeparatorGadget*>(g)) {
            auto* luecke = new QWidget(leiste);
            luecke->setFixedWidth(std::max(s->GetSize(), 1));
            leiste->addWidget(luecke);
            g->widget_ = luecke;
        } else if (auto* t = dynamic_cast<TTextGadget*>(g)) {
            auto* l = new QLabel(ZuQString(t->GetText()), leiste);
            l->setObjectName(QStringLiteral("gadget%1").arg(t->GetId()));
            l->setFont(schrift);
            if (t->GetBorderStyle() != TTextGadget::None) {
                l->setFrameShape(QFrame::Panel);
                l->setFrameShadow(t->GetBorderStyle() == TTextGadget::Raised ? QFrame::Raised
                                                                             : QFrame::Sunken);
            }
            l->setAlignment(Qt::AlignVCenter |
                            (t->GetAlign() == TTextGadget::Center  ? Qt::AlignHCenter
                             : t->GetAlign() == TTextGadget::Right ? Qt::AlignRight
                                                                   : Qt::AlignLeft));
            // A label is sized by its character count. For 10 characters with an average width of
            // 6 and a frame of 1, that is 60 + 2 + 4 = 66 pixels.
            l->setFixedWidth(QFontMetrics(schrift).averageCharWidth() * int(t->GetNumChars()) +
                             2 * l->frameWidth() + 4);
            l->setEnabled(t->GetEnabled());
            leiste->addWidget(l);
            g->widget_ = l;
        } else if (auto* b = dynamic_cast<TButtonGadget*>(g)) {
            // A button whose bitmap resource cannot be loaded falls back to a drawn glyph for its
            // bitmap id.
            TBitmap bm = LoadBitmap(GetModule(), UINT(b->GetBitmapId()));
            QIcon icon = bm.IsNull() ? QIcon(Glyphe(b->GetBitmapId()))
                                     : QIcon(QPixmap::fromImage(AusBitmap(bm)));
            // The action text is the part of the string resource before the first newline. Without
            // a newline, the whole string is used.
            std::string hinweis = LadeText(UINT(b->GetId()));
            QAction* a = leiste->addAction(icon, ZuQString(hinweis.substr(0, hinweis.find('\n'))));
            a->setData(b->GetId());
            // Command buttons are not checkable. Exclusive and non-exclusive buttons show their
            // Down state as checked.
            a->setCheckable(b->GetButtonType() != TButtonGadget::Command);
            a->setChecked(b->GetButtonState() == TButtonGadget::Down);
            a->setEnabled(b->GetEnabled());
            g->widget_ = a;
            // Triggering a checkable action toggles its checked state. Zeigen afterwards sets it
            // back to the gadget's own state, so a second click on the pressed one-page button
            // leaves it checked.
            QObject::connect(a, &QAction::triggered, Empfaenger(this), [this, b] {
                Gedrueckt(*b);
                b->Zeigen();
            });
        }
    }
    GetImpl()->SetzeWidget(leiste);
}

// ---- Decorated frame ------------------------------------------------------------------

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* client, bool,
                                 HINSTANCE module)
    : TFrameWindow(parent, title, client, false, module), hintergrund_(kArbeitsbereich) {}

// A bar that is already inserted is ignored. If the frame exists, the bar is created and added
// now; otherwise SetupWindow adds it.
void TDecoratedFrame::Insert(TGadgetWindow& bar, TLocation) {
    if (std::find(leisten_.begin(), leisten_.end(), &bar) != leisten_.end()) {
        return;
    }
    leisten_.push_back(&bar);
    bar.SetParent(this);
    if (IsWindow()) {
        bar.Create();
        static_cast<QMainWindow*>(GetHandle())
            ->addToolBar(Qt::TopToolBarArea, static_cast<QToolBar*>(bar.GetHandle()));
    }
}

// Only a popup style makes a top-level window, and any other style gives an embedded widget. A
// title needs both bits of WS_CAPTION, and the close button also needs WS_SYSMENU. A popup without
// a caption is frameless.
void TDecoratedFrame::ErzeugeBildschirmfenster() {
    Qt::WindowFlags f = Qt::Widget;
    if (Attr.Style & WS_POPUP) {
        f = Qt::Window | Qt::CustomizeWindowHint;
        if ((Attr.Style & WS_CAPTION) == WS_CAPTION) {
            f |= Qt::WindowTitleHint;
            if (Attr.Style & WS_SYSMENU) {
                f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            }
        } else {
            f |= Qt::FramelessWindowHint;
        }
    }
    auto* w = new QMainWindow(ElternWidget(this), f);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Farbe(hintergrund_));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    GetImpl()->SetzeWidget(w);
}

// Bars inserted before creation are created here and added to the top area.
void TDecoratedFrame::SetupWindow() {
    TFrameWindow::SetupWindow();
    auto* w = static_cast<QMainWindow*>(GetHandle());
    for (TGadgetWindow* l : leisten_) {
        if (!l->IsWindow()) {
            l->Create();
        }
        w->addToolBar(Qt::TopToolBarArea, static_cast<QToolBar*>(l->GetHandle()));
    }
    // A popup without a sizing border keeps its size.
    if ((Attr.Style & WS_POPUP) && !(Attr.Style & WS_THICKFRAME) && Attr.W > 0 && Attr.H > 0) {
        w->setFixedSize(Attr.W, Attr.H);
    }
    // The client gets its size now, so that setup code can lay out inside it.
    if (w->layout()) {
        // TVorschauFenster::SetupWindow reads the layout client's rectangle right after this call.
        w->layout()->activate();
    }
}

// ---- Preview page ---------------------------------------------------------------------

class TVorschauFlaeche : public QWidget {
public:
    TVorschauFlaeche(TPreviewPage* seite, QWidget* eltern) : QWidget(eltern), seite_(seite) {}

protected:
    // Renders again when there is no cached image or its size no longer matches the widget's. It
    // then draws the image and a 1-pixel black border, pulled in by one pixel so the right and
    // bottom lines stay inside the widget.
    void paintEvent(QPaintEvent*) override {
        auto* bild = static_cast<QImage*>(seite_->bild_.get());
        if (!bild || bild->size() != size()) {
            seite_->Rendern();
            bild = static_cast<QImage*>(seite_->bild_.get());
        }
        QPainter m(this);
        if (bild) {
            m.drawImage(0, 0, *bild);
        }
        m.setPen(Qt::black);
        m.setBrush(Qt::NoBrush);
        m.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    TPreviewPage* seite_;
};

// The pane only refers to the printout, printer context and extent. The frame owns them and
// deletes its panes before them.
TPreviewPage::TPreviewPage(TWindow* parent, TPrintout& printout, TDC& prndc, TSize& printExtent,
                           int pagenum)
    : TWindow(parent), printout_(printout), prndc_(prndc), extent_(printExtent), seite_(pagenum) {
    Attr.Style = WS_CHILD | WS_VISIBLE;
}

// Before creation, this only stores the number, and the page is painted once the pane has a size.
// After creation, it renders at once and repaints.
void TPreviewPage::SetPageNumber(int page) {
    seite_ = page;
    if (IsWindow()) {
        Rendern();
        Invalidate();
    }
}

void TPreviewPage::ErzeugeBildschirmfenster() {
    GetImpl()->SetzeWidget(new TVorschauFlaeche(this, ElternWidget(this)));
}

// An empty size would give a 1 x 1 image, so only a non-empty size renders.
void TPreviewPage::EvSize(UINT sizeType, const TSize& size) {
    TWindow::EvSize(sizeType, size);
    if (size.cx > 0 && size.cy > 0) {
        Rendern();
    }
}

void TPreviewPage::Rendern() {
    if (!IsWindow()) {
        return;
    }
    QSize g = static_cast<QWidget*>(GetHandle())->size();
    if (g.isEmpty()) {
        return;
    }
    bild_ = std::make_shared<QImage>(PdfSeite(printout_, prndc_, extent_, seite_, g));
}

// Renders fresh at the size asked for, apart from the pane's cache and size. This works before the
// pane is created.
TBitmap TPreviewPage::Seitenbild(TSize groesse) const {
    return AlsBitmap(PdfSeite(printout_, prndc_, extent_, seite_, QSize(groesse.cx, groesse.cy)));
}

// ---- Preview frame --------------------------------------------------------------------

TVorschauFenster::TVorschauFenster(TWindow* parent, TPrinter& printer, TPrintout* printout,
                                   const char* title, TLayoutWindow* client,
                                   const TVorschauArt& art)
    : TDecoratedFrame(parent, title, client), Printer(&printer), LayoutClient(client), art_(art) {
    // The page extent is the printer's HORZRES and VERTRES, read once here from the setup as it
    // stands. A change of orientation must therefore come before the frame is built.
    PrinterDC = new TPrintDC(printer.GetSetup());
    PageExtent = new TSize(PrinterDC->GetDeviceCaps(HORZRES), PrinterDC->GetDeviceCaps(VERTRES));
    PreviewPrintout = printout;
    if (LayoutClient) {
        LayoutClient->SetBkgndColor(kArbeitsbereich);
    }
    SetBkgndColor(kArbeitsbereich);

    // The bar holds previous, next, one page (Down), two pages and the page text, and print and
    // close only for druckenUndSchliessen. Each button uses its command id as its bitmap id, which
    // is also how Glyphe picks its drawing.
    ToolBar = new TGadgetWindow(this);
    ToolBar->SetGadgetFont(10);
    ToolBar->Insert(*new TButtonGadget(CM_PREVPAGE, CM_PREVPAGE, TButtonGadget::Command, true));
    ToolBar->Insert(*new TButtonGadget(CM_NEXTPAGE, CM_NEXTPAGE, TButtonGadget::Command, true));
    ToolBar->Insert(*new TSeparatorGadget(6));
    ToolBar->Insert(*new TButtonGadget(CM_ONEPAGE, CM_ONEPAGE, TButtonGadget::Exclusive, true,
                                       TButtonGadget::Down));
    ToolBar->Insert(*new TButtonGadget(CM_TWOPAGES, CM_TWOPAGES, TButtonGadget::Exclusive, true));
    ToolBar->Insert(*new TSeparatorGadget(12));
    // Matches the single-page text UpdateControls writes later.
    std::string text = art_.seitenwort + " 1";
    ToolBar->Insert(*new TTextGadget(IDG_SEITENTEXT, TTextGadget::Recessed, TTextGadget::Left, 10,
                                     text.c_str()));
    if (art_.druckenUndSchliessen) {
        ToolBar->Insert(*new TSeparatorGadget(20));
        ToolBar->Insert(
            *new TButtonGadget(CM_VORSCHAUDRUCK, CM_VORSCHAUDRUCK, TButtonGadget::Command, true));
        ToolBar->Insert(*new TSeparatorGadget(20));
        ToolBar->Insert(
            *new TButtonGadget(CM_VORSCHAUENDE, CM_VORSCHAUENDE, TButtonGadget::Command, true));
    }
    Insert(*ToolBar);

    // With neither border nor thick frame, the popup is kept at a fixed size by
    // TDecoratedFrame::SetupWindow. It gets a caption only when titelleiste is set.
    Attr.Style &= ~(WS_BORDER | WS_THICKFRAME | WS_CAPTION | WS_SYSMENU);
    Attr.Style |= WS_POPUP | WS_VISIBLE;
    if (art_.titelleiste) {
        Attr.Style |= WS_CAPTION | WS_SYSMENU;
    }
    // Over the parent's client area with one pixel to spare on every side.
    if (parent && parent->IsWindow()) {
        // Mapping the parent's client point (-1, -1) to the screen puts the frame one pixel up and
        // left of the client. Adding 2 makes it one pixel larger on each side: an 800 x 600 client
        // gives 802 x 602.
        TPoint p(-1, -1);
        parent->MapWindowPoints(nullptr, &p, 1);
        TRect c = parent->GetClientRect();
        Attr.X = p.x;
        Attr.Y = p.y;
        Attr.W = c.Width() + 2;
        Attr.H = c.Height() + 2;
    } else {
        // Without a created parent, the frame takes the screen's size.
        Attr.W = GetSystemMetrics(SM_CXSCREEN);
        Attr.H = GetSystemMetrics(SM_CYSCREEN);
    }
}

// The layout entries are removed first because they point at the panes. The panes are deleted
// before the context, extent and printout they refer to.
TVorschauFenster::~TVorschauFenster() {
    if (LayoutClient) {
        if (FirstPage) {
            LayoutClient->RemoveChildLayoutMetrics(*FirstPage);
        }
        if (SecondPage) {
            LayoutClient->RemoveChildLayoutMetrics(*SecondPage);
        }
    }
    delete FirstPage;
    FirstPage = nullptr;
    delete SecondPage;
    SecondPage = nullptr;
    delete PrinterDC;
    PrinterDC = nullptr;
    delete PageExtent;
    PageExtent = nullptr;
    delete PreviewPrintout;
    PreviewPrintout = nullptr;
}

void TVorschauFenster::SetupWindow() {
    TDecoratedFrame::SetupWindow();
    // SetPageNumber only stores the number here, since the pane is not yet created.
    FirstPage = new TPreviewPage(LayoutClient, *PreviewPrintout, *PrinterDC, *PageExtent, 1);
    FirstPage->SetPageNumber(1);
    TPrintDialog::TData& d = Printer->GetSetup();
    // The range is reset before the pane is first painted below. The page text and button states
    // UpdateControls derives then read the range as it stands after that painting.
    d.FromPage = d.ToPage = d.MinPage = 1;
    d.MaxPage = std::max(art_.maxSeite, 1);
    SecondPage = nullptr;

    const TSize& e = *PageExtent;
    TLayoutMetrics lm;
    lm.X.Set(lmLeft, lmRightOf, lmParent, lmLeft, 15);
    lm.Y.Set(lmTop, lmBelow, lmParent, lmTop, 15);
    // Both layouts place the pane 15 from the parent's left and top edges. The pane then fills
    // either the width or the height, and the other side follows as a per cent of it.
    bool breiteFuellen;
    int prozent;
    if (art_.aufteilung == TVorschauArt::NachSeite) {
        breiteFuellen = e.cx > e.cy;
        // Example: an extent of 4960 x 7016 fills the height with a width of 4960 * 95 / 7016 = 67
        // per cent. An extent of 7016 x 4960 fills the width with a height of 70 per cent.
        prozent = breiteFuellen ? (e.cx ? e.cy * 100 / e.cx : 100) : (e.cy ? e.cx * 95 / e.cy : 95);
    } else {
        // The page's height in per cent of its width: a client flatter than the page gets
        // a pane as high as it, any other one a pane as wide as it. (Comparing with the
        // smaller side over the larger would let an upright page outgrow a client that is
        // only a little flatter than square.)
        int verhaeltnis = e.cx ? e.cy * 100 / e.cx : 100;
        TRect c = LayoutClient->GetClientRect();
        // Example: 7016 x 4960 gives verhaeltnis 70. A client 800 wide and 570 high is not below
        // 560, so the pane fills the width at 67 per cent.
        breiteFuellen = !(c.Height() < verhaeltnis * c.Width() / 100);
        prozent = breiteFuellen ? (e.cx ? e.cy * 95 / e.cx : 95) : (e.cy ? e.cx * 95 / e.cy : 95);
    }
    if (breiteFuellen) {
        lm.Width.Set(lmRight, lmLeftOf, lmParent, lmRight, 15);
        lm.Height.PercentOf(FirstPage, prozent, lmWidth);
    } else {
        lm.Height.Set(lmBottom, lmAbove, lmParent, lmBottom, 15);
        lm.Width.PercentOf(FirstPage, prozent, lmHeight);
    }
    // A wide page leaves no room for a second one.
    if (!Hochkant()) {
        // When Hochkant() is false, two pages start disabled. UpdateControls and CeTwoPages apply
        // the same test later.
        ToolBar->GadgetWithId(CM_TWOPAGES)->SetEnabled(false);
    }
    // The range starts at page 1, so previous starts off.
    ToolBar->GadgetWithId(CM_PREVPAGE)->SetEnabled(false);

    // The metrics are registered and the pane created before Layout, so the layout can move the
    // pane's widget to its place.
    LayoutClient->SetChildLayoutMetrics(*FirstPage, lm);
    FirstPage->Create();
    LayoutClient->Layout();
    // The pane shows its page at the size the layout gave it.
    FirstPage->SetPageNumber(FirstPage->GetPageNumber());
    // Without this, the constructed states stand until the first command. In the diagrams' kind,
    // next therefore starts enabled even for a one-page document.
    if (art_.zustandBeimOeffnen) {
        UpdateControls();
    }
}

// The table is built once for all frames. Ids it does not handle go to the base frame.
bool TVorschauFenster::Find(TEreignis& e) {
    static const TAntworten<TVorschauFenster> tabelle =
        TAntworten<TVorschauFenster>()
            .Befehl(CM_PREVPAGE, &TVorschauFenster::CmPrevPage)
            .Befehl(CM_NEXTPAGE, &TVorschauFenster::CmNextPage)
            .Befehl(CM_ONEPAGE, &TVorschauFenster::CmOnePage)
            .Befehl(CM_TWOPAGES, &TVorschauFenster::CmTwoPages)
            .Befehl(CM_VORSCHAUDRUCK, &TVorschauFenster::CmPrint)
            .Befehl(CM_VORSCHAUENDE, &TVorschauFenster::CmVorschauEnde)
            .Freigabe(CM_TWOPAGES, &TVorschauFenster::CeTwoPages);
    return tabelle.Suchen(this, e) || TDecoratedFrame::Find(e);
}

void TVorschauFenster::CeTwoPages(TCommandEnabler& ce) {
    ce.Enable(Hochkant());
}

// Moves the one or two shown pages back by one while FromPage is above MinPage. Showing 2 - 3
// becomes 1 - 2, and at 1 - 2 nothing moves, but the controls are still refreshed.
void TVorschauFenster::CmPrevPage() {
    TPrintDialog::TData& d = Printer->GetSetup();
    if (d.FromPage > d.MinPage) {
        --d.FromPage;
        --d.ToPage;
        FirstPage->SetPageNumber(d.FromPage);
        if (SecondPage) {
            SecondPage->SetPageNumber(d.ToPage);
        }
    }
    UpdateControls();
}

// Moves forward only while ToPage is below MaxPage. On a one-page document, nothing moves, and
// UpdateControls then turns next off.
void TVorschauFenster::CmNextPage() {
    TPrintDialog::TData& d = Printer->GetSetup();
    if (d.ToPage < d.MaxPage) {
        ++d.FromPage;
        ++d.ToPage;
        FirstPage->SetPageNumber(d.FromPage);
        if (SecondPage) {
            SecondPage->SetPageNumber(d.ToPage);
        }
    }
    UpdateControls();
}

// Only acts when two panes are shown. The range shrinks to the first page, so showing 2 - 3
// becomes 2.
void TVorschauFenster::CmOnePage() {
    if (!SecondPage) {
        return;
    }
    LayoutClient->RemoveChildLayoutMetrics(*SecondPage);
    delete SecondPage;
    SecondPage = nullptr;
    LayoutClient->Layout();
    TPrintDialog::TData& d = Printer->GetSetup();
    d.ToPage = d.FromPage;
    UpdateControls();
}

// Only acts when one pane is shown. The new pane is placed 30 right of the first, with the same
// top, width and bottom, and it is laid out before any page number is set.
void TVorschauFenster::CmTwoPages() {
    if (SecondPage) {
        return;
    }
    SecondPage = new TPreviewPage(LayoutClient, *PreviewPrintout, *PrinterDC, *PageExtent);
    SecondPage->Create();
    TLayoutMetrics lm;
    lm.X.Set(lmLeft, lmRightOf, FirstPage, lmRight, 30);
    lm.Y.SameAs(FirstPage, lmTop);
    lm.Width.SameAs(FirstPage, lmWidth);
    lm.Height.SameAs(FirstPage, lmBottom);
    LayoutClient->SetChildLayoutMetrics(*SecondPage, lm);
    LayoutClient->Layout();
    FirstPage->SetPageNumber(FirstPage->GetPageNumber());

    TPrintDialog::TData& d = Printer->GetSetup();
    // On the last page, a document of two or more pages steps back so that the pair ends at the
    // last page: 3 of 3 becomes 2 - 3. A one-page document keeps its range at 1 and shows the
    // blank page 0 beside it.
    if (d.FromPage == d.MaxPage) {
        if (d.FromPage >= 2) {
            int alt = d.FromPage;
            d.FromPage = alt - 1;
            d.ToPage = alt;
            FirstPage->SetPageNumber(d.FromPage);
            SecondPage->SetPageNumber(d.ToPage);
        } else {
            SecondPage->SetPageNumber(0);
        }
    } else {
        d.ToPage = d.FromPage + 1;
        SecondPage->SetPageNumber(d.ToPage);
    }
    UpdateControls();
}

// Previous is enabled unless the first page shown is page 1, and next unless the last page shown
// is MaxPage. The range text appears only with a second pane and two distinct pages, so a one-page
// document shown two-up still reads "1".
void TVorschauFenster::UpdateControls() {
    const TPrintDialog::TData& d = Printer->GetSetup();
    if (TGadget* g = ToolBar->GadgetWithId(CM_PREVPAGE)) {
        g->SetEnabled(d.FromPage != 1);
    }
    if (TGadget* g = ToolBar->GadgetWithId(CM_NEXTPAGE)) {
        g->SetEnabled(d.ToPage != d.MaxPage);
    }
    if (TGadget* g = ToolBar->GadgetWithId(CM_TWOPAGES)) {
        g->SetEnabled(Hochkant());
    }
    if (auto* t = dynamic_cast<TTextGadget*>(ToolBar->GadgetWithId(IDG_SEITENTEXT))) {
        char text[64];
        if (SecondPage && d.FromPage != d.ToPage) {
            // The buffer holds 64 characters. snprintf truncates a longer text.
            std::snprintf(text, sizeof text, "%s %d - %d", art_.seitenwort.c_str(), d.FromPage,
                          d.ToPage);
        } else {
            std::snprintf(text, sizeof text, "%s %d", art_.seitenwort.c_str(), d.FromPage);
        }
        t->SetText(text);
    }
}

// Prints through the overridable Drucken before ending the modal run with 2.
void TVorschauFenster::CmPrint() {
    Drucken();
    Beenden(2);
}

void TVorschauFenster::CmVorschauEnde() {
    Beenden(2);
}

// Closing from the caption ends the run with IDCANCEL but leaves the window to the caller to
// destroy.
void TVorschauFenster::EvClose() {
    Beenden(IDCANCEL);
}

// Outside a modal run, the close and print commands end nothing.
void TVorschauFenster::Beenden(int code) {
    if (TApplication* app = GetApplication(); app && app->ModalTiefe() > 0) {
        app->EndModal(code);
    }
}

// Returns -1 if creation fails, or IDCANCEL without a modal run when there is no application. The
// frame is destroyed after the run in either case.
int TVorschauFenster::Ausfuehren() {
    TApplication* app = GetApplication();
    if (!Create()) {
        return -1;
    }
    int code = app ? app->BeginModal(this) : IDCANCEL;
    Destroy(0);
    return code;
}
