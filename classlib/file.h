// Classes: CFile, CMemFile, CArchive.
// Files and archives of the class library: CFile (a Win32 file), CMemFile
// (a growable memory file) and CArchive (little-endian item stream over a file).
#pragma once
#include "classlib/object.h"
#include "classlib/exceptions.h"

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile();
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE on failure, with the cause in *pError when given.
    virtual BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    // Bytes actually read (fewer at the end of the file).
    virtual UINT Read(void* lpBuf, UINT nCount);
    // Writes all nCount bytes or raises CFileException (a short write is a failure).
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual DWORD Seek(LONG lOff, UINT nFrom);
    virtual DWORD GetPosition() const;
    virtual DWORD GetLength() const;
    virtual void SetLength(DWORD dwNewLen);
    virtual void Flush();
    virtual void Close();
    // Closes without raising anything.
    virtual void Abort();

    void SeekToBegin() { Seek(0, begin); }
    DWORD SeekToEnd() { return Seek(0, end); }

    HANDLE m_hFile;

private:
    [[noreturn]] void ThrowLastError() const;
};

class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    explicit CMemFile(UINT nGrowBytes = 1024);
    ~CMemFile() override;

    UINT Read(void* lpBuf, UINT nCount) override;
    // Grows the memory in steps of the grow size; CMemoryException when it cannot.
    void Write(const void* lpBuf, UINT nCount) override;
    // CFileException (badSeek) for a position before the start.
    DWORD Seek(LONG lOff, UINT nFrom) override;
    DWORD GetPosition() const override { return m_nPosition; }
    DWORD GetLength() const override { return m_nFileSize; }
    void SetLength(DWORD dwNewLen) override;
    void Flush() override {}
    // Frees the memory; the file is then empty.
    void Close() override;
    void Abort() override { Close(); }

    // The contents, valid until the file next changes.
    const BYTE* GetBuffer() const { return m_lpBuffer; }

protected:
    void GrowFile(DWORD dwNewLen);

    UINT m_nGrowBytes;
    DWORD m_nPosition;
    DWORD m_nBufferSize;
    DWORD m_nFileSize;
    BYTE* m_lpBuffer;
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // Storing archives collect up to nBufSize bytes before writing them to the file;
    // loading archives read from the file as they go.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096);
    // Writes out what a storing archive still holds, unless Close ran; never raises.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    // Exactly nCount bytes, or CArchiveException (endOfFile) when the file ends first.
    UINT Read(void* lpBuf, UINT nCount);
    // Raises CArchiveException (endOfFile) unless nBytes remain to be read, so that
    // a damaged count is refused before anything is allocated for it.
    void EnsureAvailable(size_t nBytes);
    void Write(const void* lpBuf, UINT nCount);
    void Flush();
    // Writes the buffer out and detaches from the file.
    void Close();
    // Detaches from the file without writing anything.
    void Abort();

    CArchive& operator<<(BYTE by) { return Put(by); }
    CArchive& operator<<(WORD w) { return Put(w); }
    CArchive& operator<<(short n) { return Put(n); }
    CArchive& operator<<(int n) { return Put(n); }
    CArchive& operator<<(UINT n) { return Put(n); }
    CArchive& operator<<(LONG l) { return Put(l); }
    CArchive& operator<<(DWORD dw) { return Put(dw); }
    CArchive& operator<<(float f) { return Put(f); }
    CArchive& operator<<(double d) { return Put(d); }

    CArchive& operator>>(BYTE& by) { return Get(by); }
    CArchive& operator>>(WORD& w) { return Get(w); }
    CArchive& operator>>(short& n) { return Get(n); }
    CArchive& operator>>(int& n) { return Get(n); }
    CArchive& operator>>(UINT& n) { return Get(n); }
    CArchive& operator>>(LONG& l) { return Get(l); }
    CArchive& operator>>(DWORD& dw) { return Get(dw); }
    CArchive& operator>>(float& f) { return Get(f); }
    CArchive& operator>>(double& d) { return Get(d); }

private:
    // The target is little-endian, so items are their bytes as held.
    template <class T> CArchive& Put(const T& v) { Write(&v, sizeof(T)); return *this; }
    template <class T> CArchive& Get(T& v) { Read(&v, sizeof(T)); return *this; }
    void WriteBuffer();

    CFile* m_pFile;
    UINT m_nMode;
    BYTE* m_lpBuf;
    UINT m_nBufSize;
    UINT m_nBufUsed;
};
