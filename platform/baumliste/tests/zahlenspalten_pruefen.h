// Shared check of the tests of windows with tree lists: every number a list shows is whole.
#pragma once

#include "platform/baumliste/sfttree.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Every cell of every right-aligned or centred column of the list reads whole, and lies inside
// the list once its row and column are scrolled to. Returns how many cells were checked.
inline int ZahlenspaltenPruefen(TSftTree& liste, const std::string& name) {
    const TBaumSpalte* spalten = nullptr;
    const int anzahl = int(liste.SendMessage(BLM_SPALTEN_LESEN, 0, LPARAM(&spalten)));
    std::vector<int> zahlenspalten;
    for (int s = 0; spalten && s < anzahl; ++s) {
        if (spalten[s].ausrichtung != BL_LINKS) {
            zahlenspalten.push_back(s);
        }
    }
    const int breite = static_cast<QWidget*>(liste.GetHandle())->width();
    int zahlen = 0;
    for (int s : zahlenspalten) {
        liste.SpalteZeigen(s);
        for (int z = 0; z < liste.Zeilenzahl(); ++z) {
            if (!liste.ZeileSichtbar(z) || liste.ZellText(z, s).empty()) {
                continue;
            }
            ++zahlen;
            const std::string wo = name + " " + std::to_string(z) + "/" + std::to_string(s) + " " +
                                   liste.ZellText(z, s);
            EXPECT_TRUE(liste.ZelltextGanz(z, s)) << wo;
            liste.ZeileZeigen(z);
            TRect r;
            EXPECT_TRUE(liste.ZellRechteck(z, s, r)) << wo;
            EXPECT_GE(r.left, 0) << wo;
            EXPECT_LE(r.right, breite) << wo;
        }
    }
    return zahlen;
}
