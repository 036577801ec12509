// Joins metafiles by their bits: layers set into a frame, each one's object
// slots renumbered the way playback of the joined file fills its table. Far
// cheaper than playing every record into a recorder, which doubled the cost
// of an image of a million segments.
#include <windows.h>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <set>
#include <stdexcept>
#include <vector>
#include "framework/imagelayers.h"
#include "classlib/gdicount.h"

namespace {

static_assert(sizeof(METAHEADER) == 18, "the metafile header is 9 words");

const WORD kHeaderWords = 9;
const WORD kMetafileVersion = 0x0300;
// A metafile held in memory (not on disk).
const WORD kMemoryMetafile = 1;
// A record: its size in words (DWORD), its function (WORD), its parameters.
const size_t kRecordHeadBytes = 6;
const DWORD kEndRecordWords = 3;
const WORD kEndFunction = 0;
// Slot numbers are one word; playback keeps the table below this.
const int kSlotLimit = 0xFFFF;

// Records of the old bitmap objects, which the platform headers leave out.
const WORD kMetaCreateBrush = 0x00F8;
const WORD kMetaCreateBitmapIndirect = 0x02FD;
const WORD kMetaCreateBitmap = 0x06FE;

// What a record does to the object table; the slot is its first parameter.
enum SlotUse : unsigned char { SLOT_NONE, SLOT_CREATE, SLOT_USE, SLOT_DELETE, SLOT_UNMOVABLE };

struct SlotRecord {
    WORD wFunction;
    SlotUse use;
};

const SlotRecord kSlotRecords[] = {
    {META_CREATEPENINDIRECT, SLOT_CREATE},
    {META_CREATEBRUSHINDIRECT, SLOT_CREATE},
    {META_CREATEFONTINDIRECT, SLOT_CREATE},
    {META_CREATEPALETTE, SLOT_CREATE},
    {META_CREATEPATTERNBRUSH, SLOT_CREATE},
    {META_DIBCREATEPATTERNBRUSH, SLOT_CREATE},
    {META_SELECTOBJECT, SLOT_USE},
    {META_SELECTPALETTE, SLOT_USE},
    {META_DELETEOBJECT, SLOT_DELETE},
    // Regions (slots in other parameters, clip state) and the old bitmap
    // objects are left to the record-by-record copy.
    {META_CREATEREGION, SLOT_UNMOVABLE},
    {META_SELECTCLIPREGION, SLOT_UNMOVABLE},
    {META_FILLREGION, SLOT_UNMOVABLE},
    {META_FRAMEREGION, SLOT_UNMOVABLE},
    {META_INVERTREGION, SLOT_UNMOVABLE},
    {META_PAINTREGION, SLOT_UNMOVABLE},
    {kMetaCreateBrush, SLOT_UNMOVABLE},
    {kMetaCreateBitmapIndirect, SLOT_UNMOVABLE},
    {kMetaCreateBitmap, SLOT_UNMOVABLE},
};

// The table above by function number, so a million records cost one look-up each.
class SlotUses {
public:
    SlotUses()
    {
        std::memset(m_aUse, SLOT_NONE, sizeof m_aUse);
        for (const SlotRecord& r : kSlotRecords)
            m_aUse[r.wFunction] = r.use;
    }
    SlotUse Of(WORD wFunction) const { return m_aUse[wFunction]; }

private:
    SlotUse m_aUse[0x10000];
};

const SlotUses& UsesByFunction()
{
    static const SlotUses s_uses;
    return s_uses;
}

// An object table as playback fills it: a new object takes the lowest free slot.
class SlotTable {
public:
    int Take()
    {
        if (!m_free.empty()) {
            const int nSlot = *m_free.begin();
            m_free.erase(m_free.begin());
            return nSlot;
        }
        return m_nEnd++;
    }
    void Give(int nSlot) { m_free.insert(nSlot); }
    // One past the highest slot ever taken.
    int End() const { return m_nEnd; }

private:
    std::set<int> m_free;
    int m_nEnd = 0;
};

WORD ReadWord(const BYTE* p)
{
    WORD w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

DWORD ReadDword(const BYTE* p)
{
    DWORD d;
    std::memcpy(&d, p, sizeof d);
    return d;
}

void WriteWord(BYTE* p, WORD w)
{
    std::memcpy(p, &w, sizeof w);
}

// How one metafile's own slot numbers map onto the joined table.
struct PartSlots {
    SlotTable local;             // the table as the part's recorder filled it
    std::vector<int> joinedOf;   // joined slot of each local slot; -1 when free
};

class Joiner {
public:
    Joiner() : m_uses(UsesByFunction()) {}
    // Room for the bits of every metafile, headers and end records included:
    // more than the joined records need.
    bool Reserve(HMETAFILE hFrame, const HMETAFILE* ahLayers, int nLayers);
    bool ReadFrame(HMETAFILE hFrame);
    // The frame's next records: at most nMax of them, or all that are left.
    bool AppendFrame(size_t nMax);
    bool AppendLayer(HMETAFILE hLayer);
    HMETAFILE Finish();

private:
    bool Walk(BYTE* pBits, size_t& nPos, size_t nEnd, size_t nMax, PartSlots& slots);
    bool MoveSlot(BYTE* pRecord, SlotUse use, PartSlots& slots);

    const SlotUses& m_uses;
    std::unique_ptr<BYTE[]> m_pOut;  // header room, then the joined records
    size_t m_nCapacity = 0;
    size_t m_nUsed = sizeof(METAHEADER);
    SlotTable m_joined;              // the joined metafile's table, over all parts
    DWORD m_nMaxRecord = kEndRecordWords;
    std::vector<BYTE> m_frame;       // the frame's bits, read once
    size_t m_nFramePos = sizeof(METAHEADER);
    size_t m_nFrameEnd = 0;
    PartSlots m_frameSlots;
};

// Where a metafile's records end by a sound header of its bits (cb bytes); 0 when unsound.
size_t RecordsEnd(const BYTE* pBits, UINT cb)
{
    METAHEADER mh;
    std::memcpy(&mh, pBits, sizeof mh);
    if (mh.mtHeaderSize != kHeaderWords || mh.mtSize > cb / 2 || mh.mtSize < kHeaderWords)
        return 0;
    return static_cast<size_t>(mh.mtSize) * 2;
}

bool Joiner::Reserve(HMETAFILE hFrame, const HMETAFILE* ahLayers, int nLayers)
{
    size_t nTotal = sizeof(METAHEADER) + kRecordHeadBytes;
    for (int i = -1; i < nLayers; ++i) {
        const HMETAFILE h = i < 0 ? hFrame : ahLayers[i];
        const UINT cb = h ? ::GetMetaFileBitsEx(h, 0, NULL) : 0;
        if (cb < sizeof(METAHEADER) || cb > UINT_MAX - nTotal)
            return false;
        nTotal += cb;
    }
    m_pOut.reset(new BYTE[nTotal]);
    m_nCapacity = nTotal;
    return true;
}

bool Joiner::ReadFrame(HMETAFILE hFrame)
{
    const UINT cb = ::GetMetaFileBitsEx(hFrame, 0, NULL);
    if (cb < sizeof(METAHEADER))
        return false;
    m_frame.resize(cb);
    if (::GetMetaFileBitsEx(hFrame, cb, m_frame.data()) != cb)
        return false;
    m_nFrameEnd = RecordsEnd(m_frame.data(), cb);
    return m_nFrameEnd != 0;
}

bool Joiner::AppendFrame(size_t nMax)
{
    const size_t nStart = m_nFramePos;
    if (!Walk(m_frame.data(), m_nFramePos, m_nFrameEnd, nMax, m_frameSlots))
        return false;
    const size_t cb = m_nFramePos - nStart;
    if (cb > m_nCapacity - m_nUsed)
        return false;
    std::memcpy(m_pOut.get() + m_nUsed, m_frame.data() + nStart, cb);
    m_nUsed += cb;
    return true;
}

// A layer's bits go where its records belong, so they are copied once: its
// header lands on the last bytes joined so far, which are put back after.
bool Joiner::AppendLayer(HMETAFILE hLayer)
{
    const size_t nAt = m_nUsed - sizeof(METAHEADER);
    const UINT cb = hLayer ? ::GetMetaFileBitsEx(hLayer, 0, NULL) : 0;
    if (cb < sizeof(METAHEADER) || cb > m_nCapacity - nAt)
        return false;
    BYTE* const pAt = m_pOut.get() + nAt;
    BYTE aKept[sizeof(METAHEADER)];
    std::memcpy(aKept, pAt, sizeof aKept);
    const UINT cbRead = ::GetMetaFileBitsEx(hLayer, cb, pAt);
    const size_t nEnd = cbRead == cb ? RecordsEnd(pAt, cb) : 0;
    std::memcpy(pAt, aKept, sizeof aKept);
    if (nEnd == 0)
        return false;
    PartSlots slots;
    return Walk(m_pOut.get(), m_nUsed, nAt + nEnd, SIZE_MAX, slots);
}

// Checks and renumbers the records from nPos up to the end record, nEnd or
// nMax records; nPos is left where it stopped.
bool Joiner::Walk(BYTE* pBits, size_t& nPos, size_t nEnd, size_t nMax, PartSlots& slots)
{
    for (size_t n = 0; n < nMax && nPos + kRecordHeadBytes <= nEnd; ++n) {
        BYTE* pRecord = pBits + nPos;
        const DWORD nWords = ReadDword(pRecord);
        const WORD wFunction = ReadWord(pRecord + 4);
        if (nWords < kEndRecordWords || nWords > (nEnd - nPos) / 2)
            return false;
        if (wFunction == kEndFunction)
            break;
        const SlotUse use = m_uses.Of(wFunction);
        if (use == SLOT_UNMOVABLE)
            return false;
        if (use != SLOT_NONE && (nWords <= kEndRecordWords || !MoveSlot(pRecord, use, slots)))
            return false;
        if (nWords > m_nMaxRecord)
            m_nMaxRecord = nWords;
        nPos += static_cast<size_t>(nWords) * 2;
    }
    return true;
}

// Puts the record's slot into the joined table's numbering; both tables
// follow playback, where a new object takes the lowest free slot.
bool Joiner::MoveSlot(BYTE* pRecord, SlotUse use, PartSlots& slots)
{
    std::vector<int>& joinedOf = slots.joinedOf;
    if (use == SLOT_CREATE) {
        const int nLocal = slots.local.Take();
        const int nJoined = m_joined.Take();
        if (nJoined >= kSlotLimit)
            return false;
        if (static_cast<size_t>(nLocal) >= joinedOf.size())
            joinedOf.resize(static_cast<size_t>(nLocal) + 1, -1);
        joinedOf[static_cast<size_t>(nLocal)] = nJoined;
        return true;
    }
    // A slot that holds nothing has no place in the joined table.
    BYTE* pSlot = pRecord + kRecordHeadBytes;
    const WORD wLocal = ReadWord(pSlot);
    if (wLocal >= joinedOf.size() || joinedOf[wLocal] < 0)
        return false;
    const int nJoined = joinedOf[wLocal];
    WriteWord(pSlot, static_cast<WORD>(nJoined));
    if (use == SLOT_DELETE) {
        m_joined.Give(nJoined);
        slots.local.Give(wLocal);
        joinedOf[wLocal] = -1;
    }
    return true;
}

HMETAFILE Joiner::Finish()
{
    if (m_nCapacity - m_nUsed < kRecordHeadBytes)
        return NULL;
    const BYTE aEnd[kRecordHeadBytes] = {kEndRecordWords, 0, 0, 0, 0, 0};
    std::memcpy(m_pOut.get() + m_nUsed, aEnd, sizeof aEnd);
    m_nUsed += sizeof aEnd;
    METAHEADER mh = {};
    mh.mtType = kMemoryMetafile;
    mh.mtHeaderSize = kHeaderWords;
    mh.mtVersion = kMetafileVersion;
    mh.mtSize = static_cast<DWORD>(m_nUsed / 2);
    mh.mtNoObjects = static_cast<WORD>(m_joined.End());
    mh.mtMaxRecord = m_nMaxRecord;
    mh.mtNoParameters = 0;
    std::memcpy(m_pOut.get(), &mh, sizeof mh);
    HMETAFILE hJoined = ::SetMetaFileBitsEx(static_cast<UINT>(m_nUsed), m_pOut.get());
    // Counted with the metafiles the recorders hand out, so leaks of it show.
    try {
        OvGdiTrackMetaFile(hJoined);
    } catch (...) {
        ::DeleteMetaFile(hJoined);
        return NULL;
    }
    return hJoined;
}

} // namespace

HMETAFILE OvJoinMetafiles(HMETAFILE hFrame, int nLead, const HMETAFILE* ahLayers, int nLayers)
{
    if (!hFrame || nLead < 0 || nLayers < 0 || (nLayers > 0 && !ahLayers))
        return NULL;
    try {
        Joiner joiner;
        if (!joiner.Reserve(hFrame, ahLayers, nLayers) || !joiner.ReadFrame(hFrame) ||
            !joiner.AppendFrame(static_cast<size_t>(nLead)))
            return NULL;
        for (int i = 0; i < nLayers; ++i) {
            if (!joiner.AppendLayer(ahLayers[i]))
                return NULL;
        }
        if (!joiner.AppendFrame(SIZE_MAX))
            return NULL;
        return joiner.Finish();
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return NULL;
}
