// CHotSpotArray: the clickable regions (HOTSPOT records) registered while an
// image is drawn and searched by the hit test; never holds m_nLimit records.
#pragma once
#include "classlib/collections.h"
#include "ovgraphs.h"

class CHotSpotArray : public OvArrayT<HOTSPOT> {
    DECLARE_DYNAMIC(CHotSpotArray)
public:
    CHotSpotArray() : m_nLimit(4294967246u) {}

    // Appends a copy and returns its index; 0 without adding when the array
    // would reach m_nLimit records.
    int Add(const HOTSPOT& spot);
    // As the value arrays' SetSize; nothing at all when n >= m_nLimit (unsigned).
    void SetSize(int nNewSize, int nGrowBy = -1);
    // Nothing when i + 1 records would reach m_nLimit (unsigned).
    void SetAtGrow(int i, const HOTSPOT& spot);
    void RemoveAll() { SetSize(0); }

protected:
    UINT m_nLimit;
};
