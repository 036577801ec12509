// The line and stick plotter's working state: what one call of
// BaseGrph::PlotLines fixes at its start, the pens of one subset, and the
// steps the call is made of.
#pragma once
#include <memory>
#include <vector>
#include "plotting/plotprimitives.h"
#include "engine/subsetmask.h"

// Fixed for one call.
struct OvLineCall {
    OvLineCall(BaseGrph& graph, CDC& context, int nAxisPosition, int nLineVariant);

    BaseGrph& g;
    CDC& dc;
    int nPosition;           // visible-axis position
    int nAxis;               // its axis number
    int nVariant;            // OVLINES_
    bool bGraphKind;         // X is the point's position among the shown points
    bool bGapTest;
    bool bDataLabels;        // scientific and polar graphs with data labels on
    bool bSymbolStyle;       // Monochrome + Symbols
    bool bSymbolsShown;      // ... with more than one subset shown or the user's list
    int sx, sy;              // dot and hot-spot half size
    int mx, my;              // marker half size
    int nLabelHeight = 0, nLabelWidth = 0;
    POINT ptCentre;          // polar centre, for polar sticks
    std::vector<COLORREF> colors;   // by entry of the axis position's visible subsets
    OvSymbolSpacer symbols;
    OvDataHotSpots hotSpots;
    OvSubsetMask comparison;        // the comparison subsets of its axis
    OvSubsetMask firstAxisRight;    // the right-axis subsets of the first axis
    OvSubsetMask constant;          // the constant comparison subsets
};

// The pens and brush of one subset in one pass; deselected and deleted with it.
class OvLinePens {
public:
    // Pass 2: a thin solid pen in the subset colour. Pass 1: the line-type pen
    // and a dot pen in the subset colour, or with bPerPoint the standard sets.
    OvLinePens(OvLineCall& call, int nPass, COLORREF crSubset, int nLineType, bool bPerPoint);
    ~OvLinePens();
    OvLinePens(const OvLinePens&) = delete;
    OvLinePens& operator=(const OvLinePens&) = delete;

    // Per-point colours: the sets of the colour become current and are
    // selected with the black brush; FALSE (nothing changes) for another colour.
    bool UsePointColor(COLORREF crColor);
    void SelectLine();
    void SelectDot();
    void SelectBlackBrush();
    bool HasCurrent() const { return m_pLine != nullptr; }

private:
    void Select(CPen* pPen);

    CDC& m_dc;
    CPen m_line, m_dot;
    CBrush m_black;
    std::unique_ptr<OvStandardPenSet> m_pStandard;
    CPen* m_pLine = nullptr;
    CPen* m_pDot = nullptr;
    bool m_bSelected = false;
};

// Draws one subset (entry i of the axis position's visible subsets) in one pass.
void OvPlotLineSubset(OvLineCall& call, int nPass, int i);

// Whether the line breaks before shown point k (1-based) at X, the previous
// plotted point being at dPrevX (both before any logarithm).
bool OvLineGapBefore(const BaseGrph& g, int nSubset, int k, double X, double dPrevX, bool bGraphKind);
