// Values as texts in a number format of the chart, bounded.
#include "engine/numbertext.h"
#include <cstdio>
#include <cstring>

static bool IsFixedFormat(LPCSTR lpszFormat)
{
    return lpszFormat && std::strlen(lpszFormat) == 4 && lpszFormat[0] == '%' &&
           lpszFormat[1] == '.' && lpszFormat[2] >= '0' && lpszFormat[2] <= '9' &&
           lpszFormat[3] == 'f';
}

CString OvFormatNumber(double value, LPCSTR lpszFormat, int nMaxChars)
{
    char szText[64];
    std::snprintf(szText, sizeof szText, IsFixedFormat(lpszFormat) ? lpszFormat : "%.0f", value);
    if (nMaxChars < 0)
        nMaxChars = 0;
    if (nMaxChars < (int)sizeof szText)
        szText[nMaxChars] = '\0';
    return CString(szText);
}
