// RBaseEnt::Reinitialize: the common re-initialisation steps every chart kind
// runs through its base: debug pane, help context, list sizes, label lists.
#include "framework/rbaseent.h"
#include "framework/diagnostics.h"

namespace {

const char kSubsetLabelPrefix[] = "Subset ";

// The list 0 .. n - 1, rebuilt when its size is not n.
void MakeIndexList(NCUIntArray& aList, int n)
{
    if (aList.GetSize() == n)
        return;
    aList.RemoveAll();
    aList.SetSize(n);
    for (int i = 0; i < n; ++i)
        aList.SetAt(i, (UINT)i);
}

// Drops labels beyond n and makes the list report n labels.
void FitLabelList(NCLabelArray& aLabels, int n)
{
    if (aLabels.GetSize() > n)
        aLabels.SetSize(n);
    aLabels.m_nLabelCount = n;
}

} // namespace

BOOL RBaseEnt::Reinitialize()
{
    if (m_hWnd && !g_hWndDebugPane)
        g_hWndDebugPane = FindDebugPane();

    // Not valid until the lists are sized: a failure on the way leaves a chart
    // that shows nothing and still needs re-initialising.
    m_bDataValid = FALSE;

    RegisterHelpContext();

    if (m_nPoints < 1)
        m_nPoints = 1;
    if (m_nSubsets < 1)
        m_nSubsets = 1;
    MakeIndexList(m_aAllSubsets, m_nSubsets);
    MakeIndexList(m_aAllPoints, m_nPoints);

    FitLabelList(m_aSubsetLabels, m_nSubsets);
    m_aSubsetLabels.m_szNumberPrefix = kSubsetLabelPrefix;
    FitLabelList(m_aPointLabels, m_nPoints);

    m_nWidestSubsetLabel = -1;
    m_nWidestPointLabel = -1;

    BuildCommonSubmenus();
    m_bReinitializePending = FALSE;
    m_bResetImagePending = TRUE;
    m_bDataValid = TRUE;
    return TRUE;
}
