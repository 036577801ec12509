// Classes: CException, CMemoryException, CResourceException, CUserException, CArchiveException, CFileException.
// Exceptions of the class library, thrown by value and caught by reference,
// and the checked size arithmetic and allocation that raise CMemoryException.
#pragma once
#include "classlib/object.h"
#include <cstddef>
#include <new>
#include <stdexcept>

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    // Kept for code written against heap-allocated exceptions: thrown by value,
    // an exception has nothing to free.
    void Delete() {}
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
};

// A system resource (device context, GDI object) could not be made.
class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
};

// The user's input was refused and already reported (dialog data exchange).
class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
};

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum {
        none,
        generic,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema
    };
    explicit CArchiveException(int cause = none) : m_cause(cause) {}
    int m_cause;
};

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };
    explicit CFileException(int cause = none, LONG lOsError = -1) : m_cause(cause), m_lOsError(lOsError) {}
    // The cause that matches a Win32 error code.
    static int OsErrorToException(LONG lOsError);
    int m_cause;
    LONG m_lOsError;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowArchiveException(int cause);
[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1);

// a * b and a + b, raising CMemoryException when the result does not fit.
size_t OvCheckedMul(size_t a, size_t b);
size_t OvCheckedAdd(size_t a, size_t b);
// Bytes for n elements of a given size that a 32-bit signed count can address.
size_t OvCheckedArrayBytes(size_t nCount, size_t nElementSize);

// Raw memory that raises CMemoryException instead of returning null; freed with OvFree.
void* OvAlloc(size_t nBytes);
void OvFree(void* p) noexcept;
// Blocks from OvAlloc not yet freed: lets tests prove that failure paths leak nothing.
LONG OvLiveBlocks();
// Test hook: the next nAllowed blocks of OvAlloc are given and the one after
// is refused with CMemoryException. A negative value switches it off.
// Returns the blocks that were still to be given before the refusal, -1 when
// none was pending.
LONG OvRefuseAllocationAfter(LONG nAllowed);

// Runs f, turning the standard library's allocation failures into CMemoryException.
template <class F>
auto OvAllocGuard(F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (const std::bad_alloc&) {
        AfxThrowMemoryException();
    } catch (const std::length_error&) {
        AfxThrowMemoryException();
    }
}
