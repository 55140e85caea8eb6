#include "platform/qt/dialog.h"

#include "platform/qt/aktivierung.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/fenster_qt.h"
#include "platform/qt/fenster_rahmen.h"
#include "platform/qt/qt_text.h"

#include <QDialog>
#include <QEventLoop>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::pair<HINSTANCE, int>, const TDialogVorlage*>& Vorlagen() {
    static std::map<std::pair<HINSTANCE, int>, const TDialogVorlage*> m;
    return m;
}

std::map<std::string, TSteuerFabrik>& Fabriken() {
    static std::map<std::string, TSteuerFabrik> m;
    return m;
}

TModalHaken& ModalHaken() {
    static TModalHaken h;
    return h;
}

std::string Gross(const char* s) {
    std::string r = s ? s : "";
    for (char& c : r) {
        c = char(std::toupper(static_cast<unsigned char>(c)));
    }
    return r;
}

bool IstDialogSchrift(const char* schrift) {
    std::string s = Gross(schrift);
    return s.empty() || s == "MS SANS SERIF" || s == "MS SHELL DLG" || s == "MS SHELL DLG 2";
}

// The family that stands in for a font of the templates.
QString Familie(const char* schrift) {
    std::string s = Gross(schrift);
    if (IstDialogSchrift(schrift) || s == "ARIAL") {
        return QStringLiteral("Liberation Sans");
    }
    if (s == "TIMES NEW ROMAN") {
        return QStringLiteral("Liberation Serif");
    }
    if (s == "COURIER NEW") {
        return QStringLiteral("Liberation Mono");
    }
    return QString::fromUtf8(schrift);
}

// The mean width of the 52 letters, the measure of the window system's dialog units.
double MittlereBreite(const QFont& f) {
    return QFontMetricsF(f).horizontalAdvance(
               QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
           52.0;
}

QFont DialogSchrift(const char* schrift, int punkte) {
    QFont f(Familie(schrift));
    // Points at 96 dpi, as the window system sizes dialog fonts on a small-fonts screen.
    int pixel = std::max(1, MulDiv(punkte > 0 ? punkte : 8, 96, 72));
    f.setPixelSize(pixel);
    if (IstDialogSchrift(schrift) && (punkte == 8 || punkte <= 0)) {
        // The templates were laid out for the 8-point dialog font, whose letters are 5.8
        // pixels wide on average for a base unit of 6 (7.7 for 8 with large fonts). The stand-in
        // is wider at the same point size: it takes the largest size at which its letters are
        // not wider on average, so that every text fits the rectangle made for it.
        const double ziel = DialogBasiseinheiten(schrift, punkte).cx * 29.0 / 30.0;
        while (pixel > 6 && MittlereBreite(f) > ziel) {
            f.setPixelSize(--pixel);
        }
    }
    return f;
}

// The window of a dialog: Escape and the title bar's close ask the dialog object.
class TQtDialog : public QDialog {
public:
    TQtDialog(TDialog* d, QWidget* eltern) : QDialog(eltern), dialog_(d) {}
    void reject() override { dialog_->SendMessage(WM_COMMAND, IDCANCEL, 0); }
    void accept() override { dialog_->SendMessage(WM_COMMAND, IDOK, 0); }

private:
    TDialog* dialog_;
};

TControl* SteuerelementFuer(TWindow* eltern, const TSteuerVorlage& s) {
    std::string klasse = Gross(s.klasse);
    DWORD art = s.stil & BS_TYPEMASK;
    if (klasse == "BUTTON") {
        if (art == BS_GROUPBOX) {
            return new TGroupBox(eltern, s.id);
        }
        if (art == BS_AUTORADIOBUTTON || art == BS_RADIOBUTTON) {
            return new TRadioButton(eltern, s.id);
        }
        if (art == BS_AUTOCHECKBOX || art == BS_CHECKBOX || art == BS_3STATE ||
            art == BS_AUTO3STATE) {
            return new TCheckBox(eltern, s.id);
        }
        return new TButton(eltern, s.id);
    }
    if (klasse == "EDIT") {
        return new TEdit(eltern, s.id);
    }
    if (klasse == "LISTBOX") {
        return new TListBox(eltern, s.id);
    }
    if (klasse == "COMBOBOX") {
        return new TComboBox(eltern, s.id);
    }
    if (klasse == "SCROLLBAR") {
        return new TScrollBar(eltern, s.id);
    }
    auto it = Fabriken().find(klasse);
    if (it != Fabriken().end()) {
        return it->second(eltern, s.id);
    }
    return new TStatic(eltern, s.id);
}

} // namespace

int MulDiv(int a, int b, int c) {
    if (c == 0) {
        return -1;
    }
    long long n = static_cast<long long>(a) * b;
    bool negativ = (n < 0) != (c < 0);
    long long betrag = (std::llabs(n) + std::llabs(c) / 2) / std::llabs(c);
    return int(negativ ? -betrag : betrag);
}

TSize DialogBasiseinheiten(const char* schrift, int punkte) {
    if (IstDialogSchrift(schrift) && (punkte == 8 || punkte <= 0)) {
        // The window system's metrics of its 8-point dialog font: 6 x 13 with small fonts,
        // 8 x 16 with large ones.
        return SystemSchriftHoehe() > 18 ? TSize(8, 16) : TSize(6, 13);
    }
    // Otherwise as the window system computes them: the mean width of the 52 letters,
    // rounded up by half, and the character cell height.
    QFontMetrics fm(DialogSchrift(schrift, punkte));
    int breite = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(breite / 26 + 1) / 2, fm.height()};
}

void DialogVorlageRegistrieren(HINSTANCE modul, const TDialogVorlage& vorlage) {
    Vorlagen()[{modul, vorlage.id}] = &vorlage;
}

const TDialogVorlage* DialogVorlageSuchen(HINSTANCE modul, int id) {
    auto it = Vorlagen().find({modul, id});
    return it == Vorlagen().end() ? nullptr : it->second;
}

std::vector<std::pair<HINSTANCE, const TDialogVorlage*>> DialogVorlagen() {
    std::vector<std::pair<HINSTANCE, const TDialogVorlage*>> r;
    for (const auto& [schluessel, v] : Vorlagen()) {
        r.emplace_back(schluessel.first, v);
    }
    return r;
}

void SteuerKlasseRegistrieren(const char* klasse, TSteuerFabrik fabrik) {
    Fabriken()[Gross(klasse)] = std::move(fabrik);
}

TModalHaken SetModalHaken(TModalHaken haken) {
    TModalHaken alt = std::move(ModalHaken());
    ModalHaken() = std::move(haken);
    return alt;
}

// ---- TDialog ----------------------------------------------------------------------------

TDialog::TDialog(TWindow* parent, int resId, HINSTANCE module)
    : TWindow(parent, nullptr, module), resId_(resId), vorlage_(nullptr) {
    Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
}

TDialog::TDialog(TWindow* parent, const TDialogVorlage& vorlage)
    : TWindow(parent, nullptr, nullptr), resId_(vorlage.id), vorlage_(&vorlage) {
    Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
}

TDialog::~TDialog() {
    TWindow::Destroy();
}

const TDialogVorlage* TDialog::GetVorlage() const {
    return vorlage_ ? vorlage_ : DialogVorlageSuchen(GetModule(), resId_);
}

TSize TDialog::GetBasiseinheiten() const {
    const TDialogVorlage* v = GetVorlage();
    return v ? DialogBasiseinheiten(v->schrift, v->punkte) : DialogBasiseinheiten(nullptr, 8);
}

bool TDialog::MapDialogRect(TRect& r) const {
    TSize b = GetBasiseinheiten();
    r = TRect(MulDiv(r.left, b.cx, 4), MulDiv(r.top, b.cy, 8), MulDiv(r.right, b.cx, 4),
              MulDiv(r.bottom, b.cy, 8));
    return true;
}

void TDialog::ErzeugeBildschirmfenster() {
    const TDialogVorlage* v = GetVorlage();
    QWidget* eltern = nullptr;
    if (GetParent() && GetParent()->IsWindow()) {
        eltern = static_cast<QWidget*>(GetParent()->GetHandle());
    }
    auto* d = new TQtDialog(this, eltern);
    d->setModal(false);
    // A dialog that is the client window of a frame or an MDI child sits inside it and takes
    // its size from there.
    TWindow* p = GetParent();
    bool kind =
        !modal_ && p &&
        ((Attr.Style & WS_CHILD) || dynamic_cast<TMDIChild*>(p) || dynamic_cast<TFrameWindow*>(p));
    if (kind) {
        d->setWindowFlags(Qt::Widget);
    }
    if (v) {
        d->setFont(DialogSchrift(v->schrift, v->punkte));
        TSize b = DialogBasiseinheiten(v->schrift, v->punkte);
        if (kind) {
            d->resize(MulDiv(v->cx, b.cx, 4), MulDiv(v->cy, b.cy, 8));
        } else {
            d->setFixedSize(MulDiv(v->cx, b.cx, 4), MulDiv(v->cy, b.cy, 8));
        }
        if (GetCaption().empty() && v->titel) {
            SetCaption(Utf8NachAnsi(v->titel).c_str());
        }
    }
    GetImpl()->SetzeWidget(d);
    d->setWindowTitle(ZuQString(GetCaption()));
    if (v && !kind) {
        // Centred on the screen, or at the template's place from the owner's client origin.
        TSize b = DialogBasiseinheiten(v->schrift, v->punkte);
        if (v->stil & DS_CENTER) {
            d->move((GetSystemMetrics(SM_CXSCREEN) - d->width()) / 2,
                    (GetSystemMetrics(SM_CYSCREEN) - d->height()) / 2);
        } else {
            TPoint ursprung(MulDiv(v->x, b.cx, 4), MulDiv(v->y, b.cy, 8));
            if (p && p->IsWindow()) {
                p->ClientToScreen(ursprung);
            }
            d->move(ursprung.x, ursprung.y);
        }
    }
}

void TDialog::SteuerelementeAusVorlage() {
    const TDialogVorlage* v = GetVorlage();
    if (!v) {
        return;
    }
    TSize b = DialogBasiseinheiten(v->schrift, v->punkte);
    int gruppe = 0;
    std::vector<TWindow*> vergeben;
    for (std::size_t i = 0; i < v->anzahl; ++i) {
        const TSteuerVorlage& s = v->steuer[i];
        if ((s.stil & WS_GROUP) || i == 0) {
            gruppe = int(i) + 1;
        }
        // The object of this item: the first one with its id not yet given to an item (ids
        // like -1 of static texts occur more than once).
        TControl* st = nullptr;
        for (TWindow* k : GetChildren()) {
            auto* c = dynamic_cast<TControl*>(k);
            if (c && c->Attr.Id == s.id && !c->IsWindow() &&
                std::find(vergeben.begin(), vergeben.end(), k) == vergeben.end()) {
                st = c;
                break;
            }
        }
        if (!st) {
            // An item without an object of the dialog gets one of its class; it takes no
            // part in the transfer.
            st = SteuerelementFuer(this, s);
            st->DisableTransfer();
        }
        vergeben.push_back(st);
        st->AusVorlage(s.stil, Utf8NachAnsi(s.text ? s.text : "").c_str());
        st->SetGruppe(gruppe);
        // As the window system creates dialog items: origin and size converted each.
        st->Attr.X = MulDiv(s.x, b.cx, 4);
        st->Attr.Y = MulDiv(s.y, b.cy, 8);
        st->Attr.W = MulDiv(s.cx, b.cx, 4);
        st->Attr.H = MulDiv(s.cy, b.cy, 8);
        st->Create();
    }
}

void TDialog::SetupWindow() {
    SteuerelementeAusVorlage();
    TWindow::SetupWindow();
    TransferData(TTransferDirection::tdSetData);
}

bool TDialog::Create() {
    if (!GetVorlage()) {
        return false;
    }
    beendet_ = false;
    return TWindow::Create();
}

int TDialog::Execute() {
    if (!GetVorlage()) {
        return -1;
    }
    modal_ = true;
    beendet_ = false;
    ergebnis_ = IDCANCEL;
    Attr.Style &= ~WS_VISIBLE;
    if (!TWindow::Create()) {
        modal_ = false;
        return -1;
    }
    auto* w = static_cast<QWidget*>(GetHandle());
    TAktivesFenster vorher(GetParent() ? static_cast<QWidget*>(GetParent()->GetHandle()) : nullptr);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    TApplication* app = GetApplication();
    TWindow* haupt = app ? app->GetMainWindow() : nullptr;
    bool sperren = haupt && haupt != this && haupt->IsWindow() && haupt->IsWindowEnabled();
    if (sperren) {
        haupt->EnableWindow(false);
    }
    if (!beendet_) {
        QEventLoop schleife;
        schleife_ = &schleife;
        if (ModalHaken()) {
            TModalHaken haken = ModalHaken();
            QTimer::singleShot(0, &schleife, [this, haken] {
                haken(*this);
                if (!beendet_) {
                    Destroy(IDCANCEL);
                }
            });
        }
        schleife.exec();
        schleife_ = nullptr;
    }
    if (sperren && haupt->IsWindow()) {
        haupt->EnableWindow(true);
    }
    TWindow::Destroy(ergebnis_);
    modal_ = false;
    vorher.Wiederherstellen();
    return ergebnis_;
}

void TDialog::SetTransferBuffer(void* puffer, std::size_t groesse) {
    puffer_ = puffer;
    groesse_ = groesse;
}

std::size_t TDialog::TransferGroesse() {
    std::size_t n = 0;
    for (TWindow* k : GetChildren()) {
        if (auto* c = dynamic_cast<TControl*>(k); c && c->TransferAn()) {
            n += c->Transfer(nullptr, TTransferDirection::tdSizeData);
        }
    }
    return n;
}

void TDialog::TransferData(TTransferDirection richtung) {
    if (!puffer_ || richtung == TTransferDirection::tdSizeData) {
        return;
    }
    // A record that does not match the controls is left alone rather than overrun.
    if (TransferGroesse() != groesse_) {
        return;
    }
    auto* p = static_cast<char*>(puffer_);
    for (TWindow* k : GetChildren()) {
        if (auto* c = dynamic_cast<TControl*>(k); c && c->TransferAn()) {
            p += c->Transfer(p, richtung);
        }
    }
}

void TDialog::CmOk() {
    CloseWindow(IDOK);
}

void TDialog::CmCancel() {
    Destroy(IDCANCEL);
}

void TDialog::CloseWindow(int retVal) {
    if (CanClose()) {
        TransferData(TTransferDirection::tdGetData);
        Destroy(retVal);
    }
}

void TDialog::Destroy(int retVal) {
    if (modal_) {
        if (!beendet_) {
            beendet_ = true;
            ergebnis_ = retVal;
            if (schleife_) {
                static_cast<QEventLoop*>(schleife_)->exit(retVal);
            }
        }
        return;
    }
    TWindow::Destroy(retVal);
}

void TDialog::EvClose() {
    CmCancel();
}

bool TDialog::Find(TEreignis& e) {
    if (e.msg == DM_GETDEFID || e.msg == DM_SETDEFID) {
        if (e.nurPruefen) {
            return true;
        }
        e.ergebnis = 0;
        for (TWindow* k : GetChildren()) {
            auto* b = dynamic_cast<TButton*>(k);
            if (!b) {
                continue;
            }
            if (e.msg == DM_SETDEFID) {
                b->SetDefault(b->GetId() == int(e.wParam));
                e.ergebnis = TRUE;
            } else if (b->IsDefault()) {
                e.ergebnis = LRESULT(MAKEWPARAM(WORD(b->GetId()), DC_HASDEFID));
            }
        }
        return true;
    }
    if (e.msg == WM_COMMAND && HIWORD(e.wParam) == 0) {
        UINT id = LOWORD(e.wParam);
        if (id == IDOK || id == IDCANCEL) {
            if (!e.nurPruefen) {
                if (id == IDOK) {
                    CmOk();
                } else {
                    CmCancel();
                }
            }
            return true;
        }
    }
    return TWindow::Find(e);
}
