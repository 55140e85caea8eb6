/*
 * Implements a tree-shaped, multi-column list control on Qt widgets. The TBaumliste window object
 * keeps all of its state in Intern: the row model, the columns, fonts, colours, scroll position
 * and drag state. TBaumWidget draws that state and turns mouse and key input into notifications
 * sent through Intern::Melden. The parent answers these by calling the public methods or by
 * sending BLM_ messages, which Nachricht dispatches. Every geometry question is answered afresh by
 * Intern::Lage, so painting, hit tests and the placement of the header and scroll bars always
 * agree. Changes go through Aktualisieren, which repaints and queues one layout pass. The widget
 * must be detached with Loesen before the Intern it points to goes away.
 */
#include "platform/baumliste/baumliste.h"

#include "platform/baumliste/baummodell.h"
#include "platform/qt/dialog.h"
#include "platform/qt/fenster_qt.h"
#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Lage subtracts this twice from each outer dimension, and the header, bars and data area are
// placed inside it.
constexpr int kRahmen = 1;        // border of the control
// For example, a row at level 2 has its expand button cell starting 32 pixels into column 0, and
// its picture and text starting at 48.
constexpr int kEinzug = 16;       // indentation per level; also the expand button's cell
constexpr int kRand = 3;          // text padding inside a cell
// This is compared with the Manhattan length of the move since the press, so 2 pixels right plus 2
// down already starts a drag.
constexpr int kZiehabstand = 4;   // mouse travel that starts a drag
// The filling column keeps this width even when the fixed columns already use up the whole view;
// the horizontal bar then scrolls over the excess.
constexpr int kMindestbreite = 8; // narrowest width the filling column gets
// Widest column (and row head) a width from the settings or a caller may set, in pixels: sums
// of all columns stay far from the int range.
constexpr int kHoechstbreite = 16384;

// Negative widths become 0, so -1 gives 0 and 20000 gives 16384.
int BreiteBegrenzt(int breite) {
    return std::clamp(breite, 0, kHoechstbreite);
}

// COLORREF holds red in its lowest byte, then green, then blue; the result is opaque. For example,
// 0x0000FF gives pure red.
QColor Farbe(COLORREF c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The families that stand in for the fonts the suite's windows name.
QString Familie(const char* name) {
    // A null name is treated like an empty one. The comparison uses an upper-cased copy, while an
    // unknown name is passed on in its own case through AnsiNachUtf8.
    std::string s = name ? name : "";
    for (char& c : s) {
        c = char(std::toupper(static_cast<unsigned char>(c)));
    }
    if (s.empty() || s == "MS SANS SERIF" || s == "MS SHELL DLG" || s == "MS SHELL DLG 2" ||
        s == "ARIAL") {
        return QStringLiteral("Liberation Sans");
    }
    if (s == "TIMES NEW ROMAN") {
        return QStringLiteral("Liberation Serif");
    }
    if (s == "COURIER NEW") {
        return QStringLiteral("Liberation Mono");
    }
    return QString::fromStdString(AnsiNachUtf8(name));
}

QFont SchriftAus(const TFont& f) {
    // The face name is copied into a buffer one byte longer and zero-filled, so a name that fills
    // all LF_FACESIZE bytes still ends in a null.
    const LOGFONT& lf = f.Log();
    char name[LF_FACESIZE + 1] = {};
    std::memcpy(name, lf.lfFaceName, LF_FACESIZE);
    QFont q(Familie(name));
    int h = lf.lfHeight;
    // Negative: the character height; positive: the cell height, of which the characters
    // take about five sixths.
    int pixel = h < 0 ? -h : h > 0 ? std::max(1, h * 5 / 6) : 11;
    q.setPixelSize(pixel);
    // Weights from 600 upward are shown bold, so a semibold face counts as bold.
    q.setBold(lf.lfWeight >= 600);
    q.setItalic(lf.lfItalic != 0);
    return q;
}

QFont Standardschrift() {
    QFont q(QStringLiteral("Liberation Sans"));
    q.setPixelSize(11); // 8 points on a 96-dpi screen
    return q;
}

// A bitmap of the layer; the colour of its lower left pixel is transparent, as in the
// window system's image lists.
QImage BildAus(const TBitmap& b) {
    // A null bitmap gives a null QImage, which every caller tests with isNull before drawing or
    // measuring.
    if (b.IsNull()) {
        return {};
    }
    QImage bild(b.Width(), b.Height(), QImage::Format_ARGB32);
    // Any pixel anywhere with exactly this colour becomes fully transparent, not only those next
    // to the corner.
    TColor durchsichtig = b.GetPixel(0, b.Height() - 1);
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            TColor c = b.GetPixel(x, y);
            QColor q = Farbe(COLORREF(c));
            if (c == durchsichtig) {
                q.setAlpha(0);
            }
            bild.setPixelColor(x, y, q);
        }
    }
    return bild;
}

// Column settings as stored. breite is used only when fuellen is false; the width of a filling
// column is always derived in Lage. flags are only stored and handed back by BLM_SPALTEN_LESEN.
struct TSpalteIntern {
    int breite = 100;
    bool fuellen = false;
    int ausrichtung = BL_LINKS;
    int flags = 0;
    std::string titel;
};

class TBaumWidget;

} // namespace

struct TBaumliste::Intern {
    // Back pointer to the owning control, set in both constructors; Melden, Lage and the drag code
    // go through it.
    TBaumliste* liste = nullptr;
    TBaumModell modell;
    std::vector<TSpalteIntern> spalten;
    // The parent receives a pointer into this vector, and its titel pointers point into the
    // strings in spalten. Both stay valid until the next read or until the columns change.
    std::vector<TBaumSpalte> spaltenAusgabe; // answer of BLM_SPALTEN_LESEN
    // Set by BLM_SPALTE_WAEHLEN and reset to 0 by the next cell text or heading message.
    int gewaehlteSpalte = 0;
    // A width of 0 hides the row head column, together with its header section.
    int zeilenkopfBreite = 0;
    std::string zeilenkopfTitel;
    QFont schrift = Standardschrift();
    QFont kopfschrift = Standardschrift();
    TBaumFarben farben;
    std::array<QImage, 3> bilder;
    std::vector<QImage> zellbilder; // cache per TBitmap of cells: converted when drawn
    LPARAM ziehArten = BL_ZIEHEN_HERAUS | BL_ZIEHEN_INNEN;
    bool editieren = false;
    bool zeichnen = true;
    // The parent can read this row with Meldungszeile while it handles the notification; it is -1
    // when the event concerns no row.
    int meldungszeile = -1;
    // Holds -1 for the row head and -2 for a point outside every column, as SpalteBeiPunkt
    // returns; a header click stores its column the same way.
    int klickspalte = 0;
    std::string getippt; // the text of the key behind the last BLN_ZEICHEN
    // This is an index into modell.Gezeigt(), not a row number. Anordnen and ErsteBegrenzen keep
    // it inside the range that scrolling allows.
    int erste = 0;       // position of the first row shown among the shown rows
    // Horizontal scroll offset in pixels, subtracted from every column's x when drawing and hit
    // testing.
    int waagrecht = 0;
    // BLM_ZELLRECHTECK returns the address of this member, so its answer stays readable after
    // Nachricht returns, until the next such call.
    TRect rechteck;
    // Drag.
    TBaumZiehdaten zieh;
    // The row under the last left press that may start a drag, or -1. EvCancelMode and the release
    // clear it.
    int druckZeile = -1;
    QPoint druckPunkt;
    bool zieht = false;
    // True when the target mark was set by the drag itself. Only such a mark is cleared when the
    // hover moves away or the drag ends; a mark set by the parent with ZielmarkeSetzen stays.
    bool eigeneMarke = false;
    int zielzeile = -1;
    // Nesting depth of Melden calls in progress. ZiehenBeenden defers its work while this is above
    // 0, and the edit filter stays out of the way.
    int imMelden = 0;
    // Set when a drag is asked to end from inside one of its own notifications. ZiehenAntwort ends
    // it once that notification has returned.
    bool abbruchAngefordert = false;
    // True from the moment Aktualisieren queues a layout pass until Anordnen runs.
    bool anordnenAusstehend = false;
    QPointer<TBaumWidget> widget;

    // Geometry of the moment (client coordinates).
    struct TLage {
        // Header height; it stays 0 when there are no columns and no row head, and then the header
        // is hidden.
        int kopfHoehe = 0;
        QRect daten; // where rows are drawn
        int zeilenhoehe = 16;
        int passend = 1;         // rows that fit completely
        std::vector<int> x;      // left edge of each column (before scrolling)
        std::vector<int> breite; // width of each column
        int gesamt = 0;
        bool senkrecht = false, waagrechtBalken = false;
    };
    TLage Lage() const;
    int Zeilenhoehe() const {
        // The height is the font height plus 3, raised to a picture's height plus 1. For example,
        // a 13-pixel font with 16-pixel pictures gives 17.
        QFontMetrics fm(schrift);
        int h = fm.height() + 3;
        for (const auto& b : bilder) {
            h = std::max(h, b.height() + 1);
        }
        return h;
    }
    void Aktualisieren();
    // Width in pixels that cell (z, s) needs to show its whole text, as it is drawn; a
    // column's need for its heading and every text, for its heading alone, for its texts alone
    // (0 without text).
    int Bedarf(int z, int s) const;
    int SpaltenBedarf(int s) const;
    int KopfBedarf(int s) const;
    int TextBedarf(int s) const;
    // A column that is right-aligned or centred holds numbers and never shows part of one:
    // it keeps the width its widest cell text and its heading need, whatever width it was
    // given (an empty column has no need of its own). The needs
    // are worked out again after texts, rows, fonts or pictures changed.
    mutable std::vector<int> ganzBreiten;
    mutable bool ganzVeraltet = true;
    int GanzBreite(std::size_t s) const;
    // The width a column with a width of its own is drawn with.
    int FesteBreite(std::size_t s) const { return std::max(spalten[s].breite, GanzBreite(s)); }
    void TexteGeaendert() {
        // The cached widths of number columns depend on texts, fonts and pictures, so this marks
        // them stale before repainting.
        ganzVeraltet = true;
        Aktualisieren();
    }
    void Melden(UINT code, int zeile) {
        // The row is stored before the call so the parent's handler can ask for it. The counter
        // lets other code see that a notification is still running.
        meldungszeile = zeile;
        ++imMelden;
        liste->Melden(code);
        --imMelden;
    }
    void ErsteBegrenzen(const TLage& l) {
        // For example, with 10 shown rows of which 4 fit, erste is held within 0..6; with fewer
        // rows than fit, it becomes 0.
        int n = int(modell.Gezeigt().size());
        erste = std::clamp(erste, 0, std::max(0, n - l.passend));
    }
    // Selection by the user: a plain click, Ctrl (toggle) or Shift (range).
    void Waehlen(int z, Qt::KeyboardModifiers mod);
    // Position, window and copy key of the moment; a new answer of the parent is asked for
    // on moves, while the drop keeps the last one.
    void ZiehdatenFuellen(const QPoint& global, Qt::KeyboardModifiers mod, bool neueAntwort);
    void ZiehenAntwort();
    void ZiehenBeenden(UINT code);
    HWND FensterUnter(const QPoint& global) const;
};

namespace {

class TBaumWidget : public QWidget {
public:
    // Header section 0 is the row head and section i+1 is column i. Each signal handler ignores
    // changes while programm is set, so the values Anordnen writes into the header and bars do not
    // loop back into the control's state.
    TBaumWidget(TBaumliste::Intern* d, QWidget* eltern) : QWidget(eltern), d_(d) {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
        kopf = new QHeaderView(Qt::Horizontal, this);
        kopfModell = new QStandardItemModel(0, 1, kopf);
        kopf->setModel(kopfModell);
        kopf->setFocusPolicy(Qt::NoFocus);
        kopf->setSectionsClickable(true);
        kopf->setStretchLastSection(false);
        kopf->setMinimumSectionSize(0);
        kopf->setHighlightSections(false);
        senkrecht = new QScrollBar(Qt::Vertical, this);
        waagrecht = new QScrollBar(Qt::Horizontal, this);
        senkrecht->setFocusPolicy(Qt::NoFocus);
        waagrecht->setFocusPolicy(Qt::NoFocus);
        senkrecht->hide();
        waagrecht->hide();
        // The vertical bar's value is itself the index of the first shown row.
        QObject::connect(senkrecht, &QScrollBar::valueChanged, this, [this](int v) {
            if (d_ && !programm) {
                d_->erste = v;
                update();
            }
        });
        QObject::connect(waagrecht, &QScrollBar::valueChanged, this, [this](int v) {
            if (d_ && !programm) {
                d_->waagrecht = v;
                Anordnen();
                update();
            }
        });
        // A drag of the filling column's section is dropped: its width is always derived, so the
        // next Anordnen resizes the section back.
        QObject::connect(kopf, &QHeaderView::sectionResized, this, [this](int i, int, int neu) {
            if (!d_ || programm) {
                return;
            }
            if (i == 0) {
                d_->zeilenkopfBreite = BreiteBegrenzt(neu);
            } else if (i - 1 < int(d_->spalten.size()) && !d_->spalten[i - 1].fuellen) {
                // A number column is narrowed no further than its widest number.
                d_->spalten[i - 1].breite =
                    BreiteBegrenzt(std::max(neu, d_->GanzBreite(std::size_t(i - 1))));
            }
            Anordnen();
            update();
        });
        // For example, a click on the first data column gives klickspalte 0, and a click on the
        // row head gives -1.
        QObject::connect(kopf, &QHeaderView::sectionClicked, this, [this](int i) {
            if (!d_) {
                return;
            }
            d_->klickspalte = i - 1;
            d_->Melden(BLN_KOPF_KLICK, -1);
        });
    }

    // The control object goes before its widget: nothing may reach it any more.
    void Loesen() { d_ = nullptr; }
    void AusstehendAnordnen() {
        // Runs a layout pass only when one is still queued, so a paint that follows a queued
        // Aktualisieren does not lay out twice.
        if (d_ && d_->anordnenAusstehend) {
            Anordnen();
        }
    }

    // Places header and scroll bars for the current size and columns.
    void Anordnen() {
        // Once Loesen has run, d_ is null and nothing may be laid out.
        if (!d_) {
            return;
        }
        d_->anordnenAusstehend = false;
        TBaumliste::Intern::TLage l = d_->Lage();
        // Held until the end so that setRange, setValue and resizeSection, which emit signals, do
        // not write back into erste, waagrecht or the column widths.
        programm = true;
        d_->ErsteBegrenzen(l);
        int n = int(d_->modell.Gezeigt().size());
        senkrecht->setVisible(l.senkrecht);
        if (l.senkrecht) {
            senkrecht->setGeometry(width() - kRahmen - 16, kRahmen, 16,
                                   height() - 2 * kRahmen - (l.waagrechtBalken ? 16 : 0));
            // For example, with 30 shown rows and 12 that fit, the range is 0..18 and one page is
            // 12 rows.
            senkrecht->setRange(0, std::max(0, n - l.passend));
            senkrecht->setPageStep(std::max(1, l.passend));
            senkrecht->setValue(d_->erste);
        }
        // This is how far the columns reach past the data area, which is the largest horizontal
        // offset. The stored offset is clamped to it, so a narrowed total does not leave empty
        // space on the right.
        int ueber = std::max(0, l.gesamt - l.daten.width());
        d_->waagrecht = std::clamp(d_->waagrecht, 0, ueber);
        waagrecht->setVisible(l.waagrechtBalken);
        if (l.waagrechtBalken) {
            waagrecht->setGeometry(kRahmen, height() - kRahmen - 16, l.daten.width(), 16);
            waagrecht->setRange(0, ueber);
            waagrecht->setPageStep(std::max(1, l.daten.width()));
            waagrecht->setValue(d_->waagrecht);
        }
        int spalten = int(d_->spalten.size());
        // The model needs one section more than there are columns, for the row head; it is resized
        // only when the count changes.
        if (kopfModell->columnCount() != spalten + 1) {
            kopfModell->setColumnCount(spalten + 1);
        }
        kopf->setFont(d_->kopfschrift);
        kopfModell->setHeaderData(0, Qt::Horizontal, ZuQString(d_->zeilenkopfTitel));
        kopfModell->setHeaderData(0, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
        for (int i = 0; i < spalten; ++i) {
            const auto& s = d_->spalten[i];
            kopfModell->setHeaderData(i + 1, Qt::Horizontal, ZuQString(s.titel));
            int a = s.ausrichtung == BL_RECHTS  ? int(Qt::AlignRight | Qt::AlignVCenter)
                    : s.ausrichtung == BL_MITTE ? int(Qt::AlignCenter)
                                                : int(Qt::AlignLeft | Qt::AlignVCenter);
            kopfModell->setHeaderData(i + 1, Qt::Horizontal, a, Qt::TextAlignmentRole);
        }
        // Hiding section 0 when the row head width is 0 keeps the column headings above their
        // cells.
        kopf->setSectionHidden(0, l.breite.empty() || l.breite[0] == 0);
        for (int i = 0; i <= spalten; ++i) {
            kopf->resizeSection(i, l.breite[i]);
        }
        kopf->setGeometry(kRahmen, kRahmen, l.daten.width(), l.kopfHoehe);
        // The offset shifts the header by the same horizontal scroll as the cells, so headings
        // stay above their columns.
        kopf->setOffset(d_->waagrecht);
        kopf->setVisible(l.kopfHoehe > 0);
        programm = false;
    }

    QHeaderView* kopf;
    QStandardItemModel* kopfModell;
    QScrollBar* senkrecht;
    QScrollBar* waagrecht;
    bool programm = false;

protected:
    bool event(QEvent* ev) override {
        // After Loesen every event except DeferredDelete is swallowed. No handler can reach the
        // freed Intern, but deleteLater can still destroy the widget.
        if (!d_ && ev->type() != QEvent::DeferredDelete) {
            return true;
        }
        return QWidget::event(ev);
    }
    void resizeEvent(QResizeEvent*) override { Anordnen(); }
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseMoveEvent(QMouseEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;
    void mouseDoubleClickEvent(QMouseEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;
    void wheelEvent(QWheelEvent* ev) override {
        // One notch reports 120 units and scrolls three rows, a positive delta upward; integer
        // division drops smaller deltas. Anordnen then clamps erste to its range.
        int schritte = ev->angleDelta().y() / 120;
        d_->erste -= 3 * schritte;
        Anordnen();
        update();
    }
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    friend struct TBaumliste::Intern;
    bool AufKnopf(int z, const QPoint& p) const;
    bool AufBild(int z, const QPoint& p) const;
    TBaumliste::Intern* d_;
};

} // namespace

// ---- Geometry ---------------------------------------------------------------------------

TBaumliste::Intern::TLage TBaumliste::Intern::Lage() const {
    TLage l;
    // Without a widget the size comes from the window attributes, so the layout can be asked for
    // before the screen window exists.
    QSize groesse = widget ? widget->size() : QSize(liste->Attr.W, liste->Attr.H);
    l.zeilenhoehe = Zeilenhoehe();
    if (!spalten.empty() || zeilenkopfBreite > 0) {
        l.kopfHoehe = QFontMetrics(kopfschrift).height() + 6;
    }
    int innenB = groesse.width() - 2 * kRahmen;
    int innenH = groesse.height() - 2 * kRahmen - l.kopfHoehe;
    int n = int(modell.Gezeigt().size());
    // Fixed widths first; the filling column takes what is left, at least kMindestbreite.
    std::vector<int> breiten(spalten.size());
    int fest = zeilenkopfBreite;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        breiten[i] = spalten[i].fuellen ? std::max(kMindestbreite, GanzBreite(i)) : FesteBreite(i);
        fest += breiten[i];
    }
    // The vertical bar is needed when all shown rows together are taller than the inner height.
    l.senkrecht = n * l.zeilenhoehe > innenH;
    int datenB = innenB - (l.senkrecht ? 16 : 0);
    l.waagrechtBalken = fest > datenB;
    // Adding the horizontal bar costs 16 pixels of height, which can make the rows overflow. For
    // example, with an inner height of 100 and five 17-pixel rows: 85 fits in 100 but not in 84,
    // so both bars appear.
    if (l.waagrechtBalken && !l.senkrecht && n * l.zeilenhoehe > innenH - 16) {
        l.senkrecht = true;
        datenB = innenB - 16;
    }
    int datenH = innenH - (l.waagrechtBalken ? 16 : 0);
    l.daten = QRect(kRahmen, kRahmen + l.kopfHoehe, std::max(0, datenB), std::max(0, datenH));
    // At least one row counts as fitting, so paging and clamping never divide by or step by 0.
    l.passend = std::max(1, l.daten.height() / std::max(1, l.zeilenhoehe));
    int x = 0;
    l.x.push_back(x);
    l.breite.push_back(zeilenkopfBreite);
    x += zeilenkopfBreite;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        int b = breiten[i];
        if (spalten[i].fuellen) {
            // The filling column takes what the fixed ones leave. For example, with a data width
            // of 400, no row head, one fixed column of 150 and a filling minimum of 8: fest is
            // 158, so the filling column gets max(8, 400 - 150) = 250.
            b = std::max(b, l.daten.width() - (fest - b));
        }
        l.x.push_back(x);
        l.breite.push_back(b);
        x += b;
    }
    l.gesamt = x;
    return l;
}

void TBaumliste::Intern::Aktualisieren() {
    // While redrawing is off (WM_SETREDRAW), nothing is queued. Turning it back on calls this
    // again.
    if (!widget || !zeichnen) {
        return;
    }
    // Header and scroll bars follow once the current work is done, so that a fill of many
    // rows places them once; every query works the geometry out afresh anyway.
    if (!anordnenAusstehend) {
        anordnenAusstehend = true;
        // The QPointer makes the queued call do nothing if the widget is gone by the time it runs.
        QPointer<TBaumWidget> w = widget;
        QMetaObject::invokeMethod(
            widget.data(),
            [w] {
                if (w) {
                    w->AusstehendAnordnen();
                }
            },
            Qt::QueuedConnection);
    }
    widget->update();
}

bool TBaumliste::ZellRechteck(int zeile, int spalte, TRect& r) const {
    // Column -1 is the row head. The rectangle is in client coordinates, with right and bottom
    // exclusive.
    Intern::TLage l = d_->Lage();
    int pos = d_->modell.Position(zeile);
    if (pos < 0 || spalte < -1 || spalte >= int(d_->spalten.size())) {
        return false;
    }
    // first is held to a valid position. For example, with erste 3, a data top of 20 and 17-pixel
    // rows, the row at position 5 starts at y = 20 + 2 * 17 = 54.
    int first = std::clamp(d_->erste, 0, std::max(0, int(d_->modell.Gezeigt().size()) - 1));
    int y = l.daten.top() + (pos - first) * l.zeilenhoehe;
    int i = spalte + 1;
    int x = l.daten.left() + l.x[i] - d_->waagrecht;
    QRect zelle(x, y, l.breite[i], l.zeilenhoehe);
    // Rows above the first shown one, below the data area or fully scrolled out sideways give
    // false. A cell that is only partly visible still counts.
    if (pos < first || y >= l.daten.bottom() + 1 || zelle.width() <= 0 ||
        !zelle.intersects(l.daten)) {
        return false;
    }
    r = TRect(zelle.left(), zelle.top(), zelle.left() + zelle.width(),
              zelle.top() + zelle.height());
    return true;
}

int TBaumliste::ZeileBeiPunkt(const TPoint& p) const {
    Intern::TLage l = d_->Lage();
    if (!l.daten.contains(p.x, p.y)) {
        return -1;
    }
    const auto& gezeigt = d_->modell.Gezeigt();
    // The answer is the model's row number, taken from the shown list at the computed position.
    int pos = d_->erste + (p.y - l.daten.top()) / std::max(1, l.zeilenhoehe);
    return pos >= 0 && pos < int(gezeigt.size()) ? gezeigt[pos] : -1;
}

int TBaumliste::SpalteBeiPunkt(const TPoint& p) const {
    Intern::TLage l = d_->Lage();
    // Only x is tested here, so a point in the header above a column still names that column.
    if (p.x < l.daten.left() || p.x >= l.daten.right() + 1) {
        return -2;
    }
    int x = p.x - l.daten.left() + d_->waagrecht;
    for (std::size_t i = 0; i < l.x.size(); ++i) {
        if (x >= l.x[i] && x < l.x[i] + l.breite[i]) {
            // Entry 0 is the row head, so indexes shift down by one: -1 for the row head, 0 for
            // the first column.
            return int(i) - 1;
        }
    }
    return -2;
}

int TBaumliste::Zeilenhoehe() const {
    return d_->Zeilenhoehe();
}

bool TBaumWidget::AufKnopf(int z, const QPoint& p) const {
    TRect r;
    // A row without rows below it draws no button, so it has nothing to hit.
    if (!d_->modell.HatUnterzeilen(z) || !d_->liste->ZellRechteck(z, 0, r)) {
        return false;
    }
    // The button's hit area is the whole indentation-wide cell at the row's level, not only the
    // 8-pixel box that is drawn.
    int x0 = r.left + d_->modell.Ebene(z) * kEinzug;
    return p.x() >= x0 && p.x() < x0 + kEinzug;
}

bool TBaumWidget::AufBild(int z, const QPoint& p) const {
    TRect r;
    if (!d_->liste->ZellRechteck(z, 0, r)) {
        return false;
    }
    // Picture 0 is for a collapsed parent, 1 for an expanded one and 2 for a row without rows
    // below it, the same choice paintEvent makes.
    int art = d_->modell.HatUnterzeilen(z) ? (d_->modell.Zeile(z).aufgeklappt ? 1 : 0) : 2;
    const QImage& b = d_->bilder[art];
    if (b.isNull()) {
        return false;
    }
    int x0 = r.left + (d_->modell.Ebene(z) + 1) * kEinzug;
    // The hit area includes the 2-pixel gap drawn after the picture.
    return p.x() >= x0 && p.x() < x0 + b.width() + 2;
}

// ---- Painting ---------------------------------------------------------------------------

void TBaumWidget::paintEvent(QPaintEvent*) {
    // Any queued layout runs first, so the header and bars match the geometry this paint uses.
    AusstehendAnordnen();
    QPainter p(this);
    TBaumliste::Intern::TLage l = d_->Lage();
    const TBaumFarben& f = d_->farben;
    bool aktiv = isEnabled();
    // A disabled control takes its ground from the palette and draws all text grey, ignoring the
    // cell and selection colours.
    QColor grund = aktiv ? Farbe(f.hintergrund) : palette().color(QPalette::Window);
    p.fillRect(rect(), grund);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, width() - 1, height() - 1);
    // Rows are clipped to the data area, so cells scrolled sideways or cut at the bottom do not
    // paint over the frame, the header or the bars.
    p.setClipRect(l.daten);
    p.setFont(d_->schrift);
    const auto& gezeigt = d_->modell.Gezeigt();
    QColor gitter(224, 224, 224);
    // Painting starts at erste and stops at the first row whose top lies below the data area, so a
    // partly visible last row is still drawn.
    for (int pos = d_->erste; pos < int(gezeigt.size()); ++pos) {
        int y = l.daten.top() + (pos - d_->erste) * l.zeilenhoehe;
        if (y > l.daten.bottom()) {
            break;
        }
        int z = gezeigt[pos];
        const TBaumZeilenDaten& zeile = d_->modell.Zeile(z);
        bool gewaehlt = zeile.ausgewaehlt;
        for (std::size_t i = 0; i < l.x.size(); ++i) {
            int spalte = int(i) - 1;
            if (l.breite[i] <= 0) {
                continue;
            }
            QRect zelle(l.daten.left() + l.x[i] - d_->waagrecht, y, l.breite[i], l.zeilenhoehe);
            // Row head cells use the head colours and grid and always centre the row's kopf text.
            // They are never shown as selected.
            if (spalte < 0) {
                p.fillRect(zelle, Farbe(f.kopfHintergrund));
                p.setPen(QColor(128, 128, 128));
                p.drawLine(zelle.topRight(), zelle.bottomRight());
                p.drawLine(zelle.bottomLeft(), zelle.bottomRight());
                p.setPen(aktiv ? Farbe(f.text) : QColor(128, 128, 128));
                p.drawText(zelle, Qt::AlignCenter, ZuQString(zeile.kopf));
                continue;
            }
            const TBaumZellDaten* zd = d_->modell.Zelle(z, spalte);
            QColor hinten = grund;
            QColor vorn = aktiv ? Farbe(f.text) : QColor(128, 128, 128);
            if (zd && zd->hintergrund != kKeinHintergrund) {
                hinten = Farbe(zd->hintergrund);
            }
            if (zd && zd->textfarbe != kStandardfarbe && aktiv) {
                vorn = Farbe(zd->textfarbe);
            }
            if (gewaehlt && aktiv) {
                hinten = Farbe(f.auswahlHintergrund);
                vorn = Farbe(f.auswahlText);
            }
            QRect textFlaeche = zelle.adjusted(kRand, 0, -kRand, 0);
            if (spalte == 0) {
                int x0 = zelle.left() + zeile.ebene * kEinzug;
                // The 8-pixel box is centred in the indentation-wide cell: with kEinzug 16 its
                // left edge is 3 pixels in. The horizontal stroke makes a minus, and the vertical
                // one, drawn only when collapsed, makes it a plus.
                QRect knopf(x0 + (kEinzug - 9) / 2, y + (l.zeilenhoehe - 9) / 2, 8, 8);
                if (d_->modell.HatUnterzeilen(z)) {
                    p.setPen(QColor(128, 128, 128));
                    p.fillRect(knopf, Qt::white);
                    p.drawRect(knopf);
                    p.setPen(Qt::black);
                    int my = knopf.top() + 4, mx = knopf.left() + 4;
                    p.drawLine(knopf.left() + 2, my, knopf.right() - 2, my);
                    if (!zeile.aufgeklappt) {
                        p.drawLine(mx, knopf.top() + 2, mx, knopf.bottom() - 2);
                    }
                }
                int textLinks = x0 + kEinzug;
                int art = d_->modell.HatUnterzeilen(z) ? (zeile.aufgeklappt ? 1 : 0) : 2;
                const QImage& b = d_->bilder[art];
                if (!b.isNull()) {
                    p.drawImage(textLinks, y + (l.zeilenhoehe - b.height()) / 2, b);
                    textLinks += b.width() + 2;
                }
                // In column 0 only the area from the picture or text onward takes the cell or
                // selection colour. The indentation and button keep the ground colour.
                QRect hinter(textLinks, y, zelle.right() + 1 - textLinks, l.zeilenhoehe);
                p.fillRect(hinter, hinten);
                textFlaeche.setLeft(textLinks + 2);
            } else {
                p.fillRect(zelle, hinten);
            }
            if (zd && !zd->bild.IsNull()) {
                // The cell picture is converted from the bitmap on every paint, drawn against the
                // cell's right edge, and the text area ends 2 pixels before it.
                QImage b = BildAus(zd->bild);
                p.drawImage(zelle.right() - b.width(), y + (l.zeilenhoehe - b.height()) / 2, b);
                textFlaeche.setRight(zelle.right() - b.width() - 2);
            }
            p.setPen(gitter);
            p.drawLine(zelle.topRight(), zelle.bottomRight());
            p.drawLine(zelle.bottomLeft(), zelle.bottomRight());
            if (zd && !zd->text.empty()) {
                const auto& s = d_->spalten[spalte];
                int a = s.ausrichtung == BL_RECHTS  ? Qt::AlignRight
                        : s.ausrichtung == BL_MITTE ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
                // A text cut short by its column ends in an ellipsis: the cut shows.
                QString text = ZuQString(zd->text);
                const QFontMetrics fm(d_->schrift);
                // Text is shortened only when it is wider than its area, so texts that fit are
                // drawn as they are.
                if (fm.horizontalAdvance(text) > textFlaeche.width()) {
                    text = fm.elidedText(text, Qt::ElideRight, std::max(0, textFlaeche.width()));
                }
                p.setPen(vorn);
                p.save();
                // The extra clip keeps a long text inside its own cell even when the alignment
                // would push it outside.
                p.setClipRect(textFlaeche.intersected(l.daten));
                p.drawText(textFlaeche, a | Qt::AlignVCenter | Qt::TextSingleLine, text);
                p.restore();
            }
        }
        // The row frame starts at column 0 (or at the row head when there are no columns) and
        // spans the total width, so it covers the whole row.
        QRect zeilenRect(l.daten.left() + l.x[1 < l.x.size() ? 1 : 0] - d_->waagrecht, y, l.gesamt,
                         l.zeilenhoehe);
        // The drop target row gets a 2-pixel frame in the colour from the settings.
        if (z == d_->zielzeile) {
            p.setPen(QPen(Farbe(f.zielmarke), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(zeilenRect.adjusted(1, 1, -1, -1));
        }
        // The focus frame is drawn on the caret row only while the control has focus. Its
        // background colour follows the selection so the style can contrast with it.
        if (z == d_->modell.caret && hasFocus()) {
            QStyleOptionFocusRect o;
            o.initFrom(this);
            o.rect = zeilenRect.intersected(l.daten);
            o.backgroundColor = gewaehlt ? Farbe(f.auswahlHintergrund) : grund;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
        }
    }
}

// ---- Mouse and keys ---------------------------------------------------------------------

void TBaumliste::Intern::Waehlen(int z, Qt::KeyboardModifiers mod) {
    // The selection and caret are saved before the change, so the notification goes out only when
    // one of them actually changed.
    std::vector<int> vorher = modell.Ausgewaehlt();
    int caretVorher = modell.caret;
    if (modell.mehrfach && (mod & Qt::ControlModifier)) {
        modell.Zeile(z).ausgewaehlt = !modell.Zeile(z).ausgewaehlt;
        modell.anker = z;
    } else if (modell.mehrfach && (mod & Qt::ShiftModifier) && modell.Gueltig(modell.anker)) {
        int a = modell.Position(modell.anker), b = modell.Position(z);
        modell.AuswahlLeeren();
        const auto& gezeigt = modell.Gezeigt();
        if (a >= 0 && b >= 0) {
            for (int i = std::min(a, b); i <= std::max(a, b); ++i) {
                modell.Zeile(gezeigt[i]).ausgewaehlt = true;
            }
        }
    } else {
        modell.AuswahlLeeren();
        modell.Zeile(z).ausgewaehlt = true;
        modell.anker = z;
    }
    modell.caret = z;
    Aktualisieren();
    if (vorher != modell.Ausgewaehlt() || caretVorher != z) {
        Melden(BLN_AUSWAHL, z);
    }
}

void TBaumWidget::mousePressEvent(QMouseEvent* ev) {
    QPoint p = ev->position().toPoint();
    int z = d_->liste->ZeileBeiPunkt(TPoint(p.x(), p.y()));
    int s = d_->liste->SpalteBeiPunkt(TPoint(p.x(), p.y()));
    // Focus is taken before anything is reported, so the parent's handlers already find the
    // control focused.
    setFocus(Qt::MouseFocusReason);
    // A right click changes the selection only when the row is not already selected, so a context
    // menu opens on an existing multiple selection. The notification also goes out over empty
    // space, with row -1.
    if (ev->button() == Qt::RightButton) {
        if (z >= 0) {
            d_->klickspalte = s;
            if (!d_->modell.Zeile(z).ausgewaehlt) {
                d_->Waehlen(z, Qt::NoModifier);
            }
        }
        d_->Melden(BLN_KONTEXT_MAUS, z);
        return;
    }
    if (ev->button() != Qt::LeftButton || z < 0) {
        return;
    }
    d_->klickspalte = s;
    // A click on the expand button makes the row the sole, current selection (unless it already
    // is) and then asks for expanding. It never starts a drag.
    if (AufKnopf(z, p)) {
        if (d_->modell.caret != z || !d_->modell.Zeile(z).ausgewaehlt) {
            d_->Waehlen(z, Qt::NoModifier);
        }
        d_->Melden(BLN_AUFKLAPPEN_MAUS, z);
        return;
    }
    d_->Waehlen(z, ev->modifiers());
    // The press point is recorded only when some kind of drag is allowed. mouseMoveEvent starts
    // nothing without it.
    if (d_->ziehArten != 0 && d_->modell.Gueltig(z)) {
        d_->druckZeile = z;
        d_->druckPunkt = p;
    }
}

void TBaumWidget::mouseMoveEvent(QMouseEvent* ev) {
    // Moves without a recorded press, or with the left button up, are ignored.
    if (d_->druckZeile < 0 || !(ev->buttons() & Qt::LeftButton)) {
        return;
    }
    QPoint p = ev->position().toPoint();
    if (!d_->zieht) {
        if ((p - d_->druckPunkt).manhattanLength() < kZiehabstand) {
            return;
        }
        // The drag state is reset and the mouse captured before the first notification. The
        // parent's handler therefore sees a fresh TBaumZiehdaten with the source row and can fill
        // erlaubt and cursor.
        d_->zieht = true;
        d_->abbruchAngefordert = false;
        d_->zieh = TBaumZiehdaten();
        d_->zieh.quellzeile = d_->druckZeile;
        d_->liste->SetCapture();
        d_->ZiehdatenFuellen(mapToGlobal(p), ev->modifiers(), true);
        d_->Melden(BLN_ZIEHEN_BEGINN, d_->druckZeile);
    } else {
        d_->ZiehdatenFuellen(mapToGlobal(p), ev->modifiers(), true);
        d_->Melden(BLN_ZIEHEN, d_->zieh.quellzeile);
    }
    // This runs after the notification because it applies the parent's answer: the cursor, and the
    // target mark on an allowed row in this control.
    d_->ZiehenAntwort();
}

void TBaumWidget::mouseReleaseEvent(QMouseEvent* ev) {
    if (ev->button() != Qt::LeftButton) {
        return;
    }
    if (d_->zieht) {
        // false keeps erlaubt and cursor from the last move, so the drop is judged by the answer
        // given while the pointer hovered there.
        d_->ZiehdatenFuellen(mapToGlobal(ev->position().toPoint()), ev->modifiers(), false);
        // The drop goes where the last answer allowed it; a refused place ends the drag.
        d_->ZiehenBeenden(d_->zieh.erlaubt ? BLN_ABLEGEN : BLN_ZIEHEN_ABBRUCH);
    }
    // Cleared on every left release, so the next move without a new press cannot start a drag.
    d_->druckZeile = -1;
}

void TBaumWidget::mouseDoubleClickEvent(QMouseEvent* ev) {
    if (ev->button() != Qt::LeftButton) {
        return;
    }
    QPoint p = ev->position().toPoint();
    int z = d_->liste->ZeileBeiPunkt(TPoint(p.x(), p.y()));
    int s = d_->liste->SpalteBeiPunkt(TPoint(p.x(), p.y()));
    if (z < 0) {
        return;
    }
    d_->klickspalte = s;
    // The button asks for expanding, the row head or the row's picture reports a row click, and a
    // cell reports a double click. A point outside every column (-2) reports nothing.
    if (AufKnopf(z, p)) {
        d_->Melden(BLN_AUFKLAPPEN_MAUS, z);
    } else if (s == -1 || AufBild(z, p)) {
        d_->Melden(BLN_ZEILE_KLICK, z);
    } else if (s >= 0) {
        d_->Melden(BLN_ZELLE_DOPPELKLICK, z);
    }
}

void TBaumWidget::keyPressEvent(QKeyEvent* ev) {
    if (d_->zieht && ev->key() == Qt::Key_Escape) {
        d_->ZiehenBeenden(BLN_ZIEHEN_ABBRUCH);
        return;
    }
    const auto& gezeigt = d_->modell.Gezeigt();
    int n = int(gezeigt.size());
    int c = d_->modell.caret;
    int pos = d_->modell.Position(c);
    // Every jump is clamped into the shown rows. Shift is the only modifier passed on, so
    // Shift+arrow extends a range from the anchor, while Ctrl+arrow moves a plain single
    // selection.
    auto gehe = [&](int neuPos) {
        if (n == 0) {
            return;
        }
        neuPos = std::clamp(neuPos, 0, n - 1);
        int z = gezeigt[neuPos];
        d_->Waehlen(z, ev->modifiers() & Qt::ShiftModifier);
        d_->liste->ZeileZeigen(z);
    };
    bool hatUnter = d_->modell.HatUnterzeilen(c);
    bool auf = d_->modell.Gueltig(c) && d_->modell.Zeile(c).aufgeklappt;
    switch (ev->key()) {
    case Qt::Key_Up:
        // Without a caret (position -1), Up and Down both go to the first row.
        gehe(pos < 0 ? 0 : pos - 1);
        return;
    case Qt::Key_Down:
        gehe(pos < 0 ? 0 : pos + 1);
        return;
    case Qt::Key_Home:
        gehe(0);
        return;
    case Qt::Key_End:
        gehe(n - 1);
        return;
    case Qt::Key_PageUp:
        // A page moves one row less than fits, keeping one row of context. For example, with 10
        // rows fitting it moves 9; with 1 fitting it moves 1.
        gehe(pos - std::max(1, d_->Lage().passend - 1));
        return;
    case Qt::Key_PageDown:
        gehe(pos + std::max(1, d_->Lage().passend - 1));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (c >= 0) {
            d_->Melden(BLN_ZEILE_AKTIVIERT, c);
            return;
        }
        // Enter without a caret falls through to the character handling and then to QWidget.
        break;
    case Qt::Key_F2:
        if (c >= 0) {
            // F2 asks to edit the caret row's first column, using the same notification as a
            // double click.
            d_->klickspalte = 0;
            d_->Melden(BLN_ZELLE_DOPPELKLICK, c);
        }
        return;
    case Qt::Key_F10:
        if (ev->modifiers() & Qt::ShiftModifier) {
            d_->Melden(BLN_KONTEXT_TASTE, c);
            return;
        }
        break;
    case Qt::Key_Menu:
        d_->Melden(BLN_KONTEXT_TASTE, c);
        return;
    case Qt::Key_Space:
        // Space toggles the caret row in multiple selection. Otherwise it falls through and
        // reaches the parent as a typed character.
        if (c >= 0 && d_->modell.mehrfach) {
            d_->Waehlen(c, Qt::ControlModifier);
            return;
        }
        break;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
    case Qt::Key_Asterisk:
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // An expand request is made for a parent row: Asterisk always, Plus or Right when
        // collapsed, Minus or Left when expanded. The parent or EvNotify decides what happens.
        bool anfrage =
            hatUnter && (ev->key() == Qt::Key_Asterisk ||
                         ((ev->key() == Qt::Key_Plus || ev->key() == Qt::Key_Right) && !auf) ||
                         ((ev->key() == Qt::Key_Minus || ev->key() == Qt::Key_Left) && auf));
        const bool pfeil = ev->key() == Qt::Key_Left || ev->key() == Qt::Key_Right;
        if (anfrage) {
            d_->Melden(BLN_AUFKLAPPEN_TASTE, c);
        } else if (!pfeil && !hatUnter) {
            // On a row without rows below it a sign is what the user types into a cell.
            break;
        } else if (ev->key() == Qt::Key_Left && c >= 0) {
            int ober = d_->modell.Oberzeile(c);
            if (ober >= 0) {
                gehe(d_->modell.Position(ober));
            }
        } else if (ev->key() == Qt::Key_Right && hatUnter) {
            gehe(pos + 1);
        }
        return;
    }
    default:
        break;
    }
    // A character typed on the chosen row goes to the parent, which may edit a cell with it,
    // as a table of numbers takes a value typed over a chosen cell.
    const QString text = ev->text();
    // Only printable text without Ctrl or Alt counts, so shortcuts still reach QWidget.
    const bool zeichen = !text.isEmpty() && text.at(0).isPrint() &&
                         !(ev->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (zeichen && d_->modell.Gueltig(c) && !d_->editieren) {
        d_->getippt = AusQString(text);
        d_->Melden(BLN_ZEICHEN, c);
        return;
    }
    QWidget::keyPressEvent(ev);
}

// While the parent edits a cell with its own edit over it (a child of the control), Enter
// and Escape in that edit and the focus leaving it end the edit.
bool TBaumWidget::eventFilter(QObject* obj, QEvent* ev) {
    // The filter is installed on the application only while editing is on, so it sees every
    // object's events. It stands back during notifications, so focus moves made by the parent's
    // handler do not end the edit again.
    if (!d_ || !d_->editieren || d_->imMelden > 0 || !obj->isWidgetType()) {
        return false;
    }
    auto* w = static_cast<QWidget*>(obj);
    // Only widgets inside the control count, apart from its own header and scroll bars.
    if (w == this || !isAncestorOf(w) || kopf->isAncestorOf(w) || w == kopf || w == senkrecht ||
        w == waagrecht) {
        return false;
    }
    // The window object of the edit (the widget or one above it below the control).
    TWindow* edit = nullptr;
    // The search walks up from the event's widget to the nearest one with a window object,
    // stopping below the control itself.
    for (QWidget* o = w; o && o != this; o = o->parentWidget()) {
        if ((edit = TWindow::GetWindowPtr(o))) {
            break;
        }
    }
    if (!edit) {
        return false;
    }
    if (ev->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(ev);
        if (ke->key() == Qt::Key_Escape) {
            d_->Melden(BLN_EDIT_ABBRUCH, d_->modell.caret);
            return true;
        }
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            auto* e = dynamic_cast<TEdit*>(edit);
            // A multi-line edit styled with ES_WANTRETURN keeps Enter for new lines. In every
            // other edit, Enter ends the edit and is swallowed.
            if (e && e->IsMultiLine() && (e->Stil() & ES_WANTRETURN)) {
                return false;
            }
            d_->Melden(BLN_EDIT_ENDE, d_->modell.caret);
            return true;
        }
        return false;
    }
    if (ev->type() == QEvent::FocusOut) {
        auto* fe = static_cast<QFocusEvent*>(ev);
        // Focus lost to another top-level window or to a popup, such as the edit's own context
        // menu, does not end the edit.
        if (fe->reason() == Qt::ActiveWindowFocusReason || fe->reason() == Qt::PopupFocusReason) {
            return false;
        }
        QWidget* neu = QApplication::focusWidget();
        QWidget* editWidget = static_cast<QWidget*>(edit->GetHandle());
        // The edit ends only when focus went to some other widget outside the edit while the edit
        // is still shown. The focus event itself is never swallowed.
        if (!neu || !editWidget || editWidget == neu || editWidget->isAncestorOf(neu) ||
            !editWidget->isVisible()) {
            return false;
        }
        d_->Melden(BLN_EDIT_ENDE, d_->modell.caret);
    }
    return false;
}

// ---- Drag -------------------------------------------------------------------------------

HWND TBaumliste::Intern::FensterUnter(const QPoint& global) const {
    // The window of the control itself first, then the other top-level windows.
    std::vector<QWidget*> oben;
    // Putting the control's own window first means that where top-level windows overlap, the
    // control's window wins over any other window at that point.
    if (widget) {
        oben.push_back(widget->window());
    }
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (std::find(oben.begin(), oben.end(), t) == oben.end()) {
            oben.push_back(t);
        }
    }
    for (QWidget* t : oben) {
        if (!t->isVisible() || !t->geometry().contains(global)) {
            continue;
        }
        // The answer is the nearest widget, upward from the one under the point, that has a window
        // object. A point over such a window but not over any of them goes on to the next
        // top-level window.
        QWidget* w = t->childAt(t->mapFromGlobal(global));
        if (!w) {
            w = t;
        }
        for (; w; w = w->parentWidget()) {
            if (TWindow::GetWindowPtr(w)) {
                return w;
            }
        }
    }
    return nullptr;
}

void TBaumliste::Intern::ZiehdatenFuellen(const QPoint& global, Qt::KeyboardModifiers mod,
                                          bool neueAntwort) {
    zieh.punkt = TPoint(global.x(), global.y());
    // A drop row is looked up only when the pointer is over the control itself. A child window
    // over it, such as an open edit, counts as another window.
    zieh.fenster = FensterUnter(global);
    zieh.zeile = -1;
    if (zieh.fenster && zieh.fenster == liste->GetHandle()) {
        QPoint lokal = widget->mapFromGlobal(global);
        zieh.zeile = liste->ZeileBeiPunkt(TPoint(lokal.x(), lokal.y()));
    }
    zieh.kopieren = (mod & Qt::ControlModifier) ? TRUE : FALSE;
    // On moves, erlaubt and cursor are reset so that a parent that does not answer refuses the
    // place.
    if (neueAntwort) {
        zieh.erlaubt = FALSE;
        zieh.cursor = 0;
    }
}

void TBaumliste::Intern::ZiehenAntwort() {
    if (!zieht) {
        return;
    }
    // A cancel asked for during the notification just sent is carried out now that it has
    // returned.
    if (abbruchAngefordert) {
        ZiehenBeenden(BLN_ZIEHEN_ABBRUCH);
        return;
    }
    // A cursor of 0 means no answer, shown as the no-target cursor.
    liste->SetCursor(zieh.cursor ? zieh.cursor : BL_CURSOR_KEIN_ZIEL);
    bool ueberMir = zieh.fenster == liste->GetHandle();
    // The control marks the row itself only for an allowed drop on one of its own rows with inner
    // drags enabled. Otherwise only its own earlier mark is removed.
    if ((ziehArten & BL_ZIEHEN_INNEN) && zieh.erlaubt && ueberMir && zieh.zeile >= 0) {
        if (zielzeile != zieh.zeile) {
            zielzeile = zieh.zeile;
            eigeneMarke = true;
            Aktualisieren();
        }
    } else if (eigeneMarke) {
        zielzeile = -1;
        eigeneMarke = false;
        Aktualisieren();
    }
}

void TBaumliste::Intern::ZiehenBeenden(UINT code) {
    if (!zieht) {
        return;
    }
    // Ending is deferred while a notification runs, so the handler that asked does not see the
    // state reset under it.
    if (imMelden > 0) {
        // Asked from inside a notification of this drag: it ends when that returns.
        abbruchAngefordert = true;
        return;
    }
    int quelle = zieh.quellzeile;
    // The state is reset before the final notification, so the parent's handler sees ZiehtGerade
    // false and a nested call here returns at once.
    zieht = false;
    druckZeile = -1;
    abbruchAngefordert = false;
    // Capture is released only if the control still holds it; another window may have taken it
    // meanwhile.
    if (TWindow::GetCapture() == liste) {
        TWindow::ReleaseCapture();
    }
    liste->SetCursor(0);
    Melden(code, quelle);
    // The control's own target mark is cleared only after the notification, so the parent can
    // still read Zielzeile while it handles BLN_ABLEGEN.
    if (eigeneMarke) {
        zielzeile = -1;
        eigeneMarke = false;
        Aktualisieren();
    }
}

// ---- TBaumliste -------------------------------------------------------------------------

namespace {
// Until the parent defines columns, a list has one column over its whole width.
std::vector<TSpalteIntern> EineSpalte() {
    // A filling column with no title, so a list whose parent never calls SpaltenSetzen still shows
    // its texts across the full width.
    TSpalteIntern s;
    s.fuellen = true;
    return {s};
}
} // namespace

TBaumliste::TBaumliste(TWindow* parent, int resourceId, HINSTANCE module)
    : TControl(parent, resourceId, module), d_(std::make_unique<Intern>()) {
    d_->liste = this;
    d_->spalten = EineSpalte();
}

TBaumliste::TBaumliste(TWindow* parent, int id, int x, int y, int w, int h, HINSTANCE module)
    : TControl(parent, id, nullptr, x, y, w, h, module), d_(std::make_unique<Intern>()) {
    d_->liste = this;
    d_->spalten = EineSpalte();
    // Only this constructor, for controls made in code, adds the border style.
    Attr.Style |= WS_BORDER;
}

TBaumliste::~TBaumliste() {
    if (d_->widget) {
        // The filter is removed and the widget detached before Destroy, since the widget can
        // outlive this object until it is deleted. After that it can no longer reach the Intern,
        // which unique_ptr frees after this body.
        qApp->removeEventFilter(d_->widget);
        d_->widget->Loesen();
    }
    Destroy();
}

void TBaumliste::ErzeugeBildschirmfenster() {
    auto* w = new TBaumWidget(d_.get(), ElternWidget(this));
    d_->widget = w;
    GetImpl()->SetzeWidget(w);
    // Editing may have been turned on before the screen window existed; its filter is installed
    // now.
    if (d_->editieren) {
        qApp->installEventFilter(w);
    }
}

void TBaumliste::EvSetFocus(HWND verloren) {
    TControl::EvSetFocus(verloren);
    // A repaint follows so the focus frame appears on the caret row.
    d_->Melden(BLN_FOKUS, d_->modell.caret);
    if (d_->widget) {
        d_->widget->update();
    }
}

void TBaumliste::EvCancelMode() {
    // The recorded press is cleared first, so a move after the cancel cannot start a new drag.
    // ZiehenBeenden returns at once when no drag is running.
    d_->druckZeile = -1;
    d_->ZiehenBeenden(BLN_ZIEHEN_ABBRUCH);
}

void TBaumliste::EvNotify(UINT code) {
    // Nobody took the expand request: the control toggles the row itself.
    if (code == BLN_AUFKLAPPEN_MAUS || code == BLN_AUFKLAPPEN_TASTE) {
        int z = d_->meldungszeile;
        if (d_->modell.Gueltig(z)) {
            // The row named by the notification is toggled. Ctrl held (GetKeyState below 0)
            // applies the change to all rows below it as well.
            Aufklappen(z, !Aufgeklappt(z), GetKeyState(VK_CONTROL) < 0);
        }
    }
}

int TBaumliste::ZeileEinfuegen(int position, const char* text) {
    // A null text inserts an empty row.
    int z = d_->modell.Einfuegen(position, text ? text : "");
    d_->TexteGeaendert();
    return z;
}

bool TBaumliste::EbeneSetzen(int zeile, int ebene) {
    bool ok = d_->modell.EbeneSetzen(zeile, ebene);
    d_->TexteGeaendert();
    return ok;
}

int TBaumliste::Ebene(int zeile) const {
    return d_->modell.Ebene(zeile);
}

int TBaumliste::ZeileLoeschen(int zeile) {
    if (!d_->modell.Loeschen(zeile)) {
        return -1;
    }
    // A mark on a later row is moved down by one index along with the rows after the deleted one;
    // a mark on the deleted row is removed. The answer is the row count left, or -1 when nothing
    // was deleted.
    if (d_->zielzeile == zeile) {
        d_->zielzeile = -1;
    } else if (d_->zielzeile > zeile) {
        --d_->zielzeile;
    }
    d_->TexteGeaendert();
    return d_->modell.Anzahl();
}

void TBaumliste::AlleLoeschen() {
    d_->modell.AllesLoeschen();
    d_->zielzeile = -1;
    // Scrolling goes back to the top, since none of the old positions remain.
    d_->erste = 0;
    d_->TexteGeaendert();
}

int TBaumliste::Zeilenzahl() const {
    return d_->modell.Anzahl();
}

bool TBaumliste::HatUnterzeilen(int zeile) const {
    return d_->modell.HatUnterzeilen(zeile);
}

bool TBaumliste::Aufgeklappt(int zeile) const {
    return d_->modell.Gueltig(zeile) && d_->modell.Zeile(zeile).aufgeklappt;
}

bool TBaumliste::Aufklappen(int zeile, bool auf, bool alleDarunter) {
    // Only a repaint is needed: number widths are measured over all rows, whether shown or not, so
    // expanding does not change them.
    bool ok = d_->modell.Aufklappen(zeile, auf, alleDarunter);
    d_->Aktualisieren();
    return ok;
}

bool TBaumliste::ZeileSichtbar(int zeile) const {
    return d_->modell.Sichtbar(zeile);
}

bool TBaumliste::ZellTextSetzen(int zeile, int spalte, const char* text) {
    // true asks the model to create the cell if it is missing, so a text can be set on any valid
    // cell.
    TBaumZellDaten* z = d_->modell.Zelle(zeile, spalte, true);
    if (!z) {
        return false;
    }
    z->text = text ? text : "";
    d_->TexteGeaendert();
    return true;
}

std::string TBaumliste::ZellText(int zeile, int spalte) const {
    const TBaumZellDaten* z = d_->modell.Zelle(zeile, spalte);
    return z ? z->text : std::string();
}

bool TBaumliste::ZelleSchreiben(const TBaumZelle& zelle) {
    TBaumZellDaten* z = d_->modell.Zelle(zelle.zeile, zelle.spalte, true);
    if (!z) {
        return false;
    }
    // Only the parts named in the mask change. A null bild pointer with BLZ_BILD set removes the
    // picture.
    if (zelle.maske & BLZ_FARBEN) {
        z->hintergrund = zelle.hintergrund;
        z->textfarbe = zelle.textfarbe;
    }
    if (zelle.maske & BLZ_BILD) {
        z->bild = zelle.bild ? *zelle.bild : TBitmap();
    }
    d_->TexteGeaendert();
    return true;
}

bool TBaumliste::ZelleLesen(TBaumZelle& zelle) const {
    if (!d_->modell.Gueltig(zelle.zeile) || zelle.spalte < 0) {
        return false;
    }
    const TBaumZellDaten* z = d_->modell.Zelle(zelle.zeile, zelle.spalte);
    // A cell that was never written reports the default colours and no picture. bild points into
    // the stored cell and is valid only until that cell changes.
    zelle.hintergrund = z ? z->hintergrund : BL_KEIN_HINTERGRUND;
    zelle.textfarbe = z ? z->textfarbe : BL_STANDARDFARBE;
    zelle.bild = z && !z->bild.IsNull() ? &z->bild : nullptr;
    return true;
}

void TBaumliste::ZeilenkopfSetzen(int zeile, const char* text) {
    if (d_->modell.Gueltig(zeile)) {
        d_->modell.Zeile(zeile).kopf = text ? text : "";
        d_->Aktualisieren();
    }
}

std::string TBaumliste::Zeilenkopf(int zeile) const {
    return d_->modell.Gueltig(zeile) ? d_->modell.Zeile(zeile).kopf : std::string();
}

void TBaumliste::ZeilenkopfTitel(const char* text) {
    d_->zeilenkopfTitel = text ? text : "";
    // The width is derived from the title only while the row head has none. For example, a
    // 20-pixel title gives 20 + 6 + 4 = 30; anything below 30 is raised to 30.
    if (d_->zeilenkopfBreite == 0) {
        QFontMetrics fm(d_->kopfschrift);
        d_->zeilenkopfBreite =
            std::max(30, fm.horizontalAdvance(ZuQString(d_->zeilenkopfTitel)) + 2 * kRand + 4);
    }
    d_->Aktualisieren();
}

void TBaumliste::ZeilenkopfBreite(int breite) {
    d_->zeilenkopfBreite = BreiteBegrenzt(breite);
    d_->Aktualisieren();
}

void TBaumliste::SpaltenSetzen(const TBaumSpalte* spalten, int anzahl) {
    d_->spalten.clear();
    for (int i = 0; spalten && i < anzahl; ++i) {
        TSpalteIntern s;
        // Only the last column can fill, and only when its width is negative. A negative width on
        // any other column is clamped to 0. A count of 0 leaves no columns at all.
        s.fuellen = spalten[i].breite < 0 && i == anzahl - 1;
        s.breite = BreiteBegrenzt(spalten[i].breite);
        s.ausrichtung = spalten[i].ausrichtung;
        s.flags = spalten[i].flags;
        s.titel = spalten[i].titel ? spalten[i].titel : "";
        d_->spalten.push_back(std::move(s));
    }
    d_->TexteGeaendert();
}

int TBaumliste::Spaltenzahl() const {
    return int(d_->spalten.size());
}

void TBaumliste::UeberschriftSetzen(int spalte, const char* text) {
    if (spalte >= 0 && spalte < int(d_->spalten.size())) {
        d_->spalten[spalte].titel = text ? text : "";
        d_->Aktualisieren();
    }
}

std::string TBaumliste::Ueberschrift(int spalte) const {
    return spalte >= 0 && spalte < int(d_->spalten.size()) ? d_->spalten[spalte].titel
                                                           : std::string();
}

std::vector<int> TBaumliste::Spaltenbreiten() const {
    // The widths are as drawn, including the filling column's share and the number minimums; the
    // row head is left out.
    Intern::TLage l = d_->Lage();
    return std::vector<int>(l.breite.begin() + 1, l.breite.end());
}

void TBaumliste::SpaltenbreiteSetzen(int spalte, int breite) {
    // The filling column has no width of its own, so setting one is ignored.
    if (spalte >= 0 && spalte < int(d_->spalten.size()) && !d_->spalten[spalte].fuellen) {
        d_->spalten[spalte].breite = BreiteBegrenzt(breite);
        d_->Aktualisieren();
    }
}

int TBaumliste::Intern::Bedarf(int z, int s) const {
    const TBaumZellDaten* zd = modell.Zelle(z, s);
    // A cell needs its text width plus padding on both sides and 2 pixels more, plus its picture
    // and a 2-pixel gap. A missing cell needs nothing outside column 0.
    int w = zd ? QFontMetrics(schrift).horizontalAdvance(ZuQString(zd->text)) + 2 * kRand + 2 : 0;
    if (zd && !zd->bild.IsNull()) {
        w += zd->bild.Width() + 2;
    }
    if (s == 0) {
        // Indentation, the expand button's cell and the row's picture, as drawn.
        w += (modell.Ebene(z) + 1) * kEinzug + 2;
        int bild = 0;
        for (const auto& q : bilder) {
            bild = std::max(bild, q.width());
        }
        w += bild ? bild + 2 : 0;
    }
    return w;
}

int TBaumliste::Intern::GanzBreite(std::size_t s) const {
    // The whole cache is rebuilt when it is stale or the column count changed. Left-aligned
    // columns keep 0 and so have no minimum.
    if (ganzVeraltet || ganzBreiten.size() != spalten.size()) {
        ganzBreiten.assign(spalten.size(), 0);
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            if (spalten[i].ausrichtung == BL_LINKS) {
                continue;
            }
            // Numbers shown are read with their heading (the unit): that stays whole too.
            const int b = TextBedarf(int(i));
            // For example, texts needing 40 pixels under a heading needing 55 give 55. A column
            // whose cells have no text and no picture gets 0 even with a heading.
            ganzBreiten[i] = BreiteBegrenzt(b > 0 ? std::max(b, KopfBedarf(int(i))) : 0);
        }
        ganzVeraltet = false;
    }
    return ganzBreiten[s];
}

int TBaumliste::Intern::KopfBedarf(int s) const {
    // Padding on both sides plus 8 pixels of extra room.
    return QFontMetrics(kopfschrift).horizontalAdvance(ZuQString(spalten[s].titel)) + 2 * kRand + 8;
}

int TBaumliste::Intern::TextBedarf(int s) const {
    int b = 0;
    // Every row of the model is measured, whether shown or not, so the result does not change when
    // rows are expanded or collapsed.
    for (int z = 0; z < modell.Anzahl(); ++z) {
        b = std::max(b, Bedarf(z, s));
    }
    return b;
}

int TBaumliste::Intern::SpaltenBedarf(int s) const {
    return std::max(KopfBedarf(s), TextBedarf(s));
}

void TBaumliste::SpaltenAnpassen(int spalte) {
    for (int s = 0; s < int(d_->spalten.size()); ++s) {
        // With -1 every column except the filling one is fitted; otherwise only the named one.
        if ((spalte >= 0 && s != spalte) || d_->spalten[s].fuellen) {
            continue;
        }
        d_->spalten[s].breite = BreiteBegrenzt(d_->SpaltenBedarf(s));
    }
    d_->Aktualisieren();
}

void TBaumliste::SpalteAufweiten(int spalte) {
    if (spalte < 0 || spalte >= int(d_->spalten.size()) || d_->spalten[spalte].fuellen) {
        return;
    }
    const int bedarf = d_->SpaltenBedarf(spalte);
    // The column only ever grows here, so a width the user widened further is kept.
    if (bedarf > d_->spalten[spalte].breite) {
        d_->spalten[spalte].breite = BreiteBegrenzt(bedarf);
        d_->Aktualisieren();
    }
}

void TBaumliste::SpalteEinpassen(int spalte) {
    if (spalte < 0 || spalte >= int(d_->spalten.size()) || d_->spalten[spalte].fuellen) {
        return;
    }
    const Intern::TLage l = d_->Lage();
    // The amount by which the columns overflow the view; the column gives up at most this much.
    const int ueber = l.gesamt - l.daten.width();
    auto& s = d_->spalten[std::size_t(spalte)];
    const int kopf =
        QFontMetrics(d_->kopfschrift).horizontalAdvance(ZuQString(s.titel)) + 2 * kRand + 8;
    // For example, with a total of 600 in a 500-pixel view, a column drawn 200 wide shrinks to
    // 100, unless its heading needs more. The column never widens here, and nothing changes
    // without an overflow.
    const int neu = std::max(kopf, l.breite[std::size_t(spalte) + 1] - ueber);
    if (ueber > 0 && neu < s.breite) {
        s.breite = BreiteBegrenzt(neu);
        d_->Aktualisieren();
    }
}

bool TBaumliste::ZelltextGanz(int zeile, int spalte) const {
    if (!d_->modell.Gueltig(zeile) || spalte < 0 || spalte >= int(d_->spalten.size())) {
        return false;
    }
    const Intern::TLage l = d_->Lage();
    // The cell's need is compared with the width the column is actually drawn with, including its
    // number minimum or filling share.
    return d_->Bedarf(zeile, spalte) <= l.breite[std::size_t(spalte) + 1];
}

int TBaumliste::Caret() const {
    return d_->modell.caret;
}

bool TBaumliste::CaretSetzen(int zeile) {
    if (!d_->modell.Gueltig(zeile)) {
        return false;
    }
    d_->modell.caret = zeile;
    d_->Aktualisieren();
    return true;
}

int TBaumliste::Auswahl() const {
    const TBaumModell& m = d_->modell;
    // The caret row wins when it is selected; otherwise the first entry the model lists is used,
    // or -1 when nothing is selected.
    if (m.Gueltig(m.caret) && m.Zeile(m.caret).ausgewaehlt) {
        return m.caret;
    }
    std::vector<int> a = m.Ausgewaehlt();
    return a.empty() ? -1 : a.front();
}

bool TBaumliste::Auswaehlen(int zeile) {
    if (!d_->modell.Gueltig(zeile)) {
        return false;
    }
    // Unlike a click, this sends no notification and moves the anchor too, so a later Shift click
    // ranges from this row.
    d_->modell.AuswahlLeeren();
    d_->modell.Zeile(zeile).ausgewaehlt = true;
    d_->modell.caret = zeile;
    d_->modell.anker = zeile;
    d_->Aktualisieren();
    return true;
}

int TBaumliste::AuswahlSetzen(int zeile, bool an) {
    TBaumModell& m = d_->modell;
    // Row -1 means all rows. Selecting all is refused without multiple selection, while clearing
    // all always works. The answer is the row count.
    if (zeile == -1) {
        if (an && !m.mehrfach) {
            return -1;
        }
        for (int i = 0; i < m.Anzahl(); ++i) {
            m.Zeile(i).ausgewaehlt = an;
        }
        d_->Aktualisieren();
        return m.Anzahl();
    }
    if (!m.Auswaehlen(zeile, an)) {
        return -1;
    }
    // In single selection the caret follows the selected row. In multiple selection the caret
    // stays where it was.
    if (an && !m.mehrfach) {
        m.caret = zeile;
    }
    d_->Aktualisieren();
    return zeile;
}

std::vector<int> TBaumliste::AusgewaehlteZeilen() const {
    return d_->modell.Ausgewaehlt();
}

bool TBaumliste::IstAusgewaehlt(int zeile) const {
    return d_->modell.Gueltig(zeile) && d_->modell.Zeile(zeile).ausgewaehlt;
}

void TBaumliste::Mehrfachauswahl(bool an) {
    d_->modell.mehrfach = an;
    if (!an) {
        // When multiple selection is turned off, one row stays selected: the one Auswahl reports.
        int a = Auswahl();
        d_->modell.AuswahlLeeren();
        if (a >= 0) {
            d_->modell.Zeile(a).ausgewaehlt = true;
        }
    }
    d_->Aktualisieren();
}

int TBaumliste::ObersteZeile() const {
    const auto& g = d_->modell.Gezeigt();
    Intern::TLage l = d_->Lage();
    // The clamp runs inside a const method, since the state lives behind d_. A stale erste left by
    // deleted rows is corrected on read.
    d_->ErsteBegrenzen(l);
    return d_->erste < int(g.size()) ? g[d_->erste] : -1;
}

bool TBaumliste::ObersteZeileSetzen(int zeile) {
    int pos = d_->modell.Position(zeile);
    if (pos < 0) {
        return false;
    }
    // The requested row goes to the top as far as the rows below allow. The last rows cannot be
    // scrolled higher than the position where the list ends flush with the bottom.
    d_->erste = pos;
    d_->ErsteBegrenzen(d_->Lage());
    d_->Aktualisieren();
    return true;
}

void TBaumliste::ZeileZeigen(int zeile) {
    int pos = d_->modell.Position(zeile);
    if (pos < 0) {
        return;
    }
    Intern::TLage l = d_->Lage();
    // Scrolling is as small as possible. For example, with erste 0 and 10 rows fitting, row
    // position 14 gives erste 5 and puts the row at the bottom.
    if (pos < d_->erste) {
        d_->erste = pos;
    } else if (pos >= d_->erste + l.passend) {
        d_->erste = pos - l.passend + 1;
    }
    d_->ErsteBegrenzen(l);
    d_->Aktualisieren();
}

void TBaumliste::SpalteZeigen(int spalte) {
    Intern::TLage l = d_->Lage();
    int i = spalte + 1;
    // Column -1 is the row head. Indexes outside the columns are ignored.
    if (i < 0 || i >= int(l.x.size())) {
        return;
    }
    int links = l.x[i], rechts = l.x[i] + l.breite[i];
    int b = l.daten.width();
    if (links < d_->waagrecht) {
        d_->waagrecht = links;
    } else if (rechts > d_->waagrecht + b) {
        // A column wider than the view is aligned by its left edge, since min picks links whenever
        // rechts - b exceeds it.
        d_->waagrecht = std::min(links, rechts - b);
    }
    d_->waagrecht = std::clamp(d_->waagrecht, 0, std::max(0, l.gesamt - b));
    d_->Aktualisieren();
}

int TBaumliste::Meldungszeile() const {
    return d_->meldungszeile;
}

int TBaumliste::Klickspalte() const {
    return d_->klickspalte;
}

void TBaumliste::SchriftSetzen(const TFont& schrift) {
    d_->schrift = SchriftAus(schrift);
    d_->TexteGeaendert();
}

void TBaumliste::KopfschriftSetzen(const TFont& schrift) {
    d_->kopfschrift = SchriftAus(schrift);
    d_->Aktualisieren();
}

const TBaumFarben& TBaumliste::Farben() const {
    return d_->farben;
}

void TBaumliste::FarbenSetzen(const TBaumFarben& f) {
    d_->farben = f;
    d_->Aktualisieren();
}

void TBaumliste::BilderSetzen(const TBitmap* bilder) {
    for (int i = 0; i < 3; ++i) {
        d_->bilder[i] = bilder ? BildAus(bilder[i]) : QImage();
    }
    d_->TexteGeaendert();
}

void TBaumliste::ZiehartenSetzen(LPARAM arten) {
    d_->ziehArten = arten;
}

TBaumZiehdaten* TBaumliste::Ziehdaten() {
    return &d_->zieh;
}

bool TBaumliste::ZiehtGerade() const {
    return d_->zieht;
}

int TBaumliste::Zielzeile() const {
    return d_->zielzeile;
}

void TBaumliste::ZielmarkeSetzen(int zeile, bool an) {
    // This is a mark set by the parent: eigeneMarke is cleared so the drag code leaves it alone.
    // Turning it off with a negative row clears any mark; otherwise only a matching one is
    // cleared.
    if (an && d_->modell.Gueltig(zeile)) {
        d_->zielzeile = zeile;
    } else if (!an && (zeile < 0 || zeile == d_->zielzeile)) {
        d_->zielzeile = -1;
    }
    d_->eigeneMarke = false;
    d_->Aktualisieren();
}

void TBaumliste::EditierenSetzen(bool an) {
    // Calling twice with the same value does nothing, so the filter is never installed twice.
    if (an == d_->editieren) {
        return;
    }
    d_->editieren = an;
    if (d_->widget) {
        if (an) {
            qApp->installEventFilter(d_->widget);
        } else {
            qApp->removeEventFilter(d_->widget);
        }
    }
}

bool TBaumliste::Editiert() const {
    return d_->editieren;
}

std::string TBaumliste::Getippt() const {
    return d_->getippt;
}

bool TBaumliste::ZeichnenAn() const {
    return d_->zeichnen;
}

// ---- Messages ---------------------------------------------------------------------------

LRESULT TBaumliste::Nachricht(UINT msg, WPARAM wParam, LPARAM lParam, bool& behandelt) {
    behandelt = true;
    // wParam is read as a signed int, so -1 passed as a row or column number arrives as -1.
    int w = int(std::intptr_t(wParam));
    auto text = [lParam] { return reinterpret_cast<const char*>(lParam); };
    switch (msg) {
    case WM_SETREDRAW:
        // Updates are switched off on the widget as well, so nothing paints while a caller fills
        // the list. Turning redraw back on lets Aktualisieren queue one layout pass.
        d_->zeichnen = wParam != 0;
        if (d_->widget) {
            d_->widget->setUpdatesEnabled(d_->zeichnen);
        }
        d_->Aktualisieren();
        return 0;
    case BLM_ZEILE_ANHAENGEN:
        return ZeileEinfuegen(-1, text());
    case BLM_ZEILE_EINFUEGEN:
        // Positions run from -1, which appends, to the row count.
        if (w < -1 || w > Zeilenzahl()) {
            return -1;
        }
        return ZeileEinfuegen(w, text());
    case BLM_EBENE_SETZEN:
        return EbeneSetzen(w, int(lParam)) ? 0 : -1;
    case BLM_ZEILE_LOESCHEN:
        return ZeileLoeschen(w);
    case BLM_ALLE_LOESCHEN:
        AlleLoeschen();
        return 0;
    case BLM_ZEILENZAHL:
        return Zeilenzahl();
    case BLM_AUFGEKLAPPT:
        return Aufgeklappt(w) ? 1 : 0;
    case BLM_AUFKLAPPEN:
        // The low word says expand (non-zero) or collapse; the top bit of the high word applies
        // the change to all rows below.
        return Aufklappen(w, LOWORD(lParam) != 0, (HIWORD(lParam) & 0x8000) != 0) ? 0 : -1;
    case BLM_SPALTE_WAEHLEN:
        d_->gewaehlteSpalte = w;
        return 0;
    case BLM_ZELLTEXT_SETZEN:
    case BLM_ZELLTEXT_LESEN:
    case BLM_ZELLTEXT_LAENGE:
    case BLM_UEBERSCHRIFT: {
        // The chosen column holds for one text call.
        int spalte = d_->gewaehlteSpalte;
        d_->gewaehlteSpalte = 0;
        if (spalte < 0) {
            return -1;
        }
        if (msg == BLM_UEBERSCHRIFT) {
            if (spalte >= Spaltenzahl()) {
                return -1;
            }
            UeberschriftSetzen(spalte, text());
            return 0;
        }
        if (!d_->modell.Gueltig(w)) {
            return -1;
        }
        if (msg == BLM_ZELLTEXT_SETZEN) {
            return ZellTextSetzen(w, spalte, text()) ? 0 : -1;
        }
        std::string t = ZellText(w, spalte);
        // The length is the full byte length of the text, without the terminating null and without
        // the BL_TEXT_MAX cut.
        if (msg == BLM_ZELLTEXT_LAENGE) {
            return LRESULT(t.size());
        }
        char* puffer = reinterpret_cast<char*>(lParam);
        if (!puffer) {
            return -1;
        }
        // At most BL_TEXT_MAX - 1 bytes are copied and a null appended, so the caller's buffer
        // must hold BL_TEXT_MAX bytes. The answer is the number of bytes copied.
        std::size_t n = std::min<std::size_t>(t.size(), BL_TEXT_MAX - 1);
        std::memcpy(puffer, t.data(), n);
        puffer[n] = '\0';
        return LRESULT(n);
    }
    case BLM_ZEILENKOPF:
        if (!d_->modell.Gueltig(w)) {
            return -1;
        }
        ZeilenkopfSetzen(w, text());
        return 0;
    case BLM_ZEILENKOPF_TITEL:
        ZeilenkopfTitel(text());
        return 0;
    case BLM_ZEILENKOPF_BREITE:
        ZeilenkopfBreite(w);
        return 0;
    case BLM_ZELLE_SCHREIBEN:
        return lParam && ZelleSchreiben(*reinterpret_cast<const TBaumZelle*>(lParam)) ? 0 : -1;
    case BLM_ZELLE_LESEN:
        return lParam && ZelleLesen(*reinterpret_cast<TBaumZelle*>(lParam)) ? 0 : -1;
    case BLM_CARET_LESEN:
        return Caret();
    case BLM_MELDUNGSZEILE:
        return Meldungszeile();
    case BLM_CARET_SETZEN:
        return CaretSetzen(w) ? w : -1;
    case BLM_AUSWAHL:
        return Auswahl();
    case BLM_AUSWAEHLEN:
        return Auswaehlen(w) ? w : -1;
    case BLM_AUSWAHL_SETZEN:
        // This message takes the row in lParam and the on/off flag in wParam, the reverse of the
        // other row messages.
        return AuswahlSetzen(int(lParam), wParam != 0);
    case BLM_AUSWAHL_ANZAHL:
        return d_->modell.AnzahlAusgewaehlt();
    case BLM_AUSWAHL_LISTE: {
        int* ziel = reinterpret_cast<int*>(lParam);
        std::vector<int> a = AusgewaehlteZeilen();
        // At most w entries are copied; without a buffer the answer is 0.
        int n = std::min(std::max(0, w), int(a.size()));
        for (int i = 0; ziel && i < n; ++i) {
            ziel[i] = a[i];
        }
        return ziel ? n : 0;
    }
    case BLM_KLICKSPALTE:
    case BLM_KLICKSPALTE_2:
        return Klickspalte();
    case BLM_OBERSTE_LESEN:
        return ObersteZeile();
    case BLM_OBERSTE_SETZEN:
        return ObersteZeileSetzen(w) ? 0 : -1;
    case BLM_ZEILE_ZEIGEN:
        ZeileZeigen(w);
        return 0;
    case BLM_SPALTE_ZEIGEN:
        SpalteZeigen(w);
        return 0;
    case BLM_ZELLRECHTECK: {
        const int* spalte = reinterpret_cast<const int*>(lParam);
        // lParam points to the column number. The answer is 0 when the cell is not visible, and
        // otherwise the address of a rectangle that the next such call overwrites.
        if (!spalte || !ZellRechteck(w, *spalte, d_->rechteck)) {
            return 0;
        }
        return reinterpret_cast<LRESULT>(&d_->rechteck);
    }
    case BLM_ZEILE_BEI_PUNKT:
        return ZeileBeiPunkt(PunktAusLParam(lParam));
    case BLM_SPALTE_BEI_PUNKT:
        return SpalteBeiPunkt(PunktAusLParam(lParam));
    case BLM_ZIEHDATEN:
        return reinterpret_cast<LRESULT>(Ziehdaten());
    case BLM_ZIELZEILE:
        return Zielzeile();
    case BLM_ZIELMARKE:
        ZielmarkeSetzen(w, lParam != 0);
        return 0;
    case BLM_ZIEHARTEN:
        ZiehartenSetzen(lParam);
        return 0;
    case BLM_MEHRFACHAUSWAHL:
        Mehrfachauswahl(w != 0);
        return 0;
    case BLM_SPALTEN_SETZEN:
        // A count above 0 needs an array; a count of 0 removes all columns.
        if (w < 0 || (w > 0 && !lParam)) {
            return -1;
        }
        SpaltenSetzen(reinterpret_cast<const TBaumSpalte*>(lParam), w);
        return 0;
    case BLM_SPALTEN_LESEN: {
        std::vector<int> b = Spaltenbreiten();
        d_->spaltenAusgabe.clear();
        for (std::size_t i = 0; i < d_->spalten.size(); ++i) {
            TBaumSpalte s;
            s.breite = b[i];
            s.ausrichtung = d_->spalten[i].ausrichtung;
            s.flags = d_->spalten[i].flags;
            s.titel = d_->spalten[i].titel.c_str();
            d_->spaltenAusgabe.push_back(s);
        }
        if (lParam) {
            *reinterpret_cast<const TBaumSpalte**>(lParam) = d_->spaltenAusgabe.data();
        }
        return LRESULT(d_->spaltenAusgabe.size());
    }
    case BLM_SPALTEN_ANPASSEN:
        SpaltenAnpassen(w < 0 ? -1 : w);
        return 0;
    case BLM_SCHRIFT:
    case BLM_KOPFSCHRIFT:
        // These two messages pass the font's address in wParam rather than lParam.
        if (wParam) {
            const TFont& f = *reinterpret_cast<const TFont*>(wParam);
            if (msg == BLM_SCHRIFT) {
                SchriftSetzen(f);
            } else {
                KopfschriftSetzen(f);
            }
        }
        return 0;
    case BLM_FARBEN_LESEN:
        if (lParam) {
            *reinterpret_cast<TBaumFarben*>(lParam) = Farben();
        }
        return 0;
    case BLM_FARBEN_SETZEN:
        if (lParam) {
            FarbenSetzen(*reinterpret_cast<const TBaumFarben*>(lParam));
        }
        return 0;
    case BLM_BILDER:
        BilderSetzen(reinterpret_cast<const TBitmap*>(lParam));
        return 0;
    case BLM_EDITIEREN:
        EditierenSetzen(wParam != 0);
        return 0;
    default:
        behandelt = false;
        return 0;
    }
}

bool TBaumliste::Find(TEreignis& e) {
    // Messages from 1024 up to 1299, and WM_SETREDRAW, are offered to Nachricht. A query with
    // nurPruefen only learns that the control takes them. Anything Nachricht leaves unhandled goes
    // on to TControl.
    bool eigene = e.msg == WM_SETREDRAW || (e.msg >= 1024 && e.msg < 1300);
    if (eigene) {
        if (e.nurPruefen) {
            return true;
        }
        bool behandelt = false;
        LRESULT r = Nachricht(e.msg, e.wParam, e.lParam, behandelt);
        if (behandelt) {
            e.ergebnis = r;
            return true;
        }
    }
    return TControl::Find(e);
}

// Templates name the control by this class.
namespace {
// The lambda runs during static initialisation, so the class name can be found before any template
// creates a control. Each control it makes is a new TBaumliste for the given parent and id.
const bool kRegistriert = [] {
    SteuerKlasseRegistrieren("BAUMLISTE", [](TWindow* eltern, int id) -> TControl* {
        return new TBaumliste(eltern, id);
    });
    return true;
}();
} // namespace

TPoint KontextmenuePunkt(TWindow& steuer) {
    TPoint maus;
    GetCursorPos(maus);
    auto* w = steuer.IsWindow() ? static_cast<QWidget*>(steuer.GetHandle()) : nullptr;
    // When the mouse is inside the control, as for a right click, the menu opens at the mouse
    // position.
    if (!w || QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(QPoint(maus.x, maus.y))) {
        return maus;
    }
    // A key asked for the menu while the mouse is elsewhere: below the caret row.
    TPoint p(0, 0);
    TRect r;
    if (auto* baum = dynamic_cast<TBaumliste*>(&steuer);
        baum && baum->ZellRechteck(std::max(baum->Caret(), 0), 0, r)) {
        p = TPoint(r.left + r.Width() / 2, r.bottom);
    }
    steuer.ClientToScreen(p);
    return p;
}
