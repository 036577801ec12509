// RBaseEnt::CopyMetaToFile: the chart's export image written to a file behind
// the placeable header. A file that cannot be opened or is written short asks
// the user to retry or give up; giving up after a short write leaves no file.
#include <exception>
#include <new>
#include <vector>
#include "framework/rbaseent.h"
#include "framework/diagnostics.h"
#include "output/filewriter.h"
#include "output/exportrender.h"
#include "output/placeableheader.h"
#include "classlib/exceptions.h"
#include "classlib/file.h"

namespace {

typedef std::vector<BYTE> Bytes;

// The export image's bits; the image is deleted once they are taken, and
// stays when they cannot be (until the next export rendering replaces it).
bool TakeExportBits(RBaseEnt& chart, Bytes& bits)
{
    const UINT cbBits = chart.m_hExportImage ? ::GetMetaFileBitsEx(chart.m_hExportImage, 0, NULL) : 0;
    if (cbBits == 0)
        return false;
    try {
        bits.resize(cbBits);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (::GetMetaFileBitsEx(chart.m_hExportImage, cbBits, bits.data()) != cbBits)
        return false;
    ::DeleteMetaFile(OvTakeExportImage(chart));
    return true;
}

BOOL WriteMetaFile(RBaseEnt& chart, short nBoxWidth, short nBoxHeight, LPCSTR lpszFileName)
{
    Bytes bits;
    if (!TakeExportBits(chart, bits))
        return FALSE;
    BYTE aHeader[OV_PLACEABLE_HEADER_SIZE];
    OvBuildPlaceableHeader(nBoxWidth, nBoxHeight, aHeader);
    CFile file;
    return OvWriteFileWithRetry(file, lpszFileName, chart.m_hWnd, aHeader, sizeof aHeader,
                                bits.data(), (UINT)bits.size());
}

} // namespace

int RBaseEnt::CopyMetaToFile(int nWidth, int nHeight, LPCSTR lpszFileName)
{
    if (!CheckExportSize(nWidth, nHeight))
        return 0;
    if (!CheckFileName(lpszFileName))
        return 0;
    // The box is in signed 16-bit thousandths of an inch: a larger size cannot be told.
    short nBoxWidth = 0, nBoxHeight = 0;
    if (!OvThousandthsOfInch(nWidth, nBoxWidth) || !OvThousandthsOfInch(nHeight, nBoxHeight)) {
        DebugOutput(OVDBG_EXPORTDIMENSION);
        return 0;
    }
    try {
        OvRenderForExport(*this, nWidth, nHeight);
        return WriteMetaFile(*this, nBoxWidth, nBoxHeight, lpszFileName);
    } catch (const CException&) {
    } catch (const std::exception&) {
    }
    return 0;
}
