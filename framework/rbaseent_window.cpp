// The chart window's message map and creation: WM_CREATE re-initialises the
// chart before the first WM_SIZE, and loads the mouse cursors. The handlers
// live in framework/window*.cpp; the commands in framework/usercommands.cpp.
#include "framework/rbaseent.h"
#include "framework/diagnostics.h"
#include "classlib/app.h"
#include "ovgraphs.h"

namespace {

const WORD kNoZoomCursor = 1582;
const WORD kZoomCursor = 1581;
const WORD kHotSpotCursor = 1580;

HCURSOR LoadLibraryCursor(WORD nID)
{
    return ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nID));
}

} // namespace

BEGIN_MESSAGE_MAP(RBaseEnt, CWnd)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_SIZE()
    ON_WM_GETDLGCODE()
    ON_WM_PAINT()
    ON_WM_CREATE()
    ON_WM_GETMINMAXINFO()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_CLOSE()
    ON_MESSAGE(OVM_FITTOPAGE, OnFitToPage)
END_MESSAGE_MAP()

LRESULT RBaseEnt::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    CInUse use(this);
    return CWnd::WindowProc(message, wParam, lParam);
}

int RBaseEnt::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    Reinitialize();
    int nResult = CWnd::OnCreate(lpCreateStruct);
    if (nResult == -1)
        DebugOutput(OVDBG_CREATEFAILED);
    m_hNoZoomCursor = LoadLibraryCursor(kNoZoomCursor);
    m_hHotSpotCursor = LoadLibraryCursor(kHotSpotCursor);
    m_hZoomCursor = LoadLibraryCursor(kZoomCursor);
    return nResult;
}
