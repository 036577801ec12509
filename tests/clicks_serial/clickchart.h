// Fixture of the click, zoom and popup-command tests: a chart of a kind shown
// in a parent that records its notifications, driven by window messages and
// read through its properties; the object itself where a value has no other
// way out.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <cmath>
#include <vector>
#include "engine/basegrph.h"
#include "interface/chartlookup.h"
#include "support/notifysink.h"
#include "ovgraphs.h"

class ClickChart {
public:
    static const UINT kId = 1215;
    static const int kWidth = 600;
    static const int kHeight = 400;

    explicit ClickChart(DWORD nKind) : m_sink(kWidth + 20, kHeight + 20)
    {
        ShowWindow(m_sink.Window(), SW_SHOWNOACTIVATE);
        const RECT rc = {0, 0, kWidth, kHeight};
        m_h = OVcreate(nKind, WS_VISIBLE, &rc, m_sink.Window(), kId);
        EXPECT_NE(m_h, (HWND)NULL);
        m_pGraph = dynamic_cast<BaseGrph*>(FindRegisteredChart(m_h));
        EXPECT_NE(m_pGraph, nullptr);
        Pump();
    }
    ~ClickChart()
    {
        if (::GetCapture() == m_h)
            ::ReleaseCapture();
        if (m_h)
            OVdestroy(m_h);
    }
    ClickChart(const ClickChart&) = delete;
    ClickChart& operator=(const ClickChart&) = delete;

    HWND Handle() const { return m_h; }
    BaseGrph& Graph() const { return *m_pGraph; }
    NotifySink& Sink() { return m_sink; }
    LONG Get(DWORD nId) const { return OVnget(m_h, nId); }
    void Set(DWORD nId, LONG nValue) const { OVnset(m_h, nId, nValue); }
    double GetDouble(DWORD nId) const
    {
        double d = 0;
        OVvget(m_h, nId, &d);
        return d;
    }
    void SetDouble(DWORD nId, double d) const { OVvset(m_h, nId, &d, 1); }

    // Subsets x points of Y values (and X values 1, 2, ... per point), a
    // manual Y range 0..100, no titles.
    void Data(int nSubsets, const std::vector<float>& values)
    {
        const int nPoints = (int)values.size() / nSubsets;
        Set(OVP_nSUBSETS, nSubsets);
        Set(OVP_nPOINTS, nPoints);
        OVvset(m_h, OVP_faYDATA, values.data(), (LONG)values.size());
        std::vector<float> x(values.size());
        for (size_t i = 0; i < x.size(); ++i)
            x[i] = (float)(i % nPoints + 1);
        OVvset(m_h, OVP_faXDATA, x.data(), (LONG)x.size());
        Set(OVP_nYRANGEMODE, 3);
        SetDouble(OVP_dMANUALMINY, 0.0);
        SetDouble(OVP_dMANUALMAXY, 100.0);
        OVszset(m_h, OVP_szMAINTITLE, "");
        OVszset(m_h, OVP_szSUBTITLE, "");
    }
    // Re-initialised and drawn, the hot spots recorded; no notification kept.
    void Build()
    {
        ASSERT_TRUE(OVreinitialize(m_h));
        ASSERT_TRUE(OVresetimage(m_h, 0, 0));
        Pump();
        m_sink.Clear();
    }

    // The client pixel of a data point on a visible axis position.
    POINT PixelOf(double dX, double dY, int nAxis = 0) const
    {
        int nAxisPos = nAxis, x = 0, y = 0;
        EXPECT_TRUE(OVconvpixeltograph(m_h, &nAxisPos, &x, &y, &dX, &dY, FALSE, FALSE, TRUE));
        return POINT{x, y};
    }
    // A client pixel whose image point lies at (or just past) the image point.
    static POINT PixelAtImage(int xi, int yi)
    {
        return POINT{(int)std::ceil(xi * (double)kWidth / 5000.0), (int)std::ceil(yi * (double)kHeight / 5000.0)};
    }
    static POINT CentreOf(const RECT& rc)
    {
        return PixelAtImage((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    void Mouse(UINT uMsg, POINT pt, UINT nFlags = 0) const
    {
        SendMessageA(m_h, uMsg, nFlags, MAKELPARAM(pt.x, pt.y));
    }
    // A press and release at the point, as a click reaches the chart.
    void Click(POINT pt) const
    {
        Mouse(WM_LBUTTONDOWN, pt, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, pt);
    }
    // Shift held on the press; the mouse moves to the end in steps.
    void Drag(POINT from, POINT to, bool bRelease = true) const
    {
        Mouse(WM_LBUTTONDOWN, from, MK_LBUTTON | MK_SHIFT);
        for (int i = 1; i <= 4; ++i) {
            const POINT pt = {from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4};
            Mouse(WM_MOUSEMOVE, pt, MK_LBUTTON | MK_SHIFT);
        }
        if (bRelease)
            Mouse(WM_LBUTTONUP, to);
    }
    void Command(UINT nID) const { SendMessageA(m_h, WM_COMMAND, nID, 0); }
    void Key(UINT nKey) const { SendMessageA(m_h, WM_KEYDOWN, nKey, 1); }

    HOTSPOT LastSpot() const
    {
        HOTSPOT spot = {};
        OVvget(m_h, OVP_stLASTHOTSPOT, &spot);
        return spot;
    }
    GRAPHCLICK LastClick() const
    {
        GRAPHCLICK click = {};
        OVvget(m_h, OVP_stLASTGRAPHCLICK, &click);
        return click;
    }
    // The notification codes the parent received, focus and applied settings aside.
    std::vector<WORD> Codes() const
    {
        std::vector<WORD> codes;
        for (const SinkMessage& m : m_sink.Commands(kId))
            if (m.wCode != OVN_GOTFOCUS && m.wCode != OVN_LOSTFOCUS && m.wCode != OVN_CUSTOMSAPPLIED &&
                m.wCode != OVN_MOUSEMOVED && m.wCode != OVN_CURSORMOVED)
                codes.push_back(m.wCode);
        return codes;
    }
    size_t Count(WORD wCode) const
    {
        size_t n = 0;
        for (const SinkMessage& m : m_sink.Commands(kId))
            n += m.wCode == wCode;
        return n;
    }
    // Whether some part of the window waits for a repaint; validated after.
    bool TakeRepaint() const
    {
        RECT rc = {};
        const bool bPending = GetUpdateRect(m_h, &rc, FALSE) != FALSE;
        ValidateRect(m_h, NULL);
        return bPending;
    }
    static void Pump()
    {
        MSG msg;
        for (int n = 0; n < 200 && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); ++n)
            DispatchMessageA(&msg);
    }

private:
    NotifySink m_sink;
    HWND m_h = NULL;
    BaseGrph* m_pGraph = nullptr;
};

// A spot of a list by its first index; a null rectangle when there is none.
inline RECT SpotOf(const CHotSpotArray& aSpots, int nType, int nIndex1)
{
    for (int i = 0; i < aSpots.GetSize(); ++i)
        if (aSpots.ElementAt(i).nType == nType && aSpots.ElementAt(i).nIndex1 == nIndex1)
            return aSpots.ElementAt(i).rect;
    return RECT{0, 0, 0, 0};
}
