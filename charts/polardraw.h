// What the polar and the Smith grid share: the circle's centre and half-axes,
// the grid's pen and brush with the filled outer circle, and the label font.
#pragma once
#include "engine/basegrph.h"
#include "engine/axisdraw.h"
#include "framework/drawselection.h"
#include "framework/truncproduct.h"
#include "classlib/gdi.h"

// Sweeps, rings and arcs never take more steps than this.
constexpr int kMaxPolarSteps = 10000;

struct OvPolarCircle {
    int cx, cy;     // centre, truncated from the single-precision midpoints
    float rx, ry;   // half width and half height
};
OvPolarCircle OvPolarCircleOf(const RECT& rcPolar);

// The grid pen by m_nGridStyle and the graph-background brush, selected
// into dc while the object lives.
class OvPolarGridInk {
public:
    OvPolarGridInk(const BaseGrph& g, CDC& dc);

private:
    OvAxisPens m_pens;
    CBrush m_brush;
    CDrawSelection m_selection;   // last: it lets go before the objects go
};

// The label font in effect at a size, roman family, default precisions.
void OvCreatePolarLabelFont(const BaseGrph& g, CFont& font, int nHeight, int nWidth);

// The text colour of an axis's labels: its own colour unless it is 1.
inline COLORREF OvAxisInk(COLORREF crAxis, COLORREF crDefault) { return crAxis != 1 ? crAxis : crDefault; }

// A point from double coordinates, each truncated toward zero.
POINT OvTruncPoint(double x, double y);
