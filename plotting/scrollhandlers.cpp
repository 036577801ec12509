// The scroll handlers of the graph kinds: the subset bar pages through the
// subsets, the point bar through the points or, for a zoomed scientific
// graph, pans the zoom window over the computed X range. Each handled step is
// passed on to the host window or the parent; a step past either end, the
// end of a scroll and unknown codes are not.
#include "engine/basegrph.h"
#include "engine/constants.h"
#include "engine/reinitsteps.h"
#include <algorithm>
#include <cmath>

namespace {

const int kPanLast = (int)kPanScaleSteps;
// A line of the pan scale: 0.05 of the zoom window's share (single precision).
const float kPanLineShare = 0.05f;

enum class Action { kNone, kApply, kTrack };

struct Step {
    Action action;
    int nPos;
};

// Positions nFirst..nLast; a step that would leave them at an end stops.
struct Bar {
    int nFirst;
    int nLast;
    int nLine;
    int nPage;
};

Step NextStep(const Bar& bar, UINT nCode, int nPos, int nMessagePos)
{
    switch (nCode) {
    case SB_LINEUP:
        return nPos <= 1 ? Step{Action::kNone, 0} : Step{Action::kApply, std::max(nPos - bar.nLine, 1)};
    case SB_LINEDOWN:
        return nPos >= bar.nLast ? Step{Action::kNone, 0}
                                 : Step{Action::kApply, std::min(nPos + bar.nLine, bar.nLast)};
    case SB_PAGEUP:
        return nPos <= 1 ? Step{Action::kNone, 0} : Step{Action::kApply, std::max(nPos - bar.nPage, 1)};
    case SB_PAGEDOWN:
        return nPos >= bar.nLast ? Step{Action::kNone, 0}
                                 : Step{Action::kApply, std::min(nPos + bar.nPage, bar.nLast)};
    case SB_THUMBPOSITION:
        return Step{Action::kApply, std::min(std::max(nMessagePos, bar.nFirst), bar.nLast)};
    case SB_THUMBTRACK:
        return Step{Action::kTrack, nMessagePos};
    case SB_TOP:
        return Step{Action::kApply, 1};
    case SB_BOTTOM:
        return Step{Action::kApply, bar.nLast};
    default:
        return Step{Action::kNone, 0};
    }
}

bool InPanMode(const BaseGrph& g)
{
    return g.m_nDragMode == 0 && g.m_bZoomed && g.m_nObjectType == OV_KIND_SGRAPH && g.m_bScrollZoomedX;
}

// One axis's zoom window inside its computed range.
struct PanAxis {
    double& dZoomMin;
    double& dZoomMax;
    double dAutoMin;
    double dAutoMax;

    double Width() const { return dZoomMax - dZoomMin; }
    double Slack() const { return (dAutoMax - dAutoMin) - Width(); }
    bool Finite() const
    {
        return std::isfinite(dZoomMin) && std::isfinite(dZoomMax) && std::isfinite(dAutoMin) &&
               std::isfinite(dAutoMax) && std::isfinite(Slack());
    }
    // The window at position q; the top and the bottom put it exactly at an end.
    void MoveTo(int q, UINT nCode)
    {
        if (!Finite())
            return;
        const double z = Width();
        if (nCode == SB_TOP) {
            dZoomMin = dAutoMin;
            dZoomMax = dAutoMin + z;
        } else if (nCode == SB_BOTTOM) {
            dZoomMax = dAutoMax;
            dZoomMin = dAutoMax - z;
        } else {
            dZoomMin = dAutoMin + q / kPanScaleSteps * Slack();
            dZoomMax = dZoomMin + z;
        }
    }
};

int PanStep(double dShare, double dFactor)
{
    const double d = dShare * dFactor;
    if (!(d >= 1.0))
        return 1;
    return d >= kPanScaleSteps ? kPanLast : (int)std::trunc(d);
}

} // namespace

void BaseGrph::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_bHorzBarLayout && !m_bScrollForwarding) {
        m_bScrollForwarding = TRUE;
        OnHScroll(nSBCode, nPos, pScrollBar);
        m_bScrollForwarding = FALSE;
        return;
    }
    const int nBar = reinit::SubsetBar(*this);
    if (m_bApplyingScroll || !m_bSubsetScrolling)
        return;
    FocusForScroll();
    const int nCurrent = m_hWnd ? GetScrollPos(nBar) : m_nSubsetScrollPos;
    const Bar bar = {1, std::max(m_nSubsetScrollMax, 1), 1, m_nActiveScrollingSubsets};
    const Step step = NextStep(bar, nSBCode, nCurrent, (int)nPos);
    if (step.action == Action::kNone)
        return;
    if (m_hWnd)
        SetScrollPos(nBar, step.nPos, TRUE);
    if (step.action == Action::kApply)
        ApplySubsetScroll(step.nPos);
    const int nAfter = m_hWnd ? GetScrollPos(nBar) : m_nSubsetScrollPos;
    PassOnScroll(m_bHorzBarLayout ? WM_HSCROLL : WM_VSCROLL, nSBCode, nAfter);
}

void BaseGrph::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_bHorzBarLayout && !m_bScrollForwarding) {
        m_bScrollForwarding = TRUE;
        OnVScroll(nSBCode, nPos, pScrollBar);
        m_bScrollForwarding = FALSE;
        return;
    }
    const int nBar = reinit::PointBar(*this);
    if (m_bApplyingScroll || !m_bPointScrolling)
        return;

    const bool bPan = InPanMode(*this);
    PanAxis x = {m_dZoomMinX, m_dZoomMaxX, m_dAutoMinX, m_dAutoMaxX};
    PanAxis topX = {m_dZoomMinTopX, m_dZoomMaxTopX, m_dAutoMinTopX, m_dAutoMaxTopX};
    Bar bar = {1, m_nPoints - m_nActivePointsToView + 1, 1, m_nActivePointsToView};
    if (bPan) {
        // A window that spans the whole range has nowhere to go.
        const PanAxis& steps = m_bXAxisShown ? x : topX;
        if (!steps.Finite() || steps.Slack() == 0.0)
            return;
        const double dShare = steps.Width() / steps.Slack();
        bar = {0, kPanLast, PanStep(dShare, kPanScaleSteps * kPanLineShare), PanStep(dShare, kPanScaleSteps)};
    }
    bar.nLast = std::max(bar.nLast, 1);

    FocusForScroll();
    const int nCurrent = m_hWnd ? GetScrollPos(nBar) : m_nFirstPoint;
    const Step step = NextStep(bar, nSBCode, nCurrent, (int)nPos);
    if (step.action == Action::kNone)
        return;
    if (m_hWnd)
        SetScrollPos(nBar, step.nPos, TRUE);
    if (step.action == Action::kApply) {
        if (bPan) {
            x.MoveTo(step.nPos, nSBCode);
            topX.MoveTo(step.nPos, nSBCode);
        }
        ApplyPointScroll(step.nPos);
    }
    const int nAfter = m_hWnd ? GetScrollPos(nBar) : m_nFirstPoint;
    PassOnScroll(m_bHorzBarLayout ? WM_VSCROLL : WM_HSCROLL, nSBCode, nAfter);
}
