// The pending re-initialisation every kind's image rebuild starts with, and
// the frame of a chart image alone: panel, desk and titles, recorded the way a
// kind's renderer frames its drawing. The kinds that have no renderer of their
// own yet are drawn through it.
#include "framework/rbaseent.h"
#include "framework/diagnostics.h"
#include "framework/truncproduct.h"
#include "classlib/exceptions.h"
#include "ovgraphs.h"

namespace {

const float kMarginShare = 0.005f;

} // namespace

void RBaseEnt::ForcePendingReinitialize(DWORD nDiagnostic, BOOL bWithoutAutoRefresh)
{
    if (m_bReinitializePending && (m_bAutoRefresh || bWithoutAutoRefresh)) {
        DebugOutput(nDiagnostic);
        Reinitialize();
    }
    m_bResetImagePending = FALSE;
}

bool RBaseEnt::DropImageWithoutData()
{
    if (m_bDataValid)
        return false;
    m_bBitmapDirty = TRUE;
    DiscardImage();
    return true;
}

BOOL RBaseEnt::RenderFrameImage(int nAction, int nWidth, int nHeight)
{
    if (DropImageWithoutData())
        return FALSE;
    try {
        BeginImage(nAction, nWidth, nHeight);
        if (nAction == OVRI_TOTAL) {
            const int nMargin = OvTruncProduct(m_nImageWidth, kMarginShare);
            m_rcGrid = RECT{nMargin, nMargin, m_nImageWidth - nMargin, m_nImageHeight - nMargin};
            ComputeTextSizes(nWidth, nHeight);
            ComputeTitleSpace();
            m_rcGrid.left += nMargin;
            m_rcGrid.top += nMargin;
            m_rcGrid.right -= nMargin + m_nShadowOffsetX;
            m_rcGrid.bottom -= nMargin + m_nShadowOffsetY;
        }
        const RECT rc = m_rcGrid;
        m_nNextColorIndex = 0;
        DrawPanel(0, rc.left, rc.top, rc.right, rc.bottom);
        FillDesk(rc.left, rc.top, rc.right, rc.bottom);
        if (nAction == OVRI_TOTAL)
            DrawTitles();
        DrawPanel(4, rc.left, rc.top, rc.right, rc.bottom);
        EndImage(nAction);
        return TRUE;
    } catch (const CException&) {
        DiscardImage();
        return FALSE;
    }
}
