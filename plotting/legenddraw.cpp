// BaseGrph::DrawSubsetLegend and DrawLegendEntry: the legend's entries, each
// a sample of how its subset is drawn over its label, placed in the one or
// two rows the layout reserved.
#include <algorithm>
#include "engine/legendentries.h"
#include "plotting/plotvariants.h"
#include "framework/chartfont.h"
#include "framework/drawselection.h"
#include "framework/textmeasure.h"
#include "classlib/gdi.h"

namespace {

const int kFilledSquare = 5;
const int kSplineMethod = 16;
const int kFirstLineCode = 38;
const int kLastLineCode = 44;
const int kLastMarkerCode = 36;
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

int Trunc(float f) { return static_cast<int>(f); }

// Places and draws the entries the layout reserved room for, no more.
class LegendDrawer : public OvLegendVisitor {
public:
    // A negative second row count adds nothing to the last entry number.
    LegendDrawer(BaseGrph& g, CDC& dc)
        : m_g(g), m_dc(dc), m_nPitch(OvLegendPitch(g)), m_nBase(OvLegendBaseLine(g)),
          m_nLast(g.m_nLegendFirstRowCount + std::max(0, g.m_nLegendSecondRowCount))
    {
    }
    // The colour cycle restarts here, so the entries of each position count their colours from the
    // first.
    void BeginPosition(int) override { m_g.m_nNextColorIndex = 0; }
    // Takes a colour and drops it, which keeps later entries in step with the cycle.
    void SkipColor() override { m_g.NextSubsetColor(); }
    void Entry(const OvLegendEntry& e) override
    {
        // Entries past the reserved room return before DrawLegendEntry, so they take no colour
        // either.
        if (m_k > m_nLast)
            return;
        // Annotation entries skip this and keep the text colour last set on the context.
        if (e.nEntry < OV_LEGEND_ANNOTATION_ENTRY) {
            const bool bSymbolInk = e.nSampleKind == OVLEGEND_SYMBOL &&
                                    m_g.m_nActiveViewingStyle == OVVIEW_MONOSYMBOLS;
            m_dc.SetTextColor(bSymbolInk ? m_g.m_dwCurrentGraphForeColor : m_g.m_dwCurrentDeskForeColor);
        }
        const int F = m_g.m_nLegendFirstRowCount;
        // m_k counts from 1 across both rows: with 3 entries in the first row, entry 5 lands in
        // column 2 of the second.
        const int nColumn = m_k <= F ? m_k : m_k - F;
        // The middle of the column: a pitch of 80 puts column 2 at 120 from the grid's left edge.
        const int x = m_g.m_rcGrid.left + m_nPitch * nColumn - m_nPitch / 2;
        // The first row moves up two text heights only to make room for a second one.
        const bool bRaised = m_k <= F && m_g.m_nLegendSecondRowCount != 0;
        const int y = bRaised ? m_nBase - 2 * m_g.m_nLegendTextHeight : m_nBase;
        m_g.DrawLegendEntry(&m_dc, x, y, e.nEntry, e.nAxis);
        ++m_k;
    }

private:
    BaseGrph& m_g;
    CDC& m_dc;
    const int m_nPitch, m_nBase, m_nLast;
    int m_k = 1;
};

struct EntryInk {
    COLORREF crEntry;
    COLORREF crLine;
};

COLORREF Contrast(const BaseGrph& g) { return g.m_dwCurrentGraphBackColor == kBlack ? kWhite : kBlack; }

// Colours for one entry: crEntry fills the sample, crLine outlines a line sample. In the styles
// after OVVIEW_COLOR a subset entry advances the graph's colour cycle, so call this once per entry
// drawn.
EntryInk InkOf(BaseGrph& g, int nEntry, int nAxis)
{
    EntryInk ink = {kBlack, g.m_dwCurrentGraphForeColor};
    const bool bAnnotation = nEntry >= OV_LEGEND_ANNOTATION_ENTRY;
    if (g.m_nActiveViewingStyle <= OVVIEW_COLOR) {
        ink.crEntry = bAnnotation ? g.m_aLegendAnnotationColors.GetAt(nEntry - OV_LEGEND_ANNOTATION_ENTRY)
                                  : g.m_aSubsetColors.GetAt(nEntry);
        return ink;
    }
    if (bAnnotation) {
        ink.crEntry = Contrast(g);
        return ink;
    }
    const int nKind = OvLegendSampleKind(g, nAxis, static_cast<UINT>(nEntry));
    // Taken even when the contrast colour replaces it below; otherwise the following entries would
    // shift by one colour.
    ink.crEntry = g.NextSubsetColor();
    if (nKind == OVLEGEND_SYMBOL || nKind == OVLEGEND_LINE)
        ink.crEntry = Contrast(g);
    if (nKind == OVLEGEND_LINE)
        ink.crLine = Contrast(g);
    return ink;
}

// Chooses the sample by number: 1 to 36 is a marker, 38 to 44 a line, and other codes, 0 among
// them, give a box.
int SampleCode(const BaseGrph& g, int nEntry, int nAxis)
{
    if (nEntry >= OV_LEGEND_ANNOTATION_ENTRY) {
        const UINT t = g.m_aLegendAnnotationTypes.GetAt(nEntry - OV_LEGEND_ANNOTATION_ENTRY);
        // An annotation type may be stored with the annotation offset added; both forms give the
        // same code.
        return static_cast<int>(t >= OV_LEGEND_ANNOTATION_ENTRY ? t - OV_LEGEND_ANNOTATION_ENTRY : t);
    }
    const UINT s = static_cast<UINT>(nEntry);
    switch (OvLegendSampleKind(g, nAxis, s)) {
    case OVLEGEND_SYMBOL: {
        // The point size selects a block of codes that DrawMarkerSample takes apart again: point
        // type 3 becomes 16 for size 0, 28 for size 2 and 4 otherwise.
        const int nSize = g.m_nPointSize == 0 ? 13 : g.m_nPointSize == 2 ? 25 : 1;
        return static_cast<int>(g.m_aSubsetPointTypes.GetAt(nEntry)) + nSize;
    }
    case OVLEGEND_LINE:
        return static_cast<int>(g.m_aSubsetLineTypes.GetAt(nEntry)) + kFirstLineCode;
    default:
        return 0;
    }
}

// The geometry every sample shares.
struct Sample {
    // The references make a Sample usable only while the graph and context of the current call
    // exist.
    BaseGrph& g;
    CDC& dc;
    int x, y, h, w;
    int cy;        // centre line of the sample row
    int hw, hh;    // marker half sizes before the code's scaling
    bool bSymbols; // the monochrome-with-symbols style
    bool bSubset;
    int nEntry, nAxis;
};

// DrawPointMarker is given a centre and half sizes here, so the left edge and length are converted
// first.
void Bar(const Sample& s, int nLeft, int nLength, int T)
{
    s.g.DrawPointMarker(kFilledSquare, &s.dc, nLeft + nLength / 2, s.cy, nLength / 2, T / 2);
}

// Lays a tile in the graph's background colour first, then the marker on it, so the marker appears
// against the same colour as in the graph.
void DrawMarkerSample(const Sample& s, int nCode, const EntryInk& ink)
{
    CPen pen(PS_SOLID, s.g.m_nThinLineWidth, ink.crEntry);
    CBrush tile(s.g.m_dwCurrentGraphBackColor);
    CBrush fill(ink.crEntry);
    // Declared after the pen and brushes, so it is destroyed before them; a GDI object must not be
    // deleted while still selected.
    CDrawSelection selection(s.dc);
    selection.Select(pen);
    selection.Select(tile);
    s.g.DrawPointMarker(kFilledSquare, &s.dc, s.x, s.cy, 2 * s.hw, s.hh);
    selection.Select(fill);
    // Undoes the size offset from SampleCode: code 16 is shape 3 at 0.8 of the size, code 28 the
    // same shape at 1.2, code 4 at full size.
    int hw = s.hw, hh = s.hh, nShape = nCode - 1;
    if (nCode >= 13 && nCode <= 24) {
        hw = Trunc(hw * 0.8f), hh = Trunc(hh * 0.8f), nShape = nCode - 13;
    } else if (nCode >= 25) {
        hw = Trunc(hw * 1.2f), hh = Trunc(hh * 1.2f), nShape = nCode - 25;
    }
    s.g.DrawPointMarker(nShape, &s.dc, s.x, s.cy, hw / 2, hh / 2);
}

// Pieces of a dashed sample from the left, and the pattern's length.
struct LinePattern {
    int aPieces[4];
    int nPieces;
    int nLength;
};

// Lengths follow the text width: w = 10 gives D = 50, S = 15 and G = 7, so type 3 measures 50 + 7
// + 15 = 72. Zero pieces in the default case tells DrawLineSample to draw one solid bar.
LinePattern PatternOf(int nType, int w)
{
    const int D = Trunc(5.0f * w), S = Trunc(1.5f * w), G = S / 2;
    switch (nType) {
    case 1: return {{D, D}, 2, 2 * D + G};
    case 2: return {{S, S, S, S}, 4, 4 * S + 3 * G};
    case 3: return {{D, S}, 2, D + G + S};
    case 4: return {{D, S, S}, 3, D + 2 * G + 2 * S};
    default: return {{2 * Trunc(3.25f * w)}, 0, Trunc(6.5f * w)};
    }
}

void DrawLineSample(const Sample& s, int nCode, const EntryInk& ink)
{
    CBrush brush(ink.crEntry);
    CPen pen(PS_SOLID, s.g.m_nThinLineWidth, ink.crLine);
    CDrawSelection selection(s.dc);
    selection.Select(brush);
    selection.Select(pen);
    int nType = nCode - kFirstLineCode;
    // A spline is shown as the plain solid line, whatever line type its subset has.
    if (s.g.m_nActivePlottingMethod[s.nAxis] == kSplineMethod)
        nType = 0;
    // Types 5 and 6 are solid like type 0 and differ only in thickness: at h = 20 they are 10 and
    // 15 units thick.
    const int T = Trunc((nType == 5 ? 0.5f : nType == 6 ? 0.75f : 0.3f) * s.h);
    const LinePattern pattern = PatternOf(nType, s.w);
    // With symbols on, one text width is added for the marker at the left end, and the whole is
    // centred on x.
    const int nSpan = pattern.nLength + (s.bSymbols ? s.w : 0);
    const int nLeft = s.x - nSpan / 2;
    if (s.bSymbols && s.bSubset)
        s.g.DrawPointMarker(static_cast<int>(s.g.m_aSubsetPointTypes.GetAt(s.nEntry)), &s.dc, nLeft, s.cy,
                            s.hw / 2, s.hh / 2);
    // The solid bar is placed by its centre, moved right by one text width when symbols are on.
    if (pattern.nPieces == 0) {
        const int nHalf = Trunc(3.25f * s.w);
        const int cx = s.bSymbols ? s.x + s.w : s.x;
        s.g.DrawPointMarker(kFilledSquare, &s.dc, cx, s.cy, nHalf, T / 2);
        return;
    }
    // Must stay equal to the gap in PatternOf, or the pieces no longer fill the length used for
    // centring.
    const int G = Trunc(1.5f * s.w) / 2;
    int nAt = nLeft + (s.bSymbols ? s.w : 0);
    for (int i = 0; i < pattern.nPieces; ++i) {
        Bar(s, nAt, pattern.aPieces[i], T);
        nAt += pattern.aPieces[i] + G;
    }
}

void DrawBoxSample(const Sample& s, const EntryInk& ink)
{
    CBrush brush(ink.crEntry);
    CPen pen(PS_SOLID, s.g.m_nThinLineWidth, s.g.m_dwCurrentGraphForeColor);
    CDrawSelection selection(s.dc);
    selection.Select(brush);
    selection.Select(pen);
    const RECT rc = {s.x - 2 * s.w, s.y - 2 * s.h, s.x + 2 * s.w, s.y - s.h};
    s.dc.Rectangle(rc.left, rc.top, rc.right, rc.bottom);
    if (!s.bSymbols || !s.bSubset)
        return;
    // The mark must stand out from the box fill: black on white, white on any other colour.
    const COLORREF crMark = ink.crEntry == kWhite ? kBlack : kWhite;
    CPen markPen(PS_SOLID, s.g.m_nThinLineWidth, crMark);
    CBrush markBrush(crMark);
    // A second selection, destroyed before the mark's pen and brush and before the outer
    // selection.
    CDrawSelection marks(s.dc);
    marks.Select(markPen);
    marks.Select(markBrush);
    s.g.DrawPointMarker(static_cast<int>(s.g.m_aSubsetPointTypes.GetAt(s.nEntry)), &s.dc,
                        (rc.left + rc.right) / 2 - 1, (rc.top + rc.bottom) / 2, s.hw / 2, s.hh / 2);
}

// The spot covers the measured label width centred on x, matching the centred text: width 60 at x
// = 100 spans 70 to 130. It reaches one text height up from y and carries the subset number.
void AddEntryHotSpot(BaseGrph& g, const CString& szText, int x, int y, int s)
{
    const TEXTMEASURE request = {g.m_nLegendTextHeight, g.m_nLegendTextWidth, g.m_bActiveLabelBold,
                                 g.m_bActiveLabelItalic, g.m_bActiveLabelUnderline,
                                 g.m_szActiveLabelFont, szText, 1};
    const int tw = g.GetTextWidth(request);
    const int nLeft = x - tw / 2;
    const HOTSPOT spot = {{nLeft, y - g.m_nLegendTextHeight, nLeft + tw, y}, OVSPOT_SUBSET, s, 0};
    g.m_aSubsetHotSpots.Add(spot);
}

} // namespace

void BaseGrph::DrawSubsetLegend()
{
    // Cleared ahead of the early returns, so a legend that is no longer shown leaves no old spots
    // behind.
    if (m_bSubsetHotSpots)
        m_aSubsetHotSpots.RemoveAll();
    if (m_nLegendFirstRowCount < 1)
        return;
    CDC* pDC = LegendLayerRecorder();
    if (!pDC)
        return;
    pDC->SetBkColor(m_dwCurrentDeskBackColor);
    pDC->SetBkMode(TRANSPARENT);
    // DrawLegendEntry relies on this alignment: its x is the middle of the label and its text row
    // the top.
    pDC->SetTextAlign(TA_CENTER | TA_TOP);
    // An annotation before any subset entry still gets the legend's ink.
    pDC->SetTextColor(m_dwCurrentDeskForeColor);
    m_nNextColorIndex = 0;
    CFont font;
    OvCreateChartFont(font, m_nLegendTextHeight, m_nLegendTextWidth, 0, m_nLabelWeight, m_bActiveLabelItalic,
                      m_bActiveLabelUnderline, m_szActiveLabelFont, PROOF_QUALITY);
    CDrawSelection selection(*pDC);
    selection.Select(font);
    LegendDrawer drawer(*this, *pDC);
    OvEnumerateLegendEntries(*this, drawer);
}

// The axis is checked because it indexes per-axis arrays. The entry must be a subset number, or an
// annotation index plus OV_LEGEND_ANNOTATION_ENTRY.
void BaseGrph::DrawLegendEntry(CDC* dc, int x, int y, int entry, int axis)
{
    if (!dc || axis < 0 || axis >= OV_MAXAXES)
        return;
    const bool bSubset = entry < OV_LEGEND_ANNOTATION_ENTRY;
    const CString szText = bSubset ? CString(m_aSubsetLabels.GetLabelText(entry))
                                   : m_aLegendAnnotationTexts.GetLabel(entry - OV_LEGEND_ANNOTATION_ENTRY);
    const EntryInk ink = InkOf(*this, entry, axis);
    const int h = m_nLegendTextHeight, w = m_nLegendTextWidth;
    // Dividing by the aspect corrects the marker's width against its height; a zero aspect gives
    // width 0 instead of a division by zero.
    const int hw = m_fAspect != 0.0f ? Trunc(static_cast<float>(h) / 2.0f / m_fAspect) : 0;
    // The centre line lies one and a half text heights above y: h = 20 and y = 200 give 170, the
    // middle of the box sample's rows 160 to 180.
    const Sample s = {*this, *dc, x, y, h, w, y - h - h / 2, hw, h / 2,
                      m_nActiveViewingStyle == OVVIEW_MONOSYMBOLS, bSubset, entry, axis};
    const int nCode = SampleCode(*this, entry, axis);
    if (nCode >= 1 && nCode <= kLastMarkerCode)
        DrawMarkerSample(s, nCode, ink);
    else if (nCode >= kFirstLineCode && nCode <= kLastLineCode)
        DrawLineSample(s, nCode, ink);
    else
        DrawBoxSample(s, ink);
    // The label starts a tenth of its height above y - h, and is drawn after the sample.
    dc->TextOut(x, y - h - h / 10, szText, szText.GetLength());
    // Annotations get no spot, since a spot names a subset.
    if (m_bSubsetHotSpots && bSubset)
        AddEntryHotSpot(*this, szText, x, y, entry);
}
