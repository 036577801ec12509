// Labels sorted by the characters they hold, whatever their order: text
// extents on the measuring context add up the characters' advance widths
// (no kerning, no character extra), so labels holding the same characters
// measure the same and only the first of them needs measuring.
#pragma once
#include <windows.h>
#include <cstdint>
#include <vector>

class CLabelCharacterSets {
public:
    // Records the characters of a label (null counts as empty); true when no
    // earlier label held the same ones.
    bool AddIsNew(LPCSTR lpszText);

private:
    struct Entry {
        uint64_t nHash;
        size_t nOffset;  // of the sorted characters in m_aKeys
        size_t nLength;
    };
    void Grow();
    bool Find(uint64_t nHash, const char* pKey, size_t nLength, size_t& nSlot) const;

    std::vector<Entry> m_aEntries;   // open addressing; nLength SIZE_MAX marks a free slot
    std::vector<char> m_aKeys;
    std::vector<char> m_aSorted;     // the label being looked up
    size_t m_nUsed = 0;
};
