// Where a chart goes on a printed page: the image rectangle of a whole page
// (2 per cent margins) or of a size in hundredths of a millimetre centred on
// the page, and the playing of an image into that rectangle.
#pragma once
#include <windows.h>

struct COvPageSize {
    float fWidth, fHeight;   // hundredths of a millimetre; unused for a whole page
    BOOL bWholePage;
};

// In device pixels; a sized image larger than the page runs over its edges.
RECT OvPageImageRect(const COvPageSize& size, int nDeviceWidth, int nDeviceHeight, int nDpiX, int nDpiY);
// Plays the image with the viewport on the rectangle (the context in MM_ANISOTROPIC).
void OvPlayOnPage(HDC hDC, HMETAFILE hImage, const RECT& rc);
