// BaseGrph::DrawGraphAnnotations: texts, point markers, pointers, lines and
// shapes at data coordinates, on the graph kinds' scales and on the polar and
// Smith planes, with their hot spots.
#include <algorithm>
#include <cmath>
#include <cstring>
#include "plotting/annotations.h"
#include "plotting/plotclamp.h"
#include "framework/drawselection.h"
#include "framework/textmeasure.h"
#include "framework/truncproduct.h"
#include "classlib/exceptions.h"

namespace {

// Characters a graph-annotation text holds.
const int kMaxText = 64;
// Types 1 to 36 are point markers, and the marker number is the type less 1.
const UINT kLastMarker = 36;
// The range tests below rely on the order of these codes: text, markers and the pointer come
// first, and each open kind lies below its closing code. The distance above an open kind's base is
// its line type, so kRect + 2 is a rectangle outlined with line type 2.
const UINT kPointer = OVANNOT_POINTER;
const UINT kLineStart = OVANNOT_LINESTART;
const UINT kLineContinue = OVANNOT_LINECONTINUE;
const UINT kCorner1 = OVANNOT_CORNER1;
const UINT kCorner2 = OVANNOT_CORNER2;
const UINT kRect = OVANNOT_RECT;
const UINT kFilledRect = OVANNOT_FILLEDRECT;
const UINT kRoundRect = OVANNOT_ROUNDRECT;
const UINT kFilledRoundRect = OVANNOT_FILLEDROUNDRECT;
const UINT kEllipse = OVANNOT_ELLIPSE;
const UINT kFilledEllipse = OVANNOT_FILLEDELLIPSE;
const float kDegreesPerRadian = 57.29578f;
// The admittance of a reactance of 0: as good as infinite.
const double kInfiniteSusceptance = 1e9;
const float kPlacementGap = 0.75f;
const int kRoundCorner = 5;
const float kPointerShare = 0.0175f;

int Clamp(double d) { return OvClampCoord(d, kAnnotationClampWindow); }

// Half size of a type's mark per image width.
float HalfSizeShare(UINT t)
{
    // The steps follow the marker numbering: at an image width of 2000 the half size is about 20
    // for types 1 to 12, 10 for 13 to 24 and 30 for 25 to 36. The lines and shapes get 10.
    if (t == OVANNOT_TEXT)
        return 0.0001f;
    if (t <= 12)
        return 0.01f;
    if (t <= 24)
        return 0.005f;
    if (t <= kLastMarker)
        return 0.015f;
    return 0.005f;
}

struct HalfSizes {
    int sx, sy;   // the mark's half width and height
    int dx, dy;   // the pointer dot's radii
};

// The pointer's dot grows with the annotation text.
int HalfSize(const BaseGrph& g, UINT t)
{
    if (t != kPointer)
        return OvTruncProduct(g.m_nImageWidth, HalfSizeShare(t));
    // A text size of 50 percent on an image 1000 wide gives about 0.5 * 1000 * 0.0175 = 8.75
    // before it is cut to a whole number.
    const float fTextShare = static_cast<float>(g.m_nGraphAnnotationTextSize) / 100.0f;
    return OvTruncProduct(fTextShare * static_cast<double>(g.m_nImageWidth), kPointerShare);
}

HalfSizes HalfSizesOf(const BaseGrph& g, UINT t)
{
    HalfSizes hs = {};
    const int s = HalfSize(g, t);
    g.ScaleForOutput(&hs.sx, &hs.sy, s);
    // The dot's radii are a sixth of the size. The aspect correction enlarges one radius and does
    // not shrink the other: s = 30 gives 5 by 7 at an aspect of 1.5 and 10 by 5 at 0.5.
    const double dSixth = s / 6.0;
    if (g.m_fAspect > 1.0f) {
        hs.dx = OvTruncToInt(dSixth);
        hs.dy = OvTruncToInt(dSixth * g.m_fAspect);
    } else {
        hs.dx = OvTruncToInt(dSixth / g.m_fAspect);
        hs.dy = OvTruncToInt(dSixth);
    }
    return hs;
}

// An annotation's axis side, resolved.
struct Placement {
    int p;
    // The type with the right-axis flag already removed.
    UINT t;
    OvAnnotationYAxis axis;
};

class GraphAnnotationDrawer {
public:
    // The hollow brush is made once and reused for all outlined shapes, while coloured pens and
    // brushes are replaced as annotations need them.
    GraphAnnotationDrawer(BaseGrph& g, CDC& dc)
        : m_g(g), m_dc(dc), m_size(OvAnnotationTextSize(g, g.m_nGraphAnnotationTextSize)), m_selection(dc)
    {
        OvCreateAnnotationFont(g, m_font, m_size, 0);
        OvBeginAnnotationDrawing(g, dc, m_selection, m_font, m_setupPen);
        LOGBRUSH hollow = {BS_HOLLOW, 0, 0};
        if (!m_hollow.CreateBrushIndirect(&hollow))
            AfxThrowResourceException();
    }

    // The order of the list matters. Corners, the selected pen and the current drawing position
    // carry over from one element to the next, so a line start must precede its continuations and
    // both corners must precede their shape. An element that does not resolve is skipped and
    // leaves that state as it was.
    void Draw()
    {
        const int n = m_g.m_aGraphAnnotationX.GetSize();
        for (int i = 0; i < n; ++i) {
            Placement where;
            if (Resolve(i, where))
                DrawOne(i, where);
        }
    }

private:
    bool Resolve(int i, Placement& where)
    {
        where.p = m_positions.Find(m_g, m_g.m_aGraphAnnotationAxis.GetAt(i));
        if (where.p < 0)
            return false;
        where.t = m_g.m_aGraphAnnotationTypes.GetAt(i);
        if (!OvAnnotationSide(m_g, where.p, where.t, where.axis))
            return false;
        // Lines, corners and shapes skip the range test, because dropping one point outside the
        // axes would break the figure the others belong to. PointOf limits their coordinates
        // instead.
        if (where.t > kPointer)
            return true;
        const double X = OvScrolledX(m_g, m_g.m_aGraphAnnotationX.GetAt(i));
        const double Y = m_g.m_aGraphAnnotationY.GetAt(i);
        // A text, marker or pointer exactly on an X limit is left out, while one on a Y limit is
        // drawn.
        return OvInsideRange(X, m_g.m_bXLog, m_g.m_dMinX, m_g.m_dMaxX, false) &&
               OvInsideRange(Y, where.axis.bLog, where.axis.dMin, where.axis.dMax, true);
    }

    bool Polar() const { return m_g.m_nObjectType == OV_KIND_PGRAPH; }

    // The image point of annotation element i on the annotation's axis side.
    POINT PointOf(int i, const Placement& where) const
    {
        const BaseGrph& g = m_g;
        const double X = OvScrolledX(g, g.m_aGraphAnnotationX.GetAt(i));
        const double Y = g.m_aGraphAnnotationY.GetAt(i);
        double px = 0.0, py = 0.0;
        // Halved as floats so that an odd sum keeps its half unit.
        const double cx = static_cast<float>(g.m_rcPolar.left + g.m_rcPolar.right) / 2.0f;
        const double cy = static_cast<float>(g.m_rcPolar.top + g.m_rcPolar.bottom) / 2.0f;
        if (Polar() && !g.m_bSmithChart) {
            // X is an angle in degrees, counterclockwise from the right, and Y a radius. An X of
            // 90 and a Y of 2 land above the centre by 2 * m_dXScale, which serves as the vertical
            // scale on these planes.
            const double a = X / static_cast<double>(kDegreesPerRadian);
            px = cx + std::cos(a) * Y * g.m_dYScale[where.p];
            py = cy - std::sin(a) * Y * g.m_dXScale;
        } else if (Polar()) {
            // X and Y are resistance and reactance, turned into a point on the circle of constant
            // resistance that touches the right edge. X = 1 and Y = 0 give gc = 0.5 and phi close
            // to pi, so the point lies one m_dYScale left of that edge at centre height. X = 0 and
            // Y = 1 give gc = 1 and phi = pi / 2, the same distance left and one m_dXScale up.
            const double gc = 1.0 / (X + 1.0);
            const double k = Y == 0.0 ? kInfiniteSusceptance : 1.0 / Y;
            const double phi = 2.0 * std::atan2(k, gc);
            px = g.m_rcPolar.right - gc * (1.0 - std::cos(phi)) * g.m_dYScale[where.p];
            py = cy - gc * std::sin(phi) * g.m_dXScale;
        } else {
            const double x = OvAxisOffset(X, g.m_bXLog, g.m_dMinX);
            const double y = OvAxisOffset(Y, where.axis.bLog, where.axis.dMin);
            // With horizontal bars the roles swap: the value runs right from the grid's left edge
            // and X runs down from its top.
            if (g.m_bHorzBarLayout) {
                px = g.m_rcGrid.left + y * where.axis.dScale;
                py = g.m_rcGrid.top + g.m_dXScale * x;
            } else {
                px = g.m_rcGrid.left + g.m_dXScale * x;
                // Each visible axis position has its own rectangle, so the height is counted from
                // that one's bottom and not from the grid's.
                py = g.m_rcAxis[where.p].bottom - y * where.axis.dScale;
            }
        }
        return POINT{Clamp(static_cast<float>(px)), Clamp(static_cast<float>(py))};
    }

    // Pen and brush share the colour, so the filled figure shows no separate edge.
    void SelectSolid(COLORREF cr)
    {
        CPen& pen = m_pens.Next();
        if (!pen.CreatePen(PS_SOLID, 1, cr))
            AfxThrowResourceException();
        m_selection.Select(pen);
        CBrush& brush = m_brushes.Next();
        if (!brush.CreateSolidBrush(cr))
            AfxThrowResourceException();
        m_selection.Select(brush);
    }

    // The hollow brush leaves what lies inside the outline visible.
    void SelectOutline(COLORREF cr, int nLineType)
    {
        OvSelectLineTypePen(m_g, m_selection, m_pens, cr, nLineType);
        m_selection.Select(m_hollow);
    }

    // Pens and brushes of the type, and the corners it stores.
    void Prepare(UINT t, COLORREF cr, POINT P)
    {
        // A line continuation, like a plain text, matches no branch and keeps whatever pen is
        // selected, which is how a run of segments keeps the line type of its start. Corner types
        // draw nothing and only store their point.
        if (t >= 1 && t <= kPointer)
            SelectSolid(cr);
        else if (t >= kLineStart && t < kLineContinue)
            OvSelectLineTypePen(m_g, m_selection, m_pens, cr, static_cast<int>(t - kLineStart));
        else if (t == kCorner1)
            m_corner1 = P;
        else if (t == kCorner2)
            m_corner2 = P;
        else if (t >= kRect && t < kFilledRect)
            SelectOutline(cr, static_cast<int>(t - kRect));
        else if (t >= kRoundRect && t < kFilledRoundRect)
            SelectOutline(cr, static_cast<int>(t - kRoundRect));
        else if (t >= kEllipse && t < kFilledEllipse)
            SelectOutline(cr, static_cast<int>(t - kEllipse));
        else if (t == kFilledRect || t == kFilledRoundRect || t == kFilledEllipse)
            SelectSolid(cr);
    }

    // The corner of R the pointer starts from.
    static POINT PointerCorner(const RECT& R, POINT P)
    {
        // Picks the corner facing the point, with y growing downward: a text up and to the right
        // of the point starts the line at its bottom left. The fallback covers a text below and to
        // the right, and also the empty rectangle at the point, which gives a line of no length.
        if (R.left > P.x && R.top < P.y)
            return POINT{R.left, R.bottom};
        if (R.left < P.x && R.top < P.y)
            return POINT{R.right, R.bottom};
        if (R.left < P.x && R.top > P.y)
            return POINT{R.right, R.top};
        return POINT{R.left, R.top};
    }

    void Shape(UINT t, POINT P, const HalfSizes& hs, const RECT& R)
    {
        // The stored corners define the rectangles and ellipses; the shape element's own point is
        // not used for them. Until corner elements replace them, the initial corners of (0, 0) and
        // (100, 100) apply.
        const POINT& a = m_corner1;
        const POINT& b = m_corner2;
        if (t >= 1 && t <= kLastMarker) {
            m_g.DrawPointMarker(static_cast<int>(t - 1), &m_dc, P.x, P.y, hs.sx, hs.sy);
        } else if (t == kPointer) {
            const POINT c = PointerCorner(R, P);
            m_dc.MoveTo(c.x, c.y);
            m_dc.LineTo(P.x, P.y);
            m_dc.Ellipse(P.x - hs.dx, P.y - hs.dy, P.x + hs.dx, P.y + hs.dy);
        } else if (t >= kLineStart && t < kLineContinue) {
            // Only moves the drawing position. Each continuation draws from there and leaves the
            // position at its own point, so several in a row form a polyline. A pointer in between
            // moves the position too.
            m_dc.MoveTo(P.x, P.y);
        } else if (t == kLineContinue) {
            m_dc.LineTo(P.x, P.y);
        } else if (t >= kRect && t <= kFilledRect) {
            m_dc.Rectangle(a.x, a.y, b.x, b.y);
        } else if (t >= kRoundRect && t <= kFilledRoundRect) {
            // The corner rounding follows the scaled half sizes, so it grows with the image.
            m_dc.RoundRect(a.x, a.y, b.x, b.y, kRoundCorner * hs.sx, kRoundCorner * hs.sy);
        } else if (t >= kEllipse && t <= kFilledEllipse) {
            m_dc.Ellipse(a.x, a.y, b.x, b.y);
        }
    }

    // A "|" text, drawn before the shape with its bottom at P.
    void DrawBarText(const OvPlacedText& text, POINT P)
    {
        if (text.nLength <= 0)
            return;
        // With r the text ends at the point, with l it begins there, and any other letter, or
        // none, centres it. The alignment stays changed after the call.
        const UINT nAlign = text.cPlace == 'r' ? TA_RIGHT : text.cPlace == 'l' ? TA_LEFT : TA_CENTER;
        m_dc.SetTextAlign(nAlign | TA_BOTTOM);
        m_dc.TextOut(P.x, P.y, text.lpszShown, text.nLength);
    }

    RECT PlaceText(const OvPlacedText& text, POINT P, const HalfSizes& hs)
    {
        const TEXTMEASURE request = {m_size.h, m_size.w, FALSE, FALSE, FALSE, m_g.m_szActiveLabelFont,
                                     text.lpszShown, 0};
        const int tw = m_g.GetTextWidth(request);
        RECT R;
        // The gap between mark and text is three quarters of the mark's half size in each
        // direction.
        m_g.PlaceLabelRect(m_size.h, &R, P.x, P.y, OvTruncProduct(hs.sx, kPlacementGap),
                           OvTruncProduct(hs.sy, kPlacementGap), tw);
        return R;
    }

    // The sequence matters: the pen and brush are chosen first, the text is placed before the
    // shape because a pointer starts from its rectangle, and it is written after the shape so that
    // it lies on top.
    void DrawOne(int i, const Placement& where)
    {
        const UINT t = where.t;
        const COLORREF cr = OvAnnotationColor(m_g, m_g.m_aGraphAnnotationColors, i);
        char szText[kMaxText + 1] = "";
        if (m_g.m_aGraphAnnotationTexts.GetSize() > 0) {
            const LPCSTR lpsz = m_g.m_aGraphAnnotationTexts.GetLabelText(i);
            // The length is limited before copying, so a longer text is cut to 64 characters and
            // the last element of the buffer is left for the terminator.
            const size_t n = strnlen(lpsz, kMaxText);
            std::memcpy(szText, lpsz, n);
            szText[n] = '\0';
        }
        const OvPlacedText text = OvSplitPlacement(szText, static_cast<int>(std::strlen(szText)));
        const POINT P = PointOf(i, where);
        const HalfSizes hs = HalfSizesOf(m_g, t);
        Prepare(t, cr, P);

        // A text that is not placed leaves an empty rectangle at the point.
        RECT R = {P.x, P.y, P.x, P.y};
        const bool bPlaced = !text.bPrefixed && text.nLength > 0;
        if (text.nLength > 0)
            m_dc.SetTextColor(cr);
        if (text.bPrefixed)
            DrawBarText(text, P);
        else if (bPlaced)
            R = PlaceText(text, P, hs);
        Shape(t, P, hs, R);
        if (bPlaced) {
            // An earlier "|" text may have left another alignment, and R is given by its top left
            // corner.
            m_dc.SetTextAlign(TA_LEFT | TA_TOP);
            m_dc.TextOut(R.left, R.top, text.lpszShown, text.nLength);
        }
        if (m_g.m_bGraphAnnotationHotSpots)
            AddHotSpot(i, where, P, hs, bPlaced ? &R : nullptr);
    }

    void AddHotSpot(int i, const Placement& where, POINT P, const HalfSizes& hs, const RECT* pText)
    {
        const UINT t = where.t;
        // Both are found by their text, so without a placed text they get no hot spot. Line
        // starts, corners and shapes get none in any case.
        if (t == OVANNOT_TEXT || t == kPointer) {
            if (pText)
                OvAddAnnotationHotSpot(m_g, *pText, OVSPOT_ANNOTATION, i);
        } else if (t <= kLastMarker) {
            OvAddAnnotationHotSpot(m_g, RECT{P.x - hs.sx, P.y - hs.sy, P.x + hs.sx, P.y + hs.sy}, OVSPOT_ANNOTATION, i);
        } else if (t == kLineContinue) {
            AddSegmentHotSpot(i, where, P, hs);
        }
    }

    // A box along a vertical or horizontal segment from the previous point.
    void AddSegmentHotSpot(int i, const Placement& where, POINT P, const HalfSizes& hs)
    {
        const NCDoubleArray& aX = m_g.m_aGraphAnnotationX;
        const NCDoubleArray& aY = m_g.m_aGraphAnnotationY;
        // Compared as data values, not image points. A slanted segment gets no hot spot, since an
        // upright box around it would cover too much beside the line.
        const bool bSameX = aX.GetAt(i - 1) == aX.GetAt(i);
        if (!bSameX && aY.GetAt(i - 1) != aY.GetAt(i))
            return;
        // The previous list element is placed with this annotation's axis side, so a line's points
        // are expected to share one axis. The box below takes minimum and maximum because a
        // segment may run in either direction.
        const POINT Q = PointOf(i - 1, where);
        RECT rc;
        // The polar planes have no straight runs: a box around the point.
        if (Polar())
            rc = RECT{P.x - hs.sx, P.y - hs.sy, P.x + hs.sx, P.y + hs.sy};
        else if (bSameX)
            rc = RECT{P.x - hs.sx, std::min(Q.y, P.y), P.x + hs.sx, std::max(Q.y, P.y)};
        else
            rc = RECT{std::min(Q.x, P.x), P.y - hs.sy, std::max(Q.x, P.x), P.y + hs.sy};
        OvAddAnnotationHotSpot(m_g, rc, OVSPOT_ANNOTATION, i);
    }

    BaseGrph& m_g;
    CDC& m_dc;
    const OvAnnotationFontSize m_size;
    // The font, pens and brushes must be declared before the selection at the end, because members
    // are destroyed in reverse order.
    CFont m_font;
    CPen m_setupPen;
    CBrush m_hollow;
    OvSwapSlot<CPen> m_pens;
    OvSwapSlot<CBrush> m_brushes;
    OvVisiblePositionCache m_positions;
    POINT m_corner1 = {0, 0};
    POINT m_corner2 = {100, 100};
    // Last, so that the stock objects go back in before the objects go.
    CDrawSelection m_selection;
};

} // namespace

void BaseGrph::DrawGraphAnnotations()
{
    CDC* pDC = PlotLayerRecorder();
    if (!pDC)
        return;
    // The drawer is a temporary, so everything it selected is released by the end of this
    // statement.
    GraphAnnotationDrawer(*this, *pDC).Draw();
}
