// Dialog templates read from the module's resources: their caption and size,
// a copy restyled as a child dialog (a property page inside a sheet), and
// the dialog base units of a font.
#pragma once
#include <windows.h>
#include <vector>
#include "classlib/string.h"

struct OvDialogTemplateInfo {
    CString strCaption;
    int cx = 0;   // dialog units
    int cy = 0;
};

// FALSE when the module has no such template or it is malformed.
BOOL OvReadDialogTemplate(HINSTANCE hInst, UINT nIDTemplate, OvDialogTemplateInfo* pInfo);
// The template as a child dialog without caption or frame, that takes part
// in its parent's keyboard navigation; empty when it cannot be read.
std::vector<WORD> OvChildDialogTemplate(HINSTANCE hInst, UINT nIDTemplate);
// Horizontal and vertical dialog base units of a font, the way the dialog
// manager measures them (average width of the alphabet, character height).
SIZE OvDialogBaseUnits(HFONT hFont);
