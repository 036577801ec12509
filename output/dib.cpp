// A bitmap as a packed device-independent bitmap: the 40-byte header, the
// colour table and the pixel rows in one movable block, as the system's
// GetDIBits fills them through the screen with the palette realised.
#include "framework/rbaseent.h"
#include <cstring>

namespace {

const DWORD kCoreHeaderSize = sizeof(BITMAPCOREHEADER);
// Far beyond the largest bitmap an output makes; keeps every size in 32 bits.
const unsigned long long kMaxImageBytes = 0x40000000;

// The screen's context with a palette selected and realised while the object
// lives; the previous palette is selected back and the context released.
class CScreenPalette {
public:
    explicit CScreenPalette(HPALETTE hPalette) : m_hDC(::GetDC(NULL))
    {
        if (m_hDC) {
            m_hOldPalette = ::SelectPalette(m_hDC, hPalette, FALSE);
            ::RealizePalette(m_hDC);
        }
    }
    ~CScreenPalette()
    {
        if (!m_hDC)
            return;
        if (m_hOldPalette)
            ::SelectPalette(m_hDC, m_hOldPalette, FALSE);
        ::RealizePalette(m_hDC);
        ::ReleaseDC(NULL, m_hDC);
    }
    CScreenPalette(const CScreenPalette&) = delete;
    CScreenPalette& operator=(const CScreenPalette&) = delete;
    HDC DC() const { return m_hDC; }

private:
    HDC m_hDC;
    HPALETTE m_hOldPalette{};
};

// Bytes of the rows: each row padded to a multiple of 32 bits.
unsigned long long RowBytes(long nWidth, WORD wBitCount)
{
    const unsigned long long nBits = (unsigned long long)(nWidth < 0 ? -(long long)nWidth : nWidth) * wBitCount;
    return (nBits + 31) / 32 * 4;
}

unsigned long long ImageBytes(const BITMAPINFOHEADER& bi)
{
    const long long nRows = bi.biHeight < 0 ? -(long long)bi.biHeight : bi.biHeight;
    return RowBytes(bi.biWidth, bi.biBitCount) * (unsigned long long)nRows;
}

// Fills the block's header and colour table (pBits null) or its rows too.
bool GetBits(HDC hDC, HBITMAP hBitmap, HGLOBAL hDIB, bool bWithRows)
{
    BYTE* p = static_cast<BYTE*>(::GlobalLock(hDIB));
    if (!p)
        return false;
    BITMAPINFOHEADER* pbi = reinterpret_cast<BITMAPINFOHEADER*>(p);
    void* pRows = bWithRows ? p + pbi->biSize + RBaseEnt::DIBPaletteSize(pbi) : NULL;
    const int nRows = ::GetDIBits(hDC, hBitmap, 0, (UINT)pbi->biHeight, pRows,
                                  reinterpret_cast<BITMAPINFO*>(pbi), DIB_RGB_COLORS);
    ::GlobalUnlock(hDIB);
    return nRows != 0;
}

BOOL CopyHeader(HGLOBAL hDIB, BITMAPINFOHEADER& bi, bool bIn)
{
    void* p = ::GlobalLock(hDIB);
    if (!p)
        return FALSE;
    if (bIn)
        std::memcpy(p, &bi, sizeof bi);
    else
        std::memcpy(&bi, p, sizeof bi);
    ::GlobalUnlock(hDIB);
    return TRUE;
}

} // namespace

WORD RBaseEnt::DIBNumColors(const BITMAPINFOHEADER* pHeader)
{
    if (!pHeader)
        return 0;
    WORD wBitCount;
    if (pHeader->biSize == kCoreHeaderSize) {
        wBitCount = reinterpret_cast<const BITMAPCOREHEADER*>(pHeader)->bcBitCount;
    } else {
        if (pHeader->biClrUsed != 0)
            return (WORD)pHeader->biClrUsed;
        wBitCount = pHeader->biBitCount;
    }
    switch (wBitCount) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

WORD RBaseEnt::DIBPaletteSize(const BITMAPINFOHEADER* pHeader)
{
    if (!pHeader)
        return 0;
    const WORD wColors = DIBNumColors(pHeader);
    const size_t cbEntry = pHeader->biSize == kCoreHeaderSize ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
    return (WORD)(wColors * cbEntry);
}

BOOL RBaseEnt::ReadDIBHeader(HGLOBAL hDIB, BITMAPINFOHEADER* pHeader)
{
    if (!hDIB || !pHeader || ::GlobalSize(hDIB) < sizeof(BITMAPINFOHEADER))
        return FALSE;
    if (!CopyHeader(hDIB, *pHeader, false))
        return FALSE;
    if (pHeader->biSize != kCoreHeaderSize) {
        if (pHeader->biSizeImage == 0) {
            const unsigned long long nBytes = ImageBytes(*pHeader);
            if (nBytes > kMaxImageBytes)
                return FALSE;
            pHeader->biSizeImage = (DWORD)nBytes;
        }
        if (pHeader->biClrUsed == 0)
            pHeader->biClrUsed = DIBNumColors(pHeader);
    }
    return TRUE;
}

HGLOBAL RBaseEnt::BitmapToDIB(HBITMAP hBitmap, DWORD dwCompression, WORD wBitCount, HPALETTE hPalette)
{
    BITMAP bm;
    if (!hBitmap || !::GetObjectA(hBitmap, sizeof bm, &bm))
        return NULL;
    if (wBitCount == 0)
        wBitCount = (WORD)(bm.bmPlanes * bm.bmBitsPixel);
    if (!hPalette)
        hPalette = static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));

    BITMAPINFOHEADER bi = {};
    bi.biSize = sizeof bi;
    bi.biWidth = bm.bmWidth;
    bi.biHeight = bm.bmHeight;
    bi.biPlanes = 1;
    bi.biBitCount = wBitCount;
    bi.biCompression = dwCompression;
    const DWORD cbTable = DIBPaletteSize(&bi);

    CScreenPalette screen(hPalette);
    if (!screen.DC())
        return NULL;
    HGLOBAL hDIB = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bi.biSize + cbTable);
    if (!hDIB)
        return NULL;
    // From here every failure frees the block; the palette goes back with screen.
    auto Fail = [&]() -> HGLOBAL {
        ::GlobalFree(hDIB);
        return NULL;
    };
    if (!CopyHeader(hDIB, bi, true) || !GetBits(screen.DC(), hBitmap, hDIB, false) ||
        !CopyHeader(hDIB, bi, false))
        return Fail();
    if (bi.biSizeImage == 0) {
        unsigned long long nBytes = RowBytes(bi.biWidth, bi.biBitCount) * (unsigned long long)bm.bmHeight;
        if (dwCompression != BI_RGB)
            nBytes = nBytes * 3 / 2;
        if (nBytes > kMaxImageBytes)
            return Fail();
        bi.biSizeImage = (DWORD)nBytes;
        if (!CopyHeader(hDIB, bi, true))
            return Fail();
    }
    HGLOBAL hGrown = ::GlobalReAlloc(hDIB, bi.biSize + cbTable + bi.biSizeImage, GMEM_MOVEABLE);
    if (!hGrown)
        return Fail();
    hDIB = hGrown;
    if (!GetBits(screen.DC(), hBitmap, hDIB, true))
        return Fail();
    return hDIB;
}
