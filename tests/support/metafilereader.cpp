// Walks the records of a Windows metafile, keeping the object table and DC state.
#include "support/metafilereader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

const DWORD kPlaceableKey = 0x9AC6CDD7;
const size_t kPlaceableSize = 22;
// Nine words, the count that ParseHeader expects the header to state about itself.
const size_t kHeaderSize = 18;
const size_t kMaxObjects = 0xFFFF;   // object indexes are 16-bit
// Bounds the stack of saved states, each a full copy, when a metafile saves without restoring.
const size_t kMaxSaveDepth = 1024;

struct FunctionName {
    WORD wFunction;
    const char *pszName;
};

// Builds the text from the constant's own name, so number and name cannot drift apart.
#define OV_META_NAME(n) {n, #n}
const FunctionName kFunctionNames[] = {
    {0x0000, "META_EOF"},
    OV_META_NAME(META_SETBKCOLOR), OV_META_NAME(META_SETBKMODE), OV_META_NAME(META_SETMAPMODE),
    OV_META_NAME(META_SETROP2), OV_META_NAME(META_SETRELABS), OV_META_NAME(META_SETPOLYFILLMODE),
    OV_META_NAME(META_SETSTRETCHBLTMODE), OV_META_NAME(META_SETTEXTCHAREXTRA),
    OV_META_NAME(META_SETTEXTCOLOR), OV_META_NAME(META_SETTEXTJUSTIFICATION),
    OV_META_NAME(META_SETWINDOWORG), OV_META_NAME(META_SETWINDOWEXT),
    OV_META_NAME(META_SETVIEWPORTORG), OV_META_NAME(META_SETVIEWPORTEXT),
    OV_META_NAME(META_OFFSETWINDOWORG), OV_META_NAME(META_SCALEWINDOWEXT),
    OV_META_NAME(META_OFFSETVIEWPORTORG), OV_META_NAME(META_SCALEVIEWPORTEXT),
    OV_META_NAME(META_LINETO), OV_META_NAME(META_MOVETO), OV_META_NAME(META_EXCLUDECLIPRECT),
    OV_META_NAME(META_INTERSECTCLIPRECT), OV_META_NAME(META_ARC), OV_META_NAME(META_ELLIPSE),
    OV_META_NAME(META_FLOODFILL), OV_META_NAME(META_PIE), OV_META_NAME(META_RECTANGLE),
    OV_META_NAME(META_ROUNDRECT), OV_META_NAME(META_PATBLT), OV_META_NAME(META_SAVEDC),
    OV_META_NAME(META_SETPIXEL), OV_META_NAME(META_OFFSETCLIPRGN), OV_META_NAME(META_TEXTOUT),
    OV_META_NAME(META_BITBLT), OV_META_NAME(META_STRETCHBLT), OV_META_NAME(META_POLYGON),
    OV_META_NAME(META_POLYLINE), OV_META_NAME(META_ESCAPE), OV_META_NAME(META_RESTOREDC),
    OV_META_NAME(META_FILLREGION), OV_META_NAME(META_FRAMEREGION), OV_META_NAME(META_INVERTREGION),
    OV_META_NAME(META_PAINTREGION), OV_META_NAME(META_SELECTCLIPREGION),
    OV_META_NAME(META_SELECTOBJECT), OV_META_NAME(META_SETTEXTALIGN), OV_META_NAME(META_CHORD),
    OV_META_NAME(META_SETMAPPERFLAGS), OV_META_NAME(META_EXTTEXTOUT),
    OV_META_NAME(META_SETDIBTODEV), OV_META_NAME(META_SELECTPALETTE),
    OV_META_NAME(META_REALIZEPALETTE), OV_META_NAME(META_ANIMATEPALETTE),
    OV_META_NAME(META_SETPALENTRIES), OV_META_NAME(META_POLYPOLYGON),
    OV_META_NAME(META_RESIZEPALETTE), OV_META_NAME(META_DIBBITBLT),
    OV_META_NAME(META_DIBSTRETCHBLT), OV_META_NAME(META_DIBCREATEPATTERNBRUSH),
    OV_META_NAME(META_STRETCHDIB), OV_META_NAME(META_EXTFLOODFILL), OV_META_NAME(META_SETLAYOUT),
    OV_META_NAME(META_DELETEOBJECT), OV_META_NAME(META_CREATEPALETTE),
    OV_META_NAME(META_CREATEPATTERNBRUSH), OV_META_NAME(META_CREATEPENINDIRECT),
    OV_META_NAME(META_CREATEFONTINDIRECT), OV_META_NAME(META_CREATEBRUSHINDIRECT),
    OV_META_NAME(META_CREATEREGION),
};
#undef OV_META_NAME

// Indexed by the numeric value of MetaKind in MetaKindName, so the order here must follow the
// enumeration.
const char *const kKindNames[] = {
    "MoveTo", "LineTo", "Polyline", "Polygon", "PolyPolygon", "Rectangle", "RoundRect",
    "Ellipse", "Arc", "Pie", "Chord", "TextOut", "ExtTextOut", "Other",
};

// Assembles the low byte first and works at any address: bytes 34 12 give 0x1234. Reading through
// a WORD pointer would need aligned data.
WORD ReadWord(const BYTE *p) { return WORD(p[0] | (p[1] << 8)); }
DWORD ReadDword(const BYTE *p) { return DWORD(ReadWord(p)) | (DWORD(ReadWord(p + 2)) << 16); }
// The low word comes first and carries red and green; the second word carries blue.
COLORREF ColorAt(const WORD *pw) { return COLORREF(pw[0] | (DWORD(pw[1]) << 16)); }
// For points stored x first. The cast to short keeps negative coordinates: 0xFFFF becomes -1.
MetaPoint PointAt(const WORD *pw) { return MetaPoint{short(pw[0]), short(pw[1])}; }

// The cch bytes of a text stored in parameter words.
std::string TextAt(const WORD *pw, size_t nWords, size_t cch)
{
    const char *pc = reinterpret_cast<const char *>(pw);
    // The count is clamped to the bytes the words hold, so a padding byte is dropped but nothing
    // past the words is read.
    return std::string(pc, std::min(cch, nWords * 2));
}

// Shapes store their coordinates last to first (y before x): reversed, they read as x,y pairs.
bool DecodeReversed(MetaRecord &rec, const WORD *pw, size_t nWords)
{
    // A rectangle's words are bottom, right, top, left. Read from the end they give (left,top) and
    // then (right,bottom). The length needs no check here, because kDrawSpecs fixes the word count
    // of the records that use this decoder.
    std::vector<WORD> v(pw, pw + nWords);
    for (size_t i = 0; i + 1 < v.size(); i += 2)
        rec.points.push_back(MetaPoint{short(v[v.size() - 1 - i]), short(v[v.size() - 2 - i])});
    return true;
}

bool DecodePoly(MetaRecord &rec, const WORD *pw, size_t nWords)
{
    // The count is checked before the loop: 3 points need 1 + 3 * 2 = 7 words. Surplus words are
    // tolerated.
    if (nWords < 1 || 1 + size_t(pw[0]) * 2 > nWords)
        return false;
    for (size_t i = 0; i < pw[0]; ++i)
        rec.points.push_back(PointAt(pw + 1 + 2 * i));
    return true;
}

// The words hold the number of polygons, the point count of each, then all points in one run. The
// points stay in one flat list, and polyCounts tells where to split it.
bool DecodePolyPolygon(MetaRecord &rec, const WORD *pw, size_t nWords)
{
    if (nWords < 1 || 1 + size_t(pw[0]) > nWords)
        return false;
    size_t nTotal = 0;
    for (size_t i = 0; i < pw[0]; ++i) {
        rec.polyCounts.push_back(pw[1 + i]);
        nTotal += pw[1 + i];
    }
    const WORD *pPts = pw + 1 + pw[0];
    // Two polygons of 3 and 4 points need 1 + 2 + 7 * 2 = 17 words.
    if (1 + pw[0] + nTotal * 2 > nWords)
        return false;
    for (size_t i = 0; i < nTotal; ++i)
        rec.points.push_back(PointAt(pPts + 2 * i));
    return true;
}

// count, string (padded to a word), y, x
bool DecodeTextOut(MetaRecord &rec, const WORD *pw, size_t nWords)
{
    if (nWords < 1)
        return false;
    size_t cch = pw[0];
    // Five characters take 3 words, so the record needs 1 + 3 + 2 = 6, with y in word 4 and x in
    // word 5.
    size_t nStr = (cch + 1) / 2;
    if (1 + nStr + 2 > nWords)
        return false;
    rec.text = TextAt(pw + 1, nStr, cch);
    rec.points.push_back(MetaPoint{short(pw[1 + nStr + 1]), short(pw[1 + nStr])});
    return true;
}

// y, x, count, options, [rect], string (padded to a word), [dx per character]
bool DecodeExtTextOut(MetaRecord &rec, const WORD *pw, size_t nWords)
{
    if (nWords < 4)
        return false;
    rec.points.push_back(MetaPoint{short(pw[1]), short(pw[0])});
    size_t cch = pw[2];
    rec.uOptions = pw[3];
    size_t at = 4;
    // The rectangle is stored only when one of these options is set. Without them the string
    // starts at word 4, otherwise at word 8.
    if (rec.uOptions & (ETO_OPAQUE | ETO_CLIPPED)) {
        if (at + 4 > nWords)
            return false;
        rec.bHasRect = true;
        rec.rect = MetaRect{short(pw[at]), short(pw[at + 1]), short(pw[at + 2]), short(pw[at + 3])};
        at += 4;
    }
    size_t nStr = (cch + 1) / 2;
    if (at + nStr > nWords)
        return false;
    rec.text = TextAt(pw + at, nStr, cch);
    at += nStr;
    // The spacing array is optional. It is taken only when there is a value for every character;
    // otherwise dx stays empty and the record still counts as well formed.
    if (cch > 0 && at + cch <= nWords)
        for (size_t i = 0; i < cch; ++i)
            rec.dx.push_back(short(pw[at + i]));
    return true;
}

// A decoder fills the record from its parameter words and returns false when they do not fit its
// layout. Handle then reports the problem and demotes the record.
typedef bool (*Decoder)(MetaRecord &, const WORD *, size_t);

struct DrawSpec {
    WORD wFunction;
    MetaKind kind;
    Decoder decode;
    size_t nFixedWords;   // exact parameter count, 0 where it varies
};

// Ties each drawing function to its kind and decoder. A function missing here is still recorded by
// Handle, with its raw parameters but no decoded points. A new row that uses DecodeReversed needs
// its exact word count, since that decoder has no check of its own.
const DrawSpec kDrawSpecs[] = {
    {META_MOVETO, MetaKind::MoveTo, DecodeReversed, 2},
    {META_LINETO, MetaKind::LineTo, DecodeReversed, 2},
    {META_POLYLINE, MetaKind::Polyline, DecodePoly, 0},
    {META_POLYGON, MetaKind::Polygon, DecodePoly, 0},
    {META_POLYPOLYGON, MetaKind::PolyPolygon, DecodePolyPolygon, 0},
    {META_RECTANGLE, MetaKind::Rectangle, DecodeReversed, 4},
    {META_ROUNDRECT, MetaKind::RoundRect, DecodeReversed, 6},
    {META_ELLIPSE, MetaKind::Ellipse, DecodeReversed, 4},
    {META_ARC, MetaKind::Arc, DecodeReversed, 8},
    {META_PIE, MetaKind::Pie, DecodeReversed, 8},
    {META_CHORD, MetaKind::Chord, DecodeReversed, 8},
    {META_TEXTOUT, MetaKind::TextOut, DecodeTextOut, 0},
    {META_EXTTEXTOUT, MetaKind::ExtTextOut, DecodeExtTextOut, 0},
};

const DrawSpec *FindDrawSpec(WORD wFunction)
{
    for (const DrawSpec &d : kDrawSpecs)
        if (d.wFunction == wFunction)
            return &d;
    return nullptr;
}

// Five 16-bit numbers and eight single bytes make up the nine words required; the face name
// follows. A shorter record gives a font with bSet false, which HandleObject reports.
MetaFont DecodeFont(const WORD *pw, size_t nWords)
{
    MetaFont f;
    if (nWords < 9)
        return f;
    f.bSet = true;
    f.nHeight = short(pw[0]);
    f.nWidth = short(pw[1]);
    f.nEscapement = short(pw[2]);
    f.nOrientation = short(pw[3]);
    f.nWeight = short(pw[4]);
    const BYTE *pb = reinterpret_cast<const BYTE *>(pw + 5);
    f.bItalic = pb[0];
    f.bUnderline = pb[1];
    f.bStrikeOut = pb[2];
    f.bCharSet = pb[3];
    f.bOutPrecision = pb[4];
    f.bClipPrecision = pb[5];
    f.bQuality = pb[6];
    f.bPitchAndFamily = pb[7];
    // The name may end with the record instead of a zero, so its length is limited both by the
    // words left and by LF_FACESIZE.
    size_t cbFace = std::min<size_t>((nWords - 9) * 2, LF_FACESIZE);
    const char *pFace = reinterpret_cast<const char *>(pw + 9);
    f.face.assign(pFace, strnlen(pFace, cbFace));
    return f;
}

} // namespace

bool operator==(const MetaPoint &a, const MetaPoint &b) { return a.x == b.x && a.y == b.y; }

std::ostream &operator<<(std::ostream &os, const MetaPoint &p)
{
    return os << "(" << p.x << "," << p.y << ")";
}

bool operator==(const MetaRect &a, const MetaRect &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::ostream &operator<<(std::ostream &os, const MetaRect &r)
{
    return os << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

const char *MetaKindName(MetaKind kind)
{
    size_t i = size_t(kind);
    // A value beyond the table gives "?" instead of reading past its end.
    return i < sizeof kKindNames / sizeof kKindNames[0] ? kKindNames[i] : "?";
}

std::string MetaFunctionName(WORD wFunction)
{
    for (const FunctionName &n : kFunctionNames)
        if (n.wFunction == wFunction)
            return n.pszName;
    // A function not in the table is shown by number, so messages about damaged records still
    // identify it.
    char sz[16];
    snprintf(sz, sizeof sz, "0x%04X", wFunction);
    return sz;
}

// Assigning a fresh reader returns every member to its initial value, including any member added
// later.
void MetafileReader::Reset()
{
    *this = MetafileReader();
}

// For errors that end the load. It returns false so that callers can record the reason and leave
// in one statement.
bool MetafileReader::Fail(const std::string &why)
{
    m_error = why;
    return false;
}

// For faults the reader can live with: they are collected, and the walk goes on. A load can thus
// succeed and still have problems listed.
void MetafileReader::Problem(size_t nIndex, const std::string &what)
{
    m_problems.push_back("record " + std::to_string(nIndex) + ": " + what);
}

// The handle is only read and stays the caller's to delete. The first call asks for the size, the
// second fetches the bits, and LoadBytes does the parsing.
bool MetafileReader::LoadHandle(HMETAFILE hMF)
{
    Reset();
    if (!hMF)
        return Fail("no metafile handle");
    UINT cb = GetMetaFileBitsEx(hMF, 0, NULL);
    if (cb == 0)
        return Fail("GetMetaFileBitsEx gave no size");
    std::vector<BYTE> bits(cb);
    if (GetMetaFileBitsEx(hMF, cb, bits.data()) != cb)
        return Fail("GetMetaFileBitsEx gave fewer bytes than it announced");
    return LoadBytes(bits.data(), bits.size());
}

bool MetafileReader::LoadFile(const std::string &path)
{
    Reset();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Fail("cannot open " + path);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadBytes(bytes.data(), bytes.size());
}

bool MetafileReader::LoadBytes(const void *pData, size_t cb)
{
    // Loading again starts from nothing. The two callers above pass their own local buffers, so
    // this second reset does not touch the data.
    Reset();
    if (!pData)
        return Fail("no data");
    const BYTE *p = static_cast<const BYTE *>(pData);
    if (cb >= 4 && ReadDword(p) == kPlaceableKey) {
        if (cb < kPlaceableSize)
            return Fail("placeable header cut short");
        // The checksum is the exclusive-or of the first ten words, bytes 0 to 19, and is stored at
        // byte 20. A mismatch is noted but does not stop the load.
        WORD wSum = 0;
        for (size_t i = 0; i < 10; ++i)
            wSum ^= ReadWord(p + 2 * i);
        if (wSum != ReadWord(p + 20))
            Problem(0, "placeable header checksum is wrong");
        m_bPlaceable = true;
        m_placeBounds = MetaRect{short(ReadWord(p + 6)), short(ReadWord(p + 8)),
                                 short(ReadWord(p + 10)), short(ReadWord(p + 12))};
        m_wInch = ReadWord(p + 14);
        // From here p and cb describe the plain metafile, so the header's size field is compared
        // without these 22 bytes.
        p += kPlaceableSize;
        cb -= kPlaceableSize;
    }
    DWORD dwMaxRecord = 0, dwLargest = 0;
    if (!ParseHeader(p, cb, &dwMaxRecord))
        return false;
    // The subtraction cannot wrap, because ParseHeader has refused anything shorter than the
    // header.
    bool bOk = Walk(p + kHeaderSize, cb - kHeaderSize, &dwLargest);
    // Only an understated maximum is reported; a header that announces more than the largest
    // record passes.
    if (bOk && dwMaxRecord < dwLargest)
        Problem(0, "header's largest record " + std::to_string(dwMaxRecord) +
                       " words, one has " + std::to_string(dwLargest));
    return bOk;
}

// Returns false only when the bytes cannot be a metafile. A wrong total size is just a problem,
// since Walk goes by the bytes really present.
bool MetafileReader::ParseHeader(const BYTE *p, size_t cb, DWORD *pMaxRecord)
{
    if (cb < kHeaderSize)
        return Fail("metafile header cut short");
    WORD wType = ReadWord(p);
    WORD wHeaderWords = ReadWord(p + 2);
    if ((wType != 1 && wType != 2) || wHeaderWords != kHeaderSize / 2)
        return Fail("not a metafile header");
    DWORD dwWords = ReadDword(p + 6);
    if (size_t(dwWords) * 2 != cb)
        Problem(0, "header size " + std::to_string(dwWords) + " words, data holds " +
                       std::to_string(cb / 2));
    // Used by AddObject to notice a metafile that needs more slots than it declared.
    m_wHeaderObjects = ReadWord(p + 10);
    *pMaxRecord = ReadDword(p + 12);
    return true;
}

// Steps through the records until META_EOF. Each starts with its size in words, header included,
// and its function number. Bytes after META_EOF are ignored, and data that runs out without one is
// a failure.
bool MetafileReader::Walk(const BYTE *p, size_t cb, DWORD *pLargest)
{
    DWORD &dwLargest = *pLargest;
    size_t at = 0;
    for (size_t nIndex = 0; at < cb; ++nIndex) {
        if (cb - at < 6)
            return Fail("record " + std::to_string(nIndex) + " cut short");
        DWORD dwWords = ReadDword(p + at);
        WORD wFunction = ReadWord(p + at + 4);
        // A size below the three header words would make the parameter count wrap. The upper limit
        // is compared in words, so doubling a huge size cannot overflow.
        if (dwWords < 3 || dwWords > (cb - at) / 2)
            return Fail("record " + std::to_string(nIndex) + " (" + MetaFunctionName(wFunction) +
                        ") has a bad size " + std::to_string(dwWords));
        dwLargest = std::max(dwLargest, dwWords);
        // Lists every record in order, META_EOF included, while m_records holds only those that
        // are neither state nor object records.
        m_functions.push_back(wFunction);
        if (wFunction == 0)
            return true;
        // Parameters are copied so that they are aligned whatever the source.
        size_t nWords = dwWords - 3;
        std::vector<WORD> params(nWords);
        for (size_t i = 0; i < nWords; ++i)
            params[i] = ReadWord(p + at + 6 + 2 * i);
        Handle(nIndex, wFunction, params.data(), nWords);
        at += size_t(dwWords) * 2;
    }
    return Fail("no META_EOF record");
}

// State and object records change the reader and are used up here. Whatever remains becomes a
// MetaRecord, so its position in m_records differs from nIndex, its position in the metafile.
void MetafileReader::Handle(size_t nIndex, WORD wFunction, const WORD *pw, size_t nWords)
{
    if (HandleState(nIndex, wFunction, pw, nWords) || HandleObject(nIndex, wFunction, pw, nWords))
        return;
    MetaRecord rec;
    rec.nIndex = nIndex;
    rec.wFunction = wFunction;
    rec.params.assign(pw, pw + nWords);
    // A copy of the state as it stood at this record; later selections and colour changes do not
    // alter it.
    rec.state = m_state;
    if (const DrawSpec *d = FindDrawSpec(wFunction)) {
        rec.kind = d->kind;
        bool bOk = (d->nFixedWords == 0 || d->nFixedWords == nWords) && d->decode(rec, pw, nWords);
        if (!bOk) {
            Problem(nIndex, MetaFunctionName(wFunction) + " has malformed parameters");
            // A malformed drawing record is kept as Other, so searches by kind skip it while
            // OfFunction and its raw parameters still show it.
            rec.points.clear();
            rec.kind = MetaKind::Other;
        }
    }
    m_records.push_back(rec);
}

// Returns true for each function it knows, even when parameters are missing. The state then stays
// as it was and the record is not passed on as a drawing.
bool MetafileReader::HandleState(size_t nIndex, WORD wFunction, const WORD *pw, size_t nWords)
{
    auto need = [&](size_t n) {
        if (nWords >= n)
            return true;
        Problem(nIndex, MetaFunctionName(wFunction) + " has too few parameters");
        return false;
    };
    switch (wFunction) {
    case META_SETTEXTCOLOR:
        if (need(2)) m_state.crText = ColorAt(pw);
        return true;
    case META_SETBKCOLOR:
        if (need(2)) m_state.crBk = ColorAt(pw);
        return true;
    case META_SETBKMODE:
        if (need(1)) m_state.nBkMode = pw[0];
        return true;
    case META_SETTEXTALIGN:
        if (need(1)) m_state.uTextAlign = pw[0];
        return true;
    case META_SETMAPMODE:
        if (need(1)) m_state.nMapMode = pw[0];
        return true;
    case META_SETWINDOWORG:
        // Origin and extent are stored y first, so the words are swapped into x, y.
        if (need(2)) m_state.windowOrg = MetaPoint{short(pw[1]), short(pw[0])};
        return true;
    case META_SETWINDOWEXT:
        if (need(2)) m_state.windowExt = MetaPoint{short(pw[1]), short(pw[0])};
        return true;
    case META_SAVEDC:
        // Saves the drawing state but not the object table: objects created after a save survive
        // the restore.
        if (m_saved.size() < kMaxSaveDepth)
            m_saved.push_back(m_state);
        else
            Problem(nIndex, "META_SAVEDC nested too deep");
        return true;
    case META_RESTOREDC:
        if (need(1)) RestoreDC(nIndex, short(pw[0]));
        return true;
    default:
        return false;
    }
}

void MetafileReader::RestoreDC(size_t nIndex, short nSaved)
{
    // Negative: relative to the current level; positive: an absolute level.
    size_t nKeep;
    // With 3 states saved, -1 keeps 2 and restores the newest; -3 and 1 both keep none and restore
    // the oldest. Zero or a level that does not exist is reported and changes nothing.
    if (nSaved < 0 && size_t(-nSaved) <= m_saved.size())
        nKeep = m_saved.size() - size_t(-nSaved);
    else if (nSaved > 0 && size_t(nSaved) <= m_saved.size())
        nKeep = size_t(nSaved) - 1;
    else {
        Problem(nIndex, "META_RESTOREDC " + std::to_string(nSaved) + " with " +
                            std::to_string(m_saved.size()) + " saved");
        return;
    }
    // Copy before shrinking, since the resize destroys the restored entry along with those above
    // it.
    m_state = m_saved[nKeep];
    m_saved.resize(nKeep);
}

// Follows creation, selection and deletion of objects. A creation case fills obj and breaks, which
// leads to AddObject below; the other handled cases return directly.
bool MetafileReader::HandleObject(size_t nIndex, WORD wFunction, const WORD *pw, size_t nWords)
{
    Object obj;
    switch (wFunction) {
    case META_CREATEPENINDIRECT:
        if (nWords < 5) {
            Problem(nIndex, "META_CREATEPENINDIRECT too short");
            return true;
        }
        obj.type = Object::Pen;
        // The width is stored as a point, and only its x is used; the y in pw[2] is skipped.
        obj.pen = MetaPen{true, pw[0], short(pw[1]), ColorAt(pw + 3)};
        break;
    case META_CREATEBRUSHINDIRECT:
        if (nWords < 4) {
            Problem(nIndex, "META_CREATEBRUSHINDIRECT too short");
            return true;
        }
        obj.type = Object::Brush;
        obj.brush = MetaBrush{true, pw[0], ColorAt(pw + 1), pw[3]};
        break;
    case META_DIBCREATEPATTERNBRUSH:
    case META_CREATEPATTERNBRUSH:
        obj.type = Object::Brush;
        // The pattern itself is not decoded; the brush is only marked as a pattern brush.
        obj.brush = MetaBrush{true, BS_DIBPATTERN, 0, 0};
        break;
    case META_CREATEFONTINDIRECT:
        obj.type = Object::Font;
        obj.font = DecodeFont(pw, nWords);
        // The font is added even when it is too short, so that later objects still get the slot
        // numbers the metafile expects.
        if (!obj.font.bSet)
            Problem(nIndex, "META_CREATEFONTINDIRECT too short");
        break;
    case META_CREATEPALETTE:
        // Palettes and regions keep no details, but they must occupy a slot or the numbering of
        // later objects would shift.
        obj.type = Object::Palette;
        break;
    case META_CREATEREGION:
        obj.type = Object::Region;
        break;
    case META_SELECTOBJECT:
        if (nWords >= 1)
            SelectObjectAt(nIndex, pw[0]);
        return true;
    case META_DELETEOBJECT:
        // Frees the slot for reuse. The current state holds its own copy, so deleting an object
        // that is still selected leaves the state unchanged.
        if (nWords >= 1 && pw[0] < m_objects.size() && m_objects[pw[0]].type != Object::Empty)
            m_objects[pw[0]] = Object();
        else
            Problem(nIndex, "META_DELETEOBJECT of an empty slot");
        return true;
    default:
        return false;
    }
    AddObject(nIndex, obj);
    return true;
}

// A new object takes the lowest free slot, as playback assigns them.
void MetafileReader::AddObject(size_t nIndex, const Object &obj)
{
    // With slots 0 to 2 in use and slot 1 deleted, the next object goes to 1. Selections refer to
    // slots by number, so any other choice would pick wrong objects.
    for (Object &slot : m_objects)
        if (slot.type == Object::Empty) {
            slot = obj;
            return;
        }
    if (m_objects.size() >= kMaxObjects) {
        Problem(nIndex, "object table full");
        return;
    }
    // Reached only when no slot is free. With 2 objects declared, the third open at once is
    // reported, yet still added so that selections of it work.
    if (m_objects.size() >= m_wHeaderObjects)
        Problem(nIndex, "more objects than the header's " + std::to_string(m_wHeaderObjects));
    m_objects.push_back(obj);
}

// Copies the object's attributes into the current state, from where Handle copies them into each
// later record. An empty or unknown slot is reported and leaves the state alone.
void MetafileReader::SelectObjectAt(size_t nIndex, WORD wSlot)
{
    if (wSlot >= m_objects.size() || m_objects[wSlot].type == Object::Empty) {
        Problem(nIndex, "META_SELECTOBJECT of empty slot " + std::to_string(wSlot));
        return;
    }
    const Object &obj = m_objects[wSlot];
    switch (obj.type) {
    case Object::Pen:
        m_state.pen = obj.pen;
        break;
    case Object::Brush:
        m_state.brush = obj.brush;
        break;
    case Object::Font:
        m_state.font = obj.font;
        break;
    default:
        break;   // a region selects a clip, a palette has its own record
    }
}

// The pointers refer into m_records, so they hold only until the next load or the end of the
// reader. Asking for Other also returns malformed drawing records.
std::vector<const MetaRecord *> MetafileReader::OfKind(MetaKind kind) const
{
    std::vector<const MetaRecord *> v;
    for (const MetaRecord &r : m_records)
        if (r.kind == kind)
            v.push_back(&r);
    return v;
}

// Finds malformed records too, because they keep their function number. State and object functions
// give an empty result, as they leave no record.
std::vector<const MetaRecord *> MetafileReader::OfFunction(WORD wFunction) const
{
    std::vector<const MetaRecord *> v;
    for (const MetaRecord &r : m_records)
        if (r.wFunction == wFunction)
            v.push_back(&r);
    return v;
}

// Texts come in drawing order, with repeats kept and empty strings included.
std::vector<std::string> MetafileReader::Texts() const
{
    std::vector<std::string> v;
    for (const MetaRecord &r : m_records)
        if (r.kind == MetaKind::TextOut || r.kind == MetaKind::ExtTextOut)
            v.push_back(r.text);
    return v;
}

// The whole text must match, case included; the first such record in drawing order is returned, or
// null.
const MetaRecord *MetafileReader::FindText(const std::string &text) const
{
    for (const MetaRecord &r : m_records)
        if ((r.kind == MetaKind::TextOut || r.kind == MetaKind::ExtTextOut) && r.text == text)
            return &r;
    return nullptr;
}

// After a complete walk this counts the objects that were created but not deleted, whatever their
// type.
int MetafileReader::OpenObjects() const
{
    int n = 0;
    for (const Object &o : m_objects)
        n += o.type != Object::Empty;
    return n;
}
