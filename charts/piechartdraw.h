// Shared by the pie's layout and drawing: value texts in the chart's number
// format, built in growable strings.
#pragma once
#include "classlib/string.h"

// value in lpszFormat (the chart's own "%.Nf"); any length.
CString OvPieFormat(LPCSTR lpszFormat, double value);
