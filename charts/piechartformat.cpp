// Value texts of the pie: as long as the format makes them.
#include "charts/piechartdraw.h"
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Only the chart's own "%.Nf" formats reach snprintf; anything else is "%.0f".
bool IsFixedFormat(LPCSTR lpszFormat)
{
    return lpszFormat && std::strlen(lpszFormat) == 4 && lpszFormat[0] == '%' &&
           lpszFormat[1] == '.' && lpszFormat[2] >= '0' && lpszFormat[2] <= '9' &&
           lpszFormat[3] == 'f';
}

} // namespace

CString OvPieFormat(LPCSTR lpszFormat, double value)
{
    const char* pszFormat = IsFixedFormat(lpszFormat) ? lpszFormat : "%.0f";
    const int nLength = std::snprintf(nullptr, 0, pszFormat, value);
    if (nLength <= 0)
        return CString();
    std::vector<char> text((size_t)nLength + 1);
    std::snprintf(text.data(), text.size(), pszFormat, value);
    return CString(text.data());
}
