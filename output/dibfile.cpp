// A packed device-independent bitmap written as a BMP file: the 14-byte file
// header, then the whole block in one write.
#include "framework/rbaseent.h"
#include "classlib/file.h"

namespace {

const WORD kBmpType = 0x4D42;   // "BM"
const UINT kFileHeaderSize = 14;

void PutWord(BYTE* p, WORD w)
{
    p[0] = (BYTE)(w & 0xFF);
    p[1] = (BYTE)(w >> 8);
}

void PutDword(BYTE* p, DWORD dw)
{
    PutWord(p, (WORD)(dw & 0xFFFF));
    PutWord(p + 2, (WORD)(dw >> 16));
}

} // namespace

BOOL RBaseEnt::WriteDIBFile(CFile& file, HGLOBAL hDIB)
{
    BITMAPINFOHEADER bi;
    if (!hDIB || file.m_hFile == INVALID_HANDLE_VALUE || !ReadDIBHeader(hDIB, &bi))
        return FALSE;
    const unsigned long long cbDIB = (unsigned long long)bi.biSize + DIBPaletteSize(&bi) + bi.biSizeImage;
    // The header's sizes must lie inside the block.
    if (cbDIB > ::GlobalSize(hDIB) || cbDIB + kFileHeaderSize > 0xFFFFFFFFull)
        return FALSE;
    BYTE aHeader[kFileHeaderSize] = {};
    PutWord(aHeader, kBmpType);
    PutDword(aHeader + 2, (DWORD)(kFileHeaderSize + cbDIB));
    PutDword(aHeader + 10, kFileHeaderSize + bi.biSize + DIBPaletteSize(&bi));
    const void* pDIB = ::GlobalLock(hDIB);
    if (!pDIB)
        return FALSE;
    BOOL bWritten = TRUE;
    try {
        file.Write(aHeader, sizeof aHeader);
        file.Write(pDIB, (UINT)cbDIB);
    } catch (const CFileException&) {
        bWritten = FALSE;
    }
    ::GlobalUnlock(hDIB);
    return bWritten;
}
