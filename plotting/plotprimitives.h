// The shared vocabulary of the graph plotters: standard colours and their pen
// sets, subset drawing colours, point positions, marker and symbol sizes,
// data-point hot spots and data-label texts.
// Folder plotting/: BaseGrph's plotters, annotations, legend, data table, point labels, data
// cursor, scrolling, hit test and zoom; built on engine/ and below.
#pragma once
#include <vector>
#include "engine/basegrph.h"
#include "classlib/gdi.h"

// The sixteen colours of per-point colouring, in search order.
constexpr int OV_STANDARD_COLORS = 16;
extern const COLORREF g_aStandardColors[OV_STANDARD_COLORS];
// Index of the first standard colour equal to crColor, -1 when none is.
int OvFindStandardColor(COLORREF crColor);

// A line-type pen and a solid width-1 dot pen for every standard colour,
// made once so that per-point colouring makes no GDI object per point.
class OvStandardPenSet {
public:
    void Create(BaseGrph& g, int nLineType);
    CPen& LinePen(int i) { return m_aLine[i]; }
    CPen& DotPen(int i) { return m_aDot[i]; }

private:
    CPen m_aLine[OV_STANDARD_COLORS];
    CPen m_aDot[OV_STANDARD_COLORS];
};

// A solid width-1 pen and a solid brush for every standard colour.
class OvStandardFillSet {
public:
    void Create();
    CPen& Pen(int i) { return m_aPen[i]; }
    CBrush& Brush(int i) { return m_aBrush[i]; }

private:
    CPen m_aPen[OV_STANDARD_COLORS];
    CBrush m_aBrush[OV_STANDARD_COLORS];
};

// The last position a plotter drew at: a point that falls on it again is
// passed over. Starts empty.
class OvLastPosition {
public:
    void Reset() { m_bHave = false; }
    // True when pt is the last position; otherwise pt becomes it.
    bool Repeats(POINT pt)
    {
        if (m_bHave && pt.x == m_pt.x && pt.y == m_pt.y)
            return true;
        m_bHave = true;
        m_pt = pt;
        return false;
    }

private:
    bool m_bHave = false;
    POINT m_pt = {0, 0};
};

// One drawing colour per visible subset of the axis position, in the order of
// m_aVisibleAxisSubsets. aStyles is the plotter's per-subset style array.
std::vector<COLORREF> OvSubsetDrawColors(BaseGrph& g, int nAxisPosition, const NCUIntArray& aStyles);

// One fill colour per entry of a subset list, in its order, for the bars,
// areas and high-low items: the next colour of the cycle in every style but
// colour, else the subset's own colour (no black-or-white rule).
std::vector<COLORREF> OvFillColors(BaseGrph& g, const NCUIntArray& aSubsets);

// The colour of the Monochrome + Symbols symbols drawn over a shape of crShape.
inline COLORREF OvSymbolColor(COLORREF crShape)
{
    return crShape == RGB(255, 255, 255) ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

// Half the width of a bar slot or high-low item. The graph kind without a bar
// width takes the point spacing divided by dAutoDivisor and otherwise forces
// m_dBarWidth into 0.25 .. 1.0 for good; the other kinds use the automatic
// bar width when none is set.
double OvHalfItemWidth(BaseGrph& g, double dAutoDivisor);

// The plot layer's recorder for a plotter of visible position nAxisPosition,
// and the axis number shown there; null when the position or its axis is out
// of range or no image is being recorded.
CDC* OvPlotRecorder(const BaseGrph& g, int nAxisPosition, int& nAxis);

// The X and Y axis a subset is plotted against at an axis position.
struct OvPointAxes {
    double dMinX;
    BOOL bXLog;
    double dXScale;
    double dMaxX;      // the end of the X range, for curves across it
    double dMinY;
    double dMaxY;
    BOOL bYLog;
    double dYScale;
};
OvPointAxes OvAxesOfSubset(const BaseGrph& g, int nAxisPosition, int nSubset);

// Image position of a data point (X, Y). bRaw: X and Y are used as they are,
// without logarithm or axis minimum (the histogram's bin counts).
POINT OvPointPosition(const BaseGrph& g, const OvPointAxes& axes, int nAxisPosition, double X,
                      double Y, bool bRaw = false);

// Half width and height of the small dots and the data-point hot-spot boxes.
POINT OvDotHalfSize(const BaseGrph& g);

// Half width and height of a point marker, by m_nPointSize.
void OvMarkerHalfSize(const BaseGrph& g, int* pnHalfWidth, int* pnHalfHeight);

// Spacing of the symbols along the lines in Monochrome + Symbols style, and the
// last symbol drawn. Making one clamps m_nSymbolFrequency into 0..9 for good.
class OvSymbolSpacer {
public:
    explicit OvSymbolSpacer(BaseGrph& g);
    void Reset() { m_ptLast = POINT{0, 0}; }
    bool Admits(POINT pt) const;
    void Take(POINT pt) { m_ptLast = pt; }
    int Spacing() const { return m_nSpacing; }

private:
    int m_nSpacing;
    POINT m_ptLast = {0, 0};
};

// Whether symbols mark the subsets: Monochrome + Symbols style with more than
// one subset shown or the end user's list of subsets to show in effect.
bool OvShowsSymbols(const BaseGrph& g);

// Records the data-point hot spots of one plotter pass: a box that overlaps
// the previous one of the pass is skipped, the others are clipped to the grid.
class OvDataHotSpots {
public:
    OvDataHotSpots(BaseGrph& g, int nHalfWidth, int nHalfHeight);
    void StartPass() { m_bHavePrevious = false; }
    void Record(POINT pt, int nSubset, int nPoint);

private:
    BaseGrph& m_g;
    bool m_bActive;
    int m_nHalfWidth, m_nHalfHeight;
    bool m_bHavePrevious = false;
    RECT m_rcPrevious = {};
};

// Characters of a data-label text buffer, terminator included.
constexpr int OV_DATALABEL_BUFFER = 128;
// The data-label text of a point by m_nDataLabelSource into a buffer of nSize
// bytes, always terminated.
void OvDataLabelText(BaseGrph& g, double X, double Y, int nPoint, int nDataIndex, char* pszText,
                     int nSize);
