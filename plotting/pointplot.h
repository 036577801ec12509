// The point plotter's working state: what one call of BaseGrph::PlotPoints
// fixes at its start, the subset being drawn, and the steps of the call:
// the points of a subset in one pass, the fitted curves and the splines.
#pragma once
#include <memory>
#include <vector>
#include "plotting/plotprimitives.h"

// The passes of a call, in order.
enum OvPointPass { OVPASS_SHADOW, OVPASS_MAIN, OVPASS_MARKING, OVPASS_LABEL };

// Fixed for one call. Its destructor puts the stock objects back before its
// pens and brushes go.
struct OvPointCall {
    OvPointCall(BaseGrph& graph, CDC& context, int nAxisPosition, int nPointVariant);
    ~OvPointCall();
    OvPointCall(const OvPointCall&) = delete;
    OvPointCall& operator=(const OvPointCall&) = delete;

    BaseGrph& g;
    CDC& dc;
    int nPosition;           // visible-axis position
    int nAxis;               // its axis number
    int nVariant;            // OVPOINTS_
    bool bGraphKind;         // X is the point's position among the shown points
    bool bBubbles;
    bool bDataLabels;        // scientific and polar graphs with data labels on
    bool bSymbols;           // Monochrome + Symbols with several or the user's subsets
    bool bPerPoint;          // per-point colours
    int mx = 0, my = 0;      // marker half size
    int ax = 0, ay = 0;      // shadow offset
    int sx = 0, sy = 0;      // dot and hot-spot half size
    float fBubble = 0.0f;    // bubble size factor, its smallest, the value range
    float fBubbleSmallest = 0.0f;
    float fBubbleRange = 1.0f;
    int nLabelHeight = 0, nLabelWidth = 0;
    std::vector<COLORREF> colors;   // by entry of the axis position's visible subsets
    OvSymbolSpacer symbols;         // for the whole call
    OvDataHotSpots hotSpots;
    CPen markingPen;
    std::unique_ptr<OvStandardFillSet> pStandard;
};

// One subset in one pass.
struct OvPointSubset {
    int nSubset;
    int nMarker;
    COLORREF crColor;
    OvPointAxes axes;
    // Starts afresh with every subset and pass, so that a point never
    // vanishes behind another subset or behind its own shadow.
    OvLastPosition last;
};

// Draws entry i of the axis position's visible subsets in one pass.
void OvPlotPointSubset(OvPointCall& call, OvPointPass pass, int i);

// The least-squares line or polynomial of variants 1-4 across the X range.
void OvDrawBestFit(OvPointCall& call, OvPointSubset& sub);
// The spline of variants 5 and 6 through the shown points.
void OvDrawSpline(OvPointCall& call, OvPointSubset& sub);

// Coefficients c0.. of the least-squares polynomial with nTerms terms (at
// most five) through the points (x, y); false when the normal equations are
// singular or give no finite answer.
constexpr int OV_MAXFITTERMS = 5;
bool OvLeastSquares(const std::vector<double>& xs, const std::vector<double>& ys, int nTerms,
                    double (&c)[OV_MAXFITTERMS]);

// Steps across the X range by m_nCurveGranularity: 200, 400 or 800.
int OvCurveSteps(const BaseGrph& g);

// Draws the curves' points: passes over the last drawn position, starts
// with a move and joins the rest.
class OvCurvePen {
public:
    OvCurvePen(OvPointCall& call, OvPointSubset& sub) : m_call(call), m_sub(sub) {}
    // The image point of a curve point given from the axes' minima; false
    // when it fell on the last drawn position.
    bool Draw(double dAcross, double dUp, POINT* pPoint = nullptr);
    // The next point starts a new piece.
    void Break() { m_bStarted = false; }

private:
    OvPointCall& m_call;
    OvPointSubset& m_sub;
    bool m_bStarted = false;
};
