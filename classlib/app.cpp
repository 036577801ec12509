// CWinApp and the start-up and shut-down of the library module.
#include "classlib/app.h"
#include "classlib/dc.h"
#include "classlib/gdiobject.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {

// Temporary wrappers of windows, device contexts and GDI objects.
void DeleteTemporaryObjects()
{
    // Runs on idle and at exit, so a pointer to a temporary wrapper must not be kept across
    // either.
    CWnd::DeleteTempMap();
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
}

CWinApp* s_pApp = NULL;
bool s_bStarted = false;

// Windows are nested far less deeply than this; a bound for a hostile chain.
const int kMaxParentDepth = 256;

} // namespace

CWinApp::CWinApp(LPCSTR lpszAppName)
    : m_pszAppName(lpszAppName), m_hInstance(NULL), m_clrDialogBk(RGB(192, 192, 192)),
      m_clrDialogText(RGB(0, 0, 0)), m_hDialogBkBrush(NULL)
{
    s_pApp = this;
}

CWinApp::~CWinApp()
{
    FreeDialogBrush();
    // An older object destroyed after a newer one was constructed must not clear the newer one's
    // registration.
    if (s_pApp == this)
        s_pApp = NULL;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    DeleteTemporaryObjects();
    FreeDialogBrush();
    return 0;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    if (!pMsg)
        return FALSE;
    HWND hWnd = pMsg->hwnd;
    for (int nDepth = 0; hWnd && nDepth < kMaxParentDepth; nDepth++) {
        // Windows without a permanent wrapper are passed over, and the climb goes on to their
        // parent.
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        hWnd = ::GetParent(hWnd);
    }
    return FALSE;
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount <= 0)
        return TRUE;
    DeleteTemporaryObjects();
    return FALSE;
}

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText)
{
    // Compared before the new colour is stored. A changed background deletes the brush, so handles
    // fetched earlier from GetDialogBkBrush become invalid; a new text colour alone keeps it.
    if (clrCtlBk != m_clrDialogBk)
        FreeDialogBrush();
    m_clrDialogBk = clrCtlBk;
    m_clrDialogText = clrCtlText;
}

HBRUSH CWinApp::GetDialogBkBrush()
{
    if (!m_hDialogBkBrush)
        m_hDialogBkBrush = ::CreateSolidBrush(m_clrDialogBk);
    return m_hDialogBkBrush;
}

void CWinApp::FreeDialogBrush()
{
    if (m_hDialogBkBrush)
        ::DeleteObject(m_hDialogBkBrush);
    // Nulling the handle lets ExitInstance and the destructor both call this, and makes
    // GetDialogBkBrush create a new brush when next asked.
    m_hDialogBkBrush = NULL;
}

CWinApp* AfxGetApp()
{
    return s_pApp;
}

HINSTANCE AfxGetInstanceHandle()
{
    if (s_pApp && s_pApp->m_hInstance)
        return s_pApp->m_hInstance;
    return ::GetModuleHandleA(NULL);
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetInstanceHandle();
}

BOOL OvModuleStartup(HINSTANCE hInstance) noexcept
{
    CWinApp* pApp = s_pApp;
    // Without an application object the load is accepted, but s_bStarted stays false and shut-down
    // does nothing.
    if (!pApp)
        return TRUE;
    pApp->m_hInstance = hInstance;
    BOOL bReady = FALSE;
    try {
        bReady = pApp->InitInstance();
    } catch (...) {
        bReady = FALSE;
    }
    if (bReady) {
        s_bStarted = true;
        return TRUE;
    }
    // s_bStarted is still false here, so OvModuleShutdown will not run ExitInstance a second time.
    // An exception is swallowed because leaving a noexcept function would end the process.
    try {
        pApp->ExitInstance();
    } catch (...) {
    }
    return FALSE;
}

void OvModuleShutdown() noexcept
{
    if (!s_bStarted || !s_pApp)
        return;
    // Cleared before the call, so a repeated shut-down returns at once even if ExitInstance
    // throws.
    s_bStarted = false;
    try {
        s_pApp->ExitInstance();
    } catch (...) {
    }
}
