#include "model/physics/bauteilgrafik_basis.h"

namespace {

class TLeereBauteilGrafik : public TBauteilGrafikBasis {
public:
    TBauteilGrafikBasis* Kopieren() const override { return new TLeereBauteilGrafik; }
    void Neuaufbauen(TEinfachBauteil*, TRBauteil*) override {}
};

TBauteilGrafikFabrik fabrik_ = nullptr;

} // namespace

void SetBauteilGrafikFabrik(TBauteilGrafikFabrik fabrik) {
    fabrik_ = fabrik;
}

TBauteilGrafikBasis* NeueBauteilGrafik() {
    TBauteilGrafikBasis* g = fabrik_ ? fabrik_() : nullptr;
    return g ? g : new TLeereBauteilGrafik;
}
