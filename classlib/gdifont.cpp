// CFont creation; face names are cut to what a LOGFONT holds.
#include "classlib/gdiobject.h"

namespace {

// A bounded copy: at most 31 characters, always terminated by the zeroed LOGFONT.
void CopyFace(char (&dst)[LF_FACESIZE], LPCSTR lpszFacename)
{
    // Stops at index 30 at the latest, so the last of the 32 bytes stays zero; a 40-character name
    // keeps its first 31. A null name leaves the face empty.
    for (int i = 0; lpszFacename && i < LF_FACESIZE - 1 && lpszFacename[i]; i++)
        dst[i] = lpszFacename[i];
}

} // namespace

// Returns FALSE when the system makes no font, and also when this wrapper already holds one:
// AttachNew then deletes the new font and keeps the old.
BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                       BYTE nPitchAndFamily, LPCSTR lpszFacename)
{
    LOGFONTA lf = {};
    lf.lfHeight = nHeight;
    lf.lfWidth = nWidth;
    lf.lfEscapement = nEscapement;
    lf.lfOrientation = nOrientation;
    lf.lfWeight = nWeight;
    lf.lfItalic = bItalic;
    lf.lfUnderline = bUnderline;
    lf.lfStrikeOut = cStrikeOut;
    lf.lfCharSet = nCharSet;
    lf.lfOutPrecision = nOutPrecision;
    lf.lfClipPrecision = nClipPrecision;
    lf.lfQuality = nQuality;
    lf.lfPitchAndFamily = nPitchAndFamily;
    CopyFace(lf.lfFaceName, lpszFacename);
    return AttachNew(::CreateFontIndirectA(&lf));
}

BOOL CFont::CreateFontIndirect(const LOGFONTA* pLogFont)
{
    if (!pLogFont)
        return FALSE;
    // Work on a copy, as the caller's structure is const and its face name may fill all 32 bytes
    // without a terminator.
    LOGFONTA lf = *pLogFont;
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return AttachNew(::CreateFontIndirectA(&lf));
}

int CFont::GetLogFont(LOGFONTA* pLogFont) const
{
    return GetObject(sizeof(LOGFONTA), pLogFont);
}
