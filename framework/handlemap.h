// Hash map from a 32-bit window or chart handle to a small value, the shape
// shared by the handle registry and the help-context map: 17 buckets chosen
// by (key >> 4), associations taken from blocks of the class library's block
// allocator, iteration bucket by bucket from the start position.
#pragma once
#include <windows.h>
#include <cstring>
#include <type_traits>
#include "classlib/object.h"
#include "classlib/collections.h"
#include "classlib/exceptions.h"
#include "classlib/types.h"

template <class VALUE>
class CMapHWndTo : public CObject {
    static_assert(std::is_trivially_copyable<VALUE>::value, "plain values only");
public:
    struct CAssoc {
        CAssoc* pNext;
        UINT nHashValue;   // index of the bucket that holds it
        HWND key;
        VALUE value;
    };

    explicit CMapHWndTo(int nBlockSize)
        : m_pHashTable(NULL), m_nHashTableSize(kDefaultHashSize), m_nCount(0), m_pFreeList(NULL),
          m_pBlocks(NULL), m_nBlockSize(nBlockSize > 0 ? nBlockSize : kDefaultBlockSize)
    {
    }
    ~CMapHWndTo() override { RemoveAll(); }
    CMapHWndTo(const CMapHWndTo&) = delete;
    CMapHWndTo& operator=(const CMapHWndTo&) = delete;

    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    static UINT HashKey(HWND key) { return (UINT)(UINT_PTR)key >> 4; }

    // Leaves rValue untouched when the key is absent.
    BOOL Lookup(HWND key, VALUE& rValue) const
    {
        UINT nHash;
        CAssoc* pAssoc = GetAssocAt(key, nHash);
        if (!pAssoc)
            return FALSE;
        rValue = pAssoc->value;
        return TRUE;
    }

    // The key's value, inserted as zero when absent; raises CMemoryException.
    VALUE& operator[](HWND key)
    {
        UINT nHash;
        CAssoc* pAssoc = GetAssocAt(key, nHash);
        if (pAssoc)
            return pAssoc->value;
        if (!m_pHashTable)
            InitHashTable(m_nHashTableSize);
        pAssoc = NewAssoc();
        pAssoc->nHashValue = nHash;
        pAssoc->key = key;
        pAssoc->pNext = m_pHashTable[nHash];
        m_pHashTable[nHash] = pAssoc;
        return pAssoc->value;
    }

    void SetAt(HWND key, VALUE newValue) { (*this)[key] = newValue; }

    BOOL RemoveKey(HWND key)
    {
        if (!m_pHashTable)
            return FALSE;
        CAssoc** ppLink = &m_pHashTable[HashKey(key) % m_nHashTableSize];
        for (CAssoc* pAssoc = *ppLink; pAssoc; ppLink = &pAssoc->pNext, pAssoc = *ppLink) {
            if (pAssoc->key == key) {
                *ppLink = pAssoc->pNext;
                FreeAssoc(pAssoc);
                return TRUE;
            }
        }
        return FALSE;
    }

    void RemoveAll()
    {
        OvFree(m_pHashTable);
        m_pHashTable = NULL;
        m_nCount = 0;
        m_pFreeList = NULL;
        if (m_pBlocks)
            m_pBlocks->FreeDataChain();
        m_pBlocks = NULL;
    }

    POSITION GetStartPosition() const { return m_nCount == 0 ? NULL : BEFORE_START_POSITION; }

    // The association at rNextPosition, and the position after it (null at the end).
    void GetNextAssoc(POSITION& rNextPosition, HWND& rKey, VALUE& rValue) const
    {
        CAssoc* pAssoc = (CAssoc*)rNextPosition;
        if (pAssoc == (CAssoc*)BEFORE_START_POSITION)
            pAssoc = FirstInBucketsFrom(0);
        if (!pAssoc) {
            rNextPosition = NULL;
            return;
        }
        CAssoc* pNext = pAssoc->pNext;
        if (!pNext)
            pNext = FirstInBucketsFrom(pAssoc->nHashValue + 1);
        rNextPosition = (POSITION)pNext;
        rKey = pAssoc->key;
        rValue = pAssoc->value;
    }

    // Replaces the bucket table by an empty one of nHashSize buckets.
    void InitHashTable(UINT nHashSize)
    {
        if (nHashSize == 0)
            nHashSize = kDefaultHashSize;
        CAssoc** pTable = (CAssoc**)OvAlloc(OvCheckedMul(nHashSize, sizeof(CAssoc*)));
        memset(pTable, 0, nHashSize * sizeof(CAssoc*));
        OvFree(m_pHashTable);
        m_pHashTable = pTable;
        m_nHashTableSize = nHashSize;
    }

protected:
    enum { kDefaultHashSize = 17, kDefaultBlockSize = 10 };

    // The association of the key and, always, the key's bucket index.
    CAssoc* GetAssocAt(HWND key, UINT& nHash) const
    {
        nHash = HashKey(key) % m_nHashTableSize;
        if (!m_pHashTable)
            return NULL;
        for (CAssoc* pAssoc = m_pHashTable[nHash]; pAssoc; pAssoc = pAssoc->pNext) {
            if (pAssoc->key == key)
                return pAssoc;
        }
        return NULL;
    }

    CAssoc* NewAssoc()
    {
        if (!m_pFreeList) {
            CPlex* pBlock = CPlex::Create(m_pBlocks, (UINT)m_nBlockSize, sizeof(CAssoc));
            CAssoc* pFirst = (CAssoc*)pBlock->data();
            for (int i = m_nBlockSize - 1; i >= 0; i--) {   // the first is taken first
                pFirst[i].pNext = m_pFreeList;
                m_pFreeList = &pFirst[i];
            }
        }
        CAssoc* pAssoc = m_pFreeList;
        m_pFreeList = pAssoc->pNext;
        m_nCount++;
        pAssoc->key = NULL;
        pAssoc->value = VALUE();
        return pAssoc;
    }

    void FreeAssoc(CAssoc* pAssoc)
    {
        pAssoc->pNext = m_pFreeList;
        m_pFreeList = pAssoc;
        m_nCount--;
    }

    CAssoc* FirstInBucketsFrom(UINT nBucket) const
    {
        if (!m_pHashTable)
            return NULL;
        for (; nBucket < m_nHashTableSize; nBucket++) {
            if (m_pHashTable[nBucket])
                return m_pHashTable[nBucket];
        }
        return NULL;
    }

    CAssoc** m_pHashTable;
    UINT m_nHashTableSize;
    int m_nCount;
    CAssoc* m_pFreeList;
    CPlex* m_pBlocks;
    int m_nBlockSize;
};
