// The high-low plotter's working state: what one call of BaseGrph::PlotHighLow
// fixes at its start, and the drawing of one item.
#pragma once
#include <memory>
#include <vector>
#include "plotting/plotprimitives.h"

// m_nHighLowStyle: the form of an item.
enum OvHighLowStyle {
    OVHIGHLOW_BAR = 1,     // a filled rectangle from a to b
    OVHIGHLOW_TICKS = 2,   // a line from a to b with ticks at both ends
    OVHIGHLOW_CLOSE = 3,   // ... and a tick at the close c
    OVHIGHLOW_OHLC = 4,    // ... and half ticks at the open c and the close d
    OVHIGHLOW_BOX = 5,     // ... and a box from c to d
};

// Fixed for one call.
struct OvHighLowCall {
    OvHighLowCall(BaseGrph& graph, CDC& context, int nAxisPosition, int nFirstSubset, COLORREF crSubset);
    ~OvHighLowCall();
    OvHighLowCall(const OvHighLowCall&) = delete;
    OvHighLowCall& operator=(const OvHighLowCall&) = delete;

    // With per-point colours, the standard set of the colour becomes current;
    // another colour keeps the current one.
    void UsePointColor(COLORREF crColor);
    void Select(CPen& pen);
    void Select(CBrush& brush);

    BaseGrph& g;
    CDC& dc;
    int nPosition;
    int nStyle;
    int s0;                  // the axis's first subset: the value a
    int nValues;             // values read per item: 2, 3 or 4
    bool bGraphKind;
    bool bHotSpots;
    int sx = 0, sy = 0;      // half height of the hot-spot bands
    double H = 0.0;          // half width of an item
    int nHalf = 0, nWidth = 0;
    int dx = 0, dy = 0;      // shadow offset
    CPen blackPen, blackThickPen;
    CBrush blackBrush, backBrush;
    CPen thinPen, thickPen;  // the subset's
    CBrush brush;
    std::unique_ptr<OvStandardFillSet> pStandard;
    std::unique_ptr<CPen[]> pStandardThick;
    CPen* pThin;             // the current item objects
    CPen* pThick;
    CBrush* pBrush;
    bool bHavePreviousBand = false;
    RECT rcPreviousBand = {};
};

// The item of shown point j (1-based) with point number p.
void OvPlotHighLowItem(OvHighLowCall& call, int j, int p);
