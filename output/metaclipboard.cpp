// RBaseEnt::CopyMetaToClipboard: the chart's export image on the clipboard as
// a metafile picture whose extents are the export size in hundredths of a
// millimetre. The clipboard is emptied only when the picture is ready, so
// every earlier failure leaves its contents as they were.
#include <exception>
#include "framework/rbaseent.h"
#include "output/clipboardsession.h"
#include "output/exportrender.h"
#include "output/metapicture.h"
#include "classlib/exceptions.h"

namespace {

BOOL PutPicture(RBaseEnt& chart, int nWidth, int nHeight)
{
    CClipboardSession clipboard(chart.m_hWnd);
    if (!clipboard.IsOpen())
        return FALSE;
    OvRenderForExport(chart, nWidth, nHeight);
    HMETAFILE hCopy = OvCopyExportImage(chart);
    if (!hCopy)
        return FALSE;
    HGLOBAL hBlock = OvNewPictureBlock(nWidth, nHeight, hCopy);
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
