// The chart kinds' text export: the frame every kind follows (dialog, walk
// of rows and columns, writer) and what each kind decides - its data types,
// the cells of a value and how its numbers read.
#pragma once
#include "framework/rbaseent.h"
#include "ovgraphs.h"

class CString;

class CTextExportKind {
public:
    CTextExportKind(LPCSTR lpszType1, LPCSTR lpszType2, DWORD dwMask, int nCellsFirst, int nCellsOther)
        : aDataTypes{lpszType1, lpszType2, NULL}, dwDataTypeMask(dwMask),
          aCellsPerValue{nCellsFirst, nCellsOther}
    {
    }
    virtual ~CTextExportKind() = default;
    // The value's parts for subset s and point p: one or two texts; their number.
    virtual int ValueParts(int s, int p, const TEXTEXPORTREQ& request, CString aParts[2]) = 0;

    LPCSTR aDataTypes[3];      // labels of the data-type radios; null hides one
    DWORD dwDataTypeMask;      // radios enabled
    int aCellsPerValue[2];     // by data type: the first, any other
};

// The whole export; the result LaunchTextExport returns.
int RunTextExport(RBaseEnt& chart, CTextExportKind& kind, BOOL bToFile, LPCSTR lpszFileName);

// A number as the request's precision writes it: the chart's number format,
// or lpszMaximum for "Maximum Precision"; cut to nMaxChars unless it is negative.
CString TextExportNumber(const RBaseEnt& chart, double value, const TEXTEXPORTREQ& request,
                         LPCSTR lpszMaximum, int nMaxChars);
