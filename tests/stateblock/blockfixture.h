// White-box fixtures of the state-block tests: a windowless chart of a kind
// registered under its handle, its block as bytes, and a block made from bytes.
#pragma once
#include <windows.h>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>
#include "charts/pgraph.h"
#include "charts/piechart.h"
#include "engine/basegrph.h"

namespace blocktest {

using Bytes = std::vector<BYTE>;

// A windowless chart made by OVcreate, with its defaults; destroyed with the object.
class Chart {
public:
    explicit Chart(DWORD nKind);
    ~Chart();
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;

    HWND Handle() const { return m_h; }
    RBaseEnt& Base() const { return *m_pChart; }
    BaseGrph& Graph() const { return *static_cast<BaseGrph*>(m_pChart); }
    PGraph& Polar() const { return *static_cast<PGraph*>(m_pChart); }
    PieChart& Pie() const { return *static_cast<PieChart*>(m_pChart); }

    // The block of OVstore (or OVstorepartial); empty when the store failed.
    Bytes Store(bool bPartial = false) const;
    // OVload (or OVloadpartial) of a block holding the bytes, padded with
    // nExtra further bytes of 0xCD.
    BOOL Load(const Bytes& block, bool bPartial = false, size_t nExtra = 0) const;

private:
    HWND m_h = NULL;
    RBaseEnt* m_pChart = nullptr;
};

// A movable global block holding the bytes; null for none.
HGLOBAL MakeBlock(const BYTE* pBytes, size_t nBytes);

// Little-endian reads at an offset of a block.
inline int32_t Int32At(const Bytes& b, size_t nOffset)
{
    int32_t v = 0;
    if (nOffset + 4 <= b.size())
        std::memcpy(&v, &b[nOffset], 4);
    return v;
}

inline uint16_t Word16At(const Bytes& b, size_t nOffset)
{
    uint16_t v = 0;
    if (nOffset + 2 <= b.size())
        std::memcpy(&v, &b[nOffset], 2);
    return v;
}

inline std::string TextAt(const Bytes& b, size_t nOffset, size_t nLength)
{
    return nOffset + nLength <= b.size() ? std::string((const char*)&b[nOffset], nLength) : std::string();
}

// Where the kinds' blocks differ in their number of common parts and own parts.
const DWORD kKinds[] = { OVOT_GRAPH, OVOT_PIECHART, OVOT_SGRAPH, OVOT_PGRAPH };

} // namespace blocktest
