// Collections of the class library: the block chain CPlex and the growable
// arrays of plain values (CDWordArray, CUIntArray, CWordArray, CPtrArray).
#pragma once
#include "classlib/object.h"
#include "classlib/exceptions.h"
#include "classlib/types.h"
#include <algorithm>
#include <climits>
#include <cstring>
#include <type_traits>

class CArchive;

// A chain of raw blocks, each holding a fixed number of equal elements.
// Blocks are only ever freed all together.
struct alignas(8) CPlex {
    CPlex* pNext;

    void* data() { return this + 1; }
    // Allocates a block of nMax elements of cbElement bytes and puts it at the
    // head of the chain; raises CMemoryException on failure or overflow.
    static CPlex* Create(CPlex*& pHead, UINT nMax, UINT cbElement);
    // Frees this block and every block after it.
    void FreeDataChain() noexcept;
};

// Growable array of plain values with bounded reads: an index outside the array
// reads as zero and a write outside it is ignored. Sizes are 32-bit signed;
// growth past the allocation reallocates with spare room of at least m_nGrowBy
// and at least half the old allocation, so that adding one by one stays linear.
// Spare room added when an allocation of nMaxSize elements overflows: geometric,
// never less than the array's own grow-by.
inline long long OvGrowthStep(int nMaxSize, int nGrowBy)
{
    return std::max<long long>(std::max(nGrowBy, 4), nMaxSize / 2);
}

template <class T>
class OvArrayT : public CObject {
    static_assert(std::is_trivially_copyable<T>::value, "plain values only");
public:
    OvArrayT() {}
    ~OvArrayT() override { OvFree(m_pData); }
    OvArrayT(const OvArrayT&) = delete;
    OvArrayT& operator=(const OvArrayT&) = delete;

    int GetSize() const { return m_nSize; }
    int GetCount() const { return m_nSize; }
    int GetUpperBound() const { return m_nSize - 1; }
    BOOL IsEmpty() const { return m_nSize == 0; }

    // A negative size is ignored; a grow-by other than -1 replaces m_nGrowBy first.
    void SetSize(int nNewSize, int nGrowBy = -1) { SetSizeCapped(nNewSize, nGrowBy, INT_MAX); }
    void RemoveAll() { SetSize(0); }

    T GetAt(int i) const { return InRange(i) ? m_pData[i] : T(); }
    void SetAt(int i, T value)
    {
        if (InRange(i))
            m_pData[i] = value;
    }
    // Grows the array to i + 1 elements when needed; a negative index is ignored.
    void SetAtGrow(int i, T value)
    {
        if (i < 0)
            return;
        if (i >= m_nSize) {
            if (i == INT_MAX)
                AfxThrowMemoryException();
            SetSize(i + 1);
        }
        m_pData[i] = value;
    }
    int Add(T value)
    {
        int nIndex = m_nSize;
        SetAtGrow(nIndex, value);
        return nIndex;
    }
    // Unchecked: callers stay within 0 .. size - 1.
    T& ElementAt(int i) { return m_pData[i]; }
    const T& ElementAt(int i) const { return m_pData[i]; }
    T& operator[](int i) { return m_pData[i]; }
    T operator[](int i) const { return GetAt(i); }
    T* GetData() { return m_pData; }
    const T* GetData() const { return m_pData; }

    // Copies every element to pBuffer, which holds room for GetSize() elements.
    void CopyTo(T* pBuffer) const
    {
        if (pBuffer && m_nSize > 0)
            std::memcpy(pBuffer, m_pData, (size_t)m_nSize * sizeof(T));
    }
    // Exchanges the contents and growth step with other; never raises, so that a
    // prepared copy can replace an array at once.
    void Swap(OvArrayT& other) noexcept
    {
        std::swap(m_pData, other.m_pData);
        std::swap(m_nSize, other.m_nSize);
        std::swap(m_nMaxSize, other.m_nMaxSize);
        std::swap(m_nGrowBy, other.m_nGrowBy);
    }
    // n < 0: nothing changes; else the array becomes exactly the n values of
    // pBuffer. The values are gathered aside first, so that an array that cannot
    // be allocated leaves the one held as it was.
    void SetFromBuffer(const T* pBuffer, int n)
    {
        if (n < 0 || (n > 0 && !pBuffer))
            return;
        OvArrayT fresh;
        fresh.m_nGrowBy = m_nGrowBy;
        if (n > 0) {
            fresh.SetSize(n);
            std::memcpy(fresh.m_pData, pBuffer, (size_t)n * sizeof(T));
        }
        Swap(fresh);
    }

protected:
    bool InRange(int i) const { return i >= 0 && i < m_nSize; }
    // SetSize whose allocation never exceeds nMaxAlloc elements.
    void SetSizeCapped(int nNewSize, int nGrowBy, int nMaxAlloc);
    // Archive form: the count (2 or 4 bytes, little-endian) then the elements as held.
    // Storing more elements than a 16-bit count holds raises CArchiveException.
    void SerializeCounted(CArchive& ar, int nCountBytes);

    T* m_pData = nullptr;
    int m_nSize = 0;
    int m_nMaxSize = 0;
    int m_nGrowBy = 0;
};

template <class T>
void OvArrayT<T>::SetSizeCapped(int nNewSize, int nGrowBy, int nMaxAlloc)
{
    if (nNewSize < 0)
        return;
    if (nGrowBy != -1)
        m_nGrowBy = nGrowBy;
    if (nNewSize == 0) {
        OvFree(m_pData);
        m_pData = nullptr;
        m_nSize = m_nMaxSize = 0;
        return;
    }
    if (nNewSize <= m_nMaxSize) {
        if (nNewSize > m_nSize)
            std::memset((void*)(m_pData + m_nSize), 0, (size_t)(nNewSize - m_nSize) * sizeof(T));
        m_nSize = nNewSize;
        return;
    }
    long long nAlloc = nNewSize;
    if (m_pData)
        nAlloc = std::max<long long>(nAlloc, (long long)m_nMaxSize + OvGrowthStep(m_nMaxSize, m_nGrowBy));
    if (nAlloc > nMaxAlloc)
        nAlloc = std::max<long long>(nMaxAlloc, nNewSize);
    T* pNew = static_cast<T*>(OvAlloc(OvCheckedArrayBytes((size_t)nAlloc, sizeof(T))));
    if (m_nSize > 0)
        std::memcpy((void*)pNew, m_pData, (size_t)m_nSize * sizeof(T));
    std::memset((void*)(pNew + m_nSize), 0, (size_t)(nAlloc - m_nSize) * sizeof(T));
    OvFree(m_pData);
    m_pData = pNew;
    m_nMaxSize = (int)nAlloc;
    m_nSize = nNewSize;
}

// Array of 32-bit words; archive form: 16-bit count, then the 32-bit values.
class CDWordArray : public OvArrayT<DWORD> {
    DECLARE_SERIAL(CDWordArray)
public:
    void Serialize(CArchive& ar) override;
};

class CUIntArray : public OvArrayT<UINT> {
    DECLARE_DYNAMIC(CUIntArray)
};

class CWordArray : public OvArrayT<WORD> {
    DECLARE_DYNAMIC(CWordArray)
};

// Array of untyped pointers; it does not own what they point to.
class CPtrArray : public OvArrayT<void*> {
    DECLARE_DYNAMIC(CPtrArray)
};
