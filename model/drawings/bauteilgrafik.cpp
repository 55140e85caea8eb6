/*
 * Builds and draws the cross-section of a component section. Neuaufbauen clears the old state,
 * takes the component type's climate and then, in Init, makes one hatch object per layer and
 * passes the face temperatures and vapour pressures to the Glaser diagram. PrepareDraw scales the
 * layers to the strip and positions them. It draws them either straight into the context or
 * through a white off-screen bitmap. It then gives the annotations and the diagram the layer
 * boundaries and the Belegt list that it fills. The static layout records are set at the start of
 * each PrepareDraw and read by the annotation code while it runs.
 */
#include "model/drawings/bauteilgrafik.h"

#include "model/drawings/layout_grafik.h"
#include "model/bauteil.h"
#include "model/physics/einfachbauteil.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Shared by every instance; each PrepareDraw overwrites both, so they describe only the drawing in
// progress.
TBtGrafikGroessen* TBauteilGrafik::spBtGG = nullptr;
TBtSeitenGroessen* TBauteilGrafik::spBtSG = nullptr;

namespace {

// Every new section gets this drawing.
const bool fabrikInstalliert = [] {
    // The lambda runs during this translation unit's dynamic initialisation; the bool exists only
    // to give it a place to run.
    SetBauteilGrafikFabrik([]() -> TBauteilGrafikBasis* { return new TBauteilGrafik; });
    return true;
}();

// A thickness in mm as the int the drawing works with. A negative or absurd thickness (a
// damaged file) is drawn as no thickness, so that the scaled sizes stay within the drawing.
int DickeGanz(double d) {
    // Written as !(d > 0) so that NaN falls into the zero case along with zero and negatives.
    // Positive values are capped at one million and truncated: 0.5 gives 0, 17.9 gives 17.
    if (!(d > 0)) {
        return 0;
    }
    return int(std::min(d, 1.0e6));
}

} // namespace

// The base is default-constructed rather than copied. The diagram is deep-copied so that each
// drawing deletes only its own pGlaser in Close, and bHatGlaser follows whether there is one.
TBauteilGrafik::TBauteilGrafik(const TBauteilGrafik& g)
    : TBauteilGrafikBasis(), bReserve(g.bReserve), bGlaserGrafik(g.bGlaserGrafik),
      bTemperaturGrafik(g.bTemperaturGrafik), iTextGroesse(g.iTextGroesse), NummerPos(g.NummerPos),
      NummerReihe(g.NummerReihe), BeschriftungPos(g.BeschriftungPos), iX(g.iX), iY(g.iY),
      iX0(g.iX0), iY0(g.iY0), iBasisBreite(g.iBasisBreite), iBandBreite(g.iBandBreite),
      iStreifenHoehe(g.iStreifenHoehe), bUmgekehrt(g.bUmgekehrt) {
    if (g.pGlaser) {
        pGlaser = new TGlaserGrafik(*g.pGlaser);
        bHatGlaser = true;
    }
}

TBauteilGrafik::~TBauteilGrafik() {
    // Close releases the layers and the diagram; the two position arrays are not part of Close, so
    // they are emptied here.
    Close();
    NummerPos.Flush();
    BeschriftungPos.Flush();
}

void TBauteilGrafik::Close() {
    // Leaves the drawing with no layers and no diagram, so PrepareDraw draws nothing until Init or
    // Neuaufbauen runs again.
    Baustoffgrafiken.clear();
    delete pGlaser;
    pGlaser = nullptr;
    bHatGlaser = false;
}

void TBauteilGrafik::Neuaufbauen(TEinfachBauteil* abschnitt, TRBauteil* typ) {
    // Order matters: Init reads Theta_i, Theta_e and the four pressures, so the climate must be
    // set first. A null type keeps the previous climate values.
    Close();
    SetBauteilKlimaDaten(typ);
    Init(abschnitt);
}

void TBauteilGrafik::SetBauteilKlimaDaten(TRBauteil* t) {
    if (t) {
        SetBauteilKlimaDaten(t->Klima);
    }
}

void TBauteilGrafik::SetBauteilKlimaDaten(const TKlima& k) {
    // Only the _T climate values are used. Each partial pressure is the saturation pressure times
    // the humidity value: if p_s_i is 2340 and Phi_i_T is 0.5, p_i is 1170.
    Theta_i = k.Theta_i_T;
    Theta_e = k.Theta_e_T;
    p_s_i = Saettigungsdruck(Theta_i);
    p_s_e = Saettigungsdruck(Theta_e);
    p_i = p_s_i * k.Phi_i_T;
    p_e = p_s_e * k.Phi_e_T;
}

int TBauteilGrafik::SetBaustoffGrafikKlasse(int nr) {
    // Maps a layer's graphics number to the class index that NeueBaustoffGrafik switches on. Most
    // numbers map to themselves. 7 and 18 swap, 10 and 16 both give 13, 13 gives 16, 14 gives 17,
    // 15 gives 14 and 17 gives 15. Anything else, including 0, 11, 12 and negatives, gives 19.
    switch (nr) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        return 4;
    case 5:
        return 5;
    case 6:
        return 6;
    case 7:
        return 18;
    case 8:
        return 8;
    case 9:
        return 9;
    case 10:
    case 16:
        return 13;
    case 13:
        return 16;
    case 14:
        return 17;
    case 15:
        return 14;
    case 17:
        return 15;
    case 18:
        return 7;
    default:
        return 19;
    }
}

std::unique_ptr<TBaustoffGrafik> TBauteilGrafik::NeueBaustoffGrafik(int klasse, int dicke) {
    // Class indices without a hatch of their own, among them 2, 3, 8 and the fallback 19, are
    // drawn with TDefaultGrafik.
    switch (klasse) {
    case 1:
        return std::make_unique<TPutzGrafik>(dicke);
    case 4:
        return std::make_unique<TBetonGrafik>(dicke);
    case 5:
        return std::make_unique<TDaemmstoffGrafik>(dicke);
    case 6:
        return std::make_unique<THolzLaengsGrafik>(dicke);
    case 7:
        return std::make_unique<TDaemmschichtGrafik>(dicke);
    case 9:
        return std::make_unique<TLuftschichtGrafik>(dicke);
    case 13:
        return std::make_unique<TMauerwerkGrafik>(dicke);
    case 14:
        return std::make_unique<TUnbewehrterBetonGrafik>(dicke);
    case 15:
        return std::make_unique<TBetonfertigteilGrafik>(dicke);
    case 16:
        return std::make_unique<TPutzGrafik2>(dicke);
    case 17:
        return std::make_unique<THDaemmstoffGrafik>(dicke);
    case 18:
        return std::make_unique<TSchutzbahnGrafik>(dicke);
    default:
        return std::make_unique<TDefaultGrafik>(dicke);
    }
}

void TBauteilGrafik::Init(TEinfachBauteil* s) {
    // A null section or one without layers returns before anything is created, so after a Close
    // the drawing keeps no diagram.
    int n = s ? s->AnzahlSchichten() : 0;
    if (n == 0) {
        return;
    }
    bHatGlaser = true;
    delete pGlaser; // a second Init without Close replaces the diagram
    pGlaser = new TGlaserGrafik;
    // Passes one node's temperature, vapour pressure and saturation pressure to the diagram. The
    // calls run from the outside air, through the outer face and each layer's leading face from
    // outermost to innermost, to the inside air: n + 3 nodes, which the Knoten helpers number from
    // 0 to n + 2.
    auto knoten = [&](double t, double p, double ps) {
        pGlaser->SetTemperatur(t);
        pGlaser->SetDampfdruck(p);
        pGlaser->SetSattDampfdruck(ps);
    };
    knoten(Theta_e, p_e, p_s_e);
    knoten(s->AussenKnoten.Theta[0], s->AussenKnoten.p[0], s->AussenKnoten.p_s[0]);
    // Walks from the outermost layer inwards and inserts each graphic at the front, so the list
    // ends up innermost first while the nodes run outside to inside. A null layer contributes
    // neither a node nor a graphic.
    for (int k = n - 1; k >= 0; --k) {
        const TSchicht* l = s->Schicht(k);
        if (!l) {
            continue;
        }
        int klasse = SetBaustoffGrafikKlasse(l->Grafiknummer);
        knoten(l->Theta[0], l->p[0], l->p_s[0]);
        auto g = NeueBaustoffGrafik(klasse, DickeGanz(l->Dicke));
        // strnlen bounds the copy by the fixed Name buffer, so a name without a terminator is cut
        // at the buffer's end.
        g->Bezeichnung.append(l->Name, strnlen(l->Name, sizeof l->Name));
        // The scattered marks of a layer depend on its place in the section, its material
        // and the section's layer count, and on nothing that changes between drawings.
        g->uZufallsKeim = uint32_t(k + 1) * 7919u + uint32_t(n) * 104729u +
                          uint32_t(l->Grafiknummer) * 31u + uint32_t(s->BereichNr) * 613u;
        Baustoffgrafiken.insert(Baustoffgrafiken.begin(), std::move(g));
    }
    knoten(Theta_i, p_i, p_s_i);
}

void TBauteilGrafik::SetPosition(int x, int y) {
    iX = x;
    iY = y;
    // The layer origin sits 20 right of and 50 below the drawing's own position.
    iX0 = x + 20;
    iY0 = y + 50;
}

double TBauteilGrafik::ScaleSize(int total) const {
    // A total of zero gives scale 1, which avoids a division by zero. Otherwise the strip height
    // less 80 is shared out: with the default height 220 and a total of 350 mm, each mm becomes
    // 0.4 units.
    if (total == 0) {
        return 1.0;
    }
    return double(iStreifenHoehe - 80) / total;
}

int TBauteilGrafik::GetTotalActSize() const {
    // Summed in long long and clamped, so that many large thicknesses cannot overflow int.
    long long summe = 0;
    for (const auto& g : Baustoffgrafiken) {
        summe += g->iDicke;
    }
    return int(std::clamp(summe, -2000000000LL, 2000000000LL));
}

void TBauteilGrafik::ResetClipping(TDC& dc) const {
    // A clip region covering the whole device surface, in device units, lifts any per-layer
    // clipping.
    dc.SelectClipRgn(TRegion(TRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES))));
}

int TBauteilGrafik::ClipRegionWaehlen(TDC& dc, const TRegion& r) const {
    return dc.SelectClipRgn(r);
}

int TBauteilGrafik::DoClipping(TDC& dc, int x1, int y1, int x2, int y2, bool convert) const {
    // Right and bottom are extended by one so that the given corner lies inside the region. With
    // convert, the rectangle goes from logical to device units, which SelectClipRgn expects, and
    // is normalised in case the mapping flips an axis.
    TRect r(x1, y1, x2 + 1, y2 + 1);
    if (convert) {
        r = dc.LPtoDP(r).Normalized();
    }
    return ClipRegionWaehlen(dc, TRegion(r));
}

std::vector<TBaustoffGrafik*> TBauteilGrafik::Anzeigefolge() const {
    std::vector<TBaustoffGrafik*> v;
    for (const auto& g : Baustoffgrafiken) {
        v.push_back(g.get());
    }
    if (bUmgekehrt) {
        std::reverse(v.begin(), v.end());
    }
    return v;
}

int TBauteilGrafik::KnotenVorne(int i) const {
    // In list order, display position i has node n − i + 1: with 3 layers, position 0 gives node
    // 4, the innermost face. Reversed, position 0 is the outermost layer and gives node 1, the
    // outer face.
    return bUmgekehrt ? i + 1 : Anzahl() - i + 1;
}

int TBauteilGrafik::KnotenHintenLetzte() const {
    return bUmgekehrt ? Anzahl() + 1 : 1;
}

int TBauteilGrafik::KnotenLuftVorher() const {
    return bUmgekehrt ? 0 : Anzahl() + 2;
}

int TBauteilGrafik::KnotenLuftNachher() const {
    return bUmgekehrt ? Anzahl() + 2 : 0;
}

double TBauteilGrafik::Temperatur(int knoten) const {
    return pGlaser ? pGlaser->GetTemperatur(knoten) : 0.0;
}

void TBauteilGrafik::PrepareDraw(TDC& dc, TRect origin, HINSTANCE inst, bool hochkant,
                                 bool umgekehrt, bool direkt, TBtGrafikGroessen* gg,
                                 TBtSeitenGroessen* sg, bool ohneGlaser) {
    dc.SetTextColor(TColor::Black);
    // The static records are set first because the annotations and the Glaser diagram below read
    // them.
    spBtGG = gg;
    spBtSG = sg;
    TGlaserGrafik::spBtGG = gg;
    bUmgekehrt = umgekehrt;
    // Belegt starts empty on each call and collects what the annotations cover.
    Belegt.clear();
    iX = 40;
    iX0 += 40;
    // Without layers only the settings above take effect; nothing is drawn.
    if (Baustoffgrafiken.empty()) {
        return;
    }
    if (hochkant) {
        iY0 -= 30;
    }
    // c runs along the stacking axis: downwards from iY0 in horizontal drawings, rightwards from
    // iX0 in upright ones.
    const int L = iBandBreite, H = iStreifenHoehe;
    int c = hochkant ? iX0 : iY0;
    ResetClipping(dc);
    TBaustoffGrafik::bSchutzbahnVersetzen = false;
    double scale = ScaleSize(GetTotalActSize());

    std::vector<TBaustoffGrafik*> folge = Anzeigefolge();
    TIntArray B;
    int total = 0;
    for (TBaustoffGrafik* g : folge) {
        // A layer of zero thickness still gets 10 units so that it stays visible. CalcGrafikSize
        // then returns the size used for its placement and for the next layer's start.
        g->iGrafikSize = g->iDicke != 0 ? int(g->iDicke * scale) : 10;
        int s = g->CalcGrafikSize();
        total += s;
        // Directly drawn layers are placed in drawing coordinates. For the bitmap they are placed
        // relative to its top-left corner, which is why c − iY0 or c − iX0 is passed.
        if (!hochkant) {
            if (direkt) {
                g->SetPosition(iX0, c, s, L);
            } else {
                g->SetPosition(0, c - iY0, s, L);
            }
        } else {
            if (direkt) {
                g->SetPosition(c, iY0, H, s);
            } else {
                g->SetPosition(c - iX0, 0, H, s);
            }
        }
        // B gets each layer's start and, after the loop, the end of the last layer: n + 1
        // boundaries that the Glaser diagram is drawn against.
        B.Add(c);
        c += s;
    }
    B.Add(c);

    std::unique_ptr<TMemoryDC> mem;
    int bildB = 0, bildH = 0;
    // The bitmap covers exactly the laid-out layers and is at least 1 by 1 even for a zero extent.
    // It is filled white before the layers are drawn into it.
    if (!direkt) {
        bildB = hochkant ? c - iX0 : L;
        bildH = hochkant ? H : c - iY0;
        mem = std::make_unique<TMemoryDC>(dc);
        mem->SelectObject(TBitmap(std::max(bildB, 1), std::max(bildH, 1), TColor::White));
        mem->SetMapMode(dc.GetMapMode());
        mem->SetBkMode(OPAQUE);
        mem->SetBkColor(TColor::White);
        mem->FillRect(TRect(0, 0, bildB, bildH), TBrush(TColor::White));
        BitmapKontextBereit(*mem);
    }

    bool vorherBahn = false;
    // Two protective-sheet layers in a row flip the shared offset flag, so adjacent sheets
    // alternate. The flag was reset to false above, so every call starts from the same state.
    for (TBaustoffGrafik* g : folge) {
        if (g->iBahn == 1 && vorherBahn) {
            TBaustoffGrafik::bSchutzbahnVersetzen = !TBaustoffGrafik::bSchutzbahnVersetzen;
        }
        vorherBahn = g->iBahn == 1;
        int r = SIMPLEREGION;
        // In bitmap mode no clip region is selected and r stays SIMPLEREGION, so every layer is
        // drawn.
        if (direkt) {
            r = DoClipping(dc, g->iLeft - origin.left, g->iTop - origin.top,
                           g->iRight - origin.left, g->iBottom - origin.top, true);
        }
        // A region that cannot be selected is reported with resource strings 7625 and 7628, and
        // that layer is skipped.
        if (r == ERROR) {
            char text[200], titel[30];
            LoadString(nullptr, 7625, text, sizeof text);
            LoadString(nullptr, 7628, titel, sizeof titel);
            MessageBox(nullptr, text, titel, MB_OK | MB_ICONWARNING);
            continue;
        }
        if (r == NULLREGION) {
            continue; // the layer lies outside the device
        }
        TDC& ziel = direkt ? dc : *mem;
        if (hochkant) {
            g->DrawHochkant(ziel, origin, inst, direkt);
        } else {
            g->Draw(ziel, origin, inst, direkt);
        }
    }

    if (mem) {
        // The bitmap's own area: nothing beyond the layers is painted over.
        dc.BitBlt(iX0, iY0, bildB, bildH, *mem, 0, 0, SRCCOPY);
        mem.reset();
    }
    // Clipping is lifted again before the annotations, which lie outside every layer.
    ResetClipping(dc);

    // In direct mode the layer rectangles are already in dc's coordinates, so the offsets are 0.
    // In bitmap mode they are bitmap-relative, so iX0 and iY0 are added. DrawTemperaturHochkant
    // sets BeschriftungPos for its own use, and DrawSkala's label pass recomputes it afterwards.
    if (!bOhneKlimawerte && hochkant) {
        DrawTemperaturHochkant(dc, direkt ? 0 : iX0, direkt ? 0 : iY0);
    } else if (!bOhneKlimawerte) {
        DrawTemperatur(dc, direkt ? 0 : iX0, direkt ? 0 : iY0);
    }
    // F is the rectangle the layers occupy on dc; the axis, the labels and the diagram are placed
    // against it.
    TRect F = hochkant ? TRect(iX0, iY0, c, iY0 + H) : TRect(iX0, iY0, iX0 + L, c);
    // Without page settings both graphs are on. bOhneKlimawerte turns both off, while ohneGlaser
    // turns off only the Glaser graph.
    bGlaserGrafik = (sg ? sg->Glasergrafik != 0 : true) && !ohneGlaser && !bOhneKlimawerte;
    bTemperaturGrafik = (sg ? sg->Temperaturgrafik != 0 : true) && !bOhneKlimawerte;
    DrawSkala(dc, F, total, direkt, hochkant);
    if (pGlaser && !bOhneKlimawerte) {
        pGlaser->Draw(dc, F, B, hochkant, bUmgekehrt, bGlaserGrafik, bTemperaturGrafik, Belegt);
    }
}
