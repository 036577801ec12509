// Titles: the room the main title, subtitle and extra title lines take from
// the plot rectangle, and their drawing at the top and bottom of the image.
#include "framework/rbaseent.h"
#include "framework/chartfont.h"
#include "framework/drawselection.h"
#include "framework/truncproduct.h"
#include "classlib/gdi.h"
#include <climits>

namespace {

const float kTitleWidthShare = 0.98f;
const int kTitleBlanks = 2;
const char kPartSeparator = '|';

// The title font size from the base text size.
int TitleSize(int nTextSize, float fTitleScale, double dFactor)
{
    // Text size 11 with factor 1.5 and scale 1 gives 16.5, truncated to 16.
    return OvTruncProduct((double)(float)nTextSize * dFactor, fTitleScale);
}

// The face name is only pointed to, so a TitleFont must not outlive the chart member it was filled
// from.
struct TitleFont {
    LPCSTR lpszFace;
    int nWeight;
    BOOL bItalic;
    BOOL bUnderline;
};

void DrawTitleText(CDC& dc, const TitleFont& face, int nHeight, int nWidth, int x, int y, UINT nAlign,
              const CString& szText)
{
    // Declared before the selection, so that the selection is destroyed first, while the font
    // still exists.
    CFont font;
    OvCreateChartFont(font, nHeight, nWidth, 0, face.nWeight, face.bItalic, face.bUnderline,
                      face.lpszFace, PROOF_QUALITY);
    CDrawSelection selection(dc);
    selection.Select(font);
    dc.SetTextAlign(nAlign);
    dc.TextOut(x, y, szText, szText.GetLength());
}

// One extra title line: left part, centred part between the first two bars
// and right part after the second one. A line without a bar draws nothing; the
// left and centre parts are drawn even when empty, the right one only when not.
void DrawTitleLine(CDC& dc, const CString& szLine, int y, int nImageWidth, int nMargin)
{
    const int nFirst = szLine.Find(kPartSeparator);
    if (nFirst < 0)
        return;
    // For "A|B|C" the bars are at 1 and 3, which gives "A", "B" and "C". A third bar is not a
    // separator; it stays in the right part.
    const int nSecond = szLine.Find(kPartSeparator, nFirst + 1);
    const CString szLeft = szLine.Left(nFirst);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.TextOut(nMargin, y, szLeft, szLeft.GetLength());
    if (nSecond < 0)
        return;
    const CString szCentre = szLine.Mid(nFirst + 1, nSecond - nFirst - 1);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    dc.TextOut(nImageWidth / 2, y, szCentre, szCentre.GetLength());
    const CString szRight = szLine.Mid(nSecond + 1);
    if (!szRight.IsEmpty()) {
        dc.SetTextAlign(TA_RIGHT | TA_TOP);
        dc.TextOut(nImageWidth - nMargin, y, szRight, szRight.GetLength());
    }
}

// Positions the titles move are held to half the int range, so that a huge
// title scale neither wraps them round nor the margins a renderer adds next.
const long long kPositionLimit = INT_MAX / 2;

int MovedSaturated(long long y, long long nDelta)
{
    // The sum is formed in 64 bits, so it can be compared with the limits before it is narrowed to
    // int.
    const long long nMoved = y + nDelta;
    if (nMoved > kPositionLimit)
        return (int)kPositionLimit;
    if (nMoved < -kPositionLimit)
        return (int)-kPositionLimit;
    return (int)nMoved;
}

} // namespace

// Stores the title sizes that DrawTitles later reads, so it has to run first. It moves m_rcGrid
// from where it stands: a second call on the same rectangle takes the room again.
void RBaseEnt::ComputeTitleSpace()
{
    m_nMainTitleHeight = TitleSize(m_nTextHeight, m_fTitleScale, 1.5);
    m_nMainTitleWidth = TitleSize(m_nTextWidth, m_fTitleScale, 1.5);
    m_nSubTitleHeight = TitleSize(m_nTextHeight, m_fTitleScale, 1.0);
    m_nSubTitleWidth = TitleSize(m_nTextWidth, m_fTitleScale, 1.0);

    // Widened before the multiplication, so that many lines of a huge height do not overflow an
    // int.
    long long nTopRoom = (long long)m_aMultiSubTitles.GetSize() * m_nSubTitleHeight;
    if (!m_szMainTitle.IsEmpty())
        nTopRoom += m_nMainTitleHeight;
    // The extra quarter is not used by DrawTitles and stays as a gap above the plot. With heights
    // 15 and 10 and one extra line the room is 15 + 12 + 10 = 37, while the drawn slots end at 35.
    if (!m_szSubTitle.IsEmpty())
        nTopRoom += (long long)m_nSubTitleHeight + m_nSubTitleHeight / 4;
    m_rcGrid.top = MovedSaturated(m_rcGrid.top, nTopRoom);
    m_rcGrid.bottom = MovedSaturated(m_rcGrid.bottom,
                                     -(long long)m_aMultiBottomTitles.GetSize() * m_nSubTitleHeight);
}

void RBaseEnt::DrawTitles()
{
    CDC* pDC = TitleLayerRecorder();
    if (!pDC)
        return;
    CDC& dc = *pDC;
    dc.SetTextColor(m_dwCurrentDeskForeColor);
    dc.SetBkMode(TRANSPARENT);
    // An image 500 wide leaves 490 for a title.
    const int nMaxWidth = OvTruncProduct(m_nImageWidth, kTitleWidthShare);
    const int nCentre = m_nImageWidth / 2;
    const TitleFont mainFont = {m_szActiveMainTitleFont, m_nMainTitleWeight,
                                m_bActiveMainTitleItalic, m_bActiveMainTitleUnderline};
    const TitleFont subFont = {m_szActiveSubTitleFont, m_nSubTitleWeight,
                               m_bActiveSubTitleItalic, m_bActiveSubTitleUnderline};
    int nTop = 0;

    const BOOL bMainTitle = !m_szMainTitle.IsEmpty();
    // The fitting works on copies, because the member height remains the slot the title is centred
    // in. A title fitted from 15 down to 11 starts at y = 2, and the next one still starts below
    // 15.
    int nMainHeight = m_nMainTitleHeight;
    int nMainWidth = m_nMainTitleWidth;
    if (bMainTitle) {
        FitTextToWidth(nMainHeight, nMainWidth, nMaxWidth, m_szMainTitle, kTitleBlanks, 0);
        nTop = MovedSaturated(nTop, m_nMainTitleHeight);
        DrawTitleText(dc, mainFont, nMainHeight, nMainWidth, nCentre,
                 (m_nMainTitleHeight - nMainHeight) / 2, TA_CENTER | TA_TOP, m_szMainTitle);
    }

    if (!m_szSubTitle.IsEmpty()) {
        int nHeight = m_nSubTitleHeight;
        int nWidth = m_nSubTitleWidth;
        FitTextToWidth(nHeight, nWidth, nMaxWidth, m_szSubTitle, kTitleBlanks, 1);
        nTop = MovedSaturated(nTop, m_nSubTitleHeight);
        // A subtitle never stands taller than the fitted main title. Height and width are taken
        // over together to keep the proportions. Without a main title nMainHeight is an unfitted
        // size, hence the test of bMainTitle.
        if (bMainTitle && nHeight > nMainHeight) {
            nHeight = nMainHeight;
            nWidth = nMainWidth;
        }
        // Centred in its own slot, then moved below the main title's slot: slots 15 and 10 with a
        // fitted height of 8 give 1 + 15 = 16.
        const int y = MovedSaturated((m_nSubTitleHeight - nHeight) / 2,
                                     bMainTitle ? m_nMainTitleHeight : 0);
        DrawTitleText(dc, subFont, nHeight, nWidth, nCentre, y, TA_CENTER | TA_TOP, m_szSubTitle);
    }

    const int nTopLines = m_aMultiSubTitles.GetSize();
    const int nBottomLines = m_aMultiBottomTitles.GetSize();
    if (nTopLines == 0 && nBottomLines == 0)
        return;
    CFont lineFont;
    // The extra lines share one font of the unfitted subtitle size; they are not shrunk to
    // nMaxWidth, so long parts can run into each other.
    OvCreateChartFont(lineFont, m_nSubTitleHeight, m_nSubTitleWidth, 0, subFont.nWeight,
                      subFont.bItalic, subFont.bUnderline, subFont.lpszFace, PROOF_QUALITY);
    CDrawSelection selection(dc);
    selection.Select(lineFont);
    const int nMargin = MovedSaturated(0, 2LL * m_nSubTitleWidth);
    // nTop already lies below the slots of the titles present, or at 0 when there are none.
    for (int i = 0; i < nTopLines; ++i) {
        DrawTitleLine(dc, m_aMultiSubTitles.GetAt(i), nTop, m_nImageWidth, nMargin);
        nTop = MovedSaturated(nTop, m_nSubTitleHeight);
    }
    // The bottom lines stack upwards, so the first in the list is the lowest: with an image height
    // of 200 and a line height of 10 they start at 190, then 180.
    int nBottomTop = MovedSaturated(m_nImageHeight, -(long long)m_nSubTitleHeight);
    for (int i = 0; i < nBottomLines; ++i) {
        DrawTitleLine(dc, m_aMultiBottomTitles.GetAt(i), nBottomTop, m_nImageWidth, nMargin);
        nBottomTop = MovedSaturated(nBottomTop, -(long long)m_nSubTitleHeight);
    }
}
