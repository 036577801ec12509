/* A chart image played into a 24-bit bitmap and written as a BMP file. */
#include <stdio.h>
#include <windows.h>
#include "sample.h"

/* Each row of a 24-bit bitmap is padded to a multiple of four bytes, in memory and in the file
   alike. A width of 5 gives 15 + 3 = 18, masked down to 16; a width of 800 gives 2400, which is
   already a multiple. */
static DWORD RowBytes(int nWidth)
{
    return ((DWORD)nWidth * 3u + 3u) & ~3u;
}

static int WriteBitmapFile(const char *pszPath, const BITMAPINFOHEADER *pInfo, const void *pBits)
{
    BITMAPFILEHEADER file;
    const DWORD cbBits = RowBytes(pInfo->biWidth) * (DWORD)pInfo->biHeight;
    FILE *pFile = fopen(pszPath, "wb");
    int nOk;
    if (!pFile) {
        printf("%s could not be created\n", pszPath);
        return 1;
    }
    ZeroMemory(&file, sizeof file);
    file.bfType = 0x4D42; /* "BM" */
    file.bfOffBits = sizeof file + sizeof *pInfo;
    file.bfSize = file.bfOffBits + cbBits;
    /* The && chain stops at the first short write, so the headers and the bits are either complete
       and in order or the result is 0. */
    nOk = fwrite(&file, sizeof file, 1, pFile) == 1 && fwrite(pInfo, sizeof *pInfo, 1, pFile) == 1 &&
          fwrite(pBits, 1, cbBits, pFile) == cbBits;
    /* fclose stands first so that it runs even after a failed write; it also flushes buffered
       data, so its own failure counts. */
    nOk = fclose(pFile) == 0 && nOk;
    if (!nOk)
        printf("%s could not be written\n", pszPath);
    return nOk ? 0 : 1;
}

int WriteMetafileAsBitmap(HMETAFILE hImage, int nWidth, int nHeight, const char *pszPath)
{
    BITMAPINFOHEADER info;
    void *pBits = NULL;
    HDC hDC = CreateCompatibleDC(NULL);
    HBITMAP hBitmap, hOld;
    RECT rc = {0, 0, nWidth, nHeight};
    int nResult = 1;
    if (!hDC)
        return 1;
    ZeroMemory(&info, sizeof info);
    info.biSize = sizeof info;
    info.biWidth = nWidth;
    /* A positive height makes a bottom-up bitmap, and WriteBitmapFile multiplies by it to get the
       byte count. */
    info.biHeight = nHeight;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    hBitmap = CreateDIBSection(hDC, (BITMAPINFO *)&info, DIB_RGB_COLORS, &pBits, NULL, 0);
    if (hBitmap && pBits) {
        hOld = (HBITMAP)SelectObject(hDC, hBitmap);
        FillRect(hDC, &rc, (HBRUSH)GetStockObject(WHITE_BRUSH));
        /* The image sets its own window extent; the viewport is the bitmap. */
        SetMapMode(hDC, MM_ANISOTROPIC);
        SetViewportExtEx(hDC, nWidth, nHeight, NULL);
        PlayMetaFile(hDC, hImage);
        /* GDI may batch drawing calls, so they are flushed before the bits are read directly
           through pBits. */
        GdiFlush();
        nResult = WriteBitmapFile(pszPath, &info, pBits);
        /* A bitmap cannot be deleted while it is selected into a DC, so the old one goes back
           first. */
        SelectObject(hDC, hOld);
    } else {
        printf("no bitmap of %d x %d could be made\n", nWidth, nHeight);
    }
    if (hBitmap)
        DeleteObject(hBitmap);
    DeleteDC(hDC);
    return nResult;
}
