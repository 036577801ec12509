// CTrimString: the text type of the chart objects' text members, a CString
// that can give a copy of itself without trailing blanks and control characters.
#pragma once
#include "classlib/string.h"

class CTrimString : public CString {
public:
    CTrimString() {}
    CTrimString(const CString& s) : CString(s) {}
    CTrimString(LPCSTR lpsz) : CString(lpsz) {}

    CTrimString& operator=(const CString& s) { CString::operator=(s); return *this; }
    CTrimString& operator=(LPCSTR lpsz) { CString::operator=(lpsz); return *this; }

    // A copy without trailing characters of codes 1 to 32. Codes 128-255 are text
    // (accented letters) and stay.
    CTrimString TrimmedRight() const;
};
