// The rendering of the bitmap outputs: the export image played into a bitmap
// compatible with the chart window's device context (the screen's for a
// windowless chart), so that it has the display's colour format.
#pragma once
#include <windows.h>
#include <memory>
#include "classlib/gdi.h"

class RBaseEnt;

class CExportBitmap {
public:
    CExportBitmap() = default;
    ~CExportBitmap();
    CExportBitmap(const CExportBitmap&) = delete;
    CExportBitmap& operator=(const CExportBitmap&) = delete;

    // Renders the chart into a new bitmap of nWidth x nHeight pixels and
    // rebuilds its screen image; FALSE when no device context, memory context
    // or bitmap can be had (nothing is rendered then) or the rendering left
    // no export image to play.
    BOOL Render(RBaseEnt& chart, int nWidth, int nHeight);
    // Takes the bitmap out of the memory context.
    void Deselect();
    HBITMAP Bitmap() const { return m_bitmap; }
    // The bitmap, handed over (deselected first): the object no longer deletes it.
    HBITMAP Detach();

private:
    BOOL MakeBitmap(HWND hWnd, int nWidth, int nHeight);
    void Play(HMETAFILE hImage, int nWidth, int nHeight);

    // Declared so that the memory context goes first, then the bitmap, then
    // the window's context.
    std::unique_ptr<CClientDC> m_pWindowDC;
    CBitmap m_bitmap;
    CDC m_memDC;
    HGDIOBJ m_hOldBitmap{};
};
