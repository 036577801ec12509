// White-box fixture for a graph's re-initialisation: the debug pane with the
// diagnostics switch on, and graphs of each kind, windowless or in a
// recording parent window.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <climits>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include "support/handedpane.h"
#include "support/notifysink.h"
#include "engine/basegrph.h"
#include "interface/chartlookup.h"
#include "interface/globals.h"
#include "ovgraphs.h"

const UINT kChartId = 77;

inline std::vector<UINT> ListOf(const NCUIntArray& a)
{
    std::vector<UINT> v;
    for (int i = 0; i < a.GetSize(); ++i)
        v.push_back(a.GetAt(i));
    return v;
}

inline std::vector<float> ListOf(const NCFloatArray& a)
{
    std::vector<float> v;
    for (int i = 0; i < a.GetSize(); ++i)
        v.push_back(a.GetAt(i));
    return v;
}

inline void SetList(NCUIntArray& a, std::initializer_list<UINT> values)
{
    a.RemoveAll();
    for (UINT v : values)
        a.Add(v);
}

inline void SetList(NCFloatArray& a, std::initializer_list<float> values)
{
    a.RemoveAll();
    for (float v : values)
        a.Add(v);
}

// The range and position of one of a window's standard scroll bars.
struct BarState {
    int nMin = 0, nMax = 0, nPos = 0;
    bool operator==(const BarState& o) const { return nMin == o.nMin && nMax == o.nMax && nPos == o.nPos; }
};

inline std::ostream& operator<<(std::ostream& os, const BarState& b)
{
    return os << b.nMin << ".." << b.nMax << " @" << b.nPos;
}

inline BarState ReadBar(HWND hWnd, int nBar)
{
    BarState b;
    GetScrollRange(hWnd, nBar, &b.nMin, &b.nMax);
    b.nPos = GetScrollPos(hWnd, nBar);
    return b;
}

// WM_COMMAND codes a window received, in order.
inline std::vector<WORD> CommandCodes(const NotifySink& sink)
{
    std::vector<WORD> codes;
    for (const SinkMessage& m : sink.Of(WM_COMMAND))
        codes.push_back(m.wCode);
    return codes;
}

class GraphReinitTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (HWND h : m_charts)
            OVdestroy(h);
    }

    // A graph of the kind: a child of m_parent with bWindow, else windowless.
    BaseGrph& NewGraph(DWORD nKind, bool bWindow = false)
    {
        static const RECT rc = {0, 0, 300, 200};
        HWND h = OVcreate(nKind, 0, &rc, bWindow ? m_parent.Window() : NULL, kChartId);
        BaseGrph* pGraph = dynamic_cast<BaseGrph*>(FindRegisteredChart(h));
        if (!pGraph)
            throw std::runtime_error("no graph of kind " + std::to_string(nKind));
        m_charts.push_back(h);
        m_hLast = h;
        return *pGraph;
    }

    // Sample data: subsets x points values v(s, p) = 10 s + p + 1.
    static void SetData(BaseGrph& g, int nSubsets, int nPoints)
    {
        g.m_nSubsets = nSubsets;
        g.m_nPoints = nPoints;
        g.m_aYData.SetSize(nSubsets * nPoints);
        for (int s = 0; s < nSubsets; ++s)
            for (int p = 0; p < nPoints; ++p)
                g.m_aYData.SetAt(s * nPoints + p, (float)(10 * s + p + 1));
    }

    std::string PaneText() const { return m_pane.Text(); }
    void ClearPane() { m_pane.Clear(); }

    HandedPane m_pane{DebugPane::InDebugWindow};
    // Outlive the charts, which TearDown destroys.
    NotifySink m_parent;
    NotifySink m_host;
    std::vector<HWND> m_charts;
    HWND m_hLast = NULL;
};
