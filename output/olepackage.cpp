// RBaseEnt::CopyOleToClipboard: the chart as an embedded object of the first
// object-linking clipboard protocol: a metafile picture, "Native" data (five
// words, then the chart's complete state block) and an "OwnerLink" record
// naming the server class, in that order. The clipboard is emptied as soon as
// it is open, so every later failure leaves it empty.
#include <cstring>
#include <exception>
#include "framework/rbaseent.h"
#include "output/clipboardsession.h"
#include "output/exportrender.h"
#include "output/metapicture.h"
#include "classlib/exceptions.h"
#include "classlib/file.h"

namespace {

const WORD kNativeSignature = 0xDEDE;
const WORD kNativeVersion = 1;
const UINT kNativeGrowBytes = 4096;
const SIZE_T kOwnerLinkBytes = 40;
// Class, document and item names, each ending with a zero, then one more zero.
const char kOwnerLink[] = "NTOVMINSVR\0 \0 \0";

struct PackageFormats {
    UINT nObjectLink, nOwnerLink, nNative;
};

// Registered in this order; false when any of them cannot be.
bool RegisterFormats(PackageFormats& formats)
{
    formats.nObjectLink = ::RegisterClipboardFormatA("ObjectLink");
    formats.nOwnerLink = ::RegisterClipboardFormatA("OwnerLink");
    formats.nNative = ::RegisterClipboardFormatA("Native");
    return formats.nObjectLink && formats.nOwnerLink && formats.nNative;
}

// Hands the block to the clipboard, or frees it.
bool PutBlock(UINT nFormat, HGLOBAL hBlock)
{
    if (!hBlock)
        return false;
    if (::SetClipboardData(nFormat, hBlock))
        return true;
    ::GlobalFree(hBlock);
    return false;
}

bool PutPicture(RBaseEnt& chart, int nWidth, int nHeight)
{
    OvRenderForExport(chart, nWidth, nHeight);
    HMETAFILE hCopy = OvCopyExportImage(chart);
    if (!hCopy)
        return false;
    if (PutBlock(CF_METAFILEPICT, OvNewPictureBlock(nWidth, nHeight, hCopy)))
        return true;
    ::DeleteMetaFile(hCopy);
    return false;
}

// The memory file's bytes in a new movable block; null when it cannot be had.
HGLOBAL CopyToBlock(const CMemFile& file)
{
    const DWORD cbLength = file.GetLength();
    HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE, cbLength ? cbLength : 1);
    void* p = hBlock ? ::GlobalLock(hBlock) : NULL;
    if (!p) {
        if (hBlock)
            ::GlobalFree(hBlock);
        return NULL;
    }
    std::memcpy(p, file.GetBuffer(), cbLength);
    ::GlobalUnlock(hBlock);
    return hBlock;
}

// The header words and the complete state; null when the state cannot be
// written (a list too long for its count, or memory).
HGLOBAL NewNativeBlock(RBaseEnt& chart, int nWidth, int nHeight)
{
    try {
        CMemFile file(kNativeGrowBytes);
        {
            CArchive ar(&file, CArchive::store);
            ar << kNativeSignature << kNativeVersion << (WORD)chart.m_nObjectType
               << (WORD)(nWidth & 0xFFFF) << (WORD)(nHeight & 0xFFFF);
            chart.SerializeProperties(ar, FALSE);
            ar.Close();
        }
        return CopyToBlock(file);
    } catch (const CException&) {
        return NULL;
    }
}

HGLOBAL NewOwnerLinkBlock()
{
    HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kOwnerLinkBytes);
    void* p = hBlock ? ::GlobalLock(hBlock) : NULL;
    if (!p) {
        if (hBlock)
            ::GlobalFree(hBlock);
        return NULL;
    }
    std::memcpy(p, kOwnerLink, sizeof kOwnerLink);
    ::GlobalUnlock(hBlock);
    return hBlock;
}

bool PutPackage(RBaseEnt& chart, int nWidth, int nHeight)
{
    PackageFormats formats;
    return RegisterFormats(formats) && PutPicture(chart, nWidth, nHeight) &&
           PutBlock(formats.nNative, NewNativeBlock(chart, nWidth, nHeight)) &&
           PutBlock(formats.nOwnerLink, NewOwnerLinkBlock());
}

} // namespace

int RBaseEnt::CopyOleToClipboard(int nWidth, int nHeight)
{
    if (!CheckExportSize(nWidth, nHeight))
        return 0;
    CClipboardSession clipboard(m_hWnd);
    if (!clipboard.IsOpen())
        return 0;
    ::EmptyClipboard();
    bool bPut = false;
    try {
        bPut = PutPackage(*this, nWidth, nHeight);
    } catch (const CException&) {
    } catch (const std::exception&) {
    }
    if (bPut)
        return 1;
    ::EmptyClipboard();
    return 0;
}
