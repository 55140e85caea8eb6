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

// Writes at most n bytes of a text into a record field and pads a shorter text with zero bytes
// up to n; a text of n bytes or more fills the n bytes without a terminator, and the bytes
// behind n stay as they are. For records whose format fixes that copy (a field copied between
// two records of equal width, a header field used to its last byte).
inline void FeldAuffuellen(char* feld, std::size_t n, std::string_view text) {
    if (!feld || n == 0) {
        return;
    }
    std::size_t k = std::min(n, text.size());
    if (k > 0) {
        std::memcpy(feld, text.data(), k);
    }
    std::memset(feld + k, 0, n - k);
}
// The text of a fixed field: up to its first zero byte, at most the field's size.
template <std::size_t N> std::string_view FeldText(const char (&feld)[N]) {
    return std::string_view(feld, strnlen(feld, N));
}
