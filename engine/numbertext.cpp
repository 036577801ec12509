// Values as texts in a number format of the chart, bounded.
#include "engine/numbertext.h"
#include <cstdio>
#include <cstring>

// "%.Nf", or "%03.Nf" (the zero-padded X labels).
static bool IsFixedFormat(LPCSTR lpszFormat)
{
    if (!lpszFormat || lpszFormat[0] != '%')
        return false;
    const char* p = lpszFormat + 1;
    if (p[0] == '0' && p[1] == '3')
        p += 2;
    return std::strlen(p) == 3 && p[0] == '.' && p[1] >= '0' && p[1] <= '9' && p[2] == 'f';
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
