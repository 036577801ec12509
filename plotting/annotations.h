// What the annotation drawers share: their text sizes and fonts, the graph
// text colour, the Y axis an annotation is placed by, positions along an axis,
// and pens and brushes replaced while selected.
#pragma once
#include "engine/basegrph.h"
#include "classlib/gdi.h"

class CDrawSelection;

// Text height and width of an annotation family at nTextSize percent.
struct OvAnnotationFontSize {
    int h;
    int w;
};
OvAnnotationFontSize OvAnnotationTextSize(const BaseGrph& g, int nTextSize);

// The annotations' font: label weight, italic and underline, draft quality.
void OvCreateAnnotationFont(const BaseGrph& g, CFont& font, const OvAnnotationFontSize& size,
                            int nEscapement);

// White on a black graph background or black in the monochrome styles, else
// the graph's foreground colour.
COLORREF OvGraphTextColor(const BaseGrph& g);
// The colour of annotation i: the contrast colour in the monochrome styles,
// else the list's element, the graph's foreground colour when the list is empty.
COLORREF OvAnnotationColor(const BaseGrph& g, const NCDWordArray& aColors, int i);

// Font selected, graph text colour, transparent, left and top, and a solid
// pen of width 1 in the graph's foreground colour.
void OvBeginAnnotationDrawing(const BaseGrph& g, CDC& dc, CDrawSelection& selection, CFont& font,
                              CPen& pen);

// One Y scale of a visible axis position.
struct OvAnnotationYAxis {
    double dMin;
    double dMax;
    double dScale;
    BOOL bLog;
};

// The visible position of an axis number, looked up again only when the
// number changes from one annotation to the next; -1 when it is not shown.
class OvVisiblePositionCache {
public:
    int Find(const BaseGrph& g, UINT nAxis);

private:
    bool m_bHave = false;
    UINT m_nAxis = 0;
    int m_nPosition = -1;
};

// The right-axis flag taken off a type code (once), and the Y scale of that
// side at position p. false when that side of the position has no subsets.
bool OvAnnotationSide(const BaseGrph& g, int p, UINT& nType, OvAnnotationYAxis& axis);

// (log10 v on a logarithmic axis, else v) - dMin.
double OvAxisOffset(double v, BOOL bLog, double dMin);
// Whether v lies in the range, limits included or not.
bool OvInsideRange(double v, BOOL bLog, double dMin, double dMax, bool bLimitsIncluded);
// A value along the X axis as the graph kind scrolls it: less the first shown point.
double OvScrolledX(const BaseGrph& g, double X);

// A pen or brush that is replaced while it is selected: the new one is made
// in the slot that is not selected, goes in, and only then can the old one go.
template <class T> class OvSwapSlot {
public:
    T& Next()
    {
        m_k ^= 1;
        m_a[m_k].DeleteObject();
        return m_a[m_k];
    }

private:
    T m_a[2];
    int m_k = 0;
};

// The pen of a line type 0-6 in the colour; any other type gives a solid pen
// of width 1. Selected through the selection.
void OvSelectLineTypePen(BaseGrph& g, CDrawSelection& selection, OvSwapSlot<CPen>& pens,
                         COLORREF crColor, int nLineType);

// A text's placement prefix: "|" and a letter before the shown text.
struct OvPlacedText {
    bool bPrefixed;   // the text begins with "|"
    char cPlace;      // the letter after the bar; 0 when there is none
    LPCSTR lpszShown; // the part shown
    int nLength;      // its length
};
OvPlacedText OvSplitPlacement(LPCSTR lpszText, int nLength);

// Appends a hot spot with first index i and second index 0.
void OvAddAnnotationHotSpot(BaseGrph& g, const RECT& rc, int nType, int i);
