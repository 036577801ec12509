// What the array accessors do to one array or label list, per element form:
// whole-array exchange (OVvset, OVvget) and one element at a time (the cell
// accessors). The member is reached untyped; each form's operations know its type.
#pragma once
#include <windows.h>
#include <cstddef>

// Element forms at the host's door.
enum class ArrayElement { Float, Double, UInt, Colour, Label };

struct ArrayOps {
    ArrayElement element;
    size_t nElementBytes;   // bytes of one element; 0 for labels (texts)

    // The member becomes nCount elements (labels) of pData; nCount < 0 leaves it.
    void (*pfnSetAll)(void* pMember, const void* pData, LONG nCount);
    // Bytes the whole value takes in the host's buffer.
    long long (*pfnByteSize)(void* pMember);
    // Writes the whole value, nBytes as pfnByteSize gave them, into pDest.
    void (*pfnCopyAll)(void* pMember, void* pDest, long long nBytes);
    // Elements (labels) held.
    int (*pfnCount)(void* pMember);
    // Element i from pData; the member grows to i + 1 elements first when shorter.
    void (*pfnStoreAt)(void* pMember, int i, const void* pData);
    // Elements beyond the member read as 0 or the empty label.
    void (*pfnReadAt)(void* pMember, int i, void* pDest);
    void (*pfnResize)(void* pMember, int n);
    // The number of elements the host's element at pData names (truncated toward
    // zero); negative when it names none.
    long long (*pfnReadCount)(const void* pData);
};

extern const ArrayOps g_FloatArrayOps, g_DoubleArrayOps, g_UIntArrayOps, g_ColourArrayOps,
    g_LabelArrayOps;

// The operations of a member's type.
class NCFloatArray;
class NCDoubleArray;
class NCUIntArray;
class NCDWordArray;
class NCLabelArray;
constexpr const ArrayOps* OpsOf(const NCFloatArray*) { return &g_FloatArrayOps; }
constexpr const ArrayOps* OpsOf(const NCDoubleArray*) { return &g_DoubleArrayOps; }
constexpr const ArrayOps* OpsOf(const NCUIntArray*) { return &g_UIntArrayOps; }
constexpr const ArrayOps* OpsOf(const NCDWordArray*) { return &g_ColourArrayOps; }
constexpr const ArrayOps* OpsOf(const NCLabelArray*) { return &g_LabelArrayOps; }

// Labels stored through a cell keep this many characters of the host's text.
constexpr int kCellLabelChars = 48;
