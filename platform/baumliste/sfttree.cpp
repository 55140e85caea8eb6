/*
 * Connects the tree-list wrapper to the TBaumliste messages. The constructors only pass their
 * arguments on, and SetSelIndexes turns an index array into selection messages. A namespace-scope
 * initialiser registers one factory under two class names, so that dialog templates naming either
 * name get a TSftTree.
 */
#include "platform/baumliste/sfttree.h"

#include "platform/qt/dialog.h"

TSftTree::TSftTree(TWindow* parent, int resourceId, HINSTANCE module)
    : TBaumliste(parent, resourceId, module) {}

TSftTree::TSftTree(TWindow* parent, int id, int x, int y, int w, int h, HINSTANCE module)
    : TBaumliste(parent, id, x, y, w, h, module) {}

TSftTree::~TSftTree() = default;

int TSftTree::SetSelIndexes(int* indexes, int count, bool select) {
    if (count < 0) {
        // The wParam carries select as 1 or 0, and the lParam carries the row, with -1 standing
        // for all rows.
        return int(SendMessage(BLM_AUSWAHL_SETZEN, select ? 1 : 0, -1));
    }
    if (!indexes) {
        return 0;
    }
    int gesetzt = 0;
    for (int i = 0; i < count; ++i) {
        // Each index is sent on its own, and an answer below 0, as for a missing row, is not
        // counted.
        if (SendMessage(BLM_AUSWAHL_SETZEN, select ? 1 : 0, indexes[i]) >= 0) {
            ++gesetzt;
        }
    }
    return gesetzt;
}

LRESULT SftTree_WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TWindow* w = TWindow::GetWindowPtr(window);
    return w ? w->SendMessage(message, wParam, lParam) : 0;
}

BOOL SftTree_RegisterApp2(HINSTANCE) {
    return TRUE;
}

BOOL SftTree_UnregisterApp2(HINSTANCE) {
    return TRUE;
}

namespace {
const bool kRegistriert = [] {
    auto fabrik = [](TWindow* eltern, int id) -> TControl* { return new TSftTree(eltern, id); };
    SteuerKlasseRegistrieren("SftTree/DLL", fabrik);
    SteuerKlasseRegistrieren("SoftelTreeControl32", fabrik);
    return true;
}();
} // namespace
