// Values as texts in a number format of the chart ("%." digit "f"), held in
// bounded fields: the table cells, bin labels and their samples use it.
#pragma once
#include "classlib/string.h"

// value formatted and cut to at most nMaxChars characters. Only the chart's
// own "%.Nf" and "%03.Nf" formats are used as formats; anything else counts
// as "%.0f".
CString OvFormatNumber(double value, LPCSTR lpszFormat, int nMaxChars);

// The whole text of value, however long: in the chart's "%.Nf" format, or in
// "%g" or "%f"; any other format counts as "%.0f".
CString OvFormatWholeNumber(double value, LPCSTR lpszFormat);
