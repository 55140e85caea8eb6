// viruzo's string table: every number once, and every text one that Windows-1252 can hold
// (a character it cannot hold would reach the user as "?").
#include "main/resources/viruzo_texte.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

TEST(StringTabelle, JedeNummerEinmalUndJederTextDarstellbar) {
    std::map<UINT, int> anzahl;
    for (const TStringEintrag& e : ViruzoTextTabelle()) {
        ++anzahl[e.nummer];
        const std::string utf8 = e.text;
        EXPECT_EQ(AnsiNachUtf8(Utf8NachAnsi(utf8)), utf8) << e.nummer;
    }
    for (const auto& [nummer, n] : anzahl) {
        EXPECT_EQ(n, 1) << "Text " << nummer << " steht " << n << " mal in der Tabelle";
    }
    EXPECT_GT(anzahl.size(), 500u);
}
