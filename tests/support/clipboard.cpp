// Clipboard access for tests; each call opens and closes the clipboard itself.
#include "support/clipboard.h"

#include <cstring>

namespace clipboard {

namespace {

// The clipboard data of these formats is not a global memory block, so GlobalSize and GlobalLock
// must not be used on it. CF_METAFILEPICT is absent because its handle does refer to such a block.
bool IsHandleFormat(UINT uFormat)
{
    static const UINT kHandleFormats[] = {CF_BITMAP, CF_DSPBITMAP, CF_PALETTE, CF_ENHMETAFILE,
                                          CF_DSPENHMETAFILE, CF_OWNERDISPLAY};
    for (UINT f : kHandleFormats)
        if (f == uFormat)
            return true;
    return false;
}

bool CopyBlock(HGLOBAL hMem, std::vector<BYTE> *pBytes)
{
    // GlobalSize reports the allocated size, which can exceed what was put there, so the copy may
    // end with extra bytes.
    SIZE_T cb = hMem ? GlobalSize(hMem) : 0;
    const void *p = cb ? GlobalLock(hMem) : nullptr;
    if (!p)
        return false;
    pBytes->assign(static_cast<const BYTE *>(p), static_cast<const BYTE *>(p) + cb);
    GlobalUnlock(hMem);
    return true;
}

bool CopyMetafilePict(HGLOBAL hMem, std::vector<BYTE> *pBytes, METAFILEPICT *pPict)
{
    if (!hMem || GlobalSize(hMem) < sizeof(METAFILEPICT))
        return false;
    const METAFILEPICT *pmfp = static_cast<const METAFILEPICT *>(GlobalLock(hMem));
    if (!pmfp)
        return false;
    // Only the header is copied; the metafile handle in it still belongs to the clipboard, so its
    // bits must be fetched before the caller's session closes.
    METAFILEPICT mfp = *pmfp;
    GlobalUnlock(hMem);
    if (pPict)
        *pPict = mfp;
    UINT cb = mfp.hMF ? GetMetaFileBitsEx(mfp.hMF, 0, NULL) : 0;
    if (cb == 0)
        return false;
    pBytes->resize(cb);
    return GetMetaFileBitsEx(mfp.hMF, cb, pBytes->data()) == cb;
}

} // namespace

bool Open(HWND hOwner, int nTries)
{
    // With the default 20 tries this waits about 200 ms before giving up.
    for (int i = 0; i < nTries; ++i) {
        if (OpenClipboard(hOwner))
            return true;
        Sleep(10);
    }
    return false;
}

bool Read(UINT uFormat, std::vector<BYTE> *pBytes, METAFILEPICT *pPict)
{
    if (!pBytes || IsHandleFormat(uFormat))
        return false;
    pBytes->clear();
    // Must stay open until the bytes are copied, as the handle belongs to the clipboard.
    Session s;
    if (!s.IsOpen())
        return false;
    HGLOBAL hMem = (HGLOBAL)GetClipboardData(uFormat);
    if (uFormat == CF_METAFILEPICT || uFormat == CF_DSPMETAFILEPICT)
        return CopyMetafilePict(hMem, pBytes, pPict);
    return CopyBlock(hMem, pBytes);
}

std::string ReadText()
{
    std::vector<BYTE> bytes;
    if (!Read(CF_TEXT, &bytes))
        return std::string();
    const char *psz = reinterpret_cast<const char *>(bytes.data());
    // Stops at the terminator, or at the end of the block if there is none.
    return std::string(psz, strnlen(psz, bytes.size()));
}

std::vector<UINT> Formats()
{
    std::vector<UINT> v;
    Session s;
    if (!s.IsOpen())
        return v;
    // Bounded: a format list cannot be longer than the format number space.
    for (UINT f = EnumClipboardFormats(0); f != 0 && v.size() < 0x10000; f = EnumClipboardFormats(f))
        v.push_back(f);
    return v;
}

bool Put(UINT uFormat, const void *pData, size_t cb)
{
    if (!pData && cb)
        return false;
    // A movable block of zero bytes cannot be locked, so empty data still gets one byte.
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, cb ? cb : 1);
    void *p = hMem ? GlobalLock(hMem) : nullptr;
    if (!p) {
        if (hMem)
            GlobalFree(hMem);
        return false;
    }
    if (cb)
        memcpy(p, pData, cb);
    GlobalUnlock(hMem);
    Session s;
    if (s.IsOpen() && SetClipboardData(uFormat, hMem))
        return true;   // the clipboard owns the block now
    GlobalFree(hMem);
    return false;
}

bool Empty()
{
    Session s;
    return s.IsOpen() && EmptyClipboard();
}

bool SeedText(const std::string &text)
{
    // Counts the terminating null, which CF_TEXT requires.
    return Empty() && Put(CF_TEXT, text.c_str(), text.size() + 1);
}

} // namespace clipboard
