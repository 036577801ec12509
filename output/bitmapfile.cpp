// RBaseEnt::CopyBitmapToFile: the chart rendered into a bitmap of the
// display's format and written as a BMP file. A file that cannot be opened or
// is written short asks the user to retry or give up; giving up after a
// failed write leaves no file.
#include <exception>
#include "framework/rbaseent.h"
#include "output/bitmaprender.h"
#include "output/filewriter.h"
#include "classlib/exceptions.h"
#include "classlib/file.h"

namespace {

// The packed bitmap, freed with the object.
class CDIBBlock {
public:
    explicit CDIBBlock(HGLOBAL hDIB) : m_hDIB(hDIB) {}
    ~CDIBBlock()
    {
        if (m_hDIB)
            ::GlobalFree(m_hDIB);
    }
    CDIBBlock(const CDIBBlock&) = delete;
    CDIBBlock& operator=(const CDIBBlock&) = delete;
    HGLOBAL Handle() const { return m_hDIB; }

private:
    HGLOBAL m_hDIB;
};

BOOL WriteBitmap(RBaseEnt& chart, int nWidth, int nHeight, LPCSTR lpszFileName)
{
    CExportBitmap bitmap;
    if (!bitmap.Render(chart, nWidth, nHeight))
        return FALSE;
    bitmap.Deselect();
    CDIBBlock dib(RBaseEnt::BitmapToDIB(bitmap.Bitmap(), BI_RGB, 0, NULL));
    if (!dib.Handle())
        return FALSE;
    CFile file;
    return OvWriteFileWithRetry(file, lpszFileName, chart.m_hWnd, [&](CFile& f) {
        try {
            f.SeekToBegin();
        } catch (const CFileException&) {
            return false;
        }
        return RBaseEnt::WriteDIBFile(f, dib.Handle()) != FALSE;
    });
}

} // namespace

int RBaseEnt::CopyBitmapToFile(int nWidth, int nHeight, LPCSTR lpszFileName)
{
    if (!CheckBitmapSize(nWidth, nHeight))
        return 0;
    if (!CheckFileName(lpszFileName))
        return 0;
    try {
        return WriteBitmap(*this, nWidth, nHeight, lpszFileName) ? 1 : 0;
    } catch (const CException&) {
    } catch (const std::exception&) {
    }
    return 0;
}
