// Moving the data cursor by points, pages and subsets, passing over null
// values in the direction of the move. Nothing is drawn or reported here.
#include "engine/basegrph.h"
#include "engine/graphdata.h"
#include "framework/chartcommands.h"
#include <algorithm>

namespace {

const int kSearchLimit = 30000;
const int kSubsetJump = 5;
const int kCodesPerKind = 6;   // 0-5 move by points, 6-11 by subsets

// How a move code changes the positions, and which way a null value is passed over.
struct CursorStep {
    int nPointStep;    // added to the point (0: none)
    int nSubsetStep;   // added to the subset
    int nSearchPoint;  // direction of the null search along the points
    int nSearchSubset; // ... along the subsets
};

bool IsMoveCode(int nCode)
{
    return nCode >= OVMOVE_FIRSTPOINT && nCode <= OVMOVE_SUBSETBACK5;
}

int WrapSubset(int nPos, int nCount)
{
    if (nCount <= 0)
        return 0;
    if (nPos < 0)
        return nCount - 1;
    return nPos > nCount - 1 ? 0 : nPos;
}

int ClampPoint(int nPos, int nPoints)
{
    return std::max(std::min(nPos, nPoints - 1), 0);
}

} // namespace

BOOL BaseGrph::IsCursorOnNullPoint()
{
    m_nCursorSubset = (int)m_paSubsetsToGraph->GetAt(m_nCursorSubsetPos);
    m_nCursorPoint = m_nObjectType == OV_KIND_SGRAPH ? (int)m_paPointsToGraph->GetAt(m_nCursorPointPos)
                                                      : m_nCursorPointPos;
    const double y = OvReadY(*this, OvDataIndex(*this, m_nCursorSubset, m_nCursorPoint));
    return y == m_dNullDataValue;
}

void BaseGrph::MoveCursor(int nCode)
{
    if (nCode != OVMOVE_REVALIDATE && !IsMoveCode(nCode))
        return;
    const int nPage = (m_nObjectType == OV_KIND_GRAPH && m_nActivePointsToView != 0) ? m_nActivePointsToView
                                                                                      : m_nCursorPageStep;
    // The subsets run along the vertical axis in the horizontal-bar layout.
    if (m_bHorzBarLayout && IsMoveCode(nCode))
        nCode = nCode < kCodesPerKind ? nCode + kCodesPerKind : nCode - kCodesPerKind;

    const int nSubsets = m_paSubsetsToGraph->GetSize();
    const int nBeforePoint = ClampPoint(m_nCursorPointPos, m_nPoints);
    const int nBeforeSubset = WrapSubset(m_nCursorSubsetPos, nSubsets);

    // first/last point and subset set the position; the others step it
    const CursorStep kSteps[] = {
        {0, 0, 1, 0},   {0, 0, -1, 0},   {1, 0, 1, 0},  {nPage, 0, 1, 0},
        {-1, 0, -1, 0}, {-nPage, 0, -1, 0},
        {0, 0, 0, 1},   {0, 0, 0, -1},   {0, 1, 0, 1},  {0, kSubsetJump, 0, 1},
        {0, -1, 0, -1}, {0, -kSubsetJump, 0, -1},
    };
    CursorStep step = {0, 0, 0, 0};
    if (IsMoveCode(nCode))
        step = kSteps[nCode];
    switch (nCode) {
    case OVMOVE_FIRSTPOINT: m_nCursorPointPos = 0; break;
    case OVMOVE_LASTPOINT: m_nCursorPointPos = m_nPoints - 1; break;
    case OVMOVE_FIRSTSUBSET: m_nCursorSubsetPos = 0; break;
    case OVMOVE_LASTSUBSET: m_nCursorSubsetPos = nSubsets - 1; break;
    default:
        m_nCursorPointPos += step.nPointStep;
        m_nCursorSubsetPos += step.nSubsetStep;
        break;
    }
    m_nCursorPointPos = ClampPoint(m_nCursorPointPos, m_nPoints);
    m_nCursorSubsetPos = WrapSubset(m_nCursorSubsetPos, nSubsets);

    // Revalidation stays where the host put it, even on a null value.
    if (nCode == OVMOVE_REVALIDATE) {
        IsCursorOnNullPoint();
        return;
    }
    const int nPointEnd = m_nObjectType == OV_KIND_GRAPH ? m_nPoints : m_paPointsToGraph->GetSize();
    for (int n = 0; n < kSearchLimit && IsCursorOnNullPoint(); ++n) {
        m_nCursorPointPos += step.nSearchPoint;
        m_nCursorSubsetPos += step.nSearchSubset;
        // Only null values lie that way: the cursor stays where it was.
        if (m_nCursorPointPos >= nPointEnd || m_nCursorPointPos < 0 || m_nCursorSubsetPos < 0 ||
            m_nCursorSubsetPos >= nSubsets) {
            m_nCursorPointPos = nBeforePoint;
            m_nCursorSubsetPos = nBeforeSubset;
            break;
        }
    }
    IsCursorOnNullPoint();
}
