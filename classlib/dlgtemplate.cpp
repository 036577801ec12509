/*
 * Reads dialog templates straight from resource bytes, without creating a window. Both readers
 * find the resource, insist on 26 bytes, and pick the field offsets for the classic or the
 * extended header before touching any field. One walks past the header to the caption; the other
 * copies the whole template and changes only the two style fields in the copy. The base units are
 * measured separately, from a font on the screen context.
 */
#include "classlib/dlgtemplate.h"
#include <cstring>

namespace {

const WORD kExtendedSignature = 0xFFFF;

struct RawTemplate {
    const BYTE* pBytes = nullptr;
    DWORD cb = 0;
};

// A failure at any step gives a null pointer and size 0. The bytes belong to the loaded module:
// they are read-only, need no freeing, and must not be used after the module is unloaded.
RawTemplate FindTemplate(HINSTANCE hInst, UINT nIDTemplate)
{
    RawTemplate raw;
    HRSRC hRes = ::FindResourceA(hInst, MAKEINTRESOURCEA(nIDTemplate), (LPCSTR)RT_DIALOG);
    HGLOBAL hData = hRes ? ::LoadResource(hInst, hRes) : NULL;
    raw.pBytes = hData ? static_cast<const BYTE*>(::LockResource(hData)) : nullptr;
    raw.cb = raw.pBytes ? ::SizeofResource(hInst, hRes) : 0;
    return raw;
}

// Reads 4 bytes without a test, so callers must check the size first.
bool IsExtended(const RawTemplate& raw)
{
    WORD aw[2];
    std::memcpy(aw, raw.pBytes, sizeof aw);
    return aw[0] == 1 && aw[1] == kExtendedSignature;
}

// Offsets of style, extended style, the size fields and the end of the header.
struct Layout {
    DWORD nStyle, nExStyle, nCx, nAfterHeader;
};

// The offsets are sums of the field sizes. Extended: 2 + 2 + 4 puts the extended style at 8 and
// the style at 12; after the 2-byte count at 16 and x, y at 18 and 20, cx is at 22 and the header
// ends at 26. Note that the two styles change places between the forms.
Layout LayoutOf(bool bExtended)
{
    // Classic: style, exstyle, cdit, x, y, cx, cy. Extended: version,
    // signature, help id, exstyle, style, cdit, x, y, cx, cy.
    return bExtended ? Layout{12, 8, 22, 26} : Layout{0, 4, 14, 18};
}

// Copied with memcpy because a field need not lie on an address suited to its type. The caller
// makes sure that the offset is within the data.
DWORD ReadDword(const RawTemplate& raw, DWORD off)
{
    DWORD dw;
    std::memcpy(&dw, raw.pBytes + off, sizeof dw);
    return dw;
}

short ReadShort(const RawTemplate& raw, DWORD off)
{
    short n;
    std::memcpy(&n, raw.pBytes + off, sizeof n);
    return n;
}

// Skips a name-or-ordinal field; false past the end.
bool SkipNameOrOrdinal(const RawTemplate& raw, DWORD& off)
{
    if (off + 2 > raw.cb)
        return false;
    WORD w = (WORD)ReadShort(raw, off);
    // 0xFFFF marks an ordinal: the marker and one more word, 4 bytes. Otherwise the field is text
    // up to a zero word, and an absent field is just that zero word, 2 bytes.
    if (w == 0xFFFF) {
        off += 4;
        return off <= raw.cb;
    }
    while (off + 2 <= raw.cb) {
        w = (WORD)ReadShort(raw, off);
        off += 2;
        if (!w)
            return true;
    }
    return false;
}

} // namespace

BOOL OvReadDialogTemplate(HINSTANCE hInst, UINT nIDTemplate, OvDialogTemplateInfo* pInfo)
{
    RawTemplate raw = FindTemplate(hInst, nIDTemplate);
    // 26 bytes is the longer of the two headers, so the fixed fields of either form can be read
    // after this test.
    if (!pInfo || !raw.pBytes || raw.cb < 26)
        return FALSE;
    const Layout lay = LayoutOf(IsExtended(raw));
    pInfo->cx = ReadShort(raw, lay.nCx);
    pInfo->cy = ReadShort(raw, lay.nCx + 2);
    DWORD off = lay.nAfterHeader;
    // The menu and the window class stand between the header and the caption and must be skipped
    // in that order.
    if (!SkipNameOrOrdinal(raw, off) || !SkipNameOrOrdinal(raw, off))
        return FALSE;
    pInfo->strCaption.Empty();
    while (off + 2 <= raw.cb) {
        WORD w = (WORD)ReadShort(raw, off);
        off += 2;
        // Only a terminated caption counts as success. If the data ends first the result is FALSE,
        // although the size and part of the caption have already been stored.
        if (!w)
            return TRUE;
        // The caption is narrowed to one byte per character; codes from 256 up become '?'.
        char ch = w < 256 ? (char)w : '?';
        pInfo->strCaption += CString(&ch, 1);
    }
    return FALSE;
}

std::vector<WORD> OvChildDialogTemplate(HINSTANCE hInst, UINT nIDTemplate)
{
    RawTemplate raw = FindTemplate(hInst, nIDTemplate);
    std::vector<WORD> words;
    if (!raw.pBytes || raw.cb < 26)
        return words;
    // Rounded up to whole words: 27 bytes need 14 words, and the spare last byte stays zero.
    words.resize((raw.cb + 1) / 2);
    std::memcpy(words.data(), raw.pBytes, raw.cb);
    const Layout lay = LayoutOf(IsExtended(raw));
    DWORD dwStyle = ReadDword(raw, lay.nStyle);
    // The popup and frame styles must go before WS_CHILD is added, as a window cannot be both
    // popup and child. WS_VISIBLE is cleared too, so the page stays hidden until it is shown.
    dwStyle &= ~(DWORD)(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE |
                        WS_DISABLED | DS_CENTER | DS_ABSALIGN);
    dwStyle |= WS_CHILD | DS_CONTROL | WS_CLIPSIBLINGS;
    const DWORD dwExStyle = ReadDword(raw, lay.nExStyle) | WS_EX_CONTROLPARENT;
    BYTE* pBytes = reinterpret_cast<BYTE*>(words.data());
    // Both fields are overwritten in place with the same size, so the controls that follow keep
    // their positions.
    std::memcpy(pBytes + lay.nStyle, &dwStyle, sizeof dwStyle);
    std::memcpy(pBytes + lay.nExStyle, &dwExStyle, sizeof dwExStyle);
    return words;
}

SIZE OvDialogBaseUnits(HFONT hFont)
{
    SIZE units = {4, 8};
    HDC hDC = ::GetDC(NULL);
    if (!hDC)
        return units;
    // With no font given, the context's default font is measured, and hOld stays null so nothing
    // is put back.
    HGDIOBJ hOld = hFont ? ::SelectObject(hDC, hFont) : NULL;
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE ext = {};
    TEXTMETRICA tm = {};
    if (::GetTextExtentPoint32A(hDC, kAlphabet, 52, &ext) && ::GetTextMetricsA(hDC, &tm)) {
        // Average width of the 52 letters, rounded to nearest: a width of 338 gives 338 / 26 = 13,
        // then (13 + 1) / 2 = 7 for the true 6.5.
        units.cx = (ext.cx / 26 + 1) / 2;
        units.cy = tm.tmHeight;
    }
    // The old font goes back before the context is released, so the caller's font is not left
    // selected and can be deleted later.
    if (hOld)
        ::SelectObject(hDC, hOld);
    ::ReleaseDC(NULL, hDC);
    if (units.cx <= 0)
        units.cx = 4;
    if (units.cy <= 0)
        units.cy = 8;
    return units;
}
