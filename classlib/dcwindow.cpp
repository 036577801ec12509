// CPaintDC, CClientDC and CWindowDC.
#include "classlib/dcwindow.h"
#include "classlib/exceptions.h"
#include "classlib/window.h"

namespace {

HWND SafeHwnd(CWnd* pWnd)
{
    return pWnd ? pWnd->GetSafeHwnd() : NULL;
}

} // namespace

CPaintDC::CPaintDC(HWND hWnd) : m_hWnd(hWnd), m_ps()
{
    // BeginPaint fills m_ps, which EndPaint needs again, so both it and the window handle are kept
    // as members for the life of the object.
    HDC hDC = hWnd ? ::BeginPaint(hWnd, &m_ps) : NULL;
    // Throwing before AdoptDC leaves nothing to give back: the constructor has not finished, so
    // the destructor will not run.
    if (!hDC)
        AfxThrowResourceException();
    AdoptDC(hDC);
}

CPaintDC::CPaintDC(CWnd* pWnd) : CPaintDC(SafeHwnd(pWnd)) {}

CPaintDC::~CPaintDC()
{
    // Called in this destructor because a virtual call made from the base destructor could no
    // longer reach the ReleaseOwned override below. The same holds for the other two classes.
    ReleaseAll();
}

void CPaintDC::ReleaseOwned(HDC)
{
    ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(HWND hWnd) : m_hWnd(hWnd)
{
    HDC hDC = ::GetDC(hWnd);
    if (!hDC)
        AfxThrowResourceException();
    AdoptDC(hDC);
}

CClientDC::CClientDC(CWnd* pWnd) : CClientDC(SafeHwnd(pWnd)) {}

CClientDC::~CClientDC()
{
    ReleaseAll();
}

// ReleaseDC needs the same window that GetDC was given, hence the stored m_hWnd.
void CClientDC::ReleaseOwned(HDC hDC)
{
    ::ReleaseDC(m_hWnd, hDC);
}

CWindowDC::CWindowDC(HWND hWnd) : m_hWnd(hWnd)
{
    HDC hDC = ::GetWindowDC(hWnd);
    if (!hDC)
        AfxThrowResourceException();
    AdoptDC(hDC);
}

CWindowDC::CWindowDC(CWnd* pWnd) : CWindowDC(SafeHwnd(pWnd)) {}

CWindowDC::~CWindowDC()
{
    ReleaseAll();
}

void CWindowDC::ReleaseOwned(HDC hDC)
{
    ::ReleaseDC(m_hWnd, hDC);
}
