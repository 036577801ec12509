// The help-context map: window handle (chart window, dialog, dialog control)
// to the number of its help topic.
#pragma once
#include "framework/handlemap.h"

class CMapHWndToWord : public CMapHWndTo<WORD> {
    DECLARE_DYNAMIC(CMapHWndToWord)
public:
    explicit CMapHWndToWord(int nBlockSize = 10) : CMapHWndTo<WORD>(nBlockSize) {}
};

// Null until start-up.
extern CMapHWndToWord* g_pHelpContextMap;

// Drops the window's entry; the window core calls it for every library
// window after its destruction.
void OvForgetHelpContext(HWND hWnd);
