// The drawing state of what is drawn straight onto the window outside
// painting (the data cursor and the prompts): inverting raster operation,
// the desk colours as an opaque text background, the label face at two
// thirds of a menu bar's height. Everything is restored on destruction.
#pragma once
#include "engine/basegrph.h"

class COvPromptDC {
public:
    // hDC 0: the client area of the host window when one is set, else of the
    // chart window, released at the end.
    COvPromptDC(BaseGrph& g, HDC hDC);
    ~COvPromptDC();
    COvPromptDC(const COvPromptDC&) = delete;
    COvPromptDC& operator=(const COvPromptDC&) = delete;

    HDC Get() const { return m_hDC; }
    // The client size of the window drawn on.
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // A prompt, left- and top-aligned at the prompts' corner.
    void DrawPrompt(LPCSTR lpszText);

private:
    HWND m_hWnd = NULL;       // the window whose context is released
    HDC m_hDC = NULL;
    HFONT m_hFont = NULL;
    int m_nSaved = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
};
