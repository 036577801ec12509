// Exception records, the throw helpers and the checked size arithmetic.
#include "classlib/exceptions.h"
#include <climits>
#include <cstdint>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)

void AfxThrowMemoryException()
{
    // Thrown by value, as in the other helpers, so handlers catch by reference, as
    // CDialog::UpdateData does, and have nothing to delete.
    throw CMemoryException();
}

void AfxThrowResourceException()
{
    throw CResourceException();
}

void AfxThrowUserException()
{
    throw CUserException();
}

void AfxThrowArchiveException(int cause)
{
    throw CArchiveException(cause);
}

void AfxThrowFileException(int cause, LONG lOsError)
{
    throw CFileException(cause, lOsError);
}

// Several system codes share one cause, so the mapping cannot be reversed; keep the original code
// where it matters. A code not in the table gives generic, while NO_ERROR gives none.
int CFileException::OsErrorToException(LONG lOsError)
{
    static const struct { LONG os; int cause; } table[] = {
        {NO_ERROR, none},
        {ERROR_FILE_NOT_FOUND, fileNotFound},
        {ERROR_PATH_NOT_FOUND, badPath},
        {ERROR_INVALID_NAME, badPath},
        {ERROR_TOO_MANY_OPEN_FILES, tooManyOpenFiles},
        {ERROR_ACCESS_DENIED, accessDenied},
        {ERROR_WRITE_PROTECT, accessDenied},
        {ERROR_INVALID_HANDLE, invalidFile},
        {ERROR_CURRENT_DIRECTORY, removeCurrentDir},
        {ERROR_CANNOT_MAKE, directoryFull},
        {ERROR_SEEK, badSeek},
        {ERROR_NEGATIVE_SEEK, badSeek},
        {ERROR_SHARING_VIOLATION, sharingViolation},
        {ERROR_LOCK_VIOLATION, lockViolation},
        {ERROR_DISK_FULL, diskFull},
        {ERROR_HANDLE_DISK_FULL, diskFull},
        {ERROR_HANDLE_EOF, endOfFile},
    };
    for (const auto& entry : table) {
        if (entry.os == lOsError)
            return entry.cause;
    }
    return generic;
}

size_t OvCheckedMul(size_t a, size_t b)
{
    // Tested by division, because the product itself would already have wrapped. With a 32-bit
    // size_t, 4 times 0x40000000 would give 0; here SIZE_MAX / 4 is 0x3FFFFFFF, which is smaller,
    // so it throws. The zero test first avoids dividing by zero.
    if (a != 0 && b > SIZE_MAX / a)
        AfxThrowMemoryException();
    return a * b;
}

size_t OvCheckedAdd(size_t a, size_t b)
{
    // SIZE_MAX - a cannot wrap, whereas a + b could.
    if (b > SIZE_MAX - a)
        AfxThrowMemoryException();
    return a + b;
}

size_t OvCheckedArrayBytes(size_t nCount, size_t nElementSize)
{
    // Counts are held to the int range even where size_t is wider, before the byte size is worked
    // out.
    if (nCount > (size_t)INT_MAX)
        AfxThrowMemoryException();
    return OvCheckedMul(nCount, nElementSize);
}

// Raised by OvAlloc and lowered by OvFree, so a block from one must go back through the other or
// the count drifts.
static volatile LONG s_nLiveBlocks = 0;
// Allocations still allowed before one is refused; -1 means no limit.
static LONG s_nAllocationsAllowed = -1;

// Any negative value switches the limit off. The earlier setting is returned, so a caller can tell
// whether a planned refusal was still pending: -1 means it was used up or never set.
LONG OvRefuseAllocationAfter(LONG nAllowed)
{
    const LONG nPending = s_nAllocationsAllowed;
    s_nAllocationsAllowed = nAllowed < 0 ? -1 : nAllowed;
    return nPending;
}

static bool AllocationRefused()
{
    if (s_nAllocationsAllowed < 0)
        return false;
    // The refusal happens once and then clears itself. With 2 allowed, two calls succeed, the
    // third is refused, and the fourth succeeds again.
    if (s_nAllocationsAllowed == 0) {
        s_nAllocationsAllowed = -1;
        return true;
    }
    --s_nAllocationsAllowed;
    return false;
}

void* OvAlloc(size_t nBytes)
{
    if (AllocationRefused())
        AfxThrowMemoryException();
    // malloc may return null for 0 bytes, which would look like a failure, so at least one byte is
    // asked for and the result is never null.
    void* p = std::malloc(nBytes ? nBytes : 1);
    if (!p)
        AfxThrowMemoryException();
    ::InterlockedIncrement(&s_nLiveBlocks);
    return p;
}

void OvFree(void* p) noexcept
{
    // Null is accepted and not counted, since no block was handed out for it.
    if (!p)
        return;
    ::InterlockedDecrement(&s_nLiveBlocks);
    std::free(p);
}

LONG OvLiveBlocks()
{
    return s_nLiveBlocks;
}
