/*
 * Draws a chart into an offscreen bitmap by replaying its export metafile. Render first sets up
 * the contexts and the selected bitmap, then has the chart rendered, takes the metafile and plays
 * it. The bitmap stays selected until Deselect, which Detach and the destructor both call first.
 */
#include "output/bitmaprender.h"
#include "framework/rbaseent.h"
#include "output/exportrender.h"
#include "classlib/exceptions.h"

CExportBitmap::~CExportBitmap()
{
    // GDI does not delete a bitmap that is still selected into a context.
    Deselect();
}

BOOL CExportBitmap::MakeBitmap(HWND hWnd, int nWidth, int nHeight)
{
    try {
        m_pWindowDC.reset(new CClientDC(hWnd));
    } catch (const CResourceException&) {
        return FALSE;
    }
    if (!m_memDC.CreateCompatibleDC(m_pWindowDC.get()) ||
        !m_bitmap.CreateCompatibleBitmap(m_pWindowDC.get(), nWidth, nHeight))
        return FALSE;
    m_hOldBitmap = m_memDC.SelectObject((HGDIOBJ)(HBITMAP)m_bitmap);
    return m_hOldBitmap != NULL;
}

// The image's own window extent maps onto the viewport: it fills the bitmap.
void CExportBitmap::Play(HMETAFILE hImage, int nWidth, int nHeight)
{
    // The viewport extent is ignored in the fixed mapping modes, so the mode has to be set first.
    const int nOldMode = m_memDC.SetMapMode(MM_ANISOTROPIC);
    m_memDC.SetViewportExt(nWidth, nHeight);
    m_memDC.PlayMetaFile(hImage);
    m_memDC.SetMapMode(nOldMode);
}

BOOL CExportBitmap::Render(RBaseEnt& chart, int nWidth, int nHeight)
{
    if (!MakeBitmap(chart.m_hWnd, nWidth, nHeight))
        return FALSE;
    OvRenderForExport(chart, nWidth, nHeight);
    HMETAFILE hImage = OvTakeExportImage(chart);
    if (!hImage)
        return FALSE;
    Play(hImage, nWidth, nHeight);
    ::DeleteMetaFile(hImage);
    return TRUE;
}

void CExportBitmap::Deselect()
{
    if (m_hOldBitmap) {
        m_memDC.SelectObject(m_hOldBitmap);
        m_hOldBitmap = NULL;
    }
}

HBITMAP CExportBitmap::Detach()
{
    Deselect();
    return static_cast<HBITMAP>(m_bitmap.Detach());
}
