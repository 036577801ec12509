/*
 * Parses a packed bitmap from memory and answers pixel colours. Load checks the header and total
 * size, works out where the colour table and rows lie, and copies the bytes, so the caller's
 * buffer may go afterwards. At relies on those offsets and on the copy, so it needs a Load that
 * succeeded first.
 */
#include "support/dibreader.h"
#include <cstring>

namespace {

// Zero means the depth has no table by default: 16, 24 and 32 bits hold colours in the pixels.
size_t DefaultEntries(WORD wBitCount)
{
    return wBitCount == 1 ? 2 : wBitCount == 4 ? 16 : wBitCount == 8 ? 256 : 0;
}

} // namespace

bool DibReader::Load(const BYTE* pBytes, size_t cb)
{
    m_error.clear();
    if (!pBytes || cb < sizeof(BITMAPINFOHEADER)) {
        m_error = "shorter than a header";
        return false;
    }
    std::memcpy(&m_header, pBytes, sizeof m_header);
    if (m_header.biSize != sizeof(BITMAPINFOHEADER) || m_header.biCompression != BI_RGB) {
        m_error = "not an uncompressed bitmap with a 40-byte header";
        return false;
    }
    const WORD wBits = m_header.biBitCount;
    if (wBits != 1 && wBits != 4 && wBits != 8 && wBits != 16 && wBits != 24 && wBits != 32) {
        m_error = "bit count " + std::to_string(wBits);
        return false;
    }
    m_nTableEntries = m_header.biClrUsed ? m_header.biClrUsed : DefaultEntries(wBits);
    m_cbHeaderAndTable = m_header.biSize + 4 * m_nTableEntries;
    // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, 16 bytes.
    m_cbRow = ((size_t)m_header.biWidth * wBits + 31) / 32 * 4;
    const size_t nRows = (size_t)(m_header.biHeight < 0 ? -m_header.biHeight : m_header.biHeight);
    if (cb < m_cbHeaderAndTable + m_cbRow * nRows) {
        m_error = "shorter than its rows";
        return false;
    }
    m_bytes.assign(pBytes, pBytes + cb);
    return true;
}

COLORREF DibReader::At(int x, int y) const
{
    const int nHeight = m_header.biHeight < 0 ? -m_header.biHeight : m_header.biHeight;
    if (m_bytes.empty() || x < 0 || y < 0 || x >= m_header.biWidth || y >= nHeight)
        return CLR_INVALID;
    // A positive height stores the bottom row first: with 10 rows, y = 0 is stored row 9. A
    // negative height stores the top row first.
    const int nRow = m_header.biHeight < 0 ? y : nHeight - 1 - y;
    const BYTE* pRow = m_bytes.data() + m_cbHeaderAndTable + m_cbRow * (size_t)nRow;
    const BYTE* pTable = m_bytes.data() + m_header.biSize;
    auto FromTable = [&](size_t n) -> COLORREF {
        if (n >= m_nTableEntries)
            return CLR_INVALID;
        const BYTE* q = pTable + 4 * n;
        return RGB(q[2], q[1], q[0]);
    };
    switch (m_header.biBitCount) {
    case 1:
        // The leftmost pixel sits in the highest bit: x = 0 shifts by 7, x = 7 by 0.
        return FromTable((pRow[x / 8] >> (7 - x % 8)) & 1);
    case 4:
        return FromTable((pRow[x / 2] >> (x % 2 ? 0 : 4)) & 0xF);
    case 8:
        return FromTable(pRow[x]);
    case 16: {
        const WORD w = (WORD)(pRow[2 * x] | (pRow[2 * x + 1] << 8));
        // Repeating the top bits in the low ones makes the range reach both ends: 31 gives 248 | 7
        // = 255, 0 stays 0.
        auto Scale = [](int n) { return (BYTE)(n << 3 | n >> 2); };
        return RGB(Scale((w >> 10) & 31), Scale((w >> 5) & 31), Scale(w & 31));
    }
    case 24:
        return RGB(pRow[3 * x + 2], pRow[3 * x + 1], pRow[3 * x]);
    default:
        return RGB(pRow[4 * x + 2], pRow[4 * x + 1], pRow[4 * x]);
    }
}

int DisplayBitCount()
{
    HDC hDC = GetDC(NULL);
    const int nBits = GetDeviceCaps(hDC, BITSPIXEL) * GetDeviceCaps(hDC, PLANES);
    ReleaseDC(NULL, hDC);
    return nBits;
}
