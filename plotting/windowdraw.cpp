/*
 * Draws at once on the client area of the graph's window, through a device context that CShownDC
 * holds for one call. OvShownWindow picks the window, so prompt and polyline land on the same
 * surface. Each drawing routine returns early without a context; otherwise it puts back the
 * attributes it changed before the destructor releases the context.
 */
#include "plotting/windowdraw.h"
#include "classlib/gdi.h"

namespace {

const int kPromptX = 6;
const int kPromptY = 3;

// The window's client device context, released with the object.
class CShownDC {
public:
    // m_hWnd must stay declared before m_hDC: members are initialised in declaration order, and
    // GetDC reads m_hWnd. Without a window GetDC is skipped, since GetDC(NULL) would give the
    // whole screen.
    explicit CShownDC(const BaseGrph& g) : m_hWnd(OvShownWindow(g)), m_hDC(m_hWnd ? ::GetDC(m_hWnd) : NULL) {}
    ~CShownDC()
    {
        if (m_hDC)
            ::ReleaseDC(m_hWnd, m_hDC);
    }
    // A copy would release the same context twice.
    CShownDC(const CShownDC&) = delete;
    CShownDC& operator=(const CShownDC&) = delete;
    HDC Get() const { return m_hDC; }

private:
    HWND m_hWnd;
    HDC m_hDC;
};

} // namespace

HWND OvShownWindow(const BaseGrph& g)
{
    return g.m_hWndHost ? g.m_hWndHost : g.m_hWnd;
}

void OvDrawCornerPrompt(const BaseGrph& g, LPCSTR lpszText)
{
    CShownDC dc(g);
    if (!dc.Get() || !lpszText)
        return;
    CFont font;
    // The cast truncates: a menu height of 20 gives 13.
    const int nHeight = (int)(::GetSystemMetrics(SM_CYMENU) / 1.5);
    if (!font.CreateFont(nHeight, 0, 0, 0, 0, 0, 0, 0, ANSI_CHARSET, OUT_CHARACTER_PRECIS,
                         CLIP_CHARACTER_PRECIS, PROOF_QUALITY, FF_ROMAN, g.m_szActiveLabelFont))
        return;
    HGDIOBJ hOldFont = ::SelectObject(dc.Get(), font.m_hObject);
    const int nOldMode = ::SetBkMode(dc.Get(), OPAQUE);
    const COLORREF crOldBack = ::SetBkColor(dc.Get(), g.m_dwCurrentDeskBackColor);
    const COLORREF crOldText = ::SetTextColor(dc.Get(), g.m_dwCurrentDeskForeColor);
    const UINT nOldAlign = ::SetTextAlign(dc.Get(), TA_LEFT | TA_TOP);
    ::TextOutA(dc.Get(), kPromptX, kPromptY, lpszText, lstrlenA(lpszText));
    ::SetTextAlign(dc.Get(), nOldAlign);
    ::SetTextColor(dc.Get(), crOldText);
    ::SetBkColor(dc.Get(), crOldBack);
    ::SetBkMode(dc.Get(), nOldMode);
    ::SelectObject(dc.Get(), hOldFont);
}

void OvInvertPolyline(const BaseGrph& g, const POINT* pPoints, int nPoints)
{
    CShownDC dc(g);
    if (!dc.Get())
        return;
    // R2_NOT ignores the pen colour; BLACK_PEN only supplies a solid line.
    const int nOldRop = ::SetROP2(dc.Get(), R2_NOT);
    HGDIOBJ hOldPen = ::SelectObject(dc.Get(), ::GetStockObject(BLACK_PEN));
    ::Polyline(dc.Get(), pPoints, nPoints);
    ::SelectObject(dc.Get(), hOldPen);
    ::SetROP2(dc.Get(), nOldRop);
}
