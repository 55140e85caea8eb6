// The build-up comparison dialog: a component section chosen on each side, each from any
// variant of the open project, and whether their temperature profiles or their Glaser
// diagrams are compared; command 2482 opens the comparison sheet of the choice.
#pragma once

#include "platform/baumliste/sfttree.h"
#include "platform/kern/gdi.h"
#include "platform/qt/dialog.h"

#include <array>
#include <functional>

class TMDIClient;
class TProjekt;
class TRBauteil;
class TEinfachBauteil;
class TComboBox;

inline constexpr int IDD_BAUTEILVERGLEICH = 1300;
inline constexpr DWORD HILFE_BAUTEILVERGLEICH = 1168;

class TBTVergleichDialog : public TDialog {
public:
    TBTVergleichDialog(TWindow* parent, int resId = IDD_BAUTEILVERGLEICH);
    ~TBTVergleichDialog() override;

    // Side 0 left, 1 right; pointers into the open project, not owned.
    std::array<TProjekt*, 2> Variante{};
    std::array<TRBauteil*, 2> Bauteil{};
    std::array<TEinfachBauteil*, 2> Bereich{};
    // 0 temperature profiles, 1 Glaser diagrams.
    short Modus = 0;

    TSftTree* Baum(int seite) const { return baeume_[std::size_t(seite)]; }
    void BaumFuellen(int seite);
    void AuswahlLesen(int seite);
    void VarianteWaehlen(int seite);
    void CmOk() override;

protected:
    bool Find(TEreignis& e) override;
    void SetupWindow() override;

private:
    void Variante0() { VarianteWaehlen(0); }
    void Variante1() { VarianteWaehlen(1); }
    void Auswahl0() { AuswahlLesen(0); }
    void Auswahl1() { AuswahlLesen(1); }
    void Info0() { Info(0); }
    void Info1() { Info(1); }
    void Zu0() { Baum(0)->Aufklappen(-1, false); }
    void Zu1() { Baum(1)->Aufklappen(-1, false); }
    void Auf0() { Baum(0)->Aufklappen(-1, true); }
    void Auf1() { Baum(1)->Aufklappen(-1, true); }
    void Umschalten0() { Umschalten(0); }
    void Umschalten1() { Umschalten(1); }
    void ModusLesen();
    void CmHilfe();
    void Info(int seite);
    void Umschalten(int seite);

    std::array<TSftTree*, 2> baeume_{};
    std::array<TComboBox*, 2> varianten_{};
    TFont schrift_;
};

// The component-info dialog of a type (read-only table of its layers); the catalogue part
// installs it. Returns the one installed before.
using TBauteilInfoAnzeige = std::function<void(TWindow* eltern, TRBauteil* typ)>;
TBauteilInfoAnzeige BauteilInfoAnzeigeSetzen(TBauteilInfoAnzeige anzeige);

// Command 2482: the dialog, then the comparison sheet of its choice (the open one of the same
// kind is closed first), or "Datenblatt anzeigen nicht möglich!" when a side has no section.
TWindow* BauteilVergleichOeffnen(TMDIClient& client);
