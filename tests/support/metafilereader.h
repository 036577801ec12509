// Reads a Windows metafile (handle, file or bytes) into drawing records, each carrying
// the pen, brush, font, colours and alignment in effect, so tests check what was drawn.
#pragma once
#include <windows.h>
#include <ostream>
#include <string>
#include <vector>

struct MetaPoint {
    short x = 0;
    short y = 0;
};
bool operator==(const MetaPoint &a, const MetaPoint &b);
inline bool operator!=(const MetaPoint &a, const MetaPoint &b) { return !(a == b); }
std::ostream &operator<<(std::ostream &os, const MetaPoint &p);

struct MetaRect {
    short left = 0, top = 0, right = 0, bottom = 0;
};
bool operator==(const MetaRect &a, const MetaRect &b);
std::ostream &operator<<(std::ostream &os, const MetaRect &r);

enum class MetaKind {
    MoveTo, LineTo, Polyline, Polygon, PolyPolygon, Rectangle, RoundRect,
    Ellipse, Arc, Pie, Chord, TextOut, ExtTextOut, Other
};
const char *MetaKindName(MetaKind kind);
// The record name of a metafile function number ("META_LINETO"), or its hex value.
std::string MetaFunctionName(WORD wFunction);

// bSet is false while the playing DC's own default is in effect.
struct MetaPen {
    bool bSet = false;
    WORD wStyle = PS_SOLID;
    short nWidth = 0;
    COLORREF crColor = RGB(0, 0, 0);
};

struct MetaBrush {
    bool bSet = false;
    WORD wStyle = BS_SOLID;
    COLORREF crColor = RGB(255, 255, 255);
    WORD wHatch = 0;
};

struct MetaFont {
    bool bSet = false;
    short nHeight = 0, nWidth = 0, nEscapement = 0, nOrientation = 0, nWeight = 0;
    BYTE bItalic = 0, bUnderline = 0, bStrikeOut = 0, bCharSet = 0;
    BYTE bOutPrecision = 0, bClipPrecision = 0, bQuality = 0, bPitchAndFamily = 0;
    std::string face;
};

struct MetaState {
    MetaPen pen;
    MetaBrush brush;
    MetaFont font;
    COLORREF crText = RGB(0, 0, 0);
    COLORREF crBk = RGB(255, 255, 255);
    int nBkMode = OPAQUE;
    UINT uTextAlign = TA_LEFT | TA_TOP;
    int nMapMode = MM_TEXT;
    MetaPoint windowOrg;
    MetaPoint windowExt{1, 1};
};

struct MetaRecord {
    size_t nIndex = 0;          // position among all records of the metafile, header excluded
    WORD wFunction = 0;
    MetaKind kind = MetaKind::Other;
    // MoveTo/LineTo: the point. Polyline/Polygon/PolyPolygon: the vertices.
    // Rectangle/Ellipse: top-left, bottom-right. RoundRect: those and (corner width, height).
    // Arc/Pie/Chord: top-left, bottom-right, start, end. Texts: the reference point.
    std::vector<MetaPoint> points;
    std::vector<WORD> polyCounts;   // PolyPolygon: vertices of each polygon
    std::string text;
    UINT uOptions = 0;              // ExtTextOut
    bool bHasRect = false;          // ExtTextOut with ETO_OPAQUE or ETO_CLIPPED
    MetaRect rect;
    std::vector<short> dx;          // ExtTextOut, when present
    std::vector<WORD> params;       // the raw parameter words
    MetaState state;
};

class MetafileReader {
public:
    bool LoadHandle(HMETAFILE hMF);
    // A placeable file (key 0x9AC6CDD7, 22-byte header) or a plain one.
    bool LoadFile(const std::string &path);
    bool LoadBytes(const void *pData, size_t cb);

    // Why the last load failed.
    const std::string &Error() const { return m_error; }
    // Faults that did not stop the walk (bad object index, header sizes that disagree...).
    const std::vector<std::string> &Problems() const { return m_problems; }

    const std::vector<MetaRecord> &Records() const { return m_records; }
    // The function number of every record in order, state records included.
    const std::vector<WORD> &Functions() const { return m_functions; }
    std::vector<const MetaRecord *> OfKind(MetaKind kind) const;
    std::vector<const MetaRecord *> OfFunction(WORD wFunction) const;
    std::vector<std::string> Texts() const;
    const MetaRecord *FindText(const std::string &text) const;
    // Objects created but not deleted by the end of the metafile.
    int OpenObjects() const;

    bool IsPlaceable() const { return m_bPlaceable; }
    const MetaRect &PlaceableBounds() const { return m_placeBounds; }
    WORD PlaceableInch() const { return m_wInch; }
    WORD HeaderObjects() const { return m_wHeaderObjects; }

private:
    // One slot of the metafile's object table; palettes and regions only hold their index.
    struct Object {
        enum Type { Empty, Pen, Brush, Font, Palette, Region } type = Empty;
        MetaPen pen;
        MetaBrush brush;
        MetaFont font;
    };
    void Reset();
    bool Fail(const std::string &why);
    void Problem(size_t nIndex, const std::string &what);
    bool ParseHeader(const BYTE *p, size_t cb, DWORD *pMaxRecord);
    bool Walk(const BYTE *p, size_t cb, DWORD *pLargest);
    void Handle(size_t nIndex, WORD wFunction, const WORD *pw, size_t nWords);
    bool HandleState(size_t nIndex, WORD wFunction, const WORD *pw, size_t nWords);
    bool HandleObject(size_t nIndex, WORD wFunction, const WORD *pw, size_t nWords);
    void AddObject(size_t nIndex, const Object &obj);
    void SelectObjectAt(size_t nIndex, WORD wSlot);
    void RestoreDC(size_t nIndex, short nSaved);

    std::string m_error;
    std::vector<std::string> m_problems;
    std::vector<MetaRecord> m_records;
    std::vector<WORD> m_functions;
    std::vector<Object> m_objects;
    std::vector<MetaState> m_saved;
    MetaState m_state;
    bool m_bPlaceable = false;
    MetaRect m_placeBounds;
    WORD m_wInch = 0;
    WORD m_wHeaderObjects = 0;
};
