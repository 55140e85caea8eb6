// Text fields of fixed size in stored records (char[N] inside the packed images).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

// Writes a text into a fixed-size record field of n bytes: cut to n - 1 bytes, always
// terminated, and the rest of the field zero, as stored images keep their unused bytes.
inline void FeldSetzen(char* feld, std::size_t n, std::string_view text) {
    if (!feld || n == 0) {
        return;
    }
    std::size_t k = std::min(n - 1, text.size());
    if (k > 0) {
        std::memcpy(feld, text.data(), k);
    }
    std::memset(feld + k, 0, n - k);
}
template <std::size_t N> void FeldSetzen(char (&feld)[N], std::string_view text) {
    FeldSetzen(feld, N, text);
}
