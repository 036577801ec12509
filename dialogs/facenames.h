// The font-family enumeration step that offers faces to the Font page:
// TrueType faces that are not symbol fonts, sent one at a time as
// OVM_ADDFACENAME to the window whose handle the caller's value points at.
#pragma once
#include <windows.h>

#ifndef OVM_ADDFACENAME
#define OVM_ADDFACENAME 0xF7B
#endif

// wParam of the message: the face's pitch and family; lParam: its name.
// Always 1, so the enumeration goes on.
int CALLBACK OvSendFaceName(const LOGFONTA* pLogFont, const TEXTMETRICA* pMetrics, DWORD dwFontType,
                            LPARAM lParam);
