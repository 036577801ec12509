// PieChart's run-time class, construction, re-initialisation and the
// settings in effect.
#include "charts/piechart.h"
#include "framework/diagnostics.h"
#include "classlib/exceptions.h"
#include <algorithm>
#include <climits>

IMPLEMENT_SERIAL(PieChart, RBaseEnt, 1)

namespace {

// Subsets x points as the array must hold them; CMemoryException when the
// product cannot be addressed.
int SliceValueCount(int nSubsets, int nPoints)
{
    const size_t n = OvCheckedMul((size_t)std::max(nSubsets, 1), (size_t)std::max(nPoints, 1));
    if (n > (size_t)INT_MAX)
        AfxThrowMemoryException();
    return (int)n;
}

// Usable slice values: none negative and a total above 0 (a NaN total is not).
bool SliceValuesUsable(const NCFloatArray& aValues)
{
    float fTotal = 0.0f;
    for (int i = 0; i < aValues.GetSize(); ++i) {
        const float fValue = (float)aValues.GetAt(i);
        if (fValue < 0.0f)
            return false;
        fTotal += fValue;
    }
    return fTotal > 0.0f;
}

} // namespace

// The slices in effect start on all points, so nothing reads a null list
// before the first settings in effect point them anew.
PieChart::PieChart()
{
    m_nObjectType = OV_KIND_PIECHART;
    m_bSubsetScrolling = FALSE;
    m_nSubsetScrollPos = 1;
    m_paActiveSlices = &m_aAllPoints;
}

BOOL PieChart::Reinitialize()
{
    try {
        const int nCount = SliceValueCount(m_nSubsets, m_nPoints);
        if (m_aXData.GetSize() != nCount)
            m_aXData.SetSize(nCount);
        RBaseEnt::Reinitialize();
        // A double click finds a slice only through its label's hot spot.
        if (m_nExplodeMode != 0)
            m_bPointHotSpots = TRUE;
        m_bSubsetScrolling = m_nSubsets > 1;
        if (m_bSubsetScrolling)
            m_nSubsetScrollMax = m_nSubsets;
        m_bRevolvePrinting = m_bSubsetScrolling;
    } catch (const CException&) {
        m_bDataValid = FALSE;
        KeepPreviousPopupMenu();
        return FALSE;
    }

    if (!SliceValuesUsable(m_aXData)) {
        m_bDataValid = FALSE;
        DebugOutput(OVDBG_INVALIDDATA);
        KeepPreviousPopupMenu();
        return FALSE;
    }
    BuildPiePopupMenu();
    return ReinitializeCustoms();
}

void PieChart::SetScrollBars()
{
    if (!m_hWnd)
        return;
    if (m_bSubsetScrolling) {
        SetScrollRange(SB_VERT, 1, m_nSubsets, TRUE);
        SetScrollPos(SB_VERT, m_nSubsetScrollPos, TRUE);
    } else {
        SetScrollRange(SB_VERT, 0, 0, TRUE);
    }
    SetScrollRange(SB_HORZ, 0, 0, TRUE);
}

BOOL PieChart::ReinitializeCustoms()
{
    try {
        m_bReinitializing = TRUE;
        RBaseEnt::ReinitializeCustoms();
        if (m_bUseUserSettings) {
            m_nActiveGroupPercentages = m_nUserGroupPercentages;
            m_nActiveSliceLabelType = m_nUserSliceLabelType;
            m_nActiveSliceMode = m_nUserSliceMode;
        } else {
            m_nActiveGroupPercentages = m_nGroupPercentages;
            m_nActiveSliceLabelType = m_nSliceLabelType;
            m_nActiveSliceMode = OVSLICES_DEFAULT;
        }
        m_paActiveSlices = m_nActiveSliceMode == OVSLICES_CUSTOMCHART ? &m_aSlicesToChart : &m_aAllPoints;
        SetScrollBars();
        FindWidestValue();
        m_bReinitializing = FALSE;
    } catch (const CException&) {
        m_bReinitializing = FALSE;
        m_bDataValid = FALSE;
        return FALSE;
    }
    NotifyCustomsApplied();
    return TRUE;
}

int PieChart::ShownSubset() const
{
    return std::min(std::max(m_nSubsetScrollPos, 1), std::max(m_nSubsets, 1));
}

int PieChart::SliceIndex(int nSubset, int nPoint) const
{
    const long long nIndex = m_bSubsetMajor ? (long long)(nSubset - 1) * m_nPoints + nPoint
                                            : (long long)nPoint * m_nSubsets + (nSubset - 1);
    return (nIndex < 0 || nIndex > INT_MAX) ? -1 : (int)nIndex;
}
