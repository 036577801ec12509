// TEXTMEASURE, the request of a text measurement on the measuring context,
// and the measurement of a text in the font selected into a context.
#pragma once
#include <windows.h>

class CDC;

struct TEXTMEASURE {
    int nHeight;        // font height, image units; 0 measures 0
    int nWidth;         // average character width, image units; 0 measures 0
    BOOL bBold;         // weight 800, else 400
    BOOL bItalic;
    BOOL bUnderline;
    LPCSTR lpszFace;
    LPCSTR lpszText;
    int nBlanks;        // blanks appended to the text before it is measured
};
static_assert(sizeof(TEXTMEASURE) == 32, "eight 32-bit fields");

// Width of the text followed by nBlanks blanks (none when negative, at most
// 64), in the font selected into dc; a null text counts as empty.
int OvMeasureText(CDC& dc, LPCSTR lpszText, int nBlanks);
