// A file whose first writes come out short: each writes half of what it is
// given and fails, as a full or damaged disk would.
#pragma once
#include "classlib/file.h"

class ShortWriteFile : public CFile {
public:
    explicit ShortWriteFile(int nShortWrites) : m_nShortWrites(nShortWrites) {}
    void Write(const void* lpBuf, UINT nCount) override
    {
        if (m_nShortWrites > 0) {
            --m_nShortWrites;
            CFile::Write(lpBuf, nCount / 2);
            AfxThrowFileException(CFileException::diskFull);
        }
        CFile::Write(lpBuf, nCount);
    }

private:
    int m_nShortWrites;
};
