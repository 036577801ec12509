// The bar plotter's working state: what one call of BaseGrph::PlotBars fixes
// at its start, the subset being drawn, and the bar drawing itself.
#pragma once
#include <memory>
#include <vector>
#include "plotting/plotprimitives.h"

// Fixed for one call. Its destructor puts the stock objects back before its
// pens and brushes go.
struct OvBarCall {
    OvBarCall(BaseGrph& graph, CDC& context, int nAxisPosition, int nBarMode);
    ~OvBarCall();
    OvBarCall(const OvBarCall&) = delete;
    OvBarCall& operator=(const OvBarCall&) = delete;

    // The current bar pen and brush into the context (brush first); the stock
    // ones while no per-point colour has matched yet.
    void SelectCurrent();

    BaseGrph& g;
    CDC& dc;
    int nPosition;           // visible-axis position
    int nAxis;               // its axis number
    int nMode;               // OVBARS_
    bool bGraphKind;
    bool bHistogram;
    bool bPerPoint;          // per-point colours (never in histogram mode)
    bool bSymbols;           // Monochrome + Symbols with several or the user's subsets
    int hw = 0, hh = 0;      // marker half size of the symbols
    int sx = 0, sy = 0;      // shadow offset
    double H = 0.0;          // half slot width
    double w = 0.0;          // bar width
    std::vector<COLORREF> colors;   // by entry of the axis position's visible subsets
    std::vector<long long> running; // stacked modes: height so far per shown point
    CPen blackPen;
    CBrush blackBrush;
    std::unique_ptr<OvStandardFillSet> pStandard;
    CPen* pPen = nullptr;           // the current bar pen and brush
    CBrush* pBrush = nullptr;
};

// The value axis of a subset: the right Y axis of the position in modes 0 and
// 3 for right-axis subsets, else the left one.
struct OvBarAxis {
    double dMin, dMax;
    BOOL bLog;
    double dScale;
};

// One subset of the call.
struct OvBarSubset {
    int nEntry;              // 0-based entry of the visible-subset list
    int nSubset;
    int d;                   // 1-based place among the subsets drawn
    COLORREF crColor;
    int nMarker;
    OvBarAxis axis;
};

// Bar j (1-based) of a subset: shadow, bar, hot spot and symbol.
void OvPlotBar(OvBarCall& call, const OvBarSubset& sub, int j);
