// Playing, capturing and sampling into a 24-bit DIB section.
#include "support/pixelprobe.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include "support/pngwriter.h"

// When the image cannot be made the probe stays empty: IsValid is false, drawing and saving do
// nothing, and At gives CLR_INVALID.
PixelProbe::PixelProbe(int width, int height, COLORREF crBackground)
{
    if (Create(width, height))
        Fill(crBackground);
}

PixelProbe::~PixelProbe()
{
    Destroy();
}

// Drops the old image first, so after a failure the probe is empty rather than unchanged. The side
// limit keeps the largest image at 16384 * 49152 = 805306368 bytes, which fits a signed 32-bit
// size.
bool PixelProbe::Create(int width, int height)
{
    Destroy();
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return false;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = width;
    bmi.bmiHeader.biHeight = -height;   // top-down
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    bmi.bmiHeader.biCompression = BI_RGB;
    void *pBits = nullptr;
    m_hBitmap = CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    m_hDC = CreateCompatibleDC(NULL);
    if (!m_hBitmap || !m_hDC || !pBits) {
        Destroy();
        return false;
    }
    m_hOldBitmap = SelectObject(m_hDC, m_hBitmap);
    m_pBits = static_cast<BYTE *>(pBits);
    m_nWidth = width;
    m_nHeight = height;
    // DIB rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    m_cbStride = (size_t(width) * 3 + 3) & ~size_t(3);
    return true;
}

// The order matters: GDI does not delete a bitmap that is still selected into a DC, so the old one
// goes back first. The pixel memory goes with the bitmap, hence the reset pointer. Works on a
// half-built probe too, which Create relies on.
void PixelProbe::Destroy()
{
    if (m_hDC && m_hOldBitmap)
        SelectObject(m_hDC, m_hOldBitmap);
    if (m_hDC)
        DeleteDC(m_hDC);
    if (m_hBitmap)
        DeleteObject(m_hBitmap);
    m_hDC = NULL;
    m_hBitmap = NULL;
    m_hOldBitmap = NULL;
    m_pBits = nullptr;
    m_nWidth = m_nHeight = 0;
    m_cbStride = 0;
}

void PixelProbe::Fill(COLORREF cr)
{
    if (!IsValid())
        return;
    RECT rc = {0, 0, m_nWidth, m_nHeight};
    HBRUSH hBrush = CreateSolidBrush(cr);
    FillRect(m_hDC, &rc, hBrush);
    DeleteObject(hBrush);
}

bool PixelProbe::PlayMetafile(HMETAFILE hMF, int cxLogical, int cyLogical)
{
    if (!IsValid() || !hMF || cxLogical == 0 || cyLogical == 0)
        return false;
    // Saved and restored so that neither this mapping nor objects the metafile selects affect
    // later drawing, which counts in pixels.
    int nSaved = SaveDC(m_hDC);
    SetMapMode(m_hDC, MM_ANISOTROPIC);
    SetWindowOrgEx(m_hDC, 0, 0, NULL);
    // The extents take effect only in the mapping mode set above. With 1000 x 500 logical units on
    // a 200 x 100 image, the point (500, 250) lands on pixel (100, 50).
    SetWindowExtEx(m_hDC, cxLogical, cyLogical, NULL);
    SetViewportOrgEx(m_hDC, 0, 0, NULL);
    SetViewportExtEx(m_hDC, m_nWidth, m_nHeight, NULL);
    BOOL bOk = PlayMetaFile(m_hDC, hMF);
    RestoreDC(m_hDC, nSaved);
    // GDI may batch its calls, while At reads the memory directly; without the flush it could see
    // old pixels.
    GdiFlush();
    return bOk != FALSE;
}

bool PixelProbe::CaptureClient(HWND hWnd, bool bPrintWindow)
{
    RECT rc;
    // A client rectangle starts at (0, 0), so right and bottom are its size. An empty client area
    // fails in Create, and the former image is lost then as well.
    if (!IsWindow(hWnd) || !GetClientRect(hWnd, &rc) || !Create(rc.right, rc.bottom))
        return false;
    BOOL bOk;
    if (bPrintWindow) {
        bOk = PrintWindow(hWnd, m_hDC, PW_CLIENTONLY);
    } else {
        // Paints what is still pending, or the copy would show stale content.
        UpdateWindow(hWnd);
        HDC hWndDC = GetDC(hWnd);
        bOk = hWndDC && BitBlt(m_hDC, 0, 0, rc.right, rc.bottom, hWndDC, 0, 0, SRCCOPY);
        if (hWndDC)
            ReleaseDC(hWnd, hWndDC);
    }
    GdiFlush();
    return bOk != FALSE;
}

COLORREF PixelProbe::At(int x, int y) const
{
    if (!IsValid() || x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return CLR_INVALID;
    const BYTE *p = m_pBits + size_t(y) * m_cbStride + size_t(x) * 3;
    // The DIB stores blue, green, red in that order.
    return RGB(p[2], p[1], p[0]);
}

bool PixelProbe::Near(int x, int y, COLORREF cr, int nTolerance) const
{
    COLORREF got = At(x, y);
    if (got == CLR_INVALID)
        return false;
    return abs(GetRValue(got) - GetRValue(cr)) <= nTolerance &&
           abs(GetGValue(got) - GetGValue(cr)) <= nTolerance &&
           abs(GetBValue(got) - GetBValue(cr)) <= nTolerance;
}

int PixelProbe::Count(COLORREF cr, const RECT *pArea, int nTolerance) const
{
    RECT rc = {0, 0, m_nWidth, m_nHeight};
    if (pArea) {
        RECT whole = rc;
        // An area from (-5, -5) to (10, 10) is cut to (0, 0) to (10, 10); one wholly outside
        // counts 0.
        if (!IntersectRect(&rc, &whole, pArea))
            return 0;
    }
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += Near(x, y, cr, nTolerance);
    return n;
}

// Drops the row padding and swaps to RGB, the layout EncodePng checks for; an empty probe gives an
// empty vector.
std::vector<uint8_t> PixelProbe::Rgb() const
{
    std::vector<uint8_t> rgb;
    rgb.reserve(size_t(m_nWidth) * size_t(m_nHeight) * 3);
    for (int y = 0; y < m_nHeight; ++y)
        for (int x = 0; x < m_nWidth; ++x) {
            const BYTE *p = m_pBits + size_t(y) * m_cbStride + size_t(x) * 3;
            rgb.insert(rgb.end(), {p[2], p[1], p[0]});
        }
    return rgb;
}

bool PixelProbe::SavePng(const std::string &path) const
{
    return IsValid() && WritePng(path, m_nWidth, m_nHeight, Rgb());
}

bool PixelProbe::SaveIfFailed(const std::string &name) const
{
    if (!::testing::Test::HasFailure())
        return false;
    std::string file = name;
    if (file.empty()) {
        const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
        file = info ? std::string(info->test_suite_name()) + "." + info->name() : "pixelprobe";
    }
    // Names of parameterised tests hold slashes: "Sizes/Probe.Draws/0" becomes
    // "Sizes_Probe.Draws_0". A folder in a given name is flattened likewise.
    for (char &c : file)
        if (c == '/' || c == '\\' || c == ':')
            c = '_';
    return SavePng(file + ".png");
}
