// Helpers of the record tests: text lines to put into a record's lists, the stored form of a
// record and the values at byte positions of it.
#pragma once

#include "model/beschreibung.h"
#include "platform/kern/binio.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

// A new text line with the number and text given (cut to the line's length).
inline TTextString* Zeile(int nummer, const char* text) {
    auto* t = new TTextString;
    t->Nummer = std::int16_t(nummer);
    std::strncpy(t->Text, text, sizeof t->Text - 1);
    return t;
}

// The stored form of a record, expecting it to write itself.
template <class Satz> std::string Gespeichert(const Satz& satz) {
    TBinaerSchreiber s;
    EXPECT_TRUE(satz.Speichern(s));
    return s.Daten();
}

template <class T> T WertBei(const std::string& daten, std::size_t pos) {
    T wert;
    std::memcpy(&wert, daten.data() + pos, sizeof wert);
    return wert;
}

template <class T> void WertSetzen(std::string& daten, std::size_t pos, T wert) {
    std::memcpy(daten.data() + pos, &wert, sizeof wert);
}
