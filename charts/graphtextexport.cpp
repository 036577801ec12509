// The graph kinds' text export: the graph's Y values (with the point number
// as a second data type), the scientific and the polar graph's X and Y pairs.
#include "charts/textexport.h"
#include "charts/graph.h"
#include "charts/sgraph.h"
#include "charts/pgraph.h"
#include "engine/graphdata.h"
#include "engine/numbertext.h"
#include <cmath>

namespace {

// The graph and the scientific graph cut their number texts; the polar graph does not.
const int kGraphNumberChars = 20;
const int kWholeNumber = -1;

class CGraphValues : public CTextExportKind {
public:
    explicit CGraphValues(Graph& g)
        : CTextExportKind("Y Axis Value", "Point Number, Y Axis Value", 0x3, 1, 2), m_g(g)
    {
    }

    int ValueParts(int s, int p, const TEXTEXPORTREQ& request, CString aParts[2]) override
    {
        int nParts = 0;
        if (request.nDataType == 1)
            aParts[nParts++] = OvFormatWholeNumber(p + 1.0, "%g");
        const bool bComparison = m_g.m_aComparisonSubsets[0].Contains((UINT)s) != 0;
        aParts[nParts] = TextExportNumber(m_g, StackedValue(s, p, bComparison), request, "%g", kGraphNumberChars);
        if (m_g.m_bPercentScale && !bComparison)
            aParts[nParts] += "%";
        return nParts + 1;
    }

private:
    // A percentage of its point's total under the percent-stacked methods.
    double StackedValue(int s, int p, bool bComparison) const
    {
        const double y = OvReadY(m_g, OvDataIndex(m_g, s, p));
        const int nMethod = m_g.m_nActivePlottingMethod[0];
        if ((nMethod != OVPLOT_AREASTACKEDPERCENT && nMethod != OVPLOT_BARSTACKEDPERCENT) ||
            y == m_g.m_dNullDataValue || bComparison)
            return y;
        const bool bTotalKnown = m_g.m_pdPointTotals && p >= 0 && p < m_g.m_nPointTotals;
        const double dTotal = bTotalKnown ? m_g.m_pdPointTotals[p] : 0.0;
        return dTotal != 0 ? y / dTotal * 100 : 0.0;
    }

    Graph& m_g;
};

// X and Y of a point, each scaled by its exponent for the polar graph.
class CPairValues : public CTextExportKind {
public:
    CPairValues(BaseGrph& g, LPCSTR lpszLabel, bool bScaled)
        : CTextExportKind(lpszLabel, NULL, 0, 2, 2), m_g(g), m_bScaled(bScaled)
    {
    }

    int ValueParts(int s, int p, const TEXTEXPORTREQ& request, CString aParts[2]) override
    {
        const long long i = OvDataIndex(m_g, s, p);
        double x = OvReadX(m_g, i);
        double y = OvReadY(m_g, i);
        if (m_bScaled) {
            if (x != m_g.m_dNullXValue)
                x *= std::pow(10.0, m_g.m_nActiveXExponent);
            if (y != m_g.m_dNullDataValue)
                y *= std::pow(10.0, m_g.m_nActiveYExponent[0]);
        }
        const int nChars = m_bScaled ? kWholeNumber : kGraphNumberChars;
        aParts[0] = TextExportNumber(m_g, x, request, "%g", nChars);
        aParts[1] = TextExportNumber(m_g, y, request, "%g", nChars);
        return 2;
    }

private:
    BaseGrph& m_g;
    bool m_bScaled;
};

} // namespace

int Graph::LaunchTextExport(BOOL bToFile, LPCSTR lpszFileName)
{
    CGraphValues values(*this);
    return RunTextExport(*this, values, bToFile, lpszFileName);
}

int SGraph::LaunchTextExport(BOOL bToFile, LPCSTR lpszFileName)
{
    CPairValues values(*this, "(X Axis Value, Y Axis Value)", false);
    return RunTextExport(*this, values, bToFile, lpszFileName);
}

int PGraph::LaunchTextExport(BOOL bToFile, LPCSTR lpszFileName)
{
    CPairValues values(*this, m_bSmithChart ? "(R Value, X Value)" : "(Degree, Radius)", true);
    return RunTextExport(*this, values, bToFile, lpszFileName);
}
