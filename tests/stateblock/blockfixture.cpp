/*
 * Wraps the library's create, store and load calls so that tests can handle state blocks as byte
 * vectors. Store copies a block out and frees it, while Load builds a fresh one through MakeBlock
 * and hands it in. The chart belongs to its wrapper from construction to destruction.
 */
#include "blockfixture.h"
#include <stdexcept>
#include "interface/chartlookup.h"
#include "ovgraphs.h"

namespace blocktest {

Chart::Chart(DWORD nKind)
{
    const RECT rc = { 0, 0, 400, 300 };
    m_h = OVcreate(nKind, 0, &rc, NULL, 1);
    m_pChart = FindRegisteredChart(m_h);
    if (!m_pChart)   // the test fails here instead of on a null chart
        throw std::runtime_error("no chart of kind " + std::to_string(nKind));
}

Chart::~Chart()
{
    if (m_h)
        OVdestroy(m_h);
}

Bytes Chart::Store(bool bPartial) const
{
    HGLOBAL hBlock = NULL;
    DWORD dwSize = 0;
    BOOL bStored = bPartial ? OVstorepartial(m_h, &hBlock, &dwSize) : OVstore(m_h, &hBlock, &dwSize);
    Bytes bytes;
    if (!bStored || !hBlock)
        return bytes;
    const BYTE* p = static_cast<const BYTE*>(GlobalLock(hBlock));
    // Takes the size reported by the store, since the allocation itself may be larger.
    if (p)
        bytes.assign(p, p + dwSize);
    GlobalUnlock(hBlock);
    GlobalFree(hBlock);
    return bytes;
}

BOOL Chart::Load(const Bytes& block, bool bPartial, size_t nExtra) const
{
    Bytes padded(block);
    padded.insert(padded.end(), nExtra, 0xCD);
    HGLOBAL hBlock = MakeBlock(padded.data(), padded.size());
    BOOL bLoaded = bPartial ? OVloadpartial(m_h, &hBlock) : OVload(m_h, &hBlock);
    // The load receives the variable's address, so the handle is tested again before it is freed.
    if (hBlock)
        GlobalFree(hBlock);
    return bLoaded;
}

HGLOBAL MakeBlock(const BYTE* pBytes, size_t nBytes)
{
    HGLOBAL hBlock = GlobalAlloc(GMEM_MOVEABLE, nBytes);
    if (!hBlock)
        return NULL;
    void* p = GlobalLock(hBlock);
    if (p && nBytes)
        std::memcpy(p, pBytes, nBytes);
    GlobalUnlock(hBlock);
    return hBlock;
}

} // namespace blocktest
