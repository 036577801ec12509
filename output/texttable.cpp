// The text table of a text export: cell texts in one movable block that grows
// in 32 KB steps, never letting a cell straddle a 64 KB boundary, and an index
// of their offsets that grows in 16 KB steps.
#include "framework/rbaseent.h"
#include "classlib/exceptions.h"
#include <cstring>

namespace {

const long long kStartBytes = 4096;
const long long kTextGrowth = 32768;
const long long kTextHeadroom = 3072;
const long long kIndexGrowth = 16384;
const long long kSegment = 65536;
const long long kSegmentMargin = 1024;
// Sizes stay well inside what the 32-bit fields and the allocator can hold.
const long long kMaxBlock = 0x40000000;

// A movable, locked block of nBytes; its handle and address, or nothing.
bool AllocLocked(long long nBytes, HGLOBAL& hBlock, void*& pBlock)
{
    hBlock = ::GlobalAlloc(GMEM_MOVEABLE, (SIZE_T)nBytes);
    pBlock = hBlock ? ::GlobalLock(hBlock) : NULL;
    if (!pBlock && hBlock) {
        ::GlobalFree(hBlock);
        hBlock = NULL;
    }
    return pBlock != NULL;
}

// Grows the locked block by nStep until nNeeded fits below its size less the
// headroom; the block stays valid and locked when growing fails (raised then).
template <class P>
void GrowLocked(HGLOBAL& hBlock, P*& pBlock, int& nSize, long long nNeeded, long long nHeadroom,
                long long nStep)
{
    while (nNeeded >= (long long)nSize - nHeadroom) {
        const long long nNew = (long long)nSize + nStep;
        if (nNew > kMaxBlock)
            AfxThrowMemoryException();
        ::GlobalUnlock(hBlock);
        HGLOBAL hNew = ::GlobalReAlloc(hBlock, (SIZE_T)nNew, GMEM_MOVEABLE);
        if (hNew)
            hBlock = hNew;
        pBlock = static_cast<P*>(::GlobalLock(hBlock));
        if (!hNew || !pBlock)
            AfxThrowMemoryException();
        nSize = (int)::GlobalSize(hBlock);
    }
}

void FreeLocked(HGLOBAL& hBlock) noexcept
{
    if (!hBlock)
        return;
    ::GlobalUnlock(hBlock);
    ::GlobalFree(hBlock);
    hBlock = NULL;
}

} // namespace

BOOL RBaseEnt::StartTextTable()
{
    FreeTextTable();
    void* pText = NULL;
    void* pIndex = NULL;
    if (!AllocLocked(kStartBytes, m_hTextBlock, pText) || !AllocLocked(kStartBytes, m_hCellIndex, pIndex)) {
        FreeTextTable();
        return FALSE;
    }
    m_pTextBlock = static_cast<LPSTR>(pText);
    m_pCellIndex = static_cast<LPDWORD>(pIndex);
    m_nTextBlockSize = (int)::GlobalSize(m_hTextBlock);
    m_nCellIndexSize = (int)::GlobalSize(m_hCellIndex);
    m_nTextUsed = 0;
    m_nCellCount = 0;
    m_nTextTotal = 0;
    m_nTextSegment = 1;
    return TRUE;
}

int RBaseEnt::AppendTextCell(LPCSTR lpszText)
{
    if (!m_pTextBlock || !m_pCellIndex)
        AfxThrowMemoryException();
    if (!lpszText)
        lpszText = "";
    const long long n = (long long)std::strlen(lpszText) + 1;
    // A cell that does not fit between the margins of one segment never fits.
    if (n >= kSegment - 2 * kSegmentMargin)
        AfxThrowMemoryException();
    long long nStart = m_nTextUsed;
    int nSegment = m_nTextSegment;
    if (nStart + n >= nSegment * kSegment - kSegmentMargin) {
        nStart = nSegment * kSegment + kSegmentMargin;
        ++nSegment;
    }
    // Grown after the skip, so that the cell's whole place lies in the block.
    GrowLocked(m_hTextBlock, m_pTextBlock, m_nTextBlockSize, nStart + n, kTextHeadroom, kTextGrowth);
    GrowLocked(m_hCellIndex, m_pCellIndex, m_nCellIndexSize, ((long long)m_nCellCount + 1) * 4, 0,
               kIndexGrowth);
    m_nTextSegment = nSegment;
    m_pCellIndex[m_nCellCount++] = (DWORD)nStart;
    std::memcpy(m_pTextBlock + nStart, lpszText, (size_t)n);
    m_nTextUsed = (int)(nStart + n);
    m_nTextTotal += (int)n;
    return 1;
}

LPCSTR RBaseEnt::GetTextCell(int n, int* pnLength) const
{
    if (pnLength)
        *pnLength = 0;
    if (!m_pTextBlock || !m_pCellIndex || n < 0 || n >= m_nCellCount)
        return NULL;
    const DWORD dwOffset = m_pCellIndex[n];
    if (dwOffset >= (DWORD)m_nTextUsed)
        return NULL;
    LPCSTR pCell = m_pTextBlock + dwOffset;
    if (pnLength) {
        const void* pEnd = std::memchr(pCell, 0, (size_t)(m_nTextUsed - dwOffset));
        *pnLength = pEnd ? (int)(static_cast<LPCSTR>(pEnd) - pCell) : m_nTextUsed - (int)dwOffset;
    }
    return pCell;
}

void RBaseEnt::FreeTextTable() noexcept
{
    FreeLocked(m_hTextBlock);
    FreeLocked(m_hCellIndex);
    m_pTextBlock = NULL;
    m_pCellIndex = NULL;
    m_nTextUsed = m_nCellCount = m_nTextBlockSize = m_nCellIndexSize = m_nTextSegment = m_nTextTotal = 0;
}
