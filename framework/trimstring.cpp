// Right-trimming of CTrimString.
#include "framework/trimstring.h"

CTrimString CTrimString::TrimmedRight() const
{
    // "ab" with two trailing blanks goes from 4 to 2; a text of blanks alone becomes empty.
    int n = GetLength();
    while (n > 0) {
        unsigned char ch = (unsigned char)GetAt(n - 1);
        if (ch < 1 || ch > 32)
            break;
        --n;
    }
    return CTrimString(Left(n));
}
