#include "main/documents/plant_assessment/anlagenblatt.h"

namespace anlagenblatt {

void BerechnungsblattHeizung(TDatenWindow& w, TDC& dc, int zeichnen) {
    (void)w;
    (void)dc;
    (void)zeichnen;
}

} // namespace anlagenblatt
