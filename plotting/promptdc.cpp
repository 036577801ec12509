// The drawing state of the data cursor and the prompts on the window.
#include "plotting/promptdc.h"
#include <cstring>

namespace {

// Drawing goes to the caller's context or to one obtained from the window. The constructor saves
// the context's state before changing it, and the destructor restores it, then deletes the font
// and releases the context. Without a context, DrawPrompt does nothing.
const int kPromptX = 6;
const int kPromptY = 3;

HFONT CreatePromptFont(LPCSTR lpszFace)
{
    LOGFONTA lf = {};
    // A menu bar of 20 pixels gives 13, the fraction being cut off.
    lf.lfHeight = (LONG)(::GetSystemMetrics(SM_CYMENU) / 1.5);
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = OUT_CHARACTER_PRECIS;
    lf.lfClipPrecision = CLIP_CHARACTER_PRECIS;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = FF_ROMAN;
    // The zeroed structure keeps its last byte as terminator, even for a long name.
    if (lpszFace)
        std::strncpy(lf.lfFaceName, lpszFace, LF_FACESIZE - 1);
    return ::CreateFontIndirectA(&lf);
}

} // namespace

COvPromptDC::COvPromptDC(BaseGrph& g, HDC hDC)
{
    HWND hShown = g.m_hWndHost ? g.m_hWndHost : g.m_hWnd;
    if (!hDC && hShown) {
        hDC = ::GetDC(hShown);
        // Set only for a context obtained here, so the caller's is never released.
        if (hDC)
            m_hWnd = hShown;
    }
    m_hDC = hDC;
    if (!m_hDC)
        return;
    RECT rc = {};
    if (hShown)
        ::GetClientRect(hShown, &rc);
    m_nWidth = rc.right;
    m_nHeight = rc.bottom;
    m_nSaved = ::SaveDC(m_hDC);
    ::SetROP2(m_hDC, R2_NOT);
    ::SetBkMode(m_hDC, OPAQUE);
    ::SetBkColor(m_hDC, g.m_dwCurrentDeskBackColor);
    ::SetTextColor(m_hDC, g.m_dwCurrentDeskForeColor);
    ::SetTextAlign(m_hDC, TA_LEFT | TA_TOP);
    m_hFont = CreatePromptFont(g.m_szActiveLabelFont);
    if (m_hFont)
        ::SelectObject(m_hDC, m_hFont);
}

COvPromptDC::~COvPromptDC()
{
    if (!m_hDC)
        return;
    // Restoring also deselects the font, which must precede its deletion.
    if (m_nSaved)
        ::RestoreDC(m_hDC, m_nSaved);
    if (m_hFont)
        ::DeleteObject(m_hFont);
    if (m_hWnd)
        ::ReleaseDC(m_hWnd, m_hDC);
}

void COvPromptDC::DrawPrompt(LPCSTR lpszText)
{
    if (m_hDC && lpszText)
        ::TextOutA(m_hDC, kPromptX, kPromptY, lpszText, (int)std::strlen(lpszText));
}
