// Value arrays: archive forms, row shifting and the index-list operations.
#include "framework/valuearrays.h"
#include "classlib/file.h"
#include <cstring>

IMPLEMENT_SERIAL(NCFloatArray, CObject, 0)
IMPLEMENT_SERIAL(NCDoubleArray, CObject, 0)
IMPLEMENT_SERIAL(NCUIntArray, CObject, 0)

namespace {

// Shifts each row in place. With two new values 8 9 the row 1 2 3 4 becomes 3 4 8 9 at the end, or
// 8 9 1 2 at the start. pSource must not point into the array, since rows are overwritten as the
// loop goes.
template <class T>
void ShiftRows(T* pData, int nSize, const T* pSource, int nRows, int nRowLength, int nNewCount,
               BOOL bAtEnd)
{
    if (!pData || !pSource || nRows < 1 || nNewCount < 1 || nNewCount > nRowLength)
        return;
    // The product is formed in 64 bits so that it cannot wrap and pass the test. Elements beyond
    // the last full row stay as they are.
    if ((long long)nRows * nRowLength > nSize)
        return;
    const int nKeep = nRowLength - nNewCount;
    for (int r = 0; r < nRows; ++r) {
        T* row = pData + (size_t)r * nRowLength;
        const T* src = pSource + (size_t)r * nNewCount;
        if (bAtEnd) {
            // The old and new places of the kept values can overlap, so this needs memmove, and it
            // must come before the new values overwrite them.
            std::memmove(row, row + nNewCount, (size_t)nKeep * sizeof(T));
            std::memcpy(row + nKeep, src, (size_t)nNewCount * sizeof(T));
        } else {
            std::memmove(row + nNewCount, row, (size_t)nKeep * sizeof(T));
            std::memcpy(row, src, (size_t)nNewCount * sizeof(T));
        }
    }
}

}  // namespace

void NCFloatArray::Serialize(CArchive& ar)
{
    SerializeCounted(ar, 2);
}

void NCFloatArray::ShiftAppend(const float* pSource, int nRows, int nRowLength, int nNewCount,
                               BOOL bAtEnd)
{
    ShiftRows(m_pData, m_nSize, pSource, nRows, nRowLength, nNewCount, bAtEnd);
}

void NCDoubleArray::Serialize(CArchive& ar)
{
    SerializeCounted(ar, 2);
}

void NCDoubleArray::ShiftAppend(const double* pSource, int nRows, int nRowLength, int nNewCount,
                                BOOL bAtEnd)
{
    ShiftRows(m_pData, m_nSize, pSource, nRows, nRowLength, nNewCount, bAtEnd);
}

void NCUIntArray::Serialize(CArchive& ar)
{
    SerializeCounted(ar, 4);
}

void NCUIntArray::RemoveAt(int i, int nCount)
{
    if (!InRange(i) || nCount < 1)
        return;
    // Compared by subtraction, since i + nCount could overflow. In an array of 5, removing 4 from
    // index 3 removes 2 and leaves 3.
    if (nCount > m_nSize - i)
        nCount = m_nSize - i;
    std::memmove(m_pData + i, m_pData + i + nCount, (size_t)(m_nSize - i - nCount) * sizeof(UINT));
    m_nSize -= nCount;
}

void NCUIntArray::Copy(const NCUIntArray& other)
{
    // A self-copy would hand SetFromBuffer the array's own buffer as its source.
    if (&other == this)
        return;
    SetFromBuffer(other.GetData(), other.GetSize());
}

int NCUIntArray::Contains(UINT v) const
{
    for (int i = 0; i < m_nSize; ++i) {
        if (m_pData[i] == v)
            return 1;
    }
    return 0;
}
