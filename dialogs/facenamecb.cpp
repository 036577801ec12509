// FaceNameCB: the font-family enumeration callback of the font page. Each
// TrueType face that is no symbol font goes to the window whose handle the
// caller's value points to; the message is sent, so the face is taken before
// the enumeration goes on.
#include <windows.h>
#include <cstring>
#include "ovgraphs.h"

namespace {

const DWORD kTrueTypeBit = TRUETYPE_FONTTYPE;   // 4

} // namespace

extern "C" int CALLBACK FaceNameCB(const LOGFONTA* lpLogFont, const TEXTMETRICA*, DWORD dwFontType,
                                   LPARAM lParam)
{
    const HWND* phWnd = reinterpret_cast<const HWND*>(lParam);
    if (!lpLogFont || !phWnd || !(dwFontType & kTrueTypeBit) || lpLogFont->lfCharSet == SYMBOL_CHARSET)
        return 1;
    // The name as a LOGFONT holds it, terminated even when the caller's is not.
    char szFace[LF_FACESIZE];
    std::memcpy(szFace, lpLogFont->lfFaceName, LF_FACESIZE - 1);
    szFace[LF_FACESIZE - 1] = '\0';
    ::SendMessageA(*phWnd, OVM_ADDFACENAME, (WPARAM)lpLogFont->lfPitchAndFamily, (LPARAM)szFace);
    return 1;
}
