/*
 * Copies a memory file into a global block that the caller owns.
 */
#include "output/fileblock.h"
#include <cstring>
#include "classlib/file.h"

HGLOBAL OvCopyFileToBlock(const CMemFile& file)
{
    const DWORD cbLength = file.GetLength();
    // A zero-byte movable block could not be locked, so an empty file gets one byte.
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
