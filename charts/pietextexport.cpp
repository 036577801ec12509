// The pie chart's text export: slice values, or each slice's percentage of
// its subset's total over all points.
#include "charts/textexport.h"
#include "charts/piechart.h"
#include "classlib/collections.h"

namespace {

const int kWholeNumber = -1;

class CPieValues : public CTextExportKind {
public:
    explicit CPieValues(PieChart& pie) : CTextExportKind("Slice Values", "Slice Percentages", 0x3, 1, 1), m_pie(pie)
    {
    }

    int ValueParts(int s, int p, const TEXTEXPORTREQ& request, CString aParts[2]) override
    {
        const double v = Value(s, p);
        if (request.nDataType != 1) {
            aParts[0] = TextExportNumber(m_pie, v, request, "%f", kWholeNumber);
            return 1;
        }
        // A subset without a total has no shares: each slice reads as 0 percent.
        const double dTotal = SubsetTotal(s);
        const double dPercent = dTotal != 0 ? v / dTotal * 100 : 0.0;
        aParts[0] = TextExportNumber(m_pie, dPercent, request, "%f", kWholeNumber) + "%";
        return 1;
    }

private:
    double Value(int s, int p) const
    {
        const long long i = m_pie.m_bSubsetMajor ? (long long)s * m_pie.m_nPoints + p
                                                 : (long long)p * m_pie.m_nSubsets + s;
        return i >= 0 && i <= 0x7FFFFFFF ? (double)m_pie.m_aXData.GetAt((int)i) : 0.0;
    }

    // Summed once per subset, so that the export stays linear in its cells.
    double SubsetTotal(int s)
    {
        if (s != m_nTotalSubset) {
            m_dTotal = 0;
            for (int p = 0; p < m_pie.m_nPoints; ++p)
                m_dTotal += Value(s, p);
            m_nTotalSubset = s;
        }
        return m_dTotal;
    }

    PieChart& m_pie;
    int m_nTotalSubset = -1;
    double m_dTotal = 0;
};

} // namespace

int PieChart::LaunchTextExport(BOOL bToFile, LPCSTR lpszFileName)
{
    CPieValues values(*this);
    return RunTextExport(*this, values, bToFile, lpszFileName);
}
