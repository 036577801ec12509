// The chart objects' value arrays: data values (NCFloatArray, NCDoubleArray),
// index and code lists (NCUIntArray) and colour lists (NCDWordArray).
// Reads outside an array give 0; their archive forms are part of the state block.
#pragma once
#include "classlib/collections.h"

class NCFloatArray : public OvArrayT<float> {
    DECLARE_SERIAL(NCFloatArray)
public:
    // Archive form: 16-bit count, then the single-precision values.
    void Serialize(CArchive& ar) override;
    // The array holds nRows rows of nRowLength values. Each row moves by nNewCount
    // and takes nNewCount values from pSource (row r's at pSource[r * nNewCount]):
    // at the end (oldest values drop out) when bAtEnd, else at the start.
    // Nothing happens when nNewCount is outside 1 .. nRowLength or the array is too short.
    void ShiftAppend(const float* pSource, int nRows, int nRowLength, int nNewCount, BOOL bAtEnd);
};

class NCDoubleArray : public OvArrayT<double> {
    DECLARE_SERIAL(NCDoubleArray)
public:
    // Archive form: 16-bit count, then the double-precision values.
    void Serialize(CArchive& ar) override;
    // As NCFloatArray::ShiftAppend.
    void ShiftAppend(const double* pSource, int nRows, int nRowLength, int nNewCount, BOOL bAtEnd);
};

class NCUIntArray : public OvArrayT<UINT> {
    DECLARE_SERIAL(NCUIntArray)
public:
    // Archive form: 32-bit count, then the 32-bit values.
    void Serialize(CArchive& ar) override;
    // Removes up to nCount elements from i; later elements move down.
    void RemoveAt(int i, int nCount = 1);
    // Becomes an element-by-element copy of other.
    void Copy(const NCUIntArray& other);
    // 1 when some element equals v, else 0.
    int Contains(UINT v) const;
};

// Colour lists: the base's growth and archive form (16-bit count, 32-bit values).
class NCDWordArray : public CDWordArray {
};
