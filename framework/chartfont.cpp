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
    if (!font.CreateFont(nHeight, nWidth, nEscapement, nEscapement, nWeight,
                         (BYTE)(bItalic ? 1 : 0), (BYTE)(bUnderline ? 1 : 0), 0, ANSI_CHARSET,
                         OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, nQuality,
                         kChartPitchAndFamily, lpszFace ? lpszFace : ""))
        AfxThrowResourceException();
}
