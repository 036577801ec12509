// Reads and writes of a graph's data values by subset and point, in the layout
// and precision the chart holds them. Positions outside the arrays read as 0 and
// are not written; indexes are 64-bit so that no subset x point product wraps.
#pragma once
#include "engine/basegrph.h"
#include <climits>

// Flat index of (subset, point): subset after subset, or point after point.
inline long long OvDataIndex(const BaseGrph& g, long long s, long long p)
{
    return g.m_bSubsetMajor ? s * g.m_nPoints + p : p * g.m_nSubsets + s;
}

inline bool OvIndexFits(long long i)
{
    return i >= 0 && i <= INT_MAX;
}

inline double OvReadY(const BaseGrph& g, long long i)
{
    if (!OvIndexFits(i))
        return 0.0;
    return g.m_bDoubleYData ? g.m_aYDataD.GetAt((int)i) : (double)g.m_aYData.GetAt((int)i);
}

inline double OvReadX(const BaseGrph& g, long long i)
{
    if (!OvIndexFits(i))
        return 0.0;
    return g.m_bDoubleXData ? g.m_aXDataD.GetAt((int)i) : (double)g.m_aXData.GetAt((int)i);
}

// A float array keeps the value rounded to single precision.
inline void OvWriteY(BaseGrph& g, long long i, double v)
{
    if (!OvIndexFits(i))
        return;
    if (g.m_bDoubleYData)
        g.m_aYDataD.SetAt((int)i, v);
    else
        g.m_aYData.SetAt((int)i, (float)v);
}

inline void OvWriteX(BaseGrph& g, long long i, double v)
{
    if (!OvIndexFits(i))
        return;
    if (g.m_bDoubleXData)
        g.m_aXDataD.SetAt((int)i, v);
    else
        g.m_aXData.SetAt((int)i, (float)v);
}

// The total of point p that percentages are taken of; 0 when the totals do
// not hold one for every point (the point count changed since they were made).
inline double OvPointTotal(const BaseGrph& g, long long p)
{
    if (!g.m_pdPointTotals || g.m_nPointTotals != g.m_nPoints || p < 0 || p >= g.m_nPointTotals)
        return 0.0;
    return g.m_pdPointTotals[p];
}
