// A 24-bit top-down DIB section to play metafiles into or copy a window into, then
// sample; saves a PNG of itself when the test has failed, so a failure can be looked at.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include <vector>

class PixelProbe {
public:
    PixelProbe(int width, int height, COLORREF crBackground = RGB(255, 255, 255));
    ~PixelProbe();
    PixelProbe(const PixelProbe &) = delete;
    PixelProbe &operator=(const PixelProbe &) = delete;

    bool IsValid() const { return m_pBits != nullptr; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // A memory DC with the image selected, for drawing straight into it.
    HDC DC() const { return m_hDC; }
    void Fill(COLORREF cr);

    // Maps logical (0,0)-(cxLogical,cyLogical) onto the whole image (MM_ANISOTROPIC) and
    // plays hMF; window origin and extent records in the metafile take precedence.
    bool PlayMetafile(HMETAFILE hMF, int cxLogical, int cyLogical);
    // Copies the client area of hWnd; the image takes the client area's size.
    // BitBlt from the window DC, or PrintWindow when the window is not on screen.
    bool CaptureClient(HWND hWnd, bool bPrintWindow = false);

    // CLR_INVALID outside the image.
    COLORREF At(int x, int y) const;
    // True when each channel is within nTolerance of cr.
    bool Near(int x, int y, COLORREF cr, int nTolerance = 0) const;
    // Pixels near cr, in pArea (clipped to the image) or the whole image.
    int Count(COLORREF cr, const RECT *pArea = nullptr, int nTolerance = 0) const;

    std::vector<uint8_t> Rgb() const;
    bool SavePng(const std::string &path) const;
    // Writes <name>.png (default "<suite>.<test>.png") into the working directory when
    // the running test has a failure; returns whether it wrote one.
    bool SaveIfFailed(const std::string &name = std::string()) const;

private:
    bool Create(int width, int height);
    void Destroy();

    HDC m_hDC = NULL;
    HBITMAP m_hBitmap = NULL;
    HGDIOBJ m_hOldBitmap = NULL;
    BYTE *m_pBits = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    size_t m_cbStride = 0;
};
