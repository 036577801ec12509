// PieChart::DrawPie: the pie of the subset shown, slice by slice, with its
// labels, leader lines, exploded slices, drop shadows, the merged "* Other"
// slice, the line naming grouped or zero-value slices, and the hot spots.
#include "charts/piechart.h"
#include "charts/piechartdraw.h"
#include "framework/chartfont.h"
#include "framework/drawselection.h"
#include "framework/textmeasure.h"
#include "framework/truncproduct.h"
#include "classlib/gdi.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const float kTwoPi = 6.2831855f;
const float kDegreesPerRadian = 57.29578f;
// Slightly above 3.6 degrees per percent, so that float rounding does not keep a slice of exactly
// the limit out of the group: 5 percent gives 18.00005 degrees, and a slice of 18 is in.
const float kGroupDegreesPerPercent = 3.60001f;
const float kPercentPerRadian = 15.915494f;
const float kSharePerRadian = 0.15915494f;
const float kGapShare = 0.05f;
const float kTitleTopShare = 0.0016667f;
const float kLeaderShare = 0.0766667f;
const float kExplodeShare = 0.05f;
const float kRayShare = 0.8f;
const float kLineMarginShare = 0.005f;
const float kLineShrink = 0.9f;
// In radians. Keeps a very small slice from having no angle at all.
const double kMinimumSweep = 0.001;
// Just under two pi: from about 99.95 percent of the circle a slice counts as whole.
const double kFullCircle = 6.28;
// Angles run from 0, at the right, down to minus two pi. Image y grows downward, so negative
// angles go up and the pie runs counter-clockwise. These three are the top, left and bottom of the
// circle.
const float kUpperRight = -1.570796f;
const float kUpperLeft = -3.141593f;
const float kLowerLeft = -4.712389f;
const int kShadowShift = 40;
const int kValueWeight = 850;
// Stands in a hot spot where an ordinary slice has its point index.
const int kOtherIndex = 999;
const int kGroupLineLimit = 100;
const int kGroupLineBlanks = 2;

// Truncation toward zero that no NaN or huge value can make undefined.
int Trunc(double v)
{
    return OvTruncProduct(v, 1.0f);
}

// Turns a 1-based drawing position into a 0-based point index. The two differ once a custom list
// is charted: with the list 2, 0 position 1 is point 2.
int PointOf(const PieChart& p, int nPosition)
{
    return (int)p.m_paActiveSlices->GetAt(nPosition - 1);
}

// What the classification of one subset's slices found: positions (1-based)
// in increasing order.
struct SliceClasses {
    double dTotal = 0.0;
    // Both lists must stay sorted, because InGroup and IsZero search them by halving.
    std::vector<int> aGrouped;
    std::vector<int> aZero;
    std::vector<char> aMarked;     // by position; slice mode 1 only
    bool bGrouping = false;
    int nLastNonZero = 0;
    bool InGroup(int i) const { return std::binary_search(aGrouped.begin(), aGrouped.end(), i); }
    bool IsZero(int i) const { return std::binary_search(aZero.begin(), aZero.end(), i); }
};

// Draws one pie and is then done with: Classify adds to a total that starts at 0, so a second Draw
// on the same object would count the values twice.
class PieDrawer {
public:
    PieDrawer(PieChart& p, CDC& dc) : m_p(p), m_dc(dc), m_selection(dc) {}

    void Draw();

private:
    double ValueAt(int nPosition) const;
    void Classify();
    void PlaceSquare();
    void DrawTitle();
    void RunPass(bool bShadow);
    void DrawSlice(int nPosition, bool bOther, bool bShadow);
    COLORREF SliceColor(bool bClosing);
    bool Exploded(int nPosition) const;
    CString EntryText(double dNumber, bool bPercent) const;
    CString SliceLabel(bool bOther, bool bLeftAligned, double dSweep, int nPosition) const;
    void DrawWedge(double dSweep, double dEnd, int ox, int oy);
    void DrawLabel(POINT anchor, UINT uAlign, const CString& szLabel);
    void AddPointSpot(const RECT& rc, int nIndex1);
    int BoldLabelWidth(LPCSTR lpszText);
    void DrawGroupLine();
    int GroupedPoint(int k) const;

    PieChart& m_p;
    CDC& m_dc;
    CFont m_nameFont, m_valueFont;
    // Declared after the fonts and so destroyed before them; a font should not be deleted while it
    // is still selected.
    CDrawSelection m_selection;
    int m_nSubset = 1;
    int m_nSlices = 0;
    SliceClasses m_classes;
    RECT m_rcSquare{};
    int m_cx = 0, m_cy = 0, m_r = 0;
    // Start ray of the next slice. DrawSlice moves it on, so slices must be drawn in position
    // order.
    double m_dStart = 0.0;
    bool m_bHaveFirstColor = false;
    COLORREF m_crFirst = 0;
    bool m_bOtherDrawn = false;
    CString m_szGroupLine;
};

double PieDrawer::ValueAt(int nPosition) const
{
    return m_p.m_aXData.GetAt(m_p.SliceIndex(m_nSubset, PointOf(m_p, nPosition)));
}

// Needs two passes, since no angle is known before the total is. The results decide the room
// PlaceSquare leaves and the slices RunPass draws.
void PieDrawer::Classify()
{
    SliceClasses& c = m_classes;
    for (int i = 1; i <= m_nSlices; ++i)
        c.dTotal += ValueAt(i);
    // Written as a negation so that a NaN total also ends here, with the lists still empty.
    if (!(c.dTotal > 0.0))
        return;
    const float fGroupLimit = (float)m_p.m_nActiveGroupPercentages * kGroupDegreesPerPercent;
    bool bGroupedNonZero = false;
    for (int i = 1; i <= m_nSlices; ++i) {
        const float fAngle = (float)(ValueAt(i) / c.dTotal * (double)kTwoPi);
        const float fDegrees = fAngle * kDegreesPerRadian;
        if (fDegrees == 0.0f)
            c.aZero.push_back(i);
        else
            c.nLastNonZero = i;
        // Zero slices pass this test even at limit 0, so they can be in both lists.
        if (fDegrees <= fGroupLimit) {
            c.aGrouped.push_back(i);
            bGroupedNonZero |= fDegrees > 0.0f;
        }
    }
    // Merging needs two slices and at least one with an angle. For values 100, 150, 75 and 175 a
    // limit of 15 percent catches only the 75 and merges nothing; 20 percent catches 100 and 75
    // and merges them.
    c.bGrouping = c.aGrouped.size() >= 2 && bGroupedNonZero;
    if (!c.bGrouping)
        c.aGrouped.clear();
    if (m_p.m_nActiveSliceMode == OVSLICES_CUSTOMEXPLODE) {
        // Sorted once, so that marking stays n log n in the list's length.
        std::vector<UINT> aExplode;
        for (int i = 0; i < m_p.m_aSlicesToExplode.GetSize(); ++i)
            aExplode.push_back(m_p.m_aSlicesToExplode.GetAt(i));
        std::sort(aExplode.begin(), aExplode.end());
        // One entry more than there are slices, because positions start at 1.
        c.aMarked.assign((size_t)m_nSlices + 1, 0);
        for (int i = 1; i <= m_nSlices; ++i)
            c.aMarked[(size_t)i] =
                std::binary_search(aExplode.begin(), aExplode.end(), (UINT)PointOf(m_p, i)) ? 1 : 0;
    }
}

// Takes label bands, gaps and text lines off the grid rectangle, then trims the longer side
// equally at both ends. A rest of 1000 by 600 loses 200 at the left and 200 at the right. Classify
// must have run, as it decides whether a line is kept free at the bottom.
void PieDrawer::PlaceSquare()
{
    const int nGap = OvTruncProduct(m_p.m_nImageWidth, kGapShare);
    const int nTopExtra = m_p.m_bSubsetScrolling ? m_p.m_nTextHeight : 0;
    const bool bGroupLine = m_classes.bGrouping || !m_classes.aZero.empty();
    const int nBottomExtra = bGroupLine ? m_p.m_nPointLabelHeight : 0;
    RECT rc = m_p.m_rcGrid;
    rc.left += m_p.m_nPieLabelWidth + nGap;
    rc.right -= m_p.m_nPieLabelWidth + nGap;
    rc.top += m_p.m_nPointLabelHeight + nGap + nTopExtra;
    rc.bottom -= m_p.m_nPointLabelHeight + nGap + nBottomExtra;
    const int nExcess = (rc.right - rc.left) - (rc.bottom - rc.top);
    if (nExcess > 0) {
        rc.left += nExcess / 2;
        rc.right -= nExcess / 2;
    } else {
        rc.top += -nExcess / 2;
        rc.bottom -= -nExcess / 2;
    }
    m_rcSquare = rc;
    m_cx = (rc.left + rc.right) / 2;
    m_cy = (rc.top + rc.bottom) / 2;
    m_r = m_cx - rc.left;
}

// Measures the whole text as bold, although DrawLabel sets the name part in the ordinary label
// weight.
int PieDrawer::BoldLabelWidth(LPCSTR lpszText)
{
    TEXTMEASURE request = {};
    request.nHeight = m_p.m_nPointLabelHeight;
    request.nWidth = m_p.m_nPointLabelWidth;
    request.bBold = TRUE;
    request.lpszFace = m_p.m_szActiveLabelFont;
    request.lpszText = lpszText;
    return m_p.GetTextWidth(request);
}

void PieDrawer::DrawTitle()
{
    if (!m_p.m_bSubsetScrolling)
        return;
    const CString szTitle(m_p.m_aSubsetLabels.GetLabelText(m_nSubset - 1));
    const int nTop = m_p.m_rcGrid.top + OvTruncProduct(m_p.m_nImageWidth, kTitleTopShare);
    m_dc.SetTextAlign(TA_CENTER | TA_TOP);
    m_dc.TextOut(m_cx, nTop, szTitle, szTitle.GetLength());
    if (!m_p.m_bSubsetHotSpots)
        return;
    const int nHalf = BoldLabelWidth(szTitle) / 2;
    // Centred on the pie like the title text itself, hence half the width to each side.
    const HOTSPOT spot = {{m_cx - nHalf, nTop, m_cx + nHalf, nTop + m_p.m_nPointLabelHeight},
                          OVSPOT_SUBSET, m_nSubset - 1, 0};
    m_p.m_aSubsetHotSpots.Add(spot);
}

// Uses up one colour per call, or two when the closing slice would repeat the first. The shadow
// pass calls it too.
COLORREF PieDrawer::SliceColor(bool bClosing)
{
    COLORREF cr = m_p.NextSubsetColor();
    if (!m_bHaveFirstColor) {
        m_bHaveFirstColor = true;
        m_crFirst = cr;
    } else if (bClosing && cr == m_crFirst) {
        // The closing slice touches the first one: never in the same colour.
        cr = m_p.NextSubsetColor();
    }
    return cr;
}

bool PieDrawer::Exploded(int nPosition) const
{
    if (m_p.m_nActiveSliceMode == OVSLICES_CUSTOMEXPLODE)
        return m_p.m_aSlicesToExplode.GetSize() > 0 && m_classes.aMarked[(size_t)nPosition] != 0;
    if (m_p.m_aYData.GetSize() == 0)
        return false;
    return m_p.m_aYData.GetAt(m_p.SliceIndex(m_nSubset, PointOf(m_p, nPosition))) == 1.0;
}

CString PieDrawer::EntryText(double dNumber, bool bPercent) const
{
    return OvPieFormat(m_p.m_szNumberFormat, bPercent ? (double)(float)dNumber : dNumber);
}

void PieDrawer::AddPointSpot(const RECT& rc, int nIndex1)
{
    if (!m_p.m_bPointHotSpots)
        return;
    const HOTSPOT spot = {rc, OVSPOT_POINT, nIndex1, m_nSubset - 1};
    m_p.m_aPointHotSpots.Add(spot);
}

// The value part up to the first "%" in the value font (the "%" itself only
// for percentages), the rest in the name font, each where the last ended.
void PieDrawer::DrawLabel(POINT anchor, UINT uAlign, const CString& szLabel)
{
    // The first percent sign is the separator in both label types. "20% North" splits into "20%"
    // and " North"; in value mode the sign is dropped and the blank before the name remains.
    const int nPercent = szLabel.Find('%');
    const int nSplit = nPercent < 0 ? szLabel.GetLength() : nPercent + 1;
    CString szValue = szLabel.Left(nSplit);
    if (m_p.m_nActiveSliceLabelType == OVPIELABEL_VALUE && nPercent >= 0)
        szValue = szLabel.Left(nPercent);
    const CString szName = szLabel.Mid(nSplit);
    m_dc.MoveTo(anchor.x, anchor.y);
    // With TA_UPDATECP, TextOut ignores its coordinates and starts at the current position, which
    // MoveTo has set. For right-aligned text the position moves left, so the name lands outside
    // the value.
    m_dc.SetTextAlign(uAlign | TA_TOP | TA_UPDATECP);
    if (!szValue.IsEmpty()) {
        m_selection.Select(m_valueFont);
        m_dc.TextOut(anchor.x, anchor.y, szValue, szValue.GetLength());
    }
    m_selection.Select(m_nameFont);
    if (!szName.IsEmpty())
        m_dc.TextOut(anchor.x, anchor.y, szName, szName.GetLength());
}

// Ordinary slice: entry and name, the entry next to the pie on either side.
// "* Other": the share of the angle that remains, on both sides alike.
CString PieDrawer::SliceLabel(bool bOther, bool bLeftAligned, double dSweep, int nPosition) const
{
    const bool bPercent = m_p.m_nActiveSliceLabelType == OVPIELABEL_PCT;
    if (bOther) {
        // The sweep of "* Other" is negative, so the factors are negated: a start at -5.0265
        // leaves -1.2566, which gives 20 percent, or 100 of a total of 500.
        const double dEntry = bPercent ? (double)(float)(dSweep * -(double)kPercentPerRadian)
                                       : m_classes.dTotal * dSweep * -(double)kSharePerRadian;
        return EntryText(dEntry, bPercent) + "% Other *";
    }
    const CString szEntry = bPercent ? EntryText(dSweep * (double)kPercentPerRadian, true)
                                     : EntryText(ValueAt(nPosition), false);
    const CString szName(m_p.m_aPointLabels.GetLabelText(PointOf(m_p, nPosition)));
    // On the left side the entry is drawn first and the name to its left, so " 20%North" appears
    // as "North 20%".
    return bLeftAligned ? szEntry + "% " + szName : " " + szEntry + "%" + szName;
}

// The wedge from the start ray counter-clockwise to the end ray, or the whole
// circle, moved by (ox, oy).
void PieDrawer::DrawWedge(double dSweep, double dEnd, int ox, int oy)
{
    const RECT& sq = m_rcSquare;
    // A slice that fills the circle is drawn as an ellipse and so shows no radial line.
    if (dSweep >= kFullCircle) {
        m_dc.Ellipse(sq.left + ox, sq.top + oy, sq.right + ox, sq.bottom + oy);
        return;
    }
    // Pie uses only the direction of the ray points. Placing them far out keeps the angle error
    // from truncating to whole units small.
    const double R = OvTruncProduct(m_p.m_nImageWidth, kRayShare);
    m_dc.Pie(sq.left + ox, sq.top + oy, sq.right + ox, sq.bottom + oy,
             Trunc(m_cx + R * std::cos(m_dStart)) + ox, Trunc(m_cy + R * std::sin(m_dStart)) + oy,
             Trunc(m_cx + R * std::cos(dEnd)) + ox, Trunc(m_cy + R * std::sin(dEnd)) + oy);
}

void PieDrawer::DrawSlice(int nPosition, bool bOther, bool bShadow)
{
    const bool bLast = nPosition == m_nSlices;
    // With grouping, "* Other" closes the circle; without it, the last slice that is not zero
    // does, as zero slices are not drawn.
    const bool bClosing = bOther || (!m_classes.bGrouping && nPosition == m_classes.nLastNonZero);
    const COLORREF crSlice = SliceColor(bClosing);
    const int nPoint = PointOf(m_p, nPosition);
    const double dValue = ValueAt(nPosition);

    CPen pen(PS_SOLID, m_p.m_nThinLineWidth, bShadow ? RGB(0, 0, 0) : m_p.m_dwCurrentGraphForeColor);
    CBrush brush(bShadow ? RGB(0, 0, 0) : crSlice);
    CDrawSelection selection(m_dc);
    selection.Select(pen);
    selection.Select(brush);

    // "* Other" takes whatever angle is left down to minus two pi, not the sum of its slices.
    double dSweep = bOther ? -(double)kTwoPi - m_dStart : dValue / m_classes.dTotal * (double)kTwoPi;
    if (!bOther && dSweep < kMinimumSweep)
        dSweep = kMinimumSweep;
    const bool bOtherFollows = !bOther && m_classes.bGrouping;
    // The slice at the last position ends exactly at minus two pi, so summed rounding errors leave
    // no gap. If "* Other" is still to come, it ends at its own sweep instead.
    const double dEnd = (bLast && !bOtherFollows) ? -(double)kTwoPi : m_dStart - dSweep;
    const double dMid = (m_dStart + dEnd) / 2.0;

    // Leader line; its outer end anchors the label.
    const int e = OvTruncProduct(m_p.m_nImageWidth, kLeaderShare);
    const double c = std::cos(dMid), s = std::sin(dMid);
    m_dc.MoveTo(Trunc(m_cx + m_r * c), Trunc(m_cy + m_r * s));
    POINT anchor = {Trunc(m_cx + (m_r + e) * c), Trunc(m_cy + (m_r + e) * s)};
    m_dc.LineTo(anchor.x, anchor.y);

    // Labels in the upper half are lifted by their height to stand above the leader's end; those
    // in the lower half hang below it. Right-half labels run outward to the right, left-half ones
    // to the left.
    const bool bUpper = dMid > (double)kUpperLeft;
    const bool bLeftAligned = dMid > (double)kUpperRight || !(dMid > (double)kLowerLeft);
    if (bUpper)
        anchor.y -= m_p.m_nPointLabelHeight;

    const CString szLabel = SliceLabel(bOther, bLeftAligned, dSweep, nPosition);
    const int nWidth = BoldLabelWidth(szLabel);
    const RECT rcSpot = bLeftAligned
        ? RECT{anchor.x, anchor.y, anchor.x + nWidth, anchor.y + m_p.m_nPointLabelHeight}
        : RECT{anchor.x - nWidth, anchor.y, anchor.x, anchor.y + m_p.m_nPointLabelHeight};
    AddPointSpot(rcSpot, bOther ? kOtherIndex : nPoint);
    DrawLabel(anchor, bLeftAligned ? TA_LEFT : TA_RIGHT, szLabel);

    double dx = 0.0, dy = 0.0;
    if (!bOther && Exploded(nPosition)) {
        // Shorter than the leader line, which is not moved along with the slice, so the label
        // stays outside the exploded rim.
        const int d = OvTruncProduct(m_p.m_nImageWidth, kExplodeShare);
        dx = c * d;
        dy = s * d;
    }
    if (bShadow) {
        dx += kShadowShift;
        dy += kShadowShift;
    }
    DrawWedge(dSweep, dEnd, Trunc(dx), Trunc(dy));
    // Only now, as the angles, label and wedge above all depend on the old start.
    m_dStart = dEnd;
    if (bOther)
        m_bOtherDrawn = true;
}

// Resets the angle, colours and group line first, so the shadow and the normal pass go through the
// same slices at the same angles.
void PieDrawer::RunPass(bool bShadow)
{
    m_dStart = 0.0;
    m_p.m_nNextColorIndex = 0;
    m_bHaveFirstColor = false;
    m_bOtherDrawn = false;
    m_szGroupLine = m_classes.bGrouping ? "* Other" : "* Zero Data";
    const bool bColorStyle = m_p.m_nActiveViewingStyle <= 0;
    const bool bPercent = m_p.m_nActiveSliceLabelType == OVPIELABEL_PCT;

    for (int i = 1; i <= m_nSlices; ++i) {
        const CString szName(m_p.m_aPointLabels.GetLabelText(PointOf(m_p, i)));
        if (m_classes.bGrouping && m_classes.InGroup(i)) {
            const double dValue = ValueAt(i);
            m_szGroupLine += ", " + szName + " " +
                             (bPercent ? EntryText(dValue / m_classes.dTotal * 100.0, true) + "%"
                                       : EntryText(dValue, false));
            if (i != m_nSlices) {
                // A skipped slice still uses up its colour, so the slices after it keep theirs
                // whether or not it is merged. At the last position DrawSlice takes the colour
                // instead.
                if (bColorStyle)
                    m_p.NextSubsetColor();
                continue;
            }
            // The last position is in the group, so "* Other" is drawn in its place and closes the
            // circle.
            DrawSlice(i, true, bShadow);
            continue;
        }
        if (!m_classes.bGrouping && m_classes.IsZero(i)) {
            m_szGroupLine += ", " + szName;
            if (bColorStyle)
                m_p.NextSubsetColor();
            continue;
        }
        DrawSlice(i, false, bShadow);
        // The last slice stands by itself, so "* Other" follows it. With 100 and 75 merged out of
        // 500, it gets the remaining 35 percent.
        if (m_classes.bGrouping && i == m_nSlices && !m_bOtherDrawn)
            DrawSlice(i, true, bShadow);
    }
}

// Gives the point behind the k-th name in the group line, which RunPass wrote in the order of this
// list. The heading, k = -1, and anything past the end give -1.
int PieDrawer::GroupedPoint(int k) const
{
    const std::vector<int>& aList = m_classes.bGrouping ? m_classes.aGrouped : m_classes.aZero;
    if (k < 0 || k >= (int)aList.size())
        return -1;
    return PointOf(m_p, aList[(size_t)k]);
}

void PieDrawer::DrawGroupLine()
{
    // A line of 100 characters or more is left out entirely, not cut short.
    if ((!m_classes.bGrouping && m_classes.aZero.empty()) || m_szGroupLine.GetLength() >= kGroupLineLimit)
        return;
    TEXTMEASURE request = {};
    request.nHeight = m_p.m_nPointLabelHeight;
    request.nWidth = m_p.m_nPointLabelWidth;
    request.bBold = m_p.m_bActiveLabelBold;
    request.bItalic = m_p.m_bActiveLabelItalic;
    request.bUnderline = m_p.m_bActiveLabelUnderline;
    request.lpszFace = m_p.m_szActiveLabelFont;
    request.lpszText = m_szGroupLine;
    request.nBlanks = kGroupLineBlanks;
    const int nRoom = m_p.m_rcGrid.right - m_p.m_rcGrid.left;
    // Each step shrinks both sizes; a size of 0 measures nothing and ends it.
    while (request.nHeight > 0 && request.nWidth > 0 && m_p.GetTextWidth(request) > nRoom) {
        // Truncation makes each step strictly smaller, for example 105, 94, 84, 75, so the loop
        // must end.
        request.nHeight = OvTruncProduct(request.nHeight, kLineShrink);
        request.nWidth = OvTruncProduct(request.nWidth, kLineShrink);
    }
    const int x = m_p.m_rcGrid.left + m_p.m_nPointLabelWidth;
    const int y = m_p.m_rcGrid.bottom - request.nHeight - OvTruncProduct(m_p.m_nImageWidth, kLineMarginShare);

    CFont font;
    OvCreateChartFont(font, request.nHeight, request.nWidth, 0, m_p.m_nLabelWeight,
                      m_p.m_bActiveLabelItalic, m_p.m_bActiveLabelUnderline, m_p.m_szActiveLabelFont);
    CDrawSelection selection(m_dc);
    selection.Select(font);
    if (!m_p.m_bPointHotSpots) {
        m_dc.SetTextAlign(TA_LEFT | TA_TOP);
        m_dc.TextOut(x, y, m_szGroupLine, m_szGroupLine.GetLength());
        return;
    }
    m_dc.MoveTo(x, y);
    // Each piece starts where the last one ended. The measured nPieceX therefore places only the
    // hot spots, not the text.
    m_dc.SetTextAlign(TA_LEFT | TA_TOP | TA_UPDATECP);
    // The two extra blanks were for fitting the line; here they would push each following hot spot
    // to the right.
    request.nBlanks = 0;
    int nPieceX = x;
    int nStart = 0;
    const int nLength = m_szGroupLine.GetLength();
    for (int k = -1; nStart < nLength; ++k) {
        int nEnd = nStart;
        // A piece runs through the comma and the blank after it: "* Other, A 20%, C 15%" gives "*
        // Other, ", "A 20%, " and "C 15%". A comma as the very last character ends no piece.
        while (nEnd < nLength && !(m_szGroupLine.GetAt(nEnd) == ',' && nEnd + 1 < nLength))
            ++nEnd;
        nEnd = nEnd < nLength ? nEnd + 2 : nLength;
        const CString szPiece = m_szGroupLine.Mid(nStart, nEnd - nStart);
        m_dc.TextOut(nPieceX, y, szPiece, szPiece.GetLength());
        request.lpszText = szPiece;
        const int nWidth = m_p.GetTextWidth(request);
        const int nPoint = GroupedPoint(k);
        if (k >= 0 && nPoint >= 0)
            AddPointSpot(RECT{nPieceX, y, nPieceX + nWidth - request.nWidth, y + request.nHeight}, nPoint);
        nPieceX += nWidth;
        nStart = nEnd;
    }
}

// The order matters: Classify before PlaceSquare, which sets the centre DrawTitle uses, and the
// passes before DrawGroupLine, which prints the text they collect.
void PieDrawer::Draw()
{
    m_nSubset = m_p.ShownSubset();
    m_nSlices = m_p.m_paActiveSlices ? m_p.m_paActiveSlices->GetSize() : 0;
    if (m_p.m_bSubsetHotSpots)
        m_p.m_aSubsetHotSpots.RemoveAll();
    if (m_p.m_bPointHotSpots)
        m_p.m_aPointHotSpots.RemoveAll();

    // The two fonts differ only in weight.
    for (CFont* pFont : {&m_nameFont, &m_valueFont})
        OvCreateChartFont(*pFont, m_p.m_nPointLabelHeight, m_p.m_nPointLabelWidth, 0,
                          pFont == &m_nameFont ? m_p.m_nLabelWeight : kValueWeight,
                          m_p.m_bActiveLabelItalic, m_p.m_bActiveLabelUnderline,
                          m_p.m_szActiveLabelFont, PROOF_QUALITY);
    m_dc.SetTextColor(m_p.m_dwCurrentGraphForeColor);
    m_dc.SetBkColor(m_p.m_dwCurrentGraphBackColor);
    m_dc.SetBkMode(TRANSPARENT);
    m_selection.Select(m_nameFont);

    Classify();
    if (!(m_classes.dTotal > 0.0))
        return;
    PlaceSquare();
    DrawTitle();
    // The shadows go first, so that the real slices cover them.
    if (m_p.m_bActiveDataShadows)
        RunPass(true);
    RunPass(false);
    DrawGroupLine();
}

} // namespace

void PieChart::DrawPie()
{
    CDC* pDC = PlotLayerRecorder();
    if (!pDC)
        return;
    // A new drawer for each call, so no totals, lists or angles carry over from the last image.
    PieDrawer drawer(*this, *pDC);
    drawer.Draw();
}
