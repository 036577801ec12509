// Repaint requests of a chart that has rebuilt its image by itself: to the
// host window as OVM_INVALIDATE when one is set, else to its own window.
#include "framework/rbaseent.h"
#include "ovgraphs.h"

namespace {

// An image-unit coordinate in client pixels, in single precision.
LONG ToPixels(LONG nUnits, LONG nClientSide, int nImageSide)
{
    if (nImageSide == 0)
        return 0;
    return (LONG)((float)nUnits * (float)nClientSide / (float)nImageSide);
}

} // namespace

void RBaseEnt::RepaintChart()
{
    if (m_hWndHost)
        ::SendMessageA(m_hWndHost, OVM_INVALIDATE, 0, 0);
    else if (m_hWnd)
        InvalidateRect(NULL, FALSE);
}

void RBaseEnt::RepaintImageRect(const RECT& rcImage)
{
    if (m_hWndHost) {
        RECT rc = rcImage;
        ::SendMessageA(m_hWndHost, OVM_INVALIDATE, 0, (LPARAM)&rc);
        return;
    }
    if (!m_hWnd)
        return;
    RECT rcClient = {};
    GetClientRect(&rcClient);
    const RECT rcPixels = {
        ToPixels(rcImage.left, rcClient.right, m_nImageWidth),
        ToPixels(rcImage.top, rcClient.bottom, m_nImageHeight),
        ToPixels(rcImage.right, rcClient.right, m_nImageWidth),
        ToPixels(rcImage.bottom, rcClient.bottom, m_nImageHeight),
    };
    InvalidateRect(&rcPixels, FALSE);
}
