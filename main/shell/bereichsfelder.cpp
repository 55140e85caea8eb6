/*
 * Builds validators from rows of the range table: the bounds are scaled by the row's Anzeige
 * factor, and the row's name is converted from UTF-8 for the range message.
 */
#include "main/shell/bereichsfelder.h"

#include "platform/kern/text.h"

#include <cassert>

TDoubleValidator* BereichsValidator(const TWertebereich& b) {
    return new TDoubleValidator(b.Min * b.Anzeige, b.Max * b.Anzeige, Utf8NachAnsi(b.Name));
}

TDoubleValidator* BereichsValidator(std::span<const TWertebereich> tabelle, std::size_t versatz) {
    const TWertebereich* b = BereichVon(tabelle, versatz);
    assert(b);
    return BereichsValidator(*b);
}

TDoubleValidator* LambdaValidator() {
    const TWertebereich& b = LambdaBereich();
    return new TDoubleValidator(b.Min, b.Max, Utf8NachAnsi(b.Name), true);
}
