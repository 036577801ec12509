// RBaseEnt::CopyMetaToClipboard: the chart's export image on the clipboard as
// a metafile picture whose extents are the export size in hundredths of a
// millimetre. The clipboard is emptied only when the picture is ready, so
// every earlier failure leaves its contents as they were.
#include <exception>
#include "framework/rbaseent.h"
#include "output/exportrender.h"
#include "classlib/exceptions.h"

namespace {

// The clipboard, open for the lifetime of the object.
class ClipboardSession {
public:
    explicit ClipboardSession(HWND hOwner) : m_bOpen(::OpenClipboard(hOwner) != FALSE) {}
    ~ClipboardSession()
    {
        if (m_bOpen)
            ::CloseClipboard();
    }
    ClipboardSession(const ClipboardSession&) = delete;
    ClipboardSession& operator=(const ClipboardSession&) = delete;
    bool IsOpen() const { return m_bOpen; }

private:
    bool m_bOpen;
};

// A memory metafile copy of the export image; the export image is deleted.
HMETAFILE CopyExportImage(RBaseEnt& chart)
{
    HMETAFILE hExport = OvTakeExportImage(chart);
    if (!hExport)
        return NULL;
    HMETAFILE hCopy = ::CopyMetaFileA(hExport, NULL);
    ::DeleteMetaFile(hExport);
    return hCopy;
}

// The picture record in a movable block; null when it cannot be allocated.
HGLOBAL NewPictureBlock(int nWidth, int nHeight, HMETAFILE hMetaFile)
{
    HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(METAFILEPICT));
    if (!hBlock)
        return NULL;
    METAFILEPICT* pPict = static_cast<METAFILEPICT*>(::GlobalLock(hBlock));
    if (!pPict) {
        ::GlobalFree(hBlock);
        return NULL;
    }
    pPict->mm = MM_ANISOTROPIC;
    pPict->xExt = nWidth;
    pPict->yExt = nHeight;
    pPict->hMF = hMetaFile;
    ::GlobalUnlock(hBlock);
    return hBlock;
}

BOOL PutPicture(RBaseEnt& chart, int nWidth, int nHeight)
{
    ClipboardSession clipboard(chart.m_hWnd);
    if (!clipboard.IsOpen())
        return FALSE;
    OvRenderForExport(chart, nWidth, nHeight);
    HMETAFILE hCopy = CopyExportImage(chart);
    if (!hCopy)
        return FALSE;
    HGLOBAL hBlock = NewPictureBlock(nWidth, nHeight, hCopy);
    if (hBlock && ::EmptyClipboard() && ::SetClipboardData(CF_METAFILEPICT, hBlock))
        return TRUE;
    if (hBlock)
        ::GlobalFree(hBlock);
    ::DeleteMetaFile(hCopy);
    return FALSE;
}

} // namespace

int RBaseEnt::CopyMetaToClipboard(int nWidth, int nHeight)
{
    if (!CheckExportSize(nWidth, nHeight))
        return 0;
    try {
        return PutPicture(*this, nWidth, nHeight) ? 1 : 0;
    } catch (const CException&) {
    } catch (const std::exception&) {
    }
    return 0;
}
