#include "model/physics/nachweis_urteil.h"

#include "model/physics/anlage_fehlwerte.h"
#include "model/physics/nachweis_stand.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "model/sommer.h"
#include "platform/kern/text.h"

namespace {

std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

} // namespace

bool NachweisOffen(const TProjekt& v, int i) {
    return NachweisUnvollstaendig(v, i) || SommerschutzStand(v) == TSommerstand::Offen ||
           !BilanzGelaufen(v);
}

std::string SommerschutzFehltGrund(const TProjekt& v) {
    if (SommerschutzStand(v) != TSommerstand::Offen) {
        return {};
    }
    if (v.SommerschutzNachweis == 5) {
        return A("noch nicht geprüft");
    }
    if (v.SommerschutzNachweis == 2) {
        return A("Anhang 1 Nr. 2.9.2 gilt nicht für Wohngebäude");
    }
    // The rooms of the set the variant proves with: none entered, or one not computed for
    // want of the area its set divides by (the floor area after the amendment, the main
    // facade's wall area after DIN 4108-2).
    const bool a1 = v.SommerschutzNachweis == 1;
    const auto* raeume = a1 ? v.SWRaeumeA1 : v.SWRaeume;
    const bool keine = raeume == nullptr || raeume->GetItemsInContainer() == 0;
    const char* ohne = a1 ? "Raum ohne Grundfläche nach "
                          : "Raum ohne Wandfläche A_HF der "
                            "Hauptfassade nach ";
    return A(keine ? "kein Raum nach " : ohne) + A(a1 ? "E DIN 4108-2/A1" : "DIN 4108-2") +
           A(keine ? " eingegeben" : "");
}

std::string SommerschutzFehltText(const TProjekt& v) {
    const std::string grund = SommerschutzFehltGrund(v);
    return grund.empty() ? grund : A("sommerlicher Wärmeschutz nicht nachgewiesen (") + grund + ")";
}

std::string SommerschutzOffenSatz(const TProjekt& v) {
    return A("Der Nachweis des sommerlichen Wärmeschutzes ist erforderlich, aber noch nicht "
             "geführt (") +
           SommerschutzFehltGrund(v) + ").";
}

std::string UnvollstaendigText(const TProjekt& v) {
    // A balance that could not run comes first: nothing else of the proof could be checked.
    if (const TBilanzStand stand = BilanzStand(v); !stand.Gelaufen()) {
        return A("Nachweis nicht vollständig: ") + stand.Grund;
    }
    std::string text = LadeText(8450);
    const std::size_t stelle = text.find("%s");
    if (stelle != std::string::npos) {
        text.replace(stelle, 2, EPFehlendeAngabe(v.Anlagenfehlwerte, v.Beiblatt1AnlageNr));
    }
    const std::string sommer = SommerschutzFehltText(v);
    if (sommer.empty()) {
        return text;
    }
    if (NachweisUnvollstaendig(v, v.Verfahrensindex == 1 ? 1 : 0)) {
        return text + "; " + sommer;
    }
    // Only the summer proof is missing: the opening of the text with it alone.
    const std::size_t doppelpunkt = text.find(": ");
    return text.substr(0, doppelpunkt == std::string::npos ? 0 : doppelpunkt + 2) + sommer;
}

std::string UnvollstaendigAbhilfe() {
    return LadeText(8451);
}
