// RBaseEnt::CopyBitmapToClipboard: the chart rendered into a bitmap of the
// display's format and put on the clipboard as CF_BITMAP, which then owns it.
#include <exception>
#include "framework/rbaseent.h"
#include "output/bitmaprender.h"
#include "output/clipboardsession.h"
#include "classlib/exceptions.h"

namespace {

BOOL PutBitmap(RBaseEnt& chart, int nWidth, int nHeight)
{
    CExportBitmap bitmap;
    if (!bitmap.Render(chart, nWidth, nHeight))
        return FALSE;
    CClipboardSession clipboard(chart.m_hWnd);
    if (!clipboard.IsOpen())
        return FALSE;
    bitmap.Deselect();
    if (!::EmptyClipboard() || !::SetClipboardData(CF_BITMAP, bitmap.Bitmap()))
        return FALSE;
    bitmap.Detach();
    return TRUE;
}

} // namespace

int RBaseEnt::CopyBitmapToClipboard(int nWidth, int nHeight)
{
    if (!CheckBitmapSize(nWidth, nHeight))
        return 0;
    try {
        return PutBitmap(*this, nWidth, nHeight) ? 1 : 0;
    } catch (const CException&) {
    } catch (const std::exception&) {
    }
    return 0;
}
