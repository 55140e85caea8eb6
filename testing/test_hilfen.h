// Helpers shared by the test programs.
#pragma once

#include "platform/kern/messagebox.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// A fresh folder below the system's temporary folder, removed with everything in it at the end.
class TTestVerzeichnis {
public:
    TTestVerzeichnis();
    ~TTestVerzeichnis();
    TTestVerzeichnis(const TTestVerzeichnis&) = delete;
    TTestVerzeichnis& operator=(const TTestVerzeichnis&) = delete;
    const std::string& Pfad() const { return pfad_; }
    std::string Datei(const std::string& name) const { return pfad_ + "/" + name; }

private:
    std::string pfad_;
};

// Records every message box shown while it lives and answers with the scripted answers in
// order (then with each box's default button). Texts are kept as Windows-1252.
class TMessageBoxProtokoll {
public:
    explicit TMessageBoxProtokoll(std::deque<int> antworten = {});
    // dazwischen runs while a box is open, before it is answered, with the box's number
    // (from 0): what happens elsewhere while the user reads it.
    TMessageBoxProtokoll(std::deque<int> antworten, std::function<void(std::size_t)> dazwischen);
    ~TMessageBoxProtokoll();
    const std::vector<TMessageBoxAufruf>& Aufrufe() const { return aufrufe_; }

private:
    std::vector<TMessageBoxAufruf> aufrufe_;
    std::deque<int> antworten_;
    TMessageBoxHaken vorher_;
};

std::string DateiAlsText(const std::string& pfad);
void TextAlsDatei(const std::string& pfad, const std::string& inhalt);

// Where the file system that holds the path pfad is mounted, as the system's table of
// mounts (/proc/self/mountinfo) says: the longest mount point that contains it. Empty when
// the table cannot be read.
std::string EinhaengepunktLautTabelle(const std::string& pfad);

// Registers viruzo's string table again as the running program's, after a test put texts of
// its own in its place.
void StandardTexteRegistrieren();
