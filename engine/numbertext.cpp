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

// The formats a number may be written in; never a text from outside.
static LPCSTR SafeFormat(LPCSTR lpszFormat, bool bGeneralToo)
{
    if (IsFixedFormat(lpszFormat))
        return lpszFormat;
    if (bGeneralToo && lpszFormat && (std::strcmp(lpszFormat, "%g") == 0 || std::strcmp(lpszFormat, "%f") == 0))
        return lpszFormat;
    return "%.0f";
}

CString OvFormatNumber(double value, LPCSTR lpszFormat, int nMaxChars)
{
    char szText[64];
    std::snprintf(szText, sizeof szText, SafeFormat(lpszFormat, false), value);
    if (nMaxChars < 0)
        nMaxChars = 0;
    if (nMaxChars < (int)sizeof szText)
        szText[nMaxChars] = '\0';
    return CString(szText);
}

CString OvFormatWholeNumber(double value, LPCSTR lpszFormat)
{
    LPCSTR lpszSafe = SafeFormat(lpszFormat, true);
    char szText[64];
    const int nLength = std::snprintf(szText, sizeof szText, lpszSafe, value);
    if (nLength < 0)
        return CString();
    if (nLength < (int)sizeof szText)
        return CString(szText);
    CString text;
    std::snprintf(text.GetBuffer(nLength), (size_t)nLength + 1, lpszSafe, value);
    text.ReleaseBuffer(nLength);
    return text;
}
