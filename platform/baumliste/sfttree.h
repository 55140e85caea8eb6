// The shell's wrapper of the tree-list control: a control of the window class library that
// dialogs attach to the tree lists of their templates, so that they can send them the
// control's messages (platform/baumliste/baumliste.h).
#pragma once

#include "platform/baumliste/baumliste.h"

class TSftTree : public TBaumliste {
public:
    // Attaches to the tree list with that id in the parent dialog's template; templates name
    // it with the class "SftTree/DLL".
    TSftTree(TWindow* parent, int resourceId, HINSTANCE module = nullptr);
    // A tree list made by code at that place and size, without a title.
    TSftTree(TWindow* parent, int id, int x, int y, int w, int h, HINSTANCE module = nullptr);
    ~TSftTree() override;

    const char* GetClassName() const override { return "SoftelTreeControl32"; }

    // Selects (select true) or deselects the rows: count below 0 sends one selection message
    // for all rows and returns its answer; otherwise one message per index in array order,
    // and the result is the number of answers that were not negative.
    int SetSelIndexes(int* indexes, int count, bool select);
};

// Every operation on a tree list: the message to the control of that window handle (0 when
// the handle names no window object).
LRESULT SftTree_WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registration of the control's window class for the program, at start and at the end. The
// class is always known to templates; these only answer success.
BOOL SftTree_RegisterApp2(HINSTANCE instance);
BOOL SftTree_UnregisterApp2(HINSTANCE instance);
