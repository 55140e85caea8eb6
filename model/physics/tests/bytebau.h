/*
 * Assembles binary record images: TByteBau holds a zero-filled buffer and writes raw values or
 * text at byte offsets with chainable calls, while Int16Bytes, Zeile and Lies build or read single
 * fields the same way.
 */
#pragma once

// Builds record bytes by hand for the reader tests.

#include <cstdint>
#include <cstring>
#include <string>

class TByteBau {
public:
    explicit TByteBau(std::size_t groesse = 0) : daten_(groesse, '\0') {}
    // Copies the value's bytes in host order; offset plus its size must lie inside the buffer,
    // which is not checked.
    template <class T> TByteBau& Setze(std::size_t offset, T wert) {
        std::memcpy(daten_.data() + offset, &wert, sizeof wert);
        return *this;
    }
    TByteBau& Text(std::size_t offset, const char* text) {
        // No terminating zero is written.
        std::memcpy(daten_.data() + offset, text, std::strlen(text));
        return *this;
    }
    const std::string& Daten() const { return daten_; }

private:
    std::string daten_;
};

inline std::string Int16Bytes(int16_t n) {
    return std::string(reinterpret_cast<const char*>(&n), 2);
}

// A 131-byte text line.
inline std::string Zeile(int16_t nummer, const char* text) {
    return TByteBau(131).Setze<int16_t>(0, nummer).Text(2, text).Daten();
}

template <class T> T Lies(const std::string& d, std::size_t offset) {
    T t;
    std::memcpy(&t, d.data() + offset, sizeof t);
    return t;
}
