// The character sets of labels, kept in a hash table with the sorted
// characters themselves, so that only equal sets ever match.
#include "framework/labelcharsets.h"
#include <algorithm>
#include <cstring>

namespace {

const size_t kFree = (size_t)-1;
const size_t kFirstTableSize = 64;  // a power of two

uint64_t HashOf(const char* p, size_t n)
{
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (size_t i = 0; i < n; ++i)
        h = (h ^ (unsigned char)p[i]) * 1099511628211ull;
    return h;
}

} // namespace

bool CLabelCharacterSets::Find(uint64_t nHash, const char* pKey, size_t nLength,
                               size_t& nSlot) const
{
    const size_t nMask = m_aEntries.size() - 1;
    for (nSlot = (size_t)nHash & nMask;; nSlot = (nSlot + 1) & nMask) {
        const Entry& e = m_aEntries[nSlot];
        if (e.nLength == kFree)
            return false;
        if (e.nHash == nHash && e.nLength == nLength &&
            std::memcmp(m_aKeys.data() + e.nOffset, pKey, nLength) == 0)
            return true;
    }
}

void CLabelCharacterSets::Grow()
{
    std::vector<Entry> aOld;
    aOld.swap(m_aEntries);
    m_aEntries.assign(aOld.empty() ? kFirstTableSize : aOld.size() * 2, Entry{0, 0, kFree});
    const size_t nMask = m_aEntries.size() - 1;
    for (const Entry& e : aOld) {
        if (e.nLength == kFree)
            continue;
        size_t nSlot = (size_t)e.nHash & nMask;
        while (m_aEntries[nSlot].nLength != kFree)
            nSlot = (nSlot + 1) & nMask;
        m_aEntries[nSlot] = e;
    }
}

bool CLabelCharacterSets::AddIsNew(LPCSTR lpszText)
{
    const char* p = lpszText ? lpszText : "";
    const size_t nLength = std::strlen(p);
    m_aSorted.assign(p, p + nLength);
    std::sort(m_aSorted.begin(), m_aSorted.end());
    const char* pKey = m_aSorted.data();
    const uint64_t nHash = HashOf(pKey, nLength);

    // At most half full, so a free slot always ends the probe.
    if ((m_nUsed + 1) * 2 > m_aEntries.size())
        Grow();
    size_t nSlot = 0;
    if (Find(nHash, pKey, nLength, nSlot))
        return false;
    m_aEntries[nSlot] = Entry{nHash, m_aKeys.size(), nLength};
    m_aKeys.insert(m_aKeys.end(), pKey, pKey + nLength);
    ++m_nUsed;
    return true;
}
