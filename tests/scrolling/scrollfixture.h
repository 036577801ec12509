// White-box fixture of the scrolling and data cursor tests: a graph kind in a
// window of its own (not shown, so that scrolling takes no focus) inside a
// parent that records what the chart sends it, with known data.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include "engine/basegrph.h"
#include "interface/chartlookup.h"
#include "support/notifysink.h"
#include "ovgraphs.h"

inline bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::string RectText(const RECT& rc)
{
    return "(" + std::to_string(rc.left) + ", " + std::to_string(rc.top) + ", " + std::to_string(rc.right) +
           ", " + std::to_string(rc.bottom) + ")";
}

class ScrollFixture : public ::testing::Test {
protected:
    static const UINT kId = 1401;
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 500;

    void TearDown() override
    {
        if (m_hChart)
            OVdestroy(m_hChart);
    }

    // A windowed chart of the kind with v(s, p) = 10 s + p + 1 and X = p + 1;
    // fnSettings runs before the re-initialisation.
    template <class F> BaseGrph& Create(DWORD nKind, int nSubsets, int nPoints, F fnSettings)
    {
        const RECT rc = {0, 0, kWidth, kHeight};
        m_hChart = OVcreate(nKind, 0, &rc, m_sink.Window(), kId);
        BaseGrph* pGraph = dynamic_cast<BaseGrph*>(FindRegisteredChart(m_hChart));
        if (!pGraph)
            throw std::runtime_error("no chart of kind " + std::to_string(nKind));
        BaseGrph& g = *pGraph;
        OVnset(m_hChart, OVP_nSUBSETS, nSubsets);
        OVnset(m_hChart, OVP_nPOINTS, nPoints);
        g.m_aYData.SetSize(nSubsets * nPoints);
        g.m_aXData.SetSize(nSubsets * nPoints);
        for (int s = 0; s < nSubsets; ++s) {
            for (int p = 0; p < nPoints; ++p) {
                g.m_aYData.SetAt(s * nPoints + p, (float)(10 * s + p + 1));
                g.m_aXData.SetAt(s * nPoints + p, (float)(p + 1));
            }
        }
        g.m_bSubsetMajor = TRUE;
        g.m_nYRangeMode[0] = 3;
        g.m_dManualMinY[0] = 0.0;
        g.m_dManualMaxY[0] = 1000.0;
        g.m_bAutoDataScaling = FALSE;
        fnSettings(g);
        if (!OVreinitialize(m_hChart))
            throw std::runtime_error("re-initialisation refused the data");
        OVresetimage(m_hChart, 0, 0);
        m_sink.Watch(WM_VSCROLL);
        m_sink.Watch(WM_HSCROLL);
        m_sink.Watch(OVM_INVALIDATE, true);
        m_sink.Clear();
        return g;
    }
    BaseGrph& Create(DWORD nKind, int nSubsets, int nPoints)
    {
        return Create(nKind, nSubsets, nPoints, [](BaseGrph&) {});
    }

    void Scroll(UINT uMsg, UINT nCode, int nPos = 0)
    {
        SendMessageA(m_hChart, uMsg, MAKEWPARAM(nCode, nPos), 0);
    }

    // The host window that receives the repaint requests.
    void UseSinkAsHost() { OVnset(m_hChart, OVP_nHOSTWINDOW, (LONG)(LONG_PTR)m_sink.Window()); }

    std::vector<RECT> Repaints() const
    {
        std::vector<RECT> rects;
        for (const SinkMessage& m : m_sink.Of(OVM_INVALIDATE))
            rects.push_back(m.bHasRect ? m.rect : RECT{0, 0, 0, 0});
        return rects;
    }

    int CursorMoves() const
    {
        int n = 0;
        for (const SinkMessage& m : m_sink.Commands(kId))
            n += m.wCode == OVN_CURSORMOVED ? 1 : 0;
        return n;
    }

    NotifySink m_sink{kWidth + 50, kHeight + 50};
    HWND m_hChart = NULL;
};
