// What the axis drawers share: the recorder they draw into, the tick and
// zero-line pens by grid style, the text colours, the label fonts, the
// fields of each axis they draw, and the tick arithmetic of their walks.
#pragma once
#include "engine/basegrph.h"
#include "framework/chartfont.h"
#include "classlib/gdi.h"

// Ticks one walk visits at most: more than one per image unit never shows,
// and a step that does not advance cannot hold the drawer.
constexpr int kMaxAxisTicks = 10000;

// The export recorder while exporting, else the titles-and-axes layer with the
// grid in front, else the plot layer; null when that layer is not recorded.
CDC* OvAxisRecorder(BaseGrph& g);

// The tick pen and the pen of the tick at value 0, by m_nGridStyle, in the
// graph foreground colour.
class OvAxisPens {
public:
    explicit OvAxisPens(const BaseGrph& g);
    CPen& Grid() { return m_grid; }
    CPen& Zero() { return m_zero; }
    CPen& For(bool bZero) { return bZero ? m_zero : m_grid; }

private:
    CPen m_grid;
    CPen m_zero;
};

// Desk colours, then the axis's own text colour unless it is 1.
void OvSetAxisTextColors(const BaseGrph& g, CDC& dc, COLORREF crAxis);

// Precisions of the axis label fonts: the value axes' proof-quality font and
// the linear X axis's default one.
extern const OvFontPrecision kAxisProofFont;
extern const OvFontPrecision kAxisDefaultFont;
// The label font in effect at a size and escapement.
void OvCreateAxisLabelFont(const BaseGrph& g, CFont& font, int nHeight, int nWidth, int nEscapement,
                           const OvFontPrecision& precision);

// Length of an upward label: its width measured at a size with escapement
// 900 and weight 400 on the measuring context, in vertical image units.
int OvUpwardTextLength(const BaseGrph& g, int nHeight, int nWidth, LPCSTR lpszText);

// The smallest multiple of step strictly above low.
double OvFirstTickAbove(double low, double step);
// Whether a tick value (x 100) falls on the major step (x 100): the quotient
// lies within 0.05 of a whole number.
bool OvIsMajorTick(double dValue100, double dMajor100);
// A tick value as its label: negated, formatted, cut to nMaxChars.
CString OvTickLabel(double dValue, BOOL bNegated, LPCSTR lpszFormat, int nMaxChars);

// The fields of the bottom (top 0) or top (top 1) X axis.
struct OvXAxisFields {
    BOOL bShown;
    double dMin, dMax;
    double dMinor100, dMajor100;
    double dScale;
    int nTickHeight;
    const char* pszFormat;
    BOOL bNegated;
    int nTextMode;
    BOOL bMinorGrid;
    COLORREF crColor;
    int nExponent;
    BOOL bLogStyle;
};
OvXAxisFields OvXAxisOf(const BaseGrph& g, int top);

// The fields of the left (side 0) or right (side 1) Y axis of a visible
// position; bShown is clear for a position or axis number out of range.
struct OvYAxisFields {
    BOOL bShown;
    int nAxis;                  // axis number
    double dMin, dMax;
    double dMinor100, dMajor100;
    double dScale;
    const char* pszFormat;
    int nTickWidth;
    BOOL bNegated;
    int nTextMode;
    BOOL bMinorGrid;
    COLORREF crColor;
    int nExponent;
    BOOL bLogStyle;
    bool bMayGrid;              // full-width major grid lines are this side's
    bool bOnRightEdge;          // after m_bSwapYAxes
};
OvYAxisFields OvYAxisOf(const BaseGrph& g, int nPosition, int side);

// Text modes 0 and 2 show the labels.
inline bool OvShowsLabels(int nTextMode) { return nTextMode == 0 || nTextMode == 2; }
// Grid lines along X (vertical lines: settings 0 and 2) and along Y
// (horizontal lines: settings 0 and 1).
inline bool OvXGridLinesOn(const BaseGrph& g) { return g.m_nActiveGridLines == 0 || g.m_nActiveGridLines == 2; }
inline bool OvYGridLinesOn(const BaseGrph& g) { return g.m_nActiveGridLines == 0 || g.m_nActiveGridLines == 1; }
