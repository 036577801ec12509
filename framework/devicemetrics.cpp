// Device metrics, client size and the scale factors between client pixels,
// device resolution and image units.
#include "framework/rbaseent.h"
#include "classlib/gdi.h"

namespace {

// The quotient in single precision; the target keeps its value for a zero divisor.
void DivideInto(float& fTarget, int nDividend, int nDivisor)
{
    if (nDivisor != 0)
        fTarget = (float)nDividend / (float)nDivisor;
}

} // namespace

void RBaseEnt::GetDeviceMetrics(CDC* pDC)
{
    if (!pDC)
        return;
    m_nDeviceWidth = pDC->GetDeviceCaps(HORZRES);
    m_nDeviceHeight = pDC->GetDeviceCaps(VERTRES);
    m_nDeviceDpiX = pDC->GetDeviceCaps(LOGPIXELSX);
    m_nDeviceDpiY = pDC->GetDeviceCaps(LOGPIXELSY);
}

void RBaseEnt::GetClientExtent()
{
    RECT rc = {};
    if (!m_hWnd || !::GetClientRect(m_hWnd, &rc))
        rc = RECT{};
    m_nClientWidth = rc.right;
    m_nClientHeight = rc.bottom;
}

void RBaseEnt::ComputeScaleFactors()
{
    GetClientExtent();
    DivideInto(m_fPixelsPerUnitX, m_nClientWidth, m_nImageWidth);
    DivideInto(m_fPixelsPerUnitY, m_nClientHeight, m_nImageHeight);
    DivideInto(m_fUnitsPerPixelX, m_nImageWidth, m_nClientWidth);
    DivideInto(m_fUnitsPerPixelY, m_nImageHeight, m_nClientHeight);
}

void RBaseEnt::ComputeClientInches(CDC* pDC)
{
    GetDeviceMetrics(pDC);
    GetClientExtent();
    DivideInto(m_fExportWidth, m_nClientWidth, m_nDeviceDpiX);
    DivideInto(m_fExportHeight, m_nClientHeight, m_nDeviceDpiY);
}
