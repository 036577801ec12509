/*
 * Filters a font enumeration down to TrueType faces without symbol fonts and sends each name to a
 * window, which must copy it before the call returns.
 */
#include "dialogs/facenames.h"

int CALLBACK OvSendFaceName(const LOGFONTA* pLogFont, const TEXTMETRICA*, DWORD dwFontType, LPARAM lParam)
{
    const HWND* phWnd = reinterpret_cast<const HWND*>(lParam);
    if (!pLogFont || !phWnd || !(dwFontType & TRUETYPE_FONTTYPE) || pLogFont->lfCharSet == SYMBOL_CHARSET)
        return 1;
    char szFace[LF_FACESIZE];
    lstrcpynA(szFace, pLogFont->lfFaceName, LF_FACESIZE);   // the system's name may lack its end
    ::SendMessageA(*phWnd, OVM_ADDFACENAME, (WPARAM)pLogFont->lfPitchAndFamily, (LPARAM)szFace);
    return 1;
}
