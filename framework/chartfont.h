// Chart fonts: every font of a chart is made with an explicit height and
// average character width in image units, so that characters keep their
// proportions whatever the output's aspect ratio.
#pragma once
#include <windows.h>

class CFont;

inline int OvFontWeight(BOOL bBold) { return bBold ? 800 : 400; }

// Weight as given, ANSI character set, character output and clipping
// precision, pitch and family 16; escapement and orientation both nEscapement.
// The face is cut to what a LOGFONT holds. Throws CResourceException when
// the font cannot be made.
void OvCreateChartFont(CFont& font, int nHeight, int nWidth, int nEscapement, int nWeight,
                       BOOL bItalic, BOOL bUnderline, LPCSTR lpszFace,
                       BYTE nQuality = DEFAULT_QUALITY);

// Output and clipping precision and quality of a font that does not take the
// chart's usual ones.
struct OvFontPrecision {
    BYTE nOutPrecision;
    BYTE nClipPrecision;
    BYTE nQuality;
};
// As OvCreateChartFont, with the precisions given.
void OvCreateChartFont(CFont& font, int nHeight, int nWidth, int nEscapement, int nWeight,
                       BOOL bItalic, BOOL bUnderline, LPCSTR lpszFace,
                       const OvFontPrecision& precision);
