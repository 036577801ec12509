// RBaseEnt destructor: releases the popup menus, the image metafiles, the
// bitmap cache and the mouse cursors; the members and the window part follow.
#include "framework/rbaseent.h"

namespace {

void DeleteMetaFileHandle(HMETAFILE& hMetaFile)
{
    if (hMetaFile)
        ::DeleteMetaFile(hMetaFile);
    hMetaFile = NULL;
}

void DestroyCursorHandle(HCURSOR& hCursor)
{
    if (hCursor)
        ::DestroyCursor(hCursor);
    hCursor = NULL;
}

} // namespace

RBaseEnt::~RBaseEnt()
{
    DestroyPopupMenu();
    DeleteImageRecorders();
    FreeImageMetafiles();
    FreeBitmapCache();
    FreeMouseCursors();
    // A window's entry goes with the window; the entry windowless charts share
    // goes with the last of them.
    ForgetWindowlessHelpContext();
}

void RBaseEnt::FreeImageMetafiles()
{
    DeleteMetaFileHandle(m_hImage);
    DeleteMetaFileHandle(m_hExportImage);
    DeleteMetaFileHandle(m_hTitleLayer);
    DeleteMetaFileHandle(m_hLegendLayer);
    DeleteMetaFileHandle(m_hPointLabelLayer);
    DeleteMetaFileHandle(m_hPlotLayer);
}

void RBaseEnt::FreeBitmapCache()
{
    if (m_hMemDC)
        ::DeleteDC(m_hMemDC);
    m_hMemDC = NULL;
    if (m_hMemBitmap)
        ::DeleteObject(m_hMemBitmap);
    m_hMemBitmap = NULL;
}

void RBaseEnt::FreeMouseCursors()
{
    DestroyCursorHandle(m_hNoZoomCursor);
    DestroyCursorHandle(m_hZoomCursor);
    DestroyCursorHandle(m_hHotSpotCursor);
}
