// CFile over a Win32 file handle, CMemFile over growable memory, and CArchive.
#include "classlib/file.h"
#include <algorithm>
#include <cstring>

// Moves bytes between callers and a Win32 handle, a growable memory block or, through an archive,
// any CFile. CFile passes each call to the system and turns failures into CFileException, except
// in Open and Abort. CMemFile overrides the same virtuals over one buffer, where position ≤ 4 GB
// may lie past the length, but the length never exceeds the buffer. CArchive borrows its CFile and
// never closes it; when storing, small writes gather in its buffer and reach the file on overflow,
// Flush or Close, so the file must outlive the archive or be detached first.
IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

// ---- CFile ----

CFile::CFile() : m_hFile(INVALID_HANDLE_VALUE)
{
}

CFile::~CFile()
{
    // Virtual calls made here resolve to CFile's own Abort, since the derived part is already
    // destroyed; Abort is used because a destructor must not raise.
    if (m_hFile != INVALID_HANDLE_VALUE)
        Abort();
}

void CFile::ThrowLastError() const
{
    // Read the error code before any other call can replace it; both the mapped cause and the raw
    // code travel in the exception.
    LONG err = (LONG)::GetLastError();
    AfxThrowFileException(CFileException::OsErrorToException(err), err);
}

BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // A second Open on an open object is refused, so the handle already held is neither replaced
    // nor leaked.
    if (m_hFile != INVALID_HANDLE_VALUE || !lpszFileName) {
        if (pError)
            *pError = CFileException(CFileException::generic);
        return FALSE;
    }
    static const DWORD access[] = {GENERIC_READ, GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE};
    // The low two bits index the access table; the unassigned value 3 falls back to reading. For
    // example 0x1021 gives GENERIC_WRITE, FILE_SHARE_READ and CREATE_ALWAYS.
    UINT nAccess = nOpenFlags & 3;
    if (nAccess > 2)
        nAccess = 0;
    DWORD share = 0;
    switch (nOpenFlags & 0x70) {
    case shareDenyWrite: share = FILE_SHARE_READ; break;
    case shareDenyRead: share = FILE_SHARE_WRITE; break;
    case shareDenyNone: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: share = 0; break;
    }
    // modeNoTruncate matters only together with modeCreate; without modeCreate the file must
    // already exist.
    DWORD disposition = OPEN_EXISTING;
    if (nOpenFlags & modeCreate)
        disposition = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    HANDLE h = ::CreateFileA(lpszFileName, access[nAccess], share, nullptr, disposition,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        if (pError) {
            LONG err = (LONG)::GetLastError();
            *pError = CFileException(CFileException::OsErrorToException(err), err);
        }
        return FALSE;
    }
    m_hFile = h;
    return TRUE;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
    DWORD nRead = 0;
    if (!lpBuf || !::ReadFile(m_hFile, lpBuf, nCount, &nRead, nullptr))
        ThrowLastError();
    return nRead;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    DWORD nWritten = 0;
    if (!lpBuf || !::WriteFile(m_hFile, lpBuf, nCount, &nWritten, nullptr))
        ThrowLastError();
    // WriteFile can succeed with fewer bytes than asked; that is reported as diskFull, with no
    // system error code.
    if (nWritten != nCount)
        AfxThrowFileException(CFileException::diskFull);
}

DWORD CFile::Seek(LONG lOff, UINT nFrom)
{
    static const DWORD method[] = {FILE_BEGIN, FILE_CURRENT, FILE_END};
    if (nFrom > end)
        AfxThrowFileException(CFileException::badSeek);
    DWORD pos = ::SetFilePointer(m_hFile, lOff, nullptr, method[nFrom]);
    // 0xFFFFFFFF is also a valid low position, so only the last error tells a failure from a real
    // result. GetPosition and GetLength need the same double test.
    if (pos == INVALID_SET_FILE_POINTER && ::GetLastError() != NO_ERROR)
        ThrowLastError();
    return pos;
}

DWORD CFile::GetPosition() const
{
    // Moving by zero bytes from the current position leaves it in place and returns it.
    DWORD pos = ::SetFilePointer(m_hFile, 0, nullptr, FILE_CURRENT);
    if (pos == INVALID_SET_FILE_POINTER && ::GetLastError() != NO_ERROR)
        ThrowLastError();
    return pos;
}

DWORD CFile::GetLength() const
{
    DWORD size = ::GetFileSize(m_hFile, nullptr);
    if (size == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR)
        ThrowLastError();
    return size;
}

void CFile::SetLength(DWORD dwNewLen)
{
    // SetEndOfFile cuts or extends at the current position, so the seek must come first;
    // afterwards the position is the new end.
    Seek((LONG)dwNewLen, begin);
    if (!::SetEndOfFile(m_hFile))
        ThrowLastError();
}

void CFile::Flush()
{
    if (m_hFile != INVALID_HANDLE_VALUE && !::FlushFileBuffers(m_hFile))
        ThrowLastError();
}

void CFile::Close()
{
    if (m_hFile == INVALID_HANDLE_VALUE)
        return;
    HANDLE h = m_hFile;
    // Forget the handle before closing it: if CloseHandle fails and this raises, the object
    // already counts as closed and the destructor will not close it again.
    m_hFile = INVALID_HANDLE_VALUE;
    if (!::CloseHandle(h))
        ThrowLastError();
}

void CFile::Abort()
{
    if (m_hFile != INVALID_HANDLE_VALUE) {
        ::CloseHandle(m_hFile);
        m_hFile = INVALID_HANDLE_VALUE;
    }
}

// ---- CMemFile ----

CMemFile::CMemFile(UINT nGrowBytes)
    : m_nGrowBytes(nGrowBytes ? nGrowBytes : 1024), m_nPosition(0), m_nBufferSize(0),
      m_nFileSize(0), m_lpBuffer(nullptr)
{
}

CMemFile::~CMemFile()
{
    Close();
}

// Makes the buffer hold at least dwNewLen bytes without changing length or position. With a grow
// size of 1024, a first request for 10 bytes gives 1024; a later one for 1025 is raised to 1536 by
// the half-again rule and rounded to 2048.
void CMemFile::GrowFile(DWORD dwNewLen)
{
    if (dwNewLen <= m_nBufferSize)
        return;
    // At least half again the buffer, so that writing piece by piece stays
    // linear; rounded up to whole grow steps, checked against overflow.
    const unsigned long long nGeometric = (unsigned long long)m_nBufferSize + m_nBufferSize / 2;
    // Near the 32-bit limit the extra growth is dropped and only the requested size is rounded up.
    const size_t nWanted = nGeometric > 0xFFFFFFFFu - m_nGrowBytes
                               ? (size_t)dwNewLen
                               : std::max<size_t>(dwNewLen, (size_t)nGeometric);
    size_t steps = OvCheckedAdd(nWanted, m_nGrowBytes - 1) / m_nGrowBytes;
    size_t newSize = OvCheckedMul(steps, m_nGrowBytes);
    if (newSize > 0xFFFFFFFFu)
        AfxThrowMemoryException();
    // Allocate before freeing the old block, so that a refused allocation leaves the contents
    // intact.
    BYTE* pNew = static_cast<BYTE*>(OvAlloc(newSize));
    if (m_nFileSize)
        std::memcpy(pNew, m_lpBuffer, m_nFileSize);
    OvFree(m_lpBuffer);
    m_lpBuffer = pNew;
    m_nBufferSize = (DWORD)newSize;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    // A position at or past the end reads as end of file; this also keeps the subtraction below
    // from wrapping.
    if (nCount == 0 || m_nPosition >= m_nFileSize)
        return 0;
    if (!lpBuf)
        AfxThrowFileException(CFileException::generic);
    UINT n = std::min<DWORD>(nCount, m_nFileSize - m_nPosition);
    std::memcpy(lpBuf, m_lpBuffer + m_nPosition, n);
    m_nPosition += n;
    return n;
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    if (!lpBuf)
        AfxThrowFileException(CFileException::generic);
    // On a 32-bit build the checked addition catches the overflow, on a 64-bit build the
    // comparison after it does.
    size_t newEnd = OvCheckedAdd(m_nPosition, nCount);
    if (newEnd > 0xFFFFFFFFu)
        AfxThrowMemoryException();
    GrowFile((DWORD)newEnd);
    // A write after a seek past the end leaves zeros in the gap.
    if (m_nPosition > m_nFileSize)
        std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    std::memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
    m_nPosition = (DWORD)newEnd;
    m_nFileSize = std::max<DWORD>(m_nFileSize, m_nPosition);
}

DWORD CMemFile::Seek(LONG lOff, UINT nFrom)
{
    // The sum is formed in 64 bits, so a negative offset or a position above 2 GB is judged
    // correctly. Seeking past the end is allowed and allocates nothing until a write.
    long long base = 0;
    switch (nFrom) {
    case begin: base = 0; break;
    case current: base = m_nPosition; break;
    case end: base = m_nFileSize; break;
    default: AfxThrowFileException(CFileException::badSeek);
    }
    long long pos = base + lOff;
    if (pos < 0 || pos > 0xFFFFFFFFll)
        AfxThrowFileException(CFileException::badSeek);
    m_nPosition = (DWORD)pos;
    return m_nPosition;
}

void CMemFile::SetLength(DWORD dwNewLen)
{
    GrowFile(dwNewLen);
    // Shortening keeps the buffer, so old bytes remain beyond the length; they must be zeroed when
    // the file is lengthened again.
    if (dwNewLen > m_nFileSize)
        std::memset(m_lpBuffer + m_nFileSize, 0, dwNewLen - m_nFileSize);
    m_nFileSize = dwNewLen;
    m_nPosition = std::min(m_nPosition, m_nFileSize);
}

void CMemFile::Close()
{
    OvFree(m_lpBuffer);
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
}

// ---- CArchive ----

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pFile(pFile), m_nMode(nMode), m_lpBuf(nullptr),
      m_nBufSize(nBufSize > 0 ? (UINT)nBufSize : 4096), m_nBufUsed(0)
{
    // Refused before the buffer is allocated, because the destructor does not run for an object
    // whose constructor raised.
    if (!pFile)
        AfxThrowArchiveException(CArchiveException::generic);
    if (IsStoring())
        m_lpBuf = static_cast<BYTE*>(OvAlloc(m_nBufSize));
}

CArchive::~CArchive()
{
    try {
        Close();
    } catch (...) {
        // A destructor must not raise; callers that need the result call Close.
    }
    OvFree(m_lpBuf);
}

UINT CArchive::Read(void* lpBuf, UINT nCount)
{
    // A closed or aborted archive has no file and is refused with the same cause as a storing one.
    if (!m_pFile || IsStoring())
        AfxThrowArchiveException(CArchiveException::writeOnly);
    if (nCount == 0)
        return 0;
    if (!lpBuf)
        AfxThrowArchiveException(CArchiveException::generic);
    // A file may deliver fewer bytes per call than asked; stop only when it gives none.
    BYTE* p = static_cast<BYTE*>(lpBuf);
    UINT nDone = 0;
    while (nDone < nCount) {
        UINT n = m_pFile->Read(p + nDone, nCount - nDone);
        // Bytes delivered before the early end are already in the caller's memory when this
        // raises.
        if (n == 0)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        nDone += n;
    }
    return nDone;
}

void CArchive::EnsureAvailable(size_t nBytes)
{
    if (!m_pFile || IsStoring())
        AfxThrowArchiveException(CArchiveException::writeOnly);
    DWORD pos = m_pFile->GetPosition();
    DWORD len = m_pFile->GetLength();
    // Test pos > len first: the difference is unsigned and would wrap to a huge remainder.
    if (pos > len || nBytes > (size_t)(len - pos))
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

void CArchive::Write(const void* lpBuf, UINT nCount)
{
    if (!m_pFile || IsLoading())
        AfxThrowArchiveException(CArchiveException::readOnly);
    if (nCount == 0)
        return;
    if (!lpBuf)
        AfxThrowArchiveException(CArchiveException::generic);
    const BYTE* p = static_cast<const BYTE*>(lpBuf);
    // A block as large as the buffer bypasses it, but the pending bytes go out first to keep the
    // stream in order.
    if (nCount >= m_nBufSize) {
        WriteBuffer();
        m_pFile->Write(p, nCount);
        return;
    }
    // With 4096 bytes of buffer and 4090 used, an 8-byte item does not fit in the 6 left: the 4090
    // go out and the item starts the empty buffer.
    if (nCount > m_nBufSize - m_nBufUsed)
        WriteBuffer();
    std::memcpy(m_lpBuf + m_nBufUsed, p, nCount);
    m_nBufUsed += nCount;
}

void CArchive::WriteBuffer()
{
    if (m_nBufUsed == 0)
        return;
    UINT n = m_nBufUsed;
    // Cleared before the write, so that a failed write is not repeated by a later Flush or by the
    // destructor.
    m_nBufUsed = 0;
    m_pFile->Write(m_lpBuf, n);
}

void CArchive::Flush()
{
    if (m_pFile && IsStoring()) {
        WriteBuffer();
        m_pFile->Flush();
    }
}

void CArchive::Close()
{
    if (!m_pFile)
        return;
    CFile* pFile = m_pFile;
    if (IsStoring()) {
        UINT n = m_nBufUsed;
        m_nBufUsed = 0;
        // Detach before the last write: if it raises, the archive is already closed and the
        // destructor's Close does nothing.
        m_pFile = nullptr;
        if (n)
            pFile->Write(m_lpBuf, n);
        return;
    }
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_nBufUsed = 0;
    m_pFile = nullptr;
}
