// Texts of the calculation basis, the plant requirements, the alteration, extension and
// retrofitting sections and the verdicts (not written yet).
#include "main/documents/proof/nachweis_abschnitte.h"

std::string NormenText() {
    return {};
}

std::string AnnahmenText(const TProjekt&) {
    return {};
}

std::string RandbedingungenText(const TProjekt&) {
    return {};
}

std::string HeizsystemAnforderungenText(const TProjekt&) {
    return {};
}

std::string VerteilungAnforderungenText(const TProjekt&) {
    return {};
}

std::string RohrleitungenAnforderungenText(const TProjekt&) {
    return {};
}

std::string LueftungAnforderungenText(const TProjekt&) {
    return {};
}

void BerechnungsgrundlagenTitelZeichnen(TDatenWindow&, TDC&, int) {}

void NormenZeichnen(TDatenWindow&, TDC&, int) {}

void AnnahmenZeichnen(TDatenWindow&, TDC&, int) {}

void RandbedingungenZeichnen(TDatenWindow&, TDC&, int) {}

void ZusatzanforderungenTitelZeichnen(TDatenWindow&, TDC&, int) {}

void HeizsystemAnforderungenZeichnen(TDatenWindow&, TDC&, int) {}

void VerteilungAnforderungenZeichnen(TDatenWindow&, TDC&, int) {}

void RohrleitungenAnforderungenZeichnen(TDatenWindow&, TDC&, int) {}

void LueftungAnforderungenZeichnen(TDatenWindow&, TDC&, int) {}

int AenderungsmassnahmenZaehlen(const TProjekt&, bool (&)[27]) {
    return 0;
}

int AenderungsmassnahmenZaehlen(const TProjekt&) {
    return 0;
}

std::string AenderungAussenwaendeText(const TProjekt&) {
    return {};
}

std::string AenderungFensterText(const TProjekt&) {
    return {};
}

std::string AenderungAussentuerenText(const TProjekt&) {
    return {};
}

std::string AenderungDaecherText(const TProjekt&) {
    return {};
}

std::string AenderungWaendeDeckenText(const TProjekt&) {
    return {};
}

std::string AenderungVorhangfassadenText(const TProjekt&) {
    return {};
}

std::string ErweiterungText(const TProjekt&) {
    return {};
}

std::string NachruestungText(const TProjekt&) {
    return {};
}

std::string AufrechterhaltungText() {
    return {};
}

void AenderungTitelZeichnen(TDatenWindow&, TDC&, int) {}

void AenderungAussenwaendeZeichnen(TDatenWindow&, TDC&, int) {}

void AenderungFensterZeichnen(TDatenWindow&, TDC&, int) {}

void AenderungAussentuerenZeichnen(TDatenWindow&, TDC&, int) {}

void AenderungDaecherZeichnen(TDatenWindow&, TDC&, int) {}

void AenderungWaendeDeckenZeichnen(TDatenWindow&, TDC&, int) {}

void AenderungVorhangfassadenZeichnen(TDatenWindow&, TDC&, int) {}

void ErweiterungTitelZeichnen(TDatenWindow&, TDC&, int) {}

void ErweiterungZeichnen(TDatenWindow&, TDC&, int) {}

void NachruestungTitelZeichnen(TDatenWindow&, TDC&, int) {}

void NachruestungZeichnen(TDatenWindow&, TDC&, int) {}

void AufrechterhaltungTitelZeichnen(TDatenWindow&, TDC&, int) {}

void AufrechterhaltungZeichnen(TDatenWindow&, TDC&, int) {}

std::string SommerlicherWaermeschutzText(const TProjekt&) {
    return {};
}

std::string MindestwaermeschutzText() {
    return {};
}

void SommerlicherWaermeschutzZeichnen(TDatenWindow&, TDC&, int) {}

void MindestwaermeschutzZeichnen(TDatenWindow&, TDC&, int) {}
