// A windowless polar graph filled through the exports, and what its image
// shows: the circle of the grid, the data markers and the grid's texts.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "support/metafilereader.h"
#include "ovgraphs.h"

namespace polar {

const COLORREF kInk = RGB(1, 2, 3);         // graph foreground: grid and labels
const COLORREF kPaper = RGB(250, 250, 240); // graph background: the circle's fill
const COLORREF kData = RGB(200, 0, 0);      // the first subset
const COLORREF kData2 = RGB(0, 0, 200);     // the second subset

// One subset of four points at these angles (degrees) and radii, drawn as
// filled circles on a manual radius range 0..5.
const float kAngles[] = {30, 120, 210, 300};
const float kRadii[] = {1, 2, 3, 4};
const double kMaxRadius = 5.0;

// Fills a polar graph with the sample and its colours, methods and range.
inline void FillSample(HWND h)
{
    auto Set = [h](DWORD nId, LONG nValue) { EXPECT_TRUE(OVnset(h, nId, nValue)) << nId; };
    Set(OVP_nSUBSETS, 1);
    Set(OVP_nPOINTS, 4);
    EXPECT_TRUE(OVvset(h, OVP_faXDATA, kAngles, 4));
    EXPECT_TRUE(OVvset(h, OVP_faYDATA, kRadii, 4));
    const double dMin = 0, dMax = kMaxRadius;
    Set(OVP_nYRANGEMODE, 3);
    EXPECT_TRUE(OVvset(h, OVP_dMANUALMINY, &dMin, 1));
    EXPECT_TRUE(OVvset(h, OVP_dMANUALMAXY, &dMax, 1));
    const COLORREF aColors[] = {kData, kData2};
    EXPECT_TRUE(OVvset(h, OVP_dwaSUBSETCOLORS, aColors, 2));
    const int aTypes[] = {OVMARK_FILLEDCIRCLE, OVMARK_FILLEDCIRCLE};
    EXPECT_TRUE(OVvset(h, OVP_naSUBSETPOINTTYPES, aTypes, 2));
    Set(OVP_dwGRAPHFORECOLOR, kInk);
    Set(OVP_dwGRAPHBACKCOLOR, kPaper);
    Set(OVP_nPLOTTINGMETHOD, OVPLOT_POINTS);
}

class Chart {
public:
    Chart()
    {
        static const RECT rc = {0, 0, 300, 300};
        m_h = OVcreate(OVOT_PGRAPH, 0, &rc, NULL, 1);
        EXPECT_NE(m_h, (HWND)NULL);
        FillSample(m_h);
    }
    ~Chart()
    {
        if (m_h)
            OVdestroy(m_h);
    }
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;

    HWND Handle() const { return m_h; }
    void Set(DWORD nId, LONG nValue) const { EXPECT_TRUE(OVnset(m_h, nId, nValue)) << nId; }
    void SetCircles(const std::vector<float>& values) const
    {
        EXPECT_TRUE(OVvset(m_h, OVP_faZDATA, values.data(), (int)values.size()));
    }
    // Re-initialised and drawn at a size; the records of the screen image.
    MetafileReader Draw(int cx = 400, int cy = 400) const
    {
        EXPECT_TRUE(OVreinitialize(m_h));
        EXPECT_TRUE(OVresetimage(m_h, cx, cy));
        MetafileReader r;
        EXPECT_TRUE(r.LoadHandle(OVgetmeta(m_h))) << r.Error();
        return r;
    }

private:
    HWND m_h = NULL;
};

// The grid's outer circle: the ellipse filled with the graph background.
struct Circle {
    bool bFound = false;
    size_t nIndex = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    double cx = 0, cy = 0, rx = 0, ry = 0;
};

inline Circle OuterCircle(const MetafileReader& r)
{
    Circle c;
    for (const MetaRecord* p : r.OfKind(MetaKind::Ellipse)) {
        if (p->state.brush.crColor != kPaper)
            continue;
        c.bFound = true;
        c.nIndex = p->nIndex;
        c.left = p->points[0].x;
        c.top = p->points[0].y;
        c.right = p->points[1].x;
        c.bottom = p->points[1].y;
        // The centre as the grid truncates it.
        c.cx = (int)((float)(c.left + c.right) / 2.0f);
        c.cy = (int)((float)(c.top + c.bottom) / 2.0f);
        c.rx = (c.right - c.left) / 2.0;
        c.ry = (c.bottom - c.top) / 2.0;
        return c;
    }
    return c;
}

// The grid rectangle: the graph panel, filled with the graph background.
inline RECT GridPanel(const MetafileReader& r)
{
    for (const MetaRecord* p : r.OfKind(MetaKind::Polygon)) {
        if (p->state.brush.crColor != kPaper || p->points.size() < 4)
            continue;
        RECT rc = {p->points[0].x, p->points[0].y, p->points[0].x, p->points[0].y};
        for (const MetaPoint& q : p->points) {
            rc.left = std::min<LONG>(rc.left, q.x);
            rc.top = std::min<LONG>(rc.top, q.y);
            rc.right = std::max<LONG>(rc.right, q.x);
            rc.bottom = std::max<LONG>(rc.bottom, q.y);
        }
        return rc;
    }
    return RECT{};
}

// Records drawn with a pen or brush of the colour.
inline std::vector<const MetaRecord*> InColor(const MetafileReader& r, MetaKind kind, COLORREF cr)
{
    std::vector<const MetaRecord*> v;
    for (const MetaRecord* p : r.OfKind(kind))
        if (kind == MetaKind::Ellipse ? p->state.brush.crColor == cr : p->state.pen.crColor == cr)
            v.push_back(p);
    return v;
}

// Every text record, ExtTextOut and TextOut alike.
inline std::vector<const MetaRecord*> TextRecords(const MetafileReader& r)
{
    std::vector<const MetaRecord*> v;
    for (const MetaRecord& rec : r.Records())
        if (rec.kind == MetaKind::ExtTextOut || rec.kind == MetaKind::TextOut)
            v.push_back(&rec);
    return v;
}

inline const MetaRecord* Text(const MetafileReader& r, const std::string& s)
{
    for (const MetaRecord* p : TextRecords(r))
        if (p->text == s)
            return p;
    return nullptr;
}

// What a drawing record shows, for comparing two images.
inline std::vector<std::string> Shapes(const MetafileReader& r)
{
    std::vector<std::string> v;
    for (const MetaRecord& rec : r.Records()) {
        std::string s = MetaFunctionName(rec.wFunction);
        for (const MetaPoint& p : rec.points)
            s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        s += " " + rec.text;
        v.push_back(s);
    }
    return v;
}

} // namespace polar
