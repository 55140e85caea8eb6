#pragma once

// What a component section needs of its cross-section drawing: the section creates, copies and
// destroys it and has it rebuilt. The drawing code derives its drawing from this class and
// installs its factory; until then every section gets a drawing that draws nothing.

class TEinfachBauteil;
class TRBauteil;

class TBauteilGrafikBasis {
public:
    virtual ~TBauteilGrafikBasis() = default;
    // A new drawing object copied from this one.
    virtual TBauteilGrafikBasis* Kopieren() const = 0;
    // Rebuilds the drawing from the section and its component type (close, climate and
    // temperature data of the type, initialise from the section).
    virtual void Neuaufbauen(TEinfachBauteil* abschnitt, TRBauteil* typ) = 0;
};

using TBauteilGrafikFabrik = TBauteilGrafikBasis* (*)();

// Installs the factory of new drawing objects; null restores the empty drawing.
void SetBauteilGrafikFabrik(TBauteilGrafikFabrik fabrik);
// A new drawing object from the installed factory (never null).
TBauteilGrafikBasis* NeueBauteilGrafik();
