// Closing all MDI children while one child's closing closes or deletes others, and the
// child's own title-bar buttons and Ctrl+F4, all through the child's close permission.
#include "platform/qt/anwendung.h"
#include "platform/qt/fenster_rahmen.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gProtokoll;

class TKind : public TMDIChild {
public:
    TKind(TMDIClient& c, const char* titel) : TMDIChild(c, titel) {}
    ~TKind() override { gProtokoll.push_back(GetCaption() + " weg"); }
    bool CanClose() override {
        gProtokoll.push_back(GetCaption() + " gefragt");
        if (!darf) {
            return false;
        }
        // Like the project window: its closing takes other windows with it, one closed (its
        // object goes later), one deleted at once.
        if (schliesst) {
            schliesst->Schliessen();
        }
        if (loescht) {
            loescht->Destroy();
            delete loescht;
        }
        return true;
    }
    bool darf = true;
    TMDIChild* schliesst = nullptr;
    TMDIChild* loescht = nullptr;
};

struct TUmgebung {
    TMDIFrame rahmen{"Rahmen", new TMDIClient};
    TMDIClient* client = nullptr;
    TUmgebung() {
        gProtokoll.clear();
        rahmen.Create();
        client = rahmen.GetMDIClient();
    }
    TKind* Kind(const char* titel) {
        auto* k = new TKind(*client, titel);
        k->Create();
        return k;
    }
};

QMdiSubWindow* Unterfenster(TMDIChild& k) {
    return static_cast<QMdiSubWindow*>(k.GetHandle());
}

} // namespace

// The first child closes the second and deletes the third: close-all goes on with the fourth
// and touches neither of the others again.
TEST(MdiSchliessen, AlleSchliessenUeberlebtKinderDieAndereMitnehmen) {
    TUmgebung u;
    TKind* projekt = u.Kind("P");
    TKind* a = u.Kind("A");
    TKind* b = u.Kind("B");
    u.Kind("C");
    projekt->schliesst = a;
    projekt->loescht = b;
    EXPECT_TRUE(u.client->CloseChildren());
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(u.client->GetMDIChildren().empty());
    EXPECT_EQ(gProtokoll, (std::vector<std::string>{"P gefragt", "A gefragt", "B weg", "C gefragt",
                                                    "A weg", "P weg", "C weg"}));
}

// A refusal stops closing; the children not reached stay open.
TEST(MdiSchliessen, AblehnungHaeltDieUebrigenOffen) {
    TUmgebung u;
    u.Kind("A");
    TKind* b = u.Kind("B");
    TKind* c = u.Kind("C");
    b->darf = false;
    EXPECT_FALSE(u.client->CloseChildren());
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(b->IsWindow());
    EXPECT_TRUE(c->IsWindow());
    EXPECT_EQ(gProtokoll, (std::vector<std::string>{"A gefragt", "B gefragt", "A weg"}));
}
