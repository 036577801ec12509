// Graph objects with chosen data for the scaling tests, divided among their
// axes as the re-initialisation divides them, and a private diagnostics pane.
#pragma once
#include <gtest/gtest.h>
#include "charts/graph.h"
#include "charts/pgraph.h"
#include "charts/sgraph.h"
#include "interface/globals.h"
#include "support/handedpane.h"
#include <memory>
#include <string>
#include <vector>

// A null value outside every test's data; tests of null values set their own.
const double kNoNull = -12345;

inline std::unique_ptr<BaseGrph> NewGraphKind(int nKind)
{
    std::unique_ptr<BaseGrph> p;
    if (nKind == OV_KIND_GRAPH)
        p.reset(new Graph);
    else if (nKind == OV_KIND_SGRAPH)
        p.reset(new SGraph);
    else
        p.reset(new PGraph);
    if (!p->SetDefaults())
        p.reset();
    else
        p->m_dNullDataValue = kNoNull;   // 0 is data in these tests
    return p;
}

// Float Y values, subset after subset.
inline void SetY(BaseGrph& g, int nSubsets, int nPoints, const std::vector<double>& values)
{
    g.m_nSubsets = nSubsets;
    g.m_nPoints = nPoints;
    g.m_bSubsetMajor = TRUE;
    g.m_aYData.RemoveAll();
    for (double v : values)
        g.m_aYData.Add((float)v);
}

inline void SetX(BaseGrph& g, const std::vector<double>& values)
{
    g.m_aXData.RemoveAll();
    for (double v : values)
        g.m_aXData.Add((float)v);
    g.m_bPointNumberX = FALSE;
}

// One axis holding every subset; its last nComparison + nRight subsets are
// comparison subsets, the last nRight of them right-axis subsets; the last
// nTopX subsets are top-X subsets. The lists of all subsets and points follow.
inline void DivideOneAxis(BaseGrph& g, int nComparison = 0, int nRight = 0, int nTopX = 0)
{
    const int S = g.m_nSubsets;
    g.m_aSubsetsPerAxis.RemoveAll();
    g.m_aSubsetsPerAxis.Add((UINT)S);
    g.m_aAxisSubsets[0].RemoveAll();
    g.m_aComparisonSubsets[0].RemoveAll();
    g.m_aRightAxisSubsets[0].RemoveAll();
    g.m_aTopXSubsets.RemoveAll();
    g.m_aAllSubsets.RemoveAll();
    g.m_aAllPoints.RemoveAll();
    for (int s = 0; s < S; ++s) {
        g.m_aAxisSubsets[0].Add((UINT)s);
        g.m_aAllSubsets.Add((UINT)s);
        if (s >= S - nComparison - nRight)
            g.m_aComparisonSubsets[0].Add((UINT)s);
        if (s >= S - nRight)
            g.m_aRightAxisSubsets[0].Add((UINT)s);
        if (s >= S - nTopX)
            g.m_aTopXSubsets.Add((UINT)s);
    }
    for (int p = 0; p < g.m_nPoints; ++p)
        g.m_aAllPoints.Add((UINT)p);
    g.m_nComparisonSubsetCount[0] = nComparison;
    g.m_nRightAxisSubsetCount[0] = nRight;
    g.m_nTopXSubsetCount = nTopX;
}

// The one drawn axis of a single-axis graph, as a renderer marks it.
inline void ShowFirstAxis(BaseGrph& g, bool bRight = false)
{
    g.m_aVisibleAxes.RemoveAll();
    g.m_aVisibleAxes.Add(0);
    g.m_bVisibleAxisHasLeft[0] = TRUE;
    g.m_bVisibleAxisHasRight[0] = bRight;
    g.m_bXAxisShown = TRUE;
}

// Diagnostics go to a pane that no other process can find by its title.
class ScalingTest : public ::testing::Test {
protected:
    std::string PaneText() const { return m_pane.Text(); }
    void ClearPane() { m_pane.Clear(); }

    HandedPane m_pane{DebugPane::InDebugWindow, "scaling test pane"};
};

const char kInvalidData[] = "OVGRAPHS.DLL Object data is invalid or missing.\n";
