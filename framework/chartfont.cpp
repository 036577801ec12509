// Creation of the chart fonts.
#include "framework/chartfont.h"
#include "classlib/gdi.h"
#include "classlib/exceptions.h"

namespace {

const BYTE kChartPitchAndFamily = 16;   // roman family, default pitch

} // namespace

void OvCreateChartFont(CFont& font, int nHeight, int nWidth, int nEscapement, int nWeight,
                       BOOL bItalic, BOOL bUnderline, LPCSTR lpszFace, BYTE nQuality)
{
    // The three fields are all BYTE and are filled in declaration order (output, clipping,
    // quality), so a swapped pair would still compile.
    const OvFontPrecision precision = {OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, nQuality};
    OvCreateChartFont(font, nHeight, nWidth, nEscapement, nWeight, bItalic, bUnderline, lpszFace,
                      precision);
}

void OvCreateChartFont(CFont& font, int nHeight, int nWidth, int nEscapement, int nWeight,
                       BOOL bItalic, BOOL bUnderline, LPCSTR lpszFace,
                       const OvFontPrecision& precision)
{
    // Each BOOL becomes 1 or 0 before the cast, because a nonzero value such as 256 would turn
    // into 0 as a BYTE. nEscapement is passed twice so that the characters turn together with
    // their baseline.
    if (!font.CreateFont(nHeight, nWidth, nEscapement, nEscapement, nWeight,
                         (BYTE)(bItalic ? 1 : 0), (BYTE)(bUnderline ? 1 : 0), 0, ANSI_CHARSET,
                         precision.nOutPrecision, precision.nClipPrecision, precision.nQuality,
                         kChartPitchAndFamily, lpszFace ? lpszFace : ""))
        AfxThrowResourceException();
}
