// The block chain, the array archive form and the arrays' run-time records.
#include "classlib/collections.h"
#include "classlib/file.h"

// Registers the array classes with the run-time class system and defines the out-of-line parts of
// the collections. Create pushes each new block on the head of a chain, and FreeDataChain walks on
// from the block it is called on. An array is archived as a count followed by its raw elements;
// loading checks the count and the bytes available before it gives up the old contents.
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_DYNAMIC(CUIntArray, CObject)
IMPLEMENT_DYNAMIC(CWordArray, CObject)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)

CPlex* CPlex::Create(CPlex*& pHead, UINT nMax, UINT cbElement)
{
    size_t nBytes = OvCheckedAdd(sizeof(CPlex), OvCheckedMul(nMax, cbElement));
    CPlex* p = static_cast<CPlex*>(OvAlloc(nBytes));
    p->pNext = pHead;
    pHead = p;
    return p;
}

void CPlex::FreeDataChain() noexcept
{
    CPlex* p = this;
    while (p) {
        // The link is read before freeing, because p->pNext lies inside the block that OvFree
        // releases.
        CPlex* pNext = p->pNext;
        OvFree(p);
        p = pNext;
    }
}

template <class T>
void OvArrayT<T>::SerializeCounted(CArchive& ar, int nCountBytes)
{
    if (ar.IsStoring()) {
        if (nCountBytes == 2) {
            // A 16-bit count cannot describe more; a cut count would corrupt the stream.
            if (m_nSize > 0xFFFF)
                AfxThrowArchiveException(CArchiveException::badIndex);
            ar << (WORD)m_nSize;
        } else {
            ar << (DWORD)m_nSize;
        }
        if (m_nSize > 0)
            ar.Write(m_pData, (UINT)OvCheckedArrayBytes((size_t)m_nSize, sizeof(T)));
        return;
    }
    DWORD nCount = 0;
    if (nCountBytes == 2) {
        WORD w = 0;
        ar >> w;
        nCount = w;
    } else {
        ar >> nCount;
    }
    if (nCount > (DWORD)INT_MAX)
        AfxThrowArchiveException(CArchiveException::badIndex);
    size_t nBytes = OvCheckedArrayBytes(nCount, sizeof(T));
    ar.EnsureAvailable(nBytes);
    // Dropping the old block first makes the next SetSize allocate exactly nCount elements, with
    // no growth room and no copy of values about to be overwritten.
    SetSize(0);
    if (nCount == 0)
        return;
    SetSize((int)nCount);
    ar.Read(m_pData, (UINT)nBytes);
}

template void OvArrayT<DWORD>::SerializeCounted(CArchive&, int);
template void OvArrayT<UINT>::SerializeCounted(CArchive&, int);
template void OvArrayT<float>::SerializeCounted(CArchive&, int);
template void OvArrayT<double>::SerializeCounted(CArchive&, int);

void CDWordArray::Serialize(CArchive& ar)
{
    SerializeCounted(ar, 2);
}
