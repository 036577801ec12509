// Reads a packed device-independent bitmap (the bytes of a BMP file after its
// 14-byte header, or CF_DIB data): the header, the colour table and the
// colour of a pixel, for uncompressed 1, 4, 8, 16 (5-5-5), 24 and 32 bits.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

class DibReader {
public:
    // False, with the reason in Error(), when the bytes are no such bitmap.
    bool Load(const BYTE* pBytes, size_t cb);
    const std::string& Error() const { return m_error; }

    const BITMAPINFOHEADER& Header() const { return m_header; }
    // Entries of the colour table (biClrUsed, else the bit count's).
    size_t TableEntries() const { return m_nTableEntries; }
    // Offset of the pixel rows from the start of the bitmap.
    size_t RowsOffset() const { return m_cbHeaderAndTable; }
    size_t RowBytes() const { return m_cbRow; }

    // Pixel (x, y) counted from the top row; CLR_INVALID outside the bitmap.
    COLORREF At(int x, int y) const;

private:
    std::vector<BYTE> m_bytes;
    BITMAPINFOHEADER m_header = {};
    size_t m_nTableEntries = 0;
    size_t m_cbHeaderAndTable = 0;
    size_t m_cbRow = 0;
    std::string m_error;
};

// The display's colour depth: planes x bits per pixel of the screen.
int DisplayBitCount();
