// The frame of every kind's text export and its walk of rows and columns.
#include "charts/textexport.h"
#include "framework/diagnostics.h"
#include "framework/textexportreq.h"
#include "engine/numbertext.h"
#include "classlib/exceptions.h"
#include <cstring>

namespace {

// Walks the request's row and column index lists and appends the cells in reading order. It holds
// references only, so the chart, kind and request must outlive it.
class CTextWalk {
public:
    // Both index lists are dereferenced here, so the request must already hold them when the walk
    // is built.
    CTextWalk(RBaseEnt& chart, CTextExportKind& kind, const TEXTEXPORTREQ& request)
        : m_chart(chart), m_kind(kind), m_request(request), m_rows(*TextExportRows(request)),
          m_columns(*TextExportColumns(request)), m_bLabels(request.nWhat == 1),
          m_bTable(request.nStyle == 0), m_bRowsAreSubsets(request.bRowsAreSubsets != 0)
    {
    }

    void Run()
    {
        // WalkRow shifts the index by one only for a table with labels, so nHeaderRows has to be 1
        // there and 0 otherwise. With 5 rows and a header, i runs from 0 to 5 and the last pass
        // reads row 4.
        const int nRows = m_rows.GetSize() + m_request.nHeaderRows;
        for (int i = 0; i < nRows; ++i)
            WalkRow(i);
    }

private:
    LPCSTR SubsetLabel(int s) { return m_chart.m_aSubsetLabels.GetLabelText(s); }
    LPCSTR PointLabel(int p) { return m_chart.m_aPointLabels.GetLabelText(p); }
    // The label of a row (bRow) or a column index.
    LPCSTR LabelOf(int nIndex, bool bRow)
    {
        // Comparing the flags covers all four cases: with subsets as rows, a row gives true ==
        // true and a subset label; with points as rows, a column gives false == false and again a
        // subset label.
        return bRow == m_bRowsAreSubsets ? SubsetLabel(nIndex) : PointLabel(nIndex);
    }

    void WalkRow(int i)
    {
        const bool bHeaderTable = m_bTable && m_bLabels;
        int nRow = i;
        if (bHeaderTable) {
            if (i == 0) {
                // The blank corner cell keeps the column labels above their values, since later
                // rows start with a label of their own.
                m_chart.AppendTextCell(" ");
                for (int j = 0; j < m_columns.GetSize(); ++j)
                    m_chart.AppendTextCell(LabelOf((int)m_columns.GetAt(j), false));
                return;
            }
            nRow = i - 1;
        }
        const int nRowIndex = (int)m_rows.GetAt(nRow);
        if (bHeaderTable)
            m_chart.AppendTextCell(LabelOf(nRowIndex, true));
        for (int j = 0; j < m_columns.GetSize(); ++j) {
            const int nColumn = (int)m_columns.GetAt(j);
            // Swaps the indexes when points are the rows, because AppendValue takes the subset
            // first.
            AppendValue(m_bRowsAreSubsets ? nRowIndex : nColumn, m_bRowsAreSubsets ? nColumn : nRowIndex);
        }
    }

    void AppendValue(int s, int p)
    {
        // In the list style each value repeats its two labels, so a value of two parts fills four
        // cells.
        if (!m_bTable && m_bLabels) {
            m_chart.AppendTextCell(SubsetLabel(s));
            m_chart.AppendTextCell(PointLabel(p));
        }
        CString aParts[2];
        const int nParts = m_kind.ValueParts(s, p, m_request, aParts);
        if (!m_bTable) {
            for (int k = 0; k < nParts; ++k)
                m_chart.AppendTextCell(aParts[k]);
            return;
        }
        // A table has one cell per value, so the parts are joined: "1.5" and "2" become "1.5, 2".
        CString cell = aParts[0];
        for (int k = 1; k < nParts; ++k)
            cell += ", " + aParts[k];
        m_chart.AppendTextCell(cell);
    }

    RBaseEnt& m_chart;
    CTextExportKind& m_kind;
    const TEXTEXPORTREQ& m_request;
    const NCUIntArray& m_rows;
    const NCUIntArray& m_columns;
    const bool m_bLabels;
    const bool m_bTable;
    const bool m_bRowsAreSubsets;
};

// Steps 4 to 7 of the export: the table of cells; 1 when it is complete.
int BuildTable(RBaseEnt& chart, CTextExportKind& kind, TEXTEXPORTREQ& request)
{
    chart.BeginWaitCursor();
    request.nCellsPerValue = kind.aCellsPerValue[request.nDataType == 0 ? 0 : 1];
    int nResult = 0;
    if (chart.StartTextTable()) {
        try {
            CTextWalk(chart, kind, request).Run();
            // Running out of memory part way counts as an incomplete table, and the wait cursor is
            // still ended below.
            nResult = 1;
        } catch (const CMemoryException&) {
            nResult = 0;
        }
    }
    chart.EndWaitCursor();
    return nResult;
}

} // namespace

int RunTextExport(RBaseEnt& chart, CTextExportKind& kind, BOOL bToFile, LPCSTR lpszFileName)
{
    // Refused before the dialog opens, so the user is not asked for choices that could not be
    // written.
    if (bToFile && !lpszFileName) {
        DebugOutput(OVDBG_NULLFILENAME);
        return 0;
    }
    TEXTEXPORTREQ request;
    // Fields not filled in below reach the dialog as zero or null.
    std::memset(&request, 0, sizeof request);
    request.lpszDataType1 = kind.aDataTypes[0];
    request.lpszDataType2 = kind.aDataTypes[1];
    request.lpszDataType3 = kind.aDataTypes[2];
    request.dwDataTypeMask = kind.dwDataTypeMask;
    int nResult = chart.RunTextExportDialog(&request);
    if (nResult == 1)
        nResult = BuildTable(chart, kind, request);
    // Writes only after a complete table; frees on every path. Another end
    // code of the dialog stays the result.
    chart.WriteTextExport(bToFile, lpszFileName, &nResult, &request);
    return nResult;
}

CString TextExportNumber(const RBaseEnt& chart, double value, const TEXTEXPORTREQ& request,
                         LPCSTR lpszMaximum, int nMaxChars)
{
    CString text = OvFormatWholeNumber(value, request.nPrecision == 1 ? lpszMaximum
                                                                        : (LPCSTR)chart.m_szNumberFormat);
    // This cuts characters and does not round: with nMaxChars 5, "12.3789" becomes "12.37".
    if (nMaxChars >= 0 && text.GetLength() > nMaxChars)
        text = text.Left(nMaxChars);
    return text;
}
