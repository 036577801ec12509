// PNG encoding with stored deflate blocks: big files, but exact and dependency-free.
#include "support/pngwriter.h"

#include <algorithm>
#include <cstdio>

namespace {

const size_t kMaxStored = 65535;   // the largest stored deflate block

void PutBE32(std::vector<uint8_t> &out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}

// The length counts the data alone, while the CRC covers type and data but not the length; at
// marks where the type begins.
void PutChunk(std::vector<uint8_t> &out, const char *type, const std::vector<uint8_t> &data)
{
    PutBE32(out, uint32_t(data.size()));
    size_t at = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBE32(out, Crc32(out.data() + at, out.size() - at));
}

// A zlib stream of stored blocks around raw.
std::vector<uint8_t> ZlibStored(const std::vector<uint8_t> &raw)
{
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t at = 0;
    // The loop runs once even for empty input, as the stream needs a final block. 70000 bytes give
    // blocks of 65535 and 4465, and only the second carries the last-block flag.
    do {
        size_t n = std::min(kMaxStored, raw.size() - at);
        bool bLast = at + n == raw.size();
        z.push_back(bLast ? 1 : 0);
        // The length goes low byte first, then its complement: 4465 is 0x1171 and is written 71 11
        // 8E EE.
        z.push_back(uint8_t(n));
        z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n));
        z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
        at += n;
    } while (at < raw.size());
    // The checksum is of the raw bytes without the block headers and, unlike the lengths, goes
    // high byte first.
    PutBE32(z, Adler32(raw.data(), raw.size()));
    return z;
}

} // namespace

// The inversions at start and end cancel between calls, so passing an earlier result as crc
// continues it over the next piece of data.
uint32_t Crc32(const uint8_t *p, size_t cb, uint32_t crc)
{
    crc = ~crc;
    for (size_t i = 0; i < cb; ++i) {
        crc ^= p[i];
        // The subtraction gives a mask of all ones when the low bit is set and 0 otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// Reducing at each step keeps both sums below 65521, so they fit the two halves of the result; no
// input gives 1.
uint32_t Adler32(const uint8_t *p, size_t cb)
{
    uint32_t a = 1, b = 0;
    for (size_t i = 0; i < cb; ++i) {
        a = (a + p[i]) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// An empty result means refused. The exact size check keeps the row copies below inside rgb.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t> &rgb)
{
    if (width <= 0 || height <= 0 || rgb.size() != size_t(width) * size_t(height) * 3)
        return {};
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    PutBE32(ihdr, uint32_t(width));
    PutBE32(ihdr, uint32_t(height));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});   // 8-bit RGB, deflate, no filter, no interlace
    PutChunk(out, "IHDR", ihdr);
    // Each scan line starts with filter type 0 (none).
    size_t cbRow = size_t(width) * 3;
    std::vector<uint8_t> raw;
    raw.reserve((cbRow + 1) * size_t(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgb.begin() + y * cbRow, rgb.begin() + (y + 1) * cbRow);
    }
    PutChunk(out, "IDAT", ZlibStored(raw));
    PutChunk(out, "IEND", {});
    return out;
}

bool WritePng(const std::string &path, int width, int height, const std::vector<uint8_t> &rgb)
{
    std::vector<uint8_t> png = EncodePng(width, height, rgb);
    if (png.empty())
        return false;
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool bOk = fwrite(png.data(), 1, png.size(), f) == png.size();
    // fclose comes first so that the file is closed after a short write too; its result counts
    // because buffered bytes may reach the disk only then.
    return (fclose(f) == 0) && bOk;
}
